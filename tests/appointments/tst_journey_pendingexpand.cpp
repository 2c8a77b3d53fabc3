// A league opened in the appointments explorer while the coach's removal of
// an appointment is still pending: opening it reads the appointments of its
// teams into the model that holds the removal, so the coach is asked first,
// as for any other step away from pending edits. Without the question the
// removal was dropped and "Übernehmen" then stored nothing.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_UI_ViewWidget_TableView.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

class TstJourneyPendingExpand : public QObject
{
    Q_OBJECT

    // the team's appointments in the file
    static int stored(const BX_Test::Journey &journey, int team)
    {
        return BX_Test::fileRows(journey.databasePath(),
                                 QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(team))
            .value(0)
            .toInt();
    }

    // the first league or club of the tree that is not open, other than the given one
    static QTreeWidgetItem *closedGroup(BX_UI_ExplorerTreeWidget *tree, const QTreeWidgetItem *besides)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *group = tree->topLevelItem(i)->child(j);
                if (group != besides && !group->isExpanded() && group->childCount() > 0)
                    return group;
            }
        return nullptr;
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    void openingALeagueAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removedAtOnce"); // the file lacks the row right after the answer
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("stillPending");
        QTest::newRow("save") << "Ja" << true << true << false;
        QTest::newRow("discard") << "Nein" << false << true << false;
        QTest::newRow("cancel") << "Abbrechen" << false << false << true;
    }

    void openingALeagueAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removedAtOnce);
        QFETCH(bool, opened);
        QFETCH(bool, stillPending);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.clickHeader(eViewTermine);
        BX_DataBase *db = journey.dataBase();
        BX_DB_TableModel *termine = db->getTableModel(eEntityTermin);
        BX_UI_WidgetExplorer *explorer = journey.window()->getExplorer();
        BX_UI_ExplorerTreeWidget *tree = explorer->tree();
        BX_UI_ExplorerItem *teamItem =
            explorer->teamItem(db->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren));
        QVERIFY(teamItem);
        for (QTreeWidgetItem *up = teamItem; up; up = up->parent())
            up->setExpanded(true);
        // the team chosen: its appointments in the body's table
        tree->setCurrentItem(teamItem);
        journey.window()->on_explorerItemClicked(teamItem);
        auto *view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        QVERIFY(view && view->body()->tableView());
        QTableView *table = view->body()->tableView();
        QVERIFY(table->model() && table->model()->rowCount() > 0);
        // the coach removes the first row: pending until accepted
        table->selectRow(0);
        const int team = journey.fixture().teamHerren;
        const int before = stored(journey, team);
        QVERIFY(before > 0);
        emit db->minusClicked();
        QVERIFY(termine->isDirty());
        QCOMPARE(stored(journey, team), before);

        QTreeWidgetItem *league = closedGroup(tree, teamItem->parent());
        QVERIFY(league);
        const int asked = journey.boxes().size();
        journey.answerNext({answer});
        league->setExpanded(true);
        QCOMPARE(journey.boxes().size(), asked + 1);
        QCOMPARE(league->isExpanded(), opened);
        QCOMPARE(stored(journey, team), removedAtOnce ? before - 1 : before);
        QCOMPARE(termine->isDirty(), stillPending);

        if (stillPending) {
            // the removal is still the coach's: accepting it stores it
            auto *accept = journey.window()->view(eViewTermine)->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
            QVERIFY(accept && accept->isEnabled());
            QTest::mouseClick(accept, Qt::LeftButton);
            QCOMPARE(stored(journey, team), before - 1);
            QVERIFY(!termine->isDirty());
        }
        // with nothing pending the league opens without a question
        league->setExpanded(false);
        const int shown = journey.boxes().size();
        league->setExpanded(true);
        QCOMPARE(journey.boxes().size(), shown);
        QVERIFY(league->isExpanded());
    }
};

BX_TEST_CLASS(TstJourneyPendingExpand)

#include "tst_journey_pendingexpand.moc"
