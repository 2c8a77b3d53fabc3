#pragma once
// Another window of the program, played by a helper process of the test: the
// lines it writes are read as it writes them, never past a bound.
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QString>

namespace BX_Test {

// generous: the machine may be busy; nothing waits this long when all is well
constexpr int helperProcessBound = 120000;

// one line the helper wrote, waiting on the process's own events; empty when
// it ended or said nothing within the bound
inline QString lineOf(QProcess &helper)
{
    while (!helper.canReadLine()) {
        if (helper.state() != QProcess::Running && helper.bytesAvailable() == 0)
            return QString();
        if (!helper.waitForReadyRead(helperProcessBound))
            return QString();
    }
    return QString::fromUtf8(helper.readLine()).trimmed();
}

// the file's bytes as a hash, to show a refused file was not touched; empty
// when it cannot be read
inline QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}
