#pragma once
// A stand-in for the video tool body: a window that hosts the player
// controller over a data facade with the real engine, restyles the panel
// when its zoom step changes (as the body does) and opens a generated video.
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_Util_Sizing.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <memory>

class BX_TestControllerHost
{
public:
    // the screen must be set (BX_Util_Sizing::setScreenOverride) before
    explicit BX_TestControllerHost(const QSize &hostSize = QSize(1200, 800))
        : dataBase(new BX_DataBase(nullptr)), host(new QWidget)
    {
        engine = new BX_DB_OpenCVPlayer();
        dataBase->setPlayer(engine);
        engine->connectVideoWidget(&videoLabel);
        host->resize(hostSize);
        panel = new BX_UI_ViewWidget_VideoToolBodyController(dataBase.get(), host.get());
        panel->hide();
        BX_Util_Sizing *sizing = dataBase->getSizing();
        QObject::connect(sizing, &BX_Util_Sizing::videoControllerSizeChanged, panel, [p = panel.data()] {
            p->updateButtonStyles();
            p->updateStylesheets();
        });
        host->show();
    }

    ~BX_TestControllerHost()
    {
        // an undocked panel has no parent to take it along
        if (panel && !panel->parentWidget())
            delete panel.data();
        host.reset();
        dataBase.reset();
    }

    // opens the video; the engine starts playing and so shows the panel
    void open(const QString &video) { engine->openFileOrUrl(video, QString()); }

    template <class T = QAbstractButton> T *child(const char *name) const
    {
        return panel->findChild<T *>(QLatin1String(name));
    }

    QLabel videoLabel;
    std::unique_ptr<BX_DataBase> dataBase;
    std::unique_ptr<QWidget> host;
    BX_DB_OpenCVPlayer *engine = nullptr;
    QPointer<BX_UI_ViewWidget_VideoToolBodyController> panel;
};
