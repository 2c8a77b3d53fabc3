// The last check of every removal: no row of another table may still name a
// removed row when the removal is committed.
#include "BX_DB_TableModel.h"

#include "BX_Util_Global.h"

#include <QDebug>
#include <algorithm>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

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
    for (int t = 0; t < eEntityCount; ++t) {
        const auto kind = static_cast<eEntityType>(t);
        const QStringList columns = referenceColumnsOf(db, kind, entityType);
        if (columns.isEmpty())
            continue;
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
