#pragma once
// One print, PDF or CSV output of the team view. The printer reads the
// squad, attendance and statistics view models through their sorting
// proxies, as the team body last filled them, so a printout shows the rows
// in the order and with the texts the user sees.
//
// The print operations draw a column-header row and one row per table row
// into the given area, starting new pages on the device as needed; the
// page frame above the area (logo, web address, title) is the caller's.
// Every cell is a rectangle with its text clipped to it.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QRect>
#include <QString>

class QAbstractItemModel;
class QPagedPaintDevice;
class QPainter;
class BX_DataBase;
class BX_DB_SortTableModel;
class BX_DB_ViewModel;

class BX_UI_ViewWidget_TeamPrinter
{
public:
    explicit BX_UI_ViewWidget_TeamPrinter(BX_DataBase *dataBase);
    ~BX_UI_ViewWidget_TeamPrinter();

    void initFontPenBrush(QPainter *painter, const bool &bold, const int &pointSize, const int &penWidth,
                          const QColor &fill);

    void printKader(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop, const bool &toPrinter);
    void printAnwesenheitSpieler(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop,
                                 const bool &toPrinter);
    void printAnwesenheitTeam(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop,
                              const bool &toPrinter);
    void printSpielleistungSpieler(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop,
                                   const bool &toPrinter);
    void printSpielleistungTeam(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop,
                                const bool &toPrinter);

    // the column-header rows at (x, y), in the widths the last print set
    void printHeader(QPainter *painter, int y, int x);
    void printAnwesenheitSpielerHeader(QPainter *painter, int y, int x);
    void printAnwesenheitTeamHeader(QPainter *painter, int y, int x);
    void printSpielleistungSpielerHeader(QPainter *painter, int y, int x);
    void printSpielleistungTeamHeader(QPainter *painter, int y, int x);

    // The CSV files: false (after the critical box) when the file could
    // not be written whole.
    bool printKaderToCSV(const QString &fileName);
    bool printAnwesenheitSpielerToCSV(const QString &fileName);
    bool printAnwesenheitTeamToCSV(const QString &fileName);
    bool printSpielleistungSpielerToCSV(const QString &fileName);
    bool printSpielleistungTeamToCSV(const QString &fileName);

    // Writes an export file whole (or leaves none behind); false after the
    // critical box "Fehler beim exportieren der Datei %1".
    static bool writeExportFile(const QString &fileName, const QByteArray &bytes);

    // the fill of header cells and key columns
    static QColor headerColor() { return QColor(239, 237, 225); }

private:
    // one printed column: its title and the look of its body cells
    struct Column
    {
        QString title;
        int width = 0;
        int modelColumn = 0;
        bool blankPrefix = false;   // the cell text is " " + the model's text
        bool headerCentred = false;
        bool cellCentred = false;
        bool bold = false;
        int pointSize = 9;
        bool filled = false;        // header colour behind the text
        QColor textColor = Qt::black;
        bool struckTitle = false;
    };
    // the figures both game-performance tables end with: "Ang." and its seven
    // attack counts, then "Abw." and its six defence counts, read from model
    // column first on; the two heading columns are blockWidth wide
    static QList<Column> attackDefenceColumns(int first, int blockWidth, int unitWidth, int plainPointSize,
                                              int boldPointSize);
    // how one printout pages its rows
    struct Table
    {
        QList<Column> columns;
        int linesPerArea = 30;      // rowHeight = area height / linesPerArea
        int linesPerPage = 28;      // body lines a page holds
        int headerPointSize = 9;
        int penWidth = 1;
        BX_DB_SortTableModel *proxy = nullptr;
        QAbstractItemModel *model = nullptr;
        bool squad = false;         // stops before the add row kept last
        // lines of a row (1 unless the content or remark has several)
        bool multiLine = false;
        int contentColumn = -1;
        int remarkColumn = -1;
        int statusColumn = -1;      // rows of these two states are drawn red
    };
    // one CSV value and what is written after it
    struct CsvField
    {
        int modelColumn;
        const char *after;
    };

    QList<Column> kaderColumns() const;
    QList<Column> anwesenheitSpielerColumns(bool toPrinter) const;
    QList<Column> anwesenheitTeamColumns(bool toPrinter) const;
    QList<Column> spielleistungSpielerColumns(bool toPrinter) const;
    QList<Column> spielleistungTeamColumns() const;
    // the appointment kinds 1..6 the attendance printout and file show
    QList<int> shownTerminArten() const;

    void printTable(QPagedPaintDevice *device, const QRect &area, QPainter *painter, int headerTop,
                    const Table &table);
    void printHeaderRow(QPainter *painter, int y, int x, const QList<Column> &columns);
    void drawCell(QPainter *painter, const QRect &cell, const QString &text, bool centred, const QColor &textColor);
    // the proxy rows a printout or file shows, in the proxy's order
    QList<int> sourceRows(BX_DB_SortTableModel *proxy, QAbstractItemModel *model, bool squad) const;
    QString cellText(QAbstractItemModel *model, int sourceRow, int column) const;
    bool writeCsv(const QString &fileName, const QString &header, BX_DB_SortTableModel *proxy,
                  QAbstractItemModel *model, bool squad, const QList<CsvField> &fields);

    BX_DataBase *dataBase;
    BX_DB_ViewModel *modelKader = nullptr;
    BX_DB_ViewModel *modelAnwesenheit = nullptr;
    BX_DB_ViewModel *modelStatistik = nullptr;
    BX_DB_SortTableModel *sortKader = nullptr;
    BX_DB_SortTableModel *sortAnwesenheit = nullptr;
    BX_DB_SortTableModel *sortStatistik = nullptr;
    int areaWidth = 0;
    int rowHeight = 0;
    int widthName = 0;
    int widthNummer = 0;
    int widthPosition = 0;
    int widthGroesse = 0;
    int widthGewicht = 0;
    int widthUnit = 0;
    int widthPercent = 0;
    int widthDatum = 0;
    int widthTermin = 0;
    int widthInhalt = 0;
    int widthStatus = 0;
    int widthBemerkung = 0;
    int widthSteckbrief = 0;
    bool printsToPrinter = false;
    QFont font;
    QPen pen;
    QBrush brush;
};
