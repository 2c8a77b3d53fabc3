#pragma once
// The table model of the set plays taken into a team's playbook.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelPlaybook : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelPlaybook(BX_DataBase *dataBase, QObject *parent = nullptr);
};
