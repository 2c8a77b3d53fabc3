/*
 * Reads the general view selection and, when its current entity is a game, adds that game and the
 * own side that BX_DB_EntitySpiel::ownSide derives from the game and the parent.
 */
#include "BX_DB_ViewModelGameSelection.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_ViewModelSelection.h"

BX_DB_ViewModelGameSelection BX_DB_ViewModelGameSelection::read(BX_DataBase *dataBase)
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    BX_DB_ViewModelGameSelection result;
    result.current = selection.current;
    result.parent = selection.parent;
    if (selection.current && selection.current->entityType == eEntitySpiel) {
        result.spiel = static_cast<BX_DB_EntitySpiel *>(selection.current);
        result.ownSide = BX_DB_EntitySpiel::ownSide(result.spiel, selection.parent);
    }
    return result;
}
