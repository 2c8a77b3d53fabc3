#include "BX_DB_EntitySpiel.h"

BX_DB_EntitySpiel::BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySpiel, values)
{
}

BX_DB_EntitySpiel::BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int heim, int gast,
                                     const BX_Util_Time &uhrzeit, int saison, int anwurf, int spielArt)
    : BX_DB_Entity(dataBase, id, eEntitySpiel,
                   QList<QVariant>{id, datum.standardString(), heim, gast, uhrzeit.hhmmString(), saison, anwurf,
                                   spielArt})
{
}

BX_DB_EntitySpiel::~BX_DB_EntitySpiel() = default;
