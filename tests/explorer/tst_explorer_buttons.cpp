// The explorer panel's buttons: which are enabled for a selected item, what
// the add and edit actions ask for, renaming in place, grouping, clip
// filter, font size, stretching and the resize strip.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ExplorerMenu.h"
#include "BX_Util_MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolButton>

using namespace BX_TestExplorer;

namespace {
// the four arguments of showDialogTeam after the team, as names ("-" for none)
struct TeamRequest
{
    // Filled by the showDialogTeam handler in addTeamPrefill and compared as a whole with the
    // row's expected list, so the order must stay season, league, club, team class, as the signal
    // passes them.
    QStringList names;
    // Counts the showDialogTeam emissions seen during one addTeam; the test requires exactly one,
    // so a second or a missing request both fail.
    int count = 0;
};
}

// Every test slot shares one Fixture f and rebuilds the panel with f.make before acting. Most
// slots also call getCurrent()->reset() first, so a selection or choice left by an earlier slot or
// data row does not leak into the next one.
class TstExplorerButtons : public QObject
{
    Q_OBJECT

    Fixture f;

    // Looks the button up by object name among all descendants of the panel (findChild searches
    // recursively by default), so the names used in the tests must match the panel's widget names
    // exactly.
    QToolButton *tool(const char *name) { return f.panel->findChild<QToolButton *>(QLatin1String(name)); }
    // Same lookup for push buttons, which here are the grouping buttons and the clip-filter
    // buttons.
    QPushButton *push(const char *name) { return f.panel->findChild<QPushButton *>(QLatin1String(name)); }

    // the item of the row: "season", "league", "club", "team", or a child kind under the men
    BX_UI_ExplorerItem *pick(const QString &what)
    {
        // The men's team item is the anchor for most kinds of pick, so it is looked up before the
        // "none" case; the tree must already be built by f.make, or teamItem has nothing to find.
        BX_DB_Entity *herren = f.team(f.ids.teamHerren);
        BX_UI_ExplorerItem *teamItem = f.panel->teamItem(herren);
        // Returning nullptr makes setCurrentItem clear the selection, which the "nothing selected"
        // rows rely on.
        if (what == "none")
            return nullptr;
        if (what == "season")
            return f.itemOf(f.entity(eEntitySaison, f.ids.saisonNew));
        // The team's parent is the league item when the tree is grouped by league and the club
        // item when grouped by club, so the caller must build with the matching mode (mode 1 for
        // the "club" row of addTeamPrefill).
        if (what == "league" || what == "club")
            return static_cast<BX_UI_ExplorerItem *>(teamItem->parent());
        if (what == "team")
            return teamItem;
        // Two levels down: the first child of the team's first child, which with clip filter 1 is
        // a video below a player group, as the "video below a player" row expects.
        if (what == "grouped video")
            return static_cast<BX_UI_ExplorerItem *>(teamItem->child(0)->child(0));
        // Any other text, "child" in the data tables, takes the team's first child, whose kind
        // depends on the view and clip filter the row passed to make.
        return static_cast<BX_UI_ExplorerItem *>(teamItem->child(0));
    }

private slots:
    // The fixture's database is opened once for all slots of this class.
    void initTestCase() { QVERIFY(f.open()); }
    void cleanupTestCase()
    {
        // The panel is destroyed explicitly here, before the fixture member goes with the test
        // object.
        f.panel.reset();
        // Restores the default message-box handler, since renaming installs a recording handler
        // with answerWith.
        BX_Util_MessageBox::resetHandler();
    }

    // view and filter go to f.make, what goes to pick, and edit and minus are the expected enabled
    // states of the edit and remove buttons.
    void enabledButtons_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("minus");
        QTest::newRow("nothing") << 0 << 0 << "none" << false << false;
        // Seasons and leagues can be edited, by renaming in place, but the remove button stays
        // disabled for them.
        QTest::newRow("season") << 0 << 0 << "season" << true << false;
        QTest::newRow("league") << 0 << 0 << "league" << true << false;
        QTest::newRow("team") << 0 << 0 << "team" << true << true;
        QTest::newRow("player of the team view") << 0 << 0 << "child" << true << true;
        QTest::newRow("appointment") << 1 << 0 << "child" << true << true;
        QTest::newRow("game") << 2 << 0 << "child" << true << true;
        QTest::newRow("set play of the playbook") << 3 << 0 << "child" << true << true;
        QTest::newRow("video, filter videos") << 4 << 0 << "child" << true << true;
        // With clip filter 1 neither the player group nor a video below it can be edited or
        // removed; filter 2's set-play group can, filter 3's situation group cannot.
        QTest::newRow("player group") << 4 << 1 << "child" << false << false;
        QTest::newRow("video below a player") << 4 << 1 << "grouped video" << false << false;
        QTest::newRow("set-play group") << 4 << 2 << "child" << true << true;
        QTest::newRow("situation group") << 4 << 3 << "child" << false << false;
        QTest::newRow("bookmark") << 5 << 0 << "child" << true << true;
    }

    void enabledButtons()
    {
        QFETCH(int, view);
        QFETCH(int, filter);
        QFETCH(QString, what);
        QFETCH(bool, edit);
        QFETCH(bool, minus);
        // Clears the stored current state so each row's make starts without the selection of the
        // previous row.
        f.db->getCurrent()->reset();
        f.make(view, 0, filter);
        // Groups are expanded before picking, as pick reaches into the team's children and
        // grandchildren.
        f.expandGroups();
        f.panel->tree()->setCurrentItem(pick(what));
        // The button states are recomputed explicitly after the selection change, so the checks
        // read the states for this selection.
        f.panel->updateButtons();
        QCOMPARE(tool("toolButtonEdit")->isEnabled(), edit);
        QCOMPARE(tool("toolButtonMinus")->isEnabled(), minus);
    }

    // mode is the grouping passed to make (1 groups by club, as in groupingAndClipFilter);
    // expected holds the four names the add-team dialog is asked to prefill. For example a
    // selected club in club mode fills season and club but leaves the league "-".
    void addTeamPrefill_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("expected"); // season, league, club, team class
        QTest::newRow("nothing selected") << 0 << "none" << QStringList{"-", "-", "-", "-"};
        QTest::newRow("season") << 0 << "season" << QStringList{"2025/26", "-", "-", "-"};
        QTest::newRow("league") << 0 << "league" << QStringList{"2025/26", "Oberliga", "-", "-"};
        QTest::newRow("club") << 1 << "club" << QStringList{"2025/26", "-", "TV Brontal", "-"};
        QTest::newRow("team") << 0 << "team" << QStringList{"2025/26", "Oberliga", "TV Brontal", "Herren I"};
        // A child of the team prefills the same four names as the team itself.
        QTest::newRow("player of a team") << 0 << "child" << QStringList{"2025/26", "Oberliga", "TV Brontal", "Herren I"};
    }

    void addTeamPrefill()
    {
        QFETCH(int, mode);
        QFETCH(QString, what);
        QFETCH(QStringList, expected);
        f.db->getCurrent()->reset();
        f.make(eViewTeams, mode);
        f.expandGroups();
        f.panel->tree()->setCurrentItem(pick(what));
        TeamRequest request;
        // The lambda captures request by reference; team must be null, because addTeam asks for a
        // new team, and the other four are turned into names or "-" in signal order.
        auto c = connect(f.db.get(), &BX_DataBase::showDialogTeam, this,
                         [&](BX_DB_Entity *team, BX_DB_Entity *s, BX_DB_Entity *l, BX_DB_Entity *v, BX_DB_Entity *m) {
                             ++request.count;
                             QVERIFY(!team);
                             for (BX_DB_Entity *e : {s, l, v, m})
                                 request.names << QString(BX_DB_Entity::nameOrDash(e));
                         });
        // Emitting the menu's addTeam signal acts like choosing the menu entry; the checks below
        // assume the dialog request has arrived by the time emit returns.
        emit f.panel->menu()->addTeam();
        // Disconnecting before returning keeps the lambda, which refers to locals of this slot,
        // from running later.
        disconnect(c);
        QCOMPARE(request.count, 1);
        QCOMPARE(request.names, expected);
    }

    void addGameFromASeason()
    {
        f.db->getCurrent()->reset();
        f.make(eViewSpiele);
        BX_UI_ExplorerItem *season = pick("season");
        // The season is collapsed first, so the check at the end shows that adding a game expands
        // it.
        season->setExpanded(false);
        f.panel->tree()->setCurrentItem(season);
        QList<QList<BX_DB_Entity *>> asked;
        auto c = connect(f.db.get(), &BX_DataBase::showDialogSpiel, this,
                         [&](BX_DB_Entity *t, BX_DB_Entity *g, BX_DB_Entity *s) { asked << QList<BX_DB_Entity *>{t, g, s}; });
        emit f.panel->menu()->addSpiel();
        disconnect(c);
        QVERIFY(season->isExpanded());
        // The game dialog gets only the season, as its third argument; team and game are null.
        QCOMPARE(asked, (QList<QList<BX_DB_Entity *>>{{nullptr, nullptr, season->entity}}));
    }

    void editButtonOpensTheDialogOfTheTeamsRow()
    {
        f.db->getCurrent()->reset();
        f.make(eViewPlaybook);
        f.expandGroups();
        // In the playbook view the set play is selected in the tree, not a playbook entry.
        BX_UI_ExplorerItem *alhItem = f.itemOf(f.entity(eEntityALH, f.ids.setPlay));
        f.panel->tree()->setCurrentItem(alhItem);
        QList<QList<BX_DB_Entity *>> asked;
        auto c = connect(f.db.get(), &BX_DataBase::showDialogALH, this,
                         [&](BX_DB_Entity *t, BX_DB_Entity *a, BX_DB_Entity *s, BX_DB_Entity *p) {
                             asked << QList<BX_DB_Entity *>{t, a, s, p};
                         });
        QTest::mouseClick(tool("toolButtonEdit"), Qt::LeftButton);
        disconnect(c);
        // Looks up the playbook rows that pair the men with the selected set play; the edit button
        // must pass the first of them as the fourth argument, with the other three arguments null.
        const QList<BX_DB_Entity *> entries = f.db->getTableModel(eEntityPlaybook)->getEntitesWithBothEntities(
            f.team(f.ids.teamHerren), alhItem->entity);
        QCOMPARE(asked, (QList<QList<BX_DB_Entity *>>{{nullptr, nullptr, nullptr, entries.value(0)}}));

        // a league is renamed in place, no dialog
        f.panel->tree()->setCurrentItem(pick("league"));
        QTest::mouseClick(tool("toolButtonEdit"), Qt::LeftButton);
        // An inline editor exists as a QLineEdit child of the tree, which shows the league went to
        // renaming rather than to a dialog.
        QVERIFY(f.panel->tree()->findChild<QLineEdit *>());
    }

    // failure picks how the rename fails, shown is the text both league items show afterwards, and
    // stored is the name in the entity and in the file.
    void renaming_data()
    {
        QTest::addColumn<QString>("failure"); // "", "not under the filter", "database refuses"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("renamed") << "" << "Oberliga Nord" << "Oberliga Nord";
        // The league model is filtered to id 2, so Oberliga, which has id 1, is not in it when the
        // rename arrives.
        QTest::newRow("not under the filter") << "filter" << "Oberliga" << "Oberliga";
        // A trigger aborts every UPDATE on the league table, so the database refuses the write.
        QTest::newRow("database refuses") << "database" << "Oberliga" << "Oberliga";
    }

    void renaming()
    {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        f.db->getCurrent()->reset();
        f.make(eViewTeams);
        f.expandGroups();
        BX_DB_TableModel *ligen = f.db->getTableModel(eEntityLiga);
        // The league with id 1 is Oberliga, the name every row starts from.
        BX_DB_Entity *oberliga = ligen->getEntity(1);
        // The model's filter is saved so it can be restored after the "filter" row changed it.
        const QString filter = ligen->filter();
        QList<BX_Util_MessageBox::Request> boxes;
        // With no answers given, every message box is recorded into boxes; the failing rows expect
        // exactly one box.
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSqlQuery query(f.db->getSqlDatabase());
        if (failure == "filter")
            ligen->setEntityIdFilter(2);
        if (failure == "database")
            QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                              "SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(ligen->tableName())));

        // The same league has one item under each season; renaming through the new season's item
        // must update the old season's item too.
        BX_UI_ExplorerItem *oldSeason = f.itemOf(oberliga, f.entity(eEntitySaison, f.ids.saisonOld));
        BX_UI_ExplorerItem *newSeason = f.itemOf(oberliga, f.entity(eEntitySaison, f.ids.saisonNew));
        // Setting the rename role is the commit path of the item delegate; the item turns it into
        // a rename request instead of storing the text.
        newSeason->setData(0, eExplorerRoleRename, QStringLiteral("Oberliga Nord"));

        // The trigger is dropped right after the attempt, so the rename back and later tests can
        // update the table again.
        if (failure == "database")
            QVERIFY(query.exec(QStringLiteral("DROP TRIGGER refuse")));
        ligen->setFilter(filter);
        // A successful rename shows no box; each failing way shows exactly one.
        QCOMPARE(boxes.size(), failure.isEmpty() ? 0 : 1);
        QCOMPARE(QString(oberliga->name()), stored);
        QCOMPARE(oldSeason->text(0), shown);
        QCOMPARE(newSeason->text(0), shown);
        // The name is read straight from the file, so model and storage are checked to agree.
        QVERIFY(query.exec(QStringLiteral("SELECT name FROM %1 WHERE id = 1").arg(ligen->tableName())) && query.next());
        QCOMPARE(query.value(0).toString(), stored);
        // the team items keep their texts until the next rebuild
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamHerren))->text(0), QStringLiteral("TV Brontal - Herren I"));
        if (failure.isEmpty()) {
            // The successful row renames the league back, because the shared fixture must keep
            // "Oberliga" for later rows and tests.
            newSeason->setData(0, eExplorerRoleRename, QStringLiteral("Oberliga"));
            QCOMPARE(QString(oberliga->name()), QStringLiteral("Oberliga"));
        }
    }

    void groupingAndClipFilter()
    {
        f.db->getCurrent()->reset();
        // Video tool view, grouped by league (mode 0), with clip filter 0.
        f.make(eViewVideoTool, 0, 0);
        f.expandGroups();
        // The spy counts tree_refreshed emissions, to tell a full rebuild from a partial one.
        QSignalSpy refreshed(f.panel.get(), &BX_UI_WidgetExplorer::tree_refreshed);
        // The men's item pointer is kept: a rebuilt tree holds a new item, so equal pointers mean
        // the team level was not rebuilt.
        BX_UI_ExplorerItem *herren = f.panel->teamItem(f.team(f.ids.teamHerren));

        // the grouping already set: no rebuild, the button stays checked
        QTest::mouseClick(push("pushButtonLiga"), Qt::LeftButton);
        QVERIFY(push("pushButtonLiga")->isChecked());
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamHerren)), herren);
        QCOMPARE(refreshed.count(), 0);

        // another clip filter: only the children are built again
        QTest::mouseClick(push("pushButtonSituationen"), Qt::LeftButton);
        // The situations button sets clip filter 3, the value the situation-group row of
        // enabledButtons uses.
        QCOMPARE(f.db->getCurrent()->currentClipFilter, 3);
        QVERIFY(push("pushButtonSituationen")->isChecked() && !push("pushButtonVideos")->isChecked());
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamHerren)), herren);
        // The men's first child is now a situation group, while the team item itself is the same
        // object as before.
        QCOMPARE(herren->child(0)->text(0), QStringLiteral("Gegenstoss"));
        QCOMPARE(refreshed.count(), 1);

        // by club: a new tree
        QTest::mouseClick(push("pushButtonVerein"), Qt::LeftButton);
        QCOMPARE(f.db->getCurrent()->currentExplorerMode, 1);
        QVERIFY(push("pushButtonVerein")->isChecked() && !push("pushButtonLiga")->isChecked());
        // Grouped by club, the team item shows its team class and league instead of club and team
        // class.
        QCOMPARE(f.panel->teamItem(f.team(f.ids.teamHerren))->text(0), QStringLiteral("Herren I - Oberliga"));
        QCOMPARE(refreshed.count(), 2);
    }

    void storedChoicesCheckTheButtons()
    {
        // Grouping mode 1 and a clip filter are passed to make as stored choices; the buttons must
        // show them checked without any click.
        f.make(eViewTeams, 1, 5);
        QVERIFY(push("pushButtonVerein")->isChecked());
        QVERIFY(!push("pushButtonLiga")->isChecked());
        QVERIFY(push("pushButtonVideos")->isChecked());
    }

    void sizesAndFontSizeButtons()
    {
        // the screen's smaller side is 1080 px: 32.4, 16.2 and 19.44 truncated
        f.make(eViewTeams);
        // With 1080 px, the plus button's side is int(0.03 * 1080) = 32, fixed by equal minimum
        // and maximum sizes.
        QCOMPARE(tool("toolButtonPlus")->minimumSize(), QSize(32, 32));
        QCOMPARE(tool("toolButtonPlus")->maximumSize(), QSize(32, 32));
        QCOMPARE(tool("toolButtonPlus")->iconSize(), QSize(32, 32));
        QCOMPARE(push("pushButtonLiga")->iconSize(), QSize(16, 16));
        QVERIFY(push("pushButtonLiga")->styleSheet().contains(QStringLiteral("font-size: 16px")));
        // The title label uses the larger of the two font sizes, 19 px.
        QVERIFY(f.panel->findChild<QLabel *>("labelTitle")->styleSheet().contains(QStringLiteral("font-size: 19px")));
        BX_Util_Sizing *sizing = f.db->getSizing();
        // At the largest size index the increase button is disabled and the decrease button
        // enabled; at the smallest index the reverse.
        sizing->setExplorerSizeIndex(sizing->getMaxSizeIndex());
        QVERIFY(!tool("toolButtonFontSizeIncrease")->isEnabled());
        QVERIFY(tool("toolButtonFontSizeDecrease")->isEnabled());
        sizing->setExplorerSizeIndex(sizing->getMinSizeIndex());
        QVERIFY(tool("toolButtonFontSizeIncrease")->isEnabled());
        QVERIFY(!tool("toolButtonFontSizeDecrease")->isEnabled());
        QTest::mouseClick(tool("toolButtonFontSizeIncrease"), Qt::LeftButton);
        // One click on increase moves the index up by exactly one step.
        QCOMPARE(sizing->getExplorerSizeIndex(), sizing->getMinSizeIndex() + 1);
        // The index is left at 3 rather than at min + 1 for the tests that follow.
        sizing->setExplorerSizeIndex(3);
    }

    void collapsedShowsOnlyTheStretchButton()
    {
        BX_Util_Sizing *sizing = f.db->getSizing();
        // The panel is built stretched first, so the Videos button is visible before collapsing.
        sizing->setExplorerStretched(true, false);
        f.make(eViewVideoTool);
        QVERIFY(push("pushButtonVideos")->isVisibleTo(f.panel.get()));
        sizing->setExplorerStretched(false, false);
        // on_animationFinished is called directly, applying the collapsed layout without waiting
        // for an animation to end.
        f.panel->on_animationFinished();
        // Collects every visible button and label at any depth below the panel's direct children.
        const QList<QWidget *> shown = [this] {
            QList<QWidget *> list;
            for (QWidget *w : f.panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                for (QWidget *c : w->findChildren<QWidget *>())
                    if (c->isVisibleTo(f.panel.get()) && (qobject_cast<QAbstractButton *>(c) || qobject_cast<QLabel *>(c)))
                        list << c;
            return list;
        }();
        // Collapsed, the stretch button is the only visible button or label left.
        QCOMPARE(shown, (QList<QWidget *>{tool("toolButtonStretch")}));
        // A collapsed panel has no resize strip near its right edge.
        QVERIFY(!f.panel->isResizePos(f.panel->mapToGlobal(QPoint(f.panel->width() - 5, 10))));
        // Stretched again so the following test starts from the full panel.
        sizing->setExplorerStretched(true, false);
        f.panel->on_animationFinished();
    }

    void resizeStrip()
    {
        f.db->getSizing()->setExplorerStretched(true, false);
        f.make(eViewTeams);
        // Processing pending events lets the layout settle before geometry is read.
        QTest::qWait(0);
        BX_UI_WidgetExplorer *p = f.panel.get();
        // The button side, as in sizesAndFontSizeButtons: int(0.03 * 1080) = 32.
        const int a = int(0.03 * 1080); // 32
        const int w = p->width();
        QToolButton *plus = tool("toolButtonPlus");
        const QPoint onPlus = plus->mapTo(p, QPoint(2, 2));
        // The plus button lies within a + 16 px of the right edge, so it overlaps the strip's
        // width.
        QVERIFY(onPlus.x() >= w - a - 16);
        // A point on the plus button itself still does not count as the resize strip.
        QVERIFY(!p->isResizePos(p->mapToGlobal(onPlus)));
        // A height halfway between the top of the minus button and the bottom of the plus button
        // (its top plus a), where no button lies.
        const int between = (tool("toolButtonMinus")->mapTo(p, QPoint(0, 0)).y() + plus->mapTo(p, QPoint(0, a)).y()) / 2;
        QVERIFY(p->isResizePos(p->mapToGlobal(QPoint(w - 2, between))));
        // The strip spans from x = w - a - 16 to the right edge; with a = 32 and a panel 300 px
        // wide, x = 252 resizes and x = 251 does not.
        QVERIFY(p->isResizePos(p->mapToGlobal(QPoint(w - a - 16, between))));
        QVERIFY(!p->isResizePos(p->mapToGlobal(QPoint(w - a - 17, between))));
        // Add dialogs are placed at the plus button's top-right corner in global coordinates.
        QCOMPARE(p->addDialogPoint(), plus->mapToGlobal(QPoint(plus->width(), 0)));
    }
};

BX_TEST_CLASS(TstExplorerButtons)
#include "tst_explorer_buttons.moc"
