#pragma once
// The enumerations shared by every layer of the program. Values are stored in
// the database file and in the settings, so they never change.

enum eEntityType {
    eEntityNone = -1,
    eEntityALH = 0,
    eEntityPlaybook = 1,
    eEntityClip = 2,
    eEntitySammlung = 3,
    eEntityLiga = 4,
    eEntityMannschaft = 5,
    eEntityPosition = 6,
    eEntitySaison = 7,
    eEntitySituation = 8,
    eEntitySpiel = 9,
    eEntitySpielSpieler = 10,
    eEntitySpieler = 11,
    eEntityTeam = 12,
    eEntityTeamSpieler = 13,
    eEntityTermin = 14,
    eEntityTerminArt = 15,
    eEntityTerminSpieler = 16,
    eEntityTerminStatus = 17,
    eEntityVerein = 18,
    eEntityVideo = 19,
    eEntityWebBrowser = 20
};
constexpr int eEntityCount = 21;

// Stored in the settings: the fixed type makes every int a value of the
// enumeration, so an unknown mode read back is defined (and shows nothing).
enum eViewMode : int {
    eViewNone = -1,
    eViewTeams = 0,
    eViewTermine = 1,
    eViewSpiele = 2,
    eViewPlaybook = 3,
    eViewVideoTool = 4,
    eViewWebBrowser = 5,
    eViewTeamsAnwesenheit = 6,
    eViewTeamsStatistik = 7,
    eViewSpieleAufzeichnungHeim = 8,
    eViewSpieleAufzeichnungGast = 9,
    eViewSpieleHalbzeit1 = 10,
    eViewSpieleHalbzeit2 = 11,
    eViewSpieleAuswertung = 12,
    eViewVideoClips = 13
};
constexpr int eViewMainCount = 6;
constexpr int eViewCount = 14;

enum eSignalType {
    eSignalUpdated = 1,
    eSignalChildrenChanged = 2,
    eSignalSelected = 3,
    eSignalAdded = 4,
    eSignalRemoved = 5
};

enum eSignalToExplorer {
    eExplorerRemoveTeam = 1,
    eExplorerRemoveSpieler = 2,
    eExplorerRemoveTermin = 3,
    eExplorerRemoveSpiel = 4,
    eExplorerRemoveALH = 5,
    eExplorerRemoveVideo = 6,
    eExplorerRemoveURL = 7
};

enum eSignalToBodyWidget {
    eBodyPrintTeamKader = 1,
    eBodyPrintTeamAnwesenheit = 2,
    eBodyPrintTeamStatistik = 3,
    eBodyPrintTrainingsplan = 4,
    eBodyPrintSpielVorlage = 5,
    eBodyPrintSpielAuswertung = 6,
    eBodyPrintPlaybookALH = 7,
    eBodyPrintPlaybookTeam = 8
};

enum eActionType {
    eActionNone = 0,
    // on-court states
    eActionStatusPassiv = 1,
    eActionStatusAktiv = 2,
    eActionStatusAngriff = 3,
    eActionStatusAbwehr = 4,
    // attack results and errors
    eActionTor = 5,
    eActionAssist = 6,
    eActionFehlwurf = 7,
    eAction7m = 8,
    eAction7mFehlwurf = 9,
    eActionFangfehler = 10,
    eActionPassfehler = 11,
    eActionSchritte = 12,
    eActionDoppel = 13,
    eActionPassivesSpiel = 14,
    eActionOffensivfoul = 15,
    eActionKreis = 16,
    eActionTechnischerFehler = 17,
    // defence actions
    eActionAbwBlock = 18,
    eActionAbwWurf = 19,
    eActionAbwBallAbgefangen = 20,
    eActionAbwZuordnung = 21,
    eActionAbwZweikampfGewonnen = 22,
    eActionAbwZweikampfVerloren = 23,
    eActionAbwKreisVerteidigt = 24,
    eActionAbwKreisVerloren = 25,
    eActionAbwClear = 26 // clears the defence entry; stored as 0
};

enum eAngriffType {
    eAngriffPosition = 0,
    eAngriff1Welle = 1,
    eAngriff2Welle = 2,
    eAngriff3Welle = 3,
    eAngriffSchnelleMitte = 4
};
constexpr int eAngriffCount = 5;

// Stored in the settings: with the fixed type an unknown value stays a
// defined value (shown in English or German, never undefined behaviour).
enum eLanguageType : int {
    eLanguageDE = 0,
    eLanguageEN = 1,
    eLanguageHU = 2
};

enum ePlayerType {
    ePlayerMaster = 0,
    ePlayerTor = 1,
    ePlayerFeld = 2
};

enum backgroundType {
    eBackgroundPlaybook = 0,
    eBackgroundSpiel = 1,
    eBackgroundVollfeld = 2,
    eBackgroundTor = 3
};

// the drawing board's tools: 1 to 17 draw set plays, 18 and 19 work on the
// recorded throws of a game, eMouseNone only shows
enum mouseMode {
    eMouseNone = 0,
    eMouseSelect = 1,
    eMouseOffensePlayer = 2,
    eMouseDefensePlayer = 3,
    eMouseSperre = 4,
    eMouseBall = 5,
    eMouseSolidLine = 6,
    eMouseSolidDashLine = 7,
    eMouseSolidCurve = 8,
    eMouseSolidDashCurve = 9,
    eMouseDashLine = 10,
    eMouseDoubleLine = 11,
    eMouseNumbering = 12,
    eMouseTextLabel = 13,
    eMousePolygon = 14,
    eMouseHuetchen = 15,
    eMouseRinge = 16,
    eMouseLeiter = 17,
    eMouseAbschluss = 18,
    eMouseActiveRow = 19
};

enum eSnapshotItemType {
    eSnapshotItemClear = -1,
    eSnapshotItemLichtspot = 0,
    eSnapshotItemEllipse = 1,
    eSnapshotItemPolygon = 2,
    eSnapshotItemPfeil = 3,
    eSnapshotItemLinie = 4,
    eSnapshotItemText = 5
};
