// The exchange file writer: each element kind with its attributes, children
// and collected references, the closure of a choice, and failures.
#include "BX_DB_XMLStreamWriter.h"
#include "BX_TestExchangeFixture.h"
#include "BX_TestRegistry.h"

#include <QBuffer>
#include <QProcess>
#include <QtTest/QtTest>

namespace {

// Returns the ids ascending and joined by commas, so {3, 1} gives "1,3" and the result does not
// depend on QSet's unspecified order. An empty set gives an empty string.
QString sortedText(const QSet<int> &ids)
{
    QList<int> list = ids.values();
    std::sort(list.begin(), list.end());
    QStringList texts;
    for (int id : list)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

// A device that takes a few bytes and then refuses, as a full disk does.
class FullDevice : public QIODevice
{
public:
    // The device opens itself write-only so a writer can use it at once; room is how many bytes it
    // still accepts.
    explicit FullDevice(qint64 room) : room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A write that does not fit fails whole with -1 and leaves room unchanged. With room 200, a
    // 150-byte write is taken, and a following 60-byte write then returns -1 because only 50 bytes
    // remain.
    qint64 writeData(const char *, qint64 len) override
    {
        if (len > room)
            return -1;
        room -= len;
        return len;
    }

private:
    qint64 room;
};

}

class TestExchangeWriter : public QObject
{
    Q_OBJECT

private slots:
    // Each test function starts without stored settings.
    void init() { BX_Test::clearSettings(); }

    // Each row gives the kind and id, the one element expected (indented four spaces per level),
    // and the collected references: each nonempty set's name followed by its sorted ids.
    void elementPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("references");

        // The ampersand in the URL must be escaped as &amp; inside the attribute.
        QTest::newRow("bookmark, ampersand escaped")
            << "Lesezeichen" << 1 << "<Lesezeichen Id=\"1\" Name=\"Verband\" Url=\"https://x.example/?a=1&amp;b=2\"/>"
            << "";
        // The snapshot part of the clip remark stays inside the one attribute with its angle
        // brackets escaped. Heim and Gast give teams 1 and 3. The first clip gives player 4 and
        // situation 2, and its ALH value 1 is followed to set play 2. The zeros of the second clip
        // add nothing.
        QTest::newRow("video with clips, snapshot remark whole")
            << "Video" << 1
            << "<Video Id=\"1\" Datum=\"01.06.2024\" Heim=\"1\" Gast=\"3\" Filename=\"/v/game.mp4\" "
               "Bemerkung=\"Finale\" Saison=\"2\">\n"
               "    <Clip Id=\"1\" Video=\"1\" Von=\"00:00:10\" Bis=\"00:00:20\" Spieler=\"4\" Situation=\"2\" "
               "ALH=\"1\" Bemerkung=\"gut&lt;&lt;||snapshot||&gt;&gt;0.5;3,0.1,0.2\"/>\n"
               "    <Clip Id=\"2\" Video=\"1\" Von=\"00:01:00\" Bis=\"00:01:05\" Spieler=\"0\" Situation=\"0\" "
               "ALH=\"0\" Bemerkung=\"\"/>\n"
               "</Video>"
            << "teams 1,3 players 4 alhs 2 situations 2 seasons 2";
        // With no clips the element closes itself. Heim and Gast are both 2, and a set holds team
        // 2 once.
        QTest::newRow("video without clips")
            << "Video" << 2
            << "<Video Id=\"2\" Datum=\"02.06.2024\" Heim=\"2\" Gast=\"2\" Filename=\"\" Bemerkung=\"\" Saison=\"1\"/>"
            << "teams 2 seasons 1";
        QTest::newRow("set play")
            << "ALH" << 1 << "<ALH Id=\"1\" Name=\"Kreuzen\" Situation=\"1\" Code=\"c1\"/>" << "situations 1";
        // The game row with Spieler 0 is written but adds no player, so the players are 1 and 3.
        QTest::newRow("game with its rows, player 0 not followed")
            << "Spiel" << 1
            << "<Spiel Id=\"1\" Datum=\"20.05.1995\" Heim=\"1\" Gast=\"2\" Uhrzeit=\"18:00\" Saison=\"1\" "
               "Anwurf=\"1\" SpielArt=\"2\">\n"
               "    <SpielSpieler Id=\"1\" Spiel=\"1\" Spieler=\"1\" Nummer=\"7\" Typ=\"1\" Code=\"T;A\"/>\n"
               "    <SpielSpieler Id=\"2\" Spiel=\"1\" Spieler=\"3\" Nummer=\"11\" Typ=\"1\" Code=\"\"/>\n"
               "    <SpielSpieler Id=\"3\" Spiel=\"1\" Spieler=\"0\" Nummer=\"0\" Typ=\"2\" Code=\"\"/>\n"
               "</Spiel>"
            << "teams 1,2 players 1,3 seasons 1";
        // Quotes in Ort become &quot;, and a NULL remark is written as an empty attribute rather
        // than left out.
        QTest::newRow("appointment, quotes and NULL remark")
            << "Termin" << 1
            << "<Termin Id=\"1\" Datum=\"03.04.2024\" Team=\"3\" Art=\"1\" Von=\"18:00\" Bis=\"19:30\" "
               "Ort=\"Halle &quot;A&quot;\" Bemerkung=\"\" Saison=\"2\">\n"
               "    <TerminSpieler Id=\"1\" Termin=\"1\" Spieler=\"2\" Status=\"1\" Bemerkung=\"ok\"/>\n"
               "</Termin>"
            << "teams 3 players 2 seasons 2";
        // TeamSpieler carries no Bemerkung attribute. Verein, Mannschaft, Liga and Saison fill
        // clubs, teamClasses, leagues and seasons, and the squad fills players.
        QTest::newRow("team with squad, squad remark left out")
            << "Team" << 1
            << "<Team Id=\"1\" Verein=\"1\" Mannschaft=\"1\" Liga=\"1\" Saison=\"1\">\n"
               "    <TeamSpieler Id=\"1\" Team=\"1\" Spieler=\"1\" Nummer=\"7\" Position=\"2\"/>\n"
               "</Team>"
            << "players 1 clubs 1 teamClasses 1 leagues 1 seasons 1";
        // Spieler and the plain kinds below take no sets, so their references text is empty.
        QTest::newRow("player, NULL remark empty, lt escaped")
            << "Spieler" << 1
            << "<Spieler Id=\"1\" Name=\"Anna &lt;A&gt;\" Groesse=\"170\" Gewicht=\"60\" Datum=\"01.02.2000\" "
               "Bemerkung=\"\"/>"
            << "";
        // A NULL size and a NULL date are written as empty attributes.
        QTest::newRow("player, NULL size empty")
            << "Spieler" << 2
            << "<Spieler Id=\"2\" Name=\"Bert &quot;B&quot;\" Groesse=\"\" Gewicht=\"80\" Datum=\"\" "
               "Bemerkung=\"Kapitaen\"/>"
            << "";
        QTest::newRow("club") << "Verein" << 2 << "<Verein Id=\"2\" Name=\"HSG Sued &amp; Co\"/>" << "";
        QTest::newRow("situation") << "Situation" << 2 << "<Situation Id=\"2\" Name=\"7m\"/>" << "";
        QTest::newRow("team class") << "Mannschaft" << 2 << "<Mannschaft Id=\"2\" Name=\"Damen\"/>" << "";
        QTest::newRow("league") << "Liga" << 1 << "<Liga Id=\"1\" Name=\"Oberliga\"/>" << "";
        QTest::newRow("season") << "Saison" << 2 << "<Saison Id=\"2\" Name=\"2024/25\"/>" << "";
        // An id with no row still succeeds but writes nothing, so ok is true and the text is
        // empty.
        QTest::newRow("missing row gives nothing") << "Team" << 99 << "" << "";
    }

    void elementPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, id);
        QFETCH(QString, xml);
        QFETCH(QString, references);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);

        QByteArray bytes;
        QXmlStreamWriter writer(&bytes);
        writer.setAutoFormatting(true);
        // Each write function gets only the sets its kind fills. The others stay empty and are
        // left out of the references text.
        QSet<int> teams, players, alhs, situations, seasons, clubs, teamClasses, leagues;
        using W = BX_DB_XMLStreamWriter;
        BX_DataBase *d = db.get();
        // ok starts false, so a kind that matches no branch fails the QVERIFY.
        bool ok = false;
        if (kind == "Lesezeichen")
            ok = W::writeLesezeichen(d, &writer, id);
        else if (kind == "Video")
            ok = W::writeVideo(d, &writer, id, &teams, &players, &alhs, &situations, &seasons);
        else if (kind == "ALH")
            ok = W::writeALH(d, &writer, id, &situations);
        else if (kind == "Spiel")
            ok = W::writeSpiel(d, &writer, id, &teams, &players, &seasons);
        else if (kind == "Termin")
            ok = W::writeTermin(d, &writer, id, &teams, &players, &seasons);
        else if (kind == "Team")
            ok = W::writeTeam(d, &writer, id, &players, &clubs, &teamClasses, &leagues, &seasons);
        else if (kind == "Spieler")
            ok = W::writeSpieler(d, &writer, id);
        else if (kind == "Verein")
            ok = W::writeVerein(d, &writer, id);
        else if (kind == "Situation")
            ok = W::writeSituation(d, &writer, id);
        else if (kind == "Mannschaft")
            ok = W::writeMannschaft(d, &writer, id);
        else if (kind == "Liga")
            ok = W::writeLiga(d, &writer, id);
        else if (kind == "Saison")
            ok = W::writeSaison(d, &writer, id);
        QVERIFY(ok);
        // trimmed so that whitespace the auto formatting puts around the single element does not
        // count.
        QCOMPARE(QString::fromUtf8(bytes).trimmed(), xml);

        QStringList refs;
        // This list, not the declaration above, fixes the order of the references text, with
        // seasons last, as in "teams 1,3 players 4 alhs 2 situations 2 seasons 2".
        const QList<QPair<QString, QSet<int> *>> sets{{"teams", &teams},       {"players", &players},
                                                      {"alhs", &alhs},         {"situations", &situations},
                                                      {"clubs", &clubs},       {"teamClasses", &teamClasses},
                                                      {"leagues", &leagues},   {"seasons", &seasons}};
        for (const auto &set : sets) {
            if (!set.second->isEmpty())
                refs << set.first + QLatin1Char(' ') + sortedText(*set.second);
        }
        QCOMPARE(refs.join(QLatin1Char(' ')), references);
    }

    // The expected text lists the twelve sections in document order, joined by " | ", each
    // followed by the Kind:Id of its elements.
    void closureOfChosenRows_data()
    {
        QTest::addColumn<QList<int>>("teams");
        QTest::addColumn<QList<int>>("games");
        QTest::addColumn<QList<int>>("alhs");
        QTest::addColumn<QList<int>>("bookmarks");
        QTest::addColumn<QString>("sections");

        // The game's teams are followed in turn. Players 1 and 3 come from the game rows and
        // player 2 through the teams, which also bring both clubs, both team classes, league 1 and
        // season 1.
        QTest::newRow("one game brings its teams, players, clubs and seasons")
            << QList<int>{} << QList<int>{1} << QList<int>{} << QList<int>{}
            << "WebBrowser | Player | Playbook | Spiele Spiel:1 | Termine | Teams Team:1 Team:2"
               " | Kader Spieler:1 Spieler:2 Spieler:3 | Situationen | Vereine Verein:1 Verein:2"
               " | Mannschaften Mannschaft:1 Mannschaft:2 | Ligen Liga:1 | Saisons Saison:1";
        // Team 1 is both checked and named by the game, yet it appears once. Team 3 adds league 2
        // and season 2.
        QTest::newRow("a checked team that the game also names is written once")
            << QList<int>{1, 3} << QList<int>{1} << QList<int>{} << QList<int>{}
            << "WebBrowser | Player | Playbook | Spiele Spiel:1 | Termine | Teams Team:1 Team:2 Team:3"
               " | Kader Spieler:1 Spieler:2 Spieler:3 | Situationen | Vereine Verein:1 Verein:2"
               " | Mannschaften Mannschaft:1 Mannschaft:2 | Ligen Liga:1 Liga:2 | Saisons Saison:1 Saison:2";
        // A set play adds only its situation: no team, player or season.
        QTest::newRow("a set play brings only its situation")
            << QList<int>{} << QList<int>{} << QList<int>{1} << QList<int>{}
            << "WebBrowser | Player | Playbook ALH:1 | Spiele | Termine | Teams | Kader"
               " | Situationen Situation:1 | Vereine | Mannschaften | Ligen | Saisons";
        // The bookmark is written, but no team follows from it, so every other section stays
        // empty.
        QTest::newRow("a bookmark does not bring its team")
            << QList<int>{} << QList<int>{} << QList<int>{} << QList<int>{1}
            << "WebBrowser Lesezeichen:1 | Player | Playbook | Spiele | Termine | Teams | Kader"
               " | Situationen | Vereine | Mannschaften | Ligen | Saisons";
    }

    // Turns the lists into the Selection's sets, writes the whole document, and compares its
    // sections with the expected text.
    void closureOfChosenRows()
    {
        QFETCH(QList<int>, teams);
        QFETCH(QList<int>, games);
        QFETCH(QList<int>, alhs);
        QFETCH(QList<int>, bookmarks);
        QFETCH(QString, sections);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        BX_DB_XMLStreamWriter::Selection chosen;
        chosen.teams = QSet<int>(teams.cbegin(), teams.cend());
        chosen.spiele = QSet<int>(games.cbegin(), games.cend());
        chosen.alhs = QSet<int>(alhs.cbegin(), alhs.cend());
        chosen.lesezeichen = QSet<int>(bookmarks.cbegin(), bookmarks.cend());
        const QByteArray xml = BX_TestExchange::document(*db, chosen);
        QVERIFY(!xml.isEmpty());
        QCOMPARE(BX_TestExchange::sectionIds(xml), sections);
    }

    // A reference beyond an int, as a damaged or foreign file may hold,
    // names no row: wrapped, 2^32 + 2 would bring club 2 into the file.
    void aReferenceBeyondIntBringsNoOtherRow()
    {
        // liga gets 2^32 + 1 for the same reason as verein. Neither section receives an element,
        // while team 3's squad, team class and season are still followed, so a bad reference drops
        // only itself.
        auto db = BX_TestExchange::openClub({"UPDATE team SET verein = 4294967298, liga = 4294967297 WHERE id = 3"});
        QVERIFY(db);
        BX_DB_XMLStreamWriter::Selection chosen;
        chosen.teams = {3};
        const QByteArray xml = BX_TestExchange::document(*db, chosen);
        QVERIFY(!xml.isEmpty());
        QCOMPARE(BX_TestExchange::sectionIds(xml),
                 QString("WebBrowser | Player | Playbook | Spiele | Termine | Teams Team:3 | Kader Spieler:1"
                         " | Situationen | Vereine | Mannschaften Mannschaft:1 | Ligen | Saisons Saison:2"));
    }

    // Besides the set play, team 1 brings league 1, season 1 and club 1, team 3 brings league 2,
    // player 1 comes through a squad, and player 4 comes from the clip.
    void videoBringsTheSetPlayOfItsClipsPlaybookEntry()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        BX_DB_XMLStreamWriter::Selection chosen;
        chosen.videos = {1};
        const QByteArray xml = BX_TestExchange::document(*db, chosen);
        QVERIFY(!xml.isEmpty());
        // playbook entry 1 names set play 2; set play 2 brings situation 2
        QCOMPARE(BX_TestExchange::sectionIds(xml),
                 QString("WebBrowser | Player Video:1 | Playbook ALH:2 | Spiele | Termine | Teams Team:1 Team:3"
                         " | Kader Spieler:1 Spieler:4 | Situationen Situation:2 | Vereine Verein:1"
                         " | Mannschaften Mannschaft:1 | Ligen Liga:1 Liga:2 | Saisons Saison:1 Saison:2"));
    }

    // All twelve sections are written in a fixed order even when empty, as self-closing elements
    // inside the root after the UTF-8 declaration, and the text ends with a newline.
    void documentFrame()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        BX_DB_XMLStreamWriter::Selection chosen;
        chosen.alhs = {2};
        const QByteArray xml = BX_TestExchange::document(*db, chosen);
        QVERIFY(!xml.isEmpty());
        QCOMPARE(QString::fromUtf8(xml),
                 QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<BrontexDatenbank>\n"
                         "    <WebBrowser/>\n    <Player/>\n"
                         "    <Playbook>\n        <ALH Id=\"2\" Name=\"Sperre\" Situation=\"2\" Code=\"c2\"/>\n"
                         "    </Playbook>\n"
                         "    <Spiele/>\n    <Termine/>\n    <Teams/>\n    <Kader/>\n"
                         "    <Situationen>\n        <Situation Id=\"2\" Name=\"7m\"/>\n    </Situationen>\n"
                         "    <Vereine/>\n    <Mannschaften/>\n    <Ligen/>\n    <Saisons/>\n"
                         "</BrontexDatenbank>\n"));
    }

    // Each row gives one statement run before writing, and the room of the device. 1 << 20 is
    // 1,048,576 bytes, so those rows can fail only through the statement. 200 bytes is less than
    // the document of video 1 needs.
    void failedStatementOrWriteIsReported_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<qint64>("room");
        QTest::newRow("child statement fails") << "DROP TABLE clip" << qint64(1 << 20);
        QTest::newRow("row statement fails") << "DROP TABLE spieler" << qint64(1 << 20);
        // An empty statement means nothing is run, so only the device can fail.
        QTest::newRow("device full") << "" << qint64(200);
        // XML 1.0 cannot hold a control character such as a vertical tab
        // pasted into a remark: the writer would drop it, so a file that does
        // not say what the database holds is no success
        QTest::newRow("a control character in a player's remark")
            << "UPDATE spieler SET bemerkung = 'a' || char(11) || 'b'" << qint64(1 << 20);
    }

    // Video 1's closure reaches the clip and spieler tables, and writeDocument must return false
    // whether a statement, the device or the data fails.
    void failedStatementOrWriteIsReported()
    {
        QFETCH(QString, drop);
        QFETCH(qint64, room);
        // An empty drop becomes an empty list, not one empty statement.
        auto db = BX_TestExchange::openClub(drop.isEmpty() ? QStringList() : QStringList{drop});
        QVERIFY(db);
        BX_DB_XMLStreamWriter::Selection chosen;
        chosen.videos = {1};
        FullDevice device(room);
        QVERIFY(!BX_DB_XMLStreamWriter::writeDocument(db.get(), &device, chosen));
    }

    // Writes every row and has Python's ElementTree parse the file in a child process. It prints
    // the root and section tags, the element counts two and three levels down, and three attribute
    // values read back unescaped.
    void writtenFileParsesWithPythonsXmlReader()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        const QByteArray xml = BX_TestExchange::document(*db, BX_TestExchange::everything());
        QVERIFY(!xml.isEmpty());
        const QString path = BX_Test::writeTempFile("all.xml", xml);

        QProcess python;
        // The file path is passed as sys.argv[1]. ElementTree returns attributes unescaped, so
        // "Anna &lt;A&gt;" prints as Anna <A>.
        python.start("python3", {"-c",
                                 "import sys, xml.etree.ElementTree as E\n"
                                 "r = E.parse(sys.argv[1]).getroot()\n"
                                 "print(r.tag, [s.tag for s in r])\n"
                                 "print(len(r.findall('./*/*')), len(r.findall('./*/*/*')))\n"
                                 "print(r.find('Kader/Spieler[@Id=\"1\"]').get('Name'))\n"
                                 "print(r.find('Player/Video/Clip[@Id=\"1\"]').get('Bemerkung'))\n"
                                 "print(r.find('WebBrowser/Lesezeichen[@Id=\"1\"]').get('Url'))\n",
                                 path});
        QVERIFY(python.waitForFinished(30000));
        // The test fails unless python3 finishes within 30000 ms and exits with 0. The 26 and 9
        // below are the sums of the counts in the comment.
        QCOMPARE(python.exitCode(), 0);
        // 2 bookmarks, 2 videos, 2 set plays, 1 game, 2 appointments, 3 teams,
        // 4 players, 2 situations, 2 clubs, 2 team classes, 2 leagues, 2 seasons;
        // children: 2 clips, 3 game rows, 1 attendance, 3 squad rows
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()),
                 QString("BrontexDatenbank ['WebBrowser', 'Player', 'Playbook', 'Spiele', 'Termine', 'Teams', "
                         "'Kader', 'Situationen', 'Vereine', 'Mannschaften', 'Ligen', 'Saisons']\n"
                         "26 9\n"
                         "Anna <A>\n"
                         "gut<<||snapshot||>>0.5;3,0.1,0.2\n"
                         "https://x.example/?a=1&b=2\n"));
    }
};

// The moc include below compiles moc's output for the Q_OBJECT class declared in this file.
BX_TEST_CLASS(TestExchangeWriter)
#include "tst_writer.moc"
