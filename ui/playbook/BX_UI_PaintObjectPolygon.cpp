/*
 * Holds a filled area as its base position plus a list of further points in board units, drawn as
 * a translucent polygon once there are at least two further points. The pixel polygon is cached,
 * and each change to the points, the position or the widget size clears cacheValid so that the
 * next paint rebuilds it. isOnPos records in grabbed which vertex lies under the mouse, and
 * translate moves that vertex, or the whole area when none was grabbed.
 */
#include "BX_UI_PaintObjectPolygon.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

BX_UI_PaintObjectPolygon::BX_UI_PaintObjectPolygon(const QPoint &position, const QColor &colour, const int &width,
                                                   const int &height)
    : BX_UI_PaintObject(position, width, height)
{
    setColor(colour);
}

bool BX_UI_PaintObjectPolygon::isValid() const
{
    // Valid with two further points, that is three vertices counting the base position.
    return points.size() > 1;
}

void BX_UI_PaintObjectPolygon::addPoint(const QPoint &pixel)
{
    addGlobalPoint(toGlobal(pixel.x(), width), toGlobal(pixel.y(), width));
}

void BX_UI_PaintObjectPolygon::addGlobalPoint(int xValue, int yValue)
{
    points.append(QPoint(xValue, yValue));
    cacheValid = false;
}

void BX_UI_PaintObjectPolygon::moveLastPoint(const QPoint &pixel)
{
    const QPoint p(toGlobal(pixel.x(), width), toGlobal(pixel.y(), width));
    // Before any point is added, the last point is the base position itself.
    if (points.isEmpty()) {
        x = p.x();
        y = p.y();
    } else {
        points.last() = p;
    }
    cacheValid = false;
}

QPoint BX_UI_PaintObjectPolygon::getPoint(const int &i) const
{
    return i >= 0 && i < points.size() ? points.at(i) : QPoint();
}

QPolygon BX_UI_PaintObjectPolygon::pixelVertices() const
{
    QPolygon vertices;
    vertices.reserve(points.size() + 1);
    // The base position is vertex 0, so vertex i for i ≥ 1 is points[i-1]; isOnPos and translate
    // count vertices this way.
    vertices << pixelPosition();
    for (const QPoint &p : points)
        vertices << QPoint(toPixel(p.x(), width), toPixel(p.y(), width));
    return vertices;
}

void BX_UI_PaintObjectPolygon::updatePolygon()
{
    cache.clear();
    cacheValid = false;
    // With fewer than two further points the cache stays invalid, and paintObject falls back to a
    // dot or a line.
    if (points.size() >= 2) {
        cache = pixelVertices();
        cacheValid = true;
    }
}

void BX_UI_PaintObjectPolygon::setWidgetSize(int w, int h)
{
    BX_UI_PaintObject::setWidgetSize(w, h);
    cacheValid = false;
}

void BX_UI_PaintObjectPolygon::setColor(const QColor &colour)
{
    outline = colour;
    fill = colour;
    // The fill is the outline colour at alpha 50 of 255, and 25 while selected, when a dashed
    // outline is drawn as well.
    fill.setAlpha(50);
    activeFill = colour;
    activeFill.setAlpha(25);
}

void BX_UI_PaintObjectPolygon::paintObject(QPainter &painter, const bool &print)
{
    const int a = print ? width / 200 : 1;
    if (!cacheValid)
        updatePolygon();
    painter.save();
    if (cacheValid) {
        if (active) {
            painter.setPen(QPen(outline, a, Qt::DashLine, Qt::RoundCap));
            painter.setBrush(activeFill);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
        }
        // Odd-even fill leaves unfilled the areas where the outline crosses itself; containsPoint
        // uses the same rule.
        painter.drawPolygon(cache, Qt::OddEvenFill);
        painter.setBrush(Qt::NoBrush);
    } else if (points.isEmpty()) {
        painter.setPen(QPen(outline, 3 * a, Qt::DashLine));
        painter.drawPoint(pixelPosition());
    } else {
        painter.setPen(QPen(outline, a, Qt::DashLine));
        painter.drawLine(pixelPosition(), QPoint(toPixel(points.first().x(), width), toPixel(points.first().y(), width)));
    }
    painter.restore();
}

bool BX_UI_PaintObjectPolygon::translate(const QPoint &from, const QPoint &to)
{
    const int dx = toGlobal(to.x() - from.x(), width);
    const int dy = toGlobal(to.y() - from.y(), width);
    const int bx = 1000;
    const int by = boundY();
    if (grabbed == 0) {
        // A single vertex is clamped into the board: 0..1000 across and 0..boundY() down.
        x = std::clamp(x + dx, 0, bx);
        y = std::clamp(y + dy, 0, by);
    } else if (grabbed > 0 && grabbed <= points.size()) {
        QPoint &p = points[grabbed - 1];
        p.setX(std::clamp(p.x() + dx, 0, bx));
        p.setY(std::clamp(p.y() + dy, 0, by));
    } else {
        x += dx;
        y += dy;
        for (QPoint &p : points)
            p += QPoint(dx, dy);
        for (int axis = 0; axis < 2; ++axis) {
            const int bound = axis == 0 ? bx : by;
            const int first = axis == 0 ? x : y;
            // shift starts from the base position's overshoot and is raised for any vertex beyond
            // bound + shift. Example: bound 1000, base x 1020 and a point at 1050 give 20, then
            // 50, moving everything 50 units left.
            int shift = first > bound ? first - bound : (first < 0 ? first : 0);
            for (const QPoint &p : points) {
                const int v = axis == 0 ? p.x() : p.y();
                if (v < shift)
                    shift = v;
                if (v > bound + shift)
                    shift = v - bound;
            }
            if (shift != 0) {
                (axis == 0 ? x : y) -= shift;
                for (QPoint &p : points)
                    (axis == 0 ? p.rx() : p.ry()) -= shift;
            }
        }
    }
    cacheValid = false;
    return true;
}

bool BX_UI_PaintObjectPolygon::isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit)
{
    if (mode != eMouseSelect && mode != eMousePolygon)
        return false;
    // Reset to -1, so a hit on an edge or the inside makes the next translate move the whole area.
    grabbed = -1;
    const QPolygon vertices = pixelVertices();
    bool found = false;
    for (int i = 0; i < vertices.size() && !found; ++i) {
        // Vertices within 3 pixels are taken first; vertex 0 is the base position.
        if (distance(point, vertices.at(i)) < 3) {
            grabbed = i;
            found = true;
        }
    }
    for (int k = 0; k < vertices.size() && !found; ++k) {
        const QPoint a = vertices.at(k);
        // The modulo closes the outline from the last vertex back to vertex 0; equal neighbours
        // are skipped.
        const QPoint b = vertices.at((k + 1) % vertices.size());
        if (a != b && nearSegment(point, a, b))
            found = true;
    }
    if (!found)
        found = vertices.containsPoint(point, Qt::OddEvenFill);
    if (found && hit)
        *hit = this;
    return found;
}

bool BX_UI_PaintObjectPolygon::isOnPos(const QRect &rect)
{
    for (const QPoint &p : pixelVertices())
        if (strictlyInside(rect, p))
            return true;
    return false;
}

QString BX_UI_PaintObjectPolygon::code() const
{
    // After the P come the number of further points, the outline colour as red, green and blue,
    // the base position, then each point's x and y.
    QString text = QStringLiteral("P,%1,%2,%3,%4,%5,%6")
                       .arg(points.size())
                       .arg(outline.red())
                       .arg(outline.green())
                       .arg(outline.blue())
                       .arg(x)
                       .arg(y);
    for (const QPoint &p : points)
        text += QStringLiteral(",%1,%2").arg(p.x()).arg(p.y());
    return text;
}

const char *BX_UI_PaintObjectPolygon::kindName() const
{
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Polygon");
}
