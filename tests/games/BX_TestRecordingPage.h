/*
 * Builds a recording page in a test window over a temporary club database holding one new game,
 * and gives tests helpers to press its buttons, tap player rows and read recorded actions. The
 * constructor works in a fixed order: screen override, database fill, game insert and submit, the
 * current games selection, both squads, a first accept, then the window and the page with its
 * signals counted. Tests call startRecording before pressing action buttons. The destructor drops
 * the window before the database and clears the screen override last.
 */
#pragma once
// The live recording page hosted in a test window, as the games body will
// host it: a club database, one fresh game of the men's team selected in
// the games view, both sides with players, and the page's save request
// wired to the games view model's accept.
#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Sizing.h"

#include <QAbstractItemModel>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace BX_TestRecording {

struct Page
{
    std::unique_ptr<BX_DataBase> db;
    BX_Test::ClubFixture ids;
    BX_DB_EntitySpiel *game = nullptr;
    std::unique_ptr<QWidget> window;
    BX_UI_ViewWidget_SpielBodyAufzeichnung *page = nullptr;
    // Counts of the page's aufzeichnungAccept and updateButtons signals, for tests to compare
    // against.
    int accepts = 0;
    // Side index of the men's team: 0 at home, 1 as guest; the opponents are always side 1 - own.
    int own = 0;
    int updates = 0;

    // ownAway: the men play as guest; anwurf: the game's throw-off value;
    // opponents: players given to the other side
    explicit Page(bool ownAway = false, int anwurf = 0, int opponents = 4, QSize screen = QSize(1920, 1080))
    {
        // Set before the database and page exist so every size they compute sees a 1920x1080
        // screen at 96 dpi.
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screen), 96);
        db = std::make_unique<BX_DataBase>(nullptr);
        // QVERIFY returns from the constructor on failure, so later members keep their defaults,
        // such as a null page and an empty window.
        QVERIFY(db->initDataBase(BX_Test::tempDatabasePath(), true));
        QString error;
        QVERIFY2(BX_Test::fillClubDatabase(*db, &ids, &error), qPrintable(error));
        auto *spiele = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
        BX_DB_Entity *team = db->getTableModel(eEntityTeam)->getEntity(ids.teamHerren);
        // With ownAway true, heim is teamGegner1, gast is teamHerren and own becomes 1.
        const int heim = ownAway ? ids.teamGegner1 : ids.teamHerren;
        const int gast = ownAway ? ids.teamHerren : ids.teamGegner1;
        game = spiele->insertSpiel(BX_Util_Date(QDate(2026, 2, 7)), heim, gast, BX_Util_Time(QTime(18, 0)),
                                   ids.saisonNew, anwurf, 2);
        QVERIFY(game);
        QVERIFY(spiele->submitModel());
        // The current view, entity and parent entity must be set before updateSpiel and accept,
        // which work through the games view model.
        BX_DB_Current *current = db->getCurrent();
        current->currentViewMode = eViewSpiele;
        current->currentEntity[eViewSpiele] = game;
        current->parentEntity[eViewSpiele] = team;
        QVERIFY(game->updateSpiel());
        own = ownAway ? 1 : 0;
        game->importKader(own);
        for (int i = 0; i < opponents; ++i)
            QVERIFY(game->insertSpielSpieler(BX_Util_String(QStringLiteral("Gegner Nummer%1").arg(i + 1)), 1 - own));
        // Stores both squads before the page is built.
        QVERIFY(viewModel()->accept());

        window = std::make_unique<QWidget>();
        window->resize(1600, 900);
        page = new BX_UI_ViewWidget_SpielBodyAufzeichnung(db.get(), window.get());
        page->setGeometry(0, 0, 1600, 900);
        // Mirrors the games body: each save request is counted, then accepted by the view model.
        QObject::connect(page, &BX_UI_ViewWidget_SpielBodyAufzeichnung::aufzeichnungAccept, [this] {
            ++accepts;
            viewModel()->accept();
        });
        QObject::connect(page, &BX_UI_ViewWidget_SpielBodyAufzeichnung::updateButtons, [this] { ++updates; });
        window->show();
        page->initWidget();
    }
    ~Page()
    {
        // The window goes first because it owns the page, which was built on the database.
        window.reset();
        db.reset();
        BX_Util_Sizing::clearScreenOverride();
    }

    BX_DB_ViewModelSpiele *viewModel() const
    {
        return qobject_cast<BX_DB_ViewModelSpiele *>(db->getViewModel(eViewSpiele));
    }
    int ownSide() const { return own; }
    BX_UI_ViewWidget_SpielBodyAufzeichnungen *panel() const { return page->actionPanel(); }
    // Returns null when no tool button has that object name; click checks for that.
    QToolButton *button(const char *name) const { return panel()->findChild<QToolButton *>(QLatin1String(name)); }
    void click(const char *name) const
    {
        QToolButton *b = button(name);
        QVERIFY2(b, name);
        b->click();
    }
    void clickPage(const char *name) const
    {
        auto *b = page->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(b, name);
        b->click();
    }
    void startRecording(bool autoSave = false)
    {
        clickPage("pushButtonAufzeichnungStarten");
        QVERIFY(page->isRecording());
        if (autoSave)
            clickPage("pushButtonAutoSave");
    }
    // a click on the player's row as the table's gesture reports it
    void clickPlayer(BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table, BX_DB_EntitySpielSpieler *player) const
    {
        // A row below zero means the table does not list the player.
        const int row = table->rowOfPlayer(player);
        QVERIFY(row >= 0);
        BX_UI_ViewWidget_TableView *view = table->tableView();
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // Emits the view's own click signal at the centre of the row's first cell instead of
        // sending a mouse event.
        emit view->mouseClicked(QPointF(rect.center()));
    }
    // get_SpielSpieler takes the index before the side, the reverse of this helper's order.
    BX_DB_EntitySpielSpieler *player(int side, int i) const { return game->get_SpielSpieler(i, side); }
    BX_DB_Action *master(int half, int index, int side) const { return game->get_Master(side)->getAction(half, index); }
    BX_DB_Action *slot(BX_DB_EntitySpielSpieler *row, int half, int index) const { return row->getAction(half, index); }
};

}
