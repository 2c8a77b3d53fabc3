// The order of what the player says when a background open is overtaken:
// the open still running ends, with all it says, before anything the next
// request says, exactly as when that open had been at once.
#include "BX_DB_OpenCVPlayer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>


namespace {

using Opening = BX_DB_OpenCVPlayer::Opening;

}

class TstPlayerOpeningOrder : public QObject
{
    Q_OBJECT

    QString video;

    struct Logged
    {
        QLabel label;
        BX_DB_OpenCVPlayer player;
        QObject context;
        QStringList log;

        Logged()
        {
            label.resize(64, 48);
            player.connectVideoWidget(&label);
            using P = BX_DB_OpenCVPlayer;
            QObject::connect(&player, &P::showErrorMessage, &context, [this](const QString &text) { log << "message " + text; });
            QObject::connect(&player, &P::updateOpenCVPlayer, &context, [this](bool on) { log << QStringLiteral("playing %1").arg(on); });
            QObject::connect(&player, &P::lengthChanged, &context, [this](int length) { log << QStringLiteral("length %1").arg(length); });
            QObject::connect(&player, &P::openFinished, &context, [this] { log << QStringLiteral("finished"); });
        }
    };

private slots:
    void initTestCase()
    {
        video = BX_Test::tempPath(QStringLiteral("opening-order.avi"));
        QVERIFY(BX_TestVideo::write(video, 50, 25.0));
    }

    // the next request: no video, a file not there, the same file at once
    void overtakenOpenEndsFirst_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("no video") << QString();
        QTest::newRow("a file not there") << BX_Test::tempPath(QStringLiteral("order-gone.avi"));
        QTest::newRow("the file at once") << video;
    }
    void overtakenOpenEndsFirst()
    {
        QFETCH(QString, next);
        Logged atOnce;
        atOnce.player.openFileOrUrl(video, QString(), Opening::AtOnce);
        atOnce.player.openFileOrUrl(next, QString(), Opening::AtOnce);

        Logged background;
        background.player.openFileOrUrl(video, QString(), Opening::InBackground);
        QVERIFY(background.player.isOpening());
        background.player.openFileOrUrl(next, QString(), Opening::AtOnce);
        QVERIFY(!background.player.isOpening());
        QCOMPARE(background.log, atOnce.log);
        QCOMPARE(background.player.isPlaying(), atOnce.player.isPlaying());
        QCOMPARE(background.player.videoLoaded, atOnce.player.videoLoaded);
        QCoreApplication::processEvents();
        QCOMPARE(background.log, atOnce.log);
    }
};

BX_TEST_CLASS(TstPlayerOpeningOrder)
#include "tst_playeropeningorder.moc"
