/*
 * Prints and exports five team tables, the squad, a player's or team's attendance and a player's
 * or team's game performance, from the database's view models as sorted by their proxies, which
 * the constructor fetches. Each print method first derives the row height and column widths from
 * the print area, then builds the column list and a Table. printTable draws the header, walks the
 * sorted source rows and starts new pages when a row would not fit. The header-only methods reuse
 * the widths and printsToPrinter left by the last print call, so they must follow the matching
 * print. The CSV writers read the same sorted rows through sourceRows and hand the whole text to
 * writeExportFile.
 */
#include "BX_UI_ViewWidget_TeamPrinter.h"

#include "BX_DB_Current.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel.h"
#include "BX_DataBase.h"
#include "BX_UI_PrintOutput.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"
#include "BX_Util_String.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Left-aligned cells are vertically centred, like the centred ones.
const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;

// A CSV file's column titles in the program's language (UTF-8, as the rest
// of the file): a spreadsheet shows "Fehlwürfe" in German, "Missed shots" in
// English. The titles never contain the separator's line break.
QString csvTitle(const char *text)
{
    // Translates in this class's context, which matches the QT_TRANSLATE_NOOP entries below.
    return QCoreApplication::translate("BX_UI_ViewWidget_TeamPrinter", text);
}

// the first columns of each file, before the counted ones
const char *const kaderCsvTitles
    = QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter",
                        "Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung");
const char *const anwesenheitCsvTitles
    = QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Datum, Termin, Inhalt, Status, Bemerkung");
const char *const anwesenheitTeamCsvTitles = QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Name, Gesamt");
const char *const spielleistungCsvTitles = QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Datum, Spiel");
const char *const spielleistungTeamCsvTitles
    = QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter",
                        "Name, Spiele, Angriffseffektivität, Wurfeffektivität, Fehlerquote, "
                        "Angriffseffektivität Gegner, Wurfeffektivität Gegner, Fehlerquote Gegner");

// the lines a multi-line cell draws: one per non-empty line, as counted
QString drawnLines(const QString &text)
{
    // The expression is built once. Splitting on either character and skipping empty parts turns
    // "a\r\n\r\nb" into "a\nb", one line each.
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    return text.split(lineBreaks, Qt::SkipEmptyParts).join(QLatin1Char('\n'));
}

}

// With no database, every model and proxy stays null, so sourceRows finds no rows: printouts show
// only headers and files only titles.
BX_UI_ViewWidget_TeamPrinter::BX_UI_ViewWidget_TeamPrinter(BX_DataBase *dataBase)
    : dataBase(dataBase)
{
    if (!dataBase)
        return;
    modelKader = dataBase->getViewModel(eViewTeams);
    modelAnwesenheit = dataBase->getViewModel(eViewTeamsAnwesenheit);
    modelStatistik = dataBase->getViewModel(eViewTeamsStatistik);
    sortKader = dataBase->getSortViewModel(eViewTeams);
    sortAnwesenheit = dataBase->getSortViewModel(eViewTeamsAnwesenheit);
    sortStatistik = dataBase->getSortViewModel(eViewTeamsStatistik);
}

BX_UI_ViewWidget_TeamPrinter::~BX_UI_ViewWidget_TeamPrinter() = default;

// The resulting style is kept in the font, pen and brush members, which drawCell and
// printHeaderRow then change and reuse.
void BX_UI_ViewWidget_TeamPrinter::initFontPenBrush(QPainter *painter, const bool &bold, const int &pointSize,
                                                    const int &penWidth, const QColor &fill)
{
    const BX_UI_PrintOutput::CellStyle style =
        BX_UI_PrintOutput::setCellStyle(painter, bold, pointSize, penWidth, fill);
    font = style.font;
    pen = style.pen;
    brush = style.brush;
}

// --- columns -------------------------------------------------------------------------------

QList<BX_UI_ViewWidget_TeamPrinter::Column> BX_UI_ViewWidget_TeamPrinter::kaderColumns() const
{
    // Every squad column draws its cells with a leading blank.
    auto column = [](const QString &title, int width, int model, bool headerCentred, bool cellCentred) {
        Column c;
        c.title = title;
        c.width = width;
        c.modelColumn = model;
        c.blankPrefix = true;
        c.headerCentred = headerCentred;
        c.cellCentred = cellCentred;
        return c;
    };
    // The model columns are printed in the order 0, 1, 2, 4, 5, 6, 7, 3, so the remark in model
    // column 3 comes last. printKaderToCSV writes the same order.
    QList<Column> columns{column(QObject::tr(" Name"), widthName, 0, false, false),
                          column(QObject::tr(" Nr"), widthNummer, 1, true, true),
                          column(QObject::tr(" Position"), widthPosition, 2, true, true),
                          column(QObject::tr(" Steckbrief"), widthSteckbrief, 4, true, false),
                          column(QObject::tr(" Groesse"), widthGroesse, 5, true, true),
                          column(QObject::tr(" Gewicht"), widthGewicht, 6, true, true),
                          column(QObject::tr(" Geb. Datum"), widthDatum, 7, true, true),
                          column(QObject::tr(" Bemerkung"), widthBemerkung, 3, false, false)};
    // Only the name column is bold and filled with the header colour.
    columns[0].bold = true;
    columns[0].filled = true;
    return columns;
}

QList<BX_UI_ViewWidget_TeamPrinter::Column> BX_UI_ViewWidget_TeamPrinter::anwesenheitSpielerColumns(bool toPrinter) const
{
    auto column = [toPrinter](const QString &title, int width, int model, bool blankPrefix) {
        Column c;
        c.title = title;
        c.width = width;
        c.modelColumn = model;
        c.blankPrefix = blankPrefix;
        // Printer output uses 9 point and other output 8 point.
        c.pointSize = toPrinter ? 9 : 8;
        return c;
    };
    return {column(QObject::tr(" Datum"), widthDatum, 0, true), column(QObject::tr(" Termin"), widthTermin, 1, true),
            column(QObject::tr(" Inhalt"), widthInhalt, 2, false), column(QObject::tr(" Status"), widthStatus, 3, true),
            column(QObject::tr(" Bemerkung"), widthBemerkung, 4, false)};
}

// Returns the kinds 1 to 6 in ascending order, but only those whose filter is on. Without a
// database, all six kinds are returned.
QList<int> BX_UI_ViewWidget_TeamPrinter::shownTerminArten() const
{
    QList<int> kinds;
    const BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    for (int kind = 1; kind <= 6; ++kind)
        if (!current || current->terminArtFlags[kind])
            kinds.append(kind);
    return kinds;
}

QList<BX_UI_ViewWidget_TeamPrinter::Column> BX_UI_ViewWidget_TeamPrinter::anwesenheitTeamColumns(bool toPrinter) const
{
    static const char *const kindTitles[6] = {QT_TRANSLATE_NOOP("QObject", " Training"),
                                              QT_TRANSLATE_NOOP("QObject", " Punktspiel"),
                                              QT_TRANSLATE_NOOP("QObject", " Pokalspiel"),
                                              QT_TRANSLATE_NOOP("QObject", " Testspiel"),
                                              QT_TRANSLATE_NOOP("QObject", " Turnier"),
                                              QT_TRANSLATE_NOOP("QObject", " Event")};
    const QList<int> kinds = shownTerminArten();
    // k counts the total column plus each shown kind, so it ranges from 1 to 7 and never reaches
    // index 0 of the size tables.
    const int k = 1 + int(kinds.size());
    // the more columns, the smaller the counts
    static const int printerSizes[8] = {0, 9, 9, 9, 9, 8, 7, 6};
    static const int pdfSizes[8] = {0, 8, 8, 8, 8, 7, 6, 5};
    // Example: five shown kinds give k=6, which is 7 point on a printer and 6 point otherwise.
    const int countSize = toPrinter ? printerSizes[k] : pdfSizes[k];

    Column name;
    name.title = QObject::tr(" Name");
    name.width = widthName;
    name.modelColumn = 0;
    name.blankPrefix = true;
    name.bold = true;
    name.filled = true;
    name.pointSize = toPrinter ? 9 : 8;
    auto count = [&](const QString &title, int model) {
        Column c;
        c.title = title;
        c.width = widthUnit;
        c.modelColumn = model;
        c.headerCentred = true;
        c.cellCentred = true;
        c.pointSize = countSize;
        return c;
    };
    // The total sits in model column 1 and each kind in model column kind+1, so Training (1) reads
    // column 2 and Event (6) reads column 7.
    QList<Column> columns{name, count(QObject::tr(" Gesamt"), 1)};
    // The titles are translated in the QObject context that their QT_TRANSLATE_NOOP entries name.
    for (int kind : kinds)
        columns.append(count(QObject::tr(kindTitles[kind - 1]), kind + 1));
    return columns;
}

namespace {

const QColor green = Qt::darkGreen;
const QColor red = Qt::red;

}

QList<BX_UI_ViewWidget_TeamPrinter::Column> BX_UI_ViewWidget_TeamPrinter::spielleistungSpielerColumns(bool toPrinter) const
{
    // Every column in this table uses the same size, which attackDefenceColumns receives for both
    // its plain and bold columns.
    const int size = toPrinter ? 9 : 8;
    auto column = [&](const QString &title, int width, int model, bool bold, bool filled, const QColor &text) {
        Column c;
        c.title = title;
        c.width = width;
        c.modelColumn = model;
        c.headerCentred = true;
        c.cellCentred = true;
        c.bold = bold;
        c.filled = filled;
        c.textColor = text;
        c.pointSize = size;
        return c;
    };
    QList<Column> columns{column(QObject::tr("Datum"), widthDatum, 0, true, true, Qt::black),
                          column(QObject::tr("Spiel"), widthName, 1, false, true, Qt::black)};
    // The fifteen attack and defence columns read model columns 2 to 16, which matches the 17
    // fields of the player CSV.
    columns += attackDefenceColumns(2, widthUnit, widthUnit, size, size);
    // The date and the game name are left-aligned with a leading blank; every other cell stays
    // centred.
    for (int c : {0, 1}) {
        columns[c].blankPrefix = true;
        columns[c].cellCentred = false;
    }
    return columns;
}

QList<BX_UI_ViewWidget_TeamPrinter::Column> BX_UI_ViewWidget_TeamPrinter::spielleistungTeamColumns() const
{
    const int u = widthUnit;
    const int p = widthPercent;
    auto column = [&](const QString &title, int width, int model, bool bold, bool filled, const QColor &text) {
        Column c;
        c.title = title;
        c.width = width;
        c.modelColumn = model;
        c.headerCentred = true;
        c.cellCentred = true;
        c.bold = bold;
        // Bold columns print at 8 point and all others at 6 point.
        c.pointSize = bold ? 8 : 6;
        c.filled = filled;
        c.textColor = text;
        return c;
    };
    // Own goal rates are green and the own fault rate red; for the opponent rates, the colours are
    // swapped.
    QList<Column> columns{column(QObject::tr("Name"), widthName, 0, true, true, Qt::black),
                          column(QObject::tr("Spiele"), 2 * u, 1, true, true, Qt::black),
                          column(QObject::tr("AE (%)"), p, 2, false, false, green),
                          column(QObject::tr("WE (%)"), p, 3, false, false, green),
                          column(QObject::tr("FQ (%)"), p, 4, false, false, red),
                          column(QObject::tr("AE (%)"), p, 5, false, true, red),
                          column(QObject::tr("WE (%)"), p, 6, false, true, red),
                          column(QObject::tr("FQ (%)"), p, 7, false, true, green)};
    // The attack and defence columns start at model column 8, which gives 23 columns as in the
    // team CSV. Their two block columns are one and a half units wide. With the widths from
    // printSpielleistungTeam, all columns add up to the full area width.
    columns += attackDefenceColumns(8, int(1.5 * u), u, 6, 8);
    columns[0].blankPrefix = true;
    columns[0].cellCentred = false;
    return columns;
}

QList<BX_UI_ViewWidget_TeamPrinter::Column> BX_UI_ViewWidget_TeamPrinter::attackDefenceColumns(
    int first, int blockWidth, int unitWidth, int plainPointSize, int boldPointSize)
{
    // The first column number is captured by reference and advanced for each column, so the list
    // order is also the model column order.
    auto column = [&](const QString &title, bool block, bool filled, const QColor &text) {
        Column c;
        c.title = title;
        c.width = block ? blockWidth : unitWidth;
        c.modelColumn = first++;
        c.headerCentred = true;
        c.cellCentred = true;
        c.bold = block;
        c.pointSize = block ? boldPointSize : plainPointSize;
        c.filled = filled;
        // The two block columns are always black, whatever colour is passed in.
        c.textColor = block ? QColor(Qt::black) : text;
        return c;
    };
    // Both penalty columns of each half share this title; the struck flag below tells them apart.
    const QString sevenM = QObject::tr("7m");
    QList<Column> columns{column(QObject::tr("Ang."), true, true, Qt::black),
                          column(QObject::tr("X"), false, false, green),
                          column(QObject::tr("+"), false, false, green),
                          column(QObject::tr("I"), false, false, red),
                          column(sevenM, false, false, green),
                          column(sevenM, false, false, red),
                          column(QObject::tr("AF"), false, false, red),
                          column(QObject::tr("TF"), false, false, red),
                          column(QObject::tr("Abw."), true, true, Qt::black),
                          column(QObject::tr("X"), false, true, red),
                          column(QObject::tr("I"), false, true, green),
                          column(sevenM, false, true, red),
                          column(sevenM, false, true, green),
                          column(QObject::tr("AF"), false, true, green),
                          column(QObject::tr("TF"), false, true, green)};
    // the missed 7 m throws carry a struck-out title
    columns[5].struckTitle = true;
    columns[12].struckTitle = true;
    return columns;
}

// --- rows ----------------------------------------------------------------------------------

QList<int> BX_UI_ViewWidget_TeamPrinter::sourceRows(BX_DB_SortTableModel *proxy, QAbstractItemModel *model,
                                                    bool squad) const
{
    // Returns an empty list when the proxy is not sorting this very model, so mismatched pairs
    // never print foreign rows.
    QList<int> rows;
    if (!proxy || !model || proxy->sourceModel() != model)
        return rows;
    const int count = proxy->rowCount();
    // For the squad, the last proxy row is dropped. With no rows, count-1 is -1 and the loop does
    // not run.
    if (squad) {
        // the sorting keeps the add row last
        for (int r = 0; r < count - 1; ++r)
            rows.append(proxy->mapToSource(proxy->index(r, 0)).row());
        return rows;
    }
    // the title row may stand anywhere after sorting
    const int titleRow = model->rowCount() - 1;
    for (int r = 0; r < count; ++r) {
        const int source = proxy->mapToSource(proxy->index(r, 0)).row();
        if (source != titleRow)
            rows.append(source);
    }
    return rows;
}

QString BX_UI_ViewWidget_TeamPrinter::cellText(QAbstractItemModel *model, int sourceRow, int column) const
{
    // Only the display text is used. An index outside the model gives an empty string, as
    // QAbstractItemModel does for invalid indexes.
    return model->data(model->index(sourceRow, column), Qt::DisplayRole).toString();
}

void BX_UI_ViewWidget_TeamPrinter::drawCell(QPainter *painter, const QRect &cell, const QString &text, bool centre,
                                            const QColor &textColor)
{
    // The border is drawn even for empty text, and empty text leaves the pen unchanged.
    painter->drawRects(&cell, 1);
    if (text.isEmpty())
        return;
    // The pen is recoloured for the text only and set back to black, so the next border is black.
    pen.setColor(textColor);
    painter->setPen(pen);
    painter->drawText(cell, centre ? centred : leftAligned, text);
    pen.setColor(Qt::black);
    painter->setPen(pen);
}

// The font and pen are taken from the painter, so the style the caller has just set applies to the
// whole row.
void BX_UI_ViewWidget_TeamPrinter::printHeaderRow(QPainter *painter, int y, int x, const QList<Column> &columns)
{
    font = painter->font();
    pen = painter->pen();
    for (const Column &column : columns) {
        // Strike-out is switched on and off around this one title, so it never spreads to the next
        // cell.
        if (column.struckTitle) {
            font.setStrikeOut(true);
            painter->setFont(font);
        }
        drawCell(painter, QRect(x, y, column.width, rowHeight), column.title, column.headerCentred, Qt::black);
        if (column.struckTitle) {
            font.setStrikeOut(false);
            painter->setFont(font);
        }
        x += column.width;
    }
}

void BX_UI_ViewWidget_TeamPrinter::printTable(QPagedPaintDevice *device, const QRect &area, QPainter *painter,
                                              int headerTop, const Table &table)
{
    // The header style is reapplied on each new page, because the cell loop leaves the painter in
    // the last cell's style.
    auto headerStyle = [&]() {
        initFontPenBrush(painter, true, table.headerPointSize, table.penWidth, headerColor());
        pen.setColor(Qt::black);
        painter->setPen(pen);
    };
    headerStyle();
    // The first page's header starts half a row below the area's top; later pages put theirs at
    // headerTop.
    int y = int(area.top() + 0.5 * rowHeight);
    printHeaderRow(painter, y, area.left(), table.columns);
    y += rowHeight;
    // line is the current page's next free line, counted from 1 for the header.
    int line = 1;

    // Rows whose status equals one of these translated words are drawn in red.
    const QString excused = BX_Util_Global::trEntschuldigt();
    const QString unexcused = BX_Util_Global::trUnentschuldigt();
    const QList<int> rows = sourceRows(table.proxy, table.model, table.squad);
    for (const int source : rows) {
        // A single-line table spends one line per row. A multi-line one takes the larger line
        // count of its content and remark columns.
        int lines = 1;
        if (table.multiLine) {
            lines = std::max(BX_Util_String::nStringRows(cellText(table.model, source, table.contentColumn)),
                             BX_Util_String::nStringRows(cellText(table.model, source, table.remarkColumn)));
            // a row taller than a page is cut to one page instead of running
            // off its bottom or leaving a page blank in front of it
            lines = std::min(lines, table.linesPerPage);
        }
        if (line + lines > table.linesPerPage + 1 && line > 1) {
            device->newPage();
            headerStyle();
            printHeaderRow(painter, headerTop, area.left(), table.columns);
            y = headerTop + rowHeight;
            line = 1;
        }
        // Without a status column, the rows are never red.
        const bool redRow = table.statusColumn >= 0 && [&] {
            const QString status = cellText(table.model, source, table.statusColumn);
            return status == excused || status == unexcused;
        }();
        int x = area.left();
        for (const Column &column : table.columns) {
            // Each cell sets its own style; unfilled cells get a transparent brush.
            initFontPenBrush(painter, column.bold, column.pointSize, table.penWidth,
                             column.filled ? headerColor() : QColor(Qt::transparent));
            QString text = cellText(table.model, source, column.modelColumn);
            // For multi-line tables, empty lines are dropped here, matching the count made above.
            if (table.multiLine)
                text = drawnLines(text);
            if (column.blankPrefix)
                text.prepend(QLatin1Char(' '));
            // The cell spans all of the row's lines, and a red row overrides every column's own
            // colour.
            drawCell(painter, QRect(x, y, column.width, lines * rowHeight), text, column.cellCentred,
                     redRow ? QColor(Qt::red) : column.textColor);
            x += column.width;
        }
        y += lines * rowHeight;
        line += lines;
    }
}

// --- the five printouts --------------------------------------------------------------------

void BX_UI_ViewWidget_TeamPrinter::printKader(QPagedPaintDevice *device, QRect &area, QPainter *painter, int headerTop,
                                              const bool &toPrinter)
{
    // This is remembered for the header-only methods, which receive no such argument.
    printsToPrinter = toPrinter;
    // The widths add up to the full area width: 0.20+0.04+0.10+0.10+0.06+0.06+0.09+0.35 = 1.00.
    rowHeight = area.height() / 30;
    areaWidth = area.width();
    widthName = int(0.20 * areaWidth);
    widthNummer = int(0.04 * areaWidth);
    widthPosition = int(0.10 * areaWidth);
    widthSteckbrief = int(0.10 * areaWidth);
    widthGroesse = int(0.06 * areaWidth);
    widthGewicht = int(0.06 * areaWidth);
    widthDatum = int(0.09 * areaWidth);
    widthBemerkung = int(0.35 * areaWidth);
    Table table;
    table.columns = kaderColumns();
    table.linesPerArea = 30;
    table.linesPerPage = 28;
    // Printer output uses a much wider pen than other output.
    table.penWidth = toPrinter ? 15 : 2;
    table.proxy = sortKader;
    table.model = modelKader;
    table.squad = true;
    printTable(device, area, painter, headerTop, table);
}

void BX_UI_ViewWidget_TeamPrinter::printAnwesenheitSpieler(QPagedPaintDevice *device, QRect &area, QPainter *painter,
                                                           int headerTop, const bool &toPrinter)
{
    printsToPrinter = toPrinter;
    // This table packs 60 rows into the area; the widths again add up to 1.00 of it.
    rowHeight = area.height() / 60;
    areaWidth = area.width();
    widthDatum = int(0.13 * areaWidth);
    widthTermin = int(0.16 * areaWidth);
    widthInhalt = int(0.30 * areaWidth);
    widthStatus = int(0.11 * areaWidth);
    widthBemerkung = int(0.30 * areaWidth);
    Table table;
    table.columns = anwesenheitSpielerColumns(toPrinter);
    table.linesPerArea = 60;
    table.linesPerPage = 57;
    table.penWidth = toPrinter ? 15 : 1;
    table.proxy = sortAnwesenheit;
    table.model = modelAnwesenheit;
    // The content, remark and status columns are the model columns of the Inhalt, Bemerkung and
    // Status cells.
    table.multiLine = true;
    table.contentColumn = 2;
    table.remarkColumn = 4;
    table.statusColumn = 3;
    printTable(device, area, painter, headerTop, table);
}

void BX_UI_ViewWidget_TeamPrinter::printAnwesenheitTeam(QPagedPaintDevice *device, QRect &area, QPainter *painter,
                                                        int headerTop, const bool &toPrinter)
{
    printsToPrinter = toPrinter;
    rowHeight = area.height() / 50;
    areaWidth = area.width();
    // This k must equal the one in anwesenheitTeamColumns; both derive it from shownTerminArten.
    // Example: all six kinds give k=7 and 0.78/7 of the width, about 0.111, for each count column.
    const int k = 1 + int(shownTerminArten().size());
    widthName = int(0.22 * areaWidth);
    widthUnit = int(0.78 * areaWidth / k);
    Table table;
    table.columns = anwesenheitTeamColumns(toPrinter);
    table.linesPerArea = 50;
    table.linesPerPage = 48;
    table.penWidth = toPrinter ? 15 : 1;
    table.proxy = sortAnwesenheit;
    table.model = modelAnwesenheit;
    printTable(device, area, painter, headerTop, table);
}

void BX_UI_ViewWidget_TeamPrinter::printSpielleistungSpieler(QPagedPaintDevice *device, QRect &area,
                                                             QPainter *painter, int headerTop, const bool &toPrinter)
{
    printsToPrinter = toPrinter;
    rowHeight = area.height() / 30;
    areaWidth = area.width();
    // The date (0.10), the game (0.30) and fifteen units of 0.04 add up to the full width.
    widthDatum = int(0.10 * areaWidth);
    widthName = int(0.30 * areaWidth);
    widthUnit = int(0.04 * areaWidth);
    Table table;
    table.columns = spielleistungSpielerColumns(toPrinter);
    table.linesPerArea = 30;
    table.linesPerPage = 28;
    table.penWidth = toPrinter ? 15 : 1;
    table.proxy = sortStatistik;
    table.model = modelStatistik;
    printTable(device, area, painter, headerTop, table);
}

void BX_UI_ViewWidget_TeamPrinter::printSpielleistungTeam(QPagedPaintDevice *device, QRect &area, QPainter *painter,
                                                          int headerTop, const bool &toPrinter)
{
    printsToPrinter = toPrinter;
    rowHeight = area.height() / 30;
    areaWidth = area.width();
    // Name 0.124, games 2×0.022, six rates 0.08 each, two blocks of 1.5×0.022 and thirteen units
    // of 0.022 add up to 1.000 of the width, before rounding down.
    widthName = int(0.124 * areaWidth);
    widthUnit = int(0.022 * areaWidth);
    widthPercent = int(0.08 * areaWidth);
    Table table;
    table.columns = spielleistungTeamColumns();
    table.linesPerArea = 30;
    table.linesPerPage = 28;
    // Only this table uses a fixed header size; the others keep Table's default.
    table.headerPointSize = 8;
    table.penWidth = toPrinter ? 15 : 1;
    table.proxy = sortStatistik;
    table.model = modelStatistik;
    printTable(device, area, painter, headerTop, table);
}

void BX_UI_ViewWidget_TeamPrinter::printHeader(QPainter *painter, int y, int x)
{
    // Rebuilds the columns from the widths set by the last print call, so it draws correctly only
    // after printKader has run.
    printHeaderRow(painter, y, x, kaderColumns());
}

void BX_UI_ViewWidget_TeamPrinter::printAnwesenheitSpielerHeader(QPainter *painter, int y, int x)
{
    // Uses the output kind saved by the last print call.
    printHeaderRow(painter, y, x, anwesenheitSpielerColumns(printsToPrinter));
}

void BX_UI_ViewWidget_TeamPrinter::printAnwesenheitTeamHeader(QPainter *painter, int y, int x)
{
    printHeaderRow(painter, y, x, anwesenheitTeamColumns(printsToPrinter));
}

void BX_UI_ViewWidget_TeamPrinter::printSpielleistungSpielerHeader(QPainter *painter, int y, int x)
{
    printHeaderRow(painter, y, x, spielleistungSpielerColumns(printsToPrinter));
}

void BX_UI_ViewWidget_TeamPrinter::printSpielleistungTeamHeader(QPainter *painter, int y, int x)
{
    printHeaderRow(painter, y, x, spielleistungTeamColumns());
}

// --- CSV -----------------------------------------------------------------------------------

bool BX_UI_ViewWidget_TeamPrinter::writeCsv(const QString &fileName, const QString &header,
                                            BX_DB_SortTableModel *proxy, QAbstractItemModel *model, bool squad,
                                            const QList<CsvField> &fields)
{
    // The header is written as given, including its closing line break.
    QString text = header;
    for (const int source : sourceRows(proxy, model, squad)) {
        // Each record begins at a field's start.
        bool fieldStart = true;
        for (const CsvField &field : fields) {
            // A negative model column writes no value, only its separator text.
            if (field.modelColumn >= 0) {
                QString value = BX_Util_String::csvValue(cellText(model, source, field.modelColumn), QLatin1Char(' '));
                // a quote opening a field starts a quoted field for every
                // reader, which then runs on over the following records
                if (fieldStart && value.startsWith(QLatin1Char('"')))
                    value = QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
                text += value;
            }
            // After a plain "," or a line break, the next value opens a field. After ", ", it
            // follows a blank and is left as it is.
            const QLatin1String after(field.after);
            text += after;
            fieldStart = after.endsWith(QLatin1Char(',')) || after.endsWith(QLatin1Char('\n'));
        }
    }
    // The whole file is encoded as UTF-8 in one piece, titles included.
    return writeExportFile(fileName, text.toUtf8());
}

bool BX_UI_ViewWidget_TeamPrinter::writeExportFile(const QString &fileName, const QByteArray &bytes)
{
    // written whole or not at all: a full disk, a quota or a target that is
    // no regular file leaves no half file behind (an earlier file of the
    // name stays as it was) and is reported
    QString reason;
    // On failure, the helper fills reason, which goes to the log while the user gets the message.
    const bool ok = BX_Util_SaveFile::write(fileName, bytes, &reason);
    if (!ok) {
        qWarning() << "exporting" << fileName << "failed:" << reason;
        BX_Util_MessageBox::critical(QObject::tr("Fehler beim exportieren der Datei %1").arg(fileName));
    }
    return ok;
}

bool BX_UI_ViewWidget_TeamPrinter::printKaderToCSV(const QString &fileName)
{
    // The field order repeats the printed squad order, with the remark in model column 3 last.
    return writeCsv(fileName, csvTitle(kaderCsvTitles) + QLatin1Char('\n'), sortKader, modelKader, true,
                    {{0, ", "}, {1, ", "}, {2, ","}, {4, ", "}, {5, ", "}, {6, ", "}, {7, ", "}, {3, "\n"}});
}

bool BX_UI_ViewWidget_TeamPrinter::printAnwesenheitSpielerToCSV(const QString &fileName)
{
    return writeCsv(fileName, csvTitle(anwesenheitCsvTitles) + QLatin1Char('\n'), sortAnwesenheit,
                    modelAnwesenheit, false, {{0, ", "}, {1, ", "}, {2, ","}, {3, ", "}, {4, "\n"}});
}

bool BX_UI_ViewWidget_TeamPrinter::printAnwesenheitTeamToCSV(const QString &fileName)
{
    static const char *const kindTitles[6] = {QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Training"),
                                              QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Punktspiel"),
                                              QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Pokalspiel"),
                                              QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Testspiel"),
                                              QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Turnier"),
                                              QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Event")};
    QString header = csvTitle(anwesenheitTeamCsvTitles);
    // The name and the total are followed by one field per shown kind from model column kind+1, as
    // in the printed columns. The closing entry only ends the record.
    QList<CsvField> fields{{0, ", "}, {1, ", "}};
    for (const int kind : shownTerminArten()) {
        header += QStringLiteral(", ") + csvTitle(kindTitles[kind - 1]);
        fields.append({kind + 1, ","});
    }
    header += QLatin1Char('\n');
    fields.append({-1, "\n"});
    return writeCsv(fileName, header, sortAnwesenheit, modelAnwesenheit, false, fields);
}

namespace {

// The column titles the game-performance files share (the source texts are
// already proper German: the files were written in German before they
// followed the program's language).
const char *const spielTitles[15] = {
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Angriffe"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Feldtore"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Assists"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Fehlwürfe"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "7m Tore"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "7m Fehlwürfe"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Abspielfehler"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Technische Fehler"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Abwehr"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Gegentore"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Gegner Fehlwürfe"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Gegner 7m Tore"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Gegner 7m Fehlwürfe"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Gegner Abspielfehler"),
    QT_TRANSLATE_NOOP("BX_UI_ViewWidget_TeamPrinter", "Gegner Technische Fehler")};

// The start text already holds several titles joined by commas, so the player file gets 2+15=17
// titles and the team file 8+15=23, one for each field.
QString spielHeader(const QString &start)
{
    QStringList header{start};
    for (const char *title : spielTitles)
        header << csvTitle(title);
    return header.join(QStringLiteral(", ")) + QLatin1Char('\n');
}

}

bool BX_UI_ViewWidget_TeamPrinter::printSpielleistungSpielerToCSV(const QString &fileName)
{
    QList<CsvField> fields;
    // The player file writes model columns 0 to 16, the same ones its printout shows.
    for (int c = 0; c < 17; ++c)
        fields.append({c, ", "});
    fields.append({-1, "\n"});
    return writeCsv(fileName, spielHeader(csvTitle(spielleistungCsvTitles)), sortStatistik, modelStatistik,
                    false, fields);
}

bool BX_UI_ViewWidget_TeamPrinter::printSpielleistungTeamToCSV(const QString &fileName)
{
    QList<CsvField> fields;
    // The team file writes model columns 0 to 22, the same ones its printout shows.
    for (int c = 0; c < 23; ++c)
        fields.append({c, ", "});
    fields.append({-1, "\n"});
    return writeCsv(fileName,
                    spielHeader(csvTitle(spielleistungTeamCsvTitles)),
                    sortStatistik, modelStatistik, false, fields);
}
