// A file opened in the background: the player says and shows what an open
// at once says and shows (the same signals in the same order, the same
// message for a file that does not open, the same frame at a position),
// and whatever needs the video before the worker is done waits for it.
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Opening = BX_DB_OpenCVPlayer::Opening;

// every signal an open sends, with its argument, in the order sent
class SignalLog : public QObject
{
public:
    explicit SignalLog(BX_DB_OpenCVPlayer *player)
    {
        using P = BX_DB_OpenCVPlayer;
        connect(player, &P::showErrorMessage, this, [this](const QString &text) { log << "message " + text; });
        connect(player, &P::seekableChanged, this, [this](bool on) { log << QStringLiteral("seekable %1").arg(on); });
        connect(player, &P::lengthChanged, this, [this](int length) { log << QStringLiteral("length %1").arg(length); });
        connect(player, &P::timeChanged, this, [this](int second) { log << QStringLiteral("time %1").arg(second); });
        connect(player, &P::updateOpenCVPlayer, this, [this](bool playing) { log << QStringLiteral("playing %1").arg(playing); });
        connect(player, &P::mediaStatusChanged, this, [this] { log << QStringLiteral("status"); });
        connect(player, &P::openFinished, this, [this] { log << QStringLiteral("finished"); });
    }
    QStringList log;
};

struct Opened
{
    std::unique_ptr<QLabel> label = std::make_unique<QLabel>();
    std::unique_ptr<BX_DB_OpenCVPlayer> player = std::make_unique<BX_DB_OpenCVPlayer>();
    std::unique_ptr<SignalLog> signalLog;

    Opened()
    {
        label->resize(64, 48);
        player->connectVideoWidget(label.get());
        signalLog = std::make_unique<SignalLog>(player.get());
    }
};

} // namespace

class TstPlayerOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        video = BX_Test::tempPath(QStringLiteral("opening.avi"));
        QVERIFY(BX_TestVideo::write(video, 100, 25.0));
        small = BX_Test::tempPath(QStringLiteral("opening-small.avi"));
        QVERIFY(BX_TestVideo::write(small, 30, 10.0, 32, 24));
        damaged = BX_Test::tempPath(QStringLiteral("opening-damaged.mp4"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131 + 17) & 255);
        file.write(bytes);
        file.close();
    }

    void sameSignalsAsAnOpenAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("worker");
        QTest::newRow("a video") << video << true;
        QTest::newRow("a damaged file") << damaged << true;
        // decided at once, the worker is not needed
        QTest::newRow("a file not there") << BX_Test::tempPath(QStringLiteral("gone.avi")) << false;
    }
    void sameSignalsAsAnOpenAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(bool, worker);
        Opened atOnce;
        atOnce.player->openFileOrUrl(file, QString(), Opening::AtOnce);
        QVERIFY(!atOnce.signalLog->log.isEmpty());
        QCOMPARE(atOnce.signalLog->log.last(), QStringLiteral("finished"));
        // What the open at once said and left. Its frames must not tick on
        // while the background open is awaited (a slow run passes a second
        // of it or its end): it stops, after its state was taken.
        const QStringList said = atOnce.signalLog->log;
        const bool loaded = atOnce.player->videoLoaded;
        const bool playing = atOnce.player->isPlaying();
        const QSize resolution = atOnce.player->getMediaResolution();
        const bool reader = atOnce.player->getMedia() != nullptr;
        atOnce.player->stop();

        Opened background;
        background.player->openFileOrUrl(file, QString(), Opening::InBackground);
        QCOMPARE(background.player->isOpening(), worker);
        if (worker) {
            // nothing said yet; the window goes on meanwhile
            QVERIFY(background.signalLog->log.isEmpty());
            QVERIFY(background.player->isPlaying());
            QSignalSpy finished(background.player.get(), &BX_DB_OpenCVPlayer::openFinished);
            QVERIFY(finished.wait(BX_Test::eventWaitMs()));
            QCOMPARE(finished.count(), 1);
        }
        QVERIFY(!background.player->isOpening());
        QCOMPARE(background.signalLog->log, said);
        QCOMPARE(background.player->videoLoaded, loaded);
        QCOMPARE(background.player->isPlaying(), playing);
        QCOMPARE(background.player->getMediaResolution(), resolution);
        QCOMPARE(bool(background.player->getMedia()), reader);
        // a late end of the worker says nothing more (and no frame ticks in
        // between)
        background.player->stop();
        const QStringList stopped = background.signalLog->log;
        QCoreApplication::processEvents();
        QCOMPARE(background.signalLog->log, stopped);
    }

    // what needs the video while it opens waits for it, and gets what an
    // open at once would have given
    void askedWhileOpening_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::newRow("a position") << QStringLiteral("position");
        QTest::newRow("a seek step") << QStringLiteral("seek");
        QTest::newRow("stop") << QStringLiteral("stop");
        QTest::newRow("play or pause") << QStringLiteral("playpause");
        QTest::newRow("the reader") << QStringLiteral("media");
        QTest::newRow("the position ratio") << QStringLiteral("ratio");
    }
    void askedWhileOpening()
    {
        QFETCH(QString, ask);
        auto act = [&](BX_DB_OpenCVPlayer *player) -> QString {
            if (ask == QLatin1String("position"))
                player->setMediaPosition(QTime(0, 0, 2, 480));
            else if (ask == QLatin1String("seek"))
                player->on_seekPlus();
            else if (ask == QLatin1String("stop"))
                player->stop();
            else if (ask == QLatin1String("playpause"))
                player->on_playPause();
            else if (ask == QLatin1String("media"))
                return QString::number(player->getMedia() ? player->getMedia()->getTotalNumberOfFrames() : -1);
            else if (ask == QLatin1String("ratio"))
                return QString::number(player->getMediaPositionRatio());
            return QString();
        };
        Opened atOnce;
        atOnce.player->openFileOrUrl(video, QString(), Opening::AtOnce);
        const QString expected = act(atOnce.player.get());

        Opened background;
        background.player->openFileOrUrl(video, QString(), Opening::InBackground);
        QVERIFY(background.player->isOpening());
        // no event passes in between: the call itself waits for the open
        QCOMPARE(act(background.player.get()), expected);
        QVERIFY(!background.player->isOpening());
        QCOMPARE(background.signalLog->log, atOnce.signalLog->log);
        QCOMPARE(background.player->isPlaying(), atOnce.player->isPlaying());
        QCOMPARE(background.player->getMediaPosition(), atOnce.player->getMediaPosition());
        QCOMPARE(BX_TestVideo::indexOf(background.label.get()), BX_TestVideo::indexOf(atOnce.label.get()));
        // A late end of the worker says nothing more. Both stop first: a
        // frame tick due in one of them (at the video's end it stops, with
        // its signals) must not tell them apart.
        atOnce.player->stop();
        background.player->stop();
        QCOMPARE(background.signalLog->log, atOnce.signalLog->log);
        QCoreApplication::processEvents();
        QCOMPARE(background.signalLog->log, atOnce.signalLog->log);
    }

    void aSecondOpenWhileTheFirstRuns()
    {
        Opened twice;
        QSignalSpy finished(twice.player.get(), &BX_DB_OpenCVPlayer::openFinished);
        twice.player->openFileOrUrl(video, QString(), Opening::InBackground);
        twice.player->openFileOrUrl(small, QString(), Opening::InBackground);
        QVERIFY(twice.player->isOpening());
        // the first one ended, with its signals, before the second began
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.wait(BX_Test::eventWaitMs()));
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 2);
        QVERIFY(twice.player->videoLoaded);
        QCOMPARE(twice.player->getMediaResolution(), QSize(32, 24));
        QCOMPARE(twice.player->getMedia()->getTotalNumberOfFrames(), 30);
        // and the second is the one shown
        twice.player->setMediaPosition(QTime(0, 0, 1));
        QCOMPARE(BX_TestVideo::indexOf(twice.label.get()), 10);
    }

    void aVideoBeforeIsClosedWhenTheNextOpens()
    {
        Opened opened;
        opened.player->openFileOrUrl(small, QString(), Opening::AtOnce);
        QVERIFY(opened.player->videoLoaded);
        QVERIFY(opened.player->isPlaying());
        opened.player->openFileOrUrl(damaged, QString(), Opening::InBackground);
        // the old video is gone at once; its ticks wait for the new one
        QVERIFY(!opened.player->videoLoaded);
        QSignalSpy finished(opened.player.get(), &BX_DB_OpenCVPlayer::openFinished);
        QSignalSpy messages(opened.player.get(), &BX_DB_OpenCVPlayer::showErrorMessage);
        QVERIFY(finished.wait(BX_Test::eventWaitMs()));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("File could not be opened: %1").arg(damaged));
        QVERIFY(!opened.player->videoLoaded);
        QVERIFY(!opened.player->getMedia());
        QCOMPARE(opened.player->getMediaPositionRatio(), -1.0f);
    }

    void destroyedWhileOpening()
    {
        Opened gone;
        QSignalSpy finished(gone.player.get(), &BX_DB_OpenCVPlayer::openFinished);
        gone.player->openFileOrUrl(video, QString(), Opening::InBackground);
        QVERIFY(gone.player->isOpening());
        gone.player.reset();
        // the worker's end finds no player to report to
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
    }

private:
    QString video;
    QString small;
    QString damaged;
};

BX_TEST_CLASS(TstPlayerOpening)
#include "tst_playeropening.moc"
