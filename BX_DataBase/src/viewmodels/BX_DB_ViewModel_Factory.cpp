// The factory of the view models. Each view model class plugs in here with
// its creator; the facade and every other caller only call createViewModel.
#include "BX_DB_ViewModel.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"
#include "BX_DB_ViewModelSpieleAuswertung.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_DB_ViewModelTeamsAnwesenheit.h"
#include "BX_DB_ViewModelTeamsStatistik.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_DB_ViewModelVideoClips.h"
#include "BX_DB_ViewModelVideoTool.h"

#include <map>

namespace {

using Creator = BX_DB_ViewModel::Creator;

bool mayHaveModel(eViewMode mode)
{
    // a mode read from the settings may be anything (eViewMode's fixed int
    // type keeps it defined): the range is checked before any lookup
    const int value = static_cast<int>(mode);
    return value >= 0 && value < eViewCount && value != eViewWebBrowser;
}

// The creators of the view model classes of the program, by view mode.
// Add one entry per class, for example
//   { eViewTeams, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelTeams(db, p); } },
// and for the two-sided and two-half models the side or half as the further
// constructor argument (recording home 0 / guest 1, half-time 0 / 1).
std::map<eViewMode, Creator> builtInCreators()
{
    return {
        { eViewSpiele, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelSpiele(db, p); } },
        { eViewSpieleAufzeichnungHeim, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelSpieleAufzeichnung(db, 0, p); } },
        { eViewSpieleAufzeichnungGast, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelSpieleAufzeichnung(db, 1, p); } },
        { eViewSpieleHalbzeit1, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelSpieleHalbzeit(db, 0, p); } },
        { eViewSpieleHalbzeit2, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelSpieleHalbzeit(db, 1, p); } },
        { eViewSpieleAuswertung, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelSpieleAuswertung(db, p); } },
        { eViewTeams, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelTeams(db, p); } },
        { eViewTermine, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelTermine(db, p); } },
        { eViewTeamsAnwesenheit, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelTeamsAnwesenheit(db, p); } },
        { eViewTeamsStatistik, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelTeamsStatistik(db, p); } },
        { eViewPlaybook, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelPlaybook(db, p); } },
        { eViewVideoTool, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelVideoTool(db, p); } },
        { eViewVideoClips, [](BX_DataBase *db, QObject *p) { return new BX_DB_ViewModelVideoClips(db, p); } },
    };
}

std::map<eViewMode, Creator> &creators()
{
    static std::map<eViewMode, Creator> table = builtInCreators();
    return table;
}

}

BX_DB_ViewModel *BX_DB_ViewModel::createViewModel(BX_DataBase *dataBase, eViewMode mode, QObject *parent)
{
    if (!mayHaveModel(mode))
        return nullptr;
    const auto found = creators().find(mode);
    if (found == creators().end() || !found->second)
        return nullptr;
    BX_DB_ViewModel *model = found->second(dataBase, parent);
    // a creator that builds the model of another mode is a wiring fault
    if (model && model->getViewMode() != mode) {
        delete model;
        return nullptr;
    }
    return model;
}

bool BX_DB_ViewModel::registerViewModel(eViewMode mode, const Creator &creator, Creator *previous)
{
    if (!mayHaveModel(mode))
        return false;
    auto &table = creators();
    if (previous) {
        const auto found = table.find(mode);
        *previous = found == table.end() ? Creator() : found->second;
    }
    if (creator)
        table[mode] = creator;
    else
        table.erase(mode);
    return true;
}

bool BX_DB_ViewModel::hasViewModel(eViewMode mode)
{
    if (!mayHaveModel(mode))
        return false;
    const auto found = creators().find(mode);
    return found != creators().end() && static_cast<bool>(found->second);
}
