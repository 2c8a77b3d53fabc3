// A sorted view of the appointments table stays in the order a fresh sort
// gives, and the table counts the rows Qt's own count gives, through edits
// of dates in place, pending inserts and removals, reverts, submits and
// selects: no value held for an earlier sort and no kept count goes stale.
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace BX_TestTeamViews;

namespace {

// the source rows in the proxy's order, as "id:date"
QStringList orderOf(const QSortFilterProxyModel &proxy, const QAbstractItemModel &source)
{
    QStringList out;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const int sourceRow = proxy.mapToSource(proxy.index(row, 1)).row();
        out << source.index(sourceRow, 0).data().toString() + QLatin1Char(':')
                   + source.index(sourceRow, 1).data().toString();
    }
    return out;
}

}

class TstTerminSortEdits : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void orderAndCountFollowEveryChange()
    {
        std::unique_ptr<BX_DataBase> db = BX_TestModels::openMemory();
        QVERIFY(db && seedWorld(*db) && seedAppointments(*db));
        QSqlQuery query(db->getSqlDatabase());
        for (int id = 201; id <= 260; ++id)
            QVERIFY(query.exec(QStringLiteral("INSERT INTO termin VALUES (%1, '%2', 1, 1, '18:00', '19:30', "
                                              "'', '', 1)")
                                   .arg(id)
                                   .arg(QDate(2024, 3, 1).addDays((id * 7) % 23).toString("dd.MM.yyyy"))));
        BX_DB_TableModel *termine = db->getTableModel(eEntityTermin);
        QVERIFY(termine->select());
        termine->fetchAllRows();
        auto *plain = static_cast<QSqlTableModel *>(termine);

        BX_DB_SortTableModel sorted(db.get(), eViewNone, eEntityTermin);
        sorted.setDynamicSortFilter(true);
        sorted.setSourceModel(termine);
        sorted.sort(1, Qt::AscendingOrder);
        // another proxy sorting the same table in between
        BX_DB_SortTableModel other(db.get(), eViewNone, eEntityTermin);
        other.setSourceModel(termine);

        const auto check = [&](const char *step) {
            if (termine->rowCount() != plain->QSqlTableModel::rowCount())
                return QStringLiteral("%1: count %2, Qt counts %3")
                    .arg(step)
                    .arg(termine->rowCount())
                    .arg(plain->QSqlTableModel::rowCount());
            BX_DB_SortTableModel fresh(db.get(), eViewNone, eEntityTermin);
            fresh.setSourceModel(termine);
            fresh.sort(1, Qt::AscendingOrder);
            const QStringList want = orderOf(fresh, *termine);
            const QStringList got = orderOf(sorted, *termine);
            if (got != want) {
                QFile dump(QStringLiteral("/tmp/adv52/order.txt"));
                if (qEnvironmentVariableIsSet("ADV_DUMP") && dump.open(QIODevice::WriteOnly))
                    dump.write((got.join('\n') + "\n----\n" + want.join('\n')).toUtf8());
            }
            if (got != want)
                return QStringLiteral("%1:\n got  %2\n want %3").arg(step, got.join(' '), want.join(' '));
            return QString();
        };
        QCOMPARE(check("start"), QString());

        // dates edited in place: the view re-sorts on its own
        for (int i = 0; i < 10; ++i) {
            const int row = (i * 13) % termine->rowCount();
            QVERIFY(termine->setData(termine->index(row, 1),
                                     QDate(2023, 1, 1).addDays(i * 41 % 400).toString("dd.MM.yyyy")));
            other.sort(1, i % 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
            QCOMPARE(check("date edited"), QString());
        }
        // odd stored forms of one day and unreadable texts
        QVERIFY(termine->setData(termine->index(2, 1), QStringLiteral("Fri Oct 3 2025")));
        QVERIFY(termine->setData(termine->index(3, 1), QStringLiteral("kein Datum")));
        QVERIFY(termine->setData(termine->index(4, 1), QString()));
        QVERIFY(termine->setData(termine->index(5, 1), QStringLiteral("03.10.2025")));
        QCOMPARE(check("odd forms"), QString());
        // a sort by the same column again, then an edit without a new sort
        sorted.sort(1, Qt::DescendingOrder);
        sorted.sort(1, Qt::AscendingOrder);
        QVERIFY(termine->setData(termine->index(6, 1), QStringLiteral("01.01.1990")));
        QCOMPARE(check("edit after sorts"), QString());

        // the edits stored: a pending removal of a row shows its stored
        // values again without a word to the views (Qt's own way)
        QVERIFY(termine->submitAll());
        termine->fetchAllRows();
        QCOMPARE(check("edits submitted"), QString());

        // pending inserts and removals, then revert
        const int before = termine->rowCount();
        QVERIFY(termine->insertRows(0, 3));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(termine->setData(termine->index(i, 0), 900 + i));
            QVERIFY(termine->setData(termine->index(i, 1), QDate(2020, 5, 1 + i).toString("dd.MM.yyyy")));
        }
        QCOMPARE(termine->rowCount(), before + 3);
        QCOMPARE(check("inserted"), QString());
        QVERIFY(termine->removeRows(1, 1)); // a pending insert goes at once
        QCOMPARE(check("pending insert removed"), QString());
        QVERIFY(termine->removeRows(10, 20)); // stored rows stay, marked
        QCOMPARE(check("stored rows removed"), QString());
        termine->revertAll();
        QCOMPARE(termine->rowCount(), before);
        QCOMPARE(check("reverted"), QString());

        // inserted, edited and submitted; then selected again
        QVERIFY(termine->insertRows(termine->rowCount(), 2));
        for (int i = 0; i < 2; ++i) {
            const int row = termine->rowCount() - 2 + i;
            QVERIFY(termine->setData(termine->index(row, 0), 950 + i));
            QVERIFY(termine->setData(termine->index(row, 1), QDate(2019, 1, 1 + i).toString("dd.MM.yyyy")));
            QVERIFY(termine->setData(termine->index(row, 2), 1));
            QVERIFY(termine->setData(termine->index(row, 3), 1));
        }
        QCOMPARE(check("appended"), QString());
        QVERIFY(termine->submitAll());
        QCOMPARE(check("submitted"), QString());
        QVERIFY(termine->select());
        termine->fetchAllRows();
        QCOMPARE(check("selected"), QString());
        QVERIFY(termine->removeRows(0, termine->rowCount()));
        QVERIFY(termine->submitAll());
        QCOMPARE(termine->rowCount(), 0);
        QCOMPARE(check("all removed"), QString());
    }

    // more distinct date texts than the parsed dates kept: every sort still
    // orders by the day, across the point where the kept dates start afresh
    void manyDistinctDateTexts()
    {
        constexpr int rows = 50100;
        QStandardItemModel source(rows, 4);
        for (int row = 0; row < rows; ++row) {
            // a fixed shuffle of the days
            const int day = int((qint64(row) * 7919) % rows);
            source.setItem(row, 0, new QStandardItem(QString::number(row + 1)));
            source.setItem(row, 1, new QStandardItem(QDate(1900, 1, 1).addDays(day).toString("dd.MM.yyyy")));
            source.setItem(row, 2, new QStandardItem(QStringLiteral("1")));
            source.setItem(row, 3, new QStandardItem(QStringLiteral("1")));
        }
        BX_DB_SortTableModel proxy(nullptr, eViewNone, eEntityTermin);
        proxy.setSourceModel(&source);
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder}) {
            proxy.sort(1, order);
            QCOMPARE(proxy.rowCount(), rows);
            for (int row = 0; row < rows; ++row) {
                const QDate want = QDate(1900, 1, 1).addDays(order == Qt::AscendingOrder ? row : rows - 1 - row);
                const QDate got = QDate::fromString(proxy.index(row, 1).data().toString(), "dd.MM.yyyy");
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("row %1: %2, not %3").arg(row).arg(got.toString(), want.toString())));
            }
        }
    }
};

BX_TEST_CLASS(TstTerminSortEdits)

#include "tst_terminsortedits.moc"
