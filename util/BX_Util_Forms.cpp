/*
 * Each factory makes a parentless QLabel, sets the requested colour in its palette for every
 * colour group and writes the same colour, size and weight into the label's own style sheet
 * through ownRules. Black stands for no colour of its own: it changes neither palette nor sheet.
 */
#include "BX_Util_Forms.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>

namespace {

// The program's style sheets give every QLabel a white bold font, and a style
// sheet beats the palette and the font of a widget. So what the factory was
// asked for is written into the label's own style sheet as well, which wins
// over the inherited rules.
QString ownRules(const QColor &colour, int pointSize, int weight)
{
    // Opaque colours are written as #rrggbb, others as rgba with alpha 0 to 255, e.g. rgba(255, 0,
    // 0, 128).
    QStringList declarations;
    if (colour != QColor(Qt::black) && colour.isValid())
        declarations << (colour.alpha() == 255 ? QStringLiteral("color: %1").arg(colour.name(QColor::HexRgb))
                                               : QStringLiteral("color: rgba(%1, %2, %3, %4)")
                                                     .arg(colour.red())
                                                     .arg(colour.green())
                                                     .arg(colour.blue())
                                                     .arg(colour.alpha()));
    if (pointSize > 0)
        declarations << QStringLiteral("font-size: %1pt").arg(pointSize);
    if (weight > 0)
        declarations << QStringLiteral("font-weight: %1").arg(weight >= QFont::Bold ? QStringLiteral("bold") : QStringLiteral("normal"));
    // With nothing to set, the empty string clears the label's own sheet and the inherited rules
    // apply.
    if (declarations.isEmpty())
        return QString();
    // Red, 12 pt and bold give "QLabel { color: #ff0000; font-size: 12pt; font-weight: bold; }".
    return QStringLiteral("QLabel { ") + declarations.join(QStringLiteral("; ")) + QStringLiteral("; }");
}

void applyColour(QLabel *label, const QColor &colour)
{
    if (colour == QColor(Qt::black))
        return;
    QPalette palette = label->palette();
    const QBrush brush(colour, Qt::SolidPattern);
    // All three groups are set, so the colour also holds in an inactive window and on a disabled
    // label.
    palette.setBrush(QPalette::Active, QPalette::WindowText, brush);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, brush);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, brush);
    label->setPalette(palette);
}

}

QLabel *BX_Util_Forms::createLabel(QString text, QColor colour)
{
    auto *label = new QLabel(text);
    applyColour(label, colour);
    label->setStyleSheet(ownRules(colour, 0, 0));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel *BX_Util_Forms::createLabel(QString text, int pointSize, bool bold, QColor colour, int minimumHeight)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    applyColour(label, colour);
    // A weight is always passed, so a label that is not bold gets font-weight: normal, which
    // overrides the inherited bold.
    label->setStyleSheet(ownRules(colour, pointSize, bold ? int(QFont::Bold) : int(QFont::Normal)));
    if (minimumHeight > 0)
        label->setMinimumHeight(minimumHeight);
    return label;
}
