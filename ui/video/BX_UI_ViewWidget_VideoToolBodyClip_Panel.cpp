// The scene editor as a panel: sizes from the screen and its zoom step, the
// docked place kept by its distances from the main window's right and bottom
// edges, folding with a short animation, dragging, docking and undocking.
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "ui_BX_UI_ViewWidget_VideoToolBodyClip.h"

#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QCloseEvent>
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
    return int(panelUnit() * 16.2) + 18;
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
    const int comboHeight = int(0.02 * base);
    for (QComboBox *box : {ui->comboBoxSpieler1Heim, ui->comboBoxSpieler2Heim, ui->comboBoxSpieler1Gast,
                           ui->comboBoxSpieler2Gast, ui->comboBoxALHHeim, ui->comboBoxALHGast,
                           ui->comboBoxSituationHeim, ui->comboBoxSituationGast})
        box->setFixedHeight(comboHeight);
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setStyleSheet(BX_Util_StyleSheet::transparentButtons());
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
