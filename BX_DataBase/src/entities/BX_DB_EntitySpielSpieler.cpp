#include "BX_DB_EntitySpielSpieler.h"

BX_DB_EntitySpielSpieler::BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySpielSpieler, values)
{
}

BX_DB_EntitySpielSpieler::BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, int spiel, int spieler,
                                                   int nummer, int typ, const QString &code, int team)
    : BX_DB_Entity(dataBase, id, eEntitySpielSpieler, QList<QVariant>{id, spiel, spieler, nummer, typ, code, team})
{
}

BX_DB_EntitySpielSpieler::~BX_DB_EntitySpielSpieler() = default;
