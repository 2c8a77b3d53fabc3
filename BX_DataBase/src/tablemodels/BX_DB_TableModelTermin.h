#pragma once
// The table model of appointments.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelTermin : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTermin(BX_DataBase *dataBase, QObject *parent = nullptr);
};
