#pragma once
// The table model of games: date ("dd.MM.yyyy"), home and guest team, time
// ("hh:mm"), season, throw-off setting and the kind of game (a termin_art row).
#include "BX_DB_TableModel.h"
#include "BX_Util_Date.h"
#include "BX_Util_Time.h"

class BX_DB_EntitySpiel;

class BX_DB_TableModelSpiel : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSpiel(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntitySpiel *addSpiel(BX_Util_Date datum, int heim, int gast, BX_Util_Time uhrzeit, int saison,
                                int anwurf, int spielArt);
    // pending row with the next id; null when no database is open
    BX_DB_EntitySpiel *insertSpiel(BX_Util_Date datum, int heim, int gast, BX_Util_Time uhrzeit, int saison,
                                   int anwurf, int spielArt);

    // Pending sets; false for null, and with the not-found box when the row
    // is not under the current filter.
    bool setSpiel(BX_DB_EntitySpiel *spiel, BX_Util_Date datum, int heim, int gast, BX_Util_Time uhrzeit,
                  int saison, int anwurf, int spielArt);
    bool setDatum(BX_DB_EntitySpiel *spiel, BX_Util_Date datum);
    bool setHeim(BX_DB_EntitySpiel *spiel, int heim);
    bool setGast(BX_DB_EntitySpiel *spiel, int gast);
    bool setUhrzeit(BX_DB_EntitySpiel *spiel, BX_Util_Time uhrzeit);
    bool setSaison(BX_DB_EntitySpiel *spiel, int saison);
    bool setAnwurf(BX_DB_EntitySpiel *spiel, int anwurf);
    bool setTerminArt(BX_DB_EntitySpiel *spiel, int spielArt);

private:
    bool setColumns(BX_DB_EntitySpiel *spiel, const QList<QPair<int, QVariant>> &columnValues);
};
