#include "BX_DB_EntitySpiel.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_RowReader.h"
#include "BX_DB_SpielCodeCounter.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QDebug>
#include <QSet>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <system_error>
#include <thread>

int BX_DB_EntitySpiel::processors = 0;

BX_DB_EntitySpiel::BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySpiel, values)
{
}

BX_DB_EntitySpiel::BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int heim, int gast,
                                     const BX_Util_Time &uhrzeit, int saison, int anwurf, int spielArt)
    : BX_DB_Entity(dataBase, id, eEntitySpiel,
                   QList<QVariant>{id, datum.standardString(), heim, gast, uhrzeit.hhmmString(), saison, anwurf,
                                   spielArt})
{
}

// The rows belong to the game-player model, which outlives the game's use of
// them; only the lists are the game's.
BX_DB_EntitySpiel::~BX_DB_EntitySpiel() = default;

int BX_DB_EntitySpiel::ownSide(const BX_DB_Entity *spiel, const BX_DB_Entity *team)
{
    if (!spiel || !team)
        return 0;
    const BX_DB_Entity *gast = spiel->getGast();
    return (gast && gast->id == team->id && gast->entityType == team->entityType) ? 1 : 0;
}

BX_DB_TableModel *BX_DB_EntitySpiel::model(eEntityType type) const
{
    return dataBase ? dataBase->getTableModel(type) : nullptr;
}

BX_DB_Entity *BX_DB_EntitySpiel::sideTeam(int side) const
{
    return side == 0 ? getHeim() : getGast();
}

int BX_DB_EntitySpiel::sideTeamId(int side) const
{
    return side == 0 ? intValue(2) : intValue(3);
}

QList<BX_DB_EntitySpielSpieler *> BX_DB_EntitySpiel::allRows() const
{
    QList<BX_DB_EntitySpielSpieler *> rows;
    for (int side = 0; side < 2; ++side) {
        if (master[side])
            rows.append(master[side]);
        rows.append(players[side]);
    }
    return rows;
}

void BX_DB_EntitySpiel::focusModel()
{
    BX_DB_TableModel *rows = model(eEntitySpielSpieler);
    // a new filter re-reads the rows and would drop pending edits
    if (rows && !rows->isDirty())
        rows->setEntityFilter(this);
}

// --- loading -------------------------------------------------------------------------

void BX_DB_EntitySpiel::clear()
{
    // The rows stay alive in the game-player model (views may still point at
    // them); their loaded actions go, and the next load reads them afresh.
    for (BX_DB_EntitySpielSpieler *row : allRows())
        row->clear();
    master[0] = master[1] = nullptr;
    players[0].clear();
    players[1].clear();
    changed = false;
    loaded = false;
    counted = false;
    statsValid = false;
}

bool BX_DB_EntitySpiel::hasDroppedRows() const
{
    for (const BX_DB_EntitySpielSpieler *row : allRows())
        if (row->isRemoved())
            return true;
    return false;
}

bool BX_DB_EntitySpiel::needsLoad() const
{
    // a revert or a rolled-back action dropped rows this recording stood on
    // (new team rows still pending, say): it is read again from the file
    return !loaded || hasDroppedRows();
}

bool BX_DB_EntitySpiel::needsCounts() const
{
    return !(loaded || counted) || hasDroppedRows();
}

bool BX_DB_EntitySpiel::updateSpiel()
{
    if (!needsLoad())
        return true;
    return loadSpiele(dataBase, {this});
}

bool BX_DB_EntitySpiel::updateCounts()
{
    if (!needsCounts())
        return true;
    return countSpiele(dataBase, {this});
}

bool BX_DB_EntitySpiel::loadSpiele(BX_DataBase *dataBase, const QList<BX_DB_EntitySpiel *> &games)
{
    return readSpiele(dataBase, games, false);
}

bool BX_DB_EntitySpiel::countSpiele(BX_DataBase *dataBase, const QList<BX_DB_EntitySpiel *> &games)
{
    return readSpiele(dataBase, games, true);
}

bool BX_DB_EntitySpiel::readSpiele(BX_DataBase *dataBase, const QList<BX_DB_EntitySpiel *> &games, bool countsOnly)
{
    BX_DB_TableModel *rowsModel = dataBase ? dataBase->getTableModel(eEntitySpielSpieler) : nullptr;
    BX_DB_TableModel *teams = dataBase ? dataBase->getTableModel(eEntityTeam) : nullptr;
    if (!rowsModel)
        return false;
    QList<BX_DB_EntitySpiel *> toLoad;
    QSet<BX_DB_EntitySpiel *> taken;
    QList<int> gameIds;
    QList<int> teamIds;
    for (BX_DB_EntitySpiel *spiel : games) {
        if (!spiel || !(countsOnly ? spiel->needsCounts() : spiel->needsLoad()) || taken.contains(spiel))
            continue;
        taken.insert(spiel);
        toLoad.append(spiel);
        gameIds.append(spiel->id);
        teamIds << spiel->sideTeamId(0) << spiel->sideTeamId(1);
    }
    if (toLoad.isEmpty())
        return true;
    // The rows of every game and both sides' teams with one statement per
    // table, not one per row, through the models' caches: rows with pending
    // edits keep them, and rows pending removal stay out. The shared
    // game-player model keeps its filter (re-filtering it cost a statement
    // per game and could drop someone's pending edits); each edit of a game
    // points the model at it first.
    if (teams)
        teams->getEntities(teamIds);
    // Counted alone, the rows leave their codes in the file: each code is
    // counted from SQLite's own text as the row is read, never held (the
    // codes of a team's 1,200 games are a hundred megabytes). A load reads
    // them whole, and so hands a deferred code back to its row.
    QHash<BX_DB_EntitySpielSpieler *, BX_DB_EntitySpielSpieler::StoredCounts> storedCounts;
    std::optional<BX_DB_SpielCodeCounter> counter;
    if (countsOnly) {
        // a recorded game has two team rows and up to 32 players
        storedCounts.reserve(gameIds.size() * 34);
        // the reading thread and the workers share the processors
        counter.emplace(qMax(1, (processors > 0 ? processors : QThread::idealThreadCount()) - 1), &storedCounts);
    }
    BX_DB_TableModel::DeferredColumn deferredCode;
    deferredCode.column = BX_DB_EntitySpielSpieler::codeColumn;
    deferredCode.read = [&storedCounts, &counter](BX_DB_Entity *entity, const BX_DB_RowReader &row) {
        if (entity->entityType != eEntitySpielSpieler)
            return;
        auto *spielSpieler = static_cast<BX_DB_EntitySpielSpieler *>(entity);
        QByteArrayView utf8;
        if (row.utf8Text(BX_DB_EntitySpielSpieler::codeColumn, &utf8) && counter->add(spielSpieler, utf8))
            return;
        // any other text (or no text) as the row's value would read
        const QString text = row.value(BX_DB_EntitySpielSpieler::codeColumn).toString();
        storedCounts.emplace(spielSpieler, BX_DB_EntitySpielSpieler::countsOfCode(QStringView(text)));
    };
    bool read = true;
    const QHash<int, QList<BX_DB_Entity *>> rowsByGame = rowsModel->getEntitiesOfParents(
        BX_Util_Global::tableSpielTermin(), gameIds, QString(), countsOnly ? &deferredCode : nullptr, &read);
    if (counter)
        counter->finish();
    // A read that stopped midway (a damaged file) lacks rows of some game:
    // none is taken as read, so no figures come from part of a recording
    // and nothing is recorded into it; a game counted before lets its
    // counters go, as a failed load does, and the next ask reads again.
    if (!read) {
        for (BX_DB_EntitySpiel *spiel : std::as_const(toLoad))
            spiel->clear();
        return false;
    }
    bool ok = true;
    for (BX_DB_EntitySpiel *spiel : std::as_const(toLoad)) {
        QList<BX_DB_EntitySpielSpieler *> rows;
        for (BX_DB_Entity *entity : rowsByGame.value(spiel->id))
            if (entity->entityType == eEntitySpielSpieler)
                rows.append(static_cast<BX_DB_EntitySpielSpieler *>(entity));
        if (!spiel->loadRows(rows, countsOnly, &storedCounts))
            ok = false;
    }
    return ok;
}

BX_DB_EntitySpiel::Sides BX_DB_EntitySpiel::sortRows(const QList<BX_DB_EntitySpielSpieler *> &rows) const
{
    // Sides follow the team ids of the game's own columns, so a side whose
    // team row is gone still finds its rows again. A game of one team against
    // itself takes its first team row for home and its second for guest.
    Sides sides;
    const int homeId = sideTeamId(0);
    const int guestId = sideTeamId(1);
    const bool sameTeam = homeId == guestId;
    for (BX_DB_EntitySpielSpieler *row : rows) {
        const int team = row->intValue(6);
        int side = -1;
        if (team == homeId)
            side = 0;
        else if (team == guestId)
            side = 1;
        if (side < 0)
            continue; // a row of another team is not this game's recording
        const int typ = row->typ();
        if (typ == ePlayerMaster) {
            if (sameTeam) {
                if (!sides.master[0])
                    side = 0;
                else if (!sides.master[1])
                    side = 1;
                else
                    continue; // a surplus team row stays as stored
            }
            sides.master[side] = row; // of several, the last one wins
        } else if (typ == ePlayerTor || typ == ePlayerFeld) {
            sides.players[side].append(row);
        }
    }
    return sides;
}

bool BX_DB_EntitySpiel::countPlayerRow(BX_DB_EntitySpielSpieler *row, const QList<BX_DB_EntitySpielSpieler *> &teamRows,
                                       const std::map<eAngriffType, bool> *filter) const
{
    if (!row || loaded || counted)
        return false;
    QList<BX_DB_EntitySpielSpieler *> rows = teamRows;
    rows.append(row);
    const Sides sides = sortRows(rows);
    const int side = sides.players[0].contains(row) ? 0 : (sides.players[1].contains(row) ? 1 : -1);
    if (side < 0)
        return false;
    BX_DB_EntitySpielSpieler *opponent = sides.master[1 - side];
    row->clear();
    row->initCodeCounts();
    if (opponent) {
        opponent->clear();
        opponent->initCodeCounts();
    }
    row->initTotals(opponent, filter);
    return true;
}

bool BX_DB_EntitySpiel::loadRows(const QList<BX_DB_EntitySpielSpieler *> &rows, bool countsOnly,
                                 QHash<BX_DB_EntitySpielSpieler *, BX_DB_EntitySpielSpieler::StoredCounts> *storedCounts)
{
    BX_DB_TableModel *rowsModel = model(eEntitySpielSpieler);
    if (!rowsModel)
        return false;
    clear();
    // pending edits of the model are someone's unaccepted work: new team rows
    // then wait for the same accept instead of submitting that work early
    const bool modelWasClean = !rowsModel->isDirty();

    const Sides sides = sortRows(rows);
    for (int side = 0; side < 2; ++side) {
        QList<BX_DB_EntitySpielSpieler *> listed = sides.players[side];
        if (sides.master[side])
            listed.prepend(sides.master[side]);
        for (BX_DB_EntitySpielSpieler *row : std::as_const(listed)) {
            row->clear();
            if (!countsOnly)
                row->initCode();
            else if (storedCounts && storedCounts->contains(row))
                row->setCodeCounts(storedCounts->take(row));
            else
                row->initCodeCounts();
        }
        master[side] = sides.master[side];
        players[side] = sides.players[side];
    }
    if (countsOnly) {
        // a side without a team row counts as one without actions: nothing
        // is written for statistics
        counted = true;
        return true;
    }

    bool created = false;
    for (int side = 0; side < 2; ++side) {
        if (master[side])
            continue;
        // the submit below re-reads the model's rows: only this game's
        if (modelWasClean && !created)
            focusModel();
        master[side] = newGameRow(0, 0, ePlayerMaster, sideTeamId(side));
        if (!master[side]) {
            clear();
            return false;
        }
        created = true;
    }
    if (created && modelWasClean && !rowsModel->submitModel()) {
        clear();
        return false;
    }
    // no action may point at a row outside this game's recording
    const QList<BX_DB_EntitySpielSpieler *> loadedRows = allRows();
    const QSet<BX_DB_EntitySpielSpieler *> own(loadedRows.cbegin(), loadedRows.cend());
    for (BX_DB_EntitySpielSpieler *row : loadedRows) {
        for (int h = 0; h < 2; ++h) {
            for (int i = 0; i < row->nActions(h); ++i) {
                BX_DB_Action *action = row->getAction(h, i);
                if (action->spieler && !own.contains(action->spieler))
                    action->spieler = nullptr;
                if (action->assist && !own.contains(action->assist))
                    action->assist = nullptr;
            }
        }
    }
    loaded = true;
    return true;
}

bool BX_DB_EntitySpiel::updateAuswertung(const std::map<eAngriffType, bool> *filter)
{
    if (statsValid)
        return true;
    if (master[0])
        master[0]->initTotals(nullptr, filter);
    if (master[1])
        master[1]->initTotals(nullptr, filter);
    for (BX_DB_EntitySpielSpieler *row : std::as_const(players[0]))
        row->initTotals(master[1], filter);
    for (BX_DB_EntitySpielSpieler *row : std::as_const(players[1]))
        row->initTotals(master[0], filter);
    statsValid = true;
    return true;
}

void BX_DB_EntitySpiel::updateAuswertungen(const QList<BX_DB_EntitySpiel *> &games,
                                           const std::map<eAngriffType, bool> *filter)
{
    QList<BX_DB_EntitySpiel *> stale;
    for (BX_DB_EntitySpiel *spiel : games)
        if (spiel && !spiel->statsValid)
            stale.append(spiel);
    const int threads = qMin(processors > 0 ? processors : QThread::idealThreadCount(), int(stale.size() / 64));
    bool apart = threads > 1;
    if (apart) {
        // a row a pending edit moved to another game can stand in both
        QSet<const BX_DB_EntitySpielSpieler *> seen;
        seen.reserve(stale.size() * 28);
        for (const BX_DB_EntitySpiel *spiel : std::as_const(stale)) {
            for (const BX_DB_EntitySpielSpieler *row : spiel->allRows()) {
                const qsizetype before = seen.size();
                seen.insert(row);
                if (seen.size() == before) {
                    apart = false;
                    break;
                }
            }
            if (!apart)
                break;
        }
    }
    if (!apart) {
        for (BX_DB_EntitySpiel *spiel : std::as_const(stale))
            spiel->updateAuswertung(filter);
        return;
    }
    // each thread a slice of the games; this thread takes the first one
    const auto slice = [&stale, filter, threads](int part) {
        for (qsizetype i = part; i < stale.size(); i += threads)
            stale.at(i)->updateAuswertung(filter);
    };
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads - 1));
    int part = 1;
    for (; part < threads; ++part) {
        try {
            workers.emplace_back(slice, part);
        } catch (const std::system_error &) {
            break; // no thread to be had: the slices left are this thread's
        }
    }
    for (int own = part; own < threads; ++own)
        slice(own);
    slice(0);
    for (std::thread &worker : workers)
        worker.join();
}

// --- the sides -----------------------------------------------------------------------

int BX_DB_EntitySpiel::nSpieler(int side) const
{
    return validSide(side) ? int(players[side].size()) : 0;
}

BX_DB_EntitySpielSpieler *BX_DB_EntitySpiel::get_Master(int side) const
{
    return validSide(side) ? master[side] : nullptr;
}

BX_DB_EntitySpielSpieler *BX_DB_EntitySpiel::get_SpielSpieler(int index, int side) const
{
    if (!validSide(side) || index < 0 || index >= players[side].size())
        return nullptr;
    return players[side].at(index);
}

BX_DB_EntitySpielSpieler *BX_DB_EntitySpiel::get_SpielSpielerByNumber(int number, int side) const
{
    if (!validSide(side))
        return nullptr;
    for (BX_DB_EntitySpielSpieler *row : players[side])
        if (row->nummer() == number)
            return row;
    return nullptr;
}

bool BX_DB_EntitySpiel::hasSpieler(const BX_DB_Entity *spieler, int side) const
{
    if (!validSide(side) || !spieler)
        return false;
    for (const BX_DB_EntitySpielSpieler *row : players[side]) {
        const BX_DB_Entity *person = row->getSpieler();
        if (person && person->id == spieler->id)
            return true;
    }
    return false;
}

int BX_DB_EntitySpiel::sideOfRow(const BX_DB_EntitySpielSpieler *row) const
{
    if (!row)
        return -1;
    for (int side = 0; side < 2; ++side)
        if (master[side] == row || players[side].contains(row))
            return side;
    return -1;
}

// --- attack slots --------------------------------------------------------------------

int BX_DB_EntitySpiel::nActions(int half) const
{
    if (!master[0] || !master[1] || !validHalf(half))
        return 0;
    return qMin(master[0]->nActions(half), master[1]->nActions(half));
}

bool BX_DB_EntitySpiel::setNActions(int half, int n)
{
    if (!validHalf(half))
        return true;
    for (BX_DB_EntitySpielSpieler *row : allRows())
        row->setNActions(half, n);
    statsValid = false;
    changed = true;
    return true;
}

// --- score and write-back ------------------------------------------------------------

QString BX_DB_EntitySpiel::spielstandString(bool guestFirst) const
{
    const int home = master[0] ? master[0]->nTore() : 0;
    const int guest = master[1] ? master[1]->nTore() : 0;
    return QStringLiteral("%1  -  %2").arg(guestFirst ? guest : home).arg(guestFirst ? home : guest);
}

bool BX_DB_EntitySpiel::writeChangesToTables()
{
    BX_DB_TableModel *rowsModel = model(eEntitySpielSpieler);
    if (!rowsModel)
        return false;
    // Only the rows this game loaded: rows of other teams were never read
    // and keep their stored codes; an unchanged code is not written again.
    // A game read for its counters alone holds no recording: its rows have
    // no actions, and their stored codes are all there is.
    const QList<BX_DB_EntitySpielSpieler *> recorded = loaded ? allRows() : QList<BX_DB_EntitySpielSpieler *>();
    if (loaded && hasDroppedRows()) {
        // Rows the recording was written into are gone (a pending team row
        // that a revert dropped): nothing could be stored. The game lets the
        // recording go, so the next load reads what the file holds.
        clear();
        const QString error = QObject::tr("Die Aufzeichnung des Spiels konnte nicht gespeichert werden.");
        qWarning() << Q_FUNC_INFO << error;
        BX_Util_MessageBox::warning(QObject::tr("Datenbankfehler: %1").arg(error), QMessageBox::Ok);
        return false;
    }
    QList<QPair<BX_DB_EntitySpielSpieler *, QString>> codes;
    for (BX_DB_EntitySpielSpieler *row : recorded) {
        QString code = row->writeCode();
        if (code != QString(row->code()))
            codes.append({row, std::move(code)});
    }
    if (codes.isEmpty() && !rowsModel->isDirty()) {
        changed = false; // nothing to write: no transaction, no re-reading of the rows
        return true;
    }
    // While recording live, nothing else is pending: the codes go straight
    // into the file in one transaction, without the model re-reading the
    // game's rows. Otherwise they join the model's pending edits (and an open
    // transaction scope of the facade).
    if (!rowsModel->isDirty() && !(dataBase && dataBase->inTransaction()))
        return writeCodesNow(codes);
    focusModel();
    bool ok = true;
    for (const auto &entry : std::as_const(codes))
        if (!setGameRowValue(entry.first, 5, entry.second))
            ok = false;
    if (!rowsModel->submitModel())
        return false;
    if (ok)
        changed = false;
    return ok;
}

bool BX_DB_EntitySpiel::writeCodesNow(const QList<QPair<BX_DB_EntitySpielSpieler *, QString>> &codes)
{
    BX_DB_TableModel *rowsModel = model(eEntitySpielSpieler);
    QSqlDatabase sql = rowsModel->database();
    QSqlError error;
    const auto failed = [&error]() { return error.type() != QSqlError::NoError; };
    if (!(dataBase ? dataBase->beginWrite(&error) : sql.transaction())) {
        if (!failed())
            error = sql.lastError();
    } else {
        QSqlQuery update(sql);
        const QString statement = QStringLiteral("UPDATE %1 SET %2 = :code WHERE %3 = :id")
                                      .arg(BX_Util_Global::tableSpielSpieler(), BX_Util_Global::columnCode(),
                                           BX_Util_Global::columnId());
        if (!update.prepare(statement))
            error = update.lastError();
        for (const auto &entry : codes) {
            if (failed())
                break;
            update.bindValue(QStringLiteral(":code"), entry.second);
            update.bindValue(QStringLiteral(":id"), entry.first->id);
            if (!update.exec())
                error = update.lastError();
            else if (update.numRowsAffected() != 1)
                // a row the recording was loaded from is no longer stored
                error = QSqlError(QString(),
                                  QStringLiteral("%1 %2: %3 rows updated")
                                      .arg(BX_Util_Global::tableSpielSpieler())
                                      .arg(entry.first->id)
                                      .arg(update.numRowsAffected()),
                                  QSqlError::UnknownError);
        }
        update.finish();
        if (!failed())
            BX_DataBase::commitWriteOn(dataBase, sql, &error);
        if (failed())
            sql.rollback();
    }
    if (failed()) {
        qWarning() << Q_FUNC_INFO << error.nativeErrorCode() << error.text();
        // once per user action: statistics write back one game after another
        if (dataBase)
            dataBase->reportDatabaseError(error);
        else
            BX_Util_MessageBox::warning(QObject::tr("Datenbankfehler: %1").arg(error.text()), QMessageBox::Ok);
        return false; // the recording stays changed for another try
    }
    // the rows now hold what the file holds
    for (const auto &entry : codes)
        entry.first->setCode(entry.second);
    changed = false;
    return true;
}
