// The game printer: its cells, its players and the recording template. The
// evaluation sheet is in BX_UI_ViewWidget_SpielPrinter_Auswertung.cpp.
#include "BX_UI_ViewWidget_SpielPrinter.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"

#include <QFontMetricsF>
#include <QObject>
#include <QPainter>
#include <QtMath>

// These are the cell fills. Cream is used for headers and name cells. In the attack grid,
// lightBlue marks goalkeeper rows, lightGreen marks all other rows, and lightRose marks the
// opponent rows.
const QColor BX_UI_ViewWidget_SpielPrinter::cream(239, 237, 225);
const QColor BX_UI_ViewWidget_SpielPrinter::lightBlue(225, 227, 239);
const QColor BX_UI_ViewWidget_SpielPrinter::lightGreen(225, 239, 237);
const QColor BX_UI_ViewWidget_SpielPrinter::lightPeach(239, 230, 225);
const QColor BX_UI_ViewWidget_SpielPrinter::lightRose(239, 225, 234);
const QColor BX_UI_ViewWidget_SpielPrinter::blue(181, 214, 237);
const QColor BX_UI_ViewWidget_SpielPrinter::green(132, 225, 171);

// "AF" alone is also the statistics' column of all ball-handling errors: the
// legend's catching error is told apart by its comment
const BX_UI_ViewWidget_SpielPrinter::MarkCodeText BX_UI_ViewWidget_SpielPrinter::markCodes[eCodeCount] = {
    QT_TRANSLATE_NOOP3("QObject", "X", ""),  QT_TRANSLATE_NOOP3("QObject", "+", ""),
    QT_TRANSLATE_NOOP3("QObject", "I", ""),  QT_TRANSLATE_NOOP3("QObject", "7m", ""),
    QT_TRANSLATE_NOOP3("QObject", "T", ""),  QT_TRANSLATE_NOOP3("QObject", "TO", ""),
    QT_TRANSLATE_NOOP3("QObject", "TK", ""), QT_TRANSLATE_NOOP3("QObject", "TS", ""),
    QT_TRANSLATE_NOOP3("QObject", "TD", ""), QT_TRANSLATE_NOOP3("QObject", "TP", ""),
    QT_TRANSLATE_NOOP3("QObject", "AF", "catching error"), QT_TRANSLATE_NOOP3("QObject", "AP", ""),
    QT_TRANSLATE_NOOP3("QObject", "A", ""),
};

QString BX_UI_ViewWidget_SpielPrinter::markCode(eMarkCode code)
{
    // A code outside the enum, eCodeCount included, gives an empty string instead of reading past
    // the table.
    if (code < 0 || code >= eCodeCount)
        return QString();
    const MarkCodeText &text = markCodes[code];
    // An empty comment is passed to tr as null. The table gives only the catching error's "AF" a
    // comment, and that comment keeps its translation apart from the plain "AF".
    return QObject::tr(text.source, *text.comment ? text.comment : nullptr);
}

namespace {
// a sheet keeps at least this many rows for players, filled or blank
constexpr int minimumPlayerRows = 14;
// the recording template never gets more columns than this
constexpr int maximumTemplateColumns = 47;
}

// Any side other than 1 is printed as side 0. Without a game every count stays 0, so the sheets
// get only blank rows.
BX_UI_ViewWidget_SpielPrinter::BX_UI_ViewWidget_SpielPrinter(BX_DB_EntitySpiel *game, int printedSide,
                                                             BX_DB_SortTableModel *proxy)
    : spiel(game), sortModel(proxy), side(printedSide == 1 ? 1 : 0)
{
    if (spiel) {
        master = spiel->get_Master(side);
        // (side + 1) % 2 picks the other side: 0 gives 1 and 1 gives 0.
        opponent = spiel->get_Master((side + 1) % 2);
        nPlayers = spiel->nSpieler(side);
    }
    // Short lists are padded up to 14 rows. For example, 10 players get 4 blank rows and 20
    // players get none.
    nBlankRows = nPlayers < minimumPlayerRows ? minimumPlayerRows - nPlayers : 0;
}

// Resets the member font, pen and brush, which the helpers below change and restore. The font
// keeps the painter's family but becomes bold at the given size, so each sheet starts from the
// same state.
void BX_UI_ViewWidget_SpielPrinter::initFontPenBrush(QPainter *painter, int pointSize, int penWidth)
{
    font = painter->font();
    font.setPointSize(pointSize);
    font.setWeight(QFont::Bold);
    pen = QPen(QColor(Qt::black));
    pen.setWidth(penWidth);
    brush = QBrush(cream, Qt::SolidPattern);
    painter->setFont(font);
    painter->setPen(pen);
    painter->setBrush(brush);
}

// --- cells --------------------------------------------------------------------------------

QRect BX_UI_ViewWidget_SpielPrinter::cell(int left, int top, int column, int row, int width) const
{
    // Cells touch without overlapping. With a column width of 30 and a row height of 25, cell(100,
    // 50, 2, 1, 3) spans x 160 to 249 and y 75 to 99. The -1 keeps each edge one pixel short of
    // the next cell's origin.
    const int x = left + column * nColumnWidth;
    const int y = top + row * nRowHeight;
    return QRect(QPoint(x, y), QPoint(x + width * nColumnWidth - 1, y + nRowHeight - 1));
}

void BX_UI_ViewWidget_SpielPrinter::drawCell(QPainter *painter, const QRect &rect, const QString &text,
                                             Qt::Alignment alignment)
{
    // drawRects uses the current pen and brush, so callers set the fill before each cell.
    painter->drawRects(&rect, 1);
    drawFitted(painter, rect, text, alignment);
}

// A long name or label would run over the next cell's border: it is drawn
// in a smaller size that fits the cell instead.
void BX_UI_ViewWidget_SpielPrinter::drawFitted(QPainter *painter, const QRect &rect, const QString &text,
                                               Qt::Alignment alignment)
{
    // An empty text leaves the frame as it is.
    if (text.isEmpty())
        return;
    const QFont fitted = fittedFont(font, text, rect.width() - 1, painter->device());
    // The font is set and put back only when it actually changed, so afterwards the member font is
    // again the painter's font.
    if (fitted != font)
        painter->setFont(fitted);
    painter->drawText(rect, int(alignment), text);
    if (fitted != font)
        painter->setFont(font);
}

QFont BX_UI_ViewWidget_SpielPrinter::fittedFont(const QFont &font, const QString &text, qreal room,
                                               QPaintDevice *device)
{
    const qreal needed = QFontMetricsF(font, device).horizontalAdvance(text);
    // A text that already fits, or a rectangle with no width, keeps the font unchanged.
    if (needed <= room || room <= 0)
        return font;
    QFont smaller = font;
    // The first guess scales the size by room/needed. For example, a 9-point text 120 wide in 90
    // of room gets 6.75 points. The size never goes below 1.
    qreal size = qMax(1.0, font.pointSizeF() * room / needed);
    smaller.setPointSizeF(size);
    // the glyphs' widths do not shrink exactly with the size: measured again
    for (int step = 0; step < 10 && size > 1.0 && QFontMetricsF(smaller, device).horizontalAdvance(text) > room;
         ++step) {
        // Each step takes 5% off and measures again, for at most ten steps. If the text still
        // overflows, the last size tried is returned.
        size = qMax(1.0, size * 0.95);
        smaller.setPointSizeF(size);
    }
    return smaller;
}

// Like setPointSize and setFill, this changes the member state and applies it to the painter at
// once, so the two never disagree.
void BX_UI_ViewWidget_SpielPrinter::setWeight(QPainter *painter, int weight)
{
    font.setWeight(QFont::Weight(weight));
    painter->setFont(font);
}

void BX_UI_ViewWidget_SpielPrinter::setPointSize(QPainter *painter, int pointSize)
{
    font.setPointSize(pointSize);
    painter->setFont(font);
}

void BX_UI_ViewWidget_SpielPrinter::setFill(QPainter *painter, const QColor &colour)
{
    brush = QBrush(colour, Qt::SolidPattern);
    painter->setBrush(brush);
}

// --- players ------------------------------------------------------------------------------

bool BX_UI_ViewWidget_SpielPrinter::isGoalkeeper(const BX_DB_EntitySpielSpieler *row)
{
    // A null row counts as a field player, so blank rows get the field-player fills.
    return row && row->typ() == ePlayerTor;
}

QString BX_UI_ViewWidget_SpielPrinter::playerName(const BX_DB_EntitySpielSpieler *row)
{
    // A null row, or a row with no person, gives an empty name.
    const BX_DB_Entity *person = row ? row->getSpieler() : nullptr;
    return person ? QString(person->name()) : QString();
}

BX_DB_EntitySpielSpieler *BX_UI_ViewWidget_SpielPrinter::player(int i) const
{
    // Players are numbered from 1. Without a game, or for i outside 1 to nPlayers, there is no
    // player.
    if (!spiel || i < 1 || i > nPlayers)
        return nullptr;
    // Row i of the evaluation table shows the i-th player of the printed
    // side; a row that maps elsewhere (the table shows another game or
    // side) falls back to the game's own order rather than print a stranger.
    if (sortModel && i < sortModel->rowCount()) {
        // For example, when proxy row 3 maps to source row 5, the third printed player is this
        // side's entry at index 4.
        const int s = sortModel->mapToSource(sortModel->index(i, 0)).row();
        if (s >= 1 && s <= nPlayers)
            return spiel->get_SpielSpieler(s - 1, side);
    }
    // When there is no proxy, or i lies beyond its rows, player i is simply the side's entry at
    // index i - 1.
    return spiel->get_SpielSpieler(i - 1, side);
}

// --- the recording template ---------------------------------------------------------------

void BX_UI_ViewWidget_SpielPrinter::printVorlage(QRect &sheet, QPainter *painter, bool const &print)
{
    // The pen is 15 units wide when printing and 1 otherwise.
    initFontPenBrush(painter, 9, print ? 15 : 1);
    pen.setColor(QColor(Qt::black));
    painter->setPen(pen);

    const int rows = nPlayers + nBlankRows;
    // The height is shared among 2*rows + 7 rows. That covers half a row of margin, the tally
    // table and one gap row (rows + 2), and the attack grid (rows + 4). For example, 14 rows on a
    // sheet 700 high give rows 20 high and columns 24 wide.
    nRowHeight = sheet.height() / (2 * rows + 7);
    nColumnWidth = int(1.2 * nRowHeight);
    if (nColumnWidth <= 0)
        return; // a sheet too small for one row
    // For example, a sheet 1000 wide with columns 24 wide holds 41 columns; there are never more
    // than 47.
    const int columns = qMin(sheet.width() / nColumnWidth, maximumTemplateColumns);
    const int top = int(0.5 * nRowHeight) + sheet.top();
    const int left = sheet.left();

    // The tally table spans 6 + 1 + 4 + 7 × 2 = 25 columns. Subtracting 26 leaves one free column
    // before the legend.
    printVorlageSumme(top, left, 6, 1, 4, painter);
    // the legend takes the room its longest description needs at the sheet's
    // size, up to a column before the summary's 25 columns end
    const int legendColumns = vorlageLegendeColumns(columns - 26, painter);
    // The legend is aligned to the right edge. With 41 columns and a legend 8 wide, it starts at
    // column 33.
    printVorlageLegende(top, left + (columns - legendColumns) * nColumnWidth, legendColumns, painter);
    // The grid starts one row below the tally table's last row. Its attack columns take all the
    // width left after the 7 columns of name and number.
    printVorlageAktionen(top + (rows + 2) * nRowHeight, left, 6, 1, columns - 7, painter);
}

void BX_UI_ViewWidget_SpielPrinter::printVorlageSumme(int top, int left, int nameColumns, int numberColumns,
                                                      int dateColumns, QPainter *painter)
{
    const int numberAt = nameColumns;
    const int dateAt = nameColumns + numberColumns;
    // Columns 0 to 5 hold the name, column 6 the number, columns 7 to 10 the date, and the tally
    // boxes start at 11.
    const int boxesAt = dateAt + dateColumns;
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // the seven marks a coach tallies, two columns each
    const QString marks[7] = {markCode(eCodeGoal), markCode(eCodeAssist), markCode(eCodeMiss), markCode(eCode7m),
                              markCode(eCode7m),   markCode(eCodeTechnical), markCode(eCodePassing)};
    // The fifth mark repeats 7m and is drawn struck out, which is how the sheet tells a missed
    // penalty from a scored one.
    const int struckMark = 4;

    setFill(painter, cream);
    drawCell(painter, cell(left, top, 0, 0, nameColumns), QObject::tr(" Name"), leftAligned);
    drawCell(painter, cell(left, top, numberAt, 0, numberColumns), QObject::tr(" Nr"), leftAligned);
    drawCell(painter, cell(left, top, dateAt, 0, dateColumns), QObject::tr(" Geb. Datum"), leftAligned);
    for (int k = 0; k < 7; ++k) {
        if (k == struckMark) {
            // Strike-out is set on the member font and undone right after the cell, so only that
            // one header cell is struck.
            font.setStrikeOut(true);
            painter->setFont(font);
        }
        drawCell(painter, cell(left, top, boxesAt + 2 * k, 0, 2), marks[k], centred);
        if (k == struckMark) {
            font.setStrikeOut(false);
            painter->setFont(font);
        }
    }

    BX_DB_Translator *translator = spiel && spiel->dataBase ? spiel->dataBase->getTranslator() : nullptr;
    // Without a game, database or translator, birth dates are formatted for eLanguageDE.
    const eLanguageType language = translator ? translator->getLanguageType() : eLanguageDE;
    setWeight(painter, QFont::Normal);
    for (int r = 1; r <= nPlayers + nBlankRows; ++r) {
        BX_DB_EntitySpielSpieler *row = r <= nPlayers ? player(r) : nullptr;
        QString name, number, born;
        // Blank rows keep all three texts empty, leaving cells to fill in by hand.
        if (row) {
            const BX_DB_Entity *person = row->getSpieler();
            name = QStringLiteral(" %1").arg(playerName(row));
            number = QStringLiteral(" %1").arg(row->nummer());
            born = QStringLiteral(" %1").arg(person ? person->datum().localString(language) : QString());
        }
        drawCell(painter, cell(left, top, 0, r, nameColumns), name, leftAligned);
        drawCell(painter, cell(left, top, numberAt, r, numberColumns), number, leftAligned);
        drawCell(painter, cell(left, top, dateAt, r, dateColumns), born, leftAligned);
        // Tally boxes are drawn without a fill. Cream is set back afterwards for the next row's
        // name cells.
        painter->setBrush(Qt::NoBrush);
        for (int k = 0; k < 7; ++k)
            drawCell(painter, cell(left, top, boxesAt + 2 * k, r, 2));
        setFill(painter, cream);
    }
    setWeight(painter, QFont::Bold);
}

namespace {

using Printer = BX_UI_ViewWidget_SpielPrinter;

// One legend line: a mark code and its description.
struct VorlageEntry
{
    Printer::eMarkCode code;
    QString description;
};

// every code of the tally header has its line, the two family letters too
QList<VorlageEntry> vorlageEntries()
{
    // The list is built again at each call, so the descriptions come out in the current language.
    // 7m appears twice, and the fifth line is the one drawn struck.
    return {
        {Printer::eCodeGoal, QObject::tr("Tor")},
        {Printer::eCodeAssist, QObject::tr("Assist")},
        {Printer::eCodeMiss, QObject::tr("Fehlwurf")},
        {Printer::eCode7m, QObject::tr("7m Tor")},
        {Printer::eCode7m, QObject::tr("7m Fehlwurf")},
        {Printer::eCodeTechnical, QObject::tr("Technischer Fehler")},
        {Printer::eCodeOffensiveFoul, QObject::tr("Offensivfoul")},
        {Printer::eCodeArea, QObject::tr("Kreis betreten")},
        {Printer::eCodeSteps, QObject::tr("Schrittfehler")},
        {Printer::eCodeDribble, QObject::tr("Dribblingfehler")},
        {Printer::eCodePassive, QObject::tr("Passives Spiel")},
        {Printer::eCodePassing, QObject::tr("Abspielfehler")},
        {Printer::eCodeCatching, QObject::tr("Fangfehler")},
        {Printer::eCodePass, QObject::tr("Passfehler")},
    };
}

// the columns of the legend's code, its "=" standing in the column after them
int vorlageKeyColumns(const QFont &font, QPaintDevice *device, int columnWidth)
{
    const QFontMetricsF metrics(font, device);
    qreal widest = 0;
    for (const VorlageEntry &entry : vorlageEntries())
        widest = qMax(widest, metrics.horizontalAdvance(QStringLiteral(" ") + Printer::markCode(entry.code)));
    // the code may reach into the "=" column up to the sign
    const qreal room = columnWidth + (columnWidth - metrics.horizontalAdvance(QStringLiteral("="))) / 2 - 1;
    // For example, with columns 24 wide and an "=" 6 wide, room is 24 + 9 - 1 = 32. A widest code
    // of 40 then needs 1 + ceil(8 / 24) = 2 columns, while one of 30 needs 1.
    return widest <= room ? 1 : 1 + qCeil((widest - room) / columnWidth);
}

}

int BX_UI_ViewWidget_SpielPrinter::vorlageLegendeColumns(int available, QPainter *painter) const
{
    // Before a sheet's layout is set there is no column width to measure by, so the minimum of 8
    // is returned.
    if (nColumnWidth <= 0)
        return 8;
    const QFontMetricsF metrics(font, painter->device());
    qreal widest = 0;
    for (const VorlageEntry &entry : vorlageEntries())
        widest = qMax(widest, metrics.horizontalAdvance(entry.description + QStringLiteral(" ")));
    // The total is the key columns, plus one column for "=", plus the description's columns. For
    // example, one key column and a description 130 wide at 24 per column give 1 + 1 + 6 = 8.
    const int needed = vorlageKeyColumns(font, painter->device(), nColumnWidth) + 1 + qCeil(widest / nColumnWidth);
    // a narrow sheet keeps the eight columns and fits the texts into them
    return qMax(8, qMin(needed, available));
}

void BX_UI_ViewWidget_SpielPrinter::printVorlageLegende(int top, int left, int width, QPainter *painter)
{
    const QList<VorlageEntry> entries = vorlageEntries();
    // The fifth entry, the second 7m, is drawn struck out, matching the tally header's fifth mark.
    const int struckEntry = 4;
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    // The key ends before the "=" and the description inside the frame, so
    // that neither runs into the next text nor past the sheet's right edge.
    const QString equals = QStringLiteral("=");
    const int equalsWidth = qCeil(QFontMetricsF(font, painter->device()).horizontalAdvance(equals));
    // The key is kept to at most width - 3 columns, and at least 1, so that "=" and the
    // description still have room.
    const int keyColumns = qMin(vorlageKeyColumns(font, painter->device(), nColumnWidth), qMax(1, width - 3));
    // The key's width stops one pixel before the centred "=". For example, one key column 24 wide
    // and an "=" 6 wide give 24 + 9 - 1 = 32, while the sign starts at 33.
    const int keyWidth = keyColumns * nColumnWidth + (nColumnWidth - equalsWidth) / 2 - 1;
    setFill(painter, cream);
    for (int k = 0; k < entries.size(); ++k) {
        const QRect frame = cell(left, top, 0, k, width);
        // Each line's frame spans the whole legend width. The key, the sign and the description
        // are drawn inside it without borders of their own.
        painter->drawRects(&frame, 1);
        if (k == struckEntry) {
            font.setStrikeOut(true);
            painter->setFont(font);
        }
        drawFitted(painter, QRect(frame.left(), frame.top(), keyWidth, frame.height()),
                   QStringLiteral(" ") + markCode(entries[k].code), leftAligned);
        if (k == struckEntry) {
            font.setStrikeOut(false);
            painter->setFont(font);
        }
        // The "=" is drawn at the full font size, centred in its own column.
        painter->drawText(cell(left, top, keyColumns, k), Qt::AlignHCenter | Qt::AlignVCenter, equals);
        drawFitted(painter, cell(left, top, keyColumns + 1, k, width - keyColumns - 1), entries[k].description,
                   leftAligned);
    }
}

void BX_UI_ViewWidget_SpielPrinter::printVorlageAktionen(int top, int left, int nameColumns, int numberColumns,
                                                         int attacks, QPainter *painter)
{
    const int attacksAt = nameColumns + numberColumns;
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

    setFill(painter, cream);
    drawCell(painter, cell(left, top, 0, 0, nameColumns), QObject::tr(" Name"), leftAligned);
    drawCell(painter, cell(left, top, nameColumns, 0, numberColumns), QObject::tr(" Nr"), leftAligned);
    // Attack columns are numbered from 1 in the header row.
    for (int a = 0; a < attacks; ++a)
        drawCell(painter, cell(left, top, attacksAt + a, 0), QString::number(a + 1), Qt::AlignHCenter | Qt::AlignVCenter);

    setWeight(painter, QFont::Normal);
    // r is declared outside the loop so the three label rows can follow directly after the last
    // player or blank row.
    int r = 1;
    for (; r <= nPlayers + nBlankRows; ++r) {
        BX_DB_EntitySpielSpieler *row = r <= nPlayers ? player(r) : nullptr;
        drawCell(painter, cell(left, top, 0, r, nameColumns),
                 row ? QStringLiteral(" %1").arg(playerName(row)) : QString(), leftAligned);
        drawCell(painter, cell(left, top, nameColumns, r, numberColumns),
                 row ? QStringLiteral(" %1").arg(row->nummer()) : QString(), leftAligned);
        // Attack cells are light blue for goalkeepers, and light green for field players and blank
        // rows.
        setFill(painter, isGoalkeeper(row) ? lightBlue : lightGreen);
        for (int a = 0; a < attacks; ++a)
            drawCell(painter, cell(left, top, attacksAt + a, r));
        setFill(painter, cream);
    }

    setWeight(painter, QFont::Bold);
    const QString labels[3] = {QObject::tr(" Gegneraktion"), QObject::tr(" Spieler Nr"), QObject::tr(" Assist Nr")};
    for (const QString &label : labels) {
        // Each label spans the name and number columns, and the attack cells to its right are
        // filled light rose.
        drawCell(painter, cell(left, top, 0, r, attacksAt), label, leftAligned);
        setFill(painter, lightRose);
        for (int a = 0; a < attacks; ++a)
            drawCell(painter, cell(left, top, attacksAt + a, r));
        setFill(painter, cream);
        ++r;
    }
}
