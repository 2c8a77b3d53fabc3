#pragma once
// Paints the cells of the playbook list (magnifier, selection and hover
// colours) and edits them: a name field that completes set-play names and a
// combo box of the game situations. Starting an edit in the magnifier column
// opens the row's set play instead.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelPlaybook;

class BX_DB_DelegatePlaybook : public QItemDelegate
{
    Q_OBJECT
public:
    BX_DB_DelegatePlaybook(BX_DataBase *dataBase, BX_DB_ViewModelPlaybook *viewModel, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // the magnifier column holds its icon whole
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelPlaybook *viewModel;
};
