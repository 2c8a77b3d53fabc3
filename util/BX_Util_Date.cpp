#include "BX_Util_Date.h"

#include <QLocale>
#include <QStringList>

namespace {

const QString kStoredFormat = QStringLiteral("dd.MM.yyyy");

// A month abbreviation of the older German text form ("Mrz" for March).
int legacyMonth(const QString &name)
{
    static const char *const months[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                           "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int i = 0; i < 12; ++i) {
        if (name == QLatin1String(months[i]))
            return i + 1;
    }
    return 0;
}

// The older German text form: weekday, month abbreviation, day, year,
// separated by single blanks. The weekday is not examined.
QDate parseLegacy(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (pieces.size() != 4)
        return QDate();
    bool ok = false;
    int year = pieces.at(3).toInt(&ok);
    if (!ok)
        year = 0;
    pieces.at(1).toInt(&ok);
    if (ok)
        return QDate();
    int day = pieces.at(2).toInt(&ok);
    if (!ok)
        day = 0;
    const int month = legacyMonth(pieces.at(1));
    if (month == 0)
        return QDate();
    QDate date;
    date.setDate(year, month, day);   // no real date leaves it invalid
    return date;
}

// The locale's short date form with the year written in full and day and
// month with two digits each, so that every date of a list lines up and no
// century is lost ("M/d/yy" becomes "MM/dd/yyyy").
QString dateWithFullDigits(const QString &shortFormat)
{
    QString out;
    for (int i = 0; i < shortFormat.size();) {
        const QChar c = shortFormat.at(i);
        int run = 1;
        while (i + run < shortFormat.size() && shortFormat.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            // quoted text is copied up to its closing quote
            const int close = shortFormat.indexOf(QLatin1Char('\''), i + 1);
            const int end = close < 0 ? shortFormat.size() : close + 1;
            out += shortFormat.mid(i, end - i);
            i = end;
            continue;
        }
        if (c == QLatin1Char('y'))
            out += QStringLiteral("yyyy");
        else if ((c == QLatin1Char('M') || c == QLatin1Char('d')) && run <= 2)
            out += QString(2, c);
        else
            out += shortFormat.mid(i, run);
        i += run;
    }
    return out;
}

struct DateForms
{
    QLocale locale;
    QString date;
    QString weekday;
};

DateForms makeDateForms(const QLocale &locale)
{
    DateForms forms;
    forms.locale = locale;
    forms.date = dateWithFullDigits(forms.locale.dateFormat(QLocale::ShortFormat));
    // the weekday stands where the language's long form puts it: first
    // (German, English) or after the date (Hungarian "2026. december 1., kedd")
    const QString longFormat = forms.locale.dateFormat(QLocale::LongFormat);
    if (longFormat.startsWith(QLatin1String("dddd")) || !longFormat.endsWith(QLatin1String("dddd")))
        forms.weekday = QStringLiteral("ddd ") + forms.date;
    else
        forms.weekday = forms.date + QStringLiteral(", ddd");
    return forms;
}

const DateForms &dateFormsOf(eLanguageType const &language)
{
    // English is the program's British English: a coach in Europe reads
    // "12/01/2026" as 12 January, the order of the United Kingdom's locale
    // (the language's default, the United States', puts the month first)
    static const DateForms german = makeDateForms(QLocale(QLocale::German, QLocale::Germany));
    static const DateForms english = makeDateForms(QLocale(QLocale::English, QLocale::UnitedKingdom));
    static const DateForms hungarian = makeDateForms(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // an unknown language (from the settings) is a defined int value, since
    // eLanguageType has a fixed type; it takes the English form
    switch (static_cast<int>(language)) {
    case eLanguageDE: return german;
    case eLanguageHU: return hungarian;
    default: return english;
    }
}

}

BX_Util_Date::BX_Util_Date(const QDate &date)
    : date(date)
{
}

BX_Util_Date::BX_Util_Date(const QString &text)
{
    date = parse(text);
    // The stored form "dd.MM.yyyy" holds the years 1 to 9999 only: a date
    // read from any other form outside them would be lost on write-back.
    if (date.isValid() && (date.year() < 1 || date.year() > 9999))
        date = QDate();
}

// The stored form "dd.MM.yyyy" with digits and dots only, read without
// Qt's format parser (which cost more than the rest of making an
// appointment's explorer item); anything else, and a day that does not
// exist, goes the general way.
static QDate parseStoredDigits(const QString &text)
{
    if (text.size() != 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return QDate();
    int parts[3] = {0, 0, 0};
    static const int starts[3] = {0, 3, 6};
    static const int lengths[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return QDate();
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    return QDate(parts[2], parts[1], parts[0]);
}

QDate BX_Util_Date::parse(const QString &text)
{
    QDate date = parseStoredDigits(text);
    if (date.isValid())
        return date;
    if (text.length() == kStoredFormat.length())
        date = QDate::fromString(text, kStoredFormat);
    else
        date = QDate::fromString(text, Qt::TextDate);
    if (date.isValid())
        return date;

    // the languages' own forms, with and without the weekday (tables that
    // show them are sorted by the date they read back); they come before
    // the older forms, so that a day-first English date is never read in
    // the month-first order English dates had before
    for (const eLanguageType language : {eLanguageEN, eLanguageHU}) {
        const DateForms &own = dateFormsOf(language);
        for (const QString &format : {own.weekday, own.date}) {
            const QDate parsed = own.locale.toDate(text, format);
            if (parsed.isValid())
                return QDate(parsed.year(), parsed.month(), parsed.day());
        }
    }

    // The weekday forms weekdayString wrote before, Qt's German text form and
    // the Hungarian weekday form written before the language's own order.
    static const struct {
        const char *locale;
        const char *format;
    } forms[] = {
        {"de_DE", "ddd dd.MM.yyyy"},
        {"en_EN", "ddd MM/dd/yyyy"},
        {"hu_HU", "ddd dd.MM.yyyy"},
        {"de_DE", "ddd MMM d yyyy"},
    };
    for (const auto &form : forms) {
        const QDate parsed = QLocale(QLatin1String(form.locale)).toDate(text, QLatin1String(form.format));
        if (parsed.isValid())
            return QDate(parsed.year(), parsed.month(), parsed.day());
    }

    return parseLegacy(text);
}

QString BX_Util_Date::standardString() const
{
    if (!date.isValid())
        return QString();
    return date.toString(kStoredFormat);
}

QString BX_Util_Date::csvString() const
{
    if (!date.isValid())
        return QString();
    return QLocale(QStringLiteral("en_EN")).toString(date, QStringLiteral("MM/dd/yyyy"));
}

QString BX_Util_Date::localString(eLanguageType const &language) const
{
    if (!date.isValid())
        return QString();
    const DateForms &forms = dateFormsOf(language);
    return forms.locale.toString(date, forms.date);
}

QString BX_Util_Date::weekdayString(eLanguageType const &language) const
{
    if (!date.isValid())
        return QString();
    const DateForms &forms = dateFormsOf(language);
    return forms.locale.toString(date, forms.weekday);
}

QString BX_Util_Date::localFormat(eLanguageType const &language)
{
    return dateFormsOf(language).date;
}

QLocale BX_Util_Date::locale(eLanguageType const &language)
{
    return dateFormsOf(language).locale;
}

eLanguageType BX_Util_Date::defaultLanguage()
{
    switch (QLocale().language()) {
    case QLocale::English: return eLanguageEN;
    case QLocale::Hungarian: return eLanguageHU;
    default: return eLanguageDE;
    }
}
