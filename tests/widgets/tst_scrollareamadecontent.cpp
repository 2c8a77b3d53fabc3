// The touch scroll area with a content it has made in its viewport: the
// content is made under the area's sheet, is the area's widget, and looks and
// behaves exactly as the same content given to the area after it was made
// elsewhere (the games' half and evaluation pages use this form).
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QWheelEvent>

using namespace BX_TestGestures;

namespace {

// a small panel of the kinds the games' pages hold: labels with and without
// their own sheet, a sunken line, a checkable button, more rows than the area
// shows
QWidget *makePanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *grid = new QGridLayout(panel);
    for (int row = 0; row < 14; ++row) {
        auto *name = new QLabel(QStringLiteral("Spieler %1").arg(row + 1), panel);
        auto *figure = new QLabel(QString::number(row * 7 % 10) + QStringLiteral(" %"), panel);
        if (row % 3 == 0)
            figure->setStyleSheet(QStringLiteral("QLabel { color: #7fd67f; }"));
        auto *line = new QFrame(panel);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(name, 2 * row, 0);
        grid->addWidget(figure, 2 * row, 1);
        grid->addWidget(line, 2 * row + 1, 0, 1, 2);
    }
    auto *button = new QPushButton(QStringLiteral("Position"), panel);
    button->setCheckable(true);
    button->setChecked(true);
    grid->addWidget(button, 0, 2);
    return panel;
}

} // namespace

class TstScrollAreaMadeContent : public QObject
{
    Q_OBJECT

private slots:
    void madeInTheViewportUnderTheSheet();
    void looksAsTheGivenContent_data();
    void looksAsTheGivenContent();
    void zoomsAndScrollsAsBefore();
};

void TstScrollAreaMadeContent::madeInTheViewportUnderTheSheet()
{
    Harness h;
    QWidget *madeIn = nullptr;
    QString sheetWhenMade;
    QWidget *made = nullptr;
    BX_UI_ViewWidget_ScrollArea area(h.db.get(), nullptr, false, [&](QWidget *parent) {
        madeIn = parent;
        sheetWhenMade = parent->parentWidget() ? parent->parentWidget()->styleSheet() : QString();
        made = makePanel(parent);
        return made;
    });
    QCOMPARE(madeIn, area.viewport());
    QVERIFY(made);
    QCOMPARE(area.widget(), made);
    QCOMPARE(area.contentWidget, made);
    QCOMPARE(made->parentWidget(), area.viewport());
    // the area had its sheet, and the one it keeps, before the content came
    QVERIFY(!sheetWhenMade.isEmpty());
    QCOMPARE(sheetWhenMade, area.styleSheet());
    QVERIFY(sheetWhenMade.contains(QStringLiteral("background-color: #565352")));
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TstScrollAreaMadeContent::looksAsTheGivenContent_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scrolled");
    QTest::newRow("taller than the area") << QSize(360, 240) << 0;
    QTest::newRow("scrolled down") << QSize(360, 240) << 120;
    QTest::newRow("all of it shown") << QSize(420, 1200) << 0;
}

void TstScrollAreaMadeContent::looksAsTheGivenContent()
{
    QFETCH(QSize, size);
    QFETCH(int, scrolled);
    Harness h;
    // both in a splitter with a sheet of its own, as on the games' pages
    QSplitter host(Qt::Vertical);
    host.setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #222220; }"));
    QWidget *given = makePanel(&host);
    auto *before = new BX_UI_ViewWidget_ScrollArea(h.db.get(), given, &host, false);
    auto *after = new BX_UI_ViewWidget_ScrollArea(h.db.get(), &host, false, [](QWidget *parent) {
        return makePanel(parent);
    });
    host.addWidget(before);
    host.addWidget(after);
    host.resize(size.width(), 2 * size.height() + host.handleWidth());
    host.setSizes({size.height(), size.height()});
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(before->size(), after->size());
    before->verticalScrollBar()->setValue(scrolled);
    after->verticalScrollBar()->setValue(scrolled);
    QCoreApplication::processEvents();
    QCOMPARE(after->widget()->size(), before->widget()->size());
    QCOMPARE(after->verticalScrollBar()->maximum(), before->verticalScrollBar()->maximum());
    const QList<QLabel *> a = after->widget()->findChildren<QLabel *>();
    const QList<QLabel *> b = before->widget()->findChildren<QLabel *>();
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(a.at(i)->geometry(), b.at(i)->geometry());
        QCOMPARE(a.at(i)->font(), b.at(i)->font());
    }
    const QImage shownBefore = before->grab().toImage();
    const QImage shownAfter = after->grab().toImage();
    QCOMPARE(shownAfter.size(), shownBefore.size());
    QVERIFY2(shownAfter == shownBefore, "the made content is drawn differently from the given one");
}

void TstScrollAreaMadeContent::zoomsAndScrollsAsBefore()
{
    Harness h;
    BX_UI_ViewWidget_ScrollArea area(h.db.get(), nullptr, false, [](QWidget *parent) { return makePanel(parent); });
    QStringList log;
    connect(&area, &BX_UI_ViewWidget_ScrollArea::increaseClicked, this, [&log] { log << QStringLiteral("increase"); });
    connect(&area, &BX_UI_ViewWidget_ScrollArea::decreaseClicked, this, [&log] { log << QStringLiteral("decrease"); });
    area.resize(360, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(area.verticalScrollBar()->maximum() > 0);
    const QPointF at(100, 100);
    QWheelEvent zoom(at, area.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area.viewport(), &zoom);
    QCOMPARE(log, QStringList{QStringLiteral("increase")});
    QCOMPARE(area.verticalScrollBar()->value(), 0);
    QWheelEvent down(at, area.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area.viewport(), &down);
    QCOMPARE(log.size(), 1);
    QVERIFY(area.verticalScrollBar()->value() > 0);
}

BX_TEST_CLASS(TstScrollAreaMadeContent)
#include "tst_scrollareamadecontent.moc"
