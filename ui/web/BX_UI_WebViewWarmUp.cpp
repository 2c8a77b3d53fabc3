#include "BX_UI_WebViewWarmUp.h"

#include "BX_DB_PlayerEngine.h"
#include "BX_DataBase.h"
#include "BX_UI_WebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QWidget>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

BX_UI_WebViewWarmUp *currentWarmUp = nullptr;
// once per process: the engine starts once, and a browser shown ends it
bool armedOnce = false;

// The engine reports its set-up on its first start (a screenful on the
// error output). At the browser's first showing that is where a developer
// looks for it; started at an idle moment it would come in sessions that
// never show the browser, so it is left out then, unless logging rules
// were asked for.
QLoggingCategory::CategoryFilter filterBefore = nullptr;

void quietEngineSetUp(QLoggingCategory *category)
{
    if (filterBefore)
        filterBefore(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

} // namespace

bool BX_UI_WebViewWarmUp::isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

double BX_UI_WebViewWarmUp::threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

BX_UI_WebViewWarmUp::BX_UI_WebViewWarmUp(QWidget *window, BX_DataBase *dataBase, QObject *parent)
    : QObject(parent), window(window), dataBase(dataBase), modulePath(BX_UI_WebView::modulePath())
{
    idleTimer.setSingleShot(true);
    idleTimer.setInterval(2000);
    connect(&idleTimer, &QTimer::timeout, this, &BX_UI_WebViewWarmUp::idleReached);
    // a renderer that never answers (it crashed, the machine is swamped):
    // the forks are done all the same
    rendererTimer.setSingleShot(true);
    rendererTimer.setInterval(10000);
    connect(&rendererTimer, &QTimer::timeout, this, &BX_UI_WebViewWarmUp::rendererReady);
    // a browser already shown has started the engine itself
    if (armedOnce || currentWarmUp || BX_UI_WebView::isLoaded() || !QCoreApplication::instance())
        return;
    armedOnce = true;
    currentWarmUp = this;
    currentState = State::Waiting;
    QCoreApplication::instance()->installEventFilter(this);
    idleTimer.start();
}

BX_UI_WebViewWarmUp::~BX_UI_WebViewWarmUp()
{
    // the worker stops between two pieces; a renderer's late answer (the
    // page goes below) finds nothing to do
    settling = false;
    rendererTimer.stop();
    stopWorker = true;
    if (worker.joinable())
        worker.join();
    if (currentWarmUp == this)
        currentWarmUp = nullptr;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // a page of the default profile must go before the engine shuts down
    delete madePage.data();
}

void BX_UI_WebViewWarmUp::setIdleWait(int ms)
{
    idleTimer.setInterval(ms);
    if (currentState == State::Waiting)
        idleTimer.start();
}

BX_UI_WebViewWarmUp *BX_UI_WebViewWarmUp::current()
{
    return currentWarmUp;
}

bool BX_UI_WebViewWarmUp::eventFilter(QObject *watched, QEvent *event)
{
    if (currentState == State::Waiting && isInput(event->type())) {
        ++inputCount;
        idleTimer.start();
    }
    return QObject::eventFilter(watched, event);
}

bool BX_UI_WebViewWarmUp::mayStartNow() const
{
    if (!BX_UI_WebView::preloadEnded())
        return false;
    if (!window->isVisible() || (window->windowState() & Qt::WindowMinimized))
        return false;
    // a stall of the GUI thread would make the video stutter
    const BX_DB_PlayerEngine *player = dataBase ? dataBase->getPlayer() : nullptr;
    return !(player && player->isPlaying());
}

void BX_UI_WebViewWarmUp::idleReached()
{
    if (currentState != State::Waiting)
        return;
    if (!window || BX_UI_WebView::isLoaded()) {
        end(State::Cancelled);
        return;
    }
    // a missing or damaged module, or an engine that would end the process
    if (!QFileInfo(modulePath).isFile() || !BX_UI_WebView::isWholeLibrary(modulePath) || !BX_UI_WebView::engineMayStart()) {
        end(State::Cancelled);
        return;
    }
    if (!mayStartNow()) {
        idleTimer.start();
        return;
    }
    startEngine();
}

void BX_UI_WebViewWarmUp::startEngine()
{
    emit starting();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuMs();
    // without a parent and never shown: no window of its own appears, and
    // the browser body takes it as its child
    const bool quiet = qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    if (quiet)
        filterBefore = QLoggingCategory::installFilter(quietEngineSetUp);
    QWidget *made = BX_UI_WebView::create(nullptr);
    QPointer<BX_UI_WebViewWarmUp> self(this);
    const bool engineStarted = made && BX_UI_WebView::start(made, [self] {
        if (self)
            self->rendererReady();
    });
    if (quiet)
        QLoggingCategory::installFilter(filterBefore);
    if (engineStarted) {
        madePage = made;
    } else {
        // the module did not load (its message says why): the browser's
        // first showing shows its stand-in, as it would have
        delete made;
    }
    wallMs = double(timer.nsecsElapsed()) / 1e6;
    cpuMs = threadCpuMs() - cpuBefore;
    if (madePage) {
        settling = true;
        settleTimer.start();
        rendererTimer.start();
        emit started();
        end(State::Started);
    } else {
        end(State::Cancelled);
    }
}

void BX_UI_WebViewWarmUp::settleAfter(QWidget *page)
{
    BX_UI_WebViewWarmUp *warmUp = currentWarmUp;
    if (!warmUp || warmUp->currentState != State::Cancelled || warmUp->settling || warmUp->worker.joinable())
        return;
    if (!page || page->metaObject()->indexOfSignal("loadFinished(bool)") < 0)
        return;
    warmUp->settling = true;
    warmUp->settleTimer.start();
    warmUp->rendererTimer.start();
    connect(page, SIGNAL(loadFinished(bool)), warmUp, SLOT(rendererReady()));
}

void BX_UI_WebViewWarmUp::rendererReady()
{
    if (!settling || worker.joinable())
        return;
    rendererTimer.stop();
    worker = std::thread([this] {
        qint64 faults = 0;
        const qint64 pages = unshareMemory(stopWorker, &faults);
        // the destructor joins this thread before the object goes, so the
        // call is posted to a living object (and dropped if it goes then)
        QMetaObject::invokeMethod(this, [this, pages, faults] { unshared(pages, faults); }, Qt::QueuedConnection);
    });
}

void BX_UI_WebViewWarmUp::unshared(qint64 pages, qint64 faults)
{
    if (worker.joinable())
        worker.join();
    if (!settling)
        return;
    settling = false;
    unsharedPages = pages;
    madeWritablePages = pages < 0 ? -1 : faults;
    settleMs = double(settleTimer.nsecsElapsed()) / 1e6;
    emit settled();
}

qint64 BX_UI_WebViewWarmUp::unshareMemory(const std::atomic<bool> &stop, qint64 *faults)
{
    // the ranges first: the file changes while memory is mapped
    std::vector<std::pair<quintptr, quintptr>> ranges;
    if (FILE *maps = std::fopen("/proc/self/maps", "re")) {
        char line[1024];
        bool lineStart = true;
        while (std::fgets(line, sizeof line, maps)) {
            const bool whole = std::strchr(line, '\n') != nullptr;
            const bool atStart = lineStart;
            lineStart = whole;
            // the rest of a line longer than the buffer (a long path) is no range
            if (!atStart)
                continue;
            unsigned long start = 0, end = 0, offset = 0, inode = 0;
            unsigned int devMajor = 0, devMinor = 0;
            char perms[5] = {};
            int pathAt = 0;
            if (std::sscanf(line, "%lx-%lx %4s %lx %x:%x %lu %n", &start, &end, perms, &offset, &devMajor, &devMinor,
                            &inode, &pathAt) < 7)
                continue;
            // private writable memory of the process itself; never a file's
            if (perms[0] != 'r' || perms[1] != 'w' || perms[3] != 'p' || inode != 0 || start >= end)
                continue;
            const char *path = line + pathAt;
            if (*path && *path != '\n' && std::strncmp(path, "[heap]", 6) != 0 && std::strncmp(path, "[stack]", 7) != 0
                && std::strncmp(path, "[anon:", 6) != 0)
                continue;
            ranges.emplace_back(quintptr(start), quintptr(end));
        }
        std::fclose(maps);
    } else {
        return -1;
    }

    return unshareRanges(ranges, stop, faults);
}

qint64 BX_UI_WebViewWarmUp::unshareRanges(const std::vector<std::pair<quintptr, quintptr>> &ranges,
                                          const std::atomic<bool> &stop, qint64 *faults)
{
    if (faults)
        *faults = 0;
    const quintptr pageSize = quintptr(sysconf(_SC_PAGESIZE));
    // whether the kernel knows the call (5.14 on), tried on a page of its own
    void *probe = mmap(nullptr, pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return -1;
    const bool known = madvise(probe, pageSize, MADV_POPULATE_WRITE) == 0;
    munmap(probe, pageSize);
    if (!known)
        return -1;
    // Which pages are worth writing, from the process's own page table
    // (readable without privileges): present, anonymous and mapped by this
    // process alone. Any other would take memory or touch a file when
    // written: the zero page that reading untouched memory maps (a page of
    // its own each), a page swapped out (read back in), a page still shared
    // with a child or merged with another process's (copied), and a file's
    // page where the range was mapped otherwise after the map was read
    // (dirtied, the file's time changed).
    const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageMap < 0)
        return -1;
    constexpr quint64 present = quint64(1) << 63;
    constexpr quint64 fileOrShared = quint64(1) << 61;
    constexpr quint64 exclusive = quint64(1) << 56;
    const auto worthWriting = [](quint64 entry) { return (entry & (present | fileOrShared | exclusive)) == (present | exclusive); };
    // the page table read 2 MB at a time (a large mapping mostly never
    // touched is passed over quickly), and written in small pieces: each
    // call holds the process's memory map for reading, which a thread
    // mapping memory waits for
    const quintptr piecePages = 512;
    const quintptr callPages = 128;
    std::vector<quint64> entries(piecePages);
    qint64 pages = 0;
    // a page populated that was write-protected is a fault of this thread's
    // (the kernel counts it for the caller); one already writable is none
    const auto threadFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return qint64(usage.ru_minflt) + qint64(usage.ru_majflt);
    };
    const qint64 faultsBefore = threadFaults();
    for (const auto &[start, end] : ranges) {
        for (quintptr piece = start; piece < end && !stop; piece += piecePages * pageSize) {
            const quintptr length = std::min(piecePages * pageSize, end - piece);
            const ssize_t got = pread(pageMap, entries.data(), length / pageSize * sizeof(quint64),
                                      off_t(piece / pageSize * sizeof(quint64)));
            // a page not described is left alone
            const quintptr count = got > 0 ? quintptr(got) / sizeof(quint64) : 0;
            quintptr i = 0;
            while (i < count) {
                if (!worthWriting(entries[i])) {
                    ++i;
                    continue;
                }
                quintptr j = i;
                while (j < count && j - i < callPages && worthWriting(entries[j]))
                    ++j;
                // a range changed since (unmapped, made read-only) fails
                // and is left out: the call never raises a signal
                if (madvise(reinterpret_cast<void *>(piece + i * pageSize), (j - i) * pageSize, MADV_POPULATE_WRITE)
                    == 0)
                    pages += qint64(j - i);
                i = j;
            }
        }
    }
    close(pageMap);
    if (faults)
        *faults = threadFaults() - faultsBefore;
    return pages;
}

void BX_UI_WebViewWarmUp::end(State state)
{
    idleTimer.stop();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    currentState = state;
    if (state != State::HandedOver)
        emit finished();
}

QWidget *BX_UI_WebViewWarmUp::takePage(QWidget *parent)
{
    BX_UI_WebViewWarmUp *warmUp = currentWarmUp;
    if (!warmUp)
        return nullptr;
    if (warmUp->currentState == State::Waiting)
        warmUp->end(State::Cancelled);
    if (warmUp->currentState != State::Started || !warmUp->madePage)
        return nullptr;
    QWidget *page = warmUp->madePage;
    warmUp->madePage = nullptr;
    warmUp->currentState = State::HandedOver;
    // a child from now on (never shown as a window of its own)
    page->setParent(parent);
    return page;
}
