#pragma once
// The table model of set plays.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelALH : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelALH(BX_DataBase *dataBase, QObject *parent = nullptr);
};
