// The explorer panel in the main window: where it is made and what meets it.
#include "BX_UI_Application.h"

#include "BX_DB_EntityClip.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetExplorer.h"

void BX_UI_Application::createExplorer()
{
    // the panel installs the window as its event filter (dragging its border)
    explorer = new BX_UI_WidgetExplorer(dataBase, this, this);
    explorer->setObjectName(QStringLiteral("explorer"));
}

// Must run after createExplorer and after the views map is filled, because explorer is used
// without a null check and only the views present now get connected.
void BX_UI_Application::connectExplorer()
{
    // The explorer's removals, clicks and tree refreshes go to the window, which passes them on to
    // the views and the clip panel.
    connect(explorer, &BX_UI_WidgetExplorer::remove_entity, this, &BX_UI_Application::on_remove_entity);
    connect(explorer, &BX_UI_WidgetExplorer::explorerItem_clicked, this, &BX_UI_Application::on_explorerItemClicked);
    connect(explorer, &BX_UI_WidgetExplorer::tree_refreshed, this, &BX_UI_Application::on_treeRefreshed);
    for (auto it = views.cbegin(); it != views.cend(); ++it) {
        BX_UI_ViewWidget *view = it.value();
        // Each view's clicks and changes flow back into the tree, so the window and the explorer
        // each forward the other's updates.
        connect(view, &BX_UI_ViewWidget::entityClicked, explorer, &BX_UI_WidgetExplorer::on_entityClicked);
        connect(view, &BX_UI_ViewWidget::teamClicked, explorer, &BX_UI_WidgetExplorer::on_teamClicked);
        connect(view, &BX_UI_ViewWidget::teamChanged, explorer, &BX_UI_WidgetExplorer::on_updateTeamItem);
        connect(view, &BX_UI_ViewWidget::teamEntityChanged, explorer, &BX_UI_WidgetExplorer::on_updateTeamChildItem);
        connect(view, &BX_UI_ViewWidget::clipChanged, explorer, &BX_UI_WidgetExplorer::on_updateClipItem);
    }
}
