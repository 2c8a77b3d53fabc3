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
        <source>Datenbank exportieren</source>
        <translation>Datenbank exportieren</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Datenbank importieren</translation>
    </message>
    <message>
        <source>Video Tracker Clips Importieren</source>
        <translation>Video-Tracker-Clips importieren</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Datenbank bereinigen</translation>
    </message>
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
<context>
    <name>BX_UI_DelegateTeams</name>
    <message>
        <source>Die Position &quot;%1&quot; ist nicht bekannt.

Bekannte Positionen: %2. Mehrere Positionen werden durch Komma getrennt, z. B. &quot;%3, %4&quot;.

Bitte korrigieren Sie die Eingabe oder verwerfen Sie sie mit Esc.</source>
        <translation>Die Position „%1“ ist nicht bekannt.

Bekannte Positionen: %2. Mehrere Positionen werden durch Komma getrennt, z. B. „%3, %4“.

Bitte korrigieren Sie die Eingabe oder verwerfen Sie sie mit Esc.</translation>
    </message>
</context>
</TS>
