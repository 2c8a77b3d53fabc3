#pragma once
// What the video tool asks of the clip panel (the list of the clips of the
// open video, owned by the main window). The panel implements this and hands
// itself to the video tool view; the view then connects the panel's signals
// updateButtons() and filterKeyPressed(int) to its body by their names.
class BX_DB_Entity;
class QWidget;

class BX_UI_VideoToolClipPanel
{
public:
    virtual ~BX_UI_VideoToolClipPanel() = default;

    // the panel as a widget: shown by the body, and the sender of the two signals
    virtual QWidget *clipPanelWidget() = 0;
    // opens the video in the player and starts it; null: no video chosen
    virtual void updateVideo(BX_DB_Entity *video) = 0;
    // lists the clips of the current selection
    virtual void initWidget() = 0;
    // submits the clip table and refreshes the panel's tables
    virtual bool accept(bool const &flag) = 0;
    // shows the rows as the models hold them now, pending edits included,
    // without selecting them again (after an accept that was rolled back)
    virtual void showPendingRows() {}
};
