/*
 * Draws snapshot markings over the scaled video image and keeps their undo history. Each kind has
 * one working item in typeItems, taken from the kind table with its colour overridden by the
 * settings. Presses and moves feed the current kind's working item in coordinates normalised to
 * the label's size, and a complete item is copied into items on release. history holds copies of
 * items, with historyIndex at the shown one; undo and redo copy an entry back. Text goes through a
 * line edit that is committed before any other action.
 */
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit.h"

#include "BX_Util_Dialogs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

namespace {

// Each row gives one kind, its settings key and its default colour.
struct KindSetting
{
    eSnapshotItemType kind;
    const char *key;
    QColor colour;
};

// The table is built on the first call. The constructor, readSettings and writeSettings all walk
// it, so a row added here gets a working item and a stored colour.
const QList<KindSetting> &kindSettings()
{
    static const QList<KindSetting> table = {
        {eSnapshotItemLichtspot, "snapshotItem_Lichtspot", QColor(0xff, 0xff, 0x00)},
        {eSnapshotItemEllipse, "snapshotItem_Ellipse", QColor(0x00, 0xff, 0xff)},
        {eSnapshotItemPolygon, "snapshotItem_Polygon", QColor(0xff, 0xff, 0xff)},
        {eSnapshotItemPfeil, "snapshotItem_Pfeil", QColor(0xff, 0x00, 0x00)},
        {eSnapshotItemLinie, "snapshotItem_Linie", QColor(0x00, 0x80, 0x00)},
        {eSnapshotItemText, "snapshotItem_Text", QColor(0xff, 0xff, 0xff)},
    };
    return table;
}

}

BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::BX_UI_ViewWidget_VideoToolOpenCVVideoLabel(BX_DataBase *dataBase,
                                                                                       QWidget *parent)
    : QLabel(parent), dataBase(dataBase)
{
    for (KindSetting const &setting : kindSettings())
        typeItems.insert(setting.kind, Item(setting.kind, setting.colour));
    readSettings();
    setScaledContents(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // The first history entry is the empty drawing, the state before any item.
    history.append(QList<Item>());
}

BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::~BX_UI_ViewWidget_VideoToolOpenCVVideoLabel() = default;

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::readSettings()
{
    QSettings settings;
    for (KindSetting const &setting : kindSettings())
        typeItems[setting.kind].setColor(settings.value(QLatin1String(setting.key), setting.colour).value<QColor>());
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::writeSettings()
{
    QSettings settings;
    for (KindSetting const &setting : kindSettings())
        settings.setValue(QLatin1String(setting.key), typeItems[setting.kind].color());
}

QColor BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::getColor(eSnapshotItemType const &type) const
{
    return typeItems.value(type).color();
}

// A zero width or height counts as 1 to avoid dividing by zero. For example, a label of 400 by 200
// and a point (100.4, 50.6) give (100/400, 51/200) = (0.25, 0.255).
QVector2D BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::normalised(QPointF const &position) const
{
    const double w = width() > 0 ? width() : 1;
    const double h = height() > 0 ? height() : 1;
    return QVector2D(float(qRound(position.x()) / w), float(qRound(position.y()) / h));
}

// --- kinds, colours and history ---------------------------------------------------------

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::resetTypeItems()
{
    for (Item &item : typeItems)
        item.reset();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::setCurrentType(eSnapshotItemType const &type)
{
    // Pending text is committed first, so it lands as a text item before the kind changes.
    // Resetting every working item drops any half-drawn item of the old kind.
    commitPendingText();
    currentType = type;
    resetTypeItems();
    if (lineEdit)
        lineEdit->hide();
    update();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::setCurrentTypeColor()
{
    const QColor current = getCurrentColor();
    const QColor chosen = BX_Util_Dialogs::getColor(current, nullptr);
    // A cancelled dialog or an unchanged colour leaves both the item and the settings untouched.
    if (!chosen.isValid() || chosen == current)
        return;
    typeItems[currentType].setColor(chosen);
    writeSettings();
    emit historyChanged();
    update();
}

// Drops the entries after historyIndex, then appends a copy of items. For example, with 4 entries
// and index 1 after two undos, entries 2 and 3 go and the new one becomes entry 2.
void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::recordHistory()
{
    while (history.size() > historyIndex + 1)
        history.removeLast();
    history.append(items);
    ++historyIndex;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::showHistoryEntry()
{
    // items becomes a copy of the entry, and the working items are cleared so nothing unfinished
    // is drawn over it.
    items = history.at(historyIndex);
    resetTypeItems();
    update();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::undo()
{
    commitPendingText();
    if (!hasUndo())
        return;
    --historyIndex;
    showHistoryEntry();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::redo()
{
    commitPendingText();
    if (!hasRedo())
        return;
    ++historyIndex;
    showHistoryEntry();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::clearHistory()
{
    // Returns to a single empty entry at index 0, and also clears the shown items.
    history.clear();
    items.clear();
    history.append(QList<Item>());
    historyIndex = 0;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::resetPolygons()
{
    for (Item &item : items)
        item.clearPolygon();
    for (Item &item : typeItems)
        item.clearPolygon();
}

// --- snapshot codes ---------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::initSnapshotCode(QString const &code, QString *refusal)
{
    // Because the history is cleared first, the loaded items have no entry of their own. items is
    // replaced even when a refusal reason comes back, and the call returns true only when the
    // reason is empty.
    clearHistory();
    QString reason;
    items = Item::itemsOfSnapshotCode(code, &reason);
    update();
    if (refusal)
        *refusal = reason;
    return reason.isEmpty();
}

QString BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::getSnapshotCode(float const &ratio)
{
    return Item::snapshotCode(ratio, items);
}

// --- text entry -------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::activateLineEdit(QPoint const &position, QColor const &color)
{
    // The line edit is created on first use and then reused, so its signal is connected only once.
    if (!lineEdit) {
        lineEdit = new BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit(this);
        connect(lineEdit, &BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit::valueChanged, this,
                &BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::on_lineEditValueChanged);
    }
    lineEdit->startEdit();
    lineEdit->setColor(color);
    // It is moved up by 0.6 of its height so that the typed text sits around the release point.
    lineEdit->move(position.x(), position.y() - int(lineEdit->height() * 0.6));
    lineEdit->show();
    lineEdit->raise();
    lineEdit->setFocus(Qt::OtherFocusReason);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::commitPendingText()
{
    // Finishing a visible edit is what lets typed text land before a new press, a kind change, an
    // undo or a redo.
    if (lineEdit && lineEdit->isVisible())
        lineEdit->finishEdit();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::on_lineEditValueChanged(QString const &text)
{
    Item &textItem = typeItems[eSnapshotItemText];
    QString withoutSpaces = text;
    withoutSpaces.remove(QLatin1Char(' '));
    // a text needs its point to be shown at all
    if (withoutSpaces.isEmpty() || !textItem.hasData()) {
        if (lineEdit)
            lineEdit->hide();
        return;
    }
    textItem.setText(text);
    items.append(textItem);
    recordHistory();
    // The working text item is cleared after the copy is recorded, so the next text needs a new
    // point.
    textItem.reset();
    if (lineEdit)
        lineEdit->hide();
    emit historyChanged();
    update();
}

// --- mouse ------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::mousePressEvent(QMouseEvent *event)
{
    commitPendingText();
    setFocus(Qt::OtherFocusReason);
    if (event->button() == Qt::LeftButton) {
        leftPressed = true;
        // A left press starts or extends the current kind's working item at the normalised point.
        typeItems[currentType].mousePressed(normalised(event->position()));
        update();
    } else if (event->button() == Qt::RightButton) {
        // A right press first discards an unfinished working item. Only when there is none does it
        // undo the last committed step.
        Item &item = typeItems[currentType];
        if (item.hasData()) {
            item.reset();
            update();
        } else if (hasUndo()) {
            undo();
            emit historyChanged();
        }
    }
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!leftPressed)
        return;
    typeItems[currentType].mouseMoved(normalised(event->position()));
    update();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftPressed = false;
    // The text kind opens the edit at the release point; the item joins items only when text
    // arrives. Other kinds join items only once complete, and otherwise stay as working items.
    if (currentType == eSnapshotItemText) {
        activateLineEdit(event->position().toPoint(), getColor(eSnapshotItemText));
    } else {
        Item &item = typeItems[currentType];
        if (item.isComplete()) {
            items.append(item);
            recordHistory();
            item.reset();
            emit historyChanged();
        }
    }
    update();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    // Mouse tracking is on only while the pointer is over the label.
    setMouseTracking(true);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    setMouseTracking(false);
    update();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::paintEvent(QPaintEvent *event)
{
    // The frame image is painted first, then the committed items, then the working items of the
    // five listed kinds. The text kind's working item is not drawn here.
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font());
    const QSize surface = size();
    for (Item &item : items)
        item.paintItem(painter, surface);
    for (eSnapshotItemType kind : {eSnapshotItemLichtspot, eSnapshotItemEllipse, eSnapshotItemPolygon,
                                   eSnapshotItemPfeil, eSnapshotItemLinie})
        typeItems[kind].paintItem(painter, surface);
}
