#pragma once
// The playing positions a player holds in a squad, in the three forms the
// program uses: the stored number (the digits of the positions held, e.g. 13
// for TW and RL), seven flags (check boxes) and a text of the translated
// abbreviations joined by ", ".
#include "BX_Util_String.h"

#include <QString>
#include <QStringList>

class BX_Util_Position
{
public:
    // flag indexes; index 0 is never used
    enum { TW = 1, LA = 2, RL = 3, RM = 4, RR = 5, RA = 6, KR = 7 };

    BX_Util_Position(int number = 0);   // keeps the number as given, derives the flags from its digits
    BX_Util_Position(bool tw, bool la, bool rl, bool rm, bool rr, bool ra, bool kr);
    BX_Util_Position(const QString &text);   // the abbreviations of the installed language

    void number2Flags();   // flags from the current number
    void flags2number();   // canonical number from the current flags

    // the translated abbreviations of the set flags, in position order, joined by ", "
    BX_Util_String toString() const;

    // the translated abbreviation of flag index 1..7, empty otherwise
    static BX_Util_String abbreviation(int index);
    // the parts of a typed text that name no position ("KM" in "TW, KM"),
    // in the order typed; empty when every part is a known abbreviation
    static QStringList unknownParts(const QString &text);
    // every known abbreviation in position order, joined by ", "
    static QString knownAbbreviations();

    int number = 0;
    bool flags[8] = {false, false, false, false, false, false, false, false};
};
