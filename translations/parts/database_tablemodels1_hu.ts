<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="426"/>
        <source>- Ausloesehandlungen</source>
        <translation>- Figurák</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="427"/>
        <source>- Playbooks</source>
        <translation>- Figuratárak</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="428"/>
        <source>- Video-Clips</source>
        <translation>- Videóklipek</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="429"/>
        <source>- Sammlung</source>
        <translation>- Gyűjtemény</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="430"/>
        <source>- Ligen</source>
        <translation>- Bajnokságok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="431"/>
        <source>- Mannschaften</source>
        <translation>- Csapatkategóriák</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="432"/>
        <source>- Positionen</source>
        <translation>- Posztok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="433"/>
        <source>- Saisons</source>
        <translation>- Szezonok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="434"/>
        <source>- Spiel-Situationen</source>
        <translation>- Játékhelyzetek</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="435"/>
        <source>- Spiele</source>
        <translation>- Mérkőzések</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="436"/>
        <source>- Spiel-Statistik Daten</source>
        <translation>- Mérkőzésstatisztikai adatok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="437"/>
        <source>- Spieler</source>
        <translation>- Játékosok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="438"/>
        <source>- Teams</source>
        <translation>- Csapatok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="439"/>
        <source>- Team-Spieler Daten</source>
        <translation>- Csapatjátékos-adatok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="440"/>
        <source>- Termine</source>
        <translation>- Időpontok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="441"/>
        <source>- Termin-Arten</source>
        <translation>- Időponttípusok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="442"/>
        <source>- Termin-Spieler Daten</source>
        <translation>- Időpont-játékos adatok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="443"/>
        <source>- Termin-Statusse</source>
        <translation>- Időpontállapotok</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="444"/>
        <source>- Vereine</source>
        <translation>- Egyesületek</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="445"/>
        <source>- Videos</source>
        <translation>- Videók</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="446"/>
        <source>- URLs</source>
        <translation>- URL-ek</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelClip.cpp" line="52"/>
        <source>Der Clip wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A klip nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelALH.cpp" line="23"/>
        <source>Die Ausloesehandlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A figura nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelPlaybook.cpp" line="43"/>
        <source>Das Playbook wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A figuratár nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSammlung.cpp" line="22"/>
        <source>Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A gyűjtemény nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelWebBrowser.cpp" line="48"/>
        <source>Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A könyvjelző nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelVideo.cpp" line="67"/>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelVideo.cpp" line="83"/>
        <source>Das Video wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A videó nem található az aktuális szűrő alatt. A módosítások nem lettek átvéve.</translation>
    </message>
</context>
</TS>
