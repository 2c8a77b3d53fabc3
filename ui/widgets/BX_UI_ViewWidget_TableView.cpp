/*
 * Makes a QTableView scroll by pixels, select whole rows and route its viewport events through a
 * BX_UI_GestureCore built with the table policy. The gesture's six pointer signals are passed on
 * unchanged as the table's own signals, and both scroll bars feed on_scrollbarChanged, which
 * updates the gesture's arrow report and tells the owner. Key presses either go to the owner as
 * filterKeyPressed or to QTableView, depending on filterKeys.
 */
#include "BX_UI_ViewWidget_TableView.h"

#include "BX_DataBase.h"
#include "BX_UI_GestureCore.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

// rawMouse and keepSelection pass straight through from the constructor. Clicks are always
// reported.
BX_UI_GesturePolicy tablePolicy(bool rawMouse, bool keepSelection)
{
    BX_UI_GesturePolicy policy;
    // two quick taps on different cells are two clicks (a coach ticking
    // one player after another); only the same cell twice is a double click
    policy.doubleClick = BX_UI_GesturePolicy::DoubleClickSameIndex;
    policy.reportClicks = true;
    policy.rawMouse = rawMouse;
    policy.keepSelection = keepSelection;
    return policy;
}

}

BX_UI_ViewWidget_TableView::BX_UI_ViewWidget_TableView(BX_DataBase *db, const bool &rawMouse,
                                                       const bool &keepSelection, QWidget *parent)
    : QTableView(parent), db(db)
{
    // Per-pixel scrolling lets a drag move the table by the pixel instead of jumping by whole rows
    // or columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    gesture = new BX_UI_GestureCore(this, db, tablePolicy(rawMouse, keepSelection));

    // These are signal-to-signal connections: each gesture signal is re-emitted by the table with
    // the same point. Which of them fire depends on the raw-mouse setting.
    connect(gesture, &BX_UI_GestureCore::pressed, this, &BX_UI_ViewWidget_TableView::mousePressed);
    connect(gesture, &BX_UI_GestureCore::moved, this, &BX_UI_ViewWidget_TableView::mouseMoved);
    connect(gesture, &BX_UI_GestureCore::released, this, &BX_UI_ViewWidget_TableView::mouseReleased);
    connect(gesture, &BX_UI_GestureCore::clicked, this, &BX_UI_ViewWidget_TableView::mouseClicked);
    connect(gesture, &BX_UI_GestureCore::doubleClicked, this, &BX_UI_ViewWidget_TableView::mouseDoubleClicked);
    connect(gesture, &BX_UI_GestureCore::longPressed, this, &BX_UI_ViewWidget_TableView::mouseLongPressed);
    // A range change, such as rows added or removed, can change whether up or down is possible, so
    // it is reported like a scroll.
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &BX_UI_ViewWidget_TableView::on_scrollbarChanged);
        connect(bar, &QScrollBar::rangeChanged, this, &BX_UI_ViewWidget_TableView::on_scrollbarChanged);
    }
}

BX_UI_ViewWidget_TableView::~BX_UI_ViewWidget_TableView() = default;

bool BX_UI_ViewWidget_TableView::eventFilter(QObject *watched, QEvent *event)
{
    // gesture is made in the constructor and so exists here.
    if (watched == viewport() && gesture->filter(event) == BX_UI_GestureCore::Consumed)
        return true;
    return QTableView::eventFilter(watched, event);
}

bool BX_UI_ViewWidget_TableView::isScrollUpPossible() const
{
    return gesture->isScrollUpPossible();
}

bool BX_UI_ViewWidget_TableView::isScrollDownPossible() const
{
    return gesture->isScrollDownPossible();
}

void BX_UI_ViewWidget_TableView::on_scrollbarChanged()
{
    gesture->reportUpDown();
    emit scrollbarChanged();
}

void BX_UI_ViewWidget_TableView::on_upClicked()
{
    gesture->stepUp();
}

void BX_UI_ViewWidget_TableView::on_downClicked()
{
    gesture->stepDown();
}

void BX_UI_ViewWidget_TableView::keyPressEvent(QKeyEvent *event)
{
    // In filter-key mode every key, arrows included, goes only to the owner. The base is not
    // called, so the table's cursor never moves.
    if (filterKeys) {
        emit filterKeyPressed(event->key());
        return;
    }
    QTableView::keyPressEvent(event);
}

void BX_UI_ViewWidget_TableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // the shared arrows step only what is shown
    gesture->followSharedArrows(true);
    // Reporting on show makes the shared arrows match this table at once.
    on_scrollbarChanged();
}

void BX_UI_ViewWidget_TableView::hideEvent(QHideEvent *event)
{
    // Following stops before the base hides the table, so a hidden table is not stepped.
    gesture->followSharedArrows(false);
    QTableView::hideEvent(event);
}
