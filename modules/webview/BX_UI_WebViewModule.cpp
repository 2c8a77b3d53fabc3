// The module bx_webview: the web browser's page (a QWebEngineView) behind
// the calls of BX_UI_WebView.h, loaded by the program on first use.
#include <functional>

#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#define BX_EXPORT extern "C" __attribute__((visibility("default")))

BX_EXPORT QWidget *bx_webview_create(QWidget *parent)
{
    return new QWebEngineView(parent);
}

BX_EXPORT void bx_webview_load(QWidget *page, const QUrl &url)
{
    static_cast<QWebEngineView *>(page)->load(url);
}

BX_EXPORT QUrl bx_webview_url(const QWidget *page)
{
    return static_cast<const QWebEngineView *>(page)->url();
}

BX_EXPORT void bx_webview_setZoomFactor(QWidget *page, double factor)
{
    static_cast<QWebEngineView *>(page)->setZoomFactor(factor);
}

// Starts the web engine behind a page without loading anything: the page's
// first script (an empty one) makes its web contents, which starts the
// engine and forks the page's renderer. The page's history stays empty, so
// the first address loaded afterwards is its first entry, as on a new page.
// whenReady (when set) is called on the GUI thread once the renderer has run
// that script: the renderer is up and has answered.
BX_EXPORT void bx_webview_start_then(QWidget *page, const std::function<void()> &whenReady)
{
    QWebEnginePage *webPage = static_cast<QWebEngineView *>(page)->page();
    if (!whenReady) {
        webPage->runJavaScript(QString());
        return;
    }
    webPage->runJavaScript(QString(), [whenReady](const QVariant &) { whenReady(); });
}
