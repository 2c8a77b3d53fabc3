// The video tool's two floating panels in the real main window with a video
// open: the scene editor's first place never lies over the player
// controller (its record and transport buttons), also in a window smaller
// than the screen the panels are sized for, and both stay in the window.
#include "BX_DB_EntityVideo.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_TestVideoRow.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Sizing.h"

#include <QTreeWidgetItemIterator>
#include <QtTest>

class TstVideoPanelsApart : public QObject
{
    Q_OBJECT

    BX_Test::Journey journey;

    // Looks the video tool view up in the running main window on each call and returns null while
    // that view does not exist or has another type, which the test checks before using the body.
    BX_UI_ViewWidget_VideoToolBody *body() const
    {
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(journey.window()->view(eViewVideoTool));
        return view ? view->body() : nullptr;
    }

    bool pointVideoAtFile()
    {
        const QString file = BX_Test::tempPath(QStringLiteral("panels-apart.avi"));
        // Reuses a file left by an earlier data row and writes it only when absent; a failed write
        // returns false, so the test stops before opening the tool.
        if (!QFileInfo::exists(file) && !BX_TestVideo::write(file, 50, 5.0, 160, 90))
            return false;
        return BX_TestVideoRow::pointFixtureVideoAt(journey, file);
    }

    bool clickVideo()
    {
        if (!BX_TestVideoRow::clickVideoRow(journey, journey.fixture().video))
            return false;
        // Lets the events queued by the row click run, so the view has acted on the selection
        // before the caller looks at the player.
        QCoreApplication::processEvents();
        return true;
    }

private slots:
    void cleanup()
    {
        // The screen override is dropped first, so the next data row starts from its own screen
        // size even when this row failed part way.
        BX_Util_Sizing::clearScreenOverride();
        if (journey.window()) {
            // Playback is stopped before the window closes, and the queued answer confirms the
            // prompt that closing may raise.
            if (auto *player = dynamic_cast<BX_DB_OpenCVPlayer *>(journey.dataBase()->getPlayer()))
                player->stop();
            journey.answerNext({QStringLiteral("Ja")});
            QVERIFY(journey.close());
        }
    }

    void theSceneEditorLiesClearOfTheController_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1080);
        // The last two rows size the panels for the larger screen but start a smaller window,
        // where panels sized for the screen have the least room.
        QTest::newRow("1366x768 window on a 1920x1080 screen") << QSize(1920, 1080) << QSize(1366, 768);
        QTest::newRow("1600x900 window on a 1920x1080 screen") << QSize(1920, 1080) << QSize(1600, 900);
    }
    void theSceneEditorLiesClearOfTheController()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        BX_Test::clearSettings();
        // The override is set before journey.start, so the window and its panels are built against
        // this screen and not the real one.
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screen), 96);
        QVERIFY(journey.start(window.width(), window.height()));
        QVERIFY(pointVideoAtFile());
        journey.clickHeader(eViewVideoTool);
        QVERIFY(body());
        QVERIFY(clickVideo());
        auto *player = dynamic_cast<BX_DB_OpenCVPlayer *>(journey.dataBase()->getPlayer());
        QVERIFY(player);
        // The panels are checked with a video loaded, so the test waits until the player reports
        // one and then flushes the events the load queued.
        QTRY_VERIFY_WITH_TIMEOUT(player->videoLoaded, BX_Test::eventWaitMs());
        QCoreApplication::processEvents();

        QWidget *controller = body()->getController();
        QWidget *editor = body()->getClipEditor();
        QVERIFY(controller->isVisible());
        QVERIFY(editor->isVisible());
        // Both panels must share a parent so their geometries are in the same coordinates;
        // otherwise the intersection check below would compare unrelated rectangles.
        QCOMPARE(editor->parentWidget(), controller->parentWidget());
        const QRect bounds = controller->parentWidget()->rect();
        // The message gives both rectangles, so a failing row shows where the editor overlaps the
        // controller.
        QVERIFY2(!editor->geometry().intersects(controller->geometry()),
                 qPrintable(QStringLiteral("scene editor %1,%2 %3x%4 over the controller %5,%6 %7x%8")
                                .arg(editor->x()).arg(editor->y()).arg(editor->width()).arg(editor->height())
                                .arg(controller->x()).arg(controller->y()).arg(controller->width())
                                .arg(controller->height())));
        // Containment in the shared parent's rect keeps each panel wholly inside the window, not
        // only apart from the other.
        QVERIFY(bounds.contains(editor->geometry()));
        QVERIFY(bounds.contains(controller->geometry()));
    }
};

BX_TEST_CLASS(TstVideoPanelsApart)
#include "tst_videopanelsapart.moc"
