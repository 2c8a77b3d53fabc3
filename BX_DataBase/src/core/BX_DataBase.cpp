#include "BX_DataBase.h"

#include "BX_DB_CleanClose.h"
#include "BX_DB_Current.h"
#include "BX_DB_Refusal.h"
#include "BX_DB_Entity.h"
#include "BX_DB_PlayerEngine.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelPosition.h"
#include "BX_DB_TableModelTerminArt.h"
#include "BX_DB_TableModelTerminStatus.h"
#include "BX_DB_Translator.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_String.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const char *const checkConnectionName = "BrontexDbCheck";
// the look at a file put back at the open file's name
const char *const followConnectionName = "BrontexDbFollow";

// The lock of a file under the file's one name, however it was reached (a
// link to it or to its folder, a relative name): another window that reached
// it another way meets the same lock.
QString lockNameOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    QString name = info.canonicalFilePath();
    if (name.isEmpty()) {
        // a new file: its folder's one name
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        name = folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    }
    return name + QStringLiteral(".lock");
}

// The lock of the file by what it is rather than by a name: a second name of
// the same file (a hard link, which no canonical name resolves) meets the
// same lock. It lies in the computer's temporary folder, which every window
// on this computer shares; empty when the file is not there (yet).
QString identityLockNameOf(const QString &fileName)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QString();
    return QDir::tempPath()
        + QStringLiteral("/brontex-file-%1-%2.lock").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
#else
    Q_UNUSED(fileName)
    return QString();
#endif
}

// the error with SQLite's code of the connection's last failure where the
// driver left it out (Qt's open, begin and commit do)
QSqlError withSqliteCode(const QSqlDatabase &db, const QSqlError &error)
{
    if (BX_DB_Refusal::sqliteCode(error) >= 0 || !db.isOpen())
        return error;
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return error;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_OK;
    if (code == SQLITE_OK)
        return error;
    return QSqlError(error.driverText(), error.databaseText().isEmpty() ? QString::fromUtf8(sqlite3_errmsg(connection))
                                                                        : error.databaseText(),
                     error.type() == QSqlError::NoError ? QSqlError::TransactionError : error.type(),
                     QString::number(code));
}

// A lock file that names no holder (a power cut right after it was made
// leaves it empty or cut off) is left over when no process holds it; a
// window that has just made its lock holds it before it writes its name.
bool lockIsLeftOver(const QString &lockName)
{
    if (!QFileInfo(lockName).isFile())
        return false;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(lockName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return !held;
#else
    // the holder's open lock file cannot be removed there
    return true;
#endif
}

// the database file and SQLite's files beside it that are not there now (a
// dangling link counts as there: it is the user's)
QStringList absentFiles(const QString &fileName)
{
    QStringList absent;
    for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QFileInfo info(fileName + suffix);
        if (!info.exists() && !info.isSymLink())
            absent << info.absoluteFilePath();
    }
    return absent;
}

void removeFiles(const QStringList &files)
{
    for (const QString &file : files)
        QFile::remove(file);
}
}

BX_DataBase::BX_DataBase(QMainWindow *mainWindow) : QObject(nullptr), mainWindow(mainWindow)
{
    translator = new BX_DB_Translator();
    current = new BX_DB_Current(this);
    for (int type = 0; type < eEntityCount; ++type) {
        tableModels.insert(static_cast<eEntityType>(type), nullptr);
        sortTableModels.insert(static_cast<eEntityType>(type), nullptr);
    }
    for (int mode = 0; mode < eViewCount; ++mode) {
        viewModels.insert(static_cast<eViewMode>(mode), nullptr);
        sortViewModels.insert(static_cast<eViewMode>(mode), nullptr);
    }
    sizing = new BX_Util_Sizing();
    // the video player engine is installed with setPlayer; until then none
}

BX_DataBase::~BX_DataBase()
{
    // the models hold the connection and their entities; they go first
    deleteViewModels();
    deleteTableModels();
    if (sqlDatabase.isOpen())
        sqlDatabase.close();
    sqlDatabase = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName()))
        QSqlDatabase::removeDatabase(connectionName());
    delete player;
    player = nullptr;
    delete current;
    current = nullptr;
    delete sizing;
    sizing = nullptr;
    delete translator;
    translator = nullptr;
}

// --- accessors ---------------------------------------------------------------------

BX_DB_TableModel *BX_DataBase::getTableModel(eEntityType type) const
{
    return tableModels.value(type, nullptr);
}

BX_DB_SortTableModel *BX_DataBase::getSortTableModel(eEntityType type) const
{
    return sortTableModels.value(type, nullptr);
}

BX_DB_ViewModel *BX_DataBase::getViewModel(eViewMode mode) const
{
    return viewModels.value(mode, nullptr);
}

BX_DB_SortTableModel *BX_DataBase::getSortViewModel(eViewMode mode) const
{
    return sortViewModels.value(mode, nullptr);
}

void BX_DataBase::setPlayer(BX_DB_PlayerEngine *engine)
{
    if (engine == player)
        return;
    delete player;
    player = engine;
}

void BX_DataBase::emitSignalToExplorer(eSignalToExplorer signal)
{
    emit signalToExplorer(signal);
}

void BX_DataBase::emitSignalToBodyWidget(eSignalToBodyWidget signal)
{
    emit signalToBodyWidget(signal);
}

// --- opening ------------------------------------------------------------------------

bool BX_DataBase::mayConvert(const QString &question, const QString &refusal)
{
    // the switch of files runs under a wait cursor; the question is answered
    // with the normal one
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const QMessageBox::StandardButton answer =
        BX_Util_MessageBox::question(question, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton,
                                     QMessageBox::No, QMessageBox::No);
    if (waiting)
        QGuiApplication::restoreOverrideCursor();
    if (answer == QMessageBox::Yes)
        return true;
    openError = refusal;
    return false;
}

bool BX_DataBase::checkCandidate(const QString &fileName, bool isNew)
{
    // Try the file on a connection of its own first, so that a file which
    // cannot be opened, is no SQLite database or is damaged leaves the
    // database that is open now untouched - and the file itself too: the
    // connection is read-only, and nothing is written before the user agreed.
    const bool isMemory = fileName == QLatin1String(":memory:");
    if (fileName.isEmpty() || (!isMemory && QFileInfo(fileName).isDir())) {
        openError = tr("Die Datenbank \"%1\" kann nicht geoeffnet werden.").arg(fileName);
        return false;
    }
    // a pipe or a device looks empty, and SQLite would wait at a pipe for
    // good or write into the device: only a regular file is tried
    if (!isMemory) {
        const QString refused = BX_Util_SaveFile::readRefusal(fileName);
        if (!refused.isEmpty()) {
            openError = refused;
            return false;
        }
    }
    const QFileInfo info(fileName);
    // a file that does not exist yet is new: nothing in it can be lost, the
    // check only shows whether it can be made
    const bool exists = !isMemory && info.exists();
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (exists && info.size() == 0) {
        if (isNew)
            return true;
        return mayConvert(tr("Die Datei \"%1\" ist leer. Soll darin eine neue Bron Tex Datenbank angelegt "
                             "werden?").arg(shownName),
                          tr("Die leere Datei \"%1\" wurde nicht veraendert.").arg(shownName));
    }
    if (exists) {
        // SQLite takes a file shorter than its header for an empty database
        // and would write into it: only a file with the SQLite header is tried
        QFile file(fileName);
        const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
        if (header != QByteArray("SQLite format 3\0", 16)) {
            openError = tr("Die Datei \"%1\" ist keine Bron Tex Datenbank. Sie wurde nicht veraendert.")
                            .arg(shownName);
            return false;
        }
    }

    bool ok = false;
    QStringList tables;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QString::fromLatin1(checkConnectionName));
        // A rollback journal left by a program that died inside a write must
        // be rolled back before the file can be read at all, which a
        // read-only connection cannot do; the rollback only restores the
        // file's last commit, as any later open would.
        const bool hotJournal = exists && QFileInfo(fileName + QStringLiteral("-journal")).size() > 0;
        db.setConnectOptions(exists && !hotJournal ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        db.setDatabaseName(fileName);
        if (!db.open()) {
            openError = BX_DB_Refusal::message(db.lastError(), fileName, true);
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                // The file has SQLite's header, so a schema that cannot be
                // read is damage (a cut-off copy, a broken disk), or a cause
                // of the moment (held, unreadable): its sentence, SQLite's
                // words only as a detail line.
                const QSqlError refusal = withSqliteCode(db, query.lastError());
                // a header SQLite does not take (an unknown schema format)
                // is no cause of the moment: damage too
                openError = BX_DB_Refusal::causeOf(refusal, fileName) == BX_DB_Refusal::eCauseOther
                    ? BX_DB_Refusal::withDetail(BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseOpenDamaged, fileName),
                                                BX_DB_Refusal::detail(refusal))
                    : BX_DB_Refusal::message(refusal, fileName, true);
            } else {
                while (query.next())
                    tables << query.value(0).toString();
                query.finish();
                // A damaged file is refused at the door: working on it would
                // end in one database error after another and could spread
                // the damage. Only the first of SQLite's findings is named.
                // A file this program closed cleanly and nothing touched
                // since was checked when it was opened last: its pages are
                // the ones the program wrote (reading them all again took a
                // seventh of a second for a ten-season archive).
                QSqlQuery check(db);
                if (exists && !hotJournal && BX_DB_CleanClose::isKnownClean(fileName)) {
                    ok = true;
                } else if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next()) {
                    openError = BX_DB_Refusal::message(withSqliteCode(db, check.lastError()), fileName, true);
                } else if (check.value(0).toString() != QLatin1String("ok")) {
                    openError = BX_DB_Refusal::withDetail(
                        BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseOpenDamaged, fileName),
                        check.value(0).toString());
                } else {
                    ok = true;
                }
                check.finish();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(checkConnectionName));
    if (!ok || isNew || !exists)
        return ok;

    // A project file holds only the program's own tables (a file of an
    // earlier version fewer of them); a table of another name belongs to
    // another program.
    QStringList own{BX_Util_Global::tableGlobals()};
    for (int type = 0; type < eEntityCount; ++type)
        own << BX_Util_Global::tableName(static_cast<eEntityType>(type));
    int ownTables = 0;
    int foreignTables = 0;
    for (const QString &table : std::as_const(tables)) {
        if (own.contains(table, Qt::CaseInsensitive))
            ++ownTables;
        else if (!table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            ++foreignTables;
    }
    if (ownTables > 0 && foreignTables == 0)
        return true;
    if (ownTables == 0 && foreignTables == 0)
        return mayConvert(tr("Die Datei \"%1\" ist eine leere Datenbank. Soll darin eine neue Bron Tex "
                             "Datenbank angelegt werden?").arg(shownName),
                          tr("Die Datei \"%1\" wurde nicht veraendert.").arg(shownName));
    return mayConvert(tr("Die Datei \"%1\" ist keine Bron Tex Datenbank, sondern die Datenbank eines anderen "
                         "Programms. Sollen die Tabellen von Bron Tex in diese Datei geschrieben werden?")
                          .arg(shownName),
                      tr("Die Datei \"%1\" ist keine Bron Tex Datenbank. Sie wurde nicht veraendert.")
                          .arg(shownName));
}

void BX_DataBase::reportDatabaseError(const QString &errorText)
{
    qWarning() << "Database error:" << errorText;
    showDatabaseError(tr("Datenbankfehler: %1").arg(errorText));
}

void BX_DataBase::reportDatabaseError(const QSqlError &error)
{
    if (BX_DB_Refusal::sqliteCode(error) < 0) {
        reportDatabaseError(error.text());
        return;
    }
    qWarning() << "Database error:" << error.nativeErrorCode() << error.text();
    showDatabaseError(BX_DB_Refusal::message(error, sqlDatabase.databaseName()));
}

void BX_DataBase::showDatabaseError(const QString &text)
{
    // a file that met an error is checked whole at its next open
    BX_DB_CleanClose::sessionFailed(this);
    if (databaseErrorShown)
        return;
    databaseErrorShown = true;
    // the box is answered with the normal cursor, also after a wait
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    BX_Util_MessageBox::warning(text, QMessageBox::Ok);
    if (waiting)
        QGuiApplication::restoreOverrideCursor();
    // Queued after the box was answered, so it runs only once the action
    // that met the error is over and control is back in the event loop.
    QTimer::singleShot(0, this, [this]() { databaseErrorShown = false; });
}

std::unique_ptr<QLockFile> BX_DataBase::lockFile(const QString &fileName, bool *refused)
{
    *refused = false;
    const QString lockName = lockNameOf(fileName);
    auto lock = std::make_unique<QLockFile>(lockName);
    // Only a holder that is gone frees the lock (a program killed or a
    // machine that went down), never its age: a window may stay open for
    // days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    if (lock->error() != QLockFile::LockFailedError)
        return nullptr;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock->getLockInfo(&pid, &host, &application) && lockIsLeftOver(lockName) && lock->removeStaleLockFile()) {
        if (lock->tryLock(0))
            return lock;
        if (lock->error() != QLockFile::LockFailedError)
            return nullptr;
        lock->getLockInfo(&pid, &host, &application);
    }
    *refused = true;
    const QDateTime since = QFileInfo(lockName).lastModified();
    const QString file = QDir::toNativeSeparators(fileName);
    // the date and time in the form of the coach's language, as every date he reads
    const eLanguageType language = translator ? translator->getLanguageType() : BX_Util_Date::defaultLanguage();
    const QString when = since.isValid() ? BX_Util_Date(since.date()).localString(language) + QLatin1Char(' ')
            + BX_Util_Date::locale(language).toString(since.time(), QLocale::ShortFormat)
                                         : QString();
    QString who;
    if (!host.isEmpty() && !when.isEmpty())
        who = tr("Die Datenbank \"%1\" ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer \"%2\" "
                 "seit %3.")
                  .arg(file, host, when);
    else if (!host.isEmpty())
        who = tr("Die Datenbank \"%1\" ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer \"%2\".")
                  .arg(file, host);
    else
        who = tr("Die Datenbank \"%1\" ist bereits in einem anderen Bron Tex geöffnet.").arg(file);
    openError = who + QLatin1Char(' ')
        + tr("Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort "
             "oder wählen Sie eine andere Datenbank.");
    return nullptr;
}

std::unique_ptr<QLockFile> BX_DataBase::lockIdentity(const QString &fileName, const QString &lockName, bool *refused)
{
    *refused = false;
    if (lockName.isEmpty())
        return nullptr;
    auto lock = std::make_unique<QLockFile>(lockName);
    // as the lock beside the file: only a holder that is gone frees it
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    if (lock->error() != QLockFile::LockFailedError)
        return nullptr; // the temporary folder takes no lock: the name's lock still counts
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock->getLockInfo(&pid, &host, &application) && lockIsLeftOver(lockName) && lock->removeStaleLockFile()
        && lock->tryLock(0))
        return lock;
    *refused = true;
    openError = BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseOpenUnderOtherName, fileName);
    return nullptr;
}

bool BX_DataBase::initDataBase(QString fileName, bool isNew)
{
    openError.clear();
    openLocked = false;
    const bool onDisk = fileName != QLatin1String(":memory:") && !fileName.isEmpty();
    // SQLite takes no longer name: said before anything is made or locked
    if (onDisk && BX_DB_Refusal::pathTooLong(fileName)) {
        openError = BX_DB_Refusal::sentence(BX_DB_Refusal::eCausePathTooLong, fileName);
        qWarning() << " BX_DataBase::initDataBase() -> path too long";
        emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
        return false;
    }
    // Another window of the program on this file (a second start, a
    // colleague's over a shared folder) is met before anything opens it:
    // two windows writing one file overwrite each other's rows.
    std::unique_ptr<QLockFile> lock;
    const QString absolute = onDisk ? lockNameOf(fileName) : QString();
    if (onDisk && !(fileLock && lockedPath == absolute)) {
        lock = lockFile(fileName, &openLocked);
        if (openLocked) {
            qWarning() << " BX_DataBase::initDataBase() -> locked:" << openError;
            emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
            return false;
        }
    }
    // A file that takes no write (a read-only mount, an immutable file or
    // folder) is not opened: nothing the coach did there could be stored.
    if (onDisk && QFileInfo(fileName).isFile()) {
        QSqlError refusal = BX_DB_Refusal::writeRefusal(fileName);
        if (!refusal.isValid() && !BX_DB_Refusal::folderTakesFiles(fileName))
            refusal = QSqlError(QString(),
                                QStringLiteral("attempt to write a readonly database (the folder takes no new file)"),
                                QSqlError::ConnectionError, QString::number(SQLITE_READONLY));
        if (refusal.isValid()) {
            openError = BX_DB_Refusal::message(refusal, fileName, true);
            qWarning() << " BX_DataBase::initDataBase() -> read-only:" << openError;
            emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
            return false;
        }
    }
    // Another window may have the same file open under another name (a
    // hard link): its identity's lock is met before anything reads it.
    std::unique_ptr<QLockFile> identity;
    QString identityName = onDisk ? identityLockNameOf(fileName) : QString();
    if (!identityName.isEmpty() && !(identityLock && identityLockPath == identityName)) {
        identity = lockIdentity(fileName, identityName, &openLocked);
        if (openLocked) {
            qWarning() << " BX_DataBase::initDataBase() -> locked under another name:" << openError;
            emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
            return false;
        }
    }
    // What the check and the set-up make of a name that was not there: a
    // database that could not be set up (a full disk) is not left behind as
    // an empty or cut-off file for the open dialog to offer later.
    const QStringList made = fileName == QLatin1String(":memory:") ? QStringList() : absentFiles(fileName);
    if (!checkCandidate(fileName, isNew)) {
        qWarning() << " BX_DataBase::newDataBase() -> initDatabase error:" << openError;
        removeFiles(made);
        emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
        return false;
    }

    if (!prepareCandidate(fileName)) {
        qWarning() << " BX_DataBase::newDataBase() -> prepare error:" << openError;
        removeFiles(made);
        emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
        return false;
    }
    // a file made just now has its identity from here on
    if (onDisk && identityName.isEmpty()) {
        identityName = identityLockNameOf(fileName);
        if (!identityName.isEmpty() && !(identityLock && identityLockPath == identityName)) {
            identity = lockIdentity(fileName, identityName, &openLocked);
            if (openLocked) {
                removeFiles(made);
                emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
                return false;
            }
        }
    }

    // the window's models go now: what shows them lets go of them first
    emit replacingDataBase();

    if (player && player->isPlaying())
        player->on_stop();

    // a scope left open belongs to the old file
    if (transactionDepth > 0) {
        if (sqlDatabase.isOpen())
            sqlDatabase.rollback();
        transactionDepth = 0;
        transactionHasFailed = false;
        transactionError = QSqlError();
        transactionRefused = false;
        transactionModels.clear();
    }

    // the old models hold the old connection: they go before it is replaced
    deleteViewModels();
    deleteTableModels();
    BX_DB_CleanClose::rememberSession(this);
    closeDataBase();
    current->reset();
    sqlDatabase = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName()))
        QSqlDatabase::removeDatabase(connectionName());

    if (!initDatabase(QStringLiteral("QSQLITE"), connectionName(), fileName)) {
        openError = BX_DB_Refusal::message(sqlDatabase.lastError(), fileName, true);
        qWarning() << " BX_DataBase::newDataBase() -> initDatabase error";
        emit showToast(BX_Util_MessageBox::escape(openError)); // toasts are rich text
        return false;
    }
    if (!initTableModels(false)) {
        qWarning() << " BX_DataBase::newDataBase() -> initTables error";
        return false;
    }
    if (!initViewModels()) {
        qWarning() << " BX_DataBase::newDataBase() -> initModels error";
        return false;
    }
    resetMaxIds();
    // the lock of the file open now; the one of the file before goes
    if (onDisk) {
        if (lock) {
            fileLock = std::move(lock);
            lockedPath = absolute;
        }
        if (identity) {
            identityLock = std::move(identity);
            identityLockPath = identityName;
        } else if (identityLockPath != identityName) {
            identityLock.reset();
            identityLockPath.clear();
        }
    } else {
        fileLock.reset();
        lockedPath.clear();
        identityLock.reset();
        identityLockPath.clear();
    }
    return true;
}

QSqlError BX_DataBase::connectionError(const QSqlError &error)
{
    // Qt's commit and begin carry no SQLite code; the connection still
    // knows it until its next statement
    return withSqliteCode(sqlDatabase, error);
}

void BX_DataBase::setBusyWait(int milliseconds)
{
    busyWait = qMax(0, milliseconds);
    if (sqlDatabase.isOpen()) {
        QSqlQuery pragma(sqlDatabase);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
    }
}

void BX_DataBase::showWaiting(bool waiting)
{
    // the wait for a file another program holds shows, for a writer's lock
    // at the begin and for a reader's at the commit alike
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (waiting) {
        if (gui)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        emit waitingForFile(true);
    } else {
        emit waitingForFile(false);
        if (gui)
            QGuiApplication::restoreOverrideCursor();
    }
}

QString BX_DataBase::storedIdOf(const QSqlDatabase &db)
{
    using G = BX_Util_Global;
    QSqlQuery query(db);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                            .arg(G::columnValue(), G::tableGlobals(), G::columnId())
                            .arg(1);
    if (!query.exec(sql) || !query.next())
        return QString();
    return query.value(0).toString();
}

bool BX_DataBase::followRestoredFile(QSqlError *refusal)
{
    const QString fileName = sqlDatabase.databaseName();
    if (fileName.isEmpty() || fileName == QLatin1String(":memory:"))
        return true;
    const QVariant handle = sqlDatabase.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return true;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    int moved = 0;
    if (!connection || sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK
        || !moved)
        return true;
    // The connection still holds the file that was renamed, moved or
    // deleted; SQLite refuses every write to it. Refused here, before a
    // page is written, the models and the pending edits stay as they are.
    if (!QFileInfo(fileName).isFile()) {
        *refusal = QSqlError(QString(), QStringLiteral("the file was renamed, moved or deleted while open"),
                             QSqlError::TransactionError, QString::number(SQLITE_READONLY_DBMOVED));
        return false;
    }
    // A file is at the name again. Only the same database (its stored id,
    // read from the held file and from the one at the name) takes the
    // pending edits: they are changes of its rows.
    const QString held = storedIdOf(sqlDatabase);
    QString found;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(followConnectionName));
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        probe.setDatabaseName(fileName);
        if (probe.open())
            found = storedIdOf(probe);
        probe.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(followConnectionName));
    if (held.isEmpty() || found != held) {
        *refusal = BX_DB_Refusal::replacedError(found.isEmpty() ? QStringLiteral("no database id") : found);
        return false;
    }
    // The file at the name is another inode: its identity's lock, taken
    // before anything is written. Another window that opened the copy (under
    // another name, which the lock beside the file does not meet) holds it:
    // two windows must not write into one file, so the write waits for it
    // to let go, as for any other holder.
    const QString identityName = identityLockNameOf(fileName);
    if (!identityName.isEmpty() && identityName != identityLockPath) {
        const QString kept = openError;
        bool refused = false;
        std::unique_ptr<QLockFile> identity = lockIdentity(fileName, identityName, &refused);
        openError = kept;
        if (refused) {
            *refusal = QSqlError(QString(), QStringLiteral("another window has the file at the name open"),
                                 QSqlError::TransactionError, QString::number(SQLITE_BUSY));
            return false;
        }
        if (identity) {
            identityLock = std::move(identity);
            identityLockPath = identityName;
        }
    }
    // The connection is opened anew on the file at the name. The models keep
    // the rows they show and their pending edits: every row is read before
    // the old connection goes, and no statement of it is used again.
    qWarning() << Q_FUNC_INFO << "the same database is back at" << fileName << ": opened anew";
    for (BX_DB_TableModel *model : std::as_const(tableModels))
        if (model)
            model->fetchAllRows();
    // the session saw its file go: the file is checked whole at its next open
    BX_DB_CleanClose::sessionFailed(this);
    sqlDatabase.close();
    if (!sqlDatabase.open()) {
        *refusal = sqlDatabase.lastError();
        return false;
    }
    QSqlQuery pragma(sqlDatabase);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
    pragma.finish();
    for (BX_DB_TableModel *model : std::as_const(tableModels))
        if (model)
            model->forgetPreparedWrites();
    return true;
}

bool BX_DataBase::beginWrite(QSqlError *error)
{
    if (!sqlDatabase.isOpen()) {
        if (error)
            *error = sqlDatabase.lastError();
        return false;
    }
    QSqlError followed;
    if (!followRestoredFile(&followed)) {
        qWarning() << Q_FUNC_INFO << followed.nativeErrorCode() << followed.text();
        if (error)
            *error = followed;
        return false;
    }
    // A file that stopped taking writes while open is refused before
    // SQLite's journal holds a page: a commit that cannot write the file
    // leaves a journal that must be played back before anything can be
    // read, so the models would lose their rows and the coach his edits.
    const QSqlError unwritable = BX_DB_Refusal::writeRefusal(sqlDatabase.databaseName());
    if (unwritable.isValid()) {
        qWarning() << Q_FUNC_INFO << unwritable.text();
        if (error)
            *error = unwritable;
        return false;
    }
    // IMMEDIATE: the write lock is taken here, not at the first write, so a
    // held file refuses before any row was touched. The first try does not
    // wait; only a held file makes the window wait, and shows it.
    QSqlQuery query(sqlDatabase);
    query.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    bool begun = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun && (BX_DB_Refusal::sqliteCode(query.lastError()) & 0xff) == SQLITE_BUSY) {
        showWaiting(true);
        query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
        begun = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        showWaiting(false);
    }
    QSqlError refusal = query.lastError();
    if (!begun && (BX_DB_Refusal::sqliteCode(refusal) & 0xff) != SQLITE_BUSY
        && (BX_DB_Refusal::sqliteCode(refusal) & 0xff) != SQLITE_LOCKED) {
        // A file that takes no write at all (a read-only mount) still reads
        // in a transaction: what would be written is refused where it is.
        begun = query.exec(QStringLiteral("BEGIN"));
        if (!begun)
            refusal = query.lastError();
    }
    query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
    if (!begun) {
        qWarning() << Q_FUNC_INFO << refusal.nativeErrorCode() << refusal.text();
        if (error)
            *error = refusal;
    }
    return begun;
}

bool BX_DataBase::commitWrite(QSqlError *error)
{
    // Another program that reads the file inside a transaction (a backup
    // tool, sqlite3) lets the write begin but holds its commit: the first
    // try does not wait, and the wait that follows shows, as at the begin.
    // A commit refused as busy leaves the transaction open to be tried again.
    QSqlQuery pragma(sqlDatabase);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    pragma.finish();
    bool committed = sqlDatabase.commit();
    QSqlError refusal = committed ? QSqlError() : connectionError(sqlDatabase.lastError());
    if (!committed && (BX_DB_Refusal::sqliteCode(refusal) & 0xff) == SQLITE_BUSY) {
        showWaiting(true);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
        pragma.finish();
        committed = sqlDatabase.commit();
        if (!committed)
            refusal = connectionError(sqlDatabase.lastError());
        showWaiting(false);
    }
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
    pragma.finish();
    if (!committed) {
        qWarning() << Q_FUNC_INFO << refusal.nativeErrorCode() << refusal.text();
        if (error)
            *error = refusal;
    }
    return committed;
}

bool BX_DataBase::commitWriteOn(BX_DataBase *facade, QSqlDatabase &db, QSqlError *error)
{
    if (facade)
        return facade->commitWrite(error);
    if (db.commit())
        return true;
    if (error)
        *error = db.lastError();
    return false;
}

bool BX_DataBase::initDatabase(QString driver, QString connection, QString fileName)
{
    sqlDatabase = QSqlDatabase::addDatabase(driver, connection);
    sqlDatabase.setConnectOptions();
    sqlDatabase.setDatabaseName(fileName);
    const bool ok = sqlDatabase.open();
    if (ok) {
        QSqlQuery pragma(sqlDatabase);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyWait));
    }
    if (ok)
        BX_DB_CleanClose::sessionOpened(this);
    if (ok)
        qDebug() << fileName << " opened!";
    else
        qDebug() << "Database open error = " << sqlDatabase.lastError().text();
    return ok;
}

bool BX_DataBase::closeDataBase()
{
    if (sqlDatabase.isOpen())
        sqlDatabase.close();
    else
        qDebug() << "Database already close";
    return true;
}

bool BX_DataBase::createTables(QString *error)
{
    QStringList statements;
    for (int type = 0; type < eEntityCount; ++type)
        statements << BX_Util_String::createTableModelString(static_cast<eEntityType>(type));
    statements << BX_Util_String::createGlobalsTableString();
    for (const QString &sql : std::as_const(statements)) {
        QSqlQuery query(sqlDatabase);
        if (!query.exec(sql)) {
            qDebug() << Q_FUNC_INFO << query.lastError().text();
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

QList<QPair<eEntityType, QList<BX_Util_String>>> BX_DataBase::seededRows()
{
    using G = BX_Util_Global;
    return {
        {eEntityPosition, {G::strTW(), G::strLA(), G::strRL(), G::strRM(), G::strRR(), G::strRA(), G::strKR()}},
        {eEntityTerminArt,
         {G::strTraining(), G::strPunktspiel(), G::strPokalspiel(), G::strFreundschaftsspiel(), G::strTurnier(),
          G::strEvent()}},
        {eEntityTerminStatus,
         {G::strAnwesend(), G::strPassiv(), G::strEntschuldigt(), G::strUnentschuldigt(), G::strVerletzt()}},
    };
}

bool BX_DataBase::prepareCandidate(const QString &fileName)
{
    // an in-memory database is new and private to its connection: there is
    // nothing to try beforehand
    if (fileName == QLatin1String(":memory:"))
        return true;
    using G = BX_Util_Global;
    const QString connection = QString::fromLatin1(checkConnectionName);
    QString error;
    // the refusal with SQLite's code, so the coach reads its cause
    QSqlError refusal;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(fileName);
        if (!db.open()) {
            refusal = db.lastError();
            error = refusal.text();
        } else if (!db.transaction()) {
            refusal = withSqliteCode(db, db.lastError());
            error = refusal.text();
        } else {
            // the schema work runs on this connection; the open database and
            // its models stay untouched
            QSqlDatabase kept = sqlDatabase;
            sqlDatabase = db;
            bool ok = createTables(&error) && alterDataBase(&error);
            for (const auto &table : seededRows()) {
                const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3) SELECT :id, :name "
                                                   "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = :id2)")
                                        .arg(G::tableName(table.first), G::columnId(), G::columnName());
                for (int i = 0; ok && i < table.second.size(); ++i) {
                    QSqlQuery query(db);
                    query.prepare(sql);
                    query.bindValue(QStringLiteral(":id"), i + 1);
                    query.bindValue(QStringLiteral(":name"), QString(table.second.at(i)));
                    query.bindValue(QStringLiteral(":id2"), i + 1);
                    if (!query.exec()) {
                        error = query.lastError().text();
                        ok = false;
                    }
                }
            }
            sqlDatabase = kept;
            if (!ok)
                refusal = withSqliteCode(db, QSqlError());
            if (ok && !db.commit()) {
                refusal = withSqliteCode(db, db.lastError());
                error = refusal.text();
                ok = false;
            }
            if (!ok)
                db.rollback();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (error.isEmpty())
        return true;
    // A file that refuses for a cause of its own (read-only, held, a name
    // too long) says so in the coach's words; a refusal of the schema
    // itself (a view where a table belongs) names SQLite's words.
    switch (BX_DB_Refusal::causeOf(refusal, fileName)) {
    case BX_DB_Refusal::eCauseBusy:
    case BX_DB_Refusal::eCauseReadOnly:
    case BX_DB_Refusal::eCauseCannotOpen:
    case BX_DB_Refusal::eCausePathTooLong:
        openError = BX_DB_Refusal::message(refusal, fileName, true);
        return false;
    default:
        break;
    }
    if (refusal.isValid() && !BX_DB_Refusal::detail(refusal).isEmpty())
        error = BX_DB_Refusal::detail(refusal);
    openError = tr("Die Datenbank \"%1\" kann nicht eingerichtet werden: %2\nSie wurde nicht veraendert.")
                    .arg(QDir::toNativeSeparators(fileName), error);
    return false;
}

bool BX_DataBase::initTableModels(bool flag)
{
    Q_UNUSED(flag)
    if (!sqlDatabase.isOpen())
        return false;

    createTables();
    // The upgrade runs before any model takes its table's columns, so a
    // widened table is complete already in the session that widened it.
    alterDataBase();
    initDatabaseName();

    for (int type = 0; type < eEntityCount; ++type) {
        const eEntityType kind = static_cast<eEntityType>(type);
        delete tableModels.value(kind, nullptr);
        BX_DB_TableModel *model = BX_DB_TableModel::createTableModel(this, kind, this);
        tableModels.insert(kind, model);
        // pointers into the models are void after a re-open (the views fetch
        // them again), so the old proxy goes instead of piling up
        delete sortTableModels.value(kind, nullptr);
        auto *proxy = new BX_DB_SortTableModel(this, eViewNone, kind, this);
        sortTableModels.insert(kind, proxy);
        proxy->setSourceModel(model);
    }

    seedLookupRows();
    return true;
}

void BX_DataBase::seedLookupRows()
{
    const auto seeded = seededRows();
    for (const auto &table : seeded) {
        const QList<BX_Util_String> &names = table.second;
        if (auto *model = qobject_cast<BX_DB_TableModelPosition *>(getTableModel(table.first))) {
            for (int i = 0; i < names.size(); ++i)
                model->addPosition(names.at(i), i + 1);
        } else if (auto *model = qobject_cast<BX_DB_TableModelTerminArt *>(getTableModel(table.first))) {
            for (int i = 0; i < names.size(); ++i)
                model->addTerminArt(names.at(i), i + 1);
        } else if (auto *model = qobject_cast<BX_DB_TableModelTerminStatus *>(getTableModel(table.first))) {
            for (int i = 0; i < names.size(); ++i)
                model->addTerminStatus(names.at(i), i + 1);
        }
        if (BX_DB_TableModel *model = getTableModel(table.first)) {
            model->submitModel();
            model->setEntityFilter(nullptr);
        }
    }
}

bool BX_DataBase::isValidDatabaseName(const QString &name)
{
    // the braced lower-case UUID the program writes; nothing else may name
    // the player-photo folder
    static const QRegularExpression uuid(QStringLiteral(
        "\\A\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\z"));
    return uuid.match(name).hasMatch();
}

bool BX_DataBase::initDatabaseName()
{
    using G = BX_Util_Global;
    QSqlQuery query(sqlDatabase);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 LIMIT 1")
                            .arg(G::tableGlobals(), G::columnId())
                            .arg(1);
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        databaseName = defaultDatabaseName();
        return false;
    }
    if (query.next()) {
        int column = query.record().indexOf(G::columnValue());
        if (column < 0)
            column = 1;
        const QString stored = query.value(column).toString();
        if (isValidDatabaseName(stored)) {
            databaseName = stored;
        } else {
            qWarning() << Q_FUNC_INFO << "database id is not a braced UUID, using" << defaultDatabaseName();
            databaseName = defaultDatabaseName();
        }
        return true;
    }
    query.finish();

    const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
    databaseName = id;
    QSqlQuery insert(sqlDatabase);
    const QString insertSql = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:%2, :%3)")
                                  .arg(G::tableGlobals(), G::columnId(), G::columnValue());
    if (!insert.prepare(insertSql)) {
        qDebug() << Q_FUNC_INFO << insert.lastError().text();
        return true;
    }
    insert.bindValue(QStringLiteral(":%1").arg(G::columnId()), 1);
    insert.bindValue(QStringLiteral(":%1").arg(G::columnValue()), id);
    if (!insert.exec())
        qDebug() << Q_FUNC_INFO << insert.lastError().text();
    return true;
}

bool BX_DataBase::alterDataBase(QString *error)
{
    using G = BX_Util_Global;
    const QSqlRecord clip = sqlDatabase.record(G::tableClip());
    const QSqlRecord teamSpieler = sqlDatabase.record(G::tableTeamSpieler());
    const QSqlRecord video = sqlDatabase.record(G::tableVideo());
    struct AddedColumn
    {
        const QSqlRecord *stored;
        QString table;
        QString column;
        QString type;
    };
    const QString intType = QStringLiteral("int");
    const QList<AddedColumn> added{
        {&clip, G::tableClip(), G::tablePlaybook(), intType},
        {&clip, G::tableClip(), G::columnSpieler2(), intType},
        {&clip, G::tableClip(), G::columnSpieler3(), intType},
        {&clip, G::tableClip(), G::columnSpieler4(), intType},
        {&clip, G::tableClip(), G::columnSituation2(), intType},
        {&clip, G::tableClip(), G::columnPlaybook2(), intType},
        // a remark is text, as the table's CREATE statement declares it
        {&teamSpieler, G::tableTeamSpieler(), G::columnBemerkung(), QStringLiteral("varchar(50)")},
        {&video, G::tableVideo(), G::columnUrl(), QStringLiteral("varchar(255)")},
    };
    for (const AddedColumn &a : added) {
        // a column that exists already needs no statement
        if (a.stored->contains(a.column))
            continue;
        QSqlQuery query(sqlDatabase);
        if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(a.table, a.column, a.type))) {
            qDebug() << Q_FUNC_INFO << query.lastError().text();
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    // Loading a game, a squad or an attendance list selects the rows of one
    // parent; without an index each such filter scans the whole table, and
    // statistics over a season's games grow with the square of their number.
    // An index is no part of what the file holds: one that cannot be made
    // (a damaged table without the column) costs speed only.
    const QList<QPair<QString, QString>> indexed{
        {G::tableSpielSpieler(), G::tableSpielTermin()}, {G::tableSpielSpieler(), G::tableSpieler()},
        {G::tableTeamSpieler(), G::tableTeam()},         {G::tableTeamSpieler(), G::tableSpieler()},
        {G::tableTerminSpieler(), G::tableTermin()},     {G::tableTerminSpieler(), G::tableSpieler()},
        {G::tableClip(), G::tableVideo()},
    };
    for (const auto &ix : indexed) {
        QSqlQuery query(sqlDatabase);
        if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS bx_index_%1_%2 ON %1 (%2)")
                            .arg(ix.first, ix.second)))
            qDebug() << Q_FUNC_INFO << query.lastError().text();
    }
    return true;
}

void BX_DataBase::deleteTableModels()
{
    for (int type = 0; type < eEntityCount; ++type) {
        const eEntityType kind = static_cast<eEntityType>(type);
        if (BX_DB_SortTableModel *proxy = sortTableModels.value(kind, nullptr))
            proxy->setSourceModel(nullptr);
        delete tableModels.value(kind, nullptr);
        tableModels.insert(kind, nullptr);
    }
}

void BX_DataBase::deleteViewModels()
{
    for (int mode = 0; mode < eViewCount; ++mode) {
        const eViewMode view = static_cast<eViewMode>(mode);
        if (BX_DB_SortTableModel *proxy = sortViewModels.value(view, nullptr))
            proxy->setSourceModel(nullptr);
        delete viewModels.value(view, nullptr);
        viewModels.insert(view, nullptr);
    }
}

bool BX_DataBase::initViewModels()
{
    if (!sqlDatabase.isOpen())
        return false;
    deleteViewModels();
    for (int mode = 0; mode < eViewCount; ++mode) {
        const eViewMode view = static_cast<eViewMode>(mode);
        // a mode without a view model gets its proxy over no source model
        BX_DB_ViewModel *model = BX_DB_ViewModel::createViewModel(this, view, this);
        viewModels.insert(view, model);
        delete sortViewModels.value(view, nullptr);
        auto *proxy = new BX_DB_SortTableModel(this, view, eEntityNone, this);
        sortViewModels.insert(view, proxy);
        proxy->setSourceModel(model);
    }
    return true;
}

bool BX_DataBase::resetMaxIds()
{
    for (int type = 0; type < eEntityCount; ++type) {
        if (BX_DB_TableModel *model = tableModels.value(static_cast<eEntityType>(type), nullptr))
            model->resetMaxId();
    }
    return true;
}

bool BX_DataBase::cleanupDataBase()
{
    QList<QString> labels{tr("Id"), tr("Team"), tr("Spieler"), tr("Nummer"), tr("Position")};
    BX_DB_TableModel model(this, eEntityTeamSpieler, labels, nullptr);
    model.fetchAllRows();
    int count = 0;
    QList<int> removedIds;
    for (int row = 0; row < model.rowCount(); ++row) {
        const int team = model.index(row, 1).data().toInt();
        const int spieler = model.index(row, 2).data().toInt();
        if (team == 0 || spieler == 0) {
            removedIds.append(model.index(row, 0).data().toInt());
            model.removeRows(row, 1);
            ++count;
        }
    }
    bool written = true;
    if (count > 0)
        written = model.submitModel();
    if (written && count > 0) {
        // the squad model must not serve the deleted rows from its cache
        if (BX_DB_TableModel *squad = getTableModel(eEntityTeamSpieler)) {
            for (int id : std::as_const(removedIds)) {
                if (BX_DB_Entity *entity = squad->cachedEntity(id))
                    squad->nullifyEntity(entity, true);
            }
            if (!squad->isDirty())
                squad->revertModel();
        }
    }
    // The failed submit has shown its database error; the file is not
    // cleaned, so it is not called up to date either.
    if (!written)
        return false;
    BX_Util_MessageBox::information(
        tr("Datenbank ist jetzt auf dem neuesten Stand. Es wurden %n Eintraege bereinigt.", nullptr, count),
        QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

// --- transaction scope -------------------------------------------------------------------

bool BX_DataBase::beginTransaction()
{
    if (transactionDepth == 0) {
        transactionHasFailed = false;
        transactionError = QSqlError();
        transactionModels.clear();
        QSqlError refusal;
        if (!beginWrite(&refusal)) {
            // The scope opens refused: every submit in it is refused at
            // once, without waiting again or touching a model, and its end
            // says so once. The edits stay pending for a retry.
            transactionRefused = true;
            transactionHasFailed = true;
            transactionError = refusal;
            ++transactionDepth;
            return true;
        }
        transactionRefused = false;
        // The edits pending now are the user's: a refused action hands them
        // back for a retry, while what the action itself changed goes.
        for (BX_DB_TableModel *model : std::as_const(tableModels))
            if (model && model->isDirty())
                model->keepEditsForScope();
    }
    ++transactionDepth;
    return true;
}

void BX_DataBase::joinTransaction(BX_DB_TableModel *model, bool submitted, const QString &error)
{
    joinTransaction(model, submitted, error.isEmpty() ? QSqlError() : QSqlError(QString(), error, QSqlError::UnknownError));
}

void BX_DataBase::joinTransaction(BX_DB_TableModel *model, bool submitted, const QSqlError &error)
{
    if (transactionDepth == 0 || !model || transactionRefused)
        return;
    bool known = false;
    for (const auto &m : std::as_const(transactionModels))
        if (m == model)
            known = true;
    if (!known)
        transactionModels.append(QPointer<BX_DB_TableModel>(model));
    if (!submitted) {
        if (!transactionHasFailed && error.isValid())
            transactionError = error;
        transactionHasFailed = true;
    }
}

bool BX_DataBase::commitTransaction()
{
    if (transactionDepth == 0)
        return false;
    if (--transactionDepth > 0)
        return !transactionHasFailed;
    const bool ok = !transactionHasFailed;
    endTransactionScope(ok);
    return ok && !transactionHasFailed;
}

void BX_DataBase::rollbackTransaction()
{
    if (transactionDepth == 0)
        return;
    transactionHasFailed = true;
    if (--transactionDepth > 0)
        return;
    endTransactionScope(false);
}

void BX_DataBase::forgetScopeEdits()
{
    // the models that kept edits but took no part in the action
    for (BX_DB_TableModel *model : std::as_const(tableModels))
        if (model)
            model->forgetScopeEdits();
}

void BX_DataBase::endTransactionScope(bool commit)
{
    const QList<QPointer<BX_DB_TableModel>> models = transactionModels;
    transactionModels.clear();
    if (transactionRefused) {
        // nothing was begun, written or read: the models are as they were
        transactionRefused = false;
        forgetScopeEdits();
        reportDatabaseError(transactionError);
        transactionError = QSqlError();
        return;
    }
    // no removal of the action may leave a row that names a gone one
    for (int i = 0; commit && i < models.size(); ++i) {
        QString refusal;
        if (models.at(i) && !models.at(i)->scopeRemovalsLeaveNoReference(&refusal)) {
            transactionError = QSqlError(QString(), refusal, QSqlError::UnknownError);
            transactionHasFailed = true;
            commit = false;
        }
    }
    if (commit) {
        QSqlError refusal;
        if (commitWrite(&refusal)) {
            for (const auto &model : models)
                if (model)
                    model->scopeCommitted();
            forgetScopeEdits();
            transactionHasFailed = false;
            return;
        }
        transactionError = refusal;
        transactionHasFailed = true;
    }
    sqlDatabase.rollback();
    for (const auto &model : models)
        if (model)
            model->scopeRolledBack();
    forgetScopeEdits();
    // one message for the whole action; a scope given up by its caller
    // without a database error needs none
    if (transactionError.isValid())
        reportDatabaseError(transactionError);
    transactionError = QSqlError();
}
