// The last check of every removal: no row of another table may still name a
// removed row when the removal is committed.
#include "BX_DB_TableModel.h"

#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <algorithm>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// integer ids only are formatted into the statements; in chunks, so no
// statement grows past SQLite's limits
constexpr int idChunk = 500;

QString idList(const QList<int> &ids, int start)
{
    QStringList list;
    for (int i = start; i < ids.size() && i < start + idChunk; ++i)
        list << QString::number(ids.at(i));
    return list.join(QLatin1Char(','));
}

} // namespace

bool BX_DB_TableModel::removalsLeaveNoReference(const QList<int> &ids, QString *error) const
{
    using G = BX_Util_Global;
    const QSqlDatabase db = QSqlTableModel::database();
    auto failed = [error](const QSqlQuery &query) {
        qWarning() << Q_FUNC_INFO << query.lastError().text();
        if (error)
            *error = query.lastError().text();
        return false;
    };

    // the tables that can name a row of this one at all: none (an
    // attendance row, a squad row) needs no look at the ids
    QList<QPair<eEntityType, QStringList>> referrers;
    for (int t = 0; t < eEntityCount; ++t) {
        const auto kind = static_cast<eEntityType>(t);
        const QStringList columns = referenceColumnsOf(db, kind, entityType);
        if (!columns.isEmpty())
            referrers.append(qMakePair(kind, columns));
    }
    if (referrers.isEmpty())
        return true;

    // only the ids whose rows are gone: a parked row of a removal not yet
    // written is still there for its referrers
    QList<int> gone;
    {
        QList<int> stored;
        QString failure;
        if (!storedAmong(ids, &stored, &failure)) {
            if (error)
                *error = failure;
            return false;
        }
        const QSet<int> still(stored.cbegin(), stored.cend());
        QSet<int> seen;
        for (int id : ids)
            if (id != 0 && !still.contains(id) && !seen.contains(id)) {
                seen.insert(id);
                gone << id;
            }
    }
    if (gone.isEmpty())
        return true;

    QStringList referring;
    for (const auto &referrer : std::as_const(referrers)) {
        const eEntityType kind = referrer.first;
        const QStringList &columns = referrer.second;
        bool found = false;
        for (int start = 0; !found && start < gone.size(); start += idChunk) {
            const QString list = idList(gone, start);
            QStringList terms;
            for (const QString &column : columns)
                terms << QStringLiteral("%1 IN (%2)").arg(column, list);
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                .arg(G::tableName(kind), terms.join(QStringLiteral(" OR ")))))
                return failed(query);
            found = query.next();
        }
        if (found)
            referring << tableUIName(kind);
    }
    if (referring.isEmpty())
        return true;
    if (error)
        *error = tr("Entfernte Eintraege werden noch verwendet von:\n%1\nEs wurde nichts entfernt.")
                     .arg(referring.join(QLatin1Char('\n')));
    return false;
}

bool BX_DB_TableModel::scopeRemovalsLeaveNoReference(QString *error) const
{
    QList<int> ids(scopeRemovedIds.cbegin(), scopeRemovedIds.cend());
    std::sort(ids.begin(), ids.end());
    return ids.isEmpty() || removalsLeaveNoReference(ids, error);
}

bool BX_DB_TableModel::storedAmong(const QList<int> &ids, QList<int> *stored, QString *error) const
{
    using G = BX_Util_Global;
    stored->clear();
    QList<int> asked;
    QSet<int> seen;
    for (int id : ids)
        if (id != 0 && !seen.contains(id)) {
            seen.insert(id);
            asked << id;
        }
    for (int start = 0; start < asked.size(); start += idChunk) {
        QSqlQuery query(QSqlTableModel::database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3)")
                            .arg(G::columnId(), QSqlTableModel::tableName(), idList(asked, start)))) {
            qWarning() << Q_FUNC_INFO << query.lastError().text();
            if (error)
                *error = query.lastError().text();
            return false;
        }
        while (query.next())
            stored->append(query.value(0).toInt());
    }
    return true;
}

bool BX_DB_TableModel::removeStoredRowsOf(const QString &column, const QList<int> &parentIds, PendingEdits pending)
{
    // the id is no parent column: removeStoredRows is the way to name rows by it
    return column != BX_Util_Global::columnId() && removeStoredRowsWhere(column, parentIds, pending, false);
}

bool BX_DB_TableModel::removeStoredRows(const QList<int> &ids, PendingEdits pending)
{
    return removeStoredRowsWhere(BX_Util_Global::columnId(), ids, pending, true);
}

bool BX_DB_TableModel::removeStoredRowsWhere(const QString &column, const QList<int> &values, PendingEdits pending,
                                             bool byId)
{
    using G = BX_Util_Global;
    // the column is formatted into the statements: one of the stored table's own
    if ((isDirty() && pending == PendingEdits::Refuse) || column.isEmpty() || (column == G::columnId()) != byId
        || QSqlTableModel::database().record(QSqlTableModel::tableName()).indexOf(column) < 0)
        return false;
    QList<int> parents;
    for (int id : values)
        if (id != 0)
            parents << id;
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    if (parents.isEmpty())
        return true;

    QSqlDatabase db = QSqlTableModel::database();
    const bool scoped = dataBase && dataBase->inTransaction();
    if (scoped && dataBase->transactionFailed()) {
        dataBase->joinTransaction(this, false, QString());
        return false;
    }
    QSqlError refusal;
    if (!scoped && !(dataBase ? dataBase->beginWrite(&refusal) : db.transaction())) {
        reportDatabaseError(dataBase ? refusal : db.lastError());
        return false;
    }
    // Another party's edits: off the model while the rows go (the re-read
    // below would drop them), laid on again after.
    const bool carrying = isDirty();
    const CarriedEdits carried = carrying ? takePendingEdits() : CarriedEdits();
    QString error;
    // SQLite's own refusal, when it was SQLite that refused: the coach reads
    // the sentence of its cause
    QSqlError failure;
    QList<int> removed;
    for (int start = 0; error.isEmpty() && start < parents.size(); start += idChunk) {
        const QString list = idList(parents, start);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!byId) {
            if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                                .arg(G::columnId(), QSqlTableModel::tableName(), column, list))) {
                failure = query.lastError();
                error = failure.text();
                break;
            }
            while (query.next())
                removed.append(storedId(query.value(0)));
            query.finish();
        } else {
            QList<int> stored;
            if (!storedAmong(parents.mid(start, idChunk), &stored, &error))
                break;
            removed << stored;
        }
        // the same rows: nothing else writes inside this transaction
        if (!query.exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                            .arg(QSqlTableModel::tableName(), column, list))) {
            failure = query.lastError();
            error = failure.text();
        }
    }
    removed.removeAll(0);
    if (error.isEmpty() && !removed.isEmpty())
        writeRemovalFollowUps(removed, &error);

    if (scoped) {
        // the scope commits (after its check of the references) or rolls
        // back, and then this model reads its stored rows again
        if (failure.isValid())
            dataBase->joinTransaction(this, false, failure);
        else
            dataBase->joinTransaction(this, error.isEmpty(), error);
        if (error.isEmpty())
            scopeRemovedIds.unite(QSet<int>(removed.cbegin(), removed.cend()));
    } else {
        if (error.isEmpty() && !removed.isEmpty())
            removalsLeaveNoReference(removed, &error);
        if (error.isEmpty() && !BX_DataBase::commitWriteOn(dataBase, db, &failure))
            error = failure.text();
        if (!error.isEmpty()) {
            db.rollback();
            if (failure.isValid())
                reportDatabaseError(failure);
            else
                reportDatabaseError(error);
        }
    }
    if (!error.isEmpty()) {
        // the file is as it was (or will be, when the scope rolls back)
        if (carrying)
            layPendingEdits(carried, {});
        return false;
    }
    // the cached objects of the rows now gone, each still the one object of its id
    for (int id : std::as_const(removed))
        if (BX_DB_Entity *entity = entities.value(id, nullptr))
            parkEntity(entity);
    if (!removed.isEmpty()) {
        removalFollowUpsWritten();
        select();
    }
    if (carrying) {
        // a pending row that names a removed parent would name a missing row
        // once written: a new one goes with its parent; a stored row edited
        // to name it (an appointment moved to the removed team) keeps its
        // stored parent and the coach's other edits
        const QSet<int> gone(parents.cbegin(), parents.cend());
        const int parentColumn = byId ? -1 : fieldIndex(column);
        CarriedEdits kept;
        kept.removed = carried.removed;
        QSet<int> repointed;
        for (PendingRow edit : carried.rows) {
            bool orphan = false;
            for (const auto &cell : std::as_const(edit.cells))
                orphan = orphan || (cell.first == parentColumn && gone.contains(storedId(cell.second)));
            if (edit.kind == PendingRow::Insert && orphan) {
                if (BX_DB_Entity *entity = entities.value(edit.id, nullptr))
                    parkEntity(entity);
                continue;
            }
            if (edit.kind == PendingRow::Update && orphan) {
                edit.cells.removeIf([&](const QPair<int, QVariant> &cell) {
                    return cell.first == parentColumn && gone.contains(storedId(cell.second));
                });
                repointed.insert(edit.id);
                if (edit.cells.isEmpty()) {
                    // nothing else was edited: the entity shows its stored row
                    if (BX_DB_Entity *entity = entities.value(edit.id, nullptr)) {
                        QList<QVariant> values;
                        if (readStoredRow(edit.id, &values))
                            entity->revertEntity(values);
                    }
                    continue;
                }
            }
            kept.rows << edit;
        }
        layPendingEdits(kept, repointed);
    }
    if (!scoped)
        retireParked();
    return true;
}
