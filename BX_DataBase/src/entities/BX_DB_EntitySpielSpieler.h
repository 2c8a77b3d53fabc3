#pragma once
// One row of a game's recording (table "spiel_spieler"): a player of one side,
// or the side's own team row (type ePlayerMaster), with its action list code.
#include "BX_DB_Entity.h"

class BX_DB_EntitySpielSpieler : public BX_DB_Entity
{
public:
    BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, int spiel, int spieler, int nummer, int typ,
                             const QString &code, int team);
    ~BX_DB_EntitySpielSpieler() override;

    BX_DB_Entity *getSpiel() const override { return related(1, eEntitySpiel, spielCache); }
    BX_DB_Entity *getSpieler() const override { return related(2, eEntitySpieler, spielerCache); }
    int nummer() const override { return intValue(3); }
    int typ() const override { return intValue(4); }
    BX_Util_String code() const override { return stringValue(5); }
    BX_DB_Entity *getTeam() const override { return related(6, eEntityTeam, teamCache); }

    void setSpiel(int spiel) { setValue(1, spiel); }
    void setSpieler(int spieler) { setValue(2, spieler); }
    void setNummer(int nummer) { setValue(3, nummer); }
    void setTyp(int typ) { setValue(4, typ); }
    void setCode(const BX_Util_String &code) { setValue(5, QString(code)); }
    void setTeam(int team) { setValue(6, team); }

private:
    mutable RelatedCache spielCache;
    mutable RelatedCache spielerCache;
    mutable RelatedCache teamCache;
};
