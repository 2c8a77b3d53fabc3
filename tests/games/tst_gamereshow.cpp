// A game page shown again, for another game or for the same one after
// another page: the recording strip and the evaluation panel take their
// widgets from the showing before, so what they show then must be what a
// page shown for the first time shows (same tiles, same order, same texts,
// nothing of the previous game left visible).
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRecordingPage.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The strip as the coach sees it: one line per shown widget of the strip's
// content in grid order, "row,column: texts" (tiles with their three texts,
// the number and club labels with theirs), and the selected tile.
QStringList strip(BX_UI_ViewWidget_SpielBodyAufzeichnung *page)
{
    QWidget *content = page->scrollArea()->contentWidget;
    auto *grid = qobject_cast<QGridLayout *>(content->layout());
    QStringList lines;
    if (!grid)
        return {QStringLiteral("no grid")};
    QMap<QPair<int, int>, QString> cells;
    int shownWidgets = 0;
    for (QWidget *widget : content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget->isHidden())
            continue;
        ++shownWidgets;
        const int at = grid->indexOf(widget);
        if (at < 0) {
            lines << QStringLiteral("shown outside the grid: %1").arg(widget->metaObject()->className());
            continue;
        }
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        QString text;
        if (auto *tile = qobject_cast<BX_UI_ViewWidget_SpielBodyAction *>(widget))
            text = tile->texts().join(QLatin1Char('/'))
                + QStringLiteral(" side %1 index %2 throw-off %3").arg(tile->side).arg(tile->index).arg(tile->throwOff);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text() + QLatin1Char(' ') + label->styleSheet();
        cells.insert({row, column}, text);
    }
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        lines << QStringLiteral("%1,%2: %3").arg(it.key().first).arg(it.key().second).arg(it.value());
    lines << QStringLiteral("shown %1").arg(shownWidgets);
    const BX_UI_ViewWidget_SpielBodyAction *selected = page->selectedTile();
    lines << (selected ? QStringLiteral("selected side %1 index %2").arg(selected->side).arg(selected->index)
                       : QStringLiteral("nothing selected"));
    return lines;
}

// every shown cell of a player table, row by row in the shown order
QStringList tableRows(BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table)
{
    QStringList rows;
    BX_UI_ViewWidget_TableView *view = table->tableView();
    const QAbstractItemModel *model = view->model();
    for (int r = 0; model && r < model->rowCount(); ++r) {
        if (view->isRowHidden(r))
            continue;
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// a second game of the same teams with the given attacks recorded in the
// first half, every one a goal of the side's first player
BX_DB_EntitySpiel *secondGame(BX_TestRecording::Page &p, int attacks)
{
    auto *spiele = static_cast<BX_DB_TableModelSpiel *>(p.db->getTableModel(eEntitySpiel));
    BX_DB_EntitySpiel *game = spiele->insertSpiel(BX_Util_Date(QDate(2026, 3, 7)), p.ids.teamHerren,
                                                  p.ids.teamGegner1, BX_Util_Time(QTime(19, 30)), p.ids.saisonNew,
                                                  1, 2);
    if (!game || !spiele->submitModel())
        return nullptr;
    p.db->getCurrent()->currentEntity[eViewSpiele] = game;
    if (!game->updateSpiel())
        return nullptr;
    game->importKader(0);
    game->insertSpielSpieler(BX_Util_String(QStringLiteral("Gegner Zweit")), 1);
    for (int i = 0; i < attacks; ++i)
        for (int side = 0; side < 2; ++side)
            game->setSpielerAngriffAction(0, i, side, game->get_SpielSpieler(0, side), eActionTor, false);
    if (!p.viewModel()->accept())
        return nullptr;
    return game;
}

void show(BX_TestRecording::Page &p, BX_DB_EntitySpiel *game)
{
    p.db->getCurrent()->currentEntity[eViewSpiele] = game;
    p.page->initWidget();
    QCoreApplication::processEvents();
}

}

class TstRecordingStripShownAgain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void anotherGameAndBackShowTheSameStrip()
    {
        BX_TestRecording::Page p;
        BX_DB_EntitySpiel *first = p.game;
        // the first game: five attacks, each side's goals and misses
        for (int i = 0; i < 5; ++i)
            for (int side = 0; side < 2; ++side)
                p.game->setSpielerAngriffAction(0, i, side, p.player(side, i % 2),
                                                i % 2 ? eActionFehlwurf : eActionTor, false);
        QVERIFY(p.viewModel()->accept());
        BX_DB_EntitySpiel *second = secondGame(p, 2);
        QVERIFY(second);

        show(p, first);
        const QStringList firstStrip = strip(p.page);
        const QStringList firstOwn = tableRows(p.page->ownTable());
        const QStringList firstOther = tableRows(p.page->opponentTable());
        // two club labels, six numbers, six tiles a side
        QCOMPARE(p.page->ownRow().size(), 6);
        QVERIFY(firstStrip.contains(QStringLiteral("shown %1").arg(2 + 6 + 2 * 6)));

        // the shorter game shows as on a page that never showed another
        show(p, second);
        const QStringList secondStrip = strip(p.page);
        QCOMPARE(p.page->ownRow().size(), 3);
        QCOMPARE(p.page->opponentRow().size(), 3);
        const QStringList secondOwn = tableRows(p.page->ownTable());
        {
            auto fresh = std::make_unique<BX_UI_ViewWidget_SpielBodyAufzeichnung>(p.db.get(), p.window.get());
            fresh->setGeometry(0, 0, 1600, 900);
            fresh->show();
            fresh->initWidget();
            QCoreApplication::processEvents();
            QCOMPARE(secondStrip, strip(fresh.get()));
            QCOMPARE(secondOwn, tableRows(fresh->ownTable()));
        }
        // nothing of the longer strip stays visible
        QCOMPARE(secondStrip.filter(QStringLiteral("outside the grid")), QStringList());

        // back to the first game: the same strip and player tables as before
        show(p, first);
        QCOMPARE(strip(p.page), firstStrip);
        QCOMPARE(tableRows(p.page->ownTable()), firstOwn);
        QCOMPARE(tableRows(p.page->opponentTable()), firstOther);

        // the same game shown again, as the page's button does
        show(p, first);
        QCOMPARE(strip(p.page), firstStrip);

        // emptied, the strip shows no tile and no number
        p.page->clearActions();
        QCOMPARE(strip(p.page).filter(QStringLiteral(" index ")), QStringList());
        int shownTiles = 0;
        for (const QWidget *tile :
             p.page->scrollArea()->contentWidget->findChildren<BX_UI_ViewWidget_SpielBodyAction *>())
            shownTiles += tile->isHidden() ? 0 : 1;
        QCOMPARE(shownTiles, 0);
    }

    // A tile taken again keeps nothing of its last game: the strip's first
    // game recorded into, then the second game's tiles read only its own.
    void aRecordedTileTakenAgainShowsItsNewAction()
    {
        BX_TestRecording::Page p;
        BX_DB_EntitySpiel *first = p.game;
        BX_DB_EntitySpiel *second = secondGame(p, 1);
        QVERIFY(second);
        show(p, first);
        p.startRecording();
        p.click("toolButtonTor");
        p.clickPlayer(p.page->ownTable(), p.player(p.ownSide(), 0));
        QCOMPARE(p.page->ownRow().size(), 2);
        QVERIFY(p.page->ownRow().at(0)->texts().at(1) != QStringLiteral("-"));
        QVERIFY(p.viewModel()->accept());
        const QStringList recorded = strip(p.page);

        show(p, second);
        // the second game's spare tile reads "-" in all three lines
        QCOMPARE(p.page->ownRow().size(), 2);
        QCOMPARE(p.page->ownRow().at(1)->texts(), (QStringList{"-", "-", "-"}));
        QCOMPARE(p.page->opponentRow().at(1)->texts(), (QStringList{"-", "-", "-"}));
        show(p, first);
        QCOMPARE(strip(p.page), recorded);
    }
};

namespace {

struct ReshownEvaluation
{
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_SpielBodyAuswertung> page;

    std::unique_ptr<BX_UI_ViewWidget_SpielBodyAuswertung> newPage()
    {
        auto made = std::make_unique<BX_UI_ViewWidget_SpielBodyAuswertung>(fixture.db.get(), nullptr);
        made->resize(1400, 900);
        made->show();
        return made;
    }
    // every row of the panel in the shown order, each label's text and sheet,
    // and the count of widgets in each column (a label per row; the panel
    // draws the line below it)
    static QStringList panelRows(BX_UI_ViewWidget_SpielBodyAuswertung *page)
    {
        // a label new in a shown layout is shown from the event loop
        QCoreApplication::processEvents();
        const auto *panel = page->panel();
        QStringList rows;
        for (int i = 0; i < panel->playerLabels(0).size(); ++i) {
            QStringList cells;
            for (int column = 0; column < 7; ++column) {
                const QLabel *label = panel->playerLabels(column).value(i);
                cells << (label ? label->text() + QLatin1Char(' ') + label->styleSheet() : QStringLiteral("none"));
                if (label && (label->isHidden() || !label->parentWidget() || !label->parentWidget()->layout()
                              || label->parentWidget()->layout()->indexOf(label) != i))
                    cells << QStringLiteral("misplaced");
            }
            rows << cells.join(QLatin1Char('|'));
        }
        for (int column = 0; column < 7; ++column) {
            const QLabel *first = panel->playerLabels(column).value(0);
            const QLayout *layout = first && first->parentWidget() ? first->parentWidget()->layout() : nullptr;
            rows << QStringLiteral("column %1: %2 items").arg(column).arg(layout ? layout->count() : -1);
        }
        return rows;
    }
};

}

class TstEvaluationPanelShownAgain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // Under the home team the panel lists three players, under the guest
    // two: each showing lists what a new page lists, and no row of the
    // longer list stays behind.
    void otherSideAndBackListTheSameRows()
    {
        ReshownEvaluation evaluation;
        QVERIFY(evaluation.fixture.open());
        evaluation.fixture.db->getCurrent()->currentSpielView = 3;
        QVERIFY(evaluation.fixture.selectGame(1, 1));
        evaluation.page = evaluation.newPage();
        QVERIFY(evaluation.page->initWidget());
        const QStringList home = ReshownEvaluation::panelRows(evaluation.page.get());
        QCOMPARE(home.size(), 3 + 7);
        QCOMPARE(home.filter(QRegularExpression(QStringLiteral("^(Anna Berg|Bea Kim|Cara Lind) "))).size(), 3);
        QCOMPARE(home.filter(QStringLiteral("misplaced")), QStringList());
        QVERIFY(home.contains(QStringLiteral("column 3: 3 items")));

        QVERIFY(evaluation.fixture.selectGame(1, 2));
        QVERIFY(evaluation.page->initWidget());
        const QStringList guest = ReshownEvaluation::panelRows(evaluation.page.get());
        QCOMPARE(guest.size(), 2 + 7);
        QVERIFY(guest.contains(QStringLiteral("column 3: 2 items")));
        {
            auto fresh = evaluation.newPage();
            QVERIFY(fresh->initWidget());
            QCOMPARE(guest, ReshownEvaluation::panelRows(fresh.get()));
        }

        QVERIFY(evaluation.fixture.selectGame(1, 1));
        QVERIFY(evaluation.page->initWidget());
        QCOMPARE(ReshownEvaluation::panelRows(evaluation.page.get()), home);
        // shown once more for the same game
        QVERIFY(evaluation.page->initWidget());
        QCOMPARE(ReshownEvaluation::panelRows(evaluation.page.get()), home);
    }

    // the figures' colours follow a size step as a new panel's would
    void sizeStepRestylesTheKeptRows()
    {
        ReshownEvaluation evaluation;
        QVERIFY(evaluation.fixture.open());
        evaluation.fixture.db->getCurrent()->currentSpielView = 3;
        QVERIFY(evaluation.fixture.selectGame(1, 1));
        evaluation.page = evaluation.newPage();
        QVERIFY(evaluation.page->initWidget());
        BX_Util_Sizing *sizing = evaluation.fixture.db->getSizing();
        sizing->setSpielSizeIndex(sizing->getSpielSizeIndex() + 1);
        evaluation.page->updateStylesheets();
        QVERIFY(evaluation.page->initWidget());
        const QStringList kept = ReshownEvaluation::panelRows(evaluation.page.get());
        auto fresh = evaluation.newPage();
        QVERIFY(fresh->initWidget());
        QCOMPARE(kept, ReshownEvaluation::panelRows(fresh.get()));
    }
};

BX_TEST_CLASS(TstRecordingStripShownAgain)
BX_TEST_CLASS(TstEvaluationPanelShownAgain)
#include "tst_gamereshow.moc"
