#include "BX_Util_Form_DateEdit.h"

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
