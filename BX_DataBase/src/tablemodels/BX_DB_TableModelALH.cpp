/*
 * Adds set-play creation and edits on top of the generic table model, using the columns Name (1),
 * situation (2) and Code (3) after Id (0). addALH writes a row at once and insertALH appends a
 * pending row. Both build an entity from the arguments and cache it. Edits first change the
 * pending row and touch the cached entity only on success. mergeTableReference re-points the
 * situation column during a situation merge.
 */
#include "BX_DB_TableModelALH.h"

#include "BX_DB_EntityALH.h"

#include <QObject>

// Column order here fixes the indexes 1, 2 and 3 used by the setters below, so reordering the
// labels would write values into the wrong columns.
static QList<QString> labelsALH()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Spielsituation")
        << QStringLiteral("Code");
}

BX_DB_TableModelALH::BX_DB_TableModelALH(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityALH, labelsALH(), parent)
{
}

QString BX_DB_TableModelALH::notFoundText()
{
    return QObject::tr("Die Ausloesehandlung wurde unter dem aktuellen Filter nicht gefunden. "
                       "Aenderungen wurden nicht uebernommen.");
}

BX_DB_EntityALH *BX_DB_TableModelALH::addALH(const BX_Util_String &name, int situation, const BX_Util_String &code)
{
    const int id = insertRowNow({QString(name), situation, QString(code)}, 0, "No database open for insertion of ALH");
    // An id of 0 means nothing was written, so no entity is created or cached.
    if (id == 0)
        return nullptr;
    auto *alh = new BX_DB_EntityALH(dataBase, id, name, situation, code);
    cacheEntity(alh);
    return alh;
}

BX_DB_EntityALH *BX_DB_TableModelALH::insertALH(const BX_Util_String &name, int situation,
                                                const BX_Util_String &code)
{
    const int id = appendPendingRow({QString(name), situation, QString(code)}, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    // The entity takes the given values directly rather than reading them back from the row.
    auto *alh = new BX_DB_EntityALH(dataBase, id, name, situation, code);
    cacheEntity(alh);
    return alh;
}

bool BX_DB_TableModelALH::setALH(BX_DB_EntityALH *alh, const BX_Util_String &name, int situation,
                                 const BX_Util_String &code)
{
    if (!setPendingValues(alh,
                          {qMakePair(1, QVariant(QString(name))), qMakePair(2, QVariant(situation)),
                           qMakePair(3, QVariant(QString(code)))},
                          notFoundText()))
        return false;
    // Reached only after the pending row accepted all three columns, so a failed set leaves the
    // cached entity unchanged.
    alh->setName(name);
    alh->setSituation(situation);
    alh->setCode(code);
    return true;
}

bool BX_DB_TableModelALH::setName(BX_DB_EntityALH *alh, const BX_Util_String &name)
{
    if (!setPendingValues(alh, {qMakePair(1, QVariant(QString(name)))}, notFoundText()))
        return false;
    alh->setName(name);
    return true;
}

bool BX_DB_TableModelALH::setSituation(BX_DB_EntityALH *alh, int situation)
{
    if (!setPendingValues(alh, {qMakePair(2, QVariant(situation))}, notFoundText()))
        return false;
    alh->setSituation(situation);
    return true;
}

bool BX_DB_TableModelALH::setCode(BX_DB_EntityALH *alh, const BX_Util_String &code)
{
    if (!setPendingValues(alh, {qMakePair(3, QVariant(QString(code)))}, notFoundText()))
        return false;
    alh->setCode(code);
    return true;
}

bool BX_DB_TableModelALH::mergeTableReference(BX_DB_Entity *row, BX_DB_Entity *kept, BX_DB_Entity *dropped)
{
    if (!dropped || dropped->entityType != eEntitySituation)
        return true; // a set play refers to nothing else that merges
    auto *alh = dynamic_cast<BX_DB_EntityALH *>(row);
    if (!alh || !kept)
        return false;
    // Example: with dropped id 7 and kept id 3, a row whose situation is 7 becomes 3, while a row
    // with 5 is left alone and still counts as success.
    if (alh->intValue(2) != dropped->id)
        return true;
    if (!setPendingValuesQuietly(alh, {qMakePair(2, QVariant(kept->id))}))
        return false;
    alh->setSituation(kept->id);
    return true;
}
