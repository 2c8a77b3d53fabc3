// Player and team statistics on a small database: which attendance rows and
// games are listed and counted (selection, inclusive date bounds, kind flags,
// kinds, states and related rows that the file may not have), the table
// cells and rates, the team's own and opposing totals, and the shared models
// left as they were found.
#include "BX_DB_Action.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"

#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>
#include <memory>

namespace {

// Team 3 is club 1 in season 2, and team 2 is the other club in season 1. Dates are stored as
// dd.MM.yyyy text. Anna (player 1) owns rows 1–9, and Bea owns only row 10.
const QStringList attendanceRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG'), (2, 'TV')",
    "INSERT INTO mannschaft (id, name) VALUES (1, 'Herren')",
    "INSERT INTO liga (id, name) VALUES (1, 'Oberliga')",
    "INSERT INTO saison (id, name) VALUES (1, '24/25'), (2, '25/26')",
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 1, 1, 1), (2, 2, 1, 1, 1), (3, 1, 1, 1, 2)",
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna', 0, 0, '', ''),"
    " (2, 'Bea', 0, 0, '', ''), (3, 'Cara', 0, 0, '', '')",
    // squad row 3 names a player that does not exist
    "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES (1, 1, 1, 7, 0, ''),"
    " (2, 1, 2, 9, 0, ''), (3, 1, 99, 4, 0, ''), (4, 2, 1, 3, 0, '')",
    // kind 7 is a row the program never seeds; termin 6 names no kind row
    "INSERT INTO termin_art (id, name) VALUES (7, 'Sonder')",
    "INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, saison) VALUES"
    " (1, '01.03.2025', 1, 1, '', '', '', 'Abwehr', 1), (2, '05.03.2025', 1, 2, '', '', '', '', 1),"
    " (3, '10.03.2025', 1, 1, '', '', '', '', 1), (4, '15.03.2025', 2, 1, '', '', '', '', 1),"
    " (5, '01.03.2026', 3, 6, '', '', '', '', 2), (6, '20.03.2025', 1, 9, '', '', '', '', 1),"
    " (7, '21.03.2025', 1, 1, '', '', '', '', 1), (8, '22.03.2025', 1, 7, '', '', '', '', 1)",
    // row 3 has no state, row 7 no appointment, row 8 a state beyond the seeded ones
    "INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES"
    " (1, 1, 1, 1, 'puenktlich'), (2, 2, 1, 3, ''), (3, 3, 1, 0, ''), (4, 4, 1, 1, ''), (5, 5, 1, 4, ''),"
    " (6, 6, 1, 1, ''), (7, 77, 1, 1, ''), (8, 7, 1, 9, ''), (9, 8, 1, 1, ''), (10, 1, 2, 2, '')",
};

// Team 1 plays five games against team 2 (game 2 as the guest). Game 3 is an
// "Event" (kind 6) and game 4 names kind 9: neither counts. Each game-player
// code is a list of "|half;x1,y1,x2,y2,action,status,row,assist,abwehr,angriff".
const QStringList gameRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG'), (2, 'TV')",
    "INSERT INTO mannschaft (id, name) VALUES (1, 'Herren')",
    "INSERT INTO liga (id, name) VALUES (1, 'Oberliga')",
    "INSERT INTO saison (id, name) VALUES (1, '24/25'), (2, '25/26')",
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 1, 1, 1), (2, 2, 1, 1, 1)",
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna', 0, 0, '', ''),"
    " (2, 'Bea', 0, 0, '', ''), (3, 'Cara', 0, 0, '', ''), (4, 'Dora', 0, 0, '', '')",
    "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES (1, 1, 1, 7, 0, ''),"
    " (2, 1, 2, 9, 0, ''), (3, 1, 4, 5, 0, ''), (4, 2, 3, 3, 0, '')",
    "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
    " (1, '01.03.2025', 1, 2, '18:00', 1, 0, 2), (2, '08.03.2025', 2, 1, '18:00', 1, 0, 0),"
    " (3, '15.03.2025', 1, 2, '18:00', 1, 0, 6), (4, '22.03.2025', 1, 2, '18:00', 1, 0, 9),"
    " (5, '29.03.2025', 1, 2, '18:00', 1, 0, 3)",
    "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES"
    " (101, 1, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,103,104,0,0|0;-1,-1,-1,-1,7,0,104,0,0,1|0;-1,-1,-1,-1,8,0,103,0,0,0', 1),"
    " (102, 1, 0, 0, 0, '|0;-1,-1,-1,-1,7,0,105,0,0,0|0;-1,-1,-1,-1,5,0,105,0,0,0|0;-1,-1,-1,-1,11,0,105,0,0,0', 2),"
    " (103, 1, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,0|0;-1,-1,-1,-1,0,4,0,0,0,1|0;-1,-1,-1,-1,8,2,0,0,0,0', 1),"
    " (104, 1, 2, 9, 2, '|0;-1,-1,-1,-1,6,2,0,0,0,0|0;-1,-1,-1,-1,7,3,0,0,0,1|0;-1,-1,-1,-1,0,0,0,0,0,0', 1),"
    " (105, 1, 3, 3, 2, '|0;-1,-1,-1,-1,7,2,0,0,0,0|0;-1,-1,-1,-1,5,2,0,0,0,0|0;-1,-1,-1,-1,11,2,0,0,0,0', 2),"
    " (201, 2, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,0,0,0,0', 2),"
    " (202, 2, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,203,0,0,2', 1),"
    " (203, 2, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,2', 1),"
    " (301, 3, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,0,0,0,0', 1), (302, 3, 0, 0, 0, '', 2),"
    " (303, 3, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,0', 1),"
    " (401, 4, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,0,0,0,0', 1), (402, 4, 0, 0, 0, '', 2),"
    " (403, 4, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,0', 1),"
    " (501, 5, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,503,0,0,1', 1),"
    " (502, 5, 0, 0, 0, '|0;-1,-1,-1,-1,0,0,0,0,0,0', 2),"
    " (503, 5, 1, 7, 2, '|0;-1,-1,-1,-1,5,3,0,0,0,1', 1),"
    // a row whose game does not exist
    " (901, 99, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,0', 1)",
};

// Joins the first n ints with single spaces, so {4, 4, 3} with n = 3 gives "4 4 3".
QString joined(const int *values, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString::number(values[i]);
    return list.join(QLatin1Char(' '));
}

// A row with no game is listed as -1 so that it would show up in a comparison rather than vanish.
QString gameIds(const QList<BX_DB_EntitySpielSpieler *> &rows)
{
    QStringList list;
    for (const auto *row : rows)
        list << QString::number(row->getSpiel() ? row->getSpiel()->id : -1);
    return list.join(QLatin1Char(' '));
}

// Maps each of the five attack kinds to true, so no kind is filtered out.
std::map<eAngriffType, bool> everyKind()
{
    return {{eAngriffPosition, true}, {eAngriff1Welle, true}, {eAngriff2Welle, true}, {eAngriff3Welle, true},
            {eAngriffSchnelleMitte, true}};
}

// Joins one six-entry counter group: the sum, then the counts of states 1 to 5.
QString counts(const int (&group)[6])
{
    QStringList list;
    for (int value : group)
        list << QString::number(value);
    return list.join(QLatin1Char(' '));
}

QString rowIds(const QList<BX_DB_EntityTerminSpieler *> &rows)
{
    QStringList list;
    for (const auto *row : rows)
        list << QString::number(row->id);
    return list.join(QLatin1Char(' '));
}

// Scans every pixel for an exact colour match and stops at the first one found.
bool hasPixel(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

}

// Each slot gets a fresh in-memory database through init and cleanup, so a test's updates cannot
// leak into the next.
class TstStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playerAttendance_data();
    void playerAttendance();
    void attendanceCells();
    void attendanceLeavesSharedModelAlone();
    void teamAttendance();
    void attendancePainting_data();
    void attendancePainting();
    void statisticsColumnColours();

private:
    // Looks an entity up through the shared table model of its kind, the same objects the
    // statistics code works on.
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db->getTableModel(kind)->getEntity(id); }
    BX_DB_EntitySpieler *spieler(int id) const
    {
        // The cast gives nullptr if the id is missing or is not a player.
        return dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, id));
    }
    std::unique_ptr<BX_DataBase> db;
};

// The database is rebuilt before every test function and every data row.
void TstStatistics::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &sql : attendanceRows) {
        QSqlQuery query(db->getSqlDatabase());
        // On failure, the message shows the statement and the SQL error.
        QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
    }
    // The table models are selected after the inserts; without this they would not hold entities
    // for the rows just written.
    for (int kind = 0; kind <= 20; ++kind)
        QVERIFY(db->getTableModel(static_cast<eEntityType>(kind))->select());
}

void TstStatistics::cleanup()
{
    db.reset();
}

void TstStatistics::playerAttendance_data()
{
    QTest::addColumn<int>("saison");
    QTest::addColumn<int>("team");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<int>("disabledKind"); // -1: every kind enabled
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("all");      // group 0: sum, then states 1..5
    QTest::addColumn<QString>("training"); // group 1
    QTest::addColumn<QString>("event");    // group 6

    // An invalid date, used where alle makes the bounds irrelevant.
    const QDate none;
    // rows 6 (no kind row) and 7 (no appointment) are never listed; row 3
    // (no state), 8 (state 9) and 9 (kind 7) are listed but counted nowhere
    QTest::newRow("everything") << 0 << 0 << true << none << none << -1 << "1 2 3 4 5 8 9" << "4 2 0 1 1 0"
                                << "2 2 0 0 0 0" << "1 0 0 0 1 0";
    // Team 1 lists its own appointments (rows 1, 2, 3, 8, 9) but drops row 6, whose appointment
    // has no kind row.
    QTest::newRow("team 1") << 0 << 1 << true << none << none << -1 << "1 2 3 8 9" << "2 1 0 1 0 0"
                            << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("team 2") << 0 << 2 << true << none << none << -1 << "4" << "1 1 0 0 0 0" << "1 1 0 0 0 0"
                            << "0 0 0 0 0 0";
    // Season 2 holds only appointment 5, an Event attended with state 4.
    QTest::newRow("season 2") << 2 << 0 << true << none << none << -1 << "5" << "1 0 0 0 1 0" << "0 0 0 0 0 0"
                              << "1 0 0 0 1 0";
    // With both season 2 and team 1 given, the team's season-1 rows are listed, so the team
    // decides.
    QTest::newRow("team wins over season") << 2 << 1 << true << none << none << -1 << "1 2 3 8 9"
                                           << "2 1 0 1 0 0" << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    // Appointments on 05.03 and 10.03 sit exactly on the bounds and are both kept.
    QTest::newRow("bounds inclusive") << 0 << 1 << false << QDate(2025, 3, 5) << QDate(2025, 3, 10) << -1 << "2 3"
                                      << "1 0 0 1 0 0" << "0 0 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("one day") << 0 << 0 << false << QDate(2025, 3, 1) << QDate(2025, 3, 1) << -1 << "1"
                             << "1 1 0 0 0 0" << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    // Moving each bound in by one day leaves nothing.
    QTest::newRow("bounds just outside") << 0 << 1 << false << QDate(2025, 3, 6) << QDate(2025, 3, 9) << -1 << ""
                                         << "0 0 0 0 0 0" << "0 0 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("dates ignored with alle") << 0 << 1 << true << QDate(2030, 1, 1) << QDate(2030, 1, 2) << -1
                                             << "1 2 3 8 9" << "2 1 0 1 0 0" << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    // Flag 1 off drops the kind-1 rows 1, 3 and 8. Row 2 (kind 2) and row 9 (kind 7, beyond the
    // seven flags) stay.
    QTest::newRow("Training disabled") << 0 << 1 << true << none << none << 1 << "2 9" << "1 0 0 1 0 0"
                                       << "0 0 0 0 0 0" << "0 0 0 0 0 0";
    // Flag 6 off drops only row 5, so its state-4 count leaves every group.
    QTest::newRow("Event disabled") << 0 << 0 << true << none << none << 6 << "1 2 3 4 8 9" << "3 2 0 1 0 0"
                                    << "2 2 0 0 0 0" << "0 0 0 0 0 0";
}

void TstStatistics::playerAttendance()
{
    QFETCH(int, saison);
    QFETCH(int, team);
    QFETCH(bool, alle);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(int, disabledKind);
    QFETCH(QString, listed);
    QFETCH(QString, all);
    QFETCH(QString, training);
    QFETCH(QString, event);

    // One flag per appointment kind 0 to 6.
    bool flags[7] = {true, true, true, true, true, true, true};
    if (disabledKind >= 0)
        flags[disabledKind] = false;
    BX_DB_EntitySpieler *anna = spieler(1);
    QVERIFY(anna);
    // a previous update leaves nothing behind
    bool everything = true;
    // A broad update first, so the checks below also prove that a second call replaces the list
    // and counts instead of adding to them.
    anna->updateTermine(nullptr, nullptr, everything, von, bis, flags);
    // A zero id in the data means no season or no team selection.
    anna->updateTermine(saison ? entity(eEntitySaison, saison) : nullptr, team ? entity(eEntityTeam, team) : nullptr,
                        alle, von, bis, flags);
    QCOMPARE(rowIds(anna->termine), listed);
    // The table's row count must follow the list just built.
    QCOMPARE(anna->terminRowCount(), int(anna->termine.size()));
    QCOMPARE(counts(anna->terminCounts[0]), all);
    QCOMPARE(counts(anna->terminCounts[1]), training);
    QCOMPARE(counts(anna->terminCounts[6]), event);
}

void TstStatistics::attendanceCells()
{
    BX_DB_EntitySpieler *anna = spieler(1);
    bool alle = true;
    QDate von, bis;
    bool flags[7] = {true, true, true, true, true, true, true};
    // Rows 1, 2, 3, 8 and 9 become table rows 0 to 4 in that order, which the cell checks below
    // rely on.
    anna->updateTermine(nullptr, entity(eEntityTeam, 1), alle, von, bis, flags);
    QCOMPARE(rowIds(anna->termine), QStringLiteral("1 2 3 8 9"));

    // The model only supplies indices; terminData reads just the row and column from them.
    QStandardItemModel shape(5, 5);
    QCOMPARE(anna->terminColumnCount(), 5);
    // Column 0 shows the appointment date as a German weekday string.
    QCOMPARE(anna->terminData(shape.index(0, 0)).toString(),
             BX_Util_Date(QDate(2025, 3, 1)).weekdayString(eLanguageDE));
    QCOMPARE(anna->terminData(shape.index(0, 1)).toString(), QStringLiteral("Training"));
    // Column 2 is the appointment's remark and column 4 the attendance remark; both are trimmed
    // because the cell may pad them.
    QCOMPARE(anna->terminData(shape.index(0, 2)).toString().trimmed(), QStringLiteral("Abwehr"));
    QCOMPARE(anna->terminData(shape.index(0, 3)).toString(), QStringLiteral("Anwesend"));
    QCOMPARE(anna->terminData(shape.index(0, 4)).toString().trimmed(), QStringLiteral("puenktlich"));
    QCOMPARE(anna->terminData(shape.index(1, 3)).toString(), QStringLiteral("Entschuldigt"));
    // no state: an empty cell; a state without a row: an empty cell too
    QVERIFY(!anna->terminData(shape.index(2, 3)).isValid());
    QVERIFY(!anna->terminData(shape.index(3, 3)).isValid());
    // The kind name comes from the termin_art table, so the unseeded kind 7 still shows as
    // "Sonder".
    QCOMPARE(anna->terminData(shape.index(4, 1)).toString(), QStringLiteral("Sonder"));
    // beyond the list or the columns
    QStandardItemModel bigger(10, 10);
    // Row 5 and column 5 are one past the five rows and five columns.
    QVERIFY(!anna->terminData(bigger.index(5, 0)).isValid());
    QVERIFY(!anna->terminData(bigger.index(0, 5)).isValid());

    int section = 0;
    QCOMPARE(anna->terminHeaderData(section).toString(), QStringLiteral("Datum"));
    section = 3;
    QCOMPARE(anna->terminHeaderData(section).toString(), QStringLiteral("Status"));
    section = 5;
    QVERIFY(!anna->terminHeaderData(section).isValid());
    section = 16;
    // The player's game table has 17 columns, so section 16 is the last one with a header.
    QCOMPARE(anna->spielHeaderData(section).toString(), QStringLiteral("Technische Fehler"));
    section = 17;
    QVERIFY(!anna->spielHeaderData(section).isValid());
    QCOMPARE(anna->spielColumnCount(), 17);
}

void TstStatistics::attendanceLeavesSharedModelAlone()
{
    // The shared models are given a filter and unsaved edits first; the team update must leave
    // both alone.
    BX_DB_TableModel *attendance = db->getTableModel(eEntityTerminSpieler);
    attendance->setFilter(QStringLiteral("(termin = 1)"));
    // Appointment 1 has rows 1 and 10.
    QCOMPARE(attendance->rowCount(), 2);
    // The remark edit stays pending because the model is not submitted.
    QVERIFY(attendance->setData(attendance->index(1, 4), QStringLiteral("pending")));
    BX_DB_TableModel *squad = db->getTableModel(eEntityTeamSpieler);
    squad->setFilter(QStringLiteral("(team = 2)"));
    // An unsaved shirt number in team 2's squad, a table the update also reads.
    QVERIFY(squad->setData(squad->index(0, 3), 33));

    bool alle = true;
    QDate von, bis;
    bool flags[7] = {true, true, true, true, true, true, true};
    auto *team = dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, 1));
    team->updateTermine(alle, von, bis, flags);
    QCOMPARE(team->spielerCount(), 2);

    // The filter text, the pending flag and the edited value must all survive, so the update
    // neither resets the filter nor re-selects these models.
    QCOMPARE(attendance->filter(), QStringLiteral("(termin = 1)"));
    QVERIFY(attendance->isDirty());
    QCOMPARE(attendance->index(1, 4).data().toString(), QStringLiteral("pending"));
    QCOMPARE(squad->filter(), QStringLiteral("(team = 2)"));
    QVERIFY(squad->isDirty());
}

void TstStatistics::teamAttendance()
{
    bool alle = true;
    QDate von, bis;
    bool flags[7] = {true, true, true, true, true, true, true};
    auto *team = dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, 1));
    QVERIFY(team);
    // Also refreshes each squad player's own attendance list, as checked below.
    team->updateTermine(alle, von, bis, flags);
    // the squad row without a player is left out
    QCOMPARE(team->spielerCount(), 2);
    // Players follow squad row order, and row 3 (player 99) is skipped.
    QCOMPARE(team->teamSpieler.at(0)->id, 1);
    QCOMPARE(team->teamSpieler.at(1)->id, 2);

    // Eight columns: the name, the all-kinds rate, then kinds 1 to 6.
    QStandardItemModel shape(3, 8);
    QCOMPARE(team->terminData(shape.index(0, 0)).toString(), QStringLiteral("Anna"));
    // Anna in team 1: attended 1 of 2 with a state (rows 1 and 2)
    QCOMPARE(team->terminData(shape.index(0, 1)).toString(), QStringLiteral("50 %  (1 von 2)"));
    // Column 2 (kind 1) sees only row 1 with a state, attended, so it shows 1 of 1. Column 3 (kind
    // 2) sees row 2, excused, so it shows 0 of 1.
    QCOMPARE(team->terminData(shape.index(0, 2)).toString(), QStringLiteral("100 %  (1 von 1)"));
    QCOMPARE(team->terminData(shape.index(0, 3)).toString(), QStringLiteral("0 %  (0 von 1)"));
    // With no Event rows there is nothing to divide by, so the cell shows "-" with 0 of 0.
    QCOMPARE(team->terminData(shape.index(0, 7)).toString(), QStringLiteral("-  (0 von 0)"));
    QCOMPARE(team->terminData(shape.index(1, 0)).toString(), QStringLiteral("Bea"));
    // Bea's only row has state 2, which does not count as attended.
    QCOMPARE(team->terminData(shape.index(1, 1)).toString(), QStringLiteral("0 %  (0 von 1)"));
    // Only two players, so row 2 is invalid.
    QVERIFY(!team->terminData(shape.index(2, 0)).isValid());
    int section = 7;
    QCOMPARE(team->terminHeaderData(section).toString(), QStringLiteral("Event"));
    section = 8;
    QVERIFY(!team->terminHeaderData(section).isValid());
    QCOMPARE(team->terminColumnCount(), 8);

    // the statistics of each player follow the team: Anna's team-2 row is not in it
    QCOMPARE(rowIds(dynamic_cast<BX_DB_EntitySpieler *>(team->teamSpieler.at(0)->getSpieler())->termine),
             QStringLiteral("1 2 3 8 9"));

    // a team without squad rows
    auto *empty = dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, 3));
    empty->updateTermine(alle, von, bis, flags);
    QCOMPARE(empty->spielerCount(), 0);
}

void TstStatistics::attendancePainting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("background"); // pixel at the cell's corner
    QTest::addColumn<QColor>("text");       // a colour the text uses

    const QColor black(Qt::black);
    // The style state travels through the data table as an int and is cast back in the test.
    const int none = int(QStyle::State_None);
    const int selected = int(QStyle::State_Selected);
    const int hovered = int(QStyle::State_MouseOver);
    // the row takes the colour of its attendance state
    QTest::newRow("present") << 0 << 3 << none << black << QColor("#00b366");
    QTest::newRow("excused") << 1 << 3 << none << black << QColor("#ff9900");
    // Table rows 2 and 3 have no known state and draw white text.
    QTest::newRow("no state: white") << 2 << 0 << none << black << QColor(Qt::white);
    QTest::newRow("unknown state: white") << 3 << 1 << none << black << QColor(Qt::white);
    // A selected cell is filled and its text turns white, whatever the state.
    QTest::newRow("selected") << 0 << 3 << selected << QColor("#35a8e0") << QColor(Qt::white);
    QTest::newRow("selected under the mouse") << 0 << 3 << (selected | hovered) << QColor("#2297ce")
                                              << QColor(Qt::white);
    // Hover alone paints a dark fill but keeps the state colour for the text.
    QTest::newRow("under the mouse") << 1 << 0 << hovered << QColor("#434240") << QColor("#ff9900");
}

void TstStatistics::attendancePainting()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, state);
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    BX_DB_EntitySpieler *anna = spieler(1);
    bool alle = true;
    QDate von, bis;
    bool flags[7] = {true, true, true, true, true, true, true};
    anna->updateTermine(nullptr, entity(eEntityTeam, 1), alle, von, bis, flags);

    QStandardItemModel cells(5, 5);
    // Wide capitals at a large pixel size leave solid glyph pixels, so the exact text colour can
    // be found despite antialiasing.
    cells.setData(cells.index(row, column), QStringLiteral("WWWWWW"));
    QImage image(160, 30, QImage::Format_RGB32);
    // A black fill makes an unpainted background read as black at the corner.
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    QStyleOptionViewItem option;
    // The cell covers the whole image, so the corner pixel belongs to the cell.
    option.rect = QRect(0, 0, 160, 30);
    option.state = QStyle::State(state);
    anna->paintTermin(&painter, option, cells.index(row, column));
    painter.end();
    QCOMPARE(image.pixelColor(0, 0), background);
    // On failure, the message names the colour that was searched for.
    QVERIFY2(hasPixel(image, text), qPrintable(text.name()));
}

void TstStatistics::statisticsColumnColours()
{
    // player's game table: good for the own side green, bad red, key columns white
    const QColor green("#00b366");
    const QColor red("#ff6239");
    const QColor white(Qt::white);
    const QList<int> playerGreen{3, 4, 6, 12, 14, 15, 16};
    const QList<int> playerRed{5, 7, 8, 9, 11, 13};
    // Every player column not listed as green or red must be white.
    for (int c = 0; c < 17; ++c)
        QCOMPARE(BX_DB_EntitySpieler::spielColumnColor(c),
                 playerGreen.contains(c) ? green : (playerRed.contains(c) ? red : white));
    const QList<int> teamGreen{2, 3, 7, 9, 10, 12, 18, 20, 21, 22};
    const QList<int> teamRed{4, 5, 6, 11, 13, 14, 15, 17, 19};
    // The team game table has 23 columns, coloured the same way.
    for (int c = 0; c < 23; ++c)
        QCOMPARE(BX_DB_EntityTeam::spielColumnColor(c),
                 teamGreen.contains(c) ? green : (teamRed.contains(c) ? red : white));
}

// Uses the five-game fixture. Each test starts from freshly selected models in which no game has
// been read yet.
class TstGameStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playerGames_data();
    void playerGames();
    void teamTotals_data();
    void teamTotals();
    void teamTableRates();
    void forcedRecomputation();
    void teamAndPlayerUpdatesAgree();
    void playerGameCells();
    void countedGamesStayUnloaded();
    void playerCountsHisRowsAlone();
    void countedGameThroughRefusedSaveAndDiscard();
    void playerRowsAloneWithAttackKindsOff();
    void damagedTeamRowTypeCountsAlike_data();
    void damagedTeamRowTypeCountsAlike();

private:
    // game 6: home team 1 with a goal of its team row and of Anna; the guest
    // side has no team row yet
    void addGameWithoutGuestRow();
    // Counts the stored game-player rows, or returns -1 if the query fails. The fixture starts
    // with 18 rows.
    int rowCount() const
    {
        QSqlQuery query(db->getSqlDatabase());
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler")) && query.next()
                   ? query.value(0).toInt()
                   : -1;
    }
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db->getTableModel(kind)->getEntity(id); }
    BX_DB_EntityTeam *team(int id) const { return dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, id)); }
    BX_DB_EntitySpieler *spieler(int id) const
    {
        return dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, id));
    }
    std::unique_ptr<BX_DataBase> db;
};

void TstGameStatistics::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &sql : gameRows) {
        QSqlQuery query(db->getSqlDatabase());
        QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
    }
    // The models must be selected after the inserts so the games and rows exist as entities.
    for (int kind = 0; kind <= 20; ++kind)
        QVERIFY(db->getTableModel(static_cast<eEntityType>(kind))->select());
}

void TstGameStatistics::cleanup()
{
    db.reset();
}

void TstGameStatistics::playerGames_data()
{
    QTest::addColumn<int>("saison");
    QTest::addColumn<int>("team");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<int>("disabledKind"); // -1: every kind enabled
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("ang");
    QTest::addColumn<QString>("abw");

    const QDate none;
    // games 3 (Event), 4 (kind 9) and the row of the missing game never count
    QTest::newRow("everything") << 0 << 0 << true << none << none << -1 << "1 2 5" << "4 4 3 0 0 1 0 0 0"
                                << "2 1 0 0 1 0";
    QTest::newRow("team 1") << 0 << 1 << true << none << none << -1 << "1 2 5" << "4 4 3 0 0 1 0 0 0"
                            << "2 1 0 0 1 0";
    // Team 2 played the same three games, so selecting it lists the same games of Anna.
    QTest::newRow("opposing team selects the same games") << 0 << 2 << true << none << none << -1 << "1 2 5"
                                                          << "4 4 3 0 0 1 0 0 0" << "2 1 0 0 1 0";
    QTest::newRow("other season") << 2 << 0 << true << none << none << -1 << "" << "0 0 0 0 0 0 0 0 0"
                                  << "0 0 0 0 0 0";
    // Flag 3 off drops cup game 5, which takes one from the third counter (3 to 2) and one from
    // the first.
    QTest::newRow("Pokalspiel disabled") << 0 << 1 << true << none << none << 3 << "1 2" << "3 4 2 0 0 1 0 0 0"
                                         << "2 1 0 0 1 0";
    // game 2 has no kind: flag 0 (always on in the team view) lets it count
    QTest::newRow("Punktspiel disabled") << 0 << 1 << true << none << none << 2 << "2 5" << "2 1 2 0 0 0 0 0 0"
                                         << "1 0 0 0 0 0";
    // 08.03 and 29.03 are games 2 and 5, each on a bound; games 3 and 4 in between do not count.
    QTest::newRow("bounds inclusive") << 0 << 1 << false << QDate(2025, 3, 8) << QDate(2025, 3, 29) << -1 << "2 5"
                                      << "2 1 2 0 0 0 0 0 0" << "1 0 0 0 0 0";
    QTest::newRow("one day") << 0 << 0 << false << QDate(2025, 3, 1) << QDate(2025, 3, 1) << -1 << "1"
                             << "2 3 1 0 0 1 0 0 0" << "1 1 0 0 1 0";
    // The range holds only games 3 and 4, so nothing is listed and every counter stays 0.
    QTest::newRow("Event and unknown kind only") << 0 << 0 << false << QDate(2025, 3, 15) << QDate(2025, 3, 22) << -1
                                                 << "" << "0 0 0 0 0 0 0 0 0" << "0 0 0 0 0 0";
}

void TstGameStatistics::playerGames()
{
    QFETCH(int, saison);
    QFETCH(int, team);
    QFETCH(bool, alle);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(int, disabledKind);
    QFETCH(QString, games);
    QFETCH(QString, ang);
    QFETCH(QString, abw);

    // One flag per game kind 0 to 5.
    bool flags[6] = {true, true, true, true, true, true};
    if (disabledKind >= 0)
        flags[disabledKind] = false;
    auto filter = everyKind();
    BX_DB_EntitySpieler *anna = spieler(1);
    bool everything = true;
    // A forced update over all games first, so the second, unforced call must replace its results
    // rather than add to them.
    anna->updateSpiele(nullptr, nullptr, everything, von, bis, flags, true, &filter);
    anna->updateSpiele(saison ? entity(eEntitySaison, saison) : nullptr, this->team(team), alle, von, bis, flags,
                       false, &filter);
    QCOMPARE(gameIds(anna->spiele), games);
    QCOMPARE(anna->spielRowCount(), int(anna->spiele.size()));
    QCOMPARE(joined(anna->spielAngTotals, 9), ang);
    QCOMPARE(joined(anna->spielAbwTotals, 6), abw);
}

void TstGameStatistics::teamTotals_data()
{
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<int>("disabledKind");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("opponent");

    const QDate none;
    // game 2 is played as the guest: its guest row is the team's own
    QTest::newRow("every counted game") << true << none << none << -1 << "0 0 3 0 1 1 0 0 0" << "0 0 2 0 1 0 0 1 0";
    QTest::newRow("Pokalspiel disabled") << true << none << none << 3 << "0 0 2 0 1 1 0 0 0" << "0 0 2 0 1 0 0 1 0";
    // Games 2 to 4 fall in the range, and only game 2, played as guest, counts.
    QTest::newRow("as guest only") << false << QDate(2025, 3, 8) << QDate(2025, 3, 22) << -1 << "0 0 1 0 0 0 0 0 0"
                                   << "0 0 1 0 0 0 0 0 0";
    // the uncounted games were loaded before: they still add nothing
    QTest::newRow("Event and unknown kind") << false << QDate(2025, 3, 15) << QDate(2025, 3, 22) << -1
                                            << "0 0 0 0 0 0 0 0 0" << "0 0 0 0 0 0 0 0 0";
}

void TstGameStatistics::teamTotals()
{
    QFETCH(bool, alle);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(int, disabledKind);
    QFETCH(QString, own);
    QFETCH(QString, opponent);

    // every game of the fixture loaded and evaluated first
    for (int id = 1; id <= 5; ++id) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id));
        QVERIFY(spiel && spiel->updateSpiel());
        auto filter = everyKind();
        spiel->updateAuswertung(&filter);
    }
    bool flags[6] = {true, true, true, true, true, true};
    if (disabledKind >= 0)
        flags[disabledKind] = false;
    auto filter = everyKind();
    BX_DB_EntityTeam *t1 = team(1);
    // The seventh argument forces the evaluation; team 2 below passes false and reuses the
    // evaluations made here.
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(t1->teamAngTotals, 9), own);
    QCOMPARE(joined(t1->gegnerAngTotals, 9), opponent);

    // seen from the other side the two sums swap
    BX_DB_EntityTeam *t2 = team(2);
    t2->updateSpiele(alle, von, bis, flags, false, &filter);
    // Team 2's own totals must equal team 1's opposing totals, and the reverse.
    QCOMPARE(joined(t2->teamAngTotals, 9), opponent);
    QCOMPARE(joined(t2->gegnerAngTotals, 9), own);
}

void TstGameStatistics::teamTableRates()
{
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntityTeam *t1 = team(1);
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    // Anna, Bea and Dora are team 1's squad, in squad row order.
    QCOMPARE(t1->spielerCount(), 3);
    QCOMPARE(t1->spielColumnCount(), 23);

    QStandardItemModel shape(4, 23);
    const auto cell = [&](int row, int column) { return t1->spielData(shape.index(row, column)); };
    // Anna: A = 4 4 3 0 0 1 0 0 0, G = 2 1 0 0 1 0 over three games
    QCOMPARE(cell(0, 0).toString(), QStringLiteral("Anna"));
    // Column 1 is the number of games counted for the player.
    QCOMPARE(cell(0, 1).toInt(), 3);
    QCOMPARE(cell(0, 2).toString(), QStringLiteral("100 %  (4 von 4)"));
    QCOMPARE(cell(0, 3).toString(), QStringLiteral("100 %  (4 von 4)"));
    QCOMPARE(cell(0, 4).toString(), QStringLiteral("0 %  (0 von 4)"));
    QCOMPARE(cell(0, 5).toString(), QStringLiteral("50 %  (2 von 4)"));
    // The ratio 2 of 3 is cut to 66, not rounded to 67.
    QCOMPARE(cell(0, 6).toString(), QStringLiteral("66 %  (2 von 3)"));
    QCOMPARE(cell(0, 7).toString(), QStringLiteral("25 %  (1 von 4)"));
    QCOMPARE(cell(0, 8).toInt(), 4);
    QCOMPARE(cell(0, 9).toInt(), 3);
    QCOMPARE(cell(0, 12).toInt(), 1);
    QCOMPARE(cell(0, 16).toInt(), 4);
    QCOMPARE(cell(0, 17).toInt(), 2);
    QCOMPARE(cell(0, 18).toInt(), 1);
    QCOMPARE(cell(0, 21).toInt(), 1);
    QCOMPARE(cell(0, 22).toInt(), 0);
    // Bea: one game, an assist and a miss
    QCOMPARE(cell(1, 1).toInt(), 1);
    QCOMPARE(cell(1, 2).toString(), QStringLiteral("50 %  (1 von 2)"));
    QCOMPARE(cell(1, 3).toString(), QStringLiteral("0 %  (0 von 1)"));
    QCOMPARE(cell(1, 10).toInt(), 1);
    QCOMPARE(cell(1, 11).toInt(), 1);
    // Dora: no games at all
    QCOMPARE(cell(2, 0).toString(), QStringLiteral("Dora"));
    QCOMPARE(cell(2, 1).toInt(), 0);
    // A player without games shows "-  (0 von 0)" in each rate column and 0 in each count column.
    for (int column = 2; column <= 7; ++column)
        QCOMPARE(cell(2, column).toString(), QStringLiteral("-  (0 von 0)"));
    for (int column = 8; column <= 22; ++column)
        QCOMPARE(cell(2, column).toInt(), 0);
    // Row 3 and column 23 are one past the table.
    QVERIFY(!cell(3, 0).isValid());
    QVERIFY(!cell(0, 23).isValid());
    int section = 2;
    QCOMPARE(t1->spielHeaderData(section).toString(), QStringLiteral("Angriffseffektivität (%)"));
    section = 23;
    QVERIFY(!t1->spielHeaderData(section).isValid());
}

void TstGameStatistics::forcedRecomputation()
{
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntityTeam *t1 = team(1);
    // Even unforced, the first call has nothing evaluated yet, so it computes with every kind on.
    t1->updateSpiele(alle, von, bis, flags, false, &filter);
    QCOMPARE(t1->teamAngTotals[2], 3);

    // second waves no longer count: without forcing the evaluation is kept
    filter[eAngriff2Welle] = false;
    // The kept evaluation still reports 3 even though second waves are now switched off.
    t1->updateSpiele(alle, von, bis, flags, false, &filter);
    QCOMPARE(t1->teamAngTotals[2], 3);
    BX_DB_EntitySpieler *anna = spieler(1);
    QCOMPARE(anna->spielAngTotals[2], 3);

    // forced, every counted game recomputes for the players and the totals
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(t1->teamAngTotals[2], 2);
    QCOMPARE(anna->spielAngTotals[2], 2);
    QCOMPARE(anna->spielAngTotals[0], 4); // being on court ignores the attack kind
}

void TstGameStatistics::teamAndPlayerUpdatesAgree()
{
    // the team takes its players' tables from its games in one pass; each
    // player's own update with the team as the selection gives the same
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    // Flag 3 off leaves out cup game 5.
    flags[3] = false;
    auto filter = everyKind();
    BX_DB_EntityTeam *t1 = team(1);
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(t1->spielerCount(), 3);
    for (BX_DB_EntityTeamSpieler *row : std::as_const(t1->teamSpieler)) {
        auto *player = dynamic_cast<BX_DB_EntitySpieler *>(row->getSpieler());
        QVERIFY(player);
        QStringList fromTeam;
        // Records the ids of the game-player rows that the team update gave this player.
        for (const auto *game : std::as_const(player->spiele))
            fromTeam << QString::number(game->id);
        const QString angTeam = joined(player->spielAngTotals, 9);
        const QString abwTeam = joined(player->spielAbwTotals, 6);
        // The player's own update with the team as selection, unforced, must give the same rows
        // and counters.
        player->updateSpiele(nullptr, t1, alle, von, bis, flags, false, &filter);
        QStringList own;
        for (const auto *game : std::as_const(player->spiele))
            own << QString::number(game->id);
        // Both id lists are sorted, so only their contents are compared.
        fromTeam.sort();
        own.sort();
        QCOMPARE(fromTeam, own);
        QCOMPARE(joined(player->spielAngTotals, 9), angTeam);
        QCOMPARE(joined(player->spielAbwTotals, 6), abwTeam);
    }
    // Anna: games 1 and 2 with the cup game switched off
    QCOMPARE(gameIds(dynamic_cast<BX_DB_EntitySpieler *>(t1->teamSpieler.at(0)->getSpieler())->spiele),
             QStringLiteral("1 2"));
}

void TstGameStatistics::playerGameCells()
{
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntitySpieler *anna = spieler(1);
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(gameIds(anna->spiele), QStringLiteral("1 2 5"));

    QStandardItemModel shape(4, 17);
    const auto cell = [&](int row, int column) { return anna->spielData(shape.index(row, column)); };
    QCOMPARE(cell(0, 0).toString(), BX_Util_Date(QDate(2025, 3, 1)).weekdayString(eLanguageDE));
    // Column 1 is "home  -  guest" by club name, so game 2, where team 2 is at home, reads "TV  -
    // HSG".
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("HSG  -  TV"));
    QCOMPARE(cell(1, 1).toString(), QStringLiteral("TV  -  HSG"));
    // game 1: on court in 2 attacks and 3 defences, a goal, a 7m goal;
    // the opponent scored once, missed once and lost the ball once
    const QList<int> game1{2, 1, 0, 0, 1, 0, 0, 0, 3, 1, 1, 0, 0, 1, 0};
    for (int column = 2; column <= 16; ++column)
        QCOMPARE(cell(0, column).toInt(), game1.at(column - 2));
    // Count cells hold ints, not text.
    QCOMPARE(cell(0, 2).typeId(), int(QMetaType::Int));
    QVERIFY(!cell(3, 0).isValid());
    QVERIFY(!cell(0, 17).isValid());

    // a game whose guest team is gone shows "-" for its club
    QSqlQuery query(db->getSqlDatabase());
    QVERIFY(query.exec(QStringLiteral("UPDATE spiel_termin SET gast = 42 WHERE id = 1")));
    // Value index 3 is gast in the game row's column order (id, datum, heim, gast). The cell reads
    // the entity in memory, so the entity must change as well as the table.
    entity(eEntitySpiel, 1)->setValue(3, 42);
    QCOMPARE(cell(0, 1).toString(), QStringLiteral("HSG  -  -"));
}

BX_TEST_CLASS(TstStatistics)
void TstGameStatistics::addGameWithoutGuestRow()
{
    for (const char *sql :
         {"INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
          " (6, '05.04.2025', 1, 2, '18:00', 1, 0, 2)",
          "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES"
          " (601, 6, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,603,0,0,0', 1), (603, 6, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,0', 1)"}) {
        QSqlQuery query(db->getSqlDatabase());
        QVERIFY2(query.exec(QString::fromLatin1(sql)), qPrintable(query.lastError().text()));
    }
    QVERIFY(db->getTableModel(eEntitySpiel)->select());
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->select());
    QCOMPARE(rowCount(), 20);
}

void TstGameStatistics::countedGamesStayUnloaded()
{
    addGameWithoutGuestRow();
    QCOMPARE(rowCount(), 20);

    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntityTeam *t1 = team(1);
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    // Game 6's team row adds a goal, raising index 2 from 3 to 4.
    QCOMPARE(t1->teamAngTotals[2], 4);
    QCOMPARE(t1->teamAngTotals[4], 1);
    BX_DB_EntitySpieler *anna = spieler(1);
    QCOMPARE(gameIds(anna->spiele), QStringLiteral("1 2 5 6")); // games 3 and 4 are of kinds that do not count
    QCOMPARE(anna->spielAngTotals[2], 4);
    // statistics keep no recording and write nothing: every game stays
    // unloaded, its rows without actions, and no team row is made
    for (int id : {1, 2, 5, 6}) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id));
        QVERIFY(spiel);
        QVERIFY(!spiel->isLoaded());
    }
    // a write-back of a counted game keeps every stored code
    const auto codes = [this] {
        QSqlQuery query(db->getSqlDatabase());
        QStringList list;
        if (query.exec(QStringLiteral("SELECT id, code FROM spiel_spieler ORDER BY id")))
            while (query.next())
                list << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
        return list;
    };
    const QStringList storedCodes = codes();
    QCOMPARE(storedCodes.size(), 20);
    QVERIFY(storedCodes.contains(QStringLiteral("603=|0;-1,-1,-1,-1,5,2,0,0,0,0")));
    for (int id : {1, 2, 5, 6})
        QVERIFY(dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id))->writeChangesToTables());
    QCOMPARE(codes(), storedCodes);
    // Game 6 is the last in Anna's list, and her row there, 603, has counters but no actions.
    BX_DB_EntitySpielSpieler *annaIn6 = anna->spiele.last();
    QCOMPARE(annaIn6->id, 603);
    QCOMPARE(annaIn6->angTotals(2), 1);
    QCOMPARE(annaIn6->nActions(0), 0);
    QCOMPARE(rowCount(), 20);

    // loaded in full, the game holds the same row objects with their actions
    auto *game6 = dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, 6));
    QVERIFY(game6->updateSpiel());
    QVERIFY(game6->isLoaded());
    QCOMPARE(game6->get_SpielSpieler(0, 0), annaIn6);
    QCOMPARE(annaIn6->nActions(0), 1);
    QVERIFY(game6->get_Master(1)); // a load makes the missing team row
    QCOMPARE(rowCount(), 21);
    // a loaded game counts as it is in memory: an unsaved change of its team
    // row's goal to a miss is not read over from the file
    game6->get_Master(0)->getAction(0, 0)->action = eActionFehlwurf;
    // The forced update reads game 6 from memory. The edited goal becomes a miss, moving index 2
    // from 4 to 3 and index 4 from 1 to 2.
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(t1->teamAngTotals[2], 3);
    QCOMPARE(t1->teamAngTotals[4], 2);
    // The update neither reloads the game nor undoes the unsaved edit.
    QVERIFY(game6->isLoaded());
    QCOMPARE(game6->get_Master(0)->getAction(0, 0)->action, int(eActionFehlwurf));
    QCOMPARE(anna->spiele.last(), annaIn6);
    // Anna's own row was not edited, so her count stays 4.
    QCOMPARE(anna->spielAngTotals[2], 4);
}

void TstGameStatistics::playerCountsHisRowsAlone()
{
    // A player's statistics on games nobody has read yet count his rows
    // against the opposing team rows alone: the same figures and row objects
    // as when the games are read whole, and the games stay untouched.
    addGameWithoutGuestRow();
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntitySpieler *anna = spieler(1);
    // The forced player update counts only Anna's rows against the opposing team rows.
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(gameIds(anna->spiele), QStringLiteral("1 2 5 6"));
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("5 5 4 0 0 1 0 0 0"));
    QCOMPARE(joined(anna->spielAbwTotals, 6), QStringLiteral("2 1 0 0 1 0"));
    // The games are neither loaded nor marked counted, and hold no players.
    for (int id : {1, 2, 5, 6}) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id));
        QVERIFY(spiel);
        QVERIFY(!spiel->isLoaded());
        QVERIFY(!spiel->isCounted());
        QCOMPARE(spiel->nSpieler(0) + spiel->nSpieler(1), 0);
    }
    QCOMPARE(rowCount(), 20);
    // Keeps the row pointers so the later updates can be checked for reusing them.
    const QList<BX_DB_EntitySpielSpieler *> alone = anna->spiele;

    // the team reads its games whole: Anna's table comes out the same, of
    // the same row objects
    team(1)->updateSpiele(alle, von, bis, flags, true, &filter);
    // After the team reads the games whole, Anna's list holds the same objects and the same
    // totals.
    QCOMPARE(anna->spiele, alone);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("5 5 4 0 0 1 0 0 0"));
    QCOMPARE(joined(anna->spielAbwTotals, 6), QStringLiteral("2 1 0 0 1 0"));
    // and on the counted games her own update takes them as they are
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(anna->spiele, alone);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("5 5 4 0 0 1 0 0 0"));
}

void TstGameStatistics::countedGameThroughRefusedSaveAndDiscard()
{
    const auto codes = [this] {
        QSqlQuery query(db->getSqlDatabase());
        QStringList list;
        if (query.exec(QStringLiteral("SELECT id, code FROM spiel_spieler ORDER BY id")))
            while (query.next())
                list << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
        return list;
    };
    // Runs one statement and reports whether it succeeded.
    const auto exec = [this](const QString &sql) {
        QSqlQuery query(db->getSqlDatabase());
        return query.exec(sql);
    };
    const QStringList stored = codes();
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntityTeam *t1 = team(1);
    BX_DB_EntitySpieler *anna = spieler(1);
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(t1->teamAngTotals, 9), QStringLiteral("0 0 3 0 1 1 0 0 0"));
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 3 0 0 1 0 0 0"));
    auto *game1 = dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, 1));
    // The team update marks each game it evaluated as counted.
    QVERIFY(game1->isCounted());
    // opened, edited, its save refused by the file
    QVERIFY(game1->updateSpiel());
    QVERIFY(game1->isLoaded());
    BX_DB_EntitySpielSpieler *annaRow = game1->get_SpielSpieler(0, 0);
    QCOMPARE(annaRow->id, 103);
    // Changes the action of Anna's row 103 to a miss in memory only.
    QVERIFY(game1->setSpielerAngriffAction(0, 0, 0, annaRow, eActionFehlwurf, false));
    // The trigger aborts every update of spiel_spieler, so the save below must fail.
    QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON spiel_spieler BEGIN SELECT RAISE(ABORT,'no'); END")));
    {
        // Collects the messages raised during the save; exactly one is expected.
        BX_TestDb::MessageCatcher messages;
        QVERIFY(!game1->writeChangesToTables());
        QCOMPARE(messages.texts.size(), 1);
    }
    QCOMPARE(codes(), stored);
    // statistics on the unsaved recording count it as it is in memory: the
    // team's goal of game 1 is a miss now
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    // Index 2 drops from 3 to 2 and index 4 rises from 1 to 2, taken from the edited game in
    // memory.
    QCOMPARE(joined(t1->teamAngTotals, 9), QStringLiteral("0 0 2 0 2 1 0 0 0"));
    QCOMPARE(codes(), stored);
    // discarded: the next statistics read the file again
    game1->clear();
    t1->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(t1->teamAngTotals, 9), QStringLiteral("0 0 3 0 1 1 0 0 0"));
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 3 0 0 1 0 0 0"));
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 3 0 0 1 0 0 0"));
    // These writes succeed while the trigger still refuses every update, so none of the three
    // games has anything to write to spiel_spieler.
    for (int id : {1, 2, 5}) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id));
        BX_TestDb::MessageCatcher messages;
        QVERIFY(spiel->writeChangesToTables());
        QVERIFY(messages.texts.isEmpty());
    }
    // Drops the trigger, and the final check confirms that no stored code changed.
    QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse")));
    QCOMPARE(codes(), stored);
}

void TstGameStatistics::playerRowsAloneWithAttackKindsOff()
{
    // second waves do not count (Anna's goal of game 2; the opposing
    // attacks she defended are all positional): her rows alone give the
    // figures the games read whole give
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    // Turning second waves off drops Anna's game-2 goal, so index 2 goes from 3 to 2.
    filter[eAngriff2Welle] = false;
    BX_DB_EntitySpieler *anna = spieler(1);
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 2 0 0 1 0 0 0"));
    QCOMPARE(joined(anna->spielAbwTotals, 6), QStringLiteral("2 1 0 0 1 0"));
    // After the team reads the games whole, Anna's counters must match what her rows alone gave.
    team(1)->updateSpiele(alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 2 0 0 1 0 0 0"));
    QCOMPARE(joined(anna->spielAbwTotals, 6), QStringLiteral("2 1 0 0 1 0"));
}

void TstGameStatistics::damagedTeamRowTypeCountsAlike_data()
{
    QTest::addColumn<QString>("stored");
    // a type the program reads as 0 makes a team row, whichever way the
    // games are read
    QTest::newRow("NULL") << "NULL";
    // Each value is pasted into the SQL as a literal: NULL, a text string, or zero.
    QTest::newRow("text") << "'x'";
    QTest::newRow("zero") << "0";
}

void TstGameStatistics::damagedTeamRowTypeCountsAlike()
{
    // game 1's guest team row, whose goal Anna defended against
    QFETCH(QString, stored);
    QSqlQuery query(db->getSqlDatabase());
    QVERIFY(query.exec(QStringLiteral("UPDATE spiel_spieler SET spieler_typ = %1 WHERE id = 102").arg(stored)));
    // Re-selects the models so the damaged type reaches the entities before any update.
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->select());
    bool alle = true;
    QDate von, bis;
    bool flags[6] = {true, true, true, true, true, true};
    auto filter = everyKind();
    BX_DB_EntitySpieler *anna = spieler(1);
    // her rows alone, then the games read whole: the same figures
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 3 0 0 1 0 0 0"));
    QCOMPARE(joined(anna->spielAbwTotals, 6), QStringLiteral("2 1 0 0 1 0"));
    // The team reads the games whole, then Anna updates again on the now-counted games, and the
    // figures must match her rows alone.
    team(1)->updateSpiele(alle, von, bis, flags, true, &filter);
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, &filter);
    QCOMPARE(joined(anna->spielAngTotals, 9), QStringLiteral("4 4 3 0 0 1 0 0 0"));
    QCOMPARE(joined(anna->spielAbwTotals, 6), QStringLiteral("2 1 0 0 1 0"));
}

BX_TEST_CLASS(TstGameStatistics)
#include "tst_statistics.moc"
