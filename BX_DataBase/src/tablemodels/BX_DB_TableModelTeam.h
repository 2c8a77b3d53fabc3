#pragma once
// The table model of teams.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelTeam : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTeam(BX_DataBase *dataBase, QObject *parent = nullptr);
};
