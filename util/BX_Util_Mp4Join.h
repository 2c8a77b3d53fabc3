#pragma once
// Joins mp4 files of one video track each, written by the same encoder at
// the same settings, into one mp4 file that plays them one after another:
// the samples are copied (never decoded again) and the sample tables are
// merged. Parts whose codec configuration, time scales or picture size
// differ, or whose boxes are damaged, are refused with a reason; nothing is
// written for them.
//
// The written file is ftyp, mdat (every part's sample bytes in order, copied
// in pieces, never a whole part in memory) and moov.
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

class BX_Util_Mp4Join
{
public:
    // Called between copied pieces with the bytes copied so far and the
    // bytes to copy; false stops the join (it fails with "cancelled").
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Writes the joined file to `out` from its current position. On failure
    // `error` says why, and what was written to `out` is no valid file.
    static bool join(const QStringList &parts, QIODevice &out, QString *error = nullptr,
                     const Progress &progress = Progress());

    // Writes the joined file under a temporary name in the target's folder
    // and renames it on success, so a failed join leaves no target behind
    // (an existing target stays as it was).
    static bool join(const QStringList &parts, const QString &target, QString *error = nullptr,
                     const Progress &progress = Progress());
};
