// Opening videos at the edges: many opens keep no file open, names a coach
// may give a file (spaces, other scripts, a leading dash, a percent sign,
// a long one) open and show as any other, files that are no video (empty,
// cut off, a link that leads nowhere or in a circle, a huge empty one) are
// refused with one message and without hanging, a file replaced after its
// open is not read in its new form, and nothing of the video before stays
// on screen once the next one was picked.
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
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Opening = BX_DB_OpenCVPlayer::Opening;

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// as the video tool has it, the queued first picture taken after the open
struct Shown : BX_TestVideo::ShownPlayer
{
    void open(const QString &file, Opening opening)
    {
        ShownPlayer::open(file, opening);
        QCoreApplication::processEvents();
    }

    void waitForTheOpen()
    {
        waitForOpenEnd();
        QCoreApplication::processEvents();
    }
};

} // namespace

class TstVideoOpenEdges : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString video;
    QString other;

    QString inFolder(const QString &name) const { return folder.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        video = inFolder(QStringLiteral("edges.avi"));
        QVERIFY(BX_TestVideo::write(video, 60, 25.0));
        other = inFolder(QStringLiteral("edges-other.avi"));
        QVERIFY(BX_TestVideo::write(other, 20, 10.0, 32, 24));
        BX_Util_Clock::setManual(0);
    }
    void cleanupTestCase() { BX_Util_Clock::useSystemClock(); }

    void manyOpensKeepNoFileOpen()
    {
        const QString empty = inFolder(QStringLiteral("edges-empty.avi"));
        QFile(empty).open(QIODevice::WriteOnly);
        {
            // the first opens may set up what the process keeps anyway
            Shown shown;
            for (int i = 0; i < 4; ++i)
                shown.open(i % 2 ? video : other, i % 2 ? Opening::AtOnce : Opening::InBackground);
        }
        const int before = openDescriptors();
        {
            Shown shown;
            for (int i = 0; i < 200; ++i) {
                const QString file = i % 10 == 9 ? empty : i % 2 ? video : other;
                shown.player->openFileOrUrl(file, QString(), i % 3 ? Opening::InBackground : Opening::AtOnce);
                // every third one replaced while it opens
                if (i % 3 == 1)
                    continue;
                shown.waitForTheOpen();
            }
            // one still open holds its file, no more; an open replaced while
            // it ran lets its file go when its thread ends, which on a busy
            // machine can come after the next open was shown: a leak never does
            QTRY_VERIFY(openDescriptors() <= before + 1);
        }
        QCOMPARE(openDescriptors(), before);
    }

    void oddNamesOpenAsAnyOther_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("Spiel gegen  Nord .avi");
        QTest::newRow("other scripts") << QStringLiteral("Mérkőzés – 試合 ß.avi");
        QTest::newRow("leading dash") << QStringLiteral("-i edges.avi");
        QTest::newRow("percent pattern") << QStringLiteral("game%03d.avi");
        QTest::newRow("colon") << QStringLiteral("file:edges.avi");
        QTest::newRow("long") << QString(QLatin1Char('x')).repeated(240) + QStringLiteral(".avi");
    }
    void oddNamesOpenAsAnyOther()
    {
        QFETCH(QString, name);
        const QString file = inFolder(name);
        QFile::remove(file);
        QVERIFY(QFile::copy(video, file));
        for (Opening opening : {Opening::AtOnce, Opening::InBackground}) {
            Shown shown;
            shown.open(file, opening);
            QVERIFY(shown.player->videoLoaded);
            QCOMPARE(shown.player->getMedia()->getTotalNumberOfFrames(), 60);
            QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), 0);
            shown.player->setMediaPosition(QTime(0, 0, 1, 480));
            QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), 37);
            shown.player->stop();
        }
        QFile::remove(file);
    }

    void filesThatAreNoVideoAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("cut off") << QStringLiteral("cut");
        QTest::newRow("link loop") << QStringLiteral("loop");
        QTest::newRow("link to nothing") << QStringLiteral("dangling");
        QTest::newRow("huge and empty") << QStringLiteral("huge");
    }
    void filesThatAreNoVideoAreRefused()
    {
        QFETCH(QString, kind);
        const QString file = inFolder(QStringLiteral("edges-bad-") + kind + QStringLiteral(".avi"));
        QFile::remove(file);
        const QByteArray name = QFile::encodeName(file);
        if (kind == QLatin1String("empty")) {
            QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("cut")) {
            QFile whole(video);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QFile part(file);
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(whole.read(300));
        } else if (kind == QLatin1String("loop")) {
            const QString second = file + QStringLiteral(".2");
            QFile::remove(second);
            QVERIFY(::symlink(QFile::encodeName(second).constData(), name.constData()) == 0);
            QVERIFY(::symlink(name.constData(), QFile::encodeName(second).constData()) == 0);
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(::symlink(QFile::encodeName(inFolder(QStringLiteral("gone.avi"))).constData(), name.constData()) == 0);
        } else {
            QFile huge(file);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64(3) << 30)); // sparse: takes no room
        }
        const int before = openDescriptors();
        for (Opening opening : {Opening::AtOnce, Opening::InBackground}) {
            Shown shown;
            QSignalSpy errors(shown.player.get(), &BX_DB_OpenCVPlayer::showErrorMessage);
            shown.open(file, opening);
            QVERIFY(!shown.player->videoLoaded);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), -1);
        }
        QCOMPARE(openDescriptors(), before);
        QFile::remove(file);
        QFile::remove(file + QStringLiteral(".2"));
    }

    // the file opened is read to its end, also when its name is given to
    // another file meanwhile
    void aFileReplacedAfterItsOpenIsNotReadAnew()
    {
        const QString file = inFolder(QStringLiteral("edges-replaced.avi"));
        QFile::remove(file);
        QVERIFY(QFile::copy(video, file));
        BX_DB_OpenCVMedia media(file, 0, BX_DB_OpenCVMedia::Source::RegularFile);
        QVERIFY(media.isValid());
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(other, file));
        QCOMPARE(BX_TestVideo::indexOf(media.getFrame(41, QSize())), 41);
        QCOMPARE(media.getFrame(41, QSize()).cols, 64);
        QFile::remove(file);
    }

    // Once the next video was picked, the picture of the one before is
    // gone: while the next opens, and for good when it does not open.
    void noPictureOfTheVideoBefore_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("opening");
        QTest::newRow("opens at once") << true << int(Opening::AtOnce);
        QTest::newRow("opens in the background") << true << int(Opening::InBackground);
        QTest::newRow("does not open, at once") << false << int(Opening::AtOnce);
        QTest::newRow("does not open, in the background") << false << int(Opening::InBackground);
    }
    void noPictureOfTheVideoBefore()
    {
        QFETCH(bool, opens);
        QFETCH(int, opening);
        const QString damaged = inFolder(QStringLiteral("edges-damaged.avi"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();

        Shown shown;
        shown.open(video, Opening::AtOnce);
        shown.player->setMediaPosition(QTime(0, 0, 2));
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), 50);
        shown.player->openFileOrUrl(opens ? other : damaged, QString(), Opening(opening));
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), -1);
        shown.waitForTheOpen();
        QCOMPARE(shown.player->videoLoaded, opens);
        QCOMPARE(BX_TestVideo::indexOf(shown.label.get()), opens ? 0 : -1);
        shown.player->stop();
    }
    // A drag of the bar held while the next video opens ends with the old
    // video: moving the still pressed mouse afterwards does not seek in the
    // new one, and the bar is free for the next press.
    void aDragHeldOverTheOpen()
    {
        const QString longer = inFolder(QStringLiteral("edges-longer.avi"));
        QVERIFY(BX_TestVideo::write(longer, 250, 25.0));
        Shown shown;
        BX_DB_OpenCVWidgetSeek seek;
        seek.resize(400, 40);
        shown.player->connectSeek(&seek);
        seek.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seek));
        shown.open(longer, Opening::AtOnce);
        QSlider *slider = seek.getSlider();
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->maximum(), 10);
        const QPoint start(4, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(slider->isSliderDown());
        shown.player->openFileOrUrl(longer, QString(), Opening::InBackground);
        QVERIFY(!slider->isEnabled());
        shown.waitForTheOpen();
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->maximum(), 10);
        QTest::mouseMove(slider, QPoint(slider->width() * 3 / 4, slider->height() / 2));
        QCOMPARE(shown.player->getMediaPosition(), QTime(0, 0, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() * 3 / 4, slider->height() / 2));
        QCOMPARE(shown.player->getMediaPosition(), QTime(0, 0, 0));
        QVERIFY(!slider->isSliderDown());
        // the next drag seeks as ever
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(slider, QPoint(slider->width() / 2, slider->height() / 2));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() / 2));
        QVERIFY(shown.player->getMediaPosition() > QTime(0, 0, 3));
        shown.player->stop();
    }
};

BX_TEST_CLASS(TstVideoOpenEdges)
#include "tst_videoopenedges.moc"
