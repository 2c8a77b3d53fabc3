// The sorted appointments and videos by date: a sort of the table gives
// the order that the proxy's row comparison gives pair by pair (the date,
// then the next columns, the date's text, the id), both ways round, for
// rows sharing days, teams and kinds, odd and unreadable date texts, and
// pending inserts, edits and removals of the table model.
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_TestModelsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Date.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// a few day texts many rows share, one day in several forms, unreadable ones
const QStringList dayTexts{QStringLiteral("03.10.2025"), QStringLiteral("3.10.2025"),
                           QStringLiteral("Fri Oct 3 2025"), QStringLiteral("01.01.2024"),
                           QStringLiteral("31.12.2023"), QStringLiteral("29.02.2024"),
                           QStringLiteral("31.02.2024"), QStringLiteral("kein Datum"),
                           QString(), QStringLiteral("15.06.2030")};

QString insertOf(eEntityType kind, int id)
{
    const QString day = QString(dayTexts.at((id * 7) % dayTexts.size())).replace(QLatin1Char('\''), QLatin1String("''"));
    const int a = 1 + (id * 5) % 3; // team (home)
    const int b = (id * 3) % 4;     // kind (guest)
    if (kind == eEntityTermin)
        return QStringLiteral("INSERT INTO termin VALUES (%1, '%2', %3, %4, '18:00', '19:30', '', '', 1)")
            .arg(id)
            .arg(day)
            .arg(a)
            .arg(b);
    return QStringLiteral("INSERT INTO video VALUES (%1, '%2', %3, %4, 'f%1.mp4', '', 1, '')").arg(id).arg(day).arg(a).arg(b);
}

// the source rows in the proxy's order
QList<int> proxyOrder(const QSortFilterProxyModel &proxy)
{
    QList<int> rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << proxy.mapToSource(proxy.index(row, 1)).row();
    return rows;
}

QString describe(const QAbstractItemModel &source, const QList<int> &rows)
{
    QStringList out;
    for (int row : rows)
        out << source.index(row, 0).data().toString() + QLatin1Char(':') + source.index(row, 1).data().toString();
    return out.join(QLatin1Char(' '));
}

}

class TstDatedRowOrder : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void sortGivesThePairwiseOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("appointments") << int(eEntityTermin);
        QTest::newRow("videos") << int(eEntityVideo);
    }

    void sortGivesThePairwiseOrder()
    {
        QFETCH(int, kind);
        const auto type = static_cast<eEntityType>(kind);
        std::unique_ptr<BX_DataBase> db = BX_TestModels::openMemory();
        QVERIFY(db);
        QStringList statements;
        for (int id = 1; id <= 240; ++id)
            statements << insertOf(type, id);
        QVERIFY(BX_TestModels::exec(*db, statements));
        BX_DB_TableModel *model = db->getTableModel(type);
        QVERIFY(model->select());
        model->fetchAllRows();

        // pending changes the sort sees: a date edited to a shared day, a
        // row removed (still listed), two rows inserted, one a twin of a
        // stored row but for its id
        QVERIFY(model->setData(model->index(5, 1), QStringLiteral("01.01.2024")));
        QVERIFY(model->setData(model->index(9, 2), 3));
        QVERIFY(model->removeRows(12, 1));
        const int first = model->rowCount();
        QVERIFY(model->insertRows(first, 2));
        const QVariantList twin{QVariant(900), model->index(20, 1).data(), model->index(20, 2).data(),
                                model->index(20, 3).data()};
        const QVariantList other{QVariant(901), QStringLiteral("03.10.2025"), QVariant(2), QVariant(1)};
        for (int c = 0; c < 4; ++c) {
            QVERIFY(model->setData(model->index(first, c), twin.at(c)));
            QVERIFY(model->setData(model->index(first + 1, c), other.at(c)));
        }

        BX_DB_SortTableModel proxy(db.get(), eViewNone, type);
        proxy.setSourceModel(model);

        // the order the comparison gives pair by pair, outside any sort
        QList<int> expected;
        for (int row = 0; row < model->rowCount(); ++row)
            expected << row;
        const auto less = [&](int a, int b) { return proxy.lesserEntity(model->index(a, 1), model->index(b, 1)); };
        std::sort(expected.begin(), expected.end(), less);
        // a total order: no two rows equal
        for (int i = 1; i < expected.size(); ++i)
            QVERIFY2(less(expected.at(i - 1), expected.at(i)),
                     qPrintable(describe(*model, {expected.at(i - 1), expected.at(i)})));
        QVERIFY(!less(expected.first(), expected.first()));

        proxy.sort(1, Qt::AscendingOrder);
        const QList<int> ascending = proxyOrder(proxy);
        QCOMPARE(describe(*model, ascending), describe(*model, expected));

        proxy.sort(1, Qt::DescendingOrder);
        QList<int> reversed = expected;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(describe(*model, proxyOrder(proxy)), describe(*model, reversed));

        // days and unreadable texts: the dated rows first and by day, then
        // the unreadable ones
        proxy.sort(1, Qt::AscendingOrder);
        bool undated = false;
        QDate last;
        for (int row : proxyOrder(proxy)) {
            const QDate date = BX_Util_Date(model->index(row, 1).data().toString()).date;
            if (!date.isValid()) {
                undated = true;
                continue;
            }
            QVERIFY2(!undated, qPrintable(model->index(row, 1).data().toString()));
            QVERIFY(!last.isValid() || last <= date);
            last = date;
        }
        QVERIFY(undated);
    }

    // a sort by another column does not take the date order
    void otherColumnsKeepTheirOrder()
    {
        std::unique_ptr<BX_DataBase> db = BX_TestModels::openMemory();
        QVERIFY(db);
        QVERIFY(BX_TestModels::exec(*db, {insertOf(eEntityTermin, 1), insertOf(eEntityTermin, 2),
                                          insertOf(eEntityTermin, 3), insertOf(eEntityTermin, 4)}));
        BX_DB_TableModel *model = db->getTableModel(eEntityTermin);
        QVERIFY(model->select());
        BX_DB_SortTableModel proxy(db.get(), eViewNone, eEntityTermin);
        proxy.setSourceModel(model);
        for (int column : {0, 2, 3}) {
            QList<int> expected{0, 1, 2, 3};
            std::sort(expected.begin(), expected.end(), [&](int a, int b) {
                return proxy.lesserEntity(model->index(a, column), model->index(b, column));
            });
            proxy.sort(column, Qt::AscendingOrder);
            QList<int> got;
            for (int row = 0; row < proxy.rowCount(); ++row)
                got << proxy.mapToSource(proxy.index(row, column)).row();
            QCOMPARE(got, expected);
        }
    }
};

BX_TEST_CLASS(TstDatedRowOrder)

#include "tst_datedroworder.moc"
