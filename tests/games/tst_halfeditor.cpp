// The half editor of a recorded game: assigning actions by row kind, the
// number of attacks, the action panel's enabled and checked buttons, and
// the rubber-band selection.
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using BX_TestGames::HalfPage;
using BX_TestGames::player;

using CellList = QList<QPair<int, int>>;
// Registering the list of (row, column) pairs with the meta-type system lets
// QTest::addColumn<CellList> and QFETCH carry whole selections in the data rows of states().
Q_DECLARE_METATYPE(CellList)

namespace {

// own players of game 1 seen from team 1: Anna row 0, Bea row 1, Cara row 2;
// row 3 the opponent's action, 4 its scorer number, 5 its assist number
constexpr int rowBea = 1;
constexpr int rowCara = 2;
constexpr int rowOpponent = 3;
constexpr int rowNummer = 4;
constexpr int rowAssist = 5;

// These values pick the setup that prepare() writes. The data tables store them as int in the
// "prepared" column. eNothing leaves the half with no attack at all.
enum ePrepared { eNothing = 0, eOpponentGoalWithAssist = 1, eOpponentMissWithoutScorer = 2, eBeaGoal = 3 };

// Writes one scenario into the first attack of the game, looking players up by name in team 1
// (Dora, Eva) or team 0 (Bea). It must run before initWidget(), or the grid is built without the
// prepared attack. Values outside the enum fall through to default and change nothing.
void prepare(BX_DB_EntitySpiel *game, int prepared)
{
    BX_DB_EntitySpielSpieler *dora = player(game, 1, QStringLiteral("Dora Maas"));
    BX_DB_EntitySpielSpieler *eva = player(game, 1, QStringLiteral("Eva Noll"));
    BX_DB_EntitySpielSpieler *bea = player(game, 0, QStringLiteral("Bea Kim"));
    switch (prepared) {
    case eOpponentGoalWithAssist:
        game->setSpielerAngriffAction(0, 0, 1, dora, eActionTor, false);
        game->setSpielerAngriffAction(0, 0, 1, eva, eActionAssist, false);
        break;
    case eOpponentMissWithoutScorer:
        // The opponent's miss is stored with a null player, so the attack has a result but no
        // scorer. The "clear without a scorer" row depends on this.
        game->setSpielerAngriffAction(0, 0, 1, nullptr, eActionFehlwurf, false);
        break;
    case eBeaGoal:
        game->setSpielerAngriffAction(0, 0, 0, bea, eActionTor, false);
        break;
    default:
        break;
    }
}

// A null scorer or assist reads as 0, so rows without one compare against 0 and nothing
// dereferences a missing player.
int numberOf(const BX_DB_EntitySpielSpieler *row)
{
    return row ? row->nummer() : 0;
}

}

class TstHalfEditorAssign : public QObject
{
    Q_OBJECT

private slots:
    // Types are registered once per class, before any test function runs.
    void initTestCase() { BX_TestGames::registerTypes(); }
    // Settings are cleared before every test function and so before every data row, which stops a
    // stored preference from one row leaking into the next.
    void init() { BX_Test::clearSettings(); }

    // What one panel click does to the first attack, by row kind.
    void assign_data()
    {
        QTest::addColumn<int>("prepared");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("action");
        // "changed" means the page emitted updateButtons exactly once. A -1 in every result column
        // marks rows where no attack exists afterwards, so the checks stop early.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("beaResult");
        QTest::addColumn<int>("beaStatus");
        QTest::addColumn<int>("beaDefence");
        QTest::addColumn<int>("ownResult");
        QTest::addColumn<int>("opponentResult");
        QTest::addColumn<int>("scorer");
        QTest::addColumn<int>("assist");

        // Bea's goal from prepare reads back as 5, the same value eActionTor yields in the
        // spare-column row below. Clicking Aktiv sets her status to 2 and keeps the result, and
        // the master entry of team 0 mirrors the 5.
        QTest::newRow("own player: status in a recorded attack")
            << int(eBeaGoal) << rowBea << int(eActionStatusAktiv) << true << 5 << 2 << 0 << 5 << 0 << 0 << 0;
        // With no attacks, column 2 is the spare column. A status click there creates no attack,
        // so nothing can be inspected afterwards.
        QTest::newRow("own player: status in the spare column changes nothing")
            << int(eNothing) << rowBea << int(eActionStatusAktiv) << false << -1 << -1 << -1 << -1 << -1 << -1 << -1;
        // A defence click on a recorded attack sets Bea's abwehr to 18 and leaves her goal and the
        // team result at 5.
        QTest::newRow("own player: defence")
            << int(eBeaGoal) << rowBea << int(eActionAbwBlock) << true << 5 << 0 << 18 << 5 << 0 << 0 << 0;
        // A result click in the spare column creates attack 1, so the spin box then shows 1.
        QTest::newRow("own player: result in the spare column opens the attack")
            << int(eNothing) << rowBea << int(eActionTor) << true << 5 << 0 << 0 << 5 << 0 << 0 << 0;
        QTest::newRow("own player: clear the result")
            << int(eBeaGoal) << rowBea << int(eActionNone) << true << 0 << 0 << 0 << 0 << 0 << 0 << 0;
        // Changing the opponent's goal to a miss stores 7, and the scorer and assist numbers stay
        // 12 and 5. These are the numbers of Dora and Eva as prepared.
        QTest::newRow("opponent: result keeps scorer and assist from the number rows")
            << int(eOpponentGoalWithAssist) << rowOpponent << int(eActionFehlwurf) << true << 0 << 0 << 0 << 0 << 7
            << 12 << 5;
        // A defence value has no meaning for the opponent's row. It is refused, but the prepared
        // goal (5) still exists and is checked unchanged.
        QTest::newRow("opponent: defence refused")
            << int(eOpponentGoalWithAssist) << rowOpponent << int(eActionAbwBlock) << false << 0 << 0 << 0 << 0 << 5
            << 12 << 5;
        QTest::newRow("opponent: status refused")
            << int(eOpponentGoalWithAssist) << rowOpponent << int(eActionStatusAktiv) << false << 0 << 0 << 0 << 0
            << 5 << 12 << 5;
        QTest::newRow("opponent: clear without a scorer")
            << int(eOpponentMissWithoutScorer) << rowOpponent << int(eActionNone) << true << 0 << 0 << 0 << 0 << 0
            << 0 << 0;
        // Clearing in the spare column would have to create an attack just to empty it, so nothing
        // is added.
        QTest::newRow("opponent: clear in the spare column adds nothing")
            << int(eNothing) << rowOpponent << int(eActionNone) << false << -1 << -1 << -1 << -1 << -1 << -1 << -1;
        QTest::newRow("number row: ignored")
            << int(eOpponentGoalWithAssist) << rowNummer << int(eActionTor) << false << 0 << 0 << 0 << 0 << 5 << 12
            << 5;
    }
    // Selects one cell in column 2 and emits the panel's actionClicked signal directly, then
    // inspects the stored attack and the signal count.
    void assign()
    {
        QFETCH(int, prepared);
        QFETCH(int, row);
        QFETCH(int, action);
        QFETCH(bool, changed);
        QFETCH(int, beaResult);
        QFETCH(int, beaStatus);
        QFETCH(int, beaDefence);
        QFETCH(int, ownResult);
        QFETCH(int, opponentResult);
        QFETCH(int, scorer);
        QFETCH(int, assist);

        HalfPage half;
        QVERIFY(half.open());
        // prepare() runs before initWidget() so the grid already shows the prepared attack.
        prepare(half.game, prepared);
        half.page->initWidget();
        const int attacksBefore = half.game->nActions(0);
        // The spy is attached after initWidget(), so it counts only the emissions caused by the
        // click.
        QSignalSpy updates(half.page.get(), &BX_UI_ViewWidget_SpielBodyHalbzeit::updateButtons);

        half.select({{row, 2}});
        // The signal is emitted directly, bypassing the button's enabled state. Refusal must
        // therefore come from the page's own handling.
        emit half.page->panel()->actionClicked(eActionType(action));

        QCOMPARE(updates.count(), changed ? 1 : 0);
        if (!changed) {
            QCOMPARE(half.game->nActions(0), attacksBefore);
            // Refused rows with a prepared attack continue and prove that attack unchanged. Rows
            // marked -1 have nothing to read.
            if (beaResult < 0)
                return; // nothing exists to look at
        }
        // Every row that reaches this point ends with exactly one attack, whether it was prepared
        // or opened by the click.
        QCOMPARE(half.game->nActions(0), 1);
        QCOMPARE(half.page->spinBox()->value(), 1);
        const BX_DB_Action *bea = player(half.game, 0, QStringLiteral("Bea Kim"))->getAction(0, 0);
        QCOMPARE(bea->action, beaResult);
        QCOMPARE(bea->status, beaStatus);
        QCOMPARE(bea->abwehr, beaDefence);
        // The master entry of team 0 holds the team's result for the attack, and the entry of team
        // 1 holds the opponent's result with its scorer and assist.
        QCOMPARE(half.game->get_Master(0)->getAction(0, 0)->action, ownResult);
        const BX_DB_Action *opponent = half.game->get_Master(1)->getAction(0, 0);
        QCOMPARE(opponent->action, opponentResult);
        QCOMPARE(numberOf(opponent->spieler), scorer);
        QCOMPARE(numberOf(opponent->assist), assist);
        if (changed) {
            // the same cell stays selected in the rebuilt grid
            const QModelIndexList selected = half.page->tableView()->selectionModel()->selectedIndexes();
            QVERIFY(selected.contains(half.cell(row, 2)));
        }
    }
};

class TstHalfEditorAttacks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    // The message-box handler is reset after each test function so canned answers from one row
    // never answer the next row's question.
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    void lowering_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("after");
        // Lowering 30 to 25 asks about attacks 26 - 30. "Ja" drops them, leaving 25 attacks and 28
        // columns.
        QTest::newRow("Ja removes") << 30 << 25 << "Ja" << "Möchten Sie die Angriffe 26 - 30 wirklich entfernen?"
                                    << 25;
        QTest::newRow("Nein restores") << 30 << 25 << "Nein"
                                       << "Möchten Sie die Angriffe 26 - 30 wirklich entfernen?" << 30;
        // An empty answer acts like Escape: the count and the spin box return to 30.
        QTest::newRow("Escape restores") << 30 << 25 << ""
                                         << "Möchten Sie die Angriffe 26 - 30 wirklich entfernen?" << 30;
        QTest::newRow("raising adds without a question") << 30 << 33 << "" << "" << 33;
        QTest::newRow("an untouched box asks nothing") << 30 << 30 << "Ja" << "" << 30;
        // With 120 attacks and 120 typed, the count is unchanged. No question is asked even though
        // the answer would be "Ja".
        QTest::newRow("more than 99 attacks are shown, never offered for deletion") << 120 << 120 << "Ja" << ""
                                                                                    << 120;
        // Lowering from 120 to 99 names the real range 100 - 120 in the question.
        QTest::newRow("lowering below 120 names the real last attack")
            << 120 << 99 << "Ja" << "Möchten Sie die Angriffe 100 - 120 wirklich entfernen?" << 99;
    }
    void lowering()
    {
        QFETCH(int, before);
        QFETCH(int, typed);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(int, after);

        HalfPage half;
        QVERIFY(half.open());
        // The attack count is set before initWidget(), so the spin box starts at "before".
        QVERIFY(half.game->setNActions(0, before));
        half.page->initWidget();
        QCOMPARE(half.page->spinBox()->value(), before);
        QList<BX_Util_MessageBox::Request> asked;
        // The queued answer replies to the next message box, and every question asked is recorded
        // in "asked".
        BX_Util_MessageBox::answerWith({answer}, &asked);
        QSignalSpy updates(half.page.get(), &BX_UI_ViewWidget_SpielBodyHalbzeit::updateButtons);

        half.page->spinBox()->setValue(typed);
        // The page acts on editingFinished rather than on the value change, so the signal is
        // emitted by hand after setValue().
        emit half.page->spinBox()->editingFinished();

        QCOMPARE(asked.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty())
            QCOMPARE(asked.first().text, question);
        QCOMPARE(half.game->nActions(0), after);
        QCOMPARE(half.page->spinBox()->value(), after);
        // The grid has three columns besides the attacks. For example, 25 attacks give 28 columns.
        QCOMPARE(half.model()->columnCount(), after + 3);
        // updateButtons fires once only when the count really changed, whether raised or lowered.
        QCOMPARE(updates.count(), after == before ? 0 : 1);
    }
};

class TstHalfPanelStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // First half of game 1: attack 1 goal by Bea, attack 2 goal by Cara,
    // attack 3 a miss by Bea; Bea active in attack 1, Cara active in 2.
    void states_data()
    {
        QTest::addColumn<CellList>("cells");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("defence");
        QTest::addColumn<QStringList>("checked");
        using Cells = CellList;
        // With no selection, all three button groups are disabled and nothing is checked.
        QTest::newRow("nothing selected") << Cells{} << false << false << false << QStringList{};
        // Both cells hold a goal and both players are active in their attack. Since the values
        // agree, Aktiv and Tor are checked.
        QTest::newRow("two goals of different attacks")
            << Cells{{rowBea, 2}, {rowCara, 3}} << true << true << true
            << QStringList{"pushButtonAktiv", "pushButtonTor"};
        // A goal and a miss disagree, so all groups stay enabled but no button is checked.
        QTest::newRow("a goal and a miss") << Cells{{rowBea, 2}, {rowBea, 4}} << true << true << true
                                           << QStringList{};
        // Mixing the opponent's row with a player cell leaves only the result buttons usable.
        QTest::newRow("the opponent's row with a player cell")
            << Cells{{rowOpponent, 2}, {rowBea, 2}} << false << true << false << QStringList{};
        // the number row reads the opponent's empty first attack: results differ
        QTest::newRow("a cell of the number row") << Cells{{rowNummer, 2}, {rowBea, 2}} << false << false << false
                                                  << QStringList{};
        // An assist-row cell on its own disables every group.
        QTest::newRow("a cell of the assist row") << Cells{{rowAssist, 3}} << false << false << false
                                                  << QStringList{};
        // The spare column has no attack yet, so every group is enabled and nothing is checked.
        QTest::newRow("the spare column") << Cells{{rowBea, 5}} << true << true << true << QStringList{};
    }
    void states()
    {
        QFETCH(CellList, cells);
        QFETCH(bool, status);
        QFETCH(bool, result);
        QFETCH(bool, defence);
        QFETCH(QStringList, checked);

        HalfPage half;
        QVERIFY(half.open());
        BX_DB_EntitySpielSpieler *bea = player(half.game, 0, QStringLiteral("Bea Kim"));
        BX_DB_EntitySpielSpieler *cara = player(half.game, 0, QStringLiteral("Cara Lind"));
        // Setup: the goals in attacks 1 and 2, the miss in attack 3, and the active status in
        // attacks 1 and 2 all go in before initWidget(), so the grid shows them.
        half.game->setSpielerAngriffAction(0, 0, 0, bea, eActionTor, false);
        half.game->setSpielerAngriffAction(0, 1, 0, cara, eActionTor, false);
        half.game->setSpielerAngriffAction(0, 2, 0, bea, eActionFehlwurf, false);
        half.game->setSpielerFeldStatus(0, 0, bea, eActionStatusAktiv);
        half.game->setSpielerFeldStatus(0, 1, cara, eActionStatusAktiv);
        half.page->initWidget();

        // select() returns the indexes of the shown model. These are handed straight to
        // updateButtons, as the page would hand them.
        QList<QModelIndex> shown = half.select(cells);
        half.page->panel()->updateButtons(shown);

        const auto buttons = half.page->panel()->buttons();
        // The panel exposes 26 buttons, each paired with the action value it stands for.
        QCOMPARE(buttons.size(), 26);
        QStringList isChecked;
        for (const auto &b : buttons) {
            const int value = b.second;
            // The value's group decides which expected flag applies: field status, defence, or
            // otherwise result.
            const bool expected = BX_Util_Global::isFeldStatus(value) ? status
                                  : BX_Util_Global::isAbwehrAction(value) ? defence
                                                                          : result;
            QVERIFY2(b.first->isEnabled() == expected, qPrintable(b.first->objectName()));
            if (b.first->isChecked())
                isChecked << b.first->objectName();
        }
        // Checked buttons are collected in the panel's button order, so the expected list follows
        // that order.
        QCOMPARE(isChecked, checked);
    }

    void clicksEmitTheirValues_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("value");
        QTest::newRow("Aktiv") << "pushButtonAktiv" << 2;
        QTest::newRow("Reset result") << "pushButtonClear" << 0;
        QTest::newRow("Reset defence") << "pushButtonClearAbwehr" << 26;
        QTest::newRow("7m miss") << "pushButton7mI" << 9;
        QTest::newRow("Passive play") << "pushButtonTP" << 14;
    }
    void clicksEmitTheirValues()
    {
        QFETCH(QString, button);
        QFETCH(int, value);
        HalfPage half;
        QVERIFY(half.open());
        BX_UI_ViewWidget_SpielBodyHalbzeiten *panel = half.page->panel();
        // The buttons are enabled first, since a click on a disabled button emits nothing.
        panel->enableButtons(true);
        // Passiv is checked beforehand so the Aktiv row can prove that choosing one status
        // unchecks the other.
        panel->findChild<QPushButton *>(QStringLiteral("pushButtonPassiv"))->setChecked(true);
        QSignalSpy clicked(panel, &BX_UI_ViewWidget_SpielBodyHalbzeiten::actionClicked);
        QTest::mouseClick(panel->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The single emission carries the button's action value. For example,
        // pushButtonClearAbwehr emits 26.
        QCOMPARE(int(clicked.first().first().value<eActionType>()), value);
        if (button == QLatin1String("pushButtonAktiv")) {
            QVERIFY(panel->findChild<QPushButton *>(QStringLiteral("pushButtonAktiv"))->isChecked());
            QVERIFY(!panel->findChild<QPushButton *>(QStringLiteral("pushButtonPassiv"))->isChecked());
        }
    }
};

class TstHalfEditorSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void clickAndDrag()
    {
        HalfPage half;
        QVERIFY(half.open());
        // Six attacks make columns 3 and 4 ordinary attack columns (attacks 2 and 3) and not the
        // spare column.
        QVERIFY(half.game->setNActions(0, 6));
        half.page->initWidget();
        BX_UI_ViewWidget_SpielBodyHalbzeit *page = half.page.get();
        // Selected indexes are mapped through the sort proxy back to source rows and columns, then
        // sorted, so the comparison does not depend on display order or selection order.
        const auto selected = [&half]() {
            QStringList cells;
            for (const QModelIndex &index : half.page->tableView()->selectionModel()->selectedIndexes()) {
                const QModelIndex source = qobject_cast<BX_DB_SortTableModel *>(half.shown())->mapToSource(index);
                cells << QStringLiteral("%1,%2").arg(source.row()).arg(source.column());
            }
            cells.sort();
            return cells;
        };

        // a click selects the cell and the name cell of its row
        page->on_mousePressed(half.centre(rowCara, 3));
        // A plain click selects the cell and the name cell (column 0) of its row.
        page->on_mouseReleased(half.centre(rowCara, 3));
        QCOMPARE(selected(), (QStringList{"2,0", "2,3"}));

        // a drag from Bea's second attack to the opponent's third
        page->on_mousePressed(half.centre(rowBea, 3));
        page->on_mouseMoved(half.centre(rowOpponent, 4));
        // While dragging, the model records the hovered column span 3 to 4 for painting.
        QCOMPARE(half.model()->mouseOverFirstColumn, 3);
        QCOMPARE(half.model()->mouseOverLastColumn, 4);
        page->on_mouseReleased(half.centre(rowOpponent, 4));
        // The drag selects the rectangle rows 1-3 by columns 3-4, plus column 0 of each of those
        // rows.
        QCOMPARE(selected(), (QStringList{"1,0", "1,3", "1,4", "2,0", "2,3", "2,4", "3,0", "3,3", "3,4"}));
        // Release clears the hover rectangle, so its first row falls back to -1.
        QCOMPARE(half.model()->mouseOverFirstRow, -1);

        // a press on a number row records no press: the release clears
        page->on_mousePressed(half.centre(rowNummer, 3));
        page->on_mouseReleased(half.centre(rowNummer, 3));
        QCOMPARE(selected(), QStringList{});
        // With the selection cleared, the result buttons are disabled again.
        QVERIFY(!half.button("pushButtonTor")->isEnabled());
    }
};

class TstHalfEditorCourt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // The court follows one selected attack while "Spielfeld anzeigen" is
    // on, and is reset when attacks are dropped or the grid is rebuilt.
    void courtFollowsTheSelectionAndIsReset()
    {
        HalfPage half;
        QVERIFY(half.open());
        prepare(half.game, eBeaGoal);
        BX_DB_EntitySpielSpieler *cara = player(half.game, 0, QStringLiteral("Cara Lind"));
        // Cara's 7 m throw in attack 2 and her pass error in attack 3 cover the two court cases
        // tested below.
        half.game->setSpielerAngriffAction(0, 1, 0, cara, eAction7m, false);
        half.game->setSpielerAngriffAction(0, 2, 0, cara, eActionPassfehler, false);
        half.page->initWidget();
        QWidget *court = half.page->court();
        QCOMPARE(court->objectName(), QStringLiteral("SpielfeldHalbzeit"));
        BX_UI_ViewWidget_SpielBodyHalbzeit *page = half.page.get();
        // A tap is a press and a release at the same cell centre, the pair that completes a
        // selection.
        const auto tap = [&](int row, int column) {
            page->on_mousePressed(half.centre(row, column));
            page->on_mouseReleased(half.centre(row, column));
        };

        // switched off: a goal shows nothing
        tap(rowBea, 2);
        QVERIFY(!court->isVisible());
        // The toggle button stores its state in the current database settings, and the court
        // follows it from then on.
        QTest::mouseClick(half.button("pushButtonSpielfeldAnzeigen"), Qt::LeftButton);
        QVERIFY(half.fixture.db->getCurrent()->showCurrentSpielSpielfeld);
        tap(rowBea, 2);
        QVERIFY(court->isVisible());
        tap(rowCara, 4); // a pass error has no position
        QVERIFY(!court->isVisible());
        tap(rowCara, 3); // a 7 m throw: the goal only
        QVERIFY(court->isVisible());

        // dropping the attacks resets the court
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        // Lowering the spin box to 0 with "Ja" queued drops all attacks. That reset must hide the
        // court.
        half.page->spinBox()->setValue(0);
        emit half.page->spinBox()->editingFinished();
        QCOMPARE(half.game->nActions(0), 0);
        QVERIFY(!court->isVisible());

        // a position placed on the court marks the game changed
        QVERIFY(half.fixture.db->getCurrent()->currentSpiel());
        // Writing changes to the tables clears the changed flag, so the flag set next can only
        // come from the court.
        half.game->writeChangesToTables();
        QVERIFY(!half.game->isChanged());
        QSignalSpy updates(page, &BX_UI_ViewWidget_SpielBodyHalbzeit::updateButtons);
        // Placing a position reports through on_activeActionChanged. It marks the game changed and
        // emits updateButtons once.
        page->on_activeActionChanged();
        QVERIFY(half.game->isChanged());
        QCOMPARE(updates.count(), 1);

        // and so does a reload
        prepare(half.game, eBeaGoal);
        half.page->initWidget();
        tap(rowBea, 2);
        QVERIFY(court->isVisible());
        // A second initWidget() rebuilds the grid and hides the court even though a goal was
        // shown.
        half.page->initWidget();
        QVERIFY(!court->isVisible());
    }
};

BX_TEST_CLASS(TstHalfEditorAssign)
BX_TEST_CLASS(TstHalfEditorAttacks)
BX_TEST_CLASS(TstHalfPanelStates)
BX_TEST_CLASS(TstHalfEditorSelection)
BX_TEST_CLASS(TstHalfEditorCourt)

#include "tst_halfeditor.moc"
