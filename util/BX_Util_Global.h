#pragma once
// Fixed names and tables of the program: SQL table and column names, shared
// display texts and the tables keyed by the enumerations. No state.
#include "BX_Util_String.h"
#include "BX_Util_Types.h"

#include <QString>

class BX_Util_Global
{
public:
    BX_Util_Global() = delete;

    // --- SQL table names, in eEntityType order ---
    static BX_Util_String tableAusloesehandlung() { return QStringLiteral("ausloesehandlung"); }
    static BX_Util_String tablePlaybook() { return QStringLiteral("playbook"); }
    static BX_Util_String tableClip() { return QStringLiteral("clip"); }
    static BX_Util_String tableSammlung() { return QStringLiteral("sammlung"); }
    static BX_Util_String tableLiga() { return QStringLiteral("liga"); }
    static BX_Util_String tableMannschaft() { return QStringLiteral("mannschaft"); }
    static BX_Util_String tablePosition() { return QStringLiteral("position"); }
    static BX_Util_String tableSaison() { return QStringLiteral("saison"); }
    static BX_Util_String tableSituation() { return QStringLiteral("situation"); }
    static BX_Util_String tableSpielTermin() { return QStringLiteral("spiel_termin"); }
    static BX_Util_String tableSpielSpieler() { return QStringLiteral("spiel_spieler"); }
    static BX_Util_String tableSpieler() { return QStringLiteral("spieler"); }
    static BX_Util_String tableTeam() { return QStringLiteral("team"); }
    static BX_Util_String tableTeamSpieler() { return QStringLiteral("team_spieler"); }
    static BX_Util_String tableTermin() { return QStringLiteral("termin"); }
    static BX_Util_String tableTerminArt() { return QStringLiteral("termin_art"); }
    static BX_Util_String tableTerminSpieler() { return QStringLiteral("termin_spieler"); }
    static BX_Util_String tableTerminStatus() { return QStringLiteral("termin_status"); }
    static BX_Util_String tableVerein() { return QStringLiteral("verein"); }
    static BX_Util_String tableVideo() { return QStringLiteral("video"); }
    static BX_Util_String tableWebBrowser() { return QStringLiteral("web_browser"); }
    static BX_Util_String tableGlobals() { return QStringLiteral("globals"); }

    // --- SQL column names that are not table names ---
    static BX_Util_String columnId() { return QStringLiteral("id"); }
    static BX_Util_String columnName() { return QStringLiteral("name"); }
    static BX_Util_String columnCode() { return QStringLiteral("code"); }
    static BX_Util_String columnVon() { return QStringLiteral("von"); }
    static BX_Util_String columnBis() { return QStringLiteral("bis"); }
    static BX_Util_String columnDatum() { return QStringLiteral("datum"); }
    static BX_Util_String columnUhrzeit() { return QStringLiteral("uhrzeit"); }
    static BX_Util_String columnAnwurf() { return QStringLiteral("anwurf"); }
    static BX_Util_String columnSpielArt() { return QStringLiteral("spiel_art"); }
    static BX_Util_String columnHeim() { return QStringLiteral("heim"); }
    static BX_Util_String columnGast() { return QStringLiteral("gast"); }
    static BX_Util_String columnFilename() { return QStringLiteral("filename"); }
    static BX_Util_String columnUrl() { return QStringLiteral("url"); }
    static BX_Util_String columnNummer() { return QStringLiteral("nummer"); }
    static BX_Util_String columnSpielerTyp() { return QStringLiteral("spieler_typ"); }
    static BX_Util_String columnGroesse() { return QStringLiteral("groesse"); }
    static BX_Util_String columnGewicht() { return QStringLiteral("gewicht"); }
    static BX_Util_String columnOrt() { return QStringLiteral("ort"); }
    static BX_Util_String columnBemerkung() { return QStringLiteral("bemerkung"); }
    static BX_Util_String columnSpieler2() { return QStringLiteral("spieler2"); }
    static BX_Util_String columnSpieler3() { return QStringLiteral("spieler3"); }
    static BX_Util_String columnSpieler4() { return QStringLiteral("spieler4"); }
    static BX_Util_String columnSituation2() { return QStringLiteral("situation2"); }
    static BX_Util_String columnPlaybook2() { return QStringLiteral("playbook2"); }
    static BX_Util_String columnValue() { return QStringLiteral("value"); }

    // --- enumeration tables ---
    static QString tableName(int type);            // eEntityType -> table name, "" outside 0..20
    static eEntityType entityType(const QString &table);
};
