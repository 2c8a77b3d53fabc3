// The explorer's selection: restored from the current-selection state on a
// view switch, and the click road through the main window to the view and
// back when the view refuses.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ViewFactory.h"
#include "BX_UI_ViewWidget_Placeholder.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace BX_TestExplorer;

namespace {

// a view that refuses every other item while it is told to
class RefusingView : public BX_UI_ViewWidget_Placeholder
{
public:
    using BX_UI_ViewWidget_Placeholder::BX_UI_ViewWidget_Placeholder;
    // Counts every call in asked, refused or not. While refuse is set, any item other than the
    // view's current entity and parent pair is refused with false; a null item never counts as the
    // same, so it is refused too. A click on the item the view already shows still goes on to the
    // placeholder's own handling.
    bool explorerItemClicked(BX_UI_ExplorerItem *item) override
    {
        ++asked;
        const bool same = item && item->entity == getCurrentEntity() && item->parentEntity == getCurrentParent();
        if (refuse && !same)
            return false;
        return BX_UI_ViewWidget_Placeholder::explorerItemClicked(item);
    }
    // Switched on and off by the test; while false the view behaves like the plain placeholder.
    bool refuse = false;
    // Read before and after a click to show whether the explorer asked the view at all.
    int asked = 0;
};

// Gives the centre of the item's row in viewport coordinates, the point handed to the tree's
// mouseClicked signal in the click test.
QPointF pointOf(BX_UI_ExplorerTreeWidget *tree, QTreeWidgetItem *item)
{
    // Scrolling first brings the row into the visible area, so the rectangle lies inside the
    // viewport and the emitted point lands on this item.
    tree->scrollToItem(item);
    return QPointF(tree->visualItemRect(item).center());
}

}

// One fixture serves every test function; each function resets the current-selection state and
// builds its own panel with make.
class TstExplorerSelection : public QObject
{
    Q_OBJECT

    Fixture f;

private slots:
    // Opened once, so all rows and functions work on the same database.
    void initTestCase() { QVERIFY(f.open()); }
    // Drops the panel at the end; the fixture itself lives until this object is destroyed.
    void cleanupTestCase() { f.panel.reset(); }

    // Each row gives the view mode, mode and filter for make, the entity to select, an optional
    // parent, an optional team stored as parentParentEntity, and the expected item texts from the
    // tree root down. A zero parentKind or extraTeam means none.
    void restoredPerKind_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("parentKind");
        QTest::addColumn<int>("parentId");
        QTest::addColumn<int>("extraTeam");
        QTest::addColumn<QStringList>("path"); // texts from the season down to the selected item

        // ids of the club fixture: team 2 the men 2025/26, 5 HSG Nordufer; player 5 Felix Wagner (#5)
        QTest::newRow("player") << 0 << 0 << 0 << int(eEntitySpieler) << 1 << int(eEntityTeam) << 2 << 0
                                << QStringList{"2025/26", "Oberliga", "TV Brontal - Herren I", "Jonas Becker"};
        QTest::newRow("appointment") << 1 << 0 << 0 << int(eEntityTermin) << 3 << int(eEntityTeam) << 2 << 0
                                     << QStringList{"2025/26", "Oberliga", "TV Brontal - Herren I",
                                                    "Di. 09.09.2025: Training"};
        QTest::newRow("game under the guest") << 2 << 0 << 0 << int(eEntitySpiel) << 1 << int(eEntityTeam) << 5 << 0
                                              << QStringList{"2025/26", "Oberliga", "HSG Nordufer - Herren I",
                                                             "Sa. 20.09.2025: TV Brontal - HSG Nordufer"};
        QTest::newRow("set play") << 3 << 0 << 0 << int(eEntityALH) << 1 << int(eEntityTeam) << 2 << 0
                                  << QStringList{"2025/26", "Oberliga", "TV Brontal - Herren I",
                                                 "Kreuzen Mitte - Positionsangriff"};
        QTest::newRow("video") << 4 << 0 << 0 << int(eEntityVideo) << 1 << int(eEntityTeam) << 2 << 0
                               << QStringList{"2025/26", "Oberliga", "TV Brontal - Herren I", "Heimspiel gegen Nordufer"};
        // Filter 1 with a player as parent and team 2 as extraTeam puts the player's item between
        // the team and the video in the path.
        QTest::newRow("video under a player") << 4 << 0 << 1 << int(eEntityVideo) << 1 << int(eEntitySpieler) << 5 << 2
                                              << QStringList{"2025/26", "Oberliga", "TV Brontal - Herren I",
                                                             "(5) Felix Wagner", "Heimspiel gegen Nordufer"};
        QTest::newRow("bookmark") << 5 << 0 << 0 << int(eEntityWebBrowser) << 1 << int(eEntityTeam) << 2 << 0
                                  << QStringList{"2025/26", "Oberliga", "TV Brontal - Herren I", "Spielplan"};
        QTest::newRow("league") << 0 << 0 << 0 << int(eEntityLiga) << 1 << int(eEntitySaison) << 1 << 0
                                << QStringList{"2024/25", "Oberliga"};
        QTest::newRow("club") << 2 << 1 << 0 << int(eEntityVerein) << 1 << int(eEntitySaison) << 2 << 0
                              << QStringList{"2025/26", "TV Brontal"};
        // A season has no parent, so both parent columns and extraTeam are zero and the path holds
        // one text.
        QTest::newRow("season") << 1 << 0 << 0 << int(eEntitySaison) << 2 << 0 << 0 << 0 << QStringList{"2025/26"};
        QTest::newRow("team") << 3 << 0 << 0 << int(eEntityTeam) << 4 << 0 << 0 << 0
                              << QStringList{"2025/26", "Landesliga Frauen", "TV Brontal - Damen"};
    }

    void restoredPerKind()
    {
        QFETCH(int, view);
        QFETCH(int, mode);
        QFETCH(int, filter);
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(int, parentKind);
        QFETCH(int, parentId);
        QFETCH(int, extraTeam);
        QFETCH(QStringList, path);
        BX_DB_Current *current = f.db->getCurrent();
        // Clears selections written by earlier rows so they cannot decide this one.
        current->reset();
        BX_UI_WidgetExplorer *panel = f.make(view, mode, filter);
        const eViewMode v = eViewMode(view);
        // The state is written after make but before initWidget, so only initWidget can have
        // restored the selection.
        current->currentEntity[v] = f.entity(eEntityType(kind), id);
        current->parentEntity[v] = parentKind ? f.entity(eEntityType(parentKind), parentId) : nullptr;
        current->parentParentEntity[v] = extraTeam ? f.team(extraTeam) : nullptr;
        QSignalSpy clicked(panel, &BX_UI_WidgetExplorer::explorerItem_clicked);

        panel->initWidget();

        // Restoring must be silent: no explorerItem_clicked emission.
        QCOMPARE(clicked.count(), 0);
        BX_UI_ExplorerItem *selected = panel->getSelectedItem();
        QVERIFY(selected);
        QCOMPARE(panel->tree()->currentItem(), selected);
        QCOMPARE(selected->entity, current->currentEntity[v]);
        QStringList texts;
        // Walks from the selected item up to the root, prepending each text, so the list reads
        // root first like path.
        for (QTreeWidgetItem *i = selected; i; i = i->parent())
            texts.prepend(i->text(0));
        QCOMPARE(texts, path);
        // Every ancestor must be expanded, so the restored item is visible.
        for (QTreeWidgetItem *i = selected->parent(); i; i = i->parent())
            QVERIFY(i->isExpanded());
    }

    // When the view being switched to has no stored entity, initWidget copies the tree's current
    // item into that view's state, with no parent, and keeps it selected.
    void viewWithoutEntityTakesTheTreeSelection()
    {
        BX_DB_Current *current = f.db->getCurrent();
        current->reset();
        BX_UI_WidgetExplorer *panel = f.make(eViewTeams);
        BX_UI_ExplorerItem *team = panel->teamItem(f.team(f.ids.teamDamen));
        panel->tree()->setCurrentItem(team);
        // After the reset the appointments view holds no entity, which is the case tested.
        current->currentViewMode = eViewTermine;
        panel->initWidget();
        QCOMPARE(current->currentEntity[eViewTermine], f.team(f.ids.teamDamen));
        QCOMPARE(current->parentEntity[eViewTermine], nullptr);
        QCOMPARE(panel->getSelectedItem(), team);
    }

    // The entry points views call, on_entityClicked and on_teamClicked, each move the tree
    // selection and emit explorerItem_clicked once.
    void viewsAskForSilentSelections()
    {
        f.db->getCurrent()->reset();
        BX_UI_WidgetExplorer *panel = f.make(eViewTermine);
        f.expandGroups();
        QList<BX_UI_ExplorerItem *> clicked;
        connect(panel, &BX_UI_WidgetExplorer::explorerItem_clicked, this,
                [&](BX_UI_ExplorerItem *item) { clicked << item; });
        BX_DB_Entity *team = f.team(f.ids.teamHerren);
        BX_DB_Entity *termin = f.entity(eEntityTermin, 2);
        panel->on_entityClicked(termin, team);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(panel->tree()->currentItem(), f.itemOf(termin));
        // The team click must move the selection off the appointment and add exactly one emission.
        panel->on_teamClicked(team);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(panel->tree()->currentItem(), panel->teamItem(team));
        // the selection itself made no further emission
        QCOMPARE(clicked.at(1), panel->teamItem(team));
    }
};

// The main window opens its own database, so the click road runs in a
// process of its own.
class TstExplorerClickRoad : public QObject
{
    Q_OBJECT

private slots:
    // Installs a creator so the main window builds a RefusingView for the teams view.
    void aRefusedClickFallsBack()
    {
        BX_UI_ViewFactory::setCreator(eViewTeams, [](BX_DataBase *db, QWidget *parent) {
            return new RefusingView(eViewTeams, db, parent);
        });
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        // Reset once the window has been built, so the creator does not outlive this test.
        BX_UI_ViewFactory::resetCreators();
        auto *view = static_cast<RefusingView *>(journey.window()->view(eViewTeams));
        BX_UI_WidgetExplorer *panel = journey.window()->getExplorer();
        BX_UI_ExplorerTreeWidget *tree = panel->tree();
        BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
        BX_UI_ExplorerItem *teamItem = panel->teamItem(team);
        // Expands the group holding the team item; the team's first two children become the
        // clicked items.
        teamItem->parent()->setExpanded(true);
        auto *first = static_cast<BX_UI_ExplorerItem *>(teamItem->child(0));
        auto *second = static_cast<BX_UI_ExplorerItem *>(teamItem->child(1));

        // Emitting mouseClicked with an item's point drives the same road a real click takes.
        emit tree->mouseClicked(pointOf(tree, first));
        QCOMPARE(view->getCurrentEntity(), first->entity);
        QCOMPARE(tree->currentItem(), first);

        // the same item again: nothing reaches the view
        QList<BX_UI_ExplorerItem *> clicked;
        connect(panel, &BX_UI_WidgetExplorer::explorerItem_clicked, this,
                [&](BX_UI_ExplorerItem *item) { clicked << item; });
        // Recorded so the next check can show the repeated click never reached the view.
        const int asked = view->asked;
        emit tree->mouseClicked(pointOf(tree, first));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(view->asked, asked);

        // the view keeps its item: the tree returns to it
        view->refuse = true;
        // With refuse set, the second item is refused and the tree must fall back to the first.
        emit tree->mouseClicked(pointOf(tree, second));
        QCOMPARE(tree->currentItem(), first);
        QCOMPARE(panel->getSelectedItem(), first);
        QCOMPARE(view->getCurrentEntity(), first->entity);
        // The stored selection of the teams view must also stay on the first item.
        QCOMPARE(journey.dataBase()->getCurrent()->currentEntity[eViewTeams], first->entity);
        // the refused item, and inside its road the one fallen back to
        QCOMPARE(clicked.size(), 2);
        // One emission is for the refused second item, the other for the first item fallen back to
        // while handling that click; their order is not checked.
        QVERIFY(clicked.contains(second) && clicked.contains(first));

        // empty space: no item, the view is told so, edit and minus go off
        view->refuse = false;
        clicked.clear();
        // A point two pixels above the viewport's bottom edge is taken to lie below every row, so
        // the emission carries a null item.
        emit tree->mouseClicked(QPointF(5, tree->viewport()->height() - 2));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), nullptr);
        QVERIFY(!panel->findChild<QToolButton *>("toolButtonEdit")->isEnabled());
        QVERIFY(!panel->findChild<QToolButton *>("toolButtonMinus")->isEnabled());
    }

};

// Each test class is registered on its own with the test registry.
BX_TEST_CLASS(TstExplorerSelection)
BX_TEST_CLASS(TstExplorerClickRoad)
#include "tst_explorer_selection.moc"
