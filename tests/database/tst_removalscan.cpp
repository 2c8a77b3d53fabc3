// Every removal of the table models, with the reference operations that go
// before it, leaves no row that names a missing one: ids are handed out
// again after a reopen, so such a row would point at the next new row.
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModel.h"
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

using Removal = std::function<bool(BX_DataBase &)>;

BX_DB_Entity *entity(BX_DataBase &db, eEntityType type, int id)
{
    return db.getTableModel(type)->getEntity(id);
}

// the row goes at table level, submitted on its own
bool removeAndSubmit(BX_DataBase &db, eEntityType type, int id)
{
    BX_DB_TableModel *model = db.getTableModel(type);
    return model->removeEntity(model->getEntity(id)) && model->submitModel();
}

QStringList rows(BX_DataBase &db, const QString &sql)
{
    QStringList result;
    for (const QVariant &v : column(db.getSqlDatabase(), sql))
        result << v.toString();
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Removal)

class TstRemovalScan : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void removalLeavesNoReference_data();
    void removalLeavesNoReference();
    void rolledBackClipRemovalKeepsCollection();
};

void TstRemovalScan::removalLeavesNoReference_data()
{
    QTest::addColumn<Removal>("removal");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QStringList>("clips"); // "id:video|spieler|situation|playbook|spieler2|situation2|playbook2"

    const QStringList allClips{"1:1|1|1|1|0|0|0", "2:2|1|0|0|2|1|1", "3:1|2|0|0|0|0|0"};
    QTest::newRow("video with its clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->removeReferringRows(entity(db, eEntityVideo, 1))
               && removeAndSubmit(db, eEntityVideo, 1);
    }) << "2,0.5" << QStringList{"2:2|1|0|0|2|1|1"};
    QTest::newRow("clip at table level") << Removal([](BX_DataBase &db) {
        return removeAndSubmit(db, eEntityClip, 2);
    }) << "1,1.0;3,1.0" << QStringList{"1:1|1|1|1|0|0|0", "3:1|2|0|0|0|0|0"};
    QTest::newRow("two clips at once") << Removal([](BX_DataBase &db) {
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        return clips->removeEntities({clips->getEntity(1), clips->getEntity(3)}) == 2 && clips->submitModel();
    }) << "2,0.5" << QStringList{"2:2|1|0|0|2|1|1"};
    QTest::newRow("player cleared from clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->removeReference(entity(db, eEntitySpieler, 1))
               && removeAndSubmit(db, eEntitySpieler, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|0|1|1|0|0|0", "2:2|0|0|0|2|1|1", "3:1|2|0|0|0|0|0"};
    QTest::newRow("player merged in clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->mergeReferences(entity(db, eEntitySpieler, 2),
                                                              entity(db, eEntitySpieler, 1))
               && removeAndSubmit(db, eEntitySpieler, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|2|1|1|0|0|0", "2:2|2|0|0|2|1|1", "3:1|2|0|0|0|0|0"};
    QTest::newRow("situation with its set plays") << Removal([](BX_DataBase &db) {
        BX_DB_Entity *situation = entity(db, eEntitySituation, 1);
        return db.getTableModel(eEntityALH)->removeReference(situation)
               && db.getTableModel(eEntityClip)->removeReference(situation)
               && removeAndSubmit(db, eEntitySituation, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|1|0|0|0|0|0", "2:2|1|0|0|2|0|0", "3:1|2|0|0|0|0|0"};
    QTest::newRow("set play with its playbook rows") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityPlaybook)->removeReference(entity(db, eEntityALH, 1))
               && removeAndSubmit(db, eEntityALH, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|1|1|0|0|0|0", "2:2|1|0|0|2|1|0", "3:1|2|0|0|0|0|0"};
    QTest::newRow("playbook row cleared from clips") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityClip)->removeReference(entity(db, eEntityPlaybook, 1))
               && removeAndSubmit(db, eEntityPlaybook, 1);
    }) << "1,1.0;2,0.5;3,1.0" << QStringList{"1:1|1|1|0|0|0|0", "2:2|1|0|0|2|1|0", "3:1|2|0|0|0|0|0"};
    QTest::newRow("game with its player rows") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntitySpielSpieler)->removeReferringRows(entity(db, eEntitySpiel, 1))
               && removeAndSubmit(db, eEntitySpiel, 1);
    }) << "1,1.0;2,0.5;3,1.0" << allClips;
    QTest::newRow("appointment with its attendance") << Removal([](BX_DataBase &db) {
        return db.getTableModel(eEntityTerminSpieler)->removeReferringRows(entity(db, eEntityTermin, 1))
               && removeAndSubmit(db, eEntityTermin, 1);
    }) << "1,1.0;2,0.5;3,1.0" << allClips;
    QTest::newRow("every clip") << Removal([](BX_DataBase &db) {
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        clips->fetchAllRows();
        return clips->removeAllEntites() && clips->submitModel();
    }) << "" << QStringList();
}

void TstRemovalScan::removalLeavesNoReference()
{
    QFETCH(Removal, removal);
    QFETCH(QString, collection);
    QFETCH(QStringList, clips);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, world));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    auto *sammlung = dynamic_cast<BX_DB_EntitySammlung *>(entity(db, eEntitySammlung, 1));
    QVERIFY(sammlung);
    QCOMPARE(sammlung->itemCount(), 3);

    MessageCatcher messages;
    QVERIFY(removal(db));
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
    QCOMPARE(rows(db, QStringLiteral("SELECT code FROM sammlung")), QStringList{collection});
    QCOMPARE(rows(db, QStringLiteral("SELECT id || ':' || video || '|' || spieler || '|' || situation || '|' || "
                                     "playbook || '|' || spieler2 || '|' || situation2 || '|' || playbook2 "
                                     "FROM clip ORDER BY id")),
             clips);
    // the cached collection plays what the file holds
    QCOMPARE(QString(sammlung->code()), collection);
    QCOMPARE(QString(sammlung->sammlungString()), collection);
}

// A clip removal that the action rolls back leaves the collection whole, in
// the file and in the cached entity.
void TstRemovalScan::rolledBackClipRemovalKeepsCollection()
{
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, world));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    auto *sammlung = dynamic_cast<BX_DB_EntitySammlung *>(entity(db, eEntitySammlung, 1));
    BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
    QVERIFY(db.beginTransaction());
    QVERIFY(clips->removeEntity(clips->getEntity(2)));
    QVERIFY(clips->submitModel());
    QCOMPARE(QString(sammlung->code()), QStringLiteral("1,1.0;3,1.0"));
    db.rollbackTransaction();
    QCOMPARE(rows(db, QStringLiteral("SELECT code FROM sammlung")), QStringList{"1,1.0;2,0.5;3,1.0"});
    QCOMPARE(QString(sammlung->code()), QStringLiteral("1,1.0;2,0.5;3,1.0"));
    QCOMPARE(sammlung->itemCount(), 3);
    QVERIFY(clips->getEntity(2) && !clips->getEntity(2)->isRemoved());
    QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
}

BX_TEST_CLASS(TstRemovalScan)

#include "tst_removalscan.moc"
