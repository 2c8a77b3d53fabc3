/*
 * Feeds the attendance matrix from the entity being shown. Each method asks the set player first
 * and falls back to the team, so a player set alongside a team wins. With a player, the rows are
 * its appointment rows. With a team, there is one row per player, and the columns, titles, values
 * and painting come from the team's appointment table.
 */
#include "BX_DB_ViewModelTeamsAnwesenheit.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"

BX_DB_ViewModelTeamsAnwesenheit::BX_DB_ViewModelTeamsAnwesenheit(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModelTeamsMatrix(dataBase, eViewTeamsAnwesenheit, parent)
{
}

int BX_DB_ViewModelTeamsAnwesenheit::entityRowCount() const
{
    if (pSpieler)
        return pSpieler->terminRowCount();
    // With neither set this gives 0, though the base class calls these methods only while one of
    // them is set.
    return pTeam ? pTeam->spielerCount() : 0;
}

int BX_DB_ViewModelTeamsAnwesenheit::entityColumnCount() const
{
    if (pSpieler)
        return pSpieler->terminColumnCount();
    return pTeam ? pTeam->terminColumnCount() : 0;
}

QVariant BX_DB_ViewModelTeamsAnwesenheit::entityHeaderData(int &section) const
{
    if (pSpieler)
        return pSpieler->terminHeaderData(section);
    return pTeam ? pTeam->terminHeaderData(section) : QVariant();
}

QVariant BX_DB_ViewModelTeamsAnwesenheit::entityData(const QModelIndex &index) const
{
    if (pSpieler)
        return pSpieler->terminData(index);
    return pTeam ? pTeam->terminData(index) : QVariant();
}

void BX_DB_ViewModelTeamsAnwesenheit::entityPaint(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (pSpieler)
        pSpieler->paintTermin(painter, option, index);
    else if (pTeam)
        pTeam->paintTermin(painter, option, index);
}
