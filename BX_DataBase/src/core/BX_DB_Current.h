#pragma once
// What the user has chosen and how each view was last set up. One instance,
// owned by the facade. The entity maps hold plain pointers into the table
// models' caches and never own an entity.
#include "BX_Util_Types.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <map>

class BX_DataBase;
class BX_DB_Entity;
class BX_UI_PaintObject;

class BX_DB_Current
{
public:
    explicit BX_DB_Current(BX_DataBase *dataBase);

    // Loads the persistent members from the settings store and looks the
    // remembered entities up in the open database. Stored values are
    // untrusted: a kind without a table, an id below 1 or a row that no
    // longer exists leaves the slot empty.
    void readSettings();
    // Stores the persistent members.
    void writeSettings();

    // forgets the remembered entities of every view (keys -1 to 13)
    void reset();
    // forgets every view's entities that are, or hang on, the given entity
    void removeFromCurrent(BX_DB_Entity *entity);
    // the games view's current entity when it is a game, else null
    BX_DB_Entity *currentSpiel();

    using SelectionSlot = std::map<eViewMode, BX_DB_Entity *> BX_DB_Current::*;
    // The entity a selection map (currentEntity, parentEntity or
    // parentParentEntity) holds for the view mode shown now; null without a
    // facade, state or entry. Looking it up never adds an entry.
    static BX_DB_Entity *selectionOfCurrentView(BX_DataBase *dataBase,
                                                SelectionSlot slot = &BX_DB_Current::currentEntity);
    void toggleAngriffType(eAngriffType kind);

    BX_DataBase *dataBase;
    int currentViewMode = -1;
    int currentExplorerMode = -1;
    int currentSpielView = -1;
    int currentClipFilter = -1;
    bool showCurrentSpielAbwehr = false;
    bool showCurrentSpielSpielfeld = false;
    bool showCurrentClipBemerkung = true;
    bool showCurrentClipComplete = true;
    bool showCurrentClipSpieler = false;
    bool showCurrentClipPlaybook = false;
    bool showCurrentClipSituation = false;
    QString currentURL;
    QString copiedObjectsCode;
    bool isCycleMode = false;
    QString currentText = QStringLiteral("txt");
    QColor currentColor = QColor(Qt::black);
    QColor currentPolygonColor = QColor(Qt::green);
    BX_UI_PaintObject *currentPaintObject = nullptr;
    bool showStatistikAnwGesamt = true;
    bool terminArtFlags[7] = {true, true, true, true, true, true, true};
    // entries 2 to 5 are the user's choice once the settings are read
    bool spielArtFlags[6] = {true, true, true, true, true, true};
    QDate statistikAnwVon;
    QDate statistikAnwBis;
    bool showStatistikSpielGesamt = true;
    QDate statistikSpielVon;
    QDate statistikSpielBis;
    bool sortByNumbers = true;
    std::map<eAngriffType, bool> angriffTypes;
    std::map<eViewMode, int> sortIndex;
    std::map<eViewMode, int> sortOrder;
    std::map<eViewMode, BX_DB_Entity *> currentEntity;
    std::map<eViewMode, BX_DB_Entity *> parentEntity;
    std::map<eViewMode, BX_DB_Entity *> parentParentEntity;
    bool isRemovingItem = false;

private:
    // the entity a settings slot names, null for anything unusable
    BX_DB_Entity *storedEntity(int id, int kind) const;
};
