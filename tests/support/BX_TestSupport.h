#pragma once
// Fixtures every test uses: an isolated settings store and temporary files.
#include <QString>
#include <QTemporaryDir>

namespace BX_Test {

// Removes every key of this process's (already isolated) settings store.
void clearSettings();

// The temporary folder of this test process; removed when the process ends.
QString tempPath(const QString &fileName = QString());

// A fresh, not yet existing database file path in the temporary folder.
QString tempDatabasePath();

// How long a test waits for an event that must come (an engine started, a
// page loaded, a worker done): three quarters of the time its CTest entry may
// run, so a slow or loaded machine (a sanitizer build) never misses it, and a
// real hang still fails with the test's own message before CTest kills it.
int eventWaitMs();

// the checkout these tests were built from (its translations, its sources):
// compiled into the support library alone, so that the test objects of two
// checkouts are the same and a second checkout's build reuses the first's
QString sourceDir();

// Writes the given bytes to a new file in the temporary folder and returns its path.
QString writeTempFile(const QString &fileName, const QByteArray &content);

}
