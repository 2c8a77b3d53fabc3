#pragma once
// The statistics of the selected game in one read-only table: the coach's
// team row, its players, the opponent's team row and the opponent's players,
// with 26 columns of counts (each as total with the two halves) computed by
// the game under the attack kinds the user has switched on.
#include "BX_DB_ViewModel.h"

class BX_DB_EntitySpiel;
class BX_DB_EntitySpielSpieler;

class BX_DB_ViewModelSpieleAuswertung : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    static constexpr int nColumns = 26;

    // the colour class of a column
    enum eColumnClass { eNeutral = 0, eGoodForUs = 1, eBadForUs = 2 };
    // the class of a row
    enum eRowClass { eRowNone = 0, eRowTeam = 1, eRowOwnPlayer = 2, eRowOpponentPlayer = 3 };

    explicit BX_DB_ViewModelSpieleAuswertung(BX_DataBase *dataBase, QObject *parent = nullptr);

    // loads the selected game once and recomputes its counters with the
    // attack kinds switched on now; always true
    bool updateSpiel();
    // 1 or 2 for the coach's side's players, 11 or 12 for the opponent's,
    // 0 for the team rows, rows outside the table and without a game
    int spielerType(int row) const;
    // the end a row keeps while sorting: 1 the coach's team row (on top),
    // 2 the opponent's team row (between the two sides), 0 a player row;
    // read from the row's place, never from the word it shows, which
    // differs by language
    int teamRowPin(int row) const;

    // Which counter a column shows: for a player row always the row's own;
    // for a team row the own row's or (fromOther) the other team row's.
    // -1 for columns 0, 1 and outside the table.
    static int counterOf(int column, bool teamRow, bool *fromOther = nullptr);
    static eColumnClass columnClass(int column);
    static QString columnTitle(int column);

    // the selected game, null when the selection is no game
    BX_DB_EntitySpiel *spiel() const;
    eRowClass rowClass(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // the row's subject and the other team row (null for player rows)
    bool rowSubject(int row, const BX_DB_EntitySpielSpieler **subject, const BX_DB_EntitySpielSpieler **other,
                    bool *teamRow, bool *opponentTeam) const;
};
