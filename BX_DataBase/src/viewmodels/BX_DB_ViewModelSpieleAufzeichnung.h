#pragma once
// One side's player list of the live recording page: the side's players of
// the selected game with name, shirt number, kind, live status and the entry
// of the current attack, and one last row through which a player is added.
// The data lives in the selected game; the model reads and changes it only
// through the game's operations.
#include "BX_DB_ViewModel.h"

class BX_DB_EntitySpiel;
class BX_DB_EntitySpielSpieler;

class BX_DB_ViewModelSpieleAufzeichnung : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    enum eColumn { eName = 0, eNummer = 1, ePos = 2, eStat = 3, eEntry = 4, eColumnCount = 5 };

    BX_DB_ViewModelSpieleAufzeichnung(BX_DataBase *dataBase, int side, QObject *parent = nullptr);

    // loads the selected game's players and actions once; true without a game
    bool updateSpiel();
    // An index of this model or of the facade's sorting proxy of its view
    // mode, as an index of this model; invalid without a selected game, for
    // the add row and for indexes of any other model.
    QModelIndex mapToSource(const QModelIndex &index) const;
    // the selected game, null when the selection is no game
    BX_DB_EntitySpiel *spiel() const;
    // the side's player of an index (own or proxy), null for the add row
    BX_DB_EntitySpielSpieler *playerOf(const QModelIndex &index) const;
    // the row number of the add row (the side's player count)
    bool isAddRow(const QModelIndex &index) const;

    static QString statusToolTip();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // set by the recording page whenever the current attack or the active list changes
    int side = 0;
    bool isAngriffSeite = true;
    int currentHalbzeit = 0;
    int currentAngriff = 0;
    bool isActive = false;

private:
    // tells the attached views that the row's cells changed
    void refreshRow(const QModelIndex &index);
};
