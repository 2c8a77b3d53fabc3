#pragma once
// The web browser's page, from the module bx_webview beside the program.
//
// The web engine's libraries take about a third of a second to load, and
// most sessions never open the browser: so the program does not link them,
// and the page is made through this module the first time the browser is
// shown. The page is a QWebEngineView; the program reaches it only through
// these calls and its signal urlChanged(QUrl).
#include <QUrl>

class QWidget;

namespace BX_UI_WebView {

// a new page; without the module an empty widget stands in (and loads nothing)
QWidget *create(QWidget *parent);
void load(QWidget *page, const QUrl &url);
QUrl url(const QWidget *page);
void setZoomFactor(QWidget *page, double factor);
// whether the module has been loaded (after the first page)
bool isLoaded();

} // namespace BX_UI_WebView

// the module's entry points (extern "C", so they are found by name)
extern "C" {
using BX_UI_WebView_Create = QWidget *(*)(QWidget *parent);
using BX_UI_WebView_Load = void (*)(QWidget *page, const QUrl &url);
using BX_UI_WebView_Url = QUrl (*)(const QWidget *page);
using BX_UI_WebView_SetZoomFactor = void (*)(QWidget *page, double factor);
}
