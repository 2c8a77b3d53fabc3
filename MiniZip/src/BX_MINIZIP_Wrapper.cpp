/*
 * Packs files into a new zip archive with minizip: recursiveZipFiles walks a folder, collects each
 * regular file's path relative to it as UTF-8 and hands the list to zipFiles. zipFiles streams
 * each file through one heap buffer into a deflated entry, taking its time from filetime and its
 * zip64 need from is_large_file. It stops at the first failing file but closes the archive once it
 * is open, so the entries written before a stop stay in a closed archive.
 */
#include "BX_MINIZIP_Wrapper.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include <sys/stat.h>

namespace BX_MINIZIP {

namespace {

QString fromUtf8(char const *text)
{
    // A null pointer gives an empty string, which the callers treat as no path.
    return text ? QString::fromUtf8(text) : QString();
}

// the bytes the operating system takes for a path given as UTF-8
QByteArray nativePath(char const *utf8Path)
{
    return QFile::encodeName(fromUtf8(utf8Path));
}

// Drops every leading slash or backslash so no entry name is absolute; for example "//a\b.mp4"
// becomes "a\b.mp4", since only the front is touched.
QString entryName(const QString &name)
{
    int start = 0;
    while (start < name.size() && (name.at(start) == QLatin1Char('/') || name.at(start) == QLatin1Char('\\')))
        ++start;
    return name.mid(start);
}

// general purpose flag bit 11: the entry name is UTF-8
const unsigned long utf8NameFlag = 1UL << 11;

}

bool Wrapper::recursiveZipFiles(char const *zipFileName, char const *folder)
{
    const QString root = fromUtf8(folder);
    const QDir dir(root);
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "no folder" << root;
        return false;
    }
    // An archive written into the folder it packs is replaced, not packed:
    // the old one is no source, and reading it while writing it would pack
    // the half-written new one.
    const QString archive = QFileInfo(fromUtf8(zipFileName)).canonicalFilePath();
    // canonicalFilePath is empty while the archive does not exist yet, so then nothing is skipped;
    // relative holds the UTF-8 bytes the names below point into.
    QList<QByteArray> relative;
    QDirIterator it(root, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only regular files become entries, so an empty subfolder does not appear in the archive.
        if (it.fileInfo().isFile() && (archive.isEmpty() || it.fileInfo().canonicalFilePath() != archive))
            relative.append(dir.relativeFilePath(path).toUtf8());
    }
    // The pointers borrow relative's byte arrays, which live until zipFiles returns.
    std::vector<char const *> names;
    names.reserve(size_t(relative.size()));
    for (const QByteArray &name : std::as_const(relative))
        names.push_back(name.constData());
    return zipFiles(zipFileName, folder, int(names.size()), names.data()) == 0;
}

int Wrapper::zipFiles(char const *zipFileName, char const *folder, int count, char const *const *names)
{
    // nothrow new turns an allocation failure into the -104 return instead of an exception.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[bufferSize]);
    if (!buffer) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "Error allocating memory";
        return -104;
    }
    const QString archive = fromUtf8(zipFileName);
    const QByteArray archivePath = nativePath(zipFileName);
    int result = 0;
    // An empty native path opens nothing; APPEND_STATUS_CREATE writes a new archive over any
    // existing file.
    zipFile zip = archivePath.isEmpty() ? nullptr : zipOpen64(archivePath.constData(), APPEND_STATUS_CREATE);
    if (!zip) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error opening " << archive;
        return -1;
    }
    qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "creating " << archive;

    const QDir root(fromUtf8(folder));
    // The loop ends at the first nonzero result, so later files are not attempted.
    for (int i = 0; i < count && result == 0; ++i) {
        const QString name = entryName(fromUtf8(names ? names[i] : nullptr));
        const QString path = root.filePath(name);
        const QByteArray pathUtf8 = path.toUtf8();

        // Zeroing leaves dosDate at 0, which makes minizip take the entry's date from tmz_date
        // filled below.
        zip_fileinfo info = {};
        filetime(pathUtf8.constData(), &info.tmz_date, &info.dosDate);
        const bool zip64 = is_large_file(pathUtf8.constData());
        // the source first: an unreadable file leaves no empty entry behind
        std::FILE *source = std::fopen(QFile::encodeName(path).constData(), "rb");
        if (!source) {
            qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error in opening " << path << " for reading";
            result = -1;
            break;
        }
        const QByteArray entry = name.toUtf8();
        // Raw deflate (negative window bits) at the default level with memory level 8; the flag
        // base sets the UTF-8 name bit and the last argument asks for zip64 headers.
        int error = zipOpenNewFileInZip4_64(zip, entry.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                            Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8,
                                            Z_DEFAULT_STRATEGY, nullptr, 0, 0, utf8NameFlag, zip64 ? 1 : 0);
        if (error < 0) {
            qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error in opening " << path << " in zipfile ("
                     << error << ")";
            std::fclose(source);
            result = -1;
            break;
        }
        error = 0;
        for (;;) {
            // A short read fails only when the stream's error flag is set; a short read at end of
            // file is written, the next read returns 0 and ends the copy, and a positive write
            // code also ends it without failure.
            const size_t read = std::fread(buffer.get(), 1, bufferSize, source);
            if (read < size_t(bufferSize) && std::ferror(source)) {
                qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error in reading " << path;
                error = -1;
                break;
            }
            if (read == 0)
                break;
            error = zipWriteInFileInZip(zip, buffer.get(), unsigned(read));
            if (error < 0) {
                qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error in writing " << path
                         << " in the zipfile (" << error << ")";
                break;
            }
            if (error > 0)
                break;
        }
        std::fclose(source);
        if (error < 0) {
            // The entry is closed before the archive is; its return is ignored and the result is
            // -1.
            zipCloseFileInZip(zip);
            result = -1;
            break;
        }
        error = zipCloseFileInZip(zip);
        if (error != ZIP_OK) {
            qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error in closing " << path << " in the zipfile ("
                     << error << ")";
            result = error;
        }
    }

    // Reached on every path after the archive opened, so the central directory is written even
    // after a stop.
    const int closed = zipClose(zip, nullptr);
    if (closed != ZIP_OK) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "error in closing " << archive << " (" << closed << ")";
        // an archive whose directory was not written is no archive
        if (result == 0)
            result = closed;
    }
    return result;
}

void Wrapper::filetime(char const *path, tm_zip_s *time, unsigned long *)
{
    if (!time)
        return;
    std::time_t modified = 0;
    QByteArray name = nativePath(path);
    // Trailing slashes are chopped so stat sees the folder itself: "clips//" becomes "clips",
    // while "/" stays.
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    struct stat status;
    // For "-", an empty path or a failed stat the time stays 0, the epoch.
    if (name != "-" && !name.isEmpty() && ::stat(name.constData(), &status) == 0)
        modified = status.st_mtime;
    std::tm local = {};
    localtime_r(&modified, &local);
    time->tm_sec = uInt(local.tm_sec);
    time->tm_min = uInt(local.tm_min);
    time->tm_hour = uInt(local.tm_hour);
    time->tm_mday = uInt(local.tm_mday);
    time->tm_mon = uInt(local.tm_mon);
    time->tm_year = uInt(local.tm_year);
}

bool Wrapper::is_large_file(char const *path)
{
    const QByteArray name = nativePath(path);
    std::FILE *file = name.isEmpty() ? nullptr : std::fopen(name.constData(), "rb");
    if (!file)
        return false;
    fseeko(file, 0, SEEK_END);
    const off_t size = ftello(file);
    std::fclose(file);
    qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "File: " << fromUtf8(path) << " is " << qint64(size)
             << " bytes";
    // The bound is inclusive: a file of exactly 0xffffffff bytes already counts as large.
    return size >= off_t(0xffffffffLL);
}

}
