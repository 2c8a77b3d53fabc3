#pragma once
// The two places where the game pages meet widgets of their own family: the
// live recording page of the games body and the floating court and goal
// widget of the half editors and the evaluation page. Each is reached only
// through the functions below, so the pages depend on this header alone and
// a missing widget (null) makes every call a no-op.
#include <QList>
#include <QMetaObject>
#include <QString>

class QObject;
class QWidget;
class BX_DataBase;
class BX_DB_Action;
class BX_DB_EntitySpielSpieler;

namespace BX_UI_SpielRecordingPage {

// the recording page of the games body, a child of parent
QWidget *create(BX_DataBase *dataBase, QWidget *parent);
// The page's signals updateButtons, aufzeichnungModeChanged and
// aufzeichnungAccept to the body's slots of those roles; the connections
// are returned so the body can take exactly these down again.
QList<QMetaObject::Connection> connectTo(QWidget *page, QObject *body, const char *updateButtonsSlot,
                                         const char *modeChangedSlot, const char *acceptSlot);
void initWidget(QWidget *page);
void setUnshown(QWidget *page);
void deactivateAufzeichung(QWidget *page);
void clearSelectedSpieler(QWidget *page);
void updateSplitter(QWidget *page);
void updateButtonStyles(QWidget *page);
void updateStylesheets(QWidget *page);
void updateLanguage(QWidget *page);
void deactivatePointers(QWidget *page);
void reactivatePointers(QWidget *page);

}

namespace BX_UI_SpielCourt {

// a floating court and goal widget named name ("SpielfeldHalbzeit",
// "SpielfeldAuswertung"), a child of parent, sized and hidden
QWidget *create(BX_DataBase *dataBase, const QString &name, QWidget *parent);
// the court's activeActionChanged to a slot of the receiver
QMetaObject::Connection connectActiveActionChanged(QWidget *court, QObject *receiver, const char *slot);
// the team entry and the player entry the boards show and edit; the flag
// chooses which of the two the boards show
void setActiveAction(QWidget *court, BX_DB_Action *teamAction, BX_DB_Action *playerAction, bool useTeamAction);
// the throw positions of one row of a game
void setActiveRow(QWidget *court, BX_DB_EntitySpielSpieler *row);
// inactive: hidden; otherwise shown with the court board active or not
void setInactive(QWidget *court, bool inactive);
void setInactive(QWidget *court, bool courtInactive, bool goalInactive);

}
