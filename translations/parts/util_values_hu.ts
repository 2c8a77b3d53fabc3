<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../util/BX_Util_String.cpp" line="24"/>
        <source>%1  (%2 von %3)</source>
        <translation>%1  (%3 közül %2)</translation>
    </message>
</context>
</TS>
