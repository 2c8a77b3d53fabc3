<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BX_DB_ViewModelSpiele</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="53"/>
        <source>Uhrzeit</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="55"/>
        <source>Heim</source>
        <translation>Hazai</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="57"/>
        <source>Gast</source>
        <translation>Vendég</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpiele.cpp" line="59"/>
        <source>Art</source>
        <translation>Típus</translation>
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
        <translation>Élő állapot beállítása: 
1. Aktív 
2. Csak támadás 
3. Csak védekezés 
4. Cserepad</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="101"/>
        <source>Pos</source>
        <translation>Poz</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="103"/>
        <source>Stat</source>
        <translation>Áll</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="105"/>
        <source>Ang</source>
        <translation>Tám</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleAufzeichnung.cpp" line="105"/>
        <source>Abw</source>
        <translation>Véd</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleHalbzeit</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleHalbzeit.cpp" line="145"/>
        <source>Es befindet sich kein Spieler mit der Nummer %1 im ausgewaehlten Team. Bitte fuegen Sie zuerst den entsprechenden Spieler hinzu.</source>
        <translation>A kiválasztott csapatban nincs %1 mezszámú játékos. Kérjük, először adja hozzá a megfelelő játékost.</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelSpieleHalbzeit.cpp" line="210"/>
        <source>Zahl des Angriffs</source>
        <translation>Támadás sorszáma</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateSpieleAufzeichnung</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_UI_DelegateSpieleAufzeichnung.cpp" line="114"/>
        <location filename="../../BX_DataBase/src/viewmodels/BX_UI_DelegateSpieleAufzeichnung.cpp" line="157"/>
        <source>Feld</source>
        <translation>Mezőny</translation>
    </message>
</context>
</TS>
