// The web engine started ahead at an idle moment (BX_UI_WebViewWarmUp): it
// waits while input comes, never runs while a video plays or the window is
// hidden or minimised, runs once, and the browser shown afterwards takes its
// page and behaves as one with a page of its own. A browser shown first ends
// it unrun; without a usable module it does nothing. Each class runs in a
// process of its own (the engine starts once per process).
#include "BX_TestSupport.h"
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_DB_PlayerEngine.h"
#include "BX_DB_Translator.h"
#include "BX_Test_Journey.h"
#include "BX_Util_Dialogs.h"
#include "BX_TestRegistry.h"
#include "BX_TestWarmUp.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebBrowserLogic.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"
#include "BX_Util_Sizing.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

using namespace BX_TestDialogs;
using State = BX_UI_WebViewWarmUp::State;

namespace {

// stands in for the video player: plays when told to
class PlayerStandIn : public BX_DB_PlayerEngine
{
public:
    bool playing = false;
    bool isPlaying() const override { return playing; }
    void on_stop() override { playing = false; }
    float getMediaPositionRatio() const override { return -1; }
};

using BX_TestWarmUp::preloadDone;

// a page of our own the engine may load from a file
QString writePage(const QTemporaryDir &folder, const QString &name, const QString &colour)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<html><body style=\"background:%1\"><h1>%2</h1></body></html>")
                   .arg(colour, name)
                   .toUtf8());
    return QUrl::fromLocalFile(path).toString();
}

// what a script gives back on the page (empty when it gave nothing within 5 s)
QString script(QWebEngineView *view, const char *source)
{
    QString value;
    bool done = false;
    view->page()->runJavaScript(QString::fromLatin1(source), [&](const QVariant &result) {
        value = result.toString();
        done = true;
    });
    QDeadlineTimer deadline(BX_Test::eventWaitMs());
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return value;
}

} // namespace

// The main window alone (as tests and benchmarks make it) arms nothing: the
// engine starts with the browser's first showing, as it always did.
class TstWebViewWarmUpUnarmed : public QObject
{
    Q_OBJECT

private slots:
    void aWindowAloneArmsNothing()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QVERIFY(preloadDone());
        QCoreApplication::processEvents();
        QVERIFY(!BX_UI_WebViewWarmUp::current());
        QVERIFY(!BX_UI_WebView::isLoaded());
        journey.clickHeader(eViewWebBrowser);
        auto *view = journey.find<QWebEngineView>("webEngineView");
        QVERIFY(view);
        QVERIFY(!view->isWindow());
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
        QVERIFY(!BX_UI_WebViewWarmUp::current());
        journey.answerNext({"Ja"});
        QVERIFY(journey.close());
    }
};

// Armed, it waits; the moment it may run, it makes the page once; the
// browser shown afterwards takes that page.
class TstWebViewWarmUp : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;
    PlayerStandIn *player = nullptr;
    QWidget window;
    std::unique_ptr<BX_UI_WebViewWarmUp> warmUp;

private slots:
    void initTestCase()
    {
        QVERIFY(BX_UI_WebView::engineMayStart()); // the tests switch the sandbox off as root
        QVERIFY(start(db, boxes));
        player = new PlayerStandIn;
        db->setPlayer(player);
        window.resize(640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void cleanupTestCase()
    {
        warmUp.reset();
        finish(db);
    }

    void armedItWaitsForTheIdleWait()
    {
        QVERIFY(!BX_UI_WebViewWarmUp::current());
        warmUp = std::make_unique<BX_UI_WebViewWarmUp>(&window, db.get());
        QCOMPARE(warmUp->state(), State::Waiting);
        QCOMPARE(BX_UI_WebViewWarmUp::current(), warmUp.get());
        QCOMPARE(warmUp->idleWait(), 2000);
        QVERIFY(warmUp->remainingWait() > 0);
        // a second one in the same process stays unarmed
        BX_UI_WebViewWarmUp second(&window, db.get());
        QCOMPARE(second.state(), State::Unarmed);
        QCOMPARE(BX_UI_WebViewWarmUp::current(), warmUp.get());
        second.idleReached();
        QCOMPARE(second.state(), State::Unarmed);
        QVERIFY(!BX_UI_WebView::isLoaded());
    }

    void inputStartsTheWaitAgain()
    {
        const int hour = 3600 * 1000;
        warmUp->setIdleWait(hour);
        QTRY_VERIFY_WITH_TIMEOUT(warmUp->remainingWait() < hour - 1500, 5000);
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(warmUp->remainingWait() > hour - 750);
        QVERIFY(warmUp->inputSeen() >= 2); // press and release
        // mouse, wheel and touch count as well
        int seen = warmUp->inputSeen();
        QTest::mouseMove(&window, QPoint(10, 10));
        QVERIFY(warmUp->inputSeen() > seen);
        seen = warmUp->inputSeen();
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(warmUp->inputSeen() > seen);
        seen = warmUp->inputSeen();
        QWheelEvent wheel(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window, &wheel);
        QVERIFY(warmUp->inputSeen() > seen);
        seen = warmUp->inputSeen();
        static QPointingDevice *touch = QTest::createTouchDevice();
        QTest::touchEvent(&window, touch).press(0, QPoint(30, 30));
        QTest::touchEvent(&window, touch).release(0, QPoint(30, 30));
        QVERIFY(warmUp->inputSeen() > seen);
        QCOMPARE(warmUp->state(), State::Waiting);
        QVERIFY(!BX_UI_WebView::isLoaded());
    }

    void waitsWhileItMayNotRun_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("the browser's libraries not yet loaded ahead") << "preload";
        QTest::newRow("a video plays") << "video";
        QTest::newRow("the window is minimised") << "minimised";
        QTest::newRow("the window is hidden") << "hidden";
    }
    void waitsWhileItMayNotRun()
    {
        QFETCH(QString, reason);
        if (reason == QLatin1String("preload")) {
            QVERIFY(!BX_UI_WebView::preloadEnded());
        } else {
            QVERIFY(preloadDone());
        }
        player->playing = reason == QLatin1String("video");
        if (reason == QLatin1String("minimised"))
            window.showMinimized();
        if (reason == QLatin1String("hidden"))
            window.hide();
        QSignalSpy starting(warmUp.get(), &BX_UI_WebViewWarmUp::starting);
        warmUp->idleReached();
        // it waits again, and nothing was made
        QCOMPARE(warmUp->state(), State::Waiting);
        QVERIFY(warmUp->remainingWait() > 0);
        QCOMPARE(starting.count(), 0);
        QVERIFY(!warmUp->page());
        QVERIFY(!BX_UI_WebView::isLoaded());
        player->playing = false;
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void runsOnceWhenItMay()
    {
        QVERIFY(preloadDone());
        QSignalSpy starting(warmUp.get(), &BX_UI_WebViewWarmUp::starting);
        QSignalSpy started(warmUp.get(), &BX_UI_WebViewWarmUp::started);
        QSignalSpy finished(warmUp.get(), &BX_UI_WebViewWarmUp::finished);
        warmUp->idleReached();
        QCOMPARE(warmUp->state(), State::Started);
        QCOMPARE(starting.count(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(BX_UI_WebView::isLoaded());
        QVERIFY(warmUp->startWallMs() > 0);
        auto *view = qobject_cast<QWebEngineView *>(warmUp->page());
        QVERIFY(view);
        // never shown: no window of its own came up, and nothing was loaded
        QVERIFY(!view->isVisible());
        QVERIFY(!view->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!view->windowHandle());
        QVERIFY(view->url().isEmpty());
        QCOMPARE(view->history()->count(), 0);

        // no second start, and input no longer reaches it
        const int seen = warmUp->inputSeen();
        QTest::keyClick(&window, Qt::Key_B);
        QCOMPARE(warmUp->inputSeen(), seen);
        QCOMPARE(warmUp->remainingWait(), -1);
        warmUp->idleReached();
        QCOMPARE(starting.count(), 1);
        QCOMPARE(warmUp->page(), view);
    }

    void theBrowserShownAfterwardsTakesThePage()
    {
        QTemporaryDir folder;
        const QString first = writePage(folder, "erste.html", "#ff0000");
        const QString second = writePage(folder, "zweite.html", "#0000ff");
        db->getSizing()->setWebBrowserSizeIndex(6);
        QWidget *made = warmUp->page();
        QVERIFY(made);
        {
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(800, 600);
            body.show();
            QVERIFY(QTest::qWaitForWindowExposed(&body));
            auto *view = body.findChild<QWebEngineView *>("webEngineView");
            QCOMPARE(view, made);
            QCOMPARE(body.webView(), made);
            QCOMPARE(view->parentWidget(), &body);
            QVERIFY(!view->isWindow());
            QVERIFY(view->isVisible());
            QCOMPARE(warmUp->state(), State::HandedOver);
            QVERIFY(!warmUp->page());

            // the start page, its address and the zoom, as on a page of its own
            auto *line = body.findChild<QLineEdit *>("lineEditURL");
            QSignalSpy startLoaded(view, &QWebEngineView::loadFinished);
            body.initWidget();
            QCOMPARE(line->text(), BX_UI_WebBrowserLogic::defaultStartPage());
            QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(body.logic().getCurrentUrl(), BX_UI_WebBrowserLogic::defaultStartPage(), BX_Test::eventWaitMs());
            QCOMPARE(view->zoomFactor(), 1.7);
            QCOMPARE(body.logic().getHistory(), QList<QString>{BX_UI_WebBrowserLogic::defaultStartPage()});
            // nothing before the start page in the page's own history
            QTRY_VERIFY_WITH_TIMEOUT(!startLoaded.isEmpty(), BX_Test::eventWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(view->history()->count(), 1, BX_Test::eventWaitMs());
            QCOMPARE(view->history()->itemAt(0).url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()));
            QVERIFY(!view->history()->canGoBack());

            // typed addresses, back and forward
            line->setText(first);
            emit line->editingFinished();
            QTRY_COMPARE_WITH_TIMEOUT(body.logic().getCurrentUrl(), first, BX_Test::eventWaitMs());
            line->setText(second);
            emit line->editingFinished();
            QTRY_COMPARE_WITH_TIMEOUT(body.logic().getCurrentUrl(), second, BX_Test::eventWaitMs());
            QCOMPARE(body.logic().getHistory(),
                     (QList<QString>{BX_UI_WebBrowserLogic::defaultStartPage(), first, second}));
            auto *back = body.findChild<QPushButton *>("pushButtonUndo");
            auto *forward = body.findChild<QPushButton *>("pushButtonRedo");
            QVERIFY(back->isEnabled() && !forward->isEnabled());
            QTest::mouseClick(back, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(first), BX_Test::eventWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(line->text(), first, BX_Test::eventWaitMs());
            QVERIFY(forward->isEnabled());
            QTest::mouseClick(forward, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(second), BX_Test::eventWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(line->text(), second, BX_Test::eventWaitMs());
            QVERIFY(back->isEnabled() && !forward->isEnabled());

            // the shared zoom buttons reach it while shown
            emit db->increaseClicked();
            QCOMPARE(view->zoomFactor(), 2.0);

            // it takes input: text typed into a field of the page arrives there
            const QString form = writePage(folder, "feld.html", "#ffffff");
            QFile file(QUrl(form).toLocalFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body><input id=\"f\" autofocus></body></html>");
            file.close();
            QSignalSpy loaded(view, &QWebEngineView::loadFinished);
            line->setText(form);
            emit line->editingFinished();
            QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), BX_Test::eventWaitMs());
            QVERIFY(loaded.last().at(0).toBool());
            view->setFocus();
            QTRY_COMPARE_WITH_TIMEOUT(script(view, "document.activeElement.id"), QStringLiteral("f"), BX_Test::eventWaitMs());
            QTest::keyClicks(view->focusProxy() ? view->focusProxy() : view, QStringLiteral("7m"));
            QTRY_COMPARE_WITH_TIMEOUT(script(view, "document.getElementById('f').value"), QStringLiteral("7m"), BX_Test::eventWaitMs());
        }
        QVERIFY(!BX_UI_WebViewWarmUp::takePage(&window)); // handed over once
    }
};

// The browser shown before the idle moment makes its page as it always did
// and ends the warm-up unrun.
class TstWebViewWarmUpBrowserFirst : public QObject
{
    Q_OBJECT

private slots:
    void theBrowserShownFirstEndsIt()
    {
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        QWidget window;
        window.show();
        QVERIFY(preloadDone());
        {
            BX_UI_WebViewWarmUp warmUp(&window, db.get());
            QSignalSpy finished(&warmUp, &BX_UI_WebViewWarmUp::finished);
            QSignalSpy starting(&warmUp, &BX_UI_WebViewWarmUp::starting);
            {
                BX_UI_ViewWidget_WebBrowserBody body(db.get());
                body.resize(800, 600);
                body.show();
                auto *view = body.findChild<QWebEngineView *>("webEngineView");
                QVERIFY(view);
                QCOMPARE(view->parentWidget(), &body);
                QCOMPARE(warmUp.state(), State::Cancelled);
                QCOMPARE(finished.count(), 1);
                QCOMPARE(warmUp.remainingWait(), -1);
                body.initWidget();
                QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
            }
            // the idle moment later makes nothing
            warmUp.idleReached();
            QCOMPARE(starting.count(), 0);
            QVERIFY(!warmUp.page());
            QCOMPARE(warmUp.state(), State::Cancelled);
        }
        // nor does one armed after the browser was shown
        BX_UI_WebViewWarmUp later(&window, db.get());
        QCOMPARE(later.state(), State::Unarmed);
        finish(db);
    }
};

// Nothing at all without a usable module (missing, or cut short).
void nothingWithoutAUsableModule(bool missing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("libbx_webview.so");
    if (!missing) {
        QFile module(BX_UI_WebView::modulePath());
        QVERIFY(module.open(QIODevice::ReadOnly));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(module.read(module.size() / 3));
    }
    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;
    QVERIFY(start(db, boxes));
    QWidget window;
    window.show();
    QVERIFY(preloadDone());
    {
        BX_UI_WebViewWarmUp warmUp(&window, db.get());
        QCOMPARE(warmUp.state(), State::Waiting);
        warmUp.setModulePath(path);
        QSignalSpy starting(&warmUp, &BX_UI_WebViewWarmUp::starting);
        warmUp.idleReached();
        QCOMPARE(warmUp.state(), State::Cancelled);
        QCOMPARE(starting.count(), 0);
        QVERIFY(!warmUp.page());
        QVERIFY(!BX_UI_WebView::isLoaded());
    }
    finish(db);
}

class TstWebViewWarmUpNoModule : public QObject
{
    Q_OBJECT

private slots:
    void missingModule() { nothingWithoutAUsableModule(true); }
};

class TstWebViewWarmUpDamagedModule : public QObject
{
    Q_OBJECT

private slots:
    void moduleCutShort() { nothingWithoutAUsableModule(false); }
};

// In the real main window, as the program arms it: a language switch and a
// database switch after the engine's start, then the browser takes the page;
// the window closes as the coach closes it.
class TstWebViewWarmUpJourney : public QObject
{
    Q_OBJECT

private slots:
    void switchesThenTheBrowser()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QVERIFY(preloadDone());
        BX_UI_WebViewWarmUp warmUp(journey.window(), journey.dataBase());
        warmUp.idleReached();
        QCOMPARE(warmUp.state(), State::Started);
        QWidget *made = warmUp.page();

        journey.dataBase()->getTranslator()->setLanguage(eLanguageEN);
        BX_TestWarmUp::openCopyBeside(journey, QStringLiteral("zweite.bxdb"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(warmUp.page(), made);

        journey.clickHeader(eViewWebBrowser);
        auto *view = journey.find<QWebEngineView>("webEngineView");
        QCOMPARE(view, made);
        QVERIFY(view->isVisible());
        QCOMPARE(warmUp.state(), State::HandedOver);
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), QUrl(BX_UI_WebBrowserLogic::defaultStartPage()), BX_Test::eventWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(journey.find<QLineEdit>("lineEditURL")->text(),
                                  BX_UI_WebBrowserLogic::defaultStartPage(), BX_Test::eventWaitMs());
        journey.answerNext({"Yes"});
        QVERIFY(journey.close());
    }
};

// The window closed while the page made ahead was never taken: it goes with
// the warm-up, before the window and the engine.
class TstWebViewWarmUpClosedUntaken : public QObject
{
    Q_OBJECT

private slots:
    void closedWithThePageUntaken()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.answerNext({"Ja"});
        QVERIFY(preloadDone());
        QPointer<QWidget> made;
        {
            BX_UI_WebViewWarmUp warmUp(journey.window(), journey.dataBase());
            warmUp.idleReached();
            QCOMPARE(warmUp.state(), State::Started);
            made = warmUp.page();
            QVERIFY(journey.close());
            QVERIFY(made);
        }
        QVERIFY(!made);
    }
};

// The window closed while the warm-up waits: it never starts the engine.
class TstWebViewWarmUpClosedWaiting : public QObject
{
    Q_OBJECT

private slots:
    void closedWhileWaiting()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.answerNext({"Ja"});
        QVERIFY(preloadDone());
        BX_UI_WebViewWarmUp warmUp(journey.window(), journey.dataBase());
        QVERIFY(journey.close());
        warmUp.idleReached();
        QCOMPARE(warmUp.state(), State::Waiting); // a hidden window: it waits on
        QVERIFY(!warmUp.page());
        QVERIFY(!BX_UI_WebView::isLoaded());
    }
};

// As root the engine ends the process unless its sandbox is switched off:
// the warm-up starts it only where it may.
class TstWebViewWarmUpSandbox : public QObject
{
    Q_OBJECT

private slots:
    void engineMayStart_data()
    {
        QTest::addColumn<QByteArray>("disable");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("asRoot");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << false;
        QTest::newRow("other flags") << QByteArray() << QByteArray("--disable-gpu --no-sandboxes") << false;
        QTest::newRow("no sandbox among flags") << QByteArray() << QByteArray("--disable-gpu  --no-sandbox") << true;
        QTest::newRow("sandbox switched off") << QByteArray("1") << QByteArray() << true;
        // the engine takes the variable's presence, whatever its value
        QTest::newRow("switched off with 0") << QByteArray("0") << QByteArray() << true;
    }
    void engineMayStart()
    {
        QFETCH(QByteArray, disable);
        QFETCH(QByteArray, flags);
        QFETCH(bool, asRoot);
        const QByteArray oldDisable = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const QByteArray oldFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (disable.isNull())
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        else
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", disable);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        const bool may = BX_UI_WebView::engineMayStart();
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", oldDisable);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", oldFlags);
        if (oldDisable.isNull())
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        QCOMPARE(may, (getuid() == 0 || geteuid() == 0) ? asRoot : true);
    }
};

BX_TEST_CLASS(TstWebViewWarmUpUnarmed)
BX_TEST_CLASS(TstWebViewWarmUp)
BX_TEST_CLASS(TstWebViewWarmUpBrowserFirst)
BX_TEST_CLASS(TstWebViewWarmUpNoModule)
BX_TEST_CLASS(TstWebViewWarmUpDamagedModule)
BX_TEST_CLASS(TstWebViewWarmUpSandbox)
BX_TEST_CLASS(TstWebViewWarmUpJourney)
BX_TEST_CLASS(TstWebViewWarmUpClosedUntaken)
BX_TEST_CLASS(TstWebViewWarmUpClosedWaiting)
#include "tst_webviewwarmup.moc"
