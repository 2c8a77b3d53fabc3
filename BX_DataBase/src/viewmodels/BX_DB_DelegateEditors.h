#pragma once
// What the view delegates share: the cell colours on the dark table
// background, the magnifier cell that opens a row, and the date and time
// editors that leave an empty value alone unless the user changes it.
// (The selection and hover background of a cell is
// BX_UI_DelegateEntity::fillSelectionBackground.)
#include <QColor>
#include <QDate>
#include <QRect>
#include <QSize>
#include <QTime>

class QDateEdit;
class QDateTimeEdit;
class QPainter;
class QStyleOptionViewItem;
class QTimeEdit;
class QWidget;

class BX_DB_DelegateEditors
{
public:
    BX_DB_DelegateEditors() = delete;

    static QColor selectedHoverColor() { return QColor(34, 151, 206); }
    static QColor selectedColor() { return QColor(53, 168, 224); }
    static QColor hoverColor() { return QColor(67, 66, 64); }
    static QColor neutralColor() { return QColor(106, 103, 102); }

    // The square of the magnifier icon: inside the cell (never over the
    // next column's text), centred, as large as the cell lets it be.
    static QRect lupeRect(const QRect &cell);
    // What a magnifier cell asks for: a square a little higher than a line
    // of the list's font, so the column sized to its contents holds the icon.
    static QSize lupeSizeHint(const QStyleOptionViewItem &option);
    // The magnifier icon in the square of lupeRect.
    static void paintLupe(QPainter *painter, const QRect &cell);
    // A magnifier column cell: it does not show the selection, only the
    // mouse over it.
    static void paintLupeCell(QPainter *painter, const QStyleOptionViewItem &option);

    // A date or time editor (the program's own, whose steps carry over)
    // that remembers the value it was opened with.
    static QDateEdit *createDateEdit(QWidget *parent);
    static QTimeEdit *createTimeEdit(QWidget *parent);
    // Sets the editor's value without counting it as a change. An invalid
    // value leaves the editor's own starting value and marks the editor as
    // opened on an empty value.
    static void setDate(QDateEdit *editor, const QDate &date);
    static void setTime(QTimeEdit *editor, const QTime &time);
    // False when the editor was opened on an empty value and still shows
    // the value it started with: then nothing is to be written.
    static bool hasValueToWrite(const QDateTimeEdit *editor);
};
