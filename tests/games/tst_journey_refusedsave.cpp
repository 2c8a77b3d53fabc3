// A coach corrects a game's time in the games list of the real main window
// and removes another game; the file refuses the save (a trigger refuses
// the removal). Nothing is stored, every pending edit and removal stays in
// the list, and the retry, once the file takes it, stores all of them.
#include "../database/BX_TestReferenceScan.h"
#include "BX_TestGamesJourney.h"
#include "BX_TestRegistry.h"

class TstJourneyRefusedGamesSave : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void refusedSaveKeepsEveryEditForTheRetry()
    {
        BX_TestGames::GamesListJourney games;
        QVERIFY(games.start());
        BX_Test::Journey &journey = games.journey;
        const auto file = [&games](const QString &sql) { return games.file(sql); };
        const QString &first = games.firstGame;
        const QString &last = games.lastGame;
        const QString firstTime = file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0);
        QVERIFY(firstTime != QLatin1String("20:15"));
        const QStringList danglingBefore = BX_TestDb::danglingReferences(journey.dataBase()->getSqlDatabase());

        QVERIFY(games.openMensGames());
        BX_UI_ViewWidget_Spiel *view = games.view;

        // the time of one game, typed in the list
        const int firstRow = games.rowOf(QStringLiteral("20.09.2025"));
        QVERIFY(firstRow >= 0);
        QVERIFY(games.typeTime(firstRow, QTime(20, 15)));
        QTRY_COMPARE(games.shownTime(QStringLiteral("20.09.2025")), QStringLiteral("20:15"));
        // another game taken out of the list
        games.removeGame(games.rowOf(QStringLiteral("18.10.2025")));
        QVERIFY(games.table->isRowHidden(games.rowOf(QStringLiteral("18.10.2025"))));

        // the file refuses the removal
        QVERIFY(file(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON spiel_termin BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END"))
                    .isEmpty());
        QPushButton *accept = games.acceptButton();
        QVERIFY(accept->isEnabled());
        const int boxes = journey.boxes().size();
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(journey.boxes().size(), boxes + 1); // one message for the refused save
        QCOMPARE(file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0), firstTime);
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("1"));

        // nothing the coach did is gone: still pending, still shown
        QVERIFY(view->body()->isDirty());
        QVERIFY(accept->isEnabled());
        QCOMPARE(games.shownTime(QStringLiteral("20.09.2025")), QStringLiteral("20:15"));
        const int lastRow = games.rowOf(QStringLiteral("18.10.2025"));
        QVERIFY(lastRow < 0 || games.table->isRowHidden(lastRow));

        // the file takes it now: the retry stores both
        QVERIFY(file(QStringLiteral("DROP TRIGGER refuse")).isEmpty());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(journey.boxes().size(), boxes + 1);
        QCOMPARE(file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0),
                 QStringLiteral("20:15"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QVERIFY(!view->body()->isDirty());
        QVERIFY(!accept->isEnabled());
        {
            QSqlDatabase scan = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refused-scan"));
            scan.setDatabaseName(journey.databasePath());
            QVERIFY(scan.open());
            QCOMPARE(BX_TestDb::danglingReferences(scan), danglingBefore);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refused-scan"));
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyRefusedGamesSave)

#include "tst_journey_refusedsave.moc"
