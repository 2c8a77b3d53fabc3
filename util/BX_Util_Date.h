#pragma once
// The program's calendar date value. The database keeps dates as text
// ("dd.MM.yyyy"); this type turns every text form the program writes or ever
// wrote back into a QDate and gives the forms the views and exports need.
// An invalid date is always written as the empty text.
#include "BX_Util_Types.h"

#include <QDate>
#include <QString>

class BX_Util_Date
{
public:
    BX_Util_Date() = default;                 // the invalid date
    BX_Util_Date(const QDate &date);          // wraps the date unchanged
    BX_Util_Date(const QString &text);        // parses; unparsable text gives the invalid date

    // "dd.MM.yyyy", the stored form, e.g. 05.01.2015
    QString standardString() const;
    // "MM/dd/yyyy" in the English locale, e.g. 01/05/2015 (training-plan CSV)
    QString csvString() const;
    // the date with its short weekday name in the given language:
    // German "ddd dd.MM.yyyy", Hungarian "ddd dd.MM.yyyy", else English "ddd MM/dd/yyyy"
    QString weekdayString(eLanguageType const &language) const;

    bool isValid() const { return date.isValid(); }

    friend bool operator==(const BX_Util_Date &a, const BX_Util_Date &b) { return a.date == b.date; }
    friend bool operator!=(const BX_Util_Date &a, const BX_Util_Date &b) { return a.date != b.date; }
    friend bool operator<(const BX_Util_Date &a, const BX_Util_Date &b) { return a.date < b.date; }

    QDate date;

private:
    // every text form the constructor reads, before the stored form's year range is applied
    static QDate parse(const QString &text);
};
