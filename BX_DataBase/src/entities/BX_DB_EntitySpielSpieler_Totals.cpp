// Evaluation counters, totals and rates of a game-player row.
#include "BX_DB_EntitySpielSpieler.h"

#include "BX_DB_Action.h"
#include "BX_Util_Global.h"

namespace {

// which attack kinds count, looked up once per evaluation instead of once per slot
struct KindFilter
{
    // A null filter selects every kind and sets countsAny, so slots without a valid kind count
    // too. With a filter, a kind counts only when it is listed with true. For example, {1: true,
    // 2: false} selects kind 1 and nothing else.
    explicit KindFilter(const std::map<eAngriffType, bool> *filter)
    {
        for (int kind = 0; kind < eAngriffCount; ++kind) {
            if (!filter) {
                counts[kind] = true;
                continue;
            }
            const auto it = filter->find(static_cast<eAngriffType>(kind));
            counts[kind] = it != filter->end() && it->second;
        }
        countsAny = !filter;
    }
    // stored kinds are untrusted: one outside the enumeration never becomes
    // an eAngriffType, and one the filter does not know is not counted; without
    // a filter every kind counts
    bool selected(int kind) const { return kind >= 0 ? counts[kind] : countsAny; }

    // Indexed by kind 0..eAngriffCount-1. slotCounts stores -1 for any stored kind outside that
    // range, and selected() never uses -1 as an index.
    bool counts[eAngriffCount] = {};
    bool countsAny = false;
};

// attack counter of an attack entry, -1 for none
int angIndex(int action)
{
    // Returns indices 2..8 of angCounters, because initTotals keeps 0 and 1 for the attacking and
    // defending status counts. The listed actions are matched first, so they never reach isA or
    // isT.
    switch (action) {
    case eActionTor: return 2;
    case eActionAssist: return 3;
    case eActionFehlwurf: return 4;
    case eAction7m: return 5;
    case eAction7mFehlwurf: return 6;
    default: break;
    }
    if (BX_Util_Global::isA(action))
        return 7;
    if (BX_Util_Global::isT(action))
        return 8;
    return -1;
}

// opponent counter of an opposing attack's result, -1 for none (the assist too)
int oppIndex(int action)
{
    // Returns indices 0..5 of oppCounters, which totalsCount exposes as numbers 9..14.
    switch (action) {
    case eActionTor: return 0;
    case eActionFehlwurf: return 1;
    case eAction7m: return 2;
    case eAction7mFehlwurf: return 3;
    default: break;
    }
    if (BX_Util_Global::isA(action))
        return 4;
    if (BX_Util_Global::isT(action))
        return 5;
    return -1;
}

// defence counter of a defence action: the favourable ones first
int abwIndex(int abwehr)
{
    // These indices are positions 0..7 of abwCounters and appear as totals numbers 18..25.
    switch (abwehr) {
    case eActionAbwBlock: return 0;
    case eActionAbwBallAbgefangen: return 1;
    case eActionAbwZweikampfGewonnen: return 2;
    case eActionAbwKreisVerteidigt: return 3;
    case eActionAbwWurf: return 4;
    case eActionAbwZuordnung: return 5;
    case eActionAbwZweikampfVerloren: return 6;
    case eActionAbwKreisVerloren: return 7;
    default: return -1;
    }
}

// truncated toward zero; integer arithmetic gives the exact quotient
int percent(int numerator, int denominator)
{
    // Widening to qint64 before multiplying keeps numerator * 100 from overflowing int; for
    // example, 7 of 9 gives 700 / 9 = 77. The caller must pass a nonzero denominator, and
    // dataRates checks this before each call.
    return int(static_cast<qint64>(numerator) * 100 / denominator);
}

} // namespace

// initTotals only increments, so this must run first or counts from the previous evaluation would
// carry over.
void BX_DB_EntitySpielSpieler::resetCounters()
{
    for (int h = 0; h < nHalves; ++h) {
        for (int &c : angCounters[h])
            c = 0;
        for (int &c : oppCounters[h])
            c = 0;
        for (int &c : abwCounters[h])
            c = 0;
    }
}

// For example, an entry with action eActionTor and angriff 3 gives ang 2, opp 0 and kind 3. abw
// comes from the separate abwehr field, and attacking and defending come from status.
BX_DB_EntitySpielSpieler::SlotCounts BX_DB_EntitySpielSpieler::slotCounts(const BX_DB_Action &action)
{
    SlotCounts counts;
    counts.ang = qint8(angIndex(action.action));
    counts.opp = qint8(oppIndex(action.action));
    counts.abw = qint8(abwIndex(action.abwehr));
    counts.kind = action.angriff >= 0 && action.angriff < eAngriffCount ? qint8(action.angriff) : qint8(-1);
    counts.attacking = BX_Util_Global::isAngriff(action.status);
    counts.defending = BX_Util_Global::isAbwehr(action.status);
    return counts;
}

int BX_DB_EntitySpielSpieler::countedSlots(int half) const
{
    if (!validHalf(half))
        return 0;
    // The stored actions of a half take precedence, and countsOnly is used only when that half's
    // action list is empty. An invalid half has no slots.
    return int(actions[half].isEmpty() ? countsOnly[half].size() : actions[half].size());
}

// Chooses its source the same way as countedSlots. On a false return *counts is left untouched,
// and counts must not be null.
bool BX_DB_EntitySpielSpieler::slotCountsAt(int half, int index, SlotCounts *counts) const
{
    if (!validHalf(half) || index < 0)
        return false;
    if (!actions[half].isEmpty()) {
        if (index >= actions[half].size())
            return false;
        *counts = slotCounts(*actions[half].at(index));
        return true;
    }
    if (index >= qsizetype(countsOnly[half].size()))
        return false;
    *counts = countsOnly[half][index];
    return true;
}

void BX_DB_EntitySpielSpieler::initTotals(const BX_DB_EntitySpielSpieler *opponent,
                                          const std::map<eAngriffType, bool> *filter)
{
    resetCounters();
    const KindFilter kinds(filter);
    for (int h = 0; h < nHalves; ++h) {
        // the slots straight from either list: statistics evaluate 1.7
        // million of them for a team's games
        const int n = countedSlots(h);
        // The opponent may have fewer slots; own slots past its count are evaluated without an
        // opponent slot.
        const int opponentSlots = opponent ? opponent->countedSlots(h) : 0;
        // True means this half holds only precomputed counts, so countsOnly is read instead of
        // converting actions.
        const bool ownCounted = actions[h].isEmpty();
        const bool opponentCountedOnly = opponent && opponent->actions[h].isEmpty();
        for (int i = 0; i < n; ++i) {
            const SlotCounts a = ownCounted ? countsOnly[h][size_t(i)] : slotCounts(*actions[h].at(i));
            SlotCounts o;
            const bool hasOpponent = i < opponentSlots;
            if (hasOpponent)
                o = opponentCountedOnly ? opponent->countsOnly[h][size_t(i)] : slotCounts(*opponent->actions[h].at(i));
            const bool counted = kinds.selected(a.kind);
            // Without an opponent slot there is no opponent kind to reject, so the own defence
            // action still counts.
            const bool opponentCounted = hasOpponent ? kinds.selected(o.kind) : true;
            // The status counters 0 and 1 ignore the kind filter; only the result counters 2..8
            // are filtered.
            if (a.attacking)
                ++angCounters[h][0];
            if (a.defending)
                ++angCounters[h][1];
            if (counted && a.ang >= 0)
                ++angCounters[h][a.ang];
            // An opposing attack's result counts for this player only in slots where this player
            // was defending.
            if (hasOpponent && a.defending && opponentCounted && o.opp >= 0)
                ++oppCounters[h][o.opp];
            // The own defence action is filtered by the kind of the opponent's attack in the same
            // slot, not by the player's own kind.
            if (opponentCounted && a.abw >= 0)
                ++abwCounters[h][a.abw];
        }
    }
}

int BX_DB_EntitySpielSpieler::angCounter(int half, int k) const
{
    // An invalid half or counter index yields 0 instead of reading out of range. totalsCount
    // relies on this for mixed sums.
    return validHalf(half) && k >= 0 && k < nAngCounters ? angCounters[half][k] : 0;
}

int BX_DB_EntitySpielSpieler::oppCounter(int half, int k) const
{
    return validHalf(half) && k >= 0 && k < nOppCounters ? oppCounters[half][k] : 0;
}

int BX_DB_EntitySpielSpieler::abwCounter(int half, int k) const
{
    return validHalf(half) && k >= 0 && k < nAbwCounters ? abwCounters[half][k] : 0;
}

int BX_DB_EntitySpielSpieler::angTotals(int k) const
{
    return angCounter(0, k) + angCounter(1, k);
}

int BX_DB_EntitySpielSpieler::abwTotals(int k) const
{
    // Sums the opponent counters, while abwehrTotals sums the defence-action counters.
    return oppCounter(0, k) + oppCounter(1, k);
}

int BX_DB_EntitySpielSpieler::abwehrTotals(int k) const
{
    return abwCounter(0, k) + abwCounter(1, k);
}

// Recounts from the slots on every call instead of reading angCounters. It therefore ignores the
// kind filter and gives the same result before initTotals.
int BX_DB_EntitySpielSpieler::nTore() const
{
    // goals and 7 m goals: the entries whose attack counters are 2 and 5
    int goals = 0;
    for (int h = 0; h < nHalves; ++h) {
        const int n = countedSlots(h);
        for (int i = 0; i < n; ++i) {
            SlotCounts slot;
            if (slotCountsAt(h, i, &slot) && (slot.ang == 2 || slot.ang == 5))
                ++goals;
        }
    }
    return goals;
}

// Numbering: 0..8 are attack counters, 9..14 are opponent counters 0..5, 15 is every attack entry
// except assists, 16 is goals and misses with their 7 m variants, and 18..25 are defence counters
// 0..7. Number 17 and any other number give 0. For example, number 20 reads abwCounter(half, 2).
int BX_DB_EntitySpielSpieler::totalsCount(int half, int number) const
{
    if (number >= 0 && number <= 8)
        return angCounter(half, number);
    if (number >= 9 && number <= 14)
        return oppCounter(half, number - 9);
    if (number == 15)
        return angCounter(half, 2) + angCounter(half, 4) + angCounter(half, 5) + angCounter(half, 6)
               + angCounter(half, 7) + angCounter(half, 8);
    if (number == 16)
        return angCounter(half, 2) + angCounter(half, 4) + angCounter(half, 5) + angCounter(half, 6);
    if (number >= 18 && number <= 25)
        return abwCounter(half, number - 18);
    return 0;
}

QString BX_DB_EntitySpielSpieler::dataTotals(int number) const
{
    const int first = totalsCount(0, number);
    const int second = totalsCount(1, number);
    const int sum = first + second;
    if (sum == 0)
        return QStringLiteral("-");
    // For example, 3 in the first half and 1 in the second gives "4 (3, 1)".
    return QStringLiteral("%1 (%2, %3)").arg(sum).arg(first).arg(second);
}

QString BX_DB_EntitySpielSpieler::dataTotalSum(int number) const
{
    const int sum = totalsCount(0, number) + totalsCount(1, number);
    // Unlike dataTotals, a zero sum gives an empty string rather than "-".
    if (sum == 0)
        return QString();
    return QStringLiteral("%1").arg(sum);
}

// Rates 0..2 use the player's attack counters, and rates 3..5 repeat the same three ratios over
// the opponent counters. An unknown rate yields 0/0, which dataRates shows as "-".
void BX_DB_EntitySpielSpieler::rateParts(int half, int rate, int &numerator, int &denominator) const
{
    const int g = angCounter(half, 2), s = angCounter(half, 3), m = angCounter(half, 4);
    const int g7 = angCounter(half, 5), m7 = angCounter(half, 6);
    const int a = angCounter(half, 7), t = angCounter(half, 8);
    const int og = oppCounter(half, 0), om = oppCounter(half, 1), og7 = oppCounter(half, 2);
    const int om7 = oppCounter(half, 3), oa = oppCounter(half, 4), ot = oppCounter(half, 5);
    switch (rate) {
    case 0:
        numerator = g + g7 + s;
        denominator = g + g7 + s + m + m7 + a + t;
        break;
    case 1:
        numerator = g + g7;
        denominator = g + g7 + m + m7;
        break;
    case 2:
        numerator = a + t;
        denominator = g + s + m + g7 + m7 + a + t;
        break;
    case 3:
        numerator = og + og7;
        denominator = og + og7 + om + om7 + oa + ot;
        break;
    case 4:
        numerator = og + og7;
        denominator = og + og7 + om + om7;
        break;
    case 5:
        numerator = oa + ot;
        denominator = og + om + og7 + om7 + oa + ot;
        break;
    default:
        numerator = 0;
        denominator = 0;
        break;
    }
}

QString BX_DB_EntitySpielSpieler::dataRates(int rate, bool withHalves) const
{
    int num[nHalves];
    int den[nHalves];
    for (int h = 0; h < nHalves; ++h)
        rateParts(h, rate, num[h], den[h]);
    // The parts are summed before dividing, so the overall rate is not the mean of the half rates.
    // For example, 3/4 and 1/6 give 4/10, shown as "40  (75, 16)".
    const int numerator = num[0] + num[1];
    const int denominator = den[0] + den[1];
    if (denominator == 0)
        return QStringLiteral("-");
    if (!withHalves)
        return QStringLiteral("%1").arg(percent(numerator, denominator));
    QString halves[nHalves];
    for (int h = 0; h < nHalves; ++h)
        halves[h] = den[h] == 0 ? QString(BX_Util_Global::trDash()) : QString::number(percent(num[h], den[h]));
    return QStringLiteral("%1  (%2, %3)").arg(percent(numerator, denominator)).arg(halves[0], halves[1]);
}

QString BX_DB_EntitySpielSpieler::auswertungData(int column) const
{
    // Columns 6 and 7 show counter 8 before counter 7, and any other column shows a dash.
    switch (column) {
    case 0: return dataTotals(15);
    case 1: return dataTotals(16);
    case 2: return dataTotals(2);
    case 3: return dataTotals(4);
    case 4: return dataTotals(5);
    case 5: return dataTotals(6);
    case 6: return dataTotals(8);
    case 7: return dataTotals(7);
    case 8: return dataRates(2, true);
    case 9: return dataRates(1, true);
    case 10: return dataRates(0, true);
    default: return BX_Util_Global::trDash();
    }
}
