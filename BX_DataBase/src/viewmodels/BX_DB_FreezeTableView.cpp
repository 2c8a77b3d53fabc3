/*
 * Shows a table whose first column stays put while the rest scrolls horizontally. A second view,
 * the frozen one, is laid over column 0; it shares the model, the delegate, the selection model
 * and the vertical scroll position with this view. A width change of column 0 in either view is
 * copied to the other, and the overlay is re-placed after changes in size, column width or scroll
 * bars. Scroll bars stay hidden until a press is held, the wheel turns or the database's up/down
 * buttons are used, and a hide timer removes them again. Drags on the viewport scroll the content
 * by hand, and presses, moves and releases can be passed on as signals.
 */
#include "BX_DB_FreezeTableView.h"

#include "BX_DB_FrozenTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_Util_Clock.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtMath>

// These are static, so every instance of this view shares the scroll positions taken at the last
// press and the flag saying whether that press became a drag.
int BX_DB_FreezeTableView::pressHorizontalValue = 0;
int BX_DB_FreezeTableView::pressVerticalValue = 0;
bool BX_DB_FreezeTableView::dragging = false;

BX_DB_FreezeTableView::BX_DB_FreezeTableView(BX_DataBase *dataBase, const bool &forwardMouse,
                                             QWidget *parent)
    : QTableView(parent), forwardMouse(forwardMouse), dataBase(dataBase)
{
    showTimer.setObjectName(QStringLiteral("scrollbarShowTimer"));
    hideTimer.setObjectName(QStringLiteral("scrollbarHideTimer"));
    // Both timers fire once per start: the show timer after a press held for holdTime, the hide
    // timer holdTime after the last scroll or release.
    showTimer.setSingleShot(true);
    hideTimer.setSingleShot(true);

    // Scroll bars start hidden; showScrollbars and the keep functions turn them on.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-pixel scrolling lets a finger drag move the content by exactly the distance dragged.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The viewport's mouse events pass through eventFilter first, which adds tap, hold and drag
    // handling.
    viewport()->installEventFilter(this);
    // With tracking off, move events only arrive while a button is held.
    viewport()->setMouseTracking(false);
    viewport()->setAutoFillBackground(false);

    frozenTableView = new BX_DB_FrozenTableView(dataBase, forwardMouse, this);
    // The viewport is placed below the frozen view, so the overlay paints over column 0 of this
    // view.
    viewport()->stackUnder(frozenTableView);

    // The custom header gives clickable sections; its indexClicked is passed on unchanged as this
    // view's signal.
    header = new BX_DB_ViewModel_Header(dataBase, false, this);
    header->setSectionsClickable(true);

    connect(header, &QHeaderView::sectionResized, this, &BX_DB_FreezeTableView::on_updateSectionWidth);
    connect(header, &BX_DB_ViewModel_Header::indexClicked, this, &BX_DB_FreezeTableView::indexClicked);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &BX_DB_FreezeTableView::on_sortIndicatorChanged);
    // The frozen view's mouse and click signals are re-emitted as this view's own, so users
    // connect to one object only.
    connect(frozenTableView, &BX_DB_FrozenTableView::mousePressed, this, &BX_DB_FreezeTableView::mousePressed);
    connect(frozenTableView, &BX_DB_FrozenTableView::mouseMoved, this, &BX_DB_FreezeTableView::mouseMoved);
    connect(frozenTableView, &BX_DB_FrozenTableView::mouseReleased, this, &BX_DB_FreezeTableView::mouseReleased);
    connect(frozenTableView, &BX_DB_FrozenTableView::mouseClicked, this, &BX_DB_FreezeTableView::mouseClicked);
    connect(frozenTableView, &BX_DB_FrozenTableView::indexClicked, this, &BX_DB_FreezeTableView::indexClicked);
    connect(frozenTableView, &BX_DB_FrozenTableView::sectionResized, this,
            &BX_DB_FreezeTableView::on_updateFrozenSectionWidth);
    // both views scroll together vertically
    connect(frozenTableView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozenTableView->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Any change in the value or range of either bar reports again whether the view can scroll
    // further up or down.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, &BX_DB_FreezeTableView::on_scrollbarChanged);
    connect(verticalScrollBar(), &QAbstractSlider::rangeChanged, this, &BX_DB_FreezeTableView::on_scrollbarChanged);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            &BX_DB_FreezeTableView::on_scrollbarChanged);
    connect(horizontalScrollBar(), &QAbstractSlider::rangeChanged, this,
            &BX_DB_FreezeTableView::on_scrollbarChanged);
    connect(&showTimer, &QTimer::timeout, this, &BX_DB_FreezeTableView::on_scrollbarShowExpired);
    connect(&hideTimer, &QTimer::timeout, this, &BX_DB_FreezeTableView::on_scrollbarHideExpired);
}

BX_DB_FreezeTableView::~BX_DB_FreezeTableView()
{
    // The frozen view is deleted and the pointer cleared before the QTableView base and its
    // children are destroyed.
    delete frozenTableView;
    frozenTableView = nullptr;
}

void BX_DB_FreezeTableView::updateStylesheets(const int &px)
{
    // Both views get the same sheet, so the overlay looks like the column beneath it.
    const QString sheet = BX_Util_StyleSheet::tableView(px);
    setStyleSheet(sheet);
    frozenTableView->setStyleSheet(sheet);
}

void BX_DB_FreezeTableView::updateFrozenTableGeometry()
{
    // The overlay starts at the frame's inner corner, is exactly as wide as column 0, and is tall
    // enough to cover the header plus the visible rows.
    frozenTableView->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                                 viewport()->height() + horizontalHeader()->height());
}

double BX_DB_FreezeTableView::PointFDistance(const QPointF &a, const QPointF &b)
{
    // Euclidean distance; example: (0,0) and (3,4) give 5.
    return qSqrt(qPow(a.x() - b.x(), 2) + qPow(a.y() - b.y(), 2));
}

// --- models ------------------------------------------------------------------------

namespace {

// Sets the model of a view and retires the selection models the view made
// for earlier models, so a table refilled many times does not collect them.
void replaceModel(QTableView *view, QAbstractItemModel *model)
{
    // setModel(nullptr) makes the view build another selection model, so the current one and that
    // interim one are both collected for retirement.
    QList<QItemSelectionModel *> retired{view->selectionModel()};
    view->setModel(nullptr);
    retired << view->selectionModel();
    view->setModel(model);
    for (QItemSelectionModel *old : retired) {
        // Only models the view itself owns and no longer uses are retired, so a selection model
        // shared from the other view stays alive; deleteLater lets queued signals finish first.
        if (old && old != view->selectionModel() && old->parent() == view)
            old->deleteLater();
    }
}

}

void BX_DB_FreezeTableView::putModel(QAbstractItemModel *model, int width, int frozenWidth)
{
    // The header is set after the model, so it picks up the new model's columns.
    replaceModel(this, model);
    setHorizontalHeader(header);
    verticalHeader()->hide();

    // The frozen view is still holding this view's previous selection model, which the earlier
    // call has already retired; it is kept apart so it is not deleted a second time.
    QItemSelectionModel *ownSelection = frozenTableView->selectionModel();
    replaceModel(frozenTableView, model);
    frozenTableView->setHorizontalHeader(frozenTableView->getHeader());
    frozenTableView->verticalHeader()->hide();

    resizeColumnsToContents();
    frozenTableView->setFocusPolicy(Qt::NoFocus);
    QItemSelectionModel *made = frozenTableView->selectionModel();
    // Sharing one selection model makes a selection in either view show in both; the model the
    // frozen view has just made becomes surplus.
    frozenTableView->setSelectionModel(selectionModel());
    if (made && made != ownSelection && made->parent() == frozenTableView)
        made->deleteLater();

    // a width the caller asks for never cuts the column's title
    const int columns = model ? model->columnCount() : 0;
    // The frozen view keeps only column 0; a width of 0 leaves columns 1 and beyond at their
    // content width. Example: width 80 for a title needing 95 gives 95.
    if (columns > 1) {
        for (int column = 1; column < columns; ++column) {
            frozenTableView->setColumnHidden(column, true);
            if (width != 0)
                setColumnWidth(column, std::max(width, titleWidth(column)));
        }
    }
    // A frozenWidth of 0 keeps column 0's content width; afterwards the overlay copies whatever
    // width column 0 ended up with.
    if (frozenWidth != 0)
        setColumnWidth(0, std::max(frozenWidth, titleWidth(0)));
    frozenTableView->setColumnWidth(0, columnWidth(0));

    frozenTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenTableView->show();
    // The overlay is re-placed because column 0's width may have changed.
    updateFrozenTableGeometry();
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    frozenTableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// Returns the width a column's title needs, or 0 without a model.
int BX_DB_FreezeTableView::titleWidth(int column) const
{
    const QAbstractItemModel *m = model();
    if (!m)
        return 0;
    QFontMetrics metrics(horizontalHeader()->font());
    int widest = 0;
    // Multi-line titles are measured by their widest line. Example: lines of 30 and 45 px give 45,
    // plus twice the header margin plus 2.
    for (const QString &line : m->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    int width = widest + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
    // the sorted column shows its indicator beside the title
    if (isSortingEnabled() && horizontalHeader()->isSortIndicatorShown()
        && horizontalHeader()->sortIndicatorSection() == column)
        width += style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, horizontalHeader());
    return width;
}

void BX_DB_FreezeTableView::on_sortIndicatorChanged(int logicalIndex)
{
    const QAbstractItemModel *m = model();
    // An index outside the model's columns, such as -1 when no column is sorted, changes nothing.
    if (!m || logicalIndex < 0 || logicalIndex >= m->columnCount())
        return;
    const int needed = titleWidth(logicalIndex);
    // The column is only ever widened, never narrowed, so the title and its sort mark fit.
    if (columnWidth(logicalIndex) < needed)
        setColumnWidth(logicalIndex, needed);
}

void BX_DB_FreezeTableView::resetModel(QAbstractTableModel *model, int width, int frozenWidth)
{
    // A plain model has no proxy, so hideLastRow does nothing after this overload.
    sortModel = nullptr;
    putModel(model, width, frozenWidth);
}

void BX_DB_FreezeTableView::resetModel(BX_DB_SortTableModel *proxy, int width, int frozenWidth)
{
    // The proxy is kept so hideLastRow can map the source's last row to its sorted position.
    sortModel = proxy;
    putModel(proxy, width, frozenWidth);
}

void BX_DB_FreezeTableView::resetDelegate(QItemDelegate *delegate)
{
    // One delegate paints both views, so column 0 looks the same in the overlay as beneath it.
    setItemDelegate(delegate);
    frozenTableView->setItemDelegate(delegate);
}

void BX_DB_FreezeTableView::hideLastRow()
{
    // Hides the row that holds the source model's last row, wherever sorting has placed it; it
    // does nothing without a proxy, with an empty source, or when that row is filtered out.
    if (!sortModel || !sortModel->sourceModel())
        return;
    QAbstractItemModel *source = sortModel->sourceModel();
    const int lastRow = source->rowCount() - 1;
    if (lastRow < 0)
        return;
    const QModelIndex proxyIndex = sortModel->mapFromSource(source->index(lastRow, 0));
    if (!proxyIndex.isValid())
        return;
    setRowHidden(proxyIndex.row(), true);
    // The row is hidden in both views so their rows stay aligned.
    frozenTableView->setRowHidden(proxyIndex.row(), true);
}

void BX_DB_FreezeTableView::enableSorting(bool on)
{
    setSortingEnabled(on);
    frozenTableView->setSortingEnabled(on);
    // Turning sorting on widens the currently sorted column for its indicator at once.
    if (on)
        on_sortIndicatorChanged(horizontalHeader()->sortIndicatorSection());
}

void BX_DB_FreezeTableView::resetSelectionType(QAbstractItemView::SelectionBehavior behavior,
                                               QAbstractItemView::SelectionMode mode)
{
    // Both views take the same behaviour and mode, since they share one selection model.
    setSelectionBehavior(behavior);
    setSelectionMode(mode);
    frozenTableView->setSelectionBehavior(behavior);
    frozenTableView->setSelectionMode(mode);
}

void BX_DB_FreezeTableView::resetSelected(QModelIndex index)
{
    setCurrentIndex(index);
    frozenTableView->setCurrentIndex(index);
}

void BX_DB_FreezeTableView::scrollToIndex(QModelIndex index)
{
    // This goes through the scrollTo override below, so an index in column 0 leaves both scroll
    // bars as they are.
    scrollTo(index, EnsureVisible);
}

bool BX_DB_FreezeTableView::isScrollUpPossible() const
{
    // These four tell whether the matching scroll bar still has room to move in that direction.
    return verticalScrollBar()->value() > verticalScrollBar()->minimum();
}

bool BX_DB_FreezeTableView::isScrollDownPossible() const
{
    return verticalScrollBar()->value() < verticalScrollBar()->maximum();
}

bool BX_DB_FreezeTableView::isScrollLeftPossible() const
{
    return horizontalScrollBar()->value() > horizontalScrollBar()->minimum();
}

bool BX_DB_FreezeTableView::isScrollRightPossible() const
{
    return horizontalScrollBar()->value() < horizontalScrollBar()->maximum();
}

void BX_DB_FreezeTableView::resetColumnWidth(int column, int width)
{
    // Sets the width in the frozen view only; for column 0 the sectionResized link then copies it
    // to this view.
    frozenTableView->setColumnWidth(column, width);
}

void BX_DB_FreezeTableView::resizeRowsToContents()
{
    QTableView::resizeRowsToContents();
    // The frozen view would size its rows from column 0 alone, so each row copies its height from
    // this view to keep the rows aligned.
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        frozenTableView->setRowHeight(row, rowHeight(row));
}

void BX_DB_FreezeTableView::clearTableSelection()
{
    clearSelection();
    frozenTableView->clearSelection();
}

void BX_DB_FreezeTableView::selectTableRow(const int &row)
{
    selectRow(row);
    frozenTableView->selectRow(row);
}

// --- column 0 in both views --------------------------------------------------------

void BX_DB_FreezeTableView::on_updateSectionWidth(int logicalIndex, int, int newSize)
{
    // Only column 0 is shown in both views; other columns have nothing to copy.
    if (logicalIndex != 0)
        return;
    // The overlay follows column 0's new width, then its geometry is redone.
    frozenTableView->setColumnWidth(0, newSize);
    updateFrozenTableGeometry();
}

void BX_DB_FreezeTableView::on_updateFrozenSectionWidth(int logicalIndex, int, int newSize)
{
    if (logicalIndex != 0)
        return;
    // A resize made on the overlay's header is copied back to the real column 0.
    setColumnWidth(0, newSize);
    updateFrozenTableGeometry();
}

void BX_DB_FreezeTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // A new view size changes the viewport height the overlay has to cover.
    updateFrozenTableGeometry();
}

QModelIndex BX_DB_FreezeTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The default move picks the cell; the code below only fixes the horizontal scroll.
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // a cell reached by moving left must not end up under the frozen column
    if (cursorAction == MoveLeft && current.column() > 0) {
        const int left = visualRect(current).topLeft().x();
        const int frozenWidth = frozenTableView->columnWidth(0);
        // Example: with column 0 at 120 px and the new cell's left edge at 40, the scroll value
        // drops by 80 so the cell starts just right of the overlay.
        if (left < frozenWidth)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth);
    }
    return current;
}

void BX_DB_FreezeTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // column 0 never moves, so it never needs scrolling to
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

// --- scroll bars and arrow buttons -------------------------------------------------

void BX_DB_FreezeTableView::reportScrollState()
{
    // Tells the database whether its up and down buttons can scroll this view, then signals
    // listeners; with no database only the signal is sent.
    if (dataBase)
        emit dataBase->enableUpDown(isScrollUpPossible(), isScrollDownPossible());
    emit scrollbarChanged();
}

void BX_DB_FreezeTableView::on_scrollbarChanged()
{
    reportScrollState();
}

void BX_DB_FreezeTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (dataBase) {
        // Only a visible table follows the database's up/down buttons; the unique connection keeps
        // repeated shows from connecting twice.
        connect(dataBase, &BX_DataBase::upClicked, this, &BX_DB_FreezeTableView::on_upClicked,
                Qt::UniqueConnection);
        connect(dataBase, &BX_DataBase::downClicked, this, &BX_DB_FreezeTableView::on_downClicked,
                Qt::UniqueConnection);
    }
    reportScrollState();
}

void BX_DB_FreezeTableView::hideEvent(QHideEvent *event)
{
    if (dataBase) {
        // A hidden table stops reacting to up/down, leaving the buttons to whichever table is
        // shown.
        disconnect(dataBase, &BX_DataBase::upClicked, this, &BX_DB_FreezeTableView::on_upClicked);
        disconnect(dataBase, &BX_DataBase::downClicked, this, &BX_DB_FreezeTableView::on_downClicked);
    }
    QTableView::hideEvent(event);
}

void BX_DB_FreezeTableView::showScrollbars()
{
    // As-needed bars can take space from the viewport, so the overlay is re-placed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateFrozenTableGeometry();
}

void BX_DB_FreezeTableView::scrollVertically(int delta)
{
    showScrollbars();
    // The scroll bar clamps the new value to its range; hideTimer hides the bars holdTime after
    // the last step.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + delta);
    hideTimer.start(holdTime);
}

void BX_DB_FreezeTableView::on_upClicked()
{
    // The step is the sizing's scroll height; without a database or sizing it is 0, and the bars
    // appear without moving.
    const int step = dataBase && dataBase->getSizing() ? dataBase->getSizing()->scrollHeight() : 0;
    scrollVertically(-step);
}

void BX_DB_FreezeTableView::on_downClicked()
{
    const int step = dataBase && dataBase->getSizing() ? dataBase->getSizing()->scrollHeight() : 0;
    scrollVertically(step);
}

void BX_DB_FreezeTableView::on_scrollbarShowExpired()
{
    showScrollbars();
}

void BX_DB_FreezeTableView::on_scrollbarHideExpired()
{
    // Bars go back to hidden unless a keep function asked for them to stay.
    setHorizontalScrollBarPolicy(keepHorizontalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(keepVerticalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateFrozenTableGeometry();
}

void BX_DB_FreezeTableView::keepVerticalScrollBar()
{
    // The flag makes every later hide leave the vertical bar on as needed; nothing shown here
    // clears it.
    keepVerticalBar = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateFrozenTableGeometry();
}

void BX_DB_FreezeTableView::keepHorizontalScrollBar()
{
    keepHorizontalBar = true;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateFrozenTableGeometry();
}

// --- touch handling ----------------------------------------------------------------

bool BX_DB_FreezeTableView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the viewport is handled here; events on other watched objects go to the base class.
    if (watched != viewport())
        return QTableView::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The press time, positions and scroll values are what later moves measure drags from and
        // what release uses to judge taps.
        pressTimeMs = BX_Util_Clock::nowMs();
        pressGlobalPosition = mouse->globalPosition().toPoint();
        pressPosition = mouse->position();
        pressHorizontalValue = horizontalScrollBar()->value();
        pressVerticalValue = verticalScrollBar()->value();
        dragging = false;
        // held long enough, the bars appear
        showTimer.start(holdTime);
        hideTimer.stop();
        // In forwarding mode the press is handed on as a signal; the table still gets it as well.
        if (forwardMouse)
            emit mousePressed(pressPosition);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release cancels the pending show and schedules the hide.
        showTimer.stop();
        hideTimer.start(holdTime);
        const qint64 held = BX_Util_Clock::nowMs() - pressTimeMs;
        // A short press counts as a tap only when not forwarding: the selection is cleared and the
        // tap is reported at its position.
        if (held < tapTime && !forwardMouse) {
            clearTableSelection();
            emit mouseClicked(mouse->position());
        }
        if (forwardMouse)
            emit mouseReleased(mouse->position());
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() == Qt::NoButton)
            return true;
        const qint64 held = BX_Util_Clock::nowMs() - pressTimeMs;
        // A move counts once the press is held longer than holdTime or the pointer has left the
        // press point by more than dragDistance.
        const bool isDrag = held > holdTime || PointFDistance(mouse->position(), pressPosition) > dragDistance;
        if (isDrag) {
            const QPoint delta = mouse->globalPosition().toPoint() - pressGlobalPosition;
            // Dragging starts when the screen movement, horizontal plus vertical, exceeds
            // dragDistance; it stays on until the next press.
            if (qAbs(delta.x()) + qAbs(delta.y()) > dragDistance)
                dragging = true;
            if (dragging) {
                // The content follows the finger. Example: vertical value 200 at the press and a
                // finger moved 50 px down gives 150.
                horizontalScrollBar()->setValue(pressHorizontalValue - delta.x());
                verticalScrollBar()->setValue(pressVerticalValue - delta.y());
            }
        }
        if (forwardMouse)
            emit mouseMoved(mouse->position());
        // the table itself never sees moves: no rubber band, no drag-select
        return true;
    }
    case QEvent::Wheel:
        // Wheel scrolling brings up the bars, and the hide timer removes them holdTime after the
        // last turn.
        showScrollbars();
        hideTimer.start(holdTime);
        break;
    default:
        break;
    }
    // Presses, releases and wheel events still reach the table, so clicks select and the wheel
    // scrolls as usual.
    return QTableView::eventFilter(watched, event);
}
