<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/entities/BX_DB_EntitySpiel.cpp" line="372"/>
        <source>Datenbankfehler: %1</source>
        <translation>Database error: %1</translation>
    </message>
</context>
</TS>
