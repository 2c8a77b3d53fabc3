#include "BX_DB_TableModel.h"

#include "BX_DB_Entity.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelMannschaft.h"
#include "BX_DB_TableModelPosition.h"
#include "BX_DB_TableModelRows.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminArt.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_TableModelTerminStatus.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include "BX_DB_Refusal.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>

#include <cmath>
#include <limits>

BX_DB_TableModel::BX_DB_TableModel(BX_DataBase *dataBase, eEntityType type, const QList<QString> &labels,
                                   QObject *parent)
    : QSqlTableModel(parent, dataBase ? dataBase->getSqlDatabase() : QSqlDatabase()),
      dataBase(dataBase), entityType(type), headerLabels(labels)
{
    setTable(BX_Util_Global::tableName(type));
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    for (int i = 0; i < headerLabels.size(); ++i)
        setHeaderData(i, Qt::Horizontal, headerLabels.at(i), Qt::EditRole);
    select();
}

void BX_DB_TableModel::keepRowCount()
{
    if (keepsRowCount)
        return;
    keepsRowCount = true;
    knownRowCount = -1;
    // before and after each change: a count asked in between is not kept
    for (auto signal : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsInserted,
                        &QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &BX_DB_TableModel::forgetRowCount);
    connect(this, &QAbstractItemModel::rowsAboutToBeMoved, this, &BX_DB_TableModel::forgetRowCount);
    connect(this, &QAbstractItemModel::rowsMoved, this, &BX_DB_TableModel::forgetRowCount);
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &BX_DB_TableModel::forgetRowCount);
    connect(this, &QAbstractItemModel::modelReset, this, &BX_DB_TableModel::forgetRowCount);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, &BX_DB_TableModel::forgetRowCount);
    connect(this, &QAbstractItemModel::layoutChanged, this, &BX_DB_TableModel::forgetRowCount);
}

int BX_DB_TableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!keepsRowCount)
        return QSqlTableModel::rowCount(parent);
    if (knownRowCount < 0)
        knownRowCount = QSqlTableModel::rowCount(parent);
    return knownRowCount;
}

BX_DB_TableModel::~BX_DB_TableModel()
{
    // Entities live as long as their model: views may hold pointers to them
    // until the database they came from is closed.
    QSet<BX_DB_Entity *> all;
    for (BX_DB_Entity *entity : std::as_const(entities))
        all.insert(entity);
    for (BX_DB_Entity *entity : std::as_const(deletedEntities))
        all.insert(entity);
    for (BX_DB_Entity *entity : std::as_const(graveyard))
        all.insert(entity);
    all.remove(nullptr);
    entities.clear();
    deletedEntities.clear();
    graveyard.clear();
    qDeleteAll(all);
}

BX_DB_TableModel *BX_DB_TableModel::createTableModel(BX_DataBase *dataBase, eEntityType type,
                                                     QObject *parent)
{
    switch (static_cast<int>(type)) {
    case 0:
        return new BX_DB_TableModelALH(dataBase, parent);
    case 1:
        return new BX_DB_TableModelPlaybook(dataBase, parent);
    case 2:
        return new BX_DB_TableModelClip(dataBase, parent);
    case 3:
        return new BX_DB_TableModelSammlung(dataBase, parent);
    case 4:
        return new BX_DB_TableModelLiga(dataBase, parent);
    case 5:
        return new BX_DB_TableModelMannschaft(dataBase, parent);
    case 6:
        return new BX_DB_TableModelPosition(dataBase, parent);
    case 7:
        return new BX_DB_TableModelSaison(dataBase, parent);
    case 8:
        return new BX_DB_TableModelSituation(dataBase, parent);
    case 9:
        return new BX_DB_TableModelSpiel(dataBase, parent);
    case 10:
        return new BX_DB_TableModelSpielSpieler(dataBase, parent);
    case 11:
        return new BX_DB_TableModelSpieler(dataBase, parent);
    case 12:
        return new BX_DB_TableModelTeam(dataBase, parent);
    case 13:
        return new BX_DB_TableModelTeamSpieler(dataBase, parent);
    case 14:
        return new BX_DB_TableModelTermin(dataBase, parent);
    case 15:
        return new BX_DB_TableModelTerminArt(dataBase, parent);
    case 16:
        return new BX_DB_TableModelTerminSpieler(dataBase, parent);
    case 17:
        return new BX_DB_TableModelTerminStatus(dataBase, parent);
    case 18:
        return new BX_DB_TableModelVerein(dataBase, parent);
    case 19:
        return new BX_DB_TableModelVideo(dataBase, parent);
    case 20:
        return new BX_DB_TableModelWebBrowser(dataBase, parent);
    default:
        return nullptr;
    }
}

bool BX_DB_TableModel::removeTableReference(BX_DB_Entity *, BX_DB_Entity *)
{
    return false;
}

bool BX_DB_TableModel::mergeTableReference(BX_DB_Entity *, BX_DB_Entity *, BX_DB_Entity *)
{
    return false;
}

// --- ids -------------------------------------------------------------------

void BX_DB_TableModel::initMaxId()
{
    maxId = 0;
    QSqlQuery query(QSqlTableModel::database());
    // Only whole numbers that fit into an int count: a larger id (or a text
    // one, which SQLite sorts above every number) would wrap or read as 0,
    // and new ids would then be handed out again.
    const QString sql = QStringLiteral("SELECT MAX(%1) FROM %2 WHERE typeof(%1) = 'integer' AND %1 <= %3")
                            .arg(BX_Util_Global::columnId(), QSqlTableModel::tableName())
                            .arg(std::numeric_limits<int>::max());
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return;
    }
    while (query.next())
        maxId = qMax(0, storedId(query.value(0)));
}

int BX_DB_TableModel::nextId()
{
    if (maxId < 0)
        initMaxId();
    int id = 0;
    if (maxId < std::numeric_limits<int>::max())
        id = ++maxId;
    else
        id = lowestFreeId(0); // maxId stays at the top: later ids search again
    missingIds.remove(id);
    return id;
}

int BX_DB_TableModel::lowestFreeId(int after) const
{
    // Each pass finds the first gap after `after` among the stored ids; an id
    // taken by a pending row (an entity without a stored row yet) moves on.
    const QString table = QSqlTableModel::tableName();
    const QString column = BX_Util_Global::columnId();
    for (;;) {
        QSqlQuery query(QSqlTableModel::database());
        const QString sql =
            QStringLiteral("SELECT MIN(c) FROM (SELECT %3 + 1 AS c UNION ALL SELECT %1 + 1 FROM %2 "
                           "WHERE typeof(%1) = 'integer' AND %1 > %3 AND %1 < %4) "
                           "WHERE c NOT IN (SELECT %1 FROM %2 WHERE typeof(%1) = 'integer')")
                .arg(column, table)
                .arg(after)
                .arg(std::numeric_limits<int>::max());
        if (!query.prepare(sql) || !query.exec() || !query.next()) {
            qDebug() << Q_FUNC_INFO << query.lastError().text();
            return 0;
        }
        const int candidate = storedId(query.value(0));
        if (candidate <= after)
            return 0;
        if (!entities.contains(candidate) && !deletedEntities.contains(candidate))
            return candidate;
        after = candidate;
    }
}

int BX_DB_TableModel::storedId(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max()))
            || d != std::floor(d))
            return 0;
        return int(d);
    }
    bool ok = false;
    const qlonglong id = value.toLongLong(&ok);
    if (!ok || id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return 0;
    return int(id);
}

void BX_DB_TableModel::resetMaxId()
{
    const int handedOut = maxId;
    initMaxId();
    // ids handed out to pending rows are not in the table yet; never hand
    // them out twice
    if (handedOut > maxId)
        maxId = handedOut;
    if (maxId >= 1)
        return;
    setFilterIfChanged(QString());
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = getRecord(row);
        if (entity && entity->id > maxId)
            maxId = entity->id;
    }
}

// --- entity cache ------------------------------------------------------------

QList<QVariant> BX_DB_TableModel::rowValues(int row) const
{
    // record(row) would copy every field description of the table for each
    // row, which made reading a large table several times slower than the
    // query itself: the values are taken one by one
    const int columns = columnCount();
    QList<QVariant> values;
    values.reserve(columns);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Without pending changes model row r is row r of the model's own query
    // result (its columns in table order), read straight from there; the
    // model seeks that result before each read of its own anyway.
    if (!isDirty() && row < QSqlQueryModel::rowCount()) {
        QSqlQuery result = query();
        if (result.seek(row)) {
            for (int c = 0; c < columns; ++c)
                values.append(result.value(c));
            return values;
        }
        values.clear();
    }
#endif
    for (int c = 0; c < columns; ++c)
        values.append(data(index(row, c), Qt::EditRole));
    return values;
}

BX_DB_Entity *BX_DB_TableModel::cachedEntity(int id) const
{
    return entities.value(id, nullptr);
}

bool BX_DB_TableModel::isParked(int id) const
{
    return deletedEntities.value(id, nullptr) != nullptr;
}

BX_DB_Entity *BX_DB_TableModel::cacheEntity(BX_DB_Entity *entity)
{
    if (!entity)
        return nullptr;
    BX_DB_Entity *old = entities.value(entity->id, nullptr);
    if (old && old != entity)
        retire(old); // one object per id: the replaced one stays alive
    entities.insert(entity->id, entity);
    missingIds.remove(entity->id);
    return entity;
}

BX_DB_Entity *BX_DB_TableModel::getRecord(int row)
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    // the row's values are read only when the entity has to be made; a row
    // whose id does not fit makes no entity (it would pose as another row)
    const int id = storedId(data(index(row, 0), Qt::EditRole));
    if (id == 0)
        return nullptr;
    if (BX_DB_Entity *cached = entities.value(id, nullptr))
        return cached;
    if (BX_DB_Entity *parked = deletedEntities.value(id, nullptr))
        return parked;
    return cacheEntity(BX_DB_Entity::createEntity(dataBase, id, entityType, rowValues(row)));
}

BX_DB_Entity *BX_DB_TableModel::getEntity(int id)
{
    if (id == 0)
        return nullptr;
    if (BX_DB_Entity *cached = entities.value(id, nullptr))
        return cached;
    if (BX_DB_Entity *parked = deletedEntities.value(id, nullptr))
        return parked;
    if (missingIds.contains(id))
        return nullptr;
    QList<QVariant> values;
    bool failed = false;
    if (!readStoredRow(id, &values, &failed)) {
        if (!failed)
            missingIds.insert(id);
        return nullptr;
    }
    return cacheEntity(BX_DB_Entity::createEntity(dataBase, id, entityType, values));
}

QList<BX_DB_Entity *> BX_DB_TableModel::getEntities(const QList<int> &ids)
{
    QList<int> unread;
    QSet<int> asked;
    for (int id : ids) {
        if (id == 0 || asked.contains(id) || entities.value(id, nullptr) || deletedEntities.value(id, nullptr)
            || missingIds.contains(id))
            continue;
        asked.insert(id);
        unread.append(id);
    }
    const QHash<int, QList<QVariant>> stored = readStoredRows(unread);
    for (int id : std::as_const(unread)) {
        const auto it = stored.constFind(id);
        if (it != stored.cend())
            cacheEntity(BX_DB_Entity::createEntity(dataBase, id, entityType, it.value()));
    }
    QList<BX_DB_Entity *> result;
    result.reserve(ids.size());
    for (int id : ids) {
        BX_DB_Entity *entity = entities.value(id, nullptr);
        if (entity && !entity->isRemoved())
            result.append(entity);
    }
    return result;
}

bool BX_DB_TableModel::readStoredRow(int id, QList<QVariant> *values, bool *failed) const
{
    if (failed)
        *failed = false;
    // by id, whatever the filter shows
    QSqlQuery query(QSqlTableModel::database());
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                            .arg(QSqlTableModel::tableName(), BX_Util_Global::columnId())
                            .arg(id);
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        if (failed)
            *failed = true;
        return false;
    }
    if (!query.next())
        return false;
    const QSqlRecord rec = query.record();
    values->clear();
    values->reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        values->append(query.value(i));
    return true;
}

bool BX_DB_TableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    const QSqlRecord key = primaryValues(row);
    const QString idColumn = BX_Util_Global::columnId();
    if (key.contains(idColumn)) {
        bool ok = false;
        const int id = key.value(idColumn).toInt(&ok);
        QList<QVariant> stored;
        bool failed = false;
        if (ok && !readStoredRow(id, &stored, &failed) && !failed) {
            setLastError(BX_DB_Refusal::rowMissingError(QSqlTableModel::tableName(), id));
            return false;
        }
    }
    return QSqlTableModel::updateRowInTable(row, values);
}

QHash<int, QList<QVariant>> BX_DB_TableModel::readStoredRows(const QList<int> &ids) const
{
    QHash<int, QList<QVariant>> rows;
    // integer ids only are formatted into the statement; in chunks, so no
    // statement grows past SQLite's limits
    const int chunk = 500;
    for (int start = 0; start < ids.size(); start += chunk) {
        QStringList list;
        for (int i = start; i < ids.size() && i < start + chunk; ++i)
            list << QString::number(ids.at(i));
        QSqlQuery query(QSqlTableModel::database());
        query.setForwardOnly(true);
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                                .arg(QSqlTableModel::tableName(), BX_Util_Global::columnId(),
                                     list.join(QLatin1Char(',')));
        if (!query.exec(sql)) {
            qDebug() << Q_FUNC_INFO << query.lastError().text();
            continue;
        }
        const int columns = query.record().count();
        while (query.next()) {
            QList<QVariant> values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c)
                values.append(query.value(c));
            rows.insert(values.at(0).toInt(), values);
        }
    }
    return rows;
}

BX_DB_Entity *BX_DB_TableModel::getRecordFromDeleted(int row)
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    // as in getRecord, the row's values are read only when the entity has to be made
    const int id = storedId(data(index(row, 0), Qt::EditRole));
    if (id == 0)
        return nullptr;
    if (BX_DB_Entity *cached = entities.value(id, nullptr))
        return cached;
    if (deletedEntities.contains(id)) {
        BX_DB_Entity *parked = deletedEntities.take(id);
        if (parked) {
            parked->setRemoved(false);
            return parked;
        }
    }
    return cacheEntity(BX_DB_Entity::createEntity(dataBase, id, entityType, rowValues(row)));
}

bool BX_DB_TableModel::nullifyEntity(BX_DB_Entity *entity, bool const &keep)
{
    if (!entity)
        return true;
    const int id = entity->id;
    if (entities.value(id, nullptr) == entity)
        entities.insert(id, nullptr);
    if (keep) {
        parkEntity(entity);
    } else {
        // the caller destroys it: no container of the model may keep it
        if (deletedEntities.value(id, nullptr) == entity)
            deletedEntities.remove(id);
        graveyard.remove(entity);
    }
    return true;
}

void BX_DB_TableModel::parkEntity(BX_DB_Entity *entity)
{
    if (!entity)
        return;
    // a row on its way out of the file keeps every value it had
    entity->rowValues();
    const int id = entity->id;
    if (entities.value(id, nullptr) == entity)
        entities.insert(id, nullptr);
    BX_DB_Entity *old = deletedEntities.value(id, nullptr);
    if (old && old != entity)
        retire(old);
    entity->setRemoved(true);
    deletedEntities.insert(id, entity);
}

void BX_DB_TableModel::retire(BX_DB_Entity *entity)
{
    if (entity && !graveyard.contains(entity)) {
        entity->rowValues();
        graveyard.insert(entity);
    }
}

void BX_DB_TableModel::retireParked()
{
    for (auto it = deletedEntities.cbegin(); it != deletedEntities.cend(); ++it) {
        if (entities.value(it.key(), nullptr) == nullptr)
            entities.remove(it.key());
        retire(it.value());
    }
    deletedEntities.clear();
}

// --- pending removal ------------------------------------------------------------

void BX_DB_TableModel::forgetPreparedWrites()
{
    // Qt's table model keeps its last write statement prepared and prepares
    // anew only when the next statement reads differently; after the
    // connection was opened anew that statement is void and every retry of
    // the same write would fail. A statement naming no column of the table
    // fails already as it is prepared, before anything runs, and so makes
    // the next write prepare on the new connection.
    const QSqlError kept = lastError();
    QSqlRecord none;
    none.append(QSqlField(QStringLiteral("bx_no_column")));
    QSqlTableModel::insertRowIntoTable(none);
    setLastError(kept);
}

void BX_DB_TableModel::fetchAllRows()
{
    while (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

int BX_DB_TableModel::rowOfId(int id)
{
    if (operationRowsActive) {
        const int row = operationRows.value(id, -1);
        // a row that moved since the map was taken is looked for below
        if (row >= 0 && row < rowCount() && data(index(row, 0), Qt::EditRole).toInt() == id)
            return row;
        if (row < 0 && rowCount() == operationRows.size())
            return -1;
    }
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        if (storedId(index(row, 0).data()) == id)
            return row;
    }
    return -1;
}

bool BX_DB_TableModel::removeAllEntites()
{
    // Every cell access and row count of QSqlTableModel walks its pending
    // edits: row by row, removing thousands of rows grew with the square of
    // their number. The entities are taken while nothing is pending yet,
    // and the rows go in one call (a pending insert among them leaves the
    // model at once).
    fetchAllRows();
    const int count = rowCount();
    if (count == 0)
        return true;
    QList<BX_DB_Entity *> rows;
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append(getRecord(row));
    for (BX_DB_Entity *entity : std::as_const(rows))
        if (entity && !entity->isRemoved())
            parkEntity(entity);
    removeRows(0, count);
    return true;
}

bool BX_DB_TableModel::removeEntity(BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    if (operationRowsActive) {
        const int row = rowOfId(entity->id);
        if (row < 0 || BX_DB_TableModelRows::isRemovedRow(this, row))
            return false;
        parkEntity(entity);
        removeRows(row, 1);
        return true;
    }
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        if (storedId(index(row, 0).data()) != entity->id)
            continue;
        if (BX_DB_TableModelRows::isRemovedRow(this, row))
            continue; // already removed
        parkEntity(entity);
        removeRows(row, 1);
        return true;
    }
    return false;
}

int BX_DB_TableModel::removeEntities(const QList<BX_DB_Entity *> &list)
{
    const QHash<int, int> rows = rowsById();
    QList<QPair<int, BX_DB_Entity *>> found;
    for (BX_DB_Entity *entity : list) {
        const int row = entity ? rows.value(entity->id, -1) : -1;
        if (row < 0 || BX_DB_TableModelRows::isRemovedRow(this, row))
            continue;
        found.append(qMakePair(row, entity));
    }
    // a removed pending insert leaves at once and moves the rows after it
    // up: from the last row to the first
    std::sort(found.begin(), found.end(),
              [](const QPair<int, BX_DB_Entity *> &a, const QPair<int, BX_DB_Entity *> &b) { return a.first > b.first; });
    int removed = 0;
    for (int i = 0; i < found.size(); ++i) {
        if (i > 0 && found.at(i).first == found.at(i - 1).first)
            continue; // the same entity twice
        parkEntity(found.at(i).second);
        removeRows(found.at(i).first, 1);
        ++removed;
    }
    return removed;
}

bool BX_DB_TableModel::removeALH(BX_DB_Entity *alh, BX_DB_Entity *team)
{
    if (!alh || !team)
        return false;
    fetchAllRows();
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = getRecord(row);
        if (!entity || entity->isRemoved())
            continue;
        BX_DB_Entity *rowAlh = entity->getALH();
        BX_DB_Entity *rowTeam = entity->getTeam();
        if (rowAlh && rowTeam && rowAlh->id == alh->id && rowTeam->id == team->id) {
            parkEntity(entity);
            removeRows(row, 1);
            return true;
        }
    }
    return false;
}

bool BX_DB_TableModel::submitChanges(BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    const int row = rowOfId(entity->id);
    if (row < 0)
        return false;
    const QList<QVariant> &values = entity->rowValues();
    for (int column = 1; column < values.size() && column < columnCount(); ++column) {
        // a value that could not be read is the stored one unchanged
        if (!entity->isDeferred(column))
            setData(index(row, column), values.at(column), Qt::EditRole);
    }
    return submitModel();
}

// --- submit and revert ------------------------------------------------------------

void BX_DB_TableModel::reportDatabaseError(const QString &errorText)
{
    qWarning() << Q_FUNC_INFO << QSqlTableModel::tableName() << errorText;
    if (dataBase)
        dataBase->reportDatabaseError(errorText); // once per user action
    else
        BX_Util_MessageBox::warning(tr("Datenbankfehler: %1").arg(errorText), QMessageBox::Ok);
}

void BX_DB_TableModel::reportDatabaseError(const QSqlError &error)
{
    qWarning() << Q_FUNC_INFO << QSqlTableModel::tableName() << error.nativeErrorCode() << error.text();
    if (dataBase)
        dataBase->reportDatabaseError(error); // once per user action
    else
        BX_Util_MessageBox::warning(tr("Datenbankfehler: %1").arg(error.text()), QMessageBox::Ok);
}

bool BX_DB_TableModel::writeRemovalFollowUps(const QList<int> &, QString *)
{
    return true;
}

bool BX_DB_TableModel::submitModel()
{
    // the parked entities are those of the rows pending removal
    const QList<int> removedIds = deletedEntities.keys();
    if (dataBase && dataBase->inTransaction()) {
        // part of a larger user action: the scope commits or rolls back
        if (dataBase->transactionFailed()) {
            dataBase->joinTransaction(this, false, QString());
            return false;
        }
        // the rows of the removals that the file holds, read before they go
        QList<int> storedRemovals;
        QString text;
        bool ok = removedIds.isEmpty() || storedAmong(removedIds, &storedRemovals, &text);
        QSqlError error = text.isEmpty() ? QSqlError() : QSqlError(QString(), text, QSqlError::UnknownError);
        // the submit turns pending inserts into stored rows unannounced
        const bool submitted = !ok || submitAll();
        forgetRowCount();
        if (ok && !submitted) {
            ok = false;
            error = lastError();
        }
        if (ok && !removedIds.isEmpty()) {
            ok = writeRemovalFollowUps(removedIds, &text);
            if (!ok)
                error = QSqlError(QString(), text, QSqlError::UnknownError);
        }
        if (ok)
            scopeRemovedIds.unite(QSet<int>(storedRemovals.cbegin(), storedRemovals.cend()));
        dataBase->joinTransaction(this, ok, error);
        if (ok && !removedIds.isEmpty())
            removalFollowUpsWritten();
        return ok;
    }

    QSqlDatabase db = QSqlTableModel::database();
    // A file that another program holds is refused here, before a row is
    // written: the model, its view and the pending edits stay as they are.
    QSqlError refusal;
    if (!(dataBase ? dataBase->beginWrite(&refusal) : db.transaction())) {
        reportDatabaseError(dataBase ? refusal : db.lastError());
        return false;
    }
    const QList<PendingRow> pending = pendingRows();
    QString text;
    QList<int> storedRemovals;
    const bool submitted = (removedIds.isEmpty() || storedAmong(removedIds, &storedRemovals, &text)) && submitAll();
    forgetRowCount(); // the submit turns pending inserts into stored rows unannounced
    if (!submitted || (!removedIds.isEmpty() && !writeRemovalFollowUps(removedIds, &text))
        || (!storedRemovals.isEmpty() && !removalsLeaveNoReference(storedRemovals, &text))) {
        const QSqlError error = text.isEmpty() ? lastError() : QSqlError(QString(), text, QSqlError::UnknownError);
        db.rollback();
        // the pending edits stay for another try or a revert, all of them
        restorePendingRows(pending);
        reportDatabaseError(error);
        return false;
    }
    QSqlError error;
    if (!BX_DataBase::commitWriteOn(dataBase, db, &error)) {
        db.rollback();
        // the pending edits stay for another try, all of them, on what the
        // file really holds
        restorePendingRows(pending);
        reportDatabaseError(error);
        return false;
    }
    retireParked();
    if (!removedIds.isEmpty())
        removalFollowUpsWritten();
    return true;
}

QList<BX_DB_TableModel::PendingRow> BX_DB_TableModel::pendingRows() const
{
    QList<PendingRow> pending;
    if (!isDirty())
        return pending;
    const int columns = columnCount();
    for (int row = 0; row < rowCount(); ++row) {
        bool dirty = false;
        for (int c = 0; c < columns && !dirty; ++c)
            dirty = isDirty(index(row, c));
        if (!dirty)
            continue;
        PendingRow edit;
        edit.id = data(index(row, 0), Qt::EditRole).toInt();
        const QString mark = headerData(row, Qt::Vertical).toString();
        if (mark == QLatin1String("!")) {
            edit.kind = PendingRow::Remove;
        } else {
            edit.kind = mark == QLatin1String("*") ? PendingRow::Insert : PendingRow::Update;
            for (int c = 0; c < columns; ++c) {
                if (edit.kind == PendingRow::Insert || isDirty(index(row, c)))
                    edit.cells.append(qMakePair(c, data(index(row, c), Qt::EditRole)));
            }
        }
        pending.append(edit);
    }
    return pending;
}

void BX_DB_TableModel::restorePendingRows(const QList<PendingRow> &pending)
{
    revertAll();
    select();
    layPendingRows(pending);
}

BX_DB_TableModel::CarriedEdits BX_DB_TableModel::takePendingEdits()
{
    CarriedEdits carried;
    carried.rows = pendingRows();
    for (const PendingRow &edit : std::as_const(carried.rows)) {
        if (edit.kind != PendingRow::Remove)
            continue;
        // the row comes back with the revert: its parked object stays the
        // one object of its id, live until the removal is laid on again
        BX_DB_Entity *parked = deletedEntities.take(edit.id);
        if (!parked)
            continue;
        parked->setRemoved(false);
        entities.insert(edit.id, parked);
        carried.removed.append(parked);
    }
    revertAll();
    return carried;
}

void BX_DB_TableModel::layPendingEdits(const CarriedEdits &carried, const QSet<int> &touched)
{
    if (carried.rows.isEmpty())
        return;
    layPendingRows(carried.rows);
    const QHash<int, int> rows = rowsById();
    for (const PendingRow &edit : carried.rows) {
        if (edit.kind == PendingRow::Remove || !touched.contains(edit.id))
            continue;
        // a row both edited and rewritten by the operation (or a new row
        // whose values it rewrote): the entity shows the edit on top of the
        // rewritten stored row, as the cells do
        BX_DB_Entity *entity = entities.value(edit.id, nullptr);
        const int row = rows.value(edit.id, -1);
        if (entity && row >= 0)
            entity->revertEntity(rowValues(row));
    }
}

void BX_DB_TableModel::layPendingRows(const QList<PendingRow> &pending)
{
    const QHash<int, int> rows = rowsById();
    for (const PendingRow &edit : pending) {
        if (edit.kind == PendingRow::Insert) {
            const int row = rowCount();
            insertRows(row, 1);
            for (const auto &cell : edit.cells)
                setData(index(row, cell.first), cell.second, Qt::EditRole);
            continue;
        }
        const int row = rows.value(edit.id, -1);
        if (row < 0)
            continue; // gone from the file meanwhile: nothing left to write
        if (edit.kind == PendingRow::Remove) {
            // a carried removal parks its object again
            if (BX_DB_Entity *entity = entities.value(edit.id, nullptr))
                parkEntity(entity);
            removeRows(row, 1);
        } else {
            for (const auto &cell : edit.cells)
                setData(index(row, cell.first), cell.second, Qt::EditRole);
        }
    }
}

QHash<int, int> BX_DB_TableModel::rowsById()
{
    fetchAllRows();
    QHash<int, int> rows;
    const int count = rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.insert(data(index(row, 0), Qt::EditRole).toInt(), row);
    return rows;
}

void BX_DB_TableModel::revertRows()
{
    revertAll();
    select();
    fetchAllRows();
    QHash<int, BX_DB_Entity *> newCache;
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = getRecordFromDeleted(row);
        if (!entity)
            continue;
        entity->revertEntity(rowValues(row));
        entity->setRemoved(false);
        newCache.insert(entity->id, entity);
    }
    // the stored rows of cached entities the filter hides, read in one pass
    QList<int> hidden;
    for (auto it = deletedEntities.cbegin(); it != deletedEntities.cend(); ++it)
        if (it.value() && !newCache.contains(it.key()))
            hidden.append(it.key());
    for (auto it = entities.cbegin(); it != entities.cend(); ++it)
        if (it.value() && !newCache.contains(it.key()))
            hidden.append(it.key());
    const QHash<int, QList<QVariant>> storedRows = readStoredRows(hidden);
    // entities whose rows did not come back: parked ones of removed rows and
    // those of dropped pending inserts; they stay alive until the model goes
    for (auto it = deletedEntities.cbegin(); it != deletedEntities.cend(); ++it) {
        BX_DB_Entity *entity = it.value();
        if (!entity)
            continue;
        // a reverted removal of a row that the filter hides keeps its object
        const QList<QVariant> stored = storedRows.value(it.key());
        if (!newCache.contains(it.key()) && !entities.value(it.key(), nullptr)
            && storedRows.contains(it.key())) {
            entity->revertEntity(stored);
            entity->setRemoved(false);
            newCache.insert(it.key(), entity);
        } else {
            retire(entity);
        }
    }
    deletedEntities.clear();
    for (auto it = entities.cbegin(); it != entities.cend(); ++it) {
        BX_DB_Entity *entity = it.value();
        if (!entity || newCache.value(it.key(), nullptr) == entity)
            continue;
        // a row that the filter hides is still stored: its entity stays the
        // one object of its id, re-read from the file
        const QList<QVariant> stored = storedRows.value(it.key());
        if (!newCache.contains(it.key()) && storedRows.contains(it.key())) {
            entity->revertEntity(stored);
            entity->setRemoved(false);
            newCache.insert(it.key(), entity);
        } else {
            // a dropped pending insert, or a row written at once inside a
            // rolled-back scope: whoever still holds it must see it is gone
            entity->setRemoved(true);
            retire(entity);
        }
    }
    entities = newCache;
}

bool BX_DB_TableModel::revertModel()
{
    revertRows();
    return true;
}

void BX_DB_TableModel::scopeCommitted()
{
    scopeRemovedIds.clear();
    forgetScopeEdits();
    retireParked();
}

void BX_DB_TableModel::keepEditsForScope()
{
    scopeEdits = pendingRows();
    scopeFilter = filter();
    scopeKept = true;
}

void BX_DB_TableModel::scopeRolledBack()
{
    scopeRemovedIds.clear();
    const QList<PendingRow> kept = scopeEdits;
    const bool refilter = scopeKept && filter() != scopeFilter;
    scopeEdits.clear();
    scopeKept = false;
    // the edits are laid on the rows they were made on
    if (refilter)
        setFilter(scopeFilter);
    // the entities of kept inserts: the revert below takes their rows for
    // gone, but they come back as pending inserts and stay the same objects;
    // one the action removed again after writing it (the attendance of an
    // appointment removed in the same accept) is parked by then
    QHash<int, BX_DB_Entity *> inserted;
    for (const PendingRow &edit : kept) {
        if (edit.kind != PendingRow::Insert)
            continue;
        BX_DB_Entity *entity = entities.value(edit.id, nullptr);
        if (!entity)
            entity = deletedEntities.value(edit.id, nullptr);
        if (entity)
            inserted.insert(edit.id, entity);
    }
    // What the file holds, with every row the action wrote forgotten; then
    // the user's edits again, pending as before the action.
    revertRows();
    if (kept.isEmpty())
        return;
    layPendingRows(kept);
    for (auto it = inserted.cbegin(); it != inserted.cend(); ++it) {
        graveyard.remove(it.value());
        it.value()->setRemoved(false);
        entities.insert(it.key(), it.value());
        missingIds.remove(it.key());
    }
    // the entities show the edits their rows hold again
    const QHash<int, int> rows = rowsById();
    for (const PendingRow &edit : kept) {
        if (edit.kind == PendingRow::Remove)
            continue;
        BX_DB_Entity *entity = entities.value(edit.id, nullptr);
        const int row = rows.value(edit.id, -1);
        if (entity && row >= 0)
            entity->revertEntity(rowValues(row));
    }
}

// --- filters ------------------------------------------------------------------------

void BX_DB_TableModel::setFilterIfChanged(const QString &filterText)
{
    if (filter() == filterText)
        return;
    setFilter(filterText);
}

bool BX_DB_TableModel::setFilterKeepingEdits(const QString &filterText)
{
    if (filter() == filterText)
        return true;
    if (!isDirty()) {
        setFilter(filterText);
        return true;
    }
    const QString before = filter();
    const CarriedEdits carried = takePendingEdits();
    setFilter(filterText);
    const QHash<int, int> rows = rowsById();
    bool allShown = true;
    for (const PendingRow &edit : carried.rows)
        if (edit.kind != PendingRow::Insert && !rows.contains(edit.id))
            allShown = false;
    if (!allShown)
        setFilter(before);
    layPendingEdits(carried, {});
    return allShown;
}

bool BX_DB_TableModel::setEntityFilter(BX_DB_Entity *entity)
{
    if (!entity) {
        setFilterIfChanged(QString());
        return true;
    }
    setFilterIfChanged(clauseIdTerm(BX_Util_Global::tableName(entity->entityType), entity->id));
    return true;
}

// --- the three operation shapes ----------------------------------------------------------

int BX_DB_TableModel::appendPendingRow(const QList<QVariant> &values, const char *noDatabaseText)
{
    if (!QSqlTableModel::database().isOpen()) {
        qDebug() << Q_FUNC_INFO << noDatabaseText;
        return 0;
    }
    const int row = rowCount();
    insertRows(row, 1);
    const int id = nextId();
    setData(index(row, 0), id, Qt::EditRole);
    for (int i = 0; i < values.size(); ++i)
        setData(index(row, i + 1), values.at(i), Qt::EditRole);
    return id;
}

bool BX_DB_TableModel::setPendingValues(BX_DB_Entity *entity,
                                        const QList<QPair<int, QVariant>> &columnValues,
                                        const QString &notFoundText)
{
    if (!entity)
        return false;
    if (setPendingValuesQuietly(entity, columnValues))
        return true;
    BX_Util_MessageBox::information(notFoundText, QMessageBox::Ok);
    return false;
}

int BX_DB_TableModel::insertRowNow(const QList<QVariant> &values, int id, const char *noDatabaseText)
{
    QSqlDatabase db = QSqlTableModel::database();
    if (!db.isOpen()) {
        qDebug() << Q_FUNC_INFO << noDatabaseText;
        return 0;
    }
    if (id == 0)
        id = nextId();
    // column names are the program's constants; every value is bound
    const QStringList columns = columnNames(entityType);
    if (columns.isEmpty())
        return 0;
    QStringList names;
    QStringList markers;
    const int count = qMin(int(columns.size()), int(values.size()) + 1);
    for (int i = 0; i < count; ++i) {
        names << columns.at(i);
        markers << QLatin1Char(':') + columns.at(i);
    }
    QSqlQuery query(db);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QSqlTableModel::tableName(), names.join(QStringLiteral(", ")),
                                 markers.join(QStringLiteral(", ")));
    if (!query.prepare(sql)) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return 0;
    }
    query.bindValue(markers.at(0), id);
    for (int i = 1; i < count; ++i)
        query.bindValue(markers.at(i), values.at(i - 1));
    if (dataBase && dataBase->inTransaction() && dataBase->transactionFailed()) {
        // the action is refused already (its file may not even be in a
        // transaction): nothing more of it is written
        dataBase->joinTransaction(this, false, QString());
        return 0;
    }
    const bool written = query.exec();
    if (dataBase && dataBase->inTransaction()) {
        // the row belongs to the user action: a rollback must make the model
        // forget it again
        dataBase->joinTransaction(this, written, written ? QSqlError() : query.lastError());
    }
    if (!written) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return 0;
    }
    return id;
}

QStringList BX_DB_TableModel::columnNames(eEntityType type)
{
    using G = BX_Util_Global;
    switch (type) {
    case eEntityALH:
        return {G::columnId(), G::columnName(), G::tableSituation(), G::columnCode()};
    case eEntityPlaybook:
        return {G::columnId(), G::tableTeam(), G::tableAusloesehandlung()};
    case eEntityClip:
        return {G::columnId(), G::tableVideo(), G::columnVon(), G::columnBis(), G::tableSpieler(),
                G::tableSituation(), G::tablePlaybook(), G::columnBemerkung(), G::columnSpieler2(),
                G::columnSpieler3(), G::columnSpieler4(), G::columnSituation2(), G::columnPlaybook2()};
    case eEntitySammlung:
        return {G::columnId(), G::columnName(), G::columnCode()};
    case eEntityLiga:
    case eEntityMannschaft:
    case eEntityPosition:
    case eEntitySaison:
    case eEntitySituation:
    case eEntityTerminArt:
    case eEntityTerminStatus:
    case eEntityVerein:
        return {G::columnId(), G::columnName()};
    case eEntitySpiel:
        return {G::columnId(), G::columnDatum(), G::columnHeim(), G::columnGast(), G::columnUhrzeit(),
                G::tableSaison(), G::columnAnwurf(), G::columnSpielArt()};
    case eEntitySpielSpieler:
        return {G::columnId(), G::tableSpielTermin(), G::tableSpieler(), G::columnNummer(),
                G::columnSpielerTyp(), G::columnCode(), G::tableTeam()};
    case eEntitySpieler:
        return {G::columnId(), G::columnName(), G::columnGroesse(), G::columnGewicht(), G::columnDatum(),
                G::columnBemerkung()};
    case eEntityTeam:
        return {G::columnId(), G::tableVerein(), G::tableMannschaft(), G::tableLiga(), G::tableSaison()};
    case eEntityTeamSpieler:
        return {G::columnId(), G::tableTeam(), G::tableSpieler(), G::columnNummer(), G::tablePosition(),
                G::columnBemerkung()};
    case eEntityTermin:
        return {G::columnId(), G::columnDatum(), G::tableTeam(), G::tableTerminArt(), G::columnVon(),
                G::columnBis(), G::columnOrt(), G::columnBemerkung(), G::tableSaison()};
    case eEntityTerminSpieler:
        return {G::columnId(), G::tableTermin(), G::tableSpieler(), G::tableTerminStatus(),
                G::columnBemerkung()};
    case eEntityVideo:
        return {G::columnId(), G::columnDatum(), G::columnHeim(), G::columnGast(), G::columnFilename(),
                G::columnBemerkung(), G::tableSaison(), G::columnUrl()};
    case eEntityWebBrowser:
        return {G::columnId(), G::columnName(), G::columnUrl(), G::tableTeam()};
    default:
        return {};
    }
}

// --- name-list tables ------------------------------------------------------------------

BX_DB_Entity *BX_DB_TableModel::addNamedRow(const BX_Util_String &name, int id,
                                            const char *noDatabaseText)
{
    // seeding runs on every open: a fixed id that is stored already keeps its
    // row (and its possibly renamed name) without a failing INSERT
    if (id != 0 && QSqlTableModel::database().isOpen()) {
        if (BX_DB_Entity *stored = getEntity(id))
            return stored;
    }
    const int written = insertRowNow({QVariant(QString(name))}, id, noDatabaseText);
    if (written == 0) {
        // a fixed id that exists already keeps its stored row
        if (id != 0 && QSqlTableModel::database().isOpen())
            return getEntity(id);
        return nullptr;
    }
    if (id != 0 && maxId >= 0 && id > maxId)
        maxId = id;
    QList<QVariant> values{written, QString(name)};
    return cacheEntity(BX_DB_Entity::createEntity(dataBase, written, entityType, values));
}

BX_DB_Entity *BX_DB_TableModel::insertNamedRow(const BX_Util_String &name)
{
    const int id = appendPendingRow({QVariant(QString(name))}, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    QList<QVariant> values{id, QString(name)};
    return cacheEntity(BX_DB_Entity::createEntity(dataBase, id, entityType, values));
}

bool BX_DB_TableModel::setNamedRow(BX_DB_Entity *entity, const BX_Util_String &name,
                                   const QString &notFoundText)
{
    if (!setPendingValues(entity, {qMakePair(1, QVariant(QString(name)))}, notFoundText))
        return false;
    entity->setValue(1, QString(name));
    return true;
}
