// The sorting proxy: pinned placeholder texts, the value comparisons (strict
// weak orders), the order of table-model rows by entity kind, the stages of
// the per-view comparisons and the refill of a table.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Tri = std::function<int(const BX_DB_SortTableModel &, const QVariant &, const QVariant &)>;

// Maps a kind name to a lambda that calls the proxy's matching three-way comparison. The data rows
// show the protocol: 1 when a sorts first, 2 when b does, 0 when neither decides. An unknown name
// gives an empty std::function. valueComparisons checks for that with QVERIFY before calling it;
// strictWeakOrder calls it unchecked, so its rows may use only these five names.
Tri comparison(const QString &name)
{
    if (name == QLatin1String("date"))
        return [](const BX_DB_SortTableModel &p, const QVariant &a, const QVariant &b) { return p.lesserDate(a, b); };
    if (name == QLatin1String("status"))
        return [](const BX_DB_SortTableModel &p, const QVariant &a, const QVariant &b) { return p.lesserStatus(a, b); };
    if (name == QLatin1String("angriff"))
        return [](const BX_DB_SortTableModel &p, const QVariant &a, const QVariant &b) { return p.lesserAngriff(a, b); };
    if (name == QLatin1String("int"))
        return [](const BX_DB_SortTableModel &p, const QVariant &a, const QVariant &b) { return p.lesserInt(a, b); };
    if (name == QLatin1String("enhanced"))
        return [](const BX_DB_SortTableModel &p, const QVariant &a, const QVariant &b) {
            return p.lesserEnchancedInt(a, b);
        };
    return {};
}

// A table of texts; row i, column c holds cells[i][c].
QStandardItemModel *textModel(const QList<QStringList> &cells, QObject *parent)
{
    // The model is parented to the caller's object. Each test declares that owner before the
    // proxy, so the proxy is destroyed first and never outlives its source model.
    auto *model = new QStandardItemModel(parent);
    for (const QStringList &row : cells) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        // One item per text, in column order, so cells[i][c] lands at row i, column c. data() on
        // it later returns that text for the display role.
        model->appendRow(items);
    }
    return model;
}

// The texts of one column in the proxy's order.
QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    // Reads through whichever model it is given. Given the proxy, it returns the rows in their
    // sorted order, not in source order.
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// A proxy that runs the given stages as its comparison.
class StagedProxy : public BX_DB_SortTableModel
{
public:
    // No database is given. Because lessThan is overridden below, the order comes from stages
    // alone and not from any comparison tied to the view.
    StagedProxy() : BX_DB_SortTableModel(nullptr, eViewTeams, eEntityNone) {}
    // Public so each test can fill in pinning, grouping, ties, decide, rowKind, rowPin or skipTie
    // before the first sort. A later change needs invalidate and a new sort before it shows in the
    // rows, as stagesSkippedTie does.
    Stages stages;
    // Calls the protected lessThan on source rows directly. The pair and triple checks can then
    // use source row numbers regardless of how the proxy has arranged the rows.
    bool less(int leftRow, int rightRow, int column) const
    {
        return lessThan(sourceModel()->index(leftRow, column), sourceModel()->index(rightRow, column));
    }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        // The stages object is read on every comparison, so the outcome depends on the fields as
        // they stand when sort runs.
        return compareInStages(left, right, stages);
    }
};

// Runs one statement on the database's own SQL connection. On failure it prints the statement and
// the driver's error text and returns false, so the caller's QVERIFY fails with that context.
bool sortExec(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    if (!query.exec(sql)) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    return true;
}

}

// Each private slot is a test function; a slot ending in _data supplies that test's rows through
// QTest columns and newRow.
class TstSortModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void hardString_data();
    void hardString();
    void hardMaster_data();
    void hardMaster();
    void valueComparisons_data();
    void valueComparisons();
    void strictWeakOrder_data();
    void strictWeakOrder();
    void pinnedRowsKeepTheirEnd_data();
    void pinnedRowsKeepTheirEnd();
    void placeholderPairsAreAsymmetric_data();
    void placeholderPairsAreAsymmetric();
    void sortingFinishedOncePerSort_data();
    void sortingFinishedOncePerSort();
    void tieColumns_data();
    void tieColumns();
    void stagesGroupByText_data();
    void stagesGroupByText();
    void stagesMasterLabels_data();
    void stagesMasterLabels();
    void stagesEvaluation_data();
    void stagesEvaluation();
    void stagesDateRuleOfLists_data();
    void stagesDateRuleOfLists();
    void stagesSkippedTie();
    void entityOrder_data();
    void entityOrder();
    void refillTakesSelectionKind();
};

void TstSortModel::init()
{
    // Runs before the test functions so every test starts from cleared settings instead of
    // whatever an earlier test stored.
    BX_Test::clearSettings();
}

void TstSortModel::hardString_data()
{
    // pin 1 means the text is pinned to the top and 2 means pinned to the bottom, as
    // pinnedRowsKeepTheirEnd shows. 0 means the text sorts like any other. Matching is exact:
    // "<Alle>", "alle" and "mannschaft" all give 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pin");
    QTest::newRow("alle") << "<alle>" << 1;
    QTest::newRow("Mannschaft Gesamt") << "<Mannschaft Gesamt>" << 1;
    QTest::newRow("entfernen") << "<entfernen>" << 1;
    QTest::newRow("Spieler auswaehlen") << "<Spieler auswaehlen>" << 1;
    // the evaluation's team rows are pinned by their place, not their word
    QTest::newRow("Mannschaft") << "Mannschaft" << 0;
    QTest::newRow("Spieler hinzufuegen") << "<Spieler hinzufuegen>" << 2;
    QTest::newRow("hinzufuegen") << "<hinzufuegen>" << 2;
    QTest::newRow("Gegner") << "Gegner" << 0;
    QTest::newRow("other case") << "<Alle>" << 0;
    QTest::newRow("no brackets") << "alle" << 0;
    QTest::newRow("lower mannschaft") << "mannschaft" << 0;
    QTest::newRow("GEGNER") << "GEGNER" << 0;
    QTest::newRow("name") << "Anna" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstSortModel::hardString()
{
    QFETCH(QString, text);
    QFETCH(int, pin);
    // hardString depends only on the text here, so a proxy with no database, no view and no entity
    // is enough.
    BX_DB_SortTableModel proxy(nullptr, eViewNone, eEntityNone);
    QCOMPARE(proxy.hardString(text), pin);
}

void TstSortModel::hardMaster_data()
{
    // Three-way like the value comparisons. Nummer against Assist gives 1 and Assist against
    // Gegneraktion gives 2, so the labels run Gegneraktion, Nummer, Assist. A player name against
    // a label gives the player first, and two players or the same label give 0, leaving the choice
    // to later stages.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("Nummer, Assist") << "Nummer" << "Assist" << 1;
    QTest::newRow("Assist, Gegneraktion") << "Assist" << "Gegneraktion" << 2;
    QTest::newRow("two players") << "Anna" << "Bert" << 0;
    QTest::newRow("player, Nummer") << "Anna" << "Nummer" << 1;
    QTest::newRow("Gegneraktion, player") << "Gegneraktion" << "Anna" << 2;
    QTest::newRow("same label") << "Nummer" << "Nummer" << 0;
}

void TstSortModel::hardMaster()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    BX_DB_SortTableModel proxy(nullptr, eViewNone, eEntityNone);
    QCOMPARE(proxy.hardMaster(a, b), result);
}

void TstSortModel::valueComparisons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<int>("result");
    // a and b are QVariant values built from either a C string or an int, so the int and angriff
    // rows also test mixed and purely integer variants.
    auto row = [](const char *name, const char *kind, const QVariant &a, const QVariant &b, int result) {
        QTest::newRow(name) << QString::fromLatin1(kind) << a << b << result;
    };
    // Dates are read as day.month.year. 01.02.2023 against 15.01.2023 gives 2 because February is
    // later; 31.02.2023 cannot be read as a day and so goes after 01.01.2000.
    row("date later", "date", "01.02.2023", "15.01.2023", 2);
    row("date earlier", "date", "15.01.2023", "01.02.2023", 1);
    row("date same day", "date", "15.01.2023", "15.01.2023", 0);
    // rows without a valid date go after the dated ones, never between them
    row("date empty after a date", "date", "", "15.01.2023", 2);
    row("date before an empty one", "date", "15.01.2023", "", 1);
    row("date unreadable after a date", "date", "kein Datum", "15.01.2023", 2);
    row("date two empty", "date", "", "", 0);
    row("date empty and unreadable", "date", "", "kein Datum", 0);
    row("date invalid day", "date", "31.02.2023", "01.01.2000", 2);

    // Known states have a fixed order with the empty text first: "" before Anwesend, Anwesend
    // before Entschuldigt, Passiv before Unentschuldigt. Two unknown states give 0 here; their
    // text order comes from decided, as in strictWeakOrder.
    row("status Anwesend, Entschuldigt", "status", "Anwesend", "Entschuldigt", 1);
    row("status Unentschuldigt, Passiv", "status", "Unentschuldigt", "Passiv", 2);
    row("status empty first", "status", "", "Anwesend", 1);
    row("status same", "status", "Passiv", "Passiv", 0);
    // other states stand after the known ones and compare by text among themselves
    row("status Verletzt after Anwesend", "status", "Verletzt", "Anwesend", 2);
    row("status Unentschuldigt before Verletzt", "status", "Unentschuldigt", "Verletzt", 1);
    row("status two other states", "status", "Verletzt", "Nicht erfasst", 0);

    // "1" counts as 5, so "1" against "4" gives 2. "0" ties with "1", so both sort after 2, 3 and
    // 4. Text that is not a number, such as "x", goes after every number.
    row("angriff 1 counts as 5", "angriff", "1", "4", 2);
    row("angriff 0 and 1 equal", "angriff", "0", "1", 0);
    row("angriff 2, 3", "angriff", "2", "3", 1);
    row("angriff int values", "angriff", 4, 0, 1);
    row("angriff letter after a number", "angriff", "x", "3", 2);
    row("angriff two letters", "angriff", "x", "y", 0);

    // The comparison is numeric, not textual: "9" comes before "10" although "10" is smaller as
    // text. The string "7" equals the int 7, and "-" goes after numbers.
    row("int", "int", "9", "10", 1);
    row("int larger", "int", 12, 3, 2);
    row("int equal", "int", "7", 7, 0);
    row("int text after a number", "int", "7", "-", 1);

    // Only the leading number counts. 9 before 10 decides the first row, and "5 (10%)" equals "5
    // (50%)". " 3" with a leading blank is not read as a number, so it goes after "4" like "-".
    row("enhanced numeric not textual", "enhanced", "9 (10%)", "10 (20%)", 1);
    row("enhanced larger", "enhanced", "12 (40%)", "3", 2);
    row("enhanced equal leading number", "enhanced", "5 (10%)", "5 (50%)", 0);
    row("enhanced dash after a number", "enhanced", "-", "3", 2);
    row("enhanced leading blank after a number", "enhanced", " 3", "4", 2);
    row("enhanced two dashes", "enhanced", "-", "-", 0);
}

void TstSortModel::valueComparisons()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(int, result);
    BX_DB_SortTableModel proxy(nullptr, eViewNone, eEntityNone);
    // Each kind is checked in both argument orders. A comparison that favoured its left argument
    // on ties, or answered 1 both ways, would fail the mirrored check.
    const Tri compare = comparison(kind);
    QVERIFY(compare);
    QCOMPARE(compare(proxy, a, b), result);
    // the exchanged pair gives the mirrored answer
    QCOMPARE(compare(proxy, b, a), result == 0 ? 0 : 3 - result);
}

void TstSortModel::strictWeakOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("values");
    // Each list mixes readable values, unreadable ones, duplicates (15.01.2023 twice) and edge
    // cases such as an invalid day. This way the order is checked across every class of input the
    // comparison can meet.
    QTest::newRow("dates") << "date"
                           << QStringList{"10.10.2020", "05.05.2025", "07abc", "", "15.01.2023", "01.02.2023",
                                          "kein Datum", "15.01.2023", "31.02.2023", "zz"};
    QTest::newRow("states") << "status"
                            << QStringList{"Anwesend", "Passiv", "Entschuldigt", "Unentschuldigt", "Verletzt",
                                           "Nicht erfasst", "", "Abwesend", "Zugang"};
    QTest::newRow("attack kinds") << "angriff" << QStringList{"0", "1", "2", "3", "4", "5", "x", "10", "1a", "-"};
    QTest::newRow("numbers") << "int" << QStringList{"2", "10", "1a", "9", "-", "", "07", "7", "x"};
    QTest::newRow("counts with rates")
        << "enhanced" << QStringList{"2 (5%)", "10 (20%)", "1a", "9", "-", "", " 3", "3 (1%)", "3 (9%)", "x"};
}

void TstSortModel::strictWeakOrder()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, values);
    BX_DB_SortTableModel proxy(nullptr, eViewNone, eEntityNone);
    const Tri compare = comparison(kind);
    // the order a deciding column uses: the comparison, ties by text
    const auto less = [&](const QString &a, const QString &b) {
        // decided turns the three-way result into a less-than and breaks 0 results by text. Truly
        // identical values, such as the two 15.01.2023 entries, stay equivalent.
        return BX_DB_SortTableModel::decided(compare(proxy, a, b), a, b);
    };
    const auto equivalent = [&](const QString &a, const QString &b) { return !less(a, b) && !less(b, a); };
    // Checks every value, pair and triple for irreflexivity, asymmetry, transitivity and
    // transitive equivalence, which std::sort-style algorithms need. Ten values make 1000 triples
    // per row.
    for (const QString &a : values) {
        QVERIFY2(!less(a, a), qPrintable(a));
        for (const QString &b : values) {
            QVERIFY2(!(less(a, b) && less(b, a)), qPrintable(a + " | " + b));
            for (const QString &c : values) {
                if (less(a, b) && less(b, c))
                    QVERIFY2(less(a, c), qPrintable(a + " < " + b + " < " + c));
                if (equivalent(a, b) && equivalent(b, c))
                    QVERIFY2(equivalent(a, c), qPrintable(a + " ~ " + b + " ~ " + c));
            }
        }
    }
}

void TstSortModel::pinnedRowsKeepTheirEnd_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    // Column 1 holds a, b and c for Carl, Anna and Bernd, so sorting by it gives Carl, Anna, Bernd
    // ascending and the reverse descending. The pinned rows stay at their ends in both directions.
    QTest::addColumn<QStringList>("middle"); // the unpinned rows' column-0 texts
    QTest::newRow("names ascending") << 0 << int(Qt::AscendingOrder) << QStringList{"Anna", "Bernd", "Carl"};
    QTest::newRow("names descending") << 0 << int(Qt::DescendingOrder) << QStringList{"Carl", "Bernd", "Anna"};
    QTest::newRow("column 1 ascending") << 1 << int(Qt::AscendingOrder) << QStringList{"Carl", "Anna", "Bernd"};
    QTest::newRow("column 1 descending") << 1 << int(Qt::DescendingOrder) << QStringList{"Bernd", "Anna", "Carl"};
}

void TstSortModel::pinnedRowsKeepTheirEnd()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, middle);
    QObject owner;
    QStandardItemModel *model = textModel({{"Bernd", "c"},
                                           {"<Spieler hinzufuegen>", "a"},
                                           {"Anna", "b"},
                                           {"<alle>", "z"},
                                           {"Carl", "a"},
                                           {"<Mannschaft Gesamt>", "0"}},
                                          &owner);
    // a view whose own comparison is not there keeps the placeholders anyway
    BX_DB_SortTableModel proxy(nullptr, eViewTeams, eEntityNone);
    proxy.setSourceModel(model);
    // The sort runs through the proxy's own lessThan, with no database and eEntityNone.
    proxy.sort(column, Qt::SortOrder(order));
    const QStringList texts = columnTexts(&proxy, 0);
    QCOMPARE(texts.size(), 6);
    // The two top-pinned rows are compared as a set because the test fixes no order between them.
    QCOMPARE(QSet<QString>(texts.begin(), texts.begin() + 2),
             (QSet<QString>{"<alle>", "<Mannschaft Gesamt>"}));
    QCOMPARE(texts.mid(2, 3), middle);
    // "<Spieler hinzufuegen>" has pin 2 and stays last even in descending order, where a plain
    // reversal would move it to the top.
    QCOMPARE(texts.last(), QStringLiteral("<Spieler hinzufuegen>"));
}

void TstSortModel::placeholderPairsAreAsymmetric_data()
{
    QTest::addColumn<int>("pinning");
    QTest::addColumn<int>("order");
    using S = BX_DB_SortTableModel;
    // ePinPlaceholder takes the pin from the text through hardString. ePinEvaluation takes it from
    // rowPin, which reads column 2 of the model below.
    QTest::newRow("placeholder ascending") << int(S::ePinPlaceholder) << int(Qt::AscendingOrder);
    QTest::newRow("placeholder descending") << int(S::ePinPlaceholder) << int(Qt::DescendingOrder);
    QTest::newRow("evaluation ascending") << int(S::ePinEvaluation) << int(Qt::AscendingOrder);
    QTest::newRow("evaluation descending") << int(S::ePinEvaluation) << int(Qt::DescendingOrder);
}

void TstSortModel::placeholderPairsAreAsymmetric()
{
    QFETCH(int, pinning);
    QFETCH(int, order);
    QObject owner;
    // several rows pinned at each end: the pin alone never answers "first"
    // for both orders of one pair
    // column 1 the row kind, column 2 the evaluation's pin of the row (its
    // team rows are pinned by their place; the placeholders by their text)
    QStandardItemModel *model = textModel({{"<alle>", "0", "1"},
                                           {"<Mannschaft Gesamt>", "0", "1"},
                                           {"<entfernen>", "11", "1"},
                                           {"<hinzufuegen>", "0", "2"},
                                           {"<Spieler hinzufuegen>", "12", "2"},
                                           {"Gegner", "10", "2"},
                                           {"Anna", "1", "0"},
                                           {"Otto", "11", "0"}},
                                          &owner);
    // With pinning only (the placeholder rows), grouping, ties and decide keep their defaults.
    StagedProxy proxy;
    proxy.stages.pinning = BX_DB_SortTableModel::ePinning(pinning);
    // Column 1 is the row kind. In the evaluation, groupByRowKind keeps own rows (below 10) and
    // opponent rows (10 and more) apart.
    proxy.stages.rowKind = [model](int row) { return model->index(row, 1).data().toInt(); };
    // the evaluation always groups by row kind, which keeps the sides apart
    if (pinning == BX_DB_SortTableModel::ePinEvaluation) {
        // Column 2 is the pin: 1 top, 2 bottom, 0 none. "Gegner" has pin 2 here, although
        // hardString gives it 0.
        proxy.stages.rowPin = [model](int row) { return model->index(row, 2).data().toInt(); };
        proxy.stages.grouping = BX_DB_SortTableModel::groupByRowKind(proxy.stages.rowKind);
    }
    proxy.setSourceModel(model);
    // The pair checks call lessThan directly and do not need this sort; it arranges the rows for
    // the column-text checks at the end.
    proxy.sort(0, Qt::SortOrder(order));
    // Eight rows give 512 triples. Each pair of pinned rows must get a consistent answer in both
    // argument orders, whatever the sort direction.
    for (int a = 0; a < model->rowCount(); ++a) {
        QVERIFY(!proxy.less(a, a, 0));
        for (int b = 0; b < model->rowCount(); ++b) {
            const QString pair = model->index(a, 0).data().toString() + " | " + model->index(b, 0).data().toString();
            QVERIFY2(!(proxy.less(a, b, 0) && proxy.less(b, a, 0)), qPrintable(pair));
            for (int c = 0; c < model->rowCount(); ++c) {
                if (proxy.less(a, b, 0) && proxy.less(b, c, 0))
                    QVERIFY2(proxy.less(a, c, 0), qPrintable(pair + " | " + model->index(c, 0).data().toString()));
            }
        }
    }
    // pinned-first rows on top, pinned-last rows at the bottom (the evaluation
    // keeps its pinned-last rows between the sides instead)
    const QStringList texts = columnTexts(&proxy, 0);
    // In both pinnings these three rows carry pin 1: by text for the placeholders and by column 2
    // for the evaluation.
    QCOMPARE(QSet<QString>(texts.begin(), texts.begin() + 3),
             (QSet<QString>{"<alle>", "<Mannschaft Gesamt>", "<entfernen>"}));
    // a team's word is no placeholder: "Gegner" sorts as any text there
    if (pinning == BX_DB_SortTableModel::ePinPlaceholder)
        QCOMPARE(QSet<QString>(texts.end() - 2, texts.end()),
                 (QSet<QString>{"<hinzufuegen>", "<Spieler hinzufuegen>"}));
}

void TstSortModel::sortingFinishedOncePerSort_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("first");
    // Column 1 holds b, c and a, so the first row after sorting is "a" ascending and "c"
    // descending.
    QTest::newRow("ascending") << int(Qt::AscendingOrder) << "a";
    QTest::newRow("descending") << int(Qt::DescendingOrder) << "c";
}

void TstSortModel::sortingFinishedOncePerSort()
{
    QFETCH(int, order);
    QFETCH(QString, first);
    QObject owner;
    BX_DB_SortTableModel proxy(nullptr, eViewWebBrowser, eEntityNone);
    proxy.setSourceModel(textModel({{"1", "b"}, {"2", "c"}, {"3", "a"}}, &owner));
    QStringList seenFirst;
    // The slot reads row 0 when the signal arrives. Finding the sorted first value there shows the
    // rows are already rearranged when sortingFinished is emitted.
    connect(&proxy, &BX_DB_SortTableModel::sortingFinished, this,
            [&] { seenFirst << proxy.index(0, 1).data().toString(); });
    proxy.sort(1, Qt::SortOrder(order));
    // once, and the rows are already in their new order
    QCOMPARE(seenFirst, QStringList{first});
    // Sorting again by the same column and order still emits once more, so the count reaches 2.
    proxy.sort(1, Qt::SortOrder(order));
    QCOMPARE(seenFirst.size(), 2);
}

void TstSortModel::tieColumns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("ties");
    using S = BX_DB_SortTableModel;
    // Worked cases of the tie list for a sorted column. T1 gives {1, 2} for column 0 and {0, 1}
    // for columns 1 and 4; T3 gives {2, 3, 4, 5} for column 1 and {1, 2, 3, 4} for column 3. A
    // list may include the sorted column itself, as in T1 c1 and T3 c3.
    QTest::newRow("T1 c0") << int(S::eTiesT1) << 0 << QList<int>{1, 2};
    QTest::newRow("T1 c1") << int(S::eTiesT1) << 1 << QList<int>{0, 1};
    QTest::newRow("T1 c4") << int(S::eTiesT1) << 4 << QList<int>{0, 1};
    QTest::newRow("T2 c1") << int(S::eTiesT2) << 1 << QList<int>{2, 3};
    QTest::newRow("T2 c0") << int(S::eTiesT2) << 0 << QList<int>{1, 2};
    QTest::newRow("T2 c5") << int(S::eTiesT2) << 5 << QList<int>{1, 2};
    QTest::newRow("T3 c1") << int(S::eTiesT3) << 1 << QList<int>{2, 3, 4, 5};
    QTest::newRow("T3 c3") << int(S::eTiesT3) << 3 << QList<int>{1, 2, 3, 4};
    QTest::newRow("T4 c0") << int(S::eTiesT4) << 0 << QList<int>{1};
    QTest::newRow("T4 c2") << int(S::eTiesT4) << 2 << QList<int>{0, 1};
    QTest::newRow("none") << int(S::eTiesNone) << 2 << QList<int>{};
}

void TstSortModel::tieColumns()
{
    QFETCH(int, pattern);
    QFETCH(int, column);
    QFETCH(QList<int>, ties);
    // The comparison is on the whole list, so the order of the tie columns matters as well as
    // which ones appear.
    QCOMPARE(BX_DB_SortTableModel::tieColumns(BX_DB_SortTableModel::eTiePattern(pattern), column), ties);
}

void TstSortModel::stagesGroupByText_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    // groups A then B in both directions; inside a group column 3 decides
    // with the attack-kind rule (0 and 1 after 2, 3 and 4)
    QTest::newRow("ascending") << int(Qt::AscendingOrder)
                               << QStringList{"<Spieler auswaehlen>", "a3", "a4", "a1", "b2", "b0", "<hinzufuegen>"};
    QTest::newRow("descending") << int(Qt::DescendingOrder)
                                << QStringList{"<Spieler auswaehlen>", "a1", "a4", "a3", "b0", "b2", "<hinzufuegen>"};
}

void TstSortModel::stagesGroupByText()
{
    QFETCH(int, order);
    QFETCH(QStringList, names);
    QObject owner;
    StagedProxy proxy;
    proxy.stages.pinning = BX_DB_SortTableModel::ePinPlaceholder;
    // Groups by the text of column 2: A rows before B rows, with Z holding only the pinned
    // "<Spieler auswaehlen>".
    proxy.stages.grouping = proxy.groupByColumnText(2);
    proxy.stages.ties = BX_DB_SortTableModel::eTiesT1;
    // decide gets the deciding column, its depth and both values. Returning 0 for any column but 3
    // leaves those columns to the later stages.
    proxy.stages.decide = [&proxy](int column, int, const QVariant &a, const QVariant &b) {
        return column == 3 ? proxy.lesserAngriff(a, b) : 0;
    };
    // Within A, ascending gives a3 (3), a4 (4), a1 (1 counts as 5). Within B it gives b2 (2)
    // before b0. The group order A then B holds in both directions; only the order inside a group
    // flips.
    proxy.setSourceModel(textModel({{"b0", "", "B", "0"},
                                    {"<hinzufuegen>", "", "", "9"},
                                    {"a1", "", "A", "1"},
                                    {"a4", "", "A", "4"},
                                    {"<Spieler auswaehlen>", "", "Z", "9"},
                                    {"b2", "", "B", "2"},
                                    {"a3", "", "A", "3"}},
                                   &owner));
    proxy.sort(3, Qt::SortOrder(order));
    QCOMPARE(columnTexts(&proxy, 0), names);
}

void TstSortModel::stagesMasterLabels_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    // Row kinds are 1 for the Tor rows, 2 for the Feld rows and 0 for the labels. Kind 1 comes
    // before kind 2 in both directions, numbers inside a kind compare numerically (9 before 12),
    // and the labels stay at the end in hardMaster's order.
    QTest::newRow("ascending") << int(Qt::AscendingOrder)
                               << QStringList{"Tor 9", "Tor 12", "Feld 7", "Feld 10", "Gegneraktion", "Nummer", "Assist"};
    QTest::newRow("descending") << int(Qt::DescendingOrder)
                                << QStringList{"Tor 12", "Tor 9", "Feld 10", "Feld 7", "Gegneraktion", "Nummer", "Assist"};
}

void TstSortModel::stagesMasterLabels()
{
    QFETCH(int, order);
    QFETCH(QStringList, names);
    QObject owner;
    StagedProxy proxy;
    QStandardItemModel *model = textModel({{"Assist", "0", "0"},
                                           {"Feld 10", "10", "2"},
                                           {"Nummer", "0", "0"},
                                           {"Tor 9", "9", "1"},
                                           {"Gegneraktion", "0", "0"},
                                           {"Feld 7", "7", "2"},
                                           {"Tor 12", "12", "1"}},
                                          &owner);
    proxy.stages.pinning = BX_DB_SortTableModel::ePinMaster;
    // Column 2 carries the row kind. Column 1, which is sorted, holds the numbers that lesserInt
    // compares, with 0 for the labels.
    proxy.stages.rowKind = [model](int row) { return model->index(row, 2).data().toInt(); };
    proxy.stages.grouping = BX_DB_SortTableModel::groupByRowKind(proxy.stages.rowKind);
    // T4 for column 1 is not listed in tieColumns_data, so this test pins only the resulting
    // order, not the tie list.
    proxy.stages.ties = BX_DB_SortTableModel::eTiesT4;
    proxy.stages.decide = [&proxy](int column, int, const QVariant &a, const QVariant &b) {
        return column == 1 ? proxy.lesserInt(a, b) : 0;
    };
    proxy.setSourceModel(model);
    proxy.sort(1, Qt::SortOrder(order));
    QCOMPARE(columnTexts(&proxy, 0), names);
}

void TstSortModel::stagesEvaluation_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("team");     // the word the own team row shows
    QTest::addColumn<QString>("opponent"); // the word the opponent's team row shows
    QTest::addColumn<QStringList>("names");
    // Ascending: the own team row first (pin 1), then Ben (kind 1) and Eva and Ida (kind 2). After
    // them come the opponent row (pin 2) and Otto and Zoe (kind 12). Descending keeps kind 1
    // before kind 2 and flips only within a kind: Ida before Eva, Zoe before Otto.
    QTest::newRow("ascending") << int(Qt::AscendingOrder) << "Team" << "Gegner"
                               << QStringList{"Team", "Ben", "Eva", "Ida", "Gegner", "Otto", "Zoe"};
    QTest::newRow("descending") << int(Qt::DescendingOrder) << "Team" << "Gegner"
                                << QStringList{"Team", "Ben", "Ida", "Eva", "Gegner", "Zoe", "Otto"};
    // the pin comes from the row, so any word holds its place, also one
    // that sorts among the names or a player's name
    QTest::newRow("words among the names") << int(Qt::AscendingOrder) << "Csapat" << "Ellenfél"
                                           << QStringList{"Csapat", "Ben", "Eva", "Ida", "Ellenfél", "Otto", "Zoe"};
    // The team words "Zoe" and "Ben" repeat player names. Their rows still go to the side heads
    // because the pin comes from column 2, while the players Zoe and Ben stay in their groups.
    QTest::newRow("a player named like a team row") << int(Qt::DescendingOrder) << "Zoe" << "Ben"
                                                    << QStringList{"Zoe", "Ben", "Ida", "Eva", "Ben", "Zoe", "Otto"};
}

void TstSortModel::stagesEvaluation()
{
    QFETCH(int, order);
    QFETCH(QString, team);
    QFETCH(QString, opponent);
    QFETCH(QStringList, names);
    QObject owner;
    StagedProxy proxy;
    // column 1: the row kind (own side below 10, opponent 10 and more);
    // column 2: the row's pin (1 the own team row, 2 the opponent's)
    QStandardItemModel *model = textModel({{"Otto", "12", "0"},
                                           {"Eva", "2", "0"},
                                           {opponent, "10", "2"},
                                           {"Ben", "1", "0"},
                                           {"Zoe", "12", "0"},
                                           {team, "0", "1"},
                                           {"Ida", "2", "0"}},
                                          &owner);
    proxy.stages.pinning = BX_DB_SortTableModel::ePinEvaluation;
    proxy.stages.rowKind = [model](int row) { return model->index(row, 1).data().toInt(); };
    proxy.stages.rowPin = [model](int row) { return model->index(row, 2).data().toInt(); };
    proxy.stages.grouping = BX_DB_SortTableModel::groupByRowKind(proxy.stages.rowKind);
    proxy.stages.ties = BX_DB_SortTableModel::eTiesT1;
    proxy.setSourceModel(model);
    proxy.sort(0, Qt::SortOrder(order));
    QCOMPARE(columnTexts(&proxy, 0), names);
}

void TstSortModel::stagesDateRuleOfLists_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("ids");
    // sorted by the date: later days after earlier ones, one day by the
    // texts of columns 2.., rows without a date together at the end
    QTest::newRow("date ascending") << 1 << int(Qt::AscendingOrder) << QStringList{"5", "3", "6", "1", "2", "4"};
    QTest::newRow("date descending") << 1 << int(Qt::DescendingOrder) << QStringList{"4", "2", "1", "6", "3", "5"};
    // sorted by column 3: equal texts broken by the date in column 1
    QTest::newRow("column 3 ascending") << 3 << int(Qt::AscendingOrder) << QStringList{"5", "3", "1", "2", "6", "4"};
}

void TstSortModel::stagesDateRuleOfLists()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, ids);
    QObject owner;
    StagedProxy proxy;
    proxy.stages.ties = BX_DB_SortTableModel::eTiesT3;
    // lesserDate applies only when the deciding column is 1 and the depth is at most 1. Deeper
    // stages and other columns get 0 and fall through to the later stages.
    proxy.stages.decide = [&proxy](int deciding, int depth, const QVariant &a, const QVariant &b) {
        return deciding == 1 && depth <= 1 ? proxy.lesserDate(a, b) : 0;
    };
    proxy.setSourceModel(textModel({{"1", "01.02.2023", "Heim", "x", "", ""},
                                    {"2", "", "Heim", "x", "", ""},
                                    {"3", "15.01.2023", "Anna", "x", "", ""},
                                    {"4", "kein Datum", "Heim", "y", "", ""},
                                    {"5", "03.03.2022", "Zeta", "a", "", ""},
                                    {"6", "15.01.2023", "Berta", "y", "", ""}},
                                   &owner));
    proxy.sort(column, Qt::SortOrder(order));
    QCOMPARE(columnTexts(&proxy, 0), ids);
}

void TstSortModel::stagesSkippedTie()
{
    QObject owner;
    // Columns 0 and 1 are equal in all three rows, so under T2 with column 0 the tie list {1, 2}
    // lets column 2 (b, a, c) decide: "2", "1", "3".
    QStandardItemModel *model = textModel({{"x", "1", "b", "1"}, {"x", "1", "a", "2"}, {"x", "1", "c", "3"}}, &owner);
    StagedProxy proxy;
    proxy.stages.ties = BX_DB_SortTableModel::eTiesT2;
    proxy.setSourceModel(model);
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(columnTexts(&proxy, 3), (QStringList{"2", "1", "3"}));
    // without its second tie column the rows stay equal and keep their order
    proxy.stages.skipTie = 1;
    // The stages changed after the first sort; invalidate makes the proxy sort again with the new
    // fields.
    proxy.invalidate();
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(columnTexts(&proxy, 3), (QStringList{"1", "2", "3"}));
    // Equal rows keep source order in both directions, so descending gives "1", "2", "3" too.
    proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(columnTexts(&proxy, 3), (QStringList{"1", "2", "3"}));
}

void TstSortModel::entityOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");  // ids from top
    QTest::addColumn<QStringList>("descending");

    // Teams by club: team 5 names club 999, which has no row, so it sorts first with the empty
    // name. Team 2 (Alpha) follows. Among Zeta's teams, Damen (3, 4) comes before Herren (1), and
    // Bezirksliga (4) before Oberliga (3).
    const QStringList teams{
        "INSERT INTO verein VALUES (101, 'Zeta'), (102, 'Alpha')",
        "INSERT INTO mannschaft VALUES (101, 'Herren'), (102, 'Damen')",
        "INSERT INTO liga VALUES (101, 'Oberliga'), (102, 'Bezirksliga')",
        "INSERT INTO saison VALUES (101, '2023')",
        "INSERT INTO team VALUES (1, 101, 101, 101, 101), (2, 102, 101, 101, 101), (3, 101, 102, 101, 101),"
        " (4, 101, 102, 102, 101), (5, 999, 101, 101, 101)"};
    // same club: team class decides, then the league; an unknown club has the empty name
    QTest::newRow("teams by club") << int(eEntityTeam) << teams << 1 << QStringList{"5", "2", "4", "3", "1"}
                                   << QStringList{"1", "3", "4", "2", "5"};
    // same league: the cell's text and then the id break the tie, both ways round
    QTest::newRow("teams by league") << int(eEntityTeam) << teams << 3 << QStringList{"4", "1", "2", "3", "5"}
                                     << QStringList{"5", "3", "2", "1", "4"};

    const QStringList squad{
        "INSERT INTO spieler (id, name) VALUES (1, 'Berta'), (2, 'Anton'), (3, 'Carla')",
        "INSERT INTO team_spieler VALUES (1, 1, 1, 10, 0, 'b'), (2, 1, 2, 7, 0, 'c'), (3, 1, 3, 10, 0, 'a'),"
        " (4, 1, 2, 9, 0, 'd')"};
    // Numbers 7 (row 2) and 9 (row 4) come before the two 10s. By player, Anton's two rows 2 and 4
    // are ordered by number 7 before 9.
    QTest::newRow("squad by number") << int(eEntityTeamSpieler) << squad << 3 << QStringList{"2", "4", "3", "1"}
                                     << QStringList{"1", "3", "4", "2"};
    // the same player twice: the number breaks the tie
    QTest::newRow("squad by player") << int(eEntityTeamSpieler) << squad << 2 << QStringList{"2", "4", "1", "3"}
                                     << QStringList{"3", "1", "4", "2"};

    // Set play 4 names situation 999, which has no row, so it has the empty situation name and
    // sorts first. Welle (Angriff) comes next, then Abdruck and Kreuzen (Ueberzahl). Playbook row
    // 5 points to set play 77, which does not exist, and ends the ascending list.
    const QStringList playbook{
        "INSERT INTO situation VALUES (101, 'Ueberzahl'), (102, 'Angriff')",
        "INSERT INTO ausloesehandlung VALUES (1, 'Kreuzen', 101, 'b'), (2, 'Welle', 102, ''),"
        " (3, 'Abdruck', 101, 'a'), (4, 'Zeta', 999, '')",
        "INSERT INTO playbook VALUES (1, 1, 1), (2, 1, 2), (3, 1, 3), (4, 1, 4), (5, 1, 77)"};
    // situation name, then set-play name, whatever column; a missing set play last
    QTest::newRow("playbook by id") << int(eEntityPlaybook) << playbook << 0 << QStringList{"4", "2", "3", "1", "5"}
                                    << QStringList{"5", "1", "3", "2", "4"};
    QTest::newRow("playbook by team") << int(eEntityPlaybook) << playbook << 1
                                      << QStringList{"4", "2", "3", "1", "5"} << QStringList{"5", "1", "3", "2", "4"};
    QTest::newRow("set plays by situation") << int(eEntityALH) << playbook << 2 << QStringList{"4", "2", "3", "1"}
                                            << QStringList{"1", "3", "2", "4"};

    const QStringList bookmarks{"INSERT INTO web_browser VALUES (1, 'Zeitung', 'u1', 0), (2, 'Archiv', 'u2', 0),"
                                " (3, 'Mannschaftsseite', 'u3', 0)"};
    // "Mannschaftsseite" is not a pinned text, so it sorts by name between Archiv and Zeitung.
    QTest::newRow("bookmarks by name") << int(eEntityWebBrowser) << bookmarks << 0 << QStringList{"2", "3", "1"}
                                       << QStringList{"1", "3", "2"};

    // games without a readable date stand together at one end, ordered by their text
    const QStringList games{"INSERT INTO spiel_termin (id, datum, heim, gast) VALUES (1, '01.02.2023', 1, 2),"
                            " (2, '', 1, 2), (3, '15.01.2023', 1, 2), (4, 'kein Datum', 1, 2), (5, '03.03.2022', 1, 2)"};
    // Dated games go 2022, 15.01.2023, 01.02.2023. The undated ones follow by text, '' before
    // 'kein Datum'. Descending reverses all five.
    QTest::newRow("games by date") << int(eEntitySpiel) << games << 1 << QStringList{"5", "3", "1", "2", "4"}
                                   << QStringList{"4", "2", "1", "3", "5"};
    const QStringList appointments{"INSERT INTO termin (id, datum, team) VALUES (1, '02.01.2024', 1),"
                                   " (2, '01.01.2024', 1), (3, '', 1), (4, '01.01.2024', 2)"};
    // Rows 2 and 4 share 01.01.2024 and come out 2 before 4 in ascending and 4 before 2 in
    // descending. The empty date, row 3, is last ascending and first descending.
    QTest::newRow("appointments by date") << int(eEntityTermin) << appointments << 1
                                          << QStringList{"2", "4", "1", "3"} << QStringList{"3", "1", "4", "2"};
}

void TstSortModel::entityOrder()
{
    QFETCH(int, kind);
    QFETCH(QStringList, sql);
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);

    BX_DataBase db(nullptr);
    // A fresh in-memory database per data row, so rows inserted for one case never reach another.
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &statement : sql)
        QVERIFY(sortExec(db, statement));
    const eEntityType type = static_cast<eEntityType>(kind);
    // The inserted rows went in with raw SQL, so the entity's table model and every lookup table
    // whose names the order uses are re-selected. Without this the proxy would sort the models'
    // earlier contents.
    for (eEntityType reread : {type, eEntityVerein, eEntityMannschaft, eEntityLiga, eEntitySaison, eEntitySpieler,
                               eEntitySituation, eEntityALH})
        QVERIFY(db.getTableModel(reread)->select());
    BX_DB_SortTableModel *proxy = db.getSortTableModel(type);
    QVERIFY(proxy);
    // The proxy the database hands out has no view and carries the requested entity type, so the
    // order checked here is the entity-kind order.
    QCOMPARE(proxy->viewMode, eViewNone);
    QCOMPARE(proxy->entityType, type);

    // Both directions run on the same proxy, and each is checked against its own full expected
    // list rather than a reversal.
    proxy->sort(column, Qt::AscendingOrder);
    QCOMPARE(columnTexts(proxy, 0), ascending);
    proxy->sort(column, Qt::DescendingOrder);
    QCOMPARE(columnTexts(proxy, 0), descending);
}

void TstSortModel::refillTakesSelectionKind()
{
    BX_DataBase db(nullptr);
    QObject owner;
    QStandardItemModel *first = textModel({{"a"}}, &owner);
    QStandardItemModel *second = textModel({{"b"}, {"c"}}, &owner);
    // Declared after db and owner, so it is destroyed before the database it points to and before
    // its source models.
    BX_DB_SortTableModel proxy(&db, eViewTeams, eEntityNone);
    proxy.setSourceModel(first);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);

    // refill swaps in the new source model and entity type together. The spy shows at least one
    // model reset, and rowCount already reflects the two rows of the new model.
    proxy.refill(second, eEntityLiga);
    QCOMPARE(proxy.entityType, eEntityLiga);
    QCOMPARE(proxy.sourceModel(), second);
    QCOMPARE(proxy.rowCount(), 2);
    QVERIFY(reset.count() >= 1);

    // the kind of the entity current in the current view, none without one
    BX_DB_Current *current = db.getCurrent();
    current->currentViewMode = eViewTeams;
    // The entity is owned by the unique_ptr; current only holds a raw pointer to it, which is
    // cleared again before the test ends.
    std::unique_ptr<BX_DB_Entity> team(BX_DB_Entity::createEntity(&db, 3, eEntityTeam, {3, 1, 1, 1, 1}));
    current->currentEntity[eViewTeams] = team.get();
    // currentSelectionType reads the entity current in the current view mode and returns its kind,
    // here eEntityTeam.
    QCOMPARE(BX_DB_SortTableModel::currentSelectionType(&db), eEntityTeam);
    // refillForCurrentView takes that same kind as the proxy's entity type while switching to the
    // given model.
    proxy.refillForCurrentView(first);
    QCOMPARE(proxy.entityType, eEntityTeam);
    QCOMPARE(proxy.sourceModel(), first);
    // With no current entity in the view, the next refill sets eEntityNone. A null database also
    // yields eEntityNone rather than a lookup.
    current->currentEntity[eViewTeams] = nullptr;
    proxy.refillForCurrentView(second);
    QCOMPARE(proxy.entityType, eEntityNone);
    QCOMPARE(BX_DB_SortTableModel::currentSelectionType(nullptr), eEntityNone);
}

BX_TEST_CLASS(TstSortModel)

#include "tst_sortmodel.moc"
