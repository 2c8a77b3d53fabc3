#pragma once
// One set play (table "ausloesehandlung"): name, game situation and the
// drawn frames as the playbook's text code.
#include "BX_DB_Entity.h"

class BX_DB_EntityALH : public BX_DB_Entity
{
public:
    BX_DB_EntityALH(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityALH(BX_DataBase *dataBase, int id, const BX_Util_String &name, int situation,
                    const BX_Util_String &code);

    BX_Util_String name() const override { return stringValue(1); }
    BX_DB_Entity *getSituation() const override { return related(2, eEntitySituation, situationCache); }
    BX_Util_String code() const override { return stringValue(3); }

    // "name - situation"; "-" for a missing situation.
    BX_Util_String explorerString() const;

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
    void setSituation(int situation) { setValue(2, situation); }
    void setCode(const BX_Util_String &code) { setValue(3, QString(code)); }

private:
    mutable RelatedCache situationCache;
};
