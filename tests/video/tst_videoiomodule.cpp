// OpenCV's video I/O comes from the module bx_videoio, loaded the first time
// a video is opened or written: before that nothing has loaded it; through
// it a written video reads back frame by frame; a writer from it makes a
// file the reader opens.
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_VideoIO.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"

#include <QFileInfo>
#include <QtTest>

// Checks that bx_videoio is loaded lazily, that BX_DB_VideoIO::fourcc matches OpenCV's, and that
// writing and reading go through the module.
class TstVideoIOModule : public QObject
{
    Q_OBJECT

    bool loadedAtStart = true;

private slots:
    // Taken before any test opens a video; Qt Test runs the slots in declaration order, so the
    // next test sees the state at start.
    void initTestCase() { loadedAtStart = BX_DB_VideoIO::isLoaded(); }

    void notLoadedBeforeTheFirstVideo() { QVERIFY(!loadedAtStart); }

    void fourccAsOpenCV()
    {
        // The packing must match OpenCV's for both upper and lower case codes.
        QCOMPARE(BX_DB_VideoIO::fourcc('m', 'p', '4', 'v'), cv::VideoWriter::fourcc('m', 'p', '4', 'v'));
        QCOMPARE(BX_DB_VideoIO::fourcc('M', 'J', 'P', 'G'), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    }

    void writesAndReadsThroughTheModule()
    {
        const QString path = BX_Test::tempPath(QStringLiteral("module.avi"));
        {
            // Asking for a writer is enough to load the module.
            std::unique_ptr<BX_DB_VideoWriter> writer = BX_DB_VideoIO::newWriter();
            QVERIFY(BX_DB_VideoIO::isLoaded());
            QVERIFY(writer->open(path.toStdString(), BX_DB_VideoIO::fourcc('M', 'J', 'P', 'G'), 25.0, cv::Size(64, 48),
                                 true));
            QVERIFY(writer->isOpened());
            for (int i = 0; i < 30; ++i) {
                const double grey = 2.0 * i;
                // Thirty uniform grey frames, level 2 * i.
                writer->write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(grey, grey, grey)));
            }
            // Released inside the block, so the file is complete before it is read.
            writer->release();
        }
        QVERIFY(QFileInfo(path).size() > 0);
        BX_DB_OpenCVMedia media(path);
        QVERIFY(media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), 30);
        QCOMPARE(media.getFrameRate(), 25.0);
        // A frame read at full size, chosen by index.
        QCOMPARE(BX_TestVideo::indexOf(media.getFrame(17, QSize())), 17);
        QCOMPARE(BX_TestVideo::indexOf(media.getFrame(3, QSize(32, 24))), 3);
        // With a target size, the frame is scaled to it: 32 columns.
        QCOMPARE(media.getFrame(3, QSize(32, 24)).cols, 32);
    }

    void aFileThatIsNoVideoDoesNotOpen()
    {
        const QString path = BX_Test::tempPath(QStringLiteral("nothing.avi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no video at all");
        file.close();
        BX_DB_OpenCVMedia media(path);
        QVERIFY(!media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), 0);
        // An invalid media yields an empty Mat for any frame.
        QVERIFY(media.getFrame(0, QSize()).empty());
        std::unique_ptr<BX_DB_VideoWriter> writer = BX_DB_VideoIO::newWriter();
        // Opening a writer in a folder that does not exist returns false.
        QVERIFY(!writer->open(BX_Test::tempPath(QStringLiteral("no/such/folder/x.avi")).toStdString(),
                              BX_DB_VideoIO::fourcc('M', 'J', 'P', 'G'), 25.0, cv::Size(64, 48), true));
    }
};

BX_TEST_CLASS(TstVideoIOModule)
#include "tst_videoiomodule.moc"
