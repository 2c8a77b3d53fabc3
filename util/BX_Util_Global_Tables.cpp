// The tables keyed by the enumerations: view titles, settings keys of the
// current-selection and sort state, action classification and action texts.
// Values arrive as plain integers (from settings, stored codes and callers
// that count), so every switch answers values outside its table.
#include "BX_Util_Global.h"

#include <QObject>

QString BX_Util_Global::headerViewTitle(int view)
{
    // Each call translates anew, so a title follows the installed translator; the games view
    // reuses trSpiele and shares that translation.
    switch (view) {
    case eViewTeams: return QObject::tr("Teams");
    case eViewTermine: return QObject::tr("Termine");
    case eViewSpiele: return trSpiele();
    case eViewPlaybook: return QObject::tr("Playbook");
    case eViewVideoTool: return QObject::tr("VideoTool");
    case eViewWebBrowser: return QObject::tr("WebBrowser");
    case eViewTeamsAnwesenheit: return QObject::tr("Anwesenheit");
    case eViewTeamsStatistik: return QObject::tr("Statistik");
    default: return QString();
    }
}

// The key is built as level prefix, optional "Type", then view word: (eViewTermine, true, 1) gives
// "parentTypeTermin", (eViewTeams, false, 5) gives "parentParentTeam".
QString BX_Util_Global::settingsKey(int view, bool type, int level)
{
    QString key;
    switch (level) {
    case 0: key = QStringLiteral("current"); break;
    case 1: key = QStringLiteral("parent"); break;
    // Every level other than 0 and 1, negative ones included, takes this prefix.
    default: key = QStringLiteral("parentParent"); break;
    }
    if (type)
        key += QStringLiteral("Type");
    // Only six views add a word: (eViewTeamsStatistik, false, 0) gives plain "current".
    switch (view) {
    case eViewTeams: key += QStringLiteral("Team"); break;
    case eViewTermine: key += QStringLiteral("Termin"); break;
    case eViewSpiele: key += QStringLiteral("Spiel"); break;
    case eViewPlaybook: key += QStringLiteral("ALH"); break;
    case eViewVideoTool: key += QStringLiteral("Video"); break;
    case eViewWebBrowser: key += QStringLiteral("URL"); break;
    default: break; // view-model kinds share the bare key
    }
    return key;
}

QString BX_Util_Global::sortKey(int view, bool index)
{
    QString key;
    // For example, (eViewTeams, true) gives "currentTeamsSortIndex" and (eViewVideoClips, false)
    // gives "currentVideoClipsOrder".
    switch (view) {
    case eViewTeams: key = QStringLiteral("currentTeamsSort"); break;
    case eViewTermine: key = QStringLiteral("currentTermineSort"); break;
    case eViewSpiele: key = QStringLiteral("currentSpieleSort"); break;
    case eViewPlaybook: key = QStringLiteral("currentPlaybookSort"); break;
    case eViewVideoTool: key = QStringLiteral("currentVideoToolSort"); break;
    // these two keys have always been stored without "Sort"; settings rely on them
    case eViewWebBrowser: key = QStringLiteral("currentWebBrowser"); break;
    case eViewTeamsAnwesenheit: key = QStringLiteral("currentTeamsAnwesenheitSort"); break;
    case eViewTeamsStatistik: key = QStringLiteral("currentTeamsStatistikSort"); break;
    case eViewSpieleAufzeichnungHeim: key = QStringLiteral("currentSpieleAufzeichnungHeimSort"); break;
    case eViewSpieleAufzeichnungGast: key = QStringLiteral("currentSpieleAufzeichnungGastSort"); break;
    case eViewSpieleHalbzeit1: key = QStringLiteral("currentSpieleHalbzeit1Sort"); break;
    case eViewSpieleHalbzeit2: key = QStringLiteral("currentSpieleHalbzeit2Sort"); break;
    case eViewSpieleAuswertung: key = QStringLiteral("currentSpieleAuswertungSort"); break;
    case eViewVideoClips: key = QStringLiteral("currentVideoClips"); break;
    // Returns before the suffix is added, so an unknown view never yields a bare "Index" or
    // "Order".
    default: return QString();
    }
    key += index ? QStringLiteral("Index") : QStringLiteral("Order");
    return key;
}

bool BX_Util_Global::isFeldStatus(int action)
{
    // The inclusive range counts every eActionType value between the two bounds, 1 to 4 by the
    // header.
    return action >= eActionStatusPassiv && action <= eActionStatusAbwehr;
}

bool BX_Util_Global::isAbwehrAction(int action)
{
    return action >= eActionAbwBlock && action <= eActionAbwClear;
}

bool BX_Util_Global::isAngriff(int action)
{
    // eActionStatusAktiv counts for attack and defence alike, so isAngriff and isAbwehr both
    // answer true for it.
    return action == eActionStatusAktiv || action == eActionStatusAngriff;
}

bool BX_Util_Global::isAbwehr(int action)
{
    return action == eActionStatusAktiv || action == eActionStatusAbwehr;
}

bool BX_Util_Global::isT(int action)
{
    // isT and isA don't overlap: their values 10 and 11 lie below this range of 12 to 17, by the
    // header.
    return action >= eActionSchritte && action <= eActionTechnischerFehler;
}

bool BX_Util_Global::isA(int action)
{
    return action == eActionFangfehler || action == eActionPassfehler;
}

QString BX_Util_Global::angriffString(int angriff)
{
    // Each text ends in ": " so the caller can append the action; values outside give an empty
    // string, which adds nothing.
    switch (angriff) {
    case eAngriffPosition: return QObject::tr("Positionsangriff: ");
    case eAngriff1Welle: return QObject::tr("1. Welle: ");
    case eAngriff2Welle: return QObject::tr("2. Welle: ");
    case eAngriff3Welle: return QObject::tr("3. Welle: ");
    case eAngriffSchnelleMitte: return QObject::tr("Schnelle Mitte: ");
    default: return QString();
    }
}

QString BX_Util_Global::actionString(int action)
{
    switch (action) {
    case eActionTor: return trActionTor();
    case eActionFehlwurf: return trActionFehlwurf();
    case eAction7m: return trAction7m();
    case eAction7mFehlwurf: return trAction7mFehlwurf();
    case eActionFangfehler: return trActionFangfehler();
    case eActionPassfehler: return trActionPassfehler();
    case eActionSchritte: return trActionSchritte();
    case eActionDoppel: return trActionDoppel();
    case eActionPassivesSpiel: return trActionPassiv();
    case eActionOffensivfoul: return trActionOffensivfoul();
    case eActionKreis: return trActionKreis();
    // Any value without a case gives the untranslated "-" of strActionDash, the same in every
    // language.
    default: return strActionDash();
    }
}

QString BX_Util_Global::tableNames(const QList<eEntityType> &types)
{
    // Appends in list order and keeps duplicates, so eEntitySpiel together with
    // eEntitySpielSpieler yields "Spiele<br>" twice; an empty list gives an empty string.
    QString names;
    for (const eEntityType type : types) {
        switch (static_cast<int>(type)) {
        // The "<br>" sits inside each tr text, so a translation carries the break along.
        case eEntityALH: names += QObject::tr("Ausloesenhandlungen<br>"); break;
        case eEntityPlaybook: names += QObject::tr("Playbooks<br>"); break;
        case eEntityClip: names += QObject::tr("Video Clips<br>"); break;
        case eEntitySammlung: names += QObject::tr("Sammlungen<br>"); break;
        case eEntityLiga: names += QObject::tr("Ligen<br>"); break;
        case eEntityMannschaft: names += QObject::tr("Mannschaften<br>"); break;
        case eEntitySaison: names += QObject::tr("Saisons<br>"); break;
        case eEntitySituation: names += QObject::tr("Situationen<br>"); break;
        case eEntitySpiel:
        case eEntitySpielSpieler: names += QObject::tr("Spiele<br>"); break;
        case eEntitySpieler: names += QObject::tr("Spieler<br>"); break;
        case eEntityTeam:
        case eEntityTeamSpieler: names += QObject::tr("Teams<br>"); break;
        case eEntityTermin:
        case eEntityTerminSpieler: names += QObject::tr("Termine<br>"); break;
        case eEntityVerein: names += QObject::tr("Vereine<br>"); break;
        case eEntityVideo: names += QObject::tr("Videos<br>"); break;
        case eEntityWebBrowser: names += QObject::tr("Lesezeichen<br>"); break;
        default: break; // lookup tables and unknown kinds name nothing
        }
    }
    return names;
}

bool BX_Util_Global::hasALHtable(const QList<eEntityType> &types)
{
    // True if eEntityALH appears anywhere in the list, however often.
    return types.contains(eEntityALH);
}
