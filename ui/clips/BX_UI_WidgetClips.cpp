// The clip panel as a whole: construction, its two tables and display
// modes, the button states, the shared button column, the view modes and
// the switch of the database file.
#include "BX_UI_WidgetClips.h"
#include "ui_BX_UI_WidgetClips.h"

#include "BX_DB_Current.h"
#include "BX_DB_DelegateVideoClipExport.h"
#include "BX_DB_DelegateVideoClips.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_ViewModelVideoClipExport.h"
#include "BX_DB_ViewModelVideoClips.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Sizing.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>
#include <QItemSelectionModel>
#include <QSettings>

namespace {

// the clip list's columns: time, remark, and three the panel never shows
enum eClipColumn { cClipZeit = 0, cClipBeschreibung = 1, cClipFirstHidden = 2, cClipCount = 5 };
// a collection's columns: game, time, remark, rate
enum eSammlungColumn { cItemSpiel = 0, cItemZeit = 1, cItemBeschreibung = 2, cItemRate = 3 };

// Two images are registered, and Qt shows the _disabled one while the button is disabled.
QIcon iconMoveUp()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/iconMoveUp.png"), QSize(), QIcon::Normal);
    icon.addFile(QStringLiteral(":/images/iconMoveUp_disabled.png"), QSize(), QIcon::Disabled);
    return icon;
}

QIcon iconMoveDown()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/iconMoveDown.png"), QSize(), QIcon::Normal);
    icon.addFile(QStringLiteral(":/images/iconMoveDown_disabled.png"), QSize(), QIcon::Disabled);
    return icon;
}

}

BX_UI_WidgetClips::BX_UI_WidgetClips(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::BX_UI_WidgetClips>()), dataBase(dataBase)
{
    // The cast yields nullptr for a player of another type, and every use of player below checks
    // for it.
    player = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
    // The models come from the database before the form is built. The collection model has no
    // parent and is deleted in the destructor.
    fetchModels();
    viewModelSammlung = new BX_DB_ViewModelVideoClipExport(dataBase, nullptr);

    ui->setupUi(this);
    // a video opened in the background colours its name once it is known
    // whether it opened
    if (player)
        connect(player, &BX_DB_OpenCVPlayer::openFinished, this, &BX_UI_WidgetClips::showVideoState);
    tableViewLeft = new BX_UI_ViewWidget_TableView(dataBase, false, false, this);
    tableViewLeft->setObjectName(QStringLiteral("tableViewLeft"));
    tableViewRight = new BX_UI_ViewWidget_TableView(dataBase, false, false, this);
    tableViewRight->setObjectName(QStringLiteral("tableViewRight"));
    headerLeft = new BX_DB_ViewModel_Header(dataBase, false, tableViewLeft);
    headerRight = new BX_DB_ViewModel_Header(dataBase, false, tableViewRight);
    // Selection and header settings shared by both tables. prepareClipTable sets them again
    // whenever it attaches the clip models.
    for (BX_UI_ViewWidget_TableView *table : {tableViewLeft, tableViewRight}) {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setFilterKeyPressEvent(true);
        table->verticalHeader()->hide();
    }
    headerLeft->setSectionsClickable(true);
    headerRight->setSectionsClickable(true);
    // the lists keep to the panel's width, the collection's two side by
    // side too: a title longer than its column ends in "…" and shows whole
    // as its tooltip, as the remarks in the rows do, instead of the list
    // scrolling sideways and cutting words at its edge
    BX_Util_Sizing::elideTitles(headerLeft);
    BX_Util_Sizing::elideTitles(headerRight);
    ui->verticalLayoutTableView->addWidget(tableViewLeft);
    ui->verticalLayoutTableView2->addWidget(tableViewRight);
    ui->splitter->setSizes({300, 300});
    setIcons();

    // The stored collection is restored first, so the steps below already see it as current.
    readSettings();
    initSammlungen();
    initClipAuswahl();
    ui->pushButtonShowTime->setChecked(showTime);
    updateStretch();
    updateLeftMargin();
    // Connections come last because they need the headers, tables and models made above.
    connectSignals();

    // The parent is installed as this panel's event filter and sees its events first.
    if (parent)
        installEventFilter(parent);
}

BX_UI_WidgetClips::~BX_UI_WidgetClips()
{
    // Disconnecting first keeps signals from reaching the panel while it is being torn down.
    disconnectSignals();
    writeSettings();
    // the tables go with the form; the collection model is the panel's own
    tableViewLeft->setModel(nullptr);
    tableViewRight->setModel(nullptr);
    delete viewModelSammlung;
}

void BX_UI_WidgetClips::fetchModels()
{
    tableModelSammlung = dataBase->getTableModel(eEntitySammlung);
    tableModelClip = dataBase->getTableModel(eEntityClip);
    tableModelVideo = dataBase->getTableModel(eEntityVideo);
    // viewModelClips becomes nullptr if the view model has another type, and the table set-up
    // functions return early in that case.
    viewModelClips = qobject_cast<BX_DB_ViewModelVideoClips *>(dataBase->getViewModel(eViewVideoClips));
    sortModelClips = dataBase->getSortViewModel(eViewVideoClips);
}

void BX_UI_WidgetClips::setIcons()
{
    ui->toolButtonIncreaseFontSize->setIcon(iconZoomIn());
    ui->toolButtonDecreaseFontSize->setIcon(iconZoomOut());
    ui->toolButtonArrowUp->setIcon(iconArrowUp());
    ui->toolButtonArrowDown->setIcon(iconArrowDown());
    ui->toolButtonPlus->setIcon(iconPlus());
    ui->toolButtonAddSammlungen->setIcon(iconPlus());
    ui->toolButtonMinus->setIcon(iconMinus());
    ui->toolButtonMoveUp->setIcon(iconMoveUp());
    ui->toolButtonMoveDown->setIcon(iconMoveDown());
    // The stretch icon shows the stretched or narrow state the sizing object holds now.
    ui->toolButtonStretch->setIcon(dataBase->getSizing()->isClipsStretched() ? iconRightArrows() : iconLeftArrows());
}

// --- settings ------------------------------------------------------------------------

void BX_UI_WidgetClips::readSettings()
{
    QSettings settings;
    const int id = settings.value(settingsKeySammlung(), 0).toInt();
    // An id of 0 means none was stored. Nothing is looked up when that collection is already
    // current or there is no collection table.
    if (id > 0 && (!currentSammlung || currentSammlung->id != id) && tableModelSammlung)
        setCurrentSammlung(dynamic_cast<BX_DB_EntitySammlung *>(tableModelSammlung->getEntity(id)));
}

void BX_UI_WidgetClips::writeSettings()
{
    if (player)
        player->writeSettings();
    QSettings settings;
    // 0 is written when there is no collection, which readSettings reads back as nothing stored.
    settings.setValue(settingsKeySammlung(), currentSammlung ? currentSammlung->id : 0);
}

// --- connections ---------------------------------------------------------------------

void BX_UI_WidgetClips::connectSignals()
{
    // The flag keeps a second call from connecting everything twice. Each connection is recorded,
    // so disconnectSignals removes exactly these.
    if (signalsConnected)
        return;
    signalsConnected = true;
    auto &c = connections;
    c << connect(headerLeft, &BX_DB_ViewModel_Header::indexClicked, this, &BX_UI_WidgetClips::on_headerClipsClicked);
    c << connect(headerRight, &BX_DB_ViewModel_Header::indexClicked, this,
                 &BX_UI_WidgetClips::on_headerSammlungClicked);
    c << connect(ui->comboBoxSammlungen, qOverload<int>(&QComboBox::currentIndexChanged), this,
                 &BX_UI_WidgetClips::onComboBoxSammlungenCurrentIndexChanged);
    if (player) {
        c << connect(player, &BX_DB_OpenCVPlayer::record, this, &BX_UI_WidgetClips::on_record);
        c << connect(player, &BX_DB_OpenCVPlayer::next, this, &BX_UI_WidgetClips::on_next);
        c << connect(player, &BX_DB_OpenCVPlayer::previous, this, &BX_UI_WidgetClips::on_previous);
        c << connect(player, &BX_DB_OpenCVPlayer::checkCycle, this, &BX_UI_WidgetClips::on_checkCycle);
        c << connect(player, &BX_DB_OpenCVPlayer::checkMovie, this, &BX_UI_WidgetClips::on_checkMovie);
        c << connect(player, &BX_DB_OpenCVPlayer::redrawClip, this, &BX_UI_WidgetClips::on_redrawClip);
    }
    c << connect(tableViewLeft, &BX_UI_ViewWidget_TableView::scrollbarChanged, this,
                 &BX_UI_WidgetClips::on_scrollbarChanged);
    c << connect(tableViewLeft, &BX_UI_ViewWidget_TableView::mouseClicked, this,
                 &BX_UI_WidgetClips::on_leftViewMouseClicked);
    c << connect(tableViewLeft, &BX_UI_ViewWidget_TableView::filterKeyPressed, this,
                 &BX_UI_WidgetClips::filterKeyPressed);
    c << connect(tableViewRight, &BX_UI_ViewWidget_TableView::mouseClicked, this,
                 &BX_UI_WidgetClips::on_rightViewMouseClicked);
    c << connect(tableViewRight, &BX_UI_ViewWidget_TableView::filterKeyPressed, this,
                 &BX_UI_WidgetClips::filterKeyPressed);
    // The tool buttons only re-emit the database's signals. In the video tool mode, initViewMode
    // connects those signals back to this panel's handlers.
    c << connect(ui->toolButtonIncreaseFontSize, &QToolButton::clicked, dataBase, &BX_DataBase::increaseClicked);
    c << connect(ui->toolButtonDecreaseFontSize, &QToolButton::clicked, dataBase, &BX_DataBase::decreaseClicked);
    c << connect(ui->toolButtonArrowUp, &QToolButton::clicked, dataBase, &BX_DataBase::upClicked);
    c << connect(ui->toolButtonArrowDown, &QToolButton::clicked, dataBase, &BX_DataBase::downClicked);
    c << connect(ui->toolButtonPlus, &QToolButton::clicked, dataBase, &BX_DataBase::plusClicked);
    c << connect(ui->toolButtonMinus, &QToolButton::clicked, dataBase, &BX_DataBase::minusClicked);
    c << connect(ui->toolButtonMoveUp, &QToolButton::clicked, this, &BX_UI_WidgetClips::on_moveUpClicked);
    c << connect(ui->toolButtonMoveDown, &QToolButton::clicked, this, &BX_UI_WidgetClips::on_moveDownClicked);
    c << connect(dataBase, &BX_DataBase::showDecreaseIncrease, this, &BX_UI_WidgetClips::on_showDecreaseIncrease);
    c << connect(dataBase, &BX_DataBase::showUpDown, this, &BX_UI_WidgetClips::on_showUpDown);
    c << connect(dataBase, &BX_DataBase::showPlusMinus, this, &BX_UI_WidgetClips::on_showPlusMinus);
    c << connect(dataBase, &BX_DataBase::enableDecreaseIncrease, this,
                 &BX_UI_WidgetClips::on_enableDecreaseIncrease);
    c << connect(dataBase, &BX_DataBase::enableUpDown, this, &BX_UI_WidgetClips::on_enableUpDown);
    c << connect(dataBase, &BX_DataBase::enablePlusMinus, this, &BX_UI_WidgetClips::on_enablePlusMinus);
    c << connect(dataBase->getSizing(), &BX_Util_Sizing::clipsSizeChanged, this, &BX_UI_WidgetClips::on_updateStyle);
}

void BX_UI_WidgetClips::disconnectSignals()
{
    // Only the connections recorded in connectSignals are removed. The view-mode connections are
    // handled in initViewMode.
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    signalsConnected = false;
}

// --- display modes and tables -------------------------------------------------------

void BX_UI_WidgetClips::initClipAuswahl()
{
    // The two mode buttons are kept opposite, and the collection box can only be used in
    // collection mode.
    ui->pushButtonExplorerClips->setChecked(clipFilterMode);
    ui->pushButtonSammlungClips->setChecked(!clipFilterMode);
    ui->comboBoxSammlungen->setEnabled(!clipFilterMode);
    const bool stretched = dataBase->getSizing()->isClipsStretched();
    // Every collection widget is shown only in collection mode.
    for (QWidget *w : {static_cast<QWidget *>(ui->comboBoxSammlungen), static_cast<QWidget *>(ui->toolButtonAddSammlungen),
                       static_cast<QWidget *>(ui->pushButtonExportSammlung), static_cast<QWidget *>(ui->labelSammlungInfo),
                       static_cast<QWidget *>(ui->widgetTableView2), static_cast<QWidget *>(ui->labelSammlung),
                       static_cast<QWidget *>(ui->toolButtonMoveUp), static_cast<QWidget *>(ui->toolButtonMoveDown)})
        w->setVisible(!clipFilterMode);
    // a narrow panel shows none of the tables, whatever the mode
    if (!stretched)
        ui->widgetTableView2->hide();
    // The move buttons are hidden outside the video tool mode, whichever display mode is set.
    if (dataBase->getCurrent()->currentViewMode != eViewVideoTool) {
        ui->toolButtonMoveUp->hide();
        ui->toolButtonMoveDown->hide();
    }
}

void BX_UI_WidgetClips::on_pushButtonExplorerClips_clicked()
{
    // A click on the mode already active only re-applies the checks and visibility. The tables are
    // left as they are.
    if (clipFilterMode) {
        initClipAuswahl();
        return;
    }
    // Switching mode rebuilds both tables for the new mode and then the button states.
    clipFilterMode = true;
    initClipAuswahl();
    initTableViewLeft();
    initTableViewRight();
    on_updateButtons();
}

void BX_UI_WidgetClips::on_pushButtonSammlungClips_clicked()
{
    if (!clipFilterMode) {
        initClipAuswahl();
        return;
    }
    clipFilterMode = false;
    initClipAuswahl();
    initTableViewLeft();
    initTableViewRight();
    on_updateButtons();
}

int BX_UI_WidgetClips::rowHeight() const
{
    // Each row is two lines high: a line spacing of 16 px gives rows of 32 px.
    return 2 * QFontMetrics(tableViewLeft->font()).lineSpacing();
}

BX_UI_ViewWidget_TableView *BX_UI_WidgetClips::clipListTable() const
{
    // The clip list sits in the left table in filter mode and in the right one in collection mode.
    return clipFilterMode ? tableViewLeft : tableViewRight;
}

void BX_UI_WidgetClips::prepareClipTable(BX_UI_ViewWidget_TableView *table, BX_DB_ViewModel_Header *header)
{
    // detach and attach again, so the proxy and the table see the model's
    // rows as they are now
    sortModelClips->setSourceModel(nullptr);
    // Both the proxy and the table are detached before the clip model is attached again.
    table->setModel(nullptr);
    sortModelClips->setSourceModel(viewModelClips);
    table->setModel(sortModelClips);
    table->setHorizontalHeader(header);
    header->setSectionsClickable(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // The replaced delegate is deleted only if this panel owns it. deleteLater waits until control
    // returns to the event loop.
    QAbstractItemDelegate *old = table->itemDelegate();
    table->setItemDelegate(new BX_DB_DelegateVideoClips(dataBase, viewModelClips, this));
    if (old && old->parent() == this)
        old->deleteLater();
    table->setSortingEnabled(true);
    BX_DB_Current *current = dataBase->getCurrent();
    // With nothing stored the table sorts by column 0. A stored order of 1 means descending and
    // any other value ascending.
    const int column = current->sortIndex.count(eViewVideoClips) ? current->sortIndex[eViewVideoClips] : 0;
    const int order = current->sortOrder.count(eViewVideoClips) ? current->sortOrder[eViewVideoClips] : 0;
    table->sortByColumn(column, order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void BX_UI_WidgetClips::initTableViewLeft()
{
    if (!tableViewLeft || !viewModelClips || !sortModelClips)
        return;
    const int h = rowHeight();
    if (clipFilterMode) {
        prepareClipTable(tableViewLeft, headerLeft);
        int selected = -1;
        for (int i = 0; i < sortModelClips->rowCount(); ++i) {
            // The list row is mapped to the model's row, because both the pending check and
            // getRecord work on model rows.
            const int s = sourceRowOfListRow(i);
            if (isRowPendingRemoval(s)) {
                tableViewLeft->setRowHidden(i, true);
                continue;
            }
            tableViewLeft->setRowHidden(i, false);
            tableViewLeft->setRowHeight(i, h);
            // The first visible row whose clip has the current clip's id is selected. If none is
            // found, the selection and the current clip are cleared.
            if (currentClip && selected < 0) {
                BX_DB_Entity *entity = tableModelClip->getRecord(s);
                if (entity && entity->id == currentClip->id)
                    selected = i;
            }
        }
        if (selected >= 0) {
            selectListRow(tableViewLeft, selected);
        } else {
            tableViewLeft->clearSelection();
            tableViewLeft->setCurrentIndex(QModelIndex());
            currentClip = nullptr;
        }
        initColumns();
        return;
    }

    // In collection mode the label names the collection in white, or asks for one in orange.
    if (currentSammlung) {
        ui->labelSammlung->setStyleSheet(QStringLiteral("color : white;"));
        ui->labelSammlung->setText(QString(currentSammlung->name()));
    } else {
        ui->labelSammlung->setStyleSheet(QStringLiteral("color : #ff7000;"));
        ui->labelSammlung->setText(tr("<Sammlung auswaehlen>"));
    }
    tableViewLeft->setSortingEnabled(false);
    tableViewLeft->setModel(nullptr);
    tableViewLeft->setModel(viewModelSammlung);
    tableViewLeft->setHorizontalHeader(headerLeft);
    headerLeft->setSectionsClickable(true);
    tableViewLeft->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewLeft->setSelectionMode(QAbstractItemView::SingleSelection);
    tableViewLeft->verticalHeader()->hide();
    QAbstractItemDelegate *old = tableViewLeft->itemDelegate();
    tableViewLeft->setItemDelegate(new BX_DB_DelegateVideoClipExport(dataBase, viewModelSammlung, this));
    if (old && old->parent() == this)
        old->deleteLater();
    // Game and rate are never shown. The time column follows showTime and fits its contents, and
    // the remark takes the rest of the width.
    tableViewLeft->setColumnHidden(cItemSpiel, true);
    tableViewLeft->setColumnHidden(cItemRate, true);
    tableViewLeft->setColumnHidden(cItemZeit, !showTime);
    if (showTime)
        headerLeft->setSectionResizeMode(cItemZeit, QHeaderView::ResizeToContents);
    headerLeft->setSectionResizeMode(cItemBeschreibung, QHeaderView::Stretch);
    for (int i = 0; i < viewModelSammlung->rowCount(); ++i)
        tableViewLeft->setRowHeight(i, h);
}

void BX_UI_WidgetClips::initTableViewRight()
{
    // The right table holds the clips only in collection mode, so in filter mode it is left as it
    // is.
    if (clipFilterMode || !tableViewRight || !viewModelClips || !sortModelClips)
        return;
    prepareClipTable(tableViewRight, headerRight);
    const int h = rowHeight();
    for (int i = 0; i < sortModelClips->rowCount(); ++i)
        tableViewRight->setRowHeight(i, h);
    tableViewRight->setColumnHidden(cClipZeit, !showTime);
    // Columns 2 to 4 of the clip list are hidden in this table.
    for (int c = cClipFirstHidden; c < cClipCount; ++c)
        tableViewRight->setColumnHidden(c, true);
    if (showTime)
        headerRight->setSectionResizeMode(cClipZeit, QHeaderView::ResizeToContents);
    headerRight->setSectionResizeMode(cClipBeschreibung, QHeaderView::Stretch);
}

void BX_UI_WidgetClips::initColumns()
{
    // The same column rules for the left table in filter mode.
    for (int c = cClipFirstHidden; c < cClipCount; ++c)
        tableViewLeft->setColumnHidden(c, true);
    tableViewLeft->setColumnHidden(cClipZeit, !showTime);
    if (showTime)
        headerLeft->setSectionResizeMode(cClipZeit, QHeaderView::ResizeToContents);
    headerLeft->setSectionResizeMode(cClipBeschreibung, QHeaderView::Stretch);
}

// --- sort, filter, time column --------------------------------------------------------

namespace {
void storeSort(BX_DB_Current *current, int column)
{
    // A click on the stored column flips the order between 0 and 1, and a click on another column
    // starts ascending. For example, clicking column 1 three times gives orders 1, 0, 1, and then
    // clicking column 0 gives index 0 with order 0.
    const bool known = current->sortIndex.count(eViewVideoClips) > 0;
    if (known && current->sortIndex[eViewVideoClips] == column) {
        current->sortOrder[eViewVideoClips] = (current->sortOrder[eViewVideoClips] + 1) % 2;
    } else {
        current->sortIndex[eViewVideoClips] = column;
        current->sortOrder[eViewVideoClips] = 0;
    }
}
}

void BX_UI_WidgetClips::on_headerClipsClicked(int index)
{
    // The clip list's sort is stored only while the left table shows it. The collection handler
    // does the same for the right table, and both write the key of the clip view.
    if (clipFilterMode && index >= 0)
        storeSort(dataBase->getCurrent(), index);
}

void BX_UI_WidgetClips::on_headerSammlungClicked(int index)
{
    if (!clipFilterMode && index >= 0)
        storeSort(dataBase->getCurrent(), index);
}

void BX_UI_WidgetClips::on_lineEditFilter_textChanged(QString text)
{
    if (!sortModelClips)
        return;
    // The filter looks only at the remark column.
    sortModelClips->setFilterKeyColumn(cClipBeschreibung);
    // typed text, not a pattern: "(" or "*" in a remark are matched as they are
    sortModelClips->setFilterFixedString(text);
}

void BX_UI_WidgetClips::on_pushButtonShowTime_clicked()
{
    // Toggling the time column rebuilds both tables so the column appears or disappears in each.
    showTime = !showTime;
    ui->pushButtonShowTime->setChecked(showTime);
    initTableViewLeft();
    initTableViewRight();
}

// --- buttons ---------------------------------------------------------------------------

void BX_UI_WidgetClips::getSelectedRow(int &count, int &row) const
{
    // With no collection or no selection model, count and row keep the values the caller passed
    // in.
    if (!currentSammlung || !tableViewLeft->selectionModel())
        return;
    count = currentSammlung->itemCount();
    const QModelIndexList selected = tableViewLeft->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // Only a selected row inside the collection's item count is taken.
        if (index.row() >= 0 && index.row() < count) {
            row = index.row();
            return;
        }
    }
}

void BX_UI_WidgetClips::on_updateButtons()
{
    QItemSelectionModel *leftSelection = tableViewLeft->selectionModel();
    const bool leftSelected = leftSelection && !leftSelection->selectedIndexes().isEmpty();
    if (!clipFilterMode && currentSammlung && leftSelected) {
        const int c = currentSammlung->itemCount();
        // The last selected row decides the buttons. With 3 items, row 0 disables up, row 2
        // disables down, and minus is enabled for rows 0 to 2.
        const int e = leftSelection->selectedIndexes().last().row();
        ui->toolButtonMoveUp->setEnabled(e > 0);
        ui->toolButtonMoveDown->setEnabled(e >= 0 && e < c - 1);
        ui->toolButtonPlus->setEnabled(false);
        ui->toolButtonMinus->setEnabled(e >= 0 && e < c);
    } else {
        BX_UI_ViewWidget_TableView *table = clipListTable();
        bool listed = false;
        // A selection counts only while the table shows the clip proxy, so a selection left on
        // another model does not enable anything.
        if (table->selectionModel() && sortModelClips && table->model() == sortModelClips) {
            const int rows = sortModelClips->rowCount();
            for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
                listed = listed || (index.row() >= 0 && index.row() < rows);
        }
        ui->toolButtonMinus->setEnabled(listed);
        // Plus, which adds a clip to the collection, is possible only in collection mode.
        ui->toolButtonPlus->setEnabled(listed && !clipFilterMode);
        ui->toolButtonMoveUp->setEnabled(false);
        ui->toolButtonMoveDown->setEnabled(false);
    }
    ui->lineEditVideo->setEnabled(currentVideo != nullptr);
    ui->pushButtonVideoDurchsuchen->setEnabled(currentVideo != nullptr);
    ui->pushButtonExportSammlung->setEnabled(currentSammlung != nullptr);
    // Others are told after the panel's own buttons are set.
    emit updateButtons();
}

void BX_UI_WidgetClips::on_showDecreaseIncrease(const bool &show)
{
    ui->toolButtonIncreaseFontSize->setVisible(show);
    ui->toolButtonDecreaseFontSize->setVisible(show);
}

void BX_UI_WidgetClips::on_showUpDown(const bool &show)
{
    ui->toolButtonArrowUp->setVisible(show);
    ui->toolButtonArrowDown->setVisible(show);
}

void BX_UI_WidgetClips::on_showPlusMinus(const bool &show)
{
    ui->toolButtonPlus->setVisible(show);
    ui->toolButtonMinus->setVisible(show);
}

void BX_UI_WidgetClips::on_enableDecreaseIncrease(const bool &increase, const bool &decrease)
{
    ui->toolButtonIncreaseFontSize->setEnabled(increase);
    ui->toolButtonDecreaseFontSize->setEnabled(decrease);
}

void BX_UI_WidgetClips::on_enableUpDown(const bool &up, const bool &down)
{
    ui->toolButtonArrowUp->setEnabled(up);
    ui->toolButtonArrowDown->setEnabled(down);
}

void BX_UI_WidgetClips::on_enablePlusMinus(const bool &plus, const bool &minus)
{
    ui->toolButtonPlus->setEnabled(plus);
    ui->toolButtonMinus->setEnabled(minus);
}

void BX_UI_WidgetClips::on_scrollbarChanged()
{
    ui->toolButtonArrowUp->setEnabled(tableViewLeft->isScrollUpPossible());
    ui->toolButtonArrowDown->setEnabled(tableViewLeft->isScrollDownPossible());
}

void BX_UI_WidgetClips::on_increaseClicked()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    // This moves the index by one step. updateIncreaseButtons compares it with the minimum and
    // maximum to disable the buttons at the ends.
    sizing->setClipsSizeIndex(sizing->getClipsSizeIndex() + 1);
}

void BX_UI_WidgetClips::on_decreaseClicked()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    sizing->setClipsSizeIndex(sizing->getClipsSizeIndex() - 1);
}

void BX_UI_WidgetClips::updateIncreaseButtons()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    ui->toolButtonIncreaseFontSize->setEnabled(sizing->getClipsSizeIndex() < sizing->getMaxSizeIndex());
    ui->toolButtonDecreaseFontSize->setEnabled(sizing->getClipsSizeIndex() > sizing->getMinSizeIndex());
}

// --- view modes, selection, removal, database switch ---------------------------------------

void BX_UI_WidgetClips::initViewMode()
{
    // In the video tool mode the panel shows the stretch button and asks for the arrow and
    // plus/minus buttons through the database's show signals.
    if (dataBase->getCurrent()->currentViewMode == eViewVideoTool) {
        ui->toolButtonStretch->show();
        emit dataBase->showUpDown(true);
        emit dataBase->showPlusMinus(true);
        // The flag keeps the handlers from being connected twice. Leaving the mode disconnects
        // them, so clicks on the facade no longer reach this panel.
        if (!viewModeConnected) {
            // the arrows need no connection here: a shown table follows the
            // facade's arrows by itself, and a second one would step twice
            auto &c = viewModeConnections;
            c << connect(dataBase, &BX_DataBase::increaseClicked, this, &BX_UI_WidgetClips::on_increaseClicked);
            c << connect(dataBase, &BX_DataBase::decreaseClicked, this, &BX_UI_WidgetClips::on_decreaseClicked);
            c << connect(dataBase, &BX_DataBase::plusClicked, this, &BX_UI_WidgetClips::on_plusClicked);
            c << connect(dataBase, &BX_DataBase::minusClicked, this, &BX_UI_WidgetClips::on_minusClicked);
            viewModeConnected = true;
        }
        // Spacing is 6 px in the video tool mode and 0 otherwise.
        ui->gridLayout_2->setSpacing(6);
    } else {
        ui->toolButtonStretch->hide();
        ui->toolButtonMoveUp->hide();
        ui->toolButtonMoveDown->hide();
        if (viewModeConnected) {
            for (const QMetaObject::Connection &connection : std::as_const(viewModeConnections))
                disconnect(connection);
            viewModeConnections.clear();
            viewModeConnected = false;
        }
        ui->gridLayout_2->setSpacing(0);
    }
    updateLeftMargin();
}

void BX_UI_WidgetClips::initWidget()
{
    // The clips are refreshed on every call. The rest applies only to the video tool mode.
    if (viewModelClips)
        viewModelClips->updateClips();
    BX_DB_Current *current = dataBase->getCurrent();
    if (current->currentViewMode != eViewVideoTool)
        return;
    BX_DB_Entity *c = current->currentEntity.count(eViewVideoTool) ? current->currentEntity[eViewVideoTool] : nullptr;
    BX_DB_Entity *p = current->parentEntity.count(eViewVideoTool) ? current->parentEntity[eViewVideoTool] : nullptr;
    // The same entity and parent leave the tables alone. With no current entity the tables are
    // always rebuilt.
    if (currentEntity && currentEntity == c && parentEntity == p)
        return;
    currentEntity = c;
    parentEntity = p;
    // The clip selection is dropped on every change. The video is dropped only when there is no
    // entity.
    currentClip = nullptr;
    if (!c)
        currentVideo = nullptr;
    initTableViewLeft();
    initTableViewRight();
    initClip();
    on_updateButtons();
    updateIncreaseButtons();
}

bool BX_UI_WidgetClips::accept(bool const &unused)
{
    Q_UNUSED(unused)
    if (!viewModelClips || !viewModelClips->accept())
        return false;
    refreshAfterAccept();
    return true;
}

void BX_UI_WidgetClips::showPendingRows()
{
    // no updateClips here: a new filter would drop the edits still pending
    initTableViewLeft();
    initTableViewRight();
    on_updateButtons();
}

void BX_UI_WidgetClips::removeCurrentEntity(BX_DB_Entity *entity)
{
    if (!entity)
        return;
    // Removing either the entity or its parent clears both, since they are used as a pair.
    if (entity == currentEntity || entity == parentEntity) {
        currentEntity = nullptr;
        parentEntity = nullptr;
    }
    if (entity == currentVideo)
        currentVideo = nullptr;
    if (entity == currentClip)
        currentClip = nullptr;
}

void BX_UI_WidgetClips::deactivatePointers()
{
    // Disconnecting first keeps the old file's models from sending signals into the panel while it
    // is cleared.
    disconnectSignals();
    // the collection is looked up by its id in the next file
    QSettings().setValue(settingsKeySammlung(), currentSammlung ? currentSammlung->id : 0);
    // nothing of the old file may be reached from here on: the tables drop
    // the models, the scene editor and the video area drop their clip
    tableViewLeft->setModel(nullptr);
    tableViewRight->setModel(nullptr);
    if (sortModelClips)
        sortModelClips->setSourceModel(nullptr);
    // The collection model keeps no collection of the old file.
    viewModelSammlung->setSammlung(nullptr);
    currentSammlung = nullptr;
    currentClip = nullptr;
    currentVideo = nullptr;
    currentEntity = nullptr;
    parentEntity = nullptr;
    tableModelSammlung = nullptr;
    tableModelClip = nullptr;
    tableModelVideo = nullptr;
    viewModelClips = nullptr;
    sortModelClips = nullptr;
    // The player is told through its own signal to drop the clip it shows.
    if (player)
        emit player->setCurrentClip(nullptr);
}

void BX_UI_WidgetClips::reactivatePointers()
{
    // Fresh models come first, because readSettings looks the collection up in the new collection
    // table.
    fetchModels();
    // the stored collection is looked up in the new file
    readSettings();
    initSammlungen();
    connectSignals();
    if (clipFilterMode)
        tableViewLeft->setModel(nullptr);
    initTableViewLeft();
    initTableViewRight();
    initClip();
    on_updateButtons();
}

void BX_UI_WidgetClips::updateLanguage()
{
    // The form's texts are translated again. The label and the collection box are rebuilt because
    // their texts are set in code.
    ui->retranslateUi(this);
    retranslate();
}

void BX_UI_WidgetClips::retranslate()
{
    // Only the collection mode sets translated text in the left table's label, so the clip list is
    // not rebuilt.
    if (!clipFilterMode)
        initTableViewLeft();
    initSammlungen();
}
