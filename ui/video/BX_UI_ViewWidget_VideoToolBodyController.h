#pragma once
// The floating panel that drives the one video player engine: play/pause,
// stop, seeks, previous and next scene, recording a scene (with an optional
// pause first), five rates, the cycle and movie modes, marker stop, the seek
// step and the record window, and the seek bar. Every checked state it shows
// is read back from the engine; auto stop is the only state of its own.
//
// Docked it is a child of the main window, placed by its distance from the
// parent's left and bottom edges; undocked it is a stay-on-top window. It
// folds its lower part away with a short animation, can be dragged, and
// remembers place, fold state and auto stop in the settings.
#include "BX_UI_FloatingPanel.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>

class BX_DataBase;
class BX_DB_OpenCVPlayer;
class QPropertyAnimation;

namespace Ui {
class BX_UI_ViewWidget_VideoToolBodyControllerOpenCV;
}

class BX_UI_ViewWidget_VideoToolBodyController : public QWidget
{
    Q_OBJECT
public:
    BX_UI_ViewWidget_VideoToolBodyController(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolBodyController() override;

    // sizes and style sheets from the screen and the controller's zoom step
    void updateButtonStyles();
    void updateStylesheets();
    void updateLanguage();
    // the three value labels from the engine's seek step and record window
    void updateSeekValues();
    // follows a resize of the main window (only once the panel was shown)
    void updateWidgetPosition();

    // the keys of the video tool
    void keyPlayPause();
    void keyRecord();
    void keyForward();
    void keyBackward();
    void keyNext();
    void keyPrev();

    // the computed width of the content and the heights of its two parts
    int showWidgetWidth() const;
    int showWidgetHeight() const;
    int hideWidgetHeight() const;
    // places and sizes the docked panel from the stored distances
    void updateGeometry();
    // clamps a docked position into the parent; undocked it stays as it is
    void updateWidgetGeometry(int &x, int &y, const int &w, const int &h) const;
    void readPosition();
    void writePosition();

    bool isStretched() const { return stretched; }
    int getDistLeft() const { return distLeft; }
    int getDistBottom() const { return distBottom; }
    // the fold animation while it runs, else null
    QPropertyAnimation *runningAnimation() const;

    void on_showVideoPlayer();

signals:
    void undockClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    // connected by name by the form
    void on_pushButtonAutoStop_clicked();
    void on_pushButtonMarkerStop_clicked();
    void on_toolButtonStretch_clicked();
    void on_toolButtonUndockController_clicked();
    void on_toolButtonUndock_clicked();
    void on_toolButtonFontSizeIncrease_clicked();
    void on_toolButtonFontSizeDecrease_clicked();
    void on_toolButtonRate025_clicked();
    void on_toolButtonRate050_clicked();
    void on_toolButtonRate100_clicked();
    void on_toolButtonRate200_clicked();
    void on_toolButtonRate400_clicked();
    void on_toolButtonPlusSeekTime_clicked();
    void on_toolButtonMinusSeekTime_clicked();
    void on_toolButtonPlusRecordStartTime_clicked();
    void on_toolButtonMinusRecordStartTime_clicked();
    void on_toolButtonPlusRecordEndTime_clicked();
    void on_toolButtonMinusRecordEndTime_clicked();

private:
    // connected in code (not named after a form widget)
    void on_updateButtons();
    void on_updateFrameRate();
    void on_updatePlayMode();
    void on_checkAutoStop();
    void on_showErrorMessage(QString const &errorMessage);
    void on_updateOpenCVPlayer(bool const &playing);
    void on_animationFinished();
    void on_setFocus();

    void connectSignals();
    void setIcons();
    void setToolTips();
    void setRateIndex(int index);
    void changeSeekValue(void (BX_DB_OpenCVPlayer::*change)());
    void changeSizeStep(int delta);
    void animateWidgetPosition();
    void updateStretch();
    void toggleDocked();

    std::unique_ptr<Ui::BX_UI_ViewWidget_VideoToolBodyControllerOpenCV> ui;
    bool stretched = false;
    bool shown = false;
    int distLeft = 0;
    int distBottom = 0;
    bool firstPlace = false; // no place stored yet: centred below the video area
    BX_UI_FloatingPanel drag;
    BX_DataBase *dataBase = nullptr;
    BX_DB_OpenCVPlayer *player = nullptr;
    QPointer<QWidget> dockParent;
    QPointer<QPropertyAnimation> animation;
};
