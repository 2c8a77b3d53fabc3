#pragma once
// What the delegates of the attendance and statistics matrices share: the
// entity shown paints each cell; no cell opens an editor.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelTeamsMatrix;

class BX_UI_DelegateTeamsMatrix : public QItemDelegate
{
    Q_OBJECT
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    BX_UI_DelegateTeamsMatrix(BX_DataBase *dataBase, BX_DB_ViewModelTeamsMatrix *viewModel, QObject *parent);

    BX_DataBase *dataBase;
    BX_DB_ViewModelTeamsMatrix *viewModel;
};
