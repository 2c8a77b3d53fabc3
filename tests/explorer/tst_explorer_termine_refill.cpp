// Filling the appointments of every open team again while the table model
// already holds their rows: an appointment whose team was changed but not
// yet accepted stays under the team it is stored with; once accepted it
// moves; a fill that selects afresh lists each team's rows of the file.
#include "BX_DB_TableModelTermin.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"

#include <QSqlQuery>

using namespace BX_TestExplorer;

class TstExplorerTermineRefill : public QObject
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

    // the team's appointments in the file, as a set
    QSet<int> storedIds(int team) const
    {
        QSet<int> out;
        QSqlQuery query(f.db->getSqlDatabase());
        query.prepare(QStringLiteral("SELECT id FROM termin WHERE team = ?"));
        query.addBindValue(team);
        if (query.exec())
            while (query.next())
                out.insert(query.value(0).toInt());
        return out;
    }

    static QSet<int> asSet(const QList<int> &ids) { return QSet<int>(ids.cbegin(), ids.cend()); }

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

    void pendingTeamChangeUnderTheSameFilter()
    {
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f.db->getTableModel(eEntityTermin));
        QVERIFY(termine);
        openEveryLeague();
        const int from = f.ids.teamHerren;
        const int to = f.ids.teamDamen;
        const QList<int> herrenBefore = shownIds(from);
        const QList<int> damenBefore = shownIds(to);
        QVERIFY2(herrenBefore.size() >= 2, "the fixture's men have appointments");
        QCOMPARE(asSet(herrenBefore), storedIds(from));
        QCOMPARE(asSet(damenBefore), storedIds(to));

        // the model keeps the filter of the fill: the change stays pending
        const QString filter = termine->filter();
        auto *moved = static_cast<BX_DB_EntityTermin *>(termine->getEntity(herrenBefore.first()));
        QVERIFY(moved);
        QVERIFY(termine->setTeam(moved, to));
        QVERIFY(termine->isDirty());
        f.panel->initWidget();
        QCOMPARE(termine->filter(), filter);
        QVERIFY(termine->isDirty());
        QCOMPARE(shownIds(from), herrenBefore);
        QCOMPARE(shownIds(to), damenBefore);

        // accepted: the file and the tree agree on the new team
        QVERIFY(termine->submitModel());
        f.panel->initWidget();
        QCOMPARE(asSet(shownIds(from)), storedIds(from));
        QCOMPARE(asSet(shownIds(to)), storedIds(to));
        QVERIFY(!shownIds(from).contains(moved->id));
        QVERIFY(shownIds(to).contains(moved->id));

        // another filter in between: the fill selects afresh and lists the file's rows
        QVERIFY(termine->setEntityFilter(f.team(from)));
        f.panel->initWidget();
        QCOMPARE(asSet(shownIds(from)), storedIds(from));
        QCOMPARE(asSet(shownIds(to)), storedIds(to));
    }
};

BX_TEST_CLASS(TstExplorerTermineRefill)

#include "tst_explorer_termine_refill.moc"
