/*
 * Serves the appointment view as one Qt item model with two table shapes, chosen anew on each call
 * from the explorer's selection. For a league, club, season or team it lists appointments: a
 * magnifier column, then context columns, then appointment columns. For an appointment it lists
 * the attendance rows plus an add row. updateTermin sets the table models' filters from the
 * selection and must run before the rows match it. Edits stay pending in the appointment, player
 * and attendance table models until accept submits them in one transaction or reject reverts them.
 */
#include "BX_DB_ViewModelTermine.h"

#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_Translator.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QAbstractProxyModel>
#include <QStringList>

using G = BX_Util_Global;

namespace {

// the ids of the rows a table model holds as removed and not yet submitted
QList<int> pendingRemovedIds(BX_DB_TableModel *model)
{
    QList<int> ids;
    // A null model has no pending removals, so the list stays empty.
    if (!model)
        return ids;
    // All rows are fetched first so that the loop over rowCount covers the whole table.
    model->fetchAllRows();
    // Reads the vertical header, where a row removed but not yet submitted is marked "!", and
    // takes that row's id from column 0.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical).toString() == QLatin1String("!"))
            ids.append(model->index(row, 0).data().toInt());
    }
    return ids;
}

}

// --- layout ----------------------------------------------------------------------------

int BX_DB_ViewModelTermine::Layout::terminColumn(int column) const
{
    // Column 0 is the magnifier, then come the context columns, then the appointment columns. For
    // example, with two context columns, column 3 gives k = 0, the first appointment column. The
    // result is -1 outside that range or when the selection shows no list.
    const int k = column - 1 - context.size();
    if (!list || column < 0 || k < 0 || k >= eTerminColumnCount)
        return -1;
    return k;
}

eEntityType BX_DB_ViewModelTermine::Layout::contextKind(int column) const
{
    // Context columns are 1 to context.size(): with {Verein, Mannschaft}, column 2 names the
    // Mannschaft of the row's team.
    if (!list || column < 1 || column > context.size())
        return eEntityNone;
    return context.at(column - 1);
}

BX_DB_ViewModelTermine::Layout BX_DB_ViewModelTermine::layout(const BX_DB_ViewModelSelection &selection)
{
    Layout result;
    result.list = isTerminList(selection);
    // A team gets no context columns; kinds that show no list get none either, and list is false
    // for them.
    switch (selection.kind()) {
    case eEntityLiga:
        result.context = {eEntityVerein};
        break;
    case eEntityVerein:
        result.context = {eEntityMannschaft};
        break;
    case eEntitySaison:
        // A season shows club and team when the selection goes by club, otherwise league and club.
        result.context = selection.byClub() ? QList<eEntityType>{eEntityVerein, eEntityMannschaft}
                                            : QList<eEntityType>{eEntityLiga, eEntityVerein};
        break;
    default:
        break;
    }
    return result;
}

bool BX_DB_ViewModelTermine::isTerminList(const BX_DB_ViewModelSelection &selection)
{
    // These four kinds show a list of appointments; an appointment shows its attendance instead,
    // and the other kinds show nothing.
    switch (selection.kind()) {
    case eEntityLiga:
    case eEntityVerein:
    case eEntitySaison:
    case eEntityTeam:
        return true;
    default:
        return false;
    }
}

QString BX_DB_ViewModelTermine::terminTitle(int terminColumn)
{
    switch (terminColumn) {
    case eDatum:
        return G::trDatum();
    case eVon:
        return tr("Von");
    case eBis:
        return tr("Bis");
    case eArt:
        return tr("Art");
    case eOrt:
        return tr("Ort");
    case eZusammenfassung:
        return tr("Zusammenfassung");
    default:
        return QString();
    }
}

QString BX_DB_ViewModelTermine::addRowStatusText()
{
    return tr("Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_ Unentschuldigt_");
}

QString BX_DB_ViewModelTermine::addRowBemerkungText()
{
    return tr("_Bemerkung_");
}

// --- construction and the view's operations ----------------------------------------------

BX_DB_ViewModelTermine::BX_DB_ViewModelTermine(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewTermine, parent)
{
    // qobject_cast leaves a pointer null if the table model is of another class, and without a
    // database all four stay null; the methods below check them before use.
    if (dataBase) {
        spielerTable = qobject_cast<BX_DB_TableModelSpieler *>(dataBase->getTableModel(eEntitySpieler));
        terminTable = qobject_cast<BX_DB_TableModelTermin *>(dataBase->getTableModel(eEntityTermin));
        terminSpielerTable
            = qobject_cast<BX_DB_TableModelTerminSpieler *>(dataBase->getTableModel(eEntityTerminSpieler));
        teamSpielerTable = qobject_cast<BX_DB_TableModelTeamSpieler *>(dataBase->getTableModel(eEntityTeamSpieler));
    }
}

bool BX_DB_ViewModelTermine::updateTermin()
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // Without a selection or the two table models, nothing is filtered and no reset happens, yet
    // the result is true.
    if (!selection.current || !terminTable || !terminSpielerTable)
        return true;
    // The reset brackets the filter change so that attached views re-read rows and columns, whose
    // shape depends on the selection.
    beginResetModel();
    switch (selection.kind()) {
    case eEntityLiga:
        terminTable->setSaisonLigaFilter(selection.parent, selection.current);
        break;
    case eEntityVerein:
        terminTable->setSaisonVereinFilter(selection.parent, selection.current);
        break;
    case eEntitySaison:
        terminTable->setSaisonFilter(selection.current);
        break;
    case eEntityTeam:
        terminTable->setEntityFilter(selection.current);
        break;
    // For an appointment, the list is filtered to its parent and the attendance model to the
    // appointment itself; all attendance rows are fetched so attendeeCount covers them.
    case eEntityTermin:
        terminTable->setEntityFilter(selection.parent);
        terminSpielerTable->setEntityFilter(selection.current);
        terminSpielerTable->fetchAllRows();
        break;
    default:
        break;
    }
    // Fetched in full so that rowCount and terminAt reach every appointment.
    terminTable->fetchAllRows();
    endResetModel();
    return true;
}

bool BX_DB_ViewModelTermine::removeAttendanceOf(const QList<int> &terminIds)
{
    // No ids means nothing to remove, which counts as success.
    if (terminIds.isEmpty())
        return true;
    // The attendance model was submitted just before, so it holds no
    // pending edits. The rows go by statement, a few per 500 appointments:
    // as pending removals each of thousands of rows cost a record of the
    // SQL model and a statement of its own.
    return terminSpielerTable->removeStoredRowsOf(QString(G::tableTermin()), terminIds);
}

bool BX_DB_ViewModelTermine::accept()
{
    // Without any one of the three table models, nothing is submitted and the result is false.
    if (!terminTable || !spielerTable || !terminSpielerTable)
        return false;
    // an appointment removed here takes its attendance rows with it
    const QList<int> removedTermine = pendingRemovedIds(terminTable);

    // scoped is false when there is no database or the transaction does not begin; the submits
    // then run unscoped and nothing is rolled back.
    const bool scoped = dataBase && dataBase->beginTransaction();
    bool ok = true;
    // The order is appointments, players, attendance, then the stored attendance of removed
    // appointments. The first failure skips the rest. For example, a failed player submit skips
    // attendance and removal, and when scoped it rolls back the appointments already submitted.
    if (terminTable->isDirty())
        ok = terminTable->submitModel();
    if (ok && spielerTable->isDirty())
        ok = spielerTable->submitModel();
    if (ok && terminSpielerTable->isDirty())
        ok = terminSpielerTable->submitModel();
    if (ok && !removedTermine.isEmpty())
        ok = removeAttendanceOf(removedTermine);
    // A failed commit also makes the result false.
    if (scoped) {
        if (ok)
            ok = dataBase->commitTransaction();
        else
            dataBase->rollbackTransaction();
    }
    return ok;
}

bool BX_DB_ViewModelTermine::reject()
{
    // Reverts each dirty model and skips null ones; the result is always true.
    if (terminTable && terminTable->isDirty())
        terminTable->revertModel();
    if (spielerTable && spielerTable->isDirty())
        spielerTable->revertModel();
    if (terminSpielerTable && terminSpielerTable->isDirty())
        terminSpielerTable->revertModel();
    return true;
}

bool BX_DB_ViewModelTermine::isDirty() const
{
    return (terminTable && terminTable->isDirty()) || (spielerTable && spielerTable->isDirty())
           || (terminSpielerTable && terminSpielerTable->isDirty());
}

bool BX_DB_ViewModelTermine::removeRows(QSet<int> &rows)
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // With no selection nothing is removed, but the result is true.
    if (!selection.current)
        return true;
    BX_DB_TableModel *table = nullptr;
    // The list removes appointments and an appointment's view removes attendance rows; any other
    // selection is refused with false.
    if (isTerminList(selection))
        table = terminTable;
    else if (selection.is(eEntityTermin))
        table = terminSpielerTable;
    else
        return false;
    if (!table)
        return false;
    // The entities are taken first: removing a row not yet stored takes it
    // out of the table at once and moves the rows after it up.
    QList<BX_DB_Entity *> entities;
    for (int row : std::as_const(rows)) {
        // Rows are source rows; in the attendance view the add row at attendeeCount lies beyond
        // the table and is skipped.
        if (row < 0 || row >= table->rowCount())
            continue; // the add row and beyond
        if (BX_DB_Entity *entity = table->getRecord(row))
            entities.append(entity);
    }
    // one id -> row map for all of them, not a scan from row 0 for each
    table->removeEntities(entities);
    // The whole table is reset only when something was removed; single-cell edits elsewhere reset
    // just their row.
    if (!entities.isEmpty())
        resetModel(-1);
    // True also when none of the rows qualified.
    return true;
}

bool BX_DB_ViewModelTermine::importKader()
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // Without a selection the result is false; a selection other than an appointment has no squad
    // to import and gives true.
    if (!selection.current)
        return false;
    if (!selection.is(eEntityTermin))
        return true;
    if (!terminSpielerTable || !teamSpielerTable)
        return false;
    // Pending attendance edits are submitted before the import; if that fails, nothing is
    // imported.
    if (terminSpielerTable->isDirty() && !terminSpielerTable->submitModel())
        return false;

    BX_DB_Entity *termin = selection.current;
    // An appointment without a team gets an empty squad: nothing is added, but the view is still
    // refreshed.
    BX_DB_Entity *team = termin->getTeam();
    const QList<BX_DB_Entity *> squad = team ? teamSpielerTable->getEntitesWithEntity(team) : QList<BX_DB_Entity *>();
    for (BX_DB_Entity *entry : squad) {
        BX_DB_Entity *player = entry ? entry->getSpieler() : nullptr;
        // Entries without a player, and squad entries removed but not yet submitted, are skipped.
        if (!player || entry->isRemoved())
            continue;
        // every attendance row of the appointment counts, whatever the filter
        if (terminSpielerTable->hasTerminSpieler(termin->id, player->id))
            continue;
        // Each new attendance row gets status 0 and an empty remark.
        terminSpielerTable->insertTerminSpieler(termin->id, player->id, 0, BX_Util_String());
    }
    // The imported rows are submitted here at once, not left for accept; a failed submit returns
    // false before the refresh.
    if (terminSpielerTable->isDirty() && !terminSpielerTable->submitModel())
        return false;
    // Refilters and refetches so that the new rows appear in the view.
    updateTermin();
    emit tableChanged();
    return true;
}

int BX_DB_ViewModelTermine::sourceRow(const QModelIndex &index) const
{
    // Maps a view index back through at most eight proxy layers. For example, a sort proxy over
    // this model yields this model's row after one mapToSource. An index of an unrelated model, or
    // a chain deeper than eight, gives -1.
    QModelIndex current = index;
    // down a chain of proxies to this model
    for (int depth = 0; depth < 8 && current.isValid(); ++depth) {
        if (current.model() == this)
            return current.row();
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(current.model());
        if (!proxy)
            return -1;
        current = proxy->mapToSource(current);
    }
    return -1;
}

bool BX_DB_ViewModelTermine::setEntity(const QModelIndex &index)
{
    // A row that holds no appointment emits nothing; the result is true either way.
    BX_DB_EntityTermin *termin = terminAt(sourceRow(index));
    if (!termin)
        return true;
    emit teamEntityChanged(termin->getTeam(), termin, eSignalChildrenChanged);
    return true;
}

// --- item model --------------------------------------------------------------------------

int BX_DB_ViewModelTermine::attendeeCount() const
{
    return terminSpielerTable ? terminSpielerTable->rowCount() : 0;
}

BX_DB_EntityTermin *BX_DB_ViewModelTermine::terminAt(int row) const
{
    // Null for rows beyond the table and for records that are not appointments.
    if (!terminTable || row < 0 || row >= terminTable->rowCount())
        return nullptr;
    return dynamic_cast<BX_DB_EntityTermin *>(terminTable->getRecord(row));
}

BX_DB_EntityTerminSpieler *BX_DB_ViewModelTermine::attendeeAt(int row) const
{
    // Null for the add row, which sits at attendeeCount, and for anything beyond it.
    if (!terminSpielerTable || row < 0 || row >= attendeeCount())
        return nullptr;
    return dynamic_cast<BX_DB_EntityTerminSpieler *>(terminSpielerTable->getRecord(row));
}

int BX_DB_ViewModelTermine::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // The list has one row per appointment and no add row. The attendance view has one row per
    // attendee plus the add row, so 14 attendees give 15 rows. Any other selection has no rows.
    if (isTerminList(selection))
        return terminTable ? terminTable->rowCount() : 0;
    if (selection.is(eEntityTermin))
        return terminSpielerTable ? attendeeCount() + 1 : 0;
    return 0;
}

int BX_DB_ViewModelTermine::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // The attendance view has its own fixed columns; the list has 1 + context + appointment
    // columns from layout.
    if (selection.is(eEntityTermin))
        return eAnwesenheitColumnCount;
    return layout(selection).columnCount();
}

QVariant BX_DB_ViewModelTermine::headerData(int section, Qt::Orientation orientation, int role) const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (role != Qt::DisplayRole || !selection.current)
        return QVariant();
    const bool attendance = selection.is(eEntityTermin);
    if (orientation == Qt::Vertical) {
        // the table model's own header: "!" marks a row removed and not yet submitted
        BX_DB_TableModel *table = attendance ? static_cast<BX_DB_TableModel *>(terminSpielerTable)
                                             : isTerminList(selection) ? terminTable : nullptr;
        // Rows outside the table model, such as the add row, get no vertical title.
        if (table && section >= 0 && section < table->rowCount())
            return table->headerData(section, Qt::Vertical, role);
        return QVariant();
    }
    if (attendance) {
        switch (section) {
        case eName:
            return QString(G::trName());
        case eStatus:
            return QString(G::trStatus());
        case eBemerkung:
            return QString(G::trBemerkung());
        default:
            return QVariant();
        }
    }
    const Layout columns = layout(selection);
    if (section < 0 || section >= columns.columnCount())
        return QVariant();
    if (section == 0)
        return QString(); // the magnifier column has no title
    // Context columns take the entity kind's title, shared with the squad view.
    const eEntityType contextKind = columns.contextKind(section);
    if (contextKind != eEntityNone)
        return BX_DB_ViewModelTeams::contextTitle(contextKind);
    return terminTitle(columns.terminColumn(section));
}

QVariant BX_DB_ViewModelTermine::terminValue(BX_DB_EntityTermin *termin, int terminColumn) const
{
    switch (terminColumn) {
    case eDatum: {
        // The date is shown with its weekday, in the language the view is showing.
        return termin->datum().weekdayString(shownLanguage());
    }
    case eVon:
        return termin->von().hhmmString();
    case eBis:
        return termin->bis().hhmmString();
    case eArt: {
        BX_DB_Entity *art = termin->getTerminArt();
        return art ? QVariant(QString(art->name())) : QVariant();
    }
    case eOrt:
        return QString(termin->ort());
    case eZusammenfassung:
        return QString(termin->bemerkung());
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelTermine::attendanceValue(int row, int column) const
{
    // The add row's cells hold fixed texts: the add prompt, the status text and the remark
    // placeholder.
    if (row == attendeeCount()) {
        switch (column) {
        case eName:
            return QString(G::trEntrySpielerHinzufuegen());
        case eStatus:
            return addRowStatusText();
        case eBemerkung:
            return addRowBemerkungText();
        default:
            return QVariant();
        }
    }
    BX_DB_EntityTerminSpieler *entry = attendeeAt(row);
    if (!entry)
        return QVariant();
    switch (column) {
    case eName: {
        BX_DB_Entity *player = entry->getSpieler();
        return player ? QVariant(QString(player->name())) : QVariant();
    }
    case eStatus: {
        BX_DB_Entity *status = entry->getTerminStatus();
        return status ? QVariant(QString(status->name())) : QVariant();
    }
    case eBemerkung:
        return QString(entry->bemerkung());
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelTermine::data(const QModelIndex &index, int role) const
{
    // Only display text is served; every other role returns nothing.
    if (!index.isValid() || index.model() != this || role != Qt::DisplayRole)
        return QVariant();
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (selection.is(eEntityTermin))
        return attendanceValue(index.row(), index.column());
    if (!isTerminList(selection))
        return QVariant();
    BX_DB_EntityTermin *termin = terminAt(index.row());
    if (!termin)
        return QVariant();
    const Layout columns = layout(selection);
    const eEntityType contextKind = columns.contextKind(index.column());
    // A context column names the league, club or team of the appointment's team; the entity, which
    // may be null, goes to nameOrEmpty.
    if (contextKind != eEntityNone) {
        BX_DB_Entity *team = termin->getTeam();
        BX_DB_Entity *named = nullptr;
        if (team) {
            if (contextKind == eEntityVerein)
                named = team->getVerein();
            else if (contextKind == eEntityMannschaft)
                named = team->getMannschaft();
            else if (contextKind == eEntityLiga)
                named = team->getLiga();
        }
        return QString(BX_DB_Entity::nameOrEmpty(named));
    }
    const int k = columns.terminColumn(index.column());
    // The magnifier column 0 gives k = -1 and shows nothing.
    if (k < 0)
        return QVariant();
    return terminValue(termin, k);
}

bool BX_DB_ViewModelTermine::setTerminData(int row, int terminColumn, const QVariant &value)
{
    BX_DB_EntityTermin *termin = terminAt(row);
    if (!termin || !terminTable)
        return false;
    const QString text = value.toString();
    // the setters report a row they cannot find themselves
    switch (terminColumn) {
    case eDatum:
        // Date and times are parsed from text in Qt::TextDate form; text that does not parse
        // yields an invalid QDate or QTime, which is passed on as it is.
        terminTable->setDatum(termin, BX_Util_Date(QDate::fromString(text, Qt::TextDate)));
        break;
    case eVon:
        terminTable->setVon(termin, BX_Util_Time(QTime::fromString(text, Qt::TextDate)));
        break;
    case eBis:
        terminTable->setBis(termin, BX_Util_Time(QTime::fromString(text, Qt::TextDate)));
        break;
    case eArt:
        // The kind arrives as an id, not as text.
        terminTable->setTerminArt(termin, value.toInt());
        break;
    case eOrt:
        terminTable->setOrt(termin, BX_Util_String(text));
        break;
    case eZusammenfassung:
        terminTable->setBemerkung(termin, BX_Util_String(text));
        break;
    default:
        return false;
    }
    // Only this row is reset; a summary edit also emits resizeText.
    resetModel(row);
    emit modelChanged();
    if (terminColumn == eZusammenfassung)
        emit resizeText();
    return true;
}

bool BX_DB_ViewModelTermine::refuseListedPlayer(int terminId, int spielerId)
{
    // Returns true, after telling the user, when the appointment already lists the player; false
    // lets the caller go on.
    if (!terminSpielerTable->hasTerminSpieler(terminId, spielerId))
        return false;
    BX_Util_MessageBox::information(QObject::tr("Spieler ist bereits im ausgewaehlten Termin."), QMessageBox::Ok);
    return true;
}

bool BX_DB_ViewModelTermine::setAttendanceData(const BX_DB_ViewModelSelection &selection, int row, int column,
                                               const QVariant &value)
{
    if (!terminSpielerTable)
        return false;
    const int n = attendeeCount();
    // Row n is the add row: with 5 attendees, rows 0 to 4 are entries and row 5 adds; rows past it
    // find no entry and are refused.
    const bool addRow = row == n;
    BX_DB_EntityTerminSpieler *entry = addRow ? nullptr : attendeeAt(row);
    if (!addRow && !entry)
        return false;
    // setData calls this only for an appointment selection with current set, so current is the
    // appointment.
    const int termin = selection.current->id;

    switch (column) {
    case eName: {
        const int spieler = value.toInt();
        // "<Spieler auswaehlen>" (0) names nobody
        if (spieler <= 0)
            return false;
        // The player must exist and must not be marked removed.
        BX_DB_Entity *player = dataBase ? dataBase->getTableModel(eEntitySpieler)->getEntity(spieler) : nullptr;
        if (!player || player->isRemoved())
            return false;
        // On the add row, a player already listed is refused with a message; otherwise a row with
        // status 0 and an empty remark is inserted and the whole table is reset.
        if (addRow) {
            if (refuseListedPlayer(termin, spieler))
                return false;
            if (!terminSpielerTable->insertTerminSpieler(termin, spieler, 0, BX_Util_String()))
                return false;
            resetModel(-1);
            emit tableChanged();
            return true;
        }
        BX_DB_Entity *own = entry->getSpieler();
        // Choosing the entry's own player writes nothing and shows no message; another player
        // already listed is refused.
        if (own && own->id == spieler)
            return true; // the same player: nothing to write
        if (refuseListedPlayer(termin, spieler))
            return false;
        terminSpielerTable->setSpieler(entry, spieler);
        break;
    }
    case eStatus: {
        const int status = value.toInt();
        // The status must lie in the range 0 to statusCount - 1.
        if (status < 0 || status >= statusCount)
            return false;
        if (addRow) {
            // one click sets the state of every attendee
            for (int r = 0; r < n; ++r) {
                if (BX_DB_EntityTerminSpieler *attendee = attendeeAt(r))
                    terminSpielerTable->setStatus(attendee, status);
            }
            resetModel(-1);
            emit modelChanged();
            return true;
        }
        terminSpielerTable->setStatus(entry, status);
        break;
    }
    case eBemerkung:
        // The add row has no remark of its own to write.
        if (addRow)
            return false;
        terminSpielerTable->setBemerkung(entry, BX_Util_String(value.toString()));
        resetModel(row);
        emit modelChanged();
        emit resizeText();
        return true;
    default:
        return false;
    }
    // Edits to one entry reset only that row.
    resetModel(row);
    emit modelChanged();
    return true;
}

bool BX_DB_ViewModelTermine::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index or a role other than EditRole is ignored but reported as true; with no
    // selection the result is false.
    if (!index.isValid() || role != Qt::EditRole)
        return true;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current)
        return false;
    // The list edits only appointment columns: the magnifier and context columns give k = -1 and
    // are refused.
    if (isTerminList(selection)) {
        const int k = layout(selection).terminColumn(index.column());
        if (k < 0)
            return false;
        return setTerminData(index.row(), k, value);
    }
    if (selection.is(eEntityTermin))
        return setAttendanceData(selection, index.row(), index.column(), value);
    return false;
}

Qt::ItemFlags BX_DB_ViewModelTermine::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    // Every cell is marked editable whatever the selection; setData then refuses the cells it
    // cannot write.
    return BX_DB_ViewModel::flags(index) | Qt::ItemIsEditable;
}
