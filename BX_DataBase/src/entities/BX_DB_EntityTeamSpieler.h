#pragma once
// One squad membership (table "team_spieler"): a player in a team with shirt
// number, positions and remark.
#include "BX_DB_Entity.h"

class BX_DB_EntityTeamSpieler : public BX_DB_Entity
{
public:
    BX_DB_EntityTeamSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityTeamSpieler(BX_DataBase *dataBase, int id, int team, int spieler, int nummer, int position,
                            const QString &bemerkung);

    int nummer() const override { return intValue(3); }
    int position() const override { return intValue(4); }
    BX_Util_String positionString() const override;
    BX_Util_String bemerkung() const override { return stringValue(5); }
    BX_DB_Entity *getTeam() const override { return related(1, eEntityTeam, teamCache); }
    BX_DB_Entity *getSpieler() const override { return related(2, eEntitySpieler, spielerCache); }

    // "(number) name" for the explorer, the clip panel and the player combo
    // boxes; "-" in place of the name when the player is missing.
    BX_Util_String explorerString() const;

    void setTeam(int team) { setValue(1, team); }
    void setSpieler(int spieler) { setValue(2, spieler); }
    void setNummer(int nummer) { setValue(3, nummer); }
    void setPosition(int position) { setValue(4, position); }
    void setBemerkung(const QString &bemerkung) { setValue(5, bemerkung); }

private:
    mutable RelatedCache teamCache;
    mutable RelatedCache spielerCache;
};
