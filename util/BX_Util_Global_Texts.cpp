// The translated text constants. Each call asks the translator installed at
// that moment (context "QObject"), so equal source texts share one
// translation and a language switch takes effect at the next call.
#include "BX_Util_Global.h"

#include <QObject>

// --- Message box title and buttons ---
BX_Util_String BX_Util_Global::messageBoxTitle() { return QObject::tr("Bron Tex"); }
// standardButtonText uses this as the Yes button text, so the "Ja" that a test passes to
// answerWith matches the button only while the installed translation leaves it unchanged.
BX_Util_String BX_Util_Global::trJa() { return QObject::tr("Ja"); }
// Text of the No button through standardButtonText; a stored copy keeps the language of the call
// that produced it.
BX_Util_String BX_Util_Global::trNein() { return QObject::tr("Nein"); }
// Text of the Cancel button through standardButtonText, and so the text a scripted answer must
// name to pick Cancel.
BX_Util_String BX_Util_Global::trAbbrechen() { return QObject::tr("Abbrechen"); }

// --- Messages of the explorer ---
BX_Util_String BX_Util_Global::trMsgTeamEntfernt() { return QObject::tr("Team erfolgreich entfernt."); }
// Messages are fetched anew on each call, so a message built after a language switch shows the new
// language without any refresh.
BX_Util_String BX_Util_Global::trMsgTerminModul() { return QObject::tr("Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen."); }
BX_Util_String BX_Util_Global::trMsgSpielModul() { return QObject::tr("Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen."); }
BX_Util_String BX_Util_Global::trMsgPlaybookModul() { return QObject::tr("Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen."); }
BX_Util_String BX_Util_Global::trMsgClipFilterVideos() { return QObject::tr("Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen."); }
BX_Util_String BX_Util_Global::trMsgWebBrowserModul() { return QObject::tr("Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen."); }
BX_Util_String BX_Util_Global::trMsgNichtEntfernbar() { return QObject::tr("Dieser Eintrag kann nicht entfernt werden entfernen."); }

// --- Placeholder entries; the sorting proxy and the editors recognise them by these same constants ---
BX_Util_String BX_Util_Global::trEntryAlle() { return QObject::tr("<alle>"); }
// The placeholders are translated like any text, so code recognising one must compare with this
// function's current result; a comparison with the literal "<Mannschaft Gesamt>" fails as soon as
// another language is installed.
BX_Util_String BX_Util_Global::trEntryMannschaftGesamt() { return QObject::tr("<Mannschaft Gesamt>"); }
// Recognition works only between values fetched under the same language: a "<entfernen>" stored
// before a switch no longer equals the value returned after it.
BX_Util_String BX_Util_Global::trEntryEntfernen() { return QObject::tr("<entfernen>"); }
BX_Util_String BX_Util_Global::trEntrySpielerAuswaehlen() { return QObject::tr("<Spieler auswaehlen>"); }
BX_Util_String BX_Util_Global::trEntryHinzufuegen() { return QObject::tr("<hinzufuegen>"); }
BX_Util_String BX_Util_Global::trEntrySpielerHinzufuegen() { return QObject::tr("<Spieler hinzufuegen>"); }
BX_Util_String BX_Util_Global::trEntrySpielArt() { return QObject::tr("<Spiel Art>"); }
BX_Util_String BX_Util_Global::trEntryStatus() { return QObject::tr("<Status>"); }
// Passed through tr like the others, so even this marker can be changed by a translation and must
// be compared through this function.
BX_Util_String BX_Util_Global::trEntryNoEntity() { return QObject::tr("<<NoEntity>>"); }

// --- Column titles of lists and statistics ---
BX_Util_String BX_Util_Global::trDatum() { return QObject::tr("Datum"); }
// Each column title is built on every call; a header read again after a language switch shows the
// new language, while one stored earlier keeps the old.
BX_Util_String BX_Util_Global::trTermin() { return QObject::tr("Termin"); }
BX_Util_String BX_Util_Global::trInhalt() { return QObject::tr("Inhalt"); }
// The source text "Status" differs from the "<Status>" of trEntryStatus, so the title and the
// placeholder are translated independently.
BX_Util_String BX_Util_Global::trStatus() { return QObject::tr("Status"); }
BX_Util_String BX_Util_Global::trBemerkung() { return QObject::tr("Bemerkung"); }
BX_Util_String BX_Util_Global::trSpiel() { return QObject::tr("Spiel"); }
BX_Util_String BX_Util_Global::trTore() { return QObject::tr("Tore"); }
BX_Util_String BX_Util_Global::trName() { return QObject::tr("Name"); }
BX_Util_String BX_Util_Global::trGesamt() { return QObject::tr("Gesamt"); }
BX_Util_String BX_Util_Global::trSpiele() { return QObject::tr("Spiele"); }
BX_Util_String BX_Util_Global::trAngriffe() { return QObject::tr("Angriffe"); }
BX_Util_String BX_Util_Global::trFeldtore() { return QObject::tr("Feldtore"); }
BX_Util_String BX_Util_Global::trAssists() { return QObject::tr("Assists"); }
BX_Util_String BX_Util_Global::trFehlwuerfe() { return QObject::tr("Fehlwuerfe"); }
// The whole phrase is one source text, not "7m " put in front of trTore, so a translation is free
// to order the words.
BX_Util_String BX_Util_Global::tr7mTore() { return QObject::tr("7m Tore"); }
BX_Util_String BX_Util_Global::tr7mFehlwuerfe() { return QObject::tr("7m Fehlwuerfe"); }
BX_Util_String BX_Util_Global::trAbspielfehler() { return QObject::tr("Abspielfehler"); }
BX_Util_String BX_Util_Global::trTechnischeFehler() { return QObject::tr("Technische Fehler"); }
BX_Util_String BX_Util_Global::trAbwehr() { return QObject::tr("Abwehr"); }
BX_Util_String BX_Util_Global::trAngriffseffektivitaet() { return QObject::tr("Angriffseffektivitaet (%)"); }
BX_Util_String BX_Util_Global::trWurfeffektivitaet() { return QObject::tr("Wurfeffektivitaet (%)"); }
BX_Util_String BX_Util_Global::trFehlerquote() { return QObject::tr("Fehlerquote (%)"); }
// The complete string, " - Gegner" and "(%)" included, is one source text, translated
// independently of trGegner.
BX_Util_String BX_Util_Global::trAEGegner() { return QObject::tr("AE - Gegner (%)"); }
BX_Util_String BX_Util_Global::trWEGegner() { return QObject::tr("WE - Gegner (%)"); }
BX_Util_String BX_Util_Global::trFQGegner() { return QObject::tr("FQ - Gegner (%)"); }

// --- Texts of the game recording, half and evaluation tables ---
BX_Util_String BX_Util_Global::trMannschaft() { return QObject::tr("Mannschaft"); }
BX_Util_String BX_Util_Global::trGegner() { return QObject::tr("Gegner"); }
BX_Util_String BX_Util_Global::trGegneraktion() { return QObject::tr("Gegneraktion"); }
BX_Util_String BX_Util_Global::trNummer() { return QObject::tr("Nummer"); }
BX_Util_String BX_Util_Global::trAssist() { return QObject::tr("Assist"); }
// The second argument is a disambiguation, so this "Tor" has a translation of its own, separate
// from the plain "Tor" of trActionTor.
BX_Util_String BX_Util_Global::trTor() { return QObject::tr("Tor", "goalkeeper position"); }
BX_Util_String BX_Util_Global::trTeamMannschaft() { return QObject::tr("TeamMannschaft"); }
BX_Util_String BX_Util_Global::trNr() { return QObject::tr("Nr"); }
BX_Util_String BX_Util_Global::trParadenBlocks() { return QObject::tr("Paraden/Blocks"); }
BX_Util_String BX_Util_Global::trBaelleAbgefangen() { return QObject::tr("Baelle Abgefangen"); }
BX_Util_String BX_Util_Global::tr11Gewonnen() { return QObject::tr("1-1 gewonnen"); }
BX_Util_String BX_Util_Global::tr22Gewonnen() { return QObject::tr("2-2 gewonnen"); }
BX_Util_String BX_Util_Global::trToreWuerfe() { return QObject::tr("Tore/Wuerfe"); }
BX_Util_String BX_Util_Global::trZuordnungsfehler() { return QObject::tr("Zuordnungsfehler"); }
BX_Util_String BX_Util_Global::tr11Verloren() { return QObject::tr("1-1 verloren"); }
BX_Util_String BX_Util_Global::tr22Verloren() { return QObject::tr("2-2 verloren"); }

// --- Display texts of the appointment kinds ---
BX_Util_String BX_Util_Global::trTraining() { return QObject::tr("Training"); }
// These texts follow the current language, which suits them for showing; a value saved as one of
// them will not equal the result after a language switch.
BX_Util_String BX_Util_Global::trPunktspiel() { return QObject::tr("Punktspiel"); }
BX_Util_String BX_Util_Global::trPokalspiel() { return QObject::tr("Pokalspiel"); }
BX_Util_String BX_Util_Global::trFreundschaftsspiel() { return QObject::tr("Freundschaftsspiel"); }
BX_Util_String BX_Util_Global::trTurnier() { return QObject::tr("Turnier"); }
BX_Util_String BX_Util_Global::trEvent() { return QObject::tr("Event"); }

// --- Display texts of the attendance states ---
BX_Util_String BX_Util_Global::trNichtErfasst() { return QObject::tr("Nicht erfasst"); }
BX_Util_String BX_Util_Global::trAnwesend() { return QObject::tr("Anwesend"); }
// Without a disambiguation this shares its translation with every plain tr("Passiv");
// trActionPassiv adds one and is therefore translated separately.
BX_Util_String BX_Util_Global::trPassiv() { return QObject::tr("Passiv"); }
BX_Util_String BX_Util_Global::trEntschuldigt() { return QObject::tr("Entschuldigt"); }
BX_Util_String BX_Util_Global::trUnentschuldigt() { return QObject::tr("Unentschuldigt"); }
BX_Util_String BX_Util_Global::trVerletzt() { return QObject::tr("Verletzt"); }

// --- Playing positions as shown and typed ---
BX_Util_String BX_Util_Global::trTW() { return QObject::tr("TW"); }
BX_Util_String BX_Util_Global::trLA() { return QObject::tr("LA"); }
BX_Util_String BX_Util_Global::trRL() { return QObject::tr("RL"); }
BX_Util_String BX_Util_Global::trRM() { return QObject::tr("RM"); }
BX_Util_String BX_Util_Global::trRR() { return QObject::tr("RR"); }
BX_Util_String BX_Util_Global::trRA() { return QObject::tr("RA"); }
BX_Util_String BX_Util_Global::trKR() { return QObject::tr("KR"); }
// Matches one to seven abbreviations, each after the first optional, joined by an optional ",", ",
// " or " ": "RL, RM KR" and "RLRM" both match. The pattern holds the abbreviations of trTW to trKR
// as literals, so a translation that changes them must change this pattern too, or positions typed
// in the new language stop matching.
BX_Util_String BX_Util_Global::trPositionRegExp() { return QObject::tr("(LA|RL|RM|RR|RA|KR|TW)(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?(,|, | )?(LA|RL|RM|RR|RA|KR|TW)?"); }

// --- Dash placeholder ---
BX_Util_String BX_Util_Global::trDash() { return QObject::tr("-"); }

// --- Short texts of attack results and faults ---
BX_Util_String BX_Util_Global::trActionTor() { return QObject::tr("Tor"); }
BX_Util_String BX_Util_Global::trActionFehlwurf() { return QObject::tr("Fehlwurf"); }
BX_Util_String BX_Util_Global::trAction7m() { return QObject::tr("7m"); }
// One source text for the whole phrase, independent of trAction7m and trActionFehlwurf.
BX_Util_String BX_Util_Global::trAction7mFehlwurf() { return QObject::tr("7m Fehlwurf"); }
BX_Util_String BX_Util_Global::trActionFangfehler() { return QObject::tr("Fangfehler"); }
BX_Util_String BX_Util_Global::trActionPassfehler() { return QObject::tr("Passfehler"); }
BX_Util_String BX_Util_Global::trActionSchritte() { return QObject::tr("Schritte"); }
BX_Util_String BX_Util_Global::trActionDoppel() { return QObject::tr("Doppel"); }
// the same word as the attendance state in German, but not in English: a
// player at a training who does not take part is "Watching", passive play
// stays "Passive"
BX_Util_String BX_Util_Global::trActionPassiv() { return QObject::tr("Passiv", "passive play"); }
BX_Util_String BX_Util_Global::trActionOffensivfoul() { return QObject::tr("Offensivfoul"); }
BX_Util_String BX_Util_Global::trActionKreis() { return QObject::tr("Kreis"); }
