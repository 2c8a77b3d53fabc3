/*
 * Builds an eEntityPosition entity from a stored row's values, or from an id and a name as columns
 * 0 and 1.
 */
#include "BX_DB_EntityPosition.h"

BX_DB_EntityPosition::BX_DB_EntityPosition(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityPosition, values)
{
}

BX_DB_EntityPosition::BX_DB_EntityPosition(BX_DataBase *dataBase, int id, const BX_Util_String &name)
    : BX_DB_Entity(dataBase, id, eEntityPosition, QList<QVariant>{id, QString(name)})
{
}
