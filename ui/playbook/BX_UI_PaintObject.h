#pragma once
// Everything that can lie on a drawing board. Positions are kept in
// thousandths of the board width (for y as well), so a drawing scales with
// the board; pixels exist only while painting and hit-testing.
#include "BX_Util_Types.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

class BX_UI_PaintObject
{
public:
    BX_UI_PaintObject(const QPoint &position, int width, int height);
    virtual ~BX_UI_PaintObject() = default;
    BX_UI_PaintObject(const BX_UI_PaintObject &) = delete;
    BX_UI_PaintObject &operator=(const BX_UI_PaintObject &) = delete;

    virtual void setWidgetSize(int width, int height);
    virtual void setActive(bool active);
    virtual bool isActive() const;
    // area objects lie beneath all others and are hit-tested last
    virtual bool isArea() const;
    virtual void paintObject(QPainter &painter, const bool &print);
    virtual bool translate(const QPoint &from, const QPoint &to);
    virtual bool rotate(const QPoint &from, const QPoint &to);
    virtual bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit);
    virtual bool isOnPos(const QRect &rect);
    virtual int counter() const;
    virtual bool isPolygon() const;
    virtual bool hasText() const;
    virtual bool hasColor() const;
    virtual QColor getColor() const;
    virtual void setColor(const QColor &colour);
    virtual QString text() const;
    virtual void setText(const QString &text);
    virtual QString code() const;
    // the untranslated name the board shows as tooltip (context
    // "BX_UI_PaintWidget"); null for none
    virtual const char *kindName() const;

    int getX() const { return x; }
    int getY() const { return y; }
    // sets the position in thousandths, unchanged (the drawing-code reader)
    void setPosition(int xValue, int yValue);
    QPoint pixelPosition() const;
    int widgetWidth() const { return width; }
    int widgetHeight() const { return height; }
    // the largest y of the board in thousandths of its width
    int boundY() const;

    // conversions between pixels of a board of the given width and thousandths
    static void widgetToGlobalSize(const QPoint &point, int *out, int width);
    static void globalToWidgetSize(const int *in, QPoint &out, int width);
    static void globalToWidgetSize(const double *in, double radius, QPoint &out, double &radiusOut, int width);
    static QRectF circleRectangle(const double *centre, double radius, int width);
    static int toGlobal(int pixel, int width);
    static int toPixel(qint64 value, int width);
    // distance in whole pixels, truncated
    static int distance(const QPoint &a, const QPoint &b);
    // the point lies closer than 3 pixels to the segment from a to b, its foot
    // within the segment
    static bool nearSegment(const QPoint &point, const QPoint &a, const QPoint &b);
    // an angle turned by 3 degrees per pixel of vertical movement, never
    // normalised; it only stops at the ends of the int range
    static int turnedAngle(int angle, const QPoint &from, const QPoint &to);
    // the point lies strictly inside the rectangle (right and bottom as QRect keeps them)
    static bool strictlyInside(const QRect &rect, const QPoint &point);

protected:
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    bool active = false;
};
