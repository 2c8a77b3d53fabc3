/*
 * Maps eEntityType values to their SQL table names with one switch, and maps a name back by asking
 * tableName for every value below eEntityCount.
 */
#include "BX_Util_Global.h"

QString BX_Util_Global::tableName(int type)
{
    switch (type) {
    case eEntityALH: return tableAusloesehandlung();
    case eEntityPlaybook: return tablePlaybook();
    case eEntityClip: return tableClip();
    case eEntitySammlung: return tableSammlung();
    case eEntityLiga: return tableLiga();
    case eEntityMannschaft: return tableMannschaft();
    case eEntityPosition: return tablePosition();
    case eEntitySaison: return tableSaison();
    case eEntitySituation: return tableSituation();
    case eEntitySpiel: return tableSpielTermin();
    case eEntitySpielSpieler: return tableSpielSpieler();
    case eEntitySpieler: return tableSpieler();
    case eEntityTeam: return tableTeam();
    case eEntityTeamSpieler: return tableTeamSpieler();
    case eEntityTermin: return tableTermin();
    case eEntityTerminArt: return tableTerminArt();
    case eEntityTerminSpieler: return tableTerminSpieler();
    case eEntityTerminStatus: return tableTerminStatus();
    case eEntityVerein: return tableVerein();
    case eEntityVideo: return tableVideo();
    case eEntityWebBrowser: return tableWebBrowser();
    // Values without a case, negative ones included, give an empty string.
    default: return QString();
    }
}

eEntityType BX_Util_Global::entityType(const QString &table)
{
    for (int t = 0; t < eEntityCount; ++t) {
        // An exact, case-sensitive match: "spiel_termin" gives eEntitySpiel, and "globals", which
        // no case returns, gives eEntityNone.
        if (tableName(t) == table)
            return static_cast<eEntityType>(t);
    }
    return eEntityNone;
}
