// The stored date form "dd.MM.yyyy" is read without Qt's format parser:
// every text of that form means the day Qt's parser reads from it, a day
// that does not exist is no date, and near misses of the form still go the
// general way (the weekday forms, the older German form).
#include "BX_TestRegistry.h"
#include "BX_Util_Date.h"

#include <QLocale>
#include <QTest>

class TstUtilDateStoredForm : public QObject
{
    Q_OBJECT

private slots:
    // every day of a span around a leap day and the turn of a century, and
    // the ends of the stored years
    void everyDayReadsAsQtReadsIt()
    {
        const QString format = QStringLiteral("dd.MM.yyyy");
        QList<QDate> days;
        for (QDate d(1899, 12, 1); d <= QDate(1900, 3, 31); d = d.addDays(1))
            days << d;
        for (QDate d(1999, 12, 1); d <= QDate(2001, 3, 31); d = d.addDays(1))
            days << d;
        for (QDate d(2023, 12, 1); d <= QDate(2028, 3, 31); d = d.addDays(1))
            days << d;
        days << QDate(1, 1, 1) << QDate(9999, 12, 31) << QDate(100, 2, 28);
        for (const QDate &day : std::as_const(days)) {
            const QString text = day.toString(format);
            QCOMPARE(BX_Util_Date(text).date, QDate::fromString(text, format));
            QCOMPARE(BX_Util_Date(text).date, day);
            QCOMPARE(BX_Util_Date(day).standardString(), text);
        }
    }

    void nearMisses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("no such day") << "30.02.2024" << QDate();
        QTest::newRow("29 February, no leap year") << "29.02.2023" << QDate();
        QTest::newRow("day 0") << "00.01.2024" << QDate();
        QTest::newRow("day 32") << "32.01.2024" << QDate();
        QTest::newRow("month 0") << "01.00.2024" << QDate();
        QTest::newRow("month 13") << "01.13.2024" << QDate();
        QTest::newRow("year 0") << "01.01.0000" << QDate();
        QTest::newRow("dashes") << "05-01-2024" << QDate();
        QTest::newRow("letters") << "0a.01.2024" << QDate();
        QTest::newRow("blank") << "          " << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("short") << "5.1.2024" << QDate();
        QTest::newRow("fullwidth digits") << QStringLiteral("０５.01.2024")
                                          << QDate::fromString(QStringLiteral("０５.01.2024"),
                                                               QStringLiteral("dd.MM.yyyy"));
        QTest::newRow("German weekday form") << "Fr. 05.01.2024" << QDate(2024, 1, 5);
        QTest::newRow("older German form") << "Fr Jan 5 2024" << QDate(2024, 1, 5);
        QTest::newRow("leading zeros of a year") << "05.01.0024" << QDate(24, 1, 5);
    }

    void nearMisses()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QCOMPARE(BX_Util_Date(text).date, expected);
    }
};

BX_TEST_CLASS(TstUtilDateStoredForm)

#include "tst_datestoredform.moc"
