#pragma once
// One row of a name list: a game situation (id and name).
#include "BX_DB_Entity.h"

class BX_DB_EntitySituation : public BX_DB_Entity
{
public:
    BX_DB_EntitySituation(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySituation(BX_DataBase *dataBase, int id, const BX_Util_String &name);

    BX_Util_String name() const override { return stringValue(1); }

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
};
