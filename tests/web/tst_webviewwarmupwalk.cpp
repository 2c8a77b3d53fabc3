// The warm-up's walk through the process's memory, attacked: ranges read
// from the memory map that are mapped otherwise by the time the walk comes
// to them (a file, read-only, inaccessible, gone), and memory only read.
// The walk may make pages writable; it must never change a byte, a file, or
// the memory the process holds.
#include "BX_TestRegistry.h"
#include "BX_TestWarmUp.h"
#include "BX_UI_WebViewWarmUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/syscall.h>
#include <cstddef>
#include <sys/wait.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WarmUpWalk {

const size_t pageSize = size_t(sysconf(_SC_PAGESIZE));
constexpr size_t pages = 64;

// a field of the mapping that starts at the address, in kB (-1: no such mapping)
long smapsField(const void *start, const char *field)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray head = QByteArray::number(quintptr(start), 16) + '-';
    const QByteArray name = QByteArray(field) + ':';
    bool inside = false;
    // a file of the kernel's: no size known ahead, read to its end
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray first = line.left(line.indexOf(' '));
        // a mapping's first line ("start-end perms ..."); its fields are "Name: value"
        if (!first.endsWith(':')) {
            if (inside)
                return -1;
            inside = line.startsWith(head);
        } else if (inside && first == name) {
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Private anonymous memory of the test's own, read-write, in small pages
// (one fault each) unless huge ones are allowed; nullptr when none is given.
unsigned char *anonymousPages(size_t length, bool hugeAllowed = false)
{
    void *made = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (made == MAP_FAILED)
        return nullptr;
    if (!hugeAllowed)
        madvise(made, length, MADV_NOHUGEPAGE);
    return static_cast<unsigned char *>(made);
}

} // namespace WarmUpWalk

class TstWebViewWarmUpWalk : public QObject
{
    Q_OBJECT

private slots:
    void rangeMappedOtherwiseMeanwhile_data()
    {
        QTest::addColumn<QString>("becomes");
        for (const char *kind : {"file shared", "file private", "read-only", "inaccessible", "unmapped", "shrunk"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    // read as private anonymous memory, mapped otherwise before the walk:
    // no signal, no byte changed, no file touched, no page copied
    void rangeMappedOtherwiseMeanwhile()
    {
        using namespace WarmUpWalk;
        QFETCH(QString, becomes);
        const size_t length = pages * pageSize;
        unsigned char *data = anonymousPages(length, true);
        QVERIFY(data);
        std::memset(data, 0x5a, length);
        const std::vector<std::pair<quintptr, quintptr>> ranges{{quintptr(data), quintptr(data) + length}};

        QTemporaryDir dir(QStringLiteral("/tmp/bx-walk-XXXXXX"));
        QVERIFY(dir.isValid());
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("mapped.bin")));
        int fd = -1;
        if (becomes.startsWith(QLatin1String("file"))) {
            fd = open(path.constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
            QVERIFY(fd >= 0);
            std::vector<unsigned char> content(length, 0x33);
            QCOMPARE(write(fd, content.data(), length), ssize_t(length));
            QCOMPARE(fsync(fd), 0);
            const int flags = becomes == QLatin1String("file shared") ? MAP_SHARED : MAP_PRIVATE;
            QVERIFY(mmap(data, length, PROT_READ | PROT_WRITE, flags | MAP_FIXED, fd, 0) == data);
            // its pages read, so they are in memory
            volatile unsigned char sum = 0;
            for (size_t i = 0; i < length; i += pageSize)
                sum = sum + data[i];
            // an old time, so that any change shows
            const timespec old[2] = {{946684800, 0}, {946684800, 0}};
            QCOMPARE(futimens(fd, old), 0);
        } else if (becomes == QLatin1String("read-only")) {
            QCOMPARE(mprotect(data, length, PROT_READ), 0);
        } else if (becomes == QLatin1String("inaccessible")) {
            QCOMPARE(mprotect(data, length, PROT_NONE), 0);
        } else if (becomes == QLatin1String("unmapped")) {
            QCOMPARE(munmap(data, length), 0);
        } else if (becomes == QLatin1String("shrunk")) {
            QCOMPARE(munmap(data + length / 2, length / 2), 0);
        }
        struct stat before {};
        if (fd >= 0)
            QCOMPARE(fstat(fd, &before), 0);

        const std::atomic<bool> stop{false};
        const qint64 done = BX_UI_WebViewWarmUp::unshareRanges(ranges, stop);
        if (done < 0)
            QSKIP("this kernel cannot populate memory for writing (before 5.14)");

        if (fd >= 0) {
            struct stat after {};
            QCOMPARE(fstat(fd, &after), 0);
            // a shared file's pages written: its time changes and it is written back
            QVERIFY2(sameTime(before.st_mtim, after.st_mtim), "the file's modification time changed");
            // a private file's pages copied: memory of the process's own
            QCOMPARE(smapsField(data, "Anonymous"), 0L);
            QCOMPARE(smapsField(data, "Private_Dirty") + smapsField(data, "Shared_Dirty"), 0L);
            for (size_t i = 0; i < length; ++i)
                if (data[i] != 0x33)
                    QFAIL("a byte of the file's mapping changed");
            QCOMPARE(done, qint64(0));
            munmap(data, length);
            close(fd);
        } else if (becomes == QLatin1String("read-only")) {
            for (size_t i = 0; i < length; ++i)
                if (data[i] != 0x5a)
                    QFAIL("a byte changed");
            QCOMPARE(done, qint64(0));
            munmap(data, length);
        } else if (becomes == QLatin1String("shrunk")) {
            for (size_t i = 0; i < length / 2; ++i)
                if (data[i] != 0x5a)
                    QFAIL("a byte changed");
            QCOMPARE(done, qint64(pages / 2));
            munmap(data, length / 2);
        } else {
            QCOMPARE(done, qint64(0));
            if (becomes == QLatin1String("inaccessible"))
                munmap(data, length);
        }
    }

    // memory only ever read (a fresh allocation looked at, never filled)
    // may be backed by nothing of its own: made writable it would take
    // memory, so it stays as it is
    void memoryOnlyReadTakesNoMemory()
    {
        using namespace WarmUpWalk;
        const size_t length = pages * pageSize;
        unsigned char *data = anonymousPages(length);
        QVERIFY(data);
        volatile unsigned char sum = 0;
        for (size_t i = 0; i < length; i += pageSize)
            sum = sum + data[i];
        const long before = smapsField(data, "Rss");
        QVERIFY(before >= 0);
        const std::atomic<bool> stop{false};
        const std::vector<std::pair<quintptr, quintptr>> ranges{{quintptr(data), quintptr(data) + length}};
        if (BX_UI_WebViewWarmUp::unshareRanges(ranges, stop) < 0)
            QSKIP("this kernel cannot populate memory for writing (before 5.14)");
        QCOMPARE(smapsField(data, "Rss"), before);
        for (size_t i = 0; i < length; ++i)
            if (data[i] != 0)
                QFAIL("a byte changed");
        munmap(data, length);
    }

    // what the walk tells: the pages walked, and those of them a fork had
    // left write-protected (the figure the settle reports as made writable)
    void countsThePagesMadeWritable()
    {
        using namespace WarmUpWalk;
        const size_t length = pages * pageSize;
        std::vector<unsigned char *> buffers;
        for (int b = 0; b < 2; ++b) {
            unsigned char *made = anonymousPages(length);
            QVERIFY(made);
            buffers.push_back(made);
            std::memset(made, 0x11 * (b + 1), length);
        }
        QVERIFY(BX_TestWarmUp::forkAndReap());
        // the second written again: writable already
        for (size_t i = 0; i < length; i += pageSize)
            buffers[1][i] = 0x22;
        const std::vector<std::pair<quintptr, quintptr>> ranges{{quintptr(buffers[0]), quintptr(buffers[0]) + length},
                                                                 {quintptr(buffers[1]), quintptr(buffers[1]) + length}};
        const std::atomic<bool> stop{false};
        qint64 faults = -7;
        const qint64 done = BX_UI_WebViewWarmUp::unshareRanges(ranges, stop, &faults);
        if (done < 0)
            QSKIP("this kernel cannot populate memory for writing (before 5.14)");
        QCOMPARE(done, qint64(2 * pages));
        // the worker's own few faults aside
        QVERIFY2(faults >= qint64(pages) && faults < qint64(pages) + 8, qPrintable(QString::number(faults)));
        for (int b = 0; b < 2; ++b) {
            for (size_t i = 0; i < length; ++i)
                if (buffers[b][i] != 0x11 * (b + 1) && !(b == 1 && i % pageSize == 0 && buffers[b][i] == 0x22))
                    QFAIL("a byte changed");
            munmap(buffers[b], length);
        }
    }

    // another thread writing the same pages while the walk makes them
    // writable (after each of several forks): no write is lost or torn
    void memoryWrittenMeanwhileKeepsEveryWrite()
    {
        using namespace WarmUpWalk;
        const size_t length = pages * pageSize;
        void *made = anonymousPages(length);
        QVERIFY(made);
        auto *words = static_cast<quint64 *>(made);
        const size_t perPage = pageSize / sizeof(quint64);
        std::memset(made, 0, length);
        std::atomic<bool> done{false};
        quint64 rounds = 0;
        std::thread writer([&] {
            // every word of a page takes the round's number, the pages one by one
            while (!done.load(std::memory_order_relaxed)) {
                ++rounds;
                for (size_t page = 0; page < pages; ++page)
                    for (size_t w = 0; w < perPage; ++w)
                        words[page * perPage + w] += 1;
            }
        });
        const std::vector<std::pair<quintptr, quintptr>> ranges{{quintptr(made), quintptr(made) + length}};
        const std::atomic<bool> stop{false};
        bool known = true;
        for (int fork = 0; fork < 20 && known; ++fork) {
            const pid_t child = ::fork();
            if (child == 0)
                _exit(0);
            int status = 0;
            waitpid(child, &status, 0);
            known = BX_UI_WebViewWarmUp::unshareRanges(ranges, stop) >= 0;
        }
        done = true;
        writer.join();
        QVERIFY(rounds > 0);
        for (size_t i = 0; i < pages * perPage; ++i)
            if (words[i] != rounds)
                QFAIL(qPrintable(QStringLiteral("word %1 holds %2 after %3 rounds").arg(i).arg(words[i]).arg(rounds)));
        munmap(made, length);
        if (!known)
            QSKIP("this kernel cannot populate memory for writing (before 5.14)");
    }

    // the memory map as the walk reads it: a file under a path longer than
    // a line buffer and with spaces and " (deleted)" in its name, named
    // anonymous memory, and thousands of mappings; after a fork the
    // process's own memory behind all of them is writable again, and the
    // files' pages are not copied
    void oddMapLinesAndThousandsOfMappings()
    {
        using namespace WarmUpWalk;
        const size_t length = pages * pageSize;
        QTemporaryDir dir(QStringLiteral("/tmp/bx walk XXXXXX"));
        QVERIFY(dir.isValid());
        QString folder = dir.path();
        for (int level = 0; level < 6; ++level) {
            folder += QLatin1Char('/') + QString(200, QLatin1Char('a' + level));
            QVERIFY(QDir().mkdir(folder));
        }
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/club file (deleted)"));
        QVERIFY(path.size() > 1100);
        const int fd = open(path.constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        std::vector<unsigned char> content(length, 0x33);
        QCOMPARE(write(fd, content.data(), length), ssize_t(length));

        // the file, then memory of the process's own right after it
        void *reserved = mmap(nullptr, 2 * length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(reserved != MAP_FAILED);
        auto *file = static_cast<unsigned char *>(reserved);
        auto *own = file + length;
        QVERIFY(mmap(file, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) == file);
        QVERIFY(mmap(own, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == own);
        madvise(own, length, MADV_NOHUGEPAGE);
        volatile unsigned char sum = 0;
        for (size_t i = 0; i < length; i += pageSize)
            sum = sum + file[i];
        std::memset(own, 0x44, length);
        // a name of its own (where the kernel knows names): "[anon:...]"
#ifdef PR_SET_VMA_ANON_NAME
        prctl(PR_SET_VMA, PR_SET_VMA_ANON_NAME, own, length, "bx walk");
#endif

        // thousands of mappings, every other one read-only so that none merge
        constexpr size_t many = 3000;
        unsigned char *manyPages = anonymousPages(many * pageSize);
        QVERIFY(manyPages);
        std::memset(manyPages, 0x55, many * pageSize);
        for (size_t i = 1; i < many; i += 2)
            QCOMPARE(mprotect(manyPages + i * pageSize, pageSize, PROT_READ), 0);

        QVERIFY(BX_TestWarmUp::forkAndReap());

        const std::atomic<bool> stop{false};
        if (BX_UI_WebViewWarmUp::unshareMemory(stop) < 0)
            QSKIP("this kernel cannot populate memory for writing (before 5.14)");
        const auto faults = [] {
            rusage usage{};
            getrusage(RUSAGE_THREAD, &usage);
            return long(usage.ru_minflt);
        };
        long before = faults();
        for (size_t i = 0; i < length; i += pageSize)
            own[i] = 0x44;
        QVERIFY2(faults() - before < long(pages / 10), qPrintable(QString::number(faults() - before)));
        before = faults();
        for (size_t i = 0; i < many; i += 2)
            manyPages[i * pageSize] = 0x55;
        QVERIFY2(faults() - before < long(many / 20), qPrintable(QString::number(faults() - before)));
        // the file's pages stay the page cache's
        QCOMPARE(smapsField(file, "Anonymous"), 0L);
        for (size_t i = 0; i < length; ++i)
            if (file[i] != 0x33 || own[i] != 0x44)
                QFAIL("a byte changed");
        munmap(manyPages, many * pageSize);
        munmap(reserved, 2 * length);
        close(fd);
    }

    // a huge mapping, almost all of it never touched (reserved address
    // space): its few written pages, one at the end of a piece and one at
    // the start of the next among them, are made writable again, and not
    // a page is added
    void hugeMappingMostlyUntouched()
    {
        using namespace WarmUpWalk;
        const size_t length = size_t(8) << 30;
        void *made = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (made == MAP_FAILED)
            QSKIP("no 8 GB of address space here");
        auto *data = static_cast<unsigned char *>(made);
        madvise(data, length, MADV_NOHUGEPAGE);
        std::vector<size_t> written;
        for (size_t at = 0; at < length; at += size_t(1) << 30)
            written.push_back(at);
        const size_t bigPiece = size_t(2) << 20;
        written.push_back(bigPiece - pageSize);
        written.push_back(bigPiece);
        written.push_back(length - pageSize);
        for (size_t at : written)
            data[at] = 0x66;
        QVERIFY(BX_TestWarmUp::forkAndReap());
        const long rss = smapsField(data, "Rss");
        QCOMPARE(rss, long(written.size() * pageSize / 1024));
        const std::vector<std::pair<quintptr, quintptr>> ranges{{quintptr(data), quintptr(data) + length}};
        const std::atomic<bool> stop{false};
        qint64 faults = 0;
        const qint64 done = BX_UI_WebViewWarmUp::unshareRanges(ranges, stop, &faults);
        if (done < 0)
            QSKIP("this kernel cannot populate memory for writing (before 5.14)");
        QCOMPARE(done, qint64(written.size()));
        QVERIFY2(faults >= qint64(written.size()) && faults < qint64(written.size()) + 8,
                 qPrintable(QString::number(faults)));
        QCOMPARE(smapsField(data, "Rss"), rss);
        for (size_t at : written)
            QCOMPARE(int(data[at]), 0x66);
        munmap(data, length);
    }

    // a kernel that does not know populating for writing answers EINVAL:
    // the walk then does nothing at all (the memory stays write-protected,
    // no byte changes). Shown on a thread of its own whose calls of it are
    // refused so (a filter of that thread alone).
    void kernelWithoutTheCallDoesNothing()
    {
        using namespace WarmUpWalk;
        const size_t length = pages * pageSize;
        unsigned char *data = anonymousPages(length);
        QVERIFY(data);
        std::memset(data, 0x77, length);
        QVERIFY(BX_TestWarmUp::forkAndReap());

        bool filtered = false;
        qint64 done = 0;
        std::thread old([&] {
            sock_filter code[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_madvise, 0, 3),
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 23 /* populate for writing */, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EINVAL & SECCOMP_RET_DATA)),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            sock_fprog program{static_cast<unsigned short>(sizeof code / sizeof code[0]), code};
            filtered = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
            const std::atomic<bool> stop{false};
            if (filtered)
                done = BX_UI_WebViewWarmUp::unshareMemory(stop);
        });
        old.join();
        if (!filtered)
            QSKIP("no system call filter here");
        QCOMPARE(done, qint64(-1));
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        const long before = usage.ru_minflt;
        for (size_t i = 0; i < length; i += pageSize)
            data[i] = 0x77;
        getrusage(RUSAGE_THREAD, &usage);
        QVERIFY2(usage.ru_minflt - before >= long(pages * 9 / 10), qPrintable(QString::number(usage.ru_minflt - before)));
        for (size_t i = 0; i < length; ++i)
            if (data[i] != 0x77)
                QFAIL("a byte changed");
        munmap(data, length);
    }
};

BX_TEST_CLASS(TstWebViewWarmUpWalk)
#include "tst_webviewwarmupwalk.moc"
