// Video open benchmark: what a coach waits for between clicking a video and
// its first picture, and which part of it only the first video of a process
// pays. Writes three 1080p25 mp4v videos in a child process (so that this
// process has touched no codec before its first open), loads the video
// module as the program's background load does, then opens the videos
// a, b, c and a again, each two ways:
//   reader   the decoder's reader alone: its open, its first frame's read
//            (on this thread), processor time of the process beside it
//   player   the player opening it in the background as the video tool
//            does: the call until the window is free again, until the
//            open has ended (openFinished), and until the label shows the
//            first picture
//   media    the media reader's open (with its first frame) given the name
//            as it is and given the checked file, by turns
// Usage: bx_bench_videoopen [rounds]   (default 3; each round a fresh child
// process, so every round has its own first open)
#include "BX_ToolUsage.h"

#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_VideoIO.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <ctime>
#include <memory>

namespace {

QTextStream out(stdout);

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// a moving picture with detail, so that the codec has real work
bool writeVideo(const QString &path, int frames, int shift)
{
    const int width = 1920;
    const int height = 1080;
    std::unique_ptr<BX_DB_VideoWriter> writer = BX_DB_VideoIO::newWriter();
    if (!writer->open(path.toStdString(), BX_DB_VideoIO::fourcc('m', 'p', '4', 'v'), 25.0, cv::Size(width, height),
                      true))
        return false;
    cv::Mat base(height, width, CV_8UC3);
    cv::randu(base, cv::Scalar::all(0), cv::Scalar::all(40));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            base.at<cv::Vec3b>(y, x) += cv::Vec3b(uchar((x + shift) * 200 / (width + shift)), uchar(y * 200 / height), 60);
    cv::Mat frame;
    for (int i = 0; i < frames; ++i) {
        base.copyTo(frame);
        const int x = (i * 13 + shift) % (width - 300);
        cv::rectangle(frame, cv::Rect(x, 200 + (i * 7) % 500, 300, 200), cv::Scalar(20, 220, 240), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(80, 120), cv::FONT_HERSHEY_SIMPLEX, 3.0,
                    cv::Scalar(255, 255, 255), 6);
        writer->write(frame);
    }
    writer->release();
    return true;
}

void readerOpen(const QString &name, const QString &path)
{
    QElapsedTimer timer;
    const double cpu0 = cpuMs();
    const double thread0 = threadCpuMs();
    timer.start();
    std::unique_ptr<BX_DB_VideoReader> reader = BX_DB_VideoIO::newReader();
    const bool opened = reader->open(path.toStdString(), 0);
    const double openMs = ms(timer);
    const double openCpu = cpuMs() - cpu0;
    const double openThread = threadCpuMs() - thread0;
    cv::Mat frame;
    reader->read(frame);
    const double readMs = ms(timer) - openMs;
    const double readCpu = cpuMs() - cpu0 - openCpu;
    const double readThread = threadCpuMs() - thread0 - openThread;
    reader->release();
    const double releaseMs = ms(timer) - openMs - readMs;
    out << QStringLiteral("reader %1 %2 open %3 ms (cpu %4, thread %5) first-read %6 ms (cpu %7, thread %8) "
                         "release %9 ms\n")
               .arg(name, opened && !frame.empty() ? QStringLiteral("ok") : QStringLiteral("FAILED"))
               .arg(openMs, 0, 'f', 1).arg(openCpu, 0, 'f', 1).arg(openThread, 0, 'f', 1)
               .arg(readMs, 0, 'f', 1).arg(readCpu, 0, 'f', 1).arg(readThread, 0, 'f', 1)
               .arg(releaseMs, 0, 'f', 1);
}

// the media reader as the player makes it, the name handed on as it is or
// the checked file's descriptor
void mediaOpen(const QString &name, const QString &path, BX_DB_OpenCVMedia::Source source)
{
    QElapsedTimer timer;
    const double cpu0 = cpuMs();
    timer.start();
    auto media = std::make_unique<BX_DB_OpenCVMedia>(path, 0, source);
    const double openMs = ms(timer);
    const double openCpu = cpuMs() - cpu0;
    const bool valid = media->isValid();
    media.reset();
    out << QStringLiteral("media %1 %2 %3 open and first frame %4 ms (cpu %5)\n")
               .arg(name, source == BX_DB_OpenCVMedia::Source::RegularFile ? QStringLiteral("checked")
                                                                          : QStringLiteral("named"),
                    valid ? QStringLiteral("ok") : QStringLiteral("FAILED"))
               .arg(openMs, 0, 'f', 1).arg(openCpu, 0, 'f', 1);
}

void playerOpen(const QString &name, const QString &path, BX_DB_OpenCVPlayer &player, QLabel &label)
{
    label.clear();
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
    bool finished = false;
    double finishedMs = 0, finishedCpu = 0;
    QElapsedTimer timer;
    const double cpu0 = cpuMs();
    const QMetaObject::Connection connection = QObject::connect(&player, &BX_DB_OpenCVPlayer::openFinished, [&] {
        finished = true;
        finishedMs = ms(timer);
        finishedCpu = cpuMs() - cpu0;
    });
    timer.start();
    player.openFileOrUrl(path, QString(), BX_DB_OpenCVPlayer::Opening::InBackground);
    const double callMs = ms(timer);
    // until the label holds a picture and the queue is idle (it is painted)
    while (!finished || label.pixmap().isNull()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (timer.elapsed() > 30000)
            break;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const double pictureMs = ms(timer);
    const double pictureCpu = cpuMs() - cpu0;
    QObject::disconnect(connection);
    player.stop();
    out << QStringLiteral("player %1 %2 call %3 ms, opened %4 ms (cpu %5), picture %6 ms (cpu %7)\n")
               .arg(name, label.pixmap().isNull() ? QStringLiteral("FAILED") : QStringLiteral("ok"))
               .arg(callMs, 0, 'f', 1).arg(finishedMs, 0, 'f', 1).arg(finishedCpu, 0, 'f', 1)
               .arg(pictureMs, 0, 'f', 1).arg(pictureCpu, 0, 'f', 1);
}

// one round in this (fresh) process
int measure(const QString &dir, const QString &way)
{
    QElapsedTimer timer;
    double cpu0 = cpuMs();
    timer.start();
    BX_DB_VideoIO::preload();
    out << QStringLiteral("preload %1 ms (cpu %2)\n").arg(ms(timer), 0, 'f', 1).arg(cpuMs() - cpu0, 0, 'f', 1);
    const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")};
    if (way == QLatin1String("media")) {
        // both ways by turns, on the same files
        for (int i = 0; i < 4; ++i)
            for (const QString &name : names)
                mediaOpen(name, dir + QStringLiteral("/") + name + QStringLiteral(".mp4"),
                          (i % 2) ? BX_DB_OpenCVMedia::Source::RegularFile : BX_DB_OpenCVMedia::Source::AsNamed);
    } else if (way == QLatin1String("reader")) {
        for (const QString &name : names)
            readerOpen(name, dir + QStringLiteral("/") + name + QStringLiteral(".mp4"));
    } else {
        QLabel label;
        label.resize(1280, 720);
        label.show();
        BX_DB_OpenCVPlayer player;
        player.connectVideoWidget(&label);
        for (const QString &name : names)
            playerOpen(name, dir + QStringLiteral("/") + name + QStringLiteral(".mp4"), player, label);
    }
    out.flush();
    return 0;
}

}

int main(int argc, char *argv[])
{
    if (bxToolAnswersHelp(argc, argv,
                          "usage: bx_bench_videoopen [rounds]\n  Opens three generated 1080p videos and the first "
                          "again, each round in a fresh process,\n  and prints the open's parts and the time to the "
                          "first picture.\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QLatin1String("--write")) {
        int shift = 0;
        for (const char *name : {"a", "b", "c"})
            if (!writeVideo(args.at(2) + QStringLiteral("/%1.mp4").arg(QLatin1String(name)), 5 * 25, shift += 97))
                return 1;
        return 0;
    }
    if (args.size() > 3 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2), args.at(3));
    const int rounds = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 3;
    QTemporaryDir dir;
    if (QProcess::execute(args.at(0), {QStringLiteral("--write"), dir.path()}) != 0) {
        out << "could not write the videos\n";
        return 1;
    }
    for (int r = 0; r < rounds; ++r)
        for (const char *way : {"reader", "player", "media"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(args.at(0), {QStringLiteral("--measure"), dir.path(), QLatin1String(way)});
            child.waitForFinished(-1);
            out << QStringLiteral("round %1 %2\n").arg(r + 1).arg(QLatin1String(way))
                << QString::fromUtf8(child.readAllStandardOutput());
            out.flush();
        }
    return 0;
}
