<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="426"/>
        <source>- Ausloesehandlungen</source>
        <translation>- Set plays</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="427"/>
        <source>- Playbooks</source>
        <translation>- Playbooks</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="428"/>
        <source>- Video-Clips</source>
        <translation>- Video clips</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="429"/>
        <source>- Sammlung</source>
        <translation>- Collection</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="430"/>
        <source>- Ligen</source>
        <translation>- Leagues</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="431"/>
        <source>- Mannschaften</source>
        <translation>- Team classes</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="432"/>
        <source>- Positionen</source>
        <translation>- Positions</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="433"/>
        <source>- Saisons</source>
        <translation>- Seasons</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="434"/>
        <source>- Spiel-Situationen</source>
        <translation>- Game situations</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="435"/>
        <source>- Spiele</source>
        <translation>- Games</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="436"/>
        <source>- Spiel-Statistik Daten</source>
        <translation>- Game statistics data</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="437"/>
        <source>- Spieler</source>
        <translation>- Players</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="438"/>
        <source>- Teams</source>
        <translation>- Teams</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="439"/>
        <source>- Team-Spieler Daten</source>
        <translation>- Team player data</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="440"/>
        <source>- Termine</source>
        <translation>- Appointments</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="441"/>
        <source>- Termin-Arten</source>
        <translation>- Appointment types</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="442"/>
        <source>- Termin-Spieler Daten</source>
        <translation>- Appointment player data</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="443"/>
        <source>- Termin-Statusse</source>
        <translation>- Appointment states</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="444"/>
        <source>- Vereine</source>
        <translation>- Clubs</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="445"/>
        <source>- Videos</source>
        <translation>- Videos</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModel_References.cpp" line="446"/>
        <source>- URLs</source>
        <translation>- URLs</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelClip.cpp" line="52"/>
        <source>Der Clip wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The clip was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelALH.cpp" line="23"/>
        <source>Die Ausloesehandlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The set play was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelPlaybook.cpp" line="43"/>
        <source>Das Playbook wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The playbook was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelSammlung.cpp" line="22"/>
        <source>Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The collection was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelWebBrowser.cpp" line="48"/>
        <source>Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The bookmark was not found under the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelVideo.cpp" line="67"/>
        <location filename="../../BX_DataBase/src/tablemodels/BX_DB_TableModelVideo.cpp" line="83"/>
        <source>Das Video wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The video was not found under the current filter. Changes were not applied.</translation>
    </message>
</context>
</TS>
