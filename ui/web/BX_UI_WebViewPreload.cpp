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

template <class T> bool readAt(const uchar *data, qint64 size, quint64 offset, T &value)
{
    if (offset > quint64(size) || quint64(size) - offset < sizeof(T))
        return false;
    std::memcpy(&value, data + offset, sizeof(T));
    return true;
}

// file offset of a virtual address, through the loadable segments
bool fileOffset(const uchar *data, qint64 size, const Elf64_Ehdr &header, quint64 address, quint64 &offset)
{
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(data, size, header.e_phoff + quint64(i) * header.e_phentsize, segment))
            return false;
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr
            && address - segment.p_vaddr < segment.p_filesz) {
            offset = segment.p_offset + (address - segment.p_vaddr);
            return true;
        }
    }
    return false;
}

} // namespace

namespace BX_UI_WebView {

QStringList neededLibraries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < qint64(sizeof(Elf64_Ehdr)) || file.size() > maxFileSize)
        return {};
    const qint64 size = file.size();
    const uchar *data = file.map(0, size);
    if (!data)
        return {};
    Elf64_Ehdr header{};
    if (!readAt(data, size, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
        return {};
    quint64 dynamicOffset = 0, dynamicSize = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(data, size, header.e_phoff + quint64(i) * header.e_phentsize, segment))
            return {};
        if (segment.p_type == PT_DYNAMIC) {
            dynamicOffset = segment.p_offset;
            dynamicSize = segment.p_filesz;
        }
    }
    QList<quint64> needed;
    quint64 stringsAddress = 0, stringsSize = 0;
    for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= dynamicSize; at += sizeof(Elf64_Dyn)) {
        Elf64_Dyn entry{};
        if (!readAt(data, size, dynamicOffset + at, entry) || entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_NEEDED && needed.size() < maxNeeded)
            needed << entry.d_un.d_val;
        else if (entry.d_tag == DT_STRTAB)
            stringsAddress = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_STRSZ)
            stringsSize = entry.d_un.d_val;
    }
    quint64 strings = 0;
    if (needed.isEmpty() || !fileOffset(data, size, header, stringsAddress, strings) || strings > quint64(size)
        || quint64(size) - strings < stringsSize)
        return {};
    QStringList names;
    for (const quint64 name : needed) {
        if (name >= stringsSize)
            continue;
        const char *text = reinterpret_cast<const char *>(data + strings + name);
        const size_t length = strnlen(text, stringsSize - name);
        // a name, not a path: the loader looks it up itself
        const QString soname = QString::fromLocal8Bit(text, qsizetype(length));
        if (length < stringsSize - name && !soname.isEmpty() && !soname.contains(QLatin1Char('/')))
            names << soname;
    }
    return names;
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
};

Preload &preload()
{
    static Preload instance;
    return instance;
}

void loadAhead(const QStringList &sonames, const QString &qtLibraries)
{
    Preload &p = preload();
    for (const QString &soname : sonames) {
        // the first showing came first: the module brought them all
        if (p.stop || BX_UI_WebView::isLoaded())
            break;
        const QByteArray name = QFile::encodeName(soname);
        if (void *handle = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
            dlclose(handle); // in the process already
            continue;
        }
        // where Qt's libraries lie, the one the engine finds there; else the loader's own search
        const QString inQt = qtLibraries + QLatin1Char('/') + soname;
        const QByteArray file = QFileInfo::exists(inQt) ? QFile::encodeName(inQt) : name;
        // stays loaded for the rest of the process, as the module does
        if (!dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL))
            qWarning().noquote() << "the web browser's library" << soname << "was not loaded ahead:" << dlerror();
    }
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
        loadAhead(librariesAhead(modulePath, qtLibraries), qtLibraries);
    });
    return true;
}

bool preloadInBackground()
{
    return startPreload(modulePath());
}

void waitForPreload()
{
    Preload &p = preload();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.thread.joinable())
        p.thread.join();
}

} // namespace BX_UI_WebView
