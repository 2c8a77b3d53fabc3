// Every refusal of the file reaches the coach as the sentence of its cause,
// naming the file and what to do, with SQLite's words only as a detail line.
// Each cause is made real: a held file, SQLite's read-only open, a folder
// that takes no new file, a file made immutable while open (a drive turned
// read-only), a size-limited file, a full file system, a file renamed or
// deleted while open, damaged pages, a folder that is not there; and at an
// opening: a read-only mount, an immutable file, a path longer than SQLite
// takes, the same file open in another window under another name (a hard
// link; the other window is this test executable in a helper mode).
#include "BX_DB_Refusal.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Test_FileFlags.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>

using namespace BX_TestDb;

namespace {

// A small file system of its own, unmounted again when it goes.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &path, int kilobytes) : path(QFile::encodeName(path))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        active = mount("tmpfs", this->path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        if (active)
            umount2(path.constData(), MNT_DETACH);
    }
    bool isActive() const { return active; }

private:
    QByteArray path;
    bool active = false;
};

const char *const holdVariable = "BX_TEST_HOLD_FILE";
// generous: the machine may be busy; nothing waits this long when all is well
const int processBound = 120000;

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// reads one line the helper process wrote, waiting on the process's own events
QString lineOf(QProcess &holder)
{
    while (!holder.canReadLine()) {
        if (holder.state() != QProcess::Running && holder.bytesAvailable() == 0)
            return QString();
        if (!holder.waitForReadyRead(processBound))
            return QString();
    }
    return QString::fromUtf8(holder.readLine()).trimmed();
}

bool fillUp(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    return true;
}

}

class TstRefusalCauses : public QObject
{
    Q_OBJECT

    bool startHolder(QProcess &holder, const QString &path)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(holdVariable), path);
        holder.setProcessEnvironment(environment);
        holder.setProcessChannelMode(QProcess::SeparateChannels);
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("TstRefusalCauses"), QStringLiteral("holdFile")});
        if (!holder.waitForStarted(processBound))
            return false;
        // the test runner's own lines come first
        for (QString line = lineOf(holder); !line.isNull(); line = lineOf(holder))
            if (line == QLatin1String("open"))
                return true;
        return false;
    }

private slots:
    // an immutable file left by a failed check could not even be deleted
    void cleanup() { BX_Test::ImmutableFlag::liftAll(); }

    // The helper mode of the hard-link row: opens the file through the
    // facade, says "open" and holds it until its input ends.
    void holdFile()
    {
        const QString path = qEnvironmentVariable(holdVariable);
        if (path.isEmpty())
            QSKIP("helper mode of the two-process rows");
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(path, false));
        std::cout << "open" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }

    void refusalNamesItsCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("cause");
        QTest::newRow("held by another program") << "busy" << int(BX_DB_Refusal::eCauseBusy);
        QTest::newRow("read-only open") << "readonly" << int(BX_DB_Refusal::eCauseReadOnly);
        QTest::newRow("read-only folder") << "folder" << int(BX_DB_Refusal::eCauseReadOnly);
        // a drive that turns read-only under the open file
        QTest::newRow("immutable while open") << "immutable" << int(BX_DB_Refusal::eCauseReadOnly);
        QTest::newRow("size-limited file") << "limit" << int(BX_DB_Refusal::eCauseWrite);
        QTest::newRow("full file system") << "full" << int(BX_DB_Refusal::eCauseFull);
        QTest::newRow("renamed while open") << "renamed" << int(BX_DB_Refusal::eCauseMoved);
        QTest::newRow("deleted while open") << "deleted" << int(BX_DB_Refusal::eCauseMoved);
        // deleted, and another database put at its name
        QTest::newRow("replaced while open") << "replaced" << int(BX_DB_Refusal::eCauseReplaced);
        QTest::newRow("damaged pages") << "damaged" << int(BX_DB_Refusal::eCauseDamaged);
    }

    // A club accepted on a file that refuses it: one message, the cause's
    // sentence first, and the club stays pending for a retry. A file moved
    // away while open takes the retry once it is back under its name: the
    // same file renamed back, or a copy of the same database put back after
    // it was deleted; another database put there takes nothing.
    void refusalNamesItsCause()
    {
        QFETCH(QString, kind);
        QFETCH(int, cause);
        QTemporaryDir dir;
        // the club fixture opens its own facade: made before the one below
        const QString another = dir.filePath(QStringLiteral("another.bxdb"));
        if (kind == QLatin1String("replaced"))
            QVERIFY(BX_Test::createClubDatabase(another));
        QString folder = dir.path();
        std::unique_ptr<SmallFileSystem> small;
        if (kind == QLatin1String("full")) {
            folder = dir.filePath(QStringLiteral("small"));
            QVERIFY(QDir().mkpath(folder));
            small = std::make_unique<SmallFileSystem>(folder, 512);
            if (!small->isActive())
                QSKIP("no file system can be mounted here");
        }
        const QString path = folder + QStringLiteral("/club.bxdb");
        {
            BX_DataBase db(nullptr);
            MessageCatcher messages;
            QVERIFY(db.initDataBase(path, true));
            auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
            QVERIFY(verein);
            verein->insertVerein(QStringLiteral("Gespeichert"));
            QVERIFY(verein->submitModel());

            std::unique_ptr<BX_Test::ImmutableFlag> immutable;
            std::unique_ptr<BX_Test::FileSizeLimit> limit;
            QSqlDatabase other;
            const QString otherName = QStringLiteral("other");
            QString shownPath = path;
            if (kind == QLatin1String("busy")) {
                db.setBusyWait(50);
                other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherName);
                other.setDatabaseName(path);
                QVERIFY(other.open());
                QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            } else if (kind == QLatin1String("readonly")) {
                QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 1")));
            } else if (kind == QLatin1String("folder")) {
                immutable = std::make_unique<BX_Test::ImmutableFlag>(folder);
                if (!immutable->isActive())
                    QSKIP("this file system has no immutable folders");
                QVERIFY(!BX_DB_Refusal::folderTakesFiles(path));
            } else if (kind == QLatin1String("immutable")) {
                immutable = std::make_unique<BX_Test::ImmutableFlag>(path);
                if (!immutable->isActive())
                    QSKIP("this file system (or this user) sets no immutable flag (chattr +i)");
            } else if (kind == QLatin1String("limit")) {
                limit = std::make_unique<BX_Test::FileSizeLimit>(1024); // not even the journal's first page fits
                QVERIFY(limit->isActive());
            } else if (kind == QLatin1String("full")) {
                QVERIFY(fillUp(folder + QStringLiteral("/filler")));
            } else if (kind == QLatin1String("renamed")) {
                QVERIFY(QFile::rename(path, path + QStringLiteral(".renamed")));
            } else if (kind == QLatin1String("deleted") || kind == QLatin1String("replaced")) {
                // the coach's copy of the file, as a backup or the waste basket keeps it
                QVERIFY(QFile::copy(path, path + QStringLiteral(".copy")));
                QVERIFY(QFile::remove(path));
                if (kind == QLatin1String("replaced"))
                    QVERIFY(QFile::copy(another, path));
            } else if (kind == QLatin1String("damaged")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QByteArray bytes = file.readAll();
                const int pageSize = (quint8(bytes.at(16)) << 8) | quint8(bytes.at(17));
                // every page after the first becomes noise; a new change
                // counter makes the open connection read them again
                for (int i = pageSize; i < bytes.size(); ++i)
                    bytes[i] = char(0xa5);
                bytes[27] = char(bytes.at(27) + 1);
                QVERIFY(file.seek(0));
                QCOMPARE(file.write(bytes), bytes.size());
                file.close();
            }

            const int storedRows = verein->rowCount();
            verein->insertVerein(QStringLiteral("Abgelehnt"));
            QVERIFY(!verein->submitModel());
            // no journal is left that only a write could play back
            if (kind == QLatin1String("immutable"))
                QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
            limit.reset();
            immutable.reset();
            QCOMPARE(messages.texts.size(), 1);
            const QString text = messages.texts.first();
            const QString sentence = BX_DB_Refusal::sentence(BX_DB_Refusal::eCause(cause), shownPath);
            QVERIFY2(text.startsWith(sentence + QLatin1Char('\n')), qPrintable(text));
            // SQLite's words follow on a line of their own, Qt's never
            QVERIFY(text.size() > sentence.size() + 1);
            QVERIFY(!text.contains(QStringLiteral("Der Datensatz konnte nicht abgeholt werden")));
            QVERIFY(!text.contains(QStringLiteral("Unable to fetch row")));
            QVERIFY(!text.startsWith(QStringLiteral("Datenbankfehler")));
            if (kind == QLatin1String("replaced")) {
                // the other database is not written
                QCOMPARE(fileHash(path), fileHash(another));
                QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Abgelehnt'")),
                         QStringList{"0"});
            }
            if (kind != QLatin1String("damaged")) {
                QVERIFY(verein->isDirty()); // the club waits for a retry
                // the rows are the ones shown before, the refused one still pending
                QCOMPARE(verein->rowCount(), storedRows + 1);
                QStringList names;
                for (int row = 0; row < verein->rowCount(); ++row)
                    names << verein->index(row, 1).data().toString();
                QVERIFY2(names.contains(QStringLiteral("Gespeichert")) && names.contains(QStringLiteral("Abgelehnt")),
                         qPrintable(names.join(QLatin1Char(','))));
            }

            if (other.isValid()) {
                QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
                other.close();
            }
            other = QSqlDatabase();
            if (QSqlDatabase::contains(otherName))
                QSqlDatabase::removeDatabase(otherName);
            // a retry once the cause is gone stores the club once
            if (kind == QLatin1String("busy") || kind == QLatin1String("readonly") || kind == QLatin1String("folder")
                || kind == QLatin1String("limit") || kind == QLatin1String("immutable") || kind == QLatin1String("renamed")
                || kind == QLatin1String("deleted") || kind == QLatin1String("replaced")) {
                if (kind == QLatin1String("readonly"))
                    QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 0")));
                // what the sentence asks: the file back under its name
                if (kind == QLatin1String("renamed"))
                    QVERIFY(QFile::rename(path + QStringLiteral(".renamed"), path));
                if (kind == QLatin1String("deleted") || kind == QLatin1String("replaced")) {
                    QVERIFY(!QFile::exists(path) || QFile::remove(path));
                    QVERIFY(QFile::copy(path + QStringLiteral(".copy"), path));
                }
                QVERIFY(verein->submitModel());
                QVERIFY(!verein->isDirty());
                QCOMPARE(messages.texts.size(), 1);
                // read through a connection of its own: each club once
                QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Abgelehnt'")),
                         QStringList{"1"});
                QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Gespeichert'")),
                         QStringList{"1"});
                // the model shows the stored rows, the next write goes there too
                QCOMPARE(verein->rowCount(), storedRows + 1);
                verein->insertVerein(QStringLiteral("Danach"));
                QVERIFY(verein->submitModel());
                QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Danach'")),
                         QStringList{"1"});
            }
            db.initDataBase(QStringLiteral(":memory:"), true);
        }
    }

    void openRefusalNamesItsCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("cause");
        QTest::newRow("read-only mount") << "mount" << int(BX_DB_Refusal::eCauseOpenReadOnly);
        QTest::newRow("immutable file") << "immutable" << int(BX_DB_Refusal::eCauseOpenReadOnly);
        QTest::newRow("path over the limit") << "long" << int(BX_DB_Refusal::eCausePathTooLong);
        QTest::newRow("hard link open in another window") << "link" << int(BX_DB_Refusal::eCauseOpenUnderOtherName);
        // the first 64 KB of a good file, as an interrupted copy leaves it
        QTest::newRow("cut-off copy") << "cut" << int(BX_DB_Refusal::eCauseOpenDamaged);
    }

    // Another file chosen while one is open, and refused: the coach reads
    // the cause's sentence naming the file once, never SQLite's or Qt's
    // words inside it; the open file, its rows and its pending club stay,
    // the refused file is not touched. Once the cause is gone, the pending
    // club is stored once and the file opens and stores once.
    void openRefusalNamesItsCause()
    {
        QFETCH(QString, kind);
        QFETCH(int, cause);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.bxdb"));
        QString target = dir.filePath(QStringLiteral("target.bxdb"));
        QString made = target; // where the file really lies
        std::unique_ptr<BX_Test::ImmutableFlag> immutable;
        std::unique_ptr<BX_Test::ReadOnlyMount> readOnly;
        QProcess holder;
        if (kind == QLatin1String("mount")) {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("drive"))));
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("mounted"))));
            made = dir.filePath(QStringLiteral("drive/target.bxdb"));
            target = dir.filePath(QStringLiteral("mounted/target.bxdb"));
        } else if (kind == QLatin1String("long")) {
            // a 522-byte path, as a coach's nested club folders give one
            QString folder = dir.path();
            while (folder.size() + 101 < 522 - 20)
                folder += QLatin1Char('/') + QString(100, QLatin1Char('o'));
            QVERIFY(QDir().mkpath(folder));
            target = folder + QLatin1Char('/') + QString(522 - folder.size() - 6, QLatin1Char('n'))
                + QStringLiteral(".bxdb");
            QCOMPARE(QFile::encodeName(target).size(), 522);
            made = target;
        }
        // the club fixture opens its own facade: made before the one below
        const QString shorter = dir.filePath(QStringLiteral("short.bxdb"));
        if (kind == QLatin1String("long"))
            QVERIFY(BX_Test::createClubDatabase(shorter));
        else
            QVERIFY(BX_Test::createClubDatabase(made));
        if (kind == QLatin1String("cut")) {
            QVERIFY(QFile::copy(made, made + QStringLiteral(".good")));
            QFile file(made);
            QVERIFY(file.size() > 64 * 1024);
            QVERIFY(file.resize(64 * 1024));
        }
        if (kind == QLatin1String("link")) {
            const QString other = dir.filePath(QStringLiteral("link-to-target.bxdb"));
            QVERIFY(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()) == 0);
            QVERIFY(startHolder(holder, target));
            target = other;
        }

        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(db.initDataBase(first, true));
        auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        QVERIFY(verein);
        verein->insertVerein(QStringLiteral("Gespeichert"));
        QVERIFY(verein->submitModel());
        verein->insertVerein(QStringLiteral("Wartet"));
        const int rows = verein->rowCount();

        if (kind == QLatin1String("mount")) {
            readOnly = std::make_unique<BX_Test::ReadOnlyMount>(dir.filePath(QStringLiteral("drive")),
                                                                 dir.filePath(QStringLiteral("mounted")));
            if (!readOnly->isActive())
                QSKIP("no read-only bind mount can be made here (mount needs root and a mount namespace)");
        } else if (kind == QLatin1String("immutable")) {
            immutable = std::make_unique<BX_Test::ImmutableFlag>(target);
            if (!immutable->isActive())
                QSKIP("this file system (or this user) sets no immutable flag (chattr +i)");
        }
        const QByteArray before = fileHash(made);

        QVERIFY(!db.initDataBase(target, false));
        const QString text = db.lastOpenError();
        const QString sentence = BX_DB_Refusal::sentence(BX_DB_Refusal::eCause(cause), target);
        QVERIFY2(text == sentence || text.startsWith(sentence + QLatin1Char('\n')), qPrintable(text));
        // the file is named once, and no driver's words stand in the sentence
        QCOMPARE(text.count(QDir::toNativeSeparators(target)), 1);
        QVERIFY(!text.contains(QStringLiteral("Der Datensatz konnte nicht abgeholt werden")));
        QVERIFY(!text.contains(QStringLiteral("Unable to fetch row")));
        QVERIFY(!text.contains(QStringLiteral("UNIQUE")));
        // SQLite's words, where there are any, only on the detail line
        QVERIFY(!text.contains(QStringLiteral("Der Befehl konnte nicht")));
        QVERIFY(!text.contains(QStringLiteral("Unable to execute")));
        QVERIFY(text.count(QLatin1Char('\n')) <= 1);
        QVERIFY(!sentence.contains(QStringLiteral("malformed")));
        QCOMPARE(db.lastOpenWasLocked(), kind == QLatin1String("link"));
        // the open file, its models and the pending club are as they were
        QCOMPARE(db.getSqlDatabase().databaseName(), first);
        QCOMPARE(db.getTableModel(eEntityVerein), verein);
        QVERIFY(verein->isDirty());
        QCOMPARE(verein->rowCount(), rows);
        QCOMPARE(fileHash(made), before);

        // the cause goes
        if (immutable)
            immutable->lift();
        if (readOnly)
            QVERIFY(readOnly->makeWritable());
        if (kind == QLatin1String("long")) {
            // the file at a shorter path opens
            target = shorter;
        }
        if (kind == QLatin1String("cut")) {
            // the backup the sentence asks for
            QVERIFY(QFile::remove(made));
            QVERIFY(QFile::copy(made + QStringLiteral(".good"), made));
        }
        if (kind == QLatin1String("link")) {
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(processBound));
            QCOMPARE(holder.exitCode(), 0);
        }
        QVERIFY(verein->submitModel());
        QCOMPARE(BX_Test::fileRows(first, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Wartet'")),
                 QStringList{"1"});
        QVERIFY2(db.initDataBase(target, false), qPrintable(db.lastOpenError()));
        verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        QVERIFY(verein);
        verein->insertVerein(QStringLiteral("Danach"));
        QVERIFY(verein->submitModel());
        QCOMPARE(BX_Test::fileRows(target, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Danach'")),
                 QStringList{"1"});
        QVERIFY(messages.texts.isEmpty());
        // the mount goes with the test; nothing may hold the file then
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    }

    // A file that cannot even be opened says so, in the same words.
    void missingFolderCannotBeOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fehlt/club.bxdb"));
        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(!db.initDataBase(path, true));
        const QString sentence = BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseCannotOpen, path);
        QVERIFY2(db.lastOpenError().startsWith(sentence), qPrintable(db.lastOpenError()));
    }
};

BX_TEST_CLASS(TstRefusalCauses)
#include "tst_refusalcauses.moc"
