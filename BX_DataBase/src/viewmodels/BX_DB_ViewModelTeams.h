#pragma once
// The squad table of the team view: the squad entries under the explorer's
// selection (a league, club, season, player or team) with the player's
// personal data, and one last row through which a player is added. Which
// leading context columns appear depends on the kind of the selection.
// Edits stay pending in the player and squad table models until accept or
// reject.
#include "BX_DB_ViewModel.h"
#include "BX_DB_ViewModelSelection.h"

#include <QList>
#include <QStringList>
#include <QSet>
#include <QString>

#include <utility>

class BX_DB_EntityTeamSpieler;
class BX_DB_TableModelSpieler;
class BX_DB_TableModelTeamSpieler;

class BX_DB_ViewModelTeams : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    // the eight squad columns
    enum eSquadColumn {
        eName = 0,
        eNummer = 1,
        ePosition = 2,
        eBemerkung = 3,
        eSteckbrief = 4,
        eGroesse = 5,
        eGewicht = 6,
        eGebDatum = 7,
        eSquadColumnCount = 8
    };

    // The columns of one selection kind: context columns first (each the
    // name of an entity of the row's team), then squad columns.
    struct Layout
    {
        QList<eEntityType> context;
        QList<int> squad;
        int columnCount() const { return context.size() + squad.size(); }
        // the squad column shown in a table column; -1 for a context column
        // and outside the table
        int squadColumn(int column) const;
        // the kind named by a context column; eEntityNone otherwise
        eEntityType contextKind(int column) const;
    };
    static Layout layout(const BX_DB_ViewModelSelection &selection);
    static QString squadTitle(int squadColumn);
    static QString contextTitle(eEntityType kind);

    BX_DB_ViewModelTeams(BX_DataBase *dataBase, QObject *parent = nullptr);

    // filters both table models by the selection; always true
    bool updateTeam();
    // submits the dirty models (players first) in one transaction scope;
    // false when a submit failed, and then nothing of it is stored
    bool accept();
    bool reject();
    bool isDirty() const;
    // marks the squad rows (source rows of the squad table model) removed
    bool removeRows(QSet<int> &rows);
    // adds a squad entry for the name (a player is found or created) to the
    // selected team; false without a selected team or when refused
    bool insertSpieler(const QString &name);
    // what became of one pair of an import
    struct ImportOutcome
    {
        enum eKind {
            eJoined,        // the player joined the squad
            eInSquad,       // the player was in the squad before the import
            eSameAsEarlier, // an earlier pair of the import named the same player (earlier)
            eNoPlayer       // the name found no player (the question declined, the row refused)
        };
        eKind kind = eNoPlayer;
        int earlier = -1; // index of that earlier pair
    };
    // one entry per (name, number) pair; true when at least one was added;
    // outcomes, when given, gets one outcome per pair
    bool importPlayers(const QList<std::pair<QString, int>> &players, QList<ImportOutcome> *outcomes = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    BX_DB_TableModelSpieler *spielerModel() const { return spielerTable; }
    BX_DB_TableModelTeamSpieler *teamSpielerModel() const { return teamSpielerTable; }
    // the number of squad rows (the add row stands after them)
    int squadRowCount() const;
    // the names of the squad's players, without the rows removed and not yet submitted
    QStringList squadNames() const;
    // the squad entry of a source row (null for the add row and beyond), and
    // the entry the last insertSpieler made (null before the first)
    BX_DB_Entity *squadEntryAt(int row) const;
    BX_DB_Entity *lastInsertedEntry() const { return lastInserted; }

private:
    bool isListed(const BX_DB_ViewModelSelection &selection) const;
    BX_DB_EntityTeamSpieler *entryAt(int row) const;
    QVariant squadValue(BX_DB_EntityTeamSpieler *entry, int squadColumn) const;
    QVariant addRowValue(const BX_DB_ViewModelSelection &selection, int column) const;
    bool writeSquadValue(BX_DB_EntityTeamSpieler *entry, int squadColumn, const QVariant &value);

    BX_DB_TableModelSpieler *spielerTable = nullptr;
    BX_DB_TableModelTeamSpieler *teamSpielerTable = nullptr;
    BX_DB_Entity *lastInserted = nullptr;
};
