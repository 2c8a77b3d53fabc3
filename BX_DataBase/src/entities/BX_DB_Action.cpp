#include "BX_DB_Action.h"

#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_Util_Global.h"


#include <charconv>

namespace {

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
    return row ? row->nameNumberString() : QStringLiteral("-");
}

} // namespace

int BX_DB_Action::readOtherNumber(QStringView part)
{
    bool ok = false;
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
    x1 = y1 = x2 = y2 = -1;
}

void BX_DB_Action::initCode(QStringView code, BX_DB_TableModel *model)
{
    // the first ten comma-separated parts, empty ones kept; later ones
    // ignored. The parts are found by a plain walk over the characters: a
    // game's load reads millions of these short codes, and a general search
    // per comma cost more than the numbers themselves.
    int values[10];
    int count = 0;
    const char16_t *const data = code.utf16();
    const qsizetype size = code.size();
    qsizetype from = 0;
    while (count < 10) {
        qsizetype at = from;
        while (at < size && data[at] != u',')
            ++at;
        values[count++] = readNumber(QStringView(data + from, at - from));
        if (at == size)
            break;
        from = at + 1;
    }
    if (count < 8)
        return;
    x1 = values[0];
    y1 = values[1];
    x2 = values[2];
    y2 = values[3];
    action = values[4];
    status = values[5];
    spieler = row(model, values[6]);
    assist = row(model, values[7]);
    abwehr = count >= 9 ? values[8] : 0;
    angriff = count >= 10 ? values[9] : 0;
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
    char buffer[10 * 12];
    char *end = buffer;
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            *end++ = ',';
        end = std::to_chars(end, buffer + sizeof(buffer), fields[i]).ptr;
    }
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
    return BX_Util_Global::angriffString(angriff) + BX_Util_Global::actionString(action);
}

QString BX_DB_Action::actionPlayerName() const
{
    if (!spieler)
        return QStringLiteral("-");
    return QStringLiteral("Spieler: ") + spieler->nameNumberString();
}

QString BX_DB_Action::actionAssist() const
{
    if (!assist)
        return QStringLiteral("-");
    return QStringLiteral("Assist: ") + assist->nameNumberString();
}
