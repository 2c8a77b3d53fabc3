// Every removal of the table models, with the reference operations that go
// before it, leaves no row that names a missing one: ids are handed out
// again after a reopen, so such a row would point at the next new row.
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace BX_TestDb;

namespace {

// two players, a situation with a set play and its playbook row, a team,
// two videos with three clips and a collection of all three, an appointment
// with attendance and a game with a player row
const QStringList world{
    QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')"),
    QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 0, 0, 0)"),
    QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna'), (2, 'Bea')"),
    QStringLiteral("INSERT INTO situation (id, name) VALUES (1, 'Ueberzahl')"),
    QStringLiteral("INSERT INTO ausloesehandlung (id, name, situation, code) VALUES (1, 'Kreuzen', 1, '')"),
    QStringLiteral("INSERT INTO playbook (id, team, ausloesehandlung) VALUES (1, 1, 1)"),
    QStringLiteral("INSERT INTO video (id, datum, heim, gast, saison) VALUES (1, '01.01.2024', 1, 0, 0), "
                   "(2, '02.01.2024', 0, 0, 0)"),
    QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, "
                   "spieler3, spieler4, situation2, playbook2) VALUES "
                   "(1, 1, '00:00:01', '00:00:02', 1, 1, 1, 'a', 0, 0, 0, 0, 0), "
                   "(2, 2, '00:00:03', '00:00:04', 1, 0, 0, 'b', 2, 0, 0, 1, 1), "
                   "(3, 1, '00:00:05', '00:00:06', 2, 0, 0, 'c', 0, 0, 0, 0, 0)"),
    QStringLiteral("INSERT INTO sammlung (id, name, code) VALUES (1, 'Alle', '1,1.0;2,0.5;3,1.0')"),
    QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, saison) VALUES (1, '01.01.2024', 1, 1, 0)"),
    QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES (1, 1, 2, 1, '')"),
    QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, saison) VALUES (1, '01.01.2024', 1, 1, 0)"),
    QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, team) VALUES (1, 1, 2, 1)"),
};

// a squad row, a bookmark of the team, and nothing else that refers
const QStringList moreReferences{
    QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) "
                   "VALUES (1, 1, 1, 7, 1, '')"),
    QStringLiteral("INSERT INTO web_browser (id, name, url, team) VALUES (1, 'Liga', 'https://example.org', 1)"),
};

using Removal = std::function<bool(BX_DataBase &)>;

// Looks up a row of the given type through that type's table model, so the result is the model's
// cached entity object. The tests then compare this object with later lookups and read its removed
// flag. It does not check for a missing model or row; callers that need a live row verify the
// pointer themselves.
BX_DB_Entity *storedEntity(BX_DataBase &db, eEntityType type, int id)
{
    return db.getTableModel(type)->getEntity(id);
}

// the row goes at table level, submitted on its own
bool removeAndSubmit(BX_DataBase &db, eEntityType type, int id)
{
    // Marks the row removed and then submits the model on its own, outside any scope. Because of
    // the &&, the submit runs only when removeEntity succeeded. The result is false if either step
    // fails, which makes a Removal lambda report the failure.
    BX_DB_TableModel *model = db.getTableModel(type);
    return model->removeEntity(model->getEntity(id)) && model->submitModel();
}

// Turns each value that column() yields for the query into a string. Counts and codes can then be
// compared with literal string lists; for example, a COUNT(*) of zero compares equal to
// QStringList{"0"}.
QStringList scanRows(BX_DataBase &db, const QString &sql)
{
    QStringList result;
    for (const QVariant &v : column(db.getSqlDatabase(), sql))
        result << v.toString();
    return result;
}

} // namespace

// Registers the std::function alias with Qt's meta-type system, so addColumn<Removal> and QFETCH
// can carry a lambda per data row.
Q_DECLARE_METATYPE(Removal)

class TstRemovalScan : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so settings written by one test cannot change how the next
    // one opens or removes rows.
    void init() { BX_Test::clearSettings(); }
    // Each test below is paired with a _data function whose rows QTest runs one by one through the
    // same body.
    void removalLeavesNoReference_data();
    void removalLeavesNoReference();
    void rolledBackClipRemovalKeepsCollection();
    void bareRemovalOfReferredRowIsRefused_data();
    void bareRemovalOfReferredRowIsRefused();
    void refusedRemovalGoesThroughAfterItsReferences();
    void scopeChecksItsRemovalsAtCommit_data();
    void scopeChecksItsRemovalsAtCommit();
    void refusalAtChunkEdges_data();
    void refusalAtChunkEdges();
    void referencesToOtherMissingRowsDoNotBlock_data();
    void referencesToOtherMissingRowsDoNotBlock();
    void removedPendingInsertRemovesNothing_data();
    void removedPendingInsertRemovesNothing();
    void manyRemovalsWithTheirReferencesInOneScope_data();
    void manyRemovalsWithTheirReferencesInOneScope();

private:
    // a fresh file with the world (and the extra rows) written into it
    static QString worldFile();
};

// Builds a database that has both the world and the squad and bookmark rows, for the tests that
// need every kind of reference.
QString TstRemovalScan::worldFile()
{
    // Works on a new temporary path, so one test's writes never reach another.
    const QString file = BX_Test::tempDatabasePath();
    {
        // The facade only lays out the empty schema. Its scope ends before execOnFile, so the rows
        // are written through a separate connection while no facade holds the file.
        BX_DataBase fresh(nullptr);
        // An empty string means failure here and after the inserts; every caller checks isEmpty
        // before opening the file.
        if (!fresh.initDataBase(file, true))
            return QString();
    }
    // Writes moreReferences on top of world. Player 1 and position 1 then gain a squad row, and
    // team 1 gains a bookmark, which the refusal rows rely on.
    if (!execOnFile(file, world + moreReferences))
        return QString();
    return file;
}

// Each row carries the removal to run, the collection code expected in the file and the cache, and
// every clip row that should remain, in id order.
void TstRemovalScan::removalLeavesNoReference_data()
{
    QTest::addColumn<Removal>("removal");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QStringList>("clips"); // "id:video|spieler|situation|playbook|spieler2|situation2|playbook2"

    // These are the three clips as the world writes them; removals that must not touch clips
    // expect exactly this list.
    const QStringList allClips{"1:1|1|1|1|0|0|0", "2:2|1|0|0|2|1|1", "3:1|2|0|0|0|0|0"};
    // Video 1 owns clips 1 and 3, so they go before the video. The collection code
    // "1,1.0;2,0.5;3,1.0" then keeps only the entry of clip 2, which gives "2,0.5".
    QTest::newRow("video with its clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->removeReferringRows(storedEntity(db, eEntityVideo, 1))
               && removeAndSubmit(db, eEntityVideo, 1);
    }) << "2,0.5" << QStringList{"2:2|1|0|0|2|1|1"};
    // Removing clip 2 drops its entry "2,0.5" from the collection, leaving the entries of clips 1
    // and 3.
    QTest::newRow("clip at table level") << Removal([](BX_DataBase &db) {
        return removeAndSubmit(db, eEntityClip, 2);
    }) << "1,1.0;3,1.0" << QStringList{"1:1|1|1|1|0|0|0", "3:1|2|0|0|0|0|0"};
    // removeEntities returns how many rows it marked, so anything but 2 fails the row before the
    // submit runs.
    QTest::newRow("two clips at once") << Removal([](BX_DataBase &db) {
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        return clips->removeEntities({clips->getEntity(1), clips->getEntity(3)}) == 2 && clips->submitModel();
    }) << "2,0.5" << QStringList{"2:2|1|0|0|2|1|1"};
    // Every clip column that names player 1 becomes 0: the spieler field of clips 1 and 2. Clip 3
    // names player 2 and stays as it was.
    QTest::newRow("player cleared from clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->removeReference(storedEntity(db, eEntitySpieler, 1))
               && removeAndSubmit(db, eEntitySpieler, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|0|1|1|0|0|0", "2:2|0|0|0|2|1|1", "3:1|2|0|0|0|0|0"};
    // The expected rows show the references to player 1 rewritten to player 2 in clips 1 and 2
    // before player 1 goes. The collection is untouched.
    QTest::newRow("player merged in clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->mergeReferences(storedEntity(db, eEntitySpieler, 2),
                                                              storedEntity(db, eEntitySpieler, 1))
               && removeAndSubmit(db, eEntitySpieler, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|2|1|1|0|0|0", "2:2|2|0|0|2|1|1", "3:1|2|0|0|0|0|0"};
    // Situation 1 is named by set play 1, by clip 1's situation and by clip 2's situation2. In the
    // expected rows, the situation and the playbook columns of both clips are 0.
    QTest::newRow("situation with its set plays") << Removal([](BX_DataBase &db) {
        BX_DB_Entity *situation = storedEntity(db, eEntitySituation, 1);
        return db.getTableModel(eEntityALH)->removeReference(situation)
               && db.getTableModel(eEntityClip)->removeReference(situation)
               && removeAndSubmit(db, eEntitySituation, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|1|0|0|0|0|0", "2:2|1|0|0|2|0|0", "3:1|2|0|0|0|0|0"};
    // Playbook row 1 names set play 1. The expected clips lose their playbook reference: clip 1's
    // playbook and clip 2's playbook2 both become 0, while the situations stay.
    QTest::newRow("set play with its playbook rows") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityPlaybook)->removeReference(storedEntity(db, eEntityALH, 1))
               && removeAndSubmit(db, eEntityALH, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|1|1|0|0|0|0", "2:2|1|0|0|2|1|0", "3:1|2|0|0|0|0|0"};
    // Clearing playbook 1 from the clips yields the same clip rows as the set-play removal above,
    // since those are the only playbook references.
    QTest::newRow("playbook row cleared from clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->removeReference(storedEntity(db, eEntityPlaybook, 1))
               && removeAndSubmit(db, eEntityPlaybook, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|1|1|0|0|0|0", "2:2|1|0|0|2|1|0", "3:1|2|0|0|0|0|0"};
    // Only spiel_spieler names the game, so the clips and the collection stay whole.
    QTest::newRow("game with its player rows") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntitySpielSpieler)->removeReferringRows(storedEntity(db, eEntitySpiel, 1))
               && removeAndSubmit(db, eEntitySpiel, 1);
    }) << "1,1.0;2,0.5;3,1.0" << allClips;
    // The attendance row names appointment 1. Clearing it first lets the appointment go, and the
    // clips stay whole.
    QTest::newRow("appointment with its attendance") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityTerminSpieler)->removeReferringRows(storedEntity(db, eEntityTermin, 1))
               && removeAndSubmit(db, eEntityTermin, 1);
    }) << "1,1.0;2,0.5;3,1.0" << allClips;
    // The world's only appointment names kind 1, so nothing names kind 2. The lambda also checks
    // that its row has left the file.
    QTest::newRow("appointment kind nothing refers to") << Removal([](BX_DataBase &db) {
        return removeAndSubmit(db, eEntityTerminArt, 2)
               && scanRows(db, QStringLiteral("SELECT COUNT(*) FROM termin_art WHERE id = 2")) == QStringList{"0"};
    }) << "1,1.0;2,0.5;3,1.0" << allClips;
    // Rows are fetched before every clip is removed. With no clip left, the collection's code is
    // expected to be empty.
    QTest::newRow("every clip") << Removal([](BX_DataBase &db) {
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        clips->fetchAllRows();
        return clips->removeAllEntites() && clips->submitModel();
    }) << "" << QStringList();
}

// Runs one removal on a file holding only the world, then checks that no row names a missing one
// and that the collection matches in the file and in the cache.
void TstRemovalScan::removalLeavesNoReference()
{
    QFETCH(Removal, removal);
    QFETCH(QString, collection);
    QFETCH(QStringList, clips);
    // Uses world without moreReferences, so the player and team rows have no squad or bookmark
    // references that would refuse their removal.
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, world));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    // The starting file must already be free of dangling references; otherwise the check after the
    // removal would prove nothing.
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    auto *sammlung = dynamic_cast<BX_DB_EntitySammlung *>(storedEntity(db, eEntitySammlung, 1));
    QVERIFY(sammlung);
    // The code lists three entries, one for each clip, and the cached entity must parse all three.
    QCOMPARE(sammlung->itemCount(), 3);

    // Any message text caught from here on fails the row, because a successful removal must stay
    // silent.
    MessageCatcher messages;
    QVERIFY(removal(db));
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    // This is the collection as stored in the file, compared against the row's expected code.
    QCOMPARE(scanRows(db, QStringLiteral("SELECT code FROM sammlung")), QStringList{collection});
    QCOMPARE(scanRows(db, QStringLiteral("SELECT id || ':' || video || '|' || spieler || '|' || situation || '|' || "
                                     "playbook || '|' || spieler2 || '|' || situation2 || '|' || playbook2 "
                                     "FROM clip ORDER BY id")),
             clips);
    // the cached collection plays what the file holds
    QCOMPARE(QString(sammlung->code()), collection);
    // The cached entity must agree through both accessors, not only through code().
    QCOMPARE(QString(sammlung->sammlungString()), collection);
}

// A clip removal that the action rolls back leaves the collection whole, in
// the file and in the cached entity.
void TstRemovalScan::rolledBackClipRemovalKeepsCollection()
{
    // Removes clip 2 inside an action and then rolls the action back. Both the file and the cached
    // collection must return to their three entries.
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, world));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    auto *sammlung = dynamic_cast<BX_DB_EntitySammlung *>(storedEntity(db, eEntitySammlung, 1));
    BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
    // Opens the scope, so the submit below writes into a transaction that the rollback can undo.
    QVERIFY(db.beginTransaction());
    QVERIFY(clips->removeEntity(clips->getEntity(2)));
    QVERIFY(clips->submitModel());
    // The cache already reflects the removal before the action ends. This is why the rollback must
    // restore the cache as well as the file.
    QCOMPARE(QString(sammlung->code()), QStringLiteral("1,1.0;3,1.0"));
    db.rollbackTransaction();
    QCOMPARE(scanRows(db, QStringLiteral("SELECT code FROM sammlung")), QStringList{"1,1.0;2,0.5;3,1.0"});
    QCOMPARE(QString(sammlung->code()), QStringLiteral("1,1.0;2,0.5;3,1.0"));
    QCOMPARE(sammlung->itemCount(), 3);
    // After the rollback the same entity is live again, not just reloaded.
    QVERIFY(clips->getEntity(2) && !clips->getEntity(2)->isRemoved());
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
}

// A row that other rows still name cannot be removed at table level on its
// own: the submit refuses, names the referring tables and changes nothing in
// the file; the removal stays pending for the caller to clear the references
// first (or to revert).
void TstRemovalScan::bareRemovalOfReferredRowIsRefused_data()
{
    // Each row names the entity type and id to remove, the table list the message must give, a
    // query of the referring rows, and that query's expected result.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("referring"); // the tables the refusal names
    QTest::addColumn<QString>("referrers"); // a query of the referring rows
    QTest::addColumn<QStringList>("stored"); // its rows, before and after

    // Video 1 is named by clips 1 and 3.
    QTest::newRow("video with clips") << int(eEntityVideo) << 1 << "- Video-Clips"
                                      << "SELECT id FROM clip WHERE video = 1 ORDER BY id" << QStringList{"1", "3"};
    // Player 1 is named by clips 1 and 2 and by squad row 1 from moreReferences. The query sorts
    // on its text, so the squad row comes last.
    QTest::newRow("player in squad and clips")
        << int(eEntitySpieler) << 1 << "- Video-Clips\n- Kaderdaten"
        << "SELECT 'clip ' || id FROM clip WHERE spieler = 1 UNION ALL "
           "SELECT 'squad ' || id FROM team_spieler WHERE spieler = 1 ORDER BY 1"
        << QStringList{"clip 1", "clip 2", "squad 1"};
    // Player 2 is named by clip 2's spieler2, clip 3's spieler, game row 1 and attendance row 1.
    // The sort puts "attendance" first.
    QTest::newRow("player in attendance, game and clips")
        << int(eEntitySpieler) << 2 << "- Video-Clips\n- Spielstatistikdaten\n- Anwesenheitsdaten"
        << "SELECT 'clip ' || id FROM clip WHERE spieler = 2 OR spieler2 = 2 UNION ALL "
           "SELECT 'game ' || id FROM spiel_spieler WHERE spieler = 2 UNION ALL "
           "SELECT 'attendance ' || id FROM termin_spieler WHERE spieler = 2 ORDER BY 1"
        << QStringList{"attendance 1", "clip 2", "clip 3", "game 1"};
    // Team 1 is named in seven tables, which the message lists. The query samples four of them:
    // the game, the video, the appointment and the bookmark.
    QTest::newRow("team with everything")
        << int(eEntityTeam) << 1
        << "- Playbooks\n- Spiele\n- Spielstatistikdaten\n- Kaderdaten\n- Termine\n- Videos\n- URLs"
        << "SELECT 'game ' || id FROM spiel_termin WHERE heim = 1 AND gast = 1 UNION ALL "
           "SELECT 'video ' || id FROM video WHERE heim = 1 UNION ALL "
           "SELECT 'appointment ' || id FROM termin WHERE team = 1 UNION ALL "
           "SELECT 'bookmark ' || id FROM web_browser WHERE team = 1 ORDER BY 1"
        << QStringList{"appointment 1", "bookmark 1", "game 1", "video 1"};
    // Situation 1 is named by set play 1, by clip 1's situation and by clip 2's situation2.
    QTest::newRow("situation with set play and clip")
        << int(eEntitySituation) << 1 << "- Auslösehandlungen\n- Video-Clips"
        << "SELECT 'set play ' || id FROM ausloesehandlung WHERE situation = 1 UNION ALL "
           "SELECT 'clip ' || id FROM clip WHERE situation = 1 OR situation2 = 1 ORDER BY 1"
        << QStringList{"clip 1", "clip 2", "set play 1"};
    QTest::newRow("set play in playbook") << int(eEntityALH) << 1 << "- Playbooks"
                                          << "SELECT id FROM playbook WHERE ausloesehandlung = 1" << QStringList{"1"};
    // Playbook row 1 is named by clip 1's playbook and by clip 2's playbook2.
    QTest::newRow("playbook row in clips")
        << int(eEntityPlaybook) << 1 << "- Video-Clips"
        << "SELECT id FROM clip WHERE playbook = 1 OR playbook2 = 1 ORDER BY id" << QStringList{"1", "2"};
    QTest::newRow("game with player rows") << int(eEntitySpiel) << 1 << "- Spielstatistikdaten"
                                           << "SELECT id FROM spiel_spieler WHERE spiel_termin = 1"
                                           << QStringList{"1"};
    QTest::newRow("appointment with attendance") << int(eEntityTermin) << 1 << "- Anwesenheitsdaten"
                                                 << "SELECT id FROM termin_spieler WHERE termin = 1"
                                                 << QStringList{"1"};
    // The world's only team belongs to club 1.
    QTest::newRow("club of a team") << int(eEntityVerein) << 1 << "- Teams"
                                    << "SELECT id FROM team WHERE verein = 1" << QStringList{"1"};
    QTest::newRow("appointment kind") << int(eEntityTerminArt) << 1 << "- Termine"
                                      << "SELECT id FROM termin WHERE termin_art = 1" << QStringList{"1"};
    QTest::newRow("attendance status") << int(eEntityTerminStatus) << 1 << "- Anwesenheitsdaten"
                                       << "SELECT id FROM termin_spieler WHERE termin_status = 1"
                                       << QStringList{"1"};
    // Position 1 is named only by the squad row from moreReferences.
    QTest::newRow("position in squad") << int(eEntityPosition) << 1 << "- Kaderdaten"
                                       << "SELECT id FROM team_spieler WHERE position = 1" << QStringList{"1"};
}

// The file holds the full world. Removing one referred row on its own must fail, leave the file
// byte for byte as before, and keep the removal pending.
void TstRemovalScan::bareRemovalOfReferredRowIsRefused()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QString, referring);
    QFETCH(QString, referrers);
    QFETCH(QStringList, stored);
    const QString file = worldFile();
    QVERIFY(!file.isEmpty());
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    // dump is taken before any change, so the comparison after the refusal covers every table and
    // not just the removed row's.
    const QString before = dump(db.getSqlDatabase());
    QCOMPARE(scanRows(db, referrers), stored);
    const auto type = static_cast<eEntityType>(kind);
    BX_DB_TableModel *model = db.getTableModel(type);
    BX_DB_Entity *row = model->getEntity(id);
    QVERIFY(row);

    MessageCatcher messages;
    // Marking the row removed succeeds; the refusal only comes at the submit.
    QVERIFY(model->removeEntity(row));
    QVERIFY(!model->submitModel());
    // The message names the referring tables between a fixed opening line and a closing line
    // saying nothing was removed.
    QCOMPARE(messages.texts,
             QStringList{QStringLiteral("Datenbankfehler: Entfernte Einträge werden noch verwendet von:\n%1\n"
                                        "Es wurde nichts entfernt.")
                             .arg(referring)});
    // nothing of it reached the file
    QCOMPARE(dump(db.getSqlDatabase()), before);
    QCOMPARE(scanRows(db, referrers), stored);
    // The removed row is still in its table, found by the table name that belongs to the entity
    // type.
    QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = %2")
                          .arg(BX_Util_Global::tableName(type))
                          .arg(id)),
             QStringList{"1"});
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    // the removal stays pending; a revert makes the row live again
    QVERIFY(model->isDirty());
    QVERIFY(row->isRemoved());
    QVERIFY(model->revertModel());
    QVERIFY(!model->isDirty());
    QVERIFY(!row->isRemoved());
    // Revert brings back the same cached object, not a new copy.
    QCOMPARE(model->getEntity(id), row);
}

// The refused removal is written once the references went first, and the
// next new row of the table starts clean after a reopen.
void TstRemovalScan::refusedRemovalGoesThroughAfterItsReferences()
{
    // A refused video removal succeeds on the next submit once its clips are gone. The ids after a
    // reopen continue past those still in the file.
    const QString file = worldFile();
    QVERIFY(!file.isEmpty());
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, false));
        BX_DB_TableModel *videos = db.getTableModel(eEntityVideo);
        BX_DB_Entity *video = videos->getEntity(1);
        MessageCatcher messages;
        // The first submit is refused with one message, since clips 1 and 3 still name the video.
        QVERIFY(videos->removeEntity(video));
        QVERIFY(!videos->submitModel());
        QCOMPARE(messages.texts.size(), 1);
        // Clearing the video's clips leaves the earlier removal pending, so the next submit writes
        // it without another removeEntity.
        QVERIFY(db.getTableModel(eEntityClip)->removeReferringRows(video));
        QVERIFY(videos->submitModel());
        // A successful retry adds no message.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(scanRows(db, QStringLiteral("SELECT id FROM video")), QStringList{"2"});
        QCOMPARE(scanRows(db, QStringLiteral("SELECT id FROM clip")), QStringList{"2"});
        // The clips of video 1 took their collection entries with them, leaving only clip 2's.
        QCOMPARE(scanRows(db, QStringLiteral("SELECT code FROM sammlung")), QStringList{"2,0.5"});
        QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    }
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    // After the reopen, video 2 is the highest id left, so the next new video gets 3 and no old
    // reference can point at it.
    QCOMPARE(db.getTableModel(eEntityVideo)->nextId(), 3);
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
}

// Inside a scope the removals are checked when the scope commits, so the
// referring rows may go after the row itself (as the views' accepts do);
// a scope that leaves a reference rolls back whole, nested or not, and the
// action can be done again once its references go with it.
void TstRemovalScan::scopeChecksItsRemovalsAtCommit_data()
{
    QTest::addColumn<bool>("clearReferences");
    QTest::newRow("attendance removed after the appointment") << true;
    QTest::newRow("attendance left") << false;
}

// With clearReferences set, the attendance goes after the appointment inside the same scope, and
// the commit succeeds. Without it, the commit fails and everything rolls back.
void TstRemovalScan::scopeChecksItsRemovalsAtCommit()
{
    QFETCH(bool, clearReferences);
    const QString file = worldFile();
    QVERIFY(!file.isEmpty());
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    const QString before = dump(db.getSqlDatabase());
    BX_DB_TableModel *termine = db.getTableModel(eEntityTermin);
    BX_DB_Entity *termin = termine->getEntity(1);
    BX_DB_Entity *attendance = db.getTableModel(eEntityTerminSpieler)->getEntity(1);
    QVERIFY(termin && attendance);

    MessageCatcher messages;
    QVERIFY(db.beginTransaction());
    QVERIFY(termine->removeEntity(termin));
    // Inside a scope the submit itself is not refused; the check waits for the commit.
    QVERIFY(termine->submitModel());
    if (clearReferences)
        QVERIFY(db.getTableModel(eEntityTerminSpieler)->removeReferringRows(termin));
    // The commit's result is the check: it succeeds only if the attendance was removed too.
    QCOMPARE(db.commitTransaction(), clearReferences);
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    if (clearReferences) {
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM termin")), QStringList{"0"});
        QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler")), QStringList{"0"});
        QVERIFY(termin->isRemoved());
        QVERIFY(attendance->isRemoved());
        return;
    }
    QCOMPARE(messages.texts, QStringList{"Datenbankfehler: Entfernte Einträge werden noch verwendet von:\n"
                                         "- Anwesenheitsdaten\nEs wurde nichts entfernt."});
    // The failing scope leaves the file exactly as it was before the action.
    QCOMPARE(dump(db.getSqlDatabase()), before);
    QVERIFY(!termin->isRemoved());
    // Here the rollback also leaves the model clean and the appointment live. A bare refusal, by
    // contrast, would keep the removal pending.
    QVERIFY(!termine->isDirty());
    QCOMPARE(termine->getEntity(1), termin);

    // the check is made where the outermost scope ends: a nested one that
    // committed is rolled back with it (one message per user action: the
    // next action comes after the event loop ran)
    QCoreApplication::processEvents();
    // Two scopes nest. The inner commit succeeds because the check waits for the outermost one.
    QVERIFY(db.beginTransaction());
    QVERIFY(db.beginTransaction());
    QVERIFY(termine->removeEntity(termin));
    QVERIFY(termine->submitModel());
    QVERIFY(db.commitTransaction());
    // The outer commit fails on the same reference and rolls back the inner scope's work.
    QVERIFY(!db.commitTransaction());
    QCOMPARE(messages.texts.size(), 2);
    // The second action gives a second message with the same text.
    QCOMPARE(messages.texts.at(1), messages.texts.at(0));
    QCOMPARE(dump(db.getSqlDatabase()), before);
    QVERIFY(!termin->isRemoved());
    QCOMPARE(termine->getEntity(1), termin);

    // the same action with the attendance goes through afterwards
    QVERIFY(db.beginTransaction());
    // The same removal repeated with its attendance now commits. No new message appears, and both
    // tables end up empty.
    QVERIFY(termine->removeEntity(termin));
    QVERIFY(termine->submitModel());
    QVERIFY(db.getTableModel(eEntityTerminSpieler)->removeReferringRows(termin));
    QVERIFY(db.commitTransaction());
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM termin")), QStringList{"0"});
    QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler")), QStringList{"0"});
    QVERIFY(termin->isRemoved());
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
}

// The ids are checked in chunks of 500: a reference to the last id of a
// removal of 500, 501 or 1,001 rows refuses it as one to the first does.
void TstRemovalScan::refusalAtChunkEdges_data()
{
    // count is how many videos are removed at once; referred is the id of the one video that a
    // clip names.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("referred");
    // Taken 500 at a time, 501 ids split into 500 and 1, and 1001 ids into 500, 500 and 1. Each
    // referred id sits first or last in one of those chunks.
    QTest::newRow("500, the last") << 500 << 500;
    QTest::newRow("501, the last") << 501 << 501;
    QTest::newRow("501, the first") << 501 << 1;
    QTest::newRow("1001, the 501st") << 1001 << 501;
    QTest::newRow("1001, the last") << 1001 << 1001;
}

void TstRemovalScan::refusalAtChunkEdges()
{
    QFETCH(int, count);
    QFETCH(int, referred);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QStringList videos;
    // Builds one VALUES tuple per id from 1 to count, so a single INSERT writes every video.
    for (int id = 1; id <= count; ++id)
        videos << QStringLiteral("(%1, '01.01.2024', 0, 0, 0)").arg(id);
    // Writes the videos and one clip that names video referred, its only reference.
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO video (id, datum, heim, gast, saison) VALUES ")
                                  + videos.join(QLatin1Char(',')),
                              QStringLiteral("INSERT INTO clip (id, video, von, bis, bemerkung) VALUES "
                                             "(1, %1, '00:00:01', '00:00:02', 'x')")
                                  .arg(referred)}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    BX_DB_TableModel *model = db.getTableModel(eEntityVideo);
    BX_DB_Entity *video = model->getEntity(referred);
    QVERIFY(video);

    MessageCatcher messages;
    // Marks every video removed. The single referred one in any chunk must refuse the whole
    // submit.
    QVERIFY(model->removeAllEntites());
    QVERIFY(!model->submitModel());
    QCOMPARE(messages.texts, QStringList{"Datenbankfehler: Entfernte Einträge werden noch verwendet von:\n"
                                         "- Video-Clips\nEs wurde nichts entfernt."});
    // Not one video left the file, whatever chunk the referred one fell in.
    QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM video")), QStringList{QString::number(count)});
    QVERIFY(model->isDirty());
    QVERIFY(video->isRemoved());

    // the clip goes first: the same pending removal is written whole
    QVERIFY(db.getTableModel(eEntityClip)->removeReferringRows(video));
    QVERIFY(model->submitModel());
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM video")), QStringList{"0"});
    QCOMPARE(scanRows(db, QStringLiteral("SELECT COUNT(*) FROM clip")), QStringList{"0"});
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
}

// A damaged file whose rows already name missing rows: a removal whose own
// rows nobody names goes through; the old faults stay as they were (no
// removal here may guess what they meant).
void TstRemovalScan::referencesToOtherMissingRowsDoNotBlock_data()
{
    // Reuses every removal row of the clean test on a file that already has dangling rows.
    removalLeavesNoReference_data();
}

void TstRemovalScan::referencesToOtherMissingRowsDoNotBlock()
{
    QFETCH(Removal, removal);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    // Adds attendance, game and squad rows with id 9 that name appointment 95, game 94, player 98
    // and team 93, none of which exist.
    QVERIFY(execOnFile(file, world + QStringList{
        QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) "
                       "VALUES (9, 95, 98, 1, '')"),
        QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, team) VALUES (9, 94, 98, 93)"),
        QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) "
                       "VALUES (9, 93, 98, 5, 1, '')")}));
    // Each fault reads table.column, the row id, then the missing id. Both lists are sorted before
    // comparing, so the order danglingReferences returns does not matter.
    const QStringList damage{"spiel_spieler.spiel_termin 9 -> 94", "spiel_spieler.spieler 9 -> 98",
                             "spiel_spieler.team 9 -> 93",         "team_spieler.spieler 9 -> 98",
                             "team_spieler.team 9 -> 93",          "termin_spieler.spieler 9 -> 98",
                             "termin_spieler.termin 9 -> 95"};
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    QStringList before = danglingReferences(db.getSqlDatabase());
    before.sort();
    QCOMPARE(before, damage);

    MessageCatcher messages;
    // The removal must still succeed silently. The faults name none of the rows it removes.
    QVERIFY(removal(db));
    QCOMPARE(messages.texts, QStringList());
    QStringList after = danglingReferences(db.getSqlDatabase());
    after.sort();
    // The same seven faults remain: the removal neither repairs nor deletes them.
    QCOMPARE(after, damage);
}

// A damaged file whose clip names situation 2, which is missing; the next
// new situation gets id 2. Added and removed again before the submit, it
// never reaches the file: the submit removes nothing, so the old fault
// blocks neither it nor the other new row written with it.
void TstRemovalScan::removedPendingInsertRemovesNothing_data()
{
    QTest::addColumn<bool>("inScope");
    QTest::newRow("bare submit") << false;
    QTest::newRow("inside an action") << true;
}

void TstRemovalScan::removedPendingInsertRemovesNothing()
{
    QFETCH(bool, inScope);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    // Clip 4 names situation 2, which does not exist, so the file starts with one fault.
    QVERIFY(execOnFile(file, world + QStringList{
        QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, "
                       "spieler3, spieler4, situation2, playbook2) VALUES "
                       "(4, 1, '00:00:07', '00:00:08', 0, 2, 0, 'd', 0, 0, 0, 0, 0)")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList{"clip.situation 4 -> 2"});
    auto *situations = static_cast<BX_DB_TableModelSituation *>(db.getTableModel(eEntitySituation));
    // Situation 1 is the highest id in the file, so the first new situation gets id 2, the id the
    // faulty clip names.
    BX_DB_Entity *added = situations->insertSituation(BX_Util_String(QStringLiteral("Konter")));
    QVERIFY(added);
    QCOMPARE(added->id, 2);
    // The second new situation takes id 3, as the expected rows "3:Abwehr" show.
    QVERIFY(situations->insertSituation(BX_Util_String(QStringLiteral("Abwehr"))));
    // Removing the pending insert means id 2 is never written, so the submit has no removed row to
    // check against the clip.
    QVERIFY(situations->removeEntity(added));

    MessageCatcher messages;
    if (inScope)
        QVERIFY(db.beginTransaction());
    // The submit must succeed in both rows, whether bare or inside an action.
    QVERIFY(situations->submitModel());
    if (inScope)
        QVERIFY(db.commitTransaction());
    QCOMPARE(messages.texts, QStringList());
    // Only the old row and "Abwehr" are stored; id 2 stays free.
    QCOMPARE(scanRows(db, QStringLiteral("SELECT id || ':' || name FROM situation ORDER BY id")),
             (QStringList{"1:Ueberzahl", "3:Abwehr"}));
    QVERIFY(!situations->isDirty());
    // The old fault is still there, unchanged.
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList{"clip.situation 4 -> 2"});
}

// A team's 1,200 appointments with their attendance and the team itself go
// in one action; the check at its end sees every removed id, in chunks, and
// the same action without the attendance rolls back whole.
void TstRemovalScan::manyRemovalsWithTheirReferencesInOneScope_data()
{
    QTest::addColumn<bool>("withAttendance");
    QTest::newRow("with the attendance") << true;
    QTest::newRow("attendance left") << false;
}

void TstRemovalScan::manyRemovalsWithTheirReferencesInOneScope()
{
    QFETCH(bool, withAttendance);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    // Each appointment i names team 2, and attendance row i names appointment i and player 1. This
    // makes 1200 pairs, enough for several chunks.
    QStringList termine;
    QStringList attendance;
    for (int id = 1; id <= 1200; ++id) {
        termine << QStringLiteral("(%1, '01.01.2024', 2, 1, 0)").arg(id);
        attendance << QStringLiteral("(%1, %1, 1, 1, '')").arg(id);
    }
    // The team has id 2 and the club id 1. Appointments and attendance are each written by one
    // INSERT.
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')"),
                              QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES "
                                             "(2, 1, 0, 0, 0)"),
                              QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna')"),
                              QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, saison) VALUES ")
                                  + termine.join(QLatin1Char(',')),
                              QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, "
                                             "bemerkung) VALUES ")
                                  + attendance.join(QLatin1Char(','))}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    BX_DB_TableModel *teams = db.getTableModel(eEntityTeam);
    BX_DB_TableModel *termineModel = db.getTableModel(eEntityTermin);
    BX_DB_TableModel *attendanceModel = db.getTableModel(eEntityTerminSpieler);
    BX_DB_Entity *team = teams->getEntity(2);
    // The last appointment falls into the last chunk. The tests check it both when it is removed
    // and when the rollback restores it.
    BX_DB_Entity *termin = termineModel->getEntity(1200);
    QVERIFY(team && termin);
    const QString before = dump(db.getSqlDatabase());

    MessageCatcher messages;
    QVERIFY(db.beginTransaction());
    // the appointments first: their rows are checked when the scope ends
    termineModel->setEntityFilter(team);
    // With the team filter set, this marks all of the team's appointments for removal.
    QVERIFY(termineModel->removeAllEntites());
    QVERIFY(termineModel->submitModel());
    // The team itself goes in the same scope, since its appointments are already submitted as
    // removed.
    QVERIFY(teams->removeEntity(team));
    QVERIFY(teams->submitModel());
    if (withAttendance) {
        // Clears the filter with an empty string before removing every attendance row.
        attendanceModel->setFilter(QString());
        QVERIFY(attendanceModel->removeAllEntites());
        QVERIFY(attendanceModel->submitModel());
    }
    // The commit succeeds only with the attendance gone. Otherwise every appointment, the team and
    // all rows roll back together.
    QCOMPARE(db.commitTransaction(), withAttendance);
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    if (!withAttendance) {
        QCOMPARE(messages.texts, QStringList{"Datenbankfehler: Entfernte Einträge werden noch verwendet von:\n"
                                             "- Anwesenheitsdaten\nEs wurde nichts entfernt."});
        // A failed commit leaves the whole file as before, even after 1201 submitted removals.
        QCOMPARE(dump(db.getSqlDatabase()), before);
        QVERIFY(!team->isRemoved());
        QCOMPARE(teams->getEntity(2), team);
        QVERIFY(termin && !termin->isRemoved());
        QCOMPARE(termineModel->getEntity(1200), termin);
        return;
    }
    QCOMPARE(messages.texts, QStringList());
    // Team, appointments and attendance are all gone, checked in one query as three counts.
    QCOMPARE(scanRows(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM team) || '|' || (SELECT COUNT(*) FROM termin) "
                                     "|| '|' || (SELECT COUNT(*) FROM termin_spieler)")),
             QStringList{"0|0|0"});
    QVERIFY(team->isRemoved());
}

BX_TEST_CLASS(TstRemovalScan)

#include "tst_removalscan.moc"
