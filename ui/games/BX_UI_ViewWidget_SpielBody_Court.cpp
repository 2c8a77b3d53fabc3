// The floating court and goal widget of the half editors and the evaluation
// page, reached through these functions so that the pages know it only by
// this header.
#include "BX_UI_ViewWidget_SpielBody_Pages.h"

#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"

#include <QWidget>

namespace BX_UI_SpielCourt {

namespace {
BX_UI_ViewWidget_SpielBodySpielfeld *courtOf(QWidget *court)
{
    return qobject_cast<BX_UI_ViewWidget_SpielBodySpielfeld *>(court);
}
}

QWidget *create(BX_DataBase *dataBase, const QString &name, QWidget *parent)
{
    auto *court = new BX_UI_ViewWidget_SpielBodySpielfeld(dataBase, name, parent);
    // the pages and their tests find their court by the name its settings carry
    court->setObjectName(name);
    return court;
}

QMetaObject::Connection connectActiveActionChanged(QWidget *court, QObject *receiver, const char *slot)
{
    BX_UI_ViewWidget_SpielBodySpielfeld *c = courtOf(court);
    if (!c || !receiver || !slot)
        return {};
    return QObject::connect(c, SIGNAL(activeActionChanged()), receiver, slot);
}

void setActiveAction(QWidget *court, BX_DB_Action *teamAction, BX_DB_Action *playerAction, bool useTeamAction)
{
    if (auto *c = courtOf(court))
        c->setActiveAction(teamAction, playerAction, useTeamAction);
}

void setActiveRow(QWidget *court, BX_DB_EntitySpielSpieler *row)
{
    if (auto *c = courtOf(court))
        c->setActiveRow(row);
}

void setInactive(QWidget *court, bool inactive)
{
    if (auto *c = courtOf(court))
        c->setInactive(inactive);
}

void setInactive(QWidget *court, bool courtInactive, bool goalInactive)
{
    if (auto *c = courtOf(court))
        c->setInactive(courtInactive, goalInactive);
}

}
