#pragma once
// One output of the training plan: the table of appointments on printer or
// PDF pages, a CSV file for calendar programs, or an iCalendar file. The
// training plan dialog builds one object from its form for each output and
// draws the page frame itself.
//
// All three outputs hold the same appointments: those of the given team,
// in the order of date and start time, narrowed by the date range (unless
// the whole season is wanted) and by the six appointment kinds. They are
// read from the file and from the appointment model's pending rows, so what
// the appointments view happens to list (an appointment's attendance, say)
// never decides the plan.
#include <QBrush>
#include <QDate>
#include <QFont>
#include <QList>
#include <QPen>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class BX_DataBase;
class BX_DB_Entity;
class BX_DB_EntityTermin;

class BX_UI_ViewWidget_TerminPrinter
{
public:
    BX_UI_ViewWidget_TerminPrinter(BX_DataBase *dataBase, BX_DB_Entity *team, bool art1, bool art2, bool art3,
                                   bool art4, bool art5, bool art6, bool gesamt, QDate von, QDate bis, bool datum,
                                   bool art, bool ort, bool uhrzeit, bool zusammenfassung);

    void initFontPenBrush(QPainter *painter, int pointSize, int penWidth);

    // Draws the table into area, starting new pages on device; headerTop is
    // where the column headers stand on every further page.
    void printTrainingsplan(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop,
                            const bool &toPrinter);
    // false (after the critical box) when the file could not be written
    bool exportTrainingsplanToCSV(const QString &fileName);
    bool exportTrainingsplanToICS(const QString &fileName);

    // every appointment of the team, in the order of date, start time and id
    static QList<BX_DB_EntityTermin *> termineOfTeam(BX_DataBase *dataBase, BX_DB_Entity *team);
    // the appointments this output holds
    QList<BX_DB_EntityTermin *> chosenTermine() const;

    // The widths of the columns Datum, Uhrzeit, Art, Ort, Zusammenfassung
    // on a table of the given width, and the x of the first one.
    struct Columns
    {
        int left = 0;
        int widths[5] = {0, 0, 0, 0, 0};
    };
    Columns columns(int left, int width) const;

    int getRowHeight() const { return rowHeight; }

private:
    bool passes(const BX_DB_EntityTermin *termin) const;
    void printHeaderRow(QPainter *painter, const Columns &cols, int y);

    BX_DataBase *dataBase;
    BX_DB_Entity *team;
    bool includeArt[6];
    bool gesamt;
    QDate von;
    QDate bis;
    bool showColumn[5]; // Datum, Uhrzeit, Art, Ort, Zusammenfassung
    int rowHeight = 0;
    QFont font;
    QPen pen;
    QBrush brush;
};
