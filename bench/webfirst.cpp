// The web browser's first showing in a fresh process, as a coach meets it:
// the program's own start (as app/main.cpp, with its background loads a
// second after the window is up), then a click on the browser's header
// button after a given wait. Each start runs in a child process, so the
// web engine is not yet in the process when the click comes.
//
//   bx_bench_webfirst [runs] [archive file]   (default 3 runs; without a
//                                              file a small archive is written)
//
// The child arms the web engine's warm-up as app/main.cpp does (it starts
// the engine once the libraries are loaded ahead and nothing was touched for
// 2 s); BX_BENCH_WEBFIRST_NO_WARMUP set: without it, for comparison.
//
// Per wait (0, 1,000, 2,500 and 5,000 ms after the window is idle) and run one line:
//   switch <ms wall> (<ms of the GUI thread's processor time>), until the
//   window is idle again after the click (how long the window stalls);
//   page <ms wall>, from the click until the page has loaded and the window
//   has painted it; whether the warm-up had started the engine before the
//   click, and what its start held the GUI thread (wall, processor time);
//   next switch <ms wall> (<ms of the GUI thread>): the switch to the
//   appointments a second after the page was painted;
// and whether its start had settled; and a summary line per wait with the
// medians. BX_BENCH_WEBFIRST_WAITS=ms,ms,...: other waits.
#include "BX_Bench_Archive.h"

#include "BX_DB_VideoIO.h"
#include "BX_UI_Application.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Form_ToolButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>

namespace {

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

// the event loop until a pass over it finds nothing to do
void settle()
{
    int idlePasses = 0;
    while (idlePasses < 2) {
        QCoreApplication::sendPostedEvents();
        if (QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
            idlePasses = 0;
        else
            ++idlePasses;
    }
}

void waitMs(int wait)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < wait)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(wait - timer.elapsed()));
}

int child(int argc, char **argv, int wait)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QAction loadEnd;
    BX_UI_Application::prepareApplication();
    BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &request) { return request.escapeIndex; });
    BX_UI_Application window(nullptr);
    window.resize(1920, 1080);
    window.showAtStart();
    window.setInitialized();
    // as app/main.cpp (BX_BENCH_WEBFIRST_NO_PRELOAD set: without the
    // browser's libraries loaded ahead, for comparison)
    QTimer::singleShot(1000, [] {
        std::thread(BX_DB_VideoIO::preload).detach();
        if (qEnvironmentVariableIsEmpty("BX_BENCH_WEBFIRST_NO_PRELOAD"))
            BX_UI_WebView::preloadInBackground();
    });
    std::unique_ptr<BX_UI_WebViewWarmUp> warmUp;
    if (qEnvironmentVariableIsEmpty("BX_BENCH_WEBFIRST_NO_WARMUP"))
        warmUp = std::make_unique<BX_UI_WebViewWarmUp>(&window, window.getDataBase());
    settle();
    waitMs(wait);
    settle();

    // a loop of its own: the application's quit would ask to close the window
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&loadEnd, &QAction::triggered, [&] {
        loaded = true;
        loop.quit();
    });
    // the warm-up may have loaded the module, never shown the browser
    if (window.findChild<QWidget *>(QStringLiteral("webEngineView"))) {
        std::puts("failed: the browser was shown at the start");
        std::_Exit(0);
    }
    const bool settledBeforeClick = warmUp && !warmUp->isSettling();
    QAbstractButton *button = window.getHeader()->viewButton(eViewWebBrowser);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuMs();
    button->click();
    // the click made the page and asked for its load, which ends in a later event
    QWidget *page = window.findChild<QWidget *>(QStringLiteral("webEngineView"));
    if (page)
        QObject::connect(page, SIGNAL(loadFinished(bool)), &loadEnd, SLOT(trigger()));
    settle();
    const double switchWall = ms(timer);
    const double switchCpu = threadCpuMs() - cpuBefore;
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (page && !loaded)
        loop.exec();
    settle();
    const double pageWall = ms(timer);
    // the coach's next click a second later: the appointments
    waitMs(1000);
    settle();
    QElapsedTimer nextTimer;
    nextTimer.start();
    const double nextCpuBefore = threadCpuMs();
    window.getHeader()->viewButton(eViewTermine)->click();
    settle();
    const double nextWall = ms(nextTimer);
    const double nextCpu = threadCpuMs() - nextCpuBefore;
    const bool warm = warmUp && warmUp->state() == BX_UI_WebViewWarmUp::State::HandedOver;
    // whether the start had settled before the click (1), was settling (0)
    std::printf("%s switch %.0f %.0f page %.0f warm %d %.0f %.0f settled %d next %.0f %.0f\n",
                page && loaded ? "ok" : "failed", switchWall, switchCpu, pageWall, int(warm),
                warm ? warmUp->startWallMs() : 0.0, warm ? warmUp->startCpuMs() : 0.0, int(warm && settledBeforeClick),
                nextWall, nextCpu);
    std::fflush(stdout);
    std::_Exit(0);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // offscreen unless a display is asked for (the page paints through the graphics stack)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, atoi(argv[2]));

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    // the program's names: the children read the settings written here
    BX_UI_Application::prepareApplication();
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString file = dir.filePath(QStringLiteral("club.bxdb"));
    if (!given.isEmpty() && QFileInfo::exists(given)) {
        QFile::copy(given, file);
    } else {
        BX_Bench_Archive archive;
        if (!archive.generate(file, 0.05)) {
            out << "archive failed: " << archive.lastError() << "\n";
            return 1;
        }
    }
    // BX_BENCH_WEBFIRST_WAITS: other waits, in ms, separated by commas
    QList<int> waits{0, 1000, 2500, 5000};
    if (!qEnvironmentVariableIsEmpty("BX_BENCH_WEBFIRST_WAITS")) {
        waits.clear();
        for (const QString &wait : qEnvironmentVariable("BX_BENCH_WEBFIRST_WAITS").split(QLatin1Char(',')))
            waits << std::max(0, wait.toInt());
    }
    for (const int wait : std::as_const(waits)) {
        QList<double> switchWall, switchCpu, pageWall, nextWall, nextCpu;
        for (int run = 0; run < runs; ++run) {
            {
                // every start as the first: the window opens on its first view
                QSettings settings;
                settings.clear();
                settings.setValue(QStringLiteral("BrontexDatabase"), file);
                settings.sync();
            }
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(wait)});
            process.waitForFinished(60000);
            const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
            if (words.size() < 10 || words.at(0) != "ok") {
                out << "wait " << wait << " run " << run + 1 << " failed\n";
                continue;
            }
            switchWall << words.at(2).toDouble();
            switchCpu << words.at(3).toDouble();
            pageWall << words.at(5).toDouble();
            nextWall << words.value(13).toDouble();
            nextCpu << words.value(14).toDouble();
            out << "wait " << wait << " run " << run + 1 << ": switch " << words.at(2) << " (" << words.at(3)
                << ") page " << words.at(5);
            if (words.at(7) == "1")
                out << ", engine started ahead (its start " << words.at(8) << " ms, GUI thread " << words.at(9)
                    << " ms" << (words.value(11) == "1" ? ", settled" : ", still settling") << ")";
            out << "; next switch " << words.value(13) << " (" << words.value(14) << ")\n";
            out.flush();
        }
        out << "wait " << wait << " median: switch " << median(switchWall) << " ms (GUI thread " << median(switchCpu)
            << " ms), page painted " << median(pageWall) << " ms, next switch " << median(nextWall)
            << " ms (GUI thread " << median(nextCpu) << " ms)\n";
        out.flush();
    }
    return 0;
}
