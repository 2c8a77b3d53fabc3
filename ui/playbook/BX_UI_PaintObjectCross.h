#pragma once
// A recorded throw on the game court boards. The cross shows one game action
// and keeps its selection state in that action, so the cross of the same
// throw on the other board follows it.
#include "BX_UI_PaintObject.h"

class BX_DB_Action;

class BX_UI_PaintObjectCross : public BX_UI_PaintObject
{
public:
    BX_UI_PaintObjectCross(const QPoint &position, BX_DB_Action *action, int number, int width, int height);

    void setActive(bool active) override;
    bool isActive() const override;
    void paintObject(QPainter &painter, const bool &print) override;
    using BX_UI_PaintObject::isOnPos;
    bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit) override;
    QString code() const override;

    BX_DB_Action *getAction() const { return action; }
    int getNumber() const { return number; }

private:
    BX_DB_Action *action;
    int number;
};
