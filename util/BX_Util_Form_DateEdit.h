#pragma once
// A date edit whose arrow steps move the whole date, so a step carries into
// the next larger unit (31 January + 1 day = 1 February), and that takes a
// date typed as a coach types it: a click into a part selects that part, a
// typed "24.12.2025" (or "5.6.2026") lands day, month and year in turn, also
// over a fully selected text, and a day typed before its month is kept when
// the month allows it. It shows the date in the form of the chosen language,
// the form of every date text beside it, and follows a language switch.
#include <QColor>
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

    // A typed date that does not exist (31 February) is refused: the field
    // keeps the date it held before the typing, frames itself red and says
    // why in its tooltip, until a date is taken again. A form does not
    // store while one of its dates is refused.
    bool isRefused() const { return !refusalText.isEmpty(); }
    QString refusal() const { return refusalText; }
    static QColor refusalColor() { return QColor(0xe0, 0x30, 0x1e); }

signals:
    void refusalChanged();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum { eParts = 3 };
    void showLanguageForm();
    // the typing of one date: its parts in the order the format shows them
    void startTyping();
    void endTyping();
    int partOf(Section section) const;
    bool partComplete(int part) const;
    // a part is typed in full: the next part is selected, and once every
    // part is typed the date is taken or refused
    void completePart();
    // the date the typed parts name, the parts not typed from the date
    // before the typing; invalid when no such date exists
    QDate typedDate(bool *exists) const;
    void showTyped();
    // takes the typed date, or refuses it; false when refused
    bool finishTyping();
    // a typing that names no date leaves the field as it was before it
    void dropImpossibleTyping();
    // a whole date in the clipboard is taken or refused as typed; false
    // when the clipboard holds no whole date
    bool pasteDate();
    // typed: the digits of the day, the month and the year, in that order
    void refuse(const QString typed[eParts]);
    // the refusal's sentence, tooltip and frame, in the language now chosen
    void showRefusal();
    void clearRefusal();
    // the typed day, month and year (in that order) in the field's form, the
    // parts not typed from fallback
    QString typedText(const QString typedParts[eParts], const QDate &fallback) const;

    // a part filled itself and moved on: the separators the coach types next
    // must not move on a second time
    bool movedOn = false;
    bool typing = false;
    QDate before;
    Section parts[eParts] = {NoSection, NoSection, NoSection};
    QString digits[eParts];
    int part = 0;
    QString refusalText;
    // what the refused typing held: day, month and year digits
    QString refusedParts[eParts];
    bool refusing = false;
};
