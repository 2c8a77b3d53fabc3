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

int BX_DB_Action::readNumber(QStringView part)
{
    // The usual part is a short run of digits, perhaps after a minus: read
    // straight from the characters (a game's load reads millions of them);
    // anything else takes the general conversion.
    const qsizetype size = part.size();
    qsizetype i = size > 0 && part.at(0) == QLatin1Char('-') ? 1 : 0;
    if (i < size && size - i <= 9) {
        int value = 0;
        for (; i < size; ++i) {
            const char16_t c = part.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c - u'0');
        }
        if (i == size)
            return part.at(0) == QLatin1Char('-') ? -value : value;
    }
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
    // the first ten comma-separated parts, empty ones kept; later ones ignored
    QStringView parts[10];
    int count = 0;
    qsizetype from = 0;
    while (count < 10) {
        const qsizetype comma = code.indexOf(QLatin1Char(','), from);
        parts[count++] = comma < 0 ? code.mid(from) : code.mid(from, comma - from);
        if (comma < 0)
            break;
        from = comma + 1;
    }
    if (count < 8)
        return;
    x1 = readNumber(parts[0]);
    y1 = readNumber(parts[1]);
    x2 = readNumber(parts[2]);
    y2 = readNumber(parts[3]);
    action = readNumber(parts[4]);
    status = readNumber(parts[5]);
    spieler = row(model, readNumber(parts[6]));
    assist = row(model, readNumber(parts[7]));
    abwehr = count >= 9 ? readNumber(parts[8]) : 0;
    angriff = count >= 10 ? readNumber(parts[9]) : 0;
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
