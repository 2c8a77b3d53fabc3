<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BX_DB_ViewModelSpiele</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="53"/>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="55"/>
        <source>Heim</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="57"/>
        <source>Gast</source>
        <translation>Guest</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="59"/>
        <source>Art</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleAufzeichnung</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="21"/>
        <source>Live status setzen: 
1. Aktiv 
2. Nur Angriff 
3. Nur Abwehr 
4. Auswechselbank</source>
        <translation>Set live status: 
1. Active 
2. Attack only 
3. Defence only 
4. Bench</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="101"/>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="103"/>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="105"/>
        <source>Ang</source>
        <translation>Att</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="105"/>
        <source>Abw</source>
        <translation>Def</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleHalbzeit</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleHalbzeit.cpp" line="145"/>
        <source>Es befindet sich kein Spieler mit der Nummer %1 im ausgewaehlten Team. Bitte fuegen Sie zuerst den entsprechenden Spieler hinzu.</source>
        <translation>There is no player with the number %1 in the selected team. Please add that player first.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleHalbzeit.cpp" line="210"/>
        <source>Zahl des Angriffs</source>
        <translation>Attack number</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateSpieleAufzeichnung</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_UI_DelegateSpieleAufzeichnung.cpp" line="114"/>
        <location filename="../../BX_DataBase/src/viewmodels/BX_UI_DelegateSpieleAufzeichnung.cpp" line="157"/>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
</context>
</TS>
