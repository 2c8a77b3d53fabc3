#include "BX_DB_ViewModel_Header.h"

#include "BX_DB_DelegateEditors.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

BX_DB_ViewModel_Header::BX_DB_ViewModel_Header(BX_DataBase *dataBase, bool markSelectedColumn,
                                               QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), markSelectedColumn(markSelectedColumn), dataBase(dataBase)
{
    setSectionsClickable(true);
}

bool BX_DB_ViewModel_Header::isSectionMarked(int logicalIndex) const
{
    if (!markSelectedColumn)
        return false;
    const auto *table = qobject_cast<const QAbstractItemView *>(parentWidget());
    if (!table || !table->selectionModel())
        return false;
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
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
        emit indexClicked(logicalIndexAt(qRound(coordinate)));
    }
    QHeaderView::mousePressEvent(event);
}

void BX_DB_ViewModel_Header::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(rect, BX_DB_DelegateEditors::neutralColor());
    if (isSectionMarked(logicalIndex)) {
        QFont font = painter->font();
        font.setWeight(QFont::Bold);
        painter->setFont(font);
    }
    QHeaderView::paintSection(painter, rect, logicalIndex);
}
