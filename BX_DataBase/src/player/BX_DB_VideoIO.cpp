#include "BX_DB_VideoIO.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>

namespace {

// what stands in when the module cannot be loaded: nothing ever opens
class MissingReader final : public BX_DB_VideoReader
{
public:
    bool open(const std::string &, int) override { return false; }
    bool isOpened() const override { return false; }
    bool read(cv::Mat &frame) override
    {
        frame.release();
        return false;
    }
    double get(int) const override { return 0.0; }
    bool set(int, double) override { return false; }
    void release() override {}
};

class MissingWriter final : public BX_DB_VideoWriter
{
public:
    bool open(const std::string &, int, double, cv::Size, bool) override { return false; }
    bool isOpened() const override { return false; }
    void write(const cv::Mat &) override {}
    void release() override {}
};

std::atomic<bool> &loadedFlag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

struct Module
{
    BX_DB_VideoIO_NewReader newReader = nullptr;
    BX_DB_VideoIO_NewWriter newWriter = nullptr;

    Module()
    {
        // Beside the program (the tests and benchmarks lie in the same
        // folder). This may run on a worker thread (the background load, the
        // clip export): the folder comes from the system, not from the
        // application object's cache, which the GUI thread may be filling.
        const QFileInfo self(QStringLiteral("/proc/self/exe"));
        const QString folder = self.exists() ? self.canonicalPath()
                               : QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                              : QString();
        QLibrary library(folder + QStringLiteral("/bx_videoio"));
        if (!library.load()) {
            qWarning().noquote() << "video files cannot be read or written:" << library.errorString();
            return;
        }
        // the module stays loaded for the rest of the process
        newReader = reinterpret_cast<BX_DB_VideoIO_NewReader>(library.resolve("bx_videoio_newReader"));
        newWriter = reinterpret_cast<BX_DB_VideoIO_NewWriter>(library.resolve("bx_videoio_newWriter"));
        loadedFlag() = true;
    }
};

const Module &module()
{
    // made once, by whichever thread comes first; the others wait for it
    static const Module instance;
    return instance;
}

std::atomic<bool> &warmedFlag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

// The first video a process opens pays for work no later one does: the
// decoder's static tables, the container probes' and the colour
// converter's first set-up, the reader's own start (on a 1080p file the
// first open and first frame took about 100 ms more processor time than
// the later ones), and the thread pool the first picture is shrunk on. A
// tiny video of the common kind, written to a folder of its own and read
// back once, pays that ahead on the thread that calls this. Its frames are
// small, so the decoder's per-open buffers (which every open pays again
// anyway) cost next to nothing here. Nothing of it is kept.
void warmUp(const Module &m)
{
    if (!m.newReader || !m.newWriter)
        return;
    // a template of its own: the default one reads the application's name,
    // which this worker must not ask for while the GUI thread may set it
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bx-video-warm-XXXXXX"));
    if (!folder.isValid())
        return;
    const std::string path = folder.filePath(QStringLiteral("warm.mp4")).toStdString();
    {
        std::unique_ptr<BX_DB_VideoWriter> writer(m.newWriter());
        if (!writer || !writer->open(path, BX_DB_VideoIO::fourcc('m', 'p', '4', 'v'), 25.0, cv::Size(64, 48), true))
            return;
        const cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(40, 80, 120));
        for (int i = 0; i < 3; ++i)
            writer->write(frame);
        writer->release();
    }
    bool readBack = false;
    std::unique_ptr<BX_DB_VideoReader> reader(m.newReader());
    if (reader && reader->open(path, 0)) {
        cv::Mat frame;
        readBack = reader->read(frame) && !frame.empty();
        reader->get(cv::CAP_PROP_FRAME_COUNT);
        reader->get(cv::CAP_PROP_FPS);
    }
    if (reader)
        reader->release();
    // The first picture shown is shrunk and converted on OpenCV's thread
    // pool, which is made (its threads started) on its first use.
    cv::parallel_for_(cv::Range(0, 2), [](const cv::Range &) {});
    warmedFlag() = readBack;
}

} // namespace

namespace BX_DB_VideoIO {

std::unique_ptr<BX_DB_VideoReader> newReader()
{
    const Module &m = module();
    BX_DB_VideoReader *reader = m.newReader ? m.newReader() : nullptr;
    if (!reader)
        return std::make_unique<MissingReader>();
    return std::unique_ptr<BX_DB_VideoReader>(reader);
}

std::unique_ptr<BX_DB_VideoWriter> newWriter()
{
    const Module &m = module();
    BX_DB_VideoWriter *writer = m.newWriter ? m.newWriter() : nullptr;
    if (!writer)
        return std::make_unique<MissingWriter>();
    return std::unique_ptr<BX_DB_VideoWriter>(writer);
}

void preload()
{
    const Module &m = module();
    static std::once_flag warming;
    std::call_once(warming, [&m] { warmUp(m); });
}

bool isWarmedUp()
{
    return warmedFlag();
}

bool isLoaded()
{
    return loadedFlag();
}

} // namespace BX_DB_VideoIO
