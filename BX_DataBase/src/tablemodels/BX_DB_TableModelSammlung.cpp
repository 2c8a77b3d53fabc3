/*
 * Table model of clip collections, each with a name in column 1 and a code in column 2. New
 * collections are written at once or kept pending, and on success a collection entity is cached
 * for the new id. Edits change the whole row, the name alone or the code alone, always in the
 * stored row first; the entity follows only when that succeeded, and every edit shares one
 * not-found message.
 */
#include "BX_DB_TableModelSammlung.h"

#include "BX_DB_EntitySammlung.h"

#include <QObject>

static QList<QString> labelsSammlung()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Code");
}

BX_DB_TableModelSammlung::BX_DB_TableModelSammlung(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySammlung, labelsSammlung(), parent)
{
}

QString BX_DB_TableModelSammlung::notFoundText()
{
    // Shown by every pending edit of this model when the collection's row is not under the current
    // filter.
    return QObject::tr("Die Sammlung wurde unter dem aktuellen Filter nicht gefunden. "
                       "Aenderungen wurden nicht uebernommen.");
}

BX_DB_EntitySammlung *BX_DB_TableModelSammlung::addSammlung(const BX_Util_String &name, const BX_Util_String &code)
{
    // Name and code are turned into QString, fill columns 1 and 2, and id 0 means nothing was
    // written.
    const int id = insertRowNow({QString(name), QString(code)}, 0, "No database open for insertion of Sammlung");
    if (id == 0)
        return nullptr;
    auto *sammlung = new BX_DB_EntitySammlung(dataBase, id, name, code);
    cacheEntity(sammlung);
    return sammlung;
}

BX_DB_EntitySammlung *BX_DB_TableModelSammlung::insertSammlung(const BX_Util_String &name,
                                                               const BX_Util_String &code)
{
    // Pending row in the model; 0 again means no row and no entity.
    const int id = appendPendingRow({QString(name), QString(code)}, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *sammlung = new BX_DB_EntitySammlung(dataBase, id, name, code);
    cacheEntity(sammlung);
    return sammlung;
}

bool BX_DB_TableModelSammlung::setSammlung(BX_DB_EntitySammlung *sammlung, const BX_Util_String &name,
                                           const BX_Util_String &code)
{
    // Both columns in one pending edit, so name and code change together or not at all.
    if (!setPendingValues(sammlung, {qMakePair(1, QVariant(QString(name))), qMakePair(2, QVariant(QString(code)))},
                          notFoundText()))
        return false;
    sammlung->setName(name);
    sammlung->setCode(code);
    return true;
}

bool BX_DB_TableModelSammlung::setName(BX_DB_EntitySammlung *sammlung, const BX_Util_String &name)
{
    // Writes only column 1 and leaves the code as it is.
    if (!setPendingValues(sammlung, {qMakePair(1, QVariant(QString(name)))}, notFoundText()))
        return false;
    sammlung->setName(name);
    return true;
}

bool BX_DB_TableModelSammlung::setCode(BX_DB_EntitySammlung *sammlung, const BX_Util_String &code)
{
    // Writes only column 2, the code that removalFollowUpsWritten in the clip model checks for
    // pending edits.
    if (!setPendingValues(sammlung, {qMakePair(2, QVariant(QString(code)))}, notFoundText()))
        return false;
    // The entity takes the new code only after the pending edit succeeded.
    sammlung->setCode(code);
    return true;
}
