/*
 * Reads a statement's rows forward only, either straight through the SQLite C API when the
 * connection's driver exposes an sqlite3 handle, or through a forward-only QSqlQuery otherwise.
 * The constructor picks the path once: a non-null statement afterwards marks the SQLite path, an
 * empty one the query path. next() steps the chosen source and sets onRow, which gates every read
 * by value() and utf8Text(). On the SQLite path, reaching the end finalizes the statement and sets
 * finished, so later calls stop early.
 */
#include "BX_DB_RowReader.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

// the connection's SQLite handle, null for another driver
sqlite3 *sqliteHandle(const QSqlDatabase &database)
{
    const QSqlDriver *driver = database.driver();
    if (!driver || !database.isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    // Only a variant whose type name reads sqlite3* holds an SQLite pointer; any other handle
    // sends the constructor to the QSqlQuery path.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant stores the pointer itself, so its data is a pointer to that pointer.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

}

BX_DB_RowReader::BX_DB_RowReader(const QSqlDatabase &database, const QString &sql)
    : precision(database.numericalPrecisionPolicy())
{
    if (sqlite3 *handle = sqliteHandle(database)) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_finalize(statement);
            // Cleared so that the destructor's finalize has nothing left to free.
            statement = nullptr;
            return;
        }
        columns = sqlite3_column_count(statement);
        valid = true;
        return;
    }
    query = QSqlQuery(database);
    // Forward only, so the query keeps no rows for seeking back.
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        error = query.lastError().text();
        return;
    }
    columns = query.record().count();
    valid = true;
}

BX_DB_RowReader::~BX_DB_RowReader()
{
    sqlite3_finalize(statement);
}

bool BX_DB_RowReader::next()
{
    // Cleared first: a call that ends or fails leaves value() returning empty.
    onRow = false;
    // finished is checked before the statement, because finalizing also nulls the statement, which
    // would otherwise send later calls to the empty query.
    if (!valid || finished)
        return false;
    if (!statement) {
        onRow = query.next();
        return onRow;
    }
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        onRow = true;
        return true;
    }
    if (result != SQLITE_DONE) {
        // No handle is kept, so the connection is found through the statement.
        error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
        valid = false;
    }
    // the statement's read lock goes with its last row
    sqlite3_finalize(statement);
    statement = nullptr;
    finished = true;
    return false;
}

QVariant BX_DB_RowReader::value(int column) const
{
    if (!onRow || column < 0 || column >= columns)
        return QVariant();
    if (!statement)
        return query.value(column);
    // the types and forms the SQLite driver gives for each storage class
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        // Under LowPrecisionInt32 a stored 2.7 reads as 2, since SQLite truncates a real read as
        // an integer.
        switch (precision) {
        case QSql::LowPrecisionInt32:
            return QVariant(sqlite3_column_int(statement, column));
        case QSql::LowPrecisionInt64:
            return QVariant(qint64(sqlite3_column_int64(statement, column)));
        default:
            return QVariant(sqlite3_column_double(statement, column));
        }
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(statement, column)));
    }
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        const int bytes = sqlite3_column_bytes(statement, column);
        QString value = QString::fromUtf8(text, bytes);
        // Qt drops a leading byte order mark that belongs to the stored text,
        // and reads damaged UTF-8 (a foreign file's) otherwise than SQLite:
        // such a text is read as the driver reads it
        if ((bytes >= 3 && qstrncmp(text, "\xEF\xBB\xBF", 3) == 0) || value.contains(QChar::ReplacementCharacter)) {
            const auto *utf16 = static_cast<const QChar *>(sqlite3_column_text16(statement, column));
            // The UTF-16 length is in bytes: 6 bytes give 3 QChars.
            value = QString(utf16, sqlite3_column_bytes16(statement, column) / int(sizeof(QChar)));
        }
        return QVariant(value);
    }
    }
}

bool BX_DB_RowReader::utf8Text(int column, QByteArrayView *text) const
{
    if (!statement || !onRow || column < 0 || column >= columns
        || sqlite3_column_type(statement, column) != SQLITE_TEXT)
        return false;
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    if (!data && bytes > 0)
        return false; // out of memory
    *text = QByteArrayView(data, bytes);
    return true;
}
