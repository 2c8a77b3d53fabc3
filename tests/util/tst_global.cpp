// The fixed names, texts and tables of BX_Util_Global.
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <iterator>
#include <limits>

namespace {

using TextFn = BX_Util_String (*)();

// One entry per text function. name is the data tag and the failure message, fn is the function,
// literal is the German text it must return when no translator is installed, and translated says
// whether the .qm files must translate it.
struct TextConstant
{
    const char *name;
    TextFn fn;
    const char *literal;
    bool translated;
};

// Stringizing fn gives the tag and the function pointer from one token, so the two cannot name
// different functions.
#define BX_TEXT(fn, literal, translated) { #fn, &BX_Util_Global::fn, literal, translated }

// str functions are stored values and never translated; tr functions are display texts. Pairs such
// as strTraining and trTraining share one literal, but only the tr one is expected to have
// translations. A new text constant needs a row here so that the literal and translation tests
// cover it.
const TextConstant textConstants[] = {
    BX_TEXT(messageBoxTitle, "Bron Tex", true),
    BX_TEXT(trJa, "Ja", true),
    BX_TEXT(trNein, "Nein", true),
    BX_TEXT(trAbbrechen, "Abbrechen", true),
    BX_TEXT(trMsgTeamEntfernt, "Team erfolgreich entfernt.", true),
    BX_TEXT(trMsgTerminModul, "Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.", true),
    BX_TEXT(trMsgSpielModul, "Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.", true),
    BX_TEXT(trMsgPlaybookModul, "Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.", true),
    BX_TEXT(trMsgClipFilterVideos, "Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.", true),
    BX_TEXT(trMsgWebBrowserModul, "Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.", true),
    BX_TEXT(trMsgNichtEntfernbar, "Dieser Eintrag kann nicht entfernt werden entfernen.", true),
    BX_TEXT(trEntryAlle, "<alle>", true),
    BX_TEXT(trEntryMannschaftGesamt, "<Mannschaft Gesamt>", true),
    BX_TEXT(trEntryEntfernen, "<entfernen>", true),
    BX_TEXT(trEntrySpielerAuswaehlen, "<Spieler auswaehlen>", true),
    BX_TEXT(trEntryHinzufuegen, "<hinzufuegen>", true),
    BX_TEXT(trEntrySpielerHinzufuegen, "<Spieler hinzufuegen>", true),
    BX_TEXT(trEntrySpielArt, "<Spiel Art>", true),
    BX_TEXT(trEntryStatus, "<Status>", true),
    BX_TEXT(trEntryNoEntity, "<<NoEntity>>", true),
    BX_TEXT(trDatum, "Datum", true),
    BX_TEXT(trTermin, "Termin", true),
    BX_TEXT(trInhalt, "Inhalt", true),
    BX_TEXT(trStatus, "Status", true),
    BX_TEXT(trBemerkung, "Bemerkung", true),
    BX_TEXT(trSpiel, "Spiel", true),
    BX_TEXT(trTore, "Tore", true),
    BX_TEXT(trName, "Name", true),
    BX_TEXT(trGesamt, "Gesamt", true),
    BX_TEXT(trSpiele, "Spiele", true),
    BX_TEXT(trAngriffe, "Angriffe", true),
    BX_TEXT(trFeldtore, "Feldtore", true),
    BX_TEXT(trAssists, "Assists", true),
    BX_TEXT(trFehlwuerfe, "Fehlwuerfe", true),
    BX_TEXT(tr7mTore, "7m Tore", true),
    BX_TEXT(tr7mFehlwuerfe, "7m Fehlwuerfe", true),
    BX_TEXT(trAbspielfehler, "Abspielfehler", true),
    BX_TEXT(trTechnischeFehler, "Technische Fehler", true),
    BX_TEXT(trAbwehr, "Abwehr", true),
    BX_TEXT(trAngriffseffektivitaet, "Angriffseffektivitaet (%)", true),
    BX_TEXT(trWurfeffektivitaet, "Wurfeffektivitaet (%)", true),
    BX_TEXT(trFehlerquote, "Fehlerquote (%)", true),
    BX_TEXT(trAEGegner, "AE - Gegner (%)", true),
    BX_TEXT(trWEGegner, "WE - Gegner (%)", true),
    BX_TEXT(trFQGegner, "FQ - Gegner (%)", true),
    BX_TEXT(trMannschaft, "Mannschaft", true),
    BX_TEXT(trGegner, "Gegner", true),
    BX_TEXT(trGegneraktion, "Gegneraktion", true),
    BX_TEXT(trNummer, "Nummer", true),
    BX_TEXT(trAssist, "Assist", true),
    BX_TEXT(trTor, "Tor", true),
    BX_TEXT(trTeamMannschaft, "TeamMannschaft", true),
    BX_TEXT(trNr, "Nr", true),
    BX_TEXT(trParadenBlocks, "Paraden/Blocks", true),
    BX_TEXT(trBaelleAbgefangen, "Baelle Abgefangen", true),
    BX_TEXT(tr11Gewonnen, "1-1 gewonnen", true),
    BX_TEXT(tr22Gewonnen, "2-2 gewonnen", true),
    BX_TEXT(trToreWuerfe, "Tore/Wuerfe", true),
    BX_TEXT(trZuordnungsfehler, "Zuordnungsfehler", true),
    BX_TEXT(tr11Verloren, "1-1 verloren", true),
    BX_TEXT(tr22Verloren, "2-2 verloren", true),
    BX_TEXT(strTraining, "Training", false),
    BX_TEXT(strPunktspiel, "Punktspiel", false),
    BX_TEXT(strPokalspiel, "Pokalspiel", false),
    BX_TEXT(strFreundschaftsspiel, "Freundschaftsspiel", false),
    BX_TEXT(strTurnier, "Turnier", false),
    BX_TEXT(strEvent, "Event", false),
    BX_TEXT(trTraining, "Training", true),
    BX_TEXT(trPunktspiel, "Punktspiel", true),
    BX_TEXT(trPokalspiel, "Pokalspiel", true),
    BX_TEXT(trFreundschaftsspiel, "Freundschaftsspiel", true),
    BX_TEXT(trTurnier, "Turnier", true),
    BX_TEXT(trEvent, "Event", true),
    BX_TEXT(strNichtErfasst, "Nicht erfasst", false),
    BX_TEXT(strAnwesend, "Anwesend", false),
    BX_TEXT(strPassiv, "Passiv", false),
    BX_TEXT(strEntschuldigt, "Entschuldigt", false),
    BX_TEXT(strUnentschuldigt, "Unentschuldigt", false),
    BX_TEXT(strVerletzt, "Verletzt", false),
    BX_TEXT(trNichtErfasst, "Nicht erfasst", true),
    BX_TEXT(trAnwesend, "Anwesend", true),
    BX_TEXT(trPassiv, "Passiv", true),
    BX_TEXT(trEntschuldigt, "Entschuldigt", true),
    BX_TEXT(trUnentschuldigt, "Unentschuldigt", true),
    BX_TEXT(trVerletzt, "Verletzt", true),
    BX_TEXT(strTW, "TW", false),
    BX_TEXT(strLA, "LA", false),
    BX_TEXT(strRL, "RL", false),
    BX_TEXT(strRM, "RM", false),
    BX_TEXT(strRR, "RR", false),
    BX_TEXT(strRA, "RA", false),
    BX_TEXT(strKR, "KR", false),
    BX_TEXT(trTW, "TW", true),
    BX_TEXT(trLA, "LA", true),
    BX_TEXT(trRL, "RL", true),
    BX_TEXT(trRM, "RM", true),
    BX_TEXT(trRR, "RR", true),
    BX_TEXT(trRA, "RA", true),
    BX_TEXT(trKR, "KR", true),
    BX_TEXT(trDash, "-", true),
    BX_TEXT(trActionTor, "Tor", true),
    BX_TEXT(trActionFehlwurf, "Fehlwurf", true),
    BX_TEXT(trAction7m, "7m", true),
    BX_TEXT(trAction7mFehlwurf, "7m Fehlwurf", true),
    BX_TEXT(trActionFangfehler, "Fangfehler", true),
    BX_TEXT(trActionPassfehler, "Passfehler", true),
    BX_TEXT(trActionSchritte, "Schritte", true),
    BX_TEXT(trActionDoppel, "Doppel", true),
    BX_TEXT(trActionPassiv, "Passiv", true),
    BX_TEXT(trActionOffensivfoul, "Offensivfoul", true),
    BX_TEXT(trActionKreis, "Kreis", true),
    BX_TEXT(strActionDash, "-", false),
};

// The expected position pattern. The first abbreviation is required, and up to six more may
// follow, each abbreviation group and each separator (a comma, a comma and a blank, or a blank)
// being optional. positionPattern compares the untranslated pattern with this text character for
// character.
const char *const kPositionPattern =
    "(LA|RL|RM|RR|RA|KR|TW)(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?"
    "(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?"
    "(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?";

// The translation files are looked up under res beside the test executable, for example
// res/BrontexUI_en.qm for "en".
QString qmPath(const QString &language)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_%1.qm").arg(language);
}

}

// ---------------------------------------------------------------------------
// SQL names and the entity-type <-> table-name tables
class TstGlobalNames : public QObject
{
    Q_OBJECT
private slots:
    // One row per entity type with its table name and its table constant. The count check makes a
    // new entity type without a row fail here, not go untested.
    void tableNameRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("constant");
        const struct { int type; const char *name; TextFn constant; } rows[] = {
            { eEntityALH, "ausloesehandlung", &BX_Util_Global::tableAusloesehandlung },
            { eEntityPlaybook, "playbook", &BX_Util_Global::tablePlaybook },
            { eEntityClip, "clip", &BX_Util_Global::tableClip },
            { eEntitySammlung, "sammlung", &BX_Util_Global::tableSammlung },
            { eEntityLiga, "liga", &BX_Util_Global::tableLiga },
            { eEntityMannschaft, "mannschaft", &BX_Util_Global::tableMannschaft },
            { eEntityPosition, "position", &BX_Util_Global::tablePosition },
            { eEntitySaison, "saison", &BX_Util_Global::tableSaison },
            { eEntitySituation, "situation", &BX_Util_Global::tableSituation },
            { eEntitySpiel, "spiel_termin", &BX_Util_Global::tableSpielTermin },
            { eEntitySpielSpieler, "spiel_spieler", &BX_Util_Global::tableSpielSpieler },
            { eEntitySpieler, "spieler", &BX_Util_Global::tableSpieler },
            { eEntityTeam, "team", &BX_Util_Global::tableTeam },
            { eEntityTeamSpieler, "team_spieler", &BX_Util_Global::tableTeamSpieler },
            { eEntityTermin, "termin", &BX_Util_Global::tableTermin },
            { eEntityTerminArt, "termin_art", &BX_Util_Global::tableTerminArt },
            { eEntityTerminSpieler, "termin_spieler", &BX_Util_Global::tableTerminSpieler },
            { eEntityTerminStatus, "termin_status", &BX_Util_Global::tableTerminStatus },
            { eEntityVerein, "verein", &BX_Util_Global::tableVerein },
            { eEntityVideo, "video", &BX_Util_Global::tableVideo },
            { eEntityWebBrowser, "web_browser", &BX_Util_Global::tableWebBrowser },
        };
        QCOMPARE(int(std::size(rows)), eEntityCount);
        for (const auto &row : rows) {
            // The table name is the row's data tag.
            QTest::newRow(row.name) << row.type << QString::fromLatin1(row.name)
                                    << QString(row.constant());
        }
    }
    // The constant, tableName and entityType must all agree, and mapping a type to its name and
    // back must give the same type.
    void tableNameRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, constant);
        QCOMPARE(constant, name);
        QCOMPARE(BX_Util_Global::tableName(type), name);
        QCOMPARE(int(BX_Util_Global::entityType(name)), type);
        QCOMPARE(int(BX_Util_Global::entityType(BX_Util_Global::tableName(type))), type);
    }

    // -1 lies below the table, 21 is the number of rows that match eEntityCount, and 1000 and the
    // smallest int lie far outside. Each must give an empty name.
    void tableNameOutOfRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("-1") << -1;
        QTest::newRow("21") << 21;
        QTest::newRow("1000") << 1000;
        QTest::newRow("min") << std::numeric_limits<int>::min();
    }
    void tableNameOutOfRange()
    {
        QFETCH(int, type);
        QVERIFY(BX_Util_Global::tableName(type).isEmpty());
    }

    // The lookup is an exact match. Upper case, a trailing blank, an empty name, a column name,
    // and even the globals table name all give eEntityNone.
    void entityTypeOfNoTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("globals") << QStringLiteral("globals");
        QTest::newRow("upper-case Spieler") << QStringLiteral("Spieler");
        QTest::newRow("empty") << QString();
        QTest::newRow("trailing blank") << QStringLiteral("team ");
        QTest::newRow("column name") << QStringLiteral("name");
    }
    void entityTypeOfNoTable()
    {
        QFETCH(QString, name);
        QCOMPARE(int(BX_Util_Global::entityType(name)), int(eEntityNone));
    }

    // The globals table and the column names are plain constants with no entity type, so each is
    // only compared with its literal.
    void globalsAndColumns_data()
    {
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("name");
        const struct { TextFn fn; const char *name; } rows[] = {
            { &BX_Util_Global::tableGlobals, "globals" },
            { &BX_Util_Global::columnId, "id" },
            { &BX_Util_Global::columnName, "name" },
            { &BX_Util_Global::columnCode, "code" },
            { &BX_Util_Global::columnVon, "von" },
            { &BX_Util_Global::columnBis, "bis" },
            { &BX_Util_Global::columnDatum, "datum" },
            { &BX_Util_Global::columnUhrzeit, "uhrzeit" },
            { &BX_Util_Global::columnAnwurf, "anwurf" },
            { &BX_Util_Global::columnSpielArt, "spiel_art" },
            { &BX_Util_Global::columnHeim, "heim" },
            { &BX_Util_Global::columnGast, "gast" },
            { &BX_Util_Global::columnFilename, "filename" },
            { &BX_Util_Global::columnUrl, "url" },
            { &BX_Util_Global::columnNummer, "nummer" },
            { &BX_Util_Global::columnSpielerTyp, "spieler_typ" },
            { &BX_Util_Global::columnGroesse, "groesse" },
            { &BX_Util_Global::columnGewicht, "gewicht" },
            { &BX_Util_Global::columnOrt, "ort" },
            { &BX_Util_Global::columnBemerkung, "bemerkung" },
            { &BX_Util_Global::columnSpieler2, "spieler2" },
            { &BX_Util_Global::columnSpieler3, "spieler3" },
            { &BX_Util_Global::columnSpieler4, "spieler4" },
            { &BX_Util_Global::columnSituation2, "situation2" },
            { &BX_Util_Global::columnPlaybook2, "playbook2" },
            { &BX_Util_Global::columnValue, "value" },
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString(row.fn()) << QString::fromLatin1(row.name);
    }
    void globalsAndColumns()
    {
        QFETCH(QString, constant);
        QFETCH(QString, name);
        QCOMPARE(constant, name);
    }

    // The test expects a changed copy of a returned constant, with text appended and its first
    // character overwritten, to leave later calls to both tableTeam and tableName unchanged.
    void constantIsAFreshCopy()
    {
        BX_Util_String name = BX_Util_Global::tableTeam();
        name.append(QStringLiteral("_x"));
        name[0] = QLatin1Char('X');
        QCOMPARE(QString(BX_Util_Global::tableTeam()), QStringLiteral("team"));
        QCOMPARE(BX_Util_Global::tableName(eEntityTeam), QStringLiteral("team"));
    }
};

BX_TEST_CLASS(TstGlobalNames)

// ---------------------------------------------------------------------------
// View titles, settings keys, action classification and texts
class TstGlobalTables : public QObject
{
    Q_OBJECT
private slots:
    // Views 0 to 7 have titles. 8, 13, negative and large values give an empty title.
    void headerViewTitle_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("title");
        QTest::newRow("teams") << 0 << QStringLiteral("Teams");
        QTest::newRow("termine") << 1 << QStringLiteral("Termine");
        QTest::newRow("spiele") << 2 << QStringLiteral("Spiele");
        QTest::newRow("playbook") << 3 << QStringLiteral("Playbook");
        QTest::newRow("videotool") << 4 << QStringLiteral("VideoTool");
        QTest::newRow("webbrowser") << 5 << QStringLiteral("WebBrowser");
        QTest::newRow("anwesenheit") << 6 << QStringLiteral("Anwesenheit");
        QTest::newRow("statistik") << 7 << QStringLiteral("Statistik");
        QTest::newRow("8") << 8 << QString();
        QTest::newRow("13") << 13 << QString();
        QTest::newRow("-1") << -1 << QString();
        QTest::newRow("99") << 99 << QString();
    }
    void headerViewTitle()
    {
        QFETCH(int, view);
        QFETCH(QString, title);
        QCOMPARE(BX_Util_Global::headerViewTitle(view), title);
    }

    // Level 0 gives "current", 1 gives "parent", and any other level, including 5 and -1, gives
    // "parentParent". type adds "Type", and the view adds its own suffix. View 1 with type and
    // level -1 gives "parentParent" + "Type" + "Termin". The suffixes are not the titles: Playbook
    // gives ALH, VideoTool gives Video, WebBrowser gives URL. Views 6 to 13 and unknown views add
    // nothing.
    void settingsKey_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("key");
        QTest::newRow("teams current") << 0 << false << 0 << "currentTeam";
        QTest::newRow("termine parent type") << 1 << true << 1 << "parentTypeTermin";
        QTest::newRow("playbook parentParent") << 3 << false << 2 << "parentParentALH";
        QTest::newRow("statistik current type") << 7 << true << 0 << "currentType";
        QTest::newRow("spiele current type") << 2 << true << 0 << "currentTypeSpiel";
        QTest::newRow("spiele parent") << 2 << false << 1 << "parentSpiel";
        QTest::newRow("videotool parentParent type") << 4 << true << 2 << "parentParentTypeVideo";
        QTest::newRow("webbrowser current") << 5 << false << 0 << "currentURL";
        QTest::newRow("webbrowser parent type") << 5 << true << 1 << "parentTypeURL";
        QTest::newRow("teams parentParent") << 0 << false << 2 << "parentParentTeam";
        QTest::newRow("level 5 is level 2") << 0 << false << 5 << "parentParentTeam";
        QTest::newRow("level -1 is level 2") << 1 << true << -1 << "parentParentTypeTermin";
        QTest::newRow("clips current") << 13 << false << 0 << "current";
        // addRow formats the tag, giving "view 6 current" up to "view 12 current".
        for (int view = 6; view <= 12; ++view)
            QTest::addRow("view %d current", view) << view << false << 0 << "current";
        QTest::newRow("none current") << -1 << false << 0 << "current";
        QTest::newRow("none parent type") << -1 << true << 1 << "parentType";
        QTest::newRow("view 50 parentParent") << 50 << false << 7 << "parentParent";
    }
    void settingsKey()
    {
        QFETCH(int, view);
        QFETCH(bool, type);
        QFETCH(int, level);
        QFETCH(QString, key);
        QCOMPARE(BX_Util_Global::settingsKey(view, type, level), key);
    }

    // true asks for the key of the sort column and false for the key of the sort order. Views 0 to
    // 13 each have a pair, though WebBrowser and clips leave out "Sort". 14, -1 and the largest
    // int give empty keys.
    void sortKey_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("order");
        QTest::newRow("teams") << 0 << "currentTeamsSortIndex" << "currentTeamsSortOrder";
        QTest::newRow("termine") << 1 << "currentTermineSortIndex" << "currentTermineSortOrder";
        QTest::newRow("spiele") << 2 << "currentSpieleSortIndex" << "currentSpieleSortOrder";
        QTest::newRow("playbook") << 3 << "currentPlaybookSortIndex" << "currentPlaybookSortOrder";
        QTest::newRow("videotool") << 4 << "currentVideoToolSortIndex" << "currentVideoToolSortOrder";
        QTest::newRow("webbrowser") << 5 << "currentWebBrowserIndex" << "currentWebBrowserOrder";
        QTest::newRow("anwesenheit") << 6 << "currentTeamsAnwesenheitSortIndex"
                                     << "currentTeamsAnwesenheitSortOrder";
        QTest::newRow("statistik") << 7 << "currentTeamsStatistikSortIndex"
                                   << "currentTeamsStatistikSortOrder";
        QTest::newRow("heim") << 8 << "currentSpieleAufzeichnungHeimSortIndex"
                              << "currentSpieleAufzeichnungHeimSortOrder";
        QTest::newRow("gast") << 9 << "currentSpieleAufzeichnungGastSortIndex"
                              << "currentSpieleAufzeichnungGastSortOrder";
        QTest::newRow("halbzeit1") << 10 << "currentSpieleHalbzeit1SortIndex"
                                   << "currentSpieleHalbzeit1SortOrder";
        QTest::newRow("halbzeit2") << 11 << "currentSpieleHalbzeit2SortIndex"
                                   << "currentSpieleHalbzeit2SortOrder";
        QTest::newRow("auswertung") << 12 << "currentSpieleAuswertungSortIndex"
                                    << "currentSpieleAuswertungSortOrder";
        QTest::newRow("clips") << 13 << "currentVideoClipsIndex" << "currentVideoClipsOrder";
        QTest::newRow("14") << 14 << QString() << QString();
        QTest::newRow("-1") << -1 << QString() << QString();
        QTest::newRow("max") << std::numeric_limits<int>::max() << QString() << QString();
    }
    void sortKey()
    {
        QFETCH(int, view);
        QFETCH(QString, index);
        QFETCH(QString, order);
        QCOMPARE(BX_Util_Global::sortKey(view, true), index);
        QCOMPARE(BX_Util_Global::sortKey(view, false), order);
    }

    // Collects both keys of every view below eViewCount and drops repeats. A shared key, or two
    // empty ones, would make the list shorter than two per view.
    void sortKeysAreDistinct()
    {
        // every view keeps its own sort state in the settings
        QStringList keys;
        for (int view = 0; view < eViewCount; ++view)
            keys << BX_Util_Global::sortKey(view, true) << BX_Util_Global::sortKey(view, false);
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 2 * eViewCount);
    }

    // One row per action number, with one column per predicate and the expected text. "aktiv" (2)
    // counts as both attack and defence. 10 and 11 are A, and 12 to 17 are T. Every action from
    // eActionAbwBlock to eActionAbwClear is only a defence action. Actions without a text of their
    // own, and unknown numbers, give "-".
    void actionPredicates_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("feldStatus");
        QTest::addColumn<bool>("abwehrAction");
        QTest::addColumn<bool>("angriff");
        QTest::addColumn<bool>("abwehr");
        QTest::addColumn<bool>("t");
        QTest::addColumn<bool>("a");
        QTest::addColumn<QString>("text");
        //                     action  feld   abwAct angr   abw    T      A
        QTest::newRow("-1") << -1 << false << false << false << false << false << false << "-";
        QTest::newRow("none") << 0 << false << false << false << false << false << false << "-";
        QTest::newRow("passiv") << 1 << true << false << false << false << false << false << "-";
        QTest::newRow("aktiv") << 2 << true << false << true << true << false << false << "-";
        QTest::newRow("angriff") << 3 << true << false << true << false << false << false << "-";
        QTest::newRow("abwehr") << 4 << true << false << false << true << false << false << "-";
        QTest::newRow("tor") << 5 << false << false << false << false << false << false << "Tor";
        QTest::newRow("assist") << 6 << false << false << false << false << false << false << "-";
        QTest::newRow("fehlwurf") << 7 << false << false << false << false << false << false
                                  << "Fehlwurf";
        QTest::newRow("7m") << 8 << false << false << false << false << false << false << "7m";
        QTest::newRow("7m fehlwurf") << 9 << false << false << false << false << false << false
                                     << "7m Fehlwurf";
        QTest::newRow("fangfehler") << 10 << false << false << false << false << false << true
                                    << "Fangfehler";
        QTest::newRow("passfehler") << 11 << false << false << false << false << false << true
                                    << "Passfehler";
        QTest::newRow("schritte") << 12 << false << false << false << false << true << false
                                  << "Schritte";
        QTest::newRow("doppel") << 13 << false << false << false << false << true << false
                                << "Doppel";
        QTest::newRow("passives spiel") << 14 << false << false << false << false << true << false
                                        << "Passiv";
        QTest::newRow("offensivfoul") << 15 << false << false << false << false << true << false
                                      << "Offensivfoul";
        QTest::newRow("kreis") << 16 << false << false << false << false << true << false << "Kreis";
        QTest::newRow("technischer fehler") << 17 << false << false << false << false << true
                                            << false << "-";
        // Adds one row for every defence action in the inclusive range between the two enum
        // values.
        for (int action = eActionAbwBlock; action <= eActionAbwClear; ++action) {
            QTest::addRow("defence %d", action)
                << action << false << true << false << false << false << false << "-";
        }
        QTest::newRow("27") << 27 << false << false << false << false << false << false << "-";
        QTest::newRow("min") << std::numeric_limits<int>::min() << false << false << false << false
                             << false << false << "-";
    }
    // Each row checks all six predicates and the action text together, so a number that is put
    // into a new class also has to leave the others.
    void actionPredicates()
    {
        QFETCH(int, action);
        QFETCH(bool, feldStatus);
        QFETCH(bool, abwehrAction);
        QFETCH(bool, angriff);
        QFETCH(bool, abwehr);
        QFETCH(bool, t);
        QFETCH(bool, a);
        QFETCH(QString, text);
        QCOMPARE(BX_Util_Global::isFeldStatus(action), feldStatus);
        QCOMPARE(BX_Util_Global::isAbwehrAction(action), abwehrAction);
        QCOMPARE(BX_Util_Global::isAngriff(action), angriff);
        QCOMPARE(BX_Util_Global::isAbwehr(action), abwehr);
        QCOMPARE(BX_Util_Global::isT(action), t);
        QCOMPARE(BX_Util_Global::isA(action), a);
        QCOMPARE(BX_Util_Global::actionString(action), text);
    }

    // In German, passive play and a passive attendance share "Passiv", but they come from separate
    // entries. followsTranslatorAtCallTime shows English telling them apart.
    void passiveActionSharesAttendanceText()
    {
        // one German word; the action's own entry lets English tell them apart
        QCOMPARE(BX_Util_Global::actionString(eActionPassivesSpiel), QString(BX_Util_Global::trActionPassiv()));
        QCOMPARE(BX_Util_Global::actionString(eActionPassivesSpiel), QString(BX_Util_Global::trPassiv()));
        QCOMPARE(BX_Util_Global::actionString(eActionTor), QString(BX_Util_Global::trActionTor()));
    }

    // Attack kinds 0 to 4 give a label that ends in a colon and a blank. Values outside that range
    // give an empty text.
    void angriffString_data()
    {
        QTest::addColumn<int>("angriff");
        QTest::addColumn<QString>("text");
        QTest::newRow("position") << 0 << "Positionsangriff: ";
        QTest::newRow("1. welle") << 1 << "1. Welle: ";
        QTest::newRow("2. welle") << 2 << "2. Welle: ";
        QTest::newRow("3. welle") << 3 << "3. Welle: ";
        QTest::newRow("schnelle mitte") << 4 << "Schnelle Mitte: ";
        QTest::newRow("5") << 5 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void angriffString()
    {
        QFETCH(int, angriff);
        QFETCH(QString, text);
        QCOMPARE(BX_Util_Global::angriffString(angriff), text);
    }

    // tableNames gives each known type's display name followed by <br>. It keeps the order given
    // and repeats names, so both game tables give "Spiele". It skips the position, termin_art and
    // termin_status lookup tables and any unknown value. hasALHtable is true only when eEntityALH
    // is in the list.
    void tableNames_data()
    {
        QTest::addColumn<QList<eEntityType>>("types");
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("hasALH");
        using L = QList<eEntityType>;
        QTest::newRow("empty") << L{} << QString() << false;
        QTest::newRow("lookup tables only") << L{ eEntityPosition, eEntityTerminArt, eEntityTerminStatus }
                                            << QString() << false;
        QTest::newRow("games twice") << L{ eEntitySpiel, eEntitySpielSpieler }
                                     << "Spiele<br>Spiele<br>" << false;
        QTest::newRow("sammlung and alh") << L{ eEntitySammlung, eEntityALH }
                                          << "Sammlungen<br>Ausloesenhandlungen<br>" << true;
        QTest::newRow("sammlung and playbook") << L{ eEntitySammlung, eEntityPlaybook }
                                               << "Sammlungen<br>Playbooks<br>" << false;
        QTest::newRow("unknown kinds skipped")
            << L{ static_cast<eEntityType>(-1), eEntityClip, static_cast<eEntityType>(21) }
            << "Video Clips<br>" << false;
        QTest::newRow("all kinds in order")
            << L{ eEntityALH, eEntityPlaybook, eEntityClip, eEntitySammlung, eEntityLiga,
                  eEntityMannschaft, eEntityPosition, eEntitySaison, eEntitySituation, eEntitySpiel,
                  eEntitySpielSpieler, eEntitySpieler, eEntityTeam, eEntityTeamSpieler, eEntityTermin,
                  eEntityTerminArt, eEntityTerminSpieler, eEntityTerminStatus, eEntityVerein,
                  eEntityVideo, eEntityWebBrowser }
            << "Ausloesenhandlungen<br>Playbooks<br>Video Clips<br>Sammlungen<br>Ligen<br>"
               "Mannschaften<br>Saisons<br>Situationen<br>Spiele<br>Spiele<br>Spieler<br>Teams<br>"
               "Teams<br>Termine<br>Termine<br>Vereine<br>Videos<br>Lesezeichen<br>"
            << true;
    }
    void tableNames()
    {
        QFETCH(QList<eEntityType>, types);
        QFETCH(QString, names);
        QFETCH(bool, hasALH);
        QCOMPARE(BX_Util_Global::tableNames(types), names);
        QCOMPARE(BX_Util_Global::hasALHtable(types), hasALH);
    }
};

BX_TEST_CLASS(TstGlobalTables)

// ---------------------------------------------------------------------------
// Display texts: literals, the position pattern and the translator at call time
class TstGlobalTexts : public QObject
{
    Q_OBJECT
private slots:
    // One row per entry of textConstants, tagged with the function's name.
    void literalWithoutTranslator_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(textConstants)); ++i)
            QTest::newRow(textConstants[i].name) << i;
    }
    // With no translator installed, each function must return its German literal exactly. The
    // tests below that install translators remove them again before they end.
    void literalWithoutTranslator()
    {
        QFETCH(int, index);
        const TextConstant &c = textConstants[index];
        QCOMPARE(QString(c.fn()), QString::fromLatin1(c.literal));
    }

    // The whole text must match, and case counts. A leading blank, an unknown abbreviation or an
    // eighth abbreviation fails. "TW  RL" matches as TW, a blank, an empty group, a second blank,
    // then RL.
    void positionPattern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("one") << "TW" << true;
        QTest::newRow("comma") << "TW,RL" << true;
        QTest::newRow("comma blank") << "TW, RL" << true;
        QTest::newRow("blank") << "RL TW" << true;
        QTest::newRow("seven") << "TW, LA, RL, RM, RR, RA, KR" << true;
        QTest::newRow("semicolon") << "TW;RL" << false;
        QTest::newRow("lower case") << "tw" << false;
        QTest::newRow("eight") << "TW LA RL RM RR RA KR TW" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing comma") << "TW," << true;
        // the abbreviation groups are optional, so separators may follow each other
        QTest::newRow("two blanks") << "TW  RL" << true;
        QTest::newRow("leading blank") << " TW" << false;
        QTest::newRow("other word") << "TW, XY" << false;
    }
    void positionPattern()
    {
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(QString(BX_Util_Global::trPositionRegExp()), QString::fromLatin1(kPositionPattern));
        // anchoredPattern requires the whole text to match, not just a part of it.
        const QRegularExpression re(
            QRegularExpression::anchoredPattern(BX_Util_Global::trPositionRegExp()));
        QVERIFY(re.isValid());
        QCOMPARE(re.match(text).hasMatch(), matches);
    }

    // Loads the English and Hungarian files and looks up each literal in the QObject context. Only
    // constants marked translated must have a non-empty translation; the str values are looked up
    // but never checked.
    void everyTranslatedConstantHasAnEnglishText()
    {
        QTranslator en;
        QVERIFY2(en.load(qmPath(QStringLiteral("en"))), qPrintable(qmPath(QStringLiteral("en"))));
        for (const TextConstant &c : textConstants) {
            const QString english = en.translate("QObject", c.literal);
            if (c.translated)
                QVERIFY2(!english.isEmpty(), c.name);
        }
        QTranslator hu;
        QVERIFY(hu.load(qmPath(QStringLiteral("hu"))));
        for (const TextConstant &c : textConstants) {
            if (c.translated)
                QVERIFY2(!hu.translate("QObject", c.literal).isEmpty(), c.name);
        }
    }

    // Installs English and checks that display texts follow it at the moment they are called,
    // while stored values, keys and table names stay German. Removing it at the end brings back
    // the German literals that the other tests expect.
    void followsTranslatorAtCallTime()
    {
        QTranslator en;
        QVERIFY(en.load(qmPath(QStringLiteral("en"))));
        QVERIFY(QCoreApplication::installTranslator(&en));

        QCOMPARE(QString(BX_Util_Global::trJa()), QStringLiteral("Yes"));
        QCOMPARE(QString(BX_Util_Global::trEntryAlle()), QStringLiteral("<all>"));
        QCOMPARE(QString(BX_Util_Global::trMsgTerminModul()),
                 QStringLiteral("Please switch to the appointments module to remove an appointment."));
        QCOMPARE(BX_Util_Global::headerViewTitle(eViewSpiele), QString(BX_Util_Global::trSpiele()));
        QCOMPARE(BX_Util_Global::headerViewTitle(eViewSpiele), QStringLiteral("Games"));
        QCOMPARE(BX_Util_Global::angriffString(eAngriffPosition), QStringLiteral("Positional attack: "));
        QCOMPARE(BX_Util_Global::tableNames({ eEntityVerein }), QStringLiteral("Clubs<br>"));
        // one German word, two English ones: passive play and a player
        // watching a training
        QCOMPARE(QString(BX_Util_Global::trActionPassiv()), QStringLiteral("Passive"));
        QCOMPARE(BX_Util_Global::actionString(eActionPassivesSpiel), QStringLiteral("Passive"));
        QCOMPARE(QString(BX_Util_Global::trPassiv()), QStringLiteral("Watching"));
        // stored values and the action dash are never translated
        QCOMPARE(QString(BX_Util_Global::strPassiv()), QStringLiteral("Passiv"));
        QCOMPARE(QString(BX_Util_Global::strTW()), QStringLiteral("TW"));
        QCOMPARE(BX_Util_Global::actionString(eActionAssist), QStringLiteral("-"));
        QCOMPARE(BX_Util_Global::actionString(eActionTechnischerFehler), QStringLiteral("-"));
        // keys are not display texts
        QCOMPARE(BX_Util_Global::settingsKey(eViewTeams, false, 0), QStringLiteral("currentTeam"));
        QCOMPARE(BX_Util_Global::tableName(eEntitySpieler), QStringLiteral("spieler"));
        // the translated position pattern accepts the translated abbreviations
        const QRegularExpression re(
            QRegularExpression::anchoredPattern(BX_Util_Global::trPositionRegExp()));
        QVERIFY(re.isValid());
        // The translated pattern must accept the translated abbreviations for TW and KR, joined by
        // a comma and a blank.
        QVERIFY(re.match(BX_Util_Global::trTW() + QStringLiteral(", ") + BX_Util_Global::trKR()).hasMatch());

        QVERIFY(QCoreApplication::removeTranslator(&en));
        QCOMPARE(QString(BX_Util_Global::trJa()), QStringLiteral("Ja"));
        QCOMPARE(QString(BX_Util_Global::trEntryAlle()), QStringLiteral("<alle>"));
        QCOMPARE(BX_Util_Global::headerViewTitle(eViewSpiele), QStringLiteral("Spiele"));
        QCOMPARE(QString(BX_Util_Global::trPassiv()), QStringLiteral("Passiv"));
        QCOMPARE(QString(BX_Util_Global::trPositionRegExp()), QString::fromLatin1(kPositionPattern));
    }

    // Hungarian and then English are installed one after the other, each removed before the next,
    // and trJa follows whichever is current. After the last one is removed, the German text
    // returns.
    void switchesBetweenLanguages()
    {
        QTranslator hu;
        QVERIFY(hu.load(qmPath(QStringLiteral("hu"))));
        QVERIFY(QCoreApplication::installTranslator(&hu));
        QCOMPARE(QString(BX_Util_Global::trJa()), QStringLiteral("Igen"));
        QVERIFY(QCoreApplication::removeTranslator(&hu));

        QTranslator en;
        QVERIFY(en.load(qmPath(QStringLiteral("en"))));
        QVERIFY(QCoreApplication::installTranslator(&en));
        QCOMPARE(QString(BX_Util_Global::trJa()), QStringLiteral("Yes"));
        QVERIFY(QCoreApplication::removeTranslator(&en));
        QCOMPARE(QString(BX_Util_Global::trJa()), QStringLiteral("Ja"));
    }
};

BX_TEST_CLASS(TstGlobalTexts)

#include "tst_global.moc"
