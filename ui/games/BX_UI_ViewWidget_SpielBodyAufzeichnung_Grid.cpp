// The attack strip of the live recording page: one row of tiles per side,
// the throw-off side on top, attack numbers above, club names at the left,
// a spare tile at the end of each row; the playing order through it and
// the scrolling that keeps the selected tile in view.
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAufzeichnung.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"
#include "BX_Util_Forms.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

int BX_UI_ViewWidget_SpielBodyAufzeichnung::stylePx() const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 14;
    return int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex()));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::clearActions()
{
    releaseActions();
    hideSpareTiles();
}

// The tiles and number labels leave the grid for the spares, holding no
// action: the next grid takes them again instead of building, styling and
// polishing new widgets (a game of 1,700 actions had the strip rebuilt on
// every open and every return to the page).
void BX_UI_ViewWidget_SpielBodyAufzeichnung::releaseActions()
{
    for (QLabel *label : std::as_const(numberLabels))
        gridLayout->removeWidget(label);
    spareNumberLabels += numberLabels;
    numberLabels.clear();
    for (auto *row : {&tilesTeam, &tilesGegner}) {
        for (BX_UI_ViewWidget_SpielBodyAction *tile : std::as_const(*row)) {
            gridLayout->removeWidget(tile);
            tile->action = nullptr;
            tile->selected = false;
        }
        spareTiles += *row;
        row->clear();
    }
    currentTile = nullptr;
    // nobody may keep using a tile that left the grid until the next selection hands out one
    panel->setCurrentActionWidget(nullptr);
    tableTeam->setCurrentActionWidget(nullptr);
    tableGegner->setCurrentActionWidget(nullptr);
    court->setActiveAction(nullptr, nullptr, true);
    gridGame = nullptr;
    while (QLayoutItem *item = gridLayout->takeAt(0)) {
        if (QWidget *widget = item->widget(); widget && widget != labelTeam && widget != labelGegner)
            delete widget;
        delete item;
    }
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::hideSpareTiles()
{
    for (BX_UI_ViewWidget_SpielBodyAction *tile : std::as_const(spareTiles))
        if (!tile->isHidden())
            tile->hide();
    for (QLabel *label : std::as_const(spareNumberLabels))
        if (!label->isHidden())
            label->hide();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initActions()
{
    if (refreshActions())
        return;
    releaseActions();
    BX_DB_EntitySpiel *game = spiel();
    if (!game) {
        hideSpareTiles();
        return;
    }
    const int own = ownSide();
    const int other = 1 - own;
    BX_DB_EntitySpielSpieler *ownMaster = game->get_Master(own);
    BX_DB_EntitySpielSpieler *otherMaster = game->get_Master(other);
    const bool ownFirst = ownThrowsOff(halbzeit);

    delete labelTeam;
    delete labelGegner;
    labelTeam = BX_Util_Forms::createLabel(clubName(game->getHeim()), 8, true, Qt::black, 0);
    labelGegner = BX_Util_Forms::createLabel(clubName(game->getGast()), 8, true, Qt::black, 0);
    // the label of the side that throws off goes on top
    const bool homeFirst = (ownFirst ? own : other) == 0;
    gridLayout->addWidget(homeFirst ? labelTeam : labelGegner, 1, 0);
    gridLayout->addWidget(homeFirst ? labelGegner : labelTeam, 2, 0);
    const int px = stylePx();
    for (QLabel *label : {labelTeam, labelGegner}) {
        label->setStyleSheet(BX_Util_StyleSheet::label(px));
        label->installEventFilter(scroll);
    }

    const int n = std::min(ownMaster ? ownMaster->nActions(halbzeit) : 0, otherMaster ? otherMaster->nActions(halbzeit) : 0);
    for (int k = 1; k <= n + 1; ++k)
        addNumberLabel(k, px);
    for (int i = 0; i <= n; ++i) {
        addTile(tilesTeam, i < n && ownMaster ? ownMaster->getAction(halbzeit, i) : emptyTeam.get(), i, own, ownFirst,
                ownFirst ? 1 : 2, px);
        addTile(tilesGegner, i < n && otherMaster ? otherMaster->getAction(halbzeit, i) : emptyGegner.get(), i, other,
                !ownFirst, ownFirst ? 2 : 1, px);
    }
    placeSpacers(n);
    hideSpareTiles();
    gridGame = game;
    gridHalf = halbzeit;
    gridOwnSide = own;
    gridOwnFirst = ownFirst;
}

BX_UI_ViewWidget_SpielBodyAction *BX_UI_ViewWidget_SpielBodyAufzeichnung::addTile(
    QList<BX_UI_ViewWidget_SpielBodyAction *> &row, BX_DB_Action *action, int index, int side, bool throwOff,
    int gridRow, int px)
{
    BX_UI_ViewWidget_SpielBodyAction *tile = spareTiles.isEmpty() ? nullptr : spareTiles.takeLast();
    if (tile) {
        tile->action = action;
        tile->half = halbzeit;
        tile->index = index;
        tile->side = side;
        tile->throwOff = throwOff;
        tile->selected = false;
    } else {
        // made inside the strip's content, where the grid keeps it: no second
        // polish for a new parent
        tile = new BX_UI_ViewWidget_SpielBodyAction(dataBase, action, halbzeit, index, side, throwOff,
                                                    scroll->contentWidget);
        connect(tile, &BX_UI_ViewWidget_SpielBodyAction::clicked, this,
                &BX_UI_ViewWidget_SpielBodyAufzeichnung::on_actionWidgetClicked);
        tile->installEventFilter(scroll);
    }
    tile->updateAction();
    tile->updateAnwurf();
    tile->updateSelection();
    BX_Util_StyleSheet::apply(tile, BX_Util_StyleSheet::label(px));
    row << tile;
    gridLayout->addWidget(tile, gridRow, index + 1);
    if (tile->isHidden())
        tile->show();
    return tile;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::addNumberLabel(int number, int px)
{
    QLabel *label = spareNumberLabels.isEmpty() ? nullptr : spareNumberLabels.takeLast();
    if (label) {
        label->setText(QStringLiteral("%1").arg(number));
    } else {
        label = BX_Util_Forms::createLabel(QStringLiteral("%1").arg(number), 8, true, Qt::black, 0);
        label->installEventFilter(scroll);
    }
    BX_Util_StyleSheet::apply(label, BX_Util_StyleSheet::label(px));
    numberLabels << label;
    gridLayout->addWidget(label, 0, number);
    if (label->isHidden())
        label->show();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::placeSpacers(int n)
{
    for (int i = gridLayout->count() - 1; i >= 0; --i)
        if (gridLayout->itemAt(i)->spacerItem())
            delete gridLayout->takeAt(i);
    // Height beyond the rows' goes below them, into the room the strip keeps
    // for its sideways bar: the bar coming and going moves no tile under the
    // coach's finger.
    gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, n + 2);
    gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::refreshActions()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game || game != gridGame || halbzeit != gridHalf || ownSide() != gridOwnSide
        || ownThrowsOff(halbzeit) != gridOwnFirst || tilesTeam.isEmpty() || tilesGegner.size() != tilesTeam.size())
        return false;
    const int own = gridOwnSide;
    BX_DB_EntitySpielSpieler *ownMaster = game->get_Master(own);
    BX_DB_EntitySpielSpieler *otherMaster = game->get_Master(1 - own);
    if (!ownMaster || !otherMaster)
        return false;
    const int n = std::min(ownMaster->nActions(halbzeit), otherMaster->nActions(halbzeit));
    const int shown = tilesTeam.size() - 1;
    if (n < shown)
        return false;
    // as after a rebuild: no tile selected, nobody holds the old selection
    if (currentTile) {
        currentTile->selected = false;
        currentTile->updateSelection();
    }
    currentTile = nullptr;
    panel->setCurrentActionWidget(nullptr);
    tableTeam->setCurrentActionWidget(nullptr);
    tableGegner->setCurrentActionWidget(nullptr);
    court->setActiveAction(nullptr, nullptr, true);
    for (int i = 0; i <= shown; ++i) {
        tilesTeam[i]->action = i < n ? ownMaster->getAction(halbzeit, i) : emptyTeam.get();
        tilesGegner[i]->action = i < n ? otherMaster->getAction(halbzeit, i) : emptyGegner.get();
        tilesTeam[i]->updateAction();
        tilesGegner[i]->updateAction();
    }
    const int px = stylePx();
    for (int k = shown + 2; k <= n + 1; ++k)
        addNumberLabel(k, px);
    for (int i = shown + 1; i <= n; ++i) {
        addTile(tilesTeam, i < n ? ownMaster->getAction(halbzeit, i) : emptyTeam.get(), i, own, gridOwnFirst,
                gridOwnFirst ? 1 : 2, px);
        addTile(tilesGegner, i < n ? otherMaster->getAction(halbzeit, i) : emptyGegner.get(), i, 1 - own,
                !gridOwnFirst, gridOwnFirst ? 2 : 1, px);
    }
    placeSpacers(n);
    return true;
}

BX_UI_ViewWidget_SpielBodyAction *BX_UI_ViewWidget_SpielBodyAufzeichnung::getPrevious() const
{
    if (!spiel() || !currentTile)
        return nullptr;
    const int f = currentTile->throwOff ? 1 : 0;
    const int index = currentTile->index - f;
    if (index < 0)
        return nullptr;
    return rowOfSide(1 - currentTile->side).value(index, nullptr);
}

BX_UI_ViewWidget_SpielBodyAction *BX_UI_ViewWidget_SpielBodyAufzeichnung::getNext() const
{
    if (!spiel() || !currentTile)
        return nullptr;
    const int f = currentTile->throwOff ? 1 : 0;
    const int index = currentTile->index + (1 - f);
    return rowOfSide(1 - currentTile->side).value(index, nullptr);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initActionScrollview()
{
    QScrollBar *bar = scroll->horizontalScrollBar();
    if (!bar || bar->maximum() == 0 || !currentTile)
        return;
    const int x = currentTile->x();
    if (currentTile->index >= 1 && x == 0) {
        // the new tile is not laid out yet: scroll once the layout has run
        scrollPending = true;
        return;
    }
    int w = currentTile->width();
    for (const auto *row : {&tilesTeam, &tilesGegner})
        if (const BX_UI_ViewWidget_SpielBodyAction *other = row->value(currentTile->index, nullptr))
            w = std::max(w, other->width());
    const int width = scroll->width();
    const int v = bar->value();
    const int right = x + w + 75 - width;
    const int left = x <= 75 ? 0 : x - 75;
    if (v < right)
        bar->setValue(right);
    if (v > left)
        bar->setValue(left);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_scrollbarChanged()
{
    // the strip came to hold more attacks than it shows, or all of them
    // again: the sideways bar's room is kept or given back
    if (stripScrolls() != stripBarKept) {
        stripBarKept = stripScrolls();
        refit();
    }
    if (!scrollPending)
        return;
    scrollPending = false;
    if (QScrollBar *bar = scroll->horizontalScrollBar())
        bar->setValue(bar->maximum());
}

int BX_UI_ViewWidget_SpielBodyAufzeichnung::scrollViewHeight() const
{
    const int px = std::max(1, stylePx());
    if (labelTeam && labelGegner) {
        if (!numberLabels.isEmpty() && !tilesTeam.isEmpty()) {
            QFont font = numberLabels.first()->font();
            font.setPixelSize(px);
            return 7 * QFontMetrics(font).height() + 97;
        }
        return int(10.5 * QFontMetrics(labelTeam->font()).height());
    }
    QFont font;
    font.setPixelSize(px);
    return int(10.5 * QFontMetrics(font).height());
}
