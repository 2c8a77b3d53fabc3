/*
 * Paints the clip list's cells and gives them tooltips. paintClipCell draws the background and the
 * text; for columns past the first, cellText fits the text to the cell, using flattenedText to put
 * every line on one. clipHelpEvent builds the same painted text again and shows the full text as a
 * tooltip only when the painted one had to be cut. The static helpers need no instance state, so
 * the export table's delegate calls them directly, and both tables stay alike.
 */
#include "BX_DB_DelegateVideoClips.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_ViewModelVideoClips.h"

#include "BX_Util_Sizing.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QPainter>

BX_DB_DelegateVideoClips::BX_DB_DelegateVideoClips(BX_DataBase *dataBase, BX_DB_ViewModelVideoClips *viewModel,
                                                   QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_DB_DelegateVideoClips::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The clip list has no editors here; every cell goes through the painter that both clip tables
    // share.
    paintClipCell(painter, option, index);
}

QString BX_DB_DelegateVideoClips::flattenedText(const QString &text)
{
    QString flat = text;
    // Line breaks stored as "\n" and as "<br>" become two blanks, so a remark is painted on one
    // line before it is fitted.
    flat.replace(QStringLiteral("\n"), QStringLiteral("  "));
    flat.replace(QStringLiteral("<br>"), QStringLiteral("  "));
    return flat;
}

QString BX_DB_DelegateVideoClips::cellText(const QFont &font, const QString &text, int cellWidth)
{
    const QString flat = flattenedText(text);
    // A flattened text that fits on one line is painted as it is; only wider text is wrapped.
    if (QFontMetrics(font).horizontalAdvance(flat) <= cellWidth)
        return flat;
    // the row holds two lines; a word is never broken in the middle
    return BX_Util_Sizing::wrappedElided(font, flat, cellWidth, 2);
}

bool BX_DB_DelegateVideoClips::clipHelpEvent(QHelpEvent *event, QAbstractItemView *view,
                                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Column 0 is painted without fitting, so it gets no tooltip; false hands other events and
    // invalid indexes back to the default handling.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid() || index.column() == 0)
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    // The fitted text is rebuilt with the option's font and width, so the tooltip decision follows
    // the size the cell has now.
    const QString shown = cellText(option.font, text, option.rect.width());
    // Nothing was cut when the painted lines, joined by a blank, equal the flattened text with its
    // runs of blanks collapsed, or when the flattened text fit unwrapped. Example: "a\nb" flattens
    // to "a  b"; if that fits, shown equals it and no tooltip appears.
    if (QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) == flattenedText(text).simplified()
        || shown == flattenedText(text)) {
        // An open tooltip from another cell is closed, and true keeps the default tooltip from
        // showing.
        QToolTip::hideText();
        return true;
    }
    // The tooltip gets the unflattened text, so its line breaks remain.
    QToolTip::showText(event->globalPos(), text, view);
    return true;
}

bool BX_DB_DelegateVideoClips::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return clipHelpEvent(event, view, option, index);
}

void BX_DB_DelegateVideoClips::paintClipCell(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index)
{
    // The painter is saved and restored so the background and text settings here do not leak into
    // the painting of other cells.
    painter->save();
    // Selection takes precedence over hover; a cell in neither state keeps the view's background.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, BX_DB_DelegateEditors::selectedColor());
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, BX_DB_DelegateEditors::hoverColor());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == 0) {
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        // Fitting uses the painter's current font, so the wrap matches the glyphs actually drawn.
        const QString shown = cellText(painter->font(), text, option.rect.width());
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter->restore();
}
