/*
 * Builds club rows from stored values or from a name, kept as id then name.
 */
#include "BX_DB_EntityVerein.h"

BX_DB_EntityVerein::BX_DB_EntityVerein(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityVerein, values)
{
}

BX_DB_EntityVerein::BX_DB_EntityVerein(BX_DataBase *dataBase, int id, const BX_Util_String &name)
    : BX_DB_Entity(dataBase, id, eEntityVerein, QList<QVariant>{id, QString(name)})
{
}
