// The touch scroll area: Ctrl + wheel as zoom requests, its own content,
// what its filter consumes and passes on, and the drag state its instances
// share.
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace BX_TestGestures;

// h.log collects the zoom requests as "increase" or "decrease". h.values() returns the horizontal
// and vertical scroll values, which start at startHorizontal and startVertical.
class TstScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void ownContentKeepsItsWidth();
    void givenContent();
    void releaseAfterDrag_data();
    void releaseAfterDrag();
    void tapOnContentButtonNeverReachesTheFilter();
    void dragStateIsShared();
};

void TstScrollArea::ctrlWheelZooms_data()
{
    QTest::addColumn<QPoint>("pixelDelta");
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<QStringList>("expected");
    const QStringList in = {QStringLiteral("increase")};
    const QStringList out = {QStringLiteral("decrease")};
    // One wheel notch forward, 120 in angle units and no pixel delta, asks for one zoom in.
    QTest::newRow("wheel forward, angle only") << QPoint() << QPoint(0, 120) << in;
    QTest::newRow("wheel backward, angle only") << QPoint() << QPoint(0, -120) << out;
    QTest::newRow("touchpad forward") << QPoint(0, 6) << QPoint(0, 48) << in;
    QTest::newRow("touchpad backward") << QPoint(0, -6) << QPoint(0, -48) << out;
    // When the pixel delta is non-zero, its sign wins. Here pixels +3 against angle −120 still ask
    // for "increase".
    QTest::newRow("pixels decide over the angle") << QPoint(0, 3) << QPoint(0, -120) << in;
    QTest::newRow("zero step") << QPoint() << QPoint() << QStringList();
    // A step with no vertical part asks for nothing, just like a zero step.
    QTest::newRow("sideways only") << QPoint(5, 0) << QPoint(40, 0) << QStringList();
}

void TstScrollArea::ctrlWheelZooms()
{
    QFETCH(QPoint, pixelDelta);
    QFETCH(QPoint, angleDelta);
    QFETCH(QStringList, expected);
    Harness h;
    QAbstractScrollArea *w = h.make(QStringLiteral("area"));
    const QPointF at(100, 100);
    QWheelEvent event(at, w->viewport()->mapToGlobal(at), pixelDelta, angleDelta, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so h.log is complete when it is compared.
    QCoreApplication::sendEvent(w->viewport(), &event);
    QCOMPARE(h.log, expected);
    // under Ctrl nothing scrolls and the bars stay hidden
    QCOMPARE(h.values(), QPoint(startHorizontal, startVertical));
    QCOMPARE(w->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // the same step without Ctrl scrolls and asks for no zoom
    if (angleDelta.y() != 0) {
        h.log.clear();
        QWheelEvent plain(at, w->viewport()->mapToGlobal(at), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w->viewport(), &plain);
        QCOMPARE(h.log, QStringList());
        // Without Ctrl the same delta changes the vertical value. The direction is not checked
        // here.
        QVERIFY(h.values().y() != startVertical);
    }
}

void TstScrollArea::ownContentKeepsItsWidth()
{
    Harness h;
    // With no content given, the area makes its own contentWidget. The test fills it afterwards.
    BX_UI_ViewWidget_ScrollArea area(h.db.get(), nullptr, false);
    auto *layout = new QVBoxLayout(area.contentWidget);
    auto *label = new QLabel(QStringLiteral("Angriff"));
    label->setFixedSize(120, 40);
    layout->addWidget(label);
    area.resize(600, 300);
    area.show();
    // Posted layout requests are delivered first, so the geometry below is final.
    QCoreApplication::sendPostedEvents();
    // The made content sits inside area.widget() rather than being it. In givenContent the two are
    // the same widget.
    QCOMPARE(area.contentWidget->parentWidget(), area.widget());
    // The content keeps its hinted width, 10 px from the left. In a 600 px area its right edge
    // stays more than 100 px short of the inner widget's width.
    QCOMPARE(area.contentWidget->x(), 10);
    QCOMPARE(area.contentWidget->width(), area.contentWidget->sizeHint().width());
    QVERIFY(area.contentWidget->geometry().right() < area.widget()->width() - 100);
    QCOMPARE(area.frameShape(), QFrame::Box);
    QCOMPARE(area.frameShadow(), QFrame::Raised);
    QVERIFY(area.widgetResizable());
    // 1080 px screen: font 16 px, scroll bars 11.2 px
    QVERIFY(area.styleSheet().contains(QStringLiteral("font-size: 16px; font-weight: bold; }")));
    QVERIFY(area.styleSheet().contains(QStringLiteral("width:11.2px")));
    // The inner widget carries the same sheet text as the area.
    QCOMPARE(area.widget()->styleSheet(), area.styleSheet());
}

void TstScrollArea::givenContent()
{
    Harness h;
    auto *content = new QWidget;
    // Given content becomes the area's widget directly. Horizontal scrolling is off, and the
    // viewport does not track mouse moves.
    BX_UI_ViewWidget_ScrollArea area(h.db.get(), content, nullptr, true);
    QCOMPARE(area.contentWidget, content);
    QCOMPARE(area.widget(), content);
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!area.viewport()->testAttribute(Qt::WA_MouseTracking));
}

void TstScrollArea::releaseAfterDrag_data()
{
    QTest::addColumn<bool>("consumeDragRelease");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<bool>("consumed");
    // Only the consume flag together with a real drag makes the filter swallow the release. A
    // tap's release, or any release with the flag off, passes on.
    QTest::newRow("consuming, after a drag") << true << true << true;
    QTest::newRow("consuming, after a tap") << true << false << false;
    QTest::newRow("passing on, after a drag") << false << true << false;
}

void TstScrollArea::releaseAfterDrag()
{
    QFETCH(bool, consumeDragRelease);
    QFETCH(bool, drag);
    QFETCH(bool, consumed);
    Harness h;
    auto *content = new QWidget;
    // 2000×2000 content in a 400×300 area leaves room to scroll.
    content->setFixedSize(2000, 2000);
    BX_UI_ViewWidget_ScrollArea area(h.db.get(), content, nullptr, consumeDragRelease);
    area.resize(400, 300);
    area.show();
    // Starting at 400, a 60 px drag down gives 400 − (160 − 100) = 340.
    area.verticalScrollBar()->setValue(400);
    QWidget *viewport = area.viewport();
    const QPointF at(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The filter is called directly, so the result is its own return value and not whether the
    // event reached a child.
    QVERIFY(area.eventFilter(viewport, &press));
    const QPointF to = drag ? QPointF(100, 160) : at;
    if (drag) {
        // The test clock moves 100 ms between press and move.
        BX_Util_Clock::advance(100);
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QVERIFY(area.eventFilter(viewport, &move));
        QCOMPARE(area.verticalScrollBar()->value(), 340);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCOMPARE(area.eventFilter(viewport, &release), consumed);
}

void TstScrollArea::tapOnContentButtonNeverReachesTheFilter()
{
    Harness h;
    BX_UI_ViewWidget_ScrollArea area(h.db.get(), nullptr, false);
    auto *layout = new QVBoxLayout(area.contentWidget);
    auto *button = new QPushButton(QStringLiteral("Tor"));
    layout->addWidget(button);
    area.resize(400, 300);
    area.show();
    QCoreApplication::sendPostedEvents();
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The timer is looked up by its object name. A press that reaches the filter starts it.
    auto *showTimer = area.findChild<BX_Util_ClockTimer *>(QStringLiteral("scrollbarShowTimer"));
    QVERIFY(showTimer);
    QTest::mousePress(button, Qt::LeftButton);
    // The button takes the press, so the area's show timer does not start.
    QVERIFY(!showTimer->isActive());
    BX_Util_Clock::advance(50);
    QTest::mouseRelease(button, Qt::LeftButton);
    // The click must arrive exactly once, so the release is not swallowed either.
    QCOMPARE(clicked.count(), 1);
    // a press on empty content reaches it
    QTest::mousePress(area.viewport(), Qt::LeftButton, {}, QPoint(380, 280));
    QVERIFY(showTimer->isActive());
}

// Only one pointer drags at a time: a press in any area resets the dragging
// flag and the values at the press for all of them.
void TstScrollArea::dragStateIsShared()
{
    Harness h;
    QAbstractScrollArea *first = h.make(QStringLiteral("area"));
    // The second area is built on the same db as the harness area.
    BX_UI_ViewWidget_ScrollArea second(h.db.get(), nullptr, false);
    second.contentWidget->setFixedSize(2000, 2000);
    second.resize(400, 300);
    second.show();
    // Value 100 becomes the vertical value recorded at the second area's press.
    second.verticalScrollBar()->setValue(100);

    QTest::mousePress(first->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    BX_Util_Clock::advance(100);
    QTest::mouseMove(first->viewport(), QPoint(100, 160));
    // A 60 px drag down in the first area lowers its vertical value by 60.
    QCOMPARE(h.values().y(), startVertical - 60);
    // the second area's press takes over the shared state
    QTest::mousePress(second.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    BX_Util_Clock::advance(1100);
    // This move goes to the first area again, but after the second's press. The shared values
    // recorded there are used: 100 minus the 70 px from y 100 to 170 gives 30.
    QTest::mouseMove(first->viewport(), QPoint(100, 170));
    // the first area scrolls from the values taken at the second's press
    QCOMPARE(h.values().y(), 100 - 70);
}

BX_TEST_CLASS(TstScrollArea)
#include "tst_scrollarea.moc"
