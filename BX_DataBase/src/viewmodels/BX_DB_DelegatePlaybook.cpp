/*
 * Paints and edits the playbook list's cells through the playbook view model. The view model maps
 * view columns to its own column kinds and view rows to model rows. Column 0 is painted as a
 * magnifier cell; every other cell gets the shared selection or hover background and its display
 * text. Editing needs a current, editable selection. The magnifier column opens the row's entry
 * instead of an editor, playbook column 0 gets a name line edit, and column 1 gets a situation
 * combo box whose chosen item or typed text is written back.
 */
#include "BX_DB_DelegatePlaybook.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_DataBase.h"
#include "BX_Util_Completer.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>

namespace {

// the item of the box that names the text exactly, -1 when none does
int itemOfText(const QComboBox *box, const QString &text)
{
    // MatchFixedString together with MatchCaseSensitive compares the whole text and respects case.
    // So the text "corner" finds no item named "Corner".
    return box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

}

BX_DB_DelegatePlaybook::BX_DB_DelegatePlaybook(BX_DataBase *dataBase, BX_DB_ViewModelPlaybook *viewModel,
                                               QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_DB_DelegatePlaybook::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // Column 0 restores the painter and returns early; every other path restores at the end. This
    // keeps save and restore paired on both paths.
    painter->save();
    if (index.column() == 0) {
        BX_DB_DelegateEditors::paintLupeCell(painter, option);
        painter->restore();
        return;
    }
    BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize BX_DB_DelegatePlaybook::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (viewModel && viewModel->columnKind(index.column()) == BX_DB_ViewModelPlaybook::eColumnLupe)
        return BX_DB_DelegateEditors::lupeSizeHint(option);
    return QItemDelegate::sizeHint(option, index);
}

QWidget *BX_DB_DelegatePlaybook::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    // nullptr means the view opens no editor. So no cell is edited without an editable current
    // selection.
    if (!viewModel || !viewModel->currentSelection() || !viewModel->isEditableSelection())
        return nullptr;
    if (viewModel->columnKind(index.column()) == BX_DB_ViewModelPlaybook::eColumnLupe) {
        // the magnifier opens the row's set play in the playbook view
        viewModel->openEntryOfRow(viewModel->modelRow(index));
        // Returning nullptr after opening the entry means no editor appears in the magnifier cell.
        return nullptr;
    }
    switch (viewModel->playbookColumn(index.column())) {
    case 0: {
        auto *edit = new QLineEdit(parent);
        if (viewModel->alhModel()) {
            // The completer is parented to the edit. It offers names already in use and matches
            // them regardless of case.
            auto *completer = new QCompleter(viewModel->alhModel()->distinctNames(), edit);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            edit->setCompleter(completer);
            BX_Util_Completer::adopt(completer);
        }
        return edit;
    }
    case 1: {
        auto *box = new QComboBox(parent);
        box->setEditable(true);
        // a typed text renames the situation; it never becomes an item of the box
        box->setInsertPolicy(QComboBox::NoInsert);
        if (viewModel->situationModel()) {
            auto *completer = new QCompleter(viewModel->situationModel()->distinctNames(), box);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            box->setCompleter(completer);
            BX_Util_Completer::adopt(completer);
        }
        // The database fills the box with the situations. setModelData reads each item's
        // Qt::UserRole data as the situation's id.
        if (dataBase)
            dataBase->fillComboBoxSorted(box, eEntitySituation, QString(), 0);
        return box;
    }
    default:
        return nullptr;
    }
}

void BX_DB_DelegatePlaybook::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!viewModel)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (viewModel->playbookColumn(index.column())) {
    case 0:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
        break;
    case 1:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // the item of the shown situation, so an unchanged box keeps it
            const int item = itemOfText(box, text);
            // setCurrentText runs after setCurrentIndex so the box shows the cell's text even when
            // no item matches it. In that case the index stays wherever filling the box left it.
            if (item >= 0)
                box->setCurrentIndex(item);
            box->setCurrentText(text);
        }
        break;
    default:
        break;
    }
}

void BX_DB_DelegatePlaybook::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    if (!viewModel || !model || !viewModel->currentSelection())
        return;
    switch (viewModel->playbookColumn(index.column())) {
    case 0:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            model->setData(index, edit->text(), Qt::EditRole);
        break;
    case 1:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // The text shown decides: an item of that name is the situation
            // chosen (its id), any other text the new name of the situation.
            // The current item alone can lag behind a text typed over it.
            const QString text = box->currentText();
            const int item = itemOfText(box, text);
            // Example: take an item "Corner" with id 5. The text "Corner" writes 5. The text
            // "corner" finds no item, so id stays 0 and the text is written as the new name. An
            // item whose id is not positive is handled the same way as no item.
            const int id = item >= 0 ? box->itemData(item, Qt::UserRole).toInt() : 0;
            if (id > 0)
                model->setData(index, id, Qt::EditRole);
            else
                model->setData(index, text, Qt::EditRole);
        }
        break;
    default:
        break;
    }
}
