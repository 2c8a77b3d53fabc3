/*
 * Presents the game table model as a six-column list for a league, season, team or club selection.
 * It reads the explorer selection afresh at every call, so filters, row counts and cells follow
 * the selection of the moment. updateSpiel sets the game table's filter by selection kind and
 * resets attached views, and the cells then read games row by row from the filtered table, with
 * one extra last row repeating the column titles. Edits and removals stay pending in the four
 * table models and in removedGames until accept submits them with the selected game's recorded
 * actions, or reject drops them.
 */
#include "BX_DB_ViewModelSpiele.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_ViewModelSelection.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_Time.h"

#include <QSet>
#include <QDate>
#include <QCursor>
#include <QGuiApplication>
#include <QTime>

#include <algorithm>

using G = BX_Util_Global;

namespace {

// These are the kinds for which the list has rows and columns. A game selection is filtered in
// updateSpiel, but rowCount and columnCount give it no list.
bool isListKind(eEntityType kind)
{
    return kind == eEntityLiga || kind == eEntitySaison || kind == eEntityTeam || kind == eEntityVerein;
}

// Compares by type and id rather than by pointer, so two entity objects for the same record count
// as equal; false when either is null.
bool sameEntity(const BX_DB_Entity *a, const BX_DB_Entity *b)
{
    return a && b && a->entityType == b->entityType && a->id == b->id;
}

}

BX_DB_ViewModelSpiele::BX_DB_ViewModelSpiele(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewSpiele, parent)
{
    // Without a database all four model pointers stay null; the methods below check spielTable and
    // spielSpielerTable, and the loops over models() skip nulls.
    if (!dataBase)
        return;
    spielerTable = dataBase->getTableModel(eEntitySpieler);
    teamSpielerTable = dataBase->getTableModel(eEntityTeamSpieler);
    spielSpielerTable = dataBase->getTableModel(eEntitySpielSpieler);
    // qobject_cast leaves spielTable null when the game model is not a BX_DB_TableModelSpiel, and
    // the list then has no game rows.
    spielTable = qobject_cast<BX_DB_TableModelSpiel *>(dataBase->getTableModel(eEntitySpiel));
}

QString BX_DB_ViewModelSpiele::columnTitle(int column)
{
    // Column eLupe and out-of-range values fall to the default and get an empty title.
    switch (column) {
    case eDatum:
        return G::trDatum();
    case eUhrzeit:
        return tr("Uhrzeit");
    case eHeim:
        return tr("Heim");
    case eGast:
        return tr("Gast");
    case eArt:
        return tr("Art");
    default:
        return QString();
    }
}

QString BX_DB_ViewModelSpiele::clubName(const BX_DB_Entity *spiel, bool heim)
{
    if (!spiel)
        return QString();
    // heim picks the home team, otherwise the guest team; the text is that team's club name, not
    // the team's own name.
    const BX_DB_Entity *team = heim ? spiel->getHeim() : spiel->getGast();
    const BX_DB_Entity *verein = team ? team->getVerein() : nullptr;
    return verein ? QString(verein->name()) : QString();
}

QList<BX_DB_TableModel *> BX_DB_ViewModelSpiele::models() const
{
    // This order is the one handed to submitInOneScope and walked by reject and isDirty; entries
    // may be null.
    return {spielerTable, teamSpielerTable, spielSpielerTable, spielTable};
}

bool BX_DB_ViewModelSpiele::hasSelection() const
{
    return BX_DB_ViewModelSelection::read(dataBase).current != nullptr;
}

bool BX_DB_ViewModelSpiele::isListed() const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    return selection.current && isListKind(selection.kind());
}

int BX_DB_ViewModelSpiele::spielRows() const
{
    return spielTable ? spielTable->rowCount() : 0;
}

BX_DB_EntitySpiel *BX_DB_ViewModelSpiele::spielAt(int row) const
{
    // Row spielRows(), the title row, and negative rows yield null, and so does a record of
    // another entity type, so the static_cast below only sees games.
    if (!spielTable || row < 0 || row >= spielTable->rowCount())
        return nullptr;
    BX_DB_Entity *entity = spielTable->getRecord(row);
    if (!entity || entity->entityType != eEntitySpiel)
        return nullptr;
    return static_cast<BX_DB_EntitySpiel *>(entity);
}

// --- the view's operations -------------------------------------------------------------

bool BX_DB_ViewModelSpiele::accept()
{
    // The wait cursor is restored after submitting, whether or not the submit succeeds.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The pending removals move into a local copy; the scope works on that copy, and on failure it
    // is put back.
    const QList<BX_DB_Entity *> removed = removedGames;
    removedGames.clear();
    // One action: the edits of every model, the player rows of removed games
    // and the recorded actions of the selected game land together or not at
    // all. When the recording could not be written the game keeps its
    // changed flag.
    const bool written = submitInOneScope(models(), [this, &removed]() {
        // the player rows of every removed game in one pass
        if (spielSpielerTable && !spielSpielerTable->removeReferringRows(removed))
            return false;
        // The selection is read inside the scope, so the recording written is that of the game
        // selected when accept runs; a game marked removed has none written.
        const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
        if (selection.is(eEntitySpiel) && !selection.current->isRemoved())
            return static_cast<BX_DB_EntitySpiel *>(selection.current)->writeChangesToTables();
        return true;
    });
    QGuiApplication::restoreOverrideCursor();
    // refused: the removals stay pending, and a retry removes their
    // game-player rows again
    if (!written)
        removedGames = removed;
    return written;
}

bool BX_DB_ViewModelSpiele::reject()
{
    // Pending removals are forgotten before the models revert, so a later accept does not remove
    // player rows for those games.
    removedGames.clear();
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // Only a selected game's loaded recording is cleared, and this happens before the table models
    // revert.
    if (selection.is(eEntitySpiel))
        static_cast<BX_DB_EntitySpiel *>(selection.current)->clear();
    for (BX_DB_TableModel *model : models()) {
        if (model && model->isDirty())
            model->revertModel();
    }
    return true;
}

bool BX_DB_ViewModelSpiele::isDirty() const
{
    for (BX_DB_TableModel *model : models()) {
        if (model && model->isDirty())
            return true;
    }
    // The selected game's unsaved recording counts as dirty even when every table model is clean.
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (selection.is(eEntitySpiel))
        return static_cast<BX_DB_EntitySpiel *>(selection.current)->isChanged();
    return false;
}

bool BX_DB_ViewModelSpiele::updateSpiel()
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current || !spielTable) {
        // nothing to list any more: attached views drop the old rows
        beginResetModel();
        endResetModel();
        // A selection without a game table still reports true after the reset; false only when
        // nothing is selected.
        return selection.current != nullptr;
    }
    // The filter change and the fetch both sit between begin and end of the reset, so attached
    // views re-read rows only after both.
    beginResetModel();
    switch (selection.kind()) {
    case eEntityLiga:
        spielTable->setSaisonLigaHeimGastFilter(selection.parent, selection.current);
        break;
    case eEntitySaison:
        spielTable->setSaisonHeimGastFilter(selection.current);
        break;
    case eEntitySpiel:
        // A game selection filters by home and guest with its parent entity, the way a team
        // selection does with the team itself.
        spielTable->setHeimGastFilter(selection.parent);
        break;
    case eEntityTeam:
        spielTable->setHeimGastFilter(selection.current);
        break;
    case eEntityVerein:
        spielTable->setSaisonVereinHeimGastFilter(selection.parent, selection.current);
        break;
    default:
        // Any other kind keeps the filter set before.
        break;
    }
    // Every matching row is fetched before the reset ends, so the first rowCount afterwards
    // already counts them.
    spielTable->fetchAllRows();
    endResetModel();
    return true;
}

bool BX_DB_ViewModelSpiele::removeRows(QSet<int> &rows, QSet<BX_DB_Entity *> &entities)
{
    // Outside a list selection nothing is removed, yet true is returned.
    if (!spielTable || !isListed())
        return true;
    QList<BX_DB_Entity *> games;
    for (int row : std::as_const(rows)) {
        // Rows are game-table rows; the title row and other out-of-range rows are skipped, as are
        // games already marked removed.
        if (row < 0 || row >= spielTable->rowCount())
            continue;
        BX_DB_Entity *spiel = spielTable->getRecord(row);
        if (spiel && !spiel->isRemoved())
            games.append(spiel);
    }
    beginResetModel();
    // through the entities, so a removed game is parked and never served
    // again as if it still existed
    spielTable->removeEntities(games);
    endResetModel();
    // known keeps removedGames free of duplicates, while entities receives every game removed by
    // this call.
    const QSet<BX_DB_Entity *> known(removedGames.cbegin(), removedGames.cend());
    for (BX_DB_Entity *spiel : std::as_const(games)) {
        entities.insert(spiel);
        if (!known.contains(spiel))
            removedGames.append(spiel);
    }
    return true;
}

bool BX_DB_ViewModelSpiele::setEntity(const QModelIndex &index)
{
    // An index of the games view's sorting proxy is mapped to its source row first; an index of
    // any other model is ignored and still returns true.
    QModelIndex source = index;
    BX_DB_SortTableModel *proxy = dataBase ? dataBase->getSortViewModel(eViewSpiele) : nullptr;
    if (proxy && index.model() == proxy)
        source = proxy->mapToSource(index);
    else if (index.model() != this)
        return true;
    BX_DB_EntitySpiel *spiel = spielAt(source.row());
    if (!spiel)
        return true;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // The home team is opened by default; when the selected team plays in the game as home or
    // guest, that team is opened instead. Example: team T selected, game T2 against T opens T, not
    // T2.
    BX_DB_Entity *team = spiel->getHeim();
    if (selection.is(eEntityTeam)
        && (sameEntity(selection.current, spiel->getHeim()) || sameEntity(selection.current, spiel->getGast())))
        team = selection.current;
    emit teamEntityChanged(team, spiel, eSignalChildrenChanged);
    return true;
}

// --- item model ------------------------------------------------------------------------

int BX_DB_ViewModelSpiele::rowCount(const QModelIndex &parent) const
{
    // One row more than the games, the last repeating the column titles. Example: 3 games give
    // rows 0 to 2 as games and row 3 as titles; 0 rows outside a list selection.
    if (parent.isValid() || !isListed())
        return 0;
    return spielRows() + 1;
}

int BX_DB_ViewModelSpiele::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !isListed())
        return 0;
    return eColumnCount;
}

QVariant BX_DB_ViewModelSpiele::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || !isListed())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    // The title row takes its cells from headerData, so its column 0 stays empty.
    if (row == spielRows())
        return headerData(column, Qt::Horizontal, Qt::DisplayRole);
    const BX_DB_EntitySpiel *spiel = spielAt(row);
    if (!spiel)
        return QVariant();
    switch (column) {
    case eDatum:
        // The date uses the shown language's local format.
        return spiel->datum().localString(shownLanguage());
    case eUhrzeit:
        return spiel->uhrzeit().hhmmString();
    case eHeim:
        return clubName(spiel, true);
    case eGast:
        return clubName(spiel, false);
    case eArt: {
        const BX_DB_Entity *art = spiel->getTerminArt();
        // A game without an appointment kind shows the translated default game-kind text.
        return art ? QString(art->name()) : QString(G::trEntrySpielArt());
    }
    default:
        return QVariant();
    }
}

bool BX_DB_ViewModelSpiele::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current)
        return false;
    // On a non-list selection, and on the magnifier column below, the edit is accepted without
    // changing anything.
    if (!isListKind(selection.kind()))
        return true;
    const int column = index.column();
    if (column == eLupe)
        return true;
    // Home and guest cannot be edited here and report false.
    if (column != eDatum && column != eUhrzeit && column != eArt)
        return false;
    BX_DB_EntitySpiel *spiel = spielAt(index.row());
    if (!spiel || !spielTable)
        return false;
    switch (column) {
    case eDatum: {
        const QDate date = QDate::fromString(value.toString(), Qt::TextDate);
        // an unreadable text would store an empty date
        if (!date.isValid())
            return false;
        spielTable->setDatum(spiel, BX_Util_Date(date));
        break;
    }
    case eUhrzeit: {
        const QTime time = QTime::fromString(value.toString(), Qt::TextDate);
        // An unreadable time likewise leaves the game unchanged.
        if (!time.isValid())
            return false;
        spielTable->setUhrzeit(spiel, BX_Util_Time(time));
        break;
    }
    default:
        // Only eArt reaches here; its value is taken as an integer, and a non-number gives 0.
        spielTable->setTerminArt(spiel, value.toInt());
        break;
    }
    // modelChanged is emitted only after an edit reached the table model.
    emit modelChanged();
    return true;
}

QVariant BX_DB_ViewModelSpiele::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current)
        return QVariant();
    const bool listed = isListKind(selection.kind());
    if (orientation == Qt::Horizontal) {
        // The magnifier column and out-of-range sections get no title.
        if (!listed || section <= 0 || section >= eColumnCount)
            return QVariant();
        return columnTitle(section);
    }
    // Vertical headers give 0 outside a list selection, the table's own header for game rows, and
    // nothing for the title row.
    if (!listed)
        return 0;
    if (section >= 0 && section < spielRows())
        return spielTable->headerData(section, Qt::Vertical, Qt::DisplayRole);
    return QVariant();
}

Qt::ItemFlags BX_DB_ViewModelSpiele::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    // Every cell, including the magnifier and the title row, is flagged editable; setData decides
    // what an edit changes.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
