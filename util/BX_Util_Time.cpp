/*
 * Turns the time value into its text forms and reads it back from stored or Qt text. Every writer
 * returns the empty text for an invalid time, so an unset time is never shown as a clock value.
 */
#include "BX_Util_Time.h"

#include <QLocale>

BX_Util_Time::BX_Util_Time(const QTime &time)
    : time(time)
{
}

BX_Util_Time::BX_Util_Time(const QString &text)
{
    // The stored form has exactly five characters; any other length is tried
    // as Qt's own text form only.
    if (text.length() == 5)
        time = QTime::fromString(text, QStringLiteral("hh:mm"));
    else
        time = QTime::fromString(text, Qt::TextDate);
}

QString BX_Util_Time::hhmmString() const
{
    if (!time.isValid())
        return QString();
    return time.toString(QStringLiteral("hh:mm"));
}

QString BX_Util_Time::hhmmssString() const
{
    if (!time.isValid())
        return QString();
    return time.toString(QStringLiteral("hh:mm:ss"));
}

QString BX_Util_Time::hmmssString() const
{
    if (!time.isValid())
        return QString();
    // "h" drops the leading zero, so a clip of 5 min 30 s shows as "0:05:30".
    return time.toString(QStringLiteral("h:mm:ss"));
}

QString BX_Util_Time::csvString() const
{
    if (!time.isValid())
        return QString();
    // With "ap" the hours count from 1 to 12, so 14:05 becomes "02:05 pm".
    return QLocale(QStringLiteral("en_EN")).toString(time, QStringLiteral("hh:mm ap"));
}
