#pragma once
// The video tool view: the frame around the video tool body. It takes
// explorer clicks into the current selection, asks before unsaved edits are
// left, and shows none of the frame's buttons: the scene editor saves as the
// coach types, and what is still pending is caught by the save question.
#include "BX_UI_ViewWidget.h"

class BX_UI_VideoToolClipPanel;
class BX_UI_ViewWidget_VideoToolBody;

class BX_UI_ViewWidget_VideoTool : public BX_UI_ViewWidget
{
    Q_OBJECT
public:
    BX_UI_ViewWidget_VideoTool(BX_DataBase *dataBase, BX_UI_VideoToolClipPanel *clipPanel, QWidget *parent);

    void updateLanguage() override;
    void initWidget() override;
    void deactivatePointers() override;
    void reactivatePointers() override;
    void refreshWidget() override;
    void deleteVideoPlayer() override;
    void interruptVideoPlayer(eViewMode previous) override;
    void removeCurrentEntity(BX_DB_Entity *entity) override;
    bool explorerItemClicked(BX_UI_ExplorerItem *item) override;
    bool mayBeChanged() override;
    bool dateActivated(QDate date) override;
    bool keyPressedEvent(QKeyEvent *event) override;
    bool keyReleasedEvent(QKeyEvent *event) override;
    eViewMode isViewMode() override { return eViewVideoTool; }
    void windowStateChanged() override;

    // the body, built the first time anything needs it (the view is first
    // shown, or a test or an export asks for it)
    BX_UI_ViewWidget_VideoToolBody *body() const;

public slots:
    void on_updateStyle();
    void on_updateButtons() override;
    void on_pushButtonAccept_clicked() override;
    void on_pushButtonReject_clicked() override;
    void on_pushButtonPrint1_clicked() override;
    void on_pushButtonPrint2_clicked() override;
    void on_pushButtonPrint3_clicked() override;

private:
    BX_UI_ViewWidget_VideoToolBody *buildBody();
    BX_UI_ViewWidget_VideoToolBody *videoBody = nullptr;
    BX_UI_VideoToolClipPanel *clipPanel = nullptr;
};
