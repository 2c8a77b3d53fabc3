#pragma once
// A tool button that paints a disc of the current drawing colour over the
// ordinary button. Nothing is painted until a valid colour is set.
#include <QColor>
#include <QToolButton>

class BX_Util_Form_ToolButtonColor : public QToolButton
{
    Q_OBJECT

public:
    explicit BX_Util_Form_ToolButtonColor(QWidget *parent = nullptr);

    void setColor(const QColor &colour);
    QColor color() const { return m_colour; }

    // the square the disc is drawn in, for a button of this size
    static QRect discRect(const QSize &buttonSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
