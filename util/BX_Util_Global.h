#pragma once
// Fixed names and tables of the program: SQL table and column names, shared
// display texts and the tables keyed by the enumerations. No state.
#include "BX_Util_String.h"
#include "BX_Util_Types.h"

#include <QList>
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

    // --- shared display texts ---
    // Constants named str... are stored in the database or compared with
    // stored values and are never translated. Every other text constant is
    // looked up with QObject::tr at each call, so it follows the translator
    // installed at that moment; callers fetch it again after a language switch.
    // Placeholder entries are recognised by comparing with the same constant.

    // message box title and buttons
    static BX_Util_String messageBoxTitle();
    static BX_Util_String trJa();
    static BX_Util_String trNein();
    static BX_Util_String trAbbrechen();

    // messages of the explorer
    static BX_Util_String trMsgTeamEntfernt();
    static BX_Util_String trMsgTerminModul();
    static BX_Util_String trMsgSpielModul();
    static BX_Util_String trMsgPlaybookModul();
    static BX_Util_String trMsgClipFilterVideos();
    static BX_Util_String trMsgWebBrowserModul();
    static BX_Util_String trMsgNichtEntfernbar();

    // placeholder entries of tables and combo boxes
    static BX_Util_String trEntryAlle();
    static BX_Util_String trEntryMannschaftGesamt();
    static BX_Util_String trEntryEntfernen();
    static BX_Util_String trEntrySpielerAuswaehlen();
    static BX_Util_String trEntryHinzufuegen();
    static BX_Util_String trEntrySpielerHinzufuegen();
    static BX_Util_String trEntrySpielArt();
    static BX_Util_String trEntryStatus();
    static BX_Util_String trEntryNoEntity();

    // column titles of lists and statistics
    static BX_Util_String trDatum();
    static BX_Util_String trTermin();
    static BX_Util_String trInhalt();
    static BX_Util_String trStatus();
    static BX_Util_String trBemerkung();
    static BX_Util_String trSpiel();
    static BX_Util_String trTore();
    static BX_Util_String trName();
    static BX_Util_String trGesamt();
    static BX_Util_String trSpiele();
    static BX_Util_String trAngriffe();
    static BX_Util_String trFeldtore();
    static BX_Util_String trAssists();
    static BX_Util_String trFehlwuerfe();
    static BX_Util_String tr7mTore();
    static BX_Util_String tr7mFehlwuerfe();
    static BX_Util_String trAbspielfehler();
    static BX_Util_String trTechnischeFehler();
    static BX_Util_String trAbwehr();
    static BX_Util_String trAngriffseffektivitaet();
    static BX_Util_String trWurfeffektivitaet();
    static BX_Util_String trFehlerquote();
    static BX_Util_String trAEGegner();
    static BX_Util_String trWEGegner();
    static BX_Util_String trFQGegner();

    // texts of the game recording, half and evaluation tables
    static BX_Util_String trMannschaft();
    static BX_Util_String trGegner();
    static BX_Util_String trGegneraktion();
    static BX_Util_String trNummer();
    static BX_Util_String trAssist();
    // the goalkeeper's position (a scored goal is trActionTor)
    static BX_Util_String trTor();
    static BX_Util_String trTeamMannschaft();
    static BX_Util_String trNr();
    static BX_Util_String trParadenBlocks();
    static BX_Util_String trBaelleAbgefangen();
    static BX_Util_String tr11Gewonnen();
    static BX_Util_String tr22Gewonnen();
    static BX_Util_String trToreWuerfe();
    static BX_Util_String trZuordnungsfehler();
    static BX_Util_String tr11Verloren();
    static BX_Util_String tr22Verloren();

    // appointment kinds: stored names (seed rows 1..6) and display texts
    static BX_Util_String strTraining() { return QStringLiteral("Training"); }
    static BX_Util_String strPunktspiel() { return QStringLiteral("Punktspiel"); }
    static BX_Util_String strPokalspiel() { return QStringLiteral("Pokalspiel"); }
    static BX_Util_String strFreundschaftsspiel() { return QStringLiteral("Freundschaftsspiel"); }
    static BX_Util_String strTurnier() { return QStringLiteral("Turnier"); }
    static BX_Util_String strEvent() { return QStringLiteral("Event"); }
    static BX_Util_String trTraining();
    static BX_Util_String trPunktspiel();
    static BX_Util_String trPokalspiel();
    static BX_Util_String trFreundschaftsspiel();
    static BX_Util_String trTurnier();
    static BX_Util_String trEvent();

    // attendance states: stored names (seed rows 1..5; "Nicht erfasst" is no
    // row, it stands for an attendance without a stored state) and display texts
    static BX_Util_String strNichtErfasst() { return QStringLiteral("Nicht erfasst"); }
    static BX_Util_String strAnwesend() { return QStringLiteral("Anwesend"); }
    static BX_Util_String strPassiv() { return QStringLiteral("Passiv"); }
    static BX_Util_String strEntschuldigt() { return QStringLiteral("Entschuldigt"); }
    static BX_Util_String strUnentschuldigt() { return QStringLiteral("Unentschuldigt"); }
    static BX_Util_String strVerletzt() { return QStringLiteral("Verletzt"); }
    static BX_Util_String trNichtErfasst();
    static BX_Util_String trAnwesend();
    static BX_Util_String trPassiv();
    static BX_Util_String trEntschuldigt();
    static BX_Util_String trUnentschuldigt();
    static BX_Util_String trVerletzt();

    // playing positions: stored names (seed rows 1..7) and display texts
    static BX_Util_String strTW() { return QStringLiteral("TW"); }
    static BX_Util_String strLA() { return QStringLiteral("LA"); }
    static BX_Util_String strRL() { return QStringLiteral("RL"); }
    static BX_Util_String strRM() { return QStringLiteral("RM"); }
    static BX_Util_String strRR() { return QStringLiteral("RR"); }
    static BX_Util_String strRA() { return QStringLiteral("RA"); }
    static BX_Util_String strKR() { return QStringLiteral("KR"); }
    static BX_Util_String trTW();
    static BX_Util_String trLA();
    static BX_Util_String trRL();
    static BX_Util_String trRM();
    static BX_Util_String trRR();
    static BX_Util_String trRA();
    static BX_Util_String trKR();
    // whole-text pattern of a typed list of one to seven positions
    static BX_Util_String trPositionRegExp();

    // the dash shown for an empty name and number
    static BX_Util_String trDash();

    // short texts of attack results and faults (used by actionString)
    static BX_Util_String trActionTor();
    static BX_Util_String trActionFehlwurf();
    static BX_Util_String trAction7m();
    static BX_Util_String trAction7mFehlwurf();
    static BX_Util_String trActionFangfehler();
    static BX_Util_String trActionPassfehler();
    static BX_Util_String trActionSchritte();
    static BX_Util_String trActionDoppel();
    static BX_Util_String trActionPassiv();
    static BX_Util_String trActionOffensivfoul();
    static BX_Util_String trActionKreis();
    static BX_Util_String strActionDash() { return QStringLiteral("-"); }

    // --- enumeration tables ---
    // Every function takes plain values: any integer may arrive, values
    // outside a table give the answer documented beside it.
    static QString tableName(int type);            // eEntityType -> table name, "" outside 0..20
    static eEntityType entityType(const QString &table); // exact match, else eEntityNone

    static QString headerViewTitle(int view);      // eViewMode 0..7, "" otherwise
    // settings key of a remembered entity: level 0 current, 1 parent, any
    // other level the parent's parent; type adds "Type"; views 0..5 add a word
    static QString settingsKey(int view, bool type, int level);
    // settings key of a view's sort column (index) or sort order; "" outside 0..13
    static QString sortKey(int view, bool index);

    // classification of eActionType values; false for every value outside
    static bool isFeldStatus(int action);          // 1..4
    static bool isAbwehrAction(int action);        // 18..26
    static bool isAngriff(int action);             // 2, 3
    static bool isAbwehr(int action);              // 2, 4
    static bool isT(int action);                   // 12..17
    static bool isA(int action);                   // 10, 11

    static QString angriffString(int angriff);     // eAngriffType 0..4, "" otherwise
    static QString actionString(int action);       // attack result text, "-" otherwise

    // translated plural names of dependent-data kinds, each followed by "<br>"
    static QString tableNames(const QList<eEntityType> &types);
    static bool hasALHtable(const QList<eEntityType> &types);
};
