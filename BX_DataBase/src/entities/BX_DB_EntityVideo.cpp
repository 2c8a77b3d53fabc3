/*
 * Builds match-video rows and makes their display texts. teamsString looks up each team's club,
 * and explorerString puts the dated weekday before it.
 */
#include "BX_DB_EntityVideo.h"

BX_DB_EntityVideo::BX_DB_EntityVideo(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityVideo, values)
{
}

// The list keeps column order: id, date, home, guest, file, remark, season, url. These are the
// indices 1..7 that the accessors read back.
BX_DB_EntityVideo::BX_DB_EntityVideo(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int heim, int gast,
                                     const BX_Util_String &filename, const BX_Util_String &bemerkung, int saison,
                                     const BX_Util_String &url)
    : BX_DB_Entity(dataBase, id, eEntityVideo,
                   QList<QVariant>{id, datum.standardString(), heim, gast, QString(filename), QString(bemerkung),
                                   saison, QString(url)})
{
}

// Gives "-" when the team is null, and also when nameOrDash gets no club or a club without a name.
static BX_Util_String clubName(const BX_DB_Entity *team)
{
    return BX_DB_Entity::nameOrDash(team ? team->getVerein() : nullptr);
}

BX_Util_String BX_DB_EntityVideo::teamsString() const
{
    return QString(clubName(getHeim())) + QStringLiteral(" - ") + QString(clubName(getGast()));
}

BX_Util_String BX_DB_EntityVideo::explorerString() const
{
    return explorerString(currentLanguage());
}

BX_Util_String BX_DB_EntityVideo::explorerString(eLanguageType language) const
{
    // The weekday string uses the language passed in. The overload without arguments passes
    // currentLanguage().
    return datum().weekdayString(language) + QStringLiteral(": ") + QString(teamsString());
}
