#include "BX_UI_Version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

QString BX_UI_Version::releaseDate()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return executable.fileTime(QFileDevice::FileModificationTime).toString(QStringLiteral("dd.MM.yyyy"));
}
