#pragma once
// The table model of set plays.
#include "BX_DB_TableModel.h"

#include "BX_DB_EntityALH.h"

class BX_DB_TableModelALH : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelALH(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row was not written
    BX_DB_EntityALH *addALH(const BX_Util_String &name, int situation, const BX_Util_String &code);
    // pending row with the next id; null when no database is open
    BX_DB_EntityALH *insertALH(const BX_Util_String &name, int situation, const BX_Util_String &code);
    // pending sets: false for a null set play (no message) and when its row
    // is not under the current filter (the not-found box)
    bool setALH(BX_DB_EntityALH *alh, const BX_Util_String &name, int situation, const BX_Util_String &code);
    bool setName(BX_DB_EntityALH *alh, const BX_Util_String &name);
    bool setSituation(BX_DB_EntityALH *alh, int situation);
    bool setCode(BX_DB_EntityALH *alh, const BX_Util_String &code);

    // Merging two situations re-points the set play to the kept one. No
    // message box (it runs in a loop); false when the row was not found.
    bool mergeTableReference(BX_DB_Entity *row, BX_DB_Entity *kept, BX_DB_Entity *dropped) override;

private:
    static QString notFoundText();
};
