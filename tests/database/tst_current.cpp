// The current-selection state: its settings round trip under the exact keys,
// remembered entities that vanished or name no table, and the clearing of
// remembered entities when the database changes or a team is removed.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QSettings>
#include <QTest>

using namespace BX_TestDb;

namespace {

// Two clubs, three teams (3 under club 1, 4 and 5 under club 2) and two games, 17 (team 3 against
// 4) and 18 (team 4 against 5). The ids never repeat across tables, so an id of the wrong kind
// finds no row.
const QStringList currentRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG Nord'), (2, 'TV Süd')",
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (3, 1, 0, 0, 0), (4, 2, 0, 0, 0), (5, 2, 0, 0, 0)",
    "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
    " (17, '05.01.2015', 3, 4, '18:00', 0, 0, 2), (18, '06.01.2015', 4, 5, '18:00', 0, 0, 2)",
};

// Each statement runs in order on the database's own connection. The first failure returns false,
// so a schema that no longer fits fails the calling QVERIFY before any settings are touched.
bool seed(BX_DataBase &db)
{
    for (const QString &sql : currentRows) {
        QSqlQuery query(db.getSqlDatabase());
        if (!query.exec(sql))
            return false;
    }
    return true;
}

// Looks the row up through the table model of its kind. The tests compare these pointers, so they
// rely on a second lookup of the same id giving the same object.
BX_DB_Entity *entity(BX_DataBase &db, eEntityType type, int id)
{
    return db.getTableModel(type)->getEntity(id);
}

} // namespace

class TstCurrent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyStoreGivesDefaults();
    void writesExactKeys();
    void viewWithoutCurrentKeepsSortKeys();
    void roundTrip_data();
    void roundTrip();
    void deletedGameLeavesParent();
    void untrustedSlots_data();
    void untrustedSlots();
    void viewModelKindsShareKeys();
    void resetKeepsEverythingElse();
    void removeFromCurrent();
    void currentSpiel();
    void toggleAngriffType();
};

// Wipes the settings store before every test, so keys written by one test are not read back by the
// next.
void TstCurrent::init()
{
    BX_Test::clearSettings();
}

void TstCurrent::emptyStoreGivesDefaults()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    BX_DB_Current *cur = db.getCurrent();
    // Two flags are set false before reading so the test shows that readSettings overwrites them
    // with the default true from an empty store, rather than leaving them as they were.
    cur->terminArtFlags[3] = false;
    cur->spielArtFlags[4] = false;
    cur->readSettings();
    QCOMPARE(cur->currentViewMode, 0);
    QCOMPARE(cur->currentExplorerMode, 0);
    QCOMPARE(cur->currentSpielView, 0);
    QCOMPARE(cur->currentClipFilter, 0);
    for (bool flag : cur->terminArtFlags)
        QVERIFY(flag);
    for (bool flag : cur->spielArtFlags)
        QVERIFY(flag);
    QCOMPARE(cur->statistikAnwVon, QDate::currentDate());
    QCOMPARE(cur->statistikAnwBis, QDate::currentDate());
    QCOMPARE(cur->statistikSpielVon, QDate::currentDate());
    QCOMPARE(cur->statistikSpielBis, QDate::currentDate());
    QVERIFY(cur->showCurrentClipBemerkung);
    QVERIFY(!cur->showCurrentSpielAbwehr);
    QVERIFY(!cur->isCycleMode);
    // Every view from 0 up to eViewCount, checked one by one, starts with no entities and sort
    // index and order 0.
    for (int v = 0; v < eViewCount; ++v) {
        const eViewMode mode = static_cast<eViewMode>(v);
        QVERIFY(cur->currentEntity[mode] == nullptr);
        QVERIFY(cur->parentEntity[mode] == nullptr);
        QVERIFY(cur->parentParentEntity[mode] == nullptr);
        QCOMPARE(cur->sortIndex[mode], 0);
        QCOMPARE(cur->sortOrder[mode], 0);
    }
}

// Pins the literal key names and value encodings, so settings written by earlier runs keep reading
// back.
void TstCurrent::writesExactKeys()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    BX_DB_Current *cur = db.getCurrent();
    cur->currentEntity[eViewSpiele] = entity(db, eEntitySpiel, 17);
    cur->parentEntity[eViewSpiele] = entity(db, eEntityTeam, 3);
    cur->sortIndex[eViewSpiele] = 4;
    cur->sortOrder[eViewSpiele] = 1;
    cur->currentViewMode = 2;
    cur->statistikAnwVon = QDate(2015, 1, 5);
    cur->statistikAnwBis = QDate();
    cur->terminArtFlags[2] = false;
    cur->spielArtFlags[5] = false;
    cur->writeSettings();

    QSettings s;
    QCOMPARE(s.value("currentSpiel").toInt(), 17);
    // Each slot stores an entity as id plus kind number. Here a game is expected as kind 9 and a
    // team as kind 12.
    QCOMPARE(s.value("currentTypeSpiel").toInt(), 9);
    QCOMPARE(s.value("parentSpiel").toInt(), 3);
    QCOMPARE(s.value("parentTypeSpiel").toInt(), 12);
    QCOMPARE(s.value("parentParentSpiel").toInt(), 0);
    // An empty slot is written as id 0 with kind -1.
    QCOMPARE(s.value("parentParentTypeSpiel").toInt(), -1);
    QCOMPARE(s.value("currentSpieleSortIndex").toInt(), 4);
    QCOMPARE(s.value("currentSpieleSortOrder").toInt(), 1);
    QCOMPARE(s.value("currentViewMode").toInt(), 2);
    // Dates are stored as Qt::TextDate strings, and an invalid date is stored as an empty string.
    QCOMPARE(s.value("statistikAnwVon").toString(), QDate(2015, 1, 5).toString(Qt::TextDate));
    QCOMPARE(s.value("statistikAnwBis").toString(), QString());
    // The two flags cleared above show up as false under these keys, while the training key keeps
    // the default true.
    QCOMPARE(s.value("showStatistikAnwPunktspiel").toBool(), false);
    QCOMPARE(s.value("showStatistikAnwSpielTurnier").toBool(), false);
    QCOMPARE(s.value("showStatistikAnwTraining").toBool(), true);
    QVERIFY(s.contains("isCycleMode"));
    QVERIFY(s.contains("showCurrentClipSituation"));
    // an invalid date reads back invalid
    cur->readSettings();
    QVERIFY(!cur->statistikAnwBis.isValid());
    QCOMPARE(cur->statistikAnwVon, QDate(2015, 1, 5));
}

// A view with no current entity writes an empty slot, even if a parent is set. It also leaves the
// sort keys already in the store as they were.
void TstCurrent::viewWithoutCurrentKeepsSortKeys()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    {
        QSettings s;
        s.setValue("currentTeamsSortIndex", 6);
        s.setValue("currentTeamsSortOrder", 1);
    }
    BX_DB_Current *cur = db.getCurrent();
    cur->parentEntity[eViewTeams] = entity(db, eEntityTeam, 3); // ignored without a current entity
    cur->sortIndex[eViewTeams] = 2;
    cur->writeSettings();
    QSettings s;
    QCOMPARE(s.value("currentTeam").toInt(), 0);
    QCOMPARE(s.value("currentTypeTeam").toInt(), -1);
    QCOMPARE(s.value("parentTeam").toInt(), 0);
    QCOMPARE(s.value("parentTypeTeam").toInt(), -1);
    QCOMPARE(s.value("parentParentTypeTeam").toInt(), -1);
    // The stored 6 and 1 survive, not the in-memory 2 and 0.
    QCOMPARE(s.value("currentTeamsSortIndex").toInt(), 6);
    QCOMPARE(s.value("currentTeamsSortOrder").toInt(), 1);
    // the same for the web browser, whose key has no "Sort"
    QVERIFY(!s.contains("currentWebBrowserIndex"));
}

// Three views, each remembering a different kind, with sort values and a flag that differ per row,
// so both true and false flags are round tripped.
void TstCurrent::roundTrip_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sortIndex");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<bool>("flag");
    QTest::newRow("games view, game") << int(eViewSpiele) << int(eEntitySpiel) << 18 << 3 << 1 << false;
    QTest::newRow("teams view, team") << int(eViewTeams) << int(eEntityTeam) << 5 << 0 << 0 << true;
    QTest::newRow("web browser, club") << int(eViewWebBrowser) << int(eEntityVerein) << 2 << 7 << 1 << true;
}

// Parent and grandparent use kinds other than the current one (club, team). The kind is stored per
// slot, not per view.
void TstCurrent::roundTrip()
{
    QFETCH(int, view);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, sortIndex);
    QFETCH(int, sortOrder);
    QFETCH(bool, flag);
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    const eViewMode mode = static_cast<eViewMode>(view);
    BX_DB_Entity *chosen = entity(db, static_cast<eEntityType>(kind), id);
    QVERIFY(chosen);
    {
        BX_DB_Current *cur = db.getCurrent();
        cur->currentEntity[mode] = chosen;
        cur->parentEntity[mode] = entity(db, eEntityVerein, 1);
        cur->parentParentEntity[mode] = entity(db, eEntityTeam, 4);
        cur->sortIndex[mode] = sortIndex;
        cur->sortOrder[mode] = sortOrder;
        cur->currentExplorerMode = 1;
        cur->currentSpielView = 3;
        cur->currentClipFilter = 2;
        cur->showCurrentSpielSpielfeld = flag;
        cur->showCurrentClipComplete = flag;
        cur->isCycleMode = flag;
        cur->sortByNumbers = flag;
        cur->showStatistikSpielGesamt = flag;
        cur->terminArtFlags[6] = flag;
        cur->spielArtFlags[3] = flag;
        cur->statistikSpielVon = QDate(2020, 2, 29);
        cur->writeSettings();
    }
    // A separate object reads the store and resolves the ids through the same table models, so the
    // pointers must match the ones written.
    BX_DB_Current fresh(&db);
    fresh.readSettings();
    QVERIFY(fresh.currentEntity[mode] == chosen);
    QVERIFY(fresh.parentEntity[mode] == entity(db, eEntityVerein, 1));
    QVERIFY(fresh.parentParentEntity[mode] == entity(db, eEntityTeam, 4));
    QCOMPARE(fresh.sortIndex[mode], sortIndex);
    QCOMPARE(fresh.sortOrder[mode], sortOrder);
    QCOMPARE(fresh.currentExplorerMode, 1);
    QCOMPARE(fresh.currentSpielView, 3);
    QCOMPARE(fresh.currentClipFilter, 2);
    QCOMPARE(fresh.showCurrentSpielSpielfeld, flag);
    QCOMPARE(fresh.showCurrentClipComplete, flag);
    QCOMPARE(fresh.isCycleMode, flag);
    QCOMPARE(fresh.sortByNumbers, flag);
    QCOMPARE(fresh.showStatistikSpielGesamt, flag);
    QCOMPARE(fresh.terminArtFlags[6], flag);
    QCOMPARE(fresh.spielArtFlags[3], flag);
    // Flags not touched above must still read as their default true.
    QVERIFY(fresh.terminArtFlags[0]);
    QVERIFY(fresh.spielArtFlags[0] && fresh.spielArtFlags[1]);
    // A leap day, to show the text date form keeps day and month intact.
    QCOMPARE(fresh.statistikSpielVon, QDate(2020, 2, 29));
    // views without an entity stay empty
    QVERIFY(fresh.currentEntity[eViewPlaybook] == nullptr);
}

// Uses a file database so the rows outlive the first BX_DataBase. The game row is then deleted
// behind the program's back.
void TstCurrent::deletedGameLeavesParent()
{
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, true));
        QVERIFY(seed(db));
        db.getCurrent()->currentEntity[eViewSpiele] = entity(db, eEntitySpiel, 17);
        db.getCurrent()->parentEntity[eViewSpiele] = entity(db, eEntityTeam, 3);
        db.getCurrent()->writeSettings();
    }
    QVERIFY(execOnFile(file, {QStringLiteral("DELETE FROM spiel_termin WHERE id = 17")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    db.getCurrent()->readSettings();
    // The stale game id resolves to nothing, but the team parent in the same view is still
    // restored with its id and kind.
    QVERIFY(db.getCurrent()->currentEntity[eViewSpiele] == nullptr);
    BX_DB_Entity *team = db.getCurrent()->parentEntity[eViewSpiele];
    QVERIFY(team);
    QCOMPARE(team->id, 3);
    QCOMPARE(int(team->entityType), int(eEntityTeam));
}

// The store may hold anything. Kinds out of range, negative or text, ids of 0, negative or text,
// and ids with no row must all leave the slot empty. Kind 12 with id 3 is the one good team.
void TstCurrent::untrustedSlots_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QVariant>("kind");
    QTest::addColumn<bool>("found");
    QTest::newRow("good") << QVariant(3) << QVariant(12) << true;
    QTest::newRow("kind 21") << QVariant(3) << QVariant(21) << false;
    QTest::newRow("kind huge") << QVariant(3) << QVariant(2000000000) << false;
    QTest::newRow("kind -5") << QVariant(3) << QVariant(-5) << false;
    QTest::newRow("kind text") << QVariant(3) << QVariant("Team") << false; // reads as 0, no team of id 3 there
    QTest::newRow("id 0") << QVariant(0) << QVariant(12) << false;
    QTest::newRow("id negative") << QVariant(-3) << QVariant(12) << false;
    QTest::newRow("id text") << QVariant("drei") << QVariant(12) << false;
    QTest::newRow("no row") << QVariant(99) << QVariant(12) << false;
}

void TstCurrent::untrustedSlots()
{
    QFETCH(QVariant, id);
    QFETCH(QVariant, kind);
    QFETCH(bool, found);
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    {
        QSettings s;
        // The same pair goes into a current slot and a parent slot, so both read paths are
        // checked.
        s.setValue("currentTeam", id);
        s.setValue("currentTypeTeam", kind);
        s.setValue("parentTermin", id);
        s.setValue("parentTypeTermin", kind);
        // A sort index stored as text reads as 0.
        s.setValue("currentSpieleSortIndex", "kaputt");
    }
    BX_DB_Current *cur = db.getCurrent();
    cur->readSettings();
    QCOMPARE(cur->currentEntity[eViewTeams] != nullptr, found);
    QCOMPARE(cur->parentEntity[eViewTermine] != nullptr, found);
    if (found)
        QVERIFY(cur->currentEntity[eViewTeams] == entity(db, eEntityTeam, 3));
    QCOMPARE(cur->sortIndex[eViewSpiele], 0);
}

// Views from eViewTeamsAnwesenheit up to the last one share the single key "current".
void TstCurrent::viewModelKindsShareKeys()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    BX_DB_Current *cur = db.getCurrent();
    cur->currentEntity[eViewTeamsAnwesenheit] = entity(db, eEntityTeam, 3);
    cur->currentEntity[eViewVideoClips] = entity(db, eEntityTeam, 5);
    cur->writeSettings();
    // The stored id is 5, the team set for eViewVideoClips. Reading it back hands that team to
    // every one of these views.
    QCOMPARE(QSettings().value("current").toInt(), 5);
    BX_DB_Current fresh(&db);
    fresh.readSettings();
    for (int v = eViewTeamsAnwesenheit; v < eViewCount; ++v)
        QVERIFY(fresh.currentEntity[static_cast<eViewMode>(v)] == entity(db, eEntityTeam, 5));
}

// reset clears only the remembered entities. View mode, sort settings, flags, dates and attack
// kinds stay.
void TstCurrent::resetKeepsEverythingElse()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    BX_DB_Current *cur = db.getCurrent();
    cur->currentViewMode = 4;
    cur->sortIndex[eViewTermine] = 5;
    cur->sortOrder[eViewTermine] = 1;
    cur->terminArtFlags[2] = false;
    cur->statistikAnwVon = QDate(2001, 1, 1);
    cur->angriffTypes[eAngriff2Welle] = false;
    for (int v = 0; v < eViewCount; ++v) {
        const eViewMode mode = static_cast<eViewMode>(v);
        cur->currentEntity[mode] = entity(db, eEntityTeam, 3);
        cur->parentEntity[mode] = entity(db, eEntityVerein, 1);
        cur->parentParentEntity[mode] = entity(db, eEntityTeam, 4);
    }
    cur->reset();
    // Starts at -1 so the slot below the first view is checked too. count comes first because
    // operator[] would insert a missing key and hide its absence.
    for (int v = -1; v < eViewCount; ++v) {
        const eViewMode mode = static_cast<eViewMode>(v);
        QVERIFY(cur->currentEntity.count(mode) == 1 && cur->currentEntity[mode] == nullptr);
        QVERIFY(cur->parentEntity.count(mode) == 1 && cur->parentEntity[mode] == nullptr);
        QVERIFY(cur->parentParentEntity.count(mode) == 1 && cur->parentParentEntity[mode] == nullptr);
    }
    QCOMPARE(cur->currentViewMode, 4);
    QCOMPARE(cur->sortIndex[eViewTermine], 5);
    QCOMPARE(cur->sortOrder[eViewTermine], 1);
    QVERIFY(!cur->terminArtFlags[2]);
    QCOMPARE(cur->statistikAnwVon, QDate(2001, 1, 1));
    QVERIFY(!cur->angriffTypes[eAngriff2Welle]);
}

// Team 3 appears here as the current entity's side (game 17), as a parent (teams view) and as a
// grandparent (playbook). Game 18 does not involve it.
void TstCurrent::removeFromCurrent()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    BX_DB_Current *cur = db.getCurrent();
    BX_DB_Entity *team3 = entity(db, eEntityTeam, 3);
    BX_DB_Entity *game17 = entity(db, eEntitySpiel, 17); // 3 against 4
    BX_DB_Entity *game18 = entity(db, eEntitySpiel, 18); // 4 against 5
    cur->currentEntity[eViewSpiele] = game17;
    cur->parentEntity[eViewSpiele] = entity(db, eEntityTeam, 4);
    cur->currentEntity[eViewTeams] = entity(db, eEntityVerein, 1);
    cur->parentEntity[eViewTeams] = team3;
    cur->currentEntity[eViewTermine] = game18;
    cur->parentEntity[eViewTermine] = entity(db, eEntityTeam, 4);
    cur->currentEntity[eViewPlaybook] = entity(db, eEntityVerein, 2);
    cur->parentParentEntity[eViewPlaybook] = team3;

    // Every view where team 3 shows up in any role, including as a side of the current game, loses
    // its current entity. The games and teams views also lose their parent. The appointments view,
    // with game 18 and team 4, keeps both.
    cur->removeFromCurrent(team3);
    QVERIFY(cur->currentEntity[eViewSpiele] == nullptr);
    QVERIFY(cur->parentEntity[eViewSpiele] == nullptr);
    QVERIFY(cur->currentEntity[eViewTeams] == nullptr);
    QVERIFY(cur->parentEntity[eViewTeams] == nullptr);
    QVERIFY(cur->currentEntity[eViewPlaybook] == nullptr);
    QVERIFY(cur->currentEntity[eViewTermine] == game18);
    QVERIFY(cur->parentEntity[eViewTermine] == entity(db, eEntityTeam, 4));
    // The eViewNone slot still exists after the removal.
    QVERIFY(cur->currentEntity.count(eViewNone) == 1);
    // a null entity forgets nothing
    cur->removeFromCurrent(nullptr);
    QVERIFY(cur->currentEntity[eViewTermine] == game18);
}

// currentSpiel gives the games view's current entity only when it is a game. A team in that slot
// gives null.
void TstCurrent::currentSpiel()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(seed(db));
    BX_DB_Current *cur = db.getCurrent();
    QVERIFY(cur->currentSpiel() == nullptr);
    cur->currentEntity[eViewSpiele] = entity(db, eEntityTeam, 3);
    QVERIFY(cur->currentSpiel() == nullptr);
    cur->currentEntity[eViewSpiele] = entity(db, eEntitySpiel, 17);
    QVERIFY(cur->currentSpiel() == entity(db, eEntitySpiel, 17));
}

// No database is opened: the attack kinds exist already after construction.
void TstCurrent::toggleAngriffType()
{
    BX_DataBase db(nullptr);
    BX_DB_Current *cur = db.getCurrent();
    // Five kinds, each starting true, so the first toggle turns one false.
    QCOMPARE(int(cur->angriffTypes.size()), 5);
    cur->toggleAngriffType(eAngriff1Welle);
    QVERIFY(!cur->angriffTypes[eAngriff1Welle]);
    cur->toggleAngriffType(eAngriff1Welle);
    QVERIFY(cur->angriffTypes[eAngriff1Welle]);
    // an absent kind counts as false: its first toggle makes it true
    cur->angriffTypes.erase(eAngriffSchnelleMitte);
    cur->toggleAngriffType(eAngriffSchnelleMitte);
    QVERIFY(cur->angriffTypes[eAngriffSchnelleMitte]);
}

BX_TEST_CLASS(TstCurrent)
#include "tst_current.moc"
