// The facade's combo-box fillers: item texts and ids, sort order, the first
// item, the selection, rows whose related entity is missing, and the shared
// models' filters and pending edits left as they were found.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

// Each statement runs in order in init() on a fresh in-memory database. The ids are chosen so that
// name order differs from insertion order: club 3 'Adler' sorts first although it is inserted
// last. A few rows point at ids that do not exist, such as club 99, player 99 and set play 77, so
// the fillers' handling of missing related rows is tested.
const QStringList fixtureRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG Nord'), (2, 'TV Sued'), (3, 'Adler')",
    "INSERT INTO mannschaft (id, name) VALUES (1, 'Herren'), (2, 'A-Jugend')",
    "INSERT INTO liga (id, name) VALUES (1, 'Oberliga')",
    "INSERT INTO saison (id, name) VALUES (1, '2024/25'), (2, '2025/26')",
    // team 4 names a club that does not exist
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 1, 1, 1), (2, 2, 2, 1, 1),"
    " (3, 3, 1, 1, 2), (4, 99, 2, 1, 2)",
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna', 0, 0, '', ''),"
    " (2, 'Bea', 0, 0, '', ''), (3, 'Cara', 0, 0, '', ''), (4, 'Dora', 0, 0, '', '')",
    // squad row 3 names a player that does not exist
    "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES (1, 1, 1, 9, 0, ''),"
    " (2, 1, 2, 3, 0, ''), (3, 1, 99, 1, 0, ''), (4, 1, 3, 11, 0, ''), (5, 2, 4, 5, 0, '')",
    "INSERT INTO situation (id, name) VALUES (1, 'Ueberzahl'), (2, 'Konter')",
    "INSERT INTO ausloesehandlung (id, name, situation, code) VALUES (1, 'Kreuzen', 1, 'c1'),"
    " (2, 'Sperre', 2, ''), (3, 'Abc', 2, 'c3')",
    // playbook row 4 names a set play that does not exist
    "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (1, 1, 1), (2, 1, 2), (3, 2, 1), (4, 1, 77), (5, 2, 3)",
    "INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, saison) VALUES"
    " (1, '05.01.2015', 2, 1, '', '', '', '', 1)",
    "INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES (1, 1, 4, 1, '')",
    "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
    " (1, '05.01.2015', 3, 1, '18:00', 2, 0, 2), (2, '06.01.2015', 3, 1, '18:00', 2, 0, 2)",
    "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES (1, 1, 0, 0, 0, '', 3)",
};

// Collects every item text in index order, so a comparison checks the number of items, their order
// and the first item all at once.
QStringList texts(const QComboBox &box)
{
    QStringList list;
    for (int i = 0; i < box.count(); ++i)
        list << box.itemText(i);
    return list;
}

// Reads each item's Qt::UserRole data. Any item whose data is not an Int becomes -1000, a value
// that matches no fixture id and not the first item's 0, so an item with no id or an id of another
// type fails the comparison where it stands.
QList<int> ids(const QComboBox &box)
{
    QList<int> list;
    for (int i = 0; i < box.count(); ++i) {
        const QVariant data = box.itemData(i, Qt::UserRole);
        list << (data.typeId() == QMetaType::Int ? data.toInt() : -1000);
    }
    return list;
}

}

// Every slot gets a new facade over its own in-memory database from init() and loses it in
// cleanup(), so filters, pending edits and removals made by one test never reach the next.
class TstFillers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fillComboBoxInModelOrder_data();
    void fillComboBoxInModelOrder();
    void fillComboBoxSorted_data();
    void fillComboBoxSorted();
    void teamsOfAnEntity_data();
    void teamsOfAnEntity();
    void teamFillerKeepsFilterAndEdits();
    void spielArt_data();
    void spielArt();
    void squadByNumber_data();
    void squadByNumber();
    void squadFillerKeepsFilterAndEdits();
    void playbook_data();
    void playbook();
    void playbookImportList();
    void nullBoxIsLeftAlone();
    void referenceLookups_data();
    void referenceLookups();

private:
    // Looks the entity up through the same shared table model the fillers read. Changes made
    // through the returned entity are therefore pending edits in that model, which the
    // edit-keeping tests rely on.
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db->getTableModel(kind)->getEntity(id); }
    // Owned by the test object; it is recreated by init() and destroyed by cleanup() around each
    // test function.
    std::unique_ptr<BX_DataBase> db;
};

void TstFillers::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    // SQLite's ":memory:" name gives every test an empty schema, so only fixtureRows decide what
    // the fillers see.
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &sql : fixtureRows) {
        QSqlQuery query(db->getSqlDatabase());
        // On failure the message carries both the statement and the driver's error text, so a
        // broken fixture row names itself.
        QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
    }
    // the models were read before the rows existed
    for (int kind = 0; kind <= 20; ++kind)
        QVERIFY(db->getTableModel(static_cast<eEntityType>(kind))->select());
}

void TstFillers::cleanup()
{
    // Destroying the facade here drops its in-memory database and models, so the next init()
    // starts again from the bare fixture.
    db.reset();
}

void TstFillers::fillComboBoxInModelOrder_data()
{
    // selectId is the id the filler is asked to select; current is the index expected afterwards.
    QTest::addColumn<int>("selectId");
    QTest::addColumn<int>("current");
    QTest::newRow("id 0: first item") << 0 << 0;
    // In model (insertion) order, index 0 holds the first item, 1 holds HSG Nord and 2 holds TV
    // Sued, so id 2 lands on index 2.
    QTest::newRow("id 2") << 2 << 2;
    // An id that no row has, and a negative id, both leave the first item selected.
    QTest::newRow("unknown id: first item") << 42 << 0;
    QTest::newRow("negative id") << -1 << 0;
}

void TstFillers::fillComboBoxInModelOrder()
{
    QFETCH(int, selectId);
    QFETCH(int, current);
    QComboBox box;
    // The leftover item "old" must not appear in the expected list, which shows that the filler
    // clears the box before filling it.
    box.addItem(QStringLiteral("old"));
    db->fillComboBox(&box, eEntityVerein, QStringLiteral("Verein waehlen"), selectId);
    QCOMPARE(texts(box), (QStringList{"Verein waehlen", "HSG Nord", "TV Sued", "Adler"}));
    QCOMPARE(ids(box), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(box.currentIndex(), current);
}

void TstFillers::fillComboBoxSorted_data()
{
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("selectId");
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::addColumn<QList<int>>("expectedIds");
    QTest::addColumn<int>("current");

    // Passing this text as the first item means no first item at all: those rows start directly
    // with 'Adler', and the sorted indices move down by one.
    const QString noEntity = BX_Util_Global::trEntryNoEntity();
    QTest::newRow("no first item") << noEntity << 0 << QStringList{"Adler", "HSG Nord", "TV Sued"}
                                   << QList<int>{3, 1, 2} << 0;
    // Sorted by name, the list is <alle>, Adler, HSG Nord, TV Sued, so id 1 (HSG Nord) sits at
    // index 2.
    QTest::newRow("first item, select 1") << "<alle>" << 1
                                          << QStringList{"<alle>", "Adler", "HSG Nord", "TV Sued"}
                                          << QList<int>{0, 3, 1, 2} << 2;
    // Without a first item, TV Sued (id 2) is third after Adler and HSG Nord, so it sits at index
    // 2.
    QTest::newRow("no first item, select 2") << noEntity << 2 << QStringList{"Adler", "HSG Nord", "TV Sued"}
                                             << QList<int>{3, 1, 2} << 2;
}

void TstFillers::fillComboBoxSorted()
{
    QFETCH(QString, firstText);
    QFETCH(int, selectId);
    QFETCH(QStringList, expectedTexts);
    QFETCH(QList<int>, expectedIds);
    QFETCH(int, current);
    QComboBox box;
    db->fillComboBoxSorted(&box, eEntityVerein, firstText, selectId);
    QCOMPARE(texts(box), expectedTexts);
    QCOMPARE(ids(box), expectedIds);
    QCOMPARE(box.currentIndex(), current);
}

void TstFillers::teamsOfAnEntity_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id"); // 0: no entity
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::addColumn<QList<int>>("expectedIds");

    // Season 1 holds teams 1 and 2; each text is the club name, then " - ", then the team class
    // name.
    QTest::newRow("season 1") << int(eEntitySaison) << 1
                              << QStringList{"Team", "HSG Nord - Herren", "TV Sued - A-Jugend"}
                              << QList<int>{0, 1, 2};
    // a team whose club is missing shows "-" and sorts by the empty name
    QTest::newRow("season 2") << int(eEntitySaison) << 2 << QStringList{"Team", "- - A-Jugend", "Adler - Herren"}
                              << QList<int>{0, 4, 3};
    // Filtering by team class 1 keeps teams 3 and 1, sorted by club, so Adler comes before HSG
    // Nord. With a filter, texts carry no season prefix.
    QTest::newRow("team class Herren") << int(eEntityMannschaft) << 1
                                       << QStringList{"Team", "Adler - Herren", "HSG Nord - Herren"}
                                       << QList<int>{0, 3, 1};
    // Filtering by club 2 keeps only team 2.
    QTest::newRow("club without teams") << int(eEntityVerein) << 2 << QStringList{"Team", "TV Sued - A-Jugend"}
                                        << QList<int>{0, 2};
    // With no entity every team is listed with its season name, a colon and two spaces in front.
    // The season sorts first, so the 2024/25 rows come before the 2025/26 ones.
    QTest::newRow("every season") << int(eEntityNone) << 0
                                  << QStringList{"Team", "2024/25:  HSG Nord - Herren", "2024/25:  TV Sued - A-Jugend",
                                                 "2025/26:  - - A-Jugend", "2025/26:  Adler - Herren"}
                                  << QList<int>{0, 1, 2, 4, 3};
}

void TstFillers::teamsOfAnEntity()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QStringList, expectedTexts);
    QFETCH(QList<int>, expectedIds);
    // Only a nonzero id looks up an entity; the QVERIFY stops the case if the fixture has no such
    // entity, rather than letting the filler run unfiltered.
    BX_DB_Entity *filter = id ? entity(static_cast<eEntityType>(kind), id) : nullptr;
    QVERIFY(!id || filter);

    QComboBox box;
    // Every case selects its last expected id, so the current index must always be the last one.
    db->fillComboBoxTeamSorted(&box, filter, QStringLiteral("Team"), expectedIds.last());
    QCOMPARE(texts(box), expectedTexts);
    QCOMPARE(ids(box), expectedIds);
    QCOMPARE(box.currentIndex(), box.count() - 1);
}

void TstFillers::teamFillerKeepsFilterAndEdits()
{
    BX_DB_TableModel *teams = db->getTableModel(eEntityTeam);
    // This filter matches teams 3 and 4, so the model shows two rows while the filler is expected
    // to list all four teams.
    teams->setFilter(QStringLiteral("(liga = 1) AND (saison = 2)"));
    QCOMPARE(teams->rowCount(), 2);
    // someone's pending edit: team 3 moves to the club "TV Sued"
    const int row = teams->rowOfId(3);
    QVERIFY(row >= 0);
    // Column 1 is the club column; the query at the end reads it back as verein.
    QVERIFY(teams->setData(teams->index(row, 1), 2));
    QVERIFY(teams->isDirty());

    QComboBox box;
    db->fillComboBoxTeamSorted(&box, entity(eEntitySaison, 1), QStringLiteral("Team"), 0);
    // The second call refills the same box with no entity. Five items means the first item plus
    // all four teams, regardless of the model's season 2 filter.
    db->fillComboBoxTeamSorted(&box, nullptr, QStringLiteral("Team"), 0);
    QCOMPARE(box.count(), 5);

    QCOMPARE(teams->filter(), QStringLiteral("(liga = 1) AND (saison = 2)"));
    QVERIFY(teams->isDirty());
    QCOMPARE(teams->index(teams->rowOfId(3), 1).data().toInt(), 2);
    // The edit is submitted only now. If a filler had reselected the model, the pending change
    // would be gone and the query would still read club 3.
    QVERIFY(teams->submitModel());
    QSqlQuery query(db->getSqlDatabase());
    QVERIFY(query.exec(QStringLiteral("SELECT verein FROM team WHERE id = 3")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

void TstFillers::spielArt_data()
{
    // 0 means no kind is removed before filling.
    QTest::addColumn<int>("missingKind"); // a kind removed first, or 0
    QTest::addColumn<int>("selectId");
    QTest::addColumn<QList<int>>("expectedIds");
    QTest::addColumn<int>("current");
    // Only kinds 2 to 5 are listed after the first item; per the row names, 1 and 6 are not game
    // kinds and are left out.
    QTest::newRow("seeded") << 0 << 0 << QList<int>{0, 2, 3, 4, 5} << 0;
    // After the first item, ids 2 and 3 come first, so id 4 sits at index 3.
    QTest::newRow("select 4") << 0 << 4 << QList<int>{0, 2, 3, 4, 5} << 3;
    // Asking for a kind that is not listed falls back to index 0.
    QTest::newRow("Training is no game kind") << 0 << 1 << QList<int>{0, 2, 3, 4, 5} << 0;
    QTest::newRow("Event is no game kind") << 0 << 6 << QList<int>{0, 2, 3, 4, 5} << 0;
    // the seed writes the kinds at every opening; a kind can only be gone while
    // its removal is pending
    QTest::newRow("a removed kind is skipped") << 3 << 5
                                               << QList<int>{0, 2, 4, 5} << 3;
}

void TstFillers::spielArt()
{
    QFETCH(int, missingKind);
    QFETCH(int, selectId);
    QFETCH(QList<int>, expectedIds);
    QFETCH(int, current);
    // The removal is only pending in the shared model, not written to the table, and the filler
    // must already skip that row.
    if (missingKind)
        QVERIFY(db->getTableModel(eEntityTerminArt)->removeEntity(entity(eEntityTerminArt, missingKind)));
    QComboBox box;
    db->fillComboBoxSpielArt(&box, QStringLiteral("Art"), selectId);
    QCOMPARE(ids(box), expectedIds);
    QCOMPARE(box.itemText(0), QStringLiteral("Art"));
    // The texts are compared only when no kind was removed, because the expected list is written
    // for all four kinds.
    if (expectedIds.size() == 5)
        QCOMPARE(texts(box).mid(1), (QStringList{"Punktspiel", "Pokalspiel", "Testspiel", "Turnier"}));
    QCOMPARE(box.currentIndex(), current);
}

void TstFillers::squadByNumber_data()
{
    QTest::addColumn<int>("team");
    // 0 passes no player entity.
    QTest::addColumn<int>("select"); // player id, 0: none
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::addColumn<QList<int>>("expectedIds");
    QTest::addColumn<int>("current");

    // the squad row without a player (number 1) is skipped; the data is the player's id
    QTest::newRow("team 1") << 1 << 0 << QStringList{"Spieler", "(3) Bea", "(9) Anna", "(11) Cara"}
                            << QList<int>{0, 2, 1, 3} << 0;
    // Squad order by shirt number is 3, 9, 11, so Anna (number 9) sits at index 2.
    QTest::newRow("select a squad player") << 1 << 1 << QStringList{"Spieler", "(3) Bea", "(9) Anna", "(11) Cara"}
                                           << QList<int>{0, 2, 1, 3} << 2;
    // Dora is not in team 1's squad; selecting her appends her name with no number at the end and
    // selects that new item.
    QTest::newRow("select another player") << 1 << 4
                                           << QStringList{"Spieler", "(3) Bea", "(9) Anna", "(11) Cara", "Dora"}
                                           << QList<int>{0, 2, 1, 3, 4} << 4;
    QTest::newRow("no team") << 0 << 0 << QStringList{"Spieler"} << QList<int>{0} << 0;
    // With no team the list is empty apart from the first item, and a selected player is still
    // appended so it can be shown.
    QTest::newRow("no team, a player") << 0 << 2 << QStringList{"Spieler", "Bea"} << QList<int>{0, 2} << 1;
    // Team 3 has no team_spieler rows, so only the first item remains.
    QTest::newRow("team without squad") << 3 << 0 << QStringList{"Spieler"} << QList<int>{0} << 0;
}

void TstFillers::squadByNumber()
{
    QFETCH(int, team);
    QFETCH(int, select);
    QFETCH(QStringList, expectedTexts);
    QFETCH(QList<int>, expectedIds);
    QFETCH(int, current);
    QComboBox box;
    db->fillComboBoxTeamSpielerSorted(&box, team ? entity(eEntityTeam, team) : nullptr, QStringLiteral("Spieler"),
                                      select ? entity(eEntitySpieler, select) : nullptr);
    QCOMPARE(texts(box), expectedTexts);
    QCOMPARE(ids(box), expectedIds);
    QCOMPARE(box.currentIndex(), current);
}

void TstFillers::squadFillerKeepsFilterAndEdits()
{
    BX_DB_TableModel *squad = db->getTableModel(eEntityTeamSpieler);
    // With this filter, row 0 is squad row 5 (Dora in team 2), and column 3 is her shirt number.
    squad->setFilter(QStringLiteral("(team = 2)"));
    // pending: a new number for Dora and a renamed player shown at once
    QVERIFY(squad->setData(squad->index(0, 3), 77));
    BX_DB_Entity *anna = entity(eEntitySpieler, 1);
    // Column 1 of the player model is the name; the rename stays pending and unsaved.
    anna->setValue(1, QStringLiteral("Anna-Lena"));

    QComboBox box;
    db->fillComboBoxTeamSpielerSorted(&box, entity(eEntityTeam, 1), QStringLiteral("Spieler"), nullptr);
    // The pending rename shows in the text, so player names come from the shared model's current
    // values, not from the stored row. Team 1's order is untouched by the edit to team 2's row.
    QCOMPARE(texts(box), (QStringList{"Spieler", "(3) Bea", "(9) Anna-Lena", "(11) Cara"}));
    QCOMPARE(squad->filter(), QStringLiteral("(team = 2)"));
    QVERIFY(squad->isDirty());
    // The pending number edit is still in place after the filler has read the squad model.
    QCOMPARE(squad->index(0, 3).data().toInt(), 77);
}

void TstFillers::playbook_data()
{
    QTest::addColumn<int>("team");
    // 0 passes no playbook entity.
    QTest::addColumn<int>("select"); // playbook row id, 0: none
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::addColumn<QList<int>>("expectedIds");
    QTest::addColumn<int>("current");

    // by situation name, then set-play name; the row without a set play is skipped
    QTest::newRow("team 1") << 1 << 0 << QStringList{"ALH", "Sperre - Konter", "Kreuzen - Ueberzahl"}
                            << QList<int>{0, 2, 1} << 0;
    // Team 2 has rows 5 (Abc, Konter) and 3 (Kreuzen, Ueberzahl), so row 3 sits at index 2.
    QTest::newRow("team 2, select 3") << 2 << 3 << QStringList{"ALH", "Abc - Konter", "Kreuzen - Ueberzahl"}
                                      << QList<int>{0, 5, 3} << 2;
    QTest::newRow("no team") << 0 << 0 << QStringList{"ALH"} << QList<int>{0} << 0;
    QTest::newRow("no team, an entry") << 0 << 5 << QStringList{"ALH", "Abc - Konter"} << QList<int>{0, 5} << 1;
    // Row 5 belongs to team 2. Selecting it for team 1 appends it after team 1's sorted entries,
    // at index 3.
    QTest::newRow("entry of another team") << 1 << 5
                                           << QStringList{"ALH", "Sperre - Konter", "Kreuzen - Ueberzahl",
                                                          "Abc - Konter"}
                                           << QList<int>{0, 2, 1, 5} << 3;
    // Row 4 is skipped in team lists, but when selected on its own it still appears, with "-" as
    // its text.
    QTest::newRow("entry without set play") << 0 << 4 << QStringList{"ALH", "-"} << QList<int>{0, 4} << 1;
}

void TstFillers::playbook()
{
    QFETCH(int, team);
    QFETCH(int, select);
    QFETCH(QStringList, expectedTexts);
    QFETCH(QList<int>, expectedIds);
    QFETCH(int, current);
    BX_DB_TableModel *playbooks = db->getTableModel(eEntityPlaybook);
    // The filter is set before every case so that the last check can prove the filler leaves it as
    // it was.
    playbooks->setFilter(QStringLiteral("(team = 2)"));
    QComboBox box;
    db->fillComboBoxTeamPlaybookSorted(&box, team ? entity(eEntityTeam, team) : nullptr, QStringLiteral("ALH"),
                                       select ? entity(eEntityPlaybook, select) : nullptr);
    QCOMPARE(texts(box), expectedTexts);
    QCOMPARE(ids(box), expectedIds);
    QCOMPARE(box.currentIndex(), current);
    QCOMPARE(playbooks->filter(), QStringLiteral("(team = 2)"));
}

void TstFillers::playbookImportList()
{
    BX_DB_TableModel *playbooks = db->getTableModel(eEntityPlaybook);
    // This filter would hide team 2's rows, yet "Abc" appears, so the import list reads every
    // playbook.
    playbooks->setFilter(QStringLiteral("(team = 1)"));
    // "Kreuzen" stands in two playbooks and comes once; "Sperre" has no drawing
    QCOMPARE(db->plybookNamesAndCodesForImport(),
             (QList<QString>{"Abc - Konter", "c3", "Kreuzen - Ueberzahl", "c1"}));
    QCOMPARE(playbooks->filter(), QStringLiteral("(team = 1)"));
}

void TstFillers::nullBoxIsLeftAlone()
{
    // The entity arguments are valid, so only the missing box is tested; each filler must return
    // without touching anything.
    db->fillComboBox(nullptr, eEntityVerein, QStringLiteral("x"), 1);
    db->fillComboBoxSorted(nullptr, eEntityVerein, QStringLiteral("x"), 1);
    db->fillComboBoxTeamSorted(nullptr, nullptr, QStringLiteral("x"), 1);
    db->fillComboBoxSpielArt(nullptr, QStringLiteral("x"), 1);
    db->fillComboBoxTeamSpielerSorted(nullptr, entity(eEntityTeam, 1), QStringLiteral("x"), nullptr);
    db->fillComboBoxTeamPlaybookSorted(nullptr, entity(eEntityTeam, 1), QStringLiteral("x"), nullptr);
    // a database that was never opened has no models: the box stays as it is
    BX_DataBase closed(nullptr);
    QComboBox box;
    box.addItem(QStringLiteral("keep"));
    closed.fillComboBoxTeamSorted(&box, nullptr, QStringLiteral("x"), 0);
    closed.fillComboBoxSpielArt(&box, QStringLiteral("x"), 0);
    closed.fillComboBoxTeamSpielerSorted(&box, nullptr, QStringLiteral("x"), nullptr);
    closed.fillComboBoxTeamPlaybookSorted(&box, nullptr, QStringLiteral("x"), nullptr);
    // The item "keep" survives every call, so these fillers do not even clear the box when they
    // have no models.
    QCOMPARE(texts(box), QStringList{"keep"});
}

void TstFillers::referenceLookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("empty");
    // Each lookup returns true when no other row refers to the id; the ids that no row references,
    // or that do not exist at all, expect true.
    QTest::newRow("team with squad") << "team" << 1 << false;
    // Team 3 has no squad rows and no appointments, so its false result has to come from the game
    // rows that name it.
    QTest::newRow("team as home side only") << "team" << 3 << false;
    QTest::newRow("team with appointments") << "team" << 2 << false;
    QTest::newRow("team unused") << "team" << 4 << true;
    QTest::newRow("appointment with attendance") << "termin" << 1 << false;
    // Appointment 2 does not exist, so nothing can refer to it.
    QTest::newRow("appointment unknown") << "termin" << 2 << true;
    QTest::newRow("game with rows") << "spiel" << 1 << false;
    // Game 2 exists, but no spiel_spieler row points at it.
    QTest::newRow("game without rows") << "spiel" << 2 << true;
    QTest::newRow("set play in a playbook") << "alh" << 1 << false;
    QTest::newRow("set play unused") << "alh" << 9 << true;
    QTest::newRow("player in a squad") << "player" << 2 << false;
    // Player 7 does not exist and so is in no squad.
    QTest::newRow("player unused") << "player" << 7 << true;
}

void TstFillers::referenceLookups()
{
    QFETCH(QString, lookup);
    QFETCH(int, id);
    QFETCH(bool, empty);
    // Any lookup string other than the four checked names goes to playerIsEmpty, which is how the
    // "player" rows reach it.
    bool result = false;
    if (lookup == QLatin1String("team"))
        result = db->teamIsEmpty(id);
    else if (lookup == QLatin1String("termin"))
        result = db->terminIsEmpty(id);
    else if (lookup == QLatin1String("spiel"))
        result = db->spielIsEmpty(id);
    else if (lookup == QLatin1String("alh"))
        result = db->ALHIsEmpty(id);
    else
        result = db->playerIsEmpty(id);
    QCOMPARE(result, empty);
}

BX_TEST_CLASS(TstFillers)
#include "tst_fillers.moc"
