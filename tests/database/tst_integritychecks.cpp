// The smaller guards of the data layer: a reference operation never writes
// another party's pending edits, a failed reference question counts as
// "referenced", and the game-row list add checks what it wrote.
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QTest>
#include <memory>

using namespace BX_TestDb;

namespace {

std::unique_ptr<BX_DataBase> openWith(const QStringList &statements, QString *file = nullptr)
{
    const QString path = BX_Test::tempDatabasePath();
    if (file)
        *file = path;
    {
        auto db = std::make_unique<BX_DataBase>(nullptr);
        if (!db->initDataBase(path, true))
            return nullptr;
    }
    if (!statements.isEmpty() && !execOnFile(path, statements))
        return nullptr;
    auto db = std::make_unique<BX_DataBase>(nullptr);
    MessageCatcher consent; // a helper table of a fixture is no table of the program
    if (!db->initDataBase(path, false))
        return nullptr;
    return db;
}

QStringList integrityRows(BX_DataBase &db, const QString &sql)
{
    QStringList result;
    for (const QVariant &v : column(db.getSqlDatabase(), sql))
        result << v.toString();
    return result;
}

const QString clipRows = QStringLiteral("SELECT id || ':' || video || '|' || spieler || '|' || bemerkung FROM clip "
                                        "ORDER BY id");

} // namespace

class TstIntegrityChecks : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void clipReferencesKeepOthersEdits_data();
    void clipReferencesKeepOthersEdits();
    void referringRowsKeepOthersEdits();
    void failedReferenceQuestionCountsAsReferenced();
    void idPairUsesOwnColumnNames();
    void refusedSchemaKeepsOpenDatabase_data();
    void refusedSchemaKeepsOpenDatabase();
};

// The clip model shows video 1 and holds the user's unaccepted edits: a
// changed remark, a removed clip and a new clip. Removing a player's
// references (also from a clip of video 2, outside the filter) writes only
// the references; the edits stay pending and are written by the user's own
// accept.
void TstIntegrityChecks::clipReferencesKeepOthersEdits_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QStringList>("afterOperation");
    QTest::addColumn<QStringList>("afterAccept");
    QTest::newRow("remove") << false
                            << QStringList{"1:1|0|a", "2:2|0|b", "3:1|2|c"}
                            << QStringList{"1:1|0|neu", "2:2|0|b", "4:1|0|frisch"};
    QTest::newRow("merge") << true
                           << QStringList{"1:1|2|a", "2:2|2|b", "3:1|2|c"}
                           << QStringList{"1:1|2|neu", "2:2|2|b", "4:1|0|frisch"};
}

void TstIntegrityChecks::clipReferencesKeepOthersEdits()
{
    QFETCH(bool, merge);
    QFETCH(QStringList, afterOperation);
    QFETCH(QStringList, afterAccept);
    auto db = openWith(
        {QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna'), (2, 'Bea')"),
         QStringLiteral("INSERT INTO video (id, datum) VALUES (1, '01.01.2024'), (2, '02.01.2024')"),
         QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, "
                        "spieler3, spieler4, situation2, playbook2) VALUES "
                        "(1, 1, '00:00:01', '00:00:02', 1, 0, 0, 'a', 0, 0, 0, 0, 0), "
                        "(2, 2, '00:00:03', '00:00:04', 1, 0, 0, 'b', 0, 0, 0, 0, 0), "
                        "(3, 1, '00:00:05', '00:00:06', 2, 0, 0, 'c', 0, 0, 0, 0, 0)")});
    QVERIFY(db);
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    BX_DB_Entity *anna = db->getTableModel(eEntitySpieler)->getEntity(1);
    BX_DB_Entity *bea = db->getTableModel(eEntitySpieler)->getEntity(2);
    BX_DB_Entity *video1 = db->getTableModel(eEntityVideo)->getEntity(1);
    QVERIFY(clips->setEntityFilter(video1));
    const QString filter = clips->filter();
    auto *first = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    auto *third = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(3));
    QVERIFY(first && third);
    QVERIFY(clips->setBemerkung(first, QStringLiteral("neu")));
    QVERIFY(clips->removeEntity(third));
    BX_DB_EntityClip *fresh = clips->insertClip(1, BX_Util_Time(QTime(0, 0, 7)), BX_Util_Time(QTime(0, 0, 8)), 0, 0,
                                                0, BX_Util_String(QStringLiteral("frisch")), 0, 0, 0, 0, 0, {});
    QVERIFY(fresh);
    QCOMPARE(fresh->id, 4);

    QVERIFY(merge ? clips->mergeReferences(bea, anna) : clips->removeReference(anna));

    QCOMPARE(integrityRows(*db, clipRows), afterOperation);
    QCOMPARE(clips->filter(), filter);
    QVERIFY(clips->isDirty());
    QCOMPARE(QString(first->bemerkung()), QStringLiteral("neu"));
    QCOMPARE(first->getSpieler1Heim(), merge ? bea : nullptr);
    QVERIFY(third->isRemoved());
    QVERIFY(clips->getEntity(3) == third);
    QVERIFY(clips->getEntity(4) == fresh);
    QVERIFY(!fresh->isRemoved());
    QCOMPARE(clips->rowCount(), 3);

    QVERIFY(clips->submitModel());
    QCOMPARE(integrityRows(*db, clipRows), afterAccept);
    QVERIFY(clips->getEntity(1) == first);
    QVERIFY(clips->getEntity(3) == nullptr);
    QCOMPARE(danglingReferences(db->getSqlDatabase()), QStringList());
}

// The same for the rows that go with a removed row: an appointment's
// attendance goes, while the attendance model shows another appointment
// with a changed status that the user has not accepted yet.
void TstIntegrityChecks::referringRowsKeepOthersEdits()
{
    auto db = openWith(
        {QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna'), (2, 'Bea')"),
         QStringLiteral("INSERT INTO termin (id, datum, team, termin_art) VALUES (1, '01.01.2024', 0, 1), "
                        "(2, '02.01.2024', 0, 1)"),
         QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES "
                        "(1, 1, 1, 1, ''), (2, 1, 2, 1, ''), (3, 2, 1, 1, ''), (4, 2, 2, 1, '')")});
    QVERIFY(db);
    auto *attendance = qobject_cast<BX_DB_TableModelTerminSpieler *>(db->getTableModel(eEntityTerminSpieler));
    BX_DB_Entity *first = db->getTableModel(eEntityTermin)->getEntity(1);
    BX_DB_Entity *second = db->getTableModel(eEntityTermin)->getEntity(2);
    QVERIFY(attendance->setEntityFilter(second));
    const QString filter = attendance->filter();
    auto *entry = static_cast<BX_DB_EntityTerminSpieler *>(attendance->getEntity(3));
    QVERIFY(attendance->setStatus(entry, 3));

    QVERIFY(attendance->removeReferringRows(first));

    const QString sql = QStringLiteral("SELECT id || ':' || termin || '|' || termin_status FROM termin_spieler "
                                       "ORDER BY id");
    QCOMPARE(integrityRows(*db, sql), (QStringList{"3:2|1", "4:2|1"}));
    QCOMPARE(attendance->filter(), filter);
    QVERIFY(attendance->isDirty());
    QCOMPARE(entry->intValue(3), 3);
    QVERIFY(attendance->getEntity(1) == nullptr);
    QVERIFY(attendance->submitModel());
    QCOMPARE(integrityRows(*db, sql), (QStringList{"3:2|3", "4:2|1"}));
    QCOMPARE(danglingReferences(db->getSqlDatabase()), QStringList());
}

// An attendance table without its appointment column cannot answer: the
// appointment counts as used (a removal asks first) and the user is told.
void TstIntegrityChecks::failedReferenceQuestionCountsAsReferenced()
{
    auto db = openWith({QStringLiteral("DROP TABLE termin_spieler"),
                        QStringLiteral("CREATE TABLE termin_spieler (id int primary key, spieler int)"),
                        QStringLiteral("INSERT INTO termin (id, datum, team, termin_art) VALUES (1, '01.01.2024', 0, 1)")});
    QVERIFY(db);
    MessageCatcher messages;
    QVERIFY(!db->terminIsEmpty(1));
    QCOMPARE(messages.texts.size(), 1);
    // the coach's sentence names the file; SQLite's own words follow as the detail
    QVERIFY2(messages.texts.first().startsWith(QStringLiteral("Die Datenbank")), qPrintable(messages.texts.first()));
    QVERIFY2(messages.texts.first().contains(QStringLiteral("termin")), qPrintable(messages.texts.first()));
}

// A column name read from the file is no SQL: a hostile one would turn the
// question "is the player in this team?" into "is there any row?".
void TstIntegrityChecks::idPairUsesOwnColumnNames()
{
    auto db = openWith({QStringLiteral("DROP TABLE team_spieler"),
                        QStringLiteral("CREATE TABLE team_spieler (id int primary key, \"id = id OR 1\" int, "
                                       "spieler int, nummer int, position int, bemerkung varchar(50))"),
                        QStringLiteral("INSERT INTO team_spieler VALUES (1, 3, 9, 0, 0, '')")});
    QVERIFY(db);
    auto *squad = qobject_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    squad->setFilter(QStringLiteral("id = 2")); // the stored row lies outside
    QCOMPARE(squad->rowCount(), 0);
    QVERIFY(!squad->hasTeamSpieler(77, 9));
}

// A file whose lookup rows or upgrade the file itself refuses is not opened:
// the database open before stays open with its objects, and the file keeps
// what it held.
void TstIntegrityChecks::refusedSchemaKeepsOpenDatabase_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("before");
    QTest::newRow("seeding refused")
        << QStringList{QStringLiteral("DELETE FROM position"),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON position BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END")}
        << QStringLiteral("SELECT COUNT(*) FROM position") << QStringLiteral("0");
    QTest::newRow("upgrade refused")
        << QStringList{QStringLiteral("DROP TABLE clip"), QStringLiteral("CREATE VIEW clip AS SELECT 1 AS id")}
        << QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'clip'") << QStringLiteral("view");
}

void TstIntegrityChecks::refusedSchemaKeepsOpenDatabase()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, check);
    QFETCH(QString, before);
    // one facade at a time: they share the program's connection name
    const QString refusing = BX_Test::tempDatabasePath();
    {
        BX_DataBase other(nullptr);
        QVERIFY(other.initDataBase(refusing, true));
    }
    QVERIFY(execOnFile(refusing, statements));
    QString first;
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')")}, &first);
    QVERIFY(db);
    BX_DB_Entity *tv = db->getTableModel(eEntityVerein)->getEntity(1);
    QVERIFY(tv);

    QVERIFY(!db->initDataBase(refusing, false));
    QVERIFY(db->lastOpenError().contains(QStringLiteral("kann nicht eingerichtet werden")));
    QCOMPARE(db->getSqlDatabase().databaseName(), first);
    QVERIFY(db->getTableModel(eEntityVerein)->getEntity(1) == tv);
    QCOMPARE(idNames(db->getSqlDatabase(), QStringLiteral("verein")), QStringList{"1:TV"});

    QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
    probe.setDatabaseName(refusing);
    QVERIFY(probe.open());
    QCOMPARE(column(probe, check).value(0).toString(), before);
    probe.close();
    probe = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
}

BX_TEST_CLASS(TstIntegrityChecks)

#include "tst_integritychecks.moc"
