#pragma once
// The program's text value type: a QString with the text operations that
// several places of the program share.
#include "BX_Util_Types.h"

#include <QString>
#include <utility>

class QPainter;

class BX_Util_String : public QString
{
public:
    BX_Util_String() = default;
    BX_Util_String(const QString &text) : QString(text) {}      // shares the data, no deep copy
    BX_Util_String(QString &&text) noexcept : QString(std::move(text)) {}
    BX_Util_String(const char *text) : QString(QString::fromUtf8(text)) {}

    static BX_Util_String stringFromValues(int n, int total);
    static BX_Util_String normalizeString(QPainter *painter, const QString &text, int width);
    static BX_Util_String nameNumberString(const QString &name, int number);
    static int nStringRows(const QString &text);

    int isSameName(const BX_Util_String &other) const;
    // The text with each code point case-folded as isSameName compares: two
    // names (or words) are equal ignoring case exactly when these are equal.
    static QString foldedName(const QString &text);
    QString csvString();
    // One value of the program's comma-separated files: every ',' becomes
    // `comma`, a line break cannot end the record (as in csvString), and a
    // value a spreadsheet would run as a formula ("=", "+", "-", "@" first)
    // is kept as text by a leading apostrophe. A lone "-" (no value) stays.
    static QString csvValue(const QString &value, QChar comma);

    // CREATE TABLE statements of the database schema
    static BX_Util_String createTableModelString(eEntityType type);
    static BX_Util_String createGlobalsTableString();
    // The length the schema declares for a text column (varchar(n)), so an
    // editor or an import bounds what it takes by the same figure the table
    // names; 0 for a column without a declared length or not in the table.
    static int declaredLength(eEntityType type, const QString &column);
    // The player's name as its column holds it
    static int playerNameLength();
};
