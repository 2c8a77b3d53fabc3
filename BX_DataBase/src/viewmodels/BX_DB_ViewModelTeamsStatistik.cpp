/*
 * Feeds the game statistics matrix from the entity being shown, asking the set player first and
 * otherwise the team. For a player, the rows are its game rows; for a team, there is one row per
 * player. Columns, titles, values and painting come from the entity's game table.
 */
#include "BX_DB_ViewModelTeamsStatistik.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"

BX_DB_ViewModelTeamsStatistik::BX_DB_ViewModelTeamsStatistik(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModelTeamsMatrix(dataBase, eViewTeamsStatistik, parent)
{
}

int BX_DB_ViewModelTeamsStatistik::entityRowCount() const
{
    if (pSpieler)
        return pSpieler->spielRowCount();
    // A team gives one row per player, as in the attendance matrix; with neither set the count is
    // 0.
    return pTeam ? pTeam->spielerCount() : 0;
}

int BX_DB_ViewModelTeamsStatistik::entityColumnCount() const
{
    if (pSpieler)
        return pSpieler->spielColumnCount();
    return pTeam ? pTeam->spielColumnCount() : 0;
}

QVariant BX_DB_ViewModelTeamsStatistik::entityHeaderData(int &section) const
{
    if (pSpieler)
        return pSpieler->spielHeaderData(section);
    return pTeam ? pTeam->spielHeaderData(section) : QVariant();
}

QVariant BX_DB_ViewModelTeamsStatistik::entityData(const QModelIndex &index) const
{
    if (pSpieler)
        return pSpieler->spielData(index);
    return pTeam ? pTeam->spielData(index) : QVariant();
}

void BX_DB_ViewModelTeamsStatistik::entityPaint(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (pSpieler)
        pSpieler->paintSpiel(painter, option, index);
    else if (pTeam)
        pTeam->paintSpiel(painter, option, index);
}
