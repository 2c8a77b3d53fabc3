// Saving a file the user chose: the ending the file dialog's answer gets,
// the question before an existing file is replaced, the refusal of targets
// that are no regular file, and the writing whole or not at all when the
// disk is full (a process file size limit stands for it).
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileSizeLimit.h"
#include "BX_UI_Dialog_SetupIO.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// the filters of the program's save dialogs, as they stand in the code
const QString databaseFilter = QStringLiteral("Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)");
const QString pdfFilter = QStringLiteral("PDF Datei (*.pdf);;Alle Dateien (*.*)");
const QString csvFilter = QStringLiteral("CSV (*.csv)");
const QString calendarFilter = QStringLiteral("ICS Datei (*.ics);;CSV Datei (*.csv);;Alle Dateien (*.*)");
const QString xmlFilter = QStringLiteral("XML Datei (*.xml);;Alle Dateien (*.*)");
const QString clipFilter = QStringLiteral("Mp4 Datei (*.mp4);;Zip Datei (*.zip)");

// the file dialog answers `typed` with `chosen` as the selected filter
void answerDialog(const QString &typed, const QString &chosen)
{
    BX_Util_Dialogs::setFileProvider([typed, chosen](const BX_Util_Dialogs::FileRequest &, QString *selected) {
        if (selected && !chosen.isEmpty())
            *selected = chosen;
        return typed.isEmpty() ? QStringList() : QStringList{typed};
    });
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}

class TstSaveFile : public QObject
{
    Q_OBJECT

private slots:
    // the program's translator shows the German texts, as the program does
    void initTestCase() { dataBase = std::make_unique<BX_DataBase>(nullptr); }
    void cleanupTestCase() { dataBase.reset(); }

    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
    }

    // The name typed in the save dialog x the filter chosen there -> the
    // file that is stored: the answer goes through the dialog seam and is
    // written, and the folder then holds exactly that file.
    void suffixTable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("database without ending") << "verein" << databaseFilter << "" << "verein.bxdb";
        QTest::newRow("database with ending") << "verein.bxdb" << databaseFilter << "" << "verein.bxdb";
        QTest::newRow("database ending in capitals") << "Verein.BXDB" << databaseFilter << "" << "Verein.BXDB";
        QTest::newRow("database with a dot in the name") << "verein 2025.26" << databaseFilter << ""
                                                         << "verein 2025.26.bxdb";
        QTest::newRow("database typed with a last dot") << "verein." << databaseFilter << "" << "verein.bxdb";
        QTest::newRow("database under all files") << "verein" << databaseFilter << "Alle Dateien(*.*)" << "verein";
        QTest::newRow("pdf") << "kader" << pdfFilter << "PDF Datei (*.pdf)" << "kader.pdf";
        QTest::newRow("pdf, no filter given back") << "kader" << pdfFilter << "" << "kader.pdf";
        QTest::newRow("pdf typed as text") << "kader.txt" << pdfFilter << "" << "kader.txt.pdf";
        QTest::newRow("csv") << "kader" << csvFilter << "CSV (*.csv)" << "kader.csv";
        QTest::newRow("calendar as ics") << "plan" << calendarFilter << "ICS Datei (*.ics)" << "plan.ics";
        QTest::newRow("calendar as csv") << "plan" << calendarFilter << "CSV Datei (*.csv)" << "plan.csv";
        QTest::newRow("calendar: a typed csv ending wins") << "plan.csv" << calendarFilter << "ICS Datei (*.ics)"
                                                           << "plan.csv";
        QTest::newRow("calendar under all files") << "plan" << calendarFilter << "Alle Dateien (*.*)" << "plan";
        QTest::newRow("xml") << "verein" << xmlFilter << "XML Datei (*.xml)" << "verein.xml";
        QTest::newRow("mp4") << "clips" << clipFilter << "Mp4 Datei (*.mp4)" << "clips.mp4";
        QTest::newRow("zip") << "clips" << clipFilter << "Zip Datei (*.zip)" << "clips.zip";
        QTest::newRow("mp4 chosen, zip typed") << "clips.zip" << clipFilter << "Mp4 Datei (*.mp4)" << "clips.zip";
        QTest::newRow("a filter of an older language") << "clips" << clipFilter << "Mp4 file (*.mp4)" << "clips.mp4";
        // the chosen type is found by its pattern, not the first one taken
        QTest::newRow("calendar as csv, described in another language")
            << "plan" << calendarFilter << "CSV file (*.csv)" << "plan.csv";
    }
    void suffixTable()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        answerDialog(folder.filePath(typed), chosen);
        QString selected;
        const QString path = BX_Util_Dialogs::getSaveFileName(nullptr, QStringLiteral("Speichern"), folder.path(),
                                                              filter, &selected);
        QCOMPARE(path, folder.filePath(stored));
        QVERIFY(boxes.isEmpty());
        QVERIFY(BX_Util_SaveFile::write(path, "Brontex\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{stored});
        QCOMPARE(contentOf(folder.filePath(stored)), QByteArray("Brontex\n"));
    }

    // "Neue Datenbank anlegen" with "verein" typed: the database the coach
    // finds again under the open dialog's filter, a SQLite file of that name.
    void newDatabaseGetsItsEnding()
    {
        QTemporaryDir folder;
        answerDialog(folder.filePath(QStringLiteral("verein")), QString());
        BX_UI_Dialog_SetupIO dialog(12);
        dialog.on_pushButtonCreateDatabase_clicked();
        bool isNew = false;
        const QString path = dialog.filename(isNew);
        QVERIFY(isNew);
        QCOMPARE(path, folder.filePath(QStringLiteral("verein.bxdb")));
        {
            BX_DataBase db(nullptr);
            QVERIFY(db.initDataBase(path, true));
        }
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.bxdb")}, QDir::Files),
                 QStringList{QStringLiteral("verein.bxdb")});
        QCOMPARE(contentOf(path).left(16), QByteArray("SQLite format 3\0", 16));
    }

    // An existing file of the resulting name is replaced only when the user
    // says so; the question names the name with its ending.
    void existingFileAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Ja replaces") << "Ja" << true;
        QTest::newRow("Nein keeps") << "Nein" << false;
        QTest::newRow("closed keeps") << "" << false;
    }
    void existingFileAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        QTemporaryDir folder;
        const QString earlier = folder.filePath(QStringLiteral("kader.pdf"));
        QVERIFY(BX_Util_SaveFile::write(earlier, "earlier"));
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({answer}, &boxes);
        answerDialog(folder.filePath(QStringLiteral("kader")), QString());
        const QString path
            = BX_Util_Dialogs::getSaveFileName(nullptr, QStringLiteral("Kader exportieren"), folder.path(), pdfFilter);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindQuestion);
        QCOMPARE(boxes.first().text,
                 QStringLiteral("Die Datei %1 gibt es bereits.\nM\u00f6chten Sie sie ersetzen?").arg(earlier));
        QCOMPARE(path, replaced ? earlier : QString());
        if (!path.isEmpty())
            QVERIFY(BX_Util_SaveFile::write(path, "new"));
        QCOMPARE(contentOf(earlier), replaced ? QByteArray("new") : QByteArray("earlier"));

        // a caller that asks in its own way is not asked for
        boxes.clear();
        answerDialog(earlier, QString());
        QCOMPARE(BX_Util_Dialogs::getSaveFileName(nullptr, QString(), folder.path(), pdfFilter, nullptr,
                                                  QFileDialog::DontConfirmOverwrite),
                 earlier);
        QVERIFY(boxes.isEmpty());
    }

    // A target that is no regular file is refused before anything is
    // written, in the dialog seam with a message and in the writer itself;
    // the pipe stays a pipe, the device a device.
    void specialTargetsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("device") << "/dev/full";
        QTest::newRow("folder") << "dir";
        QTest::newRow("dangling link") << "link";
    }
    void specialTargetsAreRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QString target;
        if (kind == QLatin1String("fifo")) {
            target = folder.filePath(QStringLiteral("pipe.csv"));
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        } else if (kind == QLatin1String("dir")) {
            target = folder.filePath(QStringLiteral("ordner.csv"));
            QVERIFY(QDir().mkpath(target));
        } else if (kind == QLatin1String("link")) {
            target = folder.filePath(QStringLiteral("link.csv"));
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere/x")), target));
        } else {
            target = kind;
            if (!QFileInfo::exists(target))
                QSKIP("no /dev/full here");
        }
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &before), 0);
        const QString message = QStringLiteral("%1 ist keine gew\u00f6hnliche Datei, sondern ein Ordner, ein Ger\u00e4t "
                                               "oder eine Pipe, und wird nicht \u00fcberschrieben. Bitte w\u00e4hlen Sie "
                                               "einen anderen Dateinamen.")
                                    .arg(target);

        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({QStringLiteral("Ok")}, &boxes);
        // under "Alle Dateien" the name stays as typed, /dev/full too
        answerDialog(target, QStringLiteral("Alle Dateien (*.*)"));
        QCOMPARE(BX_Util_Dialogs::getSaveFileName(nullptr, QString(), folder.path(), calendarFilter), QString());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindWarning);
        QCOMPARE(boxes.first().text, message);

        QString error;
        QVERIFY(!BX_Util_SaveFile::write(target, "Name,Nummer\n", &error));
        QCOMPARE(error, message);
        QSaveFile file(target);
        QVERIFY(!BX_Util_SaveFile::open(file, &error));
        QCOMPARE(error, message);

        struct stat after;
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (target.startsWith(folder.path()))
            QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                     QStringList{QFileInfo(target).fileName()});
    }

    // A write that fails after the file was opened (the disk full at 4 KB):
    // false with a reason, no file, or the earlier file of the
    // name as it was, and no temporary file left beside it. Small files go
    // through the save file's buffer, which QSaveFile::commit() alone would
    // take as written.
    void fullDiskLeavesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("buffered, new file") << 6000 << false;
        QTest::newRow("buffered, earlier file") << 6000 << true;
        QTest::newRow("large, new file") << 200000 << false;
        QTest::newRow("large, earlier file") << 200000 << true;
    }
    void fullDiskLeavesNothing()
    {
        QFETCH(int, size);
        QFETCH(bool, earlier);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("termine.ics"));
        if (earlier)
            QVERIFY(BX_Util_SaveFile::write(path, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
        QString error;
        bool written = true;
        {
            BX_Test::FileSizeLimit limit(4096);
            QVERIFY(limit.isActive());
            written = BX_Util_SaveFile::write(path, QByteArray(size, 'x'), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(contentOf(path), earlier ? QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n") : QByteArray("<none>"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 earlier ? QStringList{QStringLiteral("termine.ics")} : QStringList());

        // and the same write goes through without the limit
        QVERIFY(BX_Util_SaveFile::write(path, QByteArray(size, 'x'), &error));
        QCOMPARE(contentOf(path), QByteArray(size, 'x'));
    }

private:
    std::unique_ptr<BX_DataBase> dataBase;
};

BX_TEST_CLASS(TstSaveFile)
#include "tst_savefile.moc"
