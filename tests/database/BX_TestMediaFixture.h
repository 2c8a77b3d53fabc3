/*
 * Builds a fixed set of related entities in an in-memory database through the table models' own
 * add methods, and keeps a pointer to each in World so tests can name them. buildWorld adds the
 * name lists first, then teams, set plays, playbook entries, videos, players and clips, each
 * taking ids of entities added before it, so the order of the adds matters. When initialisation
 * fails or any add returns null, the facade is reset and the World comes back with a null db;
 * otherwise each existing model is selected again. select and stored let tests set the current
 * selection of a view and read raw column values back.
 */
#pragma once
// A small handball world in an in-memory database for the playbook, video
// and clip list tests: one season with two leagues, three clubs, teams,
// situations, set plays in the teams' playbooks, videos, players and clips.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityPlaybook.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelMannschaft.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace BX_TestMedia {

struct World
{
    // A null db is how buildWorld reports a failed build, so tests check it before touching any
    // entity pointer.
    std::unique_ptr<BX_DataBase> db;
    // name lists
    BX_DB_Entity *saison = nullptr;
    BX_DB_Entity *saison2 = nullptr; // a season without teams
    BX_DB_Entity *oberliga = nullptr;
    BX_DB_Entity *landesliga = nullptr;
    BX_DB_Entity *tvA = nullptr;   // "TV Amsel"
    BX_DB_Entity *hcB = nullptr;   // "HC Birke"
    BX_DB_Entity *sgC = nullptr;   // "SG Cedern"
    BX_DB_Entity *herren = nullptr;
    BX_DB_Entity *damen = nullptr;
    BX_DB_Entity *gegenstoss = nullptr;
    BX_DB_Entity *position = nullptr;
    // teams: A Herren Oberliga, B Damen Landesliga, C Herren Oberliga; all in saison
    BX_DB_Entity *teamA = nullptr;
    BX_DB_Entity *teamB = nullptr;
    BX_DB_Entity *teamC = nullptr;
    // set plays: kreuzen (Gegenstoss), sperre (Positionsangriff), welle (Gegenstoss)
    BX_DB_Entity *kreuzen = nullptr;
    BX_DB_Entity *sperre = nullptr;
    BX_DB_Entity *welle = nullptr;
    // playbook entries: A-kreuzen, A-sperre, B-welle
    BX_DB_Entity *pbAKreuzen = nullptr;
    BX_DB_Entity *pbASperre = nullptr;
    BX_DB_Entity *pbBWelle = nullptr;
    // videos: A vs B (saison), B vs C (saison), A vs C (saison2)
    BX_DB_Entity *videoAB = nullptr;
    BX_DB_Entity *videoBC = nullptr;
    BX_DB_Entity *videoAC = nullptr;
    // players
    BX_DB_Entity *anna = nullptr;
    BX_DB_Entity *berta = nullptr;
    // clips of videoAB
    BX_DB_Entity *clip1 = nullptr; // home: kreuzen entry, Gegenstoss, anna
    BX_DB_Entity *clip2 = nullptr; // guest side only: kreuzen entry as playbook2
    BX_DB_Entity *clip3 = nullptr; // home: sperre entry, Positionsangriff, berta

    // qobject_cast yields null when the model registered for the type is not a T, so a wrong type
    // gives null rather than a bad cast.
    template <typename T>
    T *model(eEntityType type) const
    {
        return qobject_cast<T *>(db->getTableModel(type));
    }

    // Makes the entities the current selection of the view.
    void select(eViewMode view, BX_DB_Entity *current, BX_DB_Entity *parent = nullptr,
                BX_DB_Entity *grandparent = nullptr, int explorerMode = 0) const
    {
        // All five fields are written on every call, so a parent or grandparent left out is
        // cleared to null instead of keeping an earlier selection.
        BX_DB_Current *state = db->getCurrent();
        state->currentViewMode = view;
        state->currentExplorerMode = explorerMode;
        state->currentEntity[view] = current;
        state->parentEntity[view] = parent;
        state->parentParentEntity[view] = grandparent;
    }

    // the stored value of one column of a row, as text
    QString stored(const QString &table, const QString &column, int id) const
    {
        QSqlQuery query(db->getSqlDatabase());
        // arg(column, table) fills %1 and %2 in one pass, then arg(id) fills %3; for id 3 this
        // runs "SELECT column FROM table WHERE id = 3".
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(column, table).arg(id))
            || !query.next())
            return QStringLiteral("<none>");
        return query.value(0).toString();
    }
};

// Builds the world; an empty World (db null) when anything fails.
inline World buildWorld()
{
    World w;
    w.db = std::make_unique<BX_DataBase>(nullptr);
    // Resetting here gives the caller the same null-db signal as a failed add further down.
    if (!w.db->initDataBase(QStringLiteral(":memory:"), true)) {
        w.db.reset();
        return w;
    }
    auto text = [](const char *t) { return BX_Util_String(t); };
    BX_Util_String s;
    auto *saisons = w.model<BX_DB_TableModelSaison>(eEntitySaison);
    auto *ligen = w.model<BX_DB_TableModelLiga>(eEntityLiga);
    auto *vereine = w.model<BX_DB_TableModelVerein>(eEntityVerein);
    auto *mannschaften = w.model<BX_DB_TableModelMannschaft>(eEntityMannschaft);
    auto *situationen = w.model<BX_DB_TableModelSituation>(eEntitySituation);
    auto *teams = w.model<BX_DB_TableModelTeam>(eEntityTeam);
    auto *alhs = w.model<BX_DB_TableModelALH>(eEntityALH);
    auto *playbooks = w.model<BX_DB_TableModelPlaybook>(eEntityPlaybook);
    auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
    auto *spieler = w.model<BX_DB_TableModelSpieler>(eEntitySpieler);
    auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);

    s = text("2023/24");
    w.saison = saisons->addSaison(s);
    s = text("2024/25");
    w.saison2 = saisons->addSaison(s);
    s = text("Oberliga");
    w.oberliga = ligen->addLiga(s);
    s = text("Landesliga");
    w.landesliga = ligen->addLiga(s);
    s = text("TV Amsel");
    w.tvA = vereine->addVerein(s);
    s = text("HC Birke");
    w.hcB = vereine->addVerein(s);
    s = text("SG Cedern");
    w.sgC = vereine->addVerein(s);
    s = text("Herren");
    w.herren = mannschaften->addMannschaft(s);
    s = text("Damen");
    w.damen = mannschaften->addMannschaft(s);
    s = text("Gegenstoss");
    w.gegenstoss = situationen->addSituation(s);
    s = text("Positionsangriff");
    w.position = situationen->addSituation(s);

    // Each team gets the ids of club, team kind, league and season in that order, so these adds
    // need the name lists above to exist already.
    w.teamA = teams->addTeam(w.tvA->id, w.herren->id, w.oberliga->id, w.saison->id);
    w.teamB = teams->addTeam(w.hcB->id, w.damen->id, w.landesliga->id, w.saison->id);
    w.teamC = teams->addTeam(w.sgC->id, w.herren->id, w.oberliga->id, w.saison->id);

    w.kreuzen = alhs->addALH(text("Kreuzen"), w.gegenstoss->id, BX_Util_String());
    w.sperre = alhs->addALH(text("Sperre"), w.position->id, BX_Util_String());
    w.welle = alhs->addALH(text("Welle"), w.gegenstoss->id, BX_Util_String());
    // Each playbook entry pairs a team id with a set-play id: team A gets kreuzen and sperre, team
    // B only welle.
    w.pbAKreuzen = playbooks->addPlaybook(w.teamA->id, w.kreuzen->id);
    w.pbASperre = playbooks->addPlaybook(w.teamA->id, w.sperre->id);
    w.pbBWelle = playbooks->addPlaybook(w.teamB->id, w.welle->id);

    // Of the three videos only videoBC has a link text and only videoAC lies in saison2 with an
    // empty description.
    w.videoAB = videos->addVideo(BX_Util_Date(QDate(2023, 10, 1)), w.teamA->id, w.teamB->id, text("ab.mp4"),
                                 text("Heimspiel"), w.saison->id, BX_Util_String());
    w.videoBC = videos->addVideo(BX_Util_Date(QDate(2023, 11, 5)), w.teamB->id, w.teamC->id, text("bc.mp4"),
                                 text("Auswaerts"), w.saison->id, text("http://example.org/bc"));
    w.videoAC = videos->addVideo(BX_Util_Date(QDate(2024, 9, 8)), w.teamA->id, w.teamC->id, text("ac.mp4"),
                                 BX_Util_String(), w.saison2->id, BX_Util_String());

    s = text("Anna Alt");
    w.anna = spieler->addSpieler(s, 170, 60, BX_Util_Date(QDate(2000, 1, 1)), BX_Util_String());
    s = text("Berta Bach");
    w.berta = spieler->addSpieler(s, 175, 65, BX_Util_Date(QDate(2001, 2, 2)), BX_Util_String());

    // t(m, sec) is a time of m minutes and sec seconds from zero, so t(3, 5) is 00:03:05 and clip3
    // runs from 3:05 to 3:40.
    const auto t = [](int m, int sec) { return BX_Util_Time(QTime(0, m, sec)); };
    // clip1 fills the first player, situation and playbook slots; clip2 leaves them 0 and sets
    // berta and pbAKreuzen in later argument positions, matching the field comments above.
    w.clip1 = clips->addClip(w.videoAB->id, t(1, 0), t(1, 20), w.anna->id, w.gegenstoss->id, w.pbAKreuzen->id,
                             text("Tempo\nGegenstoss"), 0, 0, 0, 0, 0, {});
    w.clip2 = clips->addClip(w.videoAB->id, t(2, 0), t(2, 30), 0, 0, 0, text("Gast"), 0, w.berta->id, 0, 0,
                             w.pbAKreuzen->id, {});
    w.clip3 = clips->addClip(w.videoAB->id, t(3, 5), t(3, 40), w.berta->id, w.position->id, w.pbASperre->id,
                             text("Sperre am Kreis"), 0, 0, 0, 0, 0, {});

    // The list holds all 28 entity pointers of World, so a null from any add makes the build fail
    // as a whole.
    const QList<BX_DB_Entity *> all{w.saison, w.saison2, w.oberliga, w.landesliga, w.tvA, w.hcB, w.sgC,
                                    w.herren, w.damen, w.gegenstoss, w.position, w.teamA, w.teamB, w.teamC,
                                    w.kreuzen, w.sperre, w.welle, w.pbAKreuzen, w.pbASperre, w.pbBWelle,
                                    w.videoAB, w.videoBC, w.videoAC, w.anna, w.berta, w.clip1, w.clip2,
                                    w.clip3};
    for (BX_DB_Entity *e : all) {
        if (!e) {
            w.db.reset();
            return w;
        }
    }
    // Selecting again makes each model read back its table after the adds, so model rows match
    // what the tests then query.
    for (int type = 0; type < eEntityCount; ++type)
        if (BX_DB_TableModel *m = w.db->getTableModel(static_cast<eEntityType>(type)))
            m->select();
    return w;
}

}
