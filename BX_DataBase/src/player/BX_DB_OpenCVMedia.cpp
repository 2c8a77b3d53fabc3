#include "BX_DB_OpenCVMedia.h"

#include <QImage>
#include <QtGlobal>
#include <QLabel>
#include <QPixmap>
#include <QSizePolicy>

#include <opencv2/imgproc.hpp>
// the property numbers only: the reader itself comes from the module
#include <opencv2/videoio.hpp>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A property of the source as a whole number; NaN, infinities and values
// outside int (streams report those) become 0 instead of undefined casts.
int toInt(double value)
{
    if (!std::isfinite(value) || value < 0.0 || value > double(std::numeric_limits<int>::max()))
        return 0;
    return int(value);
}

QTime timeOfDay(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QTime((seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60, 0);
}

}

const std::vector<int> &BX_DB_OpenCVMedia::fileDecoders()
{
    return BX_DB_VideoIO::fileDecoders();
}

BX_DB_OpenCVMedia::BX_DB_OpenCVMedia(QString const &name, int streamTimeoutMs, Source source)
    : capture(BX_DB_VideoIO::newReader()), filename(name.toUtf8())
{
    std::string openName = filename.toStdString();
    if (source == Source::RegularFile) {
        // Without blocking: opening a named pipe for reading would wait for
        // a writer, a device might wait for its hardware. A regular file
        // ignores the flag.
        fileDescriptor = ::open(filename.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat info;
        if (fileDescriptor < 0 || ::fstat(fileDescriptor, &info) != 0 || !S_ISREG(info.st_mode))
            return;
        // the decoder opens the very file checked here, whatever the name
        // points at by now
        const std::string held = "/proc/self/fd/" + std::to_string(fileDescriptor);
        if (::access(held.c_str(), R_OK) == 0)
            openName = held;
    }
    capture->open(openName, streamTimeoutMs > 0 ? streamTimeoutMs : 0);
    valid = capture->isOpened();
    if (!valid)
        return;
    // the first frame is read at once (the position becomes 1) but not shown
    capture->read(frame);
    nextReadFrame = frame.empty() ? -1 : 1;
    heldFrame = frame.empty() ? -1 : 0;
    totalNumberOfFrames = toInt(capture->get(cv::CAP_PROP_FRAME_COUNT));
    // The decoder does not move back in a source of a single frame (it
    // skips the seek for one), so once read to its end that frame could
    // never be shown again: it is kept from here on.
    if (totalNumberOfFrames <= 1)
        keepFrame(heldFrame, true);
    currentFrame = toInt(capture->get(cv::CAP_PROP_POS_FRAMES));
    const double fps = capture->get(cv::CAP_PROP_FPS);
    frameRate = (std::isfinite(fps) && fps > minimalFrameRate) ? fps : 0.0;
}

BX_DB_OpenCVMedia::~BX_DB_OpenCVMedia()
{
    capture->release();
    if (fileDescriptor >= 0)
        ::close(fileDescriptor);
    frame.release();
    scaledFrame.release();
    shownFrame.release();
    keptFrames.clear();
}

bool BX_DB_OpenCVMedia::processAndUpdateFrame()
{
    if (!valid) {
        frame.release();
        return false;
    }
    if (replayHeld) {
        // the frame asked for is the one read last: the source already
        // stands right after it, as it would after reading it anew
        replayHeld = false;
        return !frame.empty();
    }
    if (pendingKept >= 0) {
        const cv::Mat *kept = keptFrame(pendingKept);
        const int number = pendingKept;
        pendingKept = -1;
        if (kept) {
            // copied into the frame's own pixels (no new buffer whose pages
            // would be faulted in anew)
            detachFrame(false);
            kept->copyTo(frame);
            heldFrame = number;
            resumeAt = nextReadFrame == number + 1 ? -1 : number + 1;
            return true;
        }
        resumeAt = number;
    }
    if (resumeAt >= 0) {
        const int target = resumeAt;
        resumeAt = -1;
        moveSourceTo(target);
    }
    detachFrame(false);
    const int number = nextReadFrame;
    capture->read(frame);
    nextReadFrame = (frame.empty() || nextReadFrame < 0) ? -1 : nextReadFrame + 1;
    heldFrame = (frame.empty() || number < 0) ? -1 : number;
    if (movedTo >= 0 && movedTo == heldFrame)
        keepFrame(heldFrame);
    movedTo = -1;
    return !frame.empty();
}

size_t BX_DB_OpenCVMedia::keptBytes() const
{
    size_t bytes = 0;
    for (const KeptFrame &kept : keptFrames)
        bytes += kept.pixels.total() * kept.pixels.elemSize();
    return bytes;
}

const cv::Mat *BX_DB_OpenCVMedia::keptFrame(int frameNumber) const
{
    for (const KeptFrame &kept : keptFrames)
        if (kept.number == frameNumber)
            return &kept.pixels;
    return nullptr;
}

void BX_DB_OpenCVMedia::keepFrame(int frameNumber, bool beyondBound)
{
    if (frame.empty())
        return;
    // a frame larger than the bound on its own (8K and more) is not kept:
    // the bound holds for every video a file can bring
    if (!beyondBound && frame.total() * frame.elemSize() > keptBytesMax)
        return;
    // The frame is copied into the buffer of the entry it replaces or of
    // the oldest one, when no one else holds that buffer: a buffer taken
    // anew would have its pages faulted in on every move.
    cv::Mat pixels;
    for (size_t i = 0; i < keptFrames.size(); ++i)
        if (keptFrames[i].number == frameNumber) {
            pixels = keptFrames[i].pixels;
            keptFrames.erase(keptFrames.begin() + long(i));
            break;
        }
    if (pixels.empty() && int(keptFrames.size()) >= keptFramesMax) {
        pixels = keptFrames.back().pixels;
        keptFrames.pop_back();
    }
    if (pixels.u && pixels.u->refcount > 1)
        pixels = cv::Mat();
    frame.copyTo(pixels);
    keptFrames.insert(keptFrames.begin(), KeptFrame{frameNumber, pixels});
    size_t bytes = 0;
    size_t count = 0;
    while (count < keptFrames.size() && int(count) < keptFramesMax) {
        bytes += keptFrames[count].pixels.total() * keptFrames[count].pixels.elemSize();
        if (count > 0 && bytes > keptBytesMax)
            break;
        ++count;
    }
    keptFrames.resize(count);
}

void BX_DB_OpenCVMedia::detachFrame(bool fromShown)
{
    if (!frame.data)
        return;
    bool shared = fromShown && frame.data == shownFrame.data;
    for (const KeptFrame &kept : keptFrames)
        shared = shared || kept.pixels.data == frame.data;
    if (shared)
        frame.release();
}

QImage BX_DB_OpenCVMedia::pictureOf(const cv::Mat &frame, const QSize &size)
{
    PictureBuffers buffers;
    return makePicture(frame, size, 1.0, buffers);
}

QImage BX_DB_OpenCVMedia::makePicture(const cv::Mat &frame, const QSize &size, qreal ratio,
                                       PictureBuffers &buffers)
{
    if (frame.empty() || frame.type() != CV_8UC3)
        return QImage();
    // A label smaller than the frame gets the frame shrunk to its size
    // here, before the colours are turned, so the conversion works on the
    // small picture and the label does not smooth-scale two megapixels on
    // every paint. Halving by averaging each 2x2 block while the frame is
    // twice the size or more, then a bilinear step for the rest, takes
    // every source pixel into account (no aliasing from skipped rows) at a
    // fraction of the cost of a general area filter.
    cv::Mat source = frame;
    const bool shrink = size.width() > 0 && size.height() > 0 && size.width() <= frame.cols
                        && size.height() <= frame.rows && size != QSize(frame.cols, frame.rows);
    if (shrink) {
        size_t level = 0;
        while (source.cols >= 2 * size.width() && source.rows >= 2 * size.height()) {
            // an even part, so the halving is an exact 2x2 average (at most
            // one column and one row at the edge are left out)
            const cv::Mat even = source(cv::Rect(0, 0, source.cols & ~1, source.rows & ~1));
            if (buffers.halves.size() <= level)
                buffers.halves.resize(level + 1);
            cv::resize(even, buffers.halves[level], cv::Size(even.cols / 2, even.rows / 2), 0, 0, cv::INTER_AREA);
            source = buffers.halves[level++];
        }
        if (source.cols != size.width() || source.rows != size.height()) {
            cv::resize(source, buffers.shrunk, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_LINEAR);
            source = buffers.shrunk;
        }
    }
    // The decoder's BGR turned once into the pixmap's own 32-bit form (blue,
    // green, red, opaque in memory), written straight into the image the
    // pixmap then shares: no RGB copy of the frame, no second conversion by
    // the pixmap. An image the label no longer holds is written again.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const QImage::Format format = QImage::Format_RGB32;
    const int channels = 4;
    const int code = cv::COLOR_BGR2BGRA;
#else
    const QImage::Format format = QImage::Format_RGB888;
    const int channels = 3;
    const int code = cv::COLOR_BGR2RGB;
#endif
    QImage &image = buffers.pictures[buffers.next];
    buffers.next = 1 - buffers.next;
    if (image.width() != source.cols || image.height() != source.rows || image.format() != format
        || !image.isDetached())
        image = QImage(source.cols, source.rows, format);
    if (image.isNull())
        return QImage();
    cv::Mat target(source.rows, source.cols, CV_MAKETYPE(CV_8U, channels), image.bits(),
                   size_t(image.bytesPerLine()));
    cv::cvtColor(source, target, code);
    // set while no one else holds the image (later it would copy it)
    image.setDevicePixelRatio(ratio);
    return image;
}

void BX_DB_OpenCVMedia::displayFrame(QLabel *label)
{
    if (!label)
        return;
    shownFrame = frame;
    showFrame(label);
}

bool BX_DB_OpenCVMedia::displayOpeningFrame(QLabel *label)
{
    if (!label || !valid || frame.empty() || heldFrame != 0 || !shownFrame.empty() || pendingKept >= 0
        || resumeAt >= 0)
        return false;
    displayFrame(label);
    return true;
}

void BX_DB_OpenCVMedia::refitFrame(QLabel *label)
{
    if (!label || shownFrame.empty())
        return;
    showFrame(label);
}

void BX_DB_OpenCVMedia::showFrame(QLabel *label)
{
    // the size the label scales its picture to when it paints
    const qreal ratio = label->devicePixelRatio();
    label->setPixmap(
        QPixmap::fromImage(makePicture(shownFrame, label->contentsRect().size() * ratio, ratio, pictureBuffers)));
    label->setScaledContents(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void BX_DB_OpenCVMedia::refreshCurrentFrame()
{
    if (!valid)
        return;
    // before the held or a kept frame is handed out the position is that
    // frame's, as right after a seek to it; after a kept one, the frame's
    // after it, where the source is moved before it reads
    if (replayHeld)
        currentFrame = heldFrame;
    else if (pendingKept >= 0)
        currentFrame = pendingKept;
    else if (resumeAt >= 0)
        currentFrame = resumeAt;
    else
        currentFrame = toInt(capture->get(cv::CAP_PROP_POS_FRAMES));
}

void BX_DB_OpenCVMedia::setCurrentSeconds(double const &seconds)
{
    if (!valid || !hasFrameRate())
        return;
    setCurrentFrameNumber(toInt(seconds * frameRate));
}

void BX_DB_OpenCVMedia::setCurrentFrameNumber(int frameNumber)
{
    if (!valid)
        return;
    if (frameNumber < 0)
        frameNumber = 0;
    if (totalNumberOfFrames > 0 && frameNumber > totalNumberOfFrames)
        frameNumber = totalNumberOfFrames;
    currentFrame = frameNumber;
    replayHeld = false;
    pendingKept = -1;
    movedTo = -1;
    if (frameNumber == heldFrame && nextReadFrame == heldFrame + 1 && resumeAt < 0 && !frame.empty()) {
        replayHeld = true;
        return;
    }
    if (keptFrame(frameNumber)) {
        // the source stays where it is until a frame after this one is read
        pendingKept = frameNumber;
        return;
    }
    resumeAt = -1;
    movedTo = frameNumber;
    moveSourceTo(frameNumber);
}

void BX_DB_OpenCVMedia::moveSourceTo(int frameNumber)
{
    const int ahead = frameNumber - nextReadFrame;
    if (nextReadFrame >= 0 && ahead >= 0 && ahead <= maxFramesDecodedAhead) {
        // the next clip starts just after this one, or a step of a few frames
        bool decoded = true;
        for (int i = 0; decoded && i < ahead; ++i) {
            decoded = capture->grab();
            if (decoded)
                ++nextReadFrame;
        }
        if (decoded)
            return;
    }
    capture->set(cv::CAP_PROP_POS_FRAMES, double(frameNumber));
    nextReadFrame = frameNumber;
}

int BX_DB_OpenCVMedia::getCurrentFrameNumber()
{
    refreshCurrentFrame();
    return currentFrame;
}

double BX_DB_OpenCVMedia::getCurrentSeconds()
{
    if (!hasFrameRate())
        return 0.0;
    refreshCurrentFrame();
    return currentFrame / frameRate;
}

QTime BX_DB_OpenCVMedia::getCurrentTime()
{
    if (!hasFrameRate())
        return QTime();
    refreshCurrentFrame();
    return timeOfDay(toInt(currentFrame / frameRate));
}

double BX_DB_OpenCVMedia::getTotalSeconds() const
{
    if (!hasFrameRate())
        return 0.0;
    return totalNumberOfFrames / frameRate;
}

QTime BX_DB_OpenCVMedia::getTotalTime() const
{
    if (!hasFrameRate())
        return QTime();
    return timeOfDay(toInt(totalNumberOfFrames / frameRate));
}

QTime BX_DB_OpenCVMedia::getTimeFromSeconds(int const &seconds)
{
    return timeOfDay(seconds);
}

QSize BX_DB_OpenCVMedia::getResolution() const
{
    if (frame.empty())
        return QSize(0, 0);
    return QSize(frame.cols, frame.rows);
}

float BX_DB_OpenCVMedia::getCurrentPositionRatio()
{
    if (totalNumberOfFrames < 1)
        return -1.0f;
    refreshCurrentFrame();
    return float(double(currentFrame) / double(totalNumberOfFrames));
}

int BX_DB_OpenCVMedia::getFrameNumber(int const &ms) const
{
    if (!hasFrameRate())
        return 0;
    return toInt(ms * frameRate * 0.001);
}

cv::Mat &BX_DB_OpenCVMedia::getFrame(int const &frameNumber, QSize const &size)
{
    if (!valid) {
        frame.release();
        return frame;
    }
    const int wanted = frameNumber < 0 ? 0 : frameNumber;
    replayHeld = false;
    pendingKept = -1;
    resumeAt = -1;
    movedTo = -1;
    // a frame handed out is not shown: it must not overwrite the pixels of
    // the one shown, nor of a kept one
    detachFrame(true);
    const cv::Mat *single = totalNumberOfFrames <= 1 ? keptFrame(wanted) : nullptr;
    if (single) {
        // the only frame, kept from the open: the source cannot give it twice
        single->copyTo(frame);
        heldFrame = wanted;
    } else {
        if (wanted != nextReadFrame)
            capture->set(cv::CAP_PROP_POS_FRAMES, double(wanted));
        capture->read(frame);
        nextReadFrame = frame.empty() ? -1 : wanted + 1;
        heldFrame = frame.empty() ? -1 : wanted;
    }
    if (frame.empty() || size.width() <= 0 || size.height() <= 0
        || (size.width() == frame.cols && size.height() == frame.rows))
        return frame;
    cv::resize(frame, scaledFrame, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_LINEAR);
    return scaledFrame;
}
