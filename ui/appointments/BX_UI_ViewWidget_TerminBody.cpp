/*
 * Shows and edits the appointments under the current explorer selection: for a team, league,
 * season or club a sortable list of its appointments, for an appointment its form above the
 * attendance table. Selection changes arrive through initWidget, which picks the current and
 * parent entity, fills the form in initForms and rebuilds the table in initTableView. Edits stay
 * pending in the form widgets and in the view model until accept writes them inside one
 * transaction or reject drops them. The model pointers belong to the open database, so
 * deactivatePointers must clear them before it closes and reactivatePointers fetches them again.
 * Shared size, plus and minus buttons are answered through the base class, and on_updateButtons
 * keeps their visibility in step with the selection.
 */
#include "BX_UI_ViewWidget_TerminBody.h"
#include "ui_BX_UI_ViewWidget_TerminBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_DelegateTermine.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Completer.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_String.h"
#include "BX_Util_StyleSheet.h"
#include "BX_Util_Time.h"

#include <QCompleter>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QStringListModel>
#include <cmath>

BX_UI_ViewWidget_TerminBody::BX_UI_ViewWidget_TerminBody(BX_DataBase *database, QWidget *parent)
    : BX_UI_ViewBody(database, parent)
    , ui(std::make_unique<Ui::BX_UI_ViewWidget_TerminBody>())
    , database(database)
{
    // The models are fetched before the UI is built so that connectSignals at the end of the
    // constructor finds them.
    fetchModels();
    ui->setupUi(this);

    // The table view is created here rather than in the form file and put into the form's layout;
    // editing only opens through the click handlers, which is why edit triggers are off.
    pTableView = new BX_UI_ViewWidget_TableView(database, false, false, this);
    pTableView->setObjectName(QStringLiteral("tableViewTermine"));
    pTableView->setSelectionBehavior(QAbstractItemView::SelectItems);
    pTableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->verticalLayoutTableView->addWidget(pTableView);
    // The header gets the table view as its parent and is only installed as the horizontal header
    // in initTableView, once a model is set.
    pHeader = new BX_DB_ViewModel_Header(database, true, pTableView);
    pHeader->setSectionsClickable(true);

    ui->splitter->setSizes({100, 1000});
    // Both parts stay hidden until initForms has a selection whose kind decides which of them
    // appear.
    ui->widgetTermin->hide();
    ui->widgetBody->hide();

    updateStylesheets();
    useSizeIndex(&BX_Util_Sizing::getTerminSizeIndex, &BX_Util_Sizing::setTerminSizeIndex);
    announceSizeLimits();
    on_updateButtons();
    answerSharedButtons(&BX_UI_ViewWidget_TerminBody::on_increaseClicked,
                        &BX_UI_ViewWidget_TerminBody::on_decreaseClicked,
                        &BX_UI_ViewWidget_TerminBody::on_plusClicked,
                        &BX_UI_ViewWidget_TerminBody::on_minusClicked);
    connectSignals();
}

BX_UI_ViewWidget_TerminBody::~BX_UI_ViewWidget_TerminBody() = default;

void BX_UI_ViewWidget_TerminBody::fetchModels()
{
    // The casts give null when the database hands out another model type; every user below checks
    // for null before use.
    pTableModelTermin = qobject_cast<BX_DB_TableModelTermin *>(database->getTableModel(eEntityTermin));
    pTableModelTerminArt = database->getTableModel(eEntityTerminArt);
    pViewModelTermine = qobject_cast<BX_DB_ViewModelTermine *>(database->getViewModel(eViewTermine));
    pSortModelTermine = database->getSortViewModel(eViewTermine);
}

// --- wiring --------------------------------------------------------------------------------

void BX_UI_ViewWidget_TerminBody::connectSignals()
{
    // a second call without disconnectSignals would double every reaction
    disconnectSignals();
    // Without the view model none of its signals can be connected, and the header clicks have no
    // receiver either.
    if (pViewModelTermine) {
        keep(connect(pViewModelTermine, &BX_DB_ViewModel::teamEntityChanged, this,
                     &BX_UI_ViewWidget_TerminBody::teamEntityChanged));
        keep(connect(pViewModelTermine, &BX_DB_ViewModel::tableChanged, this,
                     &BX_UI_ViewWidget_TerminBody::on_tableChanged));
        keep(connect(pViewModelTermine, &BX_DB_ViewModel::modelChanged, this,
                     &BX_UI_ViewWidget_TerminBody::on_modelChanged));
        keep(connect(pViewModelTermine, &BX_DB_ViewModelTermine::resizeText, this,
                     &BX_UI_ViewWidget_TerminBody::on_resizeRows));
        keep(connect(pHeader, &BX_DB_ViewModel_Header::indexClicked, pViewModelTermine,
                     &BX_DB_ViewModel::on_headerClicked));
    }
    // Rows are resized after sorting as well as on resizeText, since a sort moves rows of
    // different heights.
    if (pSortModelTermine)
        keep(connect(pSortModelTermine, &BX_DB_SortTableModel::sortingFinished, this,
                     &BX_UI_ViewWidget_TerminBody::on_resizeRows));
    keep(connect(ui->dateEdit, &QDateEdit::dateChanged, this, &BX_UI_ViewWidget_TerminBody::on_updateButtons));
    keep(connect(ui->timeEditVon, &QTimeEdit::timeChanged, this, &BX_UI_ViewWidget_TerminBody::on_updateButtons));
    keep(connect(ui->timeEditBis, &QTimeEdit::timeChanged, this, &BX_UI_ViewWidget_TerminBody::on_updateButtons));
    keep(connect(ui->lineEditOrt, &QLineEdit::textChanged, this, &BX_UI_ViewWidget_TerminBody::on_updateButtons));
    keep(connect(ui->textEditZusammenfassung, &QTextEdit::textChanged, this,
                 &BX_UI_ViewWidget_TerminBody::on_updateButtons));
    keep(connect(ui->comboBoxArt, &QComboBox::currentIndexChanged, this,
                 &BX_UI_ViewWidget_TerminBody::on_updateButtons));
    keep(tableGestures(pTableView, &BX_UI_ViewWidget_TerminBody::on_mouseClicked,
                       &BX_UI_ViewWidget_TerminBody::on_mouseDoubleClicked));
    keepSizeChanges(&BX_Util_Sizing::terminSizeChanged, &BX_UI_ViewWidget_TerminBody::on_updateStyle);
}

void BX_UI_ViewWidget_TerminBody::deactivatePointers()
{
    disconnectSignals();
    // nothing of the old database may stay reachable: its models and
    // entities are freed when the new one opens
    pTableView->setModel(nullptr);
    // The header and the table view belong to this widget and stay; only what the database owns is
    // dropped.
    pTableModelTermin = nullptr;
    pTableModelTerminArt = nullptr;
    pViewModelTermine = nullptr;
    pSortModelTermine = nullptr;
    pCurrentEntity = nullptr;
    pParentEntity = nullptr;
}

void BX_UI_ViewWidget_TerminBody::reactivatePointers()
{
    fetchModels();
    connectSignals();
}

void BX_UI_ViewWidget_TerminBody::removeCurrentEntity(BX_DB_Entity *entity)
{
    // Either match clears both pointers, since the parent only has meaning together with the shown
    // entity.
    if (entity && (entity == pCurrentEntity || entity == pParentEntity)) {
        pCurrentEntity = nullptr;
        pParentEntity = nullptr;
    }
}

// --- style ---------------------------------------------------------------------------------

void BX_UI_ViewWidget_TerminBody::updateStylesheets()
{
    BX_Util_Sizing *sizing = database->getSizing();
    // With a size factor of 1 and a smaller screen side of 800 pixels, px becomes int(800 * 0.015)
    // = 12, and every widget type on the sheet gets that font size.
    const int px = int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getTerminSizeIndex()));
    setStyleSheet(BX_Util_StyleSheet::label(px) + BX_Util_StyleSheet::dateEdit(px) + BX_Util_StyleSheet::timeEdit(px)
                  + BX_Util_StyleSheet::comboBox(px) + BX_Util_StyleSheet::lineEdit(px)
                  + BX_Util_StyleSheet::textEdit(px) + BX_Util_StyleSheet::tableView(px));
    // the plain lists of the sheet's boxes: entries whole, wider than the box
    BX_Util_Sizing::openDropDownsWhole(this);
}

void BX_UI_ViewWidget_TerminBody::on_updateStyle()
{
    // The table is rebuilt as well because its column widths follow the new font size.
    updateStylesheets();
    announceSizeLimits();
    initTableView();
}

void BX_UI_ViewWidget_TerminBody::on_increaseClicked()
{
    stepSizeIndex(+1);
}

void BX_UI_ViewWidget_TerminBody::on_decreaseClicked()
{
    stepSizeIndex(-1);
}

void BX_UI_ViewWidget_TerminBody::updateLanguage()
{
    ui->retranslateUi(this);
    // The kinds are named in the new language, the chosen one kept: before
    // the dirty check, which would take the old language's name for an edit.
    if (showsAppointment()) {
        // Signals are off while the combo is refilled, so its index change does not reach
        // on_updateButtons halfway through; the current item's id is passed as the one to keep
        // chosen.
        disconnectSignals();
        database->fillComboBox(ui->comboBoxArt, eEntityTerminArt, QString(), ui->comboBoxArt->currentData().toInt());
        connectSignals();
    }
    // refilling the form would drop its unsaved edits; the texts are back anyway
    bool moved = false;
    if (!isFormDirty(moved))
        initForms();
    initTableView();
    on_updateButtons();
}

// --- showing the selection -----------------------------------------------------------------

bool BX_UI_ViewWidget_TerminBody::showsAppointment() const
{
    return pCurrentEntity && pCurrentEntity->entityType == eEntityTermin;
}

void BX_UI_ViewWidget_TerminBody::initWidget(bool keepSelection)
{
    // With keepSelection the shown entity and the form stay as they are; only the table and the
    // buttons are brought up to date.
    if (!keepSelection) {
        // The view model is updated before the selection is read, so the rebuilt table shows its
        // current appointments.
        if (pViewModelTermine)
            pViewModelTermine->updateTermin();
        BX_DB_Entity *current = BX_DB_Current::selectionOfCurrentView(database);
        BX_DB_Entity *parent = BX_DB_Current::selectionOfCurrentView(database, &BX_DB_Current::parentEntity);
        // the same selection again keeps the form, unsaved edits included
        if (!(pCurrentEntity && pCurrentEntity == current && pParentEntity == parent)) {
            pCurrentEntity = current;
            pParentEntity = parent;
            initForms();
        }
    }
    initTableView();
    on_updateButtons();
    announceSizeLimits();
}

void BX_UI_ViewWidget_TerminBody::refreshWidget()
{
    // Refilling the form here drops unsaved form edits, unlike initWidget with an unchanged
    // selection.
    initForms();
    on_updateButtons();
}

void BX_UI_ViewWidget_TerminBody::initForms()
{
    const eEntityType kind = pCurrentEntity ? pCurrentEntity->entityType : eEntityNone;
    // A collection shows only the body with its list; an appointment falls through to fill the
    // form; anything else, null included, hides both parts.
    switch (kind) {
    case eEntityLiga:
    case eEntitySaison:
    case eEntityTeam:
    case eEntityVerein:
        ui->widgetTermin->hide();
        ui->widgetBody->show();
        return;
    case eEntityTermin:
        break;
    default:
        ui->widgetTermin->hide();
        ui->widgetBody->hide();
        return;
    }
    // Signals stay off while the fields are filled, so each setter does not trigger
    // on_updateButtons; connectSignals restores all of them afterwards.
    disconnectSignals();
    BX_DB_Entity *art = pCurrentEntity->getTerminArt();
    // An appointment without a kind passes id 0 and the combo is then set to its first entry
    // explicitly.
    database->fillComboBox(ui->comboBoxArt, eEntityTerminArt, QString(), art ? art->id : 0);
    if (!art)
        ui->comboBoxArt->setCurrentIndex(0);

    // the places known now; a non-editable kind combo takes no completer
    if (!ui->lineEditOrt->completer()) {
        // The completer and its string list model are created once and owned by the line edit;
        // later calls only replace the list of places.
        ui->lineEditOrt->setCompleter(new QCompleter(new QStringListModel(ui->lineEditOrt), ui->lineEditOrt));
        BX_Util_Completer::adopt(ui->lineEditOrt->completer());
    }
    if (auto *places = qobject_cast<QStringListModel *>(ui->lineEditOrt->completer()->model()))
        places->setStringList(pTableModelTermin ? pTableModelTermin->ortListe() : QStringList());

    ui->dateEdit->setDate(pCurrentEntity->datum().date);
    ui->timeEditVon->setTime(pCurrentEntity->von().time);
    ui->timeEditBis->setTime(pCurrentEntity->bis().time);
    ui->lineEditOrt->setText(QString(pCurrentEntity->ort()));
    // a place longer than the field shows its beginning, not its end
    ui->lineEditOrt->setCursorPosition(0);
    ui->textEditZusammenfassung->setPlainText(QString(pCurrentEntity->bemerkung()));
    connectSignals();
    ui->widgetTermin->show();
    ui->widgetBody->show();
}

int BX_UI_ViewWidget_TerminBody::entryRowCount() const
{
    // While initTableView has the model detached, or when no proxy exists, no rows count as
    // entries.
    if (!pSortModelTermine || pTableView->model() != pSortModelTermine)
        return 0;
    const int rows = pSortModelTermine->rowCount();
    // For an appointment the proxy's last row is the add row; with 5 proxy rows only rows 0 to 3
    // are entries.
    return showsAppointment() ? rows - 1 : rows;
}

void BX_UI_ViewWidget_TerminBody::initTableView()
{
    // The model is detached before the proxy is refilled, so the view does not paint or keep a
    // selection on rows that change under it.
    pTableView->setModel(nullptr);
    if (!pSortModelTermine || !pViewModelTermine)
        return;
    pSortModelTermine->refill(pViewModelTermine, pCurrentEntity ? pCurrentEntity->entityType : eEntityNone);
    pTableView->setModel(pSortModelTermine);
    if (pTableView->horizontalHeader() != pHeader)
        pTableView->setHorizontalHeader(pHeader);
    // the delegate first: it sizes the magnifier column
    QAbstractItemDelegate *previous = pTableView->itemDelegate();
    // A new delegate is installed on each rebuild; the previous one is only deleted when this
    // widget owns it, and later because it may still be in use during the current event.
    pTableView->setItemDelegate(new BX_DB_DelegateTermine(database, pViewModelTermine, this));
    if (previous && previous->parent() == this)
        previous->deleteLater();
    BX_Util_Sizing::fitColumns(pTableView);
    const int columns = pViewModelTermine->columnCount();
    for (int c = 0; c < columns; ++c)
        pHeader->setSectionResizeMode(c, QHeaderView::Interactive);
    if (columns > 0)
        pHeader->setSectionResizeMode(columns - 1, QHeaderView::Stretch);
    pTableView->verticalHeader()->hide();
    pTableView->setSortingEnabled(true);

    // A collection's list is always sorted by column 1 ascending; an appointment, or no selection,
    // uses the sort stored for the appointments view, defaulting to column 0 ascending when none
    // is stored, and stored order 1 means descending.
    if (pCurrentEntity && !showsAppointment()) {
        pSortModelTermine->sort(1, Qt::AscendingOrder);
    } else {
        BX_DB_Current *current = database->getCurrent();
        const auto column = current->sortIndex.find(eViewTermine);
        const auto order = current->sortOrder.find(eViewTermine);
        const int sortColumn = column == current->sortIndex.end() ? 0 : column->second;
        const int sortOrder = order == current->sortOrder.end() ? 0 : order->second;
        if (sortColumn >= 0 && sortColumn < pSortModelTermine->columnCount())
            pSortModelTermine->sort(sortColumn, sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    // The indicator is hidden even though sorting is enabled.
    pHeader->setSortIndicatorShown(false);

    // rows whose removal is pending vanish until the reject brings them back
    const int rows = pSortModelTermine->rowCount();
    // Each proxy row is mapped to its source row because the view model marks a row with a pending
    // removal by the vertical header text "!".
    for (int r = 0; r < rows; ++r) {
        const int source = pSortModelTermine->mapToSource(pSortModelTermine->index(r, 0)).row();
        pTableView->setRowHidden(
            r, pViewModelTermine->headerData(source, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!"));
    }
    // After a rebuild the table shows the models' state, so the flag of removed rows is cleared;
    // on_minusClicked sets it again after its own rebuild.
    rowsRemoved = false;
}

void BX_UI_ViewWidget_TerminBody::on_tableChanged()
{
    initTableView();
    on_updateButtons();
}

void BX_UI_ViewWidget_TerminBody::on_modelChanged()
{
    // A model change only repaints; the rows and the delegate stay, unlike on_tableChanged, which
    // rebuilds the table.
    pTableView->viewport()->update();
    update();
    on_updateButtons();
}

void BX_UI_ViewWidget_TerminBody::on_resizeRows()
{
    pTableView->resizeRowsToContents();
}

// --- buttons and the mouse -----------------------------------------------------------------

void BX_UI_ViewWidget_TerminBody::on_updateButtons()
{
    // The buttons follow the selection of the current view, not the entity this body shows, since
    // the two can differ while an explorer click is refused.
    BX_DB_Entity *shown = BX_DB_Current::selectionOfCurrentView(database);
    emit database->showUpDown(shown != nullptr);
    const bool offered = shown && (shown->entityType == eEntityTeam || shown->entityType == eEntityTermin);
    emit database->showPlusMinus(offered);
    if (offered) {
        bool minus = false;
        const int n = entryRowCount();
        // Minus is enabled only when a selected cell lies in a visible entry row; the add row and
        // rows pending removal do not count.
        if (pTableView->selectionModel()) {
            const QModelIndexList selected = pTableView->selectionModel()->selectedIndexes();
            for (const QModelIndex &index : selected)
                if (index.row() >= 0 && index.row() < n && !pTableView->isRowHidden(index.row()))
                    minus = true;
        }
        emit database->enablePlusMinus(true, minus);
    }
    emit updateButtons();
}

int BX_UI_ViewWidget_TerminBody::statusCellAt(int x, int cellLeft, int cellWidth, int count)
{
    // A cell narrower than count pixels would give sub-cells of width 0, so it has no sub-cells at
    // all.
    if (count <= 0 || cellWidth < count)
        return -1;
    // the delegate paints sub-cell i over [left + i*w, left + (i+1)*w) with a
    // one-pixel border inside; every pixel of it, borders included, chooses it
    const int w = cellWidth / count;
    const int offset = x - cellLeft;
    // With cellWidth 100 and count 6 each sub-cell is 16 pixels wide and they cover offsets 0 to
    // 95; offset 40 gives sub-cell 2, and offsets 96 to 99 belong to none.
    if (offset < 0 || offset >= w * count)
        return -1;
    return offset / w;
}

void BX_UI_ViewWidget_TerminBody::on_mouseClicked(QPointF p)
{
    const int px = int(std::floor(p.x()));
    const int py = int(std::floor(p.y()));
    const int row = pTableView->rowAt(py);
    const int column = pTableView->columnAt(px);
    QAbstractItemModel *model = pTableView->model();
    // Clicks outside the cells or with no model only refresh the buttons.
    if (row >= 0 && column >= 0 && model) {
        BX_DB_Entity *shown = BX_DB_Current::selectionOfCurrentView(database);
        const bool appointment = shown && shown->entityType == eEntityTermin;
        const bool addRow = appointment && row == model->rowCount() - 1;
        // On an appointment a click on the status column sets the status of the sub-cell hit, as
        // an edit on that row; the add row's status column applies it to everyone.
        if (appointment && column == BX_DB_ViewModelTermine::eStatus) {
            const int left = pTableView->columnViewportPosition(column);
            const int status = statusCellAt(px, left, pTableView->columnWidth(column), nStatusCells);
            if (status >= 0)
                model->setData(model->index(row, column), status, Qt::EditRole);
        } else if (appointment) {
            // On the add row only clicks up to the status column select it; the cells to its right
            // do nothing.
            if (!(addRow && column > BX_DB_ViewModelTermine::eStatus))
                pTableView->selectRow(row);
        } else if (column == 0) {
            // In a collection's list a click on column 0 opens its editor at once, and clicks on
            // other columns select the row.
            pTableView->edit(model->index(row, 0));
        } else {
            pTableView->selectRow(row);
        }
    }
    on_updateButtons();
}

void BX_UI_ViewWidget_TerminBody::on_mouseDoubleClicked(QPointF p)
{
    const int row = pTableView->rowAt(int(std::floor(p.y())));
    const int column = pTableView->columnAt(int(std::floor(p.x())));
    QAbstractItemModel *model = pTableView->model();
    if (row < 0 || column < 0 || !model)
        return;
    BX_DB_Entity *shown = BX_DB_Current::selectionOfCurrentView(database);
    if (shown && shown->entityType == eEntityTermin) {
        // a quick second tap on a status cell chooses a status like the
        // first: the coach corrects a tap without waiting
        if (column == BX_DB_ViewModelTermine::eStatus) {
            on_mouseClicked(p);
            return;
        }
        // The add row's cells right of the status column open no editor.
        if (row == model->rowCount() - 1 && column > BX_DB_ViewModelTermine::eStatus)
            return;
    }
    pTableView->edit(model->index(row, column));
}

void BX_UI_ViewWidget_TerminBody::on_plusClicked()
{
    BX_DB_Entity *shown = BX_DB_Current::selectionOfCurrentView(database);
    if (!shown)
        return;
    // For a team the dialog is asked for with no appointment given; for an appointment the squad
    // is taken into its attendance list.
    if (shown->entityType == eEntityTeam)
        emit database->showDialogTermin(shown, nullptr);
    else if (shown->entityType == eEntityTermin && pViewModelTermine)
        pViewModelTermine->importKader();
}

void BX_UI_ViewWidget_TerminBody::on_minusClicked()
{
    if (!pViewModelTermine || !pSortModelTermine || !pTableView->selectionModel())
        return;
    const int n = entryRowCount();
    // A set is used because each selected row shows up once for every selected cell in it.
    QSet<int> rows;
    const QModelIndexList selected = pTableView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (index.row() < 0 || index.row() >= n || pTableView->isRowHidden(index.row()))
            continue;
        // The proxy row is mapped to the view model's row, which removeRows expects.
        rows.insert(pSortModelTermine->mapToSource(pSortModelTermine->index(index.row(), 0)).row());
    }
    if (rows.isEmpty())
        return;
    pViewModelTermine->removeRows(rows);
    pTableView->clearSelection();
    initTableView();
    rowsRemoved = true;
    on_updateButtons();
}

// --- pending edits -------------------------------------------------------------------------

bool BX_UI_ViewWidget_TerminBody::isDirty()
{
    bool moved = false;
    // The form is checked first; the view model's pending table edits make the view dirty on their
    // own as well.
    return isFormDirty(moved) || (pViewModelTermine && pViewModelTermine->isDirty());
}

bool BX_UI_ViewWidget_TerminBody::isFormDirty(bool &moved)
{
    moved = false;
    // Without a shown appointment only removed rows count, and they also ask the explorer to
    // re-place.
    if (!showsAppointment()) {
        moved = rowsRemoved;
        return rowsRemoved;
    }
    // Date and kind decide where the appointment sits in the explorer, so a change there sets
    // moved; time, place and summary changes are dirty without moving it.
    if (pCurrentEntity->datum().date != ui->dateEdit->date()) {
        moved = true;
        return true;
    }
    if (BX_DB_Entity *art = pCurrentEntity->getTerminArt()) {
        // The kind name is compared too, so a combo filled in another language than the stored
        // name also counts as a change.
        if (art->id != ui->comboBoxArt->currentData().toInt() || QString(art->name()) != ui->comboBoxArt->currentText()) {
            moved = true;
            return true;
        }
    } else if (!ui->comboBoxArt->currentText().isEmpty()) {
        return true;
    }
    if (pCurrentEntity->von().time != ui->timeEditVon->time() || pCurrentEntity->bis().time != ui->timeEditBis->time()
        || QString(pCurrentEntity->ort()) != ui->lineEditOrt->text()
        || QString(pCurrentEntity->bemerkung()) != ui->textEditZusammenfassung->toPlainText())
        return true;
    moved = rowsRemoved;
    return rowsRemoved;
}

bool BX_UI_ViewWidget_TerminBody::accept()
{
    // Nothing can be stored without a shown entity or the view model; the caller gets false.
    if (!pCurrentEntity || !pViewModelTermine)
        return false;
    bool ok = true;
    if (showsAppointment()) {
        auto *termin = static_cast<BX_DB_EntityTermin *>(pCurrentEntity);
        bool moved = false;
        const bool formDirty = isFormDirty(moved);
        // the form and the attendance land together or not at all
        const bool scoped = database->beginTransaction();
        if (formDirty) {
            if (!pTableModelTermin)
                ok = false;
            if (ok) {
                // The filter is set to the parent entity before the write, so the table model
                // works on the rows of the list this appointment was opened from.
                pTableModelTermin->setEntityFilter(pParentEntity);
                BX_DB_Entity *team = termin->getTeam();
                BX_DB_Entity *saison = termin->getSaison();
                // The team and season are kept from the appointment, id 0 when it has none; only
                // the form's fields are taken from the widgets.
                ok = pTableModelTermin->setTermin(termin, BX_Util_Date(ui->dateEdit->date()), team ? team->id : 0,
                                                  ui->comboBoxArt->currentData().toInt(),
                                                  BX_Util_Time(ui->timeEditVon->time()),
                                                  BX_Util_Time(ui->timeEditBis->time()),
                                                  BX_Util_String(ui->lineEditOrt->text()),
                                                  BX_Util_String(ui->textEditZusammenfassung->toPlainText()),
                                                  saison ? saison->id : 0);
            }
        }
        if (ok && pViewModelTermine->isDirty())
            ok = pViewModelTermine->accept();
        if (scoped) {
            if (ok)
                ok = database->commitTransaction();
            else
                database->rollbackTransaction();
        }
        if (!ok) {
            // nothing is stored; the form keeps its edits for a retry and the
            // table shows what its models hold after the rollback
            initTableView();
            on_updateButtons();
            return false;
        }
        // A removal followed by an addition makes the explorer take the appointment out and put it
        // back under its new date or kind.
        if (moved) {
            BX_DB_Entity *team = termin->getTeam();
            emit teamEntityChanged(team, termin, eSignalRemoved);
            emit teamEntityChanged(team, termin, eSignalAdded);
        }
        rowsRemoved = false;
    } else if (pViewModelTermine->isDirty()) {
        // appointments taken out of a league's, season's or club's list leave
        // the explorer by name; a team's items are rebuilt as a whole below
        QList<BX_DB_Entity *> removed;
        // The rows marked "!" have to be collected before accept, which removes them from the
        // model.
        if (pCurrentEntity->entityType != eEntityTeam && pTableModelTermin) {
            for (int row = 0; row < pTableModelTermin->rowCount(); ++row)
                if (pTableModelTermin->headerData(row, Qt::Vertical).toString() == QLatin1String("!"))
                    if (BX_DB_Entity *termin = pTableModelTermin->getRecord(row))
                        removed.append(termin);
        }
        if (!pViewModelTermine->accept()) {
            // the rollback brought the removed rows back into the models: the
            // table shows them again and no removal stays claimed as pending
            initTableView();
            on_updateButtons();
            return false;
        }
        // For a team the explorer rebuilds its children as a whole, so no single removals are
        // sent.
        if (pCurrentEntity->entityType == eEntityTeam)
            emit teamChanged(pCurrentEntity, eSignalChildrenChanged);
        for (BX_DB_Entity *termin : std::as_const(removed))
            emit teamEntityChanged(termin->getTeam(), termin, eSignalRemoved);
        rowsRemoved = false;
    }
    // After storing, the view model is updated and the table rebuilt, so it shows the stored
    // state.
    pViewModelTermine->updateTermin();
    initTableView();
    on_updateButtons();
    return true;
}

void BX_UI_ViewWidget_TerminBody::reject()
{
    bool moved = false;
    // The form is refilled only when it differs, so an untouched form keeps its cursor and scroll
    // position.
    if (isFormDirty(moved))
        initForms();
    if (pViewModelTermine && pViewModelTermine->isDirty()) {
        pViewModelTermine->reject();
        initTableView();
    }
    rowsRemoved = false;
    on_updateButtons();
}

QMessageBox::StandardButton BX_UI_ViewWidget_TerminBody::askToSave()
{
    return askToSaveEdits(tr("Termin Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?"));
}
