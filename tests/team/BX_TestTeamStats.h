/*
 * Wraps one BX_DataBase filled with the statistics fixture, so team tests can drive the squad,
 * attendance and statistics view models without a window. open() must succeed before any other
 * member is used, because every helper dereferences db and the lookups rely on the ids it stores.
 * The show helpers set what the models read, update the entity's records, and then refill and sort
 * the view's sorting proxy through refill().
 */
#pragma once
// The tiny statistics team opened in a database of its own, with helpers
// that fill the squad, attendance and statistics view models and their
// sorting proxies the way the team body does before a printout.
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_DB_ViewModelTeamsMatrix.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamStatsFixture.h"

#include <memory>

namespace BX_TestTeam {

struct StatsDb
{
    std::unique_ptr<BX_DataBase> db;
    StatsFixture ids;

    // An empty path opens an in-memory database, so each StatsDb starts from the fixture's rows
    // alone. The result is false when either opening or filling fails.
    bool open(const QString &path = QString())
    {
        db = std::make_unique<BX_DataBase>(nullptr);
        return db->initDataBase(path.isEmpty() ? QStringLiteral(":memory:") : path, true)
               && fillStatsDatabase(*db, &ids);
    }
    BX_DB_Current *current() const { return db->getCurrent(); }
    BX_DB_EntityTeam *team() const
    {
        return dynamic_cast<BX_DB_EntityTeam *>(db->getTableModel(eEntityTeam)->getEntity(ids.team));
    }
    BX_DB_EntitySpieler *player(int id) const
    {
        return dynamic_cast<BX_DB_EntitySpieler *>(db->getTableModel(eEntitySpieler)->getEntity(id));
    }
    BX_DB_ViewModelTeamsMatrix *matrix(eViewMode mode) const
    {
        return qobject_cast<BX_DB_ViewModelTeamsMatrix *>(db->getViewModel(mode));
    }
    // The proxy is refilled from the view's model for the given entity kind, then sorted ascending
    // on sortColumn (column 0 unless given).
    void refill(eViewMode mode, eEntityType kind, int sortColumn = 0)
    {
        BX_DB_SortTableModel *proxy = db->getSortViewModel(mode);
        proxy->refill(db->getViewModel(mode), kind);
        proxy->sort(sortColumn, Qt::AscendingOrder);
    }

    void showSquad()
    {
        current()->currentViewMode = eViewTeams;
        current()->currentEntity[eViewTeams] = team();
        static_cast<BX_DB_ViewModelTeams *>(db->getViewModel(eViewTeams))->updateTeam();
        refill(eViewTeams, eEntityTeam);
    }
    // Both matrix pointers are cleared first so the matrix follows only the entity passed. A team
    // updates its appointments with the attendance range and type filters from BX_DB_Current and
    // becomes pTeam; a player does the same and becomes pSpieler.
    void showAttendance(BX_DB_Entity *entity)
    {
        BX_DB_Current *c = current();
        BX_DB_ViewModelTeamsMatrix *m = matrix(eViewTeamsAnwesenheit);
        m->pTeam = nullptr;
        m->pSpieler = nullptr;
        if (auto *t = dynamic_cast<BX_DB_EntityTeam *>(entity)) {
            t->updateTermine(c->showStatistikAnwGesamt, c->statistikAnwVon, c->statistikAnwBis, c->terminArtFlags);
            m->pTeam = t;
        } else if (auto *p = dynamic_cast<BX_DB_EntitySpieler *>(entity)) {
            p->updateTermine(nullptr, nullptr, c->showStatistikAnwGesamt, c->statistikAnwVon, c->statistikAnwBis,
                             c->terminArtFlags);
            m->pSpieler = p;
        }
        refill(eViewTeamsAnwesenheit, entity->entityType);
    }
    // Same pattern as showAttendance, using the game range, game type filters and attack types
    // instead.
    void showStatistics(BX_DB_Entity *entity)
    {
        BX_DB_Current *c = current();
        BX_DB_ViewModelTeamsMatrix *m = matrix(eViewTeamsStatistik);
        m->pTeam = nullptr;
        m->pSpieler = nullptr;
        if (auto *t = dynamic_cast<BX_DB_EntityTeam *>(entity)) {
            t->updateSpiele(c->showStatistikSpielGesamt, c->statistikSpielVon, c->statistikSpielBis,
                            c->spielArtFlags, true, &c->angriffTypes);
            m->pTeam = t;
        } else if (auto *p = dynamic_cast<BX_DB_EntitySpieler *>(entity)) {
            p->updateSpiele(nullptr, nullptr, c->showStatistikSpielGesamt, c->statistikSpielVon,
                            c->statistikSpielBis, c->spielArtFlags, true, &c->angriffTypes);
            m->pSpieler = p;
        }
        refill(eViewTeamsStatistik, entity->entityType);
    }

    // more players in the squad ("Spieler 01" ...), for page breaks
    bool addSquadPlayers(int count)
    {
        auto *spieler = qobject_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
        auto *squads = qobject_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
        // Names are zero-padded to two digits, so player 3 is "Spieler 03" with squad number 23.
        // The player model is submitted before the squad row refers to p->id. The first failure
        // returns false and leaves the earlier players in place.
        for (int i = 1; i <= count; ++i) {
            BX_Util_String name(QStringLiteral("Spieler %1").arg(i, 2, 10, QLatin1Char('0')));
            BX_DB_Entity *p = spieler->insertSpieler(name, 0, 0, BX_Util_Date(), BX_Util_String());
            if (!p || !spieler->submitModel() || !squads->insertTeamSpieler(ids.team, p->id, 20 + i, 4, BX_Util_String()))
                return false;
        }
        return squads->submitModel();
    }
    // one more training of the team with an attendance row of Anna whose
    // content has `lines` lines
    bool addTraining(const QDate &date, int lines)
    {
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
        auto *rows = qobject_cast<BX_DB_TableModelTerminSpieler *>(db->getTableModel(eEntityTerminSpieler));
        QStringList content;
        for (int i = 1; i <= lines; ++i)
            content << QStringLiteral("Teil %1").arg(i);
        BX_DB_Entity *termin = termine->insertTermin(BX_Util_Date(date), ids.team, 1, BX_Util_Time(QTime(19, 0)),
                                                     BX_Util_Time(QTime(20, 0)), BX_Util_String("Halle"),
                                                     BX_Util_String(content.join(QLatin1Char('\n'))), ids.saison);
        return termin && termine->submitModel() && rows->insertTerminSpieler(termin->id, ids.anna, 1, BX_Util_String())
               && rows->submitModel();
    }
};

}
