#include "BX_DB_EntitySpielSpieler.h"

#include "BX_DB_Action.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"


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
template<typename Element>
void forEachElement(QStringView all, Element &&element)
{
    qsizetype ahead = all.count(QLatin1Char('|'));
    const char16_t *const data = all.utf16();
    const qsizetype size = all.size();
    qsizetype bar = all.indexOf(QLatin1Char('|'));
    while (bar >= 0) {
        const qsizetype start = bar + 1;
        qsizetype end = start;
        while (end < size && data[end] != u'|')
            ++end;
        bar = end < size ? end : -1;
        --ahead;
        qsizetype semicolon = start;
        while (semicolon < end && data[semicolon] != u';')
            ++semicolon;
        if (semicolon == end)
            break;
        // an unreadable number reads as 0, as everywhere in stored codes
        const int half = BX_DB_Action::readNumber(QStringView(data + start, semicolon - start));
        if (half < 0 || half >= BX_DB_EntitySpielSpieler::nHalves)
            continue; // never an index
        // pieces after the second are ignored
        qsizetype codeEnd = semicolon + 1;
        while (codeEnd < end && data[codeEnd] != u';')
            ++codeEnd;
        element(half, QStringView(data + semicolon + 1, codeEnd - semicolon - 1), ahead);
    }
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
    forEachElement(all, [&](int half, QStringView actionCode, qsizetype ahead) {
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
    const QStringView all(text);
    const qsizetype elements = all.count(QLatin1Char('|'));
    if (elements == 0)
        return;
    for (int h = 0; h < nHalves; ++h)
        countsOnly[h].reserve(countsOnly[h].size() + qMin((elements + 1) / 2, qsizetype(1024)));
    forEachElement(all, [&](int half, QStringView actionCode, qsizetype) {
        // read as a loaded action is read, from a fresh one; the rows it
        // names do not count, so they are not looked up
        BX_DB_Action action;
        action.initCode(actionCode, nullptr);
        countsOnly[half].push_back(slotCounts(action));
    });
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
