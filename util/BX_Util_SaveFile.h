#pragma once
// Writing a file the user chose, whole or not at all. The bytes go to a
// temporary file beside the target, which replaces the target only when
// every byte reached the disk; a full disk, a quota or a file size limit
// leaves no file, or the earlier file of that name as it was. A target that
// exists and is no regular file (a folder, a device such as /dev/full, a
// pipe) is never written: the rename at the end would replace it.
#include <QString>

class QByteArray;
class QSaveFile;

class BX_Util_SaveFile
{
public:
    BX_Util_SaveFile() = delete;

    // The message that refuses the path, or an empty text when it may be
    // written (it does not exist yet, or it is a regular file).
    static QString refusal(const QString &path);

    // The message that refuses reading the path, or an empty text when it
    // may be opened (it is a regular file, or it does not exist and the
    // reader's own open tells so). A pipe holds the reader until another
    // program writes into it and a device may never end, so a file the
    // user chose is read only when it is a regular file.
    static QString readRefusal(const QString &path);

    // Opens the save file on its target unless the target is refused.
    // On failure *error (when given) names the reason.
    static bool open(QSaveFile &file, QString *error = nullptr);

    // Flushes what is buffered, checks every write and renames the
    // temporary file over the target. QSaveFile::commit() alone answers
    // true after a failed flush and puts the cut-off file in place, so the
    // flush is checked first. On failure the temporary file is dropped.
    static bool commit(QSaveFile &file, QString *error = nullptr);

    // open, write, commit
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};
