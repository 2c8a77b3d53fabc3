// Reading the whole archive: opens a generated club archive through the
// data facade and reads every row of every table as entities through its
// table model's bulk read (one statement per table, through the cache), and
// compares each table's time with a bare forward-only QSqlQuery that reads
// every value of every row of the same table from the same file. Prints one
// line per table with both times and their ratio, and the goals (within
// 1.5x overall, no table over 2x).
//
//   bx_bench_readall [--scale S] [--runs N] [--keep FILE]
#include "BX_ToolUsage.h"

#include "BX_Bench_Archive.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// every row of the model as an entity; returns the number of rows
int readModel(BX_DB_TableModel *model)
{
    return int(model->getAllEntities().size());
}

// the same through the model's own selection: select, fetch every row,
// every row as an entity
int readModelRows(BX_DB_TableModel *model)
{
    model->select();
    model->fetchAllRows();
    int rows = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->getRecord(row))
            ++rows;
    }
    return rows;
}

// every value of every row through a bare query; returns the number of rows
int readBare(QSqlDatabase db, const QString &table, qint64 *checksum)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT * FROM %1").arg(table));
    int rows = 0;
    const int columns = query.record().count();
    while (query.next()) {
        QList<QVariant> values;
        values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            values.append(query.value(c));
        *checksum += values.at(0).toInt();
        ++rows;
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_readall [--scale S] [--runs N] [--keep FILE]\n  Reads every row of a generated club archive as entities, beside a bare\n  SQLite read of the same rows.\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // a failing submit must not wait for a click
    BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &request) {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return -1;
    });
    double scale = 1.0;
    int runs = 5;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--scale"))
            scale = args.at(++i).toDouble();
        else if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--keep"))
            keep = args.at(++i);
    }
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString file = keep.isEmpty() ? dir.filePath(QStringLiteral("archive.bxdb")) : keep;

    BX_Bench_Archive archive;
    if (!keep.isEmpty() && QFile::exists(keep)) {
        out << "using existing archive " << keep << "\n";
    } else {
        if (!archive.generate(file, scale)) {
            out << "generating the archive failed: " << archive.lastError() << "\n";
            return 1;
        }
        out << "generated archive (scale " << scale << ") in " << QString::number(archive.secondsTaken(), 'f', 1)
            << " s, " << QFile(file).size() / (1024 * 1024) << " MB\n"
            << archive.summary();
    }

    // per table and run: model time and bare time in ms
    std::vector<std::vector<double>> modelTimes(21), bareTimes(21);
    std::vector<int> rowCounts(21, 0);
    std::vector<double> totalModel, totalBare, openTimes;
    for (int run = 0; run < runs; ++run) {
        BX_DataBase db(nullptr);
        QElapsedTimer timer;
        timer.start();
        if (!db.initDataBase(file, false)) {
            out << "opening failed: " << db.lastOpenError() << "\n";
            return 1;
        }
        openTimes.push_back(timer.nsecsElapsed() / 1e6);
        double sumModel = 0, sumBare = 0;
        qint64 checksum = 0;
        for (int type = 0; type <= 20; ++type) {
            BX_DB_TableModel *model = db.getTableModel(static_cast<eEntityType>(type));
            const QString table = BX_Util_Global::tableName(static_cast<eEntityType>(type));
            // alternate the order so that neither side profits from a warm cache
            double tm = 0, tb = 0;
            int rm = 0, rb = 0;
            for (int pass = 0; pass < 2; ++pass) {
                const bool modelFirst = (run % 2 == 0);
                if ((pass == 0) == modelFirst) {
                    timer.restart();
                    rm = readModel(model);
                    tm = timer.nsecsElapsed() / 1e6;
                } else {
                    timer.restart();
                    rb = readBare(db.getSqlDatabase(), table, &checksum);
                    tb = timer.nsecsElapsed() / 1e6;
                }
            }
            if (rm != rb) {
                out << table << ": model read " << rm << " rows, the file holds " << rb << "\n";
                return 1;
            }
            rowCounts[type] = rm;
            modelTimes[type].push_back(tm);
            bareTimes[type].push_back(tb);
            sumModel += tm;
            sumBare += tb;
        }
        totalModel.push_back(sumModel);
        totalBare.push_back(sumBare);
    }

    out << "\nmedian of " << runs << " runs, each on a freshly opened file; model: every row as entity "
        << "(the bulk read of the table); bare: forward-only SELECT * reading every value\n";
    out << qSetFieldWidth(18) << Qt::left << "table" << qSetFieldWidth(9) << Qt::right << "rows"
        << qSetFieldWidth(12) << "model ms" << "bare ms" << "ratio" << qSetFieldWidth(0) << "\n";
    for (int type = 0; type <= 20; ++type) {
        const double m = median(modelTimes[type]);
        const double b = median(bareTimes[type]);
        out << qSetFieldWidth(18) << Qt::left << BX_Util_Global::tableName(static_cast<eEntityType>(type))
            << qSetFieldWidth(9) << Qt::right << rowCounts[type] << qSetFieldWidth(12)
            << QString::number(m, 'f', 2) << QString::number(b, 'f', 2)
            << (b > 0.05 ? QString::number(m / b, 'f', 2) + QLatin1Char('x') : QStringLiteral("-"))
            << qSetFieldWidth(0) << "\n";
    }
    const double m = median(totalModel);
    const double b = median(totalBare);
    out << qSetFieldWidth(18) << Qt::left << "all tables" << qSetFieldWidth(9) << Qt::right << "" << qSetFieldWidth(12)
        << QString::number(m, 'f', 1) << QString::number(b, 'f', 1) << QString::number(m / b, 'f', 2) + QLatin1Char('x')
        << qSetFieldWidth(0) << "\n";
    // the goals: the tables of at least 1,000 rows (smaller ones are
    // within the timer's noise)
    double worst = 0;
    QString worstTable;
    for (int type = 0; type <= 20; ++type) {
        const double tb = median(bareTimes[type]);
        if (rowCounts[type] < 1000 || tb <= 0)
            continue;
        const double ratio = median(modelTimes[type]) / tb;
        if (ratio > worst) {
            worst = ratio;
            worstTable = BX_Util_Global::tableName(static_cast<eEntityType>(type));
        }
    }
    out << "goal: overall within 1.5x: " << QString::number(m / b, 'f', 2) << "x"
        << (m / b <= 1.5 ? " (met)" : " (missed)") << "; no table over 2x: largest " << worstTable << " "
        << QString::number(worst, 'f', 2) << "x" << (worst <= 2.0 ? " (met)" : " (missed)") << "\n";
    // where the model's time goes, on the table with the most rows
    {
        BX_DataBase db(nullptr);
        db.initDataBase(file, false);
        int biggest = 0;
        for (int type = 0; type <= 20; ++type)
            if (rowCounts[type] > rowCounts[biggest])
                biggest = type;
        BX_DB_TableModel *model = db.getTableModel(static_cast<eEntityType>(biggest));
        QElapsedTimer timer;
        timer.start();
        model->select();
        model->fetchAllRows();
        const double fetched = timer.nsecsElapsed() / 1e6;
        qint64 sum = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int c = 0; c < model->columnCount(); ++c)
                sum += model->data(model->index(row, c), Qt::EditRole).toString().size();
        const double cells = timer.nsecsElapsed() / 1e6;
        readModel(model);
        const double entities = timer.nsecsElapsed() / 1e6;
        readModelRows(model);
        const double modelRows = timer.nsecsElapsed() / 1e6;
        QSqlQuery query(db.getSqlDatabase());
        timer.restart();
        query.exec(QStringLiteral("SELECT * FROM %1").arg(BX_Util_Global::tableName(static_cast<eEntityType>(biggest))));
        const int columns = query.record().count();
        while (query.next())
            for (int c = 0; c < columns; ++c)
                sum += query.value(c).toString().size();
        const double scrollable = timer.nsecsElapsed() / 1e6;
        out << "\n" << BX_Util_Global::tableName(static_cast<eEntityType>(biggest)) << ": select and fetch "
            << QString::number(fetched, 'f', 1) << " ms, every cell read " << QString::number(cells - fetched, 'f', 1)
            << " ms, the bulk read of every row as entity " << QString::number(entities - cells, 'f', 1)
            << " ms, select again and every model row as (cached) entity " << QString::number(modelRows - entities, 'f', 1)
            << " ms; a bare scrollable (cached) query " << QString::number(scrollable, 'f', 1) << " ms"
            << (sum < 0 ? "!" : "") << "\n";
    }
    out << "opening the archive (initDataBase): " << QString::number(median(openTimes), 'f', 1) << " ms\n";
    return 0;
}
