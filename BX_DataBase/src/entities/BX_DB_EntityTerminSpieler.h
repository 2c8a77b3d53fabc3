#pragma once
// One attendance record (table "termin_spieler"): a player's state at an
// appointment, with a remark.
#include "BX_DB_Entity.h"

class BX_DB_EntityTerminSpieler : public BX_DB_Entity
{
public:
    BX_DB_EntityTerminSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityTerminSpieler(BX_DataBase *dataBase, int id, int termin, int spieler, int terminStatus,
                              const QString &bemerkung);

    BX_Util_String bemerkung() const override { return stringValue(4); }
    BX_DB_Entity *getTermin() const override { return related(1, eEntityTermin, terminCache); }
    BX_DB_Entity *getTerminStatus() const override { return related(3, eEntityTerminStatus, statusCache); }
    BX_DB_Entity *getSpieler() const override { return related(2, eEntitySpieler, spielerCache); }

    // The display name of the attendance state: the state's name; the
    // translated "Nicht erfasst" for a row without a state (0); "-" for a state
    // id that names no row.
    BX_Util_String statusString() const;

    void setTermin(int termin) { setValue(1, termin); }
    void setSpieler(int spieler) { setValue(2, spieler); }
    void setStatus(int terminStatus) { setValue(3, terminStatus); }
    void setBemerkung(const QString &bemerkung) { setValue(4, bemerkung); }

private:
    mutable RelatedCache terminCache;
    mutable RelatedCache spielerCache;
    mutable RelatedCache statusCache;
};
