/*
 * Each drawing item's symbol is worked out from the button size by static geometry helpers, and
 * paintEvent draws it over the ordinary button, chosen by the kind fixed at construction. Most
 * helpers start from the inner box of 20 % to 80 % of width and height, and a checked button adds
 * one pixel to x and y. setColor stores the colour and repaints; while it equals a default QColor,
 * only the ordinary button is drawn.
 */
#include "BX_Util_Form_ToolButtonSnapshot.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace {

struct Corners
{
    int a, b, c, d;
};

// For a 40x30 button: a 8 and b 32 are left and right, c 6 and d 24 are top and bottom.
Corners corners(const QSize &size)
{
    return {int(0.2 * size.width()), int(0.8 * size.width()), int(0.2 * size.height()), int(0.8 * size.height())};
}

// Works on a copy, so m_colour keeps its own alpha.
QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

}

BX_Util_Form_ToolButtonSnapshot::BX_Util_Form_ToolButtonSnapshot(const eSnapshotItemType &kind, QWidget *parent)
    : QToolButton(parent)
    , m_kind(kind)
{
}

void BX_Util_Form_ToolButtonSnapshot::setColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

// The box's two diagonals, with no checked offset: (8,6)-(32,24) and (8,24)-(32,6) for 40x30.
QList<QLine> BX_Util_Form_ToolButtonSnapshot::crossLines(const QSize &size)
{
    const Corners k = corners(size);
    return {QLine(k.a, k.c, k.b, k.d), QLine(k.a, k.d, k.b, k.c)};
}

// Two upright lines at 30 % and 70 % of the width, from y 1 down to the box bottom: 40x30
// unchecked gives x 12 and 28, y 1 to 24.
QList<QLine> BX_Util_Form_ToolButtonSnapshot::spotLightLines(const QSize &size, bool checked)
{
    const int o = checked ? 1 : 0;
    const int d = corners(size).d;
    const int x1 = int(0.3 * size.width()) + o;
    const int x2 = int(0.7 * size.width()) + o;
    return {QLine(x1, 1 + o, x1, d + o), QLine(x2, 1 + o, x2, d + o)};
}

QRect BX_Util_Form_ToolButtonSnapshot::spotLightBeam(const QSize &size, bool checked)
{
    const QList<QLine> lines = spotLightLines(size, checked);
    const int o = checked ? 1 : 0;
    const int d = corners(size).d;
    // QRect from two corners includes both, so the beam runs from the first line to one pixel left
    // of the second and one row above the lines' end: (12,1) to (27,23) for 40x30.
    return QRect(QPoint(lines.at(0).x1(), 1 + o), QPoint(lines.at(1).x1() - 1, d + o - 1));
}

QRect BX_Util_Form_ToolButtonSnapshot::ellipseRect(const QSize &size, bool checked)
{
    const int o = checked ? 1 : 0;
    const int hx = (size.width() - 1) / 2;
    const int hy = (size.height() - 1) / 2;
    // The half-axes are 40 % and 70 % of the half size: 40x30 gives hx 19, hy 14, rx 7, ry 9 and
    // the rect (12, 5, 14, 18).
    const int rx = int(0.4 * hx);
    const int ry = int(0.7 * hy);
    return QRect(hx + o - rx, hy + o - ry, 2 * rx, 2 * ry);
}

QPolygon BX_Util_Form_ToolButtonSnapshot::polygonPoints(const QSize &size, bool checked)
{
    const int o = checked ? 1 : 0;
    // The last point repeats the first, closing the outline; 40x30 gives (14,24), (26,24),
    // (32,12), (20,6), (8,12).
    static const double f[6][2] = {{0.35, 0.8}, {0.65, 0.8}, {0.8, 0.4}, {0.5, 0.2}, {0.2, 0.4}, {0.35, 0.8}};
    QPolygon polygon;
    for (const auto &p : f)
        polygon << QPoint(int(p[0] * size.width()) + o, int(p[1] * size.height()) + o);
    return polygon;
}

QLine BX_Util_Form_ToolButtonSnapshot::shaft(const QSize &size, bool checked)
{
    const int o = checked ? 1 : 0;
    const Corners k = corners(size);
    // Runs from the box's bottom left to its top right, so p2 is the arrow's tip: (8,24)-(32,6)
    // for 40x30.
    return QLine(k.a + o, k.d + o, k.b + o, k.c + o);
}

QList<QLine> BX_Util_Form_ToolButtonSnapshot::arrowHead(const QSize &size, bool checked)
{
    const QLine line = shaft(size, checked);
    const double dx = line.dx();
    const double dy = line.dy();
    const double length = qSqrt(dx * dx + dy * dy);
    // A zero-length shaft has no direction; returning no lines avoids the division by zero.
    if (length <= 0.0)
        return {};
    const double ux = dx / length;
    const double uy = dy / length;
    const QPoint tip = line.p2();
    // The barbs end 10 px back along the shaft and 4 px to either side, fixed in pixels whatever
    // the size; for the 40x30 shaft u is (0.8, -0.6) and the barbs end at (21,8) and (26,15).
    const QPoint left(int(tip.x() - 10 * ux + 4 * uy), int(tip.y() - 10 * uy - 4 * ux));
    const QPoint right(int(tip.x() - 10 * ux - 4 * uy), int(tip.y() - 10 * uy + 4 * ux));
    return {QLine(tip, left), QLine(tip, right)};
}

void BX_Util_Form_ToolButtonSnapshot::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (m_colour == QColor())
        return;
    QPainter painter(this);
    const QSize s = size();
    const bool checked = isChecked();
    switch (m_kind) {
    case eSnapshotItemClear:
        painter.setPen(QPen(m_colour, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (const QLine &line : crossLines(s))
            painter.drawLine(line);
        break;
    case eSnapshotItemLichtspot: {
        painter.setPen(QPen(m_colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const QList<QLine> lines = spotLightLines(s, checked);
        for (const QLine &line : lines)
            painter.drawLine(line);
        const QRect beam = spotLightBeam(s, checked);
        // a beam that is brightest at the top
        QLinearGradient gradient(QPointF(beam.left(), lines.at(0).y2()), QPointF(beam.left(), beam.top()));
        // Stop 0 lies at the lower end of the lines and stop 1 at the top: alpha 0.1 at the
        // bottom, 0.3 over the middle band, 0.5 at the top.
        gradient.setColorAt(0.0, withAlpha(m_colour, 0.1));
        gradient.setColorAt(0.1, withAlpha(m_colour, 0.3));
        gradient.setColorAt(0.5, withAlpha(m_colour, 0.3));
        gradient.setColorAt(1.0, withAlpha(m_colour, 0.5));
        painter.fillRect(beam, gradient);
        break;
    }
    case eSnapshotItemEllipse:
        painter.setPen(QPen(m_colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(withAlpha(m_colour, 0.3));
        painter.drawEllipse(ellipseRect(s, checked));
        break;
    case eSnapshotItemPolygon:
        painter.setPen(QPen(m_colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(withAlpha(m_colour, 0.3));
        painter.drawPolygon(polygonPoints(s, checked), Qt::OddEvenFill);
        break;
    case eSnapshotItemPfeil:
        painter.setPen(QPen(m_colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(shaft(s, checked));
        for (const QLine &line : arrowHead(s, checked))
            painter.drawLine(line);
        break;
    case eSnapshotItemLinie:
        painter.setPen(QPen(m_colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(shaft(s, checked));
        break;
    case eSnapshotItemText:
        // The text symbol uses the button's own font and is not shifted when checked.
        painter.setPen(m_colour);
        painter.setFont(font());
        painter.drawText(QRect(0, 0, s.width(), s.height()), Qt::AlignCenter, QStringLiteral("txt"));
        break;
    }
}
