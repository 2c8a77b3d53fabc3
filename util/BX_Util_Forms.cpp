#include "BX_Util_Forms.h"

#include <QLabel>
#include <QPalette>

namespace {

void applyColour(QLabel *label, const QColor &colour)
{
    if (colour == QColor(Qt::black))
        return;
    QPalette palette = label->palette();
    const QBrush brush(colour, Qt::SolidPattern);
    palette.setBrush(QPalette::Active, QPalette::WindowText, brush);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, brush);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, brush);
    label->setPalette(palette);
}

}

QLabel *BX_Util_Forms::createLabel(QString text, QColor colour)
{
    auto *label = new QLabel(text);
    applyColour(label, colour);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel *BX_Util_Forms::createLabel(QString text, int pointSize, bool bold, QColor colour, int minimumHeight)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    applyColour(label, colour);
    if (minimumHeight > 0)
        label->setMinimumHeight(minimumHeight);
    return label;
}
