// The players of a game: import of the squad, adding by person, name or
// number, editing and removing, and the rows of the person, squad and
// game-player tables these operations reach.
#include "BX_DB_EntitySpiel.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_Position.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A pending row at the end of the model (the next free id, then the values
// of columns 1..) and its entity; null when no database is open.
BX_DB_Entity *pendingInsert(BX_DB_TableModel *model, const QList<QVariant> &values)
{
    if (!model || !model->database().isOpen()) {
        qDebug() << Q_FUNC_INFO << "No database open for insertion of spiel";
        return nullptr;
    }
    model->fetchAllRows();
    const int row = model->rowCount();
    if (!model->insertRows(row, 1))
        return nullptr;
    model->setData(model->index(row, 0), model->nextId(), Qt::EditRole);
    for (int i = 0; i < values.size(); ++i)
        model->setData(model->index(row, i + 1), values.at(i), Qt::EditRole);
    return model->getRecord(row);
}

// A pending change of one column of an entity's row under the model's
// current filter, mirrored into the entity; false when the row is not there.
bool pendingSet(BX_DB_TableModel *model, BX_DB_Entity *entity, int column, const QVariant &value)
{
    if (!model || !entity)
        return false;
    const int row = model->rowOfId(entity->id);
    if (row < 0) {
        qDebug() << Q_FUNC_INFO << "row" << entity->id << "not under the filter of" << model->tableName();
        return false;
    }
    if (!model->setData(model->index(row, column), value, Qt::EditRole))
        return false;
    entity->setValue(column, value);
    return true;
}

} // namespace

// --- rows of the other tables ------------------------------------------------------

QList<BX_DB_Entity *> BX_DB_EntitySpiel::squadRows(const BX_DB_Entity *team, const BX_DB_Entity *person)
{
    QList<BX_DB_Entity *> rows;
    BX_DB_TableModel *squad = model(eEntityTeamSpieler);
    if (!squad || !team)
        return rows;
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
    sql += QStringLiteral(" ORDER BY %1").arg(BX_Util_Global::columnId());
    QSqlQuery query(squad->database());
    if (query.exec(sql)) {
        while (query.next()) {
            BX_DB_Entity *entity = squad->getEntity(query.value(0).toInt());
            if (matches(entity) && !rows.contains(entity))
                rows.append(entity);
        }
    } else {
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
    BX_DB_TableModel *squad = model(eEntityTeamSpieler);
    if (!squad || !team || !person)
        return nullptr;
    if (!squad->isDirty())
        squad->setEntityFilter(const_cast<BX_DB_Entity *>(team));
    return pendingInsert(squad, {team->id, person->id, nummer, 0, QString()});
}

bool BX_DB_EntitySpiel::setSquadNummer(BX_DB_Entity *squadRow, int nummer)
{
    return pendingSet(model(eEntityTeamSpieler), squadRow, 3, nummer);
}

BX_DB_Entity *BX_DB_EntitySpiel::personWithName(const BX_Util_String &name)
{
    BX_DB_TableModel *persons = model(eEntitySpieler);
    if (!persons)
        return nullptr;
    for (int r = 0; r < persons->rowCount(); ++r) {
        BX_DB_Entity *entity = persons->getRecord(r);
        if (entity && !entity->isRemoved() && entity->name().isSameName(name) == 1)
            return entity;
    }
    return newPerson(name);
}

BX_DB_Entity *BX_DB_EntitySpiel::newPerson(const BX_Util_String &name)
{
    return pendingInsert(model(eEntitySpieler), {QString(name), 0, 0, QString(), QString()});
}

bool BX_DB_EntitySpiel::renamePerson(BX_DB_Entity *person, const BX_Util_String &name)
{
    return pendingSet(model(eEntitySpieler), person, 1, QString(name));
}

BX_DB_EntitySpielSpieler *BX_DB_EntitySpiel::newGameRow(int spieler, int nummer, int typ, int team)
{
    BX_DB_Entity *entity = pendingInsert(model(eEntitySpielSpieler), {id, spieler, nummer, typ, QString(), team});
    if (!entity || entity->entityType != eEntitySpielSpieler)
        return nullptr;
    return static_cast<BX_DB_EntitySpielSpieler *>(entity);
}

bool BX_DB_EntitySpiel::setGameRowValue(BX_DB_EntitySpielSpieler *row, int column, const QVariant &value)
{
    return pendingSet(model(eEntitySpielSpieler), row, column, value);
}

// --- adding players ----------------------------------------------------------------------

int BX_DB_EntitySpiel::typeOfSquadRow(const BX_DB_Entity *squadRow)
{
    if (!squadRow)
        return ePlayerFeld;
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
    BX_DB_Entity *person = (team && persons && spielerId > 0) ? persons->getEntity(spielerId) : nullptr;
    if (!team || !person || person->isRemoved())
        return false;
    if (hasSpieler(person, side)) {
        if (dataBase)
            emit dataBase->showToast(QObject::tr("Spieler ist bereits im ausgewaehlten Team."));
        return false;
    }
    const QList<BX_DB_Entity *> found = squadRows(team, person);
    BX_DB_Entity *squadRow = found.isEmpty() ? newSquadRow(team, person, 0) : found.first();
    if (!squadRow)
        return false;
    return addPlayer(person, squadRow->nummer(), typeOfSquadRow(squadRow), side);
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
    if (hasSpieler(person, side)) {
        if (dataBase)
            emit dataBase->showToast(QObject::tr("Spieler ist bereits im ausgewaehlten Team."));
        return false;
    }
    // a person who already plays in this team keeps his one membership
    const QList<BX_DB_Entity *> found = squadRows(team, person);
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
    statsValid = false;
    if (!row)
        return true;
    int found = -1;
    for (int s = 0; s < 2; ++s) {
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
    row->clear();
    changed = true;
    focusModel();
    if (BX_DB_TableModel *rowsModel = model(eEntitySpielSpieler))
        rowsModel->removeEntity(row);
    return true;
}
