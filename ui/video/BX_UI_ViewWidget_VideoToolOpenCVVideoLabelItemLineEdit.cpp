/*
 * Inline text editor that reports its text through valueChanged once per edit. An edit opens
 * either through startEdit, which clears the text, or on gaining focus, which keeps the text and
 * selects it. It ends on Return/Enter or on losing focus, whichever comes first. The editing flag
 * turns the second of these into a no-op. The widget starts hidden, with a transparent background
 * and no border.
 */
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit.h"

#include <QKeyEvent>

BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit(
    QWidget *parent)
    : QLineEdit(parent)
{
    // A filter installed on the object itself runs before its own event handling, so Enter is
    // caught before QLineEdit sees it.
    installEventFilter(this);
    setStyleSheet(QStringLiteral("QLineEdit { color: #dddddd; background-color: rgba( 255, 255, 255, 0% ); "
                                 "border: none; }"));
    hide();
}

BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::~BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit() =
    default;

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::setColor(QColor const &color)
{
    // Repeats the constructor's sheet with the colour as #rrggbb, because replacing the sheet
    // resets every property in it.
    setStyleSheet(QStringLiteral("QLineEdit { color: %1; background-color: rgba( 255, 255, 255, 0% ); "
                                 "border: none; }")
                      .arg(color.name(QColor::HexRgb)));
}

bool BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::startEdit()
{
    clear();
    editing = true;
}

bool BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::finishEdit()
{
    // Enter followed by focus loss reports only once.
    if (!editing)
        return false;
    editing = false;
    emit valueChanged(text());
    return true;
}

bool BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The cast is only reached after the type check, because && short-circuits.
    if (watched == this && event->type() == QEvent::KeyPress &&
        isEnterKey(static_cast<QKeyEvent *>(event)->key())) {
        finishEdit();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Same rule as eventFilter, so Enter never reaches QLineEdit's own handling.
    if (isEnterKey(event->key())) {
        finishEdit();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A focus gain without startEdit opens an edit, and the selection lets typing replace the old
    // text.
    if (!editing) {
        selectAll();
        editing = true;
    }
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    finishEdit();
}
