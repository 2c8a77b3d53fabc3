#pragma once
// The table model of squad memberships.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelTeamSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTeamSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);
};
