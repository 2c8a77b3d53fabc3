<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/entities/BX_DB_EntitySpiel.cpp" line="372"/>
        <source>Datenbankfehler: %1</source>
        <translation>Adatbázishiba: %1</translation>
    </message>
</context>
</TS>
