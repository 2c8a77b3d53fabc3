#pragma once
// The sixth main view: a small web browser for a team's bookmarks. It holds
// no edits, always lets the user leave and sends nothing to the explorer; it
// records the address shown, from where a new bookmark takes it.
#include "BX_UI_ViewWidget.h"

class BX_UI_ViewWidget_WebBrowserBody;

class BX_UI_ViewWidget_WebBrowser : public BX_UI_ViewWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_WebBrowser(BX_DataBase *dataBase, QWidget *parent);

    void updateLanguage() override;
    void initWidget() override;
    void deactivatePointers() override;
    void reactivatePointers() override;
    void refreshWidget() override {}
    void removeCurrentEntity(BX_DB_Entity *entity) override;
    bool explorerItemClicked(BX_UI_ExplorerItem *item) override;
    bool mayBeChanged() override { return true; }
    bool dateActivated(QDate) override { return true; }
    bool keyPressedEvent(QKeyEvent *) override { return false; }
    bool keyReleasedEvent(QKeyEvent *) override { return false; }
    eViewMode isViewMode() override { return eViewWebBrowser; }

    BX_UI_ViewWidget_WebBrowserBody *getBody() const { return body; }

public slots:
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override {}
    void on_pushButtonReject_clicked() override {}
    void on_pushButtonPrint1_clicked() override {}
    void on_pushButtonPrint2_clicked() override {}
    void on_pushButtonPrint3_clicked() override {}
    void on_updateStyle();

private:
    bool initialized = false;
    BX_UI_ViewWidget_WebBrowserBody *body = nullptr;
};
