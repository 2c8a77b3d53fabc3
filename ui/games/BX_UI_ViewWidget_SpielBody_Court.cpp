// The floating court and goal widget of the half editors and the evaluation
// page. Until the court widget is part of the program a plain widget of its
// name holds its place: it is shown and hidden as the court would be, and
// shows nothing.
#include "BX_UI_ViewWidget_SpielBody_Pages.h"

#include <QWidget>

namespace BX_UI_SpielCourt {

QWidget *create(BX_DataBase *dataBase, const QString &name, QWidget *parent)
{
    Q_UNUSED(dataBase)
    auto *court = new QWidget(parent);
    court->setObjectName(name);
    court->adjustSize();
    court->hide();
    return court;
}

QMetaObject::Connection connectActiveActionChanged(QWidget *court, QObject *receiver, const char *slot)
{
    Q_UNUSED(court)
    Q_UNUSED(receiver)
    Q_UNUSED(slot)
    return {};
}

void setActiveAction(QWidget *court, BX_DB_Action *teamAction, BX_DB_Action *playerAction, bool reset)
{
    Q_UNUSED(court)
    Q_UNUSED(teamAction)
    Q_UNUSED(playerAction)
    Q_UNUSED(reset)
}

void setActiveRow(QWidget *court, BX_DB_EntitySpielSpieler *row)
{
    Q_UNUSED(court)
    Q_UNUSED(row)
}

void setInactive(QWidget *court, bool inactive)
{
    if (court)
        court->setVisible(!inactive);
}

void setInactive(QWidget *court, bool courtInactive, bool goalInactive)
{
    if (court)
        court->setVisible(!(courtInactive && goalInactive));
}

}
