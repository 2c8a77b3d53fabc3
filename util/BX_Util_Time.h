#pragma once
// The program's time-of-day value. Game and appointment times are stored as
// "hh:mm"; clip lengths are shown as "h:mm:ss". An invalid time is always
// written as the empty text.
#include <QString>
#include <QTime>

class BX_Util_Time
{
public:
    BX_Util_Time() = default;                 // the invalid time
    BX_Util_Time(const QTime &time);          // wraps the time unchanged
    BX_Util_Time(const QString &text);        // "hh:mm" when 5 characters long, else Qt's text form

    QString hhmmString() const;               // "hh:mm", the stored form
    QString hhmmssString() const;             // "hh:mm:ss"
    QString hmmssString() const;              // "h:mm:ss" (clip lengths)
    QString csvString() const;                // "hh:mm ap" in the English locale (training-plan CSV)

    bool isValid() const { return time.isValid(); }

    friend bool operator==(const BX_Util_Time &a, const BX_Util_Time &b) { return a.time == b.time; }
    friend bool operator!=(const BX_Util_Time &a, const BX_Util_Time &b) { return a.time != b.time; }
    friend bool operator<(const BX_Util_Time &a, const BX_Util_Time &b) { return a.time < b.time; }

    QTime time;
};
