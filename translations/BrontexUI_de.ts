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
    <message>
        <source>Aus dieser Datei wurde nichts uebernommen.</source>
        <translation>Aus dieser Datei wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Videos oder Szenen.</source>
        <translation>Die Datei %1 enthält zu viele Videos oder Szenen.</translation>
    </message>
    <message>
        <source>%1: die Zeitangabe %2 ist keine gueltige Uhrzeit.</source>
        <translation>%1: die Zeitangabe %2 ist keine gültige Uhrzeit.</translation>
    </message>
    <message>
        <source>%1 Video(s) der Datei %2 wurden nicht uebernommen:</source>
        <translation>%1 Video(s) der Datei %2 wurden nicht übernommen:</translation>
    </message>
    <message>
        <source>Die Id ist keine Zahl im gueltigen Bereich.</source>
        <translation>Die Id ist keine Zahl im gültigen Bereich.</translation>
    </message>
    <message>
        <source>Der Verweis %1 ist keine Zahl im gueltigen Bereich.</source>
        <translation>Der Verweis %1 ist keine Zahl im gültigen Bereich.</translation>
    </message>
</context>
<context>
    <name>BX_UI_WizardPage_ImportDataBase</name>
    <message>
        <source>Ausgelassene Eintraege</source>
        <translation>Ausgelassene Einträge</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportClipsOpenCV</name>
    <message>
        <source>Bitte zuerst mit &quot;%1&quot; eine Datei mit der Endung .mp4 oder .zip waehlen.</source>
        <translation>Bitte zuerst mit „%1“ eine Datei mit der Endung .mp4 oder .zip wählen.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportPlayers</name>
    <message>
        <source>Weitere %1 Zeilen wurden aus denselben Gruenden nicht uebernommen.</source>
        <translation>Weitere %1 Zeilen wurden aus denselben Gründen nicht übernommen.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: der Name enthaelt Steuerzeichen.</source>
        <translation>Zeile %1 wurde nicht übernommen: Der Name enthält Steuerzeichen.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie ist kein UTF-8-Text.</source>
        <translation>Zeile %1 wurde nicht übernommen: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Die Datei hat mehr als %1 Zeilen: die Zeilen ab Zeile %2 wurden nicht gelesen.</source>
        <translation>Die Datei hat mehr als %1 Zeilen: Die Zeilen ab Zeile %2 wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Die Datei ist groesser als %1 MB: nur die ersten %2 Zeilen wurden gelesen, der Rest der Datei nicht.</source>
        <translation>Die Datei ist größer als %1 MB: Nur die ersten %2 Zeilen wurden gelesen, der Rest der Datei nicht.</translation>
    </message>
</context>
<context>
    <name>BX_Util_Dialogs</name>
    <message>
        <source>Die Datei %1 gibt es bereits.
Moechten Sie sie ersetzen?</source>
        <translation>Die Datei %1 gibt es bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>BX_Util_SaveFile</name>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht ueberschrieben. Bitte einen anderen Dateinamen waehlen.</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe, und wird nicht überschrieben. Bitte wählen Sie einen anderen Dateinamen.</translation>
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
