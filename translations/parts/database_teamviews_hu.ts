<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BX_DB_ViewModelTeams</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="70"/>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="72"/>
        <source>Position</source>
        <translation>Poszt</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="76"/>
        <source>Steckbrief</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="78"/>
        <source>Greosse</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="80"/>
        <source>Gewicht</source>
        <translation>Testsúly</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="82"/>
        <source>Geb. Datum</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="92"/>
        <source>Verein</source>
        <translation>Egyesület</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="94"/>
        <source>Mannschaft</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="96"/>
        <source>Liga</source>
        <translation>Bajnokság</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="98"/>
        <source>Saison</source>
        <translation>Idény</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTermine</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="96"/>
        <source>Von</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="98"/>
        <source>Bis</source>
        <translation>Vége</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="100"/>
        <source>Art</source>
        <translation>Típus</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="102"/>
        <source>Ort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="104"/>
        <source>Zusammenfassung</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="112"/>
        <source>Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_</source>
        <translation>Igazolatlanul hiányzott_ Igazolatlanul hiányzott_ Igazolatlanul hiányzott_ Igazolatlanul hiányzott_ Igazolatlanul hiányzott_ Igazolatlanul hiányzott_</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="117"/>
        <source>_Bemerkung_</source>
        <translation>_Megjegyzés_</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="527"/>
        <source>Spieler ist bereits im ausgewaehlten Termin.</source>
        <translation>A játékos már szerepel a kiválasztott időpontban.</translation>
    </message>
</context>
</TS>
