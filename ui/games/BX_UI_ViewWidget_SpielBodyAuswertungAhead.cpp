#include "BX_UI_ViewWidget_SpielBodyAuswertungAhead.h"

#include "BX_DB_PlayerEngine.h"
#include "BX_DataBase.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_WebViewWarmUp.h"
#include "BX_Util_Types.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace {

// the evaluation's place in the games body's stack
constexpr int evaluationIndex = 3;

}

BX_UI_EvaluationPageAhead::BX_UI_EvaluationPageAhead(BX_UI_Application *window, QObject *parent)
    : QObject(parent), window(window)
{
    idleTimer.setSingleShot(true);
    idleTimer.setInterval(2000);
    connect(&idleTimer, &QTimer::timeout, this, &BX_UI_EvaluationPageAhead::idleReached);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // after the web engine's warm-up, a whole idle wait later: the window
    // settles from the engine's start first, and the two holds of the GUI
    // thread do not come as one
    if (BX_UI_WebViewWarmUp *warmUp = BX_UI_WebViewWarmUp::current())
        connect(warmUp, &BX_UI_WebViewWarmUp::finished, this, [this] {
            if (currentState == State::Waiting)
                idleTimer.start();
        });
    idleTimer.start();
}

BX_UI_EvaluationPageAhead::~BX_UI_EvaluationPageAhead()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void BX_UI_EvaluationPageAhead::setIdleWait(int ms)
{
    idleTimer.setInterval(ms);
    if (currentState == State::Waiting)
        idleTimer.start();
}

bool BX_UI_EvaluationPageAhead::eventFilter(QObject *watched, QEvent *event)
{
    if (currentState == State::Waiting && BX_UI_WebViewWarmUp::isInput(event->type())) {
        ++inputCount;
        idleTimer.start();
    }
    return QObject::eventFilter(watched, event);
}

bool BX_UI_EvaluationPageAhead::mayMakeNow() const
{
    if (!window->isVisible() || (window->windowState() & Qt::WindowMinimized) || !window->isDataBaseReady())
        return false;
    // the web engine's start takes the same kind of moment and holds the
    // window far longer: this comes after it, and after its settling
    const BX_UI_WebViewWarmUp *warmUp = BX_UI_WebViewWarmUp::current();
    if (warmUp && (warmUp->state() == BX_UI_WebViewWarmUp::State::Waiting || warmUp->isSettling()))
        return false;
    // a hold of the GUI thread would make the video stutter
    const BX_DataBase *dataBase = window->getDataBase();
    const BX_DB_PlayerEngine *player = dataBase ? dataBase->getPlayer() : nullptr;
    return !(player && player->isPlaying());
}

void BX_UI_EvaluationPageAhead::idleReached()
{
    if (currentState != State::Waiting)
        return;
    auto *view = window ? qobject_cast<BX_UI_ViewWidget_Spiel *>(window->view(eViewSpiele)) : nullptr;
    if (!view) {
        end(State::Unneeded);
        return;
    }
    // a live recording: the coach watches the court for seconds without
    // touching the window, and a hold would stop its stopwatch and a tap
    if (!mayMakeNow() || view->isRecording()) {
        idleTimer.start();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = BX_UI_WebViewWarmUp::threadCpuMs();
    BX_UI_ViewWidget_SpielBody *body = view->body();
    if (body->isPageBuilt(evaluationIndex)) {
        end(State::Unneeded);
        return;
    }
    // Styled now as its first showing would style it: from the first
    // unstyled widget above it down (a body made just now, or the page
    // alone), parents before their children, so that each widget inherits
    // what a showing gives it.
    QWidget *top = body->evaluationPage();
    while (top->parentWidget() && !top->parentWidget()->testAttribute(Qt::WA_WState_Polished))
        top = top->parentWidget();
    top->ensurePolished();
    wallMs = double(timer.nsecsElapsed()) / 1e6;
    cpuMs = BX_UI_WebViewWarmUp::threadCpuMs() - cpuBefore;
    end(State::Made);
}

void BX_UI_EvaluationPageAhead::end(State state)
{
    idleTimer.stop();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    currentState = state;
    emit finished();
}
