// The video media reader on a generated video of 100 frames at 25 frames
// per second (4 s): positions, times, single frames at a size, the end of
// the media, and a source that did not open.
#include "BX_DB_OpenCVMedia.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"

#include <QLabel>
#include <QTest>

// Each private slot is a test that opens its own reader on the shared generated file, so no test
// depends on the position another left behind; a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TstMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positionAfterOpening();
    void readsFramesInOrderAsRgb();
    void frameNumberOfMs_data();
    void frameNumberOfMs();
    void frameAtSize_data();
    void frameAtSize();
    void framesInAnyOrder();
    void positionsAndTimes();
    void pastTheEnd();
    void timeOfDay_data();
    void timeOfDay();
    void notOpened();

private:
    // Path of the 100-frame, 64 by 48 video, written once before any test runs and read by every
    // test except timeOfDay and notOpened.
    QString video;
};

void TstMedia::initTestCase()
{
    video = BX_Test::tempPath(QStringLiteral("hundred.avi"));
    // A failure here stops the whole class, since every later test opens this file.
    QVERIFY(BX_TestVideo::write(video));
}

void TstMedia::positionAfterOpening()
{
    BX_DB_OpenCVMedia media(video);
    QVERIFY(media.isValid());
    QCOMPARE(media.getTotalNumberOfFrames(), 100);
    QCOMPARE(media.getFrameRate(), 25.0);
    // the first frame has been read, not shown
    QCOMPARE(media.getCurrentFrameNumber(), 1);
    // Frame number 1 at 25 fps gives 1 / 25 = 0.04 s, and 1 / 100 frames gives the ratio 0.01; the
    // time drops the fraction, so 0.04 s shows as 0:00:00.
    QCOMPARE(media.getCurrentSeconds(), 0.04);
    QCOMPARE(media.getCurrentPositionRatio(), 0.01f);
    QCOMPARE(media.getCurrentTime(), QTime(0, 0, 0));
    QCOMPARE(media.getTotalSeconds(), 4.0);
    QCOMPARE(media.getTotalTime(), QTime(0, 0, 4));
    QCOMPARE(media.getResolution(), QSize(64, 48));
}

void TstMedia::readsFramesInOrderAsRgb()
{
    BX_DB_OpenCVMedia media(video);
    QLabel label;
    QVERIFY(label.pixmap().isNull());
    // Opening already consumed frame 0, so the first frame shown carries index 1 and the current
    // number then becomes 2: it names the next frame to be decoded.
    QVERIFY(media.processAndUpdateFrame());
    media.displayFrame(&label);
    QCOMPARE(BX_TestVideo::indexOf(&label), 1);
    QCOMPARE(label.pixmap().size(), QSize(64, 48));
    // The label is set to scale its picture and to ignore its size hint, so it can be resized
    // freely around the frame.
    QVERIFY(label.hasScaledContents());
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    QVERIFY(media.processAndUpdateFrame());
    media.displayFrame(&label);
    QCOMPARE(BX_TestVideo::indexOf(&label), 2);
    // Two reads after opening leave the next frame at 3.
    QCOMPARE(media.getCurrentFrameNumber(), 3);
}

void TstMedia::frameNumberOfMs_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("frame");
    QTest::newRow("0") << 0 << 0;
    // 39 ms times 25 fps is 0.975 frames; these rows show the fraction is dropped, so 3999 ms
    // (99.975) gives 99 rather than 100.
    QTest::newRow("39 ms") << 39 << 0;
    QTest::newRow("40 ms") << 40 << 1;
    QTest::newRow("1 s") << 1000 << 25;
    QTest::newRow("3999 ms") << 3999 << 99;
}

void TstMedia::frameNumberOfMs()
{
    QFETCH(int, ms);
    QFETCH(int, frame);
    BX_DB_OpenCVMedia media(video);
    QCOMPARE(media.getFrameNumber(ms), frame);
}

void TstMedia::frameAtSize_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("own size") << 10 << QSize(64, 48) << QSize(64, 48);
    QTest::newRow("smaller") << 10 << QSize(32, 24) << QSize(32, 24);
    // The target shape does not keep 64:48, so the frame is stretched to the exact size asked for.
    QTest::newRow("larger, other shape") << 50 << QSize(100, 30) << QSize(100, 30);
    QTest::newRow("first frame") << 0 << QSize(16, 16) << QSize(16, 16);
}

void TstMedia::frameAtSize()
{
    QFETCH(int, number);
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    BX_DB_OpenCVMedia media(video);
    const cv::Mat &frame = media.getFrame(number, size);
    QCOMPARE(QSize(frame.cols, frame.rows), expected);
    QCOMPARE(frame.type(), CV_8UC3);
    QCOMPARE(BX_TestVideo::indexOf(frame), number);
    // Fetching a single frame leaves the reader just past it, as a read does.
    QCOMPARE(media.getCurrentFrameNumber(), number + 1);
}

// single frames asked for in a run, backwards, after playback and after a
// seek: each is the frame asked for, whether the reader seeks or reads on
void TstMedia::framesInAnyOrder()
{
    BX_DB_OpenCVMedia media(video);
    const QSize size(64, 48);
    // Runs forward by one (10 to 13), steps back (5, 6, 0, 1), jumps to the last frame and then
    // goes back one.
    for (const int n : {10, 11, 12, 13, 5, 6, 0, 1, 99, 98})
        QCOMPARE(BX_TestVideo::indexOf(media.getFrame(n, size)), n);
    // playback moves the source on: the next single frame is still exact
    media.setCurrentFrameNumber(40);
    QVERIFY(media.processAndUpdateFrame());
    QVERIFY(media.processAndUpdateFrame());
    // After showing 40 and 41 the source stands at 42, so 42 is the very next frame, while 41
    // needs a step back.
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(42, size)), 42);
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(41, size)), 41);
    media.setCurrentFrameNumber(70);
    // Moving to 70 moved the source, so 42 must be reached backwards again.
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(42, size)), 42);
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(43, size)), 43);
    // past the end: empty, and the frame after it is found again
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(100, size)), -1);
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(50, size)), 50);
}

void TstMedia::positionsAndTimes()
{
    BX_DB_OpenCVMedia media(video);
    media.setCurrentSeconds(2.5);
    // nothing is read by a seek
    QCOMPARE(media.getCurrentFrameNumber(), 62);
    QCOMPARE(media.getCurrentSeconds(), 2.48);
    QCOMPARE(media.getCurrentTime(), QTime(0, 0, 2));
    QCOMPARE(media.getCurrentPositionRatio(), 0.62f);
    QVERIFY(media.processAndUpdateFrame());
    QLabel label;
    media.displayFrame(&label);
    QCOMPARE(BX_TestVideo::indexOf(&label), 62);
}

void TstMedia::pastTheEnd()
{
    BX_DB_OpenCVMedia media(video);
    QLabel label;
    // 3.96 s times 25 fps is frame 99, the last one.
    media.setCurrentSeconds(3.96);
    QVERIFY(media.processAndUpdateFrame());
    media.displayFrame(&label);
    QCOMPARE(BX_TestVideo::indexOf(&label), 99);
    // No frame follows 99, so the read fails and the resolution drops to 0 by 0.
    QVERIFY(!media.processAndUpdateFrame());
    QCOMPARE(media.getResolution(), QSize(0, 0));
    media.displayFrame(&label);
    // Showing after a failed read leaves the label without a picture.
    QVERIFY(label.pixmap().isNull());
    QCOMPARE(BX_TestVideo::indexOf(media.getFrame(150, QSize(64, 48))), -1);
}

void TstMedia::timeOfDay_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QTime>("time");
    QTest::newRow("zero") << 0 << QTime(0, 0, 0);
    QTest::newRow("59 s") << 59 << QTime(0, 0, 59);
    QTest::newRow("3725 s") << 3725 << QTime(1, 2, 5);
    // 90000 s is 25 hours; the time of day wraps past 24 h to 1:00:00.
    QTest::newRow("90000 s wraps at 24 h") << 90000 << QTime(1, 0, 0);
}

void TstMedia::timeOfDay()
{
    QFETCH(int, seconds);
    QFETCH(QTime, time);
    QCOMPARE(BX_DB_OpenCVMedia::getTimeFromSeconds(seconds), time);
}

void TstMedia::notOpened()
{
    // This path is never written, so the reader cannot open it.
    BX_DB_OpenCVMedia media(BX_Test::tempPath(QStringLiteral("missing.avi")));
    QVERIFY(!media.isValid());
    QCOMPARE(media.getTotalNumberOfFrames(), 0);
    QCOMPARE(media.getFrameRate(), 0.0);
    // no division by the missing rate: plain zeros and invalid times
    QCOMPARE(media.getCurrentSeconds(), 0.0);
    QCOMPARE(media.getTotalSeconds(), 0.0);
    QCOMPARE(media.getFrameNumber(1000), 0);
    QVERIFY(!media.getCurrentTime().isValid());
    QVERIFY(!media.getTotalTime().isValid());
    // -1 marks that there is no position at all, unlike a ratio of 0 at the start.
    QCOMPARE(media.getCurrentPositionRatio(), -1.0f);
    QCOMPARE(media.getResolution(), QSize(0, 0));
    QVERIFY(!media.processAndUpdateFrame());
    QVERIFY(media.getFrame(3, QSize(10, 10)).empty());
    media.setCurrentSeconds(2.0);
    // A seek on a reader that never opened leaves the frame number at 0.
    QCOMPARE(media.getCurrentFrameNumber(), 0);
}

BX_TEST_CLASS(TstMedia)
#include "tst_media.moc"
