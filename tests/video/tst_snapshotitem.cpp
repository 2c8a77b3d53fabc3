// One item of a frame drawing: its text form read and written as a table
// (lenient reading, the separators), how presses and moves build it and
// when it is complete, and where its pixels land when painted.
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

using Item = BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem;
// The character that ends an item's points and starts its text in a code, written out here rather
// than taken from the item class, so every expected code below pins the exact character the format
// uses.
const QString textSep = QString(QChar(0xFFFD));

// Formats each point with three decimals as x/y and joins them with spaces, e.g. (0.1, 0.2)
// becomes "0.100/0.200". Three decimals keep float rounding of the six-decimal stored values out
// of the comparisons, and an item without points gives an empty string.
QString pointsText(Item const &item)
{
    QStringList list;
    for (QVector2D const &p : item.getPoints())
        list << QString::number(double(p.x()), 'f', 3) + QLatin1Char('/') + QString::number(double(p.y()), 'f', 3);
    return list.join(QLatin1Char(' '));
}

// Opaque black ARGB32, so any pixel an item paints, even a faint antialiased one, compares unequal
// to QColor(Qt::black), which nonBlack and the pixel checks rely on.
QImage blank(QSize const &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

// Paints one item onto a fresh black image of the given size; ending the painter before returning
// makes sure the drawing is finished before the caller reads pixels.
QImage painted(Item &item, QSize const &size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    item.paintItem(painter, size);
    painter.end();
    return image;
}

// Counts pixels that are not exactly opaque black; 0 means the item left no mark at all, edges
// included.
int nonBlack(QImage const &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != QColor(Qt::black);
    return n;
}

}

// Works on single items only, built from codes or from simulated presses and moves; no widget is
// involved.
class SnapshotItem : public QObject
{
    Q_OBJECT
private slots:
    // Colour is compared as QColor::name(), lower-case #rrggbb, and points go through pointsText.
    // The rows show a lenient reading: missing fields fall back to defaults, bad numbers become 0,
    // and malformed points are skipped.
    void readCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("text");
        // A full code that ends in the separator with nothing after it reads back as an empty
        // text.
        QTest::newRow("arrow") << "3;#ff0000;0.100000/0.200000;0.500000/0.600000" + textSep << 3 << "#ff0000"
                               << "0.100/0.200 0.500/0.600" << "";
        QTest::newRow("no separator: empty text") << "5;#ffffff;0.5/0.5" << 5 << "#ffffff" << "0.500/0.500" << "";
        QTest::newRow("green line without points") << "4;#00ff00" << 4 << "#00ff00" << "" << "";
        // A single field before the separator is not read as kind 4: kind and colour fall back to
        // 3 and #ff0000, and the "x" after it is not kept as text.
        QTest::newRow("one field: defaults") << "4" + textSep + "x" << 3 << "#ff0000" << "" << "";
        // A kind that is not a number reads as 0, while the colour after it is still taken.
        QTest::newRow("kind not a number") << "x;#0000ff" << 0 << "#0000ff" << "" << "";
        // A kind too large for an int fails the same way and also becomes 0, not a truncated
        // value.
        QTest::newRow("kind beyond int") << "99999999999;#0000ff" << 0 << "#0000ff" << "" << "";
        // "0.5" has no slash, so it is dropped rather than read as a point; the next, well-formed
        // point is kept.
        QTest::newRow("point without slash skipped") << "2;#ffffff;0.5;0.1/0.2" << 2 << "#ffffff" << "0.100/0.200"
                                                     << "";
        // Unlike a point without a slash, a bad coordinate keeps its point, with that coordinate
        // read as 0.
        QTest::newRow("x not a number") << "2;#ffffff;abc/0.25" << 2 << "#ffffff" << "0.000/0.250" << "";
        // Kind 7 names no drawing kind, yet it is kept as read.
        QTest::newRow("unknown kind kept") << "7;#ffffff;0.1/0.1;0.2/0.2" << 7 << "#ffffff"
                                           << "0.100/0.100 0.200/0.200" << "";
        // Only the part right after the first separator is the text; a further separator and
        // "rest" are ignored.
        QTest::newRow("text, third part ignored") << "5;#ffffff;0.5/0.5" + textSep + "Tor" + textSep + "rest" << 5
                                                  << "#ffffff" << "0.500/0.500" << "Tor";
        // Colour names are accepted and come back in #rrggbb form through QColor.
        QTest::newRow("colour name") << "1;yellow;0.1/0.2;0.3/0.4" << 1 << "#ffff00" << "0.100/0.200 0.300/0.400"
                                     << "";
    }
    void readCode()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, colour);
        QFETCH(QString, points);
        QFETCH(QString, text);
        // Built directly from a code, with no prior kind or colour.
        const Item item(code);
        QCOMPARE(item.type(), kind);
        QCOMPARE(item.color().name(), colour);
        QCOMPARE(pointsText(item), points);
        QCOMPARE(item.text(), text);
    }

    // Each row names the kind given to the item, the text passed to setText, the whole code
    // expected, and the text the item reports after setText.
    void writeCode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("arrow") << 3 << "" << "3;#ff0000;0.100000/0.200000;0.500000/0.600000" + textSep << "";
        // setText replaces ';' with ',', '/' with '-' and the text separator with '$'. The text
        // therefore cannot end a field, split a point or start a second text, and the item keeps
        // the replaced form.
        QTest::newRow("separators in a text") << 5 << QString("a;b/c" + textSep + "d")
                                              << "5;#ff0000;0.100000/0.200000;0.500000/0.600000" + textSep + "a,b-c$d"
                                              << "a,b-c$d";
        QTest::newRow("bar and snapshot marker") << 5 << "x|y <<||snapshot||>>"
                                                 << QString("5;#ff0000;0.100000/0.200000;0.500000/0.600000") + textSep +
                                                        QString::fromUtf8("x\u00a6y <<\u00a6\u00a6snapshot\u00a6\u00a6>>")
                                                 << QString::fromUtf8("x\u00a6y <<\u00a6\u00a6snapshot\u00a6\u00a6>>");
        // An unknown kind is written back with its own number.
        QTest::newRow("unknown kind written back") << 7 << "" << "7;#ff0000;0.100000/0.200000;0.500000/0.600000" + textSep
                                                   << "";
    }
    void writeCode()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, textAfter);
        // The red given here matches the #ff0000 in the code; the points 0.1/0.2 and 0.5/0.6 are
        // written back with six decimals.
        Item item(eSnapshotItemType(kind), QColor(Qt::red));
        item.initCode(QString::number(kind) + ";#ff0000;0.1/0.2;0.5/0.6");
        item.setText(text);
        QCOMPARE(item.code(), code);
        QCOMPARE(item.text(), textAfter);
        // read back: the same item, and a text never splits a snapshot code
        QCOMPARE(Item(code).code(), code);
        // The snapshot code is "0.250000|item|item", so exactly two bars are left only when
        // neither item's text adds one, and reading it back must give exactly two items.
        QList<Item> items{item, item};
        const QString snapshot = Item::snapshotCode(0.25f, items);
        QCOMPARE(snapshot.count(QLatin1Char('|')), 2);
        QCOMPARE(Item::itemsOfSnapshotCode(snapshot).size(), 2);
    }

    // The position is written with six decimals before the first bar, and a negative position
    // gives no code even when there are items.
    void snapshotCodes()
    {
        QList<Item> none;
        QCOMPARE(Item::snapshotCode(-1.0f, none), QString());
        QList<Item> one{Item(eSnapshotItemLinie, QColor(0, 128, 0))};
        QCOMPARE(Item::snapshotCode(-0.5f, one), QString());
        // A line without points writes only its kind and colour, with (0, 128, 0) as #008000,
        // followed by the text separator.
        QCOMPARE(Item::snapshotCode(0.5f, one), "0.500000|4;#008000" + textSep);
        // a position followed by two empty parts: two arrows without points
        const QList<Item> empty = Item::itemsOfSnapshotCode("0.300000||");
        QCOMPARE(empty.size(), 2);
        // An empty part reads as the default kind 3, as in the one-field row of readCode.
        QCOMPARE(empty.at(0).type(), 3);
        QVERIFY(!empty.at(1).hasData());
        // An empty string gives no items at all rather than one empty item.
        QVERIFY(Item::itemsOfSnapshotCode(QString()).isEmpty());
    }

    // Each step is "p" or "m" followed by x,y, and steps are separated by spaces. Points and
    // completeness are checked after the last step.
    void construction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("steps"); // p = press, m = move, at x,y
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("complete");
        // Moves replace the second point, so the intermediate move to 0.2,0.2 leaves no trace.
        QTest::newRow("arrow dragged") << 3 << "p0.1,0.1 m0.2,0.2 m0.5,0.5" << "0.100/0.100 0.500/0.500" << true;
        // Points 0.001 apart are kept but do not make the item complete.
        QTest::newRow("arrow too short") << 3 << "p0.1,0.1 m0.101,0.1" << "0.100/0.100 0.101/0.100" << false;
        // These points are actually 0.003 apart and are complete; with the row above, the shortest
        // complete arrow lies between 0.001 and 0.003.
        QTest::newRow("arrow 0.002 apart") << 3 << "p0.1,0.1 m0.1,0.103" << "0.100/0.100 0.100/0.103" << true;
        // A second press on a line starts it over with only the press point, so it is incomplete
        // again.
        QTest::newRow("line new press restarts") << 4 << "p0.1,0.1 m0.5,0.5 p0.7,0.7" << "0.700/0.700" << false;
        // A beam 0.8 tall but only 0.001 wide is incomplete, so its width decides.
        QTest::newRow("beam same x") << 0 << "p0.3,0.1 m0.301,0.9" << "0.300/0.100 0.301/0.900" << false;
        // A beam dragged right to left is complete, and its points keep the drag order.
        QTest::newRow("beam leftwards") << 0 << "p0.5,0.1 m0.2,0.6" << "0.500/0.100 0.200/0.600" << true;
        // An ellipse only 0.001 high is incomplete even though it is 0.5 wide.
        QTest::newRow("ellipse flat") << 1 << "p0.1,0.5 m0.6,0.501" << "0.100/0.500 0.600/0.501" << false;
        QTest::newRow("ellipse") << 1 << "p0.1,0.5 m0.6,0.7" << "0.100/0.500 0.600/0.700" << true;
        // the point that followed the pointer stays, and each press adds one
        QTest::newRow("polygon open") << 2 << "p0.1,0.1 m0.5,0.1 p0.5,0.1 m0.5,0.5 p0.5,0.5"
                                      << "0.100/0.100 0.500/0.100 0.500/0.500 0.500/0.500" << false;
        // The press at 0.105,0.1 lies 0.005 from the first point, so it closes the polygon instead
        // of adding a point.
        QTest::newRow("polygon closed near first") << 2 << "p0.1,0.1 m0.5,0.1 p0.5,0.1 m0.5,0.5 p0.5,0.5 p0.105,0.1"
                                                   << "0.100/0.100 0.500/0.100 0.500/0.500 0.500/0.500" << true;
        // Once the polygon is closed, later presses and moves leave its three points unchanged.
        QTest::newRow("polygon closed takes nothing") << 2
                                                      << "p0.1,0.1 p0.5,0.1 p0.5,0.5 p0.1,0.1 p0.9,0.9 m0.8,0.8"
                                                      << "0.100/0.100 0.500/0.100 0.500/0.500" << true;
        // With only two points, a press 0.001 from the first does not close the polygon and
        // becomes its third point.
        QTest::newRow("polygon two points near first") << 2 << "p0.1,0.1 p0.5,0.1 p0.101,0.1"
                                                       << "0.100/0.100 0.500/0.100 0.101/0.100" << false;
        // A text has one point, which the pointer moves; it is complete from the press on.
        QTest::newRow("text follows pointer") << 5 << "p0.1,0.1 m0.3,0.4" << "0.300/0.400" << true;
        // 7 is no kind, yet a value the kind type can hold (-8..7): converting
        // anything beyond that range to it would itself be undefined
        QTest::newRow("unknown kind") << 7 << "p0.1,0.1 m0.3,0.4" << "" << false;
    }
    void construction()
    {
        QFETCH(int, kind);
        QFETCH(QString, steps);
        QFETCH(QString, points);
        QFETCH(bool, complete);
        // Kind 7 still fits the enum type, as the comment above the last row says.
        Item item(eSnapshotItemType(kind), Qt::white);
        for (QString const &step : steps.split(QLatin1Char(' '))) {
            // mid(1) drops the p or m letter; the rest splits at the comma into x and y.
            const QStringList xy = step.mid(1).split(QLatin1Char(','));
            const QVector2D p(xy.at(0).toFloat(), xy.at(1).toFloat());
            // Any step not starting with 'p' is treated as a move.
            if (step.startsWith(QLatin1Char('p')))
                item.mousePressed(p);
            else
                item.mouseMoved(p);
        }
        QCOMPARE(pointsText(item), points);
        QCOMPARE(item.isComplete(), complete);
    }

    // Each point maps to pixels as x times 200 and y times 100, so 0.1/0.5 lands on (20, 50).
    void paintsAtComputedPixels()
    {
        const QSize size(200, 100);
        // a line from (0.1, 0.5) to (0.9, 0.5): pixels (20, 50) to (180, 50)
        Item line(eSnapshotItemLinie, QColor(0, 255, 0));
        line.initCode("4;#00ff00;0.1/0.5;0.9/0.5");
        QImage image = painted(line, size);
        // The middle of the line is exactly green; 5 px above it is black, so the stroke is less
        // than 10 px thick.
        QCOMPARE(image.pixelColor(100, 50), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(25, 50), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(100, 45), QColor(Qt::black));
        // x 190 lies past the end at 0.9*200 = 180, so nothing is painted there.
        QCOMPARE(image.pixelColor(190, 50), QColor(Qt::black));

        // an arrow whose tip is at (100, 80): barbs reach back 15 px
        Item arrow(eSnapshotItemPfeil, QColor(255, 0, 0));
        // The tail is at (100, 10) and the tip at (0.5*200, 0.8*100) = (100, 80). The shaft covers
        // (100, 40), and the barbs end at x 94 and 106.
        arrow.initCode("3;#ff0000;0.5/0.1;0.5/0.8");
        image = painted(arrow, size);
        QCOMPARE(image.pixelColor(100, 40), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(94, 65), QColor(255, 0, 0));  // barb end (94, 65)
        QCOMPARE(image.pixelColor(106, 65), QColor(255, 0, 0)); // barb end (106, 65)
        // Nothing is painted beyond the tip.
        QCOMPARE(image.pixelColor(100, 90), QColor(Qt::black));

        // a beam from x 40 to x 120 down to y 60: filled only there
        Item beam(eSnapshotItemLichtspot, QColor(255, 255, 0));
        // x runs from 0.2*200 = 40 to 0.6*200 = 120. (80, 70) lies below y 60 and stays black, and
        // (30, 10) lies left of x 40.
        beam.initCode("0;#ffff00;0.2/0.9;0.6/0.6");
        image = painted(beam, size);
        QCOMPARE(image.pixelColor(40, 30), QColor(255, 255, 0));
        QVERIFY(image.pixelColor(80, 10) != QColor(Qt::black));
        QCOMPARE(image.pixelColor(80, 70), QColor(Qt::black));
        QCOMPARE(image.pixelColor(30, 10), QColor(Qt::black));
        // dragged leftwards: the same area
        Item left(eSnapshotItemLichtspot, QColor(255, 255, 0));
        // Both points are swapped horizontally compared with the beam above, yet the pixel at (80,
        // 10) is still filled.
        left.initCode("0;#ffff00;0.6/0.9;0.2/0.6");
        QVERIFY(painted(left, size).pixelColor(80, 10) != QColor(Qt::black));

        // an ellipse between (20, 20) and (100, 80): centre (60, 50)
        Item spot(eSnapshotItemEllipse, QColor(0, 255, 255));
        // The corner pixel (22, 22) lies inside the bounding rectangle but outside the ellipse, so
        // it stays black; this shows an ellipse is drawn, not a rectangle.
        spot.initCode("1;#00ffff;0.1/0.2;0.5/0.8");
        image = painted(spot, size);
        QVERIFY(image.pixelColor(60, 50) != QColor(Qt::black));
        QCOMPARE(image.pixelColor(22, 22), QColor(Qt::black));
        QCOMPARE(image.pixelColor(150, 50), QColor(Qt::black));

        // a closed polygon is filled inside
        Item polygon(eSnapshotItemPolygon, QColor(255, 255, 255));
        // Pixel corners are (20, 10) to (180, 90); (100, 50) is inside and (5, 5) outside.
        polygon.initCode("2;#ffffff;0.1/0.1;0.9/0.1;0.9/0.9;0.1/0.9");
        image = painted(polygon, size);
        QVERIFY(image.pixelColor(100, 50) != QColor(Qt::black));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
        // After painting, the item holds a valid pixel polygon without updatePolygon being called.
        QVERIFY(polygon.isPolygonValid());

        // a text starts at its point
        Item text(eSnapshotItemText, QColor(255, 255, 255));
        // The point is at (100, 50). The scan below looks for the leftmost painted column in rows
        // 30 to 51, that is above and at the point, and allows 4 px for the glyph's side bearing.
        text.initCode("5;#ffffff;0.5/0.5" + textSep + "WWW");
        image = painted(text, size);
        int firstX = -1;
        for (int x = 0; x < 200 && firstX < 0; ++x)
            for (int y = 30; y < 52; ++y)
                if (image.pixelColor(x, y) != QColor(Qt::black)) {
                    firstX = x;
                    // This break leaves only the inner loop; the outer loop stops on its firstX <
                    // 0 condition.
                    break;
                }
        QVERIFY2(firstX >= 100 && firstX <= 104, qPrintable(QString::number(firstX)));
    }

    void tooSmallPaintsNothing()
    {
        const QSize size(200, 100);
        Item arrow(eSnapshotItemPfeil, Qt::red);
        // 0.01 of the width is 2 px and 0.01 of the height is 1 px. The arrow counts as complete
        // by its fractions yet paints nothing at this size.
        arrow.initCode("3;#ff0000;0.5/0.5;0.51/0.51"); // 2 + 1 pixels
        QCOMPARE(nonBlack(painted(arrow, size)), 0);
        QVERIFY(arrow.isComplete());
        Item thin(eSnapshotItemEllipse, Qt::cyan);
        // 0.002*200 = 0.4 px wide, so nothing is painted.
        thin.initCode("1;#00ffff;0.5/0.1;0.502/0.9"); // narrower than a pixel
        QCOMPARE(nonBlack(painted(thin, size)), 0);
        // An unknown kind paints nothing and never counts as complete.
        Item unknown("7;#ffffff;0.1/0.1;0.9/0.9");
        QCOMPARE(nonBlack(painted(unknown, size)), 0);
        QVERIFY(!unknown.isComplete());
    }

    void copyDropsPixelPolygon()
    {
        Item polygon(eSnapshotItemPolygon, Qt::white);
        polygon.initCode("2;#ffffff;0.1/0.1;0.9/0.1;0.9/0.9");
        // The pixel polygon is computed for the 100x100 size passed here. The copy below keeps the
        // points but not that polygon.
        polygon.updatePolygon(QSize(100, 100));
        QVERIFY(polygon.isPolygonValid());
        const Item copy(polygon);
        QVERIFY(!copy.isPolygonValid());
        QCOMPARE(pointsText(copy), pointsText(polygon));
    }
};

BX_TEST_CLASS(SnapshotItem)
#include "tst_snapshotitem.moc"
