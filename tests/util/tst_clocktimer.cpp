// Timers on the hand-driven clock fire when a test moves the clock past
// their deadlines, in deadline order, each at its own time.
#include "BX_TestRegistry.h"
#include "BX_Util_Clock.h"
#include "BX_Util_ClockTimer.h"

#include <QSignalSpy>
#include <QTest>

class TstClockTimer : public QObject
{
    Q_OBJECT

private slots:
    // Tests switch to the manual clock; going back to the system clock afterwards keeps manual
    // time out of later tests, such as onTheSystemClockItIsAQTimer.
    void cleanup() { BX_Util_Clock::useSystemClock(); }

    void firesInDeadlineOrderAtItsOwnTime()
    {
        BX_Util_Clock::setManual(1000);
        BX_Util_ClockTimer late;
        BX_Util_ClockTimer early;
        BX_Util_ClockTimer stopped;
        QStringList fired;
        connect(&late, &BX_Util_ClockTimer::timeout,
                [&] { fired << QStringLiteral("late@%1").arg(BX_Util_Clock::nowMs()); });
        connect(&early, &BX_Util_ClockTimer::timeout,
                [&] { fired << QStringLiteral("early@%1").arg(BX_Util_Clock::nowMs()); });
        connect(&stopped, &BX_Util_ClockTimer::timeout, [&] { fired << QStringLiteral("stopped"); });
        late.start(1500);
        early.start(1000);
        // Started and then stopped before any advance, so this timer must never appear in fired.
        stopped.start(500);
        stopped.stop();
        QVERIFY(late.isActive() && early.isActive() && !stopped.isActive());
        QCOMPARE(late.interval(), 1500);

        // Manual time starts at 1000, so early is due at 2000 and late at 2500; advancing to 1999
        // reaches neither.
        BX_Util_Clock::advance(999);
        QCOMPARE(fired, QStringList());
        // One advance to 3999 passes both deadlines, yet each callback sees its own deadline as
        // the current time.
        BX_Util_Clock::advance(2000);
        QCOMPARE(fired, (QStringList{QStringLiteral("early@2000"), QStringLiteral("late@2500")}));
        QCOMPARE(BX_Util_Clock::nowMs(), qint64(3999));
        QVERIFY(!late.isActive() && !early.isActive());

        // single shot: nothing more
        BX_Util_Clock::advance(5000);
        QCOMPARE(fired.size(), 2);
    }

    void restartMovesTheDeadline()
    {
        BX_Util_Clock::setManual(0);
        BX_Util_ClockTimer timer;
        int count = 0;
        connect(&timer, &BX_Util_ClockTimer::timeout, [&] { ++count; });
        timer.start(1000);
        BX_Util_Clock::advance(800);
        // Restarting at 800 moves the deadline to 1800, so reaching 1600 fires nothing and
        // reaching 1800 fires once.
        timer.start(1000);
        BX_Util_Clock::advance(800);
        QCOMPARE(count, 0);
        BX_Util_Clock::advance(200);
        QCOMPARE(count, 1);
        // the clock never runs backwards, so nothing fires early
        timer.start(1000);
        // Restarted at 1800 with a deadline of 2800, the timer must neither fire nor stop on a
        // negative advance.
        BX_Util_Clock::advance(-5000);
        QCOMPARE(count, 1);
        QVERIFY(timer.isActive());
    }

    void onTheSystemClockItIsAQTimer()
    {
        BX_Util_ClockTimer timer;
        QSignalSpy spy(&timer, &BX_Util_ClockTimer::timeout);
        timer.start(0);
        QVERIFY(timer.isActive());
        // The timeout must arrive during spy.wait, not inside start, and only once; afterwards the
        // timer is no longer active.
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!timer.isActive());
    }

    void deletedTimerIsForgotten()
    {
        BX_Util_Clock::setManual(0);
        auto *timer = new BX_Util_ClockTimer;
        timer->start(10);
        delete timer;
        // Moving past the deleted timer's deadline must not call into it; the time check only
        // shows that the advance completed.
        BX_Util_Clock::advance(100);
        QCOMPARE(BX_Util_Clock::nowMs(), qint64(100));
    }
};

BX_TEST_CLASS(TstClockTimer)
#include "tst_clocktimer.moc"
