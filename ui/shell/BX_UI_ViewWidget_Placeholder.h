#pragma once
// A main view whose own body is not built yet: the real frame with a plain
// line of text as its body. It follows the explorer selection (title line
// and BX_DB_Current) like a real view, never holds edits and exports nothing.
#include "BX_UI_ViewWidget.h"

class QLabel;

class BX_UI_ViewWidget_Placeholder : public BX_UI_ViewWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_Placeholder(eViewMode mode, BX_DataBase *dataBase, QWidget *parent);

    void updateLanguage() override;
    void initWidget() override;
    void deactivatePointers() override {}
    void reactivatePointers() override {}
    void refreshWidget() override;
    bool explorerItemClicked(BX_UI_ExplorerItem *item) override;
    bool mayBeChanged() override { return true; }
    bool dateActivated(QDate) override { return false; }
    bool keyPressedEvent(QKeyEvent *) override { return false; }
    bool keyReleasedEvent(QKeyEvent *) override { return false; }
    eViewMode isViewMode() override { return mode; }

public slots:
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override {}
    void on_pushButtonReject_clicked() override {}
    void on_pushButtonPrint1_clicked() override {}
    void on_pushButtonPrint2_clicked() override {}
    void on_pushButtonPrint3_clicked() override {}
    void on_updateStyle();

private:
    eViewMode mode;
    QLabel *labelBody = nullptr;
};
