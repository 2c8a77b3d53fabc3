// Player and team statistics on a small database: which attendance rows and
// games are listed and counted (selection, inclusive date bounds, kind flags,
// kinds, states and related rows that the file may not have), the table
// cells and rates, the team's own and opposing totals, and the shared models
// left as they were found.
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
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

bool hasPixel(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

}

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
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db->getTableModel(kind)->getEntity(id); }
    BX_DB_EntitySpieler *spieler(int id) const
    {
        return dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, id));
    }
    std::unique_ptr<BX_DataBase> db;
};

void TstStatistics::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &sql : attendanceRows) {
        QSqlQuery query(db->getSqlDatabase());
        QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
    }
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

    const QDate none;
    // rows 6 (no kind row) and 7 (no appointment) are never listed; row 3
    // (no state), 8 (state 9) and 9 (kind 7) are listed but counted nowhere
    QTest::newRow("everything") << 0 << 0 << true << none << none << -1 << "1 2 3 4 5 8 9" << "4 2 0 1 1 0"
                                << "2 2 0 0 0 0" << "1 0 0 0 1 0";
    QTest::newRow("team 1") << 0 << 1 << true << none << none << -1 << "1 2 3 8 9" << "2 1 0 1 0 0"
                            << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("team 2") << 0 << 2 << true << none << none << -1 << "4" << "1 1 0 0 0 0" << "1 1 0 0 0 0"
                            << "0 0 0 0 0 0";
    QTest::newRow("season 2") << 2 << 0 << true << none << none << -1 << "5" << "1 0 0 0 1 0" << "0 0 0 0 0 0"
                              << "1 0 0 0 1 0";
    QTest::newRow("team wins over season") << 2 << 1 << true << none << none << -1 << "1 2 3 8 9"
                                           << "2 1 0 1 0 0" << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("bounds inclusive") << 0 << 1 << false << QDate(2025, 3, 5) << QDate(2025, 3, 10) << -1 << "2 3"
                                      << "1 0 0 1 0 0" << "0 0 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("one day") << 0 << 0 << false << QDate(2025, 3, 1) << QDate(2025, 3, 1) << -1 << "1"
                             << "1 1 0 0 0 0" << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("bounds just outside") << 0 << 1 << false << QDate(2025, 3, 6) << QDate(2025, 3, 9) << -1 << ""
                                         << "0 0 0 0 0 0" << "0 0 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("dates ignored with alle") << 0 << 1 << true << QDate(2030, 1, 1) << QDate(2030, 1, 2) << -1
                                             << "1 2 3 8 9" << "2 1 0 1 0 0" << "1 1 0 0 0 0" << "0 0 0 0 0 0";
    QTest::newRow("Training disabled") << 0 << 1 << true << none << none << 1 << "2 9" << "1 0 0 1 0 0"
                                       << "0 0 0 0 0 0" << "0 0 0 0 0 0";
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

    bool flags[7] = {true, true, true, true, true, true, true};
    if (disabledKind >= 0)
        flags[disabledKind] = false;
    BX_DB_EntitySpieler *anna = spieler(1);
    QVERIFY(anna);
    // a previous update leaves nothing behind
    bool everything = true;
    anna->updateTermine(nullptr, nullptr, everything, von, bis, flags);
    anna->updateTermine(saison ? entity(eEntitySaison, saison) : nullptr, team ? entity(eEntityTeam, team) : nullptr,
                        alle, von, bis, flags);
    QCOMPARE(rowIds(anna->termine), listed);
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
    anna->updateTermine(nullptr, entity(eEntityTeam, 1), alle, von, bis, flags);
    QCOMPARE(rowIds(anna->termine), QStringLiteral("1 2 3 8 9"));

    QStandardItemModel shape(5, 5);
    QCOMPARE(anna->terminColumnCount(), 5);
    QCOMPARE(anna->terminData(shape.index(0, 0)).toString(),
             BX_Util_Date(QDate(2025, 3, 1)).weekdayString(eLanguageDE));
    QCOMPARE(anna->terminData(shape.index(0, 1)).toString(), QStringLiteral("Training"));
    QCOMPARE(anna->terminData(shape.index(0, 2)).toString().trimmed(), QStringLiteral("Abwehr"));
    QCOMPARE(anna->terminData(shape.index(0, 3)).toString(), QStringLiteral("Anwesend"));
    QCOMPARE(anna->terminData(shape.index(0, 4)).toString().trimmed(), QStringLiteral("puenktlich"));
    QCOMPARE(anna->terminData(shape.index(1, 3)).toString(), QStringLiteral("Entschuldigt"));
    // no state: an empty cell; a state without a row: an empty cell too
    QVERIFY(!anna->terminData(shape.index(2, 3)).isValid());
    QVERIFY(!anna->terminData(shape.index(3, 3)).isValid());
    QCOMPARE(anna->terminData(shape.index(4, 1)).toString(), QStringLiteral("Sonder"));
    // beyond the list or the columns
    QStandardItemModel bigger(10, 10);
    QVERIFY(!anna->terminData(bigger.index(5, 0)).isValid());
    QVERIFY(!anna->terminData(bigger.index(0, 5)).isValid());

    int section = 0;
    QCOMPARE(anna->terminHeaderData(section).toString(), QStringLiteral("Datum"));
    section = 3;
    QCOMPARE(anna->terminHeaderData(section).toString(), QStringLiteral("Status"));
    section = 5;
    QVERIFY(!anna->terminHeaderData(section).isValid());
    section = 16;
    QCOMPARE(anna->spielHeaderData(section).toString(), QStringLiteral("Technische Fehler"));
    section = 17;
    QVERIFY(!anna->spielHeaderData(section).isValid());
    QCOMPARE(anna->spielColumnCount(), 17);
}

void TstStatistics::attendanceLeavesSharedModelAlone()
{
    BX_DB_TableModel *attendance = db->getTableModel(eEntityTerminSpieler);
    attendance->setFilter(QStringLiteral("(termin = 1)"));
    QCOMPARE(attendance->rowCount(), 2);
    QVERIFY(attendance->setData(attendance->index(1, 4), QStringLiteral("pending")));
    BX_DB_TableModel *squad = db->getTableModel(eEntityTeamSpieler);
    squad->setFilter(QStringLiteral("(team = 2)"));
    QVERIFY(squad->setData(squad->index(0, 3), 33));

    bool alle = true;
    QDate von, bis;
    bool flags[7] = {true, true, true, true, true, true, true};
    auto *team = dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, 1));
    team->updateTermine(alle, von, bis, flags);
    QCOMPARE(team->spielerCount(), 2);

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
    team->updateTermine(alle, von, bis, flags);
    // the squad row without a player is left out
    QCOMPARE(team->spielerCount(), 2);
    QCOMPARE(team->teamSpieler.at(0)->id, 1);
    QCOMPARE(team->teamSpieler.at(1)->id, 2);

    QStandardItemModel shape(3, 8);
    QCOMPARE(team->terminData(shape.index(0, 0)).toString(), QStringLiteral("Anna"));
    // Anna in team 1: attended 1 of 2 with a state (rows 1 and 2)
    QCOMPARE(team->terminData(shape.index(0, 1)).toString(), QStringLiteral("50 %  (1 von 2)"));
    QCOMPARE(team->terminData(shape.index(0, 2)).toString(), QStringLiteral("100 %  (1 von 1)"));
    QCOMPARE(team->terminData(shape.index(0, 3)).toString(), QStringLiteral("0 %  (0 von 1)"));
    QCOMPARE(team->terminData(shape.index(0, 7)).toString(), QStringLiteral("-  (0 von 0)"));
    QCOMPARE(team->terminData(shape.index(1, 0)).toString(), QStringLiteral("Bea"));
    QCOMPARE(team->terminData(shape.index(1, 1)).toString(), QStringLiteral("0 %  (0 von 1)"));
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
    const int none = int(QStyle::State_None);
    const int selected = int(QStyle::State_Selected);
    const int hovered = int(QStyle::State_MouseOver);
    // the row takes the colour of its attendance state
    QTest::newRow("present") << 0 << 3 << none << black << QColor("#00b366");
    QTest::newRow("excused") << 1 << 3 << none << black << QColor("#ff9900");
    QTest::newRow("no state: white") << 2 << 0 << none << black << QColor(Qt::white);
    QTest::newRow("unknown state: white") << 3 << 1 << none << black << QColor(Qt::white);
    QTest::newRow("selected") << 0 << 3 << selected << QColor("#35a8e0") << QColor(Qt::white);
    QTest::newRow("selected under the mouse") << 0 << 3 << (selected | hovered) << QColor("#2297ce")
                                              << QColor(Qt::white);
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
    cells.setData(cells.index(row, column), QStringLiteral("WWWWWW"));
    QImage image(160, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 30);
    option.state = QStyle::State(state);
    anna->paintTermin(&painter, option, cells.index(row, column));
    painter.end();
    QCOMPARE(image.pixelColor(0, 0), background);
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
    for (int c = 0; c < 17; ++c)
        QCOMPARE(BX_DB_EntitySpieler::spielColumnColor(c),
                 playerGreen.contains(c) ? green : (playerRed.contains(c) ? red : white));
    const QList<int> teamGreen{2, 3, 7, 9, 10, 12, 18, 20, 21, 22};
    const QList<int> teamRed{4, 5, 6, 11, 13, 14, 15, 17, 19};
    for (int c = 0; c < 23; ++c)
        QCOMPARE(BX_DB_EntityTeam::spielColumnColor(c),
                 teamGreen.contains(c) ? green : (teamRed.contains(c) ? red : white));
}

BX_TEST_CLASS(TstStatistics)
#include "tst_statistics.moc"
