/*
 * Provides static helpers shared by the view delegates: the geometry, size hint and painting of
 * the magnifier cell, and date and time editors that record how they were opened. An editor is
 * made with createDateEdit or createTimeEdit, then filled with setDate or setTime. setModelData
 * asks hasValueToWrite before writing it. Two dynamic properties on the editor carry the state
 * between these calls.
 */
#include "BX_DB_DelegateEditors.h"

#include "BX_Util_Form_DateEdit.h"
#include "BX_Util_Form_TimeEdit.h"

#include <QDateTimeEdit>
#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// Set true by setDate or setTime when the model held no valid value.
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

namespace {
// the room kept free on either side of the icon
constexpr int lupeMargin = 2;
}

QRect BX_DB_DelegateEditors::lupeRect(const QRect &cell)
{
    // Example: a 30 by 20 cell gives side min(26, 18) = 18, placed at left + 6, top + 1. A cell
    // narrower than both margins gives side 0.
    const int side = std::max(0, std::min(cell.width() - 2 * lupeMargin, cell.height() - 2));
    return QRect(cell.left() + (cell.width() - side) / 2, cell.top() + (cell.height() - side) / 2, side, side);
}

QSize BX_DB_DelegateEditors::lupeSizeHint(const QStyleOptionViewItem &option)
{
    // Example: a font 14 pixels high gives a 20 pixel side and a hint of 24 by 22. lupeRect turns
    // a cell of that size back into a 20 pixel square.
    const int side = option.fontMetrics.height() + 6;
    return QSize(side + 2 * lupeMargin, side + 2);
}

void BX_DB_DelegateEditors::paintLupe(QPainter *painter, const QRect &cell)
{
    QIcon(QStringLiteral(":/images/lupe.png"))
        .paint(painter, lupeRect(cell), Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
}

void BX_DB_DelegateEditors::paintLupeCell(QPainter *painter, const QStyleOptionViewItem &option)
{
    painter->fillRect(option.rect, (option.state & QStyle::State_MouseOver) ? hoverColor() : neutralColor());
    paintLupe(painter, option.rect);
}

QDateEdit *BX_DB_DelegateEditors::createDateEdit(QWidget *parent)
{
    auto *editor = new BX_Util_Form_DateEdit(parent);
    // The editor starts marked as not empty. An editor that is never filled through setDate
    // therefore always counts as having a value to write.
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
    // Signals are blocked, so setting the opening value emits no change signal.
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
    // Example: an empty cell that opens on the editor's default date and is closed unchanged
    // compares equal and writes nothing. One step up or down makes the values differ, and the
    // value is written.
    return editor->dateTime() != editor->property(startProperty).toDateTime();
}
