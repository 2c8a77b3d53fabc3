/*
 * Builds an eEntityLiga entity from a stored row's values, or from an id and a name as columns 0
 * and 1.
 */
#include "BX_DB_EntityLiga.h"

BX_DB_EntityLiga::BX_DB_EntityLiga(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityLiga, values)
{
}

BX_DB_EntityLiga::BX_DB_EntityLiga(BX_DataBase *dataBase, int id, const BX_Util_String &name)
    : BX_DB_Entity(dataBase, id, eEntityLiga, QList<QVariant>{id, QString(name)})
{
}
