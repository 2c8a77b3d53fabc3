// Every refusal of the file reaches the coach as the sentence of its cause,
// naming the file and what to do, with SQLite's words only as a detail line.
// Each cause is made real: a held file, SQLite's read-only open, a folder
// that takes no new file, a size-limited file, a full file system, a file
// renamed or deleted while open, damaged pages, a folder that is not there.
#include "BX_DB_Refusal.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <memory>

using namespace BX_TestDb;

namespace {

// A folder in which not even root makes a new file: the immutable flag
// (a read-only mount behaves alike). Taken off again when it goes.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const QString &path) : path(QFile::encodeName(path))
    {
        const int fd = ::open(this->path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            active = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
    }
    ~ImmutableFolder()
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    bool isActive() const { return active; }

private:
    QByteArray path;
    bool active = false;
};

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

private slots:
    void refusalNamesItsCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("cause");
        QTest::newRow("held by another program") << "busy" << int(BX_DB_Refusal::eCauseBusy);
        QTest::newRow("read-only open") << "readonly" << int(BX_DB_Refusal::eCauseReadOnly);
        QTest::newRow("read-only folder") << "folder" << int(BX_DB_Refusal::eCauseReadOnly);
        QTest::newRow("size-limited file") << "limit" << int(BX_DB_Refusal::eCauseWrite);
        QTest::newRow("full file system") << "full" << int(BX_DB_Refusal::eCauseFull);
        QTest::newRow("renamed while open") << "renamed" << int(BX_DB_Refusal::eCauseMoved);
        QTest::newRow("deleted while open") << "deleted" << int(BX_DB_Refusal::eCauseMoved);
        QTest::newRow("damaged pages") << "damaged" << int(BX_DB_Refusal::eCauseDamaged);
    }

    // A club accepted on a file that refuses it: one message, the cause's
    // sentence first, and the club stays pending for a retry.
    void refusalNamesItsCause()
    {
        QFETCH(QString, kind);
        QFETCH(int, cause);
        QTemporaryDir dir;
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

            std::unique_ptr<ImmutableFolder> immutable;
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
                immutable = std::make_unique<ImmutableFolder>(folder);
                if (!immutable->isActive())
                    QSKIP("this file system has no immutable folders");
                QVERIFY(!BX_DB_Refusal::folderTakesFiles(path));
            } else if (kind == QLatin1String("limit")) {
                limit = std::make_unique<BX_Test::FileSizeLimit>(1024); // not even the journal's first page fits
                QVERIFY(limit->isActive());
            } else if (kind == QLatin1String("full")) {
                QVERIFY(fillUp(folder + QStringLiteral("/filler")));
            } else if (kind == QLatin1String("renamed")) {
                QVERIFY(QFile::rename(path, path + QStringLiteral(".renamed")));
            } else if (kind == QLatin1String("deleted")) {
                QVERIFY(QFile::remove(path));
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

            verein->insertVerein(QStringLiteral("Abgelehnt"));
            QVERIFY(!verein->submitModel());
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
            if (kind != QLatin1String("damaged") && kind != QLatin1String("renamed") && kind != QLatin1String("deleted"))
                QVERIFY(verein->isDirty()); // the club waits for a retry

            if (other.isValid()) {
                QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
                other.close();
            }
            other = QSqlDatabase();
            if (QSqlDatabase::contains(otherName))
                QSqlDatabase::removeDatabase(otherName);
            // a retry once the cause is gone stores the club once
            if (kind == QLatin1String("busy") || kind == QLatin1String("readonly") || kind == QLatin1String("folder")
                || kind == QLatin1String("limit")) {
                if (kind == QLatin1String("readonly"))
                    QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 0")));
                QVERIFY(verein->submitModel());
                QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE name = 'Abgelehnt'")),
                         QStringList{"1"});
            }
            db.initDataBase(QStringLiteral(":memory:"), true);
        }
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
