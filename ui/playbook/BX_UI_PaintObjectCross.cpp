/*
 * Draws one game action as a small cross at its board point and keeps its selected state in the
 * action's flag, so every cross built over the same action shares that state.
 */
#include "BX_UI_PaintObjectCross.h"

#include "BX_DB_Action.h"

#include <QPainter>

#include <cstdlib>

BX_UI_PaintObjectCross::BX_UI_PaintObjectCross(const QPoint &position, BX_DB_Action *action, int number, int width,
                                               int height)
    : BX_UI_PaintObject(position, width, height)
    , action(action)
    , number(number)
{
}

void BX_UI_PaintObjectCross::setActive(bool value)
{
    // Without an action the call does nothing, and isActive then stays false.
    if (action)
        action->flag = value ? 1 : 0;
}

bool BX_UI_PaintObjectCross::isActive() const
{
    return action && action->flag != 0;
}

void BX_UI_PaintObjectCross::paintObject(QPainter &painter, const bool &)
{
    if (!action)
        return;
    const bool bright = action->flag != 0;
    QColor colour;
    // Only goal and miss kinds are drawn; any other kind returns before the painter is saved and
    // draws nothing.
    if (action->action == eActionTor || action->action == eAction7m)
        colour = bright ? Qt::green : Qt::darkGreen;
    else if (action->action == eActionFehlwurf || action->action == eAction7mFehlwurf)
        colour = bright ? Qt::red : Qt::darkRed;
    else
        return;
    const QPoint p = pixelPosition();
    painter.save();
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // The cross is centred two pixels left of and four below the stored point, with arms reaching
    // four pixels each way.
    const QPoint c = p + QPoint(-2, 4);
    painter.drawLine(c + QPoint(-4, -4), c + QPoint(4, 4));
    painter.drawLine(c + QPoint(-4, 4), c + QPoint(4, -4));
    if (number != 0) {
        painter.setPen(QPen(colour, 1));
        painter.drawText(p + QPoint(-2, -2), QString::number(number));
    }
    painter.restore();
}

bool BX_UI_PaintObjectCross::isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit)
{
    if (mode != eMouseSelect && mode != eMouseAbschluss && mode != eMouseActiveRow)
        return false;
    const QPoint d = point - pixelPosition();
    // A hit needs both offsets of at most 4 pixels, a 9 by 9 square around the stored point rather
    // than around the drawn centre.
    if (std::abs(d.x()) >= 5 || std::abs(d.y()) >= 5)
        return false;
    if (hit)
        *hit = this;
    return true;
}

QString BX_UI_PaintObjectCross::code() const
{
    return QStringLiteral("X,%1,%2").arg(x).arg(y);
}
