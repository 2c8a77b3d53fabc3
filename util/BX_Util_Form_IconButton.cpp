/*
 * Builds a push button with the flat icon stylesheet and sets its square icon from each new
 * height: a 30 px high button gets a 24 px icon.
 */
#include "BX_Util_Form_IconButton.h"

#include "BX_Util_StyleSheet.h"

#include <QResizeEvent>

BX_Util_Form_IconButton::BX_Util_Form_IconButton(BX_Util_Sizing *sizing, const QIcon &icon, QWidget *parent)
    : QPushButton(parent)
    , m_sizing(sizing)
{
    setIcon(icon);
    setStyleSheet(BX_Util_StyleSheet::flatIconButton());
}

QSize BX_Util_Form_IconButton::iconSizeFor(const QSize &buttonSize)
{
    const int side = int(buttonSize.height() * 0.8);
    return QSize(side, side);
}

void BX_Util_Form_IconButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    setIconSize(iconSizeFor(event->size()));
}
