#pragma once
// The explorer panel on the left of the main window: the navigation tree of
// the whole program (seasons, then leagues or clubs, then teams, then the
// children of each team that the current view works with) with its buttons.
// Every view shows what is selected here.
//
// The class is split by concern:
//   BX_UI_WidgetExplorer.cpp            frame: form, icons, sizes, stretch, connections
//   BX_UI_WidgetExplorer_Build.cpp      building the tree and taking items out
//   BX_UI_WidgetExplorer_Selection.cpp  clicks, restored selection, renaming, adding
//   BX_UI_WidgetExplorer_Updates.cpp    keeping the tree in step with edits
//   BX_UI_WidgetExplorer_Buttons.cpp    grouping, clip filter, font size, stretch, edit
//   BX_UI_WidgetExplorer_Remove.cpp     removing entities with their dependent rows
#include "BX_Util_Types.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>

class QDate;
class QTreeWidgetItem;
class BX_DataBase;
class BX_DB_Entity;
class BX_DB_EntityClip;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_UI_Application;
class BX_UI_ExplorerItem;
class BX_UI_ExplorerItemSender;
class BX_UI_ExplorerMenu;
class BX_UI_ExplorerTreeWidget;

namespace Ui {
class BX_UI_WidgetExplorer;
}

class BX_UI_WidgetExplorer : public QWidget
{
    Q_OBJECT

public:
    // application may be null (a panel on its own): then nothing is asked
    // before a dialog is requested
    BX_UI_WidgetExplorer(BX_DataBase *db, BX_UI_Application *application, QWidget *parent);
    ~BX_UI_WidgetExplorer() override;

    // --- for the main window ---
    void initWidget();
    void deactivatePointers();
    void reactivatePointers();
    void fallBack();
    QPoint addDialogPoint() const;
    bool isResizePos(const QPoint &globalPos) const;
    void updateLanguage();
    void updateStretch();
    void updateClipFilter(const bool &show);
    void connectSignals();
    void disconnectSignals();

    // --- tree building ---
    void initFullTree();
    // the whole tree built again from the file, the selection restored and
    // the view told (after edits of the name lists the tree shows)
    void rebuildTree();
    void initFullTeamChildren();
    void initTeamChildren(BX_UI_ExplorerItem *teamItem);
    void initTeamItemChildren(BX_DB_Entity *team);
    BX_UI_ExplorerItem *getSaisonItem(BX_DB_Entity *saison);
    QTreeWidgetItem *getEntityItem(BX_UI_ExplorerItem *saisonItem, BX_DB_Entity *ligaOrVerein);
    void initTeamItems(BX_DB_Entity *team);
    void removeTeam(BX_UI_ExplorerItem *teamItem);
    void removeTeamChild(BX_UI_ExplorerItem *teamItem, BX_DB_Entity *entity);

    // --- selection ---
    void initSelection();
    void updateButtons();
    void initButtons();

    // --- what tests and the main window read ---
    BX_UI_ExplorerTreeWidget *tree() const { return treeWidget; }
    BX_UI_ExplorerMenu *menu() const { return explorerMenu; }
    BX_UI_ExplorerItem *getSelectedItem() const { return selectedItem; }
    BX_UI_ExplorerItem *teamItem(BX_DB_Entity *team) const { return teamItems.value(team); }
    bool isRebuilding() const { return rebuilding; }
    Ui::BX_UI_WidgetExplorer *form() const { return ui.get(); }

    // The display text of a tree item for an entity of the tree, by the
    // current grouping, language and, for a team's children, the kind of
    // list it stands in. A related entity that is missing shows as "-".
    QString teamText(BX_DB_Entity *team) const;
    QString childText(BX_DB_Entity *entity) const;

    // The rule of the Delete key: the warning (translated) that refuses to
    // remove an item showing the entity under parentEntity while the view
    // mode is shown, empty when the key may remove it. Every view that
    // offers removal by key asks this one function.
    static QString removalRefusal(const BX_DB_Entity *entity, const BX_DB_Entity *parentEntity, int viewMode);

signals:
    void remove_entity(BX_DB_Entity *pEntity);
    void explorerItem_clicked(BX_UI_ExplorerItem *pItem);
    void tree_refreshed();

public slots:
    void on_entityClicked(BX_DB_Entity *pEntity, BX_DB_Entity *pTeam);
    void on_teamClicked(BX_DB_Entity *pTeam);
    void on_entityRenamed(BX_DB_Entity *pEntity, QString name);
    void on_entityEditor(BX_DB_Entity *pEntity, BX_DB_Entity *pParent, BX_DB_Entity *pExtra);
    void on_updateTeamItem(BX_DB_Entity *pTeam, eSignalType type);
    void on_updateTeamChildItem(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);
    void on_updateClipItem(BX_DB_EntityClip *pClip, BX_DB_Entity *pOld);
    void on_animationFinished();

    // --- removing (BX_UI_WidgetExplorer_Remove.cpp) ---
    void on_keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void on_signalToExplorer(eSignalToExplorer signal);
    void on_removeTeam();
    void on_removeSpieler();
    void on_removeTermin();
    void on_removeSpiel();
    void on_removeALH();
    void on_removeVideo();
    void on_removeURL();

private slots:
    void on_pushButtonLiga_clicked();
    void on_pushButtonVerein_clicked();
    void on_pushButtonVideos_clicked();
    void on_pushButtonSpieler_clicked();
    void on_pushButtonALHs_clicked();
    void on_pushButtonSituationen_clicked();
    void on_toolButtonStretch_clicked();
    void on_toolButtonFontSizeIncrease_clicked();
    void on_toolButtonFontSizeDecrease_clicked();
    void on_toolButtonPlus_clicked();
    void on_toolButtonEdit_clicked();
    void on_toolButtonMinus_clicked();
    void on_itemChanged(QTreeWidgetItem *pItem, QTreeWidgetItem *previous);
    void on_itemCollapsed(QTreeWidgetItem *pItem);
    void on_itemExpanded(QTreeWidgetItem *pItem);
    void on_mouseClicked(QPointF point);
    void on_mouseDoubleClicked(QPointF point);
    void on_updateEditIcons();
    void on_rename();
    void on_addTeam();
    void on_editTeam();
    void on_addSpieler();
    void on_editSpieler();
    void on_addTermin();
    void on_editTermin();
    void on_addSpiel();
    void on_editSpiel();
    void on_addALH();
    void on_editALH();
    void on_addVideo();
    void on_editVideo();
    void on_addURL();
    void on_editURL();
    void on_printTeamKader();
    void on_printTeamAnwesenheit();
    void on_printTeamStatistik();
    void on_printTrainingsplan();
    void on_printSpielVorlage();
    void on_printSpielAuswertung();
    void on_printPlaybookALH();
    void on_printPlaybookTeam();
    void on_scrollbarChanged();
    void on_updateStyle();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class BX_UI_WidgetExplorerTest;

    // --- frame ---
    void fetchModels();
    void updateButtonStyles();
    void updateStylesheets();
    void updateFontSizeButtons();
    void updateArrowButtons();
    int smallPx(double fraction) const;
    bool mayBeChanged();

    // --- building ---
    int explorerMode() const;
    int clipFilter() const;
    int viewMode() const;
    eEntityType groupKind() const;
    BX_UI_ExplorerItem *newItem(BX_DB_Entity *entity, BX_DB_Entity *parent, BX_DB_Entity *extra,
                                const QString &text, const QIcon &icon);
    BX_UI_ExplorerItem *newTeamItem(BX_DB_Entity *team, bool iconByGrouping);
    // rows of a sorting proxy in its order, as entities of its table model
    // sourceRows, when given, gets each entity's row in the table model
    QList<BX_DB_Entity *> sortedEntities(eEntityType type, int column, QList<int> *sourceRows = nullptr);
    void initSpieler(BX_UI_ExplorerItem *teamItem);
    void initTermine(BX_UI_ExplorerItem *teamItem);
    // the appointments of several teams with one select and one sort
    void initTermine(const QList<BX_UI_ExplorerItem *> &teamItems);
    // The texts of the appointments met so far in one fill, by date and
    // kind: appointments share their days and kinds, and each text made anew
    // cost a locale, a format and a few strings; the items share one text.
    using TerminTexts = QHash<QPair<QDate, const BX_DB_Entity *>, QString>;
    BX_UI_ExplorerItem *newTerminItem(BX_DB_Entity *termin, BX_DB_Entity *team, const QDate &today,
                                      TerminTexts &texts);
    void initSpiele(BX_UI_ExplorerItem *teamItem);
    void initALHs(BX_UI_ExplorerItem *teamItem);
    void initVideos(BX_UI_ExplorerItem *teamItem);
    void initVideosSpieler(BX_UI_ExplorerItem *teamItem);
    void initVideosALH(BX_UI_ExplorerItem *teamItem);
    void initVideosSituation(BX_UI_ExplorerItem *teamItem);
    void initWebBrowser(BX_UI_ExplorerItem *teamItem);
    // a group item (player, playbook entry or situation) with its videos,
    // already filtered and sorted; no videos: no group
    void addVideoGroup(BX_UI_ExplorerItem *teamItem, BX_DB_Entity *group, const QString &text, const QIcon &icon,
                       const QList<BX_DB_Entity *> &videos);
    // Takes the item out of the tree and deletes it with everything below;
    // selectedItem never survives pointing into it.
    void deleteItem(QTreeWidgetItem *item);
    void deleteChildren(QTreeWidgetItem *item);
    // takes the item out of its parent with the views' removal consent set
    void takeOut(QTreeWidgetItem *item);
    void forgetSelectionIn(QTreeWidgetItem *item);
    bool isTeamVisible(BX_UI_ExplorerItem *teamItem) const;

    // --- selection ---
    void selectSilently(QTreeWidgetItem *item);
    void selectChild(QTreeWidgetItem *child);
    BX_DB_Entity *itemTeam(BX_UI_ExplorerItem *item) const;
    void showEditDialog(BX_UI_ExplorerItem *item, bool ask);

    // --- updates ---
    // the first child of the team item that stands for the entity (same
    // kind and id; a set play stands for its playbook entry)
    BX_UI_ExplorerItem *matchingChild(QTreeWidgetItem *parent, BX_DB_Entity *entity) const;
    void refreshTeam(BX_UI_ExplorerItem *teamItem);
    void updateGameOrVideoAdded(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity);

    // --- removing ---
    // the removal operation of the item's kind, on selectedItem
    void removeSelected(eEntityType kind);
    // A question box of the program with its own buttons (button 0 the
    // default, the last one the escape button); the index of the answer.
    int askRemoval(const QString &text, const QStringList &buttons);
    // Runs the deletion steps as one transaction scope, with a progress box
    // when they last; false (and nothing changed in the file, every model
    // reverted) when a step or the commit failed.
    bool runRemoval(const QList<std::function<bool()>> &steps);
    // One deletion step, one statement per 500 ids: every stored row of the
    // kind whose column names one of the ids goes, whatever the model's
    // filter, its cached entities parked; another party's pending edits in
    // the model stay.
    bool deleteRowsOf(eEntityType type, const QString &column, const QList<int> &ids);
    // the same for the rows of the ids themselves
    bool deleteRowsById(eEntityType type, const QList<int> &ids);
    static QList<int> idsOf(const QList<BX_DB_Entity *> &entities);
    // the dependency lines of a removal question
    QString dependencyList(const QList<eEntityType> &kinds, BX_DB_Entity *entity, int threshold = 0);
    // the opponent of a game or video seen from the team; null when none
    static BX_DB_Entity *otherSide(BX_DB_Entity *entity, BX_DB_Entity *team);
    void takeChildOf(BX_DB_Entity *team, BX_DB_Entity *entity);
    // after a committed removal: the views forget the entity, its item goes
    void finishRemoval(BX_DB_Entity *entity, BX_DB_Entity *team, bool announce, const QString &toast);

    // --- buttons ---
    void setExplorerMode(int mode);
    void setClipFilter(int filter);

    std::unique_ptr<Ui::BX_UI_WidgetExplorer> ui;
    BX_DataBase *dataBase = nullptr;
    BX_UI_Application *application = nullptr;
    QMap<eEntityType, BX_DB_TableModel *> tableModels;
    QMap<eEntityType, BX_DB_SortTableModel *> sortModels;
    BX_UI_ExplorerTreeWidget *treeWidget = nullptr;
    BX_UI_ExplorerMenu *explorerMenu = nullptr;
    // the one sender every item of this tree sends its rename and edit requests through
    BX_UI_ExplorerItemSender *itemSender = nullptr;
    QMap<BX_DB_Entity *, BX_UI_ExplorerItem *> teamItems;
    BX_UI_ExplorerItem *selectedItem = nullptr;
    bool rebuilding = false;
    bool connected = false;
    QList<QMetaObject::Connection> connections;
};
