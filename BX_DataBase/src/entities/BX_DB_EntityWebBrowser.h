/*
 * A web-view bookmark with a name, an address and a team. Its accessors and setters read and write
 * columns 1..3 of the stored values, and the team row is resolved through a cache.
 */
#pragma once
// One bookmark of the web view (table "web_browser"), filed under a team.
#include "BX_DB_Entity.h"

class BX_DB_EntityWebBrowser : public BX_DB_Entity
{
public:
    BX_DB_EntityWebBrowser(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityWebBrowser(BX_DataBase *dataBase, int id, const BX_Util_String &name, const BX_Util_String &url,
                           int team);

    BX_Util_String name() const override { return stringValue(1); }
    BX_Util_String url() const override { return stringValue(2); }
    // The team id in column 3 is resolved to its row through teamCache, which is mutable so this
    // const accessor can fill it.
    BX_DB_Entity *getTeam() const override { return related(3, eEntityTeam, teamCache); }

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
    void setUrl(const BX_Util_String &url) { setValue(2, QString(url)); }
    void setTeam(int team) { setValue(3, team); }

private:
    mutable RelatedCache teamCache;
};
