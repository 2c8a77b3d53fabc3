/*
 * Builds a seek bar from two time labels around a horizontal slider and keeps it in step with a
 * player engine. Engine signals for length, time, end, stop and the start of an open all write
 * labels and slider with the slider's signals blocked, so only a user's move reaches
 * on_sliderValueChanged and seeks. The locked flag is set by presses that reach the widget itself,
 * and while it is set the engine's time and length are dropped. An event filter on the slider
 * swallows the rest of a drag that was held across the opening of another video. initWidgetSeek
 * may run again; it deletes and rebuilds the children.
 */
#include "BX_DB_OpenCVWidgetSeek.h"

#include "BX_DB_OpenCVPlayer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTime>
#include <QWheelEvent>

namespace {
// Both labels show this placeholder until a length or time arrives, and again after an end, a stop
// or the start of an open.
const char *const noTime = "--:--";
}

BX_DB_OpenCVWidgetSeek::BX_DB_OpenCVWidgetSeek(QWidget *parent) : QWidget(parent)
{
    initWidgetSeek();
}

BX_DB_OpenCVWidgetSeek::~BX_DB_OpenCVWidgetSeek() = default;

void BX_DB_OpenCVWidgetSeek::initWidgetSeek()
{
    // A widget takes only one layout, so the old one must go before new QHBoxLayout(this) can
    // install itself; on the first call every pointer is still null and the deletes do nothing.
    delete layout();
    delete slider;
    delete labelCurrentTime;
    delete labelFullTime;
    slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QStringLiteral("slider"));
    slider->setMaximum(1);
    // an arrow key or a wheel step moves one second
    slider->setSingleStep(1);
    labelCurrentTime = new QLabel(QLatin1String(noTime), this);
    labelCurrentTime->setObjectName(QStringLiteral("labelCurrentTime"));
    labelFullTime = new QLabel(QLatin1String(noTime), this);
    labelFullTime->setObjectName(QStringLiteral("labelFullTime"));
    auto *box = new QHBoxLayout(this);
    box->addWidget(labelCurrentTime);
    box->addWidget(slider);
    box->addWidget(labelFullTime);
    connect(slider, &QSlider::valueChanged, this, &BX_DB_OpenCVWidgetSeek::on_sliderValueChanged);
    // The filter sees the slider's mouse events before the slider does, which eventFilter needs in
    // order to drop a stale drag.
    slider->installEventFilter(this);
    staleDrag = false;
    // The old slider's seekableChanged connection was deleted with it, so a rebuild with a player
    // already set must tie the new slider again.
    if (player)
        connectSlider();
}

void BX_DB_OpenCVWidgetSeek::setMediaPlayer(BX_DB_OpenCVPlayer *newPlayer)
{
    // Removing every connection from the old player to this widget and to the slider keeps a
    // repeated call, with the same player or another, from doubling the slots.
    if (player)
        disconnect(player, nullptr, this, nullptr);
    if (player && slider)
        disconnect(player, nullptr, slider, nullptr);
    player = newPlayer;
    if (!player)
        return;
    connect(player, &BX_DB_OpenCVPlayer::lengthChanged, this, &BX_DB_OpenCVWidgetSeek::on_updateFullTime);
    connect(player, &BX_DB_OpenCVPlayer::timeChanged, this, &BX_DB_OpenCVWidgetSeek::on_updateCurrentTime);
    connect(player, &BX_DB_OpenCVPlayer::end, this, &BX_DB_OpenCVWidgetSeek::on_end);
    connect(player, &BX_DB_OpenCVPlayer::stopped, this, &BX_DB_OpenCVWidgetSeek::on_end);
    // while the next video opens, nothing of the one before is offered
    connect(player, &BX_DB_OpenCVPlayer::openStarted, this, &BX_DB_OpenCVWidgetSeek::on_openStarted);
    if (slider) {
        slider->setOrientation(Qt::Horizontal);
        // The range goes back to the no-length value until the new player sends lengthChanged.
        slider->setMaximum(1);
        connectSlider();
    }
}

void BX_DB_OpenCVWidgetSeek::connectSlider()
{
    // The slider's enabled state follows the engine's seekable flag, and nothing else enables it
    // after on_openStarted.
    connect(player, &BX_DB_OpenCVPlayer::seekableChanged, slider, &QWidget::setEnabled);
}

void BX_DB_OpenCVWidgetSeek::on_sliderValueChanged(int value)
{
    // every move of the slider by hand seeks; values set from the engine
    // come with the slider's signals blocked
    if (player)
        player->on_setTime(double(value));
}

void BX_DB_OpenCVWidgetSeek::updateEvent(QPoint const &)
{
}

QString BX_DB_OpenCVWidgetSeek::timeText(int seconds)
{
    const QTime time = QTime(0, 0).addSecs(seconds);
    // For example 75 gives 00:01:15 with hour 0, so the text is "01:15"; 3725 gives "01:02:05".
    return time.toString(time.hour() > 0 ? QStringLiteral("hh:mm:ss") : QStringLiteral("mm:ss"));
}

void BX_DB_OpenCVWidgetSeek::on_updateCurrentTime(int time)
{
    // A dropped update is not replayed; the engine's next timeChanged after the unlock brings the
    // bar up to date.
    if (locked)
        return;
    labelCurrentTime->setText(timeText(time));
    // Without the blocker, setValue would emit valueChanged and every engine tick would seek the
    // engine back to the time it just reported.
    const QSignalBlocker blocker(slider);
    slider->setValue(time);
}

void BX_DB_OpenCVWidgetSeek::on_updateFullTime(int time)
{
    if (locked)
        return;
    // A length of 0 shows the placeholder, and setMaximum(1) clamps the value to 0 or 1; this path
    // does not make the bar visible.
    if (time == 0) {
        labelFullTime->setText(QLatin1String(noTime));
        const QSignalBlocker blocker(slider);
        slider->setMaximum(1);
        return;
    }
    labelFullTime->setText(timeText(time));
    const QSignalBlocker blocker(slider);
    slider->setMaximum(time);
    slider->setSingleStep(1);
    // One page is 1 % of the length, for example 36 s for a 3600 s video.
    slider->setPageStep(time / 100);
    // A real length shows the bar, whatever hid it before.
    setVisible(true);
}

// Used for both end and stopped, and it ignores locked, unlike the time and length slots.
void BX_DB_OpenCVWidgetSeek::on_end()
{
    labelCurrentTime->setText(QLatin1String(noTime));
    labelFullTime->setText(QLatin1String(noTime));
    const QSignalBlocker blocker(slider);
    slider->setMaximum(1);
    slider->setValue(0);
}

void BX_DB_OpenCVWidgetSeek::on_openStarted()
{
    // a drag of the old video's slider ends here: its seconds mean nothing
    // in the next video
    locked = false;
    // Clearing locked first lets the next video's length and time reach the bar.
    on_end();
    if (slider->isSliderDown()) {
        // The slider keeps its pressed handle through being disabled and
        // would seek the next video with the held mouse's next move.
        staleDrag = true;
        const QSignalBlocker blocker(slider);
        // With the signals blocked, releasing the handle here emits nothing that could reach
        // on_sliderValueChanged.
        slider->setSliderDown(false);
    }
    // The slider stays disabled until the player emits seekableChanged(true).
    slider->setEnabled(false);
}

bool BX_DB_OpenCVWidgetSeek::eventFilter(QObject *watched, QEvent *event)
{
    // In a stale drag, moves and the release are swallowed and the release clears the flag; a
    // fresh press or double click clears it and goes through, so a new drag works normally.
    if (watched == slider && staleDrag) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            staleDrag = false;
            break;
        case QEvent::MouseMove:
            return true;
        case QEvent::MouseButtonRelease:
            staleDrag = false;
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BX_DB_OpenCVWidgetSeek::mousePressEvent(QMouseEvent *event)
{
    // The press reaches here only when no child took it; ignore() then passes it on to the parent.
    locked = true;
    event->ignore();
}

void BX_DB_OpenCVWidgetSeek::mouseReleaseEvent(QMouseEvent *event)
{
    locked = false;
    event->ignore();
}

void BX_DB_OpenCVWidgetSeek::mouseMoveEvent(QMouseEvent *event)
{
    if (locked)
        updateEvent(event->position().toPoint());
    event->ignore();
}

void BX_DB_OpenCVWidgetSeek::wheelEvent(QWheelEvent *event)
{
    // A wheel over the widget outside the slider goes to the parent and does not seek.
    event->ignore();
}
