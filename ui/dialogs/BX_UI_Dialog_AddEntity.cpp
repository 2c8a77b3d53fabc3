#include "BX_UI_Dialog_AddEntity.h"
#include "ui_BX_UI_Dialog_AddEntity.h"

#include "BX_DB_Entity.h"
#include "BX_DB_ModelEntity.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_UI_Dialog_MergeEntity.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"
#include "BX_Util_String.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>

namespace {

const char *const geometryKey = "BrontexDialogAddEntityGeometry";

bool isSituationTable(const QString &table)
{
    return table == BX_Util_Global::tableSituation();
}

bool modifierHeld()
{
    return QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
}

}

BX_UI_Dialog_AddEntity::BX_UI_Dialog_AddEntity(BX_DataBase *db, QString title, BX_DB_TableModel *model,
                                               QString table, QList<QString> referencing, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddEntity>()), dataBase(db), tableModel(model),
      tableName(table), referencingTables(referencing)
{
    // The editor works on the whole table. A filter someone set is lifted,
    // unless the model holds someone's pending edits (a new filter would
    // drop them); the filter comes back with the editor's end.
    if (tableModel && !tableModel->filter().isEmpty() && !tableModel->isDirty()) {
        liftedFilter = tableModel->filter();
        tableModel->setFilter(QString());
    }
    pModelEntity = new BX_DB_ModelEntity(dataBase, tableModel, tableName, this);
    pSortModel = new BX_DB_SortTableModel(dataBase, eViewNone, eEntityNone, this);
    ui->setupUi(this);
    pTableView = new BX_UI_ViewWidget_TableView(dataBase, true, false, ui->widgetTableView);
    ui->widgetTableView->layout()->addWidget(pTableView);
    pHeader = new BX_DB_ViewModel_Header(dataBase, false, pTableView);
    pHeader->setSectionsClickable(true);
    ui->groupBox->setTitle(title);
    // a name is bounded by what its column declares
    if (const int length = tableModel ? BX_Util_String::declaredLength(tableModel->getEntityType(),
                                                                        BX_Util_Global::columnName())
                                      : 0)
        ui->lineEditName->setMaxLength(length);
    pTableView->setStyleSheet(BX_Util_StyleSheet::tableView(fontPx()));
    ui->pushButtonMerge->setVisible(isSituationTable(tableName));
    initTableModel();
    readSettings();
    ui->pushButtonQuit->setDefault(true);

    connect(pTableView, &BX_UI_ViewWidget_TableView::mousePressed, this, &BX_UI_Dialog_AddEntity::on_mousePressed);
    connect(pTableView, &BX_UI_ViewWidget_TableView::mouseMoved, this, &BX_UI_Dialog_AddEntity::on_mouseMoved);
    connect(pTableView, &BX_UI_ViewWidget_TableView::mouseReleased, this, &BX_UI_Dialog_AddEntity::on_mouseReleased);
    connect(pTableView, &BX_UI_ViewWidget_TableView::mouseDoubleClicked, this,
            &BX_UI_Dialog_AddEntity::on_mouseDoubleClicked);
    connect(pModelEntity, &BX_DB_ModelEntity::tableChanged, this, &BX_UI_Dialog_AddEntity::on_initTableView);
    connect(pModelEntity, &BX_DB_ModelEntity::dataChanged, this, &BX_UI_Dialog_AddEntity::on_update);

    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    on_update();
}

BX_UI_Dialog_AddEntity::~BX_UI_Dialog_AddEntity()
{
    // the view lets go of the models before they go
    if (pTableView)
        pTableView->setModel(nullptr);
    if (tableModel && !liftedFilter.isEmpty() && !tableModel->isDirty())
        tableModel->setFilterIfChanged(liftedFilter);
}

int BX_UI_Dialog_AddEntity::fontPx() const
{
    return int(dataBase->getSizing()->smallDimensionLength() * 0.015);
}

// --- the table -----------------------------------------------------------------------

void BX_UI_Dialog_AddEntity::initTableModel()
{
    pSortModel->setSourceModel(nullptr);
    pTableView->setModel(nullptr);
    pSortModel->setSourceModel(pModelEntity);
    pTableView->setModel(pSortModel);

    pTableView->setHorizontalHeader(pHeader);
    pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // as in the program's other tables: F2 or a key typed opens the current
    // cell's editor (the key goes into it), a double tap the tapped cell's
    pTableView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    if (tableName == BX_Util_Global::tableSammlung()) {
        pTableView->hideColumn(1); // the collection's code is no name
        pHeader->setSectionResizeMode(0, QHeaderView::Stretch);
    } else {
        // names are read whole: the columns before the last take their
        // contents' width, the last one the rest
        const int last = pModelEntity->columnCount() - 1;
        for (int c = 0; c < last; ++c)
            pHeader->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        if (last >= 0)
            pHeader->setSectionResizeMode(last, QHeaderView::Stretch);
    }
    // every title whole, the last one too when the names leave it little room
    BX_Util_Sizing::fitColumns(pTableView);
    pTableView->verticalHeader()->hide();

    QAbstractItemDelegate *old = pTableView->itemDelegate();
    pTableView->setItemDelegate(new BX_UI_DelegateEntity(dataBase, pModelEntity, pTableView));
    if (old && old->parent() == pTableView)
        delete old;

    pTableView->setSortingEnabled(true);
    pTableView->sortByColumn(0, Qt::AscendingOrder);

    // rows whose removal is pending stay in the model until the accept
    const int rows = pSortModel->rowCount();
    for (int i = 0; i < rows && tableModel && i < tableModel->rowCount(); ++i) {
        const int source = pSortModel->mapToSource(pSortModel->index(i, 0)).row();
        const bool removed = tableModel->headerData(source, Qt::Vertical, Qt::DisplayRole).toString()
                             == QLatin1String("!");
        pTableView->setRowHidden(i, removed);
    }
}

void BX_UI_Dialog_AddEntity::on_initTableView()
{
    initTableModel();
}

void BX_UI_Dialog_AddEntity::on_update()
{
    ui->pushButtonAdd->setEnabled(!ui->lineEditName->text().remove(QLatin1Char(' ')).isEmpty());
    const bool dirty = tableModel && tableModel->isDirty();
    ui->pushButtonAccept->setEnabled(dirty);
    ui->pushButtonReject->setEnabled(dirty);
    const QModelIndexList selected =
        pTableView->selectionModel() ? pTableView->selectionModel()->selectedIndexes() : QModelIndexList();
    const int lastRow = selected.isEmpty() ? -1 : selected.last().row();
    const bool remove = !selected.isEmpty() && lastRow >= 0 && tableModel && lastRow < tableModel->rowCount();
    ui->pushButtonRemove->setEnabled(remove);
    ui->pushButtonMerge->setEnabled(remove && selected.size() >= 2);
}

void BX_UI_Dialog_AddEntity::on_lineEditName_textChanged(QString)
{
    on_update();
}

QList<int> BX_UI_Dialog_AddEntity::selectedSourceRows() const
{
    QList<int> rows;
    if (!pTableView->selectionModel())
        return rows;
    for (const QModelIndex &index : pTableView->selectionModel()->selectedIndexes()) {
        const int row = pSortModel->mapToSource(index).row();
        if (row >= 0 && !rows.contains(row))
            rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<eEntityType> BX_UI_Dialog_AddEntity::referencingKinds(BX_DB_Entity *entry) const
{
    QList<eEntityType> kinds;
    for (const QString &table : referencingTables) {
        const eEntityType kind = BX_Util_Global::entityType(table);
        BX_DB_TableModel *model = dataBase->getTableModel(kind);
        if (model && model->hasEntity(entry))
            kinds << kind;
    }
    return kinds;
}

// --- adding, removing, merging -------------------------------------------------------

void BX_UI_Dialog_AddEntity::on_pushButtonAdd_clicked()
{
    if (!tableModel || ui->lineEditName->text().remove(QLatin1Char(' ')).isEmpty())
        return;
    const int row = tableModel->rowCount();
    pendingNewId = tableModel->nextId();
    tableModel->insertRows(row, 1);
    tableModel->setData(tableModel->index(row, 0), pendingNewId, Qt::EditRole);
    tableModel->setData(tableModel->index(row, 1), ui->lineEditName->text(), Qt::EditRole);
    ui->lineEditName->clear();
    initTableModel();
    on_update();
}

void BX_UI_Dialog_AddEntity::on_pushButtonRemove_clicked()
{
    const QList<int> rows = selectedSourceRows();
    if (rows.isEmpty() || !tableModel)
        return;

    // First every entry of the selection: a referencing table that cannot
    // let go of its rows refuses the whole removal before anything changes.
    for (int row : rows) {
        BX_DB_Entity *entry = tableModel->getRecord(row);
        if (!entry)
            continue;
        QList<eEntityType> blocking;
        for (eEntityType kind : referencingKinds(entry))
            if (!dataBase->getTableModel(kind)->canRemoveReferences())
                blocking << kind;
        if (!blocking.isEmpty()) {
            BX_Util_MessageBox::information(
                tr("Der Eintrag <i>%1</i> wird noch verwendet von:<br><br>%2<br>Er kann nicht entfernt werden.")
                    .arg(BX_Util_MessageBox::escape(tableModel->data(tableModel->index(row, 1)).toString()),
                         BX_Util_Global::tableNames(blocking)));
            return;
        }
    }

    bool removed = false;
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        const int row = rows.at(i);
        BX_DB_Entity *entry = tableModel->getRecord(row);
        if (!entry)
            continue;
        const QList<eEntityType> kinds = referencingKinds(entry);
        if (!kinds.isEmpty()) {
            const QString name = BX_Util_MessageBox::escape(tableModel->data(tableModel->index(row, 1)).toString());
            const QString list = BX_Util_Global::tableNames(kinds);
            QString text;
            if (isSituationTable(tableName) && BX_Util_Global::hasALHtable(kinds))
                text = tr("Zu der Spielsituation <i>%1</i> sind noch folgende Daten abgespeichert:<br><br>%2<br>"
                          "Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Ausloesehandlungen "
                          "unwiederruflich loeschen?")
                           .arg(name, list);
            else if (isSituationTable(tableName))
                text = tr("Zu der Spielsituation <i>%1</i> sind noch folgende Daten abgespeichert:<br><br>%2<br>"
                          "Moechten Sie den Eintrag trotzdem entfernen und die Verknuepfungen unwiederruflich "
                          "loeschen?")
                           .arg(name, list);
            else
                text = tr("Zu dem Eintrag <i>%1</i> sind noch folgende Daten abgespeichert:<br><br>%2<br>"
                          "Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Daten unwiederruflich "
                          "loeschen?")
                           .arg(name, list);
            if (BX_Util_MessageBox::question(text, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton,
                                             QMessageBox::Yes, QMessageBox::No)
                != QMessageBox::Yes)
                break;
            // the references of one entry go together or not at all
            bool ok = dataBase->beginTransaction();
            for (int k = 0; ok && k < kinds.size(); ++k)
                ok = dataBase->getTableModel(kinds.at(k))->removeReference(entry);
            if (ok)
                ok = dataBase->commitTransaction();
            else if (dataBase->inTransaction())
                dataBase->rollbackTransaction();
            if (!ok) {
                BX_Util_MessageBox::information(tr("Beim entfernen der Verknuepfungen gab es einen Datenbank Fehler. "
                                                   "Die Verknuepfungen konnten nicht entfernt werden."));
                return;
            }
            storedChanges = true;
        }
        tableModel->removeEntity(entry);
        if (entry->id == pendingNewId)
            pendingNewId = 0;
        removed = true;
        if (!kinds.isEmpty() && isSituationTable(tableName))
            emit dataBase->situationenChanged();
    }
    if (removed) {
        initTableModel();
        on_update();
    }
}

void BX_UI_Dialog_AddEntity::on_pushButtonMerge_clicked()
{
    if (!tableModel || !isSituationTable(tableName))
        return;
    const QList<int> rows = selectedSourceRows();
    QList<BX_DB_Entity *> entries;
    for (int row : rows)
        if (BX_DB_Entity *entry = tableModel->getRecord(row))
            entries << entry;
    if (entries.size() < 2 || entries.size() != rows.size())
        return;
    BX_UI_Dialog_MergeEntity dialog(entries, fontPx(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The entry of the highest row survives; the others' references point to
    // it. Re-pointing, removing the others and the new name are one action:
    // a refused write anywhere leaves the file and the list as they were.
    BX_DB_Entity *survivor = entries.last();
    bool ok = dataBase->beginTransaction();
    for (int i = int(entries.size()) - 2; ok && i >= 0; --i) {
        BX_DB_Entity *entry = entries.at(i);
        for (const QString &table : std::as_const(referencingTables)) {
            BX_DB_TableModel *model = dataBase->getTableModel(BX_Util_Global::entityType(table));
            if (model && model->hasEntity(entry) && !model->mergeReferences(survivor, entry)) {
                ok = false;
                break;
            }
        }
    }
    QList<BX_DB_Entity *> changed;
    if (ok) {
        for (int i = int(entries.size()) - 2; i >= 0; --i)
            tableModel->removeEntity(entries.at(i));
        const int survivorRow = tableModel->rowOfId(survivor->id);
        if (survivorRow >= 0)
            pModelEntity->setData(pModelEntity->index(survivorRow, 0), dialog.newName, Qt::EditRole);
        changed = renamedSituations();
        ok = tableModel->submitModel();
    }
    if (ok)
        ok = dataBase->commitTransaction();
    else if (dataBase->inTransaction())
        dataBase->rollbackTransaction();
    if (!ok) {
        // the rolled back scope brought every taking part model's rows back
        if (!tableModel->isDirty())
            pendingNewId = 0;
        initTableModel();
        on_update();
        BX_Util_MessageBox::information(tr("Beim Zusammenfuegen der Verknuepfungen gab es einen Datenbank Fehler. "
                                           "Die Verknuepfungen konnten nicht zusammengefasst werden."));
        return;
    }
    storedChanges = true;
    // an added entry merged into another is no new entry for the opener
    for (int i = int(entries.size()) - 2; i >= 0; --i)
        if (entries.at(i)->id == pendingNewId)
            pendingNewId = 0;
    newEntityId = pendingNewId;
    entitiesChanged = changed;
    acceptChanges();
}

// --- accepting, resetting, quitting --------------------------------------------------

QList<BX_DB_Entity *> BX_UI_Dialog_AddEntity::renamedSituations() const
{
    QList<BX_DB_Entity *> changed;
    if (!tableModel || !isSituationTable(tableName))
        return changed;
    for (int row = 0; row < tableModel->rowCount(); ++row) {
        const bool removedRow =
            tableModel->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
        if (!removedRow && tableModel->isDirty(tableModel->index(row, 1)))
            if (BX_DB_Entity *entry = tableModel->getRecord(row))
                changed << entry;
    }
    return changed;
}

bool BX_UI_Dialog_AddEntity::acceptChanges()
{
    if (tableModel && tableModel->isDirty()) {
        // the situations whose name this accept changes, for the openers
        const QList<BX_DB_Entity *> changed = renamedSituations();
        if (!tableModel->submitModel())
            return false; // the pending edits stay for another try
        storedChanges = true;
        newEntityId = pendingNewId;
        if (isSituationTable(tableName))
            entitiesChanged = changed;
    }
    if (tableModel)
        tableModel->select();
    initTableModel();
    if (isSituationTable(tableName))
        emit dataBase->situationenChanged();
    on_update();
    return true;
}

void BX_UI_Dialog_AddEntity::on_pushButtonAccept_clicked()
{
    acceptChanges();
}

void BX_UI_Dialog_AddEntity::resetChanges()
{
    if (tableModel && tableModel->isDirty()) {
        // the table model's own revert also brings the cached entities back
        tableModel->revertModel();
        pendingNewId = 0;
    }
    if (tableModel)
        tableModel->select();
    initTableModel();
    on_update();
}

void BX_UI_Dialog_AddEntity::on_pushButtonReject_clicked()
{
    resetChanges();
}

void BX_UI_Dialog_AddEntity::on_pushButtonQuit_clicked()
{
    writeSettings();
    if (!tableModel || !tableModel->isDirty()) {
        accept();
        return;
    }
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = tr("Bron Tex");
    request.text = tr("Datenbank wurde geaendert. Moechten sie die Arnderungen speichern?");
    for (const QString &text : {tr("Ja"), tr("Nein"), tr("Abbrechen")}) {
        BX_Util_MessageBox::Button button;
        button.text = text;
        button.role = request.buttons.isEmpty() ? QMessageBox::YesRole
                      : request.buttons.size() == 1 ? QMessageBox::NoRole
                                                    : QMessageBox::RejectRole;
        request.buttons << button;
    }
    request.defaultIndex = 0;
    request.escapeIndex = 2;
    int answer = BX_Util_MessageBox::exec(request);
    if (answer < 0)
        answer = request.escapeIndex;
    if (answer == 0) {
        // a failed write keeps the editor open with every edit in place
        if (acceptChanges())
            accept();
        return;
    }
    if (answer == 1) {
        resetChanges();
        accept();
    }
}

void BX_UI_Dialog_AddEntity::closeEvent(QCloseEvent *event)
{
    on_pushButtonQuit_clicked();
    event->ignore();
}

void BX_UI_Dialog_AddEntity::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && focusWidget() != ui->lineEditName) {
        on_pushButtonRemove_clicked();
        event->accept();
        return;
    }
    // Escape and Return do nothing at the dialog level
    event->accept();
}

// --- mouse selection -----------------------------------------------------------------

QModelIndex BX_UI_Dialog_AddEntity::cellAt(QPointF pos) const
{
    return pSortModel->index(pTableView->rowAt(int(pos.y())), pTableView->columnAt(int(pos.x())));
}

void BX_UI_Dialog_AddEntity::makeCurrent(QPointF pos)
{
    // The gesture view keeps the presses from the table, so the tapped cell
    // is made the current one here: a key typed next opens this cell's
    // editor. Without it the table spent the first key on a search for a
    // name with that letter and opened the next key's editor there.
    const QModelIndex cell = cellAt(pos);
    if (cell.isValid() && pTableView->selectionModel())
        pTableView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void BX_UI_Dialog_AddEntity::on_mousePressed(QPointF pos)
{
    pressRow = pTableView->rowAt(int(pos.y()));
    makeCurrent(pos);
    if (modifierHeld())
        return;
    pTableView->selectionModel()->clearSelection();
    const QModelIndex index = pSortModel->index(pressRow, 0);
    if (index.isValid())
        pTableView->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void BX_UI_Dialog_AddEntity::on_mouseMoved(QPointF)
{
}

void BX_UI_Dialog_AddEntity::on_mouseReleased(QPointF pos)
{
    const int releaseRow = pTableView->rowAt(int(pos.y()));
    const bool modifier = modifierHeld();
    // a drag over several rows ends on the cell the keys go to
    makeCurrent(pos);
    QItemSelectionModel *selection = pTableView->selectionModel();
    if (!modifier && (releaseRow < 0 || pressRow < 0)) {
        selection->clearSelection();
        on_update();
        return;
    }
    if (!modifier)
        selection->clearSelection();
    const int from = std::max(0, std::min(pressRow, releaseRow));
    const int to = std::max(pressRow, releaseRow);
    for (int r = from; r <= to; ++r) {
        const QModelIndex index = pSortModel->index(r, 0);
        if (index.isValid())
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    on_update();
}

void BX_UI_Dialog_AddEntity::on_mouseDoubleClicked(QPointF pos)
{
    const QModelIndex cell = cellAt(pos);
    if (!cell.isValid() || pTableView->isRowHidden(cell.row()))
        return;
    makeCurrent(pos);
    pTableView->edit(cell);
}

// --- settings ------------------------------------------------------------------------

void BX_UI_Dialog_AddEntity::readSettings()
{
    // the room on the screen: the window frame and title come on top of the
    // dialog's own height
    const QRect screen = dataBase->getSizing()->availableGeometry();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight) + 16;
    const int roomHeight = screen.isValid() ? std::max(minimumSizeHint().height(), screen.height() - frame) : 0;
    const int roomWidth = screen.isValid() ? screen.width() - 16 : 0;

    const QByteArray geometry = QSettings().value(QLatin1String(geometryKey)).toByteArray();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
        // stored on a larger screen, it would hang off this one with its buttons
        if (roomHeight > 0 && (height() > roomHeight || width() > roomWidth))
            resize(std::min(width(), roomWidth), std::min(height(), roomHeight));
        return;
    }
    // the first time wide enough for every column of a large font (the
    // frames of the dialog, the group box and the view come on top)
    int needed = 0;
    for (int c = 0; c < pSortModel->columnCount(); ++c)
        if (!pTableView->isColumnHidden(c))
            needed += std::max(static_cast<QAbstractItemView *>(pTableView)->sizeHintForColumn(c), pHeader->sectionSizeHint(c));
    // and tall enough for every row, up to 85 % of the screen's
    // height: a coach reads twenty players without scrolling
    ensurePolished();
    pTableView->ensurePolished();
    const int rows = pSortModel->rowCount();
    int rowHeight = pTableView->verticalHeader()->defaultSectionSize();
    if (rows > 0)
        rowHeight = std::max({rowHeight, pTableView->rowHeight(0),
                              static_cast<QAbstractItemView *>(pTableView)->sizeHintForRow(0)});
    const int table = pHeader->sizeHint().height() + std::max(rows, 1) * rowHeight + 2 * pTableView->frameWidth()
                      + pTableView->horizontalScrollBar()->sizeHint().height();
    int wantedWidth = std::max(width(), needed + 70);
    if (roomWidth > 0)
        wantedWidth = std::min(wantedWidth, std::max(width(), roomWidth));
    // what the fields and buttons around the table take, as laid out
    resize(wantedWidth, height());
    layout()->activate();
    int wantedHeight = std::max(height(), height() - pTableView->height() + table);
    if (roomHeight > 0)
        wantedHeight = std::min(wantedHeight, std::max(height(), roomHeight * 17 / 20));
    resize(wantedWidth, wantedHeight);
}

void BX_UI_Dialog_AddEntity::writeSettings()
{
    QSettings().setValue(QLatin1String(geometryKey), saveGeometry());
}
