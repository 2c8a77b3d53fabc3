// The appointments of every open team while the appointment model holds a
// team change the user has not accepted: whatever makes the explorer fill
// again (the grouping switched, a league closed and opened, a fill under the
// same rows, an accept the file refused and rolled back), each open team
// lists the appointments the file holds under it, and an appointment added
// but not yet accepted stands under the team it was added for.
#include "BX_DB_TableModelTermin.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QSqlQuery>

using namespace BX_TestExplorer;

class TstExplorerTermineRefillEdits : public QObject
{
    Q_OBJECT

    Fixture f;

    BX_DB_TableModelTermin *termine() const
    {
        return qobject_cast<BX_DB_TableModelTermin *>(f.db->getTableModel(eEntityTermin));
    }

    static QSet<int> shownIds(BX_UI_ExplorerItem *teamItem)
    {
        QSet<int> out;
        for (int i = 0; i < teamItem->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            if (child->entity && child->entity->entityType == eEntityTermin)
                out.insert(child->entity->id);
        }
        return out;
    }

    QHash<int, QSet<int>> storedByTeam() const
    {
        QHash<int, QSet<int>> out;
        QSqlQuery query(f.db->getSqlDatabase());
        if (query.exec(QStringLiteral("SELECT id, team FROM termin")))
            while (query.next())
                out[query.value(1).toInt()].insert(query.value(0).toInt());
        return out;
    }

    // every team under an open league or club lists the file's rows of it;
    // the number of teams checked
    int checkOpenTeams(const char *when, const QHash<int, int> &extra = {})
    {
        const QHash<int, QSet<int>> stored = storedByTeam();
        int checked = 0;
        for (QTreeWidgetItemIterator it(f.panel->tree()); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (!item->entity || item->entity->entityType != eEntityTeam || !item->parent()
                || !item->parent()->isExpanded())
                continue;
            QSet<int> expected = stored.value(item->entity->id);
            for (auto e = extra.cbegin(); e != extra.cend(); ++e)
                if (e.value() == item->entity->id)
                    expected.insert(e.key());
            const QSet<int> shown = shownIds(item);
            if (shown != expected) {
                QList<int> a(shown.cbegin(), shown.cend());
                QList<int> b(expected.cbegin(), expected.cend());
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                QTest::qFail(qPrintable(QStringLiteral("%1: team %2 shows %3, the file holds %4")
                                            .arg(QLatin1String(when))
                                            .arg(item->entity->id)
                                            .arg(QString::fromLatin1(QTest::toString(a)),
                                                 QString::fromLatin1(QTest::toString(b)))),
                             __FILE__, __LINE__);
                return -1;
            }
            ++checked;
        }
        return checked;
    }

    void openEveryGroup(int explorerMode)
    {
        f.make(eViewTeams, explorerMode);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
    }

    void reopenGroups()
    {
        BX_UI_ExplorerTreeWidget *tree = f.panel->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *group = tree->topLevelItem(i)->child(j);
                group->setExpanded(false);
                group->setExpanded(true);
            }
    }

    // an appointment of the men moved to the women, not accepted
    BX_DB_EntityTermin *movePending()
    {
        const QSet<int> herren = storedByTeam().value(f.ids.teamHerren);
        if (herren.isEmpty())
            return nullptr;
        auto *moved = static_cast<BX_DB_EntityTermin *>(termine()->getEntity(*std::min_element(herren.cbegin(), herren.cend())));
        if (!moved || !termine()->setTeam(moved, f.ids.teamDamen))
            return nullptr;
        return moved;
    }

private slots:
    void initTestCase() { QVERIFY(f.open()); }
    void cleanupTestCase()
    {
        f.panel.reset();
        BX_Util_MessageBox::resetHandler();
    }
    void cleanup()
    {
        // the next case starts from the stored state
        termine()->revertModel();
        const QHash<int, QSet<int>> stored = storedByTeam();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            for (int id : it.value())
                if (auto *termin = static_cast<BX_DB_EntityTermin *>(termine()->getEntity(id)))
                    termin->setTeam(it.key());
    }

    void pendingMoveThenRegroupOrReopen_data()
    {
        QTest::addColumn<int>("firstMode");
        QTest::newRow("by league, then by club") << 0;
        QTest::newRow("by club, then by league") << 1;
    }
    void pendingMoveThenRegroupOrReopen()
    {
        QFETCH(int, firstMode);
        openEveryGroup(firstMode);
        QVERIFY(checkOpenTeams("opened") > 1);
        QVERIFY(movePending());
        // filled again under the same rows
        f.panel->initWidget();
        QVERIFY(checkOpenTeams("filled again") > 1);
        // every league or club closed and opened again
        reopenGroups();
        QVERIFY(checkOpenTeams("groups reopened") > 1);
        // the other grouping, every group opened
        openEveryGroup(1 - firstMode);
        QVERIFY(checkOpenTeams("regrouped") > 1);
        f.panel->initWidget();
        QVERIFY(checkOpenTeams("regrouped, filled again") > 1);
    }

    // the file refuses the accept: the edit stays pending, the file as it was
    void refusedAcceptThenRefill()
    {
        openEveryGroup(0);
        BX_DB_EntityTermin *moved = movePending();
        QVERIFY(moved);
        QSqlQuery trigger(f.db->getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse_move BEFORE UPDATE ON termin "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({QStringLiteral("Ok"), QStringLiteral("Ok")}, &boxes);
        const bool accepted = termine()->submitModel();
        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse_move")));
        QVERIFY(!accepted);
        QVERIFY(!boxes.isEmpty());
        QVERIFY(termine()->isDirty());
        f.panel->initWidget();
        QVERIFY(checkOpenTeams("refused, filled again") > 1);
        reopenGroups();
        QVERIFY(checkOpenTeams("refused, groups reopened") > 1);
        f.panel->initWidget();
        QVERIFY(checkOpenTeams("refused, all filled") > 1);
    }

    // an appointment added but not accepted, under the same rows
    void pendingInsertUnderTheSameRows()
    {
        openEveryGroup(0);
        BX_DB_Entity *added = termine()->insertTermin(BX_Util_Date(QDate(2025, 11, 5)), f.ids.teamDamen, 0,
                                                      BX_Util_Time(QTime(18, 0)), BX_Util_Time(QTime(19, 0)),
                                                      QString(), QString(), f.ids.saisonNew);
        QVERIFY(added);
        QVERIFY(movePending());
        f.panel->initWidget();
        QVERIFY(checkOpenTeams("added, filled again", {{added->id, f.ids.teamDamen}}) > 1);
    }
};

BX_TEST_CLASS(TstExplorerTermineRefillEdits)

#include "tst_explorer_termine_refill_edits.moc"
