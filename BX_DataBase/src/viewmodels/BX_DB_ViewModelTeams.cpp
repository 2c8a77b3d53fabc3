/*
 * A squad table over the team-player table model, with columns that depend on the selection:
 * Layout puts context columns, naming parts of each entry's team, before a choice of squad
 * columns. updateTeam filters the team-player table by the selection and fetches its rows inside a
 * reset. The rows are that table's rows plus one add row. Edits go through the setters of the
 * player and team-player tables and stay pending until accept submits both, in one transaction
 * where one can be opened, or reject reverts them. insertSpieler and importPlayers add squad
 * entries only while a team is selected.
 */
#include "BX_DB_ViewModelTeams.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_TableModelRows.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"

#include <QFont>
#include <QHash>

using G = BX_Util_Global;

// --- layout ----------------------------------------------------------------------------

int BX_DB_ViewModelTeams::Layout::squadColumn(int column) const
{
    // The view column is shifted past the context columns. With two context columns, column 2
    // gives squad[0] and column 9 squad[7]; column 1 or column 10 gives −1.
    const int k = column - context.size();
    if (column < 0 || k < 0 || k >= squad.size())
        return -1;
    return squad.at(k);
}

eEntityType BX_DB_ViewModelTeams::Layout::contextKind(int column) const
{
    // Outside the context columns the kind is eEntityNone, which data() reads as a squad column.
    if (column < 0 || column >= context.size())
        return eEntityNone;
    return context.at(column);
}

BX_DB_ViewModelTeams::Layout BX_DB_ViewModelTeams::layout(const BX_DB_ViewModelSelection &selection)
{
    // The full set of squad columns, in display order.
    const QList<int> all{eName, eNummer, ePosition, eBemerkung, eSteckbrief, eGroesse, eGewicht, eGebDatum};
    Layout result;
    switch (selection.kind()) {
    case eEntityLiga:
        result.context = {eEntityVerein};
        result.squad = all;
        break;
    case eEntityVerein:
        result.context = {eEntityMannschaft};
        result.squad = all;
        break;
    case eEntitySaison:
        // A season selection names club and team when listed by club, otherwise league and club.
        result.context = selection.byClub() ? QList<eEntityType>{eEntityVerein, eEntityMannschaft}
                                            : QList<eEntityType>{eEntityLiga, eEntityVerein};
        result.squad = all;
        break;
    case eEntitySpieler:
        // one row per team of the person: the team is named, the person not
        result.context = {eEntitySaison, eEntityLiga, eEntityVerein};
        // A person's entries show only the entry's own fields; that person's name, size and so on
        // would repeat on every row.
        result.squad = {eNummer, ePosition, eBemerkung};
        break;
    case eEntityTeam:
        // A selected team needs no context: every row belongs to it.
        result.squad = all;
        break;
    default:
        // Other selections get an empty layout.
        break;
    }
    return result;
}

QString BX_DB_ViewModelTeams::squadTitle(int squadColumn)
{
    switch (squadColumn) {
    case eName:
        return G::trName();
    case eNummer:
        return tr("Nummer");
    case ePosition:
        return tr("Position");
    case eBemerkung:
        return G::trBemerkung();
    case eSteckbrief:
        return tr("Steckbrief");
    case eGroesse:
        return tr("Greosse");
    case eGewicht:
        return tr("Gewicht");
    case eGebDatum:
        return tr("Geb. Datum");
    default:
        return QString();
    }
}

QString BX_DB_ViewModelTeams::contextTitle(eEntityType kind)
{
    switch (kind) {
    case eEntityVerein:
        return tr("Verein");
    case eEntityMannschaft:
        return tr("Mannschaft");
    case eEntityLiga:
        return tr("Liga");
    case eEntitySaison:
        return tr("Saison");
    default:
        return QString();
    }
}

// --- construction and the view's operations ----------------------------------------------

BX_DB_ViewModelTeams::BX_DB_ViewModelTeams(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewTeams, parent)
{
    if (dataBase) {
        // Both tables are taken once; a missing or differently typed model leaves the pointer
        // null, and most operations then do nothing.
        spielerTable = qobject_cast<BX_DB_TableModelSpieler *>(dataBase->getTableModel(eEntitySpieler));
        teamSpielerTable = qobject_cast<BX_DB_TableModelTeamSpieler *>(dataBase->getTableModel(eEntityTeamSpieler));
    }
}

bool BX_DB_ViewModelTeams::updateTeam()
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // With nothing selected or a table missing, nothing changes and the call still answers true.
    if (!selection.current || !spielerTable || !teamSpielerTable)
        return true;
    beginResetModel();
    // The player table loses any filter before the squad is filtered.
    spielerTable->setFilterIfChanged(QString());
    switch (selection.kind()) {
    case eEntityLiga:
        // League and club selections filter by the selection's parent together with the current
        // entity.
        teamSpielerTable->setSaisonLigaFilter(selection.parent, selection.current);
        break;
    case eEntityVerein:
        teamSpielerTable->setSaisonVereinFilter(selection.parent, selection.current);
        break;
    case eEntitySaison:
        teamSpielerTable->setSaisonFilter(selection.current);
        break;
    case eEntitySpieler:
    case eEntityTeam:
        // A person or a team filters the squad by that one entity.
        teamSpielerTable->setEntityFilter(selection.current);
        break;
    default:
        // Other selections clear the squad filter.
        teamSpielerTable->setFilterIfChanged(QString());
        break;
    }
    // All rows are fetched inside the reset, so rowCount covers the whole squad when the views
    // read again.
    teamSpielerTable->fetchAllRows();
    endResetModel();
    return true;
}

bool BX_DB_ViewModelTeams::accept()
{
    if (!spielerTable || !teamSpielerTable)
        return false;
    // A new name on the add row makes a player and a squad entry: both land,
    // or neither does.
    const bool scoped = dataBase && dataBase->beginTransaction();
    bool ok = true;
    // The player table goes first; the squad table is submitted only if that succeeded.
    if (spielerTable->isDirty())
        ok = spielerTable->submitModel();
    if (ok && teamSpielerTable->isDirty())
        ok = teamSpielerTable->submitModel();
    if (scoped) {
        // With a transaction, a failed commit makes the whole call fail; a failed submit rolls
        // back both.
        if (ok)
            ok = dataBase->commitTransaction();
        else
            dataBase->rollbackTransaction();
    }
    return ok;
}

bool BX_DB_ViewModelTeams::reject()
{
    // Each dirty table is reverted on its own; rejecting always succeeds.
    if (spielerTable && spielerTable->isDirty())
        spielerTable->revertModel();
    if (teamSpielerTable && teamSpielerTable->isDirty())
        teamSpielerTable->revertModel();
    return true;
}

bool BX_DB_ViewModelTeams::isDirty() const
{
    return (spielerTable && spielerTable->isDirty()) || (teamSpielerTable && teamSpielerTable->isDirty());
}

bool BX_DB_ViewModelTeams::isListed(const BX_DB_ViewModelSelection &selection) const
{
    // Only these selections list squad rows; all others show an empty table.
    switch (selection.kind()) {
    case eEntityLiga:
    case eEntitySaison:
    case eEntitySpieler:
    case eEntityTeam:
    case eEntityVerein:
        return teamSpielerTable != nullptr;
    default:
        return false;
    }
}

bool BX_DB_ViewModelTeams::removeRows(QSet<int> &rows)
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // A selection that lists nothing removes nothing and still answers true.
    if (!isListed(selection))
        return true;
    // The entries are taken first: removing a row not yet stored takes it
    // out of the table at once and moves the rows after it up.
    QList<BX_DB_Entity *> entries;
    for (int row : std::as_const(rows)) {
        // The row range is the squad table's, so the add row, which is one past it, is skipped.
        if (row < 0 || row >= teamSpielerTable->rowCount())
            continue; // the add row and beyond are no squad rows
        if (BX_DB_Entity *entry = teamSpielerTable->getRecord(row))
            entries.append(entry);
    }
    // through the entities, so a removed entry is parked and never served
    // again as if it still existed; one id -> row map for all of them
    teamSpielerTable->removeEntities(entries);
    // The model resets only when an entry was actually taken; the call answers true either way.
    if (!entries.isEmpty())
        resetModel(-1);
    return true;
}

bool BX_DB_ViewModelTeams::insertSpieler(const QString &name)
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // squad entries belong to a team: any other selection's id is no team id
    if (!selection.is(eEntityTeam) || !teamSpielerTable)
        return false;
    // Only spaces are removed for this test, so a name of spaces alone is refused.
    if (QString(name).remove(QLatin1Char(' ')).isEmpty())
        return false;
    // the name lookup may ask the user, so the views learn of the new row
    // after it is there
    BX_DB_EntityTeamSpieler *entry
        = teamSpielerTable->insertTeamSpieler(selection.current->id, BX_Util_String(name), 0, 0, QString());
    if (!entry)
        return false;
    // The new entry is remembered in lastInserted.
    lastInserted = entry;
    resetModel(-1);
    emit tableChanged();
    return true;
}

bool BX_DB_ViewModelTeams::importPlayers(const QList<std::pair<QString, int>> &players,
                                         QList<ImportOutcome> *outcomes)
{
    // outcomes gets one entry per input pair, in input order.
    if (outcomes)
        outcomes->clear();
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.is(eEntityTeam) || !teamSpielerTable)
        return false;
    // A squad file holds up to thousands of names: the players and the
    // team's squad are looked up in indexes taken once, not by reading every
    // row for every name.
    const int team = selection.current->id;
    // Every lookup begun here is ended after the loop, squad first, then names.
    if (spielerTable)
        spielerTable->beginNameLookup();
    teamSpielerTable->beginSquadLookup(team);
    int inserted = 0;
    // the pair each player joined by, so a second name for him is told as such
    QHash<int, int> joinedBy;
    for (int i = 0; i < players.size(); ++i) {
        const auto &player = players.at(i);
        ImportOutcome outcome;
        // A blank name adds a default outcome and inserts nothing.
        if (QString(player.first).remove(QLatin1Char(' ')).isEmpty()) {
            if (outcomes)
                outcomes->append(outcome);
            continue;
        }
        // Without the player table, names are inserted as given, with no check for duplicates or
        // for names already in the squad.
        if (!spielerTable) {
            if (teamSpielerTable->insertTeamSpieler(team, BX_Util_String(player.first), player.second, 0, QString())) {
                outcome.kind = ImportOutcome::eJoined;
                ++inserted;
            }
        } else {
            // the name is looked up once: the lookup may ask the user
            BX_Util_String name(player.first);
            const BX_DB_EntitySpieler *spieler = spielerTable->getSpielerWithName(name);
            if (!spieler) {
                outcome.kind = ImportOutcome::eNoPlayer;
            } else if (const auto earlier = joinedBy.constFind(spieler->id); earlier != joinedBy.constEnd()) {
                outcome.kind = ImportOutcome::eSameAsEarlier;
                outcome.earlier = earlier.value();
            } else if (teamSpielerTable->hasTeamSpieler(team, spieler->id)) {
                outcome.kind = ImportOutcome::eInSquad;
            } else if (teamSpielerTable->insertTeamSpieler(team, spieler->id, player.second, 0, QString())) {
                outcome.kind = ImportOutcome::eJoined;
                joinedBy.insert(spieler->id, i);
                ++inserted;
            }
        }
        if (outcomes)
            outcomes->append(outcome);
    }
    teamSpielerTable->endSquadLookup();
    if (spielerTable)
        spielerTable->endNameLookup();
    // If nothing was inserted the call answers false and the views are not reset.
    if (inserted == 0)
        return false;
    resetModel(-1);
    emit tableChanged();
    return true;
}

// --- item model --------------------------------------------------------------------------

int BX_DB_ViewModelTeams::squadRowCount() const
{
    return teamSpielerTable ? teamSpielerTable->rowCount() : 0;
}

QStringList BX_DB_ViewModelTeams::squadNames() const
{
    QStringList names;
    for (int row = 0; row < squadRowCount(); ++row) {
        // Rows removed but not yet submitted are left out, so only live entries are named.
        if (BX_DB_TableModelRows::isRemovedRow(teamSpielerTable, row))
            continue;
        if (BX_DB_EntityTeamSpieler *entry = entryAt(row))
            if (BX_DB_Entity *player = entry->getSpieler())
                names << QString(player->name());
    }
    return names;
}

BX_DB_Entity *BX_DB_ViewModelTeams::squadEntryAt(int row) const
{
    // Out of range, the add row included, gives null.
    if (row < 0 || row >= squadRowCount())
        return nullptr;
    return entryAt(row);
}

int BX_DB_ViewModelTeams::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!isListed(selection))
        return 0;
    // The squad rows plus the add row.
    return squadRowCount() + 1;
}

int BX_DB_ViewModelTeams::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The column count follows the layout of the current selection.
    return layout(BX_DB_ViewModelSelection::read(dataBase)).columnCount();
}

QVariant BX_DB_ViewModelTeams::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical) {
        // the squad model's own header: "!" marks a row removed and not yet submitted
        if (teamSpielerTable && section >= 0 && section < squadRowCount())
            return teamSpielerTable->headerData(section, Qt::Vertical, role);
        return QVariant();
    }
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // Nothing selected, no horizontal titles.
    if (!selection.current)
        return QVariant();
    const Layout columns = layout(selection);
    if (section < 0 || section >= columns.columnCount())
        return QVariant();
    // Context columns take their entity's title, the others the squad title.
    if (section < columns.context.size())
        return contextTitle(columns.contextKind(section));
    return squadTitle(columns.squadColumn(section));
}

BX_DB_EntityTeamSpieler *BX_DB_ViewModelTeams::entryAt(int row) const
{
    if (!teamSpielerTable || row < 0 || row >= squadRowCount())
        return nullptr;
    // A record that is no team-player entry gives null.
    return dynamic_cast<BX_DB_EntityTeamSpieler *>(teamSpielerTable->getRecord(row));
}

QVariant BX_DB_ViewModelTeams::squadValue(BX_DB_EntityTeamSpieler *entry, int squadColumn) const
{
    // The entry's own fields show even without a person; the person's fields then stay empty.
    BX_DB_Entity *player = entry->getSpieler();
    switch (squadColumn) {
    case eName:
        return player ? QVariant(QString(player->name())) : QVariant();
    case eNummer:
        return entry->nummer();
    case ePosition:
        return QString(entry->positionString());
    case eBemerkung:
        return QString(entry->bemerkung());
    case eSteckbrief:
        return player ? QVariant(QString(player->bemerkung())) : QVariant();
    case eGroesse:
        return player ? QVariant(player->groesse()) : QVariant();
    case eGewicht:
        return player ? QVariant(player->gewicht()) : QVariant();
    case eGebDatum:
        // The birth date is written in the shown language.
        return player ? QVariant(player->datum().localString(shownLanguage())) : QVariant();
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelTeams::addRowValue(const BX_DB_ViewModelSelection &selection, int column) const
{
    // The add row names the columns, so the view sizes them to these texts.
    if (selection.is(eEntitySpieler))
        return headerData(column, Qt::Horizontal, Qt::DisplayRole);
    // Otherwise column 0 invites a new player, and columns 1 to eSquadColumnCount−1 show
    // squadTitle of their own number.
    if (column == 0)
        return QString(G::trEntrySpielerHinzufuegen());
    if (column > 0 && column < eSquadColumnCount)
        return squadTitle(column);
    return QVariant();
}

QVariant BX_DB_ViewModelTeams::data(const QModelIndex &index, int role) const
{
    // Only indexes of this model are answered.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this)
        return QVariant();
    if (role == Qt::FontRole) {
        QFont font;
        font.setWeight(QFont::Bold);
        // Every cell is answered in bold, whatever its row.
        return font;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current)
        return QVariant();
    if (role == Qt::ToolTipRole) {
        // the whole name, for a name the table shows elided
        BX_DB_EntityTeamSpieler *entry = entryAt(index.row());
        // Only the name column of an entry row has a tooltip; the add row has none, since entryAt
        // gives null there.
        if (!entry || layout(selection).squadColumn(index.column()) != eName)
            return QVariant();
        return squadValue(entry, eName);
    }
    if (index.row() == squadRowCount())
        return addRowValue(selection, index.column());
    BX_DB_EntityTeamSpieler *entry = entryAt(index.row());
    if (!entry)
        return QVariant();
    const Layout columns = layout(selection);
    const eEntityType contextKind = columns.contextKind(index.column());
    if (contextKind != eEntityNone) {
        BX_DB_Entity *team = entry->getTeam();
        // An entry without a team shows empty context cells.
        if (!team)
            return QString();
        BX_DB_Entity *named = nullptr;
        switch (contextKind) {
        case eEntityVerein:
            named = team->getVerein();
            break;
        case eEntityMannschaft:
            named = team->getMannschaft();
            break;
        case eEntityLiga:
            named = team->getLiga();
            break;
        case eEntitySaison:
            named = team->getSaison();
            break;
        default:
            break;
        }
        // Each context column names one part of the entry's team; a part that is missing shows
        // empty.
        return QString(BX_DB_Entity::nameOrEmpty(named));
    }
    const int k = columns.squadColumn(index.column());
    if (k < 0)
        return QVariant();
    return squadValue(entry, k);
}

bool BX_DB_ViewModelTeams::writeSquadValue(BX_DB_EntityTeamSpieler *entry, int squadColumn, const QVariant &value)
{
    // Person columns go to the player table with the entry's person; entry columns go to the squad
    // table with the entry itself.
    auto *player = dynamic_cast<BX_DB_EntitySpieler *>(entry->getSpieler());
    // the setters report a row they cannot find themselves; their result
    // does not change what the view does next
    switch (squadColumn) {
    case eName:
        // renames the person, in every team of that player
        spielerTable->setName(player, BX_Util_String(value.toString()));
        break;
    case eNummer:
        teamSpielerTable->setNummer(entry, value.toInt());
        break;
    case ePosition:
        teamSpielerTable->setPosition(entry, value.toInt());
        break;
    case eBemerkung:
        teamSpielerTable->setBemerkung(entry, value.toString());
        break;
    case eSteckbrief:
        spielerTable->setBemerkung(player, BX_Util_String(value.toString()));
        break;
    case eGroesse:
        spielerTable->setGroesse(player, value.toInt());
        break;
    case eGewicht:
        spielerTable->setGewicht(player, value.toInt());
        break;
    case eGebDatum:
        // The date text is parsed in Qt::TextDate form.
        spielerTable->setDatum(player, BX_Util_Date(QDate::fromString(value.toString(), Qt::TextDate)));
        break;
    default:
        // An unknown squad column changes nothing.
        return false;
    }
    return true;
}

bool BX_DB_ViewModelTeams::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index or another role changes nothing and still answers true.
    if (!index.isValid() || role != Qt::EditRole)
        return true;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current || !spielerTable || !teamSpielerTable)
        return false;
    const int k = layout(selection).squadColumn(index.column());
    // Context columns are not editable: they have no squad column.
    if (k < 0)
        return false;

    if (index.row() == squadRowCount()) {
        // The add row makes a squad entry of the selected team; other
        // selections have no team to add to, and a blank name is no player.
        if (k != eName || !selection.is(eEntityTeam))
            return false;
        const QString name = value.toString();
        if (QString(name).remove(QLatin1Char(' ')).isEmpty())
            return false;
        // insertSpieler checks team and name again and resets the model on success.
        return insertSpieler(name);
    }

    BX_DB_EntityTeamSpieler *entry = entryAt(index.row());
    if (!entry)
        return false;
    if (!writeSquadValue(entry, k, value))
        return false;
    // The whole row is refreshed, since a person-level edit may change more than one cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit modelChanged();
    return true;
}

Qt::ItemFlags BX_DB_ViewModelTeams::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    // Every cell is offered for editing, on top of the base model's flags; setData decides what is
    // taken.
    return BX_DB_ViewModel::flags(index) | Qt::ItemIsEditable;
}
