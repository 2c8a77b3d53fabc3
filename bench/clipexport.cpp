// Clip export benchmark: a collection of 20 clips of 2 s each from a
// generated 1080p25 video (mp4v), exported by the export dialog as one mp4
// file and as a zip of one mp4 per clip, beside "ffmpeg" re-encoding the
// same segments where that command is installed: into one file (against the
// mp4) and into one file per segment (against the zip; also against the one
// file, which spares ffmpeg a start per segment), with the codec, bit
// rate and key frame distance of our own file as "ffprobe" reads it.
// The export encodes its clips on a thread each (up to 4 at a time, fewer
// on a machine of fewer cores), so its processor time is well above its
// wall-clock time; both are printed, the goal is on wall-clock time.
// The figures count only when every file holds the frames it should: the
// bench decodes our mp4, each member of our zip and each ffmpeg file with
// "ffprobe" and stops with an error where a count or a size differs.
// Goal: within 2x of ffmpeg.
// Usage: bx_bench_clipexport [seconds of source video]   (default 60)
#include "BX_ToolUsage.h"

#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <minizip/unzip.h>
#include <sys/resource.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

QTextStream out(stdout);

// the distance of key frames OpenCV's FFmpeg writer uses
constexpr int keyFrameDistance = 12;

struct Probe
{
    QString codec;
    QString bitRate;
    QString pixelFormat;
    QString text;
};

// codec, size, frame count and bit rate of a file's video stream
Probe probe(const QString &ffprobe, const QString &file)
{
    QProcess p;
    p.start(ffprobe, {"-v", "error", "-select_streams", "v:0", "-show_entries",
                      "stream=codec_name,pix_fmt,width,height,nb_frames,bit_rate", "-of", "default=nw=1", file});
    p.waitForFinished(-1);
    Probe result;
    QStringList parts;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (key == QLatin1String("codec_name"))
            result.codec = value;
        else if (key == QLatin1String("bit_rate"))
            result.bitRate = value;
        else if (key == QLatin1String("pix_fmt"))
            result.pixelFormat = value;
        parts << line;
    }
    result.text = parts.join(QStringLiteral(", "));
    return result;
}

// the frames "ffprobe" decodes from a file, and their size; what it finds
// wrong with the file instead, if anything
QString decoded(const QString &ffprobe, const QString &file)
{
    QProcess p;
    p.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                      "stream=width,height,nb_read_frames", "-of", "csv=p=0", file});
    p.waitForFinished(-1);
    const QString errors = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!errors.isEmpty())
        return QStringLiteral("errors: %1").arg(errors);
    const QStringList v = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(',');
    return v.size() == 3 ? QStringLiteral("%1 frames of %2x%3").arg(v[2], v[0], v[1]) : QStringLiteral("nothing");
}

// the members of a zip archive written into a folder, in the archive's order
QStringList unpack(const QString &archive, const QString &folder)
{
    QStringList files;
    QDir().mkpath(folder);
    unzFile zip = unzOpen64(QFile::encodeName(archive).constData());
    if (!zip)
        return files;
    for (int step = unzGoToFirstFile(zip); step == UNZ_OK; step = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        char name[4096];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        QFile file(folder + QLatin1Char('/') + QString::fromUtf8(name).section('/', -1));
        if (!file.open(QIODevice::WriteOnly))
            break;
        char buffer[65536];
        int read;
        while ((read = unzReadCurrentFile(zip, buffer, sizeof(buffer))) > 0)
            file.write(buffer, read);
        unzCloseCurrentFile(zip);
        files << file.fileName();
    }
    unzClose(zip);
    return files;
}

void runFfmpeg(const QString &ffmpeg, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(ffmpeg, args);
    p.waitForFinished(-1);
}

bool writeVideo(const QString &path, int frames)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 25.0,
                           cv::Size(1920, 1080));
    if (!writer.isOpened())
        return false;
    cv::Mat frame(1080, 1920, CV_8UC3);
    for (int i = 0; i < frames; ++i) {
        frame.setTo(cv::Scalar(40, 60, 80));
        cv::rectangle(frame, cv::Rect((i * 13) % 1600, 300, 300, 200), cv::Scalar(20, 220, 240), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(80, 120), cv::FONT_HERSHEY_SIMPLEX, 3.0,
                    cv::Scalar(255, 255, 255), 6);
        writer.write(frame);
    }
    return true;
}

// wall-clock and processor seconds of a piece of work: of this process with
// all its threads, or of the child processes it waited for
struct Cost
{
    double wall = 0.0;
    double cpu = 0.0;
    bool failed = false;
    QString text() const
    {
        return QStringLiteral("%1 s (cpu %2 s)").arg(wall, 0, 'f', 2).arg(cpu, 0, 'f', 2);
    }
};

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <typename Work>
Cost measure(int who, Work work)
{
    const double cpu = cpuSeconds(who);
    QElapsedTimer timer;
    timer.start();
    work();
    return Cost{timer.nsecsElapsed() / 1e9, cpuSeconds(who) - cpu};
}

QString ratio(const Cost &ours, const Cost &theirs)
{
    return QStringLiteral("%1x (cpu %2x)").arg(ours.wall / theirs.wall, 0, 'f', 2).arg(ours.cpu / theirs.cpu, 0, 'f', 2);
}

// the export's time; failed after a warning box or without the success toast
Cost exportAs(BX_DataBase &db, BX_DB_EntitySammlung *sammlung, const QString &file)
{
    BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, &db, nullptr);
    // shown, so its progress is painted as the user sees it
    dialog.show();
    BX_Util_Dialogs::setFileProvider([file](const BX_Util_Dialogs::FileRequest &, QString *) {
        return QStringList{file};
    });
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonBrowse"))->click();
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonExport"));
    QList<BX_Util_MessageBox::Request> boxes;
    BX_Util_MessageBox::answerWith({}, &boxes);
    int toasts = 0;
    const auto counter = QObject::connect(&db, &BX_DataBase::showToast, [&toasts] { ++toasts; });
    Cost cost = measure(RUSAGE_SELF, [button] { button->click(); });
    QObject::disconnect(counter);
    if (toasts != 1 || !boxes.isEmpty()) {
        out << "the export of " << file << " failed: " << (boxes.isEmpty() ? QString() : boxes.first().text) << "\n";
        cost.failed = true;
    }
    return cost;
}

// every file holds what it should, or the figures are not comparable
bool expect(const QString &what, const QString &got, const QString &wanted)
{
    if (got == wanted)
        return true;
    out << what << ": " << got << " where " << wanted << " were to be\n";
    return false;
}

}

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_clipexport [seconds]\n  Exports 20 clips of a generated 1080p25 video as one mp4 and as a zip,\n  beside ffmpeg on the same segments; seconds of source video, default 60.\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // the zip writer's per-file notes and the offscreen platform's note on
    // every shown window would bury the figures
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            previous(type, context, text);
    });
    const int seconds = argc > 1 ? std::max(45, atoi(argv[1])) : 60;
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("source.mp4"));
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        out << "load average: " << QString::fromLatin1(load.readAll()).section(' ', 0, 2) << "\n";
    out << "writing " << seconds << " s of 1080p25 ...\n" << Qt::flush;
    if (!writeVideo(video, seconds * 25))
        return 1;
    BX_DataBase db(nullptr);
    if (!db.initDataBase(dir.filePath(QStringLiteral("bench.bxdb")), true))
        return 1;
    auto *videos = qobject_cast<BX_DB_TableModelVideo *>(db.getTableModel(eEntityVideo));
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(db.getTableModel(eEntityClip));
    auto *sammlungen = qobject_cast<BX_DB_TableModelSammlung *>(db.getTableModel(eEntitySammlung));
    BX_DB_Entity *v = videos->addVideo(BX_Util_Date(QDate::currentDate()), 0, 0, video, "", 0, "");
    QStringList code;
    QList<QPair<int, int>> segments;
    for (int i = 0; i < 20; ++i) {
        const int start = 1 + i * 2;
        segments << qMakePair(start, 2);
        code << QStringLiteral("%1,1.0").arg(clips->addClip(v->id, BX_Util_Time(QTime(0, 0, start)),
                                                            BX_Util_Time(QTime(0, 0, start + 2)), 0, 0, 0, "",
                                                            0, 0, 0, 0, 0, {})->id);
    }
    clips->select();
    auto *sammlung = sammlungen->addSammlung(BX_Util_String("Bench"), BX_Util_String(code.join(';')));
    sammlungen->select();

    const Cost mp4 = exportAs(db, sammlung, dir.filePath(QStringLiteral("all.mp4")));
    const Cost zip = exportAs(db, sammlung, dir.filePath(QStringLiteral("all.zip")));
    if (mp4.failed || zip.failed)
        return 1;
    out << "20 clips of 2 s (1000 frames): mp4 " << mp4.text() << ", zip " << zip.text() << "\n";

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty()) {
        out << "ffmpeg or ffprobe is not installed: no comparison\n";
        return 0;
    }
    // ffmpeg encodes with the codec, bit rate and key frame distance our
    // writer chose, read back from our own file
    const Probe ours = probe(ffprobe, dir.filePath(QStringLiteral("all.mp4")));
    out << "our mp4: " << ours.text << "\n";
    const QStringList encode{"-an", "-c:v", ours.codec, "-b:v", ours.bitRate, "-g", QString::number(keyFrameDistance),
                             "-pix_fmt", ours.pixelFormat};

    // one file: the source decoded once and the segments' frames kept (its
    // fastest way here: twenty seeking inputs joined took twice as long), read
    // no further than the last segment's end
    QStringList ranges;
    int last = 0;
    for (const auto &segment : segments) {
        ranges << QStringLiteral("gte(t,%1)*lt(t,%2)").arg(segment.first).arg(segment.first + segment.second);
        last = std::max(last, segment.first + segment.second);
    }
    const QString ffAll = dir.filePath(QStringLiteral("ff_all.mp4"));
    const QStringList args = QStringList{"-v", "error", "-y", "-t", QString::number(last), "-i", video, "-vf",
                                         QStringLiteral("select='%1',setpts=N/FRAME_RATE/TB").arg(ranges.join('+'))}
                             << encode << ffAll;
    const Cost ffOne = measure(RUSAGE_CHILDREN, [&] { runFfmpeg(ffmpeg, args); });
    out << "ffmpeg, one file: " << probe(ffprobe, ffAll).text << "\n";

    // one file per segment, as the zip holds them
    const Cost ffEach = measure(RUSAGE_CHILDREN, [&] {
        for (int i = 0; i < segments.size(); ++i)
            runFfmpeg(ffmpeg, QStringList{"-v", "error", "-y", "-ss", QString::number(segments[i].first), "-t",
                                          QString::number(segments[i].second), "-i", video}
                                  << encode << dir.filePath(QStringLiteral("ff_%1.mp4").arg(i)));
    });
    out << "ffmpeg, first of 20 files: " << probe(ffprobe, dir.filePath(QStringLiteral("ff_0.mp4"))).text << "\n";

    // the same frames on both sides, decoded back, at the source's size
    const QString all = QStringLiteral("1000 frames of 1920x1080");
    const QString each = QStringLiteral("50 frames of 1920x1080");
    bool same = expect(QStringLiteral("our mp4"), decoded(ffprobe, dir.filePath(QStringLiteral("all.mp4"))), all)
                && expect(QStringLiteral("ffmpeg's one file"), decoded(ffprobe, ffAll), all);
    const QStringList members = unpack(dir.filePath(QStringLiteral("all.zip")), dir.filePath(QStringLiteral("zip")));
    same = same && expect(QStringLiteral("members of our zip"), QString::number(members.size()), QStringLiteral("20"));
    for (int i = 0; same && i < members.size(); ++i)
        same = expect(QStringLiteral("our zip's %1").arg(QFileInfo(members[i]).fileName()), decoded(ffprobe, members[i]),
                      each)
               && expect(QStringLiteral("ffmpeg's ff_%1.mp4").arg(i),
                         decoded(ffprobe, dir.filePath(QStringLiteral("ff_%1.mp4").arg(i))), each);
    if (!same)
        return 1;
    out << "decoded back: both mp4 files " << all << ", each of the 20 files on both sides " << each << "\n";

    out << "ffmpeg re-encoding the same segments: one file " << ffOne.text() << ", 20 files " << ffEach.text() << "\n";
    auto goal = [](const Cost &ours, const Cost &theirs) {
        return ours.wall <= 2.0 * theirs.wall ? QStringLiteral("met") : QStringLiteral("missed");
    };
    out << "export/ffmpeg: mp4 " << ratio(mp4, ffOne) << ", zip " << ratio(zip, ffEach) << ", zip against the one file "
        << ratio(zip, ffOne) << "; goal: within 2x in wall-clock time: mp4 " << goal(mp4, ffOne) << ", zip "
        << goal(zip, ffEach) << "\n";
    return 0;
}
