// Switching the main view: what the frame itself does on a switch. The
// header, the explorer, the clip panel and the views add their steps as
// they take their places in the window.
#include "BX_UI_Application.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"

#include <QStackedWidget>

void BX_UI_Application::on_viewTeams()
{
    switchView(eViewTeams);
}

void BX_UI_Application::on_viewTermine()
{
    switchView(eViewTermine);
}

void BX_UI_Application::on_viewSpiele()
{
    switchView(eViewSpiele);
}

void BX_UI_Application::on_viewPlaybook()
{
    switchView(eViewPlaybook);
}

void BX_UI_Application::on_viewVideoTool()
{
    switchView(eViewVideoTool);
}

void BX_UI_Application::on_viewWebBrowser()
{
    switchView(eViewWebBrowser);
}

bool BX_UI_Application::mayBeChanged()
{
    if (dataBase->getCurrent()->currentViewMode == -1)
        return false;
    // the current view's own answer once the views exist
    return true;
}

void BX_UI_Application::setSizePolicies()
{
    const int mode = dataBase->getCurrent()->currentViewMode;
    for (auto it = views.cbegin(); it != views.cend(); ++it) {
        if (it.key() == mode)
            it.value()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        else
            it.value()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

void BX_UI_Application::switchView(int mode)
{
    BX_DB_Current *current = dataBase->getCurrent();
    const int previous = current->currentViewMode;
    if (previous == mode)
        return;
    if (previous != -1 && !mayBeChanged())
        return;

    current->currentViewMode = mode;
    setSizePolicies();

    // the clip panel is stretched in the video tool only
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const bool clipsWanted = mode == eViewVideoTool;
    if (sizing->isClipsStretched() != clipsWanted)
        sizing->setClipsStretched(clipsWanted, initialized);
    if (!initialized && stackedWidget)
        placeLowerAreas(size());

    if (stackedWidget && mode < stackedWidget->count())
        stackedWidget->setCurrentIndex(mode);

    // a switch away from no view (start-up, database switch) writes nothing
    if (previous != -1)
        current->writeSettings();
}
