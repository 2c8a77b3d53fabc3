#include "BX_UI_IconSet.h"

#include "BX_UI_ViewWidget.h"

#include <QPixmap>

QIcon BX_UI_IconSet::threeStateIcon(const QString &base, const QString &third)
{
    const QString prefix = QStringLiteral(":/images/") + base;
    const QPixmap active(prefix + QLatin1Char('_') + third + QStringLiteral(".png"));
    QIcon icon;
    icon.addPixmap(QPixmap(prefix + QStringLiteral(".png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(prefix + QStringLiteral("_disabled.png")), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(active, QIcon::Normal, QIcon::On);
    icon.addPixmap(active, QIcon::Selected, QIcon::Off);
    return icon;
}

namespace {
QIcon hover(const char *base)
{
    return BX_UI_IconSet::threeStateIcon(QLatin1String(base), QStringLiteral("hover"));
}
QIcon selected(const char *base)
{
    return BX_UI_IconSet::threeStateIcon(QLatin1String(base), QStringLiteral("selected"));
}
}

QIcon iconLeftArrows() { return hover("iconLeftArrows"); }
QIcon iconRightArrows() { return hover("iconRightArrows"); }
QIcon iconUndo() { return hover("iconUndo"); }
QIcon iconRedo() { return hover("iconRedo"); }
QIcon iconHand() { return hover("iconHand"); }
QIcon iconOffensePlayer() { return hover("iconOffensePlayer"); }
QIcon iconDefensePlayer() { return hover("iconDefensePlayer"); }
QIcon iconSperre() { return hover("iconSperre"); }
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

QIcon iconFilePdf()
{
    const QPixmap pixmap(bitmapsDir().absolutePath() + QStringLiteral("/iconFile_pdf.svg"));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
