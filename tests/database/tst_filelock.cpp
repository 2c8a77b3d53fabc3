// Two program processes on one file: the second is refused before it opens
// the file and says which computer holds it; the first goes on writing; a
// lock left by a killed process does not block the next open. The other
// process is this test executable in a helper mode (holdFile).
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Test_FileRows.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

#include "BX_Test_HelperProcess.h"

using BX_Test::fileHash;
using BX_Test::lineOf;

namespace {

const char *const holdVariable = "BX_TEST_HOLD_FILE";

int clubCount(const QString &path, const QString &name)
{
    const QStringList rows = BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = '%1'")
                                                           .arg(name));
    return rows.value(0).toInt();
}

}

class TstFileLock : public QObject
{
    Q_OBJECT

    bool startHolder(QProcess &holder, const QString &path)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(holdVariable), path);
        holder.setProcessEnvironment(environment);
        holder.setProcessChannelMode(QProcess::SeparateChannels);
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TstFileLock"),
                                                              QStringLiteral("holdFile")});
        if (!holder.waitForStarted(BX_Test::helperProcessBound))
            return false;
        // the test runner's own lines come first
        for (QString line = lineOf(holder); !line.isNull(); line = lineOf(holder))
            if (line == QLatin1String("open"))
                return true;
        return false;
    }

private slots:
    // The helper mode: opens the file through the facade, says "open", and
    // writes a club for every "write NAME" line until its input ends.
    void holdFile()
    {
        const QString path = qEnvironmentVariable(holdVariable);
        if (path.isEmpty())
            QSKIP("helper mode of the two-process tests");
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(path, false));
        std::cout << "open" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString command = QString::fromStdString(line);
            if (!command.startsWith(QLatin1String("write ")))
                continue;
            QSqlError error;
            bool ok = db.beginWrite(&error);
            QSqlQuery insert(db.getSqlDatabase());
            ok = ok && insert.prepare(QStringLiteral("INSERT INTO verein (name) VALUES (:name)"));
            insert.bindValue(QStringLiteral(":name"), command.mid(6));
            ok = ok && insert.exec() && db.getSqlDatabase().commit();
            std::cout << (ok ? "written" : "refused") << std::endl;
        }
    }

    void secondProcessIsRefusedAndFirstWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        QProcess holder;
        QVERIFY(startHolder(holder, path));

        const QByteArray before = fileHash(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        BX_DataBase second(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY(!second.initDataBase(path, false));
        QVERIFY(second.lastOpenWasLocked());
        // in words: which computer holds it and what the coach can do
        const QString reason = second.lastOpenError();
        QVERIFY2(reason.contains(path) && reason.contains(QHostInfo::localHostName())
                     && reason.contains(QStringLiteral("andere Datenbank")),
                 qPrintable(reason));
        // never opened for writing: no connection, no journal, not a byte changed
        QVERIFY(!second.getSqlDatabase().isOpen());
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
        QCOMPARE(fileHash(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);

        // the first window goes on writing
        holder.write("write Nach dem zweiten Start\n");
        QCOMPARE(lineOf(holder), QStringLiteral("written"));
        QCOMPARE(clubCount(path, QStringLiteral("Nach dem zweiten Start")), 1);

        // once it is closed, the file opens here
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(BX_Test::helperProcessBound));
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY(second.initDataBase(path, false));
        QVERIFY(!second.lastOpenWasLocked());
    }

    void lockOfKilledProcessIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        QProcess holder;
        QVERIFY(startHolder(holder, path));
        holder.kill(); // SIGKILL: the holder cleans nothing up
        QVERIFY(holder.waitForFinished(BX_Test::helperProcessBound));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));

        BX_DataBase next(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY2(next.initDataBase(path, false), qPrintable(next.lastOpenError()));
        QSqlError error;
        QVERIFY(next.beginWrite(&error));
        QSqlQuery insert(next.getSqlDatabase());
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO verein (name) VALUES ('Nach dem Absturz')")));
        QVERIFY(next.getSqlDatabase().commit());
        QCOMPARE(clubCount(path, QStringLiteral("Nach dem Absturz")), 1);
        QVERIFY(messages.texts.isEmpty());
    }

    // One window opening its own file again (the switch back after a
    // refused switch) is no second window.
    void ownFileOpensAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        BX_DataBase db(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY(db.initDataBase(path, false));
        QVERIFY(db.initDataBase(path, false));
        // the lock goes with the file: another file in this window frees it
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
    }
};

BX_TEST_CLASS(TstFileLock)
#include "tst_filelock.moc"
