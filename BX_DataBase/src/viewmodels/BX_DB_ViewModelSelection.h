#pragma once
// What the explorer has chosen for the view shown now, read afresh at every
// call of a view model or delegate: nothing of it is kept, so a model never
// works on a selection the user has already left.
#include "BX_Util_Types.h"

class BX_DataBase;
class BX_DB_Entity;

class BX_DB_ViewModelSelection
{
public:
    // the current and parent entity the current-selection state holds for
    // its current view mode, and its explorer grouping
    static BX_DB_ViewModelSelection read(BX_DataBase *dataBase);

    eEntityType kind() const;
    bool is(eEntityType type) const { return current && kind() == type; }
    // teams grouped by club in the explorer (else by league)
    bool byClub() const { return explorerMode == 1; }

    BX_DB_Entity *current = nullptr;
    BX_DB_Entity *parent = nullptr;
    int explorerMode = -1;
};
