#pragma once
// Paints the cells of the games list (magnifier column, selection and hover
// colours, bold club names) and edits date, time and kind of a game.
// Starting an edit in the magnifier column opens the row's game instead.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelSpiele;

class BX_UI_DelegateSpiele : public QItemDelegate
{
    Q_OBJECT
public:
    BX_UI_DelegateSpiele(BX_DataBase *dataBase, BX_DB_ViewModelSpiele *viewModel, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // the magnifier column holds its icon whole
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelSpiele *viewModel;
};
