#pragma once
// The table model of team classes.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelMannschaft : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelMannschaft(BX_DataBase *dataBase, QObject *parent = nullptr);

    // Writes the row at once with the next id; null when no database is
    // open or the row cannot be written.
    BX_DB_Entity *addMannschaft(BX_Util_String &name);
    // pending row with the next id; null when no database is open
    BX_DB_Entity *insertMannschaft(BX_Util_String name);
    // pending new name; false when the row is not under the current filter
    bool setMannschaft(BX_DB_Entity *entity, BX_Util_String name);
};
