#pragma once
// The web browser's page, from the module bx_webview beside the program.
//
// The web engine's libraries take about a third of a second to load, and
// most sessions never open the browser: so the program does not link them,
// and the page is made through this module the first time the browser is
// shown. The page is a QWebEngineView; the program reaches it only through
// these calls and its signal urlChanged(QUrl).
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace BX_UI_WebView {

// a new page; without the module, or where the engine may not start, an
// empty widget stands in (and loads nothing)
QWidget *create(QWidget *parent);
void load(QWidget *page, const QUrl &url);
QUrl url(const QWidget *page);
void setZoomFactor(QWidget *page, double factor);
// whether the module has been loaded (after the first page)
bool isLoaded();
// Starts the web engine behind the page (and the renderer the page will
// use) without loading an address; false for a page that is no page of
// the module. The engine's start stalls the calling (GUI) thread for a
// good part of a second. whenReady, when given, is called later on the GUI
// thread once the page's renderer process is up and has answered (perhaps
// never: a page destroyed before that, a renderer that did not come up).
bool start(QWidget *page, const std::function<void()> &whenReady = {});

// Whether the web engine may start in this process. As root it refuses to
// start with its sandbox and ends the whole process (exit code 1, edits not
// yet saved lost), so it may start only when not root or with its sandbox
// switched off (QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among
// QTWEBENGINE_CHROMIUM_FLAGS or after --webEngineArgs on the command line).
// Where it may not, create() makes only the stand-in.
bool engineMayStart();

// Where the module lies (beside the program).
QString modulePath();
// Loads the libraries the module needs, except the web engine's own, on a
// worker thread (BX_UI_WebViewPreload.cpp), so that the first showing has
// less to load. Once per process; false, and nothing started, when the
// module is missing or already loaded. preloadInBackground() takes the
// module beside the program, startPreload() the one given.
bool preloadInBackground();
bool startPreload(const QString &modulePath);
// until a started background load has ended (at once when none runs)
void waitForPreload();
// whether a background load was started and has ended
bool preloadEnded();
// what the background load takes: the libraries the module at modulePath
// needs, directly or through the web engine's libraries (found in
// qtLibraries), leaving out those that must load on the GUI thread
QStringList librariesAhead(const QString &modulePath, const QString &qtLibraries);
// what the background load does with them: each in turn that is not yet
// in the process, until the module is loaded or the load is ended
void loadLibraries(const QStringList &sonames, const QString &qtLibraries);
// the libraries a library file names as needed (empty for a file that is
// no readable 64-bit shared library)
QStringList neededLibraries(const QString &path);
// whether a file is a whole 64-bit shared library: its segments and its
// section table lie in the file (the loader itself would crash on a file
// cut short, rather than fail)
bool isWholeLibrary(const QString &path);
// whether a library must be loaded by the GUI thread: its initialisers
// look at the application object and its graphics context
bool loadsOnGuiThread(const QString &soname);

} // namespace BX_UI_WebView

// the module's entry points (extern "C", so they are found by name)
extern "C" {
using BX_UI_WebView_Create = QWidget *(*)(QWidget *parent);
using BX_UI_WebView_Load = void (*)(QWidget *page, const QUrl &url);
using BX_UI_WebView_Url = QUrl (*)(const QWidget *page);
using BX_UI_WebView_SetZoomFactor = void (*)(QWidget *page, double factor);
using BX_UI_WebView_Start = void (*)(QWidget *page, const std::function<void()> &whenReady);
}
