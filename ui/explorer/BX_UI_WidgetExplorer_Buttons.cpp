// The panel's buttons: grouping by league or club, the video tool's clip
// filter, font size, stretching, the edit button and the print requests.
#include "BX_UI_WidgetExplorer.h"
#include "ui_BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_Util_Sizing.h"

// Mirrors the stored grouping and clip filter onto the button checks and changes nothing else. The
// setters below call it both to show an accepted change and to restore the checks a click toggled
// before the change was refused or found unchanged.
void BX_UI_WidgetExplorer::initButtons()
{
    const BX_DB_Current *current = dataBase->getCurrent();
    // Only a stored mode of 1 checks the club button, so any other value shows as league grouping.
    const bool byClub = current->currentExplorerMode == 1;
    ui->pushButtonVerein->setChecked(byClub);
    ui->pushButtonLiga->setChecked(!byClub);
    const int filter = current->currentClipFilter;
    ui->pushButtonSpieler->setChecked(filter == 1);
    ui->pushButtonALHs->setChecked(filter == 2);
    ui->pushButtonSituationen->setChecked(filter == 3);
    // Videos is the fallback check: a filter of 0, a negative value or one above 3 (say 7) checks
    // Videos and leaves the other three unchecked.
    ui->pushButtonVideos->setChecked(filter < 1 || filter > 3);
}

// The click handlers pass 0 for league grouping and 1 for club grouping.
void BX_UI_WidgetExplorer::setExplorerMode(int mode)
{
    BX_DB_Current *current = dataBase->getCurrent();
    // Clicking the button already in force rebuilds nothing; initButtons only checks the button
    // again, because the click itself may have unchecked it.
    if (current->currentExplorerMode == mode) {
        initButtons();
        return;
    }
    // the tree built again reads every open team's rows into the models
    // that may hold the coach's pending edits: asked first, a cancel keeps
    // the grouping; while asked, the buttons show the grouping in force
    initButtons();
    if (!mayBeChanged())
        return;
    // The mode is stored before the rebuild because the tree-building methods read the grouping
    // from the current state.
    current->currentExplorerMode = mode;
    initButtons();
    rebuildTree();
}

void BX_UI_WidgetExplorer::rebuildTree()
{
    // The order matters: the full tree first, then the team children under its items, then the
    // selection restored on the new items, and only then the listeners told.
    initFullTree();
    initFullTeamChildren();
    initSelection();
    emit tree_refreshed();
}

// The click handlers pass 0 for videos, 1 for players, 2 for set plays and 3 for situations.
void BX_UI_WidgetExplorer::setClipFilter(int filter)
{
    BX_DB_Current *current = dataBase->getCurrent();
    if (current->currentClipFilter == filter) {
        initButtons();
        return;
    }
    // the teams' videos are read again, as for the grouping
    initButtons();
    if (!mayBeChanged())
        return;
    current->currentClipFilter = filter;
    initButtons();
    // Only the team children are built again, not the full tree as in rebuildTree, because the
    // clip filter leaves the grouping above the teams as it is.
    initFullTeamChildren();
    initSelection();
    emit tree_refreshed();
}

void BX_UI_WidgetExplorer::on_pushButtonLiga_clicked() { setExplorerMode(0); }
void BX_UI_WidgetExplorer::on_pushButtonVerein_clicked() { setExplorerMode(1); }
void BX_UI_WidgetExplorer::on_pushButtonVideos_clicked() { setClipFilter(0); }
void BX_UI_WidgetExplorer::on_pushButtonSpieler_clicked() { setClipFilter(1); }
void BX_UI_WidgetExplorer::on_pushButtonALHs_clicked() { setClipFilter(2); }
void BX_UI_WidgetExplorer::on_pushButtonSituationen_clicked() { setClipFilter(3); }

void BX_UI_WidgetExplorer::on_toolButtonStretch_clicked()
{
    // Only the flag is flipped here; the new width is applied in updateStretch once the animation
    // reports it has finished.
    dataBase->getSizing()->flipExplorerStretched();
}

void BX_UI_WidgetExplorer::on_animationFinished()
{
    updateStretch();
}

void BX_UI_WidgetExplorer::on_toolButtonFontSizeIncrease_clicked()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    // The index is raised by one with no bound checked here; the decrease button below lowers it
    // the same way.
    sizing->setExplorerSizeIndex(sizing->getExplorerSizeIndex() + 1);
}

void BX_UI_WidgetExplorer::on_toolButtonFontSizeDecrease_clicked()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    sizing->setExplorerSizeIndex(sizing->getExplorerSizeIndex() - 1);
}

// --- editing the selected entity -----------------------------------------------------

void BX_UI_WidgetExplorer::on_rename()
{
    // The in-place editor opens on the tree's current index, not on selectedItem.
    treeWidget->edit(treeWidget->currentIndex());
}

void BX_UI_WidgetExplorer::showEditDialog(BX_UI_ExplorerItem *item, bool ask)
{
    // With ask set, the pending-edits question is asked before any dialog opens; with ask cleared,
    // the dialog opens at once.
    if (!item || !item->entity)
        return;
    BX_DB_Entity *e = item->entity;
    // Teams are handled first because their dialog needs no parent team.
    if (e->entityType == eEntityTeam) {
        if (!ask || mayBeChanged())
            emit dataBase->showDialogTeam(e, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // The dialogs for the other kinds take the team that the item hangs under.
    BX_DB_Entity *team = item->parentEntity;
    switch (e->entityType) {
    case eEntitySpieler:
    case eEntityTermin:
    case eEntitySpiel:
    case eEntityALH:
    case eEntityVideo:
    case eEntityWebBrowser:
        break;
    default:
        // Kinds without a dialog return before the question, so the user is never asked for
        // nothing.
        return;
    }
    if (ask && !mayBeChanged())
        return;
    if (!team || team->entityType != eEntityTeam)
        return;
    switch (e->entityType) {
    case eEntitySpieler: {
        // The player dialog receives the squad row linking this team and this player, not the
        // player itself; with no such row no dialog opens, and with several only the first is
        // used.
        const QList<BX_DB_Entity *> rows = dataBase->getTableModel(eEntityTeamSpieler)->getEntitesWithBothEntities(team, e);
        if (!rows.isEmpty())
            emit dataBase->showDialogSpieler(team, rows.first());
        break;
    }
    case eEntityTermin: emit dataBase->showDialogTermin(team, e); break;
    case eEntitySpiel: emit dataBase->showDialogSpiel(team, e, nullptr); break;
    case eEntityALH: {
        // The set-play dialog is handed only the playbook row of this team and set play, found the
        // same way as the squad row above.
        const QList<BX_DB_Entity *> rows = dataBase->getTableModel(eEntityPlaybook)->getEntitesWithBothEntities(team, e);
        if (!rows.isEmpty())
            emit dataBase->showDialogALH(nullptr, nullptr, nullptr, rows.first());
        break;
    }
    case eEntityVideo: emit dataBase->showDialogVideo(team, e, nullptr); break;
    case eEntityWebBrowser: emit dataBase->showDialogLesezeichen(team, e, QString()); break;
    default: break;
    }
}

void BX_UI_WidgetExplorer::on_toolButtonEdit_clicked()
{
    // Open menus are closed even when nothing is selected.
    emit dataBase->killAllMenus();
    if (!selectedItem || !selectedItem->entity)
        return;
    // Leagues, seasons and clubs have no dialog; they are renamed in the tree itself.
    switch (selectedItem->entity->entityType) {
    case eEntityLiga:
    case eEntitySaison:
    case eEntityVerein:
        // renaming in place asks no view
        treeWidget->edit(treeWidget->currentIndex());
        break;
    default:
        showEditDialog(selectedItem, true);
        break;
    }
}

// Each menu handler opens the dialog only when the selection is still of its own kind, so a menu
// left over from another kind does nothing.
void BX_UI_WidgetExplorer::on_editTeam() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntityTeam) showEditDialog(selectedItem, true); }
void BX_UI_WidgetExplorer::on_editSpieler() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntitySpieler) showEditDialog(selectedItem, true); }
void BX_UI_WidgetExplorer::on_editTermin() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntityTermin) showEditDialog(selectedItem, true); }
void BX_UI_WidgetExplorer::on_editSpiel() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntitySpiel) showEditDialog(selectedItem, true); }
void BX_UI_WidgetExplorer::on_editALH() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntityALH) showEditDialog(selectedItem, true); }
void BX_UI_WidgetExplorer::on_editVideo() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntityVideo) showEditDialog(selectedItem, true); }
void BX_UI_WidgetExplorer::on_editURL() { if (selectedItem && selectedItem->entity && selectedItem->entity->entityType == eEntityWebBrowser) showEditDialog(selectedItem, true); }

// --- print requests for the current view ---------------------------------------------

void BX_UI_WidgetExplorer::on_printTeamKader() { dataBase->emitSignalToBodyWidget(eBodyPrintTeamKader); }
// Each print request only names what to print and forwards it to the body widget, which does the
// printing.
void BX_UI_WidgetExplorer::on_printTeamAnwesenheit() { dataBase->emitSignalToBodyWidget(eBodyPrintTeamAnwesenheit); }
void BX_UI_WidgetExplorer::on_printTeamStatistik() { dataBase->emitSignalToBodyWidget(eBodyPrintTeamStatistik); }
void BX_UI_WidgetExplorer::on_printTrainingsplan() { dataBase->emitSignalToBodyWidget(eBodyPrintTrainingsplan); }
void BX_UI_WidgetExplorer::on_printSpielVorlage() { dataBase->emitSignalToBodyWidget(eBodyPrintSpielVorlage); }
void BX_UI_WidgetExplorer::on_printSpielAuswertung() { dataBase->emitSignalToBodyWidget(eBodyPrintSpielAuswertung); }
void BX_UI_WidgetExplorer::on_printPlaybookALH() { dataBase->emitSignalToBodyWidget(eBodyPrintPlaybookALH); }
void BX_UI_WidgetExplorer::on_printPlaybookTeam() { dataBase->emitSignalToBodyWidget(eBodyPrintPlaybookTeam); }
