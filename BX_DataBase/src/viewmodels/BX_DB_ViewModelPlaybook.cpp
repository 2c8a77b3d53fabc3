/*
 * Shows the playbook entries, each a team's set play, as one table whose columns follow the kind
 * of the explorer's current selection and, for a season, the explorer mode. Each view row is the
 * playbook table model's row of the same number, and updatePlaybook filters that table model by
 * the selection. Cells are read through each entry's team and set play. Edits go to the set-play
 * and situation table models. accept submits the three table models in one transaction, while
 * reject reverts whichever of them are dirty.
 */
#include "BX_DB_ViewModelPlaybook.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QObject>

namespace {

// the name or value of a text that holds nothing but blanks
bool isBlank(const QString &text)
{
    // Text made only of spaces or tabs counts as blank, the same as empty text.
    return text.trimmed().isEmpty();
}

bool holdsInteger(const QVariant &value)
{
    // Only integer-typed variants count, so a string such as "3" is taken as text by setData, not
    // as a situation id.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

BX_DB_ViewModelPlaybook::BX_DB_ViewModelPlaybook(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewPlaybook, parent)
{
    // Without a facade the table-model pointers are not set here, and qobject_cast yields null for
    // a table model of another class; the methods check these pointers before use.
    if (dataBase) {
        playbooks = qobject_cast<BX_DB_TableModelPlaybook *>(dataBase->getTableModel(eEntityPlaybook));
        alhs = qobject_cast<BX_DB_TableModelALH *>(dataBase->getTableModel(eEntityALH));
        situations = qobject_cast<BX_DB_TableModelSituation *>(dataBase->getTableModel(eEntitySituation));
    }
}

// --- selection ----------------------------------------------------------------------

BX_DB_Entity *BX_DB_ViewModelPlaybook::currentSelection() const
{
    return BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
}

BX_DB_Entity *BX_DB_ViewModelPlaybook::parentSelection() const
{
    return BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
}

int BX_DB_ViewModelPlaybook::explorerMode() const
{
    BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    // -1 when there is no facade or no current-selection state.
    return current ? current->currentExplorerMode : -1;
}

bool BX_DB_ViewModelPlaybook::isEditableSelection() const
{
    const BX_DB_Entity *selection = currentSelection();
    if (!selection)
        return false;
    // Only league, season, team and club selections allow removing rows and show the playbook's
    // row headers.
    switch (selection->entityType) {
    case eEntityLiga:
    case eEntitySaison:
    case eEntityTeam:
    case eEntityVerein:
        return true;
    default:
        return false;
    }
}

// --- layout -------------------------------------------------------------------------

QList<BX_DB_ViewModelPlaybook::eColumn> BX_DB_ViewModelPlaybook::columnLayout(eEntityType kind, int explorerMode)
{
    // For example, a season in explorer mode 1 gives five columns: Lupe, club, team, name and
    // situation. Every other mode gives league, club, name and situation after the Lupe column. An
    // unknown kind gives no columns.
    switch (kind) {
    case eEntityLiga:
        return {eColumnLupe, eColumnVerein, eColumnName, eColumnSituation};
    case eEntityVerein:
        return {eColumnLupe, eColumnMannschaft, eColumnName, eColumnSituation};
    case eEntitySaison:
        if (explorerMode == 1) // teams grouped by club
            return {eColumnLupe, eColumnVerein, eColumnMannschaft, eColumnName, eColumnSituation};
        return {eColumnLupe, eColumnLiga, eColumnVerein, eColumnName, eColumnSituation};
    case eEntityTeam:
        return {eColumnLupe, eColumnName, eColumnSituation};
    case eEntityALH:
        return {eColumnName, eColumnSituation, eColumnEmpty};
    default:
        return {};
    }
}

QList<BX_DB_ViewModelPlaybook::eColumn> BX_DB_ViewModelPlaybook::columnLayout() const
{
    const BX_DB_Entity *selection = currentSelection();
    // Without a selection the table has no columns at all.
    if (!selection)
        return {};
    return columnLayout(selection->entityType, explorerMode());
}

BX_DB_ViewModelPlaybook::eColumn BX_DB_ViewModelPlaybook::columnKind(int column) const
{
    const QList<eColumn> layout = columnLayout();
    // A column outside the layout is eColumnNone, for which data and headerData return nothing.
    if (column < 0 || column >= layout.size())
        return eColumnNone;
    return layout.at(column);
}

int BX_DB_ViewModelPlaybook::playbookColumn(int column) const
{
    // Maps a view column to the field setData edits: 0 for the set-play name, 1 for its situation,
    // -1 for all others. For example, column 3 of the season layout above is eColumnName and maps
    // to 0.
    switch (columnKind(column)) {
    case eColumnName:
        return 0;
    case eColumnSituation:
        return 1;
    default:
        return -1;
    }
}

// --- rows -----------------------------------------------------------------------------

int BX_DB_ViewModelPlaybook::modelRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    if (index.model() == this)
        return index.row();
    // Unlike sourceRow, the proxy's source model is not checked here, and an index that maps to
    // nothing gives -1.
    BX_DB_SortTableModel *proxy = dataBase ? dataBase->getSortViewModel(eViewPlaybook) : nullptr;
    if (proxy && index.model() == proxy) {
        const QModelIndex source = proxy->mapToSource(index);
        return source.isValid() ? source.row() : -1;
    }
    return -1;
}

BX_DB_Entity *BX_DB_ViewModelPlaybook::entryOfRow(int row) const
{
    // View rows are playbook-table rows one to one, so only the bounds are checked.
    if (!playbooks || row < 0 || row >= playbooks->rowCount())
        return nullptr;
    return playbooks->getRecord(row);
}

bool BX_DB_ViewModelPlaybook::openEntryOfRow(int row)
{
    BX_DB_Entity *entry = entryOfRow(row);
    // A row with no entry emits nothing and reports false.
    if (!entry)
        return false;
    // the set play is opened, not the playbook entry
    emit teamEntityChanged(entry->getTeam(), entry->getALH(), eSignalChildrenChanged);
    return true;
}

bool BX_DB_ViewModelPlaybook::setEntity(const QModelIndex &index)
{
    // The result of opening is dropped: setEntity reports true even for a row without an entry.
    openEntryOfRow(modelRow(index));
    return true;
}

// --- filter, accept, reject -----------------------------------------------------------

bool BX_DB_ViewModelPlaybook::updatePlaybook()
{
    BX_DB_Entity *selection = currentSelection();
    // With nothing to filter, the update still reports success.
    if (!playbooks || !selection)
        return true;
    switch (selection->entityType) {
    case eEntityLiga:
        // League and club filters take the parent selection along with the selection itself.
        playbooks->setSaisonLigaFilter(parentSelection(), selection);
        break;
    case eEntityVerein:
        playbooks->setSaisonVereinFilter(parentSelection(), selection);
        break;
    case eEntitySaison:
        playbooks->setSaisonFilter(selection);
        break;
    case eEntityTeam:
        playbooks->setEntityFilter(selection);
        break;
    default:
        break; // the filter stays as it is
    }
    return true;
}

bool BX_DB_ViewModelPlaybook::isDirty() const
{
    // Dirty when any of the three table models holds unsubmitted changes.
    return (situations && situations->isDirty()) || (alhs && alhs->isDirty())
        || (playbooks && playbooks->isDirty());
}

bool BX_DB_ViewModelPlaybook::clearClipReferencesOfRemovedEntries()
{
    BX_DB_TableModel *clips = dataBase ? dataBase->getTableModel(eEntityClip) : nullptr;
    if (!playbooks || !clips)
        return true;
    // All rows are fetched first, so the scan sees rows not yet loaded as well.
    playbooks->fetchAllRows();
    QList<BX_DB_Entity *> removed;
    for (int row = 0; row < playbooks->rowCount(); ++row) {
        // A row marked for removal shows "!" in the playbook model's vertical header, and only
        // those rows are collected.
        if (playbooks->headerData(row, Qt::Vertical).toString() != QLatin1String("!"))
            continue;
        if (BX_DB_Entity *entry = playbooks->getRecord(row))
            removed << entry;
    }
    // a clip must not keep pointing at an entry that is gone (columns
    // "playbook" and "playbook2"): cleared for all of them at once; the
    // clips are touched only when one does
    return clips->removeReference(removed);
}

bool BX_DB_ViewModelPlaybook::accept()
{
    if (!dataBase)
        return false;
    // Nothing changed: success without opening a transaction.
    if (!isDirty())
        return true;
    if (!dataBase->beginTransaction())
        return false;
    bool ok = true;
    // Situations are submitted first, then set plays, then the clip cleanup and the playbook rows.
    // After the first failure the later steps are skipped.
    if (ok && situations && situations->isDirty())
        ok = situations->submitModel();
    if (ok && alhs && alhs->isDirty())
        ok = alhs->submitModel();
    if (ok && playbooks && playbooks->isDirty()) {
        ok = clearClipReferencesOfRemovedEntries();
        if (ok)
            ok = playbooks->submitModel();
    }
    // Any failed step rolls the whole transaction back, the clip cleanup included.
    if (!ok) {
        dataBase->rollbackTransaction();
        return false;
    }
    return dataBase->commitTransaction();
}

bool BX_DB_ViewModelPlaybook::reject()
{
    // Only dirty table models are reverted, and reject always reports true.
    if (situations && situations->isDirty())
        situations->revertModel();
    if (alhs && alhs->isDirty())
        alhs->revertModel();
    if (playbooks && playbooks->isDirty())
        playbooks->revertModel();
    return true;
}

bool BX_DB_ViewModelPlaybook::removeRows(QSet<int> &rows)
{
    // For a selection that is not editable nothing is removed, yet the call reports success.
    if (!playbooks || !isEditableSelection())
        return true;
    // The entries are taken first: removing a row not yet stored takes it
    // out of the table at once and moves the rows after it up.
    QList<BX_DB_Entity *> entries;
    for (int row : std::as_const(rows)) {
        // Entries already marked removed are skipped, so they are not passed to removeEntities
        // again.
        BX_DB_Entity *entry = entryOfRow(row);
        if (entry && !entry->isRemoved())
            entries.append(entry);
    }
    // through the cache, so a removed entry is parked and never served as
    // if it still existed; one id -> row map for all of them
    playbooks->removeEntities(entries);
    return true;
}

// --- table model ------------------------------------------------------------------------

int BX_DB_ViewModelPlaybook::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no child rows.
    if (parent.isValid() || !playbooks)
        return 0;
    return playbooks->rowCount();
}

int BX_DB_ViewModelPlaybook::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The column count follows the current selection, so a new selection can change it.
    return columnLayout().size();
}

Qt::ItemFlags BX_DB_ViewModelPlaybook::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    // Every cell is flagged editable; setData refuses columns other than name and situation.
    return BX_DB_ViewModel::flags(index) | Qt::ItemIsEditable;
}

QVariant BX_DB_ViewModelPlaybook::data(const QModelIndex &index, int role) const
{
    // Only the display role is served; every other role, and a state with no selection, gets an
    // empty value.
    if (role != Qt::DisplayRole || !index.isValid() || !currentSelection())
        return QVariant();
    const eColumn kind = columnKind(index.column());
    BX_DB_Entity *entry = entryOfRow(index.row());
    if (!entry)
        return QVariant();
    // A missing team, set play or situation shows as an empty name instead of failing.
    BX_DB_Entity *team = entry->getTeam();
    BX_DB_Entity *alh = entry->getALH();
    switch (kind) {
    case eColumnVerein:
        return QString(BX_DB_Entity::nameOrEmpty(team ? team->getVerein() : nullptr));
    case eColumnMannschaft:
        return QString(BX_DB_Entity::nameOrEmpty(team ? team->getMannschaft() : nullptr));
    case eColumnLiga:
        return QString(BX_DB_Entity::nameOrEmpty(team ? team->getLiga() : nullptr));
    case eColumnName:
        return QString(BX_DB_Entity::nameOrEmpty(alh));
    case eColumnSituation:
        return QString(BX_DB_Entity::nameOrEmpty(alh ? alh->getSituation() : nullptr));
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelPlaybook::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !currentSelection())
        return QVariant();
    if (orientation == Qt::Vertical) {
        // A selection that is not editable shows 0 in every row header.
        if (!isEditableSelection())
            return 0;
        // the playbook model's own header shows "!" for a removed row
        if (!playbooks || section < 0 || section >= playbooks->rowCount())
            return QVariant();
        return playbooks->headerData(section, Qt::Vertical, role);
    }
    // The Lupe and empty columns have no title.
    switch (columnKind(section)) {
    case eColumnVerein:
        return QObject::tr("Verein");
    case eColumnMannschaft:
        return QString(BX_Util_Global::trMannschaft());
    case eColumnLiga:
        return QObject::tr("Liga");
    case eColumnName:
        return QString(BX_Util_Global::trName());
    case eColumnSituation:
        return QObject::tr("Situation");
    default:
        return QVariant();
    }
}

bool BX_DB_ViewModelPlaybook::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index, a role other than edit, or no selection returns true with nothing changed.
    if (!index.isValid() || role != Qt::EditRole || !currentSelection())
        return true;
    const int k = playbookColumn(index.column());
    // Columns other than name and situation are refused with false.
    if (k < 0)
        return false;
    BX_DB_Entity *entry = entryOfRow(index.row());
    auto *alh = dynamic_cast<BX_DB_EntityALH *>(entry ? entry->getALH() : nullptr);
    // In the situation column an integer assigns that situation id to the set play, a string
    // renames the set play's situation, and any other type is ignored.
    if (k == 1) {
        if (holdsInteger(value)) {
            // the empty choice (id 0) leaves the set play's situation alone
            const int situation = value.toInt();
            if (situation <= 0)
                return true;
            if (alhs && alh)
                alhs->setSituation(alh, situation);
        } else if (value.typeId() == QMetaType::QString) {
            // A typed text renames the situation for every set play that uses
            // it; a blank text would leave them all with a nameless one.
            const QString text = value.toString();
            if (isBlank(text))
                return true;
            // A set play without a situation drops the typed text, since there is no situation to
            // rename.
            if (situations && alh && alh->getSituation())
                situations->setSituation(alh->getSituation(), BX_Util_String(text));
        } else {
            return true;
        }
        emit modelChanged();
        return true;
    }
    // k == 0: a set play keeps its name rather than losing it to a blank
    const QString text = value.toString();
    if (isBlank(text))
        return true;
    // The new name goes to the set-play table model, not to the playbook entry.
    if (alhs && alh)
        alhs->setName(alh, BX_Util_String(text));
    emit modelChanged();
    return true;
}
