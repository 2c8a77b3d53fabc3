// Every German, English and Hungarian text has a real translation, and the three
// compiled translation files are where the language switch looks for them.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message without a usable translation: the .ts file name without its directory, the context
// name and the source text, as untranslated() reports it and the tests print it.
struct Missing
{
    QString file;
    QString context;
    QString source;
};

// The messages of one .ts file that have no usable translation.
QList<Missing> untranslated(const QString &path, QString *error)
{
    // error is written only when the file cannot be opened or the XML is broken. Callers pass an
    // empty string and test it afterwards, because an unreadable file also returns an empty list.
    QList<Missing> missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return missing;
    }
    // The file is read as a stream of events, so context, source and translation state are carried
    // in locals from one event to the next.
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString translationType;
    QString translationText;
    // inMessage tells a context's <name> apart from elements inside a message. sawTranslation
    // tells a message with no <translation> at all apart from one whose translation is empty.
    bool inMessage = false;
    bool sawTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A new context clears the name, so messages are never credited to the previous
            // context.
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                sawTranslation = false;
                source.clear();
                translationType.clear();
                translationText.clear();
            } else if (inMessage && name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                sawTranslation = true;
                // The type attribute is empty when absent, which counts as finished.
                translationType = xml.attributes().value(QLatin1String("type")).toString();
                // numerus forms are child elements; all of them must be filled
                QString text;
                bool emptyForm = false;
                // The translation is read by hand because readElementText stops with an error on
                // child elements such as numerusform. Plain text and the text of each form are
                // gathered up to </translation>. A blank form marks the whole translation, so "%n
                // game" with an empty second form counts as missing.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        const QString form = xml.readElementText();
                        emptyForm = emptyForm || form.trimmed().isEmpty();
                        text += form;
                    }
                }
                // With a blank plural form the text is emptied, so the check at the end of the
                // message reports it.
                translationText = emptyForm ? QString() : text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // obsolete and vanished entries are not compiled
            const bool dropped = translationType == QLatin1String("vanished") || translationType == QLatin1String("obsolete");
            // A message is reported if it was not dropped and it has no translation element, is
            // marked unfinished even with text (as "Half" is), or has text that is blank after
            // trimming.
            if (!dropped
                && (!sawTranslation || translationType == QLatin1String("unfinished") || translationText.trimmed().isEmpty())) {
                missing.append({QFileInfo(path).fileName(), context, source});
            }
        }
    }
    // XML errors are reported with their line, and the messages found before the error are still
    // returned.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
    return missing;
}

// The three .ts sources are always listed as fixed paths under the source tree, in the order de,
// en, hu. A missing file is then reported by the caller instead of silently left out.
QStringList translationSources()
{
    const QDir root(BX_Test::sourceDir() + QStringLiteral("/translations"));
    return {root.filePath(QStringLiteral("BrontexUI_de.ts")), root.filePath(QStringLiteral("BrontexUI_en.ts")),
            root.filePath(QStringLiteral("BrontexUI_hu.ts"))};
}

// (context, source) of every message of a .ts file
QSet<QString> messageKeys(const QString &path)
{
    // A file that cannot be opened yields an empty set without an error. The set holds "context |
    // source" keys, so a text listed twice in one context counts once.
    QSet<QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            keys.insert(context + QLatin1String(" | ") + xml.readElementText());
    }
    return keys;
}

}

class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Every problem in every file is gathered before the single check, so one run lists them all.
    // A missing file becomes a report line, and the other files are still read.
    void everyTextTranslated()
    {
        const QStringList files = translationSources();
        // Guards against the source list shrinking.
        QVERIFY(files.size() >= 3);
        QStringList report;
        for (const QString &path : files) {
            if (!QFileInfo::exists(path)) {
                report << QStringLiteral("missing file %1").arg(path);
                continue;
            }
            QString error;
            const QList<Missing> missing = untranslated(path, &error);
            if (!error.isEmpty())
                report << error;
            for (const Missing &m : missing)
                report << QStringLiteral("%1: [%2] \"%3\"").arg(m.file, m.context, m.source);
        }
        // The count in the message is the number of report lines, which includes missing-file and
        // XML error lines as well as texts.
        QVERIFY2(report.isEmpty(),
                 qPrintable(QStringLiteral("%1 text(s) without translation:\n").arg(report.size()) + report.join(QLatin1Char('\n'))));
    }

    // A text written in the code but never added to the translation sources
    // would show in German in every language: lupdate lists what the code has.
    void everySourceTextListed()
    {
        // lupdate is taken from the running Qt's binaries directory, and the test fails at once if
        // that path is not executable.
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(lupdate));
        // The scan output goes into a temporary directory that is deleted with dir, so the
        // translation sources themselves are never written.
        QTemporaryDir dir;
        const QString scanned = dir.filePath(QStringLiteral("scan.ts"));
        QProcess process;
        // Running from the source directory lets the relative directories util, BX_DataBase, ui
        // and app resolve. -locations none keeps line references out of the scan, and -ts names
        // the output file.
        process.setWorkingDirectory(BX_Test::sourceDir());
        process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                QStringLiteral("util"), QStringLiteral("BX_DataBase"), QStringLiteral("ui"),
                                QStringLiteral("app"), QStringLiteral("-ts"), scanned});
        // Waits up to 120000 ms, so a hanging lupdate fails the test instead of blocking it.
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);
        const QSet<QString> inCode = messageKeys(scanned);
        // An empty scan would make every file trivially complete, so it fails here instead.
        QVERIFY(!inCode.isEmpty());
        for (const QString &path : translationSources()) {
            // For each file, the scan's keys start as a fresh list. Those the file lists are
            // removed with erase and remove_if, and the rest are sorted so the report is stable.
            QStringList absent = QList<QString>(inCode.begin(), inCode.end());
            const QSet<QString> listed = messageKeys(path);
            absent.erase(std::remove_if(absent.begin(), absent.end(),
                                        [&](const QString &k) { return listed.contains(k); }),
                         absent.end());
            absent.sort();
            // The message names the file and the script that refreshes the sources.
            QVERIFY2(absent.isEmpty(), qPrintable(QFileInfo(path).fileName() + QStringLiteral(
                                                      " lacks (run scripts/update-translations.sh):\n")
                                                  + absent.join(QLatin1Char('\n'))));
        }
    }

    // the checker itself finds what it must find
    void checkerFindsUntranslated()
    {
        // The process id in the name keeps concurrent runs from sharing one file in the system
        // temp directory.
        const QString path = QDir::temp().filePath(QStringLiteral("bx_check_%1.ts").arg(QCoreApplication::applicationPid()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The fixture has seven messages in one context, one per case: finished, unfinished and
        // empty, empty without a type, unfinished with text, vanished, a plural form left blank,
        // and a complete plural. Exactly four of them must be reported.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>QObject</name>
    <message><source>Fertig</source><translation>Done</translation></message>
    <message><source>Offen</source><translation type="unfinished"></translation></message>
    <message><source>Leer</source><translation></translation></message>
    <message><source>Halb</source><translation type="unfinished">Half</translation></message>
    <message><source>Alt</source><translation type="vanished">Old</translation></message>
    <message numerus="yes"><source>%n Spiele</source><translation><numerusform>%n game</numerusform><numerusform></numerusform></translation></message>
    <message numerus="yes"><source>%n Tore</source><translation><numerusform>%n goal</numerusform><numerusform>%n goals</numerusform></translation></message>
</context>
</TS>
)");
        file.close();
        QString error;
        const QList<Missing> missing = untranslated(path, &error);
        // The file is removed before any check, so a failing check leaves nothing behind.
        QFile::remove(path);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList sources;
        for (const Missing &m : missing) {
            // All fixture messages sit in the QObject context.
            QCOMPARE(m.context, QStringLiteral("QObject"));
            sources << m.source;
        }
        // Messages are appended at each </message>, so the expected list follows their order in
        // the fixture.
        QCOMPARE(sources, QStringList({QStringLiteral("Offen"), QStringLiteral("Leer"), QStringLiteral("Halb"),
                                       QStringLiteral("%n Spiele")}));
    }

    // A count says its noun as its number asks: every text with "%n" has
    // the plural forms of its language (German and English two, Hungarian
    // one, as Qt counts them), and no text writes "Video(s)" around a number.
    void everyCountHasItsPluralForms()
    {
        // The expected number of numerusform elements per file name. QHash::value gives 0 for a
        // name not in the table, so a %n text from an unlisted file could never match.
        const QHash<QString, int> formsOf{{QStringLiteral("BrontexUI_de.ts"), 2},
                                          {QStringLiteral("BrontexUI_en.ts"), 2},
                                          {QStringLiteral("BrontexUI_hu.ts"), 1}};
        // Matches a word character directly followed by a bracketed ending such as "(s)" or
        // "(en)", as in "Video(s)". It is static so the pattern is compiled once.
        static const QRegularExpression bracketedEnding(QStringLiteral("\\w\\((s|e|en|n|er)\\)"));
        QStringList faults;
        int counts = 0;
        for (const QString &path : translationSources()) {
            const QString name = QFileInfo(path).fileName();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QString context;
            bool numerus = false;
            QString source;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (xml.name() == QLatin1String("message")) {
                    // Every message element sets numerus, so the flag never carries over from the
                    // message before.
                    numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                } else if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The numerusform children are counted with the same hand-walk up to
                    // </translation> that untranslated() uses.
                    int forms = 0;
                    while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                        xml.readNext();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            ++forms;
                    }
                    // A text counts as a plural when its source holds %n. It must then be marked
                    // numerus="yes" and carry exactly the file's number of forms, so a Hungarian
                    // %n text with two forms is reported with "2 plural form(s)".
                    const bool counted = source.contains(QLatin1String("%n"));
                    counts += counted ? 1 : 0;
                    if (counted && (!numerus || forms != formsOf.value(name)))
                        faults << QStringLiteral("%1 [%2] \"%3\": %4 plural form(s)").arg(name, context, source).arg(forms);
                    else if (!counted && bracketedEnding.match(source).hasMatch())
                        faults << QStringLiteral("%1 [%2] \"%3\": a count without plural forms").arg(name, context, source);
                }
            }
            // A broken file stops the test after its own loop, with the reader's error as the
            // message.
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        }
        // At least 15 %n texts over the three files, so a scan that matched nothing cannot pass
        // with an empty fault list.
        QVERIFY(counts >= 3 * 5);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // the compiled files give each number its form: 1 in the singular,
    // 0 and 2 in the plural (Hungarian keeps the singular after a number)
    void countsTakeThePluralFormOfTheirNumber_data()
    {
        // Each row translates one source in one context with one count and compares the whole
        // result.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Source texts must match the code's strings exactly, because translate() looks them up by
        // context and source. The German rows still go through the German .qm file, which is where
        // the umlauts in their expected text come from.
        const QString tracker = QStringLiteral("BX_UI_Dialog_ImportVideoTracker");
        const QString written = QStringLiteral("%n Video(s) konnten nicht in die Datenbank geschrieben werden.");
        const QString leftOut = QStringLiteral("%n Video(s) der Datei %1 wurden nicht uebernommen:");
        const QString noGuest = QStringLiteral("%n Video(s) ohne Gastteam.");
        const QString object = QStringLiteral("QObject");
        // In Hungarian the noun keeps the same form for 0, 1 and 2, because that file carries a
        // single plural form.
        QTest::newRow("de 0 written") << "de" << tracker << written << 0 << "0 Videos konnten nicht in die Datenbank geschrieben werden.";
        QTest::newRow("de 1 written") << "de" << tracker << written << 1 << "1 Video konnte nicht in die Datenbank geschrieben werden.";
        QTest::newRow("de 2 written") << "de" << tracker << written << 2 << "2 Videos konnten nicht in die Datenbank geschrieben werden.";
        QTest::newRow("en 0 written") << "en" << tracker << written << 0 << "0 videos could not be written to the database.";
        QTest::newRow("en 1 written") << "en" << tracker << written << 1 << "1 video could not be written to the database.";
        QTest::newRow("en 2 written") << "en" << tracker << written << 2 << "2 videos could not be written to the database.";
        QTest::newRow("hu 0 written") << "hu" << tracker << written << 0 << "0 videót nem sikerült az adatbázisba írni.";
        QTest::newRow("hu 1 written") << "hu" << tracker << written << 1 << "1 videót nem sikerült az adatbázisba írni.";
        QTest::newRow("hu 2 written") << "hu" << tracker << written << 2 << "2 videót nem sikerült az adatbázisba írni.";
        QTest::newRow("de 1 left out") << "de" << object << leftOut << 1 << "1 Video der Datei %1 wurde nicht übernommen:";
        QTest::newRow("de 2 left out") << "de" << object << leftOut << 2 << "2 Videos der Datei %1 wurden nicht übernommen:";
        QTest::newRow("en 0 left out") << "en" << object << leftOut << 0 << "0 videos of the file %1 were left out:";
        QTest::newRow("en 1 left out") << "en" << object << leftOut << 1 << "1 video of the file %1 was left out:";
        QTest::newRow("en 2 left out") << "en" << object << leftOut << 2 << "2 videos of the file %1 were left out:";
        QTest::newRow("hu 1 left out") << "hu" << object << leftOut << 1 << "A(z) %1 fájl 1 videója kimaradt:";
        QTest::newRow("hu 2 left out") << "hu" << object << leftOut << 2 << "A(z) %1 fájl 2 videója kimaradt:";
        QTest::newRow("de 1 no away team") << "de" << tracker << noGuest << 1 << "1 Video ohne Gastteam.";
        QTest::newRow("de 0 no away team") << "de" << tracker << noGuest << 0 << "0 Videos ohne Gastteam.";
        QTest::newRow("en 1 no away team") << "en" << tracker << noGuest << 1 << "1 video without an away team.";
        QTest::newRow("en 2 no away team") << "en" << tracker << noGuest << 2 << "2 videos without an away team.";
        QTest::newRow("hu 2 no away team") << "hu" << tracker << noGuest << 2 << "2 videónak nincs vendégcsapata.";

        // the counts of the clean-up and of a squad import, each for 0, 1 and 2
        // in the three languages; a "%1" beside the count stays for the caller
        struct Count
        {
            // One text in one language. zero, one and two are the expected results for n = 0, 1
            // and 2.
            const char *name;
            const char *context;
            const char *source;
            const char *language;
            const char *zero;
            const char *one;
            const char *two;
        };
        // A "%1" in these sources is left untouched by translate(), which replaces only %n, so it
        // stays in the expected text for the caller to fill.
        const char *const cleaned = "Datenbank ist jetzt auf dem neuesten Stand. Es wurden %n Eintraege bereinigt.";
        const char *const cut
            = "Die Datei ist groesser als %1 MB: nur die ersten %n Zeilen wurden gelesen, der Rest der Datei nicht.";
        const char *const more = "%n weitere Zeilen wurden ausgelassen oder geaendert.";
        const char *const taken = "Bron Tex uebernimmt %1 von %n Zeilen.";
        const char *const added = "Bron Tex hat %1 von %n Zeilen der Datei in den Kader uebernommen.";
        const char *const import = "BX_UI_Dialog_ImportPlayers";
        const char *const squad = "BX_UI_ViewWidget_TeamBody";
        // Each entry expands into three rows, one per count.
        const Count counts[] = {
            {"cleaned", "BX_DataBase", cleaned, "de",
             "Die Datenbank ist jetzt auf dem neuesten Stand. Es wurden 0 Einträge bereinigt.",
             "Die Datenbank ist jetzt auf dem neuesten Stand. Es wurde 1 Eintrag bereinigt.",
             "Die Datenbank ist jetzt auf dem neuesten Stand. Es wurden 2 Einträge bereinigt."},
            {"cleaned", "BX_DataBase", cleaned, "en", "The database is now up to date. 0 entries were cleaned up.",
             "The database is now up to date. 1 entry was cleaned up.",
             "The database is now up to date. 2 entries were cleaned up."},
            {"cleaned", "BX_DataBase", cleaned, "hu", "Az adatbázis most naprakész. A program 0 bejegyzést tisztított meg.",
             "Az adatbázis most naprakész. A program 1 bejegyzést tisztított meg.",
             "Az adatbázis most naprakész. A program 2 bejegyzést tisztított meg."},
            {"cut", import, cut, "de",
             "Die Datei ist größer als %1 MB: Nur die ersten 0 Zeilen wurden gelesen, der Rest der Datei nicht.",
             "Die Datei ist größer als %1 MB: Nur die erste Zeile wurde gelesen, der Rest der Datei nicht.",
             "Die Datei ist größer als %1 MB: Nur die ersten 2 Zeilen wurden gelesen, der Rest der Datei nicht."},
            {"cut", import, cut, "en",
             "The file is larger than %1 MB: only its first 0 lines were read, not the rest of the file.",
             "The file is larger than %1 MB: only its first line was read, not the rest of the file.",
             "The file is larger than %1 MB: only its first 2 lines were read, not the rest of the file."},
            {"cut", import, cut, "hu",
             "A fájl nagyobb %1 MB-nál: a program csak az első 0 sorát olvasta be, a fájl többi részét nem.",
             "A fájl nagyobb %1 MB-nál: a program csak az első 1 sorát olvasta be, a fájl többi részét nem.",
             "A fájl nagyobb %1 MB-nál: a program csak az első 2 sorát olvasta be, a fájl többi részét nem."},
            {"more lines", import, more, "de", "0 weitere Zeilen wurden ausgelassen oder geändert.",
             "1 weitere Zeile wurde ausgelassen oder geändert.", "2 weitere Zeilen wurden ausgelassen oder geändert."},
            {"more lines", import, more, "en", "0 more lines were left out or changed.",
             "1 more line was left out or changed.", "2 more lines were left out or changed."},
            {"more lines", import, more, "hu", "További 0 sor kimaradt vagy módosult.",
             "További 1 sor kimaradt vagy módosult.", "További 2 sor kimaradt vagy módosult."},
            {"taken", import, taken, "de", "Bron Tex übernimmt %1 von 0 Zeilen.", "Bron Tex übernimmt %1 von 1 Zeile.",
             "Bron Tex übernimmt %1 von 2 Zeilen."},
            {"taken", import, taken, "en", "%1 of 0 lines will be imported.", "%1 of 1 line will be imported.",
             "%1 of 2 lines will be imported."},
            {"taken", import, taken, "hu", "0 sorból %1 kerül át.", "1 sorból %1 kerül át.", "2 sorból %1 kerül át."},
            {"added", squad, added, "de", "Bron Tex hat %1 von 0 Zeilen der Datei in den Kader übernommen.",
             "Bron Tex hat %1 von 1 Zeile der Datei in den Kader übernommen.",
             "Bron Tex hat %1 von 2 Zeilen der Datei in den Kader übernommen."},
            {"added", squad, added, "en", "Bron Tex added %1 of the file's 0 lines to the squad.",
             "Bron Tex added %1 of the file's 1 line to the squad.",
             "Bron Tex added %1 of the file's 2 lines to the squad."},
            {"added", squad, added, "hu", "A fájl 0 sorából %1 került be a keretbe.",
             "A fájl 1 sorából %1 került be a keretbe.", "A fájl 2 sorából %1 került be a keretbe."},
        };
        // Row names read like "de 1 cleaned". Names, contexts and sources are ASCII and converted
        // with fromLatin1. The expected texts hold umlauts and Hungarian letters, so they are
        // decoded as UTF-8.
        for (const Count &c : counts) {
            const char *const shown[] = {c.zero, c.one, c.two};
            for (int n = 0; n <= 2; ++n)
                QTest::addRow("%s %d %s", c.language, n, c.name)
                    << QString::fromLatin1(c.language) << QString::fromLatin1(c.context)
                    << QString::fromLatin1(c.source) << n << QString::fromUtf8(shown[n]);
        }
    }
    // Loads the compiled file for the row's language from res beside the executable and installs
    // it. It translates with n and removes the translator before comparing, so a failing QCOMPARE,
    // which returns at once, never leaves it installed for later rows.
    void countsTakeThePluralFormOfTheirNumber()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QTranslator translator;
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_%1.qm").arg(language);
        QVERIFY2(translator.load(file), qPrintable(file));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Passing n makes Qt pick the plural form its rules give for the file's language and put
        // the number in place of %n. The disambiguation is null, matching messages that have none.
        const QString shown = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                                          nullptr, n);
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QCOMPARE(shown, expected);
    }

    // The three compiled files that countsTakeThePluralFormOfTheirNumber loads.
    void compiledFilesBesideTheExecutable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("de") << QStringLiteral("BrontexUI_de.qm");
        QTest::newRow("en") << QStringLiteral("BrontexUI_en.qm");
        QTest::newRow("hu") << QStringLiteral("BrontexUI_hu.qm");
    }
    // Each file must exist in res beside the executable and must not be empty, which is the path
    // the per-language loads above use.
    void compiledFilesBesideTheExecutable()
    {
        QFETCH(QString, file);
        const QFileInfo info(QCoreApplication::applicationDirPath() + QStringLiteral("/res/") + file);
        QVERIFY2(info.exists(), qPrintable(info.filePath()));
        QVERIFY(info.size() > 0);
    }
};

BX_TEST_CLASS(TstTranslations)
#include "tst_translations.moc"
