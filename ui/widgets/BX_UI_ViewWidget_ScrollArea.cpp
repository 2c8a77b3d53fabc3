/*
 * Builds the touch-style scroll area in one of three ways (its own padded content, a given
 * content, or content made inside the viewport) and hands the touch behaviour to a
 * BX_UI_GestureCore made in setUp. Events on the viewport go through the gesture's filter first.
 * Changes in either scroll bar make the gesture report which shared arrows can be used, and
 * showing or hiding the area switches whether it follows those arrows. The gesture's zoom signals
 * come out as increaseClicked and decreaseClicked. Every constructor calls setUp first, because
 * the other methods call into gesture.
 */
#include "BX_UI_ViewWidget_ScrollArea.h"

#include "BX_DataBase.h"
#include "BX_UI_GestureCore.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSpacerItem>

BX_UI_ViewWidget_ScrollArea::BX_UI_ViewWidget_ScrollArea(BX_DataBase *db, QWidget *parent,
                                                         const bool &consumeDragRelease)
    : QScrollArea(parent), db(db)
{
    // setUp comes before setWidget so that gesture and the scroll bar connections already exist
    // when a range change from the new content reaches on_scrollbarChanged.
    setUp(consumeDragRelease);
    // The sheets come before the widgets they style: set later, every widget
    // below would work out its style again.
    const QString style = styleSheetFor(db);
    setStyleSheet(style);
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("scrollAreaContainer"));
    // The container has no parent yet and so inherits no sheet. Setting the sheet on it here means
    // contentWidget is styled from the moment it is made inside it.
    container->setStyleSheet(style);
    contentWidget = new QWidget(container);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    auto *layout = new QHBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The fixed spacer keeps contentWidget 10 px from the left edge. The expanding spacer takes up
    // the rest, so the resizable container fills the viewport while contentWidget keeps its own
    // width.
    layout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(contentWidget);
    layout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setWidget(container);
}

BX_UI_ViewWidget_ScrollArea::BX_UI_ViewWidget_ScrollArea(BX_DataBase *db, QWidget *content, QWidget *parent,
                                                         const bool &consumeDragRelease)
    : QScrollArea(parent), db(db)
{
    setUp(consumeDragRelease);
    setStyleSheet(styleSheetFor(db));
    contentWidget = content;
    setWidget(content);
}

BX_UI_ViewWidget_ScrollArea::BX_UI_ViewWidget_ScrollArea(BX_DataBase *db, QWidget *parent,
                                                         const bool &consumeDragRelease,
                                                         const std::function<QWidget *(QWidget *)> &makeContent)
    : QScrollArea(parent), db(db)
{
    setUp(consumeDragRelease);
    setStyleSheet(styleSheetFor(db));
    // made where it stays, under the sheet it is shown with
    contentWidget = makeContent(viewport());
    setWidget(contentWidget);
}

BX_UI_ViewWidget_ScrollArea::~BX_UI_ViewWidget_ScrollArea() = default;

void BX_UI_ViewWidget_ScrollArea::setUp(const bool &consumeDragRelease)
{
    // consumeDragRelease passes through as the caller gave it. The other three settings are the
    // same for every area.
    BX_UI_GesturePolicy policy;
    policy.passReleaseOn = true;
    policy.consumeDragRelease = consumeDragRelease;
    policy.ctrlWheelZooms = true;
    policy.sharedDragState = true;
    gesture = new BX_UI_GestureCore(this, db, policy);
    // Ctrl + wheel zooms reach the owning view only through these two signals.
    connect(gesture, &BX_UI_GestureCore::zoomIn, this, &BX_UI_ViewWidget_ScrollArea::increaseClicked);
    connect(gesture, &BX_UI_GestureCore::zoomOut, this, &BX_UI_ViewWidget_ScrollArea::decreaseClicked);

    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    setWidgetResizable(true);
    // Range changes count as well as value changes. A content that grows or an area that is
    // resized can change whether up or down is possible without any scrolling.
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &BX_UI_ViewWidget_ScrollArea::on_scrollbarChanged);
        connect(bar, &QScrollBar::rangeChanged, this, &BX_UI_ViewWidget_ScrollArea::on_scrollbarChanged);
    }
}

QString BX_UI_ViewWidget_ScrollArea::styleSheetFor(BX_DataBase *db)
{
    // The font size is 1.5 % of the sizing's small dimension length: 1080 gives int(16.2) = 16 px.
    // Without a database or sizing it is 0.
    const int f = db && db->getSizing() ? int(db->getSizing()->smallDimensionLength() * 0.015) : 0;
    return BX_Util_StyleSheet::scrollArea(f)
        + QStringLiteral("QWidget { color: #fff; background-color: #565352; font-family: Helvetica; font-style: normal; "
                         "font-size: %1px; font-weight: bold; }")
              .arg(f);
}

bool BX_UI_ViewWidget_ScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // An event the gesture consumes on the viewport stops here. Anything else goes on to the base
    // filter at the end.
    if (gesture && watched == viewport() && gesture->filter(event) == BX_UI_GestureCore::Consumed)
        return true;
    // A widget of the content that lets its press pass on to the area but
    // keeps the release for itself (the strip's tiles watched through this
    // area) would leave the gesture pressed: its bars would show for good,
    // and a drag's release would count as a tap on the widget. The gesture
    // hears of that release here.
    if (gesture && watched != viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Only widgets inside the viewport count. A release on any other watched object is left to
        // the base filter.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && viewport()->isAncestorOf(widget) && gesture->filter(event) == BX_UI_GestureCore::Consumed)
            return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

bool BX_UI_ViewWidget_ScrollArea::isScrollUpPossible() const
{
    return gesture->isScrollUpPossible();
}

bool BX_UI_ViewWidget_ScrollArea::isScrollDownPossible() const
{
    return gesture->isScrollDownPossible();
}

void BX_UI_ViewWidget_ScrollArea::on_upClicked()
{
    gesture->stepUp();
}

void BX_UI_ViewWidget_ScrollArea::on_downClicked()
{
    gesture->stepDown();
}

void BX_UI_ViewWidget_ScrollArea::on_scrollbarChanged()
{
    // The gesture is told first, so the shared arrows are right before owners react to
    // scrollbarChanged.
    gesture->reportUpDown();
    emit scrollbarChanged();
}

void BX_UI_ViewWidget_ScrollArea::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // the shared arrows step only what is shown
    gesture->followSharedArrows(true);
    // Reporting right after showing makes the shared arrows match this area at once, not only
    // after its first scroll.
    on_scrollbarChanged();
}

void BX_UI_ViewWidget_ScrollArea::hideEvent(QHideEvent *event)
{
    // The gesture stops following before the base hides the area, so a hidden area is never
    // stepped by the shared arrows.
    gesture->followSharedArrows(false);
    QScrollArea::hideEvent(event);
}

void BX_UI_ViewWidget_ScrollArea::keepVerticalScrollBar()
{
    gesture->setKeepVerticalBar(true);
}

void BX_UI_ViewWidget_ScrollArea::allowHorizontalScrollBar(bool on)
{
    gesture->setHorizontalBarAllowed(on);
}
