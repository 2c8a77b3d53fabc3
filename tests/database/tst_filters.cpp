// The row filters: the exact clauses built from the selected entities, and
// that a filter selects what it says.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTableModels.h"

#include <QTest>

using namespace BX_TestModels;

namespace {

// Seasons 1 (teams 7 and 9: league 5 / club 2, league 6 / club 3) and 2
// (team 11: league 5, club 2; team 16: league 8, club 4, in no video) and
// season 3 without teams; team 7 plays in videos 12 (home) and 14 (guest).
QStringList fixture()
{
    // Team 7 is home in video 12 and guest in video 14, and team 11 is guest in video 13 and home
    // in video 14. So video 14 counts for both teams, and video 13 is the only video with season
    // 2. Playbook 5 belongs to team 7.
    return {"INSERT INTO saison (id, name) VALUES (1, 'S1'), (2, 'S2'), (3, 'S3')",
            "INSERT INTO liga (id, name) VALUES (5, 'L5'), (6, 'L6'), (8, 'L8')",
            "INSERT INTO verein (id, name) VALUES (2, 'V2'), (3, 'V3'), (4, 'V4')",
            "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES "
            "(7, 2, 1, 5, 1), (9, 3, 1, 6, 1), (11, 2, 1, 5, 2), (16, 4, 1, 8, 2)",
            "INSERT INTO video (id, datum, heim, gast, saison) VALUES "
            "(12, '01.01.2024', 7, 9, 1), (13, '02.01.2024', 9, 11, 2), (14, '03.01.2024', 11, 7, 1)",
            "INSERT INTO spieler (id, name) VALUES (8, 'P8')",
            "INSERT INTO situation (id, name) VALUES (3, 'Sit3')",
            "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (5, 7, 1)"};
}

} // namespace

// Each test opens its own in-memory database from fixture(), so no test sees rows written by
// another.
class TstFilters : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before every test function, so settings left by one function cannot steer
    // the filters of the next.
    void init() { BX_Test::clearSettings(); }
    void clauses_data();
    void clauses();
    void clipClauseBuilder_data();
    void clipClauseBuilder();
    void filterSelectsRows();
    void nullClipArgumentKeepsFilter();
    void filtersOfManyTeamsAndVideos();
};

// Each row names the model, the setter to call (op) and its arguments, and gives the exact clause
// filter() must return afterwards.
void TstFilters::clauses_data()
{
    QTest::addColumn<int>("model");   // eEntityType of the model the filter is set on
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("kindA");   // entity arguments: kind and id (-1: null)
    QTest::addColumn<int>("idA");
    QTest::addColumn<int>("kindB");
    QTest::addColumn<int>("idB");
    QTest::addColumn<QString>("clause");

    // A kind of -1 makes the argument a null entity. In the teamRefs rows the four columns are not
    // entities at all and go to setTeamFilter as plain numbers.
    const int none = -1;
    // The id filter uses only idA. The kind is ignored, so 12 gives "(id = 12)" even on the team
    // model.
    QTest::newRow("id") << int(eEntityTeam) << "id" << none << 12 << none << 0 << "(id = 12)";
    QTest::newRow("entity team") << int(eEntityTeamSpieler) << "entity" << int(eEntityTeam) << 7 << none << 0
                                 << "(team = 7)";
    QTest::newRow("entity season") << int(eEntityTermin) << "entity" << int(eEntitySaison) << 3 << none << 0
                                   << "(saison = 3)";
    // A null entity leaves an empty clause, and the setter still reports success, as clauses()
    // requires of every row.
    QTest::newRow("entity null") << int(eEntityTermin) << "entity" << none << 0 << none << 0 << "";
    QTest::newRow("home/guest") << int(eEntitySpiel) << "heimGast" << int(eEntityTeam) << 7 << none << 0
                                << "(heim = 7) OR (gast = 7)";
    QTest::newRow("home/guest null") << int(eEntitySpiel) << "heimGast" << none << 0 << none << 0 << "";
    // Teams 7 and 9 carry season 1, so the season becomes a list of their ids: "(team IN (7,9))".
    QTest::newRow("season") << int(eEntityTermin) << "saison" << int(eEntitySaison) << 1 << none << 0
                            << "(team IN (7,9))";
    // Season 3 has no team, so the clause is the always-false "1 = 2", which selects nothing
    // instead of every row. Note that it is written without parentheses.
    QTest::newRow("season without teams") << int(eEntityTermin) << "saison" << int(eEntitySaison) << 3 << none << 0
                                          << "1 = 2";
    QTest::newRow("season home/guest") << int(eEntitySpiel) << "saisonHeimGast" << int(eEntitySaison) << 1 << none
                                       << 0 << "(heim IN (7,9) OR gast IN (7,9))";
    QTest::newRow("season home/guest without teams") << int(eEntitySpiel) << "saisonHeimGast" << int(eEntitySaison)
                                                     << 3 << none << 0 << "1 = 2";
    // Of the season-1 teams only team 7 is in league 5. Team 11 is also in league 5 but plays in
    // season 2.
    QTest::newRow("season + league") << int(eEntityTermin) << "saisonLiga" << int(eEntitySaison) << 1
                                     << int(eEntityLiga) << 5 << "(team IN (7))";
    // Of the season-1 teams only team 9 belongs to club 3.
    QTest::newRow("season + club") << int(eEntityTermin) << "saisonVerein" << int(eEntitySaison) << 1
                                   << int(eEntityVerein) << 3 << "(team IN (9))";
    // no common team selects nothing, as the season alone does
    QTest::newRow("season + league, no team") << int(eEntityTermin) << "saisonLiga" << int(eEntitySaison) << 1
                                              << int(eEntityLiga) << 8 << "1 = 2";
    // Season 3 has no team at all, so club 2 has nothing to narrow and the clause is "1 = 2".
    QTest::newRow("season + club, no team") << int(eEntityTermin) << "saisonVerein" << int(eEntitySaison) << 3
                                            << int(eEntityVerein) << 2 << "1 = 2";
    // Season 2 and league 5 leave team 11, which may be either the home side or the guest side.
    QTest::newRow("season + league home/guest") << int(eEntitySpiel) << "saisonLigaHeimGast" << int(eEntitySaison)
                                                << 2 << int(eEntityLiga) << 5 << "(heim IN (11) OR gast IN (11))";
    // Team 9 is in league 6 but in season 1, so season 2 has no team in league 6.
    QTest::newRow("season + league home/guest, no team") << int(eEntitySpiel) << "saisonLigaHeimGast"
                                                         << int(eEntitySaison) << 2 << int(eEntityLiga) << 6
                                                         << "1 = 2";
    // This row is set on the video model. Club 4 has only team 16, and team 16 plays in season 2.
    QTest::newRow("season + club home/guest, no team") << int(eEntityVideo) << "saisonVereinHeimGast"
                                                       << int(eEntitySaison) << 1 << int(eEntityVerein) << 4
                                                       << "1 = 2";
    // The four numbers fill club, class, league and season, in that order. Only values above zero
    // become terms, so the -3 in the club + league row is left out like the zeros.
    QTest::newRow("team refs none") << int(eEntityTeam) << "teamRefs" << 0 << 0 << 0 << 0 << "";
    QTest::newRow("team refs class + season") << int(eEntityTeam) << "teamRefs" << 0 << 4 << 0 << 2
                                              << "(mannschaft = 4) AND (saison = 2)";
    QTest::newRow("team refs club + league") << int(eEntityTeam) << "teamRefs" << 2 << 0 << 5 << -3
                                             << "(verein = 2) AND (liga = 5)";
    // The candidate videos are {12,13,14,99}. Only 12 and 14 have team 7, and 99 is no row at all.
    // The ids appear in ascending order.
    QTest::newRow("videos of team") << int(eEntityVideo) << "teamVideos" << int(eEntityTeam) << 7 << none << 0
                                    << "(id IN (12,14))";
    // Team 16 plays in no video, so the clause is the parenthesised "(1 = 2)".
    QTest::newRow("videos of team, none") << int(eEntityVideo) << "teamVideos" << int(eEntityTeam) << 16 << none
                                          << 0 << "(1 = 2)";
    // Of the candidates {12,13,14}, only video 13 carries season 2.
    QTest::newRow("videos of season") << int(eEntityVideo) << "saisonVideos" << int(eEntitySaison) << 2 << none << 0
                                      << "(id IN (13))";
    // The situation may sit in either situation column. Team 7 limits the clips to its videos, 12
    // and 14.
    QTest::newRow("clips of situation under team") << int(eEntityClip) << "clip" << int(eEntitySituation) << 3
                                                   << int(eEntityTeam) << 7
                                                   << "(situation = 3 OR situation2 = 3) AND (video IN (12,14))";
    // The videos come from the second argument, team 11, which plays in 13 and 14. They do not
    // come from team 7, which owns the playbook.
    QTest::newRow("clips of playbook row, team in two videos") << int(eEntityClip) << "clip" << int(eEntityPlaybook) << 5
                                                      << int(eEntityTeam) << 11
                                                      << "(playbook = 5 OR playbook2 = 5) AND (video IN (13,14))";
    // A player gives only the four player columns. Team 9 adds no video term, although it plays in
    // videos 12 and 13.
    QTest::newRow("clips of player") << int(eEntityClip) << "clip" << int(eEntitySpieler) << 8 << int(eEntityTeam)
                                     << 9 << "(spieler = 8 OR spieler2 = 8 OR spieler3 = 8 OR spieler4 = 8)";
    // With a video first, the team adds nothing. The clause is the video alone.
    QTest::newRow("clips of video under team") << int(eEntityClip) << "clip" << int(eEntityVideo) << 12
                                               << int(eEntityTeam) << 7 << "(video = 12)";
    // With a video first and a player second, the player's columns are joined with that video.
    QTest::newRow("clips of video and player") << int(eEntityClip) << "clip" << int(eEntityVideo) << 12
                                               << int(eEntitySpieler) << 8
                                               << "(spieler = 8 OR spieler2 = 8 OR spieler3 = 8 OR spieler4 = 8) AND (video = 12)";
    // A season is no valid second argument for a situation, so nothing is selected.
    QTest::newRow("clips of situation under season") << int(eEntityClip) << "clip" << int(eEntitySituation) << 3
                                                     << int(eEntitySaison) << 1 << "(1 = 2)";
}

// The setter's return value, the exact clause, and an unset lastError (meaning the clause ran as
// SQL on the table) are checked for every row.
void TstFilters::clauses()
{
    QFETCH(int, model);
    QFETCH(QString, op);
    QFETCH(int, kindA);
    QFETCH(int, idA);
    QFETCH(int, kindB);
    QFETCH(int, idB);
    QFETCH(QString, clause);

    auto db = openMemory(fixture());
    QVERIFY(db);
    BX_DB_TableModel *m = db->getTableModel(static_cast<eEntityType>(model));
    QVERIFY(m);
    // A negative kind gives a null argument. Any other kind is looked up in that kind's model by
    // id.
    auto entity = [&](int kind, int id) -> BX_DB_Entity * {
        if (kind < 0)
            return nullptr;
        return db->getTableModel(static_cast<eEntityType>(kind))->getEntity(id);
    };
    // The teamRefs rows pass their columns to setTeamFilter as plain numbers, so no entity is
    // looked up for them.
    BX_DB_Entity *a = op == "teamRefs" ? nullptr : entity(kindA, idA);
    BX_DB_Entity *b = op == "teamRefs" ? nullptr : entity(kindB, idB);
    // A given kind must match a fixture row. Otherwise a wrong id in the table would quietly test
    // the null-argument case.
    if (kindA >= 0 && op != "teamRefs")
        QVERIFY(a);
    bool ok = false;
    if (op == "id")
        ok = m->setEntityIdFilter(idA);
    else if (op == "entity")
        ok = m->setEntityFilter(a);
    else if (op == "heimGast")
        ok = m->setHeimGastFilter(a);
    else if (op == "saison")
        ok = m->setSaisonFilter(a);
    else if (op == "saisonHeimGast")
        ok = m->setSaisonHeimGastFilter(a);
    else if (op == "saisonLiga")
        ok = m->setSaisonLigaFilter(a, b);
    else if (op == "saisonVerein")
        ok = m->setSaisonVereinFilter(a, b);
    else if (op == "saisonLigaHeimGast")
        ok = m->setSaisonLigaHeimGastFilter(a, b);
    else if (op == "saisonVereinHeimGast")
        ok = m->setSaisonVereinHeimGastFilter(a, b);
    else if (op == "teamRefs")
        ok = m->setTeamFilter(kindA, idA, kindB, idB);
    else if (op == "teamVideos")
        ok = m->setTeamFilter(a, QSet<int>{12, 13, 14, 99});
    else if (op == "saisonVideos")
        ok = m->setSaisonFilter(a, QSet<int>{12, 13, 14});
    else if (op == "clip")
        ok = m->setClipFilter(a, b);
    // Every row expects success, the empty and "1 = 2" cases included.
    QVERIFY(ok);
    // The strings are compared exactly, so spacing, parentheses and the order of terms all count.
    QCOMPARE(m->filter(), clause);
    // the clause is valid SQL on the table
    QVERIFY2(!m->lastError().isValid(), qPrintable(m->lastError().text()));
}

// clauseClips is static and is called here with kinds, ids and an explicit video list, so these
// rows need no database.
void TstFilters::clipClauseBuilder_data()
{
    QTest::addColumn<int>("kind1");
    QTest::addColumn<int>("id1");
    QTest::addColumn<int>("kind2");
    QTest::addColumn<int>("id2");
    QTest::addColumn<QList<int>>("videos");
    QTest::addColumn<QString>("clause");
    // A single video gives "video = 12" rather than an IN list.
    QTest::newRow("playbook one video") << int(eEntityPlaybook) << 5 << int(eEntityTeam) << 7 << QList<int>{12}
                                        << "(playbook = 5 OR playbook2 = 5) AND (video = 12)";
    // An empty video list under a team selects nothing.
    QTest::newRow("situation no video") << int(eEntitySituation) << 3 << int(eEntityTeam) << 7 << QList<int>()
                                        << "(1 = 2)";
    // With a video first, its own id is the video term and the empty list does not matter.
    QTest::newRow("video and situation") << int(eEntityVideo) << 12 << int(eEntitySituation) << 3 << QList<int>()
                                         << "(situation = 3 OR situation2 = 3) AND (video = 12)";
    QTest::newRow("video and playbook") << int(eEntityVideo) << 12 << int(eEntityPlaybook) << 5 << QList<int>()
                                        << "(playbook = 5 OR playbook2 = 5) AND (video = 12)";
    // A player first and a video second select nothing, unlike the video-then-player row of
    // clauses_data. The order of the arguments matters.
    QTest::newRow("player under video") << int(eEntitySpieler) << 8 << int(eEntityVideo) << 12 << QList<int>()
                                        << "(1 = 2)";
    // Two teams select nothing.
    QTest::newRow("team") << int(eEntityTeam) << 7 << int(eEntityTeam) << 7 << QList<int>() << "(1 = 2)";
}

void TstFilters::clipClauseBuilder()
{
    QFETCH(int, kind1);
    QFETCH(int, id1);
    QFETCH(int, kind2);
    QFETCH(int, id2);
    QFETCH(QList<int>, videos);
    QFETCH(QString, clause);
    QCOMPARE(BX_DB_TableModel::clauseClips(static_cast<eEntityType>(kind1), id1, static_cast<eEntityType>(kind2),
                                           id2, videos),
             clause);
}

// Clip 1 has situation 3 in video 12, and clip 2 has situation2 3 and spieler4 8 in video 14. Clip
// 3 has situation 3 and spieler 8 in video 13, and clip 4 references nothing.
void TstFilters::filterSelectsRows()
{
    auto db = openMemory(fixture() + QStringList{
        "INSERT INTO clip (id, video, situation, situation2, spieler, spieler4) VALUES "
        "(1, 12, 3, 0, 0, 0), (2, 14, 0, 3, 0, 8), (3, 13, 3, 0, 8, 0), (4, 12, 0, 0, 0, 0)"});
    QVERIFY(db);
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    BX_DB_Entity *situation = db->getTableModel(eEntitySituation)->getEntity(3);
    BX_DB_Entity *team7 = db->getTableModel(eEntityTeam)->getEntity(7);
    BX_DB_Entity *player = db->getTableModel(eEntitySpieler)->getEntity(8);
    auto shownIds = [&] {
        QList<int> ids;
        // The rows are counted only after fetchAllRows, so the count does not depend on how many
        // rows happen to be fetched so far.
        clips->fetchAllRows();
        for (int row = 0; row < clips->rowCount(); ++row)
            ids << clips->getRecord(row)->id;
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Team 7 plays in videos 12 and 14, which gives clips 1 and 2. Clip 3 has situation 3 too but
    // lies in video 13.
    QVERIFY(clips->setClipFilter(situation, team7));
    QCOMPARE(shownIds(), (QList<int>{1, 2}));
    // A player adds no video term. This gives clips 2 and 3, the latter in video 13 where team 7
    // does not play.
    QVERIFY(clips->setClipFilter(player, team7));
    QCOMPARE(shownIds(), (QList<int>{2, 3}));
    BX_DB_TableModel *termine = db->getTableModel(eEntityTermin);
    // The appointments are written after the models exist, so only the next filter call reads
    // them.
    QVERIFY(exec(*db, "INSERT INTO termin (id, datum, team) VALUES (1, '01.02.2024', 7), (2, '02.02.2024', 11)"));
    // Season 1 and league 8 share no team, so nothing is shown, although appointment 1 belongs to
    // team 7 of season 1.
    QVERIFY(termine->setSaisonLigaFilter(db->getTableModel(eEntitySaison)->getEntity(1),
                                         db->getTableModel(eEntityLiga)->getEntity(8)));
    termine->fetchAllRows();
    QCOMPARE(termine->rowCount(), 0);
    // Season 2 and league 5 give team 11, whose appointment has id 2.
    QVERIFY(termine->setSaisonLigaFilter(db->getTableModel(eEntitySaison)->getEntity(2),
                                         db->getTableModel(eEntityLiga)->getEntity(5)));
    QCOMPARE(termine->rowCount(), 1);
    QCOMPARE(termine->getRecord(0)->id, 2);
}

// A null clip argument is refused and keeps the filter that was set before, rather than clearing
// it.
void TstFilters::nullClipArgumentKeepsFilter()
{
    auto db = openMemory(fixture());
    QVERIFY(db);
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    BX_DB_Entity *video = db->getTableModel(eEntityVideo)->getEntity(12);
    // With a video first, team 7 adds nothing, so the clause is "(video = 12)".
    QVERIFY(clips->setClipFilter(video, db->getTableModel(eEntityTeam)->getEntity(7)));
    QCOMPARE(clips->filter(), QStringLiteral("(video = 12)"));
    QVERIFY(!clips->setClipFilter(nullptr, video));
    QVERIFY(!clips->setClipFilter(video, nullptr));
    QCOMPARE(clips->filter(), QStringLiteral("(video = 12)"));
}

// A season of 1,200 teams and a team in 1,200 videos: every filter built
// from their ids still selects (SQLite refuses an expression of more than
// 1,000 levels, which a chain of OR terms for each id became).
void TstFilters::filtersOfManyTeamsAndVideos()
{
    QStringList statements = fixture();
    QStringList teams;
    QStringList videos;
    // The ids 100 to 1299 make 1,200 teams of season 3, club 4 and league 8. Team 100 is home in
    // 1,200 videos of season 3.
    for (int id = 100; id < 1300; ++id) {
        teams << QStringLiteral("(%1, 4, 1, 8, 3)").arg(id);
        videos << QStringLiteral("(%1, '01.03.2024', 100, 0, 3)").arg(id);
    }
    // Only the guest 1299 puts the match into season 3, because home team 7 plays in season 1.
    // Clip 1 lies in a video of team 100, and clip 2 in video 12 of team 7.
    statements << QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES ") + teams.join(',')
               << QStringLiteral("INSERT INTO video (id, datum, heim, gast, saison) VALUES ") + videos.join(',')
               << QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, saison) VALUES "
                                 "(1, '01.03.2024', 7, 1299, 3)")
               << QStringLiteral("INSERT INTO termin (id, datum, team) VALUES (1, '01.03.2024', 1299)")
               << QStringLiteral("INSERT INTO clip (id, video, situation) VALUES (1, 1299, 3), (2, 12, 3)");
    QString error;
    auto db = openMemory(statements, &error);
    QVERIFY2(db, qPrintable(error));
    BX_DB_Entity *saison = db->getTableModel(eEntitySaison)->getEntity(3);
    BX_DB_Entity *team = db->getTableModel(eEntityTeam)->getEntity(100);
    BX_DB_Entity *situation = db->getTableModel(eEntitySituation)->getEntity(3);
    QVERIFY(saison && team && situation);
    // Column 0 holds the id. Lists of more than three ids shrink to a row count, which keeps the
    // 1200-row comparisons short.
    auto shown = [](BX_DB_TableModel *model) {
        model->fetchAllRows();
        QStringList ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->data(model->index(row, 0)).toString();
        std::sort(ids.begin(), ids.end());
        return ids.size() > 3 ? QStringList{QString::number(ids.size()) + QStringLiteral(" rows")} : ids;
    };

    BX_DB_TableModel *termine = db->getTableModel(eEntityTermin);
    // Season 3 now stands for 1,200 team ids. The error check tells a failed select apart from a
    // filter that selects nothing.
    QVERIFY(termine->setSaisonFilter(saison));
    QVERIFY2(!termine->lastError().isValid(), qPrintable(termine->lastError().text()));
    QCOMPARE(shown(termine), QStringList{"1"});
    // League 8 adds team 16 of season 2, which is no team of season 3, so the same single
    // appointment remains.
    QVERIFY(termine->setSaisonLigaFilter(saison, db->getTableModel(eEntityLiga)->getEntity(8)));
    QCOMPARE(shown(termine), QStringList{"1"});

    BX_DB_TableModel *spiele = db->getTableModel(eEntitySpiel);
    // The match is found through its guest, 1299, because home team 7 is no team of season 3.
    QVERIFY(spiele->setSaisonHeimGastFilter(saison));
    QVERIFY2(!spiele->lastError().isValid(), qPrintable(spiele->lastError().text()));
    QCOMPARE(shown(spiele), QStringList{"1"});

    QSet<int> ids;
    for (int id = 100; id < 1300; ++id)
        ids.insert(id);
    BX_DB_TableModel *videoModel = db->getTableModel(eEntityVideo);
    // Videos 12 to 14 are not among the candidates. All 1,200 candidates have team 100 at home.
    QVERIFY(videoModel->setTeamFilter(team, ids));
    QVERIFY2(!videoModel->lastError().isValid(), qPrintable(videoModel->lastError().text()));
    QCOMPARE(shown(videoModel), QStringList{"1200 rows"});
    // Every candidate video carries season 3, so all 1,200 remain.
    QVERIFY(videoModel->setSaisonFilter(saison, ids));
    QCOMPARE(shown(videoModel), QStringList{"1200 rows"});

    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    // The video list of team 100 holds 1,200 ids. Clip 2 has the same situation but lies in video
    // 12.
    QVERIFY(clips->setClipFilter(situation, team));
    QVERIFY2(!clips->lastError().isValid(), qPrintable(clips->lastError().text()));
    QCOMPARE(shown(clips), QStringList{"1"});
}

BX_TEST_CLASS(TstFilters)
#include "tst_filters.moc"
