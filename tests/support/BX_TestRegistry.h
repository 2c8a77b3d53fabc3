#pragma once
// Test classes register themselves; the shared main runs the one named on
// the command line (CTest runs each class in its own process).
#include <QObject>
#include <functional>

namespace BX_Test {
using Factory = std::function<QObject *()>;
bool registerTestClass(const char *name, Factory factory);
}

#define BX_TEST_CLASS(Cls) \
    static const bool bx_registered_##Cls = BX_Test::registerTestClass(#Cls, [] { return new Cls; });
