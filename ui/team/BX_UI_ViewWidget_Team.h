#pragma once
// The team view: the frame around the team body. It takes explorer clicks
// into the current selection, asks before pending edits are left, and shows
// the export buttons that fit the chosen entity and the body's page.
#include "BX_UI_ViewWidget.h"

#include <QRect>

class QAction;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class BX_UI_ViewWidget_TeamBody;

class BX_UI_ViewWidget_Team : public BX_UI_ViewWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_Team(BX_DataBase *database, QWidget *parent);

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
    eViewMode isViewMode() override { return eViewTeams; }

    // the body, built the first time anything needs it (the view is
    // first shown, or a test or an export asks for it)
    BX_UI_ViewWidget_TeamBody *body() const;

    // The frame of every printed or PDF page on a page of W by H units: the
    // logo, the web address and the title; L is the long side the page has
    // in the orientation of its export. The title is centred between the
    // margins. Returns the table area below the frame; its top is where
    // later pages repeat their column headers.
    static QRect drawPageFrame(QPainter *painter, int width, int height, int longSide, const QString &title);

public slots:
    void on_updateStyle();
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override;
    void on_pushButtonReject_clicked() override;
    void on_pushButtonPrint1_clicked() override;
    void on_pushButtonPrint2_clicked() override;
    void on_pushButtonPrint3_clicked() override;
    void on_printKaderToPdf();
    void on_printKaderToCSV();
    void on_printKaderToPrinter();
    void on_printAnwesenheitToPdf();
    void on_printAnwesenheitToCSV();
    void on_printAnwesenheitToPrinter();
    void on_printStatistikToPdf();
    void on_printStatistikToCSV();
    void on_printStatistikToPrinter();
    void on_paintKader(QPrinter *printer);
    void on_paintAnwesenheit(QPrinter *printer);
    void on_paintStatistik(QPrinter *printer);

    // the folder the file dialogs start in (a stored file path gives its folder)
    static QString exportDir();
    static void storeExportDir(const QString &folder);

private:
    enum ePrintout { eKader, eAnwesenheit, eStatistik };
    void createActions();
    void runMenu(ePrintout printout, const QWidget *button);
    // the title of a printout for the current entity; empty when it has none
    QString printTitle(ePrintout printout) const;
    void preparePrintout(ePrintout printout);
    // draws the frame and the table of a printout on an active painter
    void paintPrintout(ePrintout printout, QPagedPaintDevice *device, QPainter *painter, int width, int height,
                       bool toPrinter);
    void exportPdf(ePrintout printout);
    void exportCsv(ePrintout printout);
    void printPreview(ePrintout printout);

    BX_UI_ViewWidget_TeamBody *buildBody();

    BX_UI_ViewWidget_TeamBody *teamBody = nullptr;
    // PDF, CSV and print actions of the three printouts, texts in the
    // language the view was built in
    QAction *actions[3][3] = {};
};
