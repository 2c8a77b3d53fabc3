#pragma once
// The body of the video tool view. It holds the video window (docked over
// its whole area, or floating on its own) and creates the player controller
// and the scene editor as panels over the main window. It turns the
// explorer's selection into the video the clip panel plays, routes the video
// keys of the whole tool to the controller, pauses the player when the user
// leaves the view with the video docked and resumes it on return, and keeps
// the window and both panels sized with the zoom steps.
#include "BX_UI_ViewBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_Util_Types.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_EntityClip;
class BX_DB_OpenCVPlayer;
class BX_DB_ViewModelVideoTool;
class BX_UI_VideoToolClipPanel;

class BX_UI_ViewWidget_VideoToolBody : public BX_UI_ViewBody
{
    Q_OBJECT
public:
    BX_UI_ViewWidget_VideoToolBody(BX_DataBase *dataBase, BX_UI_VideoToolClipPanel *clipPanel, QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolBody() override;

    void initWidget();
    bool accept();
    void reject();
    bool isDirty() const;
    void interruptVideoPlayer(eViewMode left);
    void windowStateChanged();
    void deleteVideoPlayer();
    void deactivatePointers();
    void reactivatePointers();
    void removeCurrentEntity(BX_DB_Entity *entity);
    void updateLanguage();

    BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer *getVideoWindow() const { return videoWindow; }
    BX_UI_ViewWidget_VideoToolBodyController *getController() const { return controller; }
    BX_UI_ViewWidget_VideoToolBodyClip *getClipEditor() const { return clipEditor; }
    bool isVideoDocked() const;
    BX_DB_Entity *getCurrentEntity() const { return currentEntity; }

signals:
    void updateButtons();
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType);
    void clipChanged(BX_DB_EntityClip *pClip, BX_DB_Entity *pOld);

public slots:
    void on_updateButtons();
    void on_filterKeyPressed(int const &key);
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_undockClicked();
    void on_updateStyle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectSignals();
    bool isCurrentView() const;
    void fitVideoWindow();
    // after an accept that stored nothing: the pending edits shown again, one message
    void showFailedAccept();

    BX_DataBase *dataBase = nullptr;
    BX_DB_OpenCVPlayer *player = nullptr;
    BX_DB_Entity *currentEntity = nullptr;
    BX_DB_Entity *parentEntity = nullptr;
    BX_DB_ViewModelVideoTool *videoModel = nullptr;
    QPointer<BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer> videoWindow;
    QPointer<BX_UI_ViewWidget_VideoToolBodyController> controller;
    QPointer<BX_UI_ViewWidget_VideoToolBodyClip> clipEditor;
    BX_UI_VideoToolClipPanel *clipPanel = nullptr;
};
