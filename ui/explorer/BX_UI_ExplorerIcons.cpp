#include "BX_UI_ExplorerIcons.h"

QIcon iconExplorerSpieler()
{
    return QIcon(QStringLiteral(":/images/ExplorerSpieler.png"));
}

QIcon iconExplorerTermin()
{
    return QIcon(QStringLiteral(":/images/ExplorerTermin.png"));
}

QIcon iconExplorerSpiel()
{
    return QIcon(QStringLiteral(":/images/ExplorerSpiel.png"));
}
