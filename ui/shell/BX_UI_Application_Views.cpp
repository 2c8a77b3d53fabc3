// Switching the main view, and the main window as the hub where the header,
// the menu, the facade and the views meet.
#include "BX_UI_Application.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetClips.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_Toast.h"

#include <QApplication>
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
    const int mode = dataBase->getCurrent()->currentViewMode;
    if (mode == -1)
        return false;
    BX_UI_ViewWidget *view = views.value(mode);
    return !view || view->mayBeChanged();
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
    if (previous != -1) {
        // the same view again, or a view that keeps the user: the header
        // shows the view that is really current, nothing else changes
        if (previous == mode || !mayBeChanged()) {
            if (header)
                header->activateToolButton();
            return;
        }
    }

    current->currentViewMode = mode;
    if (header)
        header->activateToolButton();
    setSizePolicies();

    // the clip panel is stretched in the video tool only
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const bool clipsWanted = mode == eViewVideoTool;
    if (sizing->isClipsStretched() != clipsWanted)
        sizing->setClipsStretched(clipsWanted, initialized);
    if (!initialized && stackedWidget)
        placeLowerAreas(size()); // the clip panel takes its new width without an animation

    if (explorer)
        explorer->initWidget();
    if (BX_UI_ViewWidget *view = views.value(mode))
        view->initWidget();
    if (BX_UI_ViewWidget *videoTool = views.value(eViewVideoTool))
        videoTool->interruptVideoPlayer(eViewMode(previous));
    if (stackedWidget && mode < stackedWidget->count())
        stackedWidget->setCurrentIndex(mode);
    if (clips) {
        clips->initViewMode();
        // without an animation the panel takes its stretch state at once
        if (!initialized)
            clips->on_animationFinished();
    }

    // a switch away from no view (start-up, database switch) writes nothing
    if (previous != -1)
        current->writeSettings();
}

void BX_UI_Application::on_showMenu()
{
    if (mainMenu->isVisible()) {
        mainMenu->on_hideMenu();
        return;
    }
    emit dataBase->killAllMenus();
    mainMenu->showMenu(header->settingsMenuPoint());
}

void BX_UI_Application::on_showToast(const QString &message)
{
    const QRect area(x() + stackedWidget->x(), y() + stackedWidget->y(), stackedWidget->width(),
                     stackedWidget->height());
    const int px = int(0.018 * dataBase->getSizing()->smallDimensionLength());
    auto *toast = new BX_Util_Toast(message, px, area, 3000);
    connect(dataBase, &BX_DataBase::killAllToasts, toast, &BX_Util_Toast::on_timeout);
}

void BX_UI_Application::on_remove_entity(BX_DB_Entity *entity)
{
    // compared only: the entity may be gone already
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        it.value()->removeCurrentEntity(entity);
    if (clips)
        clips->removeCurrentEntity(entity);
}

void BX_UI_Application::on_explorerItemClicked(BX_UI_ExplorerItem *item)
{
    BX_UI_ViewWidget *view = views.value(dataBase->getCurrent()->currentViewMode);
    if (!view)
        return;
    if (!view->explorerItemClicked(item) && explorer)
        explorer->fallBack();
}

void BX_UI_Application::on_treeRefreshed()
{
    if (BX_UI_ViewWidget *view = views.value(dataBase->getCurrent()->currentViewMode))
        view->initWidget();
}

void BX_UI_Application::on_refreshMainWidget()
{
    if (BX_UI_ViewWidget *view = views.value(dataBase->getCurrent()->currentViewMode))
        view->refreshWidget();
}

void BX_UI_Application::on_languageChanged()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // header, explorer, clip panel and menu, then the views in key order and
    // the kept dialogs
    header->updateLanguage();
    if (explorer)
        explorer->updateLanguage();
    if (clips)
        clips->updateLanguage();
    mainMenu->updateLanguage();
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        it.value()->updateLanguage();
    updateDialogLanguage();
    QApplication::restoreOverrideCursor();
}
