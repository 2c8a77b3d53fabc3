<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BX_UI_Application</name>
    <message>
        <location filename="../../ui/shell/BX_UI_Application.cpp" line="93"/>
        <source>Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)</source>
        <translation>Bron Tex adatbázis (*.bxdb);;Minden fájl(*.*)</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application.cpp" line="215"/>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Valóban be szeretné zárni a Bron Tex programot?</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="57"/>
        <source>Die zuletzt verwendete Datenbank
%1
kann nicht geoeffnet werden:
%2

Bitte eine andere Datenbank anlegen oder oeffnen.</source>
        <translation>A legutóbb használt adatbázis
%1
nem nyitható meg:
%2

Kérjük, hozzon létre vagy nyisson meg egy másik adatbázist.</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="84"/>
        <source>Die Datenbank
%1
kann nicht geoeffnet werden:
%2</source>
        <translation>Az adatbázis
%1
nem nyitható meg:
%2</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="94"/>
        <source>Fehler beim anlegen der Datenbank. Bron Tex kann nicht geoeffnet werden!</source>
        <translation>Hiba az adatbázis létrehozásakor. A Bron Tex nem indítható el!</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="109"/>
        <source>BRONTEX (%1)</source>
        <translation>BRONTEX (%1)</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="132"/>
        <source>Neue Datenbank anlegen</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="133"/>
        <source>Datenbank oeffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="176"/>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="180"/>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <location filename="../../ui/shell/BX_UI_Application_DataBase.cpp" line="187"/>
        <source>Die Datenbank
%1
kann nicht geoeffnet werden:
%2

Die bisherige Datenbank bleibt geoeffnet.</source>
        <translation>Az adatbázis
%1
nem nyitható meg:
%2

Az eddigi adatbázis nyitva marad.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_SetupIO</name>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.ui" line="28"/>
        <source>Brontex - Startbildschirm</source>
        <translation>Brontex - Kezdőképernyő</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.ui" line="78"/>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="64"/>
        <source>Neue Datenbank anlegen</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.ui" line="100"/>
        <source>Datenbank öffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.ui" line="115"/>
        <source>Bron Tex beenden</source>
        <translation>Kilépés a Bron Tex programból</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="24"/>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="87"/>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="35"/>
        <source>Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)</source>
        <translation>Bron Tex adatbázis (*.bxdb);;Minden fájl(*.*)</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="46"/>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Verzió: %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="48"/>
        <source>&lt;p&gt;Herausgeber: Marevo&lt;br&gt;Bron Tex - die Datenbank f&amp;uuml;r Handballtrainer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kiadó: Marevo&lt;br&gt;Bron Tex - az adatbázis kézilabdaedzőknek.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="75"/>
        <source>Datenbank oeffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="88"/>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Valóban be szeretné zárni a Bron Tex programot?</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="91"/>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <location filename="../../ui/dialogs/BX_UI_Dialog_SetupIO.cpp" line="94"/>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
</TS>
