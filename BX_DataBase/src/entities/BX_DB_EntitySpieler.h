#pragma once
// One person (table "spieler"): name, height, weight, birth date and remark.
#include "BX_DB_Entity.h"

class BX_DB_EntitySpieler : public BX_DB_Entity
{
public:
    BX_DB_EntitySpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySpieler(BX_DataBase *dataBase, int id, const BX_Util_String &name, int groesse, int gewicht,
                        const BX_Util_Date &datum, const BX_Util_String &bemerkung);
    ~BX_DB_EntitySpieler() override;

    int groesse() const override { return intValue(2); }
    int gewicht() const override { return intValue(3); }
    BX_Util_String name() const override { return stringValue(1); }
    BX_Util_String bemerkung() const override { return stringValue(5); }
    BX_Util_Date datum() const override { return dateValue(4); }

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
    void setGroesse(int groesse) { setValue(2, groesse); }
    void setGewicht(int gewicht) { setValue(3, gewicht); }
    void setDatum(const BX_Util_Date &datum) { setValue(4, datum.standardString()); }
    void setBemerkung(const BX_Util_String &bemerkung) { setValue(5, QString(bemerkung)); }
};
