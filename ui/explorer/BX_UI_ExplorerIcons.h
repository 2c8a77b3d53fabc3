#pragma once
// The icons of the explorer's entity kinds that other widgets show too.
#include <QIcon>

QIcon iconExplorerSpieler();
QIcon iconExplorerTermin();
QIcon iconExplorerSpiel();
