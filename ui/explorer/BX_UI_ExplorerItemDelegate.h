#pragma once
// The explorer tree's item delegate: a dialog-edited item asks for its dialog
// instead of opening an editor, a renamable item opens a line edit, any other
// item opens nothing. A committed name that is unchanged or blank is dropped.
// A name cut short with "…" shows whole as the item's tooltip.
#include <QStyledItemDelegate>

class QAbstractItemModel;

class BX_UI_ExplorerItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit BX_UI_ExplorerItemDelegate(QAbstractItemModel *model);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // whether the item's text is painted cut short in that cell
    bool isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QAbstractItemModel *model = nullptr; // the tree's model, not owned
};
