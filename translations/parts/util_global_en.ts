<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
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
        <translation>Team removed successfully.</translation>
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
        <translation>Please switch to the web browser module to remove a bookmark.</translation>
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
        <translation>&lt;select player&gt;</translation>
    </message>
    <message>
        <source>&lt;hinzufuegen&gt;</source>
        <translation>&lt;add&gt;</translation>
    </message>
    <message>
        <source>&lt;Spieler hinzufuegen&gt;</source>
        <translation>&lt;add player&gt;</translation>
    </message>
    <message>
        <source>&lt;Spiel Art&gt;</source>
        <translation>&lt;game type&gt;</translation>
    </message>
    <message>
        <source>&lt;Status&gt;</source>
        <translation>&lt;status&gt;</translation>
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
        <translation>7m misses</translation>
    </message>
    <message>
        <source>Abspielfehler</source>
        <translation>Passing errors</translation>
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
        <translation>Team</translation>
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
        <translation>Own team</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Paraden/Blocks</source>
        <translation>Saves/Blocks</translation>
    </message>
    <message>
        <source>Baelle Abgefangen</source>
        <translation>Balls intercepted</translation>
    </message>
    <message>
        <source>1-1 gewonnen</source>
        <translation>1-on-1 won</translation>
    </message>
    <message>
        <source>2-2 gewonnen</source>
        <translation>2-on-2 won</translation>
    </message>
    <message>
        <source>Tore/Wuerfe</source>
        <translation>Goals/Shots</translation>
    </message>
    <message>
        <source>Zuordnungsfehler</source>
        <translation>Marking errors</translation>
    </message>
    <message>
        <source>1-1 verloren</source>
        <translation>1-on-1 lost</translation>
    </message>
    <message>
        <source>2-2 verloren</source>
        <translation>2-on-2 lost</translation>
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
        <translation>Friendly game</translation>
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
        <translation>7m miss</translation>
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
        <translation>Steps</translation>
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
        <translation>Area</translation>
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
        <translation>Web Browser</translation>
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
        <translation>Team classes&lt;br&gt;</translation>
    </message>
    <message>
        <source>Saisons&lt;br&gt;</source>
        <translation>Seasons&lt;br&gt;</translation>
    </message>
    <message>
        <source>Situationen&lt;br&gt;</source>
        <translation>Situations&lt;br&gt;</translation>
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
</context>
</TS>
