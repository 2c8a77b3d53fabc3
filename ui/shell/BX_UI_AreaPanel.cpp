/*
 * Paints the whole widget as one rectangle in the colour given at construction, with no outline,
 * before the base QWidget paint runs; colour() returns that colour.
 */
#include "BX_UI_AreaPanel.h"

#include <QPainter>

BX_UI_AreaPanel::BX_UI_AreaPanel(const QString &objectName, const QColor &colour, QWidget *parent)
    : QWidget(parent), background(colour)
{
    setObjectName(objectName);
}

void BX_UI_AreaPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRect(rect());
    QWidget::paintEvent(event);
}
