#pragma once
// The seek bar of the video player: a slider in whole seconds between the
// position (left) and the length (right). It follows the engine's length
// and time, and moving the slider seeks the engine. While a mouse button is
// held over the bar, the engine's time updates are ignored.
#include <QPointer>
#include <QWidget>

class BX_DB_OpenCVPlayer;
class QLabel;
class QSlider;

class BX_DB_OpenCVWidgetSeek : public QWidget
{
    Q_OBJECT
public:
    explicit BX_DB_OpenCVWidgetSeek(QWidget *parent = nullptr);
    ~BX_DB_OpenCVWidgetSeek() override;

    void initWidgetSeek();
    void setMediaPlayer(BX_DB_OpenCVPlayer *player);
    void lock() { locked = true; }
    void unlock() { locked = false; }
    bool isLocked() const { return locked; }
    void updateEvent(QPoint const &position);

    QSlider *getSlider() const { return slider; }
    QLabel *getLabelCurrentTime() const { return labelCurrentTime; }
    QLabel *getLabelFullTime() const { return labelFullTime; }

    // "mm:ss", or "hh:mm:ss" from one hour on; the hours wrap at 24
    static QString timeText(int seconds);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_updateCurrentTime(int time);
    void on_updateFullTime(int time);
    void on_end();
    void on_openStarted();
    void on_sliderValueChanged(int value);

private:
    void connectSlider();

    bool locked = false;
    // the slider's drag was held while the next video opened: the rest of
    // it (moves, the release) belongs to the video before and is dropped
    bool staleDrag = false;
    QPointer<BX_DB_OpenCVPlayer> player;
    QSlider *slider = nullptr;
    QLabel *labelCurrentTime = nullptr;
    QLabel *labelFullTime = nullptr;
};
