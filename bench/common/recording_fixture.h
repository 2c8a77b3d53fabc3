#pragma once
// A generated database of recorded games for the recording benchmark: two
// clubs' teams playing each other again and again, each game with its two
// team rows and a full list of players per side, every half filled with
// attacks, assists, defence actions and field states. Deterministic.
#include <QString>

class BX_DataBase;

namespace BX_Bench {

struct RecordingFixtureSize
{
    int games = 200;
    int playersPerSide = 14;
    int slotsPerHalf = 30;
};

// Fills the open database of the facade (its schema already created) in one
// transaction and lets the models read the new rows. Returns false with a
// reason in `error` when a statement fails.
bool fillRecordingDatabase(BX_DataBase &db, const RecordingFixtureSize &size, QString *error);

}
