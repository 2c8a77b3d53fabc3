/*
 * Keeps one clock for the whole process. nowMs gives milliseconds since first use from a
 * QElapsedTimer, or a manual time that only setManual and advance move. advance fires the due
 * BX_Util_ClockTimer timers one by one on the way to its target. The UTC date-time can be fixed on
 * its own, and useSystemClock clears both.
 */
#include "BX_Util_Clock.h"

#include "BX_Util_ClockTimer.h"

#include <QElapsedTimer>

namespace {

// Shared by every call through one function-local static that is made on first use.
struct ClockState
{
    bool manual = false;
    qint64 manualMs = 0;
    QDateTime manualMoment; // invalid: the system's time
};

ClockState &state()
{
    static ClockState value;
    return value;
}

QElapsedTimer &systemClock()
{
    static QElapsedTimer timer;
    // The timer starts on the first query, so system time counts from then, not from program
    // start.
    if (!timer.isValid())
        timer.start();
    return timer;
}

}

qint64 BX_Util_Clock::nowMs()
{
    if (state().manual)
        return state().manualMs;
    return systemClock().elapsed();
}

void BX_Util_Clock::setManual(qint64 startMs)
{
    state().manual = true;
    state().manualMs = startMs;
}

void BX_Util_Clock::advance(qint64 ms)
{
    // monotonic: time never runs backwards
    if (!state().manual || ms <= 0)
        return;
    // timers that fall due on the way fire in order, each at its own time
    const qint64 target = state().manualMs + ms;
    // Each firing timer sees nowMs equal to its own deadline. qMax keeps the time from going back.
    // For example, with 1000 ms and advance(500), timers at 1200 and 1400 see 1200 and then 1400,
    // and the clock ends at 1500.
    BX_Util_ClockTimer::fireDue(target, [](qint64 deadline) {
        state().manualMs = qMax(state().manualMs, deadline);
    });
    state().manualMs = target;
}

void BX_Util_Clock::useSystemClock()
{
    // This resets manual mode and the fixed moment together.
    state() = ClockState();
}

bool BX_Util_Clock::isManual()
{
    return state().manual;
}

QDateTime BX_Util_Clock::currentDateTimeUtc()
{
    if (state().manualMoment.isValid())
        return state().manualMoment;
    return QDateTime::currentDateTimeUtc();
}

void BX_Util_Clock::setManualDateTime(const QDateTime &moment)
{
    // The moment is stored in UTC. An invalid moment brings back the system's time.
    state().manualMoment = moment.toUTC();
}
