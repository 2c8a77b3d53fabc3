#include "BX_Util_Form_DateEdit.h"

#include "BX_Util_Sizing.h"

#include <algorithm>

BX_Util_Form_DateEdit::BX_Util_Form_DateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setWrapping(true);
}

void BX_Util_Form_DateEdit::stepBy(int steps)
{
    const QDate current = date();
    switch (currentSection()) {
    case QDateTimeEdit::DaySection:
        setDate(current.addDays(steps));
        break;
    case QDateTimeEdit::MonthSection:
        setDate(current.addMonths(steps));
        break;
    case QDateTimeEdit::YearSection:
        setDate(current.addYears(steps));
        break;
    default:
        break;
    }
}

QSize BX_Util_Form_DateEdit::minimumSizeHint() const
{
    QSize size = QDateEdit::minimumSizeHint();
    // the widest digits in the shown format
    size.setWidth(std::max(size.width(), BX_Util_Sizing::spinBoxMinimumWidth(this, QDate(2028, 12, 28).toString(displayFormat()))));
    return size;
}

QSize BX_Util_Form_DateEdit::sizeHint() const
{
    QSize size = QDateEdit::sizeHint();
    size.setWidth(std::max(size.width(), minimumSizeHint().width()));
    return size;
}
