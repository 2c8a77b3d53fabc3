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

namespace keepspending {

void mouse(QWidget *w, QEvent::Type type, QPoint const &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void drawArrow(QWidget *label)
{
    const QPoint a(label->width() / 10, label->height() / 10);
    const QPoint b(label->width() / 2, label->height() / 2);
    mouse(label, QEvent::MouseButtonPress, a, Qt::LeftButton);
    mouse(label, QEvent::MouseMove, b, Qt::LeftButton);
    mouse(label, QEvent::MouseButtonRelease, b, Qt::NoButton);
}

} // namespace keepspending

class SnapshotKeepsPending : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        videoPath = BX_Test::tempPath("keepspending.avi");
        QVERIFY(BX_TestVideo::write(videoPath, 100, 25.0, 64, 48));
    }

    void init()
    {
        BX_Test::clearSettings();
        const QString path = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(path, &ids));
        db = std::make_unique<BX_DataBase>(nullptr);
        engine = new BX_DB_OpenCVPlayer();
        db->setPlayer(engine);
        QVERIFY(db->initDataBase(path, false));
        clipModel = qobject_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
        const QList<BX_DB_Entity *> clips =
            clipModel->getVideoClips(db->getTableModel(eEntityVideo)->getEntity(ids.video));
        QCOMPARE(clips.size(), 2);
        clip1 = static_cast<BX_DB_EntityClip *>(clips.at(0));
        clip2 = static_cast<BX_DB_EntityClip *>(clips.at(1));
        window = std::make_unique<BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer>(db.get(), nullptr);
        window->resize(800, 600);
        window->show();
        area = window->getVideoWidget();
    }

    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        window.reset();
        db.reset();
    }

    void refusedSnapshotLeavesTheOtherPendingEdit_data()
    {
        QTest::addColumn<bool>("removing");
        QTest::newRow("save refused") << false;
        QTest::newRow("removal refused") << true;
    }

    void refusedSnapshotLeavesTheOtherPendingEdit()
    {
        QFETCH(bool, removing);
        engine->openFileOrUrl(videoPath, QString());
        QVERIFY(engine->videoLoaded);
        engine->stop();
        emit engine->setCurrentClip(clip1);
        engine->setMediaPositionRate(0.5f);
        keepspending::drawArrow(area->getVideoLabel());
        if (removing) {
            QTest::mouseClick(button("safeSnapshotButton"), Qt::LeftButton);
            QCOMPARE(clip1->getSnapshotCodes().size(), 1);
        }
        const QStringList codes = clip1->getSnapshotCodes();
        const QString remark1 = stored(clip1);
        const QString remark2 = stored(clip2);

        QSqlQuery trigger(db->getSqlDatabase());
        QVERIFY(trigger.exec("CREATE TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"}, &boxes);
        // the other scene's description, refused and left pending
        QVERIFY(clipModel->setBemerkung(clip2, BX_Util_String("Rückraum links")));
        QVERIFY(!clipModel->submitModel());
        QVERIFY(clipModel->isDirty());

        QTest::mouseClick(button(removing ? "deleteSnapshotButton" : "safeSnapshotButton"), Qt::LeftButton);

        QCOMPARE(clip1->getSnapshotCodes(), codes);
        QCOMPARE(stored(clip1), remark1);
        QCOMPARE(stored(clip2), remark2);
        QVERIFY(clipModel->isDirty());
        QCOMPARE(QString(clip2->bemerkung()), QStringLiteral("Rückraum links"));

        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        QVERIFY(clipModel->submitModel());
        QCOMPARE(stored(clip2), QStringLiteral("Rückraum links"));
        QCOMPARE(stored(clip1), remark1);
        QCOMPARE(clip1->getSnapshotCodes(), codes);
    }

private:
    QToolButton *button(const char *name) const { return area->findChild<QToolButton *>(QLatin1String(name)); }

    QString stored(BX_DB_EntityClip *clip) const
    {
        QSqlQuery query(db->getSqlDatabase());
        query.prepare("SELECT bemerkung FROM clip WHERE id = ?");
        query.addBindValue(clip->id);
        if (!query.exec() || !query.next())
            return "<none>";
        return query.value(0).toString();
    }

    QString videoPath;
    BX_Test::ClubFixture ids;
    std::unique_ptr<BX_DataBase> db;
    BX_DB_OpenCVPlayer *engine = nullptr;
    BX_DB_TableModelClip *clipModel = nullptr;
    BX_DB_EntityClip *clip1 = nullptr;
    BX_DB_EntityClip *clip2 = nullptr;
    std::unique_ptr<BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer> window;
    BX_UI_ViewWidget_VideoToolOpenCVVideoWidget *area = nullptr;
};

BX_TEST_CLASS(SnapshotKeepsPending)
#include "tst_snapshotkeepspending.moc"
