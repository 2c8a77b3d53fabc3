#pragma once
// The table model of appointments: date ("dd.MM.yyyy"), team, kind, start
// and end ("hh:mm"), place, remark and season.
#include "BX_DB_TableModel.h"
#include "BX_Util_Date.h"
#include "BX_Util_Time.h"

#include <QStringList>

class BX_DB_EntityTermin;

class BX_DB_TableModelTermin : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTermin(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntityTermin *addTermin(BX_Util_Date datum, int team, int terminArt, BX_Util_Time von, BX_Util_Time bis,
                                  BX_Util_String ort, BX_Util_String bemerkung, int saison);
    // pending row with the next id; null when no database is open. Nothing
    // is checked: an end before the start is stored as given.
    BX_DB_EntityTermin *insertTermin(BX_Util_Date datum, int team, int terminArt, BX_Util_Time von,
                                     BX_Util_Time bis, BX_Util_String ort, BX_Util_String bemerkung, int saison);

    // Pending sets; false for null, and with the not-found box when the row
    // is not under the current filter.
    bool setTermin(BX_DB_EntityTermin *termin, BX_Util_Date datum, int team, int terminArt, BX_Util_Time von,
                   BX_Util_Time bis, BX_Util_String ort, BX_Util_String bemerkung, int saison);
    bool setDatum(BX_DB_EntityTermin *termin, BX_Util_Date datum);
    bool setTeam(BX_DB_EntityTermin *termin, int team);
    bool setTerminArt(BX_DB_EntityTermin *termin, int terminArt);
    bool setVon(BX_DB_EntityTermin *termin, BX_Util_Time von);
    bool setBis(BX_DB_EntityTermin *termin, BX_Util_Time bis);
    bool setOrt(BX_DB_EntityTermin *termin, BX_Util_String ort);
    bool setBemerkung(BX_DB_EntityTermin *termin, BX_Util_String bemerkung);
    bool setSaison(BX_DB_EntityTermin *termin, int saison);

    // The distinct places of the stored appointments of every team, in the
    // database's order (a place without text as an empty entry); pending
    // appointments are not read.
    QStringList ortListe();

private:
    bool setColumns(BX_DB_EntityTermin *termin, const QList<QPair<int, QVariant>> &columnValues);
};
