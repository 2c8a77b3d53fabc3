#pragma once
// The table model of attendances.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelTerminSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTerminSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);
};
