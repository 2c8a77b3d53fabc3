#pragma once
// What is wrong with the main window header's row of view buttons as it is
// drawn: a font below the floor or unlike its neighbours', a text cut off
// or taller than its button, a button over the one before it, the row
// reaching the menu button, the menu button leaving the header.
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_Sizing.h"

#include <QStringList>

namespace BX_TestHeaderRow {

// The buttons' style sheet pads 12 px on either side; the style puts 4 px
// between a drawn icon and the text.
constexpr int padding = 2 * 12;
constexpr int iconGap = 4;

// besideOnly: every text must stand beside its icon (a full screen has room
// for that); otherwise a text without its icon is fine, one under it is not.
inline QStringList rowFaults(BX_UI_WidgetHeader *header, bool besideOnly)
{
    QStringList faults;
    const int px = header->viewButton(0)->font().pixelSize();
    if (px < BX_Util_Sizing::minimumFontPx)
        faults << QStringLiteral("font %1 px below the floor").arg(px);
    int right = -1;
    for (int k = 0; k < 6; ++k) {
        BX_Util_Form_ToolButton *button = header->viewButton(k);
        button->ensurePolished();
        const QString name = button->text();
        if (button->font().pixelSize() != px)
            faults << QStringLiteral("%1: %2 px, its neighbours %3 px").arg(name).arg(button->font().pixelSize()).arg(px);
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        if (besideOnly && style != Qt::ToolButtonTextBesideIcon)
            faults << QStringLiteral("%1: text not beside its icon").arg(name);
        if (!besideOnly && style == Qt::ToolButtonTextUnderIcon)
            faults << QStringLiteral("%1: text under its icon").arg(name);
        const bool icon = besideOnly || style == Qt::ToolButtonTextBesideIcon;
        const int room = button->contentsRect().width() - padding - (icon ? button->iconSize().width() + iconGap : 0);
        const int needed = button->fontMetrics().horizontalAdvance(name);
        if (needed > room)
            faults << QStringLiteral("%1: needs %2 px, has %3").arg(name).arg(needed).arg(room);
        if (button->fontMetrics().height() > button->contentsRect().height())
            faults << QStringLiteral("%1: taller than its button").arg(name);
        if (button->x() <= right)
            faults << QStringLiteral("%1 overlaps the button before it").arg(name);
        right = button->geometry().right();
    }
    if (right >= header->menuButton()->x())
        faults << QStringLiteral("the row reaches the menu button");
    if (header->menuButton()->geometry().right() >= header->width())
        faults << QStringLiteral("the menu button leaves the header");
    return faults;
}

} // namespace BX_TestHeaderRow
