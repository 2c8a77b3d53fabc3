// The games body: the games list saved and discarded with removed games
// and inline edits beside them, a failed save, the shown page across a
// restart, and the save question of the games view.
#include "../database/BX_TestReferenceScan.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The league of the games-view tests in a file, with the games body showing
// the games of team 1 (games 1, 2 and 3).
struct GamesList
{
    QTemporaryDir dir;
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_SpielBody> body;

    bool open()
    {
        // Returns false when the temporary directory could not be made or the fixture could not
        // open its league file, so each test stops at its QVERIFY instead of using a half-built
        // list.
        if (!dir.isValid() || !fixture.open(dir.filePath(QStringLiteral("league.bxdb"))))
            return false;
        // Team 1 is selected before the body is built, so initWidget shows that team's games list
        // (games 1, 2 and 3) rather than a single game.
        fixture.select(fixture.entity(eEntityTeam, 1));
        body = std::make_unique<BX_UI_ViewWidget_SpielBody>(fixture.db.get(), nullptr);
        // The body is sized and shown before initWidget so the table's cells have real rectangles
        // on screen; removeGame and the click tests turn visualRect into click points, which only
        // makes sense for a laid-out, visible table.
        body->resize(1200, 700);
        body->show();
        body->initWidget(false);
        return true;
    }
    BX_DB_ViewModelSpiele *model() const
    {
        // qobject_cast yields null if the registered games view model is of another type.
        return qobject_cast<BX_DB_ViewModelSpiele *>(fixture.db->getViewModel(eViewSpiele));
    }
    // the table row showing a game, -1 when none
    int tableRow(int gameId) const
    {
        // If the table's model is not a QSortFilterProxyModel, proxy is null, the loop condition
        // fails at once and the game counts as not shown (-1).
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(body->gamesTable()->model());
        BX_DB_TableModel *games = fixture.db->getTableModel(eEntitySpiel);
        for (int r = 0; proxy && r < proxy->rowCount(); ++r) {
            // Each table row is mapped back to its source row, and that row is taken as the row of
            // the games table model; for example, if table row 0 maps to source row 2 and record 2
            // has id 1, tableRow(1) returns 0.
            const int source = proxy->mapToSource(proxy->index(r, 0)).row();
            // The bound check keeps getRecord from being called with a source row past the end of
            // the games table model.
            BX_DB_Entity *game = source < games->rowCount() ? games->getRecord(source) : nullptr;
            if (game && game->id == gameId)
                return r;
        }
        return -1;
    }
    // the ids of the games whose rows are shown, ascending
    QList<int> shownGames() const
    {
        QList<int> ids;
        // Only ids 1 to 4 are looked at, so the list holds at most four games. A row that is
        // hidden or absent is left out; after removeGame(1) on the fresh list the result is {2,
        // 3}.
        for (int id = 1; id <= 4; ++id) {
            const int row = tableRow(id);
            if (row >= 0 && !body->gamesTable()->isRowHidden(row))
                ids << id;
        }
        return ids;
    }
    QString shownTime(int gameId) const
    {
        // Reads the text the table shows, not the stored value; for an unknown game tableRow is
        // -1, the index is invalid and the result is an empty string.
        return body->gamesTable()->model()->index(tableRow(gameId), BX_DB_ViewModelSpiele::eUhrzeit).data().toString();
    }
    void editTime(int gameId, const QString &time) const
    {
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(body->gamesTable()->model());
        // The edit goes through the proxy's setData as an inline editor's would; the test passes
        // seconds ("21:15:00") while the shown and stored time is "21:15".
        proxy->setData(proxy->index(tableRow(gameId), BX_DB_ViewModelSpiele::eUhrzeit), time);
    }
    void removeGame(int gameId) const
    {
        BX_UI_ViewWidget_TableView *table = body->gamesTable();
        const QRect cell = table->visualRect(table->model()->index(tableRow(gameId), BX_DB_ViewModelSpiele::eHeim));
        // The click on the home-team cell only selects the game's row; the minus button then acts
        // on that selection, so the click must come first.
        body->on_mouseClicked(QPointF(cell.center()));
        body->on_minusClicked();
    }
    QVariant stored(const QString &sql) { return fixture.stored(sql); }
};

}

class TstGamesListSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    // Settings are cleared before each test so a page or choice saved by one test cannot change
    // what the next one starts with.
    void init() { BX_Test::clearSettings(); }
    // The message box handler is reset after each test so answers queued by answerWith do not
    // reach a later test.
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // Reject must undo both kinds of pending change at once: the hidden row of game 1 comes back,
    // and game 2 shows its stored time again.
    void rejectRestoresTheRows()
    {
        GamesList list;
        QVERIFY(list.open());
        QCOMPARE(list.shownGames(), (QList<int>{1, 2, 3}));
        list.editTime(2, QStringLiteral("21:15:00"));
        list.removeGame(1);
        QCOMPARE(list.shownGames(), (QList<int>{2, 3}));
        QCOMPARE(list.body->pendingRemovals().size(), 1);
        QVERIFY(list.body->isDirty());

        list.body->reject();
        QCOMPARE(list.shownGames(), (QList<int>{1, 2, 3}));
        QVERIFY(list.body->pendingRemovals().isEmpty());
        QVERIFY(!list.body->isDirty());
        QCOMPARE(list.shownTime(2), QStringLiteral("20:00"));
        // The five game-player rows of game 1 are still in the file, as nothing was written before
        // the reject.
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1").toInt(), 5);
    }

    // The removed game goes with its game-player rows, the edited time of
    // the other game beside it is kept, both teams of the removed game are
    // told; nothing of it is written before the save.
    void acceptRemovesWithRowsAndKeepsEdits()
    {
        GamesList list;
        QVERIFY(list.open());
        // The snapshot is compared after the save, so the test only asks that the delete adds no
        // new dangling references, whatever the fixture already holds.
        const QStringList danglingBefore = BX_TestDb::danglingReferences(list.fixture.db->getSqlDatabase());
        QSignalSpy teams(list.body.get(), &BX_UI_ViewWidget_SpielBody::teamChanged);
        list.editTime(2, QStringLiteral("21:15:00"));
        list.removeGame(1);
        // Before accept the removal is only pending: game 1 and its five game-player rows are
        // still in the file.
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_termin WHERE id = 1").toInt(), 1);
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1").toInt(), 5);

        QVERIFY(list.body->accept());
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_termin WHERE id = 1").toInt(), 0);
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1").toInt(), 0);
        QCOMPARE(list.stored("SELECT uhrzeit FROM spiel_termin WHERE id = 2").toString(), QStringLiteral("21:15"));
        QCOMPARE(list.shownGames(), (QList<int>{2, 3}));
        QCOMPARE(list.shownTime(2), QStringLiteral("21:15"));
        QVERIFY(!list.body->isDirty());
        // One teamChanged per team of the removed game; the emitters' order is not fixed, so the
        // ids are sorted before being compared with {1, 2}.
        QCOMPARE(teams.count(), 2);
        QList<int> told;
        for (const QList<QVariant> &signal : teams)
            told << signal.at(0).value<BX_DB_Entity *>()->id;
        std::sort(told.begin(), told.end());
        QCOMPARE(told, (QList<int>{1, 2}));
        QCOMPARE(BX_TestDb::danglingReferences(list.fixture.db->getSqlDatabase()), danglingBefore);
    }

    // A refused write changes nothing in the file; the edit and the removal
    // stay pending and shown, and the retry once the file takes it stores
    // both.
    void failedSaveChangesNothing()
    {
        GamesList list;
        QVERIFY(list.open());
        // The trigger aborts any delete from spiel_spieler, so the save fails while removing game
        // 1's rows; the time of game 2 must then also be absent from the file, which means the
        // edit and the removal are written together or not at all.
        QVERIFY(list.fixture.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON spiel_spieler BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        const QStringList danglingBefore = BX_TestDb::danglingReferences(list.fixture.db->getSqlDatabase());
        QList<BX_Util_MessageBox::Request> boxes;
        // Each message box shown is recorded into boxes so the test can count them.
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy teams(list.body.get(), &BX_UI_ViewWidget_SpielBody::teamChanged);
        list.editTime(2, QStringLiteral("21:15:00"));
        list.removeGame(1);

        QVERIFY(!list.body->accept());
        // The failed save shows exactly one message box and tells no team of a change.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(teams.count(), 0);
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_termin WHERE id = 1").toInt(), 1);
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1").toInt(), 5);
        QCOMPARE(list.stored("SELECT uhrzeit FROM spiel_termin WHERE id = 2").toString(), QStringLiteral("20:00"));
        QCOMPARE(list.shownGames(), (QList<int>{2, 3}));
        QCOMPARE(list.body->pendingRemovals().size(), 1);
        QCOMPARE(list.shownTime(2), QStringLiteral("21:15"));
        QVERIFY(list.body->isDirty());

        // With the trigger dropped, the same pending changes are saved on retry and no further box
        // is shown (the count stays 1).
        QVERIFY(list.fixture.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(list.body->accept());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_termin WHERE id = 1").toInt(), 0);
        QCOMPARE(list.stored("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1").toInt(), 0);
        QCOMPARE(list.stored("SELECT uhrzeit FROM spiel_termin WHERE id = 2").toString(), QStringLiteral("21:15"));
        QVERIFY(!list.body->isDirty());
        QCOMPARE(BX_TestDb::danglingReferences(list.fixture.db->getSqlDatabase()), danglingBefore);
    }

    // The magnifier cell opens its game; any other cell only selects the row.
    void magnifierOpensTheGame()
    {
        GamesList list;
        QVERIFY(list.open());
        QSignalSpy opened(list.body.get(), &BX_UI_ViewWidget_SpielBody::teamEntityChanged);
        BX_UI_ViewWidget_TableView *table = list.body->gamesTable();
        // Turns a game and a column into the centre point of that cell, as a mouse click would
        // land.
        const auto centre = [&](int game, int column) {
            return QPointF(table->visualRect(table->model()->index(list.tableRow(game), column)).center());
        };
        // A click on the date cell selects game 2's row but emits nothing.
        list.body->on_mouseClicked(centre(2, BX_DB_ViewModelSpiele::eDatum));
        QCOMPARE(opened.count(), 0);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), list.tableRow(2));
        list.body->on_mouseClicked(centre(2, BX_DB_ViewModelSpiele::eLupe));
        QCOMPARE(opened.count(), 1);
        // The emitted pair carries ids 1 and 2: the shown team and the clicked game.
        QCOMPARE(opened.first().at(0).value<BX_DB_Entity *>()->id, 1);
        QCOMPARE(opened.first().at(1).value<BX_DB_Entity *>()->id, 2);
    }

    void minusNeedsASelectedRowOfATeam()
    {
        GamesList list;
        QVERIFY(list.open());
        QSignalSpy enable(list.fixture.db.get(), &BX_DataBase::enablePlusMinus);
        // With no row selected, the second flag sent with enablePlusMinus is false.
        list.body->on_updateButtons();
        QCOMPARE(enable.last().at(1).toBool(), false);
        BX_UI_ViewWidget_TableView *table = list.body->gamesTable();
        // Selecting game 3's row sets both flags to true.
        list.body->on_mouseClicked(QPointF(table->visualRect(table->model()->index(list.tableRow(3), 1)).center()));
        QCOMPARE(enable.last().at(0).toBool(), true);
        QCOMPARE(enable.last().at(1).toBool(), true);
        // no selected row: nothing removed
        table->clearSelection();
        list.body->on_minusClicked();
        QVERIFY(list.body->pendingRemovals().isEmpty());
    }
};

class TstGamesBodyPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // The shown page is kept in settings: after the first body is gone, a fresh BX_DB_Current
    // reading the settings sees page 2, and a new body for the same game opens on page 2 with its
    // button checked.
    void shownPageSurvivesARestart()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        fixture.selectGame(1, 1);
        {
            BX_UI_ViewWidget_SpielBody body(fixture.db.get(), nullptr);
            body.initWidget(false);
            QCOMPARE(body.currentPage(), 0);
            QTest::mouseClick(body.findChild<QPushButton *>(QStringLiteral("pushButtonHz2")), Qt::LeftButton);
            // Clicking pushButtonHz2 moves to page 2 and checks that button while
            // pushButtonAufzeichnung loses its check.
            QCOMPARE(body.currentPage(), 2);
            QVERIFY(body.findChild<QPushButton *>(QStringLiteral("pushButtonHz2"))->isChecked());
            QVERIFY(!body.findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnung"))->isChecked());
        }
        // a new start reads the settings again
        BX_DB_Current restarted(fixture.db.get());
        restarted.readSettings();
        QCOMPARE(restarted.currentSpielView, 2);
        // The database's own current state reads the settings again before the game is selected
        // and a new body is built, as on a new start.
        fixture.db->getCurrent()->readSettings();
        fixture.selectGame(1, 1);
        BX_UI_ViewWidget_SpielBody body(fixture.db.get(), nullptr);
        body.initWidget(false);
        QCOMPARE(body.currentPage(), 2);
        QVERIFY(body.findChild<QPushButton *>(QStringLiteral("pushButtonHz2"))->isChecked());
    }

    // With a team selected only the games table is visible; after a game is selected and
    // initWidget runs again, the table is hidden and the stacked pages with their buttons show.
    void listAndGameShowTheirParts()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        fixture.select(fixture.entity(eEntityTeam, 1));
        BX_UI_ViewWidget_SpielBody body(fixture.db.get(), nullptr);
        body.resize(800, 600);
        // The body must be shown, or isVisible would be false for every child whatever the body
        // decided.
        body.show();
        body.initWidget(false);
        QVERIFY(body.gamesTable()->isVisible());
        QVERIFY(!body.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isVisible());
        fixture.selectGame(1, 1);
        body.initWidget(false);
        QVERIFY(!body.gamesTable()->isVisible());
        QVERIFY(body.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isVisible());
        QVERIFY(body.findChild<QWidget *>(QStringLiteral("widgetButtons"))->isVisible());
        QCOMPARE(body.recordingPage()->objectName(), QStringLiteral("BX_UI_ViewWidget_SpielBodyAufzeichnung"));
    }
};

class TstGamesBodySidePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // "+" opens the game dialog with what the selection names.
    void plusOpensTheGameDialog_data()
    {
        // kind and id name the selected entity, parentSeason a season above it (0 for none),
        // signals_ the expected number of dialog requests, and team and season the ids expected in
        // the first and third arguments, 0 meaning null.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("parentSeason");
        QTest::addColumn<int>("signals_");
        QTest::addColumn<int>("team");
        QTest::addColumn<int>("season");
        // A league selected under season 2 asks for the dialog with no team and season 2; a
        // selected game asks for nothing.
        QTest::newRow("league: the season above") << int(eEntityLiga) << 1 << 2 << 1 << 0 << 2;
        QTest::newRow("club: the season above") << int(eEntityVerein) << 1 << 1 << 1 << 0 << 1;
        QTest::newRow("season: that season") << int(eEntitySaison) << 2 << 0 << 1 << 0 << 2;
        QTest::newRow("team: that team") << int(eEntityTeam) << 3 << 0 << 1 << 3 << 0;
        QTest::newRow("game: nothing") << int(eEntitySpiel) << 1 << 0 << 0 << 0 << 0;
    }
    void plusOpensTheGameDialog()
    {
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(int, parentSeason);
        QFETCH(int, signals_);
        QFETCH(int, team);
        QFETCH(int, season);
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        // The kind is stored as int in the data table and cast back to eEntityType here.
        fixture.select(fixture.entity(eEntityType(kind), id),
                       parentSeason ? fixture.entity(eEntitySaison, parentSeason) : nullptr);
        BX_UI_ViewWidget_SpielBody body(fixture.db.get(), nullptr);
        body.initWidget(false);
        QSignalSpy dialog(fixture.db.get(), &BX_DataBase::showDialogSpiel);
        body.on_plusClicked();
        QCOMPARE(dialog.count(), signals_);
        if (!signals_)
            return;
        // A null entity maps to 0 so an empty argument compares equal to the 0 in the data row.
        const auto idOf = [](const QVariant &v) {
            BX_DB_Entity *e = v.value<BX_DB_Entity *>();
            return e ? e->id : 0;
        };
        QCOMPARE(idOf(dialog.first().at(0)), team);
        // The second argument is null in every row that opens the dialog.
        QCOMPARE(idOf(dialog.first().at(1)), 0);
        QCOMPARE(idOf(dialog.first().at(2)), season);
    }

    void zoomStopsAtTheBounds()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        fixture.select(fixture.entity(eEntityTeam, 1));
        BX_UI_ViewWidget_SpielBody body(fixture.db.get(), nullptr);
        body.initWidget(false);
        BX_Util_Sizing *sizing = fixture.db->getSizing();
        QSignalSpy enable(fixture.db.get(), &BX_DataBase::enableDecreaseIncrease);
        // Setting the index emits enableDecreaseIncrease; at the largest index the first flag is
        // false and the second true.
        sizing->setSpielSizeIndex(sizing->getMaxSizeIndex());
        QCOMPARE(enable.last().at(0).toBool(), false);
        QCOMPARE(enable.last().at(1).toBool(), true);
        // Increasing at the largest index leaves it there.
        body.on_increaseClicked();
        QCOMPARE(sizing->getSpielSizeIndex(), sizing->getMaxSizeIndex());
        sizing->setSpielSizeIndex(sizing->getMinSizeIndex());
        QCOMPARE(enable.last().at(0).toBool(), true);
        QCOMPARE(enable.last().at(1).toBool(), false);
        // Decreasing at the smallest index leaves it there, and one increase from it moves to the
        // smallest index plus one.
        body.on_decreaseClicked();
        QCOMPARE(sizing->getSpielSizeIndex(), sizing->getMinSizeIndex());
        body.on_increaseClicked();
        QCOMPARE(sizing->getSpielSizeIndex(), sizing->getMinSizeIndex() + 1);
    }
};

class TstGamesViewQuestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // Leaving a game with an unsaved correction of the first half.
    void leaving_data()
    {
        // answer is the button the box returns (empty in the Escape row), dirty whether a change
        // is made, removing the value of isRemovingItem, result what mayBeChanged must return,
        // questions how many boxes appear, stillChanged whether the game keeps its change, and
        // storedCode "saved" when the file holds a code for game-player row 2.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("removing");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("stillChanged");
        QTest::addColumn<QString>("storedCode");
        QTest::newRow("Ja saves and leaves") << "Ja" << true << false << true << 1 << false << "saved";
        QTest::newRow("Nein discards and leaves") << "Nein" << true << false << true << 1 << false << "";
        QTest::newRow("Abbrechen stays") << "Abbrechen" << true << false << false << 1 << true << "";
        QTest::newRow("Escape stays") << "" << true << false << false << 1 << true << "";
        // Without a change no question is asked and leaving is allowed.
        QTest::newRow("nothing changed asks nothing") << "Ja" << false << false << true << 0 << false << "";
        // While an item is being taken out no question is asked, leaving is allowed and the change
        // stays unsaved on the game.
        QTest::newRow("an item being taken out asks nothing") << "Ja" << true << true << true << 0 << true << "";
    }
    void leaving()
    {
        QFETCH(QString, answer);
        QFETCH(bool, dirty);
        QFETCH(bool, removing);
        QFETCH(bool, result);
        QFETCH(int, questions);
        QFETCH(bool, stillChanged);
        QFETCH(QString, storedCode);

        QTemporaryDir dir;
        BX_TestGame::Fixture fixture;
        // The league is in a file of its own so a save through Ja reaches a file the test can read
        // back.
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("league.bxdb"))));
        BX_DB_EntitySpiel *game = fixture.selectGame(1, 1);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.initWidget();
        if (dirty)
            game->setSpielerAngriffAction(0, 0, 0, BX_TestGames::player(game, 0, QStringLiteral("Bea Kim")),
                                          eActionTor, false);
        view.on_updateButtons();
        // After on_updateButtons the accept button is enabled only when the game has a change.
        QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->isEnabled(), dirty);
        // Set after the buttons are updated, so only mayBeChanged sees it.
        fixture.db->getCurrent()->isRemovingItem = removing;
        QList<BX_Util_MessageBox::Request> asked;
        BX_Util_MessageBox::answerWith({answer}, &asked);

        QCOMPARE(view.mayBeChanged(), result);
        QCOMPARE(asked.size(), questions);
        if (questions) {
            QCOMPARE(asked.first().text,
                     QStringLiteral("Dieses Spiel hat ungespeicherte Änderungen. Möchten Sie sie speichern?"));
            QStringList buttons;
            for (const auto &b : asked.first().buttons)
                buttons << b.text;
            QCOMPARE(buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
            // Return picks Ja and Escape picks Abbrechen.
            QCOMPARE(asked.first().buttons.at(asked.first().defaultIndex).text, QStringLiteral("Ja"));
            QCOMPARE(asked.first().buttons.at(asked.first().escapeIndex).text, QStringLiteral("Abbrechen"));
        }
        QCOMPARE(game->isChanged(), stillChanged);
        // The code of game-player row 2 is non-empty only after a save, so it is reduced to
        // "saved" or empty before the comparison.
        const QString code =
            fixture.stored(QStringLiteral("SELECT code FROM spiel_spieler WHERE id = 2")).toString();
        QCOMPARE(code.isEmpty() ? QString() : QStringLiteral("saved"), storedCode);
    }

    // A click on the item already shown answers at once, without a question
    // and without reloading; a refused click keeps the game and its change.
    void explorerClicks()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        BX_DB_EntitySpiel *game = fixture.selectGame(1, 1);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.initWidget();
        game->setSpielerAngriffAction(0, 0, 0, BX_TestGames::player(game, 0, QStringLiteral("Bea Kim")), eActionTor,
                                      false);
        QList<BX_Util_MessageBox::Request> asked;
        BX_Util_MessageBox::answerWith({QStringLiteral("Abbrechen")}, &asked);
        // The same game under team 1, which is what the view already shows.
        BX_UI_ExplorerItem same(game, fixture.entity(eEntityTeam, 1), nullptr);
        // Clicking the shown item returns true at once and asks nothing.
        QVERIFY(view.explorerItemClicked(&same));
        QCOMPARE(asked.size(), 0);
        BX_UI_ExplorerItem other(fixture.entity(eEntityTeam, 2), nullptr, nullptr);
        // Clicking team 2 asks the question; Abbrechen refuses the click, so the view keeps the
        // game, its change and the current entity of the games view.
        QVERIFY(!view.explorerItemClicked(&other));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(view.getCurrentEntity(), game);
        QVERIFY(game->isChanged());
        QCOMPARE(fixture.db->getCurrent()->currentEntity[eViewSpiele], game);
    }
};

BX_TEST_CLASS(TstGamesListSave)
BX_TEST_CLASS(TstGamesBodyPages)
BX_TEST_CLASS(TstGamesViewQuestion)
BX_TEST_CLASS(TstGamesBodySidePanel)

#include "tst_gamesbody.moc"
