/*
 * Paints and edits the cells of the video list. Column 0 holds a magnifier: asking to edit it
 * hands the row to the view model and opens no editor. Column 1 is edited with a date field in the
 * local format, column 4 with a line edit, and every other column has no editor. createEditor,
 * setEditorData and setModelData follow the same column cases, so a column gets an editor only
 * when all three handle it.
 */
#include "BX_DB_DelegateVideoTool.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_Util_Date.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>

BX_DB_DelegateVideoTool::BX_DB_DelegateVideoTool(BX_DataBase *dataBase, BX_DB_ViewModelVideoTool *viewModel,
                                                 QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_DB_DelegateVideoTool::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    painter->save();
    // White text over the selection background drawn on the next line; every column starts from
    // this pen.
    painter->setPen(Qt::white);
    BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
    // Column 0 shows only the magnifier icon and no text from the model.
    if (index.column() == 0) {
        BX_DB_DelegateEditors::paintLupe(painter, option.rect);
        painter->restore();
        return;
    }
    QFont font = painter->font();
    // Columns 2 and 3 are written in bold, all others in normal weight.
    font.setWeight(index.column() == 2 || index.column() == 3 ? QFont::Bold : QFont::Normal);
    painter->setFont(font);
    // A 2-pixel inset on each side keeps the text off the cell borders.
    const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize BX_DB_DelegateVideoTool::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Column 0 is sized to hold the magnifier whole; other columns use the default hint.
    if (index.column() == 0)
        return BX_DB_DelegateEditors::lupeSizeHint(option);
    return QItemDelegate::sizeHint(option, index);
}

QWidget *BX_DB_DelegateVideoTool::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                               const QModelIndex &index) const
{
    switch (index.column()) {
    case 0:
        // Asking to edit the magnifier hands the row to the view model, which opens its video;
        // returning no editor leaves the cell unchanged.
        if (viewModel)
            viewModel->setEntity(index);
        return nullptr;
    case 1: {
        auto *edit = new QDateEdit(parent);
        // The date field displays dates in the local format of the default language.
        edit->setDisplayFormat(BX_Util_Date::localFormat(BX_Util_Date::defaultLanguage()));
        return edit;
    }
    case 4:
        return new QLineEdit(parent);
    default:
        // Columns other than 0, 1 and 4 get no editor, so they cannot be edited through this
        // delegate.
        return nullptr;
    }
}

void BX_DB_DelegateVideoTool::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case 1:
        if (auto *edit = qobject_cast<QDateEdit *>(editor)) {
            // The shown text is parsed back into a date; when that fails, the editor keeps the
            // date it started with.
            const QDate date = BX_Util_Date(text).date;
            if (date.isValid())
                edit->setDate(date);
        }
        break;
    case 4:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
        break;
    default:
        break;
    }
}

void BX_DB_DelegateVideoTool::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    // Without a model there is nothing to write to.
    if (!model)
        return;
    switch (index.column()) {
    case 1:
        if (auto *edit = qobject_cast<QDateEdit *>(editor))
            model->setData(index, edit->date().toString(Qt::TextDate), Qt::EditRole);
        break;
    case 4:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            model->setData(index, edit->text(), Qt::EditRole);
        break;
    default:
        break;
    }
}
