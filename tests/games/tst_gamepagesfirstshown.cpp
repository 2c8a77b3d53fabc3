// A game's pages are built the first time the coach opens (or prints) one.
// Whatever happened before that first opening, the page shows what a page
// built at the start shows after the same steps: the texts of a language
// switched to, the sizes of zoom steps taken, attacks recorded live on the
// recording page, a revert, the answer to the save question, another game
// chosen; a damaged stored page, the keyboard, a smaller window and a game
// without players change nothing of that, and what is saved reaches the file.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_Translator.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DataBase.h"
#include "BX_TestGamesChoice.h"
#include "BX_TestRegistry.h"
#include "BX_Test_LineDiff.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeit.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeiten.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

const char *const pageButtons[] = {"pushButtonAufzeichnung", "pushButtonHz1", "pushButtonHz2", "pushButtonAuswertung"};
// the buttons' source texts
const char *const pageSources[] = {"Aufzeichnung", "1. Halbzeit", "2. Halbzeit", "Auswertung"};
const char *const pageNames[] = {"recording", "first half", "second half", "evaluation"};

struct Window
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Spiel *view = nullptr;

    bool start(const QVariant &stored, int w = 1366, int h = 768)
    {
        BX_TestTeam::registerTypes();
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("currentSpielView"), stored);
        if (!journey.start(w, h))
            return false;
        journey.clickHeader(eViewSpiele);
        view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        return view && view->isVisible();
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_UI_ViewWidget_SpielBody *body() const { return view->body(); }
    BX_DB_EntitySpiel *game(int id = 0) const { return BX_TestGames::fixtureGame(journey, id); }
    BX_DB_Entity *team() const { return BX_TestGames::mensTeam(journey); }
    void chooseGame(int id = 0) { BX_TestGames::chooseGame(journey, id); }
    void chooseTeam()
    {
        BX_UI_ExplorerItem item(team(), nullptr, nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    QPushButton *button(const char *name) const { return view->findChild<QPushButton *>(QLatin1String(name)); }
    void clickPage(int index) { QTest::mouseClick(button(pageButtons[index]), Qt::LeftButton); }
    QWidget *page(int index) const
    {
        switch (index) {
        case 0: return body()->recordingPage();
        case 1: return body()->halfPage(0);
        case 2: return body()->halfPage(1);
        default: return body()->evaluationPage();
        }
    }
    void switchLanguage(eLanguageType language) { BX_TestGames::switchLanguage(journey, language); }
};

// every text a coach reads on the page: labels, buttons and their tips, the
// tables' headers
QStringList textsOf(QWidget *page)
{
    QStringList texts;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const QString key = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << key + QStringLiteral(" text=") + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << key + QStringLiteral(" text=") + button->text();
        if (!w->toolTip().isEmpty())
            texts << key + QStringLiteral(" tip=") + w->toolTip();
        if (auto *header = qobject_cast<QHeaderView *>(w)) {
            const QAbstractItemModel *model = header->model();
            for (int s = 0; model && s < header->count(); ++s)
                texts << key + QStringLiteral(" header=") + model->headerData(s, header->orientation()).toString();
        }
    }
    // the evaluation panel's rows follow the order its proxy had: the texts
    // count, not their order
    texts.sort();
    return texts;
}

QStringList looksOf(QWidget *page)
{
    QStringList looks;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // the scroll bars' frames take their font from the event loop
        if (w->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            continue;
        const QString key = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
        looks << key + QStringLiteral(" sheet=") + w->styleSheet() + QStringLiteral(" font=")
                     + QString::number(w->font().pixelSize()) + QLatin1Char('/')
                     + QString::number(w->font().pointSizeF());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            looks << key + QStringLiteral(" icon=") + QString::number(button->iconSize().width());
    }
    return looks;
}

void pagesData()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < 4; ++index)
        QTest::newRow(pageNames[index]) << index;
}

// the file dialog answers the file, the finished sheet is not opened
void printTo(const QString &target)
{
    BX_Util_Dialogs::setFileProvider(
        [target](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{target}; });
    BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
}

// the stored codes of the first game's rows
QStringList codesInFile(const Window &w)
{
    return BX_Test::fileRows(w.journey.databasePath(),
                             QStringLiteral("SELECT id, code FROM spiel_spieler WHERE spiel_termin = %1 ORDER BY id")
                                 .arg(w.journey.fixture().firstGame));
}

// two player cells of the half get a pass fault, as the panel's button does
void giveCellsAResult(BX_UI_ViewWidget_SpielBodyHalbzeit *half)
{
    QItemSelectionModel *selection = half->tableView()->selectionModel();
    selection->select(half->tableView()->model()->index(2, 2), QItemSelectionModel::ClearAndSelect);
    selection->select(half->tableView()->model()->index(3, 4), QItemSelectionModel::Select);
    emit half->panel()->actionClicked(eActionPassfehler);
}

}

class TstGamePagesFirstShown : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void firstShownAfterALanguageSwitch_data() { pagesData(); }
    // German, English, then Hungarian chosen with the games view on a game:
    // the page opened afterwards speaks Hungarian as a page that was there
    // all along does after the switch.
    void firstShownAfterALanguageSwitch()
    {
        QFETCH(int, index);
        Window w;
        QVERIFY(w.start(index == 0 ? 3 : 0));
        w.chooseGame();
        w.switchLanguage(eLanguageEN);
        w.switchLanguage(eLanguageHU);
        QVERIFY(!w.body()->isPageBuilt(index));
        w.clickPage(index);
        QCOMPARE(w.body()->currentPage(), index);
        QWidget *page = w.page(index);
        QVERIFY(page->isVisible());
        const QStringList fresh = textsOf(page);
        QVERIFY(fresh.size() > 10);
        w.body()->updateLanguage();
        const QStringList updated = textsOf(page);
        QVERIFY2(fresh == updated, qPrintable(BX_Test::differingLines(fresh, updated).join(QLatin1Char('\n'))));
        QCOMPARE(w.button(pageButtons[index])->text(),
                 QCoreApplication::translate("BX_UI_ViewWidget_SpielBody", pageSources[index]));
        QVERIFY(w.button(pageButtons[index])->text() != QLatin1String(pageSources[index]));
    }

    void firstShownAfterZoomSteps_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("steps");
        for (int steps : {2, -2})
            for (int index = 0; index < 4; ++index)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 steps").arg(QLatin1String(pageNames[index])).arg(steps)))
                    << index << steps;
    }
    // Zoom steps taken on another page: the page opened afterwards has the
    // sheets, fonts and icon sizes a restyle at that step gives.
    void firstShownAfterZoomSteps()
    {
        QFETCH(int, index);
        QFETCH(int, steps);
        Window w;
        QVERIFY(w.start(index == 0 ? 3 : 0));
        w.chooseGame();
        const int px = BX_UI_GamesStyle::px(w.db());
        for (int s = 0; s < qAbs(steps); ++s) {
            if (steps > 0)
                emit w.db()->increaseClicked();
            else
                emit w.db()->decreaseClicked();
        }
        QVERIFY(BX_UI_GamesStyle::px(w.db()) != px);
        QVERIFY(!w.body()->isPageBuilt(index));
        w.clickPage(index);
        QWidget *page = w.page(index);
        QVERIFY(page->isVisible());
        const QStringList fresh = looksOf(page);
        w.body()->on_updateStyle();
        const QStringList restyled = looksOf(page);
        QVERIFY2(fresh == restyled, qPrintable(BX_Test::differingLines(fresh, restyled).join(QLatin1Char('\n'))));
    }

    void damagedStoredPage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("negative") << QVariant(-3) << 0;
        QTest::newRow("beyond the last") << QVariant(4) << 0;
        QTest::newRow("far beyond") << QVariant(QStringLiteral("99999999999999")) << 0;
        QTest::newRow("the evaluation") << QVariant(3) << 3;
    }
    // A stored page outside the four shows the recording page, and the
    // value in force is the page shown, not the damaged one: the halves
    // read it for their titles and the next save writes it.
    void damagedStoredPage()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        Window w;
        QVERIFY(w.start(stored));
        w.chooseGame();
        QCOMPARE(w.body()->currentPage(), shown);
        QCOMPARE(w.db()->getCurrent()->currentSpielView, shown);
        for (int index = 0; index < 4; ++index) {
            QCOMPARE(w.body()->isPageBuilt(index), index == shown);
            QCOMPARE(w.button(pageButtons[index])->isChecked(), index == shown);
        }
        QVERIFY(w.page(shown)->isVisible());
        w.db()->getCurrent()->writeSettings();
        QCOMPARE(QSettings().value(QStringLiteral("currentSpielView")).toInt(), shown);
        for (int index : {1, 2, 3, 0}) {
            w.clickPage(index);
            QCOMPARE(w.body()->currentPage(), index);
            QCOMPARE(w.db()->getCurrent()->currentSpielView, index);
            QVERIFY(w.page(index)->isVisible());
        }
    }

    // The page buttons pressed with the space bar build and show their pages
    // as a click does, each filling its place.
    void firstShownByKeyboard()
    {
        Window w;
        QVERIFY(w.start(0));
        w.chooseGame();
        for (int index : {2, 3, 1, 0}) {
            QPushButton *button = w.button(pageButtons[index]);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
            QCOMPARE(w.body()->currentPage(), index);
            for (int other = 0; other < 4; ++other)
                QCOMPARE(w.button(pageButtons[other])->isChecked(), other == index);
            QVERIFY(w.page(index)->isVisible());
            QCOMPARE(w.page(index)->geometry(), w.page(index)->parentWidget()->rect());
        }
    }

    // Attacks recorded live on the recording page, the evaluation sheet
    // printed meanwhile: the recording goes on untouched, the halves and the
    // evaluation opened afterwards show the new attacks, and the save writes
    // them.
    void recordedAttacksReachPagesBuiltLater()
    {
        Window w;
        QVERIFY(w.start(0, 1920, 1080));
        w.chooseGame();
        BX_DB_EntitySpiel *game = w.game();
        const QString sql = QStringLiteral("SELECT id, code FROM spiel_spieler WHERE spiel_termin = %1 ORDER BY id")
                                .arg(w.journey.fixture().firstGame);
        const QStringList stored = BX_Test::fileRows(w.journey.databasePath(), sql);
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(w.body()->recordingPage());
        auto *startStop = page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        const int before = game->nActions(0);
        QTest::mouseClick(startStop, Qt::LeftButton);
        QVERIFY(page->isRecording());
        for (int i = 0; i < 3; ++i) {
            // the own side's spare tile is the next attack
            page->on_actionWidgetClicked(page->ownRow().last());
            page->actionPanel()->findChild<QToolButton *>(QStringLiteral("toolButtonTor"))->click();
        }
        QCOMPARE(game->nActions(0), before + 3);

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("auswertung.pdf"));
        printTo(target);
        w.view->on_printAuswertungToPdf();
        QVERIFY(QFileInfo(target).size() > 0);
        QVERIFY(w.body()->isPageBuilt(3));
        QVERIFY(page->isRecording() && page->isVisible());
        QCOMPARE(game->nActions(0), before + 3);

        QTest::mouseClick(startStop, Qt::LeftButton);
        QVERIFY(!page->isRecording());
        w.clickPage(1);
        BX_UI_ViewWidget_SpielBodyHalbzeit *half = w.body()->halfPage(0);
        QCOMPARE(half->spinBox()->value(), before + 3);
        QCOMPARE(half->tableView()->model()->columnCount(), before + 3 + 3);
        w.clickPage(3);
        QVERIFY(w.page(3)->isVisible());
        QVERIFY(w.body()->isDirty());
        QTest::mouseClick(w.button("pushButtonAccept"), Qt::LeftButton);
        QVERIFY(!w.body()->isDirty());
        const QStringList saved = BX_Test::fileRows(w.journey.databasePath(), sql);
        QCOMPARE(saved.size(), stored.size());
        QVERIFY(saved != stored);
    }

    // The template printed from a half builds the recording and evaluation
    // pages behind it; the coach stays on the half, nothing counts as
    // changed, and the recording page opened afterwards shows the game.
    void templatePrintedFromAHalf()
    {
        Window w;
        QVERIFY(w.start(1));
        w.chooseGame();
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("vorlage.pdf"));
        printTo(target);
        w.view->on_printVorlageToPdf();
        QVERIFY(QFileInfo(target).size() > 0);
        QVERIFY(w.body()->isPageBuilt(0));
        QVERIFY(w.body()->isPageBuilt(3));
        QVERIFY(!w.body()->isPageBuilt(2));
        QCOMPARE(w.body()->currentPage(), 1);
        QVERIFY(w.page(1)->isVisible());
        QVERIFY(!w.body()->isDirty());
        QVERIFY(!w.button("pushButtonAccept")->isEnabled());
        w.clickPage(0);
        auto *recording = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(w.page(0));
        QVERIFY(recording->isVisible());
        QVERIFY(!recording->ownRow().isEmpty());
        QVERIFY(!w.body()->isDirty());
    }

    // An edit on a half, the evaluation opened for the first time while it
    // is pending, then "Zuruecksetzen": the evaluation drops the edit, the
    // pages opened afterwards show the stored game, and so does the file.
    void revertWithPagesNotBuilt()
    {
        Window w;
        QVERIFY(w.start(1));
        w.chooseGame();
        const QStringList stored = codesInFile(w);
        giveCellsAResult(w.body()->halfPage(0));
        QVERIFY(w.body()->isDirty());
        w.clickPage(3);
        const QStringList pending = textsOf(w.page(3));
        QTest::mouseClick(w.button("pushButtonReject"), Qt::LeftButton);
        QVERIFY(!w.body()->isDirty());
        QVERIFY(textsOf(w.page(3)) != pending);
        w.clickPage(2);
        QCOMPARE(w.body()->halfPage(1)->spinBox()->value(), w.game()->nActions(1));
        w.clickPage(0);
        QVERIFY(w.page(0)->isVisible());
        QCOMPARE(codesInFile(w), stored);
        // and the first half, built before, follows a language and a zoom step
        w.switchLanguage(eLanguageEN);
        emit w.db()->increaseClicked();
        w.clickPage(1);
        QCOMPARE(w.body()->halfPage(0)->spinBox()->value(), w.game()->nActions(0));
        QCOMPARE(codesInFile(w), stored);
    }

    void saveQuestionEachWay_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("save") << "Ja";
        QTest::newRow("drop") << "Nein";
        QTest::newRow("stay") << "Abbrechen";
    }
    // An edit on the second half, then the team chosen in the explorer:
    // the save question's answer decides what the file holds, and the pages
    // opened afterwards show the game as the answer left it.
    void saveQuestionEachWay()
    {
        QFETCH(QString, answer);
        Window w;
        QVERIFY(w.start(2));
        w.chooseGame();
        const QStringList stored = codesInFile(w);
        giveCellsAResult(w.body()->halfPage(1));
        const int attacks = w.game()->nActions(1);
        QVERIFY(w.body()->isDirty());
        w.journey.answerNext({answer});
        w.chooseTeam();
        if (answer == QLatin1String("Abbrechen")) {
            // the coach stays on the game with the edit pending
            QVERIFY(w.body()->isDirty());
            QVERIFY(w.page(2)->isVisible());
            for (int index : {3, 0}) {
                w.clickPage(index);
                QVERIFY(w.page(index)->isVisible());
            }
            QCOMPARE(codesInFile(w), stored);
            QTest::mouseClick(w.button("pushButtonAccept"), Qt::LeftButton);
            QVERIFY(!w.body()->isDirty());
            QVERIFY(codesInFile(w) != stored);
            return;
        }
        QVERIFY(!w.body()->isDirty());
        QCOMPARE(codesInFile(w) != stored, answer == QLatin1String("Ja"));
        w.chooseGame();
        for (int index : {3, 1, 0, 2}) {
            w.clickPage(index);
            QVERIFY(w.page(index)->isVisible());
        }
        QCOMPARE(w.body()->halfPage(1)->spinBox()->value(), attacks);
        QCOMPARE(w.body()->halfPage(0)->spinBox()->value(), w.game()->nActions(0));
    }

    void gameWithoutPlayers_data() { pagesData(); }
    // A new game of the women, whose squad is empty, against a team without
    // players: every page opens in every order, shows no attack, changes
    // nothing, and the template prints.
    void gameWithoutPlayers()
    {
        QFETCH(int, index);
        Window w;
        QVERIFY(w.start(index));
        const BX_Test::ClubFixture &ids = w.journey.fixture();
        auto *games = static_cast<BX_DB_TableModelSpiel *>(w.db()->getTableModel(eEntitySpiel));
        BX_DB_Entity *added = games->insertSpiel(BX_Util_Date(QDate(2025, 12, 6)), ids.teamDamen, ids.teamGegner2,
                                                 BX_Util_Time(QTime(17, 0)), ids.saisonNew, 0, 2);
        QVERIFY(added);
        QVERIFY(games->submitModel());
        BX_DB_Entity *women = w.db()->getTableModel(eEntityTeam)->getEntity(ids.teamDamen);
        BX_UI_ExplorerItem item(added, women, nullptr);
        w.journey.window()->on_explorerItemClicked(&item);
        for (int next : {(index + 1) % 4, (index + 2) % 4, (index + 3) % 4, index}) {
            w.clickPage(next);
            QCOMPARE(w.body()->currentPage(), next);
            QVERIFY(w.page(next)->isVisible());
            QVERIFY(!w.page(next)->grab().isNull());
        }
        QCOMPARE(w.body()->halfPage(0)->spinBox()->value(), 0);
        QCOMPARE(w.body()->halfPage(1)->spinBox()->value(), 0);
        QVERIFY(!w.body()->isDirty());
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("vorlage.pdf"));
        printTo(target);
        w.view->on_printVorlageToPdf();
        QVERIFY(QFileInfo(target).size() > 0);
        QVERIFY(!w.body()->isDirty());
    }

    void reopenShowsTheLastPage_data() { pagesData(); }
    // The program closed on a page and started again the next day: only that
    // page is built, and it shows the game.
    void reopenShowsTheLastPage()
    {
        QFETCH(int, index);
        Window w;
        QVERIFY(w.start(index == 0 ? 3 : 0));
        w.chooseGame();
        w.clickPage(index);
        w.journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(w.journey.close());
        QVERIFY(w.journey.reopen());
        w.journey.clickHeader(eViewSpiele);
        w.view = qobject_cast<BX_UI_ViewWidget_Spiel *>(w.journey.window()->view(eViewSpiele));
        QVERIFY(w.view);
        w.chooseGame();
        QCOMPARE(w.body()->currentPage(), index);
        for (int other = 0; other < 4; ++other)
            QCOMPARE(w.body()->isPageBuilt(other), other == index);
        QVERIFY(w.page(index)->isVisible());
    }

    // The window made smaller before a page is first opened: the page fills
    // its place at the new size.
    void firstShownAfterTheWindowShrank()
    {
        Window w;
        QVERIFY(w.start(0, 1920, 1080));
        w.chooseGame();
        const int wide = w.page(0)->width();
        w.journey.window()->resize(1366, 768);
        for (int index : {1, 3, 2}) {
            w.clickPage(index);
            QWidget *page = w.page(index);
            QVERIFY(page->isVisible());
            QCOMPARE(page->geometry(), page->parentWidget()->rect());
            QVERIFY(page->width() < wide);
        }
    }

    // The game shown on a half removed from the team's list and saved: the
    // file holds neither it nor its rows, and the pages first opened for the
    // next game show that game.
    void pagesFirstShownAfterAGameWasRemoved()
    {
        Window w;
        QVERIFY(w.start(1));
        const int removed = w.journey.fixture().firstGame;
        w.chooseGame();
        QVERIFY(w.page(1)->isVisible());
        w.chooseTeam();
        BX_UI_ViewWidget_TableView *table = w.body()->gamesTable();
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
        BX_DB_TableModel *games = w.db()->getTableModel(eEntitySpiel);
        int row = -1;
        int next = 0;
        for (int r = 0; proxy && r < proxy->rowCount(); ++r) {
            BX_DB_Entity *game = games->getRecord(proxy->mapToSource(proxy->index(r, 0)).row());
            if (game && game->id == removed)
                row = r;
            else if (game && !next && !table->isRowHidden(r))
                next = game->id;
        }
        QVERIFY(row >= 0 && next > 0);
        w.body()->on_mouseClicked(QPointF(table->visualRect(proxy->index(row, 1)).center()));
        w.body()->on_minusClicked();
        QTest::mouseClick(w.button("pushButtonAccept"), Qt::LeftButton);
        QVERIFY(!w.body()->isDirty());
        const QString path = w.journey.databasePath();
        QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT count(*) FROM spiel_termin WHERE id = %1").arg(removed)),
                 QStringList{QStringLiteral("0")});
        QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT count(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(removed)),
                 QStringList{QStringLiteral("0")});

        w.chooseGame(next);
        BX_DB_EntitySpiel *game = w.game(next);
        QCOMPARE(w.body()->halfPage(0)->spinBox()->value(), game->nActions(0));
        for (int index : {2, 3, 0}) {
            QVERIFY(!w.body()->isPageBuilt(index));
            w.clickPage(index);
            QVERIFY(w.page(index)->isVisible());
        }
        QCOMPARE(w.body()->halfPage(1)->spinBox()->value(), game->nActions(1));
        auto *recording = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(w.page(0));
        QVERIFY(!recording->ownRow().isEmpty());
        QVERIFY(!w.body()->isDirty());
    }

    void revertLeavesNoTileOnDroppedActions_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("Zuruecksetzen") << false;
        QTest::newRow("the save question answered No") << true;
    }
    // The recording page shown, then an edit on a half dropped: the revert
    // frees the game's actions, and the recording page out of sight holds
    // none of them (a language switch reads its tiles); shown again it has
    // the stored attacks.
    void revertLeavesNoTileOnDroppedActions()
    {
        QFETCH(bool, question);
        Window w;
        QVERIFY(w.start(0));
        w.chooseGame();
        auto *recording = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(w.page(0));
        QVERIFY(!recording->ownRow().isEmpty());
        w.clickPage(1);
        giveCellsAResult(w.body()->halfPage(0));
        QVERIFY(w.body()->isDirty());
        if (question) {
            w.journey.answerNext({QStringLiteral("Nein")});
            w.chooseTeam();
        } else {
            QTest::mouseClick(w.button("pushButtonReject"), Qt::LeftButton);
        }
        QVERIFY(!w.body()->isDirty());
        QVERIFY(!recording->isVisible());
        BX_DB_EntitySpiel *game = w.game();
        for (const auto *row : {&recording->ownRow(), &recording->opponentRow()})
            for (const BX_UI_ViewWidget_SpielBodyAction *tile : *row) {
                if (!tile->action || tile->index >= game->nActions(tile->half))
                    continue;
                const BX_DB_EntitySpielSpieler *master = game->get_Master(tile->side);
                QVERIFY(master);
                QCOMPARE(tile->action, master->getAction(tile->half, tile->index));
            }
        w.switchLanguage(eLanguageEN);
        if (question)
            w.chooseGame();
        w.clickPage(0);
        QVERIFY(recording->isVisible());
        const int own = BX_DB_EntitySpiel::ownSide(game, w.team());
        QCOMPARE(recording->tile(own, 0)->action, game->get_Master(own)->getAction(0, 0));
        QVERIFY(recording->tile(own, 0)->texts().value(1).startsWith(QStringLiteral("Player: ")));
    }
};

BX_TEST_CLASS(TstGamePagesFirstShown)

#include "tst_gamepagesfirstshown.moc"
