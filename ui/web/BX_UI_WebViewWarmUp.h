#pragma once
// The web engine started ahead, while the coach is not working.
//
// The browser's first showing in a process stalls the window for a quarter
// to a third of a second: the web engine starts then (its threads, its
// profile, the renderer process it forks), on the GUI thread, and no loading
// ahead removes that. Started at a moment nobody works with the window, the
// same stall goes unnoticed, and the first showing finds the page made.
//
// Armed once per process by the program (app/main.cpp), never by a bare
// window: it waits until the browser's libraries have been loaded ahead
// (BX_UI_WebView::preloadInBackground), the window is shown and not
// minimised, no video plays, and neither mouse, keyboard nor touch screen
// were used for the idle wait (any input starts the wait again). Then it
// makes the browser's page, hidden and without a parent, and starts its
// engine without loading an address. The browser body's first showing
// takes that page (takePage) and goes on as with a page of its own; when
// the browser is shown before the warm-up ran, the warm-up ends unrun.
// Nothing happens without the module, with a damaged one, or where the
// engine would refuse to start (as root with its sandbox on, where it ends
// the whole process).
//
// The start is not over when the call returns: the page's renderer process
// is still coming up, and the engine forked its helper processes from this
// one. After a fork every writable page of the process is write-protected,
// and the first write to each afterwards takes a fault, even once the child
// has gone on to another program: thousands of them landed in the coach's
// next clicks (a first view switch took three times as long). So the
// warm-up settles before it is done: it waits for the renderer to answer,
// then a worker thread makes the process's written memory writable again
// ahead of use (unshareMemory), off the GUI thread. Input during the settle
// starts nothing on the GUI thread; the worker goes on, as each page it
// takes is one fault less in the coach's work.
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

class BX_DataBase;
class QWidget;

class BX_UI_WebViewWarmUp : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Unarmed,   // nothing to do: another warm-up came first in this process
        Waiting,   // for the idle moment
        Started,   // the page is made and its engine started; not yet taken
        HandedOver, // the browser took the page
        Cancelled  // the browser was shown first, or the window went
    };

    // The video player of the data facade is asked whether a video plays;
    // the window whether it is shown. Arms at once; once per process (a
    // second object stays Unarmed).
    BX_UI_WebViewWarmUp(QWidget *window, BX_DataBase *dataBase, QObject *parent = nullptr);
    // a page never taken goes with the warm-up (before the application object)
    ~BX_UI_WebViewWarmUp() override;

    // the time without input before the engine starts (2 s)
    void setIdleWait(int ms);
    int idleWait() const { return idleTimer.interval(); }
    // the module whose page is made (the one beside the program)
    void setModulePath(const QString &path) { modulePath = path; }

    State state() const { return currentState; }
    // the input events seen while waiting (each started the wait again)
    int inputSeen() const { return inputCount; }
    // the remaining wait, -1 when none runs
    int remainingWait() const { return idleTimer.isActive() ? idleTimer.remainingTime() : -1; }
    // the page made ahead while not yet taken
    QWidget *page() const { return madePage; }
    // how long the start held the GUI thread: wall clock and the thread's
    // processor time, in ms
    double startWallMs() const { return wallMs; }
    double startCpuMs() const { return cpuMs; }

    // For the browser's first showing: the page made ahead, given to the
    // parent (null when there is none, and then the warm-up ends unrun).
    static QWidget *takePage(QWidget *parent);
    // the warm-up of this process, while it exists
    static BX_UI_WebViewWarmUp *current();
    // What counts as the coach working with the window: any of these
    // restarts an idle wait (also the one the evaluation page is made in).
    static bool isInput(QEvent::Type type);
    // the calling thread's processor time, for a hold of the GUI thread
    static double threadCpuMs();
    // For the browser's first showing with a page of its own (shown before
    // the idle moment): its start forked the engine's helpers all the same,
    // so the warm-up, when the program armed one and it ended unrun, settles
    // after that page's first load. Nothing for the stand-in.
    static void settleAfter(QWidget *page);

    // After the start (state Started, or HandedOver once the browser took
    // the page; Cancelled when the browser started the engine itself, see
    // settleAfter): until the renderer answered and the memory was made
    // writable again. settled() ends it.
    bool isSettling() const { return settling; }
    // whether the renderer answered and the worker thread runs (or ran and
    // its end is not yet taken)
    bool isUnsharing() const { return worker.joinable(); }
    // how the settle went: the pages walked for writing (-1: the system
    // cannot do that), those of them that were write-protected and made
    // writable again (the faults the worker took for the coach), and its
    // wall clock from the start's end, in ms
    qint64 pagesUnshared() const { return unsharedPages; }
    qint64 pagesMadeWritable() const { return madeWritablePages; }
    double settleWallMs() const { return settleMs; }
    // the longest wait for the renderer's answer (10 s)
    void setRendererWait(int ms) { rendererTimer.setInterval(ms); }

    // Makes the process's private, written memory writable again after a
    // fork, without changing a byte of it: for each anonymous writable
    // mapping, the pages present in memory and this process's alone are
    // populated for writing (MADV_POPULATE_WRITE), in small pieces,
    // checking stop between them. Pages never touched, only read, swapped
    // out or shared stay as they are (no memory is added, no file
    // touched). Safe while other threads map and unmap memory (a range
    // gone or mapped otherwise is left out). The pages done, or -1 where
    // the system does not know the call or does not tell which pages are
    // the process's own.
    // faults (when given): the pages of them that were write-protected.
    static qint64 unshareMemory(const std::atomic<bool> &stop, qint64 *faults = nullptr);
    // the same for ranges read from the memory map before: what was in them
    // may be mapped otherwise by now
    static qint64 unshareRanges(const std::vector<std::pair<quintptr, quintptr>> &ranges, const std::atomic<bool> &stop,
                                qint64 *faults = nullptr);

public slots:
    // what the end of the idle wait does: starts the engine when everything
    // allows it, or waits again
    void idleReached();

signals:
    // around the engine's start (the GUI thread is held in between)
    void starting();
    void started();
    // the warm-up starts nothing more (started, or ended unrun); its
    // settle may still go on (settled)
    void finished();
    // the start has settled (see isSettling)
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void rendererReady();

private:
    bool mayStartNow() const;
    void startEngine();
    void end(State state);
    void unshared(qint64 pages, qint64 faults);

    QPointer<QWidget> window;
    BX_DataBase *dataBase = nullptr;
    QString modulePath;
    QTimer idleTimer;
    QPointer<QWidget> madePage;
    State currentState = State::Unarmed;
    int inputCount = 0;
    double wallMs = 0;
    double cpuMs = 0;
    // the settle
    bool settling = false;
    QTimer rendererTimer;
    QElapsedTimer settleTimer;
    std::thread worker;
    std::atomic<bool> stopWorker{false};
    qint64 unsharedPages = 0;
    qint64 madeWritablePages = 0;
    double settleMs = 0;
};
