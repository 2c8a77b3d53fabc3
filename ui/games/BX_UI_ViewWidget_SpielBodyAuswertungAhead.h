#pragma once
// The games view's evaluation page made ahead, while the coach is not
// working.
//
// The evaluation page is made on its first opening, and that first opening
// is the slowest click of the games view: the page's form, its statistics
// panel and its frozen table are made and styled then, before any figure is
// filled in. Made at a moment nobody works with the window, the click only
// fills and shows the page.
//
// Armed by the program (app/main.cpp), never by a bare window: it waits
// until the window is shown and not minimised, a file is open, no video
// plays, no live recording runs, the web engine's warm-up has run (a whole idle wait after it), and
// neither mouse, keyboard nor touch screen were used for the idle wait (any
// input starts the wait again). Then it makes the games view's body if the
// coach has not opened the view yet, and the evaluation page in it, hidden
// and styled, without any game's figures: those are filled when the page is
// shown, for the game chosen then, in the language and at the zoom step in
// force then. Once made, both follow every change as a page made on demand
// does. A page the coach opened before the idle moment leaves nothing to do.
#include <QObject>
#include <QPointer>
#include <QTimer>

class BX_UI_Application;

class BX_UI_EvaluationPageAhead : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Waiting, // for the idle moment
        Made,    // the page was made ahead
        Unneeded // the page was there already, or the window went
    };

    // Arms at once.
    explicit BX_UI_EvaluationPageAhead(BX_UI_Application *window, QObject *parent = nullptr);
    ~BX_UI_EvaluationPageAhead() override;

    // the time without input before the page is made (2 s)
    void setIdleWait(int ms);
    int idleWait() const { return idleTimer.interval(); }

    State state() const { return currentState; }
    // the input events seen while waiting (each started the wait again)
    int inputSeen() const { return inputCount; }
    // the remaining wait, -1 when none runs
    int remainingWait() const { return idleTimer.isActive() ? idleTimer.remainingTime() : -1; }
    // how long the making held the GUI thread: wall clock and the thread's
    // processor time, in ms
    double madeInMs() const { return wallMs; }
    double madeCpuMs() const { return cpuMs; }

public slots:
    // what the end of the idle wait does: makes the page when everything
    // allows it, or waits again
    void idleReached();

signals:
    // nothing is left to do (made, or not needed)
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mayMakeNow() const;
    void end(State state);

    QPointer<BX_UI_Application> window;
    QTimer idleTimer;
    State currentState = State::Waiting;
    int inputCount = 0;
    double wallMs = 0;
    double cpuMs = 0;
};
