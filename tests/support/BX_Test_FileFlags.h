#pragma once
// Files and folders that refuse writes for real, even to root: the immutable
// flag (chattr +i) on a file or a folder, and a read-only bind mount of a
// folder. Each is taken off when its object goes; every flag ever set is also
// remembered, so a test's cleanup() can take off what a failed check left
// (an immutable file cannot be deleted, not even by the temporary folder).
#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace BX_Test {

class ImmutableFlag
{
public:
    explicit ImmutableFlag(const QString &path) : path(QFile::encodeName(path))
    {
        active = set(this->path, true);
        if (active)
            flagged().insert(this->path);
    }
    ~ImmutableFlag() { lift(); }
    ImmutableFlag(const ImmutableFlag &) = delete;
    ImmutableFlag &operator=(const ImmutableFlag &) = delete;

    bool isActive() const { return active; }
    // the file takes writes again
    void lift()
    {
        if (!active)
            return;
        set(path, false);
        flagged().remove(path);
        active = false;
    }
    // takes off every flag a test set and did not take off itself
    static void liftAll()
    {
        const QSet<QByteArray> left = flagged();
        for (const QByteArray &path : left)
            set(path, false);
        flagged().clear();
    }

private:
    static QSet<QByteArray> &flagged()
    {
        static QSet<QByteArray> paths;
        return paths;
    }
    static bool set(const QByteArray &path, bool on)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QByteArray path;
    bool active = false;
};

// `source` seen read-only at `target` (an empty folder), as a drive or a
// network folder mounted read-only shows it; unmounted when it goes.
class ReadOnlyMount
{
public:
    ReadOnlyMount(const QString &source, const QString &target) : target(QFile::encodeName(target))
    {
        if (mount(QFile::encodeName(source).constData(), this->target.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        mounted = true;
        active = remount(true);
    }
    ~ReadOnlyMount()
    {
        if (mounted)
            umount2(target.constData(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    bool isActive() const { return active; }
    // the drive takes writes again, under the same name
    bool makeWritable() { return mounted && remount(false); }

private:
    bool remount(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0);
        return mount(nullptr, target.constData(), nullptr, flags, nullptr) == 0;
    }

    QByteArray target;
    bool mounted = false;
    bool active = false;
};

}
