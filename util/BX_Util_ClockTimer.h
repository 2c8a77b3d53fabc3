#pragma once
// A single-shot timer on the clock of BX_Util_Clock. On the system clock it
// is an ordinary QTimer. While a test runs the clock by hand, the timer fires
// when BX_Util_Clock::advance() moves the time to or past its deadline, due
// timers in the order of their deadlines, so a gesture's timeline is tested
// by moving the clock instead of waiting.
#include <QObject>
#include <QTimer>

#include <functional>

class BX_Util_ClockTimer : public QObject
{
    Q_OBJECT

public:
    explicit BX_Util_ClockTimer(QObject *parent = nullptr);
    ~BX_Util_ClockTimer() override;

    // (Re)starts the timer: it fires once, ms milliseconds from now.
    void start(int ms);
    void stop();
    bool isActive() const;
    // the interval of the last start (0 before the first)
    int interval() const { return intervalMs; }

    // Fires, in deadline order, every manual timer due by `until`; before each
    // timeout `setNow` moves the hand-driven clock to that timer's deadline.
    // Called by BX_Util_Clock::advance().
    static void fireDue(qint64 until, const std::function<void(qint64)> &setNow);

signals:
    void timeout();

private:
    void expire();

    QTimer timer;
    int intervalMs = 0;
    bool manualActive = false;
    qint64 deadlineMs = 0;
    quint64 startSerial = 0;
};
