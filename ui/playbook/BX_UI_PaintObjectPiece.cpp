/*
 * Paints and hit-tests pieces that stand on one board point. The base class moves the painter to
 * that point and turns it by the piece's angle, and each kind then draws its shape around the
 * origin with r = width/50. A hit test accepts select mode or the kind's own tool and then asks
 * the kind's reach function. The ball keeps none of this: it has no angle, draws a fixed circle
 * and stores only its position.
 */
#include "BX_UI_PaintObjectPiece.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>

#include <cstdlib>
#include <limits>

BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece(const QPoint &position, int width, int height, int angle)
    : BX_UI_PaintObject(position, width, height)
    , angle(angle)
{
}

int BX_UI_PaintObjectPiece::penWidth(int width, bool print)
{
    // Example: a 600-pixel board prints with width 4 and shows width 3 on screen.
    if (print)
        return width / 150;
    return width <= 200 ? 1 : (width <= 400 ? 2 : 3);
}

void BX_UI_PaintObjectPiece::paintObject(QPainter &painter, const bool &print)
{
    const QPen pen(active ? activeColour() : colour(), penWidth(width, print), Qt::SolidLine, cap(), Qt::MiterJoin);
    painter.save();
    painter.translate(pixelPosition());
    // Rotating after translating turns the shape about its own point, so drawShape can work in an
    // upright frame.
    painter.rotate(angle);
    painter.setPen(pen);
    drawShape(painter, width / 50, pen, print);
    painter.restore();
}

bool BX_UI_PaintObjectPiece::rotate(const QPoint &from, const QPoint &to)
{
    angle = turnedAngle(angle, from, to);
    return true;
}

bool BX_UI_PaintObjectPiece::reaches(const QPoint &offset, int r) const
{
    // Default reach: a circle of radius r around the piece's point; isOnPos passes r = width/50.
    return distance(offset, QPoint()) <= r;
}

bool BX_UI_PaintObjectPiece::isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit)
{
    if (mode != eMouseSelect && mode != tool())
        return false;
    if (!reaches(point - pixelPosition(), width / 50))
        return false;
    if (hit)
        *hit = this;
    return true;
}

QString BX_UI_PaintObjectPiece::code() const
{
    return QStringLiteral("%1,%2,%3,%4").arg(letter()).arg(x).arg(y).arg(angle);
}

// --- attacker: a triangle pointing up with a dot below its tip

void BX_UI_PaintObjectOffensePlayer::drawShape(QPainter &painter, int r, const QPen &pen, bool print)
{
    // With width 600: r = 12 and h = 10, so the triangle is 24 pixels wide and 20 high, its tip
    // up.
    const int h = width / 60;
    painter.drawLine(-r, h, r, h);
    painter.drawLine(-r, h, 0, -h);
    painter.drawLine(r, h, 0, -h);
    // The dot uses a pen twice the normal width with flat caps and sits d - 1 pixels below the
    // tip.
    const int d = print ? 2 * (width / 150) : 2 * penWidth(width, false);
    QPen dot(pen);
    dot.setWidth(d);
    dot.setCapStyle(Qt::FlatCap);
    painter.setPen(dot);
    painter.drawPoint(0, -h + d - 1);
}

bool BX_UI_PaintObjectOffensePlayer::reaches(const QPoint &offset, int r) const
{
    // The offense player reaches a square instead of a circle: both offsets must be under r.
    return std::abs(offset.x()) < r && std::abs(offset.y()) < r;
}

const char *BX_UI_PaintObjectOffensePlayer::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Angreifer");
}

// --- defender: a circle with a chord across its lower part

void BX_UI_PaintObjectDefensePlayer::drawShape(QPainter &painter, int r, const QPen &, bool)
{
    painter.drawEllipse(-r, -r, 2 * r, 2 * r);
    // The chord lies 0.8 r below the centre and ends at ±0.6 r, points on the circle, since 0.6² +
    // 0.8² = 1.
    painter.drawLine(int(-0.6 * r), int(0.8 * r), int(0.6 * r), int(0.8 * r));
}

const char *BX_UI_PaintObjectDefensePlayer::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Abwehrspieler");
}

// --- barrier: a bracket

void BX_UI_PaintObjectSperre::drawShape(QPainter &painter, int r, const QPen &, bool)
{
    const int a = int(0.3 * r);
    const int b = int(1.2 * r);
    painter.drawLine(-a, -b, -a, b);
    painter.drawLine(-a, b, a, b);
    painter.drawLine(-a, -b, a, -b);
}

const char *BX_UI_PaintObjectSperre::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Sperre");
}

// --- cone: a square with a small circle inside

void BX_UI_PaintObjectHuetchen::drawShape(QPainter &painter, int r, const QPen &, bool)
{
    const int a = int(0.5 * r);
    painter.drawLine(-a, -a, a, -a);
    painter.drawLine(a, -a, a, a);
    painter.drawLine(a, a, -a, a);
    painter.drawLine(-a, a, -a, -a);
    const int c = int(0.2 * r);
    painter.drawEllipse(-c, -c, 2 * c, 2 * c);
}

const char *BX_UI_PaintObjectHuetchen::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Huetchen");
}

// --- ladder: two rails and five rungs

void BX_UI_PaintObjectLeiter::drawShape(QPainter &painter, int r, const QPen &, bool)
{
    const int rail = int(0.7 * r);
    const int end = int(2.2 * r);
    painter.drawLine(-rail, -end, -rail, end);
    painter.drawLine(rail, -end, rail, end);
    // Rungs lie at -2r to 2r in steps of r; the rails run 0.2 r past the outer rungs.
    for (int k = -2; k <= 2; ++k)
        painter.drawLine(-rail, k * r, rail, k * r);
}

bool BX_UI_PaintObjectLeiter::reaches(const QPoint &offset, int) const
{
    // The reach doubles to 2·width/50 to cover the ladder's length; the r passed in is ignored.
    return distance(offset, QPoint()) <= 2 * width / 50;
}

const char *BX_UI_PaintObjectLeiter::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Koordinationsleiter");
}

// --- rings: one wide circle

void BX_UI_PaintObjectRinge::drawShape(QPainter &painter, int r, const QPen &, bool)
{
    const int c = int(1.5 * r);
    painter.drawEllipse(-c, -c, 2 * c, 2 * c);
}

bool BX_UI_PaintObjectRinge::reaches(const QPoint &offset, int) const
{
    // The reach matches the drawn circle of 1.5 r.
    return distance(offset, QPoint()) <= int(1.5 * width / 50);
}

const char *BX_UI_PaintObjectRinge::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Ringe");
}

// --- ball

void BX_UI_PaintObjectBall::paintObject(QPainter &painter, const bool &print)
{
    // The ball's screen pen becomes 2 at exactly 200 pixels, where penWidth still gives 1, and it
    // prints thinner, at width/200.
    const int pen = print ? width / 200 : (width < 200 ? 1 : (width <= 400 ? 2 : 3));
    painter.save();
    painter.translate(pixelPosition());
    painter.setPen(QPen(active ? Qt::gray : Qt::black, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The radius is width/120, for example 5 pixels on a 600-pixel board, and the hit test uses
    // the same radius.
    const int r = width / 120;
    painter.drawEllipse(-r, -r, 2 * r, 2 * r);
    painter.restore();
}

bool BX_UI_PaintObjectBall::isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit)
{
    if (mode != eMouseSelect && mode != eMouseBall)
        return false;
    if (distance(point, pixelPosition()) > width / 120)
        return false;
    if (hit)
        *hit = this;
    return true;
}

QString BX_UI_PaintObjectBall::code() const
{
    return QStringLiteral("B,%1,%2").arg(x).arg(y);
}

const char *BX_UI_PaintObjectBall::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Ball");
}
