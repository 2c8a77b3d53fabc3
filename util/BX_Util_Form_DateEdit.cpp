#include "BX_Util_Form_DateEdit.h"

#include "BX_Util_Date.h"
#include "BX_Util_Sizing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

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
    // a date taken in any other way (arrows, the program) ends a refusal
    connect(this, &QDateEdit::dateChanged, this, [this]() {
        if (!refusing)
            clearRefusal();
    });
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
    if (event->type() == QEvent::LanguageChange) {
        showLanguageForm();
        if (isRefused())
            showRefusal();
    }
    QDateEdit::changeEvent(event);
}

void BX_Util_Form_DateEdit::stepBy(int steps)
{
    endTyping();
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

bool BX_Util_Form_DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A click leaves the cursor between two digits, where a typed digit
    // makes no date and is refused: the part clicked is selected instead,
    // once the line edit has placed its cursor.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, this, [this]() {
            if (!finishTyping())
                return;
            if (!lineEdit()->hasSelectedText())
                setSelectedSection(currentSection());
        });
    }
    return QDateEdit::eventFilter(watched, event);
}

int BX_Util_Form_DateEdit::partOf(Section section) const
{
    for (int i = 0; i < eParts; ++i)
        if (parts[i] == section && section != NoSection)
            return i;
    return -1;
}

bool BX_Util_Form_DateEdit::partComplete(int i) const
{
    if (i < 0 || i >= eParts)
        return true;
    const QString &typed = digits[i];
    if (typed.isEmpty())
        return false;
    const int first = typed.at(0).digitValue();
    switch (parts[i]) {
    case DaySection:
        // no day begins with 4 or more and has a second digit
        return typed.size() >= 2 || first > 3;
    case MonthSection:
        return typed.size() >= 2 || first > 1;
    case YearSection:
        return typed.size() >= 4;
    default:
        return true;
    }
}

void BX_Util_Form_DateEdit::startTyping()
{
    typing = true;
    before = date();
    for (int i = 0; i < eParts; ++i) {
        parts[i] = NoSection;
        digits[i].clear();
    }
    int n = 0;
    for (int i = 0; i < sectionCount() && n < eParts; ++i) {
        const Section section = sectionAt(i);
        if (section == DaySection || section == MonthSection || section == YearSection)
            parts[n++] = section;
    }
    part = std::max(0, partOf(currentSection()));
}

void BX_Util_Form_DateEdit::endTyping()
{
    typing = false;
    movedOn = false;
    for (QString &typed : digits)
        typed.clear();
}

QDate BX_Util_Form_DateEdit::typedDate(bool *exists) const
{
    int day = before.day();
    int month = before.month();
    int year = before.year();
    for (int i = 0; i < eParts; ++i) {
        if (digits[i].isEmpty())
            continue;
        const int value = digits[i].toInt();
        switch (parts[i]) {
        case DaySection: day = value; break;
        case MonthSection: month = value; break;
        case YearSection: year = value; break;
        default: break;
        }
    }
    const QDate wanted(year, month, day);
    *exists = wanted.isValid() && wanted >= minimumDate() && wanted <= maximumDate();
    if (*exists)
        return wanted;
    // shown while the coach still types: the nearest date of that month
    if (month >= 1 && month <= 12 && day >= 1) {
        const QDate first(year, month, 1);
        if (first.isValid())
            return QDate(year, month, std::min(day, first.daysInMonth()));
    }
    return QDate();
}

void BX_Util_Form_DateEdit::showTyped()
{
    bool exists = false;
    const QDate shown = typedDate(&exists);
    if (shown.isValid() && shown != date()) {
        refusing = true;
        setDate(shown);
        refusing = false;
    }
    if (part < eParts && parts[part] != NoSection)
        setSelectedSection(parts[part]);
}

QString BX_Util_Form_DateEdit::typedText(const QString typedParts[eParts], const QDate &fallback) const
{
    // the date as the coach typed it, in the field's form; typedParts holds
    // the day, month and year in that order
    QString text = displayFormat();
    const auto put = [&text](const QString &token, const QString &value) {
        const int at = text.indexOf(token);
        if (at >= 0)
            text.replace(at, token.size(), value);
    };
    for (const Section section : {YearSection, MonthSection, DaySection}) {
        const QString typed = typedParts[section == DaySection ? 0 : section == MonthSection ? 1 : 2];
        switch (section) {
        case YearSection:
            put(QStringLiteral("yyyy"), typed.isEmpty() ? QString::number(fallback.year()) : typed);
            break;
        case MonthSection: {
            const QString value = typed.isEmpty() ? QString::number(fallback.month()) : typed;
            if (text.contains(QLatin1String("MM")))
                put(QStringLiteral("MM"), value.rightJustified(2, QLatin1Char('0')));
            else
                put(QStringLiteral("M"), value);
            break;
        }
        case DaySection: {
            const QString value = typed.isEmpty() ? QString::number(fallback.day()) : typed;
            if (text.contains(QLatin1String("dd")))
                put(QStringLiteral("dd"), value.rightJustified(2, QLatin1Char('0')));
            else
                put(QStringLiteral("d"), value);
            break;
        }
        default:
            break;
        }
    }
    return text;
}

void BX_Util_Form_DateEdit::completePart()
{
    ++part;
    movedOn = true;
    if (part < eParts && parts[part] != NoSection) {
        showTyped();
        return;
    }
    finishTyping();
}

bool BX_Util_Form_DateEdit::finishTyping()
{
    if (!typing)
        return true;
    bool any = false;
    for (const QString &typed : digits)
        any = any || !typed.isEmpty();
    if (!any) {
        endTyping();
        return true;
    }
    bool exists = false;
    const QDate wanted = typedDate(&exists);
    QString typed[eParts];
    for (const Section section : {DaySection, MonthSection, YearSection}) {
        const int i = partOf(section);
        typed[section == DaySection ? 0 : section == MonthSection ? 1 : 2] = i >= 0 ? digits[i] : QString();
    }
    endTyping();
    if (!exists) {
        refuse(typed);
        return false;
    }
    clearRefusal();
    if (wanted != date())
        setDate(wanted);
    return true;
}

void BX_Util_Form_DateEdit::refuse(const QString typed[eParts])
{
    // nothing of the typed date stays: the field holds what it held before
    refusing = true;
    setDate(before);
    refusing = false;
    for (int i = 0; i < eParts; ++i)
        refusedParts[i] = typed[i];
    showRefusal();
    if (isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusalText, this);
    emit refusalChanged();
}

void BX_Util_Form_DateEdit::showRefusal()
{
    // in the language and the date form shown now: a language switch while
    // the refusal stands says it again in the new language
    refusalText = tr("Das Datum %1 gibt es nicht; das Feld behaelt %2.")
                      .arg(typedText(refusedParts, date()), date().toString(displayFormat()));
    setToolTip(refusalText);
    setAccessibleDescription(refusalText);
    update();
}

void BX_Util_Form_DateEdit::clearRefusal()
{
    if (refusalText.isEmpty())
        return;
    refusalText.clear();
    setToolTip(QString());
    setAccessibleDescription(QString());
    update();
    emit refusalChanged();
}

void BX_Util_Form_DateEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128;
    const int key = event->key();
    if (isSeparator(text)) {
        // the separators after a part that filled itself (". " after the
        // Hungarian year) belong to that move
        if (movedOn || (typing && digits[part].isEmpty())) {
            event->accept();
            return;
        }
        if (typing && part < eParts) {
            completePart();
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (digit) {
        // over a fully selected text the date is typed from its first part
        const bool fresh = lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text();
        if (fresh) {
            endTyping();
            setSelectedSection(sectionAt(0));
        }
        if (!typing)
            startTyping();
        movedOn = false;
        if (part >= eParts || parts[part] == NoSection) {
            event->accept();
            return;
        }
        digits[part] += text;
        if (digits[part].size() == 1)
            setSelectedSection(parts[part]);
        QDateEdit::keyPressEvent(event);
        if (partComplete(part))
            completePart();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // a refused date ends here; the form around it sees no Return
        if (!finishTyping()) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        finishTyping();
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste) && pasteDate()) {
        event->accept();
        return;
    }
    // any other key (arrows, Backspace, Escape) edits the shown date as it
    // is; a typing that names no date showed the nearest day of its month
    // only while it lasted, and the field takes back what it held before
    if (!event->text().isEmpty() || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left
        || key == Qt::Key_Right || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        dropImpossibleTyping();
        endTyping();
    }
    QDateEdit::keyPressEvent(event);
}

void BX_Util_Form_DateEdit::dropImpossibleTyping()
{
    if (!typing)
        return;
    bool any = false;
    for (const QString &typed : digits)
        any = any || !typed.isEmpty();
    bool exists = false;
    typedDate(&exists);
    if (!any || exists || date() == before)
        return;
    refusing = true;
    setDate(before);
    refusing = false;
}

bool BX_Util_Form_DateEdit::pasteDate()
{
    // A whole date pasted is taken or refused as if typed: the spin box's
    // own reading would make 31 February the last day of February. Other
    // pasted text (a single part) goes the spin box's way.
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    QStringList groups;
    QString group;
    for (const QChar ch : pasted) {
        if (ch.isDigit() && ch.unicode() < 128) {
            group += ch;
        } else if (isSeparator(QString(ch))) {
            if (!group.isEmpty())
                groups << group;
            group.clear();
        } else {
            return false;
        }
    }
    if (!group.isEmpty())
        groups << group;
    if (groups.size() != eParts)
        return false;
    for (const QString &digitsOfPart : std::as_const(groups))
        if (digitsOfPart.size() > 4)
            return false;
    endTyping();
    startTyping();
    for (int i = 0; i < eParts; ++i)
        digits[i] = groups.at(i);
    finishTyping();
    selectAll();
    return true;
}

void BX_Util_Form_DateEdit::focusInEvent(QFocusEvent *event)
{
    endTyping();
    QDateEdit::focusInEvent(event);
}

void BX_Util_Form_DateEdit::focusOutEvent(QFocusEvent *event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
    endTyping();
}

void BX_Util_Form_DateEdit::paintEvent(QPaintEvent *event)
{
    QDateEdit::paintEvent(event);
    if (!isRefused())
        return;
    // the refusal frames the field, whatever style draws it
    QPainter painter(this);
    const int width = std::max(2, fontMetrics().height() / 8);
    QPen pen(refusalColor());
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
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
