#include "BX_UI_ExplorerItemDelegate.h"

#include "BX_UI_ExplorerItem.h"

#include <QLineEdit>

BX_UI_ExplorerItemDelegate::BX_UI_ExplorerItemDelegate(QAbstractItemModel *model)
    : QStyledItemDelegate(nullptr)
    , model(model)
{
}

void BX_UI_ExplorerItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize BX_UI_ExplorerItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget *BX_UI_ExplorerItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &index) const
{
    if (index.data(eExplorerRoleDialog).toBool()) {
        if (model)
            model->setData(index, QVariant(QString()), eExplorerRoleEditor);
        return nullptr;
    }
    if (index.data(eExplorerRoleRenamable).toBool())
        return new QLineEdit(parent);
    return nullptr;
}

void BX_UI_ExplorerItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!index.data(eExplorerRoleRenamable).toBool())
        return;
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(eExplorerRoleName).toString());
}

void BX_UI_ExplorerItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *target,
                                              const QModelIndex &index) const
{
    if (!index.data(eExplorerRoleRenamable).toBool())
        return;
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !target)
        return;
    const QString text = line->text();
    if (text == index.data(eExplorerRoleName).toString())
        return;
    // only the plain space makes a name blank
    if (QString(text).remove(QLatin1Char(' ')).isEmpty())
        return;
    target->setData(index, QVariant(text), eExplorerRoleRename);
}
