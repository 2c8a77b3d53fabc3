#pragma once
// The table model of videos.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelVideo : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelVideo(BX_DataBase *dataBase, QObject *parent = nullptr);
};
