#pragma once
// Steps a coach takes in the real main window on the club fixture before a
// game's pages show anything: a game of the men's team chosen in the
// explorer, another language chosen.
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"

namespace BX_TestGames {

// the stored game with the id, the fixture's first game for 0
inline BX_DB_EntitySpiel *fixtureGame(const BX_Test::Journey &journey, int id = 0)
{
    return static_cast<BX_DB_EntitySpiel *>(
        journey.dataBase()->getTableModel(eEntitySpiel)->getEntity(id ? id : journey.fixture().firstGame));
}

inline BX_DB_Entity *mensTeam(const BX_Test::Journey &journey)
{
    return journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
}

// the game (the first for 0) clicked under the men's team in the explorer
inline void chooseGame(const BX_Test::Journey &journey, int id = 0)
{
    BX_UI_ExplorerItem item(fixtureGame(journey, id), mensTeam(journey), nullptr);
    journey.window()->on_explorerItemClicked(&item);
}

// what the switch's timer runs, at once and only once: left running, the
// timer re-translates the window a second time whenever the machine lets 10 ms
// pass, in the middle of a later step
inline void switchLanguage(const BX_Test::Journey &journey, eLanguageType language)
{
    journey.dataBase()->getTranslator()->setLanguage(language);
    journey.dataBase()->getTranslator()->timer.stop();
    journey.window()->on_languageChanged();
}

} // namespace BX_TestGames
