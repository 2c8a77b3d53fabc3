#pragma once
// Paints and edits the cells of the squad table: bold context and name
// columns, grey secondary columns, selection and hover colours, and one
// editor per squad column.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelTeams;

class BX_UI_DelegateTeams : public QItemDelegate
{
    Q_OBJECT
public:
    BX_UI_DelegateTeams(BX_DataBase *dataBase, BX_DB_ViewModelTeams *viewModel, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // marks the editor as gone before it is deleted later (see eventFilter)
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

protected:
    // A position text that names no position is not written: the coach is
    // told so, and the editor stays open with the text as typed.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // the squad column edited in a cell; -1 where the cell has no editor
    int editedColumn(const QModelIndex &index) const;
    // whether the index stands on the add row
    bool isAddRow(const QModelIndex &index) const;

    // true (after telling the coach) when the position editor holds a part
    // that names no position
    bool refusePosition(QWidget *editor);

    BX_DataBase *dataBase;
    BX_DB_ViewModelTeams *viewModel;
    // the editor whose unknown position was just reported: its focus loss
    // to the message box is no second attempt to leave it
    bool reportingPosition = false;
};
