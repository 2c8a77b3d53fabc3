/*
 * Presents a table that an entity computes as a flat Qt item model. Counts, titles, values and
 * painting are each passed on to the subclass, which asks the set player or team. Every answer is
 * empty while neither is set. The model adds one last row that repeats the column titles.
 */
#include "BX_DB_ViewModelTeamsMatrix.h"

#include <QFont>

BX_DB_ViewModelTeamsMatrix::BX_DB_ViewModelTeamsMatrix(BX_DataBase *dataBase, eViewMode mode, QObject *parent)
    : BX_DB_ViewModel(dataBase, mode, parent)
{
}

int BX_DB_ViewModelTeamsMatrix::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !showsSomething())
        return 0;
    // One row more than the entity has: for example, 12 players give entity rows 0 to 11 and the
    // title row 12.
    return entityRowCount() + 1;
}

int BX_DB_ViewModelTeamsMatrix::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !showsSomething())
        return 0;
    return entityColumnCount();
}

QVariant BX_DB_ViewModelTeamsMatrix::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !showsSomething())
        return QVariant();
    if (section < 0 || section >= entityColumnCount())
        return QVariant();
    return entityHeaderData(section);
}

QVariant BX_DB_ViewModelTeamsMatrix::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || !showsSomething())
        return QVariant();
    if (role == Qt::FontRole) {
        // Only the first column is bold, in every row including the title row.
        if (index.column() != 0)
            return QVariant();
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // The extra last row repeats the horizontal titles, going through the same range checks as the
    // header.
    if (index.row() == entityRowCount())
        return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole);
    return entityData(index);
}

Qt::ItemFlags BX_DB_ViewModelTeamsMatrix::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    return BX_DB_ViewModel::flags(index) | Qt::ItemIsEditable;
}

void BX_DB_ViewModelTeamsMatrix::paintCell(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (!painter || !showsSomething())
        return;
    entityPaint(painter, option, index);
}
