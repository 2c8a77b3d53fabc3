// The row filters: WHERE clauses built from the entities the user selected.
// Only the program's column names and integer ids ever enter a clause.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <algorithm>

namespace {

// Ids in list order; null entries are dropped and duplicates are kept.
QList<int> idsOf(const QList<BX_DB_Entity *> &entities)
{
    QList<int> ids;
    for (const BX_DB_Entity *entity : entities)
        if (entity)
            ids.append(entity->id);
    return ids;
}

// False for null, so callers need no separate null check.
bool isKind(const BX_DB_Entity *entity, eEntityType kind)
{
    return entity && entity->entityType == kind;
}

// "column IN (1,2,3)": SQLite refuses an expression more than 1,000 levels
// deep, which a chain of OR terms becomes for a season of many teams or a
// team of many videos; an IN list has no such limit
QString inTerm(const QString &column, const QList<int> &ids)
{
    // Builds, for example, column IN (3,7,12) from the ids 3, 7 and 12; every caller handles an
    // empty list before it gets here.
    QStringList list;
    list.reserve(ids.size());
    for (int id : ids)
        list << QString::number(id);
    return QStringLiteral("%1 IN (%2)").arg(column, list.join(QLatin1Char(',')));
}

} // namespace

// --- clause builders ------------------------------------------------------------------

QString BX_DB_TableModel::clauseIdTerm(const QString &column, int id)
{
    // Column first, then the id; for example, the id column with 5 gives (column = 5).
    return QStringLiteral("(%1 = %2)").arg(column).arg(id);
}

QString BX_DB_TableModel::clauseHeimGastTerm(int teamId)
{
    // Both %3 take the team id, so team 4 gives (home column = 4) OR (guest column = 4).
    return QStringLiteral("(%1 = %3) OR (%2 = %3)")
        .arg(BX_Util_Global::columnHeim(), BX_Util_Global::columnGast())
        .arg(teamId);
}

QString BX_DB_TableModel::clauseTeams(const QList<int> &teamIds)
{
    // An empty list gives clauseNone() instead of an empty IN list.
    if (teamIds.isEmpty())
        return clauseNone();
    // The team reference column carries the team table's name, as referenceColumnsOf also uses;
    // teams 2 and 9 give (team IN (2,9)).
    return QLatin1Char('(') + inTerm(BX_Util_Global::tableTeam(), teamIds) + QLatin1Char(')');
}

QString BX_DB_TableModel::clauseHeimGastTeams(const QList<int> &teamIds)
{
    if (teamIds.isEmpty())
        return clauseNone();
    // A row matches when either its home column or its guest column names one of the teams.
    return QStringLiteral("(%1 OR %2)")
        .arg(inTerm(BX_Util_Global::columnHeim(), teamIds), inTerm(BX_Util_Global::columnGast(), teamIds));
}

QString BX_DB_TableModel::clauseTeamReferences(int verein, int mannschaft, int liga, int saison)
{
    // Only positive ids make a term. For example, club 3 and league 5 with the others 0 give two
    // terms joined by AND, and all four at 0 give an empty string, which sets no filter.
    const QList<QPair<QString, int>> parts{{BX_Util_Global::tableVerein(), verein},
                                           {BX_Util_Global::tableMannschaft(), mannschaft},
                                           {BX_Util_Global::tableLiga(), liga},
                                           {BX_Util_Global::tableSaison(), saison}};
    QStringList terms;
    for (const auto &part : parts)
        if (part.second > 0)
            terms << clauseIdTerm(part.first, part.second);
    return terms.join(QStringLiteral(" AND "));
}

QString BX_DB_TableModel::clauseVideoIds(const QList<int> &videoIds)
{
    // Uses the braced variant, unlike clauseTeams.
    if (videoIds.isEmpty())
        return clauseNoneBraced();
    return QLatin1Char('(') + inTerm(BX_Util_Global::columnId(), videoIds) + QLatin1Char(')');
}

QString BX_DB_TableModel::clauseClips(eEntityType kind1, int id1, eEntityType kind2, int id2,
                                      const QList<int> &videosOfTeam)
{
    using G = BX_Util_Global;
    const QString video = G::tableVideo();
    // One id in either column of a pair, for example a playbook id in both playbook columns.
    auto pairTerm = [](const QString &a, const QString &b, int id) {
        return QStringLiteral("(%1 = %3 OR %2 = %3)").arg(a, b).arg(id);
    };
    auto playerTerm = [](int id) {
        // A player may stand in any of the four player columns of a clip.
        return QStringLiteral("(%1 = %5 OR %2 = %5 OR %3 = %5 OR %4 = %5)")
            .arg(G::tableSpieler(), G::columnSpieler2(), G::columnSpieler3(), G::columnSpieler4())
            .arg(id);
    };
    // Maps a playbook or a situation kind to its two clip columns; any other kind returns false
    // and leaves a and b unset.
    auto pairOf = [](eEntityType kind, QString &a, QString &b) {
        if (kind == eEntityPlaybook) {
            a = G::tablePlaybook();
            b = G::columnPlaybook2();
            return true;
        }
        if (kind == eEntitySituation) {
            a = G::tableSituation();
            b = G::columnSituation2();
            return true;
        }
        return false;
    };

    QString a;
    QString b;
    // A playbook or situation first works only with a team second, narrowed to the clips of that
    // team's videos. For example, playbook 8 with the team videos 1 and 4 gives the pair term AND
    // (video IN (1,4)).
    if (pairOf(kind1, a, b)) {
        if (kind2 != eEntityTeam || videosOfTeam.isEmpty())
            return clauseNoneBraced();
        // A single video takes an equality term instead of an IN list.
        if (videosOfTeam.size() == 1)
            return pairTerm(a, b, id1) + QStringLiteral(" AND ") + clauseIdTerm(video, videosOfTeam.first());
        return pairTerm(a, b, id1) + QStringLiteral(" AND (") + inTerm(video, videosOfTeam) + QLatin1Char(')');
    }
    if (kind1 == eEntitySpieler) {
        // every clip of the player, in any video: the team does not narrow it
        if (kind2 != eEntityTeam)
            return clauseNoneBraced();
        return playerTerm(id1);
    }
    // A video first: that video's clips, narrowed by a playbook, situation or player when the
    // second entity is one, and otherwise all of them.
    if (kind1 == eEntityVideo) {
        if (pairOf(kind2, a, b))
            return pairTerm(a, b, id2) + QStringLiteral(" AND ") + clauseIdTerm(video, id1);
        if (kind2 == eEntitySpieler)
            return playerTerm(id2) + QStringLiteral(" AND ") + clauseIdTerm(video, id1);
        return clauseIdTerm(video, id1);
    }
    // Any other first kind gets the braced none clause.
    return clauseNoneBraced();
}

// --- filters of one entity ----------------------------------------------------------------

bool BX_DB_TableModel::setEntityIdFilter(int id)
{
    // Always reports true; the new clause replaces whatever filter was set before.
    setFilterIfChanged(clauseIdTerm(BX_Util_Global::columnId(), id));
    return true;
}

bool BX_DB_TableModel::setHeimGastFilter(BX_DB_Entity *team)
{
    // A null team clears the filter.
    setFilterIfChanged(team ? clauseHeimGastTerm(team->id) : QString());
    return true;
}

// --- teams of a season, alone or with a league or club ------------------------------------------

bool BX_DB_TableModel::setSaisonFilter(BX_DB_Entity *saison)
{
    // Teams whose season column names this season. Without a database, team model or season the
    // list is empty, and clauseTeams falls back to clauseNone.
    BX_DB_TableModel *teams = dataBase ? dataBase->getTableModel(eEntityTeam) : nullptr;
    const QList<int> ids = (teams && saison) ? idsOf(teams->getEntitesWithEntity(saison)) : QList<int>();
    setFilterIfChanged(clauseTeams(ids));
    return true;
}

bool BX_DB_TableModel::setSaisonHeimGastFilter(BX_DB_Entity *saison)
{
    BX_DB_TableModel *teams = dataBase ? dataBase->getTableModel(eEntityTeam) : nullptr;
    // Same team lookup as setSaisonFilter, but rows match through their home or guest columns.
    const QList<int> ids = (teams && saison) ? idsOf(teams->getEntitesWithEntity(saison)) : QList<int>();
    setFilterIfChanged(clauseHeimGastTeams(ids));
    return true;
}

bool BX_DB_TableModel::setSaisonLigaFilter(BX_DB_Entity *a, BX_DB_Entity *b)
{
    BX_DB_TableModel *teams = dataBase ? dataBase->getTableModel(eEntityTeam) : nullptr;
    // Teams that refer to both a and b, each through the column named after its entity type, so
    // the order of a and b does not change the result.
    const QList<int> ids = teams ? idsOf(teams->getEntitesWithBothEntities(a, b)) : QList<int>();
    // no common team shows nothing, as the season alone does
    setFilterIfChanged(clauseTeams(ids));
    return true;
}

bool BX_DB_TableModel::setSaisonVereinFilter(BX_DB_Entity *a, BX_DB_Entity *b)
{
    // The pair lookup takes its columns from the entities' types, so a club works where a league
    // does.
    return setSaisonLigaFilter(a, b);
}

bool BX_DB_TableModel::setSaisonLigaHeimGastFilter(BX_DB_Entity *a, BX_DB_Entity *b)
{
    BX_DB_TableModel *teams = dataBase ? dataBase->getTableModel(eEntityTeam) : nullptr;
    const QList<int> ids = teams ? idsOf(teams->getEntitesWithBothEntities(a, b)) : QList<int>();
    setFilterIfChanged(clauseHeimGastTeams(ids));
    return true;
}

bool BX_DB_TableModel::setSaisonVereinHeimGastFilter(BX_DB_Entity *a, BX_DB_Entity *b)
{
    return setSaisonLigaHeimGastFilter(a, b);
}

bool BX_DB_TableModel::setTeamFilter(int verein, int mannschaft, int liga, int saison)
{
    setFilterIfChanged(clauseTeamReferences(verein, mannschaft, liga, saison));
    return true;
}

// --- videos of a set ------------------------------------------------------------------------------

static QList<int> sortedIds(const QSet<int> &ids)
{
    // Sorted so that the same set always builds the same clause text, whatever order the set
    // iterates in.
    QList<int> list(ids.cbegin(), ids.cend());
    std::sort(list.begin(), list.end());
    return list;
}

bool BX_DB_TableModel::setTeamFilter(BX_DB_Entity *team, const QSet<int> &videoIds)
{
    QList<int> matching;
    if (team) {
        for (int id : sortedIds(videoIds)) {
            // Ids that have no entity in this model are skipped.
            BX_DB_Entity *video = getEntity(id);
            if (!video)
                continue;
            BX_DB_Entity *heim = video->getHeim();
            BX_DB_Entity *gast = video->getGast();
            // Compared by id, so the match holds even when the team is held as another object than
            // the video's home or guest team.
            if ((heim && heim->id == team->id) || (gast && gast->id == team->id))
                matching.append(id);
        }
    }
    setFilterIfChanged(clauseVideoIds(matching));
    return true;
}

bool BX_DB_TableModel::setSaisonFilter(BX_DB_Entity *saison, const QSet<int> &videoIds)
{
    QList<int> matching;
    if (saison) {
        for (int id : sortedIds(videoIds)) {
            BX_DB_Entity *video = getEntity(id);
            // Videos without a season are left out.
            BX_DB_Entity *videoSaison = video ? video->getSaison() : nullptr;
            if (videoSaison && videoSaison->id == saison->id)
                matching.append(id);
        }
    }
    setFilterIfChanged(clauseVideoIds(matching));
    return true;
}

// --- clips ------------------------------------------------------------------------------------------

bool BX_DB_TableModel::setClipFilter(BX_DB_Entity *e1, BX_DB_Entity *e2)
{
    // The only filter here that returns false: a missing entity leaves the current filter
    // unchanged.
    if (!e1 || !e2)
        return false;
    QList<int> videosOfTeam;
    // Only a playbook or situation paired with a team needs that team's video ids; for any other
    // pair, clauseClips ignores the empty list.
    const bool needsVideos = (isKind(e1, eEntityPlaybook) || isKind(e1, eEntitySituation)) &&
                             isKind(e2, eEntityTeam);
    if (needsVideos && dataBase)
        if (BX_DB_TableModel *videos = dataBase->getTableModel(eEntityVideo))
            videosOfTeam = idsOf(videos->getEntitesWithEntity(e2));
    // The two kinds decide which clause is built; for example, a video and a player give that
    // player's clips in that video.
    setFilterIfChanged(clauseClips(e1->entityType, e1->id, e2->entityType, e2->id, videosOfTeam));
    return true;
}
