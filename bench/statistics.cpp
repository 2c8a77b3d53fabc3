// Times the team view's statistics on generated databases: a team with many
// fully recorded games (every game recomputed) and a player with a long
// attendance history, for growing numbers of games. The cold figures (the
// first use right after opening the file) stand beside a bare read of the
// rows they need: a forward-only query reading every value of the team's game
// rows; of the player's own rows, his games and their team rows (what his
// figures count against: the games' other rows are not read); and of the
// squad's attendance rows with their appointments.
//
//   bx_bench_statistics [--indexes] [games ...]      (default: 100 300 1200)
//
// --indexes adds indexes on the searched reference columns to the generated
// file, to compare; the program's own schema has none.
#include "BX_ToolUsage.h"

#include "statistics_fixture.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Holds one size's results: the *Cold fields are the first call after a fresh open and the others
// a repeat on the same object, all in milliseconds; the int fields are row counts and two goal
// totals printed as a plausibility check.
struct Times
{
    double teamCold = 0, teamForced = 0, teamKept = 0, teamAttendanceCold = 0, teamAttendance = 0;
    double playerGamesCold = 0, playerGames = 0, playerAttendanceCold = 0, playerAttendance = 0;
    double bareTeamGames = 0, barePlayerGames = 0, bareTeamAttendance = 0;
    int attendanceRows = 0, playerGameRows = 0, teamGoals = 0, opponentGoals = 0;
};

// Converts the timer's nanoseconds to fractional milliseconds, e.g. 2,500,000 ns gives 2.5 ms.
double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1.0e6;
}

// every value of every row the statement selects; returns the time in ms
double bareRead(BX_DataBase &db, const QString &sql, int *rows)
{
    // The timer starts before the query object exists, so preparing, executing and fetching all
    // count toward the bare time.
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db.getSqlDatabase());
    // Forward-only lets the driver drop each row once it is passed instead of keeping them for
    // backward scrolling.
    query.setForwardOnly(true);
    query.exec(sql);
    // If exec fails the record is empty, columns is 0, and next() returns false on the inactive
    // query, so rows stays 0 and only the failed attempt is timed.
    const int columns = query.record().count();
    *rows = 0;
    while (query.next()) {
        // Each value is fetched into a list that is thrown away, so the read pays for converting
        // every column and not just for stepping through the rows.
        QList<QVariant> values;
        values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            values.append(query.value(c));
        ++*rows;
    }
    return ms(timer);
}

// the bare reads on a freshly opened file; false when it cannot be opened
bool measureBare(const QString &file, const BX_Bench::StatisticsFixtureIds &ids, Times *t)
{
    // A separate instance opened on the same file, like the player and team blocks, so the bare
    // reads start from a newly opened database too.
    BX_DataBase db(nullptr);
    if (!db.initDataBase(file, false))
        return false;
    // Scratch counter shared by all the reads; the counts are never used, only the times.
    int rows = 0;
    t->bareTeamGames = bareRead(db,
                                QStringLiteral("SELECT * FROM spiel_spieler WHERE spiel_termin IN "
                                               "(SELECT id FROM spiel_termin WHERE heim = %1 OR gast = %1)")
                                    .arg(ids.team),
                                &rows);
    // Sum of three reads: the player's own rows, the appointment rows of his games, and the rows
    // with spieler_typ 0 of those same games.
    t->barePlayerGames =
        bareRead(db, QStringLiteral("SELECT * FROM spiel_spieler WHERE spieler = %1").arg(ids.player), &rows)
        + bareRead(db,
                   QStringLiteral("SELECT * FROM spiel_termin WHERE id IN "
                                  "(SELECT spiel_termin FROM spiel_spieler WHERE spieler = %1)")
                       .arg(ids.player),
                   &rows)
        + bareRead(db,
                   QStringLiteral("SELECT * FROM spiel_spieler WHERE spieler_typ = 0 AND spiel_termin IN "
                                  "(SELECT spiel_termin FROM spiel_spieler WHERE spieler = %1)")
                       .arg(ids.player),
                   &rows);
    // Sum of the attendance rows of every squad member and the team's appointment rows.
    t->bareTeamAttendance =
        bareRead(db,
                 QStringLiteral("SELECT * FROM termin_spieler WHERE spieler IN "
                                "(SELECT spieler FROM team_spieler WHERE team = %1)")
                     .arg(ids.team),
                 &rows)
        + bareRead(db, QStringLiteral("SELECT * FROM termin WHERE team = %1").arg(ids.team), &rows);
    return true;
}

}

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_statistics [--indexes] [games ...]\n  Times a team's statistics and a player's games, cold and warm\n  (default 100 300 1200 games).\n"))
        return 0;
    // Uses the offscreen platform unless one is already set, so the QApplication starts without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // keep the user's settings untouched
    QApplication app(argc, argv);
    QList<int> sizes;
    bool withIndexes = false;
    // "--indexes" may appear anywhere; any argument whose toInt() is positive becomes a size, and
    // anything else, e.g. "0" or "abc", is ignored.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--indexes"))
            withIndexes = true;
        else if (arg.toInt() > 0)
            sizes << arg.toInt();
    }
    if (sizes.isEmpty())
        sizes = {100, 300, 1200};

    // Every generated file lives here and is removed with the directory when main returns.
    QTemporaryDir dir;
    QTextStream out(stdout);
    out << "times in ms; each game: 2 team rows and 24 player rows of 56 slots; squad 16; 1500 appointments\n"
           "games  build(s)" << (withIndexes ? "   (with indexes on the reference columns)" : "") << "\n";
    for (int games : sizes) {
        BX_Bench::StatisticsFixtureSize size;
        size.games = games;
        size.withIndexes = withIndexes;
        BX_Bench::StatisticsFixtureIds ids;
        const QString file = dir.filePath(QStringLiteral("stats_%1.bxdb").arg(games));
        QElapsedTimer build;
        build.start();
        QString error;
        // A fixture failure prints the error and stops all remaining sizes with exit code 1.
        if (!BX_Bench::createStatisticsDatabase(file, size, &ids, &error)) {
            out << "fixture failed: " << error << "\n";
            return 1;
        }
        // The build time covers only the fixture creation, printed in seconds.
        const double buildSeconds = ms(build) / 1000.0;

        // Every filter, game flag and kind flag is set, alle is true, and von and bis stay null
        // QDates, so both entities are measured with the same unrestricted settings.
        std::map<eAngriffType, bool> filter = {{eAngriffPosition, true}, {eAngriff1Welle, true},
                                               {eAngriff2Welle, true}, {eAngriff3Welle, true},
                                               {eAngriffSchnelleMitte, true}};
        bool alle = true;
        QDate von, bis;
        // The arrays hold 6 and 7 flags because updateSpiele and updateTermine receive them as
        // plain pointers.
        bool gameFlags[6] = {true, true, true, true, true, true};
        bool kindFlags[7] = {true, true, true, true, true, true, true};
        QElapsedTimer timer;
        Times t;

        {
            // the player on a freshly opened database
            BX_DataBase db(nullptr);
            if (!db.initDataBase(file, false)) {
                out << "cannot open " << file << "\n";
                return 1;
            }
            // A missing entity or one of the wrong type makes the cast yield null, and the program
            // exits with 1 without a message.
            auto *player =
                dynamic_cast<BX_DB_EntitySpieler *>(db.getTableModel(eEntitySpieler)->getEntity(ids.player));
            if (!player)
                return 1;
            // Attendance is timed before games, so only the attendance figure is the first call on
            // this object; playerGamesCold follows two updateTermine calls.
            timer.start();
            player->updateTermine(nullptr, nullptr, alle, von, bis, kindFlags);
            t.playerAttendanceCold = ms(timer);
            timer.restart();
            player->updateTermine(nullptr, nullptr, alle, von, bis, kindFlags);
            t.playerAttendance = ms(timer);
            t.attendanceRows = player->terminRowCount();
            timer.restart();
            // Passes the same true flag as the team's forced run, which is why the output labels
            // the repeat "forced".
            player->updateSpiele(nullptr, nullptr, alle, von, bis, gameFlags, true, &filter);
            t.playerGamesCold = ms(timer);
            timer.restart();
            player->updateSpiele(nullptr, nullptr, alle, von, bis, gameFlags, true, &filter);
            t.playerGames = ms(timer);
            t.playerGameRows = player->spielRowCount();
        }
        {
            // the team on a freshly opened database
            BX_DataBase db(nullptr);
            if (!db.initDataBase(file, false)) {
                out << "cannot open " << file << "\n";
                return 1;
            }
            auto *team = dynamic_cast<BX_DB_EntityTeam *>(db.getTableModel(eEntityTeam)->getEntity(ids.team));
            if (!team)
                return 1;
            timer.start();
            team->updateSpiele(alle, von, bis, gameFlags, true, &filter); // loads every game once
            t.teamCold = ms(timer);
            timer.restart();
            team->updateSpiele(alle, von, bis, gameFlags, true, &filter); // every game recomputed
            t.teamForced = ms(timer);
            timer.restart();
            team->updateSpiele(alle, von, bis, gameFlags, false, &filter); // evaluations kept
            t.teamKept = ms(timer);
            // The totals are read after the kept run, from element 2 of each totals array.
            t.teamGoals = team->teamAngTotals[2];
            t.opponentGoals = team->gegnerAngTotals[2];
            timer.restart();
            team->updateTermine(alle, von, bis, kindFlags);
            t.teamAttendanceCold = ms(timer);
            timer.restart();
            team->updateTermine(alle, von, bis, kindFlags);
            t.teamAttendance = ms(timer);
        }
        // The bare reads run last, after both entity blocks have closed their databases.
        if (!measureBare(file, ids, &t)) {
            out << "cannot open " << file << "\n";
            return 1;
        }
        // Prints one line of timings per size, followed by the goal totals and the comparison
        // line.
        out << QString::asprintf("%5d  %7.1f  | team games: cold %8.1f  forced %7.1f  kept %7.1f"
                                 "  | team attendance: cold %7.1f  warm %6.1f"
                                 "  | player games (%d): cold %8.1f  forced %7.1f"
                                 "  | player attendance (%d rows): cold %6.1f  warm %5.1f\n",
                                 games, buildSeconds, t.teamCold, t.teamForced, t.teamKept, t.teamAttendanceCold,
                                 t.teamAttendance, t.playerGameRows, t.playerGamesCold, t.playerGames,
                                 t.attendanceRows, t.playerAttendanceCold, t.playerAttendance);
        out << QString::asprintf("       (team goals %d, opponent goals %d)\n", t.teamGoals, t.opponentGoals);
        // the cold paths beside the bare reads of their rows
        const auto verdict = [](double time, double goal) { return time < goal ? "met" : "missed"; };
        // Each ratio is cold time over bare time, e.g. 150 ms against 30 ms prints 5.0x; a bare
        // time of 0 prints inf.
        out << QString::asprintf("       cold beside bare: team statistics %.1f ms (bare %.1f ms, %.1fx; goal under 200 ms: %s)"
                                 "  player games %.1f ms (bare %.1f ms, %.1fx; goal under 200 ms: %s)"
                                 "  team attendance %.1f ms (bare %.1f ms, %.1fx; goal under 100 ms: %s)\n",
                                 t.teamCold, t.bareTeamGames, t.teamCold / t.bareTeamGames, verdict(t.teamCold, 200),
                                 t.playerGamesCold, t.barePlayerGames, t.playerGamesCold / t.barePlayerGames,
                                 verdict(t.playerGamesCold, 200), t.teamAttendanceCold, t.bareTeamAttendance,
                                 t.teamAttendanceCold / t.bareTeamAttendance, verdict(t.teamAttendanceCold, 100));
        // Flushing after each size keeps the finished lines visible even if a later size exits
        // early.
        out.flush();
    }
    return 0;
}
