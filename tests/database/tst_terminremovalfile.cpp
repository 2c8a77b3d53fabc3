// Removing many of a team's appointments through the appointments view: the
// file keeps exactly the other rows, each unchanged, and the models count
// and show the rows the file holds, with thousands of removals pending.
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace BX_TestTeamViews;

namespace {

// every row of the table as text, by id
QMap<int, QString> rowsOf(QSqlDatabase db, const QString &table)
{
    // Collects each row keyed by its first column's integer value, with all columns joined by '|'
    // and SQL NULL written as NULL so it differs from an empty text. A failed query yields the
    // single entry -1 with the error text, so a comparison against an expected map fails and shows
    // the error instead of matching an empty map.
    QMap<int, QString> rows;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
        return {{-1, query.lastError().text()}};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        rows.insert(query.value(0).toInt(), cells.join(QLatin1Char('|')));
    }
    return rows;
}

// the dump of every table but the two the removal changes
QString otherTables(QSqlDatabase db)
{
    // Keeps the dump without the sections of termin and termin_spieler. A line not starting with a
    // space opens a section and decides the skipping; the indented lines after it inherit that
    // decision. The prefix termin( does not match termin_spieler(, so both prefixes are checked.
    QString text;
    bool skipping = false;
    for (const QString &line : BX_TestDb::dump(db).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char(' ')))
            skipping = line.startsWith(QLatin1String("termin(")) || line.startsWith(QLatin1String("termin_spieler("));
        if (!skipping)
            text += line + QLatin1Char('\n');
    }
    return text;
}

}

class TstTerminRemovalFile : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void manyRemovalsLeaveTheOtherRows_data()
    {
        // Removed rows are offset % every, then every every-th row below 603: every=1, offset=0
        // takes all 603; every=2, offset=1 takes 1, 3, ..., 601, i.e. 301 rows; every=7, offset=3
        // takes 3, 10, ..., 598, i.e. 86 rows.
        QTest::addColumn<int>("every"); // every n-th row of the team is removed
        QTest::addColumn<int>("offset");
        QTest::newRow("all") << 1 << 0;
        QTest::newRow("every second") << 2 << 1;
        QTest::newRow("every seventh") << 7 << 3;
    }

    void manyRemovalsLeaveTheOtherRows()
    {
        QFETCH(int, every);
        QFETCH(int, offset);
        std::unique_ptr<BX_DataBase> db = BX_TestModels::openMemory();
        QVERIFY(db && seedWorld(*db) && seedLargerSquad(*db) && seedAppointments(*db));
        QSqlDatabase sql = db->getSqlDatabase();
        // 600 more appointments of team 1 with 5 attendance rows each, and
        // 40 of team 2 with theirs, some on one day, some without a date
        QVERIFY(sql.transaction());
        QSqlQuery query(sql);
        // Pre-incremented, so the 640 appointments get attendance ids 101 to 3300, five each.
        int attendance = 100;
        for (int id = 101; id <= 740; ++id) {
            const int team = id <= 700 ? 1 : 2;
            // Ids divisible by 50 (150, 200, ..., 700) get an empty date; the others get 1 Jan
            // 2024 plus id % 200 days, so ids 101, 301, 501 and 701 share one day.
            const QString date = id % 50 == 0 ? QString() : QDate(2024, 1, 1).addDays(id % 200).toString("dd.MM.yyyy");
            QVERIFY2(query.exec(QStringLiteral("INSERT INTO termin VALUES (%1, '%2', %3, 1, '18:00', '19:30', "
                                               "'Halle %1', '', 1)")
                                    .arg(id)
                                    .arg(date)
                                    .arg(team)),
                     qPrintable(query.lastError().text()));
            // The fourth value is player % 4, giving 1, 2, 3, 0, 1 for players 1 to 5.
            for (int player = 1; player <= 5; ++player)
                QVERIFY(query.exec(QStringLiteral("INSERT INTO termin_spieler VALUES (%1, %2, %3, %4, 'r%1')")
                                       .arg(++attendance)
                                       .arg(id)
                                       .arg(player)
                                       .arg(player % 4)));
        }
        QVERIFY(sql.commit());
        // Taken after the commit, so the snapshots include the rows just added.
        const QMap<int, QString> termineBefore = rowsOf(sql, QStringLiteral("termin"));
        const QMap<int, QString> attendanceBefore = rowsOf(sql, QStringLiteral("termin_spieler"));
        const QString othersBefore = otherTables(sql);

        select(*db, eViewTermine, entity(*db, eEntityTeam, 1));
        auto *model = qobject_cast<BX_DB_ViewModelTermine *>(db->getViewModel(eViewTermine));
        QVERIFY(model);
        BX_DB_TableModel *termine = db->getTableModel(eEntityTermin);
        QVERIFY(termine->select());
        model->updateTermin();
        termine->fetchAllRows();
        const int shown = termine->rowCount();
        // 603 rows, 600 of them the team 1 appointments inserted above.
        QCOMPARE(shown, 603);

        QSet<int> rows;
        QSet<int> removedIds;
        for (int row = offset % every; row < shown; row += every) {
            rows.insert(row);
            // Ids are read before the removal: removeRows takes row numbers, while the file
            // comparison needs ids.
            removedIds.insert(termine->getRecord(row)->id);
        }
        QVERIFY(model->removeRows(rows));
        // pending: every row is still there, the removed ones marked
        QCOMPARE(termine->rowCount(), shown);
        int marked = 0;
        // A row pending removal shows "!" in its vertical header; the count must equal the number
        // removed exactly.
        for (int row = 0; row < termine->rowCount(); ++row)
            marked += termine->headerData(row, Qt::Vertical).toString() == QLatin1String("!");
        QCOMPARE(marked, removedIds.size());

        // Collects message box texts while alive; the accept must raise none.
        BX_TestDb::MessageCatcher boxes;
        QVERIFY(model->accept());
        QCOMPARE(boxes.texts, QStringList());

        QMap<int, QString> termineExpected = termineBefore;
        QMap<int, QString> attendanceExpected;
        for (int id : std::as_const(removedIds))
            termineExpected.remove(id);
        for (auto it = attendanceBefore.cbegin(); it != attendanceBefore.cend(); ++it) {
            // The second column of an attendance row holds its appointment's id, as the inserts
            // above put it, so attendance of a removed appointment drops out of the expectation.
            const int termin = it.value().section(QLatin1Char('|'), 1, 1).toInt();
            if (!removedIds.contains(termin))
                attendanceExpected.insert(it.key(), it.value());
        }
        QCOMPARE(rowsOf(sql, QStringLiteral("termin")), termineExpected);
        QCOMPARE(rowsOf(sql, QStringLiteral("termin_spieler")), attendanceExpected);
        // Every other table must come out of the accept unchanged.
        QCOMPARE(otherTables(sql), othersBefore);

        // the models count and show what the file holds
        model->updateTermin();
        termine->fetchAllRows();
        // Example: every seventh leaves 603 - 86 = 517 rows.
        const int left = 603 - removedIds.size();
        QCOMPARE(termine->rowCount(), left);
        QSet<int> shownIds;
        for (int row = 0; row < termine->rowCount(); ++row) {
            BX_DB_Entity *termin = termine->getRecord(row);
            QVERIFY(termin && !termin->isRemoved());
            QVERIFY(!removedIds.contains(termin->id));
            shownIds.insert(termin->id);
        }
        // As many distinct ids as rows: no appointment is listed twice.
        QCOMPARE(shownIds.size(), left);
        BX_DB_SortTableModel *proxy = db->getSortViewModel(eViewTermine);
        proxy->refillForCurrentView(model);
        QCOMPARE(proxy->rowCount(), model->rowCount());
        // After the accept nothing is pending and the attendance table model carries no filter.
        QVERIFY(!model->isDirty());
        QCOMPARE(db->getTableModel(eEntityTerminSpieler)->filter(), QString());
    }
};

BX_TEST_CLASS(TstTerminRemovalFile)

#include "tst_terminremovalfile.moc"
