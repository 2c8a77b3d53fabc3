<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>BX_DB_Action</name>
    <message>
        <source>Spieler: </source>
        <translation>Játékos: </translation>
    </message>
    <message>
        <source>Assist: </source>
        <translation>Gólpassz: </translation>
    </message>
</context>
<context>
    <name>BX_DB_ModelEntity</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Testsúly</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Játékhelyzet</translation>
    </message>
    <message>
        <source>Image Url</source>
        <translation>Kép URL-je</translation>
    </message>
</context>
<context>
    <name>BX_DB_OpenCVPlayer</name>
    <message>
        <source>No video file selected</source>
        <translation>Nincs kiválasztott videófájl</translation>
    </message>
    <message>
        <source>File could not be opened: %1</source>
        <translation>A fájl nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>Url could not be opened: %1</source>
        <translation>Az URL nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>A fájl nem található: %1</translation>
    </message>
</context>
<context>
    <name>BX_DB_Refusal</name>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird gerade von einem anderen Programm benutzt (zum Beispiel einer Sicherung oder einem zweiten Bron Tex). Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte versuchen Sie es in einem Moment erneut.</source>
        <translation>A(z) „%1” adatbázist éppen egy másik program használja (például egy biztonsági mentés vagy egy második Bron Tex). A módosításai nincsenek mentve, de megmaradnak: kérjük, próbálja újra egy pillanat múlva.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; oder ihr Ordner ist schreibgeschützt. Ihre Änderungen sind nicht gespeichert: Bitte heben Sie den Schreibschutz auf oder öffnen Sie eine Kopie an einem beschreibbaren Ort.</source>
        <translation>A(z) „%1” adatbázis vagy a mappája írásvédett. A módosításai nincsenek mentve: kérjük, szüntesse meg az írásvédelmet, vagy nyisson meg egy másolatot egy írható helyen.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger der Datenbank &quot;%1&quot; ist kein Platz mehr. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte schaffen Sie Platz und versuchen Sie es erneut.</source>
        <translation>A(z) „%1” adatbázis adathordozója megtelt. A módosításai nincsenek mentve, de megmaradnak: kérjük, szabadítson fel helyet, és próbálja újra.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; konnte nicht geschrieben werden; der Datenträger ist voll oder nicht erreichbar. Ihre Änderungen bleiben erhalten: Bitte prüfen Sie den Datenträger und versuchen Sie es erneut.</source>
        <translation>A(z) „%1” adatbázist nem sikerült írni; az adathordozó megtelt vagy nem érhető el. A módosításai megmaradnak: kérjük, ellenőrizze az adathordozót, és próbálja újra.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geöffnet werden. Bitte prüfen Sie, ob der Datenträger oder der Netzwerkordner erreichbar ist, und versuchen Sie es erneut.</source>
        <translation>A(z) „%1” adatbázis nem nyitható meg. Kérjük, ellenőrizze, hogy az adathordozó vagy a hálózati mappa elérhető-e, és próbálja újra.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist beschädigt. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</source>
        <translation>A(z) „%1” adatbázis megsérült. Kérjük, nyissa meg az adatbázis egy biztonsági másolatát.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; hat die Änderung abgelehnt. Bitte prüfen Sie Ihre Eingaben und versuchen Sie es erneut.</source>
        <translation>A(z) „%1” adatbázis elutasította a módosítást. Kérjük, ellenőrizze a bevitt adatokat, és próbálja újra.</translation>
    </message>
    <message>
        <source>Der Pfad der Datenbank &quot;%1&quot; ist zu lang; eine Datei mit so langem Namen kann Bron Tex weder öffnen noch anlegen. Bitte verschieben Sie die Datei in einen Ordner mit kürzerem Pfad oder geben Sie ihr einen kürzeren Namen.</source>
        <translation>A(z) „%1” adatbázis elérési útja túl hosszú; ilyen hosszú nevű fájlt a Bron Tex nem tud sem megnyitni, sem létrehozni. Kérjük, helyezze át a fájlt egy rövidebb elérési útú mappába, vagy adjon neki rövidebb nevet.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; oder ihr Ordner ist schreibgeschützt (zum Beispiel auf einem schreibgeschützten Datenträger oder Netzwerkordner). Bron Tex könnte darin nichts speichern und öffnet sie deshalb nicht; sie wurde nicht verändert. Bitte heben Sie den Schreibschutz auf oder kopieren Sie die Datei an einen beschreibbaren Ort und öffnen Sie die Kopie.</source>
        <translation>A(z) „%1” adatbázis vagy a mappája írásvédett (például írásvédett adathordozón vagy hálózati mappában van). A Bron Tex semmit sem tudna menteni benne, ezért nem nyitja meg; a fájl nem változott. Kérjük, szüntesse meg az írásvédelmet, vagy másolja a fájlt egy írható helyre, és nyissa meg a másolatot.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, dort unter einem anderen Namen (einer Verknüpfung auf dieselbe Datei). Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</source>
        <translation>A(z) „%1” adatbázis már meg van nyitva egy másik Bron Texben, ott egy másik néven (egy ugyanarra a fájlra mutató hivatkozáson keresztül). Két ablak nem írhat ugyanabba a fájlba: kérjük, zárja be ott a Bron Texet, vagy válasszon másik adatbázist.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde umbenannt, verschoben oder gelöscht, während sie geöffnet war. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die Datei unter diesem Namen an ihren Ort zurück (eine gelöschte zum Beispiel aus dem Papierkorb oder einer Sicherungskopie) und versuchen Sie es erneut.</source>
        <translation>A(z) „%1” adatbázist átnevezték, áthelyezték vagy törölték, miközben nyitva volt. A módosításai nincsenek mentve, de megmaradnak: kérjük, tegye vissza a fájlt ezen a néven a helyére (a törölt fájlt például a lomtárból vagy egy biztonsági másolatból), majd próbálja újra.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist beschädigt und wird nicht geöffnet; sie wurde nicht verändert. Bitte öffnen Sie eine Sicherungskopie der Datenbank.</source>
        <translation>A(z) „%1” fájl sérült, ezért a program nem nyitja meg; a fájl nem változott. Kérjük, nyissa meg az adatbázis egy biztonsági másolatát.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wurde gelöscht oder ersetzt, während sie geöffnet war; unter ihrem Namen liegt jetzt eine andere Datei, in die Bron Tex Ihre Änderungen nicht schreibt. Ihre Änderungen sind nicht gespeichert, bleiben aber erhalten: Bitte bringen Sie die bisherige Datei (oder eine Kopie von ihr) unter diesem Namen zurück und versuchen Sie es erneut.</source>
        <translation>A(z) „%1” adatbázist törölték vagy lecserélték, miközben nyitva volt; a nevén most egy másik fájl van, amelybe a Bron Tex nem írja be a módosításait. A módosításai nincsenek mentve, de megmaradnak: kérjük, tegye vissza ezen a néven a korábbi fájlt (vagy annak egy másolatát), majd próbálja újra.</translation>
    </message>
    <message>
        <source>In der Datenbank &quot;%1&quot; fehlt eine Zeile, die Sie geändert haben; die Datei wurde wohl durch eine ältere Kopie ersetzt. Die Änderung dieser Zeile ist nicht gespeichert, die Datei wurde nicht verändert: Bitte bringen Sie die aktuelle Datei unter diesem Namen zurück und geben Sie die Änderung erneut ein.</source>
        <translation>A(z) „%1” adatbázisból hiányzik egy sor, amelyet Ön módosított; a fájlt valószínűleg egy régebbi másolatra cserélték. Ennek a sornak a módosítása nincs mentve, a fájl nem változott: kérjük, tegye vissza ezen a néven az aktuális fájlt, majd adja meg újra a módosítást.</translation>
    </message>
</context>
<context>
    <name>BX_DB_TableModel</name>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Adatbázishiba: %1</translation>
    </message>
    <message>
        <source>- Ausloesehandlungen</source>
        <translation>- Figurák</translation>
    </message>
    <message>
        <source>- Playbooks</source>
        <translation>- Figuratárak</translation>
    </message>
    <message>
        <source>- Video-Clips</source>
        <translation>- Videóklipek</translation>
    </message>
    <message>
        <source>- Sammlung</source>
        <translation>- Gyűjtemény</translation>
    </message>
    <message>
        <source>- Ligen</source>
        <translation>- Bajnokságok</translation>
    </message>
    <message>
        <source>- Mannschaften</source>
        <translation>- Csapatkategóriák</translation>
    </message>
    <message>
        <source>- Positionen</source>
        <translation>- Posztok</translation>
    </message>
    <message>
        <source>- Saisons</source>
        <translation>- Idények</translation>
    </message>
    <message>
        <source>- Spiel-Situationen</source>
        <translation>- Játékhelyzetek</translation>
    </message>
    <message>
        <source>- Spiele</source>
        <translation>- Mérkőzések</translation>
    </message>
    <message>
        <source>- Spiel-Statistik Daten</source>
        <translation>- Mérkőzésstatisztikai adatok</translation>
    </message>
    <message>
        <source>- Spieler</source>
        <translation>- Játékosok</translation>
    </message>
    <message>
        <source>- Teams</source>
        <translation>- Csapatok</translation>
    </message>
    <message>
        <source>- Team-Spieler Daten</source>
        <translation>- Keretadatok</translation>
    </message>
    <message>
        <source>- Termine</source>
        <translation>- Időpontok</translation>
    </message>
    <message>
        <source>- Termin-Arten</source>
        <translation>- Időponttípusok</translation>
    </message>
    <message>
        <source>- Termin-Spieler Daten</source>
        <translation>- Jelenléti adatok</translation>
    </message>
    <message>
        <source>- Termin-Statusse</source>
        <translation>- Jelenléti állapotok</translation>
    </message>
    <message>
        <source>- Vereine</source>
        <translation>- Egyesületek</translation>
    </message>
    <message>
        <source>- Videos</source>
        <translation>- Videók</translation>
    </message>
    <message>
        <source>- URLs</source>
        <translation>- URL-ek</translation>
    </message>
    <message>
        <source>Entfernte Eintraege werden noch verwendet von:
%1
Es wurde nichts entfernt.</source>
        <translation>Az eltávolított bejegyzéseket még használják:
%1
A program semmit sem távolított el.</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpiele</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Hazai</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Vendég</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Típus</translation>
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
        <translation>Élő állapot beállítása: 
1. Aktív 
2. Csak támadás 
3. Csak védekezés 
4. Cserepad</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Poz</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Áll</translation>
    </message>
    <message>
        <source>Ang</source>
        <translation>Tám</translation>
    </message>
    <message>
        <source>Abw</source>
        <translation>Véd</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelSpieleHalbzeit</name>
    <message>
        <source>Es befindet sich kein Spieler mit der Nummer %1 im ausgewaehlten Team. Bitte fuegen Sie zuerst den entsprechenden Spieler hinzu.</source>
        <translation>A kiválasztott csapatban nincs %1 mezszámú játékos. Kérjük, először adja hozzá a megfelelő játékost.</translation>
    </message>
    <message>
        <source>Zahl des Angriffs</source>
        <translation>Támadás sorszáma</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTeams</name>
    <message>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poszt</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Greosse</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Testsúly</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Egyesület</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Csapatkategória</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Bajnokság</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Idény</translation>
    </message>
</context>
<context>
    <name>BX_DB_ViewModelTermine</name>
    <message>
        <source>Von</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_</source>
        <translation>Nincs rögzítve_ Nincs rögzítve_ Nincs rögzítve_ Nincs rögzítve_ Nincs rögzítve_ Nincs rögzítve_</translation>
    </message>
    <message>
        <source>_Bemerkung_</source>
        <translation>_Megjegyzés_</translation>
    </message>
</context>
<context>
    <name>BX_DataBase</name>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht geoeffnet werden.</source>
        <translation>A(z) „%1” adatbázis nem nyitható meg.</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poszt</translation>
    </message>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Adatbázishiba: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Soll darin eine neue Bron Tex Datenbank angelegt werden?</source>
        <translation>A(z) „%1” fájl üres. Létrehozzunk benne egy új Bron Tex-adatbázist?</translation>
    </message>
    <message>
        <source>Die leere Datei &quot;%1&quot; wurde nicht veraendert.</source>
        <translation>Az üres „%1” fájl nem módosult.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank. Sie wurde nicht veraendert.</source>
        <translation>A(z) „%1” fájl nem Bron Tex-adatbázis. Nem módosult.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist eine leere Datenbank. Soll darin eine neue Bron Tex Datenbank angelegt werden?</source>
        <translation>A(z) „%1” fájl egy üres adatbázis. Létrehozzunk benne egy új Bron Tex-adatbázist?</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde nicht veraendert.</source>
        <translation>A(z) „%1” fájl nem módosult.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Bron Tex Datenbank, sondern die Datenbank eines anderen Programms. Sollen die Tabellen von Bron Tex in diese Datei geschrieben werden?</source>
        <translation>A(z) „%1” fájl nem Bron Tex-adatbázis, hanem egy másik program adatbázisa. Beírjuk a Bron Tex tábláit ebbe a fájlba?</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; kann nicht eingerichtet werden: %2
Sie wurde nicht veraendert.</source>
        <translation>A(z) „%1” adatbázis nem állítható be: %2
Nem változott.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer &quot;%2&quot; seit %3.</source>
        <translation>A(z) „%1” adatbázis már meg van nyitva egy másik Bron Texben, a(z) „%2” számítógépen, %3 óta.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet, auf dem Computer &quot;%2&quot;.</source>
        <translation>A(z) „%1” adatbázis már meg van nyitva egy másik Bron Texben, a(z) „%2” számítógépen.</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; ist bereits in einem anderen Bron Tex geöffnet.</source>
        <translation>A(z) „%1” adatbázis már meg van nyitva egy másik Bron Texben.</translation>
    </message>
    <message>
        <source>Zwei Fenster dürfen nicht in dieselbe Datei schreiben: Bitte schließen Sie Bron Tex dort oder wählen Sie eine andere Datenbank.</source>
        <translation>Két ablak nem írhat ugyanabba a fájlba: kérjük, zárja be ott a Bron Texet, vagy válasszon másik adatbázist.</translation>
    </message>
    <message numerus="yes">
        <source>Datenbank ist jetzt auf dem neuesten Stand. Es wurden %n Eintraege bereinigt.</source>
        <translation>
            <numerusform>Az adatbázis most naprakész. A program %n bejegyzést tisztított meg.</numerusform>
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
        <translation>Bron Tex-adatbázis (*.bxdb);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Valóban be szeretné zárni a Bron Tex programot?</translation>
    </message>
    <message>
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
        <source>Fehler beim anlegen der Datenbank. Bron Tex kann nicht geoeffnet werden!</source>
        <translation>Hiba az adatbázis létrehozásakor. A Bron Tex nem indítható el!</translation>
    </message>
    <message>
        <source>Neue Datenbank anlegen</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Brontex - Version %1 - release date %2</source>
        <translation>Bron Tex - %1 verzió - kiadás dátuma: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Bron Tex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Verzió: %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Hilfe und Dokumentation: %1</source>
        <translation>&lt;br&gt;Súgó és dokumentáció: %1</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Adatbázis importálása</translation>
    </message>
    <message>
        <source>XML Datei (*.xml);;Alle Dateien (*.*)</source>
        <translation>XML-fájl (*.xml);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Datei %1 enthaelt keine gueltigen Datenbankeintraege.</source>
        <translation>A(z) %1 fájl nem tartalmaz érvényes adatbázis-bejegyzést.</translation>
    </message>
    <message>
        <source>Die Datei wurde nur angezeigt. Es wurde nichts in die Datenbank importiert.</source>
        <translation>A program csak megjelenítette a fájlt, az adatbázisba semmit sem importált.</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Játékosok</translation>
    </message>
    <message>
        <source>Vereine</source>
        <translation>Egyesületek</translation>
    </message>
    <message>
        <source>Mannschaften</source>
        <translation>Csapatkategóriák</translation>
    </message>
    <message>
        <source>Ligen</source>
        <translation>Bajnokságok</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Idények</translation>
    </message>
    <message>
        <source>Situationen</source>
        <translation>Játékhelyzetek</translation>
    </message>
    <message>
        <source>Datei wird gelesen ...</source>
        <translation>A fájl beolvasása ...</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>%1. verzió:</translation>
    </message>
    <message>
        <source>Hauptfenster</source>
        <translation>Főablak</translation>
    </message>
    <message>
        <source>Die sechs Ansichten stehen in einem gemeinsamen Rahmen mit Titelzeile, Export- und Übernehmen-Schaltflächen; die Kopfleiste wechselt zwischen ihnen, und die zuletzt gewählte Ansicht wird beim nächsten Start wieder geöffnet.</source>
        <translation>A hat nézet közös keretben áll, címsorral, Exportálás és Alkalmaz gombokkal; a fejléc vált közöttük, és a legutóbb választott nézet a következő indításkor újra megnyílik.</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Deutsch, Englisch, Ungarisch</source>
        <translation>Német, angol, magyar</translation>
    </message>
    <message>
        <source>Die Sprache kann im Menü während der Arbeit gewechselt werden; auch die Datei- und Druckdialoge folgen ihr.</source>
        <translation>A nyelv munka közben a menüben váltható; a fájl- és nyomtatási párbeszédablakok is követik.</translation>
    </message>
    <message>
        <source>Datenbank:</source>
        <translation>Adatbázis:</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Andere Datenbank wählen</source>
        <translation>Másik adatbázis választása</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Neue Datenbanken können im Menü angelegt und vorhandene geöffnet werden; eine Datei, die sich nicht öffnen lässt, lässt die bisherige Datenbank unberührt.</source>
        <translation>A menüben új adatbázis hozható létre és meglévő nyitható meg; a meg nem nyitható fájl érintetlenül hagyja az eddigi adatbázist.</translation>
    </message>
    <message>
        <source>Die bisherige Datenbank bleibt geöffnet.</source>
        <translation>Az eddigi adatbázis nyitva marad.</translation>
    </message>
    <message>
        <source>Die zuletzt verwendete Datenbank kann nicht geöffnet werden:
%1

Bitte legen Sie eine andere Datenbank an oder öffnen Sie eine.</source>
        <translation>A legutóbb használt adatbázis nem nyitható meg:
%1

Kérjük, hozzon létre egy másik adatbázist, vagy nyisson meg egyet.</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateSpieleAufzeichnung</name>
    <message>
        <source>Feld</source>
        <translation>Mezőny</translation>
    </message>
    <message>
        <source>Keinen Spieler mit dem Namen %1 gefunden.</source>
        <translation>Nincs %1 nevű játékos.</translation>
    </message>
</context>
<context>
    <name>BX_UI_DelegateTeams</name>
    <message>
        <source>Die Position &quot;%1&quot; ist nicht bekannt.

Bekannte Positionen: %2. Mehrere Positionen werden durch Komma getrennt, z. B. &quot;%3, %4&quot;.

Bitte korrigieren Sie die Eingabe oder verwerfen Sie sie mit Esc.</source>
        <translation>A(z) „%1” poszt ismeretlen.

Ismert posztok: %2. Több posztot vesszővel válasszon el, pl. „%3, %4”.

Kérjük, javítsa a bevitelt, vagy vesse el az Esc billentyűvel.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddALH</name>
    <message>
        <source>Auslösehandlung Details</source>
        <translation>Figura adatai</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Játékhelyzet</translation>
    </message>
    <message>
        <source>Auslösehandlung hinzufügen</source>
        <translation>Figura hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung existiert bereits in diesem Playbook und kann nicht nochmal hinzugefuegt werden</source>
        <translation>A figura már szerepel ebben a figuratárban, nem adható hozzá még egyszer</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich hinzugefuegt.</source>
        <translation>Figura hozzáadva.</translation>
    </message>
    <message>
        <source>Die Daten fuer die Ausloesehandlung %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>A(z) %1 figura adatai megváltoztak. Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddBase</name>
    <message>
        <source>Aenderungen uebenommen.</source>
        <translation>Módosítások alkalmazva.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddEntity</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Zusammenfügen</source>
        <translation>Összevonás</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Der Eintrag &lt;i&gt;%1&lt;/i&gt; wird noch verwendet von:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Er kann nicht entfernt werden.</source>
        <translation>A(z) &lt;i&gt;%1&lt;/i&gt; bejegyzést még használja:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Nem távolítható el.</translation>
    </message>
    <message>
        <source>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Ausloesehandlungen unwiederruflich loeschen?</source>
        <translation>A(z) &lt;i&gt;%1&lt;/i&gt; játékhelyzethez még a következő adatok tartoznak:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Mégis eltávolítja a bejegyzést, és véglegesen törli a kapcsolódó figurákat?</translation>
    </message>
    <message>
        <source>Zu der Spielsituation &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die Verknuepfungen unwiederruflich loeschen?</source>
        <translation>A(z) &lt;i&gt;%1&lt;/i&gt; játékhelyzethez még a következő adatok tartoznak:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Mégis eltávolítja a bejegyzést, és véglegesen törli a hivatkozásokat?</translation>
    </message>
    <message>
        <source>Zu dem Eintrag &lt;i&gt;%1&lt;/i&gt; sind noch folgende Daten abgespeichert:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Moechten Sie den Eintrag trotzdem entfernen und die verknuepften Daten unwiederruflich loeschen?</source>
        <translation>A(z) &lt;i&gt;%1&lt;/i&gt; bejegyzéshez még a következő adatok tartoznak:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;Mégis eltávolítja a bejegyzést, és véglegesen törli a kapcsolódó adatokat?</translation>
    </message>
    <message>
        <source>Beim entfernen der Verknuepfungen gab es einen Datenbank Fehler. Die Verknuepfungen konnten nicht entfernt werden.</source>
        <translation>Adatbázishiba történt a hivatkozások eltávolításakor. A hivatkozásokat nem sikerült eltávolítani.</translation>
    </message>
    <message>
        <source>Beim Zusammenfuegen der Verknuepfungen gab es einen Datenbank Fehler. Die Verknuepfungen konnten nicht zusammengefasst werden.</source>
        <translation>Adatbázishiba történt a hivatkozások összevonásakor. A hivatkozásokat nem sikerült összevonni.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Datenbank wurde geaendert. Moechten sie die Arnderungen speichern?</source>
        <translation>A bejegyzés módosításai még nincsenek mentve. Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddLesezeichen</name>
    <message>
        <source>Lesezeichen</source>
        <translation>Könyvjelző</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Lesezeichen hinzufügen</source>
        <translation>Könyvjelző hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Lesezeichen %1 erfolgreich hinzugefuegt.</source>
        <translation>A(z) %1 könyvjelző hozzáadva.</translation>
    </message>
    <message>
        <source>Das Lesezeichen %1 wurde geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>A(z) %1 könyvjelző megváltozott. Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Aenderungen uebernommen.</source>
        <translation>Módosítások alkalmazva.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddSpiel</name>
    <message>
        <source>Spiel Details</source>
        <translation>Mérkőzés adatai</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Hazai</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Vendég</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Csapat hozzáadása</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Anwurf</source>
        <translation>Kezdődobás</translation>
    </message>
    <message>
        <source>Spiel hinzufügen</source>
        <translation>Mérkőzés hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Heim-Mannschaft</source>
        <translation>Hazai csapat</translation>
    </message>
    <message>
        <source>Gast-Mannschaft</source>
        <translation>Vendégcsapat</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Csapat kiválasztása&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;Mérkőzés típusa&gt;</translation>
    </message>
    <message>
        <source>Spiel erfolgreich hinzugefuegt.</source>
        <translation>A mérkőzés sikeresen hozzáadva.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Spiel wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>A mérkőzés adatai megváltoztak. Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddSpieler</name>
    <message>
        <source>Spieler</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poszt</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Testsúly</translation>
    </message>
    <message>
        <source>Geb. Datum</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Spieler hinzufügen</source>
        <translation>Játékos hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Spieler %1 erfolgreich hinzugefuegt.</source>
        <translation>%1 játékos sikeresen hozzáadva.</translation>
    </message>
    <message>
        <source>Die Daten fuer den Spieler %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>%1 játékos adatai megváltoztak. Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddTeam</name>
    <message>
        <source>Team Details</source>
        <translation>Csapat adatai</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Egyesület</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Csapatkategória</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Bajnokság</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Idény</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Csapat hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Team bearbeiten</source>
        <translation>Csapat szerkesztése</translation>
    </message>
    <message>
        <source>Team hinzufuegen</source>
        <translation>Csapat hozzáadása</translation>
    </message>
    <message>
        <source>Das Team existiert bereits und kann nicht nochmal hinzugefuegt werden</source>
        <translation>A csapat már létezik, nem adható hozzá újra</translation>
    </message>
    <message>
        <source>Team erfolgreich hinzugefuegt.</source>
        <translation>A csapat sikeresen hozzáadva.</translation>
    </message>
    <message>
        <source>Das Team existiert bereits. Aenderungen koennen nicht uebernommen werden</source>
        <translation>A csapat már létezik. A módosítások nem alkalmazhatók</translation>
    </message>
    <message>
        <source>Die Daten fuer das Team %1 wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>A(z) %1 csapat adatai megváltoztak. Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddTermin</name>
    <message>
        <source>Termin Details</source>
        <translation>Időpont adatai</translation>
    </message>
    <message>
        <source>Einzeltermin</source>
        <translation>Egyszeri időpont</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Wöchentlich</source>
        <translation>Hetente</translation>
    </message>
    <message>
        <source>Erster Termin</source>
        <translation>Első időpont</translation>
    </message>
    <message>
        <source>Letzter Termin</source>
        <translation>Utolsó időpont</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Termin-Art</source>
        <translation>Időpont típusa</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation>Időpont hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>&lt;Wochentag&gt;</source>
        <translation>&lt;A hét napja&gt;</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Terminserie</source>
        <translation>Időpontsorozat</translation>
    </message>
    <message>
        <source>&lt;Termin Art&gt;</source>
        <translation>&lt;Időpont típusa&gt;</translation>
    </message>
    <message>
        <source>Zwischen dem ersten und dem letzten Termin liegt kein %1. Es wurde kein Termin hinzugefuegt.</source>
        <translation>Az első és az utolsó időpont között nincs %1. A program nem adott hozzá időpontot.</translation>
    </message>
    <message>
        <source>Termin erfolgreich hinzugefuegt.</source>
        <translation>Az időpont sikeresen hozzáadva.</translation>
    </message>
    <message>
        <source>Termine erfolgreich hinzugefuegt.</source>
        <translation>Az időpontok sikeresen hozzáadva.</translation>
    </message>
    <message>
        <source>Die Daten fuer den Termin wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>Az időpont adatai megváltoztak. Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_AddVideo</name>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Hazai</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Vendég</translation>
    </message>
    <message>
        <source>Team Hinzufügen</source>
        <translation>Csapat hozzáadása</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Auto complete</source>
        <translation>Automatikus kitöltés</translation>
    </message>
    <message>
        <source>Video hinzufügen</source>
        <translation>Videó hozzáadása</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Csapat kiválasztása&gt;</translation>
    </message>
    <message>
        <source>Die Videodatei %1 ist nicht verfuegbar.
Bitte ueberpruefen Sie, ob die Videodatei vorhanden und lesbar ist.</source>
        <translation>A(z) %1 videófájl nem érhető el.
Ellenőrizze, hogy a videófájl létezik és olvasható.</translation>
    </message>
    <message>
        <source>Video %1 erfolgreich hinzugefuegt.</source>
        <translation>A(z) %1 videó hozzáadva.</translation>
    </message>
    <message>
        <source>Die Daten fuer das Video wurden geaendert. Moechten Sie die Aenderungen speichern?</source>
        <translation>A videó adatai megváltoztak. Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Speicherort aendern</source>
        <translation>Hely módosítása</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Minden fájl (*.*)</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportClipsOpenCV</name>
    <message>
        <source>Exportiere: %1</source>
        <translation>Exportálás: %1</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Képkockasebesség:</translation>
    </message>
    <message>
        <source> [FPS]</source>
        <translation> [FPS]</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Felbontás:</translation>
    </message>
    <message>
        <source>width: </source>
        <translation>szélesség: </translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>height: </source>
        <translation>magasság: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Mp4 Datei (*.mp4)</source>
        <translation>MP4-fájl (*.mp4)</translation>
    </message>
    <message>
        <source>Video Sammlung exportieren</source>
        <translation>Videógyűjtemény exportálása</translation>
    </message>
    <message>
        <source>Mp4 Datei (*.mp4);;Zip Datei (*.zip)</source>
        <translation>MP4-fájl (*.mp4);;ZIP-fájl (*.zip)</translation>
    </message>
    <message>
        <source>Die Sammlung ist noch nicht vollstaendig exportiert. Moechten Sie den Export abbrechen?</source>
        <translation>A gyűjtemény exportálása még nem fejeződött be. Megszakítja az exportálást?</translation>
    </message>
    <message>
        <source>Video Sammlung export abgebrochen.</source>
        <translation>A videógyűjtemény exportálása megszakítva.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>A(z) %1 fájlt nem sikerült írni.</translation>
    </message>
    <message>
        <source>Video Sammlung erfolgreich exportiert.</source>
        <translation>A videógyűjtemény exportálása sikerült.</translation>
    </message>
    <message>
        <source>Das Zip-Archiv %1 konnte nicht geschrieben werden.</source>
        <translation>A(z) %1 ZIP-archívumot nem sikerült írni.</translation>
    </message>
    <message>
        <source>Bitte einen Dateinamen mit der Endung .mp4 oder .zip eingeben oder mit &quot;%1&quot; waehlen.</source>
        <translation>Írjon be egy .mp4 vagy .zip végű fájlnevet, vagy válasszon fájlt a(z) „%1” gombbal.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Dateinamen ein oder waehlen Sie eine Datei mit &quot;%1&quot;.</source>
        <translation>Írjon be egy fájlnevet, vagy válasszon fájlt a(z) „%1” gombbal.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; ist ungueltig. Bitte geben Sie einen anderen Namen ein.</source>
        <translation>A(z) „%1” fájlnév érvénytelen. Írjon be egy másik nevet.</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Dateinamen &quot;%1&quot; mit seinem ganzen Ordner an oder waehlen Sie die Datei mit &quot;%2&quot;.</source>
        <translation>A(z) „%1” fájlnevet a teljes mappájával együtt adja meg, vagy válassza ki a fájlt a(z) „%2” gombbal.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.</source>
        <translation>A(z) „%1” fájlnév nem .mp4 vagy .zip végű. Adja meg valamelyik végződést.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ExportDataBase</name>
    <message>
        <source>Auswahl</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Csapatok</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Időpontok</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Mérkőzések</translation>
    </message>
    <message>
        <source>Auslösehandlungen</source>
        <translation>Figurák</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Könyvjelzők</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Egyesület</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Csapatkategória</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Bajnokság</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Idény</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Heim-Team</source>
        <translation>Hazai csapat</translation>
    </message>
    <message>
        <source>Gast-Team</source>
        <translation>Vendégcsapat</translation>
    </message>
    <message>
        <source>Ausloesehandlungen</source>
        <translation>Figurák</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Játékhelyzet</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Es wurden keine Eintraege zum exportieren ausgewaehlt.</source>
        <translation>Nincs exportálásra kiválasztott bejegyzés.</translation>
    </message>
    <message>
        <source>Datenbank exportieren</source>
        <translation>Adatbázis exportálása</translation>
    </message>
    <message>
        <source>XML Datei (*.xml);;Alle Dateien (*.*)</source>
        <translation>XML-fájl (*.xml);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Hiba a(z) %1 fájl exportálásakor</translation>
    </message>
    <message>
        <source>Datenbank erfolgreich exportiert.</source>
        <translation>Az adatbázis exportálása sikerült.</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportPlayers</name>
    <message>
        <source>Has header row</source>
        <translation>Van fejlécsor</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Elfogadás</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>Name column</source>
        <translation>Név oszlop</translation>
    </message>
    <message>
        <source>Number column</source>
        <translation>Mezszám oszlop</translation>
    </message>
    <message>
        <source>Die Datei hat mehr als %1 Zeilen: die Zeilen ab Zeile %2 wurden nicht gelesen.</source>
        <translation>A fájl több mint %1 sorból áll: a(z) %2. sortól kezdődő sorokat a program nem olvasta be.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie ist kein UTF-8-Text.</source>
        <translation>A(z) %1. sor kimaradt: nem UTF-8 szöveg.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: der Name enthaelt Steuerzeichen.</source>
        <translation>A(z) %1. sor kimaradt: a név vezérlőkaraktereket tartalmaz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: ein Anfuehrungszeichen wird nicht geschlossen.</source>
        <translation>A(z) %1. sor kimaradt: egy idézőjel nincs lezárva.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: sie hat weniger als %2 Felder.</source>
        <translation>A(z) %1. sor kimaradt: kevesebb mint %2 mezőből áll.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde nicht uebernommen: das Namensfeld ist leer.</source>
        <translation>A(z) %1. sor kimaradt: a név mezője üres.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde ohne Nummer uebernommen: &quot;%2&quot; ist keine Trikotnummer von 0 bis 99.</source>
        <translation>A(z) %1. sor mezszám nélkül került át: „%2” nem 0 és 99 közötti mezszám.</translation>
    </message>
    <message>
        <source>Zeile %1 wurde mit gekuerztem Namen uebernommen: ein Name hat hoechstens %2 Zeichen.</source>
        <translation>A(z) %1. sor rövidített névvel került át: egy név legfeljebb %2 karakter hosszú lehet.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 steht schon in Zeile %3.</source>
        <translation>A(z) %1. sor: „%2” már szerepel a(z) %3. sorban.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 ist bereits im Kader.</source>
        <translation>A(z) %1. sor: „%2” már a keretben van.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 wurde keinem Spieler zugeordnet und nicht in den Kader uebernommen.</source>
        <translation>A(z) %1. sor kimaradt: „%2” egyetlen játékoshoz sem tartozik, így nem került be a keretbe.</translation>
    </message>
    <message numerus="yes">
        <source>Die Datei ist groesser als %1 MB: nur die ersten %n Zeilen wurden gelesen, der Rest der Datei nicht.</source>
        <translation>
            <numerusform>A fájl nagyobb %1 MB-nál: a program csak az első %n sorát olvasta be, a fájl többi részét nem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weitere Zeilen wurden ausgelassen oder geaendert.</source>
        <translation>
            <numerusform>További %n sor kimaradt vagy módosult.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bron Tex uebernimmt %1 von %n Zeilen.</source>
        <translation>
            <numerusform>%n sorból %1 kerül át.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_ImportVideoTracker</name>
    <message>
        <source>Video Tracker Datei (*.xml)</source>
        <translation>Videókövető fájl (*.xml)</translation>
    </message>
    <message>
        <source>Ausgewählte Videos importieren</source>
        <translation>Kijelölt videók importálása</translation>
    </message>
    <message>
        <source>Team hinzufügen</source>
        <translation>Csapat hozzáadása</translation>
    </message>
    <message>
        <source>XML Datei einlesen</source>
        <translation>XML-fájl beolvasása</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>mind</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Heim-Mannschaft</source>
        <translation>Hazai csapat</translation>
    </message>
    <message>
        <source>Gast-Mannschaft</source>
        <translation>Vendégcsapat</translation>
    </message>
    <message>
        <source>&lt;Mannschaft auswaehlen&gt;</source>
        <translation>&lt;Csapat kiválasztása&gt;</translation>
    </message>
    <message>
        <source>Video Tracker Clips Importieren</source>
        <translation>Videókövető klipek importálása</translation>
    </message>
    <message>
        <source>Video Tracker File (*.xml);;Alle Dateien(*.*)</source>
        <translation>Videókövető fájl (*.xml);;Minden fájl (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) konnten nicht in die Datenbank geschrieben werden.</source>
        <translation>
            <numerusform>%n videót nem sikerült az adatbázisba írni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Videos erfolgreich importiert.</source>
        <translation>A videók importálása sikerült.</translation>
    </message>
    <message>
        <source>Einige Videos konnten nicht importiert werden, weil keine Mannschaft zugeordnet war.</source>
        <translation>Néhány videót nem sikerült importálni, mert hiányzik a csapatuk.</translation>
    </message>
    <message>
        <source>Die Videos konnten nicht importiert werden, weil keine Mannschaften zugeordnet waren.</source>
        <translation>A videókat nem sikerült importálni, mert hiányzik a csapatuk.</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Heimteam.</source>
        <translation>
            <numerusform>%n videónak nincs hazai csapata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Gastteam.</source>
        <translation>
            <numerusform>%n videónak nincs vendégcsapata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) ohne Heimteam und Gastteam.</source>
        <translation>
            <numerusform>%n videónak sem hazai csapata, sem vendégcsapata nincs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Datei wird gelesen ...</source>
        <translation>A fájl beolvasása ...</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_MergeEntity</name>
    <message>
        <source>Neuer Name</source>
        <translation>Új név</translation>
    </message>
    <message>
        <source>Zusammenfügen</source>
        <translation>Összevonás</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Situationen zusammenfassen</source>
        <translation>Játékhelyzetek összevonása</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_PrintTermine</name>
    <message>
        <source>Auswahl</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Csapat:</translation>
    </message>
    <message>
        <source>Saison:</source>
        <translation>Idény:</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Teljes idény</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Bajnoki mérkőzés</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Kupamérkőzés</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Edzőmérkőzés</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Rendezvény</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Összefoglaló</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Pdf exportieren</source>
        <translation>PDF exportálása</translation>
    </message>
    <message>
        <source>Kalender exportieren</source>
        <translation>Naptár exportálása</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>&lt;Saison auswaehlen&gt;</source>
        <translation>&lt;Idény kiválasztása&gt;</translation>
    </message>
    <message>
        <source>&lt;Team auswaehlen&gt;</source>
        <translation>&lt;Csapat kiválasztása&gt;</translation>
    </message>
    <message>
        <source>Trainingsplan exportieren</source>
        <translation>Edzésterv exportálása</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF-fájl (*.pdf);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Trainingsplan erfolgreich exportiert.</source>
        <translation>Az edzésterv exportálása sikerült.</translation>
    </message>
    <message>
        <source>ICS Datei (*.ics);;CSV Datei (*.csv);;Alle Dateien (*.*)</source>
        <translation>ICS-fájl (*.ics);;CSV-fájl (*.csv);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Termine exportieren</source>
        <translation>Időpontok exportálása</translation>
    </message>
    <message>
        <source>Termine erfolgreich exportiert.</source>
        <translation>Az időpontok exportálása sikerült.</translation>
    </message>
    <message>
        <source>Trainingsplan: %1</source>
        <translation>Edzésterv: %1</translation>
    </message>
</context>
<context>
    <name>BX_UI_Dialog_SetupIO</name>
    <message>
        <source>Brontex - Startbildschirm</source>
        <translation>Bron Tex - Kezdőképernyő</translation>
    </message>
    <message>
        <source>Neue Datenbank anlegen</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <source>Datenbank öffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <source>Bron Tex beenden</source>
        <translation>Kilépés a Bron Tex programból</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)</source>
        <translation>Bron Tex-adatbázis (*.bxdb);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brontex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Version %1, %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Bron Tex&lt;/b&gt;&lt;br&gt;&lt;br&gt;Verzió: %1, %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Herausgeber: Marevo&lt;br&gt;Bron Tex - die Datenbank f&amp;uuml;r Handballtrainer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kiadó: Marevo&lt;br&gt;Bron Tex - az adatbázis kézilabdaedzőknek.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <source>Do you really want to close Bron Tex?</source>
        <translation>Valóban be szeretné zárni a Bron Tex programot?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>BX_UI_PaintWidget</name>
    <message>
        <source>Abschluss</source>
        <translation>Lövés</translation>
    </message>
    <message>
        <source>Lauf- und Ballweg</source>
        <translation>Futás labdával</translation>
    </message>
    <message>
        <source>Laufweg</source>
        <translation>Futásút</translation>
    </message>
    <message>
        <source>Passweg</source>
        <translation>Átadás</translation>
    </message>
    <message>
        <source>Angreifer</source>
        <translation>Támadó</translation>
    </message>
    <message>
        <source>Abwehrspieler</source>
        <translation>Védő</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Elzárás</translation>
    </message>
    <message>
        <source>Huetchen</source>
        <translation>Bója</translation>
    </message>
    <message>
        <source>Koordinationsleiter</source>
        <translation>Koordinációs létra</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Karikák</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Labda</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Sokszög</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Számozás</translation>
    </message>
</context>
<context>
    <name>BX_UI_ReadProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_PlaybookBody</name>
    <message>
        <source>Playbook</source>
        <translation>Figuratár</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Spielsituation</source>
        <translation>Játékhelyzet</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Importieren von ...</source>
        <translation>Importálás innen ...</translation>
    </message>
    <message>
        <source>Rueckgaengig</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Auswaehlen</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Angreifer</source>
        <translation>Támadó</translation>
    </message>
    <message>
        <source>Abwehrspieler</source>
        <translation>Védő</translation>
    </message>
    <message>
        <source>Sperre</source>
        <translation>Elzárás</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Labda</translation>
    </message>
    <message>
        <source>Laufweg: Gerade</source>
        <translation>Futásút: egyenes</translation>
    </message>
    <message>
        <source>Lauf und Ballweg: Gerade</source>
        <translation>Futás labdával: egyenes</translation>
    </message>
    <message>
        <source>Laufweg: Bogen</source>
        <translation>Futásút: ív</translation>
    </message>
    <message>
        <source>Lauf und Ballweg: Bogen</source>
        <translation>Futás labdával: ív</translation>
    </message>
    <message>
        <source>Laufweg und Ballweg: Bogen</source>
        <translation>Futás labdával: ív</translation>
    </message>
    <message>
        <source>Passweg</source>
        <translation>Átadás</translation>
    </message>
    <message>
        <source>Abschluss</source>
        <translation>Lövés</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Számozás</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Sokszög</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Huetchen</source>
        <translation>Bója</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Karikák</translation>
    </message>
    <message>
        <source>Leiter</source>
        <translation>Létra</translation>
    </message>
    <message>
        <source>&lt;&lt;NoEntity&gt;&gt;</source>
        <translation>&lt;&lt;nincs bejegyzés&gt;&gt;</translation>
    </message>
    <message>
        <source>Ausloesehandlung wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>A figura megváltozott. Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Situationen</source>
        <translation>Játékhelyzetek</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importálás</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_PlaybookBodyFrame</name>
    <message>
        <source>Fortsetzung</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternatíva</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung hat bereits die groesste moegliche Zahl an Bildern oder Ebenen.</source>
        <translation>A figura már a lehető legtöbb képet vagy szintet tartalmazza.</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung ist zu tief verschachtelt oder hat zu viele Bilder (hoechstens %1 Ebenen und %2 Bilder) und kann nicht angezeigt werden.</source>
        <translation>A figura túl mélyen egymásba ágyazott vagy túl sok képe van (legfeljebb %1 szint és %2 kép), ezért nem jeleníthető meg.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Spiel</name>
    <message>
        <source>Beim aktuellen Spiel wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie ein neues Spiel erstellen.</source>
        <translation>Az aktuális mérkőzés megváltozott. Kérjük, először mentse a módosításokat, mielőtt új mérkőzést hoz létre.</translation>
    </message>
    <message>
        <source>Vorlage exportieren</source>
        <translation>Sablon exportálása</translation>
    </message>
    <message>
        <source>Auswertung exportieren</source>
        <translation>Kiértékelés exportálása</translation>
    </message>
    <message>
        <source>Vorlage erfolgreich exportiert.</source>
        <translation>A sablon exportálása sikerült.</translation>
    </message>
    <message>
        <source>Auswertung erfolgreich exportiert.</source>
        <translation>A kiértékelés exportálása sikerült.</translation>
    </message>
    <message>
        <source>Datum %1:  %2 - %3   Halbzeit:___</source>
        <translation>Dátum %1:  %2 - %3   Félidő:___</translation>
    </message>
    <message>
        <source>Datum %1:  %2 - %3</source>
        <translation>Dátum %1:  %2 - %3</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBody</name>
    <message>
        <source>Aufzeichnung</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>1. Halbzeit</source>
        <translation>1. félidő</translation>
    </message>
    <message>
        <source>2. Halbzeit</source>
        <translation>2. félidő</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Kiértékelés</translation>
    </message>
    <message>
        <source>Spiel Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>A mérkőzés módosításai még nincsenek mentve. Menti a módosításokat?</translation>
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
        <translation>Rögzítés indítása</translation>
    </message>
    <message>
        <source>Halbzeit:</source>
        <translation>Félidő:</translation>
    </message>
    <message>
        <source>1. Halbzeit</source>
        <translation>1. félidő</translation>
    </message>
    <message>
        <source>2. Halbzeit</source>
        <translation>2. félidő</translation>
    </message>
    <message>
        <source>Auto save</source>
        <translation>Automatikus mentés</translation>
    </message>
    <message>
        <source>Anwurf:</source>
        <translation>Kezdődobás:</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Ellenfél</translation>
    </message>
    <message>
        <source>Stoppuhr:</source>
        <translation>Stopper:</translation>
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
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Aufzeichnung beenden</source>
        <translation>Rögzítés befejezése</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungStatus</name>
    <message>
        <source>Aktiv</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Nur Angriff</source>
        <translation>Csak támadás</translation>
    </message>
    <message>
        <source>Nur Abwehr</source>
        <translation>Csak védekezés</translation>
    </message>
    <message>
        <source>Auswechselbank</source>
        <translation>Cserepad</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungen</name>
    <message>
        <source>zurück</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Spielstand</source>
        <translation>Állás</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Angriff:</source>
        <translation>Támadás:</translation>
    </message>
    <message>
        <source>Positions-
angriff</source>
        <translation>Felállt
támadás</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1. hullám</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2. hullám</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3. hullám</translation>
    </message>
    <message>
        <source>Schnelle
Mitte</source>
        <translation>Gyors
középkezdés</translation>
    </message>
    <message>
        <source>zurück
setzen</source>
        <translation>Vissza-
állítás</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Gól</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Kihagyott
lövés</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Gólpassz</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Átadási
hiba</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Labda-
átvételi hiba</translation>
    </message>
    <message>
        <source>Offensiv
Foul</source>
        <translation>Támadó szabály-
talanság</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Lépés-
hiba</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Kétszer
indulás</translation>
    </message>
    <message>
        <source>Passives
Spiel</source>
        <translation>Passzív
játék</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kapuelőtérbe
lépés</translation>
    </message>
    <message>
        <source>Parade
Block</source>
        <translation>Védés/
blokk</translation>
    </message>
    <message>
        <source>Wurf
zugelassen</source>
        <translation>Lövést
engedett</translation>
    </message>
    <message>
        <source>Ball
abgefangen</source>
        <translation>Labda-
szerzés</translation>
    </message>
    <message>
        <source>Zuordnungs-
fehler</source>
        <translation>Hozzárendelési
hiba</translation>
    </message>
    <message>
        <source>Zweikampf
gewonnen</source>
        <translation>Megnyert
párharc</translation>
    </message>
    <message>
        <source>Zweikampf
verloren</source>
        <translation>Elvesztett
párharc</translation>
    </message>
    <message>
        <source>Abwehr gegen
Kreis gewonnen</source>
        <translation>Beálló elleni
védekezés sikeres</translation>
    </message>
    <message>
        <source>Abwehr gegen
Kreis verloren</source>
        <translation>Beálló elleni
védekezés sikertelen</translation>
    </message>
    <message>
        <source>Abwehr erfassen</source>
        <translation>Védekezés</translation>
    </message>
    <message>
        <source>Wurfposition erfassen</source>
        <translation>Lövés helye</translation>
    </message>
    <message>
        <source>(%1) Angriff %2:  </source>
        <translation>(%1) %2. támadás:  </translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAufzeichnungen2</name>
    <message>
        <source>Team</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <source>Der Spieler %1 hat bereits Spieldaten. Wollen Sie den Spieler trotzdem entfernen</source>
        <translation>A(z) %1 játékosnak már vannak mérkőzésadatai. Mégis eltávolítja a játékost?</translation>
    </message>
    <message>
        <source>Die Spieler %1 haben bereits Spieldaten. Wollen Sie die Spieler trotzdem entfernen</source>
        <translation>A(z) %1 játékosoknak már vannak mérkőzésadatai. Mégis eltávolítja a játékosokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyAuswertungen</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>TáH</translation>
    </message>
    <message>
        <source>WE</source>
        <translation>LH</translation>
    </message>
    <message>
        <source>FQ</source>
        <translation>HA</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Ellenfél</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Kiértékelés</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Támadások</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Torwürfe</source>
        <translation>Kapura lövések</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Mezőnygólok</translation>
    </message>
    <message>
        <source>Fehlwürfe</source>
        <translation>Kihagyott lövések</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technikai hibák</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Labdakezelési hibák</translation>
    </message>
    <message>
        <source>Angriffe ohne Abschluss (%)</source>
        <translation>Hibaarány (%)</translation>
    </message>
    <message>
        <source>Wurfeffektivität (%)</source>
        <translation>Lövéshatékonyság (%)</translation>
    </message>
    <message>
        <source>Angriffseffektivität</source>
        <translation>Támadáshatékonyság (%)</translation>
    </message>
    <message>
        <source>Positionsangriff</source>
        <translation>Felállt támadás</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1. hullám</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2. hullám</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3. hullám</translation>
    </message>
    <message>
        <source>Schnelle Mitte</source>
        <translation>Gyors középkezdés</translation>
    </message>
    <message>
        <source>Spielfeld anzeigen</source>
        <translation>Pálya mutatása</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyHalbzeit</name>
    <message>
        <source>Anzahl Angriffe</source>
        <translation>Támadások száma</translation>
    </message>
    <message>
        <source>Abwehr anzeigen</source>
        <translation>Védekezés mutatása</translation>
    </message>
    <message>
        <source>Spielfeld anzeigen</source>
        <translation>Pálya mutatása</translation>
    </message>
    <message>
        <source>Moechten sie die Angriffe %1 - %2 wirklich entfernen?</source>
        <translation>Valóban eltávolítja a(z) %1 - %2. támadást?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_SpielBodyHalbzeiten</name>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Angriff</source>
        <translation>Támadás</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Védekezés</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Nur Angriff</source>
        <translation>Csak támadás</translation>
    </message>
    <message>
        <source>Nur Abwehr</source>
        <translation>Csak védekezés</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passzív</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Gól</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Kihagyott lövés</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Gólpassz</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Átadási hiba</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Labdaátvételi hiba</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Offensiv Foul</source>
        <translation>Támadó szabálytalanság</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Lépéshiba</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Kétszer indulás</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kapuelőtérbe lépés</translation>
    </message>
    <message>
        <source>Passives Spiel</source>
        <translation>Passzív játék</translation>
    </message>
    <message>
        <source>Block/Parade</source>
        <translation>Blokk/védés</translation>
    </message>
    <message>
        <source>Wurf/Tor zugelassen</source>
        <translation>Lövést/gólt engedett</translation>
    </message>
    <message>
        <source>Ball abgefangen</source>
        <translation>Labdaszerzés</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Hozzárendelési hiba</translation>
    </message>
    <message>
        <source>Zweikampf gewonnen</source>
        <translation>Megnyert párharc</translation>
    </message>
    <message>
        <source>Zweikampf verloren</source>
        <translation>Elvesztett párharc</translation>
    </message>
    <message>
        <source>Kreis verteidigt</source>
        <translation>Beálló elleni védekezés sikeres</translation>
    </message>
    <message>
        <source>Kreis verloren</source>
        <translation>Beálló elleni védekezés sikertelen</translation>
    </message>
    <message>
        <source>Zuruecksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>7m Fehlwurf</source>
        <translation>Kihagyott 7m-es</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Team</name>
    <message>
        <source>Kader imortieren</source>
        <translation>Keret importálása</translation>
    </message>
    <message>
        <source>Kader exportieren</source>
        <translation>Keret exportálása</translation>
    </message>
    <message>
        <source>Anwesenheit exportieren</source>
        <translation>Jelenlét exportálása</translation>
    </message>
    <message>
        <source>Statistik exportieren</source>
        <translation>Statisztika exportálása</translation>
    </message>
    <message>
        <source>Export to pdf</source>
        <translation>Exportálás PDF-be</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Kader erfolgreich exportiert.</source>
        <translation>A keret exportálása sikerült.</translation>
    </message>
    <message>
        <source>Anwesenheit erfolgreich exportiert.</source>
        <translation>A jelenlét exportálása sikerült.</translation>
    </message>
    <message>
        <source>Statistik erfolgreich exportiert.</source>
        <translation>A statisztika exportálása sikerült.</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF-fájl (*.pdf);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Hiba a(z) %1 fájl exportálásakor</translation>
    </message>
    <message>
        <source>Statistikdatei exportieren</source>
        <translation>Statisztikafájl exportálása</translation>
    </message>
    <message>
        <source>Kaderdatei oeffnen</source>
        <translation>Keretfájl megnyitása</translation>
    </message>
    <message>
        <source>Kader: %1 - %2 - %3</source>
        <translation>Keret: %1 - %2 - %3</translation>
    </message>
    <message>
        <source>Anwesenheit: %1</source>
        <translation>Jelenlét: %1</translation>
    </message>
    <message>
        <source>Spielleistung: %1</source>
        <translation>Játékteljesítmény: %1</translation>
    </message>
    <message>
        <source>Anwesenheitsdatei exportieren</source>
        <translation>Jelenléti fájl exportálása</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBody</name>
    <message>
        <source>Spieler</source>
        <translation>Játékosok</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Jelenlét</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Magasság:</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Testsúly</translation>
    </message>
    <message>
        <source> Kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Geburtsdatum:</source>
        <translation>Születési dátum:</translation>
    </message>
    <message>
        <source>Steckbrief:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>_Neuer Spieler %1</source>
        <translation>_Új játékos %1</translation>
    </message>
    <message>
        <source>Team Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>A csapat módosításai még nincsenek mentve. Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Kaderdatei oeffnen</source>
        <translation>Keretfájl megnyitása</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Alle Dateien(*.*)</source>
        <translation>CSV (*.csv);;Minden fájl (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>Bron Tex hat %1 von %n Zeilen der Datei in den Kader uebernommen.</source>
        <translation>
            <numerusform>A fájl %n sorából %1 került be a keretbe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyAttendance</name>
    <message>
        <source>Anwesenheit</source>
        <translation>Jelenlét</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Teljes idény</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Bajnoki</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Kupa</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Edzőmérkőzés</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Rendezvény</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Jelen</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passzív</translation>
    </message>
    <message>
        <source>Entschuldigt</source>
        <translation>Igazolt</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Igazolatlan</translation>
    </message>
    <message>
        <source>Verletzt</source>
        <translation>Sérült</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyImageFrame</name>
    <message>
        <source>Foto hierher ziehen</source>
        <translation>Húzza ide a fényképet</translation>
    </message>
    <message>
        <source>Das Foto %1 konnte nicht gespeichert werden.</source>
        <translation>A(z) %1 fényképet nem sikerült menteni.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamBodyStatistics</name>
    <message>
        <source>Spielleistung</source>
        <translation>Játékteljesítmény</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Teljes idény</translation>
    </message>
    <message>
        <source>Positionsangriff</source>
        <translation>Felállt támadás</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>1. Welle</source>
        <translation>1. hullám</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Bajnoki</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Kupa</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Edzőmérkőzés</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>2. Welle</source>
        <translation>2. hullám</translation>
    </message>
    <message>
        <source>Angriffseffektivität</source>
        <translation>Támadáshatékonyság</translation>
    </message>
    <message>
        <source>Wurfeffektivität</source>
        <translation>Lövéshatékonyság</translation>
    </message>
    <message>
        <source>Fehlerquote</source>
        <translation>Hibaarány</translation>
    </message>
    <message>
        <source>3. Welle</source>
        <translation>3. hullám</translation>
    </message>
    <message>
        <source>Schnelle Mitte</source>
        <translation>Gyors középkezdés</translation>
    </message>
    <message>
        <source>AE - Gegner</source>
        <translation>TáH - ellenfél</translation>
    </message>
    <message>
        <source>WE - Gegner</source>
        <translation>LH - ellenfél</translation>
    </message>
    <message>
        <source>FQ - Gegner</source>
        <translation>HA - ellenfél</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TeamPrinter</name>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Bajnoki mérkőzés</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Kupamérkőzés</translation>
    </message>
    <message>
        <source>Testspiel</source>
        <translation>Edzőmérkőzés</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Rendezvény</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Támadások</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Mezőnygólok</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Gólpasszok</translation>
    </message>
    <message>
        <source>Fehlwürfe</source>
        <translation>Kihagyott lövések</translation>
    </message>
    <message>
        <source>7m Tore</source>
        <translation>7m-es gólok</translation>
    </message>
    <message>
        <source>7m Fehlwürfe</source>
        <translation>Kihagyott 7m-esek</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Labdakezelési hibák</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technikai hibák</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Védekezés</translation>
    </message>
    <message>
        <source>Gegentore</source>
        <translation>Kapott gólok</translation>
    </message>
    <message>
        <source>Gegner Fehlwürfe</source>
        <translation>Ellenfél kihagyott lövései</translation>
    </message>
    <message>
        <source>Gegner 7m Tore</source>
        <translation>Ellenfél 7m-es góljai</translation>
    </message>
    <message>
        <source>Gegner 7m Fehlwürfe</source>
        <translation>Ellenfél kihagyott 7m-esei</translation>
    </message>
    <message>
        <source>Gegner Abspielfehler</source>
        <translation>Ellenfél labdakezelési hibái</translation>
    </message>
    <message>
        <source>Gegner Technische Fehler</source>
        <translation>Ellenfél technikai hibái</translation>
    </message>
    <message>
        <source>Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung</source>
        <translation>Név,Mezszám,Poszt,Profil,Magasság,Testsúly,Születési dátum,Megjegyzés</translation>
    </message>
    <message>
        <source>Datum, Termin, Inhalt, Status, Bemerkung</source>
        <translation>Dátum, Időpont típusa, Tartalom, Állapot, Megjegyzés</translation>
    </message>
    <message>
        <source>Name, Gesamt</source>
        <translation>Név, Összesen</translation>
    </message>
    <message>
        <source>Datum, Spiel</source>
        <translation>Dátum, Mérkőzés</translation>
    </message>
    <message>
        <source>Name, Spiele, Angriffseffektivität, Wurfeffektivität, Fehlerquote, Angriffseffektivität Gegner, Wurfeffektivität Gegner, Fehlerquote Gegner</source>
        <translation>Név, Mérkőzések, Támadáshatékonyság, Lövéshatékonyság, Hibaarány, Ellenfél támadáshatékonysága, Ellenfél lövéshatékonysága, Ellenfél hibaaránya</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_Termin</name>
    <message>
        <source>Beim aktuellen Termin wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie einen neuen Termin erstellen.</source>
        <translation>Az aktuális időpont megváltozott. Kérjük, először mentse a módosításokat, mielőtt új időpontot hoz létre.</translation>
    </message>
    <message>
        <source>Trainingsplan exportieren</source>
        <translation>Edzésterv exportálása</translation>
    </message>
    <message>
        <source>Kader imortieren</source>
        <translation>Keret importálása</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_TerminBody</name>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Zusammenfassung:</source>
        <translation>Összefoglaló:</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Termin Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>Az időpontok módosításai még nincsenek mentve. Menti a módosításokat?</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoTool</name>
    <message>
        <source>Video Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?</source>
        <translation>A videók módosításai még nincsenek mentve. Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Beim aktuellen Video wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, bevor Sie ein neues Video erstellen.</source>
        <translation>Az aktuális videó megváltozott. Kérjük, előbb mentse a módosításokat, mielőtt új videót hoz létre.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBody</name>
    <message>
        <source>Die Aenderungen am Video und an den Clips wurden nicht gespeichert.</source>
        <translation>A program nem mentette a videón és a klipeken végzett módosításokat.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyClip</name>
    <message>
        <source>Zeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Verein 1</source>
        <translation>1. egyesület</translation>
    </message>
    <message>
        <source>Verein 2</source>
        <translation>2. egyesület</translation>
    </message>
    <message>
        <source>Spieler 1</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Spieler 2</source>
        <translation>2. játékos</translation>
    </message>
    <message>
        <source>Auslösehandlung</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Játékhelyzet</translation>
    </message>
    <message>
        <source>Ansicht auf/zu klappen</source>
        <translation>Nézet kibontása/összecsukása</translation>
    </message>
    <message>
        <source>Fenster entkoppeln</source>
        <translation>Ablak leválasztása</translation>
    </message>
    <message>
        <source>Szenen-Editor</source>
        <translation>Jelenetszerkesztő</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyController</name>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Letzte Szene</source>
        <translation>Előző jelenet</translation>
    </message>
    <message>
        <source>Zurueck spulen</source>
        <translation>Visszatekerés</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lejátszás/Szünet</translation>
    </message>
    <message>
        <source>Vor spulen</source>
        <translation>Előretekerés</translation>
    </message>
    <message>
        <source>Naechste Szene</source>
        <translation>Következő jelenet</translation>
    </message>
    <message>
        <source>Szene speichern</source>
        <translation>Jelenet mentése</translation>
    </message>
    <message>
        <source>Spielfilm Modus:
Szenen nacheinander abspielen</source>
        <translation>Filmmód:
Jelenetek lejátszása egymás után</translation>
    </message>
    <message>
        <source>Cycle Modus:
Szene wiederholen</source>
        <translation>Ismétlő mód:
Jelenet ismétlése</translation>
    </message>
    <message>
        <source>Ansicht auf/zu klappen</source>
        <translation>Nézet kibontása/összecsukása</translation>
    </message>
    <message>
        <source>Fenster entkoppeln</source>
        <translation>Ablak leválasztása</translation>
    </message>
    <message>
        <source>Videofenster entkoppeln</source>
        <translation>Videóablak leválasztása</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 0.25 x</source>
        <translation>Lejátszási sebesség: 0,25 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 0.50 x</source>
        <translation>Lejátszási sebesség: 0,50 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 1.00 x</source>
        <translation>Lejátszási sebesség: 1,00 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 2.00 x</source>
        <translation>Lejátszási sebesség: 2,00 x</translation>
    </message>
    <message>
        <source>Abspielgeschwindigkeit: 4.00 x</source>
        <translation>Lejátszási sebesség: 4,00 x</translation>
    </message>
    <message>
        <source>Vor/zurueck-Spuelzeit erhoehen</source>
        <translation>Tekerési lépés növelése</translation>
    </message>
    <message>
        <source>Vor/zurueck-Spuelzeit verringern</source>
        <translation>Tekerési lépés csökkentése</translation>
    </message>
    <message>
        <source>Aufnahme Startzeitpunkt erhoehen</source>
        <translation>Felvétel kezdetének növelése</translation>
    </message>
    <message>
        <source>Aufnahme Startzeitpunkt verringern</source>
        <translation>Felvétel kezdetének csökkentése</translation>
    </message>
    <message>
        <source>Aufnahme Endzeitpunkt erhoehen</source>
        <translation>Felvétel végének növelése</translation>
    </message>
    <message>
        <source>Aufnahme Endzeitpunkt verringern</source>
        <translation>Felvétel végének csökkentése</translation>
    </message>
    <message>
        <source>t %1 [s]</source>
        <translation>t %1 [mp]</translation>
    </message>
    <message>
        <source>t +%1 [s]</source>
        <translation>t +%1 [mp]</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolBodyControllerOpenCV</name>
    <message>
        <source>Szene merken</source>
        <translation>Jelenet megjelölése</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Automatikus megállás</translation>
    </message>
    <message>
        <source>Marker stop</source>
        <translation>Megállás jelölőnél</translation>
    </message>
    <message>
        <source>Cycle mode</source>
        <translation>Ismétlő mód</translation>
    </message>
    <message>
        <source>Movie mode</source>
        <translation>Filmmód</translation>
    </message>
    <message>
        <source>Seek time</source>
        <translation>Tekerési idő</translation>
    </message>
    <message>
        <source>10 [s]</source>
        <translation>10 [mp]</translation>
    </message>
    <message>
        <source>Record start time</source>
        <translation>Felvétel kezdete</translation>
    </message>
    <message>
        <source>t - 10 [s]</source>
        <translation>t - 10 [mp]</translation>
    </message>
    <message>
        <source>Record end time</source>
        <translation>Felvétel vége</translation>
    </message>
    <message>
        <source>t - 0 [s]</source>
        <translation>t - 0 [mp]</translation>
    </message>
    <message>
        <source>Videosteuerung</source>
        <translation>Videóvezérlő</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem</name>
    <message>
        <source>Die Zeichnung dieses Snapshots ist zu gross (hoechstens %1 Zeichen und %2 Elemente) und kann nicht angezeigt werden.</source>
        <translation>A pillanatkép rajza túl nagy (legfeljebb %1 karakter és %2 elem), ezért nem jeleníthető meg.</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_VideoToolOpenCVVideoWidget</name>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Snapshot speichern</source>
        <translation>Pillanatkép mentése</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Snapshot entfernen</source>
        <translation>Pillanatkép eltávolítása</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Nyíl</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Sokszög</translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation>Fénycsóva</translation>
    </message>
    <message>
        <source>Lichtspot</source>
        <translation>Fényfolt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Szene bereinigen</source>
        <translation>Rajzok törlése</translation>
    </message>
    <message>
        <source>Select snapshot %1</source>
        <translation>%1. pillanatkép kiválasztása</translation>
    </message>
</context>
<context>
    <name>BX_UI_ViewWidget_WebBrowserBody</name>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Das Lesezeichen mit der Adresse %1 wird nicht geoeffnet: es werden nur Internetseiten (http und https) geladen.</source>
        <translation>A(z) %1 címre mutató könyvjelző nem nyílik meg: csak weboldalak (http és https) töltődnek be.</translation>
    </message>
    <message>
        <source>Der Web-Browser kann keine Seiten anzeigen: das Programm laeuft mit Administratorrechten (root), und so startet der Browser aus Sicherheitsgruenden nicht. Bitte starten Sie das Programm als normaler Benutzer.</source>
        <translation>A böngésző nem tud oldalakat megjeleníteni: a program rendszergazdai jogokkal (root) fut, így a böngésző biztonsági okokból nem indul el. Kérjük, indítsa el a programot normál felhasználóként.</translation>
    </message>
</context>
<context>
    <name>BX_UI_WidgetClips</name>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Clip Filter</source>
        <translation>Klipszűrő</translation>
    </message>
    <message>
        <source>Sammlung</source>
        <translation>Gyűjtemény</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Videodatei</source>
        <translation>Videófájl</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Zeit anzeigen</source>
        <translation>Idő mutatása</translation>
    </message>
    <message>
        <source>Halten Sie die Strg-Taste gedrückt und klicken Sie auf einen Clip in der Clip-Liste (rechts), um diesen der aktuellen Sammlung (links) hinzuzufügen.</source>
        <translation>Tartsa lenyomva a Ctrl billentyűt, és kattintson egy klipre a kliplistában (jobbra), hogy hozzáadja az aktuális gyűjteményhez (balra).</translation>
    </message>
    <message>
        <source>Clips aus Filter</source>
        <translation>Klipek a szűrőből</translation>
    </message>
    <message>
        <source>&lt;Sammlung auswaehlen&gt;</source>
        <translation>&lt;Gyűjtemény kiválasztása&gt;</translation>
    </message>
    <message>
        <source>Der Clip konnte nicht hinzugefuegt werden, weil keine Sammlung ausgewaehlt ist.
Bitte waehlen Sie zuerst eine Sammlung aus, bevor Sie den Clip hinzu fuegen.</source>
        <translation>A klipet nem sikerült hozzáadni, mert nincs gyűjtemény kiválasztva.
Előbb válasszon ki egy gyűjteményt, mielőtt hozzáadja a klipet.</translation>
    </message>
    <message>
        <source>Der Clip ist noch in folgenden Sammlungen verlinkt:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;Moechten Sie den Clip trotzdem aus der Datenbank und allen Sammlungen loeschen?</source>
        <translation>A klip még a következő gyűjteményekben szerepel:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;Mégis törli a klipet az adatbázisból és minden gyűjteményből?</translation>
    </message>
    <message>
        <source>Sammlungen</source>
        <translation>Gyűjtemények</translation>
    </message>
    <message>
        <source>Speicherort aendern</source>
        <translation>Hely módosítása</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Minden fájl (*.*)</translation>
    </message>
</context>
<context>
    <name>BX_UI_WidgetExplorer</name>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Cím:</translation>
    </message>
    <message>
        <source>Nach Liga</source>
        <translation>Bajnokság szerint</translation>
    </message>
    <message>
        <source>Nach Verein</source>
        <translation>Egyesület szerint</translation>
    </message>
    <message>
        <source>Clip Filter:</source>
        <translation>Klipszűrő:</translation>
    </message>
    <message>
        <source>Auslösehandlungen</source>
        <translation>Figurák</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Játékosok</translation>
    </message>
    <message>
        <source>Spielsituationen</source>
        <translation>Játékhelyzetek</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.</source>
        <translation>Figura eltávolításához váltson a Figuratár modulra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.</source>
        <translation>Mérkőzésstatisztika eltávolításához váltson a Mérkőzések modulra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Team Modul um einen Spieler zu entfernen.</source>
        <translation>Játékos eltávolításához váltson a Csapatok modulra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.</source>
        <translation>Időpont eltávolításához váltson az Időpontok modulra.</translation>
    </message>
    <message>
        <source>Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.</source>
        <translation>Videó eltávolításához állítsa a klipszűrőt videókra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.</source>
        <translation>Könyvjelző eltávolításához váltson a Böngésző modulra.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht entfernt werden entfernen.</source>
        <translation>Ez a bejegyzés nem távolítható el.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Moechten Sie das Team %1 wirklich entfernen?</source>
        <translation>Valóban eltávolítja a(z) %1 csapatot?</translation>
    </message>
    <message>
        <source>Zu dem Team sind noch folgende Daten in der Datenbank:

%1

Moechten Sie das Team %2 trotzdem entfernen?</source>
        <translation>Az adatbázis még a következő adatokat tartalmazza a csapathoz:

%1

Mégis eltávolítja a(z) %2 csapatot?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Team erfolgreich entfernt.</source>
        <translation>A csapat eltávolítva.</translation>
    </message>
    <message>
        <source>Moechten Sie den Spieler %1 wirklich entfernen?</source>
        <translation>Valóban eltávolítja %1 játékost?</translation>
    </message>
    <message>
        <source>Zu dem Spieler sind noch folgende Daten in der Datenbank:
%1

Moechten Sie den Spieler %2 trotzdem entfernen?</source>
        <translation>Az adatbázis még a következő adatokat tartalmazza a játékoshoz:
%1

Mégis eltávolítja %2 játékost?</translation>
    </message>
    <message>
        <source>Spieler aus Team entfernen</source>
        <translation>Játékos eltávolítása a csapatból</translation>
    </message>
    <message>
        <source>Spieler vollstaendig loeschen</source>
        <translation>Játékos teljes törlése</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Spieler erfolgreich entfernt.</source>
        <translation>A játékos eltávolítva.</translation>
    </message>
    <message>
        <source>Spieler erfolgreich geloescht.</source>
        <translation>A játékos törölve.</translation>
    </message>
    <message>
        <source>Moechten Sie den Termin wirklich entfernen?</source>
        <translation>Valóban eltávolítja az időpontot?</translation>
    </message>
    <message>
        <source>Zu dem Termin sind noch folgende Daten in der Datenbank:
%1

Moechten Sie den Termin trotzdem entfernen?</source>
        <translation>Az adatbázis még a következő adatokat tartalmazza az időponthoz:
%1

Mégis eltávolítja az időpontot?</translation>
    </message>
    <message>
        <source>Termin erfolgreich entfernt.</source>
        <translation>Az időpont eltávolítva.</translation>
    </message>
    <message>
        <source>Moechten Sie das Spiel wirklich entfernen?</source>
        <translation>Valóban eltávolítja a mérkőzést?</translation>
    </message>
    <message>
        <source>Zu dem Spiel sind noch folgende Daten in der Datenbank:
%1

Moechten Sie das Spiel trotzdem entfernen?</source>
        <translation>Az adatbázis még a következő adatokat tartalmazza a mérkőzéshez:
%1

Mégis eltávolítja a mérkőzést?</translation>
    </message>
    <message>
        <source>Spiel erfolgreich entfernt.</source>
        <translation>A mérkőzés eltávolítva.</translation>
    </message>
    <message>
        <source>Moechten Sie die Ausloesehandlung %1 wirklich entfernen?</source>
        <translation>Valóban eltávolítja a(z) %1 figurát?</translation>
    </message>
    <message>
        <source>Zu der Ausloesehandlung %1 sind noch folgende Daten in der Datenbank:
%2

Moechten Sie die Ausloesehandlung trotzdem entfernen?</source>
        <translation>Az adatbázis még a következő adatokat tartalmazza a(z) %1 figurához:
%2

Mégis eltávolítja a figurát?</translation>
    </message>
    <message>
        <source>Ausloesehandlung aus Playbook entfernen</source>
        <translation>Figura eltávolítása a figuratárból</translation>
    </message>
    <message>
        <source>Ausloesehandlung vollstaendig loeschen</source>
        <translation>Figura teljes törlése</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich entfernt.</source>
        <translation>A figura eltávolítva.</translation>
    </message>
    <message>
        <source>Ausloesehandlung erfolgreich geloescht.</source>
        <translation>A figura törölve.</translation>
    </message>
    <message>
        <source>Moechten Sie das Video %1 wirklich entfernen?</source>
        <translation>Valóban eltávolítja a(z) %1 videót?</translation>
    </message>
    <message>
        <source>Zu dem Video %1 sind noch folgende Daten in der Datenbank:
%2

Moechten Sie das Video trotzdem entfernen?</source>
        <translation>Az adatbázis még a következő adatokat tartalmazza a(z) %1 videóhoz:
%2

Mégis eltávolítja a videót?</translation>
    </message>
    <message>
        <source>Video erfolgreich entfernt.</source>
        <translation>A videó eltávolítva.</translation>
    </message>
    <message>
        <source>Moechten Sie das Lesezeichen %1 wirklich entfernen?</source>
        <translation>Valóban eltávolítja a(z) %1 könyvjelzőt?</translation>
    </message>
    <message>
        <source>Lesezeichen erfolgreich entfernt.</source>
        <translation>A könyvjelző eltávolítva.</translation>
    </message>
    <message>
        <source>Daten werden entfernt ...</source>
        <translation>Adatok eltávolítása ...</translation>
    </message>
</context>
<context>
    <name>BX_UI_WizardPage_ImportDataBase</name>
    <message>
        <source>Vorhandene Eintraege</source>
        <translation>Meglévő bejegyzések</translation>
    </message>
    <message>
        <source>(fehlt)</source>
        <translation>(hiányzik)</translation>
    </message>
    <message>
        <source>Neue Eintraege</source>
        <translation>Új bejegyzések</translation>
    </message>
    <message>
        <source>Verknuepfung</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Ausgelassene Eintraege</source>
        <translation>Kihagyott bejegyzések</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Bejegyzés</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Indok</translation>
    </message>
</context>
<context>
    <name>BX_Util_Dialogs</name>
    <message>
        <source>Die Datei %1 gibt es bereits.
Moechten Sie sie ersetzen?</source>
        <translation>A(z) %1 fájl már létezik.
Szeretné lecserélni?</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht.
Bitte pruefen Sie den Namen und den Ordner.</source>
        <translation>A(z) %1 fájl nem létezik.
Ellenőrizze a nevet és a mappát.</translation>
    </message>
</context>
<context>
    <name>BX_Util_Form_DateEdit</name>
    <message>
        <source>Das Datum %1 gibt es nicht; das Feld behaelt %2.</source>
        <translation>A(z) %1 dátum nem létezik; a mező értéke marad: %2</translation>
    </message>
</context>
<context>
    <name>BX_Util_SaveFile</name>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht ueberschrieben. Bitte einen anderen Dateinamen waehlen.</source>
        <translation>A(z) %1 nem közönséges fájl, hanem mappa, eszköz vagy cső (pipe), ezért a program nem írja felül. Kérjük, válasszon másik fájlnevet.</translation>
    </message>
    <message>
        <source>%1 ist keine gewoehnliche Datei, sondern ein Ordner, ein Geraet oder eine Pipe, und wird nicht gelesen.</source>
        <translation>A(z) %1 nem közönséges fájl, hanem mappa, eszköz vagy cső (pipe), ezért a program nem olvassa be.</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>   Beschreibung   </source>
        <translation>   Leírás   </translation>
    </message>
    <message>
        <source>   Dauer   </source>
        <translation>   Időtartam   </translation>
    </message>
    <message>
        <source>   Bildrate   </source>
        <translation>   Képkockasebesség   </translation>
    </message>
    <message>
        <source>   Aufloesung   </source>
        <translation>   Felbontás   </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Datenbank exportieren</source>
        <translation>Adatbázis exportálása</translation>
    </message>
    <message>
        <source>Datenbank importieren</source>
        <translation>Adatbázis importálása</translation>
    </message>
    <message>
        <source>Video Tracker Clips Importieren</source>
        <translation>Videókövető klipek importálása</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Adatbázis tisztítása</translation>
    </message>
    <message>
        <source>Die Liga wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A bajnokság az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Mannschaft wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A csapatkategória az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Position wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A poszt az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Saison wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az idény az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Situation wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A játékhelyzet az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die TerminArt wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az időpont típusa az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die TerminStatus wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A jelenléti állapot az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Verein wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az egyesület az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Datenbankfehler: %1</source>
        <translation>Adatbázishiba: %1</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Egyesület</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Bajnokság</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Játékhelyzet</translation>
    </message>
    <message>
        <source>Heim</source>
        <translation>Hazai</translation>
    </message>
    <message>
        <source>Gast</source>
        <translation>Vendég</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Ausloeseh.</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Spieler</source>
        <translation>Játékos</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum exportieren ausgewaehlt. Die originalen Videodateien muessen das gleiche Videoformat aufweisen, sonst kann der Exportvorgang fehlschlagen.

Moechten den Export fortsetzen?</source>
        <translation>Legalább két különböző videófájlból választott ki klipeket az exportáláshoz. Az eredeti videófájloknak azonos videóformátumúaknak kell lenniük, különben az exportálás sikertelen lehet.

Folytatja az exportálást?</translation>
    </message>
    <message>
        <source>Der Clip wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A klip az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Ausloesehandlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A figura az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Das Playbook wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A figuratár az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A gyűjtemény az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A könyvjelző az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Das Video wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A videó az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Das Spiel wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A mérkőzés az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Der Spiel-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A mérkőzés játékosa az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Spieler mit einem aehnlichen Namen (%1). Moechten sie den bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?</source>
        <translation>Már létezik hasonló nevű játékos (%1). A meglévő játékost szeretné használni, vagy új játékost hoz létre?</translation>
    </message>
    <message>
        <source>Existierenden Spieler verwenden</source>
        <translation>Meglévő játékos használata</translation>
    </message>
    <message>
        <source>Neuen Spieler erstellen</source>
        <translation>Új játékos létrehozása</translation>
    </message>
    <message>
        <source>Der Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A játékos az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Das Team wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A csapat az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Spieler ist bereits im ausgewaehlten Team.</source>
        <translation>A játékos már szerepel a kiválasztott csapatban.</translation>
    </message>
    <message>
        <source>Der Team-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>A keret tagja az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Der Termin wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az időpont az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Der Termin-Spieler wurde unter dem aktuellen Filter nicht gefunden. Aenderungen wurden nicht uebernommen.</source>
        <translation>Az időpont résztvevője az aktuális szűrővel nem látható. A program nem alkalmazta a módosításokat.</translation>
    </message>
    <message>
        <source>Spieler ist bereits im ausgewaehlten Termin.</source>
        <translation>A játékos már szerepel a kiválasztott időpontban.</translation>
    </message>
    <message>
        <source>Bron Tex</source>
        <translation>Bron Tex</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Team erfolgreich entfernt.</source>
        <translation>A csapat eltávolítva.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.</source>
        <translation>Időpont eltávolításához váltson az Időpontok modulra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.</source>
        <translation>Mérkőzésstatisztika eltávolításához váltson a Mérkőzések modulra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.</source>
        <translation>Figura eltávolításához váltson a Figuratár modulra.</translation>
    </message>
    <message>
        <source>Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.</source>
        <translation>Videó eltávolításához állítsa a klipszűrőt videókra.</translation>
    </message>
    <message>
        <source>Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.</source>
        <translation>Könyvjelző eltávolításához váltson a Böngésző modulra.</translation>
    </message>
    <message>
        <source>Dieser Eintrag kann nicht entfernt werden entfernen.</source>
        <translation>Ez a bejegyzés nem távolítható el.</translation>
    </message>
    <message>
        <source>&lt;alle&gt;</source>
        <translation>&lt;mind&gt;</translation>
    </message>
    <message>
        <source>&lt;Mannschaft Gesamt&gt;</source>
        <translation>&lt;Csapat összesen&gt;</translation>
    </message>
    <message>
        <source>&lt;entfernen&gt;</source>
        <translation>&lt;eltávolítás&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler auswaehlen&gt;</source>
        <translation>&lt;Játékos kiválasztása&gt;</translation>
    </message>
    <message>
        <source>&lt;hinzufuegen&gt;</source>
        <translation>&lt;hozzáadás&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler hinzufuegen&gt;</source>
        <translation>&lt;Játékos hozzáadása&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;Mérkőzés típusa&gt;</translation>
    </message>
    <message>
        <source>&lt;Status&gt;</source>
        <translation>&lt;Állapot&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;NoEntity&gt;&gt;</source>
        <translation>&lt;&lt;nincs bejegyzés&gt;&gt;</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Mérkőzés</translation>
    </message>
    <message>
        <source>Tore</source>
        <translation>Gólok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Mérkőzések</translation>
    </message>
    <message>
        <source>Angriffe</source>
        <translation>Támadások</translation>
    </message>
    <message>
        <source>Feldtore</source>
        <translation>Mezőnygólok</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Gólpasszok</translation>
    </message>
    <message>
        <source>Fehlwuerfe</source>
        <translation>Kihagyott lövések</translation>
    </message>
    <message>
        <source>7m Tore</source>
        <translation>7m-es gólok</translation>
    </message>
    <message>
        <source>7m Fehlwuerfe</source>
        <translation>Kihagyott 7m-esek</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Labdakezelési hibák</translation>
    </message>
    <message>
        <source>Technische Fehler</source>
        <translation>Technikai hibák</translation>
    </message>
    <message>
        <source>Abwehr</source>
        <translation>Védekezés</translation>
    </message>
    <message>
        <source>Angriffseffektivitaet (%)</source>
        <translation>Támadáshatékonyság (%)</translation>
    </message>
    <message>
        <source>Wurfeffektivitaet (%)</source>
        <translation>Lövéshatékonyság (%)</translation>
    </message>
    <message>
        <source>Fehlerquote (%)</source>
        <translation>Hibaarány (%)</translation>
    </message>
    <message>
        <source>AE - Gegner (%)</source>
        <translation>TáH - ellenfél (%)</translation>
    </message>
    <message>
        <source>WE - Gegner (%)</source>
        <translation>LH - ellenfél (%)</translation>
    </message>
    <message>
        <source>FQ - Gegner (%)</source>
        <translation>HA - ellenfél (%)</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Csapatkategória</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Ellenfél</translation>
    </message>
    <message>
        <source>Gegneraktion</source>
        <translation>Ellenfél akciója</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Mezszám</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Gólpassz</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Gól</translation>
    </message>
    <message>
        <source>TeamMannschaft</source>
        <translation>Csapat</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Paraden/Blocks</source>
        <translation>Védések/blokkok</translation>
    </message>
    <message>
        <source>Baelle Abgefangen</source>
        <translation>Labdaszerzések</translation>
    </message>
    <message>
        <source>1-1 gewonnen</source>
        <translation>Megnyert párharc</translation>
    </message>
    <message>
        <source>2-2 gewonnen</source>
        <translation>Beálló elleni védekezés sikeres</translation>
    </message>
    <message>
        <source>Tore/Wuerfe</source>
        <translation>Gólok/lövések</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Hozzárendelési hibák</translation>
    </message>
    <message>
        <source>1-1 verloren</source>
        <translation>Elvesztett párharc</translation>
    </message>
    <message>
        <source>2-2 verloren</source>
        <translation>Beálló elleni védekezés sikertelen</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Edzés</translation>
    </message>
    <message>
        <source>Punktspiel</source>
        <translation>Bajnoki mérkőzés</translation>
    </message>
    <message>
        <source>Pokalspiel</source>
        <translation>Kupamérkőzés</translation>
    </message>
    <message>
        <source>Freundschaftsspiel</source>
        <translation>Edzőmérkőzés</translation>
    </message>
    <message>
        <source>Turnier</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Rendezvény</translation>
    </message>
    <message>
        <source>Nicht erfasst</source>
        <translation>Nincs rögzítve</translation>
    </message>
    <message>
        <source>Anwesend</source>
        <translation>Jelen</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>Passzív</translation>
    </message>
    <message>
        <source>Passiv</source>
        <comment>passive play</comment>
        <translation>Passzív</translation>
    </message>
    <message>
        <source>Entschuldigt</source>
        <translation>Igazolt</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Igazolatlan</translation>
    </message>
    <message>
        <source>Verletzt</source>
        <translation>Sérült</translation>
    </message>
    <message>
        <source>TW</source>
        <translation>K</translation>
    </message>
    <message>
        <source>LA</source>
        <translation>BSZ</translation>
    </message>
    <message>
        <source>RL</source>
        <translation>BÁ</translation>
    </message>
    <message>
        <source>RM</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>JÁ</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>JSZ</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>B</translation>
    </message>
    <message>
        <source>(LA|RL|RM|RR|RA|KR|TW)(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?</source>
        <translation>(BSZ|BÁ|IR|JÁ|JSZ|B|K)(,|, | )?(BSZ|BÁ|IR|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|IR|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|IR|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|IR|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|IR|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|IR|JÁ|JSZ|B|K)?</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Fehlwurf</source>
        <translation>Kihagyott lövés</translation>
    </message>
    <message>
        <source>7m</source>
        <translation>7m</translation>
    </message>
    <message>
        <source>7m Fehlwurf</source>
        <translation>Kihagyott 7m-es</translation>
    </message>
    <message>
        <source>Fangfehler</source>
        <translation>Labdaátvételi hiba</translation>
    </message>
    <message>
        <source>Passfehler</source>
        <translation>Átadási hiba</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Lépéshiba</translation>
    </message>
    <message>
        <source>Doppel</source>
        <translation>Kétszer indulás</translation>
    </message>
    <message>
        <source>Offensivfoul</source>
        <translation>Támadó szabálytalanság</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kapuelőtérbe lépés</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Csapatok</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Időpontok</translation>
    </message>
    <message>
        <source>Playbook</source>
        <translation>Figuratár</translation>
    </message>
    <message>
        <source>VideoTool</source>
        <translation>Videóelemző</translation>
    </message>
    <message>
        <source>WebBrowser</source>
        <translation>Böngésző</translation>
    </message>
    <message>
        <source>Anwesenheit</source>
        <translation>Jelenlét</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Positionsangriff: </source>
        <translation>Felállt támadás: </translation>
    </message>
    <message>
        <source>1. Welle: </source>
        <translation>1. hullám: </translation>
    </message>
    <message>
        <source>2. Welle: </source>
        <translation>2. hullám: </translation>
    </message>
    <message>
        <source>3. Welle: </source>
        <translation>3. hullám: </translation>
    </message>
    <message>
        <source>Schnelle Mitte: </source>
        <translation>Gyors középkezdés: </translation>
    </message>
    <message>
        <source>Ausloesenhandlungen&lt;br&gt;</source>
        <translation>Figurák&lt;br&gt;</translation>
    </message>
    <message>
        <source>Playbooks&lt;br&gt;</source>
        <translation>Figuratárak&lt;br&gt;</translation>
    </message>
    <message>
        <source>Video Clips&lt;br&gt;</source>
        <translation>Videóklipek&lt;br&gt;</translation>
    </message>
    <message>
        <source>Sammlungen&lt;br&gt;</source>
        <translation>Gyűjtemények&lt;br&gt;</translation>
    </message>
    <message>
        <source>Ligen&lt;br&gt;</source>
        <translation>Bajnokságok&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mannschaften&lt;br&gt;</source>
        <translation>Csapatkategóriák&lt;br&gt;</translation>
    </message>
    <message>
        <source>Saisons&lt;br&gt;</source>
        <translation>Idények&lt;br&gt;</translation>
    </message>
    <message>
        <source>Situationen&lt;br&gt;</source>
        <translation>Játékhelyzetek&lt;br&gt;</translation>
    </message>
    <message>
        <source>Spiele&lt;br&gt;</source>
        <translation>Mérkőzések&lt;br&gt;</translation>
    </message>
    <message>
        <source>Spieler&lt;br&gt;</source>
        <translation>Játékosok&lt;br&gt;</translation>
    </message>
    <message>
        <source>Teams&lt;br&gt;</source>
        <translation>Csapatok&lt;br&gt;</translation>
    </message>
    <message>
        <source>Termine&lt;br&gt;</source>
        <translation>Időpontok&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vereine&lt;br&gt;</source>
        <translation>Egyesületek&lt;br&gt;</translation>
    </message>
    <message>
        <source>Videos&lt;br&gt;</source>
        <translation>Videók&lt;br&gt;</translation>
    </message>
    <message>
        <source>Lesezeichen&lt;br&gt;</source>
        <translation>Könyvjelzők&lt;br&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>: Question</source>
        <translation>: Kérdés</translation>
    </message>
    <message>
        <source>%1  (%2 von %3)</source>
        <translation>%1  (%3 közül %2)</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Uebernehmen</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Zuruecksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Kein Team ausgewaehlt</source>
        <translation>Nincs kiválasztott csapat</translation>
    </message>
    <message>
        <source>Kein Termin ausgewaehlt</source>
        <translation>Nincs kiválasztott időpont</translation>
    </message>
    <message>
        <source>Kein Spiel ausgewaehlt</source>
        <translation>Nincs kiválasztott mérkőzés</translation>
    </message>
    <message>
        <source>Kein ALH ausgewaehlt</source>
        <translation>Nincs kiválasztott figura</translation>
    </message>
    <message>
        <source>Kein Video ausgewaehlt</source>
        <translation>Nincs kiválasztott videó</translation>
    </message>
    <message>
        <source>Kein Lesezeichen ausgewaehlt</source>
        <translation>Nincs kiválasztott könyvjelző</translation>
    </message>
    <message>
        <source>Diese Ansicht ist noch nicht verfuegbar.</source>
        <translation>Ez a nézet még nem érhető el.</translation>
    </message>
    <message>
        <source>Video Tool</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Böngésző</translation>
    </message>
    <message>
        <source>Neue Datenbank erstellen</source>
        <translation>Új adatbázis létrehozása</translation>
    </message>
    <message>
        <source>Datenbank oeffnen</source>
        <translation>Adatbázis megnyitása</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Online Hilfe</source>
        <translation>Online súgó</translation>
    </message>
    <message>
        <source>Update history</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>Ueber</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Ueber Qt</source>
        <translation>A Qt névjegye</translation>
    </message>
    <message>
        <source>Vereine</source>
        <translation>Egyesületek</translation>
    </message>
    <message>
        <source>Mannschaften</source>
        <translation>Csapatkategóriák</translation>
    </message>
    <message>
        <source>Ligen</source>
        <translation>Bajnokságok</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Idények</translation>
    </message>
    <message>
        <source>Spiel-Situationen</source>
        <translation>Játékhelyzetek</translation>
    </message>
    <message>
        <source>Ausloesehandlungen</source>
        <translation>Figurák</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Könyvjelzők</translation>
    </message>
    <message>
        <source>Datei %1 konnte nicht geoeffnet werden</source>
        <translation>A(z) %1 fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu gross fuer einen Import.</source>
        <translation>A(z) %1 fájl túl nagy az importáláshoz.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist zu tief verschachtelt.</source>
        <translation>A(z) %1 fájl túl mélyen egymásba ágyazott.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Eintraege.</source>
        <translation>A(z) %1 fájl túl sok bejegyzést tartalmaz.</translation>
    </message>
    <message>
        <source>Neues Team</source>
        <translation>Új csapat</translation>
    </message>
    <message>
        <source>Neuer Spieler</source>
        <translation>Új játékos</translation>
    </message>
    <message>
        <source>Neuer Termin</source>
        <translation>Új időpont</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Új mérkőzés</translation>
    </message>
    <message>
        <source>Neue Ausloesehandlung</source>
        <translation>Új figura</translation>
    </message>
    <message>
        <source>Neues Video</source>
        <translation>Új videó</translation>
    </message>
    <message>
        <source>Neues Lesezeichen</source>
        <translation>Új könyvjelző</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4</source>
        <translation>A(z) %1 fájl a(z) %2. sor %3. oszlopától nem olvasható: %4</translation>
    </message>
    <message>
        <source>Die Aufzeichnung des Spiels konnte nicht gespeichert werden.</source>
        <translation>A mérkőzés rögzített adatait nem sikerült menteni.</translation>
    </message>
    <message>
        <source>Die Datei %1 hat einen unzulaessigen Aufbau (Dokumenttyp-Deklaration oder zu viele Attribute in einem Element).</source>
        <translation>A(z) %1 fájl szerkezete nem megengedett (dokumentumtípus-deklaráció vagy túl sok attribútum egy elemben).</translation>
    </message>
    <message>
        <source>Vorlage exportieren</source>
        <translation>Sablon exportálása</translation>
    </message>
    <message>
        <source>Auswertung exportieren</source>
        <translation>Kiértékelés exportálása</translation>
    </message>
    <message>
        <source>Export to pdf</source>
        <translation>Exportálás PDF-be</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Ausloesehandlung exportieren</source>
        <translation>Figura exportálása</translation>
    </message>
    <message>
        <source>Playbook exportieren</source>
        <translation>Figuratár exportálása</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>A(z) %1 fájlt nem sikerült írni.</translation>
    </message>
    <message>
        <source>PDF Datei (*.pdf);;Alle Dateien (*.*)</source>
        <translation>PDF-fájl (*.pdf);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Ausloesenhandlung erfolgreich exportiert.</source>
        <translation>A figura exportálása sikerült.</translation>
    </message>
    <message>
        <source>Playbook erfolgreich exportiert.</source>
        <translation>A figuratár exportálása sikerült.</translation>
    </message>
    <message>
        <source> Name</source>
        <translation> Név</translation>
    </message>
    <message>
        <source> Nr</source>
        <translation> Sz.</translation>
    </message>
    <message>
        <source> Position</source>
        <translation> Poszt</translation>
    </message>
    <message>
        <source> Steckbrief</source>
        <translation> Profil</translation>
    </message>
    <message>
        <source> Groesse</source>
        <translation> Magasság</translation>
    </message>
    <message>
        <source> Gewicht</source>
        <translation> Testsúly</translation>
    </message>
    <message>
        <source> Geb. Datum</source>
        <translation> Szül. dátum</translation>
    </message>
    <message>
        <source> Bemerkung</source>
        <translation> Megjegyzés</translation>
    </message>
    <message>
        <source> Datum</source>
        <translation> Dátum</translation>
    </message>
    <message>
        <source> Termin</source>
        <translation> Időpont</translation>
    </message>
    <message>
        <source> Inhalt</source>
        <translation> Tartalom</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Állapot</translation>
    </message>
    <message>
        <source> Training</source>
        <translation> Edzés</translation>
    </message>
    <message>
        <source> Punktspiel</source>
        <translation> Bajnoki</translation>
    </message>
    <message>
        <source> Pokalspiel</source>
        <translation> Kupa</translation>
    </message>
    <message>
        <source> Testspiel</source>
        <translation> Edzőmérkőzés</translation>
    </message>
    <message>
        <source> Turnier</source>
        <translation> Torna</translation>
    </message>
    <message>
        <source> Event</source>
        <translation> Rendezvény</translation>
    </message>
    <message>
        <source> Gesamt</source>
        <translation> Összesen</translation>
    </message>
    <message>
        <source>Ang.</source>
        <translation>Tám.</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Abw.</source>
        <translation>Véd.</translation>
    </message>
    <message>
        <source>AE (%)</source>
        <translation>TáH (%)</translation>
    </message>
    <message>
        <source>WE (%)</source>
        <translation>LH (%)</translation>
    </message>
    <message>
        <source>FQ (%)</source>
        <translation>HA (%)</translation>
    </message>
    <message>
        <source>Fehler beim exportieren der Datei %1</source>
        <translation>Hiba a(z) %1 fájl exportálásakor</translation>
    </message>
    <message>
        <source> Uhrzeit</source>
        <translation> Kezdési idő</translation>
    </message>
    <message>
        <source> Art</source>
        <translation> Típus</translation>
    </message>
    <message>
        <source> Ort</source>
        <translation> Helyszín</translation>
    </message>
    <message>
        <source> Zusammenfassung</source>
        <translation> Összefoglaló</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>L</translation>
    </message>
    <message>
        <source>7m Tor</source>
        <translation>7m-es gól</translation>
    </message>
    <message>
        <source>Technischer Fehler</source>
        <translation>Technikai hiba</translation>
    </message>
    <message>
        <source>Kreis betreten</source>
        <translation>Kapuelőtérbe lépés</translation>
    </message>
    <message>
        <source>Schrittfehler</source>
        <translation>Lépéshiba</translation>
    </message>
    <message>
        <source>Dribblingfehler</source>
        <translation>Kétszer indulás</translation>
    </message>
    <message>
        <source>Passives Spiel</source>
        <translation>Passzív játék</translation>
    </message>
    <message>
        <source> Gegneraktion</source>
        <translation> Ellenfél akciója</translation>
    </message>
    <message>
        <source> Spieler Nr</source>
        <translation> Játékos sz.</translation>
    </message>
    <message>
        <source> Assist Nr</source>
        <translation> Gólpassz sz.</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>TáH</translation>
    </message>
    <message>
        <source>WE</source>
        <translation>LH</translation>
    </message>
    <message>
        <source>FQ</source>
        <translation>HA</translation>
    </message>
    <message>
        <source> Auswertung</source>
        <translation> Kiértékelés</translation>
    </message>
    <message>
        <source> Angriffe</source>
        <translation> Támadások</translation>
    </message>
    <message>
        <source> Torwuerfe</source>
        <translation> Kapura lövések</translation>
    </message>
    <message>
        <source> Feldtore</source>
        <translation> Mezőnygólok</translation>
    </message>
    <message>
        <source> Fehlwuerfe</source>
        <translation> Kihagyott lövések</translation>
    </message>
    <message>
        <source> 7m Tore</source>
        <translation> 7m-es gólok</translation>
    </message>
    <message>
        <source> 7m Fehlwuerfe</source>
        <translation> Kihagyott 7m-esek</translation>
    </message>
    <message>
        <source> Technische Fehler</source>
        <translation> Technikai hibák</translation>
    </message>
    <message>
        <source> Abspielfehler</source>
        <translation> Labdakezelési hibák</translation>
    </message>
    <message>
        <source> Fehlerquote (%)</source>
        <translation> Hibaarány (%)</translation>
    </message>
    <message>
        <source> Wurfeffektivitaet (%)</source>
        <translation> Lövéshatékonyság (%)</translation>
    </message>
    <message>
        <source> Angriffseffektivitaet (%)</source>
        <translation> Támadáshatékonyság (%)</translation>
    </message>
    <message>
        <source> AE = Angriffseffektivitaet = (Tore + Assist) / (Abschluesse + Fehler)</source>
        <translation> TáH = támadáshatékonyság = (gólok + gólpasszok) / (lövések + hibák)</translation>
    </message>
    <message>
        <source> WE = Wurfeffektivitaet = Tore / Abschluesse</source>
        <translation> LH = lövéshatékonyság = gólok / lövések</translation>
    </message>
    <message>
        <source> FQ = Fehlerquote = Fehler / (Abschluesse + Fehler)</source>
        <translation> HA = hibaarány = hibák / (lövések + hibák)</translation>
    </message>
    <message>
        <source> %1. Halbzeit</source>
        <translation> %1. félidő</translation>
    </message>
    <message>
        <source>Ass.</source>
        <translation>Gp.</translation>
    </message>
    <message>
        <source>Fehl.</source>
        <translation>Kih.</translation>
    </message>
    <message>
        <source>Bl</source>
        <translation>Bl</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>LSZ</translation>
    </message>
    <message>
        <source>Zw</source>
        <translation>Ph</translation>
    </message>
    <message>
        <source>Kr</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Wu</source>
        <translation>Lö</translation>
    </message>
    <message>
        <source>ZO</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>Aus dieser Datei wurde nichts uebernommen.</source>
        <translation>Ebből a fájlból semmi nem került át.</translation>
    </message>
    <message>
        <source>Video Nr. %1 (Zeile %2) hat keinen Dateinamen.</source>
        <translation>A(z) %1. videónak (%2. sor) nincs fájlneve.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt zu viele Videos oder Szenen.</source>
        <translation>A(z) %1 fájl túl sok videót vagy jelenetet tartalmaz.</translation>
    </message>
    <message>
        <source>Video %1, Szene %2 (Zeile %3)</source>
        <translation>%1 videó, %2. jelenet (%3. sor)</translation>
    </message>
    <message>
        <source>%1: die Zeitangabe %2 ist keine gueltige Uhrzeit.</source>
        <translation>%1: a(z) %2 időadat nem érvényes idő.</translation>
    </message>
    <message>
        <source>%1: das Ende liegt vor dem Anfang.</source>
        <translation>%1: a vége a kezdete előtt van.</translation>
    </message>
    <message>
        <source>... und %1 weitere.</source>
        <translation>... és további %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n Video(s) der Datei %1 wurden nicht uebernommen:</source>
        <translation>
            <numerusform>A(z) %1 fájl %n videója kimaradt:</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Id ist keine Zahl im gueltigen Bereich.</source>
        <translation>Az azonosító nem érvényes tartományba eső szám.</translation>
    </message>
    <message>
        <source>Der Verweis %1 ist keine Zahl im gueltigen Bereich.</source>
        <translation>A(z) %1 hivatkozás nem érvényes tartományba eső szám.</translation>
    </message>
    <message>
        <source>Die Id kommt mehrfach vor.</source>
        <translation>Az azonosító többször is előfordul.</translation>
    </message>
    <message>
        <source>Die Datei %1 enthaelt NUL-Bytes: sie ist in UTF-16 oder UTF-32 geschrieben oder beschaedigt. Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz.</source>
        <translation>A(z) %1 fájl NUL bájtokat tartalmaz: UTF-16 vagy UTF-32 kódolású, vagy sérült. Csak UTF-8 vagy 8 bites karakterkészletű fájlok olvashatók be.</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>TK</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TL</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>LÁD</translation>
    </message>
    <message>
        <source>Tor</source>
        <comment>goalkeeper position</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>AF</source>
        <comment>catching error</comment>
        <translation>LÁV</translation>
    </message>
    <message>
        <source>Zweikampf gewonnen</source>
        <translation>Megnyert párharc</translation>
    </message>
    <message>
        <source>Abwehr gegen Kreis gewonnen</source>
        <translation>Beálló elleni védekezés sikeres</translation>
    </message>
    <message>
        <source>Wurf zugelassen</source>
        <translation>Engedett lövés</translation>
    </message>
    <message>
        <source>Zweikampf verloren</source>
        <translation>Elvesztett párharc</translation>
    </message>
    <message>
        <source>Abwehr gegen Kreis verloren</source>
        <translation>Beálló elleni védekezés sikertelen</translation>
    </message>
    <message>
        <source> Unter dem Verein des Gegners: dieselben Spalten für seine Angriffe, während der Spieler abwehrt</source>
        <translation> Az ellenfél egyesülete alatt: ugyanezek az oszlopok az ellenfél támadásaira, amíg a játékos védekezik</translation>
    </message>
    <message>
        <source>Video Nr. %1, Szene %2 (Zeile %3)</source>
        <translation>%1. videó, %2. jelenet (%3. sor)</translation>
    </message>
</context>
</TS>
