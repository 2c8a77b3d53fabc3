#pragma once
// Reading and writing video files through OpenCV's video I/O.
//
// That library brings some 240 others with it (every codec, container and
// camera back end of the system), and loading them took longer than the
// whole rest of the program's start. So the program itself links only
// OpenCV's core and image processing; the video I/O lives in the module
// bx_videoio beside the program, loaded the first time a video is opened
// (or earlier by preload(), from a background thread once the window is up).
#include <opencv2/core.hpp>
#include <vector>
// the decoder numbers only: the code that decodes lives in the module
#include <opencv2/videoio.hpp>

#include <memory>
#include <string>

class BX_DB_VideoReader
{
public:
    virtual ~BX_DB_VideoReader() = default;
    // a timeout above 0 bounds the waits for opening and for each read of a stream, in ms
    virtual bool open(const std::string &filename, int timeoutMs) = 0;
    virtual bool isOpened() const = 0;
    virtual bool read(cv::Mat &frame) = 0;
    // Decodes the next frame without handing it out (no conversion of its
    // colours): the way forward over frames that are not shown.
    virtual bool grab()
    {
        cv::Mat skipped;
        return read(skipped);
    }
    // properties by their cv::CAP_PROP_* number
    virtual double get(int property) const = 0;
    virtual bool set(int property, double value) = 0;
    virtual void release() = 0;
};

class BX_DB_VideoWriter
{
public:
    virtual ~BX_DB_VideoWriter() = default;
    virtual bool open(const std::string &filename, int fourcc, double fps, cv::Size size, bool isColor) = 0;
    virtual bool isOpened() const = 0;
    virtual void write(const cv::Mat &frame) = 0;
    virtual void release() = 0;
};

namespace BX_DB_VideoIO {

// Never null. Without the module a reader never opens and a writer never
// opens, so the callers' paths for a file that cannot be read apply.
std::unique_ptr<BX_DB_VideoReader> newReader();
std::unique_ptr<BX_DB_VideoWriter> newWriter();

// ffmpeg reads every file and stream the program writes or plays; OpenCV's
// own reader of MJPEG files is the one other decoder asked (GStreamer is left
// out: it decodes through the same libraries as ffmpeg and only slows down
// every refused file). Never "any backend": OpenCV would then hand a source
// no file decoder takes to its camera drivers.
inline const std::vector<int> &fileDecoders()
{
    static const std::vector<int> decoders{int(cv::CAP_FFMPEG), int(cv::CAP_OPENCV_MJPEG)};
    return decoders;
}

// Loads the module now and pays the first video's one-time costs ahead (a
// tiny video written to a temporary folder and read back, both removed):
// from a worker thread, once per process; a video opened meanwhile does not
// wait for the second part.
void preload();
// whether the module has been loaded (true after the first video, or a preload)
bool isLoaded();
// whether a preload has read its tiny video back
bool isWarmedUp();

// OpenCV's four-character code of a codec, as cv::VideoWriter::fourcc
constexpr int fourcc(char c1, char c2, char c3, char c4)
{
    return (c1 & 255) + ((c2 & 255) << 8) + ((c3 & 255) << 16) + ((c4 & 255) << 24);
}

} // namespace BX_DB_VideoIO

// the module's entry points (extern "C", so they are found by name)
extern "C" {
using BX_DB_VideoIO_NewReader = BX_DB_VideoReader *(*)();
using BX_DB_VideoIO_NewWriter = BX_DB_VideoWriter *(*)();
}
