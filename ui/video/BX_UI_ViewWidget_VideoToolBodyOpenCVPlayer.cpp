/*
 * Builds the video window: a margin-free layout holding one video widget, whose label is handed to
 * the engine once at construction, but only if the database's player is the OpenCV one. Style and
 * language updates pass straight through to that widget. Closing is always refused and reported as
 * undockClicked instead. readSettings and writeSettings restore and store the window's position
 * and size, defaulting to 100,100 and 400 by 300.
 */
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"

#include "BX_DB_OpenCVPlayer.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QSettings>
#include <QVBoxLayout>

BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer(BX_DataBase *dataBase,
                                                                                       QWidget *parent)
    : QWidget(parent), dataBase(dataBase)
{
    // The dynamic_cast leaves player null for another player kind, and then no surface is
    // connected.
    if (dataBase)
        player = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    videoWidget = new BX_UI_ViewWidget_VideoToolOpenCVVideoWidget(dataBase, this);
    videoWidget->setObjectName(QStringLiteral("videoWidget"));
    layout->addWidget(videoWidget);
    if (player)
        player->connectVideoWidget(videoWidget->getVideoLabel());
    videoWidget->updateStylesheets();
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::~BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer() = default;

void BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::updateStylesheets()
{
    videoWidget->updateStylesheets();
}

void BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::updateLanguage()
{
    videoWidget->updateLanguage();
}

void BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit undockClicked();
}

void BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::readSettings()
{
    QSettings settings;
    const QPoint pos = settings.value(QStringLiteral("BrontexOpenCVPos"), QPoint(100, 100)).toPoint();
    const QSize size = settings.value(QStringLiteral("BrontexOpenCVSize"), QSize(400, 300)).toSize();
    resize(size);
    move(pos);
}

void BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::writeSettings()
{
    // Skipping these states keeps the stored position and size those of the normal window.
    if (isMaximized() || isMinimized())
        return;
    QSettings settings;
    settings.setValue(QStringLiteral("BrontexOpenCVPos"), pos());
    settings.setValue(QStringLiteral("BrontexOpenCVSize"), size());
}
