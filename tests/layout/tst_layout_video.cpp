// The video tool with a video open, at both screen sizes and in the three
// languages: the player, the floating controller and scene editor and the
// clip list keep to the legibility rule, and the floating panels' first
// place leaves the explorer and the clip list free.
#include "BX_TestLayout.h"

#include "../video/BX_TestVideo.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_UI_WidgetClips.h"

#include <QFileInfo>

class TstLayoutVideo : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {{QStringLiteral("1366x768 de"), 2}, {QStringLiteral("1366x768 en"), 2}, {QStringLiteral("1366x768 hu"), 2}};
    }

    // the fixture's video on a generated clip of a few seconds
    static bool pointVideoAtFile(BX_DataBase *db, int id)
    {
        const QString file = BX_Test::tempPath(QStringLiteral("layout-match.avi"));
        if (!QFileInfo::exists(file) && !BX_TestVideo::write(file, 50, 5.0))
            return false;
        auto *videos = qobject_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
        auto *video = dynamic_cast<BX_DB_EntityVideo *>(videos ? videos->getEntity(id) : nullptr);
        if (!video)
            return false;
        videos->setFilename(video, BX_Util_String(file));
        return videos->submitModel();
    }

private slots:
    void videoToolWithVideo_data() { BX_TestLayout::addScreensAndLanguages(); }
    void videoToolWithVideo()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        QVERIFY(pointVideoAtFile(walk.db(), walk.journey.fixture().video));
        walk.journey.clickHeader(eViewVideoTool);
        QVERIFY(walk.clickExplorer(eEntityVideo, walk.journey.fixture().video));
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(walk.window()->view(eViewVideoTool));
        QVERIFY(view && view->body());
        walk.check(QStringLiteral("video tool"));

        // the floating panels start inside the video area, beside the side panels
        const QRect explorer = walk.window()->getExplorer()->geometry();
        const QRect clips = walk.window()->getClips()->geometry();
        for (QWidget *panel : {static_cast<QWidget *>(view->body()->getController()),
                               static_cast<QWidget *>(view->body()->getClipEditor())}) {
            if (!panel || !panel->isVisible())
                continue;
            if (panel->geometry().intersects(explorer) || panel->geometry().intersects(clips))
                walk.findings << QStringLiteral("video tool: %1 placed over the explorer or the clip list (%2,%3 %4x%5)")
                                     .arg(panel->objectName())
                                     .arg(panel->x())
                                     .arg(panel->y())
                                     .arg(panel->width())
                                     .arg(panel->height());
        }
        if (auto *player = dynamic_cast<BX_DB_OpenCVPlayer *>(walk.db()->getPlayer()))
            player->stop();
        walk.verifyAtMost(known());
    }
};

BX_TEST_CLASS(TstLayoutVideo)

#include "tst_layout_video.moc"
