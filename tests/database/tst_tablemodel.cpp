// The table model base and the name-list models: the factory, header
// labels, id allocation, the entity cache, pending inserts and sets, submit,
// revert, removal and the immediate adds.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelPosition.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"

#include <QTest>
#include <memory>

using namespace BX_TestDb;

namespace {

// Reads the name column from the file in id order, so it shows what was written, not the model's
// pending state.
QStringList storedNames(BX_DataBase &db, const QString &table)
{
    QStringList result;
    for (const QVariant &v : column(db.getSqlDatabase(), QStringLiteral("SELECT name FROM %1 ORDER BY id").arg(table)))
        result << v.toString();
    return result;
}

// Collects the horizontal header label of every column, in column order.
QStringList headers(QAbstractItemModel *model)
{
    QStringList result;
    for (int c = 0; c < model->columnCount(); ++c)
        result << model->headerData(c, Qt::Horizontal).toString();
    return result;
}

} // namespace

// These tests open a temporary file through openWith, so a second connection such as execOnFile or
// the reader below can write to or lock the same file behind the model's back.
class TstTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void factory_data();
    void factory();
    void idAllocation_data();
    void idAllocation();
    void resetMaxIdFallsBackToRows();
    void entityCache();
    void pendingInsert_data();
    void pendingInsert();
    void pendingSet_data();
    void pendingSet();
    void setOutsideFilter();
    void failingSubmitKeepsEdits();
    void failingSubmitReverted();
    void failingCommitKeepsEdits();
    void submitChangesReportsResult_data();
    void submitChangesReportsResult();
    void removedEntityStaysParked_data();
    void removedEntityStaysParked();
    void removeAllSkipsNoRow();
    void revertUnderFilterKeepsOneObjectPerId();
    void immediateAdd_data();
    void immediateAdd();
    void immediateAddFailureCachesNothing();

private:
    std::unique_ptr<BX_DataBase> openWith(const QStringList &statements);
    // Path of the database last opened by openWith, used by the outside writes.
    QString file;
};

void TstTableModel::init()
{
    BX_Test::clearSettings();
}

// Creates the schema in a new temporary file, seeds it, then opens it again so the models load the
// seeded rows; returns null if any step fails.
std::unique_ptr<BX_DataBase> TstTableModel::openWith(const QStringList &statements)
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
    if (!db->initDataBase(file, false))
        return nullptr;
    return db;
}

// Each row gives an entity type number, the expected model class and its header labels; -1 and 21
// lie outside the types and must give no model.
void TstTableModel::factory_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("-1") << -1 << QString() << QStringList();
    QTest::newRow("21") << 21 << QString() << QStringList();
    QTest::newRow("ALH") << 0 << "BX_DB_TableModelALH" << QStringList{"Id", "Name", "Spielsituation", "Code"};
    QTest::newRow("Playbook") << 1 << "BX_DB_TableModelPlaybook" << QStringList{"Id", "Name", "ALH"};
    QTest::newRow("Clip") << 2 << "BX_DB_TableModelClip"
                          << QStringList{"Id", "Start", "Ende", "Spieler", "Situation", "Playbook", "Bemerkung",
                                         "Spieler2", "Spieler1Gast", "Spieler2Gast", "SituationGast",
                                         "PlaybookGast", "playbook2"};
    QTest::newRow("Sammlung") << 3 << "BX_DB_TableModelSammlung" << QStringList{"Id", "Name", "Code"};
    // The eight name-list types share one shape: class BX_DB_TableModel followed by the list name,
    // and the headers Id and Name.
    const char *lists[][2] = {{"4", "Liga"},         {"5", "Mannschaft"},  {"6", "Position"},
                              {"7", "Saison"},       {"8", "Situation"},   {"15", "TerminArt"},
                              {"17", "TerminStatus"}, {"18", "Verein"}};
    for (auto &l : lists)
        QTest::newRow(l[1]) << QByteArray(l[0]).toInt() << QStringLiteral("BX_DB_TableModel%1").arg(l[1])
                            << QStringList{"Id", "Name"};
    QTest::newRow("Spiel") << 9 << "BX_DB_TableModelSpiel"
                           << QStringList{"Id", "Datum", "Heim", "Gast", "Uhrzeit", "Saison", "Anwurf",
                                          "Termin Art"};
    QTest::newRow("SpielSpieler") << 10 << "BX_DB_TableModelSpielSpieler"
                                  << QStringList{"Id", "Spiel", "Spieler", "Code", "Team", "code", "team"};
    QTest::newRow("Spieler") << 11 << "BX_DB_TableModelSpieler"
                             << QStringList{"Id", "Name", "Groesse", "Gewicht", "Geb. Datum", "Bemerkung"};
    QTest::newRow("Team") << 12 << "BX_DB_TableModelTeam" << QStringList{"Id", "Verein", "Mannschaft", "Liga", "Saison"};
    QTest::newRow("TeamSpieler") << 13 << "BX_DB_TableModelTeamSpieler"
                                 << QStringList{"Id", "Team", "Spieler", "Nummer", "Position", "Bemerkung"};
    QTest::newRow("Termin") << 14 << "BX_DB_TableModelTermin"
                            << QStringList{"Id", "Datum", "Team", "Art", "Von", "Bis", "Ort", "Bemerkung", "Saison"};
    QTest::newRow("TerminSpieler") << 16 << "BX_DB_TableModelTerminSpieler"
                                   << QStringList{"Id", "Termin", "Spieler", "Status", "Bemerkung"};
    QTest::newRow("Video") << 19 << "BX_DB_TableModelVideo"
                           << QStringList{"Id", "Datum", "Heim", "Gast", "Filename", "Bemerkung", "Saison", "Url"};
    QTest::newRow("WebBrowser") << 20 << "BX_DB_TableModelWebBrowser" << QStringList{"Id", "Name", "Url", "team"};
}

void TstTableModel::factory()
{
    QFETCH(int, kind);
    QFETCH(QString, className);
    QFETCH(QStringList, labels);
    BX_DataBase db(nullptr);
    // ":memory:" with true creates the schema without a file, enough for checks that read no rows.
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    // unique_ptr owns this model, which is a second instance apart from the one the BX_DataBase
    // holds.
    std::unique_ptr<BX_DB_TableModel> model(
        BX_DB_TableModel::createTableModel(&db, static_cast<eEntityType>(kind), nullptr));
    if (className.isEmpty()) {
        QVERIFY(!model);
        return;
    }
    QVERIFY(model);
    QCOMPARE(QString::fromLatin1(model->metaObject()->className()), className);
    QCOMPARE(model->tableName(), BX_Util_Global::tableName(kind));
    QCOMPARE(int(model->getEntityType()), kind);
    // Every model keeps edits until an explicit submit.
    QCOMPARE(model->editStrategy(), QSqlTableModel::OnManualSubmit);
    // -1 means no id has been read or handed out yet.
    QCOMPARE(model->getMaxId(), -1);
    QCOMPARE(headers(model.get()), labels);
    // the facade's own model is of the same class
    QCOMPARE(QString::fromLatin1(db.getTableModel(static_cast<eEntityType>(kind))->metaObject()->className()),
             className);
}

// New ids continue from the highest stored id and gaps below it are never filled: stored 1, 2, 40
// give 41, 42, 43.
void TstTableModel::idAllocation_data()
{
    QTest::addColumn<QVariantList>("storedIds");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<QVariantList>("newIds");
    QTest::newRow("empty table") << QVariantList{} << 1 << QVariantList{1};
    QTest::newRow("highest 7") << QVariantList{3, 7} << 1 << QVariantList{8};
    QTest::newRow("two before submit") << QVariantList{7} << 2 << QVariantList{8, 9};
    QTest::newRow("gap kept") << QVariantList{1, 2, 40} << 3 << QVariantList{41, 42, 43};
}

void TstTableModel::idAllocation()
{
    QFETCH(QVariantList, storedIds);
    QFETCH(int, inserts);
    QFETCH(QVariantList, newIds);
    QStringList statements;
    for (const QVariant &id : storedIds)
        statements << QStringLiteral("INSERT INTO saison (id, name) VALUES (%1, 'S%1')").arg(id.toInt());
    auto db = openWith(statements);
    QVERIFY(db);
    auto *saison = qobject_cast<BX_DB_TableModelSaison *>(db->getTableModel(eEntitySaison));
    QVERIFY(saison);
    QVariantList got;
    for (int i = 0; i < inserts; ++i) {
        BX_DB_Entity *e = saison->insertSaison(QStringLiteral("neu %1").arg(i));
        QVERIFY(e);
        got << e->id;
    }
    QCOMPARE(got, newIds);
    QVERIFY(saison->submitModel());
    QVariantList all = storedIds + newIds;
    // After the submit the file holds the seeded and the new ids in ascending order.
    QCOMPARE(column(db->getSqlDatabase(), QStringLiteral("SELECT id FROM saison ORDER BY id")), all);
    // the entities keep their ids after the submit and are served from the cache
    for (const QVariant &id : newIds)
        QCOMPARE(saison->getEntity(id.toInt())->id, id.toInt());
}

// Seeds ids -4 and 0 and filters to -4; after resetMaxId the highest id is 0, so it was taken from
// both rows, and the filter is cleared with both rows visible.
void TstTableModel::resetMaxIdFallsBackToRows()
{
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (-4, 'a')"),
                        QStringLiteral("INSERT INTO verein (id, name) VALUES (0, 'b')")});
    QVERIFY(db);
    BX_DB_TableModel *verein = db->getTableModel(eEntityVerein);
    verein->setFilter(QStringLiteral("(id = -4)"));
    verein->resetMaxId();
    QCOMPARE(verein->getMaxId(), 0);
    QCOMPARE(verein->filter(), QString());
    QCOMPARE(verein->rowCount(), 2);
}

// Ids 0 and 99 have no row: getEntity and cachedEntity return null rather than a new object.
void TstTableModel::entityCache()
{
    auto db = openWith({QStringLiteral("INSERT INTO liga (id, name) VALUES (5, 'Oberliga')")});
    QVERIFY(db);
    BX_DB_TableModel *liga = db->getTableModel(eEntityLiga);
    QVERIFY(liga->getEntity(0) == nullptr);
    QVERIFY(liga->getEntity(99) == nullptr);
    QVERIFY(liga->cachedEntity(99) == nullptr);
    BX_DB_Entity *byId = liga->getEntity(5);
    QVERIFY(byId);
    QCOMPARE(QString(byId->name()), QStringLiteral("Oberliga"));
    QCOMPARE(int(byId->entityType), int(eEntityLiga));
    QVERIFY(liga->getRecord(liga->rowOfId(5)) == byId); // one object per id
    // Row -1 and row rowCount() are out of range and give null.
    QVERIFY(liga->getRecord(-1) == nullptr);
    QVERIFY(liga->getRecord(liga->rowCount()) == nullptr);
}

void TstTableModel::pendingInsert_data()
{
    QTest::addColumn<bool>("submit");
    QTest::newRow("submit") << true;
    QTest::newRow("revert") << false;
}

// The same pending insert is either submitted or reverted.
void TstTableModel::pendingInsert()
{
    QFETCH(bool, submit);
    auto db = openWith({QStringLiteral("INSERT INTO liga (id, name) VALUES (1, 'Kreisliga')")});
    QVERIFY(db);
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db->getTableModel(eEntityLiga));
    BX_DB_Entity *kept = liga->getEntity(1);
    BX_DB_Entity *e = liga->insertLiga(QStringLiteral("Bezirksliga"));
    QVERIFY(e);
    // The next id after the stored 1.
    QCOMPARE(e->id, 2);
    QCOMPARE(QString(e->name()), QStringLiteral("Bezirksliga"));
    // The pending entity is served by id before it is written.
    QVERIFY(liga->getEntity(2) == e);
    QVERIFY(liga->isDirty());
    QCOMPARE(storedNames(*db, QStringLiteral("liga")), QStringList{"Kreisliga"}); // not yet written
    if (submit) {
        QVERIFY(liga->submitModel());
        QCOMPARE(storedNames(*db, QStringLiteral("liga")), (QStringList{"Kreisliga", "Bezirksliga"}));
        QVERIFY(liga->getEntity(2) == e);
    } else {
        QVERIFY(liga->revertModel());
        QCOMPARE(storedNames(*db, QStringLiteral("liga")), QStringList{"Kreisliga"});
        QVERIFY(liga->getEntity(2) == nullptr);
        QCOMPARE(QString(e->name()), QStringLiteral("Bezirksliga")); // still alive for its holders
    }
    QVERIFY(!liga->isDirty());
    // The stored entity for id 1 is the same object in either case.
    QVERIFY(liga->getEntity(1) == kept);
    // The model's row count follows: the submitted insert stays, the reverted one is gone.
    QCOMPARE(liga->rowCount(), submit ? 2 : 1);
}

void TstTableModel::pendingSet_data()
{
    QTest::addColumn<bool>("submit");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("entityAfter");
    QTest::newRow("submit") << true << "Landesliga Nord" << "Landesliga Nord";
    QTest::newRow("revert") << false << "Landesliga" << "Landesliga";
}

// setLiga changes the entity at once but the file only on submit; a revert puts the stored name
// back into the same entity object.
void TstTableModel::pendingSet()
{
    QFETCH(bool, submit);
    QFETCH(QString, storedAfter);
    QFETCH(QString, entityAfter);
    auto db = openWith({QStringLiteral("INSERT INTO liga (id, name) VALUES (3, 'Landesliga')")});
    QVERIFY(db);
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db->getTableModel(eEntityLiga));
    BX_DB_Entity *e = liga->getEntity(3);
    MessageCatcher messages;
    QVERIFY(liga->setLiga(e, QStringLiteral("Landesliga Nord")));
    QCOMPARE(QString(e->name()), QStringLiteral("Landesliga Nord")); // shown before the submit
    QCOMPARE(storedNames(*db, QStringLiteral("liga")), QStringList{"Landesliga"});
    QVERIFY(submit ? liga->submitModel() : liga->revertModel());
    QCOMPARE(storedNames(*db, QStringLiteral("liga")), QStringList{storedAfter});
    QCOMPARE(QString(e->name()), entityAfter);
    QVERIFY(liga->getEntity(3) == e);
    QVERIFY(messages.texts.isEmpty());
    // A null entity gives false without a message box.
    QVERIFY(!liga->setLiga(nullptr, QStringLiteral("x")));
    QVERIFY(messages.texts.isEmpty());
}

// The filter hides id 1, so a set on it is refused with a warning and leaves both the entity and
// the model unchanged.
void TstTableModel::setOutsideFilter()
{
    auto db = openWith({QStringLiteral("INSERT INTO saison (id, name) VALUES (1, '2023/24')"),
                        QStringLiteral("INSERT INTO saison (id, name) VALUES (2, '2024/25')")});
    QVERIFY(db);
    auto *saison = qobject_cast<BX_DB_TableModelSaison *>(db->getTableModel(eEntitySaison));
    BX_DB_Entity *first = saison->getEntity(1);
    saison->setFilter(QStringLiteral("(id = 2)"));
    MessageCatcher messages;
    QVERIFY(!saison->setSaison(first, QStringLiteral("neu")));
    QCOMPARE(messages.texts,
             QStringList{"Die Saison wurde unter dem aktuellen Filter nicht gefunden. "
                         "Änderungen wurden nicht übernommen."});
    QCOMPARE(QString(first->name()), QStringLiteral("2023/24"));
    QVERIFY(!saison->isDirty());
}

// A rename of row 1 is pending when another connection stores id 2; the model still hands out 2,
// so the submit meets a UNIQUE collision and must write none of the edits.
void TstTableModel::failingSubmitKeepsEdits()
{
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')")});
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    BX_DB_Entity *tv = verein->getEntity(1);
    QVERIFY(verein->setVerein(tv, QStringLiteral("TV Nord")));
    // another writer takes the id the model hands out next
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'fremd')")}));
    // The model's highest id was read before the outside write, so it still hands out 2.
    BX_DB_Entity *added = verein->insertVerein(QStringLiteral("SC"));
    QCOMPARE(added->id, 2);

    MessageCatcher messages;
    // The whole submit fails; one warning names the database and carries the UNIQUE error text.
    QVERIFY(!verein->submitModel());
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(messages.kinds.first(), BX_Util_MessageBox::eKindWarning);
    QVERIFY(messages.texts.first().startsWith(QStringLiteral("Die Datenbank „")));
    QVERIFY(messages.texts.first().contains(QStringLiteral("UNIQUE")));
    // nothing of the failed submit was written, the edits are still pending
    QCOMPARE(storedNames(*db, QStringLiteral("verein")), (QStringList{"TV", "fremd"}));
    QVERIFY(verein->isDirty());
    // rollback fails when no transaction is open, which shows the failed submit closed its own.
    QVERIFY(!db->getSqlDatabase().rollback()); // no transaction left open
    QCOMPARE(QString(tv->name()), QStringLiteral("TV Nord"));
    // a retry meets the same collision: it fails again and writes nothing,
    // the rename included; it is a new user action, so it says so again
    QCoreApplication::processEvents();
    QVERIFY(!verein->submitModel());
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(storedNames(*db, QStringLiteral("verein")), (QStringList{"TV", "fremd"}));
    QVERIFY(verein->isDirty());
    // The model row still shows the pending rename after the second failure.
    QCOMPARE(verein->data(verein->index(verein->rowOfId(1), 1)).toString(), QStringLiteral("TV Nord"));
    // the other writer takes its row back: the next retry writes every
    // edit, the rename and the new club under the id it was given
    QVERIFY(execOnFile(file, {QStringLiteral("DELETE FROM verein WHERE id = 2")}));
    QCoreApplication::processEvents();
    QVERIFY(verein->submitModel());
    QCOMPARE(messages.texts.size(), 2);
    // Both edits land: the rename on id 1 and the new club on the id 2 it was given.
    QCOMPARE(idNames(db->getSqlDatabase(), QStringLiteral("verein")), (QStringList{"1:TV Nord", "2:SC"}));
    QVERIFY(!verein->isDirty());
    QCOMPARE(QString(tv->name()), QStringLiteral("TV Nord"));
    QVERIFY(verein->getEntity(1) == tv);
    QVERIFY(verein->getEntity(2) == added);
    QCOMPARE(QString(added->name()), QStringLiteral("SC"));
    // and the next insert takes the next free id
    BX_DB_Entity *next = verein->insertVerein(QStringLiteral("VfL"));
    // Ids continue after 2, the highest id handed out.
    QCOMPARE(next->id, 3);
    QVERIFY(verein->submitModel());
    QCOMPARE(idNames(db->getSqlDatabase(), QStringLiteral("verein")), (QStringList{"1:TV Nord", "2:SC", "3:VfL"}));
}

// The edits of a failed submit are kept for the user to take back: a revert
// brings the stored state and the stored objects back.
void TstTableModel::failingSubmitReverted()
{
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')")});
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    BX_DB_Entity *tv = verein->getEntity(1);
    QVERIFY(verein->setVerein(tv, QStringLiteral("TV Nord")));
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'fremd')")}));
    BX_DB_Entity *added = verein->insertVerein(QStringLiteral("SC"));
    QCOMPARE(added->id, 2);
    {
        MessageCatcher messages;
        QVERIFY(!verein->submitModel());
    }
    // The revert drops both pending edits: tv gets its stored name back and id 2 now serves the
    // outside row.
    QVERIFY(verein->revertModel());
    QVERIFY(!verein->isDirty());
    QCOMPARE(QString(tv->name()), QStringLiteral("TV"));
    QVERIFY(verein->getEntity(1) == tv);
    QCOMPARE(QString(verein->getEntity(2)->name()), QStringLiteral("fremd"));
    // resetMaxId reads the highest stored id again, so the next insert gets 3 instead of colliding
    // on 2 again.
    verein->resetMaxId();
    QVERIFY(verein->insertVerein(QStringLiteral("SC")));
    QVERIFY(verein->submitModel());
    QCOMPARE(idNames(db->getSqlDatabase(), QStringLiteral("verein")), (QStringList{"1:TV", "2:fremd", "3:SC"}));
}

// Writing an entity's values back through its row reports what the submit
// did, never success for a write that failed.
void TstTableModel::submitChangesReportsResult_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("written") << QString() << true << QStringList{"TV Nord"};
    QTest::newRow("update refused")
        << "CREATE TRIGGER t BEFORE UPDATE ON verein BEGIN SELECT RAISE(ABORT, 'no'); END" << false
        << QStringList{"TV"};
}

// setValue changes only the entity; submitChanges writes it through the entity's row. With the
// trigger aborting every UPDATE, it returns false, shows one message, leaves the file unchanged
// and the model dirty.
void TstTableModel::submitChangesReportsResult()
{
    QFETCH(QString, trigger);
    QFETCH(bool, result);
    QFETCH(QStringList, stored);
    QStringList statements{QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')")};
    if (!trigger.isEmpty())
        statements << trigger;
    auto db = openWith(statements);
    QVERIFY(db);
    BX_DB_TableModel *verein = db->getTableModel(eEntityVerein);
    BX_DB_Entity *tv = verein->getEntity(1);
    QVERIFY(tv);
    tv->setValue(1, QStringLiteral("TV Nord"));
    MessageCatcher messages;
    QCOMPARE(verein->submitChanges(tv), result);
    QCOMPARE(messages.texts.size(), result ? 0 : 1);
    QCOMPARE(storedNames(*db, QStringLiteral("verein")), stored);
    QCOMPARE(verein->isDirty(), !result);
    // A null entity is refused.
    QVERIFY(!verein->submitChanges(nullptr));
}

void TstTableModel::failingCommitKeepsEdits()
{
    auto db = openWith({QStringLiteral("INSERT INTO liga (id, name) VALUES (1, 'A')")});
    QVERIFY(db);
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db->getTableModel(eEntityLiga));
    BX_DB_Entity *a = liga->getEntity(1);
    QVERIFY(liga->setLiga(a, QStringLiteral("A2")));
    QVERIFY(liga->insertLiga(QStringLiteral("B")));
    // don't wait long for the lock below
    QSqlQuery pragma(db->getSqlDatabase());
    // busy_timeout is in milliseconds, so the submit gives up after about 20 ms instead of waiting
    // for the lock.
    QVERIFY(pragma.exec(QStringLiteral("PRAGMA busy_timeout = 20")));

    MessageCatcher messages;
    {
        // a reader in the middle of a transaction keeps the file from being committed
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        reader.setDatabaseName(file);
        QVERIFY(reader.open());
        QSqlQuery begin(reader);
        QVERIFY(begin.exec(QStringLiteral("BEGIN")));
        QSqlQuery read(reader);
        QVERIFY(read.exec(QStringLiteral("SELECT * FROM liga")));
        QVERIFY(read.next());

        // The rename and the insert wait for the lock together and fail together.
        QVERIFY(!liga->submitModel());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().startsWith(QStringLiteral("Die Datenbank „")));
        // Finishing the read and rolling back release the reader's lock on the file.
        read.finish();
        QVERIFY(begin.exec(QStringLiteral("ROLLBACK")));
        reader.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    // nothing of the failed write is in the file; the edits wait for a retry
    QCOMPARE(storedNames(*db, QStringLiteral("liga")), QStringList{"A"});
    QVERIFY(liga->isDirty());
    QVERIFY(liga->getEntity(1) == a);
    // with the file free again, the same edits land, each once
    QVERIFY(liga->submitModel());
    QCOMPARE(storedNames(*db, QStringLiteral("liga")), (QStringList{"A2", "B"}));
}

void TstTableModel::removedEntityStaysParked_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("submit") << QStringLiteral("submit");
    QTest::newRow("revert") << QStringLiteral("revert");
    QTest::newRow("failed submit, then revert") << QStringLiteral("fail");
}

// removeEntity marks the entity removed and parks it under its id until a submit or revert decides
// its fate.
void TstTableModel::removedEntityStaysParked()
{
    QFETCH(QString, ending);
    auto db = openWith({QStringLiteral("INSERT INTO liga (id, name) VALUES (1, 'A')"),
                        QStringLiteral("INSERT INTO liga (id, name) VALUES (2, 'B')")});
    QVERIFY(db);
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db->getTableModel(eEntityLiga));
    BX_DB_Entity *a = liga->getEntity(1);
    QVERIFY(liga->removeEntity(a));
    QVERIFY(a->isRemoved());
    QVERIFY(liga->isParked(1));
    QVERIFY(!liga->removeEntity(a)); // its row is removed already
    // while parked, every way to the id gives the same object
    QVERIFY(liga->getEntity(1) == a);
    QVERIFY(liga->getRecord(liga->rowOfId(1)) == a);

    MessageCatcher messages;
    if (ending == QLatin1String("fail")) {
        // a pending insert that collides makes the whole submit fail
        QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO liga (id, name) VALUES (3, 'x')")}));
        QVERIFY(liga->insertLiga(QStringLiteral("C")));
        QVERIFY(!liga->submitModel());
        QVERIFY(liga->isParked(1));
        QVERIFY(liga->getEntity(1) == a);
        QCOMPARE(storedNames(*db, QStringLiteral("liga")), (QStringList{"A", "B", "x"}));
        // After the failed submit the test carries on as the revert case.
        ending = QStringLiteral("revert");
    }
    if (ending == QLatin1String("submit")) {
        QVERIFY(liga->submitModel());
        QCOMPARE(storedNames(*db, QStringLiteral("liga")), QStringList{"B"});
        // Once the removal is written the id is no longer served, and the entity moves out of the
        // parked set.
        QVERIFY(liga->getEntity(1) == nullptr);
        QVERIFY(!liga->isParked(1));
        QCOMPARE(liga->graveyardCount(), 1);
        QCOMPARE(QString(a->name()), QStringLiteral("A")); // alive for whoever still holds it
    } else {
        QVERIFY(liga->revertModel());
        QVERIFY(!a->isRemoved());
        QVERIFY(liga->getEntity(1) == a);
        QVERIFY(liga->cachedEntity(1) == a);
        // The revert unparks the entity and serves it again by id from the cache.
        QCOMPARE(liga->parkedCount(), 0);
    }
}

// A revert under a filter must reuse the existing object for every id, also for rows the filter
// hides and for a row whose removal was pending.
void TstTableModel::revertUnderFilterKeepsOneObjectPerId()
{
    auto db = openWith({QStringLiteral("INSERT INTO liga (id, name) VALUES (1, 'A')"),
                        QStringLiteral("INSERT INTO liga (id, name) VALUES (2, 'B')"),
                        QStringLiteral("INSERT INTO liga (id, name) VALUES (3, 'C')")});
    QVERIFY(db);
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db->getTableModel(eEntityLiga));
    BX_DB_Entity *a = liga->getEntity(1);
    BX_DB_Entity *c = liga->getEntity(3);
    QVERIFY(a && c);
    // a removal of row 3 is pending while a filter hides rows 1 and 3
    QVERIFY(liga->removeEntity(c));
    liga->setFilter(QStringLiteral("(id = 2)"));
    // An outside write changes row 1 while the filter hides it from the model.
    QVERIFY(execOnFile(file, {QStringLiteral("UPDATE liga SET name = 'A2' WHERE id = 1")}));
    QVERIFY(liga->revertModel());
    // hidden rows keep their objects, re-read from the file
    QVERIFY(liga->getEntity(1) == a);
    // The reused object carries the value written from outside.
    QCOMPARE(QString(a->name()), QStringLiteral("A2"));
    QVERIFY(liga->getEntity(3) == c);
    // The revert also cancels the pending removal of row 3.
    QVERIFY(!c->isRemoved());
    // Clearing the filter puts rows 1 and 3 back; their rows must map to the same objects.
    liga->setFilter(QString());
    QVERIFY(liga->getRecord(liga->rowOfId(1)) == a);
    QVERIFY(liga->getRecord(liga->rowOfId(3)) == c);
}

// Two pending inserts after two stored rows; removing all and submitting must leave the file and
// the model empty.
void TstTableModel::removeAllSkipsNoRow()
{
    auto db = openWith({QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'A')"),
                        QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'B')")});
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    // pending inserts between stored rows: each leaves the model at once when removed
    BX_DB_Entity *c = verein->insertVerein(QStringLiteral("C"));
    BX_DB_Entity *d = verein->insertVerein(QStringLiteral("D"));
    QVERIFY(c && d);
    QVERIFY(verein->removeAllEntites());
    QVERIFY(verein->submitModel());
    QCOMPARE(storedNames(*db, QStringLiteral("verein")), QStringList{});
    QCOMPARE(verein->rowCount(), 0);
    // The file's own count confirms that no row was left behind.
    QCOMPARE(column(db->getSqlDatabase(), QStringLiteral("SELECT COUNT(*) FROM verein")), QVariantList{0});
}

// askedId 0 asks for the next free id; the new schema already holds position rows, id 2 named "LA"
// and 7 the highest, so a taken id keeps the stored name and 0 yields 8.
void TstTableModel::immediateAdd_data()
{
    QTest::addColumn<int>("askedId");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("fixed id exists: stored row kept") << 2 << 2 << "LA";
    QTest::newRow("fixed free id") << 12 << 12 << "Neu";
    QTest::newRow("next id") << 0 << 8 << "Neu";
}

void TstTableModel::immediateAdd()
{
    QFETCH(int, askedId);
    QFETCH(int, expectedId);
    QFETCH(QString, expectedName);
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    auto *position = qobject_cast<BX_DB_TableModelPosition *>(db.getTableModel(eEntityPosition));
    // addPosition writes at once, without a submit.
    BX_DB_Entity *e = position->addPosition(QStringLiteral("Neu"), askedId);
    QVERIFY(e);
    QCOMPARE(e->id, expectedId);
    QCOMPARE(QString(e->name()), expectedName);
    QVERIFY(position->getEntity(expectedId) == e);
    QCOMPARE(column(db.getSqlDatabase(), QStringLiteral("SELECT name FROM position WHERE id = %1").arg(expectedId)),
             QVariantList{expectedName});
    QVERIFY(!position->isDirty()); // written at once, nothing pending
    // a pending insert afterwards continues after every id handed out
    BX_DB_Entity *next = position->insertPosition(QStringLiteral("X"));
    // After fixed id 12 the next pending insert gets 13; after 2 it is 8 and after 8 it is 9, so
    // ids continue past every one handed out.
    QCOMPARE(next->id, qMax(8, expectedId + 1));
}

// Dropping a table behind the model makes the immediate write fail; addLiga and addPosition then
// return null and cache nothing under the id they would have used.
void TstTableModel::immediateAddFailureCachesNothing()
{
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    auto *liga = qobject_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    QSqlQuery drop(db.getSqlDatabase());
    QVERIFY(drop.exec(QStringLiteral("DROP TABLE liga")));
    BX_Util_String name(QStringLiteral("Oberliga"));
    QVERIFY(liga->addLiga(name) == nullptr);
    // 1 is the id the empty liga table would hand out first.
    QVERIFY(liga->cachedEntity(1) == nullptr);
    auto *position = qobject_cast<BX_DB_TableModelPosition *>(db.getTableModel(eEntityPosition));
    QVERIFY(drop.exec(QStringLiteral("DROP TABLE position")));
    QVERIFY(position->addPosition(QStringLiteral("TW"), 30) == nullptr);
    // The fixed id 30 is not cached either.
    QVERIFY(position->cachedEntity(30) == nullptr);
}

BX_TEST_CLASS(TstTableModel)
#include "tst_tablemodel.moc"
