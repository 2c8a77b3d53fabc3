#include "BX_DB_DelegateVideoClips.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_ViewModelVideoClips.h"

#include <QFontMetrics>
#include <QPainter>

BX_DB_DelegateVideoClips::BX_DB_DelegateVideoClips(BX_DataBase *dataBase, BX_DB_ViewModelVideoClips *viewModel,
                                                   QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_DB_DelegateVideoClips::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    paintClipCell(painter, option, index);
}

QString BX_DB_DelegateVideoClips::flattenedText(const QString &text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\n"), QStringLiteral("  "));
    flat.replace(QStringLiteral("<br>"), QStringLiteral("  "));
    return flat;
}

QString BX_DB_DelegateVideoClips::cellText(const QFontMetrics &metrics, const QString &text, int cellWidth)
{
    const QString flat = flattenedText(text);
    if (metrics.boundingRect(flat).width() <= cellWidth)
        return flat;
    // room for about two wrapped lines
    const int width = static_cast<int>(cellWidth * 1.98);
    return metrics.elidedText(flat, Qt::ElideRight, width);
}

void BX_DB_DelegateVideoClips::paintClipCell(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index)
{
    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, BX_DB_DelegateEditors::selectedColor());
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, BX_DB_DelegateEditors::hoverColor());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == 0) {
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        const QString shown = cellText(painter->fontMetrics(), text, option.rect.width());
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, shown);
    }
    painter->restore();
}
