// A coach reads one word for one thing: translations/GLOSSARY.md names the
// term of every concept in German, English and Hungarian, and the three
// translation files follow it. Two checks hold them to it: a table of the
// variants the glossary rules out (each with the term to use instead), and
// the short codes of the printed sheets and statistics, of which no two
// different things may share one rendering within a language.
#include "BX_TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include "BX_TestTsFile.h"

namespace glossaryCheck {

using Message = BX_TestTs::Message;
using BX_TestTs::read;

// Takes a QString because the data-driven tests fetch the language from a QString column.
QString tsFile(const QString &language)
{
    return BX_TestTs::path(language);
}

// A rendering the glossary rules out. The pattern is searched in the
// rendering without regard to case; a variant bound to a source (and a
// disambiguation, and a context) counts only there, for words that are right
// elsewhere. Patterns name a word by its stem, so that every inflected form
// of it fails too (Hungarian "megnyert", "elvesztett" beside "nyert").
struct Variant
{
    // Language code. variantFaults skips every variant whose code differs from the language being
    // checked.
    const char *language;
    // Searched anywhere in the rendering, case-insensitively and with Unicode properties. ^ and $
    // bind to the whole rendering. A leading "(?-i)" makes the rest case-sensitive, so
    // "(?-i)\\bId\\b" fails "Id" but lets "ID" and "Identical entries" pass.
    const char *pattern;
    // Only printed in the fault line as the advice; it is never matched.
    const char *preferred;
    // Must equal the message's source exactly. With nullptr, any source matches.
    const char *source = nullptr;  // whole source text, or any
    // nullptr matches any comment, but an empty string is a real value that matches only an entry
    // without disambiguation. This is how the "^Passive$" rule for QObject leaves a "Passiv" entry
    // that has a comment alone.
    const char *comment = nullptr; // disambiguation, or any
    // Must equal the translation context exactly, as in the "Mannschaft" rule that applies only
    // within the evaluations view.
    const char *context = nullptr; // translation context, or any
};

// Built once on first use. The order of entries only decides the order of the fault lines.
const QList<Variant> &variants()
{
    // Fields in order: language, pattern, preferred, then source, comment and context where
    // needed. {"hu", "^Gól$", "K", "Tor", "goalkeeper position"} fails "Gól" only on the
    // goalkeeper-position entry, while the scored goal "Tor" without a comment keeps "Gól".
    // Lookarounds let compounds through: "(?<!játék)helyzet" fails "A helyzet nem található" but
    // not "A játékhelyzet", and "(?<!gól)passz(?!ív)" fails "Passz" but not "Gólpassz". Stems such
    // as "(meg|el)?(nyert|vesztett)$" catch "1-1 megnyert" and "2-2 elvesztett" alike.
    static const QList<Variant> list = {
        // form designer placeholders never reach a coach
        {"de", "^(Form|Dialog|GroupBox|Gruppe)$", "a real title"},
        {"en", "^(Form|Dialog|GroupBox)$", "a real title"},
        {"hu", "^(Form|Dialog|GroupBox|Űrlap|Párbeszéd)$", "a real title"},
        {"en", "^My Menu$", "Import", "Importieren"},

        {"de", "Freundschaftsspiel", "Testspiel"},
        {"de", "Heimmannschaft", "Heimteam"},
        {"de", "Gastmannschaft", "Gastteam"},
        {"de", "Dribblingfehler", "Doppeldribbling"},
        {"de", "^Doppel$", "Doppeldribbling"},
        {"de", "^Schritte$", "Schrittfehler"},
        {"de", "Kreis betreten", "Kreisübertritt"},
        {"de", "^Kreis$", "Kreisübertritt", "Kreis"},
        {"de", "\\bALH\\b", "Auslösehandlung"},
        {"de", "^Tor$", "TW", "Tor", "goalkeeper position"},
        {"de", "(?-i)\\bId\\b", "ID"},
        {"de", "\"", "„...“"},
        {"de", "(?-i)7m [A-ZÄÖÜ]", "7m-Tore, 7m-Fehlwürfe"},
        {"de", "(?-i)Gegner Technische", "Gegner technische Fehler"},
        {"de", "(?-i)^%1: [a-zäöü]", "a capital letter after the colon"},
        {"de", "(?-i)^Bitte (?!.*\\bSie\\b)", "Bitte ... Sie"},
        // "Mannschaft" is the team category; a team is a "Team"
        {"de", "Mannschaft", "Team", "TeamMannschaft"},
        {"de", "Mannschaft", "Team gesamt", "<Mannschaft Gesamt>"},
        {"de", "Mannschaft", "Team", "Mannschaft", nullptr, "BX_UI_ViewWidget_SpielBodyAuswertungen"},
        // the coach's words for the tables, not the program's table names
        {"de", "Spiel-Spieler|Team-Spieler|Termin-Spieler", "Spieldaten eines Spielers, Kaderspieler, Anwesenheit"},
        {"de", "Terminstatus", "Anwesenheitsstatus"},
        {"de", "datenbank wurde geändert", "Dieses Spiel hat ungespeicherte Änderungen."},
        {"de", "^[12]-[12] (gewonnen|verloren)$", "Zweikampf gewonnen, Abwehr gegen Kreis verloren"},
        {"de", "^Kreis (verteidigt|verloren)$", "Abwehr gegen Kreis gewonnen/verloren"},
        {"de", "(?<=\\w)\\((s|e|en|n|er)\\)", "plural forms (%n)"},
        {"de", "brontex", "Bron Tex"},
        {"de", "web-?browser", "Browser"},
        {"de", "(?<!\\w)(anleg\\w*|angelegt)\\b|\\blegen Sie\\b", "erstellen"},

        {"en", "\\btechnical errors?\\b", "technical fault"},
        {"en", "\\bmissed throws?\\b", "missed shot"},
        {"en", "\\bmiss(es)?\\b", "missed shot"},
        {"en", "\\bguest\\b", "away"},
        {"en", "\\bteam class(es)?\\b", "team category"},
        {"en", "\\bsteps\\b", "travelling"},
        {"en", "^area$|goal area entered", "goal-area violation"},
        {"en", "\\bquick throw-off\\b", "fast throw-off"},
        {"en", "\\bshots on goal\\b", "shots"},
        {"en", "\\bfinishes\\b", "shots"},
        {"en", "\\bthrow position\\b", "shot position"},
        {"en", "^Goal$", "GK", "Tor", "goalkeeper position"},
        {"en", "^Field$", "Court", "Feld"},
        {"en", "(?-i)\\b(Id|id)\\b", "ID"},
        {"en", "(?-i)\\bUrl\\b", "URL"},
        {"en", "[“”]", "straight quotes, as every other English text"},
        {"en", "(?-i)DataBase", "database"},
        {"en", "All files\\(", "All files (*.*)"},
        {"en", "MM/dd", "dd/MM (British order)"},
        {"en", "run and ball path", "run with ball"},
        {"en", "\\bfold\\b", "Expand/collapse"},
        {"en", "(?-i)\\bno$", "no."},
        {"en", "(?-i)Saves/Blocks|Goals/Shots", "Saves/blocks, Goals/shots"},
        {"en", "^Quit$", "Close", "Quit"},
        {"en", "(?-i)^add$", "Add", "hinzufügen"},
        {"en", "saved", "Changes applied.", "Aenderungen uebernommen."},
        {"en", "^Clear scene$", "Clear drawing", "Szene bereinigen"},
        {"en", "^<Choose ", "<Select ...>"},
        {"en", "under the current filter", "is not shown with the current filter"},
        {"en", "\\btaken\\b", "imported, added, left out"},
        {"en", "\\b(have|has|was|were) (been )?changed\\. (Do you|Please save)", "This game has unsaved changes."},
        {"en", "\\bis no shirt number", "is not a shirt number"},
        {"en", "^Passive$", "Watching", "Passiv", "", "QObject"},
        {"en", "^Passive$", "Watching", "Passiv", nullptr, "BX_UI_ViewWidget_TeamBodyAttendance"},
        {"en", "^Pivot (lost|defended)$", "Pivot defence won/lost"},
        {"en", "\\b[12]-on-[12]\\b", "Duel won, Pivot defence lost"},
        {"en", "^Team$", "Team category", "Mannschaft", "", "QObject"},
        {"en", "(?<=\\w)\\((s|es)\\)", "plural forms (%n)"},
        {"en", "brontex", "Bron Tex"},
        {"en", "web ?browser", "browser"},
        {"en", "(?-i)^<(select |add player|game type|status)", "<Select player>, <Add player>, <Game type>, <Status>"},

        {"hu", "szezon", "idény"},
        {"hu", "\\blig[aá]", "bajnokság"},
        {"hu", "felkészülési", "edzőmérkőzés"},
        {"hu", "barátságos", "edzőmérkőzés"},
        {"hu", "korosztály", "csapatkategória"},
        {"hu", "változtatás|változás", "módosítás"},
        {"hu", "szituáció", "játékhelyzet"},
        {"hu", "(?<!játék)helyzet", "játékhelyzet"},
        {"hu", "^Átvétel$", "Alkalmaz"},
        {"hu", "fault", "szabálytalanság"},
        {"hu", "támadóhiba", "támadó szabálytalanság"},
        {"hu", "playbook", "figuratár"},
        {"hu", "labdaelvétel", "labdaátvételi hiba"},
        {"hu", "terület", "kapuelőtérbe lépés"},
        {"hu", "dobási|dobáshat", "lövés"},
        {"hu", "kettős indulás", "kétszer indulás"},
        {"hu", "(?<!gól)passz(?!ív)", "átadás"},
        {"hu", "^Időpont$", "Kezdési idő", "Uhrzeit"},
        {"hu", "^Időpont$", "Kezdési idő", " Uhrzeit"},
        {"hu", "^Esemény$", "Rendezvény", "Event"},
        {"hu", "^Gól$", "K", "Tor", "goalkeeper position"},
        {"hu", "támadási hatékonyság", "támadáshatékonyság"},
        {"hu", "\\b(bal|jobb) (szélső|átlövő)", "balszélső, jobbátlövő"},
        {"hu", "lövési hatékonyság", "lövéshatékonyság"},
        {"hu", "időpont fajtá", "időpont típusa"},
        {"hu", "nem lettek átvéve|került átvételre", "alkalmazva, került át, kimaradt"},
        {"hu", "futóút|labdaút", "futásút, futás labdával"},
        {"hu", "\"", "„...”"},
        {"hu", "Minden fájl\\(", "Minden fájl (*.*)"},
        {"hu", "(?-i)\\b(XML|PDF|MP4|CSV|ICS|ZIP) (fájl|archívum)", "PDF-fájl, ZIP-archívum"},
        {"hu", "Bron Tex adatbázis", "Bron Tex-adatbázis"},
        {"hu", "(?-i)\\bpdf-", "PDF-"},
        {"hu", "^\\s*Súly$", "Testsúly"},
        {"hu", "összefoglalás", "összefoglaló"},
        {"hu", "szeretné menteni", "Menti a módosításokat?"},
        {"hu", "felvétel", "rögzített adatai", "Die Aufzeichnung des Spiels konnte nicht gespeichert werden."},
        {"hu", "^Jelenet törlése$", "Rajzok törlése", "Szene bereinigen"},
        {"hu", "%1 című", "%1 címre mutató"},
        {"hu", "labda\\nszerzés", "Labda-\\nszerzés"},
        {"hu", "film mód", "filmmód"},
        {"hu", "\\bauto\\b", "Automatikus ..."},
        {"hu", "fejléc sor", "fejlécsor"},
        {"hu", "^Kilépés$", "Bezárás", "Quit"},
        {"hu", "(?-i)^hozzáadás$", "Hozzáadás", "hinzufügen"},
        {"hu", "mentve", "Módosítások alkalmazva.", "Aenderungen uebernommen."},
        {"hu", "(?-i)Védések/Blokkok|Gólok/Lövések", "Védések/blokkok, Gólok/lövések"},
        {"hu", "(?-i)^<(játékos|mérkőzés|állapot)", "<Játékos ...>, <Mérkőzés típusa>, <Állapot>"},
        {"hu", "(?-i)klipszűrőt Videókra", "videókra"},
        // a passive with "lett"/"lesz" reads as officialese: say who did it, or "kimaradt"
        {"hu", "\\b(lett|lettek|lesz|lesznek)\\b(\\s+\\w+){0,2}?\\s+\\w+(va|ve)\\b", "a program nem alkalmazta, kimaradt, került át"},
        {"hu", "\\bkerül(t|nek|tek)?\\s+\\w+(ásra|ésre)\\b", "a program nem importált semmit"},
        {"hu", "szűrő alatt", "az aktuális szűrővel nem látható"},
        {"hu", "(?<!össze)csuk", "kibontása/összecsukása"},
        {"hu", "(?<!\\w)(meg|el)?(nyert|vesztett)$", "Megnyert párharc, védekezés sikeres"},
        {"hu", "(?<!\\w)(meg)?nyerve\\b|(?<!\\w)(el)?vesztve\\b", "Megnyert párharc, Elvesztett párharc"},
        {"hu", "Dátum, Időpont,", "Dátum, Időpont típusa", "Datum, Termin, Inhalt, Status, Bemerkung"},
        {"hu", "adatbázis megváltozott", "A mérkőzés módosításai még nincsenek mentve."},
        {"hu", "(?<=\\w)\\((k|ok|ek|ak|ök)\\)", "plural forms (%n)"},
        {"hu", "brontex", "Bron Tex"},
        {"hu", "webböngész", "böngésző"},
    };
    return list;
}

// the variants one language's messages still use, one line each
QStringList variantFaults(const QString &language, const QList<Message> &messages)
{
    QStringList faults;
    // Variants form the outer loop, so the faults come out grouped by variant, in the order of the
    // list.
    for (const Variant &v : variants()) {
        if (language != QLatin1String(v.language))
            continue;
        // Compiled once per variant, before the loop over messages. The UTF-8 conversion keeps
        // patterns such as "Űrlap" or "[“”]" intact.
        const QRegularExpression pattern(QString::fromUtf8(v.pattern), QRegularExpression::CaseInsensitiveOption
                                                                       | QRegularExpression::UseUnicodePropertiesOption);
        for (const Message &m : messages) {
            // Each filter that is set must match exactly. Any one mismatch skips the message for
            // this variant only.
            if (v.source && m.source != QString::fromUtf8(v.source))
                continue;
            if (v.comment && m.comment != QString::fromUtf8(v.comment))
                continue;
            if (v.context && m.context != QString::fromUtf8(v.context))
                continue;
            // A message that several variants match yields one fault line for each. The line names
            // the context, source, rendering and the term to use instead.
            if (pattern.match(m.translation).hasMatch())
                faults << QStringLiteral("%1 [%2] \"%3\" -> \"%4\": use \"%5\"")
                              .arg(language, m.context, m.source, m.translation, QString::fromUtf8(v.preferred));
        }
    }
    return faults;
}

// What each short code stands for. Sources with the same meaning may share a
// rendering (the template's "T" and the statistics' "TF" are both the
// technical fault); sources with different meanings may not. The
// sheets group the faults in families: T for the technical faults, with the
// legend's codes for each kind after it, and one letter for the ball-handling
// errors (passing and catching), again with a code for each.
struct Abbreviation
{
    // The exact source text, spaces included, so " Nr" and "Nr" are two codes.
    const char *source;
    // Codes with equal meaning strings may share a rendering. The string is also what the fault
    // line prints.
    const char *meaning;
    // Defaults to "" rather than nullptr, so the key is always built as source plus separator plus
    // comment. It matches only a message whose comment is exactly this.
    const char *comment = "";
};

const QList<Abbreviation> &abbreviations()
{
    // A source may appear twice only with different comments, as "AF" does: with "catching error"
    // it is the catching error, and with no comment the ball-handling error. Two entries with the
    // same source and comment would give one key, and QHash::insert would keep only the later
    // meaning. "T" and "TF" share "technical fault", so rendering both as "TF" passes.
    static const QList<Abbreviation> list = {
        // the game sheet's legend and the columns of the printed sheets
        {"X", "goal"},
        {"+", "assist"},
        {"I", "missed shot"},
        {"Fehl.", "missed shot"},
        {"7m", "7-metre throw"},
        {"T", "technical fault"},
        {"TF", "technical fault"},
        {"A", "ball-handling error"},
        {"TO", "offensive foul"},
        {"TK", "goal-area violation"},
        {"TS", "travelling"},
        {"TD", "double dribble"},
        {"TP", "passive play"},
        {"AF", "catching error", "catching error"},
        {"AP", "passing error"},
        {"AF", "ball-handling error"},
        {"Ang.", "attacks"},
        {"Abw.", "defence"},
        {"Ass.", "assists"},
        {"Bl", "save or block"},
        {"BA", "interception"},
        {"Zw", "duel"},
        {"Kr", "defence against the pivot"},
        {"Wu", "shot allowed"},
        {"ZO", "marking error"},
        // the statistics
        {"AE", "attack efficiency"},
        {"AE (%)", "attack efficiency"},
        {"WE", "shooting efficiency"},
        {"WE (%)", "shooting efficiency"},
        {"FQ", "error rate"},
        {"FQ (%)", "error rate"},
        // playing positions
        {"TW", "goalkeeper"},
        {"Tor", "goalkeeper", "goalkeeper position"},
        {"LA", "left wing"},
        {"RL", "left back"},
        {"RM", "centre back"},
        {"RR", "right back"},
        {"RA", "right wing"},
        {"KR", "pivot"},
        // the recording table's headers
        {"Pos", "position"},
        {"Stat", "status"},
        {"Ang", "attack"},
        {"Abw", "defence"},
        {"Nr", "number"},
        {" Nr", "number"},
    };
    return list;
}

// a short rendering as it is compared: without the spaces around it and
// without the percent sign some columns add
QString shortForm(const QString &text)
{
    // Example: " TH (%) " trims to "TH (%)" and loses the suffix to become "TH". So "AE (%)"
    // rendered as "TH (%)" collides with "TF" rendered as "TH". Only the exact suffix " (%)" is
    // removed; "TH(%)" stays as it is.
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String(" (%)")))
        t.chop(4);
    return t;
}

// renderings of one language that stand for more than one thing
QStringList abbreviationFaults(const QString &language, const QList<Message> &messages)
{
    // Source and comment are joined with U+001F into one key. The same key form is used for the
    // messages and in everyAbbreviationStandsForOneThing.
    QHash<QString, QString> meaningOf; // source + '\x1f' + comment -> meaning
    for (const Abbreviation &a : abbreviations())
        meaningOf.insert(QString::fromUtf8(a.source) + QChar(0x1f) + QString::fromUtf8(a.comment),
                         QString::fromUtf8(a.meaning));
    // the short renderings of the listed codes...
    QMap<QString, QMap<QString, QStringList>> uses; // rendering -> meaning -> sources
    // First pass: each listed code with a non-empty short rendering is filed under rendering, then
    // meaning, then its sources. QMap keeps both levels sorted, so the faults are reported in a
    // stable order.
    for (const Message &m : messages) {
        const QString meaning = meaningOf.value(m.source + QChar(0x1f) + m.comment);
        // A blank rendering is skipped, so unfinished codes never collide with one another.
        if (!meaning.isEmpty() && !shortForm(m.translation).isEmpty())
            uses[shortForm(m.translation)][meaning] << m.source;
    }
    // ...and any other text rendered the same way: it stands for its own source
    for (const Message &m : messages) {
        // Second pass: an unlisted text whose rendering equals a code's rendering counts as a
        // meaning of its own, labelled by its quoted, trimmed source. "Fehl." (missed shot) and
        // "Fehlwurf" both rendered "Miss" therefore give two meanings. Only renderings already
        // filed in the first pass are recorded, so two ordinary texts that share a rendering are
        // never reported.
        if (meaningOf.contains(m.source + QChar(0x1f) + m.comment))
            continue;
        const QString rendering = shortForm(m.translation);
        if (uses.contains(rendering))
            uses[rendering][QStringLiteral("\"%1\"").arg(m.source.trimmed())] << m.source;
    }
    QStringList faults;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        // One meaning, even from several sources, is allowed. "T" and "TF" both rendered "TF"
        // leave a single "technical fault" entry and pass.
        if (it.value().size() < 2)
            continue;
        QStringList parts;
        for (auto m = it.value().cbegin(); m != it.value().cend(); ++m) {
            QStringList sources = m.value();
            // The same source can come from several contexts, so it would otherwise be listed more
            // than once.
            sources.removeDuplicates();
            parts << QStringLiteral("%1 (from \"%2\")").arg(m.key(), sources.join(QStringLiteral("\", \"")));
        }
        // Example line: xx: "TH" stands for attack efficiency (from "AE (%)") and technical fault
        // (from "TF").
        faults << QStringLiteral("%1: \"%2\" stands for %3").arg(language, it.key(), parts.join(QStringLiteral(" and ")));
    }
    return faults;
}

}

using namespace glossaryCheck;

class TstTranslationsGlossary : public QObject
{
    Q_OBJECT

private slots:
    void noVariantTheGlossaryRulesOut_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language. everyAbbreviationStandsForOneThing reuses these rows.
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("hu") << QStringLiteral("hu");
    }
    void noVariantTheGlossaryRulesOut()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = read(tsFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Stops a file that parses but lists only a few texts from passing with almost nothing
        // checked.
        QVERIFY(messages.size() > 500);
        // The language chooses which variants apply; every message of the file is tested against
        // each of them.
        const QStringList faults = variantFaults(language, messages);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 rendering(s) against translations/GLOSSARY.md:\n")
                                                  .arg(faults.size())
                                              + faults.join(QLatin1Char('\n'))));
    }

    void everyAbbreviationStandsForOneThing_data() { noVariantTheGlossaryRulesOut_data(); }
    // Runs the collision check on the real file and adds any listed code that the file lacks to
    // the same report.
    void everyAbbreviationStandsForOneThing()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = read(tsFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // every listed code is in the file: a code renamed in the code
        // would otherwise drop out of the check unnoticed
        QSet<QString> listed;
        // Keyed by source and comment across all contexts, as the abbreviation table does not name
        // a context.
        for (const Message &m : messages)
            listed.insert(m.source + QChar(0x1f) + m.comment);
        QStringList absent;
        for (const Abbreviation &a : abbreviations())
            if (!listed.contains(QString::fromUtf8(a.source) + QChar(0x1f) + QString::fromUtf8(a.comment)))
                absent << QString::fromUtf8(a.source);
        QStringList faults = abbreviationFaults(language, messages);
        if (!absent.isEmpty())
            faults << QStringLiteral("codes not in the file: ") + absent.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // a question the German program asks stays a question in English and
    // Hungarian: a dropped question mark reads as a statement above Yes/No
    void questionsStayQuestions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("hu") << QStringLiteral("hu");
    }
    // Uses the German file as the reference for which texts are questions, then checks the same
    // entries in the other language.
    void questionsStayQuestions()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> german = read(tsFile(QStringLiteral("de")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<Message> messages = read(tsFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Keyed by context, source and comment together, so a disambiguated entry is compared with
        // its own German rendering.
        QHash<QString, QString> asked; // context, source and comment -> German rendering
        for (const Message &m : german)
            asked.insert(m.context + QChar(0x1f) + m.source + QChar(0x1f) + m.comment, m.translation.trimmed());
        QStringList faults;
        int questions = 0;
        for (const Message &m : messages) {
            // A text that the German file lacks yields an empty string, does not end with "?" and
            // is skipped. threeFilesListTheSameTexts reports such texts instead.
            const QString rendering = asked.value(m.context + QChar(0x1f) + m.source + QChar(0x1f) + m.comment);
            // Only German questions are checked; a question mark added in English or Hungarian is
            // not flagged.
            if (!rendering.endsWith(QLatin1Char('?')))
                continue;
            ++questions;
            // Trimmed, so a trailing space or line break after the "?" still counts as a question.
            if (!m.translation.trimmed().endsWith(QLatin1Char('?')))
                faults << QStringLiteral("[%1] \"%2\" -> \"%3\"").arg(m.context, m.source, m.translation);
        }
        // If the keys never matched, no question would be found and the test would pass with
        // nothing checked; this guard stops that.
        QVERIFY(questions > 20);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // the checks find what they must find and let the glossary's terms pass
    void checksTellVariantsFromTerms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        // The comment column lets rows reach comment-bound rules. "hu goalkeeper" fails "Gól" with
        // the comment, while "hu goal" passes the same rendering without it.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("rendering");
        QTest::addColumn<bool>("fault");
        QTest::newRow("hu season variant") << "hu" << "Saisons" << "" << "Szezonok" << true;
        QTest::newRow("hu season") << "hu" << "Saisons" << "" << "Idények" << false;
        QTest::newRow("hu situation inside a sentence") << "hu" << "x" << "" << "A helyzet nem található" << true;
        QTest::newRow("hu game situation") << "hu" << "x" << "" << "A játékhelyzet nem található" << false;
        QTest::newRow("hu assist is no pass") << "hu" << "Assist" << "" << "Gólpassz" << false;
        QTest::newRow("hu pass") << "hu" << "Passweg" << "" << "Passz" << true;
        QTest::newRow("hu throw-off") << "hu" << "Anwurf" << "" << "Kezdődobás" << false;
        QTest::newRow("hu apply") << "hu" << "Übernehmen" << "" << "Átvétel" << true;
        QTest::newRow("hu time of day") << "hu" << "Uhrzeit" << "" << "Időpont" << true;
        QTest::newRow("hu appointment") << "hu" << "Termin" << "" << "Időpont" << false;
        QTest::newRow("hu goalkeeper") << "hu" << "Tor" << "goalkeeper position" << "Gól" << true;
        QTest::newRow("hu goal") << "hu" << "Tor" << "" << "Gól" << false;
        QTest::newRow("en guest") << "en" << "Gast" << "" << "Guest" << true;
        QTest::newRow("en miss") << "en" << "Fehlwurf" << "" << "Miss" << true;
        QTest::newRow("en missed shot") << "en" << "Fehlwurf" << "" << "Missed shot" << false;
        QTest::newRow("en technical error") << "en" << "x" << "" << "Opponent technical errors" << true;
        QTest::newRow("en court player") << "en" << "Feld" << "" << "Field" << true;
        QTest::newRow("en field goals") << "en" << "Feldtore" << "" << "Field goals" << false;
        QTest::newRow("de friendly") << "de" << "Freundschaftsspiel" << "" << "Freundschaftsspiel" << true;
        QTest::newRow("de goal-area violation") << "de" << "Kreis" << "" << "Kreis" << true;
        QTest::newRow("de pivot") << "de" << "Abwehr gegen\nKreis gewonnen" << "" << "Abwehr gegen\nKreis gewonnen" << false;
        QTest::newRow("de placeholder") << "de" << "Form" << "" << "Form" << true;
        QTest::newRow("en id") << "en" << "Id" << "" << "Id" << true;
        QTest::newRow("en ID") << "en" << "Id" << "" << "ID" << false;
        QTest::newRow("en identical") << "en" << "x" << "" << "Identical entries" << false;
        QTest::newRow("hu straight quotes") << "hu" << "x" << "" << "A(z) \"%1\" fájl" << true;
        QTest::newRow("hu Hungarian quotes") << "hu" << "x" << "" << "A(z) „%1” fájl" << false;
        QTest::newRow("hu file without hyphen") << "hu" << "x" << "" << "PDF fájl (*.pdf)" << true;
        QTest::newRow("hu file with hyphen") << "hu" << "x" << "" << "PDF-fájl (*.pdf)" << false;
        QTest::newRow("hu duel won") << "hu" << "x" << "" << "Párharc\nnyert" << true;
        QTest::newRow("hu won duel") << "hu" << "x" << "" << "Megnyert\npárharc" << false;
        QTest::newRow("hu inflected won") << "hu" << "x" << "" << "1-1 megnyert" << true;
        QTest::newRow("hu inflected lost") << "hu" << "x" << "" << "2-2 elvesztett" << true;
        QTest::newRow("hu duel won participle") << "hu" << "x" << "" << "Párharc megnyerve" << true;
        QTest::newRow("hu lett passive") << "hu" << "x" << "" << "Semmi sem lett eltávolítva." << true;
        QTest::newRow("hu lett apart") << "hu" << "x" << "" << "Nem lett időpont hozzáadva." << true;
        QTest::newRow("hu left out") << "hu" << "x" << "" << "A(z) 3. sor kimaradt: a név mezője üres." << false;
        QTest::newRow("hu under the filter") << "hu" << "x" << "" << "A klip nem található az aktuális szűrő alatt." << true;
        QTest::newRow("hu auto") << "hu" << "x" << "" << "Auto-megállás" << true;
        QTest::newRow("hu automatic") << "hu" << "x" << "" << "Automatikus megállás" << false;
        QTest::newRow("hu lock out") << "hu" << "x" << "" << "Nézet ki-/becsukása" << true;
        QTest::newRow("hu collapse") << "hu" << "x" << "" << "Nézet kibontása/összecsukása" << false;
        QTest::newRow("hu count with suffix") << "hu" << "x" << "" << "%1 videó(k)" << true;
        QTest::newRow("en taken") << "en" << "x" << "" << "Line 3 was not taken." << true;
        QTest::newRow("en count with (s)") << "en" << "x" << "" << "%1 video(s) were left out" << true;
        QTest::newRow("en two videos") << "en" << "x" << "" << "2 videos were left out" << false;
        QTest::newRow("en program name") << "en" << "x" << "" << "BRONTEX (a.bxdb)" << true;
        QTest::newRow("en Bron Tex") << "en" << "x" << "" << "Bron Tex (a.bxdb)" << false;
        QTest::newRow("de count with (s)") << "de" << "x" << "" << "%1 Video(s) wurden nicht übernommen" << true;
        QTest::newRow("de team total") << "de" << "<Mannschaft Gesamt>" << "" << "<Mannschaft gesamt>" << true;
        QTest::newRow("de team category") << "de" << "Mannschaften" << "" << "Mannschaften" << false;
        QTest::newRow("de duel column") << "de" << "1-1 gewonnen" << "" << "1-1 gewonnen" << true;
        QTest::newRow("de create") << "de" << "x" << "" << "Neue Datenbank anlegen" << true;
        QTest::newRow("de please without Sie") << "de" << "x" << "" << "Bitte zuerst eine Datei wählen." << true;
        QTest::newRow("de please with Sie") << "de" << "x" << "" << "Bitte wählen Sie zuerst eine Datei." << false;
    }
    void checksTellVariantsFromTerms()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, comment);
        QFETCH(QString, rendering);
        QFETCH(bool, fault);
        // One message with context "X", so no context-bound variant applies to these rows. The
        // empty fifth field is the type.
        const QStringList faults = variantFaults(language, {Message{QStringLiteral("X"), source, comment, rendering, {}}});
        QVERIFY2(faults.isEmpty() != fault, qPrintable(rendering + QStringLiteral(": ") + faults.join(' ')));
    }

    void checkFindsOneCodeForTwoThings_data()
    {
        // Sources and renderings are paired by index, each with an empty comment.
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("renderings");
        QTest::addColumn<bool>("fault");
        QTest::newRow("catching error and ball-handling error")
            << QStringList{" AF", "AF"} << QStringList{" AF", "AF"} << true;
        QTest::newRow("told apart") << QStringList{" AF", "AF"} << QStringList{" FF", "AF"} << false;
        QTest::newRow("one thing, two sources") << QStringList{"T", "TF"} << QStringList{"TF", "TF"} << false;
        QTest::newRow("technical fault and attack efficiency")
            << QStringList{"TF", "AE (%)"} << QStringList{"TH", "TH (%)"} << true;
        QTest::newRow("a code and a word") << QStringList{"Fehl.", "Fehlwurf"} << QStringList{"Miss", "Miss"} << true;
    }
    void checkFindsOneCodeForTwoThings()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, renderings);
        QFETCH(bool, fault);
        QList<Message> messages;
        for (int i = 0; i < sources.size(); ++i)
            messages << Message{QStringLiteral("QObject"), sources.at(i), QString(), renderings.at(i), {}};
        // "xx" appears only in the fault text; abbreviationFaults filters nothing by language.
        const QStringList faults = abbreviationFaults(QStringLiteral("xx"), messages);
        QVERIFY2(faults.isEmpty() != fault, qPrintable(faults.join(' ')));
    }

    // the goalkeeper's position and a scored goal are two entries, and the
    // compiled files the language switch loads render them apart
    void goalkeeperPositionIsNoGoal_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("goalkeeper");
        QTest::addColumn<QString>("goal");
        QTest::newRow("de") << "de" << "TW" << "Tor";
        QTest::newRow("en") << "en" << "GK" << "Goal";
        QTest::newRow("hu") << "hu" << "K" << "Gól";
    }
    void goalkeeperPositionIsNoGoal()
    {
        QFETCH(QString, language);
        QFETCH(QString, goalkeeper);
        QFETCH(QString, goal);
        QTranslator translator;
        // The compiled file for the language is loaded from res beside the test executable, the
        // same place the German test uses.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_%1.qm").arg(language);
        QVERIFY2(translator.load(file), qPrintable(file));
        // The disambiguation is part of the lookup, so the two calls reach two different entries.
        // For "de" they must give "TW" and "Tor", which differ.
        QCOMPARE(translator.translate("QObject", "Tor", "goalkeeper position"), goalkeeper);
        QCOMPARE(translator.translate("QObject", "Tor"), goal);
    }
};

BX_TEST_CLASS(TstTranslationsGlossary)
#include "tst_translations_glossary.moc"
