// The data facade: construction, opening and re-opening, failures that keep
// the previous database, the signal hub, the clean-up and the transaction
// scope of one user action.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_PlayerEngine.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"
#include "BX_TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace BX_TestDb;

namespace {

// Player engine reduced to a playing flag and a stop counter kept in the test. This lets the test
// see whether, and how often, opening a database stops playback.
class FakePlayer : public BX_DB_PlayerEngine
{
public:
    explicit FakePlayer(int *stops) : stops(stops) {}
    bool isPlaying() const override { return playing; }
    // Stopping clears the flag, so isPlaying then reports false and a later open finds nothing to
    // stop.
    void on_stop() override
    {
        playing = false;
        ++*stops;
    }
    float getMediaPositionRatio() const override { return -1.0f; }
    bool playing = true;
    // Points at a counter in the test's stack frame, which must outlive the player.
    int *stops;
};

// Reads the name column ordered by id, so the expected lists follow insertion order.
QStringList names(QSqlDatabase db, const QString &table)
{
    QStringList result;
    for (const QVariant &v : column(db, QStringLiteral("SELECT name FROM %1 ORDER BY id").arg(table)))
        result << v.toString();
    return result;
}

} // namespace

class TstFacade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedEmpty();
    void openMemoryWritesNothing();
    void reopenBuildsNewModels();
    void failedOpenKeepsPrevious_data();
    void failedOpenKeepsPrevious();
    void failedFirstOpen();
    void playingVideoStops();
    void reopenResetsCurrent();
    void signalHub();
    void currentForgetsRemovedTeam();
    void currentToggles();
    void cleanupRemovesOrphans_data();
    void cleanupRemovesOrphans();
    void scope_data();
    void scope();
    void scopeFailureRevertsBoth();
    void scopeKeepsRemovedEntitiesUntilCommit();
};

void TstFacade::init()
{
    BX_Test::clearSettings();
}

void TstFacade::constructedEmpty()
{
    BX_DataBase db(nullptr);
    // The range runs one past each end, -1 and the count itself, so out-of-range types also yield
    // null instead of failing.
    for (int t = -1; t <= eEntityCount; ++t) {
        QVERIFY(db.getTableModel(static_cast<eEntityType>(t)) == nullptr);
        QVERIFY(db.getSortTableModel(static_cast<eEntityType>(t)) == nullptr);
    }
    for (int v = -1; v <= eViewCount; ++v) {
        QVERIFY(db.getViewModel(static_cast<eViewMode>(v)) == nullptr);
        QVERIFY(db.getSortViewModel(static_cast<eViewMode>(v)) == nullptr);
    }
    // Until initDataBase succeeds there is no database name and no model, while the translator,
    // current state and sizing already exist.
    QCOMPARE(db.getDatabaseName(), QString());
    QVERIFY(db.getTranslator());
    QVERIFY(db.getCurrent());
    QVERIFY(db.getSizing());
    QVERIFY(db.getPlayer() == nullptr);
    QVERIFY(db.getMainWindow() == nullptr);
    QVERIFY(!db.getSqlDatabase().isOpen());
    // -1 means that no view is selected yet.
    QCOMPARE(db.getCurrent()->currentViewMode, -1);
}

void TstFacade::openMemoryWritesNothing()
{
    // The temp folder listings taken before and after must match. Opening ":memory:" keeps the
    // SQLite database in memory and creates no file, not even one named after the path.
    const QStringList before = QDir(BX_Test::tempPath()).entryList(QDir::Files);
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QCOMPARE(QDir(BX_Test::tempPath()).entryList(QDir::Files), before);
    QVERIFY(!QFile::exists(QStringLiteral(":memory:")));
    // Each entity type gets a table model owned by the facade, and that type's sort proxy wraps
    // exactly this model.
    for (int t = 0; t < eEntityCount; ++t) {
        BX_DB_TableModel *model = db.getTableModel(static_cast<eEntityType>(t));
        QVERIFY(model);
        QCOMPARE(int(model->getEntityType()), t);
        QVERIFY(db.getSortTableModel(static_cast<eEntityType>(t))->sourceModel() == model);
        QCOMPARE(model->parent(), &db);
    }
}

void TstFacade::reopenBuildsNewModels()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
    QList<QObject *> first;
    for (int t = 0; t < eEntityCount; ++t)
        first << db.getTableModel(static_cast<eEntityType>(t));
    // QPointer turns null once the old model is deleted. This proves that re-opening replaces the
    // models instead of reusing them.
    QPointer<QObject> oldLiga = db.getTableModel(eEntityLiga);
    QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
    for (int t = 0; t < eEntityCount; ++t) {
        QObject *model = db.getTableModel(static_cast<eEntityType>(t));
        QVERIFY(model);
        QVERIFY(!first.contains(model) || oldLiga.isNull());
    }
    QVERIFY(oldLiga.isNull()); // the old models are gone
    // The web browser view has no view model, yet a sort proxy exists for it. That proxy has no
    // source and is tagged with the view instead of an entity. Entity proxies carry the opposite
    // tags.
    QVERIFY(db.getViewModel(eViewWebBrowser) == nullptr);
    BX_DB_SortTableModel *proxy = db.getSortViewModel(eViewWebBrowser);
    QVERIFY(proxy);
    QVERIFY(proxy->sourceModel() == nullptr);
    QCOMPARE(int(proxy->viewMode), int(eViewWebBrowser));
    QCOMPARE(int(proxy->entityType), int(eEntityNone));
    QCOMPARE(int(db.getSortTableModel(eEntityVideo)->viewMode), int(eViewNone));
    QCOMPARE(int(db.getSortTableModel(eEntityVideo)->entityType), int(eEntityVideo));
}

void TstFacade::failedOpenKeepsPrevious_data()
{
    QTest::addColumn<QString>("path");
    // The text runs 37 bytes times 200, 7400 bytes, well above the 1000-byte check made after the
    // failed open.
    QTest::newRow("text file") << BX_Test::writeTempFile(
        QStringLiteral("notes.bxdb"), QByteArray("This is no database, only some text.\n").repeated(200));
    // A directory, a path inside a missing folder and an empty name must fail as well.
    QTest::newRow("folder") << BX_Test::tempPath();
    QTest::newRow("missing folder") << BX_Test::tempPath(QStringLiteral("no/such/folder/x.bxdb"));
    QTest::newRow("empty name") << QString();
    // The file name holds markup so that the toast can be checked for escaping. At 12 bytes times
    // 200 the file still stays above 1000 bytes.
    QTest::newRow("markup in the name") << BX_Test::writeTempFile(
        QStringLiteral("<b>fett</b>.bxdb"), QByteArray("no database\n").repeated(200));
}

void TstFacade::failedOpenKeepsPrevious()
{
    QFETCH(QString, path);
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, true));
    const QString id = db.getDatabaseName();
    BX_DB_TableModelLiga *liga = qobject_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    QVERIFY(liga);
    BX_DB_Entity *before = liga->insertLiga(QStringLiteral("Oberliga"));
    QVERIFY(liga->submitModel());
    // Set so that the test can tell whether the failed open resets the current state, which it
    // must not.
    db.getCurrent()->currentEntity[eViewTeams] = before;

    QSignalSpy toasts(&db, &BX_DataBase::showToast);
    // The failed open leaves an error text behind and raises exactly one toast.
    QVERIFY(!db.initDataBase(path, false));
    QVERIFY(!db.lastOpenError().isEmpty());
    QCOMPARE(toasts.count(), 1);
    // the toast is rich text: the plain message arrives escaped
    QCOMPARE(toasts.first().first().toString(), BX_Util_MessageBox::escape(db.lastOpenError()));
    QVERIFY(!toasts.first().first().toString().contains(QLatin1String("<b>")));

    // nothing of the open database was touched
    QCOMPARE(db.getDatabaseName(), id);
    QVERIFY(db.getTableModel(eEntityLiga) == liga);
    QVERIFY(db.getCurrent()->currentEntity[eViewTeams] == before);
    QVERIFY(db.getSqlDatabase().isOpen());
    QCOMPARE(db.getSqlDatabase().databaseName(), file);
    // The old model keeps serving the same entity object and still writes through the kept
    // connection.
    QVERIFY(liga->getEntity(before->id) == before);
    QVERIFY(liga->insertLiga(QStringLiteral("Regionalliga")));
    QVERIFY(liga->submitModel());
    QCOMPARE(names(db.getSqlDatabase(), QStringLiteral("liga")),
             (QStringList{"Oberliga", "Regionalliga"}));
    // Only real files are checked; the directory and the missing paths skip this step.
    if (QFileInfo(path).isFile())
        QVERIFY(QFile(path).size() > 1000); // the text file was not overwritten
}

void TstFacade::failedFirstOpen()
{
    BX_DataBase db(nullptr);
    // With no database open before, a failure leaves no models and a closed connection.
    QVERIFY(!db.initDataBase(BX_Test::tempPath(QStringLiteral("missing/x.bxdb")), true));
    QVERIFY(db.getTableModel(eEntityTeam) == nullptr);
    QVERIFY(!db.getSqlDatabase().isOpen());
    // a later good file opens normally
    QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
    QVERIFY(db.getTableModel(eEntityTeam));
}

void TstFacade::playingVideoStops()
{
    BX_DataBase db(nullptr);
    int stops = 0;
    auto *player = new FakePlayer(&stops);
    db.setPlayer(player);
    QVERIFY(db.getPlayer() == player);
    // Opening while the player runs calls on_stop exactly once.
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QCOMPARE(stops, 1);
    QVERIFY(!player->isPlaying());
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QCOMPARE(stops, 1); // a stopped player is left alone
}

void TstFacade::reopenResetsCurrent()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    BX_DB_Current *current = db.getCurrent();
    current->currentViewMode = 3;
    current->sortIndex[eViewSpiele] = 4;
    // Position entities 1 and 2 exist in a fresh database, and the check below relies on that.
    current->currentEntity[eViewSpiele] = db.getTableModel(eEntityPosition)->getEntity(1);
    current->parentEntity[eViewTeams] = db.getTableModel(eEntityPosition)->getEntity(2);
    QVERIFY(current->currentEntity[eViewSpiele]);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    // The same Current object is kept across the open, not replaced.
    QCOMPARE(current, db.getCurrent());
    // Starting at -1 covers the no-view key too. Every key must be present once and hold null on
    // all three entity levels.
    for (int v = -1; v < eViewCount; ++v) {
        const eViewMode mode = static_cast<eViewMode>(v);
        QVERIFY(current->currentEntity.count(mode) == 1);
        QVERIFY(current->currentEntity[mode] == nullptr);
        QVERIFY(current->parentEntity[mode] == nullptr);
        QVERIFY(current->parentParentEntity[mode] == nullptr);
    }
    // Re-opening does not reset the view mode or the sort indexes.
    QCOMPARE(current->currentViewMode, 3);
    QCOMPARE(current->sortIndex[eViewSpiele], 4);
}

void TstFacade::signalHub()
{
    BX_DataBase db(nullptr);
    QSignalSpy explorer(&db, &BX_DataBase::signalToExplorer);
    QSignalSpy body(&db, &BX_DataBase::signalToBodyWidget);
    // Each emit helper raises exactly its own signal, carrying the enum value it was given.
    db.emitSignalToExplorer(eExplorerRemoveSpieler);
    db.emitSignalToBodyWidget(eBodyPrintTrainingsplan);
    QCOMPARE(explorer.count(), 1);
    QCOMPARE(explorer.first().first().value<eSignalToExplorer>(), eExplorerRemoveSpieler);
    QCOMPARE(body.count(), 1);
    QCOMPARE(body.first().first().value<eSignalToBodyWidget>(), eBodyPrintTrainingsplan);
    // thirty-two signals, in their order (the last two: a write waits for a
    // held file; an opening that passed its checks replaces the models)
    const QMetaObject *meta = db.metaObject();
    QStringList signalNames;
    // Starting at methodOffset leaves out the methods of the base classes, so only signals
    // declared by the facade's own class are listed, in declaration order.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta->method(i).name());
    // Adding, removing or reordering a signal changes this count and these indexes, so the checks
    // must move with it.
    QCOMPARE(signalNames.size(), 32);
    QCOMPARE(signalNames.at(30), QStringLiteral("waitingForFile"));
    QCOMPARE(signalNames.last(), QStringLiteral("replacingDataBase"));
    QCOMPARE(signalNames.first(), QStringLiteral("signalToExplorer"));
    QCOMPARE(signalNames.at(10), QStringLiteral("showToast"));
    QCOMPARE(signalNames.at(29), QStringLiteral("killAllMenus"));
}

void TstFacade::currentForgetsRemovedTeam()
{
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, true));
    // Rows are written straight into the file. The facade's models then serve them by id. Game 17
    // pits team 4 against team 3, and game 18 pits team 4 against team 5.
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO team (id, verein) VALUES (3, 0)"),
                              QStringLiteral("INSERT INTO team (id, verein) VALUES (4, 0)"),
                              QStringLiteral("INSERT INTO team (id, verein) VALUES (5, 0)"),
                              QStringLiteral("INSERT INTO spiel_termin (id, heim, gast) VALUES (17, 4, 3)"),
                              QStringLiteral("INSERT INTO spiel_termin (id, heim, gast) VALUES (18, 4, 5)")}));
    BX_DB_Entity *team3 = db.getTableModel(eEntityTeam)->getEntity(3);
    BX_DB_Entity *team4 = db.getTableModel(eEntityTeam)->getEntity(4);
    BX_DB_Entity *game17 = db.getTableModel(eEntitySpiel)->getEntity(17);
    BX_DB_Entity *game18 = db.getTableModel(eEntitySpiel)->getEntity(18);
    QVERIFY(team3 && team4 && game17 && game18);
    BX_DB_Current *current = db.getCurrent();
    current->currentEntity[eViewSpiele] = game17;        // team 3 is the guest
    current->parentEntity[eViewSpiele] = team4;
    current->currentEntity[eViewTeams] = team4;
    current->parentEntity[eViewTeams] = team3;           // team 3 as parent
    current->currentEntity[eViewVideoTool] = game18;     // two other teams
    QVERIFY(current->currentSpiel() == game17);
    // Removing team 3 drops every entry of a view in which any entry refers to it. In the games
    // view the game and its parent go. In the teams view the parent goes, and team 4 beside it
    // goes too. The video tool's game 18 involves only teams 4 and 5 and stays.
    current->removeFromCurrent(team3);
    QVERIFY(current->currentEntity[eViewSpiele] == nullptr);
    QVERIFY(current->parentEntity[eViewSpiele] == nullptr);
    QVERIFY(current->currentEntity[eViewTeams] == nullptr);
    QVERIFY(current->parentEntity[eViewTeams] == nullptr);
    QVERIFY(current->currentEntity[eViewVideoTool] == game18);
    QVERIFY(current->currentSpiel() == nullptr);
    current->currentEntity[eViewSpiele] = team4;
    QVERIFY(current->currentSpiel() == nullptr); // a team is no game
}

void TstFacade::currentToggles()
{
    BX_DataBase db(nullptr);
    BX_DB_Current *current = db.getCurrent();
    // Every attack kind starts switched on.
    for (int kind = 0; kind < eAngriffCount; ++kind)
        QVERIFY(current->angriffTypes.at(static_cast<eAngriffType>(kind)));
    current->toggleAngriffType(eAngriff2Welle);
    QVERIFY(!current->angriffTypes.at(eAngriff2Welle));
    current->toggleAngriffType(eAngriff2Welle);
    QVERIFY(current->angriffTypes.at(eAngriff2Welle));
    current->angriffTypes.erase(eAngriffPosition);
    current->toggleAngriffType(eAngriffPosition); // absent counts as off
    QVERIFY(current->angriffTypes.at(eAngriffPosition));
    // Defaults: the text "txt", black and green for drawing, one sort index per view and no sort
    // order.
    QCOMPARE(current->currentText, QStringLiteral("txt"));
    QCOMPARE(current->currentColor, QColor(Qt::black));
    QCOMPARE(current->currentPolygonColor, QColor(Qt::green));
    QCOMPARE(current->sortIndex.size(), size_t(eViewCount));
    QVERIFY(current->sortOrder.empty());
}

void TstFacade::cleanupRemovesOrphans_data()
{
    QTest::addColumn<QStringList>("rows");   // "id,team,spieler"
    QTest::addColumn<bool>("refused");       // the file refuses every deletion
    QTest::addColumn<int>("removed");
    QTest::addColumn<QVariantList>("left");
    // A row counts as an orphan when its team is 0 or NULL or its player is 0. For example, "two
    // without team" loses ids 1 and 3 and keeps 2.
    QTest::newRow("all complete") << QStringList{"1,1,1", "2,1,2"} << false << 0 << QVariantList{1, 2};
    QTest::newRow("two without team") << QStringList{"1,0,1", "2,1,2", "3,0,3"} << false << 2 << QVariantList{2};
    QTest::newRow("no player") << QStringList{"1,4,0", "2,4,5"} << false << 1 << QVariantList{2};
    QTest::newRow("null team") << QStringList{"1,NULL,7"} << false << 1 << QVariantList{};
    // The trigger aborts every delete. Nothing is removed, all three rows stay, and
    // cleanupDataBase returns false.
    QTest::newRow("deletion refused: nothing reported as cleaned")
        << QStringList{"1,0,1", "2,1,2", "3,0,3"} << true << 0 << QVariantList{1, 2, 3};
    QStringList many;
    // i % 2 gives team 1 to odd ids and 0 to even ones. Of the 300 rows, 150 are removed and the
    // 150 odd ids stay.
    for (int i = 1; i <= 300; ++i)
        many << QStringLiteral("%1,%2,1").arg(i).arg(i % 2); // odd ids have team 1
    QVariantList odd;
    for (int i = 1; i <= 300; i += 2)
        odd << i;
    QTest::newRow("beyond the first fetch") << many << false << 150 << odd;
}

void TstFacade::cleanupRemovesOrphans()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, refused);
    QFETCH(int, removed);
    QFETCH(QVariantList, left);
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, true));
    QStringList statements;
    // Each row text fills id, team and player, and number and position are set to 0.
    for (const QString &row : rows)
        statements << QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position) "
                                     "VALUES (%1, 0, 0)")
                          .arg(row);
    if (refused)
        statements << QStringLiteral("CREATE TRIGGER keep_squad BEFORE DELETE ON team_spieler "
                                     "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    QString error;
    QVERIFY2(execOnFile(file, statements, &error), qPrintable(error));
    // a squad entity served by the facade's model before the clean-up
    BX_DB_TableModel *squad = db.getTableModel(eEntityTeamSpieler);
    // Fetched before the clean-up so that its identity can be compared afterwards.
    BX_DB_Entity *first = squad->getEntity(1);
    QVERIFY(first);

    // Collects the message boxes raised during the clean-up; exactly one is expected in either
    // case.
    MessageCatcher messages;
    QCOMPARE(db.cleanupDataBase(), !refused);
    QCOMPARE(messages.texts.size(), 1);
    if (refused) {
        // the database error is the only message: nothing claims the file is up to date
        QCOMPARE(messages.kinds.first(), BX_Util_MessageBox::eKindWarning);
        QVERIFY2(messages.texts.first().startsWith(QStringLiteral("Die Datenbank „")),
                 qPrintable(messages.texts.first()));
    } else {
        QCOMPARE(messages.kinds.first(), BX_Util_MessageBox::eKindInformation);
        // one entry in the singular, none and many in the plural
        const QString cleaned = removed == 1 ? QStringLiteral("Es wurde 1 Eintrag bereinigt.")
                                             : QStringLiteral("Es wurden %1 Einträge bereinigt.").arg(removed);
        QCOMPARE(messages.texts.first(),
                 QStringLiteral("Die Datenbank ist jetzt auf dem neuesten Stand. ") + cleaned);
    }
    QCOMPARE(column(db.getSqlDatabase(), QStringLiteral("SELECT id FROM team_spieler ORDER BY id")), left);
    // a removed row is no longer served, a kept one is the same object
    if (left.contains(1))
        QVERIFY(squad->getEntity(1) == first);
    else
        QVERIFY(squad->getEntity(1) == nullptr);
}

// A nested scope lands only when both levels commit. An inner rollback makes the outer commit fail
// and return false, and an outer rollback discards an inner commit.
void TstFacade::scope_data()
{
    QTest::addColumn<QString>("ending");   // how the action ends
    QTest::addColumn<bool>("landed");
    QTest::newRow("commit") << QStringLiteral("commit") << true;
    QTest::newRow("rollback") << QStringLiteral("rollback") << false;
    QTest::newRow("inner commit, outer rollback") << QStringLiteral("inner commit outer rollback") << false;
    QTest::newRow("inner rollback, outer commit") << QStringLiteral("inner rollback outer commit") << false;
    QTest::newRow("nested commits") << QStringLiteral("nested commit") << true;
}

void TstFacade::scope()
{
    QFETCH(QString, ending);
    QFETCH(bool, landed);
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
    MessageCatcher messages;

    QVERIFY(db.beginTransaction());
    // Endings that name an inner level or nesting open a second level, which raises the depth to
    // 2.
    const bool nested = ending.contains(QLatin1String("inner")) || ending.contains(QLatin1String("nested"));
    if (nested)
        QVERIFY(db.beginTransaction());
    QCOMPARE(db.getTransactionDepth(), nested ? 2 : 1);
    BX_DB_Entity *l = liga->insertLiga(QStringLiteral("Landesliga"));
    BX_DB_Entity *v = verein->insertVerein(QStringLiteral("TSV"));
    QVERIFY(liga->submitModel());
    QVERIFY(verein->submitModel());
    // nothing is committed while the action runs
    if (nested) {
        // Ending the inner level returns the depth to 1, whether it commits or rolls back.
        if (ending.startsWith(QLatin1String("inner rollback")))
            db.rollbackTransaction();
        else
            QVERIFY(db.commitTransaction());
        QCOMPARE(db.getTransactionDepth(), 1);
    }
    bool result = false;
    if (ending.endsWith(QLatin1String("rollback"))) {
        db.rollbackTransaction();
    } else {
        result = db.commitTransaction();
        // For "inner rollback outer commit" the commit returns false, matching landed.
        QCOMPARE(result, landed);
    }
    QCOMPARE(db.getTransactionDepth(), 0);
    QVERIFY(messages.texts.isEmpty()); // giving up an action is no database error

    // The file and the models agree: rows, row counts and entity objects are present only when the
    // action landed, and the model is not left dirty either way.
    QCOMPARE(names(db.getSqlDatabase(), QStringLiteral("liga")),
             landed ? QStringList{"Landesliga"} : QStringList{});
    QCOMPARE(names(db.getSqlDatabase(), QStringLiteral("verein")), landed ? QStringList{"TSV"} : QStringList{});
    QCOMPARE(liga->rowCount(), landed ? 1 : 0);
    QCOMPARE(verein->rowCount(), landed ? 1 : 0);
    QVERIFY(!liga->isDirty());
    QCOMPARE(liga->getEntity(l->id) == l, landed);
    QCOMPARE(verein->getEntity(v->id) == v, landed);
    // after the scope, a submit commits on its own again
    QVERIFY(liga->insertLiga(QStringLiteral("Kreisliga")));
    QVERIFY(liga->submitModel());
    QVERIFY(names(db.getSqlDatabase(), QStringLiteral("liga")).contains(QStringLiteral("Kreisliga")));
}

void TstFacade::scopeFailureRevertsBoth()
{
    const QString file = BX_Test::tempDatabasePath();
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, true));
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
    BX_DB_Entity *stored = verein->insertVerein(QStringLiteral("HSG"));
    QVERIFY(verein->submitModel());
    // someone else writes the id the club model will hand out next
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO verein (id, name) VALUES (%1, 'fremd')")
                                  .arg(verein->getMaxId() + 1)}));

    MessageCatcher messages;
    QVERIFY(db.beginTransaction());
    QVERIFY(liga->insertLiga(QStringLiteral("Bezirksliga")));
    QVERIFY(liga->submitModel());
    // Inside the scope a league is added, the stored club renamed and a new club inserted. The
    // insert takes the id already written into the file, so the club submit fails.
    QVERIFY(verein->setVerein(stored, QStringLiteral("HSG Nord")));
    QVERIFY(verein->insertVerein(QStringLiteral("SV")));
    QVERIFY(!verein->submitModel());
    // The failure marks the whole scope. The commit returns false, and the league submitted
    // earlier in the same scope is undone too.
    QVERIFY(db.transactionFailed());
    QVERIFY(!db.commitTransaction());

    // The database error is reported once and is the only message.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts.first().startsWith(QStringLiteral("Die Datenbank „")));
    QCOMPARE(names(db.getSqlDatabase(), QStringLiteral("liga")), QStringList{});
    QCOMPARE(names(db.getSqlDatabase(), QStringLiteral("verein")), (QStringList{"HSG", "fremd"}));
    // both models show the file again, the edited entity its stored name
    QVERIFY(!liga->isDirty());
    QVERIFY(!verein->isDirty());
    QCOMPARE(liga->rowCount(), 0);
    QCOMPARE(verein->rowCount(), 2);
    // The rename is reverted on the same object that the model still serves.
    QCOMPARE(QString(stored->name()), QStringLiteral("HSG"));
    QVERIFY(verein->getEntity(stored->id) == stored);
}

void TstFacade::scopeKeepsRemovedEntitiesUntilCommit()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    BX_DB_Entity *a = liga->insertLiga(QStringLiteral("A"));
    QVERIFY(liga->submitModel());

    // a removal rolled back brings the same object back
    QVERIFY(db.beginTransaction());
    QVERIFY(liga->removeEntity(a));
    QVERIFY(liga->submitModel());
    QVERIFY(liga->getEntity(a->id) == a); // parked, still served
    db.rollbackTransaction();
    QVERIFY(!a->isRemoved());
    QVERIFY(liga->getEntity(a->id) == a);
    QCOMPARE(liga->rowCount(), 1);

    // a removal committed retires it, still alive for its holders
    QVERIFY(db.beginTransaction());
    QVERIFY(liga->removeEntity(a));
    QVERIFY(liga->submitModel());
    QVERIFY(db.commitTransaction());
    QVERIFY(liga->getEntity(a->id) == nullptr);
    // After the commit the model no longer serves the entity but keeps it in its graveyard.
    // Pointers held elsewhere stay valid and still read its name.
    QCOMPARE(liga->graveyardCount(), 1);
    QCOMPARE(QString(a->name()), QStringLiteral("A"));
}

BX_TEST_CLASS(TstFacade)
#include "tst_facade.moc"
