#pragma once
// The table model of a side's or a player's record in a game.
// Five labels for seven columns: code and team keep their field names.
// Every game has per side one master row (spieler 0, type ePlayerMaster)
// and one row per player; the code column holds the recorded actions as the
// game-player entity writes them, stored here unchanged and never read.
#include "BX_DB_TableModel.h"

#include <QList>

class BX_DB_EntitySpielSpieler;

class BX_DB_TableModelSpielSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSpielSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);

    // Writes one row per entity at once (its id as player, its number and
    // code, the type of the same index). No entities are created; the rows
    // show after the next select. False when no database is open, or when
    // the lists do not match (fewer types than entities, a null entity).
    bool addSpielSpieler(int spiel, const QList<BX_DB_Entity *> &entities, const QList<ePlayerType> &types,
                         int team);
    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntitySpielSpieler *addSpielSpieler(int spiel, int spieler, int nummer, int typ,
                                              const BX_Util_String &code, int team);
    // pending row with the next id; null when no database is open
    BX_DB_EntitySpielSpieler *insertSpielSpieler(int spiel, int spieler, int nummer, int typ,
                                                 const BX_Util_String &code, int team);

    // Pending sets; false for null, and with the not-found box when the row
    // is not under the current filter.
    bool setSpielSpieler(BX_DB_EntitySpielSpieler *row, int spiel, int spieler, int nummer, int typ,
                         const BX_Util_String &code, int team);
    bool setSpiel(BX_DB_EntitySpielSpieler *row, int spiel);
    bool setSpieler(BX_DB_EntitySpielSpieler *row, int spieler);
    bool setNummer(BX_DB_EntitySpielSpieler *row, int nummer);
    bool setTyp(BX_DB_EntitySpielSpieler *row, int typ);
    bool setCode(BX_DB_EntitySpielSpieler *row, const BX_Util_String &code);
    bool setTeam(BX_DB_EntitySpielSpieler *row, int team);

private:
    bool setColumns(BX_DB_EntitySpielSpieler *row, const QList<QPair<int, QVariant>> &columnValues);
};
