#pragma once
// A date edit whose arrow steps move the whole date, so a step carries into
// the next larger unit (31 January + 1 day = 1 February), and that takes a
// date typed as a coach types it: a click into a part selects that part, a
// typed "24.12.2025" (or "5.6.2026") lands day, month and year in turn, also
// over a fully selected text, and a day typed before its month is kept when
// the month allows it. It shows the date in the form of the chosen language,
// the form of every date text beside it, and follows a language switch.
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

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showLanguageForm();
    void keepTypedDay(Section selectAfter);

    // the last digit filled its part and moved on by itself: the separator
    // the coach types next must not move on a second time
    bool movedOn = false;
    // the day as typed, 0 when none; a month with fewer days cut it short
    int typedDay = 0;
    // the digits typed into the day so far, while the coach types it
    QString dayDigits;
    bool typingDay = false;
};
