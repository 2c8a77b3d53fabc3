// Keeping the tree in step: what a dialog or a view reports about an entity
// under a team shows at once, and a clip that moves to another player takes
// its video along.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelVideo.h"

#include <QSignalSpy>

using namespace BX_TestExplorer;

// Each test resets the current state, builds a panel and calls the panel's update slots directly,
// the way a dialog or a view would report a change. The tree's lines are compared afterwards.
// Database changes persist across tests through the shared fixture.
class TstExplorerUpdates : public QObject
{
    Q_OBJECT

    Fixture f;

    // Deletes an entity's row the way the program does: first the rows naming it (a game's player
    // rows, a playbook entry's references in clips), then the row itself. Returns false if any
    // step or the final submit fails.
    bool removeRow(eEntityType type, BX_DB_Entity *entity)
    {
        // the rows that name it go first, as in every removal of the program
        if (type == eEntitySpiel && !f.db->getTableModel(eEntitySpielSpieler)->removeReferringRows(entity))
            return false;
        if (type == eEntityPlaybook && !f.db->getTableModel(eEntityClip)->removeReference(entity))
            return false;
        BX_DB_TableModel *model = f.db->getTableModel(type);
        // The model is narrowed to this id before the entity is removed and the change submitted.
        model->setEntityIdFilter(entity->id);
        return model->removeEntity(entity) && model->submitModel();
    }

private slots:
    void initTestCase() { QVERIFY(f.open()); }
    void cleanupTestCase() { f.panel.reset(); }

    // An empty selected, present or gone text skips that check. filterAfter is the clip filter the
    // current state must hold at the end.
    void teamChildChanged_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("selected"); // the item selected afterwards ("" none)
        QTest::addColumn<QString>("present");  // a text among the men's children afterwards
        QTest::addColumn<QString>("gone");     // a text no longer among them
        QTest::addColumn<int>("filterAfter");

        // The new player appears among the children and becomes the selected item.
        QTest::newRow("player added") << "add player" << 0 << 0 << "Zoltán Ábel" << "Zoltán Ábel" << "" << 0;
        // The appointment's kind is cleared, so its text switches from "Training" to "-".
        QTest::newRow("appointment updated") << "update appointment" << 1 << 0 << ""
                                             << "Di. 02.09.2025: -" << "Di. 02.09.2025: Training" << 0;
        // Selecting an appointment that already exists selects its item without adding or removing
        // any text.
        QTest::newRow("appointment picked in a calendar") << "select appointment" << 1 << 0
                                                          << "Do. 11.09.2025: Training" << "" << "" << 0;
        QTest::newRow("bookmark removed") << "remove bookmark" << 5 << 0 << "" << "" << "Spielplan" << 0;
        // The game on 18.10.2025 against SG Tiszapart is removed. The first game stays.
        QTest::newRow("game removed") << "remove game" << 2 << 0 << "" << "Sa. 20.09.2025: TV Brontal - HSG Nordufer"
                                      << "Sa. 18.10.2025: TV Brontal - SG Tiszapart" << 0;
        QTest::newRow("set play added to the playbook") << "add playbook entry" << 3 << 0
                                                        << "Zz Kempa - Positionsangriff"
                                                        << "Zz Kempa - Positionsangriff" << "" << 0;
        // Removing the entry for the set play without situation takes "Aaa Sperre - -" away and
        // keeps the other set play.
        QTest::newRow("set play taken from the playbook") << "remove playbook entry" << 3 << 0 << ""
                                                          << "Kreuzen Mitte - Positionsangriff" << "Aaa Sperre - -" << 0;
        // The videos start grouped by player (filter 1). Adding a video switches the clip filter
        // to 0, so the plain titles replace the player groups, e.g. "(5) Felix Wagner".
        QTest::newRow("video added under a clip filter") << "add video" << 4 << 1 << "Auswärts in Tiszapart"
                                                         << "Heimspiel gegen Nordufer" << "(5) Felix Wagner" << 0;
    }

    void teamChildChanged()
    {
        QFETCH(QString, action);
        QFETCH(int, view);
        QFETCH(int, filter);
        QFETCH(QString, selected);
        QFETCH(QString, present);
        QFETCH(QString, gone);
        QFETCH(int, filterAfter);
        // Resets the current state so that the clip filter and selection left by the previous row
        // do not carry into this one.
        f.db->getCurrent()->reset();
        BX_UI_WidgetExplorer *panel = f.make(view, 0, filter);
        f.expandGroups();
        BX_DB_Entity *herren = f.team(f.ids.teamHerren);
        QList<BX_UI_ExplorerItem *> clicked;
        connect(panel, &BX_UI_WidgetExplorer::explorerItem_clicked, this,
                [&](BX_UI_ExplorerItem *item) { clicked << item; });
        // tree_refreshed is only counted in the "add video" case.
        QSignalSpy refreshed(panel, &BX_UI_WidgetExplorer::tree_refreshed);

        if (action == "add player") {
            BX_Util_String name(QStringLiteral("Zoltán Ábel"));
            auto *people = static_cast<BX_DB_TableModelSpieler *>(f.db->getTableModel(eEntitySpieler));
            BX_DB_Entity *person = people->insertSpieler(name, 180, 80, BX_Util_Date(QDate(2000, 1, 1)), QString());
            QVERIFY(person && people->submitModel());
            auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(f.db->getTableModel(eEntityTeamSpieler));
            QVERIFY(squad->insertTeamSpieler(herren->id, person->id, 30, 2, QString()) && squad->submitModel());
            // The player and the squad row are submitted before the report, so the panel finds
            // them in the models.
            panel->on_updateTeamChildItem(herren, person, eSignalAdded);
        } else if (action == "update appointment") {
            BX_DB_Entity *termin = f.entity(eEntityTermin, 1);
            const QVariant kind = termin->value(3);
            // Column 3 of the appointment is its kind; 0 leaves it without one. The lines are
            // captured before the kind is restored. The common checks below would see the restored
            // text, so the case returns early.
            termin->setValue(3, 0);
            panel->on_updateTeamChildItem(herren, termin, eSignalUpdated);
            const QStringList lines = f.childLines(f.ids.teamHerren);
            termin->setValue(3, kind);
            QVERIFY(lines.contains(present));
            QVERIFY(!lines.contains(gone));
            return;
        } else if (action == "select appointment") {
            BX_UI_ExplorerItem *before = f.itemOf(f.entity(eEntityTermin, 4));
            panel->on_updateTeamChildItem(herren, f.entity(eEntityTermin, 4), eSignalSelected);
            // The same item pointer before and after proves that selecting did not rebuild the
            // team's children.
            QCOMPARE(f.itemOf(f.entity(eEntityTermin, 4)), before); // not rebuilt
        } else if (action == "remove bookmark") {
            BX_DB_Entity *url = f.entity(eEntityWebBrowser, f.ids.bookmark);
            QVERIFY(removeRow(eEntityWebBrowser, url));
            panel->on_updateTeamChildItem(herren, url, eSignalRemoved);
        } else if (action == "remove game") {
            BX_DB_Entity *game = f.entity(eEntitySpiel, f.ids.firstGame + 2);
            // The game also sits under the guest team. Herren's report must remove it there too.
            QVERIFY(f.childLines(f.ids.teamGegner2).contains(gone));
            QVERIFY(removeRow(eEntitySpiel, game));
            panel->on_updateTeamChildItem(herren, game, eSignalRemoved);
            QVERIFY(!f.childLines(f.ids.teamGegner2).contains(gone));
        } else if (action == "add playbook entry") {
            auto *alhs = static_cast<BX_DB_TableModelALH *>(f.db->getTableModel(eEntityALH));
            BX_DB_Entity *alh = alhs->insertALH(QStringLiteral("Zz Kempa"), 1, QString());
            QVERIFY(alh && alhs->submitModel());
            auto *playbook = static_cast<BX_DB_TableModelPlaybook *>(f.db->getTableModel(eEntityPlaybook));
            // The playbook entry links Herren to the new set play. Only this entry is reported to
            // the panel.
            BX_DB_Entity *entry = playbook->insertPlaybook(herren->id, alh->id);
            QVERIFY(entry && playbook->submitModel());
            panel->on_updateTeamChildItem(herren, entry, eSignalAdded);
        } else if (action == "remove playbook entry") {
            const QList<BX_DB_Entity *> entries = f.db->getTableModel(eEntityPlaybook)->getEntitesWithBothEntities(
                herren, f.entity(eEntityALH, f.alhOhneSituation));
            // Exactly one playbook entry joins Herren to the set play without situation.
            QCOMPARE(entries.size(), 1);
            QVERIFY(removeRow(eEntityPlaybook, entries.first()));
            panel->on_updateTeamChildItem(herren, entries.first(), eSignalRemoved);
        } else if (action == "add video") {
            auto *videos = static_cast<BX_DB_TableModelVideo *>(f.db->getTableModel(eEntityVideo));
            BX_DB_Entity *video = videos->insertVideo(BX_Util_Date(QDate(2025, 10, 18)), herren->id, f.ids.teamGegner2,
                                                      QStringLiteral("/tmp/tiszapart.mp4"),
                                                      QStringLiteral("Auswärts in Tiszapart"), f.ids.saisonNew, QString());
            QVERIFY(video && videos->submitModel());
            // Before the report the tree still shows the player groups of filter 1.
            QVERIFY(f.childLines(f.ids.teamHerren).contains(gone));
            // reported under the guest: selected under the team that reported it
            panel->on_updateTeamChildItem(f.team(f.ids.teamGegner2), video, eSignalAdded);
            QCOMPARE(refreshed.count(), 1);
            QCOMPARE(panel->getSelectedItem()->parentEntity, f.team(f.ids.teamGegner2));
            QVERIFY(f.childLines(f.ids.teamHerren).contains(selected));
        }

        QCOMPARE(f.db->getCurrent()->currentClipFilter, filterAfter);
        const QStringList lines = f.childLines(f.ids.teamHerren);
        if (!present.isEmpty())
            QVERIFY2(lines.contains(present), qPrintable(lines.join('|')));
        if (!gone.isEmpty())
            QVERIFY2(!lines.contains(gone), qPrintable(lines.join('|')));
        // When nothing is to be selected, no click signal may have been sent.
        if (selected.isEmpty()) {
            QVERIFY(clicked.isEmpty());
            return;
        }
        QVERIFY(panel->getSelectedItem());
        QCOMPARE(panel->getSelectedItem()->text(0), selected);
        QCOMPARE(panel->tree()->currentItem(), panel->getSelectedItem());
        // the view is told first (after a null item); the tree follows silently
        QCOMPARE(clicked, (QList<BX_UI_ExplorerItem *>{nullptr, panel->getSelectedItem()}));
    }

    // Removes the current team item and checks the selection. Then re-adds the team and checks the
    // two click signals, null first. A-Jugend is the only team in its league group, so the group
    // goes with it.
    void teamAddedAndRemoved()
    {
        f.db->getCurrent()->reset();
        BX_UI_WidgetExplorer *panel = f.make(eViewTeams);
        BX_DB_Entity *jugend = f.team(f.ids.teamJugend);
        BX_UI_ExplorerItem *item = panel->teamItem(jugend);
        // Making the team item current forces the removal to move the selection elsewhere.
        panel->tree()->setCurrentItem(item);
        panel->on_updateTeamItem(jugend, eSignalRemoved);
        QVERIFY(!panel->teamItem(jugend));
        // never left on the deleted item: on what the tree made current instead
        QCOMPARE(panel->getSelectedItem(), panel->tree()->currentItem());
        QVERIFY(!f.treeLines().contains("  A-Jugend Bezirksliga"));

        QList<BX_UI_ExplorerItem *> clicked;
        connect(panel, &BX_UI_WidgetExplorer::explorerItem_clicked, this,
                [&](BX_UI_ExplorerItem *i) { clicked << i; });
        panel->on_updateTeamItem(jugend, eSignalAdded);
        QVERIFY(panel->teamItem(jugend));
        QCOMPARE(clicked, (QList<BX_UI_ExplorerItem *>{nullptr, panel->teamItem(jugend)}));
        QVERIFY(f.treeLines().contains("    TV Brontal - A-Jugend"));
    }

    // the clip of player 8 moves to player 9: 9 gets a group with the video,
    // 8 (no clip left) loses the video and its group
    void clipMovedToAnotherPlayer()
    {
        f.db->getCurrent()->reset();
        // Video tool view with the clip filter 1, which groups videos by player.
        BX_UI_WidgetExplorer *panel = f.make(eViewVideoTool, 0, 1);
        f.expandGroups();
        f.panel->teamItem(f.team(f.ids.teamHerren))->setExpanded(true);
        QVERIFY(f.childLines(f.ids.teamHerren).contains("(8) Levente Tóth"));
        BX_DB_TableModel *clips = f.db->getTableModel(eEntityClip);
        // Clears the filter so the scan sees every clip row. If several clips matched, the last
        // one would be kept.
        clips->setFilter(QString());
        BX_DB_EntityClip *moved = nullptr;
        for (int row = 0; row < clips->rowCount(); ++row) {
            auto *clip = static_cast<BX_DB_EntityClip *>(clips->getRecord(row));
            if (clip->getSpieler1Heim() == f.entity(eEntitySpieler, 8))
                moved = clip;
        }
        QVERIFY(moved);
        BX_DB_Entity *old = moved->getSpieler1Heim();
        // Column 4 holds the clip's first home player. The model row and the entity are both set
        // to 9 before the submit. old was read before the change so the panel knows which group to
        // update.
        QVERIFY(clips->setData(clips->index(clips->rowOfId(moved->id), 4), 9));
        moved->setValue(4, 9);
        QVERIFY(clips->submitModel());
        panel->on_updateClipItem(moved, old);
        const QStringList lines = f.childLines(f.ids.teamHerren);
        QVERIFY2(lines.contains("(9) Niklas Schröder"), qPrintable(lines.join('|')));
        QVERIFY2(!lines.contains("(8) Levente Tóth"), qPrintable(lines.join('|')));
    }
};

BX_TEST_CLASS(TstExplorerUpdates)
#include "tst_explorer_updates.moc"
