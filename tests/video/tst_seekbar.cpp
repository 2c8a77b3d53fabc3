// The seek bar: its texts and slider range from the engine's length and
// time, seeking by hand (a step is one second), the lock while a mouse
// button is held over it, and the change of engine.
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_OpenCVWidgetSeek.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_Util_Clock.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {
// lets the test emit the engine's signals as the engine would
struct Emitter : BX_DB_OpenCVPlayer
{
    void length(int s) { emit lengthChanged(s); }
    void time(int s) { emit timeChanged(s); }
    void seekable(bool on) { emit seekableChanged(on); }
    void ended() { emit end(); }
};
}

class TstSeekBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void beforeAnEngine();
    void lengthTexts_data();
    void lengthTexts();
    void positionTexts_data();
    void positionTexts();
    void seekableEnablesTheSlider();
    void endResetsBoth();
    void keysSeekByOneSecond();
    void lockWhileThePointerIsHeld();
    void secondEngineReplacesTheFirst();
};

void TstSeekBar::init()
{
    BX_Test::clearSettings();
    BX_Util_Clock::setManual(0);
}

void TstSeekBar::cleanup()
{
    BX_Util_Clock::useSystemClock();
}

void TstSeekBar::beforeAnEngine()
{
    BX_DB_OpenCVWidgetSeek seek;
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("--:--"));
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("--:--"));
    QCOMPARE(seek.getSlider()->minimum(), 0);
    QCOMPARE(seek.getSlider()->maximum(), 1);
    QCOMPARE(seek.getSlider()->orientation(), Qt::Horizontal);
    QCOMPARE(seek.getSlider()->singleStep(), 1);
    // position, slider, length from left to right
    seek.resize(400, 40);
    seek.show();
    QVERIFY(seek.getLabelCurrentTime()->geometry().right() < seek.getSlider()->geometry().left());
    QVERIFY(seek.getSlider()->geometry().right() < seek.getLabelFullTime()->geometry().left());
}

void TstSeekBar::lengthTexts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");
    QTest::newRow("3725 s") << 3725 << "01:02:05" << 3725 << 37;
    QTest::newRow("59 s") << 59 << "00:59" << 59 << 0;
    QTest::newRow("4 s") << 4 << "00:04" << 4 << 0;
    QTest::newRow("90000 s wraps") << 90000 << "01:00:00" << 90000 << 900;
    QTest::newRow("none") << 0 << "--:--" << 1 << -1;
}

void TstSeekBar::lengthTexts()
{
    QFETCH(int, length);
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(int, pageStep);
    Emitter engine;
    BX_DB_OpenCVWidgetSeek seek;
    engine.connectSeek(&seek);
    seek.hide();
    const int pageBefore = seek.getSlider()->pageStep();
    engine.length(length);
    QCOMPARE(seek.getLabelFullTime()->text(), text);
    QCOMPARE(seek.getSlider()->maximum(), maximum);
    QCOMPARE(seek.getSlider()->pageStep(), pageStep < 0 ? pageBefore : pageStep);
    // the single step stays one second
    QCOMPARE(seek.getSlider()->singleStep(), 1);
    // a length makes the bar visible; none leaves it as it was
    QCOMPARE(!seek.isHidden(), length > 0);
}

void TstSeekBar::positionTexts_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "00:00";
    QTest::newRow("75 s") << 75 << "01:15";
    QTest::newRow("3725 s") << 3725 << "01:02:05";
}

void TstSeekBar::positionTexts()
{
    QFETCH(int, time);
    QFETCH(QString, text);
    Emitter engine;
    BX_DB_OpenCVWidgetSeek seek;
    engine.connectSeek(&seek);
    engine.length(4000);
    QSignalSpy values(seek.getSlider(), &QSlider::valueChanged);
    QSignalSpy sought(&engine, &BX_DB_OpenCVPlayer::timeChanged);
    engine.time(time);
    QCOMPARE(seek.getLabelCurrentTime()->text(), text);
    QCOMPARE(seek.getSlider()->value(), time);
    // following the engine never seeks it back
    QCOMPARE(values.count(), 0);
    QCOMPARE(sought.count(), 1);
}

void TstSeekBar::seekableEnablesTheSlider()
{
    Emitter engine;
    BX_DB_OpenCVWidgetSeek seek;
    engine.connectSeek(&seek);
    engine.seekable(false);
    QVERIFY(!seek.getSlider()->isEnabled());
    engine.seekable(true);
    QVERIFY(seek.getSlider()->isEnabled());
}

void TstSeekBar::endResetsBoth()
{
    Emitter engine;
    BX_DB_OpenCVWidgetSeek seek;
    engine.connectSeek(&seek);
    engine.length(100);
    engine.time(40);
    seek.lock();
    engine.ended();
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("--:--"));
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("--:--"));
    QCOMPARE(seek.getSlider()->maximum(), 1);
    QCOMPARE(seek.getSlider()->value(), 0);
}

void TstSeekBar::keysSeekByOneSecond()
{
    const QString video = BX_Test::tempPath(QStringLiteral("seek.avi"));
    QVERIFY(BX_TestVideo::write(video));
    QLabel picture;
    BX_DB_OpenCVPlayer engine;
    engine.connectVideoWidget(&picture);
    BX_DB_OpenCVWidgetSeek seek;
    engine.connectSeek(&seek);
    engine.openFileOrUrl(video, QString());
    engine.on_stop();
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("00:04"));
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:00"));
    QCOMPARE(seek.getSlider()->maximum(), 4);
    QVERIFY(seek.getSlider()->isEnabled());

    seek.show();
    QTest::keyClick(seek.getSlider(), Qt::Key_Right);
    QCOMPARE(seek.getSlider()->value(), 1);
    QCOMPARE(engine.getCurrentSecond(), 1);
    QCOMPARE(BX_TestVideo::indexOf(&picture), 25);
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:01"));
    QTest::keyClick(seek.getSlider(), Qt::Key_End);
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:04"));
    QCOMPARE(BX_TestVideo::indexOf(&picture), 99);
    QTest::keyClick(seek.getSlider(), Qt::Key_Left);
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:03"));
    QCOMPARE(BX_TestVideo::indexOf(&picture), 75);
}

void TstSeekBar::lockWhileThePointerIsHeld()
{
    Emitter engine;
    BX_DB_OpenCVWidgetSeek seek;
    engine.connectSeek(&seek);
    seek.resize(400, 40);
    seek.show();
    engine.length(100);
    engine.time(10);

    QTest::mousePress(seek.getLabelCurrentTime(), Qt::LeftButton);
    QVERIFY(seek.isLocked());
    engine.time(20);
    engine.length(200);
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:10"));
    QCOMPARE(seek.getSlider()->value(), 10);
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("01:40"));

    QTest::mouseRelease(seek.getLabelCurrentTime(), Qt::LeftButton);
    QVERIFY(!seek.isLocked());
    engine.time(30);
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:30"));
    QCOMPARE(seek.getSlider()->value(), 30);
}

void TstSeekBar::secondEngineReplacesTheFirst()
{
    Emitter first;
    Emitter second;
    BX_DB_OpenCVWidgetSeek seek;
    first.connectSeek(&seek);
    second.connectSeek(&seek);
    first.length(100);
    first.time(50);
    first.seekable(false);
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("--:--"));
    QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("--:--"));
    QVERIFY(seek.getSlider()->isEnabled());
    second.length(70);
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("01:10"));
    seek.setMediaPlayer(nullptr);
    second.length(90);
    QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("01:10"));
}

BX_TEST_CLASS(TstSeekBar)
#include "tst_seekbar.moc"
