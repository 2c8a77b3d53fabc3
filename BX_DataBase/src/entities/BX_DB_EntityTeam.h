#pragma once
// One team (table "team"): a club's team class in one league and season. A
// team has no name of its own; its texts are built from those four names.
#include "BX_DB_Entity.h"

class BX_DB_EntityTeam : public BX_DB_Entity
{
public:
    BX_DB_EntityTeam(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityTeam(BX_DataBase *dataBase, int id, int verein, int mannschaft, int liga, int saison);
    ~BX_DB_EntityTeam() override;

    BX_DB_Entity *getVerein() const override { return related(1, eEntityVerein, vereinCache); }
    BX_DB_Entity *getMannschaft() const override { return related(2, eEntityMannschaft, mannschaftCache); }
    BX_DB_Entity *getLiga() const override { return related(3, eEntityLiga, ligaCache); }
    BX_DB_Entity *getSaison() const override { return related(4, eEntitySaison, saisonCache); }

    // The title of the views and add dialogs; the order follows the explorer's
    // grouping (1: by club, else by league). A missing name shows as "-".
    BX_Util_String headerString() const;
    BX_Util_String headerString(int explorerMode) const;
    // the first half of headerString: "season - club:   " or "season - league:   "
    BX_Util_String headerPreString() const;
    BX_Util_String headerPreString(int explorerMode) const;
    // "club - team class"
    BX_Util_String vereinMannschaftName() const;
    // "season:  club - team class"
    BX_Util_String saisonVereinMannschaftName() const;

    // Writes values 1..4 into the team's row of the team table model and
    // submits it; false when no row has the id or the submit fails.
    bool submitTeam();

    void setVerein(int verein) { setValue(1, verein); }
    void setMannschaft(int mannschaft) { setValue(2, mannschaft); }
    void setLiga(int liga) { setValue(3, liga); }
    void setSaison(int saison) { setValue(4, saison); }

private:
    mutable RelatedCache vereinCache;
    mutable RelatedCache mannschaftCache;
    mutable RelatedCache ligaCache;
    mutable RelatedCache saisonCache;
};
