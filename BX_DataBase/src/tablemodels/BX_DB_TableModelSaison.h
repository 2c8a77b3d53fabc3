#pragma once
// The table model of seasons.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelSaison : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSaison(BX_DataBase *dataBase, QObject *parent = nullptr);

    // Writes the row at once with the next id; null when no database is
    // open or the row cannot be written.
    BX_DB_Entity *addSaison(BX_Util_String &name);
    // pending row with the next id; null when no database is open
    BX_DB_Entity *insertSaison(BX_Util_String name);
    // pending new name; false when the row is not under the current filter
    bool setSaison(BX_DB_Entity *entity, BX_Util_String name);
};
