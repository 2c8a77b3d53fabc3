#pragma once
// The bar across the top of the main window: one button per main view and,
// at the right end, the main menu's button. It switches nothing itself: the
// buttons only signal, and the main window marks the current view's button.
//
// The view buttons read as one row: all of them show their text whole in one
// font size. Each keeps its equal slot where its text fits there; a longer
// translation widens its own button (the others narrow towards their texts
// where the row would reach the menu button), and only a row that cannot
// hold the texts at all sets every one of them a step smaller; where not
// even the floor holds them beside their icons, the icons give way.
#include <QList>
#include <QPoint>
#include <QStringList>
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

    // One font size and a width per button for texts in buttons of
    // buttonHeight, each wished slotWidth wide, in room pixels of buttons
    // (the gaps between them not counted).
    struct Row
    {
        int fontPx = 0;
        bool icons = true; // false: the texts alone, without their icons
        QList<int> widths;
    };
    static Row fitRow(const QStringList &texts, int slotWidth, int buttonHeight, int room);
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
    void placeButtons();

    BX_DataBase *dataBase = nullptr;
    BX_Util_Form_ToolButton *toolButtonTeams = nullptr;
    BX_Util_Form_ToolButton *toolButtonTermine = nullptr;
    BX_Util_Form_ToolButton *toolButtonSpiele = nullptr;
    BX_Util_Form_ToolButton *toolButtonPlaybook = nullptr;
    BX_Util_Form_ToolButton *toolButtonVideoTool = nullptr;
    BX_Util_Form_ToolButton *toolButtonWebBrowser = nullptr;
    BX_Util_Form_IconButton *iconButtonMenu = nullptr;
};
