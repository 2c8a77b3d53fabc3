/*
 * Table model of clubs with the columns Id and Name. Each method hands its work to a named-row
 * helper of the base class: addVerein writes the row at once, insertVerein queues a pending row,
 * and setVerein queues a rename that shows the given message when the row is not under the current
 * filter.
 */
#include "BX_DB_TableModelVerein.h"

#include "BX_DB_Entity.h"

#include <QObject>

static QList<QString> labelsVerein()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name");
}

BX_DB_TableModelVerein::BX_DB_TableModelVerein(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityVerein, labelsVerein(), parent)
{
}

BX_DB_Entity *BX_DB_TableModelVerein::addVerein(BX_Util_String &name)
{
    return addNamedRow(name, 0, "No database open for insertion of ALH");
}

BX_DB_Entity *BX_DB_TableModelVerein::insertVerein(BX_Util_String name)
{
    return insertNamedRow(name);
}

bool BX_DB_TableModelVerein::setVerein(BX_DB_Entity *entity, BX_Util_String name)
{
    return setNamedRow(entity, name,
                       QObject::tr("Die Verein wurde unter dem aktuellen Filter nicht gefunden. "
                                   "Aenderungen wurden nicht uebernommen."));
}
