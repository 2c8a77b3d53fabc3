// The database file: tables, columns, lookup rows, the upgrade of older files
// and the database id.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"
#include "BX_Util_String.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace BX_TestDb;

// Test slots, each checking one property of the database file that BX_DataBase::initDataBase
// creates or opens; the functions ending in _data supply the rows that QTest feeds to the slot of
// the same name.
class TstSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createStatementOutsideKinds_data();
    void createStatementOutsideKinds();
    void newFileColumns_data();
    void newFileColumns();
    void newFileHasExactlyTheTables();
    void parentFiltersUseAnIndex_data();
    void parentFiltersUseAnIndex();
    void newFileSeedRows_data();
    void newFileSeedRows();
    void newFileId();
    void reopenChangesNothing();
    void lookupRowsComeBackAndKeepNames();
    void oldLayoutGainsColumns();
    void storedId_data();
    void storedId();
    void memoryDatabaseGetsNewIdEachTime();
};

// QTest runs this before every test function, so each one starts from cleared settings and no
// earlier test can leak state into it.
void TstSchema::init()
{
    BX_Test::clearSettings();
}

void TstSchema::createStatementOutsideKinds_data()
{
    // kind is passed as a plain int so the data can hold values that are not valid eEntityType
    // values.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("empty");
    // Kinds -1, 21 and 100 lie outside the range that has tables, so their statement must be
    // empty; 0 and 20 are the two ends of that range.
    QTest::newRow("-1") << -1 << true;
    QTest::newRow("21") << 21 << true;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("ALH 0") << 0 << false;
    QTest::newRow("web 20") << 20 << false;
}

void TstSchema::createStatementOutsideKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, empty);
    // Out-of-range ints are cast too, which lets the test check that the function answers them
    // with an empty string instead of a statement.
    const QString sql = BX_Util_String::createTableModelString(static_cast<eEntityType>(kind));
    QCOMPARE(sql.isEmpty(), empty);
    // Only the prefix is checked, so the statement must open with the table name of the kind and
    // an int primary key named id.
    if (!empty)
        QVERIFY(sql.startsWith(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id int primary key")
                                   .arg(BX_Util_Global::tableName(kind))));
}

void TstSchema::newFileColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    // Eight lookup tables share this id plus name layout and are added in the loop below.
    const QString nameTable = QStringLiteral("id int,name varchar(50)");
    // Each expected entry is "name type" as written in the table; splitting on commas works
    // because none of the types contains a comma.
    auto row = [](const char *table, const QString &cols) {
        QTest::newRow(table) << QString::fromLatin1(table) << cols.split(QLatin1Char(','));
    };
    row("ausloesehandlung", QStringLiteral("id int,name varchar(50),situation int,code varchar(5000)"));
    row("playbook", QStringLiteral("id int,team int,ausloesehandlung int"));
    row("clip", QStringLiteral("id int,video int,von varchar(50),bis varchar(50),spieler int,situation int,"
                               "playbook int,bemerkung varchar(250),spieler2 int,spieler3 int,spieler4 int,"
                               "situation2 int,playbook2 int"));
    row("sammlung", QStringLiteral("id int,name varchar(50),code varchar(5000)"));
    for (const char *t : {"liga", "mannschaft", "position", "saison", "situation", "termin_art", "termin_status",
                          "verein"})
        row(t, nameTable);
    row("spiel_termin", QStringLiteral("id int,datum varchar(50),heim int,gast int,uhrzeit varchar(50),saison int,"
                                       "anwurf int,spiel_art int"));
    row("spiel_spieler", QStringLiteral("id int,spiel_termin int,spieler int,nummer int,spieler_typ int,"
                                        "code varchar(500),team int"));
    row("spieler", QStringLiteral("id int,name varchar(50),groesse int,gewicht int,datum varchar(50),"
                                  "bemerkung varchar(50)"));
    row("team", QStringLiteral("id int,verein int,mannschaft int,liga int,saison int"));
    row("team_spieler", QStringLiteral("id int,team int,spieler int,nummer int,position int,bemerkung varchar(50)"));
    row("termin", QStringLiteral("id int,datum varchar(50),team int,termin_art int,von varchar(50),"
                                 "bis varchar(50),ort varchar(50),bemerkung varchar(50),saison int"));
    row("termin_spieler", QStringLiteral("id int,termin int,spieler int,termin_status int,bemerkung varchar(50)"));
    row("video", QStringLiteral("id int,datum varchar(50),heim int,gast int,filename varchar(250),"
                                "bemerkung varchar(250),saison int,url varchar(255)"));
    row("web_browser", QStringLiteral("id int,name varchar(50),url varchar(500),team int"));
    row("globals", QStringLiteral("id int,value varchar(50)"));
}

void TstSchema::newFileColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    // true is passed when a fresh file is wanted; the reopen tests pass false for a file that
    // already exists.
    QVERIFY(db.initDataBase(file, true));
    QCOMPARE(columns(db.getSqlDatabase(), table), expected);

    // the table model of the kind sees the same columns, in the same order
    const eEntityType kind = BX_Util_Global::entityType(table);
    // A table that maps to no entity kind has no model, so only its SQL columns are compared.
    if (kind != eEntityNone) {
        BX_DB_TableModel *model = db.getTableModel(kind);
        QVERIFY(model);
        QCOMPARE(model->columnCount(), expected.size());
        // The text before the first space is the column name, for example "name varchar(50)" gives
        // "name", which must match the model's column list in order.
        QStringList names;
        for (const QString &c : expected)
            names << c.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(BX_DB_TableModel::columnNames(kind), names);
    }
}

void TstSchema::newFileHasExactlyTheTables()
{
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, true));
    QStringList expected;
    // Every kind from 0 up to eEntityCount gives one table, and globals is added because it
    // belongs to no kind.
    for (int t = 0; t < eEntityCount; ++t)
        expected << BX_Util_Global::tableName(t);
    expected << QStringLiteral("globals");
    // Both lists are compared sorted, so the check does not depend on the numbering of the kinds.
    expected.sort();
    QCOMPARE(tables(db.getSqlDatabase()), expected);
    // 22 means 21 kind tables plus globals; a new kind makes this fail, so the expected column
    // lists above must be extended with it.
    QCOMPARE(expected.size(), 22);
    QVERIFY(QFile::exists(file));
}

void TstSchema::newFileSeedRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");
    // Each entry is "id:name", the form idNames returns; liga is created without any seed rows.
    QTest::newRow("position") << QStringLiteral("position")
                              << QStringList{"1:TW", "2:LA", "3:RL", "4:RM", "5:RR", "6:RA", "7:KR"};
    QTest::newRow("termin_art") << QStringLiteral("termin_art")
                                << QStringList{"1:Training", "2:Punktspiel", "3:Pokalspiel",
                                               "4:Freundschaftsspiel", "5:Turnier", "6:Event"};
    QTest::newRow("termin_status") << QStringLiteral("termin_status")
                                   << QStringList{"1:Anwesend", "2:Passiv", "3:Entschuldigt", "4:Unentschuldigt",
                                                  "5:Verletzt"};
    QTest::newRow("liga stays empty") << QStringLiteral("liga") << QStringList{};
}

void TstSchema::newFileSeedRows()
{
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
    QCOMPARE(idNames(db.getSqlDatabase(), table), rows);
    // the model shows every row and continues after the highest seeded id
    BX_DB_TableModel *model = db.getTableModel(BX_Util_Global::entityType(table));
    // The seeded ids run from 1 to n, so the highest id equals the row count: position has 7 rows
    // and max id 7, liga 0 and 0.
    QCOMPARE(model->rowCount(), rows.size());
    QCOMPARE(model->filter(), QString());
    QCOMPARE(model->getMaxId(), rows.size());
}

void TstSchema::newFileId()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
    const QVariantList stored = column(db.getSqlDatabase(), QStringLiteral("SELECT value FROM globals"));
    // A new file holds exactly one row in globals.
    QCOMPARE(stored.size(), 1);
    const QString id = stored.first().toString();
    // 38 characters are 32 hex digits, 4 hyphens and 2 braces; the pattern also demands lower case
    // and is anchored at both ends.
    QCOMPARE(id.size(), 38);
    QVERIFY(QRegularExpression(QStringLiteral(
                                   "^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                .match(id)
                .hasMatch());
    // The database name reported by the object is the stored id, and it lives in the row with id
    // 1.
    QCOMPARE(db.getDatabaseName(), id);
    QCOMPARE(column(db.getSqlDatabase(), QStringLiteral("SELECT id FROM globals")), QVariantList{1});
}

void TstSchema::parentFiltersUseAnIndex_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("game rows of a game") << "spiel_spieler" << "spiel_termin";
    QTest::newRow("game rows of a player") << "spiel_spieler" << "spieler";
    QTest::newRow("squad of a team") << "team_spieler" << "team";
    QTest::newRow("squads of a player") << "team_spieler" << "spieler";
    QTest::newRow("attendance of an appointment") << "termin_spieler" << "termin";
    QTest::newRow("attendance of a player") << "termin_spieler" << "spieler";
    QTest::newRow("clips of a video") << "clip" << "video";
}

void TstSchema::parentFiltersUseAnIndex()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    BX_DataBase db(nullptr);
    // ":memory:" opens an SQLite database that exists only in memory, so no file is written.
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QSqlQuery query(db.getSqlDatabase());
    // In SQLite's EXPLAIN QUERY PLAN output, column 3 of each row is the readable detail text.
    QVERIFY(query.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE %2 = 1").arg(table, column)));
    QString plan;
    while (query.next())
        plan += query.value(3).toString() + QLatin1Char('\n');
    // A full table scan has no "USING INDEX" in its detail; the whole plan is printed when the
    // check fails.
    QVERIFY2(plan.contains(QLatin1String("USING INDEX")), qPrintable(plan));
}

void TstSchema::reopenChangesNothing()
{
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, true));
    const QString id = db.getDatabaseName();
    // The full dump taken before reopening with false must come back byte for byte the same, so
    // opening an existing file neither reseeds nor rewrites anything.
    const QString before = dump(db.getSqlDatabase());
    QVERIFY(db.initDataBase(file, false));
    QCOMPARE(db.getDatabaseName(), id);
    QCOMPARE(dump(db.getSqlDatabase()), before);
}

void TstSchema::lookupRowsComeBackAndKeepNames()
{
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, true));
    }
    QString error;
    // Two seed rows are deleted and a third is renamed, then the file is opened again.
    QVERIFY2(execOnFile(file, {QStringLiteral("DELETE FROM position WHERE id = 3"),
                               QStringLiteral("DELETE FROM termin_status WHERE id = 5"),
                               QStringLiteral("UPDATE termin_art SET name = 'Liga' WHERE id = 2")},
                        &error),
             qPrintable(error));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    // Reopening puts the deleted seed rows back under their seed names.
    QCOMPARE(idNames(db.getSqlDatabase(), QStringLiteral("position")),
             (QStringList{"1:TW", "2:LA", "3:RL", "4:RM", "5:RR", "6:RA", "7:KR"}));
    QCOMPARE(idNames(db.getSqlDatabase(), QStringLiteral("termin_status")).last(), QStringLiteral("5:Verletzt"));
    // A seed row that still exists keeps the name stored in it instead of getting its seed name
    // again.
    QCOMPARE(idNames(db.getSqlDatabase(), QStringLiteral("termin_art")).at(1), QStringLiteral("2:Liga"));
    // the cached entity of the kept row carries the stored name
    BX_DB_Entity *art = db.getTableModel(eEntityTerminArt)->getEntity(2);
    QVERIFY(art);
    QCOMPARE(QString(art->name()), QStringLiteral("Liga"));
}

void TstSchema::oldLayoutGainsColumns()
{
    const QString file = BX_Test::tempDatabasePath();
    QString error;
    // a file of an earlier version: clips without the guest columns, squad
    // rows without remark, videos without address
    QVERIFY2(execOnFile(file,
                        {QStringLiteral("CREATE TABLE clip (id int primary key, video int, von varchar(50), "
                                        "bis varchar(50), spieler int, situation int, bemerkung varchar(250))"),
                         QStringLiteral("CREATE TABLE team_spieler (id int primary key, team int, spieler int, "
                                        "nummer int, position int)"),
                         QStringLiteral("CREATE TABLE video (id int primary key, datum varchar(50), heim int, "
                                        "gast int, filename varchar(250), bemerkung varchar(250), saison int)"),
                         QStringLiteral("INSERT INTO clip VALUES (1, 4, '00:00:10', '00:00:20', 0, 0, 'alt')"),
                         QStringLiteral("INSERT INTO team_spieler VALUES (1, 2, 3, 7, 13)"),
                         QStringLiteral("INSERT INTO video VALUES (1, '01.02.2020', 1, 2, 'a.mp4', '', 0)")},
                        &error),
             qPrintable(error));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    QSqlDatabase sql = db.getSqlDatabase();
    // The first seven columns are the old ones; the six added columns follow in this order.
    QCOMPARE(columns(sql, QStringLiteral("clip")).mid(7),
             (QStringList{"playbook int", "spieler2 int", "spieler3 int", "spieler4 int", "situation2 int",
                          "playbook2 int"}));
    QCOMPARE(columns(sql, QStringLiteral("team_spieler")).last(), QStringLiteral("bemerkung varchar(50)"));
    QCOMPARE(columns(sql, QStringLiteral("video")).last(), QStringLiteral("url varchar(255)"));

    // the models of this very session see the new columns
    BX_DB_TableModel *videos = db.getTableModel(eEntityVideo);
    // 8 columns are the seven old video columns plus url, which is column 7 when counting from 0.
    QCOMPARE(videos->columnCount(), 8);
    BX_DB_Entity *video = videos->getEntity(1);
    QVERIFY(video);
    // An existing row reads the added column as an empty string.
    QCOMPARE(QString(video->url()), QString());
    const int row = videos->rowOfId(1);
    QVERIFY(row >= 0);
    // Writing through the model after the upgrade must reach the new column in the file.
    QVERIFY(videos->setData(videos->index(row, 7), QStringLiteral("http://example.org/v.mp4")));
    QVERIFY(videos->submitModel());
    QCOMPARE(column(sql, QStringLiteral("SELECT url FROM video WHERE id = 1")),
             QVariantList{QStringLiteral("http://example.org/v.mp4")});

    // a remark made of digits stays the text it was
    BX_DB_TableModel *squad = db.getTableModel(eEntityTeamSpieler);
    // Column 5 is the added remark column of the squad table.
    QCOMPARE(squad->columnCount(), 6);
    const int squadRow = squad->rowOfId(1);
    // "007" must be stored as the same text, with its leading zeros kept, and not turned into the
    // number 7.
    QVERIFY(squad->setData(squad->index(squadRow, 5), QStringLiteral("007")));
    QVERIFY(squad->submitModel());
    QCOMPARE(column(sql, QStringLiteral("SELECT bemerkung FROM team_spieler WHERE id = 1")),
             QVariantList{QStringLiteral("007")});

    // an existing clip reads no entity in the added reference columns
    BX_DB_Entity *clip = db.getTableModel(eEntityClip)->getEntity(1);
    QVERIFY(clip);
    // The old clip now carries 13 values; column 12 is the last added reference column and reads
    // 0.
    QCOMPARE(clip->rowValues().size(), 13);
    QCOMPARE(clip->intValue(12), 0);
}

void TstSchema::storedId_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // Only a lower-case uuid in braces is accepted; every other row below falls back to "default".
    const QString good = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    QTest::newRow("braced uuid") << good << good;
    QTest::newRow("path") << QStringLiteral("../../.ssh") << QStringLiteral("default");
    QTest::newRow("empty") << QString() << QStringLiteral("default");
    QTest::newRow("upper case") << good.toUpper() << QStringLiteral("default");
    QTest::newRow("no braces") << good.mid(1, 36) << QStringLiteral("default");
    QTest::newRow("trailing slash") << good + QStringLiteral("/x") << QStringLiteral("default");
    // an end-of-line anchor would let these through
    QTest::newRow("trailing line break") << good + QStringLiteral("\n") << QStringLiteral("default");
    QTest::newRow("second line") << good + QStringLiteral("\n../x") << QStringLiteral("default");
}

void TstSchema::storedId()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const QString file = BX_Test::tempDatabasePath();
    // A separate named connection writes the fixture, so it cannot clash with the connection
    // BX_DataBase opens later.
    QSqlDatabase fixture = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("storedId"));
    {
        fixture.setDatabaseName(file);
        QVERIFY(fixture.open());
        QSqlQuery q(fixture);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE globals (id int primary key, value varchar(50))")));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO globals (id, value) VALUES (1, :v)")));
        // The value is bound, not pasted into the SQL, so line breaks and path characters are
        // stored exactly as given.
        q.bindValue(QStringLiteral(":v"), stored);
        QVERIFY(q.exec());
        fixture.close();
    }
    // The handle is reset before removeDatabase because Qt warns while copies of a connection are
    // still alive.
    fixture = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("storedId"));

    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    QCOMPARE(db.getDatabaseName(), expected);
    // the stored value is left as it was
    QCOMPARE(column(db.getSqlDatabase(), QStringLiteral("SELECT value FROM globals")), QVariantList{stored});
}

void TstSchema::memoryDatabaseGetsNewIdEachTime()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    const QString first = db.getDatabaseName();
    // Each in-memory database starts empty, so a valid id and the 7 position seed rows are created
    // on every init.
    QVERIFY(BX_DataBase::isValidDatabaseName(first));
    QCOMPARE(idNames(db.getSqlDatabase(), QStringLiteral("position")).size(), 7);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(BX_DataBase::isValidDatabaseName(db.getDatabaseName()));
    // A second init on ":memory:" gets a new database, so it must carry a different id.
    QVERIFY(db.getDatabaseName() != first);
}

BX_TEST_CLASS(TstSchema)
#include "tst_schema.moc"
