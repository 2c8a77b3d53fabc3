#pragma once
// Helpers of the table-model tests: a facade on an in-memory database with
// rows put in by plain SQL, and the stored rows read back as text.
#include "BX_DataBase.h"
#include "BX_DB_TableModel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <memory>

namespace BX_TestModels {

// A facade on a new in-memory database; the statements run on its
// connection and every model reads its rows and highest id again.
inline std::unique_ptr<BX_DataBase> openMemory(const QStringList &statements, QString *error = nullptr)
{
    auto db = std::make_unique<BX_DataBase>(nullptr);
    if (!db->initDataBase(QStringLiteral(":memory:"), true))
        return nullptr;
    for (const QString &sql : statements) {
        QSqlQuery query(db->getSqlDatabase());
        if (!query.exec(sql)) {
            if (error)
                *error = sql + QStringLiteral(": ") + query.lastError().text();
            return nullptr;
        }
    }
    for (int t = 0; t < eEntityCount; ++t) {
        if (BX_DB_TableModel *model = db->getTableModel(static_cast<eEntityType>(t))) {
            model->select();
            model->initMaxId();
        }
    }
    return db;
}

// every row of the query, its cells joined by "|"
inline QStringList rows(BX_DataBase &db, const QString &sql)
{
    QStringList result;
    QSqlQuery query(db.getSqlDatabase());
    if (!query.exec(sql))
        return {QStringLiteral("error: ") + query.lastError().text()};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

inline QString oneRow(BX_DataBase &db, const QString &sql)
{
    return rows(db, sql).join(QLatin1Char('\n'));
}

inline bool exec(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    return query.exec(sql);
}

}
