// The team printouts drawn onto a recording device (rectangles, texts,
// fonts, colours, pages) and the team CSV files byte for byte.
#include "BX_TestRegistry.h"
#include "BX_TestTeamStats.h"
#include "BX_Test_RecordingDevice.h"
#include "BX_UI_ViewWidget_TeamPrinter.h"
#include "BX_Util_MessageBox.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using BX_Test::RecordedOp;
using BX_Test::RecordingDevice;
using BX_TestTeam::StatsDb;

namespace {

// The five printouts that print() and the data tables choose between; the data rows store them as
// int because their columns are declared int, and each test turns them back with ePrintout(kind)
// or compares kind with the enumerators.
enum ePrintout { eKader, eAnwSpieler, eAnwTeam, eSpielSpieler, eSpielTeam };

// the area of a 1000 units wide table: row height 40 for 30 lines
const QRect area(10, 100, 1000, 1200);
// Top handed to every print call; a page after the first puts its repeated column-header row here,
// at 100, while the first page puts it half a row lower, for example at 120 when rows are 40 high.
const int headerTop = 100;

// Runs one printout onto device: first the matching show call on the stats database, then a
// painter on the device and the matching print method of a printer built over the same database;
// the data rows expect toPrinter to give pens of width 15 instead of 1 or 2.
void print(StatsDb &s, ePrintout kind, RecordingDevice &device, bool toPrinter)
{
    // The show call comes first because the printer draws from what the view shows; csvFiles calls
    // print() only to get this step before its export.
    switch (kind) {
    case eKader: s.showSquad(); break;
    case eAnwSpieler: s.showAttendance(s.player(s.ids.anna)); break;
    case eAnwTeam: s.showAttendance(s.team()); break;
    case eSpielSpieler: s.showStatistics(s.player(s.ids.anna)); break;
    case eSpielTeam: s.showStatistics(s.team()); break;
    }
    // The painter lives on the stack, so it ends painting on the device when print() returns,
    // before the caller reads the recorded operations.
    QPainter painter(&device);
    // The print methods get a local copy, so the const area keeps its values for every call.
    QRect a = area;
    BX_UI_ViewWidget_TeamPrinter printer(s.db.get());
    switch (kind) {
    case eKader: printer.printKader(&device, a, &painter, headerTop, toPrinter); break;
    case eAnwSpieler: printer.printAnwesenheitSpieler(&device, a, &painter, headerTop, toPrinter); break;
    case eAnwTeam: printer.printAnwesenheitTeam(&device, a, &painter, headerTop, toPrinter); break;
    case eSpielSpieler: printer.printSpielleistungSpieler(&device, a, &painter, headerTop, toPrinter); break;
    case eSpielTeam: printer.printSpielleistungTeam(&device, a, &painter, headerTop, toPrinter); break;
    }
}

// Joins the widths in the order the rectangles were recorded, so a header with columns 200, 40 and
// 100 gives "200,40,100", the form of the widths data column.
QString widthsOf(const QList<RecordedOp> &rects)
{
    QStringList widths;
    for (const RecordedOp &op : rects)
        widths << QString::number(op.rect.width());
    return widths.join(QLatin1Char(','));
}

// the rectangles of the row whose top is y
QList<RecordedOp> rowAt(const RecordingDevice &device, int page, int y)
{
    QList<RecordedOp> row;
    for (const RecordedOp &op : device.rects(page))
        if (op.rect.top() == y)
            row << op;
    return row;
}

// Returns "<missing>" when the file cannot be opened, so a comparison with the expected text fails
// with a readable value; the content is decoded as UTF-8, which the umlauts of the expected
// headers need.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

}

// Checks the team printouts and CSV exports against a StatsDb built afresh in each test function.
class TstTeamPrinter : public QObject
{
    Q_OBJECT

private slots:
    // Each test function starts from cleared settings and ends with the message box handler reset,
    // so a handler set by answerWith in one function does not answer the boxes of the next.
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // Column widths, fonts and pens of every printout on both devices.
    void columnsAndFonts_data()
    {
        // kind holds an ePrintout value; toPrinter selects the device variant passed to print().
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("toPrinter");
        QTest::addColumn<int>("kindsShown"); // appointment kinds 1..6 shown in the team attendance
        // widths lists the header row's rectangle widths from left to right; they add up to the
        // area's 1000 units or fall short only by rounding, as 220 plus seven times 111 gives 997.
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("headerPoints");
        // pen is the pen width of every header and first-row rectangle: 1 or 2 for PDF, 15 for the
        // printer.
        QTest::addColumn<int>("pen");
        QTest::addColumn<QString>("firstRowPoints"); // point size and weight of the first row's texts

        // Squad columns: 200+40+100+100+60+60+90+350 = 1000; the name is the only bold text of the
        // first body row.
        QTest::newRow("squad, PDF") << int(eKader) << false << 6 << "200,40,100,100,60,60,90,350" << 9 << 2
                                    << "9b 9 9 9 9 9 9 9";
        QTest::newRow("squad, printer") << int(eKader) << true << 6 << "200,40,100,100,60,60,90,350" << 9 << 15
                                        << "9b 9 9 9 9 9 9 9";
        // Player attendance: 130+160+300+110+300 = 1000 in rows 20 high; its first body row yields
        // six texts over five columns, 8 points on PDF and 9 on the printer.
        QTest::newRow("player attendance, PDF") << int(eAnwSpieler) << false << 6 << "130,160,300,110,300" << 9 << 1
                                                << "8 8 8 8 8 8";
        QTest::newRow("player attendance, printer")
            << int(eAnwSpieler) << true << 6 << "130,160,300,110,300" << 9 << 15 << "9 9 9 9 9 9";
        // With all six kinds shown, Gesamt and the six kinds split the 780 units right of the 220
        // wide name column: 780 / 7 = 111 with 3 left over, and their texts shrink to 5 points on
        // PDF and 6 on the printer.
        QTest::newRow("team attendance, all kinds, PDF")
            << int(eAnwTeam) << false << 6 << "220,111,111,111,111,111,111,111" << 9 << 1 << "8b 5 5 5 5 5 5 5";
        QTest::newRow("team attendance, all kinds, printer")
            << int(eAnwTeam) << true << 6 << "220,111,111,111,111,111,111,111" << 9 << 15 << "9b 6 6 6 6 6 6 6";
        // No kind shown leaves only Gesamt, which takes all 780 units, and its text stays at 8
        // points.
        QTest::newRow("team attendance, no kind") << int(eAnwTeam) << false << 0 << "220,780" << 9 << 1 << "8b 8";
        // Three kinds: four columns of 780 / 4 = 195.
        QTest::newRow("team attendance, three kinds, PDF")
            << int(eAnwTeam) << false << 3 << "220,195,195,195,195" << 9 << 1 << "8b 8 8 8 8";
        // Four kinds on the printer: five columns of 156; five kinds on PDF below: six columns of
        // 130, at 6 points.
        QTest::newRow("team attendance, four kinds, printer")
            << int(eAnwTeam) << true << 4 << "220,156,156,156,156,156" << 9 << 15 << "9b 8 8 8 8 8";
        QTest::newRow("team attendance, five kinds, PDF")
            << int(eAnwTeam) << false << 5 << "220,130,130,130,130,130,130" << 9 << 1 << "8b 6 6 6 6 6 6";
        // 100 + 300 + 15 columns of 40 = 1000; the first, third and eleventh texts of the first
        // body row are bold.
        QTest::newRow("player games, PDF")
            << int(eSpielSpieler) << false << 6 << "100,300,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40" << 9 << 1
            << "8b 8 8b 8 8 8 8 8 8 8 8b 8 8 8 8 8 8";
        QTest::newRow("player games, printer")
            << int(eSpielSpieler) << true << 6 << "100,300,40,40,40,40,40,40,40,40,40,40,40,40,40,40,40" << 9 << 15
            << "9b 9 9b 9 9 9 9 9 9 9 9b 9 9 9 9 9 9";
        // 124 + 44 + 6 × 80 = 648 for name, games and six rates, then 33 + 7 × 22 and 33 + 6 × 22
        // for the attack and defence groups, 1000 in all; the headers here use 8 points instead of
        // 9 on both devices.
        QTest::newRow("team games, PDF")
            << int(eSpielTeam) << false << 6
            << "124,44,80,80,80,80,80,80,33,22,22,22,22,22,22,22,33,22,22,22,22,22,22" << 8 << 1
            << "8b 8b 6 6 6 6 6 6 8b 6 6 6 6 6 6 6 8b 6 6 6 6 6 6";
        QTest::newRow("team games, printer")
            << int(eSpielTeam) << true << 6
            << "124,44,80,80,80,80,80,80,33,22,22,22,22,22,22,22,33,22,22,22,22,22,22" << 8 << 15
            << "8b 8b 6 6 6 6 6 6 8b 6 6 6 6 6 6 6 8b 6 6 6 6 6 6";
    }
    // Sets the shown appointment kinds, prints, then checks the header row's geometry and style,
    // the font of the header texts, and the points and weight of each text in the first body row.
    void columnsAndFonts()
    {
        QFETCH(int, kind);
        QFETCH(bool, toPrinter);
        QFETCH(int, kindsShown);
        QFETCH(QString, widths);
        QFETCH(int, headerPoints);
        QFETCH(int, pen);
        QFETCH(QString, firstRowPoints);

        StatsDb s;
        QVERIFY(s.open());
        // Kinds 1 to kindsShown are switched on and the rest off, so kindsShown 3 shows kinds 1, 2
        // and 3.
        for (int k = 1; k <= 6; ++k)
            s.current()->terminArtFlags[k] = k <= kindsShown;
        RecordingDevice device;
        print(s, ePrintout(kind), device, toPrinter);

        // the first row of the area: row height 1200 / lines, header half a row down
        const int rowHeight = kind == eAnwSpieler ? 20 : kind == eAnwTeam ? 24 : 40;
        // With rows 40 high the header's top is 120; with 24 it is 112, with 20 it is 110.
        const int headerY = 100 + rowHeight / 2;
        const QList<RecordedOp> header = rowAt(device, 0, headerY);
        QCOMPARE(widthsOf(header), widths);
        QCOMPARE(header.first().rect.left(), 10);
        QCOMPARE(header.first().rect.height(), rowHeight);
        for (const RecordedOp &op : header) {
            QCOMPARE(op.penWidth, pen);
            // Header cells are filled with this light colour and outlined in black on both
            // devices.
            QCOMPARE(op.brushColor, QColor(239, 237, 225));
            QCOMPARE(op.penColor, QColor(Qt::black));
        }
        // The loop stops at the first text centred at or below the first body row, so it covers
        // only header texts as long as texts are recorded from top to bottom.
        for (const RecordedOp &op : device.texts(0)) {
            if (op.rect.center().y() >= headerY + rowHeight)
                break;
            QCOMPARE(op.pointSize, headerPoints);
            QCOMPARE(op.weight, int(QFont::Bold));
        }
        // the first body row: one text per non-empty cell, in column order
        const QList<RecordedOp> firstRow = rowAt(device, 0, headerY + rowHeight);
        QVERIFY(!firstRow.isEmpty());
        // The body row's bottom comes from its own rectangle height, because a row may span
        // several lines.
        const int bottom = headerY + rowHeight + firstRow.first().rect.height();
        QStringList points;
        for (const RecordedOp &op : device.texts(0)) {
            const int y = op.rect.center().y();
            if (y < headerY + rowHeight || y >= bottom)
                continue;
            // Each text gives its point size with a "b" when bold, for example "9b" for a bold 9
            // point name.
            points << QString::number(op.pointSize) + (op.weight == QFont::Bold ? QStringLiteral("b") : QString());
        }
        QCOMPARE(points.join(QLatin1Char(' ')), firstRowPoints);
        // Body rectangles use the same pen width as the header.
        for (const RecordedOp &op : rowAt(device, 0, headerY + rowHeight))
            QCOMPARE(op.penWidth, pen);
    }

    // Titles, their order, the struck-out penalty misses and the colours of
    // the figures in the two game tables.
    void gameTitlesAndColours()
    {
        StatsDb s;
        QVERIFY(s.open());
        RecordingDevice device;
        print(s, eSpielTeam, device, false);
        QList<RecordedOp> header;
        for (const RecordedOp &op : device.texts(0))
            if (op.rect.center().y() < 120 + 40)
                header << op;
        QStringList titles;
        QStringList struck;
        for (const RecordedOp &op : header) {
            titles << op.text;
            struck << (op.strikeOut ? QStringLiteral("s") : QStringLiteral("-"));
        }
        QCOMPARE(titles.join(QLatin1Char('|')),
                 QStringLiteral("Name|Spiele|AE (%)|WE (%)|FQ (%)|AE (%)|WE (%)|FQ (%)|Ang.|X|+|I|7m|7m|A|T|Abw.|X|I|"
                                "7m|7m|A|T"));
        // Only the 14th and 21st titles, the second "7m" of the attack group and of the defence
        // group, are struck out.
        QCOMPARE(struck.join(QString()), QStringLiteral("-------------s------s--"));

        // the body cells of Anna's row: green, red and black by the column's meaning
        QStringList colours;
        for (const RecordedOp &op : device.texts(0)) {
            const int y = op.rect.center().y();
            // 160 to 200 is Anna's row, the first body row below the header.
            if (y >= 160 && y < 200)
                colours << (op.penColor == QColor(Qt::darkGreen) ? QStringLiteral("g")
                            : op.penColor == QColor(Qt::red)     ? QStringLiteral("r")
                                                                 : QStringLiteral("k"));
        }
        // Twenty-three letters, one per column: g for dark green, r for red, k for any other pen
        // colour.
        QCOMPARE(colours.join(QString()), QStringLiteral("kkggrrrgkggrgrrrkrgrggg"));
    }

    // Attendance rows of the two excuse states are red in every cell;
    // outlines stay black.
    void excusedRowsAreRed()
    {
        StatsDb s;
        QVERIFY(s.open());
        RecordingDevice device;
        print(s, eAnwSpieler, device, false);
        // Anna's rows by date: Anwesend, Anwesend, Entschuldigt, Unentschuldigt
        QStringList rows;
        int lastY = -1;
        for (const RecordedOp &op : device.texts(0)) {
            // The header spans 110 to 130 with rows 20 high, so texts starting above 130 belong to
            // it.
            if (op.rect.top() < 130)
                continue; // the header row
            // cellOf gives the cell a text was drawn in; grouping by the cell's top keeps all
            // texts of a multi-line row in one group.
            const QRect cell = device.cellOf(op);
            // A new group starts whenever the top changes, so the texts of one row must be
            // recorded together.
            if (cell.top() != lastY) {
                rows << QString();
                lastY = cell.top();
            }
            rows.last() += op.penColor == QColor(Qt::red) ? QLatin1Char('r') : QLatin1Char('k');
        }
        // The second row has only three texts because its empty Inhalt and Bemerkung cells draw
        // none.
        QCOMPARE(rows, (QStringList{QStringLiteral("kkkkkk"), QStringLiteral("kkk"), QStringLiteral("rrr"),
                                    QStringLiteral("rrrr")}));
        // Rectangles keep a black pen even in the red rows.
        for (const RecordedOp &op : device.rects(0))
            QCOMPARE(op.penColor, QColor(Qt::black));
    }

    // Rows per page and the column-header row repeated at headerTop.
    void pageBreaks_data()
    {
        // extraRows are squad players or one-line trainings added on top of the fixture's rows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("extraRows");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rowsOnLastPage");

        // squad: 3 players of the fixture plus the extra ones; 28 rows a page
        QTest::newRow("squad 28 rows") << int(eKader) << 25 << 1 << 28;
        // 3 + 26 = 29 rows, one more than a page holds, so the second page gets a single row.
        QTest::newRow("squad 29 rows") << int(eKader) << 26 << 2 << 1;
        // player attendance: Anna's 4 fixture rows take 5 lines; 57 lines a page
        QTest::newRow("player attendance 57 lines") << int(eAnwSpieler) << 52 << 1 << 56;
        // 5 + 53 = 58 lines, one past the 57 of a page; in the row before, 5 + 52 = 57 lines fill
        // page one with 56 rows, because one fixture row takes two lines.
        QTest::newRow("player attendance 58 lines") << int(eAnwSpieler) << 53 << 2 << 1;
    }
    // Adds the extra rows, prints, counts pages, then checks on the last page the header row, its
    // style, the number of body rows and the first body row.
    void pageBreaks()
    {
        QFETCH(int, kind);
        QFETCH(int, extraRows);
        QFETCH(int, pages);
        QFETCH(int, rowsOnLastPage);

        StatsDb s;
        QVERIFY(s.open());
        // Trainings fall one day apart from the first of October 2025 and take one line each.
        for (int i = 0; i < extraRows; ++i) {
            if (kind == eKader)
                QVERIFY(s.addSquadPlayers(1));
            else
                QVERIFY(s.addTraining(QDate(2025, 10, 1).addDays(i), 1));
        }
        RecordingDevice device;
        print(s, ePrintout(kind), device, false);
        QCOMPARE(device.pageCount(), pages);
        const int rowHeight = kind == eKader ? 40 : 20;
        const int columns = kind == eKader ? 8 : 5;
        const int last = pages - 1;
        // On a single page the header sits half a row below the area top, 120 for the squad or 110
        // for attendance; on a later page it sits at headerTop.
        const int firstHeader = last == 0 ? 100 + rowHeight / 2 : headerTop;
        // the header row at its place, in the header style, then the rows below it
        const QList<RecordedOp> header = rowAt(device, last, firstHeader);
        QCOMPARE(header.size(), columns);
        QCOMPARE(header.first().brushColor, QColor(239, 237, 225));
        const QList<RecordedOp> headerTexts = device.texts(last);
        // The first text of the page must be a bold 9 point header text.
        QCOMPARE(headerTexts.first().weight, int(QFont::Bold));
        QCOMPARE(headerTexts.first().pointSize, 9);
        // Each body row draws one rectangle per column however many lines it has, so (rects −
        // header columns) / columns counts rows: 56 × 5 + 5 rectangles give 56.
        const int bodyRects = int(device.rects(last).size()) - columns;
        QCOMPARE(bodyRects / columns, rowsOnLastPage);
        // The first body row starts exactly one row below the header.
        QCOMPARE(rowAt(device, last, firstHeader + rowHeight).size(), columns);
    }

    // A row of several lines is that many lines high and moves to a new page
    // only when it does not fit; a row taller than a page is cut to one
    // page and never leaves a blank page in front of it.
    void multiLineRows_data()
    {
        QTest::addColumn<int>("fillerLines"); // single-line rows before the tall one (after the fixture's 5 lines)
        // tallLines is the line count of the one tall row; tallTop and tallHeight are the expected
        // top and height of its cells on the last page.
        QTest::addColumn<int>("tallLines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("tallTop");
        QTest::addColumn<int>("tallHeight");

        // the fixture's rows take 5 lines: the counter stands at 6 + filler
        QTest::newRow("fits: 55 + 3 = 58") << 49 << 3 << 1 << 130 + 54 * 20 << 60;
        // One filler more: 56 + 3 passes 58, so the row opens page two right under the header, at
        // 100 + 20.
        QTest::newRow("breaks: 56 + 3 > 58") << 50 << 3 << 2 << headerTop + 20 << 60;
        // 57 lines do not fit after the fixture's rows, so they fill page two from 120 with a
        // height of 1140.
        QTest::newRow("a whole page at the top of a new page") << 0 << 57 << 2 << headerTop + 20 << 57 * 20;
        // 70 lines are cut to the same 57 lines, 1140 high, and the printout stays at two pages.
        QTest::newRow("taller than a page: cut, no blank page") << 0 << 70 << 2 << headerTop + 20 << 57 * 20;
    }
    // Adds one-line fillers and one tall training, prints player attendance, then checks the page
    // count and the tall row's last cell.
    void multiLineRows()
    {
        QFETCH(int, fillerLines);
        QFETCH(int, tallLines);
        QFETCH(int, pages);
        QFETCH(int, tallTop);
        QFETCH(int, tallHeight);

        StatsDb s;
        QVERIFY(s.open());
        for (int i = 0; i < fillerLines; ++i)
            QVERIFY(s.addTraining(QDate(2025, 10, 1).addDays(i), 1));
        // The tall training is dated after every filler, which begin in October 2025, and the
        // check below takes it as the last rectangle of the last page.
        QVERIFY(s.addTraining(QDate(2026, 3, 1), tallLines));
        RecordingDevice device;
        print(s, eAnwSpieler, device, false);
        QCOMPARE(device.pageCount(), pages);
        const QList<RecordedOp> rects = device.rects(pages - 1);
        const RecordedOp tall = rects.last();
        QCOMPARE(tall.rect.top(), tallTop);
        QCOMPARE(tall.rect.height(), tallHeight);
        // every page holds something below its header
        for (int p = 0; p < pages; ++p)
            QVERIFY(device.rects(p).size() > 5);
    }

    // The models' title rows and the squad's add row are never printed.
    void titleAndAddRowsNotPrinted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("bodyRows");
        // The squad's add-row text must not appear at all, the other titles exactly once as column
        // header; bodyRows counts 3 players, 4 attendance dates or 1 game.
        QTest::newRow("squad") << int(eKader) << "<Spieler hinzufügen>" << 3;
        QTest::newRow("team attendance") << int(eAnwTeam) << "Name" << 3;
        QTest::newRow("player attendance") << int(eAnwSpieler) << "Datum" << 4;
        QTest::newRow("team games") << int(eSpielTeam) << "Name" << 3;
        QTest::newRow("player games") << int(eSpielSpieler) << "Datum" << 1;
    }
    // Prints, counts the rows on page one by distinct rectangle tops, one of them the header, and
    // checks every row has as many cells as the header.
    void titleAndAddRowsNotPrinted()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, bodyRows);
        StatsDb s;
        QVERIFY(s.open());
        RecordingDevice device;
        print(s, ePrintout(kind), device, false);
        QCOMPARE(device.textList().count(title), kind == eKader ? 0 : 1); // the column header only
        // The column count is that of the row at the first rectangle's top, the header row.
        const int columns = int(rowAt(device, 0, device.rects(0).first().rect.top()).size());
        int rows = 0;
        int lastTop = -1;
        // A row is counted each time the top changes, so the rectangles of one row must be
        // recorded together.
        for (const RecordedOp &op : device.rects(0))
            if (op.rect.top() != lastTop) {
                ++rows;
                lastTop = op.rect.top();
            }
        QCOMPARE(rows - 1, bodyRows);
        // A printed title or add row would add rectangles beyond columns × (body rows + 1).
        QCOMPARE(int(device.rects(0).size()), columns * (bodyRows + 1));
    }

    // The five files byte for byte.
    void csvFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("kindsShown");
        // expected is the whole file, header and line ends included.
        QTest::addColumn<QString>("expected");

        // Most fields follow a comma and a space but Steckbrief follows a bare comma; the value
        // "=1+1" is written with a leading apostrophe and the tab inside Bemerkung is kept.
        QTest::newRow("squad") << int(eKader) << 6
                               << QStringLiteral(
                                      "Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung\n"
                                      "Anna Alt, 7, LA,Links  schnell, 170, 60, 02.01.2000, '=1+1\n"
                                      "Bea Berg, 11, RL,, 0, 0, , Kapitaenin\tseit 2024\n"
                                      "Cem Cor, 1, TW,, 181, 80, , \n");
        // Leading spaces of Inhalt and Bemerkung stay, Status follows a bare comma, and " =Feier"
        // gets the apostrophe in front of its space.
        QTest::newRow("player attendance") << int(eAnwSpieler) << 6
                                           << QStringLiteral(
                                                  "Datum, Termin, Inhalt, Status, Bemerkung\n"
                                                  "Di. 02.09.2025, Training,  Athletik\t Sprints,Anwesend,  gut\n"
                                                  "Do. 04.09.2025, Training, ,Anwesend, \n"
                                                  "Sa. 13.09.2025, Punktspiel, ,Entschuldigt, \n"
                                                  "Sa. 20.09.2025, Event, ' =Feier,Unentschuldigt, \n");
        // the kinds filter what is counted too: without Training, Punktspiel
        // and Event nothing of the fixture counts
        QTest::newRow("team attendance, all kinds")
            << int(eAnwTeam) << 6
            << QStringLiteral("Name, Gesamt, Training, Punktspiel, Pokalspiel, Testspiel, Turnier, Event\n"
                              "Anna Alt, 50 %  (2 von 4), 100 %  (2 von 2),0 %  (0 von 1),'-  (0 von 0),"
                              "'-  (0 von 0),'-  (0 von 0),0 %  (0 von 1),\n"
                              "Bea Berg, 33 %  (1 von 3), 0 %  (0 von 2),100 %  (1 von 1),'-  (0 von 0),"
                              "'-  (0 von 0),'-  (0 von 0),'-  (0 von 0),\n"
                              "Cem Cor, '-  (0 von 0), '-  (0 von 0),'-  (0 von 0),'-  (0 von 0),'-  (0 von 0),"
                              "'-  (0 von 0),'-  (0 von 0),\n");
        // kindsShown −4 switches on kind 4 only, Testspiel; Gesamt sums the shown kinds only, so
        // where all kinds give Anna 2 of 2 trainings, 0 of 1 Punktspiel and 0 of 1 Event, 2 von 4
        // and 50 %, Testspiel alone has nothing to count and gives '- (0 von 0).
        QTest::newRow("team attendance, Testspiel only")
            << int(eAnwTeam) << -4
            << QStringLiteral("Name, Gesamt, Testspiel\n"
                              "Anna Alt, '-  (0 von 0), '-  (0 von 0),\n"
                              "Bea Berg, '-  (0 von 0), '-  (0 von 0),\n"
                              "Cem Cor, '-  (0 von 0), '-  (0 von 0),\n");
        // Without any kind the file holds Name and Gesamt only, each line ending in ", " with no
        // value after it.
        QTest::newRow("team attendance, no kind")
            << int(eAnwTeam) << 0
            << QStringLiteral("Name, Gesamt\n"
                              "Anna Alt, '-  (0 von 0), \n"
                              "Bea Berg, '-  (0 von 0), \n"
                              "Cem Cor, '-  (0 von 0), \n");
    }
    // Sets the shown kinds, prints to fill the models, exports the chosen file and compares it
    // whole with the expected text.
    void csvFiles()
    {
        QFETCH(int, kind);
        QFETCH(int, kindsShown);
        QFETCH(QString, expected);
        StatsDb s;
        QVERIFY(s.open());
        for (int k = 1; k <= 6; ++k)
            s.current()->terminArtFlags[k] = kindsShown < 0 ? k == -kindsShown : k <= kindsShown;
        RecordingDevice device;
        print(s, ePrintout(kind), device, false); // fills the models as before a printout
        const QString path = BX_Test::tempPath(QStringLiteral("team.csv"));
        // A second printer over the same database writes the file.
        BX_UI_ViewWidget_TeamPrinter printer(s.db.get());
        bool ok = false;
        switch (kind) {
        case eKader: ok = printer.printKaderToCSV(path); break;
        case eAnwSpieler: ok = printer.printAnwesenheitSpielerToCSV(path); break;
        case eAnwTeam: ok = printer.printAnwesenheitTeamToCSV(path); break;
        // The game files are checked in gameCsvFiles instead.
        default: break;
        }
        QVERIFY(ok);
        QCOMPARE(fileText(path), expected);
    }

    // Exports the team games and then Anna's games, each right after its own show call, and
    // compares the headers and data lines.
    void gameCsvFiles()
    {
        StatsDb s;
        QVERIFY(s.open());
        BX_UI_ViewWidget_TeamPrinter printer(s.db.get());
        const QString team = BX_Test::tempPath(QStringLiteral("spiele_team.csv"));
        const QString player = BX_Test::tempPath(QStringLiteral("spiele_spieler.csv"));
        s.showStatistics(s.team());
        QVERIFY(printer.printSpielleistungTeamToCSV(team));
        s.showStatistics(s.player(s.ids.anna));
        QVERIFY(printer.printSpielleistungSpielerToCSV(player));
        // Titles shared by both files' headers, after the columns each file puts first.
        const QString titles = QStringLiteral(
            "Angriffe, Feldtore, Assists, Fehlwürfe, 7m-Tore, 7m-Fehlwürfe, Abspielfehler, Technische Fehler, "
            "Abwehr, Gegentore, Gegner Fehlwürfe, Gegner 7m-Tore, Gegner 7m-Fehlwürfe, Gegner Abspielfehler, "
            "Gegner technische Fehler\n");
        // Splitting at '\n' a file that ends in a line break gives an empty last item.
        const QStringList teamLines = fileText(team).split(QLatin1Char('\n'));
        QCOMPARE(teamLines.value(0) + QLatin1Char('\n'),
                 QStringLiteral("Name, Spiele, Angriffseffektivität, Wurfeffektivität, Fehlerquote, "
                                "Angriffseffektivität Gegner, Wurfeffektivität Gegner, Fehlerquote Gegner, ")
                     + titles);
        // 2 of 3 is written 66 %, so the percentage is cut, not rounded, to a whole number.
        QCOMPARE(teamLines.value(1),
                 QStringLiteral("Anna Alt, 1, 66 %  (2 von 3), 66 %  (2 von 3), 0 %  (0 von 3), 0 %  (0 von 1), "
                                "0 %  (0 von 1), 0 %  (0 von 1), 3, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, "));
        QCOMPARE(teamLines.value(2),
                 QStringLiteral("Bea Berg, 1, 50 %  (1 von 2), '-  (0 von 0), 50 %  (1 von 2), 100 %  (1 von 1), "
                                "100 %  (1 von 1), 0 %  (0 von 1), 2, 0, 1, 0, 0, 0, 1, 0, 2, 1, 0, 0, 0, 0, 0, "));
        QCOMPARE(teamLines.size(), 5); // three players and the empty rest after the last line end
        const QStringList playerLines = fileText(player).split(QLatin1Char('\n'));
        QCOMPARE(playerLines.value(0) + QLatin1Char('\n'), QStringLiteral("Datum, Spiel, ") + titles);
        QCOMPARE(playerLines.value(1),
                 QStringLiteral("Sa. 27.09.2025, TV Zahl  -  SG Gegner, 3, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, "));
        // The header, Anna's one game and the empty rest.
        QCOMPARE(playerLines.size(), 3);
    }

    // A file that cannot be written: the critical box with the name as
    // given, false, and no file.
    void csvWriteFailure()
    {
        StatsDb s;
        QVERIFY(s.open());
        s.showSquad();
        QList<BX_Util_MessageBox::Request> boxes;
        // Every message box is answered with Ok and its request recorded in boxes.
        BX_Util_MessageBox::answerWith({QStringLiteral("Ok")}, &boxes);
        // The folder does not exist, so the file cannot be created.
        const QString path = BX_Test::tempPath(QStringLiteral("missing/folder/kader.csv"));
        BX_UI_ViewWidget_TeamPrinter printer(s.db.get());
        QVERIFY(!printer.printKaderToCSV(path));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindCritical);
        QCOMPARE(boxes.first().title, QStringLiteral("Bron Tex"));
        // The message ends with the path exactly as passed to the export.
        QCOMPARE(boxes.first().text, QStringLiteral("Fehler beim Exportieren der Datei ") + path);
        QVERIFY(!QFile::exists(path));
    }

    // A value that opens with a quote, such as a name the squad import took
    // from "\"Alt, Anna\",4", is written quoted where a field starts, so a
    // reader does not join the following records into it; after ", " the
    // quote is plain text already and stays as it is.
    void leadingQuotesKeepOneRecordPerLine()
    {
        // Python's csv reader serves as a second parser of the files; without python3 the test is
        // skipped.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        StatsDb s;
        QVERIFY(s.open());
        auto *spieler = qobject_cast<BX_DB_TableModelSpieler *>(s.db->getTableModel(eEntitySpieler));
        auto *squads = qobject_cast<BX_DB_TableModelTeamSpieler *>(s.db->getTableModel(eEntityTeamSpieler));
        // The name, the Steckbrief and the squad remark each begin with a double quote.
        BX_Util_String name(QStringLiteral("\"Dora"));
        BX_DB_Entity *dora = spieler->insertSpieler(name, 0, 0, BX_Util_Date(), BX_Util_String("\"flink\" sagt \"sie"));
        QVERIFY(dora && spieler->submitModel());
        // Dora joins the fixture's team with shirt number 5 and the remark "Joker" led by a quote.
        QVERIFY(squads->insertTeamSpieler(s.ids.team, dora->id, 5, 0, BX_Util_String("\"Joker")));
        QVERIFY(squads->submitModel());
        s.showSquad();
        BX_UI_ViewWidget_TeamPrinter printer(s.db.get());
        const QString path = BX_Test::tempPath(QStringLiteral("kader_quotes.csv"));
        QVERIFY(printer.printKaderToCSV(path));
        const QStringList lines = fileText(path).split(QLatin1Char('\n'));
        // Where a field starts right after a comma, the value is quoted and its quotes doubled, so
        // the name becomes """Dora"; the remark after ", " is written as it is.
        QCOMPARE(lines.filter(QStringLiteral("Dora")),
                 QStringList{QStringLiteral("\"\"\"Dora\", 5, ,\"\"\"flink\"\" sagt \"\"sie\", 0, 0, , \"Joker")});

        QProcess process;
        // The script prints the record count with the set of field counts, then the records whose
        // first field holds Dora.
        process.start(python, QStringList{QStringLiteral("-c"),
                                          QStringLiteral("import csv,sys\n"
                                                         "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8',newline='')))\n"
                                                         "print(len(rows), sorted(set(len(r) for r in rows)))\n"
                                                         "print([r for r in rows if 'Dora' in r[0]])\n"),
                                          path});
        // Waits at most 60 seconds for the script.
        QVERIFY(process.waitForFinished(60000));
        // Five records of eight fields, the header and four players; Python reads Dora's fields
        // back with their quotes and leading spaces.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("5 [8]"),
                              QStringLiteral("[['\"Dora', ' 5', ' ', '\"flink\" sagt \"sie', ' 0', ' 0', ' ', ' \"Joker']]")}));
    }

    // Python's csv module reads every file as one record per line, the
    // data records all with the same number of fields.
    void filesReadBackByPython()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        StatsDb s;
        QVERIFY(s.open());
        BX_UI_ViewWidget_TeamPrinter printer(s.db.get());
        QStringList files;
        // Each call records its path in files, so the script gets the files in export order and
        // prints one line per file in that order.
        auto path = [&files](const char *name) {
            files << BX_Test::tempPath(QLatin1String(name));
            return files.last();
        };
        s.showSquad();
        QVERIFY(printer.printKaderToCSV(path("kader.csv")));
        s.showAttendance(s.team());
        QVERIFY(printer.printAnwesenheitTeamToCSV(path("anwesenheit_team.csv")));
        s.showAttendance(s.player(s.ids.bea));
        QVERIFY(printer.printAnwesenheitSpielerToCSV(path("anwesenheit_spieler.csv")));
        s.showStatistics(s.team());
        QVERIFY(printer.printSpielleistungTeamToCSV(path("spiele_team.csv")));
        s.showStatistics(s.player(s.ids.anna));
        QVERIFY(printer.printSpielleistungSpielerToCSV(path("spiele_spieler.csv")));

        QProcess process;
        // For each file: the record count, the field counts of the data records and the first
        // field of the first data record.
        process.start(python, QStringList{QStringLiteral("-c"),
                                          QStringLiteral("import csv,sys\n"
                                                         "for f in sys.argv[1:]:\n"
                                                         "  rows=list(csv.reader(open(f,encoding='utf-8',newline='')))\n"
                                                         "  print(len(rows), sorted(set(len(r) for r in rows[1:])), "
                                                         "rows[1][0])\n")}
                                  + files);
        QVERIFY(process.waitForFinished(60000));
        // Team attendance, team games and player games report one field more than their columns,
        // 9, 24 and 18, because each of their data lines ends with a separator; Bea's attendance
        // has four dates and no trailing separator.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("4 [8] Anna Alt"), QStringLiteral("4 [9] Anna Alt"),
                              QStringLiteral("5 [5] Di. 02.09.2025"), QStringLiteral("4 [24] Anna Alt"),
                              QStringLiteral("2 [18] Sa. 27.09.2025")}));
    }
};

// Registers the class with the test registry.
BX_TEST_CLASS(TstTeamPrinter)
#include "tst_teamprinter.moc"
