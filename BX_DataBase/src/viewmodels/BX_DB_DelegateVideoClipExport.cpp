/*
 * Paints the cells of a collection's export table and answers its tooltip requests through the
 * static helpers of the clip list's delegate. Both tables therefore share one look and one tooltip
 * rule, and a change to those helpers changes this table as well.
 */
#include "BX_DB_DelegateVideoClipExport.h"

#include "BX_DB_DelegateVideoClips.h"
#include "BX_DB_ViewModelVideoClipExport.h"

BX_DB_DelegateVideoClipExport::BX_DB_DelegateVideoClipExport(BX_DataBase *dataBase,
                                                             BX_DB_ViewModelVideoClipExport *viewModel,
                                                             QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_DB_DelegateVideoClipExport::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    // Selection and hover backgrounds, column 0 as it stands and the other columns flattened and
    // cut to two lines, exactly as the clip list paints them.
    BX_DB_DelegateVideoClips::paintClipCell(painter, option, index);
}

bool BX_DB_DelegateVideoClipExport::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                              const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The return value says whether the event was handled; for column 0 and for other events it is
    // false.
    return BX_DB_DelegateVideoClips::clipHelpEvent(event, view, option, index);
}
