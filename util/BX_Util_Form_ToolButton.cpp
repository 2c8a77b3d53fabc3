/*
 * Makes a checkable tool button with icon and text whose icon size, font size and text placement
 * follow its own size on every resize. If a row sets one shared font size, that size is used
 * instead. refit applies these rules, setRowFontPx switches to the row's font and refits at once,
 * and widthFor tells a row how wide a button must be for that font.
 */
#include "BX_Util_Form_ToolButton.h"

#include "BX_Util_StyleSheet.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

BX_Util_Form_ToolButton::BX_Util_Form_ToolButton(BX_Util_Sizing *sizing, const QIcon &icon, const QString &text,
                                                 QWidget *parent)
    : QToolButton(parent)
    , m_sizing(sizing)
{
    setIcon(icon);
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setCheckable(true);
}

int BX_Util_Form_ToolButton::iconSideFor(const QSize &buttonSize)
{
    // The icon is 80 % of the height but at most 20 % of the width: a 40×100 button gets a 20 px
    // icon.
    return std::min(int(buttonSize.height() * 0.8), int(buttonSize.width() * 0.2));
}

int BX_Util_Form_ToolButton::fontPxFor(const QSize &buttonSize)
{
    return std::min(int(buttonSize.height() * 0.5), int(buttonSize.width() * 0.12));
}

Qt::ToolButtonStyle BX_Util_Form_ToolButton::styleFor(const QSize &buttonSize)
{
    // A button narrower than 2.3 heights puts its text under the icon: 40×90 gives text under, and
    // 40×100 gives text beside.
    return 2.3 * buttonSize.height() > buttonSize.width() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon;
}

int BX_Util_Form_ToolButton::fittingFontPxFor(const QSize &buttonSize, const QString &text, const QFont &font)
{
    int px = fontPxFor(buttonSize);
    if (text.isEmpty() || styleFor(buttonSize) != Qt::ToolButtonTextBesideIcon)
        return px;
    // the style's padding is 12 px on either side, and a few pixels part icon and text
    const int room = buttonSize.width() - 24 - iconSideFor(buttonSize) - 6;
    const int smallest = std::max(1, int(px * 0.6));
    QFont probe(font);
    probe.setBold(true);
    // Shrinks the bold font one pixel at a time until the text fits the room left. It stops at 60
    // % of the starting size even if the text still does not fit.
    for (; px > smallest; --px) {
        probe.setPixelSize(px);
        if (QFontMetrics(probe).horizontalAdvance(text) <= room)
            break;
    }
    return px;
}

int BX_Util_Form_ToolButton::widthFor(int height, const QString &text, int fontPx, bool withIcon)
{
    // the icon's side where the width does not limit it; the padding and gap as in fittingFontPxFor
    const int icon = withIcon ? int(height * 0.8) + 6 : 0;
    return 24 + icon + QFontMetrics(BX_Util_StyleSheet::menuFont(fontPx)).horizontalAdvance(text);
}

void BX_Util_Form_ToolButton::setRowFontPx(int px, bool withIcon)
{
    // Unchanged values return early, so repeated row updates cause no restyling.
    if (m_rowFontPx == px && m_rowIcon == withIcon)
        return;
    m_rowFontPx = px;
    m_rowIcon = withIcon;
    refit();
}

void BX_Util_Form_ToolButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    refit();
}

void BX_Util_Form_ToolButton::refit()
{
    const QSize size = this->size();
    const int side = iconSideFor(size);
    setIconSize(QSize(side, side));
    const int px = m_rowFontPx > 0 ? m_rowFontPx : fittingFontPxFor(size, text(), font());
    const QString style = BX_Util_StyleSheet::toolButton(px);
    if (styleSheet() != style) // restyling re-polishes the whole button
        setStyleSheet(style);
    if (m_rowFontPx <= 0)
        setToolButtonStyle(styleFor(size));
    else // the row's width holds the text beside the icon, and its height nothing under it
        setToolButtonStyle(m_rowIcon ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
}
