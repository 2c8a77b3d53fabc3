/*
 * Paints and edits the cells of the games list for BX_DB_ViewModelSpiele. paint draws every cell
 * itself in white: the magnifier column through the shared editor helpers, the others over the
 * selection background, with home and guest in bold. Editing depends on the view model's state.
 * With no selection nothing is edited. When it is not listed, the base QItemDelegate editors and
 * value transfers are used. When it is listed, date, time and kind get their own editors, the
 * magnifier column opens the row's game, and the values go back as text for date and time and as
 * the kind's number.
 */
#include "BX_UI_DelegateSpiele.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QPainter>
#include <QTimeEdit>

BX_UI_DelegateSpiele::BX_UI_DelegateSpiele(BX_DataBase *dataBase, BX_DB_ViewModelSpiele *viewModel,
                                           QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_UI_DelegateSpiele::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const int column = index.column();
    // Pen and font changes stay between save and restore, so the next cell starts from the view's
    // painter state.
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    painter->setPen(pen);
    // The magnifier cell draws its icon here, and the display text is still drawn over it below.
    if (column == BX_DB_ViewModelSpiele::eLupe) {
        BX_DB_DelegateEditors::paintLupeCell(painter, option);
    } else {
        BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
        QFont font = painter->font();
        font.setWeight(column == BX_DB_ViewModelSpiele::eHeim || column == BX_DB_ViewModelSpiele::eGast
                           ? QFont::Bold
                           : QFont::Normal);
        painter->setFont(font);
    }
    // The text starts 2 pixels in from the cell's left edge and is centred vertically.
    painter->drawText(option.rect.translated(2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize BX_UI_DelegateSpiele::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == BX_DB_ViewModelSpiele::eLupe)
        return BX_DB_DelegateEditors::lupeSizeHint(option);
    return QItemDelegate::sizeHint(option, index);
}

QWidget *BX_UI_DelegateSpiele::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    // Without a selection no editor opens at all, not even the base class's.
    if (!viewModel || !viewModel->hasSelection())
        return nullptr;
    if (!viewModel->isListed())
        return QItemDelegate::createEditor(parent, option, index);
    switch (index.column()) {
    case BX_DB_ViewModelSpiele::eLupe:
        // Opening the game happens as a side effect of the edit request; returning null means no
        // editor appears.
        viewModel->setEntity(index);
        return nullptr;
    case BX_DB_ViewModelSpiele::eDatum: {
        auto *edit = new QDateEdit(parent);
        // Only the shown format follows the default language; the starting date comes from the
        // cell's text in setEditorData.
        edit->setDisplayFormat(BX_Util_Date::localFormat(BX_Util_Date::defaultLanguage()));
        return edit;
    }
    case BX_DB_ViewModelSpiele::eUhrzeit:
        return new QTimeEdit(parent);
    case BX_DB_ViewModelSpiele::eArt: {
        auto *box = new QComboBox(parent);
        // setModelData later reads each item's Qt::UserRole data as the number of the game's kind.
        if (dataBase)
            dataBase->fillComboBoxSpielArt(box, BX_Util_Global::trEntrySpielArt(), 0);
        return box;
    }
    default:
        return nullptr;
    }
}

void BX_UI_DelegateSpiele::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!viewModel || !viewModel->hasSelection())
        return;
    if (!viewModel->isListed()) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    // All three editors start from the cell's display text, not from an edit-role value.
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case BX_DB_ViewModelSpiele::eDatum:
        if (auto *edit = qobject_cast<QDateEdit *>(editor))
            edit->setDate(BX_Util_Date(text).date);
        break;
    // Read in the same Qt::TextDate form that setModelData writes, so a saved time reads back the
    // same.
    case BX_DB_ViewModelSpiele::eUhrzeit:
        if (auto *edit = qobject_cast<QTimeEdit *>(editor))
            edit->setTime(QTime::fromString(text, Qt::TextDate));
        break;
    case BX_DB_ViewModelSpiele::eArt:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // The match is exact and case-sensitive; with no match the box stays where filling
            // left it.
            const int item = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (item >= 0)
                box->setCurrentIndex(item);
        }
        break;
    default:
        break;
    }
}

void BX_UI_DelegateSpiele::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!viewModel || !viewModel->hasSelection() || !model)
        return;
    if (!viewModel->isListed()) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    switch (index.column()) {
    case BX_DB_ViewModelSpiele::eDatum:
        // Written as Qt::TextDate text, so the model's setData has to read that form.
        if (auto *edit = qobject_cast<QDateEdit *>(editor))
            model->setData(index, edit->date().toString(Qt::TextDate), Qt::EditRole);
        break;
    case BX_DB_ViewModelSpiele::eUhrzeit:
        if (auto *edit = qobject_cast<QTimeEdit *>(editor))
            model->setData(index, edit->time().toString(Qt::TextDate), Qt::EditRole);
        break;
    case BX_DB_ViewModelSpiele::eArt:
        // The kind goes back as the number in the item's user data, not as the word shown.
        if (auto *box = qobject_cast<QComboBox *>(editor))
            model->setData(index, box->currentData(Qt::UserRole).toInt(), Qt::EditRole);
        break;
    default:
        break;
    }
}
