#pragma once
// An area of the main window that is still empty: it paints the program's
// dark background over its whole rectangle, as the panels placed there do.
#include <QColor>
#include <QWidget>

class BX_UI_AreaPanel : public QWidget
{
    Q_OBJECT

public:
    BX_UI_AreaPanel(const QString &objectName, const QColor &colour, QWidget *parent);

    QColor colour() const { return background; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor background;
};
