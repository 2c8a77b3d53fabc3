/*
 * Builds bookmark rows from stored values or from name, address and team, kept as id, name, url,
 * team.
 */
#include "BX_DB_EntityWebBrowser.h"

BX_DB_EntityWebBrowser::BX_DB_EntityWebBrowser(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityWebBrowser, values)
{
}

BX_DB_EntityWebBrowser::BX_DB_EntityWebBrowser(BX_DataBase *dataBase, int id, const BX_Util_String &name,
                                               const BX_Util_String &url, int team)
    : BX_DB_Entity(dataBase, id, eEntityWebBrowser, QList<QVariant>{id, QString(name), QString(url), team})
{
}
