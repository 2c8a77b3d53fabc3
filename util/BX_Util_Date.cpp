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

    // The weekday forms written by weekdayString and Qt's German text form.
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

QString BX_Util_Date::weekdayString(eLanguageType const &language) const
{
    if (!date.isValid())
        return QString();
    // an unknown language (from the settings) is a defined int value, since
    // eLanguageType has a fixed type; it takes the English form
    switch (static_cast<int>(language)) {
    case eLanguageDE:
        return QLocale(QStringLiteral("de_DE")).toString(date, QStringLiteral("ddd dd.MM.yyyy"));
    case eLanguageHU:
        return QLocale(QStringLiteral("hu_HU")).toString(date, QStringLiteral("ddd dd.MM.yyyy"));
    default:
        return QLocale(QStringLiteral("en_EN")).toString(date, QStringLiteral("ddd MM/dd/yyyy"));
    }
}
