#pragma once
// A small club world for the team and appointment view tests: two clubs,
// two leagues, one season, three teams, five players with squads,
// appointments and attendance, in an in-memory database behind the facade.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestModelsFixture.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace BX_TestTeamViews {

// team 1: TSV Herren Oberliga, team 2: HSG Damen Oberliga, team 3: TSV Damen
// Landesliga, all in season 2023/24. Players 1 Anna Berg (team 1 #7 TW and
// team 3 #4), 2 Bea Cole (team 1 #10, no birth date), 3 Cara Dietz (team 2
// #9), 4 Dora Eck and 5 Emil Fink (team 1 #3 and #11).
inline bool seedWorld(BX_DataBase &db)
{
    using namespace BX_TestModels;
    bool ok = true;
    ok &= seed(db, eEntityVerein, {"INSERT INTO verein VALUES (1, 'TSV')", "INSERT INTO verein VALUES (2, 'HSG')"});
    ok &= seed(db, eEntityMannschaft,
               {"INSERT INTO mannschaft VALUES (1, 'Herren')", "INSERT INTO mannschaft VALUES (2, 'Damen')"});
    ok &= seed(db, eEntityLiga, {"INSERT INTO liga VALUES (1, 'Oberliga')", "INSERT INTO liga VALUES (2, 'Landesliga')"});
    ok &= seed(db, eEntitySaison, {"INSERT INTO saison VALUES (1, '2023/24')"});
    ok &= seed(db, eEntityTeam,
               {"INSERT INTO team VALUES (1, 1, 1, 1, 1)", "INSERT INTO team VALUES (2, 2, 2, 1, 1)",
                "INSERT INTO team VALUES (3, 1, 2, 2, 1)"});
    ok &= seed(db, eEntitySpieler,
               {"INSERT INTO spieler VALUES (1, 'Anna Berg', 180, 70, '05.01.2000', 'schnell')",
                "INSERT INTO spieler VALUES (2, 'Bea Cole', 170, 60, '', '')",
                "INSERT INTO spieler VALUES (3, 'Cara Dietz', 175, 65, '07.07.1998', '')",
                "INSERT INTO spieler VALUES (4, 'Dora Eck', 168, 58, '01.02.2001', '')",
                "INSERT INTO spieler VALUES (5, 'Emil Fink', 190, 85, '09.09.1999', '')"});
    ok &= seed(db, eEntityTeamSpieler,
               {"INSERT INTO team_spieler VALUES (1, 1, 1, 7, 1, 'Kapitaen')",
                "INSERT INTO team_spieler VALUES (2, 1, 2, 10, 3, '')",
                "INSERT INTO team_spieler VALUES (3, 2, 3, 9, 0, '')",
                "INSERT INTO team_spieler VALUES (4, 3, 1, 4, 2, '')"});
    return ok;
}

// team 1 gets players 4 and 5 as well
inline bool seedLargerSquad(BX_DataBase &db)
{
    return BX_TestModels::seed(db, eEntityTeamSpieler,
                               {"INSERT INTO team_spieler VALUES (5, 1, 4, 3, 0, '')",
                                "INSERT INTO team_spieler VALUES (6, 1, 5, 11, 0, '')"});
}

// appointments 1 (05.01.2024), 2 (12.01.2024) and 4 (20.01.2024, no start
// time) of team 1, 3 (03.01.2024) of team 2; attendance at 1: Anna
// present, Bea without state; at 2: Anna excused
inline bool seedAppointments(BX_DataBase &db)
{
    using namespace BX_TestModels;
    bool ok = seed(db, eEntityTermin,
                   {"INSERT INTO termin VALUES (1, '05.01.2024', 1, 1, '18:00', '19:30', 'Halle A', 'Abwehr', 1)",
                    "INSERT INTO termin VALUES (2, '12.01.2024', 1, 2, '17:00', '18:30', 'Halle B', '', 1)",
                    "INSERT INTO termin VALUES (3, '03.01.2024', 2, 1, '19:00', '20:30', 'Halle C', '', 1)",
                    "INSERT INTO termin VALUES (4, '20.01.2024', 1, 1, '', '', '', '', 1)"});
    ok &= seed(db, eEntityTerminSpieler,
               {"INSERT INTO termin_spieler VALUES (1, 1, 1, 1, '')",
                "INSERT INTO termin_spieler VALUES (2, 1, 2, 0, '')",
                "INSERT INTO termin_spieler VALUES (3, 2, 1, 3, '')"});
    return ok;
}

inline BX_DB_Entity *entity(BX_DataBase &db, eEntityType type, int id)
{
    BX_DB_TableModel *model = db.getTableModel(type);
    return model ? model->getEntity(id) : nullptr;
}

// Makes the entity the current one of the view (its season as parent for
// a league or club) with the explorer grouping.
inline void select(BX_DataBase &db, eViewMode view, BX_DB_Entity *current, BX_DB_Entity *parent = nullptr,
                   int explorerMode = 0)
{
    BX_DB_Current *state = db.getCurrent();
    state->currentViewMode = view;
    state->currentExplorerMode = explorerMode;
    state->currentEntity[view] = current;
    state->parentEntity[view] = parent;
}

inline QStringList headers(const QAbstractItemModel *model)
{
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

inline QString rowText(const QAbstractItemModel *model, int row)
{
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(row, c).data(Qt::DisplayRole).toString();
    return cells.join(QLatin1Char('|'));
}

inline QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data(Qt::DisplayRole).toString();
    return texts;
}

inline QString stored(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

}
