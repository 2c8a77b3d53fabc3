// The background load of the web browser's libraries.
//
// Loading the module at the first showing costs the loader's work for every
// library the web engine needs (mapping, relocating, binding symbols): a
// good part of the browser's first showing. Most of those libraries can be
// loaded on a worker thread while the window sits idle, so that the first
// showing finds them in the process.
//
// Not all of them: a library's static initialisers run in the thread that
// loads it, and the web engine's own libraries (libQt6WebEngine*) look at the
// application object and its graphics context while they initialise. They,
// and the module above them, stay for the GUI thread. Every other library is
// loaded one at a time (so the GUI thread, should it load a library itself,
// waits for one of them at most), and none is loaded once the module is.
#include "BX_UI_WebView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSet>

#include <atomic>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <mutex>
#include <thread>

namespace {

// bounds for what is read from a library file (a damaged file is skipped)
constexpr qint64 maxFileSize = qint64(1) << 31;
constexpr int maxNeeded = 512;
constexpr int maxLibraries = 1024;
constexpr int maxDepth = 8;
// a dynamic section of a real library holds a few dozen entries (this is a MiB)
constexpr quint64 maxDynamicEntries = 65536;
// the longest file name the file system takes
constexpr quint64 maxNameLength = NAME_MAX;

// A piece of the file, read (never mapped: a file cut short while it is
// read, as a library being replaced in place, would end a mapped read with
// SIGBUS; a read merely comes up short and the file counts as damaged).
bool readAt(QFile &file, quint64 offset, void *to, quint64 length)
{
    if (offset > quint64(file.size()) || quint64(file.size()) - offset < length || !file.seek(qint64(offset)))
        return false;
    return file.read(static_cast<char *>(to), qint64(length)) == qint64(length);
}

template <class T> bool readAt(QFile &file, quint64 offset, T &value)
{
    return readAt(file, offset, &value, sizeof(T));
}

// the segment table's entry i (its place cannot wrap: e_phnum * e_phentsize stays small)
bool segmentAt(QFile &file, const Elf64_Ehdr &header, int i, Elf64_Phdr &segment)
{
    const quint64 at = quint64(i) * header.e_phentsize;
    if (header.e_phoff > ~quint64(0) - at)
        return false;
    return readAt(file, header.e_phoff + at, segment);
}

// file offset of a virtual address, through the loadable segments that lie in the file
bool fileOffset(QFile &file, const Elf64_Ehdr &header, quint64 address, quint64 &offset)
{
    const quint64 size = quint64(file.size());
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!segmentAt(file, header, i, segment))
            return false;
        if (segment.p_type == PT_LOAD && segment.p_offset <= size && size - segment.p_offset >= segment.p_filesz
            && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz) {
            offset = segment.p_offset + (address - segment.p_vaddr);
            return true;
        }
    }
    return false;
}

// a library's name as the loader looks it up: no path, nothing that names a folder
bool isLibraryName(const QByteArray &name)
{
    return !name.isEmpty() && quint64(name.size()) <= maxNameLength && !name.contains('/') && name != "."
        && name != "..";
}

} // namespace

namespace BX_UI_WebView {

QStringList neededLibraries(const QString &path)
{
    // a regular file only: opening a pipe would wait for a writer
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < qint64(sizeof(Elf64_Ehdr)) || file.size() > maxFileSize)
        return {};
    Elf64_Ehdr header{};
    if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
        return {};
    quint64 dynamicOffset = 0, dynamicSize = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!segmentAt(file, header, i, segment))
            return {};
        if (segment.p_type == PT_DYNAMIC) {
            dynamicOffset = segment.p_offset;
            dynamicSize = segment.p_filesz;
        }
    }
    // the whole section at once, as far as it lies in the file
    const quint64 entries = qMin(dynamicSize / sizeof(Elf64_Dyn), maxDynamicEntries);
    if (entries == 0 || dynamicOffset > quint64(file.size()))
        return {};
    QList<Elf64_Dyn> dynamic(qsizetype(qMin(entries, (quint64(file.size()) - dynamicOffset) / sizeof(Elf64_Dyn))));
    if (dynamic.isEmpty() || !readAt(file, dynamicOffset, dynamic.data(), quint64(dynamic.size()) * sizeof(Elf64_Dyn)))
        return {};
    QList<quint64> needed;
    quint64 stringsAddress = 0, stringsSize = 0;
    for (const Elf64_Dyn &entry : std::as_const(dynamic)) {
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_NEEDED && needed.size() < maxNeeded)
            needed << entry.d_un.d_val;
        else if (entry.d_tag == DT_STRTAB)
            stringsAddress = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_STRSZ)
            stringsSize = entry.d_un.d_val;
    }
    quint64 strings = 0;
    if (needed.isEmpty() || !fileOffset(file, header, stringsAddress, strings) || strings > quint64(file.size())
        || quint64(file.size()) - strings < stringsSize)
        return {};
    QStringList names;
    for (const quint64 name : std::as_const(needed)) {
        if (name >= stringsSize)
            continue;
        // the name and its ending NUL, within the string table
        QByteArray text(qsizetype(qMin(stringsSize - name, maxNameLength + 1)), '\0');
        if (!readAt(file, strings + name, text.data(), quint64(text.size())))
            return {};
        const qsizetype end = text.indexOf('\0');
        if (end < 0)
            continue;
        text.truncate(end);
        // a name, not a path: the loader looks it up itself
        if (isLibraryName(text))
            names << QFile::decodeName(text);
    }
    return names;
}

bool isWholeLibrary(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < qint64(sizeof(Elf64_Ehdr)) || file.size() > maxFileSize)
        return false;
    const quint64 size = quint64(file.size());
    Elf64_Ehdr header{};
    if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0)
        return false;
    // the section table comes last: a file cut anywhere loses it
    if (header.e_shnum > 0
        && (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shoff > size
            || (size - header.e_shoff) / sizeof(Elf64_Shdr) < header.e_shnum))
        return false;
    bool dynamic = false;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!segmentAt(file, header, i, segment))
            return false;
        const bool inFile = segment.p_offset <= size && size - segment.p_offset >= segment.p_filesz;
        if ((segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC) && !inFile)
            return false;
        dynamic = dynamic || segment.p_type == PT_DYNAMIC;
    }
    return dynamic;
}

bool loadsOnGuiThread(const QString &soname)
{
    return soname.startsWith(QLatin1String("libQt6WebEngine"));
}

QStringList librariesAhead(const QString &modulePath, const QString &qtLibraries)
{
    QStringList ahead;
    QSet<QString> seen;
    // the module and the web engine's own libraries are walked through,
    // never loaded here; every other library is loaded with what it needs
    QList<QPair<QString, int>> walk{{modulePath, 0}};
    while (!walk.isEmpty() && seen.size() < maxLibraries) {
        const auto [path, depth] = walk.takeFirst();
        for (const QString &soname : neededLibraries(path)) {
            if (seen.contains(soname))
                continue;
            seen.insert(soname);
            if (!loadsOnGuiThread(soname)) {
                ahead << soname;
            } else if (depth < maxDepth) {
                const QString file = qtLibraries + QLatin1Char('/') + soname;
                if (QFileInfo::exists(file))
                    walk << qMakePair(file, depth + 1);
            }
        }
    }
    return ahead;
}

} // namespace BX_UI_WebView

namespace {

struct Preload
{
    std::mutex mutex;
    std::thread thread;
    bool started = false;
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
};

Preload &preload()
{
    static Preload instance;
    return instance;
}

// the application object goes: a load under way ends before the libraries' teardown
void endPreload()
{
    Preload &p = preload();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.stop = true;
    if (p.thread.joinable())
        p.thread.join();
}

} // namespace

namespace BX_UI_WebView {

void loadLibraries(const QStringList &sonames, const QString &qtLibraries)
{
    for (const QString &soname : sonames) {
        // the first showing came first: the module brought them all
        if (preload().stop || BX_UI_WebView::isLoaded())
            break;
        const QByteArray name = QFile::encodeName(soname);
        if (void *handle = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
            dlclose(handle); // in the process already
            continue;
        }
        // The loader's own search first (LD_LIBRARY_PATH, its cache, the
        // system's folders), the one the web engine's needs go through: the
        // process gets the file it would get without the load ahead. Qt's
        // folder only for what that search does not find (a Qt of its own,
        // whose engine finds its neighbours beside itself).
        // Either way it stays loaded for the rest of the process, as the module does.
        if (dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL))
            continue;
        const QString searchError = QString::fromLocal8Bit(dlerror());
        const QString inQt = qtLibraries + QLatin1Char('/') + soname;
        if (QFileInfo(inQt).isFile() && dlopen(QFile::encodeName(inQt).constData(), RTLD_NOW | RTLD_LOCAL))
            continue;
        qWarning().noquote() << "the web browser's library" << soname << "was not loaded ahead:" << searchError;
    }
}

bool startPreload(const QString &modulePath)
{
    Preload &p = preload();
    std::lock_guard<std::mutex> lock(p.mutex);
    // once per process, and never when there is nothing to load
    if (p.started || isLoaded() || !QFileInfo(modulePath).isFile() || !QCoreApplication::instance())
        return false;
    p.started = true;
    const QString qtLibraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    qAddPostRoutine(endPreload);
    p.thread = std::thread([modulePath, qtLibraries] {
        loadLibraries(librariesAhead(modulePath, qtLibraries), qtLibraries);
        preload().ended = true;
    });
    return true;
}

bool preloadInBackground()
{
    return startPreload(modulePath());
}

bool preloadEnded()
{
    return preload().ended;
}

void waitForPreload()
{
    Preload &p = preload();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.thread.joinable())
        p.thread.join();
}

} // namespace BX_UI_WebView
