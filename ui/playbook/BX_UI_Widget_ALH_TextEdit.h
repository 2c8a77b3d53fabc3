#pragma once
// The text beside one drawing of a set play. It paints its own blinking
// cursor bar, and only while its frame's text is the active part of the
// tree, so that of all the texts of a set play at most one shows a cursor.
// The first focus while inactive makes its frame the active one.
#include <QTextEdit>

class QTimer;

class BX_UI_Widget_ALH_TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit BX_UI_Widget_ALH_TextEdit(QWidget *parent = nullptr);

    bool isActive() const { return active; }
    void setActive(bool on) { active = on; }
    bool blinkPhase() const { return blink; }
    QTimer *blinkTimer() const { return timer; }
    // the bar the editor paints now; empty when it paints none
    QRect cursorBar() const;

signals:
    void setActive();

public slots:
    void on_BlinkCursor();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool blink = true;
    QTimer *timer = nullptr;
    bool active = false;
};
