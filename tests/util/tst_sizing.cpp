// Screen-relative sizing: lengths from an injected screen, zoom steps kept in
// the settings, panel widths and the window areas.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Sizing.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// One row per zoom index: the settings key it is stored under, its getter and setter, and its
// change signal. This lets one table drive all the setter and default checks.
struct IndexAccess
{
    const char *key;
    // std::function takes the member-function pointers directly and calls them with the object as
    // the first argument.
    std::function<int(BX_Util_Sizing &)> get;
    std::function<void(BX_Util_Sizing &, int)> set;
    void (BX_Util_Sizing::*signal)(); // null: the setter emits nothing
};

// Built once as a function-local static. setter_data records a row's position as "which" and
// setter looks it up again with at(which), so the order must stay the same between the two.
const QList<IndexAccess> &indexAccess()
{
    static const QList<IndexAccess> list = {
        {"ExplorerSizeIndex", &BX_Util_Sizing::getExplorerSizeIndex, &BX_Util_Sizing::setExplorerSizeIndex,
         &BX_Util_Sizing::explorerSizeChanged},
        {"TeamSizeIndex", &BX_Util_Sizing::getTeamSizeIndex, &BX_Util_Sizing::setTeamSizeIndex,
         &BX_Util_Sizing::teamSizeChanged},
        {"TerminSizeIndex", &BX_Util_Sizing::getTerminSizeIndex, &BX_Util_Sizing::setTerminSizeIndex,
         &BX_Util_Sizing::terminSizeChanged},
        {"SpielSizeIndex", &BX_Util_Sizing::getSpielSizeIndex, &BX_Util_Sizing::setSpielSizeIndex,
         &BX_Util_Sizing::spielSizeChanged},
        {"PlaybookSizeIndex", &BX_Util_Sizing::getPlaybookSizeIndex, &BX_Util_Sizing::setPlaybookSizeIndex,
         &BX_Util_Sizing::playbookSizeChanged},
        {"VideoSizeIndex", &BX_Util_Sizing::getVideoSizeIndex, &BX_Util_Sizing::setVideoSizeIndex,
         &BX_Util_Sizing::videoSizeChanged},
        {"WebBrowserSizeIndex", &BX_Util_Sizing::getWebBrowserSizeIndex, &BX_Util_Sizing::setWebBrowserSizeIndex,
         &BX_Util_Sizing::webBrowserSizeChanged},
        {"ClipsSizeIndex", &BX_Util_Sizing::getClipsSizeIndex, &BX_Util_Sizing::setClipsSizeIndex,
         &BX_Util_Sizing::clipsSizeChanged},
        {"VideoClipsSizeIndex", &BX_Util_Sizing::getVideoClipsSizeIndex, &BX_Util_Sizing::setVideoClipsSizeIndex,
         &BX_Util_Sizing::videoClipsSizeChanged},
        {"VideoControllerSizeIndex", &BX_Util_Sizing::getVideoControllerSizeIndex,
         &BX_Util_Sizing::setVideoControllerSizeIndex, &BX_Util_Sizing::videoControllerSizeChanged},
        {"SpielfeldSizeIndex", &BX_Util_Sizing::getSpielfeldSizeIndex, &BX_Util_Sizing::setSpielfeldSizeIndex, nullptr},
    };
    return list;
}

// every change signal of the object, to prove that a setter emits only its own
QList<QSharedPointer<QSignalSpy>> spyAll(BX_Util_Sizing &sizing)
{
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const IndexAccess &a : indexAccess()) {
        if (a.signal)
            spies << QSharedPointer<QSignalSpy>::create(&sizing, a.signal);
    }
    // The two animate signals belong to no index but are spied too. An index setter that fired one
    // of them would show up as an extra emission.
    spies << QSharedPointer<QSignalSpy>::create(&sizing, &BX_Util_Sizing::animateExplorerStretch);
    spies << QSharedPointer<QSignalSpy>::create(&sizing, &BX_Util_Sizing::animateClipsStretch);
    return spies;
}

// Adds up the emissions of all spies. An accepted setter with its own signal must give exactly 1,
// and a rejected one 0.
int totalEmissions(const QList<QSharedPointer<QSignalSpy>> &spies)
{
    int n = 0;
    for (const auto &spy : spies)
        n += spy->count();
    return n;
}

}

class TstSizing : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Every case starts with empty settings and
    // a 1920x1080 screen at 96 dpi, so a value written by one row cannot reach the next.
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
    }
    // The override is cleared only once, after the last test, because init sets it again for every
    // case.
    void cleanupTestCase() { BX_Util_Sizing::clearScreenOverride(); }

    // The small length is the shorter side and the large length the longer one. scroll is half the
    // small side, for example 1080 gives 540 and 768 gives 384. The portrait row shows that the
    // width is used as the small side when the screen is taller, and that a screen offset does not
    // change the lengths.
    void lengths_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("large");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("scroll");
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 1080 << 1920 << 50 << 43 << 540;
        QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << 800 << 1280 << 37 << 32 << 400;
        QTest::newRow("portrait, offset") << QRect(100, 50, 768, 1366) << 768 << 1366 << 36 << 30 << 384;
    }
    void lengths()
    {
        QFETCH(QRect, screen);
        QFETCH(int, small);
        QFETCH(int, large);
        QFETCH(int, side);
        QFETCH(int, header);
        QFETCH(int, scroll);
        BX_Util_Sizing::setScreenOverride(screen, 96);
        BX_Util_Sizing sizing;
        // The override rectangle, including its offset, is returned unchanged as the available
        // geometry.
        QCOMPARE(sizing.availableGeometry(), screen);
        QCOMPARE(sizing.smallDimensionLength(), small);
        QCOMPARE(sizing.largeDimensionLength(), large);
        QCOMPARE(sizing.sideWidth(), side);
        QCOMPARE(sizing.headerHeight(), header);
        QCOMPARE(sizing.scrollHeight(), scroll);
        // The percentage is truncated as int() does, for example 1080 * 0.015 = 16.2 gives 16.
        QCOMPARE(sizing.percentOfSmallDimension(0.015), int(small * 0.015));
        // The header rectangle spans the full given width at the top. Its height is the header
        // height, whatever the size's own height of 700.
        QCOMPARE(sizing.headerRect(QSize(1000, 700)), QRect(0, 0, 1000, header));
    }

    // At 144 dpi one point is 144 / 72 = 2 pixels, so 72 pt gives 144 px, 12 pt gives 24 px, and
    // pxToPt(24) gives back 12.
    void pointPixelConversion()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 144);
        BX_Util_Sizing sizing;
        QCOMPARE(sizing.screenResolution(), 144);
        QCOMPARE(sizing.ptToPx(72.0), 144.0);
        QCOMPARE(sizing.ptToPx(12.0), 24.0);
        QCOMPARE(sizing.pxToPt(24.0), 12.0);
        QCOMPARE(sizing.font(17).pointSize(), 17);
    }

    // With cleared settings, every index defaults to 3 within the range 0..7. Both panel widths
    // default to 480 and both panels start stretched.
    void defaultsWithoutSettings()
    {
        BX_Util_Sizing sizing;
        for (const IndexAccess &a : indexAccess())
            QCOMPARE(a.get(sizing), 3);
        QCOMPARE(sizing.getMinSizeIndex(), 0);
        QCOMPARE(sizing.getMaxSizeIndex(), 7);
        QCOMPARE(sizing.getExplorerWidgetWidth(), 480);
        QCOMPARE(sizing.getClipsWidgetWidth(), 480);
        QVERIFY(sizing.isExplorerStretched());
        QVERIFY(sizing.isClipsStretched());
    }

    // Indices 0..7 map to rising factors. Index 8 and -1 lie outside the range, and the test
    // expects both to give the largest factor, 2.0.
    void sizeFactor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("factor");
        const double factors[] = {0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.7, 2.0, 2.0};
        for (int i = 0; i <= 8; ++i)
            QTest::addRow("index %d", i) << i << factors[i];
        QTest::newRow("negative") << -1 << 2.0;
    }
    void sizeFactor()
    {
        QFETCH(int, index);
        QFETCH(double, factor);
        QCOMPARE(BX_Util_Sizing::sizeFactor(index), factor);
    }

    // There are five rows for each of the 11 indices. 8 and -1 lie outside 0..7, and 3 equals the
    // default, so it is no change; all three must be refused. 7 and 0 are the bounds and must be
    // accepted.
    void setter_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        for (int i = 0; i < indexAccess().size(); ++i) {
            const char *key = indexAccess().at(i).key;
            QTest::addRow("%s above range", key) << i << 8 << false;
            QTest::addRow("%s below range", key) << i << -1 << false;
            QTest::addRow("%s unchanged", key) << i << 3 << false;
            QTest::addRow("%s to maximum", key) << i << 7 << true;
            QTest::addRow("%s to minimum", key) << i << 0 << true;
        }
    }
    void setter()
    {
        QFETCH(int, which);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        const IndexAccess &access = indexAccess().at(which);
        BX_Util_Sizing sizing;
        // The spies are created before the call, so only emissions caused by the setter itself are
        // counted.
        const auto spies = spyAll(sizing);
        std::unique_ptr<QSignalSpy> own;
        if (access.signal)
            own = std::make_unique<QSignalSpy>(&sizing, access.signal);

        access.set(sizing, value);

        QSettings settings;
        if (accepted) {
            QCOMPARE(access.get(sizing), value);
            QCOMPARE(settings.value(QLatin1String(access.key)).toInt(), value);
            // every accepted change writes all members at once
            QCOMPARE(settings.value(QStringLiteral("ExplorerWidgetWidth")).toInt(), 480);
            // TeamSizeIndex holds the new value only when it is the index being set. Otherwise it
            // holds the default 3, which the same write stored alongside.
            QCOMPARE(settings.value(QStringLiteral("TeamSizeIndex")).toInt(), qstrcmp(access.key, "TeamSizeIndex") == 0 ? value : 3);
            if (access.signal)
                QCOMPARE(own->count(), 1);
            // SpielfeldSizeIndex has no signal, so accepting it must emit nothing at all, not even
            // an animate signal.
            QCOMPARE(totalEmissions(spies), access.signal ? 1 : 0);
            // a second instance reads what was written
            BX_Util_Sizing again;
            QCOMPARE(access.get(again), value);
        } else {
            QCOMPARE(access.get(sizing), 3);
            // A refused value must not create the key, which proves nothing was written.
            QVERIFY(!settings.contains(QLatin1String(access.key)));
            QCOMPARE(totalEmissions(spies), 0);
        }
    }

    // Values read back from settings are clamped to 0..7: 9 and 100000 give 7, and -4 gives 0. A
    // value that is not a number falls back to the default 3.
    void storedIndexIsClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("in range") << QVariant(5) << 5;
        QTest::newRow("above") << QVariant(9) << 7;
        QTest::newRow("far above") << QVariant(100000) << 7;
        QTest::newRow("negative") << QVariant(-4) << 0;
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 3;
    }
    void storedIndexIsClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("TeamSizeIndex"), stored);
            settings.setValue(QStringLiteral("SpielfeldSizeIndex"), stored);
        }
        BX_Util_Sizing sizing;
        QCOMPARE(sizing.getTeamSizeIndex(), expected);
        QCOMPARE(sizing.getSpielfeldSizeIndex(), expected);
        // a zoom button one step beyond the range is refused; one step back works
        QSignalSpy spy(&sizing, &BX_Util_Sizing::teamSizeChanged);
        // From the upper bound the next step up is 8; from any other value the step tried is -1.
        // Both lie outside 0..7 and must be refused without a signal.
        sizing.setTeamSizeIndex(expected == 7 ? 8 : -1);
        QCOMPARE(sizing.getTeamSizeIndex(), expected);
        QCOMPARE(spy.count(), 0);
        // Steps one index back into range: 7 gives 6, 5 gives 6, 0 gives 1, and 3 gives 4. Each
        // differs from the current index, so exactly one signal follows.
        const int back = expected == 7 ? 6 : expected + 1;
        sizing.setTeamSizeIndex(back);
        QCOMPARE(sizing.getTeamSizeIndex(), back);
        QCOMPARE(spy.count(), 1);
    }

    // Stored widths are not capped by the screen, so 5000 is kept. A negative value becomes 100,
    // the same lower limit stretchExplorer reaches, and a non-number falls back to 480.
    void storedWidths_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("normal") << QVariant(300) << 300;
        QTest::newRow("wider than the screen") << QVariant(5000) << 5000;
        QTest::newRow("negative") << QVariant(-20) << 100;
        QTest::newRow("garbage") << QVariant(QStringLiteral("wide")) << 480;
    }
    void storedWidths()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("ExplorerWidgetWidth"), stored);
            settings.setValue(QStringLiteral("ClipsWidgetWidth"), stored);
        }
        BX_Util_Sizing sizing;
        QCOMPARE(sizing.getExplorerWidgetWidth(), expected);
        QCOMPARE(sizing.getClipsWidgetWidth(), expected);
    }

    void panelWidths_data()
    {
        QTest::addColumn<int>("explorerWidth");
        QTest::addColumn<int>("clipsWidth");
        QTest::addColumn<bool>("explorerStretched");
        QTest::addColumn<bool>("clipsStretched");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("center");
        // side width 50 on the 1080 high screen
        QTest::newRow("room to spare") << 400 << 300 << true << true << 1000 << 400 << 300 << 300;
        QTest::newRow("exact fit") << 400 << 300 << true << true << 700 << 400 << 300 << 0;
        // 400 and 300 do not fit into 600, so both shrink in proportion, to 341 and 258, which
        // together stay within the window.
        QTest::newRow("proportional shrink") << 400 << 300 << true << true << 600 << 341 << 258 << 0;
        // Even the collapsed widths, 50 + 50, exceed the 50-wide window. Both panels keep the side
        // width and the centre gets 0, never a negative width.
        QTest::newRow("overflow collapses both") << 400 << 300 << true << true << 50 << 50 << 50 << 0;
        QTest::newRow("both collapsed") << 400 << 300 << false << false << 1000 << 50 << 50 << 900;
        // A collapsed explorer takes the side width of 50, and the stretched clips panel shrinks
        // to the remaining 300 - 50 = 250.
        QTest::newRow("explorer collapsed, shrink") << 400 << 300 << false << true << 300 << 50 << 250 << 0;
        QTest::newRow("clips collapsed") << 400 << 300 << true << false << 1000 << 400 << 50 << 550;
        // Two collapsed panels need 100, more than the 80-wide window, so the centre is 0 rather
        // than -20.
        QTest::newRow("both collapsed, too narrow") << 400 << 300 << false << false << 80 << 50 << 50 << 0;
    }
    void panelWidths()
    {
        QFETCH(int, explorerWidth);
        QFETCH(int, clipsWidth);
        QFETCH(bool, explorerStretched);
        QFETCH(bool, clipsStretched);
        QFETCH(int, window);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, center);
        {
            QSettings settings;
            settings.setValue(QStringLiteral("ExplorerWidgetWidth"), explorerWidth);
            settings.setValue(QStringLiteral("ClipsWidgetWidth"), clipsWidth);
        }
        BX_Util_Sizing sizing;
        // With false as the second argument only the flag is set; stretchSignals shows that no
        // animate signal is sent then.
        sizing.setExplorerStretched(explorerStretched, false);
        sizing.setClipsStretched(clipsStretched, false);
        QCOMPARE(sizing.leftWidth(window), left);
        QCOMPARE(sizing.rightWidth(window), right);
        QCOMPARE(sizing.centerWidth(window), center);

        const QSize size(window, 700);
        const QRect l = sizing.leftWidgetRect(size);
        const QRect c = sizing.centerWidgetRect(size);
        const QRect r = sizing.rightWidgetRect(size);
        // All three areas start below the 43-pixel header and fill the rest of the height, so the
        // bottom row is 699. The right panel sits flush against the right edge at window - right.
        QCOMPARE(l, QRect(0, 43, left, 700 - 43));
        QCOMPARE(c, QRect(left, 43, center, 700 - 43));
        QCOMPARE(r, QRect(window - right, 43, right, 700 - 43));
        QCOMPARE(l.bottom(), 699);
    }

    // Both panels start at 300. Dragging by +120 gives 420 and by -100 gives 200. A drag of -1000
    // stops at 100, twice the side width of 50. A collapsed panel ignores the drag, stays at 300
    // and writes nothing.
    void stretchExplorer_data()
    {
        QTest::addColumn<bool>("stretched");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("written");
        QTest::newRow("wider") << true << 120 << 420 << true;
        QTest::newRow("narrower") << true << -100 << 200 << true;
        QTest::newRow("down to twice the side") << true << -1000 << 100 << true;
        QTest::newRow("collapsed") << false << 100 << 300 << false;
    }
    void stretchExplorer()
    {
        QFETCH(bool, stretched);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QFETCH(bool, written);
        QSettings().setValue(QStringLiteral("ExplorerWidgetWidth"), 300);
        QSettings().setValue(QStringLiteral("ClipsWidgetWidth"), 300);
        BX_Util_Sizing sizing;
        sizing.setExplorerStretched(stretched, false);
        sizing.setClipsStretched(stretched, false);
        // The keys are removed after construction, so a key found afterwards can only have been
        // written by the stretch call.
        QSettings().remove(QStringLiteral("ExplorerWidgetWidth"));
        QSettings().remove(QStringLiteral("ClipsWidgetWidth"));

        sizing.stretchExplorer(delta);
        QCOMPARE(sizing.getExplorerWidgetWidth(), expected);
        QCOMPARE(QSettings().contains(QStringLiteral("ExplorerWidgetWidth")), written);
        if (written)
            QCOMPARE(QSettings().value(QStringLiteral("ExplorerWidgetWidth")).toInt(), expected);

        // the right panel grows when dragged to the left
        sizing.stretchClips(-delta);
        // stretchClips is given the opposite delta and starts from the same 300, so it must reach
        // the same width as the explorer.
        QCOMPARE(sizing.getClipsWidgetWidth(), expected);
    }

    // Whether an animate signal is sent depends only on the second argument, not on whether the
    // flag changed. Every flip animates. The counts run explorer 0, 1, 2 and clips 2, then 3.
    void stretchSignals()
    {
        BX_Util_Sizing sizing;
        QSignalSpy explorer(&sizing, &BX_Util_Sizing::animateExplorerStretch);
        QSignalSpy clips(&sizing, &BX_Util_Sizing::animateClipsStretch);
        sizing.setExplorerStretched(true, false);
        QCOMPARE(explorer.count(), 0);
        sizing.setExplorerStretched(true, true); // unchanged flag still animates
        QCOMPARE(explorer.count(), 1);
        sizing.flipExplorerStretched();
        QVERIFY(!sizing.isExplorerStretched());
        QCOMPARE(explorer.count(), 2);
        sizing.flipClipsStretched();
        sizing.flipClipsStretched();
        QVERIFY(sizing.isClipsStretched());
        QCOMPARE(clips.count(), 2);
        sizing.setClipsStretched(false, true);
        QVERIFY(!sizing.isClipsStretched());
        QCOMPARE(clips.count(), 3);
    }

    // When it fits, each panel keeps its default size of 432 x 324, centred across the area: (2000
    // - 432) / 2 = 784. Smaller areas shrink both panels at about 4:3. In the 400-wide area this
    // leaves 20 on each side, giving 360 x 270. An empty area gives empty rectangles.
    void floatingPanels_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("controller");
        QTest::addColumn<QRect>("clip");
        // default size on a 1080 screen: 432 x 324
        QTest::newRow("large area keeps the default") << QRect(0, 0, 2000, 2000) << QRect(784, 1508, 432, 324)
                                                      << QRect(784, 167, 432, 324);
        QTest::newRow("low area fits the height") << QRect(10, 10, 1000, 800) << QRect(287, 432, 426, 320)
                                                  << QRect(287, 48, 426, 320);
        QTest::newRow("narrow area fits the width") << QRect(0, 0, 400, 2000) << QRect(20, 1557, 360, 270)
                                                    << QRect(20, 173, 360, 270);
        QTest::newRow("empty area") << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0);
    }
    void floatingPanels()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, controller);
        QFETCH(QRect, clip);
        BX_Util_Sizing sizing;
        QCOMPARE(sizing.videoControllerGeometry(area), controller);
        QCOMPARE(sizing.videoClipGeometry(area), clip);
    }
};

// The Q_OBJECT class is declared inside this .cpp, so its moc output is included at the end of the
// file.
BX_TEST_CLASS(TstSizing)
#include "tst_sizing.moc"
