// A coach records a whole game in the real main window: the games view, the
// game chosen in the explorer, both squads imported on the recording page,
// ten attacks with finisher, assist, a defence entry and throw positions,
// saved; the next day the program opens the file again and the evaluation
// page shows the same figures.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_TableviewArrowButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

namespace {

BX_DB_EntitySpiel *gameOf(BX_DataBase *db, int id)
{
    // Looks up the game entity by id in the game table model. After a reopen this must be called
    // again, because the old pointers belong to the closed window's data.
    return static_cast<BX_DB_EntitySpiel *>(db->getTableModel(eEntitySpiel)->getEntity(id));
}

// the game chosen in the explorer under the men's team, as a click there does
void chooseGame(BX_Test::Journey &journey, BX_DB_EntitySpiel *game)
{
    // The explorer item is built on the stack with the game and the men's team as parent, then
    // handed to the window as though it had been clicked.
    BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
    BX_UI_ExplorerItem item(game, team, nullptr);
    journey.window()->on_explorerItemClicked(&item);
}

void clickPlayer(BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table, BX_DB_EntitySpielSpieler *player)
{
    const int row = table->rowOfPlayer(player);
    QVERIFY(row >= 0);
    BX_UI_ViewWidget_TableView *view = table->tableView();
    // The click lands at the centre of the player's name cell, in the coordinates the table's
    // mouseClicked signal carries.
    emit view->mouseClicked(QPointF(view->visualRect(view->model()->index(row, 0)).center()));
}

QString label(QWidget *page, const QString &name)
{
    auto *shown = page->findChild<QLabel *>(name);
    return shown ? shown->text() : QStringLiteral("<none>");
}

// own and opponent figure of one totals row of the evaluation, "own | opponent"
QString totals(QWidget *page, const QString &own)
{
    // The opponent's figure sits in the label with the same name plus "_2".
    return label(page, own) + QStringLiteral(" | ") + label(page, own + QStringLiteral("_2"));
}

}

class TstJourneyRecording : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        BX_Test::clearSettings();
        // Defence and position recording are switched on before the window starts, so the defence
        // button and the court are offered.
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
    }

    void recordSaveReopenAndEvaluate()
    {
        BX_TestTeam::registerTypes();
        BX_Test::Journey journey;
        QVERIFY(journey.start(1920, 1080));
        BX_DataBase *db = journey.dataBase();
        const BX_Test::ClubFixture &ids = journey.fixture();

        // The fixture's games are recorded already; the coach's new home game
        // against Nordufer, whose squad he entered the week before.
        auto *squads = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
        // Persons 14 to 17 form the opponent's four-player squad. The import check later expects
        // exactly 4.
        for (int person = 14; person <= 17; ++person)
            QVERIFY(squads->insertTeamSpieler(ids.teamGegner1, person, person, 3, QString()));
        QVERIFY(squads->submitModel());
        auto *spiele = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
        BX_DB_Entity *added = spiele->insertSpiel(BX_Util_Date(QDate(2025, 11, 8)), ids.teamHerren, ids.teamGegner1,
                                                  BX_Util_Time(QTime(19, 30)), ids.saisonNew, 0, 2);
        QVERIFY(added);
        QVERIFY(spiele->submitModel());
        // The id is kept, not the pointer, because the game is looked up again after the file is
        // reopened.
        const int gameId = added->id;

        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        QVERIFY(view && view->isVisible());
        BX_DB_EntitySpiel *game = gameOf(db, gameId);
        chooseGame(journey, game);
        QCOMPARE(db->getCurrent()->currentEntity[eViewSpiele], game);
        // Page 0 of the game body is the recording page.
        QCOMPARE(view->body()->currentPage(), 0);
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view->body()->recordingPage());
        QVERIFY(page && page->isVisible());

        // both squads into the game
        QTest::mouseClick(page->ownTable()->arrowButtons()->getPlusButton(), Qt::LeftButton);
        QTest::mouseClick(page->opponentTable()->arrowButtons()->getPlusButton(), Qt::LeftButton);
        // The own team imports 13 players and the opponent 4.
        QCOMPARE(game->nSpieler(0), 13);
        QCOMPARE(game->nSpieler(1), 4);

        // The same button starts recording here and ends it after the attacks.
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten")),
                          Qt::LeftButton);
        QVERIFY(page->isRecording());
        auto *panel = page->actionPanel();
        const auto press = [panel](const char *name) {
            auto *button = panel->findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            button->click();
        };

        // ten attacks: goals, misses, a seven-metre goal; each with finisher,
        // assist and a throw position on the court
        struct Attack
        {
            const char *result;
            int finisher;
            int assist;
        };
        // Finisher and assist are indices of own players (team 0). Seven rows use toolButtonTor
        // and three use toolButtonI, which gives the 7 and 3 checked on the evaluation page.
        const Attack attacks[] = {{"toolButtonTor", 3, 5},  {"toolButtonTor", 3, 6}, {"toolButtonI", 4, 5},
                                  {"toolButtonTor", 5, 3},  {"toolButtonTor", 6, 3}, {"toolButtonI", 3, 4},
                                  {"toolButtonTor", 4, 6},  {"toolButtonI", 6, 5},   {"toolButtonTor", 3, 4},
                                  {"toolButtonTor", 5, 4}};
        BX_UI_ViewWidget_SpielBodySpielfeld *court = page->spielfeld();
        for (int i = 0; i < 10; ++i) {
            const Attack &a = attacks[i];
            // the own side's spare tile is the next attack
            page->on_actionWidgetClicked(page->ownRow().last());
            press(a.result);
            // Each result press adds exactly one attack, so the count after attack i is i + 1.
            QCOMPARE(game->nActions(0), i + 1);
            clickPlayer(page->ownTable(), game->get_SpielSpieler(a.finisher, 0));
            clickPlayer(page->ownTable(), game->get_SpielSpieler(a.assist, 0));
            // After finisher and assist, the court is shown for the throw position, which is then
            // set by a click at a fixed point.
            QVERIFY(court->isVisible());
            QTest::mouseClick(court->courtBoard(), Qt::LeftButton, Qt::NoModifier, QPoint(115, 46));
        }
        // the first defender blocks in the first attack
        page->on_actionWidgetClicked(page->tile(0, 0));
        press("toolButtonAbwBlock");
        BX_DB_EntitySpielSpieler *defender = game->get_SpielSpieler(0, 1);
        clickPlayer(page->opponentTable(), defender);
        QCOMPARE(defender->getAction(0, 0)->abwehr, int(eActionAbwBlock));
        // The tenth attack's position is read from the master entry of team 0 and compared after
        // the reopen.
        const int x1 = game->get_Master(0)->getAction(0, 9)->x1;
        const int y1 = game->get_Master(0)->getAction(0, 9)->y1;
        QVERIFY(x1 >= 0 && y1 >= 0);

        // recording ends and the coach saves
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten")),
                          Qt::LeftButton);
        auto *accept = view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        // After the save, the accept button is disabled again because nothing is pending.
        QVERIFY(!accept->isEnabled());
        // The queued "Ja" answers the question asked on closing.
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());

        // the next day: the same file in a new window
        QVERIFY(journey.reopen(1920, 1080));
        // The reopened window brings a new database object, so both the database and the game are
        // fetched again.
        db = journey.dataBase();
        journey.clickHeader(eViewSpiele);
        view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        game = gameOf(db, gameId);
        QVERIFY(game);
        chooseGame(journey, game);
        QCOMPARE(game->nSpieler(0), 13);
        QCOMPARE(game->nSpieler(1), 4);
        QCOMPARE(game->get_Master(0)->getAction(0, 9)->x1, x1);
        QCOMPARE(game->get_Master(0)->getAction(0, 9)->y1, y1);
        QCOMPARE(game->get_SpielSpieler(0, 1)->getAction(0, 0)->abwehr, int(eActionAbwBlock));

        QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("pushButtonAuswertung")), Qt::LeftButton);
        // Page 3 of the game body is the evaluation.
        QCOMPARE(view->body()->currentPage(), 3);
        QWidget *evaluation = view->body()->evaluationPage();
        QVERIFY(evaluation->isVisible());
        // Ten attacks were recorded for the own side only, so the opponent's column shows "-".
        QCOMPARE(totals(evaluation, QStringLiteral("labelAng")), QStringLiteral("10 (10, 0) | -"));
        QCOMPARE(totals(evaluation, QStringLiteral("labelTW")), QStringLiteral("10 (10, 0) | -"));
        QCOMPARE(totals(evaluation, QStringLiteral("labelFT")), QStringLiteral("7 (7, 0) | -"));
        QCOMPARE(totals(evaluation, QStringLiteral("labelFW")), QStringLiteral("3 (3, 0) | -"));
        // The 70 agrees with 7 goals out of 10 throws.
        QCOMPARE(totals(evaluation, QStringLiteral("labelWE")), QStringLiteral("70  (70, -) | -"));
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyRecording)

#include "tst_journey_recording.moc"
