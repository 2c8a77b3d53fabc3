// References to an entity: counted and listed over every column that can
// hold them, removed with their cascade (situation -> set play -> playbook
// row -> clip references) and merged, whatever filter the models show, in
// one transaction: a failure anywhere changes nothing. Name lookups and the
// distinct texts of a table.
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModel.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTableModels.h"

#include <QTest>

using namespace BX_TestModels;

namespace {

// Situations 3 and 4; set plays 1 and 2 of situation 3, 9 of situation 4;
// playbook rows 5 (team 7, set play 1), 6 (team 9, set play 1), 10 (team 7,
// set play 9); clips of video 12 referring to them in both columns.
QStringList cascadeFixture()
{
    return {"INSERT INTO situation (id, name) VALUES (3, 'Gegenstoss'), (4, 'Positionsangriff')",
            "INSERT INTO ausloesehandlung (id, name, situation, code) VALUES "
            "(1, 'Kreuzen', 3, 'c1'), (2, 'Sperre', 3, 'c2'), (9, 'Welle', 4, 'c9')",
            "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (5, 7, 1), (6, 9, 1), (10, 7, 9)",
            "INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, spieler3, "
            "spieler4, situation2, playbook2) VALUES "
            "(1, 12, '00:00:01', '00:00:02', 0, 3, 5, 'a', 0, 0, 0, 0, 0), "
            "(2, 12, '00:00:03', '00:00:04', 0, 0, 10, 'b', 0, 0, 0, 3, 6), "
            "(3, 12, '00:00:05', '00:00:06', 0, 4, 5, 'c', 0, 0, 0, 3, 5)"};
}

// Rows for counting and lookups. Clip 3 names player 8 in spieler4 and playbook row 5 in
// playbook2, and clip 4 names player 8 twice. Clip 5 is the only clip of video 13. Clubs 30 and 31
// share a name and club 33 has none. Team 9 meets itself in game 3 and in video 13.
QStringList countFixture()
{
    return {"INSERT INTO situation (id, name) VALUES (3, 'S3')",
            "INSERT INTO spieler (id, name) VALUES (8, 'Anna Maria'), (20, 'anna')",
            "INSERT INTO verein (id, name) VALUES (2, 'V2'), (30, 'A'), (31, 'A'), (32, 'B'), (33, NULL)",
            "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (7, 2, 1, 5, 1), (9, 2, 1, 6, 1)",
            "INSERT INTO spiel_termin (id, datum, heim, gast) VALUES (1, '01.01.2024', 7, 9), "
            "(2, '02.01.2024', 9, 7), (3, '03.01.2024', 9, 9)",
            "INSERT INTO video (id, datum, heim, gast) VALUES (12, '01.01.2024', 9, 7), (13, '01.01.2024', 9, 9)",
            "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (5, 7, 1)",
            "INSERT INTO team_spieler (id, team, spieler, nummer) VALUES (40, 9, 8, 11), (41, 7, 8, 12)",
            "INSERT INTO clip (id, video, spieler, situation, playbook, spieler2, spieler3, spieler4, situation2, "
            "playbook2) VALUES "
            "(1, 12, 0, 3, 0, 0, 0, 0, 0, 0), (2, 12, 0, 0, 0, 0, 0, 0, 3, 0), "
            "(3, 12, 0, 0, 0, 0, 0, 8, 0, 5), (4, 12, 8, 0, 0, 0, 8, 0, 0, 0), (5, 13, 0, 0, 0, 0, 0, 0, 0, 0)"};
}

// Turns a result into sorted ids, so tests compare the set of rows whatever order the model
// returns them in. A null entry becomes -1, so it shows up as a mismatch instead of being
// dereferenced.
QList<int> sortedIds(const QList<BX_DB_Entity *> &entities)
{
    QList<int> ids;
    for (BX_DB_Entity *e : entities)
        ids << (e ? e->id : -1);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A table whose hook deals with the first referring row and refuses the
// second: the model must not keep the edit of the first.
class RefusingSecondRow : public BX_DB_TableModel
{
public:
    // A separate model instance on the squad table, with a single Id header and no parent. The
    // checks below look at this instance's dirty state, not at the database's own squad model.
    RefusingSecondRow(BX_DataBase *db) : BX_DB_TableModel(db, eEntityTeamSpieler, {"Id"}, nullptr) {}
    bool removeTableReference(BX_DB_Entity *row, BX_DB_Entity *) override
    {
        // Counts every call. This lets the test see that the hook ran for both squad rows of
        // player 8 (40 and 41) and that the second call returned false.
        if (++calls > 1)
            return false;
        // The first call stages a value in column 1 without signals. The removal has to throw this
        // staged edit away once the second row is refused.
        return setPendingValuesQuietly(row, {qMakePair(1, QVariant(0))});
    }
    // Number of hook calls made on this instance, starting at 0 for each new model.
    int calls = 0;
};

} // namespace

// Each test opens its own database from fixture statements, so no data carries over between tests.
class TstReferences : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs init before every test function, so stored settings from one test never reach the
    // next.
    void init() { BX_Test::clearSettings(); }
    void counting_data();
    void counting();
    void videosWithEntity();
    void bothEntitiesAndSquadRow();
    void removalCascade_data();
    void removalCascade();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void mergeSituations_data();
    void mergeSituations();
    void clipColumns_data();
    void clipColumns();
    void refusingTableChangesNothing();
    void refusingHookRevertsItsEdits();
    void nameLookups();
    void distinctTextsAndLabel();
};

// Each row names the model that is asked, the kind and id of the referred entity, and the ids of
// the rows expected to refer to it, sorted ascending.
void TstReferences::counting_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("rows");
    // Clip 1 holds situation 3 in its first situation column and clip 2 holds it in situation2, so
    // both are found.
    QTest::newRow("situation in both clip columns") << int(eEntityClip) << int(eEntitySituation) << 3
                                                    << QList<int>{1, 2};
    // Clip 3 has player 8 in spieler4, and clip 4 has it in spieler and spieler3. Clip 4 is still
    // expected once.
    QTest::newRow("player in any of four clip columns") << int(eEntityClip) << int(eEntitySpieler) << 8
                                                        << QList<int>{3, 4};
    QTest::newRow("playbook row in the guest column") << int(eEntityClip) << int(eEntityPlaybook) << 5
                                                      << QList<int>{3};
    QTest::newRow("clips of a video") << int(eEntityClip) << int(eEntityVideo) << 13 << QList<int>{5};
    // Game 1 has team 7 at home and game 2 has it as guest. Game 3 pairs team 9 with itself and is
    // not in the list.
    QTest::newRow("team at home or away") << int(eEntitySpiel) << int(eEntityTeam) << 7 << QList<int>{1, 2};
    QTest::newRow("team as guest of a video") << int(eEntityVideo) << int(eEntityTeam) << 7 << QList<int>{12};
    QTest::newRow("team of squad rows") << int(eEntityTeamSpieler) << int(eEntityTeam) << 9 << QList<int>{40};
    QTest::newRow("club of teams") << int(eEntityTeam) << int(eEntityVerein) << 2 << QList<int>{7, 9};
    // Club 30 exists but no team points to it, so the list is empty and hasEntity is false.
    QTest::newRow("club without teams") << int(eEntityTeam) << int(eEntityVerein) << 30 << QList<int>();
    // The collection table has no column for situations, and the model answers with zero rows.
    QTest::newRow("table without such column") << int(eEntitySammlung) << int(eEntitySituation) << 3
                                               << QList<int>();
}

void TstReferences::counting()
{
    QFETCH(int, model);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QList<int>, rows);
    QString error;
    auto db = openMemory(countFixture(), &error);
    QVERIFY2(db, qPrintable(error));
    BX_DB_TableModel *m = db->getTableModel(static_cast<eEntityType>(model));
    BX_DB_Entity *entity = db->getTableModel(static_cast<eEntityType>(kind))->getEntity(id);
    QVERIFY(entity);
    // a filter that hides every row changes none of the answers
    m->setFilter(QStringLiteral("1 = 2"));
    QCOMPARE(m->nEntities(entity), rows.size());
    QCOMPARE(m->hasEntity(entity), !rows.isEmpty());
    QCOMPARE(sortedIds(m->getEntitesWithEntity(entity)), rows);
    // A null entity gives zero and false.
    QCOMPARE(m->nEntities(nullptr), 0);
    QVERIFY(!m->hasEntity(nullptr));
}

void TstReferences::videosWithEntity()
{
    auto db = openMemory(countFixture());
    QVERIFY(db);
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    BX_DB_Entity *player = db->getTableModel(eEntitySpieler)->getEntity(8);
    // Player 8 appears only in clips 3 and 4, both of video 12, so the set has one id although two
    // clips match.
    QCOMPARE(clips->getVideosWithEntity(player), QSet<int>{12});
    QCOMPARE(clips->getVideosWithEntity(db->getTableModel(eEntitySituation)->getEntity(3)), QSet<int>{12});
    QCOMPARE(clips->getVideosWithEntity(nullptr), QSet<int>());
    // clips refer to no team: nothing, without a failing statement
    QCOMPARE(clips->getVideosWithEntity(db->getTableModel(eEntityTeam)->getEntity(7)), QSet<int>());
    // A video entity matches the clips' video column, so video 13 yields its own id through clip
    // 5.
    QCOMPARE(clips->getVideosWithEntity(db->getTableModel(eEntityVideo)->getEntity(13)), QSet<int>{13});
}

void TstReferences::bothEntitiesAndSquadRow()
{
    auto db = openMemory(countFixture());
    QVERIFY(db);
    BX_DB_Entity *club = db->getTableModel(eEntityVerein)->getEntity(2);
    BX_DB_Entity *team7 = db->getTableModel(eEntityTeam)->getEntity(7);
    BX_DB_Entity *team9 = db->getTableModel(eEntityTeam)->getEntity(9);
    BX_DB_Entity *player = db->getTableModel(eEntitySpieler)->getEntity(8);
    BX_DB_TableModel *teams = db->getTableModel(eEntityTeam);
    // League 6 is not in the count fixture; it is inserted here so that getEntity(6) can find it.
    QVERIFY(exec(*db, "INSERT INTO liga (id, name) VALUES (6, 'L6')"));
    // Of club 2's teams only team 9 has league 6 (team 7 has 5), so both conditions must hold
    // together.
    QCOMPARE(sortedIds(teams->getEntitesWithBothEntities(club, db->getTableModel(eEntityLiga)->getEntity(6))),
             QList<int>{9});
    BX_DB_TableModel *squads = db->getTableModel(eEntityTeamSpieler);
    // Player 8 has squad row 40 for team 9 and row 41 for team 7. Passing team 9 for both team
    // arguments gives row 40.
    BX_DB_Entity *row = squads->getTeamSpieler(player, team9, team9);
    QVERIFY(row);
    QCOMPARE(row->id, 40);
    // Player 20 has no squad row at all, so this pair of teams gives null.
    QCOMPARE(squads->getTeamSpieler(db->getTableModel(eEntitySpieler)->getEntity(20), team7, team9),
             static_cast<BX_DB_Entity *>(nullptr));
}

void TstReferences::removalCascade_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::newRow("models show every row") << false;
    QTest::newRow("models filtered to other rows") << true;
}

void TstReferences::removalCascade()
{
    QFETCH(bool, filtered);
    QString error;
    auto db = openMemory(cascadeFixture(), &error);
    QVERIFY2(db, qPrintable(error));
    BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
    BX_DB_TableModel *playbooks = db->getTableModel(eEntityPlaybook);
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    // The filters hide every row the removal touches. Set play 9 is the only one shown, and no
    // playbook row or clip matches team 99 or video 99. The removal must still reach the rows
    // outside the filter.
    const QStringList filters = filtered ? QStringList{"(id = 9)", "(team = 99)", "(video = 99)"}
                                         : QStringList{"", "", ""};
    alhs->setFilter(filters.at(0));
    playbooks->setFilter(filters.at(1));
    clips->setFilter(filters.at(2));
    // getEntity still returns rows that the filter hides, so the cached objects can be checked
    // after the removal.
    auto *clip1 = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    BX_DB_Entity *alh1 = alhs->getEntity(1);
    QVERIFY(clip1 && alh1);
    BX_DB_Entity *situation = db->getTableModel(eEntitySituation)->getEntity(3);

    BX_TestDb::MessageCatcher boxes;
    // The removal goes from situation 3 to set plays 1 and 2, then to playbook rows 5 and 6 (both
    // of set play 1), then to the clip columns naming 5 or 6. Set play 9 and row 10 stay.
    QVERIFY(alhs->removeReference(situation));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));

    QCOMPARE(rows(*db, "SELECT id FROM ausloesehandlung ORDER BY id"), QStringList{"9"});
    QCOMPARE(rows(*db, "SELECT id FROM playbook ORDER BY id"), QStringList{"10"});
    // The clips' situation columns keep 3, since only the set-play model was asked. Clip 1 loses
    // row 5, clip 2 loses row 6 in playbook2, and clip 3 loses row 5 in both playbook columns.
    QCOMPARE(rows(*db, "SELECT id, situation, playbook, situation2, playbook2 FROM clip ORDER BY id"),
             (QStringList{"1|3|0|0|0", "2|0|10|3|0", "3|4|0|3|0"}));
    // the cached clip shows the cleared reference, the removed set play is parked
    QCOMPARE(clip1->intValue(6), 0);
    // With its playbook reference cleared, clip 1 no longer yields a home set play.
    QCOMPARE(clip1->getALHHeim(), static_cast<BX_DB_Entity *>(nullptr));
    QVERIFY(alh1->isRemoved());
    // the user's selections are shown again
    QCOMPARE(alhs->filter(), filters.at(0));
    QCOMPARE(playbooks->filter(), filters.at(1));
    QCOMPARE(clips->filter(), filters.at(2));
    // Every change was submitted within the action, so no model keeps pending edits and no
    // transaction is left open.
    QVERIFY(!alhs->isDirty() && !playbooks->isDirty() && !clips->isDirty());
    QCOMPARE(db->getTransactionDepth(), 0);
}

void TstReferences::failureChangesNothing_data()
{
    QTest::addColumn<QString>("trigger");
    // Each trigger aborts a different step of the cascade with the message 'no'. This checks the
    // rollback after clip updates, after playbook deletions and partway through the set-play
    // deletions.
    QTest::newRow("clip update fails") << "CREATE TRIGGER t BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'no'); END";
    QTest::newRow("playbook delete fails")
        << "CREATE TRIGGER t BEFORE DELETE ON playbook BEGIN SELECT RAISE(ABORT, 'no'); END";
    // Only set play 2 is refused, so set play 1 of the same situation can already be deleted when
    // the abort comes.
    QTest::newRow("last set play delete fails")
        << "CREATE TRIGGER t BEFORE DELETE ON ausloesehandlung WHEN old.id = 2 BEGIN SELECT RAISE(ABORT, 'no'); END";
}

void TstReferences::failureChangesNothing()
{
    QFETCH(QString, trigger);
    QString error;
    // The trigger is appended after the fixture inserts, so building the data never fires it.
    auto db = openMemory(cascadeFixture() << trigger, &error);
    QVERIFY2(db, qPrintable(error));
    // A dump of the whole database taken before the action; after the failure it must match
    // exactly.
    const QString before = BX_TestDb::dump(db->getSqlDatabase());
    BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    clips->setFilter("(video = 99)");
    auto *clip1 = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    BX_DB_Entity *alh1 = alhs->getEntity(1);
    BX_DB_Entity *situation = db->getTableModel(eEntitySituation)->getEntity(3);

    BX_TestDb::MessageCatcher boxes;
    QVERIFY(!alhs->removeReference(situation));
    // one message for the whole action, none per row
    QCOMPARE(boxes.texts.size(), 1);
    // The error text 'no' raised by the trigger reaches the single message shown.
    QVERIFY(boxes.texts.first().contains(QStringLiteral("no")));

    QCOMPARE(BX_TestDb::dump(db->getSqlDatabase()), before);
    QCOMPARE(db->getTransactionDepth(), 0);
    // the models and their entities hold the stored state again
    QCOMPARE(clip1->intValue(6), 5);
    QVERIFY(!alh1->isRemoved());
    // The parked set play is put back as the same object, not as a fresh copy.
    QCOMPARE(alhs->getEntity(1), alh1);
    QCOMPARE(clips->filter(), QStringLiteral("(video = 99)"));
    for (BX_DB_TableModel *m : {alhs, db->getTableModel(eEntityPlaybook), clips})
        QVERIFY(!m->isDirty());
    // and the next try without the fault succeeds
    QVERIFY(exec(*db, "DROP TRIGGER t"));
    // The same call on the same entities now succeeds, so nothing left by the failed attempt
    // blocks a retry.
    QVERIFY(alhs->removeReference(situation));
    QCOMPARE(rows(*db, "SELECT id FROM ausloesehandlung ORDER BY id"), QStringList{"9"});
}

void TstReferences::mergeSituations_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("unfiltered") << false << QString();
    QTest::newRow("filtered") << true << QString();
    // Only the second merge meets this trigger, so the clip merge run before it stays committed.
    QTest::newRow("set play update fails") << true
                                           << "CREATE TRIGGER t BEFORE UPDATE ON ausloesehandlung BEGIN "
                                              "SELECT RAISE(ABORT, 'no'); END";
}

void TstReferences::mergeSituations()
{
    QFETCH(bool, filtered);
    QFETCH(QString, trigger);
    QStringList statements = cascadeFixture();
    if (!trigger.isEmpty())
        statements << trigger;
    auto db = openMemory(statements);
    QVERIFY(db);
    BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    if (filtered) {
        alhs->setFilter("(id = 9)");
        clips->setFilter("(id = 1)");
    }
    // Taken before both merges. The clip merge always commits, so the final dump must differ even
    // when the set-play merge fails.
    const QString before = BX_TestDb::dump(db->getSqlDatabase());
    BX_DB_Entity *kept = db->getTableModel(eEntitySituation)->getEntity(4);
    BX_DB_Entity *dropped = db->getTableModel(eEntitySituation)->getEntity(3);
    auto *clip3 = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(3));
    BX_DB_Entity *alh2 = alhs->getEntity(2);

    BX_TestDb::MessageCatcher boxes;
    // Situation 3 is folded into 4 in both clip columns: clip 1's situation, clip 2's situation2
    // and clip 3's situation2 all go from 3 to 4.
    QVERIFY(clips->mergeReferences(kept, dropped));
    QCOMPARE(rows(*db, "SELECT id, situation, situation2 FROM clip ORDER BY id"),
             (QStringList{"1|4|0", "2|0|4", "3|4|4"}));
    // In the clip's column order, column 11 is situation2. The cached clip 3 sees the new value,
    // and its guest situation resolves to the kept entity.
    QCOMPARE(clip3->intValue(11), 4);
    QCOMPARE(clip3->getSituationGast(), kept);

    // Set plays 1 and 2 belong to situation 3. With the filter only set play 9 is shown, yet both
    // have to be redirected.
    const bool ok = alhs->mergeReferences(kept, dropped);
    QCOMPARE(ok, trigger.isEmpty());
    if (ok) {
        QCOMPARE(rows(*db, "SELECT id, situation FROM ausloesehandlung ORDER BY id"),
                 (QStringList{"1|4", "2|4", "9|4"}));
        QCOMPARE(alh2->getSituation(), kept);
        QVERIFY(boxes.texts.isEmpty());
    } else {
        // On failure set plays 1 and 2 still name situation 3, and the cached set play 2 still
        // holds 3 in column 2, its situation.
        QCOMPARE(rows(*db, "SELECT id, situation FROM ausloesehandlung ORDER BY id"),
                 (QStringList{"1|3", "2|3", "9|4"}));
        QCOMPARE(alh2->intValue(2), 3);
        QCOMPARE(boxes.texts.size(), 1);
    }
    // The filters are restored whether the merge succeeded or failed.
    QCOMPARE(alhs->filter(), QString(filtered ? "(id = 9)" : ""));
    QCOMPARE(clips->filter(), QString(filtered ? "(id = 1)" : ""));
    QVERIFY(before != BX_TestDb::dump(db->getSqlDatabase()));
}

// Every clip column that can name a player, a playbook row or a situation
// is counted, cleared by a removal and redirected by a merge; the clip's
// other columns keep their values.
void TstReferences::clipColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("clips"); // spieler..spieler4 | situation, situation2 | playbook, playbook2
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("merged"); // 8 merged into 21
    // Clip 5 names 8 in three columns and 21 in spieler2. Clip 6 names only player 20, so it must
    // come through untouched.
    const QStringList players{"8,0,0,0|0,0|0,0", "0,8,0,0|0,0|0,0", "0,0,8,0|0,0|0,0", "0,0,0,8|0,0|0,0",
                              "8,21,8,8|0,0|0,0", "20,0,0,0|0,0|0,0"};
    QTest::newRow("player in each of four columns")
        << int(eEntitySpieler) << players
        << QStringList{"0,0,0,0|0,0|0,0", "0,0,0,0|0,0|0,0", "0,0,0,0|0,0|0,0", "0,0,0,0|0,0|0,0",
                       "0,21,0,0|0,0|0,0", "20,0,0,0|0,0|0,0"}
        << QStringList{"21,0,0,0|0,0|0,0", "0,21,0,0|0,0|0,0", "0,0,21,0|0,0|0,0", "0,0,0,21|0,0|0,0",
                       "21,21,21,21|0,0|0,0", "20,0,0,0|0,0|0,0"};
    // A situation test with 8 in a player column keeps that 8. Ids are matched within their own
    // columns, not by number across tables.
    QTest::newRow("situation in both columns")
        << int(eEntitySituation) << QStringList{"8,0,0,0|8,0|0,0", "0,0,0,0|0,8|0,0", "0,0,0,0|8,8|0,0",
                                                "0,0,0,0|20,0|0,0"}
        << QStringList{"8,0,0,0|0,0|0,0", "0,0,0,0|0,0|0,0", "0,0,0,0|0,0|0,0", "0,0,0,0|20,0|0,0"}
        << QStringList{"8,0,0,0|21,0|0,0", "0,0,0,0|0,21|0,0", "0,0,0,0|21,21|0,0", "0,0,0,0|20,0|0,0"};
    // Clip 1 keeps situation 8 while its playbook 8 is cleared or merged. Clip 3 keeps row 20 next
    // to the changed row 8.
    QTest::newRow("playbook row in both columns")
        << int(eEntityPlaybook) << QStringList{"0,0,0,0|8,0|8,0", "0,0,0,0|0,0|0,8", "0,0,0,0|0,0|20,8"}
        << QStringList{"0,0,0,0|8,0|0,0", "0,0,0,0|0,0|0,0", "0,0,0,0|0,0|20,0"}
        << QStringList{"0,0,0,0|8,0|21,0", "0,0,0,0|0,0|0,21", "0,0,0,0|0,0|20,21"};
}

void TstReferences::clipColumns()
{
    QFETCH(int, kind);
    QFETCH(QStringList, clips);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, merged);
    // Each data row runs twice on a fresh database: once removing entity 8 and once merging it
    // into 21.
    for (bool merge : {false, true}) {
        QStringList statements{"INSERT INTO spieler (id, name) VALUES (8, 'S8'), (20, 'S20'), (21, 'S21')",
                               "INSERT INTO situation (id, name) VALUES (8, 'T8'), (20, 'T20'), (21, 'T21')",
                               "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (8, 7, 1), (20, 7, 1), "
                               "(21, 7, 1)"};
        // Counts clips, not columns: a clip naming 8 in several of its own columns adds one.
        int referring = 0;
        for (int i = 0; i < clips.size(); ++i) {
            const QStringList groups = clips.at(i).split('|');
            const QStringList p = groups.at(0).split(',');
            const QStringList s = groups.at(1).split(',');
            const QStringList b = groups.at(2).split(',');
            // After .arg(i + 1) fills both %1 places (the id and the remark), the multi-argument
            // arg fills %2 to %9 in order. These are the first player, situation and playbook,
            // then players 2 to 4, situation2 and playbook2.
            statements << QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                         "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                         "(%1, 12, '00:00:01', '00:00:02', %2, %3, %4, 'r%1', %5, %6, %7, %8, %9)")
                              .arg(i + 1)
                              .arg(p.at(0), s.at(0), b.at(0), p.at(1), p.at(2), p.at(3), s.at(1), b.at(1));
            // Picks the column group that belongs to the tested kind, so an 8 in another kind's
            // columns is not counted.
            const QString own = kind == eEntitySpieler ? groups.at(0) : kind == eEntitySituation ? groups.at(1)
                                                                                                   : groups.at(2);
            if (own.split(',').contains(QStringLiteral("8")))
                ++referring;
        }
        QString error;
        auto db = openMemory(statements, &error);
        QVERIFY2(db, qPrintable(error));
        BX_DB_TableModel *clipModel = db->getTableModel(eEntityClip);
        BX_DB_TableModel *owner = db->getTableModel(static_cast<eEntityType>(kind));
        BX_DB_Entity *target = owner->getEntity(8);
        QVERIFY(target);
        // This filter hides every clip, so counting, removal and merge must all work on the stored
        // rows.
        clipModel->setFilter(QStringLiteral("(video = 99)"));
        QCOMPARE(clipModel->nEntities(target), referring);

        BX_TestDb::MessageCatcher boxes;
        // The merge keeps 21 and drops 8. The removal sets every column naming 8 to 0.
        QVERIFY(merge ? clipModel->mergeReferences(owner->getEntity(21), target) : clipModel->removeReference(target));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        const QStringList expected = merge ? merged : removed;
        QStringList stored;
        for (const QString &row : rows(*db, "SELECT spieler, spieler2, spieler3, spieler4, situation, situation2, "
                                            "playbook, playbook2 FROM clip ORDER BY id")) {
            // rows() joins the columns with '|'; here they are regrouped into the same
            // player|situation|playbook shape as the data table.
            const QStringList v = row.split('|');
            stored << QStringLiteral("%1,%2,%3,%4|%5,%6|%7,%8")
                          .arg(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6), v.at(7));
        }
        QCOMPARE(stored, expected);
        // After either action no clip names 8 any more.
        QCOMPARE(clipModel->nEntities(target), 0);
        QCOMPARE(clipModel->filter(), QStringLiteral("(video = 99)"));
        QVERIFY(!clipModel->isDirty());
        QCOMPARE(db->getTransactionDepth(), 0);
    }
}

void TstReferences::refusingTableChangesNothing()
{
    auto db = openMemory(countFixture());
    QVERIFY(db);
    BX_DB_TableModel *teams = db->getTableModel(eEntityTeam);
    BX_DB_Entity *club = db->getTableModel(eEntityVerein)->getEntity(2);
    const QString before = BX_TestDb::dump(db->getSqlDatabase());
    BX_TestDb::MessageCatcher boxes;
    // The team table refuses both removing and merging club 2, which teams 7 and 9 use. Both calls
    // fail without a message and without touching the data.
    QVERIFY(!teams->removeReference(club));
    QVERIFY(!teams->mergeReferences(db->getTableModel(eEntityVerein)->getEntity(30), club));
    QCOMPARE(BX_TestDb::dump(db->getSqlDatabase()), before);
    QVERIFY(!teams->isDirty());
    QVERIFY(boxes.texts.isEmpty());
    // no team of that club: nothing to do, done
    QVERIFY(teams->removeReference(db->getTableModel(eEntityVerein)->getEntity(32)));
    QCOMPARE(db->getTransactionDepth(), 0);
}

void TstReferences::refusingHookRevertsItsEdits()
{
    auto db = openMemory(countFixture());
    QVERIFY(db);
    RefusingSecondRow squads(db.get());
    const QString before = BX_TestDb::dump(db->getSqlDatabase());
    // Player 8 has squad rows 40 and 41, so the hook runs twice, and the second refusal makes the
    // whole removal fail.
    QVERIFY(!squads.removeReference(db->getTableModel(eEntitySpieler)->getEntity(8)));
    QCOMPARE(squads.calls, 2);
    QVERIFY(!squads.isDirty());
    // The staged edit of the first row never reaches the database.
    QCOMPARE(BX_TestDb::dump(db->getSqlDatabase()), before);
    QCOMPARE(db->getTransactionDepth(), 0);
}

void TstReferences::nameLookups()
{
    // Two set plays share the name 'Kreuzen' but belong to situations 3 and 0, so the set-play
    // lookup must also match the situation.
    auto db = openMemory(countFixture() << "INSERT INTO ausloesehandlung (id, name, situation) VALUES "
                                           "(1, 'Kreuzen', 3), (2, 'Kreuzen', 0)");
    QVERIFY(db);
    BX_DB_TableModel *players = db->getTableModel(eEntitySpieler);
    // The identical-name lookup ignores case: 'ANNA' finds 'anna' (20), not 'Anna Maria'.
    QCOMPARE(players->getEntityWithIdenticalName("ANNA"), players->getEntity(20));
    QCOMPARE(players->getEntityWithIdenticalName("Maria Anna"), static_cast<BX_DB_Entity *>(nullptr));
    // The same-name lookup accepts the words in another order, so 'Maria Anna' finds 'Anna Maria'
    // (8).
    QCOMPARE(players->getEntityWithSameName("Maria Anna"), players->getEntity(8));
    BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
    // Lower-case 'kreuzen' still matches, and situation 3 picks set play 1. Situation 4 has no set
    // play of that name.
    QCOMPARE(alhs->getALH("kreuzen", 3), alhs->getEntity(1));
    QCOMPARE(alhs->getALH("kreuzen", 4), static_cast<BX_DB_Entity *>(nullptr));
    BX_DB_TableModel *squads = db->getTableModel(eEntityTeamSpieler);
    // Player 8 has squad rows 40 and 41; player 20 has none.
    QVERIFY(squads->hasSpieler(players->getEntity(8)));
    QVERIFY(!squads->hasSpieler(players->getEntity(20)));
    BX_DB_TableModel *playbooks = db->getTableModel(eEntityPlaybook);
    // Playbook row 5 uses set play 1; no row uses set play 2.
    QVERIFY(playbooks->hasALH(alhs->getEntity(1)));
    QVERIFY(!playbooks->hasALH(alhs->getEntity(2)));
    // a row removed but not yet submitted is found no more
    QVERIFY(players->removeEntity(players->getEntity(20)));
    QCOMPARE(players->getEntityWithIdenticalName("anna"), static_cast<BX_DB_Entity *>(nullptr));
    // Reverting brings back the pending removal, and the lookup finds row 20 again.
    QVERIFY(players->revertModel());
    QCOMPARE(players->getEntityWithIdenticalName("anna"), players->getEntity(20));
}

void TstReferences::distinctTextsAndLabel()
{
    auto db = openMemory(countFixture());
    QVERIFY(db);
    QList<QString> names = db->getTableModel(eEntityVerein)->distinctNames();
    std::sort(names.begin(), names.end());
    // The club names A, A, B, V2 and one NULL give four distinct texts. The duplicate A appears
    // once, and NULL comes back as an empty string.
    QCOMPARE(names, (QList<QString>{"", "A", "B", "V2"}));
    // The label shown for a table starts with '- '.
    QCOMPARE(db->getTableModel(eEntitySpiel)->tableUIName(), QStringLiteral("- Spiele"));
    QCOMPARE(db->getTableModel(eEntityWebBrowser)->tableUIName(), QStringLiteral("- URLs"));
}

BX_TEST_CLASS(TstReferences)
#include "tst_references.moc"
