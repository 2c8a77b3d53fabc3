/*
 * Implements the base of the board objects: each position is held in thousandths of the board
 * width, for y as well, and turned into pixels only through toGlobal and toPixel. Both conversions
 * work in 64 bits and saturate at the int limits through clampToInt. Width and height are never
 * below 1, so no conversion divides by zero. The virtual members are defaults that draw nothing,
 * hit nothing and carry no text or colour.
 */
#include "BX_UI_PaintObject.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Widened results saturate at the int limits instead of wrapping.
int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}

// A zero or negative size becomes 1.
BX_UI_PaintObject::BX_UI_PaintObject(const QPoint &position, int width, int height)
    : width(std::max(1, width))
    , height(std::max(1, height))
{
    // y is scaled by the width as well. For a board 800 wide, the pixel point (400, 200) becomes x
    // = 500 and y = 250.
    x = toGlobal(position.x(), this->width);
    y = toGlobal(position.y(), this->width);
}

void BX_UI_PaintObject::setWidgetSize(int w, int h)
{
    width = std::max(1, w);
    height = std::max(1, h);
}

void BX_UI_PaintObject::setActive(bool value) { active = value; }
bool BX_UI_PaintObject::isActive() const { return active; }
bool BX_UI_PaintObject::isArea() const { return false; }
void BX_UI_PaintObject::paintObject(QPainter &, const bool &) {}

bool BX_UI_PaintObject::translate(const QPoint &from, const QPoint &to)
{
    // The pixel delta becomes thousandths and is added in 64 bits. x stays within 0..1000 and y
    // within 0..boundY(), so dragging past an edge pins the object to it. The result is always
    // true.
    x = std::clamp(clampToInt(qint64(x) + toGlobal(to.x() - from.x(), width)), 0, 1000);
    y = std::clamp(clampToInt(qint64(y) + toGlobal(to.y() - from.y(), width)), 0, boundY());
    return true;
}

bool BX_UI_PaintObject::rotate(const QPoint &, const QPoint &) { return false; }
bool BX_UI_PaintObject::isOnPos(const QPoint &, mouseMode, BX_UI_PaintObject **) { return false; }

bool BX_UI_PaintObject::isOnPos(const QRect &rect)
{
    return strictlyInside(rect, pixelPosition());
}

bool BX_UI_PaintObject::strictlyInside(const QRect &rect, const QPoint &p)
{
    // Points on the border count as outside.
    return rect.left() < p.x() && p.x() < rect.right() && rect.top() < p.y() && p.y() < rect.bottom();
}

int BX_UI_PaintObject::counter() const { return 0; }
bool BX_UI_PaintObject::isPolygon() const { return false; }
bool BX_UI_PaintObject::hasText() const { return false; }
bool BX_UI_PaintObject::hasColor() const { return false; }
QColor BX_UI_PaintObject::getColor() const { return QColor(); }
void BX_UI_PaintObject::setColor(const QColor &) {}
QString BX_UI_PaintObject::text() const { return QString(); }
void BX_UI_PaintObject::setText(const QString &) {}
QString BX_UI_PaintObject::code() const { return QString(); }
const char *BX_UI_PaintObject::kindName() const { return nullptr; }

void BX_UI_PaintObject::setPosition(int xValue, int yValue)
{
    x = xValue;
    y = yValue;
}

QPoint BX_UI_PaintObject::pixelPosition() const
{
    return QPoint(toPixel(x, width), toPixel(y, width));
}

int BX_UI_PaintObject::boundY() const
{
    // A board of 800 × 600 gives 600 * 1000 / 800 = 750.
    return int(qint64(height) * 1000 / width);
}

void BX_UI_PaintObject::widgetToGlobalSize(const QPoint &point, int *out, int width)
{
    out[0] = toGlobal(point.x(), width);
    out[1] = toGlobal(point.y(), width);
}

void BX_UI_PaintObject::globalToWidgetSize(const int *in, QPoint &out, int width)
{
    out = QPoint(toPixel(in[0], width), toPixel(in[1], width));
}

void BX_UI_PaintObject::globalToWidgetSize(const double *in, double radius, QPoint &out, double &radiusOut,
                                           int width)
{
    const double w = std::max(1, width);
    out = QPoint(int(in[0] * w / 1000), int(in[1] * w / 1000));
    radiusOut = radius * w / 1000;
}

QRectF BX_UI_PaintObject::circleRectangle(const double *centre, double radius, int width)
{
    const double w = std::max(1, width);
    const double r = radius * w / 1000;
    return QRectF(centre[0] * w / 1000 - r, centre[1] * w / 1000 - r, 2 * r, 2 * r);
}

int BX_UI_PaintObject::toGlobal(int pixel, int width)
{
    // The division truncates toward zero. On a board 800 wide, 3 pixels become 3 thousandths and
    // -3 pixels become -3.
    return clampToInt(qint64(pixel) * 1000 / std::max(1, width));
}

int BX_UI_PaintObject::toPixel(qint64 value, int width)
{
    // Multiplying before dividing keeps the precision. 500 thousandths of 800 pixels is 400.
    return clampToInt(qint64(std::max(1, width)) * value / 1000);
}

int BX_UI_PaintObject::distance(const QPoint &a, const QPoint &b)
{
    const double dx = double(a.x()) - b.x();
    const double dy = double(a.y()) - b.y();
    return int(std::sqrt(dx * dx + dy * dy));
}

bool BX_UI_PaintObject::nearSegment(const QPoint &point, const QPoint &a, const QPoint &b)
{
    const double dx = double(b.x()) - a.x();
    const double dy = double(b.y()) - a.y();
    const double px = double(point.x()) - a.x();
    const double py = double(point.y()) - a.y();
    const double length2 = dx * dx + dy * dy;
    // For a zero-length segment t stays 0, so the point is measured against a alone.
    double t = 0;
    if (length2 > 0)
        t = (px * dx + py * dy) / length2;
    // A point beyond either end is rejected even when it lies close to that end.
    if (t < 0 || t > 1)
        return false;
    const double ex = px - t * dx;
    const double ey = py - t * dy;
    // Here 9.0 is the square of the 3-pixel limit, so the square root is never taken.
    return ex * ex + ey * ey < 9.0;
}

int BX_UI_PaintObject::turnedAngle(int angle, const QPoint &from, const QPoint &to)
{
    // Moving down by 10 pixels adds 30 to the angle, and moving up subtracts.
    return clampToInt(qint64(angle) + 3 * (qint64(to.y()) - from.y()));
}
