<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpiel.cpp" line="58"/>
        <source>Das Spiel wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The game was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpielSpieler.cpp" line="100"/>
        <source>Der Spiel-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The game player was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="41"/>
        <source>Es existiert bereits ein Spieler mit einem aehnlichen Namen (%1). Moechten sie den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?</source>
        <translation>A player with a similar name already exists (%1). Do you want to use the existing player or create a new one?</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="46"/>
        <source>Existierenden Spieler verwenden</source>
        <translation>Use existing player</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="49"/>
        <source>Neuen Spieler erstellen</source>
        <translation>Create new player</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="147"/>
        <source>Der Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The player was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTeam.cpp" line="49"/>
        <source>Das Team wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The team was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTeamSpieler.cpp" line="48"/>
        <source>Spieler ist bereits im ausgewaehlten Team.</source>
        <translation>The player is already in the selected team.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTeamSpieler.cpp" line="100"/>
        <source>Der Team-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The squad member was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTermin.cpp" line="61"/>
        <source>Der Termin wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The appointment was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTerminSpieler.cpp" line="81"/>
        <source>Der Termin-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The appointment attendee was not found under the current filter. Changes were not applied.</translation>
    </message>
</context>
</TS>
