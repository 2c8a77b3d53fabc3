// The frozen-column table view: column 0 under its overlay in step with the
// table, taps and drags told apart on the injected gesture clock, scroll
// bars shown only while scrolling, arrow buttons followed only while shown.
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_FrozenTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Clock.h"
#include "BX_Util_Sizing.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A flat grid with no children. Each cell shows row * 100 + column, padded with zeros to five
// digits, so row 25, column 5 reads "02505". Sorting on column 0 therefore follows the row order.
class GridModel : public QAbstractTableModel
{
public:
    GridModel(int rows, int columns) : rows(rows), columns(columns) {}
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : columns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return QStringLiteral("%1").arg(index.row() * 100 + index.column(), 5, 10, QLatin1Char('0'));
    }

private:
    int rows;
    int columns;
};

// The width given to columns 1 and up. It differs from frozenWidth, so a test can tell which width
// column 0 received.
constexpr int columnWidth = 100;
constexpr int frozenWidth = 120;

}

// Each test builds one view over a 40 × 12 grid. The screen size and the clock are fixed in init
// and restored in cleanup.
class TstFreezeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void overlayShowsColumnZero();
    void columnZeroWidthInStep_data();
    void columnZeroWidthInStep();
    void tapOrNot_data();
    void tapOrNot();
    void dragThresholds_data();
    void dragThresholds();
    void heldThenDraggedByManhattanDistance();
    void forwardedMouse();
    void overlayReportsMouse_data();
    void overlayReportsMouse();
    void scrollbarsShowAndHide();
    void arrowsOnlyWhileShown();
    void keyboardLeftKeepsCellRightOfFrozenColumn();
    void scrollToSkipsColumnZero();
    void hideLastRow_data();
    void hideLastRow();

private:
    // a shown view of 40 rows and 12 columns, scrolled into the middle
    BX_DB_FreezeTableView *makeView(bool forwardMouse);
    // The point lies right of the 120 px frozen column, so presses there reach the table's
    // viewport and not the overlay.
    QPoint viewportCenter() const { return QPoint(250, 120); }

    // The view is built on raw pointers to the database and the model, so cleanup resets it before
    // either of them.
    std::unique_ptr<BX_DataBase> db;
    std::unique_ptr<GridModel> model;
    std::unique_ptr<BX_DB_FreezeTableView> view;
};

void TstFreezeView::init()
{
    BX_Test::clearSettings();
    // A fixed 400 × 300 screen at 96 dpi keeps every size derived from the screen the same on any
    // machine.
    BX_Util_Sizing::setScreenOverride(QRect(0, 0, 400, 300), 96);
    // The view measures press times on this clock. Tests move it with advance() instead of
    // waiting, starting from 100000 ms.
    BX_Util_Clock::setManual(100000);
    db.reset(new BX_DataBase(nullptr));
    model.reset(new GridModel(40, 12));
}

// The system clock and the real screen are restored, so later test classes do not run on the
// manual ones.
void TstFreezeView::cleanup()
{
    view.reset();
    model.reset();
    db.reset();
    BX_Util_Clock::useSystemClock();
    BX_Util_Sizing::clearScreenOverride();
}

// The scroll values of 300 and 400 set here are the baseline that every scroll check compares
// against.
BX_DB_FreezeTableView *TstFreezeView::makeView(bool forwardMouse)
{
    view.reset(new BX_DB_FreezeTableView(db.get(), forwardMouse));
    view->resize(500, 300);
    view->resetModel(model.get(), columnWidth, frozenWidth);
    view->resetSelectionType(QAbstractItemView::SelectItems, QAbstractItemView::SingleSelection);
    view->show();
    view->horizontalScrollBar()->setValue(300);
    view->verticalScrollBar()->setValue(400);
    return view.get();
}

// The overlay shares the model and the selection model with the table, takes no focus, shows only
// column 0, and covers the header as well as the viewport.
void TstFreezeView::overlayShowsColumnZero()
{
    BX_DB_FreezeTableView *v = makeView(false);
    BX_DB_FrozenTableView *overlay = v->getFrozenView();
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->model(), v->model());
    QCOMPARE(overlay->selectionModel(), v->selectionModel());
    QCOMPARE(overlay->focusPolicy(), Qt::NoFocus);
    QVERIFY(!overlay->isColumnHidden(0));
    for (int c = 1; c < 12; ++c) {
        QVERIFY(overlay->isColumnHidden(c));
        QCOMPARE(v->columnWidth(c), columnWidth);
    }
    QCOMPARE(v->columnWidth(0), frozenWidth);
    QCOMPARE(overlay->columnWidth(0), frozenWidth);
    QCOMPARE(v->horizontalHeader(), static_cast<QHeaderView *>(v->getHeader()));
    QVERIFY(!v->getHeader()->isMarkingSelectedColumn());
    QVERIFY(!v->verticalHeader()->isVisible());
    QCOMPARE(overlay->geometry(), QRect(v->verticalHeader()->width() + v->frameWidth(), v->frameWidth(),
                                        frozenWidth, v->viewport()->height() + v->horizontalHeader()->height()));
    // both views scroll together vertically
    QCOMPARE(overlay->verticalScrollBar()->value(), 400);
    // Scrolling also runs from the overlay to the table, not only the other way.
    overlay->verticalScrollBar()->setValue(250);
    QCOMPARE(v->verticalScrollBar()->value(), 250);
    // header clicks of both views come out of the view
    QSignalSpy clicked(v, &BX_DB_FreezeTableView::indexClicked);
    // Header clicks are simulated by emitting the headers' own signal. Both headers reach the
    // view's indexClicked, and the second carries section 5.
    emit overlay->getHeader()->indexClicked(0);
    emit v->getHeader()->indexClicked(5);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 5);
}

// Widening column 0 in either view widens it in both and stretches the overlay. Widening another
// column changes neither.
void TstFreezeView::columnZeroWidthInStep_data()
{
    QTest::addColumn<bool>("inOverlay");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("frozen"); // width of column 0 in both views afterwards
    QTest::newRow("view column 0") << false << 0 << 170;
    QTest::newRow("overlay column 0") << true << 0 << 170;
    QTest::newRow("view column 3") << false << 3 << frozenWidth;
}

void TstFreezeView::columnZeroWidthInStep()
{
    QFETCH(bool, inOverlay);
    QFETCH(int, column);
    QFETCH(int, frozen);
    BX_DB_FreezeTableView *v = makeView(false);
    BX_DB_FrozenTableView *overlay = v->getFrozenView();
    const QRect before = overlay->geometry();
    if (inOverlay)
        overlay->setColumnWidth(column, 170);
    else
        v->setColumnWidth(column, 170);
    QCOMPARE(v->columnWidth(0), frozen);
    QCOMPARE(overlay->columnWidth(0), frozen);
    QCOMPARE(overlay->geometry().width(), frozen);
    // For a column other than 0, the whole overlay geometry must stay as it was, not only its
    // width.
    if (column != 0)
        QCOMPARE(overlay->geometry(), before);
}

// A release counts as a tap only when it comes less than 500 ms after the press, even if the
// pointer moved 3 px right and 2 px down.
void TstFreezeView::tapOrNot_data()
{
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<bool>("tap");
    QTest::newRow("at once") << 0 << true;
    QTest::newRow("499 ms") << 499 << true;
    QTest::newRow("500 ms") << 500 << false;
    QTest::newRow("1200 ms") << 1200 << false;
}

void TstFreezeView::tapOrNot()
{
    QFETCH(int, heldMs);
    QFETCH(bool, tap);
    BX_DB_FreezeTableView *v = makeView(false);
    // One cell is selected first, so the test can see whether a tap clears the selection before
    // mouseClicked is emitted.
    v->selectionModel()->select(model->index(25, 5), QItemSelectionModel::ClearAndSelect);
    QSignalSpy clicked(v, &BX_DB_FreezeTableView::mouseClicked);
    QSignalSpy pressed(v, &BX_DB_FreezeTableView::mousePressed);
    QSignalSpy released(v, &BX_DB_FreezeTableView::mouseReleased);
    // A value of -1 means mouseClicked was never emitted.
    int selectedAtRelease = -1;
    // what the table holds selected when the release reaches it
    QObject::connect(v, &BX_DB_FreezeTableView::mouseClicked, this,
                     [&] { selectedAtRelease = int(v->selectionModel()->selectedIndexes().size()); });

    const QPoint at = viewportCenter();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, at);
    // Only the manual clock moves, so the hold lasts exactly heldMs in the view's eyes.
    BX_Util_Clock::advance(heldMs);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at + QPoint(3, 2));

    QCOMPARE(clicked.count(), tap ? 1 : 0);
    if (tap) {
        QCOMPARE(clicked.at(0).at(0).toPointF(), QPointF(at + QPoint(3, 2)));
        QCOMPARE(selectedAtRelease, 0);
    } else {
        // a held press selects as usual and keeps the selection
        QCOMPARE(v->selectionModel()->selectedIndexes().size(), 1);
    }
    // Without forwarding, press and release are never reported as separate signals, whether the
    // gesture was a tap or a hold.
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(released.count(), 0);
    // nothing scrolled
    QCOMPARE(v->horizontalScrollBar()->value(), 300);
    QCOMPARE(v->verticalScrollBar()->value(), 400);
}

// Within a second, 50 px along one axis scrolls, while 30 px, or 30 px plus 15 px (45 together),
// does not. After a second, 45 px scrolls and 10 px does not.
void TstFreezeView::dragThresholds_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPoint>("scrolled"); // change of the horizontal and vertical value
    // The content follows the finger, so a move of -50 px raises the value by 50.
    QTest::newRow("30 px within a second") << 100 << QPoint(-30, 0) << QPoint(0, 0);
    QTest::newRow("50 px within a second") << 100 << QPoint(-50, 0) << QPoint(50, 0);
    QTest::newRow("50 px up within a second") << 900 << QPoint(0, -50) << QPoint(0, 50);
    QTest::newRow("30 right 15 down within a second") << 100 << QPoint(30, 15) << QPoint(0, 0);
    // At 1001 ms the press is just over a second old, so the smaller distance already scrolls.
    QTest::newRow("30 right 15 down after a second") << 1001 << QPoint(30, 15) << QPoint(-30, -15);
    QTest::newRow("10 px after a second") << 1200 << QPoint(10, 0) << QPoint(0, 0);
}

void TstFreezeView::dragThresholds()
{
    QFETCH(int, afterMs);
    QFETCH(QPoint, move);
    QFETCH(QPoint, scrolled);
    BX_DB_FreezeTableView *v = makeView(false);
    const QPoint at = viewportCenter();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, at);
    BX_Util_Clock::advance(afterMs);
    QTest::mouseMove(v->viewport(), at + move);
    QCOMPARE(v->horizontalScrollBar()->value(), 300 + scrolled.x());
    QCOMPARE(v->verticalScrollBar()->value(), 400 + scrolled.y());
    // The overlay's vertical value follows the drag of the table.
    QCOMPARE(v->getFrozenView()->verticalScrollBar()->value(), 400 + scrolled.y());
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at + move);
}

// After a hold, the distance is the sum of the x and y offsets. The 10 and 40 px moves stay below
// the threshold, and 45 px starts a drag. The scroll equals the whole offset from the press,
// giving 300 + 35 and 400 + 10.
void TstFreezeView::heldThenDraggedByManhattanDistance()
{
    BX_DB_FreezeTableView *v = makeView(false);
    const QPoint at = viewportCenter();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, at);
    BX_Util_Clock::advance(1200);
    QTest::mouseMove(v->viewport(), at + QPoint(-10, 0));
    QCOMPARE(v->horizontalScrollBar()->value(), 300);
    QTest::mouseMove(v->viewport(), at + QPoint(-30, -10));
    QCOMPARE(v->horizontalScrollBar()->value(), 300);
    QTest::mouseMove(v->viewport(), at + QPoint(-35, -10));
    QCOMPARE(v->horizontalScrollBar()->value(), 335);
    QCOMPARE(v->verticalScrollBar()->value(), 410);
    // once dragging, every move scrolls, even back near the press
    QTest::mouseMove(v->viewport(), at + QPoint(-5, 0));
    // The value is taken from the offset against the press point, not against the previous move,
    // so the -5 px offset gives 305.
    QCOMPARE(v->horizontalScrollBar()->value(), 305);
    QCOMPARE(v->verticalScrollBar()->value(), 400);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at + QPoint(-5, 0));
}

// With forwarding, press, each move and the release come out as signals with viewport positions,
// and even a short, small gesture is no click.
void TstFreezeView::forwardedMouse()
{
    BX_DB_FreezeTableView *v = makeView(true);
    QSignalSpy pressed(v, &BX_DB_FreezeTableView::mousePressed);
    QSignalSpy moved(v, &BX_DB_FreezeTableView::mouseMoved);
    QSignalSpy released(v, &BX_DB_FreezeTableView::mouseReleased);
    QSignalSpy clicked(v, &BX_DB_FreezeTableView::mouseClicked);
    const QPoint at = viewportCenter();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, at);
    for (int i = 1; i <= 3; ++i)
        QTest::mouseMove(v->viewport(), at + QPoint(i, i));
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at + QPoint(3, 3));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toPointF(), QPointF(at));
    QCOMPARE(moved.count(), 3);
    QCOMPARE(moved.at(2).at(0).toPointF(), QPointF(at + QPoint(3, 3)));
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

// In the frozen column, a press held for 2000 ms still counts as a click, unlike the 500 ms limit
// in the table.
void TstFreezeView::overlayReportsMouse_data()
{
    QTest::addColumn<bool>("forwardMouse");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<QList<int>>("counts"); // pressed, moved, released, clicked
    QTest::newRow("forward") << true << 0 << QList<int>{1, 1, 1, 0};
    // without forwarding every release in the frozen column counts as a click
    QTest::newRow("no forward, quick") << false << 0 << QList<int>{0, 0, 0, 1};
    QTest::newRow("no forward, held") << false << 2000 << QList<int>{0, 0, 0, 1};
}

void TstFreezeView::overlayReportsMouse()
{
    QFETCH(bool, forwardMouse);
    QFETCH(int, heldMs);
    QFETCH(QList<int>, counts);
    BX_DB_FreezeTableView *v = makeView(forwardMouse);
    QWidget *overlayViewport = v->getFrozenView()->viewport();
    QSignalSpy pressed(v, &BX_DB_FreezeTableView::mousePressed);
    QSignalSpy moved(v, &BX_DB_FreezeTableView::mouseMoved);
    QSignalSpy released(v, &BX_DB_FreezeTableView::mouseReleased);
    QSignalSpy clicked(v, &BX_DB_FreezeTableView::mouseClicked);
    // The points fall inside the 120 px frozen column of the overlay's viewport.
    QTest::mousePress(overlayViewport, Qt::LeftButton, {}, QPoint(20, 40));
    BX_Util_Clock::advance(heldMs);
    QTest::mouseMove(overlayViewport, QPoint(22, 41));
    QTest::mouseRelease(overlayViewport, Qt::LeftButton, {}, QPoint(22, 41));
    QCOMPARE((QList<int>{int(pressed.count()), int(moved.count()), int(released.count()), int(clicked.count())}),
             counts);
}

// The timers run on real time, not on the manual clock, so the test checks that they are armed and
// calls their expiry slots directly.
void TstFreezeView::scrollbarsShowAndHide()
{
    BX_DB_FreezeTableView *v = makeView(false);
    auto *showTimer = v->findChild<QTimer *>(QStringLiteral("scrollbarShowTimer"));
    auto *hideTimer = v->findChild<QTimer *>(QStringLiteral("scrollbarHideTimer"));
    QVERIFY(showTimer && hideTimer);
    QVERIFY(showTimer->isSingleShot() && hideTimer->isSingleShot());
    QCOMPARE(v->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // held: the bars come after the hold time
    const QPoint at = viewportCenter();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(showTimer->isActive());
    QCOMPARE(showTimer->interval(), 1000);
    QVERIFY(!hideTimer->isActive());
    v->on_scrollbarShowExpired();
    QCOMPARE(v->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(v->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // released: they go 1000 ms later
    BX_Util_Clock::advance(1500);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!showTimer->isActive());
    QVERIFY(hideTimer->isActive());
    QCOMPARE(hideTimer->interval(), 1000);
    v->on_scrollbarHideExpired();
    QCOMPARE(v->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(v->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // a wheel step shows them at once and hides them later
    QWheelEvent wheel(QPointF(at), QPointF(v->viewport()->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v->viewport(), &wheel);
    QCOMPARE(v->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(hideTimer->isActive());
    QVERIFY(v->verticalScrollBar()->value() > 400);
    // the overlay follows the changed viewport
    QCOMPARE(v->getFrozenView()->height(), v->viewport()->height() + v->horizontalHeader()->height());
}

void TstFreezeView::arrowsOnlyWhileShown()
{
    BX_DB_FreezeTableView *v = makeView(false);
    // Each arrow click moves the bar by this sizing step. The enableUpDown signal carries the up
    // flag first and the down flag second.
    const int step = db->getSizing()->scrollHeight();
    QVERIFY(step > 0);
    QScrollBar *bar = v->verticalScrollBar();
    // There must be room for two steps below 400, so that no step is cut short at the maximum.
    QVERIFY(bar->maximum() > 400 + 2 * step);
    auto *hideTimer = v->findChild<QTimer *>(QStringLiteral("scrollbarHideTimer"));
    QSignalSpy enable(db.get(), &BX_DataBase::enableUpDown);
    QSignalSpy changed(v, &BX_DB_FreezeTableView::scrollbarChanged);

    emit db->downClicked();
    QCOMPARE(bar->value(), 400 + step);
    QCOMPARE(v->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(hideTimer->isActive());
    QVERIFY(!enable.isEmpty());
    QCOMPARE(enable.last().at(0).toBool(), true);
    QCOMPARE(enable.last().at(1).toBool(), true);
    QVERIFY(!changed.isEmpty());
    emit db->upClicked();
    QCOMPARE(bar->value(), 400);

    // at the top only "down" is offered
    bar->setValue(0);
    QCOMPARE(enable.last().at(0).toBool(), false);
    QCOMPARE(enable.last().at(1).toBool(), true);
    QVERIFY(!v->isScrollUpPossible());
    QVERIFY(v->isScrollDownPossible());
    bar->setValue(400);

    // A hidden view ignores the arrow signals, so the value stays at 400.
    v->hide();
    emit db->downClicked();
    emit db->upClicked();
    QCOMPARE(bar->value(), 400);

    // shown again it follows them again, once per click
    v->show();
    // After hiding and showing, a single click still moves exactly one step.
    emit db->downClicked();
    QCOMPARE(bar->value(), 400 + step);
}

// After Left, the new current cell is scrolled so that its left edge sits at frozenWidth, on the
// overlay's right edge, instead of staying partly hidden under it.
void TstFreezeView::keyboardLeftKeepsCellRightOfFrozenColumn()
{
    BX_DB_FreezeTableView *v = makeView(false);
    v->setCurrentIndex(model->index(5, 2));
    // column 1 lies partly under the frozen column
    v->horizontalScrollBar()->setValue(150);
    v->verticalScrollBar()->setValue(0);
    QVERIFY(v->visualRect(model->index(5, 1)).left() < frozenWidth);
    QTest::keyClick(v, Qt::Key_Left);
    QCOMPARE(v->currentIndex(), model->index(5, 1));
    QCOMPARE(v->visualRect(model->index(5, 1)).left(), frozenWidth);
}

// Scrolling to a cell of column 0 changes neither value, not even for row 39. A cell of the last
// row and the last column scrolls both bars to their maximum.
void TstFreezeView::scrollToSkipsColumnZero()
{
    BX_DB_FreezeTableView *v = makeView(false);
    v->scrollToIndex(model->index(39, 0));
    QCOMPARE(v->horizontalScrollBar()->value(), 300);
    QCOMPARE(v->verticalScrollBar()->value(), 400);
    v->scrollToIndex(model->index(39, 11));
    QCOMPARE(v->verticalScrollBar()->value(), v->verticalScrollBar()->maximum());
    QCOMPARE(v->horizontalScrollBar()->value(), v->horizontalScrollBar()->maximum());
}

// Only a view on the sort proxy hides a row. Without the proxy, getSortModel is null and no row is
// hidden.
void TstFreezeView::hideLastRow_data()
{
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<int>("order");
    QTest::newRow("plain model") << false << int(Qt::AscendingOrder);
    QTest::newRow("proxy ascending") << true << int(Qt::AscendingOrder);
    QTest::newRow("proxy descending") << true << int(Qt::DescendingOrder);
}

void TstFreezeView::hideLastRow()
{
    QFETCH(bool, throughProxy);
    QFETCH(int, order);
    BX_DB_FreezeTableView *v = makeView(false);
    // The proxy is built and sorted in every row, but the view is moved onto it only when
    // throughProxy is set.
    BX_DB_SortTableModel proxy(db.get(), eViewTeamsAnwesenheit, eEntityNone);
    proxy.setSourceModel(model.get());
    proxy.sort(0, Qt::SortOrder(order));
    if (throughProxy)
        v->resetModel(&proxy, columnWidth, frozenWidth);
    QCOMPARE(v->getSortModel(), throughProxy ? &proxy : nullptr);
    v->hideLastRow();
    // Either order hides source row 39, the highest value in column 0. Ascending, that is proxy
    // row 39; descending, it is proxy row 0.
    const int expectedRow = !throughProxy ? -1 : (order == Qt::AscendingOrder ? 39 : 0);
    for (int row = 0; row < 40; ++row) {
        QCOMPARE(v->isRowHidden(row), row == expectedRow);
        QCOMPARE(v->getFrozenView()->isRowHidden(row), row == expectedRow);
    }
}

BX_TEST_CLASS(TstFreezeView)

#include "tst_freezeview.moc"
