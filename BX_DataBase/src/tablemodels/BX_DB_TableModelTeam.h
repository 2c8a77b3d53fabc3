#pragma once
// The table model of teams: one club's team class in one league and season.
#include "BX_DB_TableModel.h"

class BX_DB_EntityTeam;

class BX_DB_TableModelTeam : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTeam(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntityTeam *addTeam(int verein, int mannschaft, int liga, int saison);
    // pending row with the next id; null when no database is open
    BX_DB_EntityTeam *insertTeam(int verein, int mannschaft, int liga, int saison);
    // pending set of the four references; false for null or a row outside the filter
    bool setTeam(BX_DB_EntityTeam *team, int verein, int mannschaft, int liga, int saison);
    // Whether a stored team has exactly these four references. Reads the
    // file, not the model: pending rows do not count, the filter does not matter.
    bool hasTeam(int verein, int mannschaft, int liga, int saison);
};
