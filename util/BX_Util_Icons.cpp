/*
 * Returns the language flag icons from the built-in resource images, a new QIcon on each call.
 */
#include "BX_Util_Icons.h"

QIcon BX_Util_Icons::iconLanguageDE()
{
    return QIcon(QStringLiteral(":/images/languageDE.png"));
}

QIcon BX_Util_Icons::iconLanguageEN()
{
    return QIcon(QStringLiteral(":/images/languageEN.png"));
}

QIcon BX_Util_Icons::iconLanguageHU()
{
    return QIcon(QStringLiteral(":/images/languageHU.png"));
}
