/*
 * Builds a read-only statistics table for the selected game. Row 0 is the coach's team row, then
 * come the coach's players, then the opponent's team row, then the opponent's players. rowSubject
 * maps a row to the entry that supplies its counts, counterOf maps a column to a counter index,
 * and data asks that entry for the counter's totals. updateSpiel recounts the game under the
 * current attack kinds before the views read again. The static column helpers give the view each
 * column's title and colour class.
 */
#include "BX_DB_ViewModelSpieleAuswertung.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_ViewModelGameSelection.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

using G = BX_Util_Global;

BX_DB_ViewModelSpieleAuswertung::BX_DB_ViewModelSpieleAuswertung(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewSpieleAuswertung, parent)
{
}

BX_DB_EntitySpiel *BX_DB_ViewModelSpieleAuswertung::spiel() const
{
    return BX_DB_ViewModelGameSelection::read(dataBase).spiel;
}

bool BX_DB_ViewModelSpieleAuswertung::updateSpiel()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game) {
        // the selection left its game: attached views drop the old rows
        beginResetModel();
        endResetModel();
        return true;
    }
    beginResetModel();
    // The game's own result is not passed on; this method always returns true.
    game->updateSpiel();
    // The attack kinds may have been switched since the last count; the
    // counters are cheap, so they are always counted anew here.
    game->setStatsDirty();
    // Without a database or current state, updateAuswertung gets null instead of the switched-on
    // attack kinds.
    const BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    game->updateAuswertung(current ? &current->angriffTypes : nullptr);
    endResetModel();
    return true;
}

int BX_DB_ViewModelSpieleAuswertung::counterOf(int column, bool teamRow, bool *fromOther)
{
    bool other = false;
    int counter = -1;
    // Column 2 reads counter 0 on a player row and counter 15 on a team row, in both cases from
    // the row itself.
    if (column == 2) {
        counter = teamRow ? 15 : 0;
    } else if (column >= 3 && column <= 9) {
        counter = column - 1;
    } else if (column == 10 || column == 17) {
        counter = teamRow ? 15 : 1;
        other = teamRow;
    } else if (column == 11) {
        // On a team row column 11 reads counter 2 of the other team row, which that row shows in
        // column 3; a player row reads counter 9.
        counter = teamRow ? 2 : 9;
        other = teamRow;
    } else if (column >= 12 && column <= 16) {
        // On a team row column c reads counter c−8 of the other team row, so column 12 shows the
        // other team's column-5 value (counter 4). On a player row it reads c−2, so column 12
        // reads counter 10.
        counter = teamRow ? column - 8 : column - 2;
        other = teamRow;
    } else if (column >= 18 && column < nColumns) {
        // Columns 18 up to nColumns−1 read the counter of their own number.
        counter = column;
    }
    if (fromOther)
        *fromOther = other;
    return counter;
}

BX_DB_ViewModelSpieleAuswertung::eColumnClass BX_DB_ViewModelSpieleAuswertung::columnClass(int column)
{
    switch (column) {
    // Columns 5, 7 to 9, 11, 13 and 22 to 25, and any column out of range, fall to eBadForUs.
    case 3: case 4: case 6: case 12: case 14: case 15: case 16: case 18: case 19: case 20: case 21:
        return eGoodForUs;
    case 0: case 1: case 2: case 10: case 17:
        return eNeutral;
    default:
        return eBadForUs;
    }
}

QString BX_DB_ViewModelSpieleAuswertung::columnTitle(int column)
{
    // Column 3 shares its title with 11, and columns 5 to 10 with 12 to 17; column 4 has no twin.
    switch (column) {
    case 0: return G::trName();
    case 1: return G::trNr();
    case 2: return G::trAngriffe();
    case 3: case 11: return G::trFeldtore();
    case 4: return G::trAssists();
    case 5: case 12: return G::trFehlwuerfe();
    case 6: case 13: return G::tr7mTore();
    case 7: case 14: return G::tr7mFehlwuerfe();
    case 8: case 15: return G::trAbspielfehler();
    case 9: case 16: return G::trTechnischeFehler();
    case 10: case 17: return G::trAbwehr();
    case 18: return G::trParadenBlocks();
    case 19: return G::trBaelleAbgefangen();
    case 20: return G::tr11Gewonnen();
    case 21: return G::tr22Gewonnen();
    case 22: return G::trToreWuerfe();
    case 23: return G::trZuordnungsfehler();
    case 24: return G::tr11Verloren();
    case 25: return G::tr22Verloren();
    default: return QString();
    }
}

bool BX_DB_ViewModelSpieleAuswertung::rowSubject(int row, const BX_DB_EntitySpielSpieler **subject,
                                                 const BX_DB_EntitySpielSpieler **other, bool *teamRow,
                                                 bool *opponentTeam) const
{
    // One reading of the selection supplies game and sides, so the ranges below agree with each
    // other.
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    const BX_DB_EntitySpiel *game = selection.spiel;
    if (!game)
        return false;
    const int own = selection.ownSide;
    const int opponent = selection.opponentSide();
    const int n = game->nSpieler(own);
    const int m = game->nSpieler(opponent);
    *other = nullptr;
    *teamRow = false;
    *opponentTeam = false;
    // With 14 own and 12 opponent players: row 0 is the own team row, rows 1–14 own players, row
    // 15 the opponent team row, rows 16–27 opponent players, and row 28 on answers false.
    if (row == 0) {
        *subject = game->get_Master(own);
        *other = game->get_Master(opponent);
        *teamRow = true;
    } else if (row >= 1 && row <= n) {
        *subject = game->get_SpielSpieler(row - 1, own);
    } else if (row == n + 1) {
        *subject = game->get_Master(opponent);
        *other = game->get_Master(own);
        *teamRow = true;
        *opponentTeam = true;
    } else if (row >= n + 2 && row <= n + m + 1) {
        *subject = game->get_SpielSpieler(row - n - 2, opponent);
    } else {
        // Rows outside the table leave the flags reset and report failure.
        return false;
    }
    return true;
}

BX_DB_ViewModelSpieleAuswertung::eRowClass BX_DB_ViewModelSpieleAuswertung::rowClass(int row) const
{
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    if (!selection.spiel)
        return eRowNone;
    const int n = selection.spiel->nSpieler(selection.ownSide);
    const int m = selection.spiel->nSpieler(selection.opponentSide());
    // These ranges match those of rowSubject, so a row's class and its subject agree.
    if (row == 0 || row == n + 1)
        return eRowTeam;
    if (row >= 1 && row <= n)
        return eRowOwnPlayer;
    if (row >= n + 2 && row <= n + m + 1)
        return eRowOpponentPlayer;
    return eRowNone;
}

int BX_DB_ViewModelSpieleAuswertung::spielerType(int row) const
{
    const BX_DB_EntitySpielSpieler *subject = nullptr;
    const BX_DB_EntitySpielSpieler *other = nullptr;
    bool teamRow = false;
    bool opponentTeam = false;
    if (!rowSubject(row, &subject, &other, &teamRow, &opponentTeam) || teamRow || !subject)
        return 0;
    // Opponent players are shifted by ten, so kind 2 becomes 12; own players keep their kind.
    return rowClass(row) == eRowOpponentPlayer ? subject->typ() + 10 : subject->typ();
}

int BX_DB_ViewModelSpieleAuswertung::teamRowPin(int row) const
{
    const BX_DB_EntitySpielSpieler *subject = nullptr;
    const BX_DB_EntitySpielSpieler *other = nullptr;
    bool teamRow = false;
    bool opponentTeam = false;
    if (!rowSubject(row, &subject, &other, &teamRow, &opponentTeam) || !teamRow)
        return 0;
    // Only the two team rows get a pin; player rows and rows outside the table get 0.
    return opponentTeam ? 2 : 1;
}

int BX_DB_ViewModelSpieleAuswertung::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    if (!selection.spiel)
        return 0;
    // Sides 0 and 1 together hold the same players as own and opponent, so this is n + m plus the
    // two team rows.
    return selection.spiel->nSpieler(0) + selection.spiel->nSpieler(1) + 2;
}

int BX_DB_ViewModelSpieleAuswertung::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Without a game the table has no columns.
    return spiel() ? nColumns : 0;
}

QVariant BX_DB_ViewModelSpieleAuswertung::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const BX_DB_EntitySpielSpieler *subject = nullptr;
    const BX_DB_EntitySpielSpieler *other = nullptr;
    bool teamRow = false;
    bool opponentTeam = false;
    if (!rowSubject(index.row(), &subject, &other, &teamRow, &opponentTeam))
        return QVariant();
    const int column = index.column();
    if (column == 0) {
        if (teamRow)
            return opponentTeam ? QString(G::trGegner()) : QString(G::trTeamMannschaft());
        const BX_DB_Entity *person = subject ? subject->getSpieler() : nullptr;
        return person ? QString(person->name()) : QString();
    }
    if (column == 1)
        return (teamRow || !subject) ? QVariant() : QVariant(subject->nummer());
    bool fromOther = false;
    const int counter = counterOf(column, teamRow, &fromOther);
    // On a team row fromOther switches to the other team row's entry; on player rows other is null
    // and fromOther stays false.
    const BX_DB_EntitySpielSpieler *row = fromOther ? other : subject;
    // Only columns 0 and 1 get −1, and both are answered above, so this catches only columns
    // outside the table.
    if (counter < 0)
        return QVariant();
    // a missing team row counts nothing
    return row ? row->dataTotals(counter) : QString(G::trDash());
}

QVariant BX_DB_ViewModelSpieleAuswertung::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= nColumns)
        return QVariant();
    // Titles come from columnTitle for sections 0 to 25; vertical headers are empty.
    return columnTitle(section);
}
