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

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSqlTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QSet>
#include <functional>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_RowReader;

class BX_DB_TableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    // what a removal by statement does with pending edits the model holds
    // (see removeStoredRowsOf)
    enum class PendingEdits { Refuse, Carry };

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
    // The next id for a new row: one above the highest stored or handed out
    // id; when a (hostile) file holds the highest int already, the lowest id
    // that no row holds or was handed out. 0 when none is left.
    int nextId();
    // A stored id value as the program's int id: 0 (no entity) for a value
    // that is no whole number or does not fit into an int, instead of a
    // wrapped id that would name another row.
    static int storedId(const QVariant &value);
    void resetMaxId();
    int getMaxId() const { return maxId; }

    // --- entity cache ---
    BX_DB_Entity *getRecord(int row);
    BX_DB_Entity *getEntity(int id);

    // The rows with the pending inserts. QSqlTableModel counts its pending
    // inserts anew on every call, and every index() asks for the count: with
    // thousands of pending rows (a squad file) each cell read cost as much as
    // all the rows. A model that keeps its count (keepRowCount) answers from
    // it until its rows change; every change of the rows is announced by a
    // signal, except the submit's, after which the count is taken anew.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The live entities of the ids, in their order, with one statement for
    // all ids not cached yet instead of one per id; every caller still gets
    // the one object of an id. Cached and parked entities are never read
    // again (their pending edits stay); rows pending removal and ids
    // without a row are left out, an id asked twice comes twice.
    QList<BX_DB_Entity *> getEntities(const QList<int> &ids);
    // The live entities of the rows whose column (one the stored table has,
    // not the id) names each parent, by parent id, in the stored order: one
    // statement per 500 parents instead of one per row. Through the cache
    // as getEntities: cached and parked entities are never read again, and
    // their values decide: a row whose pending edit names another parent
    // leaves; rows moved to the parent by a pending edit and pending inserts
    // naming it come along after the stored rows. Rows pending removal are
    // left out. storedCondition (a fixed SQL condition, never user text)
    // narrows the stored rows read while the model has no pending edits;
    // with pending edits it is not applied, so callers still check the
    // entities' values.
    // deferred, when given, leaves one column of the rows it makes in the
    // file (see BX_DB_Entity::deferValue) and hands each row whose value is
    // deferred to its reader. ok, when given, is false once a statement
    // failed: the rows then are only those read before.
    struct DeferredColumn
    {
        int column = -1;
        // the row's entity and the reader on its row
        std::function<void(BX_DB_Entity *, const BX_DB_RowReader &)> read;
    };
    QHash<int, QList<BX_DB_Entity *>> getEntitiesOfParents(const QString &column, const QList<int> &parentIds,
                                                           const QString &storedCondition = QString(),
                                                           const DeferredColumn *deferred = nullptr,
                                                           bool *ok = nullptr);
    // The stored value of one column of a row, read with a statement of its
    // own (a value left deferred); ok false when no stored row could be read.
    QVariant storedValue(int id, int column, bool *ok) const;
    QList<BX_DB_Entity *> getEntitiesOfParent(const QString &column, int parentId);
    // every row of the table as its live entity, with one statement, in the
    // stored order, the pending inserts after them; rows pending removal
    // are left out
    QList<BX_DB_Entity *> getAllEntities();
    BX_DB_Entity *getRecordFromDeleted(int row);
    bool nullifyEntity(BX_DB_Entity *entity, bool const &keep);
    bool isParked(int id) const;
    // the cached (not parked) entity of an id, without reading the table
    BX_DB_Entity *cachedEntity(int id) const;

    // --- pending removal and submission ---
    bool removeAllEntites();
    bool removeEntity(BX_DB_Entity *entity);
    // removeEntity for many entities with one pass over the rows; returns
    // how many rows were marked removed
    int removeEntities(const QList<BX_DB_Entity *> &list);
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
    // the same for a model that may hold pending edits: they are carried
    // over to the rows the new filter shows. Refused (false, the filter and
    // the edits as they were) when the new filter would hide an edited row.
    bool setFilterKeepingEdits(const QString &filterText);

    // the model row (under the current filter, all rows fetched) holding the id, -1 if none
    int rowOfId(int id);
    void fetchAllRows();
    // The facade opened its connection anew (on a file put back at the
    // open file's name): no write statement of the old one is used again.
    void forgetPreparedWrites();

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
    // after the scope rolled back: the model reads the stored rows again and
    // lays on them the user's edits it held when the scope began, so a retry
    // writes each of them again; what the action itself changed is gone
    void scopeRolledBack();
    // the facade, when its outermost scope begins: the pending edits as they
    // stand are the user's, kept for a rollback; forgotten when it ends
    void keepEditsForScope();
    void forgetScopeEdits()
    {
        scopeEdits.clear();
        scopeKept = false;
    }

protected:
    // from now on the model keeps its row count (see rowCount); called by
    // the constructor of a model whose rows pile up as pending inserts
    void keepRowCount();
    void forgetRowCount() { knownRowCount = -1; }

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
    // Rows of other tables that name removed rows in a form no reference
    // column shows (a collection's clip list): written by submitModel in the
    // transaction of the removal, after its rows were deleted; false (and
    // *error) when a statement failed, which fails the submit.
    virtual bool writeRemovalFollowUps(const QList<int> &removedIds, QString *error);
    // after the follow-ups are in the file for good (or joined a scope):
    // cached entities show them
    virtual void removalFollowUpsWritten() {}
    // An update of a row the file does not hold (an older copy of the
    // database put back at its name) changes nothing: refused, so the
    // submit fails and the edit stays pending.
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    // row values of a model row, in column order
    QList<QVariant> rowValues(int row) const;
    // the stored row of an id, whatever the filter; false when there is none
    // (failed, when given, tells a failed statement from a missing row)
    bool readStoredRow(int id, QList<QVariant> *values, bool *failed = nullptr) const;

    int maxId = -1;
    BX_DataBase *dataBase = nullptr;
    eEntityType entityType = eEntityNone;
    QList<QString> headerLabels;
    // by id; nothing walks it in id order (a team's games put 30,000 rows
    // into it at once, which a hash takes faster than a sorted map)
    QHash<int, BX_DB_Entity *> entities;
    QMap<int, BX_DB_Entity *> deletedEntities;
    // the ids of stored rows this model's submits deleted inside the open
    // scope, checked when it commits
    QSet<int> scopeRemovedIds;

private:
    bool keepsRowCount = false;
    mutable int knownRowCount = -1;

    // One pending edit of a row as the model holds it before a submit.
    struct PendingRow
    {
        enum Kind { Insert, Update, Remove } kind = Update;
        int id = 0;
        QList<QPair<int, QVariant>> cells; // changed columns (every column of an insert)
    };
    // QSqlTableModel takes the rows it wrote before a failing one as stored,
    // even after the transaction rolled back; the edits are taken before the
    // write and laid on the re-read stored rows after a failure, so a retry
    // writes every one of them again.
    QList<PendingRow> pendingRows() const;
    // the pending edits the model held when the open scope began, and the
    // filter they were made under
    QList<PendingRow> scopeEdits;
    QString scopeFilter;
    bool scopeKept = false;
    void restorePendingRows(const QList<PendingRow> &pending);
    // lays the edits on the rows the model shows now (no re-select)
    void layPendingRows(const QList<PendingRow> &pending);
    // Another party's pending edits, taken off the model while a reference
    // operation rewrites rows and submits them, and laid on again once it
    // succeeded: the operation never writes edits the user has not accepted.
    struct CarriedEdits
    {
        QList<PendingRow> rows;
        // the entities of carried removals, live again until laid back
        QList<BX_DB_Entity *> removed;
    };
    CarriedEdits takePendingEdits();
    void layPendingEdits(const CarriedEdits &carried, const QSet<int> &touched);
    // A model a reference operation works on: its filter and carried edits
    // come back when the outermost operation is over.
    struct HiddenSelection
    {
        QPointer<BX_DB_TableModel> model;
        QString filter;
        CarriedEdits carried;
        QSet<int> touched;
    };
    static QList<HiddenSelection> hiddenSelections;
    static int referenceActionDepth;
    // takes this model's pending edits off (and, for allRows, shows every
    // row) for the current reference operation; touched: ids it rewrites
    void beginReferenceWork(bool allRows, const QList<int> &touched);
    // the end of the outermost operation: filters back, and after success
    // the carried edits too
    static void endReferenceWork(bool ok);
    // whether a pending edit names one of the ids in one of the columns
    bool pendingEditsName(const QStringList &columns, const QList<int> &ids) const;
    // the edits this model's reference operation carries: their cells in
    // the columns that name one of the ids name newId instead
    void repointCarriedEdits(const QStringList &columns, const QList<int> &ids, int newId);
    // id -> model row of every row under the current filter (all fetched)
    QHash<int, int> rowsById();
    void parkEntity(BX_DB_Entity *entity);
    void retireParked();
    void revertRows();
    void retire(BX_DB_Entity *entity);
    void reportDatabaseError(const QString &errorText);
    void reportDatabaseError(const QSqlError &error);

    // entities whose rows are gone; freed with the model (a set: a bulk
    // removal retires thousands at once, each asked whether it is in already)
    QSet<BX_DB_Entity *> graveyard;
    // Ids that getEntity found no row for: a damaged or foreign file may
    // name the same missing row thousands of times, and each look-up would
    // cost a statement. An id leaves the set when a row with it is made.
    QSet<int> missingIds;
    // the lowest id above `after` that no stored row holds and no entity of
    // this model has; 0 when there is none
    int lowestFreeId(int after) const;
    // While an operation changes many rows of an unchanged selection (a
    // reference removal), rowOfId answers from one id -> row map taken at
    // its start instead of scanning every row for every id.
    QHash<int, int> operationRows;
    bool operationRowsActive = false;
    friend class BX_DB_TableModelRowIndex;
    // the stored rows of the ids, read in one pass whatever the filter
    QHash<int, QList<QVariant>> readStoredRows(const QList<int> &ids) const;
    // the bulk reads (BX_DB_TableModel_BulkRead.cpp): appends the live
    // entities of the stored rows the clause selects (every row for an empty
    // one), made from the values only for ids not cached; false when the
    // statement failed; storedParents, when given, gets each row's stored
    // value of the parent column. An id already in taken (read before in
    // the same bulk read) is skipped; each id read is added.
    // A cached entity with a deferred value gets it from the row, unless
    // deferred names that column: then the row goes to its reader.
    bool readStoredEntities(const QString &where, QList<BX_DB_Entity *> *read, QSet<int> &taken,
                            int parentColumn = -1, QList<int> *storedParents = nullptr,
                            const DeferredColumn *deferred = nullptr);
    // the cached entities of the rows with pending inserts and edits
    QList<BX_DB_Entity *> pendingEntities() const;
    // removeStoredRowsOf and removeStoredRows: the rows whose column (the
    // id for byId) holds one of the values
    bool removeStoredRowsWhere(const QString &column, const QList<int> &values, PendingEdits pending, bool byId);

public:
    // ===== references, lookups and lists (BX_DB_TableModel_References.cpp) =====
    // The reference questions run one statement on the stored table, so they
    // see every row whatever filter the model shows. A row refers to an entity
    // through the column named after the entity's table; games and videos
    // refer to teams through "heim" and "gast", clips to players through
    // "spieler" to "spieler4", to situations through "situation" and
    // "situation2" and to playbook rows through "playbook" and "playbook2".
    int nEntities(BX_DB_Entity *entity);
    bool hasEntity(BX_DB_Entity *entity);
    // Clears (or, for set plays and playbook rows, removes with their own
    // references) every row referring to the entity, whatever the filter, and
    // submits; one transaction scope: on any failure nothing changes and the
    // models that took part read their stored rows again. The result is the
    // real one: false when a row refused, a statement failed or the submit
    // failed.
    bool removeReference(BX_DB_Entity *entity);
    // Whether removeReference can handle this table's rows at all: clips
    // clear their references, set plays and playbook rows go with them;
    // every other table refuses (its rows mean nothing without the entity).
    bool canRemoveReferences() const;
    // Makes every row referring to dropped refer to kept; submitted and
    // reported as removeReference does.
    bool mergeReferences(BX_DB_Entity *kept, BX_DB_Entity *dropped);
    // Removes every row referring to the entity (rows that mean nothing
    // without it: a video's clips, a game's player rows), whatever the
    // filter, and submits; one transaction scope, reported as removeReference.
    bool removeReferringRows(BX_DB_Entity *entity);
    // The same for many entities of one kind as one action: the referring
    // rows are found and changed in one pass over the table (a few
    // statements in all, not a few per entity), in one transaction scope.
    // An empty list changes nothing and succeeds.
    bool removeReference(const QList<BX_DB_Entity *> &entities);
    bool removeReferringRows(const QList<BX_DB_Entity *> &entities);
    // the entities of the rows referring to the entity, in the database's order
    QList<BX_DB_Entity *> getEntitesWithEntity(BX_DB_Entity *entity);
    // rows referring to both (one column per entity, named after its table)
    QList<BX_DB_Entity *> getEntitesWithBothEntities(BX_DB_Entity *a, BX_DB_Entity *b);
    // the videos whose clips refer to the entity (called on the clip model)
    QSet<int> getVideosWithEntity(BX_DB_Entity *entity);
    // the same for every entity of a kind at once, by the entity's id (one
    // pass over the clip table instead of one per entity)
    QHash<int, QSet<int>> getVideosByEntity(eEntityType kind);
    // the first squad or game row of the player in one of the two teams
    BX_DB_Entity *getTeamSpieler(BX_DB_Entity *spieler, BX_DB_Entity *team1, BX_DB_Entity *team2);
    // --- scans of every row under the current filter (pending state included) ---
    bool hasSpieler(BX_DB_Entity *spieler);
    bool hasALH(BX_DB_Entity *alh);
    BX_DB_Entity *getALH(const QString &name, int situationId);
    BX_DB_Entity *getEntityWithIdenticalName(const QString &name);
    BX_DB_Entity *getEntityWithSameName(const QString &name);
    // stored texts of the column once each, an empty or missing one as ""
    QList<QString> distinctNames();
    QList<QString> distinctBemerkungen();
    // the translated label of the table for the explorer's remove questions
    QString tableUIName() const;
    static QString tableUIName(eEntityType type);
    // the columns of this table that refer to an entity of the kind and that
    // the stored table really has
    QStringList referenceColumns(eEntityType kind) const;
    // the same for any table of the file: the columns of the referring
    // table's stored rows that refer to rows of the kind
    static QStringList referenceColumnsOf(const QSqlDatabase &db, eEntityType referring, eEntityType kind);

    // ===== removals leave no reference (BX_DB_TableModel_Removals.cpp) =====
    // Ids are handed out again after a reopen (max(id) + 1), so a row that
    // still names a removed row would point at the next new one. Before a
    // removal is committed, the rows of every table that name one of the ids
    // whose row is no longer stored refuse it: false, and *error names the
    // tables (a failed statement refuses too). The caller clears or removes
    // the referring rows first, with the reference operations, in the same
    // transaction; submit never deletes rows the user was not asked about.
    // The ids given are those of rows the file held before the removal was
    // written (storedAmong): a removed pending insert never reached the
    // file, and rows that already named its id are an old fault it leaves.
    bool removalsLeaveNoReference(const QList<int> &ids, QString *error) const;
    // the same for the rows this model removed inside the open scope; the
    // facade asks every model that took part before the scope commits
    bool scopeRemovalsLeaveNoReference(QString *error) const;
    // the ids among these whose rows the file holds now; false (and *error)
    // for a failed statement
    bool storedAmong(const QList<int> &ids, QList<int> *stored, QString *error) const;
    // Removes at once every stored row whose column (one the stored table
    // has, not the id) names one of the parents, whatever the filter: a
    // select of their ids and a delete per 500 parents (integer ids only)
    // instead of a pending removal and a statement per row. The cached
    // entities of those rows are parked as a submitted removal's are:
    // retired when the write is final, alive again with their stored values
    // when the facade's scope rolls back. Inside the scope it joins it (and
    // its check that no row names a removed one); outside it commits alone
    // after that check. The model re-reads its rows afterwards, so it must
    // hold no pending edits: false then, and nothing is done. False when a
    // statement failed (reported once); nothing of it stays in the file.
    // With PendingEdits::Carry a model that holds another party's pending
    // edits works too: the edits are taken off before the statements and
    // laid again on the rows the file still holds after them, so no edit
    // is lost to the re-read; an edit of a removed row goes with it, and so
    // does a pending insert naming a removed parent (its entity is parked
    // as the removed rows' are).
    bool removeStoredRowsOf(const QString &column, const QList<int> &parentIds,
                            PendingEdits pending = PendingEdits::Refuse);
    // the same for the rows of the ids themselves
    bool removeStoredRows(const QList<int> &ids, PendingEdits pending = PendingEdits::Refuse);

    // ===== row filters (BX_DB_TableModel_Filters.cpp) =====
    // Every clause is built from integer ids and the program's column names
    // only. "1 = 2" and "(1 = 2)" select nothing, the empty clause every row.
    // A filter that is already set is not set again (no lost pending edits).
    bool setEntityIdFilter(int id);
    bool setHeimGastFilter(BX_DB_Entity *team);
    bool setSaisonFilter(BX_DB_Entity *saison);
    bool setSaisonHeimGastFilter(BX_DB_Entity *saison);
    // a season with a league or a club: the teams referring to both; no team
    // selects no row, as the one-entity forms do
    bool setSaisonLigaFilter(BX_DB_Entity *a, BX_DB_Entity *b);
    bool setSaisonVereinFilter(BX_DB_Entity *a, BX_DB_Entity *b);
    bool setSaisonLigaHeimGastFilter(BX_DB_Entity *a, BX_DB_Entity *b);
    bool setSaisonVereinHeimGastFilter(BX_DB_Entity *a, BX_DB_Entity *b);
    // teams by their four references; values of 0 or less are left out
    bool setTeamFilter(int verein, int mannschaft, int liga, int saison);
    // videos of the set in which the team plays, or which lie in the season
    bool setTeamFilter(BX_DB_Entity *team, const QSet<int> &videoIds);
    bool setSaisonFilter(BX_DB_Entity *saison, const QSet<int> &videoIds);
    // the clips of a selection (a playbook row, situation, player or video)
    // under a second one; false for a null argument, the filter unchanged
    bool setClipFilter(BX_DB_Entity *e1, BX_DB_Entity *e2);

    // --- clause builders (ints only) ---
    static QString clauseNone() { return QStringLiteral("1 = 2"); }
    static QString clauseNoneBraced() { return QStringLiteral("(1 = 2)"); }
    static QString clauseIdTerm(const QString &column, int id);
    static QString clauseHeimGastTerm(int teamId);
    // id terms of the teams joined by " OR "; no team: "1 = 2"
    static QString clauseTeams(const QList<int> &teamIds);
    // home/guest terms of the teams joined by " OR "; no team: "1 = 2"
    static QString clauseHeimGastTeams(const QList<int> &teamIds);
    static QString clauseTeamReferences(int verein, int mannschaft, int liga, int saison);
    // "(id = v1) OR ..." of the ids; none: "(1 = 2)"
    static QString clauseVideoIds(const QList<int> &videoIds);
    // the clip clause; videosOfTeam: the videos in which the team of e2 plays
    static QString clauseClips(eEntityType kind1, int id1, eEntityType kind2, int id2,
                               const QList<int> &videosOfTeam);

protected:
    // a pending set without the not-found box, for reference hooks that run
    // in a loop: false when the row is not under the current filter
    bool setPendingValuesQuietly(BX_DB_Entity *entity, const QList<QPair<int, QVariant>> &columnValues);
    // the entity of a row for the scans; null for a row pending removal
    BX_DB_Entity *liveRecord(int row);

private:
    // the values of the selected column in the rows referring to the entity;
    // false when the statement failed
    bool referringValues(BX_DB_Entity *entity, const QString &selected, QList<int> &values);
    // the ids of the rows referring to the entity; false when the statement failed
    bool referringIds(BX_DB_Entity *entity, QList<int> &ids);
    // the ids of the rows referring to any of the entities (all of one
    // kind), ascending, each once
    bool referringIds(const QList<BX_DB_Entity *> &entities, QList<int> &ids);
    // runs the per-row work of a removal or merge over every row of the table
    // inside one transaction scope, then submits
    bool changeReferences(BX_DB_Entity *entity, const std::function<bool(BX_DB_Entity *)> &perRow);
    bool changeReferencesOf(const QList<int> &ids, const std::function<bool(BX_DB_Entity *)> &perRow);
    // the statements of a removal or merge of clip references (see there)
    bool rewritesReferencesNow(const BX_DB_Entity *entity) const;
    bool rewriteReferencesNow(BX_DB_Entity *entity, int newId);
    bool rewriteReferencesNow(const QList<BX_DB_Entity *> &entities, int newId);
    // runs the statement and returns the int values of its first column
    bool selectInts(const QString &sql, QList<int> &values, const char *context);
};
