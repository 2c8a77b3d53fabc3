#pragma once
// One OpenCV video source: a file or a stream. Reads frames one after
// another for playback (shrunk to the label's size, turned to RGB and shown
// in the label), reports and sets the position, and hands out single frames
// by number at a requested size for the clip export.
//
// A source that did not open, or that reports no frame rate, has no
// position: every time and count of it is 0 (or an invalid QTime), so no
// caller ever divides by a zero rate or casts a non-number to int.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTime>

#include "BX_DB_VideoIO.h"

#include <opencv2/core.hpp>

#include <memory>

#include <vector>

class QLabel;

class BX_DB_OpenCVMedia
{
public:
    // What the name may be. A file the user picked is opened only when it
    // is a regular file at the moment it is opened: the check and the open
    // are one step (the decoder is handed the file that was checked, not
    // the name again), so a name swapped for a named pipe or a device after
    // an earlier look never blocks the thread that opens it.
    enum class Source { AsNamed, RegularFile };
    // A stream timeout above 0 bounds the decoder's waits for opening and
    // for each read of a network stream, in ms.
    explicit BX_DB_OpenCVMedia(QString const &filename, int streamTimeoutMs = 0, Source source = Source::AsNamed);
    ~BX_DB_OpenCVMedia();
    BX_DB_OpenCVMedia(const BX_DB_OpenCVMedia &) = delete;
    BX_DB_OpenCVMedia &operator=(const BX_DB_OpenCVMedia &) = delete;

    bool isValid() const { return valid; }

    // The decoders a file or stream is offered to, in this order. Only file
    // and stream decoders: asked with CAP_ANY, OpenCV offers a source no file
    // decoder takes to its camera drivers too (V4L2 opens the name as a
    // device, gphoto2 scans every USB port), which costs seconds and touches
    // hardware for what is only a damaged or foreign file.
    static const std::vector<int> &fileDecoders();

    // Reads the next frame. False at the end of the media or on a read
    // error (the frame is empty then).
    bool processAndUpdateFrame();
    // Shows the last frame read in the label, scaled to fill it; an empty
    // frame clears the label's picture.
    void displayFrame(QLabel *label);
    // Shows the first frame, read by the open, when it is still the frame
    // held and this reader has shown none yet; false (and nothing shown)
    // otherwise.
    bool displayOpeningFrame(QLabel *label);
    // Shows the frame shown last once more, fitted to the label's present
    // size (after the label was resized); nothing when none was shown.
    void refitFrame(QLabel *label);
    // The picture a label of that size (in device pixels) shows of a BGR
    // frame: the frame shrunk to exactly that size when the label is
    // smaller than the frame, the whole frame otherwise (the label scales
    // it up). Null for an empty frame.
    static QImage pictureOf(const cv::Mat &frame, const QSize &size);

    void setCurrentSeconds(double const &seconds);
    // Moves to a frame number (clamped to 0 and the frame count); shows
    // nothing. A frame a few ahead of the next one is reached by decoding
    // the frames in between, which costs less than a seek; the frame read
    // last, asked for again (a clip selected whose start is the frame
    // shown), is handed out once more by the next read without decoding,
    // and so is a frame moved to a short while before (a step back and
    // forth, a clip selected again): the source follows to the frame after
    // it only when a frame is read after that one.
    void setCurrentFrameNumber(int frameNumber);
    // how many frames reached by a move are kept, and at most how many bytes
    static constexpr int keptFramesMax = 4;
    static constexpr size_t keptBytesMax = size_t(64) * 1024 * 1024;
    // the bytes the kept frames hold now
    size_t keptBytes() const;
    // Up to this many frames ahead the frames in between are decoded rather
    // than sought over. A seek decodes at least 17 frames (from the key
    // frame before a point 16 ahead of the frame wanted) and its decoder's
    // threads decode the frames after it that a seek then throws away;
    // decoding forward costs one frame each and wastes none. Measured on a
    // 1080p mp4v file (key frame every 12): 24 frames forward took 71 ms of
    // processor time, a seek that far 90 ms; at 32 both took 80 ms.
    static constexpr int maxFramesDecodedAhead = 24;
    double getCurrentSeconds();
    QTime getCurrentTime();
    double getTotalSeconds() const;
    QTime getTotalTime() const;
    static QTime getTimeFromSeconds(int const &seconds);
    QSize getResolution() const;
    float getCurrentPositionRatio();
    double const &getFrameRate() const { return frameRate; }
    int getTotalNumberOfFrames() const { return totalNumberOfFrames; }
    // the position frame: after frame n (from 0) was read it is n + 1
    int getCurrentFrameNumber();
    int getFrameNumber(int const &ms) const;
    // The frame of that number in the decoder's BGR order, at the given size
    // (resized when it differs). Valid until the next read on this reader.
    cv::Mat &getFrame(int const &frameNumber, QSize const &size);

    // true when positions can be turned into seconds
    bool hasFrameRate() const { return frameRate > minimalFrameRate; }
    static constexpr double minimalFrameRate = 0.00001;

private:
    // Buffers of the pictures shown, kept from frame to frame: writing a
    // freshly allocated picture costs more (the system hands out and clears
    // each page on its first touch) than shrinking and converting the frame.
    struct PictureBuffers
    {
        std::vector<cv::Mat> halves;
        cv::Mat shrunk;
        // two, as the label holds the one it shows until it gets the next
        QImage pictures[2];
        int next = 0;
    };
    static QImage makePicture(const cv::Mat &frame, const QSize &size, qreal ratio, PictureBuffers &buffers);
    void refreshCurrentFrame();
    void showFrame(QLabel *label);
    // moves the source so its next read is that frame (decoding forward or seeking)
    void moveSourceTo(int frameNumber);
    // the kept frame of that number, or null
    const cv::Mat *keptFrame(int frameNumber) const;
    // beyondBound: kept even when larger than the bound (a single frame
    // that could not be read again otherwise)
    void keepFrame(int frameNumber, bool beyondBound = false);
    // `frame` gets pixels of its own before a read writes into it, when a
    // kept or the shown frame shares them
    void detachFrame(bool fromShown);

    // OpenCV's video reader, from the module loaded with the first video
    std::unique_ptr<BX_DB_VideoReader> capture;
    cv::Mat frame;
    cv::Mat scaledFrame;
    // The whole frame shown last, kept for a refit to a new label size. It
    // shares its pixels with `frame` until the next read, which writes the
    // next frame into them: the frame then shown.
    cv::Mat shownFrame;
    PictureBuffers pictureBuffers;
    QByteArray filename;
    // the checked file, held open while the decoder reads it by this
    // descriptor's name; -1 when the name was handed on as it is
    int fileDescriptor = -1;
    bool valid = false;
    int totalNumberOfFrames = 0;
    int currentFrame = 0;
    // the frame the source delivers on its next read, -1 when not known; a
    // run of getFrame calls for consecutive frames then decodes without a
    // seek each (a seek restarts decoding at the last key frame)
    int nextReadFrame = -1;
    // the number of the frame in `frame`, -1 when not known
    int heldFrame = -1;
    // the next read hands out the held frame again (it was asked for anew
    // while the source stands right after it)
    bool replayHeld = false;
    // frames reached by a move, newest first, with their numbers
    struct KeptFrame
    {
        int number;
        cv::Mat pixels;
    };
    std::vector<KeptFrame> keptFrames;
    // the kept frame the next read hands out, -1 for none
    int pendingKept = -1;
    // the frame the source must be moved to before its next read (a kept
    // frame was handed out), -1 when it stands where it should
    int resumeAt = -1;
    // the frame a move went to, kept when it is read next; -1 for none
    int movedTo = -1;
    double frameRate = 0.0;
};
