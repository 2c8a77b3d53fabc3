#pragma once
// The web view's warm-up in the real main window: the browser's libraries
// loaded ahead as the program loads them, and another file opened while a
// page made ahead waits.
#include "BX_Test_Journey.h"
#include "BX_UI_WebView.h"
#include "BX_Util_Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace BX_TestWarmUp {

// the browser's libraries loaded ahead, as the program does before the warm-up may run
inline bool preloadDone()
{
    BX_UI_WebView::preloadInBackground();
    BX_UI_WebView::waitForPreload();
    return BX_UI_WebView::preloadEnded();
}

// A copy of the open file, named fileName beside it, opened through the
// file dialog as the coach opens one. A failed step fails the running test.
inline void openCopyBeside(BX_Test::Journey &journey, const QString &fileName)
{
    const QString other = QFileInfo(journey.databasePath()).absolutePath() + QLatin1Char('/') + fileName;
    QFile::remove(other);
    QVERIFY(QFile::copy(journey.databasePath(), other));
    BX_Util_Dialogs::setFileProvider(
        [other](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{other}; });
    journey.window()->on_databaseOpen();
    BX_Util_Dialogs::resetFileProvider();
    QCOMPARE(journey.window()->getDataBasePath(), other);
}

// a child that ends at once: afterwards every written page of this process
// is write-protected until it is written again
inline bool forkAndReap()
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(0);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status);
}

} // namespace BX_TestWarmUp
