/*
 * Shows a team or a player on three pages of a stacked widget: the squad table (page 0), which
 * always exists, and the attendance (1) and statistics (2) pages, whose forms and freeze tables
 * are made only when first needed. The models come from the database through fetchModels, and
 * every connection to them goes through keep. Before a database switch, deactivatePointers cuts
 * those connections, drops every pointer and gives the tables a plain painter; reactivatePointers
 * then fetches the models and connects again. Pending edits live in two places, the player card's
 * widgets and the squad view model: accept writes both inside one transaction, and reject restores
 * both. When a model change arrives during a squad cell edit, the table's rebuild waits for a zero
 * timer, after which the keyboard focus and the Tab step are put back.
 */
#include "BX_UI_ViewWidget_TeamBody.h"

#include "BX_UI_ViewWidget_Team.h"
#include "ui_BX_UI_ViewWidget_TeamBody.h"
#include "ui_BX_UI_ViewWidget_TeamBodyAttendance.h"
#include "ui_BX_UI_ViewWidget_TeamBodyStatistics.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_DB_ViewModelTeamsAnwesenheit.h"
#include "BX_DB_ViewModelTeamsStatistik.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateTeams.h"
#include "BX_UI_DelegateTeamsAnwesenheit.h"
#include "BX_UI_DelegateTeamsStatistik.h"
#include "BX_UI_Dialog_ImportPlayers.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_TeamBodyImageFrame.h"
#include "BX_Util_Date.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_String.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemDelegate>
#include <QSettings>
#include <QSet>
#include <QTableView>
#include <QTimer>

namespace {

// what a card shows for a player without a birth date
const QDate placeholderDate(2000, 1, 1);

}

// The models are fetched first, because connectSignals connects only to the models it finds. It
// runs last, since it also needs the squad header made below.
BX_UI_ViewWidget_TeamBody::BX_UI_ViewWidget_TeamBody(BX_DataBase *database, QWidget *parent)
    : BX_UI_ViewBody(database, parent)
    , ui(std::make_unique<Ui::BX_UI_ViewWidget_TeamBody>())
    , database(database)
{
    fetchModels();
    // The sheets go on before the widgets exist: each widget is then styled
    // once, when first shown, instead of again for every sheet set later.
    setStyleSheet(bodyStyleSheet());
    ui->setupUi(this);

    // The three page buttons get the explorer's icons; updateButtonStyles sizes them from the
    // font.
    ui->pushButtonSpieler->setIcon(iconExplorerSpieler());
    ui->pushButtonAnwesenheit->setIcon(iconExplorerTermin());
    ui->pushButtonStatistik->setIcon(iconExplorerSpiel());
    ui->widgetButtons->setAutoFillBackground(false);

    // taps, double taps and long presses reach the body through its two
    // mouse slots, as in every other list of the program
    // (the table and the photo are made under the widget whose layout takes
    // them, so they are not styled again for a new parent)
    pTableViewKader = new BX_UI_ViewWidget_TableView(database, false, false, ui->widget);
    pTableViewKader->setObjectName(QStringLiteral("tableViewKader"));
    pTableViewKader->setWordWrap(false);
    pTableViewKader->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected at once, and on_minusClicked removes every selected visible row
    // together.
    pTableViewKader->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // a double tap opens a cell's editor; a key typed on the current cell
    // does too, so a number typed after Enter and Tab is not lost
    pTableViewKader->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    pTableViewKader->setStyleSheet(BX_Util_StyleSheet::tableView(fontPx()));
    pTableViewKader->setTextElideMode(Qt::ElideRight);
    // The viewport's resizes reach eventFilter, which fits the squad columns to the new width
    // again.
    pTableViewKader->viewport()->installEventFilter(this);
    ui->verticalLayoutTeam->addWidget(pTableViewKader);
    tableGestures(pTableViewKader, &BX_UI_ViewWidget_TeamBody::on_mouseClicked,
                  &BX_UI_ViewWidget_TeamBody::on_mouseDoubleClicked);
    // The header's parent is the table; its indexClicked is the signal connectSignals ties to
    // sorting.
    pHeaderKader = new BX_DB_ViewModel_Header(database, true, pTableViewKader);
    pHeaderKader->setSectionsClickable(true);
    pTableViewKader->setHorizontalHeader(pHeaderKader);

    const int small = database->getSizing()->smallDimensionLength();
    // The photo area is fixed at 24 % by 32 % of the sizing's small dimension: with 1000 px that
    // is 240 by 320 px, a 3 to 4 upright frame.
    const QSize imageSize(int(0.24 * small), int(0.32 * small));
    ui->widgetImage->setMinimumSize(imageSize);
    ui->widgetImage->setMaximumSize(imageSize);
    pImageFrame = new BX_UI_ViewWidget_TeamBodyImageFrame(database, ui->widgetImage);
    ui->verticalLayoutImageFrame->addWidget(pImageFrame);

    updateCheckButtons();
    updateButtonStyles();
    // Binds the body to the team size index; fontPx reads that same index through
    // getTeamSizeIndex.
    useSizeIndex(&BX_Util_Sizing::getTeamSizeIndex, &BX_Util_Sizing::setTeamSizeIndex);
    announceSizeLimits();
    // The frame's four shared buttons are answered by these four slots, in this order.
    answerSharedButtons(&BX_UI_ViewWidget_TeamBody::on_increaseClicked,
                        &BX_UI_ViewWidget_TeamBody::on_decreaseClicked,
                        &BX_UI_ViewWidget_TeamBody::on_plusClicked,
                        &BX_UI_ViewWidget_TeamBody::on_minusClicked);
    connectSignals();
}

// Defined in this file, where the generated Ui classes are included, so the unique_ptr members can
// destroy them.
BX_UI_ViewWidget_TeamBody::~BX_UI_ViewWidget_TeamBody() = default;

void BX_UI_ViewWidget_TeamBody::fetchModels()
{
    // qobject_cast leaves the two typed pointers null if the database hands back a model of
    // another class. The methods below check for null before using any model.
    pTableModelSpieler = qobject_cast<BX_DB_TableModelSpieler *>(database->getTableModel(eEntitySpieler));
    pViewModelTeams = qobject_cast<BX_DB_ViewModelTeams *>(database->getViewModel(eViewTeams));
    pViewModelAnwesenheit = database->getViewModel(eViewTeamsAnwesenheit);
    pViewModelStatistik = database->getViewModel(eViewTeamsStatistik);
    pSortModelTeams = database->getSortViewModel(eViewTeams);
    pSortModelAnwesenheit = database->getSortViewModel(eViewTeamsAnwesenheit);
    pSortModelStatistik = database->getSortViewModel(eViewTeamsStatistik);
}

// --- wiring --------------------------------------------------------------------------------

void BX_UI_ViewWidget_TeamBody::connectSignals()
{
    // a second call without disconnectSignals would double every reaction
    disconnectSignals();
    // Without a squad model, nothing about the squad table is connected, header clicks included.
    if (pViewModelTeams) {
        keep(connect(pViewModelTeams, &BX_DB_ViewModel::teamChanged, this, &BX_UI_ViewWidget_TeamBody::teamChanged));
        keep(connect(pViewModelTeams, &BX_DB_ViewModel::teamEntityChanged, this,
                     &BX_UI_ViewWidget_TeamBody::teamEntityChanged));
        // Both tableChanged and modelChanged lead to the same rebuild of the shown page's table.
        keep(connect(pViewModelTeams, &BX_DB_ViewModel::tableChanged, this, &BX_UI_ViewWidget_TeamBody::on_tableChanged));
        keep(connect(pViewModelTeams, &BX_DB_ViewModel::modelChanged, this, &BX_UI_ViewWidget_TeamBody::on_tableChanged));
        keep(connect(pHeaderKader, &BX_DB_ViewModel_Header::indexClicked, pViewModelTeams,
                     &BX_DB_ViewModel::on_headerClicked));
        // the view model only records the wish; the table follows it at once
        keep(connect(pHeaderKader, &BX_DB_ViewModel_Header::indexClicked, this,
                     &BX_UI_ViewWidget_TeamBody::sortKader));
    }
    // A finished sort in any of the three proxies resizes rows, but on_resizeRows resizes only the
    // table of the page shown now.
    for (BX_DB_SortTableModel *proxy : {pSortModelTeams, pSortModelAnwesenheit, pSortModelStatistik})
        if (proxy)
            keep(connect(proxy, &BX_DB_SortTableModel::sortingFinished, this, &BX_UI_ViewWidget_TeamBody::on_resizeRows));
    // A page not yet built has no freeze table, so these calls then do nothing.
    // buildAttendancePage and buildStatisticsPage call them again once their table exists.
    connectAttendanceTable();
    connectStatisticsTable();
    // Every change on the player card reruns on_updateButtons, which always ends by emitting
    // updateButtons.
    keep(connect(ui->spinBoxSpielerGroesse, &QSpinBox::valueChanged, this, &BX_UI_ViewWidget_TeamBody::on_updateButtons));
    keep(connect(ui->spinBoxSpielerGewicht, &QSpinBox::valueChanged, this, &BX_UI_ViewWidget_TeamBody::on_updateButtons));
    keep(connect(ui->dateEditSpielerDatum, &QDateEdit::dateChanged, this, &BX_UI_ViewWidget_TeamBody::on_updateButtons));
    keep(connect(ui->textEditSpielerBemerkung, &QTextEdit::textChanged, this, &BX_UI_ViewWidget_TeamBody::on_updateButtons));
    // A change of the team size restyles the body through on_updateStyle.
    keepSizeChanges(&BX_Util_Sizing::teamSizeChanged, &BX_UI_ViewWidget_TeamBody::on_updateStyle);
}

void BX_UI_ViewWidget_TeamBody::connectAttendanceTable()
{
    // Sends the attendance table's header clicks first to the view model, which records the sort
    // wish, and then to the re-sort of the table. Nothing is connected while the table or its
    // model is missing.
    if (!pFreezeTableViewTermine || !pViewModelAnwesenheit)
        return;
    keep(connect(pFreezeTableViewTermine, &BX_DB_FreezeTableView::indexClicked, pViewModelAnwesenheit,
                 &BX_DB_ViewModel::on_headerClicked));
    keep(connect(pFreezeTableViewTermine, &BX_DB_FreezeTableView::indexClicked, this, [this]() {
        sortFreezeTableView(pFreezeTableViewTermine, pSortModelAnwesenheit, eViewTeamsAnwesenheit);
    }));
}

void BX_UI_ViewWidget_TeamBody::connectStatisticsTable()
{
    // Works like connectAttendanceTable, for the statistics table and its model.
    if (!pFreezeTableViewSpiele || !pViewModelStatistik)
        return;
    keep(connect(pFreezeTableViewSpiele, &BX_DB_FreezeTableView::indexClicked, pViewModelStatistik,
                 &BX_DB_ViewModel::on_headerClicked));
    keep(connect(pFreezeTableViewSpiele, &BX_DB_FreezeTableView::indexClicked, this, [this]() {
        sortFreezeTableView(pFreezeTableViewSpiele, pSortModelStatistik, eViewTeamsStatistik);
    }));
}

// --- the pages built on demand -------------------------------------------------------------

bool BX_UI_ViewWidget_TeamBody::isPageBuilt(int index) const
{
    // Only the two on-demand pages can be unbuilt; page 0 and any other index count as built.
    switch (index) {
    case 1: return uiAttendance != nullptr;
    case 2: return uiStatistics != nullptr;
    default: return true;
    }
}

void BX_UI_ViewWidget_TeamBody::buildPage(int index)
{
    // Builds page 1 or 2 only once. An index that is already built, or any other index, returns at
    // once, so the show pass below follows only a fresh build.
    if (index == 1 && !uiAttendance)
        buildAttendancePage();
    else if (index == 2 && !uiStatistics)
        buildStatisticsPage();
    else
        return;
    QWidget *page = index == 1 ? ui->pageTermine : ui->pageSpiele;
    // A page is built before the stack shows it. Should it be shown already,
    // its new widgets would appear only with the next pass of the event loop
    // (the layout shows them queued): shown now instead.
    if (page->isVisible())
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
}

void BX_UI_ViewWidget_TeamBody::buildAttendancePage()
{
    // The generated attendance form goes onto the stack's existing pageTermine widget, and the
    // freeze table is added to its layout. The table is styled and the filters set before the
    // buttons are connected.
    uiAttendance = std::make_unique<Ui::BX_UI_ViewWidget_TeamBodyAttendance>();
    uiAttendance->setupUi(ui->pageTermine);
    pFreezeTableViewTermine = new BX_DB_FreezeTableView(database, false, uiAttendance->widgetTermin);
    pFreezeTableViewTermine->setObjectName(QStringLiteral("freezeTableViewTermine"));
    uiAttendance->verticalLayoutTermin->addWidget(pFreezeTableViewTermine);
    // a season's appointments reach past the table's right edge: the bar to them stays
    pFreezeTableViewTermine->keepHorizontalScrollBar();
    // The two numbers are shares that the splitter scales to its width, so the first pane gets
    // about one eleventh of it.
    uiAttendance->splitterTermine->setSizes({100, 1000});
    pFreezeTableViewTermine->updateStylesheets(fontPx());
    initAttendanceFilters();

    using Body = BX_UI_ViewWidget_TeamBody;
    const Ui::BX_UI_ViewWidget_TeamBodyAttendance &page = *uiAttendance;
    // Pairs each filter button with the slot it triggers, so one loop connects them all.
    const std::pair<QPushButton *, void (Body::*)()> buttons[] = {
        {page.pushButtonTerminGesamt, &Body::on_pushButtonTerminGesamt_clicked},
        {page.pushButtonTerminZeitraum, &Body::on_pushButtonTerminZeitraum_clicked},
        {page.pushButtonTraining, &Body::on_pushButtonTraining_clicked},
        {page.pushButtonPunktspiel, &Body::on_pushButtonPunktspiel_clicked},
        {page.pushButtonPokalspiel, &Body::on_pushButtonPokalspiel_clicked},
        {page.pushButtonTestspiel, &Body::on_pushButtonTestspiel_clicked},
        {page.pushButtonTurnier, &Body::on_pushButtonTurnier_clicked},
        {page.pushButtonEvent, &Body::on_pushButtonEvent_clicked}};
    // These use plain connect, not keep, so disconnectSignals leaves them in place; they reach
    // only widgets of the page itself.
    for (const auto &button : buttons)
        connect(button.first, &QPushButton::clicked, this, button.second);
    connect(page.dateEditTerminVon, &QDateEdit::editingFinished, this, &Body::on_dateEditTerminVon_editingFinished);
    connect(page.dateEditTerminBis, &QDateEdit::editingFinished, this, &Body::on_dateEditTerminBis_editingFinished);
    // Now that the table exists, its header clicks are connected; an earlier call from
    // connectSignals returned without doing so.
    connectAttendanceTable();
}

void BX_UI_ViewWidget_TeamBody::buildStatisticsPage()
{
    // Built like the attendance page, with the statistics form on pageSpiele. The attack-type
    // buttons are set once the filters are.
    uiStatistics = std::make_unique<Ui::BX_UI_ViewWidget_TeamBodyStatistics>();
    uiStatistics->setupUi(ui->pageSpiele);
    pFreezeTableViewSpiele = new BX_DB_FreezeTableView(database, false, uiStatistics->widgetSpiel);
    pFreezeTableViewSpiele->setObjectName(QStringLiteral("freezeTableViewSpiele"));
    uiStatistics->verticalLayoutSpiel->addWidget(pFreezeTableViewSpiele);
    // the figures' columns reach past the table's right edge: the bar to them stays
    pFreezeTableViewSpiele->keepHorizontalScrollBar();
    uiStatistics->splitterSpiele->setSizes({100, 1000});
    pFreezeTableViewSpiele->updateStylesheets(fontPx());
    initStatisticsFilters();
    updateAngriffTypeButtons();

    using Body = BX_UI_ViewWidget_TeamBody;
    const Ui::BX_UI_ViewWidget_TeamBodyStatistics &page = *uiStatistics;
    const std::pair<QPushButton *, void (Body::*)()> buttons[] = {
        {page.pushButtonSpielGesamt, &Body::on_pushButtonSpielGesamt_clicked},
        {page.pushButtonSpielZeitraum, &Body::on_pushButtonSpielZeitraum_clicked},
        {page.pushButtonSpielPunktspiel, &Body::on_pushButtonSpielPunktspiel_clicked},
        {page.pushButtonSpielPokalspiel, &Body::on_pushButtonSpielPokalspiel_clicked},
        {page.pushButtonSpielTestspiel, &Body::on_pushButtonSpielTestspiel_clicked},
        {page.pushButtonSpielTurnier, &Body::on_pushButtonSpielTurnier_clicked},
        {page.pushButtonAngriffPosition, &Body::on_pushButtonAngriffPosition_clicked},
        {page.pushButtonAngriff1Welle, &Body::on_pushButtonAngriff1Welle_clicked},
        {page.pushButtonAngriff2Welle, &Body::on_pushButtonAngriff2Welle_clicked},
        {page.pushButtonAngriff3Welle, &Body::on_pushButtonAngriff3Welle_clicked},
        {page.pushButtonAngriffSchnelleMitte, &Body::on_pushButtonAngriffSchnelleMitte_clicked}};
    for (const auto &button : buttons)
        connect(button.first, &QPushButton::clicked, this, button.second);
    connect(page.dateEditSpielVon, &QDateEdit::editingFinished, this, &Body::on_dateEditSpielVon_editingFinished);
    connect(page.dateEditSpielBis, &QDateEdit::editingFinished, this, &Body::on_dateEditSpielBis_editingFinished);
    connectStatisticsTable();
}

void BX_UI_ViewWidget_TeamBody::showEvent(QShowEvent *event)
{
    // Each time the body is shown, the base class handles the event first and then the attack-type
    // buttons are brought up to date.
    BX_UI_ViewBody::showEvent(event);
    updateAngriffTypeButtons();
}

void BX_UI_ViewWidget_TeamBody::deactivatePointers()
{
    // The connections go first, so no signal from the old models reaches the body while its
    // pointers are being cleared.
    disconnectSignals();
    // nothing of the old database may stay reachable: its models and
    // entities are freed when the new one opens
    pTableViewKader->setModel(nullptr);
    // The painters know the models of the old database. The tables take a
    // plain one meanwhile: a table without any crashes when it next measures
    // its columns, which it does before it gets the new painter.
    if (!plainPainter)
        plainPainter = new QItemDelegate(this);
    // The squad's painter asks the old squad model for its add row: kept, it
    // read freed memory at the squad's first paint after the switch. The next
    // filling makes one for the new file's model.
    if (QAbstractItemDelegate *squadPainter = pTableViewKader->itemDelegate();
        qobject_cast<BX_UI_DelegateTeams *>(squadPainter)) {
        // The table takes the plain painter before the squad painter is handed to deleteLater,
        // which deletes it once control is back in the event loop.
        pTableViewKader->setItemDelegate(plainPainter);
        squadPainter->deleteLater();
    }
    // Only the tables already built are reset. Each loses its model and takes the plain painter
    // before the page painters below are deleted.
    for (BX_DB_FreezeTableView *table : {pFreezeTableViewTermine, pFreezeTableViewSpiele}) {
        if (!table)
            continue;
        table->resetModel(static_cast<QAbstractTableModel *>(nullptr), 0, 0);
        table->resetDelegate(plainPainter);
    }
    // The page painters are deleted at once, since after the loop above no table uses them.
    delete pDelegateAnwesenheit;
    delete pDelegateStatistik;
    pDelegateAnwesenheit = nullptr;
    pDelegateStatistik = nullptr;
    pTableModelSpieler = nullptr;
    pViewModelTeams = nullptr;
    pViewModelAnwesenheit = nullptr;
    pViewModelStatistik = nullptr;
    pSortModelTeams = nullptr;
    pSortModelAnwesenheit = nullptr;
    pSortModelStatistik = nullptr;
    // The shown entities belong to the old database too, and the photo frame lets go of its player
    // as well.
    pCurrentEntity = nullptr;
    pParentEntity = nullptr;
    pImageFrame->forgetPlayer();
}

void BX_UI_ViewWidget_TeamBody::reactivatePointers()
{
    // The models are fetched before connecting, because connectSignals and the page connectors
    // skip any model that is null.
    fetchModels();
    connectSignals();
}

void BX_UI_ViewWidget_TeamBody::removeCurrentEntity(BX_DB_Entity *entity)
{
    // If the entity being removed is the shown one or its parent, both pointers are cleared
    // together; any other entity leaves them as they are.
    if (entity && (entity == pCurrentEntity || entity == pParentEntity)) {
        pCurrentEntity = nullptr;
        pParentEntity = nullptr;
    }
}

// --- style ---------------------------------------------------------------------------------

int BX_UI_ViewWidget_TeamBody::fontPx() const
{
    BX_Util_Sizing *sizing = database->getSizing();
    // The font grows with the small dimension and the team size factor: 1000 px with a factor of 1
    // gives 15 px, and the int cast cuts off any fraction.
    return int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getTeamSizeIndex()));
}

void BX_UI_ViewWidget_TeamBody::updateButtonStyles()
{
    const int px = fontPx();
    // The page buttons' icons are square, with each side equal to the text's pixel size.
    for (QPushButton *button : {ui->pushButtonSpieler, ui->pushButtonAnwesenheit, ui->pushButtonStatistik})
        button->setIconSize(QSize(px, px));
}

QString BX_UI_ViewWidget_TeamBody::bodyStyleSheet() const
{
    const int px = fontPx();
    // One sheet covers each kind of widget on the body; the tables get their own sheets
    // separately.
    return BX_Util_StyleSheet::pushButton(px) + BX_Util_StyleSheet::label(px) + BX_Util_StyleSheet::dateEdit(px)
        + BX_Util_StyleSheet::textEdit(px) + BX_Util_StyleSheet::spinBox(px);
}

void BX_UI_ViewWidget_TeamBody::updateStylesheets()
{
    const int px = fontPx();
    // The body's sheet and the squad table's are set separately; a freeze table is restyled only
    // once its page exists.
    BX_Util_StyleSheet::apply(this, bodyStyleSheet());
    BX_Util_StyleSheet::apply(pTableViewKader, BX_Util_StyleSheet::tableView(px));
    for (BX_DB_FreezeTableView *table : {pFreezeTableViewTermine, pFreezeTableViewSpiele})
        if (table)
            table->updateStylesheets(px);
}

void BX_UI_ViewWidget_TeamBody::on_updateStyle()
{
    // After a team size change, icons, sheets and limits follow, and then the shown table is
    // filled again so its columns are measured with the new font.
    updateButtonStyles();
    updateStylesheets();
    announceSizeLimits();
    initTableView();
}

void BX_UI_ViewWidget_TeamBody::on_increaseClicked()
{
    // Steps the team size index up by one; on_decreaseClicked steps it down.
    stepSizeIndex(+1);
}

void BX_UI_ViewWidget_TeamBody::on_decreaseClicked()
{
    stepSizeIndex(-1);
}

void BX_UI_ViewWidget_TeamBody::updateLanguage()
{
    // Only the built pages are retranslated; a page built later gets its texts when its setupUi
    // runs.
    ui->retranslateUi(this);
    if (uiAttendance)
        uiAttendance->retranslateUi(ui->pageTermine);
    if (uiStatistics)
        uiStatistics->retranslateUi(ui->pageSpiele);
    // the generated texts are back; the name and the card's own texts follow the player
    if (pCurrentEntity && pCurrentEntity->entityType == eEntitySpieler) {
        ui->labelSpielerName->setText(QString(pCurrentEntity->name()));
        pImageFrame->setCurrentEntity(pCurrentEntity); // the placeholder speaks the new language
    }
    // the generated texts put "-" into the summaries: fill them again
    updatePageFigures(false);
    initTableView();
    on_updateButtons();
}

// --- showing the selection -----------------------------------------------------------------

BX_DB_Entity *BX_UI_ViewWidget_TeamBody::selectedEntity() const
{
    // The selection is read from BX_DB_Current for the current view, not from pCurrentEntity, so
    // the two can differ until initWidget runs.
    return BX_DB_Current::selectionOfCurrentView(database);
}

void BX_UI_ViewWidget_TeamBody::initWidget(bool keepEntity)
{
    updateCheckButtons();
    // With keepEntity, only the shown table is filled again. Otherwise the squad model is updated
    // first, then the selection and its parent are read, and the forms and the table are rebuilt
    // from them.
    if (keepEntity) {
        initTableView();
    } else {
        if (pViewModelTeams)
            pViewModelTeams->updateTeam();
        pCurrentEntity = selectedEntity();
        pParentEntity = BX_DB_Current::selectionOfCurrentView(database, &BX_DB_Current::parentEntity);
        initForms(false);
        initTableView();
    }
    on_updateButtons();
    announceSizeLimits();
}

void BX_UI_ViewWidget_TeamBody::refreshWidget()
{
    initForms(false);
    on_updateButtons();
}

void BX_UI_ViewWidget_TeamBody::initForms(bool evaluate)
{
    // The page summaries are filled first, whatever the entity. No entity hides the stack and the
    // buttons, and the card shows only for a player.
    updatePageFigures(evaluate);
    if (!pCurrentEntity) {
        ui->stackedWidget->hide();
        ui->widgetButtons->hide();
        return;
    }
    switch (pCurrentEntity->entityType) {
    case eEntityTeam:
        ui->stackedWidget->show();
        ui->widgetButtons->show();
        ui->widgetSpieler->hide();
        break;
    case eEntitySpieler:
        ui->stackedWidget->show();
        ui->widgetButtons->show();
        ui->widgetSpieler->show();
        pImageFrame->setCurrentEntity(pCurrentEntity);
        fillCard();
        break;
    default:
        // An entity that is neither a team nor a player has only the squad page. A stack left on
        // page 1 or 2 is put back on 0, its check buttons are set and its table is filled.
        if (ui->stackedWidget->currentIndex() != 0) {
            ui->stackedWidget->setCurrentIndex(0);
            updateCheckButtons();
            initTableView();
        }
        ui->stackedWidget->show();
        ui->widgetButtons->hide();
        ui->widgetSpieler->hide();
        break;
    }
}

void BX_UI_ViewWidget_TeamBody::fillCard()
{
    // Called only while a player is shown. A player without a birth date shows placeholderDate,
    // which isFormDirty and writeCard both read as no date, so a freshly filled card is not dirty.
    ui->labelSpielerName->setText(QString(pCurrentEntity->name()));
    ui->spinBoxSpielerGroesse->setValue(pCurrentEntity->groesse());
    ui->spinBoxSpielerGewicht->setValue(pCurrentEntity->gewicht());
    const BX_Util_Date born = pCurrentEntity->datum();
    ui->dateEditSpielerDatum->setDate(born.isValid() ? born.date : placeholderDate);
    ui->textEditSpielerBemerkung->setPlainText(QString(pCurrentEntity->bemerkung()));
}

void BX_UI_ViewWidget_TeamBody::initTableView()
{
    // Fills only the table of the page shown; another page's table is filled when that page is
    // shown or prepared.
    switch (ui->stackedWidget->currentIndex()) {
    case 0:
        initTableViewKader();
        break;
    case 1:
        initFreezeTableViewTermine();
        break;
    case 2:
        initFreezeTableViewSpiele();
        break;
    default:
        break;
    }
}

void BX_UI_ViewWidget_TeamBody::initTableViewKader()
{
    // Without the squad models the table stays empty. Otherwise the table lets go of the proxy
    // while it is refilled for the entity type (eEntityNone when nothing is shown), then takes it
    // back.
    if (!pSortModelTeams || !pViewModelTeams) {
        pTableViewKader->setModel(nullptr);
        return;
    }
    pTableViewKader->setModel(nullptr);
    pSortModelTeams->refill(pViewModelTeams, pCurrentEntity ? pCurrentEntity->entityType : eEntityNone);
    pTableViewKader->setModel(pSortModelTeams);
    // The squad header is put back if the table has another one, since the click connections
    // belong to pHeaderKader.
    if (pTableViewKader->horizontalHeader() != pHeaderKader)
        pTableViewKader->setHorizontalHeader(pHeaderKader);
    // Each column first takes the width of its contents; these widths become squadContentWidths
    // below.
    pTableViewKader->resizeColumnsToContents();

    const int columns = pSortModelTeams->columnCount();
    for (int c = 0; c < columns; ++c)
        pHeaderKader->setSectionResizeMode(c, QHeaderView::Interactive);
    // The last column stretches unless the entity type names another. For a team, column 3
    // stretches, so with six columns, columns 0 to 2 and 4 to 5 keep their widths and column 3
    // takes the rest. A stretch index past the last column stretches none, and squadStretchColumn
    // becomes -1.
    int stretch = columns - 1;
    if (pCurrentEntity) {
        switch (pCurrentEntity->entityType) {
        case eEntityLiga:
        case eEntityVerein: stretch = 4; break;
        case eEntitySaison: stretch = 5; break;
        case eEntityTeam: stretch = 3; break;
        default: break;
        }
    }
    if (stretch >= 0 && stretch < columns)
        pHeaderKader->setSectionResizeMode(stretch, QHeaderView::Stretch);
    squadStretchColumn = stretch >= 0 && stretch < columns ? stretch : -1;
    // The natural widths are kept because fitSquadColumns shrinks from them anew on each resize,
    // not from the widths it set last time.
    squadContentWidths.clear();
    for (int c = 0; c < columns; ++c)
        squadContentWidths << pHeaderKader->sectionSize(c);
    fitSquadColumns();

    pTableViewKader->verticalHeader()->hide();
    // A delegate is made only when the table has none of the squad kind, for example after
    // deactivatePointers left it the plain one.
    if (!pTableViewKader->itemDelegate() || !qobject_cast<BX_UI_DelegateTeams *>(pTableViewKader->itemDelegate())) {
        // made once; the body owns it. The body hears of a commit and of the
        // closing editor before the table does (connected first).
        auto *delegate = new BX_UI_DelegateTeams(database, pViewModelTeams, this);
        connect(delegate, &QAbstractItemDelegate::commitData, this, &BX_UI_ViewWidget_TeamBody::on_squadEditCommitting);
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, &BX_UI_ViewWidget_TeamBody::on_squadEditClosing);
        pTableViewKader->setItemDelegate(delegate);
    }
    // Sorting comes last, once the model, the widths and the delegate are in place, and it also
    // hides the rows that must not show.
    sortKader();
}

void BX_UI_ViewWidget_TeamBody::fitSquadColumns()
{
    // Shares the viewport width among the squad columns. Each column except the stretching one
    // gets its content width capped at one common cap, but never less than its floor, which is the
    // smaller of its content width and its header's size hint. The cap is the largest one that
    // fits, found by bisection.
    const int columns = int(squadContentWidths.size());
    // There is nothing to fit without a model, without columns, or when the model's column count
    // no longer matches the widths recorded by initTableViewKader.
    if (!pTableViewKader->model() || pTableViewKader->model()->columnCount() != columns || columns == 0)
        return;
    // the column that stretches keeps room for its header and a few characters
    const int reserve = squadStretchColumn >= 0 ? qMax(8 * pTableViewKader->fontMetrics().averageCharWidth(),
                                                       pHeaderKader->sectionSizeHint(squadStretchColumn))
                                                : 0;
    // The stretching column's reserve is taken off first. The result may be negative, and then the
    // columns get only their floors.
    const int available = pTableViewKader->viewport()->width() - reserve;
    QList<int> floors;
    int maxWidth = 0;
    for (int c = 0; c < columns; ++c) {
        const int floor = c == squadStretchColumn ? 0 : qMin(squadContentWidths.at(c), pHeaderKader->sectionSizeHint(c));
        floors << floor;
        if (c != squadStretchColumn)
            maxWidth = qMax(maxWidth, squadContentWidths.at(c));
    }
    // Gives the total width of the non-stretching columns under a given cap. It never falls as the
    // cap rises, which the bisection relies on.
    const auto widthWith = [&](int cap) {
        int sum = 0;
        for (int c = 0; c < columns; ++c)
            if (c != squadStretchColumn)
                sum += qMax(floors.at(c), qMin(squadContentWidths.at(c), cap));
        return sum;
    };
    // the largest cap under which the columns fit (or the floors, when even they do not)
    int cap = maxWidth;
    // For example, take available 300 and widths 50, 200 and 150 with floors 50, 60 and 60. The
    // full widths need 400; a cap of 125 needs 50+125+125=300 and a cap of 126 needs 302, so the
    // cap is 125 and the columns get 50, 125 and 125.
    if (widthWith(cap) > available) {
        int low = 0;
        int high = maxWidth;
        while (low < high) {
            // Rounding up makes low = middle always move forward, so the loop ends. low stays 0
            // when not even a cap of 1 fits, which leaves every column at its floor.
            const int middle = (low + high + 1) / 2;
            if (widthWith(middle) <= available)
                low = middle;
            else
                high = middle - 1;
        }
        cap = low;
    }
    // The stretching column is left to the header, which gives it the space that remains.
    for (int c = 0; c < columns; ++c)
        if (c != squadStretchColumn)
            pHeaderKader->resizeSection(c, qMax(floors.at(c), qMin(squadContentWidths.at(c), cap)));
}

bool BX_UI_ViewWidget_TeamBody::eventFilter(QObject *watched, QEvent *event)
{
    // Only the squad viewport's resizes are handled here. Every event, this one included, then
    // goes on to the base class, so nothing is swallowed.
    if (watched == pTableViewKader->viewport() && event->type() == QEvent::Resize)
        fitSquadColumns();
    return BX_UI_ViewBody::eventFilter(watched, event);
}

void BX_UI_ViewWidget_TeamBody::sortKader()
{
    // Sorting applies only while the table shows the squad proxy; another model, or none, returns
    // at once.
    if (!pSortModelTeams || !pViewModelTeams || pTableViewKader->model() != pSortModelTeams)
        return;
    BX_DB_Current *current = database->getCurrent();
    const auto column = current->sortIndex.find(eViewTeams);
    const auto order = current->sortOrder.find(eViewTeams);
    // No stored column means column 0, and no stored order means ascending; order 1 is descending.
    // A stored column outside the proxy's range sorts nothing, but the rows are still hidden
    // below.
    const int sortColumn = column == current->sortIndex.end() ? 0 : column->second;
    const int sortOrder = order == current->sortOrder.end() ? 0 : order->second;
    if (sortColumn >= 0 && sortColumn < pSortModelTeams->columnCount())
        pSortModelTeams->sort(sortColumn, sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);

    // the add row is a team's only; removed rows vanish until the reject
    const int rows = pSortModelTeams->rowCount();
    // The add row is the source row just past the squad's entries, at index squadRowCount.
    const int addRow = pViewModelTeams->squadRowCount();
    const bool team = pCurrentEntity && pCurrentEntity->entityType == eEntityTeam;
    for (int r = 0; r < rows; ++r) {
        // Rows are hidden by view row, but what a row holds depends on its source row, which the
        // sort may have moved.
        const int source = pSortModelTeams->mapToSource(pSortModelTeams->index(r, 0)).row();
        bool hidden = false;
        if (source == addRow)
            hidden = !team;
        else
            hidden = pViewModelTeams->headerData(source, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
        pTableViewKader->setRowHidden(r, hidden);
    }
}

void BX_UI_ViewWidget_TeamBody::on_tableChanged()
{
    // A cell written by an editor (the write may reset the model, and the
    // table its editor with it): the table is rebuilt when the editor has
    // closed, so the rows do not move under it.
    if (squadCommitting || pTableViewKader->isEditing()) {
        // However many change signals arrive during the edit, there is only one rebuild; the zero
        // timer runs it from the event loop once the current event has been handled.
        if (!squadRebuildPending) {
            squadRebuildPending = true;
            QTimer::singleShot(0, this, &BX_UI_ViewWidget_TeamBody::rebuildAfterSquadEdit);
        }
        return;
    }
    initTableView();
    on_updateButtons();
}

void BX_UI_ViewWidget_TeamBody::on_squadEditCommitting()
{
    // Runs on the delegate's commitData, before the table writes the cell. The record is cleared
    // first, so an early return leaves nothing from an earlier edit; the focus is noted while the
    // editor still has it.
    squadEditEntry = nullptr;
    squadEditAddRow = false;
    squadEditColumn = -1;
    squadEditHint = QAbstractItemDelegate::NoHint;
    squadCommitting = true;
    QWidget *focus = QApplication::focusWidget();
    squadEditHadFocus = focus && (focus == pTableViewKader || pTableViewKader->isAncestorOf(focus));
    const QModelIndex cell = pTableViewKader->currentIndex();
    if (!cell.isValid() || !pViewModelTeams || !pSortModelTeams || pTableViewKader->model() != pSortModelTeams)
        return;
    const int source = pSortModelTeams->mapToSource(pSortModelTeams->index(cell.row(), 0)).row();
    // The edited player is recorded by entity, not by row, since the rebuild may move rows. An
    // edit on the add row records only that fact, because its entry does not exist yet.
    squadEditAddRow = source == pViewModelTeams->squadRowCount();
    squadEditEntry = squadEditAddRow ? nullptr : pViewModelTeams->squadEntryAt(source);
    squadEditColumn = cell.column();
}

void BX_UI_ViewWidget_TeamBody::on_squadEditClosing(QWidget *, QAbstractItemDelegate::EndEditHint hint)
{
    // The hint is kept only for an edit that committed; an editor closed without a commit, as by
    // Escape, leaves it at NoHint. The flag goes down either way, so on_tableChanged stops
    // deferring.
    if (squadCommitting)
        squadEditHint = hint;
    squadCommitting = false;
}

void BX_UI_ViewWidget_TeamBody::rebuildAfterSquadEdit()
{
    // The record is copied and cleared before anything else, so it is clean whether or not this
    // method returns early, and an edit opened at the end starts a fresh record.
    squadRebuildPending = false;
    squadCommitting = false;
    BX_DB_Entity *entry = squadEditEntry;
    // A new player has no entry before the write, so the entry the model inserted last is taken
    // instead.
    if (squadEditAddRow && pViewModelTeams)
        entry = pViewModelTeams->lastInsertedEntry();
    const int editedColumn = squadEditColumn;
    const QAbstractItemDelegate::EndEditHint hint = squadEditHint;
    const bool hadFocus = squadEditHadFocus;
    squadEditEntry = nullptr;
    squadEditAddRow = false;
    squadEditColumn = -1;
    squadEditHint = QAbstractItemDelegate::NoHint;
    squadEditHadFocus = false;

    // an editor the table opened on the old rows goes with the rebuild
    initTableView();
    on_updateButtons();
    // The write let go of the editor while it still had the keyboard, and
    // hiding it passed the keyboard on along the focus chain, out of the
    // table: the coach typing on (Tab, a number) would type into nowhere.
    // The keyboard comes back to the table it was in.
    // A name whose first letters are a known player's showed the editor's
    // completion list; the list's window going with the editor can take the
    // program's active window with it, and then no widget has the keyboard
    // however the focus is set. The keyboard was in this window when the
    // edit was committed and no other window of the program took it since:
    // the window is made active again.
    if (hadFocus && pTableViewKader->isVisible()) {
        pTableViewKader->setFocus(Qt::OtherFocusReason);
        if (!QApplication::activeWindow())
            pTableViewKader->activateWindow();
    }
    // Without an edited entry or column, there is no cell to return to.
    if (!entry || editedColumn < 0 || !pViewModelTeams || !pSortModelTeams
        || pTableViewKader->model() != pSortModelTeams)
        return;
    int row = -1;
    // Finds the first view row whose source entry is the edited one. If none is found, for example
    // when that player's row is hidden or gone, the method ends.
    for (int r = 0; r < pSortModelTeams->rowCount() && row < 0; ++r) {
        const int source = pSortModelTeams->mapToSource(pSortModelTeams->index(r, 0)).row();
        if (pViewModelTeams->squadEntryAt(source) == entry)
            row = r;
    }
    if (row < 0)
        return;
    // Tab and Backtab go on to the neighbouring cell of the same player
    int column = editedColumn;
    bool editNext = false;
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        // For example, Tab after column 2 of five opens column 3. Tab after column 4 finds no
        // column 5, so column 4 stays current and no editor opens.
        const int step = hint == QAbstractItemDelegate::EditNextItem ? 1 : -1;
        const int next = editedColumn + step;
        if (next >= 0 && next < pSortModelTeams->columnCount()) {
            column = next;
            editNext = true;
        }
    }
    const QModelIndex target = pSortModelTeams->index(row, column);
    // The cell becomes current and is scrolled into view, whether or not an editor opens on it.
    pTableViewKader->setCurrentIndex(target);
    pTableViewKader->scrollTo(target);
    if (editNext)
        pTableViewKader->edit(target);
}

void BX_UI_ViewWidget_TeamBody::on_resizeRows()
{
    // Only the shown page's table is resized; a page not yet built has no table to resize.
    switch (ui->stackedWidget->currentIndex()) {
    case 0: pTableViewKader->resizeRowsToContents(); break;
    case 1:
        if (pFreezeTableViewTermine)
            pFreezeTableViewTermine->resizeRowsToContents();
        break;
    case 2:
        if (pFreezeTableViewSpiele)
            pFreezeTableViewSpiele->resizeRowsToContents();
        break;
    default: break;
    }
}

// --- buttons and the mouse -----------------------------------------------------------------

void BX_UI_ViewWidget_TeamBody::on_updateButtons()
{
    // Sets the filter toggles of the shown page and tells the frame, through the database's
    // signals, which of the up/down and plus/minus buttons to show. Every call ends with
    // updateButtons.
    const BX_DB_Current *current = database->getCurrent();
    const int page = ui->stackedWidget->currentIndex();
    if (page == 1 || page == 2) {
        // Attendance and statistics each keep their own whole-period flag in BX_DB_Current; a
        // page's range date edits are usable only while its flag is off.
        const bool whole = page == 1 ? current->showStatistikAnwGesamt : current->showStatistikSpielGesamt;
        QPushButton *wholeButton = nullptr;
        QPushButton *rangeButton = nullptr;
        QDateEdit *from = nullptr;
        QDateEdit *to = nullptr;
        if (page == 1 && uiAttendance) {
            wholeButton = uiAttendance->pushButtonTerminGesamt;
            rangeButton = uiAttendance->pushButtonTerminZeitraum;
            from = uiAttendance->dateEditTerminVon;
            to = uiAttendance->dateEditTerminBis;
        } else if (page == 2 && uiStatistics) {
            wholeButton = uiStatistics->pushButtonSpielGesamt;
            rangeButton = uiStatistics->pushButtonSpielZeitraum;
            from = uiStatistics->dateEditSpielVon;
            to = uiStatistics->dateEditSpielBis;
        }
        // A page not yet built leaves the toggles alone, but up/down is still shown and plus/minus
        // hidden.
        if (wholeButton) {
            wholeButton->setChecked(whole);
            rangeButton->setChecked(!whole);
            from->setEnabled(!whole);
            to->setEnabled(!whole);
        }
        emit database->showUpDown(true);
        emit database->showPlusMinus(false);
    }
    if (page == 0) {
        // Plus and minus show only for a team. Minus is enabled when at least one selected,
        // visible row lies before the proxy's last row. Another entity keeps only up/down, and no
        // entity hides both.
        BX_DB_Entity *entity = selectedEntity();
        if (entity && entity->entityType == eEntityTeam) {
            bool minus = false;
            if (pTableViewKader->selectionModel() && pSortModelTeams) {
                const int last = pSortModelTeams->rowCount() - 1;
                const QModelIndexList selected = pTableViewKader->selectionModel()->selectedIndexes();
                for (const QModelIndex &index : selected)
                    if (index.row() >= 0 && index.row() < last && !pTableViewKader->isRowHidden(index.row()))
                        minus = true;
            }
            emit database->showUpDown(true);
            emit database->showPlusMinus(true);
            emit database->enablePlusMinus(true, minus);
        } else if (entity) {
            emit database->showUpDown(true);
            emit database->showPlusMinus(false);
        } else {
            emit database->showUpDown(false);
            emit database->showPlusMinus(false);
        }
    }
    emit updateButtons();
}

void BX_UI_ViewWidget_TeamBody::on_mouseClicked(QPointF point)
{
    // rowAt and columnAt give -1 off any cell, so a tap on empty space only refreshes the buttons.
    const int row = pTableViewKader->rowAt(int(point.y()));
    const int column = pTableViewKader->columnAt(int(point.x()));
    // the tapped cell becomes the current one (its row selected), so what
    // is typed next goes into that cell and not into the player's name
    if (row >= 0 && column >= 0) {
        pTableViewKader->selectRow(row);
        // NoUpdate moves the current cell to the tapped column while keeping the row selection
        // just made.
        if (pTableViewKader->model() && pTableViewKader->selectionModel())
            pTableViewKader->selectionModel()->setCurrentIndex(pTableViewKader->model()->index(row, column),
                                                               QItemSelectionModel::NoUpdate);
    }
    on_updateButtons();
}

void BX_UI_ViewWidget_TeamBody::on_mouseDoubleClicked(QPointF point)
{
    const int row = pTableViewKader->rowAt(int(point.y()));
    const int column = pTableViewKader->columnAt(int(point.x()));
    // An editor opens only when the pointer is on a cell and the table has a model.
    if (row >= 0 && column >= 0 && pTableViewKader->model()) {
        // the edited cell is the current one, so Tab goes on from it
        const QModelIndex cell = pTableViewKader->model()->index(row, column);
        pTableViewKader->setCurrentIndex(cell);
        pTableViewKader->edit(cell);
    }
}

QString BX_UI_ViewWidget_TeamBody::nextNewPlayerName()
{
    // Collects the names of the squad rows only; the add row lies past squadRowCount.
    QSet<QString> taken;
    if (pViewModelTeams) {
        const int rows = pViewModelTeams->squadRowCount();
        for (int r = 0; r < rows; ++r)
            taken.insert(pViewModelTeams->data(pViewModelTeams->index(r, BX_DB_ViewModelTeams::eName)).toString());
    }
    // The first free number wins: with _Neuer Spieler 1 and 3 taken, 2 comes back. The set of
    // taken names is finite, so the loop ends. The comparison uses the translated text, so a name
    // in another language counts as free.
    for (int n = 1;; ++n) {
        const QString name = tr("_Neuer Spieler %1").arg(n);
        if (!taken.contains(name))
            return name;
    }
}

void BX_UI_ViewWidget_TeamBody::on_plusClicked()
{
    BX_DB_Entity *entity = selectedEntity();
    // A player is added only while a team is the selection; anything else returns.
    if (!pViewModelTeams || !entity || entity->entityType != eEntityTeam)
        return;
    // counted from the squad itself, so a name left from an earlier run is skipped
    pViewModelTeams->insertSpieler(nextNewPlayerName());
}

void BX_UI_ViewWidget_TeamBody::on_minusClicked()
{
    BX_DB_Entity *entity = selectedEntity();
    if (!entity || !pViewModelTeams || !pSortModelTeams)
        return;
    if (entity->entityType == eEntitySpieler) {
        // A selected player is removed through the explorer, and this method does not touch the
        // squad table.
        database->emitSignalToExplorer(eExplorerRemoveSpieler);
        return;
    }
    if (entity->entityType != eEntityTeam || !pTableViewKader->selectionModel())
        return;
    // Neither the proxy's last row nor a hidden row is ever removed. selectedIndexes gives one
    // index per selected cell, so the set keeps each source row once, however many columns were
    // selected.
    const int last = pSortModelTeams->rowCount() - 1;
    QSet<int> rows;
    const QModelIndexList selected = pTableViewKader->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (index.row() < 0 || index.row() >= last || pTableViewKader->isRowHidden(index.row()))
            continue;
        rows.insert(pSortModelTeams->mapToSource(pSortModelTeams->index(index.row(), 0)).row());
    }
    if (rows.isEmpty())
        return;
    // Rows are removed by source index; then the selection is cleared and the table rebuilt.
    pViewModelTeams->removeRows(rows);
    pTableViewKader->clearSelection();
    initTableView();
    on_updateButtons();
}

// --- pending edits -------------------------------------------------------------------------

bool BX_UI_ViewWidget_TeamBody::isDirty()
{
    // Edits are pending when the card differs from the stored player or the squad model holds
    // changes.
    return isFormDirty() || (pViewModelTeams && pViewModelTeams->isDirty());
}

bool BX_UI_ViewWidget_TeamBody::isFormDirty()
{
    // The card counts only while a player is shown, so with a team or nothing shown the form is
    // never dirty.
    if (!pCurrentEntity || pCurrentEntity->entityType != eEntitySpieler)
        return false;
    if (pCurrentEntity->groesse() != ui->spinBoxSpielerGroesse->value()
        || pCurrentEntity->gewicht() != ui->spinBoxSpielerGewicht->value()
        || QString(pCurrentEntity->bemerkung()) != ui->textEditSpielerBemerkung->toPlainText())
        return true;
    const BX_Util_Date stored = pCurrentEntity->datum();
    const QDate shown = ui->dateEditSpielerDatum->date();
    // A stored date must equal the shown one; without a stored date, only a date moved off
    // placeholderDate counts as a change.
    if (stored.isValid())
        return stored.date != shown;
    return shown != placeholderDate;
}

bool BX_UI_ViewWidget_TeamBody::writeCard()
{
    // dynamic_cast gives null for anything that is not a player, so nothing is written unless a
    // player is shown and the players' table exists.
    auto *player = dynamic_cast<BX_DB_EntitySpieler *>(pCurrentEntity);
    if (!player || !pTableModelSpieler)
        return false;
    // the placeholder stands for "no date": a player without one keeps none
    const QDate shown = ui->dateEditSpielerDatum->date();
    // A player who has a date always gets the shown one, even when it equals the placeholder; a
    // player without one keeps none unless the date was moved.
    const BX_Util_Date born
        = !player->datum().isValid() && shown == placeholderDate ? BX_Util_Date() : BX_Util_Date(shown);
    // The name is passed back unchanged, since the card shows it only in a label.
    BX_Util_String name = player->name();
    // every row reachable for the write; a filter already empty is left alone
    // so pending squad edits survive
    const QString remembered = pTableModelSpieler->filter();
    pTableModelSpieler->setFilterIfChanged(QString());
    bool ok = pTableModelSpieler->setSpieler(player, name, ui->spinBoxSpielerGroesse->value(),
                                             ui->spinBoxSpielerGewicht->value(), born,
                                             BX_Util_String(ui->textEditSpielerBemerkung->toPlainText()));
    // The model is submitted only after setSpieler succeeded, and the filter is restored whatever
    // the outcome.
    if (ok)
        ok = pTableModelSpieler->submitModel();
    pTableModelSpieler->setFilterIfChanged(remembered);
    return ok;
}

bool BX_UI_ViewWidget_TeamBody::accept()
{
    // Both states are read before any write, because writing the card changes the stored values
    // that isFormDirty compares against.
    const bool cardDirty = isFormDirty();
    const bool squadDirty = pViewModelTeams && pViewModelTeams->isDirty();
    if (!cardDirty && !squadDirty) {
        on_updateButtons();
        return true;
    }
    // the card and the squad land together or not at all
    const bool scoped = database->beginTransaction();
    bool ok = true;
    if (cardDirty)
        ok = writeCard();
    // The squad is written only if the card went through.
    if (ok && squadDirty)
        ok = pViewModelTeams->accept();
    if (scoped) {
        if (ok)
            ok = database->commitTransaction();
        else
            database->rollbackTransaction();
    }
    // After a stored squad change, the team announces that its children changed, and the squad
    // model is refreshed.
    if (ok && squadDirty) {
        if (pCurrentEntity && pCurrentEntity->entityType == eEntityTeam)
            emit teamChanged(pCurrentEntity, eSignalChildrenChanged);
        pViewModelTeams->updateTeam();
    }
    if (ok && pCurrentEntity && pCurrentEntity->entityType == eEntitySpieler)
        fillCard(); // the card shows what is stored now
    // Table and buttons are refreshed after success and failure alike; on failure the card's
    // widgets keep their edits, since fillCard runs only on success.
    initTableView();
    on_updateButtons();
    return ok;
}

void BX_UI_ViewWidget_TeamBody::reject()
{
    // initForms refills the card from the stored player, which undoes its edits.
    if (isFormDirty())
        initForms(false);
    if (pViewModelTeams && pViewModelTeams->isDirty()) {
        // The squad model drops its changes, and the table is refilled from it.
        pViewModelTeams->reject();
        initTableView();
    }
    on_updateButtons();
}

QMessageBox::StandardButton BX_UI_ViewWidget_TeamBody::askToSave()
{
    // The base helper asks with this text, and its answer decides what
    // on_stackedWidget_currentChanged does next.
    return askToSaveEdits(tr("Team Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?"));
}

// --- pages ---------------------------------------------------------------------------------

int BX_UI_ViewWidget_TeamBody::activeTab() const
{
    return ui->stackedWidget->currentIndex();
}

void BX_UI_ViewWidget_TeamBody::updateCheckButtons()
{
    const int index = ui->stackedWidget->currentIndex();
    // The button of the shown page is the only one checked; any other index checks none.
    ui->pushButtonSpieler->setChecked(index == 0);
    ui->pushButtonAnwesenheit->setChecked(index == 1);
    ui->pushButtonStatistik->setChecked(index == 2);
}

void BX_UI_ViewWidget_TeamBody::switchPage(int index)
{
    // The page is built before the stack shows it; afterwards the state held by BX_DB_Current is
    // written to the settings.
    buildPage(index);
    ui->stackedWidget->setCurrentIndex(index);
    updateCheckButtons();
    database->getCurrent()->writeSettings();
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonSpieler_clicked()
{
    switchPage(0);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonAnwesenheit_clicked()
{
    switchPage(1);
}

void BX_UI_ViewWidget_TeamBody::on_pushButtonStatistik_clicked()
{
    switchPage(2);
}

void BX_UI_ViewWidget_TeamBody::on_stackedWidget_currentChanged(int index)
{
    // Set while this method puts the stack back on page 0 itself, so that switch does not ask the
    // question again.
    if (switchingBack)
        return;
    // switchPage builds a page before the stack shows it; a switch made
    // another way builds it here
    buildPage(index);
    // the page shows the entity with its figures (the summaries also tell
    // the page's table whom it lists), whether or not edits were left first
    const auto showPage = [this]() {
        initForms(false);
        initTableView();
        on_updateButtons();
    };
    // Without pending edits, the new page is simply shown.
    if (!isDirty()) {
        showPage();
        return;
    }
    // Back on page 0 with edits pending, nothing is refilled, so the edits are not overwritten.
    if (index == 0)
        return;
    // Yes stores the edits and shows the page, and No drops them and shows it. Any other answer,
    // or a store that fails, puts the stack back on page 0.
    switch (askToSave()) {
    case QMessageBox::Yes:
        if (accept()) {
            showPage();
            return;
        }
        break; // nothing stored: the edits stay on the squad page
    case QMessageBox::No:
        reject();
        showPage();
        return;
    default:
        break;
    }
    switchingBack = true;
    ui->stackedWidget->setCurrentIndex(0);
    switchingBack = false;
    updateCheckButtons();
    initTableView();
    on_updateButtons();
}

void BX_UI_ViewWidget_TeamBody::preparePage(int target)
{
    // Fills the target page's table by making that page current for a moment, then puts the shown
    // page back and fills its table again. The target's table keeps what it was filled with.
    // Nothing happens when the target is already shown.
    const int shown = ui->stackedWidget->currentIndex();
    if (shown == target)
        return;
    buildPage(target);
    ui->stackedWidget->setCurrentIndex(target);
    initTableView();
    ui->stackedWidget->setCurrentIndex(shown);
    initTableView();
}

void BX_UI_ViewWidget_TeamBody::initWidgetKader()
{
    // Prepares the squad page without leaving the page now shown; the two methods below do the
    // same for pages 1 and 2.
    preparePage(0);
}

void BX_UI_ViewWidget_TeamBody::initWidgetAnwesenheit()
{
    preparePage(1);
}

void BX_UI_ViewWidget_TeamBody::initWidgetStatistik()
{
    preparePage(2);
}

void BX_UI_ViewWidget_TeamBody::importKader()
{
    // Only a team can take an imported squad.
    if (!pViewModelTeams || !pCurrentEntity || pCurrentEntity->entityType != eEntityTeam)
        return;
    // the import starts in, and keeps, the folder every export uses
    const QString fileName
        = BX_Util_Dialogs::getOpenFileName(this, tr("Kaderdatei oeffnen"), BX_UI_ViewWidget_Team::exportDir(),
                                           tr("CSV (*.csv);;Alle Dateien(*.*)"));
    if (fileName.isEmpty())
        return;
    // The file's folder is stored at once, even if the import dialog below is cancelled.
    BX_UI_ViewWidget_Team::storeExportDir(QFileInfo(fileName).absolutePath());
    BX_UI_Dialog_ImportPlayers dialog(database, this);
    // The dialog is told who is already in the squad before it reads the file.
    dialog.setSquadNames(pViewModelTeams->squadNames());
    dialog.initCSVFile(fileName);
    if (BX_Util_Dialogs::execDialog(&dialog) != QDialog::Accepted)
        return;
    const BX_UI_Dialog_ImportPlayers::Players players = dialog.getPlayers();
    // lines holds each player's line in the file, index for index with players.
    const QList<int> lines = dialog.getPlayerLines();
    QList<BX_DB_ViewModelTeams::ImportOutcome> outcomes;
    // importPlayers fills one outcome per player, in the same order, and the loop reads only as
    // far as both lists go.
    pViewModelTeams->importPlayers(players, &outcomes);
    // the coach learns what came of the file: how many lines joined the
    // squad, and which lines were left out, changed or joined no one and why
    int added = 0;
    QStringList joinedNoOne;
    QSet<int> leftOut;
    int unnamed = 0;
    for (int i = 0; i < outcomes.size() && i < players.size(); ++i) {
        const BX_DB_ViewModelTeams::ImportOutcome &outcome = outcomes.at(i);
        if (outcome.kind == BX_DB_ViewModelTeams::ImportOutcome::eJoined) {
            ++added;
            continue;
        }
        // Each line that did not join is kept out of the dialog's own remarks, whether or not it
        // gets a note of its own.
        leftOut.insert(lines.value(i));
        // Once namedRemarks notes are listed, further lines are only counted, and one closing note
        // sums them up.
        if (joinedNoOne.size() >= BX_UI_Dialog_ImportPlayers::namedRemarks) {
            ++unnamed;
            continue;
        }
        const int line = lines.value(i);
        const QString &name = players.at(i).first;
        switch (outcome.kind) {
        case BX_DB_ViewModelTeams::ImportOutcome::eInSquad:
            joinedNoOne << BX_UI_Dialog_ImportPlayers::inSquadNote(line, name);
            break;
        case BX_DB_ViewModelTeams::ImportOutcome::eSameAsEarlier:
            // outcome.earlier is an index into players, so its file line comes from the same lines
            // list.
            joinedNoOne << BX_UI_Dialog_ImportPlayers::repeatedNote(line, name, lines.value(outcome.earlier));
            break;
        default:
            joinedNoOne << BX_UI_Dialog_ImportPlayers::notJoinedNote(line, name);
            break;
        }
    }
    if (unnamed > 0)
        joinedNoOne << BX_UI_Dialog_ImportPlayers::moreLinesNote(unnamed);
    // the noun follows the file's count, the verb neither number
    QStringList said{BX_Util_MessageBox::escape(
        tr("Bron Tex hat %1 von %n Zeilen der Datei in den Kader uebernommen.", nullptr, dialog.getDataLines())
            .arg(added))};
    // The dialog's remarks come first, then the notes made here. Each is escaped because the lines
    // are joined with <br> for the message.
    for (const QString &remark : dialog.remarksWithout(leftOut) + joinedNoOne)
        said << BX_Util_MessageBox::escape(remark);
    BX_Util_MessageBox::information(said.join(QStringLiteral("<br>")));
}
