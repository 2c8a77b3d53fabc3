#include "BX_Util_Form_ToolButton.h"

#include "BX_Util_StyleSheet.h"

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
    return std::min(int(buttonSize.height() * 0.8), int(buttonSize.width() * 0.2));
}

int BX_Util_Form_ToolButton::fontPxFor(const QSize &buttonSize)
{
    return std::min(int(buttonSize.height() * 0.5), int(buttonSize.width() * 0.12));
}

Qt::ToolButtonStyle BX_Util_Form_ToolButton::styleFor(const QSize &buttonSize)
{
    return 2.3 * buttonSize.height() > buttonSize.width() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon;
}

void BX_Util_Form_ToolButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    const QSize size = event->size();
    const int side = iconSideFor(size);
    setIconSize(QSize(side, side));
    const QString style = BX_Util_StyleSheet::toolButton(fontPxFor(size));
    if (styleSheet() != style) // restyling re-polishes the whole button
        setStyleSheet(style);
    setToolButtonStyle(styleFor(size));
}
