#pragma once
// A date edit whose arrow steps move the whole date, so a step carries into
// the next larger unit (31 January + 1 day = 1 February).
#include <QDateEdit>

class BX_Util_Form_DateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit BX_Util_Form_DateEdit(QWidget *parent = nullptr);

    void stepBy(int steps) override;
    // never so narrow that the shown value loses digits
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};
