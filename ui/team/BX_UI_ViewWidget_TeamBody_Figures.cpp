// The attendance and statistics pages of the team body: their filters,
// which live in the current-selection state so that printouts and files
// read the same ones, the summary labels and the two frozen-column tables.
#include "BX_UI_ViewWidget_TeamBody.h"
#include "ui_BX_UI_ViewWidget_TeamBody.h"
#include "ui_BX_UI_ViewWidget_TeamBodyAttendance.h"
#include "ui_BX_UI_ViewWidget_TeamBodyStatistics.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelTeamsAnwesenheit.h"
#include "BX_DB_ViewModelTeamsStatistik.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateTeamsAnwesenheit.h"
#include "BX_UI_DelegateTeamsStatistik.h"
#include "BX_Util_String.h"

#include <algorithm>
#include <iterator>

namespace {

// the summary text of a count against its base ("-" as the rate of an empty base)
QString figure(int count, int total)
{
    // Every summary label on both pages is filled through this, always with the counted value
    // first and its base second.
    return QString(BX_Util_String::stringFromValues(count, total));
}

// what a side's counters make of a game: goals with penalties, throws, faults
struct GameFigures
{
    // The fields start at zero, and both builders below always set all three.
    int goals = 0;
    int throws = 0;
    int faults = 0;
};

// from attack counters: 2 goal, 4 miss, 5 penalty goal, 6 penalty miss, 7 passing and 8 technical fault
GameFigures fromAttackCounters(const int *a)
{
    // Example: a[2]=10, a[4]=4, a[5]=3, a[6]=1, a[7]=2, a[8]=5 gives goals 13, throws 10+4+3+1=18
    // and faults 7. Indices 0, 1 and 3 are not read here; a player's index 3 is read separately as
    // assists.
    return {a[2] + a[5], a[2] + a[4] + a[5] + a[6], a[7] + a[8]};
}

// from the opponent counters of a player's defences: 0 goal, 1 miss, 2 penalty
// goal, 3 penalty miss, 4 passing and 5 technical fault
GameFigures fromOpponentCounters(const int *g)
{
    // This layout differs from the attack counters, so a player's defence totals must go through
    // this builder and not through fromAttackCounters. Example: g={8,3,2,1,4,2} gives goals 10,
    // throws 14 and faults 6.
    return {g[0] + g[2], g[0] + g[1] + g[2] + g[3], g[4] + g[5]};
}

}

// Copies the stored attendance filters into the page's buttons and date fields, so the page starts
// from the same state that printouts and files read. It dereferences uiAttendance unchecked, so it
// may only run once the attendance page is built. Index 0 of terminArtFlags has no button here;
// indices 1 to 6 each drive one kind button. The two range buttons get opposite values, so exactly
// one of them shows as chosen.
void BX_UI_ViewWidget_TeamBody::initAttendanceFilters()
{
    const BX_DB_Current *c = database->getCurrent();
    uiAttendance->pushButtonTerminGesamt->setChecked(c->showStatistikAnwGesamt);
    uiAttendance->pushButtonTerminZeitraum->setChecked(!c->showStatistikAnwGesamt);
    uiAttendance->dateEditTerminVon->setDate(c->statistikAnwVon);
    uiAttendance->dateEditTerminBis->setDate(c->statistikAnwBis);
    uiAttendance->pushButtonTraining->setChecked(c->terminArtFlags[1]);
    uiAttendance->pushButtonPunktspiel->setChecked(c->terminArtFlags[2]);
    uiAttendance->pushButtonPokalspiel->setChecked(c->terminArtFlags[3]);
    uiAttendance->pushButtonTestspiel->setChecked(c->terminArtFlags[4]);
    uiAttendance->pushButtonTurnier->setChecked(c->terminArtFlags[5]);
    uiAttendance->pushButtonEvent->setChecked(c->terminArtFlags[6]);
}

// Copies the stored game filters into the statistics page. It dereferences uiStatistics unchecked,
// so that page must already exist. Only spielArtFlags 2 to 5 have buttons; the range buttons are
// set opposite to each other.
void BX_UI_ViewWidget_TeamBody::initStatisticsFilters()
{
    const BX_DB_Current *c = database->getCurrent();
    uiStatistics->pushButtonSpielPunktspiel->setChecked(c->spielArtFlags[2]);
    uiStatistics->pushButtonSpielPokalspiel->setChecked(c->spielArtFlags[3]);
    uiStatistics->pushButtonSpielTestspiel->setChecked(c->spielArtFlags[4]);
    uiStatistics->pushButtonSpielTurnier->setChecked(c->spielArtFlags[5]);
    uiStatistics->pushButtonSpielGesamt->setChecked(c->showStatistikSpielGesamt);
    uiStatistics->pushButtonSpielZeitraum->setChecked(!c->showStatistikSpielGesamt);
    uiStatistics->dateEditSpielVon->setDate(c->statistikSpielVon);
    uiStatistics->dateEditSpielBis->setDate(c->statistikSpielBis);
}

// --- summaries -----------------------------------------------------------------------------

void BX_UI_ViewWidget_TeamBody::clearSummaries()
{
    // a page not built yet shows its "-" when it is
    if (uiAttendance)
        for (QLabel *label : {uiAttendance->labelAnwesend, uiAttendance->labelPassiv, uiAttendance->labelEntschuldigt,
                              uiAttendance->labelUnentschuldigt, uiAttendance->labelVerletzt})
            label->setText(tr("-"));
    // This is checked on its own, so the statistics labels are reset even when only that page has
    // been built.
    if (uiStatistics)
        for (QLabel *label : {uiStatistics->labelAE, uiStatistics->labelWE, uiStatistics->labelFQ,
                              uiStatistics->labelAE2, uiStatistics->labelWE2, uiStatistics->labelFQ2})
            label->setText(tr("-"));
}

// No entity, or an entity that is neither a team nor a player, blanks the summaries of both pages
// and computes nothing. The evaluate flag reaches only the statistics computations; the attendance
// figures ignore it.
void BX_UI_ViewWidget_TeamBody::updatePageFigures(bool evaluate)
{
    // A null entity is treated as eEntityNone, so it takes the clearing branch below.
    const eEntityType kind = pCurrentEntity ? pCurrentEntity->entityType : eEntityNone;
    if (kind != eEntityTeam && kind != eEntitySpieler) {
        clearSummaries();
        return;
    }
    // only the page shown is computed: the others keep their last figures
    // and are filled when they are shown or printed
    switch (ui->stackedWidget->currentIndex()) {
    // Stack index 1 is the attendance page; if it has not been built, nothing is computed.
    case 1:
        if (!uiAttendance)
            break;
        if (kind == eEntityTeam)
            updateTeamTermin();
        else
            updateSpielerTermin();
        break;
    // Stack index 2 is the statistics page; any other index, such as the squad page, computes
    // nothing.
    case 2:
        if (!uiStatistics)
            break;
        if (kind == eEntityTeam)
            updateTeamSpiel(evaluate);
        else
            updateSpielerSpiel(evaluate);
        break;
    default:
        break;
    }
}

void BX_UI_ViewWidget_TeamBody::updateTeamTermin()
{
    // Both casts are checked, so a mismatched entity or a model of another class blanks the
    // summaries instead of being used.
    auto *team = dynamic_cast<BX_DB_EntityTeam *>(pCurrentEntity);
    auto *model = qobject_cast<BX_DB_ViewModelTeamsMatrix *>(pViewModelAnwesenheit);
    if (!team || !model) {
        clearSummaries();
        return;
    }
    // The filters are read from the shared current-selection state, not from the widgets, so these
    // figures match what the printouts and files use.
    BX_DB_Current *c = database->getCurrent();
    bool all = c->showStatistikAnwGesamt;
    QDate von = c->statistikAnwVon;
    QDate bis = c->statistikAnwBis;
    bool flags[7];
    // The copy into the seven-entry local array needs terminArtFlags to hold no more than seven
    // entries.
    std::copy(std::begin(c->terminArtFlags), std::end(c->terminArtFlags), flags);
    team->updateTermine(all, von, bis, flags);

    // Index 0 holds the total number of appointments and indices 1 and up hold one count per
    // status. The sum starts at zero for every call.
    int sums[BX_DB_EntitySpieler::terminStatusCount + 1] = {};
    // The counts are read only after team->updateTermine has run with the filters above. Each
    // row's player is static_cast, so getSpieler must return a player entity for every team row.
    for (BX_DB_EntityTeamSpieler *row : std::as_const(team->teamSpieler)) {
        const auto *spieler = static_cast<const BX_DB_EntitySpieler *>(row->getSpieler());
        for (int status = 0; status <= BX_DB_EntitySpieler::terminStatusCount; ++status)
            sums[status] += spieler->terminCounts[0][status];
    }
    // Every rate has the summed total of appointments as its base. Example: 30 present out of 40
    // gives figure(30, 40).
    uiAttendance->labelAnwesend->setText(figure(sums[1], sums[0]));
    uiAttendance->labelPassiv->setText(figure(sums[2], sums[0]));
    uiAttendance->labelEntschuldigt->setText(figure(sums[3], sums[0]));
    uiAttendance->labelUnentschuldigt->setText(figure(sums[4], sums[0]));
    uiAttendance->labelVerletzt->setText(figure(sums[5], sums[0]));
    // The player is cleared before the team is set, so the matrix model always has one subject and
    // never both.
    model->pSpieler = nullptr;
    model->pTeam = team;
}

void BX_UI_ViewWidget_TeamBody::updateSpielerTermin()
{
    auto *spieler = dynamic_cast<BX_DB_EntitySpieler *>(pCurrentEntity);
    auto *model = qobject_cast<BX_DB_ViewModelTeamsMatrix *>(pViewModelAnwesenheit);
    if (!spieler || !model) {
        clearSummaries();
        return;
    }
    BX_DB_Current *c = database->getCurrent();
    bool all = c->showStatistikAnwGesamt;
    QDate von = c->statistikAnwVon;
    QDate bis = c->statistikAnwBis;
    bool flags[7];
    std::copy(std::begin(c->terminArtFlags), std::end(c->terminArtFlags), flags);
    // Without a parent entity, the season is also null, and both are passed on as null.
    BX_DB_Entity *saison = pParentEntity ? pParentEntity->getSaison() : nullptr;
    spieler->updateTermine(saison, pParentEntity, all, von, bis, flags);

    // The player's row 0 of terminCounts has the same layout as the team sums: the total comes
    // first, then one count per status.
    const int *counts = spieler->terminCounts[0];
    uiAttendance->labelAnwesend->setText(figure(counts[1], counts[0]));
    uiAttendance->labelPassiv->setText(figure(counts[2], counts[0]));
    uiAttendance->labelEntschuldigt->setText(figure(counts[3], counts[0]));
    uiAttendance->labelUnentschuldigt->setText(figure(counts[4], counts[0]));
    uiAttendance->labelVerletzt->setText(figure(counts[5], counts[0]));
    // The team is cleared first, so the model shows this player alone.
    model->pTeam = nullptr;
    model->pSpieler = spieler;
}

// The evaluate flag and the chosen attack kinds are handed on to updateSpiele, so these summaries
// depend on the current attack-kind buttons too.
void BX_UI_ViewWidget_TeamBody::updateTeamSpiel(bool const &evaluate)
{
    auto *team = dynamic_cast<BX_DB_EntityTeam *>(pCurrentEntity);
    auto *model = qobject_cast<BX_DB_ViewModelTeamsMatrix *>(pViewModelStatistik);
    if (!team || !model) {
        clearSummaries();
        return;
    }
    BX_DB_Current *c = database->getCurrent();
    bool all = c->showStatistikSpielGesamt;
    QDate von = c->statistikSpielVon;
    QDate bis = c->statistikSpielBis;
    // The six-entry local copy needs spielArtFlags to hold no more than six entries.
    bool flags[6];
    std::copy(std::begin(c->spielArtFlags), std::end(c->spielArtFlags), flags);
    team->updateSpiele(all, von, bis, flags, evaluate, &c->angriffTypes);

    // The team's own totals and its opponents' totals share the attack layout, so both go through
    // the same builder.
    const GameFigures own = fromAttackCounters(team->teamAngTotals);
    const GameFigures other = fromAttackCounters(team->gegnerAngTotals);
    // the team's rates leave the assists out
    uiStatistics->labelAE->setText(figure(own.goals, own.throws + own.faults));
    // Shot effectiveness ignores faults. Example: 13 goals, 18 throws and 7 faults give AE 13/25,
    // WE 13/18 and FQ 7/25.
    uiStatistics->labelWE->setText(figure(own.goals, own.throws));
    uiStatistics->labelFQ->setText(figure(own.faults, own.throws + own.faults));
    // The opponent rates use the very same formulas, applied to gegnerAngTotals.
    uiStatistics->labelAE2->setText(figure(other.goals, other.throws + other.faults));
    uiStatistics->labelWE2->setText(figure(other.goals, other.throws));
    uiStatistics->labelFQ2->setText(figure(other.faults, other.throws + other.faults));
    // The player is cleared before the team is set, so the statistics table shows the team alone.
    model->pSpieler = nullptr;
    model->pTeam = team;
}

void BX_UI_ViewWidget_TeamBody::updateSpielerSpiel(bool const &evaluate)
{
    auto *spieler = dynamic_cast<BX_DB_EntitySpieler *>(pCurrentEntity);
    auto *model = qobject_cast<BX_DB_ViewModelTeamsMatrix *>(pViewModelStatistik);
    if (!spieler || !model) {
        clearSummaries();
        return;
    }
    BX_DB_Current *c = database->getCurrent();
    bool all = c->showStatistikSpielGesamt;
    QDate von = c->statistikSpielVon;
    QDate bis = c->statistikSpielBis;
    bool flags[6];
    std::copy(std::begin(c->spielArtFlags), std::end(c->spielArtFlags), flags);
    BX_DB_Entity *saison = pParentEntity ? pParentEntity->getSaison() : nullptr;
    spieler->updateSpiele(saison, pParentEntity, all, von, bis, flags, evaluate, &c->angriffTypes);

    // Own attack figures come from the player's attack totals. Assists are taken separately from
    // index 3, which fromAttackCounters does not read.
    const GameFigures own = fromAttackCounters(spieler->spielAngTotals);
    const int assists = spieler->spielAngTotals[3];
    // The defence totals use the opponent layout, so they need their own builder.
    const GameFigures other = fromOpponentCounters(spieler->spielAbwTotals);
    // a player's attack effectiveness counts the assists in value and base
    uiStatistics->labelAE->setText(figure(own.goals + assists, own.throws + assists + own.faults));
    // Shot effectiveness still leaves the assists out. Example: 5 goals, 3 assists, 9 throws and 2
    // faults give AE 8/14, WE 5/9 and FQ 2/14.
    uiStatistics->labelWE->setText(figure(own.goals, own.throws));
    // The fault rate shares the base of the attack effectiveness, assists included, so AE and FQ
    // refer to the same number of actions.
    uiStatistics->labelFQ->setText(figure(own.faults, own.throws + assists + own.faults));
    // These three figures describe the opponents in the player's defences: their goals, throws and
    // faults.
    uiStatistics->labelAE2->setText(figure(other.goals, other.throws + other.faults));
    uiStatistics->labelWE2->setText(figure(other.goals, other.throws));
    uiStatistics->labelFQ2->setText(figure(other.faults, other.throws + other.faults));
    // The team is cleared first, so the model shows this player alone.
    model->pTeam = nullptr;
    model->pSpieler = spieler;
}

// --- tables --------------------------------------------------------------------------------

void BX_UI_ViewWidget_TeamBody::initFreezeTableViewTermine()
{
    // Returns when the attendance table has not been built yet, so nothing is set up.
    if (!pFreezeTableViewTermine)
        return;
    // The delegate is created only once, only when a view model exists, and is owned by this
    // widget. The qobject_cast gives null for a model of another class.
    if (!pDelegateAnwesenheit && pViewModelAnwesenheit)
        pDelegateAnwesenheit = new BX_UI_DelegateTeamsAnwesenheit(
            database, qobject_cast<BX_DB_ViewModelTeamsAnwesenheit *>(pViewModelAnwesenheit), this);
    initFreezeTableView(pFreezeTableViewTermine, pSortModelAnwesenheit, pViewModelAnwesenheit, pDelegateAnwesenheit);
    // Sorting must follow the setup: sortFreezeTableView does nothing unless the table's model is
    // already the proxy that initFreezeTableView installs.
    sortFreezeTableView(pFreezeTableViewTermine, pSortModelAnwesenheit, eViewTeamsAnwesenheit);
}

void BX_UI_ViewWidget_TeamBody::initFreezeTableViewSpiele()
{
    // Returns when the statistics table has not been built yet.
    if (!pFreezeTableViewSpiele)
        return;
    // The statistics delegate is also created lazily, only once, and with this widget as its
    // parent.
    if (!pDelegateStatistik && pViewModelStatistik)
        pDelegateStatistik = new BX_UI_DelegateTeamsStatistik(
            database, qobject_cast<BX_DB_ViewModelTeamsStatistik *>(pViewModelStatistik), this);
    initFreezeTableView(pFreezeTableViewSpiele, pSortModelStatistik, pViewModelStatistik, pDelegateStatistik);
    // Runs after setup for the same reason as the attendance table: the sort needs the proxy to be
    // installed first.
    sortFreezeTableView(pFreezeTableViewSpiele, pSortModelStatistik, eViewTeamsStatistik);
}

void BX_UI_ViewWidget_TeamBody::initFreezeTableView(BX_DB_FreezeTableView *table, BX_DB_SortTableModel *proxy,
                                                    BX_DB_ViewModel *model, QItemDelegate *delegate)
{
    // Without a proxy or a model, the table is given a null model and keeps no rows, and no
    // delegate is set.
    if (!proxy || !model) {
        table->resetModel(static_cast<QAbstractTableModel *>(nullptr), 0, 0);
        return;
    }
    // The proxy is refilled for the current entity type; with no entity it is refilled for
    // eEntityNone.
    proxy->refill(model, pCurrentEntity ? pCurrentEntity->entityType : eEntityNone);
    table->resetModel(proxy, 0, 0);
    table->resetDelegate(delegate);
    // Only whole rows can be selected, one at a time.
    table->resetSelectionType(QAbstractItemView::SelectRows, QAbstractItemView::SingleSelection);
    table->enableSorting(true);
}

void BX_UI_ViewWidget_TeamBody::sortFreezeTableView(BX_DB_FreezeTableView *table, BX_DB_SortTableModel *proxy,
                                                    eViewMode mode)
{
    // Skips a table whose model is not this proxy, for example after initFreezeTableView has
    // emptied it.
    if (!proxy || table->model() != proxy)
        return;
    const BX_DB_Current *current = database->getCurrent();
    // Column and direction are remembered per view mode. A mode with no entry sorts by column 0.
    const auto column = current->sortIndex.find(mode);
    const auto order = current->sortOrder.find(mode);
    const int sortColumn = column == current->sortIndex.end() ? 0 : column->second;
    const Qt::SortOrder sortOrder
        = order != current->sortOrder.end() && order->second == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    // A stored column outside the proxy's range is ignored, and the table keeps its current order.
    if (sortColumn >= 0 && sortColumn < proxy->columnCount())
        table->sortByColumn(sortColumn, sortOrder);
    // rows are hidden by position: the title row may have moved
    for (int r = 0; r < proxy->rowCount(); ++r)
        table->setRowHidden(r, false);
    // Runs after every row has been shown again, so exactly the row now standing last is hidden.
    table->hideLastRow();
}

// --- filters -------------------------------------------------------------------------------

void BX_UI_ViewWidget_TeamBody::reloadPage()
{
    // This passes false; toggleAngriffType passes true when the games must be evaluated again.
    initForms(false);
    initTableView();
}

// The buttons are refreshed on every click, but the page is reloaded only when the range really
// changes.
void BX_UI_ViewWidget_TeamBody::chooseWholeRange(bool &wholeRange, bool whole)
{
    const bool was = wholeRange;
    wholeRange = whole;
    on_updateButtons();
    if (was != whole)
        reloadPage();
}

// An unchanged date does nothing. While the whole range is chosen, the new date is stored for
// later, but the page is not reloaded.
void BX_UI_ViewWidget_TeamBody::chooseDate(QDate &field, const QDate &date, bool wholeRange)
{
    if (field == date)
        return;
    field = date;
    if (!wholeRange)
        reloadPage();
}

// Stores the flag and reloads the page only when the button's state differs from the stored one.
void BX_UI_ViewWidget_TeamBody::chooseFlag(bool &flag, bool checked)
{
    if (flag == checked)
        return;
    flag = checked;
    reloadPage();
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonTerminGesamt_clicked()
{
    // Both range buttons share this handler, each passing its own value.
    chooseWholeRange(database->getCurrent()->showStatistikAnwGesamt, true);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonTerminZeitraum_clicked()
{
    chooseWholeRange(database->getCurrent()->showStatistikAnwGesamt, false);
}

void BX_UI_ViewWidget_TeamBody::on_dateEditTerminVon_editingFinished()
{
    // The date is read from the attendance page's widget, so a page not built yet ignores the
    // event.
    if (!uiAttendance)
        return;
    BX_DB_Current *c = database->getCurrent();
    chooseDate(c->statistikAnwVon, uiAttendance->dateEditTerminVon->date(), c->showStatistikAnwGesamt);
}

void BX_UI_ViewWidget_TeamBody::on_dateEditTerminBis_editingFinished()
{
    if (!uiAttendance)
        return;
    BX_DB_Current *c = database->getCurrent();
    chooseDate(c->statistikAnwBis, uiAttendance->dateEditTerminBis->date(), c->showStatistikAnwGesamt);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonTraining_clicked()
{
    if (!uiAttendance)
        return;
    // The kind buttons map to terminArtFlags from Training at 1 to Event at 6, matching
    // initAttendanceFilters.
    chooseFlag(database->getCurrent()->terminArtFlags[1], uiAttendance->pushButtonTraining->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonPunktspiel_clicked()
{
    if (!uiAttendance)
        return;
    chooseFlag(database->getCurrent()->terminArtFlags[2], uiAttendance->pushButtonPunktspiel->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonPokalspiel_clicked()
{
    if (!uiAttendance)
        return;
    chooseFlag(database->getCurrent()->terminArtFlags[3], uiAttendance->pushButtonPokalspiel->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonTestspiel_clicked()
{
    if (!uiAttendance)
        return;
    chooseFlag(database->getCurrent()->terminArtFlags[4], uiAttendance->pushButtonTestspiel->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonTurnier_clicked()
{
    if (!uiAttendance)
        return;
    chooseFlag(database->getCurrent()->terminArtFlags[5], uiAttendance->pushButtonTurnier->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonEvent_clicked()
{
    if (!uiAttendance)
        return;
    chooseFlag(database->getCurrent()->terminArtFlags[6], uiAttendance->pushButtonEvent->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpielPunktspiel_clicked()
{
    if (!uiStatistics)
        return;
    // The game buttons map to spielArtFlags 2 to 5, matching initStatisticsFilters.
    chooseFlag(database->getCurrent()->spielArtFlags[2], uiStatistics->pushButtonSpielPunktspiel->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpielPokalspiel_clicked()
{
    if (!uiStatistics)
        return;
    chooseFlag(database->getCurrent()->spielArtFlags[3], uiStatistics->pushButtonSpielPokalspiel->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpielTestspiel_clicked()
{
    if (!uiStatistics)
        return;
    chooseFlag(database->getCurrent()->spielArtFlags[4], uiStatistics->pushButtonSpielTestspiel->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpielTurnier_clicked()
{
    if (!uiStatistics)
        return;
    chooseFlag(database->getCurrent()->spielArtFlags[5], uiStatistics->pushButtonSpielTurnier->isChecked());
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpielGesamt_clicked()
{
    chooseWholeRange(database->getCurrent()->showStatistikSpielGesamt, true);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpielZeitraum_clicked()
{
    chooseWholeRange(database->getCurrent()->showStatistikSpielGesamt, false);
}

void BX_UI_ViewWidget_TeamBody::on_dateEditSpielVon_editingFinished()
{
    if (!uiStatistics)
        return;
    BX_DB_Current *c = database->getCurrent();
    chooseDate(c->statistikSpielVon, uiStatistics->dateEditSpielVon->date(), c->showStatistikSpielGesamt);
}

void BX_UI_ViewWidget_TeamBody::on_dateEditSpielBis_editingFinished()
{
    if (!uiStatistics)
        return;
    BX_DB_Current *c = database->getCurrent();
    chooseDate(c->statistikSpielBis, uiStatistics->dateEditSpielBis->date(), c->showStatistikSpielGesamt);
}

// --- attack kinds --------------------------------------------------------------------------

void BX_UI_ViewWidget_TeamBody::updateAngriffTypeButtons()
{
    if (!uiStatistics)
        return;
    // A kind missing from the map counts as off, the same as one stored as false.
    const std::map<eAngriffType, bool> &kinds = database->getCurrent()->angriffTypes;
    auto on = [&kinds](eAngriffType kind) {
        const auto it = kinds.find(kind);
        return it != kinds.end() && it->second;
    };
    uiStatistics->pushButtonAngriffPosition->setChecked(on(eAngriffPosition));
    uiStatistics->pushButtonAngriff1Welle->setChecked(on(eAngriff1Welle));
    uiStatistics->pushButtonAngriff2Welle->setChecked(on(eAngriff2Welle));
    uiStatistics->pushButtonAngriff3Welle->setChecked(on(eAngriff3Welle));
    uiStatistics->pushButtonAngriffSchnelleMitte->setChecked(on(eAngriffSchnelleMitte));
}

void BX_UI_ViewWidget_TeamBody::toggleAngriffType(eAngriffType kind)
{
    // The state is changed first, the buttons then follow it, and the page is rebuilt with
    // re-evaluation last, so everything reads the new kinds.
    database->getCurrent()->toggleAngriffType(kind);
    updateAngriffTypeButtons();
    // the games are evaluated again under the new kinds
    initForms(true);
    initTableView();
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonAngriffPosition_clicked()
{
    toggleAngriffType(eAngriffPosition);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonAngriff1Welle_clicked()
{
    toggleAngriffType(eAngriff1Welle);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonAngriff2Welle_clicked()
{
    toggleAngriffType(eAngriff2Welle);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonAngriff3Welle_clicked()
{
    toggleAngriffType(eAngriff3Welle);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonAngriffSchnelleMitte_clicked()
{
    toggleAngriffType(eAngriffSchnelleMitte);
}
