// Joining mp4 files of one encoder setting into one: the joined file read
// back with OpenCV and with ffprobe (frames in order, size, duration, key
// frames), and the parts it refuses without leaving a target behind.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Mp4Join.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace {

// frames first .. first+count-1, each one flat grey of value 24 + 7 * index:
// steps the encoder keeps apart (it shifts them by a few levels)
bool writePart(const QString &path, int first, int count, int width = 64, int height = 48, double fps = 25.0)
{
    cv::VideoWriter writer(path.toUtf8().toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), fps,
                           cv::Size(width, height), true);
    if (!writer.isOpened())
        return false;
    for (int i = first; i < first + count; ++i) {
        const double grey = 24.0 + 7.0 * i;
        writer.write(cv::Mat(height, width, CV_8UC3, cv::Scalar(grey, grey, grey)));
    }
    writer.release();
    return true;
}

// the index every decoded frame encodes, in order
QList<int> indicesOf(const QString &path, QSize *size = nullptr)
{
    QList<int> result;
    cv::VideoCapture capture(path.toUtf8().toStdString());
    cv::Mat frame;
    while (capture.isOpened() && capture.read(frame)) {
        if (size)
            *size = QSize(frame.cols, frame.rows);
        result << qRound((cv::mean(frame)[0] - 22.0) / 7.0);
    }
    return result;
}

QString ffprobe()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

QString probe(const QStringList &arguments, QString *errors = nullptr)
{
    QProcess process;
    process.start(ffprobe(), arguments);
    if (!process.waitForFinished(30000))
        return QString();
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// the numbers (from 0) of the key frames as ffprobe reads the packets
QList<int> keyFramesOf(const QString &path)
{
    const QStringList flags = probe({"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=flags", "-of",
                                     "csv=p=0", path})
                                  .split('\n', Qt::SkipEmptyParts);
    QList<int> keys;
    for (int i = 0; i < flags.size(); ++i)
        if (flags.at(i).startsWith('K'))
            keys << i;
    return keys;
}

QList<int> range(int first, int count)
{
    QList<int> result;
    for (int i = first; i < first + count; ++i)
        result << i;
    return result;
}

// The part's 32-bit chunk offset table turned into a 64-bit one (the boxes
// around it grown to match; the movie box is the file's last, so no offset
// moves), with the first offset replaced when `first` is not 0.
bool toWideOffsets(const QString &path, quint64 first = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const int at = bytes.indexOf("stco");
    if (at < 4 || bytes.lastIndexOf("moov") > at)
        return false;
    const quint32 count = qFromBigEndian<quint32>(bytes.constData() + at + 8);
    QByteArray wide(16 + 8 * int(count), '\0');
    qToBigEndian(quint32(wide.size()), wide.data());
    wide.replace(4, 4, "co64");
    qToBigEndian(count, wide.data() + 12);
    for (quint32 i = 0; i < count; ++i) {
        const quint64 offset = i == 0 && first ? first : qFromBigEndian<quint32>(bytes.constData() + at + 12 + 4 * i);
        qToBigEndian(offset, wide.data() + 16 + 8 * i);
    }
    for (const char *outer : {"moov", "trak", "mdia", "minf", "stbl"}) {
        const int box = bytes.indexOf(outer) - 4;
        if (box < 0 || box > at)
            return false;
        qToBigEndian(qFromBigEndian<quint32>(bytes.constData() + box) + 4 * count, bytes.data() + box);
    }
    bytes.replace(at - 4, 16 + 4 * int(count), wide);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The part's movie, track and media headers turned into their version 1
// (64-bit times and durations; the boxes around them grown to match).
bool toVersion1(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    struct Header
    {
        const char *type;
        int between;
        QList<const char *> outer;
    };
    const QList<Header> headers{{"mvhd", 4, {"moov"}}, {"tkhd", 8, {"moov", "trak"}}, {"mdhd", 4, {"moov", "trak", "mdia"}}};
    for (const Header &h : headers) {
        const int at = bytes.indexOf(h.type);
        if (at < 4 || bytes.at(at + 4) != 0)
            return false;
        const char *p = bytes.constData() + at + 4;
        QByteArray payload(4, '\0');
        payload[0] = 1;
        char wide[8];
        qToBigEndian(quint64(qFromBigEndian<quint32>(p + 4)), wide);
        payload.append(wide, 8);
        qToBigEndian(quint64(qFromBigEndian<quint32>(p + 8)), wide);
        payload.append(wide, 8);
        payload.append(p + 12, h.between);
        qToBigEndian(quint64(qFromBigEndian<quint32>(p + 12 + h.between)), wide);
        payload.append(wide, 8);
        const quint32 size = qFromBigEndian<quint32>(bytes.constData() + at - 4);
        payload.append(p + 16 + h.between, int(size) - 8 - 16 - h.between);
        QByteArray box(8, '\0');
        qToBigEndian(quint32(payload.size() + 8), box.data());
        box.replace(4, 4, h.type);
        for (const char *outer : h.outer) {
            const int o = bytes.indexOf(outer) - 4;
            if (o < 0 || o > at)
                return false;
            qToBigEndian(qFromBigEndian<quint32>(bytes.constData() + o) + 12, bytes.data() + o);
        }
        bytes.replace(at - 4, int(size), box + payload);
    }
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TstMp4Join : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        folder = BX_Test::tempPath(QStringLiteral("join %1").arg(++run));
        QVERIFY(QDir().mkpath(folder));
        parts = QStringList{folder + "/Teil ő 1.mp4", folder + "/Teil ő 2.mp4", folder + "/Teil ő 3.mp4"};
        QVERIFY(writePart(parts[0], 0, 10));
        QVERIFY(writePart(parts[1], 10, 15));
        QVERIFY(writePart(parts[2], 25, 5));
    }

    void joinedFramesInOrder()
    {
        const QString target = folder + "/Gesamt Übung.mp4";
        QString error;
        QVERIFY2(BX_Util_Mp4Join::join(parts, target, &error), qPrintable(error));
        QSize size;
        QCOMPARE(indicesOf(target, &size), range(0, 30));
        QCOMPARE(size, QSize(64, 48));
        cv::VideoCapture capture(target.toUtf8().toStdString());
        QCOMPARE(capture.get(cv::CAP_PROP_FRAME_COUNT), 30.0);
        QCOMPARE(capture.get(cv::CAP_PROP_FPS), 25.0);
        // only the parts and the target: no temporary file stays
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{"Gesamt Übung.mp4", "Teil ő 1.mp4", "Teil ő 2.mp4", "Teil ő 3.mp4"}));
    }

    void ffprobeReadsTheJoinedFile()
    {
        if (ffprobe().isEmpty())
            QSKIP("ffprobe is not installed");
        const QString target = folder + "/probe.mp4";
        QVERIFY(BX_Util_Mp4Join::join(parts, target));
        QString errors;
        QCOMPARE(probe({"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=codec_name,width,height,nb_frames,nb_read_frames,duration", "-of", "csv=p=0", target},
                       &errors),
                 QStringLiteral("mpeg4,64,48,1.200000,30,30"));
        QCOMPARE(errors, QString());
        QCOMPARE(probe({"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", target}),
                 QStringLiteral("1.200000"));
        // every part begins with a key frame; the joined file has the
        // parts' key frames at their places
        const QList<int> keys = keyFramesOf(target);
        QVERIFY(keys.contains(0) && keys.contains(10) && keys.contains(25));
        QList<int> expected = keyFramesOf(parts[0]);
        for (int k : keyFramesOf(parts[1]))
            expected << 10 + k;
        for (int k : keyFramesOf(parts[2]))
            expected << 25 + k;
        QCOMPARE(keys, expected);
    }

    // Parts of noise are large enough for the writer to split them into
    // chunks of different sample counts: the joined file holds every part's
    // packets in order, byte for byte as large and with the same key flags.
    void partsOfSeveralChunks()
    {
        QStringList noisy;
        const QList<int> counts{60, 37, 45};
        for (int i = 0; i < counts.size(); ++i) {
            noisy << folder + QStringLiteral("/Rauschen %1.mp4").arg(i);
            cv::VideoWriter writer(noisy.last().toUtf8().toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'),
                                   25.0, cv::Size(320, 240), true);
            QVERIFY(writer.isOpened());
            cv::RNG random(i + 1);
            cv::Mat frame(240, 320, CV_8UC3);
            for (int n = 0; n < counts.at(i); ++n) {
                random.fill(frame, cv::RNG::UNIFORM, 0, 255);
                writer.write(frame);
            }
        }
        QFile first(noisy.first());
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        // more than one chunk, of more than one sample count
        QVERIFY(qFromBigEndian<quint32>(bytes.constData() + bytes.indexOf("stco") + 8) > 1);
        QVERIFY(qFromBigEndian<quint32>(bytes.constData() + bytes.indexOf("stsc") + 8) > 1);
        const QString target = folder + "/Rauschen.mp4";
        QString error;
        QVERIFY2(BX_Util_Mp4Join::join(noisy, target, &error), qPrintable(error));
        cv::VideoCapture capture(target.toUtf8().toStdString());
        int frames = 0;
        cv::Mat frame;
        while (capture.read(frame))
            ++frames;
        QCOMPARE(frames, 142);
        if (ffprobe().isEmpty())
            QSKIP("ffprobe is not installed");
        auto packets = [](const QString &path) {
            return probe({"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=size,flags", "-of",
                          "csv=p=0", path})
                .split('\n', Qt::SkipEmptyParts);
        };
        QStringList expected;
        for (const QString &part : std::as_const(noisy))
            expected += packets(part);
        QCOMPARE(expected.size(), 142);
        QCOMPARE(packets(target), expected);
        QString errors;
        QCOMPARE(probe({"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=width,height,nb_read_frames,duration", "-of", "csv=p=0", target},
                       &errors),
                 QStringLiteral("320,240,5.680000,142"));
        QCOMPARE(errors, QString());
    }

    // Past 4 GiB the chunk offsets need 64 bits: written to a device that
    // already holds 5 GiB, the table is a co64 one pointing past them.
    void offsetsPastFourGiB()
    {
        struct Far : QIODevice
        {
            QByteArray bytes;
            qint64 pos() const override { return start + QIODevice::pos(); }
            qint64 readData(char *, qint64) override { return -1; }
            qint64 writeData(const char *data, qint64 size) override
            {
                bytes.append(data, size);
                return size;
            }
            const qint64 start = qint64(5) << 30;
        } far;
        QVERIFY(far.open(QIODevice::WriteOnly));
        QString error;
        QVERIFY2(BX_Util_Mp4Join::join(parts, far, &error), qPrintable(error));
        QVERIFY(!far.bytes.contains("stco"));
        const int at = far.bytes.indexOf("co64");
        QVERIFY(at > 0);
        // one chunk per part; the first right after ftyp and the mdat header
        QCOMPARE(qFromBigEndian<quint32>(far.bytes.constData() + at + 8), 3u);
        const quint32 ftyp = qFromBigEndian<quint32>(far.bytes.constData());
        QCOMPARE(qFromBigEndian<quint64>(far.bytes.constData() + at + 12), quint64(5) * (quint64(1) << 30) + ftyp + 8);
    }

    // Headers of version 1 (64-bit durations) are read: the first part's
    // version is kept, its durations those of the whole joined file.
    void version1Headers()
    {
        for (const QString &part : std::as_const(parts))
            QVERIFY(toVersion1(part));
        QCOMPARE(indicesOf(parts[1]), range(10, 15));
        const QString target = folder + "/v1.mp4";
        QString error;
        QVERIFY2(BX_Util_Mp4Join::join(parts, target, &error), qPrintable(error));
        QCOMPARE(indicesOf(target), range(0, 30));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // mdhd: version 1, time scale 12800, duration 30 frames of 512
        const int at = bytes.indexOf("mdhd");
        QVERIFY(at > 0);
        QCOMPARE(int(bytes.at(at + 4)), 1);
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + at + 24), 12800u);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + at + 28), quint64(30 * 512));
        // mvhd: time scale 1000, 1.2 s
        const int movie = bytes.indexOf("mvhd");
        QCOMPARE(int(bytes.at(movie + 4)), 1);
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + movie + 24), 1000u);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + movie + 28), quint64(1200));
        if (!ffprobe().isEmpty()) {
            QString errors;
            QCOMPARE(probe({"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames,duration", "-of", "csv=p=0", target},
                           &errors),
                     QStringLiteral("1.200000,30"));
            QCOMPARE(errors, QString());
        }
    }

    // Durations past 32 bits (samples of 0xFFFFFFF0 ticks each): the joined
    // file's headers and edit become version 1 with the whole duration, and
    // the joined file is read again as a sound part.
    void durationsPast32Bits()
    {
        for (const QString &part : std::as_const(parts)) {
            QFile file(part);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            const int at = bytes.indexOf("stts");
            QVERIFY(at > 0);
            QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + at + 8), 1u);
            qToBigEndian(quint32(0xFFFFFFF0u), bytes.data() + at + 16);
            QVERIFY(file.seek(0));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        const QString target = folder + "/lang.mp4";
        QString error;
        QVERIFY2(BX_Util_Mp4Join::join(parts, target, &error), qPrintable(error));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const quint64 media = 30ull * 0xFFFFFFF0ull;
        // in ms, rounded up: 128849018400 / 12.8
        const quint64 movie = 10066329563ull;
        const int mdhd = bytes.indexOf("mdhd");
        QCOMPARE(int(bytes.at(mdhd + 4)), 1);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + mdhd + 28), media);
        const int mvhd = bytes.indexOf("mvhd");
        QCOMPARE(int(bytes.at(mvhd + 4)), 1);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + mvhd + 28), movie);
        const int tkhd = bytes.indexOf("tkhd");
        QCOMPARE(int(bytes.at(tkhd + 4)), 1);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + tkhd + 32), movie);
        const int elst = bytes.indexOf("elst");
        QCOMPARE(int(bytes.at(elst + 4)), 1);
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + elst + 8), 1u);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + elst + 12), movie);
        QCOMPARE(qFromBigEndian<quint64>(bytes.constData() + elst + 20), quint64(0));
        // one stts entry of all 30 samples
        const int stts = bytes.indexOf("stts");
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + stts + 8), 1u);
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + stts + 12), 30u);
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + stts + 16), 0xFFFFFFF0u);
        const QString again = folder + "/nochmal.mp4";
        QVERIFY2(BX_Util_Mp4Join::join(QStringList{target, target}, again, &error), qPrintable(error));
    }

    // Parts with 64-bit chunk offsets are read as well; an offset that
    // overflows when the chunk's bytes are added to it is no chunk inside
    // the media data, and nothing is copied from it.
    void wideOffsetsInParts_data()
    {
        QTest::addColumn<quint64>("first");
        QTest::addColumn<QString>("error");
        QTest::newRow("sound") << quint64(0) << QString();
        QTest::newRow("overflowing") << quint64(0x7FFFFFFFFFFFFFF0ull)
                                     << "Teil ő 2.mp4 is damaged (chunk outside the media data)";
        QTest::newRow("past 4 GiB") << (quint64(5) << 30) << "Teil ő 2.mp4 is damaged (chunk outside the media data)";
    }
    void wideOffsetsInParts()
    {
        QFETCH(quint64, first);
        QFETCH(QString, error);
        QVERIFY(toWideOffsets(parts[1], first));
        const QString target = folder + "/wide.mp4";
        QString message;
        const bool joined = BX_Util_Mp4Join::join(parts, target, &message);
        QCOMPARE(message, error);
        QCOMPARE(joined, error.isEmpty());
        if (joined)
            QCOMPARE(indicesOf(target), range(0, 30));
        else
            QVERIFY(!QFileInfo::exists(target));
    }

    void partsAreRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        QTest::newRow("other picture size") << "size" << "Teil ő 2.mp4 has another picture size than Teil ő 1.mp4";
        QTest::newRow("other frame rate") << "rate" << "Teil ő 2.mp4 has another time scale than Teil ő 1.mp4";
        QTest::newRow("truncated") << "truncate" << "Teil ő 2.mp4 is truncated";
        QTest::newRow("chunk outside the data") << "offset" << "Teil ő 2.mp4 is damaged (chunk outside the media data)";
        QTest::newRow("sample count") << "count" << "Teil ő 2.mp4 is damaged (stsz)";
        QTest::newRow("no mp4") << "text" << "Teil ő 2.mp4 is truncated";
        QTest::newRow("empty edit list") << "edits" << "Teil ő 2.mp4 has an edit list other than the whole track";
    }
    void partsAreRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, error);
        const QString second = parts[1];
        if (damage == "size") {
            QVERIFY(writePart(second, 10, 15, 80, 48));
        } else if (damage == "rate") {
            QVERIFY(writePart(second, 10, 15, 64, 48, 10.0));
        } else if (damage == "text") {
            QFile file(second);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("no video at all");
        } else {
            QFile file(second);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            if (damage == "truncate") {
                bytes.truncate(bytes.size() / 2);
            } else if (damage == "offset") {
                const int at = bytes.indexOf("stco");
                QVERIFY(at > 0);
                // the first chunk begins past the end of the file
                qToBigEndian(quint32(bytes.size()), bytes.data() + at + 12);
            } else if (damage == "count") {
                const int at = bytes.indexOf("stsz");
                QVERIFY(at > 0);
                qToBigEndian(quint32(0x7FFFFFFF), bytes.data() + at + 12);
            } else if (damage == "edits") {
                const int at = bytes.indexOf("elst");
                QVERIFY(at > 0);
                qToBigEndian(quint32(0), bytes.data() + at + 8);
            }
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        const QString target = folder + "/refused.mp4";
        QString message;
        QVERIFY(!BX_Util_Mp4Join::join(parts, target, &message));
        QCOMPARE(message, error);
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"Teil ő 1.mp4", "Teil ő 2.mp4", "Teil ő 3.mp4"}));
    }

    // a stop while copying leaves no target, and an earlier file of that
    // name as it was
    void stoppedJoinLeavesTheOldTarget()
    {
        const QString target = folder + "/stopped.mp4";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QString message;
        int calls = 0;
        QVERIFY(!BX_Util_Mp4Join::join(parts, target, &message, [&](qint64 done, qint64 total) {
            ++calls;
            return done < total / 2;
        }));
        QCOMPARE(message, QStringLiteral("cancelled"));
        QVERIFY(calls > 0);
        QFile again(target);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("old"));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);
    }

    void targetFolderMissing()
    {
        QString message;
        const QString target = folder + "/missing/x.mp4";
        QVERIFY(!BX_Util_Mp4Join::join(parts, target, &message));
        QCOMPARE(message, QStringLiteral("%1 cannot be written").arg(target));
    }

private:
    int run = 0;
    QString folder;
    QStringList parts;
};

BX_TEST_CLASS(TstMp4Join)
#include "tst_mp4join.moc"
