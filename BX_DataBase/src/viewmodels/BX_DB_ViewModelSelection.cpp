/*
 * Reads the current and parent entity that the current-selection state keeps for its current view
 * mode, plus the explorer mode. A missing database or state, or a view mode with no entry, leaves
 * the defaults: null entities and mode -1.
 */
#include "BX_DB_ViewModelSelection.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DataBase.h"

BX_DB_ViewModelSelection BX_DB_ViewModelSelection::read(BX_DataBase *dataBase)
{
    BX_DB_ViewModelSelection selection;
    BX_DB_Current *state = dataBase ? dataBase->getCurrent() : nullptr;
    if (!state)
        return selection;
    // The stored view mode is the key into both entity maps.
    const eViewMode view = static_cast<eViewMode>(state->currentViewMode);
    const auto current = state->currentEntity.find(view);
    if (current != state->currentEntity.end())
        selection.current = current->second;
    const auto parent = state->parentEntity.find(view);
    if (parent != state->parentEntity.end())
        selection.parent = parent->second;
    selection.explorerMode = state->currentExplorerMode;
    return selection;
}

eEntityType BX_DB_ViewModelSelection::kind() const
{
    return current ? current->entityType : eEntityNone;
}
