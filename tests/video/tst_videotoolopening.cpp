// The video tool while its video opens in the background, in the real main
// window on the club fixture: what the coach does meanwhile (another video,
// the first again, a scene, the keys of the controller, a database switch, a
// removal, closing) ends as it would with the video opened at once, and the
// program started again with the tool as its view lists the video's scenes.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_OpenCVMedia.h"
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
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"
#include "BX_UI_WidgetClips.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_Util_Dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTreeWidgetItemIterator>
#include <QtTest>

class VideoToolOpeningJourney : public QObject
{
    Q_OBJECT

    BX_Test::Journey journey;
    QString video;

    BX_UI_WidgetClips *clips() const { return journey.window()->getClips(); }
    BX_UI_ViewWidget_VideoToolBody *body() const
    {
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(journey.window()->view(eViewVideoTool));
        return view ? view->body() : nullptr;
    }
    BX_DB_OpenCVPlayer *player() const { return dynamic_cast<BX_DB_OpenCVPlayer *>(journey.dataBase()->getPlayer()); }
    BX_DB_TableModelVideo *videos() const
    {
        return qobject_cast<BX_DB_TableModelVideo *>(journey.dataBase()->getTableModel(eEntityVideo));
    }

    bool pointVideoAt(const QString &file) { return BX_TestVideoRow::pointFixtureVideoAt(journey, file); }

    // the explorer's row of the fixture's video, clicked as the user does;
    // no event passes afterwards, so the open may still run
    bool clickVideo() { return clickVideo(journey.fixture().video); }
    bool clickVideo(int id) { return BX_TestVideoRow::clickVideoRow(journey, id); }

    // the explorer's row above the fixture's video (its team), clicked
    bool clickVideosTeam()
    {
        BX_UI_ExplorerTreeWidget *tree = journey.window()->getExplorer()->tree();
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (item->entity && item->entity->entityType == eEntityVideo
                && item->entity->id == journey.fixture().video && item->parent()) {
                QTreeWidgetItem *team = item->parent();
                tree->scrollToItem(team);
                emit tree->mouseClicked(QPointF(tree->visualItemRect(team).center()));
                return true;
            }
        }
        return false;
    }

    int listedClips() const
    {
        QAbstractItemModel *model = clips()->leftTable()->model();
        return model ? model->rowCount() : -1;
    }
    QLineEdit *videoName() const { return clips()->findChild<QLineEdit *>(QStringLiteral("lineEditVideo")); }

private slots:
    void initTestCase()
    {
        video = BX_Test::tempPath(QStringLiteral("opening-journey.avi"));
        QVERIFY(BX_TestVideo::write(video, 5 * 60, 5.0));
    }

    void init()
    {
        BX_Test::clearSettings();
        QVERIFY(journey.start());
        QVERIFY(pointVideoAt(video));
        journey.clickHeader(eViewVideoTool);
        QVERIFY(body());
    }

    void cleanup()
    {
        if (journey.window()) {
            player()->stop();
            journey.answerNext({QStringLiteral("Ja")});
            QVERIFY(journey.close());
        }
    }

    // The coach ends the day in the video tool with the match picked; the
    // next start shows the tool again with that video and its scenes.
    void startInTheToolListsTheVideosScenes()
    {
        QVERIFY(clickVideo());
        QTRY_VERIFY(player()->videoLoaded);
        QCOMPARE(listedClips(), 2);
        player()->stop();
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());

        QVERIFY(journey.reopen());
        QVERIFY(body());
        QCOMPARE(journey.dataBase()->getCurrent()->currentViewMode, int(eViewVideoTool));
        QTRY_VERIFY(!player()->isOpening());
        QVERIFY(player()->videoLoaded);
        QCOMPARE(clips()->getCurrentVideo() ? clips()->getCurrentVideo()->id : -1, journey.fixture().video);
        QCOMPARE(videoName()->text(), video);
        QCOMPARE(listedClips(), 2);
    }

    // A damaged video picked between good ones, slowly and in quick turn:
    // the tool ends as the last one picked says, the panels of a good video
    // come back and its scenes are listed.
    void aDamagedVideoBetweenGoodOnes()
    {
        const QString bad = BX_Test::tempPath(QStringLiteral("opening-between.mp4"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
        BX_DB_TableModelVideo *model = videos();
        auto *first = model->getEntity(journey.fixture().video);
        QVERIFY(first && first->getHeim() && first->getGast() && first->getSaison());
        BX_DB_Entity *damaged = model->insertVideo(BX_Util_Date(QDate(2025, 9, 27)), first->getHeim()->id,
                                                   first->getGast()->id, BX_Util_String(bad),
                                                   BX_Util_String(QStringLiteral("Rueckspiel")),
                                                   first->getSaison()->id, BX_Util_String());
        QVERIFY(damaged);
        QVERIFY(model->submitModel());
        journey.window()->getExplorer()->initWidget();
        QSignalSpy messages(player(), &BX_DB_OpenCVPlayer::showErrorMessage);
        auto shows = [&](bool good) {
            QTRY_VERIFY(!player()->isOpening());
            QCoreApplication::processEvents();
            QCOMPARE(player()->videoLoaded, good);
            QCOMPARE(body()->getController()->isVisible(), good);
            QCOMPARE(body()->getClipEditor()->isVisible(), good);
            QCOMPARE(body()->getVideoWindow()->getVideoWidget()->isErrorShown(), !good);
            QCOMPARE(videoName()->text(), good ? video : bad);
            QCOMPARE(videoName()->styleSheet().contains(QStringLiteral("#ff7000")), !good);
            QCOMPARE(listedClips(), good ? 2 : 0);
        };
        QVERIFY(clickVideo());
        shows(true);
        QVERIFY(clickVideo(damaged->id));
        shows(false);
        QCOMPARE(messages.count(), 1);
        QVERIFY(clickVideo());
        shows(true);
        QVERIFY(clickVideo(damaged->id));
        QVERIFY(clickVideo());
        shows(true);
        QCOMPARE(messages.count(), 2);
        QVERIFY(clickVideo());
        QVERIFY(clickVideo(damaged->id));
        shows(false);
        QCOMPARE(messages.count(), 3);
    }

    // The coach picks the video and at once the team above it: the tool
    // ends without a video, as when the video had opened before.
    void leftForItsTeamWhileOpening_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("after the open") << true;
        QTest::newRow("while it opens") << false;
    }
    void leftForItsTeamWhileOpening()
    {
        QFETCH(bool, opened);
        QVERIFY(clickVideo());
        if (opened)
            QTRY_VERIFY(!player()->isOpening());
        QSignalSpy messages(player(), &BX_DB_OpenCVPlayer::showErrorMessage);
        QVERIFY(clickVideosTeam());
        QVERIFY(!player()->isOpening());
        QCoreApplication::processEvents();
        QVERIFY(!player()->isPlaying());
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().at(0).toString(), BX_DB_OpenCVPlayer::tr("No video file selected"));
        QVERIFY(body()->getVideoWindow()->getVideoWidget()->isErrorShown());
        QVERIFY(!body()->getController()->isVisible());
        QVERIFY(!body()->getClipEditor()->isVisible());
    }

    // What the window shows of the player, read without asking the player
    // anything that would wait for an open.
    QString shownState() const
    {
        auto *controller = body()->getController();
        auto *slider = controller->findChild<QSlider *>();
        auto *play = controller->findChild<QToolButton *>(QStringLiteral("toolButtonPlayPause"));
        auto *widget = body()->getVideoWindow()->getVideoWidget();
        return QStringLiteral("playing %1 position %2 frame %3 slider %4/%5 %6 button %7 error %8")
            .arg(player()->isPlaying())
            .arg(player()->getMediaPositionMS())
            .arg(BX_TestVideo::indexOf(widget->getVideoLabel()))
            .arg(slider ? slider->value() : -1)
            .arg(slider ? slider->maximum() : -1)
            .arg(slider && slider->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(play && play->isChecked())
            .arg(widget->isErrorShown());
    }

    // the coach's input while the video opens: the same as with it open
    void inputWhileOpeningActsOnTheOpenedVideo_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("space (play/pause)") << QStringLiteral("space");
        QTest::newRow("right (seek step)") << QStringLiteral("right");
        QTest::newRow("stop button") << QStringLiteral("stop");
        QTest::newRow("play/pause button") << QStringLiteral("playbutton");
        QTest::newRow("slider") << QStringLiteral("slider");
    }
    void inputWhileOpeningActsOnTheOpenedVideo()
    {
        QFETCH(QString, input);
        QVERIFY(clickVideo());
        QTRY_VERIFY(player()->videoLoaded);
        auto act = [&] {
            auto *controller = body()->getController();
            if (input == QLatin1String("space"))
                QTest::keyClick(body(), Qt::Key_Space);
            else if (input == QLatin1String("right"))
                QTest::keyClick(body(), Qt::Key_Right);
            else if (input == QLatin1String("stop"))
                QTest::mouseClick(controller->findChild<QToolButton *>(QStringLiteral("toolButtonStop")), Qt::LeftButton);
            else if (input == QLatin1String("playbutton"))
                QTest::mouseClick(controller->findChild<QToolButton *>(QStringLiteral("toolButtonPlayPause")),
                                  Qt::LeftButton);
            else if (input == QLatin1String("slider"))
                controller->findChild<QSlider *>()->setValue(37);
        };
        player()->openFileOrUrl(video, QString(), BX_DB_OpenCVPlayer::Opening::AtOnce);
        act();
        const QString atOnce = shownState();
        // the slider stands elsewhere when the next open begins
        if (input == QLatin1String("slider"))
            body()->getController()->findChild<QSlider *>()->setValue(12);

        player()->openFileOrUrl(video, QString(), BX_DB_OpenCVPlayer::Opening::InBackground);
        QVERIFY(player()->isOpening());
        if (input == QLatin1String("slider")) {
            // The slider offers nothing of the video before while the next
            // one opens (its seconds would be sought in the new one): it is
            // off, a click on it does nothing, and once the video is open
            // it acts on it as on one opened at once.
            auto *slider = body()->getController()->findChild<QSlider *>();
            QVERIFY(!slider->isEnabled());
            QCOMPARE(slider->maximum(), 1);
            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() * 37 / 60, slider->height() / 2));
            QCOMPARE(slider->value(), 0);
            QTRY_VERIFY(!player()->isOpening());
            QVERIFY(slider->isEnabled());
        }
        act();
        QVERIFY(!player()->isOpening());
        QCOMPARE(shownState(), atOnce);
    }

    // A file that does not open says so once, with the text it always had,
    // and its name turns orange once the open has ended.
    void aFileThatDoesNotOpenIsSaidOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("damaged") << QByteArray(4096, 'x');
        QTest::newRow("empty") << QByteArray();
    }
    void aFileThatDoesNotOpenIsSaidOnce()
    {
        QFETCH(QByteArray, content);
        const QString bad = BX_Test::tempPath(QStringLiteral("opening-bad.mp4"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QVERIFY(pointVideoAt(bad));
        QSignalSpy messages(player(), &BX_DB_OpenCVPlayer::showErrorMessage);
        const int boxes = journey.boxes().size();
        QVERIFY(clickVideo());
        QTRY_VERIFY(!player()->isOpening());
        QCoreApplication::processEvents();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), BX_DB_OpenCVPlayer::tr("File could not be opened: %1").arg(bad));
        QCOMPARE(journey.boxes().size(), boxes);
        QVERIFY(!player()->videoLoaded);
        QVERIFY(body()->getVideoWindow()->getVideoWidget()->isErrorShown());
        QCOMPARE(videoName()->text(), bad);
        QVERIFY(videoName()->styleSheet().contains(QStringLiteral("#ff7000")));
    }

    // Two videos picked in turn, quickly, many times: each open ends before
    // the next begins, the last one picked is the one shown, and its name
    // is the one in the panel.
    void videosPickedInQuickTurnShowTheLastOne()
    {
        const QString other = BX_Test::tempPath(QStringLiteral("opening-other.avi"));
        QVERIFY(BX_TestVideo::write(other, 40, 10.0, 32, 24));
        BX_DB_TableModelVideo *model = videos();
        auto *first = model->getEntity(journey.fixture().video);
        QVERIFY(first && first->getHeim() && first->getGast() && first->getSaison());
        BX_DB_Entity *second = model->insertVideo(BX_Util_Date(QDate(2025, 9, 27)), first->getHeim()->id,
                                                  first->getGast()->id, BX_Util_String(other),
                                                  BX_Util_String(QStringLiteral("Rueckspiel")), first->getSaison()->id,
                                                  BX_Util_String());
        QVERIFY(second);
        QVERIFY(model->submitModel());
        QSignalSpy finished(player(), &BX_DB_OpenCVPlayer::openFinished);
        QSignalSpy messages(player(), &BX_DB_OpenCVPlayer::showErrorMessage);
        int opens = 0;
        for (int round = 0; round < 15; ++round) {
            clips()->updateVideo(second);
            clips()->updateVideo(first);
            opens += 2;
            if (round % 3 == 0)
                QCoreApplication::processEvents();
        }
        clips()->updateVideo(second);
        ++opens;
        QTRY_VERIFY(!player()->isOpening());
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), opens);
        QCOMPARE(messages.count(), 0);
        QVERIFY(player()->videoLoaded);
        QCOMPARE(player()->getMediaResolution(), QSize(32, 24));
        QCOMPARE(player()->getMedia()->getTotalNumberOfFrames(), 40);
        QCOMPARE(videoName()->text(), other);
        QVERIFY(videoName()->styleSheet().contains(QStringLiteral("white")));
    }

    // The window closed while the video opens: it closes, and the open
    // ends without reaching anything of the window afterwards.
    void closedWhileOpening()
    {
        QVERIFY(clickVideo());
        QVERIFY(player()->isOpening() || player()->videoLoaded);
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        QCoreApplication::processEvents();
        QTRY_VERIFY(!player()->isOpening());
    }

    // Another database opened while the video opens: the old video stops,
    // and the new file's tool starts without a video of the old one.
    void databaseSwitchedWhileOpening()
    {
        const QString second = BX_Test::tempPath(QStringLiteral("opening-second.bxdb"));
        QFile::remove(second);
        QVERIFY(QFile::copy(journey.databasePath(), second));
        QVERIFY(clickVideo());
        QVERIFY(player()->isOpening() || player()->videoLoaded);
        BX_Util_Dialogs::setFileProvider(
            [second](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{second}; });
        journey.window()->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();
        QCOMPARE(journey.window()->getDataBasePath(), second);
        QVERIFY(!player()->isOpening());
        QCoreApplication::processEvents();
        QVERIFY(!player()->isPlaying());
        QVERIFY(!clips()->getCurrentVideo());
    }

    // The video removed in the explorer while it opens: the removal asks,
    // goes through, and the open ends with no row left behind it.
    void removedWhileOpening()
    {
        BX_UI_ExplorerTreeWidget *tree = journey.window()->getExplorer()->tree();
        QVERIFY(clickVideo());
        QVERIFY(player()->isOpening() || player()->videoLoaded);
        journey.answerNext({QStringLiteral("Ja")});
        const int boxes = journey.boxes().size();
        QTest::keyClick(tree->viewport(), Qt::Key_Delete);
        QVERIFY(journey.boxes().size() > boxes);
        QVERIFY(!player()->isOpening());
        QCoreApplication::processEvents();
        QVERIFY(!player()->isPlaying());
        QSqlQuery query(journey.dataBase()->getSqlDatabase());
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM video WHERE id = %1").arg(journey.fixture().video)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QVERIFY(!clips()->getCurrentVideo());
    }
};

BX_TEST_CLASS(VideoToolOpeningJourney)
#include "tst_videotoolopening.moc"
