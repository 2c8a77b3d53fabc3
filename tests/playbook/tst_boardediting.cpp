// Editing a drawing board with mouse and key events: placing against
// selecting, dragging within the court, the rubber band, rotating with the
// right button, numbering, text labels, lines, the two-phase curve, the
// polygon, Delete, copy and paste, the shared active drawing object, and
// leaving the board. The board's signals are counted.
#include "BX_TestBoard.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectPiece.h"
#include "BX_UI_PaintObjectText.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using BX_TestBoard::Board;

namespace {

// Counts five of the board's signals from the moment it is made. Tests build it after initCode, so
// loading a code is never counted.
struct Spies
{
    explicit Spies(BX_UI_PaintWidget *board)
        : dirty(board, &BX_UI_PaintWidget::setDirty)
        , undo(board, &BX_UI_PaintWidget::setUndoStep)
        , active(board, &BX_UI_PaintWidget::setActive)
        , object(board, &BX_UI_PaintWidget::updatePlaybookObject)
        , activation(board, &BX_UI_PaintWidget::activationChanged)
    {
    }
    QSignalSpy dirty;
    QSignalSpy undo;
    QSignalSpy active;
    QSignalSpy object;
    QSignalSpy activation;
};

// Left button without modifiers unless told otherwise.
void press(BX_UI_PaintWidget *board, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(board, button, modifiers, at);
}

// Releases always carry no modifier, so a Ctrl-click here is a Ctrl press followed by a plain
// release.
void release(BX_UI_PaintWidget *board, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(board, button, Qt::NoModifier, at);
}

// The stop at the midpoint gives the board two moves per drag. Several tests count the two
// setDirty emissions this yields for one selection drag.
void drag(BX_UI_PaintWidget *board, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    press(board, from, button);
    QTest::mouseMove(board, (from + to) / 2);
    QTest::mouseMove(board, to);
    release(board, to, button);
}

// a pointer move without a held button
void hover(BX_UI_PaintWidget *board, QPoint at)
{
    // Built by hand with no button held and sent straight to the board, so the board sees a plain
    // hover move.
    QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board, &move);
}

void click(BX_UI_PaintWidget *board, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    press(board, at, button);
    release(board, at, button);
}

} // namespace

class BoardEditing : public QObject
{
    Q_OBJECT

private slots:
    void viewOnlyBoard();
    void placeThenSelect();
    void placingToolSeesOnlyItsKind();
    void dragIsClampedToTheCourt_data();
    void dragIsClampedToTheCourt();
    void ctrlClickAndMovingTheSelection();
    void lineInASelectionMovesWhole();
    void rubberBandBothWays_data();
    void rubberBandBothWays();
    void rightDragRotates();
    void numberingTakesMaxPlusOne();
    void textLabels();
    void straightLines_data();
    void straightLines();
    void twoPhaseCurve();
    void shortCurveIsDropped();
    void polygonFinishedByRightClick();
    void deleteSelection();
    void copyAndPaste();
    void verticalLineSelectedHalfway();
    void activeDrawingObjectNeverDangles();
    void leavingTheBoard();
    void cursors();
};

// setMouseMode is never called, so the board keeps the mode it starts with. A drag then only emits
// setActive once, and Ctrl+A selects nothing.
void BoardEditing::viewOnlyBoard()
{
    Board board;
    board->initCode(QStringLiteral("O,500,500,0"), true);
    Spies spies(board.get());
    drag(board.get(), QPoint(200, 200), QPoint(300, 300));
    QCOMPARE(spies.active.count(), 1);
    QCOMPARE(spies.dirty.count(), 0);
    QCOMPARE(board->code(), QStringLiteral("O,500,500,0"));
    QTest::keyClick(board.get(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(board->selection().isEmpty());
}

void BoardEditing::placeThenSelect()
{
    Board board;
    board->setMouseMode(eMouseOffensePlayer);
    Spies spies(board.get());
    // Codes run from 0 to 1000 across the 400-pixel width, 2.5 per pixel. The press at (100, 100)
    // places the attacker at 250,250, already active and selected on the press.
    press(board.get(), QPoint(100, 100));
    QCOMPARE(board->objects().size(), 1);
    QCOMPARE(board->selection().size(), 1);
    QVERIFY(board.object(0)->isActive());
    QCOMPARE(spies.dirty.count(), 1);
    // The release ends the placement: the attacker is unselected and one undo step is emitted.
    release(board.get(), QPoint(100, 100));
    QVERIFY(!board.object(0)->isActive());
    QVERIFY(board->selection().isEmpty());
    QCOMPARE(spies.undo.count(), 1);
    QCOMPARE(board->code(), QStringLiteral("O,250,250,0"));

    // a press on it selects it, a drag moves it, the release unselects it
    press(board.get(), QPoint(104, 102));
    QCOMPARE(board->objects().size(), 1);
    QVERIFY(board.object(0)->isActive());
    QCOMPARE(spies.dirty.count(), 1);
    QTest::mouseMove(board.get(), QPoint(124, 102));
    QTest::mouseMove(board.get(), QPoint(144, 122));
    release(board.get(), QPoint(144, 122));
    QCOMPARE(board->objects().size(), 1);
    // The move is relative to the press point: 40 and 20 pixels become 100 and 50, so 250,250
    // turns into 350,300.
    QCOMPARE(board->code(), QStringLiteral("O,350,300,0"));
    QVERIFY(!board.object(0)->isActive());
    // One setDirty for the placement and one for each of the two moves; the press on the existing
    // attacker emits none.
    QCOMPARE(spies.dirty.count(), 3);
    QCOMPARE(spies.undo.count(), 2);
    // One setActive for each of the two presses.
    QCOMPARE(spies.active.count(), 2);
}

void BoardEditing::placingToolSeesOnlyItsKind()
{
    // A placing tool hit-tests only objects of its own kind.
    Board board;
    board->initCode(QStringLiteral("D,250,250,0"), true);
    board->setMouseMode(eMouseOffensePlayer);
    // So the attacker tool places a new attacker on top of the defender at the same spot, appended
    // to the code.
    click(board.get(), QPoint(100, 100));
    QCOMPARE(board->code(), QStringLiteral("D,250,250,0|O,250,250,0"));
    board->setMouseMode(eMouseBall);
    click(board.get(), QPoint(200, 200));
    board->setMouseMode(eMouseHuetchen);
    click(board.get(), QPoint(40, 40));
    board->setMouseMode(eMouseRinge);
    click(board.get(), QPoint(300, 40));
    board->setMouseMode(eMouseLeiter);
    click(board.get(), QPoint(300, 300));
    board->setMouseMode(eMouseSperre);
    click(board.get(), QPoint(40, 300));
    board->setMouseMode(eMouseDefensePlayer);
    click(board.get(), QPoint(100, 104)); // on the defender: selected, not a second one
    // Each click becomes its pixel position times 2.5. (200,200) gives B,500,500, and the ball has
    // no angle field. Then (40,40) gives 100,100, (300,40) gives 750,100, (300,300) gives 750,750
    // and (40,300) gives 100,750.
    QCOMPARE(board->code(), QStringLiteral("D,250,250,0|O,250,250,0|B,500,500|H,100,100,0|R,750,100,0|K,750,750,0"
                                           "|S,100,750,0"));
}

void BoardEditing::dragIsClampedToTheCourt_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("code");
    // The ball starts at pixel (100,100), code 250,250, and moves by the pointer's offset.
    // (-80,-90) asks for -450,-475, which is clamped to 0,0.
    QTest::newRow("left and top") << int(eBackgroundPlaybook) << QPoint(-80, -90) << "B,0,0";
    // An offset of 320 and 600 pixels would give 1050,1750; the playbook background stops both at
    // 1000.
    QTest::newRow("half court bottom") << int(eBackgroundPlaybook) << QPoint(420, 700) << "B,1000,1000";
    // The goal view stops at 600 down, the full court at 2000.
    QTest::newRow("goal view bottom") << int(eBackgroundTor) << QPoint(200, 700) << "B,500,600";
    QTest::newRow("full court bottom") << int(eBackgroundVollfeld) << QPoint(200, 1700) << "B,500,2000";
}

void BoardEditing::dragIsClampedToTheCourt()
{
    QFETCH(int, background);
    QFETCH(QPoint, to);
    QFETCH(QString, code);
    Board board(400, static_cast<backgroundType>(background));
    board->initCode(QStringLiteral("B,250,250"), true);
    board->setMouseMode(eMouseSelect);
    drag(board.get(), QPoint(100, 100), to);
    QCOMPARE(board->code(), code);
}

void BoardEditing::ctrlClickAndMovingTheSelection()
{
    Board board;
    board->initCode(QStringLiteral("O,250,250,0|D,750,250,0|B,500,750"), true);
    board->setMouseMode(eMouseSelect);
    Spies spies(board.get());
    // A plain click selects the attacker. The Ctrl press below then adds the defender at pixel
    // (300,100) after it, so the selection keeps the order of selecting.
    click(board.get(), QPoint(100, 100));
    QCOMPARE(board->selection().size(), 1);
    press(board.get(), QPoint(300, 100), Qt::LeftButton, Qt::ControlModifier);
    release(board.get(), QPoint(300, 100));
    QCOMPARE(board->selection().size(), 2);
    QCOMPARE(board->selection().at(1), board.object(1));
    // a press on a selected object moves the whole selection
    drag(board.get(), QPoint(300, 100), QPoint(300, 140));
    // 40 pixels down are 100 units, so both selected players go from 250 to 350 while the
    // unselected ball stays.
    QCOMPARE(board->code(), QStringLiteral("O,250,350,0|D,750,350,0|B,500,750"));
    QCOMPARE(board->selection().size(), 2);
    // a press on empty court unselects all
    click(board.get(), QPoint(20, 380));
    QVERIFY(board->selection().isEmpty());
    // Selecting, adding and clearing emit activationChanged at least three times; the exact count
    // is left open.
    QVERIFY(spies.activation.count() >= 3);
}

void BoardEditing::lineInASelectionMovesWhole()
{
    // the line was added to the selection at its end; dragging the attacker moves both whole
    Board board;
    // In pixels, the line runs from (100,300) to (300,300), and the attacker stands at (100,100).
    board->initCode(QStringLiteral("L,250,750,750,750,1,0,0|O,250,250,0"), true);
    board->setMouseMode(eMouseSelect);
    click(board.get(), QPoint(100, 100));
    // The Ctrl press at (300,300) hits the line at its end.
    press(board.get(), QPoint(300, 300), Qt::LeftButton, Qt::ControlModifier);
    release(board.get(), QPoint(300, 300));
    QCOMPARE(board->selection().size(), 2);
    drag(board.get(), QPoint(100, 100), QPoint(100, 60));
    // Dragging the attacker 40 pixels up moves both ends of the line up by 100 too.
    QCOMPARE(board->code(), QStringLiteral("L,250,650,750,650,1,0,0|O,250,150,0"));
    // pressed at its end, that end moves with the rest of the selection
    drag(board.get(), QPoint(300, 260), QPoint(300, 300));
    // The pressed end goes back down to 750 and the attacker follows, while the line's start stays
    // at 650.
    QCOMPARE(board->code(), QStringLiteral("L,250,650,750,750,1,0,0|O,250,250,0"));
}

void BoardEditing::rubberBandBothWays_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("left to right") << QPoint(50, 50) << QPoint(250, 250);
    QTest::newRow("right to left") << QPoint(250, 250) << QPoint(50, 50);
    QTest::newRow("bottom left to top right") << QPoint(50, 250) << QPoint(250, 50);
}

void BoardEditing::rubberBandBothWays()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Board board;
    // In pixels: attacker (100,100), defender (300,100), ball (200,200), and the line from
    // (120,120) to (120,360).
    board->initCode(QStringLiteral("O,250,250,0|D,750,250,0|B,500,500|L,300,300,300,900,1,0,0"), true);
    board->setMouseMode(eMouseSelect);
    drag(board.get(), from, to);
    // The defender lies outside the box. The line is selected although only its start lies inside.
    QCOMPARE(board->selection().size(), 3);
    // The selection follows list order, not the direction of the drag.
    QCOMPARE(board->selection().at(0), board.object(0));
    QCOMPARE(board->selection().at(1), board.object(2));
    QCOMPARE(board->selection().at(2), board.object(3));
    // The box is normalised, so all three directions give the same rectangle.
    QCOMPARE(board->selectionBox(), QRect(QPoint(50, 50), QPoint(250, 250)));
    QVERIFY(board->isBoxShown());
    // a box smaller than 11 by 11 pixels is not shown after release
    drag(board.get(), QPoint(340, 340), QPoint(349, 390));
    // The box is 9 pixels wide though 50 high: one short side is enough to hide it. The press on
    // empty court had cleared the earlier selection, and this box covers no object.
    QVERIFY(!board->isBoxShown());
    QVERIFY(board->selection().isEmpty());
}

void BoardEditing::rightDragRotates()
{
    Board board;
    board->initCode(QStringLiteral("O,250,250,0|B,500,500|L,100,900,600,900,1,0,0|T,800,800,0,0,0,0,ab"
                                   "|P,2,0,255,0,700,100,900,100,800,300"),
                    true);
    board->setMouseMode(eMouseSelect);
    // Ctrl+A selects all five objects, one of each kind.
    QTest::keyClick(board.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(board->selection().size(), 5);
    Spies spies(board.get());
    // The right press lands on the attacker. Dragging 30 pixels up turns it to -90; in the code
    // only the attacker's angle changes.
    press(board.get(), QPoint(100, 100), Qt::RightButton);
    QTest::mouseMove(board.get(), QPoint(100, 80));
    QTest::mouseMove(board.get(), QPoint(100, 70));
    release(board.get(), QPoint(100, 70), Qt::RightButton);
    QCOMPARE(board->code(), QStringLiteral("O,250,250,-90|B,500,500|L,100,900,600,900,1,0,0|T,800,800,0,0,0,0,ab"
                                           "|P,2,0,255,0,700,100,900,100,800,300"));
    // The label turns too, though its code stays the same.
    QCOMPARE(static_cast<BX_UI_PaintObjectText *>(board.object(3))->getAngle(), -90);
    // One setDirty per move, and one undo step for the whole rotation.
    QCOMPARE(spies.dirty.count(), 2);
    QCOMPARE(spies.undo.count(), 1);
}

void BoardEditing::numberingTakesMaxPlusOne()
{
    Board board;
    // Numbers 1, 4 and -7, plus a label with counter 0 and the text abc.
    board->initCode(QStringLiteral("T,100,100,1|T,200,200,4|T,300,300,0,0,0,0,abc|T,400,400,-7"), true);
    // A new number takes its colour from the shared state.
    board.current()->currentColor = QColor(0, 0, 255);
    board->setMouseMode(eMouseNumbering);
    Spies spies(board.get());
    // The new number is 5, that is max(1, 4, -7) + 1, so the label's 0 is ignored. (300,300) is
    // empty court at 750,750. The number carries the blue colour and an empty text.
    click(board.get(), QPoint(300, 300));
    QCOMPARE(board->objects().size(), 5);
    QCOMPARE(board.object(4)->code(), QStringLiteral("T,750,750,5,0,0,255,"));
    QVERIFY(!board.object(4)->isActive());
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 1);
    // on an existing number it selects it; on a text label it places a number
    click(board.get(), QPoint(80, 80));
    QCOMPARE(board->objects().size(), 5);
    // (120,120) is the label abc at 300,300. It is not hit, so a sixth object with the number 6
    // appears.
    click(board.get(), QPoint(120, 120));
    QCOMPARE(board->objects().size(), 6);
    QCOMPARE(board.object(5)->counter(), 6);
    // an empty board starts at 1
    Board empty;
    empty->setMouseMode(eMouseNumbering);
    click(empty.get(), QPoint(10, 10));
    QCOMPARE(empty.object(0)->counter(), 1);
}

void BoardEditing::textLabels()
{
    Board board;
    board->setMouseMode(eMouseTextLabel);
    Spies spies(board.get());
    // A text made only of spaces places nothing and emits nothing.
    board.current()->currentText = QStringLiteral("   ");
    click(board.get(), QPoint(100, 100));
    QVERIFY(board->objects().isEmpty());
    QCOMPARE(spies.dirty.count(), 0);
    QCOMPARE(spies.undo.count(), 0);
    board.current()->currentText = QStringLiteral("zwei Worte");
    board.current()->currentColor = QColor(200, 0, 0);
    click(board.get(), QPoint(100, 100));
    // After the position come the counter 0, the red, green and blue of the current colour, and
    // the text with its inner space kept.
    QCOMPARE(board->code(), QStringLiteral("T,250,250,0,200,0,0,zwei Worte"));
    QCOMPARE(board.object(0)->text(), QStringLiteral("zwei Worte"));
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 1);
}

void BoardEditing::straightLines_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("code");
    // After the four coordinates, three flags tell the tools apart.
    QTest::newRow("run") << int(eMouseSolidLine) << "L,250,250,750,500,1,0,0";
    QTest::newRow("run with ball") << int(eMouseSolidDashLine) << "L,250,250,750,500,0,0,1";
    QTest::newRow("pass") << int(eMouseDashLine) << "L,250,250,750,500,0,0,0";
    QTest::newRow("shot") << int(eMouseDoubleLine) << "L,250,250,750,500,0,1,0";
}

void BoardEditing::straightLines()
{
    QFETCH(int, tool);
    QFETCH(QString, code);
    Board board;
    board->setMouseMode(static_cast<mouseMode>(tool));
    Spies spies(board.get());
    // While the button is held, the line exists only as lineBeingDrawn and is not yet in
    // objects().
    press(board.get(), QPoint(100, 100));
    QVERIFY(board->lineBeingDrawn());
    QVERIFY(board->objects().isEmpty());
    QTest::mouseMove(board.get(), QPoint(200, 150));
    QTest::mouseMove(board.get(), QPoint(300, 200));
    release(board.get(), QPoint(300, 200));
    QVERIFY(!board->lineBeingDrawn());
    // From (100,100) to (300,200) gives 250,250,750,500.
    QCOMPARE(board->code(), code);
    QVERIFY(!board.object(0)->isActive());
    // Unlike a selection drag, the line emits one setDirty for the whole drawing, not one per
    // move.
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 1);
    // the end follows the pointer only within the board
    drag(board.get(), QPoint(100, 300), QPoint(600, 300));
    // 600 pixels would be 1500; the end stops at 1000.
    QCOMPARE(board.object(1)->code().section(QLatin1Char(','), 1, 4), QStringLiteral("250,750,1000,750"));
}

void BoardEditing::twoPhaseCurve()
{
    Board board;
    board->setMouseMode(eMouseSolidCurve);
    Spies spies(board.get());
    // The first drag fixes the chord from 250,250 to 750,250. The curve waits in lineBeingDrawn
    // and has emitted an undo step but no setDirty.
    drag(board.get(), QPoint(100, 100), QPoint(300, 100));
    QVERIFY(board->lineBeingDrawn());
    QVERIFY(board->objects().isEmpty());
    QCOMPARE(spies.dirty.count(), 0);
    QCOMPARE(spies.undo.count(), 1);
    // The second press and drag set the arc point; the arc is shown while the button is held.
    press(board.get(), QPoint(200, 150));
    QTest::mouseMove(board.get(), QPoint(200, 170));
    QTest::mouseMove(board.get(), QPoint(200, 180));
    QVERIFY(board->lineBeingDrawn()->isArcShown());
    release(board.get(), QPoint(200, 180));
    QVERIFY(!board->lineBeingDrawn());
    // The arc point is the release at (200,180), giving 500,450. The last field is 0 for the solid
    // curve.
    QCOMPARE(board->code(), QStringLiteral("C,250,250,750,250,500,450,0"));
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 2);
    auto *curve = static_cast<BX_UI_PaintObjectLine *>(board.object(0));
    QVERIFY(curve->isArcShown());
    QCOMPARE(curve->isSolid(), 1);
    // the dashed curve tool
    board->setMouseMode(eMouseSolidDashCurve);
    drag(board.get(), QPoint(100, 300), QPoint(300, 300));
    drag(board.get(), QPoint(200, 330), QPoint(200, 350));
    // The dashed tool writes 1 in the last field. Its arc release at (200,350) gives 500,875.
    QCOMPARE(board.object(1)->code(), QStringLiteral("C,250,750,750,750,500,875,1"));
}

void BoardEditing::shortCurveIsDropped()
{
    Board board;
    board->setMouseMode(eMouseSolidCurve);
    Spies spies(board.get());
    // A 10-by-10-pixel drag starts no curve.
    drag(board.get(), QPoint(100, 100), QPoint(110, 110));
    QVERIFY(!board->lineBeingDrawn());
    QVERIFY(board->objects().isEmpty());
    QCOMPARE(spies.dirty.count(), 0);
    // leaving the board before the second release drops a waiting curve
    drag(board.get(), QPoint(100, 100), QPoint(300, 100));
    QVERIFY(board->lineBeingDrawn());
    // A Leave event sent straight to the board.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(board.get(), &leave);
    QVERIFY(!board->lineBeingDrawn());
    QVERIFY(board->objects().isEmpty());
}

void BoardEditing::polygonFinishedByRightClick()
{
    Board board;
    board.current()->currentPolygonColor = QColor(0, 0, 255);
    board->setMouseMode(eMousePolygon);
    Spies spies(board.get());
    // The first click starts the polygon with a vertex at 250,250.
    click(board.get(), QPoint(100, 100));
    QVERIFY(board->polygonBeingDrawn());
    // A pressed drag adds its vertex at the release point, (300,100), not at the press.
    press(board.get(), QPoint(200, 100));
    QTest::mouseMove(board.get(), QPoint(300, 100));
    release(board.get(), QPoint(300, 100));
    // a right click with two vertices finishes nothing
    click(board.get(), QPoint(300, 300), Qt::RightButton);
    QVERIFY(board->polygonBeingDrawn());
    click(board.get(), QPoint(200, 300));
    // The right click that finishes adds no vertex at (50,50).
    click(board.get(), QPoint(50, 50), Qt::RightButton);
    QVERIFY(!board->polygonBeingDrawn());
    // The fields are 2 and 0, then the polygon colour 0,0,255 from the shared state, then the
    // three vertices.
    QCOMPARE(board->code(), QStringLiteral("P,2,0,0,255,250,250,750,250,500,750"));
    QVERIFY(!board.object(0)->isActive());
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 1);
    // leaving finishes a valid polygon and drops another
    click(board.get(), QPoint(20, 380));
    click(board.get(), QPoint(60, 380));
    click(board.get(), QPoint(60, 340));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(board.get(), &leave);
    // Three clicks made a polygon that Leave finished. The single-vertex polygon started next is
    // dropped by the second Leave.
    QCOMPARE(board->objects().size(), 2);
    click(board.get(), QPoint(380, 380));
    QCoreApplication::sendEvent(board.get(), &leave);
    QCOMPARE(board->objects().size(), 2);
    QVERIFY(!board->polygonBeingDrawn());
}

void BoardEditing::deleteSelection()
{
    Board board;
    board->initCode(QStringLiteral("O,250,250,0|D,750,250,0|B,500,500"), true);
    board->setMouseMode(eMouseOffensePlayer);
    Spies spies(board.get());
    // Delete with a placing tool removes nothing.
    QTest::keyClick(board.get(), Qt::Key_Delete);
    QCOMPARE(board->objects().size(), 3);
    board->setMouseMode(eMouseSelect);
    QTest::keyClick(board.get(), Qt::Key_Delete);
    // Delete in select mode with nothing selected emits no setDirty either.
    QCOMPARE(spies.dirty.count(), 0);
    click(board.get(), QPoint(100, 100));
    press(board.get(), QPoint(200, 200), Qt::LeftButton, Qt::ControlModifier);
    release(board.get(), QPoint(200, 200));
    // The attacker and the ball are selected, so only the defender stays.
    QTest::keyClick(board.get(), Qt::Key_Delete);
    QCOMPARE(board->code(), QStringLiteral("D,750,250,0"));
    QVERIFY(board->selection().isEmpty());
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 1);
    QTest::keyClick(board.get(), Qt::Key_A, Qt::ControlModifier);
    // Backspace deletes too, and each deletion is one undo step.
    QTest::keyClick(board.get(), Qt::Key_Backspace);
    QVERIFY(board->objects().isEmpty());
    QCOMPARE(spies.undo.count(), 2);
}

void BoardEditing::copyAndPaste()
{
    Board board;
    board->initCode(QStringLiteral("O,250,250,0|D,750,250,0|B,500,500"), true);
    board->setMouseMode(eMouseSelect);
    Spies spies(board.get());
    board.current()->copiedObjectsCode = QStringLiteral("old");
    // Ctrl+C with an empty selection empties the clipboard in the shared state. The Ctrl+V after
    // it then adds nothing and emits nothing.
    QTest::keyClick(board.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(board.current()->copiedObjectsCode, QString());
    QTest::keyClick(board.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(board->objects().size(), 3);
    QCOMPARE(spies.dirty.count(), 0);
    QCOMPARE(spies.undo.count(), 0);
    // selected in the order of selection: the ball, then the attacker
    click(board.get(), QPoint(200, 200));
    press(board.get(), QPoint(100, 100), Qt::LeftButton, Qt::ControlModifier);
    release(board.get(), QPoint(100, 100));
    QTest::keyClick(board.get(), Qt::Key_C, Qt::ControlModifier);
    // The copied code lists objects in selection order, not list order.
    QCOMPARE(board.current()->copiedObjectsCode, QStringLiteral("B,500,500|O,250,250,0"));
    // another board, any tool, takes it
    BX_UI_PaintWidget second(board.db.get(), 200, eBackgroundVollfeld);
    second.setMouseMode(eMouseBall);
    QSignalSpy secondUndo(&second, &BX_UI_PaintWidget::setUndoStep);
    QTest::keyClick(&second, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(second.code(), QStringLiteral("B,500,500|O,250,250,0"));
    QCOMPARE(secondUndo.count(), 1);
    // Pasted objects are not selected.
    QVERIFY(second.selection().isEmpty());
    QTest::keyClick(board.get(), Qt::Key_V, Qt::ControlModifier);
    // The paste appends at the end of the list. It costs one setDirty and one undo step; the
    // selecting clicks emitted neither.
    QCOMPARE(board->code(), QStringLiteral("O,250,250,0|D,750,250,0|B,500,500|B,500,500|O,250,250,0"));
    QCOMPARE(spies.dirty.count(), 1);
    QCOMPARE(spies.undo.count(), 1);
}

void BoardEditing::verticalLineSelectedHalfway()
{
    Board board;
    // In pixels, the pass runs at x 200 from y 40 to 360, and the run from (40,40) to (48,360).
    board->initCode(QStringLiteral("L,500,100,500,900,0,0,0|L,100,100,120,900,1,0,0"), true);
    board->setMouseMode(eMouseSelect);
    // One pixel beside the vertical pass, about halfway down.
    click(board.get(), QPoint(201, 200));
    QCOMPARE(board->selection().size(), 1);
    QCOMPARE(board->selection().first(), board.object(0));
    // At y 250 the slanted run lies near x 45.
    click(board.get(), QPoint(45, 250));
    QCOMPARE(board->selection().size(), 1);
    QCOMPARE(board->selection().first(), board.object(1));
    // the pass tool grabs the pass halfway and drags it whole
    board->setMouseMode(eMouseDashLine);
    // Pressed on a pass, the pass tool moves it instead of drawing. 40 pixels are 100 units, so x
    // goes from 500 to 600, and no third object appears.
    drag(board.get(), QPoint(199, 300), QPoint(239, 300));
    QCOMPARE(board.object(0)->code(), QStringLiteral("L,600,100,600,900,0,0,0"));
    QCOMPARE(board->objects().size(), 2);
}

void BoardEditing::activeDrawingObjectNeverDangles()
{
    Board board;
    BX_DB_Current *state = board.current();
    board->initCode(QStringLiteral("T,250,250,0,0,0,0,abc|O,750,750,0"), true);
    board->setMouseMode(eMouseSelect);
    Spies spies(board.get());
    click(board.get(), QPoint(100, 100));
    // The shared currentPaintObject points at the selected label, and updatePlaybookObject fires
    // once.
    QCOMPARE(state->currentPaintObject, board.object(0));
    QCOMPARE(spies.object.count(), 1);
    // Clicking the same object again does not fire updatePlaybookObject a second time.
    click(board.get(), QPoint(100, 100));
    QCOMPARE(spies.object.count(), 1);
    // Delete
    QTest::keyClick(board.get(), Qt::Key_Delete);
    QCOMPARE(state->currentPaintObject, nullptr);
    // reading a code with clear
    click(board.get(), QPoint(300, 300));
    QCOMPARE(state->currentPaintObject, board.object(0));
    // A new code replaces the objects and clears the pointer.
    board->initCode(QStringLiteral("B,1,1"), true);
    QCOMPARE(state->currentPaintObject, nullptr);
    // a click on empty court clears it
    board->initCode(QStringLiteral("B,500,500"), true);
    click(board.get(), QPoint(200, 200));
    QCOMPARE(state->currentPaintObject, board.object(0));
    click(board.get(), QPoint(20, 20));
    QCOMPARE(state->currentPaintObject, nullptr);
    // the game court functions
    click(board.get(), QPoint(200, 200));
    QVERIFY(state->currentPaintObject);
    // setActiveAction and setActiveRow with null both clear the pointer. Before each next case the
    // test sets the tool and the code again.
    board->setActiveAction(nullptr, nullptr, true);
    QCOMPARE(state->currentPaintObject, nullptr);
    board->setMouseMode(eMouseSelect);
    board->initCode(QStringLiteral("B,500,500"), true);
    click(board.get(), QPoint(200, 200));
    QVERIFY(state->currentPaintObject);
    board->setActiveRow(nullptr);
    QCOMPARE(state->currentPaintObject, nullptr);
    // the board's end
    board->setMouseMode(eMouseSelect);
    board->initCode(QStringLiteral("B,500,500"), true);
    click(board.get(), QPoint(200, 200));
    QVERIFY(state->currentPaintObject);
    // Destroying the widget while the facade lives also clears the pointer, so the shared state is
    // left with no deleted object.
    board.board.reset();
    QCOMPARE(state->currentPaintObject, nullptr);
}

void BoardEditing::leavingTheBoard()
{
    Board board;
    board->initCode(QStringLiteral("O,250,250,0|T,750,750,0,0,0,0,abc"), true);
    board->setMouseMode(eMouseSelect);
    QEvent leave(QEvent::Leave);
    click(board.get(), QPoint(100, 100));
    QCoreApplication::sendEvent(board.get(), &leave);
    // Leave unselects the attacker.
    QVERIFY(board->selection().isEmpty());
    QVERIFY(!board.object(0)->isActive());
    click(board.get(), QPoint(300, 300));
    QCoreApplication::sendEvent(board.get(), &leave);
    // The selected label stays selected after Leave, and the board turns off mouse tracking.
    QCOMPARE(board->selection().size(), 1);
    QVERIFY(!board->hasMouseTracking());
}

void BoardEditing::cursors()
{
    Board board;
    board->initCode(QStringLiteral("O,250,250,0"), true);
    board->setMouseMode(eMouseOffensePlayer);
    bool none = true;
    // A 20-by-20 bitmap cursor with its hot spot at the centre.
    const QCursor cursor = board->toolCursor(&none);
    QVERIFY(!none);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(20, 20));
    QCOMPARE(cursor.hotSpot(), QPoint(10, 10));
    board->setMouseMode(eMouseLeiter);
    QCOMPARE(board->toolCursor().pixmap().size(), QSize(13, 13));
    board->setMouseMode(eMouseSelect);
    QCOMPARE(board->toolCursor().shape(), Qt::WhatsThisCursor);
    board->setMouseMode(eMousePolygon);
    QCOMPARE(board->toolCursor().shape(), Qt::CrossCursor);
    board->setMouseMode(eMouseNone);
    board->toolCursor(&none);
    // eMouseNone reports through the flag that it has no tool cursor.
    QVERIFY(none);
    // over an object the pointing hand; the board takes back only its own override
    board->setMouseMode(eMouseOffensePlayer);
    // An override set outside the board stays beneath the board's own overrides.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QEnterEvent enter(QPointF(0, 0), QPointF(0, 0), QPointF(0, 0));
    QCoreApplication::sendEvent(board.get(), &enter);
    // Entering the board turns mouse tracking on.
    QVERIFY(board->hasMouseTracking());
    hover(board.get(), QPoint(100, 100));
    // Over the attacker, the pointing hand appears, with the object's name as tooltip.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QCOMPARE(QToolTip::text(), QStringLiteral("Angreifer"));
    hover(board.get(), QPoint(300, 300));
    // Over empty court, the tool's bitmap cursor appears instead.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(board.get(), &leave);
    // Leave removes only the board's overrides. Restoring the outside one then leaves none, so the
    // board's pushes and pops balance.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

BX_TEST_CLASS(BoardEditing)
#include "tst_boardediting.moc"
