// Removal benchmark: many selected rows removed through the views' models
// and accepted, each row with the rows that refer to it.
//   appointments: 1,200 appointments of one team with 5 attendance rows each
//   videos:       300 videos of one team with 4 clips each (video tool)
//   set plays:    600 playbook rows of one team, every one named by a clip
//   team:         the explorer removes a team with a long history: 3,000
//                 appointments with 15 attendance rows each, 120 games with
//                 their player rows, playbook rows named by clips, videos
//                 with clips and bookmarks (everything it reaches goes)
// Goal: removing 1,200 selected appointments far below the 8.4 s that the
// scan from row 0 for each removed row took; the team well under a second.
// Usage: bx_bench_removals [appointments] [videos] [playbook rows] [team's appointments]
#include "BX_ToolUsage.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_MessageBox.h"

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

// Converts the timer's nanoseconds to milliseconds, e.g. 1,500,000 ns becomes 1.5 ms.
double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// team 1 with 5 players, `termine` appointments with attendance, `videos`
// videos with 4 clips each, `entries` set plays in the team's playbook
// whose clips name them
bool writeFile(const QString &file, int termine, int videos, int entries)
{
    // Creates the file, then writes every row in one transaction. Each loop is guarded by ok, so
    // the first failed insert stops all further inserts and commit is skipped.
    BX_DataBase db(nullptr);
    if (!db.initDataBase(file, true))
        return false;
    QSqlDatabase sql = db.getSqlDatabase();
    sql.transaction();
    QSqlQuery query(sql);
    // These are the fixed rows everything else refers to: club 1, season 100, team 1 and situation
    // 100.
    bool ok = query.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TSV')"))
              && query.exec(QStringLiteral("INSERT INTO saison (id, name) VALUES (100, '2024/25')"))
              && query.exec(QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) "
                                           "VALUES (1, 1, 1, 1, 100)"))
              && query.exec(QStringLiteral("INSERT INTO situation (id, name) VALUES (100, 'Gegenstoss')"));
    // Players 1 to 5, each with a team_spieler row of the same id in team 1.
    for (int p = 1; ok && p <= 5; ++p)
        ok = query.exec(QStringLiteral("INSERT INTO spieler (id, name) VALUES (%1, 'Spieler %1')").arg(p))
             && query.exec(QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) "
                                          "VALUES (%1, 1, %1, %1, 1, '')")
                               .arg(p));
    // Appointment t falls t days after 1 January 2024, so t = 1 gives 02.01.2024 and every date is
    // distinct.
    for (int t = 1; ok && t <= termine; ++t) {
        ok = query.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                       "saison) VALUES (%1, '%2', 1, 1, '18:00', '19:30', 'Halle', '', 100)")
                            .arg(t)
                            .arg(QDate(2024, 1, 1).addDays(t).toString(QStringLiteral("dd.MM.yyyy"))));
        // Attendance ids are (t - 1) * 5 + p, consecutive and unique. For example, t = 3 and p = 2
        // give id 12.
        for (int p = 1; ok && p <= 5; ++p)
            ok = query.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) "
                                           "VALUES (%1, %2, %3, 1, '')")
                                .arg((t - 1) * 5 + p)
                                .arg(t)
                                .arg(p));
    }
    // One counter numbers the clips of the videos and of the playbook rows, so their ids never
    // collide. With 300 videos, the video clips take ids 1 to 1,200 and the first playbook clip
    // gets 1,201.
    int clip = 0;
    for (int v = 1; ok && v <= videos; ++v) {
        ok = query.exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) "
                                       "VALUES (%1, '01.02.2024', 1, 0, '', 'Video %1', 100, '')")
                            .arg(v));
        // Video clips name player 1 and no playbook row.
        for (int c = 0; ok && c < 4; ++c)
            ok = query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                           "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                           "(%1, %2, '00:00:01', '00:00:02', 1, 0, 0, '', 0, 0, 0, 0, 0)")
                                .arg(++clip)
                                .arg(v));
    }
    // Each entry adds a set play, team 1's playbook row of the same id, and a clip with video 0
    // that names that playbook row.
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

// Returns -1 when the query fails or yields no row. Since -1 never equals an expected count, such
// a failure shows up as FAILED.
int count(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// Sets the current view, explorer mode 0, and the view's current and parent entities, which the
// view models read when they update.
void select(BX_DataBase &db, eViewMode view, BX_DB_Entity *current, BX_DB_Entity *parent)
{
    BX_DB_Current *state = db.getCurrent();
    state->currentViewMode = view;
    state->currentExplorerMode = 0;
    state->currentEntity[view] = current;
    state->parentEntity[view] = parent;
}

// Row indices 0 to n - 1. For n of zero or less, the set is empty.
QSet<int> allRows(int n)
{
    QSet<int> rows;
    for (int r = 0; r < n; ++r)
        rows.insert(r);
    return rows;
}

// Prints the removal and the accept times separately, with one decimal each. The line is flushed
// at once so each figure appears as soon as it is measured.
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
    // The appointments view is selected for team 1 with no parent.
    select(db, eViewTermine, team, nullptr);
    auto *model = qobject_cast<BX_DB_ViewModelTermine *>(db.getViewModel(eViewTermine));
    model->updateTermin();
    // All appointment rows are fetched before rows 0 to n - 1 are selected. The selection assumes
    // the view then shows exactly the n appointments.
    db.getTableModel(eEntityTermin)->fetchAllRows();
    QSet<int> rows = allRows(n);
    QElapsedTimer t;
    t.start();
    // removeRows and accept are timed separately. Success needs accept to succeed and both the
    // appointment and the attendance tables to end up empty.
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
    // The video tool is selected for team 1 with season 100 as parent.
    select(db, eViewVideoTool, team, db.getTableModel(eEntitySaison)->getEntity(100));
    auto *model = qobject_cast<BX_DB_ViewModelVideoTool *>(db.getViewModel(eViewVideoTool));
    model->updateVideo();
    // a view selects every row once it has fetched them all
    db.getTableModel(eEntityVideo)->fetchAllRows();
    // Assumes the view shows exactly the n videos once all rows are fetched.
    QSet<int> rows = allRows(n);
    QElapsedTimer t;
    t.start();
    model->removeRows(rows);
    const double removeMs = ms(t);
    t.restart();
    const bool ok = model->accept();
    const double acceptMs = ms(t);
    // Playbook clips have video 0, so the clip check counts only the video clips that had to go
    // with their videos.
    report(out, QStringLiteral("%1 videos with %2 clips (video tool)").arg(n).arg(n * 4), removeMs, acceptMs,
           ok && count(db, QStringLiteral("SELECT COUNT(*) FROM video")) == 0
               && count(db, QStringLiteral("SELECT COUNT(*) FROM clip WHERE video <> 0")) == 0);
}

void measurePlaybook(const QString &file, int n, QTextStream &out)
{
    BX_DataBase db(nullptr);
    db.initDataBase(file, false);
    BX_DB_Entity *team = db.getTableModel(eEntityTeam)->getEntity(1);
    // The playbook view is selected for team 1 with season 100 as parent.
    select(db, eViewPlaybook, team, db.getTableModel(eEntitySaison)->getEntity(100));
    auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(db.getViewModel(eViewPlaybook));
    model->updatePlaybook();
    model->playbookModel()->fetchAllRows();
    // The selection takes the playbook model's own row count after fetching, not n.
    QSet<int> rows = allRows(model->playbookModel()->rowCount());
    QElapsedTimer t;
    t.start();
    model->removeRows(rows);
    const double removeMs = ms(t);
    t.restart();
    const bool ok = model->accept();
    const double acceptMs = ms(t);
    // Success needs every playbook row gone and no clip still naming one. The clips themselves may
    // remain.
    report(out, QStringLiteral("%1 playbook rows, each named by a clip").arg(n), removeMs, acceptMs,
           ok && count(db, QStringLiteral("SELECT COUNT(*) FROM playbook")) == 0
               && count(db, QStringLiteral("SELECT COUNT(*) FROM clip WHERE playbook <> 0")) == 0);
}

// Team 2 of a club with a long history beside team 3, its opponent, whose
// rows stay: `termine` appointments of team 2 with 15 attendance rows each,
// 120 games against team 3 with 15 player rows a side, 40 playbook rows
// named by clips of team 3's videos, 40 videos with 4 clips each and 3
// bookmarks; team 3 keeps 10 appointments with their attendance.
bool writeTeamFile(const QString &file, int termine)
{
    // Same pattern as writeFile: one transaction, and the first failed insert stops all further
    // inserts and skips the commit.
    BX_DataBase db(nullptr);
    if (!db.initDataBase(file, true))
        return false;
    QSqlDatabase sql = db.getSqlDatabase();
    sql.transaction();
    QSqlQuery query(sql);
    // Teams 2 and 3 belong to the same club and season. The league and team-name rows are inserted
    // with OR IGNORE, so rows that already exist are kept.
    bool ok = query.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TSV')"))
              && query.exec(QStringLiteral("INSERT INTO saison (id, name) VALUES (100, '2024/25')"))
              && query.exec(QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) "
                                           "VALUES (2, 1, 1, 1, 100), (3, 1, 2, 1, 100)"))
              && query.exec(QStringLiteral("INSERT OR IGNORE INTO liga (id, name) VALUES (1, 'Oberliga')"))
              && query.exec(QStringLiteral("INSERT OR IGNORE INTO mannschaft (id, name) VALUES (1, 'Herren I'), "
                                           "(2, 'Herren II')"))
              && query.exec(QStringLiteral("INSERT INTO situation (id, name) VALUES (100, 'Gegenstoss')"));
    // Players 1 to 15 belong to team 2 and players 16 to 30 to team 3.
    for (int p = 1; ok && p <= 30; ++p)
        ok = query.exec(QStringLiteral("INSERT INTO spieler (id, name) VALUES (%1, 'Spieler %1')").arg(p))
             && query.exec(QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) "
                                          "VALUES (%1, %2, %1, %1, 1, '')")
                               .arg(p)
                               .arg(p <= 15 ? 2 : 3));
    int attendance = 0;
    // The first termine appointments are team 2's and the last 10 are team 3's. Each has 15
    // attendance rows from its own team's players; team 3 uses p + 15, i.e. players 16 to 30. The
    // dates run from 2 January 2010 on.
    for (int t = 1; ok && t <= termine + 10; ++t) {
        const bool own = t <= termine;
        ok = query.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                       "saison) VALUES (%1, '%2', %3, 1, '18:00', '19:30', 'Halle', '', 100)")
                            .arg(t)
                            .arg(QDate(2010, 1, 1).addDays(t).toString(QStringLiteral("dd.MM.yyyy")))
                            .arg(own ? 2 : 3));
        for (int p = 1; ok && p <= 15; ++p)
            ok = query.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) "
                                           "VALUES (%1, %2, %3, 1, '')")
                                .arg(++attendance)
                                .arg(t)
                                .arg(own ? p : p + 15));
    }
    int gameRow = 0;
    // Home and away alternate: odd games have team 2 at home, even games team 3. Either way every
    // game involves team 2.
    for (int g = 1; ok && g <= 120; ++g) {
        ok = query.exec(QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, "
                                       "spiel_art) VALUES (%1, '01.02.2024', %2, %3, '18:00', 100, 0, 2)")
                            .arg(g)
                            .arg(g % 2 ? 2 : 3)
                            .arg(g % 2 ? 3 : 2));
        // Each game has all 30 players, each tagged with their own team, which gives 3,600 rows
        // over 120 games.
        for (int p = 1; ok && p <= 30; ++p)
            ok = query.exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, "
                                           "spieler_typ, code, team) VALUES (%1, %2, %3, %3, 0, '', %4)")
                                .arg(++gameRow)
                                .arg(g)
                                .arg(p)
                                .arg(p <= 15 ? 2 : 3));
    }
    // One counter numbers all clips; every video has four.
    int clip = 0;
    // 40 set plays, all in team 2's playbook.
    for (int e = 1; ok && e <= 40; ++e)
        ok = query.exec(QStringLiteral("INSERT INTO ausloesehandlung (id, name, situation, code) "
                                       "VALUES (%1, 'Spielzug %1', 100, '')")
                            .arg(e))
             && query.exec(QStringLiteral("INSERT INTO playbook (id, team, ausloesehandlung) VALUES (%1, 2, %1)").arg(e));
    for (int v = 1; ok && v <= 50; ++v) {
        // videos 1..40 are team 2's, 41..50 team 3's, whose clips name team 2's playbook rows
        const bool own = v <= 40;
        ok = query.exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) "
                                       "VALUES (%1, '01.02.2024', %2, 0, '', 'Video %1', 100, '')")
                            .arg(v)
                            .arg(own ? 2 : 3));
        for (int c = 0; ok && c < 4; ++c)
            ok = query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                           "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                           "(%1, %2, '00:00:01', '00:00:02', %3, 0, %4, '', 0, 0, 0, 0, 0)")
                                .arg(++clip)
                                .arg(v)
                                .arg(own ? 1 : 16)
                                .arg(own ? 0 : (v - 41) * 4 + c + 1));
    }
    // Bookmarks 1 to 3 belong to team 2 and bookmark 4 to team 3.
    for (int b = 1; ok && b <= 4; ++b)
        ok = query.exec(QStringLiteral("INSERT INTO web_browser (id, name, url, team) VALUES "
                                       "(%1, 'Link %1', 'https://example.org/%1', %2)")
                            .arg(b)
                            .arg(b <= 3 ? 2 : 3));
    return ok && sql.commit();
}

void measureTeam(const QString &file, int termine, QTextStream &out)
{
    BX_DataBase db(nullptr);
    db.initDataBase(file, false);
    BX_DB_Current *current = db.getCurrent();
    current->currentViewMode = eViewTeams;
    current->currentExplorerMode = 0;
    current->currentClipFilter = 0;
    // The explorer is built with its full tree over the teams view, so the team has an item that
    // can be made current.
    BX_UI_WidgetExplorer panel(&db, nullptr, nullptr);
    panel.initFullTree();
    BX_DB_Entity *team = db.getTableModel(eEntityTeam)->getEntity(2);
    BX_UI_ExplorerItem *item = panel.teamItem(team);
    if (!item) {
        out << "team: no item in the explorer\n";
        return;
    }
    panel.tree()->setCurrentItem(item);
    // The message box is given the answer Ja before the removal's confirmation, and the handler is
    // reset right after the timed call.
    BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
    QElapsedTimer t;
    t.start();
    // The single timed call covers the whole removal. The counts are read straight afterwards with
    // no accept step.
    db.emitSignalToExplorer(eExplorerRemoveTeam);
    const double removeMs = ms(t);
    BX_Util_MessageBox::resetHandler();
    auto rows = [&](const char *where) { return count(db, QString::fromLatin1(where)); };
    // Expected afterwards: team 3's 10 appointments with 10 × 15 attendance rows, its 10 videos
    // with 40 clips, its one bookmark and its 15 players. No games or playbook rows remain, and no
    // clip still names a playbook row.
    const bool ok = rows("SELECT COUNT(*) FROM team WHERE id = 2") == 0
                    && rows("SELECT COUNT(*) FROM termin") == 10 && rows("SELECT COUNT(*) FROM termin_spieler") == 150
                    && rows("SELECT COUNT(*) FROM spiel_termin") == 0 && rows("SELECT COUNT(*) FROM spiel_spieler") == 0
                    && rows("SELECT COUNT(*) FROM playbook") == 0 && rows("SELECT COUNT(*) FROM video") == 10
                    && rows("SELECT COUNT(*) FROM clip") == 40
                    && rows("SELECT COUNT(*) FROM clip WHERE playbook <> 0") == 0
                    && rows("SELECT COUNT(*) FROM web_browser") == 1 && rows("SELECT COUNT(*) FROM team_spieler") == 15;
    out << QStringLiteral("team with %1 appointments, %2 attendance rows, 120 games with 3,600 player rows, "
                          "40 videos with 160 clips (explorer): %3 ms (%4)\n")
               .arg(termine)
               .arg(termine * 15)
               .arg(removeMs, 0, 'f', 1)
               .arg(ok ? QStringLiteral("removed") : QStringLiteral("FAILED"));
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_removals [appointments] [videos] [playbook rows] [team's appointments]\n  Removes many selected rows through the views' models and accepts, and a\n  team with its history through the explorer (defaults 1200 300 600 3000;\n  0 leaves a measurement out).\n"))
        return 0;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QString()); // the models' debug output is not part of the figures
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Arguments go through toInt, so a non-numeric or negative value leaves that measurement out,
    // just as 0 does.
    const int termine = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1200;
    const int videos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    const int entries = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 600;
    const int teamTermine = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 3000;
    QTemporaryDir dir;
    QTextStream out(stdout);
    // The base file is written once and copied for each measurement. The team's file is separate
    // and is used only once, so it is not copied.
    const QString original = dir.path() + QStringLiteral("/removals.bxdb");
    if (!writeFile(original, termine, videos, entries)) {
        out << "could not write the file\n";
        return 1;
    }
    // every measurement starts from the same unchanged file
    int copies = 0;
    // Each call copies the unchanged base file to a new numbered name, so no measurement sees
    // another's removals.
    auto fresh = [&]() {
        const QString copy = dir.path() + QStringLiteral("/removals_%1.bxdb").arg(++copies);
        QFile::copy(original, copy);
        return copy;
    };
    if (termine > 0)
        measureTermine(fresh(), termine, out);
    if (videos > 0)
        measureVideos(fresh(), videos, out);
    if (entries > 0)
        measurePlaybook(fresh(), entries, out);
    if (teamTermine > 0) {
        const QString teamFile = dir.path() + QStringLiteral("/team.bxdb");
        if (!writeTeamFile(teamFile, teamTermine)) {
            out << "could not write the team's file\n";
            return 1;
        }
        measureTeam(teamFile, teamTermine, out);
    }
    return 0;
}
