#include "BX_DB_OpenCVPlayer.h"

#include "BX_DB_OpenCVMedia.h"
#include "BX_Util_Clock.h"

#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

namespace {

const char *const keySeekStep = "DockWidgetClipsStep";
const char *const keyRecordStart = "DockWidgetClipsStart";
const char *const keyRecordEnd = "DockWidgetClipsEnd";
const char *const keyCheckSnapshots = "CheckSnapshotsMode";

// the pace of a source that reports no frame rate (a stream)
const double fallbackFrameRate = 25.0;
// how often a playing engine without a video looks again
const int idleTickMs = 100;

const int seekStepMin = 3;
const int seekStepMax = 20;
const int recordStartMin = -20;
const int recordEndMin = -3;
const int recordEndMax = 3;

// Only a regular file (or a link to one) is opened as a file: devices,
// FIFOs and sockets would block or never end.
bool isRegularFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISREG(info.st_mode);
}

bool isReadableRegularFile(const QString &path)
{
    if (!isRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

// http and https are the only protocols a web address may use; anything
// else (file, pipe, a device, another protocol of the decoder) is refused.
QUrl webUrl(const QString &text)
{
    const QUrl url = QUrl(text.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

}

BX_DB_OpenCVPlayer::BX_DB_OpenCVPlayer() : QObject(nullptr)
{
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &BX_DB_OpenCVPlayer::on_processAndUpdateFrame);
    readSettings();
}

BX_DB_OpenCVPlayer::~BX_DB_OpenCVPlayer()
{
    if (openingThread) {
        // nobody is left to hear of a background open: its reader goes
        // once its worker is done with it
        openingThread->wait();
        delete openingThread;
        openingThread = nullptr;
        delete openedMedia;
        openedMedia = nullptr;
    }
    deleteMedia();
    delete timer;
    timer = nullptr;
}

void BX_DB_OpenCVPlayer::connectVideoWidget(QLabel *label)
{
    if (videoLabel)
        videoLabel->removeEventFilter(this);
    videoLabel = label;
    if (videoLabel)
        videoLabel->installEventFilter(this);
}

bool BX_DB_OpenCVPlayer::eventFilter(QObject *watched, QEvent *event)
{
    // The label shows the frame shrunk to its size (the conversion and its
    // paint work on the small picture); at a new size the whole frame is
    // fitted again instead of the label scaling the small picture.
    // (While a file opens, no frame of it is shown yet: nothing to wait for.)
    if (event->type() == QEvent::Resize && watched == videoLabel && !isOpening() && hasMedia()
        && !videoLabel->pixmap().isNull())
        media->refitFrame(videoLabel);
    return QObject::eventFilter(watched, event);
}

void BX_DB_OpenCVPlayer::finishOpeningOf() const
{
    // Taking the result of a background open changes what this player
    // holds, which its readers must see as if the open had been at once.
    if (isOpening())
        const_cast<BX_DB_OpenCVPlayer *>(this)->finishOpening();
}

bool BX_DB_OpenCVPlayer::hasMedia() const
{
    finishOpeningOf();
    // a reader that failed to open counts as no reader at all
    return media && media->isValid();
}

BX_DB_OpenCVMedia *BX_DB_OpenCVPlayer::getMedia() const
{
    finishOpeningOf();
    return media;
}

void BX_DB_OpenCVPlayer::deleteMedia()
{
    delete media;
    media = nullptr;
}

// --- play state -------------------------------------------------------------------

bool BX_DB_OpenCVPlayer::isPlaying() const
{
    return isOpening() || (timer && timer->isActive());
}

double BX_DB_OpenCVPlayer::frameIntervalMs() const
{
    const double fps = (hasMedia() && media->hasFrameRate()) ? media->getFrameRate() : fallbackFrameRate;
    const double rate = playbackRate > 0.0 ? playbackRate : 1.0;
    return 1000.0 / fps / rate;
}

void BX_DB_OpenCVPlayer::startTimer()
{
    // the first frame comes one interval after the start, like every other
    nextFrameDueMs = double(BX_Util_Clock::nowMs()) + frameIntervalMs();
    timer->start(hasMedia() ? int(std::ceil(frameIntervalMs())) : idleTickMs);
    emit updateOpenCVPlayer(true);
    emit mediaStatusChanged();
}

void BX_DB_OpenCVPlayer::stopTimer()
{
    timer->stop();
    emit updateOpenCVPlayer(false);
    emit mediaStatusChanged();
}

void BX_DB_OpenCVPlayer::on_play()
{
    finishOpening();
    startTimer();
}

void BX_DB_OpenCVPlayer::on_stop()
{
    finishOpening();
    stopTimer();
}

void BX_DB_OpenCVPlayer::on_playPause()
{
    finishOpening();
    if (isPlaying())
        stopTimer();
    else
        startTimer();
}

bool BX_DB_OpenCVPlayer::interruptPlayer()
{
    finishOpening();
    interrupted = isPlaying();
    if (interrupted)
        stopTimer();
    return interrupted;
}

void BX_DB_OpenCVPlayer::continuePlayer()
{
    finishOpening();
    if (!interrupted)
        return;
    interrupted = false;
    startTimer();
}

// --- the frame tick ----------------------------------------------------------------

void BX_DB_OpenCVPlayer::on_processAndUpdateFrame()
{
    // a tick of the video before, while the next one opens: the open's end
    // starts the ticks anew
    if (isOpening() || !hasMedia()) {
        // nothing to show; look again now and then instead of spinning
        timer->start(idleTickMs);
        return;
    }
    const double interval = frameIntervalMs();
    const double now = double(BX_Util_Clock::nowMs());
    if (now < nextFrameDueMs) {
        // too early: wait for the rest of the interval on the timer
        timer->start(int(std::ceil(nextFrameDueMs - now)));
        return;
    }
    // Frames are due at fixed distances, so decoding and painting time is
    // absorbed. A decoder slower than the rate shows every frame as fast as
    // it can, without a burst to catch up afterwards.
    nextFrameDueMs += interval;
    if (nextFrameDueMs < now)
        nextFrameDueMs = now + interval;

    if (!media->processAndUpdateFrame()) {
        // the end of the media: stop with the last frame left in the label
        stopTimer();
        return;
    }
    media->displayFrame(videoLabel);

    const int second = int(media->getCurrentSeconds());
    if (second != currentSecond) {
        currentSecond = second;
        emit timeChanged(second);
        if (movieMode)
            emit checkMovie(float(second));
        else if (cycleMode)
            emit checkCycle(float(second));
    }
    if (checkSnapshotsMode)
        emit checkSnapshot(media->getCurrentPositionRatio());

    if (timer->isActive()) {
        const double rest = nextFrameDueMs - double(BX_Util_Clock::nowMs());
        timer->start(rest > 0.0 ? int(std::ceil(rest)) : 0);
    }
}

// --- positions -----------------------------------------------------------------------

void BX_DB_OpenCVPlayer::showPosition(double seconds)
{
    if (!hasMedia() || !std::isfinite(seconds))
        return;
    if (seconds < 0.0)
        seconds = 0.0;
    media->setCurrentSeconds(seconds);
    if (!media->processAndUpdateFrame() && media->getTotalNumberOfFrames() > 0) {
        // at or past the end: show the last frame rather than none
        media->setCurrentFrameNumber(media->getTotalNumberOfFrames() - 1);
        media->processAndUpdateFrame();
    }
    media->displayFrame(videoLabel);
    currentSecond = int(seconds);
    // a playing engine goes on one interval after the new frame
    nextFrameDueMs = double(BX_Util_Clock::nowMs()) + frameIntervalMs();
    emit timeChanged(currentSecond);
}

void BX_DB_OpenCVPlayer::on_seekMinus()
{
    if (!hasMedia())
        return;
    showPosition(std::max(0.0, media->getCurrentSeconds() - seekTime));
}

void BX_DB_OpenCVPlayer::on_seekPlus()
{
    if (!hasMedia())
        return;
    showPosition(std::min(media->getTotalSeconds(), media->getCurrentSeconds() + seekTime));
}

void BX_DB_OpenCVPlayer::on_setTime(double const &seconds)
{
    showPosition(seconds);
}

void BX_DB_OpenCVPlayer::setMediaPosition(QTime const &time)
{
    if (!hasMedia() || !time.isValid())
        return;
    const int ms = time.hour() * 3600000 + time.minute() * 60000 + time.second() * 1000 + time.msec();
    double seconds = ms * 0.001;
    if (media->getTotalSeconds() < seconds)
        seconds = media->getTotalSeconds();
    showPosition(seconds);
}

void BX_DB_OpenCVPlayer::setMediaPositionRate(float const &ratio)
{
    if (!hasMedia())
        return;
    const double length = media->getTotalSeconds();
    showPosition(std::min(length, double(ratio) * length));
}

QSize BX_DB_OpenCVPlayer::getMediaResolution() const
{
    return hasMedia() ? media->getResolution() : QSize();
}

int BX_DB_OpenCVPlayer::getMediaPositionMS() const
{
    return hasMedia() ? int(media->getCurrentSeconds() * 1000.0) : 0;
}

float BX_DB_OpenCVPlayer::getMediaPositionRatio() const
{
    return hasMedia() ? media->getCurrentPositionRatio() : -1.0f;
}

QTime BX_DB_OpenCVPlayer::getMediaPosition() const
{
    return hasMedia() ? media->getCurrentTime() : QTime();
}

// --- rate and modes ------------------------------------------------------------------

double BX_DB_OpenCVPlayer::playbackRateOfIndex(int index)
{
    static const double rates[] = {0.25, 0.5, 1.0, 2.0, 4.0};
    return (index >= 0 && index < 5) ? rates[index] : 1.0;
}

void BX_DB_OpenCVPlayer::setMediaPlaybackRateIndex(int const &index)
{
    if (index == playbackRateIndex)
        return;
    playbackRateIndex = index;
    playbackRate = playbackRateOfIndex(index);
    emit frameRateChanged();
}

void BX_DB_OpenCVPlayer::on_checkSnapshots()
{
    checkSnapshotsMode = !checkSnapshotsMode;
    writeSettings();
}

void BX_DB_OpenCVPlayer::on_cycle()
{
    cycleMode = !cycleMode;
    if (cycleMode)
        movieMode = false;
    emit playModeChanged();
}

void BX_DB_OpenCVPlayer::on_movie()
{
    movieMode = !movieMode;
    if (movieMode)
        cycleMode = false;
    emit playModeChanged();
}

// --- seek step and record offsets ------------------------------------------------------

void BX_DB_OpenCVPlayer::plusSeekTime()
{
    if (seekTime >= seekStepMax)
        return;
    ++seekTime;
    writeSettings();
}

void BX_DB_OpenCVPlayer::minusSeekTime()
{
    if (seekTime <= seekStepMin)
        return;
    --seekTime;
    writeSettings();
}

void BX_DB_OpenCVPlayer::plusRecordStartTime()
{
    if (recordStartTime >= 0 || recordStartTime >= recordEndTime)
        return;
    ++recordStartTime;
    writeSettings();
}

void BX_DB_OpenCVPlayer::minusRecordStartTime()
{
    if (recordStartTime <= recordStartMin)
        return;
    --recordStartTime;
    writeSettings();
}

void BX_DB_OpenCVPlayer::plusRecordEndTime()
{
    if (recordEndTime >= recordEndMax)
        return;
    ++recordEndTime;
    writeSettings();
}

void BX_DB_OpenCVPlayer::minusRecordEndTime()
{
    if (recordEndTime <= recordEndMin || recordEndTime <= recordStartTime)
        return;
    --recordEndTime;
    writeSettings();
}

void BX_DB_OpenCVPlayer::readSettings()
{
    QSettings settings;
    seekTime = settings.value(QLatin1String(keySeekStep), 10).toInt();
    recordStartTime = settings.value(QLatin1String(keyRecordStart), -10).toInt();
    recordEndTime = settings.value(QLatin1String(keyRecordEnd), 0).toInt();
    checkSnapshotsMode = settings.value(QLatin1String(keyCheckSnapshots), true).toBool();
    // a damaged or hand-edited store must not give a step that seeks
    // backwards or not at all, nor a record window the buttons cannot mend
    seekTime = std::clamp(seekTime, seekStepMin, seekStepMax);
    recordEndTime = std::clamp(recordEndTime, recordEndMin, recordEndMax);
    recordStartTime = std::clamp(recordStartTime, recordStartMin, std::min(0, recordEndTime));
}

void BX_DB_OpenCVPlayer::writeSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(keySeekStep), seekTime);
    settings.setValue(QLatin1String(keyRecordStart), recordStartTime);
    settings.setValue(QLatin1String(keyRecordEnd), recordEndTime);
    settings.setValue(QLatin1String(keyCheckSnapshots), checkSnapshotsMode);
}

// --- opening ------------------------------------------------------------------------

void BX_DB_OpenCVPlayer::openFileOrUrl(QString const &file, QString const &url, Opening opening)
{
    // An open still running ends first, with its signals, as it would have
    // had it been at once; also before the word that there is no video, or
    // the end of the video before (its playing) would take that word away.
    finishOpening();
    if (file.isEmpty() && url.isEmpty()) {
        emit showErrorMessage(tr("No video file selected"));
        return;
    }
    deleteMedia();
    videoLoaded = false;
    // what is shown of the video before goes now, not when this open ends:
    // its picture too, or it would stay while the next one opens, and for
    // good when that one does not open
    if (videoLabel)
        videoLabel->setPixmap(QPixmap());
    emit openStarted();

    if (isReadableRegularFile(file)) {
        if (opening == Opening::InBackground) {
            startOpening(file);
            return;
        }
        // an absolute path, so the decoder never reads a name as a protocol
        adoptFileMedia(new BX_DB_OpenCVMedia(QFileInfo(file).absoluteFilePath(), 0,
                                             BX_DB_OpenCVMedia::Source::RegularFile),
                       file);
    } else if (urlExists(url)) {
        // the decoder's waits on the stream are bounded like the probe
        media = new BX_DB_OpenCVMedia(QString::fromLatin1(webUrl(url).toEncoded()), urlProbeTimeoutMs);
        if (!media->isValid()) {
            deleteMedia();
            emit showErrorMessage(tr("Url could not be opened: %1").arg(url));
        }
    } else if (QFileInfo::exists(file)) {
        emit showErrorMessage(tr("File could not be opened: %1").arg(file));
    } else {
        emit showErrorMessage(tr("File not found: %1").arg(file));
    }
    concludeOpening();
}

void BX_DB_OpenCVPlayer::adoptFileMedia(BX_DB_OpenCVMedia *opened, QString const &file)
{
    media = opened;
    if (media && !media->isValid()) {
        deleteMedia();
        emit showErrorMessage(tr("File could not be opened: %1").arg(file));
    }
}

void BX_DB_OpenCVPlayer::concludeOpening()
{
    const quint64 number = ++concludedOpens;
    if (hasMedia()) {
        videoLoaded = true;
        startTimer();
        // The open has decoded the first frame already; it is shown as soon
        // as control is back in the event loop, instead of one frame
        // interval later (when playing would read and show the second one
        // and the first was never seen). Queued, so a caller that asked for
        // a position right away (a clip) shows its own frame only, and so
        // nothing is shown twice: a frame shown before this runs, or another
        // open in between, leaves it out.
        QMetaObject::invokeMethod(this, [this, number] {
            if (number == concludedOpens && !isOpening() && media && media->isValid())
                media->displayOpeningFrame(videoLabel);
        }, Qt::QueuedConnection);
    }
    reportOpenedMedia();
    emit openFinished();
}

void BX_DB_OpenCVPlayer::startOpening(QString const &file)
{
    openingFile = file;
    const QString path = QFileInfo(file).absoluteFilePath();
    const quint64 number = ++openingNumber;
    // the worker writes only openedMedia, which this thread reads after wait()
    // The worker checks again that it opens a regular file: the name may
    // point at something else by now, and a pipe would block it.
    openingThread = QThread::create(
        [this, path] { openedMedia = new BX_DB_OpenCVMedia(path, 0, BX_DB_OpenCVMedia::Source::RegularFile); });
    connect(openingThread, &QThread::finished, this, [this, number] {
        // an open that was finished already (someone needed the video
        // sooner) or replaced has nothing left to take
        if (isOpening() && number == openingNumber)
            finishOpening();
    }, Qt::QueuedConnection);
    openingThread->start();
}

void BX_DB_OpenCVPlayer::finishOpening()
{
    if (!openingThread)
        return;
    QThread *thread = openingThread;
    openingThread = nullptr;
    thread->wait();
    delete thread;
    BX_DB_OpenCVMedia *opened = openedMedia;
    openedMedia = nullptr;
    adoptFileMedia(opened, openingFile);
    concludeOpening();
}

void BX_DB_OpenCVPlayer::reportOpenedMedia()
{
    currentSecond = 0;
    if (hasMedia()) {
        emit seekableChanged(true);
        emit lengthChanged(int(media->getTotalSeconds()));
    } else {
        emit seekableChanged(false);
        emit lengthChanged(0);
    }
    emit timeChanged(0);
}

bool BX_DB_OpenCVPlayer::urlExists(QString const &text)
{
    const QUrl url = webUrl(text);
    if (url.isEmpty())
        return false;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(urlProbeTimeoutMs);
    QNetworkReply *reply = manager.head(request);

    // The probe waits in a loop of its own, bounded by the timer; no input
    // reaches the window meanwhile.
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(urlProbeTimeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    bool reachable = false;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reachable = status >= 200 && status < 300;
    } else if (!reply->isFinished()) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "no answer in time from" << url.toDisplayString();
        reply->abort();
    }
    delete reply;
    return reachable;
}
