// References to an entity (count, list, remove, merge), name lookups and
// the distinct texts of a table.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The transaction scope of one removal or merge: nested in a scope the
// caller may already hold; a scope left without commit rolls back.
class ReferenceScope
{
public:
    explicit ReferenceScope(BX_DataBase *dataBase) : dataBase(dataBase)
    {
        open = dataBase && dataBase->beginTransaction();
    }
    ~ReferenceScope()
    {
        if (open)
            dataBase->rollbackTransaction();
    }
    ReferenceScope(const ReferenceScope &) = delete;
    ReferenceScope &operator=(const ReferenceScope &) = delete;

    bool isOpen() const { return open; }
    bool commit()
    {
        if (!open)
            return false;
        open = false;
        return dataBase->commitTransaction();
    }
    void rollback()
    {
        if (!open)
            return;
        open = false;
        dataBase->rollbackTransaction();
    }

private:
    BX_DataBase *dataBase = nullptr;
    bool open = false;
};

} // namespace

// How deep removals and merges call each other (a set play's removal
// removes its playbook rows, and they clear their clips), and the models
// they worked on, whose filters and carried edits come back when the
// outermost one is done. GUI thread only.
int BX_DB_TableModel::referenceActionDepth = 0;
QList<BX_DB_TableModel::HiddenSelection> BX_DB_TableModel::hiddenSelections;

void BX_DB_TableModel::beginReferenceWork(bool allRows, const QList<int> &touched)
{
    for (HiddenSelection &hidden : hiddenSelections) {
        if (hidden.model != this)
            continue;
        // an enclosing operation took this model's edits already; what is
        // pending now is the action's own work
        hidden.touched.unite(QSet<int>(touched.cbegin(), touched.cend()));
        if (allRows)
            setFilterIfChanged(QString());
        return;
    }
    if (!isDirty() && (!allRows || filter().isEmpty()))
        return;
    HiddenSelection hidden;
    hidden.model = this;
    hidden.filter = filter();
    hidden.touched = QSet<int>(touched.cbegin(), touched.cend());
    if (isDirty())
        hidden.carried = takePendingEdits();
    hiddenSelections.append(hidden);
    if (allRows)
        setFilterIfChanged(QString());
}

void BX_DB_TableModel::endReferenceWork(bool ok)
{
    // A rollback at the end of the scope made every model that took part
    // read its rows again (and dropped the carried edits with the action,
    // as a failed action does); under the empty filter each cached entity
    // got its stored values back, whatever the model shows.
    const QList<HiddenSelection> hidden = hiddenSelections;
    hiddenSelections.clear();
    for (auto it = hidden.crbegin(); it != hidden.crend(); ++it) {
        if (!it->model)
            continue;
        it->model->setFilterIfChanged(it->filter);
        if (ok)
            it->model->layPendingEdits(it->carried, it->touched);
    }
}

// --- the referring rows ------------------------------------------------------------

QStringList BX_DB_TableModel::referenceColumns(eEntityType kind) const
{
    return referenceColumnsOf(QSqlTableModel::database(), entityType, kind);
}

QStringList BX_DB_TableModel::referenceColumnsOf(const QSqlDatabase &db, eEntityType referring, eEntityType kind)
{
    using G = BX_Util_Global;
    const QString table = G::tableName(kind);
    const QString referringTable = G::tableName(referring);
    if (table.isEmpty() || referringTable.isEmpty())
        return {};
    QStringList candidates;
    if (kind == eEntityTeam && (referring == eEntitySpiel || referring == eEntityVideo))
        candidates = {G::columnHeim(), G::columnGast()};
    else if (referring == eEntityClip && kind == eEntitySpieler)
        candidates = {G::tableSpieler(), G::columnSpieler2(), G::columnSpieler3(), G::columnSpieler4()};
    else if (referring == eEntityClip && kind == eEntitySituation)
        candidates = {G::tableSituation(), G::columnSituation2()};
    else if (referring == eEntityClip && kind == eEntityPlaybook)
        candidates = {G::tablePlaybook(), G::columnPlaybook2()};
    else
        candidates = {table};

    // Only columns the stored table has: a table without such a column holds
    // no reference, which is no database error.
    const QSqlRecord stored = db.record(referringTable);
    QStringList columns;
    for (const QString &column : std::as_const(candidates))
        if (stored.indexOf(column) >= 0)
            columns << column;
    return columns;
}

bool BX_DB_TableModel::selectInts(const QString &sql, QList<int> &values, const char *context)
{
    QSqlQuery query(QSqlTableModel::database());
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << __FILE__ << __LINE__ << context << query.lastError().text();
        return false;
    }
    while (query.next())
        values.append(query.value(0).toInt());
    return true;
}

bool BX_DB_TableModel::referringValues(BX_DB_Entity *entity, const QString &selected, QList<int> &values)
{
    if (!entity)
        return false;
    const QStringList columns = referenceColumns(entity->entityType);
    if (columns.isEmpty())
        return true;
    QStringList terms;
    for (const QString &column : columns)
        terms << QStringLiteral("%1 = %2").arg(column).arg(entity->id);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                            .arg(selected, QSqlTableModel::tableName(), terms.join(QStringLiteral(" OR ")));
    return selectInts(sql, values, Q_FUNC_INFO);
}

bool BX_DB_TableModel::referringIds(BX_DB_Entity *entity, QList<int> &ids)
{
    return referringValues(entity, BX_Util_Global::columnId(), ids);
}

bool BX_DB_TableModel::referringIds(const QList<BX_DB_Entity *> &referred, QList<int> &ids)
{
    ids.clear();
    QList<int> wanted;
    eEntityType kind = eEntityNone;
    for (BX_DB_Entity *entity : referred) {
        if (!entity || (kind != eEntityNone && entity->entityType != kind))
            return false;
        kind = entity->entityType;
        wanted << entity->id;
    }
    if (wanted.isEmpty())
        return true;
    const QStringList columns = referenceColumns(kind);
    if (columns.isEmpty())
        return true;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // integer ids only; in chunks, so no statement grows past SQLite's limits
    constexpr int chunk = 500;
    QSet<int> found;
    for (int start = 0; start < wanted.size(); start += chunk) {
        QStringList list;
        for (int i = start; i < wanted.size() && i < start + chunk; ++i)
            list << QString::number(wanted.at(i));
        QStringList terms;
        for (const QString &column : columns)
            terms << QStringLiteral("%1 IN (%2)").arg(column, list.join(QLatin1Char(',')));
        QList<int> values;
        if (!selectInts(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                            .arg(BX_Util_Global::columnId(), QSqlTableModel::tableName(),
                                 terms.join(QStringLiteral(" OR "))),
                        values, Q_FUNC_INFO))
            return false;
        found.unite(QSet<int>(values.cbegin(), values.cend()));
    }
    ids = QList<int>(found.cbegin(), found.cend());
    std::sort(ids.begin(), ids.end());
    return true;
}

int BX_DB_TableModel::nEntities(BX_DB_Entity *entity)
{
    QList<int> ids;
    if (!referringIds(entity, ids))
        return 0;
    return ids.size();
}

bool BX_DB_TableModel::hasEntity(BX_DB_Entity *entity)
{
    QList<int> ids;
    return referringIds(entity, ids) && !ids.isEmpty();
}

QList<BX_DB_Entity *> BX_DB_TableModel::getEntitesWithEntity(BX_DB_Entity *entity)
{
    QList<BX_DB_Entity *> result;
    QList<int> ids;
    if (!referringIds(entity, ids))
        return result;
    getEntities(ids); // the rows not cached yet in one statement
    for (int id : std::as_const(ids))
        if (BX_DB_Entity *row = getEntity(id))
            result.append(row);
    return result;
}

QList<BX_DB_Entity *> BX_DB_TableModel::getEntitesWithBothEntities(BX_DB_Entity *a, BX_DB_Entity *b)
{
    QList<BX_DB_Entity *> result;
    if (!a || !b)
        return result;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 AND %5 = %6")
                            .arg(BX_Util_Global::columnId(), QSqlTableModel::tableName(),
                                 BX_Util_Global::tableName(a->entityType))
                            .arg(a->id)
                            .arg(BX_Util_Global::tableName(b->entityType))
                            .arg(b->id);
    QList<int> ids;
    if (!selectInts(sql, ids, Q_FUNC_INFO))
        return result;
    getEntities(ids); // the rows not cached yet in one statement
    for (int id : std::as_const(ids))
        if (BX_DB_Entity *row = getEntity(id))
            result.append(row);
    return result;
}

QSet<int> BX_DB_TableModel::getVideosWithEntity(BX_DB_Entity *entity)
{
    // players, situations and playbook rows in every column that holds them
    QList<int> values;
    referringValues(entity, BX_Util_Global::tableVideo(), values);
    return QSet<int>(values.cbegin(), values.cend());
}

QHash<int, QSet<int>> BX_DB_TableModel::getVideosByEntity(eEntityType kind)
{
    QHash<int, QSet<int>> videos;
    const QStringList columns = referenceColumns(kind);
    if (columns.isEmpty())
        return videos;
    QSqlQuery query(QSqlTableModel::database());
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                            .arg(QString(BX_Util_Global::tableVideo()), columns.join(QStringLiteral(", ")),
                                 QSqlTableModel::tableName());
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << query.lastError().text();
        return videos;
    }
    while (query.next()) {
        const int video = query.value(0).toInt();
        for (int c = 1; c <= columns.size(); ++c) {
            const int id = query.value(c).toInt();
            if (id > 0)
                videos[id].insert(video);
        }
    }
    return videos;
}

BX_DB_Entity *BX_DB_TableModel::getTeamSpieler(BX_DB_Entity *spieler, BX_DB_Entity *team1, BX_DB_Entity *team2)
{
    if (!spieler || !team1 || !team2)
        return nullptr;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 AND (%5 = %6 OR %5 = %7)")
                            .arg(BX_Util_Global::columnId(), QSqlTableModel::tableName(),
                                 BX_Util_Global::tableSpieler())
                            .arg(spieler->id)
                            .arg(BX_Util_Global::tableTeam())
                            .arg(team1->id)
                            .arg(team2->id);
    QList<int> ids;
    if (!selectInts(sql, ids, Q_FUNC_INFO) || ids.isEmpty())
        return nullptr;
    return getEntity(ids.first());
}

// --- removal and merge ----------------------------------------------------------------

bool BX_DB_TableModel::setPendingValuesQuietly(BX_DB_Entity *entity,
                                               const QList<QPair<int, QVariant>> &columnValues)
{
    if (!entity)
        return false;
    const int row = rowOfId(entity->id);
    if (row < 0)
        return false;
    for (const auto &cv : columnValues)
        setData(index(row, cv.first), cv.second, Qt::EditRole);
    return true;
}

// The id -> row map of a model for the span of one operation; the map of
// an enclosing operation comes back at the end.
class BX_DB_TableModelRowIndex
{
public:
    explicit BX_DB_TableModelRowIndex(BX_DB_TableModel *model)
        : model(model), savedRows(model->operationRows), savedActive(model->operationRowsActive)
    {
        model->operationRowsActive = false;
        model->operationRows = model->rowsById();
        model->operationRowsActive = true;
    }
    ~BX_DB_TableModelRowIndex()
    {
        model->operationRows = savedRows;
        model->operationRowsActive = savedActive;
    }
    BX_DB_TableModelRowIndex(const BX_DB_TableModelRowIndex &) = delete;
    BX_DB_TableModelRowIndex &operator=(const BX_DB_TableModelRowIndex &) = delete;

private:
    BX_DB_TableModel *model;
    QHash<int, int> savedRows;
    bool savedActive;
};

bool BX_DB_TableModel::changeReferences(BX_DB_Entity *entity,
                                        const std::function<bool(BX_DB_Entity *)> &perRow)
{
    QList<int> ids;
    if (!referringIds(entity, ids))
        return false;
    return changeReferencesOf(ids, perRow);
}

bool BX_DB_TableModel::changeReferencesOf(const QList<int> &ids,
                                          const std::function<bool(BX_DB_Entity *)> &perRow)
{
    ReferenceScope scope(dataBase);
    if (dataBase && !scope.isOpen())
        return false;
    const bool outermost = referenceActionDepth == 0;
    ++referenceActionDepth;

    // The rows to change may lie outside the filter the user set: work on
    // every row. Edits pending in the model are another party's: they are
    // taken off before and laid on again after, never submitted here.
    if (!ids.isEmpty())
        beginReferenceWork(true, ids);
    bool ok = true;
    bool submitted = false;
    {
        BX_DB_TableModelRowIndex rowIndex(this);
        for (int i = 0; ok && i < ids.size(); ++i) {
            // through the row when the model shows it: no statement per id
            const int r = rowOfId(ids.at(i));
            BX_DB_Entity *row = r >= 0 ? getRecord(r) : getEntity(ids.at(i));
            ok = row && perRow(row);
        }
    }
    if (ok && isDirty()) {
        ok = submitModel();
        submitted = true;
    }
    // Nothing of a failed action stays pending here. A model that submitted
    // into the scope is reverted by the scope's rollback, after the file is
    // back to its state: reverting it now would read rows the scope still
    // holds changed.
    if (!ok && !(dataBase && submitted))
        revertModel();

    --referenceActionDepth;
    if (dataBase) {
        if (ok)
            ok = scope.commit();
        else
            scope.rollback();
    }
    if (outermost)
        endReferenceWork(ok);
    return ok;
}

bool BX_DB_TableModel::rewritesReferencesNow(const BX_DB_Entity *entity) const
{
    // Clips refer to players, situations and playbook rows in many columns
    // of many rows; the statements change them in the file at once (row by
    // row through the model grew with the cube of the number of clips: each
    // pending edit makes every later cell access slower). Edits pending in
    // the model are carried across.
    if (entityType != eEntityClip || !entity)
        return false;
    return entity->entityType == eEntitySpieler || entity->entityType == eEntitySituation
           || entity->entityType == eEntityPlaybook;
}

bool BX_DB_TableModel::rewriteReferencesNow(BX_DB_Entity *entity, int newId)
{
    return entity && rewriteReferencesNow(QList<BX_DB_Entity *>{entity}, newId);
}

bool BX_DB_TableModel::pendingEditsName(const QStringList &columns, const QList<int> &ids) const
{
    if (!isDirty())
        return false;
    QSet<int> fields;
    for (const QString &column : columns)
        fields.insert(fieldIndex(column));
    const QSet<int> named(ids.cbegin(), ids.cend());
    for (const PendingRow &edit : pendingRows())
        for (const auto &cell : edit.cells)
            if (fields.contains(cell.first) && named.contains(storedId(cell.second)))
                return true;
    return false;
}

void BX_DB_TableModel::repointCarriedEdits(const QStringList &columns, const QList<int> &ids, int newId)
{
    QSet<int> fields;
    for (const QString &column : columns)
        fields.insert(fieldIndex(column));
    const QSet<int> named(ids.cbegin(), ids.cend());
    for (HiddenSelection &hidden : hiddenSelections) {
        if (hidden.model != this)
            continue;
        for (PendingRow &edit : hidden.carried.rows) {
            bool changed = false;
            for (auto &cell : edit.cells)
                if (fields.contains(cell.first) && named.contains(storedId(cell.second))) {
                    cell.second = newId;
                    changed = true;
                }
            // the entity is given the rewritten row when the edits are laid again
            if (changed)
                hidden.touched.insert(edit.id);
        }
    }
}

bool BX_DB_TableModel::rewriteReferencesNow(const QList<BX_DB_Entity *> &referred, int newId)
{
    QList<int> ids;
    if (!referringIds(referred, ids))
        return false;
    QList<int> oldIds;
    for (BX_DB_Entity *entity : referred)
        oldIds << entity->id;
    std::sort(oldIds.begin(), oldIds.end());
    oldIds.erase(std::unique(oldIds.begin(), oldIds.end()), oldIds.end());
    const QStringList columns = referenceColumns(referred.first()->entityType);
    // a pending edit can name the entity where no stored row does (a clip
    // changed to the removed player, a new clip of him)
    if (ids.isEmpty() && !pendingEditsName(columns, oldIds))
        return true;
    ReferenceScope scope(dataBase);
    if (!scope.isOpen())
        return false;
    const bool outermost = referenceActionDepth == 0;
    ++referenceActionDepth;
    // the re-select below would drop them: another party's edits are
    // carried across the statements
    beginReferenceWork(false, ids);
    // and the references they hold are rewritten as the stored ones are,
    // or they would name a missing row once the coach accepts them
    repointCarriedEdits(columns, oldIds, newId);
    QString error;
    // one statement per column and chunk of ids (integers only), bound new id
    constexpr int chunk = 500;
    for (int start = 0; error.isEmpty() && start < oldIds.size(); start += chunk) {
        QStringList list;
        for (int i = start; i < oldIds.size() && i < start + chunk; ++i)
            list << QString::number(oldIds.at(i));
        for (const QString &column : columns) {
            QSqlQuery query(QSqlTableModel::database());
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = :newId WHERE %2 IN (%3)")
                                    .arg(QSqlTableModel::tableName(), column, list.join(QLatin1Char(',')));
            if (!query.prepare(sql)) {
                error = query.lastError().text();
                break;
            }
            query.bindValue(QStringLiteral(":newId"), newId);
            if (!query.exec()) {
                error = query.lastError().text();
                break;
            }
        }
    }
    // a rollback of the scope makes the model read its stored rows again
    dataBase->joinTransaction(this, error.isEmpty(), error);
    bool ok = error.isEmpty();
    if (ok) {
        // the model shows, and the cached clips hold, what the file holds now
        select();
        const QHash<int, QList<QVariant>> stored = readStoredRows(ids);
        for (int id : std::as_const(ids)) {
            BX_DB_Entity *cached = entities.value(id, nullptr);
            if (cached && stored.contains(id))
                cached->revertEntity(stored.value(id));
        }
    }
    --referenceActionDepth;
    if (ok)
        ok = scope.commit();
    else
        scope.rollback();
    if (outermost)
        endReferenceWork(ok);
    return ok;
}

bool BX_DB_TableModel::removeReferringRows(BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    return changeReferences(entity, [this](BX_DB_Entity *row) { return removeEntity(row); });
}

bool BX_DB_TableModel::removeReference(BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    BX_DB_TableModel *playbooks = dataBase ? dataBase->getTableModel(eEntityPlaybook) : nullptr;
    BX_DB_TableModel *clips = dataBase ? dataBase->getTableModel(eEntityClip) : nullptr;
    if (rewritesReferencesNow(entity))
        return rewriteReferencesNow(entity, 0);
    if (entityType == eEntityPlaybook && clips && clips != this) {
        // The clips of all the referring playbook rows lose the reference
        // together (one statement per column; row by row each clear re-read
        // the whole clip table), then the rows go.
        QList<int> ids;
        if (!referringIds(entity, ids))
            return false;
        if (ids.isEmpty())
            return true;
        ReferenceScope scope(dataBase);
        if (dataBase && !scope.isOpen())
            return false;
        getEntities(ids); // the rows not cached yet in one statement
        QList<BX_DB_Entity *> rows;
        for (int id : std::as_const(ids)) {
            const int r = rowOfId(id);
            BX_DB_Entity *row = r >= 0 ? getRecord(r) : getEntity(id);
            if (!row)
                return false;
            rows << row;
        }
        if (!clips->removeReference(rows)
            || !changeReferencesOf(ids, [this](BX_DB_Entity *row) { return removeEntity(row); }))
            return false;
        return !dataBase || scope.commit();
    }
    return changeReferences(entity, [this, entity, playbooks, clips](BX_DB_Entity *row) {
        switch (entityType) {
        case eEntityALH:
            // a set play goes with its playbook rows, and they with their clip references
            return playbooks && playbooks != this && playbooks->removeReference(row) && removeEntity(row);
        case eEntityPlaybook:
            return clips && clips != this && clips->removeReference(row) && removeEntity(row);
        default:
            return removeTableReference(row, entity);
        }
    });
}

bool BX_DB_TableModel::removeReferringRows(const QList<BX_DB_Entity *> &referred)
{
    if (referred.isEmpty())
        return true;
    QList<int> ids;
    if (!referringIds(referred, ids))
        return false;
    if (ids.isEmpty())
        return true;

    ReferenceScope scope(dataBase);
    if (dataBase && !scope.isOpen())
        return false;
    const bool outermost = referenceActionDepth == 0;
    ++referenceActionDepth;
    // Another party's edits are taken off and laid on again after, as for
    // one entity. While the rows go, the model holds only them: every cell
    // access of QSqlTableModel walks its pending edits, so the removal and
    // the submit read k rows once each instead of the whole table with k
    // pending removals (which grew with the square of k).
    beginReferenceWork(true, ids);
    const QString workFilter = filter();
    const QString onlyThem = clauseVideoIds(ids); // a clause on the id column
    setFilterIfChanged(onlyThem);
    bool ok = removeAllEntites();
    bool submitted = false;
    if (ok && isDirty()) {
        ok = submitModel();
        submitted = true;
    }
    if (!ok && !(dataBase && submitted))
        revertModel();
    // nothing is pending any more (written or reverted): the filter of the
    // work comes back before the scope ends
    if (!isDirty())
        setFilterIfChanged(workFilter);

    --referenceActionDepth;
    if (dataBase) {
        if (ok)
            ok = scope.commit();
        else
            scope.rollback();
    }
    if (outermost)
        endReferenceWork(ok);
    // after a failure the rolled-back model may still hold only them
    if (filter() == onlyThem)
        setFilterIfChanged(workFilter);
    return ok;
}

bool BX_DB_TableModel::removeReference(const QList<BX_DB_Entity *> &referred)
{
    if (referred.isEmpty())
        return true;
    for (BX_DB_Entity *entity : referred)
        if (!entity || entity->entityType != referred.first()->entityType)
            return false;
    if (rewritesReferencesNow(referred.first()))
        return rewriteReferencesNow(referred, 0);
    // the other tables clear row by row through their own rules: one scope
    // around them, so the whole list lands or nothing does
    ReferenceScope scope(dataBase);
    if (dataBase && !scope.isOpen())
        return false;
    for (BX_DB_Entity *entity : referred)
        if (!removeReference(entity))
            return false;
    return !dataBase || scope.commit();
}

bool BX_DB_TableModel::canRemoveReferences() const
{
    switch (entityType) {
    case eEntityALH:
    case eEntityPlaybook:
    case eEntityClip:
        return true;
    default:
        return false;
    }
}

bool BX_DB_TableModel::mergeReferences(BX_DB_Entity *kept, BX_DB_Entity *dropped)
{
    if (!kept || !dropped || kept->entityType != dropped->entityType)
        return false;
    if (kept == dropped || kept->id == dropped->id)
        return true;
    if (rewritesReferencesNow(dropped))
        return rewriteReferencesNow(dropped, kept->id);
    return changeReferences(dropped, [this, kept, dropped](BX_DB_Entity *row) {
        return mergeTableReference(row, kept, dropped);
    });
}

// --- scans of the model's rows ----------------------------------------------------------

BX_DB_Entity *BX_DB_TableModel::liveRecord(int row)
{
    // a row removed but not yet submitted is going away: no scan finds it
    BX_DB_Entity *entity = getRecord(row);
    return entity && !entity->isRemoved() ? entity : nullptr;
}

bool BX_DB_TableModel::hasSpieler(BX_DB_Entity *spieler)
{
    if (!spieler)
        return false;
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = liveRecord(row);
        BX_DB_Entity *rowSpieler = entity ? entity->getSpieler() : nullptr;
        if (rowSpieler && rowSpieler->id == spieler->id)
            return true;
    }
    return false;
}

bool BX_DB_TableModel::hasALH(BX_DB_Entity *alh)
{
    if (!alh)
        return false;
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = liveRecord(row);
        BX_DB_Entity *rowAlh = entity ? entity->getALH() : nullptr;
        if (rowAlh && rowAlh->id == alh->id)
            return true;
    }
    return false;
}

BX_DB_Entity *BX_DB_TableModel::getALH(const QString &name, int situationId)
{
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = liveRecord(row);
        if (!entity || QString::compare(entity->name(), name, Qt::CaseInsensitive) != 0)
            continue;
        BX_DB_Entity *situation = entity->getSituation();
        if (situation && situation->id == situationId)
            return entity;
    }
    return nullptr;
}

BX_DB_Entity *BX_DB_TableModel::getEntityWithIdenticalName(const QString &name)
{
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = liveRecord(row);
        if (entity && QString::compare(entity->name(), name, Qt::CaseInsensitive) == 0)
            return entity;
    }
    return nullptr;
}

BX_DB_Entity *BX_DB_TableModel::getEntityWithSameName(const QString &name)
{
    const BX_Util_String wanted(name);
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = liveRecord(row);
        if (entity && entity->name().isSameName(wanted) != 0)
            return entity;
    }
    return nullptr;
}

// --- distinct texts and the table's label -------------------------------------------------

static QList<QString> distinctTexts(const QSqlDatabase &db, const QString &column, const QString &table)
{
    QList<QString> texts;
    QSqlQuery query(db);
    const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column, table);
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << query.lastError().text();
        return texts;
    }
    while (query.next())
        texts.append(query.value(0).toString());
    return texts;
}

QList<QString> BX_DB_TableModel::distinctNames()
{
    return distinctTexts(QSqlTableModel::database(), BX_Util_Global::columnName(), QSqlTableModel::tableName());
}

QList<QString> BX_DB_TableModel::distinctBemerkungen()
{
    return distinctTexts(QSqlTableModel::database(), BX_Util_Global::columnBemerkung(),
                         QSqlTableModel::tableName());
}

QString BX_DB_TableModel::tableUIName() const
{
    return tableUIName(entityType);
}

QString BX_DB_TableModel::tableUIName(eEntityType type)
{
    switch (static_cast<int>(type)) {
    case eEntityALH: return tr("- Ausloesehandlungen");
    case eEntityPlaybook: return tr("- Playbooks");
    case eEntityClip: return tr("- Video-Clips");
    case eEntitySammlung: return tr("- Sammlung");
    case eEntityLiga: return tr("- Ligen");
    case eEntityMannschaft: return tr("- Mannschaften");
    case eEntityPosition: return tr("- Positionen");
    case eEntitySaison: return tr("- Saisons");
    case eEntitySituation: return tr("- Spiel-Situationen");
    case eEntitySpiel: return tr("- Spiele");
    case eEntitySpielSpieler: return tr("- Spiel-Statistik Daten");
    case eEntitySpieler: return tr("- Spieler");
    case eEntityTeam: return tr("- Teams");
    case eEntityTeamSpieler: return tr("- Team-Spieler Daten");
    case eEntityTermin: return tr("- Termine");
    case eEntityTerminArt: return tr("- Termin-Arten");
    case eEntityTerminSpieler: return tr("- Termin-Spieler Daten");
    case eEntityTerminStatus: return tr("- Termin-Statusse");
    case eEntityVerein: return tr("- Vereine");
    case eEntityVideo: return tr("- Videos");
    case eEntityWebBrowser: return tr("- URLs");
    default: return QString();
    }
}
