// Showing, saving and resetting what the playbook body edits, and its undo steps.
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "ui_BX_UI_ViewWidget_PlaybookBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_DelegatePlaybook.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_String.h"

#include <QHeaderView>
#include <QSet>

namespace {
// Teams, leagues, seasons and clubs are shown as a table of set plays rather than as a single
// form.
bool isListKind(const BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    switch (entity->entityType) {
    case eEntityTeam:
    case eEntityLiga:
    case eEntitySaison:
    case eEntityVerein: return true;
    default: return false;
    }
}

bool isSetPlay(const BX_DB_Entity *entity)
{
    return entity && entity->entityType == eEntityALH;
}
}

// --- showing ------------------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::initWidget(bool keep)
{
    // With keep false the selection is read again. Only a different entity or parent rebuilds the
    // forms, and it does so with signals disconnected, so filling the widgets marks nothing dirty
    // and records no undo step.
    if (!keep) {
        if (pViewModel)
            pViewModel->updatePlaybook();
        BX_DB_Entity *selected = BX_DB_Current::selectionOfCurrentView(dataBase);
        BX_DB_Entity *selectedParent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
        // The early return skips the table refresh below, because initForms already refills the
        // table for list kinds.
        if (!(pCurrentEntity && pCurrentEntity == selected && selectedParent == pParentEntity)) {
            pCurrentEntity = selected;
            pParentEntity = selectedParent;
            disconnectSignals();
            initComboBox();
            initForms();
            initImportButtonCodes();
            // a run of typing never reaches into another set play
            textStep = false;
            resetUndoSteps();
            on_updateButtons();
            announceSizeLimits();
            connectSignals();
            return;
        }
    }
    // Reached when keep is set or the selection is unchanged: only the table and the buttons are
    // refreshed.
    initTableView();
    on_updateButtons();
    announceSizeLimits();
}

// Rebuilds the combo box and the forms but keeps the undo steps and leaves the signals as they
// are.
void BX_UI_ViewWidget_PlaybookBody::refreshWidget()
{
    initComboBox();
    initForms();
    on_updateButtons();
}

void BX_UI_ViewWidget_PlaybookBody::initForms()
{
    if (isListKind(pCurrentEntity)) {
        ui->widgetEntity->hide();
        pTableView->show();
        initTableView();
    } else if (isSetPlay(pCurrentEntity)) {
        // a name an older file stored longer is shown, and kept, whole
        const QString name = pCurrentEntity->name();
        // The limit is never below the current name's length, so a longer stored name is not cut
        // off by the line edit.
        ui->lineEditName->setMaxLength(
            qMax(BX_Util_String::declaredLength(eEntityALH, BX_Util_Global::columnName()), int(name.size())));
        ui->lineEditName->setText(name);
        ui->widgetEntity->show();
        pTableView->hide();
        initFrameView();
    } else {
        ui->widgetEntity->hide();
        pTableView->hide();
    }
}

void BX_UI_ViewWidget_PlaybookBody::initComboBox()
{
    // selectId stays 0 when the entity is no set play or has no situation.
    int selectId = 0;
    if (isSetPlay(pCurrentEntity)) {
        BX_DB_Entity *situation = pCurrentEntity->getSituation();
        selectId = situation ? situation->id : 0;
    }
    dataBase->fillComboBoxSorted(ui->comboBoxSituation, eEntitySituation, tr("<<NoEntity>>"), selectId);
}

// Used by undo and redo. A refused code leaves the tree empty and shows a warning, but
// unreadableCode is not changed here.
void BX_UI_ViewWidget_PlaybookBody::showCode(const QString &code)
{
    frameRoot->clear();
    if (!frameRoot->initCode(code))
        BX_Util_MessageBox::warning(BX_UI_ViewWidget_PlaybookBodyFrame::unreadableText());
}

void BX_UI_ViewWidget_PlaybookBody::initFrameView()
{
    // While stepReady is false, signals raised by the frames during loading add no undo step. It
    // is set back only while undo is enabled, since situationsEdited switches both off itself.
    stepReady = false;
    BX_DB_Entity *shown = BX_DB_Current::selectionOfCurrentView(dataBase);
    const QString code = shown ? QString(shown->code()) : QString();
    frameRoot->clear();
    // Remembered for isFormDirty: after a refusal the tree is empty, and the empty tree's code
    // becomes the baseline of step 0.
    unreadableCode = !frameRoot->initCode(code);
    if (unreadableCode)
        BX_Util_MessageBox::warning(BX_UI_ViewWidget_PlaybookBodyFrame::unreadableText());
    if (undoEnabled)
        stepReady = true;
}

void BX_UI_ViewWidget_PlaybookBody::initTableView()
{
    // rowsRemoved survives only while a list kind is shown.
    rowsRemoved = rowsRemoved && isListKind(pCurrentEntity);
    if (!isListKind(pCurrentEntity) || !pSortModel || !pViewModel) {
        rowsRemoved = false;
        return;
    }
    // The sort model is detached from the view while it is refilled, then attached again.
    pTableView->setModel(nullptr);
    pSortModel->refill(pViewModel, pCurrentEntity->entityType);
    pTableView->setModel(pSortModel);
    if (pTableView->horizontalHeader() != pHeader)
        pTableView->setHorizontalHeader(pHeader);
    // made once per view model (a database switch brings a new one), and
    // before the columns are sized: it sizes the magnifier column
    if (delegateViewModel != pViewModel || !qobject_cast<BX_DB_DelegatePlaybook *>(pTableView->itemDelegate())) {
        QAbstractItemDelegate *previous = pTableView->itemDelegate();
        pTableView->setItemDelegate(new BX_DB_DelegatePlaybook(dataBase, pViewModel, this));
        delegateViewModel = pViewModel;
        if (qobject_cast<BX_DB_DelegatePlaybook *>(previous))
            previous->deleteLater();
    }
    BX_Util_Sizing::fitColumns(pTableView);
    const int columns = pViewModel->columnCount();
    for (int c = 0; c < columns; ++c)
        pHeader->setSectionResizeMode(c, QHeaderView::Interactive);
    if (columns > 0)
        pHeader->setSectionResizeMode(columns - 1, QHeaderView::Stretch);
    pTableView->verticalHeader()->hide();
    pTableView->setSortingEnabled(true);
    BX_DB_Current *current = dataBase->getCurrent();
    const auto column = current->sortIndex.find(eViewPlaybook);
    const auto order = current->sortOrder.find(eViewPlaybook);
    // Without a stored sort, column 1 is sorted in ascending order; a stored column outside the
    // model is ignored.
    const int sortColumn = column == current->sortIndex.end() ? 1 : column->second;
    const int sortOrder = order == current->sortOrder.end() ? 0 : order->second;
    if (sortColumn >= 0 && sortColumn < pSortModel->columnCount())
        pTableView->sortByColumn(sortColumn, sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Rows whose source vertical header reads "!" are hidden.
    for (int r = 0; r < pSortModel->rowCount(); ++r) {
        const int source = pSortModel->mapToSource(pSortModel->index(r, 0)).row();
        const bool removed =
            pViewModel->headerData(source, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
        pTableView->setRowHidden(r, removed);
    }
    pTableView->resizeRowsToContents();
}

// --- buttons and the table ---------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::on_updateButtons()
{
    const bool team = pCurrentEntity && pCurrentEntity->entityType == eEntityTeam;
    emit dataBase->showUpDown(pCurrentEntity != nullptr);
    emit dataBase->showPlusMinus(team);
    if (team) {
        bool minus = false;
        if (QItemSelectionModel *selection = pTableView->selectionModel()) {
            const int rows = pSortModel ? pSortModel->rowCount() : 0;
            // Minus is enabled when any selected index lies on a visible row inside the sort
            // model's range.
            for (const QModelIndex &index : selection->selectedIndexes())
                minus = minus || (index.row() >= 0 && index.row() < rows && !pTableView->isRowHidden(index.row()));
        }
        emit dataBase->enablePlusMinus(true, minus);
    }
    // Undo is possible above step 0, and redo while a later step exists.
    ui->toolButton_Undo->setEnabled(stepIndex > 0);
    ui->toolButton_Redo->setEnabled(stepIndex < steps.size() - 1);
    emit updateButtons();
}

void BX_UI_ViewWidget_PlaybookBody::on_mouseClicked(QPointF point)
{
    const int row = pTableView->rowAt(int(point.y()));
    const int column = pTableView->columnAt(int(point.x()));
    if (row >= 0 && column >= 0 && pSortModel) {
        pTableView->selectRow(row);
        if (column == 0)
            pTableView->edit(pSortModel->index(row, 0));
    }
    on_updateButtons();
}

void BX_UI_ViewWidget_PlaybookBody::on_mouseDoubleClicked(QPointF point)
{
    const int row = pTableView->rowAt(int(point.y()));
    const int column = pTableView->columnAt(int(point.x()));
    if (row >= 0 && column >= 0 && pSortModel)
        pTableView->edit(pSortModel->index(row, column));
}

void BX_UI_ViewWidget_PlaybookBody::on_plusClicked()
{
    if (pCurrentEntity && pCurrentEntity->entityType == eEntityTeam)
        emit dataBase->showDialogALH(pCurrentEntity, nullptr, nullptr, nullptr);
}

void BX_UI_ViewWidget_PlaybookBody::on_minusClicked()
{
    // Selected rows are mapped to source rows, because the view model counts rows that way. The
    // set merges the one index per selected cell into one entry per row.
    if (!pCurrentEntity || pCurrentEntity->entityType != eEntityTeam || !pSortModel || !pViewModel)
        return;
    QItemSelectionModel *selection = pTableView->selectionModel();
    if (!selection)
        return;
    QSet<int> rows;
    for (const QModelIndex &index : selection->selectedIndexes()) {
        if (index.row() < 0 || index.row() >= pSortModel->rowCount())
            continue;
        rows.insert(pSortModel->mapToSource(pSortModel->index(index.row(), 0)).row());
    }
    if (rows.isEmpty())
        return;
    pViewModel->removeRows(rows);
    initTableView();
    // Set after the refill so that isFormDirty and accept see the removals as pending.
    rowsRemoved = true;
    on_updateButtons();
}

void BX_UI_ViewWidget_PlaybookBody::on_pushButtonPlaybook_clicked()
{
    if (pParentEntity && pParentEntity->entityType == eEntityTeam)
        emit teamClicked(pParentEntity);
}

// --- dirty, save, reset ------------------------------------------------------------------

bool BX_UI_ViewWidget_PlaybookBody::isFormDirty(bool &titleChanged)
{
    // Outside set plays only removed rows count as dirty. For a set play a changed name or
    // situation also sets titleChanged, while a changed code alone leaves it false.
    titleChanged = false;
    if (!isSetPlay(pCurrentEntity)) {
        titleChanged = rowsRemoved;
        return rowsRemoved;
    }
    if (QString(pCurrentEntity->name()) != ui->lineEditName->text()) {
        titleChanged = true;
        return true;
    }
    if (BX_DB_Entity *situation = pCurrentEntity->getSituation()) {
        if (situation->id != ui->comboBoxSituation->currentData(Qt::UserRole).toInt()
            || QString(situation->name()) != ui->comboBoxSituation->currentText()) {
            titleChanged = true;
            return true;
        }
    }
    // a stored code the reader refused is compared with what the tree shows,
    // so leaving it unsaved never asks to overwrite it with an empty tree
    if (!frameRoot->sameCode(unreadableCode ? steps.value(0) : QString(pCurrentEntity->code())))
        return true;
    titleChanged = rowsRemoved;
    return rowsRemoved;
}

bool BX_UI_ViewWidget_PlaybookBody::isDirty()
{
    bool titleChanged = false;
    if (isFormDirty(titleChanged))
        return true;
    return pViewModel && pViewModel->isDirty();
}

// Returns false when there is no entity or a save is refused. List kinds save through the view
// model; a set play writes the form into its model inside a transaction when one can be opened.
bool BX_UI_ViewWidget_PlaybookBody::accept()
{
    if (!pCurrentEntity)
        return false;
    if (isListKind(pCurrentEntity)) {
        // names and situations edited in the list are pending too: saving
        // only removed rows would leave them unsaved behind an enabled button
        if (rowsRemoved || (pViewModel && pViewModel->isDirty())) {
            if (!pViewModel || !pViewModel->accept()) {
                // the refused action was rolled back; the removals and edits
                // are still pending, for a retry or a discard
                initTableView();
                on_updateButtons();
                return false;
            }
            if (rowsRemoved && pCurrentEntity->entityType == eEntityTeam)
                emit teamChanged(pCurrentEntity, eSignalChildrenChanged);
            rowsRemoved = false;
        }
    } else if (isSetPlay(pCurrentEntity)) {
        auto *alh = static_cast<BX_DB_EntityALH *>(pCurrentEntity);
        BX_DB_TableModelALH *model = alhModel();
        bool titleChanged = false;
        // The form keeps its own edits: the scope opens before they reach
        // the model, so a refusal takes them out of the model again and a
        // retry lays them on (and announces the new title) once more.
        const bool scope = dataBase && dataBase->beginTransaction();
        // Without a transaction the result passes through unchanged. A failed write rolls back,
        // and a good one returns whatever the commit returns.
        const auto endScope = [this, scope](bool written) {
            if (!scope)
                return written;
            if (!written) {
                dataBase->rollbackTransaction();
                return false;
            }
            return dataBase->commitTransaction();
        };
        // The code is written whenever the form is dirty, even when only the name or situation
        // changed.
        if (isFormDirty(titleChanged) && model) {
            const QString name = ui->lineEditName->text();
            const int situationId = ui->comboBoxSituation->currentData(Qt::UserRole).toInt();
            if (name != QString(alh->name())) {
                model->setName(alh, name);
                titleChanged = true;
            }
            BX_DB_Entity *situation = alh->getSituation();
            if (situationId != (situation ? situation->id : 0)) {
                model->setSituation(alh, situationId);
                titleChanged = true;
            }
            model->setCode(alh, frameRoot->code());
        }
        // With nothing pending in the view model, the scope closes as a success and the reload
        // below, including the table refresh, is skipped.
        if (!pViewModel || !pViewModel->isDirty())
            return endScope(true);
        if (!endScope(pViewModel->accept()))
            return false;
        disconnectSignals();
        if (titleChanged && pPlaybookModel) {
            // Each playbook row showing this set play is reported as removed and then added, so
            // team views show the new title.
            for (BX_DB_Entity *row : pPlaybookModel->getEntitesWithEntity(alh)) {
                emit teamEntityChanged(row->getTeam(), row, eSignalRemoved);
                emit teamEntityChanged(row->getTeam(), row, eSignalAdded);
            }
        }
        pViewModel->updatePlaybook();
        textStep = false;
        unreadableCode = false;
        initComboBox();
        initForms();
        // After a save the undo history starts again from the saved code.
        resetUndoSteps();
        connectSignals();
    }
    initTableView();
    on_updateButtons();
    return true;
}

// Forms are reloaded only when dirty. The view model is always rejected, and the pending flags and
// undo steps are reset with signals off.
void BX_UI_ViewWidget_PlaybookBody::reject()
{
    disconnectSignals();
    bool titleChanged = false;
    if (isFormDirty(titleChanged)) {
        initComboBox();
        initForms();
    }
    if (pViewModel)
        pViewModel->reject();
    rowsRemoved = false;
    textStep = false;
    resetUndoSteps();
    initTableView();
    on_updateButtons();
    connectSignals();
}

int BX_UI_ViewWidget_PlaybookBody::askToSave()
{
    return askToSaveEdits(tr("Ausloesehandlung wurde geaendert. Moechten sie die Aenderungen speichern?"));
}

// --- undo steps ---------------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::resetUndoSteps()
{
    // A single step holding the tree's current code, at index 0.
    steps.clear();
    steps.append(frameRoot->code());
    stepIndex = 0;
}

void BX_UI_ViewWidget_PlaybookBody::on_setUndoStep()
{
    // With undo disabled nothing changes, not even textStep. While loading (stepReady false) no
    // step is added, but the typing run still ends.
    if (!undoEnabled)
        return;
    if (stepReady) {
        ++stepIndex;
        // Drops the redo steps: with steps [A, B, C] at index 1, the index becomes 2, the list
        // shrinks to [A, B] and D is appended, giving [A, B, D].
        while (steps.size() > stepIndex)
            steps.removeLast();
        steps.append(frameRoot->code());
        on_updateButtons();
    }
    textStep = false;
}

void BX_UI_ViewWidget_PlaybookBody::on_setUndoStepTextChanged()
{
    // During a run of typing, each text change overwrites the current step; the first change of a
    // run opens a new one. A run ends with another step, an activation, an undo, a redo or a
    // reload.
    if (textStep && stepIndex >= 0 && stepIndex < steps.size())
        steps[stepIndex] = frameRoot->code();
    else
        on_setUndoStep();
    textStep = true;
}

void BX_UI_ViewWidget_PlaybookBody::on_activated(BX_UI_ViewWidget_PlaybookBodyFrame *frame, int index)
{
    frameRoot->receiveActivated(frame, index);
    textStep = false;
}

void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Undo_clicked()
{
    if (stepIndex <= 0)
        return;
    // The shown code is loaded with stepReady false so the frames' signals add no step. If the
    // code is refused, the index still moves and the tree stays empty.
    stepReady = false;
    --stepIndex;
    showCode(steps.at(stepIndex));
    textStep = false;
    on_updateButtons();
    stepReady = true;
}

void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Redo_clicked()
{
    if (stepIndex >= steps.size() - 1)
        return;
    stepReady = false;
    ++stepIndex;
    showCode(steps.at(stepIndex));
    textStep = false;
    on_updateButtons();
    stepReady = true;
}

// --- the situations -----------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::on_toolButtonEditSituation_clicked()
{
    using G = BX_Util_Global;
    BX_UI_Dialog_AddEntity editor(dataBase, tr("Situationen"), dataBase->getTableModel(eEntitySituation),
                                  G::tableSituation(), {G::tableAusloesehandlung(), G::tableClip()}, this);
    BX_Util_Dialogs::execDialog(&editor);
    // renamed or merged situations change what the set plays of the list show
    situationsEdited(editor.getEntitiesChanged());
}

void BX_UI_ViewWidget_PlaybookBody::situationsEdited(const QList<BX_DB_Entity *> &changed)
{
    // Undo is off while situations are reprocessed. Pending edits are saved first when anything
    // changed, and the current entity and parent are kept beforehand because accept may reload the
    // forms.
    stepReady = false;
    undoEnabled = false;
    BX_DB_Entity *keptEntity = pCurrentEntity;
    BX_DB_Entity *keptParent = pParentEntity;
    if (!changed.isEmpty())
        accept();
    bool found = false;
    for (BX_DB_Entity *situation : changed) {
        // For each changed situation, every set play using it is reported as removed and then
        // added once for each playbook row that shows it.
        for (BX_DB_Entity *alh : pALHModel ? pALHModel->getEntitesWithEntity(situation) : QList<BX_DB_Entity *>()) {
            for (BX_DB_Entity *row : pPlaybookModel ? pPlaybookModel->getEntitesWithEntity(alh)
                                                    : QList<BX_DB_Entity *>()) {
                emit teamEntityChanged(row->getTeam(), alh, eSignalRemoved);
                emit teamEntityChanged(row->getTeam(), alh, eSignalAdded);
                found = true;
            }
        }
    }
    // The kept selection is clicked again so the views show the updated set plays.
    if (found)
        emit entityClicked(keptEntity, keptParent);
    // The combo box is refilled with its index signal cut from this widget, so the refill adds no
    // undo step. Then the undo and button slots are connected again; UniqueConnection prevents a
    // duplicate connection.
    disconnect(ui->comboBoxSituation, qOverload<int>(&QComboBox::currentIndexChanged), this, nullptr);
    initComboBox();
    connect(ui->comboBoxSituation, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BX_UI_ViewWidget_PlaybookBody::on_setUndoStep, Qt::UniqueConnection);
    connect(ui->comboBoxSituation, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BX_UI_ViewWidget_PlaybookBody::on_updateButtons, Qt::UniqueConnection);
    stepReady = true;
    undoEnabled = true;
}
