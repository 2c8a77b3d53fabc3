// The games body builds the page the coach left a game on with itself and
// each other page of a game the first time the coach opens (or prints) it.
// Until then the window holds none of its widgets; once opened a page shows at once what it always showed: the
// half's grid with its players, attacks and buttons, the evaluation's
// table and figures, the recording page's squads. This holds for a page
// first opened after another file was opened and after a zoom step, its
// signals are heard once, and an edit made on it still reaches the file.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeit.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeiten.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_StyleSheet.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum eShownPage { eShownRecording = 0, eShownHalf1 = 1, eShownHalf2 = 2, eShownEvaluation = 3 };
enum eBeforeShowing { eBeforeNothing = 0, eBeforeAnotherFile = 1, eBeforeZoomStep = 2 };

const char *const onDemandButtons[] = {"pushButtonAufzeichnung", "pushButtonHz1", "pushButtonHz2", "pushButtonAuswertung"};
// the name of each page's own widget, found in the window once it is built
const char *const onDemandNames[] = {"BX_UI_ViewWidget_SpielBodyAufzeichnung", "BX_UI_ViewWidget_SpielBodyHalbzeit1",
                                 "BX_UI_ViewWidget_SpielBodyHalbzeit2", "BX_UI_ViewWidget_SpielBodyAuswertung"};

// The real main window on the club fixture with its games view shown and
// the men's first game (20.09.2025, twelve players a side of ours, twelve
// attacks a half) chosen under the men's team.
struct OnDemandWindow
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Spiel *view = nullptr;

    // stored: the page the coach left the games view on
    bool start(int stored)
    {
        BX_TestTeam::registerTypes();
        QSettings().setValue(QStringLiteral("currentSpielView"), stored);
        if (!journey.start())
            return false;
        journey.clickHeader(eViewSpiele);
        view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        return view && view->isVisible();
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_UI_ViewWidget_SpielBody *body() const { return view->findChild<BX_UI_ViewWidget_SpielBody *>(); }
    BX_DB_EntitySpiel *game() const
    {
        return static_cast<BX_DB_EntitySpiel *>(db()->getTableModel(eEntitySpiel)->getEntity(journey.fixture().firstGame));
    }
    BX_DB_Entity *team() const { return db()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren); }
    // the explorer's click on the men's team or on their first game under it
    void chooseTeam()
    {
        BX_UI_ExplorerItem item(team(), nullptr, nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    void chooseGame()
    {
        BX_UI_ExplorerItem item(game(), team(), nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    void clickPage(int index) { QTest::mouseClick(button(onDemandButtons[index]), Qt::LeftButton); }
    QPushButton *button(const char *name) const { return view->findChild<QPushButton *>(QLatin1String(name)); }
    QWidget *builtPage(int index) const { return view->findChild<QWidget *>(QLatin1String(onDemandNames[index])); }
    QStringList file(const QString &sql) const { return BX_TestTeam::fileRows(journey.databasePath(), sql); }

    // the menu's "open" with the file dialog answering the given file
    void openAnother(const QString &path)
    {
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        journey.window()->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();
    }
};

// the texts of one column of a table's shown rows
QStringList shownColumn(const QAbstractItemView *table, int c)
{
    QStringList texts;
    const QAbstractItemModel *model = table->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (!qobject_cast<const QTableView *>(table)->isRowHidden(r))
            texts << model->index(r, c).data().toString();
    return texts;
}

// the names of the players of our side of the game as the file has them, sorted
QStringList ownPlayersOfGame(const OnDemandWindow &w)
{
    QStringList names = w.file(QStringLiteral("SELECT s.name FROM spiel_spieler ss JOIN spieler s ON s.id = ss.spieler "
                                              "WHERE ss.spiel_termin = %1 AND ss.team = %2")
                                   .arg(w.journey.fixture().firstGame)
                                   .arg(w.journey.fixture().teamHerren));
    names.sort();
    return names;
}

// the shown rows' first-column texts that name one of the given players, sorted
QStringList shownNamesAmong(const QStringList &shown, const QStringList &players)
{
    QStringList found;
    for (const QString &text : shown)
        if (players.contains(text))
            found << text;
    found.sort();
    return found;
}

// What a game page shows when it is opened: the game's players, attacks
// and figures, the page's texts, and the sheets of the zoom step in force.
void verifyShows(const OnDemandWindow &w, int index)
{
    QWidget *page = w.builtPage(index);
    QVERIFY(page && page->isVisible());
        const QString tableSheet = BX_Util_StyleSheet::tableView(BX_UI_GamesStyle::px(w.db()));
    const QStringList players = ownPlayersOfGame(w);
    QCOMPARE(players.size(), 12);
    BX_DB_EntitySpiel *game = w.game();

    if (index == eShownHalf1 || index == eShownHalf2) {
        auto *half = w.body()->halfPage(index - 1);
        QCOMPARE(static_cast<QWidget *>(half), page);
        QVERIFY(half->tableView()->isVisible());
        QCOMPARE(half->spinBox()->value(), game->nActions(index - 1));
        QCOMPARE(half->spinBox()->value(), 12);
        QCOMPARE(half->tableView()->model()->columnCount(), 12 + 3);
        QCOMPARE(shownNamesAmong(shownColumn(half->tableView(), 0), players), players);
        QCOMPARE(half->findChild<QLabel *>(QStringLiteral("labelAngriffe"))->text(),
                 QStringLiteral("Anzahl Angriffe"));
        QCOMPARE(half->findChild<QPushButton *>(QStringLiteral("pushButtonSpielfeldAnzeigen"))->text(),
                 QStringLiteral("Spielfeld anzeigen"));
        QVERIFY(half->panel()->isVisible());
        QCOMPARE(half->tableView()->styleSheet(), tableSheet);
        QCOMPARE(half->findChild<QLabel *>(QStringLiteral("labelAngriffe"))->styleSheet(),
                 BX_Util_StyleSheet::label(BX_UI_GamesStyle::px(w.db())));
    } else if (index == eShownEvaluation) {
        auto *evaluation = w.body()->evaluationPage();
        QCOMPARE(static_cast<QWidget *>(evaluation), page);
        QVERIFY(evaluation->tableView()->isVisible());
        QVERIFY(evaluation->panel()->isVisible());
        QCOMPARE(shownNamesAmong(shownColumn(evaluation->tableView(), 0), players), players);
        QCOMPARE(evaluation->tableView()->styleSheet(), tableSheet);
        // the panel lists every player of the squad by name
        // (a row's labels new in the shown panel are shown from the event loop)
        QCoreApplication::processEvents();
        QStringList inPanel;
        for (const QLabel *label : evaluation->panel()->playerLabels(0))
            if (label->isVisible())
                inPanel << label->text();
        QCOMPARE(shownNamesAmong(inPanel, players), players);
    } else {
        auto *recording = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(w.body()->recordingPage());
        QCOMPARE(static_cast<QWidget *>(recording), page);
        QVERIFY(recording->ownTable()->isVisible());
        QCOMPARE(shownNamesAmong(shownColumn(recording->ownTable()->tableView(), 1), players)
                     + shownNamesAmong(shownColumn(recording->ownTable()->tableView(), 0), players),
                 players);
        QVERIFY(!recording->ownRow().isEmpty());
        QCOMPARE(recording->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten"))->text(),
                 QStringLiteral("Aufzeichnung starten"));
    }
}

}

class TstGamePagesOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // The games view shown and a team's games listed: of a game's pages only
    // the one the coach left the view on is built. A game shown on it builds
    // no other.
    void onlyTheStoredPageIsBuilt_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("recording") << int(eShownRecording);
        QTest::newRow("first half") << int(eShownHalf1);
        QTest::newRow("second half") << int(eShownHalf2);
        QTest::newRow("evaluation") << int(eShownEvaluation);
    }
    void onlyTheStoredPageIsBuilt()
    {
        QFETCH(int, stored);
        OnDemandWindow w;
        QVERIFY(w.start(stored));
        w.chooseTeam();
        QVERIFY(w.body()->gamesTable()->isVisible());
        for (int index = eShownRecording; index <= eShownEvaluation; ++index) {
            QCOMPARE(w.body()->isPageBuilt(index), index == stored);
            QCOMPARE(w.builtPage(index) != nullptr, index == stored);
        }
        QCOMPARE(w.view->findChild<QWidget *>(QStringLiteral("tableViewHalbzeit")) != nullptr,
                 stored == eShownHalf1 || stored == eShownHalf2);
        QCOMPARE(w.view->findChild<QWidget *>(QStringLiteral("tableViewAuswertung")) != nullptr,
                 stored == eShownEvaluation);

        w.chooseGame();
        QCOMPARE(w.body()->currentPage(), stored);
        for (int index = eShownRecording; index <= eShownEvaluation; ++index) {
            QCOMPARE(w.body()->isPageBuilt(index), index == stored);
            QCOMPARE(w.button(onDemandButtons[index])->isChecked(), index == stored);
        }
        QVERIFY(w.builtPage(stored)->isVisible());
        verifyShows(w, stored);
    }

    void firstShowingShowsThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("before");
        const char *const pages[] = {"recording", "first half", "second half", "evaluation"};
        const char *const befores[] = {"", ", after another file", ", after a zoom step"};
        for (int index = eShownRecording; index <= eShownEvaluation; ++index)
            for (int before = eBeforeNothing; before <= eBeforeZoomStep; ++before)
                QTest::newRow(qPrintable(QString::fromLatin1(pages[index]) + QLatin1String(befores[before])))
                    << index << before;
    }

    // A page opened for the first time (the window left on another page) is
    // shown at once and shows what it always showed.
    void firstShowingShowsThePage()
    {
        QFETCH(int, index);
        QFETCH(int, before);
        // the window starts on a page other than the one looked at
        const int stored = index == eShownRecording ? eShownEvaluation : eShownRecording;
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        OnDemandWindow w;
        QVERIFY(w.start(stored));
        w.chooseGame();
        QVERIFY(w.body()->isPageBuilt(stored));
        const int px = BX_UI_GamesStyle::px(w.db());
        if (before == eBeforeAnotherFile) {
            w.openAnother(second);
            QCOMPARE(w.journey.window()->getDataBasePath(), second);
            w.journey.clickHeader(eViewSpiele);
            w.chooseGame();
        } else if (before == eBeforeZoomStep) {
            emit w.db()->increaseClicked();
            QVERIFY(BX_UI_GamesStyle::px(w.db()) > px);
        }
        QVERIFY(!w.body()->isPageBuilt(index));

        w.clickPage(index);
        QCOMPARE(w.body()->currentPage(), index);
        QVERIFY(w.body()->isPageBuilt(index));
        verifyShows(w, index);
        if (QTest::currentTestFailed())
            return;
        // the pages not opened still wait
        for (int other = eShownRecording; other <= eShownEvaluation; ++other)
            QCOMPARE(w.body()->isPageBuilt(other), other == index || other == stored);
    }

    void editOnABuiltPageReachesTheFile_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("anotherFile");
        QTest::newRow("recording") << int(eShownRecording) << false;
        QTest::newRow("recording, after another file") << int(eShownRecording) << true;
        QTest::newRow("first half") << int(eShownHalf1) << false;
        QTest::newRow("first half, after another file") << int(eShownHalf1) << true;
        QTest::newRow("second half") << int(eShownHalf2) << false;
        QTest::newRow("second half, after another file") << int(eShownHalf2) << true;
    }

    // On a page built on demand the body hears the page once (its save
    // button follows), and what the coach changes there is written with
    // the save: a throw-off flipped on the recording page, a result given
    // to a cell of a half.
    void editOnABuiltPageReachesTheFile()
    {
        QFETCH(int, index);
        QFETCH(bool, anotherFile);
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        OnDemandWindow w;
        QVERIFY(w.start(index == eShownRecording ? eShownEvaluation : eShownRecording));
        w.chooseGame();
        QString path = w.journey.databasePath();
        if (anotherFile) {
            w.openAnother(second);
            path = second;
            w.journey.clickHeader(eViewSpiele);
            w.chooseGame();
        }
        QVERIFY(!w.body()->isPageBuilt(index));
        w.clickPage(index);
        QPushButton *accept = w.button("pushButtonAccept");
        QVERIFY(!accept->isEnabled());
        const int gameId = w.journey.fixture().firstGame;
        const auto stored = [&](const QString &sql) { return BX_Test::fileRows(path, sql.arg(gameId)); };
        const QStringList codesBefore = stored(QStringLiteral("SELECT code FROM spiel_spieler WHERE spiel_termin = %1 ORDER BY id"));
        const QString throwOffBefore = stored(QStringLiteral("SELECT anwurf FROM spiel_termin WHERE id = %1")).value(0);

        QSignalSpy heard(w.body(), &BX_UI_ViewWidget_SpielBody::updateButtons);
        if (index == eShownRecording) {
            auto *recording = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(w.body()->recordingPage());
            emit recording->updateButtons();
            QCOMPARE(heard.count(), 1);
            QTest::mouseClick(recording->findChild<QPushButton *>(QStringLiteral("pushButtonAnwurfGegner")),
                              Qt::LeftButton);
        } else {
            BX_UI_ViewWidget_SpielBodyHalbzeit *half = w.body()->halfPage(index - 1);
            emit half->updateButtons();
            QCOMPARE(heard.count(), 1);
            // a player's cell of the first attack gets a goal
            const QStringList names = shownColumn(half->tableView(), 0);
            const int row = int(names.indexOf(ownPlayersOfGame(w).value(3)));
            QVERIFY(row >= 0);
            const QModelIndex cell = half->tableView()->model()->index(row, 2);
            half->tableView()->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
            emit half->panel()->actionClicked(eActionPassfehler);
        }
        QVERIFY(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(!w.body()->isDirty());
        QVERIFY(!accept->isEnabled());
        if (index == eShownRecording) {
            QVERIFY(stored(QStringLiteral("SELECT anwurf FROM spiel_termin WHERE id = %1")).value(0) != throwOffBefore);
        } else {
            const QStringList codesAfter = stored(QStringLiteral("SELECT code FROM spiel_spieler WHERE spiel_termin = %1 ORDER BY id"));
            QCOMPARE(codesAfter.size(), codesBefore.size());
            QVERIFY(codesAfter != codesBefore);
        }
    }

    // A tap on a player's row of an evaluation page built on demand shows
    // the row's throws on the floating court.
    void evaluationRowTapShowsTheCourt()
    {
        OnDemandWindow w;
        QVERIFY(w.start(eShownRecording));
        w.chooseGame();
        w.clickPage(eShownEvaluation);
        w.db()->getCurrent()->showCurrentSpielSpielfeld = true;
        BX_UI_ViewWidget_SpielBodyAuswertung *evaluation = w.body()->evaluationPage();
        QVERIFY(evaluation->court()->isHidden());
        BX_DB_FreezeTableView *table = evaluation->tableView();
        emit table->mouseClicked(QPointF(table->visualRect(table->model()->index(1, 1)).center()));
        QVERIFY(!evaluation->court()->isHidden());
    }

    // The evaluation sheet printed from the recording page builds the
    // evaluation page for it (the sheet reads its order of the players),
    // leaves the coach on the recording page and writes the sheet.
    void printingBuildsTheEvaluationPage()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("auswertung.pdf"));
        OnDemandWindow w;
        QVERIFY(w.start(eShownRecording));
        w.chooseGame();
        QVERIFY(!w.body()->isPageBuilt(eShownEvaluation));
        BX_Util_Dialogs::setFileProvider(
            [target](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{target}; });
        BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
        w.view->on_printAuswertungToPdf();
        BX_Util_Dialogs::resetAll();
        QVERIFY(w.body()->isPageBuilt(eShownEvaluation));
        QCOMPARE(w.body()->currentPage(), int(eShownRecording));
        QVERIFY(w.builtPage(eShownRecording)->isVisible());
        QVERIFY(!w.builtPage(eShownEvaluation)->isVisible());
        QVERIFY(QFileInfo(target).size() > 0);
        // opened afterwards, it shows the game as a page opened first does
        w.clickPage(eShownEvaluation);
        verifyShows(w, eShownEvaluation);
    }

    // Every page shown in one file, then another file opened: each page
    // shows the new file's game (their tables paint with the new file's
    // models; the evaluation's used to crash here).
    void pagesShownBeforeShowTheNextFile()
    {
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        OnDemandWindow w;
        QVERIFY(w.start(eShownRecording));
        w.chooseGame();
        for (const int index : {eShownHalf1, eShownHalf2, eShownEvaluation, eShownRecording})
            w.clickPage(index);
        w.openAnother(second);
        QCOMPARE(w.journey.window()->getDataBasePath(), second);
        w.journey.clickHeader(eViewSpiele);
        w.chooseGame();
        for (const int index : {eShownRecording, eShownHalf1, eShownHalf2, eShownEvaluation}) {
            if (index != eShownRecording)
                w.clickPage(index);
            QCOMPARE(w.body()->currentPage(), index);
            verifyShows(w, index);
            if (QTest::currentTestFailed())
                return;
            // the whole page painted, with its table's painter
            QVERIFY(!w.builtPage(index)->grab().isNull());
        }
    }

    // The panel above the evaluation's table lists the players in the
    // table's order, from the page's first showing on: sorted by the stored
    // column, and after the coach sorts by another one, the next showing.
    void evaluationPanelFollowsTheTableOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::newRow("names, as stored at first") << 0 << 0;
        QTest::newRow("names, descending") << 0 << 1;
        QTest::newRow("second column, descending") << 1 << 1;
        QTest::newRow("last column") << -1 << 0;
    }
    void evaluationPanelFollowsTheTableOrder()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        OnDemandWindow w;
        QVERIFY(w.start(eShownRecording));
        const QStringList players = ownPlayersOfGame(w);
        QCOMPARE(players.size(), 12);
        BX_DB_Current *current = w.db()->getCurrent();
        current->sortIndex[eViewSpieleAuswertung] = column >= 0 ? column : 6;
        current->sortOrder[eViewSpieleAuswertung] = order;
        w.chooseGame();
        auto panelOrder = [&] {
            QCoreApplication::processEvents();
            QStringList names;
            for (const QLabel *label : w.body()->evaluationPage()->panel()->playerLabels(0))
                if (label->isVisible() && players.contains(label->text()))
                    names << label->text();
            return names;
        };
        auto tableOrder = [&] {
            QStringList names;
            for (const QString &text : shownColumn(w.body()->evaluationPage()->tableView(), 0))
                if (players.contains(text))
                    names << text;
            return names;
        };
        w.clickPage(eShownEvaluation);
        QCOMPARE(tableOrder().size(), 12);
        QCOMPARE(panelOrder(), tableOrder());
        // the coach sorts by the first figure the other way, leaves the page
        // and comes back
        QHeaderView *header = w.body()->evaluationPage()->tableView()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
        w.clickPage(eShownHalf1);
        w.clickPage(eShownEvaluation);
        QCOMPARE(panelOrder(), tableOrder());
    }
};

BX_TEST_CLASS(TstGamePagesOnDemand)

#include "tst_gamepagesondemand.moc"
