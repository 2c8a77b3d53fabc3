/*
 * Steps the time as one value through QTime::addSecs, which wraps past midnight, and widens both
 * size hints to fit the widest digits of the display format.
 */
#include "BX_Util_Form_TimeEdit.h"

#include "BX_Util_Sizing.h"

#include <algorithm>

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
        // The step becomes seconds, reduced modulo one day in 64 bits so that large step counts
        // cannot overflow; 23:30 plus one hour step gives 00:30.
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

QSize BX_Util_Form_TimeEdit::minimumSizeHint() const
{
    QSize size = QTimeEdit::minimumSizeHint();
    // the widest digits in the shown format
    size.setWidth(std::max(size.width(), BX_Util_Sizing::spinBoxMinimumWidth(this, QTime(20, 58, 58).toString(displayFormat()))));
    return size;
}

QSize BX_Util_Form_TimeEdit::sizeHint() const
{
    QSize size = QTimeEdit::sizeHint();
    size.setWidth(std::max(size.width(), minimumSizeHint().width()));
    return size;
}
