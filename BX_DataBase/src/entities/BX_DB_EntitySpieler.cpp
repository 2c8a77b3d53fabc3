/*
 * Builds a person row either from stored column values or from single fields. The field
 * constructor orders them as id, name, height, weight, date as a standard string and remark, the
 * column indices the header's getters and setters use.
 */
#include "BX_DB_EntitySpieler.h"

BX_DB_EntitySpieler::BX_DB_EntitySpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySpieler, values)
{
}

BX_DB_EntitySpieler::BX_DB_EntitySpieler(BX_DataBase *dataBase, int id, const BX_Util_String &name, int groesse,
                                         int gewicht, const BX_Util_Date &datum, const BX_Util_String &bemerkung)
    : BX_DB_Entity(dataBase, id, eEntitySpieler,
                   QList<QVariant>{id, QString(name), groesse, gewicht, datum.standardString(), QString(bemerkung)})
{
}

BX_DB_EntitySpieler::~BX_DB_EntitySpieler() = default;
