// The module bx_videoio: OpenCV's video I/O behind the interfaces of
// BX_DB_VideoIO.h, loaded by the program on first use.
#include "BX_DB_VideoIO.h"

#include <opencv2/videoio.hpp>
#include <opencv2/videoio/registry.hpp>

namespace {

// Reader wraps one cv::VideoCapture: open tries the decoders in the order
// BX_DB_VideoIO::fileDecoders() returns them and keeps the first that opens the file, and every
// other call passes straight to that capture.
class Reader final : public BX_DB_VideoReader
{
public:
    bool open(const std::string &filename, int timeoutMs) override
    {
        std::vector<int> params;
        // With timeoutMs zero or negative, params stays empty and the backend's own timeouts
        // apply; 5000, for example, sets both the open and the read timeout to 5000 ms.
        if (timeoutMs > 0)
            params = {cv::CAP_PROP_OPEN_TIMEOUT_MSEC, timeoutMs, cv::CAP_PROP_READ_TIMEOUT_MSEC, timeoutMs};
        for (int api : BX_DB_VideoIO::fileDecoders()) {
            // Decoders this OpenCV build lacks are skipped rather than tried.
            if (!cv::videoio_registry::hasBackend(cv::VideoCaptureAPIs(api)))
                continue;
            try {
                if (capture.open(filename, api, params))
                    return true;
            } catch (const cv::Exception &) {
                // a decoder that throws on a damaged file has refused it
            }
            // Each refused or throwing attempt ends with the capture released before the next
            // decoder is tried.
            capture.release();
        }
        // Reached when no listed decoder is present or every one refused the file.
        return false;
    }
    bool isOpened() const override { return capture.isOpened(); }
    bool read(cv::Mat &frame) override { return capture.read(frame); }
    bool grab() override { return capture.grab(); }
    double get(int property) const override { return capture.get(property); }
    bool set(int property, double value) override { return capture.set(property, value); }
    void release() override { capture.release(); }

private:
    cv::VideoCapture capture;
};

class Writer final : public BX_DB_VideoWriter
{
public:
    bool open(const std::string &filename, int fourcc, double fps, cv::Size size, bool isColor) override
    {
        return writer.open(filename, fourcc, fps, size, isColor);
    }
    bool isOpened() const override { return writer.isOpened(); }
    void write(const cv::Mat &frame) override { writer.write(frame); }
    void release() override { writer.release(); }

private:
    cv::VideoWriter writer;
};

} // namespace

// C linkage and default visibility let the symbol be found by this plain name once the module is
// loaded; each call hands the caller a new Reader on the heap.
extern "C" __attribute__((visibility("default"))) BX_DB_VideoReader *bx_videoio_newReader()
{
    return new Reader;
}

extern "C" __attribute__((visibility("default"))) BX_DB_VideoWriter *bx_videoio_newWriter()
{
    return new Writer;
}
