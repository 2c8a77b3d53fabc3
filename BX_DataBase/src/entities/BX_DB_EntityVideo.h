#pragma once
// One match video (table "video"): date, home and guest team, file, remark,
// season and web address.
#include "BX_DB_Entity.h"

class BX_DB_EntityVideo : public BX_DB_Entity
{
public:
    BX_DB_EntityVideo(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityVideo(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int heim, int gast,
                      const BX_Util_String &filename, const BX_Util_String &bemerkung, int saison,
                      const BX_Util_String &url);

    BX_Util_Date datum() const override { return dateValue(1); }
    BX_DB_Entity *getHeim() const override { return related(2, eEntityTeam, heimCache); }
    BX_DB_Entity *getGast() const override { return related(3, eEntityTeam, gastCache); }
    BX_Util_String filename() const override { return stringValue(4); }
    BX_Util_String bemerkung() const override { return stringValue(5); }
    BX_DB_Entity *getSaison() const override { return related(6, eEntitySaison, saisonCache); }
    BX_Util_String url() const override { return stringValue(7); }

    // "home club - guest club"; "-" for a missing team or club.
    BX_Util_String teamsString() const;
    // the date with its weekday in the current language, ": ", then teamsString()
    BX_Util_String explorerString() const;
    BX_Util_String explorerString(eLanguageType language) const;

    void setDatum(const BX_Util_Date &datum) { setValue(1, datum.standardString()); }
    void setHeim(int heim) { setValue(2, heim); }
    void setGast(int gast) { setValue(3, gast); }
    void setFilename(const BX_Util_String &filename) { setValue(4, QString(filename)); }
    void setBemerkung(const BX_Util_String &bemerkung) { setValue(5, QString(bemerkung)); }
    void setSaison(int saison) { setValue(6, saison); }
    void setUrl(const BX_Util_String &url) { setValue(7, QString(url)); }

private:
    mutable RelatedCache heimCache;
    mutable RelatedCache gastCache;
    mutable RelatedCache saisonCache;
};
