// Sorting appointments by date as the explorer does with every league open:
// a table of generated appointments (many sharing a day, a few days in
// other stored forms and unreadable ones) in a file, its table model, and
// the proxy sorting it by the date column, ascending and descending by
// turns. Prints the median and the fastest time of a sort.
//
//   bx_bench_datedsort [--rows N] [--runs N]
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rows = 7200;
    int runs = 41;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rows"))
            rows = std::clamp(args.at(i + 1).toInt(), 1, 1000000);
        else if (args.at(i) == QLatin1String("--runs"))
            runs = std::clamp(args.at(i + 1).toInt(), 1, 10000);
    }
    QTemporaryDir dir(QStringLiteral("/tmp/bx-bench-datedsort-XXXXXX"));
    BX_DataBase db(nullptr);
    if (!dir.isValid() || !db.initDataBase(dir.filePath(QStringLiteral("sort.bxdb")), true)) {
        std::fprintf(stderr, "no database\n");
        return 1;
    }
    QSqlDatabase sql = db.getSqlDatabase();
    sql.transaction();
    const QDate first(2015, 8, 1);
    for (int id = 1; id <= rows; ++id) {
        // about three appointments a day across the teams, some days stored
        // in another form, a few unreadable
        const QDate day = first.addDays((id * 7919) % (rows / 3 + 1));
        QString text = day.toString(QStringLiteral("dd.MM.yyyy"));
        if (id % 97 == 0)
            text = day.toString(QStringLiteral("d.M.yyyy"));
        else if (id % 251 == 0)
            text = QStringLiteral("offen");
        QSqlQuery insert(sql);
        insert.prepare(QStringLiteral("INSERT INTO termin VALUES (?, ?, ?, ?, '18:00', '19:30', '', '', 1)"));
        insert.addBindValue(id);
        insert.addBindValue(text);
        insert.addBindValue(1 + id % 60);
        insert.addBindValue(id % 6);
        if (!insert.exec()) {
            std::fprintf(stderr, "insert failed\n");
            return 1;
        }
    }
    sql.commit();
    BX_DB_TableModel *model = db.getTableModel(eEntityTermin);
    model->select();
    model->fetchAllRows();
    BX_DB_SortTableModel proxy(&db, eViewNone, eEntityTermin);
    proxy.setSourceModel(model);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        proxy.sort(1, run % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("datedsort rows %d runs %d median %.2f ms fastest %.2f ms\n", model->rowCount(), runs,
                sorted[sorted.size() / 2], sorted.front());
    return 0;
}
