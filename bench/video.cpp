// Video benchmark: writes a 1080p25 video of 60 s (MJPG in .avi and mp4v in
// .mp4), then decodes it four ways and prints frames per second:
//   bare       OpenCV's VideoCapture::read alone
//   reader     the media reader's read with the conversion to RGB
//   shown      the reader's read, conversion and display in a label
//   engine     the player engine playing it at 4x on its frame timer
// and, where the ffmpeg command is installed, "ffmpeg -f null" on the file.
// Goal: 1080p25 plays at 1x real time or faster on two cores (run it under
// "taskset -c 0,1") and the reader stays within 1.5x of the bare decode.
// Usage: bx_bench_video [seconds]   (default 60)
#include "BX_ToolUsage.h"

#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

QTextStream out(stdout);

const int width = 1920;
const int height = 1080;
const double fps = 25.0;

// a moving picture with detail, so that the codecs have real work
bool writeVideo(const QString &path, int fourcc, int frames)
{
    cv::VideoWriter writer(path.toStdString(), fourcc, fps, cv::Size(width, height));
    if (!writer.isOpened())
        return false;
    cv::Mat base(height, width, CV_8UC3);
    cv::randu(base, cv::Scalar::all(0), cv::Scalar::all(40));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            base.at<cv::Vec3b>(y, x) += cv::Vec3b(uchar(x * 200 / width), uchar(y * 200 / height), 60);
    cv::Mat frame;
    for (int i = 0; i < frames; ++i) {
        base.copyTo(frame);
        const int x = (i * 13) % (width - 300);
        cv::rectangle(frame, cv::Rect(x, 200 + (i * 7) % 500, 300, 200), cv::Scalar(20, 220, 240), cv::FILLED);
        cv::circle(frame, cv::Point(width - x - 100, 700), 80, cv::Scalar(240, 40, 40), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(80, 120), cv::FONT_HERSHEY_SIMPLEX, 3.0,
                    cv::Scalar(255, 255, 255), 6);
        writer.write(frame);
    }
    writer.release();
    return true;
}

struct Run
{
    int frames = 0;
    double ms = 0;
    double fps() const { return ms > 0 ? frames * 1000.0 / ms : 0; }
};

Run bare(const QString &path)
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    cv::VideoCapture capture(path.toStdString(), cv::CAP_ANY);
    cv::Mat frame;
    while (capture.read(frame))
        ++run.frames;
    run.ms = clock.nsecsElapsed() / 1e6;
    return run;
}

Run reader(const QString &path, QLabel *label)
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    BX_DB_OpenCVMedia media(path);
    run.frames = 1; // the constructor reads the first frame
    while (media.processAndUpdateFrame()) {
        if (label)
            media.displayFrame(label);
        ++run.frames;
    }
    run.ms = clock.nsecsElapsed() / 1e6;
    return run;
}

Run engine(const QString &path, QLabel *label)
{
    Run run;
    BX_DB_OpenCVPlayer player;
    player.connectVideoWidget(label);
    player.setMediaPlaybackRateIndex(4);
    QEventLoop loop;
    QObject::connect(&player, &BX_DB_OpenCVPlayer::updateOpenCVPlayer, &loop, [&](bool playing) {
        if (!playing)
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    player.openFileOrUrl(path, QString());
    run.frames = player.getMedia() ? player.getMedia()->getTotalNumberOfFrames() : 0;
    if (player.isPlaying())
        loop.exec();
    run.ms = clock.nsecsElapsed() / 1e6;
    return run;
}

void ffmpegNull(const QString &path, int frames)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out << "  ffmpeg -f null: the ffmpeg command is not installed\n";
        return;
    }
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                           QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    process.waitForFinished(-1);
    const double ms = clock.nsecsElapsed() / 1e6;
    out << QStringLiteral("  ffmpeg -f null: %1 fps\n").arg(frames * 1000.0 / ms, 0, 'f', 1);
}

}

int main(int argc, char *argv[])
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_video [seconds]\n  Writes a generated 1080p25 video and decodes it four ways (default 60 s);\n  run it under \"taskset -c 0,1\" for the two-core figures.\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int seconds = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 60;
    const int frames = int(seconds * fps);
    QTemporaryDir dir;
    QLabel label;
    label.resize(1280, 720);
    out << QStringLiteral("Video benchmark: %1x%2 at %3 fps, %4 s (%5 frames), %6 cores available\n")
               .arg(width).arg(height).arg(fps).arg(seconds).arg(frames).arg(QThread::idealThreadCount());

    struct Codec
    {
        const char *name;
        const char *file;
        int fourcc;
    };
    const Codec codecs[] = {{"MJPG", "clip.avi", cv::VideoWriter::fourcc('M', 'J', 'P', 'G')},
                            {"mp4v", "clip.mp4", cv::VideoWriter::fourcc('m', 'p', '4', 'v')}};
    for (const Codec &codec : codecs) {
        const QString path = dir.filePath(QString::fromLatin1(codec.file));
        QElapsedTimer writing;
        writing.start();
        if (!writeVideo(path, codec.fourcc, frames)) {
            out << codec.name << ": this OpenCV cannot write it\n";
            continue;
        }
        out << QStringLiteral("%1 (%2, written in %3 s)\n")
                   .arg(QString::fromLatin1(codec.name), QString::fromLatin1(codec.file))
                   .arg(writing.elapsed() / 1000.0, 0, 'f', 1);
        out.flush();
        bare(path); // the file into the page cache, so that no run pays for the disk
        const Run b = bare(path);
        const Run r = reader(path, nullptr);
        const Run s = reader(path, &label);
        const Run e = engine(path, &label);
        out << QStringLiteral("  bare VideoCapture::read: %1 fps (%2 frames)\n").arg(b.fps(), 0, 'f', 1).arg(b.frames);
        out << QStringLiteral("  reader, read + RGB:      %1 fps, %2x the bare time\n")
                   .arg(r.fps(), 0, 'f', 1).arg(r.ms / b.ms, 0, 'f', 2);
        out << QStringLiteral("  reader + label:          %1 fps, %2x the bare time, %3x real time\n")
                   .arg(s.fps(), 0, 'f', 1).arg(s.ms / b.ms, 0, 'f', 2).arg(s.fps() / fps, 0, 'f', 2);
        out << QStringLiteral("  engine at 4x:            %1 fps, %2x real time (asked for 4x)\n")
                   .arg(e.fps(), 0, 'f', 1).arg(e.fps() / fps, 0, 'f', 2);
        ffmpegNull(path, b.frames);
        out.flush();
    }
    return 0;
}
