/*
 * Holds a path as a start (the base position), an end and a middle point in board units. It draws
 * the path as one stroke, two parallel strokes, a solid and dashed pair, or a circular arc through
 * the three points, each with a two-stroke head at the end. calcCenterRadius turns the three
 * points into a centre, a radius and angles, and must run again whenever a point of a curve moves;
 * setPoint3 and translate do this. isOnPos records which point lies under the mouse, and the next
 * translate moves only that point, or the whole path when none was grabbed.
 */
#include "BX_UI_PaintObjectLine.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Converts radians to degrees with the sign flipped, so angles grow anticlockwise on a screen
// whose y axis points down, as drawArc expects.
constexpr double kToDegrees = -57.295780490442965;
// Cosine and sine of the turn given to each of the two head strokes, one to each side of the
// direction.
constexpr double kCos05 = 0.8775825618903728;
constexpr double kSin05 = 0.479425538604203;

// Widened to 64 bits so that squaring the distances of far-off stored points cannot overflow int.
qint64 squared(qint64 dx, qint64 dy) { return dx * dx + dy * dy; }

// Draws the segment, cut to the area first when an end lies outside it: a
// stored code may place ends a thousand boards away, and stroking such a
// line in full takes the painter seconds for every repaint.
void drawWithin(QPainter &painter, const QPoint &from, const QPoint &to, const QRect &area)
{
    if (area.contains(from) && area.contains(to)) {
        painter.drawLine(from, to);
        return;
    }
    // Liang-Barsky: the parameter range of the segment inside the area
    const double x0 = from.x(), y0 = from.y(), dx = double(to.x()) - x0, dy = double(to.y()) - y0;
    // t0 and t1 bound the visible part as fractions of the segment measured from 'from'; each edge
    // can only raise t0 where the segment enters or lower t1 where it leaves.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - area.left(), area.right() - x0, y0 - area.top(), area.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies either wholly outside it, so nothing is drawn, or
        // never crosses it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        // An empty range means the segment misses the area entirely.
        if (t0 > t1)
            return;
    }
    painter.drawLine(QPointF(x0 + t0 * dx, y0 + t0 * dy), QPointF(x0 + t1 * dx, y0 + t1 * dy));
}

// the overshoot of a value beyond 0 ... bound, 0 inside
int overshoot(int value, int bound)
{
    // Example with bound 1000: -30 gives -30, 1030 gives 30 and 500 gives 0; subtracting the
    // result brings the value back onto the border.
    if (value < 0)
        return value;
    if (value > bound)
        return value - bound;
    return 0;
}
}

BX_UI_PaintObjectLine::BX_UI_PaintObjectLine(const QPoint &position, int solid, int dbl, int solidDash, bool curve,
                                             int width, int height)
    : BX_UI_PaintObject(position, width, height)
    , ex(x)
    , ey(y)
    , mx(x)
    , my(y)
    , solid(solid)
    , dbl(dbl)
    , solidDash(solidDash)
    , curve(curve)
{
}

bool BX_UI_PaintObjectLine::isValid() const
{
    // 50 squared: ends closer than 50 units do not make a valid line.
    return squared(qint64(ex) - x, qint64(ey) - y) >= 2500;
}

void BX_UI_PaintObjectLine::setPoint2(const QPoint &pixel)
{
    // Both axes convert with the width, as toPixel does in paintObject; the height does not enter.
    setEnd(toGlobal(pixel.x(), width), toGlobal(pixel.y(), width));
}

void BX_UI_PaintObjectLine::setPoint3(const QPoint &pixel)
{
    setMiddle(toGlobal(pixel.x(), width), toGlobal(pixel.y(), width));
    // The arc is recomputed at once, so paint and hit tests see the new middle.
    calcCenterRadius();
}

void BX_UI_PaintObjectLine::setEnd(int xValue, int yValue)
{
    ex = xValue;
    ey = yValue;
}

void BX_UI_PaintObjectLine::setMiddle(int xValue, int yValue)
{
    mx = xValue;
    my = yValue;
}

double BX_UI_PaintObjectLine::angleOf(double px, double py, double cx, double cy)
{
    return std::atan2(py - cy, px - cx) * kToDegrees;
}

void BX_UI_PaintObjectLine::calcCenterRadius()
{
    // A middle within 3 units of either end (squared distance under 9) gives no usable circle, so
    // the path is drawn straight.
    if (squared(qint64(mx) - x, qint64(my) - y) < 9 || squared(qint64(mx) - ex, qint64(my) - ey) < 9) {
        isArc = false;
        return;
    }
    const double ax = x, ay = y, bx = mx, by = my, cx = ex, cy = ey;
    // Twice the signed area of the triangle; zero means the three points are collinear and no
    // circle passes through them.
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (d == 0) {
        isArc = false;
        return;
    }
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    // Circumcentre by the determinant formula. Example: start (0,0), middle (10,10) and end (20,0)
    // give d = -400, centre (10,0) and radius 10.
    center[0] = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    center[1] = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    radius = std::hypot(ax - center[0], ay - center[1]);
    startAngle = angleOf(ax, ay, center[0], center[1]);
    middleAngle = angleOf(bx, by, center[0], center[1]);
    endAngle = angleOf(cx, cy, center[0], center[1]);
    // In that example start -180, middle -90 and end 0 give a span of 180. When the middle lies
    // outside the range from start to end, the arc runs the other way round, so 360 is taken off
    // or added.
    span = endAngle - startAngle;
    if ((middleAngle < startAngle && middleAngle < endAngle) || (middleAngle > startAngle && middleAngle > endAngle))
        span = span > 0 ? span - 360 : span + 360;
    isArc = true;
}

void BX_UI_PaintObjectLine::paintObject(QPainter &painter, const bool &print)
{
    // a is the base pen width: one pixel on screen, width/200 when printing, so that strokes scale
    // with the page.
    const int a = print ? width / 200 : 1;
    // o is the offset of each stroke of a solid/dash pair from the centre line; on screen arcs use
    // a wider gap than straight lines, in print a narrower one.
    const double o = print ? (isArc ? a : 2.0 * a) : (isArc ? 3.75 : 2.5);
    const QColor colour = active ? Qt::gray : Qt::black;
    const QPoint s = pixelPosition();
    const QPoint e(toPixel(ex, width), toPixel(ey, width));
    const QPoint m(toPixel(mx, width), toPixel(my, width));
    auto pen = [&](int w, Qt::PenStyle style) {
        return QPen(colour, w, style, Qt::RoundCap, Qt::MiterJoin);
    };

    // the board and a board's width around it: what any painter here can show
    const int margin = std::max(width, height);
    const QRect area(-margin, -margin, width + 2 * margin, height + 2 * margin);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    // used is the stroke width that the head and the grab dots follow; only the double line widens
    // it.
    int used = a;
    QPointF direction;
    if (isArc) {
        // drawArc takes sixteenths of a degree.
        const int from = int(startAngle * 16);
        const int over = int(span * 16);
        if (!solidDash) {
            painter.setPen(pen(a, Qt::SolidLine));
            painter.drawArc(circleRectangle(center, radius, width), from, over);
        } else {
            // the dashed stroke lies on the left of the direction of travel
            painter.setPen(pen(a, span >= 0 ? Qt::DashLine : Qt::SolidLine));
            // The two strokes lie on circles o inside and o outside the arc's radius.
            painter.drawArc(circleRectangle(center, radius - o, width), from, over);
            painter.setPen(pen(a, span >= 0 ? Qt::SolidLine : Qt::DashLine));
            painter.drawArc(circleRectangle(center, radius + o, width), from, over);
        }
        const double theta = endAngle * 3.1415926 / 180;
        // (sin, cos) of the end angle is at right angles to the radius at the end point, so it
        // runs along the arc there; for positive spans it is turned round so that it points the
        // way the arc travels.
        direction = QPointF(int(100 * std::sin(theta)), int(100 * std::cos(theta)));
        if (span > 0)
            direction = -direction;
    } else {
        const double lx = e.x() - s.x(), ly = e.y() - s.y();
        const double length = std::hypot(lx, ly);
        if (dbl) {
            // The double stroke is wider: 2 pixels on screen, width/150 in print.
            used = print ? width / 150 : 2;
            painter.setPen(pen(used, Qt::SolidLine));
            const double ux = length > 0 ? lx / length : 0, uy = length > 0 ? ly / length : 0;
            // (nx, ny) is the unit direction turned a quarter and scaled to 2a, which sets the
            // strokes 4a apart; (bx, by) pulls both strokes 5a back from the end, leaving the tip
            // to the head.
            const double nx = 2 * a * uy, ny = -2 * a * ux;
            const double bx = 5 * a * ux, by = 5 * a * uy;
            drawWithin(painter, QPoint(int(s.x() + nx), int(s.y() + ny)), QPoint(int(e.x() + nx - bx), int(e.y() + ny - by)),
                       area);
            drawWithin(painter, QPoint(int(s.x() - nx), int(s.y() - ny)), QPoint(int(e.x() - nx - bx), int(e.y() - ny - by)),
                       area);
        } else if (solidDash) {
            float ux = float(lx), uy = float(ly);
            const float len = std::sqrt(ux * ux + uy * uy);
            // A zero-length path keeps a zero direction, so both strokes fall on the centre line
            // instead of dividing by zero.
            if (len <= 0.00001f) {
                ux = uy = 0;
            } else if (std::fabs(len - 1.0f) > 0.00001f) {
                ux /= len;
                uy /= len;
            }
            // (p, q) is the offset o to one side of the direction and t the x part of the
            // direction scaled by o; both strokes stop 2o short of the end along the direction.
            const int p = int(uy * o), q = int(-ux * o), t = int(ux * o);
            painter.setPen(pen(a, Qt::SolidLine));
            drawWithin(painter, QPoint(s.x() - p, s.y() - q), QPoint(e.x() - 2 * t - p, e.y() - 2 * p - q), area);
            painter.setPen(pen(a, Qt::DashLine));
            drawWithin(painter, QPoint(s.x() + p, s.y() + q), QPoint(e.x() - 2 * t + p, e.y() - 2 * p + q), area);
        } else {
            painter.setPen(pen(a, solid ? Qt::SolidLine : Qt::DashLine));
            drawWithin(painter, s, e, area);
        }
        direction = QPointF(lx, ly);
    }

    // A zero direction, such as a straight path whose end equals its start, draws no head.
    const double dl = std::hypot(direction.x(), direction.y());
    if (dl > 0) {
        painter.setPen(QPen(Qt::black, used, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        const double vx = direction.x() / dl, vy = direction.y() / dl;
        // Each head stroke runs back from the end for seven stroke widths, turned to either side
        // of the direction.
        const double reach = 7.0 * used;
        for (const double sn : {kSin05, -kSin05}) {
            const double rx = vx * kCos05 - vy * sn;
            const double ry = vx * sn + vy * kCos05;
            painter.drawLine(QPointF(e), QPointF(e.x() - reach * rx, e.y() - reach * ry));
        }
    }
    // A selected path shows its start and end, and on curves its middle, as dots three strokes
    // wide.
    if (active) {
        painter.setPen(QPen(Qt::black, 3 * used, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPoint(s);
        painter.drawPoint(e);
        if (curve)
            painter.drawPoint(m);
    }
    painter.restore();
}

void BX_UI_PaintObjectLine::shiftAll(int dx, int dy)
{
    // The cached centre moves too, so a shifted arc needs no recomputation; the radius and the
    // angles do not change under a shift.
    x += dx;
    y += dy;
    ex += dx;
    ey += dy;
    mx += dx;
    my += dy;
    center[0] += dx;
    center[1] += dy;
}

bool BX_UI_PaintObjectLine::translate(const QPoint &from, const QPoint &to)
{
    // The mouse movement is converted to board units once, using the width for both axes.
    const int dx = toGlobal(to.x() - from.x(), width);
    const int dy = toGlobal(to.y() - from.y(), width);
    // Which point moves was decided by the last isOnPos, which sets at most one flag.
    if (grabStart || grabEnd || grabMiddle) {
        int *px = grabStart ? &x : (grabEnd ? &ex : &mx);
        int *py = grabStart ? &y : (grabEnd ? &ey : &my);
        *px += dx;
        *py += dy;
        if (curve) {
            // Moving any point of a curve changes its circle.
            calcCenterRadius();
        } else {
            // a straight line has no middle of its own: it stays on the start
            mx = x;
            my = y;
        }
    } else {
        shiftAll(dx, dy);
    }
    // After the move the whole path is shifted back so that its end, or its start when the end
    // lies inside, returns within 0..1000 across and 0..boundY() down; the middle is not checked.
    // Example: an end x of 1040 shifts every point 40 units left.
    const int bounds[2] = {1000, boundY()};
    for (int axis = 0; axis < 2; ++axis) {
        const int endValue = axis == 0 ? ex : ey;
        const int startValue = axis == 0 ? x : y;
        int shift = overshoot(endValue, bounds[axis]);
        if (shift == 0)
            shift = overshoot(startValue, bounds[axis]);
        if (shift != 0)
            shiftAll(axis == 0 ? -shift : 0, axis == 1 ? -shift : 0);
    }
    return true;
}

bool BX_UI_PaintObjectLine::isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit)
{
    // A path is found only in select mode or by the tool whose style its flags match; double lines
    // match whatever their solid and curve flags.
    bool seen = false;
    switch (mode) {
    case eMouseSelect: seen = true; break;
    case eMouseSolidLine: seen = solid && !curve && !solidDash; break;
    case eMouseSolidDashLine: seen = !solid && !curve && solidDash; break;
    case eMouseSolidCurve: seen = solid && curve && !solidDash; break;
    case eMouseSolidDashCurve: seen = !solid && curve && solidDash; break;
    case eMouseDashLine: seen = !solid && !curve && !solidDash; break;
    case eMouseDoubleLine: seen = dbl && !solidDash; break;
    default: break;
    }
    if (!seen)
        return false;
    const QPoint s = pixelPosition();
    const QPoint e(toPixel(ex, width), toPixel(ey, width));
    const QPoint m(toPixel(mx, width), toPixel(my, width));
    bool found = false;
    // Once the mode matches, the flags are reset, so a test that finds no point leaves all three
    // cleared and translate then moves the whole path.
    grabStart = grabEnd = grabMiddle = false;
    // Points are tested within 3 pixels, start before end before middle; the middle can be grabbed
    // only while the path is drawn as an arc.
    if (distance(point, s) < 3) {
        grabStart = found = true;
    } else if (distance(point, e) < 3) {
        grabEnd = found = true;
    } else if (isArc && distance(point, m) < 3) {
        grabMiddle = found = true;
    } else if (isArc) {
        double cw[2] = {center[0], center[1]};
        QPoint c;
        double r = 0;
        // Centre and radius are converted to pixels, so that a hit on the arc lies within 3 pixels
        // of the circle and inside the arc's angle range.
        globalToWidgetSize(cw, radius, c, r, width);
        const double dc = std::hypot(double(point.x()) - c.x(), double(point.y()) - c.y());
        if (std::fabs(dc - r) < 3) {
            const double angle = angleOf(point.x(), point.y(), c.x(), c.y());
            const double s0 = startAngle, m0 = middleAngle, e0 = endAngle;
            // When the middle lies between start and end in angle, the arc covers that range;
            // otherwise it wraps past ±180 and covers everything outside the range between the
            // ends.
            if (s0 < m0 && m0 < e0)
                found = s0 < angle && angle < e0;
            else if (s0 > m0 && m0 > e0)
                found = e0 < angle && angle < s0;
            else if (e0 <= s0)
                found = !(e0 <= angle && angle <= s0);
            else
                found = !(s0 <= angle && angle <= e0);
        }
    } else {
        // distance to the segment, so that steep lines are caught along their length
        found = nearSegment(point, s, e);
    }
    if (found && hit)
        *hit = this;
    return found;
}

bool BX_UI_PaintObjectLine::isOnPos(const QRect &rect)
{
    // A selection rectangle takes the path when any of its three points lies strictly inside.
    return strictlyInside(rect, pixelPosition()) || strictlyInside(rect, QPoint(toPixel(ex, width), toPixel(ey, width)))
        || strictlyInside(rect, QPoint(toPixel(mx, width), toPixel(my, width)));
}

QString BX_UI_PaintObjectLine::code() const
{
    // Curves store the middle where straight lines store the solid and double flags; the first
    // letter tells the two layouts apart.
    if (curve)
        return QStringLiteral("C,%1,%2,%3,%4,%5,%6,%7").arg(x).arg(y).arg(ex).arg(ey).arg(mx).arg(my).arg(solidDash);
    return QStringLiteral("L,%1,%2,%3,%4,%5,%6,%7").arg(x).arg(y).arg(ex).arg(ey).arg(solid).arg(dbl).arg(solidDash);
}

const char *BX_UI_PaintObjectLine::kindName() const
{
    // The flags are checked in the order double, solid/dash, solid, so a path with several flags
    // set takes the name of the first.
    if (dbl)
        return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Abschluss");
    if (solidDash)
        return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Lauf- und Ballweg");
    if (solid)
        return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Laufweg");
    return QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Passweg");
}
