#pragma once
// The appointments view: the frame around the appointments body. It takes
// explorer clicks into the current selection, asks before pending edits are
// left, and offers the training plan and the squad import where they fit.
#include "BX_UI_ViewWidget.h"

class BX_UI_ViewWidget_TerminBody;

class BX_UI_ViewWidget_Termin : public BX_UI_ViewWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_Termin(BX_DataBase *database, QWidget *parent);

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
    eViewMode isViewMode() override { return eViewTermine; }

    // the body, built the first time anything needs it (the view is first
    // shown, or a test or an export asks for it)
    BX_UI_ViewWidget_TerminBody *body() const;

public slots:
    void on_updateStyle();
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override;
    void on_pushButtonReject_clicked() override;
    void on_pushButtonPrint1_clicked() override;
    void on_pushButtonPrint2_clicked() override;
    void on_pushButtonPrint3_clicked() override;

private:
    BX_UI_ViewWidget_TerminBody *buildBody();
    BX_UI_ViewWidget_TerminBody *terminBody = nullptr;
};
