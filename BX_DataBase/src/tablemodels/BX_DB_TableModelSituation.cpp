/*
 * Table model of situations, with an id and a name column; adding, inserting and setting all hand
 * the name to the base class's named-row helpers, which do the work.
 */
#include "BX_DB_TableModelSituation.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsSituation()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelSituation::BX_DB_TableModelSituation(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySituation, labelsSituation(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelSituation::addSituation(BX_Util_String &name)
{
    return addNamedRow(name, 0, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelSituation::insertSituation(BX_Util_String name)
{
    return insertNamedRow(name);
}

// Only the not-found text is this model's own; it is the box shown when the row lies outside the
// current filter.
bool BX_DB_TableModelSituation::setSituation(BX_DB_Entity *entity, BX_Util_String name)
{
    return setNamedRow(entity, name,
                       QObject::tr("Die Situation wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
