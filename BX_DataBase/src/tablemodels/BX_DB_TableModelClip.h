#pragma once
// The table model of the scenes cut out of videos.
// From "Start" on, each label heads the column before the one it names;
// stored files and exports rely on these headers, so they stay as they are.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelClip : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelClip(BX_DataBase *dataBase, QObject *parent = nullptr);
};
