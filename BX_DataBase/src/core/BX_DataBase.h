#pragma once
// The data facade: one per program. It owns the SQL connection, every table
// model, view model and sorting proxy, the current-selection state, the
// sizing object, the video player engine and the translator, and it carries
// the signals through which views, explorer and dialogs meet.
#include "BX_Util_Types.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

class QLockFile;
class QComboBox;
class QMainWindow;
class BX_DB_Current;
class BX_DB_Entity;
class BX_DB_PlayerEngine;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_DB_Translator;
class BX_DB_ViewModel;
class BX_Util_Sizing;
class BX_Util_String;

class BX_DataBase : public QObject
{
    Q_OBJECT
public:
    explicit BX_DataBase(QMainWindow *mainWindow);
    ~BX_DataBase() override;

    // --- opening and the model registry ---
    // Opens (or creates) the file and rebuilds every model. A file that
    // cannot be opened or is no SQLite database leaves the database that was
    // open before untouched and usable; the reason is in lastOpenError().
    bool initDataBase(QString fileName, bool isNew);
    bool initDatabase(QString driver, QString connectionName, QString fileName);
    bool closeDataBase();
    bool initTableModels(bool flag);
    bool initViewModels();
    bool resetMaxIds();
    bool cleanupDataBase();
    QString lastOpenError() const { return openError; }
    // the last open was refused because another program window has the file
    bool lastOpenWasLocked() const { return openLocked; }

    // Shows "Datenbankfehler: %1" once per user action: further errors until
    // control is back in the event loop are only logged, so a damaged file
    // cannot flood the user with one box per row or per game.
    void reportDatabaseError(const QString &errorText);
    // A refusal of SQLite: the coach reads the sentence of its cause, naming
    // the open file and what to do, with SQLite's text as a detail line.
    // An error without SQLite's code is shown as the text above.
    void reportDatabaseError(const QSqlError &error);

    // How long a write waits for a file another program holds before it is
    // refused (milliseconds).
    int getBusyWait() const { return busyWait; }
    void setBusyWait(int milliseconds);
    // Starts the write transaction of one submit or scope. It takes the
    // file's write lock at once, so a file another program holds refuses
    // before anything is written or read again: the models and the view
    // stay as they were. When the file is held, the window shows the wait
    // cursor for at most getBusyWait(). A file that takes no write any more
    // (a drive turned read-only, an immutable file) is refused here too.
    // A file deleted while open and put back at its name (a copy of the same
    // database: its stored id) is followed first: the connection is opened
    // anew on it, the models keep their rows and pending edits, and the
    // write goes there. While nothing or another database lies at the name,
    // the write is refused before anything is written.
    bool beginWrite(QSqlError *error);
    // Commits the write begun by beginWrite. Another program that only
    // reads the file holds the commit, not the begin: the window shows the
    // wait cursor for at most getBusyWait() there too. The refusal (with
    // SQLite's code) in *error.
    bool commitWrite(QSqlError *error);
    // commitWrite of the facade where there is one, else db's plain commit
    // (a model or an entity used without a facade); the refusal in *error
    static bool commitWriteOn(BX_DataBase *facade, QSqlDatabase &db, QSqlError *error);
    // the error with SQLite's code of the connection's last failure where
    // the driver left it out (Qt's commit and rollback do)
    QSqlError connectionError(const QSqlError &error);

    // --- schema work of an opening ---
    bool initDatabaseName();
    // adds the columns of later versions; false (the error in *error) when
    // one could not be added
    bool alterDataBase(QString *error = nullptr);
    // the photo-folder-safe form of a stored database id
    static bool isValidDatabaseName(const QString &name);
    static QString defaultDatabaseName() { return QStringLiteral("default"); }

    // --- transaction scope of one user action ---
    // Scopes nest by depth; only the outermost begin and end touch the
    // connection. A submitModel inside a scope joins it; when anything in the
    // scope fails, the whole scope rolls back at its outermost end and every
    // model that took part reverts its pending edits.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();
    bool inTransaction() const { return transactionDepth > 0; }
    int getTransactionDepth() const { return transactionDepth; }
    bool transactionFailed() const { return transactionHasFailed; }
    // called by a table model that submits inside the open scope
    void joinTransaction(BX_DB_TableModel *model, bool submitted, const QString &error);
    void joinTransaction(BX_DB_TableModel *model, bool submitted, const QSqlError &error);

    // --- accessors ---
    QSqlDatabase &getSqlDatabase() { return sqlDatabase; }
    BX_DB_TableModel *getTableModel(eEntityType type) const;
    BX_DB_SortTableModel *getSortTableModel(eEntityType type) const;
    BX_DB_ViewModel *getViewModel(eViewMode mode) const;
    BX_DB_SortTableModel *getSortViewModel(eViewMode mode) const;
    QMainWindow *getMainWindow() const { return mainWindow; }
    BX_DB_Current *getCurrent() const { return current; }
    BX_Util_Sizing *getSizing() const { return sizing; }
    BX_DB_PlayerEngine *getPlayer() const { return player; }
    BX_DB_Translator *getTranslator() const { return translator; }
    QString getDatabaseName() const { return databaseName; }

    // The facade takes ownership of the engine (deleting the one it held).
    void setPlayer(BX_DB_PlayerEngine *engine);

    void emitSignalToExplorer(eSignalToExplorer signal);
    void emitSignalToBodyWidget(eSignalToBodyWidget signal);

    // --- lookups and combo-box fillers (BX_DataBase_Lookups.cpp) ---
    // A filled box holds the first text with data 0 (unless left out) and one
    // item per entity with its display text and QVariant(int id) as
    // Qt::UserRole data. The fillers never re-filter the shared table models
    // (that would drop someone else's pending edits): rows of one team or
    // season are read through a temporary model of their own.
    void fillComboBox(QComboBox *box, eEntityType type, QString firstText, int selectId);
    // sorted on column 1; the first item is left out for tr("<<NoEntity>>")
    void fillComboBoxSorted(QComboBox *box, eEntityType type, QString firstText, int selectId);
    // the teams of a season, league, club or team class; without an entity
    // every team, season block after season block
    void fillComboBoxTeamSorted(QComboBox *box, BX_DB_Entity *filter, QString firstText, int selectId);
    // the game kinds 2 to 5 (not "Training", not "Event")
    void fillComboBoxSpielArt(QComboBox *box, QString firstText, int selectId);
    // a team's squad by shirt number; the item data is the player's id
    void fillComboBoxTeamSpielerSorted(QComboBox *box, BX_DB_Entity *team, QString firstText,
                                       BX_DB_Entity *selectSpieler);
    // a team's playbook entries; the item data is the playbook row's id
    void fillComboBoxTeamPlaybookSorted(QComboBox *box, BX_DB_Entity *team, QString firstText,
                                        BX_DB_Entity *selectPlaybook);
    // every set play of any playbook once, with a drawing: name, code, name, code, ...
    QList<QString> plybookNamesAndCodesForImport();
    // true when no row refers to the id
    bool teamIsEmpty(int id);
    bool terminIsEmpty(int id);
    bool spielIsEmpty(int id);
    bool ALHIsEmpty(int id);
    bool playerIsEmpty(int id);

    // the connection name every model and query of the program runs on
    static QString connectionName() { return QStringLiteral("BrontexDb"); }

signals:
    void signalToExplorer(eSignalToExplorer signal);
    void signalToBodyWidget(eSignalToBodyWidget signal);
    void showDialogEntity(BX_DB_Entity *pTeam);
    void showDialogTeam(BX_DB_Entity *pTeam, BX_DB_Entity *pSaison, BX_DB_Entity *pLiga,
                        BX_DB_Entity *pVerein, BX_DB_Entity *pMannschaft);
    void showDialogSpieler(BX_DB_Entity *pTeam, BX_DB_Entity *pTeamSpieler);
    void showDialogTermin(BX_DB_Entity *pTeam, BX_DB_Entity *pTermin);
    void showDialogSpiel(BX_DB_Entity *pTeam, BX_DB_Entity *pSpiel, BX_DB_Entity *pSaison);
    void showDialogALH(BX_DB_Entity *pTeam, BX_DB_Entity *pALH, BX_DB_Entity *pSituation,
                       BX_DB_Entity *pPlaybook);
    void showDialogVideo(BX_DB_Entity *pTeam, BX_DB_Entity *pVideo, BX_DB_Entity *pSaison);
    void showDialogLesezeichen(BX_DB_Entity *pTeam, BX_DB_Entity *pLesezeichen, QString url);
    void showToast(const QString &message);
    void showDecreaseIncrease(const bool &show);
    void showUpDown(const bool &show);
    void showPlusMinus(const bool &show);
    void dialogSpielerClosed();
    void dialogALHClosed();
    void situationenChanged();
    void enableDecreaseIncrease(const bool &increase, const bool &decrease);
    void enableUpDown(const bool &up, const bool &down);
    void enablePlusMinus(const bool &plus, const bool &minus);
    void increaseClicked();
    void decreaseClicked();
    void upClicked();
    void downClicked();
    void plusClicked();
    void minusClicked();
    void dialogFinished();
    void updateEditIcons();
    void killAllToasts();
    void killAllMenus();
    // a write waits for a file another program holds (true), or is done waiting
    void waitingForFile(bool waiting);
    // An opening passed its checks: the models of the file open now are
    // about to go. An opening refused before this leaves them as they were.
    void replacingDataBase();

private:
    // the ids of a kind's rows under filterText, in the order of its sorting
    // proxy on `column`, read through a temporary model
    QList<int> sortedIds(eEntityType type, const QString &filterText, int column);
    // true when one of the "SELECT id FROM table WHERE (col = id) [OR (col2 = id)]"
    // statements yields a row
    bool isReferenced(const QList<QStringList> &tableColumns, int id);

    // Tries the file on a read-only connection of its own before anything is
    // written: SQLite's quick check, and - when an existing file is opened,
    // not made new - the question whether an empty file or another
    // program's database may become a project file.
    bool checkCandidate(const QString &fileName, bool isNew);
    // asks whether the file may be changed into a project database; the
    // refusal becomes openError
    bool mayConvert(const QString &question, const QString &refusal);
    // false (the error in *error) when a table could not be made
    bool createTables(QString *error = nullptr);
    void seedLookupRows();
    // Makes the file's tables, upgrade and fixed rows on a connection of its
    // own, in one transaction, before the open database is given up: a file
    // that refuses one of them is reported and left as it was, and the
    // database open now stays open.
    bool prepareCandidate(const QString &fileName);
    // the fixed rows of the lookup tables every file holds: id i + 1 names
    // the i-th text
    static QList<QPair<eEntityType, QList<BX_Util_String>>> seededRows();
    void deleteTableModels();
    void deleteViewModels();
    void endTransactionScope(bool commit);
    // shows a text once per user action
    void showDatabaseError(const QString &text);
    // Takes the lock beside the file another instance of the program would
    // meet; nullptr and openError set when another one holds it. A folder
    // that takes no lock file (read-only) gets none: nothing can write there.
    std::unique_ptr<QLockFile> lockFile(const QString &fileName, bool *refused);
    // Takes the lock of the file's identity (see identityLockNameOf); nullptr
    // and openError set when another window holds the same file under
    // another name; nullptr alone when no lock can be made there.
    std::unique_ptr<QLockFile> lockIdentity(const QString &fileName, const QString &lockName, bool *refused);
    void forgetScopeEdits();
    // the wait cursor and waitingForFile while a write waits for the file
    void showWaiting(bool waiting);
    // see beginWrite: false (the refusal in *refusal) when the open file was
    // moved away and cannot be followed
    bool followRestoredFile(QSqlError *refusal);
    // the id stored in the file of the connection, empty when none can be read
    static QString storedIdOf(const QSqlDatabase &db);

    QSqlDatabase sqlDatabase;
    QMap<eEntityType, BX_DB_TableModel *> tableModels;
    QMap<eEntityType, BX_DB_SortTableModel *> sortTableModels;
    QMap<eViewMode, BX_DB_ViewModel *> viewModels;
    QMap<eViewMode, BX_DB_SortTableModel *> sortViewModels;
    QString databaseName;
    QString openError;
    // a database error was shown in the user action that runs now
    bool databaseErrorShown = false;

    QMainWindow *mainWindow = nullptr;
    BX_DB_Current *current = nullptr;
    BX_Util_Sizing *sizing = nullptr;
    BX_DB_PlayerEngine *player = nullptr;
    BX_DB_Translator *translator = nullptr;

    int transactionDepth = 0;
    bool transactionHasFailed = false;
    QSqlError transactionError;
    // the scope's write transaction could not begin: nothing in it touches
    // the file, and its end has nothing to roll back
    bool transactionRefused = false;
    int busyWait = 3000;
    std::unique_ptr<QLockFile> fileLock;
    QString lockedPath;
    // the lock of the open file's identity and its name
    std::unique_ptr<QLockFile> identityLock;
    QString identityLockPath;
    bool openLocked = false;
    QList<QPointer<BX_DB_TableModel>> transactionModels;
};
