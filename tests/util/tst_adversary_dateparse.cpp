// Stored dates in odd forms read exactly as Qt's general reading of them
// did before the stored form got its own quick reader: the same day or no
// day for every text, so appointments sort and show as they always did.
// The reference below is that general reading, kept here as it was.
#include "BX_TestRegistry.h"
#include "BX_Util_Date.h"

#include <QLocale>
#include <QTest>

namespace {

int referenceLegacyMonth(const QString &name)
{
    static const char *const months[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                           "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int i = 0; i < 12; ++i)
        if (name == QLatin1String(months[i]))
            return i + 1;
    return 0;
}

QDate referenceLegacy(const QString &text)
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
    const int month = referenceLegacyMonth(pieces.at(1));
    if (month == 0)
        return QDate();
    QDate date;
    date.setDate(year, month, day);
    return date;
}

// the reading through Qt's parsers alone
QDate referenceParse(const QString &text)
{
    const QString stored = QStringLiteral("dd.MM.yyyy");
    QDate date = text.length() == stored.length() ? QDate::fromString(text, stored)
                                                   : QDate::fromString(text, Qt::TextDate);
    if (date.isValid())
        return date;
    static const struct {
        const char *locale;
        const char *format;
    } forms[] = {
        // the English and Hungarian forms the tables show, with and without
        // the weekday, first: a day-first English date is never read in the
        // month-first order English dates had before
        {"en_GB", "ddd dd/MM/yyyy"},
        {"en_GB", "dd/MM/yyyy"},
        {"hu_HU", "yyyy. MM. dd., ddd"},
        {"hu_HU", "yyyy. MM. dd."},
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
    return referenceLegacy(text);
}

// what the program keeps of it: the stored form holds the years 1 to 9999
QDate referenceKept(const QString &text)
{
    const QDate date = referenceParse(text);
    return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

}

class TstAdversaryDateParse : public QObject
{
    Q_OBJECT

private slots:
    void oddFormsReadAsBefore_data()
    {
        QTest::addColumn<QString>("text");
        const QStringList texts{
            "1.2.2025", "01.2.2025", "1.02.2025", "31.02.2025", "30.02.2024", "29.02.2024", "29.02.1900",
            "29.02.2000", "00.00.0000", "00.01.2025", "01.00.2025", "01.13.2025", "99.99.9999", "31.12.9999",
            "01.01.0001", "01.01.0000", " 01.02.2025", "01.02.2025 ", "01.02.2025x", "x01.02.2025",
            "01,02.2025", "01.02,2025", "01-02-2025", "01/02/2025", "+1.02.2025", "-1.02.2025", "01.02.-025",
            "01.02.+025", "1 .02.2025", "01. 2.2025", "01.02. 025", "\t1.02.2025", "01.02.2025\n",
            "Sa. 01.02.2025", "Sat 02/01/2025", "Sat 01/02/2025", "13/01/2026", "01/13/2026", "szo. 01.02.2025", "Sa Feb 1 2025", "Sa Mrz 1 2025",
            "Sat Feb 1 2025", "2025. 02. 01.", "2025. 02. 01., szo", "2025.02.01.", "", ".", "..", "01..2025", "0.0.0", "10.10.10", "2025-02-01",
        };
        for (const QString &text : texts)
            QTest::newRow(qPrintable(QStringLiteral("[%1]").arg(text))) << text;
        // digits of other scripts in the stored places
        QTest::newRow("arabic-indic") << QStringLiteral("\u0660\u0661.\u0660\u0662.\u0662\u0660\u0662\u0665");
        QTest::newRow("fullwidth") << QStringLiteral("\uFF10\uFF11.\uFF10\uFF12.\uFF12\uFF10\uFF12\uFF15");
        QTest::newRow("devanagari day") << QStringLiteral("\u0966\u0967.02.2025");
        QTest::newRow("superscript") << QStringLiteral("0\u00B9.02.2025");
        QTest::newRow("10,000 digits and dots") << QString(10000, QLatin1Char('1'));
        QString longForm = QStringLiteral("01.02.2025");
        while (longForm.size() < 10000)
            longForm += QLatin1Char('0');
        QTest::newRow("stored form trailed to 10,000") << longForm;
        QTest::newRow("nul inside") << QString(QStringLiteral("01.02.2025")).replace(2, 1, QChar(0));
    }

    void oddFormsReadAsBefore()
    {
        QFETCH(QString, text);
        QCOMPARE(BX_Util_Date(text).date, referenceKept(text));
    }

    // day numbers 00..39 and month numbers 00..19 in years at the edges of
    // the calendar and around leap rules
    void everyNumberReadsAsBefore()
    {
        int compared = 0;
        for (int year : {0, 1, 4, 100, 1582, 1600, 1900, 2000, 2024, 2100, 9999})
            for (int month = 0; month < 20; ++month)
                for (int day = 0; day < 40; ++day) {
                    const QString text = QString::asprintf("%02d.%02d.%04d", day, month, year);
                    if (BX_Util_Date(text).date != referenceKept(text))
                        QFAIL(qPrintable(text));
                    ++compared;
                }
        QCOMPARE(compared, 11 * 20 * 40);
    }
};

BX_TEST_CLASS(TstAdversaryDateParse)

#include "tst_adversary_dateparse.moc"
