// The appointment and attendance table models: places, adding attendance by
// name (with the "already at the appointment" check) and by ids, and sets.
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_TestModelsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QTest>

using namespace BX_TestModels;

// Tests the appointment and attendance table models, each test on a fresh in-memory database from
// openMemory that is seeded with raw INSERT statements. Each test casts the generic table model
// from getTableModel to its concrete type, sets a filter, and drives one model call. Message boxes
// go into a log through answerWith, so tests can count and read them. Results are checked against
// the entity's rowValues joined with '|' and, after submitModel, against the stored rows.
class TstTerminModels : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function; clearing settings gives each test the same
    // starting state.
    void init();
    // QTest calls this after every test function; resetting the handler keeps a log installed by
    // answerWith from catching boxes in the next test.
    void cleanup();
    void ortListe_data();
    void ortListe();
    void byName_data();
    void byName();
    void byIdsTwice();
    void terminSets_data();
    void terminSets();
    void attendanceSets_data();
    void attendanceSets();
};

void TstTerminModels::init()
{
    BX_Test::clearSettings();
}

void TstTerminModels::cleanup()
{
    BX_Util_MessageBox::resetHandler();
}

// A stored entry "NULL" becomes SQL NULL rather than text. The pending place is added through
// insertTermin before ortListe is read, and it is absent from every expected list. The filter row
// expects both places, although each seeded row has its own team.
void TstTerminModels::ortListe_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << QStringList() << "" << "" << QStringList();
    QTest::newRow("same place twice") << QStringList{"Halle", "Halle", "Platz"} << "" << ""
                                      << QStringList{"Halle", "Platz"};
    QTest::newRow("no place gives one empty entry") << QStringList{"Halle", "", "NULL"} << "" << ""
                                                    << QStringList{"Halle", ""};
    QTest::newRow("pending place not listed") << QStringList{"Halle"} << "Neu" << "" << QStringList{"Halle"};
    QTest::newRow("filter does not matter") << QStringList{"Halle", "Platz"} << "" << "(team = 1)"
                                            << QStringList{"Halle", "Platz"};
}

void TstTerminModels::ortListe()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, pending);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    auto db = openMemory();
    QVERIFY(db);
    QStringList statements;
    for (int i = 0; i < stored.size(); ++i) {
        // For example, "NULL" gives the bare word NULL, and "Halle" gives 'Halle' in quotes. Id
        // and team both take i + 1, so "(team = 1)" matches only the first row.
        const QString place = stored.at(i) == "NULL" ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(stored.at(i));
        statements << QStringLiteral("INSERT INTO termin (id, team, ort) VALUES (%1, %2, %3)").arg(i + 1).arg(i + 1).arg(place);
    }
    QVERIFY(seed(*db, eEntityTermin, statements));
    auto *model = static_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
    model->setFilter(filter);
    // An empty pending value means no unsubmitted appointment is added.
    if (!pending.isEmpty())
        QVERIFY(model->insertTermin(QDate(2024, 1, 1), 1, 1, QTime(), QTime(), pending, QString(), 1));
    QStringList places = model->ortListe();
    // Both lists are sorted so that the order in which ortListe returns places does not matter.
    places.sort();
    expected.sort();
    QCOMPARE(places, expected);
}

// Appointments 1 and 2; player 5 "Max Muster". existing: the row of player 5
// before the add; filter: the attendance model's filter; the add puts
// player 5 into appointment 1 by typed name.
void TstTerminModels::byName_data()
{
    // refused is true whenever player 5 is already in appointment 1, stored or pending, under
    // every filter tried. It is false when the player is only in appointment 2, or when the stored
    // row is removed but not submitted.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("refused");
    QTest::newRow("none") << "none" << "(termin = 1)" << false;
    QTest::newRow("stored, filtered to the appointment") << "stored in 1" << "(termin = 1)" << true;
    QTest::newRow("stored, filtered to another appointment") << "stored in 1" << "(termin = 2)" << true;
    QTest::newRow("stored, no filter") << "stored in 1" << "" << true;
    QTest::newRow("pending, filtered to the appointment") << "pending in 1" << "(termin = 1)" << true;
    QTest::newRow("pending, no filter") << "pending in 1" << "" << true;
    QTest::newRow("at another appointment, filtered to it") << "stored in 2" << "(termin = 2)" << false;
    QTest::newRow("at another appointment, no filter") << "stored in 2" << "" << false;
    QTest::newRow("removed, not yet submitted") << "removed from 1" << "(termin = 1)" << false;
}

void TstTerminModels::byName()
{
    QFETCH(QString, existing);
    QFETCH(QString, filter);
    QFETCH(bool, refused);
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntitySpieler, {QStringLiteral("INSERT INTO spieler (id, name) VALUES (5, 'Max Muster')")}));
    // Row 1 puts player 8 into appointment 1, so that appointment always has another attendee. Row
    // 2 is player 5, in appointment 1 or 2 depending on the case. The columns are id, termin,
    // spieler, status and remark.
    QStringList rows{QStringLiteral("INSERT INTO termin_spieler VALUES (1, 1, 8, 1, '')")};
    if (existing == "stored in 1" || existing == "removed from 1")
        rows << QStringLiteral("INSERT INTO termin_spieler VALUES (2, 1, 5, 1, '')");
    if (existing == "stored in 2")
        rows << QStringLiteral("INSERT INTO termin_spieler VALUES (2, 2, 5, 1, '')");
    QVERIFY(seed(*db, eEntityTerminSpieler, rows));
    auto *model = static_cast<BX_DB_TableModelTerminSpieler *>(db->getTableModel(eEntityTerminSpieler));
    model->setFilter(filter);
    if (existing == "pending in 1")
        QVERIFY(model->insertTerminSpieler(1, 5, 2, QString()));
    if (existing == "removed from 1")
        QVERIFY(model->removeEntity(model->getEntity(2)));
    // Fetching every row first lets rowsBefore cover all rows, so a refused add can be shown to
    // add none.
    model->fetchAllRows();
    const int rowsBefore = model->rowCount();
    QList<BX_Util_MessageBox::Request> log;
    // From here on, every message box is appended to log instead of being shown.
    BX_Util_MessageBox::answerWith({}, &log);
    BX_DB_EntityTerminSpieler *added =
        model->insertTerminSpieler(1, BX_Util_String(QStringLiteral("Max Muster")), 3, QStringLiteral("spaet"));
    // The add must leave the attendance model's filter exactly as it was set, refused or not.
    QCOMPARE(model->filter(), filter);
    if (refused) {
        QVERIFY(!added);
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).kind, BX_Util_MessageBox::eKindInformation);
        QCOMPARE(log.at(0).text, QStringLiteral("Der Spieler ist bereits im ausgewählten Termin."));
        QCOMPARE(model->rowCount(), rowsBefore);
        return;
    }
    QVERIFY(added);
    QVERIFY(log.isEmpty());
    // The new row holds the id assigned to it, appointment 1, player 5, status 3 and the remark.
    QCOMPARE(joined(added->rowValues()), QStringLiteral("%1|1|5|3|spaet").arg(added->id));
    QVERIFY(model->submitModel());
    // Exactly one stored row must remain. In the "removed from 1" case, the removed row 2 goes
    // away and the new row takes its place.
    QCOMPARE(storedCount(*db, QStringLiteral("termin_spieler"), QStringLiteral("termin = 1 AND spieler = 5")), 1);
}

// Adding by ids makes no duplicate check: the same pair is added twice with no message box, and
// both rows reach the file.
void TstTerminModels::byIdsTwice()
{
    auto db = openMemory();
    QVERIFY(db);
    auto *model = static_cast<BX_DB_TableModelTerminSpieler *>(db->getTableModel(eEntityTerminSpieler));
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    QVERIFY(model->insertTerminSpieler(1, 5, 1, QString()));
    QVERIFY(model->insertTerminSpieler(1, 5, 1, QString()));
    QVERIFY(log.isEmpty());
    QVERIFY(model->submitModel());
    QCOMPARE(storedCount(*db, QStringLiteral("termin_spieler"), QStringLiteral("termin = 1 AND spieler = 5")), 2);
}

void TstTerminModels::terminSets_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("row");
    // base is the seeded row, in the order id, date, team, type, from, until, place, remark and
    // season. An invalid date or time is expected as an empty cell.
    const QString base = QStringLiteral("1|01.09.2024|1|1|18:00|19:30|Halle|b|3");
    QTest::newRow("datum") << "datum" << "" << true << "1|15.10.2024|1|1|18:00|19:30|Halle|b|3";
    QTest::newRow("datum invalid") << "datum-invalid" << "" << true << "1||1|1|18:00|19:30|Halle|b|3";
    QTest::newRow("team") << "team" << "" << true << "1|01.09.2024|4|1|18:00|19:30|Halle|b|3";
    QTest::newRow("art") << "art" << "" << true << "1|01.09.2024|1|2|18:00|19:30|Halle|b|3";
    QTest::newRow("von") << "von" << "" << true << "1|01.09.2024|1|1|17:45|19:30|Halle|b|3";
    QTest::newRow("bis invalid") << "bis-invalid" << "" << true << "1|01.09.2024|1|1|18:00||Halle|b|3";
    QTest::newRow("ort") << "ort" << "" << true << "1|01.09.2024|1|1|18:00|19:30|Platz|b|3";
    QTest::newRow("bemerkung") << "bemerkung" << "" << true << "1|01.09.2024|1|1|18:00|19:30|Halle|neu|3";
    QTest::newRow("saison") << "saison" << "" << true << "1|01.09.2024|1|1|18:00|19:30|Halle|b|9";
    QTest::newRow("all") << "all" << "" << true << "1|02.02.2025|2|3|10:00|11:00|Ort|x|4";
    // The filter "(team = 2)" hides appointment 1, which belongs to team 1, so the set must fail
    // and leave the row as it was.
    QTest::newRow("ort outside filter") << "ort" << "(team = 2)" << false << base;
}

void TstTerminModels::terminSets()
{
    QFETCH(QString, op);
    QFETCH(QString, filter);
    QFETCH(bool, result);
    QFETCH(QString, row);
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntityTermin,
                 {QStringLiteral("INSERT INTO termin VALUES (1, '01.09.2024', 1, 1, '18:00', '19:30', 'Halle', 'b', 3)")}));
    auto *model = static_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
    // The entity is fetched before the filter is set, so the test still holds it when the filter
    // hides its row.
    auto *termin = static_cast<BX_DB_EntityTermin *>(model->getEntity(1));
    model->setFilter(filter);
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    bool ok = false;
    if (op == "datum")
        ok = model->setDatum(termin, QDate(2024, 10, 15));
    else if (op == "datum-invalid")
        ok = model->setDatum(termin, QDate());
    else if (op == "team")
        ok = model->setTeam(termin, 4);
    else if (op == "art")
        ok = model->setTerminArt(termin, 2);
    else if (op == "von")
        ok = model->setVon(termin, QTime(17, 45));
    else if (op == "bis-invalid")
        ok = model->setBis(termin, QTime());
    else if (op == "ort")
        ok = model->setOrt(termin, QStringLiteral("Platz"));
    else if (op == "bemerkung")
        ok = model->setBemerkung(termin, QStringLiteral("neu"));
    else if (op == "saison")
        ok = model->setSaison(termin, 9);
    else if (op == "all")
        ok = model->setTermin(termin, QDate(2025, 2, 2), 2, 3, QTime(10, 0), QTime(11, 0), QStringLiteral("Ort"),
                              QStringLiteral("x"), 4);
    QCOMPARE(ok, result);
    QCOMPARE(joined(termin->rowValues()), row);
    // A refused set must show exactly one box and leave nothing pending, so the test returns
    // before submitModel.
    if (!result) {
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).text, QStringLiteral("Der Termin wurde unter dem aktuellen Filter nicht gefunden. "
                                                "Änderungen wurden nicht übernommen."));
        QVERIFY(!model->isDirty());
        return;
    }
    QVERIFY(model->submitModel());
    // The stored row must match the same joined string that the entity showed.
    QCOMPARE(storedRow(*db, QStringLiteral("termin"), 1), row);
}

void TstTerminModels::attendanceSets_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("row");
    // The seeded row is 1|1|5|1|b: id, appointment, player, status and remark. Each case changes
    // only its own cell.
    QTest::newRow("termin") << "termin" << "" << true << "1|2|5|1|b";
    QTest::newRow("spieler") << "spieler" << "" << true << "1|1|6|1|b";
    QTest::newRow("status") << "status" << "" << true << "1|1|5|4|b";
    QTest::newRow("bemerkung") << "bemerkung" << "" << true << "1|1|5|1|neu";
    QTest::newRow("all") << "all" << "" << true << "1|3|7|2|x";
    // The filter "(termin = 2)" excludes the entry, whose appointment is 1, so setting the status
    // must be refused.
    QTest::newRow("status outside filter") << "status" << "(termin = 2)" << false << "1|1|5|1|b";
}

void TstTerminModels::attendanceSets()
{
    QFETCH(QString, op);
    QFETCH(QString, filter);
    QFETCH(bool, result);
    QFETCH(QString, row);
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntityTerminSpieler, {QStringLiteral("INSERT INTO termin_spieler VALUES (1, 1, 5, 1, 'b')")}));
    auto *model = static_cast<BX_DB_TableModelTerminSpieler *>(db->getTableModel(eEntityTerminSpieler));
    // As with appointments, the entry is fetched before the filter can hide it.
    auto *entry = static_cast<BX_DB_EntityTerminSpieler *>(model->getEntity(1));
    model->setFilter(filter);
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({}, &log);
    bool ok = false;
    if (op == "termin")
        ok = model->setTermin(entry, 2);
    else if (op == "spieler")
        ok = model->setSpieler(entry, 6);
    else if (op == "status")
        ok = model->setStatus(entry, 4);
    else if (op == "bemerkung")
        ok = model->setBemerkung(entry, QStringLiteral("neu"));
    else if (op == "all")
        ok = model->setTerminSpieler(entry, 3, 7, 2, QStringLiteral("x"));
    QCOMPARE(ok, result);
    QCOMPARE(joined(entry->rowValues()), row);
    // A refusal shows exactly one box, leaves the model clean, and skips the submit.
    if (!result) {
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).text, QStringLiteral("Der Anwesenheitseintrag wurde unter dem aktuellen Filter nicht gefunden. "
                                                "Änderungen wurden nicht übernommen."));
        QVERIFY(!model->isDirty());
        return;
    }
    QVERIFY(model->submitModel());
    QCOMPARE(storedRow(*db, QStringLiteral("termin_spieler"), 1), row);
}

BX_TEST_CLASS(TstTerminModels)
#include "tst_terminmodels.moc"
