#pragma once
// The team view in the real main window on the club fixture: selecting
// through the main window's explorer entry, reading the file through a
// connection of its own, and the players of the men's squad.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Team.h"
#include "BX_UI_ViewWidget_TeamBody.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>
#include <QUuid>
#include <memory>

#include "../dialogs/BX_TestDialogsFixture.h"

namespace BX_TestTeam {

using BX_TestDialogs::registerTypes;

using BX_Test::fileRows;

// The fixture opened in the main window with the team view shown.
struct TeamView
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Team *view = nullptr;
    BX_UI_ViewWidget_TeamBody *body = nullptr;

    bool start(int width = 1366, int height = 768)
    {
        if (!journey.start(width, height))
            return false;
        journey.clickHeader(eViewTeams);
        view = qobject_cast<BX_UI_ViewWidget_Team *>(journey.window()->view(eViewTeams));
        body = view ? view->body() : nullptr;
        return body != nullptr && journey.dataBase()->getCurrent()->currentViewMode == eViewTeams;
    }

    BX_DataBase *db() const { return journey.dataBase(); }
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db()->getTableModel(kind)->getEntity(id); }
    BX_DB_Entity *team() const { return entity(eEntityTeam, journey.fixture().teamHerren); }

    // an explorer click through the main window, as the explorer sends it
    void select(BX_DB_Entity *entity, BX_DB_Entity *parent = nullptr, BX_DB_Entity *extra = nullptr)
    {
        BX_UI_ExplorerItem item(entity, parent, extra);
        journey.window()->on_explorerItemClicked(&item);
    }
    bool clickedAnswer(BX_DB_Entity *entity, BX_DB_Entity *parent = nullptr)
    {
        BX_UI_ExplorerItem item(entity, parent, nullptr);
        return view->explorerItemClicked(&item);
    }

    QStringList file(const QString &sql) const { return fileRows(journey.databasePath(), sql); }

    // the squad rows shown (not hidden), column 0, in table order
    QStringList shownNames() const
    {
        QStringList names;
        QTableView *table = body->squadTable();
        QAbstractItemModel *model = table->model();
        if (!model)
            return names;
        for (int r = 0; r < model->rowCount(); ++r)
            if (!table->isRowHidden(r))
                names << model->index(r, 0).data().toString();
        return names;
    }
    int proxyRowOf(const QString &name) const
    {
        QAbstractItemModel *model = body->squadTable()->model();
        for (int r = 0; model && r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString() == name)
                return r;
        return -1;
    }
    // a tap on the row of the table, as the gesture table reports it
    void tapRow(int proxyRow)
    {
        QTableView *table = body->squadTable();
        body->on_mouseClicked(table->visualRect(table->model()->index(proxyRow, 0)).center());
    }
    // the first player of the men's squad in the file, by name
    QString squadPlayer(int k) const
    {
        return file(QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                   "WHERE ts.team = %1 ORDER BY s.id")
                        .arg(journey.fixture().teamHerren))
            .value(k);
    }
    int playerId(const QString &name) const
    {
        for (int id = 1; id <= 400; ++id) {
            BX_DB_Entity *p = entity(eEntitySpieler, id);
            if (p && QString(p->name()) == name)
                return id;
        }
        return 0;
    }
};

}
