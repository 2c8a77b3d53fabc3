#pragma once
// The program's calendar date value. The database keeps dates as text
// ("dd.MM.yyyy"); this type turns every text form the program writes or ever
// wrote back into a QDate and gives the forms the views and exports need.
// An invalid date is always written as the empty text.
#include "BX_Util_Types.h"

#include <QDate>
#include <QLocale>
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
    // Every date a coach reads is written in the form of the language he
    // chose, by that language's QLocale: its short date form with all four
    // digits of the year and two of day and month (German "dd.MM.yyyy",
    // English, which is British, "dd/MM/yyyy", Hungarian "yyyy. MM. dd."),
    // the short weekday name where the language puts it ("Di. 13.01.2026",
    // "Tue 13/01/2026", "2026. 01. 13., K"). An unknown language value takes
    // the English form.
    // Files that other programs read keep their own forms (standardString,
    // csvString, the calendar and exchange files).
    QString localString(eLanguageType const &language) const;
    QString weekdayString(eLanguageType const &language) const;
    // the display format of a date field beside such texts
    static QString localFormat(eLanguageType const &language);
    // the locale of a language, the one the language switch makes the
    // default (English is en_GB)
    static QLocale locale(eLanguageType const &language);
    // the language whose locale is the default one: the language switch sets
    // it; German, the program's own language, while no switch has set one
    static eLanguageType defaultLanguage();

    bool isValid() const { return date.isValid(); }

    friend bool operator==(const BX_Util_Date &a, const BX_Util_Date &b) { return a.date == b.date; }
    friend bool operator!=(const BX_Util_Date &a, const BX_Util_Date &b) { return a.date != b.date; }
    friend bool operator<(const BX_Util_Date &a, const BX_Util_Date &b) { return a.date < b.date; }

    QDate date;

private:
    // every text form the constructor reads, before the stored form's year range is applied
    static QDate parse(const QString &text);
};
