// The floating court-and-goal panel: its layout at a known screen, the shared
// zoom step with its ends, the stored position clamped into the page, and a
// drag that moves the whole panel and writes its place on every step.
#include "BX_DB_Action.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"
#include "BX_Util_Sizing.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Each test builds a fresh page with a panel on it and checks pixel geometry. That geometry
// depends on the 1920x1080 screen at 96 dpi set in init().
class Spielfeld : public QObject
{
    Q_OBJECT

    struct Page
    {
        std::unique_ptr<BX_DataBase> db;
        std::unique_ptr<QWidget> page;
        BX_UI_ViewWidget_SpielBodySpielfeld *panel = nullptr;

        // The panel is a child of the page and stays hidden until a test calls setInactive. The
        // page is shown so that the panel can become visible.
        explicit Page(QSize pageSize = QSize(1200, 800))
        {
            db = std::make_unique<BX_DataBase>(nullptr);
            page = std::make_unique<QWidget>();
            page->resize(pageSize);
            panel = new BX_UI_ViewWidget_SpielBodySpielfeld(db.get(), QStringLiteral("SpielfeldTest"), page.get());
            panel->hide();
            page->show();
        }
        // The page goes first, and with it the panel as its child, before the database the panel
        // was made with.
        ~Page()
        {
            page.reset();
            db.reset();
        }
    };

private slots:
    void init()
    {
        // Stored positions and the zoom step are cleared. The fixed screen makes every expected
        // pixel value below reproducible.
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
    }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    void layoutAtFullHd()
    {
        Page p;
        p.panel->setInactive(false);
        QVERIFY(p.panel->isVisible());
        // At step 3 the width is 230 for the court (1920·0.12), plus 384 for the goal, plus three
        // gaps of 19 (1% of 1920), plus 28 (1.5%), which gives 699.
        QCOMPARE(p.panel->size(), QSize(699, 268));
        QCOMPARE(p.panel->courtBoard()->geometry(), QRect(19, 19, 230, 230));
        QCOMPARE(p.panel->goalBoard()->geometry().topLeft(), QPoint(268, 19));
        QCOMPARE(p.panel->goalBoard()->width(), 384);
        QCOMPARE(p.panel->hideRect(), QRect(661, 9, 28, 28));
        QCOMPARE(p.panel->increaseRect(), QRect(661, 47, 28, 28));
        QCOMPARE(p.panel->decreaseRect(), QRect(661, 84, 28, 28));
        p.panel->setInactive(true);
        QVERIFY(!p.panel->isVisible());
        QVERIFY(p.panel->courtBoard()->isInactive());
    }

    void zoomStopsAtBothEnds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<int>("expectedStep");
        QTest::addColumn<int>("expectedCourt");
        // At the top step 7 and the bottom step 0 a click leaves the step unchanged. The court
        // stays at factor 2.0 (460 px) or 0.5 (115 px).
        QTest::newRow("in at 7") << 7 << true << 7 << int(1920 * 0.12 * 2.0);
        QTest::newRow("out at 0") << 0 << false << 0 << int(1920 * 0.12 * 0.5);
        QTest::newRow("in at 3") << 3 << true << 4 << 276;
        QTest::newRow("out at 3") << 3 << false << 2 << 184;
    }

    void zoomStopsAtBothEnds()
    {
        QFETCH(int, start);
        QFETCH(bool, increase);
        QFETCH(int, expectedStep);
        QFETCH(int, expectedCourt);
        // The page is 1900 wide, so even the step-7 panel fits and no clamping disturbs the
        // widths.
        Page p(QSize(1900, 1000));
        p.db->getSizing()->setSpielfeldSizeIndex(start);
        // the boards were made at step 3; a panel made now takes the step
        auto *panel = new BX_UI_ViewWidget_SpielBodySpielfeld(p.db.get(), QStringLiteral("Zoom"), p.page.get());
        panel->setInactive(false);
        const QRect button = increase ? panel->increaseRect() : panel->decreaseRect();
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, button.center());
        QCOMPARE(p.db->getSizing()->getSpielfeldSizeIndex(), expectedStep);
        QCOMPARE(panel->courtBoard()->width(), expectedCourt);
        // The width is checked as court plus goal plus three scaled gaps of 1% of the screen width
        // and one of 1.5%, the same sum as the 699 at step 3.
        QCOMPARE(panel->width(), panel->courtBoard()->width() + panel->goalBoard()->width()
                                     + 3 * int(1920 * 0.01 * BX_Util_Sizing::sizeFactor(expectedStep))
                                     + int(1920 * 0.015 * BX_Util_Sizing::sizeFactor(expectedStep)));
    }

    // The stored corner is 250,100. At step 4, 250+839 exceeds the page's 1000, so x becomes 161.
    // After shrinking, 161+699=860 still fits, so x stays 161 and does not return to 250.
    void zoomKeepsCornerOrMovesBackInside()
    {
        Page p(QSize(1000, 700));
        QSettings().setValue(QStringLiteral("SpielfeldTestLeft"), 250);
        QSettings().setValue(QStringLiteral("SpielfeldTestTop"), 100);
        p.panel->setInactive(false);
        QCOMPARE(p.panel->pos(), QPoint(250, 100));
        p.panel->increaseSize(); // 839 wide at step 4: moved back inside
        QCOMPARE(p.panel->width(), 839);
        QCOMPARE(p.panel->pos(), QPoint(1000 - 839, 100));
        p.panel->decreaseSize(); // smaller again: keeps its corner
        QCOMPARE(p.panel->width(), 699);
        QCOMPARE(p.panel->pos(), QPoint(161, 100));
    }

    // x 5000 is clamped to 1000−699=301 and y −40 to 0.
    void storedPositionIsClampedIntoPage()
    {
        Page p(QSize(1000, 700));
        QSettings().setValue(QStringLiteral("SpielfeldTestLeft"), 5000);
        QSettings().setValue(QStringLiteral("SpielfeldTestTop"), -40);
        p.panel->setInactive(false);
        QCOMPARE(p.panel->pos(), QPoint(1000 - 699, 0));
        p.panel->hide();
        // every show returns to the stored place
        QSettings().setValue(QStringLiteral("SpielfeldTestLeft"), 10);
        QSettings().setValue(QStringLiteral("SpielfeldTestTop"), 20);
        // With false as the second argument the panel is still shown: only the court is inactive
        // while the goal board stays active.
        p.panel->setInactive(true, false);
        QVERIFY(p.panel->isVisible());
        QVERIFY(p.panel->courtBoard()->isInactive());
        QVERIFY(!p.panel->goalBoard()->isInactive());
        QCOMPARE(p.panel->pos(), QPoint(10, 20));
    }

    // With settings cleared the panel starts at 0,0. Each mouse move must move it and write
    // Left/Top at once, not only on release.
    void dragOnCourtMovesPanelAndWritesEveryStep()
    {
        Page p;
        p.panel->setInactive(false);
        QCOMPARE(p.panel->pos(), QPoint(0, 0));
        BX_UI_PaintWidget *court = p.panel->courtBoard();
        const QPoint start(50, 50);
        const QPointF globalStart = court->mapToGlobal(QPointF(start));
        QTest::mousePress(court, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 3; ++step) {
            // the mouse moves on the screen; the board moves along under it
            QMouseEvent move(QEvent::MouseMove, QPointF(start), globalStart + QPointF(10 * step, 5 * step), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(court, &move);
            QCOMPARE(p.panel->pos(), QPoint(10 * step, 5 * step));
            QCOMPARE(QSettings().value(QStringLiteral("SpielfeldTestLeft")).toInt(), 10 * step);
            QCOMPARE(QSettings().value(QStringLiteral("SpielfeldTestTop")).toInt(), 5 * step);
        }
        QTest::mouseRelease(court, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 15));
    }

    void closeButtonHides()
    {
        Page p;
        p.panel->setInactive(false);
        // A click on the centre of hideRect hides the panel.
        QTest::mouseClick(p.panel, Qt::LeftButton, Qt::NoModifier, p.panel->hideRect().center());
        QVERIFY(!p.panel->isVisible());
    }

    // The court is 230 px wide at step 3, so the click at x 115 is half way and is stored as 500,
    // and y 46 as 200. On the 384-wide goal, x 96 gives 250.
    void positionOnBoardsReachesBothActionsAndIsRelayed()
    {
        Page p;
        BX_DB_Action team;
        team.action = eActionTor;
        BX_DB_Action player;
        player.action = eActionTor;
        p.panel->setActiveAction(&team, &player, true);
        p.panel->setInactive(false);
        QSignalSpy changed(p.panel, &BX_UI_ViewWidget_SpielBodySpielfeld::activeActionChanged);
        QTest::mouseClick(p.panel->courtBoard(), Qt::LeftButton, Qt::NoModifier, QPoint(115, 46));
        QTest::mouseClick(p.panel->goalBoard(), Qt::LeftButton, Qt::NoModifier, QPoint(96, 48));
        // There is one signal for each board clicked.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(QList<int>({team.x1, team.y1, team.x2, team.y2}), QList<int>({500, 200, 250, 125}));
        // Both the team's action and the player's action given to setActiveAction receive the same
        // coordinates.
        QCOMPARE(QList<int>({player.x1, player.y1, player.x2, player.y2}), QList<int>({500, 200, 250, 125}));
    }
};

BX_TEST_CLASS(Spielfeld)
#include "tst_spielfeld.moc"
