// The German program shows what BrontexUI_de.ts says, not the source texts
// of the code (those are only the keys, and many are ASCII stand-ins or
// English drafts). So every German rendering is checked for the stand-ins a
// keyboard without umlauts leaves ("Moechten", "Torwuerfe") and for English
// drafts ("Cycle mode", "Browse"), and the three files list the same texts.
#include "BX_TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include "BX_TestTsFile.h"

namespace {

using Entry = BX_TestTs::Message;

// Thin wrapper over the shared reader; every caller checks that `error` is empty with QVERIFY2
// before it uses the entries.
QList<Entry> readEntries(const QString &path, QString *error)
{
    return BX_TestTs::read(path, error);
}

// Takes the language code as a C string, because the tests pass literals such as "de" or loop over
// a braced list of them.
QString tsPath(const char *language)
{
    return BX_TestTs::path(QLatin1String(language));
}

// Stand-ins for umlauts and ß and the typos found in the source texts. Parts
// of words, so that compounds are caught too ("Wurfeffektivitaet",
// "Spieleraenderungen"); none of them is part of a real German word, unlike
// a blind "ue"/"oe"/"ae" (neue, Steuer, aktuell, Trainer, Poet).
const QStringList &transliterations()
{
    // Built once on the first call and shared by every later call. Each entry is searched as a
    // lower-case substring of the lower-cased rendering, so "Wurfeffektivitaet" fails on
    // "effektivitaet" and " Torwuerfe" fails on "torwuerf". Entries that carry a space, such as
    // "fuer " and " fuer", match only where that space stands next to them in the text. The fault
    // message trims the space off.
    static const QStringList list = {
        "uebernehm",  "uebenomm",    "zurueck",   "moecht",      "aender",      "arnderung", "torwuerf",
        "fehlwuerf",  "wuerfe",      "effektivitaet", "hinzu fueg", "fuege",
        "oeffn",      "ausloese",    "loesch",      "geloescht",   "waehl",     "fuer ",
        " fuer",      "koenn",       "groess",    "greoss",      "schliess",    "eintraeg",  "gueltig",
        "verfueg",    "enthaelt",    "beschaedig", "vollstaendig", "hoechst",   "naechst",   "erhoeh",
        "spuel",      "huetchen",    "rueckgaeng", "baelle",     "abschluess",  "verknuepf", "aufloes",
        "unzulaessig", "aehnlich",   "muess",     "ueber",       "imortier",    "unwiederruf", "moeglich",
        "ueberpruef", "gross ",      "zu gross",  "strasse",     "massnahme",   "gemaess",   "waehrend",
        "spaeter",    "frueh",       "laeuf",     "laeng",       "haelfte",     "staerk",    "schwaech",
        "stoss",      "fuss",
    };
    return list;
}

// English drafts left in source texts: whole texts that are English words...
const QStringList &englishWords()
{
    // Compared case-sensitively with the whole trimmed rendering. So "Browse" fails, while a
    // German sentence that merely contains "Export" or "Reset" passes.
    static const QStringList list = {"Browse", "Quit", "Print", "Cancel", "Yes", "No", "Undo", "Redo", "Color",
                                     "Update", "Accept", "Reject", "Separator", "Stop", "Export", "Close",
                                     "Save", "Open", "Delete", "Remove", "Add", "Edit", "Apply", "Reset"};
    return list;
}

// ...and English phrases anywhere in a text
const QStringList &englishPhrases()
{
    // Searched in the lower-cased rendering, so each entry has to be written in lower case to
    // match. "file (*" catches an English filter such as "PDF file (*.pdf)", while "PDF-Datei
    // (*.pdf);;Alle Dateien (*.*)" passes.
    static const QStringList list = {
        "cycle mode",   "movie mode",     "seek time",   "auto stop",    "marker stop",   "update history",
        "filename:",    "frame rate",     "resolution:", "export to",    "all files",     "auto complete",
        "do you really", "auto save",     "header row",  "select snapshot", "my menu",    "release date",
        "record start", "record end",     "question",    "width:",       "height:",       "name column",
        "number column", "cycle modus",   "spielfilm modus", "play/pause", "title:",      "file (*",
        "database (*",  "video tracker file",
        // drafts of titles and dialogs first written in code, outside tr()
        "player: ",     "change location", "squad: ",  "attendance: ", "training schedule", "game performance",
    };
    return list;
}

// what is wrong with one German rendering, or empty
QString germanFault(const Entry &e)
{
    // An entry still marked unfinished fails even when it has text, and a finished one fails if it
    // is blank. Every later check therefore sees only non-empty, finished renderings.
    if (e.type == QLatin1String("unfinished") || e.translation.trimmed().isEmpty())
        return QStringLiteral("no finished German rendering");
    const QString lower = e.translation.toLower();
    // The first hit returns, so each rendering reports at most one fault. "Moechten sie" is
    // reported for "moecht" before the check for a lower-case "sie" is reached.
    for (const QString &stem : transliterations())
        if (lower.contains(stem))
            return QStringLiteral("transliteration \"%1\"").arg(stem.trimmed());
    // "Ok"-like single words are compared whole; phrases anywhere
    const QString whole = e.translation.trimmed();
    for (const QString &word : englishWords())
        if (whole == word)
            return QStringLiteral("English word \"%1\"").arg(word);
    for (const QString &phrase : englishPhrases())
        if (lower.contains(phrase))
            return QStringLiteral("English phrase \"%1\"").arg(phrase);
    // the polite address is capitalised: "Moechten sie", "Wollen sie"
    static const QRegularExpression lowerSie(QStringLiteral("\\b(Möchten|Wollen|Können|Haben|Sind) sie\\b"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    // The expression has no case-insensitive option and names only verbs spelt with umlauts, so
    // "Möchten sie" fails and "Möchten Sie" passes. The Unicode option makes \b count "ö" as a
    // word letter.
    if (lowerSie.match(e.translation).hasMatch())
        return QStringLiteral("lower-case \"sie\" in address");
    // Takes one character after the percent sign: "%1" to "%9" and "%n". From "%12" it takes only
    // "%1".
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    // Collects the matches in text order and then sorts them, so a rendering may move a
    // placeholder within the sentence.
    auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    QStringList fromSource = placeholders(e.source);
    // Duplicates are dropped on both sides, so only which placeholders occur counts, not how
    // often. "Spieler %1 von %2" against "%2: Spieler %1" gives [%1,%2] on both sides and passes.
    // "Spieler %1" against "Spieler" gives [%1] against [] and fails.
    fromSource.removeDuplicates();
    QStringList fromGerman = placeholders(e.translation);
    fromGerman.removeDuplicates();
    if (fromSource != fromGerman)
        return QStringLiteral("placeholders %1 instead of %2").arg(fromGerman.join(','), fromSource.join(','));
    // An empty string means no fault; the callers test the result with isEmpty().
    return QString();
}

}

class TstTranslationsGerman : public QObject
{
    Q_OBJECT

private slots:
    // Checks every entry of the German .ts file and gathers all faults into one report, so a
    // single run lists every text to mend instead of stopping at the first.
    void everyGermanRenderingIsProperGerman()
    {
        QString error;
        const QList<Entry> entries = readEntries(tsPath("de"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Stops a file that parses but lists only a few texts from passing with almost nothing
        // checked.
        QVERIFY(entries.size() > 500);
        QStringList report;
        for (const Entry &e : entries) {
            // Faults are labelled with context, source and rendering, so each one can be found in
            // the .ts file.
            const QString fault = germanFault(e);
            if (!fault.isEmpty())
                report << QStringLiteral("[%1] \"%2\" -> \"%3\": %4").arg(e.context, e.source, e.translation, fault);
        }
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 German text(s) to mend:\n").arg(report.size())
                                              + report.join(QLatin1Char('\n'))));
    }

    // the three files are filled from the same code: a text only one of them
    // lists shows as its source text in the other languages
    void threeFilesListTheSameTexts()
    {
        // One key set per language, keyed by context and source. The disambiguation comment is not
        // part of the key, so entries that differ only in it count as one text.
        QHash<QString, QSet<QString>> keys;
        // All three files are read before anything is compared; an unreadable file stops the test
        // here.
        for (const char *language : {"de", "en", "hu"}) {
            QString error;
            const QList<Entry> entries = readEntries(tsPath(language), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QSet<QString> &set = keys[QLatin1String(language)];
            for (const Entry &e : entries)
                set.insert(e.context + QLatin1String(" | ") + e.source);
        }
        // Compares en and hu with de in both directions. Once both agree with de, they also agree
        // with each other.
        for (const char *language : {"en", "hu"}) {
            const QSet<QString> &other = keys.value(QLatin1String(language));
            // QSet::subtract changes the set it is called on, so it runs on a fresh copy and
            // leaves `keys` untouched for the next language.
            QStringList onlyGerman = QSet<QString>(keys.value(QStringLiteral("de"))).subtract(other).values();
            QStringList onlyOther = QSet<QString>(other).subtract(keys.value(QStringLiteral("de"))).values();
            // Sorted because QSet order is unspecified; this keeps the failure text readable and
            // stable from run to run.
            onlyGerman.sort();
            onlyOther.sort();
            QVERIFY2(onlyGerman.isEmpty() && onlyOther.isEmpty(),
                     qPrintable(QStringLiteral("de and %1 differ (run scripts/update-translations.sh)\nonly de:\n%2\nonly %1:\n%3")
                                    .arg(QLatin1String(language), onlyGerman.join('\n'), onlyOther.join('\n'))));
        }
    }

    // the checker finds what it must find and lets real German words pass
    void checkerTellsStandInsFromGermanWords_data()
    {
        // The source column only matters for the placeholder comparison, so rows without
        // placeholders use "x".
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("german");
        QTest::addColumn<bool>("fault");
        QTest::newRow("apply stand-in") << "Uebernehmen" << "Uebernehmen" << true;
        QTest::newRow("apply") << "Uebernehmen" << "Übernehmen" << false;
        QTest::newRow("question stand-in") << "Moechten sie" << "Moechten Sie die Aenderungen speichern?" << true;
        QTest::newRow("lower-case sie") << "x" << "Möchten sie die Änderungen speichern?" << true;
        QTest::newRow("question") << "x" << "Möchten Sie die Änderungen speichern?" << false;
        QTest::newRow("compound") << "x" << "Wurfeffektivitaet (%)" << true;
        QTest::newRow("shots") << "x" << " Torwuerfe" << true;
        QTest::newRow("open") << "x" << "Datenbank oeffnen" << true;
        QTest::newRow("for") << "x" << "Daten fuer das Spiel" << true;
        QTest::newRow("size") << "x" << "Groesse" << true;
        QTest::newRow("typo") << "x" << "Kader imortieren" << true;
        QTest::newRow("real words") << "x" << "Neue Steuer, aktueller Trainer, Quelle, Poet, Feuer" << false;
        QTest::newRow("English draft") << "Cycle mode" << "Cycle mode" << true;
        QTest::newRow("English word") << "Browse" << "Browse" << true;
        QTest::newRow("file filter") << "x" << "PDF file (*.pdf)" << true;
        QTest::newRow("German filter") << "x" << "PDF-Datei (*.pdf);;Alle Dateien (*.*)" << false;
        QTest::newRow("placeholder lost") << "Spieler %1" << "Spieler" << true;
        QTest::newRow("placeholder kept") << "Spieler %1 von %2" << "%2: Spieler %1" << false;
        QTest::newRow("empty") << "Tor" << "" << true;
        QTest::newRow("English title") << "Kader: %1 - %2 - %3" << "Squad: %1 - %2 - %3" << true;
        QTest::newRow("file dialog caption") << "Speicherort aendern" << "Change location" << true;
        QTest::newRow("counter-attack") << "x" << "Gegenstoss" << true;
        QTest::newRow("German title") << "Kader: %1 - %2 - %3" << "Kader: %1 - %2 - %3" << false;
    }
    void checkerTellsStandInsFromGermanWords()
    {
        QFETCH(QString, source);
        QFETCH(QString, german);
        QFETCH(bool, fault);
        // Builds an entry with context "X" and an empty comment and type, so it never counts as
        // unfinished. The row passes when a fault was found exactly where `fault` expects one.
        const QString found = germanFault(Entry{QStringLiteral("X"), source, QString(), german, QString()});
        QVERIFY2(found.isEmpty() != fault, qPrintable(german + QStringLiteral(": ") + found));
    }

    // the compiled German file beside the executable carries the renderings
    void compiledGermanFileRendersTheStandIns_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("german");
        QTest::newRow("apply") << "BX_UI_ViewWidget_SpielBodyHalbzeiten" << "Zuruecksetzen" << "Zurücksetzen";
        QTest::newRow("shots") << "QObject" << " Torwuerfe" << " Torwürfe";
        QTest::newRow("typo") << "BX_UI_ViewWidget_Team" << "Kader imortieren" << "Kader importieren";
        QTest::newRow("English") << "BX_UI_ViewWidget_VideoToolBodyControllerOpenCV" << "Cycle mode" << "Wiederholmodus";
        QTest::newRow("file dialog caption") << "BX_UI_Dialog_AddVideo" << "Speicherort aendern" << "Speicherort ändern";
        QTest::newRow("evaluation's team row") << "QObject" << "TeamMannschaft" << "Team";
        QTest::newRow("close question") << "BX_UI_Application" << "Do you really want to close Bron Tex?"
                                        << "Möchten Sie Bron Tex wirklich beenden?";
    }
    void compiledGermanFileRendersTheStandIns()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, german);
        QTranslator translator;
        // The compiled file is looked up in res beside the test executable, so it has to be built
        // and placed there before the test runs.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_de.qm");
        QVERIFY2(translator.load(file), qPrintable(file));
        // Looks up the text with no disambiguation. A context and source pair missing from the
        // compiled file yields an empty string, and the comparison fails.
        QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), german);
    }
};

BX_TEST_CLASS(TstTranslationsGerman)
#include "tst_translations_german.moc"
