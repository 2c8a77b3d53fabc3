#include "BX_DB_TableModelTeam.h"

static QList<QString> labelsTeam()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Verein")
        << QStringLiteral("Mannschaft")
        << QStringLiteral("Liga")
        << QStringLiteral("Saison");
}

BX_DB_TableModelTeam::BX_DB_TableModelTeam(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTeam, labelsTeam(), parent)
{
}
