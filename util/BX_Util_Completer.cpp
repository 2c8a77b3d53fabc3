#include "BX_Util_Completer.h"

#include "BX_Util_StyleSheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Lives as the completer's child, so it goes with the completer.
class ListGuard : public QObject
{
public:
    explicit ListGuard(QCompleter *owner) : QObject(owner), completer(owner)
    {
        setObjectName(QStringLiteral("bxCompleterListGuard"));
        QAbstractItemView *list = completer->popup();
        // the guard hands a press beside the list on itself; Qt's own replay
        // (where the window system grabs for popups) would deliver it twice
        list->setAttribute(Qt::WA_NoMouseReplay);
        // installed after the completer's own filter, so it sees a press first
        list->installEventFilter(this);
        watchField();
        restyle();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QAbstractItemView *list = completer->popup();
        if (watched == list) {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
                auto *press = static_cast<QMouseEvent *>(event);
                if (!list->rect().contains(press->position().toPoint())) {
                    giveBack(press);
                    return true;
                }
            } else if (event->type() == QEvent::Show) {
                // the field may have been set on the completer after adopt()
                watchField();
            }
            return false;
        }
        if (watched == field) {
            // the field's font comes with the dialog's sheet once it is
            // polished, and changes with the window's size
            if (event->type() == QEvent::Show || event->type() == QEvent::FontChange)
                restyle();
        }
        return false;
    }

private:
    void watchField()
    {
        QWidget *widget = completer->widget();
        if (widget == field)
            return;
        if (field)
            field->removeEventFilter(this);
        field = widget;
        if (field)
            field->installEventFilter(this);
    }

    // The list's rows are measured before it is shown: the sheet is set and
    // polished ahead, never while the list opens.
    void restyle()
    {
        QAbstractItemView *list = completer->popup();
        const int px = field ? QFontInfo(field->font()).pixelSize() : 0;
        BX_Util_StyleSheet::apply(list, BX_Util_StyleSheet::completerList(px));
        list->ensurePolished();
    }

    // The list closes, and the press goes to the widget under the pointer
    // in the field's window: the click into the next field moves the focus
    // there. A press on another window only closes the list.
    void giveBack(const QMouseEvent *press)
    {
        const QPointF global = press->globalPosition();
        completer->popup()->hide();
        QWidget *under = QApplication::widgetAt(global.toPoint());
        if (!field || !under || under->window() != field->window())
            return;
        QWindow *window = under->window()->windowHandle();
        if (!window)
            return;
        // The focus moves as a click moves it, at once: the focus the
        // closing list hands back to its field must not outlast the click,
        // whichever window the system counts as active meanwhile.
        for (QWidget *target = under; target; target = target->parentWidget()) {
            if (target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                target->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (target->isWindow())
                break;
        }
        const QPointF local = window->mapFromGlobal(global);
        // Handed to the window at once, before the release of the same
        // click: a release that comes while no widget holds the press is
        // dropped, and a press that came after it would leave a button held
        // down and its click lost. The widget there takes it with its rules.
        QMouseEvent replay(QEvent::MouseButtonPress, local, local, global, press->button(), press->buttons(),
                           press->modifiers(), press->pointingDevice());
        QCoreApplication::sendEvent(window, &replay);
    }

    QCompleter *completer;
    QPointer<QWidget> field;
};

} // namespace

void BX_Util_Completer::adopt(QCompleter *completer)
{
    if (!completer || completer->findChild<QObject *>(QStringLiteral("bxCompleterListGuard"), Qt::FindDirectChildrenOnly))
        return;
    new ListGuard(completer);
}
