#pragma once
// The monotonic clock of the gesture widgets (tap, double click and long
// press timing), and the wall clock of time stamps written into files.
// Tests switch either to manual time and move it on themselves.
#include <QDateTime>
#include <QtGlobal>

class BX_Util_Clock
{
public:
    BX_Util_Clock() = delete;

    // Milliseconds on a monotonic clock (only differences are meaningful).
    static qint64 nowMs();

    // Test seam: from now on nowMs() returns startMs until advanced.
    static void setManual(qint64 startMs = 0);
    static void advance(qint64 ms);
    static void useSystemClock();
    static bool isManual();

    // The current moment in UTC (time stamps in exported files).
    static QDateTime currentDateTimeUtc();
    // Test seam: from now on currentDateTimeUtc() answers this moment;
    // useSystemClock() returns to the system's time.
    static void setManualDateTime(const QDateTime &moment);
};
