/*
 * Draws the horizontal header of a body table and reports presses on it. A left or right press
 * emits indexClicked with the logical section under the pointer, then hands the press to the base
 * class. paintSection and initStyleOptionForIndex both ask isSectionMarked, which scans the owning
 * view's selection, so a marked title is drawn bold and also measured bold. Titles too wide for
 * their section are elided here.
 */
#include "BX_DB_ViewModel_Header.h"

#include "BX_DB_DelegateEditors.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QtMath>

#include <algorithm>

BX_DB_ViewModel_Header::BX_DB_ViewModel_Header(BX_DataBase *dataBase, bool markSelectedColumn,
                                               QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), markSelectedColumn(markSelectedColumn), dataBase(dataBase)
{
    // Makes the sections respond to presses, so the base class's own click handling runs alongside
    // indexClicked.
    setSectionsClickable(true);
}

bool BX_DB_ViewModel_Header::isSectionMarked(int logicalIndex) const
{
    if (!markSelectedColumn)
        return false;
    // Without an item view as parent widget, or without a selection model on it, no section is
    // marked.
    const auto *table = qobject_cast<const QAbstractItemView *>(parentWidget());
    if (!table || !table->selectionModel())
        return false;
    // Every selected index is scanned on each call, and this runs for each painted section twice,
    // so the cost grows with the selection size.
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // One selected cell is enough: a single cell selected at row 3, column 2 marks section 2
        // only.
        if (index.column() == logicalIndex)
            return true;
    }
    return false;
}

void BX_DB_ViewModel_Header::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QPointF pos = event->position();
        const qreal coordinate = orientation() == Qt::Horizontal ? pos.x() : pos.y();
        // Emitted before the base class sees the press; past the last section logicalIndexAt gives
        // -1, which is emitted as is.
        emit indexClicked(logicalIndexAt(qRound(coordinate)));
    }
    // The base class still gets the press, so its own press handling keeps working.
    QHeaderView::mousePressEvent(event);
}

void BX_DB_ViewModel_Header::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The neutral colour goes down first; the base class then draws the section and title over it.
    painter->fillRect(rect, BX_DB_DelegateEditors::neutralColor());
    // The bold weight is set on the painter before the base class draws the title.
    if (isSectionMarked(logicalIndex)) {
        QFont font = painter->font();
        font.setWeight(QFont::Bold);
        painter->setFont(font);
    }
    QHeaderView::paintSection(painter, rect, logicalIndex);
}

void BX_DB_ViewModel_Header::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Titles that are never elided, or that span several lines, keep the text the base class gave
    // them.
    if (!option || textElideMode() == Qt::ElideNone || option->text.contains(QLatin1Char('\n')))
        return;
    // the room the label has in the section: its margins, the sort mark and an icon taken off
    int room = sectionSize(logicalIndex) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // Example: with a 100-pixel section and a margin of 4, room is 92; a sort mark of 16 leaves
    // 76; an icon of 16 plus a margin of 4 leaves 56.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    if (!option->icon.isNull())
        room -= style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this)
            + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // a bold title (a marked column) is measured bold
    QFont font = this->font();
    if (isSectionMarked(logicalIndex))
        font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    // On a very narrow section the room can drop below zero, so it is clamped to 0 before eliding.
    if (metrics.horizontalAdvance(option->text) > room)
        option->text = metrics.elidedText(option->text, textElideMode(), std::max(room, 0));
}
