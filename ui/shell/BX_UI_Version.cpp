/*
 * Takes the release date from the program executable's own modification time and formats it with
 * BX_Util_Date in its default language.
 */
#include "BX_UI_Version.h"

#include "BX_Util_Date.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

QString BX_UI_Version::releaseDate()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QDate built = executable.fileTime(QFileDevice::FileModificationTime).date();
    return BX_Util_Date(built).localString(BX_Util_Date::defaultLanguage());
}
