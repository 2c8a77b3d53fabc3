#pragma once
// One game (table "spiel_termin"): date, home and guest team, time, season,
// throw-off side and kind of game.
#include "BX_DB_Entity.h"

class BX_DB_EntitySpiel : public BX_DB_Entity
{
public:
    BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int heim, int gast,
                      const BX_Util_Time &uhrzeit, int saison, int anwurf, int spielArt);
    ~BX_DB_EntitySpiel() override;

    BX_Util_Date datum() const override { return dateValue(1); }
    BX_DB_Entity *getHeim() const override { return related(2, eEntityTeam, heimCache); }
    BX_DB_Entity *getGast() const override { return related(3, eEntityTeam, gastCache); }
    BX_Util_Time uhrzeit() const override { return timeValue(4); }
    BX_DB_Entity *getSaison() const override { return related(5, eEntitySaison, saisonCache); }
    int anwurf() const override { return intValue(6); }
    BX_DB_Entity *getTerminArt() const override { return related(7, eEntityTerminArt, terminArtCache); }

    void setDatum(const BX_Util_Date &datum) { setValue(1, datum.standardString()); }
    void setHeim(int heim) { setValue(2, heim); }
    void setGast(int gast) { setValue(3, gast); }
    void setUhrzeit(const BX_Util_Time &uhrzeit) { setValue(4, uhrzeit.hhmmString()); }
    void setSaison(int saison) { setValue(5, saison); }
    void setAnwurf(int anwurf) { setValue(6, anwurf); }
    void setTerminArt(int spielArt) { setValue(7, spielArt); }

private:
    mutable RelatedCache heimCache;
    mutable RelatedCache gastCache;
    mutable RelatedCache saisonCache;
    mutable RelatedCache terminArtCache;
};
