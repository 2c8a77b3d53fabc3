/*
 * Lays a translucent panel over its page that holds two paint boards, the court on the left and
 * the goal to its right, and a column of three drawn buttons at its right edge: close, zoom in and
 * zoom out. Every length is a share of the sizing's large dimension times the factor of the size
 * step. One event filter, installed on the panel, both boards and the page, acts on presses on the
 * buttons, moves the panel with a drag clamped into the page, and clamps it again when the page is
 * resized. Places are stored in the settings under keys made from the panel's name and read back
 * on each show.
 */
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"

#include "BX_DataBase.h"
#include "BX_UI_PaintWidget.h"
#include "BX_Util_Sizing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

// a global mouse position taken to the nearest whole pixel, halves away from zero
QPointF roundedGlobal(const QMouseEvent *event)
{
    // Rounding lets the drag threshold compare whole pixels.
    const QPointF p = event->globalPosition();
    return QPointF(std::round(p.x()), std::round(p.y()));
}

} // namespace

BX_UI_ViewWidget_SpielBodySpielfeld::BX_UI_ViewWidget_SpielBodySpielfeld(BX_DataBase *dataBase,
                                                                         const QString &name, QWidget *parent)
    : QWidget(parent), panelName(name), dataBase(dataBase)
{
    // The court and goal boards are 0.12 and 0.2 of the scaled large dimension wide; without a
    // database or sizing both come out 0.
    court = new BX_UI_PaintWidget(dataBase, int(scaled(0.12)), eBackgroundSpiel, this);
    goal = new BX_UI_PaintWidget(dataBase, int(scaled(0.2)), eBackgroundTor, this);
    // Filtering the boards' events as well lets a drag that starts on a board move the whole
    // panel.
    court->installEventFilter(this);
    goal->installEventFilter(this);
    installEventFilter(this);
    // the page's new size, to keep the panel on it
    if (parent)
        parent->installEventFilter(this);
    // the board that takes a cross makes the other one repaint as inactive
    connect(court, &BX_UI_PaintWidget::activationChanged, goal, &BX_UI_PaintWidget::on_activationChanged);
    connect(goal, &BX_UI_PaintWidget::activationChanged, court, &BX_UI_PaintWidget::on_activationChanged);
    connect(court, &BX_UI_PaintWidget::activeActionChanged, this, &BX_UI_ViewWidget_SpielBodySpielfeld::activeActionChanged);
    connect(goal, &BX_UI_PaintWidget::activeActionChanged, this, &BX_UI_ViewWidget_SpielBodySpielfeld::activeActionChanged);
    // panelSize needs both boards made first. Only the court is placed here; the goal gets its
    // place from updateSpielfeldGeometry, which showEvent runs through readPosition.
    resize(panelSize());
    court->move(margin(), margin());
}

BX_UI_ViewWidget_SpielBodySpielfeld::~BX_UI_ViewWidget_SpielBodySpielfeld() = default;

// Example: a large dimension of 2000 at size factor 1 gives a 20 px margin, 30 px buttons and
// boards 240 and 400 px wide.
double BX_UI_ViewWidget_SpielBodySpielfeld::scaled(double share) const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 0.0;
    return double(sizing->largeDimensionLength()) * share
        * BX_Util_Sizing::sizeFactor(sizing->getSpielfeldSizeIndex());
}

int BX_UI_ViewWidget_SpielBodySpielfeld::margin() const
{
    return int(scaled(0.01));
}

int BX_UI_ViewWidget_SpielBodySpielfeld::buttonSize() const
{
    return int(scaled(0.015));
}

QSize BX_UI_ViewWidget_SpielBodySpielfeld::panelSize() const
{
    const int m = margin();
    // The width adds a margin left of the court, one between the boards and one between the goal
    // and the button column, plus the column itself; with the example lengths that is 60 + 30 +
    // 240 + 400 = 730 px.
    return QSize(3 * m + buttonSize() + court->width() + goal->width(), court->height() + 2 * m);
}

QRect BX_UI_ViewWidget_SpielBodySpielfeld::hideRect() const
{
    const int m = margin();
    const int s = buttonSize();
    // The three squares sit in the right column, half a margin apart. With m 20 and s 30, close
    // spans 690 to 720 across and 10 to 40 down, zoom in 50 to 80, and zoom out 90 to 120.
    const int x = int(panelSize().width() - 0.5 * m - s);
    return QRect(x, int(0.5 * m), s, s);
}

QRect BX_UI_ViewWidget_SpielBodySpielfeld::increaseRect() const
{
    const int m = margin();
    const int s = buttonSize();
    const int x = int(panelSize().width() - 0.5 * m - s);
    return QRect(x, m + s, s, s);
}

QRect BX_UI_ViewWidget_SpielBodySpielfeld::decreaseRect() const
{
    const int m = margin();
    const int s = buttonSize();
    const int x = int(panelSize().width() - 0.5 * m - s);
    return QRect(x, int(1.5 * m + 2 * s), s, s);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::setActiveAction(BX_DB_Action *teamAction, BX_DB_Action *playerAction,
                                                          const bool &useTeamAction)
{
    court->setActiveAction(teamAction, playerAction, useTeamAction);
    goal->setActiveAction(teamAction, playerAction, useTeamAction);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::setActiveRow(BX_DB_EntitySpielSpieler *row)
{
    court->setActiveRow(row);
    goal->setActiveRow(row);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::repaintBoards()
{
    court->update();
    goal->update();
}

void BX_UI_ViewWidget_SpielBodySpielfeld::setInactive(const bool &inactive)
{
    court->setInactive(inactive);
    goal->setInactive(inactive);
    // Only both boards inactive hides the panel; the two-flag overload always shows it, even when
    // both flags are true.
    if (inactive) {
        hide();
        return;
    }
    show();
    repaintBoards();
}

void BX_UI_ViewWidget_SpielBodySpielfeld::setInactive(const bool &courtInactive, const bool &goalInactive)
{
    court->setInactive(courtInactive);
    goal->setInactive(goalInactive);
    show();
    repaintBoards();
}

QPoint BX_UI_ViewWidget_SpielBodySpielfeld::clampedIntoParent(QPoint position) const
{
    const QSize size = panelSize();
    // Lower bounds are applied first. Example: a page 600 px wide under a 730 px panel gives x =
    // -130, so the panel overhangs the page's left edge instead of its right.
    int x = std::max(position.x(), 0);
    int y = std::max(position.y(), 0);
    if (QWidget *page = parentWidget()) {
        // a page smaller than the panel: the upper bound wins
        x = std::min(x, page->width() - size.width());
        y = std::min(y, page->height() - size.height());
    }
    return QPoint(x, y);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::updateSpielfeldGeometry(const int &x, const int &y)
{
    const int m = margin();
    const int s = buttonSize();
    const QSize size = panelSize();
    setGeometry(QRect(clampedIntoParent(QPoint(x, y)), size));
    court->setGeometry(m, m, court->width(), court->height());
    // The goal lands at width - goal - s - m; with the example lengths that is 730 - 400 - 30 - 20
    // = 280, a margin, the court width and a margin from the left.
    goal->setGeometry(size.width() - goal->width() - s - m, m, goal->width(), goal->height());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::readPosition()
{
    QSettings settings;
    // A page with nothing stored comes up at 0, 0; the keys carry the panel's name, so each page
    // keeps its own place.
    updateSpielfeldGeometry(settings.value(leftKey(), 0).toInt(), settings.value(topKey(), 0).toInt());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::writePosition()
{
    QSettings settings;
    // Stores the panel's place in its page's coordinates; each drag step calls this.
    settings.setValue(leftKey(), x());
    settings.setValue(topKey(), y());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::increaseSize()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return;
    const int before = sizing->getSpielfeldSizeIndex();
    sizing->setSpielfeldSizeIndex(before + 1);
    // The sizing may refuse a step past its range; an unchanged index means the limit was reached,
    // and nothing is resized.
    if (sizing->getSpielfeldSizeIndex() == before)
        return;
    court->resizeWidth(int(scaled(0.12)));
    goal->resizeWidth(int(scaled(0.2)));
    // Keeps the current corner and clamps it, so a grown panel is pushed back inside the page.
    updateSpielfeldGeometry(x(), y());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::decreaseSize()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return;
    const int before = sizing->getSpielfeldSizeIndex();
    sizing->setSpielfeldSizeIndex(before - 1);
    if (sizing->getSpielfeldSizeIndex() == before)
        return;
    court->resizeWidth(int(scaled(0.12)));
    goal->resizeWidth(int(scaled(0.2)));
    updateSpielfeldGeometry(x(), y());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::showEvent(QShowEvent *event)
{
    // Each show reads the stored place again and lays out the boards again.
    readPosition();
    QWidget::showEvent(event);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect whole = rect();
    // A 40% black wash keeps the page visible under the panel; a 2 px white frame and the close
    // square with its cross follow.
    painter.setOpacity(0.4);
    painter.fillRect(whole, Qt::black);
    painter.setOpacity(1.0);
    QPen pen(Qt::white);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(whole);
    const QRect close = hideRect();
    painter.drawRect(close);
    painter.drawLine(close.topLeft(), close.bottomRight());
    painter.drawLine(close.topRight(), close.bottomLeft());
    const QPixmap zoomIn(QStringLiteral(":/images/iconZoomIn.png"));
    // A pixmap that fails to load leaves its square empty, but presses there still zoom.
    if (!zoomIn.isNull())
        painter.drawPixmap(increaseRect(), zoomIn);
    const QPixmap zoomOut(QStringLiteral(":/images/iconZoomOut.png"));
    if (!zoomOut.isNull())
        painter.drawPixmap(decreaseRect(), zoomOut);
    painter.end();
    QWidget::paintEvent(event);
}

bool BX_UI_ViewWidget_SpielBodySpielfeld::eventFilter(QObject *object, QEvent *event)
{
    if (object != this && object == parentWidget()) {
        // The page made smaller (the window restored or shrunk) while the
        // panel is open where the coach dragged it, near the page's far
        // edge: it comes back onto the page, whole, its boards and its close
        // button there to tap, instead of lying beyond the window's edge.
        if (event->type() == QEvent::Resize && isVisible())
            updateSpielfeldGeometry(x(), y());
        // Returning false lets the page handle its own resize.
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The press's global place and the panel's corner are the fixed origin of the drag; each
        // move adds its whole distance to that origin, so the panel follows the mouse without
        // drift.
        pressPosition = roundedGlobal(mouse);
        pressOrigin = pos();
        dragging = false;
        // relative to the object that received the press: the boards never
        // reach the button column, so only the panel's own presses hit it
        const QPoint local(int(mouse->position().x()), int(mouse->position().y()));
        // The buttons act on the press itself, and the event still goes on to its receiver.
        if (hideRect().contains(local))
            hide();
        else if (increaseRect().contains(local))
            increaseSize();
        else if (decreaseRect().contains(local))
            decreaseSize();
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Moves without a held button, plain hovering, change nothing.
        if (mouse->buttons() == Qt::NoButton)
            break;
        const QPointF d = roundedGlobal(mouse) - pressPosition;
        // The first move at any whole-pixel distance from the press starts the drag; from then on
        // dragging stays true until release.
        if (std::abs(d.x()) + std::abs(d.y()) > (dragging ? 1.0 : 0.0))
            dragging = true;
        if (dragging) {
            const QPoint target = clampedIntoParent(pressOrigin + d.toPoint());
            setGeometry(QRect(target, size()));
            // The place is written to the settings on every step, and raise keeps the panel above
            // the page's other children.
            writePosition();
            raise();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        dragging = false;
        break;
    default:
        break;
    }
    // QWidget's base filter lets every event through, so the boards and the panel still get their
    // own presses and moves.
    return QWidget::eventFilter(object, event);
}
