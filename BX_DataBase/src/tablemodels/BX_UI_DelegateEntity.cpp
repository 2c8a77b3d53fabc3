/*
 * Gives the name-list table one editor per kind of cell and writes the edited value back.
 * editorKind picks the kind from the column and from whether the model is the player table.
 * createEditor, setEditorData and setModelData all switch on that kind, so for one cell they
 * always agree on the widget type. Painting fills the shared selection or hover background and
 * draws the display text left-aligned. The other list delegates call the static background helper
 * too.
 */
#include "BX_UI_DelegateEntity.h"

#include "BX_DB_ModelEntity.h"
#include "BX_DB_TableModel.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_String.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>

BX_UI_DelegateEntity::BX_UI_DelegateEntity(BX_DataBase *dataBase, BX_DB_ModelEntity *model, QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), model(model)
{
}

BX_UI_DelegateEntity::eEditorKind BX_UI_DelegateEntity::editorKind(const QModelIndex &index) const
{
    // Invalid indexes and columns outside 0 to 4 get no editor. createEditor then returns nullptr,
    // and the other two methods do nothing.
    if (!index.isValid() || index.column() < 0 || index.column() > 4)
        return eEditorNone;
    // only the player table has measures and a date; every other list holds
    // texts (a collection's second column is its code)
    if (!model || !model->isSpielerTable())
        return eEditorLine;
    // In the player table the column decides. Any column other than height, weight and date, such
    // as the name in column 0, falls back to a line edit.
    switch (index.column()) {
    case BX_DB_ModelEntity::eColumnGroesse:
    case BX_DB_ModelEntity::eColumnGewicht:
        return eEditorSpin;
    case BX_DB_ModelEntity::eColumnDatum:
        return eEditorDate;
    default:
        return eEditorLine;
    }
}

// Selected and hovered gives the darker blue, selected alone the lighter blue, and hovered alone
// the grey. These are the same values as BX_DB_DelegateEditors' selectedHoverColor, selectedColor
// and hoverColor.
bool BX_UI_DelegateEntity::fillSelectionBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (selected)
        painter->fillRect(option.rect, hovered ? QColor(34, 151, 206) : QColor(53, 168, 224));
    else if (hovered)
        painter->fillRect(option.rect, QColor(67, 66, 64));
    return selected || hovered;
}

void BX_UI_DelegateEntity::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // save and restore keep any painter state the fill changes away from the text. The text is
    // drawn with the pen the painter had before the fill.
    painter->save();
    fillSelectionBackground(painter, option);
    painter->restore();
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
}

QWidget *BX_UI_DelegateEntity::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    switch (editorKind(index)) {
    case eEditorLine:
        return new QLineEdit(parent);
    case eEditorSpin: {
        auto *spin = new QSpinBox(parent);
        // 0 stands for a measure that is not known
        spin->setRange(measureMinimum(), measureMaximum());
        return spin;
    }
    case eEditorDate: {
        auto *edit = new QDateEdit(parent);
        // The date is shown in the local format of the program's default language.
        edit->setDisplayFormat(BX_Util_Date::localFormat(BX_Util_Date::defaultLanguage()));
        return edit;
    }
    default:
        return nullptr;
    }
}

void BX_UI_DelegateEntity::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    switch (editorKind(index)) {
    case eEditorLine:
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(value.toString());
            // a name typed here is bounded as the list's name field bounds it;
            // one stored longer before stays whole
            const BX_DB_TableModel *table = model ? model->getTableModel() : nullptr;
            // Only column 0 is bounded, and only when the table is known and declares a non-zero
            // length for its name field. Example: a declared length of 30 and a stored name of 42
            // characters give a maximum of 42, so opening the editor never cuts the stored text.
            if (index.column() == 0 && table)
                if (const int length = BX_Util_String::declaredLength(table->getEntityType(),
                                                                      BX_Util_Global::columnName()))
                    line->setMaxLength(std::max(length, int(line->text().size())));
        }
        break;
    case eEditorSpin:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(value.toInt());
        break;
    case eEditorDate:
        if (auto *edit = qobject_cast<QDateEdit *>(editor)) {
            // If the stored date is empty or cannot be parsed, the editor keeps its own default
            // date rather than taking an invalid one.
            const QDate date = BX_DB_ModelEntity::parseStoredDate(value.toString());
            if (date.isValid())
                edit->setDate(date);
        }
        break;
    default:
        break;
    }
}

void BX_UI_DelegateEntity::setModelData(QWidget *editor, QAbstractItemModel *itemModel,
                                        const QModelIndex &index) const
{
    if (!itemModel)
        return;
    switch (editorKind(index)) {
    case eEditorLine:
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            itemModel->setData(index, line->text(), Qt::EditRole);
        break;
    case eEditorSpin:
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            // interpretText takes in digits that were typed but not yet confirmed. Without it,
            // value() could return the last committed number instead of what the user sees.
            spin->interpretText();
            itemModel->setData(index, spin->value(), Qt::EditRole);
        }
        break;
    case eEditorDate:
        // The date goes back in the form storedDate produces, which is the form parseStoredDate
        // reads when the editor opens.
        if (auto *edit = qobject_cast<QDateEdit *>(editor))
            itemModel->setData(index, BX_DB_ModelEntity::storedDate(edit->date()), Qt::EditRole);
        break;
    default:
        break;
    }
}
