// How a selection comes about and travels: clicks, the current item handed
// to the view, the selection restored on every view switch, the selections
// views ask for, renaming in place, the add popup and the add requests.
#include "BX_UI_WidgetExplorer.h"
#include "ui_BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerMenu.h"
#include "BX_UI_ExplorerTreeWidget.h"

#include <QTreeWidgetItemIterator>

namespace {
// Null-tolerant type test: a null entity gives false, so callers can pass parentEntity or other
// optional links without checking them first.
bool isKind(const BX_DB_Entity *entity, eEntityType kind)
{
    return entity && entity->entityType == kind;
}
// The first item below the given one, in tree order, that shows the
// entity; with a group given, the one in that group (a video is listed under
// every player, set play or situation it has clips of).
BX_UI_ExplorerItem *findDescendant(QTreeWidgetItem *item, BX_DB_Entity *entity, BX_DB_Entity *group = nullptr)
{
    // Depth-first in pre-order: each child is tested before its own subtree is searched, so the
    // first match in tree order wins. Children that are not explorer items are skipped and not
    // descended into. Example: a video under the groups of players A and B, searched with group B,
    // passes over A's copy and returns B's.
    for (int i = 0; i < item->childCount(); ++i) {
        auto *child = dynamic_cast<BX_UI_ExplorerItem *>(item->child(i));
        if (child && child->entity == entity && (!group || child->parentEntity == group))
            return child;
        if (BX_UI_ExplorerItem *below = child ? findDescendant(child, entity, group) : nullptr)
            return below;
    }
    return nullptr;
}
// Unlike operator[], find never inserts, so a view mode with no saved entry gives null and leaves
// the map unchanged.
BX_DB_Entity *lookup(const std::map<eViewMode, BX_DB_Entity *> &map, int mode)
{
    const auto it = map.find(eViewMode(mode));
    return it == map.end() ? nullptr : it->second;
}
}

// Signals are disconnected around setCurrentItem, so the change of current item does not reach the
// handlers that connectSignals wires up. selectedItem is therefore set here by hand.
void BX_UI_WidgetExplorer::selectSilently(QTreeWidgetItem *item)
{
    disconnectSignals();
    treeWidget->setCurrentItem(item);
    selectedItem = dynamic_cast<BX_UI_ExplorerItem *>(item);
    connectSignals();
}

void BX_UI_WidgetExplorer::on_mouseClicked(QPointF point)
{
    // The point is truncated to whole pixels. A click on empty space gives null, and
    // setCurrentItem(nullptr) then clears the current item.
    selectedItem = dynamic_cast<BX_UI_ExplorerItem *>(treeWidget->itemAt(QPoint(int(point.x()), int(point.y()))));
    // the current-item road runs inside, when the item changes
    treeWidget->setCurrentItem(selectedItem);
    // selectedItem is assigned above, before setCurrentItem, so it holds the clicked item even
    // when the current item does not change and no change signal follows.
    updateButtons();
    emit dataBase->killAllMenus();
    dataBase->getCurrent()->writeSettings();
}

void BX_UI_WidgetExplorer::on_itemChanged(QTreeWidgetItem *pItem, QTreeWidgetItem *)
{
    emit dataBase->killAllMenus();
    // Menus are closed even during a rebuild, but while rebuilding is set the item is neither
    // adopted nor announced to the view.
    if (rebuilding)
        return;
    selectedItem = dynamic_cast<BX_UI_ExplorerItem *>(pItem);
    emit explorerItem_clicked(selectedItem);
}

void BX_UI_WidgetExplorer::on_mouseDoubleClicked(QPointF point)
{
    const QPoint p(int(point.x()), int(point.y()));
    selectedItem = dynamic_cast<BX_UI_ExplorerItem *>(treeWidget->itemAt(p));
    // The index is taken at the same truncated point, so it refers to the same row that itemAt
    // returned.
    const QModelIndex index = treeWidget->indexAt(p);
    treeWidget->setCurrentItem(selectedItem);
    // the delegate decides: a line edit for a name, or the entity's dialog
    if (index.isValid())
        treeWidget->edit(index);
    updateButtons();
    emit dataBase->killAllMenus();
}

void BX_UI_WidgetExplorer::on_entityRenamed(BX_DB_Entity *pEntity, QString name)
{
    // Only leagues, clubs and seasons can be renamed in place. Any other type returns before the
    // model is touched.
    if (!pEntity)
        return;
    BX_DB_TableModel *model = dataBase->getTableModel(pEntity->entityType);
    bool set = false;
    switch (pEntity->entityType) {
    case eEntityLiga:
        // The static_cast relies on getTableModel returning the model subclass that matches the
        // entity type being switched on.
        set = static_cast<BX_DB_TableModelLiga *>(model)->setLiga(pEntity, BX_Util_String(name));
        break;
    case eEntityVerein:
        set = static_cast<BX_DB_TableModelVerein *>(model)->setVerein(pEntity, BX_Util_String(name));
        break;
    case eEntitySaison:
        set = static_cast<BX_DB_TableModelSaison *>(model)->setSaison(pEntity, BX_Util_String(name));
        break;
    default:
        return;
    }
    // A failed setter leaves nothing to submit or revert, so the tree keeps its old text.
    if (!set)
        return;
    if (!model->submitModel()) {
        // the name written into the row and the entity must not stay
        model->revertModel();
        return;
    }
    // A season is relabelled through its own item. Every other renamed entity is looked for only
    // one level below the top-level items.
    if (pEntity->entityType == eEntitySaison) {
        getSaisonItem(pEntity)->setData(0, Qt::DisplayRole, name);
        return;
    }
    // The break only leaves the inner loop, so every top-level item relabels its first child that
    // shows the entity.
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *saisonItem = treeWidget->topLevelItem(i);
        for (int j = 0; j < saisonItem->childCount(); ++j) {
            auto *child = dynamic_cast<BX_UI_ExplorerItem *>(saisonItem->child(j));
            if (child && child->entity == pEntity) {
                child->setData(0, Qt::DisplayRole, name);
                break;
            }
        }
    }
}

void BX_UI_WidgetExplorer::on_entityEditor(BX_DB_Entity *pEntity, BX_DB_Entity *pParent, BX_DB_Entity *)
{
    if (!pEntity)
        return;
    // A team opens its dialog without season, league, club or further context, whatever its parent
    // is.
    if (pEntity->entityType == eEntityTeam) {
        emit dataBase->showDialogTeam(pEntity, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // All other kinds need a team as parent, because the dialogs below are opened for that team.
    if (!isKind(pParent, eEntityTeam))
        return;
    switch (pEntity->entityType) {
    // Players and set plays are edited through the link row that joins them to this team. Only the
    // first such row is used, and with no row no dialog opens.
    case eEntitySpieler: {
        const QList<BX_DB_Entity *> rows =
            dataBase->getTableModel(eEntityTeamSpieler)->getEntitesWithBothEntities(pParent, pEntity);
        if (!rows.isEmpty())
            emit dataBase->showDialogSpieler(pParent, rows.first());
        break;
    }
    case eEntityALH: {
        const QList<BX_DB_Entity *> rows =
            dataBase->getTableModel(eEntityPlaybook)->getEntitesWithBothEntities(pParent, pEntity);
        if (!rows.isEmpty())
            emit dataBase->showDialogALH(pParent, nullptr, nullptr, rows.first());
        break;
    }
    case eEntityTermin: emit dataBase->showDialogTermin(pParent, pEntity); break;
    case eEntitySpiel: emit dataBase->showDialogSpiel(pParent, pEntity, nullptr); break;
    case eEntityVideo: emit dataBase->showDialogVideo(pParent, pEntity, nullptr); break;
    case eEntityWebBrowser: emit dataBase->showDialogLesezeichen(pParent, pEntity, QString()); break;
    default: break;
    }
}

// --- the add popup and the add requests ----------------------------------------------

void BX_UI_WidgetExplorer::on_toolButtonPlus_clicked()
{
    // The plus button toggles the menu: a second click while the menu shows only hides it.
    if (explorerMenu->isVisible()) {
        explorerMenu->on_hideMenu();
        return;
    }
    emit dataBase->killAllMenus();
    // With no selection, or a selected item without an entity, the kind is eEntityNone. Together
    // with the view mode it chooses which additions the menu offers.
    const eEntityType kind = selectedItem && selectedItem->entity ? selectedItem->entity->entityType : eEntityNone;
    explorerMenu->showMenu(kind, eViewMode(viewMode()), addDialogPoint());
}

// Returns the item's entity if it is a team, else its parent if that is a team, else null. Adding
// children therefore works only from a team or from a direct child of a team.
BX_DB_Entity *BX_UI_WidgetExplorer::itemTeam(BX_UI_ExplorerItem *item) const
{
    if (!item)
        return nullptr;
    if (isKind(item->entity, eEntityTeam))
        return item->entity;
    if (isKind(item->parentEntity, eEntityTeam))
        return item->parentEntity;
    return nullptr;
}

void BX_UI_WidgetExplorer::on_addTeam()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged())
        return;
    // The fields left null are left for the team dialog to fill. Example: a league under a season
    // pre-fills season and league. A player under a team pre-fills all four from that team.
    BX_DB_Entity *saison = nullptr, *liga = nullptr, *verein = nullptr, *mannschaft = nullptr;
    BX_DB_Entity *e = selectedItem ? selectedItem->entity : nullptr;
    BX_DB_Entity *team = nullptr;
    if (isKind(e, eEntitySaison)) {
        saison = e;
    } else if (isKind(e, eEntityLiga)) {
        saison = selectedItem->parentEntity;
        liga = e;
    } else if (isKind(e, eEntityVerein)) {
        saison = selectedItem->parentEntity;
        verein = e;
    } else if (isKind(e, eEntityTeam)) {
        team = e;
    } else if (isKind(e, eEntitySpieler) && isKind(selectedItem->parentEntity, eEntityTeam)) {
        team = selectedItem->parentEntity;
    }
    // A team found from the selection replaces any values set above with its own season, league,
    // club and team.
    if (team) {
        saison = team->getSaison();
        liga = team->getLiga();
        verein = team->getVerein();
        mannschaft = team->getMannschaft();
    }
    emit dataBase->showDialogTeam(nullptr, saison, liga, verein, mannschaft);
}

void BX_UI_WidgetExplorer::on_addSpieler()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged())
        return;
    // Without a team at or just above the selection, nothing opens and no message is shown.
    if (BX_DB_Entity *team = itemTeam(selectedItem))
        emit dataBase->showDialogSpieler(team, nullptr);
}

void BX_UI_WidgetExplorer::on_addTermin()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged())
        return;
    if (BX_DB_Entity *team = itemTeam(selectedItem))
        emit dataBase->showDialogTermin(team, nullptr);
}

void BX_UI_WidgetExplorer::on_addALH()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged())
        return;
    if (BX_DB_Entity *team = itemTeam(selectedItem))
        emit dataBase->showDialogALH(team, nullptr, nullptr, nullptr);
}

void BX_UI_WidgetExplorer::on_addURL()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged())
        return;
    if (BX_DB_Entity *team = itemTeam(selectedItem))
        emit dataBase->showDialogLesezeichen(team, nullptr, dataBase->getCurrent()->currentURL);
}

void BX_UI_WidgetExplorer::on_addSpiel()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged() || !selectedItem)
        return;
    BX_DB_Entity *e = selectedItem->entity;
    BX_DB_Entity *p = selectedItem->parentEntity;
    // The order sets precedence: a season item, a season's child, a team, a team's child. A season
    // is expanded first so its children are showing.
    if (isKind(e, eEntitySaison)) {
        if (!selectedItem->isExpanded())
            selectedItem->setExpanded(true);
        // Only the third argument is set, so the dialog opens for the season without a team.
        emit dataBase->showDialogSpiel(nullptr, nullptr, e);
    } else if (isKind(p, eEntitySaison)) {
        emit dataBase->showDialogSpiel(nullptr, nullptr, p);
    } else if (isKind(e, eEntityTeam)) {
        emit dataBase->showDialogSpiel(e, nullptr, nullptr);
    } else if (isKind(p, eEntityTeam)) {
        emit dataBase->showDialogSpiel(p, nullptr, nullptr);
    }
}

void BX_UI_WidgetExplorer::on_addVideo()
{
    emit dataBase->killAllMenus();
    if (!mayBeChanged() || !selectedItem)
        return;
    BX_DB_Entity *e = selectedItem->entity;
    BX_DB_Entity *p = selectedItem->parentEntity;
    // Same order of precedence as on_addSpiel, with the video dialog.
    if (isKind(e, eEntitySaison)) {
        if (!selectedItem->isExpanded())
            selectedItem->setExpanded(true);
        emit dataBase->showDialogVideo(nullptr, nullptr, e);
    } else if (isKind(p, eEntitySaison)) {
        emit dataBase->showDialogVideo(nullptr, nullptr, p);
    } else if (isKind(e, eEntityTeam)) {
        emit dataBase->showDialogVideo(e, nullptr, nullptr);
    } else if (isKind(p, eEntityTeam)) {
        emit dataBase->showDialogVideo(p, nullptr, nullptr);
    }
}

// --- buttons -------------------------------------------------------------------------

void BX_UI_WidgetExplorer::updateButtons()
{
    // The buttons follow the tree's own selection, not selectedItem, so they match what the tree
    // shows.
    const QList<QTreeWidgetItem *> selected = treeWidget->selectedItems();
    auto *item = selected.isEmpty() ? nullptr : dynamic_cast<BX_UI_ExplorerItem *>(selected.first());
    bool edit = false;
    bool minus = false;
    // No selection, or an item without an entity, leaves both buttons disabled.
    if (item && item->entity) {
        const bool videoTool = viewMode() == eViewVideoTool;
        switch (item->entity->entityType) {
        // Set plays, situations and players can be edited and removed except in the video tool
        // view.
        case eEntityALH:
        case eEntitySituation:
        case eEntitySpieler:
            edit = minus = !videoTool;
            break;
        // Leagues, seasons and clubs can be edited but never removed from here.
        case eEntityLiga:
        case eEntitySaison:
        case eEntityVerein:
            edit = true;
            break;
        // A video can only be edited or removed while no clip filter is active.
        case eEntityVideo:
            edit = minus = clipFilter() == 0;
            break;
        default:
            edit = minus = true;
            break;
        }
    }
    ui->toolButtonEdit->setEnabled(edit);
    ui->toolButtonMinus->setEnabled(minus);
}

void BX_UI_WidgetExplorer::on_updateEditIcons()
{
    updateButtons();
    emit dataBase->killAllMenus();
}

// --- restoring the selection ---------------------------------------------------------

void BX_UI_WidgetExplorer::initSelection()
{
    BX_DB_Current *current = dataBase->getCurrent();
    const int mode = viewMode();
    // The saved current, parent and parent-of-parent entities are kept separately for each view
    // mode. A mode with no entry gives null.
    BX_DB_Entity *E = lookup(current->currentEntity, mode);
    BX_DB_Entity *P = lookup(current->parentEntity, mode);
    BX_DB_Entity *T = lookup(current->parentParentEntity, mode);

    // With nothing saved for this mode, the tree's own first selected item is adopted and written
    // back as this mode's saved triple. Its extraEntity goes into parentParentEntity.
    if (!E) {
        selectedItem = nullptr;
        const QList<QTreeWidgetItem *> selected = treeWidget->selectedItems();
        // The mode >= 0 check keeps a negative value from being cast to eViewMode and used as a
        // key.
        if (!selected.isEmpty() && mode >= 0) {
            selectedItem = dynamic_cast<BX_UI_ExplorerItem *>(selected.first());
            if (selectedItem) {
                current->currentEntity[eViewMode(mode)] = selectedItem->entity;
                current->parentEntity[eViewMode(mode)] = selectedItem->parentEntity;
                current->parentParentEntity[eViewMode(mode)] = selectedItem->extraEntity;
            }
        }
        return;
    }

    // the team whose children hold E, and whether E sits in a group below it
    BX_DB_Entity *team = nullptr;
    bool inGroup = false;
    // For most team children the parent P is the team. A video is either listed directly under the
    // team (P is the team) or under a group. Example: a video under a player group has E video, P
    // player, T team, so team is T and inGroup is true.
    switch (E->entityType) {
    case eEntityALH:
    case eEntityPlaybook:
    case eEntitySituation:
    case eEntitySpiel:
    case eEntitySpieler:
    case eEntityTermin:
    case eEntityWebBrowser:
        team = P;
        break;
    case eEntityVideo:
        if (isKind(P, eEntityTeam)) {
            team = P;
        } else if (isKind(T, eEntityTeam)) {
            team = T;
            inGroup = true;
        }
        break;
    default:
        break;
    }

    // A flat pre-order snapshot of every item, collapsed branches included, taken before anything
    // is expanded below.
    const QList<QTreeWidgetItem *> items = [this] {
        QList<QTreeWidgetItem *> all;
        for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
            all << *it;
        return all;
    }();

    switch (E->entityType) {
    // A league or club is matched together with its parent, because the same league or club can
    // appear under several seasons. Only that parent is expanded.
    case eEntityLiga:
    case eEntityVerein:
        for (QTreeWidgetItem *i : items) {
            auto *item = dynamic_cast<BX_UI_ExplorerItem *>(i);
            auto *parent = dynamic_cast<BX_UI_ExplorerItem *>(i->parent());
            if (item && parent && item->entity == E && parent->entity == P) {
                parent->setExpanded(true);
                selectSilently(item);
                return;
            }
        }
        return;
    case eEntitySaison:
    case eEntityTeam:
        // A season or team is taken at its first item anywhere in the tree, and every ancestor is
        // expanded so that item can be seen.
        for (QTreeWidgetItem *i : items) {
            auto *item = dynamic_cast<BX_UI_ExplorerItem *>(i);
            if (item && item->entity == E) {
                for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
                    p->setExpanded(true);
                selectSilently(item);
                return;
            }
        }
        return;
    default:
        break;
    }

    if (!team)
        return;
    BX_UI_ExplorerItem *teamItem = teamItems.value(team);
    if (!teamItem)
        return;
    // The team's children are built before its ancestors open. A collapsed ancestor is expanded
    // only when needed, because expanding it builds its teams' children again.
    initTeamChildren(teamItem);
    // expanding a collapsed league or club builds its teams' children again
    for (QTreeWidgetItem *p = teamItem->parent(); p; p = p->parent())
        if (!p->isExpanded())
            p->setExpanded(true);
    teamItem->setExpanded(true);
    // Inside a group the copy under group P is preferred. If there is none, any copy below the
    // team is used.
    BX_UI_ExplorerItem *found = inGroup ? findDescendant(teamItem, E, P) : nullptr;
    if (!found)
        found = findDescendant(teamItem, E);
    if (found) {
        if (inGroup && found->parent())
            found->parent()->setExpanded(true);
        selectSilently(found);
        return;
    }
    // When nothing matches, selectedItem may fall back to the team's parent item. The tree's
    // current item is not changed.
    if (!selectedItem)
        selectedItem = dynamic_cast<BX_UI_ExplorerItem *>(teamItem->parent());
}

// --- selections asked for by views ---------------------------------------------------

void BX_UI_WidgetExplorer::on_entityClicked(BX_DB_Entity *pEntity, BX_DB_Entity *pTeam)
{
    BX_UI_ExplorerItem *teamItem = teamItems.value(pTeam);
    if (!teamItem || !pEntity)
        return;
    // Only direct children of the team are searched. The view is told first, and the tree then
    // follows silently, so on_itemChanged does not announce the item a second time.
    for (int i = 0; i < teamItem->childCount(); ++i) {
        auto *child = dynamic_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
        if (child && child->entity == pEntity) {
            emit explorerItem_clicked(child);
            selectSilently(child);
            return;
        }
    }
}

void BX_UI_WidgetExplorer::on_teamClicked(BX_DB_Entity *pTeam)
{
    BX_UI_ExplorerItem *teamItem = teamItems.value(pTeam);
    if (!teamItem)
        return;
    // The team item is announced to the view, then selected without triggering the change
    // handlers.
    emit explorerItem_clicked(teamItem);
    selectSilently(teamItem);
}
