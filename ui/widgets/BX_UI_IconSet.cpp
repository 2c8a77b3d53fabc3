/*
 * Builds QIcons from images under the ":/images/" resource prefix. threeStateIcon puts the base
 * image in the normal mode, the "_disabled" image in the disabled mode, and one extra image in
 * both the checked (On) state and the selected mode. hover and selected call it with the suffix
 * "hover" or "selected", and most tool icons are one-line calls to one of these two. offOnIcon
 * instead takes full file names for the off and on pictures, so the button's checked state
 * switches the picture itself. iconFilePdf loads from a file path rather than from the resources.
 */
#include "BX_UI_IconSet.h"

#include "BX_UI_ViewWidget.h"

#include <QPixmap>

QIcon BX_UI_IconSet::threeStateIcon(const QString &base, const QString &third)
{
    // For base "iconUndo" and third "hover" the three files are ":/images/iconUndo.png",
    // ":/images/iconUndo_disabled.png" and ":/images/iconUndo_hover.png".
    const QString prefix = QStringLiteral(":/images/") + base;
    // The highlighted image is loaded once and used for two state and mode pairs.
    const QPixmap active(prefix + QLatin1Char('_') + third + QStringLiteral(".png"));
    QIcon icon;
    icon.addPixmap(QPixmap(prefix + QStringLiteral(".png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(prefix + QStringLiteral("_disabled.png")), QIcon::Disabled, QIcon::Off);
    // A checked button shows the highlighted image, and so does an item drawn as selected in a
    // view.
    icon.addPixmap(active, QIcon::Normal, QIcon::On);
    icon.addPixmap(active, QIcon::Selected, QIcon::Off);
    return icon;
}

namespace {
// an icon with one picture for the off state and another for the on state;
// a null greyed name leaves the disabled mode to the style
QIcon offOnIcon(const char *off, const char *offDisabled, const char *on, const char *onDisabled)
{
    const QString prefix = QStringLiteral(":/images/");
    QIcon icon;
    icon.addPixmap(QPixmap(prefix + QLatin1String(off)), QIcon::Normal, QIcon::Off);
    if (offDisabled)
        icon.addPixmap(QPixmap(prefix + QLatin1String(offDisabled)), QIcon::Disabled, QIcon::Off);
    if (on)
        icon.addPixmap(QPixmap(prefix + QLatin1String(on)), QIcon::Normal, QIcon::On);
    if (onDisabled)
        icon.addPixmap(QPixmap(prefix + QLatin1String(onDisabled)), QIcon::Disabled, QIcon::On);
    return icon;
}
QIcon hover(const char *base)
{
    return BX_UI_IconSet::threeStateIcon(QLatin1String(base), QStringLiteral("hover"));
}
// Differs from hover only in the suffix of the highlighted image.
QIcon selected(const char *base)
{
    return BX_UI_IconSet::threeStateIcon(QLatin1String(base), QStringLiteral("selected"));
}
}

// Each argument is a base file name without ".png".
QIcon iconLeftArrows() { return hover("iconLeftArrows"); }
QIcon iconRightArrows() { return hover("iconRightArrows"); }
QIcon iconUndo() { return hover("iconUndo"); }
QIcon iconRedo() { return hover("iconRedo"); }
QIcon iconHand() { return hover("iconHand"); }
QIcon iconOffensePlayer() { return hover("iconOffensePlayer"); }
QIcon iconDefensePlayer() { return hover("iconDefensePlayer"); }
QIcon iconSperre() { return hover("iconSperre"); }
// Ball and the cone, ring and ladder tools take their highlight from the "_selected" image rather
// than "_hover".
QIcon iconBall() { return selected("iconBall"); }
QIcon iconLaufwegGerade() { return hover("iconLaufwegGerade"); }
QIcon iconLaufBallwegGerade() { return hover("iconLaufBallwegGerade"); }
QIcon iconLaufwegKurve() { return hover("iconLaufwegKurve"); }
QIcon iconLaufBallwegKurve() { return hover("iconLaufBallwegKurve"); }
QIcon iconPassweg() { return hover("iconPassweg"); }
QIcon iconWurf() { return hover("iconWurf"); }
QIcon iconEmpty() { return hover("iconEmpty"); }
QIcon iconPalette() { return hover("iconPalette"); }
QIcon iconHuetchen() { return selected("iconHuetchen"); }
QIcon iconRinge() { return selected("iconRinge"); }
QIcon iconLeiter() { return selected("iconLeiter"); }
QIcon iconPlus() { return hover("iconPlus"); }

QIcon iconZoomIn() { return hover("iconZoomIn"); }
QIcon iconZoomOut() { return hover("iconZoomOut"); }
QIcon iconRecord() { return hover("iconRecord"); }
QIcon iconStop() { return hover("iconStop"); }
QIcon iconSeekToBackward() { return hover("iconSeekToBackward"); }
QIcon iconSeekBackward() { return hover("iconSeekBackward"); }
QIcon iconSeekForward() { return hover("iconSeekForward"); }
QIcon iconSeekToForward() { return hover("iconSeekToForward"); }
QIcon iconPlayerMovie() { return hover("iconPlayerMovie"); }
QIcon iconPlayerCycle() { return hover("iconPlayerCycle"); }
QIcon iconRate025() { return hover("iconRate025"); }
QIcon iconRate050() { return hover("iconRate050"); }
QIcon iconRate100() { return hover("iconRate100"); }
QIcon iconRate200() { return hover("iconRate200"); }
QIcon iconRate400() { return hover("iconRate400"); }
QIcon iconPlayerPlus() { return hover("iconPlayerPlus"); }
QIcon iconPlayerMinus() { return hover("iconPlayerMinus"); }

QIcon iconPlayPause()
{
    // The button's checked state chooses between the two pictures, and each picture has its own
    // greyed form.
    return offOnIcon("iconPlay.png", "iconPlay_disabled.png", "iconPause.png", "iconPause_disabled.png");
}

QIcon iconArrows()
{
    return offOnIcon("iconArrowsDown.png", "iconArrowsDown_disabled.png", "iconArrowsUp.png", "iconArrowsUp_disabled.png");
}

QIcon iconUndockWidget()
{
    // The disabled entries reuse the normal pictures, so a disabled button shows the same picture
    // as an enabled one rather than a style-greyed one.
    return offOnIcon("iconUndockWidget.png", "iconUndockWidget.png", "iconRedockWidget.png", "iconRedockWidget.png");
}

QIcon iconUndock()
{
    return offOnIcon("iconUndock.png", nullptr, nullptr, nullptr);
}

QIcon iconFilePdf()
{
    // QPixmap reads the SVG file, and the pixmap is null if the file is missing or cannot be read.
    const QPixmap pixmap(bitmapsDir().absolutePath() + QStringLiteral("/iconFile_pdf.svg"));
    // A null pixmap gives a default QIcon, which callers can test with isNull.
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
