/*
 * Keeps one exit handler for the whole process in a function-local static made on first use; exit
 * calls that handler and returns, or otherwise calls std::exit.
 */
#include "BX_UI_ProcessExit.h"

#include <cstdlib>

namespace {

BX_UI_ProcessExit::Handler &handler()
{
    static BX_UI_ProcessExit::Handler value;
    return value;
}

}

void BX_UI_ProcessExit::setHandler(Handler value)
{
    handler() = std::move(value);
}

void BX_UI_ProcessExit::resetHandler()
{
    handler() = Handler();
}

void BX_UI_ProcessExit::exit(int code)
{
    if (handler()) {
        handler()(code);
        return;
    }
    std::exit(code);
}
