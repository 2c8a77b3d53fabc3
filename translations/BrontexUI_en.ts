<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>BX_DB_Action</name>
    <message>
        <source>Spieler: </source>
        <translation>Player: </translation>
    </message>
    <message>
        <source>Assist: </source>
        <translation>Assist: </translation>
    </message>
</context>
<context>
    <name>BX_DB_ModelEntity</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Game situation</translation>
    </message>
    <message>
        <source>Image Url</source>
        <translation>Picture URL</translation>
    </message>
</context>
<context>
    <name>BX_DB_OpenCVPlayer</name>
    <message>
        <source>No video file selected</source>
        <translation>No video file selected</translation>
    </message>
    <message>
        <source>File could not be opened: %1</source>
        <translation>File could not be opened: %1</translation>
    </message>
    <message>
        <source>Url could not be opened: %1</source>
        <translation>URL could not be opened: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
    </message>
</context>
<context>
    <name>BX_DB_Refusal</name>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird gerade von einem anderen Programm benutzt (zum Beispiel einer Sicherung oder einem zweiten Bron Tex). Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte versuchen Sie es in einem Moment erneut.</source>
        <translation>The database &quot;%1&quot; is in use by another program right now (a backup, for example, or a second Bron Tex). Your changes have not been saved but are kept: please try again in a moment.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; oder ihr Ordner ist schreibgeschützt. Ihre Änderungen sind nicht gespeichert: Bitte heben Sie den Schreibschutz auf oder öffnen Sie eine Kopie an einem beschreibbaren Ort.</source>
        <translation>The database &quot;%1&quot; or its folder is read-only. Your changes have not been saved: please remove the write protection or open a copy in a writable place.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger der Datenbank &quot;%1&quot; ist kein Platz mehr. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte schaffen Sie Platz und versuchen Sie es erneut.</source>
        <translation>The disk of the database &quot;%1&quot; is full. Your changes have not been saved but are kept: please free some space and try again.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; konnte nicht geschrieben werden; der Datenträger ist voll oder nicht erreichbar. Ihre Änderungen bleiben erhalten: Bitte prüfen Sie den Datenträger und versuchen Sie es erneut.</source>
        <translation>The database &quot;%1&quot; could not be written; the disk is full or cannot be reached. Your changes are kept: please check the disk and try again.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geöffnet werden. Bitte prüfen Sie, ob der Datenträger oder der Netzwerkordner erreichbar ist, und versuchen Sie es erneut.</source>
        <translation>The database &quot;%1&quot; cannot be opened. Please check that the disk or the network folder can be reached and try again.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist beschädigt. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</source>
        <translation>The database &quot;%1&quot; is damaged. Please open a backup copy of the database.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; hat die Änderung abgelehnt. Bitte prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</source>
        <translation>The database &quot;%1&quot; refused the change. Please check your entries and try again.</translation>
    </message>
    <message>
        <source>Der Pfad der Datenbank &quot;%1&quot; ist zu lang; eine Datei mit so langem Namen kann Bron Tex weder öffnen noch anlegen. Bitte verschieben Sie die Datei in einen Ordner mit kürzerem Pfad oder geben Sie ihr einen kürzeren Namen.</source>
        <translation>The path of the database &quot;%1&quot; is too long; Bron Tex can neither open nor create a file with so long a name. Please move the file to a folder with a shorter path or give it a shorter name.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; oder ihr Ordner ist schreibgeschützt (zum Beispiel auf einem schreibgeschützten Datenträger oder Netzwerkordner). Bron Tex könnte darin nichts speichern und öffnet sie deshalb nicht; sie wurde nicht verändert. Bitte heben Sie den Schreibschutz auf oder kopieren Sie die Datei an einen beschreibbaren Ort und öffnen Sie die Kopie.</source>
        <translation>The database &quot;%1&quot; or its folder is read-only (for example on a read-only drive or network folder). Bron Tex could not save anything in it and so does not open it; it has not been changed. Please remove the write protection, or copy the file to a writable place and open the copy.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, dort unter einem anderen Namen (einer Verknüpfung auf dieselbe Datei). Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</source>
        <translation>The database &quot;%1&quot; is already open in another Bron Tex, there under another name (a link to the same file). Two windows must not write into the same file: please close Bron Tex there or choose another database.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde umbenannt, verschoben oder gelöscht, während sie geöffnet war. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die Datei unter diesem Namen an ihren Ort zurück (eine gelöschte zum Beispiel aus dem Papierkorb oder einer Sicherungskopie) und versuchen Sie es erneut.</source>
        <translation>The database &quot;%1&quot; was renamed, moved or deleted while it was open. Your changes have not been saved but are kept: please put the file back in its place under this name (a deleted one from the recycle bin or a backup copy, for example) and try again.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist beschädigt und wird nicht geöffnet; sie wurde nicht verändert. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</source>
        <translation>The file &quot;%1&quot; is damaged and will not be opened; it was not changed. Please open a backup copy of the database.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde gelöscht oder ersetzt, während sie geöffnet war; unter ihrem Namen liegt jetzt eine andere Datei, in die Bron Tex Ihre Änderungen nicht schreibt. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die bisherige Datei (oder eine Kopie von ihr) unter diesem Namen zurück und versuchen Sie es erneut.</source>
        <translation>The database &quot;%1&quot; was deleted or replaced while it was open; another file now lies under its name, and Bron Tex does not write your changes into it. Your changes have not been saved but are kept: please put the previous file (or a copy of it) back under this name and try again.</translation>
    </message>
    <message>
        <source>In der Datenbank &quot;%1&quot; fehlt eine Zeile, die Sie geändert haben; die Datei wurde wohl durch eine ältere Kopie ersetzt. Die Änderung dieser Zeile ist nicht gespeichert, die Datei wurde nicht verändert: Bitte bringen Sie die aktuelle Datei unter diesem Namen zurück und geben Sie die Änderung erneut ein.</source>
        <translation>A row you changed is missing from the database &quot;%1&quot;; the file was probably replaced by an older copy. The change of this row has not been saved and the file was not changed: please put the current file back under this name and enter the change again.</translation>
    </message>
</context>
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>- Ausloesehandlungen</source>
        <translation>- Set plays</translation>
    </message>
    <message>
        <source>- Playbooks</source>
        <translation>- Playbooks</translation>
    </message>
    <message>
        <source>- Video-Clips</source>
        <translation>- Video clips</translation>
    </message>
    <message>
        <source>- Sammlung</source>
        <translation>- Collection</translation>
    </message>
    <message>
        <source>- Ligen</source>
        <translation>- Leagues</translation>
    </message>
    <message>
        <source>- Mannschaften</source>
        <translation>- Team categories</translation>
    </message>
    <message>
        <source>- Positionen</source>
        <translation>- Positions</translation>
    </message>
    <message>
        <source>- Saisons</source>
        <translation>- Seasons</translation>
    </message>
    <message>
        <source>- Spiel-Situationen</source>
        <translation>- Game situations</translation>
    </message>
    <message>
        <source>- Spiele</source>
        <translation>- Games</translation>
    </message>
    <message>
        <source>- Spiel-Statistik Daten</source>
        <translation>- Game statistics data</translation>
    </message>
    <message>
        <source>- Spieler</source>
        <translation>- Players</translation>
    </message>
    <message>
        <source>- Teams</source>
        <translation>- Teams</translation>
    </message>
    <message>
        <source>- Team-Spieler Daten</source>
        <translation>- Squad data</translation>
    </message>
    <message>
        <source>- Termine</source>
        <translation>- Appointments</translation>
    </message>
    <message>
        <source>- Termin-Arten</source>
        <translation>- Appointment types</translation>
    </message>
    <message>
        <source>- Termin-Spieler Daten</source>
        <translation>- Attendance data</translation>
    </message>
    <message>
        <source>- Termin-Statusse</source>
        <translation>- Attendance states</translation>
    </message>
    <message>
        <source>- Vereine</source>
        <translation>- Clubs</translation>
    </message>
    <message>
        <source>- Videos</source>
        <translation>- Videos</translation>
    </message>
    <message>
        <source>- URLs</source>
        <translation>- URLs</translation>
    </message>
    <message>
        <source>Entfernte Eintraege werden noch verwendet von:
%1
Es wurde nichts entfernt.</source>
        <translation>Removed entries are still used by:
%1
Nothing was removed.</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpiele</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleAufzeichnung</name>
    <message>
        <source>Live status setzen: 
1. Aktiv 
2. Nur Angriff 
3. Nur Abwehr 
4. Auswechselbank</source>
        <translation>Set live status: 
1. Active 
2. Attack only 
3. Defence only 
4. Bench</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Ang</source>
        <translation>Att</translation>
    </message>
    <message>
        <source>Abw</source>
        <translation>Def</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleHalbzeit</name>
    <message>
        <source>Es befindet sich kein Spieler mit der Nummer %1 im ausgewaehlten Team. Bitte fuegen Sie zuerst den entsprechenden Spieler hinzu.</source>
        <translation>There is no player with the number %1 in the selected team. Please add that player first.</translation>
    </message>
    <message>
        <source>Zahl des Angriffs</source>
        <translation>Attack number</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTeams</name>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Greosse</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Team category</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Season</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTermine</name>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_</source>
        <translation>Not recorded_ Not recorded_ Not recorded_ Not recorded_ Not recorded_ Not recorded_</translation>
    </message>
    <message>
        <source>_Bemerkung_</source>
        <translation>_Remark_</translation>
    </message>
</context>
<context>
    <name>BX_DataBase</name>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden.</source>
        <translation>The database &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Soll darin eine neue Bron Tex Datenbank angelegt werden?</source>
        <translation>The file &quot;%1&quot; is empty. Create a new Bron Tex database in it?</translation>
    </message>
    <message>
        <source>Die leere Datei &quot;%1&quot; wurde nicht veraendert.</source>
        <translation>The empty file &quot;%1&quot; was not changed.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank. Sie wurde nicht veraendert.</source>
        <translation>The file &quot;%1&quot; is not a Bron Tex database. It was not changed.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist eine leere Datenbank. Soll darin eine neue Bron Tex Datenbank angelegt werden?</source>
        <translation>The file &quot;%1&quot; is an empty database. Create a new Bron Tex database in it?</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht veraendert.</source>
        <translation>The file &quot;%1&quot; was not changed.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank, sondern die Datenbank eines anderen Programms. Sollen die Tabellen von Bron Tex in diese Datei geschrieben werden?</source>
        <translation>The file &quot;%1&quot; is not a Bron Tex database but the database of another program. Write the Bron Tex tables into this file?</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht eingerichtet werden: %2
Sie wurde nicht veraendert.</source>
        <translation>The database &quot;%1&quot; cannot be set up: %2
It was not changed.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer &quot;%2&quot; seit %3.</source>
        <translation>The database &quot;%1&quot; is already open in another Bron Tex, on the computer &quot;%2&quot; since %3.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer &quot;%2&quot;.</source>
        <translation>The database &quot;%1&quot; is already open in another Bron Tex, on the computer &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet.</source>
        <translation>The database &quot;%1&quot; is already open in another Bron Tex.</translation>
    </message>
    <message>
        <source>Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</source>
        <translation>Two windows must not write into the same file: please close Bron Tex there or choose another database.</translation>
    </message>
    <message numerus="yes">
        <source>Datenbank ist jetzt auf dem neuesten Stand. Es wurden %n Eintraege bereinigt.</source>
        <translation>
            <numerusform>The database is now up to date. %n entry was cleaned up.</numerusform>
            <numerusform>The database is now up to date. %n entries were cleaned up.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_Application</name>
    <message>
        <source>BRONTEX (%1)</source>
        <translation>Bron Tex (%1)</translation>
    </message>
    <message>
        <source>Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)</source>
        <translation>Bron Tex database (*.bxdb);;All files (*.*)</translation>
    </message>
    <message>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Do you really want to close Bron Tex?</translation>
    </message>
    <message>
        <source>Die zuletzt verwendete Datenbank
%1
kann nicht geoeffnet werden:
%2

Bitte eine andere Datenbank anlegen oder oeffnen.</source>
        <translation>The database used last
%1
cannot be opened:
%2

Please create or open another database.</translation>
    </message>
    <message>
        <source>Die Datenbank
%1
kann nicht geoeffnet werden:
%2</source>
        <translation>The database
%1
cannot be opened:
%2</translation>
    </message>
    <message>
        <source>Fehler beim anlegen der Datenbank. Bron Tex kann nicht geoeffnet werden!</source>
        <translation>Error creating the database. Bron Tex cannot be opened!</translation>
    </message>
    <message>
        <source>Neue Datenbank anlegen</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Brontex - Version %1 - release date %2</source>
        <translation>Bron Tex - Version %1 - release date %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Bron Tex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hilfe und Dokumentation: %1</source>
        <translation>&lt;br&gt;Help and documentation: %1</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Import database</translation>
    </message>
    <message>
        <source>XML Datei (*.xml);;Alle Dateien (*.*)</source>
        <translation>XML file (*.xml);;All files (*.*)</translation>
    </message>
    <message>
        <source>Datei %1 enthaelt keine gueltigen Datenbankeintraege.</source>
        <translation>File %1 contains no valid database entries.</translation>
    </message>
    <message>
        <source>Die Datei wurde nur angezeigt. Es wurde nichts in die Datenbank importiert.</source>
        <translation>The file was only shown. Nothing was imported into the database.</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Vereine</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Mannschaften</source>
        <translation>Team categories</translation>
    </message>
    <message>
        <source>Ligen</source>
        <translation>Leagues</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Situationen</source>
        <translation>Game situations</translation>
    </message>
    <message>
        <source>Datei wird gelesen ...</source>
        <translation>Reading the file ...</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Version %1:</translation>
    </message>
    <message>
        <source>Hauptfenster</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Die sechs Ansichten stehen in einem gemeinsamen Rahmen mit Titelzeile, Export- und Übernehmen-Schaltflächen; die Kopfleiste wechselt zwischen ihnen, und die zuletzt gewählte Ansicht wird beim nächsten Start wieder geöffnet.</source>
        <translation>The six views share one frame with a title bar and Export and Apply buttons; the header bar switches between them, and the view chosen last opens again at the next start.</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Deutsch, Englisch, Ungarisch</source>
        <translation>German, English, Hungarian</translation>
    </message>
    <message>
        <source>Die Sprache kann im Menü während der Arbeit gewechselt werden; auch die Datei- und Druckdialoge folgen ihr.</source>
        <translation>The language can be switched in the menu while working; the file and print dialogs follow it too.</translation>
    </message>
    <message>
        <source>Datenbank:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Andere Datenbank wählen</source>
        <translation>Choose another database</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Neue Datenbanken können im Menü angelegt und vorhandene geöffnet werden; eine Datei, die sich nicht öffnen lässt, lässt die bisherige Datenbank unberührt.</source>
        <translation>New databases can be created and existing ones opened in the menu; a file that cannot be opened leaves the previous database untouched.</translation>
    </message>
    <message>
        <source>Die bisherige Datenbank bleibt geöffnet.</source>
        <translation>The previous database stays open.</translation>
    </message>
    <message>
        <source>Die zuletzt verwendete Datenbank kann nicht geöffnet werden:
%1

Bitte legen Sie eine andere Datenbank an oder öffnen Sie eine.</source>
        <translation>The database used last time cannot be opened:
%1

Please create another database or open one.</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateSpieleAufzeichnung</name>
    <message>
        <source>Feld</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Keinen Spieler mit dem Namen %1 gefunden.</source>
        <translation>No player named %1 was found.</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateTeams</name>
    <message>
        <source>Die Position &quot;%1&quot; ist nicht bekannt.

Bekannte Positionen: %2. Mehrere Positionen werden durch Komma getrennt, z. B. &quot;%3, %4&quot;.

Bitte korrigieren Sie die Eingabe oder verwerfen Sie sie mit Esc.</source>
        <translation>The position &quot;%1&quot; is not known.

Known positions: %2. Separate several positions with commas, e.g. &quot;%3, %4&quot;.

Please correct the entry or discard it with Esc.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddALH</name>
    <message>
        <source>Auslösehandlung Details</source>
        <translation>Set play details</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Game situation</translation>
    </message>
    <message>
        <source>Auslösehandlung hinzufügen</source>
        <translation>Add set play</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung existiert bereits in diesem Playbook und kann nicht nochmal hinzugefuegt werden</source>
        <translation>The set play is already in this playbook and cannot be added again</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich hinzugefuegt.</source>
        <translation>Set play added.</translation>
    </message>
    <message>
        <source>Die Daten fuer die Ausloesehandlung %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>The set play %1 has unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddBase</name>
    <message>
        <source>Aenderungen uebenommen.</source>
        <translation>Changes applied.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddEntity</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zusammenfügen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Der Eintrag &lt;i&gt;%1&lt;/i&gt; wird noch verwendet von:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Er kann nicht entfernt werden.</source>
        <translation>The entry &lt;i&gt;%1&lt;/i&gt; is still used by:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;It cannot be removed.</translation>
    </message>
    <message>
        <source>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Ausloesehandlungen unwiederruflich loeschen?</source>
        <translation>The following data are still stored for the game situation &lt;i&gt;%1&lt;/i&gt;:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Do you want to remove the entry anyway and irrevocably delete the linked set plays?</translation>
    </message>
    <message>
        <source>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die Verknuepfungen unwiederruflich loeschen?</source>
        <translation>The following data are still stored for the game situation &lt;i&gt;%1&lt;/i&gt;:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Do you want to remove the entry anyway and irrevocably delete the links?</translation>
    </message>
    <message>
        <source>Zu dem Eintrag &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Daten unwiederruflich loeschen?</source>
        <translation>The following data are still stored for the entry &lt;i&gt;%1&lt;/i&gt;:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Do you want to remove the entry anyway and irrevocably delete the linked data?</translation>
    </message>
    <message>
        <source>Beim entfernen der Verknuepfungen gab es einen Datenbank Fehler. Die Verknuepfungen konnten nicht entfernt werden.</source>
        <translation>A database error occurred while removing the links. The links could not be removed.</translation>
    </message>
    <message>
        <source>Beim Zusammenfuegen der Verknuepfungen gab es einen Datenbank Fehler. Die Verknuepfungen konnten nicht zusammengefasst werden.</source>
        <translation>A database error occurred while merging the links. The links could not be merged.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Datenbank wurde geaendert. Moechten sie die Arnderungen speichern?</source>
        <translation>This entry has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddLesezeichen</name>
    <message>
        <source>Lesezeichen</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Lesezeichen hinzufügen</source>
        <translation>Add bookmark</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lesezeichen %1 erfolgreich hinzugefuegt.</source>
        <translation>Bookmark %1 added.</translation>
    </message>
    <message>
        <source>Das Lesezeichen %1 wurde geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>The bookmark %1 has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Aenderungen uebernommen.</source>
        <translation>Changes applied.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddSpiel</name>
    <message>
        <source>Spiel Details</source>
        <translation>Game details</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Add team</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Anwurf</source>
        <translation>Throw-off</translation>
    </message>
    <message>
        <source>Spiel hinzufügen</source>
        <translation>Add game</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Heim-Mannschaft</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Gast-Mannschaft</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Select team&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;Game type&gt;</translation>
    </message>
    <message>
        <source>Spiel erfolgreich hinzugefuegt.</source>
        <translation>Game added successfully.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Spiel wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>This game has unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddSpieler</name>
    <message>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Spieler hinzufügen</source>
        <translation>Add player</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Spieler %1 erfolgreich hinzugefuegt.</source>
        <translation>Player %1 added successfully.</translation>
    </message>
    <message>
        <source>Die Daten fuer den Spieler %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>The player %1 has unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddTeam</name>
    <message>
        <source>Team Details</source>
        <translation>Team details</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Team category</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Add team</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Team bearbeiten</source>
        <translation>Edit team</translation>
    </message>
    <message>
        <source>Team hinzufuegen</source>
        <translation>Add team</translation>
    </message>
    <message>
        <source>Das Team existiert bereits und kann nicht nochmal hinzugefuegt werden</source>
        <translation>The team already exists and cannot be added again</translation>
    </message>
    <message>
        <source>Team erfolgreich hinzugefuegt.</source>
        <translation>Team added successfully.</translation>
    </message>
    <message>
        <source>Das Team existiert bereits. Aenderungen koennen nicht uebernommen werden</source>
        <translation>The team already exists. The changes cannot be applied</translation>
    </message>
    <message>
        <source>Die Daten fuer das Team %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>The team %1 has unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddTermin</name>
    <message>
        <source>Termin Details</source>
        <translation>Appointment details</translation>
    </message>
    <message>
        <source>Einzeltermin</source>
        <translation>Single appointment</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wöchentlich</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Erster Termin</source>
        <translation>First appointment</translation>
    </message>
    <message>
        <source>Letzter Termin</source>
        <translation>Last appointment</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Termin-Art</source>
        <translation>Appointment type</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation>Add appointment</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;Wochentag&gt;</source>
        <translation>&lt;Weekday&gt;</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Terminserie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>&lt;Termin Art&gt;</source>
        <translation>&lt;Appointment type&gt;</translation>
    </message>
    <message>
        <source>Zwischen dem ersten und dem letzten Termin liegt kein %1. Es wurde kein Termin hinzugefuegt.</source>
        <translation>There is no %1 between the first and the last appointment. No appointment was added.</translation>
    </message>
    <message>
        <source>Termin erfolgreich hinzugefuegt.</source>
        <translation>Appointment added successfully.</translation>
    </message>
    <message>
        <source>Termine erfolgreich hinzugefuegt.</source>
        <translation>Appointments added successfully.</translation>
    </message>
    <message>
        <source>Die Daten fuer den Termin wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>This appointment has unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddVideo</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Add team</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Auto complete</source>
        <translation>Autocomplete</translation>
    </message>
    <message>
        <source>Video hinzufügen</source>
        <translation>Add video</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Select team&gt;</translation>
    </message>
    <message>
        <source>Die Videodatei %1 ist nicht verfuegbar.
Bitte ueberpruefen Sie, ob die Videodatei vorhanden und lesbar ist.</source>
        <translation>The video file %1 is not available.
Please check that the video file exists and can be read.</translation>
    </message>
    <message>
        <source>Video %1 erfolgreich hinzugefuegt.</source>
        <translation>Video %1 added.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Video wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>This video has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Speicherort aendern</source>
        <translation>Change location</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportClipsOpenCV</name>
    <message>
        <source>Exportiere: %1</source>
        <translation>Exporting: %1</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source> [FPS]</source>
        <translation> [FPS]</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>width: </source>
        <translation>width: </translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>height: </source>
        <translation>height: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mp4 Datei (*.mp4)</source>
        <translation>MP4 file (*.mp4)</translation>
    </message>
    <message>
        <source>Video Sammlung exportieren</source>
        <translation>Export video collection</translation>
    </message>
    <message>
        <source>Mp4 Datei (*.mp4);;Zip Datei (*.zip)</source>
        <translation>MP4 file (*.mp4);;ZIP file (*.zip)</translation>
    </message>
    <message>
        <source>Die Sammlung ist noch nicht vollstaendig exportiert. Moechten Sie den Export abbrechen?</source>
        <translation>The collection has not been fully exported yet. Do you want to cancel the export?</translation>
    </message>
    <message>
        <source>Video Sammlung export abgebrochen.</source>
        <translation>Video collection export cancelled.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Video Sammlung erfolgreich exportiert.</source>
        <translation>Video collection exported successfully.</translation>
    </message>
    <message>
        <source>Das Zip-Archiv %1 konnte nicht geschrieben werden.</source>
        <translation>The zip archive %1 could not be written.</translation>
    </message>
    <message>
        <source>Bitte einen Dateinamen mit der Endung .mp4 oder .zip eingeben oder mit &quot;%1&quot; waehlen.</source>
        <translation>Please type a file name ending in .mp4 or .zip or choose a file with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Dateinamen ein oder waehlen Sie eine Datei mit &quot;%1&quot;.</source>
        <translation>Please type a file name or choose a file with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; ist ungueltig. Bitte geben Sie einen anderen Namen ein.</source>
        <translation>The file name &quot;%1&quot; is not valid. Please type another name.</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Dateinamen &quot;%1&quot; mit seinem ganzen Ordner an oder waehlen Sie die Datei mit &quot;%2&quot;.</source>
        <translation>Please type the file name &quot;%1&quot; with its whole folder or choose the file with &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.</source>
        <translation>The file name &quot;%1&quot; does not end in .mp4 or .zip. Please give it one of these endings.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportDataBase</name>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Appointments</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Auslösehandlungen</source>
        <translation>Set plays</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Team category</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Heim-Team</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Gast-Team</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>Ausloesehandlungen</source>
        <translation>Set plays</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Game situation</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Es wurden keine Eintraege zum exportieren ausgewaehlt.</source>
        <translation>No entries were selected for export.</translation>
    </message>
    <message>
        <source>Datenbank exportieren</source>
        <translation>Export database</translation>
    </message>
    <message>
        <source>XML Datei (*.xml);;Alle Dateien (*.*)</source>
        <translation>XML file (*.xml);;All files (*.*)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Error exporting the file %1</translation>
    </message>
    <message>
        <source>Datenbank erfolgreich exportiert.</source>
        <translation>Database exported successfully.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportPlayers</name>
    <message>
        <source>Has header row</source>
        <translation>Has header row</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Name column</source>
        <translation>Name column</translation>
    </message>
    <message>
        <source>Number column</source>
        <translation>Number column</translation>
    </message>
    <message>
        <source>Die Datei hat mehr als %1 Zeilen: die Zeilen ab Zeile %2 wurden nicht gelesen.</source>
        <translation>The file has more than %1 lines: the lines from line %2 on were not read.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie ist kein UTF-8-Text.</source>
        <translation>Line %1 was left out: it is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: der Name enthaelt Steuerzeichen.</source>
        <translation>Line %1 was left out: the name contains control characters.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: ein Anfuehrungszeichen wird nicht geschlossen.</source>
        <translation>Line %1 was left out: a quotation mark is not closed.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie hat weniger als %2 Felder.</source>
        <translation>Line %1 was left out: it has fewer than %2 fields.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: das Namensfeld ist leer.</source>
        <translation>Line %1 was left out: the name field is empty.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde ohne Nummer uebernommen: &quot;%2&quot; ist keine Trikotnummer von 0 bis 99.</source>
        <translation>Line %1 was imported without a number: &quot;%2&quot; is not a shirt number from 0 to 99.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde mit gekuerztem Namen uebernommen: ein Name hat hoechstens %2 Zeichen.</source>
        <translation>Line %1 was imported with a shortened name: a name has at most %2 characters.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 steht schon in Zeile %3.</source>
        <translation>Line %1: &quot;%2&quot; already stands in line %3.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 ist bereits im Kader.</source>
        <translation>Line %1: &quot;%2&quot; is already in the squad.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 wurde keinem Spieler zugeordnet und nicht in den Kader uebernommen.</source>
        <translation>Line %1: &quot;%2&quot; was matched to no player and not added to the squad.</translation>
    </message>
    <message numerus="yes">
        <source>Die Datei ist groesser als %1 MB: nur die ersten %n Zeilen wurden gelesen, der Rest der Datei nicht.</source>
        <translation>
            <numerusform>The file is larger than %1 MB: only its first line was read, not the rest of the file.</numerusform>
            <numerusform>The file is larger than %1 MB: only its first %n lines were read, not the rest of the file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weitere Zeilen wurden ausgelassen oder geaendert.</source>
        <translation>
            <numerusform>%n more line was left out or changed.</numerusform>
            <numerusform>%n more lines were left out or changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bron Tex uebernimmt %1 von %n Zeilen.</source>
        <translation>
            <numerusform>%1 of %n line will be imported.</numerusform>
            <numerusform>%1 of %n lines will be imported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportVideoTracker</name>
    <message>
        <source>Video Tracker Datei (*.xml)</source>
        <translation>Video tracker file (*.xml)</translation>
    </message>
    <message>
        <source>Ausgewählte Videos importieren</source>
        <translation>Import selected videos</translation>
    </message>
    <message>
        <source>Team hinzufügen</source>
        <translation>Add team</translation>
    </message>
    <message>
        <source>XML Datei einlesen</source>
        <translation>Read XML file</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Heim-Mannschaft</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Gast-Mannschaft</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>&lt;Mannschaft auswaehlen&gt;</source>
        <translation>&lt;Select team&gt;</translation>
    </message>
    <message>
        <source>Video Tracker Clips Importieren</source>
        <translation>Import video tracker clips</translation>
    </message>
    <message>
        <source>Video Tracker File (*.xml);;Alle Dateien(*.*)</source>
        <translation>Video tracker file (*.xml);;All files (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) konnten nicht in die Datenbank geschrieben werden.</source>
        <translation>
            <numerusform>%n video could not be written to the database.</numerusform>
            <numerusform>%n videos could not be written to the database.</numerusform>
        </translation>
    </message>
    <message>
        <source>Videos erfolgreich importiert.</source>
        <translation>Videos imported successfully.</translation>
    </message>
    <message>
        <source>Einige Videos konnten nicht importiert werden, weil keine Mannschaft zugeordnet war.</source>
        <translation>Some videos could not be imported because a team is missing.</translation>
    </message>
    <message>
        <source>Die Videos konnten nicht importiert werden, weil keine Mannschaften zugeordnet waren.</source>
        <translation>The videos could not be imported because a team is missing.</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Heimteam.</source>
        <translation>
            <numerusform>%n video without a home team.</numerusform>
            <numerusform>%n videos without a home team.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Gastteam.</source>
        <translation>
            <numerusform>%n video without an away team.</numerusform>
            <numerusform>%n videos without an away team.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Heimteam und Gastteam.</source>
        <translation>
            <numerusform>%n video without a home team and an away team.</numerusform>
            <numerusform>%n videos without a home team and an away team.</numerusform>
        </translation>
    </message>
    <message>
        <source>Datei wird gelesen ...</source>
        <translation>Reading the file ...</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_MergeEntity</name>
    <message>
        <source>Neuer Name</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Zusammenfügen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Situationen zusammenfassen</source>
        <translation>Merge game situations</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_PrintTermine</name>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Saison:</source>
        <translation>Season:</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Whole season</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>League game</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Cup game</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Pdf exportieren</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Kalender exportieren</source>
        <translation>Export calendar</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;Saison auswaehlen&gt;</source>
        <translation>&lt;Select season&gt;</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Select team&gt;</translation>
    </message>
    <message>
        <source>Trainingsplan exportieren</source>
        <translation>Export training plan</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF file (*.pdf);;All files (*.*)</translation>
    </message>
    <message>
        <source>Trainingsplan erfolgreich exportiert.</source>
        <translation>Training plan exported successfully.</translation>
    </message>
    <message>
        <source>ICS Datei (*.ics);;CSV Datei (*.csv);;Alle Dateien (*.*)</source>
        <translation>ICS file (*.ics);;CSV file (*.csv);;All files (*.*)</translation>
    </message>
    <message>
        <source>Termine exportieren</source>
        <translation>Export appointments</translation>
    </message>
    <message>
        <source>Termine erfolgreich exportiert.</source>
        <translation>Appointments exported successfully.</translation>
    </message>
    <message>
        <source>Trainingsplan: %1</source>
        <translation>Training schedule: %1</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_SetupIO</name>
    <message>
        <source>Brontex - Startbildschirm</source>
        <translation>Bron Tex - Start screen</translation>
    </message>
    <message>
        <source>Neue Datenbank anlegen</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <source>Datenbank öffnen</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Bron Tex beenden</source>
        <translation>Quit Bron Tex</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)</source>
        <translation>Bron Tex database (*.bxdb);;All files (*.*)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Bron Tex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Herausgeber: Marevo&lt;br&gt;Bron Tex - die Datenbank f&amp;uuml;r Handballtrainer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Publisher: Marevo&lt;br&gt;Bron Tex - the database for handball coaches.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Do you really want to close Bron Tex?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>BX_UI_PaintWidget</name>
    <message>
        <source>Abschluss</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Lauf- und Ballweg</source>
        <translation>Run with ball</translation>
    </message>
    <message>
        <source>Laufweg</source>
        <translation>Running path</translation>
    </message>
    <message>
        <source>Passweg</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Angreifer</source>
        <translation>Attacker</translation>
    </message>
    <message>
        <source>Abwehrspieler</source>
        <translation>Defender</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Huetchen</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Koordinationsleiter</source>
        <translation>Coordination ladder</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
</context>
<context>
    <name>BX_UI_ReadProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_PlaybookBody</name>
    <message>
        <source>Playbook</source>
        <translation>Playbook</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Game situation</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Importieren von ...</source>
        <translation>Import from ...</translation>
    </message>
    <message>
        <source>Rueckgaengig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Auswaehlen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Angreifer</source>
        <translation>Attacker</translation>
    </message>
    <message>
        <source>Abwehrspieler</source>
        <translation>Defender</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Laufweg: Gerade</source>
        <translation>Running path: straight</translation>
    </message>
    <message>
        <source>Lauf und Ballweg: Gerade</source>
        <translation>Run with ball: straight</translation>
    </message>
    <message>
        <source>Laufweg: Bogen</source>
        <translation>Running path: curve</translation>
    </message>
    <message>
        <source>Lauf und Ballweg: Bogen</source>
        <translation>Run with ball: curve</translation>
    </message>
    <message>
        <source>Laufweg und Ballweg: Bogen</source>
        <translation>Run with ball: curve</translation>
    </message>
    <message>
        <source>Passweg</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Abschluss</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Huetchen</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>Leiter</source>
        <translation>Ladder</translation>
    </message>
    <message>
        <source>&lt;&lt;NoEntity&gt;&gt;</source>
        <translation>&lt;&lt;no entry&gt;&gt;</translation>
    </message>
    <message>
        <source>Ausloesehandlung wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>This set play has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Situationen</source>
        <translation>Game situations</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_PlaybookBodyFrame</name>
    <message>
        <source>Fortsetzung</source>
        <translation>Continuation</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung hat bereits die groesste moegliche Zahl an Bildern oder Ebenen.</source>
        <translation>The set play already has the largest possible number of frames or levels.</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung ist zu tief verschachtelt oder hat zu viele Bilder (hoechstens %1 Ebenen und %2 Bilder) und kann nicht angezeigt werden.</source>
        <translation>The set play is nested too deeply or has too many frames (at most %1 levels and %2 frames) and cannot be shown.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Spiel</name>
    <message>
        <source>Beim aktuellen Spiel wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie ein neues Spiel erstellen.</source>
        <translation>The current game has unsaved changes. Please save them before you create a new game.</translation>
    </message>
    <message>
        <source>Vorlage exportieren</source>
        <translation>Export template</translation>
    </message>
    <message>
        <source>Auswertung exportieren</source>
        <translation>Export evaluation</translation>
    </message>
    <message>
        <source>Vorlage erfolgreich exportiert.</source>
        <translation>Template exported successfully.</translation>
    </message>
    <message>
        <source>Auswertung erfolgreich exportiert.</source>
        <translation>Evaluation exported successfully.</translation>
    </message>
    <message>
        <source>Datum %1:  %2 - %3   Halbzeit:___</source>
        <translation>Date %1:  %2 - %3   Half:___</translation>
    </message>
    <message>
        <source>Datum %1:  %2 - %3</source>
        <translation>Date %1:  %2 - %3</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBody</name>
    <message>
        <source>Aufzeichnung</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>1. Halbzeit</source>
        <translation>1st half</translation>
    </message>
    <message>
        <source>2. Halbzeit</source>
        <translation>2nd half</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Spiel Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>This game has unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAction</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnung</name>
    <message>
        <source>Aufzeichnung starten</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Halbzeit:</source>
        <translation>Half:</translation>
    </message>
    <message>
        <source>1. Halbzeit</source>
        <translation>1st half</translation>
    </message>
    <message>
        <source>2. Halbzeit</source>
        <translation>2nd half</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Auto save</translation>
    </message>
    <message>
        <source>Anwurf:</source>
        <translation>Throw-off:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Stoppuhr:</source>
        <translation>Stopwatch:</translation>
    </message>
    <message>
        <source>H:mm:ss</source>
        <translation>H:mm:ss</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0:00:00</source>
        <translation>0:00:00</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungStatus</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Nur Angriff</source>
        <translation>Attack only</translation>
    </message>
    <message>
        <source>Nur Abwehr</source>
        <translation>Defence only</translation>
    </message>
    <message>
        <source>Auswechselbank</source>
        <translation>Bench</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungen</name>
    <message>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Angriff:</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <source>Positions-
angriff</source>
        <translation>Positional
attack</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1st wave</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2nd wave</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3rd wave</translation>
    </message>
    <message>
        <source>Schnelle
Mitte</source>
        <translation>Fast
throw-off</translation>
    </message>
    <message>
        <source>zurück
setzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Missed
shot</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assist</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Passing
error</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Catching
error</translation>
    </message>
    <message>
        <source>Offensiv
Foul</source>
        <translation>Offensive
foul</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Double
dribble</translation>
    </message>
    <message>
        <source>Passives
Spiel</source>
        <translation>Passive
play</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Goal-area
violation</translation>
    </message>
    <message>
        <source>Parade
Block</source>
        <translation>Save/
block</translation>
    </message>
    <message>
        <source>Wurf
zugelassen</source>
        <translation>Shot
allowed</translation>
    </message>
    <message>
        <source>Ball
abgefangen</source>
        <translation>Ball
intercepted</translation>
    </message>
    <message>
        <source>Zuordnungs-
fehler</source>
        <translation>Marking
error</translation>
    </message>
    <message>
        <source>Zweikampf
gewonnen</source>
        <translation>Duel
won</translation>
    </message>
    <message>
        <source>Zweikampf
verloren</source>
        <translation>Duel
lost</translation>
    </message>
    <message>
        <source>Abwehr gegen
Kreis gewonnen</source>
        <translation>Pivot defence
won</translation>
    </message>
    <message>
        <source>Abwehr gegen
Kreis verloren</source>
        <translation>Pivot defence
lost</translation>
    </message>
    <message>
        <source>Abwehr erfassen</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>Wurfposition erfassen</source>
        <translation>Shot position</translation>
    </message>
    <message>
        <source>(%1) Angriff %2:  </source>
        <translation>(%1) Attack %2:  </translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungen2</name>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Der Spieler %1 hat bereits Spieldaten. Wollen Sie den Spieler trotzdem entfernen</source>
        <translation>The player %1 already has game data. Do you still want to remove the player?</translation>
    </message>
    <message>
        <source>Die Spieler %1 haben bereits Spieldaten. Wollen Sie die Spieler trotzdem entfernen</source>
        <translation>The players %1 already have game data. Do you still want to remove the players?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAuswertungen</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>WE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>FQ</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Attacks</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Torwürfe</source>
        <translation>Shots</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Field goals</translation>
    </message>
    <message>
        <source>Fehlwürfe</source>
        <translation>Missed shots</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technical faults</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Ball-handling errors</translation>
    </message>
    <message>
        <source>Angriffe ohne Abschluss (%)</source>
        <translation>Error rate (%)</translation>
    </message>
    <message>
        <source>Wurfeffektivität (%)</source>
        <translation>Shooting efficiency (%)</translation>
    </message>
    <message>
        <source>Angriffseffektivität</source>
        <translation>Attack efficiency (%)</translation>
    </message>
    <message>
        <source>Positionsangriff</source>
        <translation>Positional attack</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1st wave</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2nd wave</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3rd wave</translation>
    </message>
    <message>
        <source>Schnelle Mitte</source>
        <translation>Fast throw-off</translation>
    </message>
    <message>
        <source>Spielfeld anzeigen</source>
        <translation>Show court</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyHalbzeit</name>
    <message>
        <source>Anzahl Angriffe</source>
        <translation>Number of attacks</translation>
    </message>
    <message>
        <source>Abwehr anzeigen</source>
        <translation>Show defence</translation>
    </message>
    <message>
        <source>Spielfeld anzeigen</source>
        <translation>Show court</translation>
    </message>
    <message>
        <source>Moechten sie die Angriffe %1 - %2 wirklich entfernen?</source>
        <translation>Do you really want to remove the attacks %1 - %2?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyHalbzeiten</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Angriff</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Nur Angriff</source>
        <translation>Attack only</translation>
    </message>
    <message>
        <source>Nur Abwehr</source>
        <translation>Defence only</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passive</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Missed shot</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assist</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Passing error</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Catching error</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Offensiv Foul</source>
        <translation>Offensive foul</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Double dribble</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Goal-area violation</translation>
    </message>
    <message>
        <source>Passives Spiel</source>
        <translation>Passive play</translation>
    </message>
    <message>
        <source>Block/Parade</source>
        <translation>Block/save</translation>
    </message>
    <message>
        <source>Wurf/Tor zugelassen</source>
        <translation>Shot/goal allowed</translation>
    </message>
    <message>
        <source>Ball abgefangen</source>
        <translation>Ball intercepted</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Marking error</translation>
    </message>
    <message>
        <source>Zweikampf gewonnen</source>
        <translation>Duel won</translation>
    </message>
    <message>
        <source>Zweikampf verloren</source>
        <translation>Duel lost</translation>
    </message>
    <message>
        <source>Kreis verteidigt</source>
        <translation>Pivot defence won</translation>
    </message>
    <message>
        <source>Kreis verloren</source>
        <translation>Pivot defence lost</translation>
    </message>
    <message>
        <source>Zuruecksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>7m Fehlwurf</source>
        <translation>Missed 7m throw</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Team</name>
    <message>
        <source>Kader imortieren</source>
        <translation>Import squad</translation>
    </message>
    <message>
        <source>Kader exportieren</source>
        <translation>Export squad</translation>
    </message>
    <message>
        <source>Anwesenheit exportieren</source>
        <translation>Export attendance</translation>
    </message>
    <message>
        <source>Statistik exportieren</source>
        <translation>Export statistics</translation>
    </message>
    <message>
        <source>Export to pdf</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Kader erfolgreich exportiert.</source>
        <translation>Squad exported successfully.</translation>
    </message>
    <message>
        <source>Anwesenheit erfolgreich exportiert.</source>
        <translation>Attendance exported successfully.</translation>
    </message>
    <message>
        <source>Statistik erfolgreich exportiert.</source>
        <translation>Statistics exported successfully.</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF file (*.pdf);;All files (*.*)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Error exporting the file %1</translation>
    </message>
    <message>
        <source>Statistikdatei exportieren</source>
        <translation>Export statistics file</translation>
    </message>
    <message>
        <source>Kaderdatei oeffnen</source>
        <translation>Open squad file</translation>
    </message>
    <message>
        <source>Kader: %1 - %2 - %3</source>
        <translation>Squad: %1 - %2 - %3</translation>
    </message>
    <message>
        <source>Anwesenheit: %1</source>
        <translation>Attendance: %1</translation>
    </message>
    <message>
        <source>Spielleistung: %1</source>
        <translation>Game performance: %1</translation>
    </message>
    <message>
        <source>Anwesenheitsdatei exportieren</source>
        <translation>Export attendance file</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBody</name>
    <message>
        <source>Spieler</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source> Kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Geburtsdatum:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Steckbrief:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>_Neuer Spieler %1</source>
        <translation>_New player %1</translation>
    </message>
    <message>
        <source>Team Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>This team has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Kaderdatei oeffnen</source>
        <translation>Open squad file</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Alle Dateien(*.*)</source>
        <translation>CSV (*.csv);;All files (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>Bron Tex hat %1 von %n Zeilen der Datei in den Kader uebernommen.</source>
        <translation>
            <numerusform>Bron Tex added %1 of the file&apos;s %n line to the squad.</numerusform>
            <numerusform>Bron Tex added %1 of the file&apos;s %n lines to the squad.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyAttendance</name>
    <message>
        <source>Anwesenheit</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Whole season</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>League game</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Cup game</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Watching</translation>
    </message>
    <message>
        <source>Entschuldigt</source>
        <translation>Excused</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Unexcused</translation>
    </message>
    <message>
        <source>Verletzt</source>
        <translation>Injured</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyImageFrame</name>
    <message>
        <source>Foto hierher ziehen</source>
        <translation>Drop a photo here</translation>
    </message>
    <message>
        <source>Das Foto %1 konnte nicht gespeichert werden.</source>
        <translation>The photo %1 could not be saved.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyStatistics</name>
    <message>
        <source>Spielleistung</source>
        <translation>Game performance</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Whole season</translation>
    </message>
    <message>
        <source>Positionsangriff</source>
        <translation>Positional attack</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1st wave</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>League game</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Cup game</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2nd wave</translation>
    </message>
    <message>
        <source>Angriffseffektivität</source>
        <translation>Attack efficiency</translation>
    </message>
    <message>
        <source>Wurfeffektivität</source>
        <translation>Shooting efficiency</translation>
    </message>
    <message>
        <source>Fehlerquote</source>
        <translation>Error rate</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3rd wave</translation>
    </message>
    <message>
        <source>Schnelle Mitte</source>
        <translation>Fast throw-off</translation>
    </message>
    <message>
        <source>AE - Gegner</source>
        <translation>AE - Opponent</translation>
    </message>
    <message>
        <source>WE - Gegner</source>
        <translation>SE - Opponent</translation>
    </message>
    <message>
        <source>FQ - Gegner</source>
        <translation>ER - Opponent</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamPrinter</name>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>League game</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Cup game</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Attacks</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Field goals</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Assists</translation>
    </message>
    <message>
        <source>Fehlwürfe</source>
        <translation>Missed shots</translation>
    </message>
    <message>
        <source>7m Tore</source>
        <translation>7m goals</translation>
    </message>
    <message>
        <source>7m Fehlwürfe</source>
        <translation>Missed 7m throws</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Ball-handling errors</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technical faults</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>Gegentore</source>
        <translation>Goals conceded</translation>
    </message>
    <message>
        <source>Gegner Fehlwürfe</source>
        <translation>Opponent missed shots</translation>
    </message>
    <message>
        <source>Gegner 7m Tore</source>
        <translation>Opponent 7m goals</translation>
    </message>
    <message>
        <source>Gegner 7m Fehlwürfe</source>
        <translation>Opponent missed 7m throws</translation>
    </message>
    <message>
        <source>Gegner Abspielfehler</source>
        <translation>Opponent ball-handling errors</translation>
    </message>
    <message>
        <source>Gegner Technische Fehler</source>
        <translation>Opponent technical faults</translation>
    </message>
    <message>
        <source>Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung</source>
        <translation>Name,Number,Position,Profile,Height,Weight,Date of birth,Remark</translation>
    </message>
    <message>
        <source>Datum, Termin, Inhalt, Status, Bemerkung</source>
        <translation>Date, Appointment, Content, Status, Remark</translation>
    </message>
    <message>
        <source>Name, Gesamt</source>
        <translation>Name, Total</translation>
    </message>
    <message>
        <source>Datum, Spiel</source>
        <translation>Date, Game</translation>
    </message>
    <message>
        <source>Name, Spiele, Angriffseffektivität, Wurfeffektivität, Fehlerquote, Angriffseffektivität Gegner, Wurfeffektivität Gegner, Fehlerquote Gegner</source>
        <translation>Name, Games, Attack efficiency, Shooting efficiency, Error rate, Opponent attack efficiency, Opponent shooting efficiency, Opponent error rate</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Termin</name>
    <message>
        <source>Beim aktuellen Termin wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie einen neuen Termin erstellen.</source>
        <translation>The current appointment has unsaved changes. Please save them before you create a new appointment.</translation>
    </message>
    <message>
        <source>Trainingsplan exportieren</source>
        <translation>Export training plan</translation>
    </message>
    <message>
        <source>Kader imortieren</source>
        <translation>Import squad</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TerminBody</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zusammenfassung:</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Termin Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>The appointments have unsaved changes. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoTool</name>
    <message>
        <source>Video Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>The videos have unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Beim aktuellen Video wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie ein neues Video erstellen.</source>
        <translation>The current video has unsaved changes. Please save them before you create a new video.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBody</name>
    <message>
        <source>Die Aenderungen am Video und an den Clips wurden nicht gespeichert.</source>
        <translation>The changes to the video and the clips were not saved.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyClip</name>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verein 1</source>
        <translation>Club 1</translation>
    </message>
    <message>
        <source>Verein 2</source>
        <translation>Club 2</translation>
    </message>
    <message>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Spieler 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Auslösehandlung</source>
        <translation>Set play</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Game situation</translation>
    </message>
    <message>
        <source>Ansicht auf/zu klappen</source>
        <translation>Expand/collapse view</translation>
    </message>
    <message>
        <source>Fenster entkoppeln</source>
        <translation>Undock window</translation>
    </message>
    <message>
        <source>Szenen-Editor</source>
        <translation>Scene editor</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyController</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Letzte Szene</source>
        <translation>Previous scene</translation>
    </message>
    <message>
        <source>Zurueck spulen</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Vor spulen</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>Naechste Szene</source>
        <translation>Next scene</translation>
    </message>
    <message>
        <source>Szene speichern</source>
        <translation>Save scene</translation>
    </message>
    <message>
        <source>Spielfilm Modus:
Szenen nacheinander abspielen</source>
        <translation>Movie mode:
Play the scenes one after another</translation>
    </message>
    <message>
        <source>Cycle Modus:
Szene wiederholen</source>
        <translation>Cycle mode:
Repeat the scene</translation>
    </message>
    <message>
        <source>Ansicht auf/zu klappen</source>
        <translation>Expand/collapse view</translation>
    </message>
    <message>
        <source>Fenster entkoppeln</source>
        <translation>Undock window</translation>
    </message>
    <message>
        <source>Videofenster entkoppeln</source>
        <translation>Undock video window</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 0.25 x</source>
        <translation>Playback speed: 0.25 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 0.50 x</source>
        <translation>Playback speed: 0.50 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 1.00 x</source>
        <translation>Playback speed: 1.00 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 2.00 x</source>
        <translation>Playback speed: 2.00 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 4.00 x</source>
        <translation>Playback speed: 4.00 x</translation>
    </message>
    <message>
        <source>Vor/zurueck-Spuelzeit erhoehen</source>
        <translation>Increase the seek step</translation>
    </message>
    <message>
        <source>Vor/zurueck-Spuelzeit verringern</source>
        <translation>Decrease the seek step</translation>
    </message>
    <message>
        <source>Aufnahme Startzeitpunkt erhoehen</source>
        <translation>Raise the recording start</translation>
    </message>
    <message>
        <source>Aufnahme Startzeitpunkt verringern</source>
        <translation>Lower the recording start</translation>
    </message>
    <message>
        <source>Aufnahme Endzeitpunkt erhoehen</source>
        <translation>Raise the recording end</translation>
    </message>
    <message>
        <source>Aufnahme Endzeitpunkt verringern</source>
        <translation>Lower the recording end</translation>
    </message>
    <message>
        <source>t %1 [s]</source>
        <translation>t %1 [s]</translation>
    </message>
    <message>
        <source>t +%1 [s]</source>
        <translation>t +%1 [s]</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyControllerOpenCV</name>
    <message>
        <source>Szene merken</source>
        <translation>Mark scene</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Auto stop</translation>
    </message>
    <message>
        <source>Marker stop</source>
        <translation>Marker stop</translation>
    </message>
    <message>
        <source>Cycle mode</source>
        <translation>Cycle mode</translation>
    </message>
    <message>
        <source>Movie mode</source>
        <translation>Movie mode</translation>
    </message>
    <message>
        <source>Seek time</source>
        <translation>Seek time</translation>
    </message>
    <message>
        <source>10 [s]</source>
        <translation>10 [s]</translation>
    </message>
    <message>
        <source>Record start time</source>
        <translation>Record start time</translation>
    </message>
    <message>
        <source>t - 10 [s]</source>
        <translation>t - 10 [s]</translation>
    </message>
    <message>
        <source>Record end time</source>
        <translation>Record end time</translation>
    </message>
    <message>
        <source>t - 0 [s]</source>
        <translation>t - 0 [s]</translation>
    </message>
    <message>
        <source>Videosteuerung</source>
        <translation>Video controls</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem</name>
    <message>
        <source>Die Zeichnung dieses Snapshots ist zu gross (hoechstens %1 Zeichen und %2 Elemente) und kann nicht angezeigt werden.</source>
        <translation>The drawing of this snapshot is too large (at most %1 characters and %2 elements) and cannot be shown.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolOpenCVVideoWidget</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Snapshot speichern</source>
        <translation>Save snapshot</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Snapshot entfernen</source>
        <translation>Remove snapshot</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation>Light beam</translation>
    </message>
    <message>
        <source>Lichtspot</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Szene bereinigen</source>
        <translation>Clear drawing</translation>
    </message>
    <message>
        <source>Select snapshot %1</source>
        <translation>Select snapshot %1</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_WebBrowserBody</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Das Lesezeichen mit der Adresse %1 wird nicht geoeffnet: es werden nur Internetseiten (http und https) geladen.</source>
        <translation>The bookmark with the address %1 is not opened: only web pages (http and https) are loaded.</translation>
    </message>
    <message>
        <source>Der Web-Browser kann keine Seiten anzeigen: das Programm laeuft mit Administratorrechten (root), und so startet der Browser aus Sicherheitsgruenden nicht. Bitte starten Sie das Programm als normaler Benutzer.</source>
        <translation>The browser cannot show pages: the program is running with administrator rights (root), and for security reasons the browser does not start that way. Please start the program as a normal user.</translation>
    </message>
</context>
<context>
    <name>BX_UI_WidgetClips</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Clip Filter</source>
        <translation>Clip filter</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Videodatei</source>
        <translation>Video file</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zeit anzeigen</source>
        <translation>Show time</translation>
    </message>
    <message>
        <source>Halten Sie die Strg-Taste gedrückt und klicken Sie auf einen Clip in der Clip-Liste (rechts), um diesen der aktuellen Sammlung (links) hinzuzufügen.</source>
        <translation>Hold down the Ctrl key and click a clip in the clip list (right) to add it to the current collection (left).</translation>
    </message>
    <message>
        <source>Clips aus Filter</source>
        <translation>Clips from filter</translation>
    </message>
    <message>
        <source>&lt;Sammlung auswaehlen&gt;</source>
        <translation>&lt;Select collection&gt;</translation>
    </message>
    <message>
        <source>Der Clip konnte nicht hinzugefuegt werden, weil keine Sammlung ausgewaehlt ist.
Bitte waehlen Sie zuerst eine Sammlung aus, bevor Sie den Clip hinzu fuegen.</source>
        <translation>The clip could not be added because no collection is selected.
Please choose a collection first before you add the clip.</translation>
    </message>
    <message>
        <source>Der Clip ist noch in folgenden Sammlungen verlinkt:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;Moechten Sie den Clip trotzdem aus der Datenbank und allen Sammlungen loeschen?</source>
        <translation>The clip is still linked in the following collections:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;Do you want to delete the clip from the database and from all collections anyway?</translation>
    </message>
    <message>
        <source>Sammlungen</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Speicherort aendern</source>
        <translation>Change location</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>BX_UI_WidgetExplorer</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Nach Liga</source>
        <translation>By league</translation>
    </message>
    <message>
        <source>Nach Verein</source>
        <translation>By club</translation>
    </message>
    <message>
        <source>Clip Filter:</source>
        <translation>Clip filter:</translation>
    </message>
    <message>
        <source>Auslösehandlungen</source>
        <translation>Set plays</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Spielsituationen</source>
        <translation>Game situations</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.</source>
        <translation>Please switch to the playbook module to remove a set play.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.</source>
        <translation>Please switch to the games module to remove a game statistic.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Team Modul um einen Spieler zu entfernen.</source>
        <translation>Please switch to the team module to remove a player.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.</source>
        <translation>Please switch to the appointments module to remove an appointment.</translation>
    </message>
    <message>
        <source>Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.</source>
        <translation>Please set your clip filter to videos to remove a video.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.</source>
        <translation>Please switch to the browser module to remove a bookmark.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht entfernt werden entfernen.</source>
        <translation>This entry cannot be removed.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Moechten Sie das Team %1 wirklich entfernen?</source>
        <translation>Do you really want to remove the team %1?</translation>
    </message>
    <message>
        <source>Zu dem Team sind noch folgende Daten in der Datenbank:

%1

Moechten Sie das Team %2 trotzdem entfernen?</source>
        <translation>The database still holds the following data of the team:

%1

Do you want to remove the team %2 anyway?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Team erfolgreich entfernt.</source>
        <translation>Team removed.</translation>
    </message>
    <message>
        <source>Moechten Sie den Spieler %1 wirklich entfernen?</source>
        <translation>Do you really want to remove the player %1?</translation>
    </message>
    <message>
        <source>Zu dem Spieler sind noch folgende Daten in der Datenbank:
%1

Moechten Sie den Spieler %2 trotzdem entfernen?</source>
        <translation>The database still holds the following data of the player:
%1

Do you want to remove the player %2 anyway?</translation>
    </message>
    <message>
        <source>Spieler aus Team entfernen</source>
        <translation>Remove player from team</translation>
    </message>
    <message>
        <source>Spieler vollstaendig loeschen</source>
        <translation>Delete player completely</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spieler erfolgreich entfernt.</source>
        <translation>Player removed.</translation>
    </message>
    <message>
        <source>Spieler erfolgreich geloescht.</source>
        <translation>Player deleted.</translation>
    </message>
    <message>
        <source>Moechten Sie den Termin wirklich entfernen?</source>
        <translation>Do you really want to remove the appointment?</translation>
    </message>
    <message>
        <source>Zu dem Termin sind noch folgende Daten in der Datenbank:
%1

Moechten Sie den Termin trotzdem entfernen?</source>
        <translation>The database still holds the following data of the appointment:
%1

Do you want to remove the appointment anyway?</translation>
    </message>
    <message>
        <source>Termin erfolgreich entfernt.</source>
        <translation>Appointment removed.</translation>
    </message>
    <message>
        <source>Moechten Sie das Spiel wirklich entfernen?</source>
        <translation>Do you really want to remove the game?</translation>
    </message>
    <message>
        <source>Zu dem Spiel sind noch folgende Daten in der Datenbank:
%1

Moechten Sie das Spiel trotzdem entfernen?</source>
        <translation>The database still holds the following data of the game:
%1

Do you want to remove the game anyway?</translation>
    </message>
    <message>
        <source>Spiel erfolgreich entfernt.</source>
        <translation>Game removed.</translation>
    </message>
    <message>
        <source>Moechten Sie die Ausloesehandlung %1 wirklich entfernen?</source>
        <translation>Do you really want to remove the set play %1?</translation>
    </message>
    <message>
        <source>Zu der Ausloesehandlung %1 sind noch folgende Daten in der Datenbank:
%2

Moechten Sie die Ausloesehandlung trotzdem entfernen?</source>
        <translation>The database still holds the following data of the set play %1:
%2

Do you want to remove the set play anyway?</translation>
    </message>
    <message>
        <source>Ausloesehandlung aus Playbook entfernen</source>
        <translation>Remove set play from playbook</translation>
    </message>
    <message>
        <source>Ausloesehandlung vollstaendig loeschen</source>
        <translation>Delete set play completely</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich entfernt.</source>
        <translation>Set play removed.</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich geloescht.</source>
        <translation>Set play deleted.</translation>
    </message>
    <message>
        <source>Moechten Sie das Video %1 wirklich entfernen?</source>
        <translation>Do you really want to remove the video %1?</translation>
    </message>
    <message>
        <source>Zu dem Video %1 sind noch folgende Daten in der Datenbank:
%2

Moechten Sie das Video trotzdem entfernen?</source>
        <translation>The database still holds the following data of the video %1:
%2

Do you want to remove the video anyway?</translation>
    </message>
    <message>
        <source>Video erfolgreich entfernt.</source>
        <translation>Video removed.</translation>
    </message>
    <message>
        <source>Moechten Sie das Lesezeichen %1 wirklich entfernen?</source>
        <translation>Do you really want to remove the bookmark %1?</translation>
    </message>
    <message>
        <source>Lesezeichen erfolgreich entfernt.</source>
        <translation>Bookmark removed.</translation>
    </message>
    <message>
        <source>Daten werden entfernt ...</source>
        <translation>Removing data ...</translation>
    </message>
</context>
<context>
    <name>BX_UI_WizardPage_ImportDataBase</name>
    <message>
        <source>Vorhandene Eintraege</source>
        <translation>Existing entries</translation>
    </message>
    <message>
        <source>(fehlt)</source>
        <translation>(missing)</translation>
    </message>
    <message>
        <source>Neue Eintraege</source>
        <translation>New entries</translation>
    </message>
    <message>
        <source>Verknuepfung</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Ausgelassene Eintraege</source>
        <translation>Entries left out</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>BX_Util_Dialogs</name>
    <message>
        <source>Die Datei %1 gibt es bereits.
Moechten Sie sie ersetzen?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht.
Bitte pruefen Sie den Namen und den Ordner.</source>
        <translation>The file %1 does not exist.
Please check the name and the folder.</translation>
    </message>
</context>
<context>
    <name>BX_Util_Form_DateEdit</name>
    <message>
        <source>Das Datum %1 gibt es nicht; das Feld behaelt %2.</source>
        <translation>The date %1 does not exist; the field keeps %2.</translation>
    </message>
</context>
<context>
    <name>BX_Util_SaveFile</name>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht ueberschrieben. Bitte einen anderen Dateinamen waehlen.</source>
        <translation>%1 is not a regular file but a folder, a device or a pipe, and is not overwritten. Please choose another file name.</translation>
    </message>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht gelesen.</source>
        <translation>%1 is not a regular file but a folder, a device or a pipe, and is not read.</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>   Beschreibung   </source>
        <translation>   Description   </translation>
    </message>
    <message>
        <source>   Dauer   </source>
        <translation>   Duration   </translation>
    </message>
    <message>
        <source>   Bildrate   </source>
        <translation>   Frame rate   </translation>
    </message>
    <message>
        <source>   Aufloesung   </source>
        <translation>   Resolution   </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Datenbank exportieren</source>
        <translation>Export database</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Import database</translation>
    </message>
    <message>
        <source>Video Tracker Clips Importieren</source>
        <translation>Import video tracker clips</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Die Liga wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The league is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The team category is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Position wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The position is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Saison wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The season is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Situation wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The game situation is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die TerminArt wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The appointment type is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die TerminStatus wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The attendance status is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Verein wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The club is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Game situation</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ausloeseh.</source>
        <translation>Set play</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum exportieren ausgewaehlt. Die originalen Videodateien muessen das gleiche Videoformat aufweisen, sonst kann der Exportvorgang fehlschlagen.

Moechten den Export fortsetzen?</source>
        <translation>Clips from at least two different video files were selected for export. The original video files must have the same video format, otherwise the export may fail.

Do you want to continue the export?</translation>
    </message>
    <message>
        <source>Der Clip wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The clip is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The set play is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Das Playbook wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The playbook is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The collection is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The bookmark is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Das Video wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The video is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Das Spiel wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The game is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Der Spiel-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The game player is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Spieler mit einem aehnlichen Namen (%1). Moechten sie den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?</source>
        <translation>A player with a similar name already exists (%1). Do you want to use the existing player or create a new one?</translation>
    </message>
    <message>
        <source>Existierenden Spieler verwenden</source>
        <translation>Use existing player</translation>
    </message>
    <message>
        <source>Neuen Spieler erstellen</source>
        <translation>Create new player</translation>
    </message>
    <message>
        <source>Der Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The player is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Das Team wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The team is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Spieler ist bereits im ausgewaehlten Team.</source>
        <translation>The player is already in the selected team.</translation>
    </message>
    <message>
        <source>Der Team-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The squad member is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Der Termin wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The appointment is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Der Termin-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>The appointment attendee is not shown with the current filter. Changes were not applied.</translation>
    </message>
    <message>
        <source>Spieler ist bereits im ausgewaehlten Termin.</source>
        <translation>The player is already in the selected appointment.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Team erfolgreich entfernt.</source>
        <translation>Team removed.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.</source>
        <translation>Please switch to the appointments module to remove an appointment.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.</source>
        <translation>Please switch to the games module to remove a game statistic.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.</source>
        <translation>Please switch to the playbook module to remove a set play.</translation>
    </message>
    <message>
        <source>Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.</source>
        <translation>Please set your clip filter to videos to remove a video.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.</source>
        <translation>Please switch to the browser module to remove a bookmark.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht entfernt werden entfernen.</source>
        <translation>This entry cannot be removed.</translation>
    </message>
    <message>
        <source>&lt;alle&gt;</source>
        <translation>&lt;all&gt;</translation>
    </message>
    <message>
        <source>&lt;Mannschaft Gesamt&gt;</source>
        <translation>&lt;Team total&gt;</translation>
    </message>
    <message>
        <source>&lt;entfernen&gt;</source>
        <translation>&lt;remove&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler auswaehlen&gt;</source>
        <translation>&lt;Select player&gt;</translation>
    </message>
    <message>
        <source>&lt;hinzufuegen&gt;</source>
        <translation>&lt;add&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler hinzufuegen&gt;</source>
        <translation>&lt;Add player&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;Game type&gt;</translation>
    </message>
    <message>
        <source>&lt;Status&gt;</source>
        <translation>&lt;Status&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;NoEntity&gt;&gt;</source>
        <translation>&lt;&lt;no entry&gt;&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Appointment</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Tore</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Attacks</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Field goals</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Assists</translation>
    </message>
    <message>
        <source>Fehlwuerfe</source>
        <translation>Missed shots</translation>
    </message>
    <message>
        <source>7m Tore</source>
        <translation>7m goals</translation>
    </message>
    <message>
        <source>7m Fehlwuerfe</source>
        <translation>Missed 7m throws</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Ball-handling errors</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technical faults</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>Angriffseffektivitaet (%)</source>
        <translation>Attack efficiency (%)</translation>
    </message>
    <message>
        <source>Wurfeffektivitaet (%)</source>
        <translation>Shooting efficiency (%)</translation>
    </message>
    <message>
        <source>Fehlerquote (%)</source>
        <translation>Error rate (%)</translation>
    </message>
    <message>
        <source>AE - Gegner (%)</source>
        <translation>AE - Opponent (%)</translation>
    </message>
    <message>
        <source>WE - Gegner (%)</source>
        <translation>SE - Opponent (%)</translation>
    </message>
    <message>
        <source>FQ - Gegner (%)</source>
        <translation>ER - Opponent (%)</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Team category</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Gegneraktion</source>
        <translation>Opponent action</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assist</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>TeamMannschaft</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Paraden/Blocks</source>
        <translation>Saves/blocks</translation>
    </message>
    <message>
        <source>Baelle Abgefangen</source>
        <translation>Balls intercepted</translation>
    </message>
    <message>
        <source>1-1 gewonnen</source>
        <translation>Duel won</translation>
    </message>
    <message>
        <source>2-2 gewonnen</source>
        <translation>Pivot defence won</translation>
    </message>
    <message>
        <source>Tore/Wuerfe</source>
        <translation>Goals/shots</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Marking errors</translation>
    </message>
    <message>
        <source>1-1 verloren</source>
        <translation>Duel lost</translation>
    </message>
    <message>
        <source>2-2 verloren</source>
        <translation>Pivot defence lost</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>League game</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Cup game</translation>
    </message>
    <message>
        <source>Freundschaftsspiel</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Nicht erfasst</source>
        <translation>Not recorded</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Watching</translation>
    </message>
    <message>
        <source>Passiv</source>
        <comment>passive play</comment>
        <translation>Passive</translation>
    </message>
    <message>
        <source>Entschuldigt</source>
        <translation>Excused</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Unexcused</translation>
    </message>
    <message>
        <source>Verletzt</source>
        <translation>Injured</translation>
    </message>
    <message>
        <source>TW</source>
        <translation>GK</translation>
    </message>
    <message>
        <source>LA</source>
        <translation>LW</translation>
    </message>
    <message>
        <source>RL</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>RM</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>RW</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>(LA|RL|RM|RR|RA|KR|TW)(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?</source>
        <translation>(LW|LB|CB|RB|RW|PV|GK)(,|, | )?(LW|LB|CB|RB|RW|PV|GK)?(,|, | )?(LW|LB|CB|RB|RW|PV|GK)?(,|, | )?(LW|LB|CB|RB|RW|PV|GK)?(,|, | )?(LW|LB|CB|RB|RW|PV|GK)?(,|, | )?(LW|LB|CB|RB|RW|PV|GK)?(,|, | )?(LW|LB|CB|RB|RW|PV|GK)?</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Missed shot</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>7m Fehlwurf</source>
        <translation>Missed 7m throw</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Catching error</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Passing error</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Double dribble</translation>
    </message>
    <message>
        <source>Offensivfoul</source>
        <translation>Offensive foul</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Goal-area violation</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Appointments</translation>
    </message>
    <message>
        <source>Playbook</source>
        <translation>Playbook</translation>
    </message>
    <message>
        <source>VideoTool</source>
        <translation>Video Tool</translation>
    </message>
    <message>
        <source>WebBrowser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Positionsangriff: </source>
        <translation>Positional attack: </translation>
    </message>
    <message>
        <source>1. Welle: </source>
        <translation>1st wave: </translation>
    </message>
    <message>
        <source>2. Welle: </source>
        <translation>2nd wave: </translation>
    </message>
    <message>
        <source>3. Welle: </source>
        <translation>3rd wave: </translation>
    </message>
    <message>
        <source>Schnelle Mitte: </source>
        <translation>Fast throw-off: </translation>
    </message>
    <message>
        <source>Ausloesenhandlungen&lt;br&gt;</source>
        <translation>Set plays&lt;br&gt;</translation>
    </message>
    <message>
        <source>Playbooks&lt;br&gt;</source>
        <translation>Playbooks&lt;br&gt;</translation>
    </message>
    <message>
        <source>Video Clips&lt;br&gt;</source>
        <translation>Video clips&lt;br&gt;</translation>
    </message>
    <message>
        <source>Sammlungen&lt;br&gt;</source>
        <translation>Collections&lt;br&gt;</translation>
    </message>
    <message>
        <source>Ligen&lt;br&gt;</source>
        <translation>Leagues&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mannschaften&lt;br&gt;</source>
        <translation>Team categories&lt;br&gt;</translation>
    </message>
    <message>
        <source>Saisons&lt;br&gt;</source>
        <translation>Seasons&lt;br&gt;</translation>
    </message>
    <message>
        <source>Situationen&lt;br&gt;</source>
        <translation>Game situations&lt;br&gt;</translation>
    </message>
    <message>
        <source>Spiele&lt;br&gt;</source>
        <translation>Games&lt;br&gt;</translation>
    </message>
    <message>
        <source>Spieler&lt;br&gt;</source>
        <translation>Players&lt;br&gt;</translation>
    </message>
    <message>
        <source>Teams&lt;br&gt;</source>
        <translation>Teams&lt;br&gt;</translation>
    </message>
    <message>
        <source>Termine&lt;br&gt;</source>
        <translation>Appointments&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vereine&lt;br&gt;</source>
        <translation>Clubs&lt;br&gt;</translation>
    </message>
    <message>
        <source>Videos&lt;br&gt;</source>
        <translation>Videos&lt;br&gt;</translation>
    </message>
    <message>
        <source>Lesezeichen&lt;br&gt;</source>
        <translation>Bookmarks&lt;br&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>: Question</source>
        <translation>: Question</translation>
    </message>
    <message>
        <source>%1  (%2 von %3)</source>
        <translation>%1  (%2 of %3)</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Uebernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zuruecksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Kein Team ausgewaehlt</source>
        <translation>No team selected</translation>
    </message>
    <message>
        <source>Kein Termin ausgewaehlt</source>
        <translation>No appointment selected</translation>
    </message>
    <message>
        <source>Kein Spiel ausgewaehlt</source>
        <translation>No game selected</translation>
    </message>
    <message>
        <source>Kein ALH ausgewaehlt</source>
        <translation>No set play selected</translation>
    </message>
    <message>
        <source>Kein Video ausgewaehlt</source>
        <translation>No video selected</translation>
    </message>
    <message>
        <source>Kein Lesezeichen ausgewaehlt</source>
        <translation>No bookmark selected</translation>
    </message>
    <message>
        <source>Diese Ansicht ist noch nicht verfuegbar.</source>
        <translation>This view is not available yet.</translation>
    </message>
    <message>
        <source>Video Tool</source>
        <translation>Video Tool</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Neue Datenbank erstellen</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Open database</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Online Hilfe</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Update history</source>
        <translation>Update history</translation>
    </message>
    <message>
        <source>Ueber</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ueber Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>Vereine</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Mannschaften</source>
        <translation>Team categories</translation>
    </message>
    <message>
        <source>Ligen</source>
        <translation>Leagues</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Spiel-Situationen</source>
        <translation>Game situations</translation>
    </message>
    <message>
        <source>Ausloesehandlungen</source>
        <translation>Set plays</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Datei %1 konnte nicht geoeffnet werden</source>
        <translation>File %1 could not be opened</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer einen Import.</source>
        <translation>The file %1 is too large to import.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu tief verschachtelt.</source>
        <translation>The file %1 is nested too deeply.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Eintraege.</source>
        <translation>The file %1 holds too many entries.</translation>
    </message>
    <message>
        <source>Neues Team</source>
        <translation>New team</translation>
    </message>
    <message>
        <source>Neuer Spieler</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Neuer Termin</source>
        <translation>New appointment</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Neue Ausloesehandlung</source>
        <translation>New set play</translation>
    </message>
    <message>
        <source>Neues Video</source>
        <translation>New video</translation>
    </message>
    <message>
        <source>Neues Lesezeichen</source>
        <translation>New bookmark</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4</source>
        <translation>File %1 cannot be read from line %2, column %3 on: %4</translation>
    </message>
    <message>
        <source>Die Aufzeichnung des Spiels konnte nicht gespeichert werden.</source>
        <translation>The recording of the game could not be saved.</translation>
    </message>
    <message>
        <source>Die Datei %1 hat einen unzulaessigen Aufbau (Dokumenttyp-Deklaration oder zu viele Attribute in einem Element).</source>
        <translation>The file %1 has an inadmissible structure (a document type declaration or too many attributes in one element).</translation>
    </message>
    <message>
        <source>Vorlage exportieren</source>
        <translation>Export template</translation>
    </message>
    <message>
        <source>Auswertung exportieren</source>
        <translation>Export evaluation</translation>
    </message>
    <message>
        <source>Export to pdf</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ausloesehandlung exportieren</source>
        <translation>Export set play</translation>
    </message>
    <message>
        <source>Playbook exportieren</source>
        <translation>Export playbook</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF file (*.pdf);;All files (*.*)</translation>
    </message>
    <message>
        <source>Ausloesenhandlung erfolgreich exportiert.</source>
        <translation>Set play exported successfully.</translation>
    </message>
    <message>
        <source>Playbook erfolgreich exportiert.</source>
        <translation>Playbook exported successfully.</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> No.</translation>
    </message>
    <message>
        <source> Position</source>
        <translation> Position</translation>
    </message>
    <message>
        <source> Steckbrief</source>
        <translation> Profile</translation>
    </message>
    <message>
        <source> Groesse</source>
        <translation> Height</translation>
    </message>
    <message>
        <source> Gewicht</source>
        <translation> Weight</translation>
    </message>
    <message>
        <source> Geb. Datum</source>
        <translation> Date of birth</translation>
    </message>
    <message>
        <source> Bemerkung</source>
        <translation> Remark</translation>
    </message>
    <message>
        <source> Datum</source>
        <translation> Date</translation>
    </message>
    <message>
        <source> Termin</source>
        <translation> Appointment</translation>
    </message>
    <message>
        <source> Inhalt</source>
        <translation> Content</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source> Training</source>
        <translation> Training</translation>
    </message>
    <message>
        <source> Punktspiel</source>
        <translation> League game</translation>
    </message>
    <message>
        <source> Pokalspiel</source>
        <translation> Cup game</translation>
    </message>
    <message>
        <source> Testspiel</source>
        <translation> Friendly</translation>
    </message>
    <message>
        <source> Turnier</source>
        <translation> Tournament</translation>
    </message>
    <message>
        <source> Event</source>
        <translation> Event</translation>
    </message>
    <message>
        <source> Gesamt</source>
        <translation> Total</translation>
    </message>
    <message>
        <source>Ang.</source>
        <translation>Att.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>B</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Abw.</source>
        <translation>Def.</translation>
    </message>
    <message>
        <source>AE (%)</source>
        <translation>AE (%)</translation>
    </message>
    <message>
        <source>WE (%)</source>
        <translation>SE (%)</translation>
    </message>
    <message>
        <source>FQ (%)</source>
        <translation>ER (%)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Error exporting the file %1</translation>
    </message>
    <message>
        <source> Uhrzeit</source>
        <translation> Time</translation>
    </message>
    <message>
        <source> Art</source>
        <translation> Type</translation>
    </message>
    <message>
        <source> Ort</source>
        <translation> Place</translation>
    </message>
    <message>
        <source> Zusammenfassung</source>
        <translation> Summary</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>B</translation>
    </message>
    <message>
        <source>7m Tor</source>
        <translation>7m goal</translation>
    </message>
    <message>
        <source>Technischer Fehler</source>
        <translation>Technical fault</translation>
    </message>
    <message>
        <source>Kreis betreten</source>
        <translation>Goal-area violation</translation>
    </message>
    <message>
        <source>Schrittfehler</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Dribblingfehler</source>
        <translation>Double dribble</translation>
    </message>
    <message>
        <source>Passives Spiel</source>
        <translation>Passive play</translation>
    </message>
    <message>
        <source> Gegneraktion</source>
        <translation> Opponent action</translation>
    </message>
    <message>
        <source> Spieler Nr</source>
        <translation> Player no.</translation>
    </message>
    <message>
        <source> Assist Nr</source>
        <translation> Assist no.</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>WE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>FQ</source>
        <translation>ER</translation>
    </message>
    <message>
        <source> Auswertung</source>
        <translation> Evaluation</translation>
    </message>
    <message>
        <source> Angriffe</source>
        <translation> Attacks</translation>
    </message>
    <message>
        <source> Torwuerfe</source>
        <translation> Shots</translation>
    </message>
    <message>
        <source> Feldtore</source>
        <translation> Field goals</translation>
    </message>
    <message>
        <source> Fehlwuerfe</source>
        <translation> Missed shots</translation>
    </message>
    <message>
        <source> 7m Tore</source>
        <translation> 7m goals</translation>
    </message>
    <message>
        <source> 7m Fehlwuerfe</source>
        <translation> Missed 7m throws</translation>
    </message>
    <message>
        <source> Technische Fehler</source>
        <translation> Technical faults</translation>
    </message>
    <message>
        <source> Abspielfehler</source>
        <translation> Ball-handling errors</translation>
    </message>
    <message>
        <source> Fehlerquote (%)</source>
        <translation> Error rate (%)</translation>
    </message>
    <message>
        <source> Wurfeffektivitaet (%)</source>
        <translation> Shooting efficiency (%)</translation>
    </message>
    <message>
        <source> Angriffseffektivitaet (%)</source>
        <translation> Attack efficiency (%)</translation>
    </message>
    <message>
        <source> AE = Angriffseffektivitaet = (Tore + Assist) / (Abschluesse + Fehler)</source>
        <translation> AE = attack efficiency = (goals + assists) / (shots + errors)</translation>
    </message>
    <message>
        <source> WE = Wurfeffektivitaet = Tore / Abschluesse</source>
        <translation> SE = shooting efficiency = goals / shots</translation>
    </message>
    <message>
        <source> FQ = Fehlerquote = Fehler / (Abschluesse + Fehler)</source>
        <translation> ER = error rate = errors / (shots + errors)</translation>
    </message>
    <message>
        <source> %1. Halbzeit</source>
        <translation> Half %1</translation>
    </message>
    <message>
        <source>Ass.</source>
        <translation>Ast.</translation>
    </message>
    <message>
        <source>Fehl.</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Bl</source>
        <translation>Bl</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Zw</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Kr</source>
        <translation>Pv</translation>
    </message>
    <message>
        <source>Wu</source>
        <translation>Sh</translation>
    </message>
    <message>
        <source>ZO</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Aus dieser Datei wurde nichts uebernommen.</source>
        <translation>Nothing was imported from this file.</translation>
    </message>
    <message>
        <source>Video Nr. %1 (Zeile %2) hat keinen Dateinamen.</source>
        <translation>Video no. %1 (line %2) has no file name.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Videos oder Szenen.</source>
        <translation>The file %1 holds too many videos or scenes.</translation>
    </message>
    <message>
        <source>Video %1, Szene %2 (Zeile %3)</source>
        <translation>Video %1, scene %2 (line %3)</translation>
    </message>
    <message>
        <source>%1: die Zeitangabe %2 ist keine gueltige Uhrzeit.</source>
        <translation>%1: the time value %2 is not a valid time of day.</translation>
    </message>
    <message>
        <source>%1: das Ende liegt vor dem Anfang.</source>
        <translation>%1: the end lies before the start.</translation>
    </message>
    <message>
        <source>... und %1 weitere.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) der Datei %1 wurden nicht uebernommen:</source>
        <translation>
            <numerusform>%n video of the file %1 was left out:</numerusform>
            <numerusform>%n videos of the file %1 were left out:</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Id ist keine Zahl im gueltigen Bereich.</source>
        <translation>The ID is not a number in the valid range.</translation>
    </message>
    <message>
        <source>Der Verweis %1 ist keine Zahl im gueltigen Bereich.</source>
        <translation>The reference %1 is not a number in the valid range.</translation>
    </message>
    <message>
        <source>Die Id kommt mehrfach vor.</source>
        <translation>The ID occurs more than once.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt NUL-Bytes: sie ist in UTF-16 oder UTF-32 geschrieben oder beschaedigt. Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz.</source>
        <translation>The file %1 contains NUL bytes: it is written in UTF-16 or UTF-32, or it is damaged. Files in UTF-8 or an 8-bit character set are read.</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>Tor</source>
        <comment>goalkeeper position</comment>
        <translation>GK</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>AF</source>
        <comment>catching error</comment>
        <translation>BC</translation>
    </message>
    <message>
        <source>Zweikampf gewonnen</source>
        <translation>Duel won</translation>
    </message>
    <message>
        <source>Abwehr gegen Kreis gewonnen</source>
        <translation>Pivot defence won</translation>
    </message>
    <message>
        <source>Wurf zugelassen</source>
        <translation>Shot allowed</translation>
    </message>
    <message>
        <source>Zweikampf verloren</source>
        <translation>Duel lost</translation>
    </message>
    <message>
        <source>Abwehr gegen Kreis verloren</source>
        <translation>Pivot defence lost</translation>
    </message>
    <message>
        <source> Unter dem Verein des Gegners: dieselben Spalten für seine Angriffe, während der Spieler abwehrt</source>
        <translation> Under the opponent's club: the same columns for the opponent's attacks while the player defends</translation>
    </message>
    <message>
        <source>Video Nr. %1, Szene %2 (Zeile %3)</source>
        <translation>Video no. %1, scene %2 (line %3)</translation>
    </message>
</context>
</TS>
