// The drawing code: one part per object, joined by "|". Stored and imported
// codes are untrusted text, so every field is read defensively: a number that
// is no integer reads as 0, coordinates stay within a fixed band, colour parts
// are clamped, and only fields actually present are used.
#include "BX_UI_PaintWidget.h"

#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectPiece.h"
#include "BX_UI_PaintObjectPolygon.h"
#include "BX_UI_PaintObjectText.h"

#include <algorithm>

namespace {

// far beyond any board (a full court reaches 2000), small enough that no
// sum or product of two coordinates leaves the int range
constexpr int kCoordinateLimit = 1000000;

// A missing field gives `fallback`, but a present field that is not a base-10 integer gives 0. An
// empty field or one beyond the int range also reads 0.
int number(const QStringList &fields, int index, int fallback = 0)
{
    if (index >= fields.size())
        return fallback;
    bool ok = false;
    const int value = fields.at(index).toInt(&ok, 10);
    return ok ? value : 0;
}

int coordinate(const QStringList &fields, int index)
{
    // Example: "5000000" reads as 1000000.
    return std::clamp(number(fields, index), -kCoordinateLimit, kCoordinateLimit);
}

int colourPart(const QStringList &fields, int index)
{
    // Example: "300" reads as 255 and "-4" as 0.
    return std::clamp(number(fields, index), 0, 255);
}

QColor colourAt(const QStringList &fields, int first)
{
    return QColor(colourPart(fields, first), colourPart(fields, first + 1), colourPart(fields, first + 2));
}

// the fewest fields (the kind counted) with which a kind is read; 0 for a
// kind that is never read
int fieldsNeeded(const QString &kind)
{
    // The kind must be exactly one character, so an empty kind or "OO" makes the part unusable.
    if (kind.size() != 1)
        return 0;
    switch (kind.at(0).unicode()) {
    // Pieces need kind and position; their number field is optional and reads 0. A line needs its
    // end point and one further field. An arc needs three points, a text label its number, and a
    // polygon colour and first vertex. Later fields are optional.
    case 'O': case 'D': case 'S': case 'B': case 'H': case 'K': case 'R': return 3;
    case 'L': return 6;
    case 'C': return 7;
    case 'T': return 4;
    case 'P': return 7;
    default: return 0;
    }
}

bool usable(const QStringList &fields)
{
    // `value(0)` gives an empty string for an empty list, so that list is unusable too.
    const int needed = fieldsNeeded(fields.value(0));
    return needed > 0 && fields.size() >= needed;
}

bool near(const QPoint &a, const QPoint &b, qint64 limit)
{
    // The differences are widened so clamped coordinates square without overflow. `limit` bounds
    // the squared distance strictly: at 51, (7,1) gives 50 and passes while (7,2) gives 53 fails;
    // at 19, (3,3) passes and (4,2) fails.
    const qint64 dx = qint64(a.x()) - b.x();
    const qint64 dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy < limit;
}

QPoint pointAt(const QStringList &fields, int first)
{
    return QPoint(coordinate(fields, first), coordinate(fields, first + 1));
}

QPoint startOf(const BX_UI_PaintObject *object)
{
    return QPoint(object->getX(), object->getY());
}

// the number of further vertices of a polygon part that are present in full
int polygonPairs(const QStringList &fields)
{
    // The count in field 1 is capped by the pairs that follow field 6. Example:
    // "P,3,r,g,b,x,y,a,b,c" has ten fields, so one pair. A negative count reads as 0.
    const int n = std::max(0, number(fields, 1));
    const int present = std::max(0, int((fields.size() - 7) / 2));
    return std::min(n, present);
}

} // namespace

QString BX_UI_PaintWidget::code() const
{
    // List order is paint order, so a reload keeps the layering; text labels escape "," and "|",
    // so the parts split apart again.
    QStringList parts;
    parts.reserve(paintObjects.size());
    for (const BX_UI_PaintObject *object : paintObjects)
        parts << object->code();
    return parts.join(QLatin1Char('|'));
}

QString BX_UI_PaintWidget::activeObjectsCode() const
{
    QStringList parts;
    for (const BX_UI_PaintObject *object : activeObjects)
        parts << object->code();
    return parts.join(QLatin1Char('|'));
}

BX_UI_PaintObject *BX_UI_PaintWidget::objectFromPart(const QStringList &fields) const
{
    if (!usable(fields))
        return nullptr;
    const QChar kind = fields.at(0).at(0);
    // Objects are built at the origin; the position from the fields is set afterwards.
    const QPoint origin;
    const int W = boardWidth;
    const int H = boardHeight;
    const QPoint at = pointAt(fields, 1);
    BX_UI_PaintObject *object = nullptr;
    switch (kind.unicode()) {
    // Field 3 is the piece's number and reads 0 when absent.
    case 'O': object = new BX_UI_PaintObjectOffensePlayer(origin, W, H, number(fields, 3)); break;
    case 'D': object = new BX_UI_PaintObjectDefensePlayer(origin, W, H, number(fields, 3)); break;
    case 'S': object = new BX_UI_PaintObjectSperre(origin, W, H, number(fields, 3)); break;
    case 'H': object = new BX_UI_PaintObjectHuetchen(origin, W, H, number(fields, 3)); break;
    case 'K': object = new BX_UI_PaintObjectLeiter(origin, W, H, number(fields, 3)); break;
    case 'R': object = new BX_UI_PaintObjectRinge(origin, W, H, number(fields, 3)); break;
    case 'B': object = new BX_UI_PaintObjectBall(origin, W, H); break;
    case 'L': {
        // Fields 1–2 are the start, 3–4 the end, and 5–7 go to the constructor. The middle is
        // placed on the start.
        auto *line = new BX_UI_PaintObjectLine(origin, number(fields, 5), number(fields, 6), number(fields, 7), false, W, H);
        line->setPosition(at.x(), at.y());
        line->setMiddle(at.x(), at.y());
        const QPoint end = pointAt(fields, 3);
        line->setEnd(end.x(), end.y());
        return line;
    }
    case 'C': {
        // Field 7 chooses the constructor's arguments: 0 gives (1, 0, 0), any other value v gives
        // (0, 0, v). `calcCenterRadius` runs only after start, end and middle are set.
        const int solidDash = number(fields, 7);
        auto *line = new BX_UI_PaintObjectLine(origin, solidDash == 0 ? 1 : 0, 0, solidDash, true, W, H);
        line->setPosition(at.x(), at.y());
        const QPoint end = pointAt(fields, 3);
        line->setEnd(end.x(), end.y());
        const QPoint middle = pointAt(fields, 5);
        line->setMiddle(middle.x(), middle.y());
        line->calcCenterRadius();
        return line;
    }
    case 'T':
        // Number in field 3, colour in fields 4–6, and the unescaped text in field 7, empty when
        // absent. The angle starts at 0.
        object = new BX_UI_PaintObjectText(origin, colourAt(fields, 4), number(fields, 3),
                                           BX_UI_PaintObjectText::codeToText(fields.value(7)), W, H, 0);
        break;
    case 'P': {
        // Colour in fields 2–4, first vertex in 5–6, and further vertices in pairs from field 7,
        // as many as `polygonPairs` allows.
        auto *polygon = new BX_UI_PaintObjectPolygon(origin, colourAt(fields, 2), W, H);
        const QPoint first = pointAt(fields, 5);
        polygon->setPosition(first.x(), first.y());
        for (int i = 0, pairs = polygonPairs(fields); i < pairs; ++i) {
            const QPoint p = pointAt(fields, 7 + 2 * i);
            polygon->addGlobalPoint(p.x(), p.y());
        }
        return polygon;
    }
    default: return nullptr;
    }
    // Pieces and text labels share this positioning step.
    object->setPosition(at.x(), at.y());
    return object;
}

bool BX_UI_PaintWidget::initCode(const QString &text, bool clear)
{
    // Without `clear`, the parsed objects are appended to the current drawing.
    if (clear) {
        deactivateObjects();
        dropLine();
        destroyAllObjects();
    }
    bool created = false;
    // Unusable parts, including empty ones, are skipped silently. The result is true when at least
    // one object was made.
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        BX_UI_PaintObject *object = objectFromPart(part.split(QLatin1Char(','), Qt::KeepEmptyParts));
        if (!object)
            continue;
        paintObjects.append(object);
        created = true;
    }
    update();
    return created;
}

bool BX_UI_PaintWidget::sameCode(const QString &text) const
{
    // Walks the usable parts in step with `paintObjects` by index, with the same parts skipped as
    // in `initCode`. Pieces are matched only by position, not by kind or number.
    int k = 0;
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const QStringList fields = part.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (!usable(fields))
            continue;
        if (k >= paintObjects.size())
            return false;
        const BX_UI_PaintObject *object = paintObjects.at(k++);
        const QChar kind = fields.at(0).at(0);
        const QPoint at = pointAt(fields, 1);
        switch (kind.unicode()) {
        case 'O': case 'D': case 'S': case 'B':
            if (!near(at, startOf(object), 51))
                return false;
            break;
        case 'H': case 'K': case 'R':
            if (!near(at, startOf(object), 19))
                return false;
            break;
        case 'L': case 'C': {
            // An object at this index that is not a line fails the match.
            const auto *line = dynamic_cast<const BX_UI_PaintObjectLine *>(object);
            if (!line || !near(at, startOf(line), 51) || !near(pointAt(fields, 3), line->getEnd(), 51))
                return false;
            if (kind == QLatin1Char('C') && !near(pointAt(fields, 5), line->getMiddle(), 51))
                return false;
            break;
        }
        case 'T':
            // Colour must match exactly. Text is compared only for text labels that have field 7.
            // The number is not compared.
            if (object->getColor() != colourAt(fields, 4) || !near(at, startOf(object), 19))
                return false;
            if (object->hasText() && fields.size() > 7
                && object->text() != BX_UI_PaintObjectText::codeToText(fields.at(7)))
                return false;
            break;
        case 'P': {
            const auto *polygon = dynamic_cast<const BX_UI_PaintObjectPolygon *>(object);
            // The vertex count is compared with the raw field 1, before any capping. Then each
            // vertex present in the code is checked.
            if (!polygon || polygon->getColor() != colourAt(fields, 2)
                || polygon->getPointCount() != number(fields, 1) || !near(pointAt(fields, 5), startOf(polygon), 51))
                return false;
            for (int i = 0, pairs = polygonPairs(fields); i < pairs; ++i)
                if (!near(pointAt(fields, 7 + 2 * i), polygon->getPoint(i), 51))
                    return false;
            break;
        }
        default: break;
        }
    }
    // Objects left over after the last part also make the codes differ.
    return k == paintObjects.size();
}
