/*
 * Builds attendance-state rows, kept as id and name, and gives their display names.
 */
#include "BX_DB_EntityTerminStatus.h"

#include "BX_Util_Global.h"

BX_DB_EntityTerminStatus::BX_DB_EntityTerminStatus(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityTerminStatus, values)
{
}

BX_DB_EntityTerminStatus::BX_DB_EntityTerminStatus(BX_DataBase *dataBase, int id, const BX_Util_String &name)
    : BX_DB_Entity(dataBase, id, eEntityTerminStatus, QList<QVariant>{id, QString(name)})
{
}

// Returns an empty string when column 1 is absent. Otherwise the stored German name goes through
// translatedName.
BX_Util_String BX_DB_EntityTerminStatus::name() const
{
    if (!hasValue(1))
        return BX_Util_String();
    return translatedName(values.at(1).toString());
}

// "Nicht erfasst" is included, so a stored state with that name shows the same text that
// attendance rows show for state 0.
BX_Util_String BX_DB_EntityTerminStatus::translatedName(const QString &name)
{
    if (name == BX_Util_Global::strNichtErfasst())
        return BX_Util_Global::trNichtErfasst();
    if (name == BX_Util_Global::strAnwesend())
        return BX_Util_Global::trAnwesend();
    if (name == BX_Util_Global::strPassiv())
        return BX_Util_Global::trPassiv();
    if (name == BX_Util_Global::strEntschuldigt())
        return BX_Util_Global::trEntschuldigt();
    if (name == BX_Util_Global::strUnentschuldigt())
        return BX_Util_Global::trUnentschuldigt();
    if (name == BX_Util_Global::strVerletzt())
        return BX_Util_Global::trVerletzt();
    return name;
}
