// The paint objects on their own: pixels to thousandths, moving and clamping,
// rotation, line and curve geometry, and the hit tests of every kind under
// every tool that concerns it.
#include "BX_TestBoard.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectPiece.h"
#include "BX_UI_PaintObjectPolygon.h"
#include "BX_UI_PaintObjectText.h"

#include <QTest>

using BX_TestBoard::Board;

// Each test builds paint objects on its own, or through a Board of the given pixel width, and
// checks their code strings, positions in thousandths and hit results against hand-worked pixel
// numbers.
class PaintObjects : public QObject
{
    Q_OBJECT

private slots:
    void pixelsToThousandths();
    void moveIsClamped_data();
    void moveIsClamped();
    void onePixelOnAWideBoardMovesNothing();
    void rectangleEdgeIsOutside();
    void rotation();
    void lineValidity();
    void curveGeometry();
    void straightCurves();
    void lineEndDraggedPastTheEdgeShiftsTheLine();
    void movedStartTakesTheMiddleAlong();
    void polygonMoves();
    void polygonColours();
    void hitTests_data();
    void hitTests();
    void lineGrabs_data();
    void lineGrabs();
    void polygonGrabs();
};

// Pixels turn into thousandths of the board width and back with the fractions dropped both ways,
// so a round trip can lose a pixel.
void PaintObjects::pixelsToThousandths()
{
    // 199 * 1000 / 400 = 497.5 is kept as 497, and 497 * 400 / 1000 = 198.8 comes back as pixel
    // 198, not 199.
    BX_UI_PaintObjectBall ball(QPoint(199, 50), 400, 400);
    QCOMPARE(ball.getX(), 497);
    QCOMPARE(ball.getY(), 125);
    QCOMPARE(ball.code(), QStringLiteral("B,497,125"));
    QCOMPARE(ball.pixelPosition(), QPoint(198, 50));
}

// Both axes are scaled by the width, so the lowest y in thousandths is height * 1000 / width: 1000
// for height 400, 600 for 240 and 2000 for 800.
void PaintObjects::moveIsClamped_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("past the left edge") << 400 << QPoint(-300, 200) << QPoint(0, 500);
    QTest::newRow("past the bottom of the half court") << 400 << QPoint(200, 900) << QPoint(500, 1000);
    QTest::newRow("past the bottom of the goal view") << 240 << QPoint(200, 900) << QPoint(500, 600);
    // The full court allows y up to 2000, so 700 pixels give 1750 unclamped while x 900 is held at
    // 1000.
    QTest::newRow("past the right of the full court") << 800 << QPoint(900, 700) << QPoint(1000, 1750);
}

// Each row starts the player at pixel (200, 200), which is (500, 500) in thousandths, and drags it
// by its centre to the row's point.
void PaintObjects::moveIsClamped()
{
    QFETCH(int, height);
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    BX_UI_PaintObjectOffensePlayer player(QPoint(200, 200), 400, height, 0);
    // translate reports true here even though the target lies off the board: the move is clamped,
    // not refused.
    QVERIFY(player.translate(QPoint(200, 200), to));
    QCOMPARE(QPoint(player.getX(), player.getY()), expected);
}

// On a board 1200 pixels wide one pixel is 0.83 thousandths, which truncates to no move at all; 12
// pixels make exactly 10.
void PaintObjects::onePixelOnAWideBoardMovesNothing()
{
    BX_UI_PaintObjectDefensePlayer player(QPoint(600, 600), 1200, 1200, 0);
    QVERIFY(player.translate(QPoint(600, 600), QPoint(601, 601)));
    QCOMPARE(QPoint(player.getX(), player.getY()), QPoint(500, 500));
    QVERIFY(player.translate(QPoint(600, 600), QPoint(612, 600)));
    QCOMPARE(player.getX(), 510);
}

// A point on the border of the rectangle is outside: the ball at pixel (100, 100) is missed by
// rectangles whose left or right edge sits at x 100.
void PaintObjects::rectangleEdgeIsOutside()
{
    BX_UI_PaintObjectBall ball(QPoint(100, 100), 400, 400);
    QVERIFY(!ball.isOnPos(QRect(QPoint(100, 50), QPoint(200, 150))));
    QVERIFY(!ball.isOnPos(QRect(QPoint(50, 50), QPoint(100, 150))));
    QVERIFY(ball.isOnPos(QRect(QPoint(99, 99), QPoint(101, 101))));
}

// Only objects with an angle turn: the player and the label return true, while the ball and the
// line return false.
void PaintObjects::rotation()
{
    BX_UI_PaintObjectOffensePlayer player(QPoint(100, 100), 400, 400, 0);
    // Dragging from the player's centre towards (150, 70), up and to the right, gives -90, which
    // appears as the fourth field of its code.
    QVERIFY(player.rotate(QPoint(100, 100), QPoint(150, 70)));
    QCOMPARE(player.getAngle(), -90);
    QCOMPARE(player.code(), QStringLiteral("O,250,250,-90"));
    // The label reports 30 after the drag, while its code string is checked as the fixed text
    // below.
    BX_UI_PaintObjectText label(QPoint(100, 100), Qt::black, 2, QString(), 400, 400, 0);
    QVERIFY(label.rotate(QPoint(0, 0), QPoint(0, 10)));
    QCOMPARE(label.getAngle(), 30);
    QCOMPARE(label.code(), QStringLiteral("T,250,250,2,0,0,0,"));
    BX_UI_PaintObjectBall ball(QPoint(100, 100), 400, 400);
    QVERIFY(!ball.rotate(QPoint(0, 0), QPoint(0, 10)));
    BX_UI_PaintObjectLine line(QPoint(100, 100), 1, 0, 0, false, 400, 400);
    QVERIFY(!line.rotate(QPoint(0, 0), QPoint(0, 10)));
}

// A line is valid only when its ends lie at least 50 apart: (100, 100) to (130, 140) is 50
// exactly, and moving the end to 129 makes it about 49.4.
void PaintObjects::lineValidity()
{
    // A board 1000 wide makes pixels and thousandths the same, so the positions given are also the
    // numbers in the code.
    BX_UI_PaintObjectLine line(QPoint(0, 0), 1, 0, 0, false, 1000, 1000);
    line.setPosition(100, 100);
    line.setEnd(130, 140);
    QVERIFY(line.isValid());
    line.setEnd(129, 140);
    QVERIFY(!line.isValid());
}

// The arc runs through start, middle and end, so (0, 0), (500, 500) and (1000, 0) give a centre at
// (500, 0) with radius 500, from -180 to 0 degrees, a span of 180.
void PaintObjects::curveGeometry()
{
    BX_UI_PaintObjectLine curve(QPoint(0, 0), 1, 0, 0, true, 1000, 1000);
    curve.setEnd(1000, 0);
    curve.setMiddle(500, 500);
    curve.calcCenterRadius();
    QVERIFY(curve.isArcShown());
    QCOMPARE(curve.centerX(), 500.0);
    QCOMPARE(curve.centerY(), 0.0);
    QCOMPARE(curve.getRadius(), 500.0);
    // The start angle is compared within a tolerance because it comes from floating point; the end
    // angle is compared exactly.
    QVERIFY(qAbs(curve.getStartAngle() + 180.0) < 1e-4);
    QCOMPARE(qAbs(curve.getEndAngle()), 0.0);
    QVERIFY(qAbs(curve.getSpan() - 180.0) < 1e-4);
}

// A curve whose middle lies on the chord between its ends, or almost on its start, counts as
// straight: no arc is shown and a click on the middle does not grab it.
void PaintObjects::straightCurves()
{
    Board board(400);
    board->initCode(QStringLiteral("C,100,100,900,100,500,100,0|C,100,100,900,100,102,101,0"), true);
    for (int i = 0; i < 2; ++i) {
        auto *curve = static_cast<BX_UI_PaintObjectLine *>(board.object(i));
        QVERIFY(!curve->isArcShown());
        // The middle in thousandths is turned into pixels the same way the board does, so (102,
        // 101) lands on pixel (40, 40) just like (100, 100).
        const QPoint middle(curve->getMiddle().x() * 400 / 1000, curve->getMiddle().y() * 400 / 1000);
        BX_UI_PaintObject *hit = nullptr;
        curve->isOnPos(middle, eMouseSelect, &hit);
        QVERIFY(!curve->middleGrabbed());
    }
}

// The line runs from pixel (200, 200) to (320, 200); clicking its end grabs that end.
void PaintObjects::lineEndDraggedPastTheEdgeShiftsTheLine()
{
    Board board(400);
    board->initCode(QStringLiteral("L,500,500,800,500,1,0,0"), true);
    auto *line = static_cast<BX_UI_PaintObjectLine *>(board.object(0));
    BX_UI_PaintObject *hit = nullptr;
    QVERIFY(line->isOnPos(QPoint(320, 200), eMouseSelect, &hit));
    QVERIFY(line->endGrabbed());
    // Dragging the end 100 pixels, 250 thousandths, would put it at 1050, so it stops at 1000 and
    // the 50 left over move the start from 500 back to 450.
    line->translate(QPoint(320, 200), QPoint(420, 200));
    QCOMPARE(line->code(), QStringLiteral("L,450,500,1000,500,1,0,0"));
    // A click halfway along grabs the whole line, and since its end already sits at 1000, a move
    // right is refused entirely and the code stays as it was.
    QVERIFY(line->isOnPos(QPoint(250, 201), eMouseSelect, &hit));
    QVERIFY(!line->startGrabbed() && !line->endGrabbed());
    line->translate(QPoint(200, 200), QPoint(300, 200));
    QCOMPARE(line->code(), QStringLiteral("L,450,500,1000,500,1,0,0"));
}

// The line runs from pixel (100, 100) to (300, 100); dragging the start 200 pixels down is 500
// thousandths, so start and middle move to (250, 750).
void PaintObjects::movedStartTakesTheMiddleAlong()
{
    // a straight line's middle is its start, also after the start was dragged,
    // so a rubber band around the old start no longer catches the line
    Board board(400);
    board->initCode(QStringLiteral("L,250,250,750,250,1,0,0"), true);
    auto *line = static_cast<BX_UI_PaintObjectLine *>(board.object(0));
    // The hit test with a tool records which end is grabbed; translate then moves only that end.
    QVERIFY(line->isOnPos(QPoint(100, 100), eMouseSelect, nullptr));
    QVERIFY(line->startGrabbed());
    line->translate(QPoint(100, 100), QPoint(100, 300));
    QCOMPARE(line->code(), QStringLiteral("L,250,750,750,250,1,0,0"));
    QCOMPARE(line->getMiddle(), QPoint(250, 750));
    // The rectangle test, unlike the point test, takes no tool and checks only the middle, so it
    // follows the moved start.
    QVERIFY(!line->isOnPos(QRect(QPoint(90, 90), QPoint(110, 110))));
    QVERIFY(line->isOnPos(QRect(QPoint(90, 290), QPoint(110, 310))));
}

// The vertices in pixels are (40, 40), (120, 40) and (80, 120); a click inside the polygon but
// away from every vertex grabs the whole polygon.
void PaintObjects::polygonMoves()
{
    Board board(400);
    board->initCode(QStringLiteral("P,2,0,255,0,100,100,300,100,200,300"), true);
    auto *polygon = static_cast<BX_UI_PaintObjectPolygon *>(board.object(0));
    BX_UI_PaintObject *hit = nullptr;
    QVERIFY(polygon->isOnPos(QPoint(80, 60), eMouseSelect, &hit));
    QCOMPARE(polygon->grabbedVertex(), -1);
    // The drag is 200 thousandths to the left, but the leftmost vertex can only go 100, so all
    // three vertices move 100 and the shape stays the same.
    polygon->translate(QPoint(80, 60), QPoint(0, 60));
    QCOMPARE(polygon->code(), QStringLiteral("P,2,0,255,0,0,100,200,100,100,300"));
    // Pixel (80, 40) is now vertex 1 at (200, 100), so the drag that follows moves that vertex
    // alone and clamps it at 1000.
    QVERIFY(polygon->isOnPos(QPoint(80, 40), eMouseSelect, &hit));
    QCOMPARE(polygon->grabbedVertex(), 1);
    polygon->translate(QPoint(80, 40), QPoint(500, 40));
    QCOMPARE(polygon->code(), QStringLiteral("P,2,0,255,0,0,100,1000,100,100,300"));
}

// The fill is the outline colour at alpha 50 and the active fill the same colour at alpha 25; it
// is valid only with three points, the start and two added.
void PaintObjects::polygonColours()
{
    BX_UI_PaintObjectPolygon polygon(QPoint(10, 10), Qt::green, 400, 400);
    polygon.setColor(QColor(255, 0, 0));
    QCOMPARE(polygon.getColor(), QColor(255, 0, 0));
    QCOMPARE(polygon.fillColour(), QColor(255, 0, 0, 50));
    QCOMPARE(polygon.activeFillColour(), QColor(255, 0, 0, 25));
    QVERIFY(!polygon.isValid());
    polygon.addPoint(QPoint(100, 10));
    QVERIFY(!polygon.isValid());
    polygon.addPoint(QPoint(100, 100));
    QVERIFY(polygon.isValid());
    QVERIFY(polygon.isArea() && polygon.isPolygon() && polygon.hasColor());
}

// Each row is a code string for a single object, the tool in use, a pixel on a board 400 pixels
// wide, and whether that pixel hits the object.
void PaintObjects::hitTests_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");

    // on a board 400 pixels wide: 500 thousandths are pixel 200, width/50 = 8
    const QString attacker = QStringLiteral("O,500,500,0");
    // The offense player's square reaches 7 pixels from the centre: 207 and 193 are in, while 8
    // pixels off is out.
    QTest::newRow("attacker, select, corner of the square") << attacker << int(eMouseSelect) << QPoint(207, 193) << true;
    QTest::newRow("attacker, select, past the square") << attacker << int(eMouseSelect) << QPoint(208, 200) << false;
    QTest::newRow("attacker, its tool") << attacker << int(eMouseOffensePlayer) << QPoint(200, 200) << true;
    QTest::newRow("attacker, defender tool") << attacker << int(eMouseDefensePlayer) << QPoint(200, 200) << false;
    QTest::newRow("attacker, line tool") << attacker << int(eMouseSolidLine) << QPoint(200, 200) << false;
    const QString defender = QStringLiteral("D,500,500,0");
    // The defender is a circle: 8 pixels straight out and 8.49 along the diagonal hit, 9.9 misses.
    QTest::newRow("defender, at radius") << defender << int(eMouseDefensePlayer) << QPoint(208, 200) << true;
    QTest::newRow("defender, diagonal 8.49") << defender << int(eMouseSelect) << QPoint(206, 206) << true;
    QTest::newRow("defender, diagonal 9.9") << defender << int(eMouseSelect) << QPoint(207, 207) << false;
    QTest::newRow("defender, attacker tool") << defender << int(eMouseOffensePlayer) << QPoint(200, 200) << false;
    QTest::newRow("barrier, its tool") << "S,500,500,0" << int(eMouseSperre) << QPoint(200, 208) << true;
    QTest::newRow("barrier, cone tool") << "S,500,500,0" << int(eMouseHuetchen) << QPoint(200, 200) << false;
    // 400 / 120 is 3.33, so 3 pixels hit and 4 miss.
    QTest::newRow("ball, width/120") << "B,500,500" << int(eMouseBall) << QPoint(203, 200) << true;
    QTest::newRow("ball, past") << "B,500,500" << int(eMouseSelect) << QPoint(204, 200) << false;
    QTest::newRow("ball, attacker tool") << "B,500,500" << int(eMouseOffensePlayer) << QPoint(200, 200) << false;
    QTest::newRow("cone, its tool") << "H,500,500,0" << int(eMouseHuetchen) << QPoint(200, 192) << true;
    QTest::newRow("cone, past") << "H,500,500,0" << int(eMouseHuetchen) << QPoint(200, 191) << false;
    // The rings reach 12 pixels (in), 13 is out; the ladder below reaches 16, 17 is out.
    QTest::newRow("rings, 1.5 R") << "R,500,500,0" << int(eMouseRinge) << QPoint(212, 200) << true;
    QTest::newRow("rings, past") << "R,500,500,0" << int(eMouseSelect) << QPoint(213, 200) << false;
    QTest::newRow("rings, ladder tool") << "R,500,500,0" << int(eMouseLeiter) << QPoint(200, 200) << false;
    QTest::newRow("ladder, 2 R") << "K,500,500,0" << int(eMouseLeiter) << QPoint(200, 216) << true;
    QTest::newRow("ladder, past") << "K,500,500,0" << int(eMouseLeiter) << QPoint(200, 217) << false;

    // a solid line from pixel (100, 100) to (300, 100)
    const QString run = QStringLiteral("L,250,250,750,250,1,0,0");
    // Points along a straight line count within 2 pixels, 3 pixels off is out, and nothing counts
    // beyond its ends.
    QTest::newRow("run, start") << run << int(eMouseSelect) << QPoint(101, 101) << true;
    QTest::newRow("run, end") << run << int(eMouseSolidLine) << QPoint(299, 100) << true;
    QTest::newRow("run, middle") << run << int(eMouseSolidLine) << QPoint(200, 102) << true;
    QTest::newRow("run, 3 pixels off") << run << int(eMouseSelect) << QPoint(200, 103) << false;
    QTest::newRow("run, beyond the end") << run << int(eMouseSelect) << QPoint(305, 100) << false;
    QTest::newRow("run, pass tool") << run << int(eMouseDashLine) << QPoint(200, 100) << false;
    QTest::newRow("run, curve tool") << run << int(eMouseSolidCurve) << QPoint(200, 100) << false;
    QTest::newRow("run, polygon tool") << run << int(eMousePolygon) << QPoint(200, 100) << false;
    // a vertical pass at x = 200 from y = 40 to 360
    const QString pass = QStringLiteral("L,500,100,500,900,0,0,0");
    QTest::newRow("vertical pass, halfway") << pass << int(eMouseDashLine) << QPoint(202, 200) << true;
    QTest::newRow("vertical pass, 3 pixels beside") << pass << int(eMouseSelect) << QPoint(203, 200) << false;
    QTest::newRow("vertical pass, below its end") << pass << int(eMouseSelect) << QPoint(200, 364) << false;
    QTest::newRow("vertical pass, run tool") << pass << int(eMouseSolidLine) << QPoint(200, 200) << false;
    // a steep line from (100, 40) to (110, 360)
    QTest::newRow("steep line, along") << "L,250,100,275,900,1,0,0" << int(eMouseSelect) << QPoint(107, 250) << true;
    const QString shot = QStringLiteral("L,250,250,750,250,0,1,0");
    // Both the shot tool and the pass tool hit this line, while below, the pass tool misses a run
    // with ball.
    QTest::newRow("shot, shot tool") << shot << int(eMouseDoubleLine) << QPoint(200, 100) << true;
    QTest::newRow("shot, pass tool") << shot << int(eMouseDashLine) << QPoint(200, 100) << true;
    const QString withBall = QStringLiteral("L,250,250,750,250,0,0,1");
    QTest::newRow("run with ball, its tool") << withBall << int(eMouseSolidDashLine) << QPoint(200, 100) << true;
    QTest::newRow("run with ball, pass tool") << withBall << int(eMouseDashLine) << QPoint(200, 100) << false;
    // a curve from (100, 200) through (200, 300) to (300, 200): centre (200, 200), radius 100
    const QString curve = QStringLiteral("C,250,500,750,500,500,750,0");
    // The point (271, 271) is about 100.4 from the centre, so it lies on the arc; (200, 100) is on
    // the circle but outside the arc, and the centre on the chord is not on the line.
    QTest::newRow("curve, start") << curve << int(eMouseSolidCurve) << QPoint(100, 201) << true;
    QTest::newRow("curve, end") << curve << int(eMouseSelect) << QPoint(301, 200) << true;
    QTest::newRow("curve, middle") << curve << int(eMouseSelect) << QPoint(200, 298) << true;
    QTest::newRow("curve, on the arc") << curve << int(eMouseSelect) << QPoint(271, 271) << true;
    QTest::newRow("curve, circle beyond the arc") << curve << int(eMouseSelect) << QPoint(200, 100) << false;
    QTest::newRow("curve, chord") << curve << int(eMouseSelect) << QPoint(200, 200) << false;
    QTest::newRow("curve, straight tool") << curve << int(eMouseSolidLine) << QPoint(200, 298) << false;
    QTest::newRow("dash curve, its tool") << "C,250,500,750,500,500,750,1" << int(eMouseSolidDashCurve)
                                          << QPoint(271, 271) << true;
    // a square polygon from (100, 100) to (300, 300)
    const QString square = QStringLiteral("P,3,0,255,0,250,250,750,250,750,750,250,750");
    // Edges count within 2 pixels, and every point inside the square counts too; 10 pixels beyond
    // an edge does not.
    QTest::newRow("polygon, vertex") << square << int(eMousePolygon) << QPoint(101, 100) << true;
    QTest::newRow("polygon, edge") << square << int(eMouseSelect) << QPoint(200, 98) << true;
    QTest::newRow("polygon, vertical edge") << square << int(eMouseSelect) << QPoint(302, 200) << true;
    QTest::newRow("polygon, inside") << square << int(eMouseSelect) << QPoint(200, 200) << true;
    QTest::newRow("polygon, outside") << square << int(eMouseSelect) << QPoint(310, 200) << false;
    QTest::newRow("polygon, attacker tool") << square << int(eMouseOffensePlayer) << QPoint(200, 200) << false;
    // labels, not yet painted: a square of +-8 pixels
    const QString text = QStringLiteral("T,500,500,0,0,0,0,abc");
    const QString number = QStringLiteral("T,500,500,2");
    QTest::newRow("text label, select") << text << int(eMouseSelect) << QPoint(207, 207) << true;
    QTest::newRow("text label, text tool") << text << int(eMouseTextLabel) << QPoint(200, 200) << true;
    QTest::newRow("text label, numbering tool") << text << int(eMouseNumbering) << QPoint(200, 200) << false;
    // The number label is hit by the numbering tool within its square, but pixel 192, 8 off, is
    // already outside.
    QTest::newRow("number label, numbering tool") << number << int(eMouseNumbering) << QPoint(193, 193) << true;
    QTest::newRow("number label, on the edge") << number << int(eMouseNumbering) << QPoint(192, 200) << false;
    QTest::newRow("number label, text tool") << number << int(eMouseTextLabel) << QPoint(200, 200) << false;
    // A label with nothing after its position still gets the square of 8 pixels.
    QTest::newRow("empty label, select") << "T,500,500,0" << int(eMouseSelect) << QPoint(205, 205) << true;
}

// The board reads the row's code and must accept it; the hit test sets found to the object only
// when it reports a hit and leaves it null otherwise.
void PaintObjects::hitTests()
{
    QFETCH(QString, part);
    QFETCH(int, tool);
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    Board board(400);
    QVERIFY(board->initCode(part, true));
    BX_UI_PaintObject *found = nullptr;
    QCOMPARE(board.object(0)->isOnPos(point, static_cast<mouseMode>(tool), &found), hit);
    QCOMPARE(found, hit ? board.object(0) : nullptr);
}

// The grab column gives 1 for start, 2 for end, 3 for middle and 0 for a click on the arc itself,
// which grabs the whole curve.
void PaintObjects::lineGrabs_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("grab");
    QTest::newRow("start") << QPoint(102, 200) << 1;
    QTest::newRow("end") << QPoint(300, 198) << 2;
    QTest::newRow("middle") << QPoint(200, 300) << 3;
    QTest::newRow("arc") << QPoint(271, 271) << 0;
}

// The curve runs through pixels (100, 200), (200, 300) and (300, 200).
void PaintObjects::lineGrabs()
{
    QFETCH(QPoint, point);
    QFETCH(int, grab);
    Board board(400);
    board->initCode(QStringLiteral("C,250,500,750,500,500,750,0"), true);
    auto *curve = static_cast<BX_UI_PaintObjectLine *>(board.object(0));
    QVERIFY(curve->isOnPos(point, eMouseSelect, nullptr));
    QCOMPARE(curve->startGrabbed(), grab == 1);
    QCOMPARE(curve->endGrabbed(), grab == 2);
    QCOMPARE(curve->middleGrabbed(), grab == 3);
    // moving the grabbed point bends the curve; moving the whole keeps its shape
    curve->translate(point, point + QPoint(0, 20));
    // A drag of 20 pixels is 50 thousandths: a grabbed middle moves from 750 to 800, and a grab on
    // the arc moves all three points down by 50.
    if (grab == 3)
        QCOMPARE(curve->code(), QStringLiteral("C,250,500,750,500,500,800,0"));
    else if (grab == 0)
        QCOMPARE(curve->code(), QStringLiteral("C,250,550,750,550,500,800,0"));
    QVERIFY(curve->isArcShown());
}

// Each hit test sets the grabbed vertex again: vertex 0 at pixel (100, 100), vertex 2 at (300,
// 300), and -1 for a click inside the polygon.
void PaintObjects::polygonGrabs()
{
    Board board(400);
    board->initCode(QStringLiteral("P,3,0,255,0,250,250,750,250,750,750,250,750"), true);
    auto *polygon = static_cast<BX_UI_PaintObjectPolygon *>(board.object(0));
    polygon->isOnPos(QPoint(100, 101), eMouseSelect, nullptr);
    QCOMPARE(polygon->grabbedVertex(), 0);
    polygon->isOnPos(QPoint(299, 299), eMouseSelect, nullptr);
    QCOMPARE(polygon->grabbedVertex(), 2);
    polygon->isOnPos(QPoint(200, 200), eMouseSelect, nullptr);
    QCOMPARE(polygon->grabbedVertex(), -1);
}

BX_TEST_CLASS(PaintObjects)
#include "tst_paintobjects.moc"
