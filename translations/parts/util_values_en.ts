<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../util/BX_Util_String.cpp" line="24"/>
        <source>%1  (%2 von %3)</source>
        <translation>%1  (%2 of %3)</translation>
    </message>
</context>
</TS>
