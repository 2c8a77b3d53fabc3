#pragma once
// The program on the club fixture with the video tool open on the fixture's
// video (a generated five-minute match), and the parts of the tool a test
// drives: the scene editor, its description, the clip panel's list, the
// engine, and statements on the program's own connection. Test classes
// derive from it and keep their own slots.
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_TestVideoRow.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_WidgetClips.h"

#include <QFileInfo>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

class BX_TestVideoToolJourney : public QObject
{
protected:
    BX_Test::Journey journey;

    BX_UI_ViewWidget_VideoTool *view() const
    {
        return qobject_cast<BX_UI_ViewWidget_VideoTool *>(journey.window()->view(eViewVideoTool));
    }
    BX_UI_ViewWidget_VideoToolBody *body() const { return view() ? view()->body() : nullptr; }
    BX_UI_ViewWidget_VideoToolBodyClip *editor() const { return body()->getClipEditor(); }
    QTextEdit *description() const { return editor()->findChild<QTextEdit *>(QStringLiteral("textEditBeschreibung")); }
    BX_UI_WidgetClips *clips() const { return journey.window()->getClips(); }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_DB_OpenCVPlayer *player() const { return dynamic_cast<BX_DB_OpenCVPlayer *>(db()->getPlayer()); }

    bool exec(const QString &sql)
    {
        QSqlQuery query(db()->getSqlDatabase());
        if (query.exec(sql))
            return true;
        qWarning() << sql << query.lastError().text();
        return false;
    }

    // Starts the program and opens the fixture's video, written once as
    // videoFile in the temporary folder, in the video tool. A failed step
    // fails the running test.
    void openVideoTool(const QString &videoFile)
    {
        QVERIFY(journey.start());
        const QString file = BX_Test::tempPath(videoFile);
        QVERIFY(QFileInfo::exists(file) || BX_TestVideo::write(file, 5 * 60, 5.0));
        QVERIFY(BX_TestVideoRow::pointFixtureVideoAt(journey, file));
        journey.clickHeader(eViewVideoTool);
        QVERIFY(body());
        QVERIFY(BX_TestVideoRow::clickVideoRow(journey, journey.fixture().video));
        QCoreApplication::processEvents();
        QTRY_VERIFY(!player()->isOpening());
        // a refused write gives up at once instead of waiting for the file
        QVERIFY(exec(QStringLiteral("PRAGMA busy_timeout = 20")));
    }

    // the coach clicks the first scene in the clip panel's list
    void clickFirstScene()
    {
        BX_UI_ViewWidget_TableView *table = clips()->leftTable();
        emit table->mouseClicked(QPointF(table->visualRect(table->model()->index(0, 1)).center()));
    }

    // from now on the file refuses every change of a stored clip
    bool refuseClipUpdates()
    {
        return exec(QStringLiteral("CREATE TRIGGER refuse_clip BEFORE UPDATE ON clip "
                                   "BEGIN SELECT RAISE(ABORT, 'clip refused'); END"));
    }

    // text typed at the end of the scene editor's description
    void typeDescription(const QString &text)
    {
        description()->moveCursor(QTextCursor::End);
        QTest::keyClicks(description(), text);
    }
};
