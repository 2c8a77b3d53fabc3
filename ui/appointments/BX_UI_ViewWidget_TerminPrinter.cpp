/*
 * Chooses a team's appointments and puts them out as a paged table or as CSV and iCalendar files.
 * termineOfTeam collects the team's stored rows together with the table model's pending rows,
 * drops removed ones and duplicates and sorts them by date and start time. passes applies the
 * chosen date range and the six kind switches, and chosenTermine combines both for the exports.
 * printTrainingsplan lays out the columns from fixed shares of the page, repeats the header row on
 * each new page and splits an appointment whose summary runs past the page over the following
 * ones.
 */
#include "BX_UI_ViewWidget_TerminPrinter.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_TeamPrinter.h"
#include "BX_Util_Global.h"
#include "BX_Util_String.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

namespace {

// The order matches columnTitles and the showColumn flags, and is used as their index.
enum eColumn { eDatum, eUhrzeit, eArt, eOrt, eZusammenfassung };

// the column headers; every one begins with a blank
const char *const columnTitles[5] = {QT_TRANSLATE_NOOP("QObject", " Datum"), QT_TRANSLATE_NOOP("QObject", " Uhrzeit"),
                                     QT_TRANSLATE_NOOP("QObject", " Art"), QT_TRANSLATE_NOOP("QObject", " Ort"),
                                     QT_TRANSLATE_NOOP("QObject", " Zusammenfassung")};

// a page holds its column headers and 47 lines of appointments
const int linesPerArea = 50;
const int lastLine = 48;

int kindOf(const BX_DB_EntityTermin *termin)
{
    const BX_DB_Entity *art = termin->getTerminArt();
    return art ? art->id : 0;
}

QString kindName(const BX_DB_EntityTermin *termin)
{
    const BX_DB_Entity *art = termin->getTerminArt();
    return art ? QString(art->name()) : QString();
}

// A cell's one-line text in a smaller font where the column is too narrow
// for it: the column widths are fixed shares of the page, and a date or a
// place cut off at the cell's edge would be lost on paper.
void drawFitted(QPainter *painter, const QRect &cell, const QString &text)
{
    const QFont font = painter->font();
    // measured on the painter's device: a printer has many more dots per inch than the screen
    const int advance = painter->fontMetrics().horizontalAdvance(text);
    const int room = cell.width() - 2;
    // With a 10 point font, room 98 and an advance of 140, the text is drawn at 7 points; the size
    // never goes below 5 points, and the painter's font is restored after.
    if (advance > room && room > 0 && font.pointSizeF() > 0) {
        QFont smaller = font;
        smaller.setPointSizeF(qMax(5.0, font.pointSizeF() * room / advance));
        painter->setFont(smaller);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->setFont(font);
        return;
    }
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void setWeight(QPainter *painter, QFont::Weight weight)
{
    QFont font = painter->font();
    font.setWeight(weight);
    painter->setFont(font);
}

}

BX_UI_ViewWidget_TerminPrinter::BX_UI_ViewWidget_TerminPrinter(BX_DataBase *dataBase, BX_DB_Entity *team, bool art1,
                                                               bool art2, bool art3, bool art4, bool art5, bool art6,
                                                               bool gesamt, QDate von, QDate bis, bool datum, bool art,
                                                               bool ort, bool uhrzeit, bool zusammenfassung)
    : dataBase(dataBase)
    , team(team)
    , includeArt{art1, art2, art3, art4, art5, art6}
    , gesamt(gesamt)
    , von(von)
    , bis(bis)
    , showColumn{datum, uhrzeit, art, ort, zusammenfassung}
{
}

void BX_UI_ViewWidget_TerminPrinter::initFontPenBrush(QPainter *painter, int pointSize, int penWidth)
{
    const BX_UI_PrintOutput::CellStyle style = BX_UI_PrintOutput::setCellStyle(
        painter, true, pointSize, penWidth, BX_UI_ViewWidget_TeamPrinter::headerColor());
    font = style.font;
    pen = style.pen;
    brush = style.brush;
}

// --- the choice of appointments ------------------------------------------------------------

QList<BX_DB_EntityTermin *> BX_UI_ViewWidget_TerminPrinter::termineOfTeam(BX_DataBase *dataBase, BX_DB_Entity *team)
{
    QList<BX_DB_EntityTermin *> termine;
    // Without a database, a team or an appointments model the list stays empty.
    BX_DB_TableModel *model = dataBase && team ? dataBase->getTableModel(eEntityTermin) : nullptr;
    if (!model)
        return termine;

    // the stored rows of the team, whatever the model's filter shows now
    QList<int> ids;
    QSqlQuery query(dataBase->getSqlDatabase());
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(QString(BX_Util_Global::columnId()), QString(BX_Util_Global::tableTermin()),
                           QString(BX_Util_Global::tableTeam())));
    query.addBindValue(team->id);
    if (query.exec())
        while (query.next())
            ids << BX_DB_TableModel::storedId(query.value(0));
    QList<BX_DB_Entity *> candidates = model->getEntities(ids);
    // and the model's rows with their pending edits (new rows, a changed team)
    model->fetchAllRows();
    for (int row = 0; row < model->rowCount(); ++row)
        candidates << model->getRecord(row);

    QSet<const BX_DB_Entity *> seen;
    for (BX_DB_Entity *entity : candidates) {
        // The same appointment can come from both the stored ids and the model rows; the set keeps
        // only its first copy, and removed entries or other entity types are dropped.
        if (!entity || entity->isRemoved() || entity->entityType != eEntityTermin || seen.contains(entity))
            continue;
        seen.insert(entity);
        // The team is checked on the entity itself because a pending edit may have moved a stored
        // row to another team.
        if (entity->getTeam() == team)
            termine << static_cast<BX_DB_EntityTermin *>(entity);
    }
    // Equal dates are ordered by start time and then by id, so the order is the same on every
    // call.
    std::stable_sort(termine.begin(), termine.end(), [](const BX_DB_EntityTermin *a, const BX_DB_EntityTermin *b) {
        const QDate da = a->datum().date;
        const QDate db = b->datum().date;
        if (da != db)
            return da < db;
        const QTime ta = a->von().time;
        const QTime tb = b->von().time;
        if (ta != tb)
            return ta < tb;
        return a->id < b->id;
    });
    return termine;
}

bool BX_UI_ViewWidget_TerminPrinter::passes(const BX_DB_EntityTermin *termin) const
{
    if (!gesamt) {
        const QDate date = termin->datum().date;
        // With a date range set, an appointment without a valid date is left out, and both bounds
        // are included.
        if (!date.isValid() || date < von || date > bis)
            return false;
    }
    const int kind = kindOf(termin);
    // Appointments without a kind are never chosen; kinds 1 to 6 follow their switch, and any
    // other kind id always passes.
    if (kind == 0)
        return false;
    return kind < 1 || kind > 6 || includeArt[kind - 1];
}

QList<BX_DB_EntityTermin *> BX_UI_ViewWidget_TerminPrinter::chosenTermine() const
{
    QList<BX_DB_EntityTermin *> chosen;
    for (BX_DB_EntityTermin *termin : termineOfTeam(dataBase, team))
        if (passes(termin))
            chosen << termin;
    return chosen;
}

// --- the printout --------------------------------------------------------------------------

BX_UI_ViewWidget_TerminPrinter::Columns BX_UI_ViewWidget_TerminPrinter::columns(int left, int width) const
{
    Columns cols;
    const double w = width;
    if (showColumn[eZusammenfassung]) {
        // With the summary shown, date and time take 13 percent each and kind and place 17 percent
        // each; on a width of 1000 with the date off, the summary gets int(400 + 130) = 530.
        const int shares[4] = {int(0.13 * w), int(0.13 * w), int(0.17 * w), int(0.17 * w)};
        // the room of a column switched off goes to the summary
        int spare = 0;
        for (int c = eDatum; c <= eOrt; ++c) {
            if (showColumn[c])
                cols.widths[c] = shares[c];
            else
                spare = int(spare + shares[c]);
        }
        cols.widths[eZusammenfassung] = int(0.4 * w + spare);
        cols.left = left;
    } else {
        // Without the summary the four columns take 80 percent and start 10 percent in, leaving
        // equal margins on both sides.
        const int shares[4] = {int(0.15 * w), int(0.15 * w), int(0.25 * w), int(0.25 * w)};
        for (int c = eDatum; c <= eOrt; ++c)
            cols.widths[c] = showColumn[c] ? shares[c] : 0;
        cols.left = int(0.1 * w + left);
    }
    return cols;
}

void BX_UI_ViewWidget_TerminPrinter::printHeaderRow(QPainter *painter, const Columns &cols, int y)
{
    int x = cols.left;
    for (int c = eDatum; c <= eZusammenfassung; ++c) {
        if (!showColumn[c])
            continue;
        const QRect cell(x, y, cols.widths[c], rowHeight);
        painter->drawRect(cell);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QObject::tr(columnTitles[c]));
        x += cols.widths[c];
    }
}

void BX_UI_ViewWidget_TerminPrinter::printTrainingsplan(QPagedPaintDevice *device, QRect &area, QPainter *painter,
                                                        int headerTop, const bool &toPrinter)
{
    // Pen width 15 on a printer and 1 on the screen.
    initFontPenBrush(painter, 9, toPrinter ? 15 : 1);
    // The area holds 50 lines: half a line of margin above the header, the header, the entries and
    // the rest below.
    rowHeight = area.height() / linesPerArea;
    const Columns cols = columns(area.left(), area.width());

    const int y0 = int(area.top() + 0.5 * rowHeight);
    printHeaderRow(painter, cols, y0);
    int lines = 1;
    int y = y0 + rowHeight;

    // Every page after the first draws its header row in bold with the header brush at headerTop,
    // then goes back to plain text for the entries.
    const auto nextPage = [&]() {
        device->newPage();
        painter->setBrush(brush);
        setWeight(painter, QFont::Bold);
        printHeaderRow(painter, cols, headerTop);
        lines = 1;
        y = headerTop + rowHeight;
        painter->setBrush(Qt::NoBrush);
        setWeight(painter, QFont::Normal);
    };

    BX_DB_Translator *translator = dataBase ? dataBase->getTranslator() : nullptr;
    const eLanguageType language = translator ? translator->getLanguageType() : eLanguageDE;
    for (BX_DB_EntityTermin *termin : termineOfTeam(dataBase, team)) {
        painter->setBrush(Qt::NoBrush);
        setWeight(painter, QFont::Normal);
        QString summary = termin->bemerkung();
        // The summary is wrapped to the summary column's width before its lines are counted.
        if (!summary.isEmpty())
            summary = BX_Util_String::normalizeString(painter, summary, cols.widths[eZusammenfassung]);
        if (!passes(termin))
            continue;
        const int n = showColumn[eZusammenfassung] ? BX_Util_String::nStringRows(summary) : 1;

        // An appointment longer than a whole page cannot be kept on one: it
        // starts where it is due (on the next page when this one is full)
        // and goes on over the next pages, so none of its summary runs off
        // the paper and no page is left empty.
        const int pageLines = lastLine - 1;
        if (lines + n > lastLine && (n <= pageLines || lines >= lastLine))
            nextPage();

        const QStringList summaryLines = summary.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString texts[4] = {
            QStringLiteral(" %1").arg(termin->datum().weekdayString(language)),
            QStringLiteral(" %1 - %2").arg(termin->von().time.toString(QStringLiteral("hh:mm")),
                                           termin->bis().time.toString(QStringLiteral("hh:mm"))),
            QStringLiteral(" %1").arg(kindName(termin)), QStringLiteral(" %1").arg(QString(termin->ort()))};
        int done = 0;
        while (true) {
            const int part = qMin(n - done, lastLine - lines);
            // A part that is the whole entry uses the wrapped summary as it is; otherwise the
            // lines of this part are cut out of it.
            const QString summaryPart = part == n ? summary : summaryLines.mid(done, part).join(QLatin1Char('\n'));
            int x = cols.left;
            for (int c = eDatum; c <= eZusammenfassung; ++c) {
                if (!showColumn[c])
                    continue;
                const QRect cell(x, y, cols.widths[c], part * rowHeight);
                painter->drawRect(cell);
                // the summary is already wrapped to the column
                if (c == eZusammenfassung)
                    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, summaryPart);
                else
                    drawFitted(painter, cell, texts[c]);
                // The non-summary cells repeat their text on each page an entry spans, drawn over
                // that page's part.
                x += cols.widths[c];
            }
            lines += part;
            y += part * rowHeight;
            done += part;
            if (done >= n)
                break;
            nextPage();
        }
    }
    // The painter is left with the header brush and a bold font.
    painter->setBrush(brush);
    setWeight(painter, QFont::Bold);
}

// --- the files -----------------------------------------------------------------------------

bool BX_UI_ViewWidget_TerminPrinter::exportTrainingsplanToCSV(const QString &fileName)
{
    // Each appointment becomes one record after this header line, in the header's order, with the
    // kind's name as the subject.
    QString text = QStringLiteral("Subject, Start Date, Start Time, End Date, End Time, Description, Location\n");
    for (const BX_DB_EntityTermin *termin : chosenTermine()) {
        // a kind's name is a name-list entry; a line break in it would still end the record
        QString kind = kindName(termin);
        // A CR LF pair is replaced as a whole first, so it becomes one tab and not two.
        kind.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
        kind.replace(QLatin1Char('\n'), QLatin1Char('\t'));
        kind.replace(QLatin1Char('\r'), QLatin1Char('\t'));
        const QString date = termin->datum().csvString();
        text += kind;
        text += QStringLiteral(", ") + date;
        text += QStringLiteral(", ") + termin->von().csvString();
        // a late training ends on the next day, not before it began
        text += QLatin1Char(',') + termin->endDatum().csvString();
        text += QStringLiteral(", ") + termin->bis().csvString();
        text += QStringLiteral(", ") + termin->bemerkung().csvString();
        text += QStringLiteral(", ") + termin->ort().csvString();
        text += QLatin1Char('\n');
    }
    return BX_UI_ViewWidget_TeamPrinter::writeExportFile(fileName, text.toUtf8());
}

bool BX_UI_ViewWidget_TerminPrinter::exportTrainingsplanToICS(const QString &fileName)
{
    QString text;
    // The calendar's opening lines are put out through icsLine like every other line, followed by
    // one block per chosen appointment and the closing line.
    for (const char *line : {"BEGIN:VCALENDAR", "PRODID:-//Brontex", "VERSION:2.0", "CALSCALE:GREGORIAN"})
        text += BX_DB_EntityTermin::icsLine(QLatin1String(line));
    for (const BX_DB_EntityTermin *termin : chosenTermine())
        text += termin->icsString();
    text += BX_DB_EntityTermin::icsLine(QStringLiteral("END:VCALENDAR"));
    return BX_UI_ViewWidget_TeamPrinter::writeExportFile(fileName, text.toUtf8());
}
