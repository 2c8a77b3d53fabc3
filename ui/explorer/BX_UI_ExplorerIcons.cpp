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

QIcon iconExplorerTeam() { return single("ExplorerTeam"); }
QIcon iconExplorerMannschaft() { return single("ExplorerMannschaft"); }
QIcon iconExplorerSpieler() { return single("ExplorerSpieler"); }
QIcon iconExplorerTermin() { return single("ExplorerTermin"); }
QIcon iconExplorerTerminDone() { return single("ExplorerTerminDone"); }
QIcon iconExplorerSpiel() { return single("ExplorerSpiel"); }
QIcon iconExplorerALH() { return single("ExplorerALH"); }
QIcon iconExplorerVideo() { return single("ExplorerVideo"); }
QIcon iconExplorerUrl() { return single("ExplorerUrl"); }
QIcon iconExplorerLiga() { return single("ExplorerLiga"); }
QIcon iconExplorerSituation() { return single("ExplorerSituation"); }
QIcon iconExplorerSaison() { return single("ExplorerSaison"); }

QIcon iconArrowUp() { return hover("iconArrowUp"); }
QIcon iconArrowDown() { return hover("iconArrowDown"); }
QIcon iconMinus() { return hover("iconMinus"); }
QIcon iconEdit() { return hover("iconEdit"); }
