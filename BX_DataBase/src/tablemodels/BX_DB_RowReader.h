#pragma once
// A forward-only read of a statement's rows for the bulk reads: the same
// values a QSqlQuery gives (integers as qint64, reals as double or as the
// connection's precision policy asks, texts as QString, blobs as
// QByteArray, NULL as a null QString), but on an SQLite connection read
// straight through the driver's handle. The driver asks SQLite for every
// text as UTF-16, which makes SQLite convert it into a buffer of its own that
// the driver then copies: for the long action codes of a game's rows that
// was most of a bulk read. Here a text is made once from SQLite's own UTF-8.
// Any other connection reads through QSqlQuery.
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

class BX_DB_RowReader
{
public:
    BX_DB_RowReader(const QSqlDatabase &database, const QString &sql);
    ~BX_DB_RowReader();

    BX_DB_RowReader(const BX_DB_RowReader &) = delete;
    BX_DB_RowReader &operator=(const BX_DB_RowReader &) = delete;

    // false when the statement could not be run or a row could not be
    // read; lastError() says why
    bool isValid() const { return valid; }
    QString lastError() const { return error; }
    int columnCount() const { return columns; }
    // moves to the next row; false after the last one (or on an error,
    // which lastError() then names)
    bool next();
    // the value of a column of the current row; empty outside 0..columnCount()-1
    QVariant value(int column) const;
    // A text of the current row as SQLite's own UTF-8, straight from its
    // buffer (valid until the next row); false for any other value, and on
    // another driver. An ASCII text reads as value() reads it.
    bool utf8Text(int column, QByteArrayView *text) const;

private:
    sqlite3_stmt *statement = nullptr;
    QSqlQuery query;
    QSql::NumericalPrecisionPolicy precision = QSql::LowPrecisionDouble;
    bool valid = false;
    bool onRow = false;
    bool finished = false;
    int columns = 0;
    QString error;
};
