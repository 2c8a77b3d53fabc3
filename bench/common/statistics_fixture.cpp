/*
 * Creates a statistics fixture file in two phases: the program's facade first creates the schema
 * in a fresh file, then a separate SQLite connection fills it inside one BEGIN/COMMIT block. The
 * fill writes one season, league and team class, and eleven clubs with one team each. It then adds
 * the squad of team 1 followed by every opponent's players, size.games fully coded games against
 * rotating opponents, and size.appointments appointments of team 1 with attendance for the whole
 * squad. Inserter prepares positional INSERTs that depend on the schema's column order, and a
 * fixed seed keeps the content identical for equal sizes.
 */
#include "statistics_fixture.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include "BX_DataBase.h"

namespace BX_Bench {

namespace {

// Runs one unprepared statement. The error text starts with the first 200 characters of the SQL,
// then the driver's message, so a failure still shows which statement it was.
bool execStatement(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = sql.left(200) + QStringLiteral(": ") + query.lastError().text();
    return false;
}

// A prepared statement run once per row with positional values.
class Inserter
{
public:
    // Builds INSERT INTO table VALUES (?,...,?) with one mark per column, so every column of the
    // table must be supplied, in schema order. A failed prepare is remembered in ok and reported
    // by each later add.
    Inserter(QSqlDatabase &db, const QString &table, int columns) : query(db)
    {
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        ok = query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(','))));
    }
    // Binds the values by position and runs the statement once; the values should match the column
    // count given to the constructor. error is written on every failure.
    bool add(const QVariantList &values, QString *error)
    {
        if (!ok) {
            *error = query.lastError().text();
            return false;
        }
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        if (query.exec())
            return true;
        *error = query.lastError().text();
        return false;
    }

private:
    QSqlQuery query;
    bool ok = false;
};

// Same ten-field layout as the recorded codes, with all four coordinates fixed at -1 and the last
// field taken from angriff.
QString action(int action, int status, int row, int assist, int abwehr, int angriff)
{
    return QStringLiteral("-1,-1,-1,-1,%1,%2,%3,%4,%5,%6").arg(action).arg(status).arg(row).arg(assist).arg(abwehr).arg(
        angriff);
}

}

bool createStatisticsDatabase(const QString &fileName, const StatisticsFixtureSize &size,
                              StatisticsFixtureIds *ids, QString *error)
{
    // Removes any existing file so the facade creates the schema anew.
    QFile::remove(fileName);
    {
        // the program creates and seeds the schema
        BX_DataBase facade(nullptr);
        // The facade exists only inside this block; all filling below goes through a connection of
        // its own.
        if (!facade.initDataBase(fileName, true)) {
            *error = QStringLiteral("cannot create ") + fileName;
            return false;
        }
    }
    // A unique connection name keeps addDatabase from replacing any other registered connection in
    // the process.
    const QString connection = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(fileName);
        if (!db.open()) {
            *error = db.lastError().text();
            return false;
        }
        // Fixed seed: equal sizes give equal files.
        QRandomGenerator random(20261212);
        ok = execStatement(db, QStringLiteral("BEGIN"), error);
        const int opponents = 10;
        ok = ok && execStatement(db, QStringLiteral("INSERT INTO saison (id, name) VALUES (1, '2024/25')"), error);
        ok = ok && execStatement(db, QStringLiteral("INSERT INTO liga (id, name) VALUES (1, 'Oberliga')"), error);
        ok = ok && execStatement(db, QStringLiteral("INSERT INTO mannschaft (id, name) VALUES (1, 'Herren')"), error);
        Inserter verein(db, QStringLiteral("verein"), 2);
        Inserter team(db, QStringLiteral("team"), 5);
        // Team ids 1..11 equal their club ids. Team 1 is the measured team and teams 2..11 are the
        // opponents, all in season, league and class 1.
        for (int t = 1; ok && t <= opponents + 1; ++t) {
            ok = verein.add({t, QStringLiteral("Verein %1").arg(t)}, error)
                && team.add({t, t, 1, 1, 1}, error);
        }

        // persons: the squad of team 1, then the players of the opponents
        const int opponentPlayers = opponents * size.playersPerSide;
        Inserter spieler(db, QStringLiteral("spieler"), 6);
        Inserter kader(db, QStringLiteral("team_spieler"), 6);
        for (int p = 1; ok && p <= size.squad + opponentPlayers; ++p) {
            ok = spieler.add({p, QStringLiteral("Spieler %1").arg(p), 180, 80, QStringLiteral("01.01.2000"), QString()},
                             error);
            // Persons after the squad are split into blocks of playersPerSide per opponent: with
            // squad 16 and 12 per side, persons 17..28 go to team 2 and 29..40 to team 3. The
            // squad row reuses the person id and uses p % 99 as shirt number.
            const int teamId = p <= size.squad ? 1 : 2 + (p - size.squad - 1) / size.playersPerSide;
            ok = ok && kader.add({p, teamId, p, p % 99, 0, QString()}, error);
        }

        // games: alternately at home and away; every slot of both halves recorded
        Inserter spiel(db, QStringLiteral("spiel_termin"), 8);
        Inserter rows(db, QStringLiteral("spiel_spieler"), 7);
        const QDate first(2000, 1, 1);
        int rowId = 0;
        for (int g = 1; ok && g <= size.games; ++g) {
            // Opponents rotate as 2 + g % 10, so game 1 is against team 3 and game 10 against team
            // 2. Odd games are home games of team 1, and the kind cycles through 2..5.
            const int opponent = 2 + (g % opponents);
            const bool home = g % 2 == 1;
            const int kind = 2 + g % 4; // the four game kinds
            ok = spiel.add({g, first.addDays(g * 3).toString(QStringLiteral("dd.MM.yyyy")), home ? 1 : opponent,
                            home ? opponent : 1, QStringLiteral("18:00"), 1, 0, kind},
                           error);
            // side 0 home, 1 guest; the persons of each side
            QList<int> persons[2];
            const int ourSide = home ? 0 : 1;
            persons[ourSide] << 1; // the measured player plays every game
            // the others rotate through the rest of the squad, each once
            for (int i = 1; i < size.playersPerSide && i < size.squad; ++i)
                persons[ourSide] << 2 + (g + i) % (size.squad - 1);
            // The rotation above takes 2 + (g+i) % (squad-1) for i from 1, at most squad-1 values,
            // so the persons are distinct and never 1. With squad 16, 12 per side and g=1 they are
            // 4..14. The other side lists the opponent's whole block, starting at the first person
            // id given to that team above.
            const int firstOpponentPerson = size.squad + (opponent - 2) * size.playersPerSide + 1;
            for (int i = 0; i < size.playersPerSide; ++i)
                persons[1 - ourSide] << firstOpponentPerson + i;

            // Row ids run on across games: side 0's team row, then its players, then side 1's team
            // row and players. Game 1 with 12 persons per side uses 1, 2..13, 14 and 15..26.
            int masterId[2];
            QList<int> playerIds[2];
            for (int side = 0; side < 2; ++side) {
                masterId[side] = ++rowId;
                for (int i = 0; i < persons[side].size(); ++i)
                    playerIds[side] << ++rowId;
            }
            // per row, the slot actions of both halves
            QStringList masterCode[2];
            QList<QStringList> playerCode[2];
            for (int side = 0; side < 2; ++side)
                for (int i = 0; i < persons[side].size(); ++i)
                    playerCode[side] << QStringList();
            static const int results[] = {5, 5, 5, 7, 7, 8, 9, 10, 11, 12, 14, 17, 6};
            // Each half and slot gives both sides one result. The team row credits the shooter's
            // row, and for result 5 also the passer's row as assist. Every player row gets an
            // entry for that slot with the same angriff value and its own status 1..4.
            for (int half = 0; half < 2; ++half) {
                for (int slot = 0; slot < size.slotsPerHalf; ++slot) {
                    for (int side = 0; side < 2; ++side) {
                        const int result = results[random.bounded(12)];
                        const int angriff = random.bounded(5);
                        const int shooter = random.bounded(persons[side].size());
                        const int passer = random.bounded(persons[side].size());
                        const int assistRow = result == 5 ? playerIds[side].at(passer) : 0;
                        masterCode[side] << QStringLiteral("|%1;").arg(half)
                                + action(result, 0, playerIds[side].at(shooter), assistRow, 0, angriff);
                        for (int i = 0; i < persons[side].size(); ++i) {
                            const int status = 1 + random.bounded(4);
                            int own = 0;
                            // When the passer is the shooter, the shooter keeps the result and no
                            // assist entry is written for anyone.
                            if (i == shooter)
                                own = result;
                            else if (assistRow && i == passer)
                                own = 6;
                            // About one player entry in eight carries a defence value 18..25.
                            const int abwehr = random.bounded(8) == 0 ? 18 + random.bounded(8) : 0;
                            playerCode[side][i] << QStringLiteral("|%1;").arg(half)
                                    + action(own, status, 0, 0, abwehr, angriff);
                        }
                    }
                }
            }
            // Team rows have person, number and type 0. Player rows carry the person id, a number
            // in list order and type 2. Each row's codes are joined without a separator, since
            // every action begins with its own |half; prefix.
            for (int side = 0; ok && side < 2; ++side) {
                const int sideTeam = side == ourSide ? 1 : opponent;
                ok = rows.add({masterId[side], g, 0, 0, 0, masterCode[side].join(QString()), sideTeam}, error);
                for (int i = 0; ok && i < persons[side].size(); ++i)
                    ok = rows.add({playerIds[side].at(i), g, persons[side].at(i), i + 1, 2,
                                   playerCode[side].at(i).join(QString()), sideTeam},
                                  error);
            }
        }

        // appointments of team 1 with the attendance of the whole squad
        Inserter termin(db, QStringLiteral("termin"), 9);
        Inserter anwesenheit(db, QStringLiteral("termin_spieler"), 5);
        int attendanceId = 0;
        for (int a = 1; ok && a <= size.appointments; ++a) {
            // When a is a multiple of five the expression gives kind 2; every other appointment
            // gets kind 1.
            const int kind = a % 5 == 0 ? 2 + a % 5 : 1; // mostly trainings
            ok = termin.add({a, first.addDays(a * 2).toString(QStringLiteral("dd.MM.yyyy")), 1, kind,
                             QStringLiteral("18:00"), QStringLiteral("19:30"), QStringLiteral("Halle"),
                             QStringLiteral("Inhalt %1").arg(a), 1},
                            error);
            // Every squad player gets an attendance row with a random value 0..5; attendance ids
            // run on across appointments.
            for (int p = 1; ok && p <= size.squad; ++p)
                ok = anwesenheit.add({++attendanceId, a, p, random.bounded(6), QString()}, error);
        }
        // Indexes are created only after all the data, inside the same transaction.
        if (ok && size.withIndexes) {
            ok = execStatement(db, QStringLiteral("CREATE INDEX bench_ss_spiel ON spiel_spieler (spiel_termin)"), error)
                && execStatement(db, QStringLiteral("CREATE INDEX bench_ss_spieler ON spiel_spieler (spieler)"), error)
                && execStatement(db, QStringLiteral("CREATE INDEX bench_ts_spieler ON termin_spieler (spieler)"), error)
                && execStatement(db, QStringLiteral("CREATE INDEX bench_tsp_team ON team_spieler (team)"), error);
        }
        // COMMIT runs only if every earlier step succeeded.
        ok = ok && execStatement(db, QStringLiteral("COMMIT"), error);
        db.close();
    }
    // Runs after the block has ended and the QSqlDatabase handle is gone, as Qt requires before a
    // connection can be removed.
    QSqlDatabase::removeDatabase(connection);
    // Team 1 and player 1 are filled in even when a step failed. Player 1 is listed in every game
    // and in every appointment's attendance.
    if (ids) {
        ids->team = 1;
        ids->player = 1;
    }
    return ok;
}

}
