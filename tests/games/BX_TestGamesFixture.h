#pragma once
// The game pages on the small league of the games-view tests: game 1 (team 1
// at home against team 2; home Anna 1, Bea 7, Cara 9; guest Dora 12, Eva 5)
// chosen under one of its teams, and helpers to reach the cells of a half's
// grid as the table shows them.
#include "../database/BX_TestGameFixture.h"

#include "BX_DB_Action.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"
#include "BX_TestSupport.h"
#include "BX_DB_Current.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeit.h"
#include "BX_UI_ViewWidget_SpielBodyHalbzeiten.h"

#include <QItemSelectionModel>
#include <QPushButton>

#include <memory>

namespace BX_TestGames {

inline void registerTypes()
{
    qRegisterMetaType<BX_DB_Entity *>("BX_DB_Entity*");
    qRegisterMetaType<eSignalType>("eSignalType");
    qRegisterMetaType<eActionType>("eActionType");
}

// the row of a side's player by name, null when none
inline BX_DB_EntitySpielSpieler *player(BX_DB_EntitySpiel *game, int side, const QString &name)
{
    for (int i = 0; i < game->nSpieler(side); ++i) {
        BX_DB_EntitySpielSpieler *row = game->get_SpielSpieler(i, side);
        const BX_DB_Entity *person = row ? row->getSpieler() : nullptr;
        if (person && QString(person->name()) == name)
            return row;
    }
    return nullptr;
}

// The evaluation page on its own, offscreen: game 1 chosen under team 1
// (home) or 2; the fixture opened and the page made and shown on the first
// call, the page filled on every call. The event loop is left to the test.
struct EvaluationPage
{
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_SpielBodyAuswertung> page;

    bool showGame(int team)
    {
        if (!page) {
            if (!fixture.open())
                return false;
            fixture.db->getCurrent()->currentSpielView = 3;
        }
        if (!fixture.selectGame(1, team))
            return false;
        if (!page) {
            page = std::make_unique<BX_UI_ViewWidget_SpielBodyAuswertung>(fixture.db.get(), nullptr);
            page->resize(1400, 900);
            page->show();
        }
        return page->initWidget();
    }
};

// A half editor of game 1 shown offscreen, chosen under team 1 (home) or 2.
struct HalfPage
{
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_SpielBodyHalbzeit> page;
    BX_DB_EntitySpiel *game = nullptr;
    int half = 0;

    bool open(int team = 1, int onHalf = 0)
    {
        half = onHalf;
        if (!fixture.open())
            return false;
        game = fixture.selectGame(1, team);
        fixture.db->getCurrent()->currentSpielView = half + 1;
        page = std::make_unique<BX_UI_ViewWidget_SpielBodyHalbzeit>(fixture.db.get(), half, nullptr);
        page->resize(1400, 900);
        page->show();
        return game != nullptr;
    }
    BX_DB_ViewModelSpieleHalbzeit *model() const
    {
        return qobject_cast<BX_DB_ViewModelSpieleHalbzeit *>(
            fixture.db->getViewModel(half ? eViewSpieleHalbzeit2 : eViewSpieleHalbzeit1));
    }
    QAbstractItemModel *shown() const { return page->tableView()->model(); }
    // the table cell of a view-model cell
    QModelIndex cell(int sourceRow, int column) const
    {
        auto *proxy = qobject_cast<BX_DB_SortTableModel *>(shown());
        return proxy->mapFromSource(proxy->sourceModel()->index(sourceRow, column));
    }
    // selects exactly these view-model cells, as the rubber band leaves them
    QList<QModelIndex> select(const QList<QPair<int, int>> &cells) const
    {
        QItemSelectionModel *selection = page->tableView()->selectionModel();
        selection->clearSelection();
        QList<QModelIndex> shownCells;
        for (const auto &c : cells) {
            const QModelIndex index = cell(c.first, c.second);
            selection->select(index, QItemSelectionModel::Select);
            shownCells << index;
        }
        return shownCells;
    }
    QPointF centre(int sourceRow, int column) const
    {
        return QPointF(page->tableView()->visualRect(cell(sourceRow, column)).center());
    }
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(QLatin1String(name)); }
};

}
