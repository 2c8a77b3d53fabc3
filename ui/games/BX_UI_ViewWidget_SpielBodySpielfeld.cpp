#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"

#include "BX_DataBase.h"
#include "BX_UI_PaintWidget.h"
#include "BX_Util_Sizing.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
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
    const QPointF p = event->globalPosition();
    return QPointF(std::round(p.x()), std::round(p.y()));
}

} // namespace

BX_UI_ViewWidget_SpielBodySpielfeld::BX_UI_ViewWidget_SpielBodySpielfeld(BX_DataBase *dataBase,
                                                                         const QString &name, QWidget *parent)
    : QWidget(parent), panelName(name), dataBase(dataBase)
{
    court = new BX_UI_PaintWidget(dataBase, int(scaled(0.12)), eBackgroundSpiel, this);
    goal = new BX_UI_PaintWidget(dataBase, int(scaled(0.2)), eBackgroundTor, this);
    court->installEventFilter(this);
    goal->installEventFilter(this);
    installEventFilter(this);
    // the board that takes a cross makes the other one repaint as inactive
    connect(court, &BX_UI_PaintWidget::activationChanged, goal, &BX_UI_PaintWidget::on_activationChanged);
    connect(goal, &BX_UI_PaintWidget::activationChanged, court, &BX_UI_PaintWidget::on_activationChanged);
    connect(court, &BX_UI_PaintWidget::activeActionChanged, this, &BX_UI_ViewWidget_SpielBodySpielfeld::activeActionChanged);
    connect(goal, &BX_UI_PaintWidget::activeActionChanged, this, &BX_UI_ViewWidget_SpielBodySpielfeld::activeActionChanged);
    // the page's size and layout decide where the panel finds room
    if (parent)
        parent->installEventFilter(this);
    resize(panelSize());
    court->move(margin(), margin());
}

BX_UI_ViewWidget_SpielBodySpielfeld::~BX_UI_ViewWidget_SpielBodySpielfeld() = default;

double BX_UI_ViewWidget_SpielBodySpielfeld::scaled(double share) const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 0.0;
    return double(sizing->largeDimensionLength()) * share
        * BX_Util_Sizing::sizeFactor(sizing->getSpielfeldSizeIndex()) * fit;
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
    return QSize(3 * m + buttonSize() + court->width() + goal->width(), court->height() + 2 * m);
}

QSize BX_UI_ViewWidget_SpielBodySpielfeld::sizeAt(double share) const
{
    // the lengths of scaled(), margin(), buttonSize() and the boards' at that share
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return panelSize();
    const auto length = [sizing, share](double part) {
        return int(double(sizing->largeDimensionLength()) * part
                   * BX_Util_Sizing::sizeFactor(sizing->getSpielfeldSizeIndex()) * share);
    };
    const int m = length(0.01);
    const int s = length(0.015);
    const int courtWidth = std::max(1, length(0.12));
    const int goalWidth = std::max(1, length(0.2));
    return QSize(3 * m + s + courtWidth + goalWidth, courtWidth + 2 * m);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::resizeBoards()
{
    court->resizeWidth(int(scaled(0.12)));
    goal->resizeWidth(int(scaled(0.2)));
}

QList<QRect> BX_UI_ViewWidget_SpielBodySpielfeld::controlRects() const
{
    QList<QRect> rects;
    QWidget *page = parentWidget();
    if (!page)
        return rects;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!(qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w)
              || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)))
            continue;
        if (!w->isVisibleTo(page) || w == this || isAncestorOf(w) || w->isWindow())
            continue;
        // what its ancestors leave of it (a control scrolled out of its area is not there)
        QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        for (QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
            r &= QRect(p->mapTo(page, QPoint(0, 0)), p->size());
        r &= page->rect();
        if (!r.isEmpty())
            rects << r;
    }
    return rects;
}

bool BX_UI_ViewWidget_SpielBodySpielfeld::freePlace(const QSize &size, const QPoint &wanted,
                                                   const QList<QRect> &controls, QPoint *place) const
{
    const QWidget *page = parentWidget();
    if (!page || size.width() > page->width() || size.height() > page->height())
        return false;
    const int maxX = page->width() - size.width();
    const int maxY = page->height() - size.height();
    // a free place, if there is one, touches the page's edges or a control's
    // edges on both axes, or lies where the panel wants to be
    QList<int> xs{std::clamp(wanted.x(), 0, maxX), 0, maxX};
    QList<int> ys{std::clamp(wanted.y(), 0, maxY), 0, maxY};
    for (const QRect &c : controls) {
        xs << c.right() + 1 << c.left() - size.width();
        ys << c.bottom() + 1 << c.top() - size.height();
    }
    bool found = false;
    qint64 best = 0;
    for (int x : std::as_const(xs)) {
        if (x < 0 || x > maxX)
            continue;
        for (int y : std::as_const(ys)) {
            if (y < 0 || y > maxY)
                continue;
            const qint64 dx = x - wanted.x();
            const qint64 dy = y - wanted.y();
            const qint64 distance = dx * dx + dy * dy;
            if (found && distance >= best)
                continue;
            const QRect r(QPoint(x, y), size);
            bool free = true;
            for (const QRect &c : controls)
                if (r.intersects(c)) {
                    free = false;
                    break;
                }
            if (free) {
                found = true;
                best = distance;
                *place = QPoint(x, y);
            }
        }
    }
    return found;
}

void BX_UI_ViewWidget_SpielBodySpielfeld::fitIntoPage(const QPoint &wanted)
{
    // the zoom step's size where the page leaves room for it, else smaller
    // in steps down to where its buttons can still be made out
    const QList<QRect> controls = controlRects();
    double share = 1.0;
    bool placed = false;
    QPoint place;
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    const double unit = sizing ? double(sizing->largeDimensionLength())
            * BX_Util_Sizing::sizeFactor(sizing->getSpielfeldSizeIndex())
                               : 0.0;
    for (double tried = 1.0; unit > 0.0; tried *= 0.9) {
        share = tried;
        if (freePlace(sizeAt(tried), wanted, controls, &place)) {
            placed = true;
            break;
        }
        // smaller than this the cross and the zoom buttons cannot be made
        // out: the panel keeps this size where it wants to be
        if (unit * 0.015 * tried * 0.9 < BX_Util_Sizing::minimumIconPx)
            break;
    }
    if (share != fit) {
        fit = share;
        resizeBoards();
    }
    const int m = margin();
    const int s = buttonSize();
    const QSize size = panelSize();
    setGeometry(QRect(placed ? place : clampedIntoParent(wanted), size));
    court->setGeometry(m, m, court->width(), court->height());
    goal->setGeometry(size.width() - goal->width() - s - m, m, goal->width(), goal->height());
    update();
}

void BX_UI_ViewWidget_SpielBodySpielfeld::refitLater()
{
    if (refitQueued || !isVisible())
        return;
    refitQueued = true;
    QMetaObject::invokeMethod(this, &BX_UI_ViewWidget_SpielBodySpielfeld::refit, Qt::QueuedConnection);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::refit()
{
    refitQueued = false;
    if (isVisible() && !dragging)
        readPosition();
}

QRect BX_UI_ViewWidget_SpielBodySpielfeld::hideRect() const
{
    const int m = margin();
    const int s = buttonSize();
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
    fitIntoPage(QPoint(x, y));
}

void BX_UI_ViewWidget_SpielBodySpielfeld::readPosition()
{
    QSettings settings;
    updateSpielfeldGeometry(settings.value(leftKey(), 0).toInt(), settings.value(topKey(), 0).toInt());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::writePosition()
{
    QSettings settings;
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
    if (sizing->getSpielfeldSizeIndex() == before)
        return;
    // the new step is tried whole first
    fit = 1.0;
    resizeBoards();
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
    // the new step is tried whole first
    fit = 1.0;
    resizeBoards();
    updateSpielfeldGeometry(x(), y());
}

void BX_UI_ViewWidget_SpielBodySpielfeld::showEvent(QShowEvent *event)
{
    readPosition();
    QWidget::showEvent(event);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::changeEvent(QEvent *event)
{
    // the controls' new texts change their sizes once the page is translated
    if (event->type() == QEvent::LanguageChange)
        refitLater();
    QWidget::changeEvent(event);
}

void BX_UI_ViewWidget_SpielBodySpielfeld::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect whole = rect();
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
    if (object == parentWidget()) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            refitLater();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        pressPosition = roundedGlobal(mouse);
        pressOrigin = pos();
        dragging = false;
        // relative to the object that received the press: the boards never
        // reach the button column, so only the panel's own presses hit it
        const QPoint local(int(mouse->position().x()), int(mouse->position().y()));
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
        if (mouse->buttons() == Qt::NoButton)
            break;
        const QPointF d = roundedGlobal(mouse) - pressPosition;
        if (std::abs(d.x()) + std::abs(d.y()) > (dragging ? 1.0 : 0.0))
            dragging = true;
        if (dragging) {
            const QPoint target = clampedIntoParent(pressOrigin + d.toPoint());
            setGeometry(QRect(target, size()));
            writePosition();
            raise();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // dropped over a control: it goes to the nearest free place
        if (dragging) {
            dragging = false;
            fitIntoPage(pos());
            writePosition();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(object, event);
}
