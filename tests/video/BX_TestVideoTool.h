#pragma once
// A video tool in a main window of its own over a copy of the club
// database, with the real engine and a stand-in for the clip panel (the
// main window's list of clips, built apart): it opens a generated video for
// whatever video is chosen, and records a scene as a clip around the
// engine's position, announcing it as the current clip.
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_UI_VideoToolClipPanel.h"
#include "BX_Util_Time.h"

#include <QMainWindow>
#include <QTime>
#include <QWidget>

class BX_TestClipPanel : public QWidget, public BX_UI_VideoToolClipPanel
{
    Q_OBJECT
public:
    BX_TestClipPanel(BX_DataBase *dataBase, QString videoFile) : dataBase(dataBase), videoFile(std::move(videoFile))
    {
        engine = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
        connect(engine, &BX_DB_OpenCVPlayer::record, this, &BX_TestClipPanel::recordScene);
    }

    QWidget *clipPanelWidget() override { return this; }
    void updateVideo(BX_DB_Entity *video) override
    {
        videosOpened << video;
        openVideo = video;
        if (video)
            engine->openFileOrUrl(videoFile, QString());
        else
            emit engine->showErrorMessage(QStringLiteral("No video file selected"));
    }
    void initWidget() override { ++initCount; }
    bool accept(bool const &) override { return true; }

    void recordScene()
    {
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(dataBase->getTableModel(eEntityClip));
        if (!openVideo || !clips)
            return;
        const QTime at = engine->getMediaPosition();
        // inserted and submitted, as the clip panel records a scene
        BX_DB_EntityClip *clip = clips->insertClip(openVideo->id, BX_Util_Time(at.addSecs(-1)), BX_Util_Time(at), 0,
                                                   0, 0, QString(), 0, 0, 0, 0, 0, {});
        if (clip && clips->submitModel())
            emit engine->setCurrentClip(clip);
    }

    QList<BX_DB_Entity *> videosOpened;
    BX_DB_Entity *openVideo = nullptr;
    int initCount = 0;

signals:
    void updateButtons();
    void filterKeyPressed(int const &key);

private:
    BX_DataBase *dataBase;
    QString videoFile;
    BX_DB_OpenCVPlayer *engine = nullptr;
};
