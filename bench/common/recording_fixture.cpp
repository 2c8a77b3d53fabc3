/*
 * Builds a deterministic recording fixture with plain SQL on the facade's open connection. It
 * writes two clubs with one team each, 2n persons split into the two squads, and size.games games
 * between teams 1 and 2. Each game gets one team row and n player rows per side in spiel_spieler.
 * Every row's code string is built in memory first, one "|half;" prefixed action per slot, and
 * only then are the game's rows inserted. All inserts run in one transaction that is rolled back
 * on the first failing statement; after the commit every table model is reselected and
 * db.resetMaxIds() is called.
 */
#include "recording_fixture.h"

#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace BX_Bench {

namespace {

// Runs a query that is already prepared and bound. On failure it copies the driver's message into
// error only when a pointer was given, so callers may pass null.
bool exec(QSqlQuery &query, QString *error)
{
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// one action code: positions, entry, status, credited row, assist, defence, kind
QString actionCode(QRandomGenerator &rng, int action, int status, int spieler, int assist, int abwehr)
{
    const bool thrown = action == 5 || action == 7 || action == 8 || action == 9;
    const int x1 = thrown ? int(rng.bounded(1000)) : -1;
    const int y1 = thrown ? int(rng.bounded(1000)) : -1;
    const int x2 = thrown ? int(rng.bounded(1000)) : -1;
    const int y2 = thrown ? int(rng.bounded(1000)) : -1;
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(x1).arg(y1).arg(x2).arg(y2).arg(action).arg(status).arg(spieler).arg(assist).arg(abwehr)
        .arg(int(rng.bounded(5)));
}

} // namespace

bool fillRecordingDatabase(BX_DataBase &db, const RecordingFixtureSize &size, QString *error)
{
    QSqlDatabase sql = db.getSqlDatabase();
    // Fixed seed, so the same size always yields the same codes.
    QRandomGenerator rng(20261212);
    if (!sql.transaction()) {
        if (error)
            *error = sql.lastError().text();
        return false;
    }
    QSqlQuery q(sql);
    bool ok = q.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'HSG Nord'), (2, 'TV Sued')"))
              && q.exec(QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES"
                                       " (1, 1, 0, 0, 0), (2, 2, 0, 0, 0)"));
    // persons 1..n play for team 1, n+1..2n for team 2
    const int n = qBound(2, size.playersPerSide, 64);
    // n is clamped to 2..64 just above. Two players are the least that lets a helper different
    // from the scorer be drawn, and 64 fits the per-game arrays below.
    q.prepare(QStringLiteral("INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung)"
                             " VALUES (?, ?, 0, 0, '', '')"));
    for (int p = 1; ok && p <= 2 * n; ++p) {
        q.addBindValue(p);
        q.addBindValue(QStringLiteral("Spieler %1").arg(p));
        ok = exec(q, error);
    }
    q.prepare(QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung)"
                             " VALUES (?, ?, ?, ?, ?, '')"));
    // Each squad row reuses its person id. The shirt number restarts at 1 on each side ((p-1)%n+1,
    // so with n=14 person 15 gets number 1). The first player of each side gets position 1, the
    // rest 2.
    for (int p = 1; ok && p <= 2 * n; ++p) {
        q.addBindValue(p);
        q.addBindValue(p <= n ? 1 : 2);
        q.addBindValue(p);
        q.addBindValue((p - 1) % n + 1);
        q.addBindValue((p - 1) % n == 0 ? 1 : 2);
        ok = exec(q, error);
    }
    QSqlQuery games(sql);
    games.prepare(QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf,"
                                 " spiel_art) VALUES (?, '05.01.2015', ?, ?, '18:00', 0, 0, 2)"));
    QSqlQuery rows(sql);
    rows.prepare(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code,"
                                " team) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // Row ids of spiel_spieler run on across games, 2 + 2n per game. With n=14, game 1 uses 1 and
    // 2 for the team rows, 3..16 for side 0's players and 17..30 for side 1's; game 2 starts at
    // 31.
    int nextRow = 1;
    for (int g = 1; ok && g <= size.games; ++g) {
        // Odd games are home games of team 1, even games home games of team 2.
        const int home = g % 2 ? 1 : 2;
        const int guest = 3 - home;
        games.addBindValue(g);
        games.addBindValue(home);
        games.addBindValue(guest);
        ok = exec(games, error);
        // row ids: the two team rows, then the players of each side
        const int masterId[2] = {nextRow, nextRow + 1};
        int playerId[2][64];
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < n && i < 64; ++i)
                playerId[s][i] = nextRow + 2 + s * n + i;
        nextRow += 2 + 2 * n;
        QString masterCode[2];
        QString playerCode[2][64];
        // Each half and slot gives both sides one action. The team row records the result credited
        // to the scorer's row id, and for some results 5 also the helper's row id as assist. Every
        // player row of that side gets its own entry for the same slot.
        for (int h = 0; h < 2; ++h) {
            for (int slot = 0; slot < size.slotsPerHalf; ++slot) {
                for (int s = 0; s < 2; ++s) {
                    static const int results[] = {5, 5, 5, 7, 8, 9, 10, 11, 12, 15, 17};
                    const int result = results[rng.bounded(int(sizeof(results) / sizeof(int)))];
                    const int scorer = int(rng.bounded(n));
                    // The offset 1 + bounded(n-1) lies in 1..n-1, so the helper is never the
                    // scorer: with n=14 and scorer 13 the helper is 0..12.
                    const int helper = (scorer + 1 + int(rng.bounded(n - 1))) % n;
                    const bool withAssist = result == 5 && rng.bounded(2);
                    masterCode[s] += QStringLiteral("|%1;").arg(h)
                                     + actionCode(rng, result, 0, playerId[s][scorer],
                                                  withAssist ? playerId[s][helper] : 0, 0);
                    for (int i = 0; i < n; ++i) {
                        const int entry = i == scorer ? result : (withAssist && i == helper ? 6 : 0);
                        // The first seven players of each side get status 2, the others 1.
                        const int status = i < 7 ? 2 : 1;
                        // About one player entry in six carries a defence value 18..25.
                        const int abwehr = rng.bounded(6) == 0 ? 18 + int(rng.bounded(8)) : 0;
                        playerCode[s][i] += QStringLiteral("|%1;").arg(h)
                                            + actionCode(rng, entry, status, 0, 0, abwehr);
                    }
                }
            }
        }
        // The team row goes in first, with person, number and type 0 and the side's team id. Then
        // comes one row per player with the person id from that team's squad (team 1 persons 1..n,
        // team 2 persons n+1..2n), number i+1, and type 1 for the first player and 2 for the rest.
        for (int s = 0; ok && s < 2; ++s) {
            const int team = s == 0 ? home : guest;
            rows.addBindValue(masterId[s]);
            rows.addBindValue(g);
            rows.addBindValue(0);
            rows.addBindValue(0);
            rows.addBindValue(0);
            rows.addBindValue(masterCode[s]);
            rows.addBindValue(team);
            ok = exec(rows, error);
            for (int i = 0; ok && i < n; ++i) {
                rows.addBindValue(playerId[s][i]);
                rows.addBindValue(g);
                rows.addBindValue((team == 1 ? 0 : n) + i + 1);
                rows.addBindValue(i + 1);
                rows.addBindValue(i == 0 ? 1 : 2);
                rows.addBindValue(playerCode[s][i]);
                rows.addBindValue(team);
                ok = exec(rows, error);
            }
        }
    }
    // One failed statement undoes the whole fixture; error already holds the message when the
    // failure came from exec.
    if (!ok) {
        sql.rollback();
        return false;
    }
    if (!sql.commit()) {
        if (error)
            *error = sql.lastError().text();
        return false;
    }
    // Models are reselected only after the commit, so they read the new rows.
    for (int t = 0; t < eEntityCount; ++t)
        if (BX_DB_TableModel *model = db.getTableModel(static_cast<eEntityType>(t)))
            model->select();
    db.resetMaxIds();
    return true;
}

}
