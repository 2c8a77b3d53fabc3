/*
 * A grid for one half of the selected game, seen from the coach's side. Rows 0 to n−1 are that
 * side's players, with name and number in columns 0 and 1. Row n holds the opponent team row's
 * action for each attack, and rows n+1 and n+2 hold the shirt numbers of the finisher and of the
 * assist. Attack columns start at column 2; there are nActions+1 of them, the last one spare.
 * Every read goes through the game selection; setData looks up an opponent player by shirt number,
 * records them with the game and widens the grid when the spare column is used.
 */
#include "BX_DB_ViewModelSpieleHalbzeit.h"

#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_ViewModelGameSelection.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

using G = BX_Util_Global;

namespace {

// Attack column c holds attack c−2, so column 2 is the half's first attack.
constexpr int firstAttackColumn = 2;

}

// Any nonzero half becomes 1 and the second-half view kind.
BX_DB_ViewModelSpieleHalbzeit::BX_DB_ViewModelSpieleHalbzeit(BX_DataBase *dataBase, int half, QObject *parent)
    : BX_DB_ViewModel(dataBase, half ? eViewSpieleHalbzeit2 : eViewSpieleHalbzeit1, parent), halbzeit(half ? 1 : 0)
{
}

BX_DB_EntitySpiel *BX_DB_ViewModelSpieleHalbzeit::spiel() const
{
    return BX_DB_ViewModelGameSelection::read(dataBase).spiel;
}

int BX_DB_ViewModelSpieleHalbzeit::ownSide() const
{
    return BX_DB_ViewModelGameSelection::read(dataBase).ownSide;
}

int BX_DB_ViewModelSpieleHalbzeit::nPlayers() const
{
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    // Game and side come from one reading, so the count belongs to the side it is asked for.
    return selection.spiel ? selection.spiel->nSpieler(selection.ownSide) : 0;
}

BX_DB_EntitySpielSpieler *BX_DB_ViewModelSpieleHalbzeit::playerAt(int row) const
{
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    return selection.spiel ? selection.spiel->get_SpielSpieler(row, selection.ownSide) : nullptr;
}

BX_DB_Action *BX_DB_ViewModelSpieleHalbzeit::opponentAction(int column) const
{
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    if (!selection.spiel || column < firstAttackColumn)
        return nullptr;
    const BX_DB_EntitySpielSpieler *master = selection.spiel->get_Master(selection.opponentSide());
    // The action is taken from the opponent side's master entry, at attack index column−2 of this
    // half.
    return master ? master->getAction(halbzeit, column - firstAttackColumn) : nullptr;
}

bool BX_DB_ViewModelSpieleHalbzeit::updateSpiel()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game) {
        // the selection left its game: attached views drop the old rows
        beginResetModel();
        endResetModel();
        return true;
    }
    beginResetModel();
    const bool ok = game->updateSpiel();
    endResetModel();
    return ok;
}

int BX_DB_ViewModelSpieleHalbzeit::spielerType(int row) const
{
    const BX_DB_EntitySpielSpieler *player = playerAt(row);
    return player ? player->typ() : 0;
}

int BX_DB_ViewModelSpieleHalbzeit::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    // Three rows follow the players: action, finisher number, assist number.
    return selection.spiel ? selection.spiel->nSpieler(selection.ownSide) + 3 : 0;
}

int BX_DB_ViewModelSpieleHalbzeit::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    BX_DB_EntitySpiel *game = spiel();
    // Columns 0 and 1 plus one per recorded attack plus the spare one.
    return game ? game->nActions(halbzeit) + 3 : 0;
}

QVariant BX_DB_ViewModelSpieleHalbzeit::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    if (!selection.spiel)
        return QVariant();
    const int n = selection.spiel->nSpieler(selection.ownSide);
    const int row = index.row();
    const int column = index.column();
    // Rows past n+2 and columns past the spare one are empty.
    if (row < 0 || row > n + 2 || column < 0 || column >= selection.spiel->nActions(halbzeit) + 3)
        return QVariant();
    if (row < n) {
        const BX_DB_EntitySpielSpieler *player = selection.spiel->get_SpielSpieler(row, selection.ownSide);
        if (!player)
            return QVariant();
        if (column == 0) {
            const BX_DB_Entity *person = player->getSpieler();
            return person ? QString(person->name()) : QString();
        }
        if (column == 1)
            return player->nummer();
        // From this method player rows show nothing in the attack columns.
        return QVariant();
    }
    if (column == 0) {
        if (row == n)
            return QString(G::trGegneraktion());
        // Column 0 labels the three opponent rows.
        return row == n + 1 ? QString(G::trNummer()) : QString(G::trAssist());
    }
    // Column 1 of the opponent rows ends here empty, since opponentAction refuses columns below 2.
    const BX_DB_Action *action = opponentAction(column);
    if (!action)
        return QVariant();
    if (row == n)
        return action->action;
    // Row n+1 shows the finisher's number and row n+2 the assist's; either stays empty when unset.
    const BX_DB_EntitySpielSpieler *credited = row == n + 1 ? action->spieler : action->assist;
    return credited ? QVariant(credited->nummer()) : QVariant();
}

BX_DB_EntitySpielSpieler *BX_DB_ViewModelSpieleHalbzeit::opponentByNumber(BX_DB_EntitySpiel *game,
                                                                        int opponentSide, int number) const
{
    BX_DB_EntitySpielSpieler *player = game->get_SpielSpielerByNumber(number, opponentSide);
    // The lookup fails visibly: the user sees the box, and setData then changes nothing.
    if (!player)
        BX_Util_MessageBox::information(tr("Es befindet sich kein Spieler mit der Nummer %1 im ausgewaehlten "
                                           "Team. Bitte fuegen Sie zuerst den entsprechenden Spieler hinzu.")
                                            .arg(number));
    return player;
}

bool BX_DB_ViewModelSpieleHalbzeit::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    BX_DB_EntitySpiel *game = selection.spiel;
    // The row comes through sourceRow while the column is taken from the index as given.
    const int row = sourceRow(index);
    const int column = index.column();
    if (!game || row < 0 || column < firstAttackColumn)
        return false;
    const int attack = column - firstAttackColumn;
    const int opponentSide = selection.opponentSide();
    const int n = game->nSpieler(selection.ownSide);
    const int number = value.toInt();

    // Only the two number rows accept edits, although flags offer every cell.
    if (row != n + 1 && row != n + 2)
        return false;
    BX_DB_EntitySpielSpieler *master = game->get_Master(opponentSide);
    if (!master)
        return false;
    // The player is found before anything changes, so an unknown number leaves the game and the
    // grid as they were.
    BX_DB_EntitySpielSpieler *player = opponentByNumber(game, opponentSide, number);
    if (!player)
        return false;

    // A number in the spare last column opens the next attack: the grid
    // grows by that column, announced to the views before it appears.
    const int oldColumns = game->nActions(halbzeit) + 3;
    // With 5 actions there are 8 columns and column 7 is the spare attack 5. An edit there gives
    // attack + 4 = 9 > 8, so column 8 is announced. An edit in column 4 (attack 2) gives 6 and
    // adds nothing.
    const int newColumns = qMax(oldColumns, attack + 4);
    if (newColumns > oldColumns)
        beginInsertColumns(QModelIndex(), oldColumns, newColumns - 1);
    bool recorded = false;
    if (row == n + 1) {
        if (!master->getAction(halbzeit, attack))
            game->setNActions(halbzeit, column - 1);
        const BX_DB_Action *action = master->getAction(halbzeit, attack);
        // The finisher row keeps the slot's existing action type, or eActionNone for a new slot.
        const eActionType current = action ? BX_DB_Action::actionType(action->action) : eActionNone;
        recorded = game->setSpielerAngriffAction(halbzeit, attack, opponentSide, player, current, true);
    } else {
        // The assist row records the player with eActionAssist.
        recorded = game->setSpielerAngriffAction(halbzeit, attack, opponentSide, player, eActionAssist, true);
    }
    // The insertion is closed even when recording fails, so begin and end stay paired.
    if (newColumns > oldColumns)
        endInsertColumns();
    if (!recorded)
        return false;
    // the column's opponent rows and, with the snapshot, its player cells changed
    emit dataChanged(this->index(0, column), this->index(rowCount() - 1, column));
    emit tableChanged();
    // The page is asked to keep the edited cell in view.
    emit scrollToIndex(index);
    return true;
}

QVariant BX_DB_ViewModelSpieleHalbzeit::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    if (!selection.hasSelection() || section < 0)
        return QVariant();
    // Section 0 has a title of its own and section 1 none.
    if (section == 0)
        return tr("Zahl des Angriffs");
    if (section == 1)
        return QVariant();
    const BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    // The prefix follows which half the page shows (currentSpielView == 1), not this model's
    // halbzeit.
    const bool firstHalfPage = current && current->currentSpielView == 1;
    // An attack column is titled with its attack number: section 2 reads "1-1" on the first-half
    // page.
    return (firstHalfPage ? QStringLiteral("1-%1") : QStringLiteral("2-%1")).arg(section - 1);
}

Qt::ItemFlags BX_DB_ViewModelSpieleHalbzeit::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    // Every cell is offered for editing; setData refuses all but the two number rows.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
