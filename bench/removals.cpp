// Removal benchmark: many selected rows removed through the views' models
// and accepted, each row with the rows that refer to it.
//   appointments: 1,200 appointments of one team with 5 attendance rows each
//   videos:       300 videos of one team with 4 clips each (video tool)
//   set plays:    600 playbook rows of one team, every one named by a clip
// Goal: removing 1,200 selected appointments far below the 8.4 s that the
// scan from row 0 for each removed row took.
// Usage: bx_bench_removals [appointments] [videos] [playbook rows]
#include "BX_ToolUsage.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_DataBase.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// team 1 with 5 players, `termine` appointments with attendance, `videos`
// videos with 4 clips each, `entries` set plays in the team's playbook
// whose clips name them
bool writeFile(const QString &file, int termine, int videos, int entries)
{
    BX_DataBase db(nullptr);
    if (!db.initDataBase(file, true))
        return false;
    QSqlDatabase sql = db.getSqlDatabase();
    sql.transaction();
    QSqlQuery query(sql);
    bool ok = query.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TSV')"))
              && query.exec(QStringLiteral("INSERT INTO saison (id, name) VALUES (100, '2024/25')"))
              && query.exec(QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) "
                                           "VALUES (1, 1, 1, 1, 100)"))
              && query.exec(QStringLiteral("INSERT INTO situation (id, name) VALUES (100, 'Gegenstoss')"));
    for (int p = 1; ok && p <= 5; ++p)
        ok = query.exec(QStringLiteral("INSERT INTO spieler (id, name) VALUES (%1, 'Spieler %1')").arg(p))
             && query.exec(QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) "
                                          "VALUES (%1, 1, %1, %1, 1, '')")
                               .arg(p));
    for (int t = 1; ok && t <= termine; ++t) {
        ok = query.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                       "saison) VALUES (%1, '%2', 1, 1, '18:00', '19:30', 'Halle', '', 100)")
                            .arg(t)
                            .arg(QDate(2024, 1, 1).addDays(t).toString(QStringLiteral("dd.MM.yyyy"))));
        for (int p = 1; ok && p <= 5; ++p)
            ok = query.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) "
                                           "VALUES (%1, %2, %3, 1, '')")
                                .arg((t - 1) * 5 + p)
                                .arg(t)
                                .arg(p));
    }
    int clip = 0;
    for (int v = 1; ok && v <= videos; ++v) {
        ok = query.exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) "
                                       "VALUES (%1, '01.02.2024', 1, 0, '', 'Video %1', 100, '')")
                            .arg(v));
        for (int c = 0; ok && c < 4; ++c)
            ok = query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                           "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                           "(%1, %2, '00:00:01', '00:00:02', 1, 0, 0, '', 0, 0, 0, 0, 0)")
                                .arg(++clip)
                                .arg(v));
    }
    for (int e = 1; ok && e <= entries; ++e) {
        ok = query.exec(QStringLiteral("INSERT INTO ausloesehandlung (id, name, situation, code) "
                                       "VALUES (%1, 'Spielzug %1', 100, '')")
                            .arg(e))
             && query.exec(QStringLiteral("INSERT INTO playbook (id, team, ausloesehandlung) VALUES (%1, 1, %1)").arg(e))
             && query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                          "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                          "(%1, 0, '00:00:01', '00:00:02', 0, 0, %2, '', 0, 0, 0, 0, 0)")
                               .arg(++clip)
                               .arg(e));
    }
    return ok && sql.commit();
}

int count(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

void select(BX_DataBase &db, eViewMode view, BX_DB_Entity *current, BX_DB_Entity *parent)
{
    BX_DB_Current *state = db.getCurrent();
    state->currentViewMode = view;
    state->currentExplorerMode = 0;
    state->currentEntity[view] = current;
    state->parentEntity[view] = parent;
}

QSet<int> allRows(int n)
{
    QSet<int> rows;
    for (int r = 0; r < n; ++r)
        rows.insert(r);
    return rows;
}

void report(QTextStream &out, const QString &what, double removeMs, double acceptMs, bool ok)
{
    out << QStringLiteral("%1: removeRows %2 ms, accept %3 ms (%4)\n")
               .arg(what)
               .arg(removeMs, 0, 'f', 1)
               .arg(acceptMs, 0, 'f', 1)
               .arg(ok ? QStringLiteral("written") : QStringLiteral("FAILED"));
    out.flush();
}

void measureTermine(const QString &file, int n, QTextStream &out)
{
    BX_DataBase db(nullptr);
    db.initDataBase(file, false);
    BX_DB_Entity *team = db.getTableModel(eEntityTeam)->getEntity(1);
    select(db, eViewTermine, team, nullptr);
    auto *model = qobject_cast<BX_DB_ViewModelTermine *>(db.getViewModel(eViewTermine));
    model->updateTermin();
    db.getTableModel(eEntityTermin)->fetchAllRows();
    QSet<int> rows = allRows(n);
    QElapsedTimer t;
    t.start();
    model->removeRows(rows);
    const double removeMs = ms(t);
    t.restart();
    const bool ok = model->accept();
    const double acceptMs = ms(t);
    report(out, QStringLiteral("%1 appointments with %2 attendance rows").arg(n).arg(n * 5), removeMs, acceptMs,
           ok && count(db, QStringLiteral("SELECT COUNT(*) FROM termin")) == 0
               && count(db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler")) == 0);
}

void measureVideos(const QString &file, int n, QTextStream &out)
{
    BX_DataBase db(nullptr);
    db.initDataBase(file, false);
    BX_DB_Entity *team = db.getTableModel(eEntityTeam)->getEntity(1);
    select(db, eViewVideoTool, team, db.getTableModel(eEntitySaison)->getEntity(100));
    auto *model = qobject_cast<BX_DB_ViewModelVideoTool *>(db.getViewModel(eViewVideoTool));
    model->updateVideo();
    // a view selects every row once it has fetched them all
    db.getTableModel(eEntityVideo)->fetchAllRows();
    QSet<int> rows = allRows(n);
    QElapsedTimer t;
    t.start();
    model->removeRows(rows);
    const double removeMs = ms(t);
    t.restart();
    const bool ok = model->accept();
    const double acceptMs = ms(t);
    report(out, QStringLiteral("%1 videos with %2 clips (video tool)").arg(n).arg(n * 4), removeMs, acceptMs,
           ok && count(db, QStringLiteral("SELECT COUNT(*) FROM video")) == 0
               && count(db, QStringLiteral("SELECT COUNT(*) FROM clip WHERE video <> 0")) == 0);
}

void measurePlaybook(const QString &file, int n, QTextStream &out)
{
    BX_DataBase db(nullptr);
    db.initDataBase(file, false);
    BX_DB_Entity *team = db.getTableModel(eEntityTeam)->getEntity(1);
    select(db, eViewPlaybook, team, db.getTableModel(eEntitySaison)->getEntity(100));
    auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(db.getViewModel(eViewPlaybook));
    model->updatePlaybook();
    model->playbookModel()->fetchAllRows();
    QSet<int> rows = allRows(model->playbookModel()->rowCount());
    QElapsedTimer t;
    t.start();
    model->removeRows(rows);
    const double removeMs = ms(t);
    t.restart();
    const bool ok = model->accept();
    const double acceptMs = ms(t);
    report(out, QStringLiteral("%1 playbook rows, each named by a clip").arg(n), removeMs, acceptMs,
           ok && count(db, QStringLiteral("SELECT COUNT(*) FROM playbook")) == 0
               && count(db, QStringLiteral("SELECT COUNT(*) FROM clip WHERE playbook <> 0")) == 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_removals [appointments] [videos] [playbook rows]\n  Removes many selected rows through the views' models and accepts\n  (defaults 1200 300 600).\n"))
        return 0;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QString()); // the models' debug output is not part of the figures
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int termine = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1200;
    const int videos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    const int entries = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 600;
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QString original = dir.path() + QStringLiteral("/removals.bxdb");
    if (!writeFile(original, termine, videos, entries)) {
        out << "could not write the file\n";
        return 1;
    }
    // every measurement starts from the same unchanged file
    int copies = 0;
    auto fresh = [&]() {
        const QString copy = dir.path() + QStringLiteral("/removals_%1.bxdb").arg(++copies);
        QFile::copy(original, copy);
        return copy;
    };
    measureTermine(fresh(), termine, out);
    measureVideos(fresh(), videos, out);
    measurePlaybook(fresh(), entries, out);
    return 0;
}
