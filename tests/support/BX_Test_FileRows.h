#pragma once
// Reading the database file as the program left it: every row of a query,
// through a connection of its own (not the program's), as "v0|v1|...".
// A file that does not open or a query that fails gives one row that says so.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace BX_Test {

// the rows of an executed query, each as "v0|v1|..."
inline QStringList rowTexts(QSqlQuery &query)
{
    QStringList result;
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < query.record().count(); ++c)
            cells << query.value(c).toString();
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

inline QStringList fileRows(const QString &path, const QString &sql)
{
    QStringList result;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return {QStringLiteral("cannot open ") + path};
        QSqlQuery query(db);
        if (!query.exec(sql))
            return {QStringLiteral("query failed: ") + sql};
        result = rowTexts(query);
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

}
