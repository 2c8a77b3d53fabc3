// Removing more than two thousand appointments of a team in one accept, on a
// real file, while the file refuses the write in ways a coach's machine
// does: a full disk, a second program holding the file, a read-only
// connection. A refused accept leaves every row, every object the program
// holds and the coach's pending removals as they were, and a retry after
// the cause is gone writes them all. Attendance rows that name no
// appointment of the removal (no appointment, 0, a negative id, an id that
// names nothing) stay.
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"
#include "BX_Test_FileSizeLimit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace AdvTermin {

// every row of every table, cell by cell, by table and row
QMap<QString, QString> allRowsOf(QSqlDatabase db)
{
    QMap<QString, QString> rows;
    for (const QString &table : db.tables()) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT rowid, * FROM %1").arg(table)))
            return {{table, query.lastError().text()}};
        while (query.next()) {
            QStringList cells;
            for (int i = 1; i < query.record().count(); ++i)
                cells << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows.insert(QStringLiteral("%1 %2").arg(table).arg(query.value(0).toLongLong(), 8, 10, QLatin1Char('0')),
                        cells.join(QLatin1Char('|')));
        }
    }
    return rows;
}

int countOf(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

QString pragmaText(QSqlDatabase db, const QString &pragma)
{
    QSqlQuery query(db);
    if (!query.exec(pragma))
        return query.lastError().text();
    QStringList out;
    while (query.next())
        out << query.value(0).toString();
    return out.join(QLatin1Char(';'));
}

// team 1 gets appointments 101..2200 (more than four times the 500 a
// statement takes) with 5 attendance rows each (ids 10001..), team 2
// 2201..2240 with theirs; appointment -7 of team 1 has two attendance rows
constexpr int firstTermin = 101;
constexpr int lastTeam1 = 2200;
constexpr int lastTermin = 2240;
constexpr int firstAttendance = 10001;

int attendanceId(int termin, int player)
{
    return firstAttendance + (termin - firstTermin) * 5 + player - 1;
}

bool seedMany(QSqlDatabase sql)
{
    if (!sql.transaction())
        return false;
    QSqlQuery query(sql);
    bool ok = true;
    for (int id = firstTermin; ok && id <= lastTermin; ++id) {
        const int team = id <= lastTeam1 ? 1 : 2;
        const QString date = QDate(2024, 1, 1).addDays(id % 400).toString(QStringLiteral("dd.MM.yyyy"));
        ok = query.exec(QStringLiteral("INSERT INTO termin VALUES (%1, '%2', %3, 1, '18:00', '19:30', 'Halle %1', "
                                       "'', 1)")
                            .arg(id)
                            .arg(date)
                            .arg(team));
        for (int player = 1; ok && player <= 5; ++player)
            ok = query.exec(QStringLiteral("INSERT INTO termin_spieler VALUES (%1, %2, %3, %4, 'r%1')")
                                .arg(attendanceId(id, player))
                                .arg(id)
                                .arg(player)
                                .arg(player % 4));
    }
    // odd rows a damaged or foreign file holds
    const QStringList odd{
        "INSERT INTO termin VALUES (-7, '1.2.2025', 1, 1, '', '', 'negativ', '', 1)",
        "INSERT INTO termin_spieler VALUES (90001, -7, 1, 1, 'neg')",
        "INSERT INTO termin_spieler VALUES (90002, -7, 2, 2, 'neg')",
        "INSERT INTO termin_spieler VALUES (90003, NULL, 1, 1, 'kein Termin')",
        "INSERT INTO termin_spieler VALUES (90004, 0, 2, 1, 'null')",
        "INSERT INTO termin_spieler VALUES (90005, 999999, 3, 1, 'ins Leere')",
        "INSERT INTO termin_spieler VALUES (90006, -8, 3, 1, 'negativ ins Leere')",
        "INSERT INTO termin_spieler VALUES (90007, '150x', 3, 1, 'Text')",
    };
    for (const QString &statement : odd)
        ok = ok && query.exec(statement);
    if (!ok) {
        sql.rollback();
        return false;
    }
    return sql.commit();
}

}

class TstAdversaryTerminRemoval : public QObject
{
    Q_OBJECT

    struct World
    {
        QString file;
        std::unique_ptr<BX_DataBase> db;
        BX_DB_ViewModelTermine *model = nullptr;
        BX_DB_TableModel *termine = nullptr;
        BX_DB_TableModel *attendance = nullptr;
    };

    static bool open(World &w)
    {
        w.file = BX_Test::tempDatabasePath();
        w.db = std::make_unique<BX_DataBase>(nullptr);
        if (!w.db->initDataBase(w.file, true) || !BX_TestTeamViews::seedWorld(*w.db)
            || !BX_TestTeamViews::seedLargerSquad(*w.db) || !BX_TestTeamViews::seedAppointments(*w.db)
            || !AdvTermin::seedMany(w.db->getSqlDatabase()))
            return false;
        BX_TestTeamViews::select(*w.db, eViewTermine, BX_TestTeamViews::entity(*w.db, eEntityTeam, 1));
        w.model = qobject_cast<BX_DB_ViewModelTermine *>(w.db->getViewModel(eViewTermine));
        w.termine = w.db->getTableModel(eEntityTermin);
        w.attendance = w.db->getTableModel(eEntityTerminSpieler);
        if (!w.model || !w.termine || !w.attendance || !w.termine->select() || !w.attendance->select())
            return false;
        w.termine->initMaxId();
        w.attendance->initMaxId();
        w.model->updateTermin();
        w.termine->fetchAllRows();
        // a refused lock is reported at once instead of after seconds
        QSqlQuery pragma(w.db->getSqlDatabase());
        return pragma.exec(QStringLiteral("PRAGMA busy_timeout = 20"));
    }

    // marks every appointment the view lists (team 1's) removed
    static int removeAllListed(World &w)
    {
        QSet<int> rows;
        for (int row = 0; row < w.termine->rowCount(); ++row)
            rows.insert(row);
        w.model->removeRows(rows);
        int pending = 0;
        for (int row = 0; row < w.termine->rowCount(); ++row)
            pending += w.termine->headerData(row, Qt::Vertical).toString() == QLatin1String("!");
        return pending;
    }

    // the rows the file must hold after team 1's appointments went
    static QMap<QString, QString> withoutTeam1(const QMap<QString, QString> &before, QSqlDatabase sql)
    {
        QSet<QString> gone;
        QSqlQuery query(sql);
        query.exec(QStringLiteral("SELECT id FROM termin WHERE team = 1"));
        while (query.next())
            gone.insert(query.value(0).toString());
        QMap<QString, QString> expected = before;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QString table = it.key().section(QLatin1Char(' '), 0, 0);
            const QString id = it.value().section(QLatin1Char('|'), 0, 0);
            const QString termin = it.value().section(QLatin1Char('|'), 1, 1);
            if ((table == QLatin1String("termin") && gone.contains(id))
                || (table == QLatin1String("termin_spieler") && gone.contains(termin)))
                expected.remove(it.key());
        }
        return expected;
    }

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { QSqlDatabase::removeDatabase(QStringLiteral("adversary")); }

    void refusedFileKeepsEverything_data()
    {
        QTest::addColumn<QString>("refusal");
        // the journal may not grow past a few pages: the first writes fail
        QTest::newRow("disk full at once") << QStringLiteral("full:16384");
        // the appointments' rows are written, a batch of the attendance fails
        QTest::newRow("disk full later") << QStringLiteral("full:300000");
        // another program reads the file: everything is written, the commit
        // cannot take the file
        QTest::newRow("second reader") << QStringLiteral("reader");
        // another program writes the file: no write is taken
        QTest::newRow("second writer") << QStringLiteral("writer");
        QTest::newRow("read-only connection") << QStringLiteral("readonly");
    }

    void refusedFileKeepsEverything()
    {
        QFETCH(QString, refusal);
        World w;
        QVERIFY(open(w));
        QSqlDatabase sql = w.db->getSqlDatabase();
        const QMap<QString, QString> before = AdvTermin::allRowsOf(sql);
        // three of the shared fixture, 2,100, and -7
        QCOMPARE(AdvTermin::countOf(sql, QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = 1")), 2104);

        // the coach had appointment 700 open and is changing a remark there
        w.attendance->setFilterIfChanged(QStringLiteral("termin = 700"));
        QCOMPARE(w.attendance->rowCount(), 5);
        auto *attendance = qobject_cast<BX_DB_TableModelTerminSpieler *>(w.attendance);
        QVERIFY(attendance);
        auto *edited = dynamic_cast<BX_DB_EntityTerminSpieler *>(w.attendance->getRecord(0));
        QVERIFY(edited);
        const int editedId = edited->id;
        QVERIFY(attendance->setBemerkung(edited, BX_Util_String(QStringLiteral("neu"))));
        QVERIFY(w.attendance->isDirty());
        // objects the program holds: under the filter, hidden by it, of the odd rows
        QList<BX_DB_Entity *> held;
        for (int termin : {AdvTermin::firstTermin, 700, 1250, 1601, AdvTermin::lastTeam1, AdvTermin::lastTermin})
            for (int player = 1; player <= 5; ++player)
                held << w.attendance->getEntity(AdvTermin::attendanceId(termin, player));
        for (int id = 90001; id <= 90007; ++id)
            held << w.attendance->getEntity(id);
        for (BX_DB_Entity *entry : held)
            QVERIFY(entry && !entry->isRemoved());
        BX_DB_Entity *heldTermin = w.termine->getEntity(1601);
        QVERIFY(heldTermin);

        const int pending = removeAllListed(w);
        QCOMPARE(pending, 2104);

        // the refusal
        std::unique_ptr<BX_Test::FileSizeLimit> limit;
        QSqlDatabase other;
        std::unique_ptr<QSqlQuery> otherRead;
        if (refusal.startsWith(QLatin1String("full:"))) {
            limit = std::make_unique<BX_Test::FileSizeLimit>(refusal.mid(5).toULongLong());
            QVERIFY(limit->isActive());
        } else if (refusal == QLatin1String("readonly")) {
            QSqlQuery query(sql);
            QVERIFY(query.exec(QStringLiteral("PRAGMA query_only = 1")));
        } else {
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("adversary"));
            other.setDatabaseName(w.file);
            QVERIFY(other.open());
            QSqlQuery begin(other);
            QVERIFY(begin.exec(refusal == QLatin1String("reader") ? QStringLiteral("BEGIN")
                                                                  : QStringLiteral("BEGIN IMMEDIATE")));
            otherRead = std::make_unique<QSqlQuery>(other);
            QVERIFY(otherRead->exec(QStringLiteral("SELECT * FROM termin")));
            QVERIFY(otherRead->next());
        }
        {
            BX_TestDb::MessageCatcher caught;
            QVERIFY(!w.model->accept());
            QCOMPARE(caught.texts.size(), 1);
        }
        limit.reset();
        if (otherRead) {
            otherRead.reset();
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
            other = QSqlDatabase();
        }
        if (refusal == QLatin1String("readonly")) {
            QSqlQuery query(sql);
            QVERIFY(query.exec(QStringLiteral("PRAGMA query_only = 0")));
        }

        // the file as it was, sound
        QCOMPARE(w.db->getTransactionDepth(), 0);
        QCOMPARE(AdvTermin::pragmaText(sql, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(AdvTermin::allRowsOf(sql), before);
        // the same objects, alive, the edited one with its edit
        for (BX_DB_Entity *entry : held)
            QVERIFY2(!entry->isRemoved(), qPrintable(QString::number(entry->id)));
        for (BX_DB_Entity *entry : held)
            QCOMPARE(w.attendance->getEntity(entry->id), entry);
        // the appointment's removal pending again, its object the parked one
        QVERIFY(heldTermin->isRemoved());
        QVERIFY(w.termine->isParked(heldTermin->id));
        QCOMPARE(w.attendance->filter(), QStringLiteral("termin = 700"));
        QCOMPARE(w.attendance->rowCount(), 5);
        const int editedRow = w.attendance->rowOfId(editedId);
        QVERIFY(editedRow >= 0);
        QCOMPARE(w.attendance->data(w.attendance->index(editedRow, 4), Qt::EditRole).toString(),
                 QStringLiteral("neu"));
        QCOMPARE(edited->rowValues().value(4).toString(), QStringLiteral("neu"));
        // the coach's removals still pending
        int stillPending = 0;
        for (int row = 0; row < w.termine->rowCount(); ++row)
            stillPending += w.termine->headerData(row, Qt::Vertical).toString() == QLatin1String("!");
        QCOMPARE(stillPending, pending);
        QVERIFY(w.model->isDirty());

        // the retry writes it all
        const QMap<QString, QString> expected = withoutTeam1(before, sql);
        BX_TestDb::MessageCatcher caught;
        QVERIFY(w.model->accept());
        QCOMPARE(caught.texts, QStringList());
        QCOMPARE(AdvTermin::pragmaText(sql, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(AdvTermin::allRowsOf(sql), expected);
        QCOMPARE(AdvTermin::countOf(sql, QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = 1")), 0);
        // the odd rows that name no removed appointment stay
        QCOMPARE(AdvTermin::countOf(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE id > 90000")), 5);
        QCOMPARE(AdvTermin::countOf(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = -7")), 0);
        for (BX_DB_Entity *entry : held) {
            const QVariant termin = entry->rowValues().value(1);
            const int id = termin.toInt();
            const bool removed = id == -7 || (id >= AdvTermin::firstTermin && id <= AdvTermin::lastTeam1);
            QCOMPARE(entry->isRemoved(), removed);
        }
        QVERIFY(!w.model->isDirty());
        QVERIFY(!w.attendance->isDirty());
        QCOMPARE(w.attendance->rowCount(), 0);
    }

    // Reject before the accept: nothing of the removal is written, nothing is
    // marked removed, and a later accept has nothing to write.
    void rejectBeforeAcceptWritesNothing()
    {
        World w;
        QVERIFY(open(w));
        QSqlDatabase sql = w.db->getSqlDatabase();
        const QMap<QString, QString> before = AdvTermin::allRowsOf(sql);
        QList<BX_DB_Entity *> held;
        for (int player = 1; player <= 5; ++player)
            held << w.attendance->getEntity(AdvTermin::attendanceId(900, player));
        BX_DB_Entity *termin = w.termine->getEntity(900);
        QCOMPARE(removeAllListed(w), 2104);
        QVERIFY(termin->isRemoved());
        QVERIFY(w.model->reject());
        QVERIFY(!w.model->isDirty());
        QVERIFY(!termin->isRemoved());
        BX_TestDb::MessageCatcher caught;
        QVERIFY(w.model->accept());
        QCOMPARE(caught.texts, QStringList());
        QCOMPARE(AdvTermin::allRowsOf(sql), before);
        for (BX_DB_Entity *entry : held)
            QVERIFY(!entry->isRemoved());
        QCOMPARE(w.termine->getEntity(900), termin);
    }

    // The coach adds a player to an appointment's attendance and removes the
    // appointment in the same accept; every write is taken but the commit
    // (or the attendance's removal) is refused: the added player's row is
    // pending again, as the same object, alive.
    void addedAttendanceOfRemovedAppointmentSurvivesRefusal_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("second reader") << QStringLiteral("reader");
        QTest::newRow("attendance refused")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON termin_spieler WHEN old.termin = 1 "
                              "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    }

    void addedAttendanceOfRemovedAppointmentSurvivesRefusal()
    {
        QFETCH(QString, refusal);
        World w;
        QVERIFY(open(w));
        QSqlDatabase sql = w.db->getSqlDatabase();
        if (refusal.startsWith(QLatin1String("CREATE"))) {
            QSqlQuery query(sql);
            QVERIFY2(query.exec(refusal), qPrintable(query.lastError().text()));
        }
        const QMap<QString, QString> before = AdvTermin::allRowsOf(sql);
        auto *attendance = qobject_cast<BX_DB_TableModelTerminSpieler *>(w.attendance);
        QVERIFY(attendance);
        w.attendance->setFilterIfChanged(QStringLiteral("termin = 1"));
        QCOMPARE(w.attendance->rowCount(), 2);
        BX_DB_Entity *stored = w.attendance->getRecord(0);
        QVERIFY(stored);
        BX_DB_Entity *added = attendance->insertTerminSpieler(1, 4, 1, BX_Util_String(QStringLiteral("dazu")));
        QVERIFY(added);
        const int addedId = added->id;
        QCOMPARE(w.attendance->rowCount(), 3);
        QCOMPARE(removeAllListed(w), 2104);

        QSqlDatabase other;
        std::unique_ptr<QSqlQuery> otherRead;
        if (refusal == QLatin1String("reader")) {
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("adversary"));
            other.setDatabaseName(w.file);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN")));
            otherRead = std::make_unique<QSqlQuery>(other);
            QVERIFY(otherRead->exec(QStringLiteral("SELECT * FROM termin")));
            QVERIFY(otherRead->next());
        }
        {
            BX_TestDb::MessageCatcher caught;
            QVERIFY(!w.model->accept());
            QCOMPARE(caught.texts.size(), 1);
        }
        if (otherRead) {
            otherRead.reset();
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
            other = QSqlDatabase();
        } else {
            QVERIFY(QSqlQuery(sql).exec(QStringLiteral("DROP TRIGGER refuse")));
        }
        QCOMPARE(AdvTermin::allRowsOf(sql), before);
        QCOMPARE(AdvTermin::countOf(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = 1")), 2);
        const QString addedRows = QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE id = %1").arg(addedId);
        QCOMPARE(AdvTermin::countOf(sql, addedRows), 0);
        // the stored entry and the added one, the same objects, alive; the
        // added one pending again
        QVERIFY(!stored->isRemoved());
        QCOMPARE(w.attendance->getEntity(stored->id), stored);
        QVERIFY2(!added->isRemoved(), "the added entry is marked removed");
        QCOMPARE(w.attendance->getEntity(addedId), added);
        QCOMPARE(w.attendance->rowCount(), 3);
        QVERIFY(w.attendance->isDirty());
        QCOMPARE(w.attendance->getRecord(w.attendance->rowOfId(addedId)), added);

        // with a file that takes it, the row is written and goes with its appointment
        BX_TestDb::MessageCatcher caught;
        QVERIFY(w.model->accept());
        QCOMPARE(caught.texts, QStringList());
        QCOMPARE(AdvTermin::countOf(sql, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = 1")), 0);
        QVERIFY(added->isRemoved());
        QVERIFY(stored->isRemoved());
    }
};

BX_TEST_CLASS(TstAdversaryTerminRemoval)

#include "tst_adversary_terminremoval.moc"
