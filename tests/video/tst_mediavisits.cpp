// A coach's long session on one video, played by a fixed random walk: jumps
// to frames anywhere (before the start, past the end, back and forth, the
// same frame twice), steps of play, frames handed out for an export, and
// the label resized in between (to a pixel, to nothing, larger than the
// frame). After every step the label must show exactly what a reader that
// only seeks shows at the label's size, with the same position.
// The frames kept for moves stay within their bound. A video of a single frame shows that frame again after it was played to
// its end (the decoder cannot be moved back in such a file).
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace visits {

const int frameCount = 70;

// every frame different everywhere (a moving block, its number written)
bool writeVideo(const QString &path, int fourcc, int width, int height)
{
    cv::VideoWriter writer(path.toStdString(), fourcc, 25.0, cv::Size(width, height));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frameCount; ++i) {
        cv::Mat frame(height, width, CV_8UC3, cv::Scalar(40 + i, 90, 200 - i));
        cv::rectangle(frame, cv::Rect((i * 7) % std::max(1, width - 8), (i * 3) % std::max(1, height - 8), 8, 8),
                      cv::Scalar(250, 250, 20), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(2, height - 4), cv::FONT_HERSHEY_SIMPLEX,
                    std::max(0.3, height / 100.0), cv::Scalar(255, 255, 255), 2);
        writer.write(frame);
    }
    writer.release();
    return true;
}

// flat grey frames (grey 40 * index + 20), quick to write at any size
bool writeVideoOf(const QString &path, int side, int frames)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0, cv::Size(side, side));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frames; ++i)
        writer.write(cv::Mat(side, side, CV_8UC3, cv::Scalar::all(40 * i + 20)));
    writer.release();
    return true;
}

QImage rgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace visits

class TstMediaVisits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        files << BX_Test::tempPath(QStringLiteral("visits.mp4")) << BX_Test::tempPath(QStringLiteral("visits.avi"))
              << BX_Test::tempPath(QStringLiteral("visits-portrait.mp4"));
        QVERIFY(visits::writeVideo(files[0], cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 320, 240));
        QVERIFY(visits::writeVideo(files[1], cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 320, 240));
        QVERIFY(visits::writeVideo(files[2], cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 120, 200));
        oneFrame = BX_Test::tempPath(QStringLiteral("visits-one.mp4"));
        cv::VideoWriter writer(oneFrame.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 25.0,
                               cv::Size(16, 16));
        QVERIFY(writer.isOpened());
        writer.write(cv::Mat(16, 16, CV_8UC3, cv::Scalar(30, 160, 220)));
        writer.release();
    }

    void randomWalkShowsWhatASeekShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<quint32>("seed");
        for (const QString &file : files)
            for (quint32 seed : {1u, 2u})
                QTest::addRow("%s seed %u", qPrintable(file.section(QLatin1Char('/'), -1)), seed) << file << seed;
    }

    void randomWalkShowsWhatASeekShows()
    {
        QFETCH(QString, file);
        QFETCH(quint32, seed);
        BX_DB_OpenCVMedia media(file);
        QVERIFY(media.isValid());
        const int total = media.getTotalNumberOfFrames();
        QVERIFY(total > 0);
        const QSize whole = media.getResolution();
        const QList<QSize> sizes{QSize(200, 150), QSize(1, 1), QSize(0, 0), QSize(37, 91),
                                 whole,           whole * 2,   QSize(whole.width() / 2, whole.height() / 2)};
        QLabel label;
        label.resize(sizes[0]);
        QRandomGenerator random(seed);
        int next = 1; // the frame the next step of play reads
        int shown = -1;
        for (int step = 0; step < 90; ++step) {
            const int what = random.bounded(10);
            QString done;
            if (what < 4) {
                // a jump: near the frame shown, or anywhere (also outside the video)
                int target = random.bounded(3) == 0 ? shown + random.bounded(-3, 4)
                                                    : random.bounded(-2, total + 3);
                media.setCurrentFrameNumber(target);
                target = std::clamp(target, 0, total);
                BX_DB_OpenCVMedia sought(file);
                sought.setCurrentFrameNumber(target);
                QCOMPARE(media.getCurrentFrameNumber(), sought.getCurrentFrameNumber());
                next = target;
                done = QStringLiteral("jump to %1").arg(target);
            } else if (what < 7) {
                done = QStringLiteral("play %1").arg(next);
            } else if (what < 8) {
                const int number = random.bounded(total);
                const cv::Mat handed = media.getFrame(number, QSize()).clone();
                BX_DB_OpenCVMedia sought(file);
                const cv::Mat fresh = sought.getFrame(number, QSize()).clone();
                QVERIFY2(handed.empty() == fresh.empty(), qPrintable(QStringLiteral("export %1").arg(number)));
                QVERIFY(handed.empty() || cv::norm(handed, fresh, cv::NORM_INF) == 0.0);
                // the next frame of play is not that one's follower: jump back
                media.setCurrentFrameNumber(next);
                continue;
            } else {
                label.resize(sizes[random.bounded(int(sizes.size()))]);
                if (shown >= 0) {
                    BX_DB_OpenCVMedia sought(file);
                    const cv::Mat expected = sought.getFrame(shown, QSize()).clone();
                    media.refitFrame(&label);
                    QCOMPARE(visits::rgb32(label.pixmap().toImage()),
                             visits::rgb32(BX_DB_OpenCVMedia::pictureOf(expected, label.contentsRect().size())));
                }
                continue;
            }
            const bool read = media.processAndUpdateFrame();
            BX_DB_OpenCVMedia sought(file);
            sought.setCurrentFrameNumber(next);
            const bool soughtRead = sought.processAndUpdateFrame();
            QVERIFY2(read == soughtRead, qPrintable(done));
            if (!read)
                continue;
            media.displayFrame(&label);
            QLabel soughtLabel;
            soughtLabel.resize(label.size());
            sought.displayFrame(&soughtLabel);
            QVERIFY2(visits::rgb32(label.pixmap().toImage()) == visits::rgb32(soughtLabel.pixmap().toImage()),
                     qPrintable(done + QStringLiteral(" step %1").arg(step)));
            QCOMPARE(media.getCurrentFrameNumber(), sought.getCurrentFrameNumber());
            shown = next;
            ++next;
        }
    }

    void oneFrameShownAgainAfterItsEnd()
    {
        BX_DB_OpenCVMedia media(oneFrame);
        QVERIFY(media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), 1);
        QLabel label;
        label.resize(8, 8);
        // played on to its end, then asked for its frame, twice
        QVERIFY(!media.processAndUpdateFrame());
        for (int round = 0; round < 2; ++round) {
            media.setCurrentFrameNumber(0);
            QCOMPARE(media.getCurrentFrameNumber(), 0);
            QVERIFY(media.processAndUpdateFrame());
            media.displayFrame(&label);
            QVERIFY(!label.pixmap().isNull());
            BX_DB_OpenCVMedia sought(oneFrame);
            sought.setCurrentFrameNumber(0);
            QVERIFY(sought.processAndUpdateFrame());
            QCOMPARE(visits::rgb32(label.pixmap().toImage()),
                     visits::rgb32(BX_DB_OpenCVMedia::pictureOf(sought.getFrame(0, QSize()).clone(), QSize(8, 8))));
            QCOMPARE(media.getCurrentFrameNumber(), 1);
            QVERIFY(!media.processAndUpdateFrame());
        }
    }

    // the frames kept after moves never hold more than the bound, also when
    // a single frame is larger than it
    void keptFramesStayWithinTheBound_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("kept");
        // 4736 x 4736 x 3 bytes is a little more than the bound
        QTest::newRow("one frame larger than the bound") << 4736 << false;
        QTest::newRow("three frames within it") << 2400 << true;
    }

    void keptFramesStayWithinTheBound()
    {
        QFETCH(int, side);
        QFETCH(bool, kept);
        const QString file = BX_Test::tempPath(QStringLiteral("visits-large-%1.avi").arg(side));
        QVERIFY(visits::writeVideoOf(file, side, 6));
        BX_DB_OpenCVMedia media(file);
        QVERIFY(media.isValid());
        QCOMPARE(media.getResolution(), QSize(side, side));
        QLabel label;
        label.resize(100, 100);
        for (int number : {5, 1, 3, 0, 4, 2, 5}) {
            media.setCurrentFrameNumber(number);
            QVERIFY(media.processAndUpdateFrame());
            media.displayFrame(&label);
            QVERIFY2(media.keptBytes() <= BX_DB_OpenCVMedia::keptBytesMax, qPrintable(QString::number(media.keptBytes())));
            QCOMPARE(media.keptBytes() > 0, kept);
            // what is shown is the frame moved to (its grey tells)
            QCOMPARE(qGray(label.pixmap().toImage().pixel(50, 50)) / 40, number);
        }
    }

    // the clip export's reader asks for it by number, more than once
    void oneFrameHandedOutForAnExport()
    {
        BX_DB_OpenCVMedia reader(oneFrame);
        for (int round = 0; round < 3; ++round) {
            const cv::Mat &handed = reader.getFrame(0, QSize(8, 8));
            QCOMPARE(handed.cols, 8);
            QCOMPARE(handed.rows, 8);
        }
        QVERIFY(reader.getFrame(1, QSize()).empty());
        QCOMPARE(reader.getFrame(0, QSize()).cols, 16);
    }

    // the engine plays it to its end; a click on the bar shows the frame
    void oneFrameShownByTheEngineAfterPlaying()
    {
        BX_DB_OpenCVPlayer engine;
        QLabel label;
        label.resize(8, 8);
        engine.connectVideoWidget(&label);
        engine.openFileOrUrl(oneFrame, QString());
        QVERIFY(engine.getMedia());
        QVERIFY(!engine.getMedia()->processAndUpdateFrame());
        engine.stop();
        engine.setCurrentTime(0.0);
        QVERIFY(!label.pixmap().isNull());
        // the frame's colour (blue 30, green 160, red 220), within the codec's loss
        const QRgb centre = label.pixmap().toImage().pixel(4, 4);
        QVERIFY2(std::abs(qRed(centre) - 220) < 16 && std::abs(qGreen(centre) - 160) < 16 && std::abs(qBlue(centre) - 30) < 16,
                 qPrintable(QColor(centre).name()));
    }

private:
    QStringList files;
    QString oneFrame;
};

BX_TEST_CLASS(TstMediaVisits)
#include "tst_mediavisits.moc"
