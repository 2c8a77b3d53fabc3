#pragma once
// The small popup through which the user adds entities from the explorer:
// "Neues Team" always, and at most one more button for the kind of entity
// that can be added below the selected item in the current view. Each button
// only emits a signal; the explorer panel opens the matching add dialog. It
// closes when the data facade's killAllMenus fires.
//
// Without a parent it is a frameless top-level window placed in screen
// coordinates beside its anchor point.
#include "BX_Util_Types.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPoint>

class QPushButton;
class BX_DataBase;

class BX_UI_ExplorerMenu : public QFrame
{
    Q_OBJECT

public:
    // the buttons, in the order they are built
    enum eButton { ButtonTeam, ButtonSpieler, ButtonTermin, ButtonSpiel, ButtonALH, ButtonVideo, ButtonURL, ButtonCount };

    BX_UI_ExplorerMenu(BX_DataBase *db, QWidget *parent = nullptr);
    ~BX_UI_ExplorerMenu() override;

    // Shows the popup for the selected item's kind (eEntityNone without a
    // selection) and the current view, its left edge 10 px right of the
    // anchor (screen coordinates) and its top at the anchor's y.
    void showMenu(const eEntityType &kind, const eViewMode &view, const QPoint &anchor);
    void on_hideMenu();
    void updateLanguage();
    void updateStylesheets();

    // The second button for a selected kind in a view, or ButtonCount when
    // only "Neues Team" fits.
    static eButton secondButton(const eEntityType &kind, const eViewMode &view);

    QPushButton *button(eButton which) const { return buttons.value(which); }
    const QList<QPushButton *> &getActiveButtons() const { return activeButtons; }

signals:
    void addTeam();
    void addSpieler();
    void addTermin();
    void addSpiel();
    void addALH();
    void addVideo();
    void addURL();

private:
    void setActiveButtons();
    // places the active buttons and sizes the frame (the frame has no layout)
    void updateMenuGeometry();
    int buttonFontPx() const;
    static QString buttonText(eButton which);
    // the icon of a button, from the image of its entity kind; a missing
    // image gives an empty icon
    static QIcon buttonIcon(eButton which);

    BX_DataBase *db;
    eEntityType kind = eEntityNone;
    eViewMode view = eViewNone;
    QPoint anchor;
    QList<QPushButton *> buttons;
    QList<QPushButton *> activeButtons;
};
