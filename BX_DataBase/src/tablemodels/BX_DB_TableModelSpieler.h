#pragma once
// The table model of persons.
// The header label "Image Url" belongs to no column of the table.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);
};
