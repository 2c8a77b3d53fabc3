#pragma once
// The bar across the top of the main window: one button per main view and,
// at the right end, the main menu's button. It switches nothing itself: the
// buttons only signal, and the main window marks the current view's button.
#include <QPoint>
#include <QWidget>

class BX_DataBase;
class BX_Util_Form_IconButton;
class BX_Util_Form_ToolButton;

class BX_UI_WidgetHeader : public QWidget
{
    Q_OBJECT

public:
    BX_UI_WidgetHeader(BX_DataBase *dataBase, QWidget *parent);

    // checks the button of the current view mode and unchecks the others
    void activateToolButton();
    // global point just below and right of the menu button's bottom-right corner
    QPoint settingsMenuPoint();
    void updateLanguage();

    BX_Util_Form_ToolButton *viewButton(int mode) const;
    BX_Util_Form_IconButton *menuButton() const { return iconButtonMenu; }

signals:
    void teamsClicked();
    void termineClicked();
    void spieleClicked();
    void playbookClicked();
    void videoToolClicked();
    void webBrowserClicked();
    void menuClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BX_DataBase *dataBase = nullptr;
    BX_Util_Form_ToolButton *toolButtonTeams = nullptr;
    BX_Util_Form_ToolButton *toolButtonTermine = nullptr;
    BX_Util_Form_ToolButton *toolButtonSpiele = nullptr;
    BX_Util_Form_ToolButton *toolButtonPlaybook = nullptr;
    BX_Util_Form_ToolButton *toolButtonVideoTool = nullptr;
    BX_Util_Form_ToolButton *toolButtonWebBrowser = nullptr;
    BX_Util_Form_IconButton *iconButtonMenu = nullptr;
};
