<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>BX_DB_Action</name>
    <message>
        <source>Spieler: </source>
        <translation>Spieler: </translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Geb.-Datum</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Spielsituation</translation>
    </message>
    <message>
        <source>Image Url</source>
        <translation>Bild-URL</translation>
    </message>
</context>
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
    <name>BX_DB_Refusal</name>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird gerade von einem anderen Programm benutzt (zum Beispiel einer Sicherung oder einem zweiten Bron Tex). Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte versuchen Sie es in einem Moment erneut.</source>
        <translation>Die Datenbank „%1“ wird gerade von einem anderen Programm benutzt (zum Beispiel einer Sicherung oder einem zweiten Bron Tex). Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte versuchen Sie es in einem Moment erneut.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; oder ihr Ordner ist schreibgeschützt. Ihre Änderungen sind nicht gespeichert: Bitte heben Sie den Schreibschutz auf oder öffnen Sie eine Kopie an einem beschreibbaren Ort.</source>
        <translation>Die Datenbank „%1“ oder ihr Ordner ist schreibgeschützt. Ihre Änderungen sind nicht gespeichert: Bitte heben Sie den Schreibschutz auf oder öffnen Sie eine Kopie an einem beschreibbaren Ort.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger der Datenbank &quot;%1&quot; ist kein Platz mehr. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte schaffen Sie Platz und versuchen Sie es erneut.</source>
        <translation>Auf dem Datenträger der Datenbank „%1“ ist kein Platz mehr. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte schaffen Sie Platz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; konnte nicht geschrieben werden; der Datenträger ist voll oder nicht erreichbar. Ihre Änderungen bleiben erhalten: Bitte prüfen Sie den Datenträger und versuchen Sie es erneut.</source>
        <translation>Die Datenbank „%1“ konnte nicht geschrieben werden; der Datenträger ist voll oder nicht erreichbar. Ihre Änderungen bleiben erhalten: Bitte prüfen Sie den Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geöffnet werden. Bitte prüfen Sie, ob der Datenträger oder der Netzwerkordner erreichbar ist, und versuchen Sie es erneut.</source>
        <translation>Die Datenbank „%1“ kann nicht geöffnet werden. Bitte prüfen Sie, ob der Datenträger oder der Netzwerkordner erreichbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist beschädigt. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</source>
        <translation>Die Datenbank „%1“ ist beschädigt. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; hat die Änderung abgelehnt. Bitte prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</source>
        <translation>Die Datenbank „%1“ hat die Änderung abgelehnt. Bitte prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Der Pfad der Datenbank &quot;%1&quot; ist zu lang; eine Datei mit so langem Namen kann Bron Tex weder öffnen noch anlegen. Bitte verschieben Sie die Datei in einen Ordner mit kürzerem Pfad oder geben Sie ihr einen kürzeren Namen.</source>
        <translation>Der Pfad der Datenbank „%1“ ist zu lang; eine Datei mit so langem Namen kann Bron Tex weder öffnen noch erstellen. Bitte verschieben Sie die Datei in einen Ordner mit kürzerem Pfad oder geben Sie ihr einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; oder ihr Ordner ist schreibgeschützt (zum Beispiel auf einem schreibgeschützten Datenträger oder Netzwerkordner). Bron Tex könnte darin nichts speichern und öffnet sie deshalb nicht; sie wurde nicht verändert. Bitte heben Sie den Schreibschutz auf oder kopieren Sie die Datei an einen beschreibbaren Ort und öffnen Sie die Kopie.</source>
        <translation>Die Datenbank „%1“ oder ihr Ordner ist schreibgeschützt (zum Beispiel auf einem schreibgeschützten Datenträger oder Netzwerkordner). Bron Tex könnte darin nichts speichern und öffnet sie deshalb nicht; sie wurde nicht verändert. Bitte heben Sie den Schreibschutz auf oder kopieren Sie die Datei an einen beschreibbaren Ort und öffnen Sie die Kopie.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, dort unter einem anderen Namen (einer Verknüpfung auf dieselbe Datei). Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</source>
        <translation>Die Datenbank „%1“ ist bereits in einem anderen Bron Tex geöffnet, dort unter einem anderen Namen (einer Verknüpfung auf dieselbe Datei). Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde umbenannt, verschoben oder gelöscht, während sie geöffnet war. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die Datei unter diesem Namen an ihren Ort zurück (eine gelöschte zum Beispiel aus dem Papierkorb oder einer Sicherungskopie) und versuchen Sie es erneut.</source>
        <translation>Die Datenbank „%1“ wurde umbenannt, verschoben oder gelöscht, während sie geöffnet war. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die Datei unter diesem Namen an ihren Ort zurück (eine gelöschte zum Beispiel aus dem Papierkorb oder einer Sicherungskopie) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist beschädigt und wird nicht geöffnet; sie wurde nicht verändert. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</source>
        <translation>Die Datei „%1“ ist beschädigt und wird nicht geöffnet; sie wurde nicht verändert. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde gelöscht oder ersetzt, während sie geöffnet war; unter ihrem Namen liegt jetzt eine andere Datei, in die Bron Tex Ihre Änderungen nicht schreibt. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die bisherige Datei (oder eine Kopie von ihr) unter diesem Namen zurück und versuchen Sie es erneut.</source>
        <translation>Die Datenbank „%1“ wurde gelöscht oder ersetzt, während sie geöffnet war; unter ihrem Namen liegt jetzt eine andere Datei, in die Bron Tex Ihre Änderungen nicht schreibt. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die bisherige Datei (oder eine Kopie von ihr) unter diesem Namen zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>In der Datenbank &quot;%1&quot; fehlt eine Zeile, die Sie geändert haben; die Datei wurde wohl durch eine ältere Kopie ersetzt. Die Änderung dieser Zeile ist nicht gespeichert, die Datei wurde nicht verändert: Bitte bringen Sie die aktuelle Datei unter diesem Namen zurück und geben Sie die Änderung erneut ein.</source>
        <translation>In der Datenbank „%1“ fehlt eine Zeile, die Sie geändert haben; die Datei wurde wohl durch eine ältere Kopie ersetzt. Die Änderung dieser Zeile ist nicht gespeichert, die Datei wurde nicht verändert: Bitte bringen Sie die aktuelle Datei unter diesem Namen zurück und geben Sie die Änderung erneut ein.</translation>
    </message>
</context>
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Datenbankfehler: %1</translation>
    </message>
    <message>
        <source>- Ausloesehandlungen</source>
        <translation>- Auslösehandlungen</translation>
    </message>
    <message>
        <source>- Playbooks</source>
        <translation>- Playbooks</translation>
    </message>
    <message>
        <source>- Video-Clips</source>
        <translation>- Video-Clips</translation>
    </message>
    <message>
        <source>- Sammlung</source>
        <translation>- Sammlung</translation>
    </message>
    <message>
        <source>- Ligen</source>
        <translation>- Ligen</translation>
    </message>
    <message>
        <source>- Mannschaften</source>
        <translation>- Mannschaften</translation>
    </message>
    <message>
        <source>- Positionen</source>
        <translation>- Positionen</translation>
    </message>
    <message>
        <source>- Saisons</source>
        <translation>- Saisons</translation>
    </message>
    <message>
        <source>- Spiel-Situationen</source>
        <translation>- Spielsituationen</translation>
    </message>
    <message>
        <source>- Spiele</source>
        <translation>- Spiele</translation>
    </message>
    <message>
        <source>- Spiel-Statistik Daten</source>
        <translation>- Spielstatistikdaten</translation>
    </message>
    <message>
        <source>- Spieler</source>
        <translation>- Spieler</translation>
    </message>
    <message>
        <source>- Teams</source>
        <translation>- Teams</translation>
    </message>
    <message>
        <source>- Team-Spieler Daten</source>
        <translation>- Kaderdaten</translation>
    </message>
    <message>
        <source>- Termine</source>
        <translation>- Termine</translation>
    </message>
    <message>
        <source>- Termin-Arten</source>
        <translation>- Terminarten</translation>
    </message>
    <message>
        <source>- Termin-Spieler Daten</source>
        <translation>- Anwesenheitsdaten</translation>
    </message>
    <message>
        <source>- Termin-Statusse</source>
        <translation>- Anwesenheitsstatus</translation>
    </message>
    <message>
        <source>- Vereine</source>
        <translation>- Vereine</translation>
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
        <translation>Entfernte Einträge werden noch verwendet von:
%1
Es wurde nichts entfernt.</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpiele</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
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
        <translation>Live-Status setzen: 
1. Aktiv 
2. Nur Angriff 
3. Nur Abwehr 
4. Auswechselbank</translation>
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
        <translation>Ang</translation>
    </message>
    <message>
        <source>Abw</source>
        <translation>Abw</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleHalbzeit</name>
    <message>
        <source>Es befindet sich kein Spieler mit der Nummer %1 im ausgewaehlten Team. Bitte fuegen Sie zuerst den entsprechenden Spieler hinzu.</source>
        <translation>Im ausgewählten Team gibt es keinen Spieler mit der Nummer %1. Bitte fügen Sie zuerst den entsprechenden Spieler hinzu.</translation>
    </message>
    <message>
        <source>Zahl des Angriffs</source>
        <translation>Zahl des Angriffs</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTeams</name>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Steckbrief</translation>
    </message>
    <message>
        <source>Greosse</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Geb.-Datum</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Saison</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTermine</name>
    <message>
        <source>Von</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_</source>
        <translation>Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_</translation>
    </message>
    <message>
        <source>_Bemerkung_</source>
        <translation>_Bemerkung_</translation>
    </message>
</context>
<context>
    <name>BX_DataBase</name>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden.</source>
        <translation>Die Datenbank „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Soll darin eine neue Bron Tex Datenbank angelegt werden?</source>
        <translation>Die Datei „%1“ ist leer. Soll darin eine neue Bron-Tex-Datenbank erstellt werden?</translation>
    </message>
    <message>
        <source>Die leere Datei &quot;%1&quot; wurde nicht veraendert.</source>
        <translation>Die leere Datei „%1“ wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank. Sie wurde nicht veraendert.</source>
        <translation>Die Datei „%1“ ist keine Bron-Tex-Datenbank. Sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist eine leere Datenbank. Soll darin eine neue Bron Tex Datenbank angelegt werden?</source>
        <translation>Die Datei „%1“ ist eine leere Datenbank. Soll darin eine neue Bron-Tex-Datenbank erstellt werden?</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht veraendert.</source>
        <translation>Die Datei „%1“ wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank, sondern die Datenbank eines anderen Programms. Sollen die Tabellen von Bron Tex in diese Datei geschrieben werden?</source>
        <translation>Die Datei „%1“ ist keine Bron-Tex-Datenbank, sondern die Datenbank eines anderen Programms. Sollen die Tabellen von Bron Tex in diese Datei geschrieben werden?</translation>
    </message>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Datenbankfehler: %1</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht eingerichtet werden: %2
Sie wurde nicht veraendert.</source>
        <translation>Die Datenbank „%1“ kann nicht eingerichtet werden: %2
Sie wurde nicht verändert.</translation>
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
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer &quot;%2&quot; seit %3.</source>
        <translation>Die Datenbank „%1“ ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer „%2“ seit %3.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer &quot;%2&quot;.</source>
        <translation>Die Datenbank „%1“ ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer „%2“.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet.</source>
        <translation>Die Datenbank „%1“ ist bereits in einem anderen Bron Tex geöffnet.</translation>
    </message>
    <message>
        <source>Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</source>
        <translation>Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</translation>
    </message>
    <message numerus="yes">
        <source>Datenbank ist jetzt auf dem neuesten Stand. Es wurden %n Eintraege bereinigt.</source>
        <translation>
            <numerusform>Die Datenbank ist jetzt auf dem neuesten Stand. Es wurde %n Eintrag bereinigt.</numerusform>
            <numerusform>Die Datenbank ist jetzt auf dem neuesten Stand. Es wurden %n Einträge bereinigt.</numerusform>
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
        <translation>Bron-Tex-Datenbank (*.bxdb);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Möchten Sie Bron Tex wirklich beenden?</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Datenbank importieren</translation>
    </message>
    <message>
        <source>XML Datei (*.xml);;Alle Dateien (*.*)</source>
        <translation>XML-Datei (*.xml);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Datei %1 enthaelt keine gueltigen Datenbankeintraege.</source>
        <translation>Die Datei %1 enthält keine gültigen Datenbankeinträge.</translation>
    </message>
    <message>
        <source>Die Datei wurde nur angezeigt. Es wurde nichts in die Datenbank importiert.</source>
        <translation>Die Datei wurde nur angezeigt. Es wurde nichts in die Datenbank importiert.</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Vereine</source>
        <translation>Vereine</translation>
    </message>
    <message>
        <source>Mannschaften</source>
        <translation>Mannschaften</translation>
    </message>
    <message>
        <source>Ligen</source>
        <translation>Ligen</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Die zuletzt verwendete Datenbank
%1
kann nicht geoeffnet werden:
%2

Bitte eine andere Datenbank anlegen oder oeffnen.</source>
        <translation>Die zuletzt verwendete Datenbank
%1
kann nicht geöffnet werden:
%2

Bitte erstellen Sie eine andere Datenbank oder öffnen Sie eine.</translation>
    </message>
    <message>
        <source>Die Datenbank
%1
kann nicht geoeffnet werden:
%2</source>
        <translation>Die Datenbank
%1
kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Fehler beim anlegen der Datenbank. Bron Tex kann nicht geoeffnet werden!</source>
        <translation>Fehler beim Erstellen der Datenbank. Bron Tex kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Neue Datenbank anlegen</source>
        <translation>Neue Datenbank erstellen</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Situationen</source>
        <translation>Situationen</translation>
    </message>
    <message>
        <source>Brontex - Version %1 - release date %2</source>
        <translation>Bron Tex - Version %1 - Stand: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Bron Tex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hilfe und Dokumentation: %1</source>
        <translation>&lt;br&gt;Hilfe und Dokumentation: %1</translation>
    </message>
    <message>
        <source>Datei wird gelesen ...</source>
        <translation>Datei wird gelesen ...</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Version %1:</translation>
    </message>
    <message>
        <source>Hauptfenster</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Die sechs Ansichten stehen in einem gemeinsamen Rahmen mit Titelzeile, Export- und Übernehmen-Schaltflächen; die Kopfleiste wechselt zwischen ihnen, und die zuletzt gewählte Ansicht wird beim nächsten Start wieder geöffnet.</source>
        <translation>Die sechs Ansichten stehen in einem gemeinsamen Rahmen mit Titelzeile, Export- und Übernehmen-Schaltflächen; die Kopfleiste wechselt zwischen ihnen, und die zuletzt gewählte Ansicht wird beim nächsten Start wieder geöffnet.</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Deutsch, Englisch, Ungarisch</source>
        <translation>Deutsch, Englisch, Ungarisch</translation>
    </message>
    <message>
        <source>Die Sprache kann im Menü während der Arbeit gewechselt werden; auch die Datei- und Druckdialoge folgen ihr.</source>
        <translation>Die Sprache kann im Menü während der Arbeit gewechselt werden; auch die Datei- und Druckdialoge folgen ihr.</translation>
    </message>
    <message>
        <source>Datenbank:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Andere Datenbank wählen</source>
        <translation>Andere Datenbank wählen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Neue Datenbanken können im Menü angelegt und vorhandene geöffnet werden; eine Datei, die sich nicht öffnen lässt, lässt die bisherige Datenbank unberührt.</source>
        <translation>Neue Datenbanken können im Menü erstellt und vorhandene geöffnet werden; eine Datei, die sich nicht öffnen lässt, lässt die bisherige Datenbank unberührt.</translation>
    </message>
    <message>
        <source>Die bisherige Datenbank bleibt geöffnet.</source>
        <translation>Die bisherige Datenbank bleibt geöffnet.</translation>
    </message>
    <message>
        <source>Die zuletzt verwendete Datenbank kann nicht geöffnet werden:
%1

Bitte legen Sie eine andere Datenbank an oder öffnen Sie eine.</source>
        <translation>Die zuletzt verwendete Datenbank kann nicht geöffnet werden:
%1

Bitte erstellen oder öffnen Sie eine andere Datenbank.</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateSpieleAufzeichnung</name>
    <message>
        <source>Feld</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Keinen Spieler mit dem Namen %1 gefunden.</source>
        <translation>Keinen Spieler mit dem Namen %1 gefunden.</translation>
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
<context>
    <name>BX_UI_Dialog_AddALH</name>
    <message>
        <source>Auslösehandlung Details</source>
        <translation>Details der Auslösehandlung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Spielsituation</translation>
    </message>
    <message>
        <source>Auslösehandlung hinzufügen</source>
        <translation>Auslösehandlung hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung existiert bereits in diesem Playbook und kann nicht nochmal hinzugefuegt werden</source>
        <translation>Die Auslösehandlung ist bereits in diesem Playbook und kann nicht noch einmal hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich hinzugefuegt.</source>
        <translation>Auslösehandlung erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Die Daten fuer die Ausloesehandlung %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Die Daten der Auslösehandlung %1 wurden geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddBase</name>
    <message>
        <source>Aenderungen uebenommen.</source>
        <translation>Änderungen übernommen.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Zusammenfügen</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Der Eintrag &lt;i&gt;%1&lt;/i&gt; wird noch verwendet von:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Er kann nicht entfernt werden.</source>
        <translation>Der Eintrag &lt;i&gt;%1&lt;/i&gt; wird noch verwendet von:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Er kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Ausloesehandlungen unwiederruflich loeschen?</source>
        <translation>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten gespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Möchten Sie den Eintrag trotzdem entfernen und die verknüpften Auslösehandlungen unwiderruflich löschen?</translation>
    </message>
    <message>
        <source>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die Verknuepfungen unwiederruflich loeschen?</source>
        <translation>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten gespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Möchten Sie den Eintrag trotzdem entfernen und die Verknüpfungen unwiderruflich löschen?</translation>
    </message>
    <message>
        <source>Zu dem Eintrag &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Daten unwiederruflich loeschen?</source>
        <translation>Zu dem Eintrag &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten gespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Möchten Sie den Eintrag trotzdem entfernen und die verknüpften Daten unwiderruflich löschen?</translation>
    </message>
    <message>
        <source>Beim entfernen der Verknuepfungen gab es einen Datenbank Fehler. Die Verknuepfungen konnten nicht entfernt werden.</source>
        <translation>Beim Entfernen der Verknüpfungen ist ein Datenbankfehler aufgetreten. Die Verknüpfungen konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Beim Zusammenfuegen der Verknuepfungen gab es einen Datenbank Fehler. Die Verknuepfungen konnten nicht zusammengefasst werden.</source>
        <translation>Beim Zusammenfügen der Verknüpfungen ist ein Datenbankfehler aufgetreten. Die Verknüpfungen konnten nicht zusammengefasst werden.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Datenbank wurde geaendert. Moechten sie die Arnderungen speichern?</source>
        <translation>Dieser Eintrag hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddLesezeichen</name>
    <message>
        <source>Lesezeichen</source>
        <translation>Lesezeichen</translation>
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
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Lesezeichen %1 erfolgreich hinzugefuegt.</source>
        <translation>Lesezeichen %1 erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Das Lesezeichen %1 wurde geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Das Lesezeichen %1 wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Aenderungen uebernommen.</source>
        <translation>Änderungen übernommen.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddSpiel</name>
    <message>
        <source>Spiel Details</source>
        <translation>Spieldetails</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Anwurf</source>
        <translation>Anwurf</translation>
    </message>
    <message>
        <source>Spiel hinzufügen</source>
        <translation>Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Heim-Mannschaft</source>
        <translation>Heimteam</translation>
    </message>
    <message>
        <source>Gast-Mannschaft</source>
        <translation>Gastteam</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Team auswählen&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;Spielart&gt;</translation>
    </message>
    <message>
        <source>Spiel erfolgreich hinzugefuegt.</source>
        <translation>Spiel erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Spiel wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Die Daten des Spiels wurden geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddSpieler</name>
    <message>
        <source>Spieler</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Geb.-Datum</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Steckbrief</translation>
    </message>
    <message>
        <source>Spieler hinzufügen</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Spieler %1 erfolgreich hinzugefuegt.</source>
        <translation>Spieler %1 erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Die Daten fuer den Spieler %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Die Daten des Spielers %1 wurden geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddTeam</name>
    <message>
        <source>Team Details</source>
        <translation>Teamdetails</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Team bearbeiten</source>
        <translation>Team bearbeiten</translation>
    </message>
    <message>
        <source>Team hinzufuegen</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>Das Team existiert bereits und kann nicht nochmal hinzugefuegt werden</source>
        <translation>Das Team existiert bereits und kann nicht noch einmal hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Team erfolgreich hinzugefuegt.</source>
        <translation>Team erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Das Team existiert bereits. Aenderungen koennen nicht uebernommen werden</source>
        <translation>Das Team existiert bereits. Die Änderungen können nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Team %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Die Daten des Teams %1 wurden geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddTermin</name>
    <message>
        <source>Termin Details</source>
        <translation>Termindetails</translation>
    </message>
    <message>
        <source>Einzeltermin</source>
        <translation>Einzeltermin</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Wöchentlich</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Erster Termin</source>
        <translation>Erster Termin</translation>
    </message>
    <message>
        <source>Letzter Termin</source>
        <translation>Letzter Termin</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Termin-Art</source>
        <translation>Terminart</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;Wochentag&gt;</source>
        <translation>&lt;Wochentag&gt;</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Terminserie</source>
        <translation>Terminserie</translation>
    </message>
    <message>
        <source>&lt;Termin Art&gt;</source>
        <translation>&lt;Terminart&gt;</translation>
    </message>
    <message>
        <source>Zwischen dem ersten und dem letzten Termin liegt kein %1. Es wurde kein Termin hinzugefuegt.</source>
        <translation>Zwischen dem ersten und dem letzten Termin liegt kein %1. Es wurde kein Termin hinzugefügt.</translation>
    </message>
    <message>
        <source>Termin erfolgreich hinzugefuegt.</source>
        <translation>Termin erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Termine erfolgreich hinzugefuegt.</source>
        <translation>Termine erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Die Daten fuer den Termin wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Die Daten des Termins wurden geändert. Möchten Sie die Änderungen speichern?</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Auto complete</source>
        <translation>Automatisch ausfüllen</translation>
    </message>
    <message>
        <source>Video hinzufügen</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Team auswählen&gt;</translation>
    </message>
    <message>
        <source>Die Videodatei %1 ist nicht verfuegbar.
Bitte ueberpruefen Sie, ob die Videodatei vorhanden und lesbar ist.</source>
        <translation>Die Videodatei %1 ist nicht verfügbar.
Bitte überprüfen Sie, ob die Videodatei vorhanden und lesbar ist.</translation>
    </message>
    <message>
        <source>Video %1 erfolgreich hinzugefuegt.</source>
        <translation>Video %1 erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Video wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Die Daten des Videos wurden geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Speicherort aendern</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportClipsOpenCV</name>
    <message>
        <source>Exportiere: %1</source>
        <translation>Wird exportiert: %1</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source> [FPS]</source>
        <translation> [FPS]</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>width: </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>height: </source>
        <translation>Höhe: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Mp4 Datei (*.mp4)</source>
        <translation>MP4-Datei (*.mp4)</translation>
    </message>
    <message>
        <source>Video Sammlung exportieren</source>
        <translation>Videosammlung exportieren</translation>
    </message>
    <message>
        <source>Mp4 Datei (*.mp4);;Zip Datei (*.zip)</source>
        <translation>MP4-Datei (*.mp4);;ZIP-Datei (*.zip)</translation>
    </message>
    <message>
        <source>Die Sammlung ist noch nicht vollstaendig exportiert. Moechten Sie den Export abbrechen?</source>
        <translation>Die Sammlung ist noch nicht vollständig exportiert. Möchten Sie den Export abbrechen?</translation>
    </message>
    <message>
        <source>Video Sammlung export abgebrochen.</source>
        <translation>Export der Videosammlung abgebrochen.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Video Sammlung erfolgreich exportiert.</source>
        <translation>Videosammlung erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Das Zip-Archiv %1 konnte nicht geschrieben werden.</source>
        <translation>Das ZIP-Archiv %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Bitte einen Dateinamen mit der Endung .mp4 oder .zip eingeben oder mit &quot;%1&quot; waehlen.</source>
        <translation>Bitte geben Sie einen Dateinamen mit der Endung .mp4 oder .zip ein oder wählen Sie eine Datei mit „%1“.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Dateinamen ein oder waehlen Sie eine Datei mit &quot;%1&quot;.</source>
        <translation>Bitte geben Sie einen Dateinamen ein oder wählen Sie eine Datei mit „%1“.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; ist ungueltig. Bitte geben Sie einen anderen Namen ein.</source>
        <translation>Der Dateiname „%1“ ist ungültig. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Dateinamen &quot;%1&quot; mit seinem ganzen Ordner an oder waehlen Sie die Datei mit &quot;%2&quot;.</source>
        <translation>Bitte geben Sie den Dateinamen „%1“ mit seinem ganzen Ordner an oder wählen Sie die Datei mit „%2“.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.</source>
        <translation>Der Dateiname „%1“ endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportDataBase</name>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Auslösehandlungen</source>
        <translation>Auslösehandlungen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Heim-Team</source>
        <translation>Heimteam</translation>
    </message>
    <message>
        <source>Gast-Team</source>
        <translation>Gastteam</translation>
    </message>
    <message>
        <source>Ausloesehandlungen</source>
        <translation>Auslösehandlungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Es wurden keine Eintraege zum exportieren ausgewaehlt.</source>
        <translation>Es wurden keine Einträge zum Exportieren ausgewählt.</translation>
    </message>
    <message>
        <source>Datenbank exportieren</source>
        <translation>Datenbank exportieren</translation>
    </message>
    <message>
        <source>XML Datei (*.xml);;Alle Dateien (*.*)</source>
        <translation>XML-Datei (*.xml);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Fehler beim Exportieren der Datei %1</translation>
    </message>
    <message>
        <source>Datenbank erfolgreich exportiert.</source>
        <translation>Datenbank erfolgreich exportiert.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportPlayers</name>
    <message>
        <source>Has header row</source>
        <translation>Mit Kopfzeile</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Name column</source>
        <translation>Spalte Name</translation>
    </message>
    <message>
        <source>Number column</source>
        <translation>Spalte Nummer</translation>
    </message>
    <message>
        <source>Die Datei hat mehr als %1 Zeilen: die Zeilen ab Zeile %2 wurden nicht gelesen.</source>
        <translation>Die Datei hat mehr als %1 Zeilen: Die Zeilen ab Zeile %2 wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie ist kein UTF-8-Text.</source>
        <translation>Zeile %1 wurde nicht übernommen: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: der Name enthaelt Steuerzeichen.</source>
        <translation>Zeile %1 wurde nicht übernommen: Der Name enthält Steuerzeichen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: ein Anfuehrungszeichen wird nicht geschlossen.</source>
        <translation>Zeile %1 wurde nicht übernommen: Ein Anführungszeichen wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie hat weniger als %2 Felder.</source>
        <translation>Zeile %1 wurde nicht übernommen: Sie hat weniger als %2 Felder.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: das Namensfeld ist leer.</source>
        <translation>Zeile %1 wurde nicht übernommen: Das Namensfeld ist leer.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde ohne Nummer uebernommen: &quot;%2&quot; ist keine Trikotnummer von 0 bis 99.</source>
        <translation>Zeile %1 wurde ohne Nummer übernommen: „%2“ ist keine Trikotnummer von 0 bis 99.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde mit gekuerztem Namen uebernommen: ein Name hat hoechstens %2 Zeichen.</source>
        <translation>Zeile %1 wurde mit gekürztem Namen übernommen: Ein Name hat höchstens %2 Zeichen.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 steht schon in Zeile %3.</source>
        <translation>Zeile %1: „%2“ steht schon in Zeile %3.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 ist bereits im Kader.</source>
        <translation>Zeile %1: „%2“ ist bereits im Kader.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 wurde keinem Spieler zugeordnet und nicht in den Kader uebernommen.</source>
        <translation>Zeile %1: „%2“ wurde keinem Spieler zugeordnet und nicht in den Kader übernommen.</translation>
    </message>
    <message numerus="yes">
        <source>Die Datei ist groesser als %1 MB: nur die ersten %n Zeilen wurden gelesen, der Rest der Datei nicht.</source>
        <translation>
            <numerusform>Die Datei ist größer als %1 MB: Nur die erste Zeile wurde gelesen, der Rest der Datei nicht.</numerusform>
            <numerusform>Die Datei ist größer als %1 MB: Nur die ersten %n Zeilen wurden gelesen, der Rest der Datei nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weitere Zeilen wurden ausgelassen oder geaendert.</source>
        <translation>
            <numerusform>%n weitere Zeile wurde ausgelassen oder geändert.</numerusform>
            <numerusform>%n weitere Zeilen wurden ausgelassen oder geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bron Tex uebernimmt %1 von %n Zeilen.</source>
        <translation>
            <numerusform>Bron Tex übernimmt %1 von %n Zeile.</numerusform>
            <numerusform>Bron Tex übernimmt %1 von %n Zeilen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportVideoTracker</name>
    <message>
        <source>Video Tracker Datei (*.xml)</source>
        <translation>Video-Tracker-Datei (*.xml)</translation>
    </message>
    <message>
        <source>Ausgewählte Videos importieren</source>
        <translation>Ausgewählte Videos importieren</translation>
    </message>
    <message>
        <source>Team hinzufügen</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>XML Datei einlesen</source>
        <translation>XML-Datei einlesen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Heim-Mannschaft</source>
        <translation>Heimteam</translation>
    </message>
    <message>
        <source>Gast-Mannschaft</source>
        <translation>Gastteam</translation>
    </message>
    <message>
        <source>&lt;Mannschaft auswaehlen&gt;</source>
        <translation>&lt;Team auswählen&gt;</translation>
    </message>
    <message>
        <source>Video Tracker Clips Importieren</source>
        <translation>Video-Tracker-Clips importieren</translation>
    </message>
    <message>
        <source>Video Tracker File (*.xml);;Alle Dateien(*.*)</source>
        <translation>Video-Tracker-Datei (*.xml);;Alle Dateien (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) konnten nicht in die Datenbank geschrieben werden.</source>
        <translation>
            <numerusform>%n Video konnte nicht in die Datenbank geschrieben werden.</numerusform>
            <numerusform>%n Videos konnten nicht in die Datenbank geschrieben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Videos erfolgreich importiert.</source>
        <translation>Videos erfolgreich importiert.</translation>
    </message>
    <message>
        <source>Einige Videos konnten nicht importiert werden, weil keine Mannschaft zugeordnet war.</source>
        <translation>Einige Videos konnten nicht importiert werden, weil ihnen ein Team fehlt.</translation>
    </message>
    <message>
        <source>Die Videos konnten nicht importiert werden, weil keine Mannschaften zugeordnet waren.</source>
        <translation>Die Videos konnten nicht importiert werden, weil ihnen ein Team fehlt.</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Heimteam.</source>
        <translation>
            <numerusform>%n Video ohne Heimteam.</numerusform>
            <numerusform>%n Videos ohne Heimteam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Gastteam.</source>
        <translation>
            <numerusform>%n Video ohne Gastteam.</numerusform>
            <numerusform>%n Videos ohne Gastteam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Heimteam und Gastteam.</source>
        <translation>
            <numerusform>%n Video ohne Heimteam und Gastteam.</numerusform>
            <numerusform>%n Videos ohne Heimteam und Gastteam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Datei wird gelesen ...</source>
        <translation>Datei wird gelesen ...</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_MergeEntity</name>
    <message>
        <source>Neuer Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Zusammenfügen</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Situationen zusammenfassen</source>
        <translation>Situationen zusammenfassen</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_PrintTermine</name>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Saison:</source>
        <translation>Saison:</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Punktspiel</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Pokalspiel</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Pdf exportieren</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Kalender exportieren</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;Saison auswaehlen&gt;</source>
        <translation>&lt;Saison auswählen&gt;</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Team auswählen&gt;</translation>
    </message>
    <message>
        <source>Trainingsplan exportieren</source>
        <translation>Trainingsplan exportieren</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF-Datei (*.pdf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Trainingsplan erfolgreich exportiert.</source>
        <translation>Trainingsplan erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>ICS Datei (*.ics);;CSV Datei (*.csv);;Alle Dateien (*.*)</source>
        <translation>ICS-Datei (*.ics);;CSV-Datei (*.csv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Termine exportieren</source>
        <translation>Termine exportieren</translation>
    </message>
    <message>
        <source>Termine erfolgreich exportiert.</source>
        <translation>Termine erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Trainingsplan: %1</source>
        <translation>Trainingsplan: %1</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_SetupIO</name>
    <message>
        <source>Brontex - Startbildschirm</source>
        <translation>Bron Tex - Startbildschirm</translation>
    </message>
    <message>
        <source>Neue Datenbank anlegen</source>
        <translation>Neue Datenbank erstellen</translation>
    </message>
    <message>
        <source>Datenbank öffnen</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Bron Tex beenden</source>
        <translation>Bron Tex beenden</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)</source>
        <translation>Bron-Tex-Datenbank (*.bxdb);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Bron Tex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Herausgeber: Marevo&lt;br&gt;Bron Tex - die Datenbank f&amp;uuml;r Handballtrainer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Herausgeber: Marevo&lt;br&gt;Bron Tex - die Datenbank für Handballtrainer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Möchten Sie Bron Tex wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>BX_UI_PaintWidget</name>
    <message>
        <source>Abschluss</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Lauf- und Ballweg</source>
        <translation>Lauf- und Ballweg</translation>
    </message>
    <message>
        <source>Laufweg</source>
        <translation>Laufweg</translation>
    </message>
    <message>
        <source>Passweg</source>
        <translation>Passweg</translation>
    </message>
    <message>
        <source>Angreifer</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Abwehrspieler</source>
        <translation>Abwehrspieler</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Huetchen</source>
        <translation>Hütchen</translation>
    </message>
    <message>
        <source>Koordinationsleiter</source>
        <translation>Koordinationsleiter</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Ringe</translation>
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
        <translation>Nummerierung</translation>
    </message>
</context>
<context>
    <name>BX_UI_ReadProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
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
        <translation>Spielsituation</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Importieren von ...</source>
        <translation>Importieren von ...</translation>
    </message>
    <message>
        <source>Rueckgaengig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Auswaehlen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Angreifer</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Abwehrspieler</source>
        <translation>Abwehrspieler</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Laufweg: Gerade</source>
        <translation>Laufweg: Gerade</translation>
    </message>
    <message>
        <source>Lauf und Ballweg: Gerade</source>
        <translation>Lauf- und Ballweg: Gerade</translation>
    </message>
    <message>
        <source>Laufweg: Bogen</source>
        <translation>Laufweg: Bogen</translation>
    </message>
    <message>
        <source>Lauf und Ballweg: Bogen</source>
        <translation>Lauf- und Ballweg: Bogen</translation>
    </message>
    <message>
        <source>Laufweg und Ballweg: Bogen</source>
        <translation>Lauf- und Ballweg: Bogen</translation>
    </message>
    <message>
        <source>Passweg</source>
        <translation>Passweg</translation>
    </message>
    <message>
        <source>Abschluss</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Nummerierung</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Huetchen</source>
        <translation>Hütchen</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Leiter</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>&lt;&lt;NoEntity&gt;&gt;</source>
        <translation>&lt;&lt;kein Eintrag&gt;&gt;</translation>
    </message>
    <message>
        <source>Ausloesehandlung wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>Die Auslösehandlung wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Situationen</source>
        <translation>Situationen</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_PlaybookBodyFrame</name>
    <message>
        <source>Fortsetzung</source>
        <translation>Fortsetzung</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung hat bereits die groesste moegliche Zahl an Bildern oder Ebenen.</source>
        <translation>Die Auslösehandlung hat bereits die größtmögliche Zahl an Bildern oder Ebenen.</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung ist zu tief verschachtelt oder hat zu viele Bilder (hoechstens %1 Ebenen und %2 Bilder) und kann nicht angezeigt werden.</source>
        <translation>Die Auslösehandlung ist zu tief verschachtelt oder hat zu viele Bilder (höchstens %1 Ebenen und %2 Bilder) und kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Spiel</name>
    <message>
        <source>Beim aktuellen Spiel wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie ein neues Spiel erstellen.</source>
        <translation>Am aktuellen Spiel wurden Änderungen vorgenommen. Bitte speichern Sie zuerst die Änderungen, bevor Sie ein neues Spiel erstellen.</translation>
    </message>
    <message>
        <source>Vorlage exportieren</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>Auswertung exportieren</source>
        <translation>Auswertung exportieren</translation>
    </message>
    <message>
        <source>Vorlage erfolgreich exportiert.</source>
        <translation>Vorlage erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Auswertung erfolgreich exportiert.</source>
        <translation>Auswertung erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Datum %1:  %2 - %3   Halbzeit:___</source>
        <translation>Datum %1:  %2 - %3   Halbzeit:___</translation>
    </message>
    <message>
        <source>Datum %1:  %2 - %3</source>
        <translation>Datum %1:  %2 - %3</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBody</name>
    <message>
        <source>Aufzeichnung</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>1. Halbzeit</source>
        <translation>1. Halbzeit</translation>
    </message>
    <message>
        <source>2. Halbzeit</source>
        <translation>2. Halbzeit</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Spiel Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>Dieses Spiel hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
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
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Halbzeit:</source>
        <translation>Halbzeit:</translation>
    </message>
    <message>
        <source>1. Halbzeit</source>
        <translation>1. Halbzeit</translation>
    </message>
    <message>
        <source>2. Halbzeit</source>
        <translation>2. Halbzeit</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Autom. speichern</translation>
    </message>
    <message>
        <source>Anwurf:</source>
        <translation>Anwurf:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Stoppuhr:</source>
        <translation>Stoppuhr:</translation>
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
        <translation>Aufzeichnung beenden</translation>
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
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Nur Angriff</source>
        <translation>Nur Angriff</translation>
    </message>
    <message>
        <source>Nur Abwehr</source>
        <translation>Nur Abwehr</translation>
    </message>
    <message>
        <source>Auswechselbank</source>
        <translation>Auswechselbank</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungen</name>
    <message>
        <source>zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Angriff:</source>
        <translation>Angriff:</translation>
    </message>
    <message>
        <source>Positions-
angriff</source>
        <translation>Positions-
angriff</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1. Welle</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2. Welle</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3. Welle</translation>
    </message>
    <message>
        <source>Schnelle
Mitte</source>
        <translation>Schnelle
Mitte</translation>
    </message>
    <message>
        <source>zurück
setzen</source>
        <translation>Zurück-
setzen</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Fehlwurf</translation>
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
        <translation>Passfehler</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Fangfehler</translation>
    </message>
    <message>
        <source>Offensiv
Foul</source>
        <translation>Offensiv-
foul</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Schritt-
fehler</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Doppel-
dribbling</translation>
    </message>
    <message>
        <source>Passives
Spiel</source>
        <translation>Passives
Spiel</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis-
übertritt</translation>
    </message>
    <message>
        <source>Parade
Block</source>
        <translation>Parade/
Block</translation>
    </message>
    <message>
        <source>Wurf
zugelassen</source>
        <translation>Wurf
zugelassen</translation>
    </message>
    <message>
        <source>Ball
abgefangen</source>
        <translation>Ball
abgefangen</translation>
    </message>
    <message>
        <source>Zuordnungs-
fehler</source>
        <translation>Zuordnungs-
fehler</translation>
    </message>
    <message>
        <source>Zweikampf
gewonnen</source>
        <translation>Zweikampf
gewonnen</translation>
    </message>
    <message>
        <source>Zweikampf
verloren</source>
        <translation>Zweikampf
verloren</translation>
    </message>
    <message>
        <source>Abwehr gegen
Kreis gewonnen</source>
        <translation>Abwehr gegen
Kreis gewonnen</translation>
    </message>
    <message>
        <source>Abwehr gegen
Kreis verloren</source>
        <translation>Abwehr gegen
Kreis verloren</translation>
    </message>
    <message>
        <source>Abwehr erfassen</source>
        <translation>Abwehr erfassen</translation>
    </message>
    <message>
        <source>Wurfposition erfassen</source>
        <translation>Wurfposition erfassen</translation>
    </message>
    <message>
        <source>(%1) Angriff %2:  </source>
        <translation>(%1) Angriff %2:  </translation>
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
        <translation>Der Spieler %1 hat bereits Spieldaten. Möchten Sie den Spieler trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Die Spieler %1 haben bereits Spieldaten. Wollen Sie die Spieler trotzdem entfernen</source>
        <translation>Die Spieler %1 haben bereits Spieldaten. Möchten Sie die Spieler trotzdem entfernen?</translation>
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
        <translation>WE</translation>
    </message>
    <message>
        <source>FQ</source>
        <translation>FQ</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Angriffe</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Torwürfe</source>
        <translation>Torwürfe</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Feldtore</translation>
    </message>
    <message>
        <source>Fehlwürfe</source>
        <translation>Fehlwürfe</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technische Fehler</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Abspielfehler</translation>
    </message>
    <message>
        <source>Angriffe ohne Abschluss (%)</source>
        <translation>Fehlerquote (%)</translation>
    </message>
    <message>
        <source>Wurfeffektivität (%)</source>
        <translation>Wurfeffektivität (%)</translation>
    </message>
    <message>
        <source>Angriffseffektivität</source>
        <translation>Angriffseffektivität (%)</translation>
    </message>
    <message>
        <source>Positionsangriff</source>
        <translation>Positionsangriff</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1. Welle</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2. Welle</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3. Welle</translation>
    </message>
    <message>
        <source>Schnelle Mitte</source>
        <translation>Schnelle Mitte</translation>
    </message>
    <message>
        <source>Spielfeld anzeigen</source>
        <translation>Spielfeld anzeigen</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyHalbzeit</name>
    <message>
        <source>Anzahl Angriffe</source>
        <translation>Anzahl Angriffe</translation>
    </message>
    <message>
        <source>Abwehr anzeigen</source>
        <translation>Abwehr anzeigen</translation>
    </message>
    <message>
        <source>Spielfeld anzeigen</source>
        <translation>Spielfeld anzeigen</translation>
    </message>
    <message>
        <source>Moechten sie die Angriffe %1 - %2 wirklich entfernen?</source>
        <translation>Möchten Sie die Angriffe %1 - %2 wirklich entfernen?</translation>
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
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Nur Angriff</source>
        <translation>Nur Angriff</translation>
    </message>
    <message>
        <source>Nur Abwehr</source>
        <translation>Nur Abwehr</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Fehlwurf</translation>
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
        <translation>Passfehler</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Fangfehler</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Offensiv Foul</source>
        <translation>Offensivfoul</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Schrittfehler</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Doppeldribbling</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreisübertritt</translation>
    </message>
    <message>
        <source>Passives Spiel</source>
        <translation>Passives Spiel</translation>
    </message>
    <message>
        <source>Block/Parade</source>
        <translation>Block/Parade</translation>
    </message>
    <message>
        <source>Wurf/Tor zugelassen</source>
        <translation>Wurf/Tor zugelassen</translation>
    </message>
    <message>
        <source>Ball abgefangen</source>
        <translation>Ball abgefangen</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Zuordnungsfehler</translation>
    </message>
    <message>
        <source>Zweikampf gewonnen</source>
        <translation>Zweikampf gewonnen</translation>
    </message>
    <message>
        <source>Zweikampf verloren</source>
        <translation>Zweikampf verloren</translation>
    </message>
    <message>
        <source>Kreis verteidigt</source>
        <translation>Abwehr gegen Kreis gewonnen</translation>
    </message>
    <message>
        <source>Kreis verloren</source>
        <translation>Abwehr gegen Kreis verloren</translation>
    </message>
    <message>
        <source>Zuruecksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>7m Fehlwurf</source>
        <translation>7m-Fehlwurf</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Team</name>
    <message>
        <source>Kader imortieren</source>
        <translation>Kader importieren</translation>
    </message>
    <message>
        <source>Kader exportieren</source>
        <translation>Kader exportieren</translation>
    </message>
    <message>
        <source>Anwesenheit exportieren</source>
        <translation>Anwesenheit exportieren</translation>
    </message>
    <message>
        <source>Statistik exportieren</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>Export to pdf</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Kader erfolgreich exportiert.</source>
        <translation>Kader erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Anwesenheit erfolgreich exportiert.</source>
        <translation>Anwesenheit erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Statistik erfolgreich exportiert.</source>
        <translation>Statistik erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF-Datei (*.pdf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Fehler beim Exportieren der Datei %1</translation>
    </message>
    <message>
        <source>Statistikdatei exportieren</source>
        <translation>Statistikdatei exportieren</translation>
    </message>
    <message>
        <source>Kaderdatei oeffnen</source>
        <translation>Kaderdatei öffnen</translation>
    </message>
    <message>
        <source>Kader: %1 - %2 - %3</source>
        <translation>Kader: %1 - %2 - %3</translation>
    </message>
    <message>
        <source>Anwesenheit: %1</source>
        <translation>Anwesenheit: %1</translation>
    </message>
    <message>
        <source>Spielleistung: %1</source>
        <translation>Spielleistung: %1</translation>
    </message>
    <message>
        <source>Anwesenheitsdatei exportieren</source>
        <translation>Anwesenheitsdatei exportieren</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBody</name>
    <message>
        <source>Spieler</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source> Kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Geburtsdatum:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Steckbrief:</source>
        <translation>Steckbrief:</translation>
    </message>
    <message>
        <source>_Neuer Spieler %1</source>
        <translation>_Neuer Spieler %1</translation>
    </message>
    <message>
        <source>Team Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>Dieses Team hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Kaderdatei oeffnen</source>
        <translation>Kaderdatei öffnen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Alle Dateien(*.*)</source>
        <translation>CSV (*.csv);;Alle Dateien (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>Bron Tex hat %1 von %n Zeilen der Datei in den Kader uebernommen.</source>
        <translation>
            <numerusform>Bron Tex hat %1 von %n Zeile der Datei in den Kader übernommen.</numerusform>
            <numerusform>Bron Tex hat %1 von %n Zeilen der Datei in den Kader übernommen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyAttendance</name>
    <message>
        <source>Anwesenheit</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Punktspiel</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Pokalspiel</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Entschuldigt</source>
        <translation>Entschuldigt</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Unentschuldigt</translation>
    </message>
    <message>
        <source>Verletzt</source>
        <translation>Verletzt</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyImageFrame</name>
    <message>
        <source>Foto hierher ziehen</source>
        <translation>Foto hierher ziehen</translation>
    </message>
    <message>
        <source>Das Foto %1 konnte nicht gespeichert werden.</source>
        <translation>Das Foto %1 konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyStatistics</name>
    <message>
        <source>Spielleistung</source>
        <translation>Spielleistung</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Positionsangriff</source>
        <translation>Positionsangriff</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1. Welle</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Punktspiel</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Pokalspiel</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2. Welle</translation>
    </message>
    <message>
        <source>Angriffseffektivität</source>
        <translation>Angriffseffektivität</translation>
    </message>
    <message>
        <source>Wurfeffektivität</source>
        <translation>Wurfeffektivität</translation>
    </message>
    <message>
        <source>Fehlerquote</source>
        <translation>Fehlerquote</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3. Welle</translation>
    </message>
    <message>
        <source>Schnelle Mitte</source>
        <translation>Schnelle Mitte</translation>
    </message>
    <message>
        <source>AE - Gegner</source>
        <translation>AE - Gegner</translation>
    </message>
    <message>
        <source>WE - Gegner</source>
        <translation>WE - Gegner</translation>
    </message>
    <message>
        <source>FQ - Gegner</source>
        <translation>FQ - Gegner</translation>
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
        <translation>Punktspiel</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Pokalspiel</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Angriffe</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Feldtore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Assists</translation>
    </message>
    <message>
        <source>Fehlwürfe</source>
        <translation>Fehlwürfe</translation>
    </message>
    <message>
        <source>7m Tore</source>
        <translation>7m-Tore</translation>
    </message>
    <message>
        <source>7m Fehlwürfe</source>
        <translation>7m-Fehlwürfe</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Abspielfehler</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technische Fehler</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Gegentore</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>Gegner Fehlwürfe</source>
        <translation>Gegner Fehlwürfe</translation>
    </message>
    <message>
        <source>Gegner 7m Tore</source>
        <translation>Gegner 7m-Tore</translation>
    </message>
    <message>
        <source>Gegner 7m Fehlwürfe</source>
        <translation>Gegner 7m-Fehlwürfe</translation>
    </message>
    <message>
        <source>Gegner Abspielfehler</source>
        <translation>Gegner Abspielfehler</translation>
    </message>
    <message>
        <source>Gegner Technische Fehler</source>
        <translation>Gegner technische Fehler</translation>
    </message>
    <message>
        <source>Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung</source>
        <translation>Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung</translation>
    </message>
    <message>
        <source>Datum, Termin, Inhalt, Status, Bemerkung</source>
        <translation>Datum, Termin, Inhalt, Status, Bemerkung</translation>
    </message>
    <message>
        <source>Name, Gesamt</source>
        <translation>Name, Gesamt</translation>
    </message>
    <message>
        <source>Datum, Spiel</source>
        <translation>Datum, Spiel</translation>
    </message>
    <message>
        <source>Name, Spiele, Angriffseffektivität, Wurfeffektivität, Fehlerquote, Angriffseffektivität Gegner, Wurfeffektivität Gegner, Fehlerquote Gegner</source>
        <translation>Name, Spiele, Angriffseffektivität, Wurfeffektivität, Fehlerquote, Angriffseffektivität Gegner, Wurfeffektivität Gegner, Fehlerquote Gegner</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Termin</name>
    <message>
        <source>Beim aktuellen Termin wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie einen neuen Termin erstellen.</source>
        <translation>Am aktuellen Termin wurden Änderungen vorgenommen. Bitte speichern Sie zuerst die Änderungen, bevor Sie einen neuen Termin erstellen.</translation>
    </message>
    <message>
        <source>Trainingsplan exportieren</source>
        <translation>Trainingsplan exportieren</translation>
    </message>
    <message>
        <source>Kader imortieren</source>
        <translation>Kader importieren</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TerminBody</name>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Zusammenfassung:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Termin Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>Die Termine haben ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoTool</name>
    <message>
        <source>Video Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>Die Videos haben ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Beim aktuellen Video wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie ein neues Video erstellen.</source>
        <translation>Am aktuellen Video wurden Änderungen vorgenommen. Bitte speichern Sie zuerst die Änderungen, bevor Sie ein neues Video erstellen.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBody</name>
    <message>
        <source>Die Aenderungen am Video und an den Clips wurden nicht gespeichert.</source>
        <translation>Die Änderungen am Video und an den Clips wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyClip</name>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Verein 1</source>
        <translation>Verein 1</translation>
    </message>
    <message>
        <source>Verein 2</source>
        <translation>Verein 2</translation>
    </message>
    <message>
        <source>Spieler 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Spieler 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Auslösehandlung</source>
        <translation>Auslösehandlung</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Ansicht auf/zu klappen</source>
        <translation>Ansicht auf-/zuklappen</translation>
    </message>
    <message>
        <source>Fenster entkoppeln</source>
        <translation>Fenster entkoppeln</translation>
    </message>
    <message>
        <source>Szenen-Editor</source>
        <translation>Szeneneditor</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyController</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Letzte Szene</source>
        <translation>Vorherige Szene</translation>
    </message>
    <message>
        <source>Zurueck spulen</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Vor spulen</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Naechste Szene</source>
        <translation>Nächste Szene</translation>
    </message>
    <message>
        <source>Szene speichern</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Spielfilm Modus:
Szenen nacheinander abspielen</source>
        <translation>Spielfilmmodus:
Szenen nacheinander abspielen</translation>
    </message>
    <message>
        <source>Cycle Modus:
Szene wiederholen</source>
        <translation>Wiederholmodus:
Szene wiederholen</translation>
    </message>
    <message>
        <source>Ansicht auf/zu klappen</source>
        <translation>Ansicht auf-/zuklappen</translation>
    </message>
    <message>
        <source>Fenster entkoppeln</source>
        <translation>Fenster entkoppeln</translation>
    </message>
    <message>
        <source>Videofenster entkoppeln</source>
        <translation>Videofenster entkoppeln</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 0.25 x</source>
        <translation>Abspielgeschwindigkeit: 0,25x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 0.50 x</source>
        <translation>Abspielgeschwindigkeit: 0,5x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 1.00 x</source>
        <translation>Abspielgeschwindigkeit: 1x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 2.00 x</source>
        <translation>Abspielgeschwindigkeit: 2x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 4.00 x</source>
        <translation>Abspielgeschwindigkeit: 4x</translation>
    </message>
    <message>
        <source>Vor/zurueck-Spuelzeit erhoehen</source>
        <translation>Vor-/Zurückspulzeit erhöhen</translation>
    </message>
    <message>
        <source>Vor/zurueck-Spuelzeit verringern</source>
        <translation>Vor-/Zurückspulzeit verringern</translation>
    </message>
    <message>
        <source>Aufnahme Startzeitpunkt erhoehen</source>
        <translation>Startzeitpunkt der Aufnahme erhöhen</translation>
    </message>
    <message>
        <source>Aufnahme Startzeitpunkt verringern</source>
        <translation>Startzeitpunkt der Aufnahme verringern</translation>
    </message>
    <message>
        <source>Aufnahme Endzeitpunkt erhoehen</source>
        <translation>Endzeitpunkt der Aufnahme erhöhen</translation>
    </message>
    <message>
        <source>Aufnahme Endzeitpunkt verringern</source>
        <translation>Endzeitpunkt der Aufnahme verringern</translation>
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
        <translation>Szene merken</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Auto-Stopp</translation>
    </message>
    <message>
        <source>Marker stop</source>
        <translation>Marker-Stopp</translation>
    </message>
    <message>
        <source>Cycle mode</source>
        <translation>Wiederholmodus</translation>
    </message>
    <message>
        <source>Movie mode</source>
        <translation>Spielfilmmodus</translation>
    </message>
    <message>
        <source>Seek time</source>
        <translation>Spulzeit</translation>
    </message>
    <message>
        <source>10 [s]</source>
        <translation>10 [s]</translation>
    </message>
    <message>
        <source>Record start time</source>
        <translation>Aufnahmebeginn</translation>
    </message>
    <message>
        <source>t - 10 [s]</source>
        <translation>t - 10 [s]</translation>
    </message>
    <message>
        <source>Record end time</source>
        <translation>Aufnahmeende</translation>
    </message>
    <message>
        <source>t - 0 [s]</source>
        <translation>t - 0 [s]</translation>
    </message>
    <message>
        <source>Videosteuerung</source>
        <translation>Videosteuerung</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem</name>
    <message>
        <source>Die Zeichnung dieses Snapshots ist zu gross (hoechstens %1 Zeichen und %2 Elemente) und kann nicht angezeigt werden.</source>
        <translation>Die Zeichnung dieses Snapshots ist zu groß (höchstens %1 Zeichen und %2 Elemente) und kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolOpenCVVideoWidget</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Snapshot speichern</source>
        <translation>Snapshot speichern</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Snapshot entfernen</source>
        <translation>Snapshot entfernen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation>Lichtkegel</translation>
    </message>
    <message>
        <source>Lichtspot</source>
        <translation>Lichtspot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Szene bereinigen</source>
        <translation>Szene bereinigen</translation>
    </message>
    <message>
        <source>Select snapshot %1</source>
        <translation>Snapshot %1 auswählen</translation>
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
        <translation>Das Lesezeichen mit der Adresse %1 wird nicht geöffnet: Es werden nur Internetseiten (http und https) geladen.</translation>
    </message>
    <message>
        <source>Der Web-Browser kann keine Seiten anzeigen: das Programm laeuft mit Administratorrechten (root), und so startet der Browser aus Sicherheitsgruenden nicht. Bitte starten Sie das Programm als normaler Benutzer.</source>
        <translation>Der Browser kann keine Seiten anzeigen: Das Programm läuft mit Administratorrechten (root), und so startet der Browser aus Sicherheitsgründen nicht. Bitte starten Sie das Programm als normaler Benutzer.</translation>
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
        <translation>Clip-Filter</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Videodatei</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Zeit anzeigen</source>
        <translation>Zeit anzeigen</translation>
    </message>
    <message>
        <source>Halten Sie die Strg-Taste gedrückt und klicken Sie auf einen Clip in der Clip-Liste (rechts), um diesen der aktuellen Sammlung (links) hinzuzufügen.</source>
        <translation>Halten Sie die Strg-Taste gedrückt und klicken Sie auf einen Clip in der Clip-Liste (rechts), um diesen der aktuellen Sammlung (links) hinzuzufügen.</translation>
    </message>
    <message>
        <source>Clips aus Filter</source>
        <translation>Clips aus Filter</translation>
    </message>
    <message>
        <source>&lt;Sammlung auswaehlen&gt;</source>
        <translation>&lt;Sammlung auswählen&gt;</translation>
    </message>
    <message>
        <source>Der Clip konnte nicht hinzugefuegt werden, weil keine Sammlung ausgewaehlt ist.
Bitte waehlen Sie zuerst eine Sammlung aus, bevor Sie den Clip hinzu fuegen.</source>
        <translation>Der Clip konnte nicht hinzugefügt werden, weil keine Sammlung ausgewählt ist.
Bitte wählen Sie zuerst eine Sammlung aus, bevor Sie den Clip hinzufügen.</translation>
    </message>
    <message>
        <source>Sammlungen</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Der Clip ist noch in folgenden Sammlungen verlinkt:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;Moechten Sie den Clip trotzdem aus der Datenbank und allen Sammlungen loeschen?</source>
        <translation>Der Clip ist noch in folgenden Sammlungen verlinkt:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;Möchten Sie den Clip trotzdem aus der Datenbank und allen Sammlungen löschen?</translation>
    </message>
    <message>
        <source>Speicherort aendern</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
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
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Nach Liga</source>
        <translation>Nach Liga</translation>
    </message>
    <message>
        <source>Nach Verein</source>
        <translation>Nach Verein</translation>
    </message>
    <message>
        <source>Clip Filter:</source>
        <translation>Clip-Filter:</translation>
    </message>
    <message>
        <source>Auslösehandlungen</source>
        <translation>Auslösehandlungen</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Spielsituationen</source>
        <translation>Spielsituationen</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Playbook-Modul, um eine Auslösehandlung zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Spiel-Modul, um eine Spielstatistik zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Team Modul um einen Spieler zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Team-Modul, um einen Spieler zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Termin-Modul, um einen Termin zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.</source>
        <translation>Bitte setzen Sie Ihren Clip-Filter auf Videos, um ein Video zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Browser-Modul, um ein Lesezeichen zu entfernen.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht entfernt werden entfernen.</source>
        <translation>Dieser Eintrag kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Moechten Sie das Team %1 wirklich entfernen?</source>
        <translation>Möchten Sie das Team %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Zu dem Team sind noch folgende Daten in der Datenbank:

%1

Moechten Sie das Team %2 trotzdem entfernen?</source>
        <translation>Zu dem Team sind noch folgende Daten in der Datenbank:

%1

Möchten Sie das Team %2 trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Team erfolgreich entfernt.</source>
        <translation>Team erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Moechten Sie den Spieler %1 wirklich entfernen?</source>
        <translation>Möchten Sie den Spieler %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Zu dem Spieler sind noch folgende Daten in der Datenbank:
%1

Moechten Sie den Spieler %2 trotzdem entfernen?</source>
        <translation>Zu dem Spieler sind noch folgende Daten in der Datenbank:
%1

Möchten Sie den Spieler %2 trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Spieler aus Team entfernen</source>
        <translation>Spieler aus Team entfernen</translation>
    </message>
    <message>
        <source>Spieler vollstaendig loeschen</source>
        <translation>Spieler vollständig löschen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Spieler erfolgreich entfernt.</source>
        <translation>Spieler erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Spieler erfolgreich geloescht.</source>
        <translation>Spieler erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Moechten Sie den Termin wirklich entfernen?</source>
        <translation>Möchten Sie den Termin wirklich entfernen?</translation>
    </message>
    <message>
        <source>Zu dem Termin sind noch folgende Daten in der Datenbank:
%1

Moechten Sie den Termin trotzdem entfernen?</source>
        <translation>Zu dem Termin sind noch folgende Daten in der Datenbank:
%1

Möchten Sie den Termin trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Termin erfolgreich entfernt.</source>
        <translation>Termin erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Moechten Sie das Spiel wirklich entfernen?</source>
        <translation>Möchten Sie das Spiel wirklich entfernen?</translation>
    </message>
    <message>
        <source>Zu dem Spiel sind noch folgende Daten in der Datenbank:
%1

Moechten Sie das Spiel trotzdem entfernen?</source>
        <translation>Zu dem Spiel sind noch folgende Daten in der Datenbank:
%1

Möchten Sie das Spiel trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Spiel erfolgreich entfernt.</source>
        <translation>Spiel erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Moechten Sie die Ausloesehandlung %1 wirklich entfernen?</source>
        <translation>Möchten Sie die Auslösehandlung %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Zu der Ausloesehandlung %1 sind noch folgende Daten in der Datenbank:
%2

Moechten Sie die Ausloesehandlung trotzdem entfernen?</source>
        <translation>Zu der Auslösehandlung %1 sind noch folgende Daten in der Datenbank:
%2

Möchten Sie die Auslösehandlung trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Ausloesehandlung aus Playbook entfernen</source>
        <translation>Auslösehandlung aus Playbook entfernen</translation>
    </message>
    <message>
        <source>Ausloesehandlung vollstaendig loeschen</source>
        <translation>Auslösehandlung vollständig löschen</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich entfernt.</source>
        <translation>Auslösehandlung erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich geloescht.</source>
        <translation>Auslösehandlung erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Moechten Sie das Video %1 wirklich entfernen?</source>
        <translation>Möchten Sie das Video %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Zu dem Video %1 sind noch folgende Daten in der Datenbank:
%2

Moechten Sie das Video trotzdem entfernen?</source>
        <translation>Zu dem Video %1 sind noch folgende Daten in der Datenbank:
%2

Möchten Sie das Video trotzdem entfernen?</translation>
    </message>
    <message>
        <source>Video erfolgreich entfernt.</source>
        <translation>Video erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Moechten Sie das Lesezeichen %1 wirklich entfernen?</source>
        <translation>Möchten Sie das Lesezeichen %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Lesezeichen erfolgreich entfernt.</source>
        <translation>Lesezeichen erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Daten werden entfernt ...</source>
        <translation>Daten werden entfernt ...</translation>
    </message>
</context>
<context>
    <name>BX_UI_WizardPage_ImportDataBase</name>
    <message>
        <source>Vorhandene Eintraege</source>
        <translation>Vorhandene Einträge</translation>
    </message>
    <message>
        <source>(fehlt)</source>
        <translation>(fehlt)</translation>
    </message>
    <message>
        <source>Neue Eintraege</source>
        <translation>Neue Einträge</translation>
    </message>
    <message>
        <source>Verknuepfung</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Ausgelassene Eintraege</source>
        <translation>Ausgelassene Einträge</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Grund</translation>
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
    <message>
        <source>Die Datei %1 gibt es nicht.
Bitte pruefen Sie den Namen und den Ordner.</source>
        <translation>Die Datei %1 gibt es nicht.
Bitte prüfen Sie den Namen und den Ordner.</translation>
    </message>
</context>
<context>
    <name>BX_Util_Form_DateEdit</name>
    <message>
        <source>Das Datum %1 gibt es nicht; das Feld behaelt %2.</source>
        <translation>Das Datum %1 gibt es nicht; das Feld behält %2.</translation>
    </message>
</context>
<context>
    <name>BX_Util_SaveFile</name>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht ueberschrieben. Bitte einen anderen Dateinamen waehlen.</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe, und wird nicht überschrieben. Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht gelesen.</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe, und wird nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>   Beschreibung   </source>
        <translation>   Beschreibung   </translation>
    </message>
    <message>
        <source>   Dauer   </source>
        <translation>   Dauer   </translation>
    </message>
    <message>
        <source>   Bildrate   </source>
        <translation>   Bildrate   </translation>
    </message>
    <message>
        <source>   Aufloesung   </source>
        <translation>   Auflösung   </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>: Question</source>
        <translation>: Frage</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Playbook</source>
        <translation>Playbook</translation>
    </message>
    <message>
        <source>VideoTool</source>
        <translation>Video-Tool</translation>
    </message>
    <message>
        <source>WebBrowser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Positionsangriff: </source>
        <translation>Positionsangriff: </translation>
    </message>
    <message>
        <source>1. Welle: </source>
        <translation>1. Welle: </translation>
    </message>
    <message>
        <source>2. Welle: </source>
        <translation>2. Welle: </translation>
    </message>
    <message>
        <source>3. Welle: </source>
        <translation>3. Welle: </translation>
    </message>
    <message>
        <source>Schnelle Mitte: </source>
        <translation>Schnelle Mitte: </translation>
    </message>
    <message>
        <source>Ausloesenhandlungen&lt;br&gt;</source>
        <translation>Auslösehandlungen&lt;br&gt;</translation>
    </message>
    <message>
        <source>Playbooks&lt;br&gt;</source>
        <translation>Playbooks&lt;br&gt;</translation>
    </message>
    <message>
        <source>Video Clips&lt;br&gt;</source>
        <translation>Video-Clips&lt;br&gt;</translation>
    </message>
    <message>
        <source>Sammlungen&lt;br&gt;</source>
        <translation>Sammlungen&lt;br&gt;</translation>
    </message>
    <message>
        <source>Ligen&lt;br&gt;</source>
        <translation>Ligen&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mannschaften&lt;br&gt;</source>
        <translation>Mannschaften&lt;br&gt;</translation>
    </message>
    <message>
        <source>Saisons&lt;br&gt;</source>
        <translation>Saisons&lt;br&gt;</translation>
    </message>
    <message>
        <source>Situationen&lt;br&gt;</source>
        <translation>Situationen&lt;br&gt;</translation>
    </message>
    <message>
        <source>Spiele&lt;br&gt;</source>
        <translation>Spiele&lt;br&gt;</translation>
    </message>
    <message>
        <source>Spieler&lt;br&gt;</source>
        <translation>Spieler&lt;br&gt;</translation>
    </message>
    <message>
        <source>Teams&lt;br&gt;</source>
        <translation>Teams&lt;br&gt;</translation>
    </message>
    <message>
        <source>Termine&lt;br&gt;</source>
        <translation>Termine&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vereine&lt;br&gt;</source>
        <translation>Vereine&lt;br&gt;</translation>
    </message>
    <message>
        <source>Videos&lt;br&gt;</source>
        <translation>Videos&lt;br&gt;</translation>
    </message>
    <message>
        <source>Lesezeichen&lt;br&gt;</source>
        <translation>Lesezeichen&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Team erfolgreich entfernt.</source>
        <translation>Team erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Termin-Modul, um einen Termin zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Spiel-Modul, um eine Spielstatistik zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Playbook-Modul, um eine Auslösehandlung zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.</source>
        <translation>Bitte setzen Sie Ihren Clip-Filter auf Videos, um ein Video zu entfernen.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.</source>
        <translation>Bitte wechseln Sie in das Browser-Modul, um ein Lesezeichen zu entfernen.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht entfernt werden entfernen.</source>
        <translation>Dieser Eintrag kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>&lt;alle&gt;</source>
        <translation>&lt;alle&gt;</translation>
    </message>
    <message>
        <source>&lt;Mannschaft Gesamt&gt;</source>
        <translation>&lt;Team gesamt&gt;</translation>
    </message>
    <message>
        <source>&lt;entfernen&gt;</source>
        <translation>&lt;entfernen&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler auswaehlen&gt;</source>
        <translation>&lt;Spieler auswählen&gt;</translation>
    </message>
    <message>
        <source>&lt;hinzufuegen&gt;</source>
        <translation>&lt;hinzufügen&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler hinzufuegen&gt;</source>
        <translation>&lt;Spieler hinzufügen&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;Spielart&gt;</translation>
    </message>
    <message>
        <source>&lt;Status&gt;</source>
        <translation>&lt;Status&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;NoEntity&gt;&gt;</source>
        <translation>&lt;&lt;kein Eintrag&gt;&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Tore</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Angriffe</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Feldtore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Assists</translation>
    </message>
    <message>
        <source>Fehlwuerfe</source>
        <translation>Fehlwürfe</translation>
    </message>
    <message>
        <source>7m Tore</source>
        <translation>7m-Tore</translation>
    </message>
    <message>
        <source>7m Fehlwuerfe</source>
        <translation>7m-Fehlwürfe</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Abspielfehler</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technische Fehler</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Abwehr</translation>
    </message>
    <message>
        <source>Angriffseffektivitaet (%)</source>
        <translation>Angriffseffektivität (%)</translation>
    </message>
    <message>
        <source>Wurfeffektivitaet (%)</source>
        <translation>Wurfeffektivität (%)</translation>
    </message>
    <message>
        <source>Fehlerquote (%)</source>
        <translation>Fehlerquote (%)</translation>
    </message>
    <message>
        <source>AE - Gegner (%)</source>
        <translation>AE - Gegner (%)</translation>
    </message>
    <message>
        <source>WE - Gegner (%)</source>
        <translation>WE - Gegner (%)</translation>
    </message>
    <message>
        <source>FQ - Gegner (%)</source>
        <translation>FQ - Gegner (%)</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Gegneraktion</source>
        <translation>Gegneraktion</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assist</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>TeamMannschaft</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Paraden/Blocks</source>
        <translation>Paraden/Blocks</translation>
    </message>
    <message>
        <source>Baelle Abgefangen</source>
        <translation>Bälle abgefangen</translation>
    </message>
    <message>
        <source>1-1 gewonnen</source>
        <translation>Zweikampf gewonnen</translation>
    </message>
    <message>
        <source>2-2 gewonnen</source>
        <translation>Abwehr gegen Kreis gewonnen</translation>
    </message>
    <message>
        <source>Tore/Wuerfe</source>
        <translation>Tore/Würfe</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Zuordnungsfehler</translation>
    </message>
    <message>
        <source>1-1 verloren</source>
        <translation>Zweikampf verloren</translation>
    </message>
    <message>
        <source>2-2 verloren</source>
        <translation>Abwehr gegen Kreis verloren</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Punktspiel</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Pokalspiel</translation>
    </message>
    <message>
        <source>Freundschaftsspiel</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Nicht erfasst</source>
        <translation>Nicht erfasst</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Passiv</source>
        <comment>passive play</comment>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Entschuldigt</source>
        <translation>Entschuldigt</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Unentschuldigt</translation>
    </message>
    <message>
        <source>Verletzt</source>
        <translation>Verletzt</translation>
    </message>
    <message>
        <source>TW</source>
        <translation>TW</translation>
    </message>
    <message>
        <source>LA</source>
        <translation>LA</translation>
    </message>
    <message>
        <source>RL</source>
        <translation>RL</translation>
    </message>
    <message>
        <source>RM</source>
        <translation>RM</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>KR</translation>
    </message>
    <message>
        <source>(LA|RL|RM|RR|RA|KR|TW)(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?</source>
        <translation>(LA|RL|RM|RR|RA|KR|TW)(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Fehlwurf</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>7m Fehlwurf</source>
        <translation>7m-Fehlwurf</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Fangfehler</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Passfehler</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Schrittfehler</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Doppeldribbling</translation>
    </message>
    <message>
        <source>Offensivfoul</source>
        <translation>Offensivfoul</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreisübertritt</translation>
    </message>
    <message>
        <source>%1  (%2 von %3)</source>
        <translation>%1  (%2 von %3)</translation>
    </message>
    <message>
        <source>Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum exportieren ausgewaehlt. Die originalen Videodateien muessen das gleiche Videoformat aufweisen, sonst kann der Exportvorgang fehlschlagen.

Moechten den Export fortsetzen?</source>
        <translation>Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum Exportieren ausgewählt. Die originalen Videodateien müssen das gleiche Videoformat haben, sonst kann der Export fehlschlagen.

Möchten Sie den Export fortsetzen?</translation>
    </message>
    <message>
        <source>Die Aufzeichnung des Spiels konnte nicht gespeichert werden.</source>
        <translation>Die Aufzeichnung des Spiels konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Datenbankfehler: %1</translation>
    </message>
    <message>
        <source>Spieler ist bereits im ausgewaehlten Team.</source>
        <translation>Der Spieler ist bereits im ausgewählten Team.</translation>
    </message>
    <message>
        <source>Datei %1 konnte nicht geoeffnet werden</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Vereine</source>
        <translation>Vereine</translation>
    </message>
    <message>
        <source>Mannschaften</source>
        <translation>Mannschaften</translation>
    </message>
    <message>
        <source>Ligen</source>
        <translation>Ligen</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Spiel-Situationen</source>
        <translation>Spielsituationen</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Ausloesehandlungen</source>
        <translation>Auslösehandlungen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer einen Import.</source>
        <translation>Die Datei %1 ist zu groß für einen Import.</translation>
    </message>
    <message>
        <source>Die Datei %1 hat einen unzulaessigen Aufbau (Dokumenttyp-Deklaration oder zu viele Attribute in einem Element).</source>
        <translation>Die Datei %1 hat einen unzulässigen Aufbau (Dokumenttyp-Deklaration oder zu viele Attribute in einem Element).</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu tief verschachtelt.</source>
        <translation>Die Datei %1 ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Eintraege.</source>
        <translation>Die Datei %1 enthält zu viele Einträge.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4</source>
        <translation>Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Auslösehandlung wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Der Clip wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Clip wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Liga wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Liga wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Das Playbook wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Das Playbook wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Position wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Position wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Saison wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Saison wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Situation wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Situation wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Das Spiel wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Das Spiel wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Spieler mit einem aehnlichen Namen (%1). Moechten sie den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?</source>
        <translation>Es existiert bereits ein Spieler mit einem ähnlichen Namen (%1). Möchten Sie den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?</translation>
    </message>
    <message>
        <source>Existierenden Spieler verwenden</source>
        <translation>Existierenden Spieler verwenden</translation>
    </message>
    <message>
        <source>Neuen Spieler erstellen</source>
        <translation>Neuen Spieler erstellen</translation>
    </message>
    <message>
        <source>Der Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Spieler wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Der Spiel-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Spieldaten des Spielers wurden unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Das Team wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Das Team wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Der Team-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Kaderspieler wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Der Termin wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Termin wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die TerminArt wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Die Terminart wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Spieler ist bereits im ausgewaehlten Termin.</source>
        <translation>Der Spieler ist bereits im ausgewählten Termin.</translation>
    </message>
    <message>
        <source>Der Termin-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Anwesenheitseintrag wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die TerminStatus wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Anwesenheitsstatus wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Die Verein wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Der Verein wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Das Video wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Das Video wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Ausloeseh.</source>
        <translation>Auslöseh.</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Fehler beim Exportieren der Datei %1</translation>
    </message>
    <message>
        <source> Datum</source>
        <translation> Datum</translation>
    </message>
    <message>
        <source> Uhrzeit</source>
        <translation> Uhrzeit</translation>
    </message>
    <message>
        <source> Art</source>
        <translation> Art</translation>
    </message>
    <message>
        <source> Ort</source>
        <translation> Ort</translation>
    </message>
    <message>
        <source> Zusammenfassung</source>
        <translation> Zusammenfassung</translation>
    </message>
    <message>
        <source>Neues Team</source>
        <translation>Neues Team</translation>
    </message>
    <message>
        <source>Neuer Spieler</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Neuer Termin</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Neue Ausloesehandlung</source>
        <translation>Neue Auslösehandlung</translation>
    </message>
    <message>
        <source>Neues Video</source>
        <translation>Neues Video</translation>
    </message>
    <message>
        <source>Neues Lesezeichen</source>
        <translation>Neues Lesezeichen</translation>
    </message>
    <message>
        <source>Export to pdf</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Vorlage exportieren</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>Auswertung exportieren</source>
        <translation>Auswertung exportieren</translation>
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
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> Nr.</translation>
    </message>
    <message>
        <source> Geb. Datum</source>
        <translation> Geb.-Datum</translation>
    </message>
    <message>
        <source>7m Tor</source>
        <translation>7m-Tor</translation>
    </message>
    <message>
        <source>Technischer Fehler</source>
        <translation>Technischer Fehler</translation>
    </message>
    <message>
        <source>Kreis betreten</source>
        <translation>Kreisübertritt</translation>
    </message>
    <message>
        <source>Schrittfehler</source>
        <translation>Schrittfehler</translation>
    </message>
    <message>
        <source>Dribblingfehler</source>
        <translation>Doppeldribbling</translation>
    </message>
    <message>
        <source>Passives Spiel</source>
        <translation>Passives Spiel</translation>
    </message>
    <message>
        <source> Gegneraktion</source>
        <translation> Gegneraktion</translation>
    </message>
    <message>
        <source> Spieler Nr</source>
        <translation> Spieler-Nr.</translation>
    </message>
    <message>
        <source> Assist Nr</source>
        <translation> Assist-Nr.</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>WE</source>
        <translation>WE</translation>
    </message>
    <message>
        <source>FQ</source>
        <translation>FQ</translation>
    </message>
    <message>
        <source> Auswertung</source>
        <translation> Auswertung</translation>
    </message>
    <message>
        <source> Angriffe</source>
        <translation> Angriffe</translation>
    </message>
    <message>
        <source> Torwuerfe</source>
        <translation> Torwürfe</translation>
    </message>
    <message>
        <source> Feldtore</source>
        <translation> Feldtore</translation>
    </message>
    <message>
        <source> Fehlwuerfe</source>
        <translation> Fehlwürfe</translation>
    </message>
    <message>
        <source> 7m Tore</source>
        <translation> 7m-Tore</translation>
    </message>
    <message>
        <source> 7m Fehlwuerfe</source>
        <translation> 7m-Fehlwürfe</translation>
    </message>
    <message>
        <source> Technische Fehler</source>
        <translation> Technische Fehler</translation>
    </message>
    <message>
        <source> Abspielfehler</source>
        <translation> Abspielfehler</translation>
    </message>
    <message>
        <source> Fehlerquote (%)</source>
        <translation> Fehlerquote (%)</translation>
    </message>
    <message>
        <source> Wurfeffektivitaet (%)</source>
        <translation> Wurfeffektivität (%)</translation>
    </message>
    <message>
        <source> Angriffseffektivitaet (%)</source>
        <translation> Angriffseffektivität (%)</translation>
    </message>
    <message>
        <source> AE = Angriffseffektivitaet = (Tore + Assist) / (Abschluesse + Fehler)</source>
        <translation> AE = Angriffseffektivität = (Tore + Assists) / (Abschlüsse + Fehler)</translation>
    </message>
    <message>
        <source> WE = Wurfeffektivitaet = Tore / Abschluesse</source>
        <translation> WE = Wurfeffektivität = Tore / Abschlüsse</translation>
    </message>
    <message>
        <source> FQ = Fehlerquote = Fehler / (Abschluesse + Fehler)</source>
        <translation> FQ = Fehlerquote = Fehler / (Abschlüsse + Fehler)</translation>
    </message>
    <message>
        <source> %1. Halbzeit</source>
        <translation> %1. Halbzeit</translation>
    </message>
    <message>
        <source>Ang.</source>
        <translation>Ang.</translation>
    </message>
    <message>
        <source>Ass.</source>
        <translation>Ass.</translation>
    </message>
    <message>
        <source>Fehl.</source>
        <translation>Fehl.</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>A</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Abw.</source>
        <translation>Abw.</translation>
    </message>
    <message>
        <source>Bl</source>
        <translation>Bl</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>BA</translation>
    </message>
    <message>
        <source>Zw</source>
        <translation>Zw</translation>
    </message>
    <message>
        <source>Kr</source>
        <translation>Kr</translation>
    </message>
    <message>
        <source>Wu</source>
        <translation>Wu</translation>
    </message>
    <message>
        <source>ZO</source>
        <translation>ZO</translation>
    </message>
    <message>
        <source> Gesamt</source>
        <translation> Gesamt</translation>
    </message>
    <message>
        <source>Ausloesehandlung exportieren</source>
        <translation>Auslösehandlung exportieren</translation>
    </message>
    <message>
        <source>Playbook exportieren</source>
        <translation>Playbook exportieren</translation>
    </message>
    <message>
        <source>Ausloesenhandlung erfolgreich exportiert.</source>
        <translation>Auslösehandlung erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Playbook erfolgreich exportiert.</source>
        <translation>Playbook erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Uebernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zuruecksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Kein Team ausgewaehlt</source>
        <translation>Kein Team ausgewählt</translation>
    </message>
    <message>
        <source>Kein Termin ausgewaehlt</source>
        <translation>Kein Termin ausgewählt</translation>
    </message>
    <message>
        <source>Kein Spiel ausgewaehlt</source>
        <translation>Kein Spiel ausgewählt</translation>
    </message>
    <message>
        <source>Kein ALH ausgewaehlt</source>
        <translation>Keine Auslösehandlung ausgewählt</translation>
    </message>
    <message>
        <source>Kein Video ausgewaehlt</source>
        <translation>Kein Video ausgewählt</translation>
    </message>
    <message>
        <source>Kein Lesezeichen ausgewaehlt</source>
        <translation>Kein Lesezeichen ausgewählt</translation>
    </message>
    <message>
        <source>Diese Ansicht ist noch nicht verfuegbar.</source>
        <translation>Diese Ansicht ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Video Tool</source>
        <translation>Video-Tool</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Neue Datenbank erstellen</source>
        <translation>Neue Datenbank erstellen</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Online Hilfe</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Update history</source>
        <translation>Versionshistorie</translation>
    </message>
    <message>
        <source>Ueber</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Ueber Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source> Position</source>
        <translation> Position</translation>
    </message>
    <message>
        <source> Steckbrief</source>
        <translation> Steckbrief</translation>
    </message>
    <message>
        <source> Groesse</source>
        <translation> Größe</translation>
    </message>
    <message>
        <source> Gewicht</source>
        <translation> Gewicht</translation>
    </message>
    <message>
        <source> Bemerkung</source>
        <translation> Bemerkung</translation>
    </message>
    <message>
        <source> Termin</source>
        <translation> Termin</translation>
    </message>
    <message>
        <source> Inhalt</source>
        <translation> Inhalt</translation>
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
        <translation> Punktspiel</translation>
    </message>
    <message>
        <source> Pokalspiel</source>
        <translation> Pokalspiel</translation>
    </message>
    <message>
        <source> Testspiel</source>
        <translation> Testspiel</translation>
    </message>
    <message>
        <source> Turnier</source>
        <translation> Turnier</translation>
    </message>
    <message>
        <source> Event</source>
        <translation> Event</translation>
    </message>
    <message>
        <source>AE (%)</source>
        <translation>AE (%)</translation>
    </message>
    <message>
        <source>WE (%)</source>
        <translation>WE (%)</translation>
    </message>
    <message>
        <source>FQ (%)</source>
        <translation>FQ (%)</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF-Datei (*.pdf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Aus dieser Datei wurde nichts uebernommen.</source>
        <translation>Aus dieser Datei wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>Video Nr. %1 (Zeile %2) hat keinen Dateinamen.</source>
        <translation>Video Nr. %1 (Zeile %2) hat keinen Dateinamen.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Videos oder Szenen.</source>
        <translation>Die Datei %1 enthält zu viele Videos oder Szenen.</translation>
    </message>
    <message>
        <source>Video %1, Szene %2 (Zeile %3)</source>
        <translation>Video %1, Szene %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>%1: die Zeitangabe %2 ist keine gueltige Uhrzeit.</source>
        <translation>%1: Die Zeitangabe %2 ist keine gültige Uhrzeit.</translation>
    </message>
    <message>
        <source>%1: das Ende liegt vor dem Anfang.</source>
        <translation>%1: Das Ende liegt vor dem Anfang.</translation>
    </message>
    <message>
        <source>... und %1 weitere.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) der Datei %1 wurden nicht uebernommen:</source>
        <translation>
            <numerusform>%n Video der Datei %1 wurde nicht übernommen:</numerusform>
            <numerusform>%n Videos der Datei %1 wurden nicht übernommen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Id ist keine Zahl im gueltigen Bereich.</source>
        <translation>Die ID ist keine Zahl im gültigen Bereich.</translation>
    </message>
    <message>
        <source>Der Verweis %1 ist keine Zahl im gueltigen Bereich.</source>
        <translation>Der Verweis %1 ist keine Zahl im gültigen Bereich.</translation>
    </message>
    <message>
        <source>Die Id kommt mehrfach vor.</source>
        <translation>Die ID kommt mehrfach vor.</translation>
    </message>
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
        <source>Die Datei %1 enthaelt NUL-Bytes: sie ist in UTF-16 oder UTF-32 geschrieben oder beschaedigt. Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz.</source>
        <translation>Die Datei %1 enthält NUL-Bytes: Sie ist in UTF-16 oder UTF-32 geschrieben oder beschädigt. Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz.</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>TK</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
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
        <translation>AP</translation>
    </message>
    <message>
        <source>Tor</source>
        <comment>goalkeeper position</comment>
        <translation>TW</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>AF</source>
        <comment>catching error</comment>
        <translation>AF</translation>
    </message>
    <message>
        <source>Zweikampf gewonnen</source>
        <translation>Zweikampf gewonnen</translation>
    </message>
    <message>
        <source>Abwehr gegen Kreis gewonnen</source>
        <translation>Abwehr gegen Kreis gewonnen</translation>
    </message>
    <message>
        <source>Wurf zugelassen</source>
        <translation>Wurf zugelassen</translation>
    </message>
    <message>
        <source>Zweikampf verloren</source>
        <translation>Zweikampf verloren</translation>
    </message>
    <message>
        <source>Abwehr gegen Kreis verloren</source>
        <translation>Abwehr gegen Kreis verloren</translation>
    </message>
    <message>
        <source> Unter dem Verein des Gegners: dieselben Spalten für seine Angriffe, während der Spieler abwehrt</source>
        <translation> Unter dem Verein des Gegners: dieselben Spalten für seine Angriffe, während der Spieler abwehrt</translation>
    </message>
    <message>
        <source>Video Nr. %1, Szene %2 (Zeile %3)</source>
        <translation>Video Nr. %1, Szene %2 (Zeile %3)</translation>
    </message>
</context>
</TS>
