/*
 * Table model of positions with one name column; the add, insert and set methods go through the
 * base model's named-row helpers, writing at once, as a pending row, or as a pending edit.
 */
#include "BX_DB_TableModelPosition.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsPosition()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelPosition::BX_DB_TableModelPosition(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityPosition, labelsPosition(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelPosition::addPosition(BX_Util_String name, int id)
{
    // Unlike the other named models, the caller chooses the id that is passed to addNamedRow.
    return addNamedRow(name, id, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelPosition::insertPosition(BX_Util_String name)
{
    return insertNamedRow(name);
}

bool BX_DB_TableModelPosition::setPosition(BX_DB_Entity *entity, BX_Util_String name)
{
    // This message is shown when the position's row is not under the current filter.
    return setNamedRow(entity, name,
                       QObject::tr("Die Position wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
