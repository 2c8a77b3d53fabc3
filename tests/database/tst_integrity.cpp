// What a failed write, a revert or a rolled-back action leaves behind: the
// file, the entities and the answers must agree, and a retry must write
// every edit the user still sees.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel.h"
#include "BX_DataBase.h"
#include "BX_TestGameFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QTest>
#include <memory>

using namespace BX_TestDb;

namespace {

QStringList storedIdNames(BX_DataBase &db, const QString &table)
{
    return idNames(db.getSqlDatabase(), table);
}

// A trigger that refuses every write of row 2 while the table "refuse" holds a row.
QStringList refuseRowTwo(const QString &table, const QString &when)
{
    return {QStringLiteral("CREATE TABLE refuse (x int)"), QStringLiteral("INSERT INTO refuse VALUES (1)"),
            QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON %3 WHEN %4 = 2 AND "
                           "(SELECT COUNT(*) FROM refuse) > 0 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(when.toLower(), when, table,
                     when == QLatin1String("DELETE") ? QStringLiteral("OLD.id") : QStringLiteral("NEW.id"))};
}

bool liftRefusal(BX_DataBase &db)
{
    QSqlQuery query(db.getSqlDatabase());
    return query.exec(QStringLiteral("DELETE FROM refuse"));
}

} // namespace

class TstIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void retryAfterFailedSubmit_data();
    void retryAfterFailedSubmit();
    void revertedClipKeepsSnapshotCodes_data();
    void revertedClipKeepsSnapshotCodes();
    void revertedCollectionRebuildsItems();
    void immediateAddInsideRolledBackScope_data();
    void immediateAddInsideRolledBackScope();
    void revertedInsertIsMarkedRemoved();
    void recordingOnDroppedTeamRowsIsNotReportedSaved();
    void writeBackOfMissingRowFails();
    void clipReferencesRemovedInOneAction_data();
    void clipReferencesRemovedInOneAction();
    void rootIndexHasNoFlags();
    void entitySortBreaksTies();

private:
    std::unique_ptr<BX_DataBase> openWith(const QStringList &statements);
    QString file;
};

void TstIntegrity::init()
{
    BX_Test::clearSettings();
}

std::unique_ptr<BX_DataBase> TstIntegrity::openWith(const QStringList &statements)
{
    file = BX_Test::tempDatabasePath();
    {
        auto db = std::make_unique<BX_DataBase>(nullptr);
        if (!db->initDataBase(file, true))
            return nullptr;
    }
    if (!statements.isEmpty() && !execOnFile(file, statements))
        return nullptr;
    auto db = std::make_unique<BX_DataBase>(nullptr);
    // the refusal's helper table is no table of the program: agree to open
    // the file anyway, as a user would for a file of his own
    BX_TestDb::MessageCatcher consent;
    if (!db->initDataBase(file, false))
        return nullptr;
    return db;
}

// The rows written before the refused one are rolled back in the file; the
// retry has to write them again instead of taking them as stored.
void TstIntegrity::retryAfterFailedSubmit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("afterRetry");
    QTest::newRow("update") << "UPDATE" << QStringList{"1:TV Nord", "2:SC Sued", "3:VfL"};
    QTest::newRow("delete") << "DELETE" << QStringList{"3:VfL"};
    QTest::newRow("insert") << "INSERT" << QStringList{"1:TV", "2:SC", "3:VfL", "4:Neu A", "5:Neu B"};
}

void TstIntegrity::retryAfterFailedSubmit()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, afterRetry);
    QStringList statements{QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')"),
                           QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'SC')"),
                           QStringLiteral("INSERT INTO verein (id, name) VALUES (3, 'VfL')")};
    statements << refuseRowTwo(QStringLiteral("verein"), operation);
    // an insert is refused at the second new row, id 5
    if (operation == QLatin1String("INSERT"))
        statements.last().replace(QStringLiteral("NEW.id = 2"), QStringLiteral("NEW.id = 5"));
    auto db = openWith(statements);
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    BX_DB_Entity *tv = verein->getEntity(1);
    BX_DB_Entity *sc = verein->getEntity(2);
    QVERIFY(tv && sc);
    BX_DB_Entity *neuA = nullptr;
    BX_DB_Entity *neuB = nullptr;
    if (operation == QLatin1String("UPDATE")) {
        QVERIFY(verein->setVerein(tv, QStringLiteral("TV Nord")));
        QVERIFY(verein->setVerein(sc, QStringLiteral("SC Sued")));
    } else if (operation == QLatin1String("DELETE")) {
        QVERIFY(verein->removeEntity(tv));
        QVERIFY(verein->removeEntity(sc));
    } else {
        neuA = verein->insertVerein(QStringLiteral("Neu A"));
        neuB = verein->insertVerein(QStringLiteral("Neu B"));
        QVERIFY(neuA && neuB);
        QCOMPARE(neuB->id, 5);
    }

    {
        MessageCatcher messages;
        QVERIFY(!verein->submitModel());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains(QStringLiteral("refused")));
    }
    // nothing was written, every edit is still pending
    QCOMPARE(storedIdNames(*db, QStringLiteral("verein")), (QStringList{"1:TV", "2:SC", "3:VfL"}));
    QVERIFY(verein->isDirty());
    if (operation == QLatin1String("DELETE")) {
        QVERIFY(tv->isRemoved());
        QVERIFY(verein->getEntity(1) == tv); // one object per id, still parked
        QVERIFY(verein->getEntity(2) == sc);
    }

    QVERIFY(liftRefusal(*db));
    MessageCatcher messages;
    QVERIFY(verein->submitModel());
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(storedIdNames(*db, QStringLiteral("verein")), afterRetry);
    QVERIFY(!verein->isDirty());
    if (operation == QLatin1String("UPDATE")) {
        QCOMPARE(QString(tv->name()), QStringLiteral("TV Nord"));
        QVERIFY(verein->getEntity(1) == tv);
        QCOMPARE(QString(sc->name()), QStringLiteral("SC Sued"));
    } else if (operation == QLatin1String("DELETE")) {
        QVERIFY(verein->getEntity(1) == nullptr);
        QVERIFY(verein->getEntity(2) == nullptr);
        QVERIFY(tv->isRemoved());
    } else {
        QVERIFY(verein->getEntity(4) == neuA);
        QVERIFY(verein->getEntity(5) == neuB);
        QCOMPARE(verein->rowCount(), 5);
    }
}

QString storedText(BX_DataBase &db, const QString &sql)
{
    const QVariantList values = column(db.getSqlDatabase(), sql);
    return values.isEmpty() ? QStringLiteral("<none>") : values.first().toString();
}

// A reject in a clip view reverts the clip model; a rolled-back action reads
// the stored row again and lays the pending edit on it once more. Either way
// the remark and the snapshot codes must come back apart, or the next write
// bakes the codes into the remark.
void TstIntegrity::revertedClipKeepsSnapshotCodes_data()
{
    QTest::addColumn<bool>("throughScope");
    QTest::addColumn<QString>("remark");      // the clip's remark afterwards
    QTest::addColumn<QStringList>("codes");   // and its snapshot codes
    QTest::addColumn<QString>("written");     // the row the next write stores
    QTest::newRow("revert") << false << "Nice" << QStringList{"0.5|abc", "0.7|def"}
                            << "Nice<<||snapshot||>>0.5|abc<<||snapshot||>>0.7|def";
    QTest::newRow("rolled-back scope") << true << "Schlecht" << QStringList{"0.7|def"}
                                       << "Schlecht<<||snapshot||>>0.7|def";
}

void TstIntegrity::revertedClipKeepsSnapshotCodes()
{
    QFETCH(bool, throughScope);
    QFETCH(QString, remark);
    QFETCH(QStringList, codes);
    QFETCH(QString, written);
    auto db = openWith({QStringLiteral(
        "INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, spieler3, "
        "spieler4, situation2, playbook2) VALUES (1, 0, '00:00:01', '00:00:09', 0, 0, 0, "
        "'Nice<<||snapshot||>>0.5|abc<<||snapshot||>>0.7|def', 0, 0, 0, 0, 0)")});
    QVERIFY(db);
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    QVERIFY(clip);
    QVERIFY(clips->setBemerkung(clip, QStringLiteral("Schlecht")));
    QVERIFY(clips->removeSnapshotCode(clip, 0));
    if (throughScope) {
        QVERIFY(db->beginTransaction());
        QVERIFY(clips->submitModel());
        db->rollbackTransaction();
        QCOMPARE(storedText(*db, QStringLiteral("SELECT bemerkung FROM clip WHERE id = 1")),
                 QStringLiteral("Nice<<||snapshot||>>0.5|abc<<||snapshot||>>0.7|def"));
    } else {
        QVERIFY(clips->revertModel());
    }
    QCOMPARE(clips->isDirty(), throughScope);
    QCOMPARE(QString(clip->bemerkung()), remark);
    QCOMPARE(clip->getSnapshotCodes(), codes);
    QVERIFY(clips->getEntity(1) == clip);

    // the view writes the clip back with its own values
    QVERIFY(clips->setClip(clip, 0, clip->von(), BX_Util_Time(QTime(0, 0, 12)), 0, 0, 0, clip->bemerkung(), 0, 0, 0,
                           0, 0, clip->getSnapshotCodes()));
    QVERIFY(clips->submitModel());
    QCOMPARE(storedText(*db, QStringLiteral("SELECT bemerkung FROM clip WHERE id = 1")), written);
    QCOMPARE(storedText(*db, QStringLiteral("SELECT bis FROM clip WHERE id = 1")), QStringLiteral("00:00:12"));
    QCOMPARE(QString(clip->bemerkung()), remark);
    QCOMPARE(clip->getSnapshotCodes(), codes);
    QVERIFY(!clips->isDirty());
}

void TstIntegrity::revertedCollectionRebuildsItems()
{
    auto db = openWith(
        {QStringLiteral("INSERT INTO clip (id, video, von, bis) VALUES (1, 0, '00:00:01', '00:00:02'), "
                        "(2, 0, '00:00:03', '00:00:04')"),
         QStringLiteral("INSERT INTO sammlung (id, name, code) VALUES (1, 'Abwehr', '1,1.0;2,0.5')")});
    QVERIFY(db);
    auto *sammlungen = qobject_cast<BX_DB_TableModelSammlung *>(db->getTableModel(eEntitySammlung));
    auto *sammlung = dynamic_cast<BX_DB_EntitySammlung *>(sammlungen->getEntity(1));
    QVERIFY(sammlung);
    QCOMPARE(sammlung->itemCount(), 2);
    sammlung->remove(0);
    sammlung->duplicate(0);
    QVERIFY(sammlungen->setCode(sammlung, sammlung->sammlungString()));
    QCOMPARE(QString(sammlung->code()), QStringLiteral("2,0.5;2,0.5"));
    QVERIFY(sammlungen->revertModel());
    QCOMPARE(QString(sammlung->code()), QStringLiteral("1,1.0;2,0.5"));
    QCOMPARE(sammlung->itemCount(), 2);
    QCOMPARE(sammlung->itemClip(0)->id, 1);
    QCOMPARE(sammlung->itemRate(1), 0.5);
    QVERIFY(!sammlung->hasChanged());
    QCOMPARE(QString(sammlung->sammlungString()), QStringLiteral("1,1.0;2,0.5"));
}

// A dialog that creates a club and a team at once, then fails later in the
// same action: the rows are gone from the file, so nothing may serve them.
void TstIntegrity::immediateAddInsideRolledBackScope_data()
{
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QStringList>("clubs");
    QTest::newRow("rolled back") << false << QStringList{"1:TV"};
    QTest::newRow("committed") << true << QStringList{"1:TV", "2:SC"};
}

void TstIntegrity::immediateAddInsideRolledBackScope()
{
    QFETCH(bool, commit);
    QFETCH(QStringList, clubs);
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')")});
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    auto *team = qobject_cast<BX_DB_TableModelTeam *>(db->getTableModel(eEntityTeam));
    QVERIFY(db->beginTransaction());
    BX_Util_String name(QStringLiteral("SC"));
    BX_DB_Entity *sc = verein->addVerein(name);
    QVERIFY(sc);
    QCOMPARE(sc->id, 2);
    BX_DB_Entity *scTeam = team->addTeam(2, 0, 0, 0);
    QVERIFY(scTeam);
    QVERIFY(scTeam->getVerein() == sc);
    if (commit) {
        QVERIFY(db->commitTransaction());
    } else {
        db->rollbackTransaction();
    }
    QCOMPARE(storedIdNames(*db, QStringLiteral("verein")), clubs);
    QCOMPARE(column(db->getSqlDatabase(), QStringLiteral("SELECT COUNT(*) FROM team")),
             QVariantList{commit ? 1 : 0});
    QCOMPARE(sc->isRemoved(), !commit);
    QCOMPARE(scTeam->isRemoved(), !commit);
    QCOMPARE(verein->getEntity(2), commit ? sc : nullptr);
    QCOMPARE(team->getEntity(scTeam->id), commit ? scTeam : nullptr);
    QCOMPARE(scTeam->getVerein(), commit ? sc : nullptr);
    // the id is not handed out a second time either way
    BX_DB_Entity *next = verein->insertVerein(QStringLiteral("VfL"));
    QCOMPARE(next->id, 3);
}

void TstIntegrity::revertedInsertIsMarkedRemoved()
{
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')")});
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    auto *team = qobject_cast<BX_DB_TableModelTeam *>(db->getTableModel(eEntityTeam));
    BX_DB_Entity *sc = verein->insertVerein(QStringLiteral("SC"));
    BX_DB_Entity *scTeam = team->insertTeam(sc->id, 0, 0, 0);
    QVERIFY(scTeam->getVerein() == sc);
    QVERIFY(team->revertModel());
    QVERIFY(verein->revertModel());
    QVERIFY(sc->isRemoved());
    QVERIFY(scTeam->isRemoved());
    QVERIFY(verein->getEntity(sc->id) == nullptr);
    QVERIFY(team->getEntity(scTeam->id) == nullptr);
    QCOMPARE(verein->rowCount(), 1);
    QCOMPARE(storedIdNames(*db, QStringLiteral("verein")), QStringList{"1:TV"});
    // the stored row keeps its live object
    BX_DB_Entity *tv = verein->getEntity(1);
    QVERIFY(tv && !tv->isRemoved());
}

// A game loaded while the game-player model holds someone's pending edit
// gets its new team rows as pending rows too; a reject drops them. The
// recording written into them must not be reported as saved.
void TstIntegrity::recordingOnDroppedTeamRowsIsNotReportedSaved()
{
    BX_TestGame::Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    auto *rows = qobject_cast<BX_DB_TableModelSpielSpieler *>(f.db->getTableModel(eEntitySpielSpieler));
    auto *bea = static_cast<BX_DB_EntitySpielSpieler *>(rows->getEntity(2));
    QVERIFY(rows->setNummer(bea, 8));
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    BX_DB_EntitySpielSpieler *master = spiel->get_Master(0);
    QVERIFY(master);
    QCOMPARE(master->id, 6);
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(0, 0), eAction7m, false));
    // the user rejects the pending edit: the model drops every pending row
    QVERIFY(rows->revertModel());
    QVERIFY(master->isRemoved());

    MessageCatcher messages;
    QVERIFY(!spiel->writeChangesToTables());
    QCOMPARE(messages.texts, QStringList{"Datenbankfehler: Die Aufzeichnung des Spiels konnte nicht gespeichert werden."});
    QVERIFY(!spiel->isLoaded());
    QCOMPARE(f.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1")).toInt(), 5);
    QCOMPARE(f.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE code <> ''")).toInt(), 0);
    // loaded again, the game has team rows that are stored
    QVERIFY(spiel->updateSpiel());
    QVERIFY(!spiel->get_Master(0)->isRemoved());
    QCOMPARE(f.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND spieler_typ = 0"))
                 .toInt(),
             2);
    QCOMPARE(f.stored(QStringLiteral("SELECT nummer FROM spiel_spieler WHERE id = 2")).toInt(), 7);
}

// A row deleted behind the game's back: the write-back changes no row for it
// and says so; nothing of the write lands.
void TstIntegrity::writeBackOfMissingRowFails()
{
    BX_TestGame::Fixture f;
    QVERIFY(f.open(BX_Test::tempDatabasePath()));
    BX_DB_EntitySpiel *spiel = f.game(1);
    QVERIFY(spiel->updateSpiel());
    BX_DB_EntitySpielSpieler *anna = spiel->get_SpielSpieler(0, 0);
    const int masterId = spiel->get_Master(0)->id;
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, anna, eAction7m, false));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM spiel_spieler WHERE id = %1").arg(masterId)));

    MessageCatcher messages;
    QVERIFY(!spiel->writeChangesToTables());
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Datenbankfehler: spiel_spieler %1: 0 rows updated").arg(masterId)});
    QVERIFY(spiel->isChanged());
    QCOMPARE(f.stored(QStringLiteral("SELECT code FROM spiel_spieler WHERE id = %1").arg(anna->id)).toString(),
             QString());
}

void TstIntegrity::clipReferencesRemovedInOneAction_data()
{
    QTest::addColumn<bool>("outerRollback");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("written") << false << QStringList{"1:0|0|0", "2:0|0|0", "3:0|2|0"};
    QTest::newRow("outer scope rolled back") << true << QStringList{"1:1|0|0", "2:0|1|1", "3:1|2|0"};
}

void TstIntegrity::clipReferencesRemovedInOneAction()
{
    QFETCH(bool, outerRollback);
    QFETCH(QStringList, stored);
    auto db = openWith(
        {QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna'), (2, 'Bea')"),
         QStringLiteral("INSERT INTO video (id, datum) VALUES (1, '01.01.2024')"),
         QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, "
                        "spieler3, spieler4, situation2, playbook2) VALUES "
                        "(1, 1, '00:00:01', '00:00:02', 1, 0, 0, 'a<<||snapshot||>>0.5|x', 0, 0, 0, 0, 0), "
                        "(2, 1, '00:00:03', '00:00:04', 0, 0, 0, 'b', 1, 1, 0, 0, 0), "
                        "(3, 1, '00:00:05', '00:00:06', 1, 0, 0, 'c', 2, 0, 0, 0, 0)")});
    QVERIFY(db);
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *first = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    BX_DB_Entity *anna = db->getTableModel(eEntitySpieler)->getEntity(1);
    QVERIFY(first->getSpieler1Heim() == anna);
    if (outerRollback)
        QVERIFY(db->beginTransaction());
    QVERIFY(clips->removeReference(anna));
    if (outerRollback)
        db->rollbackTransaction();
    QStringList rows;
    for (const QVariant &v : column(db->getSqlDatabase(),
                                    QStringLiteral("SELECT id || ':' || spieler || '|' || spieler2 || '|' || "
                                                   "spieler3 FROM clip ORDER BY id")))
        rows << v.toString();
    QCOMPARE(rows, stored);
    QCOMPARE(first->getSpieler1Heim(), outerRollback ? anna : nullptr);
    QCOMPARE(first->intValue(4), outerRollback ? 1 : 0);
    QCOMPARE(QString(first->bemerkung()), QStringLiteral("a"));
    QCOMPARE(first->getSnapshotCodes(), QList<QString>{"0.5|x"});
    QCOMPARE(clips->data(clips->index(clips->rowOfId(1), 4)).toInt(), outerRollback ? 1 : 0);
    QVERIFY(!clips->isDirty());
    QCOMPARE(BX_TestDb::danglingReferences(db->getSqlDatabase()), QStringList());
}

// views and QAbstractItemModelTester ask for the root's flags: it is no
// cell, so nothing may be editable there
void TstIntegrity::rootIndexHasNoFlags()
{
    auto db = openWith({});
    QVERIFY(db);
    int models = 0;
    for (int mode = 0; mode < eViewCount; ++mode) {
        BX_DB_ViewModel *model = db->getViewModel(static_cast<eViewMode>(mode));
        if (!model)
            continue;
        ++models;
        QCOMPARE(model->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
    }
    QVERIFY(models >= 8);
}

// two squad rows of two players with one name: the sort by player name
// must still order them one way, the same in both directions of asking
void TstIntegrity::entitySortBreaksTies()
{
    auto db = openWith({QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna'), (2, 'Anna'), (3, 'Bea')"),
                        QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position) VALUES "
                                       "(10, 1, 3, 5, 0), (11, 1, 2, 7, 0), (12, 1, 1, 7, 0), (13, 1, 1, 9, 0)")});
    QVERIFY(db);
    BX_DB_SortTableModel *proxy = db->getSortTableModel(eEntityTeamSpieler);
    BX_DB_TableModel *squads = db->getTableModel(eEntityTeamSpieler);
    squads->select();
    const QModelIndex r11 = squads->index(squads->rowOfId(11), 2);
    const QModelIndex r12 = squads->index(squads->rowOfId(12), 2);
    const QModelIndex r13 = squads->index(squads->rowOfId(13), 2);
    // same name, player 1 before player 2; same player, then by id
    QVERIFY(proxy->lesserEntity(r12, r11));
    QVERIFY(!proxy->lesserEntity(r11, r12));
    QVERIFY(proxy->lesserEntity(r12, r13));
    QVERIFY(!proxy->lesserEntity(r13, r12));
    QVERIFY(!proxy->lesserEntity(r12, r12));
    // the shirt number column: 7 and 7 are ordered by id
    QVERIFY(proxy->lesserEntity(r11.siblingAtColumn(3), r12.siblingAtColumn(3)));
    QVERIFY(!proxy->lesserEntity(r12.siblingAtColumn(3), r11.siblingAtColumn(3)));
    proxy->sort(2, Qt::AscendingOrder);
    QStringList ids;
    for (int row = 0; row < proxy->rowCount(); ++row)
        ids << proxy->index(row, 0).data().toString();
    QCOMPARE(ids, (QStringList{"12", "13", "11", "10"}));
}

BX_TEST_CLASS(TstIntegrity)
#include "tst_integrity.moc"
