#pragma once
// One attendance state. The stored name stays German; the display name is the
// translation of the known seeded names (and of "Nicht erfasst", the state of
// an attendance without a stored state) in the current language.
#include "BX_DB_Entity.h"

class BX_DB_EntityTerminStatus : public BX_DB_Entity
{
public:
    BX_DB_EntityTerminStatus(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityTerminStatus(BX_DataBase *dataBase, int id, const BX_Util_String &name);

    // the display name (translated for the seeded states)
    BX_Util_String name() const override;
    // the stored name as it is in the file
    BX_Util_String storedName() const { return stringValue(1); }

    // The display text of a stored state name; other names are returned unchanged.
    static BX_Util_String translatedName(const QString &name);

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
};
