#include "BX_UI_WebView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLibrary>
#include <QWidget>

#include <atomic>

#include <unistd.h>

namespace {

std::atomic<bool> &loadedFlag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

struct Module
{
    BX_UI_WebView_Create create = nullptr;
    BX_UI_WebView_Load load = nullptr;
    BX_UI_WebView_Url url = nullptr;
    BX_UI_WebView_SetZoomFactor setZoomFactor = nullptr;
    BX_UI_WebView_Start start = nullptr;
    bool loaded = false;

    Module()
    {
        const QString path = BX_UI_WebView::modulePath();
        // a module cut short (a broken copy, a full disk) would crash the loader
        if (QFile::exists(path) && !BX_UI_WebView::isWholeLibrary(path)) {
            qWarning().noquote() << "the web browser cannot show pages: its module is damaged:" << path;
            return;
        }
        QLibrary library(path);
        if (!library.load()) {
            qWarning().noquote() << "the web browser cannot show pages:" << library.errorString();
            return;
        }
        // the module stays loaded for the rest of the process
        create = reinterpret_cast<BX_UI_WebView_Create>(library.resolve("bx_webview_create"));
        load = reinterpret_cast<BX_UI_WebView_Load>(library.resolve("bx_webview_load"));
        url = reinterpret_cast<BX_UI_WebView_Url>(library.resolve("bx_webview_url"));
        setZoomFactor = reinterpret_cast<BX_UI_WebView_SetZoomFactor>(library.resolve("bx_webview_setZoomFactor"));
        // a name of its own for the call with the renderer's answer: a module
        // of another build, whose call takes no callback, is never called
        // with one (nor the other way round); the warm-up then does nothing
        start = reinterpret_cast<BX_UI_WebView_Start>(library.resolve("bx_webview_start_then"));
        loaded = create && load && url && setZoomFactor;
        loadedFlag() = loaded;
    }
};

Module &module()
{
    // the page is a widget: only the GUI thread comes here
    static Module instance;
    return instance;
}

// a page of the module, never the stand-in
bool isPage(const QWidget *page)
{
    return page && module().loaded && page->metaObject()->indexOfSignal("urlChanged(QUrl)") >= 0;
}

} // namespace

namespace BX_UI_WebView {

QWidget *create(QWidget *parent)
{
    if (!engineMayStart())
        return new QWidget(parent);
    Module &m = module();
    QWidget *page = m.loaded ? m.create(parent) : nullptr;
    return page ? page : new QWidget(parent);
}

void load(QWidget *page, const QUrl &url)
{
    if (isPage(page))
        module().load(page, url);
}

QUrl url(const QWidget *page)
{
    return isPage(page) ? module().url(page) : QUrl();
}

void setZoomFactor(QWidget *page, double factor)
{
    if (isPage(page))
        module().setZoomFactor(page, factor);
}

bool start(QWidget *page, const std::function<void()> &whenReady)
{
    if (!isPage(page) || !module().start)
        return false;
    module().start(page, whenReady);
    return true;
}

bool engineMayStart()
{
    if (getuid() != 0 && geteuid() != 0)
        return true;
    // the engine takes the variable's mere presence as switching it off
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    if (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").simplified().split(' ').contains("--no-sandbox"))
        return true;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype engineArguments = arguments.indexOf(QStringLiteral("--webEngineArgs"));
    return engineArguments >= 0 && arguments.indexOf(QStringLiteral("--no-sandbox"), engineArguments + 1) > 0;
}

bool isLoaded()
{
    return loadedFlag();
}

QString modulePath()
{
    // beside the program (the tests lie in the same folder)
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libbx_webview.so");
}

} // namespace BX_UI_WebView
