/*
 * A squad row is built from a row's values or from its parts, with value 0 holding its own id, and
 * it formats its position and explorer text.
 */
#include "BX_DB_EntityTeamSpieler.h"

#include "BX_Util_Position.h"

BX_DB_EntityTeamSpieler::BX_DB_EntityTeamSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityTeamSpieler, values)
{
}

BX_DB_EntityTeamSpieler::BX_DB_EntityTeamSpieler(BX_DataBase *dataBase, int id, int team, int spieler, int nummer,
                                                 int position, const QString &bemerkung)
    : BX_DB_Entity(dataBase, id, eEntityTeamSpieler, QList<QVariant>{id, team, spieler, nummer, position, bemerkung})
{
}

BX_Util_String BX_DB_EntityTeamSpieler::positionString() const
{
    // A row without a stored position gives an empty string instead of a converted value.
    if (!hasValue(4))
        return BX_Util_String();
    return BX_Util_Position(intValue(4)).toString();
}

BX_Util_String BX_DB_EntityTeamSpieler::explorerString() const
{
    // For example, number 7 gives "(7) " followed by the player's name.
    return QStringLiteral("(%1) %2").arg(QString::number(nummer()), QString(nameOrDash(getSpieler())));
}
