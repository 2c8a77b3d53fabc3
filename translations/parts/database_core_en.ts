<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel.cpp" line="396"/>
        <source>Datenbankfehler: %1</source>
        <translation>Database error: %1</translation>
    </message>
</context>
<context>
    <name>BX_DataBase</name>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="120"/>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden.</source>
        <translation>The database &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="122"/>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="173"/>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden: %2</source>
        <translation>The database &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="127"/>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank: %2</source>
        <translation>The file &quot;%1&quot; is not a Bron Tex database: %2</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="445"/>
        <source>Datenbank ist jetzt auf dem neuesten Stand. Es wurden %1 Eintraege bereinigt.</source>
        <translation>The database is now up to date. %1 entries were cleaned up.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="528"/>
        <source>Datenbankfehler: %1</source>
        <translation>Database error: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelLiga.cpp" line="32"/>
        <source>Die Liga wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The league was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelMannschaft.cpp" line="32"/>
        <source>Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The team class was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelPosition.cpp" line="32"/>
        <source>Die Position wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The position was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSaison.cpp" line="32"/>
        <source>Die Saison wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The season was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSituation.cpp" line="32"/>
        <source>Die Situation wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The situation was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTerminArt.cpp" line="32"/>
        <source>Die TerminArt wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The appointment kind was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTerminStatus.cpp" line="32"/>
        <source>Die TerminStatus wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The attendance state was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelVerein.cpp" line="32"/>
        <source>Die Verein wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The club was not found under the current filter. Changes were not applied.</translation>
    </message>
</context>
</TS>
