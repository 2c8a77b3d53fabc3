/*
 * Writes and edits the rows that link a game to a player or a side. The list form of
 * addSpielSpieler writes many rows inside one database transaction and returns only success. The
 * single-row add and insert build and cache a BX_DB_EntitySpielSpieler from the returned id, with
 * 0 meaning failure. The setters write pending values through setColumns and copy them onto the
 * entity only after that succeeds.
 */
#include "BX_DB_TableModelSpielSpieler.h"

#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char *const noDatabaseSpielSpieler = "No database open for insertion of spiel";

QList<QString> labelsSpielSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Spiel")
        << QStringLiteral("Spieler")
        << QStringLiteral("Code")
        << QStringLiteral("Team");
}

} // namespace

BX_DB_TableModelSpielSpieler::BX_DB_TableModelSpielSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySpielSpieler, labelsSpielSpieler(), parent)
{
}

bool BX_DB_TableModelSpielSpieler::addSpielSpieler(int spiel, const QList<BX_DB_Entity *> &entities,
                                                   const QList<ePlayerType> &types, int team)
{
    // Checked before any transaction is begun, so a closed database returns false without touching
    // transaction state.
    if (!QSqlTableModel::database().isOpen()) {
        qDebug() << Q_FUNC_INFO << noDatabaseSpielSpieler;
        return false;
    }
    // Types beyond the entity count are ignored; fewer types would let types.at(i) run past the
    // end, and a null entity would be dereferenced in the loop.
    if (types.size() < entities.size() || entities.contains(nullptr)) {
        qDebug() << Q_FUNC_INFO << "entity and type lists do not match";
        return false;
    }
    // every row or none: a refused row takes the ones before it back
    const bool scoped = dataBase && dataBase->beginTransaction();
    // When the transaction cannot begin, nothing is written and false returns; with no database
    // object at all the rows are written one by one without a transaction, so a failure there
    // leaves the earlier rows in place.
    if (dataBase && !scoped)
        return false;
    bool ok = true;
    // The loop stops at the first row that insertRowNow refuses with id 0, so later entities are
    // not tried.
    for (int i = 0; ok && i < entities.size(); ++i) {
        const BX_DB_Entity *entity = entities.at(i);
        ok = insertRowNow({spiel, entity->id, entity->nummer(), static_cast<int>(types.at(i)),
                           QString(entity->code()), team},
                          0, noDatabaseSpielSpieler)
             != 0;
    }
    // A failed commit turns the result to false even though every insert succeeded; after a failed
    // insert the rollback's own result is not checked and false is returned.
    if (scoped) {
        if (ok)
            ok = dataBase->commitTransaction();
        else
            dataBase->rollbackTransaction();
    }
    return ok;
}

// Unlike the list form, this builds and caches the entity itself, so the caller gets an object it
// can edit with the setters.
BX_DB_EntitySpielSpieler *BX_DB_TableModelSpielSpieler::addSpielSpieler(int spiel, int spieler, int nummer,
                                                                        int typ, const BX_Util_String &code,
                                                                        int team)
{
    const int id = insertRowNow({spiel, spieler, nummer, typ, QString(code), team}, 0, noDatabaseSpielSpieler);
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntitySpielSpieler(dataBase, id, spiel, spieler, nummer, typ, code, team);
    cacheEntity(entity);
    return entity;
}

BX_DB_EntitySpielSpieler *BX_DB_TableModelSpielSpieler::insertSpielSpieler(int spiel, int spieler, int nummer,
                                                                           int typ, const BX_Util_String &code,
                                                                           int team)
{
    // The row stays pending in the model until it is submitted.
    const int id = appendPendingRow({spiel, spieler, nummer, typ, QString(code), team}, noDatabaseSpielSpieler);
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntitySpielSpieler(dataBase, id, spiel, spieler, nummer, typ, code, team);
    cacheEntity(entity);
    return entity;
}

// Shared by every setter so each shows the same not-found box; each pair is a column number and
// its value.
bool BX_DB_TableModelSpielSpieler::setColumns(BX_DB_EntitySpielSpieler *row,
                                              const QList<QPair<int, QVariant>> &columnValues)
{
    return setPendingValues(row, columnValues,
                            QObject::tr("Der Spiel-Spieler wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelSpielSpieler::setSpielSpieler(BX_DB_EntitySpielSpieler *row, int spiel, int spieler,
                                                   int nummer, int typ, const BX_Util_String &code, int team)
{
    // Column numbers follow the table: 1 game, 2 player, 3 number, 4 type, 5 code, 6 team; the
    // entity is updated only after all were accepted.
    if (!setColumns(row, {{1, spiel}, {2, spieler}, {3, nummer}, {4, typ}, {5, QString(code)}, {6, team}}))
        return false;
    row->setSpiel(spiel);
    row->setSpieler(spieler);
    row->setNummer(nummer);
    row->setTyp(typ);
    row->setCode(code);
    row->setTeam(team);
    return true;
}

bool BX_DB_TableModelSpielSpieler::setSpiel(BX_DB_EntitySpielSpieler *row, int spiel)
{
    if (!setColumns(row, {{1, spiel}}))
        return false;
    row->setSpiel(spiel);
    return true;
}

bool BX_DB_TableModelSpielSpieler::setSpieler(BX_DB_EntitySpielSpieler *row, int spieler)
{
    if (!setColumns(row, {{2, spieler}}))
        return false;
    row->setSpieler(spieler);
    return true;
}

bool BX_DB_TableModelSpielSpieler::setNummer(BX_DB_EntitySpielSpieler *row, int nummer)
{
    if (!setColumns(row, {{3, nummer}}))
        return false;
    row->setNummer(nummer);
    return true;
}

bool BX_DB_TableModelSpielSpieler::setTyp(BX_DB_EntitySpielSpieler *row, int typ)
{
    if (!setColumns(row, {{4, typ}}))
        return false;
    row->setTyp(typ);
    return true;
}

bool BX_DB_TableModelSpielSpieler::setCode(BX_DB_EntitySpielSpieler *row, const BX_Util_String &code)
{
    // The code is stored as the plain string of the BX_Util_String, the same conversion the
    // creators use.
    if (!setColumns(row, {{5, QString(code)}}))
        return false;
    row->setCode(code);
    return true;
}

bool BX_DB_TableModelSpielSpieler::setTeam(BX_DB_EntitySpielSpieler *row, int team)
{
    if (!setColumns(row, {{6, team}}))
        return false;
    row->setTeam(team);
    return true;
}
