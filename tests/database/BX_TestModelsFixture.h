#pragma once
// Helpers of the per-table model tests: an in-memory database behind the
// facade, raw SQL on its connection, and stored rows as text.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace BX_TestModels {

inline std::unique_ptr<BX_DataBase> openMemory()
{
    auto db = std::make_unique<BX_DataBase>(nullptr);
    if (!db->initDataBase(QStringLiteral(":memory:"), true))
        return nullptr;
    return db;
}

// Runs the statements on the facade's own connection; false at the first failure.
inline bool exec(BX_DataBase &db, const QStringList &statements)
{
    for (const QString &sql : statements) {
        QSqlQuery query(db.getSqlDatabase());
        if (!query.exec(sql))
            return false;
    }
    return true;
}

// Writes rows past the model's back (raw SQL in one transaction), then lets
// the model read them and its highest id again.
inline bool seed(BX_DataBase &db, eEntityType type, const QStringList &statements)
{
    QSqlDatabase sql = db.getSqlDatabase();
    sql.transaction();
    const bool ok = exec(db, statements);
    sql.commit();
    BX_DB_TableModel *model = db.getTableModel(type);
    model->select();
    model->initMaxId();
    return ok;
}

inline QString joined(const QList<QVariant> &values)
{
    QStringList cells;
    for (const QVariant &v : values)
        cells << v.toString();
    return cells.join(QLatin1Char('|'));
}

// "v0|v1|..." of the stored row with the id, empty when there is none
inline QString storedRow(BX_DataBase &db, const QString &table, int id)
{
    QSqlQuery query(db.getSqlDatabase());
    if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE id = %2").arg(table).arg(id)) || !query.next())
        return QString();
    QList<QVariant> values;
    for (int i = 0; i < query.record().count(); ++i)
        values << query.value(i);
    return joined(values);
}

inline int storedCount(BX_DataBase &db, const QString &table, const QString &where = QString())
{
    QSqlQuery query(db.getSqlDatabase());
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// "v0|v1|..." of the model row holding the id (all rows fetched), empty when none
inline QString modelRow(BX_DB_TableModel *model, int id)
{
    const int row = model->rowOfId(id);
    if (row < 0)
        return QString();
    QList<QVariant> values;
    for (int c = 0; c < model->columnCount(); ++c)
        values << model->index(row, c).data(Qt::EditRole);
    return joined(values);
}

}
