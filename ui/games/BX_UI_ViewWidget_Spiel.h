#pragma once
// The games view: the frame around the games body. It takes explorer clicks
// into the current selection, asks before unsaved game changes are left,
// and offers the recording template and the evaluation sheet of the shown
// game as exports (their printing is not part of the program yet, so both
// buttons stay disabled).
#include "BX_UI_ViewWidget.h"

class BX_UI_ViewWidget_SpielBody;

class BX_UI_ViewWidget_Spiel : public BX_UI_ViewWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_Spiel(BX_DataBase *database, QWidget *parent);

    void updateLanguage() override;
    void initWidget() override;
    void deactivatePointers() override;
    void reactivatePointers() override;
    void refreshWidget() override;
    void removeCurrentEntity(BX_DB_Entity *entity) override;
    bool explorerItemClicked(BX_UI_ExplorerItem *item) override;
    bool mayBeChanged() override;
    bool dateActivated(QDate date) override;
    bool keyPressedEvent(QKeyEvent *event) override;
    bool keyReleasedEvent(QKeyEvent *event) override;
    eViewMode isViewMode() override { return eViewSpiele; }

    BX_UI_ViewWidget_SpielBody *body() const { return spielBody; }

public slots:
    void on_updateStyle();
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override;
    void on_pushButtonReject_clicked() override;
    void on_pushButtonPrint1_clicked() override;
    void on_pushButtonPrint2_clicked() override;
    void on_pushButtonPrint3_clicked() override;

private:
    BX_UI_ViewWidget_SpielBody *spielBody = nullptr;
};
