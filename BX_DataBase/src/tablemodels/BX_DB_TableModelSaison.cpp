/*
 * Table model of seasons with one name column; add writes the row at once, insert makes a pending
 * row, and set makes a pending edit, all through the base model's named-row helpers.
 */
#include "BX_DB_TableModelSaison.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsSaison()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelSaison::BX_DB_TableModelSaison(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySaison, labelsSaison(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelSaison::addSaison(BX_Util_String &name)
{
    // Id 0 is passed, leaving the id to addNamedRow.
    return addNamedRow(name, 0, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelSaison::insertSaison(BX_Util_String name)
{
    return insertNamedRow(name);
}

bool BX_DB_TableModelSaison::setSaison(BX_DB_Entity *entity, BX_Util_String name)
{
    // Shown when the season's row is outside the current filter; the edit is dropped then.
    return setNamedRow(entity, name,
                       QObject::tr("Die Saison wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
