#pragma once
// The games list of the games view: the games of the league, season, team
// or club chosen in the explorer with date, time, home and guest club and
// the kind of game, a magnifier column that opens a game and one last row
// that repeats the column titles (the view hides it). Edits of date, time
// and kind stay pending in the game table model; the view model is also the
// games view's gate for saving or dropping every pending edit of the view.
#include "BX_DB_ViewModel.h"

#include <QSet>

class BX_DB_Entity;
class BX_DB_EntitySpiel;
class BX_DB_TableModel;
class BX_DB_TableModelSpiel;

class BX_DB_ViewModelSpiele : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    enum eColumn { eLupe = 0, eDatum = 1, eUhrzeit = 2, eHeim = 3, eGast = 4, eArt = 5, eColumnCount = 6 };

    explicit BX_DB_ViewModelSpiele(BX_DataBase *dataBase, QObject *parent = nullptr);

    // Submits the dirty table models (players, squads, game players, games,
    // in this order), each in its own transaction, then writes the recorded
    // actions of a selected game. False at the first failed submit (the
    // later models stay pending) and when the actions could not be written
    // (the game then stays dirty).
    bool accept();
    // drops the loaded recording of a selected game and reverts every dirty model
    bool reject();
    bool isDirty() const;
    // filters the game table model by the selection; false without one
    bool updateSpiel();
    // marks the games of the given table-model rows removed and collects them
    using QAbstractTableModel::removeRows;
    bool removeRows(QSet<int> &rows, QSet<BX_DB_Entity *> &entities);
    // opens the game of a row of the games view's sorting proxy
    bool setEntity(const QModelIndex &index);

    // the title of a column (column 0 has none)
    static QString columnTitle(int column);
    // the club text of a game's home (heim true) or guest team; empty when
    // the team or its club is missing
    static QString clubName(const BX_DB_Entity *spiel, bool heim);

    BX_DB_TableModelSpiel *spielModel() const { return spielTable; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // the current selection is a league, season, team or club
    bool isListed() const;
    // true while there is any current selection
    bool hasSelection() const;

private:
    BX_DB_EntitySpiel *spielAt(int row) const;
    int spielRows() const;
    // the four models accept, reject and the dirty test walk, in their order
    QList<BX_DB_TableModel *> models() const;

    BX_DB_TableModel *spielerTable = nullptr;
    BX_DB_TableModel *teamSpielerTable = nullptr;
    BX_DB_TableModel *spielSpielerTable = nullptr;
    BX_DB_TableModelSpiel *spielTable = nullptr;
    // games removed since the last accept or reject; their player rows go
    // with them at the accept
    QList<BX_DB_Entity *> removedGames;
};
