// The live recording page's header in the real main window when the window
// is narrower than the screen its sizes come from (a restored window on a
// large screen): the buttons move to a second row instead of being cut, and
// go back to one row when the window is large again; while browsing and
// while recording, in each language.
#include "BX_TestRecordingHeader.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Sizing.h"

#include <QSplitter>

namespace {

const QSize screenLarge(1920, 1080);
const QSize screenSmall(1366, 768);

using HeaderWindow = BX_TestGames::RecordingHeaderWindow;

} // namespace

class TstRecordingHeader : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screenLarge), 96); }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    void narrowWindowPutsTheButtonsInTwoRows_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("recording");
        QTest::newRow("German, browsing") << int(eLanguageDE) << false;
        QTest::newRow("German, recording") << int(eLanguageDE) << true;
        QTest::newRow("English, browsing") << int(eLanguageEN) << false;
        QTest::newRow("Hungarian, browsing") << int(eLanguageHU) << false;
        QTest::newRow("Hungarian, recording") << int(eLanguageHU) << true;
    }
    void narrowWindowPutsTheButtonsInTwoRows()
    {
        QFETCH(int, language);
        QFETCH(bool, recording);
        HeaderWindow w;
        QVERIFY(w.start(screenLarge, language));
        if (recording) {
            auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
            QVERIFY(start);
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(w.page->isRecording());
            w.settle();
        }
        // the whole screen: one row
        QCOMPARE(w.checkWhole("maximised").size(), 1);
        QVERIFY(!w.page->isHeaderWrapped());

        // a restored window of two thirds of the screen: whole buttons in two rows
        w.resize(QSize(1248, 702));
        QCOMPARE(w.checkWhole("restored").size(), 2);
        QVERIFY(w.page->isHeaderWrapped());

        // the stopwatch runs in the second row as in the first
        if (recording) {
            auto *stopwatch = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonStoppuhrStart"));
            QVERIFY(stopwatch && stopwatch->isVisible());
            QTest::mouseClick(stopwatch, Qt::LeftButton);
            QVERIFY(w.page->isStoppuhrRunning());
            w.settle();
            QCOMPARE(w.checkWhole("stopwatch running").size(), 2);
        } else {
            auto *other = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAnwurfGegner"));
            QVERIFY(other && other->isVisible());
            QTest::mouseClick(other, Qt::LeftButton);
            QVERIFY(other->isChecked());
        }

        // back to the whole screen: one row again, in the places of a page
        // that never wrapped
        w.resize(screenLarge);
        QCOMPARE(w.checkWhole("maximised again").size(), 1);
        QVERIFY(!w.page->isHeaderWrapped());
        for (const char *name : {"pushButtonAutoSave", "widgetAnwurf", "widgetStoppUhr"}) {
            QWidget *part = w.page->findChild<QWidget *>(QLatin1String(name));
            QVERIFY(part);
            QCOMPARE(part->parentWidget(), w.header());
        }
    }

    // the header's second row takes its height from the split as a page
    // built in that window does
    void narrowedPageSplitsAsOneBuiltNarrow_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("browsing") << false;
        QTest::newRow("recording") << true;
    }
    void narrowedPageSplitsAsOneBuiltNarrow()
    {
        QFETCH(bool, recording);
        const QSize restored(1248, 702);
        const auto startRecording = [recording](HeaderWindow &w) {
            if (!recording)
                return;
            auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
            QVERIFY(start);
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(w.page->isRecording());
            w.settle();
        };
        QList<int> built;
        {
            HeaderWindow w;
            QVERIFY(w.start(restored, eLanguageDE));
            startRecording(w);
            QVERIFY(w.page->isHeaderWrapped());
            built = w.page->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes();
        }
        HeaderWindow w;
        QVERIFY(w.start(screenLarge, eLanguageDE));
        startRecording(w);
        QVERIFY(!w.page->isHeaderWrapped());
        w.resize(restored);
        QVERIFY(w.page->isHeaderWrapped());
        QCOMPARE(w.page->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), built);
    }

    void switchingRecordingInANarrowWindowKeepsEveryButtonWhole()
    {
        HeaderWindow w;
        QVERIFY(w.start(screenLarge, eLanguageDE));
        w.resize(QSize(1248, 702));
        auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        QVERIFY(start);
        for (int round = 0; round < 3; ++round) {
            QTest::mouseClick(start, Qt::LeftButton);
            w.settle();
            QVERIFY(w.checkWhole(w.page->isRecording() ? "recording" : "browsing").size() >= 1);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void windowOfTheScreenItsSizesComeFromKeepsOneRow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(eLanguageDE);
        QTest::newRow("English") << int(eLanguageEN);
        QTest::newRow("Hungarian") << int(eLanguageHU);
    }
    void windowOfTheScreenItsSizesComeFromKeepsOneRow()
    {
        QFETCH(int, language);
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screenSmall), 96);
        HeaderWindow w;
        QVERIFY(w.start(screenSmall, language));
        QCOMPARE(w.checkWhole("1366x768").size(), 1);
        QVERIFY(!w.page->isHeaderWrapped());
    }
};

BX_TEST_CLASS(TstRecordingHeader)
#include "tst_recordingheader.moc"
