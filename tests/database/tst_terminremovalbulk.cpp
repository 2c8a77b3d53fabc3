// Removing hundreds of a team's appointments with thousands of attendance
// rows in one accept: the attendance rows go by statement, several hundred
// appointments at a time. The file keeps exactly the other rows; a write
// refused anywhere in the accept leaves the file as it was, the models
// showing it, and the coach's removals pending for another try; the
// attendance entries the program holds are marked removed only once the
// rows are gone for good.
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace BX_TestTeamViews;

namespace {

// every row of every table, cell by cell, by table and id
QMap<QString, QString> fileRows(QSqlDatabase db)
{
    QMap<QString, QString> rows;
    for (const QString &table : db.tables()) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            return {{table, query.lastError().text()}};
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows.insert(QStringLiteral("%1 %2").arg(table).arg(query.value(0).toLongLong(), 8, 10, QLatin1Char('0')),
                        cells.join(QLatin1Char('|')));
        }
    }
    return rows;
}

// team 1 gets appointments 101..1300 with 5 attendance rows each
// (attendance ids 1001..), team 2 appointments 1301..1340 with theirs
constexpr int firstTermin = 101;
constexpr int lastTeam1 = 1300;
constexpr int lastTermin = 1340;

bool seedMany(QSqlDatabase sql)
{
    if (!sql.transaction())
        return false;
    QSqlQuery query(sql);
    int attendance = 1000;
    for (int id = firstTermin; id <= lastTermin; ++id) {
        const int team = id <= lastTeam1 ? 1 : 2;
        const QString date = QDate(2024, 1, 1).addDays(id % 300).toString(QStringLiteral("dd.MM.yyyy"));
        if (!query.exec(QStringLiteral("INSERT INTO termin VALUES (%1, '%2', %3, 1, '18:00', '19:30', 'Halle %1', "
                                       "'', 1)")
                            .arg(id)
                            .arg(date)
                            .arg(team)))
            return false;
        for (int player = 1; player <= 5; ++player)
            if (!query.exec(QStringLiteral("INSERT INTO termin_spieler VALUES (%1, %2, %3, %4, 'r%1')")
                                .arg(++attendance)
                                .arg(id)
                                .arg(player)
                                .arg(player % 4)))
                return false;
    }
    return sql.commit();
}

// the appointment of an attendance row seeded above
int terminOf(int attendanceId)
{
    return firstTermin + (attendanceId - 1001) / 5;
}

int count(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

}

class TstTerminRemovalBulk : public QObject
{
    Q_OBJECT

    struct World
    {
        std::unique_ptr<BX_DataBase> db;
        BX_DB_ViewModelTermine *model = nullptr;
        BX_DB_TableModel *termine = nullptr;
        BX_DB_TableModel *attendance = nullptr;
    };

    static bool open(World &w)
    {
        w.db = BX_TestModels::openMemory();
        if (!w.db || !seedWorld(*w.db) || !seedLargerSquad(*w.db) || !seedAppointments(*w.db)
            || !seedMany(w.db->getSqlDatabase()))
            return false;
        select(*w.db, eViewTermine, entity(*w.db, eEntityTeam, 1));
        w.model = qobject_cast<BX_DB_ViewModelTermine *>(w.db->getViewModel(eViewTermine));
        w.termine = w.db->getTableModel(eEntityTermin);
        w.attendance = w.db->getTableModel(eEntityTerminSpieler);
        if (!w.model || !w.termine || !w.attendance || !w.termine->select() || !w.attendance->select())
            return false;
        w.model->updateTermin();
        w.termine->fetchAllRows();
        return true;
    }

    // the attendance entries of the appointments, as the program's objects
    static QList<BX_DB_Entity *> entriesOf(World &w, const QList<int> &termine)
    {
        QList<BX_DB_Entity *> out;
        for (int termin : termine)
            for (int i = 1; i <= 5; ++i)
                out << w.attendance->getEntity(1000 + (termin - firstTermin) * 5 + i);
        // (terminOf inverts the numbering)
        return out;
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    void refusedWriteLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("boxes");
        // the appointments' own removal, late among them
        QTest::newRow("appointment refused")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON termin WHEN old.id = 1250 "
                              "BEGIN SELECT RAISE(ABORT, 'kept'); END")
            << 1;
        // the attendance of an appointment in the third batch of them
        QTest::newRow("attendance refused in a later batch")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON termin_spieler WHEN old.termin = 1250 "
                              "BEGIN SELECT RAISE(ABORT, 'kept'); END")
            << 1;
        // every attendance row
        QTest::newRow("attendance refused at once")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON termin_spieler "
                              "BEGIN SELECT RAISE(ABORT, 'kept'); END")
            << 1;
        // every write taken, but a new row names a removed appointment when
        // the action ends: the check before the commit refuses it all,
        // after the attendance entries were marked removed
        QTest::newRow("refused at the end")
            << QStringLiteral("CREATE TRIGGER refuse AFTER DELETE ON termin_spieler "
                              "WHEN old.termin = 1250 AND old.spieler = 1 "
                              "BEGIN INSERT INTO termin_spieler VALUES (99999, 1250, 1, 0, ''); END")
            << 1;
        // a file that takes no write at all
        QTest::newRow("read-only connection") << QStringLiteral("PRAGMA query_only = 1") << 1;
    }

    void refusedWriteLeavesTheFileAsItWas()
    {
        QFETCH(QString, refusal);
        QFETCH(int, boxes);
        World w;
        QVERIFY(open(w));
        QSqlDatabase sql = w.db->getSqlDatabase();
        const QMap<QString, QString> before = fileRows(sql);

        // the coach looks at one appointment's attendance first: its
        // entries, and those of others, are objects the program holds
        const QList<BX_DB_Entity *> held = entriesOf(w, {firstTermin, 700, 1250, lastTeam1});
        for (BX_DB_Entity *entry : held)
            QVERIFY(entry && !entry->isRemoved());

        QSet<int> rows;
        for (int row = 0; row < w.termine->rowCount(); ++row)
            rows.insert(row);
        QCOMPARE(rows.size(), 1203);
        QVERIFY(w.model->removeRows(rows));
        {
            QSqlQuery query(sql);
            QVERIFY2(query.exec(refusal), qPrintable(query.lastError().text()));
        }
        {
            BX_TestDb::MessageCatcher caught;
            QVERIFY(!w.model->accept());
            QCOMPARE(caught.texts.size(), boxes);
        }
        {
            QSqlQuery query(sql);
            QVERIFY(query.exec(refusal.startsWith(QLatin1String("PRAGMA")) ? QStringLiteral("PRAGMA query_only = 0")
                                                                          : QStringLiteral("DROP TRIGGER refuse")));
        }
        QCOMPARE(w.db->getTransactionDepth(), 0);
        QCOMPARE(fileRows(sql), before);
        // the entries are the stored rows again, the same objects
        for (BX_DB_Entity *entry : held)
            QVERIFY(!entry->isRemoved());
        QCOMPARE(held.first(), w.attendance->getEntity(held.first()->id));
        QVERIFY(!w.attendance->isDirty());
        // the coach's removals stay pending, and a retry writes them all
        QVERIFY(w.model->isDirty());
        BX_TestDb::MessageCatcher caught;
        QVERIFY(w.model->accept());
        QCOMPARE(caught.texts, QStringList());
        QCOMPARE(count(sql, QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = 1")), 0);
        QCOMPARE(count(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin NOT IN "
                                           "(SELECT id FROM termin)")),
                 0);
        for (BX_DB_Entity *entry : held)
            QVERIFY(entry->isRemoved());
    }

    void acceptedRemovalLeavesExactlyTheOtherRows_data()
    {
        QTest::addColumn<int>("every"); // every n-th row of the team is removed
        QTest::newRow("all") << 1;
        QTest::newRow("every third") << 3;
    }

    void acceptedRemovalLeavesExactlyTheOtherRows()
    {
        QFETCH(int, every);
        World w;
        QVERIFY(open(w));
        QSqlDatabase sql = w.db->getSqlDatabase();
        const QMap<QString, QString> before = fileRows(sql);
        // the attendance model shows one appointment's rows, as when the
        // coach had one open
        const QString shownFilter = QStringLiteral("termin = 700");
        w.attendance->setFilterIfChanged(shownFilter);
        QCOMPARE(w.attendance->rowCount(), 5);

        QSet<int> rows;
        QSet<int> removedIds;
        for (int row = 0; row < w.termine->rowCount(); row += every) {
            rows.insert(row);
            removedIds.insert(w.termine->getRecord(row)->id);
        }
        QList<int> all;
        for (int id = firstTermin; id <= lastTeam1; ++id)
            all << id;
        const QList<BX_DB_Entity *> held = entriesOf(w, all);
        QVERIFY(w.model->removeRows(rows));
        BX_TestDb::MessageCatcher caught;
        QVERIFY(w.model->accept());
        QCOMPARE(caught.texts, QStringList());

        QMap<QString, QString> expected = before;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QString table = it.key().section(QLatin1Char(' '), 0, 0);
            const int id = it.value().section(QLatin1Char('|'), 0, 0).toInt();
            const int termin = it.value().section(QLatin1Char('|'), 1, 1).toInt();
            if ((table == QLatin1String("termin") && removedIds.contains(id))
                || (table == QLatin1String("termin_spieler") && removedIds.contains(termin)))
                expected.remove(it.key());
        }
        QCOMPARE(fileRows(sql), expected);

        // the program's entries say what the file holds; the attendance
        // model keeps its filter and shows the rows of it the file holds
        for (BX_DB_Entity *entry : held) {
            QVERIFY(entry);
            QCOMPARE(entry->isRemoved(), removedIds.contains(terminOf(entry->id)));
        }
        QCOMPARE(w.attendance->filter(), shownFilter);
        QCOMPARE(w.attendance->rowCount(), removedIds.contains(700) ? 0 : 5);
        QVERIFY(!w.model->isDirty());
    }

    // the model's operation on its own, outside any scope: it commits
    // alone, after the check that no row names a removed one
    void storedRowsGoAloneOrNotAtAll()
    {
        World w;
        QVERIFY(open(w));
        QSqlDatabase sql = w.db->getSqlDatabase();
        const QMap<QString, QString> before = fileRows(sql);
        BX_DB_Entity *termin = w.termine->getEntity(700);
        QVERIFY(termin);
        {
            // appointments whose attendance rows still name them
            BX_TestDb::MessageCatcher caught;
            QVERIFY(!w.termine->removeStoredRowsOf(QStringLiteral("team"), {1}));
            QCOMPARE(caught.texts.size(), 1);
            QCOMPARE(fileRows(sql), before);
            QVERIFY(!termin->isRemoved());
        }
        {
            // no such column, the id, a model with a pending edit: nothing is done
            BX_TestDb::MessageCatcher caught;
            QVERIFY(!w.attendance->removeStoredRowsOf(QStringLiteral("nope"), {700}));
            QVERIFY(!w.attendance->removeStoredRowsOf(QStringLiteral("id"), {700}));
            QVERIFY(!w.attendance->removeStoredRowsOf(QStringLiteral("termin) OR (1 = 1"), {700}));
            QVERIFY(w.termine->removeEntity(w.termine->getEntity(701)));
            QVERIFY(!w.termine->removeStoredRowsOf(QStringLiteral("team"), {2}));
            QVERIFY(w.termine->revertModel());
            QCOMPARE(caught.texts, QStringList());
            QCOMPARE(fileRows(sql), before);
        }
        // the attendance of two appointments, then the appointments
        const QList<BX_DB_Entity *> held = entriesOf(w, {700, 701});
        BX_TestDb::MessageCatcher caught;
        QVERIFY(w.attendance->removeStoredRowsOf(QStringLiteral("termin"), {700, 701, 701, 0}));
        QVERIFY(w.termine->removeStoredRowsOf(QStringLiteral("saison"), {})); // nothing asked, nothing done
        QCOMPARE(caught.texts, QStringList());
        for (BX_DB_Entity *entry : held)
            QVERIFY(entry->isRemoved());
        QCOMPARE(count(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin IN (700, 701)")), 0);
        QCOMPARE(count(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler")),
                 3 + (lastTermin - firstTermin + 1) * 5 - 10);
        QCOMPARE(count(sql, QStringLiteral("SELECT COUNT(*) FROM termin")), 4 + lastTermin - firstTermin + 1);
        QVERIFY(!termin->isRemoved());
    }
};

BX_TEST_CLASS(TstTerminRemovalBulk)

#include "tst_terminremovalbulk.moc"
