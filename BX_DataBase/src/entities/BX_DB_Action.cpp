/*
 * Reads and writes the action code of one cell: ten comma-separated integers that map to the
 * positions, entry, status, the two credited rows, the defence action and the attack kind.
 * initCode and initCountedCode both go through readCode, which splits the text with readParts and
 * converts each part with readNumber. Row ids are resolved against the game-player model passed
 * in. appendCode writes the fields back, using rowId so that removed rows become 0. The remaining
 * methods build display texts from the same fields.
 */
#include "BX_DB_Action.h"

#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_Util_Global.h"

#include <QCoreApplication>

#include <charconv>

namespace {

// Null for an id of 0 or less, for a missing model, for an id no row has, and for an entity of
// another kind, so a code can only reference game-player rows.
BX_DB_EntitySpielSpieler *row(BX_DB_TableModel *model, int id)
{
    if (id <= 0 || !model)
        return nullptr;
    BX_DB_Entity *entity = model->getEntity(id);
    if (!entity || entity->entityType != eEntitySpielSpieler)
        return nullptr;
    return static_cast<BX_DB_EntitySpielSpieler *>(entity);
}

QString nameOf(const BX_DB_EntitySpielSpieler *row)
{
    // A missing row shows as "-".
    return row ? row->nameNumberString() : QStringLiteral("-");
}

} // namespace

int BX_DB_Action::readOtherNumber(QStringView part)
{
    bool ok = false;
    // Only parts that readDigits rejects get here; an empty part, or one that is no number, reads
    // as 0.
    const int value = part.toInt(&ok, 10);
    return ok ? value : 0;
}

void BX_DB_Action::clear()
{
    *this = BX_DB_Action();
}

void BX_DB_Action::resetEntry()
{
    action = eActionNone;
    // Only the entry and the positions are reset; status, defence action, attack kind and the
    // credited rows keep their values.
    x1 = y1 = x2 = y2 = -1;
}

namespace {

// The first ten comma-separated parts, empty ones kept; later ones ignored.
// The parts are found by a plain walk over the characters: a game's load
// reads millions of these short codes, and a general search per comma cost
// more than the numbers themselves. With countedOnly the parts the counters
// do not take (positions, rows) are found but not read.
template<typename View, bool countedOnly, typename Char>
int readParts(const Char *data, qsizetype size, int (&values)[10])
{
    // Example: "1,2,,4" gives the values 1, 2, 0, 4 and a count of 4, which readCode then ignores
    // because it is under eight.
    int count = 0;
    qsizetype from = 0;
    while (count < 10) {
        qsizetype at = from;
        while (at < size && data[at] != Char(','))
            ++at;
        // Indices 4, 5, 8 and 9 hold entry, status, defence action and attack kind, the only
        // fields initCountedCode writes.
        const bool counted = count == 4 || count == 5 || count == 8 || count == 9;
        values[count++] = !countedOnly || counted ? BX_DB_Action::readNumber(View(data + from, at - from)) : 0;
        // A trailing comma still adds one more part, which is empty and reads as 0.
        if (at == size)
            break;
        from = at + 1;
    }
    return count;
}

// A code of fewer than eight parts leaves the action as it was.
template<typename View, bool countedOnly = false, typename Char>
void readCode(BX_DB_Action &action, const Char *data, qsizetype size, BX_DB_TableModel *model)
{
    int values[10];
    const int count = readParts<View, countedOnly>(data, size, values);
    if (count < 8)
        return;
    if (!countedOnly) {
        action.x1 = values[0];
        action.y1 = values[1];
        action.x2 = values[2];
        action.y2 = values[3];
        action.spieler = row(model, values[6]);
        action.assist = row(model, values[7]);
    }
    action.action = values[4];
    action.status = values[5];
    // A code of eight or nine parts predates the last fields, so those fields are set to 0 rather
    // than left as they were.
    action.abwehr = count >= 9 ? values[8] : 0;
    action.angriff = count >= 10 ? values[9] : 0;
}

}

void BX_DB_Action::initCountedCode(QStringView code)
{
    // No model is passed: the counted read never touches the rows, so no lookup is needed.
    readCode<QStringView, true>(*this, code.utf16(), code.size(), nullptr);
}

void BX_DB_Action::initCountedCode(QLatin1StringView code)
{
    readCode<QLatin1StringView, true>(*this, code.data(), code.size(), nullptr);
}

void BX_DB_Action::initCode(QStringView code, BX_DB_TableModel *model)
{
    readCode<QStringView>(*this, code.utf16(), code.size(), model);
}

int BX_DB_Action::rowId(const BX_DB_EntitySpielSpieler *row)
{
    if (!row || row->isRemoved())
        return 0;
    return row->id;
}

void BX_DB_Action::appendCode(QString &text) const
{
    const int fields[10] = {x1, y1, x2, y2, action, status, rowId(spieler), rowId(assist), abwehr, angriff};
    // An int takes at most 11 characters ("-2147483648"), so ten of them plus nine commas take 119
    // characters and fit in 120.
    char buffer[10 * 12];
    char *end = buffer;
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            *end++ = ',';
        end = std::to_chars(end, buffer + sizeof(buffer), fields[i]).ptr;
    }
    // The buffer holds only digits, minus signs and commas, so reading it as Latin-1 is exact.
    text.append(QLatin1StringView(buffer, qsizetype(end - buffer)));
}

QString BX_DB_Action::writeCode() const
{
    QString text;
    appendCode(text);
    return text;
}

QString BX_DB_Action::angriffName() const
{
    return BX_Util_Global::angriffString(angriff);
}

QString BX_DB_Action::actionName() const
{
    return BX_Util_Global::actionString(action);
}

QString BX_DB_Action::spielerName() const
{
    return nameOf(spieler);
}

QString BX_DB_Action::assistName() const
{
    return nameOf(assist);
}

QString BX_DB_Action::actionString() const
{
    // No entry gives the empty text instead of a dash.
    if (action == eActionNone)
        return QString();
    QString text = BX_Util_Global::actionString(action);
    if (spieler)
        text += QStringLiteral(": ") + spieler->nameNumberString();
    return text;
}

QString BX_DB_Action::actionHeader() const
{
    if (action == eActionNone)
        return QStringLiteral("-");
    // The attack kind and the action texts are joined directly, with no separator.
    return BX_Util_Global::angriffString(angriff) + BX_Util_Global::actionString(action);
}

QString BX_DB_Action::actionPlayerName() const
{
    if (!spieler)
        return QStringLiteral("-");
    return QCoreApplication::translate("BX_DB_Action", "Spieler: ") + spieler->nameNumberString();
}

QString BX_DB_Action::actionAssist() const
{
    if (!assist)
        return QStringLiteral("-");
    return QCoreApplication::translate("BX_DB_Action", "Assist: ") + assist->nameNumberString();
}
