#pragma once
// The touch gesture machine that the gesture table view, the touch scroll
// area and the explorer tree share. Their viewport filters hand every event
// to filter(); the core turns presses, moves and releases into drag
// scrolling, clicks, double clicks and long presses, and shows the scroll
// bars only while the user touches, scrolls or steps through the widget.
// What differs between the widgets is a small policy.
//
// Time comes from BX_Util_Clock (monotonic), and the three timers are clock
// timers, so tests drive a whole gesture by moving the clock.
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointF>

#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QEvent;
class QMouseEvent;
class QWheelEvent;
class BX_DataBase;
class BX_Util_ClockTimer;

struct BX_UI_GesturePolicy
{
    // Which presses count as the second press of a double click.
    enum eDoubleClick { DoubleClickNone, DoubleClickAnywhere, DoubleClickSameIndex };

    eDoubleClick doubleClick = DoubleClickNone;
    // quick releases become clicked/doubleClicked, long holds longPressed
    bool reportClicks = false;
    // press, move and release are reported as they come; quick releases
    // report no click, the release of a double tap (with reportClicks) is
    // followed by doubleClicked, a long hold still reports longPressed
    bool rawMouse = false;
    // a click leaves the item view's selection alone
    bool keepSelection = false;
    // the release goes on to the widget (a release that ends a drag is
    // consumed when consumeDragRelease is set)
    bool passReleaseOn = false;
    bool consumeDragRelease = false;
    // key presses on the viewport become keyPressed
    bool keysAsSignal = false;
    // Ctrl + wheel becomes zoomIn / zoomOut instead of scrolling
    bool ctrlWheelZooms = false;
    // the dragging flag and the scroll values at the press are shared by
    // every core with this flag (only one pointer drags at a time)
    bool sharedDragState = false;
    // the vertical bar stays while content lies above or below the view, so
    // a list that shows only part of its rows says so without a touch
    bool keepVerticalBar = false;
};

class BX_UI_GestureCore : public QObject
{
    Q_OBJECT

public:
    // Times and distances of a gesture.
    static constexpr int longPressMs = 1500;
    static constexpr int clickWindowMs = 500;    // also the double-click window
    static constexpr int scrollBarDelayMs = 1000; // show and hide delay, early-move window
    static constexpr int dragThreshold = 40;      // px

    // The core belongs to `area` (as a child object) and steers its scroll
    // bars. The facade's sizing gives the step of the up and down arrows.
    BX_UI_GestureCore(QAbstractScrollArea *area, BX_DataBase *db, const BX_UI_GesturePolicy &policy);
    ~BX_UI_GestureCore() override;

    // The result of filter(): the event was consumed, or it goes on to the
    // widget's own event filter.
    enum eResult { Consumed, PassOn };
    eResult filter(QEvent *event);

    // A hook of the tree: a quick release at this viewport point was taken
    // for something else (a branch toggle) and reports no click.
    void setReleaseHandler(const std::function<bool(const QPointF &)> &handler) { releaseHandler = handler; }

    const BX_UI_GesturePolicy &getPolicy() const { return policy; }
    void setKeepSelection(bool on) { policy.keepSelection = on; }
    void setKeepVerticalBar(bool on);
    // false: the horizontal bar never shows (its owner keeps no room for it)
    void setHorizontalBarAllowed(bool on);
    bool isDragging() const;

    bool isScrollUpPossible() const;
    bool isScrollDownPossible() const;

    // The shared arrows: the scroll bars show at once, the vertical value
    // moves by the sizing's scroll height, and they hide a second later.
    void stepUp();
    void stepDown();

    // The facade's shared up and down arrows step the area (on) or no
    // longer (off); the widgets switch this on while they are shown.
    void followSharedArrows(bool on);
    // Tells the facade whether up and down are still possible.
    void reportUpDown() const;

signals:
    void pressed(QPointF position);
    void moved(QPointF position);
    void released(QPointF position);
    void clicked(QPointF position);
    void doubleClicked(QPointF position);
    void longPressed(QPointF position);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void zoomIn();
    void zoomOut();

private:
    struct DragState
    {
        bool dragging = false;
        int horizontalAtPress = 0;
        int verticalAtPress = 0;
    };
    static DragState &sharedDrag();
    DragState &drag() const;

    void press(const QMouseEvent *event);
    eResult release(const QMouseEvent *event);
    void move(const QMouseEvent *event);
    eResult wheel(const QWheelEvent *event);
    void step(int direction);

    void showScrollBars();
    void hideScrollBars();
    void on_longPressExpired();

    QModelIndex indexAt(const QPointF &position) const;
    static bool within(qint64 fromMs, qint64 nowMs, int windowMs, bool inclusive);

    QAbstractScrollArea *area;
    QAbstractItemView *itemView; // the area as an item view, or null
    BX_DataBase *db;
    QMetaObject::Connection upConnection;
    QMetaObject::Connection downConnection;
    BX_UI_GesturePolicy policy;
    bool horizontalBarAllowed = true;
    std::function<bool(const QPointF &)> releaseHandler;

    BX_Util_ClockTimer *longPressTimer;
    BX_Util_ClockTimer *showTimer;
    BX_Util_ClockTimer *hideTimer;

    bool hasPress = false;
    qint64 pressTimeMs = 0;
    bool hasPreviousPress = false;
    qint64 previousPressTimeMs = 0;
    QPoint globalPressPoint;
    QPointF pressPoint;
    QPersistentModelIndex previousPressIndex;
    bool doubleClickCandidate = false;
    mutable DragState ownDrag;
};
