#pragma once
// The program's version and release date as the start dialog, the release
// notes and the about box show them.
#include <QString>

class BX_UI_Version
{
public:
    BX_UI_Version() = delete;

    // the version the application object carries as well
    static QString version() { return QStringLiteral("5.0.0"); }
    // The last-modification time of the program's own executable, "dd.MM.yyyy":
    // it changes when the program is replaced, not when a database changes.
    static QString releaseDate();
};
