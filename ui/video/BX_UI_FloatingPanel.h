#pragma once
// What the floating video panels (the player controller and the scene
// editor) share: the mouse drag (a press remembers where the pointer and the
// panel were, a move with a button down places the panel by the pointer's
// way since the press, a release ends it), the clamping of a docked place
// into the main window, and docking and undocking.
#include <QPoint>

#include <functional>

class QEvent;
class QPropertyAnimation;
class QWidget;

class BX_UI_FloatingPanel
{
public:
    // Handles a mouse press, move or release that reached the panel itself
    // and returns true for them (the panel consumes them); false for every
    // other event. place(x, y) gets the wanted top-left corner of each step.
    bool handle(QWidget *panel, QEvent *event, std::function<void(int x, int y)> const &place);
    bool isMoving() const { return moving; }

    // Clamps a docked panel's wanted place into its parent, per axis first
    // up to 0 and then down to the parent's size less the panel's, so a
    // parent smaller than the panel aligns it right and bottom. A floating
    // panel (no parent) stays where it is asked to be.
    static void clampIntoParent(QWidget const *panel, int &x, int &y, int w, int h);

    // Undocks a docked panel into a stay-on-top window, or docks a floating
    // one back into dockParent and lets placeDocked put it at its stored
    // place; then shows and raises it. A fold still running is completed
    // first, so its state is stored while the panel still has its parent.
    static void toggleDocked(QWidget *panel, QWidget *dockParent, QPropertyAnimation *runningFold,
                             std::function<void()> const &placeDocked);

private:
    bool moving = false;
    QPoint pressGlobalPos;
    QPoint pressWidgetPos;
};
