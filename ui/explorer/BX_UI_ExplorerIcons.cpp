#include "BX_UI_ExplorerIcons.h"

#include "BX_UI_IconSet.h"

#include <QFile>

namespace {
QIcon single(const char *base)
{
    const QString file = QStringLiteral(":/images/%1.png").arg(QLatin1String(base));
    return QFile::exists(file) ? QIcon(file) : QIcon();
}
QIcon hover(const char *base)
{
    return BX_UI_IconSet::threeStateIcon(QLatin1String(base), QStringLiteral("hover"));
}
}

// The tree's item icons are made once and shared by every item (a view
// switch makes thousands of items; each icon of its own also loaded its
// picture again when painted). Never freed: the process's end takes them.
#define BX_SHARED_ICON(name, base)                                                                                     \
    QIcon name()                                                                                                       \
    {                                                                                                                  \
        static const QIcon *icon = new QIcon(single(base));                                                            \
        return *icon;                                                                                                  \
    }
BX_SHARED_ICON(iconExplorerTeam, "ExplorerTeam")
BX_SHARED_ICON(iconExplorerMannschaft, "ExplorerMannschaft")
BX_SHARED_ICON(iconExplorerSpieler, "ExplorerSpieler")
BX_SHARED_ICON(iconExplorerTermin, "ExplorerTermin")
BX_SHARED_ICON(iconExplorerTerminDone, "ExplorerTerminDone")
BX_SHARED_ICON(iconExplorerSpiel, "ExplorerSpiel")
BX_SHARED_ICON(iconExplorerALH, "ExplorerALH")
BX_SHARED_ICON(iconExplorerVideo, "ExplorerVideo")
BX_SHARED_ICON(iconExplorerUrl, "ExplorerUrl")
BX_SHARED_ICON(iconExplorerLiga, "ExplorerLiga")
BX_SHARED_ICON(iconExplorerSituation, "ExplorerSituation")
BX_SHARED_ICON(iconExplorerSaison, "ExplorerSaison")
#undef BX_SHARED_ICON

QIcon iconArrowUp() { return hover("iconArrowUp"); }
QIcon iconArrowDown() { return hover("iconArrowDown"); }
QIcon iconMinus() { return hover("iconMinus"); }
QIcon iconEdit() { return hover("iconEdit"); }
