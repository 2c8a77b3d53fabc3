/*
 * Appointment kind rows hold an id and a stored name. Their display name maps the six seeded names
 * to the current language.
 */
#include "BX_DB_EntityTerminArt.h"

#include "BX_Util_Global.h"

BX_DB_EntityTerminArt::BX_DB_EntityTerminArt(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityTerminArt, values)
{
}

BX_DB_EntityTerminArt::BX_DB_EntityTerminArt(BX_DataBase *dataBase, int id, const BX_Util_String &name)
    : BX_DB_Entity(dataBase, id, eEntityTerminArt, QList<QVariant>{id, QString(name)})
{
}

// Gives an empty string when column 1 holds no value, and otherwise the translated form of the
// stored text.
BX_Util_String BX_DB_EntityTerminArt::name() const
{
    if (!hasValue(1))
        return BX_Util_String();
    return translatedName(values.at(1).toString());
}

// The match is exact. Any other name, such as one a user added, comes back unchanged.
BX_Util_String BX_DB_EntityTerminArt::translatedName(const QString &name)
{
    if (name == BX_Util_Global::strTraining())
        return BX_Util_Global::trTraining();
    if (name == BX_Util_Global::strPunktspiel())
        return BX_Util_Global::trPunktspiel();
    if (name == BX_Util_Global::strPokalspiel())
        return BX_Util_Global::trPokalspiel();
    if (name == BX_Util_Global::strFreundschaftsspiel())
        return BX_Util_Global::trFreundschaftsspiel();
    if (name == BX_Util_Global::strTurnier())
        return BX_Util_Global::trTurnier();
    if (name == BX_Util_Global::strEvent())
        return BX_Util_Global::trEvent();
    return name;
}
