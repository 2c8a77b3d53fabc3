/*
 * Parses, writes, builds and paints one drawing item whose points are fractions of the surface.
 * The label's mouse handlers feed mousePressed and mouseMoved, and isComplete tells when the
 * points form a whole shape. code() and snapshotCode write the item and drawing forms; initCode
 * and itemsOfSnapshotCode read them back, clamping coordinates into pointLimit. paintItem picks a
 * painter by kind, and each painter turns fractions into pixels through toPixel and pixel at the
 * size it is given. A polygon's pixels are cached in polygonPoints while polygonValid holds;
 * copying, assigning, reset, clearPolygon and any point change drop the cache.
 */
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The colour is taken by value, so the caller's colour keeps its alpha; used for the translucent
// fills and gradient stops.
QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// One pixel wide with flat caps: the outline pen of Lichtspot, ellipse and polygon.
QPen thinPen(QColor const &colour)
{
    return QPen(QBrush(colour), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Three pixels wide with round caps: the pen of Pfeil and Linie.
QPen thickPen(QColor const &colour)
{
    return QPen(QBrush(colour), 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}

// the character that takes the place of the snapshot separator "|" in texts,
// so a typed "|" (or the clip's snapshot marker) cannot split stored codes
const QChar barReplacement(0x00A6);

// Points are fractions of the picture; a drag that leaves the surface stores
// a little beyond 0 and 1. A stored code is untrusted, so a coordinate is held
// within a band far beyond any drag: its pixels then stay small enough that
// no sum, difference or product of two leaves the int range.
constexpr float pointLimit = 1000.0f;
// the same for pixels, whatever the size of the surface
constexpr float pixelLimit = float(1 << 28);

// a pixel length held within the band (NaN is no length)
int bounded(double v)
{
    // The clamp comes before the conversion, because turning a double outside the int range into
    // int is undefined; for example 3e9 becomes 268435456.
    return std::isnan(v) ? 0 : int(std::clamp(v, -double(pixelLimit), double(pixelLimit)));
}

// the parts of a text between separators, as views into it (no copies, so a
// long code is read in one pass)
template<typename Visit>
void forEachPart(QStringView text, QChar separator, Visit visit)
{
    // A text with n separators gives n + 1 parts, empty ones included: "a||b" visits "a", "" and
    // "b", and an empty text visits one empty part.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            visit(text.mid(from));
            return;
        }
        visit(text.mid(from, at - from));
        from = at + 1;
    }
}

}

// A red Pfeil with no points and no text.
BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem() = default;

BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(QString const &code)
{
    initCode(code);
}

BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(QStringView code)
{
    initCode(code);
}

// An empty item of a kind and colour, which the mouse calls then fill with points.
BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(
    eSnapshotItemType const &type, QColor const &color)
    : itemType(type), itemColor(color)
{
}

// polygonValid and polygonPoints are left out, so the copy starts with the default false flag and
// an empty pixel polygon and rebuilds it on its first paint.
BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem const &other)
    : itemType(other.itemType), itemColor(other.itemColor), points(other.points),
      polygonClosed(other.polygonClosed), itemText(other.itemText)
{
}

BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem &
BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::operator=(BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem const &other)
{
    // Without this check, assigning an item to itself would throw away its own cached polygon.
    if (this == &other)
        return *this;
    itemType = other.itemType;
    itemColor = other.itemColor;
    points = other.points;
    polygonClosed = other.polygonClosed;
    itemText = other.itemText;
    // The cached pixels belonged to the old points, so they are dropped and rebuilt on the next
    // paint.
    clearPolygon();
    return *this;
}

// polygonPoints keeps its old pixels, but with polygonValid false paintPolygon rebuilds them
// before drawing.
void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::reset()
{
    polygonValid = false;
    polygonClosed = false;
    points.clear();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::clearPolygon()
{
    polygonValid = false;
    polygonPoints.clear();
}

// --- text form -----------------------------------------------------------------------

QString BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::sanitizedText(QString const &text)
{
    // For example "a;b/c" becomes "a,b-c"; the text separator becomes "$" and "|" becomes
    // barReplacement.
    QString clean = text;
    clean.replace(QLatin1Char(';'), QLatin1Char(','));
    clean.replace(QLatin1Char('/'), QLatin1Char('-'));
    clean.replace(textSeparator(), QLatin1Char('$'));
    clean.replace(QLatin1Char('|'), barReplacement);
    return clean;
}

QString BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::code()
{
    // The colour is written as #rrggbb, so its alpha is not stored. A red item of kind value k
    // with points (0.25, 0.5) and (0.75, 0.5) and text "hi" gives
    // "k;#ff0000;0.250000/0.500000;0.750000/0.500000", then textSeparator(), then "hi".
    QString result = QString::number(itemType) + QLatin1Char(';') + itemColor.name(QColor::HexRgb);
    for (QVector2D const &p : std::as_const(points))
        result += QLatin1Char(';') + QString::number(double(p.x()), 'f', 6) + QLatin1Char('/') +
                  QString::number(double(p.y()), 'f', 6);
    // itemText itself is overwritten here, which is why code() is not const.
    itemText = sanitizedText(itemText);
    return result + textSeparator() + itemText;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::initCode(QString const &code)
{
    initCode(QStringView(code));
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::initCode(QStringView code)
{
    // fields up to the first text separator, the text up to the second
    const qsizetype textAt = code.indexOf(textSeparator());
    const QStringView head = textAt < 0 ? code : code.left(textAt);
    const qsizetype kindEnd = head.indexOf(QLatin1Char(';'));
    // A code without any ";" leaves the item unchanged, flags included.
    if (kindEnd < 0)
        return;
    const qsizetype colourEnd = head.indexOf(QLatin1Char(';'), kindEnd + 1);
    bool ok = false;
    const int kind = head.left(kindEnd).toInt(&ok);
    // A kind that is not a number reads as 0, which paintItem draws as nothing.
    itemType = ok ? kind : 0;
    // The colour runs to the second ";", or to the end of the fields when the item has no points.
    itemColor = QColor(head.mid(kindEnd + 1, colourEnd < 0 ? -1 : colourEnd - kindEnd - 1));
    if (colourEnd >= 0) {
        // Each field is "x/y"; a field with no "/" is skipped, and anything after a second "/" is
        // ignored.
        forEachPart(head.mid(colourEnd + 1), QLatin1Char(';'), [this](QStringView field) {
            const qsizetype slash = field.indexOf(QLatin1Char('/'));
            if (slash < 0)
                return;
            const qsizetype second = field.indexOf(QLatin1Char('/'), slash + 1);
            const float x = field.left(slash).toFloat();
            const float y = field.mid(slash + 1, second < 0 ? -1 : second - slash - 1).toFloat();
            // a point that is no number at all is dropped, one far off held in the band
            if (!std::isfinite(x) || !std::isfinite(y))
                return;
            // For example "5000/0.5" is stored as (1000, 0.5).
            points.append(QVector2D(std::clamp(x, -pointLimit, pointLimit), std::clamp(y, -pointLimit, pointLimit)));
        });
    }
    polygonValid = false;
    // Without a text separator the item keeps the text it had; with more than one, only the part
    // up to the second is read.
    if (textAt >= 0) {
        const qsizetype textEnd = code.indexOf(textSeparator(), textAt + 1);
        itemText = code.mid(textAt + 1, textEnd < 0 ? -1 : textEnd - textAt - 1).toString();
    }
}

QString BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::snapshotCode(
    float const &ratio, QList<BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem> &items)
{
    // A negative ratio stands for no drawing and gives an empty string.
    if (ratio < 0.0f)
        return QString();
    QString result = QString::number(double(ratio), 'f', 6);
    // Items are taken by non-const reference because code() rewrites each item's text; a ratio of
    // 0.5 with two items gives "0.500000|" plus the first code, "|" and the second, and no items
    // gives "0.500000" alone.
    for (auto &item : items)
        result += QLatin1Char('|') + item.code();
    return result;
}

QList<BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem>
BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::itemsOfSnapshotCode(QString const &code, QString *refusal)
{
    QList<BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem> items;
    // Cleared first, so a caller sees an empty reason whenever the code was read.
    if (refusal)
        refusal->clear();
    // every item costs far more than its bytes (an empty one is a single
    // "|"), so the count is checked before any item is made
    const qsizetype parts = code.size() > maxSnapshotCodeLength ? 0 : code.count(QLatin1Char('|'));
    if (code.size() > maxSnapshotCodeLength || parts > maxSnapshotItems) {
        if (refusal)
            *refusal = unreadableText();
        return items;
    }
    const qsizetype first = code.indexOf(QLatin1Char('|'));
    // A code with only the ratio, or an empty one, gives no items and no reason.
    if (first < 0)
        return items;
    items.reserve(parts);
    // Each part after the first "|" becomes one item, an empty part included: "0.5||x" gives an
    // item made from "" and one made from "x", matching the count of 2 reserved.
    forEachPart(QStringView(code).mid(first + 1), QLatin1Char('|'),
                [&items](QStringView part) { items.emplaceBack(part); });
    return items;
}

QString BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::unreadableText()
{
    // Both limits are written in the user's locale, so 2000000 shows with that locale's digit
    // grouping.
    return tr("Die Zeichnung dieses Snapshots ist zu gross (hoechstens %1 Zeichen und %2 Elemente) und kann nicht "
              "angezeigt werden.")
        .arg(QLocale().toString(qlonglong(maxSnapshotCodeLength)), QLocale().toString(qlonglong(maxSnapshotItems)));
}

// --- mouse construction ---------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::mousePressed(QVector2D const &p)
{
    // Kinds whose value lies outside the range from eSnapshotItemLichtspot to eSnapshotItemText
    // take no points.
    if (itemType < eSnapshotItemLichtspot || itemType > eSnapshotItemText)
        return;
    if (itemType == eSnapshotItemPolygon) {
        if (polygonClosed)
            return;
        if (points.size() >= 3) {
            const QVector2D d = p - points.first();
            // The distance is in fractions of the picture, so on a surface 1000 pixels wide a
            // press within 10 pixels to the side of the first point closes the polygon without
            // adding a point.
            if (std::hypot(d.x(), d.y()) < 0.01f) {
                polygonClosed = true;
                return;
            }
        }
        points.append(p);
        polygonValid = false;
        return;
    }
    // For every other kind a press starts over, dropping the points of the previous shape.
    points.clear();
    points.append(p);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::mouseMoved(QVector2D const &p)
{
    switch (itemType) {
    case eSnapshotItemLichtspot:
    case eSnapshotItemEllipse:
    case eSnapshotItemPfeil:
    case eSnapshotItemLinie:
        // Before any press the item has no point, and a move adds none.
        if (points.size() == 1)
            points.append(p);
        else if (points.size() == 2)
            points[1] = p;
        break;
    case eSnapshotItemPolygon:
        if (polygonClosed)
            return;
        // The last point follows the pointer, so the open side of the polygon shows where the next
        // press lands.
        if (points.size() == 1)
            points.append(p);
        else if (points.size() >= 2)
            points.last() = p;
        polygonValid = false;
        break;
    case eSnapshotItemText:
        // A text's single point follows the pointer, even before any press.
        if (points.isEmpty())
            points.append(p);
        else
            points.first() = p;
        break;
    default:
        break;
    }
}

// Releasing the button changes nothing in the item.
void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::mouseReleased(QVector2D const &)
{
}

bool BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::isComplete() const
{
    switch (itemType) {
    case eSnapshotItemLichtspot:
        // The thresholds are fractions of the picture: 0.002 of a 1000-pixel width is 2 pixels. A
        // Lichtspot needs width only; its heights are not checked.
        return points.size() == 2 && double(std::fabs(points[0].x() - points[1].x())) >= 0.002;
    case eSnapshotItemEllipse:
        return points.size() == 2 && double(std::fabs(points[0].x() - points[1].x())) >= 0.002 &&
               double(std::fabs(points[0].y() - points[1].y())) >= 0.002;
    case eSnapshotItemPolygon:
        // A polygon counts only once a press near its first point closed it.
        return points.size() >= 3 && polygonClosed;
    case eSnapshotItemPfeil:
    case eSnapshotItemLinie:
        return points.size() == 2 && double(points[0].distanceToPoint(points[1])) >= 0.002;
    case eSnapshotItemText:
        // A text is complete as soon as it has its point, whatever its text.
        return points.size() == 1;
    default:
        return false;
    }
}

// --- painting ----------------------------------------------------------------------

QPoint BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::toPixel(QVector2D const &p, QSize const &size)
{
    // Each axis is scaled by its own side, so (0.5, 0.25) on 1920 by 1080 is (960, 270).
    return QPoint(pixel(size.width(), p.x()), pixel(size.height(), p.y()));
}

int BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::pixel(int length, float fraction)
{
    const float v = float(length) * fraction;
    // An infinite or NaN product gives 0 instead of an undefined conversion.
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(v, -pixelLimit, pixelLimit));
}

bool BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::longEnough(QSize const &size) const
{
    // Callers must make sure there are at least two points.
    const QPoint a = toPixel(points[0], size);
    const QPoint b = toPixel(points[1], size);
    // For example (10, 10) to (12, 11) gives 2 + 1 = 3 and is too short to draw.
    return std::abs(b.x() - a.x()) + std::abs(b.y() - a.y()) >= 4;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintItem(QPainter &painter, QSize const &size)
{
    switch (itemType) {
    case eSnapshotItemLichtspot: paintLichtspot(painter, size); break;
    case eSnapshotItemEllipse: paintEllipse(painter, size); break;
    case eSnapshotItemPolygon: paintPolygon(painter, size); break;
    case eSnapshotItemPfeil: paintPfeil(painter, size); break;
    case eSnapshotItemLinie: paintLinie(painter, size); break;
    case eSnapshotItemText: paintText(painter, size); break;
    // Kinds without a painter draw nothing.
    default: break;
    }
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintLichtspot(QPainter &painter, QSize const &size)
{
    if (points.size() < 2)
        return;
    const QColor faint = withAlpha(itemColor, 0.1);
    const QColor middle = withAlpha(itemColor, 0.3);
    const QColor strong = withAlpha(itemColor, 0.5);
    painter.setPen(thinPen(itemColor));
    painter.setBrush(Qt::NoBrush);
    // Both beam edges are drawn from the top of the surface down to the second point's height; the
    // first point's height is not used.
    const int left = toPixel(points[0], size).x();
    const int right = toPixel(points[1], size).x();
    const int bottom = pixel(size.height(), points[1].y());
    painter.drawLine(left, 0, left, bottom);
    painter.drawLine(right, 0, right, bottom);
    // The gradient runs from the bottom edge, faint, up to the top, strongest.
    QLinearGradient gradient(QPointF(left, bottom), QPointF(left, 0));
    gradient.setColorAt(0.0, faint);
    gradient.setColorAt(0.1, middle);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1.0, strong);
    // a beam dragged to the left has a negative width: fill it all the same
    painter.fillRect(QRect(left, 0, right - left, bottom).normalized(), QBrush(gradient));
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintEllipse(QPainter &painter, QSize const &size)
{
    if (points.size() < 2)
        return;
    painter.setPen(thinPen(itemColor));
    painter.setBrush(QBrush(withAlpha(itemColor, 0.3)));
    const double w = size.width();
    const double h = size.height();
    // Half the span of the two points is the radius: x of 0.2 and 0.6 on a width of 1000 gives rx
    // 200 and cx 400, so the ellipse spans 200 to 600. A zero radius draws nothing.
    const int rx = bounded(0.5 * w * std::fabs(double(points[1].x()) - double(points[0].x())));
    if (rx <= 0)
        return;
    const int ry = bounded(0.5 * h * std::fabs(double(points[1].y()) - double(points[0].y())));
    if (ry <= 0)
        return;
    const int cx = bounded(std::fabs(double(points[0].x()) + double(points[1].x())) * 0.5 * w);
    const int cy = bounded(std::fabs(double(points[0].y()) + double(points[1].y())) * 0.5 * h);
    painter.drawEllipse(QRect(cx - rx, cy - ry, 2 * rx, 2 * ry));
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::updatePolygon(QSize const &size)
{
    // One pixel per point, then the first again so the outline ends where it began.
    polygonPoints.clear();
    if (points.size() < 2)
        return;
    polygonPoints.reserve(size_t(points.size()) + 1);
    for (QVector2D const &p : std::as_const(points))
        polygonPoints.push_back(toPixel(p, size));
    polygonPoints.push_back(toPixel(points.first(), size));
    // The cache is reused by later paints until the points change or clearPolygon runs.
    polygonValid = true;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintPolygon(QPainter &painter, QSize const &size)
{
    if (points.size() < 2)
        return;
    painter.setPen(thinPen(itemColor));
    // Two points are shown as a plain line, and only when longEnough allows it.
    if (points.size() == 2) {
        painter.setBrush(Qt::NoBrush);
        if (longEnough(size))
            painter.drawLine(toPixel(points[0], size), toPixel(points[1], size));
        return;
    }
    painter.setBrush(QBrush(withAlpha(itemColor, 0.3)));
    if (!polygonValid)
        updatePolygon(size);
    // Odd-even fill leaves the overlapping parts of a crossing polygon unfilled.
    painter.drawPolygon(polygonPoints.data(), int(polygonPoints.size()), Qt::OddEvenFill);
    if (!polygonClosed) {
        // An open polygon marks its first point, where a press closes it, with a circle whose
        // radius is 1% of the height: 5 pixels on a height of 500.
        const int r = int(double(size.height()) * 0.01);
        const QPoint p0 = toPixel(points[0], size);
        painter.drawEllipse(QRect(p0.x() - r, p0.y() - r, 2 * r, 2 * r));
    }
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintPfeil(QPainter &painter, QSize const &size)
{
    // longEnough keeps the points at least 4 pixels apart, so len below is never zero.
    if (points.size() < 2 || !longEnough(size))
        return;
    painter.setPen(thickPen(itemColor));
    painter.setBrush(Qt::NoBrush);
    const QPoint a = toPixel(points[0], size);
    const QPoint b = toPixel(points[1], size);
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / len;
    const double uy = dy / len;
    const double x1 = b.x();
    const double y1 = b.y();
    painter.drawLine(a, b);
    // The head is two strokes reaching 15 pixels back along the shaft and 6 to each side: for an
    // arrow pointing right, ux is 1 and uy is 0, giving (x1 - 15, y1 - 6) and (x1 - 15, y1 + 6).
    painter.drawLine(b, QPoint(int(x1 - 15 * ux + 6 * uy), int(y1 - 6 * ux - 15 * uy)));
    painter.drawLine(b, QPoint(int(x1 - 15 * ux - 6 * uy), int(y1 + 6 * ux - 15 * uy)));
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintLinie(QPainter &painter, QSize const &size)
{
    if (points.size() < 2 || !longEnough(size))
        return;
    painter.setPen(thickPen(itemColor));
    painter.setBrush(Qt::NoBrush);
    // A line shorter than longEnough allows is not drawn.
    painter.drawLine(toPixel(points[0], size), toPixel(points[1], size));
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem::paintText(QPainter &painter, QSize const &size)
{
    if (points.isEmpty())
        return;
    painter.setPen(itemColor);
    // The point is the start of the text's baseline, and the painter's current font is used.
    painter.drawText(toPixel(points[0], size), itemText);
}
