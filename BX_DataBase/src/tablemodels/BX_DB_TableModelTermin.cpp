#include "BX_DB_TableModelTermin.h"

static QList<QString> labelsTermin()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Datum")
        << QStringLiteral("Team")
        << QStringLiteral("Art")
        << QStringLiteral("Von")
        << QStringLiteral("Bis")
        << QStringLiteral("Ort")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Saison");
}

BX_DB_TableModelTermin::BX_DB_TableModelTermin(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTermin, labelsTermin(), parent)
{
}
