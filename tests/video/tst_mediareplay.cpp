// The media reader asked again for the frame it read last (a clip selected
// whose start is the frame shown), or for a frame it moved to a short while
// before (steps back and forth, clips selected again), hands it out without
// decoding, and in every case shows what a reader that only seeks shows,
// with the same positions: right after the frame was read, after the source
// moved on without reading (frames decoded ahead), after a frame was handed
// out for an export, at the last frame and past the end, when more frames
// were visited than are kept, and going on in order afterwards.
#include "BX_DB_OpenCVMedia.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QLabel>
#include <QTest>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace replay {

const int frameWidth = 160, frameHeight = 120;
const int frameCount = 60;
const int bits = 6;
const int block = 20;

// the index written as six black or white blocks along the bottom
bool writeVideo(const QString &path, int fourcc)
{
    cv::VideoWriter writer(path.toStdString(), fourcc, 25.0, cv::Size(frameWidth, frameHeight));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frameCount; ++i) {
        cv::Mat frame(frameHeight, frameWidth, CV_8UC3, cv::Scalar(90, 90, 90));
        for (int b = 0; b < bits; ++b)
            cv::rectangle(frame, cv::Rect(b * block, frameHeight - block, block, block),
                          cv::Scalar::all((i >> b) & 1 ? 255.0 : 0.0), cv::FILLED);
        writer.write(frame);
    }
    writer.release();
    return true;
}

int indexOf(const QLabel &label)
{
    const QImage image = label.pixmap().toImage();
    if (image.size() != QSize(frameWidth, frameHeight))
        return -1;
    int index = 0;
    for (int b = 0; b < bits; ++b)
        if (qGray(image.pixel(b * block + block / 2, frameHeight - block / 2)) > 128)
            index |= 1 << b;
    return index;
}

} // namespace replay

class TstMediaReplay : public QObject
{
    Q_OBJECT

    // media has just been moved to target: before the read its position is
    // the frame asked for, as after a seek; after it, the label shows what a
    // reader that only seeks shows, and both report the same positions
    static void showsWhatASeekShows(BX_DB_OpenCVMedia &media, const QString &file, int target, QLabel &label)
    {
        BX_DB_OpenCVMedia sought(file);
        sought.setCurrentFrameNumber(target);
        QCOMPARE(media.getCurrentFrameNumber(), target);
        QCOMPARE(media.getCurrentFrameNumber(), sought.getCurrentFrameNumber());
        QVERIFY(media.processAndUpdateFrame());
        QVERIFY(sought.processAndUpdateFrame());
        media.displayFrame(&label);
        QLabel soughtLabel;
        soughtLabel.resize(label.size());
        sought.displayFrame(&soughtLabel);
        QCOMPARE(replay::indexOf(label), target);
        QCOMPARE(label.pixmap().toImage(), soughtLabel.pixmap().toImage());
        QCOMPARE(media.getCurrentFrameNumber(), target + 1);
        QCOMPARE(media.getCurrentFrameNumber(), sought.getCurrentFrameNumber());
        QCOMPARE(media.getCurrentSeconds(), sought.getCurrentSeconds());
        QCOMPARE(media.getCurrentPositionRatio(), sought.getCurrentPositionRatio());
        QCOMPARE(media.getResolution(), QSize(replay::frameWidth, replay::frameHeight));
    }

private slots:
    void initTestCase()
    {
        mjpg = BX_Test::tempPath(QStringLiteral("replay.avi"));
        mp4v = BX_Test::tempPath(QStringLiteral("replay.mp4"));
        QVERIFY(replay::writeVideo(mjpg, cv::VideoWriter::fourcc('M', 'J', 'P', 'G')));
        QVERIFY(replay::writeVideo(mp4v, cv::VideoWriter::fourcc('m', 'p', '4', 'v')));
    }

    void sameFrameAsASeek_data()
    {
        QTest::addColumn<bool>("isMp4");
        QTest::addColumn<int>("shown");
        // what happens between showing the frame and asking for it again:
        // "" nothing, "ahead" the source moved 3 frames on without reading,
        // "export" a frame 20 further was handed out, "again" it was asked
        // for twice in a row
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("target");
        struct Row
        {
            const char *name;
            int shown;
            const char *between;
            int target;
        };
        const Row rows[] = {
            {"the frame shown", 20, "", 20},
            {"the first frame", 0, "", 0},
            {"asked twice", 20, "again", 20},
            {"after moving on without reading", 20, "ahead", 20},
            {"the frame after the one moved to", 20, "ahead", 23},
            {"after an export", 20, "export", 20},
            {"the frame before", 20, "", 19},
            {"the next frame", 20, "", 21},
            {"the last frame", replay::frameCount - 1, "", replay::frameCount - 1},
        };
        for (bool isMp4 : {false, true})
            for (const Row &row : rows)
                QTest::addRow("%s %s", isMp4 ? "mp4v" : "mjpg", row.name)
                    << isMp4 << row.shown << QString::fromLatin1(row.between) << row.target;
    }

    void sameFrameAsASeek()
    {
        QFETCH(bool, isMp4);
        QFETCH(int, shown);
        QFETCH(QString, between);
        QFETCH(int, target);
        const QString file = isMp4 ? mp4v : mjpg;
        BX_DB_OpenCVMedia media(file);
        QVERIFY(media.isValid());
        QCOMPARE(media.getTotalNumberOfFrames(), replay::frameCount);
        QLabel label;
        label.resize(400, 300);
        media.setCurrentFrameNumber(shown);
        QVERIFY(media.processAndUpdateFrame());
        media.displayFrame(&label);
        QCOMPARE(replay::indexOf(label), shown);

        if (between == QLatin1String("ahead")) {
            media.setCurrentFrameNumber(shown + 3);
            QCOMPARE(media.getCurrentFrameNumber(), shown + 3);
        } else if (between == QLatin1String("export")) {
            QVERIFY(!media.getFrame(shown + 20, QSize()).empty());
        } else if (between == QLatin1String("again")) {
            media.setCurrentFrameNumber(target);
        }

        media.setCurrentFrameNumber(target);
        showsWhatASeekShows(media, file, target, label);
        if (QTest::currentTestFailed())
            return;

        // and it goes on in order, to the end
        for (int n = target + 1; n < std::min(target + 4, replay::frameCount); ++n) {
            QVERIFY(media.processAndUpdateFrame());
            media.displayFrame(&label);
            QCOMPARE(replay::indexOf(label), n);
        }
        if (target + 4 >= replay::frameCount)
            QVERIFY(!media.processAndUpdateFrame());
    }

    // past the end nothing is read, and the frame shown before can be asked for again
    void pastTheEndAndBack()
    {
        BX_DB_OpenCVMedia media(mp4v);
        QLabel label;
        label.resize(400, 300);
        media.setCurrentFrameNumber(replay::frameCount - 1);
        QVERIFY(media.processAndUpdateFrame());
        media.displayFrame(&label);
        QVERIFY(!media.processAndUpdateFrame());
        media.setCurrentFrameNumber(replay::frameCount - 1);
        QVERIFY(media.processAndUpdateFrame());
        media.displayFrame(&label);
        QCOMPARE(replay::indexOf(label), replay::frameCount - 1);
        media.setCurrentFrameNumber(replay::frameCount - 1);
        QVERIFY(media.processAndUpdateFrame());
        QCOMPARE(media.getCurrentFrameNumber(), replay::frameCount);
        QVERIFY(!media.processAndUpdateFrame());
    }

    void visitsShowWhatASeekShows_data()
    {
        QTest::addColumn<bool>("isMp4");
        // the frames moved to one after another; -n hands out frame n for
        // an export in between
        QTest::addColumn<QList<int>>("visits");
        const QList<QPair<const char *, QList<int>>> rows{
            {"back and forth", {10, 40, 10, 40, 10}},
            {"clips selected again", {5, 30, 50, 5, 30, 50}},
            {"the frame after a kept one", {10, 40, 10, 11}},
            {"a kept one, then the frame after the other", {10, 40, 10, 41}},
            {"more frames than are kept", {5, 15, 25, 35, 45, 55, 5, 55}},
            {"the last frame", {replay::frameCount - 1, 20, replay::frameCount - 1}},
            {"an export in between", {10, 40, -55, 10, -12, 40}},
            {"the first frame", {0, 30, 0}},
        };
        for (bool isMp4 : {false, true})
            for (const auto &row : rows)
                QTest::addRow("%s %s", isMp4 ? "mp4v" : "mjpg", row.first) << isMp4 << row.second;
    }

    void visitsShowWhatASeekShows()
    {
        QFETCH(bool, isMp4);
        QFETCH(QList<int>, visits);
        const QString file = isMp4 ? mp4v : mjpg;
        BX_DB_OpenCVMedia media(file);
        QLabel label;
        label.resize(400, 300);
        int last = -1;
        for (int target : visits) {
            if (target < 0) {
                QCOMPARE(BX_DB_OpenCVMedia(file).getFrame(-target, QSize()).size,
                         media.getFrame(-target, QSize()).size);
                continue;
            }
            media.setCurrentFrameNumber(target);
            showsWhatASeekShows(media, file, target, label);
            if (QTest::currentTestFailed())
                return;
            last = target;
        }
        // and it goes on in order from the last frame visited, to the end
        for (int n = last + 1; n < std::min(last + 4, replay::frameCount); ++n) {
            QVERIFY(media.processAndUpdateFrame());
            media.displayFrame(&label);
            QCOMPARE(replay::indexOf(label), n);
            QCOMPARE(media.getCurrentFrameNumber(), n + 1);
        }
        if (last + 4 >= replay::frameCount)
            QVERIFY(!media.processAndUpdateFrame());
    }

private:
    QString mjpg;
    QString mp4v;
};

BX_TEST_CLASS(TstMediaReplay)
#include "tst_mediareplay.moc"
