// The tabs of the export dialog: rebuilding a tab's rows from its selection
// model, sorting, ticking every listed row and refilling the team boxes
// after a change of season.
#include "BX_UI_Dialog_ExportDataBase.h"
#include "ui_BX_UI_Dialog_ExportDataBase.h"

#include "BX_DB_Entity.h"
#include "BX_DB_ModelExport.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>

// Filter ids are read in the order setUpTabs gave the boxes. The casts rely on the constructor
// having created the matching model type at each tab index.
void BX_UI_Dialog_ExportDataBase::applyFilter(eTab tab)
{
    const QList<QComboBox *> &boxes = tabs[tab].filters;
    QList<int> ids;
    for (QComboBox *box : boxes)
        ids << box->currentData(Qt::UserRole).toInt();
    switch (tab) {
    case eTabTeams:
        // The fixed indices need the Teams tab to have four filter boxes, and the three-argument
        // cases three.
        static_cast<BX_DB_ModelExportTeam *>(tabs[tab].model)->setFilter(ids.at(0), ids.at(1), ids.at(2), ids.at(3));
        break;
    case eTabTermine:
        static_cast<BX_DB_ModelExportTermin *>(tabs[tab].model)->setFilter(ids.at(0), ids.at(1), ids.at(2));
        break;
    case eTabSpiele:
        static_cast<BX_DB_ModelExportSpiel *>(tabs[tab].model)->setFilter(ids.at(0), ids.at(1), ids.at(2));
        break;
    case eTabALH:
        static_cast<BX_DB_ModelExportALH *>(tabs[tab].model)->setFilter(ids.at(0));
        break;
    case eTabVideos:
        static_cast<BX_DB_ModelExportVideo *>(tabs[tab].model)->setFilter(ids.at(0), ids.at(1), ids.at(2));
        break;
    default:
        break; // bookmarks have no filter
    }
}

// Rebuilds in this order: remember ticked ids, delete the old widgets, filter, refill and sort the
// proxy, then create one check box and one label per column for each listed row.
void BX_UI_Dialog_ExportDataBase::rebuild(eTab tabIndex)
{
    Tab &tab = tabs[tabIndex];
    // while a season refills the team boxes, their changes start no rebuild
    if (tab.waitsForFlag && !tabRebuild)
        return;

    // Ticks are kept by row id, not by widget. A row filtered out loses its tick, because its id
    // is absent from checks after that rebuild.
    QSet<int> ticked;
    for (auto it = tab.checks.cbegin(); it != tab.checks.cend(); ++it) {
        if (it.key()->isChecked())
            ticked.insert(it.value());
    }
    tab.checks.clear();
    // The label lists are emptied before their widgets are deleted below, so they never hold freed
    // pointers.
    for (QList<QLabel *> &column : tab.labels)
        column.clear();
    QList<QVBoxLayout *> layouts = tab.columnLayouts;
    layouts.prepend(tab.checkLayout);
    for (QVBoxLayout *layout : layouts) {
        // Empties each layout from the front; item->widget() is null for non-widget items, and
        // deleting null does nothing.
        while (QLayoutItem *item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }

    applyFilter(tabIndex);
    // Refilled with the model and the kind the proxy was built with, then sorted by the tab's
    // current column and order.
    tab.proxy->refill(tab.model, tab.proxy->entityType);
    tab.proxy->sort(tab.sortColumn, tab.sortOrder);

    const int columns = tab.model->columnCount();
    for (int r = 0; r < tab.proxy->rowCount(); ++r) {
        // Proxy row r is mapped to its source row so the id and texts come from the model, not the
        // sorted view.
        const int row = tab.proxy->mapToSource(tab.proxy->index(r, 0)).row();
        const int id = tab.model->data(tab.model->index(row, 0)).toInt();
        auto *box = new QCheckBox;
        box->setChecked(ticked.contains(id));
        // the columns are independent layouts: one height keeps a row on one line
        const int height = box->sizeHint().height();
        box->setFixedHeight(height);
        // Starts at column 1 because column 0 is the id, and stops at the last layout even if the
        // model has more columns.
        for (int c = 1; c < columns && c - 1 < tab.columnLayouts.size(); ++c) {
            QLabel *label = createLable(tab.model->data(tab.model->index(row, c)).toString(), false, Qt::black);
            // The label is at least as tall as the check box, so the row lines up with its box in
            // the check layout.
            label->setFixedHeight(qMax(height, label->sizeHint().height()));
            tab.columnLayouts.at(c - 1)->addWidget(label);
            tab.labels[c - 1].append(label);
        }
        tab.checkLayout->addWidget(box);
        // checks is keyed by widget pointer, so iterating it does not follow row order.
        tab.checks.insert(box, id);
    }
}

void BX_UI_Dialog_ExportDataBase::sortBy(eTab tab, int column)
{
    // Clicking the sorted column again flips its order; another column starts ascending. Example:
    // column 1 ascending, click 1 → descending, then click 2 → column 2 ascending.
    if (tabs[tab].sortColumn == column) {
        tabs[tab].sortOrder = tabs[tab].sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        tabs[tab].sortColumn = column;
        tabs[tab].sortOrder = Qt::AscendingOrder;
    }
    rebuild(tab);
}

void BX_UI_Dialog_ExportDataBase::checkAll(eTab tab)
{
    // Reads the all box after the click has toggled it, and changes only the rows listed now.
    const bool checked = tabs[tab].allBox->isChecked();
    for (auto it = tabs[tab].checks.cbegin(); it != tabs[tab].checks.cend(); ++it)
        it.key()->setChecked(checked);
}

QList<int> BX_UI_Dialog_ExportDataBase::checkedIds(eTab tab) const
{
    QList<int> ids;
    for (auto it = tabs[tab].checks.cbegin(); it != tabs[tab].checks.cend(); ++it) {
        if (it.key()->isChecked())
            ids << it.value();
    }
    // Sorted because checks iterates in pointer order, not row order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

BX_DB_XMLStreamWriter::Selection BX_UI_Dialog_ExportDataBase::selection() const
{
    // the kind boxes are not consulted: ticked rows of a hidden tab go along
    const auto set = [this](eTab tab) {
        const QList<int> ids = checkedIds(tab);
        return QSet<int>(ids.cbegin(), ids.cend());
    };
    BX_DB_XMLStreamWriter::Selection chosen;
    chosen.teams = set(eTabTeams);
    chosen.termine = set(eTabTermine);
    chosen.spiele = set(eTabSpiele);
    chosen.alhs = set(eTabALH);
    chosen.videos = set(eTabVideos);
    chosen.lesezeichen = set(eTabLesezeichen);
    return chosen;
}

void BX_UI_Dialog_ExportDataBase::fillTeamBoxes(int seasonId, const QList<QPair<QComboBox *, int>> &teamBoxes)
{
    BX_DB_TableModel *seasons = dataBase->getTableModel(eEntitySaison);
    // An id of 0, or one whose season no longer exists, passes a null season on to the fill.
    BX_DB_Entity *season = seasonId > 0 && seasons ? seasons->getEntity(seasonId) : nullptr;
    for (const auto &box : teamBoxes)
        dataBase->fillComboBoxTeamSorted(box.first, season, BX_Util_Global::trEntryAlle(), box.second);
}

void BX_UI_Dialog_ExportDataBase::refillTeamBoxes(QComboBox *seasonBox, const QList<QComboBox *> &teamBoxes)
{
    // Refilling changes the team boxes' current entries; with the flag cleared, their rebuilds
    // return early, and the season box's own later connection rebuilds the tab once.
    tabRebuild = false;
    QList<QPair<QComboBox *, int>> boxes;
    for (QComboBox *box : teamBoxes)
        boxes.append({box, box->currentData(Qt::UserRole).toInt()});
    fillTeamBoxes(seasonBox->currentData(Qt::UserRole).toInt(), boxes);
    tabRebuild = true;
}

// --- the slots of the form ----------------------------------------------------------

void BX_UI_Dialog_ExportDataBase::on_initTeams() { rebuild(eTabTeams); }
void BX_UI_Dialog_ExportDataBase::on_initTermine() { rebuild(eTabTermine); }
void BX_UI_Dialog_ExportDataBase::on_initSpiele() { rebuild(eTabSpiele); }
void BX_UI_Dialog_ExportDataBase::on_initALHs() { rebuild(eTabALH); }
void BX_UI_Dialog_ExportDataBase::on_initVideos() { rebuild(eTabVideos); }
void BX_UI_Dialog_ExportDataBase::on_initLesezeichen() { rebuild(eTabLesezeichen); }

void BX_UI_Dialog_ExportDataBase::on_checkBoxTeamAll_clicked() { checkAll(eTabTeams); }
// Sort numbers are model columns: 1 is the first visible column, since column 0 holds the id.
void BX_UI_Dialog_ExportDataBase::on_pushButtonTeamVerein_clicked() { sortBy(eTabTeams, 1); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTeamMannschaft_clicked() { sortBy(eTabTeams, 2); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTeamLiga_clicked() { sortBy(eTabTeams, 3); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTeamSaison_clicked() { sortBy(eTabTeams, 4); }

void BX_UI_Dialog_ExportDataBase::on_checkBoxTerminAll_clicked() { checkAll(eTabTermine); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTerminDatum_clicked() { sortBy(eTabTermine, 1); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTerminTeam_clicked() { sortBy(eTabTermine, 2); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTerminArt_clicked() { sortBy(eTabTermine, 3); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonTerminSaison_clicked() { sortBy(eTabTermine, 4); }
// Connected to the season box before that box's rebuild slot, so the team list is current when the
// tab is rebuilt.
void BX_UI_Dialog_ExportDataBase::on_updateTerminComboBoxes()
{
    refillTeamBoxes(ui->comboBoxTerminSaison, {ui->comboBoxTerminTeam});
}

void BX_UI_Dialog_ExportDataBase::on_checkBoxSpielAll_clicked() { checkAll(eTabSpiele); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonSpielDatum_clicked() { sortBy(eTabSpiele, 1); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonSpielHeim_clicked() { sortBy(eTabSpiele, 2); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonSpielGast_clicked() { sortBy(eTabSpiele, 3); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonSpielSaison_clicked() { sortBy(eTabSpiele, 4); }
void BX_UI_Dialog_ExportDataBase::on_updateSpielComboBoxes()
{
    // Both team boxes are refilled together under one cleared flag.
    refillTeamBoxes(ui->comboBoxSpielSaison, {ui->comboBoxSpielHeim, ui->comboBoxSpielGast});
}

void BX_UI_Dialog_ExportDataBase::on_checkBoxALHAll_clicked() { checkAll(eTabALH); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonALHName_clicked() { sortBy(eTabALH, 1); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonALHSituation_clicked() { sortBy(eTabALH, 2); }

void BX_UI_Dialog_ExportDataBase::on_checkBoxVideoAll_clicked() { checkAll(eTabVideos); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonVideoDatum_clicked() { sortBy(eTabVideos, 1); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonVideoHeim_clicked() { sortBy(eTabVideos, 2); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonVideoGast_clicked() { sortBy(eTabVideos, 3); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonVideoSaison_clicked() { sortBy(eTabVideos, 4); }
void BX_UI_Dialog_ExportDataBase::on_updateVideoComboBoxes()
{
    refillTeamBoxes(ui->comboBoxVideoSaison, {ui->comboBoxVideoHeim, ui->comboBoxVideoGast});
}

void BX_UI_Dialog_ExportDataBase::on_checkBoxLesezeichenAll_clicked() { checkAll(eTabLesezeichen); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonLesezeichenName_clicked() { sortBy(eTabLesezeichen, 1); }
void BX_UI_Dialog_ExportDataBase::on_pushButtonLesezeichenURL_clicked() { sortBy(eTabLesezeichen, 2); }
