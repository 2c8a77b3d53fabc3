// Files that are no files, handed to the program's readers: a pipe (FIFO)
// named like a squad list, an exchange file, a tracker file or a database,
// a device, a folder and a link to a device. Opening a pipe for reading
// waits until some other program writes into it, so a reader that opens
// one holds the window for good; a device such as /dev/zero never ends.
// Each reader must refuse them before it opens them, say so, and read or
// store nothing.
//
// A watcher stands in for the other program: when a reader waits at the
// pipe, it opens the pipe's other end and closes it again, so the reader
// gets an empty file instead of waiting forever, and the test fails on the
// recorded wait instead of hanging.
#include "BX_DB_XMLReader.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_AddVideo.h"
#include "BX_UI_Dialog_ImportPlayers.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PipeWatcher
{
public:
    explicit PipeWatcher(const QString &path)
        : local(QFile::encodeName(path))
    {
        watcher = std::thread([this]() {
            while (!stop) {
                // succeeds only while a reader has the pipe open or waits at it
                const int fd = ::open(local.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    waited = true;
                    ::close(fd);
                    return;
                }
                ::usleep(10000);
            }
        });
    }
    ~PipeWatcher()
    {
        stop = true;
        watcher.join();
    }
    bool readerWaited() const { return waited; }

private:
    QByteArray local;
    std::thread watcher;
    std::atomic<bool> stop{false};
    std::atomic<bool> waited{false};
};

QString makePipe(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

class Boxes
{
public:
    // every box is closed as with Escape: a question is answered "no"
    Boxes()
    {
        BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
            texts << request.text;
            return -1;
        });
    }
    ~Boxes() { BX_Util_MessageBox::resetHandler(); }
    QStringList texts;
};

}

class TstAdversarySpecialFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void squadListThatIsAPipe()
    {
        QTemporaryDir folder;
        const QString path = makePipe(folder, QStringLiteral("kader.csv"));
        QVERIFY(!path.isEmpty());
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        {
            PipeWatcher watcher(path);
            dialog.initCSVFile(path);
            QVERIFY(!watcher.readerWaited());
        }
        QVERIFY(dialog.getPlayers().isEmpty());
        const QString note = dialog.findChild<QLabel *>(QStringLiteral("labelNotes"))->text();
        QVERIFY2(note.contains(path), qPrintable(note));
    }

    void squadListThatCannotBeOpened()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        const QString path = BX_Test::tempPath(QStringLiteral("gone/kader.csv"));
        dialog.initCSVFile(path);
        QVERIFY(dialog.getPlayers().isEmpty());
        const QString note = dialog.findChild<QLabel *>(QStringLiteral("labelNotes"))->text();
        QVERIFY2(note.contains(path), qPrintable(note));
    }

    void exchangeFileThatIsAPipe()
    {
        QTemporaryDir folder;
        const QString path = makePipe(folder, QStringLiteral("verein.xml"));
        QVERIFY(!path.isEmpty());
        Boxes boxes;
        BX_DB_XMLStreamReader reader(nullptr);
        {
            PipeWatcher watcher(path);
            reader.readXMLFile(path);
            QVERIFY(!watcher.readerWaited());
        }
        QCOMPARE(reader.nPages(), 0);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(path), qPrintable(boxes.texts.first()));
    }

    void trackerFileThatIsAPipe()
    {
        QTemporaryDir folder;
        const QString path = makePipe(folder, QStringLiteral("tracker.xml"));
        QVERIFY(!path.isEmpty());
        Boxes boxes;
        BX_DB_XMLReader reader(nullptr);
        {
            PipeWatcher watcher(path);
            reader.readVideosFromXML(path);
            QVERIFY(!watcher.readerWaited());
        }
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(path), qPrintable(boxes.texts.first()));
    }

    // the video file chosen for a new video
    void videoFileThatIsAPipe()
    {
        QTemporaryDir folder;
        const QString path = makePipe(folder, QStringLiteral("spiel.mp4"));
        QVERIFY(!path.isEmpty());
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_AddVideo dialog(&db, nullptr);
        BX_Util_Dialogs::setFileProvider([path](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{path};
        });
        Boxes boxes;
        {
            PipeWatcher watcher(path);
            dialog.findChild<QPushButton *>(QStringLiteral("pushButtonFilename"))->click();
            QVERIFY(!watcher.readerWaited());
        }
        BX_Util_Dialogs::resetFileProvider();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(path), qPrintable(boxes.texts.first()));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEditFilename"))->text(), QString());
    }

    // "Datenbank oeffnen" on something that is no file: refused at once,
    // without the question whether to set up a database in it (a pipe and
    // a device both look empty), and the open database stays
    void databaseThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("device") << "device";
        QTest::newRow("link to a device") << "link";
    }
    void databaseThatIsNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QString path;
        if (kind == QLatin1String("pipe")) {
            path = makePipe(folder, QStringLiteral("verein.bxdb"));
        } else if (kind == QLatin1String("device")) {
            path = QStringLiteral("/dev/null");
        } else {
            path = folder.filePath(QStringLiteral("verein.bxdb"));
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        QVERIFY(!path.isEmpty());
        const QString kept = folder.filePath(QStringLiteral("alt.bxdb"));
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(kept, true));
        Boxes boxes;
        bool opened = true;
        if (kind == QLatin1String("pipe")) {
            PipeWatcher watcher(path);
            opened = db.initDataBase(path, false);
            QVERIFY(!watcher.readerWaited());
        } else {
            opened = db.initDataBase(path, false);
        }
        QVERIFY(!opened);
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY2(db.lastOpenError().contains(QDir::toNativeSeparators(path)), qPrintable(db.lastOpenError()));
        QCOMPARE(db.getSqlDatabase().databaseName(), kept);
        QVERIFY(db.getSqlDatabase().isOpen());
        if (kind == QLatin1String("pipe"))
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }
};

BX_TEST_CLASS(TstAdversarySpecialFiles)
#include "tst_adversary_specialfiles.moc"
