// The game printer's evaluation sheet: the rates of the players and of the
// game, both halves attack by attack, and the per-player totals. Every
// figure is the one the game's rows computed at their last evaluation.
#include "BX_UI_ViewWidget_SpielPrinter.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"

#include <QFontMetricsF>
#include <QObject>
#include <QPainter>

namespace {
// the summary's legend: a line saying what the columns under the opponent
// count, then four lines of four codes each
constexpr int summaryLegendRows = 5;
// the attack columns an evaluation sheet has at least
constexpr int minimumAttackColumns = 34;
// the cells are brought to this height-to-width ratio
constexpr double cellAspect = 0.75;
// the first and the last attack result with a print image
constexpr int firstResult = eActionTor;
constexpr int lastResult = eActionTechnischerFehler;
}

QString BX_UI_ViewWidget_SpielPrinter::clubOfTeam(const BX_DB_Entity *team)
{
    const BX_DB_Entity *club = team ? team->getVerein() : nullptr;
    return club ? QString(club->name()) : QStringLiteral("-");
}

QString BX_UI_ViewWidget_SpielPrinter::clubName(int ofSide) const
{
    return clubOfTeam(spiel ? (ofSide == 1 ? spiel->getGast() : spiel->getHeim()) : nullptr);
}

QPixmap BX_UI_ViewWidget_SpielPrinter::printPixmap(int type)
{
    switch (type) {
    case eActionTor: return QPixmap(QStringLiteral(":/images/PixmapTor_black.png"));
    case eActionAssist: return QPixmap(QStringLiteral(":/images/PixmapAssist_black.png"));
    case eActionFehlwurf: return QPixmap(QStringLiteral(":/images/PixmapI_black.png"));
    case eAction7m: return QPixmap(QStringLiteral(":/images/Pixmap7m_black.png"));
    case eAction7mFehlwurf: return QPixmap(QStringLiteral(":/images/Pixmap7mI_black.png"));
    case eActionFangfehler: return QPixmap(QStringLiteral(":/images/PixmapAF_black.png"));
    case eActionPassfehler: return QPixmap(QStringLiteral(":/images/PixmapAP_black.png"));
    case eActionSchritte: return QPixmap(QStringLiteral(":/images/PixmapTS_black.png"));
    case eActionDoppel: return QPixmap(QStringLiteral(":/images/PixmapTD_black.png"));
    case eActionPassivesSpiel: return QPixmap(QStringLiteral(":/images/PixmapTP_black.png"));
    case eActionOffensivfoul: return QPixmap(QStringLiteral(":/images/PixmapTO_black.png"));
    case eActionKreis: return QPixmap(QStringLiteral(":/images/PixmapTK_black.png"));
    case eActionTechnischerFehler: return QPixmap(QStringLiteral(":/images/PixmapT_black.png"));
    default: return QPixmap();
    }
}

// The images are scaled to the cell once per sheet; each attack cell then
// draws the prepared one.
void BX_UI_ViewWidget_SpielPrinter::initPixmapMap()
{
    pixmaps.clear();
    for (int type = firstResult; type <= lastResult; ++type) {
        const QPixmap image = printPixmap(type);
        pixmaps.insert(type, image.isNull() || nColumnWidth <= 0 || nRowHeight <= 0
                                 ? image
                                 : image.scaled(QSize(nColumnWidth, nRowHeight), Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation));
    }
}

void BX_UI_ViewWidget_SpielPrinter::printAuswertung(QRect &sheet, QPainter *painter, bool const &print)
{
    initFontPenBrush(painter, 7, print ? 10 : 1);
    const int rows = nPlayers + nBlankRows;
    // Half a row, the rate tables (rows + 3), each half (rows + 5), the
    // summary (a player row each and three more) and its legend (half a row
    // above it and under it): four rows per player row and 14 hold that up
    // to 5 players; a larger side needs the rows its summary adds, or its
    // last players and the legend run past the sheet into the page's margin.
    nRowHeight = sheet.height() / qMax(4 * rows + 14, 3 * rows + nPlayers + 17 + summaryLegendRows);
    // Both team rows hold the same slots in a game recorded here; a file
    // written elsewhere may give the opponent more, and the half tables
    // draw all of them.
    int columns = 0;
    for (const BX_DB_EntitySpielSpieler *row : {master, opponent})
        if (row)
            columns = qMax(columns, qMax(row->nActions(0), row->nActions(1)));
    if (columns < minimumAttackColumns + 1)
        columns = minimumAttackColumns;
    nColumnWidth = sheet.width() / (columns + 6);
    if (nColumnWidth <= 0 || nRowHeight <= 0)
        return; // a sheet too small for one cell
    const double q = double(nRowHeight) / double(nColumnWidth);
    if (q > cellAspect)
        nRowHeight = int(nColumnWidth * cellAspect);
    else if (q < cellAspect)
        nColumnWidth = int(nRowHeight * 4.0 / 3.0);
    initPixmapMap();

    const int top = int(0.5 * nRowHeight) + sheet.top();
    const int left = sheet.left();
    printSpielerQuote(top, left, painter);
    printSpielQuote(top, left + (columns - 14) * nColumnWidth, painter);
    const int firstHalfTop = top + (rows + 3) * nRowHeight;
    printSpielerHalbzeit(firstHalfTop, left, 0, painter);
    const int secondHalfTop = firstHalfTop + (rows + 5) * nRowHeight;
    printSpielerHalbzeit(secondHalfTop, left, 1, painter);
    const int summaryTop = secondHalfTop + (rows + 5) * nRowHeight;
    printSpielerZusammenfassung(summaryTop, left, columns, painter);
    printZusammenfassungLegende(summaryTop + (nPlayers + 3) * nRowHeight + nRowHeight / 2, left,
                                (columns + 6) * nColumnWidth, painter);
}

void BX_UI_ViewWidget_SpielPrinter::printSpielerQuote(int top, int left, QPainter *painter)
{
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    setFill(painter, cream);
    drawCell(painter, cell(left, top, 6, 0, 6), clubName(side), centred);
    drawCell(painter, cell(left, top, 12, 0, 6), clubName((side + 1) % 2), centred);
    drawCell(painter, cell(left, top, 0, 1, 6), QObject::tr(" Name"), leftAligned);
    const QString rates[3] = {QObject::tr("AE"), QObject::tr("WE"), QObject::tr("FQ")};
    for (int k = 0; k < 6; ++k)
        drawCell(painter, cell(left, top, 6 + 2 * k, 1, 2), rates[k % 3], centred);

    setWeight(painter, QFont::Normal);
    for (int i = 1; i <= nPlayers; ++i) {
        BX_DB_EntitySpielSpieler *row = player(i);
        if (!row)
            continue;
        const bool goalkeeper = isGoalkeeper(row);
        drawCell(painter, cell(left, top, 0, i + 1, 6), QStringLiteral(" ") + playerName(row), leftAligned);
        setFill(painter, goalkeeper ? lightBlue : lightGreen);
        for (int k = 0; k < 3; ++k)
            drawCell(painter, cell(left, top, 6 + 2 * k, i + 1, 2), row->dataRates(k, false), centred);
        setFill(painter, goalkeeper ? lightPeach : lightRose);
        for (int k = 3; k < 6; ++k)
            drawCell(painter, cell(left, top, 6 + 2 * k, i + 1, 2), row->dataRates(k, false), centred);
        setFill(painter, cream);
    }
    setWeight(painter, QFont::Bold);
}

void BX_UI_ViewWidget_SpielPrinter::printSpielQuote(int top, int left, QPainter *painter)
{
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    setFill(painter, cream);
    drawCell(painter, cell(left, top, 0, 0, 8), QObject::tr(" Auswertung"), leftAligned);
    drawCell(painter, cell(left, top, 8, 0, 6), clubName(side), centred);
    drawCell(painter, cell(left, top, 14, 0, 6), clubName((side + 1) % 2), centred);

    setWeight(painter, QFont::Normal);
    const QString labels[11] = {
        QObject::tr(" Angriffe"),           QObject::tr(" Torwuerfe"),
        QObject::tr(" Feldtore"),           QObject::tr(" Fehlwuerfe"),
        QObject::tr(" 7m Tore"),            QObject::tr(" 7m Fehlwuerfe"),
        QObject::tr(" Technische Fehler"),  QObject::tr(" Abspielfehler"),
        QObject::tr(" Fehlerquote (%)"),    QObject::tr(" Wurfeffektivitaet (%)"),
        QObject::tr(" Angriffseffektivitaet (%)"),
    };
    for (int r = 1; r <= 11; ++r) {
        drawCell(painter, cell(left, top, 0, r, 8), labels[r - 1], leftAligned);
        setFill(painter, lightGreen);
        drawCell(painter, cell(left, top, 8, r, 6), master ? master->auswertungData(r - 1) : QString(), centred);
        setFill(painter, lightRose);
        drawCell(painter, cell(left, top, 14, r, 6), opponent ? opponent->auswertungData(r - 1) : QString(),
                 centred);
        setFill(painter, cream);
    }
    const QString explanations[3] = {
        QObject::tr(" AE = Angriffseffektivitaet = (Tore + Assist) / (Abschluesse + Fehler)"),
        QObject::tr(" WE = Wurfeffektivitaet = Tore / Abschluesse"),
        QObject::tr(" FQ = Fehlerquote = Fehler / (Abschluesse + Fehler)"),
    };
    // with narrow cells the longest line is wider than the table: it is set
    // smaller rather than cut at the table's edge
    for (int k = 0; k < 3; ++k)
        drawFitted(painter, cell(left, top, 0, 12 + k, 20), explanations[k], Qt::AlignLeft | Qt::AlignVCenter);
    setFill(painter, cream);
    setWeight(painter, QFont::Bold);
}

void BX_UI_ViewWidget_SpielPrinter::printSpielerHalbzeit(int top, int left, int half, QPainter *painter)
{
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const int ownSlots = master ? master->nActions(half) : 0;
    const int opponentSlots = opponent ? opponent->nActions(half) : 0;

    setFill(painter, cream);
    drawCell(painter, cell(left, top, 0, 0, 6), QObject::tr(" %1. Halbzeit").arg(half + 1), leftAligned);
    for (int j = 0; j < ownSlots; ++j)
        drawCell(painter, cell(left, top, j + 6, 0), QString::number(j + 1), centred);

    setWeight(painter, QFont::Normal);
    for (int i = 1; i <= nPlayers; ++i) {
        BX_DB_EntitySpielSpieler *row = player(i);
        drawCell(painter, cell(left, top, 0, i, 6), QStringLiteral(" ") + playerName(row), leftAligned);
        for (int j = 0; j < ownSlots && row; ++j)
            printAction(cell(left, top, j + 6, i), row, half, j, painter);
        setFill(painter, cream);
    }

    setWeight(painter, QFont::Bold);
    const QString labels[3] = {QObject::tr(" Gegneraktion"), QObject::tr(" Spieler Nr"), QObject::tr(" Assist Nr")};
    for (int k = 0; k < 3; ++k)
        drawCell(painter, cell(left, top, 0, nPlayers + 1 + k, 6), labels[k], leftAligned);

    setWeight(painter, QFont::Normal);
    auto number = [](const BX_DB_EntitySpielSpieler *row) { return QString::number(row ? row->nummer() : 0); };
    for (int j = 0; j < opponentSlots; ++j) {
        printAction(cell(left, top, j + 6, nPlayers + 1), opponent, half, j, painter);
        // A slot the opponent never attacked in (its side had fewer attacks
        // in the half) names no players: "0" would read as a shirt number.
        const BX_DB_Action *action = opponent->getAction(half, j);
        if (action && action->action == eActionNone && !action->spieler && !action->assist)
            action = nullptr;
        setFill(painter, lightRose);
        drawCell(painter, cell(left, top, j + 6, nPlayers + 2), action ? number(action->spieler) : QString(), centred);
        drawCell(painter, cell(left, top, j + 6, nPlayers + 3), action ? number(action->assist) : QString(), centred);
    }
    setFill(painter, cream);
    setWeight(painter, QFont::Bold);
}

void BX_UI_ViewWidget_SpielPrinter::printAction(QRect cell, BX_DB_EntitySpielSpieler *row, int half, int slot,
                                                QPainter *painter)
{
    const BX_DB_Action *action = row ? row->getAction(half, slot) : nullptr;
    const bool goalkeeper = isGoalkeeper(row);
    auto drawIdle = [&]() {
        if (goalkeeper)
            setFill(painter, lightBlue);
        else
            painter->setBrush(Qt::NoBrush);
        painter->drawRects(&cell, 1);
    };
    if (!action) {
        drawIdle();
        return;
    }
    const QColor onCourt = goalkeeper ? blue : green;
    const int h = int(cell.height() * 0.5);
    if (row->typ() == ePlayerMaster) {
        setFill(painter, lightRose);
        painter->drawRects(&cell, 1);
    } else {
        switch (action->status) {
        case eActionNone:
        case eActionStatusPassiv:
            drawIdle();
            break;
        case eActionStatusAktiv:
            setFill(painter, onCourt);
            painter->drawRects(&cell, 1);
            break;
        case eActionStatusAngriff:
            painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), h), onCourt);
            painter->setBrush(Qt::NoBrush);
            painter->drawRects(&cell, 1);
            break;
        case eActionStatusAbwehr:
            painter->fillRect(QRect(cell.left(), int(cell.top() + cell.height() * 0.5), cell.width(), h), onCourt);
            painter->setBrush(Qt::NoBrush);
            painter->drawRects(&cell, 1);
            break;
        default:
            break; // an unknown status: neither frame nor fill
        }
    }
    if (action->action >= firstResult && action->action <= lastResult) {
        const QPixmap image = pixmaps.value(action->action);
        if (!image.isNull())
            painter->drawPixmap(cell, image, image.rect());
    }
}

void BX_UI_ViewWidget_SpielPrinter::printSpielerZusammenfassung(int top, int left, int attackColumns,
                                                                QPainter *painter)
{
    const int e = (attackColumns * nColumnWidth) / 19;
    const int x0 = left + 6 * nColumnWidth;
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    auto rowRect = [&](int x, int width, int row) {
        const int y = top + row * nRowHeight;
        return QRect(QPoint(x, y), QPoint(x + width - 1, y + nRowHeight - 1));
    };
    // the 15 whole-unit columns, then the 8 half-unit defence columns
    auto column = [&](int j, int row) {
        if (j < 15)
            return rowRect(x0 + j * e, e, row);
        return rowRect(int(x0 + (15 + 0.5 * (j - 15)) * e), int(0.5 * e), row);
    };
    enum eFill { eCream, eOwn, eOpponent };
    struct Column
    {
        const char *header;
        // a duel and the defence against the pivot are counted won ("+")
        // and lost ("-"): the sign makes them two codes
        const char *sign;
        bool struck;
        int counter;     // the player's dataTotals counter, or dataTotalSum from 18 on
        int totalSource; // 0 empty, 1 the printed side's team row, 2 the opponent's
        int totalCounter;
        eFill fill;
    };
    static const Column columns[23] = {
        {QT_TRANSLATE_NOOP("QObject", "Ang."), "", false, 0, 1, 15, eCream},
        {QT_TRANSLATE_NOOP("QObject", "Tore"), "", false, 2, 1, 2, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "Ass."), "", false, 3, 0, 0, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "Fehl."), "", false, 4, 1, 4, eOwn},
        {markCodes[eCode7m].source, "", false, 5, 1, 5, eOwn},
        {markCodes[eCode7m].source, "", true, 6, 1, 6, eOwn},
        {markCodes[eCodePassing].source, "", false, 7, 1, 7, eOwn},
        {markCodes[eCodeTechnical].source, "", false, 8, 1, 8, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "Abw."), "", false, 1, 2, 15, eCream},
        {QT_TRANSLATE_NOOP("QObject", "Tore"), "", false, 9, 2, 2, eOpponent},
        {QT_TRANSLATE_NOOP("QObject", "Fehl."), "", false, 10, 2, 4, eOpponent},
        {markCodes[eCode7m].source, "", false, 11, 2, 5, eOpponent},
        {markCodes[eCode7m].source, "", true, 12, 2, 6, eOpponent},
        {markCodes[eCodePassing].source, "", false, 13, 2, 7, eOpponent},
        {markCodes[eCodeTechnical].source, "", false, 14, 2, 8, eOpponent},
        {QT_TRANSLATE_NOOP("QObject", "Bl"), "", false, 18, 0, 0, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "BA"), "", false, 19, 0, 0, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "Zw"), "+", false, 20, 0, 0, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "Kr"), "+", false, 21, 0, 0, eOwn},
        {QT_TRANSLATE_NOOP("QObject", "Wu"), "", false, 22, 0, 0, eOpponent},
        {QT_TRANSLATE_NOOP("QObject", "ZO"), "", false, 23, 0, 0, eOpponent},
        {QT_TRANSLATE_NOOP("QObject", "Zw"), "-", false, 24, 0, 0, eOpponent},
        {QT_TRANSLATE_NOOP("QObject", "Kr"), "-", false, 25, 0, 0, eOpponent},
    };

    // headers: the clubs over their columns, then the column names
    setFill(painter, cream);
    setPointSize(painter, 7);
    drawCell(painter, rowRect(x0 + e, 7 * e, 0), clubName(side), centred);
    drawCell(painter, rowRect(x0 + 9 * e, 6 * e, 0), clubName((side + 1) % 2), centred);
    drawCell(painter, cell(left, top, 0, 1, 6), QObject::tr(" Name"), leftAligned);
    for (int j = 0; j < 23; ++j) {
        font.setStrikeOut(columns[j].struck);
        painter->setFont(font);
        drawCell(painter, column(j, 1), QObject::tr(columns[j].header) + QLatin1String(columns[j].sign), centred);
    }
    font.setStrikeOut(false);
    painter->setFont(font);

    // the sides' totals
    setWeight(painter, QFont::Normal);
    drawCell(painter, cell(left, top, 0, 2, 6), QObject::tr(" Gesamt"), leftAligned);
    setPointSize(painter, 4);
    for (int j = 0; j < 23; ++j) {
        const BX_DB_EntitySpielSpieler *source =
            columns[j].totalSource == 1 ? master : columns[j].totalSource == 2 ? opponent : nullptr;
        drawCell(painter, column(j, 2), source ? source->dataTotals(columns[j].totalCounter) : QString(), centred);
    }
    setPointSize(painter, 7);

    // one row per player
    for (int i = 1; i <= nPlayers; ++i) {
        BX_DB_EntitySpielSpieler *row = player(i);
        if (!row)
            continue;
        const bool goalkeeper = isGoalkeeper(row);
        drawCell(painter, cell(left, top, 0, i + 2, 6), QStringLiteral(" ") + playerName(row), leftAligned);
        setPointSize(painter, 4);
        for (int j = 0; j < 23; ++j) {
            const Column &c = columns[j];
            setFill(painter, c.fill == eCream ? cream
                             : c.fill == eOwn ? (goalkeeper ? lightBlue : lightGreen)
                                              : (goalkeeper ? lightPeach : lightRose));
            drawCell(painter, column(j, i + 2), c.counter >= 18 ? row->dataTotalSum(c.counter) : row->dataTotals(c.counter),
                     centred);
        }
        setFill(painter, cream);
        setPointSize(painter, 7);
    }
    setWeight(painter, QFont::Bold);
}

// Every code of the summary's header is explained under it, each by a line
// of its own; the columns under the opponent's club are the same codes for
// the opponent's attacks, which the first line says.
void BX_UI_ViewWidget_SpielPrinter::printZusammenfassungLegende(int top, int left, int width, QPainter *painter)
{
    struct Entry
    {
        QString code;
        bool struck;
        QString meaning;
    };
    const QString won = QStringLiteral("+");
    const QString lost = QStringLiteral("-");
    const Entry entries[16] = {
        {QObject::tr("Ang."), false, QObject::tr("Angriffe")},
        {QObject::tr("Ass."), false, QObject::tr("Assists")},
        {QObject::tr("Fehl."), false, QObject::tr("Fehlwuerfe")},
        {markCode(eCode7m), false, QObject::tr("7m Tore")},
        {markCode(eCode7m), true, QObject::tr("7m Fehlwuerfe")},
        {markCode(eCodePassing), false, QObject::tr("Abspielfehler")},
        {markCode(eCodeTechnical), false, QObject::tr("Technische Fehler")},
        {QObject::tr("Abw."), false, QObject::tr("Abwehr")},
        {QObject::tr("Bl"), false, QObject::tr("Paraden/Blocks")},
        {QObject::tr("BA"), false, QObject::tr("Baelle Abgefangen")},
        {QObject::tr("Zw") + won, false, QObject::tr("Zweikampf gewonnen")},
        {QObject::tr("Kr") + won, false, QObject::tr("Abwehr gegen Kreis gewonnen")},
        {QObject::tr("Wu"), false, QObject::tr("Wurf zugelassen")},
        {QObject::tr("ZO"), false, QObject::tr("Zuordnungsfehler")},
        {QObject::tr("Zw") + lost, false, QObject::tr("Zweikampf verloren")},
        {QObject::tr("Kr") + lost, false, QObject::tr("Abwehr gegen Kreis verloren")},
    };
    const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
    setPointSize(painter, 7);
    setWeight(painter, QFont::Normal);
    const auto line = [&](int row, int x, int w) {
        return QRect(left + x, top + row * nRowHeight, w, nRowHeight);
    };
    drawFitted(painter, line(0, 0, width),
               QObject::tr(" Unter dem Verein des Gegners: dieselben Spalten für seine Angriffe, während der "
                           "Spieler abwehrt"),
               leftAligned);
    // Four entries a line, each column as wide as its longest code and
    // meaning: a long meaning ("Beálló elleni védekezés sikeres") takes the
    // room a short one leaves. When the four together are wider than the
    // sheet, the whole legend is set smaller alike, never one line alone.
    const QString gap = QStringLiteral("  ");
    qreal codeWidths[4] = {0, 0, 0, 0};
    qreal meaningWidths[4] = {0, 0, 0, 0};
    {
        const QFontMetricsF metrics(font, painter->device());
        for (int k = 0; k < 16; ++k) {
            const int c = k % 4;
            codeWidths[c] = qMax(codeWidths[c], metrics.horizontalAdvance(QStringLiteral(" ") + entries[k].code + gap));
            meaningWidths[c] =
                qMax(meaningWidths[c], metrics.horizontalAdvance(QStringLiteral("= ") + entries[k].meaning + gap));
        }
    }
    qreal needed = 0;
    for (int c = 0; c < 4; ++c)
        needed += codeWidths[c] + meaningWidths[c];
    const qreal scale = needed > width ? width / needed : 1.0;
    const QFont legendFont = font;
    if (scale < 1.0) {
        font.setPointSizeF(font.pointSizeF() * scale);
        painter->setFont(font);
    }
    // the room left over goes to the columns alike
    const qreal spare = scale < 1.0 ? 0 : (width - needed) / 4;
    qreal columnLeft[4];
    qreal x = 0;
    for (int c = 0; c < 4; ++c) {
        columnLeft[c] = x;
        x += (codeWidths[c] + meaningWidths[c]) * scale + spare;
    }
    for (int k = 0; k < 16; ++k) {
        const int c = k % 4;
        const int row = 1 + k / 4;
        const int codeLeft = qRound(columnLeft[c]);
        const int meaningLeft = qRound(columnLeft[c] + codeWidths[c] * scale);
        const int columnRight = c == 3 ? width : qRound(columnLeft[c + 1]);
        font.setStrikeOut(entries[k].struck);
        painter->setFont(font);
        drawFitted(painter, line(row, codeLeft, meaningLeft - codeLeft), QStringLiteral(" ") + entries[k].code,
                   leftAligned);
        font.setStrikeOut(false);
        painter->setFont(font);
        drawFitted(painter, line(row, meaningLeft, columnRight - meaningLeft),
                   QStringLiteral("= ") + entries[k].meaning, leftAligned);
    }
    font = legendFont;
    painter->setFont(font);
    setWeight(painter, QFont::Bold);
}
