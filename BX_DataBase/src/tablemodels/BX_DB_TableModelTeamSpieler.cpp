/*
 * Keeps squad memberships. Each row links a team id to a player id with a shirt number, a position
 * value and a remark. addTeamSpieler writes a row to the file at once. Both insertTeamSpieler
 * overloads first check hasTeamSpieler and only then reach appendTeamSpieler, which adds a pending
 * row. The setters write the pending column values first and update the cached entity only when
 * that worked. beginSquadLookup and endSquadLookup bracket a run of inserts for one team; the set
 * of players they hold is read by hasTeamSpieler and grown by appendTeamSpieler.
 */
#include "BX_DB_TableModelTeamSpieler.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_TableModelRows.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DataBase.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

// Each label's index is the column number the setters pass, so Team is 1, Spieler 2 and Bemerkung
// 5.
static QList<QString> labelsTeamSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Team")
        << QStringLiteral("Spieler")
        << QStringLiteral("Nummer")
        << QStringLiteral("Position")
        << QStringLiteral("Bemerkung");
}

BX_DB_TableModelTeamSpieler::BX_DB_TableModelTeamSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTeamSpieler, labelsTeamSpieler(), parent)
{
    // a squad file adds thousands of pending rows at once
    keepRowCount();
}

BX_DB_EntityTeamSpieler *BX_DB_TableModelTeamSpieler::addTeamSpieler(int team, int spieler, int nummer,
                                                                      int position, const QString &bemerkung)
{
    // The values go in column order from Team (1) to Bemerkung (5); insertRowNow gives the new id,
    // or 0 when nothing was written, and only a real id gets an entity built and cached.
    const int id = insertRowNow({team, spieler, nummer, position, bemerkung}, 0,
                                "No database open for insertion of team");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTeamSpieler(dataBase, id, team, spieler, nummer, position, bemerkung);
    cacheEntity(entity);
    return entity;
}

bool BX_DB_TableModelTeamSpieler::hasTeamSpieler(int team, int spieler)
{
    // With the lookup open for this team, the set answers without touching any row; for any other
    // team, or with no lookup open, hasIdPair compares column 1 (team) and column 2 (player).
    if (lookupOpen && team == lookupTeam)
        return lookupPlayers.contains(spieler);
    return BX_DB_TableModelRows::hasIdPair(this, 1, team, 2, spieler);
}

void BX_DB_TableModelTeamSpieler::beginSquadLookup(int team)
{
    // Any earlier lookup is dropped first, so if a step below fails and returns, none is left open
    // and hasTeamSpieler falls back to hasIdPair.
    endSquadLookup();
    // the same rows hasIdPair counts: the model's rows not marked for
    // removal, and the stored rows the model does not hold
    fetchAllRows();
    // inModel gathers the id of every model row, marked for removal or not, so a stored row the
    // model holds is judged only by its model values and never again by the query below.
    QSet<int> inModel;
    const int rows = rowCount();
    inModel.reserve(rows);
    QSet<int> players;
    for (int row = 0; row < rows; ++row) {
        inModel.insert(index(row, 0).data(Qt::EditRole).toInt());
        // A row counts by its model value in column 1 and only while it is not marked for removal;
        // for example, a stored row whose team was changed from 4 to 7 counts for team 7, not 4.
        if (index(row, 1).data(Qt::EditRole).toInt() == team && !BX_DB_TableModelRows::isRemovedRow(this, row))
            players.insert(index(row, 2).data(Qt::EditRole).toInt());
    }
    const QStringList names = columnNames(eEntityTeamSpieler);
    // Fewer than three column names leave the lookup closed, and every question then goes to the
    // rows.
    if (names.size() < 3)
        return;
    QSqlQuery query(QSqlTableModel::database());
    query.setForwardOnly(true);
    // Selects the id and the player of every stored row whose team column equals the bound team;
    // column names and table come from the model, and only the team is a bound value.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :team")
                            .arg(names.at(0), names.at(2), QSqlTableModel::tableName(), names.at(1));
    if (!query.prepare(sql)) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return;
    }
    query.bindValue(QStringLiteral(":team"), team);
    if (!query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return; // no lookup: every question goes to the rows again
    }
    while (query.next()) {
        // Only stored rows the model does not hold add their player here.
        if (!inModel.contains(query.value(0).toInt()))
            players.insert(query.value(1).toInt());
    }
    // The lookup opens only after the query has run to its end, so the set is complete whenever
    // lookupOpen is true.
    lookupPlayers = players;
    lookupTeam = team;
    lookupOpen = true;
}

void BX_DB_TableModelTeamSpieler::endSquadLookup()
{
    // Calling this with no lookup open does no harm; beginSquadLookup relies on that.
    lookupOpen = false;
    lookupTeam = 0;
    lookupPlayers.clear();
}

void BX_DB_TableModelTeamSpieler::toastAlreadyInTeam()
{
    // Without a database, no toast is shown and the caller still gets its null.
    if (dataBase)
        emit dataBase->showToast(QObject::tr("Spieler ist bereits im ausgewaehlten Team."));
}

BX_DB_EntityTeamSpieler *BX_DB_TableModelTeamSpieler::appendTeamSpieler(int team, int spieler, int nummer,
                                                                         int position, const QString &bemerkung)
{
    // This is the shared tail of both insertTeamSpieler overloads. appendPendingRow gives the
    // pending row's id, or 0, and then no entity is built.
    const int id = appendPendingRow({team, spieler, nummer, position, bemerkung},
                                    "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTeamSpieler(dataBase, id, team, spieler, nummer, position, bemerkung);
    cacheEntity(entity);
    // The new player joins an open lookup of the same team, so a second entry for that player
    // during the same squad run is refused as a duplicate.
    if (lookupOpen && team == lookupTeam)
        lookupPlayers.insert(spieler);
    return entity;
}

BX_DB_EntityTeamSpieler *BX_DB_TableModelTeamSpieler::insertTeamSpieler(int team, const BX_Util_String &name,
                                                                         int nummer, int position,
                                                                         const QString &bemerkung)
{
    // If the cast fails, the name lookup gives no player, or the pair already exists, the method
    // returns null before any squad row is added.
    auto *players = dataBase ? qobject_cast<BX_DB_TableModelSpieler *>(dataBase->getTableModel(eEntitySpieler))
                             : nullptr;
    if (!players)
        return nullptr;
    BX_Util_String typed = name;
    BX_DB_EntitySpieler *player = players->getSpielerWithName(typed);
    if (!player)
        return nullptr;
    if (hasTeamSpieler(team, player->id)) {
        toastAlreadyInTeam();
        return nullptr;
    }
    return appendTeamSpieler(team, player->id, nummer, position, bemerkung);
}

BX_DB_EntityTeamSpieler *BX_DB_TableModelTeamSpieler::insertTeamSpieler(int team, int spieler, int nummer,
                                                                         int position, const QString &bemerkung)
{
    BX_DB_TableModel *players = dataBase ? dataBase->getTableModel(eEntitySpieler) : nullptr;
    BX_DB_Entity *player = players ? players->getEntity(spieler) : nullptr;
    // Unlike the name overload, a player id unknown to the player model, or one marked removed,
    // gives null without any message.
    if (!player || player->isRemoved())
        return nullptr;
    if (hasTeamSpieler(team, spieler)) {
        toastAlreadyInTeam();
        return nullptr;
    }
    return appendTeamSpieler(team, spieler, nummer, position, bemerkung);
}

bool BX_DB_TableModelTeamSpieler::setColumns(BX_DB_EntityTeamSpieler *entry,
                                             const QList<QPair<int, QVariant>> &columnValues)
{
    // Every setter comes through here; setPendingValues takes (column, value) pairs and shows this
    // text when the entry's row is not under the current filter.
    return setPendingValues(entry, columnValues,
                            QObject::tr("Der Team-Spieler wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelTeamSpieler::setTeamSpieler(BX_DB_EntityTeamSpieler *entry, int team, int spieler,
                                                 int nummer, int position, const QString &bemerkung)
{
    // All five columns go in one call; the entity setters run only after it returned true, so a
    // refused change leaves the entity as it was.
    if (!setColumns(entry, {{1, team}, {2, spieler}, {3, nummer}, {4, position}, {5, bemerkung}}))
        return false;
    entry->setTeam(team);
    entry->setSpieler(spieler);
    entry->setNummer(nummer);
    entry->setPosition(position);
    entry->setBemerkung(bemerkung);
    return true;
}

bool BX_DB_TableModelTeamSpieler::setTeam(BX_DB_EntityTeamSpieler *entry, int team)
{
    if (!setColumns(entry, {{1, team}}))
        return false;
    entry->setTeam(team);
    return true;
}

bool BX_DB_TableModelTeamSpieler::setSpieler(BX_DB_EntityTeamSpieler *entry, int spieler)
{
    if (!setColumns(entry, {{2, spieler}}))
        return false;
    entry->setSpieler(spieler);
    return true;
}

bool BX_DB_TableModelTeamSpieler::setNummer(BX_DB_EntityTeamSpieler *entry, int nummer)
{
    if (!setColumns(entry, {{3, nummer}}))
        return false;
    entry->setNummer(nummer);
    return true;
}

bool BX_DB_TableModelTeamSpieler::setPosition(BX_DB_EntityTeamSpieler *entry, int position)
{
    if (!setColumns(entry, {{4, position}}))
        return false;
    entry->setPosition(position);
    return true;
}

bool BX_DB_TableModelTeamSpieler::setBemerkung(BX_DB_EntityTeamSpieler *entry, const QString &bemerkung)
{
    if (!setColumns(entry, {{5, bemerkung}}))
        return false;
    entry->setBemerkung(bemerkung);
    return true;
}
