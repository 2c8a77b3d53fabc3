/*
 * Keeps the player table and resolves typed names to players. getSpielerWithName either scans
 * every model row plus, under a filter, the stored rows the filter hides, or, between
 * beginNameLookup and endNameLookup, asks an index built once from the model rows and grown by
 * insertSpieler. Both paths rank an equal name above a reordered one, ask the user about the first
 * reordered match, and otherwise insert a new pending player.
 */
#include "BX_DB_TableModelSpieler.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelRows.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QDebug>
#include <QObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

const char *const noDatabaseSpieler = "No database open for insertion of spiel";

QList<QString> labelsSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Groesse")
        << QStringLiteral("Gewicht")
        << QStringLiteral("Geb. Datum")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Image Url");
}

} // namespace

BX_DB_TableModelSpieler::BX_DB_TableModelSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySpieler, labelsSpieler(), parent)
{
    // a squad file adds thousands of pending rows at once
    keepRowCount();
}

// The dialog offers use existing, create new and cancel at indices 0, 1 and 2; Escape picks index
// 2.
int BX_DB_TableModelSpieler::askSimilarName(const QString &existingName)
{
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = BX_Util_Global::messageBoxTitle();
    request.text = QObject::tr("Es existiert bereits ein Spieler mit einem aehnlichen Namen (%1). Moechten sie "
                               "den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?")
                       .arg(existingName);
    request.textFormat = Qt::PlainText; // the name is the user's own text
    BX_Util_MessageBox::Button useExisting;
    useExisting.text = QObject::tr("Existierenden Spieler verwenden");
    useExisting.role = QMessageBox::YesRole;
    BX_Util_MessageBox::Button createNew;
    createNew.text = QObject::tr("Neuen Spieler erstellen");
    createNew.role = QMessageBox::NoRole;
    BX_Util_MessageBox::Button cancel;
    cancel.text = BX_Util_Global::trAbbrechen();
    cancel.role = QMessageBox::RejectRole;
    request.buttons = {useExisting, createNew, cancel};
    request.defaultIndex = 0;
    request.escapeIndex = 2;
    const int chosen = BX_Util_MessageBox::exec(request);
    // A negative result from exec is mapped to the escape index 2, so callers read it as cancel.
    return chosen < 0 ? request.escapeIndex : chosen;
}

namespace {

// Splits on single spaces and keeps empty parts, so "A  B" yields three words, one of them empty;
// typed and indexed names are split the same way, so their word counts compare alike.
QStringList foldedWords(const QString &name)
{
    QStringList words = name.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString &word : words)
        word = BX_Util_String::foldedName(word);
    return words;
}

} // namespace

void BX_DB_TableModelSpieler::beginNameLookup()
{
    // Clears any earlier index first, so a second begin without an end starts over rather than
    // filing every player twice.
    endNameLookup();
    // with a filter the stored players outside it are read per name: no index
    if (!filter().isEmpty())
        return;
    // All rows are fetched before the loop so rowCount covers the whole table, not only the rows
    // fetched so far.
    fetchAllRows();
    lookupOpen = true;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        BX_DB_Entity *entity = getRecord(row);
        // Rows marked for removal stay out of the index, matching the full scan, which skips them
        // too.
        if (!entity || entity->isRemoved() || BX_DB_TableModelRows::isRemovedRow(this, row))
            continue;
        indexName(entity);
    }
}

void BX_DB_TableModelSpieler::endNameLookup()
{
    lookupOpen = false;
    lookupNext = 0;
    lookupByFirstWord.clear();
}

void BX_DB_TableModelSpieler::indexName(BX_DB_Entity *entity)
{
    NameEntry entry;
    // order is the filing position, so rows from beginNameLookup keep model order and players
    // inserted later rank after them.
    entry.order = lookupNext++;
    entry.entity = entity;
    entry.words = foldedWords(entity->name());
    const QString first = entry.words.value(0);
    // Each entry goes only into the bucket of its own first word, so visiting each distinct typed
    // word once reaches every entry at most once.
    lookupByFirstWord[first].append(entry);
}

BX_DB_EntitySpieler *BX_DB_TableModelSpieler::findIndexed(BX_Util_String &name)
{
    // A player's name is the same or similar only when every one of its
    // words is a word of the typed name, its first word among them: the
    // candidates are the players filed under the typed name's words. Each is
    // judged by isSameName itself, in model order, as the full scan does.
    const QStringList typed = foldedWords(name);
    // A set, so a repeated typed word visits its bucket once. Example: typed "Anna Lena Berg"
    // visits the buckets of its three folded words; "Berg Anna Lena" is filed under the folded
    // berg, has three words all in the set and becomes a candidate; "Anna Berg" has two words and
    // is skipped.
    const QSet<QString> typedSet(typed.cbegin(), typed.cend());
    QList<const NameEntry *> candidates;
    for (const QString &word : typedSet) {
        const auto bucket = lookupByFirstWord.constFind(word);
        if (bucket == lookupByFirstWord.constEnd())
            continue;
        for (const NameEntry &entry : *bucket) {
            // Only names with as many words as the typed one become candidates; the rest are never
            // passed to isSameName.
            if (entry.words.size() != typed.size())
                continue;
            bool within = true;
            for (const QString &w : entry.words)
                within = within && typedSet.contains(w);
            if (within)
                candidates.append(&entry);
        }
    }
    // Buckets come in hash order, so sorting by order restores model order and the first equal or
    // similar player is the one the full scan would take.
    std::sort(candidates.begin(), candidates.end(),
              [](const NameEntry *a, const NameEntry *b) { return a->order < b->order; });
    BX_DB_Entity *similar = nullptr;
    for (const NameEntry *entry : std::as_const(candidates)) {
        // An answer of 1 returns at once; of the answers 2 only the first is kept for the
        // question.
        const int same = entry->entity->name().isSameName(name);
        if (same == 1)
            return static_cast<BX_DB_EntitySpieler *>(entry->entity);
        if (same == 2 && !similar)
            similar = entry->entity;
    }
    if (similar) {
        // Answer 0 takes the similar player, 1 falls through to inserting a new one, anything else
        // returns null without inserting.
        const int answer = askSimilarName(similar->name());
        if (answer == 0)
            return static_cast<BX_DB_EntitySpieler *>(similar);
        if (answer != 1)
            return nullptr;
    }
    // Reached with no candidate or after the user chose a new player; the new player joins the
    // index through insertSpieler.
    return insertSpieler(name, 0, 0, BX_Util_Date(QDate()), BX_Util_String());
}

BX_DB_EntitySpieler *BX_DB_TableModelSpieler::getSpielerWithName(BX_Util_String &name)
{
    if (lookupOpen)
        return findIndexed(name);
    // Candidates in model order, then the stored players the filter leaves
    // out. An equal name anywhere wins over a name in another word order, so
    // the user is never asked while the very same name exists.
    QList<BX_DB_Entity *> similar;
    fetchAllRows();
    QSet<int> inModel;
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = getRecord(row);
        if (!entity)
            continue;
        // The id is recorded before the removal check, so a player removed in the model is not
        // found again in the database pass below.
        inModel.insert(entity->id);
        if (entity->isRemoved() || BX_DB_TableModelRows::isRemovedRow(this, row))
            continue;
        const int same = entity->name().isSameName(name);
        if (same == 1)
            return static_cast<BX_DB_EntitySpieler *>(entity);
        if (same == 2)
            similar.append(entity);
    }
    // With an empty filter the model already holds every stored row, so the database is read only
    // when a filter hides some.
    if (!filter().isEmpty()) {
        QSqlQuery query(QSqlTableModel::database());
        const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                                .arg(BX_Util_Global::columnId(), BX_Util_Global::columnName(),
                                     BX_Util_Global::tableSpieler());
        // On a failed query the error is logged and the answer rests on the model rows alone.
        if (!query.prepare(sql) || !query.exec()) {
            qDebug() << Q_FUNC_INFO << query.lastError().text();
        } else {
            QList<int> similarIds;
            while (query.next()) {
                const int id = query.value(0).toInt();
                // Rows already seen in the model and rows isParked reports are skipped, so each
                // player is judged once.
                if (inModel.contains(id) || isParked(id))
                    continue;
                const int same = BX_Util_String(query.value(1).toString()).isSameName(name);
                if (same == 1) {
                    // An equal name found here returns only if getEntity yields an entity;
                    // otherwise the scan goes on.
                    if (BX_DB_Entity *entity = getEntity(id))
                        return static_cast<BX_DB_EntitySpieler *>(entity);
                }
                if (same == 2)
                    similarIds.append(id);
            }
            // Database matches are appended after the model's, so the question names a model
            // player first when there is one.
            for (int id : std::as_const(similarIds))
                if (BX_DB_Entity *entity = getEntity(id))
                    similar.append(entity);
        }
    }
    if (!similar.isEmpty()) {
        // Only the first similar player is offered; the others are never shown to the user.
        BX_DB_Entity *first = similar.first();
        const int answer = askSimilarName(first->name());
        if (answer == 0)
            return static_cast<BX_DB_EntitySpieler *>(first);
        if (answer != 1)
            return nullptr;
    }
    return insertSpieler(name, 0, 0, BX_Util_Date(QDate()), BX_Util_String());
}

BX_DB_EntitySpieler *BX_DB_TableModelSpieler::insertSpieler(BX_Util_String &name, int groesse, int gewicht,
                                                            BX_Util_Date datum, BX_Util_String bemerkung)
{
    const int id = appendPendingRow({QString(name), groesse, gewicht, datum.standardString(), QString(bemerkung)},
                                    noDatabaseSpieler);
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntitySpieler(dataBase, id, name, groesse, gewicht, datum, bemerkung);
    cacheEntity(entity);
    // While a lookup is open the new player is indexed at once, so the same name later in the file
    // finds it instead of creating another.
    if (lookupOpen)
        indexName(entity);
    return entity;
}

BX_DB_EntitySpieler *BX_DB_TableModelSpieler::addSpieler(BX_Util_String &name, int groesse, int gewicht,
                                                         BX_Util_Date datum, BX_Util_String bemerkung)
{
    // Written at once; the entity is cached but, unlike insertSpieler, not added to an open name
    // index.
    const int id = insertRowNow({QString(name), groesse, gewicht, datum.standardString(), QString(bemerkung)}, 0,
                                noDatabaseSpieler);
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntitySpieler(dataBase, id, name, groesse, gewicht, datum, bemerkung);
    cacheEntity(entity);
    return entity;
}

bool BX_DB_TableModelSpieler::setColumns(BX_DB_EntitySpieler *player,
                                         const QList<QPair<int, QVariant>> &columnValues)
{
    return setPendingValues(player, columnValues,
                            QObject::tr("Der Spieler wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelSpieler::setSpieler(BX_DB_EntitySpieler *player, BX_Util_String &name, int groesse,
                                         int gewicht, BX_Util_Date datum, BX_Util_String bemerkung)
{
    // Column numbers: 1 name, 2 height, 3 weight, 4 birth date as its standard string, 5 remark;
    // the entity changes only after all are accepted.
    if (!setColumns(player, {{1, QString(name)},
                             {2, groesse},
                             {3, gewicht},
                             {4, datum.standardString()},
                             {5, QString(bemerkung)}}))
        return false;
    player->setName(name);
    player->setGroesse(groesse);
    player->setGewicht(gewicht);
    player->setDatum(datum);
    player->setBemerkung(bemerkung);
    return true;
}

bool BX_DB_TableModelSpieler::setName(BX_DB_EntitySpieler *player, BX_Util_String name)
{
    if (!setColumns(player, {{1, QString(name)}}))
        return false;
    player->setName(name);
    return true;
}

bool BX_DB_TableModelSpieler::setGroesse(BX_DB_EntitySpieler *player, int groesse)
{
    if (!setColumns(player, {{2, groesse}}))
        return false;
    player->setGroesse(groesse);
    return true;
}

bool BX_DB_TableModelSpieler::setGewicht(BX_DB_EntitySpieler *player, int gewicht)
{
    if (!setColumns(player, {{3, gewicht}}))
        return false;
    player->setGewicht(gewicht);
    return true;
}

bool BX_DB_TableModelSpieler::setDatum(BX_DB_EntitySpieler *player, BX_Util_Date datum)
{
    if (!setColumns(player, {{4, datum.standardString()}}))
        return false;
    player->setDatum(datum);
    return true;
}

bool BX_DB_TableModelSpieler::setBemerkung(BX_DB_EntitySpieler *player, BX_Util_String bemerkung)
{
    if (!setColumns(player, {{5, QString(bemerkung)}}))
        return false;
    player->setBemerkung(bemerkung);
    return true;
}
