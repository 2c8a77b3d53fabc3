// The team and squad table models: the duplicate-team question, adding
// players by id and by name with the "already in the team" check, and sets.
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_TestModelsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QSignalSpy>
#include <QTest>

using namespace BX_TestModels;

// Exercises the team and squad table models against a new in-memory database in each test. Each
// test seeds rows with seed() and casts the model from getTableModel to its concrete type. It then
// checks return values, the pending values of an entity (through joined(rowValues())) and what
// submitModel writes to the tables. Message boxes are sent to answerWith, which takes a list of
// answers and a log of requests, and showToast is watched with a QSignalSpy, so a test can tell a
// refusal shown as a dialog from one shown as a toast. init clears settings before each test and
// each data row, and cleanup resets the handler afterwards.
class TstTeamModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hasTeam_data();
    void hasTeam();
    void teamSetOutsideFilter();
    void duplicate_data();
    void duplicate();
    void duplicateBeyondFirstBatch();
    void byIdUnknownPlayer_data();
    void byIdUnknownPlayer();
    void byNameCancelled();
    void squadSets_data();
    void squadSets();
};

void TstTeamModels::init()
{
    // QtTest calls init before every data row as well, so settings stored by an earlier row cannot
    // change how a model behaves in the next.
    BX_Test::clearSettings();
}

void TstTeamModels::cleanup()
{
    // cleanup still runs after a failed QVERIFY, so a recording handler installed by answerWith
    // never answers for the next test.
    BX_Util_MessageBox::resetHandler();
}

void TstTeamModels::hasTeam_data()
{
    // asked holds the four values passed to hasTeam, in the same order as insertTeam(1, 2, 3, 4);
    // submitted says whether that insert is submitted first.
    QTest::addColumn<bool>("submitted");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<bool>("expected");
    // An inserted but unsubmitted team is expected not to count, so hasTeam looks only at stored
    // rows.
    QTest::newRow("pending only") << false << QList<int>{1, 2, 3, 4} << false;
    QTest::newRow("submitted") << true << QList<int>{1, 2, 3, 4} << true;
    // Swapping the last two values must give no match, so each value is compared in its own
    // position and not as a set.
    QTest::newRow("league and season swapped") << true << QList<int>{1, 2, 4, 3} << false;
    QTest::newRow("other club") << true << QList<int>{9, 2, 3, 4} << false;
}

void TstTeamModels::hasTeam()
{
    QFETCH(bool, submitted);
    QFETCH(QList<int>, asked);
    QFETCH(bool, expected);
    auto db = openMemory();
    QVERIFY(db);
    // getTableModel returns a base pointer; the static_cast relies on eEntityTeam giving the team
    // table model.
    auto *teams = static_cast<BX_DB_TableModelTeam *>(db->getTableModel(eEntityTeam));
    QVERIFY(teams->insertTeam(1, 2, 3, 4));
    if (submitted)
        QVERIFY(teams->submitModel());
    // the filter of the model does not matter
    teams->setFilter(QStringLiteral("(verein = 77)"));
    // The filter selects club 77, yet a submitted team of club 1 is still found, so the lookup
    // reaches past the model's current filter.
    QCOMPARE(teams->hasTeam(asked.at(0), asked.at(1), asked.at(2), asked.at(3)), expected);
}

void TstTeamModels::teamSetOutsideFilter()
{
    auto db = openMemory();
    QVERIFY(db);
    // Team 1 has club 1 and team 2 has club 5, and both share the other three values, so the later
    // filter on club 5 hides only team 1.
    QVERIFY(seed(*db, eEntityTeam, {QStringLiteral("INSERT INTO team VALUES (1, 1, 2, 3, 4)"),
                                    QStringLiteral("INSERT INTO team VALUES (2, 5, 2, 3, 4)")}));
    auto *teams = static_cast<BX_DB_TableModelTeam *>(db->getTableModel(eEntityTeam));
    // The entity is taken while the model has no filter, and the test goes on using this pointer
    // after the filter changes.
    auto *team = static_cast<BX_DB_EntityTeam *>(teams->getEntity(1));
    QVERIFY(teams->setTeam(team, 6, 7, 8, 9));
    // setTeam changes the pending row at once: the id stays 1 and the four values are replaced.
    QCOMPARE(joined(team->rowValues()), QStringLiteral("1|6|7|8|9"));
    QVERIFY(teams->submitModel());
    QCOMPARE(storedRow(*db, QStringLiteral("team"), 1), QStringLiteral("1|6|7|8|9"));
    // After the update team 1 has club 6, so this filter leaves only team 2 visible to the model.
    teams->setFilter(QStringLiteral("(verein = 5)"));
    QList<BX_Util_MessageBox::Request> log;
    // With an empty answer list every dialog request lands in log.
    BX_Util_MessageBox::answerWith({}, &log);
    // A set on an entity that the filter hides fails with exactly one dialog and leaves the
    // entity's values as they were.
    QVERIFY(!teams->setTeam(team, 1, 1, 1, 1));
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).text, QStringLiteral("Das Team wurde unter dem aktuellen Filter nicht gefunden. "
                                            "Änderungen wurden nicht übernommen."));
    QCOMPARE(joined(team->rowValues()), QStringLiteral("1|6|7|8|9"));
}

// Team 1 and team 2; player 5 ("Max Muster"). existing: where a squad row of
// player 5 is before the add ("none", "stored in 1", "pending in 1",
// "stored in 2", "removed from 1"); filter: the squad model's filter during
// the add; the add puts player 5 into team 1, by id or by name.
void TstTeamModels::duplicate_data()
{
    // existing is where player 5 stands before the add, filter is the squad filter during the add,
    // byName picks the overload and refused is the expected outcome.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<bool>("refused");
    // Every case runs once for each overload of insertTeamSpieler, so the id path and the name
    // path must give the same duplicate answer.
    for (bool byName : {false, true}) {
        const char *how = byName ? "by name" : "by id";
        // Each tag gets the path as a prefix, so tags stay unique across both passes of the loop.
        auto row = [&](const char *text) -> QTestData & { return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(how, text))); };
        row("new player, no filter") << "none" << "" << byName << false;
        row("stored in the team, no filter") << "stored in 1" << "" << byName << true;
        row("stored in the team, filtered to it") << "stored in 1" << "(team = 1)" << byName << true;
        // The stored row is refused even when the filter hides it, so the duplicate check reads
        // past the squad model's filter.
        row("stored in the team, filtered to the other team") << "stored in 1" << "(team = 2)" << byName << true;
        row("pending in the team, no filter") << "pending in 1" << "" << byName << true;
        row("pending in the team, filtered to it") << "pending in 1" << "(team = 1)" << byName << true;
        // The same player in another team is no duplicate; only the pair of team and player
        // counts.
        row("in the other team, no filter") << "stored in 2" << "" << byName << false;
        row("in the other team, filtered to it") << "stored in 2" << "(team = 2)" << byName << false;
        // A removal that is still pending frees the place: the add is allowed although the stored
        // row still exists.
        row("removed from the team, not yet submitted") << "removed from 1" << "" << byName << false;
    }
}

void TstTeamModels::duplicate()
{
    QFETCH(QString, existing);
    QFETCH(QString, filter);
    QFETCH(bool, byName);
    QFETCH(bool, refused);
    auto db = openMemory();
    QVERIFY(db);
    // Two players exist, so the name lookup has more than one row to choose from; player 6 also
    // fills squad row 1.
    QVERIFY(seed(*db, eEntitySpieler, {QStringLiteral("INSERT INTO spieler (id, name) VALUES (5, 'Max Muster')"),
                                       QStringLiteral("INSERT INTO spieler (id, name) VALUES (6, 'Anna Berg')")}));
    QVERIFY(seed(*db, eEntityTeam, {QStringLiteral("INSERT INTO team VALUES (1, 1, 1, 1, 1)"),
                                    QStringLiteral("INSERT INTO team VALUES (2, 2, 1, 1, 1)")}));
    // Rows are id, team, spieler, nummer, position, bemerkung; row 2 holds player 5 in team 1 for
    // the stored and removed cases, or in team 2.
    QStringList rows{QStringLiteral("INSERT INTO team_spieler VALUES (1, 1, 6, 9, 0, '')")};
    if (existing == "stored in 1" || existing == "removed from 1")
        rows << QStringLiteral("INSERT INTO team_spieler VALUES (2, 1, 5, 7, 0, '')");
    if (existing == "stored in 2")
        rows << QStringLiteral("INSERT INTO team_spieler VALUES (2, 2, 5, 7, 0, '')");
    QVERIFY(seed(*db, eEntityTeamSpieler, rows));
    auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    // The filter is set before the pending insert and the removal, so both of these happen under
    // it too.
    squad->setFilter(filter);
    if (existing == "pending in 1")
        QVERIFY(squad->insertTeamSpieler(1, 5, 7, 0, QString()));
    if (existing == "removed from 1")
        QVERIFY(squad->removeEntity(squad->getEntity(2)));
    // Loading every row first lets rowsBefore count the whole filtered table, so a refused add can
    // be compared against it.
    squad->fetchAllRows();
    const int rowsBefore = squad->rowCount();
    // The pending and removed cases already leave the model dirty before the add, so the flag is
    // recorded and not assumed false.
    const bool dirtyBefore = squad->isDirty();

    QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    // The name is asked for in lower case and must still match the stored player; 11, 13 and "b"
    // are the number, position and remark.
    BX_DB_EntityTeamSpieler *added = byName
        ? squad->insertTeamSpieler(1, BX_Util_String(QStringLiteral("max muster")), 11, 13, QStringLiteral("b"))
        : squad->insertTeamSpieler(1, 5, 11, 13, QStringLiteral("b"));
    // No case raises a dialog: a duplicate is reported only through a toast.
    QVERIFY(log.isEmpty());
    // Team 1 holds player 5 afterwards in every case, whether the add was refused or done.
    QCOMPARE(squad->hasTeamSpieler(1, 5), true);
    // The add leaves the caller's filter in place, although the duplicate check has to see rows
    // outside it.
    QCOMPARE(squad->filter(), filter);
    if (refused) {
        QVERIFY(!added);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Der Spieler ist bereits im ausgewählten Team."));
        // A refusal adds no row and leaves the dirty flag as it found it.
        QCOMPARE(squad->rowCount(), rowsBefore);
        QCOMPARE(squad->isDirty(), dirtyBefore);
        return;
    }
    QVERIFY(added);
    QVERIFY(toasts.isEmpty());
    // The pending row carries the id the model gave it, then team 1, player 5 and the values
    // passed in.
    QCOMPARE(joined(added->rowValues()), QStringLiteral("%1|1|5|11|13|b").arg(added->id));
    QVERIFY(squad->submitModel());
    // Exactly one stored row links team 1 and player 5 after submit; in the removed case the old
    // row goes and the new one stays.
    QCOMPARE(storedCount(*db, QStringLiteral("team_spieler"), QStringLiteral("team = 1 AND spieler = 5")), 1);
    // the player lookup created nobody
    QCOMPARE(storedCount(*db, QStringLiteral("spieler")), 2);
}

// The squad row that makes the add a duplicate lies past the first batch
// the model reads.
void TstTeamModels::duplicateBeyondFirstBatch()
{
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntitySpieler, {QStringLiteral("INSERT INTO spieler (id, name) VALUES (900, 'Max')")}));
    QStringList rows;
    // Seven hundred rows of team 1; only row 700 holds player 900, so the refusal below requires a
    // check that reaches beyond the rows already fetched.
    for (int i = 1; i <= 700; ++i)
        rows << QStringLiteral("INSERT INTO team_spieler VALUES (%1, 1, %2, 0, 0, '')").arg(i).arg(i == 700 ? 900 : i);
    QVERIFY(seed(*db, eEntityTeamSpieler, rows));
    auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    // Unlike duplicate(), fetchAllRows is not called here, so the model has not read the table to
    // its end.
    squad->setFilter(QStringLiteral("(team = 1)"));
    QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
    // The add is refused with one toast.
    QVERIFY(!squad->insertTeamSpieler(1, 900, 0, 0, QString()));
    QCOMPARE(toasts.size(), 1);
    // The same player may join team 2, which shows that the check is per team and not per player.
    QVERIFY(squad->insertTeamSpieler(2, 900, 0, 0, QString()));
    QVERIFY(squad->submitModel());
    // The 700 seeded rows plus the one added for team 2.
    QCOMPARE(storedCount(*db, QStringLiteral("team_spieler")), 701);
}

void TstTeamModels::byIdUnknownPlayer_data()
{
    QTest::addColumn<int>("spieler");
    // Id 0 and an id with no player row must both fail in the same way.
    QTest::newRow("id 0") << 0;
    QTest::newRow("no such row") << 42;
}

void TstTeamModels::byIdUnknownPlayer()
{
    QFETCH(int, spieler);
    auto db = openMemory();
    QVERIFY(db);
    auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    // The failure is silent: no toast, no dialog, and no pending row left behind, as the following
    // checks require.
    QVERIFY(!squad->insertTeamSpieler(1, spieler, 0, 0, QString()));
    QVERIFY(toasts.isEmpty());
    QVERIFY(log.isEmpty());
    QVERIFY(!squad->isDirty());
}

void TstTeamModels::byNameCancelled()
{
    auto db = openMemory();
    QVERIFY(db);
    // The stored name holds the same two words as the name asked for, but in the other order; the
    // add raises exactly one dialog, answered with the button text given to answerWith.
    QVERIFY(seed(*db, eEntitySpieler, {QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Maria Anna')")}));
    auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({QStringLiteral("Abbrechen")}, &log);
    QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
    QVERIFY(!squad->insertTeamSpieler(1, BX_Util_String(QStringLiteral("Anna Maria")), 0, 0, QString()));
    QCOMPARE(log.size(), 1);
    QVERIFY(toasts.isEmpty());
    QVERIFY(!squad->isDirty());
    // Cancelling leaves the player model clean as well, so no player was created on the way.
    QVERIFY(!db->getTableModel(eEntitySpieler)->isDirty());
}

void TstTeamModels::squadSets_data()
{
    // row is the entity's values after the set, as id|team|spieler|nummer|position|bemerkung,
    // starting from the seeded 1|1|5|7|0|b.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("row");
    QTest::newRow("team") << "team" << "" << true << "1|2|5|7|0|b";
    QTest::newRow("spieler") << "spieler" << "" << true << "1|1|6|7|0|b";
    QTest::newRow("nummer") << "nummer" << "" << true << "1|1|5|99|0|b";
    QTest::newRow("position TW RL") << "position" << "" << true << "1|1|5|7|13|b";
    QTest::newRow("bemerkung") << "bemerkung" << "" << true << "1|1|5|7|0|neu";
    // setTeamSpieler sets all five values in one call, in the column order of row.
    QTest::newRow("all") << "all" << "" << true << "1|3|4|2|257|x";
    // Filtered to team 2, the team 1 row is hidden, so the set fails and the row keeps its seeded
    // values.
    QTest::newRow("position outside filter") << "position" << "(team = 2)" << false << "1|1|5|7|0|b";
    QTest::newRow("nummer outside filter") << "nummer" << "(team = 2)" << false << "1|1|5|7|0|b";
}

void TstTeamModels::squadSets()
{
    QFETCH(QString, op);
    QFETCH(QString, filter);
    QFETCH(bool, result);
    QFETCH(QString, row);
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntityTeamSpieler, {QStringLiteral("INSERT INTO team_spieler VALUES (1, 1, 5, 7, 0, 'b')")}));
    auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    // Entity 1 is taken before the filter is set, so it exists even in the rows that hide it.
    auto *entry = static_cast<BX_DB_EntityTeamSpieler *>(squad->getEntity(1));
    squad->setFilter(filter);
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    bool ok = false;
    if (op == "team")
        ok = squad->setTeam(entry, 2);
    else if (op == "spieler")
        ok = squad->setSpieler(entry, 6);
    else if (op == "nummer")
        ok = squad->setNummer(entry, 99);
    else if (op == "position")
        ok = squad->setPosition(entry, 13);
    else if (op == "bemerkung")
        ok = squad->setBemerkung(entry, QStringLiteral("neu"));
    else if (op == "all")
        ok = squad->setTeamSpieler(entry, 3, 4, 2, 257, QStringLiteral("x"));
    QCOMPARE(ok, result);
    // For a failed set row holds the seeded values, so a refused set leaves the entity unchanged.
    QCOMPARE(joined(entry->rowValues()), row);
    if (!result) {
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).text, QStringLiteral("Der Kaderspieler wurde unter dem aktuellen Filter nicht gefunden. "
                                                "Änderungen wurden nicht übernommen."));
        // A refused set leaves no pending change behind.
        QVERIFY(!squad->isDirty());
        return;
    }
    QVERIFY(squad->submitModel());
    QCOMPARE(storedRow(*db, QStringLiteral("team_spieler"), 1), row);
}

BX_TEST_CLASS(TstTeamModels)
#include "tst_teammodels.moc"
