#pragma once
// The table model of clip collections. The code column holds the
// collection's clip list as BX_DB_EntitySammlung::sammlungString writes it;
// the model stores it as given.
#include "BX_DB_TableModel.h"

#include "BX_DB_EntitySammlung.h"

class BX_DB_TableModelSammlung : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSammlung(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row was not written
    BX_DB_EntitySammlung *addSammlung(const BX_Util_String &name, const BX_Util_String &code);
    // pending row with the next id; null when no database is open
    BX_DB_EntitySammlung *insertSammlung(const BX_Util_String &name, const BX_Util_String &code);
    // pending sets; false for null (no message) or a row outside the filter (box)
    bool setSammlung(BX_DB_EntitySammlung *sammlung, const BX_Util_String &name, const BX_Util_String &code);
    bool setName(BX_DB_EntitySammlung *sammlung, const BX_Util_String &name);
    bool setCode(BX_DB_EntitySammlung *sammlung, const BX_Util_String &code);

private:
    static QString notFoundText();
};
