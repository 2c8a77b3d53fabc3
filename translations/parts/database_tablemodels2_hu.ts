<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpiel.cpp" line="58"/>
        <source>Das Spiel wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A mérkőzés nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpielSpieler.cpp" line="100"/>
        <source>Der Spiel-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A mérkőzés játékosa nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="41"/>
        <source>Es existiert bereits ein Spieler mit einem aehnlichen Namen (%1). Moechten sie den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?</source>
        <translation>Már létezik hasonló nevű játékos (%1). A meglévő játékost szeretné használni, vagy új játékost hoz létre?</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="46"/>
        <source>Existierenden Spieler verwenden</source>
        <translation>Meglévő játékos használata</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="49"/>
        <source>Neuen Spieler erstellen</source>
        <translation>Új játékos létrehozása</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSpieler.cpp" line="147"/>
        <source>Der Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A játékos nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTeam.cpp" line="49"/>
        <source>Das Team wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A csapat nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTeamSpieler.cpp" line="48"/>
        <source>Spieler ist bereits im ausgewaehlten Team.</source>
        <translation>A játékos már szerepel a kiválasztott csapatban.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTeamSpieler.cpp" line="100"/>
        <source>Der Team-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A keret tagja nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTermin.cpp" line="61"/>
        <source>Der Termin wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az időpont nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTerminSpieler.cpp" line="81"/>
        <source>Der Termin-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az időpont résztvevője nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
</context>
</TS>
