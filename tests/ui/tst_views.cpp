// The main window with its views: switching, closing, the title line of
// the view frame, print requests, header and menu geometry, and a language
// switch from the menu.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_Refusal.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestViews.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_Toast.h"
#include "BX_UI_ExplorerItem.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

using namespace BX_TestViews;

namespace {

// Settings key under which the mode of the shown view is stored; the tests write 77 first, a value
// outside the modes 0 to 5, so an unchanged 77 proves nothing was written.
const QString keyViewMode = QStringLiteral("currentViewMode");

// The cast does not check the type, so each caller creates its CountingViews before the journey
// starts and the window builds counting views.
CountingView *countingView(BX_UI_Application *window, int mode)
{
    return static_cast<CountingView *>(window->view(mode));
}

// Reads the checked state of the six header view buttons, indices 0 to 5, for comparison with
// onlyChecked.
QList<bool> checkedButtons(BX_UI_Application *window)
{
    QList<bool> checked;
    for (int k = 0; k < 6; ++k)
        checked << window->getHeader()->viewButton(k)->isChecked();
    return checked;
}

// For mode -1 every entry is false; for 2 the list is false, false, true, false, false, false.
QList<bool> onlyChecked(int mode)
{
    QList<bool> checked;
    for (int k = 0; k < 6; ++k)
        checked << (k == mode);
    return checked;
}

}

// ---------------------------------------------------------------------------------------

class TstViewSwitching : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    // Every row's expected log lists the view index before each call; index 4 is the video tool,
    // which is asked to interrupt with the previous mode.
    void switchRules_data()
    {
        QTest::addColumn<int>("from");      // -1: no view current
        QTest::addColumn<bool>("refuses");  // the current view keeps the user
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<QStringList>("asked"); // what the views were asked, in order
        QTest::addColumn<bool>("written");      // the current-selection state was written
        QTest::addColumn<bool>("clipsStretched");

        // Clicking the current view's button again changes only the header: nothing is asked,
        // nothing written, and the stack keeps its page.
        QTest::newRow("same view: only the header")
            << 2 << false << 2 << 2 << QStringList() << false << false;
        // The current view answers mayBeChanged with a refusal, so the switch stops after that
        // single question.
        QTest::newRow("refused: nothing changes")
            << 2 << true << 4 << 2 << QStringList{"2:mayBeChanged"} << false << false;
        // With mode -1 no view is asked whether it may change and nothing is stored; the new view
        // is still initialised and the video tool is still told to interrupt.
        QTest::newRow("from no view: asks nothing, writes nothing")
            << -1 << false << 1 << 1 << QStringList{"1:initWidget", "4:interrupt -1"} << false << false;
        // Entering the video tool stretches the clips; the stored mode becomes 4.
        QTest::newRow("to the video tool: stretched")
            << 0 << false << 4 << 4 << QStringList{"0:mayBeChanged", "4:initWidget", "4:interrupt 0"} << true
            << true;
        // Leaving the video tool collapses the clips again, and the video tool, as the previous
        // view, is told to interrupt with its own mode 4.
        QTest::newRow("out of the video tool: collapsed")
            << 4 << false << 3 << 3 << QStringList{"4:mayBeChanged", "3:initWidget", "4:interrupt 4"} << true
            << false;
    }

    void switchRules()
    {
        QFETCH(int, from);
        QFETCH(bool, refuses);
        QFETCH(int, to);
        QFETCH(int, modeAfter);
        QFETCH(QStringList, asked);
        QFETCH(bool, written);
        QFETCH(bool, clipsStretched);

        CountingViews views;
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        BX_UI_Application *window = journey.window();
        BX_DB_Current *current = journey.dataBase()->getCurrent();

        // A real starting view is reached by its header button; mode -1 can only be set directly
        // on the current-selection state.
        if (from >= 0) {
            window->getHeader()->viewButton(from)->click();
            QCOMPARE(current->currentViewMode, from);
        } else {
            current->currentViewMode = -1;
        }
        // Refusal is set only when a current view exists, since mode -1 has no view to ask.
        if (from >= 0)
            countingView(window, from)->refuse = refuses;
        // Taken after the starting switch, so a same-view click can be checked against the page
        // shown before it.
        const int stackBefore = window->getStackedWidget()->currentIndex();
        QSettings().setValue(keyViewMode, 77);
        // Cleared after the setup clicks, so the log holds only what the switch under test asked.
        log().clear();

        // With no current view there is no header click to compare; the slot for view 1 is called
        // directly.
        if (from >= 0)
            journey.clickHeader(to);
        else
            window->on_viewTermine();

        QCOMPARE(current->currentViewMode, modeAfter);
        QCOMPARE(log(), asked);
        // The stored mode is either the new mode or still the 77 written above.
        QCOMPARE(QSettings().value(keyViewMode).toInt(), written ? modeAfter : 77);
        QCOMPARE(checkedButtons(window), onlyChecked(modeAfter));
        // Stack pages follow the mode order, so after a real switch the page index equals the new
        // mode.
        QCOMPARE(window->getStackedWidget()->currentIndex(), modeAfter == from ? stackBefore : modeAfter);
        // Clips are stretched only while the video tool (4) is the current view.
        QCOMPARE(journey.dataBase()->getSizing()->isClipsStretched(), clipsStretched);
        // After a real switch the view shown is horizontally Expanding.
        QCOMPARE(window->view(modeAfter)->sizePolicy().horizontalPolicy(),
                 modeAfter == from && from >= 0 ? window->view(from)->sizePolicy().horizontalPolicy()
                                                : QSizePolicy::Expanding);
    }
};

BX_TEST_CLASS(TstViewSwitching)

// ---------------------------------------------------------------------------------------

class TstViewClosing : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    // Rows cover the close box's three answers and a refusal early and late in the asking order.
    void closingAsksTheViewsInOrder_data()
    {
        QTest::addColumn<int>("refusing"); // -1: none refuses
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("closes");

        // The order in which closing asks the views: the video tool (4) comes before the playbook
        // (3).
        const QStringList all{"0:mayBeChanged", "1:mayBeChanged", "2:mayBeChanged", "4:mayBeChanged",
                              "3:mayBeChanged"};
        // Only after Ja is the video tool told to delete its player, and only then does the window
        // close.
        QTest::newRow("all agree, Ja") << -1 << "Ja" << (all + QStringList{"4:deleteVideoPlayer"}) << 1 << true;
        QTest::newRow("all agree, Nein") << -1 << "Nein" << all << 1 << false;
        // With no answer queued the box is dismissed without a choice, which keeps the window open
        // as Nein does.
        QTest::newRow("all agree, Escape") << -1 << "" << all << 1 << false;
        // A refusal ends the asking at that view, and no close box is shown.
        QTest::newRow("games refuse: stops there")
            << 2 << "Ja" << QStringList{"0:mayBeChanged", "1:mayBeChanged", "2:mayBeChanged"} << 0 << false;
        // The playbook is asked last, so every view is asked, yet its refusal still means no box.
        QTest::newRow("playbook refuses last") << 3 << "Ja" << all << 0 << false;
    }

    void closingAsksTheViewsInOrder()
    {
        QFETCH(int, refusing);
        QFETCH(QString, answer);
        QFETCH(QStringList, asked);
        QFETCH(int, boxes);
        QFETCH(bool, closes);

        CountingViews views;
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        if (refusing >= 0)
            countingView(journey.window(), refusing)->refuse = true;
        // Removed so its presence afterwards shows that closing saved the window geometry.
        QSettings().remove(QStringLiteral("BrontexGeometry"));
        QSettings().setValue(keyViewMode, 77);
        log().clear();

        if (!answer.isEmpty())
            journey.answerNext({answer});
        // Returns whether the window really closed; the log and the settings are checked against
        // that below.
        const bool closed = journey.close();

        QCOMPARE(closed, closes);
        QCOMPARE(log(), asked); // the web browser view (5) is never asked
        QCOMPARE(journey.boxes().size(), boxes);
        QSettings settings;
        QCOMPARE(settings.contains(QStringLiteral("BrontexGeometry")), closes);
        // A completed close stores the mode shown, here the team view the start left current.
        QCOMPARE(settings.value(keyViewMode).toInt(), closes ? int(eViewTeams) : 77);
    }
};

BX_TEST_CLASS(TstViewClosing)

// ---------------------------------------------------------------------------------------

class TstViewFrame : public QObject
{
    Q_OBJECT

    BX_Test::Journey *journey = nullptr;

    // Looks the entity up by id in the table model of its type; the fixture ids named in the
    // titles data are used.
    BX_DB_Entity *entity(eEntityType type, int id) const
    {
        return journey->dataBase()->getTableModel(type)->getEntity(id);
    }

private slots:
    // One journey serves the whole class, so every slot shares its window and database and
    // restores the selection, values or view button it changes.
    void initTestCase()
    {
        BX_Test::clearSettings();
        journey = new BX_Test::Journey;
        QVERIFY(journey->start());
    }
    void cleanupTestCase() { delete journey; }

    void titles_data()
    {
        QTest::addColumn<int>("entityType"); // -1: none
        QTest::addColumn<int>("entityId");   // 0: a game whose home team is missing (pending)
        QTest::addColumn<int>("parentType");
        QTest::addColumn<int>("parentId");
        QTest::addColumn<int>("extraType");
        QTest::addColumn<int>("extraId");
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<QString>("title");

        // fixture ids: seasons 1 (2024/25) and 2 (2025/26); team 2 is TV Brontal Herren I
        // of 2025/26 in the Oberliga; game 1 TV Brontal - HSG Nordufer on 20.09.2025
        const int none = -1;
        // With no entity the text depends only on the view mode: team view 0, web browser 5, and
        // "-" for mode -1.
        QTest::newRow("nothing, team view") << none << 0 << none << 0 << none << 0 << 0 << "Kein Team ausgewählt";
        QTest::newRow("nothing, web browser")
            << none << 0 << none << 0 << none << 0 << 5 << "Kein Lesezeichen ausgewählt";
        QTest::newRow("nothing, no view") << none << 0 << none << 0 << none << 0 << -1 << "-";
        QTest::newRow("team") << int(eEntityTeam) << 2 << none << 0 << none << 0 << 0
                              << "2025/26 - Oberliga:   TV Brontal - Herren I";
        // A game with its team parent: season and league of the team, then date and both sides.
        QTest::newRow("game under its team")
            << int(eEntitySpiel) << 1 << int(eEntityTeam) << 2 << none << 0 << 2
            << "2025/26 - Oberliga:   20.09.2025: TV Brontal - HSG Nordufer";
        // A game without a team parent has no season or league to show, so the whole title is "-".
        QTest::newRow("game without team: -") << int(eEntitySpiel) << 1 << none << 0 << none << 0 << 2 << "-";
        // The pending game's home team id 999 exists nowhere, so "-" stands in place of the home
        // side.
        QTest::newRow("game whose home team is missing")
            << int(eEntitySpiel) << 0 << int(eEntityTeam) << 2 << none << 0 << 2
            << "2025/26 - Oberliga:   01.11.2025: - - HSG Nordufer";
        QTest::newRow("player under a team")
            << int(eEntitySpieler) << 1 << int(eEntityTeam) << 2 << none << 0 << 0
            << "2025/26 - Oberliga:   Jonas Becker";
        // A player is titled only under a team; under a season the result is "-".
        QTest::newRow("player under a season: -")
            << int(eEntitySpieler) << 1 << int(eEntitySaison) << 2 << none << 0 << 0 << "-";
        QTest::newRow("league under its season")
            << int(eEntityLiga) << 1 << int(eEntitySaison) << 2 << none << 0 << 0 << "2025/26 - Oberliga";
        // A club with no season gets "-" in the season's place.
        QTest::newRow("club without season") << int(eEntityVerein) << 1 << none << 0 << none << 0 << 0
                                             << "- - TV Brontal";
        QTest::newRow("season") << int(eEntitySaison) << 1 << none << 0 << none << 0 << 0 << "2024/25";
        QTest::newRow("appointment under its team")
            << int(eEntityTermin) << 1 << int(eEntityTeam) << 2 << none << 0 << 1
            << "2025/26 - Oberliga:   TV Brontal - Herren I";
        QTest::newRow("appointment without team: -")
            << int(eEntityTermin) << 1 << none << 0 << none << 0 << 1 << "-";
        QTest::newRow("video under its team")
            << int(eEntityVideo) << 1 << int(eEntityTeam) << 2 << none << 0 << 4
            << "2025/26 - Oberliga:   Heimspiel gegen Nordufer";
        // The extra team supplies season and league, while the player, not the video, gives the
        // name.
        QTest::newRow("video under a player of a team")
            << int(eEntityVideo) << 1 << int(eEntitySpieler) << 5 << int(eEntityTeam) << 2 << 4
            << "2025/26 - Oberliga:   Felix Wagner";
        QTest::newRow("video under a player, no team: -")
            << int(eEntityVideo) << 1 << int(eEntitySpieler) << 5 << none << 0 << 4 << "-";
        // A kind the title does not handle falls back to the empty text of view mode 3.
        QTest::newRow("other kind: by the view mode")
            << int(eEntityMannschaft) << 1 << none << 0 << none << 0 << 3 << "Keine Auslösehandlung ausgewählt";
    }

    void titles()
    {
        QFETCH(int, entityType);
        QFETCH(int, entityId);
        QFETCH(int, parentType);
        QFETCH(int, parentId);
        QFETCH(int, extraType);
        QFETCH(int, extraId);
        QFETCH(int, viewMode);
        QFETCH(QString, title);

        BX_DB_Entity *e = nullptr;
        // An id of 0 means a row is inserted here and not looked up.
        if (entityType >= 0 && entityId > 0) {
            e = entity(eEntityType(entityType), entityId);
            QVERIFY(e);
        } else if (entityType >= 0) {
            // a game row that refers to a team that does not exist
            auto *games = qobject_cast<BX_DB_TableModelSpiel *>(journey->dataBase()->getTableModel(eEntitySpiel));
            // Inserted into the shared model, so it must be reverted at the end of this row.
            e = games->insertSpiel(BX_Util_Date(QDate(2025, 11, 1)), 999, journey->fixture().teamGegner1,
                                   BX_Util_Time(QTime(18, 0)), journey->fixture().saisonNew, 0, 2);
            QVERIFY(e);
        }
        // Parent and extra are looked up only when a type is given; otherwise the title gets null.
        BX_DB_Entity *p = parentType >= 0 ? entity(eEntityType(parentType), parentId) : nullptr;
        BX_DB_Entity *x = extraType >= 0 ? entity(eEntityType(extraType), extraId) : nullptr;
        QCOMPARE(BX_UI_ViewWidgetTitle::text(e, p, x, viewMode), title);
        // Drops the pending game so later rows and slots see only the fixture's games.
        if (entityType >= 0 && entityId == 0)
            journey->dataBase()->getTableModel(eEntitySpiel)->revertAll();
    }

    // A club name typed with markup must show as typed: the label is plain text, so tags and
    // entities appear literally after "2024/25 - ".
    void typedNamesInTheTitleAreNotMarkup()
    {
        BX_UI_ViewWidget *view = journey->window()->view(eViewTeams);
        BX_DB_Entity *season = entity(eEntitySaison, 1);
        BX_DB_Entity *club = entity(eEntityVerein, 2);
        BX_UI_ExplorerItem item(club, season, nullptr);
        journey->dataBase()->getCurrent()->currentViewMode = eViewTeams;
        const QString typed = QStringLiteral("<b>HSG</b> &amp; <img src=x>");
        // The stored name is kept and written back after the check, because the journey is shared.
        const QVariant stored = club->value(1);
        club->setValue(1, typed); // in memory only, as a pending rename would hold it
        journey->window()->on_explorerItemClicked(&item);
        QCOMPARE(view->headerLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(view->headerLabel()->text(), QStringLiteral("2024/25 - ") + typed);
        club->setValue(1, stored);
        journey->dataBase()->getCurrent()->reset();
    }

    // A click in the explorer sets the entity only on the view that is current now, and stores it
    // for that mode.
    void explorerClickGoesToTheCurrentView()
    {
        BX_UI_Application *window = journey->window();
        window->getHeader()->viewButton(eViewSpiele)->click();
        BX_DB_Entity *game = entity(eEntitySpiel, 1);
        BX_DB_Entity *team = entity(eEntityTeam, 2);
        BX_UI_ExplorerItem item(game, team, nullptr);
        // Read before the click so the team view can be shown unchanged.
        BX_DB_Entity *teamsBefore = window->view(eViewTeams)->getCurrentEntity();
        window->on_explorerItemClicked(&item);
        BX_UI_ViewWidget *games = window->view(eViewSpiele);
        QCOMPARE(games->getCurrentEntity(), game);
        QCOMPARE(games->headerLabel()->text(),
                 QStringLiteral("2025/26 - Oberliga:   20.09.2025: TV Brontal - HSG Nordufer"));
        QCOMPARE(journey->dataBase()->getCurrent()->currentEntity[eViewSpiele], game);
        QCOMPARE(window->view(eViewTeams)->getCurrentEntity(), teamsBefore); // only the current view
        // Goes back to the team view and clears the selection for the slots that follow.
        window->getHeader()->viewButton(eViewTeams)->click();
        journey->dataBase()->getCurrent()->reset();
    }

    // Two toasts are opened, and one killAllToasts signal from the database must close both.
    void toastsCloseTogetherOnClosing()
    {
        journey->window()->on_showToast(QStringLiteral("Gespeichert"));
        journey->window()->on_showToast(QStringLiteral("Noch einmal"));
        QCOMPARE(BX_Util_Toast::openToasts().size(), 2);
        emit journey->dataBase()->killAllToasts();
        // Polled, because the toasts may take turns of the event loop to close.
        QTRY_COMPARE(BX_Util_Toast::openToasts().size(), 0);
    }

    // The refusal of a damaged file deep in the club's folders, with SQLite's
    // words: its toast is wrapped to the window, never past its edges.
    void longRefusalToastFitsTheWindow()
    {
        // A long path through many folders, with the SQLite detail appended, is far wider than the
        // window unless it is wrapped.
        BX_UI_Application *window = journey->window();
        const QString path = QStringLiteral("/home/trainerin/Dokumente/Handball/Vereine/TV Brontal/Saison 2025-26/"
                                            "Sicherungen vom Vereinsrechner/Mannschaften/cut.bxdb");
        const QString refusal = BX_DB_Refusal::withDetail(
            BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseOpenDamaged, path), QStringLiteral("database disk image is malformed"));
        window->on_showToast(BX_Util_MessageBox::escape(refusal));
        const QList<BX_Util_Toast *> toasts = BX_Util_Toast::openToasts();
        QCOMPARE(toasts.size(), 1);
        const QRect toast = toasts.first()->geometry();
        const QRect frame = window->geometry();
        QVERIFY2(toast.width() <= frame.width() && toast.left() >= frame.left() && toast.right() <= frame.right(),
                 qPrintable(QStringLiteral("toast %1..%2, window %3..%4")
                                .arg(toast.left())
                                .arg(toast.right())
                                .arg(frame.left())
                                .arg(frame.right())));
        // it is wrapped, not cut: the path shows whole across its lines
        QVERIFY(toasts.first()->text().contains(QStringLiteral("<br>")));
        // Closes the toast so the next slot starts with none open.
        emit journey->dataBase()->killAllToasts();
        QTRY_COMPARE(BX_Util_Toast::openToasts().size(), 0);
    }

    // The title line follows the current view mode, not the view it belongs to: the web browser's
    // own view shows "-" under mode -1.
    void titleLineFollowsTheViewMode()
    {
        BX_UI_ViewWidget *view = journey->window()->view(eViewWebBrowser);
        journey->dataBase()->getCurrent()->currentViewMode = eViewWebBrowser;
        view->initHeader();
        QCOMPARE(view->headerLabel()->text(), QStringLiteral("Kein Lesezeichen ausgewählt"));
        journey->dataBase()->getCurrent()->currentViewMode = -1;
        view->initHeader();
        QCOMPARE(view->headerLabel()->text(), QStringLiteral("-"));
        // Restores the team view mode for the slots that follow.
        journey->dataBase()->getCurrent()->currentViewMode = eViewTeams;
    }

    // A view holds an entity, a parent and an extra entity; removing any one of those three clears
    // all three, while removing an unrelated entity or null clears nothing.
    void removingForgetsAllThreeOnlyForItsOwn()
    {
        BX_UI_ViewWidget *view = journey->window()->view(eViewVideoTool);
        BX_DB_Entity *video = entity(eEntityVideo, 1);
        BX_DB_Entity *player = entity(eEntitySpieler, 5);
        BX_DB_Entity *team = entity(eEntityTeam, 2);
        BX_DB_Current *current = journey->dataBase()->getCurrent();
        current->currentEntity[eViewVideoTool] = video;
        current->parentEntity[eViewVideoTool] = player;
        current->parentParentEntity[eViewVideoTool] = team;
        // a view takes the stored selection of the view mode shown now
        const int shownMode = current->currentViewMode;
        current->currentViewMode = eViewVideoTool;
        view->initWidget();
        current->currentViewMode = shownMode;
        QCOMPARE(view->getCurrentEntity(), video);

        // Neither null nor team 1, which is none of the three held entities, may change the
        // selection.
        journey->window()->on_remove_entity(nullptr);
        journey->window()->on_remove_entity(entity(eEntityTeam, 1));
        QCOMPARE(view->getCurrentEntity(), video);
        QCOMPARE(view->getCurrentExtra(), team);

        // Team 2 is held only as the extra entity, yet removing it clears entity and parent too.
        journey->window()->on_remove_entity(team); // only the extra entity
        QCOMPARE(view->getCurrentEntity(), static_cast<BX_DB_Entity *>(nullptr));
        QCOMPARE(view->getCurrentParent(), static_cast<BX_DB_Entity *>(nullptr));
        QCOMPARE(view->getCurrentExtra(), static_cast<BX_DB_Entity *>(nullptr));
        // Clears the stored selection so the shared journey starts the next slot without it.
        current->reset();
    }
};

BX_TEST_CLASS(TstViewFrame)

// ---------------------------------------------------------------------------------------

class TstPrintRouting : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    // Requests 1 to 8 each reach one export of one view: 1 to 3 the team view, 4 the appointments,
    // 5 and 6 the games, 7 and 8 the playbook.
    void printRequests_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("1 team list") << 1 << QStringList{"0:print1"};
        QTest::newRow("2 team attendance") << 2 << QStringList{"0:print2"};
        QTest::newRow("3 team statistics") << 3 << QStringList{"0:print3"};
        QTest::newRow("4 training plan") << 4 << QStringList{"1:print1"};
        QTest::newRow("5 game sheet") << 5 << QStringList{"2:print1"};
        QTest::newRow("6 game evaluation") << 6 << QStringList{"2:print2"};
        QTest::newRow("7 set play") << 7 << QStringList{"3:print1"};
        QTest::newRow("8 team playbook") << 8 << QStringList{"3:print2"};
        // Values outside 1 to 8 run no export.
        QTest::newRow("9 nothing") << 9 << QStringList();
        QTest::newRow("0 nothing") << 0 << QStringList();
    }

    void printRequests()
    {
        QFETCH(int, request);
        QFETCH(QStringList, ran);
        CountingViews views;
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        log().clear();
        // whichever view is current: the addressed view runs its export
        journey.dataBase()->emitSignalToBodyWidget(eSignalToBodyWidget(request));
        QCOMPARE(log(), ran);
    }
};

BX_TEST_CLASS(TstPrintRouting)

// ---------------------------------------------------------------------------------------

class TstHeaderAndMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_Test::Journey> journey;

private slots:
    // Each slot gets a fresh journey, because they resize the window and switch the language.
    void init()
    {
        BX_Test::clearSettings();
        journey = std::make_unique<BX_Test::Journey>();
        QVERIFY(journey->start());
    }
    // Destroys the window before the next slot builds a new one.
    void cleanup() { journey.reset(); }

    // Side by side from the left, 2 px apart and 1 px from the edges: each
    // button in its slot where its text fits there at the row's one font
    // size, wider for a longer text, and the row clear of the menu button.
    static void verifySlots(BX_UI_WidgetHeader *header, int slot)
    {
        // The view buttons are 1 px from the top and bottom, so each is h - 2 high.
        const int h = header->height();
        const int px = header->viewButton(0)->rowFontPx();
        QVERIFY(px >= BX_Util_Sizing::minimumFontPx);
        // Starts at the 1 px left margin; each button then moves x on by its width plus the 2 px
        // gap.
        int x = 1;
        for (int k = 0; k < 6; ++k) {
            BX_Util_Form_ToolButton *button = header->viewButton(k);
            QCOMPARE(button->rowFontPx(), px);
            const QRect geometry = button->geometry();
            QCOMPARE(geometry.topLeft(), QPoint(x, 1));
            QCOMPARE(geometry.height(), h - 2);
            const int need = BX_Util_Form_ToolButton::widthFor(h - 2, button->text(), px);
            // A fitting text gets slot - 2, leaving the gap; with slot 150 the first button is
            // 1..148 wide and the next starts at 151.
            if (need <= slot - 2)
                QCOMPARE(geometry.width(), slot - 2);
            else
                QVERIFY2(geometry.width() >= need, qPrintable(button->text()));
            x += geometry.width() + 2;
        }
        // After the last button x lies past its gap, which must still be left of the menu button.
        QVERIFY(x < header->menuButton()->x());
    }

    void headerSlots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("slot");
        // At height 40, 4.5 heights are 180, and six slots need 1080, more than 0.9 × 1000 = 900,
        // so the slot falls to 15 % of 1000, that is 150.
        QTest::newRow("1000 wide: 15 % of the width") << 1000 << 150;
        // At 2000, six slots of 180 need 1080, not more than 1800, so each slot keeps 4.5 × 40 =
        // 180.
        QTest::newRow("2000 wide: 4.5 heights") << 2000 << 180;
    }

    void headerSlots()
    {
        QFETCH(int, width);
        QFETCH(int, slot);
        BX_UI_WidgetHeader *header = journey->window()->getHeader();
        header->resize(width, 40);
        verifySlots(header, slot);
        // A 38 px square, h - 2 with 1 px margins, placed 44 px, 1.1 × 40, from the right edge.
        QCOMPARE(header->menuButton()->geometry(), QRect(width - 44, 1, 38, 38));
    }

    void headerAndMenuFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow window") << 900;
        QTest::newRow("wide window") << 1800;
    }

    void headerAndMenuFollowTheWindowWidth()
    {
        QFETCH(int, width);
        BX_UI_Application *window = journey->window();
        window->resize(width, 700);
        BX_UI_WidgetHeader *header = window->getHeader();
        // The header height is 4 % of the sizing's small dimension, truncated to int like the code
        // under test.
        const int h = int(0.04 * journey->dataBase()->getSizing()->smallDimensionLength());
        QCOMPARE(header->width(), width);
        QCOMPARE(header->height(), h);
        // The same choice as in the slot rows: 4.5 heights per slot unless six of them exceed 90 %
        // of the width, then 15 % of the width.
        const int slot = 6 * int(4.5 * h) > 0.9 * width ? int(0.15 * width) : int(4.5 * h);
        verifySlots(header, slot);
        // Truncating 1.1 heights the same way; at h = 40 this is width - 44.
        QCOMPARE(header->menuButton()->x(), int(width - 1.1 * h));
        // The header's -1 stands for the menu button; the first click opens the menu.
        journey->clickHeader(-1);
        BX_UI_WidgetMainMenu *menu = window->getMainMenu();
        const QPoint corner = header->mapToGlobal(header->menuButton()->geometry().bottomRight());
        // The menu's right edge lines up with the menu button's bottom-right corner, and its top
        // lies 11 px below it, both in global coordinates.
        QCOMPARE(menu->geometry().right(), corner.x());
        QCOMPARE(menu->geometry().top(), corner.y() + 11);
        // A second click closes the menu again.
        journey->clickHeader(-1);
    }

    void menuOpensBelowItsButtonAndToggles()
    {
        BX_UI_Application *window = journey->window();
        BX_UI_WidgetMainMenu *menu = window->getMainMenu();
        BX_UI_WidgetHeader *header = window->getHeader();
        journey->clickHeader(-1);
        QVERIFY(menu->isVisible());
        // Built from pos and size, so right and bottom are the button's last pixels, as QRect
        // counts them.
        const QRect button(header->mapToGlobal(header->menuButton()->pos()), header->menuButton()->size());
        QCOMPARE(menu->geometry().right(), button.right());
        QCOMPARE(menu->geometry().top(), button.bottom() + 11);
        // every entry inside the menu with 10 px on each side
        for (const char *name : {"pushButtonDatabaseNew", "pushButtonDatabaseOpen", "pushButtonLanguage",
                                 "pushButtonHelpOnline", "pushButtonUpdateHistory", "pushButtonHelpAbout",
                                 "pushButtonHelpAboutQt"}) {
            auto *entry = menu->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(entry);
            // Each entry keeps 10 px from both side edges of the menu and ends above its bottom.
            QCOMPARE(entry->x(), 10);
            QCOMPARE(entry->x() + entry->width() + 10, menu->width());
            QVERIFY(entry->geometry().bottom() < menu->height());
        }
        journey->clickHeader(-1);
        QVERIFY(!menu->isVisible());
    }

    // Expanding the language row must fit the three flags into the menu as it stands; both
    // languages are tried because their entries differ in length.
    void languageRowExpandsWithoutResizing_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(eLanguageDE);
        QTest::newRow("English: short entries") << int(eLanguageEN);
    }

    void languageRowExpandsWithoutResizing()
    {
        QFETCH(int, language);
        journey->dataBase()->getTranslator()->setLanguage(eLanguageType(language));
        // Waits twice the translator's delay so the new texts are in place before the menu is
        // measured.
        QTest::qWait(2 * BX_DB_Translator::delayMs);
        BX_UI_WidgetMainMenu *menu = journey->window()->getMainMenu();
        journey->clickHeader(-1);
        const QRect before = menu->geometry();
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguage")));
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isLanguageExpanded());
        // The menu keeps exactly its geometry from before the expansion.
        QCOMPARE(menu->geometry(), before);
        // all three language buttons lie inside the menu
        for (const char *name : {"pushButtonLanguageDE", "pushButtonLanguageEN", "pushButtonLanguageHU"}) {
            auto *flag = journey->find<QPushButton>(QLatin1String(name));
            QVERIFY(flag->isVisible());
            QVERIFY2(flag->geometry().right() + 10 <= menu->width(), name);
        }
        // While expanded, the flags take the place of the language entry.
        QVERIFY(!journey->find<QPushButton>(QStringLiteral("pushButtonLanguage"))->isVisible());
        // Reopening after a close shows the row collapsed, with the language entry back.
        journey->clickHeader(-1); // closes
        journey->clickHeader(-1); // opens collapsed again
        QVERIFY(!menu->isLanguageExpanded());
        QVERIFY(journey->find<QPushButton>(QStringLiteral("pushButtonLanguage"))->isVisible());
    }

    void languageSwitchRetranslatesEveryText_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("qtSave"); // Qt's own text, from its base translation

        QTest::newRow("English")
            << "pushButtonLanguageEN"
            << QStringList{"Teams", "Appointments", "Games", "Playbook", "Video Tool", "Browser"}
            << QStringList{"Create new database", "Open database", "Language", "Online help", "Update history",
                           "About", "About Qt"}
            << "No team selected" << "Apply" << "Save";
        QTest::newRow("Hungarian")
            << "pushButtonLanguageHU"
            << QStringList{"Csapatok", "Időpontok", "Mérkőzések", "Figuratár", "Videó", "Böngésző"}
            << QStringList{"Új adatbázis létrehozása", "Adatbázis megnyitása", "Nyelv", "Online súgó",
                           "Frissítések", "Névjegy", "A Qt névjegye"}
            << "Nincs kiválasztott csapat" << "Alkalmaz" << "Mentés";
    }

    void languageSwitchRetranslatesEveryText()
    {
        QFETCH(QString, flag);
        QFETCH(QStringList, header);
        QFETCH(QStringList, menu);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        QFETCH(QString, qtSave);

        BX_UI_Application *window = journey->window();
        journey->clickHeader(-1);
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguage")));
        QVERIFY(journey->click(flag));
        // Choosing a flag closes the menu.
        QVERIFY(!window->getMainMenu()->isVisible());
        // "Teams" reads the same in English: wait for the second button
        QTRY_COMPARE(window->getHeader()->viewButton(1)->text(), header.at(1));

        QStringList shownHeader;
        for (int k = 0; k < 6; ++k)
            shownHeader << window->getHeader()->viewButton(k)->text();
        QCOMPARE(shownHeader, header);
        QStringList shownMenu;
        for (const char *name : {"pushButtonDatabaseNew", "pushButtonDatabaseOpen", "pushButtonLanguage",
                                 "pushButtonHelpOnline", "pushButtonUpdateHistory", "pushButtonHelpAbout",
                                 "pushButtonHelpAboutQt"})
            shownMenu << journey->find<QPushButton>(QLatin1String(name))->text();
        QCOMPARE(shownMenu, menu);
        BX_UI_ViewWidget *teams = window->view(eViewTeams);
        QCOMPARE(teams->headerLabel()->text(), title);
        QCOMPARE(teams->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->text(), accept);
        // Qt's own strings, in the QPlatformTheme context, must follow the chosen language as
        // well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), qtSave);

        // back to German: Qt's texts follow too
        journey->dataBase()->getTranslator()->setLanguage(eLanguageDE);
        QTRY_COMPARE(window->getHeader()->viewButton(1)->text(), QStringLiteral("Termine"));
        QCOMPARE(teams->headerLabel()->text(), QStringLiteral("Kein Team ausgewählt"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Speichern"));
    }
};

BX_TEST_CLASS(TstHeaderAndMenu)

#include "tst_views.moc"
