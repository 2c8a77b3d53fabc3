// The drawing board as it is painted: sizes per background, the court and
// goal lines at their pixels, the greyed and the highlighted board, the
// painting order of selected and area objects, and printing.
#include "BX_TestBoard.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectText.h"

#include <QTest>

using namespace BX_TestBoard;

namespace {
bool dark(const QColor &c) { return qGray(c.rgb()) < 60; }
bool white(const QColor &c) { return c == QColor(Qt::white); }
// any pixel of the 3 by 3 neighbourhood is neither white nor magenta
bool marked(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!white(at(image, x + dx, y + dy)))
                return true;
    return false;
}
}

class PaintWidget : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void resizeKeepsThousandths();
    void halfCourtLines();
    void throwZoneMarks();
    void fullCourtLines();
    void goalView();
    void inactiveBoard();
    void activatedBorders();
    void attackerShape();
    void paintingOrder();
    void labelSizes();
    void printing();
};

void PaintWidget::sizes_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<QSize>("size");
    QTest::newRow("half court") << int(eBackgroundPlaybook) << QSize(400, 400);
    QTest::newRow("half court with throw zones") << int(eBackgroundSpiel) << QSize(400, 400);
    QTest::newRow("full court") << int(eBackgroundVollfeld) << QSize(400, 800);
    QTest::newRow("goal") << int(eBackgroundTor) << QSize(400, 240);
}

void PaintWidget::sizes()
{
    QFETCH(int, background);
    QFETCH(QSize, size);
    Board board(400, static_cast<backgroundType>(background));
    QCOMPARE(board->size(), size);
    QCOMPARE(board->minimumSize(), size);
    QCOMPARE(board->maximumSize(), size);
    QCOMPARE(board->getMouseMode(), eMouseNone);
    QCOMPARE(board->courtLineWidth(), 2);
}

void PaintWidget::resizeKeepsThousandths()
{
    Board board(400);
    board->initCode(QStringLiteral("O,250,750,0|P,2,0,255,0,100,100,300,100,200,300"), true);
    board->resizeWidth(200);
    QCOMPARE(board->size(), QSize(200, 200));
    QCOMPARE(board.object(0)->pixelPosition(), QPoint(50, 150));
    QCOMPARE(board.object(0)->widgetWidth(), 200);
    QCOMPARE(board.object(1)->widgetWidth(), 200);
    QCOMPARE(board->code(), QStringLiteral("O,250,750,0|P,2,0,255,0,100,100,300,100,200,300"));
}

void PaintWidget::halfCourtLines()
{
    Board board(400);
    const QImage image = printed(board.get());
    // goalkeeper line (190, 80)-(210, 80) and 7-metre line (190, 140)-(210, 140), pen 2
    QVERIFY(dark(at(image, 200, 80)));
    QVERIFY(dark(at(image, 200, 140)));
    QVERIFY(white(at(image, 200, 84)));
    QVERIFY(!marked(image, 186, 80));
    // the posts at x = 170 and 230 down to y = 10
    QVERIFY(dark(at(image, 170, 6)));
    QVERIFY(dark(at(image, 230, 6)));
    QVERIFY(white(at(image, 200, 6)));
    // the 6 m line between the posts at y = 120, the arc reaches the side at (50, 0)
    QVERIFY(dark(at(image, 200, 120)));
    QVERIFY(marked(image, 170 - 85, 85));
    // the 9 m line is dashed at y = 180: some of it drawn, some not
    int drawn = 0;
    for (int x = 171; x < 230; ++x)
        drawn += dark(at(image, x, 180)) ? 1 : 0;
    QVERIFY(drawn > 10 && drawn < 50);
    // the border
    QVERIFY(dark(at(image, 1, 200)));
    QVERIFY(dark(at(image, 398, 200)));
    QVERIFY(dark(at(image, 200, 398)));
    // no throw zones on the playbook court
    QVERIFY(!marked(image, 127, 205));
}

void PaintWidget::throwZoneMarks()
{
    Board board(400, eBackgroundSpiel);
    const QImage image = printed(board.get());
    // one of the four lines: (146, 117)-(109, 293)
    QVERIFY(marked(image, 146, 117));
    QVERIFY(marked(image, 127, 205));
    QVERIFY(marked(image, 109, 293));
    QCOMPARE(at(image, 127, 205) == QColor(Qt::gray) || at(image, 128, 205) == QColor(Qt::gray)
                 || at(image, 126, 205) == QColor(Qt::gray),
             true);
    // its mirror at the right post
    QVERIFY(marked(image, 400 - 127, 205));
}

void PaintWidget::fullCourtLines()
{
    Board board(400, eBackgroundVollfeld);
    const QImage image = printed(board.get());
    QVERIFY(dark(at(image, 200, 400)));  // centre line
    QVERIFY(dark(at(image, 200, 80)));   // goalkeeper line at the top
    QVERIFY(dark(at(image, 200, 720)));  // and at the bottom
    QVERIFY(dark(at(image, 200, 660)));  // 7 m at the bottom
    QVERIFY(dark(at(image, 200, 680)));  // 6 m at the bottom
    QVERIFY(dark(at(image, 170, 795)));  // a bottom post
    QVERIFY(!marked(image, 127, 205));   // no throw zones
}

void PaintWidget::goalView()
{
    Board board(400, eBackgroundTor);
    const QImage image = printed(board.get());
    // posts 8 pixels thick centred at x = 80 and 320, stripes of 16 pixels
    QVERIFY(dark(at(image, 80, 216)));   // lowest stripe 224 to 208
    QVERIFY(white(at(image, 80, 200)));  // the gap above it
    QVERIFY(dark(at(image, 80, 184)));   // second stripe 192 to 176
    QVERIFY(dark(at(image, 320, 216)));
    QVERIFY(dark(at(image, 76, 200)));   // outer outline of the left post
    QVERIFY(dark(at(image, 84, 200)));   // its inner outline
    QVERIFY(dark(at(image, 88, 80)));    // first crossbar stripe 80 to 96
    QVERIFY(white(at(image, 104, 80)));  // the gap after it
    QVERIFY(dark(at(image, 120, 80)));   // second stripe 112 to 128
    QVERIFY(white(at(image, 200, 160))); // inside the goal
}

void PaintWidget::inactiveBoard()
{
    Board board(400);
    board->setInactive(true);
    QVERIFY(board->isInactive());
    const QImage image = shown(board.get());
    QCOMPARE(at(image, 300, 300), QColor(147, 145, 144));
    QVERIFY(dark(at(image, 200, 80)));
}

void PaintWidget::activatedBorders()
{
    for (const backgroundType background : {eBackgroundPlaybook, eBackgroundVollfeld, eBackgroundTor}) {
        Board board(400, background);
        const QImage normal = printed(board.get());
        board->activate();
        QVERIFY(board->isActivated());
        const QImage highlighted = printed(board.get());
        if (background == eBackgroundPlaybook) {
            QCOMPARE(at(highlighted, 200, 1), QColor(Qt::darkGray));
            QCOMPARE(at(highlighted, 200, 2), QColor(Qt::darkGray)); // one pixel thicker
            QVERIFY(white(at(normal, 200, 2)));
        } else if (background == eBackgroundVollfeld) {
            QCOMPARE(at(highlighted, 200, 1), QColor(Qt::darkGray));
            QVERIFY(white(at(highlighted, 200, 2)));
        } else {
            QCOMPARE(highlighted, normal);
        }
        board->deactivate();
        QVERIFY(!board->isActivated());
    }
}

void PaintWidget::attackerShape()
{
    // on a board 400 pixels wide: a triangle 16 wide and 12 high, pen 2
    Board board(400);
    board->initCode(QStringLiteral("O,500,500,0"), true);
    QImage image = printed(board.get());
    QCOMPARE(at(image, 200, 206), QColor(Qt::blue)); // the base at y = 200 + 6
    QCOMPARE(at(image, 193, 206), QColor(Qt::blue));
    QVERIFY(white(at(image, 211, 206)));
    QCOMPARE(at(image, 200, 197), QColor(Qt::blue)); // the dot below the tip
    QVERIFY(white(at(image, 200, 203)));
    board.object(0)->setActive(true);
    image = printed(board.get());
    QCOMPARE(at(image, 200, 206), QColor(Qt::cyan));
    // turned by 180 degrees the base lies above
    board->initCode(QStringLiteral("O,500,500,180"), true);
    image = printed(board.get());
    QCOMPARE(at(image, 200, 194), QColor(Qt::blue));
    QVERIFY(white(at(image, 200, 209)));
}

void PaintWidget::paintingOrder()
{
    // a polygon listed after an attacker: on the screen the unselected area lies
    // beneath, on paper it is painted in list order, over the attacker
    Board board(400);
    board->initCode(QStringLiteral("O,500,500,0|P,3,255,0,0,400,400,600,400,600,600,400,600"), true);
    QImage screen = shown(board.get());
    QImage paper = printed(board.get());
    QCOMPARE(at(screen, 200, 206), QColor(Qt::blue));
    QVERIFY(at(paper, 200, 206) != QColor(Qt::blue));
    QVERIFY(at(paper, 200, 206).red() > 0);
    // selected, the polygon lies above the attacker on the screen too
    board.object(1)->setActive(true);
    screen = shown(board.get());
    QVERIFY(at(screen, 200, 206) != QColor(Qt::blue));
}

void PaintWidget::labelSizes()
{
    Board board(400);
    board->initCode(QStringLiteral("T,500,500,0,0,0,0,Wg"), true);
    printed(board.get());
    const int normal = board.object(0)->isOnPos(QPoint(200, 200), eMouseSelect, nullptr) ? 1 : 0;
    QCOMPARE(normal, 1);
    const auto *label = board.object(0);
    const QRect small = static_cast<const BX_UI_PaintObjectText *>(label)->textRect();
    board.object(0)->setActive(true);
    printed(board.get());
    const QRect large = static_cast<const BX_UI_PaintObjectText *>(label)->textRect();
    QVERIFY(!small.isNull());
    QVERIFY(large.height() > small.height());
    // a text of two lines: its hit box covers both
    board->initCode(QStringLiteral("T,100,100,0,0,0,0,eins\nzwei"), true);
    printed(board.get());
    const QRect twoLines = static_cast<const BX_UI_PaintObjectText *>(board.object(0))->textRect();
    QVERIFY(twoLines.height() > small.height() * 3 / 2);
    QVERIFY(board.object(0)->isOnPos(QPoint(40 + 2, 40 + twoLines.height()), eMouseSelect, nullptr));
}

void PaintWidget::printing()
{
    Board board(400);
    QImage image(480, 400, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    board->printWidget(QRect(40, 0, 400, 400), &painter, true);
    painter.end();
    QCOMPARE(board->courtLineWidth(), 2);
    // court lines 10 pixels wide
    QVERIFY(dark(at(image, 40 + 8, 200)));
    QVERIFY(dark(at(image, 40 + 200, 84)));
    // the strips beside the rectangle are blanked
    QVERIFY(white(at(image, 40 - 10, 200)));
    QVERIFY(white(at(image, 440 + 10, 200)));
    QCOMPARE(at(image, 2, 200), QColor(Qt::red));
    // without the print flag the lines keep their width
    const QImage screen = printed(board.get(), false);
    QVERIFY(white(at(screen, 8, 200)));
}

BX_TEST_CLASS(PaintWidget)
#include "tst_paintwidget.moc"
