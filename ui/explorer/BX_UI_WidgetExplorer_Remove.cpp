// Removing teams, players, appointments, games, set plays, videos and
// bookmarks: the question that names the dependent data, the deletion of
// every dependent row through the table models, and the tree kept in step.
//
// A removal is one user action: all its deletion steps join one transaction
// scope, so a failure anywhere leaves the file as it was and every model
// that took part reads its stored rows again. The tree and the views are
// changed only after the scope committed, so they never show less (or more)
// than the file holds.
//
// Each step removes the rows of one table that name the removed rows through
// one column, by statement (a few per 500 ids): a team with thousands of
// appointments took minutes when every appointment's attendance was a
// filter, a re-read and a pending removal of its own.
#include "BX_UI_WidgetExplorer.h"
#include "ui_BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_PlayerEngine.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WorkProgress.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QMap>

using G = BX_Util_Global;

namespace {

// A null entity reads as eEntityNone, which every switch below treats as a kind that cannot be
// removed.
eEntityType typeOf(const BX_DB_Entity *entity)
{
    return entity ? entity->entityType : eEntityNone;
}

}

// --- the rule of the Delete key ------------------------------------------------------

QString BX_UI_WidgetExplorer::removalRefusal(const BX_DB_Entity *entity, const BX_DB_Entity *parentEntity,
                                             int viewMode)
{
    // An empty string means the removal may go ahead; otherwise the string is the warning to show.
    // Most kinds may be removed only while the view mode that shows them is active, and teams in
    // every mode.
    switch (typeOf(entity)) {
    case eEntityALH:
        return viewMode == eViewPlaybook
                   ? QString()
                   : tr("Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.");
    case eEntitySpiel:
        return viewMode == eViewSpiele ? QString()
                                       : tr("Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.");
    case eEntitySpieler:
        return viewMode == eViewTeams ? QString()
                                      : tr("Bitte wechseln Sie in das Team Modul um einen Spieler zu entfernen.");
    case eEntityTeam:
        return QString();
    case eEntityTermin:
        return viewMode == eViewTermine ? QString()
                                        : tr("Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.");
    case eEntityVideo:
        // only the clip filter "videos" lists videos directly under their teams
        return typeOf(parentEntity) == eEntityTeam
                   ? QString()
                   : tr("Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.");
    case eEntityWebBrowser:
        return viewMode == eViewWebBrowser
                   ? QString()
                   : tr("Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.");
    default:
        // Any other kind, and a null entity, is refused.
        return tr("Dieser Eintrag kann nicht entfernt werden entfernen.");
    }
}

// --- the three roads -----------------------------------------------------------------

void BX_UI_WidgetExplorer::on_keyPressed(int key, Qt::KeyboardModifiers)
{
    // Only the Delete key acts; the modifiers are ignored.
    if (key != Qt::Key_Delete)
        return;
    const QList<QTreeWidgetItem *> selected = treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    // With several items selected, only the first is considered.
    auto *item = dynamic_cast<BX_UI_ExplorerItem *>(selected.first());
    if (!item)
        return;
    // The refusal rule applies only to the key; the minus button and the explorer signals go to
    // removeSelected without it.
    const QString refusal = removalRefusal(item->entity, item->parentEntity, viewMode());
    if (!refusal.isEmpty()) {
        BX_Util_MessageBox::warning(refusal);
        return;
    }
    // The kind handlers read selectedItem, so it is moved to the item under the key first.
    selectedItem = item;
    // The entity cannot be null here, because removalRefusal refuses a null entity.
    removeSelected(item->entity->entityType);
}

void BX_UI_WidgetExplorer::on_toolButtonMinus_clicked()
{
    emit dataBase->killAllMenus();
    if (!selectedItem || !selectedItem->entity)
        return;
    // Removes the item already held in selectedItem, with no view-mode check.
    removeSelected(selectedItem->entity->entityType);
}

void BX_UI_WidgetExplorer::on_signalToExplorer(eSignalToExplorer signal)
{
    // Maps each removal signal to its kind; any other signal falls back to eEntityNone and is
    // ignored.
    static const QMap<eSignalToExplorer, eEntityType> kinds{
        {eExplorerRemoveTeam, eEntityTeam},   {eExplorerRemoveSpieler, eEntitySpieler},
        {eExplorerRemoveTermin, eEntityTermin}, {eExplorerRemoveSpiel, eEntitySpiel},
        {eExplorerRemoveALH, eEntityALH},     {eExplorerRemoveVideo, eEntityVideo},
        {eExplorerRemoveURL, eEntityWebBrowser}};
    const eEntityType kind = kinds.value(signal, eEntityNone);
    if (kind == eEntityNone)
        return;
    // Only the first selected item of the requested kind is removed, and nothing happens when no
    // selected item has that kind.
    for (QTreeWidgetItem *selected : treeWidget->selectedItems()) {
        auto *item = dynamic_cast<BX_UI_ExplorerItem *>(selected);
        if (item && typeOf(item->entity) == kind) {
            selectedItem = item;
            removeSelected(kind);
            return;
        }
    }
}

void BX_UI_WidgetExplorer::removeSelected(eEntityType kind)
{
    // Every handler checks the kind of selectedItem again, so this switch only chooses the
    // handler.
    switch (kind) {
    case eEntityALH: on_removeALH(); break;
    case eEntitySpiel: on_removeSpiel(); break;
    case eEntitySpieler: on_removeSpieler(); break;
    case eEntityTeam: on_removeTeam(); break;
    case eEntityTermin: on_removeTermin(); break;
    case eEntityVideo: on_removeVideo(); break;
    case eEntityWebBrowser: on_removeURL(); break;
    default: break;
    }
}

// --- the frame -----------------------------------------------------------------------

int BX_UI_WidgetExplorer::askRemoval(const QString &text, const QStringList &buttons)
{
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = tr("Bron Tex");
    request.text = text;
    // names typed by the user are shown as they are, never as markup
    request.textFormat = Qt::PlainText;
    for (int i = 0; i < buttons.size(); ++i) {
        BX_Util_MessageBox::Button button;
        button.text = buttons.at(i);
        // The last button rejects and every other button accepts; for {Ja, Nein}, Ja at 0 accepts
        // and Nein at 1 rejects.
        button.role = i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        request.buttons << button;
    }
    // Enter picks the first button, which is the removal, and Escape picks the last, which is the
    // cancel.
    request.defaultIndex = 0;
    request.escapeIndex = int(buttons.size()) - 1;
    const int answer = BX_Util_MessageBox::exec(request);
    // An answer outside the button range (for example -1 from a dialog closed another way) becomes
    // the escape index, so callers read it as a cancel: with three buttons, -1 becomes 2.
    return answer < 0 || answer >= buttons.size() ? request.escapeIndex : answer;
}

bool BX_UI_WidgetExplorer::runRemoval(const QList<std::function<bool()>> &steps)
{
    // The progress dialog counts one step per deletion step.
    BX_UI_WorkProgress progress(tr("Daten werden entfernt ..."), int(steps.size()), window());
    // If the transaction cannot begin, no step runs and the removal reports failure.
    bool done = dataBase->beginTransaction();
    // The first step that returns false stops the run, and the steps after it never execute.
    for (int i = 0; done && i < steps.size(); ++i) {
        done = steps.at(i)();
        // Progress moves after every step that ran, including the one that failed.
        progress.step(i + 1);
    }
    // A failed run rolls back only when a transaction is still open; a successful run returns the
    // result of the commit, so a failed commit also counts as failure.
    if (!done && dataBase->inTransaction())
        dataBase->rollbackTransaction();
    else if (done)
        done = dataBase->commitTransaction();
    return done;
}

bool BX_UI_WidgetExplorer::deleteRowsOf(eEntityType type, const QString &column, const QList<int> &ids)
{
    BX_DB_TableModel *model = dataBase->getTableModel(type);
    // A table that has no model counts as a failed step, which rolls back the whole removal.
    return model && model->removeStoredRowsOf(column, ids, BX_DB_TableModel::PendingEdits::Carry);
}

bool BX_UI_WidgetExplorer::deleteRowsById(eEntityType type, const QList<int> &ids)
{
    BX_DB_TableModel *model = dataBase->getTableModel(type);
    // Deletes rows by their own ids, where deleteRowsOf deletes rows that name the given ids in
    // one column.
    return model && model->removeStoredRows(ids, BX_DB_TableModel::PendingEdits::Carry);
}

QList<int> BX_UI_WidgetExplorer::idsOf(const QList<BX_DB_Entity *> &entities)
{
    QList<int> ids;
    // Null entries are skipped, so the list can be shorter than the input.
    ids.reserve(entities.size());
    for (const BX_DB_Entity *entity : entities)
        if (entity)
            ids << entity->id;
    return ids;
}

// Builds the UI names of the tables that still hold rows naming the entity, one per line, for the
// removal question.
QString BX_UI_WidgetExplorer::dependencyList(const QList<eEntityType> &kinds, BX_DB_Entity *entity, int threshold)
{
    QStringList lines;
    for (eEntityType kind : kinds) {
        BX_DB_TableModel *model = dataBase->getTableModel(kind);
        // A kind with no model is left out of the list.
        if (!model)
            continue;
        // With a threshold, a table is listed only above that count. For a game's player rows with
        // threshold 2, two rows are not listed and three are.
        const bool has = threshold > 0 ? model->nEntities(entity) > threshold : model->hasEntity(entity);
        if (has)
            lines << model->tableUIName();
    }
    return lines.join(QLatin1Char('\n'));
}

// Gives the team on the other side of a game or video, comparing the sides by id; the result is
// null when the team is on neither side.
BX_DB_Entity *BX_UI_WidgetExplorer::otherSide(BX_DB_Entity *entity, BX_DB_Entity *team)
{
    if (!entity || !team)
        return nullptr;
    BX_DB_Entity *heim = entity->getHeim();
    BX_DB_Entity *gast = entity->getGast();
    // The home side is checked first, so a team playing itself gets itself back; the callers
    // filter that out with opponent != team.
    if (heim && heim->id == team->id)
        return gast;
    if (gast && gast->id == team->id)
        return heim;
    return nullptr;
}

void BX_UI_WidgetExplorer::takeChildOf(BX_DB_Entity *team, BX_DB_Entity *entity)
{
    // A null team does nothing; otherwise the item of that team in teamItems loses the entity's
    // child.
    if (team)
        removeTeamChild(teamItems.value(team), entity);
}

// With announce cleared, the entity stays in the selection and the views, and only its item under
// the team is taken out.
void BX_UI_WidgetExplorer::finishRemoval(BX_DB_Entity *entity, BX_DB_Entity *team, bool announce,
                                         const QString &toast)
{
    if (announce) {
        // first of all: no view nor the current selection may read the gone rows
        dataBase->getCurrent()->removeFromCurrent(entity);
        emit remove_entity(entity);
    }
    takeChildOf(team, entity);
    updateButtons();
    emit dataBase->showToast(toast);
}

// --- the kinds -----------------------------------------------------------------------

void BX_UI_WidgetExplorer::on_removeTeam()
{
    if (!selectedItem || typeOf(selectedItem->entity) != eEntityTeam)
        return;
    BX_DB_Entity *team = selectedItem->entity;
    // The name is read for the question while the team row still exists.
    const QString name = static_cast<BX_DB_EntityTeam *>(team)->vereinMannschaftName();
    const QString list = dependencyList({eEntityTeamSpieler, eEntityTermin, eEntitySpiel, eEntityPlaybook,
                                         eEntityVideo, eEntityWebBrowser},
                                        team);
    const QString text =
        list.isEmpty()
            ? tr("Moechten Sie das Team %1 wirklich entfernen?").arg(name)
            : tr("Zu dem Team sind noch folgende Daten in der Datenbank:\n\n%1\n\nMoechten Sie das Team %2 trotzdem "
                 "entfernen?")
                  .arg(list, name);
    // Only Ja (index 0) goes on; Nein, Escape or a closed dialog end the removal.
    if (askRemoval(text, {tr("Ja"), tr("Nein")}) != 0)
        return;

    // The season is read now so that its top-level item can be removed afterwards if it is left
    // empty.
    BX_DB_Entity *saison = team->getSaison();
    BX_DB_TableModel *spiele = dataBase->getTableModel(eEntitySpiel);
    BX_DB_TableModel *videos = dataBase->getTableModel(eEntityVideo);
    BX_DB_TableModel *termine = dataBase->getTableModel(eEntityTermin);
    // the rows the steps reach, read with a statement per table (their
    // objects are forgotten by the selection afterwards)
    BX_DB_TableModel *playbooks = dataBase->getTableModel(eEntityPlaybook);
    BX_DB_TableModel *clips = dataBase->getTableModel(eEntityClip);
    // These lists are read before the steps delete their rows; they give the ids that the steps
    // need and the objects that the selection has to forget.
    const QList<BX_DB_Entity *> teamTermine = termine ? termine->getEntitesWithEntity(team) : QList<BX_DB_Entity *>();
    const QList<BX_DB_Entity *> teamSpiele = spiele ? spiele->getEntitesWithEntity(team) : QList<BX_DB_Entity *>();
    const QList<BX_DB_Entity *> teamVideos = videos ? videos->getEntitesWithEntity(team) : QList<BX_DB_Entity *>();
    const QList<BX_DB_Entity *> teamPlaybook =
        playbooks ? playbooks->getEntitesWithEntity(team) : QList<BX_DB_Entity *>();
    // the opponents are read while the team's rows still exist
    QList<QPair<BX_DB_Entity *, BX_DB_Entity *>> opponentItems;
    // Each game or video against another team is remembered with that opponent, whose item must
    // lose it too.
    for (const QList<BX_DB_Entity *> *list : {&teamSpiele, &teamVideos})
        for (BX_DB_Entity *entity : *list)
            if (BX_DB_Entity *opponent = otherSide(entity, team); opponent && opponent != team)
                opponentItems << qMakePair(opponent, entity);

    const QList<int> team1{team->id};
    // Dependent rows go before the rows they name: attendance before appointments, game players
    // before games, playbook references before playbook rows, clips before videos, and the team
    // row last.
    const bool done = runRemoval({
        [&] { return deleteRowsOf(eEntityTeamSpieler, G::tableTeam(), team1); },
        [&] { return deleteRowsOf(eEntityTerminSpieler, G::tableTermin(), idsOf(teamTermine)); },
        [&] { return deleteRowsOf(eEntityTermin, G::tableTeam(), team1); },
        [&] { return deleteRowsOf(eEntitySpielSpieler, G::tableSpielTermin(), idsOf(teamSpiele)); },
        [&] { return deleteRowsOf(eEntitySpiel, G::columnHeim(), team1); },
        [&] { return deleteRowsOf(eEntitySpiel, G::columnGast(), team1); },
        // clips of other teams' videos must not keep naming the gone playbook
        // rows: cleared for all of them together (one statement per column)
        [&] { return teamPlaybook.isEmpty() || (clips && clips->removeReference(teamPlaybook)); },
        [&] { return deleteRowsOf(eEntityPlaybook, G::tableTeam(), team1); },
        [&] { return deleteRowsOf(eEntityClip, G::tableVideo(), idsOf(teamVideos)); },
        [&] { return deleteRowsOf(eEntityVideo, G::columnHeim(), team1); },
        [&] { return deleteRowsOf(eEntityVideo, G::columnGast(), team1); },
        [&] { return deleteRowsOf(eEntityWebBrowser, G::tableTeam(), team1); },
        [&] { return deleteRowsById(eEntityTeam, team1); },
    });
    // After a failure the tree and the selection stay untouched, because the rollback left every
    // row in place.
    if (!done)
        return;

    // the gone rows hang on the team only through their stored ids: each is forgotten by itself
    BX_DB_Current *current = dataBase->getCurrent();
    current->removeFromCurrent(team);
    for (const QList<BX_DB_Entity *> *gone : {&teamTermine, &teamSpiele, &teamVideos, &teamPlaybook})
        for (BX_DB_Entity *entity : *gone)
            current->removeFromCurrent(entity);
    emit remove_entity(team);
    // The opponents' items lose the games and videos they shared with the team.
    for (const auto &item : std::as_const(opponentItems))
        takeChildOf(item.first, item.second);
    // The team's item is taken out of the tree and out of teamItems before it is deleted.
    if (BX_UI_ExplorerItem *item = teamItems.value(team)) {
        removeTeam(item);
        teamItems.remove(team);
        delete item;
    }
    // The season's top-level item goes only if the removed team was its last child, and only the
    // first matching item is checked.
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        auto *saisonItem = dynamic_cast<BX_UI_ExplorerItem *>(treeWidget->topLevelItem(i));
        if (saisonItem && saisonItem->entity == saison && saisonItem->childCount() == 0) {
            deleteItem(saisonItem);
            break;
        }
    }
    updateButtons();
    emit dataBase->updateEditIcons();
    emit dataBase->showToast(tr("Team erfolgreich entfernt."));
}

void BX_UI_WidgetExplorer::on_removeSpieler()
{
    // A player can only be removed from under a team, because both choices need that team.
    if (!selectedItem || typeOf(selectedItem->entity) != eEntitySpieler
        || typeOf(selectedItem->parentEntity) != eEntityTeam)
        return;
    BX_DB_Entity *spieler = selectedItem->entity;
    BX_DB_Entity *team = selectedItem->parentEntity;
    const QString name = spieler->name();
    QStringList lines;
    // The squad table is listed only when the player belongs to more than one team, since the row
    // for this team goes with either choice.
    if (BX_DB_TableModel *squads = dataBase->getTableModel(eEntityTeamSpieler); squads && squads->nEntities(spieler) > 1)
        lines << squads->tableUIName();
    const QString rest = dependencyList({eEntitySpielSpieler, eEntityTerminSpieler, eEntityClip}, spieler);
    if (!rest.isEmpty())
        lines << rest;
    const QString list = lines.join(QLatin1Char('\n'));
    const QString text =
        list.isEmpty() ? tr("Moechten Sie den Spieler %1 wirklich entfernen?").arg(name)
                       : tr("Zu dem Spieler sind noch folgende Daten in der Datenbank:\n%1\n\nMoechten Sie den Spieler "
                            "%2 trotzdem entfernen?")
                             .arg(list, name);
    // Answer 0 takes the player out of this team only, 1 deletes the player with all its rows, and
    // 2 or Escape cancels.
    const int answer =
        askRemoval(text, {tr("Spieler aus Team entfernen"), tr("Spieler vollstaendig loeschen"), tr("Abbrechen")});
    if (answer == 0) {
        BX_DB_TableModel *squads = dataBase->getTableModel(eEntityTeamSpieler);
        // Only the squad rows linking both this team and this player are removed; the player row
        // and other teams' squad rows stay.
        const QList<int> rows = squads ? idsOf(squads->getEntitesWithBothEntities(team, spieler)) : QList<int>();
        if (!runRemoval({[&] { return deleteRowsById(eEntityTeamSpieler, rows); }}))
            return;
        finishRemoval(spieler, team, true, tr("Spieler erfolgreich entfernt."));
        return;
    }
    if (answer != 1)
        return;

    BX_DB_TableModel *squads = dataBase->getTableModel(eEntityTeamSpieler);
    BX_DB_TableModel *gameRows = dataBase->getTableModel(eEntitySpielSpieler);
    BX_DB_TableModel *clips = dataBase->getTableModel(eEntityClip);
    // Read before the steps delete these rows; they say which other teams' items and which loaded
    // games have to let the player go.
    const QList<BX_DB_Entity *> squadRows = squads ? squads->getEntitesWithEntity(spieler) : QList<BX_DB_Entity *>();
    const QList<BX_DB_Entity *> playerGameRows =
        gameRows ? gameRows->getEntitesWithEntity(spieler) : QList<BX_DB_Entity *>();
    const QList<int> spieler1{spieler->id};
    const bool done = runRemoval({
        [&] { return deleteRowsOf(eEntityTeamSpieler, G::tableSpieler(), spieler1); },
        [&] { return deleteRowsOf(eEntityTerminSpieler, G::tableSpieler(), spieler1); },
        [&] { return deleteRowsOf(eEntitySpielSpieler, G::tableSpieler(), spieler1); },
        // a clip names up to four players: each of those references is cleared, the clip stays
        [&] { return clips && clips->removeReference(spieler); },
        [&] { return deleteRowsById(eEntitySpieler, spieler1); },
    });
    if (!done)
        return;

    // every loaded recording lets the gone rows go, not only the one on screen
    for (BX_DB_Entity *row : playerGameRows) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(row ? row->getSpiel() : nullptr);
        if (!spiel || !spiel->isLoaded())
            continue;
        // Both sides, 0 and 1, are searched; the break only leaves the search of the current side.
        for (int side = 0; side <= 1; ++side)
            for (int i = 0; i < spiel->nSpieler(side); ++i) {
                BX_DB_EntitySpielSpieler *loaded = spiel->get_SpielSpieler(i, side);
                if (loaded && loaded->id == row->id) {
                    spiel->removePlayer(loaded, side);
                    break;
                }
            }
    }
    // The player's items under other teams are removed here; the selected team's item is left to
    // finishRemoval. Teams are compared by item, so a team whose item is the selected one's is
    // skipped.
    for (BX_DB_Entity *row : squadRows) {
        BX_DB_Entity *other = row ? row->getTeam() : nullptr;
        if (other && teamItems.value(other) && teamItems.value(other) != teamItems.value(team))
            takeChildOf(other, spieler);
    }
    finishRemoval(spieler, team, true, tr("Spieler erfolgreich geloescht."));
}

void BX_UI_WidgetExplorer::on_removeTermin()
{
    if (!selectedItem || typeOf(selectedItem->entity) != eEntityTermin)
        return;
    BX_DB_Entity *termin = selectedItem->entity;
    // The parent may be null; takeChildOf then does nothing with the tree.
    BX_DB_Entity *team = selectedItem->parentEntity;
    const QString list = dependencyList({eEntityTerminSpieler}, termin);
    const QString text = list.isEmpty() ? tr("Moechten Sie den Termin wirklich entfernen?")
                                        : tr("Zu dem Termin sind noch folgende Daten in der Datenbank:\n%1\n\n"
                                             "Moechten Sie den Termin trotzdem entfernen?")
                                              .arg(list);
    if (askRemoval(text, {tr("Ja"), tr("Nein")}) != 0)
        return;
    const QList<int> termin1{termin->id};
    // Attendance rows go before the appointment row they name.
    if (!runRemoval({[&] { return deleteRowsOf(eEntityTerminSpieler, G::tableTermin(), termin1); },
                     [&] { return deleteRowsById(eEntityTermin, termin1); }}))
        return;
    finishRemoval(termin, team, true, tr("Termin erfolgreich entfernt."));
}

void BX_UI_WidgetExplorer::on_removeSpiel()
{
    if (!selectedItem || typeOf(selectedItem->entity) != eEntitySpiel)
        return;
    BX_DB_Entity *spiel = selectedItem->entity;
    BX_DB_Entity *team = selectedItem->parentEntity;
    // Threshold 2: the question lists game-player rows only when there are more than two.
    const QString list = dependencyList({eEntitySpielSpieler}, spiel, 2);
    const QString text = list.isEmpty() ? tr("Moechten Sie das Spiel wirklich entfernen?")
                                        : tr("Zu dem Spiel sind noch folgende Daten in der Datenbank:\n%1\n\n"
                                             "Moechten Sie das Spiel trotzdem entfernen?")
                                              .arg(list);
    if (askRemoval(text, {tr("Ja"), tr("Nein")}) != 0)
        return;
    // The opponent is read before the game row is deleted.
    BX_DB_Entity *opponent = otherSide(spiel, team);
    const QList<int> spiel1{spiel->id};
    if (!runRemoval({[&] { return deleteRowsOf(eEntitySpielSpieler, G::tableSpielTermin(), spiel1); },
                     [&] { return deleteRowsById(eEntitySpiel, spiel1); }}))
        return;
    // a game of a team against itself has no second item
    if (opponent && opponent != team)
        takeChildOf(opponent, spiel);
    finishRemoval(spiel, team, true, tr("Spiel erfolgreich entfernt."));
}

void BX_UI_WidgetExplorer::on_removeALH()
{
    if (!selectedItem || typeOf(selectedItem->entity) != eEntityALH)
        return;
    BX_DB_Entity *alh = selectedItem->entity;
    BX_DB_Entity *team = selectedItem->parentEntity;
    BX_DB_TableModel *playbooks = dataBase->getTableModel(eEntityPlaybook);
    BX_DB_TableModel *clips = dataBase->getTableModel(eEntityClip);
    // Both models are needed by either choice, so the removal stops here when either is missing.
    if (!playbooks || !clips)
        return;
    const QString name = alh->name();
    // Threshold 1: the playbook table is listed only when the set play is in more than one
    // playbook.
    const QString list = dependencyList({eEntityPlaybook}, alh, 1);
    const QString text = list.isEmpty()
                             ? tr("Moechten Sie die Ausloesehandlung %1 wirklich entfernen?").arg(name)
                             : tr("Zu der Ausloesehandlung %1 sind noch folgende Daten in der Datenbank:\n%2\n\n"
                                  "Moechten Sie die Ausloesehandlung trotzdem entfernen?")
                                   .arg(name, list);
    // Answer 0 removes the set play from this team's playbook only, 1 deletes it everywhere, and 2
    // or Escape cancels.
    const int answer = askRemoval(text, {tr("Ausloesehandlung aus Playbook entfernen"),
                                         tr("Ausloesehandlung vollstaendig loeschen"), tr("Abbrechen")});
    if (answer == 0) {
        if (!team)
            return;
        const QList<BX_DB_Entity *> entries = playbooks->getEntitesWithBothEntities(team, alh);
        if (!runRemoval({// clips that showed this playbook entry lose the reference, not
                         // themselves; for all the entries together
                         [&] { return clips->removeReference(entries); },
                         [&] { return deleteRowsById(eEntityPlaybook, idsOf(entries)); }}))
            return;
        // the set play itself stays: the views keep it
        finishRemoval(alh, team, false, tr("Ausloesehandlung erfolgreich entfernt."));
        return;
    }
    if (answer != 1)
        return;
    // All playbook rows of the set play are read, for every team.
    const QList<BX_DB_Entity *> entries = playbooks->getEntitesWithEntity(alh);
    const QList<int> alh1{alh->id};
    if (!runRemoval({// the clips of all its playbook rows lose the reference together
                     [&] { return clips->removeReference(entries); },
                     [&] { return deleteRowsOf(eEntityPlaybook, G::tableAusloesehandlung(), alh1); },
                     [&] { return deleteRowsById(eEntityALH, alh1); }}))
        return;
    // The set play's items under other teams are removed; the selected team's item is left to
    // finishRemoval.
    for (BX_DB_Entity *entry : entries) {
        BX_DB_Entity *other = entry ? entry->getTeam() : nullptr;
        if (other && teamItems.value(other) && teamItems.value(other) != teamItems.value(team))
            takeChildOf(other, alh);
    }
    finishRemoval(alh, team, true, tr("Ausloesehandlung erfolgreich geloescht."));
}

void BX_UI_WidgetExplorer::on_removeVideo()
{
    if (!selectedItem || typeOf(selectedItem->entity) != eEntityVideo)
        return;
    BX_DB_Entity *video = selectedItem->entity;
    BX_DB_Entity *team = selectedItem->parentEntity;
    // The video's remark serves as its name in the question.
    const QString name = video->bemerkung();
    const QString list = dependencyList({eEntityClip}, video);
    const QString text = list.isEmpty()
                             ? tr("Moechten Sie das Video %1 wirklich entfernen?").arg(name)
                             : tr("Zu dem Video %1 sind noch folgende Daten in der Datenbank:\n%2\n\n"
                                  "Moechten Sie das Video trotzdem entfernen?")
                                   .arg(name, list);
    if (askRemoval(text, {tr("Ja"), tr("Nein")}) != 0)
        return;
    // A playing video is stopped before the video's rows are deleted.
    if (BX_DB_PlayerEngine *player = dataBase->getPlayer(); player && player->isPlaying())
        player->on_stop();
    // The opponent is read while the video row still exists.
    BX_DB_Entity *opponent = otherSide(video, team);
    const QList<int> video1{video->id};
    if (!runRemoval({[&] { return deleteRowsOf(eEntityClip, G::tableVideo(), video1); },
                     [&] { return deleteRowsById(eEntityVideo, video1); }}))
        return;
    if (opponent && opponent != team)
        takeChildOf(opponent, video);
    finishRemoval(video, team, true, tr("Video erfolgreich entfernt."));
}

void BX_UI_WidgetExplorer::on_removeURL()
{
    if (!selectedItem || typeOf(selectedItem->entity) != eEntityWebBrowser)
        return;
    BX_DB_Entity *url = selectedItem->entity;
    BX_DB_Entity *team = selectedItem->parentEntity;
    if (askRemoval(tr("Moechten Sie das Lesezeichen %1 wirklich entfernen?").arg(QString(url->name())),
                   {tr("Ja"), tr("Nein")})
        != 0)
        return;
    // A bookmark has no dependent rows here, so its own row is the only step.
    if (!runRemoval({[&] { return deleteRowsById(eEntityWebBrowser, {url->id}); }}))
        return;
    finishRemoval(url, team, true, tr("Lesezeichen erfolgreich entfernt."));
}
