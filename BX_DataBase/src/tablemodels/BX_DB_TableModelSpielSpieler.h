#pragma once
// The table model of a side's or a player's record in a game.
// Five labels for seven columns: code and team keep their field names.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelSpielSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSpielSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);
};
