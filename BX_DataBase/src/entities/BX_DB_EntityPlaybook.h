/*
 * Declares the playbook entity. Its column 1 holds a team id and column 2 an ausloesehandlung id,
 * and each is resolved through related().
 */
#pragma once
// One playbook entry (table "playbook"): a set play taken into a team's playbook.
#include "BX_DB_Entity.h"

class BX_DB_EntityPlaybook : public BX_DB_Entity
{
public:
    BX_DB_EntityPlaybook(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityPlaybook(BX_DataBase *dataBase, int id, int team, int ausloesehandlung);

    BX_DB_Entity *getTeam() const override { return related(1, eEntityTeam, teamCache); }
    BX_DB_Entity *getALH() const override { return related(2, eEntityALH, alhCache); }

    void setTeam(int team) { setValue(1, team); }
    void setALH(int ausloesehandlung) { setValue(2, ausloesehandlung); }

private:
    // Each relation has its own cache, mutable so that the const getters can pass it to related().
    mutable RelatedCache teamCache;
    mutable RelatedCache alhCache;
};
