// The arrow-button frame beside a gesture table view.
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_TableviewArrowButtons.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace BX_TestGestures;

// Each slot gets a fresh Harness from init, and cleanup tears down the frame before that harness,
// because the frame was built with the harness database and its table shows the harness model.
class TstArrowButtons : public QObject
{
    Q_OBJECT

private slots:
    void init() { harness = std::make_unique<Harness>(); }
    void cleanup()
    {
        // The frame goes first because it was given the harness database and its table view uses
        // the harness model.
        frame.reset();
        harness.reset();
    }
    void plusAndMinusOnlyWhenAsked();
    void arrowsFollowTheTable();
    void allRowsFitDisablesBothArrows();
    void plusAndMinusOnlyReport();

private:
    BX_UI_ViewWidget_TableviewArrowButtons *makeFrame(int rows, bool plusMinus);
    std::unique_ptr<Harness> harness;
    std::unique_ptr<BX_UI_ViewWidget_TableviewArrowButtons> frame;
};

// Builds a rows x 2 standard model in the harness, a table view on it and the frame around that
// view. The frame is kept in the member so cleanup destroys it. The fixed 500 x 400 size lets the
// row count decide whether the table can scroll.
BX_UI_ViewWidget_TableviewArrowButtons *TstArrowButtons::makeFrame(int rows, bool plusMinus)
{
    harness->model = std::make_unique<QStandardItemModel>(rows, 2);
    auto *table = new BX_UI_ViewWidget_TableView(harness->db.get(), false, false);
    table->setModel(harness->model.get());
    frame = std::make_unique<BX_UI_ViewWidget_TableviewArrowButtons>(harness->db.get(), table, plusMinus);
    frame->resize(500, 400);
    frame->show();
    return frame.get();
}

void TstArrowButtons::plusAndMinusOnlyWhenAsked()
{
    BX_UI_ViewWidget_TableviewArrowButtons *f = makeFrame(100, false);
    QCOMPARE(f->objectName(), QStringLiteral("BX_UI_ViewWidget_TableviewArrowButtons"));
    QVERIFY(!f->getPlusButton()->isVisible());
    QVERIFY(!f->getMinusButton()->isVisible());
    QVERIFY(f->getArrowUpButton()->isVisible());
    QVERIFY(f->getArrowDownButton()->isVisible());
    // The frame moves the table into its child named "widget", so the view's parent is no longer
    // the frame itself.
    QCOMPARE(f->getTableView()->parentWidget(), f->findChild<QWidget *>(QStringLiteral("widget")));
    f->showPlusMinusButtons(true);
    QVERIFY(f->getPlusButton()->isVisible());
    QVERIFY(f->getMinusButton()->isVisible());
    // 1080 px screen: buttons of 32 x 32 px, the column left of the table
    for (QToolButton *b : {f->getPlusButton(), f->getMinusButton(), f->getArrowUpButton(), f->getArrowDownButton()}) {
        QCOMPARE(b->size(), QSize(32, 32));
        QCOMPARE(b->iconSize(), QSize(32, 32));
        // Every button's left edge must lie past the table's right edge.
        QVERIFY(b->x() > f->getTableView()->geometry().right());
    }
    // plus and minus sit above the arrows
    QVERIFY(f->getPlusButton()->y() < f->getMinusButton()->y());
    QVERIFY(f->getMinusButton()->y() < f->getArrowUpButton()->y());
    QVERIFY(f->getArrowUpButton()->y() < f->getArrowDownButton()->y());
    // Hiding works again after the buttons were shown.
    f->showPlusMinusButtons(false);
    QVERIFY(!f->getPlusButton()->isVisible());
}

void TstArrowButtons::arrowsFollowTheTable()
{
    // 200 rows overflow the 400 px frame, so the bar starts at 0 with room to scroll down.
    BX_UI_ViewWidget_TableviewArrowButtons *f = makeFrame(200, false);
    QScrollBar *bar = f->getTableView()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(!f->getArrowUpButton()->isEnabled());
    QVERIFY(f->getArrowDownButton()->isEnabled());
    // the disabled arrow draws its own, dimmer image
    const QIcon up = f->getArrowUpButton()->icon();
    QVERIFY(!up.isNull());
    // The disabled and normal pixmaps are compared as images, so the icon must really render a
    // different disabled state.
    QVERIFY(up.pixmap(QSize(32, 32), QIcon::Disabled).toImage() != up.pixmap(QSize(32, 32), QIcon::Normal).toImage());

    QTest::mouseClick(f->getArrowDownButton(), Qt::LeftButton);
    // One down click scrolls by 540. With maximum 300 the bar would stop at 300, which is why the
    // check takes the minimum.
    QCOMPARE(bar->value(), qMin(540, bar->maximum()));
    QVERIFY(f->getArrowUpButton()->isEnabled());
    QVERIFY(f->getArrowDownButton()->isEnabled());
    // With plus and minus hidden the table keeps its bar as needed; plusAndMinusOnlyReport checks
    // that showing them turns it off.
    QCOMPARE(f->getTableView()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // The bar is set directly, not through an arrow, so the arrows' enabled states must follow any
    // change of the bar value.
    bar->setValue(bar->maximum());
    QVERIFY(f->getArrowUpButton()->isEnabled());
    QVERIFY(!f->getArrowDownButton()->isEnabled());
    QTest::mouseClick(f->getArrowUpButton(), Qt::LeftButton);
    // An up click from the bottom goes back by 540, which expects a maximum of at least 540 with
    // 200 rows.
    QCOMPARE(bar->value(), bar->maximum() - 540);
}

void TstArrowButtons::allRowsFitDisablesBothArrows()
{
    // Two rows fit in the frame, so there is nothing to scroll and both arrows stay disabled, even
    // with plus and minus shown.
    BX_UI_ViewWidget_TableviewArrowButtons *f = makeFrame(2, true);
    QVERIFY(!f->getArrowUpButton()->isEnabled());
    QVERIFY(!f->getArrowDownButton()->isEnabled());
}

void TstArrowButtons::plusAndMinusOnlyReport()
{
    BX_UI_ViewWidget_TableviewArrowButtons *f = makeFrame(200, true);
    // The bar is set to 100 first, so the check below shows that plus and minus did not scroll the
    // table.
    f->getTableView()->verticalScrollBar()->setValue(100);
    QSignalSpy plus(f, &BX_UI_ViewWidget_TableviewArrowButtons::plusClicked);
    QSignalSpy minus(f, &BX_UI_ViewWidget_TableviewArrowButtons::minusClicked);
    QTest::mouseClick(f->getPlusButton(), Qt::LeftButton);
    QCOMPARE(plus.count(), 1);
    QCOMPARE(minus.count(), 0);
    QTest::mouseClick(f->getMinusButton(), Qt::LeftButton);
    QCOMPARE(plus.count(), 1);
    QCOMPARE(minus.count(), 1);
    QCOMPARE(f->getTableView()->verticalScrollBar()->value(), 100);
    QCOMPARE(f->getTableView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The arguments are plus, then minus: plus is disabled and minus stays enabled, and a click on
    // the disabled plus emits nothing.
    f->enablePlusMinusButtons(false, true);
    QVERIFY(!f->getPlusButton()->isEnabled());
    QVERIFY(f->getMinusButton()->isEnabled());
    QTest::mouseClick(f->getPlusButton(), Qt::LeftButton);
    QCOMPARE(plus.count(), 1);
}

BX_TEST_CLASS(TstArrowButtons)
#include "tst_arrowbuttons.moc"
