/*
 * Builds the hand-counted statistics fixture in an opened database through its table models and
 * returns the new ids in a StatsFixture. fillStatsDatabase inserts each layer only after the rows
 * it refers to are submitted: season, league, clubs and squad kind, then both teams, players,
 * squad rows, appointments with attendance, the game, the player rows and finally the two master
 * rows. Each step returns false at its first failure, and the ids are written out only after
 * everything has succeeded. The detail helpers cast table models and encode a row's attack slots
 * as text.
 */
#pragma once
// A tiny team whose attendance and game figures are known by hand: the
// team "TV Zahl - Herren" (2025/26) with the players "Anna Alt", "Bea Berg"
// and "Cem Cor" (no records), four appointments and one recorded game
// against "SG Gegner - Herren".
//
// Attendance (state ids: 1 Anwesend, 2 Passiv, 3 Entschuldigt, 4
// Unentschuldigt, 5 Verletzt, 0 not recorded):
//   2025-09-02 Training   "Athletik\nSprints"  Anna 1 (remark "gut"), Bea 2
//   2025-09-04 Training   ""                   Anna 1, Bea 5 ("Knie,\nlinks")
//   2025-09-13 Punktspiel ""                   Anna 3, Bea 1
//   2025-09-20 Event      "=Feier"             Anna 4, Bea 0
// Game 2025-09-27 (Punktspiel), one half, four attack slots; A = Anna,
// B = Bea, kinds P (position attack) and 1 (first wave):
//   slot  own side (master)     opponent (master)   Anna            Bea
//   0     goal P                goal P              attack, goal P  attack, assist P
//   1     missed shot 1         goal P              attack, miss 1  defence
//   2     passing fault P       missed shot P       defence         attack, passing fault P
//   3     7 m goal P            -                   attack, 7 m P   defence
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModelMannschaft.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QStringList>

namespace BX_TestTeam {

// Database ids of the fixture's rows (opponent is the other team's id), all 0 until
// fillStatsDatabase succeeds.
struct StatsFixture
{
    int team = 0;
    int opponent = 0;
    int anna = 0;
    int bea = 0;
    int cem = 0;
    int saison = 0;
};

namespace detail {

// Casts the database's table model for type to the concrete model class; a model of another class
// gives a null pointer.
template <class Model>
Model *model(BX_DataBase &db, eEntityType type)
{
    return qobject_cast<Model *>(db.getTableModel(type));
}

// one slot of a row: result, field status and attack kind
struct Slot
{
    int action;
    int status;
    int kind;
};

// Emits one segment per slot, each starting with '|', holding the slot's action, status, finisher
// and kind among fixed fields. finishers.value(i) gives 0 where the list is shorter, so a row
// passed no finishers carries 0 in every slot. An empty slot list gives an empty string.
inline QString code(const QList<Slot> &cells, const QList<int> &finishers = {})
{
    QString text;
    for (int i = 0; i < cells.size(); ++i) {
        const Slot &s = cells.at(i);
        text += QStringLiteral("|0;-1,-1,-1,-1,%1,%2,%3,0,0,%4")
                    .arg(s.action)
                    .arg(s.status)
                    .arg(finishers.value(i))
                    .arg(s.kind);
    }
    return text;
}

}

inline bool fillStatsDatabase(BX_DataBase &db, StatsFixture *out)
{
    using namespace detail;
    auto *saisons = model<BX_DB_TableModelSaison>(db, eEntitySaison);
    auto *ligen = model<BX_DB_TableModelLiga>(db, eEntityLiga);
    auto *vereine = model<BX_DB_TableModelVerein>(db, eEntityVerein);
    auto *mannschaften = model<BX_DB_TableModelMannschaft>(db, eEntityMannschaft);
    auto *teams = model<BX_DB_TableModelTeam>(db, eEntityTeam);
    auto *spieler = model<BX_DB_TableModelSpieler>(db, eEntitySpieler);
    auto *squads = model<BX_DB_TableModelTeamSpieler>(db, eEntityTeamSpieler);
    auto *termine = model<BX_DB_TableModelTermin>(db, eEntityTermin);
    auto *anwesenheit = model<BX_DB_TableModelTerminSpieler>(db, eEntityTerminSpieler);
    auto *spiele = model<BX_DB_TableModelSpiel>(db, eEntitySpiel);
    auto *rows = model<BX_DB_TableModelSpielSpieler>(db, eEntitySpielSpieler);

    BX_DB_Entity *saison = saisons->insertSaison(QStringLiteral("2025/26"));
    BX_DB_Entity *liga = ligen->insertLiga(QStringLiteral("Oberliga"));
    BX_DB_Entity *zahl = vereine->insertVerein(QStringLiteral("TV Zahl"));
    BX_DB_Entity *gegner = vereine->insertVerein(QStringLiteral("SG Gegner"));
    BX_DB_Entity *herren = mannschaften->insertMannschaft(QStringLiteral("Herren"));
    // Submitted before insertTeam because the teams are built from these rows' ids.
    if (!saisons->submitModel() || !ligen->submitModel() || !vereine->submitModel() || !mannschaften->submitModel())
        return false;
    BX_DB_Entity *team = teams->insertTeam(zahl->id, herren->id, liga->id, saison->id);
    // The opponent shares squad kind, league and season with the team and differs only in its
    // club.
    BX_DB_Entity *other = teams->insertTeam(gegner->id, herren->id, liga->id, saison->id);
    if (!team || !other || !teams->submitModel())
        return false;
    BX_Util_String annaName("Anna Alt");
    BX_Util_String beaName("Bea Berg");
    BX_Util_String cemName("Cem Cor");
    BX_DB_Entity *anna = spieler->insertSpieler(annaName, 170, 60, BX_Util_Date(QDate(2000, 1, 2)),
                                                BX_Util_String("Links, schnell"));
    BX_DB_Entity *bea = spieler->insertSpieler(beaName, 0, 0, BX_Util_Date(), BX_Util_String());
    BX_DB_Entity *cem = spieler->insertSpieler(cemName, 181, 80, BX_Util_Date(), BX_Util_String());
    if (!anna || !bea || !cem || !spieler->submitModel())
        return false;
    // Squad numbers 7 and 11 are the numbers the game rows below repeat for Anna and Bea.
    if (!squads->insertTeamSpieler(team->id, anna->id, 7, 2, BX_Util_String("=1+1"))
        || !squads->insertTeamSpieler(team->id, bea->id, 11, 3, BX_Util_String("Kapitaenin\nseit 2024"))
        || !squads->insertTeamSpieler(team->id, cem->id, 1, 1, BX_Util_String()) || !squads->submitModel())
        return false;

    struct Date
    {
        QDate date;
        int art;
        const char *content;
        int annaState;
        const char *annaRemark;
        int beaState;
        const char *beaRemark;
    };
    // Each entry becomes one appointment with one attendance row per player. The art values 1, 1,
    // 2 and 6 line up with the Training, Training, Punktspiel and Event lines of the table above,
    // and Bea's state 0 still inserts a row.
    const Date dates[] = {{QDate(2025, 9, 2), 1, "Athletik\nSprints", 1, "gut", 2, ""},
                          {QDate(2025, 9, 4), 1, "", 1, "", 5, "Knie,\nlinks"},
                          {QDate(2025, 9, 13), 2, "", 3, "", 1, ""},
                          {QDate(2025, 9, 20), 6, "=Feier", 4, "", 0, ""}};
    for (const Date &d : dates) {
        BX_DB_Entity *termin = termine->insertTermin(BX_Util_Date(d.date), team->id, d.art,
                                                     BX_Util_Time(QTime(19, 0)), BX_Util_Time(QTime(20, 30)),
                                                     BX_Util_String("Halle"), BX_Util_String(d.content), saison->id);
        // Each appointment is submitted at once because its attendance rows need termin->id. The
        // attendance rows are all submitted together after the loop.
        if (!termin || !termine->submitModel())
            return false;
        if (!anwesenheit->insertTerminSpieler(termin->id, anna->id, d.annaState, BX_Util_String(d.annaRemark))
            || !anwesenheit->insertTerminSpieler(termin->id, bea->id, d.beaState, BX_Util_String(d.beaRemark)))
            return false;
    }
    if (!anwesenheit->submitModel())
        return false;

    BX_DB_Entity *spiel = spiele->insertSpiel(BX_Util_Date(QDate(2025, 9, 27)), team->id, other->id,
                                              BX_Util_Time(QTime(18, 0)), saison->id, 0, 2);
    if (!spiel || !spiele->submitModel())
        return false;
    // A and D are a slot's field status, attack and defence, as in the Anna and Bea columns of the
    // table.
    const int A = eActionStatusAngriff;
    const int D = eActionStatusAbwehr;
    BX_DB_Entity *rowAnna = rows->insertSpielSpieler(
        spiel->id, anna->id, 7, ePlayerFeld,
        code({{eActionTor, A, 0}, {eActionFehlwurf, A, 1}, {eActionNone, D, 0}, {eAction7m, A, 0}}), team->id);
    BX_DB_Entity *rowBea = rows->insertSpielSpieler(
        spiel->id, bea->id, 11, ePlayerFeld,
        code({{eActionAssist, A, 0}, {eActionNone, D, 0}, {eActionPassfehler, A, 0}, {eActionNone, D, 0}}),
        team->id);
    // The player rows are submitted before the master rows, because the team's master row names
    // them by id as finishers.
    if (!rowAnna || !rowBea || !rows->submitModel())
        return false;
    // The team's master row repeats the slot results with finishers Anna, Anna, Bea and Anna,
    // which ties slot 2's passing fault to Bea's row. The opponent's master row is passed no
    // finishers, so each of its slots carries 0; its slot 3 is eActionNone, the dash in the table.
    if (!rows->insertSpielSpieler(spiel->id, 0, 0, ePlayerMaster,
                                  code({{eActionTor, 0, 0}, {eActionFehlwurf, 0, 1}, {eActionPassfehler, 0, 0},
                                        {eAction7m, 0, 0}},
                                       {rowAnna->id, rowAnna->id, rowBea->id, rowAnna->id}),
                                  team->id)
        || !rows->insertSpielSpieler(spiel->id, 0, 0, ePlayerMaster,
                                     code({{eActionTor, 0, 0}, {eActionTor, 0, 0}, {eActionFehlwurf, 0, 0},
                                           {eActionNone, 0, 0}}),
                                     other->id)
        || !rows->submitModel())
        return false;

    // out may be null when only the filled database is wanted.
    if (out) {
        out->team = team->id;
        out->opponent = other->id;
        out->anna = anna->id;
        out->bea = bea->id;
        out->cem = cem->id;
        out->saison = saison->id;
    }
    return true;
}

}
