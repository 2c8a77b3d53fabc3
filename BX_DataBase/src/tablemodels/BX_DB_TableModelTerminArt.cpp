/*
 * Keeps appointment kinds as rows of an id and a name, and leaves all the work to the base class's
 * named-row helpers. Add passes the caller's id, insert passes only the name, and set passes a
 * name plus the not-found text, which is shown when the row is outside the current filter.
 */
#include "BX_DB_TableModelTerminArt.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsTerminArt()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelTerminArt::BX_DB_TableModelTerminArt(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTerminArt, labelsTerminArt(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelTerminArt::addTerminArt(BX_Util_String name, int id)
{
    return addNamedRow(name, id, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelTerminArt::insertTerminArt(BX_Util_String name)
{
    return insertNamedRow(name);
}

bool BX_DB_TableModelTerminArt::setTerminArt(BX_DB_Entity *entity, BX_Util_String name)
{
    return setNamedRow(entity, name,
                       QObject::tr("Die TerminArt wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
