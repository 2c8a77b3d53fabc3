#pragma once
// The table model of the set plays taken into a team's playbook.
#include "BX_DB_TableModel.h"

#include "BX_DB_EntityPlaybook.h"

class BX_DB_TableModelPlaybook : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelPlaybook(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row was not written
    BX_DB_EntityPlaybook *addPlaybook(int team, int ausloesehandlung);
    // pending row with the next id; null when no database is open
    BX_DB_EntityPlaybook *insertPlaybook(int team, int ausloesehandlung);
    // pending set; false for null (no message) or a row outside the filter (box)
    bool setPlaybook(BX_DB_EntityPlaybook *playbook, int team, int ausloesehandlung);
};
