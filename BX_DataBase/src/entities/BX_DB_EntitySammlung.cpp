#include "BX_DB_EntitySammlung.h"

BX_DB_EntitySammlung::BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySammlung, values)
{
}

BX_DB_EntitySammlung::BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const BX_Util_String &name,
                                           const BX_Util_String &code)
    : BX_DB_Entity(dataBase, id, eEntitySammlung, QList<QVariant>{id, QString(name), QString(code)})
{
}

BX_DB_EntitySammlung::~BX_DB_EntitySammlung() = default;
