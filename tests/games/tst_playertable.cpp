// The player tables of the recording page: the own team on the left home or
// away, the squad import, removing players with the question about their
// game data, the two modes, and what a removal leaves in the attacks.
#include "BX_TestRecordingPage.h"

#include "BX_TestRegistry.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"
#include "BX_UI_ViewWidget_TableviewArrowButtons.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QItemSelectionModel>
#include <QToolButton>

using BX_TestRecording::Page;

namespace {

// Clears the old selection first, so only the listed rows end up selected. It then selects each
// row whole through column 0's index, in list order, and the removal question names players in
// that order.
void selectRows(BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table, const QList<int> &rows)
{
    BX_UI_ViewWidget_TableView *view = table->tableView();
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class PlayerTable : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so settings a test writes, such as
    // PositionErfassen, do not reach the next test.
    void init() { BX_Test::clearSettings(); }
    // Drops the canned message box answers and dialog handlers that a test installed, so a later
    // test's questions are not answered by an earlier one's list.
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        BX_Util_Dialogs::resetAll();
    }

    // Each row runs the test once: with the own team at home (false) and with it away (true).
    void ownTeamLeftAndImportOnce_data()
    {
        QTest::addColumn<bool>("ownAway");
        QTest::newRow("home") << false;
        QTest::newRow("away") << true;
    }

    void ownTeamLeftAndImportOnce()
    {
        QFETCH(bool, ownAway);
        Page p(ownAway, 0, 0);
        // Own side is 1 when away and 0 at home, and the opponent table takes the other one. For
        // example, away gives own 1 and opponent 0, while the own table still shows TV Brontal on
        // the left.
        const int own = ownAway ? 1 : 0;
        QCOMPARE(p.page->ownTable()->side(), own);
        QCOMPARE(p.page->opponentTable()->side(), 1 - own);
        QCOMPARE(p.page->ownTable()->labelName(), QStringLiteral("TV Brontal"));
        QCOMPARE(p.page->opponentTable()->labelName(), QStringLiteral("HSG Nordufer"));
        const int players = p.game->nSpieler(own);
        QVERIFY(players > 0);
        // the squad is in already: a second import adds nobody; the rows keep their numbers
        const int number = p.player(own, 0)->nummer();
        // Emitting the signal directly runs the same import as pressing the plus button, without a
        // mouse event.
        emit p.page->ownTable()->arrowButtons()->plusClicked();
        QCOMPARE(p.game->nSpieler(own), players);
        QCOMPARE(p.player(own, 0)->nummer(), number);
        // players and the add row
        QCOMPARE(p.page->ownTable()->tableView()->model()->rowCount(), players + 1);
    }

    void modesShowTheirColumnsAndButtons()
    {
        Page p;
        BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table = p.page->ownTable();
        BX_UI_ViewWidget_TableView *view = table->tableView();
        // The add row is always the model's last row.
        const int addRow = view->model()->rowCount() - 1;
        QVERIFY(!view->isColumnHidden(2));
        QVERIFY(view->isColumnHidden(3));
        QVERIFY(!view->isRowHidden(addRow));
        // isVisibleTo checks visibility relative to the table, so the result does not depend on
        // whether a window is shown.
        QVERIFY(table->arrowButtons()->getPlusButton()->isVisibleTo(table));
        // Recording swaps the columns: 2 is hidden and 3 and 4 are shown, while the add row and
        // the plus button disappear.
        p.startRecording();
        QVERIFY(view->isColumnHidden(2));
        QVERIFY(!view->isColumnHidden(3));
        QVERIFY(!view->isColumnHidden(4));
        QVERIFY(view->isRowHidden(addRow));
        QVERIFY(!table->arrowButtons()->getPlusButton()->isVisibleTo(table));
        // A second click on the start button ends the recording, which brings back the add row and
        // the plus button.
        p.clickPage("pushButtonAufzeichnungStarten");
        QVERIFY(!view->isRowHidden(addRow));
        QVERIFY(table->arrowButtons()->getPlusButton()->isVisibleTo(table));
    }

    void removalAsksOnlyWithGameData()
    {
        Page p;
        const int own = p.ownSide();
        BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table = p.page->ownTable();
        QList<BX_Util_MessageBox::Request> asked;
        // With no answers queued, every question asked lands in the list. The test expects it to
        // stay empty because nothing has been recorded yet.
        BX_Util_MessageBox::answerWith({}, &asked);
        const int before = p.game->nSpieler(own);
        // the add row with a player: only the player goes, without a question
        BX_DB_EntitySpielSpieler *first = p.player(own, 0);
        // The selection mixes a player's row with the add row. The add row is skipped, so only one
        // player is removed.
        selectRows(table, {table->rowOfPlayer(first), table->tableView()->model()->rowCount() - 1});
        emit table->arrowButtons()->minusClicked();
        QCOMPARE(asked.size(), 0);
        QCOMPARE(p.game->nSpieler(own), before - 1);
        QVERIFY(!p.game->hasSpieler(first->getSpieler(), own));
    }

    void removalQuestionNamesThePlayers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("answer");
        // Each row gives how many players to select and the answer the message box returns.
        QTest::newRow("one, no") << 1 << "Nein";
        QTest::newRow("three, no") << 3 << "Nein";
        QTest::newRow("three, yes") << 3 << "Ja";
    }

    void removalQuestionNamesThePlayers()
    {
        QFETCH(int, count);
        QFETCH(QString, answer);
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        // one recorded goal gives every player of the game a slot
        BX_DB_EntitySpielSpieler *scorer = p.player(own, 1);
        p.click("toolButtonTor");
        p.clickPlayer(p.page->ownTable(), scorer);
        // Ends the recording after the goal, returning the table to the mode where players can be
        // removed.
        p.clickPage("pushButtonAufzeichnungStarten");

        BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table = p.page->ownTable();
        QList<BX_DB_EntitySpielSpieler *> chosen{scorer};
        // With count 1 the list holds only the scorer. With count 3 it gets players 2 and 3 as
        // well.
        for (int i = 2; chosen.size() < count; ++i)
            chosen << p.player(own, i);
        QList<int> rows;
        QStringList names;
        for (BX_DB_EntitySpielSpieler *player : chosen) {
            rows << table->rowOfPlayer(player);
            names << QString(player->getSpieler()->name());
        }
        selectRows(table, rows);
        // the question lists them in selection order
        QList<BX_Util_MessageBox::Request> asked;
        // Queues the one answer for the single question the removal asks.
        BX_Util_MessageBox::answerWith({answer}, &asked);
        const int before = p.game->nSpieler(own);
        emit table->arrowButtons()->minusClicked();
        QCOMPARE(asked.size(), 1);
        // One player gives the singular sentence with his name. Several give the plural sentence
        // with the names joined by ", ", e.g. "A, B, C".
        const QString expected =
            count == 1 ? QStringLiteral("Der Spieler %1 hat bereits Spieldaten. Möchten Sie den Spieler trotzdem entfernen?")
                             .arg(names.first())
                       : QStringLiteral("Die Spieler %1 haben bereits Spieldaten. Möchten Sie die Spieler trotzdem entfernen?")
                             .arg(names.join(QStringLiteral(", ")));
        QCOMPARE(asked.first().text, expected);
        // After "Nein" no player leaves, and the first attack still holds the scorer.
        if (answer == QLatin1String("Nein")) {
            QCOMPARE(p.game->nSpieler(own), before);
            QCOMPARE(p.master(0, 0, own)->spieler, scorer);
            return;
        }
        QCOMPARE(p.game->nSpieler(own), before - count);
        // the scorer is gone from the attack, and no tile reads him
        QCOMPARE(p.master(0, 0, own)->spieler, nullptr);
        QVERIFY(!p.game->isStatsValid());
        QCOMPARE(p.page->tile(own, 0)->texts().at(1), QStringLiteral("-"));
    }

    void clearingTheGridResetsEveryHolder()
    {
        // Set before the page is built, so that the goal click opens the court for position
        // capture.
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        Page p;
        p.startRecording();
        p.click("toolButtonTor");
        p.clickPlayer(p.page->ownTable(), p.player(p.ownSide(), 0));
        QVERIFY(p.page->spielfeld()->isVisible());
        // Clearing the actions must also release every pointer to the dropped tiles: the selected
        // tile, the own row, and the court's and goal's active actions.
        p.page->clearActions();
        QCOMPARE(p.page->selectedTile(), nullptr);
        QVERIFY(p.page->ownRow().isEmpty());
        // the panel and the court hold nothing of the dropped tiles
        QCOMPARE(p.page->spielfeld()->courtBoard()->activeAction(), nullptr);
        QCOMPARE(p.page->spielfeld()->goalBoard()->activeAction(), nullptr);
        p.panel()->initCurrentAction(false, false); // reads no tile
    }

    void databaseSwitchDropsTheGrid()
    {
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        Page p;
        p.startRecording();
        p.click("toolButtonTor");
        // With position capture on, the goal click alone gives the court an active action.
        QVERIFY(p.page->spielfeld()->courtBoard()->activeAction());
        p.page->deactivatePointers();
        QVERIFY(p.page->ownRow().isEmpty());
        QCOMPARE(p.page->selectedTile(), nullptr);
        QCOMPARE(p.page->spielfeld()->courtBoard()->activeAction(), nullptr);
        // Reactivating alone does not refill the row. initWidget rebuilds it with two entries.
        p.page->reactivatePointers();
        p.page->initWidget();
        QCOMPARE(p.page->ownRow().size(), 2);
    }
};

BX_TEST_CLASS(PlayerTable)
#include "tst_playertable.moc"
