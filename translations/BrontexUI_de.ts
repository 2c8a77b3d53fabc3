<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>BX_DB_OpenCVPlayer</name>
    <message>
        <source>No video file selected</source>
        <translation>Keine Videodatei ausgewählt</translation>
    </message>
    <message>
        <source>File could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Url could not be opened: %1</source>
        <translation>Die URL konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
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
