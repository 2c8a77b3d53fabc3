/*
 * Builds a reproducible synthetic handball database for benchmarking. A fixed-seed linear
 * congruential generator drives every random choice. generate fills the tables in dependency
 * order: lookup names, teams, players with squads, games with per-player rows, appointments with
 * attendance, set plays with playbook links, and videos with clips. Each step reads the id lists
 * that earlier steps filled, and rows are submitted in batches through flush. After a run, error
 * holds the first failure message, seconds the elapsed time, and summary the row counts per table.
 */
#include "BX_Bench_Archive.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityPlaybook.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelMannschaft.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// Rows held pending in one model before it is submitted. QSqlTableModel
// counts its rows by walking every pending change, so each further pending
// row costs more: small batches keep writing linear.
constexpr int batchRows = 250;

// Name pools read through pick, which wraps the index. writePlayers relies on firstNames having 35
// entries and lastNames 38 to make player names unique.
const char *const firstNames[] = {"Anna", "Lena", "Marie", "Sophie", "Laura", "Julia", "Lea", "Hannah", "Sarah",
                                  "Lisa", "Jonas", "Lukas", "Leon", "Finn", "Paul", "Ben", "Elias", "Noah",
                                  "Felix", "Max", "Moritz", "Tim", "Jan", "Nico", "David", "Emil", "Theo",
                                  "Greta", "Clara", "Mila", "Ida", "Emma", "Fabian", "Simon", "Niklas"};
const char *const lastNames[] = {"Mueller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
                                 "Becker", "Schulz", "Hoffmann", "Koch", "Richter", "Klein", "Wolf", "Neumann",
                                 "Schwarz", "Braun", "Zimmermann", "Krueger", "Hartmann", "Lange", "Werner",
                                 "Lehmann", "Koehler", "Maier", "Koenig", "Walter", "Huber", "Kaiser", "Fuchs",
                                 "Peters", "Lang", "Scholz", "Moeller", "Weiss", "Jung", "Hahn", "Vogel"};
const char *const clubNames[] = {"TV Brontal", "HSG Nord", "SG Ostufer", "TSV Hohenberg", "HC Waldstadt",
                                 "VfL Seeheim", "TuS Bachtal", "HSV Kirchdorf", "SV Rheinau", "TG Altstadt",
                                 "HG Mittelfeld", "SC Lindenau", "TSG Eichwald", "MTV Burgdorf", "HV Talheim",
                                 "SF Neustadt", "JSG Oberland", "ESV Hafen", "TV Bergheim", "HBC Auental"};
const char *const classNames[] = {"Herren I", "Herren II", "Damen", "A-Jugend", "B-Jugend", "C-Jugend"};
const char *const leagueNames[] = {"Oberliga", "Verbandsliga", "Landesliga", "Bezirksliga", "Kreisliga",
                                   "Jugendliga"};
const char *const situationNames[] = {"Positionsangriff", "Gegenstoss", "Ueberzahl", "Unterzahl",
                                      "Freiwurf", "Anwurf", "Schnelle Mitte", "Einlaeufer"};
const char *const places[] = {"Sporthalle Mitte", "Schulturnhalle", "Kreissporthalle", "Halle am See",
                              "Sportpark Nord"};
// Three of the ten remarks are empty, so about three clips in ten carry no remark.
const char *const clipRemarks[] = {"", "", "Gegenstoss ueber links", "Sperre am Kreis",
                                   "Abwehr zu offensiv", "guter Wechsel", "Wurf aus dem Rueckraum",
                                   "Ballverlust im Aufbau", "7m herausgeholt", ""};

// Wraps the index with modulo N, so pick(places, 7) with five places gives the third entry. The
// index must not be negative, because % keeps the sign of a negative int.
template <int N>
QString pick(const char *const (&list)[N], int index)
{
    return QString::fromLatin1(list[index % N]);
}

} // namespace

// The state advances on every call, even when bound is 1 or less, so adding or dropping a call
// shifts every later value. The low 8 bits are discarded before the modulo, which gives a result
// in [0, bound).
int BX_Bench_Archive::next(int bound)
{
    rng = rng * 1103515245u + 12345u;
    if (bound <= 1)
        return 0;
    return int((rng >> 8) % unsigned(bound));
}

// Only the first message is kept, so the root cause is not overwritten by follow-up failures. It
// returns false so callers can write return fail(...).
bool BX_Bench_Archive::fail(const QString &text)
{
    if (error.isEmpty())
        error = text;
    return false;
}

void BX_Bench_Archive::clear()
{
    error.clear();
    seconds = 0;
    // A fixed seed makes every run with the same scale produce the same data. scale itself is not
    // reset here.
    rng = 20240301u;
    // Later steps index into these lists by position, so ids from a previous run must not remain.
    for (QList<int> *list : {&saisons, &ligen, &vereine, &mannschaften, &situationen, &teams, &spieler,
                             &teamSpieler, &spiele, &spielSpieler, &termine, &terminSpieler, &alhs, &playbooks,
                             &videos, &clips, &teamSeason, &gameHome, &gameGuest})
        list->clear();
    squads.clear();
}

// Submits the model when enough rows are pending (or always with force).
static bool flush(BX_DB_TableModel *model, int &pending, bool force, QString &error)
{
    // With no rows pending nothing happens. A call without force submits only once batchRows rows
    // are pending, and a forced call submits whatever is pending. pending is zeroed before
    // submitting, so it is also zero after a failure. The message is assigned directly, replacing
    // any earlier one, unlike fail.
    if (pending == 0 || (!force && pending < batchRows))
        return true;
    pending = 0;
    if (!model->submitModel()) {
        error = QStringLiteral("submitting %1 failed: %2").arg(model->tableName(), model->lastError().text());
        return false;
    }
    return true;
}

bool BX_Bench_Archive::generate(const QString &path, double scaleFactor)
{
    clear();
    // An existing file is removed so initDataBase starts from an empty database.
    if (QFile::exists(path) && !QFile::remove(path))
        return fail(QStringLiteral("cannot replace %1").arg(path));
    BX_DataBase db(nullptr);
    if (!db.initDataBase(path, true))
        return fail(QStringLiteral("cannot create %1: %2").arg(path, db.lastOpenError()));
    const bool ok = generate(db, scaleFactor);
    // The database is closed whether the generation succeeded or not.
    db.closeDataBase();
    return ok;
}

bool BX_Bench_Archive::generate(BX_DataBase &db, double scaleFactor)
{
    clear();
    // Zero or negative factors fall back to 1.0.
    scale = scaleFactor > 0 ? scaleFactor : 1.0;
    QElapsedTimer timer;
    timer.start();
    // The order is required because each step reads ids collected by the earlier ones: teams need
    // seasons, clubs, classes and leagues; squads need teams and players; games, appointments and
    // videos need squads. && stops at the first failing step.
    const bool ok = writeNames(db) && writeTeams(db) && writePlayers(db) && writeGames(db)
        && writeAppointments(db) && writeSetPlays(db) && writeVideos(db);
    // The time is recorded even when a step failed.
    seconds = timer.nsecsElapsed() / 1e9;
    return ok;
}

// Rounds count times scale and clamps it to minimum. For example, scale 0.5 with count 1200 gives
// 600, and scale 0.01 with count 10 gives 0.1, which rounds to 0 and is raised to 1.
static int scaled(double scale, int count, int minimum = 1)
{
    return std::max(minimum, int(std::lround(count * scale)));
}

bool BX_Bench_Archive::writeNames(BX_DataBase &db)
{
    auto *saisonModel = qobject_cast<BX_DB_TableModelSaison *>(db.getTableModel(eEntitySaison));
    auto *ligaModel = qobject_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    auto *vereinModel = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
    auto *mannschaftModel = qobject_cast<BX_DB_TableModelMannschaft *>(db.getTableModel(eEntityMannschaft));
    auto *situationModel = qobject_cast<BX_DB_TableModelSituation *>(db.getTableModel(eEntitySituation));
    if (!saisonModel || !ligaModel || !vereinModel || !mannschaftModel || !situationModel)
        return fail(QStringLiteral("no database open"));
    // Only the season count scales. Leagues, clubs, classes and situations always come from the
    // fixed lists.
    const int nSeasons = scaled(scale, 10);
    for (int s = 0; s < nSeasons; ++s) {
        const int year = 2015 + s;
        // Year y gets the label y/ followed by (y+1) % 100, zero-padded to two digits, so a year
        // ending in 99 is followed by 00.
        BX_DB_Entity *e = saisonModel->insertSaison(QStringLiteral("%1/%2").arg(year).arg((year + 1) % 100, 2, 10,
                                                                                         QLatin1Char('0')));
        // Only a failed season insert is fatal. Failed inserts below are skipped and simply leave
        // their id list shorter.
        if (!e)
            return fail(QStringLiteral("insertSaison failed"));
        saisons << e->id;
    }
    for (const char *name : leagueNames)
        if (BX_DB_Entity *e = ligaModel->insertLiga(QString::fromLatin1(name)))
            ligen << e->id;
    for (const char *name : clubNames)
        if (BX_DB_Entity *e = vereinModel->insertVerein(QString::fromLatin1(name)))
            vereine << e->id;
    for (const char *name : classNames)
        if (BX_DB_Entity *e = mannschaftModel->insertMannschaft(QString::fromLatin1(name)))
            mannschaften << e->id;
    for (const char *name : situationNames)
        if (BX_DB_Entity *e = situationModel->insertSituation(QString::fromLatin1(name)))
            situationen << e->id;
    // flush does nothing while pending is zero, so the counter is set to 1 before each call to
    // force every one of the five models to submit.
    int one = 1;
    for (BX_DB_TableModel *model : std::initializer_list<BX_DB_TableModel *>{saisonModel, ligaModel, vereinModel,
                                                                             mannschaftModel, situationModel}) {
        one = 1;
        if (!flush(model, one, true, error))
            return false;
    }
    return true;
}

bool BX_Bench_Archive::writeTeams(BX_DataBase &db)
{
    auto *model = qobject_cast<BX_DB_TableModelTeam *>(db.getTableModel(eEntityTeam));
    if (!model)
        return fail(QStringLiteral("no team model"));
    const int nSeasons = saisons.size();
    // At scale 1 this gives 60 / 10 = 6 teams per season. The minimum of 2 lets writeGames always
    // choose distinct home and guest teams.
    const int perSeason = std::max(2, scaled(scale, 60) / nSeasons);
    int pending = 0;
    for (int s = 0; s < nSeasons; ++s) {
        for (int k = 0; k < perSeason; ++k) {
            // The same slot k moves to the next club each season, the class follows k alone, and
            // the league shifts once every four seasons.
            const int verein = vereine.at((k * 3 + s) % vereine.size());
            const int mannschaft = mannschaften.at(k % mannschaften.size());
            const int liga = ligen.at((k + s / 4) % ligen.size());
            BX_DB_Entity *e = model->insertTeam(verein, mannschaft, liga, saisons.at(s));
            if (!e)
                return fail(QStringLiteral("insertTeam failed"));
            // teams and teamSeason are parallel, holding the team id and its season index at each
            // position. Teams are stored season by season with perSeason per block, a layout that
            // writePlayers and writeGames depend on.
            teams << e->id;
            teamSeason << s;
            ++pending;
        }
    }
    // All teams stay pending and are submitted in one forced call.
    return flush(model, pending, true, error);
}

bool BX_Bench_Archive::writePlayers(BX_DataBase &db)
{
    auto *model = qobject_cast<BX_DB_TableModelSpieler *>(db.getTableModel(eEntitySpieler));
    auto *squadModel = qobject_cast<BX_DB_TableModelTeamSpieler *>(db.getTableModel(eEntityTeamSpieler));
    if (!model || !squadModel)
        return fail(QStringLiteral("no player model"));
    // At least 16 players, so each squad of 16 gets distinct players.
    const int nPlayers = scaled(scale, 1000, 16);
    int pending = 0;
    constexpr int nFirst = int(sizeof(firstNames) / sizeof(firstNames[0]));
    for (int i = 0; i < nPlayers; ++i) {
        // every name once: first name by the index, last name by the round
        BX_Util_String name = pick(firstNames, i) + QLatin1Char(' ') + pick(lastNames, i / nFirst + i % 7);
        // From the 1331st player on, the combinations repeat, so the index is appended to keep
        // names distinct.
        if (i >= nFirst * 38)
            name += QStringLiteral(" %1").arg(i);
        // The day is capped at 28, which is valid in every month.
        const QDate born(1985 + next(26), 1 + next(12), 1 + next(28));
        const QString remark = next(10) == 0 ? QStringLiteral("Linkshaender") : QString();
        // The two numeric arguments range over 160..204 and 55..109.
        BX_DB_Entity *e = model->insertSpieler(name, 160 + next(45), 55 + next(55), born, remark);
        if (!e)
            return fail(QStringLiteral("insertSpieler failed"));
        spieler << e->id;
        // This is the non-forced flush written inline: it submits once batchRows players are
        // pending.
        if (++pending >= batchRows && !flush(model, pending, true, error))
            return false;
    }
    // The remaining players are submitted before any squad rows refer to them.
    if (!flush(model, pending, true, error))
        return false;

    // squads: a team keeps most of its players from one season to the next
    constexpr int squadSize = 16;
    // Equals the per-season count used in writeTeams, because every season received the same
    // number of teams.
    const int perSeason = teams.size() / std::max<int>(1, saisons.size());
    squads.resize(teams.size());
    for (int t = 0; t < teams.size(); ++t) {
        // k is the team's slot within its season block.
        const int k = perSeason > 0 ? t % perSeason : t;
        const int s = teamSeason.at(t);
        // The same slot starts 3 players later in the next season, so 13 of its 16 players stay.
        // For example, slot 1 takes players 160..175 in season 0 and 163..178 in season 1. The
        // start wraps modulo nPlayers.
        const int start = (k * 160 + s * 3) % nPlayers;
        for (int j = 0; j < squadSize && j < nPlayers; ++j) {
            const int player = spieler.at((start + j) % nPlayers);
            // goalkeepers TW; field players one position, some a second one (RA, digit 7)
            const int digit = 2 + j % 6;
            // Rows 0 and 1 get position 1. Later rows cycle digit through 2..7, so j = 2 gives 4.
            // A digit below 7 becomes digit*10+7, such as 47, in about one case in three. Because
            // of short-circuiting, next(3) is drawn only for those digits, which affects the whole
            // later random sequence.
            const int position = (j < 2) ? 1 : (digit < 7 && next(3) == 0 ? digit * 10 + 7 : digit);
            // squads[t] records player ids in squad order, parallel to teams. writeGames takes the
            // first 14, and writeAppointments and writeVideos use the whole list.
            BX_DB_Entity *e = squadModel->insertTeamSpieler(teams.at(t), player, j + 1, position, QString());
            if (!e)
                return fail(QStringLiteral("insertTeamSpieler failed"));
            teamSpieler << e->id;
            squads[t] << player;
            if (++pending >= batchRows && !flush(squadModel, pending, true, error))
                return false;
        }
    }
    return flush(squadModel, pending, true, error);
}

bool BX_Bench_Archive::writeGames(BX_DataBase &db)
{
    auto *gameModel = qobject_cast<BX_DB_TableModelSpiel *>(db.getTableModel(eEntitySpiel));
    auto *rowModel = qobject_cast<BX_DB_TableModelSpielSpieler *>(db.getTableModel(eEntitySpielSpieler));
    if (!gameModel || !rowModel)
        return fail(QStringLiteral("no game model"));
    const int nSeasons = saisons.size();
    const int nGames = scaled(scale, 1200);
    // Both teams of a game come from the block of season s, starting at s * perSeasonTeams.
    const int perSeasonTeams = teams.size() / nSeasons;
    int pendingGames = 0;
    int pendingRows = 0;
    constexpr int sidePlayers = 14;
    static const int attackResults[] = {eActionTor, eActionTor, eActionTor, eActionTor, eActionTor,
                                        eActionFehlwurf, eActionFehlwurf, eActionFehlwurf, eAction7m,
                                        eAction7mFehlwurf, eActionPassfehler, eActionFangfehler,
                                        eActionTechnischerFehler, eActionSchritte, eActionOffensivfoul};
    constexpr int nResults = int(sizeof(attackResults) / sizeof(attackResults[0]));
    for (int g = 0; g < nGames; ++g) {
        // Games cycle through the seasons. writeVideos recomputes a game's season with the same g
        // % nSeasons rule.
        const int s = g % nSeasons;
        const int home = s * perSeasonTeams + next(perSeasonTeams);
        // The guest is drawn from one value fewer and shifted past home, so the two always differ.
        // For example, with 6 teams per season, s = 2 and home = 14, draws 12..16 map to 12, 13,
        // 15, 16, 17.
        int guest = s * perSeasonTeams + next(perSeasonTeams - 1);
        if (guest >= home)
            ++guest;
        // The game is played up to 269 days after the season start.
        const QDate date = QDate(2015 + s, 9, 1).addDays(next(270));
        const QTime time(next(2) ? 18 : 19, next(2) ? 0 : 30);
        BX_DB_Entity *game = gameModel->insertSpiel(date, teams.at(home), teams.at(guest), time, saisons.at(s),
                                                    next(2), 2 + next(4));
        if (!game)
            return fail(QStringLiteral("insertSpiel failed"));
        spiele << game->id;
        // Parallel to spiele, these store team ids rather than indices into teams.
        gameHome << teams.at(home);
        gameGuest << teams.at(guest);
        ++pendingGames;

        // the attack slots of both halves, the same count on every row
        const int slotCount[2] = {24 + next(7), 24 + next(7)};
        for (int side = 0; side < 2; ++side) {
            // A row's index in this list is its squad position. Rows 0 and 1 are goalkeepers.
            const QList<int> squad = squads.value(side == 0 ? home : guest).mid(0, sidePlayers);
            // who finishes and assists each attack of this side
            QList<int> finisher[2], assist[2], result[2];
            for (int h = 0; h < 2; ++h) {
                for (int i = 0; i < slotCount[h]; ++i) {
                    // The finisher index is in 2..size-1, so goalkeepers never finish an attack.
                    // The max keeps the bound positive for squads of two or fewer.
                    finisher[h] << 2 + next(std::max(1, int(squad.size()) - 2));
                    // About one attack in three has an assist by any squad index, and -1 marks no
                    // assist.
                    assist[h] << (next(3) == 0 ? next(int(squad.size())) : -1);
                    // Results are weighted by repetition: five of the fifteen entries are goals
                    // and three are missed shots.
                    result[h] << attackResults[next(nResults)];
                }
            }
            QList<int> rowIds;
            for (int p = 0; p < squad.size(); ++p) {
                QString code;
                // Reserves about 24 characters per slot to limit reallocations while appending.
                code.reserve((slotCount[0] + slotCount[1]) * 24);
                for (int h = 0; h < 2; ++h) {
                    for (int i = 0; i < slotCount[h]; ++i) {
                        // Only the finisher's segment carries the random values and the result.
                        // Other players get zeros apart from status and defence.
                        const bool finished = finisher[h].at(i) == p;
                        // The first seven rows are marked as attacking and the rest as passive.
                        const int status = (p < 7) ? eActionStatusAngriff : eActionStatusPassiv;
                        // About one slot in twelve gets one of eight consecutive defence actions
                        // starting at eActionAbwBlock.
                        const int abwehr = next(12) == 0 ? eActionAbwBlock + next(8) : 0;
                        code += QStringLiteral("|%1;%2,%3,%4,%5,%6,%7,0,0,%8,%9")
                                    .arg(h)
                                    .arg(finished ? next(1000) : 0)
                                    .arg(finished ? next(1000) : 0)
                                    .arg(finished ? next(1000) : 0)
                                    .arg(finished ? next(1000) : 0)
                                    .arg(finished ? result[h].at(i) : 0)
                                    .arg(status)
                                    .arg(abwehr)
                                    .arg(finished ? next(5) : 0);
                    }
                }
                // Each row gets the game id, the player id, p+1, the goalkeeper or field kind, the
                // code, and the id of the side's team.
                BX_DB_Entity *row = rowModel->insertSpielSpieler(game->id, squad.at(p), p + 1,
                                                                 p < 2 ? ePlayerTor : ePlayerFeld, code,
                                                                 side == 0 ? teams.at(home) : teams.at(guest));
                if (!row)
                    return fail(QStringLiteral("insertSpielSpieler failed"));
                // rowIds is indexed like the squad, so the master row can turn finisher and assist
                // indices into row ids.
                rowIds << row->id;
                spielSpieler << row->id;
                ++pendingRows;
            }
            // the side's master row: every attack with its finisher and assist
            QString code;
            for (int h = 0; h < 2; ++h) {
                for (int i = 0; i < slotCount[h]; ++i) {
                    // Each master segment stores the finisher's row id and the assist's row id.
                    // The assist is 0 when there is none or it equals the finisher, and
                    // QList::value yields 0 for an index out of range.
                    const int f = finisher[h].at(i);
                    const int a = assist[h].at(i);
                    code += QStringLiteral("|%1;%2,%3,%4,%5,%6,0,%7,%8,0,%9")
                                .arg(h)
                                .arg(next(1000))
                                .arg(next(1000))
                                .arg(next(1000))
                                .arg(next(1000))
                                .arg(result[h].at(i))
                                .arg(rowIds.value(f))
                                .arg(a >= 0 && a != f ? rowIds.value(a) : 0)
                                .arg(next(4) == 0 ? 1 + next(4) : 0);
                }
            }
            // One master row per side, with player and number 0, so a game writes at most 2 × (14
            // + 1) rows.
            BX_DB_Entity *master = rowModel->insertSpielSpieler(game->id, 0, 0, ePlayerMaster, code,
                                                                side == 0 ? teams.at(home) : teams.at(guest));
            if (!master)
                return fail(QStringLiteral("insertSpielSpieler (master) failed"));
            spielSpieler << master->id;
            ++pendingRows;
        }
        // The non-forced flush after each game submits a model once 250 of its rows are pending,
        // so one game's rows may be split across two submits.
        if (!flush(gameModel, pendingGames, false, error) || !flush(rowModel, pendingRows, false, error))
            return false;
    }
    // The last partial batches are forced.
    return flush(gameModel, pendingGames, true, error) && flush(rowModel, pendingRows, true, error);
}

bool BX_Bench_Archive::writeAppointments(BX_DataBase &db)
{
    auto *model = qobject_cast<BX_DB_TableModelTermin *>(db.getTableModel(eEntityTermin));
    auto *attendance = qobject_cast<BX_DB_TableModelTerminSpieler *>(db.getTableModel(eEntityTerminSpieler));
    if (!model || !attendance)
        return fail(QStringLiteral("no appointment model"));
    const int nAppointments = scaled(scale, 6000);
    // At scale 1 with 60 teams this gives 100 appointments per team, and never fewer than one.
    const int perTeam = std::max(1, nAppointments / int(teams.size()));
    int pending = 0;
    int pendingRows = 0;
    // Weighted states: 12 of 17 entries are 1, two are 3, and 2, 4 and 5 appear once each.
    static const int states[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 5};
    for (int t = 0; t < teams.size(); ++t) {
        const int s = teamSeason.at(t);
        for (int i = 0; i < perTeam; ++i) {
            // Spreads the appointments over 300 days, so 100 per team fall every 3 days. Integer
            // division repeats dates once perTeam exceeds 300.
            const QDate date = QDate(2015 + s, 8, 15).addDays(i * 300 / perTeam);
            // Kind 1 is the default, and about one in eight gets a kind from 2..6.
            const int art = next(8) == 0 ? 2 + next(5) : 1;
            // Start times run from 17:00 to 19:30 in half-hour steps, and each appointment ends 90
            // minutes later.
            const QTime von(17 + next(3), next(2) ? 0 : 30);
            const QString remark = next(15) == 0 ? QStringLiteral("Athletik") : QString();
            BX_DB_Entity *termin = model->insertTermin(date, teams.at(t), art, von, von.addSecs(90 * 60),
                                                       pick(places, next(5)), remark, saisons.at(s));
            if (!termin)
                return fail(QStringLiteral("insertTermin failed"));
            termine << termin->id;
            ++pending;
            // One attendance row for each player in the team's squad.
            for (int player : squads.value(t)) {
                const QString note = next(25) == 0 ? QStringLiteral("kommt spaeter") : QString();
                BX_DB_Entity *row = attendance->insertTerminSpieler(termin->id, player, states[next(17)], note);
                if (!row)
                    return fail(QStringLiteral("insertTerminSpieler failed"));
                terminSpieler << row->id;
                ++pendingRows;
            }
            // Flushed without force after each appointment, so both models submit in batches.
            if (!flush(model, pending, false, error) || !flush(attendance, pendingRows, false, error))
                return false;
        }
    }
    return flush(model, pending, true, error) && flush(attendance, pendingRows, true, error);
}

bool BX_Bench_Archive::writeSetPlays(BX_DataBase &db)
{
    auto *model = qobject_cast<BX_DB_TableModelALH *>(db.getTableModel(eEntityALH));
    auto *playbook = qobject_cast<BX_DB_TableModelPlaybook *>(db.getTableModel(eEntityPlaybook));
    if (!model || !playbook)
        return fail(QStringLiteral("no set-play model"));
    const int nSetPlays = scaled(scale, 300);
    int pending = 0;
    int pendingRows = 0;
    for (int i = 0; i < nSetPlays; ++i) {
        // a few frames of a drawing: object kind, position and text per object
        QString code;
        // Each drawing has 2..5 frames. A frame holds eight objects, each written as kind 0..11,
        // two coordinates 0..999 and an angle 0..359, followed by a fixed text.
        const int frames = 2 + next(4);
        for (int f = 0; f < frames; ++f) {
            code += QStringLiteral("{frame %1;").arg(f);
            for (int o = 0; o < 8; ++o)
                code += QStringLiteral("%1,%2,%3,%4;").arg(next(12)).arg(next(1000)).arg(next(1000)).arg(next(360));
            code += QStringLiteral("Text: Kreislaeufer sperrt, Rueckraum kreuzt}");
        }
        BX_DB_Entity *alh = model->insertALH(QStringLiteral("Spielzug %1").arg(i + 1),
                                             situationen.at(next(int(situationen.size()))), code);
        if (!alh)
            return fail(QStringLiteral("insertALH failed"));
        alhs << alh->id;
        ++pending;
        // Each set play gets 2 or 3 links. The teams are drawn independently, so one set play can
        // be linked to the same team twice.
        const int inTeams = 2 + next(2);
        for (int k = 0; k < inTeams; ++k) {
            BX_DB_Entity *row = playbook->insertPlaybook(teams.at(next(int(teams.size()))), alh->id);
            if (!row)
                return fail(QStringLiteral("insertPlaybook failed"));
            playbooks << row->id;
            ++pendingRows;
        }
    }
    // Set plays and links stay pending until these single forced submits.
    return flush(model, pending, true, error) && flush(playbook, pendingRows, true, error);
}

bool BX_Bench_Archive::writeVideos(BX_DataBase &db)
{
    auto *model = qobject_cast<BX_DB_TableModelVideo *>(db.getTableModel(eEntityVideo));
    auto *clipModel = qobject_cast<BX_DB_TableModelClip *>(db.getTableModel(eEntityClip));
    if (!model || !clipModel)
        return fail(QStringLiteral("no video model"));
    const int nVideos = scaled(scale, 500);
    const int nClips = scaled(scale, 20000);
    // At scale 1 this gives 20000 / 500 = 40 clips per video.
    const int perVideo = std::max(1, nClips / nVideos);
    int pending = 0;
    int pendingClips = 0;
    for (int v = 0; v < nVideos; ++v) {
        // Spreads videos evenly over the games, always below spiele.size(). With 1200 games and
        // 500 videos, v = 1 gives game 2 and v = 499 gives game 1197.
        const int g = (v * int(spiele.size())) / nVideos;
        // Uses the same rule as writeGames, so the video's season matches its game's season.
        const int s = g % int(saisons.size());
        const int home = gameHome.value(g);
        const int guest = gameGuest.value(g);
        const QString file = QStringLiteral("/home/trainer/Videos/%1/spiel_%2.mp4").arg(2015 + s).arg(spiele.value(g));
        const QString url = next(10) == 0 ? QStringLiteral("http://videos.example.org/spiel/%1").arg(v) : QString();
        BX_DB_Entity *video = model->insertVideo(QDate(2015 + s, 9, 1).addDays(next(270)), home, guest, file,
                                                 QString(), saisons.at(s), url);
        if (!video)
            return fail(QStringLiteral("insertVideo failed"));
        videos << video->id;
        ++pending;
        // Converts team ids back to indices into teams and squads. A missing id gives -1,
        // squads.value then returns an empty list, and the isEmpty checks below handle that.
        const int homeIndex = teams.indexOf(home);
        const int guestIndex = teams.indexOf(guest);
        const QList<int> homeSquad = squads.value(homeIndex);
        const QList<int> guestSquad = squads.value(guestIndex);
        for (int c = 0; c < perVideo; ++c) {
            // Clips start every 90 seconds plus up to 79 seconds of jitter, so start times
            // strictly increase within a video. Each clip lasts 5..24 seconds.
            const QTime von = QTime(0, 0).addSecs(c * 90 + next(80));
            const QTime bis = von.addSecs(5 + next(20));
            const int player = homeSquad.isEmpty() ? 0 : homeSquad.at(next(int(homeSquad.size())));
            // next(3) is drawn even when the squad is empty, so the random sequence does not
            // depend on squad contents.
            const int player2 = (next(3) == 0 && !homeSquad.isEmpty()) ? homeSquad.at(next(int(homeSquad.size()))) : 0;
            const int player3 = (next(5) == 0 && !guestSquad.isEmpty()) ? guestSquad.at(next(int(guestSquad.size()))) : 0;
            const int player4 = (next(8) == 0 && !guestSquad.isEmpty()) ? guestSquad.at(next(int(guestSquad.size()))) : 0;
            const int situation = situationen.at(next(int(situationen.size())));
            const int situation2 = next(10) == 0 ? situationen.at(next(int(situationen.size()))) : 0;
            // About one clip in four refers to a playbook row id, not a set-play id.
            const int play = (next(4) == 0 && !playbooks.isEmpty()) ? playbooks.at(next(int(playbooks.size()))) : 0;
            QList<QString> snapshots;
            // About one clip in twenty gets a single snapshot of twelve objects, each with a kind
            // and pixel coordinates inside 1920 by 1080.
            if (next(20) == 0) {
                QString drawing;
                for (int o = 0; o < 12; ++o)
                    drawing += QStringLiteral("%1,%2,%3;").arg(next(12)).arg(next(1920)).arg(next(1080));
                snapshots << drawing;
            }
            BX_DB_Entity *clip = clipModel->insertClip(video->id, von, bis, player, situation, play,
                                                       pick(clipRemarks, next(10)), player2, player3, player4,
                                                       situation2, 0, snapshots);
            if (!clip)
                return fail(QStringLiteral("insertClip failed"));
            clips << clip->id;
            ++pendingClips;
        }
        if (!flush(model, pending, false, error) || !flush(clipModel, pendingClips, false, error))
            return false;
    }
    return flush(model, pending, true, error) && flush(clipModel, pendingClips, true, error);
}

QString BX_Bench_Archive::summary() const
{
    QString text;
    QTextStream out(&text);
    // Reports twelve tables. Leagues, clubs, classes, situations and the helper lists are not
    // included.
    const std::pair<const char *, const QList<int> *> lists[] = {
        {"saison", &saisons},        {"team", &teams},           {"spieler", &spieler},
        {"team_spieler", &teamSpieler}, {"spiel_termin", &spiele}, {"spiel_spieler", &spielSpieler},
        {"termin", &termine},        {"termin_spieler", &terminSpieler}, {"ausloesehandlung", &alhs},
        {"playbook", &playbooks},    {"video", &videos},         {"clip", &clips}};
    for (const auto &entry : lists)
        out << qSetFieldWidth(18) << Qt::left << entry.first << qSetFieldWidth(0) << entry.second->size() << '\n';
    return text;
}
