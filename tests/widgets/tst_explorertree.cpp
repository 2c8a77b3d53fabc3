// The explorer tree's own set-up: what the view does not do by itself, its
// sizes and style, and how they follow the explorer's size index.
#include "BX_TestGestureWidgets.h"
#include "BX_TestRegistry.h"

#include <QHeaderView>
#include <QSignalSpy>

using namespace BX_TestGestures;

class TstExplorerTree : public QObject
{
    Q_OBJECT

private slots:
    void setUp();
    void sizesFollowTheExplorerSizeIndex();
    void showingReportsTheScrollState();
};

void TstExplorerTree::setUp()
{
    Harness h;
    BX_UI_ExplorerTreeWidget tree(h.db.get());
    QVERIFY(tree.header()->isHidden());
    // the one column is as wide as the panel: long entries are elided, not scrolled to
    QVERIFY(tree.header()->stretchLastSection());
    QCOMPARE(tree.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(tree.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(tree.focusPolicy(), Qt::NoFocus);
    QCOMPARE(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(tree.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(tree.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(tree.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!tree.viewport()->testAttribute(Qt::WA_MouseTracking));
}

void TstExplorerTree::sizesFollowTheExplorerSizeIndex()
{
    Harness h;
    BX_UI_ExplorerTreeWidget tree(h.db.get());
    // 1080 px screen, size index 3 (factor 1.0): icons 12 px, font 16 px
    QCOMPARE(tree.iconSize(), QSize(12, 12));
    QVERIFY(tree.styleSheet().startsWith(
        QStringLiteral("QTreeWidget { color: #fff; background-color: #565352; gridline-color: #232222; "
                       "font-family: Helvetica; font-style: normal; font-size: 16px; font-weight: bold; }")));
    QVERIFY(tree.styleSheet().contains(QStringLiteral("height: 27.2px")));
    QVERIFY(tree.styleSheet().contains(QStringLiteral("width:11.2px")));
    QVERIFY(tree.styleSheet().contains(
        QStringLiteral("QTreeWidget::branch:open:has-children { image: url(:/images/branch_open.png); }")));

    // factor 1.4: 1080 x 0.012 x 1.4 = 18.14, 1080 x 0.015 x 1.4 = 22.68
    h.db->getSizing()->setExplorerSizeIndex(5);
    QCOMPARE(tree.iconSize(), QSize(18, 18));
    QVERIFY(tree.styleSheet().contains(QStringLiteral("font-size: 22px")));
}

void TstExplorerTree::showingReportsTheScrollState()
{
    Harness h;
    BX_UI_ExplorerTreeWidget tree(h.db.get());
    QSignalSpy changed(&tree, &BX_UI_ExplorerTreeWidget::scrollbarChanged);
    tree.show();
    QVERIFY(changed.count() >= 1);
}

BX_TEST_CLASS(TstExplorerTree)
#include "tst_explorertree.moc"
