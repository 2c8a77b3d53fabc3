#pragma once
// The German count sentences of a squad import, as the tables of the import
// tests write the count: "taken von lines" ("1 von 2"). The noun follows the
// file's count of lines ("von 1 Zeile", "von 2 Zeilen"); the verb follows
// neither number, so 1 taken reads as well as 3.
#include <QString>

namespace BX_TestSquadImport {

inline QString linesNoun(const QString &takenOfLines)
{
    return takenOfLines.section(QLatin1Char(' '), -1) == QLatin1String("1") ? QStringLiteral("Zeile")
                                                                             : QStringLiteral("Zeilen");
}

// what the import dialog says before the import
inline QString takenNote(const QString &takenOfLines)
{
    return QStringLiteral("Bron Tex \u00fcbernimmt %1 %2.").arg(takenOfLines, linesNoun(takenOfLines));
}

// what the box says after the import
inline QString addedNote(const QString &addedOfLines)
{
    return QStringLiteral("Bron Tex hat %1 %2 der Datei in den Kader \u00fcbernommen.")
        .arg(addedOfLines, linesNoun(addedOfLines));
}

inline QString takenNote(int taken, int lines)
{
    return takenNote(QStringLiteral("%1 von %2").arg(taken).arg(lines));
}

inline QString addedNote(int added, int lines)
{
    return addedNote(QStringLiteral("%1 von %2").arg(added).arg(lines));
}

} // namespace BX_TestSquadImport
