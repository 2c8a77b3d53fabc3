// The video window and its area: the surface at the video's aspect ratio
// (letterbox and pillarbox), the snapshot bar's buttons for a clip with a
// loaded video, saving a snapshot into the clip's stored remark, selecting
// a numbered button, the stop at a stored snapshot during playback, the
// failure of a write (nothing in memory changes), a clip change, engine
// errors, and closing the floating window.
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_TestVideoWindow.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"
#include "BX_Util_Form_ToolButtonNumber.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace {

using Area = BX_UI_ViewWidget_VideoToolOpenCVVideoWidget;
using Label = BX_UI_ViewWidget_VideoToolOpenCVVideoLabel;

using BX_TestVideoWindow::drawArrow;
using BX_TestVideoWindow::mouse;

}

// Each test runs on the window, area, engine, clip1, clip2, db and clipModel that the base sets up
// in init and tears down in cleanup; button() finds a tool button of the bar by its object name.
class VideoArea : public BX_TestVideoWindow::Base
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Pins the screen that the sizing helpers see to 1920 x 1080 at 96 dpi before any window
        // opens.
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        videoPath = BX_Test::tempPath("area.avi");
        // 100 frames at 25 fps, 64 x 48 (4:3): a position rate of 0.5 shows frame 50, and 0.51 is
        // the position once frame 50 has been shown.
        QVERIFY(BX_TestVideo::write(videoPath, 100, 25.0, 64, 48));
        // written once; every test works on a copy
        clubPath = BX_Test::tempDatabasePath();
        // The club database is built once here; ids receives the fixture's keys.
        QVERIFY(BX_Test::createClubDatabase(clubPath, &ids));
    }

    void init()
    {
        BX_Test::clearSettings();
        const QString path = BX_Test::tempDatabasePath();
        // A fresh copy per test, so saved snapshots and the refusing trigger of
        // failedWriteChangesNothing never reach the next test.
        QVERIFY(QFile::copy(clubPath, path));
        openWindow(path);
        // A failed QVERIFY inside openWindow returns only from openWindow, so init has to stop
        // here before it uses area.
        if (QTest::currentTestFailed())
            return;
        // Cached for every test; the area owns the label.
        label = area->getVideoLabel();
    }

    void cleanup()
    {
        closeWindow();
    }

    void surfaceRect_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("bar");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRect>("surface");
        // 840 - 40 leaves 800 x 800 below the bar; 800 / (16/9) = 450 high, centred: 40 + (800 -
        // 450) / 2 = 215.
        QTest::newRow("letterbox 16:9 in a square") << QSize(800, 840) << 40 << 16.0 / 9.0 << QRect(0, 215, 800, 450);
        // 1000 x 300 below the bar; 300 * 4/3 = 400 wide, centred: (1000 - 400) / 2 = 300, top at
        // the bar's 40.
        QTest::newRow("pillarbox 4:3 in a wide area") << QSize(1000, 340) << 40 << 4.0 / 3.0
                                                      << QRect(300, 40, 400, 300);
        // 400 x 300 is already 4:3, so the surface fills everything below the bar.
        QTest::newRow("exact fit") << QSize(400, 340) << 40 << 4.0 / 3.0 << QRect(0, 40, 400, 300);
        // Without an aspect ratio there is no surface: an empty rectangle.
        QTest::newRow("no aspect") << QSize(400, 340) << 40 << 0.0 << QRect();
    }
    void surfaceRect()
    {
        QFETCH(QSize, area);
        QFETCH(int, bar);
        QFETCH(double, aspect);
        QFETCH(QRect, surface);
        // surfaceRect is static, so the geometry is checked without a window.
        QCOMPARE(Area::surfaceRect(area.width(), area.height(), bar, aspect), surface);
    }

    void surfaceFollowsTheVideo()
    {
        QVERIFY(!label->isVisible()); // no video yet
        openPaused();
        QVERIFY(label->isVisible());
        const QRect bar = area->getBarRect();
        // 64 x 48 (4:3) below the bar of the 800 x 600 window: pillarbox
        const int a = 600 - bar.height();
        // With a 40 px bar, for example: a = 560, width 560 * 4 / 3 = 746 in integer division,
        // left at (800 - 746) / 2 = 27.
        QCOMPARE(label->geometry(), QRect((800 - a * 4 / 3) / 2, bar.height(), a * 4 / 3, a));
        window->resize(1200, 400);
        // In the wide 1200 x 400 window, the height below the bar bounds the surface, so the label
        // follows the resize at once.
        QCOMPARE(label->height(), 400 - bar.height());
        // the engine shows its frames in the area's label
        engine->setMediaPositionRate(0.5f);
        // Half of 100 frames: the label shows frame 50.
        QCOMPARE(BX_TestVideo::indexOf(label), 50);
    }

    void buttonsNeedClipAndVideo()
    {
        // The object name is used as it stands.
        auto *save = button("safeSnapshotButton");
        QVERIFY(!save->isVisible());
        emit engine->setCurrentClip(clip1);
        QVERIFY(!save->isVisible()); // no video loaded
        openPaused();
        QVERIFY(save->isVisible());
        QVERIFY(!save->isEnabled()); // nothing drawn
        drawArrow(label);
        QVERIFY(save->isEnabled());
        // Playing disables saving even though the arrow is still drawn.
        engine->play();
        QVERIFY(!save->isEnabled());
        // Without a clip the save button is hidden again.
        emit engine->setCurrentClip(nullptr);
        QVERIFY(!save->isVisible());
    }

    void saveSelectStopAndRemove()
    {
        openPaused();
        emit engine->setCurrentClip(clip1);
        engine->setMediaPositionRate(0.5f);
        drawArrow(label);
        QTest::mouseClick(button("safeSnapshotButton"), Qt::LeftButton);
        QCOMPARE(clip1->getSnapshotCodes().size(), 1);
        const QString code = clip1->getSnapshotCodes().first();
        // the position after frame 50 was shown
        QVERIFY2(code.startsWith("0.510000|3;#ff0000;"), qPrintable(code));
        // The stored remark is the clip's text, the separator, and then the code.
        QCOMPARE(storedRemark(clip1), "Kreuzen gelingt<<||snapshot||>>" + code);
        // The new snapshot becomes the shown one, index 0.
        QCOMPARE(area->getCurrentSnapshot(), 0);
        QVERIFY(button("deleteSnapshotButton")->isVisible());
        QCOMPARE(area->getSnapshotButtons().size(), 1);
        QVERIFY(area->getSnapshotButtons().first()->isVisible());
        QVERIFY(area->getSnapshotButtons().first()->isChecked());

        // clear, seek away, then the numbered button brings it back
        QTest::mouseClick(button("clearButton"), Qt::LeftButton);
        QVERIFY(!label->hasItems());
        QCOMPARE(area->getCurrentSnapshot(), -1);
        engine->setMediaPositionRate(0.1f);
        QTest::mouseClick(area->getSnapshotButtons().first(), Qt::LeftButton);
        QCOMPARE(area->getCurrentSnapshot(), 0);
        QCOMPARE(label->getItems().size(), 1);
        // Selecting the snapshot seeks back to its stored position.
        QCOMPARE(engine->getMediaPositionRatio(), 0.51f);

        // play from the start: the first three reports are only recorded
        engine->setMediaPositionRate(0.0f);
        engine->play();
        QCOMPARE(area->getCurrentSnapshot(), -1); // playing empties the shown snapshot
        QVERIFY(!label->hasItems());
        // Leaving clip1 and coming back to it is what resets the counter.
        emit engine->setCurrentClip(clip2);
        emit engine->setCurrentClip(clip1); // skipChecks back to -3
        for (float p : {0.30f, 0.40f, 0.45f, 0.48f}) // three skipped, then 0.45 < p <= 0.48 finds nothing
            emit engine->checkSnapshot(p);
        QVERIFY(engine->isPlaying());
        // From 0.48 to 0.52 the report passes the snapshot at 0.51, so the engine pauses and shows
        // it.
        emit engine->checkSnapshot(0.52f);
        QVERIFY(!engine->isPlaying());
        QCOMPARE(area->getCurrentSnapshot(), 0);
        QCOMPARE(label->getItems().size(), 1);
        // once: the next three reports are ignored even over the snapshot again
        engine->play();
        emit engine->checkSnapshot(0.40f);
        // Coming from 0.40, 0.60 would cross 0.51, but it is still among the three ignored
        // reports.
        emit engine->checkSnapshot(0.60f);
        QVERIFY(engine->isPlaying());
        engine->stop();

        // show it again and remove it: no question asked
        QTest::mouseClick(area->getSnapshotButtons().first(), Qt::LeftButton);
        QList<BX_Util_MessageBox::Request> boxes;
        // No answers are given; boxes collects any message box that is raised.
        BX_Util_MessageBox::answerWith({}, &boxes);
        QTest::mouseClick(button("deleteSnapshotButton"), Qt::LeftButton);
        QVERIFY(boxes.isEmpty());
        QVERIFY(clip1->getSnapshotCodes().isEmpty());
        // With the last code gone, the separator is gone from the stored remark too.
        QCOMPARE(storedRemark(clip1), QString("Kreuzen gelingt"));
        QCOMPARE(area->getCurrentSnapshot(), -1);
        QVERIFY(!label->hasItems());
        QVERIFY(!button("deleteSnapshotButton")->isVisible());
        // The numbered button is hidden, not removed: the list still holds it.
        QVERIFY(!area->getSnapshotButtons().first()->isVisible());
    }

    void failedWriteChangesNothing()
    {
        openPaused();
        emit engine->setCurrentClip(clip1);
        engine->setMediaPositionRate(0.5f);
        drawArrow(label);
        QTest::mouseClick(button("safeSnapshotButton"), Qt::LeftButton);
        QCOMPARE(area->getCurrentSnapshot(), 0);
        const QString before = storedRemark(clip1);

        QSqlQuery trigger(db->getSqlDatabase());
        // Aborts every UPDATE of the clip table, so the following save and remove both fail in the
        // database.
        QVERIFY(trigger.exec("CREATE TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        // One "Ok" for each of the two expected error messages; boxes records them for the count
        // at the end.
        BX_Util_MessageBox::answerWith({"Ok", "Ok"}, &boxes);

        // a second save fails: one code, snapshot 1 still shown, no second button
        QTest::mouseClick(button("safeSnapshotButton"), Qt::LeftButton);
        QCOMPARE(clip1->getSnapshotCodes().size(), 1);
        QCOMPARE(area->getCurrentSnapshot(), 0);
        QVERIFY(!area->getSnapshotButtons().at(0)->isHidden());
        // The second button may not exist, or it may exist but be hidden.
        QVERIFY(area->getSnapshotButtons().size() < 2 || area->getSnapshotButtons().at(1)->isHidden());
        QCOMPARE(label->getItems().size(), 1);
        // The clip model keeps no unsaved change from the refused write.
        QVERIFY(!clipModel->isDirty());

        // removing fails too (a new user action): the snapshot stays, shown, with its button
        QCoreApplication::processEvents();
        QTest::mouseClick(button("deleteSnapshotButton"), Qt::LeftButton);
        QCOMPARE(clip1->getSnapshotCodes().size(), 1);
        QCOMPARE(area->getCurrentSnapshot(), 0);
        QCOMPARE(label->getItems().size(), 1);
        QVERIFY(button("deleteSnapshotButton")->isVisible());
        QVERIFY(!clipModel->isDirty());
        // The row in the database is unchanged.
        QCOMPARE(storedRemark(clip1), before);
        QCOMPARE(boxes.size(), 2);
    }

    void clipChangeForgetsTheShownSnapshot()
    {
        openPaused();
        emit engine->setCurrentClip(clip1);
        drawArrow(label);
        QTest::mouseClick(button("safeSnapshotButton"), Qt::LeftButton);
        QCOMPARE(area->getCurrentSnapshot(), 0);
        emit engine->setCurrentClip(clip2);
        QCOMPARE(area->getCurrentSnapshot(), -1);
        QVERIFY(!label->hasItems());
        QVERIFY(!button("deleteSnapshotButton")->isVisible());
        // A click on the hidden delete button must leave clip1's snapshot in place.
        QTest::mouseClick(button("deleteSnapshotButton"), Qt::LeftButton);
        QCOMPARE(clip1->getSnapshotCodes().size(), 1);
    }

    void errorHidesTheVideoUntilPlayback()
    {
        openPaused();
        emit engine->showErrorMessage("Kein Video");
        QVERIFY(area->isErrorShown());
        QVERIFY(!label->isVisible());
        QVERIFY(!button("arrowButton")->isVisible());
        emit engine->setCurrentClip(clip1);
        QVERIFY(!button("safeSnapshotButton")->isVisible()); // it would cover the message
        // Searches the first 200 columns of the bar for a pixel with red above 200 and blue below
        // 80, the orange of the shown error.
        const QImage image = area->grab().toImage();
        bool orange = false;
        for (int x = 0; x < 200 && !orange; ++x)
            for (int y = 0; y < area->getBarRect().height(); ++y)
                orange = orange || image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).blue() < 80;
        QVERIFY(orange);
        // Starting playback clears the error and brings back the label and the snapshot bar.
        engine->play();
        QVERIFY(!area->isErrorShown());
        QVERIFY(label->isVisible());
        QVERIFY(button("safeSnapshotButton")->isVisible());
        engine->stop();
    }

    void closingTheWindowAsksToDock()
    {
        QSignalSpy undock(window.get(), &BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::undockClicked);
        QCloseEvent event;
        // The close event goes straight to the floating window.
        QApplication::sendEvent(window.get(), &event);
        // The close is refused: the window stays, and exactly one undockClicked is emitted
        // instead.
        QVERIFY(!event.isAccepted());
        QCOMPARE(undock.count(), 1);
        QVERIFY(window->isVisible());
    }

private:
    // The template club database; init copies it for each test.
    QString clubPath;
    Label *label = nullptr;
};

BX_TEST_CLASS(VideoArea)
#include "tst_videoarea.moc"
