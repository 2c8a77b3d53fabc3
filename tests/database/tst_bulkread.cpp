// The bulk reads (of many ids, of the rows of many parents, of a whole table)
// give the same objects as reading them one by one: one object per id,
// pending edits kept, removed and missing rows left out.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestGameFixture.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QSqlQuery>
#include <QTest>

using namespace BX_TestDb;

namespace {

// Reads the game-player table straight through the given connection, past any model, as
// "id:nummer" strings in id order. A failed query gives a one-item list holding the error text, so
// a comparison against expected rows fails and shows the error instead of quietly matching an
// empty list.
QStringList idNumbers(QSqlDatabase db)
{
    QSqlQuery query(db);
    QStringList list;
    if (!query.exec(QStringLiteral("SELECT id, nummer FROM spiel_spieler ORDER BY id")))
        return {query.lastError().text()};
    while (query.next())
        list << QStringLiteral("%1:%2").arg(query.value(0).toInt()).arg(query.value(1).toInt());
    return list;
}

}

// Each private slot is one test. A slot ending in _data fills the table that the slot of the same
// name reads row by row with QFETCH.
class TstBulkRead : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so settings stored by one case cannot
    // steer the next.
    void init() { BX_Test::clearSettings(); }
    void sameObjectsAsOneByOne_data();
    void sameObjectsAsOneByOne();
    void rowsOfParents_data();
    void rowsOfParents();
    void sameIdStoredTwice();
    void storedConditionOnlyWithoutPendingEdits();
    void pendingEditOfOtherGameSurvivesLoad_data();
    void pendingEditOfOtherGameSurvivesLoad();
    void readInsideRolledBackScope_data();
    void readInsideRolledBackScope();
    void otherFileOpened();
    void loadedRowsOfRemovedGame();
    void refusedTeamRowsAtLoad();
};

// "before" names a setup step the test applies to the club model before the bulk read. "names"
// lists the expected names in the order the read returns them, which follows the order of the ids
// asked. For example, "one pending removal" asks 1, 2, 3 and expects TV, VfL, because the removed
// row 2 is left out.
void TstBulkRead::sameObjectsAsOneByOne_data()
{
    QTest::addColumn<QString>("before"); // what the model holds before the bulk read
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing cached") << "" << QList<int>{3, 1, 2} << QStringList{"VfL", "TV", "SC"};
    QTest::newRow("one cached with a pending edit")
        << "edit 1" << QList<int>{1, 2} << QStringList{"TV Nord", "SC"};
    QTest::newRow("one pending removal") << "remove 2" << QList<int>{1, 2, 3} << QStringList{"TV", "VfL"};
    // The inserted club gets id 4, one past the stored 3. Asking 4 first and getting "Neu" first
    // shows that a pending insert is found by id like a stored row.
    QTest::newRow("one pending insert") << "insert" << QList<int>{4, 1} << QStringList{"Neu", "TV"};
    // Id 99 has no stored row and 0 is no id, so the only result is SC: ids without a row add
    // nothing, not an empty entry.
    QTest::newRow("missing and none") << "" << QList<int>{99, 0, 2} << QStringList{"SC"};
    // A repeated id gives two entries. The loop below then checks that both are the one object
    // getEntity returns.
    QTest::newRow("an id twice") << "" << QList<int>{2, 2} << QStringList{"SC", "SC"};
    // A model filter of "id = 1" does not narrow the bulk read: ids 2 and 3 still come back.
    QTest::newRow("outside the filter") << "filter 1" << QList<int>{2, 3} << QStringList{"SC", "VfL"};
}

void TstBulkRead::sameObjectsAsOneByOne()
{
    QFETCH(QString, before);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, names);
    // The first BX_DataBase lives only in its own scope, so it is gone before execOnFile writes
    // rows into the file and the file is opened again. The model therefore starts with nothing
    // cached.
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV'), (2, 'SC'), (3, 'VfL')")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
    // Keeps the object touched before the read, so the test can check later that the bulk read
    // hands back that very object rather than a second copy.
    BX_DB_Entity *held = nullptr;
    if (before == QLatin1String("edit 1")) {
        held = verein->getEntity(1);
        QVERIFY(verein->setVerein(held, QStringLiteral("TV Nord")));
    } else if (before == QLatin1String("remove 2")) {
        held = verein->getEntity(2);
        QVERIFY(verein->removeEntity(held));
    } else if (before == QLatin1String("insert")) {
        held = verein->insertVerein(QStringLiteral("Neu"));
        QCOMPARE(held->id, 4);
    } else if (before == QLatin1String("filter 1")) {
        verein->setFilter(QStringLiteral("id = 1"));
    }

    const QList<BX_DB_Entity *> read = verein->getEntities(ids);
    QStringList readNames;
    for (BX_DB_Entity *entity : read) {
        readNames << QString(entity->name());
        // the one object of its id, whichever way it is asked for
        QVERIFY(verein->getEntity(entity->id) == entity);
        QVERIFY(!entity->isRemoved());
    }
    QCOMPARE(readNames, names);
    // Each held object must be in the result, except the removed one, which a bulk read leaves
    // out.
    if (held && before != QLatin1String("remove 2"))
        QVERIFY(read.contains(held));
    // getEntity still gives the removed object, flagged as removed. A one-by-one read returns it,
    // while the bulk read above skipped it.
    if (before == QLatin1String("remove 2")) {
        QVERIFY(held->isRemoved());
        QVERIFY(verein->getEntity(2) == held);
    }
    // pending edits stay pending and are still written by the next submit
    QCOMPARE(verein->isDirty(), !before.isEmpty() && before != QLatin1String("filter 1"));
    // The dirty flag is expected for edit, remove and insert, and not for an empty step or a
    // filter. submitModel then writes what is pending, and the file is read back as "id:name"
    // through the same connection.
    QVERIFY(verein->submitModel());
    const QStringList stored = idNames(db.getSqlDatabase(), QStringLiteral("verein"));
    // Each pending change reaches the file exactly once. With no step or only a filter, the file
    // stays as seeded.
    if (before == QLatin1String("edit 1"))
        QCOMPARE(stored, (QStringList{"1:TV Nord", "2:SC", "3:VfL"}));
    else if (before == QLatin1String("remove 2"))
        QCOMPARE(stored, (QStringList{"1:TV", "3:VfL"}));
    else if (before == QLatin1String("insert"))
        QCOMPARE(stored, (QStringList{"1:TV", "2:SC", "3:VfL", "4:Neu"}));
    else
        QCOMPARE(stored, (QStringList{"1:TV", "2:SC", "3:VfL"}));
}

// Rows for one parent come in id order, and parents come in the order asked. For example, "two
// games" asks 2 then 1 and expects game 2's single row before game 1's rows 1, 3 and 4.
void TstBulkRead::rowsOfParents_data()
{
    QTest::addColumn<QString>("before"); // what the game-player model holds before the read
    QTest::addColumn<QList<int>>("games");
    QTest::addColumn<QStringList>("rows"); // "game:id:number" per parent asked, in the order given
    QTest::addColumn<QStringList>("all");  // the whole table as "id:number"
    // The seeded file as "id:nummer". Rows 1, 3 and 4 belong to game 1; row 2 belongs to game 2.
    const QStringList stored{"1:7", "2:8", "3:9", "4:10"};
    QTest::newRow("nothing cached") << "" << QList<int>{1} << QStringList{"1:1:7", "1:3:9", "1:4:10"} << stored;
    QTest::newRow("two games") << "" << QList<int>{2, 1}
                               << QStringList{"2:2:8", "1:1:7", "1:3:9", "1:4:10"} << stored;
    // Game 5 has no rows and 0 is no game, so the read comes back empty.
    QTest::newRow("a game without rows and none") << "" << QList<int>{5, 0} << QStringList{} << stored;
    QTest::newRow("one cached with a pending edit")
        << "number 3" << QList<int>{1} << QStringList{"1:1:7", "1:3:99", "1:4:10"}
        << QStringList{"1:7", "2:8", "3:99", "4:10"};
    QTest::newRow("one pending removal") << "remove 3" << QList<int>{1} << QStringList{"1:1:7", "1:4:10"}
                                         << QStringList{"1:7", "2:8", "4:10"};
    // The pending insert has id 5 and number 11 in game 1. It is listed after the stored rows 1, 3
    // and 4 of that game.
    QTest::newRow("one pending insert") << "insert" << QList<int>{1, 2}
                                        << QStringList{"1:1:7", "1:3:9", "1:4:10", "1:5:11", "2:2:8"}
                                        << QStringList{"1:7", "2:8", "3:9", "4:10", "5:11"};
    // Row 3, moved to game 2 only in memory, appears under game 2 after row 2, and no longer under
    // game 1. The whole-table listing keeps the stored numbers because no number changed.
    QTest::newRow("moved by a pending edit") << "move 3" << QList<int>{1, 2}
                                             << QStringList{"1:1:7", "1:4:10", "2:2:8", "2:3:9"} << stored;
    // Under a model filter of "spiel_termin = 2", a read of game 1 still yields all three of its
    // rows.
    QTest::newRow("outside the filter") << "filter 2" << QList<int>{1} << QStringList{"1:1:7", "1:3:9", "1:4:10"}
                                        << stored;
}

// Runs the same checks twice: once reading by parent, once reading the whole table. Each pass
// opens its own BX_DataBase, so nothing cached in one pass can answer the other.
void TstBulkRead::rowsOfParents()
{
    QFETCH(QString, before);
    QFETCH(QList<int>, games);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, all);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    // Columns follow the insert list. The second value is the game, the fourth is the number.
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, "
                                             "team) VALUES (1, 1, 0, 7, 2, '', 1), (2, 2, 0, 8, 2, '', 1), "
                                             "(3, 1, 0, 9, 2, '', 1), (4, 1, 0, 10, 2, '', 1)")}));
    // each way of reading runs on its own freshly opened file
    for (const bool whole : {false, true}) {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, false));
        auto *model = qobject_cast<BX_DB_TableModelSpielSpieler *>(db.getTableModel(eEntitySpielSpieler));
        QVERIFY(model);
        BX_DB_Entity *held = nullptr;
        if (before == QLatin1String("number 3")) {
            model->setEntityFilter(nullptr);
            held = model->getEntity(3);
            QVERIFY(model->setNummer(static_cast<BX_DB_EntitySpielSpieler *>(held), 99));
        } else if (before == QLatin1String("remove 3")) {
            held = model->getEntity(3);
            QVERIFY(model->removeEntity(held));
        } else if (before == QLatin1String("insert")) {
            // The file later holds "5:1:11" for this row, so this call puts it in game 1 with
            // number 11.
            held = model->insertSpielSpieler(1, 0, 11, 2, BX_Util_String(), 1);
            QCOMPARE(held->id, 5);
        } else if (before == QLatin1String("move 3")) {
            model->setEntityFilter(nullptr);
            held = model->getEntity(3);
            QVERIFY(model->setSpiel(static_cast<BX_DB_EntitySpielSpieler *>(held), 2));
        } else if (before == QLatin1String("filter 2")) {
            model->setFilter(QStringLiteral("spiel_termin = 2"));
        }

        QStringList read;
        QList<BX_DB_Entity *> entities;
        // The whole table comes in id order, showing pending edits and inserts and leaving out the
        // removed row.
        if (whole) {
            entities = model->getAllEntities();
            for (BX_DB_Entity *entity : std::as_const(entities))
                read << QStringLiteral("%1:%2").arg(entity->id).arg(entity->nummer());
            QCOMPARE(read, all);
        } else {
            // The result is keyed by parent id. The loop walks "games" rather than the hash, so
            // the list follows the asked order. value() on a game with no entry gives an empty
            // list, so games 5 and 0 add nothing.
            const QHash<int, QList<BX_DB_Entity *>> byGame = model->getEntitiesOfParents(
                QStringLiteral("spiel_termin"), games);
            for (int game : games) {
                for (BX_DB_Entity *entity : byGame.value(game)) {
                    read << QStringLiteral("%1:%2:%3").arg(game).arg(entity->id).arg(entity->nummer());
                    entities << entity;
                }
            }
            QCOMPARE(read, rows);
            // With one parent, the single-parent read must give the same objects in the same
            // order.
            if (games.size() == 1)
                QCOMPARE(model->getEntitiesOfParent(QStringLiteral("spiel_termin"), games.first()), entities);
        }
        for (BX_DB_Entity *entity : std::as_const(entities)) {
            // the one object of its id, whichever way it is asked for
            QVERIFY(model->getEntity(entity->id) == entity);
            QVERIFY(!entity->isRemoved());
        }
        // A read by parent may leave out a held row whose game, as given by intValue(1), was not
        // asked. The whole-table read must always contain the held row.
        if (held && before != QLatin1String("remove 3"))
            QVERIFY(entities.contains(held) || (!whole && !games.contains(held->intValue(1))));
        if (before == QLatin1String("remove 3")) {
            QVERIFY(held->isRemoved());
            QVERIFY(model->getEntity(3) == held);
        }
        // pending edits stay pending and are still written by the next submit
        QCOMPARE(model->isDirty(), !before.isEmpty() && before != QLatin1String("filter 2"));
        // Reads the file back through the same connection, as "id:game:number", to see what
        // submitModel wrote.
        QVERIFY(model->submitModel());
        QSqlQuery query(db.getSqlDatabase());
        QVERIFY(query.exec(QStringLiteral("SELECT id, spiel_termin, nummer FROM spiel_spieler ORDER BY id")));
        QStringList stored;
        while (query.next())
            stored << QStringLiteral("%1:%2:%3").arg(query.value(0).toInt()).arg(query.value(1).toInt()).arg(
                query.value(2).toInt());
        // The seeded file in id order. Index 2 is row 3, which the number, remove and move steps
        // touch.
        QStringList expected{"1:1:7", "2:2:8", "3:1:9", "4:1:10"};
        if (before == QLatin1String("number 3"))
            expected[2] = QStringLiteral("3:1:99");
        else if (before == QLatin1String("remove 3"))
            expected.removeAt(2);
        else if (before == QLatin1String("insert"))
            expected << QStringLiteral("5:1:11");
        else if (before == QLatin1String("move 3"))
            expected[2] = QStringLiteral("3:2:9");
        QCOMPARE(stored, expected);
        // the next way reads the file as it was
        QVERIFY(execOnFile(file, {QStringLiteral("DELETE FROM spiel_spieler"),
                                  QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, "
                                                 "code, team) VALUES (1, 1, 0, 7, 2, '', 1), (2, 2, 0, 8, 2, '', 1), "
                                                 "(3, 1, 0, 9, 2, '', 1), (4, 1, 0, 10, 2, '', 1)")}));
    }
}

// In the seed, game 1 holds rows 1 and 3 with spieler_typ 0 and row 2 with spieler_typ 2. Row 4
// belongs to game 2.
void TstBulkRead::storedConditionOnlyWithoutPendingEdits()
{
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, "
                                             "team) VALUES (1, 1, 0, 7, 0, '', 1), (2, 1, 0, 8, 2, '', 1), "
                                             "(3, 1, 0, 9, 0, '', 2), (4, 2, 0, 10, 0, '', 1)")}));
    const auto ids = [](const QList<BX_DB_Entity *> &entities) {
        QList<int> list;
        for (const BX_DB_Entity *entity : entities)
            list << entity->id;
        return list;
    };
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    auto *model = qobject_cast<BX_DB_TableModelSpielSpieler *>(db.getTableModel(eEntitySpielSpieler));
    QVERIFY(model);
    // An extra SQL condition passed with the parents. It narrows the rows of each parent as stored
    // in the file.
    const QString teamRows = QStringLiteral("spieler_typ = 0");
    // With nothing pending, the condition holds: game 1 gives rows 1 and 3. Row 2 is left out by
    // its type, row 4 by its game.
    QCOMPARE(ids(model->getEntitiesOfParents(QStringLiteral("spiel_termin"), {1}, teamRows).value(1)),
             QList<int>({1, 3}));
    // with a pending edit the stored values may not tell: every row of the
    // parent comes, the pending one with its edit, and the caller checks
    model->setEntityFilter(nullptr);
    auto *row2 = static_cast<BX_DB_EntitySpielSpieler *>(model->getEntity(2));
    QVERIFY(model->setNummer(row2, 99));
    QVERIFY(model->isDirty());
    // Only row 2's number was edited, not its type. Yet the read now gives rows 1, 2 and 3,
    // because the condition was not applied while the model is dirty.
    const QList<BX_DB_Entity *> all = model->getEntitiesOfParents(QStringLiteral("spiel_termin"), {1}, teamRows).value(1);
    QCOMPARE(ids(all), QList<int>({1, 2, 3}));
    // Row 2 keeps its id-order place and is the edited object, carrying number 99.
    QCOMPARE(all.at(1), row2);
    QCOMPARE(row2->nummer(), 99);
}

void TstBulkRead::sameIdStoredTwice()
{
    // A foreign file whose game-player table has no key holds one row twice:
    // it is still one row of the game, read once.
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    // The rebuilt table has no key, so the second insert of row 3 is accepted. The team, player
    // and game rows give game 1 what its load reads.
    QVERIFY(execOnFile(
        file, {QStringLiteral("DROP TABLE spiel_spieler"),
               QStringLiteral("CREATE TABLE spiel_spieler (id int, spiel_termin int, spieler int, nummer int, "
                              "spieler_typ int, code varchar(500), team int)"),
               QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 0, 0, 0, 0), "
                              "(2, 0, 0, 0, 0)"),
               QStringLiteral("INSERT INTO spieler (id, name) VALUES (5, 'Eva Noll')"),
               QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) "
                              "VALUES (1, '05.01.2015', 1, 2, '18:00', 0, 0, 0)"),
               QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) "
                              "VALUES (1, 1, 0, 0, 0, '', 1), (2, 1, 0, 0, 0, '', 2), (3, 1, 5, 7, 2, '|0;', 1), "
                              "(3, 1, 5, 7, 2, '|0;', 1)")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    BX_DB_TableModel *rows = db.getTableModel(eEntitySpielSpieler);
    QList<int> ids;
    // The two stored copies of row 3 come back as one entry, both by parent and for the whole
    // table.
    for (BX_DB_Entity *entity : rows->getEntitiesOfParent(QStringLiteral("spiel_termin"), 1))
        ids << entity->id;
    QCOMPARE(ids, (QList<int>{1, 2, 3}));
    ids.clear();
    for (BX_DB_Entity *entity : rows->getAllEntities())
        ids << entity->id;
    QCOMPARE(ids, (QList<int>{1, 2, 3}));
    auto *spiel = static_cast<BX_DB_EntitySpiel *>(db.getTableModel(eEntitySpiel)->getEntity(1));
    QVERIFY(spiel->updateSpiel());
    // Once loaded, the game counts the doubled row 3 only once: one on the first side, none on the
    // second.
    QCOMPARE(spiel->nSpieler(0), 1);
    QCOMPARE(spiel->nSpieler(1), 0);
}

void TstBulkRead::pendingEditOfOtherGameSurvivesLoad_data()
{
    // When true, game 2 is loaded once first, so its team rows are already in the file before the
    // load under test.
    QTest::addColumn<bool>("storedSides"); // game 2 has its team rows in the file before it is loaded
    QTest::newRow("game 2 with its team rows") << true;
    QTest::newRow("game 2 without team rows") << false;
}

void TstBulkRead::pendingEditOfOtherGameSurvivesLoad()
{
    QFETCH(bool, storedSides);
    const QString file = BX_Test::tempDatabasePath();
    BX_TestGame::Fixture f;
    QVERIFY(f.open(file));
    BX_DB_TableModel *rows = f.db->getTableModel(eEntitySpielSpieler);
    BX_DB_EntitySpiel *a = f.game(1);
    BX_DB_EntitySpiel *b = f.game(2);
    // game 1 gets its team rows 6 and 7 at its first load
    QVERIFY(a->updateSpiel());
    if (storedSides) {
        QVERIFY(b->updateSpiel()); // team rows 8 (team 2) and 9 (team 1)
        b->clear();
    }
    QVERIFY(!rows->isDirty());
    // Reads the file past the model, as "id:game:number:type:team" per row. A failed query yields
    // the error text as a single item.
    const auto fileRows = [&]() {
        QSqlQuery query(f.db->getSqlDatabase());
        QStringList list;
        if (!query.exec(QStringLiteral("SELECT id, spiel_termin, nummer, spieler_typ, team FROM spiel_spieler "
                                       "ORDER BY id")))
            return QStringList{query.lastError().text()};
        while (query.next())
            list << QStringLiteral("%1:%2:%3:%4:%5")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt())
                        .arg(query.value(3).toInt())
                        .arg(query.value(4).toInt());
        return list;
    };
    // Rows 1 to 5 come from the fixture. Rows 6 and 7 are game 1's team rows, written at its first
    // load, since the model is not dirty afterwards.
    QStringList expected{"1:1:1:1:1", "2:1:7:2:1", "3:1:9:2:1", "4:1:12:1:2", "5:1:5:2:2", "6:1:0:0:1",
                         "7:1:0:0:2"};
    if (storedSides)
        expected << "8:2:0:0:2" << "9:2:0:0:1";
    QCOMPARE(fileRows(), expected);

    // an unaccepted edit of game 1 ...
    auto *bea = static_cast<BX_DB_EntitySpielSpieler *>(rows->getEntity(2));
    // Row 2 belongs to game 1 and holds number 7 in the file. The new number 99 stays pending.
    QVERIFY(a->setSpielSpielerNummer(99, bea));
    QVERIFY(rows->isDirty());
    // ... stays pending while game 2 is loaded
    QVERIFY(b->updateSpiel());
    // intValue(6) gives the team column, so game 2's first team row is for team 2 and its second
    // for team 1.
    QVERIFY(b->get_Master(0) && b->get_Master(1));
    QCOMPARE(b->get_Master(0)->intValue(6), 2);
    QCOMPARE(b->get_Master(1)->intValue(6), 1);
    QVERIFY(rows->isDirty());
    QCOMPARE(bea->nummer(), 99);
    QVERIFY(rows->getEntity(2) == bea);
    // The file is unchanged: neither the pending edit nor any new team rows of game 2 were written
    // by the load.
    QCOMPARE(fileRows(), expected);
    // the accept writes exactly the edit made, and game 2's new team rows
    QVERIFY(rows->submitModel());
    // Index 1 is row 2, now with number 99. Without stored sides, rows 8 and 9 are written only
    // now, with the same ids they would have had.
    expected[1] = QStringLiteral("2:1:99:2:1");
    if (!storedSides)
        expected << "8:2:0:0:2" << "9:2:0:0:1";
    QCOMPARE(fileRows(), expected);
    // Game 2's team rows are 8 and 9 in both data rows.
    QCOMPARE(b->get_Master(0)->id, 8);
    QCOMPARE(b->get_Master(1)->id, 9);
}

void TstBulkRead::readInsideRolledBackScope_data()
{
    // An empty value means the caller rolls the scope back. "UPDATE" means a temporary trigger
    // aborts every update of the table, so the pending edit cannot be written.
    QTest::addColumn<QString>("failing"); // the statement the file refuses at the end of the scope
    QTest::newRow("rolled back by the caller") << "";
    QTest::newRow("a refused update in the scope") << "UPDATE";
}

void TstBulkRead::readInsideRolledBackScope()
{
    QFETCH(QString, failing);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, "
                                             "spieler_typ, code, team) VALUES (1, 1, 0, 7, 2, '', 1), "
                                             "(2, 1, 0, 8, 2, '', 1)")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    auto *model = qobject_cast<BX_DB_TableModelSpielSpieler *>(db.getTableModel(eEntitySpielSpieler));
    // Answers every message box with Ok, so a refused write does not wait on a dialog.
    BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &) { return QMessageBox::Ok; });
    QVERIFY(db.beginTransaction());
    // a row added and one changed inside the scope, both read in bulk there
    BX_DB_Entity *added = model->insertSpielSpieler(1, 0, 11, 2, BX_Util_String(), 1);
    QVERIFY(added);
    QVERIFY(model->submitModel());
    BX_DB_Entity *two = model->getEntity(2);
    model->setEntityFilter(nullptr);
    QVERIFY(model->setNummer(static_cast<BX_DB_EntitySpielSpieler *>(two), 80));
    if (!failing.isEmpty()) {
        QSqlQuery trigger(db.getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON spiel_spieler "
                                            "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    // Inside the scope, the bulk read shows the submitted insert and the unsubmitted number 80 as
    // the same objects.
    QList<BX_DB_Entity *> read = model->getEntitiesOfParent(QStringLiteral("spiel_termin"), 1);
    QCOMPARE(read.size(), 3);
    QVERIFY(read.contains(added) && read.contains(two));
    // Either the submit succeeds and the caller rolls back, or the trigger refuses the submit and
    // the commit fails too.
    if (failing.isEmpty()) {
        QVERIFY(model->submitModel());
        db.rollbackTransaction();
    } else {
        QVERIFY(!model->submitModel());
        QVERIFY(!db.commitTransaction());
    }
    BX_Util_MessageBox::resetHandler();
    // nothing in memory claims what the file does not hold
    QVERIFY(added->isRemoved());
    QCOMPARE(two->nummer(), 8);
    read = model->getEntitiesOfParent(QStringLiteral("spiel_termin"), 1);
    QStringList ids;
    for (BX_DB_Entity *entity : std::as_const(read))
        ids << QStringLiteral("%1:%2").arg(entity->id).arg(entity->nummer());
    QCOMPARE(ids, (QStringList{"1:7", "2:8"}));
    QVERIFY(read.at(1) == two);
    ids.clear();
    for (BX_DB_Entity *entity : model->getAllEntities())
        ids << QString::number(entity->id);
    QCOMPARE(ids, (QStringList{"1", "2"}));
    // The file itself holds only the two seeded rows with their stored numbers.
    QCOMPARE(idNumbers(db.getSqlDatabase()), (QStringList{"1:7", "2:8"}));
}

void TstBulkRead::otherFileOpened()
{
    QStringList files;
    for (int f = 0; f < 2; ++f) {
        files << BX_Test::tempDatabasePath();
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(files.last(), true));
    }
    // Both files hold an id 2, with different names, so a stale object from the first file would
    // show up under that id.
    QVERIFY(execOnFile(files.at(0), {QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV'), (2, 'SC')")}));
    QVERIFY(execOnFile(files.at(1), {QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'VfL'), (3, 'HSG')")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(files.at(0), false));
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
    QCOMPARE(verein->getAllEntities().size(), 2);
    // The rename stays pending and is not submitted before the other file is opened.
    QVERIFY(verein->setVerein(verein->getEntity(2), QStringLiteral("SC Nord"))); // left pending
    QVERIFY(db.initDataBase(files.at(1), false));
    BX_DB_TableModel *other = db.getTableModel(eEntityVerein);
    QStringList names;
    for (BX_DB_Entity *entity : other->getAllEntities())
        names << QStringLiteral("%1:%2").arg(entity->id).arg(QString(entity->name()));
    QCOMPARE(names, (QStringList{"2:VfL", "3:HSG"}));
    names.clear();
    // Id 1 exists only in the first file and is left out. Id 2 comes back as the second file's
    // "VfL", not as the pending "SC Nord".
    for (BX_DB_Entity *entity : other->getEntities({1, 2}))
        names << QStringLiteral("%1:%2").arg(entity->id).arg(QString(entity->name()));
    QCOMPARE(names, (QStringList{"2:VfL"}));
    // The edit left pending on the first file is not written into the second.
    QCOMPARE(idNames(db.getSqlDatabase(), QStringLiteral("verein")), (QStringList{"2:VfL", "3:HSG"}));
}

void TstBulkRead::loadedRowsOfRemovedGame()
{
    // the explorer removes a game's rows through the model under a filter of
    // its own: the rows a load read in bulk are those very objects
    BX_TestGame::Fixture f;
    QVERIFY(f.open());
    BX_DB_TableModel *rows = f.db->getTableModel(eEntitySpielSpieler);
    BX_DB_EntitySpiel *spiel = f.game(1);
    // The loaded game holds three rows on its first side. Its row at (1, 0) is checked to be row
    // 2.
    QVERIFY(spiel->updateSpiel());
    QCOMPARE(spiel->nSpieler(0), 3);
    BX_DB_EntitySpielSpieler *bea = spiel->get_SpielSpieler(1, 0);
    QCOMPARE(bea->id, 2);
    // Filters the model to this game, removes every row under the filter, and writes the removal.
    rows->setEntityFilter(spiel);
    QVERIFY(rows->removeAllEntites());
    QVERIFY(rows->submitModel());
    // The objects the load handed to the game are flagged as removed, including its first team
    // row.
    QVERIFY(bea->isRemoved());
    QVERIFY(spiel->get_Master(0)->isRemoved());
    QVERIFY(rows->getEntitiesOfParent(QStringLiteral("spiel_termin"), 1).isEmpty());
    // The whole table is empty afterwards, so the filter covered every stored row in this
    // fixture's file.
    QCOMPARE(f.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler")).toInt(), 0);
}

void TstBulkRead::refusedTeamRowsAtLoad()
{
    BX_TestGame::Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    BX_DB_TableModel *rows = f.db->getTableModel(eEntitySpielSpieler);
    // A temporary trigger aborts every insert into the table, so the team rows a load creates
    // cannot be written.
    QVERIFY(f.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON spiel_spieler "
                                  "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    QStringList shown;
    // Records the text of each message box and answers Ok, so the test can count the messages
    // without a dialog blocking.
    BX_Util_MessageBox::setHandler([&shown](const BX_Util_MessageBox::Request &request) {
        shown << request.text;
        return int(QMessageBox::Ok);
    });
    BX_DB_EntitySpiel *spiel = f.game(2);
    // The refused load reports failure, leaves the game unloaded, and shows exactly one message.
    // No row of game 2 reaches the file.
    QVERIFY(!spiel->updateSpiel());
    QVERIFY(!spiel->isLoaded());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(f.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 2")).toInt(), 0);
    // the refused rows wait for the next accept; a second load makes none again
    QVERIFY(f.exec(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(spiel->updateSpiel());
    // The second load reuses the refused team rows 6 and 7 held by the model. Had it made new
    // ones, their ids would be past 7.
    QCOMPARE(spiel->get_Master(0)->id, 6);
    QCOMPARE(spiel->get_Master(1)->id, 7);
    QVERIFY(rows->getEntity(6) == spiel->get_Master(0));
    QVERIFY(rows->submitModel());
    BX_Util_MessageBox::resetHandler();
    // After the submit, the file holds game 2's rows in id order: row 6 for team 2 and row 7 for
    // team 1.
    QCOMPARE(f.stored(QStringLiteral("SELECT group_concat(id || ':' || team, ' ') FROM spiel_spieler "
                                     "WHERE spiel_termin = 2")).toString(),
             QStringLiteral("6:2 7:1"));
}

BX_TEST_CLASS(TstBulkRead)

#include "tst_bulkread.moc"
