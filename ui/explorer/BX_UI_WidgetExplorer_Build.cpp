// Building the explorer tree: seasons, their leagues or clubs, the teams,
// and the children a team shows for the current view and clip filter.
// Children are built only for the teams of an expanded league or club.
#include "BX_UI_WidgetExplorer.h"
#include "ui_BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerItemSender.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_Util_Global.h"

#include <QDate>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {
// Sets the flag for the lifetime of the guard, so that it is cleared on
// every way out of the deleting code.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : flag(flag), before(flag) { flag = true; }
    ~FlagGuard() { flag = before; }

private:
    bool &flag;
    bool before;
};

QString dashOr(const BX_DB_Entity *entity)
{
    return QString(BX_DB_Entity::nameOrDash(entity));
}

// an appointment's text, for the weekday text of its date made by the caller
QString terminText(const BX_DB_Entity *termin, const QString &weekday)
{
    return weekday + QStringLiteral(": ") + dashOr(termin->getTerminArt());
}
}

int BX_UI_WidgetExplorer::explorerMode() const
{
    return dataBase->getCurrent()->currentExplorerMode;
}

int BX_UI_WidgetExplorer::clipFilter() const
{
    return dataBase->getCurrent()->currentClipFilter;
}

int BX_UI_WidgetExplorer::viewMode() const
{
    return dataBase->getCurrent()->currentViewMode;
}

eEntityType BX_UI_WidgetExplorer::groupKind() const
{
    return explorerMode() == 1 ? eEntityVerein : eEntityLiga;
}

// --- texts ---------------------------------------------------------------------------

QString BX_UI_WidgetExplorer::teamText(BX_DB_Entity *team) const
{
    if (!team)
        return QStringLiteral("-");
    if (explorerMode() == 1)
        return dashOr(team->getMannschaft()) + QStringLiteral(" - ") + dashOr(team->getLiga());
    return dashOr(team->getVerein()) + QStringLiteral(" - ") + dashOr(team->getMannschaft());
}

QString BX_UI_WidgetExplorer::childText(BX_DB_Entity *entity) const
{
    if (!entity)
        return QStringLiteral("-");
    const eLanguageType language = dataBase->getTranslator()->getLanguageType();
    auto clubOf = [](const BX_DB_Entity *team) { return dashOr(team ? team->getVerein() : nullptr); };
    switch (entity->entityType) {
    case eEntityTermin:
        return terminText(entity, entity->datum().weekdayString(language));
    case eEntitySpiel:
        return entity->datum().weekdayString(language) + QStringLiteral(": ") + clubOf(entity->getHeim())
            + QStringLiteral(" - ") + clubOf(entity->getGast());
    case eEntityALH:
        return QString(static_cast<BX_DB_EntityALH *>(entity)->explorerString());
    case eEntityPlaybook: {
        auto *alh = static_cast<BX_DB_EntityALH *>(entity->getALH());
        return alh ? QString(alh->explorerString()) : QStringLiteral("-");
    }
    case eEntityTeamSpieler:
        return QString(static_cast<BX_DB_EntityTeamSpieler *>(entity)->explorerString());
    case eEntityVideo:
        return QString(entity->bemerkung());
    case eEntityTeam:
        return teamText(entity);
    default:
        return QString(entity->name());
    }
}

// --- items ---------------------------------------------------------------------------

BX_UI_ExplorerItem *BX_UI_WidgetExplorer::newItem(BX_DB_Entity *entity, BX_DB_Entity *parent, BX_DB_Entity *extra,
                                                  const QString &text, const QIcon &icon)
{
    auto *item = new BX_UI_ExplorerItem(entity, parent, extra, itemSender);
    item->setData(0, Qt::DisplayRole, text);
    item->setSharedIcon(icon);
    return item;
}

BX_UI_ExplorerItem *BX_UI_WidgetExplorer::newTeamItem(BX_DB_Entity *team, bool iconByGrouping)
{
    const QIcon icon = iconByGrouping && explorerMode() == 1 ? iconExplorerMannschaft() : iconExplorerTeam();
    BX_UI_ExplorerItem *item = newItem(team, nullptr, nullptr, teamText(team), icon);
    teamItems.insert(team, item);
    return item;
}

QList<BX_DB_Entity *> BX_UI_WidgetExplorer::sortedEntities(eEntityType type, int column, QList<int> *sourceRows)
{
    QList<BX_DB_Entity *> result;
    BX_DB_TableModel *model = dataBase->getTableModel(type);
    BX_DB_SortTableModel *proxy = sortModels.value(type);
    if (!proxy)
        proxy = dataBase->getSortTableModel(type);
    if (!model || !proxy)
        return result;
    model->fetchAllRows();
    proxy->sort(column, Qt::AscendingOrder);
    const int rows = proxy->rowCount();
    result.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex source = proxy->mapToSource(proxy->index(row, 0));
        if (BX_DB_Entity *entity = model->getRecord(source.row()))
            if (!entity->isRemoved()) {
                result.append(entity);
                if (sourceRows)
                    sourceRows->append(source.row());
            }
    }
    return result;
}

// --- deleting and taking out ---------------------------------------------------------

void BX_UI_WidgetExplorer::forgetSelectionIn(QTreeWidgetItem *item)
{
    for (QTreeWidgetItem *p = selectedItem; p; p = p->parent())
        if (p == item) {
            selectedItem = nullptr;
            return;
        }
}

void BX_UI_WidgetExplorer::deleteItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    FlagGuard guard(rebuilding);
    forgetSelectionIn(item);
    for (auto it = teamItems.begin(); it != teamItems.end();) {
        bool inside = false;
        for (QTreeWidgetItem *p = it.value(); p; p = p->parent())
            inside = inside || p == item;
        it = inside ? teamItems.erase(it) : std::next(it);
    }
    delete item; // takes itself out of its parent or the tree
}

void BX_UI_WidgetExplorer::deleteChildren(QTreeWidgetItem *item)
{
    FlagGuard guard(rebuilding);
    for (int i = 0; i < item->childCount(); ++i)
        forgetSelectionIn(item->child(i));
    // taken out together: the view hears of one removal, not one per child
    const QList<QTreeWidgetItem *> children = item->takeChildren();
    qDeleteAll(children);
}

void BX_UI_WidgetExplorer::takeOut(QTreeWidgetItem *item)
{
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    if (!parent)
        return;
    FlagGuard removing(dataBase->getCurrent()->isRemovingItem);
    parent->removeChild(item);
}

bool BX_UI_WidgetExplorer::isTeamVisible(BX_UI_ExplorerItem *teamItem) const
{
    if (!teamItem)
        return false;
    return teamItem->isExpanded() || (teamItem->parent() && teamItem->parent()->isExpanded());
}

// --- the upper levels ----------------------------------------------------------------

void BX_UI_WidgetExplorer::initFullTree()
{
    treeWidget->setHeaderItem(new QTreeWidgetItem(QStringList{QString()}));
    {
        FlagGuard guard(rebuilding);
        selectedItem = nullptr;
        teamItems.clear();
        treeWidget->clear();
    }

    const eEntityType kind = groupKind();
    BX_DB_TableModel *teamModel = tableModels.value(eEntityTeam);
    if (!teamModel)
        return;
    const QList<BX_DB_Entity *> groups = sortedEntities(kind, 1);
    for (BX_DB_Entity *saison : sortedEntities(eEntitySaison, 1)) {
        BX_UI_ExplorerItem *saisonItem = newItem(saison, nullptr, nullptr, QString(saison->name()), iconExplorerSaison());
        treeWidget->addTopLevelItem(saisonItem);
        for (BX_DB_Entity *group : groups) {
            if (kind == eEntityVerein)
                teamModel->setTeamFilter(group->id, 0, 0, saison->id);
            else
                teamModel->setTeamFilter(0, 0, group->id, saison->id);
            const QList<BX_DB_Entity *> teams = sortedEntities(eEntityTeam, 1);
            if (teams.isEmpty())
                continue;
            BX_UI_ExplorerItem *groupItem =
                newItem(group, saison, nullptr, QString(group->name()),
                        kind == eEntityVerein ? iconExplorerTeam() : iconExplorerLiga());
            saisonItem->addChild(groupItem);
            for (BX_DB_Entity *team : teams)
                groupItem->addChild(newTeamItem(team, true));
        }
        // seasons without teams are not shown
        if (saisonItem->childCount() == 0)
            deleteItem(saisonItem);
    }
}

BX_UI_ExplorerItem *BX_UI_WidgetExplorer::getSaisonItem(BX_DB_Entity *saison)
{
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        auto *item = dynamic_cast<BX_UI_ExplorerItem *>(treeWidget->topLevelItem(i));
        if (item && item->entity == saison)
            return item;
    }
    BX_UI_ExplorerItem *item = newItem(saison, nullptr, nullptr, QString(BX_DB_Entity::nameOrEmpty(saison)),
                                       iconExplorerSaison());
    const QList<BX_DB_Entity *> order = sortedEntities(eEntitySaison, 1);
    const int own = order.indexOf(saison);
    int place = 0;
    for (int i = 0; i < treeWidget->topLevelItemCount() && own >= 0; ++i) {
        auto *shown = dynamic_cast<BX_UI_ExplorerItem *>(treeWidget->topLevelItem(i));
        const int at = shown ? order.indexOf(shown->entity) : -1;
        if (at >= 0 && at < own)
            place = i + 1;
    }
    treeWidget->insertTopLevelItem(place, item);
    return item;
}

QTreeWidgetItem *BX_UI_WidgetExplorer::getEntityItem(BX_UI_ExplorerItem *saisonItem, BX_DB_Entity *entity)
{
    for (int i = 0; i < saisonItem->childCount(); ++i) {
        auto *item = dynamic_cast<BX_UI_ExplorerItem *>(saisonItem->child(i));
        if (item && item->entity == entity)
            return item;
    }
    const bool club = entity && entity->entityType == eEntityVerein;
    BX_UI_ExplorerItem *item = newItem(entity, saisonItem->entity, nullptr,
                                       QString(BX_DB_Entity::nameOrEmpty(entity)),
                                       club ? iconExplorerTeam() : iconExplorerLiga());
    const QList<BX_DB_Entity *> order = sortedEntities(groupKind(), 1);
    int i = 0;
    for (BX_DB_Entity *row : order) {
        if (row == entity || i >= saisonItem->childCount())
            break;
        auto *child = dynamic_cast<BX_UI_ExplorerItem *>(saisonItem->child(i));
        if (child && child->entity == row)
            ++i;
    }
    saisonItem->insertChild(i, item);
    return item;
}

void BX_UI_WidgetExplorer::initTeamItems(BX_DB_Entity *team)
{
    if (!team)
        return;
    if (BX_UI_ExplorerItem *existing = teamItems.value(team)) {
        existing->setData(0, Qt::DisplayRole, teamText(team));
        return;
    }
    BX_DB_Entity *saison = team->getSaison();
    BX_DB_Entity *group = explorerMode() == 1 ? team->getVerein() : team->getLiga();
    if (!saison || !group)
        return; // a team without season, league or club has no place in the tree
    BX_UI_ExplorerItem *saisonItem = getSaisonItem(saison);
    QTreeWidgetItem *groupItem = getEntityItem(saisonItem, group);
    BX_UI_ExplorerItem *item = newTeamItem(team, false);

    BX_DB_TableModel *teamModel = tableModels.value(eEntityTeam);
    if (explorerMode() == 1)
        teamModel->setTeamFilter(group->id, 0, 0, saison->id);
    else
        teamModel->setTeamFilter(0, 0, group->id, saison->id);
    const int place = std::max(0, int(sortedEntities(eEntityTeam, 1).indexOf(team)));
    groupItem->insertChild(std::min(place, groupItem->childCount()), item);
}

void BX_UI_WidgetExplorer::removeTeam(BX_UI_ExplorerItem *teamItem)
{
    if (!teamItem || !teamItem->entity || teamItem->entity->entityType != eEntityTeam)
        return;
    QTreeWidgetItem *groupItem = teamItem->parent();
    forgetSelectionIn(teamItem);
    takeOut(teamItem);
    if (groupItem && groupItem->childCount() == 0) {
        forgetSelectionIn(groupItem);
        takeOut(groupItem);
        delete groupItem;
    }
}

void BX_UI_WidgetExplorer::removeTeamChild(BX_UI_ExplorerItem *teamItem, BX_DB_Entity *entity)
{
    if (!teamItem)
        return;
    if (BX_UI_ExplorerItem *child = matchingChild(teamItem, entity)) {
        forgetSelectionIn(child);
        takeOut(child);
        delete child;
    }
}

// --- team children -------------------------------------------------------------------

void BX_UI_WidgetExplorer::initFullTeamChildren()
{
    const QString title = BX_Util_Global::headerViewTitle(viewMode());
    if (QTreeWidgetItem *header = treeWidget->headerItem())
        header->setText(0, title);
    ui->labelTitle->setText(title);
    if (viewMode() == eViewTermine) {
        QList<BX_UI_ExplorerItem *> visible;
        for (BX_UI_ExplorerItem *teamItem : teamItems.values())
            if (isTeamVisible(teamItem))
                visible.append(teamItem);
        initTermine(visible);
    } else {
        for (BX_UI_ExplorerItem *teamItem : teamItems.values())
            if (isTeamVisible(teamItem))
                initTeamChildren(teamItem);
    }
    selectedItem = nullptr;
}

void BX_UI_WidgetExplorer::initTeamChildren(BX_UI_ExplorerItem *teamItem)
{
    if (!teamItem)
        return;
    deleteChildren(teamItem);
    switch (viewMode()) {
    case eViewTeams: initSpieler(teamItem); break;
    case eViewTermine: initTermine(teamItem); break;
    case eViewSpiele: initSpiele(teamItem); break;
    case eViewPlaybook: initALHs(teamItem); break;
    case eViewVideoTool:
        switch (clipFilter()) {
        case 0: initVideos(teamItem); break;
        case 1: initVideosSpieler(teamItem); break;
        case 2: initVideosALH(teamItem); break;
        case 3: initVideosSituation(teamItem); break;
        default: break;
        }
        break;
    case eViewWebBrowser: initWebBrowser(teamItem); break;
    default: break;
    }
}

void BX_UI_WidgetExplorer::initTeamItemChildren(BX_DB_Entity *team)
{
    BX_UI_ExplorerItem *teamItem = teamItems.value(team);
    if (isTeamVisible(teamItem))
        initTeamChildren(teamItem);
}

void BX_UI_WidgetExplorer::initSpieler(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    tableModels.value(eEntityTeamSpieler)->setEntityFilter(team);
    for (BX_DB_Entity *row : sortedEntities(eEntityTeamSpieler, 2))
        if (BX_DB_Entity *spieler = row->getSpieler())
            teamItem->addChild(newItem(spieler, team, nullptr, QString(spieler->name()), iconExplorerSpieler()));
}

BX_UI_ExplorerItem *BX_UI_WidgetExplorer::newTerminItem(BX_DB_Entity *termin, BX_DB_Entity *team,
                                                        const QDate &today, TerminTexts &texts)
{
    // the stored text is parsed on every read: once for the text and the icon
    const BX_Util_Date datum = termin->datum();
    const QDate date = datum.date;
    const QPair<QDate, const BX_DB_Entity *> key(date, termin->getTerminArt());
    auto known = texts.constFind(key);
    if (known == texts.constEnd()) {
        const eLanguageType language = dataBase->getTranslator()->getLanguageType();
        known = texts.insert(key, terminText(termin, datum.weekdayString(language)));
    }
    return newItem(termin, team, nullptr, known.value(),
                   date.isValid() && date < today ? iconExplorerTerminDone() : iconExplorerTermin());
}

// Every open team's appointments: one select of all their rows and one sort,
// each team taking its own rows in the sorted order, instead of a select and
// a sort per team (with dozens of teams open the selects were most of the
// time). A team's rows keep the order its own sort gives them: the proxy's
// order of appointments is total (its last tie is the id), so the rows of a
// team stand in the same order among all rows as among their own.
void BX_UI_WidgetExplorer::initTermine(const QList<BX_UI_ExplorerItem *> &teamItemsToFill)
{
    QHash<int, BX_UI_ExplorerItem *> byTeam;
    QStringList ids;
    for (BX_UI_ExplorerItem *teamItem : teamItemsToFill) {
        if (!teamItem || !teamItem->entity || byTeam.contains(teamItem->entity->id))
            continue;
        deleteChildren(teamItem);
        byTeam.insert(teamItem->entity->id, teamItem);
        ids << QString::number(teamItem->entity->id);
    }
    if (byTeam.isEmpty())
        return;
    if (byTeam.size() == 1) {
        initTermine(byTeam.cbegin().value());
        return;
    }
    BX_DB_TableModel *termine = tableModels.value(eEntityTermin);
    // ids of the program's own rows only
    const QString filter =
        QStringLiteral("%1 IN (%2)").arg(QString(BX_Util_Global::tableTeam()), ids.join(QLatin1Char(',')));
    const bool reselected = termine->filter() != filter;
    termine->setFilterIfChanged(filter);
    const QDate today = QDate::currentDate();
    TerminTexts texts;
    QHash<BX_UI_ExplorerItem *, QList<QTreeWidgetItem *>> items;
    // Each row goes to the team the file holds it under, the one the filter
    // took it for: an appointment's entity (and a row the model did not read
    // again) may carry a team changed but not yet accepted, and a team
    // filled on its own lists such a row all the same.
    // Right after the new filter's select the model holds the rows as the
    // file does, with no edit of its own: its team column is the stored one.
    const QString teamColumn = QString(BX_Util_Global::tableTeam());
    QHash<int, int> storedTeam;
    if (!reselected || termine->isDirty() || !termine->query().isActive()) {
        storedTeam.reserve(termine->rowCount());
        QSqlQuery stored(termine->database());
        stored.setForwardOnly(true); // read once: no cache of the rows
        if (stored.exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                            .arg(QString(BX_Util_Global::columnId()), teamColumn, termine->tableName(),
                                 termine->filter())))
            while (stored.next())
                storedTeam.insert(stored.value(0).toInt(), stored.value(1).toInt());
    }
    QList<int> rows;
    const QList<BX_DB_Entity *> sorted = sortedEntities(eEntityTermin, 1, &rows);
    const int teamField = termine->fieldIndex(teamColumn);
    for (int i = 0; i < sorted.size(); ++i) {
        BX_DB_Entity *termin = sorted.at(i);
        // a row not in the file yet (or all rows just selected): the team
        // the model holds for it
        const int team = storedTeam.contains(termin->id)
                             ? storedTeam.value(termin->id)
                             : termine->data(termine->index(rows.at(i), teamField), Qt::EditRole).toInt();
        if (BX_UI_ExplorerItem *teamItem = byTeam.value(team))
            items[teamItem].append(newTerminItem(termin, teamItem->entity, today, texts));
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        it.key()->addChildren(it.value());
}

void BX_UI_WidgetExplorer::initTermine(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    tableModels.value(eEntityTermin)->setEntityFilter(team);
    const QDate today = QDate::currentDate();
    TerminTexts texts;
    QList<QTreeWidgetItem *> items;
    for (BX_DB_Entity *termin : sortedEntities(eEntityTermin, 1))
        items.append(newTerminItem(termin, team, today, texts));
    teamItem->addChildren(items);
}

void BX_UI_WidgetExplorer::initSpiele(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    tableModels.value(eEntitySpiel)->setHeimGastFilter(team);
    for (BX_DB_Entity *spiel : sortedEntities(eEntitySpiel, 1))
        teamItem->addChild(newItem(spiel, team, nullptr, childText(spiel), iconExplorerSpiel()));
}

void BX_UI_WidgetExplorer::initALHs(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    tableModels.value(eEntityPlaybook)->setEntityFilter(team);
    for (BX_DB_Entity *entry : sortedEntities(eEntityPlaybook, 1))
        if (BX_DB_Entity *alh = entry->getALH())
            teamItem->addChild(newItem(alh, team, nullptr, childText(alh), iconExplorerALH()));
}

void BX_UI_WidgetExplorer::initVideos(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    tableModels.value(eEntityVideo)->setHeimGastFilter(team);
    for (BX_DB_Entity *video : sortedEntities(eEntityVideo, 1))
        teamItem->addChild(newItem(video, team, nullptr, childText(video), iconExplorerVideo()));
}

void BX_UI_WidgetExplorer::initWebBrowser(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    tableModels.value(eEntityWebBrowser)->setEntityFilter(team);
    for (BX_DB_Entity *url : sortedEntities(eEntityWebBrowser, 0))
        teamItem->addChild(newItem(url, team, nullptr, childText(url), iconExplorerUrl()));
}

void BX_UI_WidgetExplorer::addVideoGroup(BX_UI_ExplorerItem *teamItem, BX_DB_Entity *group, const QString &text,
                                         const QIcon &icon, const QList<BX_DB_Entity *> &videos)
{
    if (videos.isEmpty())
        return;
    BX_DB_Entity *team = teamItem->entity;
    BX_UI_ExplorerItem *groupItem = newItem(group, team, nullptr, text, icon);
    teamItem->addChild(groupItem);
    for (BX_DB_Entity *video : videos)
        groupItem->addChild(newItem(video, group, team, childText(video), iconExplorerVideo()));
}

namespace {

// the videos of a sorted list whose ids are in the set, in the list's order
QList<BX_DB_Entity *> videosAmong(const QList<BX_DB_Entity *> &sorted, const QSet<int> &ids)
{
    QList<BX_DB_Entity *> result;
    for (BX_DB_Entity *video : sorted)
        if (ids.contains(video->id))
            result.append(video);
    return result;
}

QSet<int> unionOf(const QList<QSet<int>> &sets)
{
    QSet<int> all;
    for (const QSet<int> &set : sets)
        all.unite(set);
    return all;
}

}

// The groups of a team's videos (by player, set play or situation): the
// video table is filtered once for the videos of all groups together, and
// each group takes its own out of that sorted list (a group's videos are a
// subset of it, in the same order), instead of a filter and a sort per group.
void BX_UI_WidgetExplorer::initVideosSpieler(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    BX_DB_Entity *saison = team->getSaison();
    BX_DB_TableModel *clips = tableModels.value(eEntityClip);
    BX_DB_TableModel *videos = tableModels.value(eEntityVideo);
    tableModels.value(eEntityTeamSpieler)->setEntityFilter(team);
    const QHash<int, QSet<int>> videosOf = clips->getVideosByEntity(eEntitySpieler);
    QList<QPair<BX_DB_Entity *, BX_DB_Entity *>> groups; // squad row, player
    QList<QSet<int>> sets;
    for (BX_DB_Entity *row : sortedEntities(eEntityTeamSpieler, 3)) {
        BX_DB_Entity *spieler = row->getSpieler();
        if (!spieler || videosOf.value(spieler->id).isEmpty())
            continue;
        groups.append(qMakePair(row, spieler));
        sets.append(videosOf.value(spieler->id));
    }
    if (groups.isEmpty())
        return;
    videos->setSaisonFilter(saison, unionOf(sets));
    const QList<BX_DB_Entity *> sorted = sortedEntities(eEntityVideo, 1);
    for (int i = 0; i < groups.size(); ++i)
        addVideoGroup(teamItem, groups.at(i).second, childText(groups.at(i).first), iconExplorerSpieler(),
                      videosAmong(sorted, sets.at(i)));
}

void BX_UI_WidgetExplorer::initVideosALH(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    BX_DB_TableModel *clips = tableModels.value(eEntityClip);
    BX_DB_TableModel *videos = tableModels.value(eEntityVideo);
    tableModels.value(eEntityPlaybook)->setEntityFilter(team);
    const QHash<int, QSet<int>> videosOf = clips->getVideosByEntity(eEntityPlaybook);
    QList<BX_DB_Entity *> groups;
    QList<QSet<int>> sets;
    for (BX_DB_Entity *entry : sortedEntities(eEntityPlaybook, 1)) {
        if (videosOf.value(entry->id).isEmpty())
            continue;
        groups.append(entry);
        sets.append(videosOf.value(entry->id));
    }
    if (groups.isEmpty())
        return;
    videos->setTeamFilter(team, unionOf(sets));
    const QList<BX_DB_Entity *> sorted = sortedEntities(eEntityVideo, 1);
    for (int i = 0; i < groups.size(); ++i)
        addVideoGroup(teamItem, groups.at(i), childText(groups.at(i)), iconExplorerALH(),
                      videosAmong(sorted, sets.at(i)));
}

void BX_UI_WidgetExplorer::initVideosSituation(BX_UI_ExplorerItem *teamItem)
{
    BX_DB_Entity *team = teamItem->entity;
    BX_DB_TableModel *clips = tableModels.value(eEntityClip);
    BX_DB_TableModel *videos = tableModels.value(eEntityVideo);
    const QHash<int, QSet<int>> videosOf = clips->getVideosByEntity(eEntitySituation);
    QList<BX_DB_Entity *> groups;
    QList<QSet<int>> sets;
    for (BX_DB_Entity *situation : sortedEntities(eEntitySituation, 1)) {
        if (videosOf.value(situation->id).isEmpty())
            continue;
        groups.append(situation);
        sets.append(videosOf.value(situation->id));
    }
    if (groups.isEmpty())
        return;
    videos->setTeamFilter(team, unionOf(sets));
    const QList<BX_DB_Entity *> sorted = sortedEntities(eEntityVideo, 1);
    // a situation group bears the video icon
    for (int i = 0; i < groups.size(); ++i)
        addVideoGroup(teamItem, groups.at(i), childText(groups.at(i)), iconExplorerVideo(),
                      videosAmong(sorted, sets.at(i)));
}

void BX_UI_WidgetExplorer::on_itemExpanded(QTreeWidgetItem *pItem)
{
    emit dataBase->killAllMenus();
    auto *item = dynamic_cast<BX_UI_ExplorerItem *>(pItem);
    if (item && item->entity
        && (item->entity->entityType == eEntityLiga || item->entity->entityType == eEntityVerein)) {
        // Filling the group's teams reads their rows again into the models
        // that hold the coach's pending edits (a removal in the team's
        // table, say), which would drop them unseen: so the coach is asked
        // first, as for any step away from them, and a cancel keeps the
        // group closed.
        if (!mayBeChanged()) {
            const QSignalBlocker quiet(treeWidget);
            item->setExpanded(false);
            updateArrowButtons();
            return;
        }
        // The view reads its rows through the same models by their place;
        // filled under another filter they would show the group's rows (or
        // empty ones) until the view is built again. Nothing is pending any
        // more, so each model goes back to the rows the view had.
        QHash<BX_DB_TableModel *, QString> filters;
        for (BX_DB_TableModel *model : std::as_const(tableModels))
            if (model)
                filters.insert(model, model->filter());
        if (viewMode() == eViewTermine) {
            QList<BX_UI_ExplorerItem *> teams;
            for (int i = 0; i < item->childCount(); ++i)
                teams.append(dynamic_cast<BX_UI_ExplorerItem *>(item->child(i)));
            initTermine(teams);
        } else {
            for (int i = 0; i < item->childCount(); ++i)
                initTeamChildren(dynamic_cast<BX_UI_ExplorerItem *>(item->child(i)));
        }
        for (auto it = filters.cbegin(); it != filters.cend(); ++it)
            it.key()->setFilterIfChanged(it.value());
    }
    updateArrowButtons();
}
