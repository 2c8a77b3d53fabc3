/*
 * Runs the live recording page of one game: a strip of attack tiles for both sides of the shown
 * half, the two sides' player tables, the action panel and the court. A click on a tile selects it
 * and points the recording models at its half and slot. A result or defence action picked in the
 * panel is then armed, and the next click on a player in the right table records it into the game.
 * Each recorded change rebuilds the tiles, reselects the same side and slot, and then either
 * accepts at once (auto-save while recording) or only asks for the buttons to be updated. The
 * signal connections to the court, panel, tables and scroll area are kept in one list, so
 * deactivatePointers and reactivatePointers can undo and redo exactly those around a change of
 * database.
 */
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAufzeichnung.h"

#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungStatus.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>

namespace {

// A club's name may run to sixty characters and more: its throw-off button
// shows the start of it, so the header keeps room for its other buttons,
// and names the club in full in its tip.
void setClubText(QPushButton *button, const QString &name)
{
    const QFontMetrics metrics(button->font());
    // The room is 24 average characters of the button's own font, so a long name keeps its start
    // and ends in an ellipsis.
    const QString shown = metrics.elidedText(name, Qt::ElideRight, 24 * metrics.averageCharWidth());
    button->setText(shown);
    // The tip is cleared when the whole name fits, so a short club shown after a long one keeps no
    // tip from before.
    button->setToolTip(shown == name ? QString() : name);
}

// These are the results that count as a throw (goal and miss, plain or from seven metres); after
// one of them the next player click records the assist.
bool isThrow(int type)
{
    return type == eActionTor || type == eActionFehlwurf || type == eAction7m || type == eAction7mFehlwurf;
}

} // namespace

QString BX_UI_ViewWidget_SpielBodyAufzeichnung::clubName(const BX_DB_Entity *team)
{
    // Returns an empty string when the team or its club is null.
    const BX_DB_Entity *club = team ? team->getVerein() : nullptr;
    return club ? QString(club->name()) : QString();
}

BX_UI_ViewWidget_SpielBodyAufzeichnung::BX_UI_ViewWidget_SpielBodyAufzeichnung(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent), dataBase(dataBase), emptyTeam(std::make_unique<BX_DB_Action>()),
      emptyGegner(std::make_unique<BX_DB_Action>()), ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnung>())
{
    // This runs before setupUi and before the child widgets exist, so only the models are fetched:
    // tableTeam is still null, and connectSignals returns at once while court is null.
    reactivatePointers();
    disconnectSignals();
    timer.setSingleShot(false);
    // The repeating timer is wired once here and kept out of the connections list, so
    // disconnectSignals never cuts it.
    connect(&timer, &QTimer::timeout, this, &BX_UI_ViewWidget_SpielBodyAufzeichnung::on_timerTimeout);
    ui->setupUi(this);
    // The splitter takes its sheet before the widgets made in it: set later,
    // every widget below would work out its style again.
    ui->splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #222220; }"));
    // a higher splitter (the page buttons hidden while recording) gives what
    // it gains to the recording area: the strip needs no more than its rows
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    // The page's event filter sees the splitter's and the header's events, along with the
    // recording area's events below.
    ui->splitter->installEventFilter(this);
    ui->frameHeader->installEventFilter(this);
    // the recording area's every new size places its tables and the panel
    ui->widgetAufzeichnung->installEventFilter(this);

    // The panel and both tables are children of the recording area and have no layout; the page
    // places them itself whenever that area's size changes.
    panel = new BX_UI_ViewWidget_SpielBodyAufzeichnungen(dataBase, ui->widgetAufzeichnung);
    tableTeam = new BX_UI_ViewWidget_SpielBodyAufzeichnungen2(dataBase, true, ui->widgetAufzeichnung);
    tableGegner = new BX_UI_ViewWidget_SpielBodyAufzeichnungen2(dataBase, false, ui->widgetAufzeichnung);
    scroll = new BX_UI_ViewWidget_ScrollArea(dataBase, ui->widgetScrollview, true);
    // The tiles go into this grid in the scroll area's content widget.
    gridLayout = new QGridLayout(scroll->contentWidget);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // the rows close together: the strip shows both sides' lines whole and
    // leaves the action panel its room on a laptop's screen
    gridLayout->setVerticalSpacing(2);
    ui->verticalLayoutScrollArea->addWidget(scroll);

    initButtons();
    initAufzeichnungMode();

    // The court is made last and hidden; only now does connectSignals find it, so the call below
    // makes the first real wiring.
    court = new BX_UI_ViewWidget_SpielBodySpielfeld(dataBase, QStringLiteral("SpielfeldAufzeichnung"), this);
    court->adjustSize();
    court->hide();
    connectSignals();
}

BX_UI_ViewWidget_SpielBodyAufzeichnung::~BX_UI_ViewWidget_SpielBodyAufzeichnung()
{
    // The status popup is made without a parent, so no Qt parent deletes it; the page does that
    // here.
    delete status;
}

// This is const and yet may create the popup, so status is a mutable member that stays null until
// the first request.
BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *BX_UI_ViewWidget_SpielBodyAufzeichnung::statusPopup() const
{
    // made when a player's status is first asked for while recording: most
    // showings of the page never need it (it takes its sizes and sheet, and
    // the language's texts, each time it is shown or the language changes)
    if (!status)
        status = new BX_UI_ViewWidget_SpielBodyAufzeichnungStatus(dataBase, nullptr);
    return status;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::connectSignals()
{
    // While court is null (during the constructor's first reactivatePointers) there is nothing to
    // wire yet.
    if (!court)
        return;
    // Every connection is appended to connections, so disconnectSignals removes exactly these and
    // leaves the timer's connection alone.
    connections << connect(court, &BX_UI_ViewWidget_SpielBodySpielfeld::activeActionChanged, this,
                           &BX_UI_ViewWidget_SpielBodyAufzeichnung::on_activeActionChanged);
    using Panel = BX_UI_ViewWidget_SpielBodyAufzeichnungen;
    using Page = BX_UI_ViewWidget_SpielBodyAufzeichnung;
    using Table = BX_UI_ViewWidget_SpielBodyAufzeichnungen2;
    connections << connect(panel, &Panel::angriffTypeClicked, this, &Page::on_angriffTypeClicked);
    connections << connect(panel, &Panel::angriffActionClicked, this, &Page::on_angriffActionClicked);
    connections << connect(panel, &Panel::abwehrActionClicked, this, &Page::on_abwehrActionClicked);
    connections << connect(panel, &Panel::leftClicked, this, &Page::on_leftClicked);
    connections << connect(panel, &Panel::rightClicked, this, &Page::on_rightClicked);
    // When the panel's measures change, the strip and the recording area are split anew.
    connections << connect(panel, &Panel::measuresChanged, this, &Page::refit);
    for (Table *table : {tableTeam, tableGegner}) {
        connections << connect(table, &Table::spielerClicked, this, &Page::on_spielerClicked);
        connections << connect(table, &Table::updateButtons, this, &Page::updateButtons);
        // a player removed or renamed in a table shows at once on the tiles
        connections << connect(table, &Table::updateButtons, this, &Page::updateTileTexts);
        // queued: a table rebuilt sizes its columns several times over
        connections << connect(table, &Table::measuresChanged, this, &Page::placeAnew, Qt::QueuedConnection);
    }
    // A selection made in one table clears the selection in the other.
    connections << connect(tableTeam, &Table::clearOthers, tableGegner, &Table::on_clearOthers);
    connections << connect(tableGegner, &Table::clearOthers, tableTeam, &Table::on_clearOthers);
    connections << connect(scroll, &BX_UI_ViewWidget_ScrollArea::scrollbarChanged, this, &Page::on_scrollbarChanged);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::disconnectSignals()
{
    // The loop runs over a const view of the list, so the list is not detached while each
    // connection is undone.
    for (const QMetaObject::Connection &c : std::as_const(connections))
        disconnect(c);
    connections.clear();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::deactivatePointers()
{
    // the tiles and the court hold actions of the database that goes away
    clearActions();
    // The tiles and court are emptied first, before the tables drop their own pointers.
    tableTeam->deactivatePointers();
    tableGegner->deactivatePointers();
    disconnectSignals();
}

// The models are fetched again from the database, and the wiring is undone before it is redone, so
// a second call never doubles any connection.
void BX_UI_ViewWidget_SpielBodyAufzeichnung::reactivatePointers()
{
    if (dataBase) {
        spielModel = dataBase->getTableModel(eEntitySpiel);
        // qobject_cast leaves a model null if the view model has another type; the code that uses
        // modelHeim and modelGast checks for null first.
        modelHeim = qobject_cast<BX_DB_ViewModelSpieleAufzeichnung *>(dataBase->getViewModel(eViewSpieleAufzeichnungHeim));
        modelGast = qobject_cast<BX_DB_ViewModelSpieleAufzeichnung *>(dataBase->getViewModel(eViewSpieleAufzeichnungGast));
    }
    if (tableTeam) {
        tableTeam->reactivatePointers();
        tableGegner->reactivatePointers();
    }
    disconnectSignals();
    connectSignals();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateTileTexts()
{
    // The texts are refreshed on both rows in place, without rebuilding the tiles.
    for (const auto *row : {&tilesTeam, &tilesGegner})
        for (BX_UI_ViewWidget_SpielBodyAction *tile : *row)
            tile->updateAction();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::clearSelectedSpieler()
{
    tableTeam->clearSelectedSpieler();
    tableGegner->clearSelectedSpieler();
}

// --- the game as the page sees it ---

BX_DB_EntitySpiel *BX_UI_ViewWidget_SpielBodyAufzeichnung::spiel() const
{
    // This is null unless the current view's selection is a game.
    BX_DB_Entity *entity = BX_DB_Current::selectionOfCurrentView(dataBase);
    return entity && entity->entityType == eEntitySpiel ? static_cast<BX_DB_EntitySpiel *>(entity) : nullptr;
}

BX_DB_Entity *BX_UI_ViewWidget_SpielBodyAufzeichnung::ownTeamEntity() const
{
    // The own team is the parent entity of the current view's selection.
    return BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnung::ownSide() const
{
    // Side 0 is the home team and side 1 the guest, as initWidget reads it.
    return BX_DB_EntitySpiel::ownSide(spiel(), ownTeamEntity());
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::ownThrowsOff(int half) const
{
    BX_DB_EntitySpiel *game = spiel();
    // With no game, the own side is taken to throw off.
    if (!game)
        return true;
    // The own side throws off when exactly one holds: it is the guest, or anwurf() equals the
    // half. Example: own home and anwurf() 1 gives true in half 0 and false in half 1; own guest
    // with the same value gives the reverse.
    return (ownSide() == 1) != (game->anwurf() == half);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnung::topSide() const
{
    // This is the side throwing off in the shown half; initWidget selects its first tile.
    return ownThrowsOff(halbzeit) ? ownSide() : 1 - ownSide();
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::teamIsAngriff() const
{
    // Both this and gegnerIsAngriff are false while browsing, without a game or without a selected
    // tile; otherwise the selected tile's side decides.
    return recording && spiel() && currentTile && currentTile->side == ownSide();
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::gegnerIsAngriff() const
{
    return recording && spiel() && currentTile && currentTile->side != ownSide();
}

BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *BX_UI_ViewWidget_SpielBodyAufzeichnung::tableOfSide(int side) const
{
    // Any side other than the own one maps to the opponent's table and row.
    return side == ownSide() ? tableTeam : tableGegner;
}

QList<BX_UI_ViewWidget_SpielBodyAction *> &BX_UI_ViewWidget_SpielBodyAufzeichnung::rowOfSide(int side)
{
    return side == ownSide() ? tilesTeam : tilesGegner;
}

const QList<BX_UI_ViewWidget_SpielBodyAction *> &BX_UI_ViewWidget_SpielBodyAufzeichnung::rowOfSide(int side) const
{
    return side == ownSide() ? tilesTeam : tilesGegner;
}

BX_UI_ViewWidget_SpielBodyAction *BX_UI_ViewWidget_SpielBodyAufzeichnung::tile(int side, int index) const
{
    // value() gives null for an index outside the row, so callers test the result.
    return rowOfSide(side).value(index, nullptr);
}

BX_DB_Action *BX_UI_ViewWidget_SpielBodyAufzeichnung::masterAction(const BX_UI_ViewWidget_SpielBodyAction *tile) const
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game || !tile)
        return nullptr;
    // This is the team's master player for the tile's side, whose action at the tile's half and
    // slot holds the team result.
    BX_DB_EntitySpielSpieler *master = game->get_Master(tile->side);
    return master ? master->getAction(tile->half, tile->index) : nullptr;
}

// --- selecting a tile ---

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateSpielfeld(const eActionType &type)
{
    // The court is only touched when the panel shows it.
    if (!panel->showSpielfeld())
        return;
    switch (type) {
    case eActionTor:
    case eActionFehlwurf:
        court->setInactive(false);
        break;
    case eAction7m:
    case eAction7mFehlwurf:
        // Seven-metre results use the court's two-argument inactive state rather than the fully
        // active one that goal and miss get.
        court->setInactive(true, false);
        break;
    // An armed assist leaves the court as it is.
    case eActionAssist:
        break;
    default:
        court->setInactive(true);
        break;
    }
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::saveOrUpdate()
{
    // Pending changes are accepted at once only while recording with auto-save checked; otherwise
    // only the buttons are asked to show that changes are pending.
    if (recording && ui->pushButtonAutoSave->isChecked())
        emit aufzeichnungAccept();
    else
        emit updateButtons();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initActionWidget(BX_UI_ViewWidget_SpielBodyAction *tile,
                                                              eActionType result, eActionType defence)
{
    // Selecting the tile that is already current, or selecting with no game or no tile, only makes
    // the court inactive and keeps the old selection.
    if (tile == currentTile || !spiel() || !tile) {
        court->setInactive(true);
        return;
    }
    // The old tile loses its frame before the panel and tables learn of the new one.
    if (currentTile) {
        currentTile->selected = false;
        currentTile->updateSelection();
    }
    panel->setCurrentActionWidget(tile);
    tableTeam->setCurrentActionWidget(tile);
    tableGegner->setCurrentActionWidget(tile);
    currentTile = tile;
    tile->selected = true;
    tile->updateSelection();

    if (modelHeim && modelGast) {
        // The attacking side is marked on the home model for side 0 and on the guest model for
        // side 1; both models take the same half and slot.
        modelHeim->isAngriffSeite = tile->side == 0;
        modelGast->isAngriffSeite = tile->side == 1;
        for (BX_DB_ViewModelSpieleAufzeichnung *model : {modelHeim, modelGast}) {
            model->currentHalbzeit = tile->half;
            model->currentAngriff = tile->index;
        }
    }
    // This enables the panel's back and forward steps only where a tile exists before or after
    // this one.
    panel->initCurrentAction(getPrevious() != nullptr, getNext() != nullptr);

    // A spare tile has no action yet: its attack kind starts at position play.
    if (!tile->action) {
        angriffType = eAngriffPosition;
        panel->setAngriffType(eAngriffPosition);
        court->setInactive(true);
    } else if (recording) {
        BX_DB_Action *master = masterAction(tile);
        int kind = eAngriffPosition;
        if (master) {
            BX_DB_Action *finisher = master->spieler ? master->spieler->getAction(tile->half, tile->index) : nullptr;
            court->setActiveAction(master, finisher, true);
            // While recording, the attack kind is taken from the master action, and the court
            // shows the master and its finisher.
            kind = master->angriff;
        } else {
            court->setActiveAction(nullptr, nullptr, true);
        }
        angriffType = kind;
        panel->setAngriffType(static_cast<eAngriffType>(kind));
        updateSpielfeld(BX_DB_Action::actionType(tile->action->action));
    } else {
        court->setInactive(true);
    }
    // The armed result and defence are set last, so that a rebuild can carry them over to the new
    // tile.
    selectedAngriffAction = result;
    selectedAbwehrAction = defence;
    panel->setAngriffAction(result);
    panel->setAbwehrAction(defence);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::rebuildAndReselect(int side, int index)
{
    // The tiles are made anew and the one at the same side and slot is selected again, with the
    // armed actions kept.
    initActions();
    initActionWidget(tile(side, index), static_cast<eActionType>(selectedAngriffAction),
                     static_cast<eActionType>(selectedAbwehrAction));
    panel->initCurrentAction(getPrevious() != nullptr, getNext() != nullptr);
    initActionScrollview();
    saveOrUpdate();
}

// --- recording ---

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_angriffActionClicked(eActionType type)
{
    // Picking the armed result again disarms it; picking a result always disarms any defence
    // action.
    selectedAngriffAction = type == selectedAngriffAction ? int(eActionNone) : int(type);
    selectedAbwehrAction = eActionNone;
    BX_DB_EntitySpiel *game = spiel();
    if (!game || !currentTile)
        return;
    const int half = currentTile->half;
    const int index = currentTile->index;
    const int side = currentTile->side;
    const bool armed = selectedAngriffAction != eActionNone;
    // The attacking side's table is highlighted only while a result is armed, and the other table
    // never.
    tableOfSide(side)->setActiveStylesheet(armed);
    tableOfSide(1 - side)->setActiveStylesheet(false);

    const int before = game->nActions(half);
    // A click on the spare tile grows the half's count to cover it; for example, with five attacks
    // recorded, slot 5 makes the count six.
    if (index >= before)
        game->setNActions(half, index + 1);
    bool changed = false;
    // "Assist" without a result only arms the next player click: it is no team result
    if (!(type == eActionAssist))
        changed = game->setSpielerAngriffAction(half, index, side, game->get_Master(side),
                                                static_cast<eActionType>(selectedAngriffAction), true);
    BX_DB_Action *master = masterAction(currentTile);
    BX_DB_Action *finisher = master && master->spieler ? master->spieler->getAction(half, index) : nullptr;
    court->setActiveAction(master, finisher, true);
    updateSpielfeld(static_cast<eActionType>(selectedAngriffAction));
    // a recorded result takes the remembered attack kind
    if (master && master->action != eActionNone) {
        master->angriff = angriffType;
        if (finisher)
            finisher->angriff = angriffType;
    }
    // The tiles are rebuilt only when something was written or the count grew.
    if (changed || index >= before)
        rebuildAndReselect(side, index);
    tableTeam->on_clearOthers();
    tableGegner->on_clearOthers();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_spielerClicked(BX_DB_EntitySpielSpieler *pSpielSpieler,
                                                               const QPoint &globalPos)
{
    BX_DB_EntitySpiel *game = spiel();
    auto *sender = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *>(QObject::sender());
    // An armed result goes to the clicked player of the attacking side.
    if (selectedAngriffAction != eActionNone) {
        if (!game || !pSpielSpieler || !currentTile)
            return;
        const int half = currentTile->half;
        const int index = currentTile->index;
        const int side = currentTile->side;
        // A click in the defending side's table records nothing and only clears both tables'
        // selections.
        if (sender && sender != tableOfSide(side)) {
            tableTeam->on_clearOthers();
            tableGegner->on_clearOthers();
            return;
        }
        const int before = game->nActions(half);
        if (index >= before)
            game->setNActions(half, index + 1);
        const int result = selectedAngriffAction;
        const bool changed = game->setSpielerAngriffAction(half, index, side, pSpielSpieler,
                                                           static_cast<eActionType>(result), true);
        BX_DB_Action *master = game->get_Master(side) ? game->get_Master(side)->getAction(half, index) : nullptr;
        BX_DB_Action *own = pSpielSpieler->getAction(half, index);
        if (master && master->action != eActionNone) {
            master->angriff = angriffType;
            if (own)
                own->angriff = angriffType;
        }
        // After a throw the court marks the master and the thrower, and an assist is armed, so the
        // next player click names who passed.
        if (isThrow(result)) {
            court->setActiveAction(master, own, false);
            selectedAngriffAction = eActionAssist;
        } else {
            selectedAngriffAction = eActionNone;
        }
        if (changed || index >= before)
            rebuildAndReselect(side, index);
        tableTeam->on_clearOthers();
        tableGegner->on_clearOthers();
        return;
    }
    // An armed defence action goes to a player of the defending side, 1 - side.
    if (selectedAbwehrAction != eActionNone) {
        if (!game || !pSpielSpieler || !currentTile)
            return;
        const int half = currentTile->half;
        const int index = currentTile->index;
        const int side = currentTile->side;
        // Here only the defending side's table may record; a click in the other table only clears
        // the selections.
        if (sender && sender != tableOfSide(1 - side)) {
            tableTeam->on_clearOthers();
            tableGegner->on_clearOthers();
            return;
        }
        const int before = game->nActions(half);
        if (index >= before)
            game->setNActions(half, index + 1);
        const bool changed = game->setSpielerAbwehrAction(half, index, 1 - side, pSpielSpieler,
                                                          static_cast<eActionType>(selectedAbwehrAction));
        selectedAbwehrAction = eActionNone;
        if (changed || index >= before)
            rebuildAndReselect(side, index);
        tableTeam->on_clearOthers();
        tableGegner->on_clearOthers();
        return;
    }
    // With nothing armed, a click while recording opens the player's status popup; a click while
    // browsing only clears the selections.
    if (recording && pSpielSpieler)
        statusPopup()->showDialog(pSpielSpieler, globalPos);
    tableTeam->on_clearOthers();
    tableGegner->on_clearOthers();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_abwehrActionClicked(eActionType type)
{
    selectedAngriffAction = eActionNone;
    // This toggles like the result above, and picking a defence always disarms any result.
    selectedAbwehrAction = type == selectedAbwehrAction ? int(eActionNone) : int(type);
    BX_DB_EntitySpiel *game = spiel();
    if (!game || !currentTile)
        return;
    const int side = currentTile->side;
    if (selectedAbwehrAction != eActionNone) {
        // The defending table is highlighted, the attacking one not.
        tableOfSide(1 - side)->setActiveStylesheet(true);
        tableOfSide(side)->setActiveStylesheet(false);
    } else {
        tableTeam->setActiveStylesheet(false);
        tableGegner->setActiveStylesheet(false);
        // Picking none clears the defence action of every defending player at this slot.
        if (type == eActionNone) {
            bool changed = false;
            for (int i = 0; i < game->nSpieler(1 - side); ++i)
                changed = game->setSpielerAbwehrAction(currentTile->half, currentTile->index, 1 - side,
                                                       game->get_SpielSpieler(i, 1 - side), eActionNone)
                    || changed;
            if (changed)
                rebuildAndReselect(side, currentTile->index);
            else
                saveOrUpdate();
        }
    }
    tableTeam->on_clearOthers();
    tableGegner->on_clearOthers();
    court->setInactive(true);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_angriffTypeClicked(eAngriffType type)
{
    // The kind is remembered even without a game or tile and is given to the next recorded result.
    angriffType = type;
    BX_DB_EntitySpiel *game = spiel();
    if (!game || !currentTile)
        return;
    BX_DB_Action *master = masterAction(currentTile);
    // A tile without a recorded result keeps only the remembered kind and changes nothing in the
    // game.
    if (!master || master->action == eActionNone)
        return;
    master->angriff = type;
    if (master->spieler)
        if (BX_DB_Action *finisher = master->spieler->getAction(currentTile->half, currentTile->index))
            finisher->angriff = type;
    const int side = currentTile->side;
    const int index = currentTile->index;
    initActions();
    initActionWidget(tile(side, index), static_cast<eActionType>(selectedAngriffAction),
                     static_cast<eActionType>(selectedAbwehrAction));
    initActionScrollview();
    // The game's statistics are marked as needing a new count, and the game as changed.
    game->setStatsDirty();
    game->setChanged();
    saveOrUpdate();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_actionWidgetClicked(BX_UI_ViewWidget_SpielBodyAction *clicked)
{
    BX_DB_EntitySpiel *game = spiel();
    // Clicks on the current tile are ignored here, so its players' field status is not reset
    // again.
    if (!game || !clicked || clicked == currentTile)
        return;
    initActionWidget(clicked, eActionNone, eActionNone);
    // The players' field status is reset for the clicked slot before the tables are filled for the
    // new attacking side.
    game->resetSpielerFeldStatus(clicked->half, clicked->index, clicked->side, clicked->action, true);
    tableTeam->initTableView(teamIsAngriff());
    tableGegner->initTableView(gegnerIsAngriff());
    panel->clearActions();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::stepTo(BX_UI_ViewWidget_SpielBodyAction *target)
{
    // A null target, at either end of the strip, does nothing.
    if (!target)
        return;
    initActionWidget(target, eActionNone, eActionNone);
    tableTeam->on_clearOthers();
    tableGegner->on_clearOthers();
    panel->clearActions();
    // every step changes the attacking side
    for (BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table : {tableTeam, tableGegner}) {
        // The tables are flipped rather than refilled, since neighbouring slots belong to
        // alternate sides.
        table->flipIsAngriff();
        table->setActiveStylesheet(false);
    }
    initActionScrollview();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_leftClicked()
{
    stepTo(getPrevious());
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_rightClicked()
{
    stepTo(getNext());
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_activeActionChanged()
{
    // A change on the court marks the game changed and its statistics out of date.
    if (BX_DB_EntitySpiel *game = spiel()) {
        game->setStatsDirty();
        game->setChanged();
    }
    saveOrUpdate();
}

// --- halves and throw-off ---

void BX_UI_ViewWidget_SpielBodyAufzeichnung::selectFirstTileOf(int side)
{
    // An empty row leaves the selection as it is.
    if (BX_UI_ViewWidget_SpielBodyAction *first = tile(side, 0))
        on_actionWidgetClicked(first);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::switchHalf(int half)
{
    // Choosing the half already shown only checks its button again and rebuilds nothing.
    if (halbzeit == half) {
        (half == 0 ? ui->pushButtonHalbzeit1 : ui->pushButtonHalbzeit2)->setChecked(true);
        return;
    }
    halbzeit = half;
    updateControlButtons();
    initActions();
    // updateControlButtons has just set the throw-off buttons for the new half, so the side that
    // throws off in it gets its first tile selected.
    selectFirstTileOf(ui->pushButtonAnwurfTeam->isChecked() ? ownSide() : 1 - ownSide());
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_pushButtonHalbzeit1_clicked()
{
    switchHalf(0);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_pushButtonHalbzeit2_clicked()
{
    switchHalf(1);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::flipAnwurf(int selectSide)
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    // The throw-off flips between 0 and 1 through the games table model, and only when spielModel
    // is that model type.
    if (auto *model = qobject_cast<BX_DB_TableModelSpiel *>(spielModel))
        model->setAnwurf(game, game->anwurf() == 0 ? 1 : 0);
    updateControlButtons();
    initActions();
    selectFirstTileOf(selectSide);
    // the throw-off is a pending edit of the games table: it can be saved or discarded
    emit updateButtons();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_pushButtonAnwurfTeam_clicked()
{
    if (!spiel())
        return;
    // If the own side already throws off, the button is only checked again.
    if (ownThrowsOff(halbzeit)) {
        ui->pushButtonAnwurfTeam->setChecked(true);
        return;
    }
    flipAnwurf(ownSide());
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_pushButtonAnwurfGegner_clicked()
{
    if (!spiel())
        return;
    // If the opponent already throws off, the button is only checked again.
    if (!ownThrowsOff(halbzeit)) {
        ui->pushButtonAnwurfGegner->setChecked(true);
        return;
    }
    flipAnwurf(1 - ownSide());
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateControlButtons()
{
    // With no game the buttons stay as they were.
    if (!spiel())
        return;
    ui->pushButtonHalbzeit1->setChecked(halbzeit == 0);
    ui->pushButtonHalbzeit2->setChecked(halbzeit == 1);
    const bool own = ownThrowsOff(halbzeit);
    ui->pushButtonAnwurfTeam->setChecked(own);
    ui->pushButtonAnwurfGegner->setChecked(!own);
}

// --- showing a game ---

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::initWidget()
{
    // The game's rows may have been reloaded or discarded, which frees the
    // actions the tiles show: the tiles go before anything (the models' and
    // tables' refresh among them) can ask them for their texts. They wait
    // among the spares, shown, for the grid built below.
    releaseActions();
    // Both recording models load the current game before the tables are filled from them.
    if (modelHeim)
        modelHeim->updateSpiel();
    if (modelGast)
        modelGast->updateSpiel();
    BX_DB_EntitySpiel *game = spiel();
    // With no game, the spare tiles are hidden and nothing else is built.
    if (!game) {
        hideSpareTiles();
        return true;
    }
    // The own club's name goes on the own table and on the own throw-off button, whichever side it
    // plays on.
    const bool ownIsGuest = ownSide() == 1;
    BX_DB_Entity *own = ownIsGuest ? game->getGast() : game->getHeim();
    BX_DB_Entity *other = ownIsGuest ? game->getHeim() : game->getGast();
    tableTeam->setLabelName(clubName(own));
    setClubText(ui->pushButtonAnwurfTeam, clubName(own));
    tableGegner->setLabelName(clubName(other));
    setClubText(ui->pushButtonAnwurfGegner, clubName(other));
    updateControlButtons();
    // The tiles are built after the throw-off buttons are set, since the top side depends on the
    // throw-off.
    initActions();
    // selecting the first tile fills both player tables for it; they are
    // filled once, not before the selection too
    if (BX_UI_ViewWidget_SpielBodyAction *first = tile(topSide(), 0)) {
        on_actionWidgetClicked(first);
    } else {
        // An empty strip still fills both tables, with no attacking side.
        tableTeam->initTableView(teamIsAngriff());
        tableGegner->initTableView(gegnerIsAngriff());
    }
    updateSplitter();
    // Here the recording widgets are set up from the current mode; switchRecording passes true
    // instead.
    initAufzeichnungWidgets(false);
    return true;
}

// --- recording on and off ---

void BX_UI_ViewWidget_SpielBodyAufzeichnung::switchRecording(bool freezePanel)
{
    // The mode flips on each call; the button text follows it.
    recording = !recording;
    ui->pushButtonAufzeichnungStarten->setText(recording ? tr("Aufzeichnung beenden") : tr("Aufzeichnung starten"));
    // modeSwitching is set while the mode signal is sent and the widgets are rearranged, and
    // cleared after.
    modeSwitching = true;
    // Only the start button's path freezes the panel's resizing; deactivateAufzeichung passes
    // false.
    if (freezePanel)
        panel->setResizeFreezed(true);
    emit aufzeichnungModeChanged(recording);
    initAufzeichnungMode();
    modeSwitching = false;
    // the panel shown or hidden: the split between strip and area anew
    refit();
    // nothing is placed on the court while browsing
    if (!recording)
        court->setInactive(true);
    initAufzeichnungWidgets(true);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_pushButtonAufzeichnungStarten_clicked()
{
    switchRecording(true);
    // A new recording starts with the attack kind of the current tile's action, or with position
    // play when there is none.
    angriffType = currentTile && currentTile->action ? currentTile->action->angriff : int(eAngriffPosition);
    panel->setAngriffType(static_cast<eAngriffType>(angriffType));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::deactivateAufzeichung()
{
    // This only ends a running recording and never starts one.
    if (recording)
        switchRecording(false);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateLanguage()
{
    // retranslateUi puts back the form's texts, so the start button's text, which depends on the
    // mode, is set again below.
    ui->retranslateUi(this);
    ui->pushButtonAufzeichnungStarten->setText(recording ? tr("Aufzeichnung beenden") : tr("Aufzeichnung starten"));
    initStoppuhr();
    // The throw-off buttons take the clubs' names again, elided in the current font.
    if (BX_DB_EntitySpiel *game = spiel()) {
        const bool ownIsGuest = ownSide() == 1;
        setClubText(ui->pushButtonAnwurfTeam, clubName(ownIsGuest ? game->getGast() : game->getHeim()));
        setClubText(ui->pushButtonAnwurfGegner, clubName(ownIsGuest ? game->getHeim() : game->getGast()));
    }
    panel->updateLanguage();
    tableTeam->updateLanguage();
    tableGegner->updateLanguage();
    // the tables' labels name the clubs of the shown game, in every language
    if (BX_DB_EntitySpiel *game = spiel()) {
        const bool ownIsGuest = ownSide() == 1;
        tableTeam->setLabelName(clubName(ownIsGuest ? game->getGast() : game->getHeim()));
        tableGegner->setLabelName(clubName(ownIsGuest ? game->getHeim() : game->getGast()));
    }
    if (status)
        status->updateLanguage();
    // the attack tiles name the result, finisher and assist in words of the language
    updateTileTexts();
    // the header's, the tables' and the panel's texts ask for other room
    fitHeader();
    refit();
}
