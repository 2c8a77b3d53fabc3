// The web browser's page comes from the module bx_webview, loaded the first
// time the browser is shown: a body that was made but never shown has not
// loaded it; once shown, its page is the web engine's view, and the page's
// address and zoom reach the body through the module.
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebView.h"

#include <QLineEdit>
#include <QWebEngineView>
#include <QtTest>

using namespace BX_TestDialogs;

class TstWebViewModule : public QObject
{
    Q_OBJECT

private slots:
    void loadedWhenTheBrowserIsFirstShown()
    {
        QVERIFY(!BX_UI_WebView::isLoaded());
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        {
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(800, 600);
            QVERIFY(!BX_UI_WebView::isLoaded());
            QVERIFY(!body.findChild<QWidget *>("webEngineView"));
            body.show();
            QVERIFY(BX_UI_WebView::isLoaded());
            auto *view = body.findChild<QWebEngineView *>("webEngineView");
            QVERIFY(view);
            QCOMPARE(body.webView(), view);

            // the page's own address change reaches the address line
            view->load(QUrl("about:blank#eins"));
            QTRY_COMPARE_WITH_TIMEOUT(body.findChild<QLineEdit *>("lineEditURL")->text(),
                                      QStringLiteral("about:blank#eins"), 20000);
            QCOMPARE(BX_UI_WebView::url(view), QUrl("about:blank#eins"));
            BX_UI_WebView::setZoomFactor(view, 1.5);
            QCOMPARE(view->zoomFactor(), 1.5);
        }
        finish(db);
    }

    void aWidgetThatIsNoPageIsLeftAlone()
    {
        QWidget plain;
        BX_UI_WebView::load(&plain, QUrl("https://example.org/"));
        BX_UI_WebView::setZoomFactor(&plain, 2.0);
        QCOMPARE(BX_UI_WebView::url(&plain), QUrl());
    }
};

BX_TEST_CLASS(TstWebViewModule)
#include "tst_webviewmodule.moc"
