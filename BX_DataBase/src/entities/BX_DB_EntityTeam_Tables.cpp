// The team attendance and statistics tables: titles, cells and painting.
#include "BX_DB_EntityTeam.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_Util_Global.h"

#include <QColor>

namespace {

// Returns the player of the squad row shown at a table row. It returns null when the row index is
// out of range, when the stored pointer is null, or when the player is not a BX_DB_EntitySpieler.
// Both data methods then give an empty QVariant.
const BX_DB_EntitySpieler *playerOf(const QList<BX_DB_EntityTeamSpieler *> &rows, int row)
{
    if (row < 0 || row >= rows.size() || !rows.at(row))
        return nullptr;
    return dynamic_cast<const BX_DB_EntitySpieler *>(rows.at(row)->getSpieler());
}

}

// Column 0 is the name and column 1 is the total over all kinds. Columns 2..7 hold one kind each,
// in the order Training, Punktspiel, Pokalspiel, Freundschaftsspiel, Turnier, Event. Any other
// section gives an empty QVariant.
QVariant BX_DB_EntityTeam::terminHeaderData(int &section) const
{
    using G = BX_Util_Global;
    switch (section) {
    case 0: return QString(G::trName());
    case 1: return QString(G::trGesamt());
    case 2: return QString(G::trTraining());
    case 3: return QString(G::trPunktspiel());
    case 4: return QString(G::trPokalspiel());
    case 5: return QString(G::trFreundschaftsspiel());
    case 6: return QString(G::trTurnier());
    case 7: return QString(G::trEvent());
    default: return QVariant();
    }
}

// Columns 9..15 head the team's own counters and 17..22 head the opponent's counters. Six titles
// therefore appear twice.
QVariant BX_DB_EntityTeam::spielHeaderData(int &section) const
{
    using G = BX_Util_Global;
    switch (section) {
    case 0: return QString(G::trName());
    case 1: return QString(G::trSpiele());
    case 2: return QString(G::trAngriffseffektivitaet());
    case 3: return QString(G::trWurfeffektivitaet());
    case 4: return QString(G::trFehlerquote());
    case 5: return QString(G::trAEGegner());
    case 6: return QString(G::trWEGegner());
    case 7: return QString(G::trFQGegner());
    case 8: return QString(G::trAngriffe());
    case 9: case 17: return QString(G::trFeldtore());
    case 10: return QString(G::trAssists());
    case 11: case 18: return QString(G::trFehlwuerfe());
    case 12: case 19: return QString(G::tr7mTore());
    case 13: case 20: return QString(G::tr7mFehlwuerfe());
    case 14: case 21: return QString(G::trAbspielfehler());
    case 15: case 22: return QString(G::trTechnischeFehler());
    case 16: return QString(G::trAbwehr());
    default: return QVariant();
    }
}

QVariant BX_DB_EntityTeam::terminData(QModelIndex const &index) const
{
    const int column = index.column();
    if (column < 0 || column >= terminColumnCount())
        return QVariant();
    const BX_DB_EntitySpieler *spieler = playerOf(teamSpieler, index.row());
    if (!spieler)
        return QVariant();
    if (column == 0)
        return QString(spieler->name());
    // column 1 is group 0 (all kinds), columns 2..7 the kinds 1..6
    const int group = column - 1;
    // Element 1 of the group's pair is passed first and element 0 second, the argument positions
    // where rate() below passes its part and its total.
    return QString(BX_Util_String::stringFromValues(spieler->terminCounts[group][1], spieler->terminCounts[group][0]));
}

QVariant BX_DB_EntityTeam::spielData(QModelIndex const &index) const
{
    const int column = index.column();
    if (column < 0 || column >= spielColumnCount())
        return QVariant();
    const BX_DB_EntitySpieler *spieler = playerOf(teamSpieler, index.row());
    if (!spieler)
        return QVariant();
    const int *a = spieler->spielAngTotals;
    const int *g = spieler->spielAbwTotals;
    const auto rate = [](int n, int total) { return QVariant(QString(BX_Util_String::stringFromValues(n, total))); };
    switch (column) {
    case 0: return QString(spieler->name());
    case 1: return spieler->spielRowCount();
    // This is field goals, assists and 7m goals over those plus misses, 7m misses and both error
    // counts. With a[2]=5, a[5]=2, a[3]=3, a[4]=4, a[6]=1, a[7]=2 and a[8]=3, it is rate(10, 20).
    // Attacks a[0] and defence a[1] are left out.
    case 2: return rate(a[2] + a[5] + a[3], a[2] + a[5] + a[3] + a[4] + a[6] + a[7] + a[8]);
    case 3: return rate(a[2] + a[5], a[2] + a[5] + a[4] + a[6]);
    case 4: return rate(a[7] + a[8], a[2] + a[3] + a[4] + a[5] + a[6] + a[7] + a[8]);
    // The opponent rates use the same formulas as columns 2..4 but without assists. g[0] is field
    // goals, g[1] misses, g[2] 7m goals, g[3] 7m misses, and g[4] and g[5] the two error counts.
    case 5: return rate(g[0] + g[2], g[0] + g[1] + g[2] + g[3] + g[4] + g[5]);
    case 6: return rate(g[0] + g[2], g[0] + g[2] + g[1] + g[3]);
    case 7: return rate(g[4] + g[5], g[0] + g[1] + g[2] + g[3] + g[4] + g[5]);
    case 8: return a[0];
    case 9: return a[2];
    case 10: return a[3];
    case 11: return a[4];
    case 12: return a[5];
    case 13: return a[6];
    case 14: return a[7];
    case 15: return a[8];
    case 16: return a[1];
    default: return g[column - 17]; // 17..22: the opponent counters 0..5
    }
}

// Green goes to the team's own rates, goals, assists and 7m goals and to the opponent's misses and
// errors. Orange-red goes to the team's misses and errors and to the opponent's goals and scoring
// rates. Columns 0, 1, 8, 16 and any others are white.
QColor BX_DB_EntityTeam::spielColumnColor(int column)
{
    switch (column) {
    case 2: case 3: case 7: case 9: case 10: case 12: case 18: case 20: case 21: case 22:
        return QColor("#00b366");
    case 4: case 5: case 6: case 11: case 13: case 14: case 15: case 17: case 19:
        return QColor("#ff6239");
    default:
        return QColor(Qt::white);
    }
}

void BX_DB_EntityTeam::paintTermin(QPainter *painter, QStyleOptionViewItem const &option,
                                   QModelIndex const &index) const
{
    // the text keeps the pen the cell painter set
    BX_DB_EntitySpieler::paintTableCell(painter, option, index, index.column() == 0, QColor(), 1);
}

void BX_DB_EntityTeam::paintSpiel(QPainter *painter, QStyleOptionViewItem const &option,
                                  QModelIndex const &index) const
{
    const int column = index.column();
    // The flag is true for the name, game count, attack and defence columns, which are the four
    // columns spielColumnColor leaves white.
    BX_DB_EntitySpieler::paintTableCell(painter, option, index,
                                        column == 0 || column == 1 || column == 8 || column == 16,
                                        spielColumnColor(column), 1);
}
