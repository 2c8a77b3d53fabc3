#pragma once
// A full disk as a test fixture: while one of these lives, no file of this
// process grows beyond `bytes` (RLIMIT_FSIZE); a write past it fails with
// EFBIG instead of killing the process (SIGXFSZ is ignored). The limit and
// the signal's handler are restored when it goes.
#include <csignal>
#include <sys/resource.h>

namespace BX_Test {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isActive() const { return active; }

private:
    rlimit before{};
    void (*handler)(int) = SIG_DFL;
    bool active = false;
};

}
