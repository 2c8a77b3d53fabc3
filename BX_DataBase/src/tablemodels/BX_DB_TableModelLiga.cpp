/*
 * Table model of leagues with one name column: add writes the row at once, insert makes a pending
 * row, and set makes a pending edit, each through the base model's named-row helpers.
 */
#include "BX_DB_TableModelLiga.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsLiga()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelLiga::BX_DB_TableModelLiga(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityLiga, labelsLiga(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelLiga::addLiga(BX_Util_String &name)
{
    // Id 0 is passed, leaving the choice of id to addNamedRow.
    return addNamedRow(name, 0, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelLiga::insertLiga(BX_Util_String name)
{
    return insertNamedRow(name);
}

bool BX_DB_TableModelLiga::setLiga(BX_DB_Entity *entity, BX_Util_String name)
{
    // This message is shown when the league's row is not under the current filter.
    return setNamedRow(entity, name,
                       QObject::tr("Die Liga wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
