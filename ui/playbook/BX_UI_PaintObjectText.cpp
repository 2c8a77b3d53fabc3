/*
 * Paints, hit-tests and writes the code of a court label that is either free text or a number,
 * chosen by whether `number` is below 1. `paintObject` stores the wrapped text's bounding
 * rectangle in `textRectangle`, and `isOnPos` widens the hit box by that rectangle. A text label's
 * hit area therefore follows its last paint. `code` writes a "T" part whose text goes through
 * `textToCode`. The static `codeToText` turns such text back for the reader.
 */
#include "BX_UI_PaintObjectText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

namespace {
// in the order they are applied when writing; reading undoes them in the same order
struct Escape {
    const char *plain;
    const char *coded;
};
// Each coded form is built only from dashes and letters, so no later replacement can alter a token
// an earlier one wrote. Example: "a,b" becomes "a--komma--b".
constexpr Escape kEscapes[] = {
    {",", "--komma--"}, {"|", "--dash--"}, {"(", "--open1--"},
    {")", "--close1--"}, {"{", "--open2--"}, {"}", "--close2--"},
};
}

BX_UI_PaintObjectText::BX_UI_PaintObjectText(const QPoint &position, const QColor &colour, int number,
                                             const QString &text, int width, int height, int angle)
    : BX_UI_PaintObject(position, width, height)
    , colour(colour)
    , number(number)
    , labelText(text)
    , angle(angle)
{
}

void BX_UI_PaintObjectText::paintObject(QPainter &painter, const bool &)
{
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::RoundCap));
    QFont font = painter.font();
    // The font grows while the label is active: 6% of the board width instead of 5%. For width 500
    // that is 30 or 25 pixels. The floor of 1 keeps the size positive on a tiny board.
    font.setPixelSize(std::max(1, int(width * (active ? 0.06 : 0.05))));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    // Translating before rotating makes the label turn about its shifted position, not about the
    // board's corner.
    painter.translate(pixelPosition() + QPoint(-2, 4));
    painter.rotate(angle);
    if (hasText()) {
        // Measuring against an empty rectangle with word wrap gives the size of all lines from the
        // origin. It is kept for `isOnPos`.
        textRectangle = QFontMetrics(font).boundingRect(QRect(), Qt::TextWordWrap, labelText);
        painter.drawText(textRectangle, Qt::TextWordWrap, labelText);
    } else {
        painter.drawText(QPoint(0, 0), QString::number(number));
    }
    painter.restore();
}

bool BX_UI_PaintObjectText::rotate(const QPoint &from, const QPoint &to)
{
    // Always reports a change, whatever angle `turnedAngle` returns for the drag.
    angle = turnedAngle(angle, from, to);
    return true;
}

bool BX_UI_PaintObjectText::isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit)
{
    // The select tool can hit either kind of label. The text tool hits only text labels, the
    // numbering tool only number labels, and any other tool hits nothing.
    if (mode == eMouseSelect)
        ;
    else if (mode == eMouseTextLabel && !hasText())
        return false;
    else if (mode == eMouseNumbering && hasText())
        return false;
    else if (mode != eMouseTextLabel && mode != eMouseNumbering)
        return false;
    // The hit box is a square of half-side width/50 around the position, stretched right and down
    // by the cached text size. Example: width 500 with a number label at (100,100) hits for 90 < x
    // < 110.
    const int r = width / 50;
    const QPoint pos = pixelPosition();
    const int extraW = hasText() ? textRectangle.width() : 0;
    const int extraH = hasText() ? textRectangle.height() : 0;
    const bool inside = pos.x() - r < point.x() && point.x() < pos.x() + r + extraW && pos.y() - r < point.y()
        && point.y() < pos.y() + r + extraH;
    // `hit` may be null; it is written only on a hit.
    if (inside && hit)
        *hit = this;
    return inside;
}

QString BX_UI_PaintObjectText::textToCode() const
{
    QString coded = labelText;
    for (const Escape &e : kEscapes)
        coded.replace(QLatin1String(e.plain), QLatin1String(e.coded));
    return coded;
}

QString BX_UI_PaintObjectText::codeToText(const QString &code)
{
    QString plain = code;
    for (const Escape &e : kEscapes)
        plain.replace(QLatin1String(e.coded), QLatin1String(e.plain));
    return plain;
}

QString BX_UI_PaintObjectText::code() const
{
    // The fields are kind, x, y, number, red, green, blue and escaped text, in the order the
    // drawing-code reader takes them. The angle is not written.
    return QStringLiteral("T,%1,%2,%3,%4,%5,%6,%7")
        .arg(x)
        .arg(y)
        .arg(number)
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(textToCode());
}

const char *BX_UI_PaintObjectText::kindName() const
{
    // `QT_TRANSLATE_NOOP` only marks the literal for translation in the `BX_UI_PaintWidget`
    // context. The caller gets the untranslated string.
    return hasText() ? QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Text") : QT_TRANSLATE_NOOP("BX_UI_PaintWidget", "Nummerierung");
}
