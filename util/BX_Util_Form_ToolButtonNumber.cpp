#include "BX_Util_Form_ToolButtonNumber.h"

#include <QPainter>

BX_Util_Form_ToolButtonNumber::BX_Util_Form_ToolButtonNumber(const int &index, const int &fontPx, QWidget *parent)
    : QToolButton(parent)
    , m_index(index)
    , m_fontPx(fontPx)
{
}

void BX_Util_Form_ToolButtonNumber::setFontSize(const int &fontPx)
{
    m_fontPx = fontPx;
    update();
}

void BX_Util_Form_ToolButtonNumber::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    QFont f = painter.font();
    if (m_fontPx > 0) // a pixel size of 0 or less is refused by QFont
        f.setPixelSize(m_fontPx);
    painter.setFont(f);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, numberText());
}
