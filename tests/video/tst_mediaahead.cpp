// Moving the media reader to a frame shows that frame whether it was reached
// by decoding the few frames in between or by a seek, in an MJPG file (every
// frame a key frame) and an mp4v file (a key frame every twelve frames); and
// the picture a label shows holds exactly the colours of the decoded frame.
#include "BX_DB_OpenCVMedia.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QLabel>
#include <QTest>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

const int width = 160, height = 120;
const int bits = 7;
const int block = 20;

// Frames whose index is written as seven black or white blocks along the
// bottom (which survives a lossy codec), with a patch of three different
// channel values at the top, so a swap of red and blue shows.
bool writeVideo(const QString &path, int fourcc, int frames)
{
    cv::VideoWriter writer(path.toStdString(), fourcc, 25.0, cv::Size(width, height));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frames; ++i) {
        cv::Mat frame(height, width, CV_8UC3, cv::Scalar(90, 90, 90));
        cv::rectangle(frame, cv::Rect(0, 0, 32, 32), cv::Scalar(220, 120, 20), cv::FILLED);
        for (int b = 0; b < bits; ++b) {
            const double value = (i >> b) & 1 ? 255.0 : 0.0;
            cv::rectangle(frame, cv::Rect(b * block, height - block, block, block), cv::Scalar::all(value), cv::FILLED);
        }
        writer.write(frame);
    }
    writer.release();
    return true;
}

// the index a shown picture carries; -1 for none
int indexOf(const QLabel &label)
{
    const QImage image = label.pixmap().toImage();
    if (image.size() != QSize(width, height))
        return -1;
    int index = 0;
    for (int b = 0; b < bits; ++b)
        if (qGray(image.pixel(b * block + block / 2, height - block / 2)) > 128)
            index |= 1 << b;
    return index;
}

// the picture as the label showed it before: the frame turned to RGB and
// handed over as a 24-bit image
QImage shownBefore(const cv::Mat &bgr)
{
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    const QImage image(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888);
    return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TstMediaAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mjpg = BX_Test::tempPath(QStringLiteral("ahead.avi"));
        mp4v = BX_Test::tempPath(QStringLiteral("ahead.mp4"));
        QVERIFY(writeVideo(mjpg, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 100));
        QVERIFY(writeVideo(mp4v, cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 100));
    }

    void sameFrameByDecodingOrSeeking_data()
    {
        QTest::addColumn<bool>("isMp4");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("target");
        const QList<QPair<int, int>> moves{
            {10, 11},                                           // the very next frame: nothing in between
            {10, 12},                                           // one frame in between
            {10, 11 + BX_DB_OpenCVMedia::maxFramesDecodedAhead}, // the farthest decoded to
            {10, 12 + BX_DB_OpenCVMedia::maxFramesDecodedAhead}, // one further: sought
            {30, 70},                                           // far ahead
            {40, 40},                                           // the frame shown again
            {40, 20},                                           // back
            {90, 99},                                           // the last frame
            {97, 100},                                          // past the end
        };
        for (bool isMp4 : {false, true})
            for (const auto &move : moves)
                QTest::addRow("%s %d to %d", isMp4 ? "mp4v" : "mjpg", move.first, move.second)
                    << isMp4 << move.first << move.second;
    }

    void sameFrameByDecodingOrSeeking()
    {
        QFETCH(bool, isMp4);
        QFETCH(int, shown);
        QFETCH(int, target);
        const QString file = isMp4 ? mp4v : mjpg;
        BX_DB_OpenCVMedia media(file);
        QVERIFY(media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), 100);
        QLabel label;
        // a frame shown, as a clip's first frame is
        media.setCurrentFrameNumber(shown);
        QVERIFY(media.processAndUpdateFrame());
        media.displayFrame(&label);
        QCOMPARE(indexOf(label), shown);

        media.setCurrentFrameNumber(target);
        const bool read = media.processAndUpdateFrame();
        // the reader that seeks from its start says what the frame must be
        BX_DB_OpenCVMedia sought(file);
        sought.setCurrentFrameNumber(target);
        const bool soughtRead = sought.processAndUpdateFrame();
        QCOMPARE(read, soughtRead);
        QCOMPARE(read, target < 100);
        QCOMPARE(media.getCurrentFrameNumber(), sought.getCurrentFrameNumber());
        if (!read)
            return;
        media.displayFrame(&label);
        QLabel soughtLabel;
        sought.displayFrame(&soughtLabel);
        QCOMPARE(indexOf(label), target);
        QCOMPARE(media.getCurrentFrameNumber(), target + 1);
        QCOMPARE(label.pixmap().toImage(), soughtLabel.pixmap().toImage());
        // and it goes on from there in order
        QCOMPARE(media.processAndUpdateFrame(), target + 1 < 100);
        if (target + 1 < 100) {
            media.displayFrame(&label);
            QCOMPARE(indexOf(label), target + 1);
        }
    }

    void shownPictureHoldsTheFramesColours_data()
    {
        QTest::addColumn<bool>("isMp4");
        QTest::newRow("mjpg") << false;
        QTest::newRow("mp4v") << true;
    }

    void shownPictureHoldsTheFramesColours()
    {
        QFETCH(bool, isMp4);
        const QString file = isMp4 ? mp4v : mjpg;
        BX_DB_OpenCVMedia media(file);
        BX_DB_OpenCVMedia frames(file);
        QLabel label;
        for (int n : {25, 26, 60}) {
            media.setCurrentFrameNumber(n);
            QVERIFY(media.processAndUpdateFrame());
            media.displayFrame(&label);
            const cv::Mat bgr = frames.getFrame(n, QSize()).clone();
            QVERIFY(!bgr.empty());
            const QImage shown = label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), QSize(160, 120));
            QCOMPARE(shown, shownBefore(bgr));
            // the patch: red low, blue high
            const QRgb patch = shown.pixel(16, 16);
            QVERIFY2(qRed(patch) < 60 && qBlue(patch) > 180, qPrintable(QString::number(patch, 16)));
        }
    }

private:
    QString mjpg;
    QString mp4v;
};

BX_TEST_CLASS(TstMediaAhead)
#include "tst_mediaahead.moc"
