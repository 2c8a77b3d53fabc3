// One table of gestures, played on the gesture table view, the explorer tree
// and the touch scroll area with the hand-driven clock: what scrolls and
// which signals come out.
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"

#include <QSignalSpy>

using namespace BX_TestGestures;

// Each case builds its own Harness, plays a script on the viewport from (150, 120) and checks the
// change of the bar values and the logged signals.
class TstGestures : public QObject
{
    Q_OBJECT

private slots:
    void gestures_data();
    void gestures();
    void rawMouse_data();
    void rawMouse();
    void movesWithoutButtonDoNothing_data();
    void movesWithoutButtonDoNothing();
};

void TstGestures::gestures_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("scrolled");     // change of (horizontal, vertical) value
    QTest::addColumn<QStringList>("expected"); // of the table and the tree; the area reports none

    struct Case
    {
        const char *name;
        const char *script;
        QPoint scrolled;
        QStringList signalNames;
    };
    const QStringList click = {QStringLiteral("clicked")};
    const QStringList longPress = {QStringLiteral("longPressed")};
    // Judging by the case names, t moves the clock by the given ms, m moves relative to the press,
    // r releases and d presses again. Dragging 50 px down lowers the vertical value by 50, so the
    // content follows the pointer.
    const QList<Case> cases = {
        {"tap", "t100 r", QPoint(0, 0), click},
        {"release at 499 ms is a click", "t499 r", QPoint(0, 0), click},
        {"release at 500 ms reports nothing", "t500 r", QPoint(0, 0), {}},
        {"a clock step backwards is no long hold", "t-5000 t100 r", QPoint(0, 0), click},
        {"30 px within the first second scrolls nothing", "t200 m30,0 t100 r", QPoint(0, 0), click},
        {"40 px on the circle within the first second scrolls nothing", "t200 m0,40 r", QPoint(0, 0), click},
        {"50 px down within the first second drags", "t100 m0,50 r", QPoint(0, -50), click},
        {"after dragging, moves inside the circle leave the content", "t100 m0,50 m0,10 r", QPoint(0, -50), click},
        {"after the first second 25 right 20 down drags", "t1100 m25,20 r", QPoint(-25, -20), {}},
        {"after the first second a Manhattan 40 does not drag", "t1100 m20,20 r", QPoint(0, 0), {}},
        {"after the first second a return to the press scrolls back", "t100 m0,60 t1000 m0,0 r", QPoint(0, 0), {}},
        {"held still 1500 ms is a long press", "t1499 t1 t100 r", QPoint(0, 0), longPress},
        {"a small wobble still is a long press", "t200 m10,10 t1300 r", QPoint(0, 0), longPress},
        {"a drag suppresses the long press", "t100 m0,60 t1500 r", QPoint(0, -60), {}},
        {"a drag after the long press scrolls", "t1600 m-45,0 r", QPoint(45, 0), longPress},
    };
    // Every case runs on all three widgets, and the area is expected to log no signals at all.
    for (const QString &widget : {QStringLiteral("table"), QStringLiteral("tree"), QStringLiteral("area")}) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", qPrintable(widget), c.name)
                << widget << QString::fromLatin1(c.script) << c.scrolled
                << (widget == QLatin1String("area") ? QStringList() : c.signalNames);
        }
    }
}

// the explorer elides its entries instead of scrolling sideways
static bool sidewaysScrolls(const QString &widget)
{
    // The tree never scrolls sideways, so only the vertical part of its expected change is
    // compared.
    return widget != QLatin1String("tree");
}

static QPoint startOf(const QString &widget)
{
    // The harness starts every widget at startVertical, and at startHorizontal except the tree,
    // which stays at 0 sideways.
    return QPoint(sidewaysScrolls(widget) ? startHorizontal : 0, startVertical);
}

void TstGestures::gestures()
{
    QFETCH(QString, widget);
    QFETCH(QString, script);
    QFETCH(QPoint, scrolled);
    QFETCH(QStringList, expected);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    // Checks compare the change from the start values, so the start position itself does not
    // matter beyond the first check.
    const QPoint before = h.values();
    QCOMPARE(before, startOf(widget));
    play(w->viewport(), QPoint(150, 120), script);
    QCOMPARE(h.values() - before, sidewaysScrolls(widget) ? scrolled : QPoint(0, scrolled.y()));
    QCOMPARE(h.log, expected);
}

void TstGestures::rawMouse_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("scrolled");
    QTest::addColumn<QStringList>("expected");
    // The raw table reports press, move and release signals instead of clicks, and it still drags.
    QTest::newRow("tap reports press and release, no click")
        << "t100 r" << QPoint(0, 0) << QStringList{QStringLiteral("pressed"), QStringLiteral("released")};
    QTest::newRow("moves with a held button are reported and still drag")
        << "t100 m0,10 m0,50 r" << QPoint(0, -50)
        << QStringList{QStringLiteral("pressed"), QStringLiteral("moved"), QStringLiteral("moved"),
                       QStringLiteral("released")};
    QTest::newRow("holding reports the long press too")
        << "t1500 r" << QPoint(0, 0)
        << QStringList{QStringLiteral("pressed"), QStringLiteral("longPressed"), QStringLiteral("released")};
    const QStringList twoTaps = {QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("pressed"),
                                 QStringLiteral("released")};
    // The double click comes only after the second release. A press 500 ms after the first, a hold
    // of 500 ms, or a drag all prevent it.
    QTest::newRow("a double tap reports the double click after its release")
        << "t100 r t100 d t100 r" << QPoint(0, 0) << (twoTaps + QStringList{QStringLiteral("doubleClicked")});
    QTest::newRow("a second press after the click window is no double tap")
        << "t100 r t400 d t100 r" << QPoint(0, 0) << twoTaps;
    QTest::newRow("a second press held past the click window is no double tap")
        << "t100 r t100 d t500 r" << QPoint(0, 0) << twoTaps;
    QTest::newRow("a second press that drags is no double tap")
        << "t100 r t100 d m0,50 r" << QPoint(0, -50)
        << QStringList{QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("pressed"),
                       QStringLiteral("moved"), QStringLiteral("released")};
}

void TstGestures::rawMouse()
{
    QFETCH(QString, script);
    QFETCH(QPoint, scrolled);
    QFETCH(QStringList, expected);
    Harness h;
    QAbstractScrollArea *w = h.make(QStringLiteral("rawtable"));
    const QPoint before = h.values();
    play(w->viewport(), QPoint(150, 120), script);
    QCOMPARE(h.values() - before, scrolled);
    QCOMPARE(h.log, expected);
}

void TstGestures::movesWithoutButtonDoNothing_data()
{
    QTest::addColumn<QString>("widget");
    for (const char *w : {"rawtable", "tree", "area"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TstGestures::movesWithoutButtonDoNothing()
{
    QFETCH(QString, widget);
    Harness h;
    QAbstractScrollArea *w = h.make(widget);
    // The clock moves past the long-press time, so a move with no button held would expose any
    // hold or drag handling that wrongly reacts to it.
    BX_Util_Clock::advance(2000);
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 250), w->viewport()->mapToGlobal(QPointF(300, 250)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->viewport(), &move);
    QCOMPARE(h.values(), startOf(widget));
    QCOMPARE(h.log, QStringList());
}

BX_TEST_CLASS(TstGestures)
#include "tst_gestures.moc"
