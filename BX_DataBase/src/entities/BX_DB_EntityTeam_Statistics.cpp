// The team's attendance statistics and the selection of its squad and games.
// Rows are found with queries, so the shared squad and game models keep their
// filters and whatever edits are pending in them.
#include "BX_DB_EntityTeam.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

QList<BX_DB_Entity *> BX_DB_EntityTeam::rowsWithTeam(eEntityType type)
{
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(type) : nullptr;
    return model ? model->getEntitesWithEntity(this) : QList<BX_DB_Entity *>();
}

bool BX_DB_EntityTeam::spielCounts(const BX_DB_Entity *spiel, bool alle, const QDate &von, const QDate &bis,
                                   const bool *artFlags)
{
    if (!spiel)
        return false;
    if (!alle) {
        const QDate date = spiel->datum().date;
        if (!date.isValid() || date < von || date > bis)
            return false;
    }
    // The kind as stored: 0 is a game without kind; only 0..5 have a flag. A
    // kind read from the file beyond that ("Event" is 6) never counts, and
    // neither does an id whose kind row is gone.
    const int kind = spiel->intValue(7);
    if (kind < 0 || kind >= BX_DB_EntitySpieler::spielArtFlagCount)
        return false;
    if (kind > 0 && !spiel->getTerminArt())
        return false;
    return artFlags ? artFlags[kind] : true;
}

void BX_DB_EntityTeam::rebuildTeamSpieler()
{
    teamSpieler.clear();
    for (BX_DB_Entity *entity : rowsWithTeam(eEntityTeamSpieler)) {
        auto *row = dynamic_cast<BX_DB_EntityTeamSpieler *>(entity);
        // a squad row without its player has no statistics to show
        if (!row || row->isRemoved() || !dynamic_cast<BX_DB_EntitySpieler *>(row->getSpieler()))
            continue;
        teamSpieler.append(row);
    }
}

void BX_DB_EntityTeam::updateTermine(bool &alle, QDate &von, QDate &bis, bool *artFlags)
{
    rebuildTeamSpieler();
    // the attendance rows of the whole squad with one read, not two
    // statements per player
    QList<int> personIds;
    for (BX_DB_EntityTeamSpieler *row : std::as_const(teamSpieler))
        personIds.append(row->getSpieler()->id);
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(eEntityTerminSpieler) : nullptr;
    const QHash<int, QList<BX_DB_Entity *>> attendance =
        model ? model->getEntitiesOfParents(BX_Util_Global::tableSpieler(), personIds)
              : QHash<int, QList<BX_DB_Entity *>>();
    for (BX_DB_EntityTeamSpieler *row : std::as_const(teamSpieler)) {
        auto *spieler = static_cast<BX_DB_EntitySpieler *>(row->getSpieler());
        spieler->setTerminRows(attendance.value(spieler->id), nullptr, this, alle, von, bis, artFlags);
    }
}
