// Every main view in the states a coach sees, at both screen sizes and in the
// three languages, checked against the legibility rule: a team with its
// pages and a player, an appointment, a game on each of its four pages with
// the recording started, a set play and the web view.
#include "BX_TestLayout.h"

#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget.h"

#include <QPushButton>

class TstLayoutTeam : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

private slots:
    void teamPagesAndPlayer_data() { BX_TestLayout::addScreensAndLanguages(); }
    void teamPagesAndPlayer()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewTeams);
        QVERIFY(walk.clickExplorer(eEntityTeam, walk.journey.fixture().teamHerren));
        walk.check(QStringLiteral("team squad"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAnwesenheit")));
        walk.check(QStringLiteral("team attendance"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonStatistik")));
        walk.check(QStringLiteral("team statistics"));
        // the squad page's button (the explorer's clip filter has one of that name too)
        auto *squad = walk.window()->view(eViewTeams)->findChild<QPushButton *>(QStringLiteral("pushButtonSpieler"));
        QVERIFY(squad && squad->isVisible());
        QTest::mouseClick(squad, Qt::LeftButton);
        QVERIFY(walk.clickExplorer(eEntitySpieler));
        walk.check(QStringLiteral("team with a player"));
        walk.verifyAtMost(known());
    }
};

class TstLayoutAppointment : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

private slots:
    void appointment_data() { BX_TestLayout::addScreensAndLanguages(); }
    void appointment()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewTermine);
        QVERIFY(walk.clickExplorer(eEntityTermin));
        walk.check(QStringLiteral("appointment"));
        walk.verifyAtMost(known());
    }
};

class TstLayoutGame : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

private slots:
    void init()
    {
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
    }

    void fourPagesWithRecording_data() { BX_TestLayout::addScreensAndLanguages(); }
    void fourPagesWithRecording()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, walk.journey.fixture().firstGame));
        walk.check(QStringLiteral("game recording page"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.check(QStringLiteral("game recording started"));
        // the other pages are open while no recording runs
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.settle();
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        walk.check(QStringLiteral("game first half"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz2")));
        walk.check(QStringLiteral("game second half"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAuswertung")));
        walk.check(QStringLiteral("game evaluation"));
        walk.verifyAtMost(known());
    }
};

class TstLayoutPlaybookAndWeb : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

private slots:
    void setPlayAndWebView_data() { BX_TestLayout::addScreensAndLanguages(); }
    void setPlayAndWebView()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewPlaybook);
        QVERIFY(walk.clickExplorer(eEntityALH, walk.journey.fixture().setPlay));
        walk.check(QStringLiteral("set play"));
        walk.journey.clickHeader(eViewWebBrowser);
        walk.check(QStringLiteral("web view"));
        walk.verifyAtMost(known());
    }
};

BX_TEST_CLASS(TstLayoutTeam)
BX_TEST_CLASS(TstLayoutAppointment)
BX_TEST_CLASS(TstLayoutGame)
BX_TEST_CLASS(TstLayoutPlaybookAndWeb)

#include "tst_layout_views.moc"
