#include "BX_DB_DelegateEditors.h"

#include "BX_Util_Form_DateEdit.h"
#include "BX_Util_Form_TimeEdit.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

const char *const emptyProperty = "bxOpenedOnEmptyValue";
const char *const changedProperty = "bxChangedByUser";

}

bool BX_DB_DelegateEditors::paintSelectionBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (selected) {
        painter->fillRect(option.rect, hovered ? selectedHoverColor() : selectedColor());
        return true;
    }
    if (hovered) {
        painter->fillRect(option.rect, hoverColor());
        return true;
    }
    return false;
}

QDateEdit *BX_DB_DelegateEditors::createDateEdit(QWidget *parent)
{
    auto *editor = new BX_Util_Form_DateEdit(parent);
    editor->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    editor->setProperty(emptyProperty, false);
    editor->setProperty(changedProperty, false);
    QObject::connect(editor, &QDateEdit::dateChanged, editor,
                     [editor](const QDate &) { editor->setProperty(changedProperty, true); });
    return editor;
}

QTimeEdit *BX_DB_DelegateEditors::createTimeEdit(QWidget *parent)
{
    auto *editor = new BX_Util_Form_TimeEdit(parent);
    editor->setProperty(emptyProperty, false);
    editor->setProperty(changedProperty, false);
    QObject::connect(editor, &QTimeEdit::timeChanged, editor,
                     [editor](const QTime &) { editor->setProperty(changedProperty, true); });
    return editor;
}

void BX_DB_DelegateEditors::setDate(QDateEdit *editor, const QDate &date)
{
    if (!editor)
        return;
    const QSignalBlocker blocker(editor);
    if (date.isValid())
        editor->setDate(date);
    editor->setProperty(emptyProperty, !date.isValid());
    editor->setProperty(changedProperty, false);
}

void BX_DB_DelegateEditors::setTime(QTimeEdit *editor, const QTime &time)
{
    if (!editor)
        return;
    const QSignalBlocker blocker(editor);
    if (time.isValid())
        editor->setTime(time);
    editor->setProperty(emptyProperty, !time.isValid());
    editor->setProperty(changedProperty, false);
}

bool BX_DB_DelegateEditors::hasValueToWrite(const QWidget *editor)
{
    if (!editor)
        return false;
    return !editor->property(emptyProperty).toBool() || editor->property(changedProperty).toBool();
}
