/*
 * Paints the ordinary button, then its text centred over the whole widget, in m_fontPx pixels when
 * that is positive and otherwise in the painter's font. The text is set only by the constructor.
 */
#include "BX_Util_Form_ToolButtonText.h"

#include <QPainter>

BX_Util_Form_ToolButtonText::BX_Util_Form_ToolButtonText(const QString &text, const int &fontPx, QWidget *parent)
    : QToolButton(parent)
    , m_text(text)
    , m_fontPx(fontPx)
{
}

void BX_Util_Form_ToolButtonText::setFontSize(const int &fontPx)
{
    // Only repaints; the button's geometry is left as it is.
    m_fontPx = fontPx;
    update();
}

void BX_Util_Form_ToolButtonText::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    QFont f = painter.font();
    if (m_fontPx > 0) // a pixel size of 0 or less is refused by QFont
        f.setPixelSize(m_fontPx);
    painter.setFont(f);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, m_text);
}
