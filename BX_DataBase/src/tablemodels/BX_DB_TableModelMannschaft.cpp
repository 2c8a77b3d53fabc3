/*
 * Table model of team classes with one name column; the add, insert and set methods hand the name
 * to the base model's named-row helpers, writing at once, as a pending row, or as a pending edit.
 */
#include "BX_DB_TableModelMannschaft.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsMannschaft()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelMannschaft::BX_DB_TableModelMannschaft(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityMannschaft, labelsMannschaft(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelMannschaft::addMannschaft(BX_Util_String &name)
{
    // Id 0 is passed, so the id is left to addNamedRow.
    return addNamedRow(name, 0, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelMannschaft::insertMannschaft(BX_Util_String name)
{
    return insertNamedRow(name);
}

bool BX_DB_TableModelMannschaft::setMannschaft(BX_DB_Entity *entity, BX_Util_String name)
{
    // Shown when the team's row is outside the current filter; nothing is changed then.
    return setNamedRow(entity, name,
                       QObject::tr("Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
