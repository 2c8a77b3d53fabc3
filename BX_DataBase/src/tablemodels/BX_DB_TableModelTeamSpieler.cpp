#include "BX_DB_TableModelTeamSpieler.h"

static QList<QString> labelsTeamSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Team")
        << QStringLiteral("Spieler")
        << QStringLiteral("Nummer")
        << QStringLiteral("Position")
        << QStringLiteral("Bemerkung");
}

BX_DB_TableModelTeamSpieler::BX_DB_TableModelTeamSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTeamSpieler, labelsTeamSpieler(), parent)
{
}
