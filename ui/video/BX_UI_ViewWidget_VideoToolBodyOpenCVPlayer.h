#pragma once
// The window in which the video plays. It holds the video area and hands
// the area's drawing surface to the engine once, so every frame lands there
// whether the window is docked in the video tool or floats on its own.
// Closing the floating window docks it back (the body does the docking).
#include <QWidget>

class BX_DataBase;
class BX_DB_OpenCVPlayer;
class BX_UI_ViewWidget_VideoToolOpenCVVideoWidget;

class BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer : public QWidget
{
    Q_OBJECT
public:
    BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer() override;

    void updateStylesheets();
    void updateLanguage();
    void readSettings();
    void writeSettings();
    BX_UI_ViewWidget_VideoToolOpenCVVideoWidget *getVideoWidget() const { return videoWidget; }

signals:
    void undockClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    BX_DataBase *dataBase = nullptr;
    BX_DB_OpenCVPlayer *player = nullptr;
    BX_UI_ViewWidget_VideoToolOpenCVVideoWidget *videoWidget = nullptr;
};
