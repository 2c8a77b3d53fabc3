// The drawing board on the game court: throw crosses bound to recorded game
// actions. The court board reads and writes an action's throw position, the
// goal board its goal position; both in thousandths of the board width.
#include "BX_UI_PaintWidget.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_UI_PaintObjectCross.h"

#include <algorithm>

namespace {
// These four action types are throws and can carry a cross; any other type gets none.
bool isThrow(int type)
{
    return type == eActionTor || type == eActionFehlwurf || type == eAction7m || type == eAction7mFehlwurf;
}
}

// Picks the stored position for the board shown: the throw position x1/y1 on the court, the goal
// position x2/y2 on the goal board. A negative coordinate means nothing is recorded, so the result
// is false, as it is for any other background.
bool BX_UI_PaintWidget::positionOf(const BX_DB_Action *shown, int &xValue, int &yValue) const
{
    if (!shown)
        return false;
    if (background == eBackgroundSpiel) {
        xValue = shown->x1;
        yValue = shown->y1;
    } else if (background == eBackgroundTor) {
        xValue = shown->x2;
        yValue = shown->y2;
    } else {
        return false;
    }
    return xValue >= 0 && yValue >= 0;
}

bool BX_UI_PaintWidget::acceptsThrow(int type) const
{
    // a 7-metre throw is always taken from the same spot, so only its goal
    // position is recorded
    return type == eActionTor || type == eActionFehlwurf
        || (!isCourtBoard() && (type == eAction7m || type == eAction7mFehlwurf));
}

void BX_UI_PaintWidget::storePosition(BX_UI_PaintObject *object)
{
    if (!object)
        return;
    // x is clamped to 0 to 1000 and y to the object's own bound.
    const int xValue = std::clamp(object->getX(), 0, 1000);
    const int yValue = std::clamp(object->getY(), 0, object->boundY());
    // The same spot is written into both actions, so the two linked actions keep one position.
    for (BX_DB_Action *target : {action, action2}) {
        if (!target)
            continue;
        if (background == eBackgroundSpiel) {
            target->x1 = xValue;
            target->y1 = yValue;
        } else if (background == eBackgroundTor) {
            target->x2 = xValue;
            target->y2 = yValue;
        }
    }
}

void BX_UI_PaintWidget::setActiveAction(BX_DB_Action *first, BX_DB_Action *second, bool useFirst)
{
    action = first;
    action2 = second;
    row = nullptr;
    // The board is emptied and set to eMouseNone, so it stays read-only unless the shown action is
    // a throw.
    mode = eMouseNone;
    initCode(QString(), true);
    BX_DB_Action *shown = useFirst ? first : second;
    if (!shown || !isThrow(shown->action))
        return;
    // A throw makes the board editable even before it has a position, so the user can place one.
    mode = eMouseAbschluss;
    int xValue = -1;
    int yValue = -1;
    if (!positionOf(shown, xValue, yValue))
        return;
    auto *cross = new BX_UI_PaintObjectCross(QPoint(), shown, 0, boardWidth, boardHeight);
    cross->setPosition(xValue, yValue);
    paintObjects.append(cross);
    update();
}

void BX_UI_PaintWidget::setActiveRow(BX_DB_EntitySpielSpieler *value)
{
    action = nullptr;
    action2 = nullptr;
    row = value;
    mode = eMouseActiveRow;
    initCode(QString(), true);
    if (!row)
        return;
    int n = 0;
    // Crosses are numbered from 1 in the order of halves and actions, and n counts only the
    // crosses drawn. For example, two positioned throws among five actions get 1 and 2.
    for (int half = 0; half < BX_DB_EntitySpielSpieler::nHalves; ++half) {
        for (int index = 0, count = row->nActions(half); index < count; ++index) {
            BX_DB_Action *recorded = row->getAction(half, index);
            int xValue = -1;
            int yValue = -1;
            if (!recorded || !isThrow(recorded->action) || !positionOf(recorded, xValue, yValue))
                continue;
            auto *cross = new BX_UI_PaintObjectCross(QPoint(), recorded, ++n, boardWidth, boardHeight);
            cross->setPosition(xValue, yValue);
            paintObjects.append(cross);
        }
    }
    update();
}

void BX_UI_PaintWidget::pressAbschluss(const QPoint &point)
{
    // A press on an existing cross selects it for dragging. Otherwise the board is cleared, so at
    // most one cross stands for the action.
    if (activateObject(point, false))
        return;
    initCode(QString(), true);
    // A type the board does not accept gets no cross, such as a 7-metre throw on the court.
    if (!action || !acceptsThrow(action->action))
        return;
    auto *cross = new BX_UI_PaintObjectCross(point, action, 0, boardWidth, boardHeight);
    placeObject(cross);
    // The position is stored right away, so a click without a drag already records it.
    storePosition(cross);
    emit activeActionChanged();
}
