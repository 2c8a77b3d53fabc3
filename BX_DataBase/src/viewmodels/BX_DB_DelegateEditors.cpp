#include "BX_DB_DelegateEditors.h"

#include "BX_Util_Form_DateEdit.h"
#include "BX_Util_Form_TimeEdit.h"

#include <QPainter>
#include <QDateTimeEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

const char *const emptyProperty = "bxOpenedOnEmptyValue";
// the value the editor showed when it was opened; a spin box reports its
// value as changed on every Return, so the value itself is compared
const char *const startProperty = "bxStartValue";

void markStart(QDateTimeEdit *editor, bool empty)
{
    editor->setProperty(emptyProperty, empty);
    editor->setProperty(startProperty, editor->dateTime());
}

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
    markStart(editor, false);
    return editor;
}

QTimeEdit *BX_DB_DelegateEditors::createTimeEdit(QWidget *parent)
{
    auto *editor = new BX_Util_Form_TimeEdit(parent);
    markStart(editor, false);
    return editor;
}

void BX_DB_DelegateEditors::setDate(QDateEdit *editor, const QDate &date)
{
    if (!editor)
        return;
    const QSignalBlocker blocker(editor);
    if (date.isValid())
        editor->setDate(date);
    markStart(editor, !date.isValid());
}

void BX_DB_DelegateEditors::setTime(QTimeEdit *editor, const QTime &time)
{
    if (!editor)
        return;
    const QSignalBlocker blocker(editor);
    if (time.isValid())
        editor->setTime(time);
    markStart(editor, !time.isValid());
}

bool BX_DB_DelegateEditors::hasValueToWrite(const QDateTimeEdit *editor)
{
    if (!editor)
        return false;
    if (!editor->property(emptyProperty).toBool())
        return true;
    return editor->dateTime() != editor->property(startProperty).toDateTime();
}
