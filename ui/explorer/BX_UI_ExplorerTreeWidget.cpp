/*
 * A one-column explorer tree with no header, no horizontal scrolling and no edit triggers, which
 * passes its viewport input to a BX_UI_GestureCore set up by treePolicy. The core's key, click,
 * double-click and long-press signals are forwarded as the tree's own. The up and down slots and
 * the scroll queries also go straight to the core. Icon size and style sheet come from explorerPx
 * and are recomputed whenever the explorer size changes. Every change of scrollbar value or range,
 * and every show, emits scrollbarChanged so the panel can refresh its arrow buttons.
 */
#include "BX_UI_ExplorerTreeWidget.h"

#include "BX_DataBase.h"
#include "BX_UI_GestureCore.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// A double click counts only when the second press hits the same index. Clicks are reported, and
// keys are passed on as signals instead of being handled by the view.
BX_UI_GesturePolicy treePolicy()
{
    BX_UI_GesturePolicy policy;
    policy.doubleClick = BX_UI_GesturePolicy::DoubleClickSameIndex;
    policy.reportClicks = true;
    policy.keysAsSignal = true;
    return policy;
}

}

BX_UI_ExplorerTreeWidget::BX_UI_ExplorerTreeWidget(BX_DataBase *db, QWidget *parent) : QTreeWidget(parent), db(db)
{
    // the one column is as wide as the panel: a name longer than that ends
    // in "…" and shows whole as its tooltip (the delegate's), it never runs
    // past the panel's edge
    header()->setSectionResizeMode(QHeaderView::Stretch);
    header()->setStretchLastSection(true);
    header()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    // Scrollbar values count pixels, not items.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // editing starts only through edit()
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Created before the connections below; eventFilter calls into it for every viewport event.
    gesture = new BX_UI_GestureCore(this, db, treePolicy());
    // A release that toggleBranchAt reports as handled is taken by the branch toggle.
    gesture->setReleaseHandler([this](const QPointF &position) { return toggleBranchAt(position); });

    updateIconSize();
    updateStylesheets();

    connect(gesture, &BX_UI_GestureCore::keyPressed, this, &BX_UI_ExplorerTreeWidget::keyPressed);
    connect(gesture, &BX_UI_GestureCore::clicked, this, &BX_UI_ExplorerTreeWidget::mouseClicked);
    connect(gesture, &BX_UI_GestureCore::doubleClicked, this, &BX_UI_ExplorerTreeWidget::mouseDoubleClicked);
    connect(gesture, &BX_UI_GestureCore::longPressed, this, &BX_UI_ExplorerTreeWidget::mouseLongPressed);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &BX_UI_ExplorerTreeWidget::scrollbarChanged);
    // A range change happens without any value change when branches open or close, so it is
    // connected as well.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &BX_UI_ExplorerTreeWidget::scrollbarChanged);
    // Without sizing the size never changes, so there is nothing to connect.
    if (db && db->getSizing())
        connect(db->getSizing(), &BX_Util_Sizing::explorerSizeChanged, this, &BX_UI_ExplorerTreeWidget::on_updateStyle);
}

BX_UI_ExplorerTreeWidget::~BX_UI_ExplorerTreeWidget() = default;

bool BX_UI_ExplorerTreeWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only viewport events go to the core. A consumed event stops here; any other event continues
    // to the base class.
    if (watched == viewport() && gesture->filter(event) == BX_UI_GestureCore::Consumed)
        return true;
    return QTreeWidget::eventFilter(watched, event);
}

int BX_UI_ExplorerTreeWidget::explorerPx(double fraction) const
{
    const BX_Util_Sizing *sizing = db ? db->getSizing() : nullptr;
    // Without sizing the result is 0 px for icons and fonts.
    if (!sizing)
        return 0;
    // computed in floating point and truncated once
    return int(sizing->smallDimensionLength() * fraction * BX_Util_Sizing::sizeFactor(sizing->getExplorerSizeIndex()));
}

void BX_UI_ExplorerTreeWidget::updateIconSize()
{
    // Example: a small dimension of 1080 at a factor of 1 gives 12.96, so 12 px icons.
    const int s = explorerPx(0.012);
    setIconSize(QSize(s, s));
}

void BX_UI_ExplorerTreeWidget::updateStylesheets()
{
    setStyleSheet(BX_Util_StyleSheet::treeWidget(explorerPx(0.015)));
}

void BX_UI_ExplorerTreeWidget::on_updateStyle()
{
    updateIconSize();
    updateStylesheets();
}

bool BX_UI_ExplorerTreeWidget::isScrollUpPossible() const
{
    // Delegated, so the panel's arrows match what stepping can actually do.
    return gesture->isScrollUpPossible();
}

bool BX_UI_ExplorerTreeWidget::isScrollDownPossible() const
{
    return gesture->isScrollDownPossible();
}

void BX_UI_ExplorerTreeWidget::on_upClicked()
{
    gesture->stepUp();
}

void BX_UI_ExplorerTreeWidget::on_downClicked()
{
    gesture->stepDown();
}

// A quick release in the indentation left of an item, where its branch
// arrow is, opens or closes the item instead of clicking it.
bool BX_UI_ExplorerTreeWidget::toggleBranchAt(const QPointF &position)
{
    const QModelIndex index = indexAt(QPoint(int(position.x()), int(position.y())));
    if (!index.isValid())
        return false;
    // The item's left edge, measured from the root's left edge, is its indentation. For example,
    // if an item starts at 40 and the root at 0, a release at x = 39 toggles the item and one at x
    // = 40 does not.
    if (position.x() >= visualRect(index).left() - visualRect(rootIndex()).left())
        return false;
    // Expanding or collapsing makes the tree emit itemExpanded or itemCollapsed, which the panel
    // reacts to.
    if (isExpanded(index))
        collapse(index);
    else
        expand(index);
    return true;
}

void BX_UI_ExplorerTreeWidget::showEvent(QShowEvent *event)
{
    QTreeWidget::showEvent(event);
    // Emitted so the arrow buttons are correct when the tree first appears, even before any
    // scrolling.
    emit scrollbarChanged();
}
