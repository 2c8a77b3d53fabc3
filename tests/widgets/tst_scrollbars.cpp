// The scroll bars of the touch widgets show only while the user touches,
// scrolls or steps through them; the shared up and down arrows reach a
// table or scroll area only while it is shown, and it tells the facade
// whether up and down are still possible.
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"

#include <QSignalSpy>
#include <QWheelEvent>

using namespace BX_TestGestures;

namespace {

// Shown means both policies are AsNeeded, and hidden means neither is. A mixed state is warned
// about and counted as hidden.
bool barsShown(QAbstractScrollArea *w)
{
    const bool vertical = w->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const bool horizontal = w->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    if (vertical != horizontal)
        qWarning("the two scroll-bar policies differ");
    return vertical && horizontal;
}

// Sends one synchronous wheel event at viewport point (100, 100), with no scroll phase and not
// inverted.
void wheel(QAbstractScrollArea *w, Qt::KeyboardModifiers modifiers, const QPoint &pixel, const QPoint &angle)
{
    const QPointF at(100, 100);
    QWheelEvent event(at, w->viewport()->mapToGlobal(at), pixel, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(w->viewport(), &event);
}

// the vertical step of the shared arrows: half of the 1080 px screen height
constexpr int arrowStep = 540;

}

class TstScrollBars : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void pressAndReleaseTimeline();
    // The three timeline tests reuse the same rows: table, tree and area.
    void pressAndReleaseTimeline_data() { widgets_data(); }
    void wheelShowsThenHides();
    void wheelShowsThenHides_data() { widgets_data(); }
    void arrowStepShowsThenHides();
    void arrowStepShowsThenHides_data() { widgets_data(); }
    void sharedArrowsOnlyWhileShown_data();
    void sharedArrowsOnlyWhileShown();
    void enableUpDownAtTheEnds_data();
    void enableUpDownAtTheEnds();
    void treeReportsVerticalChangesOnly();
};

void TstScrollBars::widgets_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("table") << "table";
    QTest::newRow("tree") << "tree";
    QTest::newRow("area") << "area";
}

void TstScrollBars::pressAndReleaseTimeline()
{
    QFETCH(QString, widget);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    QVERIFY(!barsShown(w));
    QTest::mousePress(w->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    // A held press shows the bars after exactly 1000 ms: at 999 ms they are still hidden, at 1000
    // ms they show.
    BX_Util_Clock::advance(999);
    QVERIFY(!barsShown(w));
    BX_Util_Clock::advance(1);
    QVERIFY(barsShown(w));
    BX_Util_Clock::advance(3000);
    QTest::mouseRelease(w->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    // After the release they stay for 999 ms and hide at 1000 ms.
    BX_Util_Clock::advance(999);
    QVERIFY(barsShown(w));
    BX_Util_Clock::advance(1);
    QVERIFY(!barsShown(w));

    // a release before the second is up stops the show timer
    QTest::mousePress(w->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    BX_Util_Clock::advance(300);
    QTest::mouseRelease(w->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    // The press lasted only 300 ms, so even 5000 ms later nothing has been shown.
    BX_Util_Clock::advance(5000);
    QVERIFY(!barsShown(w));

    // a press stops the hide timer of the release before it
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QTest::mousePress(w->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    BX_Util_Clock::advance(5000);
    QVERIFY(barsShown(w));
}

void TstScrollBars::wheelShowsThenHides()
{
    QFETCH(QString, widget);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    // A backward notch (−120) scrolls down, which the greater vertical value confirms. It shows
    // the bars at once, and they hide 1000 ms later.
    wheel(w, Qt::NoModifier, QPoint(), QPoint(0, -120));
    QVERIFY(barsShown(w));
    QVERIFY(h.values().y() > startVertical);
    BX_Util_Clock::advance(999);
    QVERIFY(barsShown(w));
    BX_Util_Clock::advance(1);
    QVERIFY(!barsShown(w));
}

void TstScrollBars::arrowStepShowsThenHides()
{
    QFETCH(QString, widget);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    w->verticalScrollBar()->setValue(0);
    // The slot is called by name through the meta-object, so it must stay invokable. One step is
    // 540, clamped to the maximum: with a maximum of 300 the value becomes 300.
    QVERIFY(QMetaObject::invokeMethod(w, "on_downClicked"));
    QCOMPARE(h.values().y(), qMin(arrowStep, w->verticalScrollBar()->maximum()));
    QVERIFY(barsShown(w));
    BX_Util_Clock::advance(1000);
    QVERIFY(!barsShown(w));
    // Since one step is at least the current value, a step up from there lands on 0.
    QVERIFY(QMetaObject::invokeMethod(w, "on_upClicked"));
    QCOMPARE(h.values().y(), 0);
}

void TstScrollBars::sharedArrowsOnlyWhileShown_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("table") << "table";
    QTest::newRow("area") << "area";
}

void TstScrollBars::sharedArrowsOnlyWhileShown()
{
    QFETCH(QString, widget);
    Harness h;
    // The spy exists before make, so the emission at showing is caught.
    QSignalSpy enable(h.db.get(), &BX_DataBase::enableUpDown);
    QAbstractScrollArea *w = h.make(widget);
    // showing it told the facade at once
    QVERIFY(!enable.isEmpty());
    w->verticalScrollBar()->setValue(100);
    emit h.db->downClicked();
    // A facade down click moves the shown widget by one step, from 100 to 640. Up brings it back
    // to 100.
    QCOMPARE(h.values().y(), 100 + arrowStep);
    emit h.db->upClicked();
    QCOMPARE(h.values().y(), 100);

    w->hide();
    emit h.db->downClicked();
    emit h.db->downClicked();
    // While hidden, both down clicks are ignored.
    QCOMPARE(h.values().y(), 100);

    // shown again, it follows again, and only once per click
    enable.clear();
    w->show();
    QCOMPARE(enable.count(), 1);
    // The first argument says whether up is possible and the second whether down is. At 100 both
    // are.
    QCOMPARE(enable.at(0).at(0).toBool(), true);
    QCOMPARE(enable.at(0).at(1).toBool(), true);
    emit h.db->downClicked();
    // One click moves one step, from 100 to 640, so showing again does not add a second
    // connection.
    QCOMPARE(h.values().y(), 100 + arrowStep);
}

void TstScrollBars::enableUpDownAtTheEnds_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("atTop");
    QTest::newRow("table at the top") << "table" << true;
    QTest::newRow("table at the bottom") << "table" << false;
    QTest::newRow("area at the top") << "area" << true;
    QTest::newRow("area at the bottom") << "area" << false;
}

void TstScrollBars::enableUpDownAtTheEnds()
{
    QFETCH(QString, widget);
    QFETCH(bool, atTop);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    QScrollBar *bar = w->verticalScrollBar();
    QSignalSpy enable(h.db.get(), &BX_DataBase::enableUpDown);
    // The old SIGNAL macro is used because w is only known as a QAbstractScrollArea.
    QSignalSpy changed(w, SIGNAL(scrollbarChanged()));
    // Starting 10 from the end means one step reaches the end and is clamped.
    bar->setValue(atTop ? bar->minimum() + 10 : bar->maximum() - 10);
    const char *toTheEnd = atTop ? "on_upClicked" : "on_downClicked";
    QVERIFY(QMetaObject::invokeMethod(w, toTheEnd));
    QCOMPARE(bar->value(), atTop ? bar->minimum() : bar->maximum());
    // At the top, up is no longer possible (false) and down is (true). At the bottom it is the
    // other way round.
    QCOMPARE(enable.last().at(0).toBool(), !atTop);
    QCOMPARE(enable.last().at(1).toBool(), atTop);
    QVERIFY(!changed.isEmpty());
    // a further step changes nothing and stays at the end
    enable.clear();
    QVERIFY(QMetaObject::invokeMethod(w, toTheEnd));
    QCOMPARE(bar->value(), atTop ? bar->minimum() : bar->maximum());
    // A step that leaves the value unchanged sends no enableUpDown.
    QCOMPARE(enable.count(), 0);
}

void TstScrollBars::treeReportsVerticalChangesOnly()
{
    Harness h;
    auto *tree = qobject_cast<BX_UI_ExplorerTreeWidget *>(h.make(QStringLiteral("tree")));
    QSignalSpy enable(h.db.get(), &BX_DataBase::enableUpDown);
    QSignalSpy changed(tree, &BX_UI_ExplorerTreeWidget::scrollbarChanged);
    tree->horizontalScrollBar()->setValue(10);
    // Horizontal changes do not emit scrollbarChanged; the vertical change below emits it once.
    QCOMPARE(changed.count(), 0);
    tree->verticalScrollBar()->setValue(10);
    QCOMPARE(changed.count(), 1);
    // the tree has its own arrows: the shared ones do not reach it
    emit h.db->downClicked();
    QCOMPARE(tree->verticalScrollBar()->value(), 10);
    QCOMPARE(enable.count(), 0);
    tree->verticalScrollBar()->setValue(0);
    QVERIFY(!tree->isScrollUpPossible());
    QVERIFY(tree->isScrollDownPossible());
    tree->on_downClicked();
    // The tree's own down slot moves one step, clamped to the maximum.
    QCOMPARE(tree->verticalScrollBar()->value(), qMin(arrowStep, tree->verticalScrollBar()->maximum()));
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    tree->on_downClicked();
    // At the maximum a further step keeps down impossible, while up stays possible.
    QVERIFY(!tree->isScrollDownPossible());
    QVERIFY(tree->isScrollUpPossible());
}

BX_TEST_CLASS(TstScrollBars)
#include "tst_scrollbars.moc"
