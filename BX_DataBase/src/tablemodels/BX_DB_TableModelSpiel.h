#pragma once
// The table model of games.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelSpiel : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSpiel(BX_DataBase *dataBase, QObject *parent = nullptr);
};
