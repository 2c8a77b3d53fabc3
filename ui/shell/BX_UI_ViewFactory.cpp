/*
 * Maps each main view mode to the view widget built for it. create first looks in a process-wide
 * override table filled by setCreator, and a mode found there is built by that creator. Otherwise
 * a switch builds the program's own view for the six known modes, and any other mode yields null.
 * resetCreators empties the table so the built-in creators apply again.
 */
#include "BX_UI_ViewFactory.h"

#include "BX_UI_ViewWidget_Playbook.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_Team.h"
#include "BX_UI_ViewWidget_WebBrowser.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_VideoTool.h"

#include <QMap>

namespace {

// The program's creators, one per view mode.
BX_UI_ViewWidget *createTeams(BX_DataBase *db, QWidget *parent) { return new BX_UI_ViewWidget_Team(db, parent); }
BX_UI_ViewWidget *createTermine(BX_DataBase *db, QWidget *parent) { return new BX_UI_ViewWidget_Termin(db, parent); }
BX_UI_ViewWidget *createSpiele(BX_DataBase *db, QWidget *parent) { return new BX_UI_ViewWidget_Spiel(db, parent); }
BX_UI_ViewWidget *createPlaybook(BX_DataBase *db, QWidget *parent) { return new BX_UI_ViewWidget_Playbook(db, parent); }
BX_UI_ViewWidget *createVideoTool(BX_DataBase *db, QWidget *parent, BX_UI_VideoToolClipPanel *clipPanel)
{
    return new BX_UI_ViewWidget_VideoTool(db, clipPanel, parent);
}
BX_UI_ViewWidget *createWebBrowser(BX_DataBase *db, QWidget *parent)
{
    return new BX_UI_ViewWidget_WebBrowser(db, parent);
}

// One table for the whole process, built on its first use. An entry stays until resetCreators
// runs, so a creator set once changes every later create for that mode.
QMap<int, BX_UI_ViewFactory::Creator> &overrides()
{
    static QMap<int, BX_UI_ViewFactory::Creator> map;
    return map;
}

}

BX_UI_ViewWidget *BX_UI_ViewFactory::create(eViewMode mode, BX_DataBase *dataBase, QWidget *parent,
                                             BX_UI_VideoToolClipPanel *clipPanel)
{
    // An override gets only the database and the parent. For the video tool mode the clip panel is
    // not passed on.
    if (const auto it = overrides().constFind(int(mode)); it != overrides().constEnd())
        return it.value()(dataBase, parent);
    switch (mode) {
    case eViewTeams: return createTeams(dataBase, parent);
    case eViewTermine: return createTermine(dataBase, parent);
    case eViewSpiele: return createSpiele(dataBase, parent);
    case eViewPlaybook: return createPlaybook(dataBase, parent);
    case eViewVideoTool: return createVideoTool(dataBase, parent, clipPanel);
    case eViewWebBrowser: return createWebBrowser(dataBase, parent);
    // Any mode outside the six cases gets null, and the caller has to cope with that.
    default: return nullptr;
    }
}

void BX_UI_ViewFactory::setCreator(eViewMode mode, Creator creator)
{
    // QMap::insert replaces an earlier creator for the same mode, so the last one set wins.
    overrides().insert(int(mode), std::move(creator));
}

void BX_UI_ViewFactory::resetCreators()
{
    overrides().clear();
}
