// The lock beside the file met in the shapes a coach's disk can leave it
// in: a lock file a power cut left empty or cut off is nobody's; one that
// names another computer still refuses; the same file reached through a
// symbolic link or a relative name meets the same lock; a window killed in
// the middle of an action leaves its lock and a whole file to the next.
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Test_FileRows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <iostream>
#include <memory>
#include <string>

#include "BX_Test_HelperProcess.h"

using BX_Test::fileHash;
using BX_Test::lineOf;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// a row written through the facade's own write path and read back from the file
bool writesThrough(BX_DataBase &db, const QString &path, const QString &name)
{
    QSqlError error;
    if (!db.beginWrite(&error))
        return false;
    QSqlQuery insert(db.getSqlDatabase());
    insert.prepare(QStringLiteral("INSERT INTO verein (name) VALUES (:name)"));
    insert.bindValue(QStringLiteral(":name"), name);
    if (!insert.exec() || !db.getSqlDatabase().commit())
        return false;
    return BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = '%1'").arg(name))
        == QStringList{QStringLiteral("1")};
}

const char *const halfVariable = "BX_TEST_HALF_WRITE";

}

class TstAdversaryFileLock : public QObject
{
    Q_OBJECT

private slots:
    // Helper mode: a window in the middle of a large action, with part of
    // it already in the file (the page cache spilled), until it is killed.
    void halfWritten()
    {
        const QString path = qEnvironmentVariable(halfVariable);
        if (path.isEmpty())
            QSKIP("helper mode of the killed-writer test");
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(path, false));
        QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA cache_size = 4"));
        QSqlError error;
        QVERIFY(db.beginWrite(&error));
        QSqlQuery insert(db.getSqlDatabase());
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO verein (name) VALUES (:name)")));
        for (int i = 0; i < 2000; ++i) {
            insert.bindValue(QStringLiteral(":name"), QStringLiteral("Halb %1 ").arg(i) + QString(200, QLatin1Char('x')));
            QVERIFY(insert.exec());
        }
        std::cout << "midway" << std::endl;
        std::string line;
        std::getline(std::cin, line); // killed before this returns
    }

    // A window killed in the middle of an action: the next start takes its
    // lock over and finds the file as before the action, whole.
    void killedInTheMiddleOfAnAction()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        const QStringList before = BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein"));
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(halfVariable), path);
        helper.setProcessEnvironment(environment);
        helper.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("TstAdversaryFileLock"), QStringLiteral("halfWritten")});
        QVERIFY(helper.waitForStarted(BX_Test::helperProcessBound));
        QString line;
        do
            line = lineOf(helper);
        while (!line.isNull() && line != QLatin1String("midway"));
        QCOMPARE(line, QStringLiteral("midway"));
        // part of the action is in the file, the rest only in the journal
        QVERIFY(QFileInfo::exists(path + QStringLiteral("-journal")));
        helper.kill();
        QVERIFY(helper.waitForFinished(BX_Test::helperProcessBound));
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));

        BX_DataBase db(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY2(db.initDataBase(path, false), qPrintable(db.lastOpenError()));
        QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein")), before);
        QCOMPARE(BX_Test::fileRows(path, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        QVERIFY(writesThrough(db, path, QStringLiteral("Nach dem Abbruch")));
    }

    void leftLockFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("named");
        // what a power cut leaves of a lock being written: nobody holds it
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("cut off") << QByteArray("\x00\x00\x00", 3) << true << QString();
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a lock\n\n\n\n") << true << QString();
        // a window on another computer cannot be asked whether it still runs
        QTest::newRow("other computer") << QByteArray("4711\nbrontex\nHallen-PC\n") << false
                                        << QStringLiteral("Hallen-PC");
    }
    void leftLockFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, opens);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        QVERIFY(writeFile(path + QStringLiteral(".lock"), contents));

        BX_DataBase db(nullptr);
        BX_TestDb::MessageCatcher messages;
        QCOMPARE(db.initDataBase(path, false), opens);
        QCOMPARE(db.lastOpenWasLocked(), !opens);
        if (opens) {
            QVERIFY(writesThrough(db, path, QStringLiteral("Nach dem Stromausfall")));
            // the lock is this window's now: another one is refused
            BX_DataBase second(nullptr);
            QVERIFY(!second.initDataBase(path, false));
            QVERIFY(second.lastOpenWasLocked());
        } else {
            QVERIFY2(db.lastOpenError().contains(named), qPrintable(db.lastOpenError()));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
        }
    }

    // The refusal names since when the other window holds the file, in the
    // form of the language the coach chose (a day above 12 shows the order)
    void refusalDateInTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("since");
        QTest::newRow("de") << int(eLanguageDE) << "13.01.2026 18:30";
        QTest::newRow("en") << int(eLanguageEN) << "13/01/2026 18:30";
        QTest::newRow("hu") << int(eLanguageHU) << "2026. 01. 13. 18:30";
    }
    void refusalDateInTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, since);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        const QString lockName = path + QStringLiteral(".lock");
        QVERIFY(writeFile(lockName, QByteArray("4711\nbrontex\nHallen-PC\n")));
        QFile lock(lockName);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime(QDate(2026, 1, 13), QTime(18, 30)), QFileDevice::FileModificationTime));
        lock.close();

        QSettings().setValue(QStringLiteral("BX_Language"), language);
        auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("BX_Language")); });
        BX_DataBase db(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY(!db.initDataBase(path, false));
        QVERIFY(db.lastOpenWasLocked());
        QVERIFY2(db.lastOpenError().contains(QStringLiteral("Hallen-PC")), qPrintable(db.lastOpenError()));
        QVERIFY2(db.lastOpenError().contains(since), qPrintable(db.lastOpenError()));
    }

    // A lock held by a living window of this very file is not taken away.
    void lockBeingWrittenIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(path));
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        // its holder has not yet written who it is
        QVERIFY(writeFile(path + QStringLiteral(".lock"), QByteArray()));

        BX_DataBase db(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY(!db.initDataBase(path, false));
        QVERIFY(db.lastOpenWasLocked());
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
    }

    void sameFileOtherName_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("symbolic link to the file") << QStringLiteral("file link");
        QTest::newRow("symbolic link to its folder") << QStringLiteral("folder link");
        QTest::newRow("relative name") << QStringLiteral("relative");
        QTest::newRow("spaces and umlauts") << QStringLiteral("plain");
    }
    void sameFileOtherName()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Vereine Ü ő/Saison 2026")));
        const QString folder = dir.filePath(QStringLiteral("Vereine Ü ő/Saison 2026"));
        const QString path = folder + QStringLiteral("/Männer Első.bxdb");
        QVERIFY(BX_Test::createClubDatabase(path));
        QString opened = path;
        const QString previous = QDir::currentPath();
        if (how == QLatin1String("file link")) {
            opened = dir.filePath(QStringLiteral("Verknüpfung.bxdb"));
            QVERIFY(QFile::link(path, opened));
        } else if (how == QLatin1String("folder link")) {
            QVERIFY(QFile::link(folder, dir.filePath(QStringLiteral("aktuell"))));
            opened = dir.filePath(QStringLiteral("aktuell/Männer Első.bxdb"));
        } else if (how == QLatin1String("relative")) {
            QVERIFY(QDir::setCurrent(dir.path()));
            opened = QStringLiteral("Vereine Ü ő/Saison 2026/Männer Első.bxdb");
        }
        const auto back = qScopeGuard([previous]() { QDir::setCurrent(previous); });

        // another window holds the file under its own name
        auto holder = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        QVERIFY(holder->tryLock(0));
        const QDateTime modified = QFileInfo(path).lastModified();

        BX_DataBase db(nullptr);
        BX_TestDb::MessageCatcher messages;
        QVERIFY2(!db.initDataBase(opened, false), "the same file opened a second time under another name");
        QVERIFY(db.lastOpenWasLocked());
        QVERIFY2(db.lastOpenError().contains(QDir::toNativeSeparators(opened)), qPrintable(db.lastOpenError()));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
        QCOMPARE(QFileInfo(path).lastModified(), modified);

        // once the other window is gone it opens here under that name and writes
        holder.reset();
        QVERIFY2(db.initDataBase(opened, false), qPrintable(db.lastOpenError()));
        QVERIFY(writesThrough(db, path, QStringLiteral("Über den anderen Namen")));
        // and holds the lock another window meets under the file's own name
        QLockFile again(path + QStringLiteral(".lock"));
        QVERIFY(!again.tryLock(0));
    }
};

BX_TEST_CLASS(TstAdversaryFileLock)
#include "tst_adversary_filelock.moc"
