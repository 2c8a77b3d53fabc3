#pragma once
// One cell of a recorded game: what one row of a game (a player, or a side's
// team row) did in one attack slot of one half: the attack entry, the defence
// action, the field status, the attack kind, the throw position on the court
// and the hit position in the goal (1000 by 1000 grid, -1 for none), and the
// rows credited with the entry and the assist. Stored as a text code of ten
// comma-separated integers.
#include "BX_Util_Types.h"

#include <QString>
#include <QStringView>

class BX_DB_EntitySpielSpieler;
class BX_DB_TableModel;

class BX_DB_Action
{
public:
    BX_DB_Action() = default;

    void clear();

    // Reads an action code. A code of fewer than eight parts is ignored and
    // leaves the action as it was; unreadable numbers read as 0; ids are
    // looked up in the game-player model and give null when no row has them.
    void initCode(const QString &code, BX_DB_TableModel *model) { initCode(QStringView(code), model); }
    void initCode(QStringView code, BX_DB_TableModel *model);
    // Reads what the counters take of a code (entry, status, defence action
    // and attack kind) as initCode reads them; positions and rows stay as
    // they were. A code of ASCII characters as stored (SQLite's UTF-8) is
    // read as it is.
    void initCountedCode(QStringView code);
    void initCountedCode(QLatin1StringView code);
    // "x1,y1,x2,y2,action,status,spieler,assist,abwehr,angriff"
    QString writeCode() const;
    // appends the action code to a text (a game's write-back builds long
    // action lists from it)
    void appendCode(QString &text) const;

    // resets the attack entry: no result and no positions
    void resetEntry();

    QString angriffName() const;
    QString actionName() const;
    QString spielerName() const;
    QString assistName() const;
    QString actionString() const;
    QString actionHeader() const;
    QString actionPlayerName() const;
    QString actionAssist() const;

    // A stored entry, defence action or status as an eActionType: values
    // come from the file, so one the enumeration does not hold is
    // eActionNone instead of undefined behaviour.
    static eActionType actionType(int value)
    {
        return value >= eActionNone && value <= eActionAbwClear ? static_cast<eActionType>(value) : eActionNone;
    }

    // the id written for a referenced row: 0 for none and for a row that was
    // removed from the game, so that no stored code names a row that is gone
    static int rowId(const BX_DB_EntitySpielSpieler *row);
    // a number of a stored code: unreadable ones read as 0
    static int readNumber(QStringView part)
    {
        int value = 0;
        return readDigits(part.utf16(), part.size(), &value) ? value : readOtherNumber(part);
    }
    static int readNumber(QLatin1StringView part)
    {
        int value = 0;
        // the general conversion is the one of the text's characters
        return readDigits(part.data(), part.size(), &value) ? value : readOtherNumber(QString(part));
    }
    // The usual part is a short run of digits, perhaps after a minus: read
    // straight from the characters (a game's load reads millions of them);
    // false for anything else, which takes the general conversion.
    template<typename Char>
    static bool readDigits(const Char *data, qsizetype size, int *result)
    {
        const bool negative = size > 0 && data[0] == Char('-');
        qsizetype i = negative ? 1 : 0;
        if (i >= size || size - i > 9)
            return false;
        int value = 0;
        for (; i < size; ++i) {
            const Char c = data[i];
            if (c < Char('0') || c > Char('9'))
                return false;
            value = value * 10 + int(c - Char('0'));
        }
        *result = negative ? -value : value;
        return true;
    }

    // the general conversion of a part that is no plain run of digits
    static int readOtherNumber(QStringView part);

    int action = eActionNone;
    int abwehr = eActionNone;
    int status = eActionNone;
    int angriff = eAngriffPosition;
    int x1 = -1;
    int y1 = -1;
    int x2 = -1;
    int y2 = -1;
    BX_DB_EntitySpielSpieler *spieler = nullptr;
    BX_DB_EntitySpielSpieler *assist = nullptr;
    // the selection state of the throw cross that shows this action on the
    // game court boards; not part of the code
    int flag = 1;
};
