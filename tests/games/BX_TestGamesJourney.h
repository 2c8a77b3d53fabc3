#pragma once
// The games list of the real main window on the club fixture, reached as a
// coach reaches it: the games view from the header, the men's team from the
// explorer. The journeys that edit the list share its steps: a game's time
// typed in its cell, a game taken out with the side panel's minus.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_TableView.h"

#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace BX_TestGames {

struct GamesListJourney
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Spiel *view = nullptr;
    BX_UI_ViewWidget_TableView *table = nullptr;
    QAbstractItemModel *shown = nullptr;
    // the stored ids of the men's first game (20.09.2025) and last game (18.10.2025)
    QString firstGame;
    QString lastGame;

    // false when the window did not start or the fixture lacks either game
    bool start()
    {
        BX_TestTeam::registerTypes();
        if (!journey.start())
            return false;
        firstGame = gameOn(QStringLiteral("20.09.2025"));
        lastGame = gameOn(QStringLiteral("18.10.2025"));
        return !firstGame.isEmpty() && !lastGame.isEmpty();
    }

    QStringList file(const QString &sql) const { return BX_TestTeam::fileRows(journey.databasePath(), sql); }
    // the stored id of the fixture's game on the date ("dd.MM.yyyy")
    QString gameOn(const QString &date) const
    {
        return file(QStringLiteral("SELECT id FROM spiel_termin WHERE datum = '%1'").arg(date)).value(0);
    }

    // false when the view is not shown after the header click
    bool openMensGames()
    {
        journey.clickHeader(eViewSpiele);
        view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        if (!view || !view->isVisible())
            return false;
        BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
        BX_UI_ExplorerItem item(team, nullptr, nullptr);
        journey.window()->on_explorerItemClicked(&item);
        table = view->body()->gamesTable();
        shown = table->model();
        return true;
    }

    // the list row of the game on the date, -1 when none shows it
    int rowOf(const QString &date) const
    {
        for (int r = 0; r < shown->rowCount(); ++r)
            if (shown->index(r, BX_DB_ViewModelSpiele::eDatum).data().toString() == date)
                return r;
        return -1;
    }
    QString shownTime(const QString &date) const
    {
        return shown->index(rowOf(date), BX_DB_ViewModelSpiele::eUhrzeit).data().toString();
    }
    QPointF cellPoint(int row, int column) const
    {
        return QPointF(table->visualRect(shown->index(row, column)).center());
    }

    // A double tap on the game's time opens its editor; the time is typed
    // and Return pressed. False when no editor opened. The delegate commits
    // the editor once the event loop runs.
    bool typeTime(int row, const QTime &time)
    {
        view->body()->on_mouseDoubleClicked(cellPoint(row, BX_DB_ViewModelSpiele::eUhrzeit));
        auto *editor = table->findChild<QTimeEdit *>();
        if (!editor)
            return false;
        editor->setTime(time);
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    }

    // the game is selected and removed with the side panel's minus
    void removeGame(int row)
    {
        view->body()->on_mouseClicked(cellPoint(row, BX_DB_ViewModelSpiele::eGast));
        emit journey.dataBase()->minusClicked();
    }

    QPushButton *acceptButton() const { return view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")); }
};

}
