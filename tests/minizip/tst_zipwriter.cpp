// The zip writer: archives of nested folders, an empty folder, replacing an
// existing archive, non-ASCII and long paths, failures, entry times and the
// zip64 threshold. Every archive is read back with minizip's unzip API and
// checked by Python's zipfile module, both independent of the writer.
#include "BX_MINIZIP_Wrapper.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <minizip/unzip.h>

namespace {

// What minizip's reader reports for one entry. externalAttributes starts at 1, not 0, so an Entry
// that no read filled in, as QMap::value returns for an absent name, fails the check for zero
// attributes.
struct Entry
{
    QByteArray data;
    // General purpose bit flag of the entry; archives() checks bit 11 of it.
    unsigned long flag = 0;
    unsigned long externalAttributes = 1;
    tm_unz date = {};
};

// name -> entry as minizip's reader sees it; a CRC error fails the read
bool readArchive(const QString &path, QMap<QString, Entry> *entries)
{
    // QFile::encodeName gives the path in the file system's 8-bit encoding, which minizip's
    // char-based open takes.
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    // A null handle counts as success only for an archive with no entries, which must then be
    // exactly 22 bytes long.
    if (!zip) {
        // minizip's reader refuses an archive without entries; that one is
        // exactly the end record: signature and 18 zero bytes
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
               && file.readAll() == QByteArray("PK\x05\x06") + QByteArray(18, '\0');
    }
    bool ok = true;
    // The loop stops on the first step that is not UNZ_OK. That includes UNZ_END_OF_LIST_OF_FILE
    // after the last entry. It also stops once an entry failed.
    for (int step = unzGoToFirstFile(zip); step == UNZ_OK && ok; step = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        // Large enough for the long-path row, whose stored name is over 256 bytes.
        char name[4096];
        // No extra field or comment is fetched. The entry is then opened for reading its
        // decompressed bytes.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(zip) != UNZ_OK) {
            ok = false;
            break;
        }
        Entry entry;
        entry.flag = info.flag;
        entry.externalAttributes = info.external_fa;
        entry.date = info.tmu_date;
        char buffer[8192];
        int read;
        // A read of 0 marks the entry's end and a negative one an error. Data arrives in pieces of
        // at most 8192 bytes, so the 40000- and 300000-byte entries take several reads.
        while ((read = unzReadCurrentFile(zip, buffer, sizeof(buffer))) > 0)
            entry.data.append(buffer, read);
        // unzCloseCurrentFile is where minizip reports a CRC mismatch, so it is checked only after
        // the whole entry was read.
        if (read < 0 || unzCloseCurrentFile(zip) != UNZ_OK)
            ok = false;
        // The entry is stored even when its read failed; ok then ends the loop at the next step. A
        // repeated name would replace the earlier entry in the map.
        entries->insert(QString::fromUtf8(name), entry);
    }
    // Reached on every path after a successful open, failures included.
    unzClose(zip);
    return ok;
}

// Python's own check of every entry (what "python3 -m zipfile -t" runs),
// and the names as Python decodes them
QStringList pythonNames(const QString &path, bool *tested)
{
    // the system's interpreter: a version manager's shim costs a second per call
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    // Falls back to the bare name, found through PATH, when /usr/bin has no python3.
    if (python.isEmpty())
        python = QStringLiteral("python3");
    QProcess check;
    // The script writes its result as UTF-8 bytes whatever the locale. First comes "ok", or "bad"
    // plus the first bad name. Then each name follows on its own line.
    check.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import sys, zipfile\n"
                                        "z = zipfile.ZipFile(sys.argv[1])\n"
                                        "bad = z.testzip()\n"
                                        "sys.stdout.buffer.write(('ok' if bad is None else 'bad ' + bad).encode())\n"
                                        "for n in z.namelist(): sys.stdout.buffer.write(('\\n' + n).encode())\n"),
                         path});
    // Two cases count as untested: a timeout after 30 seconds, and a nonzero exit, as when zipfile
    // cannot open the file at all.
    const bool finished = check.waitForFinished(30000) && check.exitCode() == 0;
    QStringList lines = QString::fromUtf8(check.readAllStandardOutput()).split(QLatin1Char('\n'));
    *tested = finished && lines.value(0) == QLatin1String("ok");
    // split always returns at least one element, so dropping the status line is possible even on
    // empty output. An archive with no entries leaves an empty list.
    lines.removeFirst();
    // Sorted so the comparison does not depend on the order of entries in the archive.
    lines.sort();
    return lines;
}

// Creates missing parent folders first. QVERIFY2 in a void helper records the failure and returns
// from the helper only, not from the calling test.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// The wrapper takes char pointers. The returned temporary lives to the end of the full expression,
// so its constData() stays valid during the call it is passed to.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// bytes that deflate does not shrink to nothing, longer than the transfer buffer
QByteArray mixedBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Fixed seed, so every call with the same size gives the same bytes; archiveInsideItsOwnFolder
    // compares against a second call.
    quint32 x = 12345;
    for (int i = 0; i < size; ++i) {
        // Linear congruential step. Unsigned 32-bit overflow wraps, which is defined behaviour.
        x = x * 1103515245u + 12345u;
        // Keeps 6 bits from the upper half of the state, so every byte is between 0 and 63.
        bytes[i] = char((x >> 16) & 0x3f);
    }
    return bytes;
}

}

class TstZipWriter : public QObject
{
    Q_OBJECT

private slots:
    void archives_data();
    void archives();
    void replacesNotExtends();
    void archiveInsideItsOwnFolder();
    void failures_data();
    void failures();
    void missingFileStopsWithTheEntriesBefore();
    void entryTimeIsTheModificationTime();
    void largeFileThreshold();

private:
    QString fresh(const QString &name);
};

// Removes whatever an earlier run left there, so each test starts on an empty folder.
QString TstZipWriter::fresh(const QString &name)
{
    const QString path = BX_Test::tempPath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void TstZipWriter::archives_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QStringList>("files");
    // 120 + 1 + 154 characters, plus the temp folder in front of them, give a path over 256 bytes.
    const QString longFolder = QString(120, QLatin1Char('f'));
    const QString longName = QString(150, QLatin1Char('n')) + QStringLiteral(".mp4");
    QTest::newRow("nested") << "nested" << QStringList{"a.txt", "sub/clip_1.mp4", "sub/deeper/c.txt"};
    // archives() adds the empty subfolder unused/empty to every row, so these two rows both pack
    // folders without any file.
    QTest::newRow("empty folder") << "empty" << QStringList{};
    QTest::newRow("only an empty subfolder") << "hollow" << QStringList{};
    QTest::newRow("umlauts and Hungarian letters")
        << QStringLiteral("Übung Győr") << QStringList{QStringLiteral("Szünet ű ő ä.mp4"),
                                                        QStringLiteral("Sieben Meter/Würfe ß.mp4")};
    QTest::newRow("path over 256 bytes") << "long" << QStringList{longFolder + QLatin1Char('/') + longName};
}

void TstZipWriter::archives()
{
    QFETCH(QString, folderName);
    QFETCH(QStringList, files);
    const QString folder = fresh(folderName);
    // Every source folder gets an empty subfolder. The expected names are only the files, so empty
    // folders must produce no entries.
    QDir(folder).mkpath(QStringLiteral("unused/empty"));
    QMap<QString, QByteArray> contents;
    for (int i = 0; i < files.size(); ++i) {
        // Only the file at index 1 of each row gets 40000 mixed bytes. In "nested" that is
        // sub/clip_1.mp4, while a.txt gets "clip a.txt".
        const QByteArray content = i == 1 ? mixedBytes(40000) : QByteArray("clip ") + files.at(i).toUtf8();
        writeFile(folder + QLatin1Char('/') + files.at(i), content);
        contents.insert(files.at(i), content);
    }
    // Confirms that the long row really crosses 256 bytes, so the row tests what its name says.
    if (folderName == QLatin1String("long"))
        QVERIFY((folder + QLatin1Char('/') + files.first()).toUtf8().size() > 256);

    // The archive lies next to the source folder, not inside it.
    const QString archive = BX_Test::tempPath(folderName + QStringLiteral(".zip"));
    QVERIFY(BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(folder).constData()));

    QMap<QString, Entry> entries;
    QVERIFY(readArchive(archive, &entries));
    // QMap keys are sorted, so this compares the exact set of names. Names are relative to the
    // folder, with '/' separators.
    QCOMPARE(entries.keys(), contents.keys());
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        QCOMPARE(entries.value(it.key()).data, it.value());
        // the name is marked as UTF-8; no attributes are stored
        QCOMPARE(entries.value(it.key()).flag & (1u << 11), 1u << 11);
        QCOMPARE(entries.value(it.key()).externalAttributes, 0ul);
    }
    bool tested = false;
    QStringList expected = files;
    expected.sort();
    // Python's zipfile decodes a name as UTF-8 only when bit 11 is set, so the non-ASCII row
    // checks the flag from the reader's side too.
    QCOMPARE(pythonNames(archive, &tested), expected);
    QVERIFY(tested);
}

// Packing a second folder to the same archive path must leave only the second folder's file, not
// both folders' files.
void TstZipWriter::replacesNotExtends()
{
    const QString first = fresh(QStringLiteral("first"));
    writeFile(first + QStringLiteral("/one.mp4"), "one");
    writeFile(first + QStringLiteral("/two.mp4"), "two");
    const QString second = fresh(QStringLiteral("second"));
    writeFile(second + QStringLiteral("/three.mp4"), "three");
    const QString archive = BX_Test::tempPath(QStringLiteral("replaced.zip"));
    QVERIFY(BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(first).constData()));
    QVERIFY(BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(second).constData()));
    QMap<QString, Entry> entries;
    QVERIFY(readArchive(archive, &entries));
    QCOMPARE(entries.keys(), QStringList{QStringLiteral("three.mp4")});
    QCOMPARE(entries.value(QStringLiteral("three.mp4")).data, QByteArray("three"));
    bool tested = false;
    QCOMPARE(pythonNames(archive, &tested), QStringList{QStringLiteral("three.mp4")});
    QVERIFY(tested);
}

// A folder packed a second time into the same archive inside it: the old
// archive is no source of the new one, whose writing would otherwise read
// what it is just writing.
void TstZipWriter::archiveInsideItsOwnFolder()
{
    const QString folder = fresh(QStringLiteral("selfish"));
    writeFile(folder + QStringLiteral("/clip.mp4"), mixedBytes(300000));
    const QString archive = folder + QStringLiteral("/clips.zip");
    QVERIFY(BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(folder).constData()));
    // The second run finds the first run's clips.zip in the folder. The single key below shows it
    // was not packed.
    QVERIFY(BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(folder).constData()));
    QMap<QString, Entry> entries;
    QVERIFY(readArchive(archive, &entries));
    QCOMPARE(entries.keys(), QStringList{QStringLiteral("clip.mp4")});
    QCOMPARE(entries.value(QStringLiteral("clip.mp4")).data, mixedBytes(300000));
    bool tested = false;
    QCOMPARE(pythonNames(archive, &tested), QStringList{QStringLiteral("clip.mp4")});
    QVERIFY(tested);
}

void TstZipWriter::failures_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("folder");
    // Not cleared with fresh(); a.mp4 is simply written again on each run.
    const QString folder = BX_Test::tempPath(QStringLiteral("source"));
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/a.mp4"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a");
    file.close();
    QTest::newRow("missing folder") << BX_Test::tempPath(QStringLiteral("f1.zip"))
                                    << BX_Test::tempPath(QStringLiteral("no such folder"));
    QTest::newRow("a file as folder") << BX_Test::tempPath(QStringLiteral("f2.zip")) << folder + QStringLiteral("/a.mp4");
    QTest::newRow("empty folder name") << BX_Test::tempPath(QStringLiteral("f3.zip")) << QString();
    QTest::newRow("archive in a missing folder") << BX_Test::tempPath(QStringLiteral("nowhere/f4.zip")) << folder;
    // The archive path is an existing folder. It must survive and must not turn into a file.
    QTest::newRow("archive is a folder") << folder << folder;
    QTest::newRow("empty archive name") << QString() << folder;
}

void TstZipWriter::failures()
{
    QFETCH(QString, archive);
    QFETCH(QString, folder);
    // Remembered so the test can show that a failing call neither creates nor removes anything at
    // the archive path.
    const bool existed = QFileInfo::exists(archive);
    QVERIFY(!BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(folder).constData()));
    // For "archive is a folder" the path exists, yet it still must be no regular file.
    QCOMPARE(QFileInfo(archive).isFile(), false);
    QCOMPARE(QFileInfo::exists(archive), existed);
}

// A missing file among the given names ends the packing with -1. The archive then holds the
// entries written before it and both readers still accept it.
void TstZipWriter::missingFileStopsWithTheEntriesBefore()
{
    const QString folder = fresh(QStringLiteral("partly"));
    writeFile(folder + QStringLiteral("/a.mp4"), "first");
    writeFile(folder + QStringLiteral("/c.mp4"), "third");
    const QString archive = BX_Test::tempPath(QStringLiteral("partly.zip"));
    const char *names[] = {"/a.mp4", "/b.mp4", "/c.mp4"};
    QCOMPARE(BX_MINIZIP::Wrapper::zipFiles(utf8(archive).constData(), utf8(folder).constData(), 3, names), -1);
    QMap<QString, Entry> entries;
    QVERIFY(readArchive(archive, &entries));
    // c.mp4 comes after the missing b.mp4 and is not added.
    QCOMPARE(entries.keys(), QStringList{QStringLiteral("a.mp4")});
    bool tested = false;
    QCOMPARE(pythonNames(archive, &tested), QStringList{QStringLiteral("a.mp4")});
    QVERIFY(tested);
}

void TstZipWriter::entryTimeIsTheModificationTime()
{
    const QString folder = fresh(QStringLiteral("timed"));
    const QString path = folder + QStringLiteral("/clip.mp4");
    writeFile(path, "clip");
    {
        // setFileTime needs an open file, hence a second open after writeFile closed it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Local time 2024-03-05 14:30:20.
        QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 20)), QFileDevice::FileModificationTime));
    }
    tm_zip_s time = {};
    BX_MINIZIP::Wrapper::filetime(utf8(path).constData(), &time, nullptr);
    // tm_zip_s counts years from 1900 and months from 0: 2024 gives 124, and March gives 2.
    QCOMPARE(int(time.tm_year), 124);
    QCOMPARE(int(time.tm_mon), 2);
    QCOMPARE(int(time.tm_mday), 5);
    QCOMPARE(int(time.tm_hour), 14);
    QCOMPARE(int(time.tm_min), 30);
    QCOMPARE(int(time.tm_sec), 20);

    const QString archive = BX_Test::tempPath(QStringLiteral("timed.zip"));
    QVERIFY(BX_MINIZIP::Wrapper::recursiveZipFiles(utf8(archive).constData(), utf8(folder).constData()));
    QMap<QString, Entry> entries;
    QVERIFY(readArchive(archive, &entries));
    const tm_unz date = entries.value(QStringLiteral("clip.mp4")).date;
    // The reader's tm_unz holds the full year, 2024, while its months also start at 0.
    QCOMPARE(int(date.tm_year), 2024);
    QCOMPARE(int(date.tm_mon), 2);
    QCOMPARE(int(date.tm_mday), 5);
    QCOMPARE(int(date.tm_hour), 14);
    QCOMPARE(int(date.tm_min), 30);
    QCOMPARE(int(date.tm_sec), 20);

    // "-" and a missing file give the epoch in local time
    tm_zip_s epoch = {};
    BX_MINIZIP::Wrapper::filetime("-", &epoch, nullptr);
    // The epoch in the local time zone. Only year and hour are compared, since both shift with the
    // zone; UTC-5, for example, gives 1969 and hour 19.
    const QDateTime zero = QDateTime::fromSecsSinceEpoch(0);
    QCOMPARE(int(epoch.tm_year), zero.date().year() - 1900);
    QCOMPARE(int(epoch.tm_hour), zero.time().hour());
}

void TstZipWriter::largeFileThreshold()
{
    // sparse files: no disk space is used
    const QString path = BX_Test::tempPath(QStringLiteral("large.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 0xfffffffe is 4294967294 bytes, one below the size that counts as large.
    QVERIFY(file.resize(qint64(0xfffffffeLL)));
    file.close();
    QVERIFY(!BX_MINIZIP::Wrapper::is_large_file(utf8(path).constData()));
    // resize works on the closed QFile through its file name. At 0xffffffff, one byte more, the
    // file counts as large.
    QVERIFY(file.resize(qint64(0xffffffffLL)));
    QVERIFY(BX_MINIZIP::Wrapper::is_large_file(utf8(path).constData()));
    QFile::remove(path);
    // A file that no longer exists is not large.
    QVERIFY(!BX_MINIZIP::Wrapper::is_large_file(utf8(path).constData()));
}

// The moc include is needed because this .cpp declares a Q_OBJECT class.
BX_TEST_CLASS(TstZipWriter)
#include "tst_zipwriter.moc"
