// A coach's journey in the real main window: open the games view, choose
// the men's team, correct a game's time in the list, remove another game,
// save, and find both in the file.
#include "BX_TestGamesJourney.h"
#include "BX_TestRegistry.h"

class TstJourneyGamesList : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void correctATimeRemoveAGameAndSave()
    {
        BX_TestGames::GamesListJourney games;
        QVERIFY(games.start());
        const auto file = [&games](const QString &sql) { return games.file(sql); };
        const QString &first = games.firstGame;
        const QString &last = games.lastGame;
        QVERIFY(file(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(last)).value(0).toInt() > 0);

        // the games view, then the men's team in the explorer
        QVERIFY(games.openMensGames());
        QVERIFY(games.table->isVisible());
        const int firstRow = games.rowOf(QStringLiteral("20.09.2025"));
        QVERIFY(firstRow >= 0 && games.rowOf(QStringLiteral("18.10.2025")) >= 0);

        // a double click on the time opens its editor; the coach types 20:15
        QVERIFY(games.typeTime(firstRow, QTime(20, 15)));
        QTRY_COMPARE(games.shownTime(QStringLiteral("20.09.2025")), QStringLiteral("20:15"));
        QPushButton *accept = games.acceptButton();
        QVERIFY(accept->isEnabled());

        // the last game is selected and removed with the side panel's minus
        games.removeGame(games.rowOf(QStringLiteral("18.10.2025")));
        QVERIFY(games.table->isRowHidden(games.rowOf(QStringLiteral("18.10.2025"))));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("1"));

        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0),
                 QStringLiteral("20:15"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QVERIFY(!accept->isEnabled());
        games.journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(games.journey.close());
    }
};

BX_TEST_CLASS(TstJourneyGamesList)

#include "tst_journey_games.moc"
