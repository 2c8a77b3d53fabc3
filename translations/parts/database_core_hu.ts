<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel.cpp" line="396"/>
        <source>Datenbankfehler: %1</source>
        <translation>Adatbázishiba: %1</translation>
    </message>
</context>
<context>
    <name>BX_DataBase</name>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="120"/>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden.</source>
        <translation>A(z) „%1” adatbázis nem nyitható meg.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="122"/>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="173"/>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden: %2</source>
        <translation>A(z) „%1” adatbázis nem nyitható meg: %2</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="127"/>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank: %2</source>
        <translation>A(z) „%1” fájl nem Bron Tex adatbázis: %2</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Id</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Team</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Spieler</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="416"/>
        <source>Position</source>
        <translation>Poszt</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="445"/>
        <source>Datenbank ist jetzt auf dem neuesten Stand. Es wurden %1 Eintraege bereinigt.</source>
        <translation>Az adatbázis most naprakész. %1 bejegyzés lett megtisztítva.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/core/BX_DataBase.cpp" line="528"/>
        <source>Datenbankfehler: %1</source>
        <translation>Adatbázishiba: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelLiga.cpp" line="32"/>
        <source>Die Liga wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A bajnokság nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelMannschaft.cpp" line="32"/>
        <source>Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A csapatkategória nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelPosition.cpp" line="32"/>
        <source>Die Position wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A poszt nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSaison.cpp" line="32"/>
        <source>Die Saison wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az idény nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSituation.cpp" line="32"/>
        <source>Die Situation wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A játékhelyzet nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTerminArt.cpp" line="32"/>
        <source>Die TerminArt wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az időpont fajtája nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelTerminStatus.cpp" line="32"/>
        <source>Die TerminStatus wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A jelenléti állapot nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelVerein.cpp" line="32"/>
        <source>Die Verein wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az egyesület nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
</context>
</TS>
