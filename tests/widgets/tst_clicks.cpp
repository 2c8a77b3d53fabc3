// Clicks and double clicks of the gesture table view and the explorer tree:
// where a second press counts, the branch toggle in the tree's indentation,
// the selection, and the key handling of both.
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"

#include <QSignalSpy>

using namespace BX_TestGestures;

namespace {

// the viewport centre of a table cell or tree row
QPoint cellPoint(QAbstractScrollArea *w, int row)
{
    // The cast gives null for a widget that is not an item view, so only table and tree callers
    // use this; the area gets fixed points instead.
    auto *view = qobject_cast<QAbstractItemView *>(w);
    const QModelIndex index = view->model()->index(row, 0);
    return view->visualRect(index).center();
}

// Presses, moves the hand-driven clock 100 ms and releases. The release therefore comes 100 ms
// after the press, inside the click limit.
void tap(QWidget *viewport, const QPoint &at)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // The widgets time gestures with BX_Util_Clock, so this step fixes the hold time exactly,
    // whatever real time passes.
    BX_Util_Clock::advance(100);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

}

// Each case builds its own Harness and reads the gesture signals it logs in h.log as signal names.
class TstClicks : public QObject
{
    Q_OBJECT

private slots:
    void secondPress_data();
    void secondPress();
    void firstPressIsNoDoubleClick_data();
    void firstPressIsNoDoubleClick();
    void platformDoubleClickEventCountsAsPress_data();
    void platformDoubleClickEventCountsAsPress();
    void branchToggleInIndentation();
    void clickClearsSelection_data();
    void clickClearsSelection();
    void clickThatDeletesTheView();
    void filterKeyMode();
    void treeKeysBecomeSignals();
};

void TstClicks::secondPress_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("secondRow");
    QTest::addColumn<int>("gapMs"); // from the first release to the second press
    QTest::addColumn<QStringList>("expected");
    const QStringList two = {QStringLiteral("clicked"), QStringLiteral("clicked")};
    const QStringList twice = {QStringLiteral("clicked"), QStringLiteral("doubleClicked")};
    // presses 100 + gap ms apart
    QTest::newRow("table, same row") << "table" << 1 << 100 << twice;
    QTest::newRow("table, another row") << "table" << 4 << 100 << two;
    // Worked: a 100 ms tap plus a 399 ms gap puts the second press 499 ms after the first, which
    // is still a double click. The next row, with a 400 ms gap, gives 500 ms and two plain clicks.
    QTest::newRow("table, 499 ms apart") << "table" << 1 << 399 << twice;
    QTest::newRow("table, 500 ms apart") << "table" << 1 << 400 << two;
    QTest::newRow("tree, same item") << "tree" << 1 << 100 << twice;
    // A second press on another row or item starts a new click, however soon it comes.
    QTest::newRow("tree, another item") << "tree" << 4 << 100 << two;
    QTest::newRow("tree, same item 500 ms apart") << "tree" << 1 << 400 << two;
    // The touch area emits none of these signals, so its log stays empty whatever the timing.
    QTest::newRow("area, no clicks at all") << "area" << 1 << 100 << QStringList();
}

void TstClicks::secondPress()
{
    QFETCH(QString, widget);
    QFETCH(int, secondRow);
    QFETCH(int, gapMs);
    QFETCH(QStringList, expected);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    // Both bars are zeroed so the rows tapped here sit at their unscrolled positions in the
    // viewport.
    w->horizontalScrollBar()->setValue(0);
    w->verticalScrollBar()->setValue(0);
    const QPoint first = widget == QLatin1String("area") ? QPoint(50, 50) : cellPoint(w, 1);
    const QPoint second = widget == QLatin1String("area") ? QPoint(60, 80) : cellPoint(w, secondRow);
    // Moving the clock 5 s ahead keeps the first tap clear of any earlier time the view measured
    // from; firstPressIsNoDoubleClick covers the case without this step.
    BX_Util_Clock::advance(5000);
    tap(w->viewport(), first);
    BX_Util_Clock::advance(gapMs);
    tap(w->viewport(), second);
    QCOMPARE(h.log, expected);
}

void TstClicks::firstPressIsNoDoubleClick_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("table") << "table";
    QTest::newRow("tree") << "tree";
}

// A view built a moment ago has seen no press yet: a first quick tap is a
// click, not the second half of a double click.
void TstClicks::firstPressIsNoDoubleClick()
{
    QFETCH(QString, widget);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    w->verticalScrollBar()->setValue(0);
    // No clock step comes before this tap, so the view's state at construction must not count as a
    // recent press.
    tap(w->viewport(), cellPoint(w, 0));
    QCOMPARE(h.log, QStringList{QStringLiteral("clicked")});
}

void TstClicks::platformDoubleClickEventCountsAsPress_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("table") << "table";
    QTest::newRow("tree") << "tree";
}

// A platform that turns the second quick press into a double-click event
// still gets a double click out of the gesture, and the view's own
// double-click handling (editing, expanding) never runs.
void TstClicks::platformDoubleClickEventCountsAsPress()
{
    QFETCH(QString, widget);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    w->horizontalScrollBar()->setValue(0);
    w->verticalScrollBar()->setValue(0);
    auto *view = qobject_cast<QAbstractItemView *>(w);
    QSignalSpy ownDoubleClick(view, &QAbstractItemView::doubleClicked);
    const QPoint at = cellPoint(w, 2);
    BX_Util_Clock::advance(5000);
    tap(w->viewport(), at);
    BX_Util_Clock::advance(100);
    // The second press is sent by hand as a MouseButtonDblClick event with the button held. The
    // view must treat it like a plain press, and the following release then completes the double
    // click.
    const QPointF global = w->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->viewport(), &dbl);
    BX_Util_Clock::advance(100);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->viewport(), &release);
    QCOMPARE(h.log, (QStringList{QStringLiteral("clicked"), QStringLiteral("doubleClicked")}));
    // QAbstractItemView's own doubleClicked must stay silent, which shows the base view's
    // double-click handling was not reached.
    QCOMPARE(ownDoubleClick.count(), 0);
    // Only the tree has items that expand; item 2 staying collapsed shows the default double-click
    // expand did not run.
    if (auto *tree = qobject_cast<QTreeWidget *>(w))
        QVERIFY(!tree->topLevelItem(2)->isExpanded());
}

void TstClicks::branchToggleInIndentation()
{
    Harness h;
    auto *tree = qobject_cast<BX_UI_ExplorerTreeWidget *>(h.make(QStringLiteral("tree")));
    tree->horizontalScrollBar()->setValue(0);
    tree->verticalScrollBar()->setValue(0);
    QTreeWidgetItem *item = tree->topLevelItem(1);
    const QRect rect = tree->visualItemRect(item);
    // The tap point lies 5 px left of the item's rect, which is in its indentation. The row must
    // start more than 5 px in for that point to stay inside the viewport.
    QVERIFY(rect.left() > 5);
    const QPoint inIndentation(rect.left() - 5, rect.center().y());
    BX_Util_Clock::advance(5000);

    // A quick tap in the indentation toggles the branch and logs no click.
    tap(tree->viewport(), inIndentation);
    QVERIFY(item->isExpanded());
    QCOMPARE(h.log, QStringList());
    // 1000 ms between the taps keeps them from forming a double tap, so each one toggles on its
    // own.
    BX_Util_Clock::advance(1000);
    tap(tree->viewport(), inIndentation);
    QVERIFY(!item->isExpanded());
    QCOMPARE(h.log, QStringList());

    // right of the indentation the same tap is a click and toggles nothing
    BX_Util_Clock::advance(1000);
    tap(tree->viewport(), QPoint(rect.left() + 5, rect.center().y()));
    QVERIFY(!item->isExpanded());
    QCOMPARE(h.log, QStringList{QStringLiteral("clicked")});

    // a slow release in the indentation does nothing at all
    BX_Util_Clock::advance(1000);
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, inIndentation);
    BX_Util_Clock::advance(600);
    // Held 600 ms, past the 500 ms click limit, the release neither toggles the branch nor adds a
    // click, so the log keeps only the earlier click.
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, inIndentation);
    QVERIFY(!item->isExpanded());
    QCOMPARE(h.log, QStringList{QStringLiteral("clicked")});
}

void TstClicks::clickClearsSelection_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("kept");
    QTest::newRow("table") << "table" << false;
    // The "keeptable" widget keeps its selection across a click; the others drop it.
    QTest::newRow("table keeping its selection") << "keeptable" << true;
    QTest::newRow("tree") << "tree" << false;
}

void TstClicks::clickClearsSelection()
{
    QFETCH(QString, widget);
    QFETCH(bool, kept);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    w->verticalScrollBar()->setValue(0);
    auto *view = qobject_cast<QAbstractItemView *>(w);
    // Row 3 is selected first, so a tap on row 1 shows whether a click clears the selection.
    view->selectionModel()->select(view->model()->index(3, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QVERIFY(view->selectionModel()->hasSelection());
    BX_Util_Clock::advance(5000);
    tap(w->viewport(), cellPoint(w, 1));
    QCOMPARE(h.log, QStringList{QStringLiteral("clicked")});
    QCOMPARE(view->selectionModel()->hasSelection(), kept);
    // the press never selects on its own
    QVERIFY(!view->selectionModel()->isRowSelected(1, QModelIndex()));
}

// An owner may close and delete the table from its click handler.
void TstClicks::clickThatDeletesTheView()
{
    Harness h;
    QAbstractScrollArea *w = h.make(QStringLiteral("table"));
    QObject::connect(qobject_cast<BX_UI_ViewWidget_TableView *>(w), &BX_UI_ViewWidget_TableView::mouseClicked,
                     [&h] { h.widget.reset(); });
    // A QPointer becomes null when its object is deleted, so it shows that the viewport went with
    // the table.
    QPointer<QWidget> viewport = w->viewport();
    const QPointF at(50, 50);
    // The events are sent straight to the viewport, and the release must return normally even
    // though the view is deleted while handling it.
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    BX_Util_Clock::advance(100);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    QVERIFY(!h.widget);
    QVERIFY(viewport.isNull());
}

void TstClicks::filterKeyMode()
{
    Harness h;
    auto *table = qobject_cast<BX_UI_ViewWidget_TableView *>(h.make(QStringLiteral("table")));
    table->setCurrentIndex(table->model()->index(5, 2));
    QSignalSpy keys(table, &BX_UI_ViewWidget_TableView::filterKeyPressed);

    // Without filter mode, Down moves the current index from row 5 to 6 like an ordinary view and
    // emits nothing.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 6);
    QCOMPARE(keys.count(), 0);

    // In filter mode the key is only reported, with the key code as the first argument, and the
    // current index stays at row 6.
    table->setFilterKeyPressEvent(true);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 6);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Down));
}

void TstClicks::treeKeysBecomeSignals()
{
    Harness h;
    auto *tree = qobject_cast<BX_UI_ExplorerTreeWidget *>(h.make(QStringLiteral("tree")));
    QSignalSpy keys(tree, &BX_UI_ExplorerTreeWidget::keyPressed);
    // The key is sent to the viewport, not the tree. keyPressed carries the key and then the
    // modifiers, and the event must still be accepted afterwards.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
    QCoreApplication::sendEvent(tree->viewport(), &press);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Delete));
    QCOMPARE(keys.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QVERIFY(press.isAccepted());
}

BX_TEST_CLASS(TstClicks)
#include "tst_clicks.moc"
