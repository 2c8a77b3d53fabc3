// What the player shows around an open: the first frame as soon as the open
// has ended (not a frame interval later, and never over a position asked
// for meanwhile), the seek bar without the video before while the next one
// opens, and a file opened only when it is a regular file at the moment the
// decoder gets it (a named pipe in its place never blocks the opening thread).
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_OpenCVWidgetSeek.h"
#include "BX_TestRegistry.h"
#include "BX_TestShownPlayer.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_Util_Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Opening = BX_DB_OpenCVPlayer::Opening;

using Shown = BX_TestVideo::ShownPlayer;

// a media made on another thread, which must come back in time: a pipe
// would block it, and then a writer is let in so the test ends at all
bool opensWithoutBlocking(const QString &path, bool &valid)
{
    auto made = std::async(std::launch::async, [path] {
        BX_DB_OpenCVMedia media(path, 0, BX_DB_OpenCVMedia::Source::RegularFile);
        return media.isValid();
    });
    if (made.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        made.wait();
        return false;
    }
    valid = made.get();
    return true;
}

} // namespace

class TstPlayerFirstPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        video = BX_Test::tempPath(QStringLiteral("first-picture.avi"));
        QVERIFY(BX_TestVideo::write(video, 100, 25.0));
        small = BX_Test::tempPath(QStringLiteral("first-picture-small.avi"));
        QVERIFY(BX_TestVideo::write(small, 30, 10.0, 32, 24));
        // the frame ticks never come due: what is shown comes from the open
        BX_Util_Clock::setManual(0);
    }
    void cleanupTestCase() { BX_Util_Clock::useSystemClock(); }

    void theFirstFrameOnceTheOpenHasEnded_data()
    {
        QTest::addColumn<int>("opening");
        QTest::newRow("at once") << int(Opening::AtOnce);
        QTest::newRow("in the background") << int(Opening::InBackground);
    }
    void theFirstFrameOnceTheOpenHasEnded()
    {
        QFETCH(int, opening);
        Shown shown;
        QSignalSpy times(shown.player.get(), &BX_DB_OpenCVPlayer::timeChanged);
        shown.open(video, Opening(opening));
        QVERIFY(shown.player->videoLoaded);
        // not yet within the open's own signals
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), -1);
        QCoreApplication::processEvents();
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), 0);
        // the position and what was said of it stay those of the open
        QCOMPARE(shown.player->getMedia()->getCurrentFrameNumber(), 1);
        QCOMPARE(shown.player->getMediaPosition(), QTime(0, 0, 0));
        QCOMPARE(times.count(), 1);
        QVERIFY(shown.player->isPlaying());
        // playing goes on with the second frame: the first is not read again
        BX_Util_Clock::advance(1000);
        QTRY_COMPARE_WITH_TIMEOUT(BX_TestVideo::indexOf(shown.label.get()), 1, BX_Test::eventWaitMs());
        shown.player->stop();
        BX_Util_Clock::setManual(0);
    }

    // a position asked for right after the open (a clip clicked) is the
    // only picture: the first frame does not come after it, nor before it
    void aPositionAskedMeanwhileWins_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("index");
        QTest::newRow("at once, 2 s") << int(Opening::AtOnce) << 2000 << 50;
        QTest::newRow("in the background, 2 s") << int(Opening::InBackground) << 2000 << 50;
        // the frame the open read, handed out again without a seek
        QTest::newRow("in the background, at 0") << int(Opening::InBackground) << 0 << 0;
    }
    void aPositionAskedMeanwhileWins()
    {
        QFETCH(int, opening);
        QFETCH(int, ms);
        QFETCH(int, index);
        Shown shown;
        shown.player->openFileOrUrl(video, QString(), Opening(opening));
        QList<int> pictures;
        shown.player->setMediaPosition(QTime(0, 0).addMSecs(ms));
        QVERIFY(!shown.player->isOpening());
        pictures << BX_TestVideo::indexOf(shown.label.get());
        const qint64 key = shown.label->pixmap().cacheKey();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        pictures << BX_TestVideo::indexOf(shown.label.get());
        QCOMPARE(pictures, QList<int>({index, index}));
        // the picture was not replaced by the same frame once more
        QCOMPARE(shown.label->pixmap().cacheKey(), key);
        QCOMPARE(shown.player->getMedia()->getCurrentFrameNumber(), index + 1);
        shown.player->stop();
    }

    // an open that ends after another began shows nothing of the first
    void theNextOpenDropsTheFirstPicture()
    {
        Shown shown;
        shown.open(video, Opening::AtOnce);
        shown.open(small, Opening::InBackground);
        QCoreApplication::processEvents();
        QCOMPARE(shown.label->pixmap().size(), QSize(32, 24));
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), 0);
        shown.player->stop();
    }

    void aFileThatDoesNotOpenShowsNothing()
    {
        const QString damaged = BX_Test::tempPath(QStringLiteral("first-picture-damaged.mp4"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        Shown shown;
        shown.open(damaged, Opening::InBackground);
        QVERIFY(!shown.player->videoLoaded);
        QCoreApplication::processEvents();
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), -1);
    }

    // while the next video opens the seek bar offers nothing of the one
    // before; at the end it shows the new one's length, as an open at once
    void theSeekBarWhileTheNextVideoOpens()
    {
        Shown shown;
        BX_DB_OpenCVWidgetSeek seek;
        shown.player->connectSeek(&seek);
        shown.open(video, Opening::AtOnce);
        QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("00:04"));
        QVERIFY(seek.getSlider()->isEnabled());
        shown.player->setMediaPosition(QTime(0, 0, 2));
        QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:02"));
        QCOMPARE(seek.getSlider()->value(), 2);

        // a drag of the old bar held over the open does not keep its lock
        seek.lock();
        shown.player->openFileOrUrl(small, QString(), Opening::InBackground);
        QVERIFY(shown.player->isOpening());
        QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("--:--"));
        QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("--:--"));
        QCOMPARE(seek.getSlider()->maximum(), 1);
        QCOMPARE(seek.getSlider()->value(), 0);
        QVERIFY(!seek.getSlider()->isEnabled());
        QVERIFY(!seek.isLocked());

        QSignalSpy finished(shown.player.get(), &BX_DB_OpenCVPlayer::openFinished);
        QVERIFY(finished.wait(BX_Test::eventWaitMs()));
        QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("00:03"));
        QCOMPARE(seek.getLabelCurrentTime()->text(), QStringLiteral("00:00"));
        QCOMPARE(seek.getSlider()->maximum(), 3);
        QVERIFY(seek.getSlider()->isEnabled());

        // a file that does not open leaves the bar empty and off
        shown.player->openFileOrUrl(BX_Test::tempPath(QStringLiteral("not-there.avi")), QString(),
                                    Opening::InBackground);
        QCOMPARE(seek.getLabelFullTime()->text(), QStringLiteral("--:--"));
        QVERIFY(!seek.getSlider()->isEnabled());
        shown.player->stop();
    }

    // the reader that must open a regular file: a named pipe or a folder
    // is refused at once, a link to a video opens the video
    void onlyARegularFileIsOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a named pipe") << QStringLiteral("fifo") << false;
        QTest::newRow("a folder") << QStringLiteral("folder") << false;
        QTest::newRow("a file not there") << QStringLiteral("missing") << false;
        QTest::newRow("a video") << QStringLiteral("video") << true;
        QTest::newRow("a link to a video") << QStringLiteral("link") << true;
    }
    void onlyARegularFileIsOpened()
    {
        QFETCH(QString, kind);
        QFETCH(bool, valid);
        const QString path = BX_Test::tempPath(QStringLiteral("regular-") + kind);
        QFile::remove(path);
        QDir().rmdir(path);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("video"))
            QVERIFY(QFile::copy(video, path));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(video, path));
        bool opened = !valid;
        QVERIFY2(opensWithoutBlocking(path, opened), "the reader blocked on the name");
        QCOMPARE(opened, valid);
        if (valid) {
            BX_DB_OpenCVMedia media(path, 0, BX_DB_OpenCVMedia::Source::RegularFile);
            QCOMPARE(media.getTotalNumberOfFrames(), 100);
            QCOMPARE(media.getResolution(), QSize(64, 48));
            media.setCurrentFrameNumber(37);
            QVERIFY(media.processAndUpdateFrame());
            QCOMPARE(BX_TestVideo::indexOf(media.getFrame(37, QSize())), 37);
        }
        QFile::remove(path);
        QDir().rmdir(path);
    }

    // the reader reads the file it checked, also once the name points at
    // another file
    void theCheckedFileIsTheOneRead()
    {
        const QString path = BX_Test::tempPath(QStringLiteral("regular-swapped.avi"));
        QFile::remove(path);
        QVERIFY(QFile::copy(video, path));
        BX_DB_OpenCVMedia media(path, 0, BX_DB_OpenCVMedia::Source::RegularFile);
        QVERIFY(media.isValid());
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(small, path));
        media.setCurrentFrameNumber(80);
        QVERIFY(media.processAndUpdateFrame());
        QCOMPARE(media.getResolution(), QSize(64, 48));
        QCOMPARE(BX_TestVideo::indexOf(media.getFrame(80, QSize())), 80);
        QFile::remove(path);
    }

    // A name that became a named pipe after the window looked at it: the
    // worker's reader is what meets the pipe then (its own check cannot be
    // passed by the window's), and it comes back refusing it; the player
    // given the pipe says what it says of any file that does not open.
    void aPipeInPlaceOfTheFileDoesNotBlockTheOpen()
    {
        const QString path = BX_Test::tempPath(QStringLiteral("swapped-for-a-pipe.avi"));
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        bool opened = true;
        QVERIFY2(opensWithoutBlocking(path, opened), "the worker's open blocked on the pipe");
        QVERIFY(!opened);
        Shown shown;
        QSignalSpy messages(shown.player.get(), &BX_DB_OpenCVPlayer::showErrorMessage);
        shown.open(path, Opening::InBackground);
        QVERIFY(!shown.player->videoLoaded);
        QVERIFY(!shown.player->isOpening());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("File could not be opened: %1").arg(path));
        QFile::remove(path);
    }

private:
    QString video;
    QString small;
};

BX_TEST_CLASS(TstPlayerFirstPicture)
#include "tst_playerfirstpicture.moc"
