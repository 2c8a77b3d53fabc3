<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BX_DB_ViewModelTeams</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="70"/>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="72"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="76"/>
        <source>Steckbrief</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="78"/>
        <source>Greosse</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="80"/>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="82"/>
        <source>Geb. Datum</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="92"/>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="94"/>
        <source>Mannschaft</source>
        <translation>Team</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="96"/>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTeams.cpp" line="98"/>
        <source>Saison</source>
        <translation>Season</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTermine</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="96"/>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="98"/>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="100"/>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="102"/>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="104"/>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="112"/>
        <source>Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_</source>
        <translation>Unexcused_ Unexcused_ Unexcused_ Unexcused_ Unexcused_ Unexcused_</translation>
    </message>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="117"/>
        <source>_Bemerkung_</source>
        <translation>_Remark_</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/viewmodels/BX_DB_ViewModelTermine.cpp" line="527"/>
        <source>Spieler ist bereits im ausgewaehlten Termin.</source>
        <translation>The player is already in the selected appointment.</translation>
    </message>
</context>
</TS>
