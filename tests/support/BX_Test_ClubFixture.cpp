/*
 * Fills an open database with one club's season: name lists, teams, players and squads, three
 * recorded games, trainings with attendance, a set play in a playbook, a video with clips and a
 * bookmark. Each block inserts rows through the database's table models and submits those models
 * before the next block uses their entities' ids. The first failed insert or submit stops the fill
 * and describes itself in error. The collected ids reach the caller only after every step
 * succeeded. createClubDatabase wraps this around a freshly created file.
 */
#include "BX_Test_ClubFixture.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityPlaybook.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_EntityWebBrowser.h"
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
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QFile>
#include <QList>
#include <QSqlError>

namespace BX_Test {

namespace {

// One player's row data: the name is UTF-8, and the height, weight and birth date go to
// insertSpieler as they stand.
struct Person
{
    const char *name;
    int groesse;
    int gewicht;
    int year, month, day;
    int position; // 1 goalkeeper, 2..7 field positions, 27 etc. a second one
};

// TV Brontal's players: the men's squad first, then the youth. Two of the
// men share their first name and the start of their surname, as players of
// one team do, so that a list shortening names shows which is which.
const Person people[] = {
    {"Jonas Becker", 191, 92, 1996, 3, 14, 1},     {"Bence Nagy", 188, 88, 1999, 7, 2, 1},
    {"Lukas Hartmann", 186, 84, 1997, 11, 23, 2}, {"Dániel Kovács", 183, 80, 2000, 5, 9, 3},
    {"Felix Wagner", 194, 97, 1995, 1, 30, 4},    {"Máté Szabó", 190, 90, 1998, 8, 17, 5},
    {"Tobias Krüger", 179, 76, 2001, 2, 5, 6},    {"Levente Tóth", 181, 78, 2002, 10, 11, 7},
    {"Niklas Schröder", 197, 104, 1994, 6, 28, 8}, {"Áron Horváth", 185, 83, 1999, 12, 3, 37},
    {"Tobias Krämer", 187, 85, 2000, 4, 19, 26},   {"Gergő Varga", 184, 82, 2001, 9, 8, 4},
    {"Paul Zimmermann", 189, 87, 1997, 7, 21, 5}, {"Ben Hoffmann", 176, 70, 2007, 3, 12, 1},
    {"Zsombor Kiss", 180, 74, 2007, 8, 30, 3},    {"Emil Schulz", 178, 72, 2008, 1, 4, 2},
    {"Noel Molnár", 183, 77, 2007, 11, 15, 8},    {"Finn Richter", 175, 69, 2008, 5, 27, 6},
    {"Balázs Farkas", 182, 75, 2007, 2, 18, 4},   {"Theo Lange", 177, 71, 2008, 9, 1, 7},
};
constexpr int playerTotal = int(sizeof(people) / sizeof(people[0]));
constexpr int herrenSize = 13; // the first 13 play for the men, the last 7 for the youth

// Writes "table: last error" into error only when the caller passed one; the result alone tells
// success.
bool submit(BX_DB_TableModel *model, QString *error)
{
    if (model->submitModel())
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(model->tableName(), model->lastError().text());
    return false;
}

// Always returns false, so a caller can end with return failed(...) in one line; what names the
// step in the message.
bool failed(QString *error, const char *what)
{
    if (error)
        *error = QStringLiteral("cannot write %1").arg(QLatin1String(what));
    return false;
}

// Null when the database has no model for the type or its model is of another class;
// fillClubDatabase checks every result before use.
template <class Model>
Model *model(BX_DataBase &db, eEntityType type)
{
    return qobject_cast<Model *>(db.getTableModel(type));
}

// One attack of a recorded half: who finished it (index into the side's
// rows), who assisted (-1: nobody) and how it ended.
struct Attack
{
    int finisher;
    int assist;
    int result;
};

}

// The ids go into a local copy and are written to out only at the very end, so a failed fill
// leaves the caller's fixture untouched.
bool fillClubDatabase(BX_DataBase &db, ClubFixture *out, QString *error)
{
    ClubFixture ids;
    auto *saisonModel = model<BX_DB_TableModelSaison>(db, eEntitySaison);
    auto *ligaModel = model<BX_DB_TableModelLiga>(db, eEntityLiga);
    auto *vereinModel = model<BX_DB_TableModelVerein>(db, eEntityVerein);
    auto *mannschaftModel = model<BX_DB_TableModelMannschaft>(db, eEntityMannschaft);
    auto *situationModel = model<BX_DB_TableModelSituation>(db, eEntitySituation);
    auto *teamModel = model<BX_DB_TableModelTeam>(db, eEntityTeam);
    auto *spielerModel = model<BX_DB_TableModelSpieler>(db, eEntitySpieler);
    auto *squadModel = model<BX_DB_TableModelTeamSpieler>(db, eEntityTeamSpieler);
    auto *spielModel = model<BX_DB_TableModelSpiel>(db, eEntitySpiel);
    auto *rowModel = model<BX_DB_TableModelSpielSpieler>(db, eEntitySpielSpieler);
    auto *terminModel = model<BX_DB_TableModelTermin>(db, eEntityTermin);
    auto *attendanceModel = model<BX_DB_TableModelTerminSpieler>(db, eEntityTerminSpieler);
    auto *alhModel = model<BX_DB_TableModelALH>(db, eEntityALH);
    auto *playbookModel = model<BX_DB_TableModelPlaybook>(db, eEntityPlaybook);
    auto *videoModel = model<BX_DB_TableModelVideo>(db, eEntityVideo);
    auto *clipModel = model<BX_DB_TableModelClip>(db, eEntityClip);
    auto *urlModel = model<BX_DB_TableModelWebBrowser>(db, eEntityWebBrowser);
    // Any missing model stops the fill before a single row is inserted.
    if (!saisonModel || !ligaModel || !vereinModel || !mannschaftModel || !situationModel || !teamModel
        || !spielerModel || !squadModel || !spielModel || !rowModel || !terminModel || !attendanceModel
        || !alhModel || !playbookModel || !videoModel || !clipModel || !urlModel)
        return failed(error, "anything: no database open");

    // --- names ---
    BX_DB_Entity *saisonOld = saisonModel->insertSaison(QStringLiteral("2024/25"));
    BX_DB_Entity *saisonNew = saisonModel->insertSaison(QStringLiteral("2025/26"));
    BX_DB_Entity *oberliga = ligaModel->insertLiga(QStringLiteral("Oberliga"));
    BX_DB_Entity *jugendliga = ligaModel->insertLiga(QStringLiteral("A-Jugend Bezirksliga"));
    BX_DB_Entity *landesliga = ligaModel->insertLiga(QStringLiteral("Landesliga Frauen"));
    BX_DB_Entity *brontal = vereinModel->insertVerein(QStringLiteral("TV Brontal"));
    BX_DB_Entity *nordufer = vereinModel->insertVerein(QStringLiteral("HSG Nordufer"));
    BX_DB_Entity *tiszapart = vereinModel->insertVerein(QStringLiteral("SG Tiszapart"));
    BX_DB_Entity *herren = mannschaftModel->insertMannschaft(QStringLiteral("Herren I"));
    BX_DB_Entity *jugend = mannschaftModel->insertMannschaft(QStringLiteral("A-Jugend"));
    BX_DB_Entity *damen = mannschaftModel->insertMannschaft(QStringLiteral("Damen"));
    BX_DB_Entity *positionsangriff = situationModel->insertSituation(QStringLiteral("Positionsangriff"));
    BX_DB_Entity *gegenstoss = situationModel->insertSituation(QStringLiteral("Gegenstoss"));
    if (!saisonOld || !saisonNew || !oberliga || !jugendliga || !landesliga || !brontal || !nordufer || !tiszapart
        || !herren || !jugend || !damen || !positionsangriff || !gegenstoss)
        return failed(error, "the name lists");
    // The five name tables are submitted together before the first team refers to their entities'
    // ids.
    for (BX_DB_TableModel *m : std::initializer_list<BX_DB_TableModel *>{saisonModel, ligaModel, vereinModel,
                                                                          mannschaftModel, situationModel})
        if (!submit(m, error))
            return false;
    ids.saisonOld = saisonOld->id;
    ids.saisonNew = saisonNew->id;

    // --- teams ---
    BX_DB_Entity *tHerrenOld = teamModel->insertTeam(brontal->id, herren->id, oberliga->id, saisonOld->id);
    BX_DB_Entity *tHerren = teamModel->insertTeam(brontal->id, herren->id, oberliga->id, saisonNew->id);
    BX_DB_Entity *tJugend = teamModel->insertTeam(brontal->id, jugend->id, jugendliga->id, saisonNew->id);
    BX_DB_Entity *tDamen = teamModel->insertTeam(brontal->id, damen->id, landesliga->id, saisonNew->id);
    BX_DB_Entity *tGegner1 = teamModel->insertTeam(nordufer->id, herren->id, oberliga->id, saisonNew->id);
    BX_DB_Entity *tGegner2 = teamModel->insertTeam(tiszapart->id, herren->id, oberliga->id, saisonNew->id);
    if (!tHerrenOld || !tHerren || !tJugend || !tDamen || !tGegner1 || !tGegner2)
        return failed(error, "the teams");
    if (!submit(teamModel, error))
        return false;
    ids.teamHerrenOld = tHerrenOld->id;
    ids.teamHerren = tHerren->id;
    ids.teamJugend = tJugend->id;
    ids.teamDamen = tDamen->id;
    ids.teamGegner1 = tGegner1->id;
    ids.teamGegner2 = tGegner2->id;

    // --- players and squads ---
    QList<int> players;
    for (const Person &p : people) {
        BX_Util_String name = QString::fromUtf8(p.name);
        BX_DB_Entity *e = spielerModel->insertSpieler(name, p.groesse, p.gewicht,
                                                      BX_Util_Date(QDate(p.year, p.month, p.day)),
                                                      BX_Util_String());
        if (!e)
            return failed(error, "the players");
        players << e->id;
    }
    if (!submit(spielerModel, error))
        return false;
    ids.playerCount = players.size();

    // The first 13 players form the men's squad and the remaining 7 the youth.
    QList<int> herrenSquad = players.mid(0, herrenSize);
    QList<int> jugendSquad = players.mid(herrenSize);
    for (int i = 0; i < herrenSquad.size(); ++i) {
        const int nummer = i + 1;
        // The shirt number follows the list order, 1 to 13; the old season's team gets only
        // indices 0 to 10, numbers 1 to 11.
        const int position = people[i].position;
        // the men of the old season: the same squad but the two newest players
        if (i < herrenSize - 2
            && !squadModel->insertTeamSpieler(tHerrenOld->id, herrenSquad.at(i), nummer, position, BX_Util_String()))
            return failed(error, "the squads");
        if (!squadModel->insertTeamSpieler(tHerren->id, herrenSquad.at(i), nummer, position, BX_Util_String()))
            return failed(error, "the squads");
    }
    // Youth numbers start at 10, so the seven youth players wear 10 to 16, each with the position
    // of its own entry after the men.
    for (int i = 0; i < jugendSquad.size(); ++i)
        if (!squadModel->insertTeamSpieler(tJugend->id, jugendSquad.at(i), 10 + i, people[herrenSize + i].position,
                                           BX_Util_String()))
            return failed(error, "the squads");
    if (!submit(squadModel, error))
        return false;

    // --- three recorded games of the men, each side with its players and master row ---
    struct Game
    {
        QDate date;
        BX_DB_Entity *heim;
        BX_DB_Entity *gast;
        BX_DB_Entity *saison;
    };
    const Game games[] = {
        {QDate(2025, 9, 20), tHerren, tGegner1, saisonNew},
        {QDate(2025, 10, 4), tGegner2, tHerren, saisonNew},
        {QDate(2025, 10, 18), tHerren, tGegner2, saisonNew},
    };
    // Attack outcomes are drawn from this list cyclically by the attack's running number k.
    static const int results[] = {eActionTor, eActionTor, eActionFehlwurf, eActionTor, eActionPassfehler,
                                  eActionTor, eAction7m, eActionFehlwurf, eActionTor, eActionTechnischerFehler};
    constexpr int nResults = int(sizeof(results) / sizeof(results[0]));
    int gameIndex = 0;
    for (const Game &g : games) {
        BX_DB_Entity *heim = g.heim;
        BX_DB_Entity *gast = g.gast;
        BX_DB_Entity *spiel = spielModel->insertSpiel(BX_Util_Date(g.date), heim->id, gast->id,
                                                      BX_Util_Time(QTime(19, 30)), g.saison->id, 0, 2);
        if (!spiel)
            return failed(error, "the games");
        // Only the first game inserted sets this field, since it is filled only while still zero.
        if (!ids.firstGame)
            ids.firstGame = spiel->id;
        for (int side = 0; side < 2; ++side) {
            BX_DB_Entity *team = side == 0 ? heim : gast;
            // our own side has its squad; an opponent gets no players, only the master row
            const bool ours = team == tHerren;
            // Only the men's side of each game gets player rows: the first 12 of the 13 men, so
            // the last one never plays.
            const QList<int> squad = ours ? herrenSquad.mid(0, 12) : QList<int>();
            QList<Attack> attacks[2];
            for (int h = 0; h < 2; ++h)
                for (int a = 0; a < 12; ++a) {
                    // k mixes game, side, half and attack so that every side and half gets its own
                    // sequence. For example, game 0, side 0, half 0, attack 0 gives k = 0:
                    // finisher 2, assist 6, result eActionTor.
                    const int k = gameIndex * 7 + side * 5 + h * 3 + a;
                    // The finisher is 2 + k % 10, so rows 2 to 11 finish and the two goalkeeper
                    // rows never do. The assist, every third k, is 2 + (k + 4) % 10 and so never
                    // equals the finisher. Opponents, with no squad, get -1 for both. For example,
                    // game 1, side 1, half 1, attack 11 gives k = 26: finisher 8, no assist,
                    // result eAction7m.
                    attacks[h] << Attack{squad.isEmpty() ? -1 : 2 + k % 10, (k % 3 == 0 && !squad.isEmpty()) ? 2 + (k + 4) % 10 : -1,
                                         results[k % nResults]};
                }
            QList<int> rowIds;
            // Each player's code string holds one segment per attack of both halves, 24 in all, in
            // the same order as the master string.
            for (int p = 0; p < squad.size(); ++p) {
                QString code;
                for (int h = 0; h < 2; ++h)
                    for (int a = 0; a < attacks[h].size(); ++a) {
                        const Attack &at = attacks[h].at(a);
                        const bool finished = at.finisher == p;
                        // Values are non-zero only in the segments this player finished. For
                        // example, attack 3 finished by row 5 gives 420, 350, 500, 250 and the
                        // result. The last field is eActionStatusAngriff for rows 0 to 6 and
                        // eActionStatusPassiv for the rest.
                        code += QStringLiteral("|%1;%2,%3,%4,%5,%6,%7,0,0,0,0")
                                    .arg(h)
                                    .arg(finished ? 300 + 40 * a : 0)
                                    .arg(finished ? 200 + 30 * p : 0)
                                    .arg(finished ? 500 : 0)
                                    .arg(finished ? 100 + 50 * (a % 6) : 0)
                                    .arg(finished ? at.result : 0)
                                    .arg(p < 7 ? eActionStatusAngriff : eActionStatusPassiv);
                    }
                // The row number is p + 1, and the first two rows are stored as goalkeepers.
                BX_DB_Entity *row = rowModel->insertSpielSpieler(spiel->id, squad.at(p), p + 1,
                                                                 p < 2 ? ePlayerTor : ePlayerFeld, code, team->id);
                if (!row)
                    return failed(error, "the game rows");
                rowIds << row->id;
            }
            // Every side, the opponent included, gets a master row with one segment per attack.
            // This makes six master rows over the three games.
            QString master;
            for (int h = 0; h < 2; ++h)
                for (int a = 0; a < attacks[h].size(); ++a) {
                    const Attack &at = attacks[h].at(a);
                    // The finisher and assist are stored as the ids of this side's player rows.
                    // rowIds.value gives 0 for the opponent's -1, and so does an assist equal to
                    // the finisher.
                    master += QStringLiteral("|%1;%2,%3,%4,%5,%6,0,%7,%8,0,0")
                                  .arg(h)
                                  .arg(300 + 40 * a)
                                  .arg(250)
                                  .arg(500)
                                  .arg(100 + 50 * (a % 6))
                                  .arg(at.result)
                                  .arg(at.finisher >= 0 ? rowIds.value(at.finisher) : 0)
                                  .arg(at.assist >= 0 && at.assist != at.finisher ? rowIds.value(at.assist) : 0);
                }
            // The master row has player id 0 and number 0 and is told apart only by ePlayerMaster.
            if (!rowModel->insertSpielSpieler(spiel->id, 0, 0, ePlayerMaster, master, team->id))
                return failed(error, "the game master rows");
        }
        ++gameIndex;
    }
    // The games and all their rows are submitted once, after the three games are inserted.
    if (!submit(spielModel, error) || !submit(rowModel, error))
        return false;
    ids.gameCount = gameIndex;

    // --- trainings of the men on Tuesdays and Thursdays, with attendance ---
    static const int states[] = {1, 1, 1, 2, 1, 1, 3, 1, 1, 1, 4, 1, 1};
    // Three weeks with two days each make 6 appointments: 2 and 4, 9 and 11, 16 and 18 September.
    // Only the second one of the middle week carries the note "Athletik".
    int appointments = 0;
    for (int week = 0; week < 3; ++week) {
        for (const int dayOffset : {0, 2}) {
            const QDate date = QDate(2025, 9, 2).addDays(week * 7 + dayOffset);
            BX_DB_Entity *termin = terminModel->insertTermin(
                BX_Util_Date(date), tHerren->id, 1, BX_Util_Time(QTime(19, 0)), BX_Util_Time(QTime(20, 30)),
                QStringLiteral("Sporthalle am Brontalweg"), week == 1 && dayOffset == 2 ? QStringLiteral("Athletik")
                                                                                       : QString(),
                saisonNew->id);
            if (!termin)
                return failed(error, "the appointments");
            ++appointments;
            for (int i = 0; i < herrenSquad.size(); ++i) {
                // Every man gets an attendance row per appointment, with the state index shifted
                // by week and day and wrapped at 13 entries. For example, in week 0 on the first
                // day, player 3 gets state 2 with the note "kommt später", player 6 state 3 and
                // player 10 state 4.
                const int state = states[(i + week * 3 + dayOffset) % int(sizeof(states) / sizeof(states[0]))];
                if (!attendanceModel->insertTerminSpieler(termin->id, herrenSquad.at(i), state,
                                                          state == 2 ? QStringLiteral("kommt später") : QString()))
                    return failed(error, "the attendance");
            }
        }
    }
    // The attendance is submitted after the appointments it refers to.
    if (!submit(terminModel, error) || !submit(attendanceModel, error))
        return false;
    ids.appointmentCount = appointments;

    // --- one set play in the men's playbook ---
    BX_DB_Entity *alh = alhModel->insertALH(QStringLiteral("Kreuzen Mitte"), positionsangriff->id, QString());
    if (!alh)
        return failed(error, "the set play");
    if (!submit(alhModel, error))
        return false;
    BX_DB_Entity *playbook = playbookModel->insertPlaybook(tHerren->id, alh->id);
    // A null playbook reports itself through failed; a failed submit has already written the
    // model's own error, so only false is returned.
    if (!playbook || !submit(playbookModel, error))
        return playbook ? false : failed(error, "the playbook");
    ids.setPlay = alh->id;

    // --- the video of the first home game, two clips ---
    BX_DB_Entity *video = videoModel->insertVideo(BX_Util_Date(QDate(2025, 9, 20)), tHerren->id, tGegner1->id,
                                                  QStringLiteral("/home/trainer/Videos/heimspiel_nordufer.mp4"),
                                                  QStringLiteral("Heimspiel gegen Nordufer"), saisonNew->id,
                                                  QString());
    // The same split as for the playbook: a missing entity or a failed submit, each with its own
    // message.
    if (!video || !submit(videoModel, error))
        return video ? false : failed(error, "the video");
    ids.video = video->id;
    // The first clip links player index 4 and the playbook entry, the second player index 7 and no
    // playbook (0); either failing insert stops the fill.
    if (!clipModel->insertClip(video->id, BX_Util_Time(QTime(0, 4, 10)), BX_Util_Time(QTime(0, 4, 25)),
                               herrenSquad.at(4), positionsangriff->id, playbook->id,
                               QStringLiteral("Kreuzen gelingt"), 0, 0, 0, 0, 0, {})
        || !clipModel->insertClip(video->id, BX_Util_Time(QTime(0, 12, 3)), BX_Util_Time(QTime(0, 12, 12)),
                                  herrenSquad.at(7), gegenstoss->id, 0, QStringLiteral("Gegenstoss über links"),
                                  0, 0, 0, 0, 0, {}))
        return failed(error, "the clips");
    if (!submit(clipModel, error))
        return false;

    // --- a bookmark of the men ---
    BX_DB_Entity *url = urlModel->insertURL(QStringLiteral("Spielplan"), QStringLiteral("https://example.org/spielplan"),
                                            tHerren->id);
    if (!url || !submit(urlModel, error))
        return url ? false : failed(error, "the bookmark");
    ids.bookmark = url->id;

    // out may be null when a caller only wants the data in the file.
    if (out)
        *out = ids;
    return true;
}

// Creates the database file at path from scratch, fills it and closes it again, returning whether
// the fill succeeded.
bool createClubDatabase(const QString &path, ClubFixture *ids, QString *error)
{
    // An existing file is removed first, so the fixture never adds to an older database; if it
    // cannot be removed, nothing is opened.
    if (QFile::exists(path) && !QFile::remove(path))
        return failed(error, "over the existing file");
    BX_DataBase db(nullptr);
    // An open failure takes its message from the database, not from failed.
    if (!db.initDataBase(path, true)) {
        if (error)
            *error = db.lastOpenError();
        return false;
    }
    const bool ok = fillClubDatabase(db, ids, error);
    // The database is closed whether or not the fill succeeded; a partly filled file stays at
    // path.
    db.closeDataBase();
    return ok;
}

}
