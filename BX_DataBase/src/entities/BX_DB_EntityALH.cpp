/*
 * Builds a set-play row either from stored values or from name, situation id and code, and gives
 * its explorer label.
 */
#include "BX_DB_EntityALH.h"

BX_DB_EntityALH::BX_DB_EntityALH(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityALH, values)
{
}

BX_DB_EntityALH::BX_DB_EntityALH(BX_DataBase *dataBase, int id, const BX_Util_String &name, int situation,
                                 const BX_Util_String &code)
    : BX_DB_Entity(dataBase, id, eEntityALH, QList<QVariant>{id, QString(name), situation, QString(code)})
{
}

BX_Util_String BX_DB_EntityALH::explorerString() const
{
    // Uses nameOrDash, so a situation that is missing or removed shows as "-".
    return QString(name()) + QStringLiteral(" - ") + QString(nameOrDash(getSituation()));
}
