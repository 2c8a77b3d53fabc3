#pragma once
// Icons of the built-in images that more than one layer needs. A missing
// image gives an empty icon, never a crash.
#include <QIcon>

class BX_Util_Icons
{
public:
    BX_Util_Icons() = delete;

    static QIcon iconLanguageDE();
    static QIcon iconLanguageEN();
    static QIcon iconLanguageHU();
};
