#include "BX_DB_Entity.h"

#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityLiga.h"
#include "BX_DB_EntityMannschaft.h"
#include "BX_DB_EntityPlaybook.h"
#include "BX_DB_EntityPosition.h"
#include "BX_DB_EntitySaison.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntitySituation.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminArt.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_EntityTerminStatus.h"
#include "BX_DB_EntityVerein.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_EntityWebBrowser.h"

#include "BX_DB_Current.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_DB_TableModel.h"
#include "BX_Util_Global.h"

#include <QDebug>

BX_DB_Entity::BX_DB_Entity(BX_DataBase *dataBase, int id, eEntityType entityType, const QList<QVariant> &values)
    : id(id), entityType(entityType), dataBase(dataBase), values(values)
{
}

BX_DB_Entity::~BX_DB_Entity() = default;

BX_DB_Entity *BX_DB_Entity::createEntity(BX_DataBase *dataBase, int id, eEntityType entityType,
                                         const QList<QVariant> &values)
{
    switch (entityType) {
    case eEntityALH: return new BX_DB_EntityALH(dataBase, id, values);
    case eEntityPlaybook: return new BX_DB_EntityPlaybook(dataBase, id, values);
    case eEntityClip: return new BX_DB_EntityClip(dataBase, id, values);
    case eEntitySammlung: return new BX_DB_EntitySammlung(dataBase, id, values);
    case eEntityLiga: return new BX_DB_EntityLiga(dataBase, id, values);
    case eEntityMannschaft: return new BX_DB_EntityMannschaft(dataBase, id, values);
    case eEntityPosition: return new BX_DB_EntityPosition(dataBase, id, values);
    case eEntitySaison: return new BX_DB_EntitySaison(dataBase, id, values);
    case eEntitySituation: return new BX_DB_EntitySituation(dataBase, id, values);
    case eEntitySpiel: return new BX_DB_EntitySpiel(dataBase, id, values);
    case eEntitySpielSpieler: return new BX_DB_EntitySpielSpieler(dataBase, id, values);
    case eEntitySpieler: return new BX_DB_EntitySpieler(dataBase, id, values);
    case eEntityTeam: return new BX_DB_EntityTeam(dataBase, id, values);
    case eEntityTeamSpieler: return new BX_DB_EntityTeamSpieler(dataBase, id, values);
    case eEntityTermin: return new BX_DB_EntityTermin(dataBase, id, values);
    case eEntityTerminArt: return new BX_DB_EntityTerminArt(dataBase, id, values);
    case eEntityTerminSpieler: return new BX_DB_EntityTerminSpieler(dataBase, id, values);
    case eEntityTerminStatus: return new BX_DB_EntityTerminStatus(dataBase, id, values);
    case eEntityVerein: return new BX_DB_EntityVerein(dataBase, id, values);
    case eEntityVideo: return new BX_DB_EntityVideo(dataBase, id, values);
    case eEntityWebBrowser: return new BX_DB_EntityWebBrowser(dataBase, id, values);
    default: return nullptr;
    }
}

void BX_DB_Entity::revertEntity(const QList<QVariant> &newValues)
{
    values = newValues;
    deferredColumn = -1;
}

BX_Util_String BX_DB_Entity::stringValue(int column) const
{
    return hasValue(column) ? BX_Util_String(valueAt(column).toString()) : BX_Util_String();
}

BX_Util_Date BX_DB_Entity::dateValue(int column) const
{
    return hasValue(column) ? BX_Util_Date(valueAt(column).toString()) : BX_Util_Date(QDate());
}

BX_Util_Time BX_DB_Entity::timeValue(int column) const
{
    return hasValue(column) ? BX_Util_Time(valueAt(column).toString()) : BX_Util_Time(QTime());
}

void BX_DB_Entity::setValue(int column, const QVariant &newValue)
{
    if (column < 0)
        return;
    while (values.size() <= column)
        values.append(QVariant());
    values[column] = newValue;
    if (column == deferredColumn)
        deferredColumn = -1;
}

const QList<QVariant> &BX_DB_Entity::rowValues() const
{
    if (hasValue(deferredColumn))
        readDeferredValue();
    return values;
}

void BX_DB_Entity::deferValue(int column)
{
    // one column at a time; a row too short for it has nothing to defer
    if (!hasValue(column) || (deferredColumn >= 0 && deferredColumn != column))
        return;
    // a row made for it already holds no value there (and is not copied again)
    if (!values.at(column).isNull())
        values[column] = QVariant();
    deferredColumn = column;
}

void BX_DB_Entity::takeDeferredValue(const QVariant &stored)
{
    if (!hasValue(deferredColumn))
        return;
    values[deferredColumn] = stored;
    deferredColumn = -1;
}

void BX_DB_Entity::readDeferredValue() const
{
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(entityType) : nullptr;
    bool ok = false;
    const QVariant stored = model ? model->storedValue(id, deferredColumn, &ok) : QVariant();
    if (!ok) {
        // The row cannot be read (an I/O error, a file gone): this access
        // gets an empty value and the next one tries again. The value stays
        // deferred, so a write of the row leaves the stored one alone.
        qWarning() << Q_FUNC_INFO << "row" << id << "of kind" << int(entityType) << "could not be read";
        return;
    }
    values[deferredColumn] = stored;
    deferredColumn = -1;
}

BX_Util_String BX_DB_Entity::nameOrDash(const BX_DB_Entity *entity)
{
    return entity ? entity->name() : BX_Util_Global::trDash();
}

BX_Util_String BX_DB_Entity::nameOrEmpty(const BX_DB_Entity *entity)
{
    return entity ? entity->name() : BX_Util_String();
}

BX_DB_Entity *BX_DB_Entity::related(int column, eEntityType kind, RelatedCache &cache) const
{
    if (!hasValue(column))
        return nullptr;
    const int refId = BX_DB_TableModel::storedId(valueAt(column));
    if (refId == 0)
        return nullptr;
    // The cached entity stays alive as long as the database is open (the table
    // models never free an entity before), so it may be reused while the id
    // it was found for still stands in the column.
    // A removed entity is asked for again: its row may have come back (the
    // removal was reverted) and the model then answers with the live object.
    if (!cache.entity || cache.id != refId || cache.entity->isRemoved()) {
        cache.entity = nullptr;
        cache.id = 0;
        BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(kind) : nullptr;
        BX_DB_Entity *found = model ? model->getEntity(refId) : nullptr;
        if (found) {
            cache.entity = found;
            cache.id = refId;
        }
    }
    if (cache.entity && cache.entity->isRemoved())
        return nullptr;
    return cache.entity;
}

int BX_DB_Entity::currentExplorerMode() const
{
    const BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    return current ? current->currentExplorerMode : -1;
}

eLanguageType BX_DB_Entity::currentLanguage() const
{
    BX_DB_Translator *translator = dataBase ? dataBase->getTranslator() : nullptr;
    return translator ? translator->getLanguageType() : eLanguageDE;
}
