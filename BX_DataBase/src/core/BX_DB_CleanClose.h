#pragma once
// What the program knows of the files it closed cleanly itself.
//
// Opening a file runs SQLite's quick check of every page, which reads the
// whole file (about a seventh of a second for a ten-season archive). A file
// that is still exactly what the program left at a clean close needs no
// second look: at the close its state is remembered in the settings (where
// it lies, its inode, size, modification and status-change times, and
// SQLite's own change counter and page count from the file's header), and
// at the next open the check is skipped only when every one of them is
// unchanged. Anything that writes the file afterwards (SQLite or not, even
// with its modification time put back) changes the status-change time,
// which no program can set, so such a file is checked as before.
#include <QString>

class BX_DataBase;

namespace BX_DB_CleanClose {

// The state of the file as one text; empty when the file cannot be
// described safely (not a regular file, no SQLite header, a write-ahead log
// or a rollback journal beside it), and so never known as cleanly closed.
QString fingerprint(const QString &fileName);

// whether the file is still exactly as the program left it at a clean close
bool isKnownClean(const QString &fileName);

// Remembers the file's present state as cleanly closed. Refused (false, and
// whatever was remembered of the file is forgotten) while the file's
// timestamps are so recent that a later write could give the same ones.
bool remember(const QString &fileName);

// forgets what was remembered of the file: its next open is checked
void forget(const QString &fileName);

// how many files are remembered at most (the most recently closed ones)
constexpr int keptFiles = 8;

// --- the facade's session on its file ---
// The facade opened its file: its session starts.
void sessionOpened(BX_DataBase *db);
// The session met a database error: the file is forgotten at once (a crash
// afterwards leaves it to be checked) and the session's close is not clean.
void sessionFailed(BX_DataBase *db);
// The program ends, or leaves the file for another, with the file as it is
// now. When every write of the session was the facade's own, all committed
// and none refused, the file is remembered as cleanly closed (true);
// otherwise it is forgotten. Another connection's commit (another program,
// or a second copy of this one) shows in SQLite's data version.
bool rememberSession(BX_DataBase *db);

} // namespace BX_DB_CleanClose
