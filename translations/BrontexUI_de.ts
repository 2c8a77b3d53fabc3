<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="124"/>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="178"/>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="259"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="230"/>
        <source>: Question</source>
        <translation>: Frage</translation>
    </message>
</context>
</TS>
