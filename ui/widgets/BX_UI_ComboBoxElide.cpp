/*
 * Repaints the closed label of a non-editable combo box so the current entry is cut at the right
 * with an ellipsis to fit the style's edit field, and shows the whole entry as the tooltip while
 * it is shortened. install puts one event filter on the box as a child object, so the filter is
 * deleted with the box. The filter handles only paint events: it builds the style option, computes
 * the shortened text, draws the frame and arrow, then draws the label with the shortened text.
 * shownText runs the same option and eliding steps without painting, so it returns what the next
 * paint would draw.
 */
#include "BX_UI_ComboBoxElide.h"

#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

QStyleOptionComboBox optionOf(const QComboBox *box)
{
    // what QComboBox::initStyleOption fills for a closed, not editable box
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    option.currentText = box->currentText();
    option.currentIcon = box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    if (box->hasFocus())
        option.state |= QStyle::State_Selected;
    return option;
}

QString elided(const QComboBox *box, const QStyleOptionComboBox &option)
{
    // The text gets the style's edit field, minus the icon's width and a 4 px gap; a 120 px field
    // with a 16 px icon leaves 100 px.
    QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    if (!option.currentIcon.isNull())
        room.setWidth(room.width() - option.iconSize.width() - 4);
    // The clamp keeps a box narrower than its icon from passing a negative width.
    return box->fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(0, room.width()));
}

class ElideFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QComboBox *>(watched);
        // Returning false leaves editable boxes and every other event to the box's own handling.
        if (!box || box->isEditable() || event->type() != QEvent::Paint)
            return false;
        QStyleOptionComboBox option = optionOf(box);
        const QString shown = elided(box, option);
        // the whole entry stays readable as the tooltip while it is shortened
        const QString tip = shown == option.currentText ? QString() : option.currentText;
        // The tooltip is set only when it changes, because this runs on every paint.
        if (box->toolTip() != tip)
            box->setToolTip(tip);
        QStylePainter painter(box);
        painter.setPen(box->palette().color(QPalette::Text));
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = shown;
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        // Returning true stops the box's own paint, which would draw the full text over the label.
        return true;
    }
};

}

void BX_UI_ComboBoxElide::install(QComboBox *box)
{
    static const QString name = QStringLiteral("comboBoxElide");
    // A second install finds the filter by its name among the direct children and adds nothing.
    if (!box || box->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new ElideFilter(box);
    filter->setObjectName(name);
    box->installEventFilter(filter);
}

QString BX_UI_ComboBoxElide::shownText(const QComboBox *box)
{
    if (!box)
        return QString();
    return elided(box, optionOf(box));
}
