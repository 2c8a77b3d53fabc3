#pragma once
// A time edit whose arrow steps move the whole time, so a step carries into
// the next larger unit and wraps around midnight (23:59 + 1 minute = 00:00).
#include <QTimeEdit>

class BX_Util_Form_TimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit BX_Util_Form_TimeEdit(QWidget *parent = nullptr);

    void stepBy(int steps) override;
    // never so narrow that the shown value loses digits
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};
