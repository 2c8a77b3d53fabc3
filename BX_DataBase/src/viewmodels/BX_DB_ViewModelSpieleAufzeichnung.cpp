/*
 * Serves one side's players of the selected game as an editable table, with one extra row after
 * the last player for adding a player. The model keeps no rows of its own: each call reads the
 * selected game anew through the game selection and asks it for the players of `side`. Edits go
 * through the game's setters. A changed row is announced with dataChanged, a changed row count
 * with a model reset, and modelChanged and tableChanged tell the page. updateSpiel reloads the
 * game inside a reset so attached views read the new state.
 */
#include "BX_DB_ViewModelSpieleAufzeichnung.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_ViewModelGameSelection.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

using G = BX_Util_Global;

// Any nonzero side becomes 1 and the guest view kind. isAngriffSeite is set only for side 0, so
// the eEntry header reads "Ang" there and "Abw" on the other side.
BX_DB_ViewModelSpieleAufzeichnung::BX_DB_ViewModelSpieleAufzeichnung(BX_DataBase *dataBase, int side,
                                                                     QObject *parent)
    : BX_DB_ViewModel(dataBase, side ? eViewSpieleAufzeichnungGast : eViewSpieleAufzeichnungHeim, parent),
      side(side ? 1 : 0), isAngriffSeite(side == 0)
{
}

QString BX_DB_ViewModelSpieleAufzeichnung::statusToolTip()
{
    // The four numbered lines follow the live states in order; data() returns this text as the
    // tooltip of each status cell.
    return tr("Live status setzen: \n1. Aktiv \n2. Nur Angriff \n3. Nur Abwehr \n4. Auswechselbank");
}

BX_DB_EntitySpiel *BX_DB_ViewModelSpieleAufzeichnung::spiel() const
{
    // The selection is read on every call, so a new selection shows without this model being told;
    // null when the selection holds no game.
    return BX_DB_ViewModelGameSelection::read(dataBase).spiel;
}

bool BX_DB_ViewModelSpieleAufzeichnung::updateSpiel()
{
    BX_DB_EntitySpiel *game = spiel();
    // The reset still runs without a game, so views re-read and see zero rows, since rowCount
    // gives 0 then.
    if (!game) {
        // the selection left its game: attached views drop the old rows
        beginResetModel();
        endResetModel();
        return true;
    }
    // The game reloads between begin and end, so views read nothing from a half-loaded list; the
    // game's own result is passed on.
    beginResetModel();
    const bool ok = game->updateSpiel();
    endResetModel();
    return ok;
}

QModelIndex BX_DB_ViewModelSpieleAufzeichnung::mapToSource(const QModelIndex &index) const
{
    BX_DB_EntitySpiel *game = spiel();
    const int row = sourceRow(index);
    // Rows 0 to nSpieler−1 are players; row nSpieler is the add row and is rejected like any row
    // out of range. With 14 players, rows 0..13 map and row 14 gives an invalid index.
    if (!game || row < 0 || row >= game->nSpieler(side))
        return QModelIndex();
    // The result is built on this model, keeping the caller's column.
    return this->index(row, index.column());
}

BX_DB_EntitySpielSpieler *BX_DB_ViewModelSpieleAufzeichnung::playerOf(const QModelIndex &index) const
{
    BX_DB_EntitySpiel *game = spiel();
    const QModelIndex source = mapToSource(index);
    // Null without a game or when mapToSource rejected the row, which covers the add row.
    if (!game || !source.isValid())
        return nullptr;
    return game->get_SpielSpieler(source.row(), side);
}

bool BX_DB_ViewModelSpieleAufzeichnung::isAddRow(const QModelIndex &index) const
{
    BX_DB_EntitySpiel *game = spiel();
    // True only for the row just past the last player, e.g. row 14 with 14 players; false without
    // a game.
    return game && sourceRow(index) == game->nSpieler(side);
}

int BX_DB_ViewModelSpieleAufzeichnung::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    BX_DB_EntitySpiel *game = spiel();
    // One row per player plus the add row; without a game there are no rows at all, not even the
    // add row.
    return game ? game->nSpieler(side) + 1 : 0;
}

int BX_DB_ViewModelSpieleAufzeichnung::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : eColumnCount;
}

QVariant BX_DB_ViewModelSpieleAufzeichnung::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    // Until something is selected the columns carry no titles.
    if (!BX_DB_ViewModelGameSelection::read(dataBase).hasSelection())
        return QVariant();
    switch (section) {
    case eName:
        return G::trName();
    case eNummer:
        return G::trNr();
    case ePos:
        return tr("Pos");
    case eStat:
        return tr("Stat");
    case eEntry:
        return isAngriffSeite ? tr("Ang") : tr("Abw");
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelSpieleAufzeichnung::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    // a name the narrow column shows shortened reads whole in its tooltip
    if (role == Qt::ToolTipRole && column == eName)
        return data(index, Qt::DisplayRole);
    if (role == Qt::ToolTipRole)
        return column == eStat ? QVariant(statusToolTip()) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    BX_DB_EntitySpiel *game = spiel();
    // Row nSpieler, the add row, passes this check; a row without a player is answered by the
    // placeholder branch below.
    if (!game || index.row() < 0 || index.row() > game->nSpieler(side))
        return QVariant();
    const BX_DB_EntitySpielSpieler *player = game->get_SpielSpieler(index.row(), side);
    if (!player) {
        // the add row names what each column takes
        if (column == eName)
            return QString(G::trEntrySpielerHinzufuegen());
        // eEntry stays empty on the add row; each other column repeats its header title, e.g. ePos
        // shows "Pos".
        return column == eEntry ? QVariant() : headerData(column, Qt::Horizontal, Qt::DisplayRole);
    }
    switch (column) {
    case eName: {
        const BX_DB_Entity *person = player->getSpieler();
        // A player without a person shows the column title instead of a name.
        return person ? QVariant(QString(person->name())) : headerData(column, Qt::Horizontal, Qt::DisplayRole);
    }
    case eNummer:
        return player->nummer();
    case ePos:
        return player->typ();
    case eStat:
        return player->feldStatus;
    default:
        return QVariant();
    }
}

bool BX_DB_ViewModelSpieleAufzeichnung::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index, another role or an index without a model changes nothing and still answers
    // true.
    if (!index.isValid() || role != Qt::EditRole || !index.model())
        return true;
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return false;
    // Null for the add row and for any index that mapToSource rejects.
    BX_DB_EntitySpielSpieler *player = playerOf(index);
    // Every column's edit is read as an integer, the name column included; that number is what the
    // game's setters receive.
    const int number = value.toInt();
    switch (index.column()) {
    case eName:
        if (player) {
            // On a player row the number and the row's player go to setSpielSpieler, and only that
            // row is refreshed.
            game->setSpielSpieler(number, player);
            refreshRow(index);
            emit modelChanged();
        } else {
            // only the add row adds; an index of some other model adds nobody
            if (!isAddRow(index))
                return false;
            // The count before and after shows whether the insert added anyone; the reset runs
            // only then, but both signals are emitted either way.
            const int before = game->nSpieler(side);
            game->insertSpielSpieler(number, side);
            // a new player row: the attached views ask for the new shape
            if (game->nSpieler(side) != before) {
                beginResetModel();
                endResetModel();
            }
            emit modelChanged();
            emit tableChanged();
        }
        return true;
    case eNummer:
        if (!player)
            return false;
        // The row is refreshed and modelChanged emitted only when the game accepts the number; the
        // edit answers true either way.
        if (game->setSpielSpielerNummer(number, player)) {
            refreshRow(index);
            emit modelChanged();
        }
        return true;
    case ePos:
        if (!player)
            return false;
        // A kind change also emits tableChanged, unlike a number change.
        if (game->setSpielSpielerTyp(number, player)) {
            refreshRow(index);
            emit modelChanged();
            emit tableChanged();
        }
        return true;
    case eStat:
        if (!player)
            return false;
        // The status is written straight into the player, without a call to the game.
        player->feldStatus = number;
        refreshRow(index);
        emit modelChanged();
        emit tableChanged();
        return true;
    default:
        // eEntry and any other column take no edits here.
        return false;
    }
}

void BX_DB_ViewModelSpieleAufzeichnung::refreshRow(const QModelIndex &index)
{
    const int row = sourceRow(index);
    // The range runs to rowCount, so the add row can be refreshed too; the signal covers every
    // column of the row.
    if (row >= 0 && row < rowCount())
        emit dataChanged(this->index(row, 0), this->index(row, eColumnCount - 1));
}

Qt::ItemFlags BX_DB_ViewModelSpieleAufzeichnung::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    // Every cell, the add row included, is offered for editing; setData decides what is accepted.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
