/*
 * Keeps the user's choices and each view's setup, loading them from QSettings and writing them
 * back. readSettings turns stored id and kind pairs into entity pointers through the facade's
 * table models, so the database and its models must be ready before it runs. writeSettings turns
 * the three maps currentEntity, parentEntity and parentParentEntity back into ids and kinds. reset
 * and removeFromCurrent clear those maps' entries, while selectionOfCurrentView reads one map for
 * the view mode shown now.
 */
#include "BX_DB_Current.h"

#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QSettings>

// Every attack kind starts switched on, and each view mode from 0 up to eViewCount gets an entry
// with sort index 0 and no entities, so later lookups with find() see a key.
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
    // Unlike the constructor, this loop starts at eViewNone. Only the entity maps are cleared;
    // sortIndex and sortOrder keep their values.
    for (int view = eViewNone; view < eViewCount; ++view) {
        const eViewMode mode = static_cast<eViewMode>(view);
        currentEntity[mode] = nullptr;
        parentEntity[mode] = nullptr;
        parentParentEntity[mode] = nullptr;
    }
}

// A view is cleared as a whole, all three levels, when the entity is its current, parent or
// grandparent entity, or the home or guest side of its current entity. For example, if a game is
// current in a view and team T is its home side, removing T clears that view.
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
        // This overrides both tests above, so a null argument never clears a view, even one whose
        // slots already hold null.
        if (entity == nullptr)
            hit = false; // nothing to forget for no entity
        if (hit) {
            currentEntity[mode] = nullptr;
            parentEntity[mode] = nullptr;
            parentParentEntity[mode] = nullptr;
        }
    }
}

// operator[] adds a null entry for eViewSpiele if none exists. A removed entity or one of another
// type gives null.
BX_DB_Entity *BX_DB_Current::currentSpiel()
{
    BX_DB_Entity *entity = currentEntity[eViewSpiele];
    if (entity && entity->entityType == eEntitySpiel && !entity->isRemoved())
        return entity;
    return nullptr;
}

// slot is a pointer to one of the three entity maps, for example &BX_DB_Current::parentEntity.
// find() is used instead of operator[] so that a lookup on a const reference never adds an entry.
// currentViewMode is cast unchecked, so -1 looks up that key.
BX_DB_Entity *BX_DB_Current::selectionOfCurrentView(BX_DataBase *dataBase, SelectionSlot slot)
{
    BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    if (!current || !slot)
        return nullptr;
    const auto &entities = current->*slot;
    const auto found = entities.find(static_cast<eViewMode>(current->currentViewMode));
    return found == entities.end() ? nullptr : found->second;
}

// A kind with no entry counts as false, so the first toggle switches it on.
void BX_DB_Current::toggleAngriffType(eAngriffType kind)
{
    auto it = angriffTypes.find(kind);
    const bool old = (it != angriffTypes.end()) ? it->second : false;
    angriffTypes[kind] = !old;
}

namespace {

// An invalid date is stored as an empty string. readDate turns that back into an invalid date,
// because the key exists and its empty text does not parse.
QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::TextDate) : QString();
}

// Only a missing key falls back to today's date.
QDate readDate(const QSettings &settings, const QString &key)
{
    return QDate::fromString(settings.value(key, QDate::currentDate().toString(Qt::TextDate)).toString(),
                             Qt::TextDate);
}

} // namespace

// A slot that writeSettings left empty (id 0, kind -1) returns null here before any model is
// asked. So does a kind outside the range of entity types.
BX_DB_Entity *BX_DB_Current::storedEntity(int id, int kind) const
{
    if (id < 1 || kind < 0 || kind >= eEntityCount || !dataBase)
        return nullptr;
    BX_DB_TableModel *model = dataBase->getTableModel(static_cast<eEntityType>(kind));
    if (!model)
        return nullptr;
    return model->getEntity(id);
}

void BX_DB_Current::readSettings()
{
    QSettings settings;
    // The defaults here are 0, not the -1 the members start with, so after a read every mode is a
    // valid index.
    currentViewMode = settings.value(QStringLiteral("currentViewMode"), 0).toInt();
    currentExplorerMode = settings.value(QStringLiteral("currentExplorerMode"), 0).toInt();
    currentSpielView = settings.value(QStringLiteral("currentSpielView"), 0).toInt();
    currentClipFilter = settings.value(QStringLiteral("currentClipFilter"), 0).toInt();
    showStatistikAnwGesamt = settings.value(QStringLiteral("showStatistikAnwGesamt"), true).toBool();
    // Entry 0 of terminArtFlags and entries 0 and 1 of spielArtFlags are forced true and are never
    // written. Only the later entries follow the user.
    terminArtFlags[0] = true;
    terminArtFlags[1] = settings.value(QStringLiteral("showStatistikAnwTraining"), true).toBool();
    terminArtFlags[2] = settings.value(QStringLiteral("showStatistikAnwPunktspiel"), true).toBool();
    terminArtFlags[3] = settings.value(QStringLiteral("showStatistikAnwPokalspiel"), true).toBool();
    terminArtFlags[4] = settings.value(QStringLiteral("showStatistikAnwTestspiel"), true).toBool();
    terminArtFlags[5] = settings.value(QStringLiteral("showStatistikAnwTurnier"), true).toBool();
    terminArtFlags[6] = settings.value(QStringLiteral("showStatistikAnwEvent"), true).toBool();
    spielArtFlags[0] = true;
    spielArtFlags[1] = true;
    spielArtFlags[2] = settings.value(QStringLiteral("showStatistikAnwSpielPunktspiel"), true).toBool();
    spielArtFlags[3] = settings.value(QStringLiteral("showStatistikAnwSpielPokalspiel"), true).toBool();
    spielArtFlags[4] = settings.value(QStringLiteral("showStatistikAnwSpielTestspiel"), true).toBool();
    spielArtFlags[5] = settings.value(QStringLiteral("showStatistikAnwSpielTurnier"), true).toBool();
    statistikAnwVon = readDate(settings, QStringLiteral("statistikAnwVon"));
    statistikAnwBis = readDate(settings, QStringLiteral("statistikAnwBis"));
    showStatistikSpielGesamt = settings.value(QStringLiteral("showStatistikSpielGesamt"), true).toBool();
    statistikSpielVon = readDate(settings, QStringLiteral("statistikSpielVon"));
    statistikSpielBis = readDate(settings, QStringLiteral("statistikSpielBis"));
    sortByNumbers = settings.value(QStringLiteral("sortByNumbers"), true).toBool();
    showCurrentSpielAbwehr = settings.value(QStringLiteral("showCurrentSpielAbwehr"), false).toBool();
    showCurrentSpielSpielfeld = settings.value(QStringLiteral("showCurrentSpielSpielfeld"), false).toBool();
    showCurrentClipBemerkung = settings.value(QStringLiteral("showCurrentClipBemerkung"), true).toBool();
    showCurrentClipComplete = settings.value(QStringLiteral("showCurrentClipComplete"), true).toBool();
    showCurrentClipSpieler = settings.value(QStringLiteral("showCurrentClipSpieler"), false).toBool();
    showCurrentClipPlaybook = settings.value(QStringLiteral("showCurrentClipPlaybook"), false).toBool();
    showCurrentClipSituation = settings.value(QStringLiteral("showCurrentClipSituation"), false).toBool();
    isCycleMode = settings.value(QStringLiteral("isCycleMode"), false).toBool();

    // For each view, three levels are read, each as an id key and a kind key from
    // settingsKey(view, isKind, level). A level whose entity cannot be found becomes null on its
    // own; the other levels are still filled.
    for (int view = 0; view < eViewCount; ++view) {
        const eViewMode mode = static_cast<eViewMode>(view);
        BX_DB_Entity *level[3] = {nullptr, nullptr, nullptr};
        for (int l = 0; l < 3; ++l) {
            const int id = settings.value(BX_Util_Global::settingsKey(view, false, l), 0).toInt();
            const int kind = settings.value(BX_Util_Global::settingsKey(view, true, l), -1).toInt();
            level[l] = storedEntity(id, kind);
        }
        currentEntity[mode] = level[0];
        parentEntity[mode] = level[1];
        parentParentEntity[mode] = level[2];
        // sortKey(view, true) holds the sort index and sortKey(view, false) the sort order,
        // matching writeSettings.
        sortIndex[mode] = settings.value(BX_Util_Global::sortKey(view, true), 0).toInt();
        sortOrder[mode] = settings.value(BX_Util_Global::sortKey(view, false), 0).toInt();
    }
}

// The write mirrors readSettings key for key, leaving out the flag entries that readSettings
// forces true.
void BX_DB_Current::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("currentViewMode"), currentViewMode);
    settings.setValue(QStringLiteral("currentExplorerMode"), currentExplorerMode);
    settings.setValue(QStringLiteral("currentSpielView"), currentSpielView);
    settings.setValue(QStringLiteral("currentClipFilter"), currentClipFilter);
    settings.setValue(QStringLiteral("showStatistikAnwGesamt"), showStatistikAnwGesamt);
    settings.setValue(QStringLiteral("showStatistikAnwTraining"), terminArtFlags[1]);
    settings.setValue(QStringLiteral("showStatistikAnwPunktspiel"), terminArtFlags[2]);
    settings.setValue(QStringLiteral("showStatistikAnwPokalspiel"), terminArtFlags[3]);
    settings.setValue(QStringLiteral("showStatistikAnwTestspiel"), terminArtFlags[4]);
    settings.setValue(QStringLiteral("showStatistikAnwTurnier"), terminArtFlags[5]);
    settings.setValue(QStringLiteral("showStatistikAnwEvent"), terminArtFlags[6]);
    settings.setValue(QStringLiteral("showStatistikAnwSpielPunktspiel"), spielArtFlags[2]);
    settings.setValue(QStringLiteral("showStatistikAnwSpielPokalspiel"), spielArtFlags[3]);
    settings.setValue(QStringLiteral("showStatistikAnwSpielTestspiel"), spielArtFlags[4]);
    settings.setValue(QStringLiteral("showStatistikAnwSpielTurnier"), spielArtFlags[5]);
    settings.setValue(QStringLiteral("statistikAnwVon"), dateText(statistikAnwVon));
    settings.setValue(QStringLiteral("statistikAnwBis"), dateText(statistikAnwBis));
    settings.setValue(QStringLiteral("showStatistikSpielGesamt"), showStatistikSpielGesamt);
    settings.setValue(QStringLiteral("statistikSpielVon"), dateText(statistikSpielVon));
    settings.setValue(QStringLiteral("statistikSpielBis"), dateText(statistikSpielBis));
    settings.setValue(QStringLiteral("sortByNumbers"), sortByNumbers);
    settings.setValue(QStringLiteral("showCurrentSpielAbwehr"), showCurrentSpielAbwehr);
    settings.setValue(QStringLiteral("showCurrentSpielSpielfeld"), showCurrentSpielSpielfeld);
    settings.setValue(QStringLiteral("showCurrentClipBemerkung"), showCurrentClipBemerkung);
    settings.setValue(QStringLiteral("showCurrentClipComplete"), showCurrentClipComplete);
    settings.setValue(QStringLiteral("showCurrentClipSpieler"), showCurrentClipSpieler);
    settings.setValue(QStringLiteral("showCurrentClipPlaybook"), showCurrentClipPlaybook);
    settings.setValue(QStringLiteral("showCurrentClipSituation"), showCurrentClipSituation);
    settings.setValue(QStringLiteral("isCycleMode"), isCycleMode);

    // Every view writes all six entity keys, so a slot left over from an earlier session cannot
    // come back on the next read.
    for (int view = 0; view < eViewCount; ++view) {
        const eViewMode mode = static_cast<eViewMode>(view);
        BX_DB_Entity *level[3] = {currentEntity[mode], parentEntity[mode], parentParentEntity[mode]};
        if (!level[0]) {
            // the parents are not written without a current entity, nor is
            // the sort state: it stays as stored
            for (int l = 0; l < 3; ++l) {
                settings.setValue(BX_Util_Global::settingsKey(view, false, l), 0);
                settings.setValue(BX_Util_Global::settingsKey(view, true, l), -1);
            }
            continue;
        }
        for (int l = 0; l < 3; ++l) {
            // A missing parent level under a present current entity is written as id 0 and kind
            // -1, which storedEntity turns back into null.
            settings.setValue(BX_Util_Global::settingsKey(view, false, l), level[l] ? level[l]->id : 0);
            settings.setValue(BX_Util_Global::settingsKey(view, true, l),
                              level[l] ? int(level[l]->entityType) : -1);
        }
        // The sort state is stored only for views that have a current entity.
        settings.setValue(BX_Util_Global::sortKey(view, true), sortIndex[mode]);
        settings.setValue(BX_Util_Global::sortKey(view, false), sortOrder[mode]);
    }
}
