/*
 * Converts a player's positions between three forms: the stored digit number, the seven flags and
 * the text of translated abbreviations. Every constructor leaves both the flags and the number
 * filled. The text side splits on commas and spaces and matches each part exactly against
 * abbreviation(). flags2number() builds the canonical number, while the int constructor keeps the
 * number it was given.
 */
#include "BX_Util_Position.h"
#include "BX_Util_Global.h"

#include <QRegularExpression>
#include <QStringList>

BX_Util_Position::BX_Util_Position(int number)
    : number(number)
{
    number2Flags();
}

// flags2number() rebuilds the number from these flags, so tw and rl give 13.
BX_Util_Position::BX_Util_Position(bool tw, bool la, bool rl, bool rm, bool rr, bool ra, bool kr)
{
    flags[0] = false;
    flags[TW] = tw;
    flags[LA] = la;
    flags[RL] = rl;
    flags[RM] = rm;
    flags[RR] = rr;
    flags[RA] = ra;
    flags[KR] = kr;
    flags2number();
}

namespace {
// The first alternative wins, so ", " splits twice and leaves an empty part.
QStringList positionParts(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("(,|, | )"));
    return text.split(separators, Qt::KeepEmptyParts);
}
}

// Parts must equal a translated abbreviation of the installed language exactly; the empty parts
// that ", " produces and repeated names set nothing new.
BX_Util_Position::BX_Util_Position(const QString &text)
{
    // parts that name no position are skipped
    const QStringList parts = positionParts(text);
    for (bool &flag : flags)
        flag = false;
    QString names[8];
    for (int index = TW; index <= KR; ++index)
        names[index] = abbreviation(index);
    for (const QString &part : parts) {
        for (int index = TW; index <= KR; ++index) {
            if (part == names[index]) {
                flags[index] = true;
                break;
            }
        }
    }
    flags2number();
}

// For example 139 sets TW and RL and ignores the 9, and a repeated digit as in 11 sets TW once.
void BX_Util_Position::number2Flags()
{
    for (bool &flag : flags)
        flag = false;
    // Stored numbers are kept as they are; digits 0, 8 and 9 name no position.
    for (int rest = number; rest > 0; rest /= 10) {
        const int digit = rest % 10;
        if (digit >= TW && digit <= KR)
            flags[digit] = true;
    }
}

// Ascending index order makes the number canonical, with digits that always ascend: flags for RL
// and TW give 13 whatever number they came from. All seven set give 1234567, which fits an int.
void BX_Util_Position::flags2number()
{
    number = 0;
    for (int index = TW; index <= KR; ++index) {
        if (flags[index])
            number = number * 10 + index;
    }
}

// TW and RL set give "TW, RL"; no flag set gives an empty text.
BX_Util_String BX_Util_Position::toString() const
{
    QStringList names;
    for (int index = TW; index <= KR; ++index) {
        if (flags[index])
            names << abbreviation(index);
    }
    return names.join(QStringLiteral(", "));
}

BX_Util_String BX_Util_Position::abbreviation(int index)
{
    switch (index) {
    case TW: return BX_Util_Global::trTW();
    case LA: return BX_Util_Global::trLA();
    case RL: return BX_Util_Global::trRL();
    case RM: return BX_Util_Global::trRM();
    case RR: return BX_Util_Global::trRR();
    case RA: return BX_Util_Global::trRA();
    case KR: return BX_Util_Global::trKR();
    default: return QString();
    }
}

// The text is trimmed first so outer spaces add no parts. Each unknown part is listed, repeats
// included, so "TW, KM KM" gives KM twice.
QStringList BX_Util_Position::unknownParts(const QString &text)
{
    QStringList known;
    for (int index = TW; index <= KR; ++index)
        known << abbreviation(index);
    QStringList unknown;
    for (const QString &part : positionParts(text.trimmed())) {
        if (!part.isEmpty() && !known.contains(part))
            unknown << part;
    }
    return unknown;
}

QString BX_Util_Position::knownAbbreviations()
{
    QStringList known;
    for (int index = TW; index <= KR; ++index)
        known << abbreviation(index);
    return known.join(QStringLiteral(", "));
}
