// The explorer's own buttons and branch arrows while the coach's removal of
// an appointment is still pending. Switching the grouping ("Nach Verein")
// builds the whole tree again and reads every open team's appointments into
// the model that holds the removal; a league opened by a click on its branch
// arrow fills its teams the same way. Each such step asks the coach once
// first; the file then holds what the answer says, and with nothing pending
// no question appears.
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
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_MessageBox.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

// Covers the explorer steps that reload appointments (a grouping switch, a league opened by its
// branch arrow or from code) while a removal is pending: each asks once, the answer decides what
// the file holds, and with nothing pending no question appears.
class TstJourneyPendingGrouping : public QObject
{
    Q_OBJECT

    // the three answers to the save question; removedColumn: the file lacks
    // the row right after the answer; wentAheadColumn: the step the coach
    // asked for was taken
    static void answerRows(const char *removedColumn, const char *wentAheadColumn)
    {
        // The answer is the button text queued with journey.answerNext; the two middle columns
        // take the caller's names so each test fetches them under its own.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>(removedColumn);
        QTest::addColumn<bool>(wentAheadColumn);
        QTest::addColumn<bool>("stillPending");
        // "Ja" writes the removal and takes the step, "Nein" takes the step with the row still in
        // the file, and "Abbrechen" stays put with the removal still pending.
        QTest::newRow("save") << "Ja" << true << true << false;
        QTest::newRow("discard") << "Nein" << false << true << false;
        QTest::newRow("cancel") << "Abbrechen" << false << false << true;
    }

    // Counts rows in the database file, not in the model, so a removal counts only once it has
    // been written.
    static int stored(const BX_Test::Journey &journey, int team)
    {
        return BX_Test::fileRows(journey.databasePath(),
                                 QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(team))
            .value(0)
            .toInt();
    }

    // the appointments view on the men's team, its first appointment
    // removed and not accepted; the count the file holds before
    static int removeOnePending(BX_Test::Journey &journey)
    {
        journey.clickHeader(eViewTermine);
        BX_DataBase *db = journey.dataBase();
        BX_UI_WidgetExplorer *explorer = journey.window()->getExplorer();
        BX_UI_ExplorerItem *teamItem =
            explorer->teamItem(db->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren));
        // Every setup failure returns -1; callers require before > 0, so a team with no stored
        // appointments fails too.
        if (!teamItem)
            return -1;
        // Opened before the removal, while nothing is pending yet.
        for (QTreeWidgetItem *up = teamItem; up; up = up->parent())
            up->setExpanded(true);
        explorer->tree()->setCurrentItem(teamItem);
        // Choosing the team fills the body's table with its appointments, the rows the removal
        // acts on.
        journey.window()->on_explorerItemClicked(teamItem);
        auto *view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        if (!view || !view->body()->tableView())
            return -1;
        QTableView *table = view->body()->tableView();
        if (!table->model() || table->model()->rowCount() == 0)
            return -1;
        // minusClicked removes the selected row, so row 0 is selected first.
        table->selectRow(0);
        // Counted before the removal: the figure later compared with before and before - 1.
        const int before = stored(journey, journey.fixture().teamHerren);
        emit db->minusClicked();
        // A dirty model is the proof that the removal is pending and not yet written.
        if (!db->getTableModel(eEntityTermin)->isDirty())
            return -1;
        return before;
    }

    static QPushButton *button(BX_Test::Journey &journey, const char *name)
    {
        // Looked up by object name among the explorer's children; null when there is no such
        // button.
        return journey.window()->getExplorer()->findChild<QPushButton *>(QLatin1String(name));
    }

    static void accept(BX_Test::Journey &journey)
    {
        auto *accept =
            journey.window()->view(eViewTermine)->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        // A failed QVERIFY only leaves this helper, but the test is already marked failed.
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
    }

    // the first league or club of the tree that is not open, other than the given one
    static QTreeWidgetItem *closedGroup(BX_UI_ExplorerTreeWidget *tree, const QTreeWidgetItem *besides)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *group = tree->topLevelItem(i)->child(j);
                // Only closed groups that have children qualify, so opening one really fills
                // teams; the given group is excluded because it holds the team and is already
                // open.
                if (group != besides && !group->isExpanded() && group->childCount() > 0)
                    return group;
            }
        return nullptr;
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    // This test reads the answer's effects under the names removed and switched.
    void groupingSwitchAsksFirst_data() { answerRows("removed", "switched"); }

    void groupingSwitchAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        QFETCH(bool, switched);
        QFETCH(bool, stillPending);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const int team = journey.fixture().teamHerren;
        const int before = removeOnePending(journey);
        QVERIFY(before > 0);
        BX_DB_TableModel *termine = journey.dataBase()->getTableModel(eEntityTermin);
        QPushButton *byClub = button(journey, "pushButtonVerein");
        QPushButton *byLeague = button(journey, "pushButtonLiga");
        // The tree starts grouped by league, so the click on byClub is a real switch.
        QVERIFY(byClub && byLeague && byLeague->isChecked());

        const int asked = journey.boxes().size();
        // The answer is queued before the click that raises the question.
        journey.answerNext({answer});
        QTest::mouseClick(byClub, Qt::LeftButton);
        QCOMPARE(journey.boxes().size(), asked + 1);
        // currentExplorerMode is 1 after pushButtonVerein and 0 after pushButtonLiga, as the later
        // checks also show.
        QCOMPARE(journey.dataBase()->getCurrent()->currentExplorerMode, switched ? 1 : 0);
        QCOMPARE(byClub->isChecked(), switched);
        QCOMPARE(byLeague->isChecked(), !switched);
        // With before 5, "Ja" leaves 4 in the file; "Nein" and "Abbrechen" leave 5.
        QCOMPARE(stored(journey, team), removed ? before - 1 : before);
        QCOMPARE(termine->isDirty(), stillPending);
        // Only a cancel leaves the removal pending; accepting it then writes it, so every row ends
        // one below before.
        if (stillPending) {
            accept(journey);
            QCOMPARE(stored(journey, team), before - 1);
            QVERIFY(!termine->isDirty());
        }

        // nothing pending: both switches go through without a question
        const int shown = journey.boxes().size();
        // Away and back again, so the grouping ends where the answer left it and the mode check
        // below holds in every row.
        QTest::mouseClick(switched ? byLeague : byClub, Qt::LeftButton);
        QTest::mouseClick(switched ? byClub : byLeague, Qt::LeftButton);
        QCOMPARE(journey.boxes().size(), shown);
        QCOMPARE(journey.dataBase()->getCurrent()->currentExplorerMode, switched ? 1 : 0);
    }

    // while the coach is asked, the buttons show the grouping still in force
    void buttonsShowTheGroupingWhileAsked()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QVERIFY(removeOnePending(journey) > 0);
        QPushButton *byClub = button(journey, "pushButtonVerein");
        QPushButton *byLeague = button(journey, "pushButtonLiga");
        int asked = 0;
        bool clubShown = true;
        bool leagueShown = false;
        // The handler runs while the question is up, so it records both buttons' checked state at
        // that moment and answers by the cancel button's text.
        BX_Util_MessageBox::setHandler([&](const BX_Util_MessageBox::Request &request) {
            ++asked;
            clubShown = byClub->isChecked();
            leagueShown = byLeague->isChecked();
            return request.indexOfText(QStringLiteral("Abbrechen"));
        });
        QTest::mouseClick(byClub, Qt::LeftButton);
        // Reset at once, since the lambda captures this test's locals by reference.
        BX_Util_MessageBox::resetHandler();
        QCOMPARE(asked, 1);
        // The club button must not already look checked while the coach is still deciding.
        QVERIFY(!clubShown);
        QVERIFY(leagueShown);
        QVERIFY(!byClub->isChecked() && byLeague->isChecked());
    }

    // a closed league opened by a click on its branch arrow: one question,
    // a cancel leaves it closed with the removal still pending
    void branchArrowAsksOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("save") << "Ja" << true;
        QTest::newRow("discard") << "Nein" << true;
        QTest::newRow("cancel") << "Abbrechen" << false;
    }

    void branchArrowAsksOnce()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const int team = journey.fixture().teamHerren;
        const int before = removeOnePending(journey);
        QVERIFY(before > 0);
        BX_DB_TableModel *termine = journey.dataBase()->getTableModel(eEntityTermin);
        BX_UI_ExplorerTreeWidget *tree = journey.window()->getExplorer()->tree();
        BX_UI_ExplorerItem *teamItem = journey.window()->getExplorer()->teamItem(
            journey.dataBase()->getTableModel(eEntityTeam)->getEntity(team));
        // The same search as closedGroup, written out.
        QTreeWidgetItem *league = nullptr;
        for (int i = 0; i < tree->topLevelItemCount() && !league; ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *group = tree->topLevelItem(i)->child(j);
                if (group != teamItem->parent() && !group->isExpanded() && group->childCount() > 0) {
                    league = group;
                    break;
                }
            }
        QVERIFY(league);
        tree->scrollToItem(league);
        const QRect rect = tree->visualItemRect(league);
        QVERIFY(rect.isValid());
        // The branch arrow sits in the indentation left of the item's rect: with rect.left() 40
        // and an indentation of 20 the click lands at x 30, at the row's mid height.
        const QPoint arrow(rect.left() - tree->indentation() / 2, rect.center().y());
        // A positive x keeps the point inside the viewport, left of the league's text.
        QVERIFY(arrow.x() > 0);
        QTreeWidgetItem *current = tree->currentItem();

        const int asked = journey.boxes().size();
        journey.answerNext({answer});
        // The click goes to the viewport, where the tree handles mouse presses, at the arrow's
        // point.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
        QCOMPARE(journey.boxes().size(), asked + 1);
        QCOMPARE(league->isExpanded(), opened);
        QCOMPARE(tree->currentItem(), current); // the arrow opens, it does not select
        // Both "Ja" and "Nein" open the league and leave nothing pending; only a cancel leaves it
        // closed and pending.
        QCOMPARE(termine->isDirty(), !opened);
        // Only "Ja" writes the removal; "Nein" drops it and a cancel keeps it pending.
        QCOMPARE(stored(journey, team), answer == QLatin1String("Ja") ? before - 1 : before);
        if (!opened) {
            // the question again on the next click, and only once
            journey.answerNext({QStringLiteral("Ja")});
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
            QCOMPARE(journey.boxes().size(), asked + 2);
            QVERIFY(league->isExpanded());
            QCOMPARE(stored(journey, team), before - 1);
        }
        // closing asks nothing
        const int shown = journey.boxes().size();
        // The league is open in every row by now, so this click closes it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
        QVERIFY(!league->isExpanded());
        QCOMPARE(journey.boxes().size(), shown);
    }

    // after the answer the view still shows the team's appointments, each
    // cell with its text, whichever league was opened
    void viewShowsItsRowsAfterTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("save") << "Ja";
        QTest::newRow("discard") << "Nein";
        QTest::newRow("cancel") << "Abbrechen";
    }

    void viewShowsItsRowsAfterTheAnswer()
    {
        QFETCH(QString, answer);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const int team = journey.fixture().teamHerren;
        QVERIFY(removeOnePending(journey) > 0);
        BX_UI_WidgetExplorer *explorer = journey.window()->getExplorer();
        BX_UI_ExplorerTreeWidget *tree = explorer->tree();
        BX_UI_ExplorerItem *teamItem =
            explorer->teamItem(journey.dataBase()->getTableModel(eEntityTeam)->getEntity(team));
        auto *view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        QTableView *table = view->body()->tableView();
        // Counts the leagues opened; at least one must have been found.
        int groups = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *group = tree->topLevelItem(i)->child(j);
                // The team's own group and any group already open are skipped; once an answer has
                // left nothing pending, the answer queued for a later group may go unused.
                if (group == teamItem->parent() || group->isExpanded())
                    continue;
                journey.answerNext({answer});
                group->setExpanded(true);
                ++groups;
                // Lets pending events run so the table shows the reloaded rows before it is read.
                QCoreApplication::processEvents();
                QAbstractItemModel *shown = table->model();
                QVERIFY(shown);
                // Compared with the file only when nothing is pending; with the removal pending
                // the file still holds the removed row.
                if (!journey.dataBase()->getTableModel(eEntityTermin)->isDirty())
                    QCOMPARE(shown->rowCount(), stored(journey, team));
                // Every row needs at least one cell with text; an all-empty row after the reload
                // fails with the group's name.
                for (int row = 0; row < shown->rowCount(); ++row) {
                    bool anyText = false;
                    for (int column = 0; column < shown->columnCount(); ++column)
                        anyText = anyText || !shown->index(row, column).data().toString().isEmpty();
                    QVERIFY2(anyText, qPrintable(QStringLiteral("row %1 after opening %2 is empty")
                                                     .arg(row)
                                                     .arg(group->text(0))));
                }
                // The header of column 1 must still carry its text after the reload.
                QVERIFY(!shown->headerData(1, Qt::Horizontal).toString().isEmpty());
            }
        QVERIFY(groups > 0);
    }

    // nothing pending, in every view: the start, every league and club
    // opened and closed, both groupings and every clip filter ask nothing
    void nothingPendingAsksNothing()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QCOMPARE(journey.boxes().size(), 0);
        BX_UI_ExplorerTreeWidget *tree = journey.window()->getExplorer()->tree();
        // Opens each top level so its groups are reachable, toggles each group away from its state
        // and back, then leaves it open; returns how many groups it touched.
        const auto openAndCloseAll = [tree] {
            int groups = 0;
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                tree->topLevelItem(i)->setExpanded(true);
                for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                    QTreeWidgetItem *group = tree->topLevelItem(i)->child(j);
                    const bool was = group->isExpanded();
                    group->setExpanded(!was);
                    group->setExpanded(was);
                    group->setExpanded(true);
                    ++groups;
                }
            }
            return groups;
        };
        // Every header view in turn, each with the whole tree opened and closed, both groupings
        // and the clip filters.
        for (int mode : {eViewTeams, eViewTermine, eViewSpiele, eViewPlaybook, eViewVideoTool, eViewWebBrowser}) {
            journey.clickHeader(mode);
            QCOMPARE(journey.dataBase()->getCurrent()->currentViewMode, mode);
            QVERIFY(openAndCloseAll() > 0);
            button(journey, "pushButtonVerein")->click();
            QCOMPARE(journey.dataBase()->getCurrent()->currentExplorerMode, 1);
            QVERIFY(openAndCloseAll() > 0);
            button(journey, "pushButtonLiga")->click();
            QCOMPARE(journey.dataBase()->getCurrent()->currentExplorerMode, 0);
            // Each clip filter button is clicked once.
            for (const char *filter : {"pushButtonSpieler", "pushButtonALHs", "pushButtonSituationen", "pushButtonVideos"})
                button(journey, filter)->click();
            QVERIFY(openAndCloseAll() > 0);
            // Any question shown at all fails the test, naming the view and the first question's
            // text.
            if (!journey.boxes().isEmpty())
                QFAIL(qPrintable(QStringLiteral("view %1 asked: %2").arg(mode).arg(journey.boxes().first().text)));
        }
    }
    // A league opened by the program (as the tree's own expansion does):
    // the answer decides what the file holds; a cancel keeps the league
    // closed and the removal the coach's, which an accept then stores.
    void openingALeagueAsksFirst_data() { answerRows("removedAtOnce", "opened"); }

    // The league is opened from code with setExpanded, the same path the tree's own expansion
    // takes.
    void openingALeagueAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removedAtOnce);
        QFETCH(bool, opened);
        QFETCH(bool, stillPending);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const int team = journey.fixture().teamHerren;
        const int before = removeOnePending(journey);
        QVERIFY(before > 0);
        QCOMPARE(stored(journey, team), before);
        BX_DB_TableModel *termine = journey.dataBase()->getTableModel(eEntityTermin);
        BX_UI_WidgetExplorer *explorer = journey.window()->getExplorer();
        BX_UI_ExplorerItem *teamItem =
            explorer->teamItem(journey.dataBase()->getTableModel(eEntityTeam)->getEntity(team));
        QVERIFY(teamItem);
        QTreeWidgetItem *league = closedGroup(explorer->tree(), teamItem->parent());
        QVERIFY(league);
        const int asked = journey.boxes().size();
        journey.answerNext({answer});
        league->setExpanded(true);
        QCOMPARE(journey.boxes().size(), asked + 1);
        QCOMPARE(league->isExpanded(), opened);
        // Written at once only after "Ja"; "Nein" and a cancel leave the file at before.
        QCOMPARE(stored(journey, team), removedAtOnce ? before - 1 : before);
        QCOMPARE(termine->isDirty(), stillPending);
        if (stillPending) {
            accept(journey);
            QCOMPARE(stored(journey, team), before - 1);
            QVERIFY(!termine->isDirty());
        }
        // with nothing pending the league opens without a question
        league->setExpanded(false);
        // The league was closed without a question; opening it again must ask nothing, since
        // nothing is pending.
        const int shown = journey.boxes().size();
        league->setExpanded(true);
        QCOMPARE(journey.boxes().size(), shown);
        QVERIFY(league->isExpanded());
    }
};

BX_TEST_CLASS(TstJourneyPendingGrouping)

#include "tst_journey_pendinggrouping.moc"
