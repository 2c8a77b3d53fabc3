#include "BX_DB_Current.h"

#include "BX_DB_Entity.h"

BX_DB_Current::BX_DB_Current(BX_DataBase *dataBase) : dataBase(dataBase)
{
    for (int kind = 0; kind < eAngriffCount; ++kind)
        angriffTypes[static_cast<eAngriffType>(kind)] = true;
    for (int view = 0; view < eViewCount; ++view) {
        const eViewMode mode = static_cast<eViewMode>(view);
        sortIndex[mode] = 0;
        currentEntity[mode] = nullptr;
        parentEntity[mode] = nullptr;
        parentParentEntity[mode] = nullptr;
    }
}

void BX_DB_Current::reset()
{
    for (int view = eViewNone; view < eViewCount; ++view) {
        const eViewMode mode = static_cast<eViewMode>(view);
        currentEntity[mode] = nullptr;
        parentEntity[mode] = nullptr;
        parentParentEntity[mode] = nullptr;
    }
}

void BX_DB_Current::removeFromCurrent(BX_DB_Entity *entity)
{
    for (int view = eViewNone; view < eViewCount; ++view) {
        const eViewMode mode = static_cast<eViewMode>(view);
        BX_DB_Entity *cur = currentEntity[mode];
        bool hit = false;
        if (cur && (cur->getHeim() == entity || cur->getGast() == entity))
            hit = true;
        if (cur == entity || parentEntity[mode] == entity || parentParentEntity[mode] == entity)
            hit = true;
        if (entity == nullptr)
            hit = false; // nothing to forget for no entity
        if (hit) {
            currentEntity[mode] = nullptr;
            parentEntity[mode] = nullptr;
            parentParentEntity[mode] = nullptr;
        }
    }
}

BX_DB_Entity *BX_DB_Current::currentSpiel()
{
    BX_DB_Entity *entity = currentEntity[eViewSpiele];
    if (entity && entity->entityType == eEntitySpiel)
        return entity;
    return nullptr;
}

void BX_DB_Current::toggleAngriffType(eAngriffType kind)
{
    auto it = angriffTypes.find(kind);
    const bool old = (it != angriffTypes.end()) ? it->second : false;
    angriffTypes[kind] = !old;
}
