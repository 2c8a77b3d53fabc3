/*
 * Builds an eEntityPlaybook entity from a stored row's values, or from an id, team and
 * ausloesehandlung as columns 0, 1 and 2.
 */
#include "BX_DB_EntityPlaybook.h"

BX_DB_EntityPlaybook::BX_DB_EntityPlaybook(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityPlaybook, values)
{
}

BX_DB_EntityPlaybook::BX_DB_EntityPlaybook(BX_DataBase *dataBase, int id, int team, int ausloesehandlung)
    : BX_DB_Entity(dataBase, id, eEntityPlaybook, QList<QVariant>{id, team, ausloesehandlung})
{
}
