#include "BX_DB_CleanClose.h"

#include "BX_DataBase.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QStringList>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>
#include <time.h>

namespace {

const char *const keyCleanClose = "BrontexCleanClose";
// what the facade carries of its session: SQLite's data version at the open,
// and whether a database error was met since
const char *const propertyOpenedVersion = "bxCleanCloseOpenedVersion";
const char *const propertySessionFailed = "bxCleanCloseSessionFailed";
// the file's inode and status-change time right after the open, when it had
// just been checked (or was known clean)
const char *const propertyOpenedStamp = "bxCleanCloseOpenedStamp";
const char *const cleanCloseConnectionName = "bx_cleanclose_check";

// the size of SQLite's file header
const int headerSize = 100;

quint32 bigEndian32(const QByteArray &bytes, int at)
{
    return (quint32(uchar(bytes.at(at))) << 24) | (quint32(uchar(bytes.at(at + 1))) << 16)
        | (quint32(uchar(bytes.at(at + 2))) << 8) | quint32(uchar(bytes.at(at + 3)));
}

bool statOf(const QString &path, struct stat &info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString timeText(const timespec &t)
{
    return QStringLiteral("%1.%2").arg(qint64(t.tv_sec)).arg(qint64(t.tv_nsec), 9, 10, QLatin1Char('0'));
}

// Whether any later write of the file must give it another status-change
// time than it has now. The kernel stamps a write with its coarse clock: once
// that clock is past the stamp, a later write cannot repeat it. A stamp of
// whole seconds is taken for a file system that keeps no more, where the
// clock must be past the whole second (and the next, for systems that keep
// two).
bool stampIsSettled(const struct stat &info)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const timespec &stamp = info.st_ctim;
    if (stamp.tv_nsec == 0)
        return now.tv_sec >= stamp.tv_sec + 2;
    return now.tv_sec > stamp.tv_sec || (now.tv_sec == stamp.tv_sec && now.tv_nsec > stamp.tv_nsec);
}

QString canonical(const QString &fileName)
{
    return QFileInfo(fileName).canonicalFilePath();
}

// the path part of a remembered state (the text up to its first tab)
QString pathOf(const QString &entry)
{
    return entry.section(QLatin1Char('\t'), 0, 0);
}

QStringList rememberedEntries()
{
    return QSettings().value(QLatin1String(keyCleanClose)).toStringList();
}

void storeEntries(const QStringList &entries)
{
    QSettings settings;
    if (entries.isEmpty())
        settings.remove(QLatin1String(keyCleanClose));
    else
        settings.setValue(QLatin1String(keyCleanClose), entries);
}

QStringList withoutPath(QStringList entries, const QString &path)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString &entry) { return pathOf(entry) == path; }),
                  entries.end());
    return entries;
}

} // namespace

QString BX_DB_CleanClose::fingerprint(const QString &fileName)
{
    const QString path = canonical(fileName);
    // the fields of the state are parted by tabs
    if (path.isEmpty() || path.contains(QLatin1Char('\t')))
        return QString();
    // a journal or log beside the file holds writes the file itself does
    // not show yet (or a rollback still to be made)
    for (const char *suffix : {"-journal", "-wal"}) {
        const QFileInfo beside(path + QLatin1String(suffix));
        if (beside.exists() || beside.isSymLink())
            return QString();
    }
    struct stat info {};
    if (!statOf(path, info))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray header = file.read(headerSize);
    if (header.size() != headerSize || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QString();
    // only the rollback journal (both version bytes 1): in write-ahead mode
    // the header's change counter does not follow every commit
    if (header.at(18) != 1 || header.at(19) != 1)
        return QString();
    struct stat after {};
    // the state read must be one state: the header of the file as stat saw it
    if (!statOf(path, after) || after.st_ino != info.st_ino || after.st_ctim.tv_sec != info.st_ctim.tv_sec
        || after.st_ctim.tv_nsec != info.st_ctim.tv_nsec)
        return QString();
    return QStringList{path,
                       QString::number(quint64(info.st_dev)),
                       QString::number(quint64(info.st_ino)),
                       QString::number(qint64(info.st_size)),
                       timeText(info.st_mtim),
                       timeText(info.st_ctim),
                       QString::number(bigEndian32(header, 24)),
                       QString::number(bigEndian32(header, 28))}
        .join(QLatin1Char('\t'));
}

bool BX_DB_CleanClose::isKnownClean(const QString &fileName)
{
    const QString state = fingerprint(fileName);
    return !state.isEmpty() && rememberedEntries().contains(state);
}

namespace {

// the inode and status-change time of the file, empty when it has none
QString stampOf(const QString &path)
{
    struct stat info {};
    if (!statOf(path, info))
        return QString();
    return QString::number(quint64(info.st_ino)) + QLatin1Char(' ') + timeText(info.st_ctim);
}

// SQLite's quick check of every page, read through a connection of its own:
// the session's connection may still hold the pages it read before another
// program changed them on disk
bool pagesAreSound(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QString::fromLatin1(cleanCloseConnectionName));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery check(db);
            ok = check.exec(QStringLiteral("PRAGMA quick_check(1)")) && check.next()
                && check.value(0).toString() == QLatin1String("ok");
            check.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(cleanCloseConnectionName));
    return ok;
}

bool rememberAs(const QString &fileName, const QString &expectedStamp);

} // namespace

bool BX_DB_CleanClose::remember(const QString &fileName)
{
    return rememberAs(fileName, QString());
}

namespace {

// as remember(); with an expected stamp, the state is remembered only while
// the file still has the inode and status-change time that were checked
bool rememberAs(const QString &fileName, const QString &expectedStamp)
{
    const QString path = canonical(fileName);
    if (path.isEmpty())
        return false;
    // a close right after a write waits the few milliseconds until the
    // clock has passed the write's stamp; a file system that keeps whole
    // seconds is not waited for
    struct stat info {};
    bool settled = false;
    for (int wait = 0; wait < 50 && statOf(path, info); ++wait) {
        if ((settled = stampIsSettled(info)))
            break;
        if (info.st_ctim.tv_nsec == 0)
            break;
        QThread::msleep(1);
    }
    QStringList entries = withoutPath(rememberedEntries(), path);
    const QString state = settled ? BX_DB_CleanClose::fingerprint(path) : QString();
    // the state must be the one whose stamp was found settled
    const bool ok = !state.isEmpty() && state.section(QLatin1Char('\t'), 5, 5) == timeText(info.st_ctim)
        && (expectedStamp.isEmpty()
            || expectedStamp == state.section(QLatin1Char('\t'), 2, 2) + QLatin1Char(' ') + timeText(info.st_ctim));
    if (ok) {
        entries.prepend(state);
        while (entries.size() > BX_DB_CleanClose::keptFiles)
            entries.removeLast();
    }
    storeEntries(entries);
    return ok;
}

} // namespace

void BX_DB_CleanClose::forget(const QString &fileName)
{
    const QString path = canonical(fileName);
    const QStringList entries = rememberedEntries();
    const QStringList kept = withoutPath(entries, path);
    if (kept.size() != entries.size())
        storeEntries(kept);
}

namespace {

QString fileOf(BX_DataBase *db)
{
    if (!db || !db->getSqlDatabase().isOpen())
        return QString();
    const QString name = db->getSqlDatabase().databaseName();
    return name == QLatin1String(":memory:") ? QString() : name;
}

qint64 dataVersion(BX_DataBase *db)
{
    QSqlQuery query(db->getSqlDatabase());
    return query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

void BX_DB_CleanClose::sessionOpened(BX_DataBase *db)
{
    if (!db)
        return;
    db->setProperty(propertySessionFailed, false);
    const QString file = fileOf(db);
    db->setProperty(propertyOpenedVersion, file.isEmpty() ? qint64(-1) : dataVersion(db));
    db->setProperty(propertyOpenedStamp, file.isEmpty() ? QString() : stampOf(canonical(file)));
}

void BX_DB_CleanClose::sessionFailed(BX_DataBase *db)
{
    // once per session: a damaged file may report an error per row
    if (!db || db->property(propertySessionFailed).toBool())
        return;
    db->setProperty(propertySessionFailed, true);
    const QString file = fileOf(db);
    if (!file.isEmpty())
        forget(file);
}

bool BX_DB_CleanClose::rememberSession(BX_DataBase *db)
{
    const QString file = fileOf(db);
    if (file.isEmpty())
        return false;
    const QVariant opened = db->property(propertyOpenedVersion);
    const qint64 version = opened.isValid() && opened.toLongLong() >= 0 ? dataVersion(db) : -1;
    const bool clean = !db->property(propertySessionFailed).toBool() && !db->inTransaction() && version >= 0
        && version == opened.toLongLong();
    if (clean) {
        // SQLite's data version shows only commits made through SQLite: a
        // page damaged on disk by another program while the file was open
        // does not show in it. A file nothing wrote since its open is the
        // one that was checked then; a written one (by the session or by
        // anything else) has its pages checked now, so that what is
        // remembered as clean was seen sound.
        const QString path = canonical(file);
        const QString stamp = stampOf(path);
        const QString opened = db->property(propertyOpenedStamp).toString();
        if (!stamp.isEmpty() && stamp == opened)
            return rememberAs(path, stamp);
        if (!stamp.isEmpty() && pagesAreSound(path))
            return rememberAs(path, stamp);
    }
    forget(file);
    return false;
}
