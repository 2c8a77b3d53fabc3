// The games' evaluation page made at an idle moment, before the coach first
// opens it. It waits for the moment (no input for its wait, the window
// shown, a file open), is made once, hidden and without any game's figures,
// and when the coach opens it, it shows exactly what a page made on that
// click shows: the game chosen then, after another game, a language switch,
// another file, a zoom step or a recorded attack in between.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestEvaluationAhead.h"
#include "BX_TestFaces.h"
#include "BX_TestGamesChoice.h"
#include "BX_TestRegistry.h"
#include "BX_Test_LineDiff.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungAhead.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeit.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeiten.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace BX_TstEvaluationAhead {

using BX_TestEvaluationAhead::evaluationIndex;
using BX_TestEvaluationAhead::settle;
using BX_TestEvaluationAhead::State;

enum eMeanwhile {
    eNothing,
    eOtherGameAfterwards,
    eLanguageSwitch,
    eAnotherFile,
    eZoomStep,
    eRecordedAttack,
    eGuestSideGame
};

struct Window : BX_TestEvaluationAhead::WindowBase
{
    // the body if it is made, without making it
    BX_UI_ViewWidget_SpielBody *madeBody() const { return view()->findChild<BX_UI_ViewWidget_SpielBody *>(); }
    BX_DB_EntitySpiel *game(int id = 0) const { return BX_TestGames::fixtureGame(journey, id); }
    BX_DB_Entity *team() const { return BX_TestGames::mensTeam(journey); }
    void chooseGame(int id = 0) { BX_TestGames::chooseGame(journey, id); }
    void switchLanguage(eLanguageType language) { BX_TestGames::switchLanguage(journey, language); }
    void openAnother(const QString &path)
    {
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        journey.window()->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();
    }
};

// What the coach sees of the evaluation page: every text of the panel (its
// player rows by column, in their order), every cell, width and height of
// the table's shown rows, and the page's picture.
struct Shown
{
    QStringList panel;
    QStringList table;
    QImage image;
};

Shown shownOf(BX_UI_ViewWidget_SpielBodyAuswertung *page)
{
    settle();
    Shown shown;
    shown.panel = BX_TestEvaluationAhead::panelColumns(page);
    QStringList others;
    for (const QLabel *label : page->panel()->findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            others << label->objectName() + QLatin1Char('=') + label->text();
    for (const QAbstractButton *button : page->panel()->findChildren<QAbstractButton *>())
        others << button->objectName() + QLatin1Char('=') + button->text()
                      + (button->isChecked() ? QStringLiteral(" on") : QString());
    others.sort();
    shown.panel += others;
    shown.table = BX_TestEvaluationAhead::tableShown(page);
    shown.image = page->grab().toImage();
    return shown;
}

// two player cells of the first half get a pass fault, as the panel's button does
void giveCellsAResult(BX_UI_ViewWidget_SpielBodyHalbzeit *half)
{
    QItemSelectionModel *selection = half->tableView()->selectionModel();
    selection->select(half->tableView()->model()->index(2, 2), QItemSelectionModel::ClearAndSelect);
    selection->select(half->tableView()->model()->index(3, 4), QItemSelectionModel::Select);
    emit half->panel()->actionClicked(eActionPassfehler);
}

// The coach's way to the evaluation page, with the page made ahead or not;
// what it shows at the end (and, for another game, in between).
QList<Shown> walk(bool madeAhead, int meanwhile, const QString &secondFile, QString *error)
{
    QList<Shown> seen;
    Window w;
    if (!w.start()) {
        *error = QStringLiteral("the window did not start");
        return seen;
    }
    if (madeAhead) {
        w.arm();
        w.ahead->idleReached();
        if (w.ahead->state() != State::Made || !w.madePage()) {
            *error = QStringLiteral("the page was not made ahead");
            return seen;
        }
    }
    BX_UI_ViewWidget_SpielBodyAuswertung *aheadPage = w.madePage();
    const int firstGame = w.journey.fixture().firstGame;
    // the men's second game, where they are the guests
    const int guestGame = firstGame + 1;
    switch (meanwhile) {
    case eLanguageSwitch:
        w.switchLanguage(eLanguageEN);
        w.switchLanguage(eLanguageHU);
        break;
    case eAnotherFile:
        w.openAnother(secondFile);
        break;
    case eZoomStep:
        emit w.db()->increaseClicked();
        emit w.db()->increaseClicked();
        break;
    default:
        break;
    }
    w.journey.clickHeader(eViewSpiele);
    w.chooseGame(meanwhile == eGuestSideGame ? guestGame : firstGame);
    if (meanwhile == eRecordedAttack) {
        w.clickPage("pushButtonHz1");
        giveCellsAResult(w.view()->body()->halfPage(0));
    }
    w.clickPage("pushButtonAuswertung");
    BX_UI_ViewWidget_SpielBodyAuswertung *page = w.view()->body()->evaluationPage();
    if (!page->isVisible()) {
        *error = QStringLiteral("the page is not shown");
        return seen;
    }
    if (madeAhead && meanwhile != eAnotherFile && page != aheadPage) {
        *error = QStringLiteral("the page shown is not the one made ahead");
        return seen;
    }
    seen << shownOf(page);
    if (meanwhile == eOtherGameAfterwards) {
        w.chooseGame(guestGame);
        seen << shownOf(page);
        w.chooseGame(firstGame);
        seen << shownOf(page);
    }
    w.journey.answerNext({"Nein"});
    return seen;
}

}

namespace PageAhead = BX_TstEvaluationAhead;

class TstEvaluationPageAhead : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // Armed, it waits and makes nothing; at the idle moment it makes the
    // games body and the evaluation page in it, hidden, styled and empty,
    // and is done.
    void madeAtTheIdleMomentOnly()
    {
        PageAhead::Window w;
        QVERIFY(w.start());
        w.arm();
        QCOMPARE(w.ahead->state(), PageAhead::State::Waiting);
        QVERIFY(w.ahead->remainingWait() > 0);
        QVERIFY(!w.madeBody());
        QSignalSpy done(w.ahead.get(), &BX_UI_EvaluationPageAhead::finished);
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), PageAhead::State::Made);
        QCOMPARE(done.count(), 1);
        QCOMPARE(w.ahead->remainingWait(), -1);
        BX_UI_ViewWidget_SpielBody *body = w.madeBody();
        QVERIFY(body);
        QVERIFY(body->isPageBuilt(PageAhead::evaluationIndex));
        BX_UI_ViewWidget_SpielBodyAuswertung *page = w.madePage();
        QVERIFY(page);
        QVERIFY(!page->isVisible());
        QVERIFY(!w.view()->isVisible());
        // styled already, every widget of it
        for (const QWidget *child : page->findChildren<QWidget *>())
            QVERIFY2(child->testAttribute(Qt::WA_WState_Polished), qPrintable(child->objectName()));
        // no game's figures yet
        for (int column = 0; column < 7; ++column)
            QVERIFY(page->panel()->playerLabels(column).isEmpty());
        QVERIFY(!page->tableView()->model() || page->tableView()->model()->rowCount() == 0);
        // once only
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), PageAhead::State::Made);
        QCOMPARE(done.count(), 1);
        QCOMPARE(w.madePage(), page);
    }

    // Any input starts the wait again; the window hidden or minimised, or
    // no file open, the moment does not count.
    void waitsWhileItMayNotMake_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("input") << "input";
        QTest::newRow("the window is hidden") << "hidden";
        QTest::newRow("the window is minimised") << "minimised";
    }
    void waitsWhileItMayNotMake()
    {
        QFETCH(QString, reason);
        PageAhead::Window w;
        QVERIFY(w.start());
        w.arm();
        QWidget *window = w.journey.window();
        if (reason == QLatin1String("input")) {
            QTest::keyClick(window, Qt::Key_Shift);
            QVERIFY(w.ahead->inputSeen() >= 2); // press and release
            QTest::mouseMove(window, QPoint(30, 30));
            QVERIFY(w.ahead->inputSeen() >= 3);
            QCOMPARE(w.ahead->state(), PageAhead::State::Waiting);
            QVERIFY(w.ahead->remainingWait() > 0);
            QVERIFY(!w.madeBody());
            return;
        }
        if (reason == QLatin1String("hidden"))
            window->hide();
        else
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), PageAhead::State::Waiting);
        QVERIFY(w.ahead->remainingWait() > 0);
        QVERIFY(!w.madeBody());
        // back, the next moment makes it
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), PageAhead::State::Made);
        QVERIFY(w.madePage());
    }

    // A page the coach opened before the moment stays as it is.
    void aPageOpenedBeforeLeavesNothingToDo()
    {
        PageAhead::Window w;
        QVERIFY(w.start());
        w.arm();
        w.journey.clickHeader(eViewSpiele);
        w.chooseGame();
        w.clickPage("pushButtonAuswertung");
        BX_UI_ViewWidget_SpielBodyAuswertung *page = w.madePage();
        QVERIFY(page && page->isVisible());
        const PageAhead::Shown before = PageAhead::shownOf(page);
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), PageAhead::State::Unneeded);
        QCOMPARE(w.madePage(), page);
        const PageAhead::Shown after = PageAhead::shownOf(page);
        QCOMPARE(after.panel, before.panel);
        QCOMPARE(after.table, before.table);
        QCOMPARE(after.image, before.image);
    }

    // The games view opened before the moment, the coach on another page of
    // a game: the page is made beside it, hidden, and the shown page stays.
    void madeBesideTheShownPage()
    {
        PageAhead::Window w;
        QVERIFY(w.start());
        w.arm();
        w.journey.clickHeader(eViewSpiele);
        w.chooseGame();
        BX_UI_ViewWidget_SpielBody *body = w.madeBody();
        QVERIFY(body);
        const int shownPage = body->currentPage();
        QVERIFY(shownPage != PageAhead::evaluationIndex);
        QVERIFY(!body->isPageBuilt(PageAhead::evaluationIndex));
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), PageAhead::State::Made);
        QVERIFY(body->isPageBuilt(PageAhead::evaluationIndex));
        QCOMPARE(body->currentPage(), shownPage);
        QVERIFY(!w.madePage()->isVisible());
        w.clickPage("pushButtonAuswertung");
        QVERIFY(w.madePage()->isVisible());
        QCOMPARE(body->currentPage(), PageAhead::evaluationIndex);
    }

    void showsWhatAPageMadeOnTheClickShows_data()
    {
        QTest::addColumn<int>("meanwhile");
        BX_TestFaces::addColumn();
        const QList<QPair<const char *, int>> rows = {
            {"the game chosen then", PageAhead::eNothing},
            {"the guests' side chosen then", PageAhead::eGuestSideGame},
            {"other games afterwards", PageAhead::eOtherGameAfterwards},
            {"language switched meanwhile", PageAhead::eLanguageSwitch},
            {"another file meanwhile", PageAhead::eAnotherFile},
            {"zoom steps meanwhile", PageAhead::eZoomStep},
            {"an attack recorded meanwhile", PageAhead::eRecordedAttack},
        };
        for (const auto &row : rows)
            for (int face : BX_TestFaces::all())
                QTest::newRow(qPrintable(QLatin1String(row.first) + BX_TestFaces::suffix(face))) << row.second << face;
    }
    // The same way to the evaluation page with the page made on the click
    // and with it made ahead: the same figures, rows, widths and pixels.
    void showsWhatAPageMadeOnTheClickShows()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, meanwhile);
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        QString error;
        const QList<PageAhead::Shown> onClick = PageAhead::walk(false, meanwhile, second, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        BX_Test::clearSettings();
        const QString secondAgain = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(secondAgain));
        const QList<PageAhead::Shown> ahead = PageAhead::walk(true, meanwhile, secondAgain, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(ahead.size(), onClick.size());
        QVERIFY(!onClick.isEmpty());
        for (int i = 0; i < int(onClick.size()); ++i) {
            QVERIFY2(ahead[i].panel == onClick[i].panel,
                     qPrintable(BX_Test::differingLines(onClick[i].panel, ahead[i].panel).join(QLatin1Char('\n'))));
            QVERIFY2(ahead[i].table == onClick[i].table,
                     qPrintable(BX_Test::differingLines(onClick[i].table, ahead[i].table).join(QLatin1Char('\n'))));
            // a squad of twelve with their figures
            QVERIFY(onClick[i].table.size() > 12);
            QVERIFY(!onClick[i].image.isNull());
            QCOMPARE(ahead[i].image, onClick[i].image);
        }
        if (meanwhile == PageAhead::eOtherGameAfterwards)
            QVERIFY(onClick[0].table != onClick[1].table);
    }
};

BX_TEST_CLASS(TstEvaluationPageAhead)
#include "tst_evaluationpageahead.moc"
