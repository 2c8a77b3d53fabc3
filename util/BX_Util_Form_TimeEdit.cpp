#include "BX_Util_Form_TimeEdit.h"

BX_Util_Form_TimeEdit::BX_Util_Form_TimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    setWrapping(true);
}

void BX_Util_Form_TimeEdit::stepBy(int steps)
{
    const QTime current = time();
    switch (currentSection()) {
    case QDateTimeEdit::HourSection:
        setTime(current.addSecs(qint64(steps) * 3600 % 86400));
        break;
    case QDateTimeEdit::MinuteSection:
        setTime(current.addSecs(qint64(steps) * 60 % 86400));
        break;
    case QDateTimeEdit::SecondSection:
        setTime(current.addSecs(qint64(steps) % 86400));
        break;
    default:
        break;
    }
}
