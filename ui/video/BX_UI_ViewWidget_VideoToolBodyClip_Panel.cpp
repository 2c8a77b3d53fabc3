// The scene editor as a panel: sizes from the screen and its zoom step, the
// docked place kept by its distances from the main window's right and bottom
// edges, folding with a short animation, dragging, docking and undocking.
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "ui_BX_UI_ViewWidget_VideoToolBodyClip.h"

#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSettings>
#include <algorithm>

namespace {
const char keyStretched[] = "VideoClipStretched";
const char keyDistRight[] = "VideoClipDistRight";
const char keyDistBottom[] = "VideoClipDistBottom";
}

// --- sizes ------------------------------------------------------------------------------

int BX_UI_ViewWidget_VideoToolBodyClip::panelUnit() const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 32;
    return int(0.03 * sizing->smallDimensionLength() * BX_Util_Sizing::sizeFactor(sizing->getVideoClipsSizeIndex()));
}

int BX_UI_ViewWidget_VideoToolBodyClip::panelWidth() const
{
    return std::max(int(panelUnit() * 16.2) + 18, fittedWidth);
}

int BX_UI_ViewWidget_VideoToolBodyClip::entryWidth(const QComboBox *box)
{
    // the longest entry, whole, in the box's font (the style sheet's, which
    // comes with the polish)
    const_cast<QComboBox *>(box)->ensurePolished();
    const QFontMetrics metrics = box->fontMetrics();
    int text = 0;
    bool icons = false;
    for (int i = 0; i < box->count(); ++i) {
        text = std::max(text, metrics.horizontalAdvance(box->itemText(i)));
        icons = icons || !box->itemIcon(i).isNull();
    }
    if (icons)
        text += box->iconSize().width() + 4;
    // the box's frame, padding and arrow, from the room its text gets in a
    // wide box; enabled and disabled boxes are padded differently, and the
    // boxes switch with the current clip, so the larger of the two counts
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    const int wide = 4000;
    option.rect.setWidth(wide);
    int chrome = 0;
    for (const bool enabled : {true, false}) {
        option.state.setFlag(QStyle::State_Enabled, enabled);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        chrome = std::max(chrome, wide - field.width());
    }
    // never narrower than the box's own floor of a few characters
    return std::max(box->minimumSizeHint().width(), text + chrome + 2);
}

void BX_UI_ViewWidget_VideoToolBodyClip::fitListsToEntries()
{
    // A coach beside the court reads the players' numbers and names, the set
    // plays and the situations at a glance: each list asks for its longest
    // entry, and the panel grows past its screen-based width to give it, as
    // far as the video area beside the explorer and the clip list allows.
    // Where even that is too narrow the lists keep their small floor and
    // share what there is (the closed box then shortens with a tooltip).
    const QList<QComboBox *> boxes = {ui->comboBoxSpieler1Heim, ui->comboBoxSpieler2Heim, ui->comboBoxSpieler1Gast,
                                      ui->comboBoxSpieler2Gast, ui->comboBoxALHHeim,      ui->comboBoxALHGast,
                                      ui->comboBoxSituationHeim, ui->comboBoxSituationGast};
    for (QComboBox *box : boxes)
        box->setMinimumWidth(entryWidth(box));
    // measured on the lower part even while it is folded away, so that
    // unfolding opens to the width it needs
    ui->hideWidget->layout()->invalidate();
    const QMargins outer = layout()->contentsMargins();
    const QMargins inner = ui->frame->layout()->contentsMargins();
    const int edges = outer.left() + outer.right() + inner.left() + inner.right() + 2 * ui->frame->frameWidth();
    const int wanted = std::max(ui->showWidget->minimumSizeHint().width(),
                                ui->hideWidget->layout()->totalMinimumSize().width()) + edges;
    const int base = int(panelUnit() * 16.2) + 18;
    int room = base;
    if (const QWidget *host = parentWidget() ? parentWidget() : dockParent.data()) {
        BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
        room = sizing ? sizing->centerWidgetRect(host->size()).width() : host->width();
    }
    if (wanted > std::max(base, room)) {
        for (QComboBox *box : boxes)
            box->setMinimumWidth(0);
        ui->hideWidget->layout()->invalidate();
    }
    fittedWidth = std::min(wanted, std::max(base, room));
}

int BX_UI_ViewWidget_VideoToolBodyClip::lowerPartHeight() const
{
    const int u = panelUnit();
    return int(u * 1.1 + u * 3.3);
}

int BX_UI_ViewWidget_VideoToolBodyClip::panelHeight(bool unfolded) const
{
    const int upper = int(panelUnit() * 3.3);
    return unfolded ? upper + lowerPartHeight() + 27 : upper + 18;
}

void BX_UI_ViewWidget_VideoToolBodyClip::updateButtonStyles()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    const double base = sizing ? sizing->smallDimensionLength() *
                                     BX_Util_Sizing::sizeFactor(sizing->getVideoClipsSizeIndex())
                               : 1080.0;
    const int panelButton = int(0.03 * base);
    for (QToolButton *button : {ui->toolButtonUndockClip, ui->toolButtonStretch, ui->toolButtonFontSizeIncrease,
                                ui->toolButtonFontSizeDecrease}) {
        button->setFixedSize(panelButton, panelButton);
        button->setIconSize(QSize(panelButton, panelButton));
    }
    const int addButton = int(0.02 * base);
    for (QToolButton *button : {ui->toolButtonAddSpieler1Heim, ui->toolButtonAddSpieler2Heim,
                                ui->toolButtonAddSpieler1Gast, ui->toolButtonAddSpieler2Gast, ui->toolButtonAddALHHeim,
                                ui->toolButtonAddALHGast, ui->toolButtonAddSituationHeim,
                                ui->toolButtonAddSituationGast}) {
        button->setFixedSize(addButton, addButton);
        button->setIconSize(QSize(addButton, addButton));
    }
}

void BX_UI_ViewWidget_VideoToolBodyClip::updateStylesheets()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    const double base = sizing ? sizing->smallDimensionLength() *
                                     BX_Util_Sizing::sizeFactor(sizing->getVideoClipsSizeIndex())
                               : 1080.0;
    const int p1 = int(0.012 * base);
    const int p2 = int(0.01 * base);
    setStyleSheet(BX_Util_StyleSheet::panelFrame(p1) + BX_Util_StyleSheet::pushButton(p1) +
                  BX_Util_StyleSheet::label(p1) + BX_Util_StyleSheet::textEdit(p1) + BX_Util_StyleSheet::timeEdit(p1) +
                  BX_Util_StyleSheet::comboBox(p2));
    // the plain lists of the sheet's boxes: a player's long name whole, wider than the box
    BX_Util_Sizing::openDropDownsWhole(this);
    const int comboHeight = int(0.02 * base);
    for (QComboBox *box : {ui->comboBoxSpieler1Heim, ui->comboBoxSpieler2Heim, ui->comboBoxSpieler1Gast,
                           ui->comboBoxSpieler2Gast, ui->comboBoxALHHeim, ui->comboBoxALHGast,
                           ui->comboBoxSituationHeim, ui->comboBoxSituationGast})
        box->setFixedHeight(comboHeight);
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setStyleSheet(BX_Util_StyleSheet::transparentButtons());
    // the lists' fonts changed: so did the width their entries ask for
    updateWidgetPosition();
}

// --- place ------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyClip::clamp(int &x, int &y, int w, int h) const
{
    BX_UI_FloatingPanel::clampIntoParent(this, x, y, w, h);
}

void BX_UI_ViewWidget_VideoToolBodyClip::updateGeometry()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    fitListsToEntries();
    const int w = panelWidth();
    const int h = panelHeight(expanded);
    int x = parent->width() - w - distRight;
    int y = parent->height() - h - distBottom;
    if (firstPlace && dataBase && dataBase->getSizing()) {
        // the first place leaves the explorer and the clip list free, and
        // the view's title and the drawing bar above the picture too
        const QRect center = dataBase->getSizing()->centerWidgetRect(parent->size());
        const QRect area = firstPlaceArea.isValid() ? firstPlaceArea & center : center;
        x = std::max(area.left(), area.left() + area.width() - w);
        y = area.top() + std::max(0, int((area.height() - h) * 0.1));
        // The panels are sized for the screen; in a window smaller than the
        // screen the picture's part is too low for both, and this panel
        // would lie over the controller's record and transport buttons. It
        // goes above the controller then (over the drawing bar if need be),
        // or beside it when the window is too low for that as well.
        const QWidget *panel = firstPlaceClearOf;
        const QRect other = panel && panel->parentWidget() == parent && panel->isVisibleTo(parent)
                                ? panel->geometry() : QRect();
        const int gap = 4;
        if (other.isValid() && QRect(x, y, w, h).intersects(other)) {
            if (other.top() - gap - h >= 0)
                y = other.top() - gap - h;
            else if (other.right() + gap + w <= parent->width())
                x = other.right() + 1 + gap;
            else if (other.left() - gap - w >= 0)
                x = other.left() - gap - w;
        }
    }
    clamp(x, y, w, h);
    setGeometry(x, y, w, h);
}

void BX_UI_ViewWidget_VideoToolBodyClip::updateWidgetPosition()
{
    if (shown)
        updateGeometry();
}

void BX_UI_ViewWidget_VideoToolBodyClip::writePosition()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    firstPlace = false;
    distRight = parent->width() - width() - x();
    distBottom = parent->height() - height() - y();
    QSettings settings;
    settings.setValue(QLatin1String(keyStretched), expanded);
    settings.setValue(QLatin1String(keyDistRight), distRight);
    settings.setValue(QLatin1String(keyDistBottom), distBottom);
}

void BX_UI_ViewWidget_VideoToolBodyClip::readPosition()
{
    QSettings settings;
    expanded = settings.value(QLatin1String(keyStretched), true).toBool();
    firstPlace = !settings.contains(QLatin1String(keyDistRight)) && !settings.contains(QLatin1String(keyDistBottom));
    distRight = settings.value(QLatin1String(keyDistRight), 0).toInt();
    distBottom = settings.value(QLatin1String(keyDistBottom), 0).toInt();
    updateGeometry();
}

void BX_UI_ViewWidget_VideoToolBodyClip::applyFoldState()
{
    ui->toolButtonStretch->setChecked(!expanded);
    ui->hideWidget->setVisible(expanded);
}

void BX_UI_ViewWidget_VideoToolBodyClip::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shown = true;
    // a running fold animation owns the geometry until it ends
    if (!animation) {
        readPosition();
        applyFoldState();
    }
    if (clipVideo()) {
        disconnectSignals();
        initComboBoxPlaybook(true, true);
        initComboBoxSituation(true, true);
        initComboBoxSpieler(true, true);
        initClip();
        connectSignals();
    }
}

// --- folding ----------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonStretch_clicked()
{
    if (animation)
        animation->stop(); // the new fold starts from where the old one is
    expanded = !expanded;
    ui->toolButtonStretch->setChecked(expanded);
    const int w = panelWidth();
    const int h = panelHeight(expanded);
    const int step = lowerPartHeight() + 9;
    int x = this->x();
    int y = expanded ? this->y() - step : this->y() + step;
    clamp(x, y, w, h);
    animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(200);
    animation->setStartValue(geometry());
    animation->setEndValue(QRect(x, y, w, h));
    connect(animation, &QPropertyAnimation::finished, this, &BX_UI_ViewWidget_VideoToolBodyClip::on_animationFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_animationFinished()
{
    applyFoldState();
    writePosition();
}

// --- docking ----------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonUndockClip_clicked()
{
    BX_UI_FloatingPanel::toggleDocked(this, dockParent, animation, [this] { updateGeometry(); });
    ui->toolButtonUndockClip->setChecked(parentWidget() == nullptr);
}

void BX_UI_ViewWidget_VideoToolBodyClip::closeEvent(QCloseEvent *event)
{
    if (parentWidget()) {
        event->accept();
        return;
    }
    event->ignore();
    on_toolButtonUndockClip_clicked();
}

// --- dragging ---------------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolBodyClip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && drag.handle(this, event, [this](int x, int y) {
            clamp(x, y, width(), height());
            move(x, y);
            writePosition();
            raise();
        }))
        return true;
    return QWidget::eventFilter(watched, event);
}

// --- zoom and visibility ----------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyClip::changeSizeStep(int delta)
{
    if (BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr)
        sizing->setVideoClipsSizeIndex(sizing->getVideoClipsSizeIndex() + delta);
    updateGeometry();
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonFontSizeIncrease_clicked()
{
    changeSizeStep(1);
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonFontSizeDecrease_clicked()
{
    changeSizeStep(-1);
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_updateOpenCVPlayer(bool const &playing)
{
    if (playing)
        show();
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_showErrorMessage(QString const &)
{
    hide();
}
