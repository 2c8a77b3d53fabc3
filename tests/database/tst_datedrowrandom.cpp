// Appointments and videos sorted by date on random tables (fixed seeds):
// stored texts in many forms, unreadable and impossible days, NULLs next to
// empty texts, long and hostile texts, non-ASCII in composed and decomposed
// form, numbers stored as text, pending edits, removals and inserts with and
// without an id. The sort of the proxy gives the order its row comparison
// gives pair by pair, both ways round; that comparison is a strict weak
// order (a broken one leaves rows unsorted or lets a sort run past its
// range); and on plain tables it is the order of the row comparison the
// program used before dated rows were read once per sort.
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_TestModelsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Date.h"

#include <QDate>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

namespace datedrandom {

using Cells = QList<QVariant>; // columns 0..3 of a row as the proxy reads them

// the date column: forms of one day, impossible days, NULL and empty,
// numbers, long and hostile texts, composed and decomposed non-ASCII
QVariantList datePool(bool plain)
{
    QVariantList pool{QStringLiteral("03.10.2025"), QStringLiteral("3.10.2025"),   QStringLiteral("Fri Oct 3 2025"),
                      QStringLiteral("01.01.2024"), QStringLiteral("31.12.2023"),  QStringLiteral("29.02.2024"),
                      QStringLiteral("31.02.2024"), QStringLiteral("29.02.2023"),  QStringLiteral("kein Datum"),
                      QStringLiteral("20240101"),   QStringLiteral("15.06.2030"),  QStringLiteral("01.01.2024 ")};
    if (plain)
        return pool;
    pool << QVariant() << QString() << QVariant(20240101) << QStringLiteral("'; DROP TABLE termin; --")
         << QString(3000, QLatin1Char('9')) << QStringLiteral("\u00e9t\u00e9") << QStringLiteral("e\u0301te\u0301")
         << QStringLiteral("\u200b03.10.2025") << QStringLiteral("Gy\u0151r 03.10.2025");
    return pool;
}

// the two columns after it (team and kind, home and guest): ids, NULL,
// texts a file may hold instead, texts that collate alike
QVariantList refPool(bool plain)
{
    QVariantList pool{QVariant(1), QVariant(2), QVariant(3), QVariant(9), QVariant(10)};
    if (plain)
        return pool;
    pool << QVariant() << QString() << QStringLiteral("abc") << QStringLiteral("\u00e9") << QStringLiteral("e\u0301")
         << QStringLiteral("x") << QStringLiteral("x\u200b") << QStringLiteral("\u00c4") << QVariant(-1);
    return pool;
}

QVariant pick(QRandomGenerator &random, const QVariantList &pool)
{
    return pool.at(int(random.bounded(quint32(pool.size()))));
}

// The comparison of appointment and video rows by their date column as the
// program had it before dated rows were read once per sort.
int previousDateOrder(const QVariant &a, const QVariant &b)
{
    const auto date = [](const QVariant &v) {
        const QString text = v.toString();
        return text.isEmpty() ? QDate() : BX_Util_Date(text).date;
    };
    const QDate da = date(a);
    const QDate db = date(b);
    if (!da.isValid() || !db.isValid())
        return da.isValid() == db.isValid() ? 0 : (da.isValid() ? 1 : 2);
    return da < db ? 1 : (db < da ? 2 : 0);
}

bool previousByKind(const Cells &l, const Cells &r)
{
    int c = 1;
    if (l.at(c) == r.at(c)) {
        c = 2;
        if (l.at(c) == r.at(c))
            c = 3;
    }
    if (c == 1)
        return previousDateOrder(l.at(1), r.at(1)) == 1;
    return QString::localeAwareCompare(l.at(c).toString(), r.at(c).toString()) < 0;
}

bool previousLess(const Cells &l, const Cells &r)
{
    if (previousByKind(l, r))
        return true;
    if (previousByKind(r, l))
        return false;
    const QString a = l.at(1).toString();
    const QString b = r.at(1).toString();
    if (a != b)
        return a < b;
    return l.at(0).toLongLong() < r.at(0).toLongLong();
}

QList<Cells> cellsOf(const QAbstractItemModel &model)
{
    QList<Cells> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        Cells cells;
        for (int c = 0; c < 4; ++c)
            cells << model.index(row, c).data(Qt::DisplayRole);
        rows << cells;
    }
    return rows;
}

QString describeRow(const QList<Cells> &cells, int row)
{
    QStringList parts;
    for (const QVariant &v : cells.at(row))
        parts << (v.isValid() ? QStringLiteral("%1[%2]").arg(v.toString().left(20), QLatin1String(v.typeName()))
                              : QStringLiteral("<invalid>"));
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// the first pair or triple that breaks a strict weak order, or empty
QString strictWeakOrderFault(const QList<QList<bool>> &less, const QList<Cells> &cells)
{
    const int n = less.size();
    for (int a = 0; a < n; ++a) {
        if (less[a][a])
            return QStringLiteral("not irreflexive: %1").arg(describeRow(cells, a));
        for (int b = 0; b < n; ++b) {
            if (less[a][b] && less[b][a])
                return QStringLiteral("not asymmetric: %1 %2").arg(describeRow(cells, a), describeRow(cells, b));
            for (int c = 0; c < n; ++c) {
                if (less[a][b] && less[b][c] && !less[a][c])
                    return QStringLiteral("not transitive: %1 < %2 < %3")
                        .arg(describeRow(cells, a), describeRow(cells, b), describeRow(cells, c));
                const bool abEqual = !less[a][b] && !less[b][a];
                const bool bcEqual = !less[b][c] && !less[c][b];
                if (abEqual && bcEqual && (less[a][c] || less[c][a]))
                    return QStringLiteral("equivalence not transitive: %1 ~ %2 ~ %3")
                        .arg(describeRow(cells, a), describeRow(cells, b), describeRow(cells, c));
            }
        }
    }
    return QString();
}

// source rows in the proxy's order
QList<int> orderOfProxy(const QSortFilterProxyModel &proxy)
{
    QList<int> rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << proxy.mapToSource(proxy.index(row, 1)).row();
    return rows;
}

QString describeOrder(const QList<Cells> &cells, const QList<int> &rows)
{
    QStringList out;
    for (int row : rows)
        out << cells.at(row).at(0).toString() + QLatin1Char(':') + cells.at(row).at(1).toString().left(20)
                   + QLatin1Char('/') + cells.at(row).at(2).toString() + QLatin1Char('/')
                   + cells.at(row).at(3).toString();
    return out.join(QLatin1Char(' '));
}

// an insert of id, date and the two columns after it
QString insertSqlOf(eEntityType type)
{
    switch (type) {
    case eEntityTermin:
        return QStringLiteral("INSERT INTO termin VALUES (?, ?, ?, ?, '18:00', '19:30', '', '', 1)");
    case eEntityVideo:
        return QStringLiteral("INSERT INTO video VALUES (?, ?, ?, ?, 'f.mp4', '', 1, '')");
    default:
        return QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast) VALUES (?, ?, ?, ?)");
    }
}

QString tableOf(eEntityType type)
{
    return type == eEntityTermin ? QStringLiteral("termin")
                                 : (type == eEntityVideo ? QStringLiteral("video") : QStringLiteral("spiel_termin"));
}

struct Table
{
    std::unique_ptr<BX_DataBase> db;
    BX_DB_TableModel *model = nullptr;
};

// A table of random rows, stored and pending, the same for one seed.
bool fillRandom(Table &table, eEntityType type, quint32 seed, bool plain, int rows)
{
    QRandomGenerator random(seed);
    const QVariantList dates = datePool(plain);
    const QVariantList refs = refPool(plain);
    QSqlDatabase sql = table.db->getSqlDatabase();
    QSqlQuery clear(sql);
    if (!clear.exec(QStringLiteral("DELETE FROM %1").arg(tableOf(type))))
        return false;
    sql.transaction();
    for (int id = 1; id <= rows; ++id) {
        QSqlQuery insert(sql);
        insert.prepare(insertSqlOf(type));
        // ids out of order, so the file's order is not the id's
        insert.addBindValue((id * 37) % 1009 + 1);
        insert.addBindValue(pick(random, dates));
        insert.addBindValue(pick(random, refs));
        insert.addBindValue(pick(random, refs));
        if (!insert.exec()) {
            sql.rollback();
            return false;
        }
    }
    sql.commit();
    table.model = table.db->getTableModel(type);
    table.model->revertAll();
    if (!table.model->select())
        return false;
    table.model->fetchAllRows();
    if (plain)
        return true;
    // pending: dates and kinds edited, rows removed, rows inserted with and without an id
    BX_DB_TableModel *model = table.model;
    for (int i = 0; i < 4; ++i) {
        const int row = int(random.bounded(quint32(model->rowCount())));
        model->setData(model->index(row, 1 + int(random.bounded(3u))),
                       random.bounded(2u) ? pick(random, dates) : pick(random, refs));
    }
    model->removeRows(int(random.bounded(quint32(model->rowCount()))), 1);
    for (int i = 0; i < 3; ++i) {
        const int row = model->rowCount();
        if (!model->insertRows(row, 1))
            return false;
        if (i > 0) // the first keeps no id
            model->setData(model->index(row, 0), 2000 + i);
        model->setData(model->index(row, 1), pick(random, dates));
        model->setData(model->index(row, 2), pick(random, refs));
        model->setData(model->index(row, 3), pick(random, refs));
    }
    return true;
}

} // namespace datedrandom

using namespace datedrandom;

class TstDatedRowRandom : public QObject
{
    Q_OBJECT

    void kinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("appointments") << int(eEntityTermin);
        QTest::newRow("videos") << int(eEntityVideo);
        QTest::newRow("games") << int(eEntitySpiel);
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    // the keyed sort of the proxy against its own row comparison outside a
    // sort, and that comparison against the rules of a strict weak order
    void sortAgreesWithThePairwiseOrder_data() { kinds(); }
    void sortAgreesWithThePairwiseOrder()
    {
        QFETCH(int, kind);
        const auto type = static_cast<eEntityType>(kind);
        Table table;
        table.db = BX_TestModels::openMemory();
        QVERIFY(table.db);
        for (quint32 seed = 1; seed <= 30; ++seed) {
            QVERIFY(fillRandom(table, type, seed * 7919u + quint32(kind), false, 24));
            BX_DB_TableModel *model = table.model;
            const QList<Cells> cells = cellsOf(*model);
            const int n = model->rowCount();

            BX_DB_SortTableModel pairs(table.db.get(), eViewNone, type);
            pairs.setSourceModel(model);
            QList<QList<bool>> less(n, QList<bool>(n, false));
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    less[a][b] = pairs.lesserEntity(model->index(a, 1), model->index(b, 1));
            const QString fault = strictWeakOrderFault(less, cells);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));

            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                QList<int> expected;
                for (int row = 0; row < n; ++row)
                    expected << row;
                std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                    return order == Qt::AscendingOrder ? less[a][b] : less[b][a];
                });
                BX_DB_SortTableModel proxy(table.db.get(), eViewNone, type);
                proxy.setSourceModel(model);
                proxy.sort(1, order);
                QCOMPARE(describeOrder(cells, orderOfProxy(proxy)), describeOrder(cells, expected));
            }
        }
    }

    // A sorted proxy places a row whose date was edited by its comparison
    // outside a sort: it stands where a fresh sort puts it.
    void editedRowStandsWhereASortPutsIt_data() { kinds(); }
    void editedRowStandsWhereASortPutsIt()
    {
        QFETCH(int, kind);
        const auto type = static_cast<eEntityType>(kind);
        Table table;
        table.db = BX_TestModels::openMemory();
        QVERIFY(table.db);
        const QVariantList dates = datePool(false);
        for (quint32 seed = 1; seed <= 12; ++seed) {
            QVERIFY(fillRandom(table, type, seed * 31337u + quint32(kind), false, 24));
            BX_DB_TableModel *model = table.model;
            BX_DB_SortTableModel kept(table.db.get(), eViewNone, type);
            kept.setSourceModel(model);
            kept.sort(1, Qt::AscendingOrder);
            QRandomGenerator random(seed);
            for (int edit = 0; edit < 4; ++edit)
                model->setData(model->index(int(random.bounded(quint32(model->rowCount()))), 1), pick(random, dates));
            const QList<Cells> cells = cellsOf(*model);
            BX_DB_SortTableModel fresh(table.db.get(), eViewNone, type);
            fresh.setSourceModel(model);
            fresh.sort(1, Qt::AscendingOrder);
            QCOMPARE(describeOrder(cells, orderOfProxy(kept)), describeOrder(cells, orderOfProxy(fresh)));
        }
    }

    // Rows whose next column reads alike but holds different texts (the
    // same letter composed and decomposed): three rows of one day must not
    // each come before the next in a circle, and the sort puts no row after
    // one it comes before.
    void rowsThatReadAlikeStayInALine_data() { kinds(); }
    void rowsThatReadAlikeStayInALine()
    {
        QFETCH(int, kind);
        const auto type = static_cast<eEntityType>(kind);
        std::unique_ptr<BX_DataBase> db = BX_TestModels::openMemory();
        QVERIFY(db);
        // id, date, next column, the one after it
        const QList<QVariantList> rows{{1, QStringLiteral("01.01.2024"), QStringLiteral("\u00e9"), 9},
                                       {2, QStringLiteral("01.01.2024"), QStringLiteral("e\u0301"), 1},
                                       {3, QStringLiteral("01.01.2024"), QStringLiteral("\u00e9"), 1},
                                       {4, QVariant(), 2, 1},
                                       {5, QString(), 3, 1},
                                       {6, QVariant(), 1, 1}};
        for (const QVariantList &row : rows) {
            QSqlQuery insert(db->getSqlDatabase());
            insert.prepare(insertSqlOf(type));
            for (const QVariant &value : row)
                insert.addBindValue(value);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        BX_DB_TableModel *model = db->getTableModel(type);
        QVERIFY(model->select());
        const QList<Cells> cells = cellsOf(*model);
        BX_DB_SortTableModel proxy(db.get(), eViewNone, type);
        proxy.setSourceModel(model);
        const int n = model->rowCount();
        QList<QList<bool>> less(n, QList<bool>(n, false));
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                less[a][b] = proxy.lesserEntity(model->index(a, 1), model->index(b, 1));
        const QString fault = strictWeakOrderFault(less, cells);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            proxy.sort(1, order);
            const QList<int> sorted = orderOfProxy(proxy);
            for (int i = 0; i < sorted.size(); ++i)
                for (int j = i + 1; j < sorted.size(); ++j) {
                    const bool wrong = order == Qt::AscendingOrder ? less[sorted.at(j)][sorted.at(i)]
                                                                   : less[sorted.at(i)][sorted.at(j)];
                    QVERIFY2(!wrong, qPrintable(describeOrder(cells, sorted)));
                }
        }
    }

    // on plain tables (readable and unreadable texts, ids) the order is the
    // one of the comparison before dated rows were read once per sort
    void plainTablesKeepThePreviousOrder_data() { kinds(); }
    void plainTablesKeepThePreviousOrder()
    {
        QFETCH(int, kind);
        const auto type = static_cast<eEntityType>(kind);
        Table table;
        table.db = BX_TestModels::openMemory();
        QVERIFY(table.db);
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QVERIFY(fillRandom(table, type, seed * 104729u + quint32(kind), true, 60));
            const QList<Cells> cells = cellsOf(*table.model);
            QList<int> expected;
            for (int row = 0; row < cells.size(); ++row)
                expected << row;
            std::stable_sort(expected.begin(), expected.end(),
                             [&](int a, int b) { return previousLess(cells.at(a), cells.at(b)); });
            BX_DB_SortTableModel proxy(table.db.get(), eViewNone, type);
            proxy.setSourceModel(table.model);
            proxy.sort(1, Qt::AscendingOrder);
            QCOMPARE(describeOrder(cells, orderOfProxy(proxy)), describeOrder(cells, expected));
            for (int a = 0; a < cells.size(); ++a)
                for (int b = 0; b < cells.size(); ++b)
                    QCOMPARE(proxy.lesserEntity(table.model->index(a, 1), table.model->index(b, 1)),
                             previousLess(cells.at(a), cells.at(b)));
        }
    }
};

BX_TEST_CLASS(TstDatedRowRandom)

#include "tst_datedrowrandom.moc"
