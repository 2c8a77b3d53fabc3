#pragma once
// One clip collection (table "sammlung"): a name and the collection's clip
// list as its text code.
#include "BX_DB_Entity.h"

class BX_DB_EntitySammlung : public BX_DB_Entity
{
public:
    BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const BX_Util_String &name, const BX_Util_String &code);
    ~BX_DB_EntitySammlung() override;

    BX_Util_String name() const override { return stringValue(1); }
    BX_Util_String code() const override { return stringValue(2); }

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
    void setCode(const BX_Util_String &code) { setValue(2, QString(code)); }
};
