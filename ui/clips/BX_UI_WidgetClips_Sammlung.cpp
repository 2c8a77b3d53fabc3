// Clip collections in the clip panel: choosing, creating, filling,
// reordering and pruning them, deleting a clip from the database and from
// every collection at once, and handing a collection to the export.
#include "BX_UI_WidgetClips.h"
#include "ui_BX_UI_WidgetClips.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_ViewModelVideoClipExport.h"
#include "BX_DB_ViewModelVideoClips.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>

// Every change of collection goes through here, so the left table's view model always shows the
// same collection that plus, minus and the move buttons work on.
void BX_UI_WidgetClips::setCurrentSammlung(BX_DB_EntitySammlung *sammlung)
{
    currentSammlung = sammlung;
    viewModelSammlung->setSammlung(sammlung);
}

// Stores the collection's name and item string in its table row and submits it. Returns false when
// the model is not a BX_DB_TableModelSammlung, when the collection is null, or when setting or
// submitting fails.
bool BX_UI_WidgetClips::writeSammlung(BX_DB_EntitySammlung *sammlung)
{
    auto *model = qobject_cast<BX_DB_TableModelSammlung *>(tableModelSammlung);
    if (!model || !sammlung)
        return false;
    // every row, so that the collection's row is found
    model->setEntityFilter(nullptr);
    // The && means the submit runs only when setSammlung accepted the row.
    if (model->setSammlung(sammlung, sammlung->name(), sammlung->sammlungString()) && model->submitModel())
        return true;
    // the collection reads its items from the file again: a refused step
    // must not ride along with the next one that is written
    model->revertModel();
    return false;
}

// Refills the collection box in sorted order, with the "choose" entry first, and selects the
// current collection's id (0 when there is none).
void BX_UI_WidgetClips::initSammlungen()
{
    if (!tableModelSammlung)
        return;
    // filling the box is no choice of the user
    const QSignalBlocker blocker(ui->comboBoxSammlungen);
    dataBase->fillComboBoxSorted(ui->comboBoxSammlungen, eEntitySammlung, tr("<Sammlung auswaehlen>"),
                                 currentSammlung ? currentSammlung->id : 0);
    // If the box's current entry carries id 0 after the fill, the stored collection is no longer
    // offered, so the widget lets go of it rather than keep one the box does not show.
    if (currentSammlung && ui->comboBoxSammlungen->currentData().toInt() == 0)
        setCurrentSammlung(nullptr);
}

void BX_UI_WidgetClips::onComboBoxSammlungenCurrentIndexChanged()
{
    if (!tableModelSammlung)
        return;
    const int id = ui->comboBoxSammlungen->currentData().toInt();
    // The chosen id is looked up in the collection table model. A lookup that yields no collection
    // leaves the widget with none, and the left table and the buttons are rebuilt for that.
    setCurrentSammlung(dynamic_cast<BX_DB_EntitySammlung *>(tableModelSammlung->getEntity(id)));
    initTableViewLeft();
    on_updateButtons();
}

// Opens the entity editor over the collection table and waits for it. Returns editor.newEntityId,
// which the caller reads as "nothing new" when it is below 1.
int BX_UI_WidgetClips::editSammlungen()
{
    if (!tableModelSammlung)
        return 0;
    // no table refers to a collection: its clips are listed in its own row
    BX_UI_Dialog_AddEntity editor(dataBase, tr("Sammlungen"), tableModelSammlung, BX_Util_Global::tableSammlung(), {},
                                  this);
    BX_Util_Dialogs::execDialog(&editor);
    return editor.newEntityId;
}

void BX_UI_WidgetClips::on_toolButtonAddSammlungen_clicked()
{
    const int before = currentSammlung ? currentSammlung->id : 0;
    int id = editSammlungen();
    // If the editor created nothing, the collection chosen before is selected again. For example,
    // before = 4 and editSammlungen() = 0 give id 4.
    if (id < 1)
        id = before;
    if (!tableModelSammlung)
        return;
    setCurrentSammlung(dynamic_cast<BX_DB_EntitySammlung *>(tableModelSammlung->getEntity(id)));
    // The box is refilled with the widget's connections cut, so the refill does not run the
    // widget's own handlers.
    disconnectSignals();
    initSammlungen();
    connectSignals();
    initTableViewLeft();
    on_updateButtons();
}

void BX_UI_WidgetClips::on_plusClicked()
{
    // Adding needs a clip and a collection, and does nothing in filter mode. The clip is shown
    // again with signals cut so showing it starts no handlers.
    if (!currentClip || clipFilterMode || !currentSammlung)
        return;
    currentSammlung->addClip(currentClip);
    writeSammlung(currentSammlung);
    initTableViewLeft();
    disconnectSignals();
    showCurrentClip();
    initClip();
    on_updateButtons();
    connectSignals();
}

void BX_UI_WidgetClips::on_minusClicked()
{
    if (!currentClip)
        return;
    QItemSelectionModel *selection = tableViewLeft->selectionModel();
    // Minus has two meanings. With a row selected in a collection's list it only removes that
    // entry. Otherwise it deletes the current clip from the database and from every collection.
    if (!clipFilterMode && currentSammlung && selection && !selection->selectedIndexes().isEmpty())
        removeSammlungItem();
    else
        deleteCurrentClip();
}

void BX_UI_WidgetClips::removeSammlungItem()
{
    int count = -1;
    int row = -1;
    getSelectedRow(count, row);
    // A row of -1 (no selection) or one past the list is ignored.
    if (row < 0 || row >= count)
        return;
    currentSammlung->remove(row);
    writeSammlung(currentSammlung);
    initTableViewLeft();
    // Selects the entry above the removed one, or row 0 when the first was removed. Removing row 3
    // selects row 2. Removing row 0 of [a,b,c] selects the new row 0, which is b. An emptied
    // collection clears the selection and leaves no current clip.
    const int next = row > 0 ? row - 1 : 0;
    currentClip = currentSammlung->itemCount() > 0 ? currentSammlung->itemClip(next) : nullptr;
    disconnectSignals();
    if (currentClip)
        selectListRow(tableViewLeft, next);
    else
        tableViewLeft->clearSelection();
    showCurrentClip();
    initClip();
    on_updateButtons();
    connectSignals();
}

void BX_UI_WidgetClips::deleteCurrentClip()
{
    auto *sammlungen = qobject_cast<BX_DB_TableModelSammlung *>(tableModelSammlung);
    if (!sammlungen || !tableModelClip || !sortModelClips)
        return;
    const int r = findCurrentClipRow();
    // a clip the list does not hold is not deleted from here
    if (r < 0)
        return;

    // The neighbour is found before anything is deleted. The search goes upward first, then
    // downward, and skips rows already pending removal. For example, with r = 2 and row 1 pending,
    // next is row 0.
    BX_DB_EntityClip *next = nullptr;
    for (int i = r - 1; i >= 0 && !next; --i) {
        if (!isRowPendingRemoval(sourceRowOfListRow(i)))
            next = clipOfListRow(i);
    }
    for (int i = r + 1; i < sortModelClips->rowCount() && !next; ++i) {
        if (!isRowPendingRemoval(sourceRowOfListRow(i)))
            next = clipOfListRow(i);
    }

    QList<BX_DB_EntitySammlung *> holders;
    QStringList names;
    // Collects every collection that holds the clip. The names are escaped because the question is
    // rich text joined with <br>.
    for (int i = 0; i < tableModelSammlung->rowCount(); ++i) {
        auto *sammlung = dynamic_cast<BX_DB_EntitySammlung *>(tableModelSammlung->getRecord(i));
        if (sammlung && sammlung->containsClip(currentClip)) {
            holders << sammlung;
            names << BX_Util_MessageBox::escape(QString(sammlung->name())) + QStringLiteral("<br>");
        }
    }
    // The question appears only when some collection holds the clip. Any answer other than Yes
    // returns with nothing changed.
    if (!holders.isEmpty()) {
        const QString text = tr("Der Clip ist noch in folgenden Sammlungen verlinkt:<br><br>%1<br>Moechten Sie den "
                                "Clip trotzdem aus der Datenbank und allen Sammlungen loeschen?")
                                 .arg(names.join(QString()));
        if (BX_Util_MessageBox::question(text, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton,
                                         QMessageBox::Yes, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }

    // the collections and the clip row land together or not at all
    BX_DB_EntityClip *deleted = currentClip;
    dataBase->beginTransaction();
    bool ok = true;
    if (!holders.isEmpty()) {
        // The filter is cleared so every holder's row can be reached, as in writeSammlung.
        sammlungen->setEntityFilter(nullptr);
        for (BX_DB_EntitySammlung *sammlung : std::as_const(holders)) {
            sammlung->removeClip(deleted);
            // After the first failure the && skips further writes, but removeClip still runs on
            // every entity in memory. The initCode calls below undo that.
            ok = ok && sammlungen->setSammlung(sammlung, sammlung->name(), sammlung->sammlungString());
        }
        ok = ok && sammlungen->submitModel();
    }
    // parked, not freed: the scene editor and the collections may still point at it
    ok = ok && tableModelClip->removeEntity(deleted);
    ok = ok && viewModelClips->accept();
    // On failure the clip stays current and both tables and the buttons are rebuilt from the
    // rolled back data.
    if (!ok) {
        dataBase->rollbackTransaction();
        // the rolled back collections read their items from the file again
        for (BX_DB_EntitySammlung *sammlung : std::as_const(holders))
            sammlung->initCode();
        initTableViewLeft();
        initTableViewRight();
        on_updateButtons();
        return;
    }
    // If the commit fails, the collections are re-read and the method returns with the deleted
    // clip still current.
    if (!dataBase->commitTransaction()) {
        for (BX_DB_EntitySammlung *sammlung : std::as_const(holders))
            sammlung->initCode();
        return;
    }
    currentClip = next;
    refreshAfterAccept();
    if (next) {
        // The row is searched again after the refresh because the deleted row no longer counts. A
        // neighbour that sat at r + 1 is now at r.
        const int row = findCurrentClipRow();
        if (row >= 0)
            selectListRow(clipListTable(), row);
    }
    on_updateButtons();
}

void BX_UI_WidgetClips::on_moveUpClicked()
{
    if (!currentSammlung)
        return;
    int count = -1;
    int row = -1;
    getSelectedRow(count, row);
    // Catches both "no selection" (-1) and the first row. The selection follows the item to row -
    // 1, so repeated clicks keep moving it up.
    if (row < 1)
        return;
    currentSammlung->moveUp(row);
    writeSammlung(currentSammlung);
    initTableViewLeft();
    tableViewLeft->selectRow(row - 1);
    tableViewLeft->setCurrentIndex(viewModelSammlung->index(row - 1, 0));
    on_updateButtons();
}

void BX_UI_WidgetClips::on_moveDownClicked()
{
    if (!currentSammlung)
        return;
    int count = -1;
    int row = -1;
    getSelectedRow(count, row);
    // The last row cannot move down. With count 5, rows 0 to 3 can move and row 4 cannot.
    if (row < 0 || row >= count - 1)
        return;
    currentSammlung->moveDown(row);
    writeSammlung(currentSammlung);
    initTableViewLeft();
    tableViewLeft->selectRow(row + 1);
    tableViewLeft->setCurrentIndex(viewModelSammlung->index(row + 1, 0));
    on_updateButtons();
}

void BX_UI_WidgetClips::exportSammlung(BX_DB_EntitySammlung *sammlung)
{
    BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, dataBase, this);
    dialog.exec();
}

void BX_UI_WidgetClips::on_pushButtonExportSammlung_clicked()
{
    if (!currentSammlung)
        return;
    // The player is held for the whole modal export and resumed when the dialog closes, whatever
    // the dialog's result.
    if (player)
        player->interruptPlayer();
    exportSammlung(currentSammlung);
    if (player)
        player->continuePlayer();
}
