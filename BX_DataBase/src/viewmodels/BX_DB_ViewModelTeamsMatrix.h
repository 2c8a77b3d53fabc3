#pragma once
// What the two read-only tables beside the squad share: the attendance
// matrix and the game statistics matrix of the selected player or team.
// The entity computes and paints its tables; these models present them,
// with one extra last row that repeats the column titles (the view hides
// it; it gives the columns their width). The team view writes the player or
// team to show into the public members; a set player wins.
#include "BX_DB_ViewModel.h"

#include <QStyleOptionViewItem>

class QPainter;
class BX_DB_EntitySpieler;
class BX_DB_EntityTeam;

class BX_DB_ViewModelTeamsMatrix : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // hands the painting of a cell to the entity shown (none: nothing)
    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    BX_DB_EntitySpieler *pSpieler = nullptr;
    BX_DB_EntityTeam *pTeam = nullptr;

protected:
    BX_DB_ViewModelTeamsMatrix(BX_DataBase *dataBase, eViewMode mode, QObject *parent);

    // the entity's table, without the extra last row; called only while
    // the player or the team is set
    virtual int entityRowCount() const = 0;
    virtual int entityColumnCount() const = 0;
    virtual QVariant entityHeaderData(int &section) const = 0;
    virtual QVariant entityData(const QModelIndex &index) const = 0;
    virtual void entityPaint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const = 0;

    bool showsSomething() const { return pSpieler || pTeam; }
};
