#include "BX_DB_TableModelTerminSpieler.h"

static QList<QString> labelsTerminSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Termin")
        << QStringLiteral("Spieler")
        << QStringLiteral("Status")
        << QStringLiteral("Bemerkung");
}

BX_DB_TableModelTerminSpieler::BX_DB_TableModelTerminSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTerminSpieler, labelsTerminSpieler(), parent)
{
}
