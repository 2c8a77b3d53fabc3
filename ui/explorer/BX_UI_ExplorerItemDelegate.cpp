/*
 * Tooltips and editing for explorer items. Painting and sizing stay as in the base class. A
 * tooltip event asks isElided, which rebuilds the style option for the index and compares the
 * text's width with the style's text rectangle minus a margin on each side; the full text shows
 * only when it does not fit. Editing is chosen from item roles: the dialog role wins and is passed
 * to the model stored at construction without opening an editor, the renamable role gets a
 * QLineEdit filled from the name role, and setModelData writes a changed, non-blank name back
 * under the rename role.
 */
#include "BX_UI_ExplorerItemDelegate.h"

#include "BX_UI_ExplorerItem.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

// The model is kept for createEditor, which writes to it from a const method. The delegate is made
// without a parent, so its creator must give it an owner.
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

bool BX_UI_ExplorerItemDelegate::isElided(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    // initStyleOption fills in the text, font metrics and widget from the index, so the measuring
    // uses what is actually painted.
    initStyleOption(&opt, index);
    if (opt.text.isEmpty())
        return false;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : nullptr;
    // Without a widget there is no style to give the text rectangle, so the text counts as
    // fitting.
    if (!style)
        return false;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // the style keeps a margin on either side of the text
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // Example: a focus margin of 2 gives a margin of 3; with a 118 px text rectangle, 112 px
    // remain, so a 120 px text is elided and a 112 px one is not.
    return opt.fontMetrics.horizontalAdvance(opt.text) > textRect.width() - 2 * margin;
}

bool BX_UI_ExplorerItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                           const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Only tooltip events for valid indexes are handled here; all others go to the base class.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Returning true after hiding stops the base class from showing a tooltip for text that fits.
    // It also clears a tooltip left over from an elided item.
    if (!isElided(option, index)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
    return true;
}

QWidget *BX_UI_ExplorerItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &index) const
{
    // The dialog role is checked before the renamable role, so an item with both never gets a line
    // edit. The request is written to the model as an empty string under the editor role, and no
    // editor opens. Without a model nothing is written.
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
    // qobject_cast gives null for any other editor type, so such an editor is left untouched.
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
    // An unchanged name writes nothing, so no rename request is made.
    if (text == index.data(eExplorerRoleName).toString())
        return;
    // only the plain space makes a name blank
    if (QString(text).remove(QLatin1Char(' ')).isEmpty())
        return;
    // Example: "  " was dropped above, while " A " is written as typed, with its spaces kept.
    target->setData(index, QVariant(text), eExplorerRoleRename);
}
