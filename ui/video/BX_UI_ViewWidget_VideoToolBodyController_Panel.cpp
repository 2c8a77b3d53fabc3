// The panel side of the player controller: sizes and styles, placement
// over the main window, folding, docking, dragging and the stored place.
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "ui_BX_UI_ViewWidget_VideoToolBodyController.h"

#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

// Settings keys used by writePosition and read back by readPosition. readPosition treats a panel
// as never placed only when neither distance key exists.
const char *const controllerKeyStretched = "VideoControllerStretched";
const char *const controllerKeyDistLeft = "VideoControllerDistLeft";
const char *const controllerKeyDistBottom = "VideoControllerDistBottom";
const char *const controllerKeyAutoStop = "VideoControllerAutoStop";

// Each fold, in either direction, runs over this many milliseconds.
const int animationMs = 200;

// The sizes of the panel, from the screen and the controller's zoom step;
// computed afresh every time, so a new step or screen shows at once.
struct Sizes
{
    int px = 0; // main icon
    int B = 0;  // main button
    int ic = 0; // small icon
    int b = 0;  // small button
    int p1 = 0; // font of the frame, the seek bar and the option buttons
    int p2 = 0; // font of the texts
};

// Scales the screen's small dimension by a fixed fraction and by the factor of the controller's
// size index. With no database or sizing object every size stays 0. For example, a small dimension
// of 1000 with a factor of 1.0 gives px 30, B 31, ic 20, b 21, p1 10 and p2 12.
Sizes sizesOf(const BX_DataBase *dataBase)
{
    Sizes s;
    const BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    // With zero sizes the callers fall back on their floors: 20 px for the seek bar, and the text
    // height for the two option buttons.
    if (!sizing)
        return s;
    const int small = sizing->smallDimensionLength();
    const double f = BX_Util_Sizing::sizeFactor(sizing->getVideoControllerSizeIndex());
    s.px = int(small * 0.03 * f);
    s.B = int(s.px * 1.05);
    s.ic = int(small * 0.02 * f);
    s.b = int(s.ic * 1.05);
    s.p1 = int(small * 0.01 * f);
    s.p2 = int(small * 0.012 * f);
    return s;
}

// Pins a tool button to a square with a square icon, so no layout can stretch it.
void fixSquare(QToolButton *button, int side, int icon)
{
    button->setFixedSize(side, side);
    button->setIconSize(QSize(icon, icon));
}

// Setting the same minimum and maximum fixes only the height and leaves the width to the layout.
void fixHeight(QWidget *widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

}

// --- sizes and styles -----------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::updateButtonStyles()
{
    // Every call recomputes all sizes, so a new size index or screen shows at once. Main buttons
    // get B squares with px icons, and the six seek step and record window buttons get b squares
    // with ic icons.
    const Sizes s = sizesOf(dataBase);
    fixSquare(ui->toolButtonFontSizeIncrease, s.B, s.px);
    fixSquare(ui->toolButtonFontSizeDecrease, s.B, s.px);
    // the times beside the seek bar and the two option buttons stay whole
    // at the legible floor, however small the panel's zoom step
    QFont bold(QStringLiteral("Helvetica"));
    bold.setBold(true);
    bold.setPixelSize(BX_Util_Sizing::legiblePx(s.p1));
    // The text height comes from the bold font, so the seek bar fits its times plus the seek
    // layout's top and bottom margins and 2 px. For example, a text height of 15 and margins of 4
    // and 4 give 25, which is kept over 20 and over a smaller px.
    const int textHeight = QFontMetrics(bold).height();
    const QMargins seekMargins = ui->seek->layout() ? ui->seek->layout()->contentsMargins() : QMargins();
    fixHeight(ui->seek, std::max({s.px, 20, textHeight + seekMargins.top() + seekMargins.bottom() + 2}));
    for (QToolButton *button : {ui->toolButtonStop, ui->toolButtonBackward, ui->toolButtonSeekMinus,
                                ui->toolButtonPlayPause, ui->toolButtonSeekPlus, ui->toolButtonForward})
        fixSquare(button, s.B, s.px);
    fixHeight(ui->toolButtonRecord, s.B);
    ui->toolButtonRecord->setIconSize(QSize(s.px, s.px));
    // padding 2 px and a 1 px border above and below the text
    fixHeight(ui->pushButtonAutoStop, std::max(int(s.px * 0.5), textHeight + 6));
    fixHeight(ui->pushButtonMarkerStop, std::max(int(s.px * 0.5), textHeight + 6));
    for (QToolButton *button : {ui->toolButtonMovie, ui->toolButtonCycle}) {
        fixHeight(button, s.B);
        button->setIconSize(QSize(s.px, s.px));
    }
    fixSquare(ui->toolButtonStretch, s.B, s.px);
    // This is the only main button sized px instead of B, so its square matches its icon exactly.
    fixSquare(ui->toolButtonUndockController, s.px, s.px);
    for (QToolButton *button : {ui->toolButtonUndock, ui->toolButtonRate025, ui->toolButtonRate050,
                                ui->toolButtonRate100, ui->toolButtonRate200, ui->toolButtonRate400})
        fixSquare(button, s.B, s.px);
    for (QToolButton *button : {ui->toolButtonPlusSeekTime, ui->toolButtonMinusSeekTime,
                                ui->toolButtonPlusRecordStartTime, ui->toolButtonMinusRecordStartTime,
                                ui->toolButtonPlusRecordEndTime, ui->toolButtonMinusRecordEndTime})
        fixSquare(button, s.b, s.ic);
}

// Also recomputes the sizes on each call. The frame and the seek bar both add the slider handle
// style at p1, while the text buttons and labels use p2.
void BX_UI_ViewWidget_VideoToolBodyController::updateStylesheets()
{
    const Sizes s = sizesOf(dataBase);
    ui->frame->setStyleSheet(BX_Util_StyleSheet::panelFrame(s.p1) + BX_Util_StyleSheet::sliderHandle(s.p1));
    ui->seek->setStyleSheet(BX_Util_StyleSheet::label(s.p1) + BX_Util_StyleSheet::sliderHandle(s.p1));
    ui->pushButtonAutoStop->setStyleSheet(BX_Util_StyleSheet::smallPushButton(s.p1));
    ui->pushButtonMarkerStop->setStyleSheet(BX_Util_StyleSheet::smallPushButton(s.p1));
    for (QToolButton *button : {ui->toolButtonRecord, ui->toolButtonMovie, ui->toolButtonCycle})
        button->setStyleSheet(BX_Util_StyleSheet::flatButton(s.p2));
    for (QLabel *label : {ui->labelSeekTime, ui->labelRecordStartTime, ui->labelRecordEndTime})
        label->setStyleSheet(BX_Util_StyleSheet::dimLabel(s.p2));
    for (QLabel *label : {ui->labelSeekTimeValue, ui->labelRecordStartTimeValue, ui->labelRecordEndTimeValue})
        label->setStyleSheet(BX_Util_StyleSheet::label(s.p2));
    // This one sheet is built once and applied to every tool button that has no text style of its
    // own.
    const QString transparent = BX_Util_StyleSheet::transparentButtons();
    for (QToolButton *button :
         {ui->toolButtonFontSizeIncrease, ui->toolButtonFontSizeDecrease, ui->toolButtonStop, ui->toolButtonBackward,
          ui->toolButtonSeekMinus, ui->toolButtonPlayPause, ui->toolButtonSeekPlus, ui->toolButtonForward,
          ui->toolButtonStretch, ui->toolButtonUndockController, ui->toolButtonUndock, ui->toolButtonRate025,
          ui->toolButtonRate050, ui->toolButtonRate100, ui->toolButtonRate200, ui->toolButtonRate400,
          ui->toolButtonPlusSeekTime, ui->toolButtonMinusSeekTime, ui->toolButtonPlusRecordStartTime,
          ui->toolButtonMinusRecordStartTime, ui->toolButtonPlusRecordEndTime, ui->toolButtonMinusRecordEndTime})
        button->setStyleSheet(transparent);
}

// Moves the controller's size index by delta through the sizing object. updateGeometry then
// re-places the panel at its new size from the same distLeft and distBottom. Focus goes back to
// the panel instead of staying on the clicked button.
void BX_UI_ViewWidget_VideoToolBodyController::changeSizeStep(int delta)
{
    // the sizing object refuses steps outside its range; the body re-styles
    // the panel on its announcement, before the setter returns
    if (BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr)
        sizing->setVideoControllerSizeIndex(sizing->getVideoControllerSizeIndex() + delta);
    // Without a sizing object only the re-placement runs.
    updateGeometry();
    setFocus(Qt::OtherFocusReason);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonFontSizeIncrease_clicked()
{
    changeSizeStep(+1);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonFontSizeDecrease_clicked()
{
    changeSizeStep(-1);
}

// --- geometry ----------------------------------------------------------------------------

int BX_UI_ViewWidget_VideoToolBodyController::showWidgetWidth() const
{
    // One column is at least 20 px wide, plus seven of B, eight grid gaps and 2 px, all times 1.5.
    // For example, with B 31 and spacing 6: (31 + 48 + 217 + 2) * 1.5 = 447.
    const int B = sizesOf(dataBase).B;
    const int sG = ui->gridLayout->spacing();
    return int((std::max(B, 20) + 8 * sG + 7 * B + 2) * 1.5);
}

int BX_UI_ViewWidget_VideoToolBodyController::showWidgetHeight() const
{
    // Three rows of B plus spacing and one row of at least 20 px, times 1.2. For example, with B
    // 31 and spacing 6: (111 + 31) * 1.2 truncates to 170.
    const int B = sizesOf(dataBase).B;
    const int sG = ui->gridLayout->spacing();
    return int((3 * (sG + B) + std::max(B, 20)) * 1.2);
}

int BX_UI_ViewWidget_VideoToolBodyController::hideWidgetHeight() const
{
    // Gives the height of the lower part that folds away. It uses gridLayout_2's spacing, so it
    // can differ from showWidgetHeight even at the same B.
    const int B = sizesOf(dataBase).B;
    const int sG2 = ui->gridLayout_2->spacing();
    return int((3 * (sG2 + B) + B) * 1.2);
}

// x and y are changed in place; w and h are only read.
void BX_UI_ViewWidget_VideoToolBodyController::updateWidgetGeometry(int &x, int &y, const int &w, const int &h) const
{
    BX_UI_FloatingPanel::clampIntoParent(this, x, y, w, h);
}

// Width is the content plus two vertical spacings. Height adds the lower part and three spacings
// when stretched, or two spacings when folded. The top is measured up from the parent's bottom by
// distBottom, so the panel keeps its distance to the bottom edge as the main window is resized.
void BX_UI_ViewWidget_VideoToolBodyController::updateGeometry()
{
    const QWidget *parent = parentWidget();
    // An undocked panel has no parent, and its window keeps its own place.
    if (!parent)
        return;
    const int sV = ui->verticalLayout->spacing();
    const int w = showWidgetWidth() + 2 * sV;
    const int h = stretched ? showWidgetHeight() + 3 * sV + hideWidgetHeight() : showWidgetHeight() + 2 * sV;
    int left = distLeft;
    // For example, a centre rectangle at left 200 and 900 wide, with w 460, gives left 200 + 220 =
    // 420. If w exceeds the width, the max keeps left at the rectangle's left edge.
    if (firstPlace && dataBase && dataBase->getSizing()) {
        // the first place leaves the explorer and the clip list free
        const QRect center = dataBase->getSizing()->centerWidgetRect(parent->size());
        left = center.left() + std::max(0, (center.width() - w) / 2);
    }
    // a damaged stored distance may be near the int limits: subtract without overflowing
    const qint64 wideTop = qint64(parent->height()) - h - distBottom;
    int top = int(std::clamp<qint64>(wideTop, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The position is clamped first, so setGeometry never places the panel outside a docked
    // parent.
    updateWidgetGeometry(left, top, w, h);
    setGeometry(left, top, w, h);
}

void BX_UI_ViewWidget_VideoToolBodyController::updateWidgetPosition()
{
    // Until showEvent runs readPosition, the distances are still their defaults, so placing from
    // them would be premature.
    if (shown)
        updateGeometry();
}

// --- folding -------------------------------------------------------------------------------

QPropertyAnimation *BX_UI_ViewWidget_VideoToolBodyController::runningAnimation() const
{
    // The QPointer turns null once DeleteWhenStopped frees a finished animation, so a finished
    // fold also reads as null here.
    return (animation && animation->state() == QAbstractAnimation::Running) ? animation.data() : nullptr;
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonStretch_clicked()
{
    if (runningAnimation()) {
        // one fold at a time: the click only undoes the button's own flip
        ui->toolButtonStretch->setChecked(!ui->toolButtonStretch->isChecked());
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // animateWidgetPosition picks its target from stretched, so the flag must change before it is
    // called. The button catches up later in updateStretch.
    stretched = !stretched;
    // the button keeps showing the old state until the fold is done
    ui->toolButtonStretch->setChecked(!ui->toolButtonStretch->isChecked());
    animateWidgetPosition();
    setFocus(Qt::OtherFocusReason);
}

// The bottom edge stays put: when unfolding, the top rises by hideWidgetHeight plus 9 while the
// height grows by the same amount, and folding reverses both. For example, a start top of 500 with
// a lower part of 170 ends at top 321.
void BX_UI_ViewWidget_VideoToolBodyController::animateWidgetPosition()
{
    const QRect start = geometry();
    const int w = showWidgetWidth() + 18;
    int h = 0;
    int top = 0;
    if (stretched) {
        h = showWidgetHeight() + hideWidgetHeight() + 27;
        top = start.top() - 9 - hideWidgetHeight();
    } else {
        h = showWidgetHeight() + 18;
        top = start.top() + 9 + hideWidgetHeight();
    }
    int left = start.left();
    // Only left and top can change here, so the end rectangle stays inside a docked parent.
    updateWidgetGeometry(left, top, w, h);

    // freed by itself when it stops (or with the panel)
    animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(animationMs);
    animation->setStartValue(start);
    animation->setEndValue(QRect(left, top, w, h));
    connect(animation, &QPropertyAnimation::finished, this,
            &BX_UI_ViewWidget_VideoToolBodyController::on_animationFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// The lower part is shown or hidden only after the motion ends. The stored distBottom and fold
// state then match the final geometry.
void BX_UI_ViewWidget_VideoToolBodyController::on_animationFinished()
{
    updateStretch();
    writePosition();
}

void BX_UI_ViewWidget_VideoToolBodyController::updateStretch()
{
    // The button is checked exactly when the panel is folded. showEvent also calls this to match
    // the stored state.
    ui->toolButtonStretch->setChecked(!stretched);
    ui->hideWidget->setVisible(stretched);
}

// --- docking -------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::toggleDocked()
{
    // Afterwards, the button's checked state follows the result: it is checked exactly when the
    // panel has no parent.
    BX_UI_FloatingPanel::toggleDocked(this, dockParent, runningAnimation(), [this] { updateGeometry(); });
    ui->toolButtonUndockController->setChecked(!parentWidget());
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonUndockController_clicked()
{
    toggleDocked();
}

void BX_UI_ViewWidget_VideoToolBodyController::closeEvent(QCloseEvent *event)
{
    // This applies only to an undocked window whose dock parent still exists. Otherwise the
    // default close runs.
    if (!parentWidget() && dockParent) {
        // closing the window of an undocked panel docks it again
        toggleDocked();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// --- dragging ------------------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolBodyController::eventFilter(QObject *watched, QEvent *event)
{
    // Only the panel's own events reach the drag helper. When the helper handles one, the event is
    // consumed, and its callback clamps, moves, stores and raises the panel.
    if (watched == this && drag.handle(this, event, [this](int x, int y) {
            updateWidgetGeometry(x, y, width(), height());
            // move, not setGeometry: undocked, the position is the window frame's
            move(x, y);
            // writePosition returns early without a parent, so only docked moves are stored.
            writePosition();
            raise();
        }))
        return true;
    return QWidget::eventFilter(watched, event);
}

// --- settings and showing --------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::readPosition()
{
    // Missing keys give a stretched panel, zero distances and auto stop on.
    QSettings settings;
    stretched = settings.value(QLatin1String(controllerKeyStretched), true).toBool();
    firstPlace = !settings.contains(QLatin1String(controllerKeyDistLeft)) && !settings.contains(QLatin1String(controllerKeyDistBottom));
    distLeft = settings.value(QLatin1String(controllerKeyDistLeft), 0).toInt();
    distBottom = settings.value(QLatin1String(controllerKeyDistBottom), 0).toInt();
    ui->pushButtonAutoStop->setChecked(settings.value(QLatin1String(controllerKeyAutoStop), true).toBool());
    // Applies the loaded values at once, centred below the video area when no place was stored.
    updateGeometry();
}

// Undocked, there are no parent edges to measure from, so nothing is stored. For example, a parent
// height of 800, a height of 400 and y 350 give distBottom 50.
void BX_UI_ViewWidget_VideoToolBodyController::writePosition()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    // Once a place is stored, later placements use the distances instead of the centring.
    firstPlace = false;
    distLeft = x();
    distBottom = parent->height() - height() - y();
    QSettings settings;
    settings.setValue(QLatin1String(controllerKeyStretched), stretched);
    settings.setValue(QLatin1String(controllerKeyDistLeft), distLeft);
    settings.setValue(QLatin1String(controllerKeyDistBottom), distBottom);
    settings.setValue(QLatin1String(controllerKeyAutoStop), ui->pushButtonAutoStop->isChecked());
}

void BX_UI_ViewWidget_VideoToolBodyController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // shown is set before readPosition, so later main-window resizes re-place the panel. Each show
    // re-reads the settings, then matches the lower part and the button to the fold state and
    // fills in the seek values.
    shown = true;
    readPosition();
    updateStretch();
    updateSeekValues();
}
