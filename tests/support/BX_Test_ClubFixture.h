#pragma once
// A small, realistic club database written through the program's own table
// models: what journey tests open in the real main window and what the
// bx_fixturegen tool writes for looking at the windows by hand.
//
// Two seasons (2024/25 and 2025/26); the club "TV Brontal" with its men's
// team in both seasons and its youth and women's teams in the newer one; two
// opponents; 20 players with squads; three recorded games; trainings with
// attendance; one set play in a playbook; one video with two clips; one
// bookmark. The content is the same on every run.
#include <QString>

class BX_DataBase;

namespace BX_Test {

struct ClubFixture
{
    int saisonOld = 0;
    int saisonNew = 0;
    int teamHerren = 0;      // TV Brontal Herren I, 2025/26 (the team the journeys work on)
    int teamHerrenOld = 0;   // TV Brontal Herren I, 2024/25
    int teamJugend = 0;      // TV Brontal A-Jugend, 2025/26
    int teamDamen = 0;       // TV Brontal Damen, 2025/26
    int teamGegner1 = 0;     // HSG Nordufer Herren I, 2025/26
    int teamGegner2 = 0;     // SG Tiszapart Herren I, 2025/26
    int firstGame = 0;
    int setPlay = 0;
    int video = 0;
    int bookmark = 0;
    int playerCount = 0;
    int gameCount = 0;
    int appointmentCount = 0;
};

// Fills the (new, empty) database that the facade has open. False with a
// reason in *error when a write fails.
bool fillClubDatabase(BX_DataBase &db, ClubFixture *ids = nullptr, QString *error = nullptr);

// Creates the file (replacing one that exists), fills it and closes it.
bool createClubDatabase(const QString &path, ClubFixture *ids = nullptr, QString *error = nullptr);

}
