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

// A class whose every test function runs one row per font face
// (BX_TestFaces.h): CTest runs it once per face, each entry in a process
// started with that face, taking only that face's rows, so the faces run side
// by side instead of one after the other in child processes.
#define BX_TEST_CLASS_FACES(Cls) BX_TEST_CLASS(Cls)
