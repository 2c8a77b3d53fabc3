// The team's game statistics: every squad player's game table with the team
// as the selection, and the team's own and opposing counters summed over its
// counted games.
#include "BX_DB_EntityTeam.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"

#include <QHash>

void BX_DB_EntityTeam::updateSpiele(bool &alle, QDate &von, QDate &bis, bool *artFlags, bool const &neuBerechnen,
                                    std::map<eAngriffType, bool> *filter)
{
    rebuildTeamSpieler();
    for (int &value : teamAngTotals)
        value = 0;
    for (int &value : gegnerAngTotals)
        value = 0;

    QList<BX_DB_EntitySpiel *> counted;
    for (BX_DB_Entity *entity : rowsWithTeam(eEntitySpiel)) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(entity);
        if (spiel && !spiel->isRemoved() && spielCounts(spiel, alle, von, bis, artFlags))
            counted.append(spiel);
    }

    // Every counted game is marked stale once and evaluated once; the squad
    // players' tables are then taken from the loaded games in one pass. This
    // is what each player's own update with this team as the selection gives
    // (the games of this team that list the player and count), without a
    // search of the whole game-player table per player and without
    // recomputing a game once per player listed in it.
    if (neuBerechnen) {
        for (BX_DB_EntitySpiel *spiel : std::as_const(counted))
            spiel->setStatsDirty();
    }
    // the rows of every game not read yet in one read, not one per game;
    // for the counters alone, so that a team's 1,200 games do not hold their
    // 1.7 million actions
    BX_DB_EntitySpiel::countSpiele(dataBase, counted);
    QList<BX_DB_EntitySpiel *> read;
    for (BX_DB_EntitySpiel *spiel : std::as_const(counted))
        if (spiel->updateCounts())
            read.append(spiel);
    BX_DB_EntitySpiel::updateAuswertungen(read, filter);
    QHash<int, QList<BX_DB_EntitySpielSpieler *>> rowsOfPerson;
    for (BX_DB_EntitySpiel *spiel : std::as_const(read)) {
        for (int side = 0; side <= 1; ++side) {
            for (int i = 0; i < spiel->nSpieler(side); ++i) {
                BX_DB_EntitySpielSpieler *row = spiel->get_SpielSpieler(i, side);
                const int person = row ? row->intValue(2) : 0;
                if (person != 0)
                    rowsOfPerson[person].append(row);
            }
        }
        // only counted games add to the totals; a side without a team row
        // (counted games do not make one) has nothing to add
        const int own = BX_DB_EntitySpiel::ownSide(spiel, this);
        const BX_DB_EntitySpielSpieler *ownRow = spiel->get_Master(own);
        const BX_DB_EntitySpielSpieler *otherRow = spiel->get_Master(1 - own);
        for (int j = 0; j < 9; ++j) {
            teamAngTotals[j] += ownRow ? ownRow->angTotals(j) : 0;
            gegnerAngTotals[j] += otherRow ? otherRow->angTotals(j) : 0;
        }
    }
    for (BX_DB_EntityTeamSpieler *row : std::as_const(teamSpieler)) {
        auto *spieler = static_cast<BX_DB_EntitySpieler *>(row->getSpieler());
        spieler->setSpielRows(rowsOfPerson.value(spieler->id));
    }
}
