/*
 * Maps game rows to and from BX_DB_EntitySpiel objects. Both creators turn date and time into
 * strings, pass the seven values in column order to the base class, and wrap the returned id in a
 * new cached entity; an id of 0 means nothing was written and yields null. Every setter writes
 * through setColumns first and only then updates the entity, so the cached object changes only
 * when the model accepted the values.
 */
#include "BX_DB_TableModelSpiel.h"

#include "BX_DB_EntitySpiel.h"

#include <QObject>

namespace {

const char *const noDatabaseText = "No database open for insertion of spiel";

// Column 0 is the id; the other seven labels follow the value order used by the creators and the
// column numbers 1 to 7 in the setters.
QList<QString> labelsSpiel()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Datum")
        << QStringLiteral("Heim")
        << QStringLiteral("Gast")
        << QStringLiteral("Uhrzeit")
        << QStringLiteral("Saison")
        << QStringLiteral("Anwurf")
        << QStringLiteral("Termin Art");
}

} // namespace

BX_DB_TableModelSpiel::BX_DB_TableModelSpiel(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySpiel, labelsSpiel(), parent)
{
}

// The row is written at once through insertRowNow; the entity takes the id the base class returns,
// not one computed here.
BX_DB_EntitySpiel *BX_DB_TableModelSpiel::addSpiel(BX_Util_Date datum, int heim, int gast, BX_Util_Time uhrzeit,
                                                   int saison, int anwurf, int spielArt)
{
    const int id = insertRowNow({datum.standardString(), heim, gast, uhrzeit.hhmmString(), saison, anwurf, spielArt},
                                0, noDatabaseText);
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntitySpiel(dataBase, id, datum, heim, gast, uhrzeit, saison, anwurf, spielArt);
    cacheEntity(entity);
    return entity;
}

// The row stays pending in the model until it is submitted; its id comes from appendPendingRow.
BX_DB_EntitySpiel *BX_DB_TableModelSpiel::insertSpiel(BX_Util_Date datum, int heim, int gast,
                                                      BX_Util_Time uhrzeit, int saison, int anwurf, int spielArt)
{
    const int id = appendPendingRow(
        {datum.standardString(), heim, gast, uhrzeit.hhmmString(), saison, anwurf, spielArt}, noDatabaseText);
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntitySpiel(dataBase, id, datum, heim, gast, uhrzeit, saison, anwurf, spielArt);
    cacheEntity(entity);
    return entity;
}

// All setters go through here so each shows the same not-found text; each pair holds a column
// number and the value to store.
bool BX_DB_TableModelSpiel::setColumns(BX_DB_EntitySpiel *spiel, const QList<QPair<int, QVariant>> &columnValues)
{
    return setPendingValues(spiel, columnValues,
                            QObject::tr("Das Spiel wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelSpiel::setSpiel(BX_DB_EntitySpiel *spiel, BX_Util_Date datum, int heim, int gast,
                                     BX_Util_Time uhrzeit, int saison, int anwurf, int spielArt)
{
    // The column numbers must match the label order: 1 date, 2 home, 3 guest, 4 time, 5 season, 6
    // throw-off, 7 kind of game.
    if (!setColumns(spiel, {{1, datum.standardString()},
                            {2, heim},
                            {3, gast},
                            {4, uhrzeit.hhmmString()},
                            {5, saison},
                            {6, anwurf},
                            {7, spielArt}}))
        return false;
    // Reached only when every value was accepted; on false the entity keeps its old values.
    spiel->setDatum(datum);
    spiel->setHeim(heim);
    spiel->setGast(gast);
    spiel->setUhrzeit(uhrzeit);
    spiel->setSaison(saison);
    spiel->setAnwurf(anwurf);
    spiel->setTerminArt(spielArt);
    return true;
}

bool BX_DB_TableModelSpiel::setDatum(BX_DB_EntitySpiel *spiel, BX_Util_Date datum)
{
    if (!setColumns(spiel, {{1, datum.standardString()}}))
        return false;
    spiel->setDatum(datum);
    return true;
}

bool BX_DB_TableModelSpiel::setHeim(BX_DB_EntitySpiel *spiel, int heim)
{
    if (!setColumns(spiel, {{2, heim}}))
        return false;
    spiel->setHeim(heim);
    return true;
}

bool BX_DB_TableModelSpiel::setGast(BX_DB_EntitySpiel *spiel, int gast)
{
    if (!setColumns(spiel, {{3, gast}}))
        return false;
    spiel->setGast(gast);
    return true;
}

bool BX_DB_TableModelSpiel::setUhrzeit(BX_DB_EntitySpiel *spiel, BX_Util_Time uhrzeit)
{
    if (!setColumns(spiel, {{4, uhrzeit.hhmmString()}}))
        return false;
    spiel->setUhrzeit(uhrzeit);
    return true;
}

bool BX_DB_TableModelSpiel::setSaison(BX_DB_EntitySpiel *spiel, int saison)
{
    if (!setColumns(spiel, {{5, saison}}))
        return false;
    spiel->setSaison(saison);
    return true;
}

bool BX_DB_TableModelSpiel::setAnwurf(BX_DB_EntitySpiel *spiel, int anwurf)
{
    if (!setColumns(spiel, {{6, anwurf}}))
        return false;
    spiel->setAnwurf(anwurf);
    return true;
}

// The value goes to column 7 while the entity setter is named setTerminArt; both hold the same
// kind-of-game value.
bool BX_DB_TableModelSpiel::setTerminArt(BX_DB_EntitySpiel *spiel, int spielArt)
{
    if (!setColumns(spiel, {{7, spielArt}}))
        return false;
    spiel->setTerminArt(spielArt);
    return true;
}
