#pragma once
// A translucent area of the court (a zone, a space to attack). The only area
// object: painted beneath everything else and hit-tested last.
#include "BX_UI_PaintObject.h"

#include <QList>
#include <QPolygon>

class BX_UI_PaintObjectPolygon : public BX_UI_PaintObject
{
public:
    BX_UI_PaintObjectPolygon(const QPoint &position, const QColor &colour, const int &width, const int &height);

    // at least three vertices
    bool isValid() const;
    void addPoint(const QPoint &pixel);
    // appends a further vertex given in thousandths (the drawing-code reader)
    void addGlobalPoint(int xValue, int yValue);
    void moveLastPoint(const QPoint &pixel);
    int getPointCount() const { return int(points.size()); }
    QPoint getPoint(const int &i) const;
    void updatePolygon();
    int grabbedVertex() const { return grabbed; }

    void setWidgetSize(int width, int height) override;
    bool isArea() const override { return true; }
    bool isPolygon() const override { return true; }
    bool hasColor() const override { return true; }
    QColor getColor() const override { return outline; }
    void setColor(const QColor &colour) override;
    void paintObject(QPainter &painter, const bool &print) override;
    bool translate(const QPoint &from, const QPoint &to) override;
    bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit) override;
    bool isOnPos(const QRect &rect) override;
    QString code() const override;
    const char *kindName() const override;

    QColor fillColour() const { return fill; }
    QColor activeFillColour() const { return activeFill; }

private:
    // the first vertex followed by the further ones, in pixels
    QPolygon pixelVertices() const;

    QList<QPoint> points;
    QColor outline;
    QColor fill;
    QColor activeFill;
    int grabbed = -1;
    QPolygon cache;
    bool cacheValid = false;
};
