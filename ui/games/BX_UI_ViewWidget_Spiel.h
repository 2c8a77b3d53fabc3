#pragma once
// The games view: the frame around the games body. It takes explorer clicks
// into the current selection, asks before unsaved game changes are left,
// and offers the recording template and the evaluation sheet of the shown
// game, for the side under which it was chosen, as PDF or on a printer.
#include "BX_UI_ViewWidget.h"

class QBoxLayout;

class BX_UI_ViewWidget_SpielBody;
class QAction;
class QPainter;
class QPrinter;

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

    // the body, built the first time anything needs it (the view is first
    // shown, or a test or an export asks for it)
    BX_UI_ViewWidget_SpielBody *body() const;
    // a live recording runs (asked without making the body)
    bool isRecording() const;
    QAction *actionVorlageToPdf() const { return actionVorlagePdf; }
    QAction *actionVorlageToPrinter() const { return actionVorlagePrint; }
    QAction *actionAuswertungToPdf() const { return actionAuswertungPdf; }
    QAction *actionAuswertungToPrinter() const { return actionAuswertungPrint; }
    // the side the sheets print: 1 when the game was chosen under its guest
    // team, else 0
    int printedSide() const;
    enum eSheet { eVorlage, eAuswertung };
    // the page header and the sheet of the shown game on a page of width by
    // height device pixels; print: on a printer rather than in a PDF file
    void paintSheet(eSheet sheet, QPainter *painter, int width, int height, bool print);

public slots:
    void on_updateStyle();
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override;
    void on_pushButtonReject_clicked() override;
    void on_pushButtonPrint1_clicked() override;
    void on_pushButtonPrint2_clicked() override;
    void on_pushButtonPrint3_clicked() override;
    void on_printVorlageToPdf();
    void on_printVorlageToPrinter();
    void on_printAuswertungToPdf();
    void on_printAuswertungToPrinter();
    void on_paintVorlage(QPrinter *printer);
    void on_paintAuswertung(QPrinter *printer);

protected:
    bool event(QEvent *event) override;

private:
    // Accept and reject go to a row of their own when the one row cannot
    // hold every whole text at the smallest legible size (German in the
    // normal window of a laptop), and back when it can again.
    void fitButtonRows();
    QBoxLayout *lowerButtonRow = nullptr;
    BX_DB_Entity *shownGame() const;
    void prepareSheet(eSheet sheet);
    void printToPdf(eSheet sheet);
    void printToPrinter(eSheet sheet);

    BX_UI_ViewWidget_SpielBody *buildBody();
    BX_UI_ViewWidget_SpielBody *spielBody = nullptr;
    QAction *actionVorlagePdf = nullptr;
    QAction *actionVorlagePrint = nullptr;
    QAction *actionAuswertungPdf = nullptr;
    QAction *actionAuswertungPrint = nullptr;
};
