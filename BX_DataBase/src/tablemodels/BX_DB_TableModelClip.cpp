/*
 * Keeps the clip table and its cached clip entities in step: every write first turns the clip's
 * fields into the stored row, with times as text and the remark joined to the snapshot codes, and
 * only when that row write succeeds copies the same values into the entity. Clips are written at
 * once or as pending rows, and edited as a whole or one column at a time. Their player, situation
 * and playbook columns are cleared or re-pointed when those rows are removed or merged. When clips
 * are removed, writeRemovalFollowUps strips their ids from the stored collection codes and records
 * which collections changed; removalFollowUpsWritten then refreshes those collections' cached
 * entities and cells and empties the record.
 */
#include "BX_DB_TableModelClip.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// Header labels in column order, built anew on each call and handed to the base model by the
// constructor.
static QList<QString> labelsClip()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Start")
        << QStringLiteral("Ende")
        << QStringLiteral("Spieler")
        << QStringLiteral("Situation")
        << QStringLiteral("Playbook")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Spieler2")
        << QStringLiteral("Spieler1Gast")
        << QStringLiteral("Spieler2Gast")
        << QStringLiteral("SituationGast")
        << QStringLiteral("PlaybookGast");
}

// the columns of the table, by index
enum {
    // Column 0 is the id; the data columns run from 1 to 12 in the order storedValues lists them,
    // which lets setClip write value i into column i + 1.
    cVideo = 1,
    cVon = 2,
    cBis = 3,
    cSpieler = 4,
    cSituation = 5,
    cPlaybook = 6,
    cBemerkung = 7,
    cSpieler2 = 8,
    // cSpieler3 and cSpieler4 are the guest players, set by setSpieler1Gast and setSpieler2Gast;
    // cSituation2 and cPlaybook2 are the guest situation and playbook.
    cSpieler3 = 9,
    cSpieler4 = 10,
    cSituation2 = 11,
    cPlaybook2 = 12
};

// Binds the base model to the clip entity type and its labels.
BX_DB_TableModelClip::BX_DB_TableModelClip(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityClip, labelsClip(), parent)
{
}

// The one message every pending set of this model shows when the clip's row is not under the
// current filter.
QString BX_DB_TableModelClip::notFoundText()
{
    return QObject::tr("Der Clip wurde unter dem aktuellen Filter nicht gefunden. "
                       "Aenderungen wurden nicht uebernommen.");
}

// An invalid time is stored as an empty string; a valid one is zero-padded, so 1:02:03 becomes
// "01:02:03".
QString BX_DB_TableModelClip::timeText(const BX_Util_Time &time)
{
    return time.isValid() ? time.time.toString(QStringLiteral("hh:mm:ss")) : QString();
}

// The twelve stored values in column order. Remark and snapshot codes become the single bemerkung
// text here, so no caller writes them separately.
QList<QVariant> BX_DB_TableModelClip::storedValues(int video, const BX_Util_Time &von, const BX_Util_Time &bis,
                                                   int spieler, int situation, int playbook,
                                                   const BX_Util_String &bemerkung, int spieler2, int spieler3,
                                                   int spieler4, int situation2, int playbook2,
                                                   const QList<QString> &snapshotCodes)
{
    return {video,
            timeText(von),
            timeText(bis),
            spieler,
            situation,
            playbook,
            BX_DB_EntityClip::combineSnapshotString(bemerkung, snapshotCodes),
            spieler2,
            spieler3,
            spieler4,
            situation2,
            playbook2};
}

BX_DB_EntityClip *BX_DB_TableModelClip::addClip(int video, const BX_Util_Time &von, const BX_Util_Time &bis,
                                                int spieler, int situation, int playbook,
                                                const BX_Util_String &bemerkung, int spieler2, int spieler3,
                                                int spieler4, int situation2, int playbook2,
                                                const QList<QString> &snapshotCodes)
{
    // insertRowNow writes the row immediately and yields 0 when nothing was written, so 0 is
    // treated as failure and no entity is made.
    const int id = insertRowNow(storedValues(video, von, bis, spieler, situation, playbook, bemerkung, spieler2,
                                             spieler3, spieler4, situation2, playbook2, snapshotCodes),
                                0, "No database open for insertion of ALH");
    if (id == 0)
        return nullptr;
    // The entity gets the remark and the code list apart, as passed in, and is cached so later
    // lookups by this id find this same object.
    auto *clip = new BX_DB_EntityClip(dataBase, id, video, von, bis, spieler, situation, playbook, bemerkung,
                                      spieler2, spieler3, spieler4, situation2, playbook2, snapshotCodes);
    cacheEntity(clip);
    return clip;
}

BX_DB_EntityClip *BX_DB_TableModelClip::insertClip(int video, const BX_Util_Time &von, const BX_Util_Time &bis,
                                                   int spieler, int situation, int playbook,
                                                   const BX_Util_String &bemerkung, int spieler2, int spieler3,
                                                   int spieler4, int situation2, int playbook2,
                                                   const QList<QString> &snapshotCodes)
{
    // Like addClip, but the row stays pending in the model until it is submitted; id 0 again means
    // no row.
    const int id = appendPendingRow(storedValues(video, von, bis, spieler, situation, playbook, bemerkung,
                                                 spieler2, spieler3, spieler4, situation2, playbook2,
                                                 snapshotCodes),
                                    "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *clip = new BX_DB_EntityClip(dataBase, id, video, von, bis, spieler, situation, playbook, bemerkung,
                                      spieler2, spieler3, spieler4, situation2, playbook2, snapshotCodes);
    cacheEntity(clip);
    return clip;
}

bool BX_DB_TableModelClip::setClip(BX_DB_EntityClip *clip, int video, const BX_Util_Time &von,
                                   const BX_Util_Time &bis, int spieler, int situation, int playbook,
                                   const BX_Util_String &bemerkung, int spieler2, int spieler3, int spieler4,
                                   int situation2, int playbook2, const QList<QString> &snapshotCodes)
{
    // All twelve columns are written in one pending edit, so the row never holds half of the new
    // values.
    const QList<QVariant> values = storedValues(video, von, bis, spieler, situation, playbook, bemerkung, spieler2,
                                                spieler3, spieler4, situation2, playbook2, snapshotCodes);
    QList<QPair<int, QVariant>> columnValues;
    // Example: values.at(6), the combined remark, goes to column 7, cBemerkung.
    for (int i = 0; i < values.size(); ++i)
        columnValues.append(qMakePair(i + 1, values.at(i)));
    // The entity is left untouched when the pending write fails, so entity and row still agree
    // afterwards.
    if (!setPendingValues(clip, columnValues, notFoundText()))
        return false;
    clip->setVideo(video);
    clip->setVon(von);
    clip->setBis(bis);
    clip->setSpieler1Heim(spieler);
    clip->setSituationHeim(situation);
    clip->setALHHeim(playbook);
    clip->setBemerkung(bemerkung);
    clip->setSpieler2Heim(spieler2);
    clip->setSpieler1Gast(spieler3);
    clip->setSpieler2Gast(spieler4);
    clip->setSituationGast(situation2);
    clip->setALHGast(playbook2);
    clip->getSnapshotCodes() = snapshotCodes;
    return true;
}

// Every single-column setter goes through here: one column/value pair with the shared not-found
// message.
bool BX_DB_TableModelClip::setColumn(BX_DB_EntityClip *clip, int column, const QVariant &value)
{
    return setPendingValues(clip, {qMakePair(column, value)}, notFoundText());
}

bool BX_DB_TableModelClip::setVon(BX_DB_EntityClip *clip, const BX_Util_Time &von)
{
    // The time is stored as text, but the entity keeps the time value itself.
    if (!setColumn(clip, cVon, timeText(von)))
        return false;
    clip->setVon(von);
    return true;
}

bool BX_DB_TableModelClip::setBis(BX_DB_EntityClip *clip, const BX_Util_Time &bis)
{
    if (!setColumn(clip, cBis, timeText(bis)))
        return false;
    clip->setBis(bis);
    return true;
}

bool BX_DB_TableModelClip::setBemerkung(BX_DB_EntityClip *clip, const BX_Util_String &bemerkung)
{
    // This null check comes first because the clip's snapshot codes are read below, before
    // setColumn is reached.
    if (!clip)
        return false;
    // The stored text keeps the clip's current snapshot codes behind the new remark, so changing
    // the remark does not drop them.
    if (!setColumn(clip, cBemerkung, BX_DB_EntityClip::combineSnapshotString(bemerkung, clip->getSnapshotCodes())))
        return false;
    clip->setBemerkung(bemerkung);
    return true;
}

// Expands to a setter that writes one reference column and, only when that succeeds, calls the
// entity's setter of the same name with the same id.
#define BX_CLIP_REFERENCE_SETTER(Name, Column)                                \
    bool BX_DB_TableModelClip::Name(BX_DB_EntityClip *clip, int refId)        \
    {                                                                         \
        if (!setColumn(clip, Column, refId))                                  \
            return false;                                                     \
        clip->Name(refId);                                                    \
        return true;                                                          \
    }

BX_CLIP_REFERENCE_SETTER(setSpieler1Heim, cSpieler)
BX_CLIP_REFERENCE_SETTER(setSituationHeim, cSituation)
BX_CLIP_REFERENCE_SETTER(setALHHeim, cPlaybook)
BX_CLIP_REFERENCE_SETTER(setSpieler2Heim, cSpieler2)
BX_CLIP_REFERENCE_SETTER(setSpieler1Gast, cSpieler3)
BX_CLIP_REFERENCE_SETTER(setSpieler2Gast, cSpieler4)
BX_CLIP_REFERENCE_SETTER(setSituationGast, cSituation2)
BX_CLIP_REFERENCE_SETTER(setALHGast, cPlaybook2)

#undef BX_CLIP_REFERENCE_SETTER

bool BX_DB_TableModelClip::addSnapshotCode(BX_DB_EntityClip *clip, const QString &code)
{
    if (!clip)
        return false;
    // The new list is built on a copy, so the entity's codes change only after the stored text was
    // written.
    QList<QString> codes = clip->getSnapshotCodes();
    codes.append(code);
    if (!setColumn(clip, cBemerkung, BX_DB_EntityClip::combineSnapshotString(clip->bemerkung(), codes)))
        return false;
    clip->addSnapshotCode(code);
    return true;
}

bool BX_DB_TableModelClip::removeSnapshotCode(BX_DB_EntityClip *clip, const int &index)
{
    if (!clip)
        return false;
    QList<QString> codes = clip->getSnapshotCodes();
    // An index out of range leaves the copy as it is, so the stored text is written back
    // unchanged.
    if (index >= 0 && index < codes.size())
        codes.removeAt(index);
    if (!setColumn(clip, cBemerkung, BX_DB_EntityClip::combineSnapshotString(clip->bemerkung(), codes)))
        return false;
    clip->removeSnapshotCode(index);
    return true;
}

QList<BX_DB_Entity *> BX_DB_TableModelClip::getVideoClips(BX_DB_Entity *video)
{
    QList<BX_DB_Entity *> clips;
    if (!video)
        return clips;
    // Runs on the model's own connection; the clip's video column is named by tableVideo().
    QSqlQuery query(QSqlTableModel::database());
    // The video id is formatted into the statement as an integer.
    const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = %4")
                            .arg(BX_Util_Global::columnId(), QSqlTableModel::tableName(),
                                 BX_Util_Global::tableVideo())
                            .arg(video->id);
    // A failed query is logged and gives an empty list.
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return clips;
    }
    // Ids for which getEntity gives no entity are skipped.
    while (query.next())
        if (BX_DB_Entity *clip = getEntity(query.value(0).toInt()))
            clips.append(clip);
    return clips;
}

bool BX_DB_TableModelClip::changeReferences(BX_DB_Entity *row, BX_DB_Entity *entity, int newId)
{
    // A row that is not a clip, or a null entity, yields false.
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(row);
    if (!clip || !entity)
        return false;
    QList<int> columns;
    // Only these three entity types are referred to from a clip; each maps to the columns that can
    // hold its id.
    switch (entity->entityType) {
    case eEntityPlaybook:
        columns = {cPlaybook, cPlaybook2};
        break;
    case eEntitySpieler:
        columns = {cSpieler, cSpieler2, cSpieler3, cSpieler4};
        break;
    case eEntitySituation:
        columns = {cSituation, cSituation2};
        break;
    default:
        return true; // a clip refers to nothing else that can go
    }
    // compared by id: the related getters give nothing for a row that is
    // already parked, the column still holds its id
    QList<QPair<int, QVariant>> changes;
    // Example: a player with id 7 stored in cSpieler and cSpieler3, merged into id 3, gives two
    // changes, each to 3.
    for (int column : std::as_const(columns))
        if (clip->intValue(column) == entity->id)
            changes.append(qMakePair(column, QVariant(newId)));
    if (changes.isEmpty())
        return true;
    // All matching columns go into one pending write with no message box.
    if (!setPendingValuesQuietly(clip, changes))
        return false;
    // Mirrors each written column into the entity; in the example above, setSpieler1Heim(3) and
    // setSpieler1Gast(3).
    for (const auto &change : std::as_const(changes)) {
        switch (change.first) {
        case cSpieler: clip->setSpieler1Heim(newId); break;
        case cSituation: clip->setSituationHeim(newId); break;
        case cPlaybook: clip->setALHHeim(newId); break;
        case cSpieler2: clip->setSpieler2Heim(newId); break;
        case cSpieler3: clip->setSpieler1Gast(newId); break;
        case cSpieler4: clip->setSpieler2Gast(newId); break;
        case cSituation2: clip->setSituationGast(newId); break;
        case cPlaybook2: clip->setALHGast(newId); break;
        default: break;
        }
    }
    return true;
}

bool BX_DB_TableModelClip::removeTableReference(BX_DB_Entity *row, BX_DB_Entity *removed)
{
    // Removal re-points to id 0, which clears the reference.
    return changeReferences(row, removed, 0);
}

bool BX_DB_TableModelClip::mergeTableReference(BX_DB_Entity *row, BX_DB_Entity *kept, BX_DB_Entity *dropped)
{
    // A null kept entity gives false here; a null dropped one gives false in changeReferences.
    if (!kept)
        return false;
    return changeReferences(row, dropped, kept->id);
}

// --- collections of removed clips ------------------------------------------------------

bool BX_DB_TableModelClip::writeRemovalFollowUps(const QList<int> &removedIds, QString *error)
{
    // A collection names its clips by id in its code: a removed clip left
    // there would be played again as the next new clip that gets its id.
    using G = BX_Util_Global;
    // Emptied first, so the list names only collections changed by this removal.
    changedCollections.clear();
    // A set, so each code can be checked against all removed ids quickly.
    const QSet<int> removed(removedIds.cbegin(), removedIds.cend());
    QList<QPair<int, QString>> updates;
    {
        // The read query lives in its own scope, so it is finished and gone before the updates run
        // on the same connection.
        QSqlQuery query(QSqlTableModel::database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1, %2 FROM %3")
                            .arg(G::columnId(), G::columnCode(), G::tableSammlung()))) {
            *error = query.lastError().text();
            return false;
        }
        while (query.next()) {
            const QString code = query.value(1).toString();
            // Only codes that really lose a clip are queued; the rest are not written.
            const QString cleaned = BX_DB_EntitySammlung::codeWithoutClips(code, removed);
            if (cleaned != code)
                updates.append(qMakePair(query.value(0).toInt(), cleaned));
        }
    }
    // Every update is written separately; on the first failure the error text goes to *error, so
    // error must not be null, and the ids already updated stay in changedCollections.
    for (const auto &update : std::as_const(updates)) {
        QSqlQuery query(QSqlTableModel::database());
        query.prepare(QStringLiteral("UPDATE %1 SET %2 = :code WHERE %3 = :id")
                          .arg(G::tableSammlung(), G::columnCode(), G::columnId()));
        query.bindValue(QStringLiteral(":code"), update.second);
        query.bindValue(QStringLiteral(":id"), update.first);
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        // Recorded only once the UPDATE succeeded, for removalFollowUpsWritten to refresh.
        changedCollections.append(update.first);
    }
    return true;
}

void BX_DB_TableModelClip::removalFollowUpsWritten()
{
    // With no database or no collection model this returns without emptying changedCollections;
    // the next writeRemovalFollowUps empties it first.
    BX_DB_TableModel *collections = dataBase ? dataBase->getTableModel(eEntitySammlung) : nullptr;
    if (!collections)
        return;
    // Inside a scope, a rollback makes the collections read their rows
    // again; they join after this model, so its removed clips are live
    // again when the collections rebuild their item lists.
    if (!changedCollections.isEmpty() && dataBase->inTransaction())
        dataBase->joinTransaction(collections, true, QString());
    for (int id : std::as_const(changedCollections)) {
        // A collection that is not cached has no entity to refresh.
        BX_DB_Entity *cached = collections->cachedEntity(id);
        if (!cached)
            continue;
        // the collection's own pending edit stays the user's to accept
        const int row = collections->rowOfId(id);
        // Column 2 is the collection's code; a pending edit there is kept, and the stored code is
        // not loaded over it.
        if (row >= 0 && collections->isDirty(collections->index(row, 2)))
            continue;
        // Reads the stored row as the UPDATE left it; when the query fails or the row is gone, the
        // collection is skipped.
        QSqlQuery query(QSqlTableModel::database());
        query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :id")
                          .arg(BX_Util_Global::tableSammlung(), BX_Util_Global::columnId()));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec() || !query.next())
            continue;
        QList<QVariant> values;
        // Every column in record order, the form revertEntity takes.
        for (int c = 0; c < query.record().count(); ++c)
            values.append(query.value(c));
        // the item list is rebuilt from the stored code
        cached->revertEntity(values);
    }
    // the cells show the stored codes too; a model with pending edits keeps them
    if (!changedCollections.isEmpty() && !collections->isDirty())
        collections->select();
    // Emptied so a later call does not refresh the same collections again.
    changedCollections.clear();
}
