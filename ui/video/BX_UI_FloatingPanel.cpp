/*
 * Keeps one drag's start between events: the press stores the pointer's global position and the
 * panel's position, and each move with a button down adds the pointer's way since the press to
 * that stored position and hands the result to the caller's place callback. clampIntoParent only
 * limits numbers, and toggleDocked swaps the panel between a child of dockParent and a top-level
 * window.
 */
#include "BX_UI_FloatingPanel.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QWidget>

bool BX_UI_FloatingPanel::handle(QWidget *panel, QEvent *event, std::function<void(int x, int y)> const &place)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        pressGlobalPos = mouse->globalPosition().toPoint();
        pressWidgetPos = panel->pos();
        moving = false;
        return true;
    }
    case QEvent::MouseButtonRelease:
        moving = false;
        return true;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A hover with no button held is consumed and moves nothing.
        if (mouse->buttons() == Qt::NoButton)
            return true;
        const QPoint delta = mouse->globalPosition().toPoint() - pressGlobalPos;
        // A move back onto the press point does not start a drag; once moving, a zero offset still
        // places the panel.
        if (!moving && delta.isNull())
            return true;
        moving = true;
        // Press at global (500,300) with the panel at (40,20), then move to (530,290):
        // place(70,10).
        place(pressWidgetPos.x() + delta.x(), pressWidgetPos.y() + delta.y());
        return true;
    }
    default:
        return false;
    }
}

void BX_UI_FloatingPanel::clampIntoParent(QWidget const *panel, int &x, int &y, int w, int h)
{
    const QWidget *parent = panel->parentWidget();
    if (!parent)
        return;
    // A parent 800 wide and a panel 300 wide turn x -10 into 0 and x 600 into 500.
    x = std::min(std::max(x, 0), parent->width() - w);
    y = std::min(std::max(y, 0), parent->height() - h);
}

void BX_UI_FloatingPanel::toggleDocked(QWidget *panel, QWidget *dockParent, QPropertyAnimation *runningFold,
                                       std::function<void()> const &placeDocked)
{
    if (runningFold)
        runningFold->setCurrentTime(runningFold->duration());
    if (panel->parentWidget()) {
        panel->setParent(nullptr);
        panel->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    } else {
        panel->setParent(dockParent);
        panel->setWindowFlags(Qt::WindowStaysOnTopHint);
        placeDocked();
    }
    // setParent hides a widget, so the panel must be shown again after each switch.
    panel->show();
    panel->raise();
}
