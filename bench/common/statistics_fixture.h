#pragma once
// A generated database for the statistics benchmarks: one team with a large
// squad, many fully recorded games against rotating opponents, and a long
// attendance history. Deterministic for a given size.
#include <QString>

namespace BX_Bench {

struct StatisticsFixtureSize
{
    int games = 100;
    int squad = 16;           // players of the measured team
    int playersPerSide = 12;  // players listed per side in each game
    int slotsPerHalf = 28;    // attack slots of each half
    int appointments = 1500;  // appointments of the team, each with attendance of the whole squad
    // Adds indexes on the reference columns the statistics and the game
    // loading search by (the program's schema has none): for comparison only.
    bool withIndexes = false;
};

struct StatisticsFixtureIds
{
    int team = 1;
    int player = 1; // a squad player listed in every game and at every appointment
};

// Creates the database file (replacing one that exists) and fills it in one
// transaction. Returns false with a reason in `error` when a statement fails.
bool createStatisticsDatabase(const QString &fileName, const StatisticsFixtureSize &size,
                              StatisticsFixtureIds *ids, QString *error);

}
