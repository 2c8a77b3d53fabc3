#pragma once
// The main window. It creates the data facade, lets the start-up choose the
// database, and holds the four areas of the window: the header bar on top,
// the explorer on the left, the stacked main views in the centre and the
// clip panel on the right. It has no central widget and no layout: the areas
// are direct children placed by BX_Util_Sizing, and the borders of the two
// side panels can be dragged. It routes: views, header, menu and facade meet
// in its slots, and the work lives in the views.
#include "BX_Util_Types.h"

#include <QDate>
#include <QMainWindow>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class QSplashScreen;
class QStackedWidget;
class BX_DataBase;
class BX_DB_Entity;
class BX_UI_Dialog_AddALH;
class BX_UI_Dialog_AddLesezeichen;
class BX_UI_Dialog_AddSpiel;
class BX_UI_Dialog_AddSpieler;
class BX_UI_Dialog_AddTeam;
class BX_UI_Dialog_AddTermin;
class BX_UI_Dialog_AddVideo;
class BX_UI_ExplorerItem;
class BX_UI_HelpEngine;
class BX_UI_ViewWidget;
class BX_UI_WidgetClips;
class BX_UI_WidgetExplorer;
class BX_UI_WidgetHeader;
class BX_UI_WidgetMainMenu;

class BX_UI_Application : public QMainWindow
{
    Q_OBJECT

public:
    explicit BX_UI_Application(QSplashScreen *splash);
    ~BX_UI_Application() override;

    // Names and version of the application object; all settings live under them.
    static void prepareApplication();

    void setInitialized();
    bool isInitialized() const { return initialized; }

    void readSettings();
    // Shows the window as the program starts: on a first start (no stored
    // placement) filling the screen, with the centred 65 % window as the one
    // it returns to when the coach restores it; otherwise as stored.
    void showAtStart();
    // the screen the window starts on, as the sizing service measures it
    QRect startScreen() const;
    // a shown window not filling the screen is moved and shrunk until its
    // frame lies inside the screen
    void keepFrameOnScreen();
    void writeSettings();
    void setSizePolicies();

    // false while no view is current; otherwise whether the current view may be left
    bool mayBeChanged();

    // the views, the explorer and the clip panel drop (and fetch again) their
    // pointers into the facade's models around a database switch
    virtual void deactivatePointers();
    virtual void reactivatePointers();

    // whether the start-up ended with an open database (false only when the
    // process was to end because not even an in-memory database could be made)
    bool isDataBaseReady() const { return dataBaseReady; }
    // The window makes the facade but does not own it: whoever made the
    // window frees the facade after the window (its views read it until
    // they are gone).
    BX_DataBase *getDataBase() const { return dataBase; }
    QString getDataBasePath() const { return dataBasePath; }
    // The window's title for a database file: the program's name as its
    // message boxes give it, then the file's name, "Bron Tex (club.bxdb)";
    // the same at start and after every switch of files.
    static QString windowTitleFor(const QString &path);
    QWidget *headerArea() const;
    QWidget *explorerArea() const;
    BX_UI_WidgetExplorer *getExplorer() const { return explorer; }
    QWidget *clipsArea() const;
    BX_UI_WidgetClips *getClips() const { return clips; }
    QStackedWidget *getStackedWidget() const { return stackedWidget; }
    BX_UI_WidgetHeader *getHeader() const { return header; }
    BX_UI_WidgetMainMenu *getMainMenu() const { return mainMenu.get(); }
    // the view of a main view mode 0 to 5
    BX_UI_ViewWidget *view(int mode) const { return views.value(mode); }
    // the kept add/edit dialogs, made the first time one is asked for
    BX_UI_Dialog_AddTeam *getDialogTeam() const
    {
        ensureDialogs();
        return dialogTeam;
    }
    BX_UI_Dialog_AddSpieler *getDialogSpieler() const
    {
        ensureDialogs();
        return dialogSpieler;
    }
    BX_UI_Dialog_AddTermin *getDialogTermin() const
    {
        ensureDialogs();
        return dialogTermin;
    }
    BX_UI_Dialog_AddSpiel *getDialogSpiel() const
    {
        ensureDialogs();
        return dialogSpiel;
    }
    BX_UI_Dialog_AddALH *getDialogALH() const
    {
        ensureDialogs();
        return dialogALH;
    }
    BX_UI_Dialog_AddVideo *getDialogVideo() const
    {
        ensureDialogs();
        return dialogVideo;
    }
    BX_UI_Dialog_AddLesezeichen *getDialogLesezeichen() const
    {
        ensureDialogs();
        return dialogLesezeichen;
    }
    // where a kept dialog opens: beside the explorer's top-right corner
    QPoint dialogPoint() const;

    // the release notes' HTML and the about box's text
    static QString releaseNotesHtml();
    static QString aboutText();

    static QString fileFilter();
    // the views asked before the window closes, in this order
    static QList<int> closingOrder();

public slots:
    void on_databaseNew();
    void on_databaseOpen();

    virtual void on_viewTeams();
    virtual void on_viewTermine();
    virtual void on_viewSpiele();
    virtual void on_viewPlaybook();
    virtual void on_viewVideoTool();
    virtual void on_viewWebBrowser();

    void on_showMenu();
    void on_showDialogTeam(BX_DB_Entity *team, BX_DB_Entity *saison, BX_DB_Entity *liga, BX_DB_Entity *verein,
                           BX_DB_Entity *mannschaft);
    void on_showDialogSpieler(BX_DB_Entity *team, BX_DB_Entity *teamSpieler);
    void on_showDialogTermin(BX_DB_Entity *team, BX_DB_Entity *termin);
    void on_showDialogSpiel(BX_DB_Entity *team, BX_DB_Entity *spiel, BX_DB_Entity *saison);
    void on_showDialogALH(BX_DB_Entity *team, BX_DB_Entity *alh, BX_DB_Entity *situation, BX_DB_Entity *playbook);
    void on_showDialogVideo(BX_DB_Entity *team, BX_DB_Entity *video, BX_DB_Entity *saison);
    void on_showDialogLesezeichen(BX_DB_Entity *team, BX_DB_Entity *lesezeichen, QString url);
    void on_showToast(const QString &message);
    void on_remove_entity(BX_DB_Entity *entity);
    void on_explorerItemClicked(BX_UI_ExplorerItem *item);
    void on_treeRefreshed();
    void on_refreshMainWidget();
    void on_languageChanged();

    void on_help();
    void on_showHelpPage(QString page);
    void on_updateHistory();
    void on_helpAbout();
    void on_helpAboutQt();

    void on_animateStretch();

    // Commands that no menu entry reaches yet (BX_UI_Application_Commands.cpp).
    void on_databaseImportDataBase();
    void on_databaseExportDataBase();
    void on_databaseImportVideoTracker();
    void on_databaseExportVideoTracker();
    void on_databaseCleanup();
    void on_editTeam();
    void on_editSpieler();
    void on_editVerein();
    void on_editMannschaft();
    void on_editLiga();
    void on_editSaison();
    void on_calendarDateClicked(QDate date);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Opens or creates the file on the facade. On failure the facade keeps
    // the database that was open before whenever it can (see switchDataBase).
    virtual bool openDataBase(const QString &path, bool isNew);

    // New or Open while running: the file dialog's path replaces the open
    // database. Returns false when the file could not be opened; the
    // previous database then stays open and stored.
    bool switchDataBase(const QString &path, bool isNew);

    // The editor of one name list: its title, the table model's entity type,
    // the table and the tables whose rows refer to it (a deleted or merged
    // entry's references are found there).
    virtual void editNameList(const QString &title, eEntityType type, const QString &table,
                              const QStringList &referencingTables);
    // the import of a video-tracker file
    virtual void importVideoTracker();

private:
    bool initBrontex(QSplashScreen *splash);
    // the file is open in another window of the program: says so and asks
    // for another file (true) or to stop (false)
    bool chooseAnotherFile(const QString &reason);
    // what the coach reads when a file is refused: the reason, which names
    // the file, or the file's name before a reason that does not
    QString openRefusalText(const QString &path, const QString &reason) const;
    void changeDataBase(bool isNew);
    bool isOpenOn(const QString &path) const;
    void switchView(int mode);
    void placeLowerAreas(const QSize &size);
    void writeWindowPlacement();
    bool isExplorerResizePos(const QPoint &global) const;
    // the explorer panel and its connections (BX_UI_Application_Explorer.cpp)
    void createExplorer();
    void connectExplorer();
    bool isClipsResizePos(const QPoint &global) const;
    int fontPx() const;
    // the seven kept dialogs, their connections and their language
    void createDialogs();
    void makeDialogs();
    void ensureDialogs() const;
    void updateDialogLanguage();

    bool initialized = false;

    bool placedAtFirstStart = false;
    bool explorerDrag = false;
    bool clipsDrag = false;
    QPoint lastDragPos;
    bool dataBaseReady = false;
    QString dataBasePath;

    BX_DataBase *dataBase = nullptr;
    BX_UI_WidgetHeader *header = nullptr;
    BX_UI_WidgetExplorer *explorer = nullptr;
    BX_UI_WidgetClips *clips = nullptr;
    // a window of its own (no Qt parent), so owned here
    std::unique_ptr<BX_UI_WidgetMainMenu> mainMenu;
    std::unique_ptr<BX_UI_HelpEngine> helpEngine;
    // The six main views by eViewMode 0 to 5, at the same stack indexes.
    QMap<int, BX_UI_ViewWidget *> views;
    QStackedWidget *stackedWidget = nullptr;
    // kept dialogs: children of the window, built once, hidden between uses
    BX_UI_Dialog_AddTeam *dialogTeam = nullptr;
    BX_UI_Dialog_AddSpieler *dialogSpieler = nullptr;
    BX_UI_Dialog_AddTermin *dialogTermin = nullptr;
    BX_UI_Dialog_AddSpiel *dialogSpiel = nullptr;
    BX_UI_Dialog_AddALH *dialogALH = nullptr;
    BX_UI_Dialog_AddVideo *dialogVideo = nullptr;
    BX_UI_Dialog_AddLesezeichen *dialogLesezeichen = nullptr;
};
