#pragma once
// The floating video window over a copy of the club database with the real
// engine, the video's two stored clips at hand, and the mouse strokes that
// draw on its surface. Test classes derive from it and keep their own slots.
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace BX_TestVideoWindow {

inline void mouse(QWidget *w, QEvent::Type type, QPoint const &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void drawArrow(QWidget *label)
{
    const QPoint a(label->width() / 10, label->height() / 10);
    const QPoint b(label->width() / 2, label->height() / 2);
    mouse(label, QEvent::MouseButtonPress, a, Qt::LeftButton);
    mouse(label, QEvent::MouseMove, b, Qt::LeftButton);
    mouse(label, QEvent::MouseButtonRelease, b, Qt::NoButton);
}

class Base : public QObject
{
protected:
    // Opens the database at path and shows the window at 800x600; a failed
    // step fails the running test (callers check QTest::currentTestFailed()).
    void openWindow(const QString &path)
    {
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

    void closeWindow()
    {
        BX_Util_MessageBox::resetHandler();
        window.reset();
        db.reset();
    }

    // the generated video loaded and standing still
    void openPaused()
    {
        engine->openFileOrUrl(videoPath, QString());
        QVERIFY(engine->videoLoaded);
        engine->stop();
    }

    QToolButton *button(const char *name) const { return area->findChild<QToolButton *>(QLatin1String(name)); }

    // the clip's remark as the file holds it, "<none>" where it cannot be read
    QString storedRemark(BX_DB_EntityClip *clip) const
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

} // namespace BX_TestVideoWindow
