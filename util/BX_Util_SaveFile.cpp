#include "BX_Util_SaveFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

}

QString BX_Util_SaveFile::refusal(const QString &path)
{
    // lstat: a link is judged by what it points to only through stat below;
    // a name that does not exist may be written
    const QByteArray local = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat link;
    if (::lstat(local.constData(), &link) != 0)
        return QString();
    struct stat target;
    const bool resolved = ::stat(local.constData(), &target) == 0;
    // a dangling link would be replaced by a regular file: refused too
    if (resolved && S_ISREG(target.st_mode))
        return QString();
    return QCoreApplication::translate("BX_Util_SaveFile", "%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht "
              "ueberschrieben. Bitte einen anderen Dateinamen waehlen.")
        .arg(QDir::toNativeSeparators(path));
}

QString BX_Util_SaveFile::readRefusal(const QString &path)
{
    struct stat target;
    if (path.isEmpty() || ::stat(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &target) != 0
        || S_ISREG(target.st_mode))
        return QString();
    return QCoreApplication::translate("BX_Util_SaveFile", "%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein "
                                                           "Geraet oder eine Pipe, und wird nicht gelesen.")
        .arg(QDir::toNativeSeparators(path));
}

bool BX_Util_SaveFile::open(QSaveFile &file, QString *error)
{
    const QString refused = refusal(file.fileName());
    if (!refused.isEmpty()) {
        setError(error, refused);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool BX_Util_SaveFile::commit(QSaveFile &file, QString *error)
{
    if (!file.isOpen()) {
        setError(error, file.errorString());
        return false;
    }
    // the target may have been replaced by a special file since it was opened
    const QString refused = refusal(file.fileName());
    if (!refused.isEmpty()) {
        file.cancelWriting();
        file.commit();
        setError(error, refused);
        return false;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        file.cancelWriting();
        // drops the temporary file; the target stays as it was
        file.commit();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool BX_Util_SaveFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(QFileInfo(path).absoluteFilePath());
    if (!open(file, error))
        return false;
    if (file.write(bytes) != bytes.size()) {
        setError(error, file.errorString());
        file.cancelWriting();
        file.commit();
        return false;
    }
    return commit(file, error);
}
