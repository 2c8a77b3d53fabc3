#include "BX_DB_TableModelSpielSpieler.h"

static QList<QString> labelsSpielSpieler()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Spiel")
        << QStringLiteral("Spieler")
        << QStringLiteral("Code")
        << QStringLiteral("Team");
}

BX_DB_TableModelSpielSpieler::BX_DB_TableModelSpielSpieler(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySpielSpieler, labelsSpielSpieler(), parent)
{
}
