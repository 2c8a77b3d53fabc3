// The evaluation page made at an idle moment while the coach is somewhere
// else must be a quiet guest: the view the coach works in keeps its zoom
// arrows, its pending edits, its focus and its place; nothing is asked,
// saved or stored. A live recording is never held up by it, and the page,
// made ahead and then left through an empty file or a team without games,
// shows what a page made on the click shows.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DataBase.h"
#include "BX_TestEvaluationAhead.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungAhead.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace BX_TstEvaluationAheadQuiet {

using BX_TestEvaluationAhead::evaluationIndex;
using BX_TestEvaluationAhead::settle;
using BX_TestEvaluationAhead::State;

struct Window : BX_TestEvaluationAhead::WindowBase
{
    BX_DB_Entity *entity(eEntityType type, int id) const { return db()->getTableModel(type)->getEntity(id); }
    void choose(BX_DB_Entity *entity, BX_DB_Entity *parent)
    {
        BX_UI_ExplorerItem item(entity, parent, nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    void chooseGame()
    {
        choose(entity(eEntitySpiel, journey.fixture().firstGame), entity(eEntityTeam, journey.fixture().teamHerren));
    }
    void useFile(const QString &path, bool isNew)
    {
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        if (isNew)
            journey.window()->on_databaseNew();
        else
            journey.window()->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();
    }
};

// the header's zoom arrows as the coach sees them
QString zoomArrows(const Window &w)
{
    auto *increase = w.journey.find<QToolButton>(QStringLiteral("toolButtonIncreaseFontSize"));
    auto *decrease = w.journey.find<QToolButton>(QStringLiteral("toolButtonDecreaseFontSize"));
    if (!increase || !decrease)
        return QStringLiteral("no arrows");
    return QStringLiteral("increase %1, decrease %2")
        .arg(increase->isEnabled() ? "on" : "off", decrease->isEnabled() ? "on" : "off");
}

// what the coach sees of the evaluation page: its texts, cells, widths and pixels
QStringList shownOf(BX_UI_ViewWidget_SpielBodyAuswertung *page, QImage *image)
{
    settle();
    QStringList shown = BX_TestEvaluationAhead::panelColumns(page);
    shown += BX_TestEvaluationAhead::tableShown(page);
    *image = page->grab().toImage();
    return shown;
}

enum eMeanwhile { eEmptyFileThenBack, eTeamWithoutGamesFirst, eGamesListFirst };

// the way to the evaluation page, the page made ahead or not
QStringList walk(bool madeAhead, int meanwhile, const QString &emptyFile, QImage *image, QString *error)
{
    Window w;
    if (!w.start()) {
        *error = QStringLiteral("the window did not start");
        return {};
    }
    const QString clubFile = w.journey.databasePath();
    if (madeAhead) {
        w.arm();
        w.ahead->idleReached();
        if (w.ahead->state() != State::Made || !w.madePage()) {
            *error = QStringLiteral("the page was not made ahead");
            return {};
        }
    }
    switch (meanwhile) {
    case eEmptyFileThenBack:
        w.useFile(emptyFile, true);
        if (w.db()->getTableModel(eEntitySpiel)->rowCount() != 0) {
            *error = QStringLiteral("the new file is not empty");
            return {};
        }
        w.journey.clickHeader(eViewSpiele);
        w.journey.clickHeader(eViewTeams);
        w.useFile(clubFile, false);
        break;
    case eTeamWithoutGamesFirst:
        w.journey.clickHeader(eViewSpiele);
        w.choose(w.entity(eEntityTeam, w.journey.fixture().teamJugend), nullptr);
        break;
    case eGamesListFirst:
        w.journey.clickHeader(eViewSpiele);
        w.choose(w.entity(eEntityTeam, w.journey.fixture().teamHerren), nullptr);
        break;
    default:
        break;
    }
    w.journey.clickHeader(eViewSpiele);
    w.chooseGame();
    w.clickPage("pushButtonAuswertung");
    BX_UI_ViewWidget_SpielBodyAuswertung *page = w.view()->body()->evaluationPage();
    if (!page->isVisible()) {
        *error = QStringLiteral("the page is not shown");
        return {};
    }
    const QStringList shown = shownOf(page, image);
    w.journey.answerNext({"Nein"});
    return shown;
}

}

namespace Quiet = BX_TstEvaluationAheadQuiet;

class TstEvaluationPageAheadQuiet : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void theShownViewKeepsItsZoomArrows_data()
    {
        QTest::addColumn<bool>("gamesAtTheTop");
        QTest::newRow("the games at their largest step") << true;
        QTest::newRow("the games at their smallest step") << false;
    }
    // The coach in the teams view at a middle zoom step, the games view at
    // one end of its steps: made ahead, the games body must not tell the
    // header's arrows its own limits.
    void theShownViewKeepsItsZoomArrows()
    {
        QFETCH(bool, gamesAtTheTop);
        Quiet::Window w;
        QVERIFY(w.start());
        BX_Util_Sizing *sizing = w.db()->getSizing();
        sizing->setSpielSizeIndex(gamesAtTheTop ? sizing->getMaxSizeIndex() : sizing->getMinSizeIndex());
        sizing->setTeamSizeIndex((sizing->getMinSizeIndex() + sizing->getMaxSizeIndex()) / 2);
        w.journey.clickHeader(eViewTermine);
        w.journey.clickHeader(eViewTeams);
        const QString before = Quiet::zoomArrows(w);
        QCOMPARE(before, QStringLiteral("increase on, decrease on"));
        w.arm();
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), Quiet::State::Made);
        Quiet::settle();
        QCOMPARE(Quiet::zoomArrows(w), before);
        // the games view, opened, shows its own limits
        w.journey.clickHeader(eViewSpiele);
        QCOMPARE(Quiet::zoomArrows(w),
                 gamesAtTheTop ? QStringLiteral("increase off, decrease on") : QStringLiteral("increase on, decrease off"));
        w.journey.clickHeader(eViewTeams);
        QCOMPARE(Quiet::zoomArrows(w), before);
    }

    // The coach left an appointment's change pending in the appointments
    // view: the making asks nothing, keeps the change pending, and leaves
    // the view, its selection, the focus, the title and the stored settings
    // as they were.
    void aPendingEditElsewhereStaysUntouched()
    {
        Quiet::Window w;
        QVERIFY(w.start());
        w.journey.clickHeader(eViewTermine);
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(w.db()->getTableModel(eEntityTermin));
        QVERIFY(termine);
        BX_DB_Entity *team = w.entity(eEntityTeam, w.journey.fixture().teamHerren);
        QVERIFY(termine->setEntityFilter(team));
        QVERIFY(termine->rowCount() > 0);
        auto *moved = static_cast<BX_DB_EntityTermin *>(termine->getRecord(0));
        QVERIFY(moved);
        QVERIFY(termine->setTeam(moved, w.journey.fixture().teamDamen));
        QVERIFY(termine->isDirty());

        BX_UI_Application *window = w.journey.window();
        QSettings settings;
        settings.sync();
        QStringList storedBefore;
        for (const QString &key : settings.allKeys())
            storedBefore << key + QLatin1Char('=') + settings.value(key).toString();
        const int boxes = int(w.journey.boxes().size());
        const QString title = window->windowTitle();
        QWidget *focus = QApplication::focusWidget();
        BX_DB_Current *current = w.db()->getCurrent();
        const int viewMode = current->currentViewMode;
        const int spielView = current->currentSpielView;
        const auto selection = current->currentEntity;

        w.arm();
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), Quiet::State::Made);
        Quiet::settle();

        QCOMPARE(int(w.journey.boxes().size()), boxes);
        QVERIFY(termine->isDirty());
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(current->currentViewMode, viewMode);
        QCOMPARE(current->currentSpielView, spielView);
        QVERIFY(current->currentEntity == selection);
        QVERIFY(!w.view()->isVisible());
        settings.sync();
        QStringList storedAfter;
        for (const QString &key : settings.allKeys())
            storedAfter << key + QLatin1Char('=') + settings.value(key).toString();
        QCOMPARE(storedAfter, storedBefore);
        termine->revertModel();
    }

    // A live recording: the coach may not touch the window for seconds while
    // watching the court, and any hold would stop the stopwatch's display
    // and a tap. Nothing is made while it runs; after it, the next moment
    // makes the page.
    void notMadeDuringALiveRecording()
    {
        Quiet::Window w;
        QVERIFY(w.start());
        w.journey.clickHeader(eViewSpiele);
        w.chooseGame();
        BX_UI_ViewWidget_SpielBody *body = w.view()->body();
        QCOMPARE(body->currentPage(), 0);
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(body->recordingPage());
        QVERIFY(page && page->isVisible());
        auto *startStop = page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        QTest::mouseClick(startStop, Qt::LeftButton);
        QVERIFY(page->isRecording());
        QVERIFY(!body->isPageBuilt(Quiet::evaluationIndex));

        w.arm();
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), Quiet::State::Waiting);
        QVERIFY(w.ahead->remainingWait() > 0);
        QVERIFY(!body->isPageBuilt(Quiet::evaluationIndex));

        QTest::mouseClick(startStop, Qt::LeftButton);
        QVERIFY(!page->isRecording());
        w.ahead->idleReached();
        QCOMPARE(w.ahead->state(), Quiet::State::Made);
        QVERIFY(body->isPageBuilt(Quiet::evaluationIndex));
        QVERIFY(page->isVisible());
        w.journey.answerNext({"Nein"});
    }

    void showsWhatAPageMadeOnTheClickShows_data()
    {
        QTest::addColumn<int>("meanwhile");
        QTest::newRow("an empty file, then the club's again") << int(Quiet::eEmptyFileThenBack);
        QTest::newRow("a team without games first") << int(Quiet::eTeamWithoutGamesFirst);
        QTest::newRow("the games list first") << int(Quiet::eGamesListFirst);
    }
    void showsWhatAPageMadeOnTheClickShows()
    {
        QFETCH(int, meanwhile);
        QString error;
        QImage onClickImage;
        const QStringList onClick =
            Quiet::walk(false, meanwhile, BX_Test::tempDatabasePath(), &onClickImage, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        BX_Test::clearSettings();
        QImage aheadImage;
        const QStringList ahead = Quiet::walk(true, meanwhile, BX_Test::tempDatabasePath(), &aheadImage, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(onClick.size() > 12);
        QCOMPARE(ahead, onClick);
        QVERIFY(!onClickImage.isNull());
        QCOMPARE(aheadImage, onClickImage);
    }
};

BX_TEST_CLASS(TstEvaluationPageAheadQuiet)
#include "tst_evaluationpageaheadquiet.moc"
