/*
 * Shows one side's players of the current game in a table with arrow buttons beside it, and tells
 * the page what the table needs and which player was clicked. The constructor takes the home and
 * guest models from the database, builds the table, header and buttons, and calls initTableView,
 * which picks the model of side(), rewires it and restores the view's sort. initAufzeichnungMode
 * switches between squad editing and recording: only while recording do clicks reach the page as
 * spielerClicked. deactivatePointers and reactivatePointers bracket a change of database, and
 * initTableView must follow the latter before the table shows the new models.
 */
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateSpieleAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_TableviewArrowButtons.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QItemSelectionModel>

BX_UI_ViewWidget_SpielBodyAufzeichnungen2::BX_UI_ViewWidget_SpielBodyAufzeichnungen2(BX_DataBase *dataBase,
                                                                                     const bool &team, QWidget *parent)
    : QWidget(parent), ownTeam(team), dataBase(dataBase), ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnungen2>())
{
    takeModels();
    ui->setupUi(this);
    table = new BX_UI_ViewWidget_TableView(dataBase, false, true, this);
    // the table takes its sheet before its header and the buttons around it
    table->setStyleSheet(tableSheet());
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // made where its layout keeps it: moved there later, the table inside it
    // would work out its style again
    buttons = new BX_UI_ViewWidget_TableviewArrowButtons(dataBase, table, true,
                                                        ui->widgetTableViewTeam);
    header = new BX_DB_ViewModel_Header(dataBase, false, table);
    header->setSectionsClickable(true);
    ui->layoutTableViewTeam->addWidget(buttons);
    // the indicator of a newly sorted column takes room beside its title
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this]() { fitColumnTitles(); });
    // the status and entry columns follow their contents, which differ
    // between attack and defence: the page gives the table room anew, so
    // that a side taking its turn keeps its names told apart
    connect(header, &QHeaderView::sectionResized, this, [this](int logical) {
        // the name column stretches with the widget, so its width changing tells the page nothing
        // new
        if (logical != BX_DB_ViewModelSpieleAufzeichnung::eName)
            emit measuresChanged();
    });
    // attacking is still false here, and with no game selected initTableView does nothing
    initTableView(attacking);
    connectSignals();
}

BX_UI_ViewWidget_SpielBodyAufzeichnungen2::~BX_UI_ViewWidget_SpielBodyAufzeichnungen2() = default;

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::takeModels()
{
    // without a database the four pointers keep what they had before
    if (!dataBase)
        return;
    modelHeim = qobject_cast<BX_DB_ViewModelSpieleAufzeichnung *>(dataBase->getViewModel(eViewSpieleAufzeichnungHeim));
    modelGast = qobject_cast<BX_DB_ViewModelSpieleAufzeichnung *>(dataBase->getViewModel(eViewSpieleAufzeichnungGast));
    proxyHeim = dataBase->getSortViewModel(eViewSpieleAufzeichnungHeim);
    proxyGast = dataBase->getSortViewModel(eViewSpieleAufzeichnungGast);
}

BX_DB_EntitySpiel *BX_UI_ViewWidget_SpielBodyAufzeichnungen2::spiel() const
{
    BX_DB_Entity *entity = BX_DB_Current::selectionOfCurrentView(dataBase);
    // any other selected entity, or none, gives null
    return entity && entity->entityType == eEntitySpiel ? static_cast<BX_DB_EntitySpiel *>(entity) : nullptr;
}

// 0 picks the home model and proxy, 1 the guest ones; for the own team's table, an own team
// playing away (ownSide 1) gives 1, at home 0; the other table gets the opposite side
int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::side() const
{
    BX_DB_Entity *team = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    const bool ownIsGuest = BX_DB_EntitySpiel::ownSide(spiel(), team) == 1;
    return ownIsGuest != ownTeam ? 0 : 1;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::connectSignals()
{
    // kept in ownConnections so disconnectSignals drops exactly these and nothing the page
    // connected
    ownConnections << connect(buttons, &BX_UI_ViewWidget_TableviewArrowButtons::plusClicked, this,
                              &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_plusClicked);
    ownConnections << connect(buttons, &BX_UI_ViewWidget_TableviewArrowButtons::minusClicked, this,
                              &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_minusClicked);
    // a click, a double click and a long press all act the same
    for (auto signal : {&BX_UI_ViewWidget_TableView::mouseClicked, &BX_UI_ViewWidget_TableView::mouseDoubleClicked,
                        &BX_UI_ViewWidget_TableView::mouseLongPressed})
        ownConnections << connect(table, signal, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_mouseClicked);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::disconnectSignals()
{
    for (const QMetaObject::Connection &c : std::as_const(ownConnections))
        disconnect(c);
    ownConnections.clear();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::deactivatePointers()
{
    // the model's three connections made by initTableView are not in ownConnections and stay
    disconnectSignals();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::reactivatePointers()
{
    // model and proxy stay null until the next initTableView, so until then the column and row
    // switches do nothing and shownNames finds no players
    takeModels();
    // the old side model went with the old database, and so did its connections
    model = nullptr;
    proxy = nullptr;
    connected = false;
    connectSignals();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::showColumnsFor(bool isRecording)
{
    if (!proxy)
        return;
    // counted before the switches: while recording the last view row is hidden, the one
    // on_updateButtons also never lets minus remove
    const int n = proxy->rowCount();
    table->setColumnHidden(BX_DB_ViewModelSpieleAufzeichnung::ePos, isRecording);
    table->setColumnHidden(BX_DB_ViewModelSpieleAufzeichnung::eStat, !isRecording);
    table->setColumnHidden(BX_DB_ViewModelSpieleAufzeichnung::eEntry, !isRecording);
    if (n > 0)
        table->setRowHidden(n - 1, isRecording);
    // a hidden column keeps the width of its last sizing: the language may
    // have changed its entries since ("Feld", "Mezőny")
    if (!isRecording)
        table->resizeColumnToContents(BX_DB_ViewModelSpieleAufzeichnung::ePos);
    fitColumnTitles();
}

// the title's advance plus the header margin on each side and two pixels, plus the sort mark while
// this column shows the indicator; a 40 px title with a 4 px margin needs 40 + 8 + 2 = 50
int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::titleWidth(int column) const
{
    const QAbstractItemModel *m = table->model();
    if (!m)
        return 0;
    const QFontMetrics metrics(header->font());
    int width = metrics.horizontalAdvance(m->headerData(column, Qt::Horizontal).toString());
    width += 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    // a sorted column shows its indicator beside the title
    if (table->isSortingEnabled() && header->isSortIndicatorShown() && header->sortIndicatorSection() == column)
        width += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    return width;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::sizeColumns()
{
    // the rows' heights follow the columns' widths, the narrow columns the
    // first row's height
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // a row height of 24 gives 36; with no rows rowHeight(0) is 0, so the two columns stay at 0
    // until fitColumnTitles widens them to their titles
    const int narrow = int(table->rowHeight(0) * 1.5);
    table->setColumnWidth(BX_DB_ViewModelSpieleAufzeichnung::eStat, narrow);
    table->setColumnWidth(BX_DB_ViewModelSpieleAufzeichnung::eEntry, narrow);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::fitColumnTitles()
{
    // the narrow columns take at least their titles; the name column
    // stretches over the rest
    const QAbstractItemModel *m = table->model();
    const int columns = m ? m->columnCount() : 0;
    // this only ever widens a column, and skips hidden columns and the stretched name column
    for (int column = 0; column < columns; ++column) {
        if (column == BX_DB_ViewModelSpieleAufzeichnung::eName || table->isColumnHidden(column))
            continue;
        const int least = titleWidth(column);
        if (table->columnWidth(column) < least)
            table->setColumnWidth(column, least);
    }
}

QStringList BX_UI_ViewWidget_SpielBodyAufzeichnungen2::shownNames() const
{
    QStringList names;
    const QAbstractItemModel *m = table->model();
    // rows come in the view's sorted order; hidden rows and rows with no player are left out
    const int rows = m ? m->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m->index(row, BX_DB_ViewModelSpieleAufzeichnung::eName);
        // the add row names no player
        if (!table->isRowHidden(row) && model && model->playerOf(index))
            names << index.data().toString();
    }
    return names;
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::nameColumnWidth(int widestText) const
{
    // the delegate paints the name two pixels in from each side of its cell,
    // and the grid line takes one more; the least width counts the name
    // column as wide as its title
    return leastWidth() + std::max(0, widestText + 6 - titleWidth(BX_DB_ViewModelSpieleAufzeichnung::eName));
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::wantedWidth() const
{
    // every name whole, in the bold face the table paints it in
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString &name : shownNames())
        widest = std::max(widest, metrics.horizontalAdvance(name));
    return nameColumnWidth(widest);
}

// For "Tobias Krämer" and "Tobias Krüger" the first nine characters match, so each shows ten:
// "Tobias Krä…" and "Tobias Krü…". Two equal names are skipped against each other rather than
// forcing their full length. Every name is compared with every other, so the cost grows with the
// square of the side's size.
int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::neededWidth() const
{
    // The coach picks a player by his name during the game: a name shortened
    // at its end keeps its first eight characters and, where another name of
    // the side starts the same ("Tobias Krämer", "Tobias Krüger"), the
    // characters up to the first that differs, so no two names read alike.
    constexpr int leastShown = 8;
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QStringList names = shownNames();
    int widest = 0;
    for (const QString &name : names) {
        qsizetype shown = leastShown;
        for (const QString &other : names) {
            if (other == name)
                continue;
            qsizetype same = 0;
            while (same < name.size() && same < other.size() && name.at(same) == other.at(same))
                ++same;
            shown = std::max(shown, same + 1);
        }
        // a name no longer than the characters it must show is measured whole, without the
        // ellipsis
        const QString text = shown >= name.size() ? name : name.left(shown) + QChar(0x2026);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return nameColumnWidth(widest);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::leastWidth() const
{
    const QAbstractItemModel *m = table->model();
    const int columns = m ? m->columnCount() : 0;
    int columnsWidth = 0;
    for (int column = 0; column < columns; ++column) {
        if (table->isColumnHidden(column))
            continue;
        // the name column counts only its title here; nameColumnWidth adds what its names need
        // beyond that
        columnsWidth += column == BX_DB_ViewModelSpieleAufzeichnung::eName ? titleWidth(column)
                                                                    : std::max(titleWidth(column), table->columnWidth(column));
    }
    // the frame, its margins, the table's border and the arrow buttons beside it
    const int around = width() > 0 && table->viewport()->width() > 0 ? width() - table->viewport()->width() : 80;
    return columnsWidth + around;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::initTableView(const bool &isAngriff)
{
    if (!spiel())
        return;
    // drops the previous model's connections first, so a table that changed sides is not fed by
    // both models
    if (connected && model) {
        disconnect(header, &BX_DB_ViewModel_Header::indexClicked, model, &BX_DB_ViewModel::on_headerClicked);
        disconnect(model, &BX_DB_ViewModel::tableChanged, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_tableChanged);
        disconnect(model, &BX_DB_ViewModel::modelChanged, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_updateButtons);
    }
    // cleared before the null check below, so a missing model leaves nothing marked as connected
    connected = false;
    const int s = side();
    model = s == 0 ? modelHeim : modelGast;
    proxy = s == 0 ? proxyHeim : proxyGast;
    if (!model || !proxy)
        return;
    connect(header, &BX_DB_ViewModel_Header::indexClicked, model, &BX_DB_ViewModel::on_headerClicked);
    connect(model, &BX_DB_ViewModel::tableChanged, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_tableChanged);
    connect(model, &BX_DB_ViewModel::modelChanged, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_updateButtons);
    connected = true;

    // setting null first makes the proxy and the table take the model afresh even where it is the
    // same one as before
    proxy->setSourceModel(nullptr);
    proxy->setSourceModel(model);
    table->setModel(nullptr);
    table->setModel(proxy);
    const int n = proxy->rowCount();
    attacking = isAngriff;
    QAbstractItemDelegate *old = table->itemDelegate();
    // the new delegate belongs to this widget; an old one is deleted only when this widget owns
    // it, and later, as the table may still use it in the current event
    table->setItemDelegate(new BX_UI_DelegateSpieleAufzeichnung(dataBase, model, this));
    if (old && old->parent() == this)
        old->deleteLater();
    // also marks the model inactive
    setActiveStylesheet(false);

    table->setHorizontalHeader(header);
    // sized after the model and delegate are set, as both decide the contents' widths
    sizeColumns();
    header->setSectionResizeMode(BX_DB_ViewModelSpieleAufzeichnung::eName, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setSortingEnabled(true);

    // the sort last chosen for this side's view: with none stored, column 0 ascending; an order of
    // 1 means descending; a stored column outside the proxy's columns leaves the sort as it is
    const eViewMode mode = s == 0 ? eViewSpieleAufzeichnungHeim : eViewSpieleAufzeichnungGast;
    BX_DB_Current *current = dataBase->getCurrent();
    const auto column = current->sortIndex.find(mode);
    const auto order = current->sortOrder.find(mode);
    const int sortColumn = column == current->sortIndex.end() ? 0 : column->second;
    const int sortOrder = order == current->sortOrder.end() ? 0 : order->second;
    if (sortColumn >= 0 && sortColumn < proxy->columnCount())
        table->sortByColumn(sortColumn, sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Q_UNUSED(n);
    // the mode of the last initAufzeichnungMode, so rebuilding the table keeps recording's columns
    showColumnsFor(recording);
    on_updateButtons();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::initAufzeichnungMode(const bool &isAngriff, const bool &isRecording)
{
    // the flags are stored even without a proxy, so the next initTableView uses them
    recording = isRecording;
    attacking = isAngriff;
    if (!proxy)
        return;
    showColumnsFor(recording);
    // squad editing with plus and minus is for when nothing is recorded
    buttons->showPlusMinusButtons(!recording);
    setActiveStylesheet(false);
    // while recording a player is chosen by a click, so an older selection must not linger
    if (recording) {
        selectedSpieler = nullptr;
        table->clearSelection();
        table->viewport()->update();
    }
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::setActiveStylesheet(const bool &active)
{
    // the argument only reaches the model; the frame's look below follows recording and attacking
    // alone
    if (model)
        model->isActive = active;
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    // 1.5% of the small screen side, 12 for 800; 14 without sizing
    const int px = sizing ? int(sizing->smallDimensionLength() * 0.015) : 14;
    // the blue frame and title mark the side that attacks while recording; outside recording the
    // title's colour is left as it is
    if (recording && attacking) {
        BX_Util_StyleSheet::apply(ui->frameTeam, BX_Util_StyleSheet::recordingFrameActive(px));
        BX_Util_StyleSheet::apply(ui->labelTeam, QStringLiteral("color : #35a8e0;"));
    } else {
        BX_Util_StyleSheet::apply(ui->frameTeam, BX_Util_StyleSheet::recordingFrameInactive(px));
        if (recording)
            BX_Util_StyleSheet::apply(ui->labelTeam, QStringLiteral("color : white;"));
    }
    table->viewport()->update();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_clearOthers()
{
    selectedSpieler = nullptr;
    table->clearSelection();
    table->viewport()->update();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::setLabelName(const QString &name)
{
    ui->labelTeam->setText(name);
}

QString BX_UI_ViewWidget_SpielBodyAufzeichnungen2::labelName() const
{
    return ui->labelTeam->text();
}

QString BX_UI_ViewWidget_SpielBodyAufzeichnungen2::tableSheet() const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    // as in setActiveStylesheet, scaled by the game size factor: 800 gives 12, and 15 with a
    // factor of 1.25
    const int px = sizing ? int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex()))
                          : 14;
    return BX_Util_StyleSheet::tableView(px);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::updateStylesheets()
{
    table->setStyleSheet(tableSheet());
    // rebuilt so the delegate and the columns' widths follow the new sheet
    initTableView(attacking);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::updateLanguage()
{
    ui->retranslateUi(this);
    // the column titles in the new language's words: the columns as wide
    // as a table filled in it, each at least its title
    if (proxy && table->model()) {
        sizeColumns();
        fitColumnTitles();
    }
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_updateButtons()
{
    // plus needs a selection in the current view
    const bool plus = BX_DB_Current::selectionOfCurrentView(dataBase) != nullptr;
    bool minus = false;
    if (proxy && table->selectionModel()) {
        // rows 0 to rowCount - 2, so the last row alone never enables minus: with five rows only a
        // selection among rows 0 to 3 does; an empty table gives -2 and never
        const int last = proxy->rowCount() - 2;
        for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
            if (index.row() >= 0 && index.row() <= last)
                minus = true;
    }
    buttons->enablePlusMinusButtons(plus, minus);
    emit updateButtons();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_tableChanged()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    // resets the current tile's field status before the table is built anew
    if (currentTile)
        game->resetSpielerFeldStatus(currentTile->half, currentTile->index, currentTile->side, currentTile->action, false);
    // the table is built anew under the coach's keyboard: the keys he types
    // next stay in this table, not in whatever widget comes next in line
    // (the explorer's search would open another view)
    const QWidget *focus = QApplication::focusWidget();
    const bool typing = focus && (focus == table || table->isAncestorOf(focus));
    initTableView(attacking);
    if (typing)
        table->setFocus(Qt::OtherFocusReason);
    on_updateButtons();
    // a player added, renamed or removed: the names to tell apart changed
    emit measuresChanged();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_mouseClicked(QPointF point)
{
    const int row = table->rowAt(int(point.y()));
    const int column = table->columnAt(int(point.x()));
    // clearOthers goes out before this table selects its row, so the clicked player's selection
    // stays
    emit clearOthers();
    selectedSpieler = nullptr;
    // a click beside every row or column leaves no player selected, and while recording the page
    // still hears of it, with null
    if (row >= 0 && column >= 0 && proxy && model) {
        selectedSpieler = model->playerOf(proxy->index(row, column));
        table->selectRow(row);
    }
    // outside recording a click only selects, and the plus and minus buttons follow
    if (!recording) {
        on_updateButtons();
        return;
    }
    emit spielerClicked(selectedSpieler, table->mapToGlobal(QPoint(int(point.x()), int(point.y()))));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_plusClicked()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    // imports the squad of this table's side
    game->importKader(side());
    initTableView(attacking);
    on_updateButtons();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen2::on_minusClicked()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game || !table->selectionModel() || !proxy || !model)
        return;
    // each player is counted once however many of his rows are selected; rows with no player are
    // skipped
    const QModelIndexList rows = table->selectionModel()->selectedRows(0);
    QList<BX_DB_EntitySpielSpieler *> chosen;
    for (const QModelIndex &index : rows)
        if (BX_DB_EntitySpielSpieler *player = model->playerOf(index))
            if (!chosen.contains(player))
                chosen << player;
    bool hasData = false;
    for (BX_DB_EntitySpielSpieler *player : std::as_const(chosen))
        hasData = hasData || player->nActions(0) > 0 || player->nActions(1) > 0;
    if (hasData) {
        QStringList names;
        for (BX_DB_EntitySpielSpieler *player : std::as_const(chosen)) {
            BX_DB_Entity *person = player->getSpieler();
            names << (person ? QString(person->name()) : QString());
        }
        const QString text =
            chosen.size() == 1
                ? tr("Der Spieler %1 hat bereits Spieldaten. Wollen Sie den Spieler trotzdem entfernen").arg(names.first())
                : tr("Die Spieler %1 haben bereits Spieldaten. Wollen Sie die Spieler trotzdem entfernen")
                      .arg(names.join(QStringLiteral(", ")));
        if (BX_Util_MessageBox::question(text) != QMessageBox::Yes)
            return;
    }
    // removes from the side of the model shown, which initTableView picked by side()
    const int s = model->side;
    for (BX_DB_EntitySpielSpieler *player : std::as_const(chosen))
        game->removePlayer(player, s);
    // rebuilt only when rows were selected
    if (!rows.isEmpty()) {
        initTableView(attacking);
        on_updateButtons();
    }
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen2::rowOfPlayer(const BX_DB_EntitySpielSpieler *player) const
{
    if (!proxy || !model || !player)
        return -1;
    // a linear search in the view's sorted order, so the row changes with the sort
    for (int r = 0; r < proxy->rowCount(); ++r)
        if (model->playerOf(proxy->index(r, 0)) == player)
            return r;
    return -1;
}
