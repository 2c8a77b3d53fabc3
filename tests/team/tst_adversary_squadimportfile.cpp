// Hostile squad files imported into the men's team of the real main window
// and saved: what the import dialog and the box after it say, and what the
// file holds afterwards; a name cut to its column's length counted in
// characters; and the file refusing the import's rows as the coach saves.
#include "BX_TestRegistry.h"
#include "BX_TestSquadImportNotes.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_Dialog_ImportPlayers.h"
#include "BX_Util_String.h"
#include "BX_Util_Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

using BX_TestTeam::TeamView;

class TstAdversarySquadImportFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // A name is cut to as many characters as its column declares, counted
    // as the database counts them: an emoji is one character (two QChars),
    // and a cut never splits one.
    void nameLengthCountsCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taken");
        const QString ae = QStringLiteral("\u00e4");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("50 umlauts") << ae.repeated(50) << ae.repeated(50);
        QTest::newRow("51 umlauts") << ae.repeated(51) << ae.repeated(50);
        QTest::newRow("30 emoji") << emoji.repeated(30) << emoji.repeated(30);
        QTest::newRow("50 emoji") << emoji.repeated(50) << emoji.repeated(50);
        QTest::newRow("51 emoji") << emoji.repeated(51) << emoji.repeated(50);
        QTest::newRow("an emoji as the 50th character")
            << QString(49, QLatin1Char('x')) + emoji + QStringLiteral("yy") << QString(49, QLatin1Char('x')) + emoji;
        QTest::newRow("an emoji as the 51st character")
            << QString(50, QLatin1Char('x')) + emoji << QString(50, QLatin1Char('x'));
    }
    void nameLengthCountsCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, taken);
        const auto reading = BX_UI_Dialog_ImportPlayers::readLines(
            {QStringLiteral("Name,Nummer"), name + QStringLiteral(",7")}, true, 1, 2, QStringLiteral(","), true);
        QCOMPARE(reading.players.size(), 1);
        QCOMPARE(reading.players.first().first, taken);
        QCOMPARE(reading.players.first().second, 7);
        // cut exactly when the name has more characters than the column
        const bool cut = name.toUcs4().size() > BX_Util_String::playerNameLength();
        QCOMPARE(reading.remarks.size(), cut ? 1 : 0);
        if (cut)
            QCOMPARE(reading.remarks.first().reason, BX_UI_Dialog_ImportPlayers::eRemarkNameShortened);
    }

    // Damaged and hostile files: the count the dialog shows, the box after
    // the import, and the rows the file holds for them after saving
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lines");        // "taken von lines"
        QTest::addColumn<QStringList>("remarks");  // the box's lines after its count, as it shows them
        QTest::addColumn<QStringList>("stored");   // "name|number" of the rows added to the squad

        QTest::newRow("empty file") << QByteArray() << QStringLiteral("0 von 0") << QStringList() << QStringList();
        QTest::newRow("only a header with BOM and CRLF")
            << QByteArray("\xEF\xBB\xBFName,Nummer\r\n") << QStringLiteral("0 von 0") << QStringList() << QStringList();
        QTest::newRow("lone CR line ends") << QByteArray("Name,Nummer\rAnna Alt,7\rBea Berg,8\r")
                                           << QStringLiteral("2 von 2") << QStringList()
                                           << QStringList{"Anna Alt|7", "Bea Berg|8"};
        QTest::newRow("numbers 07, -1, 99, 100, ' 5 ', +5")
            << QByteArray("Name,Nummer\nA Eins,07\nA Zwei,-1\nA Drei,99\nA Vier,100\nA Fuenf, 5 \nA Sechs,+5\n")
            << QStringLiteral("6 von 6")
            << QStringList{QStringLiteral("Zeile 3 wurde ohne Nummer \u00fcbernommen: \u201e-1\u201c ist keine Trikotnummer "
                                          "von 0 bis 99."),
                           QStringLiteral("Zeile 5 wurde ohne Nummer \u00fcbernommen: \u201e100\u201c ist keine "
                                          "Trikotnummer von 0 bis 99.")}
            << QStringList{"A Eins|7", "A Zwei|0", "A Drei|99", "A Vier|0", "A Fuenf|5", "A Sechs|5"};
        QTest::newRow("quotes inside and at a line end")
            << QByteArray("Name,Nummer\nAn\"na Alt,7\n\"Bea \"\"\",8\n\"Carla\" Cord,9\n") << QStringLiteral("3 von 3")
            << QStringList() << QStringList{"An\"na Alt|7", "Bea \"|8", "Carla Cord|9"};
        QTest::newRow("markup in cells") << QByteArray("Name,Nummer\n<b>Fett</b> &amp;,7\n<img src=x>,abc<b>\n")
                                         << QStringLiteral("2 von 2")
                                         << QStringList{QStringLiteral("Zeile 3 wurde ohne Nummer \u00fcbernommen: "
                                                                       "\u201eabc&lt;b&gt;\u201c ist keine Trikotnummer "
                                                                       "von 0 bis 99.")}
                                         << QStringList{"<b>Fett</b> &amp;|7", "<img src=x>|0"};
        QTest::newRow("a line of a million characters")
            << QByteArray("Name,Nummer\n" + QByteArray(1000000, 'x') + ",5\nBea Berg,8\n") << QStringLiteral("2 von 2")
            << QStringList{QStringLiteral("Zeile 2 wurde mit gek\u00fcrztem Namen \u00fcbernommen: Ein Name hat "
                                          "h\u00f6chstens 50 Zeichen.")}
            << QStringList{QString(50, QLatin1Char('x')) + QStringLiteral("|5"), "Bea Berg|8"};
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lines);
        QFETCH(QStringList, remarks);
        QFETCH(QStringList, stored);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString squadSql = QStringLiteral("SELECT s.name, ts.nummer FROM team_spieler ts JOIN spieler s "
                                                "ON s.id = ts.spieler WHERE ts.team = %1")
                                     .arg(t.journey.fixture().teamHerren);
        const QStringList squadBefore = t.file(squadSql);
        const QSet<QString> before(squadBefore.begin(), squadBefore.end());
        const QString path = BX_Test::writeTempFile(QStringLiteral("kader.csv"), bytes);
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        QString said;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("labelNotes"));
            said = label && !label->isHidden() ? label->text() : QStringLiteral("(no notes shown)");
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
            return dialog->result();
        });
        const int boxesBefore = t.journey.boxes().size();
        QTest::mouseClick(t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")), Qt::LeftButton);
        QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), BX_TestSquadImport::takenNote(lines));
        QCOMPARE(t.journey.boxes().size(), boxesBefore + 1);
        const QStringList box = QStringList{BX_TestSquadImport::addedNote(lines)}
                                + remarks;
        QCOMPARE(t.journey.boxes().constLast().text, box.join(QStringLiteral("<br>")));
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        if (!stored.isEmpty()) {
            QVERIFY(accept && accept->isEnabled());
            QTest::mouseClick(accept, Qt::LeftButton);
            QVERIFY(!t.body->isDirty());
        }
        QStringList added;
        for (const QString &row : t.file(squadSql))
            if (!before.contains(row))
                added << row;
        added.sort();
        stored.sort();
        QCOMPARE(added, stored);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    // A line whose player is already in the squad, or who stands twice in
    // the file (also once a long name is cut to another line's), joins no
    // one: the dialog and the box count the same, and the box names each
    // such line with its number and why.
    void aLineThatJoinsNoOneIsNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lines");       // "taken von lines" the dialog says
        QTest::addColumn<QString>("joined");      // "joined von lines" the box says
        QTest::addColumn<QStringList>("remarks"); // the box's lines after its count
        QTest::addColumn<QStringList>("stored");  // "name|number" of the rows added to the squad
        const QByteArray cut(50, 'y');
        QTest::newRow("twice in the file") << QByteArray("Name,Nummer\nAnna Alt,7\nAnna Alt,8\n")
                                           << QStringLiteral("1 von 2") << QStringLiteral("1 von 2")
                                           << QStringList{QStringLiteral("Zeile 3: \u201eAnna Alt\u201c steht schon in Zeile 2.")}
                                           << QStringList{"Anna Alt|7"};
        QTest::newRow("twice in another case") << QByteArray("Name,Nummer\nAnna Alt,7\nbea berg,9\nANNA ALT,8\n")
                                               << QStringLiteral("2 von 3") << QStringLiteral("2 von 3")
                                               << QStringList{QStringLiteral("Zeile 4: \u201eANNA ALT\u201c steht schon in Zeile 2.")}
                                               << QStringList{"Anna Alt|7", "bea berg|9"};
        QTest::newRow("already in the squad")
            << QByteArray("Name,Nummer\nJonas Becker,40\nAnna Alt,7\n") << QStringLiteral("1 von 2")
            << QStringLiteral("1 von 2")
            << QStringList{QStringLiteral("Zeile 2: \u201eJonas Becker\u201c ist bereits im Kader.")} << QStringList{"Anna Alt|7"};
        QTest::newRow("the same once cut")
            << QByteArray("Name,Nummer\n" + cut + "a,5\n" + cut + "b,6\n") << QStringLiteral("1 von 2")
            << QStringLiteral("1 von 2")
            << QStringList{QStringLiteral("Zeile 2 wurde mit gek\u00fcrztem Namen \u00fcbernommen: Ein Name hat "
                                          "h\u00f6chstens 50 Zeichen."),
                           QStringLiteral("Zeile 3: \u201e") + QString(19, QLatin1Char('y')) + QChar(0x2026)
                               + QStringLiteral("\u201c steht schon in Zeile 2.")}
            << QStringList{QString::fromLatin1(cut) + QStringLiteral("|5")};
        // the name is the squad player's in another word order: only the
        // lookup, asking the coach, finds him in the squad, so the dialog
        // still counts the line and the box tells why it joined no one
        QTest::newRow("already in the squad as the lookup finds him")
            << QByteArray("Name,Nummer\nBecker Jonas,40\n") << QStringLiteral("1 von 1") << QStringLiteral("0 von 1")
            << QStringList{QStringLiteral("Zeile 2: \u201eBecker Jonas\u201c ist bereits im Kader.")} << QStringList();
        // a line left out is never also said to be taken without its number
        // or with its name cut, whether the reading or the lookup finds the
        // player in the squad
        QTest::newRow("already in the squad, no shirt number")
            << QByteArray("Name,Nummer\nAnna Alt,7\nJonas Becker,100\n") << QStringLiteral("1 von 2")
            << QStringLiteral("1 von 2")
            << QStringList{QStringLiteral("Zeile 3: \u201eJonas Becker\u201c ist bereits im Kader.")} << QStringList{"Anna Alt|7"};
        QTest::newRow("already in the squad as the lookup finds him, no shirt number")
            << QByteArray("Name,Nummer\nBecker Jonas,abc\nAnna Alt,7\n") << QStringLiteral("2 von 2")
            << QStringLiteral("1 von 2")
            << QStringList{QStringLiteral("Zeile 2: \u201eBecker Jonas\u201c ist bereits im Kader.")} << QStringList{"Anna Alt|7"};
    }
    void aLineThatJoinsNoOneIsNamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lines);
        QFETCH(QString, joined);
        QFETCH(QStringList, remarks);
        QFETCH(QStringList, stored);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString squadSql = QStringLiteral("SELECT s.name, ts.nummer FROM team_spieler ts JOIN spieler s "
                                                "ON s.id = ts.spieler WHERE ts.team = %1")
                                     .arg(t.journey.fixture().teamHerren);
        const QStringList squadBefore = t.file(squadSql);
        const QSet<QString> before(squadBefore.begin(), squadBefore.end());
        const QString path = BX_Test::writeTempFile(QStringLiteral("kader.csv"), bytes);
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        QString said;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("labelNotes"));
            said = label && !label->isHidden() ? label->text() : QStringLiteral("(no notes shown)");
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
            return dialog->result();
        });
        if (bytes.contains("Becker Jonas")) // asked about as a similar name: the coach takes Jonas Becker
            t.journey.answerNext({QStringLiteral("Existierenden Spieler verwenden")});
        const int boxesBefore = t.journey.boxes().size();
        QTest::mouseClick(t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")), Qt::LeftButton);
        QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), BX_TestSquadImport::takenNote(lines));
        QVERIFY(t.journey.boxes().size() >= boxesBefore + 1);
        const QStringList box
            = QStringList{BX_TestSquadImport::addedNote(joined)} + remarks;
        QCOMPARE(t.journey.boxes().constLast().text, box.join(QStringLiteral("<br>")));
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        if (!stored.isEmpty()) {
            QVERIFY(accept && accept->isEnabled());
            QTest::mouseClick(accept, Qt::LeftButton);
            QVERIFY(!t.body->isDirty());
        }
        QStringList added;
        for (const QString &row : t.file(squadSql))
            if (!before.contains(row))
                added << row;
        added.sort();
        stored.sort();
        QCOMPARE(added, stored);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    // The file refuses the second of three new players as the coach saves
    // the imported squad: nothing of the import is stored, he is told once,
    // the imported rows stay for a retry, and the retry stores all three.
    void importRefusedMidwayWritesNothing()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const int team = t.journey.fixture().teamHerren;
        const QString squadCount = QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(team);
        const QStringList squadBefore = t.file(squadCount);
        const QStringList peopleBefore = t.file(QStringLiteral("SELECT COUNT(*) FROM spieler"));
        const QString path = BX_Test::writeTempFile(
            QStringLiteral("kader.csv"), "Name,Nummer\nAnna Import,7\nBea Import,8\nCarla Import,9\n");
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
            return dialog->result();
        });
        QTest::mouseClick(t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")), Qt::LeftButton);
        QVERIFY(t.body->isDirty());
        QSqlQuery trigger(t.db()->getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON spieler WHEN NEW.name = "
                                            "'Bea Import' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        const int boxesBefore = t.journey.boxes().size();
        t.journey.answerNext({QStringLiteral("Ok")});
        QVERIFY(!t.body->accept());
        QCOMPARE(t.journey.boxes().size(), boxesBefore + 1);
        QCOMPARE(t.file(squadCount), squadBefore);
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")), peopleBefore);
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name LIKE '% Import'")),
                 QStringList{QStringLiteral("0")});
        QVERIFY(t.body->isDirty());
        for (const char *name : {"Anna Import", "Bea Import", "Carla Import"})
            QVERIFY2(t.shownNames().contains(QLatin1String(name)), name);

        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(t.body->accept());
        QCOMPARE(t.file(QStringLiteral("SELECT s.name, ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = "
                                       "ts.spieler WHERE ts.team = %1 AND s.name LIKE '% Import' ORDER BY s.name")
                            .arg(team)),
                 (QStringList{QStringLiteral("Anna Import|7"), QStringLiteral("Bea Import|8"),
                              QStringLiteral("Carla Import|9")}));
        QVERIFY(!t.body->isDirty());
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstAdversarySquadImportFile)
#include "tst_adversary_squadimportfile.moc"
