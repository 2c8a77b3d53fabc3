/*
 * Paints the ordinary tool button, then a filled disc of the chosen colour centred on it; setColor
 * stores the colour and schedules a repaint.
 */
#include "BX_Util_Form_ToolButtonColor.h"

#include <QPainter>

BX_Util_Form_ToolButtonColor::BX_Util_Form_ToolButtonColor(QWidget *parent)
    : QToolButton(parent)
{
}

void BX_Util_Form_ToolButtonColor::setColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

QRect BX_Util_Form_ToolButtonColor::discRect(const QSize &buttonSize)
{
    // The radius comes from the width alone: a 40x30 button gives r 10 and the square (9, 4, 20,
    // 20).
    const int r = int(0.25 * buttonSize.width());
    return QRect((buttonSize.width() - 1) / 2 - r, (buttonSize.height() - 1) / 2 - r, 2 * r, 2 * r);
}

void BX_Util_Form_ToolButtonColor::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (m_colour == QColor())
        return;
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setBrush(QBrush(m_colour, Qt::SolidPattern));
    painter.drawEllipse(discRect(size()));
}
