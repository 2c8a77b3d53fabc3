/*
 * Declares the export table's delegate, which stores the database and its view model and overrides
 * only painting and tooltips. Both of these it passes on to the clip delegate's static helpers, so
 * it adds no editors or size hints of its own.
 */
#pragma once
// Paints the cells of a collection's export table as the clip list does.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelVideoClipExport;

class BX_DB_DelegateVideoClipExport : public QItemDelegate
{
    Q_OBJECT
public:
    BX_DB_DelegateVideoClipExport(BX_DataBase *dataBase, BX_DB_ViewModelVideoClipExport *viewModel,
                                  QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelVideoClipExport *viewModel;
};
