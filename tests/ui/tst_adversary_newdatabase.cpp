// "Neue Datenbank anlegen" on a disk that fills up while the new file is
// set up: the coach is told, the window goes on with the file it had, and
// no empty or cut-off database of the typed name stays behind to be found
// in the open dialog later. A retry once there is room makes the file.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileSizeLimit.h"
#include "BX_Test_Journey.h"
#include "BX_Util_Dialogs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstAdversaryNewDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void aFullDiskLeavesNoFileOfTheName()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const QString before = journey.databasePath();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString typed = folder.filePath(QStringLiteral("verein"));
        BX_Util_Dialogs::setFileProvider([typed](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{typed};
        });
        journey.answerNext({QStringLiteral("Ok")});
        const int boxesBefore = int(journey.boxes().size());
        {
            // room for the empty file, not for its tables
            BX_Test::FileSizeLimit limit(4096);
            QVERIFY(limit.isActive());
            journey.window()->on_databaseNew();
        }
        QCOMPARE(int(journey.boxes().size()), boxesBefore + 1);
        QVERIFY2(journey.boxes().last().text.contains(folder.filePath(QStringLiteral("verein.bxdb"))),
                 qPrintable(journey.boxes().last().text));
        QCOMPARE(journey.window()->getDataBasePath(), before);
        QCOMPARE(QSettings().value(QStringLiteral("BrontexDatabase")).toString(), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // with room the same choice makes the database
        journey.window()->on_databaseNew();
        QCOMPARE(journey.window()->getDataBasePath(), folder.filePath(QStringLiteral("verein.bxdb")));
        // the database and the lock the window holds on it while it is open
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("verein.bxdb"), QStringLiteral("verein.bxdb.lock")}));
        QFile file(folder.filePath(QStringLiteral("verein.bxdb")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(16), QByteArray("SQLite format 3\0", 16));
    }

    // an empty file the coach made beforehand is his: it stays, empty
    void anEarlierEmptyFileStays()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("leer.bxdb"));
        {
            QFile empty(path);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        BX_DataBase db(nullptr);
        {
            BX_Test::FileSizeLimit limit(1024);
            QVERIFY(limit.isActive());
            QVERIFY(!db.initDataBase(path, true));
        }
        QVERIFY(!db.lastOpenError().isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("leer.bxdb")});
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
};

BX_TEST_CLASS(TstAdversaryNewDatabase)
#include "tst_adversary_newdatabase.moc"
