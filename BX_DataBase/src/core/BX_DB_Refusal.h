#pragma once
// What the coach reads when the file refuses a write or a read: one sentence
// in his language that names the file and what he can do, chosen by the
// cause SQLite reports; the driver's own text follows as a detail line.
#include <QCoreApplication>
#include <QSqlError>
#include <QString>

class BX_DB_Refusal
{
    Q_DECLARE_TR_FUNCTIONS(BX_DB_Refusal)
public:
    enum eCause {
        eCauseNone,      // no refusal of SQLite (a check of the program's own)
        eCauseBusy,      // another program or window holds the file
        eCauseReadOnly,  // the file or its folder may not be written
        eCauseFull,      // no room left on the disk
        eCauseWrite,     // the disk did not take what was written
        eCauseMoved,     // renamed, moved or deleted while open
        eCauseCannotOpen,
        eCauseDamaged,
        eCauseOther,     // any other refusal of SQLite (a constraint, ...)
        // refusals of an opening, before anything was written
        eCausePathTooLong,      // longer than SQLite takes a file's name
        eCauseOpenReadOnly,     // the file or its folder takes no write
        eCauseOpenUnderOtherName, // another window has the same file open under another name
        eCauseOpenDamaged,      // damaged pages or a cut-off file
        // another database lies at the name of the one deleted while open
        eCauseReplaced,
        // a row changed in the window is not in the file (an older copy of
        // the database put back at its name)
        eCauseRowMissing,
    };

    // SQLite's result code of the error (extended where the driver gives
    // it), -1 when the error carries none
    static int sqliteCode(const QSqlError &error);
    // The cause of a refusal on the file `fileName`; the file and its
    // folder are looked at where SQLite's code alone does not tell (a
    // journal that cannot be made in a folder that takes no new file).
    static eCause causeOf(const QSqlError &error, const QString &fileName);
    static QString sentence(eCause cause, const QString &fileName);
    // the sentence and, on a line of its own, the driver's text
    // (atOpen: the file is being opened, so one that is not there yet was
    // never moved away)
    static QString message(const QSqlError &error, const QString &fileName, bool atOpen = false);
    // the driver's text without Qt's own words around it
    static QString detail(const QSqlError &error);
    // the sentence and, on a line of its own, the detail when there is one
    static QString withDetail(const QString &sentence, const QString &detail);
    // The refusal of a write on the open file whose name now holds another
    // database (another id) than the one deleted while open; `found` names
    // what lies there. SQLite's code is the one of a moved file.
    static QSqlError replacedError(const QString &found);
    // The refusal of a change of a row (table, id) that the file does not
    // hold: an update would change no row, which is a failure, not a success.
    static QSqlError rowMissingError(const QString &table, int id);
    // true when a new file can be made in the folder of fileName
    static bool folderTakesFiles(const QString &fileName);
    // Why an existing file takes no write now (a read-only mount, an
    // immutable file, a drive turned read-only): SQLite's read-only code
    // with the system's words, or no error when it may be written. Asked
    // of the system, not of the permission bits, which do not stop root.
    static QSqlError writeRefusal(const QString &fileName);
    // true when fileName is longer than SQLite takes the name of a file and
    // of the journal beside it
    static bool pathTooLong(const QString &fileName);
};
