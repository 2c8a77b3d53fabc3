// A snapshot the file refuses is one action that failed: the clip keeps its
// codes as stored, and the edits the coach had pending before it (the
// description of another scene, typed while the file refused it) stay
// pending for the next accept instead of going with the refused snapshot.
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
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

// The window, engine, area, model, clips and button helpers used below come from the base class.
class SnapshotKeepsPending : public BX_TestVideoWindow::Base
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        videoPath = BX_Test::tempPath("keepspending.avi");
        QVERIFY(BX_TestVideo::write(videoPath, 100, 25.0, 64, 48));
    }

    // Each row gets fresh settings and a new database, so the trigger or pending edit of one row
    // cannot reach the next.
    void init()
    {
        BX_Test::clearSettings();
        const QString path = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(path, &ids));
        openWindow(path);
    }

    void cleanup()
    {
        closeWindow();
    }

    // One row refuses a save, the other refuses the removal of a snapshot saved before the
    // refusals start.
    void refusedSnapshotLeavesTheOtherPendingEdit_data()
    {
        QTest::addColumn<bool>("removing");
        QTest::newRow("save refused") << false;
        QTest::newRow("removal refused") << true;
    }

    void refusedSnapshotLeavesTheOtherPendingEdit()
    {
        QFETCH(bool, removing);
        openPaused();
        // A failed check inside openPaused returns only from that helper, so this stops the row
        // before it uses a window that was never set up.
        if (QTest::currentTestFailed())
            return;
        emit engine->setCurrentClip(clip1);
        engine->setMediaPositionRate(0.5f);
        BX_TestVideoWindow::drawArrow(area->getVideoLabel());
        if (removing) {
            // The snapshot is saved while writes still succeed, so the removal row has one stored
            // code to remove.
            QTest::mouseClick(button("safeSnapshotButton"), Qt::LeftButton);
            QCOMPARE(clip1->getSnapshotCodes().size(), 1);
        }
        // This is the state every refusal below must leave unchanged.
        const QStringList codes = clip1->getSnapshotCodes();
        const QString remark1 = storedRemark(clip1);
        const QString remark2 = storedRemark(clip2);

        QSqlQuery trigger(db->getSqlDatabase());
        // From here every UPDATE on clip aborts, so each write to a clip fails.
        QVERIFY(trigger.exec("CREATE TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        // Answers up to three message boxes with Ok and records each one.
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"}, &boxes);
        // the other scene's description, refused and left pending
        QVERIFY(clipModel->setBemerkung(clip2, BX_Util_String("Rückraum links")));
        // The description cannot be written, yet the model stays dirty, so the edit is still
        // pending when the snapshot action starts.
        QVERIFY(!clipModel->submitModel());
        QVERIFY(clipModel->isDirty());

        QTest::mouseClick(button(removing ? "deleteSnapshotButton" : "safeSnapshotButton"), Qt::LeftButton);

        // After the refused snapshot action, neither the codes in memory nor either stored remark
        // has changed, and the other clip's description is still pending.
        QCOMPARE(clip1->getSnapshotCodes(), codes);
        QCOMPARE(storedRemark(clip1), remark1);
        QCOMPARE(storedRemark(clip2), remark2);
        QVERIFY(clipModel->isDirty());
        QCOMPARE(QString(clip2->bemerkung()), QStringLiteral("Rückraum links"));

        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        // With the trigger gone, the pending description goes through on the next submit, and
        // clip1 stays as it was before the refusal.
        QVERIFY(clipModel->submitModel());
        QCOMPARE(storedRemark(clip2), QStringLiteral("Rückraum links"));
        QCOMPARE(storedRemark(clip1), remark1);
        QCOMPARE(clip1->getSnapshotCodes(), codes);
    }

};

BX_TEST_CLASS(SnapshotKeepsPending)
#include "tst_snapshotkeepspending.moc"
