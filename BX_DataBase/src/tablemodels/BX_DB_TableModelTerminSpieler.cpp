/*
 * Keeps attendance rows: an appointment id, a player id, a status and a remark. addTerminSpieler
 * writes a row at once. The id overload of insertTerminSpieler adds a pending row with no checks.
 * The name overload resolves the player, refuses a pair that already exists with an information
 * box, and then calls the id overload. The setters write pending column values through setColumns
 * and update the cached entity only when that worked.
 */
#include "BX_DB_TableModelTerminSpieler.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModelRows.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_MessageBox.h"

#include <QObject>

static QList<QString> labelsTerminSpieler()
{
    // Each label's index is the column number the setters pass: Termin is 1, Spieler 2, Status 3
    // and Bemerkung 4.
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Termin")
        << QStringLiteral("Spieler")
        << QStringLiteral("Status")
        << QStringLiteral("Bemerkung");
}

BX_DB_TableModelTerminSpieler::BX_DB_TableModelTerminSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTerminSpieler, labelsTerminSpieler(), parent)
{
    // the attendance of removed appointments goes as thousands of pending
    // removals, and every cell read would count them again
    keepRowCount();
}

BX_DB_EntityTerminSpieler *BX_DB_TableModelTerminSpieler::addTerminSpieler(int termin, int spieler,
                                                                            int terminStatus,
                                                                            BX_Util_String bemerkung)
{
    // insertRowNow gives the new id, or 0 when nothing was written; only a real id gets an entity
    // built and cached.
    const int id = insertRowNow({termin, spieler, terminStatus, QString(bemerkung)}, 0,
                                "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTerminSpieler(dataBase, id, termin, spieler, terminStatus, bemerkung);
    cacheEntity(entity);
    return entity;
}

bool BX_DB_TableModelTerminSpieler::hasTerminSpieler(int termin, int spieler)
{
    // Compares column 1 (appointment) and column 2 (player) through hasIdPair; unlike the squad
    // model, there is no cached lookup, so every call goes there.
    return BX_DB_TableModelRows::hasIdPair(this, 1, termin, 2, spieler);
}

BX_DB_EntityTerminSpieler *BX_DB_TableModelTerminSpieler::insertTerminSpieler(int termin, BX_Util_String name,
                                                                               int terminStatus,
                                                                               BX_Util_String bemerkung)
{
    // A failed cast or a name lookup that gives no player ends with null and no message from this
    // model.
    auto *players = dataBase ? qobject_cast<BX_DB_TableModelSpieler *>(dataBase->getTableModel(eEntitySpieler))
                             : nullptr;
    if (!players)
        return nullptr;
    BX_DB_EntitySpieler *player = players->getSpielerWithName(name);
    if (!player)
        return nullptr;
    if (hasTerminSpieler(termin, player->id)) {
        // The duplicate is reported with an information box and an Ok button, where the squad
        // model uses a toast.
        BX_Util_MessageBox::information(QObject::tr("Spieler ist bereits im ausgewaehlten Termin."),
                                        QMessageBox::Ok);
        return nullptr;
    }
    // Only this overload checks for duplicates; the id overload appends whatever pair it is given.
    return insertTerminSpieler(termin, player->id, terminStatus, bemerkung);
}

BX_DB_EntityTerminSpieler *BX_DB_TableModelTerminSpieler::insertTerminSpieler(int termin, int spieler,
                                                                               int terminStatus,
                                                                               BX_Util_String bemerkung)
{
    // The values go in column order; 0 back from appendPendingRow means no pending row and no
    // entity.
    const int id = appendPendingRow({termin, spieler, terminStatus, QString(bemerkung)},
                                    "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTerminSpieler(dataBase, id, termin, spieler, terminStatus, bemerkung);
    cacheEntity(entity);
    return entity;
}

bool BX_DB_TableModelTerminSpieler::setColumns(BX_DB_EntityTerminSpieler *entry,
                                               const QList<QPair<int, QVariant>> &columnValues)
{
    return setPendingValues(entry, columnValues,
                            QObject::tr("Der Termin-Spieler wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelTerminSpieler::setTerminSpieler(BX_DB_EntityTerminSpieler *entry, int termin, int spieler,
                                                     int terminStatus, BX_Util_String bemerkung)
{
    // All four columns go in one call; the entity changes only after it returned true.
    if (!setColumns(entry, {{1, termin}, {2, spieler}, {3, terminStatus}, {4, QString(bemerkung)}}))
        return false;
    entry->setTermin(termin);
    entry->setSpieler(spieler);
    entry->setStatus(terminStatus);
    entry->setBemerkung(bemerkung);
    return true;
}

bool BX_DB_TableModelTerminSpieler::setTermin(BX_DB_EntityTerminSpieler *entry, int termin)
{
    if (!setColumns(entry, {{1, termin}}))
        return false;
    entry->setTermin(termin);
    return true;
}

bool BX_DB_TableModelTerminSpieler::setSpieler(BX_DB_EntityTerminSpieler *entry, int spieler)
{
    if (!setColumns(entry, {{2, spieler}}))
        return false;
    entry->setSpieler(spieler);
    return true;
}

bool BX_DB_TableModelTerminSpieler::setStatus(BX_DB_EntityTerminSpieler *entry, int terminStatus)
{
    // Column 3 holds the status id; on the entity it is set through setStatus.
    if (!setColumns(entry, {{3, terminStatus}}))
        return false;
    entry->setStatus(terminStatus);
    return true;
}

bool BX_DB_TableModelTerminSpieler::setBemerkung(BX_DB_EntityTerminSpieler *entry, BX_Util_String bemerkung)
{
    if (!setColumns(entry, {{4, QString(bemerkung)}}))
        return false;
    entry->setBemerkung(bemerkung);
    return true;
}
