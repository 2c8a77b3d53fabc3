// Dates and times: every stored and displayed text form is parsed and
// printed; an invalid value always prints as the empty text.
#include "BX_TestRegistry.h"
#include "BX_Util_Date.h"
#include "BX_Util_Time.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <memory>

// Checks BX_Util_Date and BX_Util_Time against table rows and round trips: each text is parsed,
// printed in every form, and the printed text is parsed again.
class TstUtilDateTime : public QObject
{
    Q_OBJECT

private slots:
    void date_data();
    void date();
    void dateFromQDate();
    void weekdayRoundTrip_data();
    void weekdayRoundTrip();
    void weekdayLanguages();
    void time_data();
    void time();
    void timeFromQTime();

private:
    // Gives the locale's abbreviated weekday name, so the expected texts follow Qt's locale data
    // for that locale and are not fixed strings.
    static QString weekdayOf(const char *locale, const QDate &date)
    {
        return QLocale(QLatin1String(locale)).dayName(date.dayOfWeek(), QLocale::ShortFormat);
    }
};

void TstUtilDateTime::date_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    // standard is day first with dots and csv is month first with slashes: 05.01.2015 prints as
    // 01/05/2015.
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("csv");

    const QDate jan5(2015, 1, 5);
    QTest::newRow("stored form") << "05.01.2015" << jan5 << "05.01.2015" << "01/05/2015";
    QTest::newRow("stored form, leap day") << "29.02.2016" << QDate(2016, 2, 29) << "29.02.2016" << "02/29/2016";
    QTest::newRow("qt text form") << "Mon Jan 5 2015" << jan5 << "05.01.2015" << "01/05/2015";
    QTest::newRow("german weekday form") << "Mo. 05.01.2015" << jan5 << "05.01.2015" << "01/05/2015";
    // Here the English weekday form is read month first, 01/05 as 5 January, while weekdayString
    // prints English day first, as weekdayLanguages shows; both texts must give the same day.
    QTest::newRow("english weekday form") << "Mon 01/05/2015" << jan5 << "05.01.2015" << "01/05/2015";
    // H is the text the program prints for Monday in Hungarian, as weekdayLanguages shows; here it
    // is read with the day-first dotted numbers.
    QTest::newRow("hungarian weekday form") << "H 05.01.2015" << jan5 << "05.01.2015" << "01/05/2015";
    QTest::newRow("hungarian wednesday") << QString::fromUtf8("Sze 07.01.2015") << QDate(2015, 1, 7)
                                         << "07.01.2015" << "01/07/2015";
    QTest::newRow("german text form") << "Mo. Jan. 5 2015" << jan5 << "05.01.2015" << "01/05/2015";
    // Four pieces split on single blanks: a weekday, a German month abbreviation, the day and the
    // year; the next row shows that the weekday piece is never checked.
    QTest::newRow("legacy four pieces") << "Mo Mrz 3 2014" << QDate(2014, 3, 3) << "03.03.2014" << "03/03/2014";
    QTest::newRow("legacy, weekday not examined") << "xyz Dez 24 2013" << QDate(2013, 12, 24) << "24.12.2013"
                                                   << "12/24/2013";
    QTest::newRow("legacy, last day of month") << "Mo Okt 31 2016" << QDate(2016, 10, 31) << "31.10.2016"
                                                << "10/31/2016";

    const QDate invalid;
    QTest::newRow("empty") << QString() << invalid << QString() << QString();
    // Ten characters like the stored form, yet day 32 gives no date and every printed form is
    // empty.
    QTest::newRow("no real day, stored length") << "32.01.2015" << invalid << QString() << QString();
    QTest::newRow("no leap day") << "29.02.2015" << invalid << QString() << QString();
    QTest::newRow("iso form is not read") << "2015-01-05" << invalid << QString() << QString();
    QTest::newRow("garbage") << "abc" << invalid << QString() << QString();
    QTest::newRow("legacy, day beyond month") << "Mo Apr 31 2014" << invalid << QString() << QString();
    QTest::newRow("legacy, day 0") << "Mo Mrz 0 2014" << invalid << QString() << QString();
    // QDate has no year 0, so a legacy text with year 0 gives no date.
    QTest::newRow("legacy, year 0") << "Mo Mrz 3 0" << invalid << QString() << QString();
    QTest::newRow("legacy, year not a number") << "Mo Mrz 3 abcd" << invalid << QString() << QString();
    QTest::newRow("legacy, month is case-sensitive") << "Mo mrz 3 2014" << invalid << QString() << QString();
    QTest::newRow("legacy, month is a number") << "Mo 3 5 2014" << invalid << QString() << QString();
    QTest::newRow("three pieces") << "Mrz 3 2014" << invalid << QString() << QString();
    QTest::newRow("five pieces") << "Mo Mrz 3 2014 x" << invalid << QString() << QString();
    // Splitting keeps empty pieces, so a double blank adds one and the count of four is missed.
    QTest::newRow("two blanks make five pieces") << "Mo  Mrz 3 2014" << invalid << QString() << QString();
}

void TstUtilDateTime::date()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QFETCH(QString, standard);
    QFETCH(QString, csv);

    const BX_Util_Date value(text);
    QCOMPARE(value.date, expected);
    QCOMPARE(value.isValid(), expected.isValid());
    QCOMPARE(value.standardString(), standard);
    QCOMPARE(value.csvString(), csv);
    // the stored form always reads back to the same date
    QCOMPARE(BX_Util_Date(value.standardString()).date, expected);

    // Each language's weekday form must parse back to the same day, which keeps weekdayString
    // output readable by the parser; for an invalid date every language prints nothing.
    for (eLanguageType language : {eLanguageDE, eLanguageEN, eLanguageHU}) {
        const QString weekday = value.weekdayString(language);
        if (!expected.isValid()) {
            QVERIFY(weekday.isEmpty());
            QVERIFY(weekday.isNull() || weekday.isEmpty());
        } else {
            QVERIFY(!weekday.isEmpty());
            QCOMPARE(BX_Util_Date(weekday).date, expected);
        }
    }
}

void TstUtilDateTime::dateFromQDate()
{
    // A default value and one built from a null QDate behave alike: invalid, with every printed
    // form compared equal to QString().
    QVERIFY(!BX_Util_Date().isValid());
    const BX_Util_Date null{QDate()};
    QVERIFY(!null.date.isValid());
    QCOMPARE(null.standardString(), QString());
    QCOMPARE(null.csvString(), QString());
    QCOMPARE(null.weekdayString(eLanguageDE), QString());
    QCOMPARE(null.weekdayString(eLanguageEN), QString());
    QCOMPARE(null.weekdayString(eLanguageHU), QString());

    const BX_Util_Date date{QDate(2023, 11, 9)};
    QCOMPARE(date.date, QDate(2023, 11, 9));
    QCOMPARE(date.standardString(), QStringLiteral("09.11.2023"));
    // Ordering and equality follow the wrapped QDate, so a value parsed from text equals one built
    // from the same day.
    QVERIFY(BX_Util_Date(QDate(2023, 11, 8)) < date);
    QVERIFY(BX_Util_Date(QStringLiteral("09.11.2023")) == date);
}

// Every day of a week, in every language, with and without a translation
// installed: the weekday form names the day in that language and reads back
// to the same date.
void TstUtilDateTime::weekdayRoundTrip_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("no translation") << QString();
    QTest::newRow("english translation") << "en";
    QTest::newRow("hungarian translation") << "hu";
}

void TstUtilDateTime::weekdayRoundTrip()
{
    QFETCH(QString, translation);
    std::unique_ptr<QTranslator> translator;
    if (!translation.isEmpty()) {
        translator = std::make_unique<QTranslator>();
        // The .qm files are looked up in res beside the test executable; a missing file fails the
        // row and reports the path.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_")
                             + translation + QStringLiteral(".qm");
        QVERIFY2(translator->load(file), qPrintable(file));
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
    }

    struct Form {
        eLanguageType language;
        const char *locale;
        const char *numeric;
        bool weekdayFirst;
    };
    // Languages 7 and -1 are not named ones, and the rows expect them to fall back to the English
    // form.
    const Form forms[] = {
        {eLanguageDE, "de_DE", "dd.MM.yyyy", true},
        {eLanguageEN, "en_GB", "dd/MM/yyyy", true},
        {eLanguageHU, "hu_HU", "yyyy. MM. dd.", false},
        {static_cast<eLanguageType>(7), "en_GB", "dd/MM/yyyy", true},
        {static_cast<eLanguageType>(-1), "en_GB", "dd/MM/yyyy", true},
    };
    for (int day = 0; day < 7; ++day) {
        const QDate date = QDate(2024, 12, 30).addDays(day);   // Monday to Sunday across a year end
        for (const Form &form : forms) {
            const BX_Util_Date value(date);
            const QString text = value.weekdayString(form.language);
            const QString weekday = weekdayOf(form.locale, date);
            const QString numeric = date.toString(QLatin1String(form.numeric));
            // German and English put the weekday first with a blank; Hungarian puts it last after
            // a comma, e.g. "2015. 01. 05., H" for a Monday.
            QCOMPARE(text, form.weekdayFirst ? weekday + QLatin1Char(' ') + numeric
                                             : numeric + QStringLiteral(", ") + weekday);
            QCOMPARE(BX_Util_Date(text).date, date);
            // localString is the numeric part alone, and it must also parse back, so the parser
            // has to read all three numeric orders.
            QCOMPARE(value.localString(form.language), numeric);
            QCOMPARE(BX_Util_Date(numeric).date, date);
            QCOMPARE(BX_Util_Date::localFormat(form.language), QLatin1String(form.numeric));
        }
    }
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
}

void TstUtilDateTime::weekdayLanguages()
{
    // Monday, 5 January 2015, in the three languages
    const BX_Util_Date monday(QStringLiteral("05.01.2015"));
    QCOMPARE(monday.weekdayString(eLanguageDE), QStringLiteral("Mo. 05.01.2015"));
    QCOMPARE(monday.weekdayString(eLanguageEN), QStringLiteral("Mon 05/01/2015"));
    QCOMPARE(monday.weekdayString(eLanguageHU), QStringLiteral("2015. 01. 05., H"));
    QCOMPARE(monday.localString(eLanguageDE), QStringLiteral("05.01.2015"));
    QCOMPARE(monday.localString(eLanguageEN), QStringLiteral("05/01/2015"));
    QCOMPARE(monday.localString(eLanguageHU), QStringLiteral("2015. 01. 05."));
    // An invalid date prints an empty local string even in Hungarian.
    QCOMPARE(BX_Util_Date().localString(eLanguageHU), QString());
    QVERIFY(monday.weekdayString(eLanguageDE).startsWith(weekdayOf("de_DE", monday.date)));
}

void TstUtilDateTime::time_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");
    // For 09:30 the columns read 09:30, 09:30:00, 9:30:00 and 09:30 am: two-digit hour and minute,
    // with seconds, hour without a leading zero, and a 12-hour form.
    QTest::addColumn<QString>("hhmm");
    QTest::addColumn<QString>("hhmmss");
    QTest::addColumn<QString>("hmmss");
    QTest::addColumn<QString>("csv");

    QTest::newRow("stored form") << "09:30" << QTime(9, 30) << "09:30" << "09:30:00" << "9:30:00" << "09:30 am";
    // Midnight prints as 12:00 am and noon as 12:00 pm in the 12-hour form, while the 24-hour
    // forms keep 00 and 12.
    QTest::newRow("midnight") << "00:00" << QTime(0, 0) << "00:00" << "00:00:00" << "0:00:00" << "12:00 am";
    QTest::newRow("noon") << "12:00" << QTime(12, 0) << "12:00" << "12:00:00" << "12:00:00" << "12:00 pm";
    QTest::newRow("qt text form") << "14:05:09" << QTime(14, 5, 9) << "14:05" << "14:05:09" << "14:05:09"
                                  << "02:05 pm";
    QTest::newRow("last second") << "23:59:59" << QTime(23, 59, 59) << "23:59" << "23:59:59" << "23:59:59"
                                 << "11:59 pm";
    QTest::newRow("empty") << QString() << QTime() << QString() << QString() << QString() << QString();
    QTest::newRow("no real hour") << "25:00" << QTime() << QString() << QString() << QString() << QString();
    QTest::newRow("no real minute") << "10:60" << QTime() << QString() << QString() << QString() << QString();
    // Five characters like the stored form, but with single digits, and no reading accepts it.
    QTest::newRow("five characters, other form") << "9:3:0" << QTime() << QString() << QString() << QString()
                                                 << QString();
    QTest::newRow("garbage") << "abc" << QTime() << QString() << QString() << QString() << QString();
}

void TstUtilDateTime::time()
{
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    QFETCH(QString, hhmm);
    QFETCH(QString, hhmmss);
    QFETCH(QString, hmmss);
    QFETCH(QString, csv);

    const BX_Util_Time value(text);
    QCOMPARE(value.time, expected);
    QCOMPARE(value.isValid(), expected.isValid());
    QCOMPARE(value.hhmmString(), hhmm);
    QCOMPARE(value.hhmmssString(), hhmmss);
    QCOMPARE(value.hmmssString(), hmmss);
    QCOMPARE(value.csvString(), csv);
    // hhmm drops the seconds, so 14:05:09 reads back as 14:05:00, and only the seconds form
    // returns the exact time.
    if (expected.isValid()) {
        // the stored form reads back to the minute, the seconds form exactly
        QCOMPARE(BX_Util_Time(value.hhmmString()).time, QTime(expected.hour(), expected.minute()));
        QCOMPARE(BX_Util_Time(value.hhmmssString()).time, expected);
    }
}

void TstUtilDateTime::timeFromQTime()
{
    QVERIFY(!BX_Util_Time().isValid());
    const BX_Util_Time null{QTime()};
    QCOMPARE(null.hhmmString(), QString());
    QCOMPARE(null.hhmmssString(), QString());
    QCOMPARE(null.hmmssString(), QString());
    QCOMPARE(null.csvString(), QString());

    // 9:05 shows the dropped leading zero of hmmss next to the kept one of hhmm; comparison uses
    // the wrapped time, so parsed 09:05 equals QTime(9, 5, 0) and 09:04 sorts before it.
    const BX_Util_Time clip{QTime(9, 5, 0)};
    QCOMPARE(clip.hmmssString(), QStringLiteral("9:05:00"));
    QCOMPARE(clip.hhmmString(), QStringLiteral("09:05"));
    QVERIFY(clip == BX_Util_Time(QStringLiteral("09:05")));
    QVERIFY(BX_Util_Time(QStringLiteral("09:04")) < clip);
}

BX_TEST_CLASS(TstUtilDateTime)
#include "tst_datetime.moc"
