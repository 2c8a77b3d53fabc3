#pragma once
// The body of the web browser view: back and forward buttons, the address
// line and the page. What to load and what the history holds is decided by
// BX_UI_WebBrowserLogic; this widget carries it out on the page.
#include "BX_UI_WebBrowserLogic.h"

#include <QWidget>
#include <memory>

class QUrl;
class BX_DataBase;
class BX_DB_Entity;
class BX_DB_TableModelWebBrowser;

namespace Ui {
class BX_UI_ViewWidget_WebBrowserBody;
}

class BX_UI_ViewWidget_WebBrowserBody : public QWidget
{
    Q_OBJECT

public:
    explicit BX_UI_ViewWidget_WebBrowserBody(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_ViewWidget_WebBrowserBody() override;

    // loads what the selection the view holds asks for
    void initWidget();
    // loads the text as an address if it may be loaded; false when not
    bool changeUrl(const QString &text, BX_UI_WebBrowserLogic::eOrigin origin);
    void updateIncreaseButtons();
    void updateButtonStyles();
    void updateStylesheets();
    void updateLanguage();
    void removeCurrentEntity(BX_DB_Entity *entity);
    // the models are rebuilt around a database switch: the page may report
    // an address meanwhile, which then finds no bookmark
    void deactivatePointers() { tableModel = nullptr; }
    void reactivatePointers();
    bool isDirty() const { return false; }

    const BX_UI_WebBrowserLogic &logic() const { return browser; }
    // the page (a QWebEngineView from the module bx_webview, BX_UI_WebView.h);
    // made (and with it the browser engine loaded and started) the first
    // time the body is shown or loads an address
    QWidget *webView();

signals:
    void updateButtons();

public slots:
    // the page's address changed (a link, a redirect, a load, back or forward)
    void on_UrlChanged();
    void on_lineEditURL_editingFinished();
    void on_pushButtonUndo_clicked();
    void on_pushButtonRedo_clicked();
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_updateStyle();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void enableHistoryButtons();
    // the stand-in instead of pages: nothing there to go back, forward, to
    // an address or to zoom, so the controls say so
    bool showsStandIn() const;
    // why the stand-in shows no pages (where the engine may not start)
    void updateStandIn();
    double sizeFactor() const;

    std::unique_ptr<Ui::BX_UI_ViewWidget_WebBrowserBody> ui;
    BX_UI_WebBrowserLogic browser;
    BX_DataBase *dataBase = nullptr;
    BX_DB_TableModelWebBrowser *tableModel = nullptr;
    // the page widget and the engine behind it cost a noticeable part of a
    // second: made only when the browser is first shown or loads
    QWidget *page = nullptr;
    // the page (and with it the browser engine) is made by the first load
    bool pageMade = false;
};
