// Where the web engine may not start (as root with its sandbox on, where it
// would end the whole program), the browser shows a stand-in that says why,
// and the program goes on: addresses typed, the language switched, the
// window closed as usual. Each class runs in a process of its own; the
// sandbox is left on as a coach would leave it (the test main switches it
// off for the other web tests).
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"

#include <QLabel>
#include <QLineEdit>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

using namespace BX_TestDialogs;

namespace {

// the sandbox on, as when the coach starts the program as root without switches
bool sandboxOnAsRoot()
{
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    return getuid() == 0 || geteuid() == 0;
}

// several rounds of events: an engine that ends the process does so within them
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

class TstWebBrowserNoPagesBody : public QObject
{
    Q_OBJECT

private slots:
    // the warm-up at an idle moment starts nothing (first: a warm-up arms
    // only while the module is not loaded)
    void warmUpStartsNothing()
    {
        if (!sandboxOnAsRoot())
            QSKIP("only as root does the engine refuse its sandbox");
        QVERIFY(!BX_UI_WebView::engineMayStart());
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        QWidget window;
        window.show();
        BX_UI_WebView::preloadInBackground();
        BX_UI_WebView::waitForPreload();
        BX_UI_WebViewWarmUp warmUp(&window, db.get());
        warmUp.idleReached();
        QCOMPARE(warmUp.state(), BX_UI_WebViewWarmUp::State::Cancelled);
        QVERIFY(!warmUp.page());
        finish(db);
    }

    void standInSaysWhy()
    {
        if (!sandboxOnAsRoot())
            QSKIP("only as root does the engine refuse its sandbox");
        QVERIFY(!BX_UI_WebView::engineMayStart());
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        {
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(900, 600);
            body.show();
            QVERIFY(QTest::qWaitForWindowExposed(&body));
            body.initWidget();
            settle();
            QVERIFY(!body.findChild<QWebEngineView *>());
            auto *standIn = body.findChild<QLabel *>("labelNoPages");
            QVERIFY(standIn);
            QCOMPARE(body.webView(), standIn);
            QVERIFY(standIn->isVisible());
            QVERIFY(standIn->text().contains(QStringLiteral("root")));
            QVERIFY(standIn->height() > body.height() / 2); // it fills the page's place
            const QString german = standIn->text();

            // an address typed loads nothing and ends nothing
            auto *line = body.findChild<QLineEdit *>("lineEditURL");
            QVERIFY(line);
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, QStringLiteral("https://example.org"));
            QTest::keyClick(line, Qt::Key_Return);
            settle();
            QVERIFY(!body.findChild<QWebEngineView *>());
            QVERIFY(standIn->isVisible());

            // the reason follows the language
            db->getTranslator()->setLanguage(eLanguageEN);
            body.updateLanguage();
            QVERIFY(standIn->text() != german);
            QVERIFY(standIn->text().contains(QStringLiteral("root")));
            db->getTranslator()->setLanguage(eLanguageDE);
            body.updateLanguage();
            QCOMPARE(standIn->text(), german);
        }
        for (QWidget *widget : QApplication::allWidgets())
            QVERIFY(!qobject_cast<QWebEngineView *>(widget)); // no page was made anywhere
        finish(db);
    }

    // the sandbox switched off, the engine may start
    void switchesThatLetItStart_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("may");
        QTest::newRow("nothing") << QByteArray("BX_NOTHING") << QByteArray("1") << false;
        QTest::newRow("disabled") << QByteArray("QTWEBENGINE_DISABLE_SANDBOX") << QByteArray("1") << true;
        QTest::newRow("flag") << QByteArray("QTWEBENGINE_CHROMIUM_FLAGS") << QByteArray("--no-sandbox") << true;
        QTest::newRow("flag among others") << QByteArray("QTWEBENGINE_CHROMIUM_FLAGS")
                                           << QByteArray(" --disable-gpu   --no-sandbox ") << true;
        QTest::newRow("a longer flag") << QByteArray("QTWEBENGINE_CHROMIUM_FLAGS") << QByteArray("--no-sandboxes")
                                       << false;
    }
    void switchesThatLetItStart()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, may);
        if (!sandboxOnAsRoot())
            QSKIP("only as root does the engine refuse its sandbox");
        qputenv(variable.constData(), value);
        const bool result = BX_UI_WebView::engineMayStart();
        qunsetenv(variable.constData());
        QCOMPARE(result, may);
        QCOMPARE(BX_UI_WebView::engineMayStart(), false);
    }
};

// In the real main window: the coach opens the browser, reads why it shows
// nothing, and closes the program as usual.
class TstWebBrowserNoPagesJourney : public QObject
{
    Q_OBJECT

private slots:
    void theWindowGoesOn()
    {
        if (!sandboxOnAsRoot())
            QSKIP("only as root does the engine refuse its sandbox");
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.clickHeader(eViewWebBrowser);
        settle();
        auto *standIn = journey.find<QLabel>("labelNoPages");
        QVERIFY(standIn);
        QVERIFY(standIn->isVisible());
        QVERIFY(!journey.find<QWebEngineView>("webEngineView"));
        const QString german = standIn->text();
        journey.dataBase()->getTranslator()->setLanguage(eLanguageHU);
        QTRY_VERIFY(standIn->text() != german);
        QVERIFY(standIn->text().contains(QStringLiteral("root")));
        journey.clickHeader(eViewSpiele);
        journey.clickHeader(eViewWebBrowser);
        settle();
        QVERIFY(standIn->isVisible());
        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
        journey.answerNext({"Ja"});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstWebBrowserNoPagesBody)
BX_TEST_CLASS(TstWebBrowserNoPagesJourney)

#include "tst_webbrowsernopages.moc"
