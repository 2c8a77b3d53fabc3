// Keeping the tree in step: views and dialogs report what they changed,
// and only the items concerned are placed, renamed, selected or taken out.
#include "BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"

namespace {
bool sameRow(const BX_DB_Entity *a, const BX_DB_Entity *b)
{
    // Rows are compared by type and id, not by pointer, so a different entity object for the same
    // database row still matches. Null on either side gives false.
    return a && b && a->entityType == b->entityType && a->id == b->id;
}
}

BX_UI_ExplorerItem *BX_UI_WidgetExplorer::matchingChild(QTreeWidgetItem *parent, BX_DB_Entity *entity) const
{
    if (!parent || !entity)
        return nullptr;
    // a playbook entry is shown by its set play in the playbook view
    BX_DB_Entity *alh = entity->entityType == eEntityPlaybook ? entity->getALH() : nullptr;
    // Only direct children are searched, and the first match is returned.
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *child = dynamic_cast<BX_UI_ExplorerItem *>(parent->child(i));
        if (child && (sameRow(child->entity, entity) || sameRow(child->entity, alh)))
            return child;
    }
    return nullptr;
}

void BX_UI_WidgetExplorer::refreshTeam(BX_UI_ExplorerItem *teamItem)
{
    // The children are rebuilt only while isTeamVisible holds for the team item.
    if (isTeamVisible(teamItem))
        initTeamChildren(teamItem);
}

void BX_UI_WidgetExplorer::selectChild(QTreeWidgetItem *child)
{
    auto *item = dynamic_cast<BX_UI_ExplorerItem *>(child);
    // Accepts null, so a matchingChild result can be passed straight in.
    if (!item)
        return;
    // the view learns of the item first; the tree follows silently
    emit explorerItem_clicked(nullptr);
    emit explorerItem_clicked(item);
    selectSilently(item);
}

void BX_UI_WidgetExplorer::on_updateTeamItem(BX_DB_Entity *pTeam, eSignalType type)
{
    if (!pTeam)
        return;
    switch (type) {
    case eSignalUpdated:
        // An updated team has its items built again. An added team is built, announced to the
        // view, given its children, and then the saved selection is restored.
        initTeamItems(pTeam);
        break;
    case eSignalChildrenChanged:
        if (BX_UI_ExplorerItem *item = teamItems.value(pTeam)) {
            refreshTeam(item);
            if (!item->isExpanded())
                item->setExpanded(true);
        }
        break;
    case eSignalAdded:
        initTeamItems(pTeam);
        if (BX_UI_ExplorerItem *item = teamItems.value(pTeam)) {
            emit explorerItem_clicked(nullptr);
            emit explorerItem_clicked(item);
            refreshTeam(item);
        }
        initSelection();
        break;
    case eSignalRemoved:
        if (BX_UI_ExplorerItem *item = teamItems.value(pTeam)) {
            // The team is taken out of the map before its item is deleted, so no later lookup can
            // return the deleted item.
            removeTeam(item);
            teamItems.remove(pTeam);
            deleteItem(item);
        }
        break;
    default:
        break;
    }
}

void BX_UI_WidgetExplorer::updateGameOrVideoAdded(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity)
{
    // A game or video belongs to two teams, so both home and away teams are refreshed and
    // expanded. If both map to the same item, it is rebuilt only once.
    BX_DB_Entity *heim = pEntity->getHeim();
    BX_DB_Entity *gast = pEntity->getGast();
    BX_UI_ExplorerItem *heimItem = teamItems.value(heim);
    BX_UI_ExplorerItem *gastItem = teamItems.value(gast);
    refreshTeam(heimItem);
    if (gastItem != heimItem)
        refreshTeam(gastItem);
    for (BX_UI_ExplorerItem *item : {heimItem, gastItem})
        if (item && !item->isExpanded())
            item->setExpanded(true);
    // The selection goes under pTeam when it is one of the two teams, otherwise under the home
    // team. Example: a game added from the away team's view is selected under the away team.
    BX_DB_Entity *target = (pTeam == heim || pTeam == gast) ? pTeam : heim;
    if (BX_UI_ExplorerItem *targetItem = teamItems.value(target))
        selectChild(matchingChild(targetItem, pEntity));
}

void BX_UI_WidgetExplorer::on_updateTeamChildItem(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type)
{
    if (!pTeam || !pEntity)
        return;
    BX_UI_ExplorerItem *item = teamItems.value(pTeam);
    switch (type) {
    case eSignalUpdated:
        if (!item)
            return;
        refreshTeam(item);
        if (!item->isExpanded())
            item->setExpanded(true);
        // Only the entry's label is recomputed, after the children have been rebuilt.
        if (BX_UI_ExplorerItem *child = matchingChild(item, pEntity))
            child->setData(0, Qt::DisplayRole, childText(child->entity));
        break;
    case eSignalChildrenChanged:
    case eSignalSelected:
        if (!item)
            return;
        if (!item->isExpanded())
            item->setExpanded(true);
        // Here the child is matched by pointer, unlike matchingChild's row comparison.
        for (int i = 0; i < item->childCount(); ++i) {
            auto *child = dynamic_cast<BX_UI_ExplorerItem *>(item->child(i));
            if (child && child->entity == pEntity) {
                selectChild(child);
                break;
            }
        }
        break;
    case eSignalAdded:
        switch (pEntity->entityType) {
        case eEntityVideo:
            // Any clip filter is cleared, the buttons and all team children are rebuilt, and
            // tree_refreshed is emitted before the video is placed.
            if (clipFilter() != 0) {
                // a new video is shown directly under its teams
                dataBase->getCurrent()->currentClipFilter = 0;
                initButtons();
                initFullTeamChildren();
                emit tree_refreshed();
            }
            updateGameOrVideoAdded(pTeam, pEntity);
            break;
        case eEntitySpiel:
            updateGameOrVideoAdded(pTeam, pEntity);
            break;
        case eEntitySpieler:
        case eEntityTermin:
            if (!item)
                return;
            refreshTeam(item);
            selectChild(matchingChild(item, pEntity));
            break;
        default:
            // Other kinds rebuild the team's children through pTeam, even when no team item exists
            // yet. Selection then needs the item.
            initTeamItemChildren(pTeam);
            if (!item)
                return;
            if (!item->isExpanded())
                item->setExpanded(true);
            selectChild(matchingChild(item, pEntity));
            break;
        }
        break;
    case eSignalRemoved:
        if (pEntity->entityType == eEntitySpiel || pEntity->entityType == eEntityVideo) {
            // A game or video is removed from both of its teams. Everything else is removed only
            // from pTeam's item, which may be null.
            for (BX_DB_Entity *team : {pEntity->getHeim(), pEntity->getGast()})
                removeTeamChild(teamItems.value(team), pEntity);
        } else {
            removeTeamChild(item, pEntity);
        }
        break;
    default:
        break;
    }
}

void BX_UI_WidgetExplorer::on_updateClipItem(BX_DB_EntityClip *pClip, BX_DB_Entity *pOld)
{
    Q_UNUSED(pOld)
    if (!pClip || clipFilter() < 1 || clipFilter() > 3)
        return;
    BX_DB_Entity *video = pClip->getVideo();
    if (!video)
        return;
    // The groups of both teams of the clip's video are built again from the
    // stored clips: a new group appears with the video, and a group that
    // lost its last clip of this video loses the video, or goes when it is
    // empty. The selection stays on the same entities.
    BX_UI_ExplorerItem *before = selectedItem;
    BX_DB_Entity *entity = before ? before->entity : nullptr;
    BX_DB_Entity *parent = before ? before->parentEntity : nullptr;
    BX_DB_Entity *extra = before ? before->extraEntity : nullptr;
    // Collects the rebuilt team items, so a team that is both home and away is rebuilt once.
    // Collapsed teams are skipped.
    QList<BX_UI_ExplorerItem *> rebuilt;
    for (BX_DB_Entity *team : {video->getHeim(), video->getGast()}) {
        BX_UI_ExplorerItem *item = teamItems.value(team);
        if (!item || !item->isExpanded() || rebuilt.contains(item))
            continue;
        initTeamChildren(item);
        rebuilt << item;
    }
    // Nothing is searched when there was no selection or it had no entity. It is also skipped when
    // selectedItem is still the same item after the rebuild.
    if (!before || selectedItem == before || !entity)
        return;
    for (BX_UI_ExplorerItem *teamItem : std::as_const(rebuilt)) {
        // A breadth-first search over the rebuilt teams finds the first item with the same entity,
        // parent and extra entity, expands its parent and selects it silently.
        QList<QTreeWidgetItem *> pending{teamItem};
        while (!pending.isEmpty()) {
            QTreeWidgetItem *i = pending.takeFirst();
            auto *candidate = dynamic_cast<BX_UI_ExplorerItem *>(i);
            if (candidate && candidate->entity == entity && candidate->parentEntity == parent
                && candidate->extraEntity == extra) {
                if (candidate->parent())
                    candidate->parent()->setExpanded(true);
                selectSilently(candidate);
                return;
            }
            for (int c = 0; c < i->childCount(); ++c)
                pending << i->child(c);
        }
    }
}
