#include "BX_DB_Refusal.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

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

BX_DB_Refusal::eCause BX_DB_Refusal::causeOf(const QSqlError &error, const QString &fileName)
{
    const int code = sqliteCode(error);
    if (code < 0)
        return eCauseNone;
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
        return tr("Die Datenbank \"%1\" wurde umbenannt, verschoben oder gelöscht, während sie geöffnet war. "
                  "Bitte bringen Sie die Datei an ihren Ort zurück oder öffnen Sie sie unter ihrem neuen Namen.")
            .arg(file);
    case eCauseCannotOpen:
        return tr("Die Datenbank \"%1\" kann nicht geöffnet werden. Bitte prüfen Sie, ob der Datenträger oder "
                  "der Netzwerkordner erreichbar ist, und versuchen Sie es erneut.")
            .arg(file);
    case eCauseDamaged:
        return tr("Die Datenbank \"%1\" ist beschädigt. Bitte öffnen Sie eine Sicherungskopie der Datenbank.")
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
    const QString text = sentence(cause, fileName);
    const QString more = detail(error);
    return more.isEmpty() ? text : text + QLatin1Char('\n') + more;
}
