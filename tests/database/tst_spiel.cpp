// The game entity: recording sequences checked on the resulting actions,
// loading with its team rows, players taken from the squad or by name or
// number, removal of a player with every reference to him, the write-back
// of only the game's own rows, and pending edits that survive until accept.
#include "BX_DB_Action.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace BX_TestDb;

namespace {

// Statements that Fixture::open runs in list order. Teams 2 and 3 both belong to club 2. Cara (3)
// and Eva (5) are in no squad, and Dora (4) is only in team 2. Game 1 is team 1 at home against
// team 2, game 2 is team 1 against itself, and game 3 is team 2 at home against team 1.
const QStringList fixtureRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG Nord'), (2, 'TV Süd')",
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 0, 0, 0), (2, 2, 0, 0, 0), (3, 2, 0, 0, 0)",
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna Berg', 0, 0, '', ''),"
    " (2, 'Bea Kim', 0, 0, '', ''), (3, 'Cara Lind', 0, 0, '', ''), (4, 'Dora Maas', 0, 0, '', ''),"
    " (5, 'Eva Noll', 0, 0, '', '')",
    // Anna is goalkeeper (TW) of team 1 with number 7, Bea plays for team 1 and team 2
    "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES (1, 1, 1, 7, 13, ''),"
    " (2, 1, 2, 11, 2, ''), (3, 2, 2, 5, 0, ''), (4, 2, 4, 8, 0, '')",
    "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
    " (1, '05.01.2015', 1, 2, '18:00', 0, 0, 2), (2, '06.01.2015', 1, 1, '18:00', 0, 0, 2),"
    " (3, '07.01.2015', 2, 1, '18:00', 0, 0, 2)",
};

// Each test builds its own Fixture. The fixture owns the database, while rows only points into it
// and is meaningful only after open returned true.
struct Fixture
{
    // Owned here, so the database and all its models go away with the fixture at the end of each
    // test.
    std::unique_ptr<BX_DataBase> db;
    // Stays null until open has got through every step.
    BX_DB_TableModel *rows = nullptr;

    // Initialises the database, inserts the fixture rows, reloads every model and then resets the
    // id counters, in that order. It returns false at the first failing step, and db stays set
    // even then.
    bool open(const QString &file)
    {
        // Replaces any database from an earlier call, so each open starts from empty tables.
        db = std::make_unique<BX_DataBase>(nullptr);
        if (!db->initDataBase(file, true))
            return false;
        // A new query for each statement, so one failing insert stops the setup at that point.
        for (const QString &sql : fixtureRows) {
            QSqlQuery query(db->getSqlDatabase());
            if (!query.exec(sql))
                return false;
        }
        // Every value below eEntityCount is cast to an entity type, and its model is reselected so
        // it sees the rows inserted by plain SQL.
        for (int t = 0; t < eEntityCount; ++t)
            db->getTableModel(static_cast<eEntityType>(t))->select();
        // the rows came in behind the models' backs: new ids must follow them
        db->resetMaxIds();
        // Kept only as a shortcut: tests use it to check isDirty, to set the filter and to
        // reselect.
        rows = db->getTableModel(eEntitySpielSpieler);
        return true;
    }
    // The static_cast assumes that the game model hands out BX_DB_EntitySpiel objects. Fixture ids
    // 1 to 3 are the three games.
    BX_DB_EntitySpiel *game(int id)
    {
        return static_cast<BX_DB_EntitySpiel *>(db->getTableModel(eEntitySpiel)->getEntity(id));
    }
    // what the games view does on accept
    bool accept(BX_DB_EntitySpiel *spiel)
    {
        // Only dirty models are submitted, in the order persons, squad rows, game rows. The first
        // failing submit ends the accept before the game writes its own changes.
        for (eEntityType type : {eEntitySpieler, eEntityTeamSpieler, eEntitySpielSpieler}) {
            BX_DB_TableModel *model = db->getTableModel(type);
            if (model->isDirty() && !model->submitModel())
                return false;
        }
        // Runs only after all three submits succeeded, and its result becomes the result of the
        // accept.
        return spiel->writeChangesToTables();
    }
    // Returns the values that column() reads for the statement on the fixture's connection.
    QVariantList sql(const QString &statement) { return column(db->getSqlDatabase(), statement); }
    // Takes the first value as an int. An empty result gives 0, because QVariantList::value(0)
    // then yields an invalid QVariant. Tests also use it to read single fields such as nummer or
    // spieler, not only counts.
    int count(const QString &statement) { return sql(statement).value(0).toInt(); }
};

// names the rows of a loaded game: MH, MG team rows, H0.., G0.. players
struct Names
{
    // QMap keyed by name. The values are the row pointers of the game that read() was last called
    // with.
    QMap<QString, BX_DB_EntitySpielSpieler *> byName;
    // Clearing first drops pointers from an earlier load. For game 1 loaded with three home
    // players and one guest player, read() gives MH, MG, H0, H1, H2 and G0, which is six entries.
    void read(BX_DB_EntitySpiel *spiel)
    {
        byName.clear();
        byName["MH"] = spiel->get_Master(0);
        byName["MG"] = spiel->get_Master(1);
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < spiel->nSpieler(s); ++i)
                byName[QStringLiteral("%1%2").arg(s == 0 ? 'H' : 'G').arg(i)] = spiel->get_SpielSpieler(i, s);
    }
    // Linear search over the values. A null pointer gives "-", and a pointer that is not in the
    // map gives "?", so a stale reference shows up in the expected strings.
    QString nameOf(const BX_DB_EntitySpielSpieler *row) const
    {
        if (!row)
            return QStringLiteral("-");
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            if (it.value() == row)
                return it.key();
        return QStringLiteral("?");
    }
    // An unknown name such as "--" gives nullptr. This is how steps pass no player.
    BX_DB_EntitySpielSpieler *row(const QString &name) const { return byName.value(name, nullptr); }
    // "action,spieler,assist,abwehr,status,x1" of one slot
    QString slot(const QString &rowName, int half, int index) const
    {
        BX_DB_EntitySpielSpieler *r = row(rowName);
        const BX_DB_Action *a = r ? r->getAction(half, index) : nullptr;
        if (!a)
            return QStringLiteral("none");
        // Player pointers are turned into row names, so expectations compare names rather than
        // ids.
        return QStringLiteral("%1,%2,%3,%4,%5,%6")
            .arg(a->action)
            .arg(nameOf(a->spieler), nameOf(a->assist))
            .arg(a->abwehr)
            .arg(a->status)
            .arg(a->x1);
    }
};

} // namespace

// QtTest runs these private slots as test functions. init runs before each of them, and each _data
// slot supplies the rows for the test of the same name.
class TstSpiel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ownSide();
    void recording_data();
    void recording();
    void loadCreatesTeamRowsOnce();
    void sameTeamGame();
    void writeBackTouchesOnlyOwnRows();
    void removedPlayerLeavesNoReference();
    void addPlayers();
    void pendingEditsSurvive_data();
    void pendingEditsSurvive();
    void scoreAndEvaluation();
    void clearAndReject();
    void writeWithPendingEdits_data();
    void writeWithPendingEdits();
};

// Runs before every test function, so no test depends on settings left behind by another.
void TstSpiel::init()
{
    BX_Test::clearSettings();
}

// Expects 0 for the home team and 1 for the guest team of a game.
void TstSpiel::ownSide()
{
    Fixture f;
    QVERIFY(f.open(QStringLiteral(":memory:")));
    BX_DB_Entity *team1 = f.db->getTableModel(eEntityTeam)->getEntity(1);
    BX_DB_Entity *team2 = f.db->getTableModel(eEntityTeam)->getEntity(2);
    BX_DB_Entity *team3 = f.db->getTableModel(eEntityTeam)->getEntity(3);
    QCOMPARE(BX_DB_EntitySpiel::ownSide(f.game(1), team1), 0);
    QCOMPARE(BX_DB_EntitySpiel::ownSide(f.game(1), team2), 1);
    // Team 3 plays in neither game 1 side and still gets 0, the same value as home.
    QCOMPARE(BX_DB_EntitySpiel::ownSide(f.game(1), team3), 0);
    QCOMPARE(BX_DB_EntitySpiel::ownSide(f.game(3), team1), 1);
    QCOMPARE(BX_DB_EntitySpiel::ownSide(f.game(2), team1), 1); // the guest, though also the home side
    // A missing game or a missing team also gives 0.
    QCOMPARE(BX_DB_EntitySpiel::ownSide(nullptr, team1), 0);
    QCOMPARE(BX_DB_EntitySpiel::ownSide(f.game(1), nullptr), 0);
}

// Every row runs on game 1 with H0 to H2 at home and G0 as guest. In "goal", step A 0 0 0 H0 5
// writes action 5 in half 0, slot 0, side 0. MH then holds 5 with scorer H0 and x1 -1, H0's own
// slot holds 5 without a name, the untouched rows get zero actions, and half 0 gets one slot
// (n0=1).
void TstSpiel::recording_data()
{
    // steps: "A half index side row action [snap]" attack entry, "D half index row action" defence,
    // "S half index row status" field status, "N half n" slot count, "P half index side x1" team-row
    // throw position, "F row status" current field status; a step ends with "=1" or "=0" for its result
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // "ROW half.index=action,spieler,assist,abwehr,status,x1" or "n0=.."

    QTest::newRow("goal") << QStringList{"A 0 0 0 H0 5 =1"}
                          << QStringList{"MH 0.0=5,H0,-,0,0,-1", "H0 0.0=5,-,-,0,0,-1", "H1 0.0=0,-,-,0,0,-1",
                                         "MG 0.0=0,-,-,0,0,-1", "G0 0.0=0,-,-,0,0,-1", "n0=1", "n1=0"};
    // The team row's throw position (P) survives when the same result is credited to another
    // player, and it is copied into H1's slot. In the next row a different action resets x1 to -1.
    QTest::newRow("same goal credited to another player")
        << QStringList{"A 0 0 0 H0 5 =1", "P 0 0 0 420", "A 0 0 0 H1 5 =1"}
        << QStringList{"MH 0.0=5,H1,-,0,0,420", "H0 0.0=0,-,-,0,0,-1", "H1 0.0=5,-,-,0,0,420"};
    QTest::newRow("another result replaces the goal")
        << QStringList{"A 0 0 0 H0 5 =1", "P 0 0 0 420", "A 0 0 0 H1 7 =1"}
        << QStringList{"MH 0.0=7,H1,-,0,0,-1", "H0 0.0=0,-,-,0,0,-1", "H1 0.0=7,-,-,0,0,-1"};
    // A second entry with action 6 on another home row sets the team row's assist and keeps the
    // scorer.
    QTest::newRow("assist") << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H1 6 =1"}
                            << QStringList{"MH 0.0=5,H0,H1,0,0,-1", "H0 0.0=5,-,-,0,0,-1", "H1 0.0=6,-,-,0,0,-1"};
    QTest::newRow("a new assist clears the other one")
        << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H1 6 =1", "A 0 0 0 H2 6 =1"}
        << QStringList{"MH 0.0=5,H0,H2,0,0,-1", "H1 0.0=0,-,-,0,0,-1", "H2 0.0=6,-,-,0,0,-1"};
    QTest::newRow("assist on the scorer changes nothing")
        << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H0 6 =1"}
        << QStringList{"MH 0.0=5,H0,-,0,0,-1", "H0 0.0=5,-,-,0,0,-1"};
    QTest::newRow("the assist scores") << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H1 6 =1", "A 0 0 0 H1 5 =1"}
                                       << QStringList{"MH 0.0=5,H1,-,0,0,-1", "H0 0.0=0,-,-,0,0,-1",
                                                      "H1 0.0=5,-,-,0,0,-1"};
    QTest::newRow("clear the scorer") << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H1 6 =1", "A 0 0 0 H0 0 =1"}
                                      << QStringList{"MH 0.0=0,-,H1,0,0,-1", "H0 0.0=0,-,-,0,0,-1",
                                                     "H1 0.0=0,-,-,0,0,-1"};
    QTest::newRow("clear the assist") << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H1 6 =1", "A 0 0 0 H1 0 =1"}
                                      << QStringList{"MH 0.0=5,H0,-,0,0,-1", "H1 0.0=0,-,-,0,0,-1"};
    // An entry with no row fills the team row. A later clear with H2 then names H2 as the player
    // of the existing action 7.
    QTest::newRow("clear without entry names the player")
        << QStringList{"A 0 0 0 -- 7 =1", "A 0 0 0 H2 0 =1"} << QStringList{"MH 0.0=7,H2,-,0,0,-1"};
    QTest::newRow("result without a player")
        << QStringList{"A 0 0 0 H0 5 =1", "A 0 0 0 H1 6 =1", "A 0 0 0 -- 11 =1", "A 0 0 0 -- 0 =0",
                       "A 0 0 0 -- 6 =0"}
        << QStringList{"MH 0.0=11,-,-,0,0,-1", "H0 0.0=0,-,-,0,0,-1", "H1 0.0=0,-,-,0,0,-1"};
    // On side 1 the guest team row can credit itself, and half 1 gets one slot while half 0 keeps
    // none.
    QTest::newRow("team row credited") << QStringList{"A 1 0 1 MG 8 =1"}
                                       << QStringList{"MG 1.0=8,MG,-,0,0,-1", "n1=1", "n0=0"};
    QTest::newRow("guest row cannot score for home")
        << QStringList{"A 0 0 0 G0 5 =0"} << QStringList{"MH 0.0=none", "G0 0.0=none", "n0=0"};
    // An entry at index 7 grows half 0 from 3 to 8 slots on every row. It does not reach index 8.
    QTest::newRow("slots grow past nActions")
        << QStringList{"N 0 3", "A 0 7 1 G0 5 =1"}
        << QStringList{"n0=8", "MH 0.7=0,-,-,0,0,-1", "H2 0.7=0,-,-,0,0,-1", "MG 0.7=5,G0,-,0,0,-1",
                       "G0 0.7=5,-,-,0,0,-1", "H0 0.8=none"};
    // Slot 3 makes four slots, and shrinking to 2 drops slots 2 and 3 on every row.
    QTest::newRow("shrinking drops the last slots") << QStringList{"A 0 3 0 H0 5 =1", "N 0 2"}
                                                    << QStringList{"n0=2", "MH 0.2=none", "H0 0.1=0,-,-,0,0,-1"};
    // Repeating the same defence entry reports false. H1 ends with no defence action. A clear at
    // the ungrown index 5 and an entry without a row both fail, so half 0 keeps the 3 slots made
    // by index 2.
    QTest::newRow("defence entries")
        << QStringList{"D 0 2 H0 20 =1", "D 0 2 H0 20 =0", "D 0 2 H1 18 =1", "D 0 2 H1 26 =1", "D 0 2 H1 26 =0",
                       "D 0 5 H1 0 =0", "D 0 2 -- 19 =0"}
        << QStringList{"H0 0.2=0,-,-,20,0,-1", "H1 0.2=0,-,-,0,0,-1", "n0=3"};
    // A field status is set only on an existing slot: slot 0 before any slot exists, slot 2 past
    // the end and a missing row all fail, and repeating the same status reports false.
    QTest::newRow("field status never grows the slots")
        << QStringList{"S 0 0 H0 3 =0", "A 0 1 0 H0 5 =1", "S 0 1 H0 3 =1", "S 0 1 H0 3 =0", "S 0 2 H0 3 =0",
                       "S 0 0 -- 3 =0"}
        << QStringList{"n0=2", "H0 0.1=5,-,-,0,3,-1", "H0 0.2=none"};
    // With snap, each row's current feldStatus is copied into its slot, here 3, 1 and 4. Without
    // snap the slot status stays 0.
    QTest::newRow("snapshot copies the current states")
        << QStringList{"F H0 3", "F H1 1", "F G0 4", "A 0 0 0 H0 5 snap =1"}
        << QStringList{"H0 0.0=5,-,-,0,3,-1", "H1 0.0=0,-,-,0,1,-1", "G0 0.0=0,-,-,0,4,-1"};
    QTest::newRow("no snapshot keeps the states")
        << QStringList{"F H0 3", "A 0 0 0 H0 5 =1"} << QStringList{"H0 0.0=5,-,-,0,0,-1"};
    // Half 2, side 2, index -1, half -1 and half 3 are all refused, and neither half gets a slot.
    QTest::newRow("bad half, side or index") << QStringList{"A 2 0 0 H0 5 =0", "A 0 0 2 H0 5 =0", "A 0 -1 0 H0 5 =0",
                                                            "D -1 0 H0 18 =0", "S 3 0 H0 2 =0"}
                                             << QStringList{"n0=0", "n1=0"};
}

// Builds the same game for every row, runs the steps in order, checks each step marked "=1" or
// "=0", then compares the listed slots and slot counts.
void TstSpiel::recording()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    Fixture f;
    QVERIFY(f.open(QStringLiteral(":memory:")));
    MessageCatcher catcher;
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    for (int person : {1, 2, 3})
        QVERIFY(spiel->insertSpielSpieler(person, 0));
    QVERIFY(spiel->insertSpielSpieler(4, 1));
    // Inserting players alone does not mark the game as changed.
    QVERIFY(!spiel->isChanged());
    Names names;
    names.read(spiel);
    // Two team rows and four players.
    QCOMPARE(names.byName.size(), 6);

    for (const QString &step : steps) {
        const QStringList p = step.split(QLatin1Char(' '));
        // Steps without "=" (P, F, and N here) leave want empty, and their result is not checked.
        const QString want = p.last().startsWith('=') ? p.last().mid(1) : QString();
        bool result = true;
        if (p[0] == "A") {
            // contains() matches whole list elements, so only a separate "snap" word asks for the
            // snapshot.
            result = spiel->setSpielerAngriffAction(p[1].toInt(), p[2].toInt(), p[3].toInt(), names.row(p[4]),
                                                    static_cast<eActionType>(p[5].toInt()), p.contains("snap"));
        } else if (p[0] == "D") {
            // The defence call always gets 0 as its third argument, so defence steps have no side
            // field.
            result = spiel->setSpielerAbwehrAction(p[1].toInt(), p[2].toInt(), 0, names.row(p[3]),
                                                   static_cast<eActionType>(p[4].toInt()), false);
        } else if (p[0] == "S") {
            result = spiel->setSpielerFeldStatus(p[1].toInt(), p[2].toInt(), names.row(p[3]),
                                                 static_cast<eActionType>(p[4].toInt()));
        } else if (p[0] == "N") {
            result = spiel->setNActions(p[1].toInt(), p[2].toInt());
        } else if (p[0] == "P") {
            // Writes x1 straight into the team row's slot. The slot must already exist, because
            // getAction's result is dereferenced without a check.
            spiel->get_Master(p[3].toInt())->getAction(p[1].toInt(), p[2].toInt())->x1 = p[4].toInt();
        } else if (p[0] == "F") {
            // Sets the current field state directly. The named row must exist.
            names.row(p[1])->feldStatus = p[2].toInt();
        }
        if (!want.isEmpty())
            QVERIFY2(result == (want == "1"), qPrintable(step));
    }
    // Splits at the first "=". For example "MH 0.0=5,H0,-,0,0,-1" reads slot 0 of half 0 of MH,
    // and "n1=0" reads the slot count of half 1.
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        const QString key = e.left(eq);
        const QString want = e.mid(eq + 1);
        QString got;
        if (key.startsWith('n')) {
            got = QString::number(spiel->nActions(key.mid(1).toInt()));
        } else {
            const QStringList k = key.split(QLatin1Char(' '));
            const QStringList hi = k[1].split('.');
            got = names.slot(k[0], hi[0].toInt(), hi[1].toInt());
        }
        QVERIFY2(got == want, qPrintable(key + ": got " + got + ", want " + want));
    }
    // every row of both sides has the same slot count
    for (int h = 0; h < 2; ++h)
        for (BX_DB_EntitySpielSpieler *row : std::as_const(names.byName))
            QCOMPARE(row->nActions(h), spiel->nActions(h));
    // Nothing may have been collected by the message catcher during the whole test.
    QVERIFY(catcher.texts.isEmpty());
}

// Before the load the game has no team rows and no slots. The first load creates the two team rows
// and stores them at once, so the game-player model is not left dirty. Later loads, including one
// after clear(), find those rows and create none.
void TstSpiel::loadCreatesTeamRowsOnce()
{
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(!spiel->isLoaded());
    QVERIFY(spiel->get_Master(0) == nullptr);
    QCOMPARE(spiel->nActions(0), 0);
    QVERIFY(spiel->updateSpiel());
    QVERIFY(spiel->isLoaded());
    QVERIFY(spiel->get_Master(0) && spiel->get_Master(1));
    // With two rows for one game, id order is what tells home from guest.
    QVERIFY(spiel->get_Master(0)->id < spiel->get_Master(1)->id); // home first
    QCOMPARE(spiel->get_Master(0)->getTeam()->id, 1);
    QCOMPARE(spiel->get_Master(1)->getTeam()->id, 2);
    QCOMPARE(spiel->nActions(0), 0);
    QCOMPARE(spiel->nActions(1), 0);
    // stored at once
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND spieler_typ = 0"), 2);
    QVERIFY(!f.rows->isDirty());
    // a second load, also after clear, creates no further team rows
    QVERIFY(spiel->updateSpiel());
    spiel->clear();
    QVERIFY(!spiel->isLoaded());
    QVERIFY(spiel->updateSpiel());
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND spieler_typ = 0"), 2);
    // Indexes below 0 or at nSpieler give null rather than a row.
    QVERIFY(spiel->get_SpielSpieler(-1, 0) == nullptr);
    QVERIFY(spiel->get_SpielSpieler(spiel->nSpieler(0), 0) == nullptr);
}

// Both sides are team 1, so the two team rows differ only in their ids. The guest goal recorded
// through MG has to come back on the guest side after every reload.
void TstSpiel::sameTeamGame()
{
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    BX_DB_EntitySpiel *spiel = f.game(2); // team 1 against team 1
    QVERIFY(spiel->updateSpiel());
    const int home = spiel->get_Master(0)->id;
    const int guest = spiel->get_Master(1)->id;
    QVERIFY(home < guest);
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 1, spiel->get_Master(1), eActionTor, false));
    QVERIFY(f.accept(spiel));
    for (int round = 0; round < 2; ++round) {
        spiel->clear();
        // The filter of the game-player model is cleared before each reload, so the load cannot
        // rely on the filter left by the previous one.
        f.rows->setEntityFilter(nullptr);
        QVERIFY(spiel->updateSpiel());
        QCOMPARE(spiel->get_Master(0)->id, home);
        QCOMPARE(spiel->get_Master(1)->id, guest);
        QCOMPARE(spiel->spielstandString(false), QStringLiteral("0  -  1"));
    }
    // Still only the two team rows: neither reload added a duplicate.
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 2"), 2);
}

// Rows 10 and 11 are the existing team rows of game 1, and row 12 is Anna in team 1. Row 13 is a
// game 1 row of team 3, and row 14 belongs to game 3. Rows 13 and 14 carry foreignCode and must
// come back unchanged after the write.
void TstSpiel::writeBackTouchesOnlyOwnRows()
{
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    const QString foreignCode = QStringLiteral("|0;1,2,3,4,5,0,0,0,0,0|7;junk");
    const QString playerCode = QStringLiteral("|0;-1,-1,-1,-1,0,3,0,0,0,0");
    QSqlQuery q(f.db->getSqlDatabase());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team)"
                                  " VALUES (10, 1, 0, 0, 0, '|0;-1,-1,-1,-1,0,0,0,0,0,0', 1),"
                                  " (11, 1, 0, 0, 0, '|0;-1,-1,-1,-1,0,0,0,0,0,0', 2),"
                                  " (12, 1, 1, 7, 1, '%1', 1), (13, 1, 5, 3, 2, '%2', 3),"
                                  " (14, 3, 4, 8, 2, '%2', 2)")
                           .arg(playerCode, foreignCode)));
    // The rows were inserted behind the model's back, so it is reselected and its next id is moved
    // past them.
    f.rows->select();
    f.rows->resetMaxId();
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler"), 5); // no team row created
    QCOMPARE(spiel->nSpieler(0), 1);
    QCOMPARE(spiel->nSpieler(1), 0); // the row of team 3 belongs to neither side
    // The stored codes already hold one slot, so half 0 starts with one.
    QCOMPARE(spiel->nActions(0), 1);
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(0, 0), eActionTor, false));
    QVERIFY(spiel->isChanged());
    QVERIFY(spiel->writeChangesToTables());
    QVERIFY(!spiel->isChanged());
    // After the goal by Anna's row, team row 10 holds action 5 and her row id 12, and her own row
    // 12 holds action 5 while keeping its status 3.
    QCOMPARE(f.sql("SELECT code FROM spiel_spieler WHERE id = 10").value(0).toString(),
             QStringLiteral("|0;-1,-1,-1,-1,5,0,12,0,0,0"));
    QCOMPARE(f.sql("SELECT code FROM spiel_spieler WHERE id = 12").value(0).toString(),
             QStringLiteral("|0;-1,-1,-1,-1,5,3,0,0,0,0"));
    QCOMPARE(f.sql("SELECT code FROM spiel_spieler WHERE id = 13").value(0).toString(), foreignCode);
    QCOMPARE(f.sql("SELECT code FROM spiel_spieler WHERE id = 14").value(0).toString(), foreignCode);
    // read back by a fresh load: the same recording
    spiel->clear();
    QVERIFY(spiel->updateSpiel());
    QCOMPARE(spiel->spielstandString(false), QStringLiteral("1  -  0"));
    // The reload restores the scorer as a pointer to the same loaded row.
    QCOMPARE(spiel->get_Master(0)->getAction(0, 0)->spieler, spiel->get_SpielSpieler(0, 0));
}

// H1 is the scorer in slot 0, the assist in slot 1 and the 7m thrower in half 1. After the
// removal, every one of these references is null while H0's goal stays. No stored code may still
// name H1's id.
void TstSpiel::removedPlayerLeavesNoReference()
{
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    MessageCatcher catcher;
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    for (int person : {1, 2, 3})
        QVERIFY(spiel->insertSpielSpieler(person, 0));
    QVERIFY(spiel->insertSpielSpieler(4, 1));
    QVERIFY(f.accept(spiel));
    Names n;
    n.read(spiel);
    // H1 scores with the assist of H0 in slot 0; H0 scores with H1's assist in slot 1
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, n.row("H1"), eActionTor, false));
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, n.row("H0"), eActionAssist, false));
    QVERIFY(spiel->setSpielerAngriffAction(0, 1, 0, n.row("H0"), eActionTor, false));
    QVERIFY(spiel->setSpielerAngriffAction(0, 1, 0, n.row("H1"), eActionAssist, false));
    QVERIFY(spiel->setSpielerAngriffAction(1, 0, 0, n.row("H1"), eAction7m, false));
    QVERIFY(f.accept(spiel));
    const int removedId = n.row("H1")->id;
    BX_DB_EntitySpielSpieler *removed = n.row("H1");

    // With -1 as side the row is still found and removed from the home list, leaving 2 home
    // players.
    QVERIFY(spiel->removePlayer(removed, -1));
    QCOMPARE(spiel->nSpieler(0), 2);
    QVERIFY(spiel->get_Master(0)->getAction(0, 0)->spieler == nullptr);
    QVERIFY(spiel->get_Master(0)->getAction(0, 1)->assist == nullptr);
    QVERIFY(spiel->get_Master(0)->getAction(0, 1)->spieler == n.row("H0"));
    QVERIFY(spiel->get_Master(0)->getAction(1, 0)->spieler == nullptr);
    QVERIFY(f.accept(spiel));
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE id = %1").arg(removedId)), 0);
    // Each code is split at "|" with empty parts dropped. The part after the first ";" must have
    // 10 values, and the 7th and 8th values (indexes 6 and 7) must not hold the removed id. Row 10
    // in writeBackTouchesOnlyOwnRows shows a scorer's id at index 6.
    for (const QVariant &code : f.sql("SELECT code FROM spiel_spieler")) {
        const QStringList elements = code.toString().split('|', Qt::SkipEmptyParts);
        for (const QString &element : elements) {
            const QStringList parts = element.section(';', 1).split(',');
            QVERIFY(parts.size() == 10);
            QVERIFY2(parts[6].toInt() != removedId && parts[7].toInt() != removedId, qPrintable(element));
        }
    }
    // a row of neither list: nothing removed, the totals stale
    QVERIFY(spiel->updateAuswertung(nullptr));
    // Removing a row that is no longer listed still reports true, removes nobody and marks the
    // totals stale.
    QVERIFY(spiel->removePlayer(removed, 0));
    QVERIFY(!spiel->isStatsValid());
    QCOMPARE(spiel->nSpieler(0), 2);
    // and records nothing
    QVERIFY(!spiel->setSpielerAbwehrAction(0, 0, 0, removed, eActionAbwBlock, false));
    QVERIFY(!spiel->setSpielerFeldStatus(0, 0, removed, eActionStatusAktiv));
    QVERIFY(!spiel->setSpielerAngriffAction(0, 0, 0, removed, eActionTor, false));
    // the goals stay with the team, without a scorer
    spiel->clear();
    QVERIFY(spiel->updateSpiel());
    // The two goals and the half 1 7m still count for the home side, now without a scorer.
    QCOMPARE(spiel->spielstandString(false), QStringLiteral("3  -  0"));
    QVERIFY(catcher.texts.isEmpty());
}

void TstSpiel::addPlayers()
{
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    MessageCatcher catcher;
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    // Set before any player is added, so every imported row starts with 3 slots in half 0.
    QVERIFY(spiel->setNActions(0, 3));
    // Counts showToast emissions. Only the refused duplicate further down may emit one.
    QSignalSpy toasts(f.db.get(), &BX_DataBase::showToast);

    // from the squad: Anna is goalkeeper with 7, Bea field player with 11
    spiel->importKader(0);
    QCOMPARE(spiel->nSpieler(0), 2);
    // Anna's squad position makes her goalkeeper, and Bea's makes her a field player.
    QCOMPARE(spiel->get_SpielSpielerByNumber(7, 0)->typ(), int(ePlayerTor));
    QCOMPARE(spiel->get_SpielSpielerByNumber(11, 0)->typ(), int(ePlayerFeld));
    QCOMPARE(spiel->get_SpielSpieler(0, 0)->nActions(0), 3);
    spiel->importKader(0); // nobody twice
    QCOMPARE(spiel->nSpieler(0), 2);
    // by id: the same person again is refused with the toast
    QVERIFY(!spiel->insertSpielSpieler(1, 0));
    QCOMPARE(toasts.count(), 1);
    // An unknown person id and side 2 are refused as well.
    QVERIFY(!spiel->insertSpielSpieler(99, 0));
    QVERIFY(!spiel->insertSpielSpieler(1, 2));
    // by id, a person of another team: a new squad row in this team with number 0
    QVERIFY(spiel->insertSpielSpieler(4, 0));
    QCOMPARE(spiel->get_SpielSpieler(2, 0)->nummer(), 0);
    // by name: Bea plays for the guest team with 5, her squad row there is reused
    QVERIFY(spiel->insertSpielSpieler(BX_Util_String("bea kim"), 1));
    QCOMPARE(spiel->get_SpielSpieler(0, 1)->nummer(), 5);
    // by name, a new person: one new squad row
    QVERIFY(spiel->insertSpielSpieler(BX_Util_String("Fritz Ohm"), 1));
    // by number: a person named after the club
    QVERIFY(spiel->insertSpielSpielerByNumber(9, 1));
    QCOMPARE(spiel->get_SpielSpielerByNumber(9, 1)->getSpieler()->name(), BX_Util_String("TV Süd - 9"));
    QVERIFY(spiel->get_SpielSpielerByNumber(42, 1) == nullptr);
    QVERIFY(spiel->hasSpieler(f.db->getTableModel(eEntitySpieler)->getEntity(2), 1));
    QVERIFY(!spiel->hasSpieler(f.db->getTableModel(eEntitySpieler)->getEntity(3), 1));
    QVERIFY(f.accept(spiel));

    // Each person ends up with exactly one membership per team, and the game holds six players:
    // Anna, Bea and Dora at home, and Bea, Fritz Ohm and the numbered player as guests.
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler WHERE team = 2 AND spieler = 2"), 1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler WHERE team = 1 AND spieler = 1"), 1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler WHERE team = 1 AND spieler = 4"), 1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM spieler WHERE name = 'Fritz Ohm'"), 1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler t JOIN spieler s ON s.id = t.spieler"
                     " WHERE s.name = 'TV Süd - 9' AND t.team = 2 AND t.nummer = 9"),
             1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND spieler_typ > 0"), 6);
    // by name again after the accept: the stored membership is reused as well
    QVERIFY(spiel->removePlayer(spiel->get_SpielSpielerByNumber(5, 1), 1));
    QVERIFY(spiel->insertSpielSpieler(BX_Util_String("Bea Kim"), 1));
    QVERIFY(f.accept(spiel));
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler WHERE team = 2 AND spieler = 2"), 1);
    // replacing the person of a row: not one who already plays
    BX_DB_EntitySpielSpieler *row = spiel->get_SpielSpieler(2, 0);
    // Anna already plays, and 99 is no person, so both are refused. Cara is accepted.
    QVERIFY(!spiel->setSpielSpieler(1, row));
    QVERIFY(!spiel->setSpielSpieler(99, row));
    QVERIFY(spiel->setSpielSpieler(3, row));
    QVERIFY(spiel->setSpielSpielerTyp(ePlayerTor, row));
    QVERIFY(spiel->setSpielSpielerName(BX_Util_String("Cara Lindner"), row));
    QVERIFY(f.accept(spiel));
    QCOMPARE(f.count(QStringLiteral("SELECT spieler FROM spiel_spieler WHERE id = %1").arg(row->id)), 3);
    QCOMPARE(f.count(QStringLiteral("SELECT spieler_typ FROM spiel_spieler WHERE id = %1").arg(row->id)),
             int(ePlayerTor));
    QCOMPARE(f.sql("SELECT name FROM spieler WHERE id = 3").value(0).toString(), QStringLiteral("Cara Lindner"));
    // a new number follows into the stored membership, also when the squad
    // model shows another team
    f.db->getTableModel(eEntityTeamSpieler)->setEntityFilter(f.db->getTableModel(eEntityTeam)->getEntity(2));
    QVERIFY(spiel->setSpielSpielerNummer(70, spiel->get_SpielSpielerByNumber(7, 0)));
    QVERIFY(f.accept(spiel));
    QCOMPARE(f.count("SELECT nummer FROM team_spieler WHERE id = 1"), 70);
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND nummer = 70"), 1);
    QVERIFY(catcher.texts.isEmpty());
}

void TstSpiel::pendingEditsSurvive_data()
{
    QTest::addColumn<bool>("otherFilters"); // other readers left the shared models filtered elsewhere
    QTest::newRow("models on this game") << false;
    QTest::newRow("models filtered elsewhere") << true;
}

// The edits are all pending in shared models when another game is cleared and reloaded. The accept
// must still store two new persons and their team 1 memberships, one new membership for Eva with
// her changed number 23, and the team row code naming Eva's row.
void TstSpiel::pendingEditsSurvive()
{
    QFETCH(bool, otherFilters);
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    MessageCatcher catcher;
    BX_DB_EntitySpiel *spiel = f.game(1);
    BX_DB_EntitySpiel *other = f.game(3);
    QVERIFY(spiel->updateSpiel());
    // Game 3 is loaded and the squad model is filtered to team 2, so the pending edits are made
    // while the shared models show something else.
    if (otherFilters) {
        QVERIFY(other->updateSpiel()); // the game-player model now shows game 3
        f.db->getTableModel(eEntityTeamSpieler)->setEntityFilter(f.db->getTableModel(eEntityTeam)->getEntity(2));
    }
    // two players who are in no squad, then one more whose number changes before the accept
    QVERIFY(spiel->insertSpielSpieler(BX_Util_String("Gina Pohl"), 0));
    QVERIFY(spiel->insertSpielSpieler(BX_Util_String("Hanna Quast"), 0));
    // another game loaded meanwhile must not drop the pending rows
    other->clear();
    QVERIFY(other->updateSpiel());
    QVERIFY(spiel->insertSpielSpieler(5, 0));
    BX_DB_EntitySpielSpieler *eva = spiel->get_SpielSpieler(2, 0);
    QVERIFY(spiel->setSpielSpielerNummer(23, eva));
    QCOMPARE(eva->nummer(), 23);
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, eva, eActionTor, false));
    QVERIFY(f.accept(spiel));

    QCOMPARE(f.count("SELECT COUNT(*) FROM spieler WHERE name IN ('Gina Pohl', 'Hanna Quast')"), 2);
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler t JOIN spieler s ON s.id = t.spieler"
                     " WHERE t.team = 1 AND s.name IN ('Gina Pohl', 'Hanna Quast')"),
             2);
    // All three rows inserted for game 1 are stored with spieler_typ 2.
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND spieler_typ = 2"), 3);
    QCOMPARE(f.count("SELECT nummer FROM spiel_spieler WHERE spiel_termin = 1 AND spieler = 5"), 23);
    QCOMPARE(f.count("SELECT nummer FROM team_spieler WHERE team = 1 AND spieler = 5"), 23);
    // The number change updated Eva's new membership instead of adding a second one.
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler WHERE team = 1 AND spieler = 5"), 1);
    QCOMPARE(f.sql(QStringLiteral("SELECT code FROM spiel_spieler WHERE id = %1").arg(spiel->get_Master(0)->id))
                 .value(0)
                 .toString(),
             QStringLiteral("|0;-1,-1,-1,-1,5,0,%1,0,0,0").arg(eva->id));
    // the other game kept its team rows
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 3"), 2);
    QVERIFY(catcher.texts.isEmpty());
}

// Home has goals in half 0 slot 0 and half 1 slot 0, and a 7m in half 0 slot 1. Guest has goals in
// half 0 slot 0 and half 1 slot 0, the second through the team row, with eActionFehlwurf between
// them. This gives 3 - 2, reversed to 2 - 3 when the flag is true.
void TstSpiel::scoreAndEvaluation()
{
    Fixture f;
    QVERIFY(f.open(QStringLiteral(":memory:")));
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    QVERIFY(spiel->insertSpielSpieler(1, 0));
    QVERIFY(spiel->insertSpielSpieler(4, 1));
    BX_DB_EntitySpielSpieler *home = spiel->get_SpielSpieler(0, 0);
    BX_DB_EntitySpielSpieler *guest = spiel->get_SpielSpieler(0, 1);
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, home, eActionTor, false));
    QVERIFY(spiel->setSpielerAngriffAction(0, 1, 0, home, eAction7m, false));
    QVERIFY(spiel->setSpielerAngriffAction(1, 0, 0, home, eActionTor, false));
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 1, guest, eActionTor, false));
    QVERIFY(spiel->setSpielerAngriffAction(0, 1, 1, guest, eActionFehlwurf, false));
    QVERIFY(spiel->setSpielerAngriffAction(1, 0, 1, nullptr, eActionTor, false));
    // The attack type is set by hand on both the team row and the scorer's row for the half 1
    // goal, so the filter below can leave it out.
    spiel->get_Master(0)->getAction(1, 0)->angriff = eAngriff1Welle;
    home->getAction(1, 0)->angriff = eAngriff1Welle;
    QVERIFY(spiel->setSpielerFeldStatus(0, 0, home, eActionStatusAktiv));
    QVERIFY(spiel->setSpielerFeldStatus(0, 1, home, eActionStatusAbwehr));
    QCOMPARE(spiel->spielstandString(false), QStringLiteral("3  -  2"));
    QCOMPARE(spiel->spielstandString(true), QStringLiteral("2  -  3"));

    std::map<eAngriffType, bool> filter;
    // Every attack type counts except eAngriff1Welle.
    for (int k = 0; k < eAngriffCount; ++k)
        filter[static_cast<eAngriffType>(k)] = k != eAngriff1Welle;
    QVERIFY(!spiel->isStatsValid());
    QVERIFY(spiel->updateAuswertung(&filter));
    QVERIFY(spiel->isStatsValid());
    QCOMPARE(home->dataTotals(2), QStringLiteral("1 (1, 0)")); // the first-wave goal is left out
    QCOMPARE(home->dataTotals(5), QStringLiteral("1 (1, 0)"));
    QCOMPARE(home->dataTotals(9), QStringLiteral("1 (1, 0)")); // the guest goal while home defended
    QCOMPARE(home->dataTotals(10), QStringLiteral("1 (1, 0)"));
    // The guest team row counts one goal per half, and the numbers in brackets follow halves 0 and
    // 1.
    QCOMPARE(spiel->get_Master(1)->dataTotals(2), QStringLiteral("2 (1, 1)"));
    // totals stay until something changes them
    filter[eAngriff1Welle] = true;
    // Changing the filter alone keeps the old totals. Only setStatsDirty makes the next call
    // recount, and then the first-wave goal appears in half 1.
    QVERIFY(spiel->updateAuswertung(&filter));
    QCOMPARE(home->dataTotals(2), QStringLiteral("1 (1, 0)"));
    spiel->setStatsDirty();
    QVERIFY(spiel->updateAuswertung(&filter));
    QCOMPARE(home->dataTotals(2), QStringLiteral("2 (1, 1)"));
    QCOMPARE(spiel->spielstandString(false), QStringLiteral("3  -  2"));
    // field states: saved into the current states and back
    QVERIFY(spiel->setNActions(0, 3));
    home->feldStatus = 0;
    // With true, the status stored in slot 1 (Abwehr) becomes the home row's current state.
    QVERIFY(spiel->resetSpielerFeldStatus(0, 1, 0, spiel->get_Master(0)->getAction(0, 1), true));
    QCOMPARE(home->feldStatus, int(eActionStatusAbwehr));
    QVERIFY(spiel->resetSpielerFeldStatus(0, 2, 0, spiel->get_Master(0)->getAction(0, 2), false));
    QCOMPARE(home->getAction(0, 2)->status, 0); // last slot without a result: nothing
    // With no action and false, the current state (Abwehr, restored two calls earlier) is written
    // into slot 0, which held Aktiv before.
    QVERIFY(spiel->resetSpielerFeldStatus(0, 0, 0, nullptr, false));
    QCOMPARE(home->getAction(0, 0)->status, int(eActionStatusAbwehr));
}

// Anna is accepted first. Eva, with her new squad row, and a goal are left pending and then
// rejected. After revert and clear, a reload shows only Anna, no slots and 0 - 0, and nothing of
// Eva reaches the tables.
void TstSpiel::clearAndReject()
{
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    QVERIFY(spiel->insertSpielSpieler(1, 0));
    QVERIFY(f.accept(spiel));
    QVERIFY(spiel->insertSpielSpieler(5, 0)); // with a new squad row
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(1, 0), eActionTor, false));
    // reject: the models revert, the game forgets its recording
    for (eEntityType type : {eEntitySpieler, eEntityTeamSpieler, eEntitySpielSpieler})
        f.db->getTableModel(type)->revertModel();
    spiel->clear();
    QVERIFY(!spiel->isChanged());
    QVERIFY(spiel->get_Master(0) == nullptr);
    QCOMPARE(spiel->nSpieler(0), 0);
    QVERIFY(spiel->updateSpiel());
    QCOMPARE(spiel->nSpieler(0), 1);
    QCOMPARE(spiel->nActions(0), 0);
    QCOMPARE(spiel->spielstandString(false), QStringLiteral("0  -  0"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM team_spieler WHERE spieler = 5"), 0);
    QCOMPARE(f.count("SELECT COUNT(*) FROM spiel_spieler WHERE spieler = 5"), 0);
}

void TstSpiel::writeWithPendingEdits_data()
{
    QTest::addColumn<bool>("scope");
    QTest::newRow("pending player row") << false;
    QTest::newRow("inside a transaction scope") << true;
}

// Anna's game row is still pending in the model when the game writes its codes. The write must
// store it together with the codes and leave the model clean, with or without an open transaction
// around it.
void TstSpiel::writeWithPendingEdits()
{
    QFETCH(bool, scope);
    Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    QVERIFY(spiel->insertSpielSpieler(1, 0)); // Anna's squad row exists: only the game row is pending
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(0, 0), eAction7m, false));
    if (scope)
        QVERIFY(f.db->beginTransaction());
    QVERIFY(spiel->writeChangesToTables());
    if (scope)
        QVERIFY(f.db->commitTransaction());
    QVERIFY(!f.rows->isDirty());
    QVERIFY(!spiel->isChanged());
    const int anna = spiel->get_SpielSpieler(0, 0)->id;
    // The team row holds action 8 for the 7m and Anna's row id, and her own row holds 8 without an
    // id.
    QCOMPARE(f.sql(QStringLiteral("SELECT code FROM spiel_spieler WHERE id = %1").arg(spiel->get_Master(0)->id))
                 .value(0)
                 .toString(),
             QStringLiteral("|0;-1,-1,-1,-1,8,0,%1,0,0,0").arg(anna));
    QCOMPARE(f.sql(QStringLiteral("SELECT code FROM spiel_spieler WHERE id = %1").arg(anna)).value(0).toString(),
             QStringLiteral("|0;-1,-1,-1,-1,8,0,0,0,0,0"));
    // the next write finds nothing to do
    QVERIFY(spiel->writeChangesToTables());
}

BX_TEST_CLASS(TstSpiel)
#include "tst_spiel.moc"
