// Every main view in the states a coach sees, at both screen sizes and in the
// three languages, checked against the legibility rule: a team with its
// pages and a player, an appointment, a game on each of its four pages with
// the recording started, a set play and the web view.
#include "BX_TestLayout.h"

#include "../games/BX_TestGamesChoice.h"

#include "BX_DB_DelegateTermine.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget.h"
#include "BX_Util_Global.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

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
        BX_TEST_FACE_ROW();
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
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewTermine);
        QVERIFY(walk.clickExplorer(eEntityTermin));
        walk.check(QStringLiteral("appointment"));
        walk.verifyAtMost(known());
        attendanceFits(walk);
    }

private:
    // The six status buttons of the attendance table are painted by its
    // delegate, so the legibility walk does not see them: each button's text
    // must fit the button, and the remark column must stay in view (a status
    // column sized for long texts once pushed it out of the window).
    static void attendanceFits(BX_TestLayout::Walk &walk)
    {
        auto *table = walk.window()->findChild<QTableView *>(QStringLiteral("tableViewTermine"));
        QVERIFY(table && table->isVisible());
        auto *delegate = qobject_cast<BX_DB_DelegateTermine *>(table->itemDelegate());
        QVERIFY(delegate);
        QVERIFY(table->model()->rowCount() > 1);

        const QHeaderView *header = table->horizontalHeader();
        const int remark = BX_DB_ViewModelTermine::eBemerkung;
        QVERIFY2(header->sectionViewportPosition(remark) + header->sectionSize(remark) / 2 <= table->viewport()->width(),
                 qPrintable(QStringLiteral("remark column starts at %1 of %2 px")
                                .arg(header->sectionViewportPosition(remark))
                                .arg(table->viewport()->width())));

        // the active button's text is bold: the widest form of each text
        QFont bold = table->font();
        bold.setWeight(QFont::Bold);
        const QFontMetrics metrics(bold);
        const int buttonWidth = header->sectionSize(BX_DB_ViewModelTermine::eStatus) / delegate->buttonCount();
        using G = BX_Util_Global;
        for (const QString &status : {QString(G::trNichtErfasst()), QString(G::trAnwesend()), QString(G::trPassiv()),
                                      QString(G::trEntschuldigt()), QString(G::trUnentschuldigt()),
                                      QString(G::trVerletzt())}) {
            // the text is drawn inside the button's frame, a few pixels in
            QVERIFY2(metrics.horizontalAdvance(status) <= buttonWidth - 6,
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, the button has %3 px")
                                    .arg(status)
                                    .arg(metrics.horizontalAdvance(status))
                                    .arg(buttonWidth - 6)));
        }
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
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, walk.journey.fixture().firstGame));
        walk.check(QStringLiteral("game recording page"));
        walk.checkNames(QStringLiteral("game recording page"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.checkRecording(QStringLiteral("game recording started"));
        // the other pages are open while no recording runs
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.settle();
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        walk.check(QStringLiteral("game first half"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz2")));
        walk.check(QStringLiteral("game second half"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAuswertung")));
        walk.check(QStringLiteral("game evaluation"));
        QVERIFY2(walk.clean(), walk.report());
    }

    // The recording page's attack strip shows every line of both sides'
    // attacks, the court laid over the page for a throw's position covers
    // none of its buttons, and the evaluation's and the team statistics'
    // tables reach all their cells: in the window maximised on a laptop and
    // on a large screen, and again after the language is switched while
    // they are shown and after the window is made smaller and larger again.
    void stripCourtAndTablesInEveryState_data() { BX_TestLayout::addScreensAndLanguages(); }
    void stripCourtAndTablesInEveryState()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        BX_TestLayout::maximiseOnALaptop(walk);
        QVERIFY(walk.start());
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        const QSize full = walk.window()->size();
        const QSize normal(screen.width() * 65 / 100, screen.height() * 65 / 100);
        const int other = (language + 1) % 3;
        using BX_TestLayout::note;
        const auto recordingStates = [&walk, full](const QString &state) {
            walk.settle();
            note(walk, state, BX_TestLayout::attackStripFaults(walk.window()));
            note(walk, state, BX_TestLayout::courtFaults(walk.window()));
            // the names are asked of the window maximised or filling the screen
            if (walk.window()->size() == full)
                walk.checkNames(state);
        };

        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, walk.journey.fixture().firstGame));
        recordingStates(QStringLiteral("recording page"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        recordingStates(QStringLiteral("recording started"));
        // throw positions recorded, the first attack chosen and a goal given
        // to it: the court opens for the throw's position
        auto *positions = walk.window()->findChild<QAbstractButton *>(QStringLiteral("pushButtonPositionErfassen"));
        QVERIFY(positions && positions->isVisible());
        if (!positions->isChecked())
            QTest::mouseClick(positions, Qt::LeftButton);
        QWidget *tile = nullptr;
        for (QWidget *w : walk.window()->findChildren<QWidget *>())
            if (w->inherits("BX_UI_ViewWidget_SpielBodyAction") && w->isVisible() && (!tile || w->x() < tile->x()))
                tile = w;
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        walk.settle();
        QWidget *court = nullptr;
        for (QWidget *w : walk.window()->findChildren<QWidget *>())
            if (w->inherits("BX_UI_ViewWidget_SpielBodySpielfeld") && w->parentWidget()->inherits("BX_UI_ViewWidget_SpielBodyAufzeichnung"))
                court = w;
        QVERIFY(court);
        // a goal already recorded for the attack is taken back by the first click
        for (int click = 0; click < 2 && !court->isVisible(); ++click) {
            QVERIFY(walk.journey.click(QStringLiteral("toolButtonTor")));
            walk.settle();
        }
        QVERIFY(court->isVisible());
        recordingStates(QStringLiteral("court open"));
        BX_TestGames::switchLanguage(walk.journey, eLanguageType(other));
        QVERIFY(court->isVisible());
        recordingStates(QStringLiteral("court open, language switched"));
        walk.window()->resize(normal);
        recordingStates(QStringLiteral("court open, normal window"));
        walk.window()->resize(full);
        recordingStates(QStringLiteral("court open, window filled again"));
        BX_TestGames::switchLanguage(walk.journey, eLanguageType(language));
        recordingStates(QStringLiteral("court open, language switched back"));

        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.settle();
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAuswertung")));
        walk.settle();
        note(walk, QStringLiteral("evaluation"), BX_TestLayout::tableFaults(walk.window()));
        BX_TestGames::switchLanguage(walk.journey, eLanguageType(other));
        walk.settle();
        note(walk, QStringLiteral("evaluation, language switched"), BX_TestLayout::tableFaults(walk.window()));
        walk.window()->resize(normal);
        walk.settle();
        note(walk, QStringLiteral("evaluation, normal window"), BX_TestLayout::tableFaults(walk.window()));
        walk.window()->resize(full);
        walk.settle();
        note(walk, QStringLiteral("evaluation, window filled again"), BX_TestLayout::tableFaults(walk.window()));

        walk.journey.clickHeader(eViewTeams);
        QVERIFY(walk.clickExplorer(eEntityTeam, walk.journey.fixture().teamHerren));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonStatistik")));
        walk.settle();
        note(walk, QStringLiteral("team statistics"), BX_TestLayout::tableFaults(walk.window()));
        BX_TestGames::switchLanguage(walk.journey, eLanguageType(language));
        walk.settle();
        note(walk, QStringLiteral("team statistics, language switched back"), BX_TestLayout::tableFaults(walk.window()));
        QVERIFY2(walk.clean(), walk.report());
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
        BX_TEST_FACE_ROW();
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

BX_TEST_CLASS_FACES(TstLayoutTeam)
BX_TEST_CLASS_FACES(TstLayoutAppointment)
BX_TEST_CLASS_FACES(TstLayoutGame)
BX_TEST_CLASS_FACES(TstLayoutPlaybookAndWeb)

#include "tst_layout_views.moc"
