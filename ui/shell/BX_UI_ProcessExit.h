#pragma once
// Ending the process at once with an exit code, before or outside the event
// loop (the start dialog's quit, a database that cannot be opened at all).
// A headless test installs a handler that records the code instead, so the
// test process lives on; the caller then returns as if the process had ended.
#include <functional>

class BX_UI_ProcessExit
{
public:
    BX_UI_ProcessExit() = delete;

    using Handler = std::function<void(int code)>;
    static void setHandler(Handler handler);
    static void resetHandler();

    // Ends the process with the code (std::exit), or calls the installed handler.
    static void exit(int code);
};
