// The browser's back and forward buttons under the program's own style
// sheet: the buttons are as small as an icon, so a push button's padding and
// border would leave no room to draw the arrows in.
#include "BX_TestRegistry.h"
#include "BX_Util_Sizing.h"
#include "BX_Test_Journey.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The arrows' pixels: how many of the button's pixels change when its icon
// is taken away, and by how much they stand out from what lies under them
// (the largest difference of a colour channel, on average).
struct Arrows
{
    int pixels = 0;
    int contrast = 0;
};

Arrows arrows(QPushButton *button)
{
    const QIcon icon = button->icon();
    // the window's own picture of the button's square, over every ground below it
    QWidget *window = button->window();
    const QRect square(button->mapTo(window, QPoint()), button->size());
    const QImage with = window->grab(square).toImage();
    button->setIcon(QIcon());
    const QImage without = window->grab(square).toImage();
    button->setIcon(icon);
    Arrows found;
    if (with.size() != without.size())
        return found;
    qint64 sum = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            if (d > 0) {
                ++found.pixels;
                sum += d;
            }
        }
    found.contrast = found.pixels ? int(sum / found.pixels) : 0;
    return found;
}

}

class TstWebBrowserArrows : public QObject
{
    Q_OBJECT

private slots:
    void arrowsAreDrawnEnabledAndDisabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no page to go back to") << false;
        QTest::newRow("a page to go back to") << true;
    }

    void arrowsAreDrawnEnabledAndDisabled()
    {
        QFETCH(bool, enabled);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.clickHeader(eViewWebBrowser);
        const int side = int(journey.dataBase()->getSizing()->smallDimensionLength() * 0.018);
        for (const char *name : {"pushButtonUndo", "pushButtonRedo"}) {
            auto *button = journey.find<QPushButton>(QLatin1String(name));
            QVERIFY(button);
            QVERIFY(button->isVisible());
            button->setEnabled(enabled);
            QCOMPARE(button->size(), QSize(side, side));
            // a double arrow's strokes cover a good share of its square,
            // and even the dimmed ones of a disabled button can be seen
            const Arrows shown = arrows(button);
            const QString what = QStringLiteral("%1: %2 of %3 pixels show the arrows, %4 apart from the ground")
                                     .arg(QLatin1String(name))
                                     .arg(shown.pixels)
                                     .arg(side * side)
                                     .arg(shown.contrast);
            QVERIFY2(shown.pixels >= side * side / 8, qPrintable(what));
            QVERIFY2(shown.contrast >= 12, qPrintable(what));
        }
    }
};

BX_TEST_CLASS(TstWebBrowserArrows)
#include "tst_webbrowser_arrows.moc"
