#include "BX_DB_TableModelSpieler.h"

static QList<QString> labelsSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Groesse")
        << QStringLiteral("Gewicht")
        << QStringLiteral("Geb. Datum")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Image Url");
}

BX_DB_TableModelSpieler::BX_DB_TableModelSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySpieler, labelsSpieler(), parent)
{
}
