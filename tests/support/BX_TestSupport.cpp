/*
 * Provides the test process's temporary folder, paths and files inside it, the wait for events
 * that must come, and the settings reset. Every path is built from one function-local temporary
 * folder, created on first use.
 */
#include "BX_TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QUuid>

namespace BX_Test {

QTemporaryDir &processTempDir()
{
    static QTemporaryDir dir;
    return dir;
}

void clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

int eventWaitMs()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("BX_TEST_TIMEOUT", &ok);
    // Seconds times 750 is three quarters in milliseconds. A missing, non-numeric or non-positive
    // value falls back to 300 s, giving 225000 ms.
    return (ok && seconds > 0 ? seconds : 300) * 750;
}

QString tempPath(const QString &fileName)
{
    const QString base = processTempDir().path();
    return fileName.isEmpty() ? base : base + QLatin1Char('/') + fileName;
}

QString tempDatabasePath()
{
    return tempPath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".bxdb"));
}

QString writeTempFile(const QString &fileName, const QByteArray &content)
{
    const QString path = tempPath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

}

QString BX_Test::sourceDir()
{
    return QStringLiteral(BX_SOURCE_DIR);
}
