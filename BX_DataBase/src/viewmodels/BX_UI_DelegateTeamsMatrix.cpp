/*
 * Hands the painting of each matrix cell to the view model with painter, option and index, and
 * opens an editor for no cell.
 */
#include "BX_UI_DelegateTeamsMatrix.h"

#include "BX_DB_ViewModelTeamsMatrix.h"

#include <QPainter>

BX_UI_DelegateTeamsMatrix::BX_UI_DelegateTeamsMatrix(BX_DataBase *dataBase, BX_DB_ViewModelTeamsMatrix *viewModel,
                                                     QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_UI_DelegateTeamsMatrix::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (!painter)
        return;
    // The view model draws starting from a white pen; without a view model nothing more is drawn.
    painter->setPen(Qt::white);
    if (viewModel)
        viewModel->paintCell(painter, option, index);
}

QWidget *BX_UI_DelegateTeamsMatrix::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}
