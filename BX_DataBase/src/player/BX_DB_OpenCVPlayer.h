#pragma once
// The one video player of the program. It opens a video file, or its web
// address when the file is not there, plays it frame by frame into a label
// at the video's frame rate times one of five rates, pauses, stops, seeks,
// and keeps the player settings of clip recording (seek step, record
// offsets, snapshot check, play modes). It is also the meeting point of the
// video tool: its widgets connect to these signals, and some emit them.
//
// Frames are paced by the frame timer alone: a tick that comes before the
// next frame is due re-arms the timer for the rest of the interval, so the
// GUI thread never sleeps. Time comes from BX_Util_Clock, so tests move it
// on by hand and drive the ticks themselves.
#include "BX_DB_PlayerEngine.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTime>

class BX_DB_EntityClip;
class BX_DB_OpenCVMedia;
class QThread;
class QTimer;

class BX_DB_OpenCVPlayer : public QObject, public BX_DB_PlayerEngine
{
    Q_OBJECT
public:
    BX_DB_OpenCVPlayer();
    ~BX_DB_OpenCVPlayer() override;

    void connectVideoWidget(QLabel *label);
    // The seek bar (a widget of the layer above) follows this engine. A
    // template, so the data layer needs nothing of the widget layer.
    template <class Seek> void connectSeek(Seek *seek)
    {
        if (seek)
            seek->setMediaPlayer(this);
    }

    // How a video file is opened. In the background the decoder's start
    // (about a fifth of a second for a 1080p file: its threads and their
    // frame buffers) runs on a worker thread and the window stays
    // responsive meanwhile; the result is taken when the worker is done, or
    // at once by anything that needs the video before that (a position, a
    // frame, a play or stop, the next open), which then waits for it. A web
    // address and a file that is not there are handled at once either way.
    enum class Opening { AtOnce, InBackground };
    void openFileOrUrl(QString const &file, QString const &url, Opening opening = Opening::AtOnce);
    // true while a file is opened in the background
    bool isOpening() const { return openingThread != nullptr; }
    // Waits for a background open to end and takes its result: the same
    // signals, messages and playback as an open at once. Nothing when no
    // open is running.
    void finishOpening();
    // true when the address is an http or https URL whose server answers a
    // HEAD request with 2xx (following redirections) within the probe time
    bool urlExists(QString const &url);
    // the bound of one web address probe, and of the decoder's waits on a
    // web stream, in ms
    void setUrlProbeTimeout(int ms) { urlProbeTimeoutMs = ms; }
    int getUrlProbeTimeout() const { return urlProbeTimeoutMs; }

    void play() { on_play(); }
    void stop() { on_stop(); }
    void setCurrentTime(double const &seconds) { on_setTime(seconds); }
    bool interruptPlayer();
    void continuePlayer();
    // A file opened in the background counts as playing: it plays as soon
    // as it is open, as one opened at once does.
    bool isPlaying() const override;
    bool isStopped() const { return !isPlaying(); }
    // the open reader, or null when no video (or one that failed to open)
    // is there; waits for a background open
    BX_DB_OpenCVMedia *getMedia() const;

    QSize getMediaResolution() const;
    int getMediaPositionMS() const;
    float getMediaPositionRatio() const override;
    QTime getMediaPosition() const;
    void setMediaPosition(QTime const &time);
    void setMediaPositionRate(float const &ratio);
    void setMediaPlaybackRateIndex(int const &index);
    double getPlaybackRate() const { return playbackRate; }
    // the rate of a rate-table index; 1.0 outside the table
    static double playbackRateOfIndex(int index);

    void plusSeekTime();
    void minusSeekTime();
    void plusRecordStartTime();
    void minusRecordStartTime();
    void plusRecordEndTime();
    void minusRecordEndTime();
    void readSettings();
    void writeSettings();

    // the whole second last reported with timeChanged
    int getCurrentSecond() const { return currentSecond; }

    // Read by the widgets of the video tool; changed only through the
    // operations above.
    int seekTime = 10;
    int recordStartTime = -10;
    int recordEndTime = 0;
    int playbackRateIndex = 2;
    bool checkSnapshotsMode = false;
    bool movieMode = false;
    bool cycleMode = false;
    bool videoLoaded = false;
    bool interrupted = false;

protected:
    // a resized video label gets the shown frame fitted to its new size
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void mediaStatusChanged();
    void frameRateChanged();
    void playModeChanged();
    void record();
    void next();
    void previous();
    void showErrorMessage(QString const &errorMessage);
    void updateOpenCVPlayer(bool const &playing);
    void redrawClip();
    void checkSnapshot(float);
    void checkCycle(float);
    void checkMovie(float);
    void setCurrentClip(BX_DB_EntityClip *pCurrentClip);
    void seekableChanged(bool);
    void lengthChanged(int);
    void timeChanged(int);
    void end();
    void stopped();
    // every open ends with this, also a background one and a failed one
    // (videoLoaded tells which); after the open's other signals
    void openFinished();
    // an open of a file or address has begun: the video before is gone
    // (no length, no position) until openFinished
    void openStarted();

private slots:
    void on_processAndUpdateFrame();

public slots:
    void on_play();
    void on_stop() override;
    void on_playPause();
    void on_seekMinus();
    void on_seekPlus();
    void on_checkSnapshots();
    void on_cycle();
    void on_movie();
    void on_setTime(double const &seconds);

private:
    // waits for a background open (for the const readers of the video)
    void finishOpeningOf() const;
    bool hasMedia() const;
    // the time between two frames at the current rate, in ms
    double frameIntervalMs() const;
    void startTimer();
    void stopTimer();
    void showPosition(double seconds);
    void reportOpenedMedia();
    void deleteMedia();
    // takes a reader that was made for a file: shows the file's message
    // when it did not open, and starts playing it when it did
    void adoptFileMedia(BX_DB_OpenCVMedia *opened, QString const &file);
    void startOpening(QString const &file);
    // what every open ends with: playing a video that opened, the signals
    void concludeOpening();

    QTimer *timer = nullptr;
    QPointer<QLabel> videoLabel;
    BX_DB_OpenCVMedia *media = nullptr;
    double playbackRate = 1.0;
    int currentSecond = 0;
    // when the next frame is due, on BX_Util_Clock's time line
    double nextFrameDueMs = 0.0;
    int urlProbeTimeoutMs = 30000;

    // The worker that opens a file in the background, null when none runs.
    // The reader it makes is touched by no other thread until the worker
    // has ended (QThread::wait), and then by this thread only.
    QThread *openingThread = nullptr;
    BX_DB_OpenCVMedia *openedMedia = nullptr;
    QString openingFile;
    // counts the background opens, so a worker's late end is told from the
    // end of the one running now
    quint64 openingNumber = 0;
    // counts the opens that ended (at once or in the background)
    quint64 concludedOpens = 0;
};
