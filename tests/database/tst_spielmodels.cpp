// The game and game-player table models, and the id continuation and stored
// forms of every per-table model of games, players, teams and appointments.
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestModelsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QTest>

#include <algorithm>

using namespace BX_TestModels;

// Each slot builds its own in-memory database, and init and cleanup reset settings and the
// message-box handler around it.
class TstSpielModels : public QObject
{
    Q_OBJECT

private slots:
    // Clears settings so each test starts without values stored by earlier tests.
    void init();
    // Removes the scripted message-box handler, whose log pointer refers to a local of the
    // finished test.
    void cleanup();
    void idsAndStoredForms_data();
    void idsAndStoredForms();
    void spielSets_data();
    void spielSets();
    void setOutsideFilter_data();
    void setOutsideFilter();
    void codeRoundTrip();
    void listAdd_data();
    void listAdd();
    void pendingInsertBeyondFirstBatch_data();
    void pendingInsertBeyondFirstBatch();
    void rowsReadAsEntities_data();
    void rowsReadAsEntities();
    void headers();
};

void TstSpielModels::init()
{
    BX_Test::clearSettings();
}

void TstSpielModels::cleanup()
{
    BX_Util_MessageBox::resetHandler();
}

// Three rows after a stored row with id 7: two pending inserts (the second
// with an invalid date and time where the table has them), a submit, then an
// immediate add. Ids continue 8, 9, 10; rows and entities hold the stored forms.
void TstSpielModels::idsAndStoredForms_data()
{
    // The entity type is carried as int in the data table and cast back in the test. The three
    // strings are the expected stored rows with ids 8, 9 and 10.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("added");
    // The second game's invalid date and time become empty fields. QTime(8, 5) is stored
    // zero-padded as "08:05".
    QTest::newRow("spiel") << int(eEntitySpiel) << "8|03.03.2024|1|2|19:30|3|0|2" << "9||1|2||3|1|2"
                           << "10|31.12.2025|4|5|08:05|6|1|3";
    // Read from the expected rows, the player types in column 4 are stored as ePlayerFeld 2,
    // ePlayerMaster 0 and ePlayerTor 1.
    QTest::newRow("spiel_spieler") << int(eEntitySpielSpieler) << "8|4|5|7|2|1,2,3|6" << "9|4|0|0|0||6"
                                   << "10|4|5|9|1|x|6";
    // QDate(1990, 1, 2) is stored day first as "02.01.1990"; the invalid date of "Anna" is empty.
    QTest::newRow("spieler") << int(eEntitySpieler) << "8|Max Muster|180|75|02.01.1990|r" << "9|Anna|0|0||"
                             << "10|Bob|170|60|09.10.2001|b";
    QTest::newRow("team") << int(eEntityTeam) << "8|1|2|3|4" << "9|5|6|7|8" << "10|1|1|1|1";
    QTest::newRow("team_spieler") << int(eEntityTeamSpieler) << "8|1|3|10|13|rem" << "9|2|3|0|0|"
                                  << "10|1|4|7|2|x";
    // The second appointment's invalid date and both invalid times, plus its empty strings, are
    // all stored as empty fields.
    QTest::newRow("termin") << int(eEntityTermin) << "8|03.03.2024|1|1|18:00|19:30|Halle|b|3" << "9||1|2|||||3"
                            << "10|01.12.2024|2|3|09:00|10:00|Ort||5";
    QTest::newRow("termin_spieler") << int(eEntityTerminSpieler) << "8|1|3|1|r" << "9|1|3|2|" << "10|2|4|0|x";
}

void TstSpielModels::idsAndStoredForms()
{
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, added);
    auto db = openMemory();
    QVERIFY(db);
    const auto type = static_cast<eEntityType>(kind);
    const QString table = BX_Util_Global::tableName(type);
    // A spieler row with id 3 is present for every table kind, written with exec rather than seed.
    QVERIFY(exec(*db, {QStringLiteral("INSERT INTO spieler (id, name) VALUES (3, 'Drei')")}));
    // Only the id is given, so the max id is 7 and the next inserts continue at 8.
    QVERIFY(seed(*db, type, {QStringLiteral("INSERT INTO %1 (id) VALUES (7)").arg(table)}));
    BX_DB_TableModel *model = db->getTableModel(type);
    QCOMPARE(model->getMaxId(), 7);

    BX_DB_Entity *e1 = nullptr;
    BX_DB_Entity *e2 = nullptr;
    BX_DB_Entity *e3 = nullptr;
    BX_Util_String name1("Max Muster"), name2("Anna"), name3("Bob");
    switch (type) {
    case eEntitySpiel: {
        auto *m = static_cast<BX_DB_TableModelSpiel *>(model);
        e1 = m->insertSpiel(QDate(2024, 3, 3), 1, 2, QTime(19, 30), 3, 0, 2);
        e2 = m->insertSpiel(QDate(), 1, 2, QTime(), 3, 1, 2);
        // Submitting writes 8 and 9. The add after it must still get 10, one past the new stored
        // maximum.
        QVERIFY(model->submitModel());
        e3 = m->addSpiel(QDate(2025, 12, 31), 4, 5, QTime(8, 5), 6, 1, 3);
        break;
    }
    case eEntitySpielSpieler: {
        auto *m = static_cast<BX_DB_TableModelSpielSpieler *>(model);
        e1 = m->insertSpielSpieler(4, 5, 7, ePlayerFeld, QStringLiteral("1,2,3"), 6);
        e2 = m->insertSpielSpieler(4, 0, 0, ePlayerMaster, QString(), 6);
        QVERIFY(model->submitModel());
        e3 = m->addSpielSpieler(4, 5, 9, ePlayerTor, QStringLiteral("x"), 6);
        break;
    }
    case eEntitySpieler: {
        auto *m = static_cast<BX_DB_TableModelSpieler *>(model);
        e1 = m->insertSpieler(name1, 180, 75, QDate(1990, 1, 2), QStringLiteral("r"));
        e2 = m->insertSpieler(name2, 0, 0, QDate(), QString());
        QVERIFY(model->submitModel());
        e3 = m->addSpieler(name3, 170, 60, QDate(2001, 10, 9), QStringLiteral("b"));
        break;
    }
    case eEntityTeam: {
        auto *m = static_cast<BX_DB_TableModelTeam *>(model);
        e1 = m->insertTeam(1, 2, 3, 4);
        e2 = m->insertTeam(5, 6, 7, 8);
        QVERIFY(model->submitModel());
        e3 = m->addTeam(1, 1, 1, 1);
        break;
    }
    case eEntityTeamSpieler: {
        auto *m = static_cast<BX_DB_TableModelTeamSpieler *>(model);
        e1 = m->insertTeamSpieler(1, 3, 10, 13, QStringLiteral("rem"));
        e2 = m->insertTeamSpieler(2, 3, 0, 0, QString());
        QVERIFY(model->submitModel());
        e3 = m->addTeamSpieler(1, 4, 7, 2, QStringLiteral("x"));
        break;
    }
    case eEntityTermin: {
        auto *m = static_cast<BX_DB_TableModelTermin *>(model);
        e1 = m->insertTermin(QDate(2024, 3, 3), 1, 1, QTime(18, 0), QTime(19, 30), QStringLiteral("Halle"),
                             QStringLiteral("b"), 3);
        e2 = m->insertTermin(QDate(), 1, 2, QTime(), QTime(), QString(), QString(), 3);
        QVERIFY(model->submitModel());
        e3 = m->addTermin(QDate(2024, 12, 1), 2, 3, QTime(9, 0), QTime(10, 0), QStringLiteral("Ort"), QString(), 5);
        break;
    }
    case eEntityTerminSpieler: {
        auto *m = static_cast<BX_DB_TableModelTerminSpieler *>(model);
        e1 = m->insertTerminSpieler(1, 3, 1, QStringLiteral("r"));
        e2 = m->insertTerminSpieler(1, 3, 2, QString());
        QVERIFY(model->submitModel());
        e3 = m->addTerminSpieler(2, 4, 0, QStringLiteral("x"));
        break;
    }
    // An unknown kind in the data table fails the row instead of comparing empty entities.
    default:
        QFAIL("no such case");
    }
    QVERIFY(e1 && e2 && e3);
    QCOMPARE(e1->id, 8);
    QCOMPARE(e2->id, 9);
    QCOMPARE(e3->id, 10);
    // Stored rows and entity values must agree field for field, so each entity keeps the stored
    // form (for example an empty date) and not the value passed in.
    QCOMPARE(storedRow(*db, table, 8), first);
    QCOMPARE(storedRow(*db, table, 9), second);
    QCOMPARE(storedRow(*db, table, 10), added);
    QCOMPARE(joined(e1->rowValues()), first);
    QCOMPARE(joined(e2->rowValues()), second);
    QCOMPARE(joined(e3->rowValues()), added);
    // one object per row: the cache hands out the entity the insert returned
    QCOMPARE(model->getEntity(8), e1);
    QCOMPARE(model->getEntity(10), e3);
    // rowOfId finds the row of id 9, and getRecord on that row returns the same object the insert
    // returned.
    QCOMPARE(model->getRecord(model->rowOfId(9)), e2);
}

void TstSpielModels::spielSets_data()
{
    // column is the field index within the row; -1 means the whole row is compared.
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stored");
    // 29 February 2024 is a valid leap day and is stored as "29.02.2024".
    QTest::newRow("datum") << "datum" << 1 << "29.02.2024";
    QTest::newRow("datum invalid") << "datum-invalid" << 1 << "";
    QTest::newRow("heim") << "heim" << 2 << "11";
    QTest::newRow("gast") << "gast" << 3 << "12";
    QTest::newRow("uhrzeit") << "uhrzeit" << 4 << "07:05";
    QTest::newRow("uhrzeit invalid") << "uhrzeit-invalid" << 4 << "";
    QTest::newRow("saison") << "saison" << 5 << "13";
    // Setting 1 then 0 must end at 0, the seeded value, so a second set overrides the first rather
    // than being lost.
    QTest::newRow("anwurf 1 then 0") << "anwurf" << 6 << "0";
    QTest::newRow("termin art") << "art" << 7 << "4";
    // setSpiel replaces every field but the id, giving the whole row.
    QTest::newRow("all") << "all" << -1 << "1|01.01.2025|21|22|20:15|23|1|5";
}

void TstSpielModels::spielSets()
{
    QFETCH(QString, op);
    QFETCH(int, column);
    QFETCH(QString, stored);
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntitySpiel,
                 {QStringLiteral("INSERT INTO spiel_termin VALUES (1, '01.10.2023', 1, 2, '18:00', 3, 0, 2)")}));
    auto *m = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
    auto *spiel = static_cast<BX_DB_EntitySpiel *>(m->getEntity(1));
    QVERIFY(spiel);
    // The stored row before the set, used to show that the set stays pending.
    const QString before = storedRow(*db, QStringLiteral("spiel_termin"), 1);
    bool ok = false;
    if (op == "datum")
        ok = m->setDatum(spiel, QDate(2024, 2, 29));
    else if (op == "datum-invalid")
        ok = m->setDatum(spiel, QDate());
    else if (op == "heim")
        ok = m->setHeim(spiel, 11);
    else if (op == "gast")
        ok = m->setGast(spiel, 12);
    else if (op == "uhrzeit")
        ok = m->setUhrzeit(spiel, QTime(7, 5));
    else if (op == "uhrzeit-invalid")
        ok = m->setUhrzeit(spiel, QTime());
    else if (op == "saison")
        ok = m->setSaison(spiel, 13);
    else if (op == "anwurf")
        ok = m->setAnwurf(spiel, 1) && m->setAnwurf(spiel, 0);
    else if (op == "art")
        ok = m->setTerminArt(spiel, 4);
    else if (op == "all")
        ok = m->setSpiel(spiel, QDate(2025, 1, 1), 21, 22, QTime(20, 15), 23, 1, 5);
    QVERIFY(ok);
    // pending: the entity and the model show it, the file not yet
    QCOMPARE(storedRow(*db, QStringLiteral("spiel_termin"), 1), before);
    // The whole row is compared for "all"; otherwise only the changed column, once in the entity
    // and once through the model index with EditRole.
    if (column < 0) {
        QCOMPARE(joined(spiel->rowValues()), stored);
        QCOMPARE(modelRow(m, 1), stored);
    } else {
        QCOMPARE(spiel->rowValues().at(column).toString(), stored);
        QCOMPARE(m->index(m->rowOfId(1), column).data(Qt::EditRole).toString(), stored);
    }
    // After submit the file holds the expected value, found by splitting the stored row on '|'.
    QVERIFY(m->submitModel());
    const QString after = storedRow(*db, QStringLiteral("spiel_termin"), 1);
    if (column < 0)
        QCOMPARE(after, stored);
    else
        QCOMPARE(after.split(QLatin1Char('|')).at(column), stored);
}

// A pending set on a row the filter leaves out shows the table's box and
// changes nothing; a null entity gives false without a box.
void TstSpielModels::setOutsideFilter_data()
{
    // nullEntity passes nullptr to the setters instead of an entity hidden by the filter.
    QTest::addColumn<bool>("nullEntity");
    QTest::newRow("outside filter") << false;
    QTest::newRow("null entity") << true;
}

void TstSpielModels::setOutsideFilter()
{
    QFETCH(bool, nullEntity);
    auto db = openMemory();
    QVERIFY(db);
    // Game 2 has home 5 and guest 6, so the filter "(heim = 1) OR (gast = 1)" leaves it out. Its
    // player row has spiel_termin 2, so "(spiel_termin = 1)" leaves that row out as well.
    QVERIFY(seed(*db, eEntitySpiel,
                 {QStringLiteral("INSERT INTO spiel_termin VALUES (1, '01.10.2023', 1, 2, '18:00', 3, 0, 2)"),
                  QStringLiteral("INSERT INTO spiel_termin VALUES (2, '02.10.2023', 5, 6, '18:00', 3, 0, 2)")}));
    QVERIFY(seed(*db, eEntitySpielSpieler,
                 {QStringLiteral("INSERT INTO spiel_spieler VALUES (1, 1, 0, 0, 0, '', 1)"),
                  QStringLiteral("INSERT INTO spiel_spieler VALUES (2, 2, 0, 0, 0, '', 5)")}));
    auto *games = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
    auto *rows = static_cast<BX_DB_TableModelSpielSpieler *>(db->getTableModel(eEntitySpielSpieler));
    // Both entities are taken before the filters are set, so they exist while being outside the
    // view.
    auto *spiel2 = nullEntity ? nullptr : static_cast<BX_DB_EntitySpiel *>(games->getEntity(2));
    auto *row2 = nullEntity ? nullptr : static_cast<BX_DB_EntitySpielSpieler *>(rows->getEntity(2));
    games->setFilter(QStringLiteral("(heim = 1) OR (gast = 1)"));
    rows->setFilter(QStringLiteral("(spiel_termin = 1)"));
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    // Both setters return false, whether the entity is null or hidden by the filter.
    QVERIFY(!games->setAnwurf(spiel2, 1));
    QVERIFY(!rows->setCode(row2, QStringLiteral("9,9")));
    if (nullEntity) {
        QVERIFY(log.isEmpty());
        return;
    }
    // One box per refused set, in call order: first the game model's text, then the player-row
    // model's text.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).text, QStringLiteral("Das Spiel wurde unter dem aktuellen Filter nicht gefunden. "
                                            "Änderungen wurden nicht übernommen."));
    QCOMPARE(log.at(1).text, QStringLiteral("Die Spieldaten des Spielers wurden unter dem aktuellen Filter nicht gefunden. "
                                            "Änderungen wurden nicht übernommen."));
    // The entities keep their seeded values: anwurf stays 0 and code stays empty.
    QCOMPARE(spiel2->anwurf(), 0);
    QCOMPARE(QString(row2->code()), QString());
    QVERIFY(!games->isDirty());
    QVERIFY(!rows->isDirty());
}

void TstSpielModels::codeRoundTrip()
{
    auto db = openMemory();
    QVERIFY(db);
    auto *rows = static_cast<BX_DB_TableModelSpielSpieler *>(db->getTableModel(eEntitySpielSpieler));
    // On the empty table the first insert gets id 1 and is stored with game 1, zeros,
    // ePlayerMaster as 0, an empty code and team 4.
    BX_DB_EntitySpielSpieler *master = rows->insertSpielSpieler(1, 0, 0, ePlayerMaster, QString(), 4);
    QVERIFY(master);
    QVERIFY(rows->submitModel());
    QCOMPARE(storedRow(*db, QStringLiteral("spiel_spieler"), master->id), QStringLiteral("1|1|0|0|0||4"));
    // A code containing ';' and ',' must come back unchanged from the entity, the model and the
    // file.
    const QString code = QStringLiteral("2;5,0,1,0,0,0,0,0,0,0;7,6,1,2,0,100,200,300,400,0");
    QVERIFY(rows->setCode(master, code));
    QCOMPARE(master->rowValues().at(5).toString(), code);
    QVERIFY(rows->submitModel());
    // select reloads the rows from the file, so modelRow shows stored values, not cached ones.
    rows->select();
    QCOMPARE(modelRow(rows, master->id), QStringLiteral("1|1|0|0|0|%1|4").arg(code));
    QCOMPARE(storedRow(*db, QStringLiteral("spiel_spieler"), master->id), QStringLiteral("1|1|0|0|0|%1|4").arg(code));
}

void TstSpielModels::listAdd_data()
{
    // players is the number of spieler entities passed, types the number of player types passed,
    // and withNull makes the last entity null. stored lists the rows expected from id 6 on, and
    // refusedId is the id the trigger rejects (0 means none).
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("types");
    QTest::addColumn<bool>("withNull");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("refusedId");
    QTest::newRow("empty list") << 0 << 0 << false << true << QStringList() << 0;
    // After the seeded row 5, ids 6 to 8 are written for game 9 and team 4. Column 2 holds player
    // ids 1 to 3, and the types Tor, Feld, Feld are stored as 1, 2, 2.
    QTest::newRow("three players")
        << 3 << 3 << false << true
        << QStringList{"6|9|1|0|1||4", "7|9|2|0|2||4", "8|9|3|0|2||4"} << 0;
    // Two types for three players makes the add return false and store nothing.
    QTest::newRow("fewer types than players") << 3 << 2 << false << false << QStringList() << 0;
    // A null entry in the list makes the add return false and store nothing.
    QTest::newRow("null entity") << 2 << 2 << true << false << QStringList() << 0;
    // the file refuses the third row: the two before it are taken back
    QTest::newRow("third row refused") << 3 << 3 << false << false << QStringList() << 8;
}

void TstSpielModels::listAdd()
{
    QFETCH(int, players);
    QFETCH(int, types);
    QFETCH(bool, withNull);
    QFETCH(bool, result);
    QFETCH(QStringList, stored);
    QFETCH(int, refusedId);
    auto db = openMemory();
    QVERIFY(db);
    // The SQLite trigger aborts any insert whose new id equals refusedId; with 8 that is the third
    // row of the add.
    if (refusedId) {
        QSqlQuery trigger(db->getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON spiel_spieler WHEN NEW.id = %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(refusedId)));
    }
    // Catches the texts of messages reported while the test runs; exactly one is expected when the
    // trigger refuses a row.
    BX_TestDb::MessageCatcher messages;
    QVERIFY(seed(*db, eEntitySpieler,
                 {QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'A')"),
                  QStringLiteral("INSERT INTO spieler (id, name) VALUES (2, 'B')"),
                  QStringLiteral("INSERT INTO spieler (id, name) VALUES (3, 'C')")}));
    QVERIFY(seed(*db, eEntitySpielSpieler, {QStringLiteral("INSERT INTO spiel_spieler (id) VALUES (5)")}));
    auto *rows = static_cast<BX_DB_TableModelSpielSpieler *>(db->getTableModel(eEntitySpielSpieler));
    QList<BX_DB_Entity *> entities;
    for (int i = 1; i <= players; ++i)
        entities << (withNull && i == players ? nullptr : db->getTableModel(eEntitySpieler)->getEntity(i));
    // mid(0, types) passes only the first types entries, for example Tor and Feld when types is 2.
    const QList<ePlayerType> allTypes{ePlayerTor, ePlayerFeld, ePlayerFeld};
    QCOMPARE(rows->addSpielSpieler(9, entities, allTypes.mid(0, types), 4), result);
    QCOMPARE(messages.texts.size(), refusedId ? 1 : 0);
    // The count is the seeded row 5 plus the expected rows, so every failing case leaves only row
    // 5 behind.
    QCOMPARE(storedCount(*db, QStringLiteral("spiel_spieler")), 1 + stored.size());
    for (int i = 0; i < stored.size(); ++i)
        QCOMPARE(storedRow(*db, QStringLiteral("spiel_spieler"), 6 + i), stored.at(i));
}

// With more rows than the model reads in one batch, a pending insert must
// neither hide nor overwrite rows fetched after it.
void TstSpielModels::pendingInsertBeyondFirstBatch_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("one batch") << 10;
    QTest::newRow("past the first batch") << 600;
}

void TstSpielModels::pendingInsertBeyondFirstBatch()
{
    QFETCH(int, stored);
    auto db = openMemory();
    QVERIFY(db);
    QStringList statements;
    for (int i = 1; i <= stored; ++i)
        statements << QStringLiteral("INSERT INTO spiel_spieler VALUES (%1, %2, %1, 0, 2, '', 1)").arg(i).arg(i % 7);
    QVERIFY(seed(*db, eEntitySpielSpieler, statements));
    auto *rows = static_cast<BX_DB_TableModelSpielSpieler *>(db->getTableModel(eEntitySpielSpieler));
    // The insert happens before fetchAllRows, with only the first batch read, and gets id stored +
    // 1, for example 601.
    BX_DB_EntitySpielSpieler *added = rows->insertSpielSpieler(3, 4444, 9, ePlayerTor, QStringLiteral("c"), 2);
    QVERIFY(added);
    QCOMPARE(added->id, stored + 1);
    rows->fetchAllRows();
    QCOMPARE(rows->rowCount(), stored + 1);
    // every stored row is still shown once, beside the new one
    QList<int> ids;
    for (int row = 0; row < rows->rowCount(); ++row)
        ids << rows->index(row, 0).data(Qt::EditRole).toInt();
    // After sorting, the ids must be exactly 1 to stored + 1, so no row is missing or shown twice.
    std::sort(ids.begin(), ids.end());
    QList<int> expectedIds;
    for (int id = 1; id <= stored + 1; ++id)
        expectedIds << id;
    QCOMPARE(ids, expectedIds);
    QCOMPARE(modelRow(rows, stored + 1), QStringLiteral("%1|3|4444|9|1|c|2").arg(stored + 1));
    // The last stored row keeps its values; with 600 rows it is "600|5|600|0|2||1", since 600 % 7
    // = 5.
    QCOMPARE(modelRow(rows, stored), QStringLiteral("%1|%2|%1|0|2||1").arg(stored).arg(stored % 7));
    QVERIFY(rows->submitModel());
    QCOMPARE(storedCount(*db, QStringLiteral("spiel_spieler")), stored + 1);
    QCOMPARE(storedRow(*db, QStringLiteral("spiel_spieler"), stored + 1),
             QStringLiteral("%1|3|4444|9|1|c|2").arg(stored + 1));
    // The new row has spieler 4444, not its id, so the count with spieler = id stays at stored
    // (for example 600 of 601).
    QCOMPARE(storedCount(*db, QStringLiteral("spiel_spieler"), QStringLiteral("spieler = id")), stored);
}

// Every row read as an entity carries the row's values, whether the model
// holds pending changes or not, before and after the first batch of rows.
void TstSpielModels::rowsReadAsEntities_data()
{
    QTest::addColumn<QString>("pending");
    QTest::newRow("nothing pending") << "none";
    QTest::newRow("a pending insert") << "insert";
    QTest::newRow("a pending removal") << "remove";
    QTest::newRow("a pending edit") << "edit";
}

void TstSpielModels::rowsReadAsEntities()
{
    QFETCH(QString, pending);
    auto db = openMemory();
    QVERIFY(db);
    QStringList statements;
    // 700 rows: the day is 1 + i % 28, zero-padded, so i = 27 gives "28.01.2024" and i = 28 gives
    // "01.01.2024"; column 2 is i % 9.
    for (int i = 1; i <= 700; ++i)
        statements << QStringLiteral("INSERT INTO termin VALUES (%1, '%2.01.2024', %3, 1, '18:00', '19:30', 'Ort %1', '', 2)")
                          .arg(i)
                          .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                          .arg(i % 9);
    QVERIFY(seed(*db, eEntityTermin, statements));
    auto *model = static_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
    BX_DB_EntityTermin *edited = nullptr;
    if (pending == "insert")
        QVERIFY(model->insertTermin(QDate(2024, 5, 5), 3, 2, QTime(9, 0), QTime(10, 0), QStringLiteral("Neu"), QString(), 2));
    if (pending == "remove")
        QVERIFY(model->removeEntity(model->getEntity(300)));
    if (pending == "edit") {
        // Row 650 lies past the first 512 rows read. It is edited pending, so its stored form
        // stays the old one.
        edited = static_cast<BX_DB_EntityTermin *>(model->getEntity(650));
        QVERIFY(model->setOrt(edited, QStringLiteral("Geaendert")));
    }
    model->fetchAllRows();
    // Only the pending insert adds a row, as id 701.
    QCOMPARE(model->rowCount(), pending == "insert" ? 701 : 700);
    for (int row = 0; row < model->rowCount(); ++row) {
        BX_DB_Entity *entity = model->getRecord(row);
        QVERIFY(entity);
        QCOMPARE(joined(entity->rowValues()), modelRow(model, entity->id));
        // Stored rows other than the edited 650 must also equal the file; the inserted id 701 has
        // no stored row yet.
        if (entity->id <= 700 && entity->id != 650)
            QCOMPARE(joined(entity->rowValues()), storedRow(*db, QStringLiteral("termin"), entity->id));
    }
    if (edited)
        QCOMPARE(QString(edited->ort()), QStringLiteral("Geaendert"));
}

void TstSpielModels::headers()
{
    auto db = openMemory();
    QVERIFY(db);
    BX_DB_TableModel *rows = db->getTableModel(eEntitySpielSpieler);
    // The player-row model's headers for columns 3 and 4 and its five header labels, and the game
    // model's header for column 7, are fixed texts.
    QCOMPARE(rows->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Code"));
    QCOMPARE(rows->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Team"));
    QCOMPARE(rows->getHeaderLabels().size(), 5);
    QCOMPARE(db->getTableModel(eEntitySpiel)->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Termin Art"));
}

// Registers the class with the test runner. The moc include is needed for the Q_OBJECT class
// defined in this file.
BX_TEST_CLASS(TstSpielModels)
#include "tst_spielmodels.moc"
