#pragma once
// The paths of a set play: running paths, passes, running with the ball and
// shots, straight or curved through a third point, always with an arrow head
// at the end. The base position is the start.
#include "BX_UI_PaintObject.h"

class BX_UI_PaintObjectLine : public BX_UI_PaintObject
{
public:
    BX_UI_PaintObjectLine(const QPoint &position, int solid, int dbl, int solidDash, bool curve, int width,
                          int height);

    // at least 50 thousandths from start to end
    bool isValid() const;
    void setPoint2(const QPoint &pixel);
    void setPoint3(const QPoint &pixel);
    // the end and the middle in thousandths, unchanged (the drawing-code reader)
    void setEnd(int xValue, int yValue);
    void setMiddle(int xValue, int yValue);
    void calcCenterRadius();

    void paintObject(QPainter &painter, const bool &print) override;
    bool translate(const QPoint &from, const QPoint &to) override;
    bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit) override;
    bool isOnPos(const QRect &rect) override;
    QString code() const override;
    const char *kindName() const override;

    QPoint getEnd() const { return QPoint(ex, ey); }
    QPoint getMiddle() const { return QPoint(mx, my); }
    int isSolid() const { return solid; }
    int isDouble() const { return dbl; }
    int isSolidDash() const { return solidDash; }
    bool isCurve() const { return curve; }
    bool isArcShown() const { return isArc; }
    double centerX() const { return center[0]; }
    double centerY() const { return center[1]; }
    double getRadius() const { return radius; }
    double getStartAngle() const { return startAngle; }
    double getEndAngle() const { return endAngle; }
    double getSpan() const { return span; }
    bool startGrabbed() const { return grabStart; }
    bool endGrabbed() const { return grabEnd; }
    bool middleGrabbed() const { return grabMiddle; }

private:
    static double angleOf(double px, double py, double cx, double cy);
    void shiftAll(int dx, int dy);

    int ex = 0;
    int ey = 0;
    int mx = 0;
    int my = 0;
    int solid;
    int dbl;
    int solidDash;
    bool curve;
    double center[2] = {0, 0};
    double radius = 0;
    double startAngle = 0;
    double middleAngle = 0;
    double endAngle = 0;
    double span = 0;
    bool isArc = false;
    bool grabStart = false;
    bool grabEnd = false;
    bool grabMiddle = false;
};
