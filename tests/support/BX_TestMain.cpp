// The main of every test executable: isolates the settings store and the
// home folder, creates the application and runs one registered test class
// (or all of them when none is named).
#include "BX_TestFaces.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QApplication>
#include <QMap>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace BX_Test {

static QMap<QString, Factory> &registry()
{
    static QMap<QString, Factory> map;
    return map;
}

bool registerTestClass(const char *name, Factory factory)
{
    registry().insert(QString::fromLatin1(name), std::move(factory));
    return true;
}

}

int main(int argc, char *argv[])
{
    // Settings, home and caches of a test never touch the user's own.
    static QTemporaryDir isolated;
    qputenv("XDG_CONFIG_HOME", (isolated.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (isolated.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (isolated.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("HOME", (isolated.path() + QStringLiteral("/home")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // the fonts a test sees are its own choice, never the machine's
    BX_TestFaces::installFontConfig(isolated.path() + QStringLiteral("/fontconfig"));
    // the web browser view's page runs headless; its sandbox cannot start as root
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");

    // the web browser's page shares the widgets' graphics contexts
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Marevo"));
    QCoreApplication::setApplicationName(QStringLiteral("Bron Tex"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.0.0"));

    QStringList args = app.arguments();
    QStringList selected;
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        // the first plain argument names the class; an unknown one is an error
        // (a stale executable must not pass by running the wrong tests)
        if (!BX_Test::registry().contains(args.at(1))) {
            std::fprintf(stderr, "no test class '%s' in this executable\n", qPrintable(args.at(1)));
            return 1;
        }
        selected << args.at(1);
        args.removeAt(1);
    } else {
        selected = BX_Test::registry().keys();
    }
    if (selected.isEmpty()) {
        std::fprintf(stderr, "no test class registered\n");
        return 1;
    }
    int failures = 0;
    for (const QString &name : selected) {
        std::unique_ptr<QObject> test(BX_Test::registry().value(name)());
        BX_Test::clearSettings();
        BX_TestFaces::setClassName(name);
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
