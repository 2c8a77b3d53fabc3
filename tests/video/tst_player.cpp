// The video player engine: its play states with the paired signals, the
// frame pacing driven by explicit ticks on a manual clock, seeks, the end
// of the media, the rates and modes, the seek step and record offsets with
// their settings, and the outcomes of opening files and web addresses (on a
// loopback server).
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_TestHttpServer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_Util_Clock.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include <sys/stat.h>

namespace {

// one frame tick, as the frame timer would run it
void tick(BX_DB_OpenCVPlayer &engine)
{
    // Calls the engine's frame slot by name through the meta-object system. DirectConnection makes
    // it run at once on this thread, so each call is exactly one frame step and no test waits for
    // the real frame timer to fire.
    QVERIFY(QMetaObject::invokeMethod(&engine, "on_processAndUpdateFrame", Qt::DirectConnection));
}

// the play states seen by a listener of updateOpenCVPlayer: "T" for a start, "F" for a stop
QString starts(const QSignalSpy &spy)
{
    // Builds one character per emission in order, so "TFT" means started, stopped, started again.
    // An empty spy gives an empty string, which is how a test asserts that no play-state signal
    // came.
    QString text;
    for (const QList<QVariant> &args : spy)
        text += args.at(0).toBool() ? QLatin1Char('T') : QLatin1Char('F');
    return text;
}

// Collects the first argument of each emission as an int, in emission order, so a whole signal
// history, such as the seconds sent by timeChanged, can be compared against one list.
QList<int> ints(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

}

// Drives one player engine per test through its public slots and signals. The frame timer is
// replaced by direct ticks and the clock is held by hand. The shared fixtures are one generated
// video file and one loopback HTTP server that serves its bytes.
class TstPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void initialState();
    void states_data();
    void states();
    void pacingByTicks_data();
    void pacingByTicks();
    void secondsAndSnapshotsPerTick();
    void stopsAtTheEndWithTheLastFrame();
    void seeks_data();
    void seeks();
    void rates_data();
    void rates();
    void playModes();
    void offsetsAndSeekStep_data();
    void offsetsAndSeekStep();
    void storedOffsetsOutsideTheirRange_data();
    void storedOffsetsOutsideTheirRange();
    void snapshotCheckIsStored();
    void openOutcomes_data();
    void openOutcomes();
    void emptyNamesKeepThePlayingVideo();
    void missingFileDropsTheOpenVideo();
    void urlTargetIsEncoded();
    void urlProbeIsBounded();
    void streamOpenIsBounded();
    void messagesAreTranslated();
    void onlyHttpIsProbed_data();
    void onlyHttpIsProbed();

private:
    // Returns an engine already bound to the given label and opened on the test video, so it is
    // playing with its timer armed. The caller keeps the label alive while it checks frames on it.
    std::unique_ptr<BX_DB_OpenCVPlayer> openVideo(QLabel *label);

    // Path of the generated test video. It is written once in initTestCase and used by every test
    // that opens a file, and its bytes are what the server hands out.
    QString video;
    // Serves the video and the other test answers on loopback for the whole run. It is created in
    // initTestCase and destroyed in cleanupTestCase, so the data functions that call url() depend
    // on that order.
    std::unique_ptr<BX_TestHttpServer> server;
};

void TstPlayer::initTestCase()
{
    // The video is generated rather than shipped, so each frame can be told apart on the label
    // with BX_TestVideo::indexOf; the tests below show it holds 100 frames, 40 ms apart at normal
    // rate.
    video = BX_Test::tempPath(QStringLiteral("hundred.avi"));
    QVERIFY(BX_TestVideo::write(video));
    QFile file(video);
    QVERIFY(file.open(QIODevice::ReadOnly));
    server.reset(new BX_TestHttpServer(file.readAll()));
    QVERIFY(server->startListening());
}

void TstPlayer::init()
{
    // Every engine reads its seek step, record offsets and snapshot flag from settings when it is
    // built. Clearing them gives each test the defaults checked in initialState, and it lets
    // offsetsAndSeekStep read a missing key as "nothing was written".
    BX_Test::clearSettings();
    // Freezes the clock at 1000 ms. From here time moves only through BX_Util_Clock::advance,
    // which makes frame due times exact.
    BX_Util_Clock::setManual(1000);
}

void TstPlayer::cleanup()
{
    BX_Util_Clock::useSystemClock();
}

void TstPlayer::cleanupTestCase()
{
    server.reset();
}

std::unique_ptr<BX_DB_OpenCVPlayer> TstPlayer::openVideo(QLabel *label)
{
    auto engine = std::make_unique<BX_DB_OpenCVPlayer>();
    engine->connectVideoWidget(label);
    engine->openFileOrUrl(video, QString());
    return engine;
}

void TstPlayer::initialState()
{
    // No video is opened, so every getter must answer without a media reader: -1 for the position
    // ratio and an invalid QTime for the position.
    BX_DB_OpenCVPlayer engine;
    QVERIFY(!engine.isPlaying());
    QVERIFY(engine.isStopped());
    QVERIFY(!engine.getMedia());
    // The defaults are a 10 s seek step, a record window from 10 s before to 0 s after, and rate
    // index 2, which maps to 1.0.
    QCOMPARE(engine.seekTime, 10);
    QCOMPARE(engine.recordStartTime, -10);
    QCOMPARE(engine.recordEndTime, 0);
    QCOMPARE(engine.playbackRateIndex, 2);
    QCOMPARE(engine.getPlaybackRate(), 1.0);
    QVERIFY(engine.checkSnapshotsMode);
    QVERIFY(!engine.movieMode);
    QVERIFY(!engine.cycleMode);
    QVERIFY(!engine.videoLoaded);
    QCOMPARE(engine.getMediaResolution(), QSize());
    QCOMPARE(engine.getMediaPositionMS(), 0);
    QCOMPARE(engine.getMediaPositionRatio(), -1.0f);
    QVERIFY(!engine.getMediaPosition().isValid());
    // seeks without a video do nothing
    QSignalSpy time(&engine, &BX_DB_OpenCVPlayer::timeChanged);
    // Each of these calls would move the position if a reader were present. timeChanged staying
    // silent shows that all three return early without one.
    engine.on_seekPlus();
    engine.on_setTime(2.0);
    engine.setMediaPositionRate(0.5f);
    QCOMPARE(time.count(), 0);
}

void TstPlayer::states_data()
{
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("signalled");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("interrupted");
    // Opening starts playback, so every row begins with a "T". The signalled column lists all
    // play-state emissions from the open onward.
    QTest::newRow("open") << "" << "T" << true << false;
    QTest::newRow("pause") << "playPause" << "TF" << false << false;
    QTest::newRow("pause, play") << "playPause playPause" << "TFT" << true << false;
    QTest::newRow("stop") << "stop" << "TF" << false << false;
    QTest::newRow("stop, play") << "stop play" << "TFT" << true << false;
    // An interrupt stops a playing video and marks it interrupted. A later continue restarts
    // playback only in that case.
    QTest::newRow("interrupt") << "interrupt" << "TF" << false << true;
    QTest::newRow("interrupt, continue") << "interrupt continue" << "TFT" << true << false;
    // A continue with no interrupt before it changes nothing, so no second "T" appears.
    QTest::newRow("continue without interrupt") << "continue" << "T" << true << false;
    // An interrupt on a paused player neither signals nor sets the flag, so continue has nothing
    // to resume and the player stays paused.
    QTest::newRow("interrupt paused") << "playPause interrupt continue" << "TF" << false << false;
    // The second interrupt comes while the player is already stopped. The player ends neither
    // playing nor marked interrupted, so a repeated interrupt loses the resume the first one
    // recorded.
    QTest::newRow("double interrupt") << "interrupt interrupt continue" << "TF" << false << false;
}

void TstPlayer::states()
{
    QFETCH(QString, operations);
    QFETCH(QString, signalled);
    QFETCH(bool, playing);
    QFETCH(bool, interrupted);

    BX_DB_OpenCVPlayer engine;
    QLabel label;
    engine.connectVideoWidget(&label);
    QSignalSpy updates(&engine, &BX_DB_OpenCVPlayer::updateOpenCVPlayer);
    QSignalSpy status(&engine, &BX_DB_OpenCVPlayer::mediaStatusChanged);
    engine.openFileOrUrl(video, QString());
    QVERIFY(engine.videoLoaded);
    // Unknown words are ignored. SkipEmptyParts makes the empty operations of the "open" row yield
    // no steps.
    for (const QString &op : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (op == QLatin1String("playPause"))
            engine.on_playPause();
        else if (op == QLatin1String("stop"))
            engine.on_stop();
        else if (op == QLatin1String("play"))
            engine.on_play();
        else if (op == QLatin1String("interrupt"))
            engine.interruptPlayer();
        else if (op == QLatin1String("continue"))
            engine.continuePlayer();
    }
    QCOMPARE(starts(updates), signalled);
    // every start and stop is signalled twice: play state and media status
    QCOMPARE(status.count(), updates.count());
    QCOMPARE(engine.isPlaying(), playing);
    // Read straight from the public field, which stays true only between a successful interrupt
    // and the continue that uses it.
    QCOMPARE(engine.interrupted, interrupted);
}

void TstPlayer::pacingByTicks_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("interval");
    // The interval is 40 ms divided by the rate: for example, 0.25x gives 40 / 0.25 = 160 ms. The
    // rows use rate indexes 0 to 4 of the engine's table.
    QTest::newRow("1x: 40 ms") << 2 << 40;
    QTest::newRow("0.25x: 160 ms") << 0 << 160;
    QTest::newRow("0.5x: 80 ms") << 1 << 80;
    QTest::newRow("2x: 20 ms") << 3 << 20;
    QTest::newRow("4x: 10 ms") << 4 << 10;
}

void TstPlayer::pacingByTicks()
{
    QFETCH(int, rateIndex);
    QFETCH(int, interval);
    QLabel label;
    BX_DB_OpenCVPlayer engine;
    engine.connectVideoWidget(&label);
    engine.setMediaPlaybackRateIndex(rateIndex);
    engine.openFileOrUrl(video, QString());
    // The frame timer is looked up as a child of the engine, so the test can read its interval and
    // state without letting it fire.
    auto *timer = engine.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), interval);

    // a tick before the frame is due shows nothing and waits for the rest
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), -1);
    BX_Util_Clock::advance(interval - 5);
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), -1);
    // An early tick re-arms the timer for just the remaining time. With interval 40, a tick at
    // 1035 leaves 1040 - 1035 = 5 ms.
    QCOMPARE(timer->interval(), 5);
    QVERIFY(timer->isActive());

    BX_Util_Clock::advance(5);
    // This tick is exactly on time: frame 1 is shown, and the timer goes back to the full interval
    // for the next frame.
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), 1);
    QCOMPARE(timer->interval(), interval);
    // a second tick at the same moment shows no further frame
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), 1);
    BX_Util_Clock::advance(interval);
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), 2);
    // late by three intervals: one frame, no burst to catch up
    BX_Util_Clock::advance(4 * interval);
    // The second tick at the same late moment shows that the lateness leaves no frame owed.
    tick(engine);
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), 3);
    // After a late frame the schedule restarts from that moment, so one interval later frame 4
    // follows.
    BX_Util_Clock::advance(interval);
    tick(engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), 4);
}

void TstPlayer::secondsAndSnapshotsPerTick()
{
    QLabel label;
    auto engine = openVideo(&label);
    QSignalSpy time(engine.get(), &BX_DB_OpenCVPlayer::timeChanged);
    QSignalSpy snapshot(engine.get(), &BX_DB_OpenCVPlayer::checkSnapshot);
    QSignalSpy cycle(engine.get(), &BX_DB_OpenCVPlayer::checkCycle);
    // Cycle mode is turned on so that checkCycle is emitted alongside the per-frame checkSnapshot.
    engine->on_cycle();
    // Each step of 40 ms makes the next frame exactly due, so there is one frame per tick.
    for (int i = 0; i < 30; ++i) {
        BX_Util_Clock::advance(40);
        tick(*engine);
    }
    // frames 1 to 30 shown; the position passed 1 s once
    QCOMPARE(BX_TestVideo::indexOf(&label), 30);
    // The position crossing from 0 s to 1 s emits timeChanged once with the whole second; there is
    // no emission per frame.
    QCOMPARE(ints(time), QList<int>{1});
    QCOMPARE(cycle.count(), 1);
    // The cycle check fires on the same second boundary and carries 1.0.
    QCOMPARE(cycle.at(0).at(0).toFloat(), 1.0f);
    QCOMPARE(snapshot.count(), 30);
    // There is one snapshot check per shown frame. The last value, 0.31, and the position, 1240 ms
    // = 31 × 40, both count 31 frames, one more than frame 30 on the label; 31 of the 100 frames
    // gives the 0.31.
    QCOMPARE(snapshot.last().at(0).toFloat(), 0.31f);
    QCOMPARE(engine->getMediaPositionMS(), 1240);
    QCOMPARE(engine->getMediaPosition(), QTime(0, 0, 1));
}

void TstPlayer::stopsAtTheEndWithTheLastFrame()
{
    QLabel label;
    auto engine = openVideo(&label);
    // Seeking to 3.9 s shows frame 97 at once. The last frame is 99, so two on-time ticks reach
    // the end.
    engine->on_setTime(3.9);
    QCOMPARE(BX_TestVideo::indexOf(&label), 97);
    QSignalSpy updates(engine.get(), &BX_DB_OpenCVPlayer::updateOpenCVPlayer);
    QSignalSpy end(engine.get(), &BX_DB_OpenCVPlayer::end);
    for (int i = 0; i < 2; ++i) {
        BX_Util_Clock::advance(40);
        tick(*engine);
    }
    QCOMPARE(BX_TestVideo::indexOf(&label), 99);
    QVERIFY(engine->isPlaying());
    // The tick after the last frame finds no more frames. Playback stops with a single "F", and
    // the label keeps frame 99 rather than clearing.
    BX_Util_Clock::advance(40);
    tick(*engine);
    QVERIFY(!engine->isPlaying());
    QCOMPARE(starts(updates), QStringLiteral("F"));
    QCOMPARE(BX_TestVideo::indexOf(&label), 99);
    QCOMPARE(end.count(), 0);
}

void TstPlayer::seeks_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("frame");
    // The columns are the start position in seconds, the seek, the whole second reported by
    // timeChanged, and the frame shown. The seek step is first lowered to 3 s, so minus from 2.0
    // would reach -1 and is clamped to 0.
    QTest::newRow("minus clamps at 0") << 2.0 << "minus" << 0 << 0;
    // 2.0 + 3 = 5 s lies past the end, so the position is clamped to second 4 and the last frame,
    // 99.
    QTest::newRow("plus clamps at the length") << 2.0 << "plus" << 4 << 99;
    // 0.5 + 3 = 3.5 s, which is reported as second 3 with frame 88 shown.
    QTest::newRow("plus inside") << 0.5 << "plus" << 3 << 88;
    // A ratio scales the whole length, so 0.5 lands at second 2, frame 50.
    QTest::newRow("ratio half") << 0.0 << "ratio 0.5" << 2 << 50;
    QTest::newRow("ratio beyond") << 0.0 << "ratio 1.5" << 4 << 99;
    QTest::newRow("time beyond the length") << 0.0 << "time 00:00:10" << 4 << 99;
    QTest::newRow("time 1.2 s") << 0.0 << "time 00:00:01.200" << 1 << 30;
}

void TstPlayer::seeks()
{
    QFETCH(double, from);
    QFETCH(QString, operation);
    QFETCH(int, second);
    QFETCH(int, frame);
    QLabel label;
    auto engine = openVideo(&label);
    // The engine is stopped first, so the seeks are checked while paused and no tick moves the
    // position.
    engine->on_stop();
    // minusSeekTime lowers the step by 1 s until it reaches its floor of 3, small enough for the
    // "plus inside" row.
    while (engine->seekTime > 3)
        engine->minusSeekTime();
    engine->on_setTime(from);
    // The spy is made after the setup seek, so only the tested seek's timeChanged is counted.
    QSignalSpy time(engine.get(), &BX_DB_OpenCVPlayer::timeChanged);
    // Takes the text after the first space: the ratio or time argument, or an empty string for
    // minus and plus.
    const QString argument = operation.section(QLatin1Char(' '), 1);
    if (operation == QLatin1String("minus"))
        engine->on_seekMinus();
    else if (operation == QLatin1String("plus"))
        engine->on_seekPlus();
    else if (operation.startsWith(QLatin1String("ratio")))
        engine->setMediaPositionRate(argument.toFloat());
    else
        engine->setMediaPosition(QTime::fromString(argument, argument.contains(QLatin1Char('.'))
                                                                  ? QStringLiteral("hh:mm:ss.zzz")
                                                                  : QStringLiteral("hh:mm:ss")));
    QCOMPARE(ints(time), QList<int>{second});
    QCOMPARE(BX_TestVideo::indexOf(&label), frame);
    // a seek while paused shows the frame and stays paused
    QVERIFY(!engine->isPlaying());
}

void TstPlayer::rates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("emitted");
    // emitted counts frameRateChanged. Index 2 is already the default, so setting it again sends
    // nothing.
    QTest::newRow("0") << 0 << 0.25 << 1;
    QTest::newRow("1") << 1 << 0.5 << 1;
    QTest::newRow("2, unchanged") << 2 << 1.0 << 0;
    QTest::newRow("3") << 3 << 2.0 << 1;
    QTest::newRow("4") << 4 << 4.0 << 1;
    // An index outside the table is still stored and signalled, but the rate falls back to 1.0.
    QTest::newRow("7, outside the table") << 7 << 1.0 << 1;
    QTest::newRow("-1") << -1 << 1.0 << 1;
}

void TstPlayer::rates()
{
    QFETCH(int, index);
    QFETCH(double, rate);
    QFETCH(int, emitted);
    BX_DB_OpenCVPlayer engine;
    QSignalSpy changed(&engine, &BX_DB_OpenCVPlayer::frameRateChanged);
    engine.setMediaPlaybackRateIndex(index);
    QCOMPARE(engine.playbackRateIndex, index);
    QCOMPARE(engine.getPlaybackRate(), rate);
    QCOMPARE(changed.count(), emitted);
}

void TstPlayer::playModes()
{
    BX_DB_OpenCVPlayer engine;
    QSignalSpy changed(&engine, &BX_DB_OpenCVPlayer::playModeChanged);
    // Cycle and movie modes exclude each other: turning one on turns the other off, and pressing
    // the same one again turns it off.
    engine.on_cycle();
    QVERIFY(engine.cycleMode && !engine.movieMode);
    engine.on_movie();
    QVERIFY(!engine.cycleMode && engine.movieMode);
    engine.on_movie();
    QVERIFY(!engine.cycleMode && !engine.movieMode);
    engine.on_movie();
    // Turning cycle on while movie is on switches movie off in the same step.
    engine.on_cycle();
    QVERIFY(engine.cycleMode && !engine.movieMode);
    engine.on_cycle();
    QVERIFY(!engine.cycleMode && !engine.movieMode);
    // Six presses give six emissions; each press signals once, including presses that clear a
    // mode.
    QCOMPARE(changed.count(), 6);
}

void TstPlayer::offsetsAndSeekStep_data()
{
    QTest::addColumn<QList<int>>("stored"); // step, start, end
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("written");
    // Each row gives the step, record start and record end before and after one adjustment, and
    // written says whether the engine saved settings. Each change is 1 s; a change that would
    // leave the range keeps the value and writes nothing.
    QTest::newRow("step up") << QList<int>{10, -10, 0} << "plusSeekTime" << QList<int>{11, -10, 0} << true;
    // The seek step stays within 3 to 20 s.
    QTest::newRow("step at 20") << QList<int>{20, -10, 0} << "plusSeekTime" << QList<int>{20, -10, 0} << false;
    QTest::newRow("step down") << QList<int>{10, -10, 0} << "minusSeekTime" << QList<int>{9, -10, 0} << true;
    QTest::newRow("step at 3") << QList<int>{3, -10, 0} << "minusSeekTime" << QList<int>{3, -10, 0} << false;
    // The start may rise only up to the end: from -1 with end 0 it reaches 0, and a start equal to
    // the end cannot rise.
    QTest::newRow("start up to the end") << QList<int>{10, -1, 0} << "plusRecordStartTime"
                                         << QList<int>{10, 0, 0} << true;
    QTest::newRow("start equal to the end") << QList<int>{10, 0, 0} << "plusRecordStartTime"
                                            << QList<int>{10, 0, 0} << false;
    // The end is -3 here, so the start already sits at the end and stays there.
    QTest::newRow("start below a negative end") << QList<int>{10, -3, -3} << "plusRecordStartTime"
                                                << QList<int>{10, -3, -3} << false;
    QTest::newRow("start down") << QList<int>{10, -10, 0} << "minusRecordStartTime"
                                << QList<int>{10, -11, 0} << true;
    QTest::newRow("start at -20") << QList<int>{10, -20, 0} << "minusRecordStartTime"
                                  << QList<int>{10, -20, 0} << false;
    // The end stays within -3 to 3 and never goes below the start.
    QTest::newRow("end up") << QList<int>{10, -10, 2} << "plusRecordEndTime" << QList<int>{10, -10, 3} << true;
    QTest::newRow("end at 3") << QList<int>{10, -10, 3} << "plusRecordEndTime" << QList<int>{10, -10, 3} << false;
    QTest::newRow("end down to the start") << QList<int>{10, -3, -2} << "minusRecordEndTime"
                                           << QList<int>{10, -3, -3} << true;
    QTest::newRow("end equal to the start") << QList<int>{10, -3, -3} << "minusRecordEndTime"
                                            << QList<int>{10, -3, -3} << false;
    QTest::newRow("end at -3") << QList<int>{10, -10, -3} << "minusRecordEndTime"
                               << QList<int>{10, -10, -3} << false;
}

void TstPlayer::offsetsAndSeekStep()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, operation);
    QFETCH(QList<int>, expected);
    QFETCH(bool, written);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("DockWidgetClipsStep"), stored.at(0));
        settings.setValue(QStringLiteral("DockWidgetClipsStart"), stored.at(1));
        settings.setValue(QStringLiteral("DockWidgetClipsEnd"), stored.at(2));
    }
    BX_DB_OpenCVPlayer engine;
    // The constructor loads these three keys, so stored values that lie in range come back
    // unchanged.
    QCOMPARE((QList<int>{engine.seekTime, engine.recordStartTime, engine.recordEndTime}), stored);
    // The lambda is run through invokeMethod on the engine and calls the named adjuster directly.
    // A name that matches none leaves every value as stored.
    QVERIFY(QMetaObject::invokeMethod(&engine, [&] {
        const QByteArray name = operation.toLatin1();
        if (name == "plusSeekTime") engine.plusSeekTime();
        else if (name == "minusSeekTime") engine.minusSeekTime();
        else if (name == "plusRecordStartTime") engine.plusRecordStartTime();
        else if (name == "minusRecordStartTime") engine.minusRecordStartTime();
        else if (name == "plusRecordEndTime") engine.plusRecordEndTime();
        else if (name == "minusRecordEndTime") engine.minusRecordEndTime();
    }));
    QCOMPARE((QList<int>{engine.seekTime, engine.recordStartTime, engine.recordEndTime}), expected);

    QSettings settings;
    // a write stores all four keys, the snapshot flag among them
    QCOMPARE(settings.contains(QStringLiteral("CheckSnapshotsMode")), written);
    QCOMPARE(settings.value(QStringLiteral("DockWidgetClipsStep")).toInt(), expected.at(0));
    QCOMPARE(settings.value(QStringLiteral("DockWidgetClipsStart")).toInt(), expected.at(1));
    QCOMPARE(settings.value(QStringLiteral("DockWidgetClipsEnd")).toInt(), expected.at(2));
}

void TstPlayer::storedOffsetsOutsideTheirRange_data()
{
    QTest::addColumn<QVariantList>("stored"); // step, start, end
    QTest::addColumn<QList<int>>("expected");
    // Stored values that are out of range or unreadable are clamped at load. A step of -5, or
    // "abc" read as 0, rises to the floor of 3, and 3600 falls to 20.
    QTest::newRow("negative step seeks no way back") << QVariantList{-5, -10, 0} << QList<int>{3, -10, 0};
    QTest::newRow("step of no number") << QVariantList{QStringLiteral("abc"), -10, 0} << QList<int>{3, -10, 0};
    QTest::newRow("step of an hour") << QVariantList{3600, -10, 0} << QList<int>{20, -10, 0};
    // The start is limited both to 0 and to the end, so 2 with end 1 becomes 0.
    QTest::newRow("start after the end") << QVariantList{10, 2, 1} << QList<int>{10, 0, 1};
    QTest::newRow("start and end far out") << QVariantList{10, -500, 500} << QList<int>{10, -20, 3};
    // The end is clamped first, from -9 to -3, and the start is then bounded by that end, so 0
    // becomes -3 as well.
    QTest::newRow("end below its range, start above it") << QVariantList{10, 0, -9} << QList<int>{10, -3, -3};
}

void TstPlayer::storedOffsetsOutsideTheirRange()
{
    QFETCH(QVariantList, stored);
    QFETCH(QList<int>, expected);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("DockWidgetClipsStep"), stored.at(0));
        settings.setValue(QStringLiteral("DockWidgetClipsStart"), stored.at(1));
        settings.setValue(QStringLiteral("DockWidgetClipsEnd"), stored.at(2));
    }
    BX_DB_OpenCVPlayer engine;
    QCOMPARE((QList<int>{engine.seekTime, engine.recordStartTime, engine.recordEndTime}), expected);
}

void TstPlayer::snapshotCheckIsStored()
{
    {
        // The block is scoped so this engine is gone before the setting is read and the second
        // engine is built.
        BX_DB_OpenCVPlayer engine;
        QVERIFY(engine.checkSnapshotsMode);
        engine.on_checkSnapshots();
        QVERIFY(!engine.checkSnapshotsMode);
    }
    QCOMPARE(QSettings().value(QStringLiteral("CheckSnapshotsMode")).toBool(), false);
    // A fresh engine picks up the stored false rather than the default true.
    BX_DB_OpenCVPlayer again;
    QVERIFY(!again.checkSnapshotsMode);
}

void TstPlayer::openOutcomes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opened");
    // The columns are the file name, the URL tried first, the one error message expected (empty
    // for none), whether a video ends up loaded, and the length in seconds sent by lengthChanged.
    QTest::addColumn<int>("length"); // -1: no length reported

    const QString missing = BX_Test::tempPath(QStringLiteral("missing.avi"));
    const QString text = BX_Test::writeTempFile(QStringLiteral("notes.avi"), "no video, only words\n");
    const QString unreadable = BX_Test::writeTempFile(QStringLiteral("locked.avi"), "locked");
    // The file is left with no permission bits at all, so opening it for reading fails.
    QFile::setPermissions(unreadable, QFileDevice::Permissions());
    const QString folder = BX_Test::tempPath(QStringLiteral("folder.avi"));
    QDir().mkpath(folder);
    // a port that was free a moment ago: nothing answers there
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Closing the listener right after leaves a port that
    // refuses connections.
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString closedPort = QStringLiteral("http://127.0.0.1:%1/clip.avi").arg(probe.serverPort());
    probe.close();

    // With both names empty the engine reports that nothing was selected and signals neither
    // seekable nor length.
    QTest::newRow("empty names") << "" << "" << "No video file selected" << false << -1;
    QTest::newRow("video file") << video << "" << "" << true << 4;
    // Each failed open still sends seekable false and length 0; only the message differs.
    QTest::newRow("missing file") << missing << "" << "File not found: " + missing << false << 0;
    QTest::newRow("unreadable file") << unreadable << "" << "File could not be opened: " + unreadable << false << 0;
    QTest::newRow("not a video") << text << "" << "File could not be opened: " + text << false << 0;
    QTest::newRow("folder") << folder << "" << "File could not be opened: " + folder << false << 0;
    // A device that never ends is refused instead of being read.
    QTest::newRow("device refused") << "/dev/zero" << "" << "File could not be opened: /dev/zero" << false << 0;
    // a FIFO without a writer would block whoever opens it for reading
    const QString fifo = BX_Test::tempPath(QStringLiteral("pipe.avi"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("FIFO refused") << fifo << "" << "File could not be opened: " + fifo << false << 0;
    // The URL is tried first. When it opens, the missing file in the same row is never used.
    QTest::newRow("reachable url") << missing << server->url(QStringLiteral("/clip.avi")) << "" << true << 4;
    // The server's /moved path redirects, and the open follows the redirect to the video.
    QTest::newRow("redirected url") << missing << server->url(QStringLiteral("/moved")) << "" << true << 4;
    // The server answers /text with something that is not video, so the URL is reachable but
    // cannot be opened, and the message names the URL.
    QTest::newRow("url without a video") << missing << server->url(QStringLiteral("/text"))
                                         << "Url could not be opened: " + server->url(QStringLiteral("/text"))
                                         << false << 0;
    // When the URL is unreachable the engine falls back to the file name, so the message is about
    // the missing file, not the URL.
    QTest::newRow("url answering 404") << missing << server->url(QStringLiteral("/gone.avi"))
                                       << "File not found: " + missing << false << 0;
    QTest::newRow("url on a closed port") << missing << closedPort << "File not found: " + missing << false << 0;
    // A file: URL is not treated as reachable, so it too falls back to the file name.
    QTest::newRow("url of a file") << missing << QUrl::fromLocalFile(video).toString()
                                   << "File not found: " + missing << false << 0;
}

void TstPlayer::openOutcomes()
{
    QFETCH(QString, file);
    QFETCH(QString, url);
    QFETCH(QString, message);
    QFETCH(bool, opened);
    QFETCH(int, length);
    QLabel label;
    BX_DB_OpenCVPlayer engine;
    engine.connectVideoWidget(&label);
    engine.setUrlProbeTimeout(5000);
    QSignalSpy errors(&engine, &BX_DB_OpenCVPlayer::showErrorMessage);
    QSignalSpy seekable(&engine, &BX_DB_OpenCVPlayer::seekableChanged);
    QSignalSpy lengths(&engine, &BX_DB_OpenCVPlayer::lengthChanged);
    QSignalSpy time(&engine, &BX_DB_OpenCVPlayer::timeChanged);
    engine.openFileOrUrl(file, url);

    QCOMPARE(errors.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(errors.at(0).at(0).toString(), message);
    QCOMPARE(engine.videoLoaded, opened);
    QCOMPARE(engine.isPlaying(), opened);
    // a reader that failed to open is no reader
    QCOMPARE(engine.getMedia() != nullptr, opened);
    // The ratio is non-negative only while a reader exists, matching the -1 seen in initialState.
    QCOMPARE(engine.getMediaPositionRatio() >= 0.0f, opened);
    // Only the empty-names row takes this early return.
    if (length < 0) {
        QCOMPARE(seekable.count(), 0);
        QCOMPARE(lengths.count(), 0);
        return;
    }
    QCOMPARE(seekable.count(), 1);
    QCOMPARE(seekable.at(0).at(0).toBool(), opened);
    // The open resets the position, which emits second 0 once, and reports the length in whole
    // seconds.
    QCOMPARE(ints(lengths), QList<int>{length});
    QCOMPARE(ints(time), QList<int>{0});
    if (opened) {
        // An opened video plays at once, so one on-time 40 ms step shows frame 1 whether it came
        // from a file or a URL.
        BX_Util_Clock::advance(40);
        tick(engine);
        QCOMPARE(BX_TestVideo::indexOf(&label), 1);
    }
}

void TstPlayer::emptyNamesKeepThePlayingVideo()
{
    QLabel label;
    auto engine = openVideo(&label);
    BX_DB_OpenCVMedia *media = engine->getMedia();
    QSignalSpy updates(engine.get(), &BX_DB_OpenCVPlayer::updateOpenCVPlayer);
    // Empty names while a video plays leave the same reader in place and send no play-state
    // signal.
    engine->openFileOrUrl(QString(), QString());
    QVERIFY(engine->isPlaying());
    QVERIFY(engine->videoLoaded);
    QCOMPARE(engine->getMedia(), media);
    QCOMPARE(updates.count(), 0);
}

void TstPlayer::missingFileDropsTheOpenVideo()
{
    QLabel label;
    auto engine = openVideo(&label);
    BX_Util_Clock::advance(40);
    tick(*engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), 1);
    // A missing file replaces the open video: the old reader is released even though nothing new
    // is opened.
    engine->openFileOrUrl(BX_Test::tempPath(QStringLiteral("gone.avi")), QString());
    QVERIFY(!engine->getMedia());
    QVERIFY(!engine->videoLoaded);
    // the picture of the video closed goes with it
    QCOMPARE(BX_TestVideo::indexOf(&label), -1);
    // the timer keeps its state; its ticks do nothing and show nothing
    QVERIFY(engine->isPlaying());
    BX_Util_Clock::advance(40);
    tick(*engine);
    QCOMPARE(BX_TestVideo::indexOf(&label), -1);
    QCOMPARE(engine->getMediaPositionRatio(), -1.0f);
}

void TstPlayer::urlTargetIsEncoded()
{
    BX_DB_OpenCVPlayer engine;
    // The path holds a space and a non-ASCII letter, both raw in the string.
    const QString url = QStringLiteral("http://127.0.0.1:%1/mein clip ä.avi").arg(server->port());
    QVERIFY(engine.urlExists(url));
    // The HEAD request line carries the path percent-encoded from UTF-8: the space becomes %20,
    // and ä becomes its two bytes %C3%A4.
    QVERIFY(server->requests().contains(QStringLiteral("HEAD /mein%20clip%20%C3%A4.avi HTTP/1.1")));
    engine.openFileOrUrl(QString(), url);
    QVERIFY(engine.videoLoaded);
    QCOMPARE(engine.getMedia()->getTotalNumberOfFrames(), 100);
}

void TstPlayer::urlProbeIsBounded()
{
    BX_DB_OpenCVPlayer engine;
    // urlExists must return false for /silent, with the short timeout as the bound on the wait.
    engine.setUrlProbeTimeout(200);
    // The manual clock would not move during a real wait, so measuring elapsed time needs the
    // system clock. The next init sets the manual clock again.
    BX_Util_Clock::useSystemClock();
    const qint64 start = BX_Util_Clock::nowMs();
    QVERIFY(!engine.urlExists(server->url(QStringLiteral("/silent"))));
    // far below the 30 s of an unbounded wait
    QVERIFY(BX_Util_Clock::nowMs() - start < 10000);
}

void TstPlayer::streamOpenIsBounded()
{
    BX_DB_OpenCVPlayer engine;
    // The same timeout also bounds the stream open, not only the probe.
    engine.setUrlProbeTimeout(300);
    BX_Util_Clock::useSystemClock();
    QSignalSpy errors(&engine, &BX_DB_OpenCVPlayer::showErrorMessage);
    // The elapsed-time check, the single error naming the URL, and the absent reader together show
    // that opening /stall ends within its bound.
    const QString url = server->url(QStringLiteral("/stall"));
    const qint64 start = BX_Util_Clock::nowMs();
    engine.openFileOrUrl(QString(), url);
    QVERIFY(BX_Util_Clock::nowMs() - start < 20000);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Url could not be opened: ") + url);
    QVERIFY(!engine.videoLoaded);
    QVERIFY(!engine.getMedia());
}

void TstPlayer::messagesAreTranslated()
{
    QTranslator german;
    // The translation file is looked up next to the test binary, and QVERIFY fails the test if it
    // cannot be loaded.
    QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_de.qm")));
    // The translator is installed before the engine is built and both messages are produced while
    // it is active.
    QCoreApplication::installTranslator(&german);
    BX_DB_OpenCVPlayer engine;
    QSignalSpy errors(&engine, &BX_DB_OpenCVPlayer::showErrorMessage);
    engine.openFileOrUrl(QString(), QString());
    engine.openFileOrUrl(QStringLiteral("/no/such/clip.avi"), QString());
    // The translator is removed before the comparisons, so a failed check cannot leave later tests
    // with German text.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(errors.count(), 2);
    // The two cases are the empty-names message and the missing-file message, matching the English
    // ones in openOutcomes.
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Keine Videodatei ausgewählt"));
    QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("Datei nicht gefunden: /no/such/clip.avi"));
}

void TstPlayer::onlyHttpIsProbed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("reachable");
    // urlExists answers true for a reachable http URL, and the scheme matches regardless of case.
    QTest::newRow("http") << server->url(QStringLiteral("/clip.avi")) << true;
    QTest::newRow("upper-case scheme") << server->url(QStringLiteral("/clip.avi")).replace(0, 4, QStringLiteral("HTTP"))
                                       << true;
    // file, ftp, a missing scheme and an empty string all answer false, even though the server
    // listens on that port.
    QTest::newRow("file") << QUrl::fromLocalFile(video).toString() << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1:%1/clip.avi").arg(server->port()) << false;
    QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:%1/clip.avi").arg(server->port()) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("404") << server->url(QStringLiteral("/nothing")) << false;
}

void TstPlayer::onlyHttpIsProbed()
{
    QFETCH(QString, url);
    QFETCH(bool, reachable);
    BX_DB_OpenCVPlayer engine;
    engine.setUrlProbeTimeout(5000);
    QCOMPARE(engine.urlExists(url), reachable);
}

BX_TEST_CLASS(TstPlayer)
#include "tst_player.moc"
