#pragma once
// Paints and edits the cells of the video list: the magnifier opens the
// row's video, the date is edited with a date field and the remark with a
// line edit.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelVideoTool;

class BX_DB_DelegateVideoTool : public QItemDelegate
{
    Q_OBJECT
public:
    BX_DB_DelegateVideoTool(BX_DataBase *dataBase, BX_DB_ViewModelVideoTool *viewModel, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // the magnifier column holds its icon whole
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelVideoTool *viewModel;
};
