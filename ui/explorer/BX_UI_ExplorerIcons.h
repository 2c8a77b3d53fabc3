#pragma once
// The explorer's icons: one image per kind of tree item, and the three-state
// tool icons of its buttons (normal, greyed while disabled, highlighted on
// hover). A missing image gives an empty icon, never a crash.
#include "BX_UI_IconSet.h" // the arrows and zoom icons the explorer shares with other panels
#include <QIcon>

QIcon iconExplorerTeam();
QIcon iconExplorerMannschaft();
QIcon iconExplorerSpieler();
QIcon iconExplorerTermin();
QIcon iconExplorerTerminDone();
QIcon iconExplorerSpiel();
QIcon iconExplorerALH();
QIcon iconExplorerVideo();
QIcon iconExplorerUrl();
QIcon iconExplorerLiga();
QIcon iconExplorerSituation();
QIcon iconExplorerSaison();

QIcon iconArrowUp();
QIcon iconArrowDown();
QIcon iconMinus();
QIcon iconEdit();
