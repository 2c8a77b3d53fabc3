// A coach imports a squad file of about a thousand players into the men's
// team of the real main window and saves, or rejects. The squad table shows
// every imported player before the save; the save stores exactly the
// imported players with their numbers (a person per new name, the club's
// own person for a name it already has), and a name already in the squad or
// repeated in the file is no second entry. A reject leaves the file and the
// table as they were. A name in another word order asks the coach, once,
// whether the person with that name is meant.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_Util_Dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

QString generated(int i)
{
    return QStringLiteral("Vorname%1 Nachname%1").arg(i);
}

int numberOf(int i)
{
    return i % 99 + 1;
}

QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

}

class TstJourneySquadImportLarge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void largeSquadFile_data()
    {
        QTest::addColumn<int>("players");     // generated lines "VornameN NachnameN,number"
        QTest::addColumn<QString>("extras");  // which extra lines the file holds
        QTest::addColumn<QString>("answer");  // the answer to a question about a similar name
        QTest::addColumn<bool>("save");       // saved, or rejected
        QTest::addColumn<int>("newPeople");   // persons added to the file
        QTest::addColumn<int>("questions");   // similar-name questions asked

        QTest::newRow("1000 new players, saved") << 1000 << QString() << QString() << true << 1000 << 0;
        QTest::newRow("1000 new players, rejected") << 1000 << QString() << QString() << false << 0 << 0;
        // a squad player's name, a club person's name, a name twice (once in
        // other letter case): the squad player and the repeat are no new
        // entry, the club person joins the squad
        QTest::newRow("repeats and known names") << 998 << QStringLiteral("known") << QString() << true << 998 << 0;
        // "Nachname7 Vorname7" after "Vorname7 Nachname7": the coach is asked
        QTest::newRow("word order, the existing person taken")
            << 999 << QStringLiteral("swapped") << QStringLiteral("Existierenden Spieler verwenden") << true << 999
            << 1;
        QTest::newRow("word order, a new person made")
            << 999 << QStringLiteral("swapped") << QStringLiteral("Neuen Spieler erstellen") << true << 1000 << 1;
        QTest::newRow("word order, cancelled") << 999 << QStringLiteral("swapped") << QStringLiteral("Abbrechen")
                                               << true << 999 << 1;
    }
    void largeSquadFile()
    {
        QFETCH(int, players);
        QFETCH(QString, extras);
        QFETCH(QString, answer);
        QFETCH(bool, save);
        QFETCH(int, newPeople);
        QFETCH(int, questions);

        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const int team = t.journey.fixture().teamHerren;
        const QString squadSql = QStringLiteral("SELECT s.name, ts.nummer FROM team_spieler ts JOIN spieler s "
                                                "ON s.id = ts.spieler WHERE ts.team = %1")
                                     .arg(team);
        const QStringList squadBefore = t.file(squadSql);
        const QStringList shownBefore = t.shownNames();
        const int peopleBefore = t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")).value(0).toInt();
        const QString squadPlayer = t.squadPlayer(0);
        const QString clubPerson
            = t.file(QStringLiteral("SELECT name FROM spieler WHERE id NOT IN (SELECT spieler FROM team_spieler "
                                    "WHERE team = %1) ORDER BY id LIMIT 1")
                         .arg(team))
                  .value(0);
        QVERIFY(!squadPlayer.isEmpty());
        QVERIFY(!clubPerson.isEmpty());

        // the file, and the squad entries it is to add ("name|number")
        QByteArray bytes("Name,Nummer\n");
        QStringList expected;
        for (int i = 1; i <= players; ++i) {
            bytes += QStringLiteral("%1,%2\n").arg(generated(i)).arg(numberOf(i)).toUtf8();
            expected << QStringLiteral("%1|%2").arg(generated(i)).arg(numberOf(i));
            if (extras == QLatin1String("known") && i == 500) {
                bytes += QStringLiteral("%1,77\n").arg(squadPlayer).toUtf8();
                bytes += QStringLiteral("%1,78\n").arg(clubPerson).toUtf8();
                expected << QStringLiteral("%1|78").arg(clubPerson);
                bytes += QStringLiteral("%1,79\n").arg(generated(5).toUpper()).toUtf8();
            }
            if (extras == QLatin1String("swapped") && i == 700) {
                bytes += QStringLiteral("Nachname7 Vorname7,80\n").toUtf8();
                if (answer == QLatin1String("Neuen Spieler erstellen"))
                    expected << QStringLiteral("Nachname7 Vorname7|80");
            }
        }
        const QString path = BX_Test::writeTempFile(QStringLiteral("kader_gross.csv"), bytes);
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        BX_Util_Dialogs::setDialogHook([](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
            return dialog->result();
        });
        if (!answer.isEmpty())
            t.journey.answerNext({answer});
        const int boxesBefore = t.journey.boxes().size();
        QTest::mouseClick(t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")), Qt::LeftButton);

        // what the coach was asked: only the similar name
        const QList<BX_Util_MessageBox::Request> &boxes = t.journey.boxes();
        // (and the report of the lines taken last)
        QCOMPARE(boxes.size(), boxesBefore + questions + 1);
        QVERIFY2(boxes.constLast().text.contains(QStringLiteral("Zeilen der Datei in den Kader \u00fcbernommen")),
                 qPrintable(boxes.constLast().text));
        for (int b = boxesBefore; b < boxes.size() - 1; ++b)
            QVERIFY2(boxes.at(b).text.contains(QStringLiteral("(Vorname7 Nachname7)")), qPrintable(boxes.at(b).text));

        // the table shows every added player (and the add row) before the save
        QVERIFY(t.body->isDirty());
        QStringList addedNames;
        for (const QString &row : std::as_const(expected))
            addedNames << row.section(QLatin1Char('|'), 0, 0);
        const QStringList shown = t.shownNames();
        QCOMPARE(shown.size(), shownBefore.size() + expected.size());
        QCOMPARE(asSet(shown), asSet(shownBefore) + asSet(addedNames));

        auto *button = t.view->findChild<QPushButton *>(save ? QStringLiteral("pushButtonAccept")
                                                             : QStringLiteral("pushButtonReject"));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!t.body->isDirty());
        QCOMPARE(t.journey.boxes().size(), boxesBefore + questions + 1); // no error box

        const QStringList after = t.file(squadSql);
        QStringList wanted = squadBefore;
        if (save)
            wanted += expected;
        QCOMPARE(after.size(), wanted.size());
        QCOMPARE(asSet(after), asSet(wanted));
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")).value(0).toInt(), peopleBefore + newPeople);
        // what the table shows after the save or reject is what the file holds
        QCOMPARE(asSet(t.shownNames()), save ? asSet(shownBefore) + asSet(addedNames) : asSet(shownBefore));
        QCOMPARE(t.shownNames().size(), save ? shownBefore.size() + expected.size() : shownBefore.size());
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstJourneySquadImportLarge)
#include "tst_journey_squadimportlarge.moc"
