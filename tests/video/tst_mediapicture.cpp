// The picture the video label shows: a label smaller than the frame gets the
// frame shrunk to exactly its size (the same picture a fresh reader's frame
// gives, close to what the label's own smooth scaling showed), a label as
// large or larger gets the whole frame; a picture someone still holds is
// never written over by the next frame; and a resized label gets the frame
// shown fitted again to its new size, also after a frame was handed out for
// an export in between.
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QLabel>
#include <QTest>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace picture {

const int frameWidth = 320, frameHeight = 240;
const int frameCount = 60;

// Frames with detail at several scales (a gradient, fine stripes, blocks
// that move with the index), so a scaling that skips rows or columns shows.
bool writeVideo(const QString &path, int fourcc)
{
    cv::VideoWriter writer(path.toStdString(), fourcc, 25.0, cv::Size(frameWidth, frameHeight));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frameCount; ++i) {
        cv::Mat frame(frameHeight, frameWidth, CV_8UC3);
        for (int y = 0; y < frameHeight; ++y)
            for (int x = 0; x < frameWidth; ++x)
                frame.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 255 / frameWidth), uchar(y * 255 / frameHeight),
                                                      uchar((x / 3 + y / 5) % 2 ? 200 : 40));
        cv::rectangle(frame, cv::Rect((i * 5) % (frameWidth - 40), 60, 40, 40), cv::Scalar(20, 220, 240), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(10, 200), cv::FONT_HERSHEY_SIMPLEX, 1.5,
                    cv::Scalar(255, 255, 255), 3);
        writer.write(frame);
    }
    writer.release();
    return true;
}

// the frame of that number as a reader that only seeks gives it
cv::Mat frameOf(const QString &file, int number)
{
    BX_DB_OpenCVMedia reader(file);
    return reader.getFrame(number, QSize()).clone();
}

QImage shown(const QLabel &label)
{
    return label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// the mean difference of two pictures of one size, per channel, in levels
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace picture

class TstMediaPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mp4v = BX_Test::tempPath(QStringLiteral("picture.mp4"));
        QVERIFY(picture::writeVideo(mp4v, cv::VideoWriter::fourcc('m', 'p', '4', 'v')));
    }

    void pictureFitsTheLabel_data()
    {
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("a little smaller") << QSize(250, 188) << QSize(250, 188);
        QTest::newRow("exactly half") << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("less than half") << QSize(110, 82) << QSize(110, 82);
        QTest::newRow("less than a quarter") << QSize(70, 52) << QSize(70, 52);
        QTest::newRow("another aspect") << QSize(300, 120) << QSize(300, 120);
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("the frame's size") << QSize(320, 240) << QSize(320, 240);
        QTest::newRow("larger") << QSize(640, 480) << QSize(320, 240);
        QTest::newRow("wider, not as high") << QSize(400, 200) << QSize(320, 240);
        QTest::newRow("no size") << QSize(0, 0) << QSize(320, 240);
    }

    void pictureFitsTheLabel()
    {
        QFETCH(QSize, labelSize);
        QFETCH(QSize, pictureSize);
        BX_DB_OpenCVMedia media(mp4v);
        QVERIFY(media.isValid());
        QLabel label;
        label.resize(labelSize);
        media.setCurrentFrameNumber(37);
        QVERIFY(media.processAndUpdateFrame());
        media.displayFrame(&label);
        QCOMPARE(label.pixmap().size(), pictureSize);
        // the resolution is the whole frame's, whatever the label shows
        QCOMPARE(media.getResolution(), QSize(picture::frameWidth, picture::frameHeight));

        const cv::Mat frame = picture::frameOf(mp4v, 37);
        QVERIFY(!frame.empty());
        const QImage expected = BX_DB_OpenCVMedia::pictureOf(frame, labelSize);
        QCOMPARE(expected.size(), pictureSize);
        QCOMPARE(picture::shown(label), expected.convertToFormat(QImage::Format_RGB32));

        // what the label showed before: the whole frame, smooth-scaled by it
        // (within a few levels; dropping rows and columns differs by 11 to 28)
        QImage whole = BX_DB_OpenCVMedia::pictureOf(frame, QSize());
        QCOMPARE(whole.size(), QSize(picture::frameWidth, picture::frameHeight));
        if (pictureSize != whole.size() && pictureSize.width() > 1) {
            const QImage before = whole.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double difference = picture::meanDifference(expected, before);
            QVERIFY2(difference < 6.0, qPrintable(QString::number(difference)));
        }
    }

    void emptyFrameShowsNothing()
    {
        QVERIFY(BX_DB_OpenCVMedia::pictureOf(cv::Mat(), QSize(100, 100)).isNull());
        QVERIFY(BX_DB_OpenCVMedia::pictureOf(cv::Mat(10, 10, CV_8UC1, cv::Scalar(5)), QSize(5, 5)).isNull());
    }

    void heldPictureIsNotWrittenOver()
    {
        BX_DB_OpenCVMedia media(mp4v);
        QLabel label;
        label.resize(200, 150);
        media.setCurrentFrameNumber(10);
        QVERIFY(media.processAndUpdateFrame());
        media.displayFrame(&label);
        const QPixmap kept = label.pixmap();
        const QImage keptBefore = kept.toImage().copy();
        for (int n = 11; n < 16; ++n) {
            QVERIFY(media.processAndUpdateFrame());
            media.displayFrame(&label);
            QCOMPARE(picture::shown(label), BX_DB_OpenCVMedia::pictureOf(picture::frameOf(mp4v, n), QSize(200, 150))
                                       .convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(kept.toImage(), keptBefore);
        QCOMPARE(kept.toImage().convertToFormat(QImage::Format_RGB32),
                 BX_DB_OpenCVMedia::pictureOf(picture::frameOf(mp4v, 10), QSize(200, 150)).convertToFormat(QImage::Format_RGB32));
    }

    void resizedLabelGetsTheFrameFittedAgain()
    {
        BX_DB_OpenCVPlayer engine;
        QWidget window;
        window.resize(400, 300);
        auto *label = new QLabel(&window);
        label->setGeometry(0, 0, 200, 150);
        window.show();
        engine.connectVideoWidget(label);
        engine.openFileOrUrl(mp4v, QString());
        engine.stop();
        QVERIFY(engine.getMedia());
        engine.setCurrentTime(1.0);
        const cv::Mat frame = picture::frameOf(mp4v, 25);
        QCOMPARE(picture::shown(*label),
                 BX_DB_OpenCVMedia::pictureOf(frame, QSize(200, 150)).convertToFormat(QImage::Format_RGB32));

        label->resize(120, 90);
        QCOMPARE(label->pixmap().size(), QSize(120, 90));
        QCOMPARE(picture::shown(*label), BX_DB_OpenCVMedia::pictureOf(frame, QSize(120, 90)).convertToFormat(QImage::Format_RGB32));

        // a frame handed out (as to the clip export) is not the one picture::shown
        QVERIFY(!engine.getMedia()->getFrame(50, QSize()).empty());
        label->resize(300, 225);
        QCOMPARE(picture::shown(*label), BX_DB_OpenCVMedia::pictureOf(frame, QSize(300, 225)).convertToFormat(QImage::Format_RGB32));

        // larger than the frame: the whole frame, the label scales it up
        label->resize(400, 300);
        QCOMPARE(label->pixmap().size(), QSize(picture::frameWidth, picture::frameHeight));
        QCOMPARE(picture::shown(*label), BX_DB_OpenCVMedia::pictureOf(frame, QSize()).convertToFormat(QImage::Format_RGB32));
    }

private:
    QString mp4v;
};

BX_TEST_CLASS(TstMediaPicture)
#include "tst_mediapicture.moc"
