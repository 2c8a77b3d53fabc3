#pragma once
// The table model of clip collections.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelSammlung : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSammlung(BX_DataBase *dataBase, QObject *parent = nullptr);
};
