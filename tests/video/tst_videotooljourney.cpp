// The video tool in the real main window: a click on a video in the explorer
// opens it in the video area and lists its clips in the clip panel, Return
// records a scene into the file and the scene editor shows it; the panel's
// collection button and the scene editor's situation button run the
// name-list editor.
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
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
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"
#include "BX_UI_WidgetClips.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// one value of a query on the open file
QString fileValue(BX_DataBase *db, const QString &sql)
{
    QSqlQuery query(db->getSqlDatabase());
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("query failed: ") + sql;
    return query.value(0).toString();
}

}

class ClipPanelJourney : public QObject
{
    Q_OBJECT

    BX_Test::Journey journey;

    BX_UI_WidgetClips *clips() const { return journey.window()->getClips(); }
    BX_UI_ViewWidget_VideoToolBody *body() const
    {
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(journey.window()->view(eViewVideoTool));
        return view ? view->body() : nullptr;
    }
    BX_DB_OpenCVPlayer *player() const { return dynamic_cast<BX_DB_OpenCVPlayer *>(journey.dataBase()->getPlayer()); }

    // the fixture's video on a generated minute at 5 frames per second
    bool pointVideoAtFile()
    {
        const QString file = BX_Test::tempPath(QStringLiteral("journey-match.avi"));
        if (!QFileInfo::exists(file) && !BX_TestVideo::write(file, 5 * 60, 5.0))
            return false;
        return BX_TestVideoRow::pointFixtureVideoAt(journey, file);
    }

    // the explorer's row of the fixture's video, clicked as the user does
    bool clickVideo()
    {
        if (!BX_TestVideoRow::clickVideoRow(journey, journey.fixture().video))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    int listedClips() const { return clips()->leftTable()->model()->rowCount(); }

private slots:
    void init()
    {
        // no view nor selection kept from the journey before
        BX_Test::clearSettings();
        QVERIFY(journey.start());
        QVERIFY(pointVideoAtFile());
        journey.clickHeader(eViewVideoTool);
        QVERIFY(body());
        QVERIFY(clickVideo());
    }

    void cleanup()
    {
        BX_Util_Dialogs::resetDialogHook();
        player()->stop();
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void explorerClickOpensVideoAndListsItsClips()
    {
        // the file opens in the background; the window does not wait for it
        QVERIFY(player()->isOpening() || player()->videoLoaded);
        QTRY_VERIFY(player()->videoLoaded);
        QVERIFY(!body()->getVideoWindow()->getVideoWidget()->isErrorShown());
        QCOMPARE(clips()->getCurrentVideo()->id, journey.fixture().video);
        QVERIFY(clips()->isVisible());
        // the fixture's two scenes of that game
        QCOMPARE(listedClips(), 2);
    }

    // A scene clicked while its video still opens shows the scene's start:
    // the click waits for the open instead of finding no video.
    void sceneClickedWhileVideoOpensShowsItsStart()
    {
        const QString file = BX_Test::tempPath(QStringLiteral("journey-match.avi"));
        BX_UI_ViewWidget_TableView *table = clips()->leftTable();
        const QPointF first(table->visualRect(table->model()->index(0, 1)).center());
        // what the click shows with the video opened at once
        QTRY_VERIFY(!player()->isOpening());
        player()->openFileOrUrl(file, QString());
        emit table->mouseClicked(first);
        BX_DB_EntityClip *clip = clips()->getCurrentClip();
        QVERIFY(clip);
        const QTime shown = player()->getMediaPosition();
        // (the fixture's scene lies past this short video's end: its last frame)
        QCOMPARE(shown, std::min(clip->von().time, QTime(0, 1)));
        const int frame = player()->getMedia()->getCurrentFrameNumber();

        player()->openFileOrUrl(file, QString(), BX_DB_OpenCVPlayer::Opening::InBackground);
        QVERIFY(player()->isOpening());
        emit table->mouseClicked(first);

        QVERIFY(!player()->isOpening());
        QVERIFY(player()->videoLoaded);
        QCOMPARE(clips()->getCurrentClip(), clip);
        QCOMPARE(player()->getMediaPosition(), shown);
        QCOMPARE(player()->getMedia()->getCurrentFrameNumber(), frame);
        auto *name = clips()->findChild<QLineEdit *>(QStringLiteral("lineEditVideo"));
        QVERIFY(name);
        QVERIFY(name->styleSheet().contains(QStringLiteral("white")));
    }

    void returnRecordsSceneShownInEditor()
    {
        const int before = fileValue(journey.dataBase(), QStringLiteral("SELECT COUNT(*) FROM clip")).toInt();
        player()->stop();
        player()->recordStartTime = -10;
        player()->recordEndTime = 2;
        player()->setMediaPosition(QTime(0, 0, 30));

        QTest::keyClick(body(), Qt::Key_Return);

        QCOMPARE(fileValue(journey.dataBase(), QStringLiteral("SELECT COUNT(*) FROM clip")).toInt(), before + 1);
        const QString id = fileValue(journey.dataBase(), QStringLiteral("SELECT MAX(id) FROM clip"));
        QCOMPARE(fileValue(journey.dataBase(), QStringLiteral("SELECT video FROM clip WHERE id = ") + id),
                 QString::number(journey.fixture().video));
        QCOMPARE(fileValue(journey.dataBase(), QStringLiteral("SELECT von FROM clip WHERE id = ") + id),
                 QStringLiteral("00:00:20"));
        QCOMPARE(fileValue(journey.dataBase(), QStringLiteral("SELECT bis FROM clip WHERE id = ") + id),
                 QStringLiteral("00:00:32"));
        QCOMPARE(listedClips(), 3);
        QVERIFY(clips()->getCurrentClip());
        QCOMPARE(QString::number(clips()->getCurrentClip()->id), id);
        QCOMPARE(body()->getClipEditor()->getCurrentClip(), clips()->getCurrentClip());
        QCOMPARE(body()->getVideoWindow()->getVideoWidget()->getCurrentClip(), clips()->getCurrentClip());
    }

    void collectionButtonCreatesCollection()
    {
        QString title;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            title = editor->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
            QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("lineEditName")), QStringLiteral("Abwehr"));
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAdd")), Qt::LeftButton);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(clips()->findChild<QPushButton *>(QStringLiteral("pushButtonSammlungClips")), Qt::LeftButton);
        auto *add = clips()->findChild<QToolButton *>(QStringLiteral("toolButtonAddSammlungen"));
        QVERIFY(add);

        add->click();

        QCOMPARE(title, QStringLiteral("Sammlungen"));
        QCOMPARE(fileValue(journey.dataBase(), QStringLiteral("SELECT name FROM sammlung")), QStringLiteral("Abwehr"));
        // the new collection is the chosen one
        QVERIFY(clips()->getCurrentSammlung());
        QCOMPARE(QString(clips()->getCurrentSammlung()->name()), QStringLiteral("Abwehr"));
        QCOMPARE(clips()->findChild<QComboBox *>(QStringLiteral("comboBoxSammlungen"))->currentText(),
                 QStringLiteral("Abwehr"));
    }

    void situationButtonRunsSituationEditor()
    {
        QString title;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            if (auto *box = dialog->findChild<QGroupBox *>(QStringLiteral("groupBox")))
                title = box->title();
            return int(QDialog::Rejected);
        });
        // a scene must be current for the editor's buttons to act
        QTest::keyClick(body(), Qt::Key_Return);
        auto *button = body()->getClipEditor()->findChild<QToolButton *>(QStringLiteral("toolButtonAddSituationHeim"));
        QVERIFY(button);

        button->click();

        QCOMPARE(title, QStringLiteral("Situationen"));
    }
};

BX_TEST_CLASS(ClipPanelJourney)
#include "tst_videotooljourney.moc"
