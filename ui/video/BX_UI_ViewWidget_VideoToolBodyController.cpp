/*
 * The player controller of the video tool: a panel whose transport, rate, mode, record and offset
 * buttons drive the engine, taken from the database as a BX_DB_OpenCVPlayer. Clicks go straight to
 * the engine's slots or through small handlers that call the engine and then read its state back
 * into checked buttons and value labels. Engine signals keep the same states in step afterwards
 * and show or hide the panel. The video tool's keys arrive through the key methods, which call the
 * engine without the buttons' extra steps. Every method checks for a missing engine, so the panel
 * still builds and runs with none.
 */
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "ui_BX_UI_ViewWidget_VideoToolBodyController.h"

#include "BX_DB_OpenCVPlayer.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"

#include <QChar>

BX_UI_ViewWidget_VideoToolBodyController::BX_UI_ViewWidget_VideoToolBodyController(BX_DataBase *dataBase,
                                                                                   QWidget *parent)
    : QWidget(parent), ui(new Ui::BX_UI_ViewWidget_VideoToolBodyControllerOpenCV), dataBase(dataBase),
      dockParent(parent)
{
    // dynamic_cast leaves player null when the database's player is of another type; then nothing
    // is connected and every button shows unchecked.
    if (dataBase)
        player = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
    // The form must be built first: everything below reaches into ui, and connectSeek needs
    // ui->seek to exist.
    ui->setupUi(this);
    if (player)
        player->connectSeek(ui->seek);
    setIcons();
    ui->toolButtonPlayPause->setCheckable(true);
    ui->toolButtonUndockController->setCheckable(true);
    setToolTips();
    // The marker stop button starts from the engine's snapshot mode, not from the form's default.
    ui->pushButtonMarkerStop->setChecked(player && player->checkSnapshotsMode);
    updateButtonStyles();
    updateStylesheets();
    // The rate and mode buttons are read once here, before any engine signal has arrived to set
    // them.
    on_updateFrameRate();
    on_updatePlayMode();
    installEventFilter(this);
    // Wiring comes last, so no signal reaches a half-built panel.
    connectSignals();
}

BX_UI_ViewWidget_VideoToolBodyController::~BX_UI_ViewWidget_VideoToolBodyController() = default;

void BX_UI_ViewWidget_VideoToolBodyController::setIcons()
{
    // The three plus/minus pairs below share the same two icons; only their tooltips tell them
    // apart.
    ui->toolButtonStop->setIcon(iconStop());
    ui->toolButtonBackward->setIcon(iconSeekToBackward());
    ui->toolButtonSeekMinus->setIcon(iconSeekBackward());
    ui->toolButtonPlayPause->setIcon(iconPlayPause());
    ui->toolButtonSeekPlus->setIcon(iconSeekForward());
    ui->toolButtonForward->setIcon(iconSeekToForward());
    ui->toolButtonRecord->setIcon(iconRecord());
    ui->toolButtonMovie->setIcon(iconPlayerMovie());
    ui->toolButtonCycle->setIcon(iconPlayerCycle());
    ui->toolButtonStretch->setIcon(iconArrows());
    ui->toolButtonUndockController->setIcon(iconUndockWidget());
    ui->toolButtonUndock->setIcon(iconUndock());
    ui->toolButtonRate025->setIcon(iconRate025());
    ui->toolButtonRate050->setIcon(iconRate050());
    ui->toolButtonRate100->setIcon(iconRate100());
    ui->toolButtonRate200->setIcon(iconRate200());
    ui->toolButtonRate400->setIcon(iconRate400());
    ui->toolButtonPlusSeekTime->setIcon(iconPlayerPlus());
    ui->toolButtonMinusSeekTime->setIcon(iconPlayerMinus());
    ui->toolButtonPlusRecordStartTime->setIcon(iconPlayerPlus());
    ui->toolButtonMinusRecordStartTime->setIcon(iconPlayerMinus());
    ui->toolButtonPlusRecordEndTime->setIcon(iconPlayerPlus());
    ui->toolButtonMinusRecordEndTime->setIcon(iconPlayerMinus());
    ui->toolButtonFontSizeIncrease->setIcon(iconZoomIn());
    ui->toolButtonFontSizeDecrease->setIcon(iconZoomOut());
}

// Kept apart from the form so that updateLanguage can set these texts again after retranslateUi.
void BX_UI_ViewWidget_VideoToolBodyController::setToolTips()
{
    ui->toolButtonStop->setToolTip(tr("Stop"));
    ui->toolButtonBackward->setToolTip(tr("Letzte Szene"));
    ui->toolButtonSeekMinus->setToolTip(tr("Zurueck spulen"));
    ui->toolButtonPlayPause->setToolTip(tr("Play/Pause"));
    ui->toolButtonSeekPlus->setToolTip(tr("Vor spulen"));
    ui->toolButtonForward->setToolTip(tr("Naechste Szene"));
    ui->toolButtonRecord->setToolTip(tr("Szene speichern"));
    ui->toolButtonMovie->setToolTip(tr("Spielfilm Modus:\nSzenen nacheinander abspielen"));
    ui->toolButtonCycle->setToolTip(tr("Cycle Modus:\nSzene wiederholen"));
    ui->toolButtonStretch->setToolTip(tr("Ansicht auf/zu klappen"));
    ui->toolButtonUndockController->setToolTip(tr("Fenster entkoppeln"));
    ui->toolButtonUndock->setToolTip(tr("Videofenster entkoppeln"));
    ui->toolButtonRate025->setToolTip(tr("Abspielgeschwindigkeit: 0.25 x"));
    ui->toolButtonRate050->setToolTip(tr("Abspielgeschwindigkeit: 0.50 x"));
    ui->toolButtonRate100->setToolTip(tr("Abspielgeschwindigkeit: 1.00 x"));
    ui->toolButtonRate200->setToolTip(tr("Abspielgeschwindigkeit: 2.00 x"));
    ui->toolButtonRate400->setToolTip(tr("Abspielgeschwindigkeit: 4.00 x"));
    ui->toolButtonPlusSeekTime->setToolTip(tr("Vor/zurueck-Spuelzeit erhoehen"));
    ui->toolButtonMinusSeekTime->setToolTip(tr("Vor/zurueck-Spuelzeit verringern"));
    ui->toolButtonPlusRecordStartTime->setToolTip(tr("Aufnahme Startzeitpunkt erhoehen"));
    ui->toolButtonMinusRecordStartTime->setToolTip(tr("Aufnahme Startzeitpunkt verringern"));
    ui->toolButtonPlusRecordEndTime->setToolTip(tr("Aufnahme Endzeitpunkt erhoehen"));
    ui->toolButtonMinusRecordEndTime->setToolTip(tr("Aufnahme Endzeitpunkt verringern"));
}

void BX_UI_ViewWidget_VideoToolBodyController::connectSignals()
{
    // Without an engine nothing is wired; the buttons connected by name still run but only redraw
    // their own state.
    if (!player)
        return;
    using P = BX_DB_OpenCVPlayer;
    using C = BX_UI_ViewWidget_VideoToolBodyController;
    // Engine to panel: these keep the checked states and the panel's visibility in step with the
    // engine.
    connect(player, &P::mediaStatusChanged, this, &C::on_updateButtons);
    connect(player, &P::frameRateChanged, this, &C::on_updateFrameRate);
    connect(player, &P::playModeChanged, this, &C::on_updatePlayMode);
    connect(player, &P::showErrorMessage, this, &C::on_showErrorMessage);
    connect(player, &P::updateOpenCVPlayer, this, &C::on_updateOpenCVPlayer);
    // Panel to engine: these clicks reach the engine's slots with no handler in between.
    connect(ui->toolButtonForward, &QToolButton::clicked, player, &P::next);
    connect(ui->toolButtonBackward, &QToolButton::clicked, player, &P::previous);
    connect(ui->toolButtonPlayPause, &QToolButton::clicked, player, &P::on_playPause);
    connect(ui->toolButtonStop, &QToolButton::clicked, player, &P::on_stop);
    connect(ui->toolButtonSeekMinus, &QToolButton::clicked, player, &P::on_seekMinus);
    connect(ui->toolButtonSeekPlus, &QToolButton::clicked, player, &P::on_seekPlus);
    // the pause of auto stop comes before the scene is recorded
    connect(ui->toolButtonRecord, &QToolButton::clicked, this, &C::on_checkAutoStop);
    // Qt calls a signal's slots in the order they were connected, which is what puts the auto-stop
    // pause before this record.
    connect(ui->toolButtonRecord, &QToolButton::clicked, player, &P::record);
    connect(ui->toolButtonMovie, &QToolButton::clicked, player, &P::on_movie);
    connect(ui->toolButtonCycle, &QToolButton::clicked, player, &P::on_cycle);
    // the keys of the video tool reach the body's filter through the panel
    for (QToolButton *button : {ui->toolButtonForward, ui->toolButtonBackward, ui->toolButtonPlayPause,
                                ui->toolButtonStop, ui->toolButtonSeekMinus, ui->toolButtonSeekPlus,
                                ui->toolButtonRecord, ui->toolButtonMovie, ui->toolButtonCycle})
        connect(button, &QToolButton::clicked, this, &C::on_setFocus);
}

// --- checked states from the engine --------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::on_updateButtons()
{
    // Unchecked whenever there is no engine.
    ui->toolButtonPlayPause->setChecked(player && player->isPlaying());
}

void BX_UI_ViewWidget_VideoToolBodyController::on_updateFrameRate()
{
    // With no engine the index is -1 and all five buttons end unchecked; with index 2 only the
    // 1.00 x button is checked.
    const int index = player ? player->playbackRateIndex : -1;
    QToolButton *const buttons[] = {ui->toolButtonRate025, ui->toolButtonRate050, ui->toolButtonRate100,
                                    ui->toolButtonRate200, ui->toolButtonRate400};
    // The array order matches the indexes 0 to 4 that the rate slots pass to setRateIndex.
    for (int i = 0; i < 5; ++i)
        buttons[i]->setChecked(i == index);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_updatePlayMode()
{
    ui->toolButtonMovie->setChecked(player && player->movieMode);
    ui->toolButtonCycle->setChecked(player && player->cycleMode);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_checkAutoStop()
{
    // on_playPause toggles, so the isPlaying test keeps auto stop from starting a paused video;
    // with the button unchecked nothing happens.
    if (player && ui->pushButtonAutoStop->isChecked() && player->isPlaying())
        player->on_playPause();
}

void BX_UI_ViewWidget_VideoToolBodyController::on_showErrorMessage(QString const &)
{
    // An engine error hides the panel; playing again shows it, while a stop (false) leaves it as
    // it is.
    hide();
}

void BX_UI_ViewWidget_VideoToolBodyController::on_updateOpenCVPlayer(bool const &playing)
{
    if (playing)
        show();
}

void BX_UI_ViewWidget_VideoToolBodyController::on_showVideoPlayer()
{
    show();
}

void BX_UI_ViewWidget_VideoToolBodyController::on_setFocus()
{
    // Gives focus back to the panel after each click, so the next key press reaches the panel
    // rather than the clicked button.
    setFocus(Qt::OtherFocusReason);
}

// --- buttons connected by name --------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::on_pushButtonAutoStop_clicked()
{
    writePosition();
    setFocus(Qt::OtherFocusReason);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_pushButtonMarkerStop_clicked()
{
    // The engine toggles the mode; the button is then set from the engine's flag, so it shows the
    // engine's state, not just the click.
    if (player)
        player->on_checkSnapshots();
    ui->pushButtonMarkerStop->setChecked(player && player->checkSnapshotsMode);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonUndock_clicked()
{
    // The panel only reports the click; undocking the video window is left to whoever is
    // connected.
    emit undockClicked();
    setFocus(Qt::OtherFocusReason);
}

void BX_UI_ViewWidget_VideoToolBodyController::setRateIndex(int index)
{
    // Index 0 to 4 stands for 0.25 x up to 4.00 x, in the order of the five rate buttons.
    if (player)
        player->setMediaPlaybackRateIndex(index);
    // The engine signals only a real change; a click on the rate in use has
    // unchecked its button, so the buttons are read back every time.
    on_updateFrameRate();
    setFocus(Qt::OtherFocusReason);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonRate025_clicked() { setRateIndex(0); }
void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonRate050_clicked() { setRateIndex(1); }
void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonRate100_clicked() { setRateIndex(2); }
void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonRate200_clicked() { setRateIndex(3); }
void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonRate400_clicked() { setRateIndex(4); }

// Runs one of the engine's six offset steps through a member pointer; e.g. plusSeekTime raises the
// seek time, and the labels are rewritten from the engine's new values.
void BX_UI_ViewWidget_VideoToolBodyController::changeSeekValue(void (BX_DB_OpenCVPlayer::*change)())
{
    // the engine keeps the values in their ranges; the label is rewritten either way
    if (player)
        (player->*change)();
    updateSeekValues();
    setFocus(Qt::OtherFocusReason);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonPlusSeekTime_clicked()
{
    changeSeekValue(&BX_DB_OpenCVPlayer::plusSeekTime);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonMinusSeekTime_clicked()
{
    changeSeekValue(&BX_DB_OpenCVPlayer::minusSeekTime);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonPlusRecordStartTime_clicked()
{
    changeSeekValue(&BX_DB_OpenCVPlayer::plusRecordStartTime);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonMinusRecordStartTime_clicked()
{
    changeSeekValue(&BX_DB_OpenCVPlayer::minusRecordStartTime);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonPlusRecordEndTime_clicked()
{
    changeSeekValue(&BX_DB_OpenCVPlayer::plusRecordEndTime);
}

void BX_UI_ViewWidget_VideoToolBodyController::on_toolButtonMinusRecordEndTime_clicked()
{
    changeSeekValue(&BX_DB_OpenCVPlayer::minusRecordEndTime);
}

// --- keys --------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::keyPlayPause()
{
    // The play/pause key toggles like the button, with no auto-stop check.
    if (player)
        player->on_playPause();
}

void BX_UI_ViewWidget_VideoToolBodyController::keyRecord()
{
    // a key records at once: auto stop belongs to the button only
    if (player)
        emit player->record();
}

void BX_UI_ViewWidget_VideoToolBodyController::keyForward()
{
    // Jumps forward by the engine's current seek time, as the seek plus button does.
    if (player)
        player->on_seekPlus();
}

void BX_UI_ViewWidget_VideoToolBodyController::keyBackward()
{
    if (player)
        player->on_seekMinus();
}

void BX_UI_ViewWidget_VideoToolBodyController::keyNext()
{
    // next and previous are emitted as the engine's signals, the same ones the forward and
    // backward buttons are connected to.
    if (player)
        emit player->next();
}

void BX_UI_ViewWidget_VideoToolBodyController::keyPrev()
{
    if (player)
        emit player->previous();
}

// --- texts --------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyController::updateSeekValues()
{
    if (!player)
        return;
    // An offset of 3 reads "t +3 [s]"; one of -2 reads "t -2 [s]", its minus coming from the
    // number itself.
    auto offsetText = [this](int seconds) {
        // a negative offset brings its own sign
        return seconds < 0 ? tr("t %1 [s]").arg(seconds) : tr("t +%1 [s]").arg(seconds);
    };
    // The seek time gets the Greek capital delta in front and no sign, since it is a step size
    // rather than an offset.
    ui->labelSeekTimeValue->setText(QChar(0x0394) + tr("t %1 [s]").arg(player->seekTime));
    ui->labelRecordStartTimeValue->setText(offsetText(player->recordStartTime));
    ui->labelRecordEndTimeValue->setText(offsetText(player->recordEndTime));
}

void BX_UI_ViewWidget_VideoToolBodyController::updateLanguage()
{
    // retranslateUi puts back the form's own texts, so the tooltips set in code must be set again
    // afterwards.
    ui->retranslateUi(this);
    setToolTips();
    // the form's texts put placeholder values into the value labels
    updateSeekValues();
}
