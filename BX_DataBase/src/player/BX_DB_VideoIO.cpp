#include "BX_DB_VideoIO.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include <atomic>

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
    module();
}

bool isLoaded()
{
    return loadedFlag();
}

} // namespace BX_DB_VideoIO
