// The players of a game: import of the squad, adding by person, name or
// number, editing and removing, and the rows of the person, squad and
// game-player tables these operations reach.
#include "BX_DB_EntitySpiel.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_Position.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

// --- rows of the other tables ------------------------------------------------------

QList<BX_DB_Entity *> BX_DB_EntitySpiel::squadRows(const BX_DB_Entity *team, const BX_DB_Entity *person)
{
    // Collects the memberships of team, restricted to person when one is given. The result holds
    // stored rows in id order first, then pending rows of the squad model.
    QList<BX_DB_Entity *> rows;
    BX_DB_TableModel *squad = model(eEntityTeamSpieler);
    if (!squad || !team)
        return rows;
    // Column 1 holds the team id and column 2 the person id. Both sources are checked again here
    // because getEntity may return null or a removed row.
    auto matches = [&](const BX_DB_Entity *entity) {
        return entity && !entity->isRemoved() && entity->intValue(1) == team->id
               && (!person || entity->intValue(2) == person->id);
    };
    // the stored rows ...
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                      .arg(BX_Util_Global::columnId(), BX_Util_Global::tableTeamSpieler(),
                           BX_Util_Global::tableTeam())
                      .arg(team->id);
    if (person)
        sql += QStringLiteral(" AND %1 = %2").arg(BX_Util_Global::tableSpieler()).arg(person->id);
    // The id order makes first() in addPersonOfTeam the oldest stored membership.
    sql += QStringLiteral(" ORDER BY %1").arg(BX_Util_Global::columnId());
    QSqlQuery query(squad->database());
    if (query.exec(sql)) {
        while (query.next()) {
            BX_DB_Entity *entity = squad->getEntity(query.value(0).toInt());
            if (matches(entity) && !rows.contains(entity))
                rows.append(entity);
        }
    } else {
        // A failed query is only logged; pending rows are still added, so the result may be
        // partial.
        qDebug() << Q_FUNC_INFO << query.lastError().text();
    }
    // ... and those not yet submitted, so that one membership is never made twice
    if (squad->isDirty()) {
        squad->fetchAllRows();
        for (int r = 0; r < squad->rowCount(); ++r) {
            BX_DB_Entity *entity = squad->getRecord(r);
            if (matches(entity) && !rows.contains(entity))
                rows.append(entity);
        }
    }
    return rows;
}

BX_DB_Entity *BX_DB_EntitySpiel::newSquadRow(const BX_DB_Entity *team, const BX_DB_Entity *person, int nummer)
{
    auto *squad = qobject_cast<BX_DB_TableModelTeamSpieler *>(model(eEntityTeamSpieler));
    if (!squad || !team || !person)
        return nullptr;
    // Returns null when the model has another type or an argument is null.
    return squad->insertTeamSpieler(team->id, person->id, nummer, 0, QString());
}

bool BX_DB_EntitySpiel::setSquadNummer(BX_DB_Entity *squadRow, int nummer)
{
    auto *squad = qobject_cast<BX_DB_TableModelTeamSpieler *>(model(eEntityTeamSpieler));
    if (!squad || !squadRow || squadRow->entityType != eEntityTeamSpieler)
        return false;
    // a stored membership outside the squad model's filter comes into view
    // when that costs no pending edit
    if (!squad->isDirty() && squad->rowOfId(squadRow->id) < 0)
        squad->setEntityFilter(squadRow->getTeam());
    return squad->setNummer(static_cast<BX_DB_EntityTeamSpieler *>(squadRow), nummer);
}

BX_DB_Entity *BX_DB_EntitySpiel::personWithName(const BX_Util_String &name)
{
    auto *persons = qobject_cast<BX_DB_TableModelSpieler *>(model(eEntitySpieler));
    if (!persons)
        return nullptr;
    BX_Util_String typed(name);
    return persons->getSpielerWithName(typed);
}

BX_DB_Entity *BX_DB_EntitySpiel::newPerson(const BX_Util_String &name)
{
    auto *persons = qobject_cast<BX_DB_TableModelSpieler *>(model(eEntitySpieler));
    if (!persons)
        return nullptr;
    BX_Util_String typed(name);
    // The new person has height and weight 0, an invalid date and an empty remark.
    return persons->insertSpieler(typed, 0, 0, BX_Util_Date(QDate()), BX_Util_String());
}

bool BX_DB_EntitySpiel::renamePerson(BX_DB_Entity *person, const BX_Util_String &name)
{
    auto *persons = qobject_cast<BX_DB_TableModelSpieler *>(model(eEntitySpieler));
    if (!persons || !person || person->entityType != eEntitySpieler)
        return false;
    return persons->setName(static_cast<BX_DB_EntitySpieler *>(person), name);
}

BX_DB_EntitySpielSpieler *BX_DB_EntitySpiel::newGameRow(int spieler, int nummer, int typ, int team)
{
    auto *rows = qobject_cast<BX_DB_TableModelSpielSpieler *>(model(eEntitySpielSpieler));
    if (!rows)
        return nullptr;
    // The row belongs to this game (id) and starts with an empty code.
    return rows->insertSpielSpieler(id, spieler, nummer, typ, BX_Util_String(), team);
}

bool BX_DB_EntitySpiel::setGameRowValue(BX_DB_EntitySpielSpieler *row, int column, const QVariant &value)
{
    auto *rows = qobject_cast<BX_DB_TableModelSpielSpieler *>(model(eEntitySpielSpieler));
    if (!rows || !row)
        return false;
    // Columns 2..5 are person, number, type and code. Any other column is rejected.
    switch (column) {
    case 2: return rows->setSpieler(row, value.toInt());
    case 3: return rows->setNummer(row, value.toInt());
    case 4: return rows->setTyp(row, value.toInt());
    case 5: return rows->setCode(row, value.toString());
    default: return false;
    }
}

// --- adding players ----------------------------------------------------------------------

int BX_DB_EntitySpiel::typeOfSquadRow(const BX_DB_Entity *squadRow)
{
    if (!squadRow)
        return ePlayerFeld;
    // Only the goalkeeper flag of the membership's position selects ePlayerTor; a missing
    // membership gives a field player.
    return BX_Util_Position(squadRow->position()).flags[BX_Util_Position::TW] ? ePlayerTor : ePlayerFeld;
}

bool BX_DB_EntitySpiel::addPlayer(BX_DB_Entity *person, int nummer, int typ, int side)
{
    if (!person || !validSide(side))
        return false;
    focusModel();
    BX_DB_EntitySpielSpieler *row = newGameRow(person->id, nummer, typ, sideTeamId(side));
    if (!row)
        return false;
    // The new row is cleared and sized to the game's slot counts in both halves, so its slot
    // indices line up with the other rows of the game.
    row->clear();
    for (int h = 0; h < 2; ++h)
        row->setNActions(h, nActions(h));
    players[side].append(row);
    statsValid = false;
    return true;
}

void BX_DB_EntitySpiel::importKader(int side)
{
    if (!validSide(side))
        return;
    BX_DB_Entity *team = sideTeam(side);
    if (!team)
        return;
    // Persons already on this side are skipped, and each added player takes the number and
    // goalkeeper flag of the membership.
    for (BX_DB_Entity *squadRow : squadRows(team)) {
        BX_DB_Entity *person = squadRow->getSpieler();
        if (!person || hasSpieler(person, side))
            continue;
        addPlayer(person, squadRow->nummer(), typeOfSquadRow(squadRow), side);
    }
}

bool BX_DB_EntitySpiel::insertSpielSpieler(int spielerId, int side)
{
    if (!validSide(side))
        return false;
    BX_DB_Entity *team = sideTeam(side);
    BX_DB_TableModel *persons = model(eEntitySpieler);
    // Ids of 0 or below are not looked up.
    BX_DB_Entity *person = (team && persons && spielerId > 0) ? persons->getEntity(spielerId) : nullptr;
    if (!team || !person || person->isRemoved())
        return false;
    return addPersonOfTeam(team, person, side);
}

bool BX_DB_EntitySpiel::insertSpielSpieler(const BX_Util_String &name, int side)
{
    if (!validSide(side))
        return false;
    BX_DB_Entity *team = sideTeam(side);
    if (!team)
        return false;
    BX_DB_Entity *person = personWithName(name);
    if (!person)
        return false;
    return addPersonOfTeam(team, person, side);
}

bool BX_DB_EntitySpiel::addPersonOfTeam(BX_DB_Entity *team, BX_DB_Entity *person, int side)
{
    // Rejects the person when already on this side and shows a toast if a database is attached.
    // Only this side is checked.
    if (hasSpieler(person, side)) {
        if (dataBase)
            emit dataBase->showToast(QObject::tr("Spieler ist bereits im ausgewaehlten Team."));
        return false;
    }
    // a person who already plays in this team keeps his one membership
    const QList<BX_DB_Entity *> found = squadRows(team, person);
    // A new membership starts with number 0.
    BX_DB_Entity *squadRow = found.isEmpty() ? newSquadRow(team, person, 0) : found.first();
    if (!squadRow)
        return false;
    return addPlayer(person, squadRow->nummer(), typeOfSquadRow(squadRow), side);
}

bool BX_DB_EntitySpiel::insertSpielSpielerByNumber(int number, int side)
{
    if (!validSide(side))
        return false;
    BX_DB_Entity *team = sideTeam(side);
    if (!team)
        return false;
    // The single arg() fills %2, the lowest marker present; number 7 gives the club's name
    // followed by " - 7". A new person is always created, even if one with that name exists.
    const QString name = QString(BX_DB_Entity::nameOrEmpty(team->getVerein())) + QStringLiteral(" - %2").arg(number);
    BX_DB_Entity *person = newPerson(name);
    if (!person)
        return false;
    BX_DB_Entity *squadRow = newSquadRow(team, person, number);
    if (!squadRow)
        return false;
    return addPlayer(person, squadRow->nummer(), ePlayerFeld, side);
}

// --- editing and removing ------------------------------------------------------------------

bool BX_DB_EntitySpiel::setSpielSpieler(int spielerId, BX_DB_EntitySpielSpieler *row)
{
    BX_DB_TableModel *persons = model(eEntitySpieler);
    BX_DB_Entity *person = (persons && spielerId > 0) ? persons->getEntity(spielerId) : nullptr;
    if (!row || !person || person->isRemoved())
        return false;
    // A person may appear only once in a game, on either side.
    if (hasSpieler(person, 0) || hasSpieler(person, 1))
        return false;
    focusModel();
    if (!setGameRowValue(row, 2, spielerId))
        return false;
    statsValid = false;
    return true;
}

bool BX_DB_EntitySpiel::setSpielSpielerName(const BX_Util_String &name, BX_DB_EntitySpielSpieler *row)
{
    // Renames the person itself, so the name changes everywhere the person is shown. The result of
    // the rename is not passed on.
    if (row && row->getSpieler())
        renamePerson(row->getSpieler(), name);
    return true;
}

bool BX_DB_EntitySpiel::setSpielSpielerNummer(int number, BX_DB_EntitySpielSpieler *row)
{
    if (!row)
        return true;
    focusModel();
    setGameRowValue(row, 3, number);
    // the number follows into the person's membership of that team
    BX_DB_Entity *team = row->getTeam();
    BX_DB_Entity *person = row->getSpieler();
    // Every membership of the person in the row's team takes the new number, not only the first
    // one.
    if (team && person)
        for (BX_DB_Entity *squadRow : squadRows(team, person))
            setSquadNummer(squadRow, number);
    return true;
}

bool BX_DB_EntitySpiel::setSpielSpielerTyp(int type, BX_DB_EntitySpielSpieler *row)
{
    if (!row)
        return true;
    focusModel();
    setGameRowValue(row, 4, type);
    return true;
}

bool BX_DB_EntitySpiel::removePlayer(BX_DB_EntitySpielSpieler *row, int side)
{
    // Statistics are invalidated even when the row is not found.
    statsValid = false;
    if (!row)
        return true;
    int found = -1;
    for (int s = 0; s < 2; ++s) {
        // side -1 searches both sides.
        if ((side == -1 || side == s) && players[s].contains(row)) {
            found = s;
            break;
        }
    }
    if (found < 0)
        return true;
    players[found].removeAll(row);
    // No action of the game may keep naming the removed row as finisher or
    // assist: the row is gone after the accept, and its id may come again.
    for (BX_DB_EntitySpielSpieler *other : allRows())
        other->forgetRow(row);
    // The row is cleared before the model removes it.
    row->clear();
    changed = true;
    focusModel();
    if (BX_DB_TableModel *rowsModel = model(eEntitySpielSpieler))
        rowsModel->removeEntity(row);
    return true;
}
