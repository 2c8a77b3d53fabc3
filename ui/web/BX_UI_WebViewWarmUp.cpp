#include "BX_UI_WebViewWarmUp.h"

#include "BX_DB_PlayerEngine.h"
#include "BX_DataBase.h"
#include "BX_UI_WebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QWidget>

#include <ctime>

namespace {

BX_UI_WebViewWarmUp *currentWarmUp = nullptr;
// once per process: the engine starts once, and a browser shown ends it
bool armedOnce = false;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The engine reports its set-up on its first start (a screenful on the
// error output). At the browser's first showing that is where a developer
// looks for it; started at an idle moment it would come in sessions that
// never show the browser, so it is left out then, unless logging rules
// were asked for.
QLoggingCategory::CategoryFilter filterBefore = nullptr;

void quietEngineSetUp(QLoggingCategory *category)
{
    if (filterBefore)
        filterBefore(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

BX_UI_WebViewWarmUp::BX_UI_WebViewWarmUp(QWidget *window, BX_DataBase *dataBase, QObject *parent)
    : QObject(parent), window(window), dataBase(dataBase), modulePath(BX_UI_WebView::modulePath())
{
    idleTimer.setSingleShot(true);
    idleTimer.setInterval(2000);
    connect(&idleTimer, &QTimer::timeout, this, &BX_UI_WebViewWarmUp::idleReached);
    // a browser already shown has started the engine itself
    if (armedOnce || currentWarmUp || BX_UI_WebView::isLoaded() || !QCoreApplication::instance())
        return;
    armedOnce = true;
    currentWarmUp = this;
    currentState = State::Waiting;
    QCoreApplication::instance()->installEventFilter(this);
    idleTimer.start();
}

BX_UI_WebViewWarmUp::~BX_UI_WebViewWarmUp()
{
    if (currentWarmUp == this)
        currentWarmUp = nullptr;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // a page of the default profile must go before the engine shuts down
    delete madePage.data();
}

void BX_UI_WebViewWarmUp::setIdleWait(int ms)
{
    idleTimer.setInterval(ms);
    if (currentState == State::Waiting)
        idleTimer.start();
}

BX_UI_WebViewWarmUp *BX_UI_WebViewWarmUp::current()
{
    return currentWarmUp;
}

bool BX_UI_WebViewWarmUp::eventFilter(QObject *watched, QEvent *event)
{
    if (currentState == State::Waiting && isInput(event->type())) {
        ++inputCount;
        idleTimer.start();
    }
    return QObject::eventFilter(watched, event);
}

bool BX_UI_WebViewWarmUp::mayStartNow() const
{
    if (!BX_UI_WebView::preloadEnded())
        return false;
    if (!window->isVisible() || (window->windowState() & Qt::WindowMinimized))
        return false;
    // a stall of the GUI thread would make the video stutter
    const BX_DB_PlayerEngine *player = dataBase ? dataBase->getPlayer() : nullptr;
    return !(player && player->isPlaying());
}

void BX_UI_WebViewWarmUp::idleReached()
{
    if (currentState != State::Waiting)
        return;
    if (!window || BX_UI_WebView::isLoaded()) {
        end(State::Cancelled);
        return;
    }
    // a missing or damaged module, or an engine that would end the process
    if (!QFileInfo(modulePath).isFile() || !BX_UI_WebView::isWholeLibrary(modulePath) || !BX_UI_WebView::engineMayStart()) {
        end(State::Cancelled);
        return;
    }
    if (!mayStartNow()) {
        idleTimer.start();
        return;
    }
    startEngine();
}

void BX_UI_WebViewWarmUp::startEngine()
{
    emit starting();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuMs();
    // without a parent and never shown: no window of its own appears, and
    // the browser body takes it as its child
    const bool quiet = qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
    if (quiet)
        filterBefore = QLoggingCategory::installFilter(quietEngineSetUp);
    QWidget *made = BX_UI_WebView::create(nullptr);
    const bool engineStarted = made && BX_UI_WebView::start(made);
    if (quiet)
        QLoggingCategory::installFilter(filterBefore);
    if (engineStarted) {
        madePage = made;
    } else {
        // the module did not load (its message says why): the browser's
        // first showing shows its stand-in, as it would have
        delete made;
    }
    wallMs = double(timer.nsecsElapsed()) / 1e6;
    cpuMs = threadCpuMs() - cpuBefore;
    if (madePage) {
        emit started();
        end(State::Started);
    } else {
        end(State::Cancelled);
    }
}

void BX_UI_WebViewWarmUp::end(State state)
{
    idleTimer.stop();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    currentState = state;
    if (state != State::HandedOver)
        emit finished();
}

QWidget *BX_UI_WebViewWarmUp::takePage(QWidget *parent)
{
    BX_UI_WebViewWarmUp *warmUp = currentWarmUp;
    if (!warmUp)
        return nullptr;
    if (warmUp->currentState == State::Waiting)
        warmUp->end(State::Cancelled);
    if (warmUp->currentState != State::Started || !warmUp->madePage)
        return nullptr;
    QWidget *page = warmUp->madePage;
    warmUp->madePage = nullptr;
    warmUp->currentState = State::HandedOver;
    // a child from now on (never shown as a window of its own)
    page->setParent(parent);
    return page;
}
