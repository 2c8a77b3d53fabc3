// The exchange file reader: what it keeps of a file, how it pages the
// groups, its bounds against hostile files, and the round trip of a file
// the program wrote.
#include "BX_DB_XMLStreamReader.h"
#include "BX_DB_XMLStreamWriter.h"
#include "BX_TestExchangeFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QFile>
#include <QtTest/QtTest>

namespace {

using Reader = BX_DB_XMLStreamReader;

// "Kind:id Kind:id ..." of every record, map after map in ascending ids
QString kept(const Reader &reader)
{
    // Walks the kinds in enum order and each kind's map in its own order, so the string follows
    // kind order, not file order: a file with a Clip before a TeamSpieler gives "TeamSpieler:2
    // Clip:1". The expected strings rely on each map giving its ids in ascending order.
    QStringList entries;
    // names.at(kind) assumes elementNames() holds one name per kind, in eKind order, at least
    // eKindCount of them.
    const QStringList names = Reader::elementNames();
    for (int kind = 0; kind < Reader::eKindCount; ++kind) {
        const Reader::Records &records = reader.records(Reader::eKind(kind));
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            entries << names.at(kind) + QLatin1Char(':') + QString::number(it.key());
    }
    // When nothing is kept the result is the empty string, which the data rows write as "".
    return entries.join(QLatin1Char(' '));
}

// While it lives, every message box the code asks for is recorded as "kind:text" instead of shown,
// so a test can count and compare what the reader told.
class Messages
{
public:
    Messages()
    {
        // The handler captures this, so the object must stay alive until the destructor resets the
        // handler. Declaring it before the reader keeps it alive through the whole read.
        BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
            // The kind's number before the colon lets whatIsKept check each message against
            // eKindCritical, and lets the hostile rows expect a "2:" prefix.
            texts << QString::number(request.kind) + QLatin1Char(':') + request.text;
            // Every box is answered with 0, so no test waits for input.
            return 0;
        });
    }
    // Resetting here keeps the handler, and its pointer to this object, out of the next test
    // function.
    ~Messages() { BX_Util_MessageBox::resetHandler(); }
    QStringList texts;
};

}

// Qt Test runs each private slot as a test function. A slot with a _data partner runs once per row
// added there, and init runs before every run.
class TestExchangeReader : public QObject
{
    Q_OBJECT

private slots:
    // Cleared before every test function, so settings left by one test cannot change what the
    // reader does in the next.
    void init() { BX_Test::clearSettings(); }

    // Exports a club database through the fixture and reads the file back. It checks that every
    // record survives, and that markup characters, empty values and NULLs come back as the fields
    // below expect.
    void roundTripOfAWrittenFile()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        // This is the only test that gives the reader a database as its constructor argument; the
        // others pass nullptr.
        const QByteArray xml = BX_TestExchange::document(*db, BX_TestExchange::everything());
        QVERIFY(!xml.isEmpty());
        const QString path = BX_Test::writeTempFile("roundtrip.xml", xml);

        Messages messages;
        Reader reader(db.get());
        reader.readXMLFile(path);
        // A file the program wrote must read without a single message.
        QCOMPARE(messages.texts, QStringList());
        // Thirty-five records, in kind order with ascending ids within each kind, e.g. Spieler 1
        // to 4 before Team 1 to 3.
        QCOMPARE(kept(reader),
                 QString("Verein:1 Verein:2 Mannschaft:1 Mannschaft:2 Liga:1 Liga:2 Saison:1 Saison:2 "
                         "Situation:1 Situation:2 Spieler:1 Spieler:2 Spieler:3 Spieler:4 Team:1 Team:2 Team:3 "
                         "TeamSpieler:1 TeamSpieler:2 TeamSpieler:3 Termin:1 Termin:2 TerminSpieler:1 Spiel:1 "
                         "SpielSpieler:1 SpielSpieler:2 SpielSpieler:3 ALH:1 ALH:2 Video:1 Video:2 Clip:1 Clip:2 "
                         "Lesezeichen:1 Lesezeichen:2"));
        // Child kinds such as Clip and TeamSpieler add no page of their own (see the row "children
        // alone give no page"), so this count is not the number of kinds.
        QCOMPARE(reader.nPages(), 12);

        // value() gives a null pointer for an id that was not kept. The kept(reader) comparison
        // above has already shown that every id used here exists.
        const auto *anna = reader.records(Reader::eSpieler).value(1);
        // The escaped angle brackets in the attribute come back as plain characters.
        QCOMPARE(anna->Name, QString("Anna <A>"));
        QCOMPARE(anna->Groesse, 170);
        QCOMPARE(anna->Bemerkung, QString());
        QCOMPARE(anna->Datum, QString("01.02.2000"));
        // Team was not written for this player, and an absent numeric attribute reads as -1.
        QCOMPARE(anna->Team, -1);
        const auto *bert = reader.records(Reader::eSpieler).value(2);
        QCOMPARE(bert->Name, QString("Bert \"B\""));
        QCOMPARE(bert->Groesse, 0); // written empty for NULL, read as 0
        const auto *clip = reader.records(Reader::eClip).value(1);
        QCOMPARE(clip->Video, 1);
        QCOMPARE(clip->ALH, 1);
        // The note is kept exactly as written, marker and numbers included; the reader does not
        // split it.
        QCOMPARE(clip->Bemerkung, QString("gut<<||snapshot||>>0.5;3,0.1,0.2"));
        // The ampersand that was escaped in the file is a plain '&' again.
        QCOMPARE(reader.records(Reader::eLesezeichen).value(1)->Url, QString("https://x.example/?a=1&b=2"));
        QCOMPARE(reader.records(Reader::eTermin).value(1)->Ort, QString("Halle \"A\""));
        QCOMPARE(reader.records(Reader::eTermin).value(2)->Art, 0); // a NULL kind
        const auto *game = reader.records(Reader::eSpiel).value(1);
        QCOMPARE(game->Heim, 1);
        QCOMPARE(game->Gast, 2);
        QCOMPARE(game->Uhrzeit, QString("18:00"));
        // No Master attribute on this game, so -1, as for any absent number.
        QCOMPARE(game->Master, -1);
        QCOMPARE(reader.records(Reader::eSpielSpieler).value(1)->Code, QString("T;A"));
        QCOMPARE(reader.records(Reader::eTeamSpieler).value(1)->Position, 2);
        QCOMPARE(reader.records(Reader::eVerein).value(2)->Name, QString("HSG Sued & Co"));
    }

    // content is the whole file, records the expected kept() string, pages the expected nPages()
    // and messages the number of boxes told.
    void whatIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("messages");

        // Plural section names are not record names, and the root's name is never checked: nothing
        // kept, no page, no message.
        QTest::newRow("empty sections")
            << QByteArray("<BrontexDatenbank><WebBrowser/><Player/><Vereine/></BrontexDatenbank>") << "" << 0 << 0;
        // Records are matched by element name at any depth, inside any parent.
        QTest::newRow("nesting is ignored")
            << QByteArray("<X><Teams><Verein Id=\"7\" Name=\"a\"/></Teams></X>") << "Verein:7" << 1 << 0;
        // Matching is exact and case-sensitive: "verein", "Vereine" and "Foo" keep nothing, even
        // with an Id.
        QTest::newRow("names are exact")
            << QByteArray("<X><verein Id=\"1\"/><Vereine Id=\"2\"/><Foo Id=\"3\"/></X>") << "" << 0 << 0;
        // Neither id parses. Neither becomes record 0, and neither overwrites the other.
        QTest::newRow("non-numeric ids: left out, not merged as 0")
            << QByteArray("<X><Saison Id=\"a\" Name=\"1\"/><Saison Id=\"b\" Name=\"2\"/></X>") << "" << 0 << 0;
        // Both children are kept and listed in kind order rather than file order, yet nPages()
        // stays 0.
        QTest::newRow("children alone give no page")
            << QByteArray("<X><Clip Id=\"1\" Video=\"9\"/><TeamSpieler Id=\"2\"/></X>") << "TeamSpieler:2 Clip:1" << 0
            << 0;
        // The parse error after the second league costs one message but keeps the two leagues read
        // before it.
        QTest::newRow("broken off: what came before stays")
            << QByteArray("<X><Liga Id=\"1\"/><Liga Id=\"2\"/><Li") << "Liga:1 Liga:2" << 1 << 1;
        // A text without markup, like the empty file below, gives one message and keeps nothing.
        QTest::newRow("not XML") << QByteArray("just text") << "" << 0 << 1;
        QTest::newRow("empty file") << QByteArray() << "" << 0 << 1;
        // The second root is a parse error that comes after Liga 1 was kept.
        QTest::newRow("second root") << QByteArray("<X><Liga Id=\"1\"/></X><Y/>") << "Liga:1" << 1 << 1;
        // Counting X as depth 1, the forty <a> elements take depths 2 to 41 and the Verein sits at
        // 42. The row expects that to exceed the reader's default bound: Liga 1 before it stays,
        // and the Verein is not kept.
        QByteArray deep;
        for (int i = 0; i < 40; ++i)
            deep += "<a>";
        deep += "<Verein Id=\"1\"/>";
        for (int i = 0; i < 40; ++i)
            deep += "</a>";
        QTest::newRow("too deep") << QByteArray("<X><Liga Id=\"1\"/>" + deep + "</X>") << "Liga:1" << 1 << 1;
    }

    // Reads each row's content without a database, then checks records, pages and the number of
    // messages. Every message must be of the critical kind.
    void whatIsKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, records);
        QFETCH(int, pages);
        QFETCH(int, messages);
        Messages shown;
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile("in.xml", content));
        QCOMPARE(kept(reader), records);
        QCOMPARE(reader.nPages(), pages);
        QCOMPARE(shown.texts.size(), messages);
        for (const QString &text : shown.texts)
            QVERIFY(text.startsWith(QString::number(BX_Util_MessageBox::eKindCritical) + QLatin1Char(':')));
    }

    // One element in a file of its own; the record kept under its id is read
    // back field by field.
    void fieldValues_data()
    {
        // groesse and typ stand for integer fields, and name and bemerkung for text fields, of one
        // Spieler record.
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bemerkung");

        // Attributes that are left out read as -1 for numbers and empty for texts.
        QTest::newRow("absent: -1 and empty") << QByteArray("<Spieler Id=\"1\"/>") << 1 << -1 << -1 << "" << "";
        // An attribute that is present but empty reads as 0, so an empty value and a missing one
        // stay apart.
        QTest::newRow("present but empty: 0 and empty")
            << QByteArray("<Spieler Id=\"2\" Groesse=\"\" Typ=\"\" Name=\"\"/>") << 2 << 0 << 0 << "" << "";
        // Integer parsing fails for "abc" and for the decimal "1.5", and a failed parse gives 0,
        // not -1.
        QTest::newRow("non-numeric: 0") << QByteArray("<Spieler Id=\"3\" Groesse=\"abc\" Typ=\"1.5\"/>") << 3 << 0
                                        << 0 << "" << "";
        // 99999999999 is beyond 2,147,483,647, so it gives 0 rather than a wrapped value. Typ is
        // absent and stays -1.
        QTest::newRow("beyond 32 bit: 0") << QByteArray("<Spieler Id=\"4\" Groesse=\"99999999999\"/>") << 4 << 0
                                          << -1 << "" << "";
        // A leading minus parses, so the field holds -12.
        QTest::newRow("negative kept") << QByteArray("<Spieler Id=\"5\" Groesse=\"-12\"/>") << 5 << -12 << -1
                                       << "" << "";
        // Entities are decoded (&#10; becomes a line feed), and the blanks around the name are
        // kept, not trimmed.
        QTest::newRow("texts unchanged")
            << QByteArray("<Spieler Id=\"6\" Name=\" Anna &lt;b&gt; \" Bemerkung=\"a&#10;b\"/>") << 6 << -1 << -1
            << " Anna <b> " << "a\nb";
        // A Spieler inside a Team element is still kept under its own id.
        QTest::newRow("nested in another element")
            << QByteArray("<Team Id=\"1\"><Spieler Id=\"8\" Name=\"innen\"/></Team>") << 8 << -1 << -1 << "innen"
            << "";
        // Attributes this kind does not read, including "groesse" in lower case, change nothing.
        QTest::newRow("foreign attributes ignored")
            << QByteArray("<Spieler Id=\"9\" Anwurf=\"1\" SpielArt=\"2\" groesse=\"5\"/>") << 9 << -1 << -1 << ""
            << "";
    }

    // Each row must leave exactly one player, under the row's id, and no message. Master is -1 in
    // every row because no row sets it.
    void fieldValues()
    {
        QFETCH(QByteArray, elements);
        QFETCH(int, id);
        QFETCH(int, groesse);
        QFETCH(int, typ);
        QFETCH(QString, name);
        QFETCH(QString, bemerkung);
        Messages shown;
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile("fields.xml", "<X>" + elements + "</X>"));
        QCOMPARE(shown.texts, QStringList());
        const Reader::Records &players = reader.records(Reader::eSpieler);
        QCOMPARE(players.keys(), QList<int>{id});
        const BX_DB_XMLStreamReader_Element *record = players.value(id);
        QCOMPARE(record->Id, id);
        QCOMPARE(record->Groesse, groesse);
        QCOMPARE(record->Typ, typ);
        QCOMPARE(record->Name, name);
        QCOMPARE(record->Bemerkung, bemerkung);
        QCOMPARE(record->Master, -1);
    }

    // A game's Master is read. Anwurf and SpielArt do not feed Typ, which stays -1 as if absent.
    void aGameKeepsMasterButNotItsThrowOff()
    {
        Reader reader(nullptr);
        reader.readXMLFile(
            BX_Test::writeTempFile("game.xml", "<X><Spiel Id=\"6\" Anwurf=\"1\" SpielArt=\"2\" Master=\"4\"/></X>"));
        QCOMPARE(reader.records(Reader::eSpiel).value(6)->Master, 4);
        QCOMPARE(reader.records(Reader::eSpiel).value(6)->Typ, -1);
    }

    // The parser's own work grows with the square of the attributes of a
    // start tag and of the declarations of a document type: 40,000 of them
    // held it for 17 s, a few megabytes would for hours. Such markup is
    // refused before the parser sees it; comments, CDATA and instructions
    // with quotes and '=' in them are no such markup.
    void hostileMarkupIsRefused_data()
    {
        // message is the one expected box text, or empty if none. name is compared only in rows
        // that keep league 1.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name"); // of league 1
        // Builds n attributes with distinct names a0, a1 and so on, so none is rejected as a
        // duplicate; attributes(63) plus Id makes 64.
        const auto attributes = [](int n) {
            QByteArray text;
            for (int i = 0; i < n; ++i)
                text += " a" + QByteArray::number(i) + "=\"\"";
            return text;
        };
        // The test fills %1 with the file's path. The "2:" in front is the kind number that
        // Messages adds.
        const QString refused = QStringLiteral("2:<p>Die Datei %1 hat einen unzulässigen Aufbau "
                                               "(Dokumenttyp-Deklaration oder zu viele Attribute in einem Element).</p>");
        // The refusal comes before any record is read, so even Liga 1, ahead of the large tag, is
        // not kept.
        QTest::newRow("a start tag with 40,000 attributes")
            << QByteArray("<X><Liga Id=\"1\"/><Liga Id=\"2\"" + attributes(40000) + "/></X>") << "" << refused << "";
        // An ATTLIST holding 20,000 attribute declarations, inside the document type.
        QByteArray attributeList = "<!DOCTYPE X [<!ATTLIST Liga";
        for (int i = 0; i < 20000; ++i)
            attributeList += " a" + QByteArray::number(i) + " CDATA \"\"";
        attributeList += ">]><X><Liga Id=\"1\"/></X>";
        QTest::newRow("a document type of 20,000 declarations") << attributeList << "" << refused << "";
        // Any document type declaration is refused, here one whose entity points at a file
        // outside, so that file's content never reaches a Name.
        QTest::newRow("an entity from another file")
            << QByteArray("<!DOCTYPE X [<!ENTITY e SYSTEM \"/etc/passwd\">]><X><Liga Id=\"1\" Name=\"&e;\"/></X>")
            << "" << refused << "";
        // 64 attributes plus Id make 65, one over the bound. The apostrophe in the comment must
        // not be taken as the start of a quoted value that would hide the attributes from the
        // count.
        QTest::newRow("a quote in a comment hides no attribute")
            << QByteArray("<X><!-- it's --><Liga Id=\"1\"" + attributes(64) + "/></X>") << ""
            << refused << "";
        // 63 attributes plus Id make 64, the most that is read.
        QTest::newRow("64 attributes are read")
            << QByteArray("<X><Liga Id=\"1\"" + attributes(63) + "/></X>") << "Liga:1" << "" << "";
        // Quotes, '=' and '>' inside a comment, a processing instruction, CDATA or an attribute
        // value are not markup. The Liga inside CDATA is text and not kept, single-quoted values
        // are read, and the name keeps its '>'.
        QTest::newRow("comment, CDATA and instructions with quotes and '='")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a \"=\" b' --><X><?pi x='1\"?>"
                          "<![CDATA[ <Liga Id=\"9\"/> ' ]]><Liga Id=\"1\" Name=\"a>b\" Bemerkung='x\"=y'/></X>")
            << "Liga:1" << "" << "a>b";
        // The name's one byte is read by the declared encoding, not as UTF-8, and compared with
        // the same letter written in UTF-8.
        QTest::newRow("a declared encoding counts")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><X><Liga Id=\"1\" Name=\"\xe4\"/></X>")
            << "Liga:1" << "" << QString::fromUtf8("\xc3\xa4");
    }

    void hostileMarkupIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, records);
        QFETCH(QString, message);
        QFETCH(QString, name);
        // The path is kept because the expected message names it.
        const QString path = BX_Test::writeTempFile("hostile.xml", content);
        Messages shown;
        Reader reader(nullptr);
        reader.readXMLFile(path);
        QCOMPARE(kept(reader), records);
        QCOMPARE(shown.texts, message.isEmpty() ? QStringList() : QStringList{message.arg(path)});
        // name is checked only when a league was kept, since value(1) would otherwise be null.
        if (!records.isEmpty())
            QCOMPARE(reader.records(Reader::eLiga).value(1)->Name, name);
    }

    // A file larger than the pieces it is handed over in: elements and
    // two-byte letters cut at a piece's edge are read whole.
    void aFileOfManyPiecesIsReadWhole()
    {
        // Every name holds two-byte UTF-8 letters and every note an entity and an '=', so piece
        // edges fall inside letters and elements.
        QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X>";
        for (int id = 1; id <= 40000; ++id)
            content += "<Spieler Id=\"" + QByteArray::number(id) + "\" Name=\"\xc3\x84rp\xc3\xa1" "d " + QByteArray::number(id)
                       + "\" Bemerkung=\"a=b &amp; c\"/>\n";
        content += "</X>\n";
        // Over 2 MiB (2,097,152 bytes), so the file cannot arrive as a single piece.
        QVERIFY(content.size() > 2 * (1 << 20));
        Messages shown;
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile("large.xml", content));
        QCOMPARE(shown.texts, QStringList());
        const Reader::Records &players = reader.records(Reader::eSpieler);
        QCOMPARE(players.size(), 40000);
        // The first, a middle and the last record are each checked whole.
        for (int id : {1, 12345, 40000}) {
            QCOMPARE(players.value(id)->Name, QString::fromUtf8("\xc3\x84rp\xc3\xa1" "d ") + QString::number(id));
            QCOMPARE(players.value(id)->Bemerkung, QStringLiteral("a=b & c"));
        }
    }

    void aTruncatedFileSaysWhereItStopped()
    {
        Messages shown;
        Reader reader(nullptr);
        const QString path =
            BX_Test::writeTempFile("cut.xml", "<X>\n<Liga Id=\"1\" Name=\"a\"/>\n<Liga Id=\"2\"/>\n<Saison Id=\"3\" Na");
        reader.readXMLFile(path);
        // Saison 3 is not kept: its Id was complete, but its tag never closed.
        QCOMPARE(kept(reader), QString("Liga:1 Liga:2"));
        QCOMPARE(shown.texts.size(), 1);
        QVERIFY2(shown.texts.first().startsWith("2:<p>Die Datei " + path + " ist ab Zeile 4, Spalte "),
                 qPrintable(shown.texts.first()));
        QVERIFY2(shown.texts.first().contains(" nicht lesbar: "), qPrintable(shown.texts.first()));
    }

    // Each row sets the reader's three bounds along with the expected kept string and message; the
    // file is the same in every row.
    void boundsAgainstHostileFiles_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("maxDepth");
        QTest::addColumn<int>("maxRecords");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("message");

        // The file is longer than 40 bytes, so it is refused and nothing is kept.
        QTest::newRow("too large") << qint64(40) << 32 << 100 << ""
                                   << "<p>Die Datei %1 ist zu groß für einen Import.</p>";
        // With X at depth 1, the leagues and Y sit at 2 and the Saison at 3, one over the bound.
        // The leagues read before it stay.
        QTest::newRow("too deep") << qint64(1000) << 2 << 100 << "Liga:1 Liga:2"
                                  << "<p>Die Datei %1 ist zu tief verschachtelt.</p>";
        // The Saison would be the third record, so reading stops there and the two before it stay.
        QTest::newRow("too many records") << qint64(1000) << 32 << 2 << "Liga:1 Liga:2"
                                          << "<p>Die Datei %1 enthält zu viele Einträge.</p>";
        // the doubled league counts against the bound and is left out
        QTest::newRow("within every bound") << qint64(1000) << 3 << 4 << "Liga:1 Saison:3" << "";
    }

    // The file holds four records: Liga 1, Liga 2, Saison 3 and Liga 2 again. With bounds 3 and 4
    // all of them are read, and the doubled league drops both of its records.
    void boundsAgainstHostileFiles()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(int, maxDepth);
        QFETCH(int, maxRecords);
        QFETCH(QString, records);
        QFETCH(QString, message);
        const QString path = BX_Test::writeTempFile(
            "bounds.xml", "<X><Liga Id=\"1\"/><Liga Id=\"2\"/><Y><Saison Id=\"3\"/></Y><Liga Id=\"2\"/></X>");
        Messages shown;
        Reader reader(nullptr);
        // The bounds must be set before readXMLFile for that read to use them.
        reader.setLimits(maxBytes, maxDepth, maxRecords);
        reader.readXMLFile(path);
        QCOMPARE(kept(reader), records);
        QCOMPARE(shown.texts, message.isEmpty() ? QStringList() : QStringList{"2:" + message.arg(path)});
    }

    // The path contains markup, so the rich-text message must show it escaped. A file that cannot
    // be opened gives no pages.
    void aMissingFileIsTold()
    {
        Messages shown;
        Reader reader(nullptr);
        reader.readXMLFile("nowhere/<b>x</b>.xml");
        QCOMPARE(shown.texts,
                 QStringList{"2:<p>Die Datei nowhere/&lt;b&gt;x&lt;/b&gt;.xml konnte nicht geöffnet werden.</p>"});
        QCOMPARE(reader.nPages(), 0);
    }

    // Three records of three kinds, in the file order Lesezeichen, Team, Verein. The pages still
    // come in the order Verein, Team, Lesezeichen.
    void pagesWithTheirNeighbours()
    {
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile(
            "pages.xml", "<X><Lesezeichen Id=\"4\"/><Team Id=\"2\" Verein=\"1\"/><Verein Id=\"1\"/></X>"));
        QCOMPARE(reader.nPages(), 3);
        QString table, title, previous, next;
        // pageData fills the page's table and title, the titles of its neighbours and five maps;
        // m1 receives the page's own records.
        Reader::Records m1, m2, m3, m4, m5;
        reader.pageData(1, table, title, previous, next, m1, m2, m3, m4, m5);
        QCOMPARE((QStringList{table, title, previous, next}), (QStringList{"team", "Teams", "Vereine", "Lesezeichen"}));
        QCOMPARE(m1.keys(), QList<int>{2});
        // m2 holds club 1 because the team names Verein="1".
        QCOMPARE(m2.keys(), QList<int>{1});
        QVERIFY(m3.isEmpty() && m4.isEmpty() && m5.isEmpty());

        Reader::Records n1, n2, n3, n4, n5;
        reader.pageData(0, table, title, previous, next, n1, n2, n3, n4, n5);
        // The first page has no previous title.
        QCOMPARE((QStringList{table, title, previous, next}), (QStringList{"verein", "Vereine", "", "Teams"}));
        QCOMPARE(n1.keys(), QList<int>{1});

        Reader::Records o1, o2, o3, o4, o5;
        // Index 3 is one past the last page, so every string and map comes back empty.
        reader.pageData(3, table, title, previous, next, o1, o2, o3, o4, o5);
        QCOMPARE((QStringList{table, title, previous, next}), (QStringList{"", "", "Lesezeichen", ""}));
        QVERIFY(o1.isEmpty());
    }
};

BX_TEST_CLASS(TestExchangeReader)
#include "tst_reader.moc"
