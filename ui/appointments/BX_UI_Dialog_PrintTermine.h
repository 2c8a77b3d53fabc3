#pragma once
// The training plan dialog: the coach chooses a team (the season narrows
// the list), the whole season or a range of dates, the appointment kinds and
// the printed columns, and prints the plan, writes it as PDF file, or
// exports the appointments as iCalendar or CSV file. A calendar marks the
// days of the chosen team's appointments by kind. Every choice is kept in
// the settings.
#include <QDialog>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class BX_DataBase;
class BX_DB_Entity;
class BX_UI_ViewWidget_TerminPrinter;

namespace Ui {
class BX_UI_Dialog_PrintTermine;
}

class BX_UI_Dialog_PrintTermine : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_PrintTermine(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_Dialog_PrintTermine() override;

    void initCalendar();
    void updateStylesheets();
    void readSettings();
    void writeSettings();

    BX_DB_Entity *getTeam() const { return team; }
    BX_DB_Entity *getSaison() const { return saison; }
    // "Trainingsplan: club - team class - season"; empty without a team
    QString title() const;
    // the printer object of one output, built from the form as it is now
    BX_UI_ViewWidget_TerminPrinter printerFromForm() const;
    // the page frame and the table on a page of width by height units
    void paintTrainingsplan(QPagedPaintDevice *device, QPainter *painter, int width, int height, bool toPrinter);

public slots:
    void on_update();
    void on_pushButtonGesamt_clicked();
    void on_pushButtonZeitraum_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonExportPdf_clicked();
    void on_pushButtonExportCalendar_clicked();
    void on_pushButtonAbort_clicked();
    void on_paintTrainingsplan(QPrinter *printer);

private:
    void connectBoxes(bool on);

    std::unique_ptr<Ui::BX_UI_Dialog_PrintTermine> ui;
    BX_DB_Entity *saison = nullptr;
    BX_DB_Entity *team = nullptr;
    BX_DataBase *dataBase = nullptr;
    BX_DB_Entity *markedTeam = nullptr; // whose appointments the calendar marks
};
