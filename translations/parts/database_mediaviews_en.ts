<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelPlaybook.cpp" line="346"/>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelPlaybook.cpp" line="350"/>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelPlaybook.cpp" line="354"/>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClips.cpp" line="149"/>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoTool.cpp" line="236"/>
        <source>Heim</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoTool.cpp" line="238"/>
        <source>Gast</source>
        <translation>Guest</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoTool.cpp" line="242"/>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoTool.cpp" line="244"/>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClips.cpp" line="143"/>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClipExport.cpp" line="72"/>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClips.cpp" line="145"/>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClipExport.cpp" line="74"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClips.cpp" line="147"/>
        <source>Ausloeseh.</source>
        <translation>Set play</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClips.cpp" line="151"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelVideoClipExport.cpp" line="76"/>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
</context>
</TS>
