// Reads of many rows at once: the rows of many parents, or of the whole
// table, with one statement instead of one per id. Every row still goes
// through the cache, so every part of the program gets the one object of an
// id, and a cached entity is never read again: its pending edits stay.
#include "BX_DB_TableModel.h"

#include "BX_DB_Entity.h"
#include "BX_DB_RowReader.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlRecord>

namespace {

// parents per statement, so that no statement grows past SQLite's limits
constexpr int parentsPerStatement = 500;

}

bool BX_DB_TableModel::readStoredEntities(const QString &where, QList<BX_DB_Entity *> *read, QSet<int> &taken,
                                          int parentColumn, QList<int> *storedParents,
                                          const DeferredColumn *deferred)
{
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QSqlTableModel::tableName());
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    BX_DB_RowReader query(QSqlTableModel::database(), sql);
    if (!query.isValid()) {
        qDebug() << Q_FUNC_INFO << query.lastError();
        return false;
    }
    const int columns = query.columnCount();
    // the id is never deferred: it is what the value is read again by
    const int deferredColumn = deferred && deferred->column > 0 && deferred->column < columns ? deferred->column : -1;
    QList<QVariant> values;
    while (query.next()) {
        // a stored id that is no int id makes no entity (it would pose as another row)
        const int id = storedId(query.value(0));
        if (id == 0)
            continue;
        // a foreign table without a key may hold an id twice: still one row
        const qsizetype before = taken.size();
        taken.insert(id);
        if (taken.size() == before)
            continue;
        // only a row not cached yet is turned into values
        BX_DB_Entity *entity = entities.value(id, nullptr);
        if (!entity)
            entity = deletedEntities.value(id, nullptr);
        if (!entity) {
            values.clear();
            values.reserve(columns);
            for (int c = 0; c < columns; ++c)
                values.append(c == deferredColumn ? QVariant() : query.value(c));
            entity = cacheEntity(BX_DB_Entity::createEntity(dataBase, id, entityType, values));
            if (entity && deferredColumn >= 0)
                entity->deferValue(deferredColumn);
        } else if (entity->deferredAt() >= 0 && entity->deferredAt() != deferredColumn) {
            // the stored value the entity left in the file is on this row
            entity->takeDeferredValue(query.value(entity->deferredAt()));
        }
        if (!entity)
            continue;
        if (deferredColumn >= 0 && entity->isDeferred(deferredColumn) && deferred->read)
            deferred->read(entity, query);
        read->append(entity);
        if (storedParents)
            storedParents->append(storedId(query.value(parentColumn)));
    }
    if (!query.isValid()) {
        qDebug() << Q_FUNC_INFO << query.lastError();
        return false;
    }
    return true;
}

QList<BX_DB_Entity *> BX_DB_TableModel::pendingEntities() const
{
    QList<BX_DB_Entity *> pending;
    for (const PendingRow &row : pendingRows()) {
        if (row.kind == PendingRow::Remove)
            continue;
        if (BX_DB_Entity *entity = entities.value(row.id, nullptr))
            pending.append(entity);
    }
    return pending;
}

QHash<int, QList<BX_DB_Entity *>> BX_DB_TableModel::getEntitiesOfParents(const QString &column,
                                                                         const QList<int> &parentIds,
                                                                         const QString &storedCondition,
                                                                         const DeferredColumn *deferred,
                                                                         bool *ok)
{
    if (ok)
        *ok = true;
    QHash<int, QList<BX_DB_Entity *>> result;
    // only a column the stored table has is named in the statement
    const int columnIndex = record().indexOf(column);
    if (columnIndex <= 0)
        return result;
    QList<int> parents;
    QSet<int> asked;
    for (int parent : parentIds) {
        if (parent == 0 || asked.contains(parent))
            continue;
        asked.insert(parent);
        parents.append(parent);
    }
    if (parents.isEmpty())
        return result;

    QList<BX_DB_Entity *> stored;
    QList<int> storedParents;
    QSet<int> taken;
    for (int start = 0; start < parents.size(); start += parentsPerStatement) {
        QStringList list;
        for (int i = start; i < parents.size() && i < start + parentsPerStatement; ++i)
            list << QString::number(parents.at(i));
        QString where = list.size() == 1 ? QStringLiteral("%1 = %2").arg(column, list.first())
                                         : QStringLiteral("%1 IN (%2)").arg(column, list.join(QLatin1Char(',')));
        // a pending edit may make a row meet the condition that its stored
        // values do not
        if (!storedCondition.isEmpty() && !isDirty())
            where = QStringLiteral("(%1) AND (%2)").arg(where, storedCondition);
        if (!readStoredEntities(where, &stored, taken, columnIndex, &storedParents, deferred) && ok)
            *ok = false;
    }
    // The entity's values decide, since they carry the pending edits: the
    // stored rows that still name their parent come first, in stored order;
    // rows whose pending edit names an asked parent now and rows not stored
    // yet follow.
    QList<BX_DB_Entity *> later;
    for (int i = 0; i < stored.size(); ++i) {
        BX_DB_Entity *entity = stored.at(i);
        if (entity->isRemoved())
            continue;
        const int parent = storedId(entity->value(columnIndex));
        if (parent == storedParents.at(i))
            result[parent].append(entity);
        else
            later.append(entity);
    }
    if (isDirty()) {
        for (BX_DB_Entity *entity : pendingEntities())
            if (!taken.contains(entity->id) && !entity->isRemoved())
                later.append(entity);
    }
    for (BX_DB_Entity *entity : std::as_const(later)) {
        const int parent = storedId(entity->value(columnIndex));
        if (asked.contains(parent))
            result[parent].append(entity);
    }
    return result;
}

QList<BX_DB_Entity *> BX_DB_TableModel::getEntitiesOfParent(const QString &column, int parentId)
{
    return getEntitiesOfParents(column, {parentId}).value(parentId);
}

QList<BX_DB_Entity *> BX_DB_TableModel::getAllEntities()
{
    QList<BX_DB_Entity *> candidates;
    candidates.reserve(entities.size());
    QSet<int> taken;
    taken.reserve(entities.size());
    readStoredEntities(QString(), &candidates, taken);
    if (isDirty()) {
        for (BX_DB_Entity *entity : pendingEntities())
            if (!taken.contains(entity->id))
                candidates.append(entity);
    }
    QList<BX_DB_Entity *> result;
    result.reserve(candidates.size());
    for (BX_DB_Entity *entity : std::as_const(candidates))
        if (!entity->isRemoved())
            result.append(entity);
    return result;
}

QVariant BX_DB_TableModel::storedValue(int id, int column, bool *ok) const
{
    *ok = false;
    const QSqlRecord fields = record();
    if (column < 0 || column >= fields.count())
        return QVariant();
    // the column's name comes from the table itself, the id is an int
    const QSqlDatabase sql = QSqlTableModel::database();
    const QString name = sql.driver() ? sql.driver()->escapeIdentifier(fields.fieldName(column), QSqlDriver::FieldName)
                                      : fields.fieldName(column);
    BX_DB_RowReader query(sql, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                   .arg(name, QSqlTableModel::tableName(), BX_Util_Global::columnId())
                                   .arg(id));
    if (!query.next()) {
        if (!query.isValid())
            qDebug() << Q_FUNC_INFO << query.lastError();
        return QVariant();
    }
    *ok = true;
    return query.value(0);
}
