// The facade's combo-box fillers and reference lookups.
//
// The shared table models may hold pending edits of an open dialog or view;
// setting a filter on them re-selects and drops those edits. So nothing here
// filters a shared model: rows of one team or season are read through a
// temporary table model (and a temporary sorting proxy with the program's
// own comparison), and only their ids are taken from it; texts come from the
// shared models' entities, which carry the pending values.
#include "BX_DataBase.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QDebug>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

void fetchAll(BX_DB_TableModel *model)
{
    if (model)
        model->fetchAllRows();
}

// "(column = id)", the filter of the rows referring to an entity
QString referenceFilter(const BX_DB_Entity *entity)
{
    return BX_DB_TableModel::clauseIdTerm(BX_Util_Global::tableName(entity->entityType), entity->id);
}

void selectData(QComboBox *box, int id)
{
    const int index = box->findData(QVariant(id), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// a live entity of a shared model, null for a missing or removed row
BX_DB_Entity *liveEntity(BX_DB_TableModel *model, int id)
{
    BX_DB_Entity *entity = model ? model->getEntity(id) : nullptr;
    return entity && !entity->isRemoved() ? entity : nullptr;
}

}

// The temporary model is owned by the unique_ptr and the proxy lives on the stack; the proxy is
// declared after the model, so it is destroyed first and never outlives its source. Both are gone
// on return, and the shared models are not touched.
QList<int> BX_DataBase::sortedIds(eEntityType type, const QString &filterText, int column)
{
    QList<int> ids;
    std::unique_ptr<BX_DB_TableModel> model(BX_DB_TableModel::createTableModel(this, type, nullptr));
    if (!model)
        return ids;
    // An empty filter reads every row of the kind.
    if (!filterText.isEmpty())
        model->setFilter(filterText);
    model->fetchAllRows();
    BX_DB_SortTableModel proxy(this, eViewNone, type);
    proxy.setSourceModel(model.get());
    proxy.sort(column, Qt::AscendingOrder);
    ids.reserve(proxy.rowCount());
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex source = proxy.mapToSource(proxy.index(row, 0));
        // Column 0 of the source row holds the id. The proxy row is mapped back so the order
        // follows the proxy's sorting while the value comes from the model.
        ids.append(model->index(source.row(), 0).data().toInt());
    }
    return ids;
}

// Items follow the shared model's row order; nothing is sorted here.
void BX_DataBase::fillComboBox(QComboBox *box, eEntityType type, QString firstText, int selectId)
{
    BX_DB_TableModel *model = getTableModel(type);
    fetchAll(model);
    if (!box || !model)
        return;
    box->clear();
    box->addItem(firstText, QVariant(0));
    for (int row = 0; row < model->rowCount(); ++row) {
        BX_DB_Entity *entity = model->getRecord(row);
        // Rows marked removed but not yet submitted stay in the model, so they are skipped here to
        // keep pending deletions out of the box.
        if (!entity || entity->isRemoved())
            continue;
        box->addItem(QString(entity->name()), QVariant(entity->id));
    }
    // An id below 1, or one not found in the box, leaves the first added item current.
    if (selectId >= 1)
        selectData(box, selectId);
}

void BX_DataBase::fillComboBoxSorted(QComboBox *box, eEntityType type, QString firstText, int selectId)
{
    BX_DB_TableModel *model = getTableModel(type);
    BX_DB_SortTableModel *proxy = getSortTableModel(type);
    fetchAll(model);
    if (!box || !model || !proxy)
        return;
    box->clear();
    // When firstText is the no-entity text, no placeholder item is added and the first item is an
    // entity.
    if (firstText != QString(BX_Util_Global::trEntryNoEntity()))
        box->addItem(firstText, QVariant(0));
    // sorting the proxy changes no rows of the model, so no edit is lost
    proxy->sort(1, Qt::AscendingOrder);
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex source = proxy->mapToSource(proxy->index(row, 0));
        // The text comes from the shared model's entity, so a pending rename shows in the box.
        BX_DB_Entity *entity = model->getRecord(source.row());
        if (!entity || entity->isRemoved())
            continue;
        box->addItem(QString(entity->name()), QVariant(entity->id));
    }
    if (selectId >= 1)
        selectData(box, selectId);
}

void BX_DataBase::fillComboBoxTeamSorted(QComboBox *box, BX_DB_Entity *filter, QString firstText, int selectId)
{
    BX_DB_TableModel *teamModel = getTableModel(eEntityTeam);
    BX_DB_TableModel *saisonModel = getTableModel(eEntitySaison);
    BX_DB_SortTableModel *saisonProxy = getSortTableModel(eEntitySaison);
    if (!box || !teamModel || !getSortTableModel(eEntityTeam) || !saisonModel || !saisonProxy)
        return;
    fetchAll(teamModel);
    fetchAll(saisonModel);
    box->clear();
    box->addItem(firstText, QVariant(0));

    // The ids come from a filtered temporary model sorted on column 1, and the texts come from the
    // shared team model. An id the shared model lacks or has removed is skipped. withSeason puts
    // the season into each name, so equal club and team names from different seasons stay apart in
    // the full list.
    const auto addTeams = [&](const QString &filterText, bool withSeason) {
        for (int id : sortedIds(eEntityTeam, filterText, 1)) {
            auto *team = dynamic_cast<BX_DB_EntityTeam *>(liveEntity(teamModel, id));
            if (!team)
                continue;
            box->addItem(QString(withSeason ? team->saisonVereinMannschaftName() : team->vereinMannschaftName()),
                         QVariant(team->id));
        }
    };

    if (filter) {
        // With a filter entity there is one block: the teams whose column named after the filter's
        // table holds its id.
        addTeams(referenceFilter(filter), false);
    } else {
        // season blocks in the season proxy's current order
        for (int row = 0; row < saisonProxy->rowCount(); ++row) {
            // The season proxy is walked in whatever order it has now; it is not re-sorted here,
            // unlike fillComboBoxSorted.
            const QModelIndex source = saisonProxy->mapToSource(saisonProxy->index(row, 0));
            BX_DB_Entity *saison = saisonModel->getRecord(source.row());
            if (!saison || saison->isRemoved())
                continue;
            // Each season issues its own temporary-model query, so the box has one block of teams
            // per live season.
            addTeams(referenceFilter(saison), true);
        }
    }
    if (selectId > 0)
        selectData(box, selectId);
}

void BX_DataBase::fillComboBoxSpielArt(QComboBox *box, QString firstText, int selectId)
{
    BX_DB_TableModel *model = getTableModel(eEntityTerminArt);
    if (!box || !model)
        return;
    box->clear();
    box->addItem(firstText, QVariant(0));
    // the seeded game kinds; "Training" (1) and "Event" (6) are no games
    for (int id = 2; id <= 5; ++id) {
        // Ids are looked up directly, so a kind that is missing or removed simply leaves a gap.
        BX_DB_Entity *kind = liveEntity(model, id);
        if (kind)
            box->addItem(QString(kind->name()), QVariant(kind->id));
    }
    if (selectId > 0)
        selectData(box, selectId);
}

void BX_DataBase::fillComboBoxTeamSpielerSorted(QComboBox *box, BX_DB_Entity *team, QString firstText,
                                                BX_DB_Entity *selectSpieler)
{
    BX_DB_TableModel *model = getTableModel(eEntityTeamSpieler);
    if (!box || !model || !getSortTableModel(eEntityTeamSpieler))
        return;
    fetchAll(model);
    box->clear();
    box->addItem(firstText, QVariant(0));
    if (team) {
        // Column 3 of a squad row orders the list by shirt number. The item data is the player's
        // id, not the squad row's id, so callers get back a person.
        for (int id : sortedIds(eEntityTeamSpieler, referenceFilter(team), 3)) {
            auto *row = dynamic_cast<BX_DB_EntityTeamSpieler *>(liveEntity(model, id));
            // a squad row whose player is gone has nothing to choose
            BX_DB_Entity *spieler = row ? row->getSpieler() : nullptr;
            if (!spieler)
                continue;
            box->addItem(QString(row->explorerString()), QVariant(spieler->id));
        }
    }
    // With no player to select, the first item stays current.
    if (!selectSpieler)
        return;
    const int index = box->findData(QVariant(selectSpieler->id), Qt::UserRole,
                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
        return;
    }
    // A selected player outside the listed squad is appended and made current, so the existing
    // choice still shows.
    box->addItem(QString(selectSpieler->name()), QVariant(selectSpieler->id));
    box->setCurrentIndex(box->count() - 1);
}

void BX_DataBase::fillComboBoxTeamPlaybookSorted(QComboBox *box, BX_DB_Entity *team, QString firstText,
                                                 BX_DB_Entity *selectPlaybook)
{
    BX_DB_TableModel *model = getTableModel(eEntityPlaybook);
    if (!box || !model || !getSortTableModel(eEntityPlaybook))
        return;
    fetchAll(model);
    box->clear();
    box->addItem(firstText, QVariant(0));
    if (team) {
        // The rows are sorted on column 2 of the playbook table. The item data is the playbook
        // row's id, while the text is the set play's.
        for (int id : sortedIds(eEntityPlaybook, referenceFilter(team), 2)) {
            BX_DB_Entity *row = liveEntity(model, id);
            // a playbook row whose set play is gone has nothing to show
            auto *alh = row ? dynamic_cast<BX_DB_EntityALH *>(row->getALH()) : nullptr;
            if (!alh)
                continue;
            box->addItem(QString(alh->explorerString()), QVariant(row->id));
        }
    }
    if (!selectPlaybook)
        return;
    const int index = box->findData(QVariant(selectPlaybook->id), Qt::UserRole,
                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
        return;
    }
    // A selected playbook row missing from the list is appended with its set play's text, or a
    // dash when it has no set play.
    auto *alh = dynamic_cast<BX_DB_EntityALH *>(selectPlaybook->getALH());
    box->addItem(alh ? QString(alh->explorerString()) : QString(BX_Util_Global::trDash()),
                 QVariant(selectPlaybook->id));
    box->setCurrentIndex(box->count() - 1);
}

QList<QString> BX_DataBase::plybookNamesAndCodesForImport()
{
    QList<QString> result;
    BX_DB_TableModel *model = getTableModel(eEntityPlaybook);
    if (!model)
        return result;
    QSet<int> seen;
    // Every playbook row of every team is read, with no filter, sorted on column 2.
    for (int id : sortedIds(eEntityPlaybook, QString(), 2)) {
        BX_DB_Entity *row = liveEntity(model, id);
        auto *alh = row ? dynamic_cast<BX_DB_EntityALH *>(row->getALH()) : nullptr;
        // seen keeps the first playbook row of each set play, so a set play held by several
        // playbooks appears once, at its first position in the sort.
        if (!alh || seen.contains(alh->id))
            continue;
        seen.insert(alh->id);
        // Set plays with an empty code are left out. The list alternates text and code, so its
        // length is always even.
        if (!QString(alh->code()).isEmpty())
            result << QString(alh->explorerString()) << QString(alh->code());
    }
    return result;
}

// --- reference lookups -------------------------------------------------------------

bool BX_DataBase::isReferenced(const QList<QStringList> &tableColumns, int id)
{
    // An entry names a table and one or two columns; entries with fewer than two strings are
    // skipped, and strings after the third are ignored.
    for (const QStringList &entry : tableColumns) {
        if (entry.size() < 2)
            continue;
        QString sql;
        // The first arg fills %1 to %3 and the second fills %4 with the id. For id 12 this gives
        // "SELECT id FROM <table> WHERE (<column> = 12)", where the id column is whatever
        // columnId() returns.
        if (entry.size() == 2) {
            sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = %4)")
                      .arg(QString(BX_Util_Global::columnId()), entry.at(0), entry.at(1))
                      .arg(id);
        } else {
            // The first arg fills %1 to %4. That leaves %5 as the lowest placeholder, so .arg(id)
            // puts the id into both of its places: "... WHERE (<a> = 12) OR (<b> = 12)".
            sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = %5) OR (%4 = %5)")
                      .arg(QString(BX_Util_Global::columnId()), entry.at(0), entry.at(1), entry.at(2))
                      .arg(id);
        }
        QSqlQuery query(sqlDatabase);
        if (!query.exec(sql)) {
            // an unanswered question is no "unused": a removal asks the user
            // rather than skip its question, and the user learns why
            reportDatabaseError(connectionError(query.lastError()));
            // A failed query counts as a reference, so the check answers "in use" rather than
            // "empty".
            return true;
        }
        // One row is enough, and the remaining tables are not queried.
        if (query.next())
            return true;
    }
    return false;
}

bool BX_DataBase::teamIsEmpty(int id)
{
    using G = BX_Util_Global;
    const QString team = G::tableName(eEntityTeam);
    // Squad rows and appointments refer to a team through the column named after the team table.
    // Games and videos refer to it through their home or away column.
    return !isReferenced({{G::tableName(eEntityTeamSpieler), team},
                          {G::tableName(eEntityTermin), team},
                          {G::tableName(eEntitySpiel), G::columnHeim(), G::columnGast()},
                          {G::tableName(eEntityVideo), G::columnHeim(), G::columnGast()}},
                         id);
}

bool BX_DataBase::terminIsEmpty(int id)
{
    using G = BX_Util_Global;
    // An appointment is in use while any attendance row refers to it.
    return !isReferenced({{G::tableName(eEntityTerminSpieler), G::tableName(eEntityTermin)}}, id);
}

bool BX_DataBase::spielIsEmpty(int id)
{
    using G = BX_Util_Global;
    // A game is in use while any game-player row refers to it.
    return !isReferenced({{G::tableName(eEntitySpielSpieler), G::tableName(eEntitySpiel)}}, id);
}

bool BX_DataBase::ALHIsEmpty(int id)
{
    // a set play is used by the playbooks that hold it
    using G = BX_Util_Global;
    return !isReferenced({{G::tableName(eEntityPlaybook), G::tableName(eEntityALH)}}, id);
}

bool BX_DataBase::playerIsEmpty(int id)
{
    // a person is used by squads, attendance, game records and clips
    using G = BX_Util_Global;
    const QString spieler = G::tableName(eEntitySpieler);
    const QString clip = G::tableName(eEntityClip);
    // Clips name a person in four columns, which are checked in two queries of two columns each.
    return !isReferenced({{G::tableName(eEntityTeamSpieler), spieler},
                          {G::tableName(eEntityTerminSpieler), spieler},
                          {G::tableName(eEntitySpielSpieler), spieler},
                          {clip, spieler, G::columnSpieler2()},
                          {clip, G::columnSpieler3(), G::columnSpieler4()}},
                         id);
}
