/*
 * Builds attendance rows from stored values or from appointment, player, state and remark, kept in
 * column order 0..4, the indices the header's accessors read.
 */
#include "BX_DB_EntityTerminSpieler.h"

#include "BX_Util_Global.h"

BX_DB_EntityTerminSpieler::BX_DB_EntityTerminSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityTerminSpieler, values)
{
}

BX_DB_EntityTerminSpieler::BX_DB_EntityTerminSpieler(BX_DataBase *dataBase, int id, int termin, int spieler,
                                                     int terminStatus, const QString &bemerkung)
    : BX_DB_Entity(dataBase, id, eEntityTerminSpieler, QList<QVariant>{id, termin, spieler, terminStatus, bemerkung})
{
}

BX_Util_String BX_DB_EntityTerminSpieler::statusString() const
{
    // State 0 is checked before any lookup, so it shows the translated "Nicht erfasst" instead of
    // the "-" that a missing row would give.
    if (intValue(3) == 0)
        return BX_Util_Global::trNichtErfasst();
    return nameOrDash(getTerminStatus());
}
