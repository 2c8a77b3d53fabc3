#include "BX_Util_ClockTimer.h"

#include "BX_Util_Clock.h"

#include <QList>

namespace {

// The timers that wait for the hand-driven clock, and a counter that keeps
// timers with the same deadline in the order they were started.
struct ManualTimers
{
    QList<BX_Util_ClockTimer *> timers;
    quint64 serial = 0;
};

ManualTimers &manualTimers()
{
    static ManualTimers value;
    return value;
}

}

BX_Util_ClockTimer::BX_Util_ClockTimer(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &BX_Util_ClockTimer::expire);
}

BX_Util_ClockTimer::~BX_Util_ClockTimer()
{
    manualTimers().timers.removeAll(this);
}

void BX_Util_ClockTimer::start(int ms)
{
    stop();
    intervalMs = ms;
    if (BX_Util_Clock::isManual()) {
        manualActive = true;
        deadlineMs = BX_Util_Clock::nowMs() + ms;
        startSerial = ++manualTimers().serial;
        manualTimers().timers.append(this);
    } else {
        timer.start(ms);
    }
}

void BX_Util_ClockTimer::stop()
{
    timer.stop();
    if (manualActive) {
        manualActive = false;
        manualTimers().timers.removeAll(this);
    }
}

bool BX_Util_ClockTimer::isActive() const
{
    return manualActive || timer.isActive();
}

void BX_Util_ClockTimer::expire()
{
    stop();
    emit timeout();
}

void BX_Util_ClockTimer::fireDue(qint64 until, const std::function<void(qint64)> &setNow)
{
    // A slot may start, stop or delete timers, so the list is searched anew
    // after every timeout. The bound keeps a timer that restarts itself with
    // 0 ms from holding the test forever.
    for (int round = 0; round < 100000; ++round) {
        BX_Util_ClockTimer *next = nullptr;
        for (BX_Util_ClockTimer *t : std::as_const(manualTimers().timers)) {
            if (t->deadlineMs > until)
                continue;
            if (!next || t->deadlineMs < next->deadlineMs
                || (t->deadlineMs == next->deadlineMs && t->startSerial < next->startSerial))
                next = t;
        }
        if (!next)
            return;
        setNow(next->deadlineMs);
        next->expire();
    }
}
