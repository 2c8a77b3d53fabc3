#pragma once
// Writes a large, realistic club archive through the program's own table
// models (pending inserts, submitted in batches): seasons, leagues, clubs,
// team classes, teams with their squads, players, games with both sides'
// recorded actions, appointments with every squad player's attendance, set
// plays with their playbook rows, videos and clips.
//
//   BX_Bench_Archive archive;
//   if (!archive.generate(path))            // full size: scale 1.0
//       qFatal("%s", qPrintable(archive.lastError()));
//   archive.gameIds(); archive.playerIds(); ...
//
// At scale 1.0: 10 seasons, 60 teams, 1,000 players, 1,200 games with both
// squads, 6,000 appointments with attendance, 300 set plays, 500 videos,
// 20,000 clips. Other scales multiply every count (at least 1 of each; at
// least 2 teams per season so that games have two sides). The content is
// the same for the same scale (fixed random seed).
#include <QList>
#include <QString>

class BX_DataBase;

class BX_Bench_Archive
{
public:
    // Creates a new file at path (an existing file is replaced) and fills
    // it; false with lastError() when anything fails.
    bool generate(const QString &path, double scale = 1.0);
    // Fills the database the facade has open (normally a new, empty one).
    bool generate(BX_DataBase &db, double scale = 1.0);

    QString lastError() const { return error; }
    double secondsTaken() const { return seconds; }
    // one line per table: its name and the number of rows written
    QString summary() const;

    const QList<int> &seasonIds() const { return saisons; }
    const QList<int> &teamIds() const { return teams; }          // season after season
    const QList<int> &playerIds() const { return spieler; }
    const QList<int> &squadIds() const { return teamSpieler; }
    const QList<int> &gameIds() const { return spiele; }
    const QList<int> &gamePlayerIds() const { return spielSpieler; }
    const QList<int> &appointmentIds() const { return termine; }
    const QList<int> &attendanceIds() const { return terminSpieler; }
    const QList<int> &setPlayIds() const { return alhs; }
    const QList<int> &playbookIds() const { return playbooks; }
    const QList<int> &videoIds() const { return videos; }
    const QList<int> &clipIds() const { return clips; }
    const QList<int> &situationIds() const { return situationen; }
    // the players of a team's squad, by the team's index in teamIds()
    QList<int> squadOf(int teamIndex) const { return squads.value(teamIndex); }
    // the two teams of a game, by the game's index in gameIds()
    int homeTeamOf(int gameIndex) const { return gameHome.value(gameIndex); }
    int guestTeamOf(int gameIndex) const { return gameGuest.value(gameIndex); }

private:
    bool fail(const QString &text);
    bool writeNames(BX_DataBase &db);
    bool writeTeams(BX_DataBase &db);
    bool writePlayers(BX_DataBase &db);
    bool writeGames(BX_DataBase &db);
    bool writeAppointments(BX_DataBase &db);
    bool writeSetPlays(BX_DataBase &db);
    bool writeVideos(BX_DataBase &db);
    void clear();

    double scale = 1.0;
    QString error;
    double seconds = 0;
    unsigned int rng = 1;
    int next(int bound); // 0 .. bound-1, deterministic

    QList<int> saisons, ligen, vereine, mannschaften, situationen;
    QList<int> teams, spieler, teamSpieler, spiele, spielSpieler, termine, terminSpieler;
    QList<int> alhs, playbooks, videos, clips;
    QList<QList<int>> squads;     // per team index: player ids
    QList<int> teamSeason;        // per team index: index into saisons
    QList<int> gameHome, gameGuest;
};
