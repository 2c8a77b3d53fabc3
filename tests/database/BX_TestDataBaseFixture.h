#pragma once
// Helpers of the data-layer tests: raw SQL on a file beside the facade,
// the schema as SQLite reports it, and a catcher for message boxes.
#include "BX_Util_MessageBox.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace BX_TestDb {

// Runs statements on a file through a connection of its own, closed again
// before returning. Returns false at the first failing statement.
inline bool execOnFile(const QString &file, const QStringList &statements, QString *error = nullptr)
{
    const QString name = QStringLiteral("fixture_") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        for (const QString &sql : statements) {
            if (!ok)
                break;
            QSqlQuery query(db);
            ok = query.exec(sql);
            if (!ok && error)
                *error = sql + QStringLiteral(": ") + query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The first column of every row of a query on the connection.
inline QVariantList column(QSqlDatabase db, const QString &sql)
{
    QVariantList values;
    QSqlQuery query(db);
    if (!query.exec(sql))
        return values;
    while (query.next())
        values.append(query.value(0));
    return values;
}

inline QStringList tables(QSqlDatabase db)
{
    QStringList names;
    for (const QVariant &v : column(db, QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        names << v.toString();
    return names;
}

// "name type" of every column in table order
inline QStringList columns(QSqlDatabase db, const QString &table)
{
    QStringList result;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return result;
    while (query.next())
        result << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString().toLower();
    return result;
}

// "id:name" of every row of a name table, by id
inline QStringList idNames(QSqlDatabase db, const QString &table)
{
    QStringList result;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT id, name FROM %1 ORDER BY id").arg(table)))
        return result;
    while (query.next())
        result << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
    return result;
}

// The whole content of every table as text, to compare two states of a file.
inline QString dump(QSqlDatabase db)
{
    QString text;
    for (const QString &table : tables(db)) {
        text += table + QLatin1Char('(') + columns(db, table).join(QLatin1Char(',')) + QStringLiteral(")\n");
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << query.value(i).toString();
            text += QStringLiteral("  ") + cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}

// Answers every message box with its first button and keeps the texts.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
            texts << request.text;
            kinds << request.kind;
            return request.buttons.isEmpty() ? -1 : 0;
        });
    }
    ~MessageCatcher() { BX_Util_MessageBox::resetHandler(); }
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    QStringList texts;
    QList<BX_Util_MessageBox::eKind> kinds;
};

}
