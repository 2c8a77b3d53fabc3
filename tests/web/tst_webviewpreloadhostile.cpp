// The background load of the web browser's libraries against files it was
// not made for: library files damaged or written to mislead (names that
// are paths, names without end, offsets that wrap, tables beyond the end),
// libraries that name each other, a pipe where a library should be, a file
// cut short while it is read, and a library that the loader's own search
// finds elsewhere than in Qt's library folder.
#include "BX_TestRegistry.h"
#include "BX_UI_WebView.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// where the parts of a library made by libraryFile() lie
constexpr int segmentsAt = sizeof(Elf64_Ehdr);
constexpr int dynamicSegmentAt = segmentsAt + sizeof(Elf64_Phdr);
constexpr int dynamicAt = segmentsAt + 2 * sizeof(Elf64_Phdr);

template <class T> void putAt(QByteArray &bytes, qsizetype at, T value)
{
    bytes.replace(at, sizeof(T), QByteArray(reinterpret_cast<const char *>(&value), sizeof(T)));
}

// A small 64-bit shared library as the loader reads it: the header, one
// loadable segment over the whole file (addresses equal offsets), the
// dynamic segment with one needed entry per name, and the string table.
QByteArray libraryFile(const QList<QByteArray> &needed)
{
    QByteArray strings(1, '\0');
    QList<quint64> offsets;
    for (const QByteArray &name : needed) {
        offsets << quint64(strings.size());
        strings += name + '\0';
    }
    const quint64 entries = quint64(needed.size()) + 3;
    const quint64 stringsAt = dynamicAt + entries * sizeof(Elf64_Dyn);
    const quint64 size = stringsAt + quint64(strings.size());

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_phoff = segmentsAt;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_phentsize = sizeof(Elf64_Phdr);
    header.e_phnum = 2;
    Elf64_Phdr load{};
    load.p_type = PT_LOAD;
    load.p_filesz = load.p_memsz = size;
    Elf64_Phdr dynamic{};
    dynamic.p_type = PT_DYNAMIC;
    dynamic.p_offset = dynamic.p_vaddr = dynamicAt;
    dynamic.p_filesz = dynamic.p_memsz = entries * sizeof(Elf64_Dyn);

    QByteArray bytes(qsizetype(size), '\0');
    putAt(bytes, 0, header);
    putAt(bytes, segmentsAt, load);
    putAt(bytes, dynamicSegmentAt, dynamic);
    qsizetype at = dynamicAt;
    for (const quint64 offset : offsets) {
        putAt(bytes, at, Elf64_Dyn{DT_NEEDED, {offset}});
        at += sizeof(Elf64_Dyn);
    }
    putAt(bytes, at, Elf64_Dyn{DT_STRTAB, {stringsAt}});
    putAt(bytes, at + qsizetype(sizeof(Elf64_Dyn)), Elf64_Dyn{DT_STRSZ, {quint64(strings.size())}});
    putAt(bytes, at + 2 * qsizetype(sizeof(Elf64_Dyn)), Elf64_Dyn{DT_NULL, {0}});
    bytes.replace(qsizetype(stringsAt), strings.size(), strings);
    return bytes;
}

bool writeLibrary(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray moduleFileBytes()
{
    QFile file(BX_UI_WebView::modulePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// what the loader would take as a name: no path, no folder, not too long
void verifyOnlyNames(const QStringList &names, const QByteArray &context)
{
    QVERIFY2(names.size() <= 512, context.constData());
    for (const QString &name : names) {
        const QByteArray bytes = QFile::encodeName(name);
        QVERIFY2(!bytes.isEmpty() && bytes.size() <= 255, (context + ": " + bytes.left(60)).constData());
        QVERIFY2(!bytes.contains('/') && bytes != "." && bytes != "..", (context + ": " + bytes).constData());
    }
}

// The child of theLoadersOwnSearchComesFirst: it loads the probe library as
// the background load would and says which file the process got. It runs
// before the tests' main, in a child process started with the variable set.
int loadProbeInChild(dl_phdr_info *info, size_t, void *)
{
    if (QByteArray(info->dlpi_name).endsWith("/libbxprobe.so"))
        std::printf("loaded %s\n", info->dlpi_name);
    return 0;
}

const bool probeChild = [] {
    const QByteArray qtLibraries = qgetenv("BX_TEST_PRELOAD_PROBE");
    if (qtLibraries.isEmpty())
        return false;
    BX_UI_WebView::loadLibraries({QStringLiteral("libbxprobe.so")}, QFile::decodeName(qtLibraries));
    dl_iterate_phdr(loadProbeInChild, nullptr);
    std::fflush(stdout);
    std::_Exit(0);
}();

} // namespace

class TstWebViewPreloadHostile : public QObject
{
    Q_OBJECT

private slots:
    void theMadeLibraryReadsAsItsNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libmade.so"));
        QVERIFY(writeLibrary(path, libraryFile({"libeins.so.1", "libzwei.so.2"})));
        QCOMPARE(BX_UI_WebView::neededLibraries(path), QStringList({"libeins.so.1", "libzwei.so.2"}));
    }

    void aMisleadingLibraryYieldsOnlyNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        const QList<QByteArray> two{"libeins.so.1", "libzwei.so.2"};
        const QStringList both{"libeins.so.1", "libzwei.so.2"};

        QTest::newRow("a path") << libraryFile({"/tmp/libfremd.so", "libeins.so.1", "../libfremd.so"})
                                << QStringList{"libeins.so.1"};
        QTest::newRow("the folders . and ..")
            << libraryFile({".", "..", "libeins.so.1"}) << QStringList{"libeins.so.1"};
        QTest::newRow("a name longer than a file name may be")
            << libraryFile({QByteArray(300, 'a') + ".so", "libeins.so.1"}) << QStringList{"libeins.so.1"};
        QTest::newRow("a name of 64 KiB") << libraryFile({"libeins.so.1", QByteArray(65536, 'b')})
                                          << QStringList{"libeins.so.1"};

        QByteArray noEnd = libraryFile(two);
        // the string table ends before the last name's NUL
        const quint64 stringsSize = quint64(1 + 13 + 12);
        putAt(noEnd, dynamicAt + 3 * qsizetype(sizeof(Elf64_Dyn)), Elf64_Dyn{DT_STRSZ, {stringsSize}});
        QTest::newRow("a string table without its last NUL") << noEnd << QStringList{"libeins.so.1"};

        QByteArray beyond = libraryFile(two);
        putAt(beyond, dynamicSegmentAt + 8, quint64(beyond.size() + 16)); // p_offset
        QTest::newRow("the dynamic segment past the end") << beyond << QStringList();

        QByteArray wrapping = libraryFile(two);
        putAt(wrapping, dynamicSegmentAt + 8, ~quint64(0) - 7);
        QTest::newRow("the dynamic segment's offset wraps") << wrapping << QStringList();

        QByteArray endless = libraryFile(two);
        putAt(endless, dynamicSegmentAt + 32, ~quint64(0)); // p_filesz
        QTest::newRow("the dynamic segment endless") << endless << both;

        QByteArray segmentsWrap = libraryFile(two);
        putAt(segmentsWrap, 32, ~quint64(0) - 55); // e_phoff: the second entry would wrap to 0
        QTest::newRow("the segment table's offset wraps") << segmentsWrap << QStringList();

        QByteArray mostSegments = libraryFile(two);
        putAt(mostSegments, 56, quint16(0xffff)); // e_phnum
        QTest::newRow("65535 segments") << mostSegments << QStringList();

        QByteArray loadBeyond = libraryFile(two);
        putAt(loadBeyond, segmentsAt + 8, quint64(loadBeyond.size() - 8)); // the load segment's p_offset
        QTest::newRow("the loadable segment past the end") << loadBeyond << QStringList();

        QByteArray stringsWrap = libraryFile(two);
        putAt(stringsWrap, dynamicAt + 2 * qsizetype(sizeof(Elf64_Dyn)), Elf64_Dyn{DT_STRTAB, {~quint64(0) - 3}});
        QTest::newRow("the string table's address wraps") << stringsWrap << QStringList();

        QByteArray hugeStrings = libraryFile(two);
        putAt(hugeStrings, dynamicAt + 3 * qsizetype(sizeof(Elf64_Dyn)), Elf64_Dyn{DT_STRSZ, {~quint64(0)}});
        QTest::newRow("the string table endless") << hugeStrings << QStringList();

        QList<QByteArray> many(5000, "libeins.so.1");
        QTest::newRow("one name 5000 times") << libraryFile(many) << QStringList(512, QStringLiteral("libeins.so.1"));
    }

    void aMisleadingLibraryYieldsOnlyNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libmisleading.so"));
        QVERIFY(writeLibrary(path, bytes));
        QCOMPARE(BX_UI_WebView::neededLibraries(path), names);
    }

    // random damage to a made library and to the real module: never a
    // crash, never anything but names
    void randomDamageYieldsOnlyNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libdamaged.so"));
        QRandomGenerator random(52);
        const QByteArray made = libraryFile({"libeins.so.1", "libzwei.so.2", "libdrei.so.3"});
        const QByteArray module = moduleFileBytes();
        QVERIFY(module.size() > 8192);
        for (int round = 0; round < 1500; ++round) {
            QByteArray bytes = round % 10 == 9 ? module : made;
            // mostly in the header, the tables and the names, where a byte matters
            const int changes = 1 + int(random.bounded(8));
            const qsizetype front = qMin<qsizetype>(bytes.size(), round % 10 == 9 ? 4096 : bytes.size());
            for (int i = 0; i < changes; ++i) {
                const qsizetype at = qsizetype(random.bounded(quint32(front)));
                switch (random.bounded(4)) {
                case 0: bytes[at] = char(random.bounded(256)); break;
                case 1: bytes[at] = char(0xff); break;
                case 2: bytes[at] = 0; break;
                default: bytes[at] = '/'; break;
                }
            }
            if (random.bounded(5) == 0)
                bytes.truncate(qsizetype(random.bounded(quint32(bytes.size()))));
            QVERIFY(writeLibrary(path, bytes));
            verifyOnlyNames(BX_UI_WebView::neededLibraries(path), "round " + QByteArray::number(round));
        }
    }

    // the engine's libraries naming themselves and each other are each read once
    void librariesThatNameEachOtherEnd()
    {
        QTemporaryDir dir;
        const QString qt = dir.filePath(QStringLiteral("qt"));
        QVERIFY(QDir().mkpath(qt));
        QVERIFY(writeLibrary(qt + "/libQt6WebEngineEins.so", libraryFile({"libQt6WebEngineEins.so", "libQt6WebEngineZwei.so", "libeins.so.1"})));
        QVERIFY(writeLibrary(qt + "/libQt6WebEngineZwei.so", libraryFile({"libQt6WebEngineEins.so", "libzwei.so.2", "libQt6WebEngineFehlt.so", "libeins.so.1"})));
        const QString module = dir.filePath(QStringLiteral("libbx_webview.so"));
        QVERIFY(writeLibrary(module, libraryFile({"libQt6WebEngineEins.so", "libQt6WebEngineZwei.so"})));
        QCOMPARE(BX_UI_WebView::librariesAhead(module, qt), QStringList({"libeins.so.1", "libzwei.so.2"}));
    }

    // a pipe named like one of the engine's libraries: opening it to read
    // would wait for a writer for ever, and the program's end with it
    void aPipeIsNoLibrary()
    {
        QTemporaryDir dir;
        const QString qt = dir.filePath(QStringLiteral("qt"));
        QVERIFY(QDir().mkpath(qt));
        const QByteArray pipe = QFile::encodeName(qt + "/libQt6WebEngineRohr.so");
        QVERIFY(mkfifo(pipe.constData(), 0600) == 0);
        const QString module = dir.filePath(QStringLiteral("libbx_webview.so"));
        QVERIFY(writeLibrary(module, libraryFile({"libQt6WebEngineRohr.so", "libeins.so.1"})));
        std::atomic<bool> done{false};
        QStringList ahead;
        std::thread reader([&] {
            ahead = BX_UI_WebView::librariesAhead(module, qt);
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done.load(); }, 10000)) {
            // let the waiting reader go, so that the test can end
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        reader.join();
        QVERIFY2(done, "the reader waited at the pipe");
        QCOMPARE(ahead, QStringList{"libeins.so.1"});
    }

    // A library replaced in place while it is read (cut to nothing and
    // written anew, over and over): the reader sees the whole file, a part
    // of it or nothing, and goes on.
    void aLibraryCutWhileItIsReadIsSkipped()
    {
        const QByteArray module = moduleFileBytes();
        QVERIFY(module.size() > 8192);
        const QStringList all = BX_UI_WebView::neededLibraries(BX_UI_WebView::modulePath());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libchanging.so"));
        QVERIFY(writeLibrary(path, module));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            while (!stop) {
                if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, module.constData(), size_t(module.size()), 0) != module.size())
                    break;
            }
        });
        for (int round = 0; round < 3000; ++round) {
            const QStringList names = BX_UI_WebView::neededLibraries(path);
            for (const QString &name : names)
                QVERIFY2(all.contains(name), qPrintable(name));
        }
        stop = true;
        writer.join();
        ::close(fd);
        QVERIFY(writeLibrary(path, module));
        QCOMPARE(BX_UI_WebView::neededLibraries(path), all);
    }

    // The loader crashes on a library cut short (it maps what the headers
    // promise): the browser checks its module before it loads it.
    void aModuleCutShortIsNoWholeLibrary()
    {
        const QByteArray module = moduleFileBytes();
        QVERIFY(module.size() > 8192);
        QVERIFY(BX_UI_WebView::isWholeLibrary(BX_UI_WebView::modulePath()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libcut.so"));
        QVERIFY(!BX_UI_WebView::isWholeLibrary(path)); // missing
        QVERIFY(!BX_UI_WebView::isWholeLibrary(dir.path())); // a folder
        QVERIFY(writeLibrary(path, module));
        QVERIFY(BX_UI_WebView::isWholeLibrary(path));
        for (const qsizetype cut : {qsizetype(0), qsizetype(40), qsizetype(3000), module.size() / 2, module.size() - 1}) {
            QVERIFY(writeLibrary(path, module.left(cut)));
            QVERIFY2(!BX_UI_WebView::isWholeLibrary(path), qPrintable(QString::number(cut)));
        }
        // a made library without a section table, its segments in the file
        QVERIFY(writeLibrary(path, libraryFile({"libeins.so.1"})));
        QVERIFY(BX_UI_WebView::isWholeLibrary(path));
    }

    // With LD_LIBRARY_PATH naming a folder, the loader takes a library from
    // there before anywhere else, for the web engine as for any program: the
    // background load must not put Qt's folder's copy into the process
    // instead. Only what the loader's search does not find is taken from
    // Qt's folder (where a relocated Qt's engine finds its neighbours).
    void theLoadersOwnSearchComesFirst_data()
    {
        QTest::addColumn<bool>("inSearchPath");
        QTest::newRow("in the loader's search path") << true;
        QTest::newRow("only in Qt's folder") << false;
    }

    void theLoadersOwnSearchComesFirst()
    {
        QFETCH(bool, inSearchPath);
        QTemporaryDir dir;
        const QString qt = dir.filePath(QStringLiteral("qt"));
        const QString search = dir.filePath(QStringLiteral("search"));
        QVERIFY(QDir().mkpath(qt) && QDir().mkpath(search));
        // a library that initialises nothing and whose needs are in the process
        QVERIFY(QFile::copy(BX_UI_WebView::modulePath(), qt + "/libbxprobe.so"));
        if (inSearchPath)
            QVERIFY(QFile::copy(BX_UI_WebView::modulePath(), search + "/libbxprobe.so"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), search);
        environment.insert(QStringLiteral("BX_TEST_PRELOAD_PROBE"), qt);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QString expected = (inSearchPath ? search : qt) + QStringLiteral("/libbxprobe.so");
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), QStringLiteral("loaded ") + expected);
    }
};

BX_TEST_CLASS(TstWebViewPreloadHostile)
#include "tst_webviewpreloadhostile.moc"
