// The player's game statistics: one row per counted game the player is
// listed in, with the counters the game's evaluation computed for him.
#include "BX_DB_EntitySpieler.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

namespace {

// The game's own object of a player row once the game is read (loaded, or
// counted for statistics): the one whose counters its evaluation keeps up to
// date. Null for a row the game does not read (its team is neither side, or
// it is a side's team row).
BX_DB_EntitySpielSpieler *loadedPlayerRow(const BX_DB_EntitySpiel *spiel, int rowId)
{
    for (int side = 0; side <= 1; ++side) {
        for (int i = 0; i < spiel->nSpieler(side); ++i) {
            BX_DB_EntitySpielSpieler *row = spiel->get_SpielSpieler(i, side);
            if (row && row->id == rowId)
                return row;
        }
    }
    return nullptr;
}

bool sameEntity(const BX_DB_Entity *a, const BX_DB_Entity *b)
{
    return a && b && a->id == b->id;
}

}

void BX_DB_EntitySpieler::updateSpiele(BX_DB_Entity *saison, BX_DB_Entity *team, bool &alle, QDate &von,
                                       QDate &bis, bool *artFlags, bool const &neuBerechnen,
                                       std::map<eAngriffType, bool> *filter)
{
    QList<BX_DB_EntitySpielSpieler *> rows;
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(eEntitySpielSpieler) : nullptr;
    if (!model) {
        setSpielRows(rows);
        return;
    }
    // the player's rows without re-filtering the shared model, which would
    // drop someone's pending edits
    const QList<BX_DB_Entity *> playerRows = model->getEntitesWithEntity(this);
    // their games, and then every selected game's rows, each with one read
    // instead of one statement per game
    if (BX_DB_TableModel *games = dataBase->getTableModel(eEntitySpiel)) {
        QList<int> gameIds;
        gameIds.reserve(playerRows.size());
        for (const BX_DB_Entity *row : playerRows)
            gameIds.append(row->intValue(1)); // the row's game
        games->getEntities(gameIds);
    }
    QList<QPair<BX_DB_Entity *, BX_DB_EntitySpiel *>> selectedRows;
    for (BX_DB_Entity *row : playerRows) {
        if (row->isRemoved() || row->entityType != eEntitySpielSpieler)
            continue;
        // a row whose game is gone has nothing to count
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(row->getSpiel());
        if (!spiel)
            continue;
        bool selected = true;
        if (team)
            selected = sameEntity(spiel->getHeim(), team) || sameEntity(spiel->getGast(), team);
        else if (saison)
            selected = sameEntity(spiel->getSaison(), saison);
        if (!selected || !BX_DB_EntityTeam::spielCounts(spiel, alle, von, bis, artFlags))
            continue;
        selectedRows.append({row, spiel});
    }
    // A game that holds no rows yet needs no more than the player's row and
    // the team rows: the opposing one is what his row counts against. Read
    // with one statement per 500 games, not the whole recordings (26 rows a
    // game). Games loaded or counted already are evaluated as they are.
    QList<int> bareGames;
    for (const auto &[row, spiel] : std::as_const(selectedRows))
        if (!spiel->isLoaded() && !spiel->isCounted())
            bareGames.append(spiel->id);
    // The stored players are left out, not the team rows picked: a type the
    // program reads as a team row's (NULL, a damaged text) must come too. The
    // rows read decide by their own values, as a load does.
    bool teamRowsRead = true;
    const QHash<int, QList<BX_DB_Entity *>> teamRowsByGame = model->getEntitiesOfParents(
        BX_Util_Global::tableSpielTermin(), bareGames,
        QStringLiteral("%1 IS NOT %2 AND %1 IS NOT %3")
            .arg(BX_Util_Global::columnSpielerTyp())
            .arg(int(ePlayerTor))
            .arg(int(ePlayerFeld)),
        nullptr, &teamRowsRead);

    for (const auto &[row, spiel] : std::as_const(selectedRows)) {
        // A read that stopped midway may lack a game's opposing team row:
        // his row is not counted against nothing, each game is then read
        // whole on its own, and one that cannot be read is left out.
        if (teamRowsRead && !spiel->isLoaded() && !spiel->isCounted()) {
            QList<BX_DB_EntitySpielSpieler *> teamRows;
            for (BX_DB_Entity *entity : teamRowsByGame.value(spiel->id))
                if (entity->entityType == eEntitySpielSpieler)
                    teamRows.append(static_cast<BX_DB_EntitySpielSpieler *>(entity));
            auto *own = static_cast<BX_DB_EntitySpielSpieler *>(row);
            if (spiel->countPlayerRow(own, teamRows, filter))
                rows.append(own);
            continue;
        }
        if (neuBerechnen)
            spiel->setStatsDirty();
        if (!spiel->updateCounts())
            continue;
        spiel->updateAuswertung(filter);
        if (BX_DB_EntitySpielSpieler *loaded = loadedPlayerRow(spiel, row->id))
            rows.append(loaded);
    }
    setSpielRows(rows);
}

void BX_DB_EntitySpieler::setSpielRows(const QList<BX_DB_EntitySpielSpieler *> &rows)
{
    spiele.clear();
    for (int &value : spielAngTotals)
        value = 0;
    for (int &value : spielAbwTotals)
        value = 0;
    for (BX_DB_EntitySpielSpieler *row : rows) {
        if (!row)
            continue;
        spiele.append(row);
        for (int j = 0; j < angCount; ++j)
            spielAngTotals[j] += row->angTotals(j);
        for (int k = 0; k < abwCount; ++k)
            spielAbwTotals[k] += row->abwTotals(k);
    }
}
