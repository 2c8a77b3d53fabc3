#pragma once
// The table model of attendance states (fixed lookup rows).
#include "BX_DB_TableModel.h"

class BX_DB_TableModelTerminStatus : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTerminStatus(BX_DataBase *dataBase, QObject *parent = nullptr);

    // Writes the row at once with the given id (0: the next id). When
    // the id exists already, the stored row is left as it is and its
    // entity returned. Null when no database is open or the row
    // cannot be written.
    BX_DB_Entity *addTerminStatus(BX_Util_String name, int id);
    // pending row with the next id; null when no database is open
    BX_DB_Entity *insertTerminStatus(BX_Util_String name);
    // pending new name; false when the row is not under the current filter
    bool setTerminStatus(BX_DB_Entity *entity, BX_Util_String name);
};
