/*
 * Builds an eEntitySaison entity from a stored row's values, or from an id and a name as columns 0
 * and 1.
 */
#include "BX_DB_EntitySaison.h"

BX_DB_EntitySaison::BX_DB_EntitySaison(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySaison, values)
{
}

BX_DB_EntitySaison::BX_DB_EntitySaison(BX_DataBase *dataBase, int id, const BX_Util_String &name)
    : BX_DB_Entity(dataBase, id, eEntitySaison, QList<QVariant>{id, QString(name)})
{
}
