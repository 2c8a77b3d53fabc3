#pragma once
// The SQL table model of one table. Rows become entities that are created
// once and kept by id, so that every part of the program asking for a row
// gets the same object. Inserts, edits and removals stay pending until
// submitModel writes them in one transaction (or joins the facade's open
// transaction scope), or revertModel drops them.
//
// Entity lifetime: an entity is never freed while its database is open.
// A removed entity is parked; after a successful submit it moves to the
// graveyard; cache, parked and graveyard entities are freed only when the
// model is destroyed (another database opened, shutdown). While an id is
// parked, getRecord and getEntity answer with the parked object.
#include "BX_Util_String.h"
#include "BX_Util_Types.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>

class BX_DataBase;
class BX_DB_Entity;

class BX_DB_TableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    BX_DB_TableModel(BX_DataBase *dataBase, eEntityType type, const QList<QString> &labels,
                     QObject *parent = nullptr);
    ~BX_DB_TableModel() override;

    // a new model of the subclass of the kind, rows read; null outside 0..20
    static BX_DB_TableModel *createTableModel(BX_DataBase *dataBase, eEntityType type,
                                              QObject *parent);

    // hooks of the reference removal and merge; the base refuses
    virtual bool removeTableReference(BX_DB_Entity *row, BX_DB_Entity *removed);
    virtual bool mergeTableReference(BX_DB_Entity *row, BX_DB_Entity *kept, BX_DB_Entity *dropped);

    // --- ids ---
    void initMaxId();
    int nextId();
    void resetMaxId();
    int getMaxId() const { return maxId; }

    // --- entity cache ---
    BX_DB_Entity *getRecord(int row);
    BX_DB_Entity *getEntity(int id);
    BX_DB_Entity *getRecordFromDeleted(int row);
    bool nullifyEntity(BX_DB_Entity *entity, bool const &keep);
    bool isParked(int id) const;
    // the cached (not parked) entity of an id, without reading the table
    BX_DB_Entity *cachedEntity(int id) const;

    // --- pending removal and submission ---
    bool removeAllEntites();
    bool removeEntity(BX_DB_Entity *entity);
    bool removeALH(BX_DB_Entity *alh, BX_DB_Entity *team);
    bool submitChanges(BX_DB_Entity *entity);
    bool submitModel();
    bool revertModel();

    // --- filters ---
    // only rows referring to the entity (its table name as column); null: all
    bool setEntityFilter(BX_DB_Entity *entity);
    // sets the filter only when it differs, so pending edits are not dropped
    // by setting the same filter again
    void setFilterIfChanged(const QString &filterText);

    // the model row (under the current filter, all rows fetched) holding the id, -1 if none
    int rowOfId(int id);
    void fetchAllRows();

    // the columns of a kind's table in column order (as a new file has them)
    static QStringList columnNames(eEntityType type);

    eEntityType getEntityType() const { return entityType; }
    BX_DataBase *getDataBase() const { return dataBase; }
    QList<QString> getHeaderLabels() const { return headerLabels; }
    int parkedCount() const { return deletedEntities.size(); }
    int graveyardCount() const { return graveyard.size(); }

    // --- the facade's transaction scope ---
    // after the scope committed: parked entities of submitted removals are retired
    void scopeCommitted();
    // after the scope rolled back: the model reads the stored rows again
    void scopeRolledBack();

protected:
    // Pending insert: appends a row with the next id and the values of
    // columns 1.. in order; returns the new id, 0 when no database is open.
    int appendPendingRow(const QList<QVariant> &values, const char *noDatabaseText);
    // Pending set: writes (column, value) pairs into the entity's row under
    // the current filter; shows notFoundText (already translated) and returns
    // false when the row is not there; false without a message for null.
    // The entity's own values are left to the caller's setters.
    bool setPendingValues(BX_DB_Entity *entity, const QList<QPair<int, QVariant>> &columnValues,
                          const QString &notFoundText);
    // Immediate add: INSERT of every column with bound values. id 0 takes
    // the next id. Returns the id written, 0 when no database is open or the
    // INSERT failed (nothing is cached then).
    int insertRowNow(const QList<QVariant> &values, int id, const char *noDatabaseText);
    // the three operations of the name-list tables (rows of id and name)
    BX_DB_Entity *addNamedRow(const BX_Util_String &name, int id, const char *noDatabaseText);
    BX_DB_Entity *insertNamedRow(const BX_Util_String &name);
    bool setNamedRow(BX_DB_Entity *entity, const BX_Util_String &name, const QString &notFoundText);
    // enters a newly built entity into the cache under its id
    BX_DB_Entity *cacheEntity(BX_DB_Entity *entity);
    // row values of a model row, in column order
    QList<QVariant> rowValues(int row) const;

    int maxId = -1;
    BX_DataBase *dataBase = nullptr;
    eEntityType entityType = eEntityNone;
    QList<QString> headerLabels;
    QMap<int, BX_DB_Entity *> entities;
    QMap<int, BX_DB_Entity *> deletedEntities;

private:
    void parkEntity(BX_DB_Entity *entity);
    void retireParked();
    void revertRows();
    void retire(BX_DB_Entity *entity);
    void reportDatabaseError(const QString &errorText);

    // entities whose rows are gone; freed with the model
    QList<BX_DB_Entity *> graveyard;
};
