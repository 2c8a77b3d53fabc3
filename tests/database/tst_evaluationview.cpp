// The evaluation table of a game: its rows for both sides under either team
// (the coach's side from the game's one rule, also for the colours), the
// column-to-counter mapping, the colour classes of its cells, recomputing
// under the attack-kind filter, and the team labels pinned while sorting.
#include "BX_DB_Action.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DB_ViewModelSpieleAuswertung.h"
#include "BX_TestGameFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_DelegateSpieleAuswertung.h"

#include <QTest>

#include <tuple>

using BX_TestGame::Fixture;
using M = BX_DB_ViewModelSpieleAuswertung;

namespace {

// Every test here dereferences the result straight away. Once the fixture is open, the facade must
// therefore hold a model of this concrete type for the evaluation view, or the cast yields null.
M *evaluationModel(Fixture &f)
{
    return qobject_cast<M *>(f.db->getViewModel(eViewSpieleAuswertung));
}

// Bea (home, 7) scores a field goal from a position attack with Cara's assist,
// Eva (guest, 5) misses from a first wave in the second half.
void record(BX_DB_EntitySpiel *spiel)
{
    // The goal and the assist use the same leading arguments, so they share one action slot. The
    // later checks read both as first-half counts, shown as "1 (1, 0)".
    spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(1, 0), eActionTor, false);
    spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(2, 0), eActionAssist, false);
    // Only the master's action of this slot gets the position kind. filterRecomputes relies on
    // this: Bea's goal keeps its count when the first-wave kind is switched off.
    spiel->get_Master(0)->getAction(0, 0)->angriff = eAngriffPosition;
    spiel->setSpielerAngriffAction(1, 0, 1, spiel->get_SpielSpieler(1, 1), eActionFehlwurf, false);
    // the attack kind is kept on every row's action of the slot
    spiel->get_Master(1)->getAction(1, 0)->angriff = eAngriff1Welle;
    spiel->get_SpielSpieler(1, 1)->getAction(1, 0)->angriff = eAngriff1Welle;
    // Marks the game's statistics stale. Every test calls updateSpiel after record and reads the
    // counts only after that.
    spiel->setStatsDirty();
}

// Expected fill colours: grey for team rows, the name column and neutral columns, blue for
// selected cells. Both come with white text.
const QColor grey(106, 103, 102);
const QColor blue(53, 168, 224);
// Text colours for counts. Good marks a number that favours the side the row belongs to as seen
// from the selected team, bad one that favours the other side, such as an own miss or an opponent
// goal.
const QColor good(QStringLiteral("#00b366"));
const QColor bad(QStringLiteral("#ff6239"));

}

// Each slot builds its own Fixture, and init clears the stored settings first, so a language or
// filter left by one test does not reach the next.
class TstEvaluationView : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void rows_data();
    void rows();
    void columnCounters_data();
    void columnCounters();
    void countsOfARecordedGame();
    void filterRecomputes();
    void colourClasses_data();
    void colourClasses();
    void paintsColours();
    void pinnedWhileSorting_data();
    void pinnedWhileSorting();
    void teamRowsPinnedInEveryLanguage_data();
    void teamRowsPinnedInEveryLanguage();
};

// Team 1 is the game's home side and team 2 its guest. Team 3 plays in neither, and its expected
// layout equals the home one. Kinds read 0 for both team rows, 1 for the first player of the own
// block, 2 for the other own players, and 11 and 12 for the same places in the opponent's block.
void TstEvaluationView::rows_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("under the home team")
        << 1 << QStringList{"Team", "Anna Berg", "Bea Kim", "Cara Lind", "Gegner", "Dora Maas", "Eva Noll"}
        << QList<int>{0, 1, 2, 2, 0, 11, 12};
    QTest::newRow("under the guest team")
        << 2 << QStringList{"Team", "Dora Maas", "Eva Noll", "Gegner", "Anna Berg", "Bea Kim", "Cara Lind"}
        << QList<int>{0, 1, 2, 0, 11, 12, 12};
    QTest::newRow("under another team")
        << 3 << QStringList{"Team", "Anna Berg", "Bea Kim", "Cara Lind", "Gegner", "Dora Maas", "Eva Noll"}
        << QList<int>{0, 1, 2, 2, 0, 11, 12};
}

void TstEvaluationView::rows()
{
    QFETCH(int, team);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, kinds);
    Fixture f;
    QVERIFY(f.open());
    f.select(f.game(1), f.entity(eEntityTeam, team));
    M *model = evaluationModel(f);
    QVERIFY(model->updateSpiel());
    // Seven rows: two team rows plus five players. There are 26 columns, numbered 0 to 25.
    QCOMPARE(model->rowCount(), names.size());
    QCOMPARE(model->columnCount(), 26);
    QCOMPARE(BX_TestGame::columnTexts(model, 0), names);
    for (int r = 0; r < kinds.size(); ++r)
        QCOMPARE(model->spielerType(r), kinds.at(r));
    // Rows outside the table, past the end or negative, report kind 0 like a team row instead of
    // failing.
    QCOMPARE(model->spielerType(names.size()), 0);
    QCOMPARE(model->spielerType(-1), 0);
    // numbers on player rows only; read-only items
    QVERIFY(!model->data(model->index(0, 1)).isValid());
    QVERIFY(model->data(model->index(1, 1)).toInt() > 0);
    // Cells are neither flagged editable nor give an edit value.
    QVERIFY(!(model->flags(model->index(1, 3)) & Qt::ItemIsEditable));
    QVERIFY(!model->data(model->index(1, 3), Qt::EditRole).isValid());
    QCOMPARE(model->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Feldtore"));
    QCOMPARE(model->headerData(25, Qt::Horizontal).toString(), QStringLiteral("Abwehr gegen Kreis verloren"));
    // Column 26 lies past the last header, and no vertical headers are provided.
    QVERIFY(!model->headerData(26, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(1, Qt::Vertical).isValid());
    // without a game the table is empty
    f.select(f.entity(eEntityTeam, 1));
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 0);
}

// A counter of -1 marks a column without one: the name, the number and anything past column 25.
// teamFromOther means the team rows take that column from the other side's totals. For example,
// column 11 uses counter 9 on a player row, but on a team row it uses counter 2 of the other side,
// the field-goal counter of column 3. Each team row therefore shows the field goals scored against
// it.
void TstEvaluationView::columnCounters_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("playerCounter");
    QTest::addColumn<int>("teamCounter");
    QTest::addColumn<bool>("teamFromOther");
    QTest::newRow("0 name") << 0 << -1 << -1 << false;
    QTest::newRow("1 number") << 1 << -1 << -1 << false;
    QTest::newRow("2 attacks") << 2 << 0 << 15 << false;
    QTest::newRow("3 field goals") << 3 << 2 << 2 << false;
    QTest::newRow("4 assists") << 4 << 3 << 3 << false;
    QTest::newRow("9 technical") << 9 << 8 << 8 << false;
    QTest::newRow("10 defence") << 10 << 1 << 15 << true;
    QTest::newRow("11 opponent goals") << 11 << 9 << 2 << true;
    QTest::newRow("12 opponent misses") << 12 << 10 << 4 << true;
    QTest::newRow("16 opponent technical") << 16 << 14 << 8 << true;
    QTest::newRow("17 defence") << 17 << 1 << 15 << true;
    QTest::newRow("18 saves") << 18 << 18 << 18 << false;
    QTest::newRow("25 2-2 lost") << 25 << 25 << 25 << false;
    QTest::newRow("26 outside") << 26 << -1 << -1 << false;
}

void TstEvaluationView::columnCounters()
{
    QFETCH(int, column);
    QFETCH(int, playerCounter);
    QFETCH(int, teamCounter);
    QFETCH(bool, teamFromOther);
    // Starting from true proves that counterOf clears the flag for player rows instead of leaving
    // it untouched.
    bool fromOther = true;
    QCOMPARE(M::counterOf(column, false, &fromOther), playerCounter);
    QVERIFY(!fromOther);
    QCOMPARE(M::counterOf(column, true, &fromOther), teamCounter);
    QCOMPARE(fromOther, teamFromOther);

    // the cells show those counters of the right rows
    Fixture f;
    QVERIFY(f.open());
    // Under the home team the rows are Team, Anna, Bea, Cara, Gegner, Dora, Eva. Row 2 is Bea, row
    // 0 the own team and row 4 the opponent's team row.
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    record(spiel);
    M *model = evaluationModel(f);
    model->updateSpiel();
    // Columns without a counter have no totals to compare, so only the mapping above is checked
    // for them.
    if (playerCounter < 0)
        return;
    const BX_DB_EntitySpielSpieler *bea = spiel->get_SpielSpieler(1, 0);
    QCOMPARE(model->data(model->index(2, column)).toString(), bea->dataTotals(playerCounter));
    const BX_DB_EntitySpielSpieler *ownTeam = spiel->get_Master(0);
    const BX_DB_EntitySpielSpieler *opponentTeam = spiel->get_Master(1);
    // For columns read from the other side the two masters swap: row 0 shows the opponent's totals
    // and row 4 the own team's.
    QCOMPARE(model->data(model->index(0, column)).toString(),
             (teamFromOther ? opponentTeam : ownTeam)->dataTotals(teamCounter));
    QCOMPARE(model->data(model->index(4, column)).toString(),
             (teamFromOther ? ownTeam : opponentTeam)->dataTotals(teamCounter));
}

// Cells read as the total followed by the first- and second-half counts in brackets. Bea's single
// first-half goal therefore gives "1 (1, 0)".
void TstEvaluationView::countsOfARecordedGame()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    record(spiel);
    M *model = evaluationModel(f);
    QVERIFY(model->updateSpiel());
    // Bea's field goal, Cara's assist, in the first half
    QCOMPARE(model->data(model->index(2, 3)).toString(), QStringLiteral("1 (1, 0)"));
    QCOMPARE(model->data(model->index(3, 4)).toString(), QStringLiteral("1 (1, 0)"));
    // The own team row counts its players' goals in column 3, giving the same single goal.
    QCOMPARE(model->data(model->index(0, 3)).toString(), QStringLiteral("1 (1, 0)"));
    // the opponent's row shows the goals it conceded in column 11
    QCOMPARE(model->data(model->index(4, 11)).toString(), QStringLiteral("1 (1, 0)"));
    // Eva's miss in the second half; the team row's column 12 of the own row
    QCOMPARE(model->data(model->index(6, 5)).toString(), QStringLiteral("1 (0, 1)"));
    QCOMPARE(model->data(model->index(0, 12)).toString(), QStringLiteral("1 (0, 1)"));
    // Anna recorded nothing, and a zero count shows "-" instead of "1 (0, 0)"-style numbers.
    QCOMPARE(model->data(model->index(1, 3)).toString(), QStringLiteral("-"));
    // columns 10 and 17 show the same
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->data(model->index(row, 10)), model->data(model->index(row, 17)));
}

void TstEvaluationView::filterRecomputes()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    record(spiel);
    BX_DB_Current *current = f.db->getCurrent();
    // All kinds are switched on first, so the test starts from a known filter whatever the
    // defaults are.
    for (int kind = 0; kind < eAngriffCount; ++kind)
        current->angriffTypes[static_cast<eAngriffType>(kind)] = true;
    M *model = evaluationModel(f);
    model->updateSpiel();
    QCOMPARE(model->data(model->index(6, 5)).toString(), QStringLiteral("1 (0, 1)"));
    // Switching off the first wave hides Eva's miss only once updateSpiel recounts. Bea's goal
    // from a position attack keeps its count.
    current->toggleAngriffType(eAngriff1Welle);
    model->updateSpiel();
    QCOMPARE(model->data(model->index(6, 5)).toString(), QStringLiteral("-"));
    QCOMPARE(model->data(model->index(2, 3)).toString(), QStringLiteral("1 (1, 0)"));
}

void TstEvaluationView::colourClasses_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    // An invalid colour means the delegate paints no fill at all.
    const QColor none;
    const QColor white(Qt::white);
    QTest::newRow("own field goals") << 1 << 2 << 3 << false << none << good;
    QTest::newRow("opponent field goals") << 1 << 6 << 3 << false << none << bad;
    QTest::newRow("own misses") << 1 << 2 << 5 << false << none << bad;
    QTest::newRow("opponent misses") << 1 << 6 << 5 << false << none << good;
    QTest::newRow("own saves") << 1 << 1 << 18 << false << none << good;
    QTest::newRow("own 1-1 lost") << 1 << 1 << 24 << false << none << bad;
    QTest::newRow("neutral column") << 1 << 2 << 10 << false << grey << white;
    QTest::newRow("name column") << 1 << 6 << 0 << false << grey << white;
    QTest::newRow("team row") << 1 << 0 << 3 << false << grey << white;
    QTest::newRow("opponent team row") << 1 << 4 << 5 << false << grey << white;
    // Selection overrides the class: blue fill and white text, even on a field-goal cell that
    // would otherwise be green.
    QTest::newRow("selected") << 1 << 2 << 3 << true << blue << white;
    QTest::newRow("selected neutral") << 1 << 6 << 2 << true << blue << white;
    // under the guest team the guest players are ours: colours follow the rows
    QTest::newRow("guest: own field goals") << 2 << 2 << 3 << false << none << good;
    QTest::newRow("guest: opponent field goals") << 2 << 5 << 3 << false << none << bad;
    // under a team that is neither side, rows and colours take the same side
    QTest::newRow("other team: own row") << 3 << 2 << 3 << false << none << good;
    QTest::newRow("other team: opponent row") << 3 << 6 << 3 << false << none << bad;
}

void TstEvaluationView::colourClasses()
{
    QFETCH(int, team);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, selected);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    Fixture f;
    QVERIFY(f.open());
    // No actions are recorded here: cellColours decides from row, column and selection, with the
    // side taken from the selected team.
    f.selectGame(1, team);
    M *model = evaluationModel(f);
    BX_UI_DelegateSpieleAuswertung delegate(f.db.get(), model);
    QColor gotFill;
    QColor gotText;
    delegate.cellColours(row, column, selected, &gotFill, &gotText);
    QCOMPARE(gotFill, fill);
    QCOMPARE(gotText, text);
}

void TstEvaluationView::paintsColours()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    record(spiel);
    M *model = evaluationModel(f);
    model->updateSpiel();
    BX_UI_DelegateSpieleAuswertung delegate(f.db.get(), model);
    // Bea's "1 (1, 0)" in green, no fill
    QImage image = BX_TestGame::paintCell(delegate, model->index(2, 3));
    // Some pixels carry the good text colour while the corner stays black, the background that the
    // last check shows is left when nothing is painted.
    QVERIFY(BX_TestGame::pixelsOf(image, good) > 0);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    // a team row on grey, a selected cell on blue with white text
    image = BX_TestGame::paintCell(delegate, model->index(0, 3));
    // Team rows fill the whole cell, corner included.
    QCOMPARE(image.pixelColor(0, 0), grey);
    image = BX_TestGame::paintCell(delegate, model->index(2, 3), QStyle::State_Selected);
    QCOMPARE(image.pixelColor(0, 0), blue);
    QVERIFY(BX_TestGame::pixelsOf(image, Qt::white) > 0);
    // The selected cell draws its text in white, so no green pixel remains.
    QCOMPARE(BX_TestGame::pixelsOf(image, good), 0);
    // nothing without a game
    f.select(f.entity(eEntityTeam, 1));
    image = BX_TestGame::paintCell(delegate, model->index(0, 0));
    // Without a game every pixel stays black: the delegate paints nothing, not even a fill.
    QCOMPARE(BX_TestGame::pixelsOf(image, Qt::black), image.width() * image.height());
}

// Sorts by name, number and field goals in each direction. Qt's ascending order is 0, which the
// row names call "up".
void TstEvaluationView::pinnedWhileSorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    for (int column : {0, 1, 3})
        for (int order : {int(Qt::AscendingOrder), int(Qt::DescendingOrder)})
            QTest::newRow(qPrintable(QStringLiteral("column %1 %2").arg(column).arg(order ? "down" : "up")))
                << column << order;
}

void TstEvaluationView::pinnedWhileSorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    Fixture f;
    QVERIFY(f.open());
    // Team 2 is the guest, so the guest players Dora and Eva form the own block under the top team
    // row.
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 2);
    record(spiel);
    M *model = evaluationModel(f);
    model->updateSpiel();
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpieleAuswertung);
    // The proxy must be refilled with the updated model before sorting, and the names are then
    // read in proxy order.
    proxy->refill(model, eEntitySpiel);
    proxy->sort(column, static_cast<Qt::SortOrder>(order));
    const QStringList names = BX_TestGame::columnTexts(proxy, 0);
    // own team on top, then its players (goalkeeper first), "Gegner", then
    // the opponent's players (goalkeeper first), in both directions
    QCOMPARE(names.size(), 7);
    QCOMPARE(names.at(0), QStringLiteral("Team"));
    // With a single field player in the own block, the goalkeeper-first rule fixes Dora before Eva
    // in both directions.
    QCOMPARE(names.mid(1, 2), (QStringList{"Dora Maas", "Eva Noll"}));
    QCOMPARE(names.at(3), QStringLiteral("Gegner"));
    QCOMPARE(names.at(4), QStringLiteral("Anna Berg"));
    // Bea and Cara may come in either order when sorting by number or goals. Only the name column
    // fixes their order, following the sort direction, as checked below.
    QStringList field = names.mid(5);
    std::sort(field.begin(), field.end());
    QCOMPARE(field, (QStringList{"Bea Kim", "Cara Lind"}));
    if (column == 0)
        QCOMPARE(names.mid(5), order == Qt::AscendingOrder ? (QStringList{"Bea Kim", "Cara Lind"})
                                                           : (QStringList{"Cara Lind", "Bea Kim"}));
}

// Three languages times two columns times two orders give twelve data rows.
void TstEvaluationView::teamRowsPinnedInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("team");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    // "Csapat" and "Ellenfél" sort among the players' names, "Team" after them:
    // only the rows' place keeps them where they belong
    const QList<std::tuple<const char *, int, QString, QString>> languages{
        {"de", int(eLanguageDE), QStringLiteral("Team"), QStringLiteral("Gegner")},
        {"en", int(eLanguageEN), QStringLiteral("Team"), QStringLiteral("Opponent")},
        {"hu", int(eLanguageHU), QStringLiteral("Csapat"), QStringLiteral("Ellenfél")}};
    for (const auto &[name, language, team, opponent] : languages)
        for (int column : {0, 3})
            for (int order : {int(Qt::AscendingOrder), int(Qt::DescendingOrder)})
                QTest::newRow(qPrintable(QStringLiteral("%1 column %2 %3").arg(name).arg(column).arg(order ? "down" : "up")))
                    << language << team << opponent << column << order;
}

// the own team's row stays on top and the opponent's between the two sides
// whatever the language calls them
void TstEvaluationView::teamRowsPinnedInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, team);
    QFETCH(QString, opponent);
    QFETCH(int, column);
    QFETCH(int, order);
    Fixture f;
    QVERIFY(f.open());
    // The language is set before the game is selected and the model updated, so the team labels
    // are built in it.
    f.db->getTranslator()->setLanguage(eLanguageType(language));
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 2);
    record(spiel);
    M *model = evaluationModel(f);
    model->updateSpiel();
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpieleAuswertung);
    proxy->refill(model, eEntitySpiel);
    proxy->sort(column, static_cast<Qt::SortOrder>(order));
    const QStringList names = BX_TestGame::columnTexts(proxy, 0);
    // Reset to German before the first comparison, because a failing QCOMPARE returns from the
    // test at once and would skip the reset.
    f.db->getTranslator()->setLanguage(eLanguageDE);
    QCOMPARE(names.size(), 7);
    QCOMPARE(names.at(0), team);
    // Only the membership of each block is checked here, not the order inside it.
    QStringList own = names.mid(1, 2);
    std::sort(own.begin(), own.end());
    QCOMPARE(own, (QStringList{"Dora Maas", "Eva Noll"}));
    QCOMPARE(names.at(3), opponent);
    QStringList others = names.mid(4);
    std::sort(others.begin(), others.end());
    QCOMPARE(others, (QStringList{"Anna Berg", "Bea Kim", "Cara Lind"}));
}

BX_TEST_CLASS(TstEvaluationView)
#include "tst_evaluationview.moc"
