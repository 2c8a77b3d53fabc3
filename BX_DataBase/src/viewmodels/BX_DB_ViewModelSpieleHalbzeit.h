#pragma once
// One half of the selected game as a grid: a row per player of the coach's
// side, a column per attack of the half plus one for the next attack, and
// three rows below for the opponent's action of each attack and the shirt
// numbers of its finisher and assisting player. The two number rows are
// edited here; the player cells are set by the half-time page itself.
#include "BX_DB_ViewModel.h"

class BX_DB_Action;
class BX_DB_EntitySpiel;
class BX_DB_EntitySpielSpieler;

class BX_DB_ViewModelSpieleHalbzeit : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    BX_DB_ViewModelSpieleHalbzeit(BX_DataBase *dataBase, int half, QObject *parent = nullptr);

    // loads the selected game's players and actions once; true without a game
    bool updateSpiel();
    // the kind of the coach's side's player in a row; 0 outside the players
    int spielerType(int row) const;

    // --- what the delegate reads, all from one reading of the selection ---
    // the selected game, null when the selection is no game
    BX_DB_EntitySpiel *spiel() const;
    // the coach's side (0 home, 1 guest) of the selected game
    int ownSide() const;
    // the number of the coach's side's players (the first opponent row)
    int nPlayers() const;
    // the coach's side's player of a row, null outside the players
    BX_DB_EntitySpielSpieler *playerAt(int row) const;
    // the opponent team row's action of an attack column, null when the slot does not exist
    BX_DB_Action *opponentAction(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int halbzeit = 0;
    // true while the delegate paints; the page repaints during a drag only while false
    bool isPainting = false;
    // view rows and columns of the rubber-band range, inclusive; -1 for none
    int mouseOverFirstRow = -1;
    int mouseOverLastRow = -1;
    int mouseOverFirstColumn = -1;
    int mouseOverLastColumn = -1;

signals:
    void scrollToIndex(QModelIndex index);

private:
    // the opponent player wearing the number; shows the not-found box when none does
    BX_DB_EntitySpielSpieler *opponentByNumber(BX_DB_EntitySpiel *game, int opponentSide, int number) const;
};
