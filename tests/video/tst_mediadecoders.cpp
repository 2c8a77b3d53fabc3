// Which decoders a video file is offered to: only file and stream decoders,
// so a damaged or foreign file never reaches a camera driver (V4L2 opening
// the name as a device, gphoto2 scanning the USB ports). Sound files open
// as before; refused ones give the player's own message.
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <opencv2/videoio/registry.hpp>

#include <algorithm>
#include <cstdlib>

// The test class; initTestCase writes both videos first, and the data functions then read the
// paths from mjpg and mp4.
class MediaDecoders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mjpg = BX_Test::tempPath(QStringLiteral("sound.avi"));
        // Fifty frames at 25 per second, the same numbers as the "MJPG avi" row of
        // soundFilesOpen_data, so the two must change together.
        QVERIFY(BX_TestVideo::write(mjpg, 50, 25.0));
        mp4 = BX_Test::tempPath(QStringLiteral("sound.mp4"));
        // Ten frames per second at 64 x 48. These numbers and the 30 frames written below must
        // match the "mp4v mp4" row and the size checked in soundFilesOpen.
        cv::VideoWriter writer(mp4.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 10.0, cv::Size(64, 48));
        QVERIFY(writer.isOpened());
        for (int i = 0; i < 30; ++i)
            writer.write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(2.0 * i, 2.0 * i, 2.0 * i)));
        // Releasing the writer finishes the file before any reader opens it.
        writer.release();
    }

    void noCameraDriverAmongTheDecoders()
    {
        const std::vector<int> &decoders = BX_DB_OpenCVMedia::fileDecoders();
        QVERIFY(!decoders.empty());
        // FFmpeg comes first, so an ordinary file is tried with it before any other decoder.
        QCOMPARE(decoders.front(), int(cv::CAP_FFMPEG));
        // CAP_ANY would let OpenCV pick any backend, cameras included, so it must not be in the
        // list.
        QVERIFY(std::find(decoders.begin(), decoders.end(), int(cv::CAP_ANY)) == decoders.end());
        const std::vector<cv::VideoCaptureAPIs> streams = cv::videoio_registry::getStreamBackends();
        for (int api : decoders) {
            const QByteArray name = QByteArray::fromStdString(cv::videoio_registry::getBackendName(cv::VideoCaptureAPIs(api)));
            // Every decoder must be one OpenCV lists as a stream backend. The backend's name is
            // the failure message, so a failure shows which decoder broke the rule.
            QVERIFY2(std::find(streams.begin(), streams.end(), api) != streams.end(), name.constData());
            // The camera drivers are also named one by one, so none of them can slip in even if
            // the registry counts it as a stream backend.
            for (int camera : {cv::CAP_V4L2, cv::CAP_GPHOTO2, cv::CAP_FIREWIRE, cv::CAP_UEYE, cv::CAP_ARAVIS,
                               cv::CAP_XIAPI, cv::CAP_PVAPI, cv::CAP_OPENNI2, cv::CAP_REALSENSE})
                QVERIFY2(api != camera, name.constData());
        }
    }

    void soundFilesOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("rate");
        QTest::newRow("MJPG avi") << mjpg << 50 << 25.0;
        QTest::newRow("mp4v mp4") << mp4 << 30 << 10.0;
    }
    void soundFilesOpen()
    {
        QFETCH(QString, file);
        QFETCH(int, frames);
        QFETCH(double, rate);
        BX_DB_OpenCVMedia media(file);
        QVERIFY(media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), frames);
        QCOMPARE(media.getFrameRate(), rate);
        QCOMPARE(media.getResolution(), QSize(64, 48));
        // the last frame decodes (mp4v is lossy: its grey comes back within a few steps)
        const int last = BX_TestVideo::indexOf(media.getFrame(frames - 1, QSize(64, 48)));
        // The mp4v frame may come back up to three frames off: with 30 frames, any index from 26
        // to 32 passes.
        QVERIFY2(std::abs(last - (frames - 1)) <= 3, qPrintable(QString::number(last)));
    }

    // damaged or foreign files: no reader, and the player names the file
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QFile sound(mp4);
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray bytes = sound.readAll();
        const auto file = [](const char *name, const QByteArray &content) {
            return BX_Test::writeTempFile(QString::fromLatin1(name), content);
        };
        // 4096 copies of one byte, with no container header at all.
        const QString garbage = file("garbage.mp4", QByteArray(4096, '\xa5'));
        const QString empty = file("empty.avi", QByteArray());
        // The start of a real mp4 with everything after byte 200 cut off.
        const QString head = file("head.mp4", bytes.left(200));
        // The first 32 bytes of the real mp4, as the row name says its file type box, followed by
        // 2000 zero bytes.
        const QString noMovie = file("no movie.mp4", bytes.left(32) + QByteArray(2000, '\0'));
        // The text names a USB port and a V4L2 device; the decoders must refuse it and never open
        // those names.
        const QString words = file("camera.mp4", "usb:001,002\n/dev/video0\n");
        // Only a path is made, nothing is written, so this row expects "File not found" instead.
        const QString missing = BX_Test::tempPath(QStringLiteral("missing.mp4"));
        QTest::newRow("garbage") << garbage << "File could not be opened: " + garbage;
        QTest::newRow("empty file") << empty << "File could not be opened: " + empty;
        QTest::newRow("first 200 bytes of an mp4") << head << "File could not be opened: " + head;
        QTest::newRow("file type box, then zeros") << noMovie << "File could not be opened: " + noMovie;
        QTest::newRow("device names as text") << words << "File could not be opened: " + words;
        QTest::newRow("missing file") << missing << "File not found: " + missing;
    }
    void refusedFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        {
            // The braces end this reader's life before the player opens the same file.
            BX_DB_OpenCVMedia media(file);
            QVERIFY(!media.isValid());
            QCOMPARE(media.getTotalNumberOfFrames(), 0);
            QCOMPARE(media.getFrameRate(), 0.0);
        }
        QLabel label;
        BX_DB_OpenCVPlayer engine;
        engine.connectVideoWidget(&label);
        QSignalSpy errors(&engine, &BX_DB_OpenCVPlayer::showErrorMessage);
        engine.openFileOrUrl(file, QString());
        // A refused file gives exactly one message, not one per decoder tried.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), message);
        QVERIFY(!engine.videoLoaded);
        QVERIFY(!engine.getMedia());
    }

private:
    QString mjpg;
    QString mp4;
};

BX_TEST_CLASS(MediaDecoders)
#include "tst_mediadecoders.moc"
