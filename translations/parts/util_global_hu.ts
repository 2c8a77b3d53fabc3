<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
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
        <translation>A csapat sikeresen eltávolítva.</translation>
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
        <translation>Videó eltávolításához állítsa a klipszűrőt Videókra.</translation>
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
        <translation>&lt;játékos kiválasztása&gt;</translation>
    </message>
    <message>
        <source>&lt;hinzufuegen&gt;</source>
        <translation>&lt;hozzáadás&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler hinzufuegen&gt;</source>
        <translation>&lt;játékos hozzáadása&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;mérkőzés típusa&gt;</translation>
    </message>
    <message>
        <source>&lt;Status&gt;</source>
        <translation>&lt;állapot&gt;</translation>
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
        <translation>Átadási hibák</translation>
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
        <translation>TH - Ellenfél (%)</translation>
    </message>
    <message>
        <source>WE - Gegner (%)</source>
        <translation>LH - Ellenfél (%)</translation>
    </message>
    <message>
        <source>FQ - Gegner (%)</source>
        <translation>HA - Ellenfél (%)</translation>
    </message>
    <message>
        <source>Mannschaft</source>
        <translation>Csapat</translation>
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
        <translation>Saját csapat</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Paraden/Blocks</source>
        <translation>Védések/Blokkok</translation>
    </message>
    <message>
        <source>Baelle Abgefangen</source>
        <translation>Labdaszerzések</translation>
    </message>
    <message>
        <source>1-1 gewonnen</source>
        <translation>1-1 megnyert</translation>
    </message>
    <message>
        <source>2-2 gewonnen</source>
        <translation>2-2 megnyert</translation>
    </message>
    <message>
        <source>Tore/Wuerfe</source>
        <translation>Gólok/Lövések</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Hozzárendelési hibák</translation>
    </message>
    <message>
        <source>1-1 verloren</source>
        <translation>1-1 elvesztett</translation>
    </message>
    <message>
        <source>2-2 verloren</source>
        <translation>2-2 elvesztett</translation>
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
        <translation>Barátságos mérkőzés</translation>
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
        <source>Entschuldigt</source>
        <translation>Igazoltan hiányzott</translation>
    </message>
    <message>
        <source>Unentschuldigt</source>
        <translation>Igazolatlanul hiányzott</translation>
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
        <translation>I</translation>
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
        <translation>(BSZ|BÁ|I|JÁ|JSZ|B|K)(,|, | )?(BSZ|BÁ|I|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|I|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|I|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|I|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|I|JÁ|JSZ|B|K)?(,|, | )?(BSZ|BÁ|I|JÁ|JSZ|B|K)?</translation>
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
        <translation>Kettős indulás</translation>
    </message>
    <message>
        <source>Offensivfoul</source>
        <translation>Támadó szabálytalanság</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Területre lépés</translation>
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
        <translation>Korosztályok&lt;br&gt;</translation>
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
</context>
</TS>
