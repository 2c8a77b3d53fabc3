// A game-player row: its action list read and written (untrusted halves and
// broken elements), slot counts, field-status copies, and the counters,
// totals and rates with the attack-kind filter on and off.
#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"

#include <QTest>

#include <memory>

namespace {

// one action code without positions and rows
QString act(int action, int status, int angriff = 0, int abwehr = 0)
{
    // Builds the ten comma-separated fields of one action, with the four position fields at -1 and
    // the seventh and eighth at 0. The ninth field takes abwehr and the tenth takes angriff, the
    // reverse of the parameter order. For example, act(6, 2, 1, 18) gives
    // "-1,-1,-1,-1,6,2,0,0,18,1".
    return QStringLiteral("-1,-1,-1,-1,%1,%2,0,0,%3,%4").arg(action).arg(status).arg(abwehr).arg(angriff);
}

// Wraps an action code as one list element "|half;code", so el(0, "x") gives "|0;x". Concatenating
// elements gives the stored form that the row parses.
QString el(int half, const QString &code)
{
    return QStringLiteral("|%1;%2").arg(half).arg(code);
}

// Makes a row of the given player type and reads its code. It reads either the full action list
// (initCode) or the counters alone (initCodeCounts). The totals test uses both ways of reading to
// show that they count alike.
std::unique_ptr<BX_DB_EntitySpielSpieler> row(const QString &code, int typ = ePlayerFeld, bool countsOnly = false)
{
    auto r = std::make_unique<BX_DB_EntitySpielSpieler>(nullptr, 1, 1, 0, 0, typ, code, 1);
    // A row read with initCodeCounts later reports no actions, so only tests that look at counters
    // may pass countsOnly.
    if (countsOnly)
        r->initCodeCounts();
    else
        r->initCode();
    return r;
}

// the actions of a half as "action/status/angriff" texts
QStringList half(const BX_DB_EntitySpielSpieler &r, int h)
{
    QStringList out;
    // Walks the slots the row reports for half h. It relies on getAction(h, i) being non-null for
    // every i below nActions(h).
    for (int i = 0; i < r.nActions(h); ++i) {
        const BX_DB_Action *a = r.getAction(h, i);
        // Each action becomes "action/status/angriff", so an empty action reads "0/0/0".
        out << QStringLiteral("%1/%2/%3").arg(a->action).arg(a->status).arg(a->angriff);
    }
    return out;
}

// A home player and the guest side's team row, two halves.
const QString playerCode = el(0, act(5, 3, 0)) + el(0, act(6, 2, 1, 18)) + el(0, act(0, 4, 0, 20))
                           + el(0, act(7, 2, 1)) + el(1, act(8, 3, 0)) + el(1, act(11, 1, 2, 25));
// The opposing team row has status 0 on every action. Its third act argument sets the attack kind,
// which the kind filter in totals acts on.
const QString opponentCode = el(0, act(5, 0, 0)) + el(0, act(7, 0, 1)) + el(0, act(5, 0, 1)) + el(0, act(13, 0, 0))
                             + el(1, act(6, 0, 0)) + el(1, act(9, 0, 2));

} // namespace

// Each slot is run by QtTest, and each _data slot feeds its companion one table row at a time.
class TstSpielSpieler : public QObject
{
    Q_OBJECT

private slots:
    void actionList_data();
    void actionList();
    void writeRoundTrip();
    void slotCounts();
    void fieldStatusCopies();
    void totals_data();
    void totals();
    void evaluationColumns();
};

// Each row pairs a stored code with the expected "action/status/angriff" lists of halves 0 and 1.
void TstSpielSpieler::actionList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("half0");
    QTest::addColumn<QStringList>("half1");

    // An empty code yields no actions in either half.
    QTest::newRow("empty") << "" << QStringList() << QStringList();
    // Anything before the first bar is ignored rather than read as an element.
    QTest::newRow("text before the first bar") << "abc" + el(0, act(5, 0)) << QStringList{"5/0/0"} << QStringList();
    // Each element goes to the half it names, and order is kept within a half. Here the two half-1
    // actions stay 7 then 8 even though a half-0 element sits between them.
    QTest::newRow("halves in any order") << el(1, act(7, 0)) + el(0, act(5, 0)) + el(1, act(8, 0))
                                         << QStringList{"5/0/0"} << QStringList{"7/0/0", "8/0/0"};
    // "|0" has no semicolon, so parsing stops there and the later action 7 is never read.
    QTest::newRow("element without semicolon ends the list")
        << el(0, act(5, 0)) + "|0" + el(0, act(7, 0)) << QStringList{"5/0/0"} << QStringList();
    // A bare trailing bar stops parsing without adding a blank action.
    QTest::newRow("trailing bar ends the list") << el(0, act(5, 0)) + "|" << QStringList{"5/0/0"} << QStringList();
    // An element with an empty code still takes a slot, as an all-zero action in half 1.
    QTest::newRow("empty action code") << "|1;" << QStringList() << QStringList{"0/0/0"};
    // An element for half 2 is dropped, but parsing goes on, so the following half-1 element is
    // still read.
    QTest::newRow("half 2 skipped") << el(2, act(5, 0)) + el(1, act(7, 0)) << QStringList() << QStringList{"7/0/0"};
    QTest::newRow("negative half skipped") << el(-1, act(5, 0)) + el(0, act(7, 0)) << QStringList{"7/0/0"}
                                           << QStringList();
    // 99999999999 does not fit in 32 bits, so the half fails to parse, reads as 0, and its action
    // lands in half 0.
    QTest::newRow("half beyond 32 bits reads as 0") << "|99999999999;" + act(5, 0) + el(0, act(7, 0))
                                                    << QStringList{"5/0/0", "7/0/0"} << QStringList();
    QTest::newRow("unreadable half reads as 0") << "|x;" + act(5, 0) << QStringList{"5/0/0"} << QStringList();
    // A code with fewer than ten fields gives a slot with an all-zero action rather than no slot
    // at all.
    QTest::newRow("short action code gives an empty action") << "|0;1,2,3" << QStringList{"0/0/0"}
                                                             << QStringList();
    // Only the first two semicolon pieces count; ";junk" after the code is ignored.
    QTest::newRow("pieces after the second ignored") << "|0;" + act(5, 2, 3) + ";junk" << QStringList{"5/2/3"}
                                                     << QStringList();
}

void TstSpielSpieler::actionList()
{
    QFETCH(QString, code);
    QFETCH(QStringList, half0);
    QFETCH(QStringList, half1);
    auto r = row(code);
    QCOMPARE(half(*r, 0), half0);
    QCOMPARE(half(*r, 1), half1);
    // Halves outside 0 and 1 report zero actions instead of failing.
    QCOMPARE(r->nActions(2), 0);
    QCOMPARE(r->nActions(-1), 0);
}

void TstSpielSpieler::writeRoundTrip()
{
    // A code with real positions and three elements must come back character for character from
    // writeCode.
    const QString stored = "|0;420,310,500,120,5,0,0,0,0,0|0;-1,-1,-1,-1,11,0,0,0,0,1|1;-1,-1,-1,-1,0,0,0,0,0,0";
    auto r = row(stored);
    QCOMPARE(QString(r->writeCode()), stored);
    // A row with no code writes an empty string, not a lone bar.
    QCOMPARE(QString(row(QString())->writeCode()), QString());
    // elements out of order come back grouped by half
    auto mixed = row(el(1, act(7, 0)) + el(0, act(5, 0)));
    // writeCode emits all half-0 elements before the half-1 ones, whatever order they were stored
    // in.
    QCOMPARE(QString(mixed->writeCode()), el(0, act(5, 0)) + el(1, act(7, 0)));
}

void TstSpielSpieler::slotCounts()
{
    auto r = row(el(0, act(5, 0)) + el(0, act(7, 0)) + el(0, act(8, 0)));
    BX_DB_Action *first = r->getAction(0, 0);
    // Shrinking to two keeps the first two actions as the same objects; the pointer check below
    // pins that no copy is made.
    r->setNActions(0, 2);
    QCOMPARE(half(*r, 0), (QStringList{"5/0/0", "7/0/0"}));
    QVERIFY(r->getAction(0, 0) == first);
    // Growing from two to four adds blank actions after the kept ones.
    r->setNActions(0, 4);
    QCOMPARE(half(*r, 0), (QStringList{"5/0/0", "7/0/0", "0/0/0", "0/0/0"}));
    // A blank action writes its positions as -1 and every other field as 0.
    QCOMPARE(r->getAction(0, 3)->writeCode(), QStringLiteral("-1,-1,-1,-1,0,0,0,0,0,0"));
    // Index 4 is past the four slots, and -1 and half 2 are out of range, so all three give
    // nullptr.
    QVERIFY(r->getAction(0, 4) == nullptr);
    QVERIFY(r->getAction(0, -1) == nullptr);
    QVERIFY(r->getAction(2, 0) == nullptr);
    // A negative count empties the half instead of being rejected.
    r->setNActions(0, -3);
    QCOMPARE(r->nActions(0), 0);
    // An unknown half is ignored, so half 1 stays empty.
    r->setNActions(5, 3); // no such half: nothing
    QCOMPARE(r->nActions(1), 0);
    r->setNActions(1, 1);
    r->feldStatus = 3;
    // clear empties both halves and also resets feldStatus, which was set to 3 just before.
    r->clear();
    QCOMPARE(r->nActions(0) + r->nActions(1), 0);
    QCOMPARE(r->feldStatus, 0);
}

void TstSpielSpieler::fieldStatusCopies()
{
    auto r = row(el(0, act(0, 4)) + el(0, act(0, 0)));
    // statesToFlag copies the status of slot (0, 0), which is 4, into feldStatus.
    r->statesToFlag(0, 0);
    QCOMPARE(r->feldStatus, 4);
    // flagToStates copies feldStatus back into the status of slot (0, 1).
    r->flagToStates(0, 1);
    QCOMPARE(r->getAction(0, 1)->status, 4);
    r->feldStatus = 2;
    // Neither call has a slot to work on: half 0 has no slot 7 and half 1 is empty. feldStatus
    // keeps the 2 set above.
    r->flagToStates(0, 7); // missing slot: nothing
    r->statesToFlag(1, 0);
    QCOMPARE(r->feldStatus, 2);
}

void TstSpielSpieler::totals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("opponent"); // empty: no opposing row
    QTest::addColumn<QList<int>>("off");    // attack kinds left out
    QTest::addColumn<QStringList>("expected"); // "T<n>=" dataTotals, "S<n>=" dataTotalSum, "R<n>[h]=" rates
    QTest::addColumn<int>("goals");            // goals and 7m goals of both halves, whatever the kind

    // Rates put trDash in place of the figure for a half with nothing to divide by.
    const QString dash = BX_Util_Global::trDash();
    // Counters read "total (half0, half1)" and show "-" when zero. Rates are cut to whole percent,
    // as "total  (half0, half1)" with two spaces for the halved form.
    QTest::newRow("all kinds") << playerCode << opponentCode << QList<int>()
                               << QStringList{"T0=4 (3, 1)", "T1=3 (3, 0)", "T2=1 (1, 0)", "T3=1 (1, 0)",
                                              "T4=1 (1, 0)", "T5=1 (0, 1)", "T6=-", "T7=1 (0, 1)", "T8=-",
                                              "T9=1 (1, 0)", "T10=1 (1, 0)", "T11=-", "T14=1 (1, 0)",
                                              "T15=4 (2, 2)", "T16=3 (2, 1)", "T17=-", "T18=1 (1, 0)",
                                              "T19=1 (1, 0)", "T22=-", "T25=1 (0, 1)", "T26=-", "T-1=-",
                                              "S2=1", "S6=", "R0h=60  (66, 50)", "R0=60", "R1=66",
                                              "R2h=20  (0, 50)", "R3h=33  (33, " + dash + ")",
                                              "R4h=50  (50, " + dash + ")", "R5=33", "R6=-"} << 2;
    // With the first wave switched off, T0, T1 and T5 keep their values while T3, T4, T9 and
    // others drop to "-". R0h rises from 60 to 66 (100, 50), because its half-0 base loses the
    // filtered actions.
    QTest::newRow("first wave left out")
        << playerCode << opponentCode << QList<int>{eAngriff1Welle}
        << QStringList{"T0=4 (3, 1)", "T1=3 (3, 0)", "T2=1 (1, 0)", "T3=-", "T4=-", "T5=1 (0, 1)", "T7=1 (0, 1)",
                       "T9=-", "T10=-", "T14=1 (1, 0)", "T18=-", "T19=-", "T25=1 (0, 1)",
                       "R0h=66  (100, 50)", "R3h=0  (0, " + dash + ")"} << 2;
    // With all five kinds off, only the counters that ignore the kind (T0, T1) keep values, and
    // the rates have no base.
    QTest::newRow("every kind left out")
        << playerCode << opponentCode << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"T0=4 (3, 1)", "T1=3 (3, 0)", "T2=-", "T15=-", "T9=-", "T18=-", "R0h=-", "R1=-"} << 2;
    // Without an opposing row, T9, T14 and R3h fall to "-" while T2, T18, T19 and T25 keep their
    // values, so only the former draw on the other side's actions.
    QTest::newRow("no opponent") << playerCode << QString() << QList<int>()
                                 << QStringList{"T2=1 (1, 0)", "T9=-", "T14=-", "T18=1 (1, 0)", "T19=1 (1, 0)",
                                                "T25=1 (0, 1)", "R3h=-"} << 2;
    // Half 1 has no actions, so its rate share shows the dash while half 0 shows 100.
    QTest::newRow("second half without attacks")
        << el(0, act(5, 3)) + el(0, act(6, 3)) << QString() << QList<int>()
        << QStringList{"R0h=100  (100, " + dash + ")", "T2=1 (1, 0)", "T3=1 (1, 0)"} << 1;
    // Two of three tries give 66.67, shown as 66. Half 0 is 2 of 2, giving 100, and half 1 is 0 of
    // 1, giving 0.
    QTest::newRow("rates cut, not rounded")
        << el(0, act(5, 3)) + el(0, act(5, 3)) + el(1, act(7, 3)) << QString() << QList<int>()
        << QStringList{"R1=66", "R1h=66  (100, 0)"} << 2;
    // Kind 9 is outside the filter map, so the kind-filtered T2 ignores that action while T0 and
    // T4 still count it.
    QTest::newRow("unknown stored kind not counted")
        << el(0, act(5, 3, 9)) + el(0, act(7, 3, 0)) << QString() << QList<int>()
        << QStringList{"T2=-", "T4=1 (1, 0)", "T0=2 (2, 0)"} << 1;
    // a half the program does not know is skipped, a short element reads as
    // an empty action, unreadable numbers as 0 and a broken element ends the list
    QTest::newRow("damaged elements")
        << el(0, act(5, 3)) + el(2, act(5, 3)) + QStringLiteral("|0;1,2,3") + QStringLiteral("|0;x,x,x,x,5,3,0,0,0,0")
               + QStringLiteral("|1") + el(1, act(5, 3))
        << QString() << QList<int>() << QStringList{"T0=2 (2, 0)", "T2=2 (2, 0)", "T15=2 (2, 0)"} << 2;
    // Against one opposing element of switched-off kind 1, the player's two defence actions still
    // give T23 = 1 in half 0, while the kind-filtered T9 stays "-". The row has no goals.
    QTest::newRow("opposing slot missing counts the defence")
        << el(0, act(0, 4, 0, 22)) + el(0, act(0, 4, 0, 21)) << el(0, act(5, 0, 1)) << QList<int>{1}
        << QStringList{"T20=-", "T23=1 (1, 0)", "T9=-"} << 0;
}

void TstSpielSpieler::totals()
{
    QFETCH(QString, code);
    QFETCH(QString, opponent);
    QFETCH(QList<int>, off);
    QFETCH(QStringList, expected);
    // rows read with their actions, and rows read for the counters alone
    // (statistics over many games), alone or beside one another, count alike
    for (const auto &[ownCounts, opponentCounts] : {std::pair{false, false}, std::pair{true, true},
                                                   std::pair{true, false}, std::pair{false, true}}) {
        // The prefix names the pairing in each failure message.
        const QByteArray mode = QByteArray(ownCounts ? "counted" : "loaded") + " row, "
                                + (opponentCounts ? "counted" : "loaded") + " opponent: ";
        auto r = row(code, ePlayerFeld, ownCounts);
        std::unique_ptr<BX_DB_EntitySpielSpieler> opp;
        if (!opponent.isEmpty())
            opp = row(opponent, ePlayerMaster, opponentCounts);
        // Each kind index below eAngriffCount is counted unless listed in off. For example, off =
        // {1} maps kind 1 to false and the rest to true.
        std::map<eAngriffType, bool> filter;
        for (int k = 0; k < eAngriffCount; ++k)
            filter[static_cast<eAngriffType>(k)] = !off.contains(k);
        // initTotals takes a null opposing row when the column is empty.
        r->initTotals(opp.get(), &filter);
        for (const QString &e : expected) {
            const int eq = e.indexOf(QLatin1Char('='));
            const QString key = e.left(eq);
            const QString want = e.mid(eq + 1);
            QString got;
            // The key letter picks the accessor. "T3" calls dataTotals(3) and "S2" calls
            // dataTotalSum(2). "R0h" takes the middle digits, "0", and calls dataRates(0, true),
            // while "R5" calls dataRates(5, false).
            if (key.startsWith(QLatin1Char('T')))
                got = r->dataTotals(key.mid(1).toInt());
            else if (key.startsWith(QLatin1Char('S')))
                got = r->dataTotalSum(key.mid(1).toInt());
            else if (key.endsWith(QLatin1Char('h')))
                got = r->dataRates(key.mid(1, key.size() - 2).toInt(), true);
            else
                got = r->dataRates(key.mid(1).toInt(), false);
            QVERIFY2(got == want, (mode + (key + ": got '" + got + "', want '" + want + "'").toUtf8()).constData());
        }
        // goals count every kind, filtered or not
        QFETCH(int, goals);
        // nTore ignores the filter, so each mode expects the same goal count from the goals
        // column.
        QVERIFY2(r->nTore() == goals, mode.constData());
        // recomputing gives the same counters (they start from zero)
        const QString before = r->dataTotals(0) + r->dataTotals(2);
        r->initTotals(opp.get(), &filter);
        QCOMPARE(r->dataTotals(0) + r->dataTotals(2), before);
        // a row read for its counters holds no actions; cleared and read
        // again it has them
        if (ownCounts) {
            QCOMPARE(r->nActions(0) + r->nActions(1), 0);
            QVERIFY(!r->getAction(0, 0));
            r->clear();
            // After clear, the counters read "-", showing that clear resets them as well as the
            // actions.
            QCOMPARE(r->dataTotals(0), QStringLiteral("-"));
            r->initCode();
            QVERIFY(r->nActions(0) > 0);
            r->initTotals(opp.get(), &filter);
            QCOMPARE(r->dataTotals(0) + r->dataTotals(2), before);
        }
    }
}

void TstSpielSpieler::evaluationColumns()
{
    auto r = row(playerCode);
    auto opp = row(opponentCode, ePlayerMaster);
    // A null filter map counts every kind, so the results match the "all kinds" row above.
    r->initTotals(opp.get(), nullptr); // no filter: every kind counts
    QCOMPARE(r->nTore(), 2);
    // auswertungData column c returns the c-th of these accessors in this order, from
    // dataTotals(15) through dataRates(0, true).
    const QStringList want{r->dataTotals(15), r->dataTotals(16), r->dataTotals(2), r->dataTotals(4),
                           r->dataTotals(5),  r->dataTotals(6),  r->dataTotals(8), r->dataTotals(7),
                           r->dataRates(2, true), r->dataRates(1, true), r->dataRates(0, true)};
    for (int c = 0; c < want.size(); ++c)
        QCOMPARE(r->auswertungData(c), want.at(c));
    // Column 0 is dataTotals(15), 4 (2, 2) for the shared player code.
    QCOMPARE(r->auswertungData(0), QStringLiteral("4 (2, 2)"));
    QCOMPARE(r->auswertungData(10), QStringLiteral("60  (66, 50)"));
    // Column 11 is past the list and returns the dash.
    QCOMPARE(r->auswertungData(11), QString(BX_Util_Global::trDash()));
    // angTotals and abwTotals return plain integers. The last two checks pin 0 for indices 9 and
    // 6.
    QCOMPARE(r->angTotals(2), 1);
    QCOMPARE(r->abwTotals(0), 1);
    QCOMPARE(r->abwTotals(6), 0);
    QCOMPARE(r->angTotals(9), 0);
}

BX_TEST_CLASS(TstSpielSpieler)
#include "tst_spielspieler.moc"
