/*
 * Shows the games of a league, season, team or club as a sortable table lying over the whole body,
 * or a single game as a stack of four pages: recording, first half, second half and evaluation.
 * Pages are made on demand by buildPage and connected by connectPage once the body is wired.
 * Style, language and pointer updates reach only the pages already built. initWidget reads the
 * selection from the current state, initForms chooses what is visible, and initTableView fills the
 * list or prepares the shown page. Save and discard go through the games view model, and games
 * removed from a team list wait in removedGames until accept or reject.
 */
#include "BX_UI_ViewWidget_SpielBody.h"
#include "ui_BX_UI_ViewWidget_SpielBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateSpiele.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeit.h"
#include "BX_UI_ViewWidget_SpielBody_Pages.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace {

// The values are the stacked widget's page indexes and the stored currentSpielView values.
enum ePage { ePageAufzeichnung = 0, ePageHz1 = 1, ePageHz2 = 2, ePageAuswertung = 3 };

// These are the four selection kinds that show a list of games; null shows none.
bool listKind(const BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    const eEntityType kind = entity->entityType;
    return kind == eEntityLiga || kind == eEntitySaison || kind == eEntityTeam || kind == eEntityVerein;
}

}

BX_UI_ViewWidget_SpielBody::BX_UI_ViewWidget_SpielBody(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_ViewBody(dataBase, parent)
    , ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBody>())
    , dataBase(dataBase)
{
    // The models are read before the table, header or pages use them.
    fetchModels();
    tableView = new BX_UI_ViewWidget_TableView(dataBase, false, false, this);
    tableView->setObjectName(QStringLiteral("tableViewSpiele"));
    tableView->setWordWrap(false);

    ui->setupUi(this);
    ui->pushButtonAufzeichnung->setIcon(iconExplorerSpieler());
    ui->pushButtonHz1->setIcon(iconExplorerTermin());
    ui->pushButtonHz2->setIcon(iconExplorerTermin());
    ui->pushButtonAuswertung->setIcon(iconExplorerSpiel());
    // This header replaces the table's own; initTableView puts it back whenever the table's header
    // differs.
    header = new BX_DB_ViewModel_Header(dataBase, true, tableView);
    header->setSectionsClickable(true);
    tableView->setHorizontalHeader(header);

    // a stored page outside the four (a damaged settings value) shows the
    // first; the stored page is made with the body, the others when needed
    const int stored = dataBase->getCurrent()->currentSpielView;
    // Example: a stored value of 7 or -1 shows page 0, while a stored 2 shows page 2.
    const int shown = stored >= ePageAufzeichnung && stored <= ePageAuswertung ? stored : 0;
    // the page in force is the one shown: the halves read it for their
    // titles, and the damaged value is not written back at the next save
    dataBase->getCurrent()->currentSpielView = shown;
    updateButtonStyles();
    updateStylesheets();
    buildPage(shown);
    ui->stackedWidget->setCurrentIndex(shown);
    // The body's zoom steps read and write the games size index.
    useSizeIndex(&BX_Util_Sizing::getSpielSizeIndex, &BX_Util_Sizing::setSpielSizeIndex);
    // The header's zoom arrows are told the limits by initWidget, when the
    // view is opened: a body made while another view is shown (at an idle
    // moment, or for an export) must not set that view's arrows.
    updateCheckButtons();
    ui->widgetButtons->show();
    // nothing is selected yet
    tableView->hide();
    ui->widgetButtons->hide();
    ui->stackedWidget->hide();
    // The shared zoom and plus/minus buttons call these four slots.
    answerSharedButtons(&BX_UI_ViewWidget_SpielBody::on_increaseClicked,
                        &BX_UI_ViewWidget_SpielBody::on_decreaseClicked,
                        &BX_UI_ViewWidget_SpielBody::on_plusClicked,
                        &BX_UI_ViewWidget_SpielBody::on_minusClicked);
    connectSignals();
}

BX_UI_ViewWidget_SpielBody::~BX_UI_ViewWidget_SpielBody()
{
    // The body's connections are dropped before its members go.
    disconnectSignals();
}

void BX_UI_ViewWidget_SpielBody::fetchModels()
{
    // These are pointers into the open database; reactivatePointers reads them again.
    spielTable = dataBase->getTableModel(eEntitySpiel);
    spielSpielerTable = dataBase->getTableModel(eEntitySpielSpieler);
    viewModel = qobject_cast<BX_DB_ViewModelSpiele *>(dataBase->getViewModel(eViewSpiele));
    sortModel = dataBase->getSortViewModel(eViewSpiele);
}

// --- wiring ----------------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBody::connectSignals()
{
    // Disconnecting first keeps a repeated call from doubling the connections.
    disconnectSignals();
    if (viewModel) {
        keep(connect(viewModel, &BX_DB_ViewModel::teamEntityChanged, this,
                     &BX_UI_ViewWidget_SpielBody::teamEntityChanged));
        keep(connect(viewModel, &BX_DB_ViewModel::modelChanged, this, &BX_UI_ViewWidget_SpielBody::on_updateButtons));
    }
    // The evaluation page is absent from this list: connectPage makes no connection for it.
    for (int index : {ePageAufzeichnung, ePageHz1, ePageHz2})
        connectPage(index);
    keep(tableGestures(tableView, &BX_UI_ViewWidget_SpielBody::on_mouseClicked,
                       &BX_UI_ViewWidget_SpielBody::on_mouseDoubleClicked));
    keepSizeChanges(&BX_Util_Sizing::spielSizeChanged, &BX_UI_ViewWidget_SpielBody::on_updateStyle);
    // wired tells buildPage whether a new page must be connected at once or left for
    // connectSignals.
    wired = true;
}

// the signals of a built page that the body answers; a page not built yet is
// connected when it is built
void BX_UI_ViewWidget_SpielBody::connectPage(int index)
{
    // The recording page uses string-based slots and is connected only when built.
    if (index == ePageAufzeichnung && pageAufzeichnung)
        keep(BX_UI_SpielRecordingPage::connectTo(pageAufzeichnung, this, SLOT(on_updateButtons()),
                                                 SLOT(on_aufzeichnungModeChanged(bool)),
                                                 SLOT(on_aufzeichnungAccept())));
    BX_UI_ViewWidget_SpielBodyHalbzeit *half =
        index == ePageHz1 ? pageHz1 : index == ePageHz2 ? pageHz2 : nullptr;
    if (half)
        keep(connect(half, &BX_UI_ViewWidget_SpielBodyHalbzeit::updateButtons, this,
                     &BX_UI_ViewWidget_SpielBody::on_updateButtons));
}

bool BX_UI_ViewWidget_SpielBody::isPageBuilt(int index) const
{
    switch (index) {
    case ePageAufzeichnung: return pageAufzeichnung != nullptr;
    case ePageHz1: return pageHz1 != nullptr;
    case ePageHz2: return pageHz2 != nullptr;
    case ePageAuswertung: return pageAuswertung != nullptr;
    default: return false;
    }
}

void BX_UI_ViewWidget_SpielBody::buildPage(int index)
{
    // An already built page or an out-of-range index does nothing, so callers may ask freely.
    if (isPageBuilt(index) || index < ePageAufzeichnung || index > ePageAuswertung)
        return;
    // Each page takes the sizes, sheets and texts of the moment it is made,
    // as the others took them with every change since. It is made in its
    // place of the stack: moved there afterwards, every widget of it would
    // work out its style a second time.
    QWidget *page = nullptr;
    QVBoxLayout *layout = nullptr;
    switch (index) {
    case ePageAufzeichnung:
        // Each page is made as a child of its stack page and added to that page's layout below.
        // Only the recording page gets its button styles and sheets here.
        page = pageAufzeichnung = BX_UI_SpielRecordingPage::create(dataBase, ui->pageAufzeichnung);
        BX_UI_SpielRecordingPage::updateButtonStyles(pageAufzeichnung);
        BX_UI_SpielRecordingPage::updateStylesheets(pageAufzeichnung);
        layout = ui->verticalLayoutAufzeichnung;
        break;
    case ePageHz1:
        // The second argument picks the half: 0 for the first, 1 for the second.
        page = pageHz1 = new BX_UI_ViewWidget_SpielBodyHalbzeit(dataBase, 0, ui->pageHz1);
        layout = ui->verticalLayoutHz1;
        break;
    case ePageHz2:
        page = pageHz2 = new BX_UI_ViewWidget_SpielBodyHalbzeit(dataBase, 1, ui->pageHz2);
        layout = ui->verticalLayoutHz2;
        break;
    case ePageAuswertung:
        page = pageAuswertung = new BX_UI_ViewWidget_SpielBodyAuswertung(dataBase, ui->pageAuswertung);
        layout = ui->verticalLayoutAuswertung;
        break;
    default:
        return;
    }
    layout->addWidget(page);
    // A page made while its place is shown would appear only with the next
    // pass of the event loop (the layout shows it queued): shown now instead.
    if (page->parentWidget()->isVisible())
        page->show();
    // While not wired (during construction, or after deactivatePointers), the next connectSignals
    // connects the page instead.
    if (wired)
        connectPage(index);
}

QWidget *BX_UI_ViewWidget_SpielBody::recordingPage() const
{
    // These accessors build their page on demand; the const_cast is needed because building
    // changes the body.
    const_cast<BX_UI_ViewWidget_SpielBody *>(this)->buildPage(ePageAufzeichnung);
    return pageAufzeichnung;
}

BX_UI_ViewWidget_SpielBodyHalbzeit *BX_UI_ViewWidget_SpielBody::halfPage(int half) const
{
    const int index = half ? ePageHz2 : ePageHz1;
    const_cast<BX_UI_ViewWidget_SpielBody *>(this)->buildPage(index);
    return half ? pageHz2 : pageHz1;
}

BX_UI_ViewWidget_SpielBodyAuswertung *BX_UI_ViewWidget_SpielBody::evaluationPage() const
{
    const_cast<BX_UI_ViewWidget_SpielBody *>(this)->buildPage(ePageAuswertung);
    return pageAuswertung;
}

void BX_UI_ViewWidget_SpielBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // the games table lies over the whole body, outside every layout
    tableView->setGeometry(0, 0, width(), height());
}

void BX_UI_ViewWidget_SpielBody::deactivatePointers()
{
    // The recording page helper is called even while the page is unbuilt; the halves and the
    // evaluation page are checked here.
    BX_UI_SpielRecordingPage::deactivatePointers(pageAufzeichnung);
    for (BX_UI_ViewWidget_SpielBodyHalbzeit *half : {pageHz1, pageHz2})
        if (half)
            half->deactivatePointers();
    if (pageAuswertung)
        pageAuswertung->deactivatePointers();
    disconnectSignals();
    wired = false;
    // nothing of the closing database may stay reachable
    tableView->setModel(nullptr);
    removedGames.clear();
    lastRecordedGame = nullptr;
    currentEntity = nullptr;
    parentEntity = nullptr;
}

void BX_UI_ViewWidget_SpielBody::reactivatePointers()
{
    // The models are read again from the reopened database before the pages and connections use
    // them.
    fetchModels();
    BX_UI_SpielRecordingPage::reactivatePointers(pageAufzeichnung);
    for (BX_UI_ViewWidget_SpielBodyHalbzeit *half : {pageHz1, pageHz2})
        if (half)
            half->reactivatePointers();
    if (pageAuswertung)
        pageAuswertung->reactivatePointers();
    connectSignals();
}

void BX_UI_ViewWidget_SpielBody::removeCurrentEntity(BX_DB_Entity *entity)
{
    // Removing either the selection or its parent clears both.
    if (entity && (entity == currentEntity || entity == parentEntity)) {
        currentEntity = nullptr;
        parentEntity = nullptr;
    }
    // Forgetting the removed game makes the next game shown on the recording page start afresh.
    if (entity == lastRecordedGame)
        lastRecordedGame = nullptr;
}

void BX_UI_ViewWidget_SpielBody::updateLanguage()
{
    ui->retranslateUi(this);
    BX_UI_SpielRecordingPage::updateLanguage(pageAufzeichnung);
    for (BX_UI_ViewWidget_SpielBodyHalbzeit *half : {pageHz1, pageHz2})
        if (half)
            half->updateLanguage();
    if (pageAuswertung)
        pageAuswertung->updateLanguage();
}

QMessageBox::StandardButton BX_UI_ViewWidget_SpielBody::askToSave()
{
    return askToSaveEdits(tr("Spiel Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?"));
}

// --- styles ----------------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBody::updateButtonStyles()
{
    // The icons take 1.5% of the small dimension with no zoom step, unlike the style sheets, which
    // follow BX_UI_GamesStyle::px. Example: 1000 gives 15 by 15.
    const int s = int(dataBase->getSizing()->smallDimensionLength() * 0.015);
    for (QPushButton *button :
         {ui->pushButtonAufzeichnung, ui->pushButtonHz1, ui->pushButtonHz2, ui->pushButtonAuswertung})
        button->setIconSize(QSize(s, s));
    BX_UI_SpielRecordingPage::updateButtonStyles(pageAufzeichnung);
    for (BX_UI_ViewWidget_SpielBodyHalbzeit *half : {pageHz1, pageHz2})
        if (half)
            half->updateButtonStyles();
    if (pageAuswertung)
        pageAuswertung->updateButtonStyles();
}

void BX_UI_ViewWidget_SpielBody::updateStylesheets()
{
    // The sheets follow the games zoom step through px.
    const int px = BX_UI_GamesStyle::px(dataBase);
    for (QPushButton *button :
         {ui->pushButtonAufzeichnung, ui->pushButtonHz1, ui->pushButtonHz2, ui->pushButtonAuswertung})
        button->setStyleSheet(BX_Util_StyleSheet::pushButton(px));
    tableView->setStyleSheet(BX_Util_StyleSheet::tableView(px));
    BX_UI_SpielRecordingPage::updateStylesheets(pageAufzeichnung);
    for (BX_UI_ViewWidget_SpielBodyHalbzeit *half : {pageHz1, pageHz2})
        if (half)
            half->updateStylesheets();
    if (pageAuswertung)
        pageAuswertung->updateStylesheets();
}

void BX_UI_ViewWidget_SpielBody::on_updateStyle()
{
    // The order is the splitter, the button styles, the sheets, the zoom limits for the header
    // arrows, then a table refill without force.
    BX_UI_SpielRecordingPage::updateSplitter(pageAufzeichnung);
    updateButtonStyles();
    updateStylesheets();
    announceSizeLimits();
    initTableView(false);
}

void BX_UI_ViewWidget_SpielBody::on_increaseClicked()
{
    // The shared zoom arrows move the games size index one step up or down.
    stepSizeIndex(+1);
}

void BX_UI_ViewWidget_SpielBody::on_decreaseClicked()
{
    stepSizeIndex(-1);
}

// --- showing the selection ----------------------------------------------------------------

bool BX_UI_ViewWidget_SpielBody::isListKind() const
{
    return listKind(currentEntity);
}

int BX_UI_ViewWidget_SpielBody::currentPage() const
{
    // The shown page index doubles as the current page.
    return ui->stackedWidget->currentIndex();
}

void BX_UI_ViewWidget_SpielBody::updateCheckButtons()
{
    const int index = ui->stackedWidget->currentIndex();
    // Exactly the button of the shown page is checked.
    ui->pushButtonAufzeichnung->setChecked(index == ePageAufzeichnung);
    ui->pushButtonHz1->setChecked(index == ePageHz1);
    ui->pushButtonHz2->setChecked(index == ePageHz2);
    ui->pushButtonAuswertung->setChecked(index == ePageAuswertung);
}

void BX_UI_ViewWidget_SpielBody::initWidget(bool keep)
{
    updateCheckButtons();
    // With keep true the selection is not read again; only the table or page and the buttons
    // refresh.
    if (!keep) {
        if (viewModel)
            viewModel->updateSpiel();
        BX_DB_Entity *current = BX_DB_Current::selectionOfCurrentView(dataBase);
        BX_DB_Entity *parent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
        // The forms are rebuilt only when the selection or its parent changed; a null current
        // entity always takes the new selection.
        if (!(currentEntity && currentEntity == current && parentEntity == parent)) {
            currentEntity = current;
            parentEntity = parent;
            initForms();
        }
    }
    initTableView(true);
    on_updateButtons();
    announceSizeLimits();
}

void BX_UI_ViewWidget_SpielBody::initForms()
{
    const bool list = isListKind();
    const bool game = currentEntity && currentEntity->entityType == eEntitySpiel;
    // the page is made before the stack is shown, so it is shown with it
    if (game)
        buildPage(ui->stackedWidget->currentIndex());
    tableView->setVisible(list);
    // The page buttons stay hidden while a recording runs.
    ui->widgetButtons->setVisible(game && !recording);
    ui->stackedWidget->setVisible(game);
    if (list)
        tableView->raise();
}

void BX_UI_ViewWidget_SpielBody::initTableView(bool const &force)
{
    // Nothing happens until something is selected.
    if (!currentEntity)
        return;
    if (isListKind()) {
        if (!sortModel || !viewModel)
            return;
        // The table is detached while the sort model is refilled for the selection's kind, then
        // attached again.
        tableView->setModel(nullptr);
        sortModel->refill(viewModel, currentEntity->entityType);
        tableView->setModel(sortModel);
        if (tableView->horizontalHeader() != header)
            tableView->setHorizontalHeader(header);
        // the delegate first: it sizes the magnifier column
        if (!qobject_cast<BX_UI_DelegateSpiele *>(tableView->itemDelegate()))
            tableView->setItemDelegate(new BX_UI_DelegateSpiele(dataBase, viewModel, this));
        BX_Util_Sizing::fitColumns(tableView);
        const int columns = sortModel->columnCount();
        for (int c = 0; c < columns; ++c)
            header->setSectionResizeMode(c, c == columns - 1 ? QHeaderView::Stretch : QHeaderView::Interactive);
        tableView->verticalHeader()->hide();
        tableView->setSortingEnabled(true);
        // The stored column and order for the games view are applied after sorting is enabled.
        BX_UI_GamesStyle::sortByStored(tableView, dataBase, eViewSpiele);

        // the last row repeats the titles; removed games wait for the save
        const int titleRow = viewModel->rowCount() - 1;
        for (int r = 0; r < sortModel->rowCount(); ++r) {
            const int source = sortModel->mapToSource(sortModel->index(r, 0)).row();
            const bool removed =
                viewModel->headerData(source, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
            tableView->setRowHidden(r, source == titleRow || removed);
        }
        tableView->resizeRowsToContents();
        // Showing a list forgets the last recorded game, so returning to a game prepares the
        // recording page again.
        lastRecordedGame = nullptr;
        return;
    }
    if (currentEntity->entityType != eEntitySpiel)
        return;
    // The shown page is built here, so the cases below can use it.
    buildPage(ui->stackedWidget->currentIndex());
    switch (ui->stackedWidget->currentIndex()) {
    case ePageAufzeichnung:
        // With force, the page is always prepared; otherwise it is prepared only when the game
        // differs from the last one recorded. A changed game also ends a running recording.
        if (force)
            BX_UI_SpielRecordingPage::initWidget(pageAufzeichnung);
        if (currentEntity != lastRecordedGame) {
            if (!force)
                BX_UI_SpielRecordingPage::initWidget(pageAufzeichnung);
            lastRecordedGame = currentEntity;
            if (recording)
                BX_UI_SpielRecordingPage::deactivateAufzeichung(pageAufzeichnung);
        }
        break;
    case ePageHz1:
        pageHz1->initWidget();
        break;
    case ePageHz2:
        pageHz2->initWidget();
        break;
    case ePageAuswertung:
        pageAuswertung->initWidget();
        break;
    default:
        break;
    }
}

void BX_UI_ViewWidget_SpielBody::initWidgetVorlage()
{
    // The recording page is prepared, and built if needed, only when another page is shown; the
    // shown page is handled by initTableView.
    if (ui->stackedWidget->currentIndex() != ePageAufzeichnung)
        BX_UI_SpielRecordingPage::initWidget(recordingPage());
}

void BX_UI_ViewWidget_SpielBody::initWidgetAuswertung()
{
    // The same rule applies to the evaluation page.
    if (ui->stackedWidget->currentIndex() != ePageAuswertung)
        evaluationPage()->initWidget();
}

// --- pages ------------------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBody::showPage(int index)
{
    buildPage(index);
    ui->stackedWidget->setCurrentIndex(index);
    updateCheckButtons();
    // When the index changes, currentChanged reaches on_stackedWidget_currentChanged, which
    // setupUi connects by name; it stores the index before writeSettings saves it.
    dataBase->getCurrent()->writeSettings();
}

void BX_UI_ViewWidget_SpielBody::on_stackedWidget_currentChanged(int index)
{
    dataBase->getCurrent()->currentSpielView = index;
    // A page switch always prepares the new page, forcing it.
    initTableView(true);
    on_updateButtons();
}

void BX_UI_ViewWidget_SpielBody::on_pushButtonAufzeichnung_clicked()
{
    BX_UI_SpielRecordingPage::setUnshown(pageAufzeichnung);
    showPage(ePageAufzeichnung);
}

void BX_UI_ViewWidget_SpielBody::on_pushButtonHz1_clicked() { showPage(ePageHz1); }
void BX_UI_ViewWidget_SpielBody::on_pushButtonHz2_clicked() { showPage(ePageHz2); }
void BX_UI_ViewWidget_SpielBody::on_pushButtonAuswertung_clicked() { showPage(ePageAuswertung); }

void BX_UI_ViewWidget_SpielBody::on_aufzeichnungModeChanged(bool const &mode)
{
    recording = mode;
    // Recording mode hides the page buttons and showing them again ends it.
    ui->widgetButtons->setVisible(!mode);
}

void BX_UI_ViewWidget_SpielBody::on_aufzeichnungAccept()
{
    accept();
}

// --- buttons and the mouse ----------------------------------------------------------------

void BX_UI_ViewWidget_SpielBody::on_updateButtons()
{
    const bool list = isListKind();
    // The shared arrows and plus/minus buttons are shown only for a list.
    emit dataBase->showUpDown(list);
    emit dataBase->showPlusMinus(list);
    bool minus = false;
    if (currentEntity && currentEntity->entityType == eEntityTeam && tableView->selectionModel() && sortModel) {
        const int rows = sortModel->rowCount();
        for (const QModelIndex &index : tableView->selectionModel()->selectedIndexes())
            if (index.row() >= 0 && index.row() < rows - 1 && !tableView->isRowHidden(index.row()))
                minus = true;
    }
    // Plus is always enabled.
    emit dataBase->enablePlusMinus(true, minus);
    emit updateButtons();
}

void BX_UI_ViewWidget_SpielBody::on_mouseClicked(QPointF point)
{
    const int row = tableView->rowAt(int(point.y()));
    const int column = tableView->columnAt(int(point.x()));
    if (row >= 0 && column >= 0 && sortModel) {
        // A click in the magnifier column opens the editor on column 0 of that row; anywhere else
        // it selects the row.
        if (column == BX_DB_ViewModelSpiele::eLupe)
            tableView->edit(sortModel->index(row, 0));
        else
            tableView->selectRow(row);
    }
    on_updateButtons();
}

void BX_UI_ViewWidget_SpielBody::on_mouseDoubleClicked(QPointF point)
{
    const int row = tableView->rowAt(int(point.y()));
    const int column = tableView->columnAt(int(point.x()));
    if (row >= 0 && column >= 0 && sortModel)
        tableView->edit(sortModel->index(row, column));
}

void BX_UI_ViewWidget_SpielBody::on_plusClicked()
{
    if (!currentEntity)
        return;
    switch (currentEntity->entityType) {
    case eEntityLiga:
    case eEntityVerein:
        // A league or club offers a new game with the parent entity as its third argument, a
        // season with itself, and a team as the first argument.
        emit dataBase->showDialogSpiel(nullptr, nullptr, parentEntity);
        break;
    case eEntitySaison:
        emit dataBase->showDialogSpiel(nullptr, nullptr, currentEntity);
        break;
    case eEntityTeam:
        emit dataBase->showDialogSpiel(currentEntity, nullptr, nullptr);
        break;
    default:
        break;
    }
}

void BX_UI_ViewWidget_SpielBody::on_minusClicked()
{
    if (!currentEntity || currentEntity->entityType != eEntityTeam || !viewModel || !sortModel)
        return;
    QSet<int> rows;
    if (tableView->selectionModel()) {
        // The last row is never taken; each selected cell maps to its source row, and the set
        // keeps one entry per row.
        const int last = sortModel->rowCount() - 1;
        for (const QModelIndex &index : tableView->selectionModel()->selectedIndexes())
            if (index.row() >= 0 && index.row() < last)
                rows.insert(sortModel->mapToSource(sortModel->index(index.row(), 0)).row());
    }
    if (!rows.isEmpty())
        viewModel->removeRows(rows, removedGames);
    // The refill hides the rows that are now marked as removed.
    initTableView(false);
    on_updateButtons();
}

// --- save and discard ----------------------------------------------------------------------

bool BX_UI_ViewWidget_SpielBody::isDirty()
{
    return viewModel && viewModel->isDirty();
}

bool BX_UI_ViewWidget_SpielBody::accept()
{
    if (!currentEntity || !viewModel)
        return false;
    switch (currentEntity->entityType) {
    case eEntityTeam: {
        // the teams whose game lists change, read while the games still load them
        QList<BX_DB_Entity *> teams;
        // The affected teams are read before the save, while the removed games still give their
        // home and guest teams.
        for (BX_DB_Entity *game : std::as_const(removedGames))
            for (BX_DB_Entity *team : {game->getHeim(), game->getGast()})
                if (team && !teams.contains(team))
                    teams.append(team);
        // One action: the removed games with their game-player rows and every
        // inline edit beside them land together or not at all.
        if (!viewModel->accept()) {
            // nothing was stored, and every inline edit and removal is still
            // pending: the list shows them, and a retry writes them all
            initTableView(true);
            on_updateButtons();
            return false;
        }
        removedGames.clear();
        // The teams are told only after a successful save.
        for (BX_DB_Entity *team : std::as_const(teams))
            emit teamChanged(team, eSignalChildrenChanged);
        break;
    }
    case eEntitySpiel:
        // The selected player is cleared before the save check.
        BX_UI_SpielRecordingPage::clearSelectedSpieler(pageAufzeichnung);
        // An unchanged game counts as saved without writing anything.
        if (!viewModel->isDirty())
            return true;
        if (!viewModel->accept()) {
            // the recording is still unsaved work: the save stays offered
            // (an auto save from the recording page had not enabled it yet)
            on_updateButtons();
            return false;
        }
        // After the save the game data is read again.
        viewModel->updateSpiel();
        break;
    case eEntityLiga:
    case eEntitySaison:
    case eEntityVerein:
        // For a league, season or club list, a failed save returns before the refresh.
        if (!viewModel->accept())
            return false;
        break;
    default:
        break;
    }
    // Only a list is refilled after a save.
    if (isListKind())
        initTableView(true);
    on_updateButtons();
    return true;
}

void BX_UI_ViewWidget_SpielBody::reject()
{
    BX_UI_SpielRecordingPage::clearSelectedSpieler(pageAufzeichnung);
    // The revert drops all pending removals, and the refill shows the list or page as it now
    // stands.
    if (viewModel)
        viewModel->reject();
    removedGames.clear();
    initTableView(true);
    // The revert dropped the game's actions, and a recording page out of
    // sight still shows them on its tiles (a language switch reads them):
    // it takes the reverted game now. Shown, it was filled above.
    const bool gameShown = currentEntity && currentEntity->entityType == eEntitySpiel;
    // An unbuilt recording page is left alone.
    if (pageAufzeichnung && !(gameShown && ui->stackedWidget->currentIndex() == ePageAufzeichnung))
        BX_UI_SpielRecordingPage::initWidget(pageAufzeichnung);
    on_updateButtons();
}
