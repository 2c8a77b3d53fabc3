/*
 * Builds one half's correction page: a vertical splitter with the action panel in a scroll area on
 * top and, below, the attack-count box, the two display switches and the freeze table over the
 * sort model of this half's view model. Mouse press, move and release on the table build the cell
 * selection. on_actionClicked writes the panel's action into the game entity for every selected
 * cell, the spin box changes the number of attacks, and activteSpielfeld hands a single selected
 * action to the court widget. All connections are kept in a list so deactivatePointers and
 * reactivatePointers can drop them while the database's models are swapped and then rebuild them;
 * fetchModels must run before connectSignals and initTableView.
 */
#include "BX_UI_ViewWidget_SpielBodyHalbzeit.h"

#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_FrozenTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelGameSelection.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateSpieleHalbzeit.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeiten.h"
#include "BX_UI_ViewWidget_SpielBody_Pages.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Columns 0 and 1 hold no attack; the attack index of a cell is its column minus this, so column 5
// is attack 3.
constexpr int firstAttackColumn = 2;
// the box's own range; a half with more recorded attacks widens it
constexpr int maxAttacksOffered = 99;

}

// Any non-zero half becomes 1, so the member is always 0 or 1 and picks between the two view modes
// and object names.
BX_UI_ViewWidget_SpielBodyHalbzeit::BX_UI_ViewWidget_SpielBodyHalbzeit(BX_DataBase *dataBase, int half,
                                                                       QWidget *parent)
    : QWidget(parent)
    , half(half ? 1 : 0)
    , dataBase(dataBase)
{
    setObjectName(half ? QStringLiteral("BX_UI_ViewWidget_SpielBodyHalbzeit2")
                       : QStringLiteral("BX_UI_ViewWidget_SpielBodyHalbzeit1"));
    // Runs before any widget is made, so the models exist when initTableView and connectSignals
    // read them.
    fetchModels();

    // The splitter takes its sheet before its widgets, and they are made
    // where their layouts keep them: set later, or moved in later, every
    // widget below would work out its style again.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(20);
    splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #222220; }"));
    // the panel is made in the scroll area, under the area's sheet
    scrollArea = new BX_UI_ViewWidget_ScrollArea(dataBase, splitter, false, [this](QWidget *viewport) {
        actionPanel = new BX_UI_ViewWidget_SpielBodyHalbzeiten(this->dataBase, this->half, viewport);
        return actionPanel;
    });

    container = new QWidget(splitter);
    table = new BX_DB_FreezeTableView(dataBase, true, container);
    table->setObjectName(QStringLiteral("tableViewHalbzeit"));
    labelAngriffe = new QLabel(tr("Anzahl Angriffe"), container);
    labelAngriffe->setObjectName(QStringLiteral("labelAngriffe"));
    spinBoxAngriffe = new QSpinBox(container);
    spinBoxAngriffe->setObjectName(QStringLiteral("spinBoxAngriffe"));
    // Starts at 0 to 99; setSpinBoxCount widens the maximum when a half holds more attacks.
    spinBoxAngriffe->setRange(0, maxAttacksOffered);
    pushButtonAbwehrAnzeigen = new QPushButton(tr("Abwehr anzeigen"), container);
    pushButtonAbwehrAnzeigen->setObjectName(QStringLiteral("pushButtonAbwehrAnzeigen"));
    pushButtonAbwehrAnzeigen->setCheckable(true);
    pushButtonSpielfeldAnzeigen = new QPushButton(tr("Spielfeld anzeigen"), container);
    pushButtonSpielfeldAnzeigen->setObjectName(QStringLiteral("pushButtonSpielfeldAnzeigen"));
    pushButtonSpielfeldAnzeigen->setCheckable(true);

    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(labelAngriffe);
    row->addWidget(spinBoxAngriffe);
    row->addWidget(pushButtonAbwehrAnzeigen);
    row->addWidget(pushButtonSpielfeldAnzeigen);
    row->addStretch(1);
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 6, 0, 0);
    containerLayout->addLayout(row);
    containerLayout->addWidget(table, 1);

    splitter->addWidget(scrollArea);
    splitter->addWidget(container);
    // Initial heights in pixels: 260 for the action panel, 380 for the table part.
    splitter->setSizes({260, 380});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // The court is parented to this widget but added to no layout.
    courtWidget = BX_UI_SpielCourt::create(dataBase, QStringLiteral("SpielfeldHalbzeit"), this);

    // The panel's button styles and all sheets are set before the signals are wired, so none of
    // the slots run while the page is being styled.
    actionPanel->updateButtonStyles();
    updateStylesheets();
    connectSignals();
}

// Half 0 uses the first half's view mode, half 1 the second's; qobject_cast leaves viewModel null
// when the model is of another class, and every user of viewModel checks for that.
void BX_UI_ViewWidget_SpielBodyHalbzeit::fetchModels()
{
    const eViewMode mode = half == 0 ? eViewSpieleHalbzeit1 : eViewSpieleHalbzeit2;
    viewModel = qobject_cast<BX_DB_ViewModelSpieleHalbzeit *>(dataBase->getViewModel(mode));
    sortModel = dataBase->getSortViewModel(mode);
}

// Read anew on each call rather than stored, so it always follows the game the games view
// currently shows.
BX_DB_EntitySpiel *BX_UI_ViewWidget_SpielBodyHalbzeit::spiel() const
{
    return BX_DB_ViewModelGameSelection::read(dataBase).spiel;
}

// --- wiring ----------------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::connectSignals()
{
    // Dropping the old connections first means a second call never connects a slot twice, which
    // would run each handler twice per signal.
    disconnectSignals();
    connections << connect(actionPanel, &BX_UI_ViewWidget_SpielBodyHalbzeiten::actionClicked, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_actionClicked);
    // A string-based connection; it works because on_activeActionChanged is declared as a slot.
    connections << BX_UI_SpielCourt::connectActiveActionChanged(courtWidget, this, SLOT(on_activeActionChanged()));
    connections << connect(spinBoxAngriffe, &QSpinBox::editingFinished, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_spinBoxAngriffe_editingFinished);
    connections << connect(pushButtonAbwehrAnzeigen, &QPushButton::clicked, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_pushButtonAbwehrAnzeigen_clicked);
    connections << connect(pushButtonSpielfeldAnzeigen, &QPushButton::clicked, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_pushButtonSpielfeldAnzeigen_clicked);
    connections << connect(table, &BX_DB_FreezeTableView::mousePressed, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_mousePressed);
    connections << connect(table, &BX_DB_FreezeTableView::mouseMoved, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_mouseMoved);
    connections << connect(table, &BX_DB_FreezeTableView::mouseReleased, this,
                           &BX_UI_ViewWidget_SpielBodyHalbzeit::on_mouseReleased);
    // These three connections need the view model and are skipped while it is missing.
    if (viewModel) {
        connections << connect(table, &BX_DB_FreezeTableView::indexClicked, viewModel,
                               &BX_DB_ViewModel::on_headerClicked);
        connections << connect(viewModel, &BX_DB_ViewModel::tableChanged, this,
                               &BX_UI_ViewWidget_SpielBodyHalbzeit::on_updateTableView);
        connections << connect(viewModel, &BX_DB_ViewModelSpieleHalbzeit::scrollToIndex, this,
                               &BX_UI_ViewWidget_SpielBodyHalbzeit::on_scrollToIndex);
    }
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::disconnectSignals()
{
    // Connections that failed are invalid handles and are passed over; the list is emptied
    // afterwards so each handle is disconnected once.
    for (const QMetaObject::Connection &c : std::as_const(connections))
        if (c)
            disconnect(c);
    connections.clear();
}

// Order matters: connections go before the table lets go of the model, and the delegate, built
// with the old view model, is deleted and nulled so the next initTableView builds a fresh one.
void BX_UI_ViewWidget_SpielBodyHalbzeit::deactivatePointers()
{
    actionPanel->deactivatePointers();
    disconnectSignals();
    table->resetModel(static_cast<QAbstractTableModel *>(nullptr), 0, 0);
    // the painter reads the old database's view model: the next filling
    // makes one for the new model, a plain one paints meanwhile
    BX_UI_GamesStyle::usePlainPainter(table);
    delete delegate;
    delegate = nullptr;
}

// Models are fetched before connecting, so the viewModel connections attach to the new model; the
// table itself is refilled only by the next initTableView.
void BX_UI_ViewWidget_SpielBodyHalbzeit::reactivatePointers()
{
    fetchModels();
    actionPanel->reactivatePointers();
    connectSignals();
}

// --- looks ----------------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::updateLanguage()
{
    // The texts set in the constructor are set again in the current language.
    labelAngriffe->setText(tr("Anzahl Angriffe"));
    pushButtonAbwehrAnzeigen->setText(tr("Abwehr anzeigen"));
    pushButtonSpielfeldAnzeigen->setText(tr("Spielfeld anzeigen"));
    actionPanel->updateLanguage();
    // the titles in the new language's words decide the columns' widths: the
    // table is laid out as when it was filled, its selection kept
    initTableView(selectedCells());
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::updateButtonStyles()
{
    actionPanel->updateButtonStyles();
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::updateStylesheets()
{
    // Every sheet of the page and the panel is built from this one pixel size.
    const int px = BX_UI_GamesStyle::px(dataBase);
    labelAngriffe->setStyleSheet(BX_Util_StyleSheet::label(px));
    spinBoxAngriffe->setStyleSheet(BX_Util_StyleSheet::spinBox(px));
    pushButtonAbwehrAnzeigen->setStyleSheet(BX_Util_StyleSheet::pushButton(px));
    pushButtonSpielfeldAnzeigen->setStyleSheet(BX_Util_StyleSheet::pushButton(px));
    table->setStyleSheet(BX_Util_StyleSheet::tableView(px));
    actionPanel->updateStylesheets();
}

// --- showing the half -------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::setSpinBoxCount(int count)
{
    // a half with more attacks than the box offers shows its real count, so
    // the box never asks to delete attacks it cannot show
    spinBoxAngriffe->setMaximum(qMax(maxAttacksOffered, count));
    // The maximum is raised first so a count above 99 is not clamped, e.g. 120 gives maximum 120
    // and value 120; a later count of 50 sets the maximum back to 99. The value is only written
    // when it differs.
    if (spinBoxAngriffe->value() != count)
        spinBoxAngriffe->setValue(count);
}

// Clears both actions on the court and marks it inactive, so it shows nothing until a cell is
// selected again.
void BX_UI_ViewWidget_SpielBodyHalbzeit::resetCourt()
{
    BX_UI_SpielCourt::setActiveAction(courtWidget, nullptr, nullptr, true);
    BX_UI_SpielCourt::setInactive(courtWidget, true);
}

// Refreshes the view model for the shown game, then mirrors the two shared display flags into the
// buttons; with no game it stops there. Otherwise the panel's buttons are cleared with an empty
// list, the box shows this half's count, and the table is rebuilt without a selection, so the
// panel is disabled.
void BX_UI_ViewWidget_SpielBodyHalbzeit::initWidget()
{
    if (viewModel)
        viewModel->updateSpiel();
    BX_DB_Current *current = dataBase->getCurrent();
    pushButtonAbwehrAnzeigen->setChecked(current->showCurrentSpielAbwehr);
    pushButtonSpielfeldAnzeigen->setChecked(current->showCurrentSpielSpielfeld);
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    QList<QModelIndex> none;
    actionPanel->updateButtons(none);
    setSpinBoxCount(game->nActions(half));
    resetCourt();
    initTableView({});
    actionPanel->enableButtons(false);
}

// The position is rebuilt in sortModel because mapToSource only accepts that model's own indexes;
// invalid or modelless cells give an invalid index, whose row -1 the callers skip.
QModelIndex BX_UI_ViewWidget_SpielBodyHalbzeit::toSource(const QModelIndex &cell) const
{
    if (!sortModel || !cell.isValid())
        return QModelIndex();
    return sortModel->mapToSource(sortModel->index(cell.row(), cell.column()));
}

// Does nothing unless the current view's selection is a game and both models exist. The cell list
// is owned by this call, so it survives the refill clearing the old selection.
void BX_UI_ViewWidget_SpielBodyHalbzeit::initTableView(QList<QModelIndex> cells)
{
    BX_DB_Entity *current = BX_DB_Current::selectionOfCurrentView(dataBase);
    if (!current || current->entityType != eEntitySpiel || !sortModel || !viewModel)
        return;
    sortModel->refill(viewModel, current->entityType);

    // Attack columns are sized to fit "9999", the name column to its header plus two characters.
    const QFontMetrics metrics(table->font());
    const int digitWidth = metrics.boundingRect(QStringLiteral("9999")).width();
    const int nameWidth =
        metrics.boundingRect(viewModel->headerData(0, Qt::Horizontal).toString() + QStringLiteral("__")).width();
    table->resetModel(sortModel, digitWidth, nameWidth);
    // Reused while it exists; deactivatePointers deletes it so a new one is made for a new view
    // model.
    if (!delegate)
        delegate = new BX_UI_DelegateSpieleHalbzeit(dataBase, viewModel, this);
    table->resetDelegate(delegate);
    table->resetSelectionType(QAbstractItemView::SelectItems, QAbstractItemView::MultiSelection);
    table->enableSorting(true);
    BX_UI_GamesStyle::sortByStored(table, dataBase, half == 0 ? eViewSpieleHalbzeit1 : eViewSpieleHalbzeit2);

    // Each remembered cell is reselected by position; positions the rebuilt table lacks are
    // skipped. The target is the cell with the highest column, then the highest row: cells (3,4),
    // (5,4) and (2,6) give (2,6), and the table scrolls to (2,7) when that column exists.
    if (!cells.isEmpty() && table->selectionModel()) {
        QModelIndex target;
        for (const QModelIndex &cell : std::as_const(cells)) {
            // the cells are given as the table showed them before the rebuild
            const QModelIndex index = sortModel->index(cell.row(), cell.column());
            if (!index.isValid())
                continue;
            table->selectionModel()->select(index, QItemSelectionModel::Select);
            if (!target.isValid() || index.column() > target.column()
                || (index.column() == target.column() && index.row() > target.row()))
                target = index;
        }
        if (target.isValid() && target.column() + 1 < sortModel->columnCount())
            table->scrollToIndex(sortModel->index(target.row(), target.column() + 1));
    }
    table->resizeRowsToContents();
}

QList<QModelIndex> BX_UI_ViewWidget_SpielBodyHalbzeit::selectedCells() const
{
    return table->selectionModel() ? table->selectionModel()->selectedIndexes() : QList<QModelIndex>();
}

// Skipped while the view model is painting; both the main and the frozen viewport are updated so
// the band shows in each.
void BX_UI_ViewWidget_SpielBodyHalbzeit::repaintTable()
{
    if (viewModel && !viewModel->isPainting) {
        table->viewport()->update();
        table->getFrozenView()->viewport()->update();
    }
}

// --- rubber band -------------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_mousePressed(QPointF pos)
{
    // The table's last two rows cannot start a band: with 20 rows, presses on rows 18 and 19 set
    // the press cell to -1. A press outside the table gives -1 from rowAt or columnAt.
    const int rows = sortModel ? sortModel->rowCount() : 0;
    pressRow = table->rowAt(int(pos.y()));
    pressColumn = table->columnAt(int(pos.x()));
    if (pressRow >= rows - 2) {
        pressRow = -1;
        pressColumn = -1;
    }
    // Without Ctrl a press replaces the selection with the pressed cell, or clears it when the
    // press is not on a valid cell; with Ctrl the existing selection stays and the band is added
    // on release.
    if (!(QApplication::keyboardModifiers() & Qt::ControlModifier) && table->selectionModel()) {
        const QModelIndex cell = sortModel ? sortModel->index(pressRow, pressColumn) : QModelIndex();
        if (cell.isValid())
            table->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
        else
            table->selectionModel()->clearSelection();
    }
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_mouseMoved(QPointF pos)
{
    // Only a valid press draws a band, and moves over the last two rows or outside the table are
    // ignored.
    if (pressRow < 0 || pressColumn < 0 || !viewModel)
        return;
    const int rows = sortModel ? sortModel->rowCount() : 0;
    const int row = table->rowAt(int(pos.y()));
    const int column = table->columnAt(int(pos.x()));
    if (row >= rows - 2 || row < 0 || column < 0)
        return;
    // Repainting happens only when the pointer enters another cell.
    if (row == hoverRow && column == hoverColumn)
        return;
    hoverRow = row;
    hoverColumn = column;
    // The band's corners are stored as min and max in the view model, so the rectangle is the same
    // whichever way the pointer moved from the pressed cell.
    viewModel->mouseOverFirstRow = qMin(pressRow, hoverRow);
    viewModel->mouseOverLastRow = qMax(pressRow, hoverRow);
    viewModel->mouseOverFirstColumn = qMin(pressColumn, hoverColumn);
    viewModel->mouseOverLastColumn = qMax(pressColumn, hoverColumn);
    repaintTable();
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_mouseReleased(QPointF pos)
{
    QItemSelectionModel *selection = table->selectionModel();
    if (!selection || !sortModel)
        return;
    const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
    const int rows = sortModel->rowCount();
    const int r = table->rowAt(int(pos.y()));
    const int c = table->columnAt(int(pos.x()));
    // Resets the press, hover and band bounds to -1 and repaints, removing the band.
    const auto endDrag = [this]() {
        pressRow = pressColumn = hoverRow = hoverColumn = -1;
        if (viewModel)
            viewModel->mouseOverFirstRow = viewModel->mouseOverLastRow = viewModel->mouseOverFirstColumn =
                viewModel->mouseOverLastColumn = -1;
        repaintTable();
    };
    const bool outside = r < 0 || c < 0 || pressRow < 0 || pressColumn < 0;
    // Without Ctrl, releasing on the last two rows, outside the table, or after a press that
    // started no band clears the whole selection and the panel's buttons.
    if (!ctrl && (r >= rows - 2 || outside)) {
        selection->clearSelection();
        endDrag();
        QList<QModelIndex> none;
        actionPanel->updateButtons(none);
        return;
    }
    // With Ctrl an invalid press or release ends the band but keeps the existing selection.
    if (ctrl && outside) {
        endDrag();
        return;
    }
    if (!ctrl)
        selection->clearSelection();
    // Without Ctrl this starts empty; with Ctrl it starts from the earlier selection, so cells may
    // appear twice, which the later steps filter out by source cell.
    QList<QModelIndex> result = selection->selectedIndexes();
    // Selects the rectangle between press and release: press (2,3) and release (4,5) add 9 cells
    // over rows 2 to 4 and columns 3 to 5, and also select column 0 of those rows, which is not
    // added to the result list.
    for (int row = qMin(pressRow, r); row <= qMax(pressRow, r); ++row) {
        selection->select(sortModel->index(row, 0), QItemSelectionModel::Select);
        for (int column = qMin(pressColumn, c); column <= qMax(pressColumn, c); ++column) {
            const QModelIndex cell = sortModel->index(row, column);
            result.append(cell);
            selection->select(cell, QItemSelectionModel::Select);
        }
    }
    endDrag();
    activteSpielfeld(result);
    actionPanel->updateButtons(result);
}

// --- assigning actions -------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_actionClicked(eActionType type)
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game || !viewModel)
        return;
    // Own rows 0 to n-1 are the coach's players, source row n is the opponent's row, and rows n+1
    // and n+2 hold the numbers read below.
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    const int own = selection.ownSide;
    const int opponent = selection.opponentSide();
    const int n = game->nSpieler(own);
    const QList<QModelIndex> cells = selectedCells();
    // Each source cell is written once even if it is selected more than once.
    QSet<QPair<int, int>> handled;
    bool changed = false;
    for (const QModelIndex &cell : cells) {
        if (cell.column() < firstAttackColumn)
            continue;
        const int r = toSource(cell).row();
        if (r < 0 || handled.contains({r, cell.column()}))
            continue;
        handled.insert({r, cell.column()});
        const int attack = cell.column() - firstAttackColumn;
        // clearing an attack that does not exist yet would only add an empty one
        if ((type == eActionNone || type == eActionAbwClear) && attack >= game->nActions(half))
            continue;
        // On a player row the action's class decides the setter: field status, defence action or
        // attack action.
        if (r < n) {
            BX_DB_EntitySpielSpieler *player = game->get_SpielSpieler(r, own);
            if (!player)
                continue;
            if (BX_Util_Global::isFeldStatus(type))
                changed |= game->setSpielerFeldStatus(half, attack, player, type);
            else if (BX_Util_Global::isAbwehrAction(type))
                changed |= game->setSpielerAbwehrAction(half, attack, own, player, type, false);
            else
                changed |= game->setSpielerAngriffAction(half, attack, own, player, type, false);
        } else if (r == n) {
            // the opponent's row records the opponent's result only: no
            // field status and no defence action of ours belongs there
            if (BX_Util_Global::isFeldStatus(type) || BX_Util_Global::isAbwehrAction(type))
                continue;
            // The numbers come from the view model's own rows n+1 and n+2 in the same column; 0
            // stands for no player, and a number is looked up among the opponent's players.
            const int scorerNumber = viewModel->data(viewModel->index(n + 1, cell.column())).toInt();
            const int assistNumber = viewModel->data(viewModel->index(n + 2, cell.column())).toInt();
            BX_DB_EntitySpielSpieler *scorer =
                scorerNumber ? game->get_SpielSpielerByNumber(scorerNumber, opponent) : nullptr;
            BX_DB_EntitySpielSpieler *assist =
                assistNumber ? game->get_SpielSpielerByNumber(assistNumber, opponent) : nullptr;
            // Clearing the opponent's result without a scorer goes through the opponent's team
            // entry, and only when that column's recorded opponent action is not already none.
            if (type == eActionNone && !scorer) {
                // a result recorded without a scorer is cleared through the team row
                const BX_DB_Action *recorded = viewModel->opponentAction(cell.column());
                if (recorded && recorded->action != eActionNone)
                    changed |= game->setSpielerAngriffAction(half, attack, opponent, game->get_Master(opponent),
                                                             eActionNone, false);
                continue;
            }
            changed |= game->setSpielerAngriffAction(half, attack, opponent, scorer, type, false);
            // The assist is credited only when a result is set, never when clearing.
            if (assist && type != eActionNone)
                changed |= game->setSpielerAngriffAction(half, attack, opponent, assist, eActionAssist, false);
        }
    }
    // Nothing is rebuilt when no setter reported a change.
    if (!changed)
        return;
    // The count is read again because writing into the spare column may add an attack. The table
    // is rebuilt with the selection kept, the court and panel follow it, and updateButtons tells
    // the games view the game changed.
    setSpinBoxCount(game->nActions(half));
    QList<QModelIndex> selected = selectedCells();
    initTableView(selected);
    activteSpielfeld(selected);
    actionPanel->updateButtons(selected);
    emit updateButtons();
}

// --- number of attacks -------------------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_spinBoxAngriffe_editingFinished()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    const int count = game->nActions(half);
    const int wanted = spinBoxAngriffe->value();
    if (wanted == count)
        return;
    // Shrinking asks first: count 10 and wanted 7 ask about attacks 8 to 10. Growing needs no
    // question.
    if (wanted < count) {
        BX_Util_MessageBox::Request request = BX_Util_MessageBox::questionRequest(
            tr("Moechten sie die Angriffe %1 - %2 wirklich entfernen?").arg(wanted + 1).arg(count),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
        request.title = BX_Util_Global::messageBoxTitle();
        const int chosen = BX_Util_MessageBox::exec(request);
        // Only a chosen button whose standard role is Yes counts as consent; any other result,
        // including an index outside the button list, restores the box to the real count.
        const bool yes = chosen >= 0 && chosen < request.buttons.size()
                         && request.buttons.at(chosen).standard == QMessageBox::Yes;
        if (!yes) {
            setSpinBoxCount(count);
            return;
        }
    }
    // If the game refuses the new count the box shows what the game actually holds.
    if (!game->setNActions(half, wanted)) {
        setSpinBoxCount(game->nActions(half));
        return;
    }
    // the shown attack may be gone
    resetCourt();
    initTableView({});
    actionPanel->enableButtons(false);
    emit updateButtons();
}

// --- display switches and the court --------------------------------------------------------

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_pushButtonAbwehrAnzeigen_clicked()
{
    // The flag lives in the shared current state; the table is rebuilt without a selection, so the
    // panel is disabled.
    dataBase->getCurrent()->showCurrentSpielAbwehr = pushButtonAbwehrAnzeigen->isChecked();
    initTableView({});
    actionPanel->enableButtons(false);
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_pushButtonSpielfeldAnzeigen_clicked()
{
    // Only the flag changes; the court follows with the next selection, as activteSpielfeld
    // returns at once while the flag is off.
    dataBase->getCurrent()->showCurrentSpielSpielfeld = pushButtonSpielfeldAnzeigen->isChecked();
}

// Also reselects every given cell in the table. Does nothing while the court switch is off or no
// game is shown.
void BX_UI_ViewWidget_SpielBodyHalbzeit::activteSpielfeld(QList<QModelIndex> &cells)
{
    BX_DB_EntitySpiel *game = spiel();
    if (!dataBase->getCurrent()->showCurrentSpielSpielfeld || !game || !sortModel)
        return;
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    const int own = selection.ownSide;
    const int opponent = selection.opponentSide();
    const int n = game->nSpieler(own);
    BX_DB_Action *teamAction = nullptr;
    BX_DB_Action *playerAction = nullptr;
    bool found = false;
    QSet<QPair<int, int>> handled;
    for (const QModelIndex &cell : std::as_const(cells)) {
        const QModelIndex index = sortModel->index(cell.row(), cell.column());
        if (table->selectionModel() && index.isValid())
            table->selectionModel()->select(index, QItemSelectionModel::Select);
        if (cell.column() < firstAttackColumn)
            continue;
        const int r = toSource(cell).row();
        if (r < 0 || handled.contains({r, cell.column()}))
            continue;
        handled.insert({r, cell.column()});
        const int attack = cell.column() - firstAttackColumn;
        if (r < n) {
            const BX_DB_EntitySpielSpieler *player = game->get_SpielSpieler(r, own);
            if (!player)
                continue;
            // Once one cell has supplied an action, any later player or opponent cell clears both
            // actions for good; so a single player cell with an action shows it, two such cells
            // show nothing, and player cells without an action do not block an earlier or later
            // one.
            if (playerAction || found) {
                teamAction = playerAction = nullptr;
                continue;
            }
            // For a player cell the player's action is shown together with the own team's entry
            // for the same attack.
            playerAction = player->getAction(half, attack);
            if (playerAction) {
                const BX_DB_EntitySpielSpieler *master = game->get_Master(own);
                teamAction = master ? master->getAction(half, attack) : nullptr;
                found = true;
            }
        } else if (r == n) {
            if (teamAction || found) {
                teamAction = playerAction = nullptr;
                continue;
            }
            // For the opponent's row the opponent team's action is taken, and the player it names
            // supplies the player action.
            const BX_DB_EntitySpielSpieler *master = game->get_Master(opponent);
            teamAction = master ? master->getAction(half, attack) : nullptr;
            if (teamAction) {
                found = true;
                if (teamAction->spieler)
                    playerAction = teamAction->spieler->getAction(half, attack);
            }
        }
    }
    BX_UI_SpielCourt::setActiveAction(courtWidget, teamAction, playerAction, false);
    // The player's action decides the court's mode when present, else the team's: seven-metre
    // results, goals and misses, and all others each take their own setInactive call.
    const BX_DB_Action *shown = playerAction ? playerAction : teamAction;
    const int result = shown ? shown->action : eActionNone;
    if (result == eAction7m || result == eAction7mFehlwurf)
        BX_UI_SpielCourt::setInactive(courtWidget, true, false);
    else if (result == eActionTor || result == eActionFehlwurf)
        BX_UI_SpielCourt::setInactive(courtWidget, false);
    else
        BX_UI_SpielCourt::setInactive(courtWidget, true);
}

void BX_UI_ViewWidget_SpielBodyHalbzeit::on_activeActionChanged()
{
    // the court wrote a position into the shown actions
    if (BX_DB_EntitySpiel *game = spiel())
        game->setChanged();
    // Tells the games view the game changed.
    emit updateButtons();
}

// Answers the view model's tableChanged with a full rebuild; the selection is dropped, so the
// court is reset and the panel disabled.
void BX_UI_ViewWidget_SpielBodyHalbzeit::on_updateTableView()
{
    resetCourt();
    initTableView({});
    actionPanel->enableButtons(false);
    emit updateButtons();
}

// The index is the view model's; the table scrolls to the cell right of it, mapped through
// sortModel, and does nothing when it lies in the last column.
void BX_UI_ViewWidget_SpielBodyHalbzeit::on_scrollToIndex(QModelIndex index)
{
    if (!viewModel || !sortModel || !index.isValid())
        return;
    const QModelIndex right = viewModel->index(index.row(), index.column() + 1);
    if (!right.isValid())
        return;
    table->scrollToIndex(sortModel->mapFromSource(right));
}
