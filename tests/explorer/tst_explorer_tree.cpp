// The explorer's tree: shape, texts and order of the upper levels and of a
// team's children for every view, clip filter and grouping.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"

using namespace BX_TestExplorer;

namespace {
// The title of the only video in the fixture. Each clip-filter grouping shows it as a leaf,
// indented one level below its group.
const QString video = QStringLiteral("Heimspiel gegen Nordufer");
}

// Each test rebuilds the panel through the shared fixture and compares item texts or the entities
// items carry. Data inserted by one test, such as the seasons "2030/31" and "2024/25 B", stays in
// the database for the tests that follow.
class TstExplorerTree : public QObject
{
    Q_OBJECT

    Fixture f;

private slots:
    // The fixture's data is opened only once. Every slot below works on the same rows and the same
    // entity instances.
    void initTestCase() { QVERIFY(f.open()); }
    void cleanupTestCase() { f.panel.reset(); }
    // Expected lines indent two spaces per depth: season, then group, then team. By league a team
    // reads "club - team"; by club it reads "team - league". Each level is sorted by its text.
    void upperLevels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        // The league "Oberliga" appears once under each season, so each season gets its own group
        // item. Under 2025/26 its three teams are ordered by club name: HSG, SG, TV.
        QTest::newRow("by league") << 0
                                   << QStringList{"2024/25",
                                                  "  Oberliga",
                                                  "    TV Brontal - Herren I",
                                                  "2025/26",
                                                  "  A-Jugend Bezirksliga",
                                                  "    TV Brontal - A-Jugend",
                                                  "  Landesliga Frauen",
                                                  "    TV Brontal - Damen",
                                                  "  Oberliga",
                                                  "    HSG Nordufer - Herren I",
                                                  "    SG Tiszapart - Herren I",
                                                  "    TV Brontal - Herren I"};
        // TV Brontal's three teams under 2025/26 are ordered by team name: A-Jugend, Damen, Herren
        // I.
        QTest::newRow("by club") << 1
                                 << QStringList{"2024/25",
                                                "  TV Brontal",
                                                "    Herren I - Oberliga",
                                                "2025/26",
                                                "  HSG Nordufer",
                                                "    Herren I - Oberliga",
                                                "  SG Tiszapart",
                                                "    Herren I - Oberliga",
                                                "  TV Brontal",
                                                "    A-Jugend - A-Jugend Bezirksliga",
                                                "    Damen - Landesliga Frauen",
                                                "    Herren I - Oberliga"};
    }

    // The empty season is inserted before the tree is built. This proves that the build skips a
    // season with no teams.
    void upperLevels()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        // a season without teams is left out
        auto *saisons = static_cast<BX_DB_TableModelSaison *>(f.db->getTableModel(eEntitySaison));
        // upperLevels runs once per data row. The guard keeps the second run from inserting the
        // same season again, and the row stays for later tests.
        if (!saisons->getEntityWithIdenticalName(QStringLiteral("2030/31"))) {
            QVERIFY(saisons->insertSaison(QStringLiteral("2030/31")));
            QVERIFY(saisons->submitModel());
        }
        f.make(eViewTeams, mode);
        // Neither expected list holds a "2030/31" line. The empty season must therefore be absent
        // in both groupings.
        QCOMPARE(f.treeLines(), expected);
        // no team has children before its group is opened
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamHerren))->childCount(), 0);
        // team items carry only their team; groups their season
        BX_UI_ExplorerItem *teamItem = f.panel->teamItem(f.team(f.ids.teamHerren));
        // A team item has neither a parent entity nor an extra entity. Only its own entity is set.
        QVERIFY(!teamItem->parentEntity && !teamItem->extraEntity);
        auto *group = static_cast<BX_UI_ExplorerItem *>(teamItem->parent());
        // Mode 1 groups by club (Verein) and mode 0 by league. The group item's entity follows
        // that choice.
        QCOMPARE(group->entity->entityType, mode == 1 ? eEntityVerein : eEntityLiga);
        // This is a pointer comparison, so the panel must hold the same season instance that the
        // fixture hands out.
        QCOMPARE(group->parentEntity, f.entity(eEntitySaison, f.ids.saisonNew));
    }

    // The view numbers follow the row names: 0 players, 1 appointments, 2 games, 3 set plays, 4
    // videos, 5 bookmarks. The filter only matters for videos: 1 by player, 2 by set play, 3 by
    // situation. Each row is added for both groupings with the same expectation, so grouping never
    // changes a team's children.
    void teamChildren_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        // The names are in alphabetical order with accents, e.g. "Áron" before "Bence". Plain
        // code-point order would put "Á" after "Z". "Krämer" comes before "Krüger".
        const QStringList players = {"Áron Horváth",  "Bence Nagy",     "Dániel Kovács",   "Felix Wagner",
                                     "Gergő Varga",   "Jonas Becker",   "Levente Tóth",    "Lukas Hartmann",
                                     "Máté Szabó",    "Niklas Schröder", "Paul Zimmermann", "Tobias Krämer",
                                     "Tobias Krüger"};
        for (int mode : {0, 1}) {
            // The suffix is appended to each row name so that the two groupings' rows stay
            // distinct.
            const QByteArray g = mode ? " by club" : " by league";
            QTest::newRow("players" + g) << 0 << 0 << mode << players;
            // Appointments are sorted by date and shown as the German weekday form of the date
            // plus the kind. The appointment on 25.09.2025 has no kind and shows "-".
            QTest::newRow("appointments" + g)
                << 1 << 0 << mode
                << QStringList{"Di. 02.09.2025: Training", "Do. 04.09.2025: Training", "Di. 09.09.2025: Training",
                               "Do. 11.09.2025: Training", "Di. 16.09.2025: Training", "Do. 18.09.2025: Training",
                               "Do. 25.09.2025: -"};
            // Games are sorted by date and shown from the home team's side as "home - guest",
            // whichever team they sit under.
            QTest::newRow("games" + g) << 2 << 0 << mode
                                       << QStringList{"Sa. 20.09.2025: TV Brontal - HSG Nordufer",
                                                      "Sa. 04.10.2025: SG Tiszapart - TV Brontal",
                                                      "Sa. 18.10.2025: TV Brontal - SG Tiszapart"};
            // A set play reads "name - situation". "Aaa Sperre" has no situation, so it ends in
            // "-".
            QTest::newRow("set plays" + g) << 3 << 0 << mode
                                           << QStringList{"Aaa Sperre - -", "Kreuzen Mitte - Positionsangriff"};
            QTest::newRow("videos" + g) << 4 << 0 << mode << QStringList{video};
            // The player groups are ordered by their number (2, 5, 8, 10), not by name. Each group
            // holds the same single video.
            QTest::newRow("videos by player" + g)
                << 4 << 1 << mode
                << QStringList{"(2) Bence Nagy",   "  " + video, "(5) Felix Wagner",  "  " + video,
                               "(8) Levente Tóth", "  " + video, "(10) Áron Horváth", "  " + video};
            QTest::newRow("videos by set play" + g)
                << 4 << 2 << mode << QStringList{"Kreuzen Mitte - Positionsangriff", "  " + video};
            // Situation groups are in alphabetical order, each with the video below it.
            QTest::newRow("videos by situation" + g)
                << 4 << 3 << mode << QStringList{"Gegenstoss", "  " + video, "Positionsangriff", "  " + video};
            // An unknown filter value builds no children at all, rather than falling back to the
            // plain video list.
            QTest::newRow("unknown clip filter" + g) << 4 << 7 << mode << QStringList{};
            QTest::newRow("bookmarks" + g) << 5 << 0 << mode << QStringList{"Spielplan"};
        }
    }

    // expandGroups opens the group items, which is what makes the panel build the teams' children.
    void teamChildren()
    {
        QFETCH(int, view);
        QFETCH(int, filter);
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        f.make(view, mode, filter);
        f.expandGroups();
        QCOMPARE(f.childLines(f.ids.teamHerren), expected);
    }

    void childEntities_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("childKind");
        QTest::addColumn<int>("grandchildKind");
        // A grandchild kind of -1 means the child items must have no children of their own.
        QTest::newRow("players") << 0 << 0 << int(eEntitySpieler) << -1;
        QTest::newRow("appointments") << 1 << 0 << int(eEntityTermin) << -1;
        QTest::newRow("games") << 2 << 0 << int(eEntitySpiel) << -1;
        QTest::newRow("set plays") << 3 << 0 << int(eEntityALH) << -1;
        QTest::newRow("videos") << 4 << 0 << int(eEntityVideo) << -1;
        QTest::newRow("by player") << 4 << 1 << int(eEntitySpieler) << int(eEntityVideo);
        QTest::newRow("by set play") << 4 << 2 << int(eEntityPlaybook) << int(eEntityVideo);
        QTest::newRow("by situation") << 4 << 3 << int(eEntitySituation) << int(eEntityVideo);
        QTest::newRow("bookmarks") << 5 << 0 << int(eEntityWebBrowser) << -1;
    }

    // a child carries (entity, team, -); a video in a group (video, group, team)
    void childEntities()
    {
        QFETCH(int, view);
        QFETCH(int, filter);
        QFETCH(int, childKind);
        QFETCH(int, grandchildKind);
        // Only grouping by league is used here. teamChildren already shows that the children are
        // the same in both groupings.
        f.make(view, 0, filter);
        f.expandGroups();
        BX_DB_Entity *team = f.team(f.ids.teamHerren);
        BX_UI_ExplorerItem *teamItem = f.panel->teamItem(team);
        QVERIFY(teamItem->childCount() > 0);
        for (int i = 0; i < teamItem->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            QCOMPARE(int(child->entity->entityType), childKind);
            QCOMPARE(child->parentEntity, team);
            QCOMPARE(child->extraEntity, nullptr);
            // Children have their own children exactly when the videos are grouped by a clip
            // filter.
            QCOMPARE(child->childCount() > 0, grandchildKind >= 0);
            for (int j = 0; j < child->childCount(); ++j) {
                auto *grand = static_cast<BX_UI_ExplorerItem *>(child->child(j));
                QCOMPARE(int(grand->entity->entityType), grandchildKind);
                // A grouped video points to its group's entity as parent and to the team as extra.
                // It thereby knows both levels above it.
                QCOMPARE(grand->parentEntity, child->entity);
                QCOMPARE(grand->extraEntity, team);
            }
        }
    }

    // One game sits under both of its teams as two separate items. Both items show the same text,
    // from the home side.
    void gameUnderBothTeams()
    {
        f.make(eViewSpiele);
        f.expandGroups();
        BX_DB_Entity *game = f.entity(eEntitySpiel, f.ids.firstGame);
        BX_UI_ExplorerItem *home = f.itemOf(game, f.team(f.ids.teamHerren));
        BX_UI_ExplorerItem *guest = f.itemOf(game, f.team(f.ids.teamGegner1));
        QVERIFY(home && guest && home != guest);
        QCOMPARE(guest->text(0), QStringLiteral("Sa. 20.09.2025: TV Brontal - HSG Nordufer"));
        QCOMPARE(home->text(0), guest->text(0));
    }

    // Any failed QCOMPARE returns from the slot at once. Both values are therefore restored before
    // the comparisons, so that later tests never see the altered entities.
    void missingRelatedEntitiesShowADash()
    {
        // a game whose guest team does not exist
        BX_DB_Entity *game = f.entity(eEntitySpiel, f.ids.firstGame);
        // Column 3 of a game is its guest team, as the expected text shows. 999 is used as an id
        // that no team has.
        const QVariant guest = game->value(3);
        game->setValue(3, 999);
        f.make(eViewSpiele);
        // The text is read right after the build while the guest id is still 999. Missing related
        // entities are shown as "-".
        const QString gameText = f.panel->childText(game);
        BX_DB_Entity *team = f.team(f.ids.teamHerren);
        // Column 1 of a team is its club. With the club missing, "club - team" becomes "- - Herren
        // I".
        const QVariant club = team->value(1);
        team->setValue(1, 999);
        const QString text = f.panel->teamText(team);
        game->setValue(3, guest);
        team->setValue(1, club);
        QCOMPARE(gameText, QStringLiteral("Sa. 20.09.2025: TV Brontal - -"));
        QCOMPARE(text, QStringLiteral("- - Herren I"));
    }

    // the one-pass lookup of the clip groups agrees with the per-entity one
    void videosOfAllEntitiesAtOnce()
    {
        // Maps each entity id of the given kind to the set of videos its clips belong to. Ids
        // without clips are absent as keys.
        BX_DB_TableModel *clips = f.db->getTableModel(eEntityClip);
        const QHash<int, QSet<int>> players = clips->getVideosByEntity(eEntitySpieler);
        // These are the same four players that make up the four player groups in teamChildren.
        QCOMPARE(players.keys().size(), 4);
        for (int id : {2, 5, 8, 10})
            QCOMPARE(players.value(id), QSet<int>{f.ids.video});
        QCOMPARE(clips->getVideosByEntity(eEntitySituation).keys().size(), 2);
        QCOMPARE(clips->getVideosByEntity(eEntityPlaybook).value(1), QSet<int>{f.ids.video});
        // Teams are not a clip grouping kind, so the lookup gives an empty hash.
        QCOMPARE(clips->getVideosByEntity(eEntityTeam).size(), 0);
    }

    // Date and weekday texts are made when the tree is built, so the language is set before make.
    // German is restored before the comparison so that a failure cannot leave English for later
    // tests.
    void englishDates()
    {
        f.db->getTranslator()->setLanguage(eLanguageEN);
        f.make(eViewSpiele);
        const QString text = f.panel->childText(f.entity(eEntitySpiel, f.ids.firstGame));
        f.db->getTranslator()->setLanguage(eLanguageDE);
        QCOMPARE(text, QStringLiteral("Sat 20/09/2025: TV Brontal - HSG Nordufer"));
    }

    // Only Herren's group is opened here. Herren gets its 13 players. HSG Nordufer sits in the
    // same 2025/26 Oberliga group but has no squad, so it stays empty. Damen (another group) and
    // the 2024/25 team are not built at all.
    void expandingAGroupBuildsOnlyItsTeams()
    {
        f.make(eViewTeams);
        BX_UI_ExplorerItem *herren = f.panel->teamItem(f.team(f.ids.teamHerren));
        BX_UI_ExplorerItem *damen = f.panel->teamItem(f.team(f.ids.teamDamen));
        herren->parent()->setExpanded(true);
        QCOMPARE(herren->childCount(), 13);
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamGegner1))->childCount(), 0); // no squad
        QCOMPARE(damen->childCount(), 0);
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamHerrenOld))->childCount(), 0);
    }

    // "2024/25 B" sorts between "2024/25" and "2025/26". Adding one team must create its season
    // and league items in sorted place, without rebuilding the tree.
    void teamAddedInItsSortedPlace()
    {
        f.make(eViewTeams);
        // a new season between the two, with a new league
        auto *saison = static_cast<BX_DB_TableModelSaison *>(f.db->getTableModel(eEntitySaison))
                           ->insertSaison(QStringLiteral("2024/25 B"));
        auto *liga = static_cast<BX_DB_TableModelLiga *>(f.db->getTableModel(eEntityLiga))
                         ->insertLiga(QStringLiteral("Bezirksliga"));
        QVERIFY(saison && liga && f.db->getTableModel(eEntitySaison)->submitModel()
                && f.db->getTableModel(eEntityLiga)->submitModel());
        auto *teams = static_cast<BX_DB_TableModelTeam *>(f.db->getTableModel(eEntityTeam));
        BX_DB_Entity *team = teams->insertTeam(2, 1, liga->id, saison->id);
        QVERIFY(team && teams->submitModel());
        // Inserts this one team into the tree that already exists, creating whatever season and
        // group items it lacks.
        f.panel->initTeamItems(team);
        QCOMPARE(f.treeLines().mid(0, 6), (QStringList{"2024/25", "  Oberliga", "    TV Brontal - Herren I",
                                                        "2024/25 B", "  Bezirksliga", "    HSG Nordufer - Herren I"}));
        // taking the last team out removes its league, not its season
        BX_UI_ExplorerItem *item = f.panel->teamItem(team);
        // The item is deleted by the test itself after removeTeam has detached it from the tree.
        f.panel->removeTeam(item);
        delete item;
        // Removing the team drops the now-empty league group but keeps "2024/25 B". A build, by
        // contrast, leaves out a season without teams, as upperLevels shows.
        QCOMPARE(f.treeLines().mid(0, 4), (QStringList{"2024/25", "  Oberliga", "    TV Brontal - Herren I", "2024/25 B"}));
    }
};

BX_TEST_CLASS(TstExplorerTree)
#include "tst_explorer_tree.moc"
