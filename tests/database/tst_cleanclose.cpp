// A file the program closed cleanly opens without SQLite's check of every
// page; anything that touched the file since (a damaged page, even with its
// modification time put back, another program's write, a copy put in its
// place, a journal beside it) brings the check back, and a damaged file is
// refused exactly as before. A session that met an error, left a write open
// or saw another connection's commit is not remembered as clean.
#include "BX_DB_CleanClose.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DataBase.h"
#include "BX_TestCleanCloseFixture.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>


namespace {

// Reads the whole file, or returns an empty array when it cannot be opened for reading. The tests
// compare these arrays taken before and after an open to show that the file was left byte for byte
// as it was.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// a file written by the program and closed by it cleanly
QString cleanlyClosedProject()
{
    // A fresh project file that is opened and then recorded through rememberSession while the
    // connection is still open. An empty path means one of the two steps failed, and every caller
    // checks for that with isEmpty before going on.
    const QString path = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    if (!BX_TestCleanClose::openProject(db, path) || !BX_DB_CleanClose::rememberSession(&db))
        return QString();
    return path;
}

// Returns -1 when the query fails, so a failure can never pass for a row count. A fresh project is
// expected to hold 40 liga rows, and 41 after one foreign insert.
int ligaRows(BX_DataBase &db)
{
    QSqlQuery query(db.getSqlDatabase());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM liga")) && query.next() ? query.value(0).toInt() : -1;
}

// one statement through a connection of another program
bool foreignSql(const QString &path, const QString &sql)
{
    // Runs the statement through a separate connection named "foreign", not through the program's
    // own one. The handle lives in an inner block so that no QSqlDatabase object still refers to
    // the connection when removeDatabase runs after the block.
    bool ok = false;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(path);
        // The short-circuit means the statement is only run once the open has succeeded. ok is
        // true only when both the open and the exec succeed.
        ok = other.open() && QSqlQuery(other).exec(sql);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    return ok;
}

} // namespace

class TstCleanClose : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs init before each test function and each data row, so settings are cleared every
    // time.
    void init() { BX_Test::clearSettings(); }

    // A file recorded as clean must open and read normally (40 liga rows). The open must not write
    // anything, so the file still matches its recorded state and stays known clean afterwards.
    void cleanlyClosedFileOpensWithoutTheCheck()
    {
        const QString path = cleanlyClosedProject();
        QVERIFY(!path.isEmpty());
        QVERIFY(BX_DB_CleanClose::isKnownClean(path));
        // The snapshot is taken before the open, so the later comparison proves the open wrote
        // nothing.
        const QByteArray before = fileBytes(path);
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(path, false));
        QCOMPARE(ligaRows(db), 40);
        // opening changed nothing: the file is still the one remembered
        QCOMPARE(fileBytes(path), before);
        QVERIFY(BX_DB_CleanClose::isKnownClean(path));
    }

    void fileNeverClosedByTheProgramIsChecked()
    {
        const QString path = BX_Test::tempDatabasePath();
        {
            BX_DataBase db(nullptr);
            QVERIFY(BX_TestCleanClose::openProject(db, path));
        }
        QVERIFY(!BX_DB_CleanClose::isKnownClean(path));
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(path, false));
        // a file left without a clean close stays unknown until one
        QVERIFY(!BX_DB_CleanClose::isKnownClean(path));
        // Only rememberSession on a live, open connection records the file. Opening it again, as
        // at the initDataBase call above, does not.
        QVERIFY(BX_DB_CleanClose::rememberSession(&db));
        QVERIFY(BX_DB_CleanClose::isKnownClean(path));
    }

    // The damaged flag selects what the open must do afterwards. Damaged files must be refused;
    // the others must open with their rows intact.
    void touchedAfterTheCloseIsCheckedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a page damaged in place") << "damage" << true;
        QTest::newRow("a page damaged, modification time put back") << "damage-keep-time" << true;
        QTest::newRow("the file rewritten whole with a damaged page") << "rewrite-damaged" << true;
        QTest::newRow("a row added by another program") << "foreign-row" << false;
        QTest::newRow("a copy put in its place") << "copy" << false;
        QTest::newRow("its modification time changed") << "touch" << false;
    }

    void touchedAfterTheCloseIsCheckedAgain()
    {
        QFETCH(QString, change);
        QFETCH(bool, damaged);
        const QString path = cleanlyClosedProject();
        QVERIFY(!path.isEmpty());
        QVERIFY(BX_DB_CleanClose::isKnownClean(path));
        // The time is read before any change, so the keep-time row can put it back exactly and the
        // touch row can move it.
        const QDateTime modified = QFileInfo(path).lastModified();
        if (change == QLatin1String("damage")) {
            QVERIFY(BX_TestCleanClose::damagePage(path));
        } else if (change == QLatin1String("damage-keep-time")) {
            QVERIFY(BX_TestCleanClose::damagePage(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The modification time is restored after the damage, so only the contents differ. The
            // file must still lose its clean status, which means the check does not rest on the
            // timestamp alone.
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("rewrite-damaged")) {
            QByteArray bytes = fileBytes(path);
            // The SQLite header stores the page size big-endian at offsets 16 and 17. For example,
            // bytes 0x10 0x00 give (16 << 8) | 0 = 4096, so bytes 4096 to 4103, the start of the
            // second page, are overwritten with 0x5a.
            const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
            for (int i = 0; i < 8; ++i)
                bytes[pageSize + i] = char(0x5a);
            QFile file(path);
            // The file is truncated and written out whole, as a new write rather than an in-place
            // change of one page.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (change == QLatin1String("foreign-row")) {
            // The row with id 900 comes in through another connection, which is why the later row
            // count expects 41.
            QVERIFY(foreignSql(path, QStringLiteral("INSERT INTO liga (id, name) VALUES (900, 'Fremd')")));
        } else if (change == QLatin1String("copy")) {
            // A byte-identical copy replaces the original under the same path. Even unchanged
            // contents in a replaced file must bring the check back.
            const QString copy = path + QStringLiteral(".copy");
            QVERIFY(QFile::copy(path, copy));
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(copy, path));
        } else if (change == QLatin1String("touch")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The time is moved one minute into the past. An earlier time must count as a change
            // too, not only a later one.
            QVERIFY(file.setFileTime(modified.addSecs(-60), QFileDevice::FileModificationTime));
        }
        // Every row must lose its clean status, whichever change was made.
        QVERIFY(!BX_DB_CleanClose::isKnownClean(path));

        const QByteArray bytes = fileBytes(path);
        // No message box may appear for a damaged file. The refusal is reported only through
        // lastOpenError.
        BX_TestDb::MessageCatcher messages;
        BX_DataBase db(nullptr);
        const bool opened = db.initDataBase(path, false);
        if (damaged) {
            // refused as every damaged file is, and left as it was
            QVERIFY(!opened);
            QVERIFY2(db.lastOpenError().contains(QStringLiteral("ist beschädigt und wird nicht geöffnet")),
                     qPrintable(db.lastOpenError()));
            QCOMPARE(messages.texts, QStringList());
            QCOMPARE(fileBytes(path), bytes);
        } else {
            QVERIFY2(opened, qPrintable(db.lastOpenError()));
            // 41 rows after the foreign insert, 40 for every other undamaged change.
            QCOMPARE(ligaRows(db), change == QLatin1String("foreign-row") ? 41 : 40);
        }
    }

    // Even an empty file named like SQLite's rollback journal beside the database is enough to
    // lose the clean status. Removing it restores the status, so the journal is looked for each
    // time isKnownClean is asked, and its presence does not erase the record.
    void journalBesideTheFileBringsTheCheck()
    {
        const QString path = cleanlyClosedProject();
        QVERIFY(!path.isEmpty());
        QFile journal(path + QStringLiteral("-journal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.close();
        QVERIFY(!BX_DB_CleanClose::isKnownClean(path));
        QVERIFY(QFile::remove(path + QStringLiteral("-journal")));
        QVERIFY(BX_DB_CleanClose::isKnownClean(path));
    }

    void sessionThatWasNotCleanIsNotRemembered_data()
    {
        QTest::addColumn<QString>("session");
        QTest::newRow("a database error") << "error";
        QTest::newRow("a write left open") << "open-transaction";
        QTest::newRow("another connection committed") << "foreign-commit";
    }

    void sessionThatWasNotCleanIsNotRemembered()
    {
        QFETCH(QString, session);
        const QString path = cleanlyClosedProject();
        QVERIFY(!path.isEmpty());
        BX_TestDb::MessageCatcher messages;
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(path, false));
        if (session == QLatin1String("error")) {
            // The error is reported while the session is still open, before any attempt to
            // remember it.
            db.reportDatabaseError(QStringLiteral("disk I/O error"));
            // forgotten at once: a crash after the error leaves the file checked
            QVERIFY(!BX_DB_CleanClose::isKnownClean(path));
        } else if (session == QLatin1String("open-transaction")) {
            // The transaction is still open when rememberSession is called below.
            QVERIFY(db.beginTransaction());
        } else {
            // Another connection commits a row with id 901 while this session has the file open.
            QVERIFY(foreignSql(path, QStringLiteral("INSERT INTO liga (id, name) VALUES (901, 'Fremd')")));
        }
        QVERIFY(!BX_DB_CleanClose::rememberSession(&db));
        QVERIFY(!BX_DB_CleanClose::isKnownClean(path));
        // The rollback happens after the checks, so that this connection does not end with a
        // transaction still open.
        if (session == QLatin1String("open-transaction"))
            db.rollbackTransaction();
    }

    // Opening another file on the same BX_DataBase records the file being left as clean. The file
    // opened in its place only becomes known clean once it is left in turn.
    void switchingFilesRemembersTheOneLeft()
    {
        const QString first = BX_Test::tempDatabasePath();
        const QString second = BX_Test::tempDatabasePath();
        BX_DataBase db(nullptr);
        QVERIFY(BX_TestCleanClose::openProject(db, first));
        QVERIFY(!BX_DB_CleanClose::isKnownClean(first));
        QVERIFY(db.initDataBase(second, true));
        QVERIFY(BX_DB_CleanClose::isKnownClean(first));
        // the file open now is not known clean until it is left
        QVERIFY(!BX_DB_CleanClose::isKnownClean(second));
        QVERIFY(db.initDataBase(first, false));
        QVERIFY(BX_DB_CleanClose::isKnownClean(second));
    }

    // keptFiles + 2 projects are recorded in order, and only the newest keptFiles of them stay
    // known. If keptFiles were 5, seven files would be made: indexes 0 and 1 are forgotten, and 2
    // through 6 are kept.
    void rememberedFilesAreBounded()
    {
        QStringList paths;
        for (int i = 0; i < BX_DB_CleanClose::keptFiles + 2; ++i) {
            paths << cleanlyClosedProject();
            QVERIFY(!paths.last().isEmpty());
        }
        // the most recently closed ones are kept
        QVERIFY(!BX_DB_CleanClose::isKnownClean(paths.at(0)));
        QVERIFY(!BX_DB_CleanClose::isKnownClean(paths.at(1)));
        for (int i = 2; i < paths.size(); ++i)
            QVERIFY2(BX_DB_CleanClose::isKnownClean(paths.at(i)), qPrintable(paths.at(i)));
    }

    void noFingerprintOfWhatIsNoSqliteFile()
    {
        // fingerprint returns empty for the fresh temp database path and for the temp path, as
        // well as for 200 bytes of 'x'.
        QVERIFY(BX_DB_CleanClose::fingerprint(BX_Test::tempDatabasePath()).isEmpty());
        QVERIFY(BX_DB_CleanClose::fingerprint(BX_Test::tempPath()).isEmpty());
        const QString text = BX_Test::writeTempFile(QStringLiteral("text.bxdb"), QByteArray(200, 'x'));
        QVERIFY(BX_DB_CleanClose::fingerprint(text).isEmpty());
        // remember refuses when no fingerprint can be made, so such a file is never reported as
        // known clean.
        QVERIFY(!BX_DB_CleanClose::remember(text));
        QVERIFY(!BX_DB_CleanClose::isKnownClean(text));
    }
};

BX_TEST_CLASS(TstCleanClose)
#include "tst_cleanclose.moc"
