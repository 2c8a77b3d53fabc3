#pragma once
// The playbook view: the frame around the playbook body. It takes explorer
// clicks into the current selection, asks before an unsaved set play is
// left, and offers the shown set play and a team's whole playbook (one set
// play per page) as PDF or on a printer.
#include "BX_UI_ViewWidget.h"

class BX_UI_ViewWidget_PlaybookBody;
class QAction;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

class BX_UI_ViewWidget_Playbook : public BX_UI_ViewWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_Playbook(BX_DataBase *dataBase, QWidget *parent);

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
    eViewMode isViewMode() override { return eViewPlaybook; }

    // the body, built the first time anything needs it (the view is first
    // shown, or a test or an export asks for it)
    BX_UI_ViewWidget_PlaybookBody *body() const;
    QPushButton *exportButton(int which) const;
    QAction *actionALHToPdf() const { return actionALHPdf; }
    QAction *actionALHToPrinter() const { return actionALHPrint; }
    QAction *actionPlaybookToPdf() const { return actionPlaybookPdf; }
    QAction *actionPlaybookToPrinter() const { return actionPlaybookPrint; }

public slots:
    void on_updateStyle();
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override;
    void on_pushButtonReject_clicked() override;
    void on_pushButtonPrint1_clicked() override;
    void on_pushButtonPrint2_clicked() override;
    void on_pushButtonPrint3_clicked() override;
    void on_printALHToPdf();
    void on_printALHToPrinter();
    void on_printPlaybookToPdf();
    void on_printPlaybookToPrinter();
    void on_paintALH(QPrinter *printer);
    void on_paintPlaybook(QPrinter *printer);

private:
    void updateExportTexts();
    // the team whose playbook the second export button writes, null for none
    BX_DB_Entity *playbookTeam() const;
    // paints the team's playbook, one set play per page, and puts the
    // shown selection back; false when a page could not be begun
    bool paintPlaybook(QPagedPaintDevice *device, QPainter *painter, bool print, BX_DB_Entity *team);

    BX_UI_ViewWidget_PlaybookBody *buildBody();
    BX_UI_ViewWidget_PlaybookBody *playbookBody = nullptr;
    QAction *actionALHPdf = nullptr;
    QAction *actionALHPrint = nullptr;
    QAction *actionPlaybookPdf = nullptr;
    QAction *actionPlaybookPrint = nullptr;
};
