#pragma once
// The game the explorer has chosen for the view shown now, and which of its
// sides is the coach's own. Every game table (recording lists, halves,
// evaluation) reads both here at each call, so the row count, the cells,
// the colours and the grouping of the sorting proxy always agree on the
// side: the own side comes from the game's one rule (BX_DB_EntitySpiel::
// ownSide) and nowhere else.
#include "BX_Util_Types.h"

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_EntitySpiel;

class BX_DB_ViewModelGameSelection
{
public:
    static BX_DB_ViewModelGameSelection read(BX_DataBase *dataBase);

    bool hasSelection() const { return current != nullptr; }
    bool hasGame() const { return spiel != nullptr; }
    int opponentSide() const { return 1 - ownSide; }

    BX_DB_Entity *current = nullptr;
    BX_DB_Entity *parent = nullptr;
    // the current entity when it is a game, else null
    BX_DB_EntitySpiel *spiel = nullptr;
    // 0 home, 1 guest: the side of the team above the game
    int ownSide = 0;
};
