#include "BX_UI_GestureCore.h"

#include "BX_DataBase.h"
#include "BX_Util_Clock.h"
#include "BX_Util_ClockTimer.h"
#include "BX_Util_Sizing.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

BX_UI_GestureCore::BX_UI_GestureCore(QAbstractScrollArea *area, BX_DataBase *db,
                                     const BX_UI_GesturePolicy &policy)
    : QObject(area),
      area(area),
      itemView(qobject_cast<QAbstractItemView *>(area)),
      db(db),
      policy(policy),
      longPressTimer(new BX_Util_ClockTimer(this)),
      showTimer(new BX_Util_ClockTimer(this)),
      hideTimer(new BX_Util_ClockTimer(this))
{
    setObjectName(QStringLiteral("gestureCore"));
    longPressTimer->setObjectName(QStringLiteral("longPressTimer"));
    showTimer->setObjectName(QStringLiteral("scrollbarShowTimer"));
    hideTimer->setObjectName(QStringLiteral("scrollbarHideTimer"));
    connect(longPressTimer, &BX_Util_ClockTimer::timeout, this, &BX_UI_GestureCore::on_longPressExpired);
    connect(showTimer, &BX_Util_ClockTimer::timeout, this, &BX_UI_GestureCore::showScrollBars);
    connect(hideTimer, &BX_Util_ClockTimer::timeout, this, &BX_UI_GestureCore::hideScrollBars);

    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // the widget's own press, move and release handling never runs
    area->viewport()->installEventFilter(area);
    area->viewport()->setAttribute(Qt::WA_MouseTracking, false);
    area->viewport()->setAutoFillBackground(false);
}

BX_UI_GestureCore::~BX_UI_GestureCore() = default;

BX_UI_GestureCore::DragState &BX_UI_GestureCore::sharedDrag()
{
    static DragState state;
    return state;
}

BX_UI_GestureCore::DragState &BX_UI_GestureCore::drag() const
{
    return policy.sharedDragState ? sharedDrag() : ownDrag;
}

bool BX_UI_GestureCore::isDragging() const
{
    return drag().dragging;
}

// A negative interval cannot come from the monotonic clock; should it ever,
// it counts as longer than every window, so it never makes a click.
bool BX_UI_GestureCore::within(qint64 fromMs, qint64 nowMs, int windowMs, bool inclusive)
{
    const qint64 elapsed = nowMs - fromMs;
    if (elapsed < 0)
        return false;
    return inclusive ? elapsed <= windowMs : elapsed < windowMs;
}

QModelIndex BX_UI_GestureCore::indexAt(const QPointF &position) const
{
    if (!itemView)
        return QModelIndex();
    // both coordinates truncated toward zero
    return itemView->indexAt(QPoint(int(position.x()), int(position.y())));
}

BX_UI_GestureCore::eResult BX_UI_GestureCore::filter(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The platform turns the second of two quick presses into a double-click
    // event; it is still a press, so a quick double tap counts as one.
    case QEvent::MouseButtonDblClick:
        press(static_cast<QMouseEvent *>(event));
        return Consumed;
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent *>(event));
        return Consumed;
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent *>(event));
    case QEvent::KeyPress:
        if (!policy.keysAsSignal)
            return PassOn;
        {
            const auto *key = static_cast<QKeyEvent *>(event);
            emit keyPressed(key->key(), key->modifiers());
        }
        return Consumed;
    default:
        return PassOn;
    }
}

void BX_UI_GestureCore::press(const QMouseEvent *event)
{
    pressPoint = event->position();
    const QModelIndex index = policy.doubleClick == BX_UI_GesturePolicy::DoubleClickSameIndex ? indexAt(pressPoint)
                                                                                             : QModelIndex();
    const qint64 now = BX_Util_Clock::nowMs();
    // the very first press has no partner, so it is never a double click
    bool candidate = hasPreviousPress && within(previousPressTimeMs, now, clickWindowMs, false);
    switch (policy.doubleClick) {
    case BX_UI_GesturePolicy::DoubleClickNone:
        candidate = false;
        break;
    case BX_UI_GesturePolicy::DoubleClickAnywhere:
        break;
    case BX_UI_GesturePolicy::DoubleClickSameIndex:
        candidate = candidate && previousPressIndex == index;
        break;
    }
    doubleClickCandidate = candidate;
    hasPress = true;
    pressTimeMs = now;
    hasPreviousPress = true;
    previousPressTimeMs = now;
    previousPressIndex = index;
    globalPressPoint = QPoint(qRound(event->globalPosition().x()), qRound(event->globalPosition().y()));

    DragState &state = drag();
    state.horizontalAtPress = area->horizontalScrollBar()->value();
    state.verticalAtPress = area->verticalScrollBar()->value();
    state.dragging = false;

    if (policy.reportClicks)
        longPressTimer->start(longPressMs);
    showTimer->start(scrollBarDelayMs);
    hideTimer->stop();
    if (policy.rawMouse)
        emit pressed(pressPoint);
}

BX_UI_GestureCore::eResult BX_UI_GestureCore::release(const QMouseEvent *event)
{
    longPressTimer->stop();
    showTimer->stop();
    hideTimer->start(scrollBarDelayMs);

    const QPointF position = event->position();
    const bool quick = hasPress && within(pressTimeMs, BX_Util_Clock::nowMs(), clickWindowMs, false);
    if (policy.reportClicks && !policy.rawMouse && quick && !(releaseHandler && releaseHandler(position))) {
        if (itemView && !policy.keepSelection)
            itemView->clearSelection();
        // a click may close the owner's window and delete the widget with it
        const QPointer<BX_UI_GestureCore> alive(this);
        if (doubleClickCandidate)
            emit doubleClicked(position);
        else
            emit clicked(position);
        if (!alive)
            return Consumed;
    }
    if (policy.rawMouse) {
        // The owner sees the plain release first (its selection), then a
        // double tap of one cell as such: the platform's double-click event
        // was taken as the second press, so the owner has no other way to
        // tell it. A second press that dragged or was held is no double tap.
        const QPointer<BX_UI_GestureCore> alive(this);
        emit released(position);
        if (!alive)
            return Consumed;
        if (policy.reportClicks && quick && doubleClickCandidate && !drag().dragging)
            emit doubleClicked(position);
        if (!alive)
            return Consumed;
    }

    if (!policy.passReleaseOn)
        return Consumed;
    return policy.consumeDragRelease && drag().dragging ? Consumed : PassOn;
}

void BX_UI_GestureCore::move(const QMouseEvent *event)
{
    // moves without a held button change and report nothing
    if (event->buttons() == Qt::NoButton || !hasPress)
        return;
    const QPointF position = event->position();
    // within the first second the pointer must leave a circle around the
    // press; after it only the Manhattan distance counts
    const bool early = within(pressTimeMs, BX_Util_Clock::nowMs(), scrollBarDelayMs, true);
    if (!(early && QLineF(position, pressPoint).length() <= dragThreshold)) {
        const QPoint offset =
            QPoint(qRound(event->globalPosition().x()), qRound(event->globalPosition().y())) - globalPressPoint;
        DragState &state = drag();
        if (qAbs(offset.x()) + qAbs(offset.y()) > dragThreshold)
            state.dragging = true;
        if (state.dragging) {
            area->horizontalScrollBar()->setValue(state.horizontalAtPress - offset.x());
            area->verticalScrollBar()->setValue(state.verticalAtPress - offset.y());
        }
    }
    if (policy.rawMouse)
        emit moved(position);
}

BX_UI_GestureCore::eResult BX_UI_GestureCore::wheel(const QWheelEvent *event)
{
    if (policy.ctrlWheelZooms && (event->modifiers() & Qt::ControlModifier)) {
        // A touchpad reports pixels; a plain mouse wheel often only an angle.
        // Either sign zooms, a zero step does nothing, and the area never
        // scrolls under Ctrl.
        const int delta = event->pixelDelta().y() != 0 ? event->pixelDelta().y() : event->angleDelta().y();
        if (delta > 0)
            emit zoomIn();
        else if (delta < 0)
            emit zoomOut();
        return Consumed;
    }
    showScrollBars();
    hideTimer->start(scrollBarDelayMs);
    return PassOn;
}

void BX_UI_GestureCore::on_longPressExpired()
{
    if (!drag().dragging)
        emit longPressed(pressPoint);
}

void BX_UI_GestureCore::showScrollBars()
{
    area->setHorizontalScrollBarPolicy(horizontalBarAllowed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void BX_UI_GestureCore::hideScrollBars()
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(policy.keepVerticalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void BX_UI_GestureCore::setHorizontalBarAllowed(bool on)
{
    horizontalBarAllowed = on;
    if (!on)
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void BX_UI_GestureCore::setKeepVerticalBar(bool on)
{
    policy.keepVerticalBar = on;
    if (on)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool BX_UI_GestureCore::isScrollUpPossible() const
{
    const QScrollBar *bar = area->verticalScrollBar();
    return bar->value() > bar->minimum();
}

bool BX_UI_GestureCore::isScrollDownPossible() const
{
    const QScrollBar *bar = area->verticalScrollBar();
    return bar->value() < bar->maximum();
}

void BX_UI_GestureCore::stepUp()
{
    step(-1);
}

void BX_UI_GestureCore::stepDown()
{
    step(1);
}

void BX_UI_GestureCore::step(int direction)
{
    showScrollBars();
    QScrollBar *bar = area->verticalScrollBar();
    const int height = db && db->getSizing() ? db->getSizing()->scrollHeight() : 0;
    bar->setValue(bar->value() + direction * height);
    hideTimer->start(scrollBarDelayMs);
}

void BX_UI_GestureCore::followSharedArrows(bool on)
{
    disconnect(upConnection);
    disconnect(downConnection);
    if (on && db) {
        upConnection = connect(db, &BX_DataBase::upClicked, this, &BX_UI_GestureCore::stepUp);
        downConnection = connect(db, &BX_DataBase::downClicked, this, &BX_UI_GestureCore::stepDown);
    }
}

void BX_UI_GestureCore::reportUpDown() const
{
    if (db)
        emit db->enableUpDown(isScrollUpPossible(), isScrollDownPossible());
}
