<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="110"/>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="164"/>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="245"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../util/BX_Util_MessageBox.cpp" line="216"/>
        <source>: Question</source>
        <translation>: Question</translation>
    </message>
</context>
</TS>
