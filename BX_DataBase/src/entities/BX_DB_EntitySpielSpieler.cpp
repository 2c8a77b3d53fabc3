#include "BX_DB_EntitySpielSpieler.h"

#include "BX_DB_Action.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <algorithm>
#include <cstring>


BX_DB_EntitySpielSpieler::BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySpielSpieler, values)
{
}

BX_DB_EntitySpielSpieler::BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, int spiel, int spieler,
                                                   int nummer, int typ, const QString &code, int team)
    : BX_DB_Entity(dataBase, id, eEntitySpielSpieler, QList<QVariant>{id, spiel, spieler, nummer, typ, code, team})
{
}

BX_DB_EntitySpielSpieler::~BX_DB_EntitySpielSpieler()
{
    clear();
}

void BX_DB_EntitySpielSpieler::clear()
{
    feldStatus = 0;
    for (int h = 0; h < nHalves; ++h) {
        actions[h].clear();
        countsOnly[h] = std::vector<SlotCounts>();
    }
    actionBlocks.clear();
    resetCounters();
}

BX_DB_Action *BX_DB_EntitySpielSpieler::newActions(int count)
{
    actionBlocks.emplace_back(new BX_DB_Action[count]);
    return actionBlocks.back().get();
}

namespace {

// Calls element(half, action code, elements ahead) for every element of a
// stored action list, in order. The text before the first "|" is no
// element, a broken element ends the list, and an element of a half the
// program does not know is skipped. Elements are found by a plain walk over
// the characters: they are a few dozen characters each, where a general
// search per separator cost more than the walk.
template<typename View, typename Char, typename Element>
void forEachElement(const Char *data, qsizetype size, qsizetype elements, Element &&element)
{
    qsizetype ahead = elements; // the bars of the text
    qsizetype bar = std::find(data, data + size, Char('|')) - data;
    if (bar == size)
        bar = -1;
    while (bar >= 0) {
        const qsizetype start = bar + 1;
        qsizetype end = start;
        while (end < size && data[end] != Char('|'))
            ++end;
        bar = end < size ? end : -1;
        --ahead;
        qsizetype semicolon = start;
        while (semicolon < end && data[semicolon] != Char(';'))
            ++semicolon;
        if (semicolon == end)
            break;
        // an unreadable number reads as 0, as everywhere in stored codes
        const int half = BX_DB_Action::readNumber(View(data + start, semicolon - start));
        if (half < 0 || half >= BX_DB_EntitySpielSpieler::nHalves)
            continue; // never an index
        // pieces after the second are ignored
        qsizetype codeEnd = semicolon + 1;
        while (codeEnd < end && data[codeEnd] != Char(';'))
            ++codeEnd;
        element(half, View(data + semicolon + 1, codeEnd - semicolon - 1), ahead);
    }
}


// The bars of a UTF-8 text, and whether it is ASCII alone: one pass, eight
// bytes at a time (the codes of a team's games are 50 megabytes).
bool countAsciiBars(const char *data, qsizetype size, qsizetype *bars)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 bar = 0x7C7C7C7C7C7C7C7CULL; // '|' in every byte
    quint64 any = 0;
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        memcpy(&word, data + i, sizeof word);
        any |= word;
        // 0x80 in exactly the bytes that are '|', summed into the top byte
        const quint64 x = word ^ bar;
        const quint64 zero = ~(((x & low7) + low7) | x | low7);
        count += qsizetype(((zero >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < size; ++i) {
        any |= static_cast<unsigned char>(data[i]);
        count += data[i] == '|';
    }
    *bars = count;
    return (any & 0x8080808080808080ULL) == 0;
}

template<typename View, typename Char>
BX_DB_EntitySpielSpieler::StoredCounts countsOf(const Char *data, qsizetype size, qsizetype elements)
{
    BX_DB_EntitySpielSpieler::StoredCounts counts;
    if (elements == 0)
        return counts;
    for (auto &half : counts.halves)
        half.reserve(size_t(qMin((elements + 1) / 2, qsizetype(1024))));
    forEachElement<View>(data, size, elements, [&](int half, View actionCode, qsizetype) {
        // read as a loaded action is read, from a fresh one
        BX_DB_Action action;
        action.initCountedCode(actionCode);
        counts.halves[half].push_back(BX_DB_EntitySpielSpieler::slotCounts(action));
    });
    return counts;
}

}

void BX_DB_EntitySpielSpieler::initCode()
{
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(eEntitySpielSpieler) : nullptr;
    const QString text = code();
    const QStringView all(text);
    // The actions come from blocks sized to the elements still ahead, at
    // most a bounded number at a time, so a damaged code of many bars costs
    // no more than its elements really read.
    const qsizetype maxBlock = 1024;
    const qsizetype elements = all.count(QLatin1Char('|'));
    if (elements == 0)
        return;
    // A recorded row holds as many slots in either half: each list gets its
    // share of the elements ahead (an uneven split grows the longer one), not
    // room for all of them, which left half of every list untouched memory.
    const qsizetype share = qMin((elements + 1) / 2, maxBlock);
    for (int h = 0; h < nHalves; ++h)
        actions[h].reserve(actions[h].size() + share);
    BX_DB_Action *block = nullptr;
    qsizetype blockSize = 0;
    qsizetype used = 0;
    forEachElement<QStringView>(all.utf16(), all.size(), elements, [&](int half, QStringView actionCode, qsizetype ahead) {
        if (used == blockSize) {
            blockSize = qMin(ahead + 1, maxBlock);
            block = newActions(int(blockSize));
            used = 0;
        }
        BX_DB_Action *action = block + used++;
        action->initCode(actionCode, model);
        actions[half].append(action);
    });
}

void BX_DB_EntitySpielSpieler::initCodeCounts()
{
    const QString text = code();
    setCodeCounts(countsOfCode(QStringView(text)));
}

BX_DB_EntitySpielSpieler::StoredCounts BX_DB_EntitySpielSpieler::countsOfCode(QStringView storedCode)
{
    return countsOf<QStringView>(storedCode.utf16(), storedCode.size(), storedCode.count(QLatin1Char('|')));
}

bool BX_DB_EntitySpielSpieler::isAsciiCode(QByteArrayView utf8Code)
{
    qsizetype elements = 0;
    return countAsciiBars(utf8Code.data(), utf8Code.size(), &elements);
}

bool BX_DB_EntitySpielSpieler::countsOfAsciiCode(QByteArrayView utf8Code, StoredCounts *counts)
{
    qsizetype elements = 0;
    if (!countAsciiBars(utf8Code.data(), utf8Code.size(), &elements))
        return false;
    *counts = countsOf<QLatin1StringView>(utf8Code.data(), utf8Code.size(), elements);
    return true;
}

void BX_DB_EntitySpielSpieler::setCodeCounts(StoredCounts &&counts)
{
    for (int h = 0; h < nHalves; ++h) {
        if (countsOnly[h].empty())
            countsOnly[h] = std::move(counts.halves[h]);
        else
            countsOnly[h].insert(countsOnly[h].end(), counts.halves[h].cbegin(), counts.halves[h].cend());
    }
}

BX_Util_String BX_DB_EntitySpielSpieler::writeCode() const
{
    QString text;
    text.reserve((actions[0].size() + actions[1].size()) * 32);
    for (int h = 0; h < nHalves; ++h) {
        const QLatin1StringView head = h == 0 ? QLatin1StringView("|0;") : QLatin1StringView("|1;");
        for (const BX_DB_Action *action : actions[h]) {
            text.append(head);
            action->appendCode(text);
        }
    }
    return text;
}

int BX_DB_EntitySpielSpieler::nActions(int half) const
{
    return validHalf(half) ? int(actions[half].size()) : 0;
}

void BX_DB_EntitySpielSpieler::setNActions(int half, int n)
{
    if (!validHalf(half))
        return;
    if (n < 0)
        n = 0;
    QList<BX_DB_Action *> &list = actions[half];
    if (list.size() > n)
        list.resize(n); // the dropped actions stay in their block until the row is cleared
    if (list.size() < n) {
        const int added = n - int(list.size());
        BX_DB_Action *block = newActions(added);
        list.reserve(n);
        for (int i = 0; i < added; ++i)
            list.append(block + i);
    }
}

BX_DB_Action *BX_DB_EntitySpielSpieler::getAction(int half, int index) const
{
    if (!validHalf(half) || index < 0 || index >= actions[half].size())
        return nullptr;
    return actions[half].at(index);
}

void BX_DB_EntitySpielSpieler::statesToFlag(int half, int index, bool)
{
    if (BX_DB_Action *action = getAction(half, index))
        feldStatus = action->status;
}

void BX_DB_EntitySpielSpieler::flagToStates(int half, int index, bool)
{
    if (BX_DB_Action *action = getAction(half, index))
        action->status = feldStatus;
}

void BX_DB_EntitySpielSpieler::forgetRow(const BX_DB_EntitySpielSpieler *row)
{
    if (!row)
        return;
    for (int h = 0; h < nHalves; ++h) {
        for (BX_DB_Action *action : std::as_const(actions[h])) {
            if (action->spieler == row)
                action->spieler = nullptr;
            if (action->assist == row)
                action->assist = nullptr;
        }
    }
}

QString BX_DB_EntitySpielSpieler::nameNumberString() const
{
    BX_DB_Entity *person = getSpieler();
    if (!person && nummer() <= 0)
        return QStringLiteral("-");
    QString text;
    if (nummer() > 0)
        text = QStringLiteral("(%1) ").arg(nummer());
    text += person ? QString(person->name()) : QStringLiteral("-");
    return text;
}
