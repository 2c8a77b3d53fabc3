/*
 * Table model of playbook rows, each pairing a team id with a set-play id. Rows are written at
 * once or kept pending, each caching a new playbook entity on success, and edits change the stored
 * row first and the entity only when that succeeded.
 */
#include "BX_DB_TableModelPlaybook.h"

#include "BX_DB_EntityPlaybook.h"

#include <QObject>

static QList<QString> labelsPlaybook()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("ALH");
}

BX_DB_TableModelPlaybook::BX_DB_TableModelPlaybook(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityPlaybook, labelsPlaybook(), parent)
{
}

BX_DB_EntityPlaybook *BX_DB_TableModelPlaybook::addPlaybook(int team, int ausloesehandlung)
{
    // The values fill columns 1 and 2 in this order; id 0 means the row was not written and no
    // entity is made.
    const int id = insertRowNow({team, ausloesehandlung}, 0, "No database open for insertion of Playbook");
    if (id == 0)
        return nullptr;
    auto *playbook = new BX_DB_EntityPlaybook(dataBase, id, team, ausloesehandlung);
    cacheEntity(playbook);
    return playbook;
}

BX_DB_EntityPlaybook *BX_DB_TableModelPlaybook::insertPlaybook(int team, int ausloesehandlung)
{
    // Pending row in the model; again 0 means failure.
    const int id = appendPendingRow({team, ausloesehandlung}, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *playbook = new BX_DB_EntityPlaybook(dataBase, id, team, ausloesehandlung);
    cacheEntity(playbook);
    return playbook;
}

bool BX_DB_TableModelPlaybook::setPlaybook(BX_DB_EntityPlaybook *playbook, int team, int ausloesehandlung)
{
    // Both columns go in one pending edit: column 1 the team, column 2 the set play.
    if (!setPendingValues(playbook, {qMakePair(1, QVariant(team)), qMakePair(2, QVariant(ausloesehandlung))},
                          QObject::tr("Das Playbook wurde unter dem aktuellen Filter nicht gefunden. "
                                      "Aenderungen wurden nicht uebernommen.")))
        return false;
    // Reached only when the pending edit succeeded, so the entity matches the row.
    playbook->setTeam(team);
    playbook->setALH(ausloesehandlung);
    return true;
}
