// The web engine's warm-up after the start itself: it settles (the page's
// renderer answers, then a worker thread makes the memory the engine's forks
// left write-protected writable again) without the GUI thread taking part,
// and the settle survives what a coach does meanwhile: input, the browser
// shown, a language or database switch, the window closed. Each class runs in
// a process of its own (the engine starts once per process).
#include "BX_TestSupport.h"
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_DB_Translator.h"
#include "BX_Test_Journey.h"
#include "BX_TestRegistry.h"
#include "BX_TestWarmUp.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebBrowserLogic.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"
#include "BX_Util_Dialogs.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace BX_TestDialogs;
using State = BX_UI_WebViewWarmUp::State;

namespace WarmUpSettle {

using BX_TestWarmUp::preloadDone;

long threadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

using BX_TestWarmUp::forkAndReap;

// memory of its own: small pages (one fault each), filled with a pattern
struct Buffer
{
    static constexpr size_t pages = 1024;
    size_t pageSize = size_t(sysconf(_SC_PAGESIZE));
    unsigned char *data = nullptr;

    explicit Buffer(bool written)
    {
        void *made = mmap(nullptr, pages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (made == MAP_FAILED)
            return;
        data = static_cast<unsigned char *>(made);
        madvise(data, pages * pageSize, MADV_NOHUGEPAGE);
        if (written)
            for (size_t i = 0; i < pages * pageSize; ++i)
                data[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    ~Buffer()
    {
        if (data)
            munmap(data, pages * pageSize);
    }
    bool patternKept() const
    {
        for (size_t i = 0; i < pages * pageSize; ++i)
            if (data[i] != static_cast<unsigned char>(i * 7 + 3))
                return false;
        return true;
    }
    // the faults writing one byte per page takes (the byte kept)
    long faultsOnWrite()
    {
        const long before = threadFaults();
        for (size_t page = 0; page < pages; ++page) {
            volatile unsigned char *byte = data + page * pageSize;
            *byte = *byte;
        }
        return threadFaults() - before;
    }
    size_t residentPages() const
    {
        std::vector<unsigned char> present(pages);
        if (mincore(data, pages * pageSize, present.data()) != 0)
            return size_t(-1);
        size_t count = 0;
        for (unsigned char p : present)
            count += p & 1;
        return count;
    }
};

// the real window whose start the warm-up made at the idle moment is settling
struct Settling
{
    BX_Test::Journey journey;
    std::unique_ptr<BX_UI_WebViewWarmUp> warmUp;
    std::unique_ptr<QSignalSpy> settled;
    QWidget *made = nullptr;

    // a failed step fails the running test
    void start()
    {
        QVERIFY(journey.start());
        QVERIFY(preloadDone());
        warmUp = std::make_unique<BX_UI_WebViewWarmUp>(journey.window(), journey.dataBase());
        settled = std::make_unique<QSignalSpy>(warmUp.get(), &BX_UI_WebViewWarmUp::settled);
        warmUp->idleReached();
        QVERIFY(warmUp->isSettling());
        made = warmUp->page();
    }
};

} // namespace WarmUpSettle

// What the worker does, on memory the test owns.
class TstWebViewWarmUpUnshare : public QObject
{
    Q_OBJECT

private slots:
    void writtenMemoryIsWritableAgainAndUnchanged_data()
    {
        QTest::addColumn<bool>("unshare");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("after a fork, left as it is") << false << false;
        QTest::newRow("after a fork, made writable again") << true << false;
        QTest::newRow("after a fork, the worker told to stop") << true << true;
    }
    void writtenMemoryIsWritableAgainAndUnchanged()
    {
        QFETCH(bool, unshare);
        QFETCH(bool, stopped);
        WarmUpSettle::Buffer written(true);
        WarmUpSettle::Buffer untouched(false);
        QVERIFY(written.data && untouched.data);
        QCOMPARE(written.residentPages(), WarmUpSettle::Buffer::pages);
        QCOMPARE(untouched.residentPages(), size_t(0));
        QVERIFY(WarmUpSettle::forkAndReap());
        if (unshare) {
            const std::atomic<bool> stop{stopped};
            const qint64 pages = BX_UI_WebViewWarmUp::unshareMemory(stop);
            if (pages < 0)
                QSKIP("this kernel cannot populate memory for writing (before 5.14)");
            if (stopped)
                QCOMPARE(pages, qint64(0));
            else
                QVERIFY(pages >= qint64(WarmUpSettle::Buffer::pages));
        }
        const long faults = written.faultsOnWrite();
        if (unshare && !stopped)
            QVERIFY2(faults < long(WarmUpSettle::Buffer::pages / 20), qPrintable(QString::number(faults)));
        else
            QVERIFY2(faults > long(WarmUpSettle::Buffer::pages * 9 / 10), qPrintable(QString::number(faults)));
        // not a byte changed, and nothing added for memory never written
        QVERIFY(written.patternKept());
        QCOMPARE(untouched.residentPages(), size_t(0));
    }

    // memory unmapped and mapped read-only meanwhile is left out, without a signal
    void memoryChangingUnderneath()
    {
        const std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        qint64 pages = 0;
        std::thread worker([&] {
            pages = BX_UI_WebViewWarmUp::unshareMemory(stop);
            done = true;
        });
        int rounds = 0;
        while (!done || rounds < 20) {
            WarmUpSettle::Buffer changing(true);
            mprotect(changing.data, WarmUpSettle::Buffer::pages * changing.pageSize / 2, PROT_READ);
            QVERIFY(changing.patternKept());
            ++rounds;
        }
        worker.join();
        QVERIFY(pages != 0);
    }
};

// The settle after the start: the GUI thread is free while it runs, input
// starts nothing, and the page stays as the browser expects it.
class TstWebViewWarmUpSettle : public QObject
{
    Q_OBJECT

private slots:
    void settlesAfterTheStartWhileInputComes()
    {
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        QWidget window;
        window.resize(640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(WarmUpSettle::preloadDone());
        {
            BX_UI_WebViewWarmUp warmUp(&window, db.get());
            QSignalSpy starting(&warmUp, &BX_UI_WebViewWarmUp::starting);
            QSignalSpy finished(&warmUp, &BX_UI_WebViewWarmUp::finished);
            QSignalSpy settled(&warmUp, &BX_UI_WebViewWarmUp::settled);
            warmUp.idleReached();
            QCOMPARE(warmUp.state(), State::Started);
            QCOMPARE(finished.count(), 1);
            // the renderer has not answered yet: that comes through the event loop
            QVERIFY(warmUp.isSettling());
            QVERIFY(!warmUp.isUnsharing());
            QCOMPARE(settled.count(), 0);

            // input meanwhile reaches the window, and starts nothing
            const int seen = warmUp.inputSeen();
            QLineEdit field(&window);
            field.show();
            field.setFocus();
            QTest::keyClicks(&field, QStringLiteral("7m"));
            QCOMPARE(field.text(), QStringLiteral("7m"));
            QCOMPARE(warmUp.inputSeen(), seen);
            warmUp.idleReached();
            QCOMPARE(starting.count(), 1);

            QVERIFY(settled.wait(BX_Test::eventWaitMs()));
            QCOMPARE(settled.count(), 1);
            QVERIFY(!warmUp.isSettling());
            QVERIFY(!warmUp.isUnsharing());
            QVERIFY(warmUp.settleWallMs() > 0);
            QVERIFY(warmUp.pagesUnshared() != 0);
            QCOMPARE(warmUp.state(), State::Started);
            QCOMPARE(starting.count(), 1);
            QCOMPARE(finished.count(), 1);

            // the page as it was made: hidden, without a window, nothing loaded
            auto *view = qobject_cast<QWebEngineView *>(warmUp.page());
            QVERIFY(view);
            QVERIFY(!view->isVisible());
            QVERIFY(!view->windowHandle());
            QVERIFY(view->url().isEmpty());
            QCOMPARE(view->history()->count(), 0);

            // and the browser takes it as before
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(800, 600);
            body.show();
            QCOMPARE(body.findChild<QWebEngineView *>("webEngineView"), view);
            body.initWidget();
            QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(view->history()->count(), 1, BX_Test::eventWaitMs());
        }
        finish(db);
    }
};

// The browser shown while the start settles takes the page at once; the
// settle still ends, and the page loads its start page as a new one would.
class TstWebViewWarmUpSettleBrowser : public QObject
{
    Q_OBJECT

private slots:
    void theBrowserShownWhileItSettles()
    {
        WarmUpSettle::Settling s;
        s.start();
        if (QTest::currentTestFailed())
            return;
        s.journey.clickHeader(eViewWebBrowser);
        auto *view = s.journey.find<QWebEngineView>("webEngineView");
        QCOMPARE(view, s.made);
        QVERIFY(view->isVisible());
        QCOMPARE(s.warmUp->state(), State::HandedOver);
        QVERIFY(s.settled->count() == 1 || s.settled->wait(BX_Test::eventWaitMs()));
        QCOMPARE(s.settled->count(), 1);
        QVERIFY(!s.warmUp->isSettling());
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(s.journey.find<QLineEdit>("lineEditURL")->text(),
                                  BX_UI_WebBrowserLogic::defaultStartPage(), BX_Test::eventWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(view->history()->count(), 1, BX_Test::eventWaitMs());
        QVERIFY(!view->history()->canGoBack());
        s.journey.answerNext({"Ja"});
        QVERIFY(s.journey.close());
    }
};

// A language switch and a database switch while the start settles: the
// settle ends, the page stays the one made, and the browser shows it in the
// new language on the new file.
class TstWebViewWarmUpSettleSwitches : public QObject
{
    Q_OBJECT

private slots:
    void switchesWhileItSettles()
    {
        WarmUpSettle::Settling s;
        s.start();
        if (QTest::currentTestFailed())
            return;

        s.journey.dataBase()->getTranslator()->setLanguage(eLanguageEN);
        BX_TestWarmUp::openCopyBeside(s.journey, QStringLiteral("zweite.bxdb"));
        if (QTest::currentTestFailed())
            return;

        QVERIFY(s.settled->count() == 1 || s.settled->wait(BX_Test::eventWaitMs()));
        QCOMPARE(s.warmUp->page(), s.made);
        QCOMPARE(s.warmUp->state(), State::Started);
        s.journey.clickHeader(eViewWebBrowser);
        auto *view = s.journey.find<QWebEngineView>("webEngineView");
        QCOMPARE(view, s.made);
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
        s.journey.answerNext({"Yes"});
        QVERIFY(s.journey.close());
    }
};

// The window closed while the start settles, in each of its phases: the
// warm-up goes with its page, stops its worker, and announces nothing more.
void closedWhileSettling(bool workerRuns)
{
    BX_Test::Journey journey;
    QVERIFY(journey.start());
    journey.answerNext({"Ja"});
    QVERIFY(WarmUpSettle::preloadDone());
    // much written memory, so that the worker is still at work when the
    // window closes
    std::vector<char> ballast;
    if (workerRuns)
        ballast.assign(size_t(256) << 20, 'x');
    QPointer<QWidget> made;
    {
        BX_UI_WebViewWarmUp warmUp(journey.window(), journey.dataBase());
        QSignalSpy settled(&warmUp, &BX_UI_WebViewWarmUp::settled);
        warmUp.idleReached();
        QVERIFY(warmUp.isSettling());
        made = warmUp.page();
        QVERIFY(made);
        if (workerRuns) {
            QDeadlineTimer deadline(BX_Test::eventWaitMs());
            while (!warmUp.isUnsharing() && warmUp.isSettling() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QVERIFY2(warmUp.isUnsharing(), "the renderer did not answer, or the worker ended at once");
        } else {
            QVERIFY(!warmUp.isUnsharing());
        }
        QVERIFY(journey.close());
        QVERIFY(made);
        QCOMPARE(settled.count(), 0);
    }
    // gone with the warm-up, the worker stopped and joined
    QVERIFY(!made);
    QVERIFY(!BX_UI_WebViewWarmUp::current());
    // a late answer of the renderer or a late end of the worker finds nothing
    QCoreApplication::processEvents();
    QCOMPARE(std::count(ballast.begin(), ballast.end(), 'x'), qsizetype(ballast.size()));
}

class TstWebViewWarmUpSettleClosedWaiting : public QObject
{
    Q_OBJECT

private slots:
    void closedBeforeTheRendererAnswered() { closedWhileSettling(false); }
};

class TstWebViewWarmUpSettleClosedWorking : public QObject
{
    Q_OBJECT

private slots:
    void closedWhileTheWorkerRuns() { closedWhileSettling(true); }
};

// The browser shown before the idle moment starts the engine itself: the
// warm-up, ended unrun, settles after that page's first load, and is never
// started after it; closed right after the showing, nothing is left behind.
void browserFirst(bool closedAtOnce)
{
    BX_Test::Journey journey;
    QVERIFY(journey.start());
    QVERIFY(WarmUpSettle::preloadDone());
    QPointer<QWebEngineView> view;
    {
        BX_UI_WebViewWarmUp warmUp(journey.window(), journey.dataBase());
        QSignalSpy starting(&warmUp, &BX_UI_WebViewWarmUp::starting);
        QSignalSpy finished(&warmUp, &BX_UI_WebViewWarmUp::finished);
        QSignalSpy settled(&warmUp, &BX_UI_WebViewWarmUp::settled);
        journey.clickHeader(eViewWebBrowser);
        view = journey.find<QWebEngineView>("webEngineView");
        QVERIFY(view);
        QCOMPARE(warmUp.state(), State::Cancelled);
        QCOMPARE(finished.count(), 1);
        QVERIFY(warmUp.isSettling());
        QVERIFY(!warmUp.page());
        if (closedAtOnce) {
            journey.answerNext({"Ja"});
            QVERIFY(journey.close());
        } else {
            QVERIFY(settled.count() == 1 || settled.wait(BX_Test::eventWaitMs()));
            QVERIFY(!warmUp.isSettling());
            QVERIFY(warmUp.pagesUnshared() != 0);
            // the page went on as before: its start page, nothing before it
            QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(view->history()->count(), 1, BX_Test::eventWaitMs());
            warmUp.idleReached();
            journey.answerNext({"Ja"});
            QVERIFY(journey.close());
        }
        QCOMPARE(starting.count(), 0);
        QCOMPARE(warmUp.state(), State::Cancelled);
        // closed at once, it ends wherever it was (the worker stopped and
        // joined with the warm-up); never twice
        QVERIFY(settled.count() <= 1);
    }
    QVERIFY(!BX_UI_WebViewWarmUp::current());
    QCoreApplication::processEvents();
}

class TstWebViewWarmUpSettleBrowserFirst : public QObject
{
    Q_OBJECT

private slots:
    void settlesAfterTheBrowsersOwnStart() { browserFirst(false); }
};

class TstWebViewWarmUpSettleBrowserFirstClosed : public QObject
{
    Q_OBJECT

private slots:
    void closedRightAfterTheBrowsersOwnStart() { browserFirst(true); }
};

BX_TEST_CLASS(TstWebViewWarmUpUnshare)
BX_TEST_CLASS(TstWebViewWarmUpSettle)
BX_TEST_CLASS(TstWebViewWarmUpSettleBrowser)
BX_TEST_CLASS(TstWebViewWarmUpSettleSwitches)
BX_TEST_CLASS(TstWebViewWarmUpSettleClosedWaiting)
BX_TEST_CLASS(TstWebViewWarmUpSettleClosedWorking)
BX_TEST_CLASS(TstWebViewWarmUpSettleBrowserFirst)
BX_TEST_CLASS(TstWebViewWarmUpSettleBrowserFirstClosed)
#include "tst_webviewwarmupsettle.moc"
