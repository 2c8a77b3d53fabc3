// The background preload pays the first video's one-time costs ahead: it
// runs on a worker thread, reads a tiny video of its own back, leaves no
// file behind, does it once per process, and a video opened meanwhile or
// afterwards reads and shows exactly what it would have without it.
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_VideoIO.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

class TstVideoWarmUp : public QObject
{
    Q_OBJECT

    bool warmedAtStart = true;
    QString video;

private slots:
    void initTestCase()
    {
        warmedAtStart = BX_DB_VideoIO::isWarmedUp();
        video = BX_Test::tempPath(QStringLiteral("warm-up.avi"));
        QVERIFY(BX_TestVideo::write(video, 60, 25.0));
    }

    void nothingIsPaidBeforeThePreload() { QVERIFY(!warmedAtStart); }

    void warmsOnAWorkerWhileAVideoOpensAndLeavesNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        // as the program does it, while a video is opened on this thread
        std::thread preloading(BX_DB_VideoIO::preload);
        BX_DB_OpenCVMedia media(video, 0, BX_DB_OpenCVMedia::Source::RegularFile);
        preloading.join();
        if (before.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", before);
        QVERIFY(BX_DB_VideoIO::isLoaded());
        QVERIFY(BX_DB_VideoIO::isWarmedUp());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QVERIFY(media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), 60);
        QCOMPARE(BX_TestVideo::indexOf(media.getFrame(41, QSize())), 41);
    }

    void aSecondPreloadDoesNothingMore()
    {
        QTemporaryDir folder;
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        BX_DB_VideoIO::preload();
        if (before.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", before);
        QVERIFY(BX_DB_VideoIO::isWarmedUp());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // after the preload the player opens, shows and moves as ever
    void aVideoAfterThePreloadShowsItsFrames()
    {
        QLabel label;
        label.resize(64, 48);
        BX_DB_OpenCVPlayer player;
        player.connectVideoWidget(&label);
        QSignalSpy finished(&player, &BX_DB_OpenCVPlayer::openFinished);
        player.openFileOrUrl(video, QString(), BX_DB_OpenCVPlayer::Opening::InBackground);
        QVERIFY(finished.wait(BX_Test::eventWaitMs()));
        QVERIFY(player.videoLoaded);
        player.stop();
        QCoreApplication::processEvents();
        QCOMPARE(BX_TestVideo::indexOf(&label), 0);
        player.setMediaPosition(QTime(0, 0, 1, 480));
        QCOMPARE(BX_TestVideo::indexOf(&label), 37);
        QCOMPARE(player.getMediaResolution(), QSize(64, 48));
    }
};

BX_TEST_CLASS(TstVideoWarmUp)
#include "tst_videowarmup.moc"
