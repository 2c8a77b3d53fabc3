#pragma once
// The objects that sit on one point of the board and turn about it:
// attacker, defender, barrier and the training equipment (cone, ladder,
// rings), and the ball, which does not turn. Each kind differs only in its
// letter in the drawing code, the tool that sees it, its colours, its shape
// and the reach of its hit test.
#include "BX_UI_PaintObject.h"

#include <QPen>

class BX_UI_PaintObjectPiece : public BX_UI_PaintObject
{
public:
    BX_UI_PaintObjectPiece(const QPoint &position, int width, int height, int angle);

    void paintObject(QPainter &painter, const bool &print) override;
    bool rotate(const QPoint &from, const QPoint &to) override;
    using BX_UI_PaintObject::isOnPos;
    bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit) override;
    QString code() const override;

    int getAngle() const { return angle; }
    void setAngle(int value) { angle = value; }

    // screen pen: 1 up to 200 pixels, 2 up to 400, 3 above; printed width/150
    static int penWidth(int width, bool print);

protected:
    virtual QChar letter() const = 0;
    virtual mouseMode tool() const = 0;
    virtual QColor colour() const = 0;
    virtual QColor activeColour() const { return Qt::gray; }
    virtual Qt::PenCapStyle cap() const { return Qt::RoundCap; }
    // draws around the origin in the object's turned frame; r = width / 50
    virtual void drawShape(QPainter &painter, int r, const QPen &pen, bool print) = 0;
    // on a hit test the point must lie within this reach (pixels)
    virtual bool reaches(const QPoint &offset, int r) const;

    int angle = 0;
};

class BX_UI_PaintObjectOffensePlayer : public BX_UI_PaintObjectPiece
{
public:
    using BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece;
    const char *kindName() const override;

protected:
    QChar letter() const override { return QLatin1Char('O'); }
    mouseMode tool() const override { return eMouseOffensePlayer; }
    QColor colour() const override { return Qt::blue; }
    QColor activeColour() const override { return Qt::cyan; }
    void drawShape(QPainter &painter, int r, const QPen &pen, bool print) override;
    bool reaches(const QPoint &offset, int r) const override;
};

class BX_UI_PaintObjectDefensePlayer : public BX_UI_PaintObjectPiece
{
public:
    using BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece;
    const char *kindName() const override;

protected:
    QChar letter() const override { return QLatin1Char('D'); }
    mouseMode tool() const override { return eMouseDefensePlayer; }
    QColor colour() const override { return Qt::darkRed; }
    QColor activeColour() const override { return Qt::red; }
    Qt::PenCapStyle cap() const override { return Qt::FlatCap; }
    void drawShape(QPainter &painter, int r, const QPen &pen, bool print) override;
};

class BX_UI_PaintObjectSperre : public BX_UI_PaintObjectPiece
{
public:
    using BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece;
    const char *kindName() const override;

protected:
    QChar letter() const override { return QLatin1Char('S'); }
    mouseMode tool() const override { return eMouseSperre; }
    QColor colour() const override { return Qt::black; }
    void drawShape(QPainter &painter, int r, const QPen &pen, bool print) override;
};

class BX_UI_PaintObjectHuetchen : public BX_UI_PaintObjectPiece
{
public:
    using BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece;
    const char *kindName() const override;

protected:
    QChar letter() const override { return QLatin1Char('H'); }
    mouseMode tool() const override { return eMouseHuetchen; }
    QColor colour() const override { return QColor(47, 172, 102); }
    void drawShape(QPainter &painter, int r, const QPen &pen, bool print) override;
};

class BX_UI_PaintObjectLeiter : public BX_UI_PaintObjectPiece
{
public:
    using BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece;
    const char *kindName() const override;

protected:
    QChar letter() const override { return QLatin1Char('K'); }
    mouseMode tool() const override { return eMouseLeiter; }
    QColor colour() const override { return QColor(47, 172, 102); }
    void drawShape(QPainter &painter, int r, const QPen &pen, bool print) override;
    bool reaches(const QPoint &offset, int r) const override;
};

class BX_UI_PaintObjectRinge : public BX_UI_PaintObjectPiece
{
public:
    using BX_UI_PaintObjectPiece::BX_UI_PaintObjectPiece;
    const char *kindName() const override;

protected:
    QChar letter() const override { return QLatin1Char('R'); }
    mouseMode tool() const override { return eMouseRinge; }
    QColor colour() const override { return QColor(47, 172, 102); }
    void drawShape(QPainter &painter, int r, const QPen &pen, bool print) override;
    bool reaches(const QPoint &offset, int r) const override;
};

class BX_UI_PaintObjectBall : public BX_UI_PaintObject
{
public:
    using BX_UI_PaintObject::BX_UI_PaintObject;

    void paintObject(QPainter &painter, const bool &print) override;
    using BX_UI_PaintObject::isOnPos;
    bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit) override;
    QString code() const override;
    const char *kindName() const override;
};
