#pragma once
// The fixture's video in the real main window: its row pointed at a file of
// the test's own, and an explorer row of a video clicked as the user does.
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"

#include <QTreeWidgetItemIterator>

namespace BX_TestVideoRow {

// the fixture's video row names that file, stored
inline bool pointFixtureVideoAt(BX_Test::Journey &journey, const QString &file)
{
    auto *videos = qobject_cast<BX_DB_TableModelVideo *>(journey.dataBase()->getTableModel(eEntityVideo));
    auto *video = dynamic_cast<BX_DB_EntityVideo *>(videos ? videos->getEntity(journey.fixture().video) : nullptr);
    if (!video)
        return false;
    videos->setFilename(video, BX_Util_String(file));
    return videos->submitModel();
}

// the explorer's row of that video clicked; no event passes afterwards, so
// an open it starts may still run
inline bool clickVideoRow(BX_Test::Journey &journey, int id)
{
    BX_UI_ExplorerTreeWidget *tree = journey.window()->getExplorer()->tree();
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
        if (item->entity && item->entity->entityType == eEntityVideo && item->entity->id == id) {
            tree->scrollToItem(item);
            emit tree->mouseClicked(QPointF(tree->visualItemRect(item).center()));
            return true;
        }
    }
    return false;
}

} // namespace BX_TestVideoRow
