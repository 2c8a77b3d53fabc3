// The explorer lists each open team's appointments as the file holds them:
// an appointment whose team was changed but not yet accepted stays under
// the team it is stored with, whether that team is filled together with
// other teams or on its own, and whether the new team is open or not.
#include "BX_DB_TableModelTermin.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"

using namespace BX_TestExplorer;

class TstExplorerTerminePending : public QObject
{
    Q_OBJECT

    Fixture f;

    // the ids of the team's appointment children, in the explorer's order
    QList<int> shownIds(int team) const
    {
        QList<int> out;
        BX_UI_ExplorerItem *teamItem = f.panel->teamItem(f.team(team));
        if (!teamItem)
            return {-1};
        for (int i = 0; i < teamItem->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            out << (child->entity && child->entity->entityType == eEntityTermin ? child->entity->id : -2);
        }
        return out;
    }

    void openEveryLeague()
    {
        f.make(eViewTeams, 0);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
    }

private slots:
    void initTestCase() { QVERIFY(f.open()); }
    void cleanupTestCase() { f.panel.reset(); }

    void pendingTeamChangeKeepsTheStoredTeam_data()
    {
        QTest::addColumn<bool>("toOpenTeam"); // the new team is listed too
        QTest::newRow("moved to another open team") << true;
        QTest::newRow("moved to a team not listed") << false;
    }

    void pendingTeamChangeKeepsTheStoredTeam()
    {
        QFETCH(bool, toOpenTeam);
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f.db->getTableModel(eEntityTermin));
        QVERIFY(termine);
        openEveryLeague();
        const int from = f.ids.teamHerren;
        const QList<int> herrenBefore = shownIds(from);
        QVERIFY2(herrenBefore.size() >= 2, "the fixture's men have appointments");
        const int to = toOpenTeam ? f.ids.teamDamen : 0;
        const QList<int> damenBefore = shownIds(f.ids.teamDamen);

        QVERIFY(termine->setEntityFilter(f.team(from)));
        auto *moved = static_cast<BX_DB_EntityTermin *>(termine->getEntity(herrenBefore.first()));
        QVERIFY(moved);
        QVERIFY(termine->setTeam(moved, to));
        QVERIFY(termine->isDirty());

        f.panel->initWidget();
        const QList<int> herrenAfter = shownIds(from);
        const QList<int> damenAfter = shownIds(f.ids.teamDamen);
        // the next row starts from the stored state again
        termine->revertModel();
        moved->setTeam(from);
        QCOMPARE(herrenAfter, herrenBefore);
        QCOMPARE(damenAfter, damenBefore);
    }
};

BX_TEST_CLASS(TstExplorerTerminePending)

#include "tst_explorer_termine_pending.moc"
