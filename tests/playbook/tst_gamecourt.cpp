// The drawing boards of the game court: the stored cross of an action, a
// click that writes thousandths into both actions, 7-metre throws that only
// the goal board takes, dragging a placed cross, and a player's throws shown
// as crosses numbered across both halves.
#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_TestBoard.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObjectCross.h"

#include <QSignalSpy>
#include <QTest>

using namespace BX_TestBoard;

namespace {

// Builds an action of the given type. Any point not given stays at -1, the value the boards leave
// in the half of an action they do not write.
BX_DB_Action throwOf(int type, int x1 = -1, int y1 = -1, int x2 = -1, int y2 = -1)
{
    BX_DB_Action action;
    action.action = type;
    action.x1 = x1;
    action.y1 = y1;
    action.x2 = x2;
    action.y2 = y2;
    return action;
}

// dynamic_cast yields null if the object at index i is not a cross.
BX_UI_PaintObjectCross *cross(const Board &board, int i)
{
    return dynamic_cast<BX_UI_PaintObjectCross *>(board.object(i));
}

// A press and release at the same point, with no move between them, so a click can neither drag
// nor change the position it hit.
void clickBoard(BX_UI_PaintWidget *board, QPoint at)
{
    QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class GameCourt : public QObject
{
    Q_OBJECT

private slots:
    void storedCrossIsShown_data();
    void storedCrossIsShown();
    void clickWritesBothActions();
    void sevenMetreThrows();
    void notAThrow();
    void placedCrossIsDraggedAndDarkened();
    void newActionIsReplacedNotTaken();
    void goalBoardStopsAt600();
    void rowCrossesNumberedAcrossHalves();
    void rowCrossSelection();
    void crossPainting();
};

// The court board shows the first point of an action (x1, y1) and the goal board shows the second
// (x2, y2). useFirst chooses between the team action and the player action.
void GameCourt::storedCrossIsShown_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<bool>("useFirst");
    QTest::addColumn<QString>("code");
    QTest::newRow("court, first") << int(eBackgroundSpiel) << true << "X,250,500";
    QTest::newRow("goal, first") << int(eBackgroundTor) << true << "X,700,300";
    QTest::newRow("court, second") << int(eBackgroundSpiel) << false << "X,100,900";
    // The player action has x2 = -1, so the goal board shows no cross for it.
    QTest::newRow("goal, second") << int(eBackgroundTor) << false << "";
}

void GameCourt::storedCrossIsShown()
{
    QFETCH(int, background);
    QFETCH(bool, useFirst);
    QFETCH(QString, code);
    Board board(400, static_cast<backgroundType>(background));
    // The board starts with another object. setActiveAction replaces it, so the code ends up with
    // only the cross.
    board->initCode(QStringLiteral("O,1,1,0"), true);
    BX_DB_Action team = throwOf(eActionTor, 250, 500, 700, 300);
    BX_DB_Action player = throwOf(eActionFehlwurf, 100, 900, -1, 40);
    // Both actions are kept whichever one is shown, and no player row is active.
    board->setActiveAction(&team, &player, useFirst);
    QCOMPARE(board->code(), code);
    QCOMPARE(board->getMouseMode(), eMouseAbschluss);
    QCOMPARE(board->activeAction(), &team);
    QCOMPARE(board->secondAction(), &player);
    QCOMPARE(board->activeRow(), nullptr);
    if (!code.isEmpty()) {
        QCOMPARE(cross(board, 0)->getAction(), useFirst ? &team : &player);
        // A single action's cross is numbered 0. The crosses of a player row are numbered from 1.
        QCOMPARE(cross(board, 0)->getNumber(), 0);
    }
}

// A click stores the point in thousandths of the board size, in both actions. On a 400 px board,
// (200, 100) becomes 200 / 400 × 1000 = 500 and 100 / 400 × 1000 = 250.
void GameCourt::clickWritesBothActions()
{
    for (const backgroundType background : {eBackgroundSpiel, eBackgroundTor}) {
        Board board(400, background);
        BX_DB_Action team = throwOf(eActionTor);
        BX_DB_Action player = throwOf(eActionTor);
        board->setActiveAction(&team, &player, true);
        QVERIFY(board->objects().isEmpty());
        QSignalSpy stored(board.get(), &BX_UI_PaintWidget::activeActionChanged);
        QSignalSpy dirty(board.get(), &BX_UI_PaintWidget::setDirty);
        QSignalSpy activation(board.get(), &BX_UI_PaintWidget::activationChanged);
        clickBoard(board.get(), QPoint(200, 100));
        QCOMPARE(stored.count(), 1);
        QCOMPARE(dirty.count(), 1);
        QVERIFY(activation.count() >= 1);
        QCOMPARE(board->code(), QStringLiteral("X,500,250"));
        // The court board writes only the first point and the goal board only the second. The
        // other pair keeps its -1.
        if (background == eBackgroundSpiel) {
            QCOMPARE(QList<int>({team.x1, team.y1, team.x2, team.y2}), QList<int>({500, 250, -1, -1}));
            QCOMPARE(QList<int>({player.x1, player.y1, player.x2, player.y2}), QList<int>({500, 250, -1, -1}));
        } else {
            QCOMPARE(QList<int>({team.x1, team.y1, team.x2, team.y2}), QList<int>({-1, -1, 500, 250}));
            QCOMPARE(QList<int>({player.x1, player.y1, player.x2, player.y2}), QList<int>({-1, -1, 500, 250}));
        }
        // the release unselected it: the action's flag is cleared
        QCOMPARE(team.flag, 0);
        // The release also leaves the new cross inactive and nothing selected.
        QVERIFY(!board.object(0)->isActive());
        QVERIFY(board->selection().isEmpty());
        // no active drawing object comes from a game court board
        QCOMPARE(board.current()->currentPaintObject, nullptr);
    }
}

// On the court board, 7-metre throws show no tool cursor and ignore clicks. On the goal board, the
// same action takes a click into its second point and leaves x1 untouched.
void GameCourt::sevenMetreThrows()
{
    for (const int type : {int(eAction7m), int(eAction7mFehlwurf)}) {
        BX_DB_Action team = throwOf(type);
        Board court(400, eBackgroundSpiel);
        court->setActiveAction(&team, nullptr, true);
        bool none = false;
        // toolCursor reports through the bool pointer whether no cursor is shown.
        court->toolCursor(&none);
        QVERIFY(none);
        QSignalSpy stored(court.get(), &BX_UI_PaintWidget::activeActionChanged);
        clickBoard(court.get(), QPoint(200, 100));
        QVERIFY(court->objects().isEmpty());
        QCOMPARE(stored.count(), 0);
        QCOMPARE(team.x1, -1);
        QCOMPARE(team.y1, -1);

        Board goal(400, eBackgroundTor);
        goal->setActiveAction(&team, nullptr, true);
        goal->toolCursor(&none);
        QVERIFY(!none);
        // On the 400 px goal board, (100, 100) becomes 250, 250.
        clickBoard(goal.get(), QPoint(100, 100));
        QCOMPARE(goal->code(), QStringLiteral("X,250,250"));
        QCOMPARE(team.x2, 250);
        QCOMPARE(team.y2, 250);
        QCOMPARE(team.x1, -1);
    }
}

// Assists, technical errors and actions of no type set no throw mode. They show no cross even
// though their points are set, and a click changes nothing.
void GameCourt::notAThrow()
{
    for (const int type : {int(eActionAssist), int(eActionTechnischerFehler), int(eActionNone)}) {
        BX_DB_Action team = throwOf(type, 100, 100, 100, 100);
        Board board(400, eBackgroundSpiel);
        board->setActiveAction(&team, &team, true);
        QCOMPARE(board->getMouseMode(), eMouseNone);
        QVERIFY(board->objects().isEmpty());
        clickBoard(board.get(), QPoint(300, 300));
        QVERIFY(board->objects().isEmpty());
        QCOMPARE(team.x1, 100);
    }
    Board board(400, eBackgroundSpiel);
    // With no actions at all, the mouse mode is also none.
    board->setActiveAction(nullptr, nullptr, false);
    QCOMPARE(board->getMouseMode(), eMouseNone);
}

// With the flag cleared, the action's cross is an existing one and can be dragged. Pressing within
// a few pixels of it takes it, and the flag becomes 1 while it is held.
void GameCourt::placedCrossIsDraggedAndDarkened()
{
    Board board(400, eBackgroundSpiel);
    BX_DB_Action team = throwOf(eActionTor, 500, 500);
    BX_DB_Action player = throwOf(eActionTor, 500, 500);
    // The flag is cleared before setActiveAction, and it stays 0 there, so the cross counts as
    // already placed.
    team.flag = 0;
    board->setActiveAction(&team, &player, true);
    QSignalSpy stored(board.get(), &BX_UI_PaintWidget::activeActionChanged);
    QSignalSpy activation(board.get(), &BX_UI_PaintWidget::activationChanged);
    QTest::mousePress(board.get(), Qt::LeftButton, Qt::NoModifier, QPoint(203, 197));
    QCOMPARE(board->objects().size(), 1);
    QCOMPARE(team.flag, 1);
    // The drag moves the point by the mouse delta, not to the mouse position. +20 px becomes +50
    // thousandths, so 500 becomes 550, where 223 px alone would give 557.
    QTest::mouseMove(board.get(), QPoint(223, 197));
    QCOMPARE(team.x1, 550);
    QCOMPARE(player.x1, 550);
    // +40 px in y becomes +100, so 500 becomes 600. Both actions follow the drag.
    QTest::mouseMove(board.get(), QPoint(223, 237));
    QCOMPARE(team.y1, 600);
    QCOMPARE(player.y1, 600);
    const int before = activation.count();
    QTest::mouseRelease(board.get(), Qt::LeftButton, Qt::NoModifier, QPoint(223, 237));
    QCOMPARE(activation.count(), before + 1);
    // Dragging writes the coordinates without emitting activeActionChanged, and the release clears
    // the flag again.
    QCOMPARE(stored.count(), 0);
    QCOMPARE(team.flag, 0);
    QCOMPARE(board->code(), QStringLiteral("X,550,600"));
}

void GameCourt::newActionIsReplacedNotTaken()
{
    // while the flag is set (a new action) a click on its cross places a new one
    Board board(400, eBackgroundSpiel);
    // setActiveAction sets the flag for this action, so the press does not take its cross.
    BX_DB_Action team = throwOf(eActionFehlwurf, 500, 500);
    board->setActiveAction(&team, nullptr, true);
    QCOMPARE(team.flag, 1);
    // (202, 202) becomes 505, 505. The new cross replaces the old one, so only one object remains.
    clickBoard(board.get(), QPoint(202, 202));
    QCOMPARE(board->objects().size(), 1);
    QCOMPARE(board->code(), QStringLiteral("X,505,505"));
    QCOMPARE(team.x1, 505);
}

void GameCourt::goalBoardStopsAt600()
{
    Board board(400, eBackgroundTor);
    BX_DB_Action team = throwOf(eActionTor);
    board->setActiveAction(&team, nullptr, true);
    // The press at y 230 is 575. Moving down 170 px would add 425 and reach 1000, but the goal
    // board stops the second point at 600.
    QTest::mousePress(board.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 230));
    QTest::mouseMove(board.get(), QPoint(100, 400));
    QTest::mouseRelease(board.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 400));
    QCOMPARE(team.y2, 600);
    QCOMPARE(team.x2, 250);
}

// A player row spreads its actions over two halves. Each board shows every throw whose point for
// that board is set, and numbers the crosses 1 to 6 straight through both halves.
void GameCourt::rowCrossesNumberedAcrossHalves()
{
    Board court(400, eBackgroundSpiel);
    Board goal(400, eBackgroundTor);
    BX_DB_EntitySpielSpieler row(court.db.get(), 1, 1, 1, 7, ePlayerFeld, QString(), 1);
    row.setNActions(0, 5);
    row.setNActions(1, 3);
    // The assist is skipped on both boards. The action with y1 = -1 is missing on the court, and
    // the one with x2 = -1 is missing on the goal.
    const int first[5][5] = {{eActionTor, 100, 100, 100, 100}, {eActionAssist, 200, 200, 200, 200},
                             {eActionTor, 300, 300, -1, -1},   {eActionTor, 400, -1, 400, 400},
                             {eActionTor, 500, 500, 500, 500}};
    const int second[3][5] = {{eActionFehlwurf, 600, 600, 600, 600}, {eAction7m, 700, 700, 700, 500},
                              {eActionFehlwurf, 800, 800, 800, 500}};
    for (int i = 0; i < 5; ++i)
        *row.getAction(0, i) = throwOf(first[i][0], first[i][1], first[i][2], first[i][3], first[i][4]);
    for (int i = 0; i < 3; ++i)
        *row.getAction(1, i) = throwOf(second[i][0], second[i][1], second[i][2], second[i][3], second[i][4]);
    court->setActiveRow(&row);
    goal->setActiveRow(&row);
    QCOMPARE(court->getMouseMode(), eMouseActiveRow);
    QCOMPARE(court->activeRow(), &row);
    QCOMPARE(court->activeAction(), nullptr);
    QCOMPARE(court->code(), QStringLiteral("X,100,100|X,300,300|X,500,500|X,600,600|X,700,700|X,800,800"));
    QCOMPARE(goal->code(), QStringLiteral("X,100,100|X,400,400|X,500,500|X,600,600|X,700,500|X,800,500"));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(cross(court, i)->getNumber(), i + 1);
        QCOMPARE(cross(goal, i)->getNumber(), i + 1);
    }
    // The second cross on each board points at a different action, because each board skips
    // different ones.
    QCOMPARE(cross(court, 1)->getAction(), row.getAction(0, 2));
    QCOMPARE(cross(goal, 1)->getAction(), row.getAction(0, 3));
    QCOMPARE(cross(court, 3)->getAction(), row.getAction(1, 0));
    // The boards were declared before the row, so they are reset first, while the row's actions
    // their crosses point to still exist.
    court.board.reset();
    goal.board.reset();
}

// The crosses of a row sit at pixels (100, 100) and (300, 300). A click takes a cross only while
// its flag is 0, which turns the flag to 1. The next click elsewhere sets it back to 0.
void GameCourt::rowCrossSelection()
{
    Board court(400, eBackgroundSpiel);
    BX_DB_EntitySpielSpieler row(court.db.get(), 1, 1, 1, 7, ePlayerFeld, QString(), 1);
    row.setNActions(0, 2);
    *row.getAction(0, 0) = throwOf(eActionTor, 250, 250);
    *row.getAction(0, 1) = throwOf(eActionFehlwurf, 750, 750);
    court->setActiveRow(&row);
    QSignalSpy activation(court.get(), &BX_UI_PaintWidget::activationChanged);
    // a bright cross (flag set) is not taken
    clickBoard(court.get(), QPoint(100, 100));
    // The click still emits activationChanged, but a cross with its flag set selects nothing.
    QCOMPARE(activation.count(), 1);
    QVERIFY(court->selection().isEmpty());
    // once dark it is taken and turns bright; the next press elsewhere darkens it
    row.getAction(0, 0)->flag = 0;
    row.getAction(0, 1)->flag = 0;
    clickBoard(court.get(), QPoint(101, 99));
    QCOMPARE(activation.count(), 2);
    QCOMPARE(court->selection().size(), 1);
    QCOMPARE(row.getAction(0, 0)->flag, 1);
    clickBoard(court.get(), QPoint(20, 380));
    QCOMPARE(activation.count(), 3);
    QCOMPARE(row.getAction(0, 0)->flag, 0);
    QCOMPARE(row.getAction(0, 1)->flag, 0);
    // In row mode, the board shows a pointing-hand cursor.
    QCOMPARE(court->toolCursor().shape(), Qt::PointingHandCursor);
    court.board.reset();
}

// Goals paint green and misses red, each in a darker shade once its flag is 0. The stored point
// 250, 750 is pixel (100, 300), so its X is sampled at (98, 304).
void GameCourt::crossPainting()
{
    Board court(400, eBackgroundSpiel);
    BX_DB_EntitySpielSpieler row(court.db.get(), 1, 1, 1, 7, ePlayerFeld, QString(), 1);
    row.setNActions(0, 3);
    *row.getAction(0, 0) = throwOf(eActionTor, 250, 750);
    *row.getAction(0, 1) = throwOf(eActionFehlwurf, 750, 750);
    *row.getAction(0, 2) = throwOf(eAction7m, 500, 900);
    court->setActiveRow(&row);
    // the X is drawn 2 pixels left of and 4 below the stored point
    QImage image = printed(court.get());
    QCOMPARE(at(image, 98, 304), QColor(Qt::green));
    QCOMPARE(at(image, 298, 304), QColor(Qt::red));
    row.getAction(0, 0)->flag = 0;
    row.getAction(0, 1)->flag = 0;
    image = printed(court.get());
    QCOMPARE(at(image, 98, 304), QColor(Qt::darkGreen));
    QCOMPARE(at(image, 298, 304), QColor(Qt::darkRed));
    // an assist paints nothing and is still hit
    row.getAction(0, 0)->action = eActionAssist;
    image = printed(court.get());
    QCOMPARE(at(image, 98, 304), QColor(Qt::white));
    // The hit area reaches 4 px from the point: (104, 296) hits, (105, 300) does not. Outside row
    // mode, even the exact point does not hit.
    QVERIFY(court.object(0)->isOnPos(QPoint(104, 296), eMouseActiveRow, nullptr));
    QVERIFY(!court.object(0)->isOnPos(QPoint(105, 300), eMouseActiveRow, nullptr));
    QVERIFY(!court.object(0)->isOnPos(QPoint(100, 300), eMouseOffensePlayer, nullptr));
    court.board.reset();
}

// Registers the class with the test registry.
BX_TEST_CLASS(GameCourt)
#include "tst_gamecourt.moc"
