#pragma once
// The table model of videos. The date is stored as "dd.MM.yyyy" (empty for
// an invalid date).
#include "BX_DB_TableModel.h"
#include "BX_Util_Date.h"

#include "BX_DB_EntityVideo.h"

class BX_DB_TableModelVideo : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelVideo(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row was not written
    BX_DB_EntityVideo *addVideo(const BX_Util_Date &datum, int heim, int gast, const BX_Util_String &filename,
                                const BX_Util_String &bemerkung, int saison, const BX_Util_String &url);
    // pending row with the next id; null when no database is open
    BX_DB_EntityVideo *insertVideo(const BX_Util_Date &datum, int heim, int gast, const BX_Util_String &filename,
                                   const BX_Util_String &bemerkung, int saison, const BX_Util_String &url);
    // --- pending sets: false for null (no message) or a row outside the filter (box) ---
    bool setVideo(BX_DB_EntityVideo *video, const BX_Util_Date &datum, int heim, int gast,
                  const BX_Util_String &filename, const BX_Util_String &bemerkung, int saison,
                  const BX_Util_String &url);
    bool setDatum(BX_DB_EntityVideo *video, const BX_Util_Date &datum);
    bool setHeim(BX_DB_EntityVideo *video, int heim);
    bool setGast(BX_DB_EntityVideo *video, int gast);
    bool setFilename(BX_DB_EntityVideo *video, const BX_Util_String &filename);
    bool setBemerkung(BX_DB_EntityVideo *video, const BX_Util_String &bemerkung);
    bool setSaison(BX_DB_EntityVideo *video, int saison);
    bool setUrl(BX_DB_EntityVideo *video, const BX_Util_String &url);

private:
    bool setColumn(BX_DB_EntityVideo *video, int column, const QVariant &value);
};
