// The player's attendance statistics.
//
// The rows of this player are found with a query instead of filtering the
// shared attendance model: re-filtering a model drops the pending edits
// someone else may hold in it (the attendance view edits states in place).
// The entities come from the shared model's cache, so they carry those edits.
#include "BX_DB_EntitySpieler.h"

#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

void BX_DB_EntitySpieler::updateTermine(BX_DB_Entity *saison, BX_DB_Entity *team, bool &alle, QDate &von,
                                        QDate &bis, bool *artFlags)
{
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(eEntityTerminSpieler) : nullptr;
    // one statement; the rows carry their pending edits, as the team's read
    // of its whole squad does
    setTerminRows(model ? model->getEntitiesOfParent(BX_Util_Global::tableSpieler(), id) : QList<BX_DB_Entity *>(),
                  saison, team, alle, von, bis, artFlags);
}

void BX_DB_EntitySpieler::setTerminRows(const QList<BX_DB_Entity *> &attendance, BX_DB_Entity *saison,
                                        BX_DB_Entity *team, bool alle, const QDate &von, const QDate &bis,
                                        const bool *artFlags)
{
    termine.clear();
    for (auto &group : terminCounts)
        for (int &count : group)
            count = 0;
    if (attendance.isEmpty() || !dataBase)
        return;
    // their appointments with one read instead of one statement each
    if (BX_DB_TableModel *appointments = dataBase->getTableModel(eEntityTermin)) {
        QList<int> terminIds;
        terminIds.reserve(attendance.size());
        for (const BX_DB_Entity *row : attendance)
            terminIds.append(row->intValue(1)); // the row's appointment
        appointments->getEntities(terminIds);
    }
    for (BX_DB_Entity *entity : attendance) {
        auto *row = dynamic_cast<BX_DB_EntityTerminSpieler *>(entity);
        if (!row || row->isRemoved())
            continue;
        // an attendance row whose appointment is gone has nothing to show
        const BX_DB_Entity *termin = row->getTermin();
        if (!termin)
            continue;
        const BX_DB_Entity *kind = termin->getTerminArt();
        if (!kind)
            continue;
        const int kindId = kind->id;
        const BX_DB_Entity *status = row->getTerminStatus();
        const int statusId = status ? status->id : 0;

        bool selected = true;
        if (team) {
            const BX_DB_Entity *terminTeam = termin->getTeam();
            selected = terminTeam && terminTeam->id == team->id;
        } else if (saison) {
            const BX_DB_Entity *terminSaison = termin->getSaison();
            selected = terminSaison && terminSaison->id == saison->id;
        }
        if (!selected)
            continue;
        if (!alle) {
            const QDate date = termin->datum().date;
            if (!date.isValid() || date < von || date > bis)
                continue;
        }
        // Kinds and states are read from the file: only the seeded ones have
        // a flag and a place in the counts. A kind without a flag is listed
        // (nothing says to hide it) but counted nowhere, like a row without
        // a state.
        const bool knownKind = kindId >= 1 && kindId <= terminArtCount;
        const bool flagged = knownKind ? (artFlags ? artFlags[kindId] : true) : true;
        if (!flagged)
            continue;
        termine.append(row);
        if (knownKind && statusId >= 1 && statusId <= terminStatusCount) {
            ++terminCounts[0][statusId];
            ++terminCounts[kindId][statusId];
        }
    }
    for (auto &group : terminCounts) {
        group[0] = 0;
        for (int s = 1; s <= terminStatusCount; ++s)
            group[0] += group[s];
    }
}
