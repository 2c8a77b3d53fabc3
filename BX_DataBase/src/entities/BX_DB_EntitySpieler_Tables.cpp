// The player's attendance and game tables as the team view shows them:
// titles, cells and cell painting.
#include "BX_DB_EntitySpieler.h"

#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QPainter>
#include <QStyle>

namespace {

// the attack counter (A) or opponent counter (G) of each game-table column 2..16
struct SpielColumn
{
    // True reads the counter from the row's own angTotals, false from its abwTotals.
    bool own;
    // The counter index passed to angTotals or abwTotals; -1 only in the entries for columns 0 and
    // 1, which are never read.
    int counter;
};

// One entry per game-table column 0..16, indexed by the column itself. spielData answers columns 0
// and 1 before reaching the table, so their -1 counters are never used. For example, column 3
// reads angTotals(2), column 10 reads angTotals(1), and column 11 reads abwTotals(0).
const SpielColumn spielColumns[17] = {
    {true, -1}, {true, -1}, {true, 0}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {true, 6}, {true, 7},
    {true, 8},  {true, 1},  {false, 0}, {false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5},
};

}

// Gives the text colour for an attendance row's state. State ids 1..5 each have their own colour.
// Any other id is white, including the 0 that paintTermin passes for a row without a state.
QColor BX_DB_EntitySpieler::terminStatusColor(int statusId)
{
    switch (statusId) {
    case 1: return QColor("#00b366");
    case 2: return QColor("#35a8e0");
    case 3: return QColor("#ff9900");
    case 4: return QColor("#ff6239");
    case 5: return QColor("#cc4fb4");
    default: return QColor(Qt::white);
    }
}

// Gives the unselected text colour per game-table column, in two colour groups. Columns 0, 1, 2
// and 10, the ones paintSpiel treats as key columns, fall to white.
QColor BX_DB_EntitySpieler::spielColumnColor(int column)
{
    switch (column) {
    case 3: case 4: case 6: case 12: case 14: case 15: case 16:
        return QColor("#00b366");
    case 5: case 7: case 8: case 9: case 11: case 13:
        return QColor("#ff6239");
    default:
        return QColor(Qt::white);
    }
}

QVariant BX_DB_EntitySpieler::terminHeaderData(int &section) const
{
    using G = BX_Util_Global;
    // A section outside 0..4 yields an invalid QVariant, so the view shows no title there.
    switch (section) {
    case 0: return QString(G::trDatum());
    case 1: return QString(G::trTermin());
    case 2: return QString(G::trInhalt());
    case 3: return QString(G::trStatus());
    case 4: return QString(G::trBemerkung());
    default: return QVariant();
    }
}

QVariant BX_DB_EntitySpieler::spielHeaderData(int &section) const
{
    using G = BX_Util_Global;
    // Each own-side column from 3 and 5..9 shares its title with its opposing column 11..16, so
    // 3/11, 5/12 and so on through 9/16 read the same. Columns 4 and 10 have no partner.
    switch (section) {
    case 0: return QString(G::trDatum());
    case 1: return QString(G::trSpiel());
    case 2: return QString(G::trAngriffe());
    case 3: case 11: return QString(G::trTore());
    case 4: return QString(G::trAssists());
    case 5: case 12: return QString(G::trFehlwuerfe());
    case 6: case 13: return QString(G::tr7mTore());
    case 7: case 14: return QString(G::tr7mFehlwuerfe());
    case 8: case 15: return QString(G::trAbspielfehler());
    case 9: case 16: return QString(G::trTechnischeFehler());
    case 10: return QString(G::trAbwehr());
    default: return QVariant();
    }
}

// Serves the attendance table from termine, which setTerminRows filled. A missing entry or
// appointment gives empty text in columns 0, 2 and 4, and an invalid QVariant in columns 1 and 3.
QVariant BX_DB_EntitySpieler::terminData(QModelIndex const &index) const
{
    const int row = index.row();
    if (row < 0 || row >= termine.size() || index.column() < 0 || index.column() >= terminColumnCount())
        return QVariant();
    const BX_DB_EntityTerminSpieler *entry = termine.at(row);
    const BX_DB_Entity *termin = entry ? entry->getTermin() : nullptr;
    switch (index.column()) {
    case 0:
        return termin ? termin->datum().weekdayString(currentLanguage()) : QString();
    case 1: {
        const BX_DB_Entity *kind = termin ? termin->getTerminArt() : nullptr;
        return kind ? QVariant(QString(kind->name())) : QVariant();
    }
    case 2:
        // The appointment's remark and the row's own remark both go through normalizeString with
        // the same arguments before display.
        return termin ? QString(BX_Util_String::normalizeString(nullptr, termin->bemerkung(), 200)) : QString();
    case 3: {
        const BX_DB_Entity *status = entry ? entry->getTerminStatus() : nullptr;
        return status ? QVariant(QString(status->name())) : QVariant();
    }
    case 4:
        return entry ? QString(BX_Util_String::normalizeString(nullptr, entry->bemerkung(), 200)) : QString();
    default:
        return QVariant();
    }
}

// Serves the game table from spiele, which setSpielRows filled. Columns 0 and 1 describe the game,
// and every other column is looked up in spielColumns.
QVariant BX_DB_EntitySpieler::spielData(QModelIndex const &index) const
{
    const int row = index.row();
    const int column = index.column();
    if (row < 0 || row >= spiele.size() || column < 0 || column >= spielColumnCount())
        return QVariant();
    const BX_DB_EntitySpielSpieler *entry = spiele.at(row);
    if (!entry)
        return QVariant();
    if (column == 0) {
        const BX_DB_Entity *spiel = entry->getSpiel();
        return spiel ? spiel->datum().weekdayString(currentLanguage()) : QString();
    }
    if (column == 1) {
        const BX_DB_Entity *spiel = entry->getSpiel();
        const BX_DB_Entity *heim = spiel ? spiel->getHeim() : nullptr;
        const BX_DB_Entity *gast = spiel ? spiel->getGast() : nullptr;
        // Builds "home club  -  guest club"; nameOrDash puts "-" in place of a club that is
        // missing on either side.
        return QStringLiteral("%1  -  %2")
            .arg(QString(nameOrDash(heim ? heim->getVerein() : nullptr)),
                 QString(nameOrDash(gast ? gast->getVerein() : nullptr)));
    }
    const SpielColumn &c = spielColumns[column];
    return c.own ? entry->angTotals(c.counter) : entry->abwTotals(c.counter);
}

// Maps a view index back to its row in termine. An index from the team attendance sort proxy is
// first mapped to its source row, so the painted colour follows the row after sorting. An index
// from any other model uses its row as is, and an out-of-range row gives nullptr.
const BX_DB_EntityTerminSpieler *BX_DB_EntitySpieler::terminAtViewRow(const QModelIndex &index) const
{
    int row = index.row();
    const BX_DB_SortTableModel *proxy = dataBase ? dataBase->getSortViewModel(eViewTeamsAnwesenheit) : nullptr;
    if (proxy && index.model() == proxy)
        row = proxy->mapToSource(index).row();
    return row >= 0 && row < termine.size() ? termine.at(row) : nullptr;
}

// Shared painter for both tables. The painter state is saved and restored, so the bold font and
// the pen do not carry over to other cells.
void BX_DB_EntitySpieler::paintTableCell(QPainter *painter, QStyleOptionViewItem const &option,
                                         QModelIndex const &index, bool keyColumn, const QColor &textColor,
                                         int indentedColumns, bool leftAligned)
{
    if (!painter)
        return;
    const int column = index.column();
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    QFont font = painter->font();
    font.setWeight(column == 0 ? QFont::Bold : QFont::Normal);
    painter->setFont(font);

    // Key columns get the fixed background only when fillSelectionBackground returns false.
    if (!BX_UI_DelegateEntity::fillSelectionBackground(painter, option) && keyColumn)
        painter->fillRect(option.rect, QColor("#6a6766"));
    // A selected cell always draws white text; an invalid textColor leaves the pen unchanged.
    if (textColor.isValid())
        painter->setPen(selected ? QColor(Qt::white) : textColor);

    QRect rect = option.rect;
    int flags = Qt::AlignVCenter;
    // Columns below indentedColumns are inset 2 pixels on each side and left-aligned. Otherwise
    // leftAligned chooses between left and centred text.
    if (column < indentedColumns) {
        rect.adjust(2, 0, -2, 0);
        flags |= Qt::AlignLeft;
    } else if (leftAligned) {
        flags |= Qt::AlignLeft;
    } else {
        flags |= Qt::AlignHCenter;
    }
    painter->drawText(rect, flags, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

// The whole attendance row is drawn in its state's colour. Columns 0 and 1 are indented, remark
// columns 2 and 4 are left-aligned, and column 3 is centred.
void BX_DB_EntitySpieler::paintTermin(QPainter *painter, QStyleOptionViewItem const &option,
                                      QModelIndex const &index) const
{
    if (!painter)
        return;
    const BX_DB_EntityTerminSpieler *entry = terminAtViewRow(index);
    const BX_DB_Entity *status = entry ? entry->getTerminStatus() : nullptr;
    const int column = index.column();
    paintTableCell(painter, option, index, false, terminStatusColor(status ? status->id : 0), 2,
                   column == 2 || column == 4);
}

// Columns 0, 1, 2 and 10 get the key-column background. Columns 0 and 1 are indented, and the rest
// are centred in their column colour.
void BX_DB_EntitySpieler::paintSpiel(QPainter *painter, QStyleOptionViewItem const &option,
                                     QModelIndex const &index) const
{
    const int column = index.column();
    paintTableCell(painter, option, index, column == 0 || column == 1 || column == 2 || column == 10,
                   spielColumnColor(column), 2);
}
