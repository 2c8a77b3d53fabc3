#include "BX_Util_Form_DateEdit.h"

#include "BX_Util_Date.h"
#include "BX_Util_Sizing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

bool isSeparator(const QString &text)
{
    return text == QLatin1String(".") || text == QLatin1String("/") || text == QLatin1String("-")
        || text == QLatin1String(",") || text == QLatin1String(" ");
}

}

BX_Util_Form_DateEdit::BX_Util_Form_DateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setWrapping(true);
    lineEdit()->installEventFilter(this);
    showLanguageForm();
}

void BX_Util_Form_DateEdit::showLanguageForm()
{
    const QString format = BX_Util_Date::localFormat(BX_Util_Date::defaultLanguage());
    if (format == displayFormat())
        return;
    setDisplayFormat(format);
    updateGeometry();
}

void BX_Util_Form_DateEdit::changeEvent(QEvent *event)
{
    // the language switch sets the default locale before the change arrives
    if (event->type() == QEvent::LanguageChange)
        showLanguageForm();
    QDateEdit::changeEvent(event);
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
    typedDay = 0;
}

bool BX_Util_Form_DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A click leaves the cursor between two digits, where a typed digit
    // makes no date and is refused: the part clicked is selected instead,
    // once the line edit has placed its cursor.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, this, [this]() {
            typingDay = false;
            if (!lineEdit()->hasSelectedText())
                setSelectedSection(currentSection());
        });
    }
    return QDateEdit::eventFilter(watched, event);
}

void BX_Util_Form_DateEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool digit = !text.isEmpty() && text.at(0).isDigit();
    if (isSeparator(text) && movedOn) {
        movedOn = false;
        event->accept();
        return;
    }
    // over a fully selected text the date is typed from its first part
    if (digit && lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text()) {
        setSelectedSection(sectionAt(0));
        typedDay = 0;
        typingDay = false;
    }
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    const Section after = currentSection();
    movedOn = digit && after != before;
    // the day as typed: the edit itself shows no more than the month it
    // shows at the time allows
    if (digit && before == DaySection) {
        if (!typingDay || dayDigits.size() >= 2)
            dayDigits.clear();
        dayDigits += text.left(1);
        typingDay = true;
        typedDay = dayDigits.toInt();
    } else {
        typingDay = false;
        if (!digit && !isSeparator(text) && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
            typedDay = 0;
    }
    if (before == MonthSection && after != MonthSection)
        keepTypedDay(after);
}

void BX_Util_Form_DateEdit::keepTypedDay(Section selectAfter)
{
    if (typedDay <= 0)
        return;
    const QDate shown = date();
    const QDate wanted(shown.year(), shown.month(), typedDay);
    if (wanted.isValid() && wanted != shown) {
        setDate(wanted);
        if (selectAfter != NoSection)
            setSelectedSection(selectAfter);
    }
}

void BX_Util_Form_DateEdit::focusInEvent(QFocusEvent *event)
{
    movedOn = false;
    typingDay = false;
    typedDay = 0;
    QDateEdit::focusInEvent(event);
}

void BX_Util_Form_DateEdit::focusOutEvent(QFocusEvent *event)
{
    QDateEdit::focusOutEvent(event);
    keepTypedDay(NoSection);
    movedOn = false;
    typedDay = 0;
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
