#include "BX_DB_TableModelALH.h"

static QList<QString> labelsALH()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Spielsituation")
        << QStringLiteral("Code");
}

BX_DB_TableModelALH::BX_DB_TableModelALH(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityALH, labelsALH(), parent)
{
}
