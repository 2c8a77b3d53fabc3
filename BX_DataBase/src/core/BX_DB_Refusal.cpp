#include "BX_DB_Refusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// marks the refusal of replacedError(); never shown (the detail is SQLite's
// side of the error)
const char *const replacedMark = "BX_REPLACED";
// marks the refusal of rowMissingError()
const char *const rowMissingMark = "BX_ROW_MISSING";
}

int BX_DB_Refusal::sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : -1;
}

bool BX_DB_Refusal::folderTakesFiles(const QString &fileName)
{
    // tried, not read from the permission bits: those do not stop root, and
    // a read-only mount or an immutable folder has writable bits
    QTemporaryFile probe(QFileInfo(fileName).absolutePath() + QStringLiteral("/.bx_probe_XXXXXX"));
    return probe.open();
}

bool BX_DB_Refusal::pathTooLong(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(":memory:"))
        return false;
    // SQLite takes the whole name with the links resolved, and makes its
    // journal under the same name with "-journal" behind it
    const QFileInfo info(fileName);
    QString full = info.canonicalFilePath();
    if (full.isEmpty()) {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        full = folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    }
    const sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    const int longest = vfs ? vfs->mxPathname : 512;
    return QFile::encodeName(full).size() + int(std::strlen("-journal")) > longest;
}

QSqlError BX_DB_Refusal::writeRefusal(const QString &fileName)
{
#ifdef Q_OS_UNIX
    if (fileName.isEmpty() || fileName == QLatin1String(":memory:"))
        return QSqlError();
    // the system's own answer for root too: a read-only mount (EROFS) or an
    // immutable file (EPERM) refuses it, the permission bits alone do not
    if (::access(QFile::encodeName(fileName).constData(), W_OK) == 0)
        return QSqlError();
    const int reason = errno;
    if (reason != EROFS && reason != EPERM && reason != EACCES)
        return QSqlError(); // gone or unreachable: the write itself tells
    return QSqlError(QString(),
                     QStringLiteral("attempt to write a readonly database (%1)")
                         .arg(QString::fromLocal8Bit(std::strerror(reason))),
                     QSqlError::TransactionError, QString::number(SQLITE_READONLY));
#else
    Q_UNUSED(fileName)
    return QSqlError();
#endif
}

BX_DB_Refusal::eCause BX_DB_Refusal::causeOf(const QSqlError &error, const QString &fileName)
{
    const int code = sqliteCode(error);
    if (code < 0)
        return eCauseNone;
    if (error.driverText() == QLatin1String(replacedMark))
        return eCauseReplaced;
    if (error.driverText() == QLatin1String(rowMissingMark))
        return eCauseRowMissing;
    const bool onDisk = !fileName.isEmpty() && fileName != QLatin1String(":memory:");
    // a file gone from its name refuses in many words: it counts first
    if (onDisk && !QFileInfo::exists(fileName))
        return eCauseMoved;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return eCauseBusy;
    case SQLITE_READONLY:
        if (code == SQLITE_READONLY_DBMOVED)
            return eCauseMoved;
        return eCauseReadOnly;
    case SQLITE_FULL:
        return eCauseFull;
    case SQLITE_IOERR:
        return eCauseWrite;
    case SQLITE_CANTOPEN:
        if (onDisk && pathTooLong(fileName))
            return eCausePathTooLong;
        // SQLite makes its journal beside the file: a folder that takes no
        // new file refuses every write of a file that itself is writable
        if (onDisk && QFileInfo::exists(fileName) && !folderTakesFiles(fileName))
            return eCauseReadOnly;
        return eCauseCannotOpen;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return eCauseDamaged;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return eCauseReadOnly;
    default:
        return eCauseOther;
    }
}

QString BX_DB_Refusal::sentence(eCause cause, const QString &fileName)
{
    const QString file = QDir::toNativeSeparators(fileName);
    switch (cause) {
    case eCauseBusy:
        return tr("Die Datenbank \"%1\" wird gerade von einem anderen Programm benutzt (zum Beispiel einer "
                  "Sicherung oder einem zweiten Bron Tex). Ihre Änderungen sind nicht gespeichert, bleiben aber "
                  "erhalten: Bitte versuchen Sie es in einem Moment erneut.")
            .arg(file);
    case eCauseReadOnly:
        return tr("Die Datenbank \"%1\" oder ihr Ordner ist schreibgeschützt. Ihre Änderungen sind nicht "
                  "gespeichert: Bitte heben Sie den Schreibschutz auf oder öffnen Sie eine Kopie an einem "
                  "beschreibbaren Ort.")
            .arg(file);
    case eCauseFull:
        return tr("Auf dem Datenträger der Datenbank \"%1\" ist kein Platz mehr. Ihre Änderungen sind nicht "
                  "gespeichert, bleiben aber erhalten: Bitte schaffen Sie Platz und versuchen Sie es erneut.")
            .arg(file);
    case eCauseWrite:
        return tr("Die Datenbank \"%1\" konnte nicht geschrieben werden; der Datenträger ist voll oder nicht "
                  "erreichbar. Ihre Änderungen bleiben erhalten: Bitte prüfen Sie den Datenträger und versuchen "
                  "Sie es erneut.")
            .arg(file);
    case eCauseMoved:
        // Put back under its name, the file takes the retry: the same file
        // renamed back at once, a copy of the same database (a deleted one
        // from the waste basket or a backup) once the connection follows it
        // (BX_DataBase::beginWrite). Opened under a new name instead, the
        // pending edits would be lost: that is not offered.
        return tr("Die Datenbank \"%1\" wurde umbenannt, verschoben oder gelöscht, während sie geöffnet war. "
                  "Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die Datei "
                  "unter diesem Namen an ihren Ort zurück (eine gelöschte zum Beispiel aus dem Papierkorb oder "
                  "einer Sicherungskopie) und versuchen Sie es erneut.")
            .arg(file);
    case eCauseReplaced:
        return tr("Die Datenbank \"%1\" wurde gelöscht oder ersetzt, während sie geöffnet war; unter ihrem Namen "
                  "liegt jetzt eine andere Datei, in die Bron Tex Ihre Änderungen nicht schreibt. Ihre "
                  "Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die bisherige "
                  "Datei (oder eine Kopie von ihr) unter diesem Namen zurück und versuchen Sie es erneut.")
            .arg(file);
    case eCauseRowMissing:
        // the rows shown are read again from the file, which lacks the row:
        // its change cannot stay pending, the others do
        return tr("In der Datenbank \"%1\" fehlt eine Zeile, die Sie geändert haben; die Datei wurde wohl durch "
                  "eine ältere Kopie ersetzt. Die Änderung dieser Zeile ist nicht gespeichert, die Datei wurde nicht "
                  "verändert: Bitte bringen Sie die aktuelle Datei unter diesem Namen zurück und geben Sie die "
                  "Änderung erneut ein.")
            .arg(file);
    case eCauseCannotOpen:
        return tr("Die Datenbank \"%1\" kann nicht geöffnet werden. Bitte prüfen Sie, ob der Datenträger oder "
                  "der Netzwerkordner erreichbar ist, und versuchen Sie es erneut.")
            .arg(file);
    case eCauseDamaged:
        return tr("Die Datenbank \"%1\" ist beschädigt. Bitte öffnen Sie eine Sicherungskopie der Datenbank.")
            .arg(file);
    case eCausePathTooLong:
        return tr("Der Pfad der Datenbank \"%1\" ist zu lang; eine Datei mit so langem Namen kann Bron Tex weder "
                  "öffnen noch anlegen. Bitte verschieben Sie die Datei in einen Ordner mit kürzerem Pfad oder "
                  "geben Sie ihr einen kürzeren Namen.")
            .arg(file);
    case eCauseOpenReadOnly:
        return tr("Die Datenbank \"%1\" oder ihr Ordner ist schreibgeschützt (zum Beispiel auf einem "
                  "schreibgeschützten Datenträger oder Netzwerkordner). Bron Tex könnte darin nichts speichern und "
                  "öffnet sie deshalb nicht; sie wurde nicht verändert. Bitte heben Sie den Schreibschutz auf oder "
                  "kopieren Sie die Datei an einen beschreibbaren Ort und öffnen Sie die Kopie.")
            .arg(file);
    case eCauseOpenUnderOtherName:
        return tr("Die Datenbank \"%1\" ist bereits in einem anderen Bron Tex geöffnet, dort unter einem anderen "
                  "Namen (einer Verknüpfung auf dieselbe Datei). Zwei Fenster dürfen nicht in dieselbe Datei "
                  "schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.")
            .arg(file);
    case eCauseOpenDamaged:
        return tr("Die Datei \"%1\" ist beschädigt und wird nicht geöffnet; sie wurde nicht verändert. Bitte "
                  "öffnen Sie eine Sicherungskopie der Datenbank.")
            .arg(file);
    case eCauseNone:
    case eCauseOther:
        break;
    }
    return tr("Die Datenbank \"%1\" hat die Änderung abgelehnt. Bitte prüfen Sie Ihre Eingaben und versuchen "
              "Sie es erneut.")
        .arg(file);
}

QString BX_DB_Refusal::detail(const QSqlError &error)
{
    // SQLite's own words; Qt's wrapping ("Unable to fetch row") tells the
    // coach nothing the sentence does not
    const QString database = error.databaseText().trimmed();
    return database.isEmpty() ? error.text().trimmed() : database;
}

QString BX_DB_Refusal::message(const QSqlError &error, const QString &fileName, bool atOpen)
{
    eCause cause = causeOf(error, fileName);
    if (atOpen && (cause == eCauseMoved || cause == eCauseNone || cause == eCauseOther))
        cause = eCauseCannotOpen;
    // nothing was changed yet when an opening is refused for its writes
    if (atOpen && cause == eCauseReadOnly)
        cause = eCauseOpenReadOnly;
    if (atOpen && cause == eCauseDamaged)
        cause = eCauseOpenDamaged;
    return withDetail(sentence(cause, fileName), detail(error));
}

QString BX_DB_Refusal::withDetail(const QString &sentence, const QString &detail)
{
    const QString more = detail.trimmed();
    return more.isEmpty() ? sentence : sentence + QLatin1Char('\n') + more;
}

QSqlError BX_DB_Refusal::replacedError(const QString &found)
{
    return QSqlError(QString::fromLatin1(replacedMark),
                     QStringLiteral("another database lies at the file's name (%1)").arg(found),
                     QSqlError::TransactionError, QString::number(SQLITE_READONLY_DBMOVED));
}

QSqlError BX_DB_Refusal::rowMissingError(const QString &table, int id)
{
    return QSqlError(QString::fromLatin1(rowMissingMark),
                     QStringLiteral("no row of %1 has the id %2 in the file").arg(table).arg(id),
                     QSqlError::StatementError, QString::number(SQLITE_NOTFOUND));
}
