#pragma once
// Writing on the court: a text label (any text, several lines possible) or a
// number label that marks the order of moves. A number of 1 or more makes a
// number label.
#include "BX_UI_PaintObject.h"

class BX_UI_PaintObjectText : public BX_UI_PaintObject
{
public:
    BX_UI_PaintObjectText(const QPoint &position, const QColor &colour, int number, const QString &text, int width,
                          int height, int angle);

    void paintObject(QPainter &painter, const bool &print) override;
    bool rotate(const QPoint &from, const QPoint &to) override;
    using BX_UI_PaintObject::isOnPos;
    bool isOnPos(const QPoint &point, mouseMode mode, BX_UI_PaintObject **hit) override;
    int counter() const override { return number; }
    bool hasText() const override { return number < 1; }
    bool hasColor() const override { return true; }
    QColor getColor() const override { return colour; }
    void setColor(const QColor &value) override { colour = value; }
    QString text() const override { return labelText; }
    void setText(const QString &value) override { labelText = value; }
    QString code() const override;
    const char *kindName() const override;

    // the text with the separators of the drawing and frame codes escaped
    QString textToCode() const;
    static QString codeToText(const QString &code);

    int getAngle() const { return angle; }
    QRect textRect() const { return textRectangle; }

private:
    QColor colour;
    int number;
    QString labelText;
    int angle;
    QRect textRectangle;
};
