/*
 * A plain-text editor that draws its own one-pixel black cursor bar. A timer started in the
 * constructor flips the blink phase every 500 ms, and the bar is drawn only while the editor is
 * active. The first focus-in while inactive sets it active and emits setActive.
 */
#include "BX_UI_Widget_ALH_TextEdit.h"

#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

BX_UI_Widget_ALH_TextEdit::BX_UI_Widget_ALH_TextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    // plain text only: a frame text that looks like HTML stays what was typed
    setAcceptRichText(false);
    timer = new QTimer(this);
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, this, &BX_UI_Widget_ALH_TextEdit::on_BlinkCursor);
    timer->start();
}

QRect BX_UI_Widget_ALH_TextEdit::cursorBar() const
{
    if (!blink || !active)
        return QRect();
    const QRect r = cursorRect();
    // The bar is one pixel wide and as tall as cursorRect. For example, top 10 and bottom 25 give
    // 16 px.
    return QRect(r.left(), r.top(), 1, r.bottom() - r.top() + 1);
}

void BX_UI_Widget_ALH_TextEdit::on_BlinkCursor()
{
    blink = !blink;
    viewport()->update();
}

void BX_UI_Widget_ALH_TextEdit::focusInEvent(QFocusEvent *event)
{
    // Emits only on the change from inactive to active. Nothing in this file sets active back to
    // false except setActive(bool).
    if (!active) {
        active = true;
        emit setActive();
    }
    event->accept();
}

void BX_UI_Widget_ALH_TextEdit::paintEvent(QPaintEvent *event)
{
    const QRect bar = cursorBar();
    if (!bar.isEmpty()) {
        QPainter painter(viewport());
        painter.fillRect(bar, QBrush(Qt::black, Qt::SolidPattern));
    }
    QTextEdit::paintEvent(event);
}
